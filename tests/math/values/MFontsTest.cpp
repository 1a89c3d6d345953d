/*
 * Pins down how text is measured and drawn in logical units, and how derived fonts and symbol
 * characters are chosen. The drawing tests pass a font and a text to a context and compare the
 * resulting extent or pixels with fixed numbers, with a second context or with a larger image. Two
 * kinds of state outlast a call: the layouts and space widths a context keeps, and the symbol
 * mode, which decides both the family and the characters used for symbols. Tests that compare the
 * two modes hold each one in the narrow scope of a guard. The fixed numbers rest on the metrics of
 * the fonts that fontOf yields.
 */
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"

#include "SymbolModeGuard.h"
#include "support/FontTestSupport.h"

#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

// GoogleTest builds a new fixture object for each test, so layouts kept during one test cannot
// influence the next.
class DrawTextTest : public ::testing::Test
{
protected:
    void SetUp() override { context.setZoom(0, 1); }

    MDrawContext context;
};

// Expected values are in logical units, and the height includes the descent: Times at 240 has an
// ascent of 274 - 58 = 216.
struct TextExtentCase
{
    const char* family;
    int pixelSize;
    int height;
    int descent;
};

class DrawTextExtentTest : public ::testing::TestWithParam<TextExtentCase>
{
};

// The vertical extent depends on size and family only, never on the text.
TEST_P(DrawTextExtentTest, HeightAndDescentFollowTheSizeAlone)
{
    const TextExtentCase& c = GetParam();
    const QFont font = fontOf(c.family, c.pixelSize);
    MDrawContext context;
    context.setZoom(0, 1);
    for (const QString& text : {QStringLiteral("x"), QStringLiteral("Hg"), QStringLiteral(""),
                                QStringLiteral("quite a long run of text (y)")}) {
        // drawText takes the position by reference and can move it, so each text starts from a new
        // one; measuring must leave it where it was.
        IntPoint position(100, -500);
        MExtent extent;
        context.drawText(extent, font, text, position, 1);
        EXPECT_EQ(extent.height(), c.height) << qPrintable(text);
        EXPECT_EQ(extent.descent(), c.descent) << qPrintable(text);
        EXPECT_EQ(position, IntPoint(100, -500));
    }
    EXPECT_EQ(fontLineHeight(font), c.height);
    // A line extent has the height and descent of measured text but no width, so adding it to
    // another extent can change only the vertical part.
    const MExtent line = MDrawContext::lineExtent(font);
    EXPECT_EQ(line.width(), 0);
    EXPECT_EQ(line.height(), c.height);
    EXPECT_EQ(line.descent(), c.descent);
}

INSTANTIATE_TEST_SUITE_P(Fonts, DrawTextExtentTest,
                         ::testing::Values(TextExtentCase{kTimesFamily, 240, 274, 58},
                                           TextExtentCase{kSymbolFamily, 240, 293, 53},
                                           TextExtentCase{kTimesFamily, 120, 137, 29},
                                           TextExtentCase{kSymbolFamily, 480, 586, 106}));

TEST_F(DrawTextTest, MeasuringKeepsThePositionAndDrawingAdvancesIt)
{
    const QFont font = fontOf(kTimesFamily, 240);
    IntPoint position(40, -300);
    MExtent measured;
    context.drawText(measured, font, QStringLiteral("abc"), position, 1);
    EXPECT_EQ(position, IntPoint(40, -300));
    EXPECT_GT(measured.width(), 0);

    MExtent drawn;
    // The last argument picks the mode: 1 only measures, 0 draws and moves x on by the width.
    // Consecutive runs therefore line up without the caller adding widths, while y stays on the
    // baseline.
    context.drawText(drawn, font, QStringLiteral("abc"), position, 0);
    EXPECT_EQ(drawn, measured);
    EXPECT_EQ(position, IntPoint(40 + measured.width(), -300));
}

