/*
 * Checks a cursor that sets blocks side by side in rows, then starts rows further down, then
 * pages. place moves it: it turns the requested width into a column width, writes that back into
 * the size, gives the block's top left corner and answers 1 when the block started a page.
 * tryPlace and fitsOnPage ask the same question ahead of time and must leave the cursor where it
 * is. A placement depends on the ones before it, so the order of blocks within a case matters.
 */
#include "model/MPageCursor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The default page: 11520 x 15120 twips with 720 margins, so the printable
// area is 10080 wide and runs from y = -720 down to y = -14400.
constexpr int kLeft = 720;
constexpr int kTop = -720;
// y falls going down the page, so a lower place has the smaller number; this is the bottom margin
// less the page height, 720 - 15120.
constexpr int kLowest = -14400;

// The columns share the whole printable width: 3000 goes into 10080 three times, so the block
// becomes 10080 / 3 = 3360 wide. A request wider than the area still gets one column, and zero or
// less counts as 4320. At 5040 two columns just fit; at 5041 only one does, and the width jumps to
// 10080.
TEST(MPageCursorTest, ColumnWidthOfEachMode)
{
    struct Case {
        int mode;
        int requested;
        int width;
    };
    const Case cases[] = {
        {MPageCursor::FullWidth, 500, 10080},
        {MPageCursor::HalfWidth, 500, 5040},
        {MPageCursor::ThirdWidth, 500, 3360},
        {MPageCursor::OwnWidth, 3000, 3360},   // 3 columns
        {MPageCursor::OwnWidth, 20000, 10080}, // wider than the page: one column
        {MPageCursor::OwnWidth, 0, 5040},      // the default 4320: 2 columns
        {MPageCursor::OwnWidth, -40, 5040},
        {MPageCursor::OwnWidth, 5040, 5040},
        {MPageCursor::OwnWidth, 5041, 10080},
        {MPageCursor::OwnWidth, 10080, 10080},
        {MPageCursor::OwnWidth, 1, 1},
        {7, 2000, 2016}, // any other mode asks for columns of the block's width
        {-1, 2500, 2520},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " width " << c.requested);
        MPageCursor cursor;
        IntPoint size(c.requested, 100);
        IntPoint position;
        EXPECT_EQ(cursor.place(size, position, c.mode), 0);
        EXPECT_EQ(size.x, c.width);
        EXPECT_EQ(size.y, 100);
        EXPECT_EQ(position, IntPoint(kLeft, kTop));
        EXPECT_EQ(cursor.nextX(), kLeft + c.width);
    }
}

// One call of place and the state expected right after it. Modes 1, 2 and 3 give the full, half
// and third width whatever the width field holds; mode 0 uses that field.
struct PlaceStep {
    int mode;
    int width;
    int height;
    IntPoint position;
    int newPage;
    int page;
    int rowTop;
    // The lowest y of the row so far. After heights of 1000 and 2000 it is -720 - 2000 = -2720,
    // and the next row starts there.
    int rowBottom;
};

struct PlaceScenario {
    const char* what;
    IntPoint pageSize;
    std::vector<PlaceStep> steps;
};

