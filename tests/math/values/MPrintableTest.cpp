/*
 * Runs the services that MPrintable builds on top of draw(), markup() and children(): delimited
 * markup, maxima over children, measuring, rendering to an image, copying to the clipboard and
 * writing SVG. Small printables with known ink or fixed answers are handed to a service, and the
 * result is checked by its size, its alpha at chosen pixels and its resolution. BlockPrintable
 * also counts its draw() calls, which shows how often a service measured or drew. Sizes are in
 * logical units, so the image tests first ask a context how many units make one device pixel.
 */
#include "math/values/MDrawContext.h"
#include "math/values/MPrintable.h"
#include "view/svg/SvgAttributeTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSvgRenderer>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Markup from fixed texts, each format switched on or off.
class MarkupPrintable : public MPrintable
{
public:
    MarkupPrintable(const char* latex, const char* asciiMath, bool latexOn = true, bool asciiMathOn = true)
        : m_latex(latex), m_asciiMath(asciiMath), m_latexOn(latexOn), m_asciiMathOn(asciiMathOn)
    {
    }

    MExtent& draw(MExtent& extent, MDrawContext&, IntPoint&, int) override { return extent = MExtent(); }
    // A format that is neither LaTeX nor AsciiMath is unsupported whatever the switches say.
    bool supportsMarkup(int format) const override
    {
        return format == MarkupLatex ? m_latexOn : format == MarkupAsciiMath && m_asciiMathOn;
    }
    // The switches are not consulted here, so the text of a switched-off format can still be read.
    // A caller that skipped supportsMarkup() would give itself away in the results.
    CString markup(int format) const override { return format == MarkupLatex ? m_latex : m_asciiMath; }

private:
    CString m_latex;
    CString m_asciiMath;
    bool m_latexOn;
    bool m_asciiMathOn;
};

// A solid block of the given extent; `overhang` logical units of it reach
// left of the position, past its own extent.
class BlockPrintable : public MPrintable
{
public:
    explicit BlockPrintable(MExtent extent, int overhang = 0) : m_extent(extent), m_overhang(overhang) {}

    // Measuring and drawing report the same extent, but only drawing touches the painter and moves
    // the position on by the width. The overhang is painted without being part of that extent, so
    // a caller that sizes its image by the extent alone would cut it off.
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override
    {
        ++drawCalls;
        extent = m_extent;
        if (!measureOnly) {
            // The y axis points up here: the rectangle starts one descent below the baseline and
            // rises by the full height.
            context.painter()->fillRect(QRect(position.x - m_overhang, position.y - m_extent.descent(),
                                              m_extent.width() + m_overhang, m_extent.height()),
                                        Qt::black);
            position.x += m_extent.width();
        }
        return extent;
    }

    // Counts measuring calls as well as drawing ones.
    int drawCalls = 0;

private:
    MExtent m_extent;
    int m_overhang;
};

// Fills whatever device it is given, however much room it gets.
class FloodPrintable : public MPrintable
{
public:
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override
    {
        extent = MExtent(150, 150, 0);
        if (!measureOnly) {
            context.painter()->save();
            // With the transform reset and the view transform off, the fill is in device pixels
            // from the top left corner. No margin or zoom can then move the ink away from the
            // edge.
            context.painter()->resetTransform();
            context.painter()->setViewTransformEnabled(false);
            context.painter()->fillRect(QRect(QPoint(0, 0), QSize(100000, 100000)), Qt::black);
            context.painter()->restore();
        }
        return extent;
    }
};

class CountingPrintable : public MPrintable
{
public:
    CountingPrintable(int digits, int places) : m_digits(digits), m_places(places) {}
    MExtent& draw(MExtent& extent, MDrawContext&, IntPoint&, int) override { return extent; }
    int maxDigitCount() const override { return m_digits; }
    int maxDecimalPlaces() const override { return m_places; }

private:
    int m_digits;
    int m_places;
};

// Leaves both maxima to the base class, so whatever it reports comes from its children.
class ParentPrintable : public MPrintable
{
public:
    MExtent& draw(MExtent& extent, MDrawContext&, IntPoint&, int) override { return extent; }
    // The list borrows its pointers; they stay valid as long as `owned` holds the children.
    QList<MPrintable*> children() const override
    {
        QList<MPrintable*> list;
        for (const auto& child : owned)
            list.append(child.get());
        return list;
    }
    std::vector<std::unique_ptr<MPrintable>> owned;
};

struct DelimitedCase
{
    const char* latex;
    const char* asciiMath;
    bool latexOn;
    bool asciiMathOn;
    // 3 and -1 are passed as well, and must give an empty text.
    int mode;
    const char* expected;
};

