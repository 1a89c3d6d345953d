// The assignment view under the mouse: clicks with and without Shift and
// Ctrl select, the pointer outlines what it is over, dragging reorders a
// question within its set, and a double click on the heading ends the
// outline. Events go through the window as a user's would.

#include "view/ViewTestSupport.h"

#include "model/MExpQuestion.h"

#include <QGuiApplication>
#include <QTest>

#include <map>

#include <gtest/gtest.h>

namespace screenpointertest {

using namespace viewtest;

// Checks what mouse input does to a view's selection, outline and question order. Each test calls
// showDocument first, because the fixture's helpers read the document and view it creates. The
// helpers turn places in page units into view pixels, QTest sends the clicks, presses and moves
// there, and the outcome is read back from the view, its page widget and the document. Selections
// are compared as lists of numbers in selection order, so a right set of questions with the wrong
// one at the end still fails.
int highlightPixels(MScreenPage* page)
{
    return countPixels(page->pageImage().toImage(), qRgb(255, 242, 0));
}

// A shown view of a document, and where its questions are on screen.
class PointerFixture : public ::testing::Test
{
protected:
    // Returns void because ASSERT_TRUE can only be used in such a function. Each entry of sizes
    // makes one set, so {5, 4} gives questions 1 to 5 and 6 to 9. The view gets its full size hint
    // so that points on its pages lie inside the widget, and it must be exposed before mouse
    // events are sent.
    void showDocument(const std::vector<int>& sizes)
    {
        document = letterDocument(sizes);
        view = viewOf(document.get());
        view->resize(view->sizeHint());
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    // Looks up the current number. After a reorder the same number can give another object.
    MQuestion* question(int number) const { return document->findQuestionByNumber(number); }

    // The middle of a question in view pixels.
    QPoint centreOf(int number) const
    {
        // Page y is negative on the sheet and falls towards its foot, so placed.y is the top edge
        // and half the height is subtracted: a top of -3000 and a height of 600 give -3300.
        const MPlacement& placed = question(number)->placement();
        const IntPoint at = view->pageToView(placed.page, IntPoint(placed.x + placed.width / 2, placed.y - placed.height / 2));
        return QPoint(at.x, at.y);
    }

    // A point on page 1's sheet that no heading, header or question holds.
    QPoint emptySpot() const
    {
        // Page units are twips, 15 to a pixel at zoom 100, which puts this point about 7 pixels in
        // and down from the sheet's corner.
        const IntPoint at = view->pageToView(1, IntPoint(100, -100));
        return QPoint(at.x, at.y);
    }

    // Gives the middle of the heading's rectangle, or a fixed point near the top of the sheet when
    // that rectangle has no width.
    QPoint headingSpot() const
    {
        IntRect rect;
        const IntPoint inside(600, -200);
        // Called for the rectangle it writes to rect; whether the point itself hits does not
        // matter here, so the result is dropped.
        document->hitTestHeading(1, IntPoint(0, 0), rect);
        const IntPoint middle((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        const IntPoint at = view->pageToView(1, rect.right > rect.left ? middle : inside);
        return QPoint(at.x, at.y);
    }

    // Keeps the order of the selection instead of sorting it, because the last entry is the anchor
    // for the next Shift click.
    std::vector<int> selectedNumbers() const
    {
        std::vector<int> numbers;
        for (const MQuestion* selected : view->selection())
            numbers.push_back(selected->number());
        return numbers;
    }

    void click(const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(view.get(), button, modifiers, at);
    }

    // Declared before the view, so it is destroyed after it and the view's pointer to the document
    // stays good to the end.
    std::unique_ptr<MDocument> document;
    std::unique_ptr<MScreenAssignment> view;
};

TEST_F(PointerFixture, ClicksWithShiftAndCtrlBuildTheSelection)
{
    showDocument({8});
    constexpr auto none = Qt::NoModifier;
    constexpr auto shift = Qt::ShiftModifier;
    constexpr auto ctrl = Qt::ControlModifier;
    struct Step
    {
        int number;
        Qt::KeyboardModifiers modifiers;
    };
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> selected;
    };
    // The clicked question ends up last: from 7, Shift on 4 selects 4 to 7 but lists 4 at the end.
    // In the last case Ctrl+Shift on 5 makes 5 the anchor, so Shift on 3 then spans 3 to 5 and
    // drops 6 and 7.
    const Case cases[] = {
        {"plain click", {{7, none}}, {7}},
        {"a second plain click replaces", {{7, none}, {2, none}}, {2}},
        {"shift from anchor 7 back to 4", {{7, none}, {4, shift}}, {5, 6, 7, 4}},
        {"shift forward keeps ascending order", {{2, none}, {5, shift}}, {2, 3, 4, 5}},
        {"shift on the anchor changes nothing", {{3, none}, {6, ctrl}, {6, shift}}, {3, 6}},
        {"shift with nothing selected", {{5, shift}}, {5}},
        {"ctrl adds and removes", {{1, none}, {4, ctrl}, {6, ctrl}, {4, ctrl}}, {1, 6}},
        {"ctrl+shift adds the range to what is there",
         {{1, none}, {4, ctrl}, {6, ctrl | shift}},
         {1, 4, 5, 6}},
        {"ctrl+shift makes the clicked question the anchor",
         {{7, none}, {5, ctrl | shift}, {3, shift}},
         {4, 5, 3}},
    };
    for (const Case& c : cases) {
        // Removes the anchor of the previous case, which a first step with Shift would otherwise
        // extend from.
        view->clearSelectedQuestions();
        for (const Step& step : c.steps)
            click(centreOf(step.number), step.modifiers);
        EXPECT_EQ(selectedNumbers(), c.selected) << c.name;
        EXPECT_GT(highlightPixels(view->pageWidget(1)), 0) << c.name;
        // A left press on a question already starts a drag, so the release of each click has to
        // end it again.
        EXPECT_FALSE(view->isDragging()) << c.name;
    }
}

TEST_F(PointerFixture, ClicksBesideQuestionsClearOrTakeThePage)
{
    showDocument({12});
    const std::vector<MExpQuestion*> onFirst = document->questionsOnPage(1);
    // With several questions on the page, the lists pageOne and anchorThenPage differ in order,
    // which is what tells the last two cases apart.
    ASSERT_GT(onFirst.size(), 2u);
    struct Case
    {
        const char* name;
        QPoint at;
        Qt::KeyboardModifiers modifiers;
        std::vector<int> selected;
    };
    std::vector<int> pageOne;
    for (const MExpQuestion* q : onFirst)
        pageOne.push_back(q->number());
    // The last question of the page is the one selected beforehand. If page 1 held 1 to 4, Shift
    // alone would give 1, 2, 3, 4, while Ctrl+Shift keeps 4 in front and gives 4, 1, 2, 3.
    const int anchor = pageOne.back();
    std::vector<int> anchorThenPage{anchor};
    for (int n : pageOne) {
        if (n != anchor)
            anchorThenPage.push_back(n);
    }
    // Built after showDocument, since the points depend on the placements and on the size of the
    // shown view.
    const Case cases[] = {
        {"plain click on empty space", emptySpot(), Qt::NoModifier, {}},
        {"plain click on the heading", headingSpot(), Qt::NoModifier, {}},
        {"shift on the heading", headingSpot(), Qt::ShiftModifier, {}},
        {"shift on empty space takes the page", emptySpot(), Qt::ShiftModifier, pageOne},
        {"ctrl+shift adds the page", emptySpot(), Qt::ShiftModifier | Qt::ControlModifier, anchorThenPage},
    };
    for (const Case& c : cases) {
        // Something selected beforehand: the last question on page 1.
        view->selectQuestionExclusive(question(anchor));
        click(c.at, c.modifiers);
        EXPECT_EQ(selectedNumbers(), c.selected) << c.name;
        // Highlight pixels must be there exactly when something is selected, so a cleared
        // selection also has to be redrawn.
        EXPECT_EQ(highlightPixels(view->pageWidget(1)) > 0, !c.selected.empty()) << c.name;
    }
}

TEST_F(PointerFixture, RightClickKeepsASelectionItHitsAndClearsOnEmptySpace)
{
    showDocument({6});
    // Set up before the first right click, whose menu belongs to the count at the end.
    MenuCloser menus;
    view->selectQuestionsExclusive({question(2), question(3), question(5)});
    click(centreOf(3), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(selectedNumbers(), (std::vector<int>{2, 3, 5}));
    // Question 4 is outside the selection, so it replaces all three instead of joining them.
    click(centreOf(4), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(selectedNumbers(), (std::vector<int>{4}));
    click(emptySpot(), Qt::NoModifier, Qt::RightButton);
    EXPECT_TRUE(selectedNumbers().empty());
    // A menu for each question hit, none for empty space.
    EXPECT_EQ(menus.menus().size(), 2u);
}

TEST_F(PointerFixture, HoverOutlinesWhatThePointerIsOver)
{
    showDocument({6});
    MScreenPage* page = view->pageWidget(1);
    IntRect headingRect;
    document->hitTestHeading(1, IntPoint(0, 0), headingRect);
    struct Case
    {
        const char* name;
        QPoint at;
        QRect outline;
    };
    // The order matters: empty space and the point outside the pages each follow a case that
    // leaves an outline, so a null rectangle there shows that the old outline was removed. The
    // rectangles are in page units, not pixels.
    const Case cases[] = {
        {"a question", centreOf(4), question(4)->placement().rect().toQRect()},
        {"another question", centreOf(2), question(2)->placement().rect().toQRect()},
        {"empty space", emptySpot(), QRect()},
        {"the heading", headingSpot(), headingRect.toQRect()},
        {"outside every page", QPoint(2, 2), QRect()},
    };
    for (const Case& c : cases) {
        QTest::mouseMove(view.get(), c.at);
        EXPECT_EQ(page->outlineRect(), c.outline) << c.name;
    }
    // A double click on the heading (with its dialog not there) still ends
    // the outline.
    QTest::mouseMove(view.get(), headingSpot());
    // Without an outline to begin with, the null check after the double click would prove nothing.
    ASSERT_FALSE(page->outlineRect().isNull());
    QTest::mouseDClick(view.get(), Qt::LeftButton, Qt::NoModifier, headingSpot());
    EXPECT_TRUE(page->outlineRect().isNull());
}

TEST_F(PointerFixture, DraggingReordersWithinTheSet)
{
    struct Case
    {
        const char* name;
        int from;
        int onto;
        // The old numbers in their new order, for both sets; unchanged
        // when the drop is refused.
        std::vector<int> order;
        // Where the bracket sits while over `onto`: 0 none, 1 upper-left
        // (towards the front), 2 lower-right.
        int bracket;
    };
    // Moving towards the end puts the question behind its target, moving towards the front puts it
    // before: 3 onto 5 gives 4, 5, 3 and 5 onto 2 gives 5, 2, 3. A target of 0 stands for empty
    // space.
    const Case cases[] = {
        {"3 onto 5", 3, 5, {1, 2, 4, 5, 3, 6, 7, 8, 9}, 2},
        {"5 onto 2", 5, 2, {1, 5, 2, 3, 4, 6, 7, 8, 9}, 1},
        {"onto itself", 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0},
        {"onto the other set", 3, 7, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0},
        {"onto empty space", 3, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0},
    };
    for (const Case& c : cases) {
        showDocument({5, 4});
        // Each question's identity by its original number.
        std::map<const MQuestion*, int> original;
        // Keyed by object, because a drop changes the numbers while the question objects stay the
        // same.
        for (int n = 1; n <= 9; ++n)
            original[question(n)] = n;
        // Fixed before the press, so the move and the release use the same point.
        const QPoint target = c.onto ? centreOf(c.onto) : emptySpot();

        QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(c.from));
        ASSERT_TRUE(view->isDragging()) << c.name;
        EXPECT_EQ(view->draggedQuestion(), question(c.from)) << c.name;
        QTest::mouseMove(view.get(), target);
        MScreenPage* page = view->pageWidget(1);
        const QCursor* cursor = QGuiApplication::overrideCursor();
        // The override cursor is null when none is set, and the next check dereferences it.
        ASSERT_NE(cursor, nullptr) << c.name;
        EXPECT_EQ(cursor->shape(), c.bracket ? Qt::DragMoveCursor : Qt::ForbiddenCursor) << c.name;
        EXPECT_EQ(page->dropIndicatorRect().isNull(), c.bracket == 0) << c.name;
        if (c.bracket) {
            // Read before the release, while the target still has its old number and place.
            EXPECT_EQ(page->dropIndicatorRect(), question(c.onto)->placement().rect().toQRect()) << c.name;
            EXPECT_EQ(page->dropQuestionNumber() < page->dragQuestionNumber(), c.bracket == 1) << c.name;
        }
        QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, target);

        std::vector<int> order;
        // Walks the new numbers and looks up the old ones. After 3 onto 5, question 3 is the
        // object that used to be 4, so the third entry is 4.
        for (int n = 1; n <= 9; ++n)
            order.push_back(original[question(n)]);
        EXPECT_EQ(order, c.order) << c.name;
        // A refused drop must leave the document unmodified, not just in the same order.
        EXPECT_EQ(document->isModified(), c.bracket != 0) << c.name;
        EXPECT_EQ(questionNumbers(*document), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << c.name;
        EXPECT_FALSE(view->isDragging()) << c.name;
        EXPECT_EQ(view->draggedQuestion(), nullptr) << c.name;
        // Override cursors form a stack for the whole application, so null means that every one
        // set during the drag was taken off again.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.name;
        EXPECT_TRUE(page->dropIndicatorRect().isNull()) << c.name;
        // The view goes first because it points to the document. showDocument assigns the document
        // before the view, so without these resets the old document would be destroyed under the
        // old view.
        view.reset();
        document.reset();
    }
}

TEST_F(PointerFixture, RangesAndSetsThroughTheSlots)
{
    showDocument({4, 3});
    // Numbers without a question in a range add nothing; the anchor goes last.
    view->selectQuestionExclusive(question(2));
    // The range starts at the last selected question, 2, and runs across the set boundary between
    // 4 and 5.
    view->selectFromLastToGivenExclusive(question(6));
    EXPECT_EQ(selectedNumbers(), (std::vector<int>{2, 3, 4, 5, 6}));
    view->selectSetExclusive(document->setAt(1));
    EXPECT_EQ(selectedNumbers(), (std::vector<int>{5, 6, 7}));
    // Additional keeps what is there and appends, so the first set follows 5, 6, 7 despite its
    // lower numbers.
    view->selectSetAdditional(document->setAt(0));
    EXPECT_EQ(selectedNumbers(), (std::vector<int>{5, 6, 7, 1, 2, 3, 4}));
    // The second argument is the anchor. 7 is not in the list and is added at the end; in the next
    // call 1 is in the list and moves there, giving 3, 1.
    view->selectQuestionsExclusive({question(1), question(3)}, question(7));
    EXPECT_EQ(selectedNumbers(), (std::vector<int>{1, 3, 7}));
    view->selectQuestionsExclusive({question(1), question(3)}, question(1));
    EXPECT_EQ(selectedNumbers(), (std::vector<int>{3, 1}));
    // From 3, 1 this removes 3, and the next call appends 5.
    view->toggleSelection(question(3));
    view->toggleSelection(question(5));
    EXPECT_EQ(selectedNumbers(), (std::vector<int>{1, 5}));
    view->deselectQuestion(question(1));
    // Question 2 is not selected, so this call changes nothing.
    view->deselectQuestion(question(2));
    EXPECT_EQ(selectedNumbers(), (std::vector<int>{5}));
}

} // namespace screenpointertest
