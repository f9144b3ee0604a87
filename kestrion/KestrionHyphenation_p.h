#pragma once

#include "kestrion_global.h"

#include <QList>
#include <QString>
#include <QStringView>

class QFontMetricsF;

namespace Kestrion {

// Where a line of Polish text may be divided when a word alone is wider than
// its column: words after their own dashes and slashes first, then, where a
// part is still too wide, at its hyphenation points, with a hyphen. A number,
// an amount, a date, an identifier or a code (figures and the signs between
// them: "999999999,9999", "123-456-78-90", "2026-05-10", "38.11.21"; groups
// of figures a space apart: "20 03 01", "1 234,56"; the written forms
// "dd-mm-rrrr") is never divided: the text is made smaller for it instead.
// Other codes of figures and letters divide only after their dots, slashes
// and dashes. A unit in brackets and a code with a leading dot that fit on a
// line are never divided.
class KESTRION_AUTOTEST_EXPORT Hyphenation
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

    /// The smallest type, in points, a text is made to fit its line in.
    static constexpr qreal smallestPointSize = 6;

    /// Returns the positions after which the word may be divided with a hyphen, ascending,
    /// never before its second letter or after its last but one; none for anything but letters.
    static QList<int> points(QStringView word);
    /// Returns the text with zero-width spaces after the dashes and slashes of every word wider
    /// than width and soft hyphens at the division points of each of its parts still wider,
    /// word joiners inside every number, date and code, zero-width spaces after the dots,
    /// slashes and dashes of every other code of figures and letters wider than width, and word joiners inside a
    /// unit in brackets or a code with a leading dot that width holds; the widest part that stays undivided (a word's part between its
    /// division points with its hyphen, a code's group) is reported, so that a caller can make
    /// the text smaller where even that does not fit.
    /// Groups of figures a space apart stay on one line where they fit it in the smallest type the
    /// text may be made in, smallest times as wide as in the font of metrics.
    static Breakable breakable(QString const &text, QFontMetricsF const &metrics, qreal const &width,
                               qreal const &smallest = 1.0);
    /// Returns the width in the font of the widest part of the text that no line may divide (a
    /// number, a date, a code, groups of figures a space apart); 0 for a text without one.
    static qreal widestWhole(QStringView text, QFontMetricsF const &metrics);
};

} // namespace Kestrion
