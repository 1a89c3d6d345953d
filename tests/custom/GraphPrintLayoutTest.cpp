/*
 * Checks how copies of a graph are laid out on a printed page: the grid of copies, the centring of
 * each copy, the choice of landscape, and the choice of the area to print on. Lengths are twips,
 * 1440 to the inch, while the rectangles given to choosePaintArea() are in inches. layoutCopies()
 * takes an area and a graph's extent and returns the grid with one baseline place per copy.
 * boxOf() turns such a place back into a box, so that margins and gaps can be measured.
 */
#include "custom/GraphPrintLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace graphprintlayouttest {

using namespace graphprintlayout;

// The copies' boxes on the area, y up from the area's top: left, right,
// top and bottom of each, from its baseline place and the graph's extent.
struct CopyBox
{
    // With y going up, top is the larger number and bottom the smaller. The wide type keeps the
    // sums clear of int overflow.
    long long left, right, top, bottom;
};

CopyBox boxOf(const IntPoint& place, const GraphExtent& graph)
{
    // A place is on the baseline, so the top edge lies the ascent above it, and the bottom edge
    // one height below the top.
    const long long top = (long long)place.y + graph.ascent();
    return {place.x, (long long)place.x + graph.width, top, top - graph.height};
}

TEST(GraphPrintLayoutTest, CopyGridsOfTheWorkedSizes)
{
    const struct Case
    {
        const char* what;
        int areaWidth, areaHeight;
        // The 5300 and 5301 rows mark the limit for two columns: two graphs of 5300 leave 200 of
        // the 10800 twips for the gap, two of 5301 leave 198, and the second column is dropped. A
        // cell is then the area divided by the count, as in 10800 / 3 = 3600.
        GraphExtent graph;
        int columns, rows, cellWidth, cellHeight;
    } cases[] = {
        {"two-inch graph on 7.5 x 10 inches", 10800, 14400, {2880, 2880, 300}, 3, 4, 3600, 3600},
        {"graph as wide as the area", 10800, 14400, {10800, 2880, 0}, 1, 4, 10800, 3600},
        {"one twip too wide for two columns", 10800, 14400, {5301, 5301, 0}, 1, 2, 10800, 7200},
        {"exactly two columns with the gap", 10800, 14400, {5300, 5300, 0}, 2, 2, 5400, 7200},
        {"graph larger than the area", 10800, 14400, {12000, 16000, 500}, 1, 1, 10800, 14400},
        {"landscape letter, 5 x 2 inches", 14400, 10800, {7200, 2880, 0}, 1, 3, 14400, 3600},
    };
    for (const Case& c : cases) {
        const CopyGrid grid = layoutCopies({c.areaWidth, c.areaHeight, AreaSource::Printed}, c.graph, true);
        EXPECT_EQ(grid.columns, c.columns) << c.what;
        EXPECT_EQ(grid.rows, c.rows) << c.what;
        EXPECT_EQ(grid.cellWidth, c.cellWidth) << c.what;
        EXPECT_EQ(grid.cellHeight, c.cellHeight) << c.what;
        EXPECT_EQ(grid.places.size(), c.columns * c.rows) << c.what;
    }
}

