// Tables: cells and their views, the figure's layout, borders where cells
// meet, placement on the baseline and the description for screen readers.

#include "math/display/MTable.h"

#include "geometry/MElementStyle.h"
#include "geometry/MLabel.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolygon.h"
#include "math/display/MMathList.h"
#include "math/values/MDrawContext.h"
#include "math/values/MMathObject.h"

#include <QImage>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

namespace {

// The list holds exactly one object, so itemAt(0) of a cell's content is the whole of its text.
MMathList text(const char* words)
{
    return MMathList(MMathObject(words));
}

// Takes the width first and the colour second, the reverse of the MElementStyle constructor it
// calls. With the default colour the tests that look at widths alone can leave it out.
MElementStyle border(int width, int colour = 0)
{
    return MElementStyle(colour, width, 0);
}

// Looks at the direct children only and keeps their drawing order, which several tests index into.
// Labels and backgrounds lie one level down, inside a cell's own MShape, so they are found by a
// second call on that cell. The pointers are borrowed: the figure must be kept in a variable for
// as long as they are used.
template <class T>
std::vector<T*> childrenOf(const MShape& shape)
{
    std::vector<T*> found;
    for (const auto& child : shape.elements()) {
        if (auto* typed = dynamic_cast<T*>(child.get()))
            found.push_back(typed);
    }
    return found;
}

// The y axis points upwards, so top is the larger number and top - bottom is the height.
struct Extent
{
    int left = 0, right = 0, bottom = 0, top = 0;
};

// A figure that reports no extent fails the test here but does not stop it; the caller then goes
// on with four zeros.
Extent extentOf(const MShape& shape)
{
    Extent e;
    EXPECT_TRUE(shape.getExtent(IntPoint(0, 0), e.left, e.right, e.bottom, e.top, false));
    return e;
}

// Exact comparison is enough because borders run along an axis. A segment of no length would count
// as vertical.
bool isVertical(const MSimpleLineSegment& s)
{
    return s.point1().x == s.point2().x;
}

// A table of `rows` × `columns` cells "r,c" with every border of width w.
std::unique_ptr<MTable> grid(int rows, int columns, int w)
{
    auto table = std::make_unique<MTable>();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            CString cell;
            cell.format("%i,%i", r, c);
            table->setEntry(r, c, MMathList(MMathObject(cell)));
        }
    }
    // Giving borders also turns the description on, so each table made here is described even when
    // w is 0.
    table->setAllBorders(border(w));
    return table;
}

} // namespace

TEST(MTableTest, EmptyTablesGiveTheEmptyTextOrAFigureWithoutChildren)
{
    // With no rows at all there is no figure, and the list falls back to a text in its place. The
    // second table below has rows but no cells, and that is enough to get a figure.
    MTable none;
    const MMathList list = none.toMathList();
    ASSERT_EQ(list.itemCount(), 1);
    EXPECT_EQ(list.itemAt(0)->text(), "<Table Empty>");
    EXPECT_EQ(none.makeShape(), nullptr);

    // Two rows without a cell: nothing to draw, but still described.
    MTable bare;
    bare.resize(2, 0);
    // Switched on by hand, as no border call is made here that would do it.
    bare.setDescribeFlag(true);
    const std::unique_ptr<MShape> figure = bare.makeShape();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->elementCount(), 0);
    EXPECT_EQ(figure->description(), "A table with 2 rows and 0 columns.  Row 1: .  Row 2: .");

    // Drawing the empty figure is harmless.
    QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
    MDrawContext context(&image);
    IntPoint position(0, 0);
    MExtent drawn;
    figure->drawAnchored(drawn, context, position, false);
    EXPECT_EQ(drawn.width(), 0);

    const MMathList asList = bare.toMathList();
    ASSERT_EQ(asList.itemCount(), 1);
    // The list now carries the figure itself, not the replacement text of the table without rows.
    EXPECT_EQ(asList.itemAt(0)->kind(), MathShape);
}

