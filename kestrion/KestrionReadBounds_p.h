#pragma once

#include "kestrion_global.h"

#include <QtGlobal>

namespace Kestrion {

// The blocks a reading has made so far: all of them, and those held in
// memory at once (not those of rows of a table kept outside its blocks that
// it has let go of); full once a bound was met, after which no block is made.
struct KESTRION_AUTOTEST_EXPORT BlockBudget
{
    qint64 total = 0;
    qint64 held = 0;
    bool full = false;
};

// Bounds that no real report comes near, the same for markup and for typed
// content: they keep hostile or runaway input from exhausting the stack, the
// memory or the time of the process.
class KESTRION_AUTOTEST_EXPORT ReadBounds
{
public:
    static constexpr int maxNesting = 128;      // element depth of the whole markup
    static constexpr int maxTableNesting = 8;   // tables inside table cells
    // Blocks of one report, and blocks held in memory at once: a table of the
    // content lets go of its rows once it has measured them.
    static constexpr qint64 maxBlocks = 16000000;
    static constexpr qint64 maxHeldBlocks = 250000;
    static constexpr int maxLength = 100000;    // any length, in device units
    static constexpr int maxSpan = 100000;      // row or column span
    static constexpr int maxFontSize = 1000;    // points
    static constexpr int maxLineLength = 50000; // characters of one text block; Qt wraps a longer word slowly
    static constexpr int maxWordPiece = 5000;   // characters of a block holding part of a longer word
    static constexpr int maxWatermarkCells = 100; // rows or columns of a watermark's grid

    /// Takes room for count more blocks from the budget; where a bound is met, the budget is full
    /// from then on and false is returned.
    static bool roomFor(BlockBudget &budget, int count);
};

} // namespace Kestrion