// Every copy lies in its own cell, centred there, the grid filled column by
// column from the top left. The gap is reserved once per copy and then
// shared by the margins of the cells, so two neighbours are at least half a
// gap apart (less a twip of the cells' rounding), never touching.
TEST(GraphPrintLayoutTest, CopiesAreCentredInTheirCellsAndKeepTheGap)
{
    const GraphExtent graphs[] = {{2880, 2880, 300}, {2000, 3100, 0}, {4321, 1234, 617}, {10800, 2880, 0}};
    const PaintArea area{10800, 14400, AreaSource::Printed};
    for (const GraphExtent& graph : graphs) {
        const CopyGrid grid = layoutCopies(area, graph, true);
        ASSERT_EQ(grid.places.size(), grid.columns * grid.rows);
        for (int i = 0; i < grid.columns; ++i) {
            for (int j = 0; j < grid.rows; ++j) {
                // Places run down a column before the next one starts: with 3 columns and 4 rows,
                // column 1, row 2 is place 1 * 4 + 2 = 6.
                const CopyBox box = boxOf(grid.places[i * grid.rows + j], graph);
                const long long cellLeft = (long long)i * grid.cellWidth;
                // The area's top is 0 and y goes up, so lower rows have negative tops.
                const long long cellTop = -(long long)j * grid.cellHeight;
                // The left margin less the right one. An odd remainder cannot be halved evenly in
                // whole twips, hence the tolerance of 1.
                EXPECT_LE(std::llabs((box.left - cellLeft) - (cellLeft + grid.cellWidth - box.right)), 1)
                    << graph.width << " column " << i;
                EXPECT_LE(std::llabs((cellTop - box.top) - (box.bottom - (cellTop - grid.cellHeight))), 1)
                    << graph.height << " row " << j;
                EXPECT_GE(box.left, 0);
                EXPECT_LE(box.right, area.width);
                EXPECT_LE(box.top, 0);
                EXPECT_GE(box.bottom, -area.height);
            }
        }
        // With a single column there is no place at index grid.rows, which is the top copy of the
        // second column.
        if (grid.columns > 1) {
            EXPECT_GE(boxOf(grid.places[grid.rows], graph).left - boxOf(grid.places[0], graph).right, kCopyGap / 2 - 1)
                << graph.width;
        }
        if (grid.rows > 1) {
            EXPECT_GE(boxOf(grid.places[0], graph).bottom - boxOf(grid.places[1], graph).top, kCopyGap / 2 - 1)
                << graph.height;
        }
    }
}

TEST(GraphPrintLayoutTest, OneGraphIsCentredOnTheArea)
{
    const struct
    {
        PaintArea area;
        GraphExtent graph;
    } cases[] = {
        {{10800, 14400, AreaSource::Printed}, {2880, 2880, 300}},
        {{10801, 14399, AreaSource::Printed}, {2881, 2001, 123}},
        {{10800, 14400, AreaSource::Printed}, {12000, 16000, 500}},
    };
    for (const auto& c : cases) {
        const CopyGrid grid = layoutCopies(c.area, c.graph, false);
        ASSERT_EQ(grid.places.size(), 1);
        const CopyBox box = boxOf(grid.places[0], c.graph);
        // Holds for an oversized graph too: 12000 on 10800 runs from -600 to 11400, so both
        // margins are -600.
        EXPECT_LE(std::llabs(box.left - (c.area.width - box.right)), 1) << c.graph.width;
        EXPECT_LE(std::llabs(-box.top - (box.bottom + c.area.height)), 1) << c.graph.height;
    }
}

// A graph larger than the area hangs over it from the middle of its only
// cell; the halvings truncate toward zero.
TEST(GraphPrintLayoutTest, AnOversizedGraphPrintsOnceOverhangingTheArea)
{
    const GraphExtent graph{12001, 16001, 501};
    const CopyGrid grid = layoutCopies({10800, 14400, AreaSource::Printed}, graph, true);
    ASSERT_EQ(grid.places.size(), 1);
    // -1201 / 2 is -600 in C++, where rounding down would give -601. Vertically -1601 / 2 is -800,
    // which puts the graph's top 800 twips above the area.
    EXPECT_EQ(grid.places[0].x, (10800 - 12001) / 2);
    EXPECT_EQ(grid.places[0].x, -600);
    EXPECT_EQ(grid.places[0].y, -((14400 - 16001) / 2) - graph.ascent());
}