TEST(MTableTest, CellsAreMadeOnlyWhereAsked)
{
    MTable table;
    // A negative index gives null and must leave the table as it was, hence the check that there
    // are still no rows.
    EXPECT_EQ(table.setEntry(-1, 0, text("a")), nullptr);
    EXPECT_EQ(table.setEntry(0, -1, text("a")), nullptr);
    EXPECT_EQ(table.rowCount(), 0);

    // Row 2 and column 1 count from zero, so the table grows to 3 rows of 2 cells.
    MTableEntry* cell = table.setEntry(2, 1, text("a"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(table.rowCount(), 3);
    // Every row is given the column: the rows above are padded too.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(table.row(r).count(), 2) << r;
    EXPECT_EQ(table.entryAt(2, 1), cell);
    // The content is measured as soon as it is set; no separate layout call is needed before its
    // extent is read.
    EXPECT_GT(cell->contentExtent().width(), 0);

    // entryAt and row never make anything.
    EXPECT_EQ(table.entryAt(5, 5), nullptr);
    EXPECT_EQ(table.row(7).count(), 0);
    EXPECT_EQ(table.rowCount(), 3);

    // A column extends the short rows; its view owns nothing.
    table.setEntry(3, 0, text("b"));
    // The new fourth row was asked for column 0 only and has one cell, while the three rows above
    // have two. Asking for column 1 as a whole then has to add the missing cell, which is why row
    // 3 counts 2 afterwards.
    EXPECT_EQ(table.row(3).count(), 1);
    const MTableColumn second = table.column(1);
    EXPECT_FALSE(second.isOwning());
    EXPECT_EQ(second.count(), 4);
    EXPECT_EQ(table.row(3).count(), 2);
    EXPECT_EQ(second.entryAtIndex(2), cell);

    // A view that is emptied or dropped leaves the cells with their row.
    {
        // The inner block ends the view's life before the cells are looked at again. On a view
        // that does not own its cells, removeAll() empties just the view and ensureCells(5) adds
        // nothing, so its count stays 0.
        MTableRow view = table.row(2);
        EXPECT_FALSE(view.isOwning());
        view.removeAll();
        view.ensureCells(5);
        EXPECT_EQ(view.count(), 0);
    }
    EXPECT_EQ(table.entryAt(2, 1), cell);
    EXPECT_EQ(table.row(2).count(), 2);
}

TEST(MTableTest, IndicesBeyondTheLimitsAreRefusedBeforeAnythingIsMade)
{
    MTable table;
    // The limit has to be tested on the index itself: INT_MAX + 1, the size such an index would
    // need, does not fit in an int. A column that is refused must not leave its row behind either,
    // so rowCount() is still 0 after all three calls.
    EXPECT_EQ(table.setEntry(INT_MAX, 0, text("a")), nullptr);
    EXPECT_EQ(table.setEntry(0, INT_MAX, text("a")), nullptr);
    EXPECT_EQ(table.setEntry(MTable::kMaxRows, 0, text("a")), nullptr);
    EXPECT_EQ(table.rowCount(), 0);
    // The limits are counts, so the last usable index is one less than each.
    EXPECT_NE(table.setEntry(MTable::kMaxRows - 1, MTable::kMaxColumns - 1, text("a")), nullptr);

    MTable huge;
    // resize() cuts a size that is too large down to the limits, where setEntry() refuses the
    // index altogether.
    huge.resize(INT_MAX, INT_MAX);
    EXPECT_EQ(huge.rowCount(), MTable::kMaxRows);
    EXPECT_EQ(huge.columnCount(), MTable::kMaxColumns);
    // A column outside the limits is an empty view, and asking for it must not widen the rows.
    EXPECT_EQ(huge.column(INT_MAX).count(), 0);
    EXPECT_EQ(huge.columnCount(), MTable::kMaxColumns);
}

TEST(MTableTest, RowsOfUnequalLengthMakeARectangularFigure)
{
    MTable table;
    table.setEntry(0, 0, text("wide cell"));
    table.setEntry(1, 0, text("a"));
    table.row(1); // no effect
    table.resize(3, 1);
    table.setEntry(2, 0, text("b"));
    // Only row 0 is asked for column 2, yet the whole table has to count three columns from here
    // on.
    table.setEntry(0, 2, text("c"));
    ASSERT_EQ(table.columnCount(), 3);
    const auto figure = table.makeShape();
    ASSERT_NE(figure, nullptr);
    // Every cell of 3 × 3 has a figure, even those no row had at first.
    const auto cells = childrenOf<MShape>(*figure);
    ASSERT_EQ(cells.size(), 9u);
    // Cells of one column share their left edge, the widest content sets
    // the width.
    auto labelAnchor = [&](int index) { return childrenOf<MLabel>(*cells[size_t(index)]).at(0)->anchor(); };
    for (int r = 1; r < 3; ++r) {
        EXPECT_DOUBLE_EQ(labelAnchor(3 * r).x, labelAnchor(0).x) << r;
        EXPECT_DOUBLE_EQ(labelAnchor(3 * r + 1).x, labelAnchor(1).x) << r;
    }
    // The left padding is the same in both cells and cancels out, so the distance between the two
    // labels is the full width of column 0, set by its widest cell.
    const int widest = table.entryAt(0, 0)->cellExtent().width();
    EXPECT_DOUBLE_EQ(labelAnchor(1).x - labelAnchor(0).x, widest);
}

TEST(MTableTest, RowExtentCombinesBaselinesAndStretchesForTallerCells)
{
    MTable table;
    MTableEntry* a = table.setEntry(0, 0, text("a"));
    MTableEntry* b = table.setEntry(0, 1, text("b"));
    // Makes the two cells differ below the baseline, so that the row's descent can only come from
    // this one.
    a->setBottomPadding(100);
    const MExtent baseline = table.row(0).extent();
    // A row's extent speaks for its height alone and carries no width.
    EXPECT_EQ(baseline.width(), 0);
    EXPECT_EQ(baseline.descent(), a->cellExtent().descent());
    EXPECT_EQ(baseline.ascent(), std::max(a->cellExtent().ascent(), b->cellExtent().ascent()));

    // A centred cell 1000 taller than the row: the difference goes to the
    // height, half of it to the descent.
    b->setVerticalAlignment(MTableEntry::AlignMiddle);
    b->setTopPadding(1000);
    const MExtent stretched = table.row(0).extent();
    // A centred cell takes no part in finding the baseline, so the row starts out as the box of
    // the first cell. With heights of 400 and 1300, extra is 900: the row becomes 1300 high, with
    // 450 more descent and 450 more ascent. If extra is odd, the halving rounds down and the spare
    // unit goes to the ascent.
    const int extra = b->cellExtent().height() - a->cellExtent().height();
    ASSERT_GT(extra, 0);
    EXPECT_EQ(stretched.height(), a->cellExtent().height() + extra);
    EXPECT_EQ(stretched.descent(), a->cellExtent().descent() + extra / 2);
    // An unknown alignment sits on the baseline: the tall cell adds ascent
    // only.
    b->setVerticalAlignment(9);
    EXPECT_EQ(table.row(0).extent().ascent(), b->cellExtent().ascent());
    EXPECT_EQ(table.row(0).extent().descent(), a->cellExtent().descent());
}

TEST(MTableTest, ContentIsPlacedByPaddingsAndAlignments)
{
    // One cell in a box of 1000 × 800 with descent 100.
    MTableEntry cell;
    cell.setContent(text("x"));
    cell.setLeftPadding(50);
    cell.setRightPadding(70);
    cell.setTopPadding(30);
    cell.setBottomPadding(90);
    // The content's extent leaves the paddings out, although they are already set; the expected
    // values below add them separately.
    const int cw = cell.contentExtent().width();
    const int ch = cell.contentExtent().height();
    const int ca = cell.contentExtent().ascent();
    struct Case
    {
        // Offsets of the content's top left corner from that of the box: dx to the right, dy
        // downwards.
        int horizontal, vertical;
        int dx, dy;
    };
    // The baseline lies at 800 - 100 = 700 below the top, so content resting on it starts at 700 -
    // ca. Centring shares out what the paddings leave: if cw were 100, the free width would be
    // 1000 - 70 - 50 - 100 = 780 and dx 50 + 390 = 440. The last two rows cover codes without a
    // meaning of their own: 7 and 0 fall back to the left, and a vertical 0 to the baseline.
    const Case cases[] = {
        {1, 1, 50, (800 - 100) - ca},
        {3, 3, 1000 - 70 - cw, 30},
        {2, 2, 50 + (1000 - 70 - 50 - cw) / 2, 30 + (800 - 90 - ch - 30) / 2},
        {7, 4, 50, 800 - 90 - ch},
        {0, 0, 50, (800 - 100) - ca},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontal << "/" << c.vertical);
        cell.setHorizontalAlignment(c.horizontal);
        cell.setVerticalAlignment(c.vertical);
        const auto shape = cell.makeShape(MPoint(200, -300), MExtent(1000, 800, 100));
        const auto labels = childrenOf<MLabel>(*shape);
        ASSERT_EQ(labels.size(), 1u);
        // The label hangs from its top left corner, so its anchor can be compared with the offsets
        // directly.
        EXPECT_EQ(labels[0]->alignment(), MLabel::AlignLeft | MLabel::AlignTop);
        EXPECT_DOUBLE_EQ(labels[0]->anchor().x, 200 + c.dx);
        // The y axis points upwards, so an offset down the box is subtracted: a dy of 30 gives
        // -330.
        EXPECT_DOUBLE_EQ(labels[0]->anchor().y, -300 - c.dy);
    }
}

TEST(MTableTest, OnlyColouredBackgroundsArePainted)
{
    MTable table;
    table.setEntry(0, 0, text("a"));
    table.setEntry(0, 1, text("b"));
    // The row hands the colour to each of its cells. The next call then takes it away from one
    // cell, so it has to come second.
    table.row(0).setBackground(0xFFF5F5);
    table.entryAt(0, 1)->setBackground(MTableEntry::kNoBackground);
    const auto figure = table.makeShape();
    const auto cells = childrenOf<MShape>(*figure);
    ASSERT_EQ(cells.size(), 2u);
    // The painted background lies beneath the content: it comes first.
    auto* fill = dynamic_cast<MSimplePolygon*>(cells[0]->elementAt(0));
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(fill->isFilled());
    EXPECT_EQ(fill->style().colorRef(), 0xFFF5F5);
    EXPECT_EQ(fill->pointCount(), 4);
    EXPECT_TRUE(childrenOf<MSimplePolygon>(*cells[1]).empty());
}

TEST(MTableTest, SharedEdgesDrawTheWiderSideAndATieTheLaterCell)
{
    struct Case
    {
        int own, neighbour;
        int width, colour;
    };
    // The cell's own side is colour 1, its neighbour's colour 2.
    const Case cases[] = {{10, 20, 20, 2}, {20, 10, 20, 1}, {15, 15, 15, 1}, {0, 7, 7, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.own << " against " << c.neighbour);
        MTable table;
        // Padding also makes the cells (0, 1) and (1, 0), whose borders are written to below.
        table.setEntry(1, 1, text("a"));
        // The member border() gives access to the cell's own sides, so the assignment changes the
        // cell. The function on the right is the helper of this test.
        table.entryAt(1, 1)->border().left() = border(c.own, 1);
        table.entryAt(1, 0)->border().right() = border(c.neighbour, 2);
        table.entryAt(1, 1)->border().top() = border(c.own, 1);
        table.entryAt(0, 1)->border().bottom() = border(c.neighbour, 2);
        for (const MElementStyle& s : {table.leftEdgeStyle(1, 1), table.topEdgeStyle(1, 1)}) {
            EXPECT_EQ(s.width(), c.width);
            EXPECT_EQ(s.colorRef(), c.colour);
        }
    }
    // Outside the table: the one cell there is, or no border at all.
    MTable table;
    table.setEntry(0, 0, text("a"));
    table.entryAt(0, 0)->border().right() = border(9);
    table.entryAt(0, 0)->border().bottom() = border(8);
    // An index one past the last column or row names the outer edge, which only the cell before it
    // can supply. At (5, 5) and (-1, 0) there is no cell on either side, so the width is 0.
    EXPECT_EQ(table.leftEdgeStyle(0, 1).width(), 9);
    EXPECT_EQ(table.topEdgeStyle(1, 0).width(), 8);
    EXPECT_EQ(table.leftEdgeStyle(5, 5).width(), 0);
    EXPECT_EQ(table.topEdgeStyle(-1, 0).width(), 0);

    // Drawn, a shared edge of widths 10 and 20 is one segment of 20.
    table.setEntry(0, 1, text("b"));
    table.entryAt(0, 0)->border().right() = border(10);
    table.entryAt(0, 1)->border().left() = border(20);
    // Takes back the border of 8 set above; otherwise it would be drawn as a second segment.
    table.entryAt(0, 0)->border().bottom() = border(0);
    const auto figure = table.makeShape();
    const auto segments = childrenOf<MSimpleLineSegment>(*figure);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0]->style().width(), 20);
}

