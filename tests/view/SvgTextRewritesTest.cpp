// The simplifier's text rewrites: path data, polyline points, transforms and
// colours, each a table of input and expected text.

#include "view/svg/SvgPathData.h"
#include "view/svg/SvgWriter.h"

#include <QRectF>
#include <gtest/gtest.h>

namespace svgtextrewritestest {

struct PathCase
{
    const char* data;
    bool close;
    const char* expected;
};

TEST(SvgPathDataTest, RewritesIntoShortestForms)
{
    const PathCase cases[] = {
        // Horizontal and vertical lines become h and v.
        {"M100,200 L105,200 L105,230", true, "M100,200h5v30"},
        // On equal length the absolute form stays.
        {"M10,20 L30,20", true, "M10,20H30"},
        {"M10,-20 L10,-30", true, "M10-20V-30"},
        // Diagonal lines: relative only when strictly shorter.
        {"M100,200 L95,192", true, "M100,200l-5-8"},
        {"M100,100 L1,2", true, "M100,100L1,2"},
        // A line back to the start closes only when closing is allowed.
        {"M100,100 L110,100 L110,110 L100,100", true, "M100,100h10v10z"},
        {"M100,100 L110,100 L110,110 L100,100", false, "M100,100h10v10l-10-10"},
        // Every other repeated letter is implied.
        {"M100,100 L99,98 L96,94 L91,88", true, "M100,100l-1-2-3-4l-5-6"},
        // A negative absolute pair right after the moveto needs no letter.
        {"M100,100 L-5,3", true, "M100,100-5,3"},
        // Curves: all three pairs relative to the start point.
        {"M100,100 C101,102 103,104 105,100", true, "M100,100c1,2 3,4 5,0"},
        {"M100,100 C101,102 103,104 105,100 C104,99 103,98 102,97", true, "M100,100c1,2 3,4 5,0-1-1-2-2-3-3"},
        {"M0,0 C10,10 20,-5 30,0", true, "M0,0C10,10 20-5 30,0"},
        // Rewritten coordinates have six significant digits.
        {"M0,0 L12.345678,0", true, "M0,0H12.3457"},
        // Left alone: exponents, closed or other commands, a second moveto,
        // arcs, a single segment, relative data, unreadable pairs.
        {"M1e-5,0 L1,2", true, "M1e-5,0 L1,2"},
        {"M0,0 L1,2 Z", true, "M0,0 L1,2 Z"},
        {"M0,0 H5 L1,2", true, "M0,0 H5 L1,2"},
        {"M0,0 L1,2 M3,4 L5,6", true, "M0,0 L1,2 M3,4 L5,6"},
        {"M0,0 A5,5 0 0 1 10,0", true, "M0,0 A5,5 0 0 1 10,0"},
        {"M1,2 3,4", true, "M1,2 3,4"},
        {"M0,0 l1,2 L3,4", true, "M0,0 l1,2 L3,4"},
        {"M0,0 L1,2,3 L4,5", true, "M0,0 L1,2,3 L4,5"},
        {"M0,0 C1,2 3,4 L5,6", true, "M0,0 C1,2 3,4 L5,6"},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(simplifyPathData(QString::fromLatin1(c.data), c.close), QLatin1String(c.expected)) << c.data;
}

TEST(SvgPathDataTest, SegmentsMoveTheCurrentPointToTheirEnd)
{
    double x = 100;
    double y = 200;
    EXPECT_EQ(relativeLineSegment(QStringLiteral("L100,230"), x, y), QLatin1String("v30"));
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 230);
    EXPECT_EQ(relativeCurveSegment(QStringLiteral("C101,231 102,232 110,240"), x, y), QLatin1String("c1,1 2,2 10,10"));
    EXPECT_EQ(x, 110);
    EXPECT_EQ(y, 240);
    EXPECT_EQ(splitPathSegments(QStringLiteral("M1,2 L3,4 C5,6 7,8 9,10")),
              QStringList({QStringLiteral("M1,2"), QStringLiteral("L3,4"), QStringLiteral("C5,6 7,8 9,10")}));
}

TEST(SvgPathDataTest, PolylinePointsBecomeOpenPathData)
{
    const std::pair<const char*, const char*> absolute[] = {
        {"1,2 3,4 5,6", "M1,2 L3,4 L5,6"},
        {" 10,10 50,30.25 ", "M10,10 L50,30.25"},
        {"", ""},
    };
    for (const auto& [points, expected] : absolute)
        EXPECT_EQ(pointsToAbsolutePath(QString::fromLatin1(points)), QLatin1String(expected)) << points;
    // No "z" for a polyline, even when it ends where it began.
    EXPECT_EQ(polylinePointsToPathData(QStringLiteral("100,100 110,100 100,100")), QLatin1String("M100,100h10H100"));
}

TEST(SvgPathDataTest, BoundsCoverEveryCommandForm)
{
    const std::pair<const char*, QRectF> cases[] = {
        {"M100,200h5v30", QRectF(100, 200, 5, 30)},
        {"M0,0c1,2 3,-4 5,0", QRectF(0, -4, 5, 6)},
        {"M10,10 20,30-5,3", QRectF(-5, 3, 25, 27)},
        {"M0,0h5M10,0h5", QRectF(0, 0, 15, 0)},
        {"M1,1l2,2z m5,5 1,1", QRectF(1, 1, 6, 6)},
    };
    for (const auto& [data, expected] : cases) {
        QRectF bounds;
        ASSERT_TRUE(pathDataBounds(QString::fromLatin1(data), bounds)) << data;
        EXPECT_EQ(bounds, expected) << data;
    }
    QRectF unused;
    for (const char* unreadable : {"M0,0 A5,5 0 0 1 10,0", "L1,2", "M0,0 L1", "M0,0 L1,x", ""})
        EXPECT_FALSE(pathDataBounds(QString::fromLatin1(unreadable), unused)) << unreadable;
}

TEST(SvgTransformTest, PureScalesBecomeScale)
{
    const std::pair<const char*, const char*> cases[] = {
        {"matrix(2, 0, 0, 2, 0, 0)", "scale(2)"},
        {"matrix(0.5,0,0,0.25,0,0)", "scale(.5,.25)"},
        {"matrix(-0.5,0,0,-0.5,0,0)", "scale(-.5)"},
        {"matrix(1,0,0,1,0,0)", "scale(1)"},
        {"matrix(1,1e-15,0,1,0,0)", "scale(1)"},
        // Translation, rotation or skew: unchanged, spaces and all.
        {"matrix(1,0,0,1,10,20)", "matrix(1,0,0,1,10,20)"},
        {"matrix(1, 0.5, 0, 1, 0, 0)", "matrix(1, 0.5, 0, 1, 0, 0)"},
        // Not a single six-number matrix: unchanged.
        {"matrix(1,0,0,1,0)", "matrix(1,0,0,1,0)"},
        {"matrix(a,0,0,1,0,0)", "matrix(a,0,0,1,0,0)"},
        {"matrix(2,0,0,2,0,0) translate(1)", "matrix(2,0,0,2,0,0) translate(1)"},
        {"translate(5)", "translate(5)"},
    };
    for (const auto& [transform, expected] : cases)
        EXPECT_EQ(simplifyTransform(QString::fromLatin1(transform)), QLatin1String(expected)) << transform;
}

TEST(SvgColorTest, ShortensOnlyTheKnownForms)
{
    const std::pair<const char*, const char*> cases[] = {
        {"black", "#000"}, {"Black", "#000"},     {"BLACK", "#000"},     {"#ff0000", "red"},
        {"#f00", "red"},   {"#FFFFFF", "#FFF"},   {"#ffffff", "#FFF"},   {"#aabbcc", "#ABC"},
        {"#123456", "#123456"}, {"none", "none"}, {"#1a2b3c", "#1a2b3c"}, {"white", "white"},
        {"#aabbc", "#aabbc"},
    };
    for (const auto& [color, expected] : cases)
        EXPECT_EQ(shortenColor(QString::fromLatin1(color)), QLatin1String(expected)) << color;
}

} // namespace svgtextrewritestest