TEST_F(DrawTextTest, EmptyTextHasNoWidth)
{
    // Even a null string yields the font's full line height and descent, so an empty run still
    // takes up its vertical room.
    MExtent extent = context.measureText(fontOf(kTimesFamily, 240), QString());
    EXPECT_EQ(extent, MExtent(0, 274, 58));
}

// QStringLiteral takes its length from the array, not from a terminator, so the embedded U+0000
// stays inside the text and the "y" behind it must still be measured.
TEST_F(DrawTextTest, ControlCharactersTakeNoRoom)
{
    // They have no glyph; tab and line breaks are not among them.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("a\u0001b\u001B"), QStringLiteral("ab")},
        {QStringLiteral("\u000Bx\u000C+\u0000y"), QStringLiteral("x+y")},
        {QStringLiteral("q\uFFFF"), QStringLiteral("q")},
    };
    for (const char* family : {kTimesFamily, kSymbolFamily}) {
        const QFont font = fontOf(family, 240);
        for (const auto& [controlled, clean] : cases)
            EXPECT_EQ(context.measureText(font, controlled), context.measureText(font, clean)) << family;
        EXPECT_GT(context.measureText(font, QStringLiteral("a\tb")).width(), context.measureText(font, QStringLiteral("ab")).width())
            << family;
    }
}

TEST_F(DrawTextTest, WidthsScaleWithTheSizeAndPutThePainterFontBack)
{
    const QFont painterFont = context.painter()->font();
    const int small = context.measureText(fontOf(kTimesFamily, 240), QStringLiteral("mmmm")).width();
    const int large = context.measureText(fontOf(kTimesFamily, 480), QStringLiteral("mmmm")).width();
    // Widths are whole units, so doubling the small one also doubles its rounding error; the
    // tolerance of 2 absorbs that.
    EXPECT_NEAR(large, 2 * small, 2);
    EXPECT_EQ(context.painter()->font(), painterFont);
}

// A context keeps the layouts of the texts it met: a kept one must be the
// one a fresh context makes, whatever font, style or symbol mode came first.
TEST_F(DrawTextTest, KeptLayoutsFollowTheFontAndTheSymbolMode)
{
    const QString texts[] = {QStringLiteral("w+q"), QStringLiteral("mmmm"), QStringLiteral(u"\u00BD\u00BE"), QString(QChar(0x2013))};
    QFont bold = fontOf(kTimesFamily, 240);
    bold.setBold(true);
    const QFont fonts[] = {fontOf(kTimesFamily, 240), bold, fontOf(kTimesFamily, 480), fontOf(kSymbolFamily, 240)};
    // Legacy mode comes round twice. In the last pass the shared context has already met each text
    // in both modes, so a layout kept without regard to the mode would differ from that of the
    // fresh context, which has nothing kept.
    for (const bool unicode : {false, true, false}) {
        const SymbolModeGuard mode(unicode);
        for (const QFont& font : fonts) {
            for (const QString& text : texts) {
                MDrawContext fresh;
                fresh.setZoom(0, 1);
                EXPECT_EQ(context.measureText(font, text), fresh.measureText(font, text))
                    << font.family().toStdString() << " bold " << font.bold() << " unicode " << unicode;
            }
        }
    }
}

