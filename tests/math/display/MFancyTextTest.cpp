/*
 * Checks styled text runs, each a string with style bits, a point size, a font family and a
 * colour, from construction through markup and archiving to drawing. Records are made and read
 * back through shared helpers, and some are also compared with bytes written out by hand.
 * Measuring and drawing go through the same draw() call, whose last argument is 1 to measure and 0
 * to paint; painted images are then scanned for rows of ink. The Symbol family gets separate
 * treatment in markup, loading and drawing, and the drawing tests set the symbol mode through a
 * guard object.
 */
#include "math/display/MFancyText.h"

#include "DisplayRecordSupport.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/SymbolModeGuard.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include <QFont>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace displayrecords;

// Regular black 12-point text in this family is the baseline for markup: it needs no span, and
// other texts list just what differs from it.
constexpr const char* kTimes = "Times New Roman";
constexpr const char* kSymbol = "Symbol";
// Style flags are bits that combine with |. They are stored in records as they stand, for example
// bold with underline as 5, so their values must not change.
constexpr int kBold = MFancyText::StyleBold;
constexpr int kItalic = MFancyText::StyleItalic;
constexpr int kUnderline = MFancyText::StyleUnderline;
constexpr int kOverline = MFancyText::StyleOverline;

// Measures without an image to paint on. The context and the origin are throwaway locals, so
// repeated calls do not affect each other.
MExtent measuredText(MFancyText& text)
{
    MDrawContext context;
    IntPoint origin;
    MExtent extent;
    return text.draw(extent, context, origin, 1);
}

// --- Construction and style -----------------------------------------------------------

TEST(MFancyTextTest, FactoryObjectIsBoldItalicUntilLoaded)
{
    // The smart pointer owns the created object; the typed pointer below is merely a view of it
    // and must not be deleted.
    std::unique_ptr<CObject> made(MFancyText::classRecord.createObject());
    auto* text = dynamic_cast<MFancyText*>(made.get());
    ASSERT_NE(text, nullptr);
    // Created without a record, the object is not plain: both bold and italic are set.
    EXPECT_TRUE(text->equals(MFancyText("", kBold | kItalic, 12, kTimes, 0)));

    *text = loadedRecord<MFancyText>(recordOf(MFancyText("plain", 0, 12, kTimes, 0)));
    EXPECT_EQ(text->styleFlags(), 0);
    EXPECT_EQ(text->text(), "plain");
}

TEST(MFancyTextTest, StyleFromAndToFont)
{
    QFont font(QStringLiteral("Arial"));
    // One point is 20 pixels and the division drops the remainder: 310 / 20 = 15.5 becomes size
    // 15. In the other direction below, 10 points give 200 pixels.
    font.setPixelSize(310);
    font.setItalic(true);
    font.setUnderline(true);
    // Weights from demi-bold up count as bold, but converting back gives QFont::Bold, so the exact
    // weight does not survive the trip.
    font.setWeight(QFont::DemiBold);
    const MFancyText fromFont("t", font);
    EXPECT_EQ(fromFont.styleFlags(), kBold | kItalic | kUnderline);
    EXPECT_EQ(fromFont.size(), 15);
    EXPECT_EQ(fromFont.family(), "Arial");
    // A QFont carries no colour, so the text falls back to 0, which is black.
    EXPECT_EQ(fromFont.color(), 0);

    // Medium (500) is not yet bold.
    font.setWeight(QFont::Medium);
    font.setItalic(false);
    font.setUnderline(false);
    EXPECT_EQ(MFancyText("t", font).styleFlags(), 0);

    const QFont back = MFancyText("t", kBold | kItalic | kUnderline | kOverline, 10, "Arial", 0).font();
    EXPECT_EQ(back.family(), QStringLiteral("Arial"));
    EXPECT_EQ(back.pixelSize(), 200);
    EXPECT_TRUE(back.italic());
    EXPECT_TRUE(back.underline());
    // The overline flag is not handed to the font. Drawing has to add that line itself, which the
    // last test checks.
    EXPECT_FALSE(back.overline());
    EXPECT_EQ(back.weight(), QFont::Bold);
    EXPECT_EQ(MFancyText("t", 0, 12, kTimes, 0).font().weight(), QFont::Normal);
}

