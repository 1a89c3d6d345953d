/*
 * Checks how a line style value turns its pen code, colour, width and alpha into Qt pens, brushes,
 * text and archive records. Most tests run a table of inputs against expected results, so a new
 * code or colour usually means one more row. The record tests build the expected bytes word by
 * word with one helper and read bytes back with the other, which pins the stored layout as well as
 * the round trip. The pen also depends on the live line thickness preference, so that test sets
 * the preference before asking for pens.
 */
#include "geometry/MElementStyle.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "model/MPreferences.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"
#include "support/PreferencesTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The bytes come in by value because the archive works on a pointer to a modifiable array, and the
// caller's copy has to stay intact for later comparison. An exception from serialize passes
// straight through, which the refusal test relies on.
MElementStyle loadStyle(QByteArray bytes)
{
    MElementStyle style;
    CArchive ar(&bytes, CArchive::Load);
    style.serialize(ar);
    return style;
}

// The words stand in record order: schema, colour, width, pen code and, from schema 2 on, alpha.
QByteArray styleRecord(std::initializer_list<int32_t> words)
{
    return storeToBytes([&](CArchive& ar) {
        for (int32_t word : words)
            ar.writeInt(word);
    });
}

} // namespace

TEST(MElementStyleTest, ShortCodesAreCompletedAndOtherCodesKept)
{
    // Codes 0 to 4 and 7 gain 0x2200, so 3 is stored as 0x2203. Code -1 becomes 0x2000, while 5
    // and codes that already have higher digits stay as given.
    const struct {
        int given;
        int stored;
    } cases[] = {
        {0, 0x2200}, {1, 0x2201}, {2, 0x2202}, {3, 0x2203}, {4, 0x2204}, {7, 0x2207},
        {-1, 0x2000}, {5, 5}, {0x2200, 0x2200}, {0x100, 0x100}, {0x0101, 0x0101},
    };
    for (const auto& c : cases) {
        // The constructor and the setter go through the same rows, so the two ways in must
        // complete a code alike.
        MElementStyle constructed(0, 10, c.given);
        EXPECT_EQ(constructed.penStyle(), c.stored) << c.given;
        MElementStyle set;
        set.setPenStyle(c.given);
        EXPECT_EQ(set.penStyle(), c.stored) << c.given;
    }
}

TEST(MElementStyleTest, EqualityComparesColourWidthCodeAndAlpha)
{
    const MElementStyle defaults;
    EXPECT_EQ(defaults.penStyle(), MElementStyle::DefaultPenStyle);
    EXPECT_EQ(defaults.width(), 10);
    EXPECT_EQ(defaults.color(), QColor(0, 0, 0, 255));

    // Both black solid lines of width 10, but the short code gets a flat cap.
    EXPECT_NE(MElementStyle(0, 10, 0), defaults);

    MElementStyle copy(defaults);
    EXPECT_EQ(copy, defaults);
    // Only the alpha differs from the default here, and that alone must make the styles unequal.
    copy.setColor(0, 128);
    EXPECT_NE(copy, defaults);
    copy.setColor(0);
    copy.setWidth(11);
    EXPECT_NE(copy, defaults);
    copy.reset();
    EXPECT_EQ(copy, defaults);
}

TEST(MElementStyleTest, RoleStylesMatchTheirTable)
{
    EXPECT_EQ(MElementStyle::workStyle().color(), QColor(50, 50, 255));
    EXPECT_EQ(MElementStyle::workStyle().penStyle(), 0x2201);
    EXPECT_EQ(MElementStyle::arcStyle().penStyle(), 0x2200);
    EXPECT_EQ(MElementStyle::answerStyle().color(), QColor(200, 0, 0));
    EXPECT_EQ(MElementStyle::answerStyle().width(), 15);
    // This colour is only five steps per channel away from the work colour, so telling the roles
    // apart needs an exact comparison.
    EXPECT_EQ(MElementStyle::auxiliaryStyle().color(), QColor(45, 45, 250));
    EXPECT_NE(MElementStyle::workStyle(), MElementStyle::arcStyle());
}

