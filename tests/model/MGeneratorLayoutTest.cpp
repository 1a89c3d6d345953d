// A question set on the pages: its header kept with the first question,
// shared and missing headers, drawing only the page asked for, compact
// blocks of tight layout, the answer key and the header's hit test.

#include "model/PageLayoutTestSupport.h"

#include "math/display/MMathList.h"
#include "model/MPageFilter.h"
#include "support/PreferencesTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace setlayouttest {

using namespace pagetest;

// y falls towards the foot of the page, so the top printable edge is minus the margin, and an item
// of height h placed there is followed by one at kTop - h.
constexpr int kTop = -MPageCursor::defaultMargin;
constexpr int kLeft = MPageCursor::defaultMargin;

MExtent headerExtent(MGenerator& set, MDrawContext& context, const MPageCursor& cursor)
{
    // The expected size comes from building the header at 35/40 of the printable width, for
    // example 8820 for a width of 10080. The cursor is only read, so measuring takes up no room on
    // the page.
    MMathList header;
    set.buildHeader(header, mulDivRound(cursor.printableWidth(), 35, 40), context);
    MExtent extent;
    IntPoint origin;
    return header.draw(extent, context, origin, 1);
}

int questionHeight(MExpQuestion& question, MDrawContext& context)
{
    // The y of the returned size is the height. The tests multiply the first question's height by
    // the number of questions, which relies on the questions of a test set being equally high.
    return question.drawQuestion(context, IntPoint(0, 0), true, true, false).y;
}

TEST(SetLayoutTest, HeaderOnlyForOwnNonEmptyDirections)
{
    struct Case
    {
        const char* directions;
        int skipHeader;
        bool header;
    };
    const Case cases[] = {{"Add these numbers.", 0, true}, {"", 0, false}, {"Add these numbers.", 1, false}};
    for (const Case& c : cases) {
        auto set = testSetOf(3);
        set->setDirections(c.directions);
        RecordedPage page;
        MPageCursor cursor;
        // Page 0 selects no single page, so everything is painted, as the three numbers found
        // below confirm.
        MPageFilter filter(0);
        const IntPoint used = set->drawQuestions(*page.context, cursor, c.skipHeader, filter, {});

        EXPECT_EQ(drewText(page.texts(), QStringLiteral("numbers")), c.header) << c.directions;
        // A header that was not drawn has page 0 in its placement.
        EXPECT_EQ(set->headerPlacement().page, c.header ? 1 : 0) << c.directions;
        const int firstTop = set->questionAt(0)->placement().y;
        if (c.header) {
            EXPECT_EQ(set->headerPlacement().y, kTop);
            EXPECT_EQ(firstTop, kTop - set->headerPlacement().height);
            // The placed height is the measured text height plus 200. The first question starts
            // lower by this whole sum, not by the text height alone.
            EXPECT_EQ(set->headerPlacement().height, headerExtent(*set, *page.context, cursor).height() + 200);
        } else {
            EXPECT_EQ(firstTop, kTop) << c.directions;
        }
        EXPECT_EQ(drawnNumbers(page.texts()), (std::vector<int>{1, 2, 3})) << c.directions;
        const int questionsHeight = 3 * questionHeight(*set->questionAt(0), *page.context);
        // The returned height covers the questions and, if there is one, the header with its extra
        // 200.
        EXPECT_EQ(used.y, questionsHeight + (c.header ? set->headerPlacement().height : 0)) << c.directions;
    }
}

// The header never stays behind at the foot of a page without its first
// question; with room for both, both stay.
TEST(SetLayoutTest, HeaderMovesWithAFirstQuestionThatDoesNotFit)
{
    struct Case
    {
        const char* name;
        bool roomForQuestion;
        int page;
    };
    const Case cases[] = {{"header only fits", false, 2}, {"both fit", true, 1}};
    for (const Case& c : cases) {
        // The set keeps the directions it comes with, so it has a header without a call to
        // setDirections.
        auto set = testSetOf(2);
        RecordedPage page;
        MPageCursor cursor;
        const int header = headerExtent(*set, *page.context, cursor).height() + 200;
        const int question = questionHeight(*set->questionAt(0), *page.context);
        const int printable = MPageCursor::defaultPageHeight - 2 * MPageCursor::defaultMargin;
        // The header fits in both cases, so only the question decides. With a header of 700 and a
        // question of 1000, the room left would be 1700, enough for both, or 1200, where the
        // question lacks 500 and takes the header along to page 2.
        const int left = c.roomForQuestion ? header + question : header + question / 2;
        IntPoint filler(0, printable - left);
        IntPoint at;
        // The filler uses up the page from the top until exactly `left` remains, so it has to be
        // placed before the set is drawn with the same cursor.
        cursor.place(filler, at, MPageCursor::FullWidth);

        MPageFilter filter(0);
        set->drawQuestions(*page.context, cursor, 0, filter, {});
        EXPECT_EQ(set->headerPlacement().page, c.page) << c.name;
        EXPECT_EQ(set->questionAt(0)->placement().page, c.page) << c.name;
        if (c.page == 2) {
            EXPECT_EQ(set->headerPlacement().y, kTop) << c.name;
        }
    }
}