TEST(MTableTest, AGridDrawsEveryEdgeOnceAndClosesItsOuterCorners)
{
    const int w = 20;
    // In a single cell each edge is an outer one; the larger grids add edges shared by two cells.
    for (auto [rows, columns] : {std::pair{1, 1}, std::pair{3, 4}, std::pair{2, 12}}) {
        SCOPED_TRACE(testing::Message() << rows << " x " << columns);
        auto table = grid(rows, columns, w);
        const auto figure = table->makeShape();
        table->setPlacementMode(0); // top on y = 0, for the arithmetic below
        const auto placed = table->makeShape();
        std::vector<MSimpleLineSegment*> horizontal, vertical;
        for (MSimpleLineSegment* s : childrenOf<MSimpleLineSegment>(*placed))
            (isVertical(*s) ? vertical : horizontal).push_back(s);
        // Borders are drawn cell by cell, and a shared edge once: 3 rows of 4 cells give 4 * 4 =
        // 16 horizontal and 3 * 5 = 15 vertical segments.
        EXPECT_EQ(int(horizontal.size()), (rows + 1) * columns);
        EXPECT_EQ(int(vertical.size()), rows * (columns + 1));

        // Cells first, then horizontal, then vertical borders.
        const auto& children = placed->elements();
        EXPECT_NE(dynamic_cast<MShape*>(children[size_t(rows * columns - 1)].get()), nullptr);
        EXPECT_FALSE(isVertical(*horizontal.back()));
        EXPECT_EQ(children.back().get(), vertical.back());

        // Row tops from the horizontal borders at x = 0.
        std::vector<double> edges;
        // Every horizontal line starts with one segment at x = 0, so this picks one height per
        // line: edges[r] is the top of row r, and the last entry is the bottom of the table.
        for (MSimpleLineSegment* s : horizontal) {
            if (s->point1().x == 0)
                edges.push_back(s->point1().y);
        }
        ASSERT_EQ(int(edges.size()), rows + 1);
        EXPECT_EQ(edges.front(), 0);
        for (int r = 0; r < rows; ++r) {
            for (int k = 0; k <= columns; ++k) {
                // Vertical segments come row by row, columns + 1 in each. With 4 columns, edge 2
                // of row 1 is number 1 * 5 + 2 = 7.
                const MSimpleLineSegment* s = vertical[size_t(r * (columns + 1) + k)];
                // The higher end is the one with the larger y; taking both ends into account makes
                // the check independent of the direction in which a segment was drawn.
                const double top = std::max(s->point1().y, s->point2().y);
                const double bottom = std::min(s->point1().y, s->point2().y);
                // Raised above the first row and lowered below the last by
                // half the border width; not lengthened between rows.
                EXPECT_EQ(top, edges[size_t(r)] + (r == 0 ? w / 2 : 0)) << r << "," << k;
                EXPECT_EQ(bottom, edges[size_t(r + 1)] - (r == rows - 1 ? w / 2 : 0)) << r << "," << k;
            }
        }
        CString head;
        head.format("A table with %i rows and %i columns.", rows, columns);
        // Only the start is compared, as the texts of the rows follow it.
        EXPECT_EQ(figure->description().left(head.length()), head);
    }
}

