// The assignment view: its column of pages follows the document, the zoom
// stays within bounds, the selection never keeps a question that left the
// document, and scrolling an item into sight.

#include "view/ViewTestSupport.h"

#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace screenassignmenttest {

using namespace viewtest;

// Yellow pixels of a page: the highlight of selected questions.
int highlightPixels(MScreenPage* page)
{
    return countPixels(page->pageImage().toImage(), qRgb(255, 242, 0));
}

TEST(ScreenAssignmentTest, ZoomStaysWithinOneToAThousand)
{
    auto document = letterDocument();
    auto view = viewOf(document.get());
    MScreenPage* page = view->pageWidget(1);
    struct Case
    {
        int zoom;
        bool accepted;
    };
    const Case cases[] = {{0, false}, {-20, false}, {1001, false}, {1000, true}, {1000, false}, {1, true}, {100, true}};
    for (const Case& c : cases) {
        const int before = view->zoom();
        const QSize hintBefore = page->sizeHint();
        page->pageImage();
        const int renders = page->renderCount();
        view->setZoom(c.zoom);
        // Hidden while the zoom changes, the page renders when next shown.
        page->pageImage();
        EXPECT_EQ(view->zoom(), c.accepted ? c.zoom : before) << c.zoom;
        EXPECT_EQ(page->renderCount() > renders, c.accepted) << c.zoom;
        EXPECT_EQ(page->sizeHint() != hintBefore, c.accepted) << c.zoom;
    }
    // Zoom 1 still leaves a sheet inside the border.
    view->setZoom(1);
    EXPECT_GT(page->sizeHint().width(), 2 * MScreenPage::kBorder);
}

TEST(ScreenAssignmentTest, PagesFollowTheDocumentLength)
{
    const int two = questionsForPages(2);
    const int three = questionsForPages(3, two);
    ASSERT_GT(two, 0);
    ASSERT_GT(three, two);

    auto document = letterDocument({two});
    auto view = viewOf(document.get());
    ASSERT_EQ(view->pageWidgetCount(), 2);
    MScreenPage* first = view->pageWidget(1);
    MScreenPage* second = view->pageWidget(2);

    // Grow to three pages through the document's change list.
    document->appendSet(testSetOf(three - two, 99));
    document->renumber();
    document->markChanged(true);
    ASSERT_EQ(view->pageWidgetCount(), 3);
    EXPECT_EQ(view->pageWidget(1), first);
    EXPECT_EQ(view->pageWidget(2), second);
    EXPECT_EQ(view->pageWidget(3)->pageNumber(), 3);
    EXPECT_EQ(view->pageWidget(3)->pageImage().size(), view->pageWidget(3)->sizeHint());

    // Shrinking deletes exactly the third widget.
    QPointer<MScreenPage> third = view->pageWidget(3);
    MGenerator::QuestionList dropped;
    document->setAt(1)->takeQuestions(dropped);
    document->markChanged(true);
    EXPECT_EQ(view->pageWidgetCount(), 2);
    EXPECT_TRUE(third.isNull());
    EXPECT_EQ(view->pageWidget(1), first);
    EXPECT_EQ(view->pageWidget(2), second);
}

// Page numbers need the page count, which the change that adds a page or
// opens a file brings: the pages drawn for that change already show them,
// as a view made afterwards over the same assignment does.
TEST(ScreenAssignmentTest, PagesShowTheirNumbersFromTheChangeThatMadeThem)
{
    const int threePages = questionsForPages(3);
    ASSERT_GT(threePages, 0);
    const auto sameAsAFreshView = [](MDocument* document, MScreenAssignment* view) {
        // What printing measures before it draws.
        document->measureLength(false, false);
        const auto fresh = viewOf(document);
        for (int page = 1; page <= view->pageWidgetCount(); ++page) {
            if (view->pageWidget(page)->pageImage().toImage() != fresh->pageWidget(page)->pageImage().toImage())
                return false;
        }
        return view->pageWidgetCount() > 1;
    };

    // Opening a file: the document takes over the content read.
    auto saved = letterDocument({threePages});
    QByteArray bytes;
    ASSERT_TRUE(saved->saveToBytes(bytes));
    auto opened = letterDocument();
    auto openedView = viewOf(opened.get());
    ASSERT_TRUE(opened->loadFromBytes(bytes));
    opened->markChanged(false);
    EXPECT_TRUE(sameAsAFreshView(opened.get(), openedView.get()));

    // A set that makes a one-page assignment longer.
    auto growing = letterDocument({1});
    auto growingView = viewOf(growing.get());
    growing->appendSet(testSetOf(threePages, 7));
    growing->renumber();
    growing->markChanged(true);
    EXPECT_TRUE(sameAsAFreshView(growing.get(), growingView.get()));
}

TEST(ScreenAssignmentTest, QuestionsThatLeaveTheDocumentLeaveTheSelection)
{
    auto document = letterDocument({4, 3});
    auto view = viewOf(document.get());
    MGenerator* kept = document->setAt(0);
    MGenerator* emptied = document->setAt(1);
    MQuestion* a = kept->questionAt(2);
    MQuestion* b = emptied->questionAt(0);
    MQuestion* c = kept->questionAt(0);
    MQuestion* d = emptied->questionAt(2);
    for (MQuestion* question : {a, b, c, d})
        view->selectQuestionAdditional(question);
    EXPECT_GT(highlightPixels(view->pageWidget(1)), 0);

    MGenerator::QuestionList taken;
    emptied->takeQuestions(taken);
    document->markChanged(true);
    EXPECT_EQ(view->selection(), (QList<MQuestion*>{a, c}));
}

