#pragma once

#include "core/IntGeometry.h"

// Lays blocks out on the pages of an assignment, in twips, with y = 0 at the
// top edge of the page and growing upwards (so everything placed has y <= 0).
// Blocks stand in rows of full-, half-, third- or fixed-width columns; a block
// that does not fit beside the blocks of its row starts a new row, and one
// that does not fit below them starts a new page. A plain value: copies are
// independent.
class MPageCursor
{
public:
    // Column modes of place; any other value asks for columns of at least
    // the block's own width.
    enum ColumnMode : int {
        OwnWidth = 0,
        FullWidth = 1,
        HalfWidth = 2,
        ThirdWidth = 3,
    };

    static constexpr int defaultPageWidth = 11520;
    static constexpr int defaultPageHeight = 15120;
    static constexpr int defaultMargin = 720;
    // The width asked for when a block asks for none, and the height of the
    // block that tests whether a row has room left.
    static constexpr int defaultBlockWidth = 4320;
    static constexpr int probeBlockHeight = 180;
    // How far below a page's bottom edge pageOf still counts a y on it.
    static constexpr int pageOfTolerance = 500;

    MPageCursor();

    // Takes the page and margins and starts at the top-left of page 1's
    // printable area. A page or margins that leave no printable area (a
    // negative dimension, a negative margin, margins that meet) are refused:
    // false, and nothing changes.
    bool reset(const IntPoint& pageSize, const IntRect& margins);

    // Places a block of size.x by size.y; size.x becomes the width of the
    // column used and position the block's top-left corner. 1 when the block
    // started a new page, else 0.
    int place(IntPoint& size, IntPoint& position, int columnMode);
    // Whether place would keep to the current page; the cursor is unchanged
    // apart from size.x, which becomes the column width.
    bool fitsOnPage(IntPoint& size, int columnMode);
    // Whether a block of its own width would stay in the current row (true
    // too on an empty row at the top of a page, whatever follows).
    bool tryPlace(IntPoint& size) const;
    // The same for a block of the default width and probe height.
    bool tryPlace() const;
    bool rowIsFull() const { return !tryPlace(); }

    void newPage();

    // The finished pages plus the used fraction of the current one.
    double pagesUsed() const;
    // The page of a y measured down a continuous strip of pages; the current
    // page for 0.
    int pageOf(int y) const;

    int printableWidth() const;
    // The lowest y a block may reach.
    int lowestY() const;

    const IntPoint& pageSize() const { return m_pageSize; }
    const IntRect& margins() const { return m_margins; }
    int page() const { return m_page; }
    int rowTop() const { return m_rowTop; }
    int rowBottom() const { return m_rowBottom; }
    int nextX() const { return m_nextX; }

private:
    int columnWidth(int requestedWidth, int columnMode) const;

    IntPoint m_pageSize{defaultPageWidth, defaultPageHeight}; // width, height
    IntRect m_margins{defaultMargin, defaultMargin, defaultMargin, defaultMargin};
    int m_page = 1;
    int m_rowTop = -defaultMargin;
    int m_rowBottom = -defaultMargin;
    int m_nextX = defaultMargin;
};
