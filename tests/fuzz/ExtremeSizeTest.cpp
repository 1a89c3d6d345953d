// Sizes and coordinates at the limits of their stored types: loading bounds
// what is a size, and layout arithmetic saturates. In the sanitizer build an
// overflow anywhere on these paths fails the test.

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/StoredNumbers.h"
#include "geometry/MElementStyle.h"
#include "geometry/MLabel.h"
#include "geometry/MPointElement.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleLineSegment.h"
#include "graphs/MGraph.h"
#include "graphs/MLineGraph.h"
#include "math/display/MMathList.h"
#include "math/display/MVerticalList.h"
#include "math/values/MDrawContext.h"
#include "math/values/MExtent.h"
#include "math/values/MFonts.h"
#include "math/values/MMathObject.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

#include <sys/resource.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Draws into a small image from `position`, which is advanced.
void drawIntoImage(MPrintable& printable, IntPoint& position)
{
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    MDrawContext context(&image);
    context.setZoom(0, 0.1);
    MExtent drawn;
    printable.draw(drawn, context, position, 0);
}

// The most memory the process has held at once so far.
qint64 peakResidentBytes()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

MMathList textRun(const char* text)
{
    MMathList run;
    run.append(MMathObject(text));
    return run;
}

TEST(ExtremeSizeTest, ExtentSumsSaturate)
{
    struct Case {
        MExtent left;
        MExtent right;
        MExtent sum;
    };
    const Case cases[] = {
        {MExtent(100, 50, 10), MExtent(30, 70, 20), MExtent(130, 70, 20)},
        {MExtent(INT_MAX, INT_MAX, 0), MExtent(500, 10, 0), MExtent(INT_MAX, INT_MAX, 0)},
        {MExtent(-10, INT_MIN, 0), MExtent(INT_MIN, 0, 0), MExtent(INT_MIN, 0, 0)},
        // The ascent of the first, INT_MAX - INT_MIN, saturates.
        {MExtent(10, INT_MAX, INT_MIN), MExtent(1, 1, 0), MExtent(11, INT_MAX, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left.toString().c_str());
        EXPECT_EQ(c.left + c.right, c.sum);
    }
    MExtent grown(INT_MAX - 1, INT_MIN + 1, 5);
    grown.grow(10, -10, 1);
    EXPECT_EQ(grown, MExtent(INT_MAX, INT_MIN, 6));
    grown.setAscent(INT_MAX);
    EXPECT_EQ(grown.height(), INT_MAX);
}

TEST(ExtremeSizeTest, LabelSidesSaturateAtFarAnchors)
{
    const MPoint anchors[] = {MPoint(100, 100), MPoint(3e9, 3e9), MPoint(-3e9, -3e9), MPoint(INT_MAX, INT_MIN),
                              MPoint(1e300, -1e300)};
    for (const MPoint& anchor : anchors) {
        SCOPED_TRACE(anchor.x);
        MLabel original("x", anchor, MLabel::AlignLeft | MLabel::AlignBottom, CString());
        // A file holds no anchor beyond the bound; one can still be set.
        const bool storable = std::abs(anchor.x) <= kMaxStoredMagnitude && std::abs(anchor.y) <= kMaxStoredMagnitude;
        if (!storable) {
            EXPECT_THROW(reloaded(original), MArchiveValueOutOfRange);
        }
        MLabel loaded = storable ? reloaded(original) : original;
        int left = 0, right = 0, bottom = 0, top = 0;
        ASSERT_TRUE(loaded.getExtent(IntPoint(7, 7), left, right, bottom, top, false));
        EXPECT_LE(left, right);
        EXPECT_LE(bottom, top);
        if (anchor.x == 100) {
            MExtent content;
            loaded.content().measure(content);
            EXPECT_EQ(right - left, content.width());
            EXPECT_EQ(top - bottom, content.height());
            EXPECT_EQ(left, 107);
        }
    }
}

// A point far off, with a stored dot width at either limit, inside a figure
// in a line of text.
TEST(ExtremeSizeTest, FarPointWithExtremeWidthDrawsInALine)
{
    struct Case {
        MPoint position;
        int width;
        int loadedWidth;
    };
    const Case cases[] = {
        {MPoint(5, 5), 10, 10},
        {MPoint(4.4e96, -4.4e96), INT_MAX, MElementStyle::MaxWidth},
        {MPoint(-1e12, 1e12), INT_MIN, 0},
        {MPoint(INT_MAX, INT_MAX), -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        MPointElement original(MPoint(5, 5), CString());
        original.style().setWidth(c.width);
        MPointElement loaded = reloaded(original);
        EXPECT_EQ(loaded.style().width(), c.loadedWidth);
        // A file holds no position beyond the bound; one can still be set.
        original.setPosition(c.position);
        if (std::abs(c.position.x) > kMaxStoredMagnitude) {
            EXPECT_THROW(reloaded(original), MArchiveValueOutOfRange);
        }
        loaded.setPosition(c.position);

        MMathList run;
        run.appendShape(new MShape(new MPointElement(loaded), CString()));
        run.append(MMathObject("x"));
        MExtent measured;
        run.measure(measured);
        EXPECT_GT(measured.width(), 0);
        EXPECT_LE(measured.width(), MShape::kMaxAnchoredExtent + 10000);
        IntPoint position(0, 0);
        drawIntoImage(run, position);
        EXPECT_EQ(position.x, measured.width());
    }
}

// Figures spanning the whole int range on both sides of some text: each
// advances the pen by at most the bounded extent, so the text after them is
// laid out as usual.
TEST(ExtremeSizeTest, HugeFiguresInARunKeepThePenInRange)
{
    auto hugeShape = [] {
        auto* shape = new MShape();
        shape->addElement(new MPointElement(MPoint(-1e12, -1e12), CString()));
        shape->addElement(new MPointElement(MPoint(1e12, 1e12), CString()));
        return shape;
    };
    MMathList run;
    run.appendShape(hugeShape());
    run.append(MMathObject("x"));
    run.appendShape(hugeShape());
    // A file holds no such figure; one can still be built.
    EXPECT_THROW(reloaded(run), MArchiveValueOutOfRange);
    MMathList& loaded = run;

    MExtent text;
    textRun("x").measure(text);
    MExtent measured;
    loaded.measure(measured);
    EXPECT_EQ(measured.width(), 2 * MShape::kMaxAnchoredExtent + text.width());
    IntPoint position(INT_MAX - 3 * MShape::kMaxAnchoredExtent, 0);
    const int start = position.x;
    drawIntoImage(loaded, position);
    EXPECT_EQ(position.x - start, measured.width());
}

// A holder's stored font size is clamped to the largest drawn size, sign
// kept; a sane size loads and measures as set.
TEST(ExtremeSizeTest, HolderFontSizeIsBoundedOnLoad)
{
    constexpr int32_t kMarker = 31337;
    struct Case {
        int32_t stored;
        int loaded;
    };
    const Case cases[] = {
        {480, 480},
        {INT_MAX, kMaxFontPixelSize},
        {INT_MIN, -kMaxFontPixelSize},
        {-40000, -kMaxFontPixelSize},
    };
    MMathObject original("x^2");
    original.setFontSize(kMarker);
    const QByteArray bytes = storeToBytes([&](CArchive& ar) { original.serialize(ar); });
    const QByteArray marker(reinterpret_cast<const char*>(&kMarker), sizeof kMarker);
    ASSERT_EQ(bytes.count(marker), 1);

    MMathObject sane("x^2");
    sane.setFontSize(480);
    MExtent saneExtent;
    sane.measure(saneExtent);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        QByteArray patched = bytes;
        patched.replace(marker, QByteArray(reinterpret_cast<const char*>(&c.stored), sizeof c.stored));
        MMathObject loaded;
        CArchive ar(&patched, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.fontSize(), c.loaded);

        MExtent extent;
        loaded.measure(extent);
        EXPECT_GT(extent.height(), 0);
        EXPECT_LT(extent.height(), 4 * kMaxFontPixelSize);
        if (c.stored == 480) {
            EXPECT_EQ(extent, saneExtent);
        }
        IntPoint position(0, 0);
        drawIntoImage(loaded, position);
    }
}

// The gap between lines is kept within a page either way; a sane gap adds
// exactly itself to the list's height.
TEST(ExtremeSizeTest, VerticalListLineGapIsBoundedOnLoad)
{
    MVerticalList plain;
    plain.appendLine(textRun("a"));
    plain.appendLine(textRun("b"));
    MExtent plainExtent;
    plain.measure(plainExtent);

    constexpr int kMaxGap = 16 * kTwipsPerInch;
    const std::pair<int, int> cases[] = {{45, 45}, {INT_MAX, kMaxGap}, {INT_MIN, -kMaxGap}, {-45, -45}};
    for (const auto& [stored, kept] : cases) {
        SCOPED_TRACE(stored);
        MVerticalList original(plain);
        original.setLineGap(stored);
        MVerticalList loaded = reloaded(original);
        EXPECT_EQ(loaded.lineGap(), kept);
        MExtent extent;
        loaded.measure(extent);
        EXPECT_EQ(extent.height() - plainExtent.height(), kept);
        IntPoint position(0, 0);
        drawIntoImage(loaded, position);
    }
}

// Text at the largest size, with a character that no installed face has
// (Qt draws a box for it) or with one that the text face has, draws without
// a glyph image of its size (a gigabyte) and still inks the page.
TEST(ExtremeSizeTest, TextAtTheLargestSizeDrawsInLittleMemory)
{
    constexpr qint64 kMaxGrowth = 256 << 20;
    QFont largest = cachedTimesFont();
    largest.setPixelSize(kMaxFontPixelSize);
    for (const QString& text : {QString(QChar(0x078C)), QStringLiteral("x")}) {
        SCOPED_TRACE(text.toStdString());
        QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const qint64 peakBefore = peakResidentBytes();
        {
            MDrawContext context(&image);
            context.setZoom(0, 0.01);
            MExtent drawn;
            // A glyph about 20 pixels high, its baseline 20 pixels down.
            IntPoint position(1500, -30000);
            context.drawText(drawn, largest, text, position, 0);
        }
        EXPECT_LT(peakResidentBytes() - peakBefore, kMaxGrowth);
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                inked += qAlpha(image.pixel(x, y)) > 0;
        }
        EXPECT_GT(inked, 0);
    }
}

