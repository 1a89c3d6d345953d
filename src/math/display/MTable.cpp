/*
 * Keeps a grid of cells in owned rows, assigns border styles to cell sides and turns the whole
 * into one figure. A border between two cells can be set on either of them, and the edge lookups
 * settle which style is drawn. makeShape first fills out and measures the columns, then places
 * cells downwards from height 0, adds border segments and finally lifts the figure to suit the
 * placement mode. Setting any borders also switches on the spoken descriptions.
 */
#include "math/display/MTable.h"

#include "geometry/MShape.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "math/values/MPoint.h"

#include <algorithm>

namespace {

// The answer for an edge with no cell on either side. Its zero width makes edgeSegment skip the
// edge and also tells it that a vertical border ends there.
MElementStyle noTableBorder()
{
    return MElementStyle(0, 0, 0);
}

// Returns a reference to one of its arguments; the edge lookups copy it into their result. Widths
// 1 and 3 select the 3, whichever cell it belongs to.
const MElementStyle& widerSide(const MElementStyle& own, const MElementStyle& other)
{
    // A tie keeps the cell's own side.
    return other.width() > own.width() ? other : own;
}

// The ascent of a lone "x": the piecewise display centres its table on the
// mathematics axis, 11/30 of it above the baseline.
int ascentOfX()
{
    MMathList x{MMathObject(MExpression("x"))};
    MExtent extent;
    x.measure(extent);
    return extent.ascent();
}

} // namespace

MTable::MTable() = default;

MTable::~MTable() = default;

// Rows may differ in length for a while, so the longest one counts. A table without rows has 0
// columns.
int MTable::columnCount() const
{
    int longest = 0;
    for (const auto& row : m_rows)
        longest = std::max(longest, row->count());
    return longest;
}

// Grows the table as needed: setting row 2, column 3 in an empty table creates three rows of four
// cells. Positions outside the fixed limits return null and change nothing.
MTableEntry* MTable::setEntry(int row, int column, const MMathList& content)
{
    if (row < 0 || column < 0 || row >= kMaxRows || column >= kMaxColumns)
        return nullptr;
    while (rowCount() <= row)
        m_rows.push_back(std::make_unique<MTableRow>());
    for (const auto& r : m_rows)
        r->ensureCells(column + 1);
    // The row and cell were created just above, which is why the entry is used without a null
    // test.
    MTableEntry* entry = entryAt(row, column);
    entry->setContent(content);
    return entry;
}

// Callers looking at edges ask for positions one past the grid and test the result for null; the
// row is checked here, the column is left to the row's own lookup.
MTableEntry* MTable::entryAt(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    return m_rows[size_t(row)]->entryAtIndex(column);
}

MTableRow MTable::row(int n) const
{
    if (n >= 0 && n < rowCount())
        return MTableRow(*m_rows[size_t(n)]);
    // An index outside the table gives a row that views an empty column instead of failing.
    MTableRow none;
    none.assignView(MTableColumn());
    return none;
}

// Collects the cells from top to bottom as pointers into the rows, so the view is usable just as
// long as those rows and cells exist. It is not const because short rows are filled out first;
// asking for a column beyond the present width therefore widens the table.
MTableColumn MTable::column(int n)
{
    MTableColumn view;
    if (n < 0 || n >= kMaxColumns)
        return view;
    for (const auto& r : m_rows) {
        r->ensureCells(n + 1);
        view.m_entries.push_back(r->entryAtIndex(n));
    }
    return view;
}

void MTable::resize(int rows, int columns)
{
    rows = std::min(rows, kMaxRows);
    // Rows are added but not removed: a count below the present one leaves the existing rows in
    // place.
    while (rowCount() < rows)
        m_rows.push_back(std::make_unique<MTableRow>());
    for (const auto& r : m_rows)
        r->ensureCells(columns);
}

void MTable::setRowsBottomPadding(int padding)
{
    for (const auto& r : m_rows)
        r->setBottomPadding(padding);
}