TEST(MPrintableMarkupTest, DelimitedMarkupWrapsAndPicksTheShorter)
{
    // The lengths compared include the delimiters, four characters for LaTeX and two for
    // AsciiMath. "ab" against "abcd" is 6 to 6 and the tie goes to LaTeX; "abc" against "abcd" is
    // 7 to 6 and AsciiMath wins. An empty or unsupported text drops out of the comparison instead
    // of winning as the shortest.
    const DelimitedCase cases[] = {
        {"x", "x", true, true, MarkupShorter, "`x`"},
        {"ab", "abcd", true, true, MarkupShorter, "\\(ab\\)"},
        {"ab", "abcde", true, true, MarkupShorter, "\\(ab\\)"},
        {"abc", "abcd", true, true, MarkupShorter, "`abcd`"},
        {"abc", "", true, true, MarkupShorter, "\\(abc\\)"},
        {"", "abc", true, true, MarkupShorter, "`abc`"},
        {"abc", "abc", false, true, MarkupShorter, "`abc`"},
        {"abc", "abc", true, false, MarkupShorter, "\\(abc\\)"},
        {"abc", "abc", false, false, MarkupShorter, ""},
        {"x^2", "x^2", true, true, MarkupLatex, "\\(x^2\\)"},
        {"x^2", "x^2", true, true, MarkupAsciiMath, "`x^2`"},
        {"", "", true, true, MarkupLatex, ""},
        {"", "", true, true, MarkupAsciiMath, ""},
        {"x", "x", false, true, MarkupLatex, ""},
        {"x", "x", true, false, MarkupAsciiMath, ""},
        {"x", "x", true, true, 3, ""},
        {"x", "x", true, true, -1, ""},
    };
    for (const DelimitedCase& c : cases) {
        const MarkupPrintable printable(c.latex, c.asciiMath, c.latexOn, c.asciiMathOn);
        EXPECT_STREQ(printable.delimitedMarkup(c.mode).c_str(), c.expected)
            << c.latex << " / " << c.asciiMath << " mode " << c.mode;
    }
}

TEST(MPrintableDefaultsTest, DefaultsAreEmptyAndChildrenDecideTheMaxima)
{
    ParentPrintable parent;
    EXPECT_FALSE(parent.supportsMarkup(MarkupLatex));
    EXPECT_TRUE(parent.markup(MarkupAsciiMath).isEmpty());
    EXPECT_EQ(parent.maxDigitCount(), 0);
    EXPECT_EQ(parent.maxDecimalPlaces(), 0);

    // The two maxima come from different children, 5 from the second and 7 from the first, and the
    // last child has the smallest values. Taking both from one child, or letting the last one win,
    // would fail.
    parent.owned.push_back(std::make_unique<CountingPrintable>(3, 7));
    parent.owned.push_back(std::make_unique<CountingPrintable>(5, 2));
    parent.owned.push_back(std::make_unique<CountingPrintable>(1, 0));
    EXPECT_EQ(parent.maxDigitCount(), 5);
    EXPECT_EQ(parent.maxDecimalPlaces(), 7);
}

TEST(MPrintableServicesTest, MeasureUsesAThrowAwayContext)
{
    BlockPrintable block(MExtent(300, 200, 50));
    MExtent extent;
    EXPECT_EQ(block.measure(extent), MExtent(300, 200, 50));
    // One call is enough: the caller supplies no context and nothing is drawn afterwards.
    EXPECT_EQ(block.drawCalls, 1);
}

class RenderToImageTest : public ::testing::Test
{
protected:
    // In device pixels: a left margin of 0 that proves too small becomes 18, and one of 18 becomes
    // 36.
    static constexpr int kMinMargin = 18;
    // Clear pixels put back on each side after the empty margin is trimmed.
    static constexpr int kPad = 10;

    // Logical units per device pixel at zoom 1 in the measuring context.
    static int unitsPerPixel()
    {
        MDrawContext context;
        // Integer division, so test sizes built from it are whole pixels. With 1440 units and 96
        // dots to the inch it gives 15.
        return MDrawContext::kLogicalUnitsPerInch / context.logicalDpiX();
    }
};

TEST_F(RenderToImageTest, TrimsAllEmptyMarginAndPads)
{
    const int unit = unitsPerPixel();
    BlockPrintable block(MExtent(40 * unit, 30 * unit, 10 * unit));
    IntRect margins(20, 20, 20, 20);
    QImage image;
    EXPECT_TRUE(block.renderToImage(image, 100, margins, kMinMargin, kPad));
    // The ink touched no side, so the caller's margins come back as they were.
    EXPECT_EQ(margins, IntRect(20, 20, 20, 20));
    EXPECT_EQ(image.size(), QSize(40 + 2 * kPad, 30 + 2 * kPad));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    // The four samples straddle two opposite corners of the block, which fills pixels 10 to 49
    // across and 10 to 39 down. An offset of one pixel either way would show.
    EXPECT_EQ(qAlpha(image.pixel(kPad - 1, kPad)), 0);
    EXPECT_EQ(qAlpha(image.pixel(kPad, kPad)), 255);
    EXPECT_EQ(qAlpha(image.pixel(kPad + 39, kPad + 29)), 255);
    EXPECT_EQ(qAlpha(image.pixel(kPad + 40, kPad + 30)), 0);

    QImage unpadded;
    // The zoom scales the block, 40 x 30 to 80 x 60, and with no padding the trimmed image is
    // exactly the ink.
    EXPECT_TRUE(block.renderToImage(unpadded, 200, margins, kMinMargin, 0));
    EXPECT_EQ(unpadded.size(), QSize(80, 60));
}

