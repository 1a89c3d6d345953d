#pragma once

#include "core/IntGeometry.h"
#include "math/values/MExtent.h"

#include <cstdint>

// Where a block (a directions header or a question) was last laid out: the
// top-left corner in page twips (y grows upwards, so the block hangs below
// y), its size and its page (1-based; 0 = not placed). A cache that every
// layout pass overwrites; hit tests read it.
struct MPlacement
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t page = 0;

    void reset() { *this = MPlacement(); }
    // Width and total height of a laid-out extent.
    void setSize(const MExtent& extent)
    {
        width = extent.width();
        height = extent.height();
    }
    // Left x, top y, right x + width, bottom y - height.
    IntRect rect() const { return IntRect(x, y, x + width, y - height); }
    bool contains(int onPage, const IntPoint& point) const
    {
        return onPage == page && point.x >= x && point.x <= x + width && point.y <= y && point.y >= y - height;
    }
    IntPoint bottomRight() const { return IntPoint(x + width, y - height); }
    bool operator==(const MPlacement&) const = default;
};

// A point in page coordinates (twips, y up) and the page under it; page -1
// when the point lies on no page.
struct MPagePosition
{
    MPagePosition() = default;
    MPagePosition(int onPage, const IntPoint& at) : page(onPage), point(at) {}

    int page = -1;
    IntPoint point;
};
