/*
 * Fills rows from left to right and stacks them down the page, tracking the current row's top and
 * bottom and the next free x. place settles the column width, then tries the current row or one
 * below it, and otherwise breaks the page. The fit tests run place on a copy, so a trial never
 * moves the real cursor.
 */
#include "model/MPageCursor.h"

#include "core/NumericUtilities.h"

#include <algorithm>
#include <cstdint>

MPageCursor::MPageCursor() = default;

bool MPageCursor::reset(const IntPoint& pageSize, const IntRect& margins)
{
    // pageOf divides by the page height and pagesUsed by the printable
    // height, so a page without a printable area is never taken.
    const int64_t printableWidth = int64_t(pageSize.x) - margins.left - margins.right;
    const int64_t printableHeight = int64_t(pageSize.y) - margins.top - margins.bottom;
    if (pageSize.x < 0 || pageSize.y < 0 || margins.left < 0 || margins.top < 0 || margins.right < 0
        || margins.bottom < 0 || printableWidth <= 0 || printableHeight <= 0) {
        return false;
    }
    m_pageSize = pageSize;
    m_margins = margins;
    m_page = 1;
    m_rowTop = -margins.top;
    m_rowBottom = -margins.top;
    m_nextX = margins.left;
    return true;
}

int MPageCursor::printableWidth() const
{
    return m_pageSize.x - m_margins.left - m_margins.right;
}

int MPageCursor::lowestY() const
{
    return m_margins.bottom - m_pageSize.y;
}

int MPageCursor::columnWidth(int requestedWidth, int columnMode) const
{
    const int printable = printableWidth();
    switch (columnMode) {
    case FullWidth:
        return printable;
    case HalfWidth:
        return printable / 2;
    case ThirdWidth:
        return printable / 3;
    default:
        break;
    }
    // As many equal columns as fit: 10080 printable twips with 4320 wanted give 2 columns of 5040.
    // A request wider than the area gives 0 columns and takes the full width.
    const int wanted = requestedWidth > 0 ? requestedWidth : defaultBlockWidth;
    const int columns = printable / wanted;
    return columns > 0 ? printable / columns : printable;
}

int MPageCursor::place(IntPoint& size, IntPoint& position, int columnMode)
{
    const int width = columnWidth(size.x, columnMode);
    size.x = width;
    const int64_t height = size.y;
    const int64_t lowest = lowestY();

    if (int64_t(m_nextX) + width > int64_t(m_pageSize.x) - m_margins.right) {
        // A new row below the lowest block of this one.
        if (m_rowBottom - height >= lowest) {
            position.set(m_margins.left, m_rowBottom);
            m_nextX = m_margins.left + width;
            m_rowTop = m_rowBottom;
            m_rowBottom = saturateToInt(m_rowBottom - height);
            return 0;
        }
    } else if (m_rowTop - height >= lowest) {
        // Beside the blocks of the current row.
        position.set(m_nextX, m_rowTop);
        m_nextX += width;
        // The row ends at its tallest block, so a shorter one placed later must not raise the
        // bottom.
        m_rowBottom = std::min(m_rowBottom, saturateToInt(m_rowTop - height));
        return 0;
    }
    // A block too tall for the current row comes straight here, since a row below would start no
    // higher. Height is not checked again, so an oversized block still gets a position.
    newPage();
    position.set(m_margins.left, m_rowTop);
    m_nextX = m_margins.left + width;
    m_rowBottom = saturateToInt(m_rowTop - height);
    return 1;
}

bool MPageCursor::fitsOnPage(IntPoint& size, int columnMode)
{
    MPageCursor trial = *this;
    IntPoint position;
    return trial.place(size, position, columnMode) == 0;
}

bool MPageCursor::tryPlace(IntPoint& size) const
{
    MPageCursor trial = *this;
    IntPoint position;
    trial.place(size, position, OwnWidth);
    return trial.m_rowTop == m_rowTop;
}

bool MPageCursor::tryPlace() const
{
    IntPoint probe(0, probeBlockHeight);
    return tryPlace(probe);
}

void MPageCursor::newPage()
{
    ++m_page;
    m_nextX = m_margins.left;
    m_rowTop = -m_margins.top;
    m_rowBottom = -m_margins.top;
}

double MPageCursor::pagesUsed() const
{
    const double printableHeight = double(m_pageSize.y) - m_margins.top - m_margins.bottom;
    // On the default page, a row bottom of -7560 on page 1 gives 6840 / 13680 = 0.5.
    return (m_page - 1) - (double(m_rowBottom) + m_margins.top) / printableHeight;
}

int MPageCursor::pageOf(int y) const
{
    if (y == 0)
        return m_page;
    // Division truncates towards zero: with height 15120, y = -15619 gives 0 and page 1, y =
    // -15620 gives -1 and page 2.
    return int(1 - (int64_t(y) + pageOfTolerance) / m_pageSize.y);
}