// Text wholly outside an image is not drawn; what does land on it must be
// drawn as it would be on a larger image, slanted letters and all.
TEST(DrawTextOnImageTest, TextPartlyOffTheImageDrawsAsOnALargerOne)
{
    // 96 dots per inch are 96 / 0.0254 = 3779.5 dots per metre, rounded up.
    constexpr int kDotsPerMeterAt96Dpi = 3780;
    constexpr int kLogicalPerPixel = MDrawContext::kLogicalUnitsPerInch / 96;
    // Draws six words in a row from the given left edge. The resolution is set before the context
    // is built on the image, so device metrics read from then on are those of 96 dpi. The fill is
    // needed because a new QImage holds undefined pixels. The context ends with the lambda, before
    // the caller reads the image.
    const auto draw = [](QImage& image, int left) {
        image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
        image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
        image.fill(Qt::white);
        MDrawContext context(&image);
        context.setZoom(0, 1);
        QFont italic = fontOf(kTimesFamily, 360);
        italic.setItalic(true);
        IntPoint position(left, -500);
        MExtent extent;
        // An italic f reaches past its advance on both sides.
        for (const QString& word : {QStringLiteral("Wf"), QStringLiteral("f"), QStringLiteral("jf"), QStringLiteral("fy"),
                                    QStringLiteral("ff"), QStringLiteral("Qf")})
            context.drawText(extent, italic, word, position, 0);
    };
    QImage large(420, 60, QImage::Format_ARGB32_Premultiplied);
    draw(large, 0);
    QImage blank(large.size(), large.format());
    blank.fill(Qt::white);
    // Without this check the test could pass with nothing drawn, since white windows would match a
    // white large image.
    ASSERT_NE(large, blank);
    // Windows onto the line at many offsets, so that some edge falls on
    // the overhang of a letter drawn past its advance.
    for (int shift = 0; shift < 360; ++shift) {
        // The text starts shift pixels further left, so column x here corresponds to column x +
        // shift of the large image. The highest column read there is 39 + 359 = 398, inside its
        // width of 420.
        QImage window(40, 60, QImage::Format_ARGB32_Premultiplied);
        draw(window, -shift * kLogicalPerPixel);
        // Glyphs cut by the edge may be placed a fraction of a pixel apart;
        // a glyph left out is a difference of full ink.
        for (int y = 0; y < window.height(); ++y) {
            for (int x = 0; x < window.width(); ++x)
                ASSERT_NEAR(qGray(window.pixel(x, y)), qGray(large.pixel(x + shift, y)), 64)
                    << shift << ": " << x << "," << y;
        }
    }
}

// Liberation Serif stands for Times New Roman with the same advances: a
// space is a quarter and "m" seven ninths of an em.
TEST_F(DrawTextTest, TextFontMeasuresWithTimesMetrics)
{
    // 240 / 4 is exactly 60, but 240 * 7 / 9 is 186.7 and must come out as 187, so this width is
    // not truncated as the derived font sizes are.
    const QFont font = fontOf(kTimesFamily, 240);
    EXPECT_EQ(context.spaceWidth(font), 60);
    EXPECT_EQ(mWidth(context, font), 187);
}

TEST_F(DrawTextTest, ZoomDoesNotChangeLogicalMeasurements)
{
    const QFont font = fontOf(kTimesFamily, 240);
    const MExtent atOne = context.measureText(font, QStringLiteral("Quadratic 3x"));
    // The same context measures the same text again, so a layout it kept at the earlier zoom must
    // not alter the answer either.
    context.setZoom(0, 4);
    EXPECT_EQ(context.measureText(font, QStringLiteral("Quadratic 3x")), atOne);
}

// Unhinted metrics: the same logical widths on every device.
TEST_F(DrawTextTest, PdfAndImageMeasureAlike)
{
    // The order of these declarations matters. Destruction runs backwards: the context goes before
    // the writer it paints on, and the writer before the directory that holds its file.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPdfWriter pdf(dir.filePath(QStringLiteral("m.pdf")));
    MDrawContext onPdf(&pdf);
    onPdf.setZoom(0, 1);
    for (const QFont& font : {fontOf(kTimesFamily, 240), fontOf(kTimesFamily, 160), fontOf(kSymbolFamily, 240)}) {
        for (const QString& text : {QStringLiteral("Solve for x: 3x + 7 = 22"), QStringLiteral("iiiiiiii")}) {
            EXPECT_EQ(onPdf.measureText(font, text), context.measureText(font, text))
                << qPrintable(font.family()) << " " << qPrintable(text);
        }
    }
}

TEST_F(DrawTextTest, WorkerThreadsMeasureAlike)
{
    const QFont font = fontOf(kTimesFamily, 240);
    const QString text = QStringLiteral("Simplify the expression.");
    const MExtent here = context.measureText(font, text);
    MExtent there;
    // The worker builds its own context instead of borrowing the fixture's. It writes the result
    // through a reference, so wait() has to return before the result is read, and also before the
    // QThread is destroyed, which must not happen while it runs.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        MDrawContext own;
        own.setZoom(0, 1);
        there = own.measureText(font, text);
    }));
    worker->start();
    worker->wait();
    EXPECT_EQ(there, here);
}