TEST_F(RenderToImageTest, AnEmptyDrawingLeavesOnePixelAndThePadding)
{
    // Trimming an image without ink has no bounds to stop at, so one transparent pixel is kept,
    // giving 21 x 21 with the padding.
    BlockPrintable nothing(MExtent(0, 0, 0));
    IntRect margins(20, 20, 20, 20);
    QImage image;
    EXPECT_TRUE(nothing.renderToImage(image, 100, margins, kMinMargin, kPad));
    EXPECT_EQ(image.size(), QSize(1 + 2 * kPad, 1 + 2 * kPad));
    EXPECT_EQ(qAlpha(image.pixel(kPad, kPad)), 0);
}

TEST_F(RenderToImageTest, WidensTheMarginsOfSidesTheDrawingTouches)
{
    struct Case
    {
        // The left margin passed in, the ink left of the block's position, and the left margin
        // expected back, all in pixels at zoom 1.
        int startLeft;
        int overhangPixels;
        int widenedLeft;
    };
    const int unit = unitsPerPixel();
    // Without margin the block touches the edge; 18 pixels of margin less a
    // 5-pixel overhang leave too little room.
    for (const Case c : {Case{0, 0, kMinMargin}, Case{kMinMargin, 5, 2 * kMinMargin}}) {
        BlockPrintable block(MExtent(40 * unit, 30 * unit, 10 * unit), c.overhangPixels * unit);
        IntRect margins(c.startLeft, 20, 20, 20);
        QImage image;
        EXPECT_TRUE(block.renderToImage(image, 100, margins, kMinMargin, kPad));
        // Only the touched side grows; the other three keep their 20 pixels.
        EXPECT_EQ(margins, IntRect(c.widenedLeft, 20, 20, 20));
        // The overhang survives the trim: 5 pixels of it give 40 + 5 + 20 = 65 across.
        EXPECT_EQ(image.size(), QSize(40 + c.overhangPixels + 2 * kPad, 30 + 2 * kPad));
        // Measuring and drawing are counted together, so one more retry or measuring pass would
        // raise the number.
        EXPECT_EQ(block.drawCalls, 4);
    }
}

TEST_F(RenderToImageTest, GivesUpOnADrawingThatAlwaysReachesTheEdge)
{
    FloodPrintable flood;
    IntRect margins(0, 0, 0, 0);
    QImage image;
    // No margin can satisfy this drawing, so the call must stop retrying by itself and report
    // failure.
    EXPECT_FALSE(flood.renderToImage(image, 100, margins, kMinMargin, kPad));
    // The upper bound below is 288 pixels, which is 18 doubled four times.
    EXPECT_GT(margins.left, 0);
    // Doubling from minMargin on each retry keeps the room bounded.
    EXPECT_LE(margins.left, kMinMargin * 16);
    // Failure still leaves the last image, trimmed and padded like a good one: clear at the
    // corner, ink from the padding inwards.
    EXPECT_FALSE(image.isNull());
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(kPad, kPad)), 255);
}

TEST_F(RenderToImageTest, RefusesAnImageOverTheCapWithoutDrawingIt)
{
    const int unit = unitsPerPixel();
    struct Case
    {
        int widthPixels;
        int heightPixels;
        double zoomPercent;
        // Expected both as the value of the out flag and as the reason for refusing.
        bool tooLarge;
    };
    // Sizes before the 20-pixel margins and the padding; the zoom scales them.
    const Case cases[] = {
        {400, 300, 100, false},
        {1600000, 40, 100, true},  // wider than any image is made
        {200000, 400, 100, true},  // under the side cap, over the pixel cap
        {4200, 4200, 200, true},   // within the cap at zoom 1, over it at 2
        {4200, 4200, 100, false},
    };
    // The two 4200 x 4200 cases differ only in zoom. Before margins they come to 17.6 million
    // pixels at zoom 1 and 70.6 million at zoom 2, so the size must be judged after scaling.
    for (const Case& c : cases) {
        BlockPrintable block(MExtent(c.widthPixels * unit, c.heightPixels * unit, 0));
        IntRect margins(20, 20, 20, 20);
        QImage image;
        // Starts as the opposite of the expected value, so a call that never writes the flag
        // fails.
        bool tooLarge = !c.tooLarge;
        const bool rendered = block.renderToImage(image, c.zoomPercent, margins, kMinMargin, kPad, &tooLarge);
        EXPECT_EQ(tooLarge, c.tooLarge) << c.widthPixels << " x " << c.heightPixels;
        EXPECT_EQ(rendered, !c.tooLarge) << c.widthPixels << " x " << c.heightPixels;
        EXPECT_EQ(image.isNull(), c.tooLarge) << c.widthPixels << " x " << c.heightPixels;
        // Refused: measured once, never drawn, no retries.
        if (c.tooLarge) {
            EXPECT_EQ(block.drawCalls, 1) << c.widthPixels << " x " << c.heightPixels;
        }
    }
}

