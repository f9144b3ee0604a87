/*
 * Binds a record editor's keys to the callbacks it was given, through shortcuts live while focus
 * is inside the editor. An activation looks at the kind of the focused widget before running its
 * action, except for Esc. Esc is instead switched on and off by followActions(), since an enabled
 * shortcut would swallow the key that otherwise closes a dialog.
 */
#include "RecordKeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QWidget>

RecordKeys::RecordKeys(QWidget *editor, const Actions &actions)
    : QObject(editor)
    , m_editor(editor)
    , m_actions(actions)
{
    onKey(Qt::Key_Insert, m_actions.add, &RecordKeys::takesLongText);
    onKey(Qt::Key_Delete, m_actions.remove, &RecordKeys::takesTypedText);
    // While choosing() holds, Enter never saves, even if no choose action was given.
    const auto enter = [this] {
        if (m_actions.choosing && m_actions.choosing()) {
            if (m_actions.choose)
                m_actions.choose();
        } else if (m_actions.save) {
            m_actions.save();
        }
    };
    onKey(Qt::Key_Return, enter, &RecordKeys::takesLongText);
    onKey(Qt::Key_Enter, enter, &RecordKeys::takesLongText);
    m_undo = onKey(Qt::Key_Escape, m_actions.undo, nullptr);
    // Sets the starting state, as the filter reports only later changes; without an edited widget
    // Esc stays taken.
    if (m_undo && m_actions.edited) {
        followActions();
        m_actions.edited->installEventFilter(this);
    }
}

bool RecordKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_actions.edited && event->type() == QEvent::EnabledChange)
        followActions();
    return QObject::eventFilter(watched, event);
}

// No event tells of a change in undoable(), so whoever changes its answer calls this.
void RecordKeys::followActions()
{
    if (m_undo && m_actions.edited)
        m_undo->setEnabled(m_actions.edited->isEnabled() || (m_actions.undoable && m_actions.undoable()));
}

QShortcut *RecordKeys::onKey(int key, const std::function<void()> &action, bool (*leftTo)(const QWidget *))
{
    if (!action)
        return nullptr;
    auto *shortcut = new QShortcut(QKeySequence(key), m_editor);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    // Focus is read when the key is pressed; with no focused widget the action runs.
    connect(shortcut, &QShortcut::activated, this, [action, leftTo] {
        if (leftTo && leftTo(QApplication::focusWidget()))
            return;
        action();
    });
    return shortcut;
}

bool RecordKeys::takesTypedText(const QWidget *widget)
{
    if (!widget)
        return false;
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return !edit->isReadOnly();
    if (const auto *box = qobject_cast<const QComboBox *>(widget))
        return box->isEditable();
    // A read-only spin box counts too, unlike a read-only line edit.
    return takesLongText(widget) || qobject_cast<const QAbstractSpinBox *>(widget) != nullptr;
}

bool RecordKeys::takesLongText(const QWidget *widget)
{
    if (const auto *edit = qobject_cast<const QPlainTextEdit *>(widget))
        return !edit->isReadOnly();
    if (const auto *edit = qobject_cast<const QTextEdit *>(widget))
        return !edit->isReadOnly();
    return false;
}