// Space widths are kept for a few fonts at a time; asked in turn for more
// fonts than are kept, each answer is still the measured one.
TEST_F(DrawTextTest, SpaceWidthsMatchTheMeasuredSpaceForEveryFont)
{
    std::vector<QFont> fonts;
    for (int size : {120, 160, 240, 360, 480})
        fonts.push_back(fontOf(kTimesFamily, size));
    fonts.push_back(fontOf(kSymbolFamily, 240));
    fonts.push_back(italicFont(fontOf(kTimesFamily, 240)));
    // The rounds step through the seven fonts by 1, 2 and 3. Seven is prime, so each round still
    // visits each font once, but in another order: 0, 2, 4, 6, 1, 3, 5 in the second.
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < fonts.size(); ++i) {
            const QFont& font = fonts[(i * (round + 1)) % fonts.size()];
            EXPECT_EQ(context.spaceWidth(font), context.measureText(font, QStringLiteral(" ")).width())
                << qPrintable(font.family()) << " " << font.pixelSize() << " round " << round;
        }
    }
    // Sizes 120 and 480 must give different widths, which shows that the agreement above does not
    // come from one width answered for all fonts.
    EXPECT_NE(context.spaceWidth(fonts[0]), context.spaceWidth(fonts[4]));
}

TEST_F(DrawTextTest, MeasuredLengthsFollowTheirDefinitions)
{
    const QFont font = fontOf(kTimesFamily, 240);
    EXPECT_EQ(halfXWidth(context, font), context.measureText(font, QStringLiteral("x")).width() / 2);
    // Half of the line height 274, not of the letter's own height, because extents do not depend
    // on the text.
    EXPECT_EQ(halfHHeight(context, font), 137);
    EXPECT_EQ(xDescent(context, font), 58);
    // 274 * 3 / 5 = 164; a space's descent is 58 and its ascent 216.
    EXPECT_EQ(fractionNumeratorGap(context, font), 164 - 58);
    // The result is negative, 164 - 216 = -52, so code using this gap must cope with values below
    // zero.
    EXPECT_EQ(fractionDenominatorGap(context, font), 164 - 216);
    {
        // "Q" in the symbol family is 293 high; 274 * 7 / 18 = 106; the
        // script font (160) has descent 38.
        SymbolModeGuard legacy(false);
        EXPECT_EQ(scriptRaise(context, font), 293 - 106 - 38);
    }
    {
        // In Unicode mode the height that counts is 274, as for Times, so the raise falls from 149
        // to 130 for the same base font. A raise computed in one mode does not hold in the other.
        SymbolModeGuard unicode(true);
        EXPECT_EQ(scriptRaise(context, font), 274 - 106 - 38);
    }
}

TEST(MFontsTest, ScriptAndScaledSizesTruncate)
{
    EXPECT_EQ(fontPixelSize(scriptFont(fontOf(kTimesFamily, 240))), 160);
    // 240 * 5 / 7 = 171.4 gives 171, and 140 * 2 / 3 = 93.3 gives 93 below. scaledFont applies no
    // lower limit of 120, which is what sets it apart from legibleScaledFont.
    EXPECT_EQ(fontPixelSize(scaledFont(fontOf(kTimesFamily, 240), 5, 7)), 171);
    EXPECT_EQ(fontPixelSize(scaledFont(fontOf(kTimesFamily, 140), 2, 3)), 93);
    // A size that would truncate to nothing stays drawable.
    EXPECT_EQ(fontPixelSize(scriptFont(fontOf(kTimesFamily, 1))), 1);
}

