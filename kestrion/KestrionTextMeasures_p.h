#pragma once

#include "kestrion_global.h"

#include <QHash>
#include <QString>

#include <climits>

namespace Kestrion {

// What laying a text out from scratch gave, for texts that have been laid
// out before: a long table repeats its dates, codes, units and names in
// thousands of cells, and a text laid out anew in the same font at the same
// line width is laid out the same. Kept per thread in two generations, so
// that it stays small: when the recent texts are many, they become the older
// ones and the older ones are forgotten; an older text asked for again is
// recent again. The few texts a table repeats stay while its many values
// that appear once pass through.
class KESTRION_AUTOTEST_EXPORT TextMeasures
{
public:
    // A text as its layout takes it: the text shown, its font and alignment, the line width.
    struct Key
    {
        QString text;
        QString family;
        int fontSize = 0;
        int lineWidth = 0;
        int alignment = 0;
        bool bold = false;
        bool italic = false;

        bool operator==(Key const &other) const;
    };
    // The layout's height, the least width that keeps it on one line (INT_MAX when none does)
    // and the text's natural width without spacing (-1 where not learnt).
    struct Measures
    {
        int height = 0;
        int keepsHeightFrom = INT_MAX;
        int naturalWidth = -1;
    };

    /// Returns the measures of the thread.
    static TextMeasures &local();

    /// Returns the measures noted for the key, or null; valid until the next change.
    Measures const *find(Key const &key);
    /// Notes the measures of a text laid out from scratch.
    void insert(Key const &key, Measures const &measures);
    /// Notes the natural width learnt later of a text noted before.
    void setNaturalWidth(Key const &key, int naturalWidth);
    /// Forgets everything noted.
    void clear();
    /// Returns the number of texts noted.
    int size() const { return int(m_recent.size() + m_older.size()); }

private:
    Measures *note(Key const &key, Measures const &measures);

    QHash<Key, Measures> m_recent;
    QHash<Key, Measures> m_older;
};

KESTRION_AUTOTEST_EXPORT size_t qHash(TextMeasures::Key const &key, size_t seed = 0);

} // namespace Kestrion