TEST(MPrintableClipboardTest, RefusesAnImageOverTheCap)
{
    // Forty thousand inches of line at zoom 1.
    BlockPrintable block(MExtent(40000 * 1440, 720, 0));
    // At 96 dots to the inch the line would be 3,840,000 pixels wide. The single draw() call is
    // the measuring one, so the refusal comes before any drawing.
    EXPECT_FALSE(block.copyToClipboard(100, 0.05));
    EXPECT_EQ(block.drawCalls, 1);
}

TEST(MPrintableClipboardTest, CopiesAnImageWithItsMarginAndResolution)
{
    BlockPrintable block(MExtent(1440, 720, 0));
    // The second argument is a margin in inches: 0.05 x 1440 is 72 units on each side, hence the
    // 144 added to both dimensions below.
    ASSERT_TRUE(block.copyToClipboard(200, 0.05));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    // Supplies the resolution, so the expected size follows the platform instead of assuming 96
    // dpi.
    MDrawContext measuring;
    // (1440 + 144) x (720 + 144) logical units at zoom 2.
    const double pixelsPerUnit = measuring.logicalDpiX() * 2.0 / 1440;
    EXPECT_NEAR(image.width(), 1584 * pixelsPerUnit, 1);
    EXPECT_NEAR(image.height(), 864 * pixelsPerUnit, 1);
    // The image stores whole dots per metre. 192 dpi is kept as 7559, which comes back as 191.999,
    // so the value is rounded before comparing.
    EXPECT_EQ(qRound(image.dotsPerMeterX() * 0.0254), 192);
    // The margin stays clear; the block fills the middle.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);

    // The clipboard also offers PNG bytes, and these must carry the same size and resolution as
    // the image itself.
    const QImage png = QImage::fromData(data->data(QStringLiteral("image/png")), "PNG");
    EXPECT_EQ(png.size(), image.size());
    EXPECT_EQ(qRound(png.dotsPerMeterX() * 0.0254), 192);
}

TEST(MPrintableClipboardTest, ImageAtZoomCarriesZoomTimesNinetySixDpi)
{
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    ASSERT_TRUE(copyImageToClipboardAtZoom(image, 4));
    const QImage copied = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    // 4 x 96 = 384; the zoom is a plain factor here, not a percentage.
    EXPECT_EQ(qRound(copied.dotsPerMeterX() * 0.0254), 384);
    // A null image is refused.
    EXPECT_FALSE(copyImageToClipboardAtZoom(QImage(), 4));

    // The clipboard belongs to the GUI thread.
    bool fromWorker = true;
    // The lambda writes to a local by reference, so wait() must return before the flag is read.
    // The flag starts as true, so a worker that never ran would fail the test too.
    std::unique_ptr<QThread> worker(QThread::create([&] { fromWorker = copyImageToClipboardAtZoom(image, 1); }));
    worker->start();
    worker->wait();
    EXPECT_FALSE(fromWorker);
}

TEST(MPrintableSvgTest, SvgIsSizedToTheExtentAtNinetySixDpi)
{
    // Set up here, so the test does not depend on another one having run first.
    initSvgAttributeTable();
    BlockPrintable block(MExtent(1440, 720, 360));
    const QByteArray svg = block.toSvg();
    ASSERT_FALSE(svg.isEmpty());
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    // 96 x 48 units of ink around the baseline, padded by 2 (4 on the right).
    EXPECT_EQ(renderer.viewBox(), QRect(-2, -26, 102, 52));

    // As large as the view box, so one SVG unit is one pixel and the ink covers 2 to 97 across and
    // 2 to 49 down. The two samples lie two pixels inside opposite corners, clear of edge
    // smoothing.
    QImage image(102, 52, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, 102, 52));
    painter.end();
    EXPECT_EQ(qAlpha(image.pixel(4, 4)), 255);
    EXPECT_EQ(qAlpha(image.pixel(95, 47)), 255);
}

} // namespace