void MTable::setRowsAlignment(int alignment)
{
    for (const auto& r : m_rows)
        r->setVerticalAlignment(alignment);
}

// Edges are numbered from 0 above the first row to rowCount() below the last. In a table of three
// rows, edge 1 is the top side of row 1 and edge 3 the bottom side of row 2. The facing side of
// the neighbouring cell is not changed, so a wider style there still wins when drawn.
void MTable::setRowBorders(int firstColumn, int rowEdge, int count, const MElementStyle& style)
{
    // Set before the arguments are checked, so even a call that changes no side turns the
    // descriptions on.
    m_describe = true;
    if (firstColumn < 0 || rowEdge < 0 || count <= 0 || rowEdge > rowCount() || m_rows.empty())
        return;
    // Clips the run to the table: from column 2 of 4, a count of 5 becomes 2. A first column past
    // the end gives zero or less, and the loop does not run.
    count = std::min(count, columnCount() - firstColumn);
    const bool bottomEdge = rowEdge == rowCount();
    const int row = bottomEdge ? rowCount() - 1 : rowEdge;
    for (int c = firstColumn; c < firstColumn + count; ++c) {
        if (MTableEntry* entry = entryAt(row, c))
            (bottomEdge ? entry->border().bottom() : entry->border().top()) = style;
    }
}

void MTable::setColumnBorders(int columnEdge, int firstRow, int count, const MElementStyle& style)
{
    m_describe = true;
    if (columnEdge < 0 || firstRow < 0 || count <= 0)
        return;
    count = std::min(count, rowCount() - firstRow);
    const int columns = columnCount();
    const bool rightEdge = columnEdge == columns;
    // With no columns, edge 0 equals the column count and would count as a right edge, yet there
    // is no last column to take it.
    if (rightEdge && columns == 0)
        return;
    const MTableColumn cells = column(rightEdge ? columns - 1 : columnEdge);
    for (int r = firstRow; r < firstRow + count; ++r) {
        if (MTableEntry* entry = cells.entryAtIndex(r))
            (rightEdge ? entry->border().right() : entry->border().left()) = style;
    }
}

void MTable::setAllBorders(const MElementStyle& style)
{
    // The loops include the count itself because three rows have four edges. The last pass in each
    // one reaches the outer bottom or right side.
    for (int edge = 0; edge <= rowCount(); ++edge)
        setRowBorders(0, edge, columnCount(), style);
    for (int edge = 0; edge <= columnCount(); ++edge)
        setColumnBorders(edge, 0, rowCount(), style);
}

// Looks at both cells sharing the edge. A column equal to the column count finds just the
// neighbour and so yields the table's right border; a row outside the table yields no border.
MElementStyle MTable::leftEdgeStyle(int row, int column) const
{
    const MTableEntry* entry = entryAt(row, column);
    const MTableEntry* neighbour = column > 0 ? entryAt(row, column - 1) : nullptr;
    if (entry && neighbour)
        return widerSide(entry->border().left(), neighbour->border().right());
    if (entry)
        return entry->border().left();
    if (neighbour)
        return neighbour->border().right();
    return noTableBorder();
}

// The same choice for horizontal edges: a row equal to rowCount() yields the bottom side of the
// last row.
MElementStyle MTable::topEdgeStyle(int row, int column) const
{
    const MTableEntry* entry = entryAt(row, column);
    const MTableEntry* above = row > 0 ? entryAt(row - 1, column) : nullptr;
    if (entry && above)
        return widerSide(entry->border().top(), above->border().bottom());
    if (entry)
        return entry->border().top();
    if (above)
        return above->border().bottom();
    return noTableBorder();
}

// Half the widest horizontal border meeting the corner, rounded down: widths 3 and 2 give 1. At a
// right edge just the cell to the left of the corner is considered, since no column follows.
int MTable::cornerReach(int row, int column, bool rightEdge) const
{
    int widest = topEdgeStyle(row, column).width();
    if (!rightEdge)
        widest = std::max(widest, topEdgeStyle(row, column - 1).width());
    return widest / 2;
}

