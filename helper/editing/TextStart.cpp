/*
 * Keeps line edits scrolled to their first character by moving the cursor to position 0, at once
 * for a whole form or through an event filter when a field loses focus.
 */
#include "TextStart.h"

#include <QEvent>
#include <QLineEdit>

namespace {

const char *const Prepared = "textStartPrepared";

} // namespace

void TextStart::install(QWidget *form)
{
    // One filter, a direct child the form owns, serves repeated calls.
    TextStart *filter = form->findChild<TextStart *>(QString(), Qt::FindDirectChildrenOnly);
    if (!filter)
        filter = new TextStart(form);
    const QList<QLineEdit *> edits = form->findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits) {
        if (edit->property(Prepared).toBool())
            continue;
        edit->setProperty(Prepared, true);
        edit->installEventFilter(filter);
    }
}

void TextStart::showStarts(QWidget *form)
{
    const QList<QLineEdit *> edits = form->findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits) {
        // Moving the cursor of the focused field would disturb the user's typing.
        if (!edit->hasFocus())
            edit->setCursorPosition(0);
    }
}

bool TextStart::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            edit->setCursorPosition(0);
    }
    // Passed on, so the field still handles its own focus loss.
    return QObject::eventFilter(watched, event);
}