TEST(MFancyTextTest, EqualityAndHighlight)
{
    const MFancyText base("Area", kUnderline, 12, kTimes, 2799100);
    // Each unequal row differs from the base in a single property. The family counts with its case
    // here, unlike in isHighlight() below.
    const struct
    {
        MFancyText other;
        bool equal;
    } rows[] = {
        {MFancyText("Area", kUnderline, 12, kTimes, 2799100), true},
        {MFancyText("area", kUnderline, 12, kTimes, 2799100), false},
        {MFancyText("Area", kUnderline | kBold, 12, kTimes, 2799100), false},
        {MFancyText("Area", kUnderline, 13, kTimes, 2799100), false},
        {MFancyText("Area", kUnderline, 12, "times new roman", 2799100), false},
        {MFancyText("Area", kUnderline, 12, kTimes, 0), false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(base.equals(row.other), row.equal) << row.other.text().c_str();

    EXPECT_TRUE(MFancyText::makeHighlight("Area").equals(base));
    EXPECT_TRUE(base.isHighlight());
    // Only the family is compared without regard to case.
    EXPECT_TRUE(MFancyText("x", kUnderline, 12, "TIMES NEW ROMAN", 2799100).isHighlight());
    // The style must match exactly; having the underline is not enough once another bit is set.
    EXPECT_FALSE(MFancyText("x", kUnderline | kOverline, 12, kTimes, 2799100).isHighlight());
    EXPECT_FALSE(MFancyText("x", kUnderline, 11, kTimes, 2799100).isHighlight());
    EXPECT_FALSE(MFancyText("x", kUnderline, 12, "Arial", 2799100).isHighlight());

    // All five properties start out different, so one that the assignment missed would break the
    // match.
    MFancyText assigned("old", 0, 8, "Arial", 5);
    assigned = base;
    EXPECT_TRUE(assigned.equals(base));
}

// --- Markup ---------------------------------------------------------------------------

TEST(MFancyTextTest, DelimitedMarkupGoldenRows)
{
    // Sizes are written relative to 12 points, without a leading zero: 10 / 12 gives .83em, 18 /
    // 12 gives 1.5em and 24 / 12 gives 2em. Size 12, black and Times in any case are left out, and
    // an empty text gives no markup however it is styled. Arial gets a list of fallbacks, while
    // other families are quoted by name. A line break is removed from a family but kept in the
    // text.
    const struct
    {
        MFancyText text;
        const char* expected;
    } rows[] = {
        {MFancyText("a<b & c", 0, 12, kTimes, 0), "a&lt;b &amp; c"},
        {MFancyText("x", 0, 12, "times new roman", 0), "x"},
        {MFancyText("", kBold, 30, "Arial", 255), ""},
        {MFancyText("yes", kBold, 10, kTimes, 255),
         "<span style=\"font-weight:bold;font-size:.83em;color:red\">yes</span>"},
        {MFancyText("t", kItalic | kUnderline | kOverline, 12, "ARIAL", 0),
         "<span style=\"font-style:italic;text-decoration:underline overline;"
         "font-family:Arial,Helvetica,sans-serif\">t</span>"},
        {MFancyText("t", kOverline, 18, kTimes, 0),
         "<span style=\"text-decoration:overline;font-size:1.5em\">t</span>"},
        {MFancyText("t", kUnderline, 24, "Courier New", 0),
         "<span style=\"text-decoration:underline;font-family:'Courier New';font-size:2em\">t</span>"},
        {MFancyText("Area", kUnderline, 12, kTimes, 2799100),
         "<span style=\"text-decoration:underline;color:#FCB52A\">Area</span>"},
        // A family from a document cannot end the CSS string, the style
        // attribute or the span.
        {MFancyText("t", 0, 12, "x';}\"><script>\\", 0),
         "<span style=\"font-family:'x\\27 ;}&quot;&gt;&lt;script&gt;\\5c '\">t</span>"},
        {MFancyText("a\nb", 0, 12, "Bad\nFamily", 0), "<span style=\"font-family:'BadFamily'\">a\nb</span>"},
        {MFancyText("<i>", kItalic, 12, kSymbol, 0),
         "<span style=\"font-style:italic;font-family:'Symbol'\">&lt;i&gt;</span>"},
    };
    for (const auto& row : rows) {
        // The result is HTML in all three formats, since these texts are not mathematics. For the
        // same reason markup() gives nothing for LaTeX below.
        for (int format : {MarkupLatex, MarkupAsciiMath, MarkupShorter})
            EXPECT_EQ(row.text.delimitedMarkup(format), row.expected) << row.text.text().c_str() << " " << format;
        EXPECT_EQ(row.text.markup(MarkupLatex), "");
    }
}

TEST(MFancyTextTest, SymbolTextsHaveOnlyTheirSpecialMarkup)
{
    // The spaces around a sign are part of the text and turn into explicit LaTeX spacing, so the
    // sign with and without a trailing space are separate rows.
    const struct
    {
        const char* text;
        const char* latex;
        const char* asciiMath;
    } rows[] = {
        {" = ", " \\(\\;=\\;\\) ", "`=`"},
        {"\u00B1", "\\(\\pm\\)", "\u00B1"},
        {"\u00B1 ", "\\(\\pm\\:\\)", "\u00B1 "},
    };
    for (const auto& row : rows) {
        // The family is matched without regard to case here, unlike the conversion on loading,
        // which wants the exact name.
        for (const char* family : {kSymbol, "SYMBOL"}) {
            const MFancyText text(row.text, 0, 12, family, 0);
            EXPECT_EQ(text.specialMarkup(MarkupLatex), row.latex);
            EXPECT_EQ(text.specialMarkup(MarkupAsciiMath), row.asciiMath);
            EXPECT_EQ(text.specialMarkup(MarkupShorter), row.asciiMath);
            // 3 is none of the three formats, and it gives an empty string instead of falling back
            // to one of them.
            EXPECT_EQ(text.specialMarkup(3), "");
            // Special markup brings its own delimiters, so it is passed on unchanged, without a
            // span or further escaping.
            EXPECT_EQ(text.delimitedMarkup(MarkupLatex), row.latex);
            EXPECT_EQ(text.delimitedMarkup(MarkupShorter), row.asciiMath);
            EXPECT_TRUE(text.supportsMarkup(MarkupLatex));
            EXPECT_FALSE(text.supportsMarkup(3));
        }
        // Special only in plain 12-point black Symbol.
        for (const MFancyText& other : {MFancyText(row.text, kBold, 12, kSymbol, 0),
                                        MFancyText(row.text, 0, 14, kSymbol, 0),
                                        MFancyText(row.text, 0, 12, kSymbol, 255),
                                        MFancyText(row.text, 0, 12, kTimes, 0)}) {
            EXPECT_EQ(other.specialMarkup(MarkupLatex), "");
        }
        EXPECT_FALSE(MFancyText(row.text, kBold, 12, kSymbol, 0).supportsMarkup(MarkupLatex));
    }
    // A text in Symbol supports markup just when it is one of the special ones, and the whole
    // string has to match: "=" without its spaces does not qualify. "Symbolic" is a different
    // family, so this limit does not apply to it.
    EXPECT_FALSE(MFancyText("p", 0, 12, kSymbol, 0).supportsMarkup(MarkupLatex));
    EXPECT_FALSE(MFancyText("=", 0, 12, kSymbol, 0).supportsMarkup(MarkupAsciiMath));
    EXPECT_TRUE(MFancyText("p", 0, 12, "Symbolic", 0).supportsMarkup(MarkupLatex));
}

// --- Archive --------------------------------------------------------------------------

TEST(MFancyTextTest, ArchiveRecord)
{
    // Integers take four bytes with the lowest first, and each string follows a byte with its
    // length. The colour 2799100 is 0x2AB5FC, hence FC B5 2A 00.
    const QByteArray expected = bytesOf({
        0x01, 0x00, 0x00, 0x00,                   // schema 1
        0x02, 'h', 'i',                           // text
        0x05, 0x00, 0x00, 0x00,                   // bold, underline
        0x0A, 0x00, 0x00, 0x00,                   // 10 points
        0x05, 'A', 'r', 'i', 'a', 'l',            // family
        0xFC, 0xB5, 0x2A, 0x00,                   // colour
    });
    const MFancyText original("hi", kBold | kUnderline, 10, "Arial", 2799100);
    // Storing and loading are each held against the fixed bytes, since a mistake made the same way
    // in both would pass a mere round trip.
    EXPECT_BYTES_EQ(recordOf(original), expected);
    const MFancyText back = loadedRecord<MFancyText>(expected);
    EXPECT_TRUE(back.equals(original));
    EXPECT_BYTES_EQ(recordOf(back), expected);

    QByteArray newer = expected;
    // The first byte is the lowest of the schema number, so this turns schema 1 into schema 2 and
    // leaves the rest valid.
    newer[0] = 2;
    QByteArray buffer = newer;
    CArchive ar(&buffer, CArchive::Load);
    MFancyText untouched("kept", 0, 12, kTimes, 0);
    EXPECT_THROW(untouched.serialize(ar), MLoadingFutureVersionException);
    EXPECT_EQ(untouched.text(), "kept");
}

TEST(MFancyTextTest, SymbolTextSavedAsUnicodeLoadsAsSymbolCodes)
{
    const struct
    {
        const char* family;
        const char* saved;
        const char* loaded;
    } rows[] = {
        {kSymbol, "\u03C0", "p"},
        {kSymbol, "\u03B1\u2264\u0398", "a\u00A3Q"},
        // Where two characters stand for one code, the table's choice
        // converts and the other stays.
        {kSymbol, "\u0394\u2206", "D\u2206"},
        {kSymbol, "\u03BC\u00B5", "m\u00B5"},
        {kSymbol, "\u2044\u2215\u2022\u2219", "\u00A4\u2215\u00B7\u2219"},
        {kSymbol, "\u03A9\u2126", "W\u2126"},
        {kSymbol, "\u20AC", "\u00A0"},
        {kSymbol, "\uF8E5\uF6D9\uF8FE", "`\u00D3\u00FE"},
        // The multiplication sign alone does not show a Unicode text; with
        // another symbol it converts too.
        {kSymbol, "\u00D7", "\u00D7"},
        {kSymbol, "2\u00F7\u00AC", "2\u00F7\u00AC"},
        {kSymbol, "2\u00D7\u03C0", "2\u00B4p"},
        // Degree and plus-minus keep their codes.
        {kSymbol, "\u00B1\u00B0\u03C0", "\u00B1\u00B0p"},
        // Only the family "Symbol" exactly.
        {"symbol", "\u03C0", "\u03C0"},
        {kTimes, "\u03C0", "\u03C0"},
    };
    for (const auto& row : rows) {
        const MFancyText back = loadedRecord<MFancyText>(recordOf(MFancyText(row.saved, 0, 12, row.family, 0)));
        EXPECT_EQ(back.text(), row.loaded) << row.saved;
        EXPECT_EQ(back.family(), row.family);
    }
}

// --- Drawing --------------------------------------------------------------------------

TEST(MFancyTextTest, ExtentIsTrimmedToTheLine)
{
    // Italic Q keeps everything, so its row is decided by the last flag, which is tested first in
    // the loop; its descent flag is then not looked at.
    const struct
    {
        const char* text;
        int flags;
        bool keepsDescent;
        bool keepsFullExtent;
    } rows[] = {
        {"yes", 0, true, false},
        {"f(x)", 0, true, false},
        {"no", 0, false, false},
        {"Q", 0, false, false},
        {"Q", kItalic, true, true},
        {"no", kItalic, false, false},
    };
    MDrawContext context;
    for (const auto& row : rows) {
        MFancyText text(row.text, row.flags, 12, kTimes, 0);
        const MExtent raw = context.measureText(text.font(), text.text().toQString());
        // With a descent of 0 the expected extents with and without it would coincide, and the
        // rows could no longer be told apart.
        ASSERT_GT(raw.descent(), 0);
        // A seventh of the height is cut off, rounded down. With a raw height of 70 and a descent
        // of 15 the trim is 10, which leaves 60 with the descent or 45 without it.
        const int trim = raw.height() / 7;
        const MExtent extent = measuredText(text);
        EXPECT_EQ(extent.width(), raw.width()) << row.text;
        if (row.keepsFullExtent) {
            EXPECT_EQ(extent, raw) << row.text;
        } else if (row.keepsDescent) {
            EXPECT_EQ(extent, MExtent(raw.width(), raw.height() - trim, raw.descent())) << row.text;
        } else {
            EXPECT_EQ(extent, MExtent(raw.width(), raw.height() - trim - raw.descent(), 0)) << row.text;
        }
    }
}

TEST(MFancyTextTest, SymbolCodesShowAsTheirCharactersInBothModes)
{
    MFancyText pi("p", 0, 12, kSymbol, 0);
    MDrawContext context;
    for (bool unicode : {false, true}) {
        // The mode has to be set before the font is fetched and the text measured, so that both
        // see the same mode within a pass.
        SymbolModeGuard mode(unicode);
        const QFont shownIn = symbolFont(pi.font(), QFont::StyleNormal);
        const int piWidth = context.measureText(shownIn, unicode ? QStringLiteral("\u03C0") : QStringLiteral("p")).width();
        // If pi were as wide as a Times "p", the width check below would pass even when the wrong
        // character was shown.
        ASSERT_NE(piWidth, context.measureText(cachedTimesFont(), QStringLiteral("p")).width());
        EXPECT_EQ(measuredText(pi).width(), piWidth) << unicode;
    }
}

// The rows of the image that hold ink of the colour, top to bottom.
QList<int> inkRows(const QImage& image, QRgb colour)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The colour must match exactly, but the alpha may be a little below full. Faint
            // pixels at the edges of letters are thereby left out.
            if (qAlpha(pixel) > 200 && qRed(pixel) == qRed(colour) && qGreen(pixel) == qGreen(colour)
                && qBlue(pixel) == qBlue(colour)) {
                rows.append(y);
                // One matching pixel settles the row, so each row is listed at most once and in
                // ascending order. first() is therefore the topmost ink and last() the lowest.
                break;
            }
        }
    }
    return rows;
}

