#pragma once

#include "kestrion_global.h"

#include <QList>
#include <QString>
#include <QStringView>

class QFontMetricsF;

namespace Kestrion {

// Where a line of Polish text may be divided when a word alone is wider than
// its column: words after their own dashes and slashes, then at their
// hyphenation points, with a hyphen, and codes and numbers (waste codes,
// PKWiU, amounts) only after their dots, slashes and dashes, never inside a
// group of digits. A unit in brackets and a code with a leading dot that fit
// on a line are never divided.
class KESTRION_EXPORT Hyphenation
{
public:
    // A text prepared for narrow columns: break opportunities added where
    // they are needed, and the width of the widest part that none may divide.
    struct Breakable
    {
        QString text;
        // The widest part of the text that no break may divide: a word without a division
        // point, a part of a word between two, a group of digits of a code.
        qreal widestPart = 0;
    };

    /// Returns the positions after which the word may be divided with a hyphen, ascending,
    /// never before its second letter or after its last but one; none for anything but letters.
    static QList<int> points(QStringView word);
    /// Returns the text with zero-width spaces after the dashes and slashes and soft hyphens at
    /// the division points of every word wider than width, zero-width spaces after the dots,
    /// slashes and dashes of every code or number wider than width, and word joiners inside a
    /// unit in brackets or a code with a leading dot that width holds; the widest part that stays undivided (a word's part between its
    /// division points with its hyphen, a code's group) is reported, so that a caller can make
    /// the text smaller where even that does not fit.
    static Breakable breakable(QString const &text, QFontMetricsF const &metrics, qreal const &width);
};

} // namespace Kestrion