// Scripts of small type keep 6 points (120), or their base's size where
// that is smaller; larger type scales as before.
TEST(MFontsTest, ScriptsOfSmallTypeStayLegible)
{
    // The expected size is the larger of two values: base * num / den truncated, and the smaller
    // of base and 120. A base of 140 at 12/20 gives 84 against 120, hence 120. A base of 100 at
    // 2/3 gives 66 against 100, so the script stays at its base's size instead of growing to 120.
    struct Case
    {
        int base;
        int num;
        int den;
        int expected;
    };
    const Case cases[] = {
        {240, 2, 3, 160}, {180, 2, 3, 120}, {140, 2, 3, 120}, {140, 12, 20, 120},
        {240, 12, 20, 144}, {240, 1, 2, 120}, {100, 2, 3, 100}, {1, 2, 3, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fontPixelSize(legibleScaledFont(fontOf(kTimesFamily, c.base), c.num, c.den)), c.expected)
            << c.base << " x " << c.num << "/" << c.den;
    }
    // scriptFont has the same lower limit: two thirds of 140 alone would be 93.
    EXPECT_EQ(fontPixelSize(scriptFont(fontOf(kTimesFamily, 140))), 120);
}

TEST(MFontsTest, FontLengthsAtTheDefaultSize)
{
    const QFont text = fontOf(kTimesFamily, 240);
    // This length and the next derive from the line height 274, not from the pixel size: 274 * 3 /
    // 5 = 164.4 and 274 * 7 / 18 = 106.6, both truncated.
    EXPECT_EQ(fontLineHeightThreeFifths(text), 164);
    EXPECT_EQ(scriptShift(text), 106);
    EXPECT_EQ(ruleThickness(text), 10);
    EXPECT_EQ(exponentRaise(text), 140);
    // The pixel size is the same but the family differs, so a rule thickness must be asked for the
    // font actually used.
    EXPECT_EQ(ruleThickness(fontOf(kSymbolFamily, 240)), 11);
}

TEST(MFontsTest, LineHeightOfAnOverflowingSizeIsMinusOne)
{
    // A Times line is taller than its pixel size (274 for 240), so at the largest int its height
    // no longer fits. The answer is then -1 rather than a wrapped number.
    EXPECT_EQ(fontLineHeight(fontOf(kTimesFamily, std::numeric_limits<int>::max())), -1);
}

TEST(MFontsTest, SymbolFontTestIsCaseSensitivePrefix)
{
    EXPECT_TRUE(isSymbolFont(fontOf("Symbol", 240)));
    EXPECT_TRUE(isSymbolFont(fontOf("Symbol MT", 240)));
    EXPECT_FALSE(isSymbolFont(fontOf("symbol", 240)));
    // This name contains the word, but not at its start, so it does not count as a symbol font.
    EXPECT_FALSE(isSymbolFont(fontOf("Standard Symbols PS", 240)));
}

TEST(MFontsTest, FontsBuiltFollowTheSymbolMode)
{
    const QFont base = fontOf(kTimesFamily, 240);
    {
        SymbolModeGuard legacy(false);
        EXPECT_EQ(symbolFont(base, QFont::StyleItalic).family(), QLatin1String(kSymbolFamily));
        EXPECT_EQ(symbolFont(base, QFont::StyleItalic).style(), QFont::StyleItalic);
        EXPECT_EQ(smallSymbolFont().family(), QLatin1String(kSymbolFamily));
    }
    {
        SymbolModeGuard unicode(true);
        EXPECT_EQ(symbolFont(base, QFont::StyleNormal).family(), QLatin1String(kTimesFamily));
        EXPECT_EQ(smallSymbolFont().family(), QLatin1String(kTimesFamily));
    }
    EXPECT_EQ(fontPixelSize(smallSymbolFont()), 140);
    EXPECT_EQ(italicFont(base).style(), QFont::StyleItalic);
    EXPECT_EQ(uprightFont(italicFont(base)).style(), QFont::StyleNormal);
}