// However the graph measures and however large the sheet, the grid is
// bounded and never divides by nothing.
TEST(GraphPrintLayoutTest, TheCopyGridIsBounded)
{
    // Sizes that upset a division by size plus gap: with a gap of 200, a size of -200 makes the
    // divisor zero and -5000 makes it negative. The last row asks for far more copies than
    // kMaxCopiesPerSide.
    const struct
    {
        PaintArea area;
        GraphExtent graph;
    } cases[] = {
        {{10800, 14400, AreaSource::Printed}, {0, 0, 0}},
        {{10800, 14400, AreaSource::Printed}, {-200, -200, 0}},
        {{10800, 14400, AreaSource::Printed}, {-5000, -1, 0}},
        {{kMaxAreaTwips, kMaxAreaTwips, AreaSource::Printed}, {1, 1, 0}},
    };
    for (const auto& c : cases) {
        const CopyGrid grid = layoutCopies(c.area, c.graph, true);
        EXPECT_GE(grid.columns, 1) << c.graph.width;
        EXPECT_LE(grid.columns, kMaxCopiesPerSide) << c.graph.width;
        EXPECT_GE(grid.rows, 1) << c.graph.height;
        EXPECT_LE(grid.rows, kMaxCopiesPerSide) << c.graph.height;
        EXPECT_EQ(grid.places.size(), grid.columns * grid.rows);
    }
    // A point-sized graph fills the sheet as far as the gap allows.
    EXPECT_EQ(layoutCopies({10800, 14400, AreaSource::Printed}, {0, 0, 0}, true).columns, 11000 / kCopyGap);
}

TEST(GraphPrintLayoutTest, OnlyAWideLowGraphTurnsThePage)
{
    const struct
    {
        // Both conditions are strict: the width must be over 11520 twips, which is 8 inches, and
        // the height under it. 12000 x 11520 therefore stays upright.
        int width, height;
        bool landscape;
    } cases[] = {
        {12000, 5000, true}, {11520, 5000, false}, {11521, 11519, true}, {12000, 11520, false}, {5000, 12000, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wantsLandscape(c.width, c.height), c.landscape) << c.width << " x " << c.height;
}

TEST(GraphPrintLayoutTest, ThePaintAreaFallsBackOnBadRectangles)
{
    // NaN fails every ordered comparison, so a bare "less than three inches" would let it through,
    // and infinity is larger than three.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct Case
    {
        const char* what;
        // Position, then width and height, in inches. Only the size enters the result: 7.5 x 10
        // gives 10800 x 14400. The printed rectangle is tried first, then the original, then a
        // fixed 11520 x 14400.
        QRectF original, printed;
        int width, height;
        AreaSource source;
    } cases[] = {
        {"printed rectangle usable", {0.5, 0.5, 7.0, 9.0}, {0.25, 0.25, 7.5, 10.0}, 10800, 14400, AreaSource::Printed},
        {"three inches is enough", {0, 0, 7, 9}, {0, 0, 3.0, 3.0}, 4320, 4320, AreaSource::Printed},
        {"printed too narrow", {0.5, 0.5, 7.0, 9.0}, {0, 0, 2.99, 10.0}, 10080, 12960, AreaSource::Original},
        {"printed too low", {0.5, 0.5, 7.0, 9.0}, {0, 0, 7.5, 0.0}, 10080, 12960, AreaSource::Original},
        {"printed not a number", {0, 0, 7.0, 9.0}, {0, 0, nan, 9.0}, 10080, 12960, AreaSource::Original},
        {"printed endless", {0, 0, 7.0, 9.0}, {0, 0, inf, 9.0}, 10080, 12960, AreaSource::Original},
        {"both bad", {0, 0, 1.0, 9.0}, {0, 0, 7.0, -4.0}, 11520, 14400, AreaSource::Generic},
        {"halves round away from zero", {}, {0, 0, 10801.5 / 1440.0, 14400.5 / 1440.0}, 10802, 14401,
         AreaSource::Printed},
        {"a giant sheet is cut", {}, {0, 0, 5000.0, 9.0}, kMaxAreaTwips, 12960, AreaSource::Printed},
    };
    for (const Case& c : cases) {
        const PaintArea area = choosePaintArea(c.original, c.printed);
        EXPECT_EQ(area.width, c.width) << c.what;
        EXPECT_EQ(area.height, c.height) << c.what;
        EXPECT_EQ(area.source, c.source) << c.what;
        // The user is warned exactly when the printed rectangle was not used.
        EXPECT_EQ(QString::fromLatin1(warningFor(area.source)).isEmpty(), c.source == AreaSource::Printed) << c.what;
    }
}

} // namespace graphprintlayouttest
