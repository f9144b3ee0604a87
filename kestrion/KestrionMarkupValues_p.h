#pragma once

#include "kestrion_global.h"

#include <QColor>
#include <QString>

namespace Kestrion {

// How the values of markup's attributes are read, and the bounds every value
// is kept in whether it comes from markup or from typed content: the two
// readings give a block the same value for the same look.
class KESTRION_AUTOTEST_EXPORT MarkupValues
{
public:
    /// Reads a decimal integer; anything else counts as 0.
    static int toInt(QString const &value);
    /// Reads a decimal number with a point; anything else counts as 0.
    static double toReal(QString const &value);
    /// Reads a length in device units, bounded to 0 and a size no page reaches.
    static int toLength(QString const &value);
    /// Reads a length that may be left unasked (any negative value: -1), bounded to upper.
    static int toOptionalLength(QString const &value, int upper);
    /// Reads a decimal integer bounded to lower and upper.
    static int toBoundedInt(QString const &value, int lower, int upper);
    /// Reads a decimal number bounded to lower and upper; a value that is no number counts as 0.
    static double toBoundedReal(QString const &value, double lower, double upper);
    /// Reads a switch: on for exactly "yes", "1" or "true".
    static bool isOn(QString const &value);
    /// Reads a colour name; an unknown name gives an invalid colour.
    static QColor toColor(QString const &value);
    /// Turns the words of a cell's align attribute into alignment flags.
    static Qt::Alignment cellAlignment(QString const &words);

    /// The same bounds for values given as numbers.
    static int length(qint64 value);
    static int optionalLength(qint64 value, int upper);
    static double boundedReal(double value, double lower, double upper);
    /// A colour as markup names it and reads it back: every fully transparent colour is the one
    /// "transparent".
    static QColor color(QColor const &color);
    /// A cell's alignment as the words markup writes for it read it: left, centre or right, and
    /// in the middle, at the bottom or (no flag) at the top.
    static Qt::Alignment cellAlignment(Qt::Alignment alignment);
    /// A paragraph's alignment as markup reads it: left, right, centre or justified.
    static Qt::Alignment textAlignment(Qt::Alignment alignment);

    /// Returns true when markup can hold the character at the position: not a control character
    /// (C0 but tab and line feed, DEL, C1), neither of the two noncharacters, not half of a pair of
    /// surrogates.
    static bool holdable(QString const &text, qsizetype position);
    /// A paragraph's text as a report prints it: a character markup cannot hold as a space, white
    /// space alone as no text; every other character as it stands. A text that needs none of it
    /// comes back shared.
    static QString printedText(QString const &text);
};

} // namespace Kestrion
