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

// A character a one-line field does not keep: the refused ones, a tab, a
// line feed and the line and paragraph separators.
bool refusedInLine(QChar character)
{
    return ControlCharacterFilter::refused(character) || character == u'\t' || character == u'\n'
            || character == QChar::LineSeparator || character == QChar::ParagraphSeparator;
}

// Turns the refused characters of a text document into spaces, as one edit.
void cleanDocument(QTextDocument *document)
{
    const QString text = document->toPlainText();
    if (std::none_of(text.cbegin(), text.cend(), ControlCharacterFilter::refused))
        return;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (int position = 0; position < document->characterCount(); ++position) {
        if (!ControlCharacterFilter::refused(document->characterAt(position)))
            continue;
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.insertText(QStringLiteral(" "));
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
    // The control characters (C0, DEL and C1: NEL among them) and the two
    // noncharacters no XML file may hold.
    const char16_t code = character.unicode();
    if (code < 0x20)
        return code != u'\t' && code != u'\n';
    return (code >= 0x7F && code <= 0x9F) || code == 0xFFFE || code == 0xFFFF;
}

QString ControlCharacterFilter::cleaned(const QString &text, Lines lines)
{
    QString result = text;
    if (lines == OneLine) {
        // A line end of another system is one break, so one space.
        result.replace(QLatin1String("\r\n"), QLatin1String(" "));
        std::replace_if(result.begin(), result.end(), refusedInLine, QLatin1Char(' '));
    } else {
        std::replace_if(result.begin(), result.end(), refused, QLatin1Char(' '));
    }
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
            if (std::none_of(text.cbegin(), text.cend(), refusedInLine))
                return;
            // The cursor stays after what was typed.
            const int cursor = edit->cursorPosition();
            edit->setText(cleaned(text, OneLine));
            edit->setCursorPosition(int(cleaned(text.left(cursor), OneLine).size()));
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
