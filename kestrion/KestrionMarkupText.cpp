#include "KestrionMarkupText.h"

namespace Kestrion {

namespace {

// Whether markup can hold the character at the position: not a control
// character (C0 but tab and line feed, DEL, C1), neither of the two
// noncharacters, not half of a pair of surrogates.
bool holdable(QString const &text, qsizetype position)
{
    const QChar character = text.at(position);
    const char16_t code = character.unicode();
    if (code < 0x20)
        return code == u'\t' || code == u'\n';
    if ((code >= 0x7f && code <= 0x9f) || code == 0xfffe || code == 0xffff)
        return false;
    if (character.isHighSurrogate())
        return position + 1 < text.size() && text.at(position + 1).isLowSurrogate();
    if (character.isLowSurrogate())
        return position > 0 && text.at(position - 1).isHighSurrogate();
    return true;
}

// The entities the reader reads back; an "&" that would begin one is written as "&amp;", any
// other stands for itself.
bool beginsEntity(QStringView rest)
{
    for (const char *entity : {"lt;", "gt;", "amp;", "quot;"}) {
        if (rest.startsWith(QLatin1String(entity)))
            return true;
    }
    return false;
}

bool writtenAsIs(QString const &text, qsizetype position)
{
    const QChar character = text.at(position);
    return holdable(text, position) && character != QLatin1Char('<') && character != QLatin1Char('>')
            && !(character == QLatin1Char('&') && beginsEntity(QStringView(text).mid(position + 1)));
}

// Text written into markup to read back as the same text.
void appendEscaped(QString &markup, QString const &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        if (writtenAsIs(text, i))
            markup += character;
        else if (!holdable(text, i))
            markup += QLatin1Char(' ');
        else if (character == QLatin1Char('<'))
            markup += QLatin1String("&lt;");
        else if (character == QLatin1Char('>'))
            markup += QLatin1String("&gt;");
        else
            markup += QLatin1String("&amp;");
    }
}

} // namespace

QString markupText(QString const &text)
{
    qsizetype first = 0;
    while (first < text.size() && writtenAsIs(text, first))
        ++first;
    if (first == text.size())
        return text;
    QString markup = text.left(first);
    markup.reserve(text.size() + 8);
    appendEscaped(markup, text.mid(first));
    return markup;
}

} // namespace Kestrion