TEST(MTableTest, BorderCallsOutsideTheTableOnlyTurnTheDescriptionOn)
{
    auto table = std::make_unique<MTable>();
    table->setEntry(1, 1, text("a"));
    const MElementStyle thick = border(30);
    // The plus sign turns each lambda into a plain function pointer. Without it every lambda would
    // have a type of its own and the braced list could not be formed.
    for (auto call : {+[](MTable& t, const MElementStyle& s) { t.setRowBorders(0, 0, 0, s); },
                      +[](MTable& t, const MElementStyle& s) { t.setRowBorders(-1, 0, 2, s); },
                      +[](MTable& t, const MElementStyle& s) { t.setRowBorders(0, -1, 2, s); },
                      +[](MTable& t, const MElementStyle& s) { t.setRowBorders(0, 5, 2, s); },
                      +[](MTable& t, const MElementStyle& s) { t.setColumnBorders(0, 0, 0, s); },
                      +[](MTable& t, const MElementStyle& s) { t.setColumnBorders(-1, 0, 2, s); },
                      +[](MTable& t, const MElementStyle& s) { t.setColumnBorders(0, -1, 2, s); }}) {
        // A new table for every call: the flag stays on once it is set, and would hide a later
        // call that fails to set it.
        table = std::make_unique<MTable>();
        table->setEntry(1, 1, text("a"));
        EXPECT_FALSE(table->describeFlag());
        call(*table, thick);
        EXPECT_TRUE(table->describeFlag());
        EXPECT_TRUE(childrenOf<MSimpleLineSegment>(*table->makeShape()).empty());
    }

    // Counts are clipped to the table; the edge after the last row or
    // column is the last cells' bottom or right side.
    table = std::make_unique<MTable>();
    table->resize(2, 2);
    // Both calls take the column first and the row second, the reverse of setEntry(). Here the
    // line under row 1 is meant, from column 1 onwards; of the 50 cells asked for, only (1, 1) is
    // in the table.
    table->setRowBorders(1, 2, 50, thick);
    // The line to the right of column 1, from row 1 downwards, which again leaves just the cell
    // (1, 1).
    table->setColumnBorders(2, 1, 50, thick);
    EXPECT_EQ(table->entryAt(1, 1)->border().bottom().width(), 30);
    EXPECT_EQ(table->entryAt(1, 0)->border().bottom().width(), 0);
    EXPECT_EQ(table->entryAt(1, 1)->border().right().width(), 30);
    EXPECT_EQ(table->entryAt(0, 1)->border().right().width(), 0);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->columnCount(), 2);
}