TEST(MElementStyleTest, ScaleWidthRoundsHalfAwayFromZero)
{
    // 10 x 1.25 = 12.5 goes up to 13, and -3 x 0.5 = -1.5 goes to -2. Adding a half and truncating
    // would give -1 for the negative width. A factor of zero gives width 0, with no minimum
    // applied.
    const struct {
        int width;
        double factor;
        int expected;
    } cases[] = {{10, 1.25, 13}, {10, 1.24, 12}, {3, 0.5, 2}, {-3, 0.5, -2}, {10, 0.0, 0}};
    for (const auto& c : cases) {
        MElementStyle style;
        style.setWidth(c.width);
        style.scaleWidth(c.factor);
        EXPECT_EQ(style.width(), c.expected) << c.width << " x " << c.factor;
    }
}

TEST(MElementStyleTest, PenFollowsCodeAndLineThickness)
{
    PreferencesGuard guard;
    livePreferencesForTesting().lineThickness = MPreferences::kLineThicknessBolder;

    // Code 0 is completed to 0x2200, which gives the solid line, flat cap and miter join below.
    // The bolder setting multiplies the width by 1.4, so 10 becomes 14.
    MElementStyle style(0xFF0000, 10, 0);
    QPen pen = style.pen();
    EXPECT_EQ(pen.width(), 14);
    // The colour number keeps red in its lowest byte and blue in its third, so 0xFF0000 is blue.
    EXPECT_EQ(pen.color(), QColor(0, 0, 255));
    EXPECT_EQ(pen.style(), Qt::SolidLine);
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
    // 7 x 1.4 = 9.8, truncated.
    EXPECT_EQ(style.pen(7).width(), 9);

    livePreferencesForTesting().lineThickness = MPreferences::kLineThicknessNormal;
    // The lowest digit picks the dash, the third from the right the cap (0 round, 1 square, 2
    // flat) and the highest the join (0 round, 1 bevel, 2 miter). So 0x1100 is a solid line with
    // square caps and bevel joins. Dash-dot keeps its square cap, unlike the other dashed rows.
    const struct {
        int code;
        Qt::PenStyle dash;
        Qt::PenCapStyle cap;
        Qt::PenJoinStyle join;
    } cases[] = {
        {0x2000, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin},
        // Square caps would fill the gaps of dashes and dots: they go flat.
        {0x0101, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin},
        {0x0102, Qt::DotLine, Qt::FlatCap, Qt::RoundJoin},
        {0x0104, Qt::DashDotDotLine, Qt::FlatCap, Qt::RoundJoin},
        {0x0103, Qt::DashDotLine, Qt::SquareCap, Qt::RoundJoin},
        {0x1100, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin},
        {0x2207, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin},
    };
    for (const auto& c : cases) {
        MElementStyle coded;
        coded.setPenStyle(c.code);
        const QPen codedPen = coded.pen();
        EXPECT_EQ(codedPen.width(), 10) << std::hex << c.code;
        EXPECT_EQ(codedPen.style(), c.dash) << std::hex << c.code;
        EXPECT_EQ(codedPen.capStyle(), c.cap) << std::hex << c.code;
        EXPECT_EQ(codedPen.joinStyle(), c.join) << std::hex << c.code;
    }
    MElementStyle bigDash(0, 10, 7);
    // Qt measures dash patterns in pen widths, so at width 10 this is 50 on and 40 off.
    EXPECT_EQ(bigDash.pen().dashPattern(), QList<qreal>({5.0, 4.0}));
}

TEST(MElementStyleTest, CodesOutsideTheTableKeepThePensSettings)
{
    MElementStyle style;
    style.setPenStyle(0x1101); // dash, square cap (made flat), bevel join
    // The result is dropped, but the call matters: it puts the dash, cap and join of 0x1101 into
    // the pen that the next call starts from.
    style.pen();
    style.setPenStyle(0x5505); // no dash, cap or join of the table
    const QPen pen = style.pen();
    EXPECT_EQ(pen.style(), Qt::DashLine);
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(pen.joinStyle(), Qt::BevelJoin);
}