std::unique_ptr<MSimpleLineSegment> MTable::edgeSegment(int row, int column, double x, double top, int rowHeight,
                                                        bool rightEdge) const
{
    // The right side of a column is the left edge of the next one, so both sides share a single
    // style lookup.
    const int edge = rightEdge ? column + 1 : column;
    const MElementStyle style = leftEdgeStyle(row, edge);
    if (style.width() <= 0)
        return nullptr;
    // Where no vertical border continues, the end reaches across the
    // horizontal border it meets so that the corner is closed.
    double upper = top;
    // Heights decrease downwards. A row of height 20 with its top at 0 and horizontal borders 3
    // wide at both ends runs from 1 to -21 if no vertical border continues above or below;
    // otherwise it stops at 0 and -20.
    double lower = top - rowHeight;
    if (leftEdgeStyle(row - 1, edge).width() == 0)
        upper += cornerReach(row, column, rightEdge);
    if (leftEdgeStyle(row + 1, edge).width() == 0)
        lower -= cornerReach(row + 1, column, rightEdge);
    auto segment = std::make_unique<MSimpleLineSegment>(x, upper, x, lower, CString());
    segment->style() = style;
    return segment;
}

std::unique_ptr<MSimpleLineSegment> MTable::leftEdgeSegment(int row, int column, const MPoint& topLeft,
                                                            int rowHeight) const
{
    return edgeSegment(row, column, topLeft.x, topLeft.y, rowHeight, false);
}

std::unique_ptr<MSimpleLineSegment> MTable::rightEdgeSegment(int row, int lastColumn, const MPoint& topLeft,
                                                             int columnWidth, int rowHeight) const
{
    // topLeft belongs to the last column's cell, so its width is added to reach the right border.
    return edgeSegment(row, lastColumn, topLeft.x + columnWidth, topLeft.y, rowHeight, true);
}

// How far the finished figure is raised. The rows are laid out below height 0, so a rise of 0
// leaves the table's top edge on the baseline.
double MTable::placementRise(int firstRowAscent, int totalHeight) const
{
    switch (m_placementMode) {
    case PlaceFirstBaseline: return firstRowAscent;
    case PlaceBottom: return totalHeight;
    case PlaceCentred: return totalHeight / 2.0;
    // Integer arithmetic throughout, unlike the centred case. A height of 45 and an x ascent of 10
    // give 22 + 110 / 30 = 25. Multiplying by 11 before dividing matters, since 11 / 30 alone
    // would be 0.
    case PlaceMathAxis: return totalHeight / 2 + 11 * ascentOfX() / 30;
    default: return 0;
    }
}

// Reads the table row by row, counting rows from 1 and separating cells with commas. Missing
// cells, empty cells and answers are all announced as "blank".
CString MTable::describeTable() const
{
    const int columns = columnCount();
    CString text;
    text.format("A table with %i rows and %i columns.", rowCount(), columns);
    for (int r = 0; r < rowCount(); ++r) {
        CString head;
        head.format("  Row %i: ", r + 1);
        text += head;
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                text += ", ";
            // Answers are not read out with the table; they describe
            // themselves on their own cell.
            const MTableEntry* entry = entryAt(r, c);
            if (!entry || entry->content().isEmpty() || entry->holdsAnswer())
                text += "blank";
            else
                text += entry->content().describe(0);
        }
        text += ".";
    }
    return text;
}

