// Page images of a long assignment: a change renders only the pages on and
// near the screen, and scrolling through keeps the images held within the
// cache's budget plus what the window shows.

#include "view/ViewTestSupport.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace pageimagecachetest {

using namespace viewtest;

// A long assignment in a scroll area the size of a small window, shown.
class PageImageCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        document = letterDocument({260});
        scrollArea = std::make_unique<QScrollArea>();
        scrollArea->resize(900, 700);
        auto owned = std::make_unique<MScreenAssignment>();
        view = owned.get();
        scrollArea->setWidget(owned.release());
        scrollArea->setWidgetResizable(true);
        view->setDocument(document.get());
        scrollArea->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(scrollArea.get()));
        QApplication::processEvents();
        ASSERT_GE(view->pageWidgetCount(), 8);
    }

    // Page numbers that hold an image now.
    std::vector<int> pagesHoldingImages() const
    {
        std::vector<int> pages;
        for (int page = 1; page <= view->pageWidgetCount(); ++page) {
            if (view->pageWidget(page)->holdsImage())
                pages.push_back(page);
        }
        return pages;
    }
    qint64 nearScreenBytes() const
    {
        qint64 bytes = 0;
        for (int page = 1; page <= view->pageWidgetCount(); ++page) {
            MScreenPage* widget = view->pageWidget(page);
            if (widget->isNearScreen() && widget->holdsImage()) {
                const QPixmap& image = widget->pageImage();
                bytes += qint64(image.width()) * image.height() * image.depth() / 8;
            }
        }
        return bytes;
    }
    void scrollTo(int value)
    {
        scrollArea->verticalScrollBar()->setValue(value);
        QApplication::processEvents();
    }

    std::unique_ptr<MDocument> document;
    std::unique_ptr<QScrollArea> scrollArea;
    MScreenAssignment* view = nullptr;
};

TEST_F(PageImageCacheTest, AChangeRendersOnlyThePagesOnAndNearTheScreen)
{
    std::vector<int> renders;
    for (int page = 1; page <= view->pageWidgetCount(); ++page)
        renders.push_back(view->pageWidget(page)->renderCount());

    document->markChanged(true);
    QApplication::processEvents();

    const int last = view->pageWidgetCount();
    MScreenPage* first = view->pageWidget(1);
    MScreenPage* far = view->pageWidget(last);
    EXPECT_TRUE(first->isNearScreen());
    EXPECT_FALSE(far->isNearScreen());
    EXPECT_GT(first->renderCount(), renders.front());
    EXPECT_TRUE(first->holdsImage());
    EXPECT_EQ(far->renderCount(), renders.back());
    EXPECT_FALSE(far->holdsImage());

    // Scrolled to, the far page is rendered as a fresh view renders it.
    scrollTo(scrollArea->verticalScrollBar()->maximum());
    EXPECT_TRUE(far->holdsImage());
    EXPECT_GT(far->renderCount(), renders.back());
    const auto fresh = viewOf(document.get());
    EXPECT_EQ(far->pageImage().toImage(), fresh->pageWidget(last)->pageImage().toImage());
}

TEST_F(PageImageCacheTest, OpeningALongAssignmentRendersOnlyThePagesTheScreenShows)
{
    // A window showing a short assignment takes over a long one, as
    // opening a file does: the column grows by many pages at once.
    auto shortOne = letterDocument({3});
    view->setDocument(shortOne.get());
    QApplication::processEvents();
    ASSERT_LE(view->pageWidgetCount(), 2);
    QByteArray longFile;
    ASSERT_TRUE(letterDocument({260})->saveToBytes(longFile));
    ASSERT_TRUE(shortOne->loadFromBytes(longFile));
    shortOne->markChanged(false);
    QApplication::processEvents();

    const int pages = view->pageWidgetCount();
    ASSERT_GE(pages, 8);
    // The first page is painted; no page away from the screen was rendered.
    EXPECT_TRUE(view->pageWidget(1)->holdsImage());
    int rendered = 0;
    for (int page = 1; page <= pages; ++page) {
        MScreenPage* widget = view->pageWidget(page);
        if (widget->renderCount() == 0)
            continue;
        ++rendered;
        EXPECT_TRUE(widget->isNearScreen()) << page;
    }
    EXPECT_LT(rendered, pages / 2);
    EXPECT_EQ(view->pageWidget(pages)->renderCount(), 0);
    view->setDocument(document.get());
}

TEST_F(PageImageCacheTest, ScrollingThroughKeepsTheImagesWithinTheBudget)
{
    const QPixmap& one = view->pageWidget(1)->pageImage();
    const qint64 pageBytes = qint64(one.width()) * one.height() * one.depth() / 8;
    view->imageCache().setBudget(3 * pageBytes);

    QScrollBar* bar = scrollArea->verticalScrollBar();
    for (int value = 0; value <= bar->maximum(); value += bar->pageStep() / 2) {
        scrollTo(value);
        EXPECT_LE(view->imageCache().heldBytes(), 3 * pageBytes + nearScreenBytes()) << value;
        EXPECT_LE(int(pagesHoldingImages().size()), view->imageCache().heldCount()) << value;
    }
    scrollTo(bar->maximum());
    // The pages far above the screen gave theirs up...
    EXPECT_FALSE(view->pageWidget(1)->holdsImage());
    EXPECT_FALSE(view->pageWidget(2)->holdsImage());
    // ...and render again when scrolled back to.
    const int renders = view->pageWidget(1)->renderCount();
    scrollTo(0);
    EXPECT_TRUE(view->pageWidget(1)->holdsImage());
    EXPECT_EQ(view->pageWidget(1)->renderCount(), renders + 1);
}

} // namespace pageimagecachetest