TEST(ExtremeSizeTest, ScaledFontsStopAtTheLargestSize)
{
    const QFont normal = cachedTimesFont();
    EXPECT_EQ(scaledFont(normal, 2, 1).pixelSize(), 2 * kDefaultFontPixelSize);
    EXPECT_EQ(scaledFont(normal, INT_MAX, 1).pixelSize(), kMaxFontPixelSize);
    const QFont largest = scaledFont(normal, kMaxFontPixelSize, 1);
    for (int length : {fontLineHeight(largest), scriptShift(largest), ruleThickness(largest), exponentRaise(largest)})
        EXPECT_GT(length, 0);
    EXPECT_GT(fontLineHeight(largest), fontLineHeight(normal));
}

} // namespace

// A graph or number line of almost no width has ticks as far apart as the
// spacing goes, and its label step doubles to its bound; picking the labels
// must not multiply those out of range.
TEST(ExtremeSizeTest, PlotsOfAlmostNoWidthDraw)
{
    for (double inches : {1e-300, std::numeric_limits<double>::denorm_min(), 1e-15}) {
        SCOPED_TRACE(inches);
        ASSERT_EQ(MGraph::tickSpacing(int64_t(INT_MAX) - INT_MIN, inches), 1'000'000'000'000'000'000);

        MLineGraph line(INT_MIN, INT_MAX, inches);
        MLineGraph loadedLine = reloaded(line);
        ASSERT_TRUE(loadedLine.isDrawable());
        IntPoint position(0, 0);
        drawIntoImage(loadedLine, position);
        EXPECT_GT(position.x, 0);

        MGraph graph(INT_MIN, INT_MAX, INT_MIN, INT_MAX, inches, inches);
        MGraph loadedGraph = reloaded(graph);
        ASSERT_TRUE(loadedGraph.isDrawable());
        position = IntPoint(0, 0);
        drawIntoImage(loadedGraph, position);
        EXPECT_EQ(loadedGraph.boxSize(), IntPoint(2 * MGraph::kMargin, 2 * MGraph::kMargin));
    }
}

// A segment whose ends lie at the edges of the coordinate range draws and
// measures without overflowing, wherever the pen stands.
TEST(ExtremeSizeTest, SegmentAtTheEdgesOfTheRangeDraws)
{
    const MPoint ends[][2] = {
        {MPoint(0, 0), MPoint(100, 50)},
        {MPoint(INT_MAX, INT_MAX), MPoint(-1e12, 1e12)},
        {MPoint(-4.4e96, 0), MPoint(4.4e96, 0)},
    };
    for (const auto& end : ends) {
        MMathList run;
        run.appendShape(new MShape(new MSimpleLineSegment(end[0], end[1], CString()), CString()));
        MExtent measured;
        run.measure(measured);
        EXPECT_GT(measured.width(), 0);
        EXPECT_LE(measured.width(), MShape::kMaxAnchoredExtent + 10000);
        IntPoint position(INT_MAX - MShape::kMaxAnchoredExtent - 1000, 0);
        drawIntoImage(run, position);
        EXPECT_GE(position.x, INT_MAX - MShape::kMaxAnchoredExtent - 1000);
    }
}
