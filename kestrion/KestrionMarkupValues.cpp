/*
 * Parses attribute strings into numbers, switches, colours and alignment flags, and normalises the
 * same kinds of value when they arrive already typed. The string readers for lengths and reals
 * parse first through toInt or toReal, then hand the number to the numeric function that holds the
 * limit, so a limit changed there applies to both routes. Text takes a separate path: printedText
 * asks holdable about each position. No call depends on an earlier one; the only state kept is a
 * constant default alignment.
 */
#include "KestrionMarkupValues_p.h"

#include "KestrionReadBounds_p.h"

#include <cmath>

namespace Kestrion {

namespace {

Qt::Alignment alignmentOf(QString const &words)
{
    // A horizontal word replaces this whole starting value, its top flag included, and a vertical
    // word then toggles its own flag: "left middle" becomes AlignLeft, then AlignLeft with
    // AlignVCenter. The tests run in a fixed order, so the order of words in the string does not
    // matter.
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    if (words.contains(QLatin1String("left")))
        alignment = Qt::AlignLeft;
    if (words.contains(QLatin1String("right")))
        alignment = Qt::AlignRight;
    if (words.contains(QLatin1String("center")))
        alignment = Qt::AlignHCenter;
    if (words.contains(QLatin1String("middle")))
        alignment ^= Qt::AlignVCenter;
    if (words.contains(QLatin1String("top")))
        alignment ^= Qt::AlignTop;
    if (words.contains(QLatin1String("bottom")))
        alignment ^= Qt::AlignBottom;
    return alignment;
}

} // namespace

int MarkupValues::toInt(QString const &value)
{
    bool ok = false;
    const int number = value.toInt(&ok, 10);
    return ok ? number : 0;
}

double MarkupValues::toReal(QString const &value)
{
    // Most numbers are whole ones, which read much faster so.
    bool ok = false;
    // A fraction such as "2.5", or a whole number too large for int, fails here and is parsed as a
    // double below.
    const int whole = value.toInt(&ok, 10);
    if (ok)
        return whole;
    const double number = value.toDouble(&ok);
    return ok ? number : 0.0;
}

int MarkupValues::toLength(QString const &value)
{
    return length(toInt(value));
}

int MarkupValues::toOptionalLength(QString const &value, int upper)
{
    // Unreadable text becomes 0 before the bound is applied, so it gives a length of 0 and not the
    // unasked -1.
    return optionalLength(toInt(value), upper);
}

int MarkupValues::toBoundedInt(QString const &value, int lower, int upper)
{
    // The fallback 0 is clamped too: with bounds 1 to 10, unreadable text gives 1.
    return qBound(lower, toInt(value), upper);
}

double MarkupValues::toBoundedReal(QString const &value, double lower, double upper)
{
    return boundedReal(toReal(value), lower, upper);
}

bool MarkupValues::isOn(QString const &value)
{
    return value == QLatin1String("yes") || value == QLatin1String("1") || value == QLatin1String("true");
}

QColor MarkupValues::toColor(QString const &value)
{
    // The colours every text and cell names by default, without parsing them.
    if (value == QLatin1String("black"))
        return QColor(Qt::black);
    if (value == QLatin1String("transparent"))
        return QColor(Qt::transparent);
    if (value == QLatin1String("white"))
        return QColor(Qt::white);
    return QColor::fromString(value);
}

Qt::Alignment MarkupValues::cellAlignment(QString const &words)
{
    // The default of every cell, read once.
    static const QString usual = QStringLiteral("left middle");
    static const Qt::Alignment usualAlignment = alignmentOf(usual);
    return words == usual ? usualAlignment : alignmentOf(words);
}

int MarkupValues::length(qint64 value)
{
    // Clamped while still 64 bits wide, so a value beyond the range of int cannot wrap when
    // narrowed.
    return int(qBound(qint64(0), value, qint64(ReadBounds::maxLength)));
}

int MarkupValues::optionalLength(qint64 value, int upper)
{
    return value < 0 ? -1 : int(qMin<qint64>(value, upper));
}

double MarkupValues::boundedReal(double value, double lower, double upper)
{
    // NaN and infinities give 0.0 without passing through the bounds, even where lower is above 0.
    return std::isfinite(value) ? qBound(lower, value, upper) : 0.0;
}

QColor MarkupValues::color(QColor const &color)
{
    return color.alpha() == 0 ? QColor(Qt::transparent) : color;
}

Qt::Alignment MarkupValues::cellAlignment(Qt::Alignment alignment)
{
    // Right wins over centre when both flags are set, and anything else, justified included,
    // becomes left.
    Qt::Alignment read = alignment & Qt::AlignRight     ? Qt::AlignRight
                       : alignment & Qt::AlignHCenter ? Qt::AlignHCenter
                                                      : Qt::AlignLeft;
    if (alignment & Qt::AlignVCenter)
        read |= Qt::AlignVCenter;
    else if (alignment & Qt::AlignBottom)
        read |= Qt::AlignBottom;
    return read;
}

Qt::Alignment MarkupValues::textAlignment(Qt::Alignment alignment)
{
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    // Compares whole values, not single bits, so a mix such as right with centre matches none and
    // falls back to left.
    if (horizontal == Qt::AlignRight || horizontal == Qt::AlignHCenter || horizontal == Qt::AlignJustify)
        return horizontal;
    return Qt::AlignLeft;
}

bool MarkupValues::holdable(QString const &text, qsizetype position)
{
    // The position must lie inside the text.
    const QChar character = text.at(position);
    const char16_t code = character.unicode();
    if (code < 0x20)
        return code == u'\t' || code == u'\n';
    if ((code >= 0x7f && code <= 0x9f) || code == 0xfffe || code == 0xffff)
        return false;
    // Both halves of a complete pair pass, each by looking at its neighbour; a half at the very
    // start or end of the text has none there and fails.
    if (character.isHighSurrogate())
        return position + 1 < text.size() && text.at(position + 1).isLowSurrogate();
    if (character.isLowSurrogate())
        return position > 0 && text.at(position - 1).isHighSurrogate();
    return true;
}

QString MarkupValues::printedText(QString const &text)
{
    bool blank = true;
    qsizetype first = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool held = holdable(text, i);
        if (first < 0 && !held)
            first = i;
        // Characters markup cannot hold do not clear this flag, since they would print as spaces:
        // a text of only those and white space counts as blank.
        if (blank && held && !text.at(i).isSpace())
            blank = false;
    }
    // White space alone is no text node of markup: the paragraph is empty.
    if (blank)
        return text.isEmpty() ? text : QStringLiteral("");
    if (first < 0)
        return text;
    QString printed = text;
    // Each replacement is one unit for one, so positions in both strings stay aligned: "a",
    // carriage return, "b" has first at 1 and becomes "a b".
    for (qsizetype i = first; i < printed.size(); ++i) {
        if (!holdable(text, i))
            printed[i] = QLatin1Char(' ');
    }
    return printed;
}

} // namespace Kestrion