// Everything is placed, only page 2 is painted.
TEST(SetLayoutTest, PageFilterDrawsOnlyItsPageButPlacesAll)
{
    auto set = testSetOf(30);
    set->setDirections("Work out each sum.");
    RecordedPage page;
    MPageCursor cursor;
    // The header lands near the foot of page 1 and the questions run on.
    IntPoint filler(0, MPageCursor::defaultPageHeight - 2 * MPageCursor::defaultMargin - 3000);
    IntPoint at;
    cursor.place(filler, at, MPageCursor::FullWidth);
    // No question can land on page 77, so a 1 or 2 found later must have been written by this
    // drawing.
    for (int i = 0; i < set->questionCount(); ++i)
        set->questionAt(i)->placement().page = 77;

    MPageFilter filter(2);
    set->drawQuestions(*page.context, cursor, 0, filter, {});

    EXPECT_FALSE(drewText(page.texts(), QStringLiteral("each sum")));
    // The header falls on page 1, which is not painted, and its placement then shows page 0. The
    // questions on page 1 do get their page number.
    EXPECT_EQ(set->headerPlacement().page, 0);
    std::vector<int> onPage2;
    int onPage1 = 0;
    for (int i = 0; i < set->questionCount(); ++i) {
        const MExpQuestion* question = set->questionAt(i);
        ASSERT_TRUE(question->placement().page == 1 || question->placement().page == 2) << i;
        if (question->placement().page == 2)
            onPage2.push_back(question->number());
        else
            ++onPage1;
    }
    // Both pages must hold questions, or the last comparison could not tell painting one page from
    // painting all.
    EXPECT_GT(onPage1, 0);
    ASSERT_FALSE(onPage2.empty());
    EXPECT_EQ(drawnNumbers(page.texts()), onPage2);
}

// With tight layout, single-question sets with directions of their own
// stand side by side as compact blocks; a set whose next set shares its
// directions keeps the header across the page.
TEST(SetLayoutTest, TightLayoutCompactBlocks)
{
    struct Case
    {
        const char* name;
        int tight;
        const char* secondDirections;
        bool besideFirstHeader; // the second set's block starts in the first header's row
        bool secondHeader;
    };
    const Case cases[] = {
        {"tight, other directions", 1, "Find the sum.", true, true},
        {"tight, same directions", 1, "Add these.", false, false},
        {"spacious", 0, "Find the sum.", false, true},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<MGenerator>> owned;
        owned.push_back(testSetOf(1));
        owned.push_back(testSetOf(1));
        owned[0]->setDirections("Add these.");
        owned[1]->setDirections(c.secondDirections);
        std::vector<MGenerator*> sets{owned[0].get(), owned[1].get()};

        // The format applies while this object lives, so it must stand before the drawing and ends
        // with the case.
        const MAssignmentPageFormatScope format(MAssignmentPageFormat{2, 13680, c.tight});
        RecordedPage page;
        MPageCursor cursor;
        MPageFilter filter(0);
        const bool shared = sets[1]->effectiveDirections() == sets[0]->effectiveDirections();
        // The first set is given the sets that follow it, because its own header depends on
        // whether the next set shares its directions.
        sets[0]->drawQuestions(*page.context, cursor, 0, filter, std::span<MGenerator* const>(sets).subspan(1));
        // The second set continues with the same cursor. The caller decides that it skips its
        // header, by comparing the directions beforehand.
        sets[1]->drawQuestions(*page.context, cursor, shared ? 1 : 0, filter, {});

        const MPlacement& first = sets[0]->headerPlacement();
        const MPlacement& second = sets[1]->headerPlacement();
        EXPECT_EQ(first.page, 1) << c.name;
        EXPECT_EQ(second.page == 1, c.secondHeader) << c.name;
        // A set that shares the header has none of its own on the page, so its first question
        // marks where its block starts.
        const MPlacement& secondBlock = c.secondHeader ? second : sets[1]->questionAt(0)->placement();
        EXPECT_EQ(secondBlock.y == first.y, c.besideFirstHeader) << c.name;
        // The block stands right of the margin in two cases: beside the first header, or under a
        // shared header in the same row as the first question. With spacious layout it starts a
        // new row at the left margin.
        EXPECT_EQ(secondBlock.x > kLeft, c.besideFirstHeader || !c.secondHeader) << c.name;
        // The question hangs right below its header either way.
        EXPECT_EQ(sets[0]->questionAt(0)->placement().y, first.y - first.height) << c.name;
        if (c.besideFirstHeader) {
            // A compact header wraps to half the page.
            EXPECT_LE(first.width, mulDivRound(10080 / 2 - 200, 35, 40)) << c.name;
        }
    }
}