QImage rendered(MFancyText& text, IntPoint& position, MExtent& extent)
{
    QImage image(300, 150, QImage::Format_ARGB32_Premultiplied);
    // The image starts with undefined pixels; clearing it to transparent makes sure that what
    // inkRows() finds was painted by the text.
    image.fill(Qt::transparent);
    MDrawContext context(&image);
    context.setZoom(0, 1);
    // The pen's own colour is replaced by the text's.
    QPen pen = context.painter()->pen();
    pen.setColor(Qt::green);
    context.painter()->setPen(pen);
    text.draw(extent, context, position, 0);
    // draw() has to put the caller's pen back, or whatever is painted next would take on the
    // text's colour.
    EXPECT_EQ(context.painter()->pen().color(), QColor(Qt::green));
    return image;
}

TEST(MFancyTextTest, DrawsInItsColourWithTheOverlineAboveTheText)
{
    constexpr QRgb kBlue = qRgb(0, 0, 255);
    // The same blue as above in the other byte order: here red is the lowest byte, while in a QRgb
    // it is blue.
    constexpr int kBlueColorRef = 0xFF0000;
    MFancyText plain("ab", 0, 24, kTimes, kBlueColorRef);
    MFancyText overlined("ab", kOverline, 24, kTimes, kBlueColorRef);

    IntPoint plainPosition(100, -1000);
    MExtent plainExtent;
    const QImage plainImage = rendered(plain, plainPosition, plainExtent);
    // Drawing advances the position it is given, so the second text needs a fresh one to start at
    // the same place.
    IntPoint overPosition(100, -1000);
    MExtent overExtent;
    const QImage overImage = rendered(overlined, overPosition, overExtent);

    // The overline takes up no room in the layout, so switching it on does not shift neighbouring
    // text.
    EXPECT_EQ(overExtent, plainExtent);
    EXPECT_EQ(overExtent, measuredText(overlined));
    EXPECT_EQ(overPosition.x, 100 + overExtent.width());
    const QList<int> plainRows = inkRows(plainImage, kBlue);
    const QList<int> overRows = inkRows(overImage, kBlue);
    // first() and last() need a list that is not empty, so nothing may be compared before this
    // holds.
    ASSERT_FALSE(plainRows.isEmpty());
    ASSERT_FALSE(overRows.isEmpty());
    // The overline adds ink above the letters, and nothing below.
    EXPECT_LT(overRows.first(), plainRows.first());
    EXPECT_EQ(overRows.last(), plainRows.last());
}

} // namespace
