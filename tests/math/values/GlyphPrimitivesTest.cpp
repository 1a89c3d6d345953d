/*
 * Checks the measuring and drawing of brackets, radical signs and text with decoys by comparing
 * returned extents with the pixels painted. The fixture's measuring context gives the sizes, and
 * drawn() runs a paint callback on a new image at the same zoom, so numbers from the two can be
 * compared. Most expected pixels follow from 15 logical units to a pixel with y growing upwards:
 * position (300, -1500) is column 20, row 100. The primitives take the position by reference, so
 * the tests also check where it ends up.
 */
#include "core/NumericUtilities.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "platform/ThreadRandom.h"

#include "SymbolModeGuard.h"
#include "support/FontTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

class GlyphPrimitivesTest : public ::testing::Test
{
protected:
    // Without the same zoom as in drawn(), widths measured here could not be compared with the ink
    // or the advance there.
    void SetUp() override { measuring.setZoom(0, 1); }

    // Draws into a fresh image at zoom 1 and returns it.
    template<typename Paint>
    QImage drawn(Paint paint)
    {
        // At 15 units a pixel the image covers 3000 by 3000 units, so a start at x 2800 is column
        // 186. The fill is needed because a new QImage has undefined pixels.
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        MDrawContext context(&image);
        context.setZoom(0, 1);
        paint(context);
        return image;
    }

    // The smallest rectangle around all pixels with alpha above 64, so faint antialiased fringes
    // don't widen it. With no such pixel it stays a null rectangle, which callers test with
    // isNull().
    static QRect inkBounds(const QImage& image)
    {
        QRect bounds;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) > 64)
                    bounds |= QRect(x, y, 1, 1);
            }
        }
        return bounds;
    }

    MDrawContext measuring;
    const QFont text = fontOf(kTimesFamily, 240);
    const QFont symbol = fontOf(kSymbolFamily, 240);
};

TEST_F(GlyphPrimitivesTest, PercentZeroKeepsTheNaturalWidthShare)
{
    const int gw = measuring.measureText(text, QStringLiteral("[")).width();
    const int sw = measuring.measureText(symbol, QStringLiteral("[")).width();
    // With a percentage of 0 the content's height must not affect the width, so heights from 0 to
    // 5000 share one expected value.
    for (const int height : {0, 500, 5000}) {
        IntPoint position;
        MExtent extent;
        measuring.drawStretchedDelimiter(extent, text, QStringLiteral("["), position, MExtent(10, height, 40), 0, 1,
                                         0, 0);
        // The width is a rounded 82% of the glyph's own: a glyph 80 wide gives 65.6, so 66. The
        // content's width of 10 plays no part, while its height and descent pass through
        // unchanged.
        EXPECT_EQ(extent, MExtent(mulDivRound(gw, 82, 100), height, 40));
        measuring.drawStretchedDelimiter(extent, symbol, QStringLiteral("["), position, MExtent(10, height, 40), 0, 1,
                                         0, 0);
        EXPECT_EQ(extent.width(), mulDivRound(sw, 46, 100));
    }
}

TEST_F(GlyphPrimitivesTest, StretchedWidthGrowsWithTheContent)
{
    const MExtent glyph = measuring.measureText(text, QStringLiteral("("));
    const MExtent content(100, 1200, 300);
    // Integer division at each step, in this order, is part of the expected value. A glyph 80 wide
    // and 270 high gives 1440000 / 270 = 5333, then 53, so 133 in all, of which 82% is 109.
    const int natural = glyph.width() + 1200 * glyph.width() * 15 / glyph.height() / 100;
    IntPoint position;
    MExtent extent;
    measuring.drawParenthesis(extent, position, text, content, true, 1);
    EXPECT_EQ(extent, MExtent(mulDivRound(natural, 82, 100), 1200, 300));
    // An empty content adds no growth, which leaves 82% of the closing glyph's own width.
    measuring.drawParenthesis(extent, position, text, MExtent(), false, 1);
    EXPECT_EQ(extent.width(), mulDivRound(measuring.measureText(text, QStringLiteral(")")).width(), 82, 100));
}