TEST(ScreenAssignmentTest, ResettingTheDocumentLeavesNoQuestionPointers)
{
    // The close sequence clears the selection before the reset...
    {
        auto document = letterDocument({6});
        auto view = viewOf(document.get());
        view->selectQuestionAdditional(document->setAt(0)->questionAt(1));
        view->selectQuestionAdditional(document->setAt(0)->questionAt(4));
        ASSERT_GT(highlightPixels(view->pageWidget(1)), 0);
        view->clearSelectedQuestions();
        EXPECT_TRUE(view->selection().isEmpty());
        EXPECT_EQ(highlightPixels(view->pageWidget(1)), 0);
        document->reset();
        document->markChanged(false);
        // The pages of an empty assignment: the heading and the key.
        const auto fresh = letterDocument();
        const auto freshView = viewOf(fresh.get());
        EXPECT_EQ(view->pageWidgetCount(), freshView->pageWidgetCount());
        EXPECT_TRUE(view->selection().isEmpty());
    }
    // ...and a reset that skips that step still never reaches a freed
    // question: rendering passes over it, the change notice drops it.
    {
        auto document = letterDocument({6});
        auto view = viewOf(document.get());
        view->selectQuestionAdditional(document->setAt(0)->questionAt(0));
        document->reset();
        view->redrawAllPages();
        EXPECT_EQ(highlightPixels(view->pageWidget(1)), 0);
        view->clearSelectedQuestions();
        view->selectQuestionAdditional(nullptr);
        EXPECT_TRUE(view->selection().isEmpty());

        auto other = letterDocument({6});
        view->setDocument(other.get());
        view->selectQuestionAdditional(other->setAt(0)->questionAt(0));
        other->reset();
        other->markChanged(false);
        EXPECT_TRUE(view->selection().isEmpty());
        // The first document no longer drives the view.
        const int renders = view->pageWidget(1)->renderCount();
        document->markChanged(true);
        EXPECT_EQ(view->pageWidget(1)->renderCount(), renders);
        view->setDocument(nullptr);
        EXPECT_EQ(view->pageWidgetCount(), 0);
    }
}

TEST(ScreenAssignmentTest, PagePositionsInTheColumn)
{
    auto document = letterDocument({questionsForPages(2)});
    auto view = viewOf(document.get());
    view->setZoom(50);
    // Taller than the column, as in a large window: the pages stay
    // together at the top.
    view->resize(view->sizeHint().width(), 2 * view->sizeHint().height());
    view->show();
    ASSERT_EQ(view->pageWidgetCount(), 2);
    MScreenPage* first = view->pageWidget(1);
    MScreenPage* second = view->pageWidget(2);
    // Centred, ten pixels apart, ten from the top.
    EXPECT_EQ(first->y(), MScreenAssignment::kColumnMargin);
    EXPECT_EQ(second->y(), first->y() + first->height() + MScreenAssignment::kPageSpacing);
    EXPECT_EQ(first->x(), (view->width() - first->width()) / 2);

    const int gapY = first->y() + first->height() + MScreenAssignment::kPageSpacing / 2;
    EXPECT_EQ(view->pagePositionAt(first->x() + 50, gapY).page, -1);
    EXPECT_EQ(view->pagePositionAt(2, 2).page, -1);

    const IntPoint inSheet(2880, -4320);
    const IntPoint at = view->pageToView(2, inSheet);
    const MPagePosition back = view->pagePositionAt(at.x, at.y);
    EXPECT_EQ(back.page, 2);
    EXPECT_EQ(back.point, inSheet);
    // A page that does not exist maps nothing.
    EXPECT_EQ(view->pageToView(3, inSheet), inSheet);
}

TEST(ScreenAssignmentTest, EnsureVisibleCentresTheTopOfTallRectangles)
{
    auto document = letterDocument({questionsForPages(2)});
    QScrollArea area;
    area.setWidgetResizable(true);
    area.resize(900, 320);
    auto* view = new MScreenAssignment;
    view->setDocument(document.get());
    area.setWidget(view);
    area.show();
    const int viewportHeight = area.viewport()->height();
    QScrollBar* bar = area.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 1500);

    struct Case
    {
        QRect rect;
        int scroll;
    };
    const Case cases[] = {
        // Short: its centre comes to the middle of the viewport.
        {QRect(100, 1000, 100, 100), 1050 - viewportHeight / 2},
        // Taller than the viewport: only its top, viewport-high, counts.
        {QRect(100, 1000, 100, 2000), 1000},
        // Near the start: as far as the range allows.
        {QRect(100, 10, 100, 20), 0},
    };
    for (const Case& c : cases) {
        bar->setValue(700);
        view->ensureVisible(c.rect);
        EXPECT_EQ(bar->value(), c.scroll) << c.rect.y() << " " << c.rect.height();
    }

    // A set without questions does not scroll.
    bar->setValue(700);
    auto empty = testSetOf(0);
    view->ensureVisible(static_cast<MGenerator*>(empty.get()));
    EXPECT_EQ(bar->value(), 700);
    // A question lower on the page scrolls down to it.
    bar->setValue(0);
    MGenerator* set = document->setAt(0);
    view->ensureVisible(static_cast<MQuestion*>(set->questionAt(set->questionCount() - 1)));
    EXPECT_GT(bar->value(), 0);

}

} // namespace screenassignmenttest