TEST(SetLayoutTest, AnswerKeyOddOnlyPacksByOwnWidth)
{
    struct Case
    {
        int oddOnly;
        std::vector<int> numbers;
    };
    const Case cases[] = {{1, {1, 3, 5}}, {0, {1, 2, 3, 4, 5, 6}}};
    for (const Case& c : cases) {
        auto set = testSetOf(6);
        RecordedPage page;
        MPageCursor cursor;
        MPageFilter filter(0);
        set->drawAnswers(*page.context, cursor, filter, c.oddOnly);
        EXPECT_EQ(drawnNumbers(page.texts()), c.numbers) << c.oddOnly;

        // Entries stand in columns as wide as an entry allows, left to right.
        const IntPoint entry = set->questionAt(0)->drawAnswer(*page.context, IntPoint(0, 0), true);
        // The division rounds down and the columns then share the full width: an entry 3000 wide
        // gives 3 columns of 3360. Entry 4 would stand in column 1 of the second row, at kLeft +
        // 3360.
        const int columns = 10080 / entry.x;
        const int column = 10080 / columns;
        std::vector<double> xs;
        for (const auto& text : page.texts()) {
            // Only texts that carry a question number mark the start of an entry; the other texts
            // of an answer are passed over.
            if (drawnNumber(text.text))
                xs.push_back(text.at.x());
        }
        ASSERT_EQ(xs.size(), c.numbers.size());
        for (size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i], kLeft + int(i % size_t(columns)) * column, 1.0) << c.oddOnly << " entry " << i;
    }
}

TEST(SetLayoutTest, HeaderHitTestIncludesItsCornerAndNothingBeyond)
{
    auto set = testSetOf(1);
    RecordedPage page;
    MPageCursor cursor;
    MPageFilter filter(0);
    set->drawQuestions(*page.context, cursor, 0, filter, {});
    const MPlacement header = set->headerPlacement();
    ASSERT_EQ(header.page, 1);
    const IntPoint corner = header.bottomRight();
    struct Case
    {
        int page;
        int dx;
        int dy;
        bool hit;
    };
    // The offsets count from the bottom right corner, and dy = -1 lies below it. The edges belong
    // to the header: minus the width and plus the height reach the top left corner, which still
    // hits, while one unit further left or up misses. The right point on page 2 misses too.
    const Case cases[] = {{1, 0, 0, true},  {1, 1, 0, false}, {1, 0, -1, false}, {1, -1, 1, true},
                          {2, 0, 0, false}, {1, -header.width, header.height, true},
                          {1, -header.width - 1, header.height, false}, {1, -header.width, header.height + 1, false}};
    for (const Case& c : cases) {
        IntRect rect;
        const IntPoint point(corner.x + c.dx, corner.y + c.dy);
        EXPECT_EQ(set->hitTestHeader(c.page, point, rect), c.hit) << c.page << " " << c.dx << "," << c.dy;
        // The rectangle is filled in on a miss as well, so callers must go by the returned value
        // and not by the rectangle.
        EXPECT_EQ(rect, header.rect());
    }
}

} // namespace setlayouttest