TEST(MTableTest, PlacementModesPutTheRightLineOnTheBaseline)
{
    // Painted cells, so that the figure's extent is the cells' boxes.
    auto table = grid(3, 2, 0);
    for (int r = 0; r < 3; ++r)
        table->row(r).setBackground(0x00FF00);
    // Makes the first row taller than the others, so that the table is not the same above and
    // below its middle and a wrong line on the baseline shows in the numbers.
    table->entryAt(0, 0)->setTopPadding(300);
    table->setPlacementMode(0);
    const Extent top = extentOf(*table->makeShape());
    const int height = top.top - top.bottom;
    ASSERT_GT(height, 0);
    EXPECT_EQ(top.top, 0);

    table->setPlacementMode(MTable::PlaceBottom);
    const auto bottom = table->makeShape();
    EXPECT_EQ(extentOf(*bottom).bottom, 0);
    EXPECT_EQ(bottom->anchorMode(), MShape::AnchorTextBaseline);

    table->setPlacementMode(MTable::PlaceCentred);
    const Extent middle = extentOf(*table->makeShape());
    // Coordinates are whole numbers, so an odd height cannot be halved exactly: 1001 may become
    // 501 above and 500 below, a sum of 1.
    EXPECT_LE(std::abs(middle.top + middle.bottom), 1);

    // The first row's baseline on y = 0: its label's baseline lies there.
    table->setPlacementMode(MTable::PlaceFirstBaseline);
    const auto first = table->makeShape();
    const MExtent row0 = table->row(0).extent();
    // Whatever lies above the first baseline is that row's ascent, the padding of 300 included.
    EXPECT_EQ(extentOf(*first).top, row0.ascent());

    // Centred on the mathematics axis: a little above the plain centre.
    table->setPlacementMode(MTable::PlaceMathAxis);
    const Extent axis = extentOf(*table->makeShape());
    // The sum of top and bottom is twice the distance of the table's middle from the baseline. A
    // table of height 1000 raised by 60 reaches from -440 to 560 and gives 120. The upper bound
    // says that the baseline still runs through the table.
    EXPECT_GT(axis.top + axis.bottom, 0);
    EXPECT_LT(axis.top + axis.bottom, height);
}

