/*
 * Checks a number line graph by measuring it, drawing it into an image and sampling pixel colours,
 * and by writing and reloading its archive record. The drawing checks share a few helpers: one
 * builds a line with marks, one measures it, and one renders it on an image sized from that
 * measurement. Expected pixel places come from the default line's geometry, -10 to 10 over 2
 * inches, so the position helpers hold only for lines of that range and width drawn from x = 0.
 * The remaining checks cover copying, equality that looks at the marks alone, and loads that fail
 * without changing the line.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "graphs/GraphTestSupport.h"
#include "graphs/MGraphFunction.h"
#include "graphs/MLineGraph.h"
#include "math/display/MInterval.h"
#include "math/values/MFonts.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using namespace graphtest;

const double kInfinity = std::numeric_limits<double>::infinity();
// These must match the colours the line draws with, within the tolerance each check passes to
// near. The two reds differ by 40 in their red channel, so the tolerance of 20 used for the colour
// modes still tells an answer mark from an answer axis.
const QColor kMarkBlue(10, 10, 240);
const QColor kMarkRed(250, 10, 10);
const QColor kAnswerAxisRed(210, 4, 4);

// The defaults give the range and width that tickX assumes; a check that passes others cannot use
// tickX to find its pixels.
MLineGraph lineWith(std::initializer_list<MInterval> marks, int minimum = -10, int maximum = 10, double width = 2.0)
{
    MLineGraph line(minimum, maximum, width);
    for (const MInterval& mark : marks)
        line.addIntervalCopy(mark);
    return line;
}

MExtent measuredLine(MLineGraph& line, IntPoint& position)
{
    MDrawContext context;
    MExtent extent;
    // The last argument of 1 asks for measuring only, which must leave the position alone;
    // renderedLine passes 0 to draw.
    return line.draw(extent, context, position, 1);
}

// --- Ticks and measuring ----------------------------------------------------------------

TEST(MLineGraphTest, MeasuresFromTheTickSpacingAndTheLastLabel)
{
    const struct {
        int minimum, maximum;
        double width;
        int64_t spacing;
        // The largest multiple of the spacing that is not above the maximum. For -7..9 with
        // spacing 2 that is 8, and for -95..-5 with spacing 10 it is -10.
        int lastLabel;
        // The width in twips at 1440 to the inch, plus 500: 2.5 inches give 3600 + 500 = 4100. The
        // range has no part in it.
        int boxWidth;
    } cases[] = {
        {-10, 10, 2.0, 2, 10, 3380},
        {-7, 9, 1.0, 2, 8, 1940},
        {0, 100, 3.0, 5, 100, 4820},
        {-3, 3, 2.5, 1, 3, 4100},
        {-95, -5, 2.0, 10, -10, 3380},
        {5, 25, 2.0, 2, 24, 3380},
    };
    MDrawContext context;
    for (const auto& c : cases) {
        MLineGraph line(c.minimum, c.maximum, c.width);
        EXPECT_EQ(line.tickSpacing(), c.spacing) << c.minimum << ".." << c.maximum;
        IntPoint position(40, -80);
        const MExtent extent = measuredLine(line, position);
        // The font's own height is measured here, so the expectation holds whichever font the
        // machine supplies. The division by 4 below is a whole number one: a height of 250 would
        // give an extent of 354 and 187.
        const int h = context.measureText(graphLabelFont(), QString::number(c.lastLabel)).height();
        EXPECT_EQ(extent, MExtent(c.boxWidth, h + 104, 3 * h / 4)) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(position, IntPoint(40, -80)) << "measuring leaves the position alone";
    }
}

TEST(MLineGraphTest, LinesWithoutARangeOrWidthAreEmpty)
{
    // Covers a reversed range, an empty one, and widths that are zero, negative, not a number or
    // infinite.
    const MLineGraph cases[] = {
        MLineGraph(5, -5, 2.0), MLineGraph(3, 3, 2.0), MLineGraph(-5, 5, 0.0),
        MLineGraph(-5, 5, -1.0), MLineGraph(-5, 5, std::nan("")), MLineGraph(-5, 5, kInfinity),
    };
    for (const MLineGraph& c : cases) {
        MLineGraph line(c);
        // The mark lies inside some of these ranges, so an empty result comes from the range or
        // width and not from a lack of marks.
        line.addIntervalCopy(MInterval(1, -2.0, 2.0, 1));
        EXPECT_FALSE(line.isDrawable());
        IntPoint position(0, 0);
        EXPECT_EQ(measuredLine(line, position), MExtent());
        // drawNumberLine is called directly with 0, the drawing mode, so the refusal to draw is
        // checked there as well as in the measuring path through draw.
        const QImage image = renderTwips(4000, 800, [&](MDrawContext& context) {
            EXPECT_EQ(line.drawNumberLine(context, position, 0), MExtent());
        });
        EXPECT_EQ(position, IntPoint(0, 0));
        EXPECT_EQ(inkIn(image, image.rect()), 0);
    }
}

// --- Drawing ----------------------------------------------------------------------------

// The line drawn at (0, 0) on an image of its box plus a little room.
QImage renderedLine(MLineGraph& line, IntPoint& position)
{
    IntPoint size;
    {
        // Measuring uses its own origin, so the caller's position is touched only by the drawing
        // call below.
        IntPoint origin;
        size = measuredLine(line, origin).toSize();
    }
    return renderTwips(size.x + 300, size.y + 300, [&](MDrawContext& context) {
        MExtent extent;
        line.draw(extent, context, position, 0);
    });
}

// X(v) of the default line drawn at x = 0.
int tickX(int v)
{
    // The axis starts 250 twips into the box and its 2880 twips span 20 units, 144 each, so the
    // division is exact. For 3 this gives 250 + 13 * 144 = 2122.
    return 250 + (v + 10) * 2880 / 20;
}

// The y of the axis in twips for a line drawn at y = 0.
constexpr int kAxisY = -72;

// The position is in twips but half is in pixels. QRect includes both corners, so half = 0 gives
// one pixel and half = 1 a square of 3 by 3.
QRect aroundTwips(int x, int y, int half = 2)
{
    const QPoint centre = pixelOf(x, y);
    return QRect(centre - QPoint(half, half), centre + QPoint(half, half));
}

TEST(MLineGraphTest, DrawingMovesThePositionByTheWidth)
{
    MLineGraph line;
    IntPoint position(0, 0);
    const QImage image = renderedLine(line, position);
    // The advance equals the measured box width, 2880 + 500, so whatever is drawn next starts past
    // the whole box and not at the end of the axis.
    EXPECT_EQ(position, IntPoint(3380, 0));
    // The axis runs from end to end; ticks and labels are black.
    EXPECT_GT(countPixels(image, aroundTwips(1690, kAxisY, 0), near(Qt::black, 40)), 0);
    EXPECT_GT(inkIn(image, pixelsOf(tickX(4) - 100, -180, tickX(4) + 100, -330)), 0) << "the label 4";
}

TEST(MLineGraphTest, MarksShowClosedOpenAndRunawayEnds)
{
    const struct {
        const char* what;
        MInterval mark;
        // For an end with an arrow this is the edge of the box, 0 or 3380, and not a tick: the
        // axis itself runs from 250 to 3130. The filled flag of such an end is not looked at.
        int lowX;
        bool lowArrow;
        bool lowFilled;
        int highX;
        bool highArrow;
        bool highFilled;
    } cases[] = {
        {"(-inf, 3]", MInterval(0, -kInfinity, 3.0, 1), 0, true, false, tickX(3), false, true},
        {"(-2, 6)", MInterval(0, -2.0, 6.0, 0), tickX(-2), false, false, tickX(6), false, false},
        {"[-4, +inf)", MInterval(1, -4.0, kInfinity, 0), tickX(-4), false, true, 3380, true, false},
        {"[5, 5]", MInterval(1, 5.0, 5.0, 1), tickX(5), false, true, tickX(5), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MLineGraph line = lineWith({c.mark});
        IntPoint position(0, 0);
        const QImage image = renderedLine(line, position);
        const auto blue = near(kMarkBlue, 30);
        const auto white = near(Qt::white, 30);
        if (c.lowArrow) {
            EXPECT_GT(countPixels(image, pixelsOf(-20, -20, 60, -130), blue), 0);
        } else {
            // An open end is white at its centre although the axis passes through that point, so
            // the circle has to be painted over the axis.
            EXPECT_GT(countPixels(image, aroundTwips(c.lowX, kAxisY, 1), c.lowFilled ? blue : white), 0);
        }
        if (c.highArrow) {
            EXPECT_GT(countPixels(image, pixelsOf(3320, -20, 3400, -130), blue), 0);
        } else {
            EXPECT_GT(countPixels(image, aroundTwips(c.highX, kAxisY, 1), c.highFilled ? blue : white), 0);
        }
        // The bar between the ends, when there is room for one.
        if (c.highX - c.lowX > 300) {
            EXPECT_GT(countPixels(image, aroundTwips((c.lowX + c.highX) / 2, kAxisY, 1), blue), 0);
        }
    }
}

TEST(MLineGraphTest, MarksWhollyOffTheLineDrawNothing)
{
    // One mark lies past each end, the second closed at -11, just below the minimum of -10. The
    // axis and labels are still drawn, so only blue is counted, with a wide tolerance that also
    // catches blended edge pixels.
    for (const MInterval& mark : {MInterval(0, 12.0, 15.0, 0), MInterval(1, -40.0, -11.0, 1)}) {
        MLineGraph line = lineWith({mark});
        IntPoint position(0, 0);
        const QImage image = renderedLine(line, position);
        EXPECT_EQ(countPixels(image, image.rect(), near(kMarkBlue, 60)), 0);
    }
}

TEST(MLineGraphTest, ColourModesColourAxisAndMarks)
{
    const struct {
        int mode;
        QColor axis;
        QColor marks;
    } cases[] = {
        {MLineGraph::kNormalColors, Qt::black, kMarkBlue},
        {MLineGraph::kAnswerColors, kAnswerAxisRed, kMarkRed},
        {MLineGraph::kAnswerMarksOnly, Qt::black, kMarkRed},
    };
    for (const auto& c : cases) {
        MLineGraph line = lineWith({MInterval(1, 0.0, 2.0, 1)});
        line.setColorMode(c.mode);
        IntPoint position(0, 0);
        const QImage image = renderedLine(line, position);
        // -6 is well clear of the mark on [0, 2], so this pixel shows the bare axis; 1 is the
        // middle of the mark's bar.
        EXPECT_GT(countPixels(image, aroundTwips(tickX(-6), kAxisY, 0), near(c.axis, 20)), 0) << c.mode;
        EXPECT_GT(countPixels(image, aroundTwips(tickX(1), kAxisY, 1), near(c.marks, 20)), 0) << c.mode;
        // The labels take the axis colour.
        EXPECT_GT(countPixels(image, pixelsOf(tickX(-8) - 100, -180, tickX(-8) + 100, -330), near(c.axis, 60, 100)), 0)
            << c.mode;
    }
}

// --- Marks, copies and equality --------------------------------------------------------

TEST(MLineGraphTest, CopiesAndEqualityFollowTheMarks)
{
    const MInterval a(1, -2.0, 3.0, 0);
    const MInterval b(0, 4.0, kInfinity, 0);
    MLineGraph line = lineWith({a, b});
    line.setColorMode(MLineGraph::kAnswerColors);

    MLineGraph copy(line);
    EXPECT_EQ(copy.minimum(), -10);
    EXPECT_EQ(copy.colorMode(), MLineGraph::kAnswerColors);
    ASSERT_EQ(copy.marks().size(), 2u);
    // Distinct pointers show that the copy owns its own intervals, so changing one line's marks
    // cannot reach the other's.
    EXPECT_NE(copy.marks()[0].get(), line.marks()[0].get());

    const MLineGraph reordered = lineWith({b, a}, 0, 5, 1.0);
    EXPECT_TRUE(reordered == line) << "range, width and colours are not compared";
    EXPECT_TRUE(line == reordered);
    // Both lines hold two marks and each mark of {a, a} is also in the other line, so a comparison
    // that searched in one direction only would call them equal. Hence the check from both sides.
    EXPECT_FALSE(lineWith({a, a}) == line);
    EXPECT_FALSE(line == lineWith({a, a}));
    EXPECT_FALSE(lineWith({a}) == line);
    // Differs from b only in whether the low end at 4 is closed.
    EXPECT_FALSE(lineWith({a, MInterval(1, 4.0, kInfinity, 0)}) == line);

    MLineGraph target(-3, 3, 1.0);
    target.copyMarksFrom(line);
    EXPECT_EQ(target.maximum(), 3);
    EXPECT_EQ(target.colorMode(), MLineGraph::kNormalColors);
    EXPECT_TRUE(target == line);
    // Marks are appended to those already there, so the source list grows while it is being
    // copied. The count must be fixed beforehand: 2 marks become 4, and the loop ends.
    target.copyMarksFrom(target);
    EXPECT_EQ(target.marks().size(), 4u) << "copying its own marks doubles them once";

    line.addIntervalCopy(a);
    EXPECT_EQ(copy.marks().size(), 2u);
}

// --- Records ----------------------------------------------------------------------------

TEST(MLineGraphRecordTest, RoundTripsEveryField)
{
    MLineGraph original = lineWith({MInterval(1, -2.5, 3.0, 0), MInterval(0, 7.0, kInfinity, 0)}, -8, 12, 2.75);
    original.setColorMode(MLineGraph::kAnswerMarksOnly);
    const QByteArray bytes = serializedBytes(original);

    // The fixed layout at the start of a record: schema number, minimum, maximum, width, colour
    // mode and the number of marks, with the marks themselves after it. Changing the order or a
    // type here breaks records already saved.
    const QByteArray head = storeToBytes([](CArchive& ar) {
        ar.writeInt(1);
        ar.writeInt(-8);
        ar.writeInt(12);
        ar.writeDouble(2.75);
        ar.writeInt(2);
        ar.writeCount(2);
    });
    EXPECT_BYTES_EQ(bytes.left(head.size()), head);

    QByteArray data(bytes);
    CArchive ar(&data, CArchive::Load);
    MLineGraph loaded;
    loaded.serialize(ar);
    EXPECT_EQ(ar.bytesLeft(), 0);
    EXPECT_EQ(loaded.minimum(), -8);
    EXPECT_EQ(loaded.maximum(), 12);
    // 2.75 is exact in binary, so comparing doubles for equality is sound here.
    EXPECT_EQ(loaded.widthInches(), 2.75);
    EXPECT_EQ(loaded.colorMode(), MLineGraph::kAnswerMarksOnly);
    EXPECT_TRUE(loaded == original);
    // Equality ignores the order of the marks, so writing the loaded line again is what shows that
    // their order survived too.
    EXPECT_BYTES_EQ(serializedBytes(loaded), bytes);
}

TEST(MLineGraphRecordTest, RefusesNewerSchemasWrongClassesAndDamagedRecords)
{
    MLineGraph original = lineWith({MInterval(1, -2.0, 3.0, 0)});
    const QByteArray bytes = serializedBytes(original);
    QByteArray newer(bytes);
    // The record opens with its schema number, 1, so raising the first byte makes it claim a later
    // schema.
    newer[0] = 2;
    MGraphFunction notAMark;
    // The header is valid and announces one mark, so the load gets as far as the object before it
    // finds the wrong class.
    const QByteArray wrongClass = storeToBytes([&](CArchive& ar) {
        ar.writeInt(1);
        ar.writeInt(-10);
        ar.writeInt(10);
        ar.writeDouble(2.0);
        ar.writeInt(0);
        ar.writeCount(1);
        ar.writeObject(&notAMark);
    });
    const struct {
        const char* what;
        QByteArray data;
        bool future;
    } cases[] = {
        {"newer schema", newer, true},
        {"wrong class", wrongClass, false},
        {"truncated", bytes.left(bytes.size() - 2), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray data(c.data);
        CArchive ar(&data, CArchive::Load);
        // Range, width and number of marks all differ from the record's, so a partial load would
        // show.
        MLineGraph line = lineWith({MInterval(0, 1.0, 2.0, 0), MInterval(0, 3.0, 4.0, 0)}, -4, 4, 1.0);
        const MLineGraph before(line);
        if (c.future)
            EXPECT_THROW(line.serialize(ar), MLoadingFutureVersionException);
        else
            EXPECT_THROW(line.serialize(ar), MArchiveException);
        // This compares the marks alone; the maximum, 4 here against 10 in the record, stands for
        // the other fields.
        EXPECT_TRUE(line == before);
        EXPECT_EQ(line.maximum(), 4) << "a failed load leaves the line as it was";
    }
}

} // namespace