TEST_F(GlyphPrimitivesTest, MeasuringAndDrawingAgreeAndOnlyDrawingAdvances)
{
    const MExtent content(600, 900, 250);
    IntPoint position(150, -1500);
    MExtent measured;
    // The argument after the first 1 selects measuring (1) or drawing (0). Measuring leaves the
    // position alone, so the drawing below starts from the same point.
    measuring.drawStretchedDelimiter(measured, text, QStringLiteral("{"), position, content, 1, 1, 18, 0);
    EXPECT_EQ(position, IntPoint(150, -1500));

    MExtent drawnExtent;
    const QImage image = drawn([&](MDrawContext& context) {
        context.drawStretchedDelimiter(drawnExtent, text, QStringLiteral("{"), position, content, 1, 0, 18, 0);
    });
    EXPECT_EQ(drawnExtent, measured);
    EXPECT_EQ(position, IntPoint(150 + measured.width(), -1500));

    // The brace spans about the content's height: 900 units are 60 pixels,
    // from the content's top at row 100 - 43.
    const QRect ink = inkBounds(image);
    EXPECT_NEAR(ink.height(), 60, 8);
    EXPECT_NEAR(ink.top(), 100 - 43, 6);
    // The start x of 150 is column 10; one pixel of slack on each side allows for antialiasing.
    EXPECT_GE(ink.left(), 10 - 1);
    EXPECT_LE(ink.right(), 10 + measured.width() / 15 + 1);
}

TEST_F(GlyphPrimitivesTest, AngleBracketExtentAndStroke)
{
    // The numbers below hold only for a font whose space is 60 units wide, so the test stops here
    // for any other.
    ASSERT_EQ(measuring.spaceWidth(text), 60);
    IntPoint position(300, -1500);
    MExtent extent;
    measuring.drawAngleBracket(extent, MExtent(100, 600, 150), true, position, text, 1);
    // The width is the 60 units of a space, not the content's 100.
    EXPECT_EQ(extent, MExtent(60, 560, 140));
    EXPECT_EQ(position.x, 300);

    QPen penAfter;
    const QImage image = drawn([&](MDrawContext& context) {
        context.painter()->setPen(QPen(Qt::blue, 3));
        MExtent drawnExtent;
        context.drawAngleBracket(drawnExtent, MExtent(100, 600, 150), false, position, text, 0);
        penAfter = context.painter()->pen();
    });
    // Measuring left x at 300; drawing moved it on by the extent's width, 300 + 60.
    EXPECT_EQ(position.x, 360);
    EXPECT_EQ(penAfter, QPen(Qt::blue, 3));
    // The right bracket's tip points right, at mid height.
    const QRect ink = inkBounds(image);
    // Columns 20 and 24 are 300 / 15 and 360 / 15, the positions before and after the drawing.
    EXPECT_NEAR(ink.left(), 20, 1);
    EXPECT_NEAR(ink.right(), 24, 1);
    EXPECT_NEAR(ink.height(), 560 / 15, 2);
}

TEST_F(GlyphPrimitivesTest, RadicalSignFillsFromHookToBarEnd)
{
    const MExtent box(900, 450, 0);
    const int hook = 200;
    QPen penAfter;
    const QImage image = drawn([&](MDrawContext& context) {
        context.painter()->setPen(QPen(Qt::darkRed));
        context.drawRadicalSign(text, IntPoint(300, -2400), hook, box);
        penAfter = context.painter()->pen();
    });
    EXPECT_EQ(penAfter.color(), QColor(Qt::darkRed));
    const QRect ink = inkBounds(image);
    // Stops here if nothing was drawn, as the edges of a null rectangle would only give misleading
    // failures below.
    ASSERT_FALSE(ink.isNull());
    // Origin at pixel (20, 160); the bar's top at 450 units (30 px) above,
    // its right end at 1100 units (73 px) to the right.
    EXPECT_NEAR(ink.top(), 130, 1);
    EXPECT_NEAR(ink.right(), 20 + 73, 1);
    EXPECT_NEAR(ink.left(), 20, 2);
    // The vertex sits three quarters of the descent of "x" (43 units, about
    // 3 pixels) above the baseline.
    EXPECT_NEAR(ink.bottom(), 157, 1);
    // Filled in the pen's colour (thin strokes blend, so the colour is read
    // from well-covered pixels), without an outline of another colour.
    int covered = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The stored channels are scaled by alpha: dark red (128, 0, 0) at alpha 192 is kept
            // as red 96. Undoing that gives back about 128, and the tolerance of 2 absorbs the
            // rounding.
            const QRgb p = qUnpremultiply(image.pixel(x, y));
            if (qAlpha(p) > 128) {
                ++covered;
                EXPECT_NEAR(qRed(p), 128, 2);
                EXPECT_LE(qGreen(p) + qBlue(p), 2);
            }
        }
    }
    // Without this count the colour checks would also pass on an image with no well-covered pixel.
    EXPECT_GT(covered, 20);
}

