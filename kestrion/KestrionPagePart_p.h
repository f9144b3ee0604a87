#pragma once

#include <QtGlobal>

namespace Kestrion {

class BlockInterface;

// One placed piece of a block in the content frame.
struct PagePart
{
    int page = 1;       // from 1
    int part = 0;       // index in the block's pieces; 0 for a block placed whole
    int height = 0;     // height the piece takes on the page
    BlockInterface *block = nullptr;
    qreal scale = 1;    // below 1: taller than a page and never cut, shown smaller
};

} // namespace Kestrion
