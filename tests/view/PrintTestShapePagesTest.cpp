#include "math/values/MDrawContext.h"
#include "view/printtests/PrintTestFrame.h"
#include "view/printtests/PrintTestShapePages.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using ShapePage = void (*)(MDrawContext&);

// Fine enough that the boxes' 10-twip pen covers whole pixels, so that it
// keeps its exact colour without antialiasing.
constexpr int kShapePageDpi = 150;
constexpr double kTwipsPerPixel = 1440.0 / kShapePageDpi;
// Wider and taller than a Letter page: a sample that runs off the paper
// must still be seen whole.
constexpr int kShapePageWidthInches = 10;
constexpr int kShapePageHeightInches = 14;
// Where the samples stand; the numbers left of them are not part of a box.
constexpr int kSampleLeftTwips = 3500;
// Below the title, which is long enough to reach over the samples' column;
// the first sample starts at 1620.
constexpr int kBelowTitleTwips = 1400;
// The gap printPrintableSampleLine leaves between two samples.
constexpr double kSampleGapTwips = 360.0;
// Ink may reach half a thick pen beyond a box (the polylines' extent leaves
// the pen out), and the pixels round.
constexpr int kInkSlackPixels = 5;

struct Band
{
    int top;
    int bottom;
};

// Runs of rows that hold at least one pixel satisfying `hit` right of
// fromX. Runs less than kBandJoinPixels apart are one: a line of the figure
// drawn over both sides of its box hides the box's colour on that row, and
// a sample's own ink has gaps.
constexpr int kBandJoinPixels = 15;

template <class Hit>
std::vector<Band> rowBands(const QImage& image, int fromX, Hit hit)
{
    std::vector<Band> bands;
    for (int y = int(kBelowTitleTwips / kTwipsPerPixel); y < image.height(); ++y) {
        bool any = false;
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = fromX; x < image.width() && !any; ++x)
            any = hit(row[x]);
        if (!any)
            continue;
        if (bands.empty() || y - bands.back().bottom > kBandJoinPixels)
            bands.push_back({y, y});
        bands.back().bottom = y;
    }
    return bands;
}

QImage renderShapePage(ShapePage page)
{
    QImage image(kShapePageWidthInches * kShapePageDpi, kShapePageHeightInches * kShapePageDpi,
                 QImage::Format_ARGB32);
    const int dotsPerMeter = qRound(kShapePageDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    MDrawContext context(&image);
    context.setZoom(0, 1.0);
    // Exact colours: the boxes are told from the ink by theirs.
    context.painter()->setRenderHint(QPainter::Antialiasing, false);
    page(context);
    return image;
}

TEST(PrintTestShapePagesTest, SamplesStandInTheirBoxesOneBelowTheOther)
{
    struct Case
    {
        const char* title;
        ShapePage page;
        size_t samples;
        // The last samples whose own outer frame lies on their box and
        // hides it: found by their ink alone.
        size_t framed = 0;
    };
    // Graphs, number lines and inequalities, and the figures whose classes
    // exist; the coordinate planes with their shaded system.
    const Case cases[] = {
        {"graphs", &PrintTests::printGraphPage, 3},
        {"number lines", &PrintTests::printLineGraphPage, 8},
        {"shapes", &PrintTests::printShapePage, 4},
        {"shapes 2", &PrintTests::printShape2Page, 7, 1},
        {"coordinate planes", &PrintTests::printGeoGraphsPage, 3},
    };
    const QRgb boxColour = PrintTests::kSampleBoxColour | 0xFF000000u;
    const int sampleLeft = int(kSampleLeftTwips / kTwipsPerPixel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const QImage image = renderShapePage(c.page);
        const auto boxes = rowBands(image, sampleLeft, [&](QRgb p) { return p == boxColour; });
        const auto ink = rowBands(image, sampleLeft - kInkSlackPixels,
                                  [](QRgb p) { return (p & 0xFFFFFFu) != 0xFFFFFFu; });
        const size_t boxed = c.samples - c.framed;
        ASSERT_GE(boxes.size(), boxed);
        // A figure reaching into its neighbour would merge two bands of ink.
        ASSERT_EQ(ink.size(), c.samples);
        for (size_t i = boxed; i < c.samples; ++i) {
            // A framed sample's ink starts where its box does: one gap below
            // the box above it.
            SCOPED_TRACE(i);
            ASSERT_GT(i, 0u);
            const double gap = (ink[i].top - boxes[i - 1].bottom) * kTwipsPerPixel;
            EXPECT_NEAR(gap, kSampleGapTwips, kInkSlackPixels * kTwipsPerPixel);
            EXPECT_LT(ink[i].top, ink[i].bottom);
        }
        for (size_t i = 0; i < boxed; ++i) {
            SCOPED_TRACE(i);
            EXPECT_LT(boxes[i].top, boxes[i].bottom);
            EXPECT_GE(ink[i].top, boxes[i].top - kInkSlackPixels);
            EXPECT_LE(ink[i].bottom, boxes[i].bottom + kInkSlackPixels);
            if (i > 0) {
                const double gap = (boxes[i].top - boxes[i - 1].bottom) * kTwipsPerPixel;
                EXPECT_NEAR(gap, kSampleGapTwips, kInkSlackPixels * kTwipsPerPixel);
            }
        }
    }
}

TEST(PrintTestShapePagesTest, AllPagesPrintToOnePdf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("shapes.pdf"));
    {
        QPdfWriter writer(file);
        MDrawContext context(&writer);
        context.setZoom(0, 1.0);
        const ShapePage pages[] = {&PrintTests::printGraphPage, &PrintTests::printLineGraphPage,
                                   &PrintTests::printShapePage, &PrintTests::printShape2Page,
                                   &PrintTests::printGeoGraphsPage};
        bool first = true;
        for (ShapePage page : pages) {
            if (!first) {
                EXPECT_TRUE(context.newPage());
            }
            first = false;
            page(context);
        }
    }
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Each page object names its type; the page tree's "/Type /Pages" too.
    EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 5) << "one page per routine";
}

} // namespace