std::unique_ptr<MShape> MTable::makeShape()
{
    if (m_rows.empty())
        return nullptr;
    const int columns = columnCount();
    std::vector<int> widths(size_t(columns), 0);
    // Besides measuring, column() fills every row up to this column. The cell loop below depends
    // on that when it uses entries without a null test.
    for (int c = 0; c < columns; ++c)
        widths[size_t(c)] = column(c).width().width();

    auto figure = std::make_unique<MShape>(CString());
    std::vector<double> tops;
    std::vector<int> heights;
    double y = 0;
    for (int r = 0; r < rowCount(); ++r) {
        const MExtent rowExtent = m_rows[size_t(r)]->extent();
        tops.push_back(y);
        heights.push_back(rowExtent.height());
        double x = 0;
        for (int c = 0; c < columns; ++c) {
            const MTableEntry* entry = entryAt(r, c);
            const int w = widths[size_t(c)];
            // The cell receives the column's width and the row's height and descent instead of its
            // own, so the figures in a row share one box height and baseline.
            auto cellFigure = entry->makeShape(MPoint(x, y), MExtent(w, rowExtent.height(), rowExtent.descent()));
            // Answers are described on their own cell, with rows and columns counted from 1, and
            // coloured as answers. Without descriptions switched on, both steps are skipped.
            if (m_describe && entry->holdsAnswer()) {
                CString description;
                description.format("Row %i, column %i: ", r + 1, c + 1);
                description += entry->content().describe(1);
                description += ".";
                cellFigure->setDescription(description);
                cellFigure->style().setColor(MElementStyle::AnswerColorRef, 255);
            }
            figure->addElement(std::move(cellFigure));
            x += w;
        }
        y -= rowExtent.height();
    }

    // Draws the edge above a row one column at a time, because neighbouring cells may carry
    // different styles. Edges without a border still advance x.
    auto addHorizontal = [&](int edgeRow, double at) {
        double x = 0;
        for (int c = 0; c < columns; ++c) {
            const MElementStyle style = topEdgeStyle(edgeRow, c);
            const int w = widths[size_t(c)];
            if (style.width() >= 1) {
                auto segment = std::make_unique<MSimpleLineSegment>(x, at, x + w, at, CString());
                segment->style() = style;
                figure->addElement(std::move(segment));
            }
            x += w;
        }
    };
    for (int r = 0; r < rowCount(); ++r)
        addHorizontal(r, tops[size_t(r)]);
    // The closing edge lies below the last row, where topEdgeStyle falls back on that row's bottom
    // sides.
    addHorizontal(rowCount(), tops.back() - heights.back());

    // The column test protects the lookups of the last width, whose index would otherwise be -1.
    for (int r = 0; r < rowCount() && columns > 0; ++r) {
        double x = 0;
        for (int c = 0; c < columns; ++c) {
            if (auto segment = leftEdgeSegment(r, c, MPoint(x, tops[size_t(r)]), heights[size_t(r)]))
                figure->addElement(std::move(segment));
            x += widths[size_t(c)];
        }
        const int last = columns - 1;
        // By now x has passed the last column, so its width is taken off again. Widths 30 and 40
        // leave x at 70, the cell's corner at 30, and the border is drawn back at 70.
        const MPoint lastCorner(x - widths[size_t(last)], tops[size_t(r)]);
        if (auto segment = rightEdgeSegment(r, last, lastCorner, widths[size_t(last)], heights[size_t(r)]))
            figure->addElement(std::move(segment));
    }

    int totalHeight = 0;
    for (int h : heights)
        totalHeight += h;
    const int firstAscent = m_rows.front()->extent().ascent();
    // Moved after all cells and borders have been added, so they shift together and stay aligned.
    figure->moveBy(0, placementRise(firstAscent, totalHeight));
    figure->setAnchorMode(MShape::AnchorTextBaseline);
    if (m_describe)
        figure->setDescription(describeTable());
    return figure;
}

MMathList MTable::toMathList()
{
    MMathList list;
    std::unique_ptr<MShape> figure = makeShape();
    if (!figure) {
        // A table without rows has no figure, so a visible text stands in its place.
        list.append(MMathObject("<Table Empty>"));
        return list;
    }
    // release gives up this function's ownership as the figure is handed to the list.
    list.appendShape(figure.release());
    return list;
}