TEST(MFontsTest, EachThreadKeepsItsOwnDefaultFont)
{
    // Repeated calls on one thread return a reference to the same object, so a change made through
    // it would reach later callers on that thread.
    QFont& mine = cachedTimesFont();
    EXPECT_EQ(&cachedTimesFont(), &mine);
    EXPECT_EQ(mine.family(), QLatin1String(kTimesFamily));
    EXPECT_EQ(fontPixelSize(mine), 240);
    EXPECT_EQ(mine.styleStrategy(), QFont::PreferQuality);
    EXPECT_EQ(fontPixelSize(largeTimesFont()), 320);

    // Starting from null proves that the lambda ran. The worker's font may be gone once its thread
    // has ended, so the pointer is only compared, not dereferenced. This thread's font is still
    // alive, so the addresses cannot match through reuse.
    const QFont* workers = nullptr;
    std::unique_ptr<QThread> worker(QThread::create([&workers] { workers = &cachedTimesFont(); }));
    worker->start();
    worker->wait();
    EXPECT_NE(workers, nullptr);
    EXPECT_NE(workers, &mine);
}

TEST(MFontsTest, StyleStrategyTextNamesTheSetBits)
{
    // 0x41 is PreferDefault (0x1) plus PreferQuality (0x40). Names run from the lowest bit to the
    // highest, whatever the order of the operands, with the separator only between them.
    EXPECT_EQ(styleStrategyText(0x41), QStringLiteral("PreferDefault| PreferQuality"));
    EXPECT_EQ(styleStrategyText(0), QString());
    EXPECT_EQ(styleStrategyText(QFont::NoFontMerging | QFont::NoAntialias),
              QStringLiteral("NoAntialias| NoFontMerging"));
}

// The code is an int because the spacing classes cover the small numbers 1 to 3 as well as
// letters.
struct SpaceCase
{
    int code;
    int leading;
    int trailing;
};

TEST(MFontsTest, LetterSpacesForEachLetterClass)
{
    // Space width 60 (a 240 font).
    const SpaceCase cases[] = {
        {1, 0, 15},  {2, 0, 33},  {3, 20, 0},  {'M', 12, 24}, {'N', 12, 24}, {'g', 12, 0}, {'x', 12, 0},
        {'f', 48, 54}, {'j', 36, 12}, {'p', 30, 0}, {'y', 24, 0}, {'F', 0, 20}, {'d', 0, 20}, {'Z', 0, 20},
        {'T', 0, 30}, {'l', 0, 12}, {'a', 0, 0},  {'e', 0, 0},
    };
    // Both results are in the units of the space width passed in: of 60, "f" gets 48 before it and
    // 54 after it, while "a" gets nothing on either side.
    for (const SpaceCase& c : cases) {
        EXPECT_EQ(leadingLetterSpace(60, c.code), c.leading) << c.code;
        EXPECT_EQ(trailingLetterSpace(60, c.code), c.trailing) << c.code;
    }
}

TEST(MFontsTest, SymbolTextInBothModes)
{
    {
        SymbolModeGuard unicode(true);
        EXPECT_EQ(symbolText(SymbolOmega), QString(QChar(0x03C9)));
        EXPECT_EQ(symbolText(SymbolRadical), QString(QChar(0x221A)));
        EXPECT_EQ(symbolText(SymbolMinus), QString(QChar(0x2212)));
        EXPECT_EQ(symbolText(5), QStringLiteral("?"));
    }
    {
        // Legacy text uses the symbol font's own encoding: "w" looks like an omega only in the
        // family that symbolFont picks in this mode. Text and font must therefore be obtained
        // under the same mode. The en dash is an exception and keeps its Unicode code point.
        SymbolModeGuard legacy(false);
        EXPECT_EQ(symbolText(SymbolOmega), QStringLiteral("w"));
        EXPECT_EQ(symbolText(SymbolRadical), QString(QChar(214)));
        EXPECT_EQ(symbolText(SymbolMinus), QStringLiteral("-"));
        EXPECT_EQ(symbolText(SymbolEnDash), QString(QChar(0x2013)));
        // A code with no symbol yields a visible "?" in both modes, not an empty string.
        EXPECT_EQ(symbolText(5), QStringLiteral("?"));
        EXPECT_EQ(symbolText(0), QStringLiteral("?"));
    }
}

} // namespace
