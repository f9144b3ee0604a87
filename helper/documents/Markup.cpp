/*
 * Makes plain text fit to stand in report markup. Angle brackets become entities, refused
 * characters and lone halves of surrogate pairs become spaces, and an ampersand is written out
 * only where it would begin an entity the report reads back. The QVariant form sends its strings
 * down the same path.
 */
#include "Markup.h"

#include "ControlCharacterFilter.h"
#include "Variants.h"

namespace {
// The entities the report reads back; an "&" that would begin one is written as "&amp;".
const QLatin1String readEntities[] = { QLatin1String("lt;"), QLatin1String("gt;"), QLatin1String("amp;"),
                                       QLatin1String("quot;") };

bool beginsEntity(QStringView rest)
{
    // The rest begins after the ampersand: "a & b" stays as it is, while a typed "&lt;" becomes
    // "&amp;lt;" and so is not read back as "<".
    for (const QLatin1String &entity : readEntities) {
        if (rest.startsWith(entity))
            return true;
    }
    return false;
}

} // namespace

bool Markup::allowed(const QString &text, qsizetype position)
{
    // The position must lie within the text. Half of a surrogate pair passes only beside its other
    // half.
    const QChar character = text.at(position);
    if (ControlCharacterFilter::refused(character))
        return false;
    if (character.isHighSurrogate())
        return position + 1 < text.size() && text.at(position + 1).isLowSurrogate();
    if (character.isLowSurrogate())
        return position > 0 && text.at(position - 1).isHighSurrogate();
    return true;
}

QString Markup::escape(const QString &text)
{
    // Text with nothing to replace is returned as it is, without building a copy. Any ampersand
    // ends this scan, even one the loop below leaves bare.
    qsizetype first = 0;
    while (first < text.size() && allowed(text, first) && text.at(first) != QLatin1Char('<')
           && text.at(first) != QLatin1Char('>') && text.at(first) != QLatin1Char('&'))
        ++first;
    if (first == text.size())
        return text;
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        if (!allowed(text, i))
            escaped += QLatin1Char(' ');
        else if (character == QLatin1Char('<'))
            escaped += QLatin1String("&lt;");
        else if (character == QLatin1Char('>'))
            escaped += QLatin1String("&gt;");
        else if (character == QLatin1Char('&') && beginsEntity(QStringView(text).mid(i + 1)))
            escaped += QLatin1String("&amp;");
        else
            escaped += character;
    }
    return escaped;
}

QVariant Markup::escape(const QVariant &value)
{
    if (Variants::isNull(value) || value.typeId() != QMetaType::QString)
        return value;
    return QVariant(escape(value.toString()));
}