// A block joins the row if its column fits in the space left, otherwise it goes to the left margin
// below the row's tallest block. Its bottom may touch -14400 but not pass it: from a row top of
// -13720, a height of 680 stays and 681 moves to the next page. A block taller than 13680 fits no
// page, so it starts a new one and runs over, even on a fresh cursor, where it lands on page 2.
TEST(MPageCursorTest, BlocksFillRowsThenStartNewRowsAndPages)
{
    const IntPoint defaultPage(11520, 15120);
    const PlaceScenario scenarios[] = {
        {"the third half-width block starts a row below the taller of the first two",
         defaultPage,
         {{2, 0, 1000, {kLeft, kTop}, 0, 1, kTop, -1720},
          {2, 0, 2000, {5760, kTop}, 0, 1, kTop, -2720},
          {2, 0, 500, {kLeft, -2720}, 0, 1, -2720, -3220},
          {2, 0, 100, {5760, -2720}, 0, 1, -2720, -3220}}},
        {"three third-width blocks fill a row exactly",
         defaultPage,
         {{3, 0, 100, {kLeft, kTop}, 0, 1, kTop, -820},
          {3, 0, 300, {4080, kTop}, 0, 1, kTop, -1020},
          {3, 0, 200, {7440, kTop}, 0, 1, kTop, -1020},
          {3, 0, 100, {kLeft, -1020}, 0, 1, -1020, -1120}}},
        // A printable width of 10081 leaves one twip beside two half-width blocks.
        {"a block exactly as wide as the space left joins the row, one twip wider does not",
         IntPoint(11521, 15120),
         {{2, 0, 100, {kLeft, kTop}, 0, 1, kTop, -820},
          {2, 0, 100, {5760, kTop}, 0, 1, kTop, -820},
          {0, 1, 100, {10800, kTop}, 0, 1, kTop, -820},
          {0, 1, 100, {kLeft, -820}, 0, 1, -820, -920}}},
        {"a new row may reach the lowest y exactly; below it a new page starts",
         defaultPage,
         {{1, 0, 6840, {kLeft, kTop}, 0, 1, kTop, -7560},
          {1, 0, 6840, {kLeft, -7560}, 0, 1, -7560, kLowest},
          {1, 0, 1, {kLeft, kTop}, 1, 2, kTop, -721}}},
        {"a block joining its row may reach the lowest y exactly; below it a new page starts",
         defaultPage,
         {{1, 0, 13000, {kLeft, kTop}, 0, 1, kTop, -13720},
          {2, 0, 600, {kLeft, -13720}, 0, 1, -13720, -14320},
          {2, 0, 680, {5760, -13720}, 0, 1, -13720, kLowest},
          {2, 0, 1, {kLeft, kTop}, 1, 2, kTop, -721}}},
        {"a joining block too tall for the rest of the page starts a new page",
         defaultPage,
         {{1, 0, 13000, {kLeft, kTop}, 0, 1, kTop, -13720},
          {2, 0, 600, {kLeft, -13720}, 0, 1, -13720, -14320},
          {2, 0, 681, {kLeft, kTop}, 1, 2, kTop, -1401}}},
        {"a block taller than a page starts a page and overflows it; the next starts another",
         defaultPage,
         {{1, 0, 20000, {kLeft, kTop}, 1, 2, kTop, -20720},
          {1, 0, 100, {kLeft, kTop}, 1, 3, kTop, -820},
          {3, 0, 50, {kLeft, -820}, 0, 3, -820, -870}}},
    };
    for (const PlaceScenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.what);
        MPageCursor cursor;
        ASSERT_TRUE(cursor.reset(scenario.pageSize, IntRect(720, 720, 720, 720)));
        for (size_t i = 0; i < scenario.steps.size(); ++i) {
            const PlaceStep& step = scenario.steps[i];
            SCOPED_TRACE(testing::Message() << "step " << i);
            IntPoint size(step.width, step.height);
            // Starts at a point no step expects, so a call that leaves it unwritten shows up.
            IntPoint position(-1, -1);
            EXPECT_EQ(cursor.place(size, position, step.mode), step.newPage);
            EXPECT_EQ(position, step.position);
            EXPECT_EQ(cursor.page(), step.page);
            EXPECT_EQ(cursor.rowTop(), step.rowTop);
            EXPECT_EQ(cursor.rowBottom(), step.rowBottom);
            EXPECT_EQ(cursor.nextX(), step.position.x + size.x);
        }
    }
}

