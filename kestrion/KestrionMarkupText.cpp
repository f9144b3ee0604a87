#include "KestrionMarkupText.h"

#include "KestrionMarkupValues_p.h"

namespace Kestrion {

namespace {

bool holdable(QString const &text, qsizetype position)
{
    return MarkupValues::holdable(text, position);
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
