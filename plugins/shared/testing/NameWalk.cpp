/*
 * Reads the accessible name of each control and gathers what is wrong as lines of text. walkPage()
 * takes the screen of each editor first, then the controls that belong to no editor, and hands
 * each group to walkControls(), which compares names within that group alone. The same name in two
 * editors is therefore no clash, while the problems and the count of controls add up over all
 * pages walked with one object.
 */
#include "NameWalk.h"

#include "FormWalk.h"

#include "FormTabOrder.h"
#include "TableEditor.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHash>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// The name a screen reader hears.
QString heard(QWidget *control)
{
    // A control without an accessible interface yields an empty name, which walkControls() reports
    // as missing.
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(control);
    return interface ? interface->text(QAccessible::Name) : QString();
}

// The titles of the group boxes and tab pages the control is on, the
// nearest first: what tells a screen reader's user which of two alike.
QString groupsOf(const QWidget *control)
{
    QStringList titles;
    // Stops at the window, so a control in a dialog takes no titles from the page behind it.
    for (const QWidget *up = control->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (const auto *box = qobject_cast<const QGroupBox *>(up); box && !heard(const_cast<QGroupBox *>(box)).isEmpty())
            titles.append(heard(const_cast<QGroupBox *>(box)));
        // QTabWidget keeps its pages in an inner QStackedWidget, so a tab page is known by its
        // parent and grandparent.
        const auto *stack = qobject_cast<const QStackedWidget *>(up->parentWidget());
        if (const auto *tabs = stack ? qobject_cast<const QTabWidget *>(stack->parentWidget()) : nullptr)
            titles.append(tabs->tabText(tabs->indexOf(const_cast<QWidget *>(up))));
    }
    return titles.join(QStringLiteral(" < "));
}

QString describe(const QWidget *control)
{
    return QStringLiteral("%1 (%2)").arg(control->objectName(), QString::fromLatin1(control->metaObject()->className()));
}

// The controls of an editor's screen: the form as Tab goes through it, on
// every page, enabled or not, then what stands beside it.
QList<QWidget *> screenOf(TableEditor *editor)
{
    QList<QWidget *> controls = FormTabOrder::fields(editor->centralWidget());
    for (QWidget *widget : { static_cast<QWidget *>(editor->newButton()), static_cast<QWidget *>(editor->editButton()),
                             static_cast<QWidget *>(editor->removeButton()), static_cast<QWidget *>(editor->saveButton()),
                             static_cast<QWidget *>(editor->table()), static_cast<QWidget *>(editor->filter()) }) {
        // isHidden() is false for a widget that is out of sight only because its parent is, so
        // such a one still counts.
        if (widget && !widget->isHidden())
            controls.append(widget);
    }
    if (QDialog *dialog = editor->dialog()) {
        if (QDialogButtonBox *buttons = FormWalk::dialogButtons(dialog)) {
            for (QAbstractButton *button : buttons->findChildren<QAbstractButton *>())
                controls.append(button);
        }
    }
    return controls;
}

} // namespace

void NameWalk::problem(const QString &place, const QString &text)
{
    m_problems.append(place + QStringLiteral(": ") + text);
}

void NameWalk::walkControls(const QList<QWidget *> &controls, const QString &place)
{
    // A letter must follow the opening bracket or its slash, so a less-than sign before a number
    // does not match.
    static const QRegularExpression Markup(QStringLiteral("<\\s*/?\\s*[a-zA-Z][^<>]*>"));
    QHash<QString, QWidget *> named;
    for (QWidget *control : controls) {
        ++m_controls;
        const QString name = heard(control);
        if (name.trimmed().isEmpty()) {
            problem(place, QStringLiteral("%1 has no name").arg(describe(control)));
            continue;
        }
        if (Markup.match(name).hasMatch())
            problem(place, QStringLiteral("%1 is named with markup: %2").arg(describe(control), name));
        // Two fields named "Data" in boxes A and B give "Data|A" and "Data|B" and pass; in one box
        // their keys are equal.
        const QString key = name + QLatin1Char('|') + groupsOf(control);
        if (QWidget *other = named.value(key); other && other != control)
            problem(place, QStringLiteral("%1 and %2 are both named „%3”%4")
                                   .arg(describe(other), describe(control), name,
                                        groupsOf(control).isEmpty() ? QString()
                                                                    : QStringLiteral(" in ") + groupsOf(control)));
        // Replaces the earlier holder of the key, so the third of three alike is compared with the
        // second, giving two problems.
        named.insert(key, control);
    }
}

void NameWalk::walkPage(QWidget *page, const QString &place)
{
    // Every record editor's screen, detail lists' dialogs among them.
    QList<TableEditor *> editors = page->findChildren<TableEditor *>();
    // findChildren() leaves out the page itself, which may be an editor too.
    if (auto *own = qobject_cast<TableEditor *>(page))
        editors.prepend(own);
    for (TableEditor *editor : editors)
        walkControls(screenOf(editor), place + QStringLiteral(" > ") + FormWalk::editorTitle(editor));
    // The page's own controls outside every editor.
    QList<QWidget *> own;
    for (QWidget *widget : FormTabOrder::fields(page)) {
        if (!FormWalk::editorOf(widget) && !qobject_cast<TableEditor *>(page))
            own.append(widget);
    }
    walkControls(own, place);
}