TEST(MElementStyleTest, BrushTakesTheColour)
{
    MElementStyle style;
    style.setQColor(QColor(10, 20, 30, 40));
    const QBrush brush = style.brush();
    EXPECT_EQ(brush.style(), Qt::SolidPattern);
    EXPECT_EQ(brush.color(), QColor(10, 20, 30, 40));
}

TEST(MElementStyleTest, NamesColoursAndPenStyles)
{
    // The text gives width, colour, then dash, join and cap, which is not the order of the digits
    // in the code.
    EXPECT_EQ(MElementStyle().toString(), "10 x Black x Solid-Miter-Round");
    const struct {
        int colorRef;
        int alpha;
        int code;
        const char* text;
    } cases[] = {
        {0x0000FF, 255, 0, "10 x Red x Solid-Miter-Flat"},
        {0x03F2FD, 255, 1, "10 x Yellow x Dash-Miter-Flat"},
        {0xFF0000, 255, 0x1103, "10 x Blue x DashDot-Bevel-Square"},
        {0x2AB5FD, 255, 7, "10 x Orange x BigDash-Miter-Flat"},
        // A named colour that is not opaque is given by its channels.
        {0x0000FF, 254, 0x1000, "10 x RGBA(255, 0, 0, 254) x Solid-Bevel-Round"},
        {0x123456, 255, 0x3305, "10 x RGBA(86, 52, 18, 255) x Style?-Join?-Endcap?"},
    };
    for (const auto& c : cases) {
        MElementStyle style(c.colorRef, 10, c.code);
        // The constructor call carries no alpha, so the row's alpha is set in a second step.
        style.setColor(c.colorRef, c.alpha);
        EXPECT_STREQ(style.toString().c_str(), c.text);
    }
}

TEST(MElementStyleTest, RecordRoundTripsAndReadsTheOlderSchema)
{
    MElementStyle style(0x123456, 17, 3);
    style.setColor(0x123456, 77);
    const QByteArray bytes = storeToBytes([&](CArchive& ar) { style.serialize(ar); });
    // The short code 3 is saved in its completed form, 0x2203.
    EXPECT_BYTES_EQ(bytes, styleRecord({2, 0x123456, 17, 0x2203, 77}));

    const MElementStyle loaded = loadStyle(bytes);
    EXPECT_EQ(loaded, style);
    // serialize handles both directions and so is not const, hence the cast even for storing.
    EXPECT_EQ(storeToBytes([&](CArchive& ar) { const_cast<MElementStyle&>(loaded).serialize(ar); }), bytes);

    // Schema 1 has no alpha; the code is taken as stored, not completed.
    const MElementStyle old = loadStyle(styleRecord({1, 0x0000C8, 15, 0}));
    EXPECT_EQ(old.color(), QColor(200, 0, 0, 255));
    EXPECT_EQ(old.width(), 15);
    EXPECT_EQ(old.penStyle(), 0);
    // Saving again always writes schema 2: the missing alpha is now 255 and the code is still 0.
    EXPECT_EQ(storeToBytes([&](CArchive& ar) { const_cast<MElementStyle&>(old).serialize(ar); }),
              styleRecord({2, 0x0000C8, 15, 0, 255}));
}

TEST(MElementStyleTest, LoadingRefusesNewerSchemasAndShortRecords)
{
    // The record has all five words, so it is the schema number alone that is refused. The next
    // one has a known schema but ends before its alpha word.
    EXPECT_THROW(loadStyle(styleRecord({3, 0, 10, 0x2000, 255})), MLoadingFutureVersionException);
    EXPECT_THROW(loadStyle(styleRecord({2, 0, 10, 0x2000})), MArchiveException);
}