// An accepted page restarts the cursor at page 1 in the new top left corner; a refused one must
// change nothing. Margins of 720 + 720 on a width of 1440 leave exactly 0 to print on and are
// refused.
TEST(MPageCursorTest, ResetTakesARealPageAndRefusesOneWithoutPrintableArea)
{
    struct Case {
        const char* what;
        IntPoint pageSize;
        IntRect margins; // left, top, right, bottom
        bool accepted;
    };
    // In the last case left and right together exceed an int; a sum wrapped round to -2 would look
    // like plenty of room.
    const Case cases[] = {
        {"letter, odd margins", IntPoint(12240, 15840), IntRect(1000, 500, 800, 600), true},
        {"no margins", IntPoint(12240, 15840), IntRect(0, 0, 0, 0), true},
        {"negative width", IntPoint(-1, 15840), IntRect(720, 720, 720, 720), false},
        {"negative height", IntPoint(12240, -1), IntRect(720, 720, 720, 720), false},
        {"zero height", IntPoint(12240, 0), IntRect(0, 0, 0, 0), false},
        {"margins meet across", IntPoint(1440, 15840), IntRect(720, 720, 720, 720), false},
        {"margins meet down", IntPoint(12240, 1440), IntRect(720, 720, 720, 720), false},
        {"negative margin", IntPoint(12240, 15840), IntRect(-10, 720, 720, 720), false},
        {"margins past the int range", IntPoint(12240, 15840), IntRect(INT32_MAX, 0, INT32_MAX, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MPageCursor cursor;
        IntPoint size(0, 500);
        IntPoint position;
        // Moves the cursor on to page 2 first, so that a missed restart and a refusal that
        // restarts anyway can both be seen.
        cursor.place(size, position, MPageCursor::FullWidth);
        cursor.newPage();
        const MPageCursor before = cursor;

        EXPECT_EQ(cursor.reset(c.pageSize, c.margins), c.accepted);
        // The conditional yields a new object here, and binding it to the const reference keeps it
        // alive until the end of the loop body.
        const MPageCursor& expected = c.accepted ? MPageCursor() : before;
        EXPECT_EQ(cursor.pageSize(), c.accepted ? c.pageSize : expected.pageSize());
        EXPECT_EQ(cursor.margins(), c.accepted ? c.margins : expected.margins());
        EXPECT_EQ(cursor.page(), expected.page());
        EXPECT_EQ(cursor.rowTop(), c.accepted ? -c.margins.top : expected.rowTop());
        EXPECT_EQ(cursor.rowBottom(), c.accepted ? -c.margins.top : expected.rowBottom());
        EXPECT_EQ(cursor.nextX(), c.accepted ? c.margins.left : expected.nextX());
    }
}

// The result is the pages already left plus the used share of the current one's printable height,
// 13680: heights of 13680 and 3420 give 1 + 0.25. In the last case the first block moves from the
// untouched page 1 to page 2 and the second to page 3, so the result is 2 + 0.5.
TEST(MPageCursorTest, PagesUsedCountsFinishedPagesAndTheUsedFraction)
{
    struct Case {
        std::vector<int> fullWidthHeights;
        double pages;
    };
    const Case cases[] = {
        {{}, 0.0},
        {{6840}, 0.5},
        {{3420, 3420, 3420}, 0.75},
        {{13680}, 1.0},
        {{13680, 3420}, 1.25},
        {{20000, 6840}, 2.5}, // the overflowing page counts as one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        MPageCursor cursor;
        for (int height : c.fullWidthHeights) {
            IntPoint size(0, height);
            IntPoint position;
            cursor.place(size, position, MPageCursor::FullWidth);
        }
        EXPECT_DOUBLE_EQ(cursor.pagesUsed(), c.pages);
    }
}

// Here y runs on down the strip instead of starting again on each page. The page changes lie one
// page height apart: page 2 begins at -15620 and page 3 at -30740, 15120 further down.
TEST(MPageCursorTest, PageOfAYDownAStripOfPages)
{
    struct Case {
        int y;
        int page;
    };
    const Case cases[] = {
        {-15000, 1}, {-15619, 1}, {-15620, 2}, {-15700, 2}, {-30739, 2},
        {-30740, 3}, {-1, 1},     {600, 1},    {-14620, 1},
    };
    MPageCursor cursor;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(cursor.pageOf(c.y), c.page);
    }
    cursor.newPage();
    cursor.newPage();
    // At y = 0 the answer is the page the cursor is on, while -15000 gives 1 as it did before the
    // new pages.
    EXPECT_EQ(cursor.pageOf(0), 3);
    EXPECT_EQ(cursor.pageOf(-15000), 1);
}

// fitsOnPage writes the column width into the trial size even when the answer is no. The cursor
// itself must not move, or the next case would be tried from another place.
TEST(MPageCursorTest, TrialsLeaveTheCursorWhereItWas)
{
    MPageCursor cursor;
    IntPoint size(0, 13000);
    IntPoint position;
    // The block ends at -13720, so a trial beside it has 13680 down to the lowest y and one below
    // it has only 680.
    cursor.place(size, position, MPageCursor::HalfWidth);

    struct Case {
        int mode;
        int width;
        int height;
        bool fits;
        int columnWidth;
    };
    const Case cases[] = {
        {MPageCursor::HalfWidth, 0, 13680, true, 5040}, // beside the first, down to the lowest y
        {MPageCursor::HalfWidth, 0, 13681, false, 5040},
        {MPageCursor::FullWidth, 0, 680, true, 10080}, // a new row below
        {MPageCursor::FullWidth, 0, 681, false, 10080},
        {MPageCursor::OwnWidth, 3000, 100, true, 3360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " height " << c.height);
        IntPoint trial(c.width, c.height);
        EXPECT_EQ(cursor.fitsOnPage(trial, c.mode), c.fits);
        EXPECT_EQ(trial.x, c.columnWidth);
        EXPECT_EQ(cursor.page(), 1);
        EXPECT_EQ(cursor.rowTop(), kTop);
        EXPECT_EQ(cursor.rowBottom(), -13720);
        EXPECT_EQ(cursor.nextX(), 5760);
    }
}

// The question is whether the row's top would still be the same y, not whether the block fits the
// page. A block of 20000 in an empty top row gets a yes although place would start a page for it,
// because the new page's row has the same top. From a lower row it would jump back up, so the
// answer is no.
TEST(MPageCursorTest, TryPlaceAsksWhetherTheRowKeepsItsTop)
{
    struct Case {
        const char* what;
        std::vector<int> halfWidthHeights; // placed first
        int width;
        int height;
        bool staysInRow;
        int columnWidth;
    };
    const Case cases[] = {
        {"empty row, small block", {}, 1000, 100, true, 1008},
        {"empty row at the top, block taller than the page", {}, 0, 20000, true, 5040},
        {"empty row at the top, block as wide as the page", {}, 10080, 100, true, 10080},
        {"one half placed, a half joins", {500}, 5040, 100, true, 5040},
        {"one half placed, a full width block starts a row", {500}, 10080, 100, false, 10080},
        {"two halves placed, anything starts a row", {500, 500}, 1, 1, false, 1},
        {"lower row, a block past the page starts a page", {13000, 100, 100}, 5040, 20000, false, 5040},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MPageCursor cursor;
        for (int height : c.halfWidthHeights) {
            IntPoint size(0, height);
            IntPoint position;
            cursor.place(size, position, MPageCursor::HalfWidth);
        }
        const int rowTop = cursor.rowTop();
        const int nextX = cursor.nextX();
        IntPoint size(c.width, c.height);
        EXPECT_EQ(cursor.tryPlace(size), c.staysInRow);
        EXPECT_EQ(size.x, c.columnWidth);
        EXPECT_EQ(cursor.rowTop(), rowTop);
        EXPECT_EQ(cursor.nextX(), nextX);
    }
}

// Full is measured against a default block, the one tryPlace without arguments asks about. After
// two thirds the row counts as full, although a third block of that width would still go in.
TEST(MPageCursorTest, RowIsFullWhenADefaultBlockNoLongerFits)
{
    struct Case {
        std::vector<int> modes; // blocks of height 300 placed first
        bool full;
    };
    const Case cases[] = {
        {{}, false},
        {{MPageCursor::HalfWidth}, false},
        {{MPageCursor::HalfWidth, MPageCursor::HalfWidth}, true},
        {{MPageCursor::ThirdWidth, MPageCursor::ThirdWidth}, true}, // 3360 left, the default needs 5040
        {{MPageCursor::FullWidth}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modes.size());
        MPageCursor cursor;
        for (int mode : c.modes) {
            IntPoint size(0, 300);
            IntPoint position;
            cursor.place(size, position, mode);
        }
        EXPECT_EQ(cursor.rowIsFull(), c.full);
        EXPECT_EQ(cursor.tryPlace(), !c.full);
    }
}

// The four margins differ so that mixed-up sides show: the half column is (12240 - 1000 - 800) / 2
// = 5220.
TEST(MPageCursorTest, NewPageReturnsToTheTopLeft)
{
    MPageCursor cursor;
    ASSERT_TRUE(cursor.reset(IntPoint(12240, 15840), IntRect(1000, 500, 800, 600)));
    IntPoint size(0, 4000);
    IntPoint position;
    cursor.place(size, position, MPageCursor::HalfWidth);
    EXPECT_EQ(position, IntPoint(1000, -500));
    EXPECT_EQ(size.x, 5220);

    cursor.newPage();
    EXPECT_EQ(cursor.page(), 2);
    EXPECT_EQ(cursor.rowTop(), -500);
    EXPECT_EQ(cursor.rowBottom(), -500);
    EXPECT_EQ(cursor.nextX(), 1000);
    EXPECT_EQ(cursor.lowestY(), 600 - 15840);
    // Page 1 counts as whole once it is left, though only 4000 of its height was used; the empty
    // page 2 adds nothing.
    EXPECT_DOUBLE_EQ(cursor.pagesUsed(), 1.0);
}

} // namespace