TEST(MTableTest, DescriptionReadsRowsAndHidesAnswers)
{
    MTable table;
    table.setEntry(0, 0, text("Name"));
    table.setEntry(0, 1, text("Score"));
    table.setEntry(1, 0, text("Ada"));
    MMathList answer = text("42");
    answer.setColor(MElementStyle::AnswerColorRef);
    table.setEntry(1, 1, answer);
    // The colour must survive the copy into the cell, since it is all that marks the content as an
    // answer; the checks below mean nothing without it.
    ASSERT_EQ(table.entryAt(1, 1)->content().itemAt(0)->color(), MElementStyle::AnswerColorRef);
    // Leaves (2, 0) without content. It is read as "blank", the same word that stands in for the
    // answer, so the table's description does not tell the two apart.
    table.setEntry(2, 1, text("7"));

    // Without borders nothing is described.
    EXPECT_TRUE(table.makeShape()->description().isEmpty());

    // Turns the description on as a side effect, which is what this test needs the borders for.
    table.setAllBorders(border(5));
    const auto figure = table.makeShape();
    const CString answerText = table.entryAt(1, 1)->content().describe(1);
    EXPECT_EQ(figure->description(), "A table with 3 rows and 2 columns.  Row 1: Name, Score.  Row 2: Ada, blank."
                                     "  Row 3: blank, 7.");
    const auto cells = childrenOf<MShape>(*figure);
    ASSERT_EQ(cells.size(), 6u);
    // Cell (1, 1) is number 1 * 2 + 1 = 3 in the figure, while the spoken row and column count
    // from 1. The answer is given in this cell's own description; an ordinary cell such as number
    // 2 has none, because the table's text already reads it.
    EXPECT_EQ(cells[3]->description(), CString("Row 2, column 2: ") + answerText + ".");
    EXPECT_TRUE(cells[3]->style().hasAnswerColor());
    EXPECT_TRUE(cells[2]->description().isEmpty());
    EXPECT_FALSE(cells[2]->style().hasAnswerColor());
    // The answer is left out of the text a reader hears without answers.
    EXPECT_EQ(figure->altText(false).find("42"), -1);
}

TEST(MTableTest, AFigureInARunPaintsItsBackgrounds)
{
    auto table = grid(2, 3, 10);
    table->row(0).setBackground(0x00FF00);
    // Goes through the list, as a table inside a line of mathematics does, and not through
    // makeShape() and drawAnchored().
    MMathList list = table->toMathList();
    MExtent measured;
    list.measure(measured);
    ASSERT_GT(measured.width(), 0);
    QImage image(600, 300, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is filled before anything in it is counted.
    image.fill(Qt::white);
    MDrawContext context(&image);
    context.setZoom(0, 1);
    IntPoint position(300, -1500);
    MExtent drawn;
    list.draw(drawn, context, position, 0);
    int green = 0;
    // Counts pixels of exactly the background's green. Text and borders cover part of the row and
    // may blend at their edges, so the test asks for some green and not for a fixed number.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            green += image.pixel(x, y) == qRgb(0, 255, 0);
    EXPECT_GT(green, 0);
}