TEST_F(GlyphPrimitivesTest, RadicalSignTooSmallDrawsNothing)
{
    const QImage image = drawn([&](MDrawContext& context) {
        context.drawRadicalSign(text, IntPoint(300, -2400), 0, MExtent(0, 0, 0));
    });
    EXPECT_TRUE(inkBounds(image).isNull());
}

TEST_F(GlyphPrimitivesTest, DecoysGoBetweenCharactersOnly)
{
    struct Case
    {
        const char* text;
        int decoys;
    };
    for (const Case c : {Case{"a", 0}, Case{"ab", 1}, Case{"abcd", 3}, Case{"", 0}}) {
        // The counter keeps running, so only its difference tells how many random numbers this
        // text used: one for each decoy.
        const uint64_t before = threadRandDrawCount();
        IntPoint position(0, -1000);
        drawn([&](MDrawContext& context) {
            drawTextWithDecoys(context, text, QString::fromLatin1(c.text), position, Qt::black, Qt::white);
        });
        EXPECT_EQ(threadRandDrawCount() - before, uint64_t(c.decoys)) << c.text;
        // Without decoys the text advances by exactly its measured width; each decoy takes room of
        // its own, so otherwise it must end further right.
        if (c.decoys == 0)
            EXPECT_EQ(position.x, measuring.measureText(text, QString::fromLatin1(c.text)).width());
        else
            EXPECT_GT(position.x, measuring.measureText(text, QString::fromLatin1(c.text)).width());
    }
}

TEST_F(GlyphPrimitivesTest, DecoysUseTheirOwnColour)
{
    const QImage image = drawn([&](MDrawContext& context) {
        IntPoint position(0, -1000);
        drawTextWithDecoys(context, text, QStringLiteral("HHH"), position, Qt::black, Qt::red);
    });
    // Three characters leave two gaps for decoys. Only fully opaque pixels of the exact colour
    // count, so a blended edge cannot set either flag.
    bool black = false;
    bool red = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            black |= qAlpha(p) == 255 && p == qRgb(0, 0, 0);
            red |= qAlpha(p) == 255 && p == qRgb(255, 0, 0);
        }
    }
    EXPECT_TRUE(black);
    EXPECT_TRUE(red);
}

TEST_F(GlyphPrimitivesTest, RightToLeftEndsAtTheStartOfTheFirstCharacter)
{
    // The same seed before each run makes the runs draw the same random numbers, without which
    // their distances could not be compared.
    threadSrand(7);
    IntPoint leftwards(2800, -1000);
    drawn([&](MDrawContext& context) {
        drawTextWithDecoysRightToLeft(context, text, QStringLiteral("note"), leftwards, Qt::black, Qt::white);
    });
    // The text is laid out leftwards from x 2800, and the decoys push its end beyond the plain
    // width.
    EXPECT_LT(leftwards.x, 2800 - measuring.measureText(text, QStringLiteral("note")).width());

    // The same decoys left to right from there end where the leftward call
    // started.
    threadSrand(7);
    // A second leftward run, starting where the first one ended.
    IntPoint rightwards = leftwards;
    drawn([&](MDrawContext& context) {
        drawTextWithDecoysRightToLeft(context, text, QStringLiteral("note"), rightwards, Qt::black, Qt::white);
    });
    threadSrand(7);
    IntPoint forward = leftwards;
    drawn([&](MDrawContext& context) {
        drawTextWithDecoys(context, text, QStringLiteral("note"), forward, Qt::black, Qt::white);
    });
    // Four characters have three gaps, and the tolerance allows the width of one "W" for each.
    EXPECT_NEAR(forward.x, 2800, 3 * measuring.measureText(text, QStringLiteral("W")).width());
    // With equal seeds both leftward runs cover the same distance: if the first goes from 2800 to
    // 2000, the second must end at 1200.
    EXPECT_EQ(leftwards.x - rightwards.x, 2800 - leftwards.x);
}

TEST_F(GlyphPrimitivesTest, LegacyIntegralStretchesTheIntegralSign)
{
    // Declared first so that it is in force while the font and the symbol's text are looked up and
    // drawn.
    const SymbolModeGuard legacy(false);
    const QFont integralFont = symbolFont(text, QFont::StyleNormal);
    const QImage image = drawn([&](MDrawContext& context) {
        IntPoint position(300, -1500);
        MExtent extent;
        context.drawStretchedDelimiter(extent, integralFont, symbolText(SymbolIntegral), position,
                                       MExtent(300, 900, 250), 0, 0, 5, 12);
    });
    // An integral sign is a tall thin stroke, far taller than wide; the
    // letter of its code ("ò") would be about as wide as tall.
    const QRect ink = inkBounds(image);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GT(ink.height(), 2 * ink.width());
}

} // namespace
