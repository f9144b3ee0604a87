#include "ControlCharacterFilter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace {

const char *const Watched = "controlCharacterFilterWatched";

QPointer<ControlCharacterFilter> &theControlFilter()
{
    static QPointer<ControlCharacterFilter> filter;
    return filter;
}

// Removes the refused characters from a text document, as one edit.
void cleanDocument(QTextDocument *document)
{
    const QString text = document->toPlainText();
    if (std::none_of(text.cbegin(), text.cend(), ControlCharacterFilter::refused))
        return;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    // From the end, so that the positions still to visit stay where they are.
    for (int position = document->characterCount() - 1; position >= 0; --position) {
        if (!ControlCharacterFilter::refused(document->characterAt(position)))
            continue;
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
}

} // namespace

ControlCharacterFilter::ControlCharacterFilter(QObject *parent)
    : QObject(parent)
{
}

void ControlCharacterFilter::install()
{
    if (theControlFilter() || !qApp)
        return;
    theControlFilter() = new ControlCharacterFilter(qApp);
    qApp->installEventFilter(theControlFilter());
}

bool ControlCharacterFilter::refused(QChar character)
{
    const char16_t code = character.unicode();
    if (code < 0x20)
        return code != u'\t' && code != u'\n';
    return code == 0xFFFE || code == 0xFFFF;
}

QString ControlCharacterFilter::cleaned(const QString &text)
{
    QString result = text;
    result.removeIf(refused);
    return result;
}

void ControlCharacterFilter::watch(QWidget *field)
{
    if (!field || field->property(Watched).toBool())
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(field)) {
        // The line edit of a spin box or a date field takes no such character anyway.
        if (qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            return;
        field->setProperty(Watched, true);
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
            if (std::none_of(text.cbegin(), text.cend(), refused))
                return;
            // The cursor stays after what was typed, less what was removed.
            const int cursor = edit->cursorPosition();
            const int removed = int(std::count_if(text.cbegin(), text.cbegin() + cursor, refused));
            edit->setText(cleaned(text));
            edit->setCursorPosition(cursor - removed);
        });
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(field)) {
        field->setProperty(Watched, true);
        // What the program shows in a read-only field is not typed: it is left alone.
        QObject::connect(plain, &QPlainTextEdit::textChanged, plain, [plain] {
            if (!plain->isReadOnly())
                cleanDocument(plain->document());
        });
    } else if (auto *rich = qobject_cast<QTextEdit *>(field)) {
        field->setProperty(Watched, true);
        QObject::connect(rich, &QTextEdit::textChanged, rich, [rich] {
            if (!rich->isReadOnly())
                cleanDocument(rich->document());
        });
    }
}

bool ControlCharacterFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish && watched->isWidgetType())
        watch(static_cast<QWidget *>(watched));
    return false;
}
