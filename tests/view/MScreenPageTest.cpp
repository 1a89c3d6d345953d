// The page widget: its size at each zoom and pixel ratio, the sheet and
// shadow it renders, where the binder holes fall, and when the hover
// outline and the drop marker make it render again.

#include "view/ViewTestSupport.h"

#include "support/PreferencesTestSupport.h"

#include <gtest/gtest.h>

namespace screenpagetest {

using namespace viewtest;

// Checks a page widget by its size hint, its stored rectangles, its render count and single pixels
// of its image. Most tests take page 1 from a view over a small document, change the zoom, pixel
// ratio, format or a rectangle, and compare with values worked out by hand. Three units meet here:
// page units in twips with negative y on the sheet, widget pixels that include the border, and
// image pixels, which are widget pixels times the pixel ratio. Tests that read pixels at fixed
// offsets therefore set the ratio to 1 first.
TEST(ScreenPageTest, SizeHintAndImageFollowZoomAndPixelRatio)
{
    auto document = letterDocument();
    auto view = viewOf(document.get());
    ASSERT_GE(view->pageWidgetCount(), 1);
    MScreenPage* page = view->pageWidget(1);

    struct Case
    {
        int zoom;
        double ratio;
        QSize hint;
        QSize image;
    };
    // Letter is 816 x 1056 pixels at 96 DPI and zoom 100, plus 12 on
    // every side.
    const Case cases[] = {
        {100, 1.0, {840, 1080}, {840, 1080}},
        {100, 2.0, {840, 1080}, {1680, 2160}},
        {50, 1.0, {432, 552}, {432, 552}},
        {50, 2.0, {432, 552}, {864, 1104}},
        {200, 1.5, {1656, 2136}, {2484, 3204}},
    };
    // Zoom scales the sheet but not the border, while the ratio scales both in the image only.
    // Zoom 50 gives 408 x 528 plus 24, so 432 x 552, and ratio 2 doubles that to 864 x 1104.
    for (const Case& c : cases) {
        view->setZoom(c.zoom);
        page->onDevicePixelRatioChanged(c.ratio);
        page->renderPage();
        EXPECT_EQ(page->sizeHint(), c.hint) << c.zoom << " " << c.ratio;
        EXPECT_EQ(page->pageImage().size(), c.image) << c.zoom << " " << c.ratio;

        // The sheet starts one border in; outside it lies the shadow,
        // translucent, and at the image's corner nothing.
        const QImage image = page->pageImage().toImage();
        // At ratio 1.5 the border is 18 image pixels, so column 18 is the first of the sheet and
        // column 17 the last of the shadow.
        const int border = qRound(c.ratio * MScreenPage::kBorder);
        // Half-way down, the left edge is far from the corners, where the shadow fades out.
        const int middle = image.height() / 2;
        EXPECT_EQ(image.pixel(border, middle), qRgb(255, 255, 255)) << c.zoom << " " << c.ratio;
        const int shadowAlpha = qAlpha(image.pixel(border - 1, middle));
        EXPECT_GT(shadowAlpha, 60) << c.zoom << " " << c.ratio;
        EXPECT_LT(shadowAlpha, 255) << c.zoom << " " << c.ratio;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << c.zoom << " " << c.ratio;
    }
}

TEST(ScreenPageTest, WithoutDocumentThePageIsEmpty)
{
    MScreenAssignment view;
    view.setDocument(nullptr);
    // Made directly, because a view without a document has no page widgets to ask for. Being
    // declared after the view, it is also destroyed before it.
    MScreenPage page(1, nullptr, &view);
    EXPECT_EQ(page.sizeHint(), QSize(0, 0));
    page.renderPage();
    EXPECT_EQ(page.pageImage().size(), QSize(0, 0));
}

TEST(ScreenPageTest, PunchHoleCentresForEachPageSize)
{
    const IntPoint letter(12240, 15840);
    const IntPoint a4(11906, 16838);
    const IntPoint a3(16838, 23811);
    struct Case
    {
        int code;
        int orientation;
        IntPoint size;
        int radius;
        std::vector<IntPoint> centres;
    };
    // Letter's outer holes lie 6120 twips either side of the middle, 7920. The four-hole rows use
    // 2267 and 6802 either side: for A5, 11906 / 2 = 5953, and 5953 - 6802 = -849. The two A3
    // holes use 2267 alone. The sizes are passed as already turned for the orientation. Code 31
    // comes with Letter's size yet has no holes, so the code decides, not the measurements.
    const Case cases[] = {
        {0, 0, letter, 225, {{720, -7920}, {720, -1800}, {720, -14040}}},
        // Landscape: along the top edge, around the middle of the long side.
        {0, 1, {letter.y, letter.x}, 225, {{7920, -720}, {1800, -720}, {14040, -720}}},
        {7, 0, a4, 170, {{680, -1617}, {680, -6152}, {680, -10686}, {680, -15221}}},
        // A5 is shorter than the four-hole span: the first hole lies off the
        // sheet, where nothing is drawn.
        {8, 1, {11906, 8391}, 170, {{-849, -680}, {3686, -680}, {8220, -680}, {12755, -680}}},
        {6, 0, a3, 170, {{680, -9638}, {680, -14172}}},
        {1, 0, {12240, 20160}, 0, {}},
        {2, 0, {10440, 15120}, 0, {}},
        {31, 0, letter, 0, {}},
    };
    for (const Case& c : cases) {
        const MPunchHoles holes = punchHolesFor(c.code, c.orientation, c.size);
        // Compares the order of the centres too: Letter lists its middle hole first, the four-hole
        // sizes run from one end to the other.
        EXPECT_EQ(holes.centres, c.centres) << c.code << " " << c.orientation;
        // Where there are no holes, the radius in the table only fills the field and is not
        // compared.
        if (!c.centres.empty()) {
            EXPECT_EQ(holes.radius, c.radius) << c.code;
        }
    }
}

TEST(ScreenPageTest, PunchHolesAreDrawnOnlyWhenAskedAndWhereTheSizeHasThem)
{
    const PreferencesGuard preferences;
    struct Case
    {
        int code;
        bool show;
        bool grey;
    };
    const Case cases[] = {{0, true, true}, {0, false, false}, {1, true, false}, {2, true, false}};
    for (const Case& c : cases) {
        // Set before the page renders, so that the image reflects this case's preference.
        livePreferencesForTesting().showPunchHoles = c.show ? 1 : 0;
        auto document = letterDocument();
        document->setPageSizeCode(c.code);
        auto view = viewOf(document.get());
        MScreenPage* page = view->pageWidget(1);
        // At ratio 1 one image pixel is one widget pixel, which the fixed offsets 48 and 528 below
        // rely on.
        page->onDevicePixelRatioChanged(1.0);
        page->renderPage();
        const QImage image = page->pageImage().toImage();
        // The middle hole of Letter: 720 twips (48 px) in, half the
        // height down.
        const QRgb centre = image.pixel(MScreenPage::kBorder + 48, MScreenPage::kBorder + 528);
        EXPECT_EQ(centre == qRgb(180, 180, 180), c.grey) << c.code << " " << c.show;
        // Without a hole the spot must be plain sheet. It lies on the paper for codes 1 and 2 as
        // well, so white is expected there too.
        if (!c.grey) {
            EXPECT_EQ(centre, qRgb(255, 255, 255)) << c.code << " " << c.show;
        }
    }
}

TEST(ScreenPageTest, SettersRenderOnlyWhenTheRectangleChanges)
{
    auto document = letterDocument();
    auto view = viewOf(document.get());
    // On screen, where hovering happens and a change renders at once.
    view->resize(view->sizeHint());
    view->show();
    MScreenPage* page = view->pageWidget(1);
    // In page units, with a negative height because the rectangle extends down the sheet from its
    // top at -8000.
    const QRect rect(1440, -8000, 2880, -1000);

    page->setDragDropIndicator(rect, 3, 5);
    // Counted after the first call, so the checks that follow see only renders caused by later
    // calls.
    int renders = page->renderCount();
    // The same rectangle with other numbers keeps the old numbers.
    page->setDragDropIndicator(rect, 7, 1);
    EXPECT_EQ(page->renderCount(), renders);
    EXPECT_EQ(page->dropQuestionNumber(), 3);
    EXPECT_EQ(page->dragQuestionNumber(), 5);
    // With false the rectangle is cleared but the page does not render. The plain call after it
    // finds nothing left to clear and does not render either.
    page->clearDragDropIndicatorRect(false);
    EXPECT_TRUE(page->dropIndicatorRect().isNull());
    EXPECT_EQ(page->renderCount(), renders);
    page->clearDragDropIndicatorRect();
    EXPECT_EQ(page->renderCount(), renders);

    page->setOutlineRect(rect);
    renders = page->renderCount();
    page->setOutlineRect(rect);
    EXPECT_EQ(page->renderCount(), renders);
    // One twip wider, far less than a pixel at zoom 100, still counts as a different rectangle.
    page->setOutlineRect(rect.adjusted(0, 0, 1, 0));
    EXPECT_EQ(page->renderCount(), renders + 1);
    page->clearOutlineRect();
    // Counted from the same starting value: one render for the wider rectangle and one for
    // clearing it.
    EXPECT_EQ(page->renderCount(), renders + 2);
    EXPECT_TRUE(page->outlineRect().isNull());
}

TEST(ScreenPageTest, ZoomAndPageFormatChangesDropTheOutline)
{
    // The zoom is set on the view and takes effect by itself. Page size and orientation are set on
    // the document, and markChanged is what tells the view.
    const std::vector<std::pair<const char*, std::function<void(MDocument&, MScreenAssignment&)>>> changes = {
        {"zoom", [](MDocument&, MScreenAssignment& view) { view.setZoom(150); }},
        {"size",
         [](MDocument& document, MScreenAssignment&) {
             document.setPageSizeCode(MDocument::kPageCodeA4);
             document.markChanged(true);
         }},
        {"orientation",
         [](MDocument& document, MScreenAssignment&) {
             document.setOrientation(MDocument::kLandscape);
             document.markChanged(true);
         }},
    };
    for (const auto& [name, change] : changes) {
        auto document = letterDocument();
        auto view = viewOf(document.get());
        MScreenPage* page = view->pageWidget(1);
        page->setOutlineRect(QRect(1440, -2000, 1440, -500));
        const QSize before = page->sizeHint();
        change(*document, *view);
        // Fetched again, so the checks look at the page the view holds now and do not depend on
        // the old widget surviving the change.
        page = view->pageWidget(1);
        ASSERT_NE(page, nullptr) << name;
        EXPECT_TRUE(page->outlineRect().isNull()) << name;
        // Shows that the change really reached the page and that the outline was not lost for some
        // other reason.
        EXPECT_NE(page->sizeHint(), before) << name;
        EXPECT_EQ(page->pageImage().size(), page->sizeHint()) << name;
    }
}

TEST(ScreenPageTest, DropBracketSitsOnTheCornerTheQuestionMovesTo)
{
    // A rectangle low on an empty page, 2 inches wide; its height in
    // twips is given per case. At zoom 100 a pixel is 15 twips.
    struct Case
    {
        int drop;
        int drag;
        int height;
        bool upperLeft;
        int armPixels;
    };
    // The bracket is at the upper left only when the drop number is below the drag number; equal
    // numbers, as in 4 and 4, count as lower right. An arm is 500 twips, 33 whole pixels, but a
    // rectangle 300 twips high cuts the vertical one to 20.
    const Case cases[] = {
        {2, 5, 3000, true, 500 / 15},
        {5, 2, 3000, false, 500 / 15},
        {4, 4, 3000, false, 500 / 15},
        // Lower than the arm: the vertical arm is as long as the rectangle.
        {2, 5, 300, true, 300 / 15},
    };
    for (const Case& c : cases) {
        auto document = letterDocument();
        auto view = viewOf(document.get());
        MScreenPage* page = view->pageWidget(1);
        page->onDevicePixelRatioChanged(1.0);
        // Going down the sheet lowers y, so a height of 3000 puts bottom at -12000, and the QRect
        // made from these values has a negative height.
        const int left = 1440, top = -9000, right = left + 2880, bottom = top - c.height;
        page->setDragDropIndicator(QRect(left, top, right - left, bottom - top), c.drop, c.drag);
        const QImage image = page->pageImage().toImage();
        // Turns page units into image pixels for zoom 100 and ratio 1, flipping y. The corner
        // 1440, -9000 becomes 12 + 96 and 12 + 600, so pixel 108, 612.
        const auto at = [&](int x, int y) { return image.pixel(MScreenPage::kBorder + x / 15, MScreenPage::kBorder - y / 15); };
        const std::string label = std::to_string(c.drop) + "/" + std::to_string(c.drag) + "/" + std::to_string(c.height);
        if (c.upperLeft) {
            EXPECT_TRUE(isBlue(at(left + 300, top))) << label;
            // Probes 3 pixels before the end of the arm and then 4 beyond it, which leaves room
            // for line width and rounding. For a 33 pixel arm these are 30 and 37 pixels below the
            // corner.
            EXPECT_TRUE(isBlue(at(left, top - (c.armPixels - 3) * 15))) << label;
            EXPECT_FALSE(isBlue(at(left, top - (c.armPixels + 4) * 15))) << label;
            // The opposite corner must stay free of blue, so a full frame around the rectangle
            // would fail.
            EXPECT_FALSE(isBlue(at(right - 300, bottom))) << label;
        } else {
            EXPECT_TRUE(isBlue(at(right - 300, bottom))) << label;
            // The lower right bracket's vertical arm runs upwards from the bottom edge, hence the
            // plus sign.
            EXPECT_TRUE(isBlue(at(right, bottom + (c.armPixels - 3) * 15))) << label;
            EXPECT_FALSE(isBlue(at(right, bottom + (c.armPixels + 4) * 15))) << label;
            EXPECT_FALSE(isBlue(at(left + 300, top))) << label;
        }
    }
}

TEST(ScreenPageTest, WidgetAndPageUnitsMapBothWays)
{
    auto document = letterDocument();
    auto view = viewOf(document.get());
    MScreenPage* page = view->pageWidget(1);
    struct Case
    {
        int zoom;
        QPoint widget;
        IntPoint pageUnits;
    };
    // The border comes off before scaling. At zoom 100, 112 - 12 = 100 pixels are 1500 twips; at
    // 200 a pixel is 7.5 twips, so 42 - 12 = 30 pixels are 225. The points are chosen to come out
    // whole, so the way back must be exact.
    const Case cases[] = {
        {100, {12, 12}, {0, 0}},
        {100, {112, 212}, {1500, -3000}},
        {200, {42, 72}, {225, -450}},
    };
    for (const Case& c : cases) {
        view->setZoom(c.zoom);
        EXPECT_EQ(page->widgetToPage(c.widget), c.pageUnits) << c.zoom;
        const IntPoint back = page->pageToWidget(c.pageUnits);
        EXPECT_EQ(QPoint(back.x, back.y), c.widget) << c.zoom;
    }
}

} // namespace screenpagetest
