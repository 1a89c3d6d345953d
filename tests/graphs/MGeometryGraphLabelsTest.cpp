#include "graphs/MGeometryGraph.h"

#include "LabelLayoutCheck.h"
#include "geometry/MLabel.h"
#include "geometry/MLabelLayout.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolyLine.h"
#include "graphs/MGraphCommands.h"
#include "math/display/MInequality.h"
#include "math/expression/MExpression.h"

#include <QColor>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

struct PlaneCase {
    const char* name;
    int xMin, xMax, yMin, yMax;
    int xKind, yKind;
    double size;
    const char* function;
};

constexpr int kPlain = MGeometryGraph::UnitPlain;
constexpr int kDegrees = MGeometryGraph::UnitDegrees;
constexpr int kRadians = MGeometryGraph::UnitRadians;
// The probe's 4-inch plane and the 2-inch one a question's graph gets.
constexpr double kLarge = 5760;
constexpr double kQuestion = 2880;

void PrintTo(const PlaneCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlaneLabels : public ::testing::TestWithParam<PlaneCase>
{
};

TEST_P(PlaneLabels, NoLabelMeetsAnotherNorIsStruckThrough)
{
    const PlaneCase& c = GetParam();
    MGeometryGraph plane(c.xMin, c.xMax, c.yMin, c.yMax, c.size, c.size, 1, 1, 0, 1, CString("P"), c.xKind,
                         c.yKind, 0);
    if (c.function)
        plane.graphFunction(MExpression(c.function), 0xFF0000, 0x0000FF, 1, 1, 1, 1, 0.01);
    labelcheck::expectClearLabels(plane);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PlaneLabels,
    ::testing::Values(PlaneCase{"TanInRadians", -7, 7, -5, 5, kRadians, kPlain, kLarge, "tan(x)"},
                      PlaneCase{"RadiansQuestionSize", -7, 7, -5, 5, kRadians, kPlain, kQuestion, "sin(x)"},
                      PlaneCase{"RadiansBoth", -4, 4, -4, 4, kRadians, kRadians, kLarge, nullptr},
                      PlaneCase{"Degrees", -360, 360, -2, 2, kDegrees, kPlain, kLarge, "sin(x)"},
                      PlaneCase{"DegreesQuestionSize", -180, 360, -3, 3, kDegrees, kPlain, kQuestion, nullptr},
                      PlaneCase{"Plain", -10, 10, -10, 10, kPlain, kPlain, kQuestion, "x^2-5"},
                      PlaneCase{"LargeRanges", -1000, 1000, -500, 500, kPlain, kPlain, kLarge, nullptr},
                      PlaneCase{"NegativeOnly", -20, -2, -15, -3, kPlain, kPlain, kLarge, nullptr},
                      PlaneCase{"Fine", -2, 2, -1, 3, kPlain, kPlain, kLarge, nullptr}),
    [](const ::testing::TestParamInfo<PlaneCase>& info) { return std::string(info.param.name); });

// Near the origin the first negative numbers of the two axes meet: one of
// them goes, the rest stay.
TEST(PlaneLabels, CollidingNumberNearOriginIsLeftOutAndTheOthersStay)
{
    MGeometryGraph plane(-7, 7, -5, 5, kLarge, kLarge, 1, 1, 0, 1, CString("P"), kRadians, kPlain, 0);
    int numbers = 0;
    int hidden = 0;
    for (const auto& entry : placeFigureLabels(plane)) {
        numbers += entry.axisNumber;
        hidden += !entry.shown;
        if (!entry.shown) {
            EXPECT_TRUE(entry.axisNumber);
        }
    }
    EXPECT_GT(numbers, 20);
    EXPECT_GE(hidden, 1);
    EXPECT_LE(hidden, 2);
}

// On a small radian plane the number -2 sits beside the denominator of -π/2,
// closer than the clearance but with the boxes apart: it reads on its own
// and stays; a number beside a fraction's bar would run on into it.
TEST(PlaneLabels, ANumberBesideOnlyADenominatorStays)
{
    MGeometryGraph plane(-4, 4, -6, 6, 2160, 2160, 1, 1, 1, 1, CString(""), kRadians, kPlain, 0);
    int numbers = 0;
    for (const auto& entry : placeFigureLabels(plane)) {
        numbers += entry.axisNumber;
        EXPECT_TRUE(entry.shown) << entry.label->name().data();
    }
    EXPECT_GE(numbers, 10);
}

// The grid line y = -1 runs through the fraction -3π/2 below the x axis at
// the height of its bar: it stops well short of the label on both sides,
// not at its box, where it would read as the bar drawn long.
TEST(PlaneLabels, ALineThroughAFractionStopsShortOfIt)
{
    MGeometryGraph plane(-6, 6, -6, 6, kQuestion, kQuestion, 1, 1, 1, 1, CString(""), kRadians, kPlain, 0);
    MShape copy = labelcheck::onlyStraightLinesInk(plane);
    const labelcheck::RenderedFigure rendered(copy);
    const double gridY = -kQuestion / 12;
    bool found = false;
    for (const auto& entry : placeFigureLabels(plane)) {
        if (entry.label->name() != CString("x = -3PI / 2 Label"))
            continue;
        found = true;
        ASSERT_TRUE(entry.shown);
        ASSERT_TRUE(entry.clearsBackground);
        ASSERT_LT(entry.box.bottom, gridY);
        constexpr int kShort = 40;
        int ink = 0;
        for (int d = 0; d <= kShort; d += 4) {
            for (const int x : {entry.box.left - d, entry.box.right + d}) {
                const QColor colour(rendered.image.pixel(rendered.pixelAt(x, gridY)));
                ink += std::min({colour.red(), colour.green(), colour.blue()}) < 240;
            }
        }
        EXPECT_EQ(ink, 0) << "the grid line runs up to the label";
    }
    EXPECT_TRUE(found);
}

// A shaded plane: the areas cleared behind the numbers get the shading and
// the axes back, so no hole shows in the region and the axes run on
// unbroken past their numbers.
TEST(PlaneLabels, ClearedNumbersLeaveShadingAndAxesWhole)
{
    MGeometryGraph plane(-10, 10, -10, 10, kLarge, kLarge, 1, 1, 1, 1, CString(""), kPlain, kPlain, 0);
    plane.graphInequality(MInequality("y<=9"), 0xAA0000, 0xAA0000, 0xAA0000, 80, 1, 1, 1, 0.01);
    // Drawing units of y = 8, below which the shading covers the window.
    constexpr int kShadedBelow = int(kLarge * 8 / 20);
    constexpr int kHalf = int(kLarge / 2);
    constexpr int kAround = 40;
    // Grey text: an untouched white pixel is then background showing
    // through the shading.
    labelcheck::forEachLeaf(plane, [](MGeometryElement& element) {
        if (auto* label = dynamic_cast<MLabel*>(&element))
            label->setTextColor(0x808080);
    });
    const labelcheck::RenderedFigure rendered(plane);
    int cleared = 0;
    for (const auto& entry : placeFigureLabels(plane)) {
        // Around it, with the margin looked at, inside the shaded window.
        const IntRect around(entry.box.left - kAround, entry.box.top + kAround, entry.box.right + kAround,
                             entry.box.bottom - kAround);
        const bool inside = around.left > -kHalf && around.right < kHalf && around.bottom > -kHalf &&
                            around.top < kShadedBelow;
        if (!entry.shown || !entry.clearsBackground || !inside)
            continue;
        ++cleared;
        int holes = 0;
        for (int x = around.left; x <= around.right; x += 8) {
            for (int y = around.bottom; y <= around.top; y += 8) {
                const QPoint pixel = rendered.pixelAt(x, y);
                holes += rendered.image.rect().contains(pixel) && rendered.image.pixel(pixel) == qRgb(255, 255, 255);
            }
        }
        EXPECT_EQ(holes, 0) << entry.label->name().data() << ": a hole in the shading";
    }
    EXPECT_GT(cleared, 30);
    // Along both axes, inside the window, every pixel is the axis's ink.
    int gaps = 0;
    for (int t = -2800; t <= 2800; t += 8) {
        for (const QPoint pixel : {rendered.pixelAt(t, 0), rendered.pixelAt(0, t)}) {
            const QColor colour(rendered.image.pixel(pixel));
            gaps += std::min({colour.red(), colour.green(), colour.blue()}) > 100;
        }
    }
    EXPECT_EQ(gaps, 0) << "an axis breaks";
}

// The points of the strokes of the plane's children from `first` on, one
// list a stroke; the plane's own leaves before them turn white and every
// label's text takes the strokes' colour.
std::vector<std::vector<MPoint>> strokesAmongInk(MGeometryGraph& plane, int first, int strokeColor)
{
    std::vector<std::vector<MPoint>> strokes;
    for (int i = 0; i < plane.elementCount(); ++i) {
        const auto visit = [&](MGeometryElement& leaf) {
            if (auto* label = dynamic_cast<MLabel*>(&leaf)) {
                label->setTextColor(strokeColor);
            } else if (i < first) {
                leaf.style().setColor(0xFFFFFF, 255);
            } else if (const auto* segment = dynamic_cast<const MSimpleLineSegment*>(&leaf)) {
                strokes.push_back({segment->point1(), segment->point2()});
            } else if (const auto* curve = dynamic_cast<const MSimplePolyLine*>(&leaf)) {
                strokes.emplace_back();
                for (int k = 0; k < curve->pointCount(); ++k)
                    strokes.back().push_back(curve->point(k));
            }
        };
        if (auto* nested = dynamic_cast<MShape*>(plane.elementAt(i)))
            labelcheck::forEachLeaf(*nested, visit);
        else
            visit(*plane.elementAt(i));
    }
    return strokes;
}

// The strokes of what the commands plot run on unbroken past the numbers,
// a segment as much as a curve, on the screen and in an SVG document: only
// the plane's own lines (axes and grid) and the dashed lines that guide the
// eye give way to a number. Each plane is drawn with its own lines in white
// and its numbers in the strokes' colour (an SVG document draws the numbers
// last, over everything), and every place along the strokes must show ink.
TEST(PlaneLabels, CommandStrokesRunUnbrokenPastTheNumbers)
{
    constexpr int kStrokeColor = 0xAA0000;
    constexpr double kAlong = 4.0;
    constexpr int kInk = 160;
    const char* const cases[] = {"y = x/2;line(-4, -1.6, 4, 2.4)", "line(-9, -0.4, 9, -0.4)", "line(-0.3, -9, -0.3, 9)"};
    for (const char* commands : cases) {
        MGeometryGraph plane(-10, 10, -10, 10, kQuestion, kQuestion, 1, 1, 0, 1, CString(""), kPlain, kPlain, 0);
        const int own = plane.elementCount();
        for (const QString& command : QString::fromLatin1(commands).split(QLatin1Char(';'))) {
            CString error;
            MGraphCommands::runUserCommand(plane, CString::fromQString(command), kStrokeColor, 1.0, CString(), error);
            ASSERT_TRUE(error.isEmpty()) << command.toStdString();
        }
        const std::vector<std::vector<MPoint>> strokes = strokesAmongInk(plane, own, kStrokeColor);
        ASSERT_FALSE(strokes.empty()) << commands;
        int cleared = 0;
        for (const auto& entry : placeFigureLabels(plane))
            cleared += entry.shown && entry.clearsBackground;
        ASSERT_GT(cleared, 10) << "the grid lines clear the numbers' boxes";
        for (const auto device : labelcheck::kBothDevices) {
            SCOPED_TRACE(::testing::Message() << commands << " " << labelcheck::RenderedFigure::nameOf(device));
            const labelcheck::RenderedFigure rendered(plane, device);
            int gaps = 0;
            int looked = 0;
            for (const std::vector<MPoint>& stroke : strokes) {
                for (size_t k = 1; k < stroke.size(); ++k) {
                    const MSimpleLineSegment piece(stroke[k - 1], stroke[k], CString());
                    const int steps = std::max(1, int(piece.length() / kAlong));
                    for (int step = 0; step <= steps; ++step) {
                        const MPoint p = piece.pointAt(double(step) / steps);
                        const QRgb pixel = rendered.image.pixel(rendered.pixelAt(p.x, p.y));
                        ++looked;
                        gaps += std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > kInk;
                    }
                }
            }
            EXPECT_GT(looked, 300);
            EXPECT_EQ(gaps, 0) << "of " << looked << " places along the strokes";
        }
    }
}

// An asymptote on a whole number runs through that number's place below the
// axis; drawn dashed, it guides the eye and is no part of the graph, and it
// gives way to the number as the grid does.
TEST(PlaneLabels, AnAsymptoteGivesWayToItsNumber)
{
    MGeometryGraph plane(-10, 10, -10, 10, kQuestion, kQuestion, 1, 1, 0, 1, CString(""), kPlain, kPlain, 0);
    CString error;
    MGraphCommands::runUserCommand(plane, CString("y = 1/(x - 2)"), 0xAA0000, 1.0, CString(), error);
    ASSERT_TRUE(error.isEmpty());
    labelcheck::expectClearLabels(plane);
}

// A plane is known by its axes and its numbers by their names, which a
// copy as a plain figure (as a question keeps it) or a file keeps.
TEST(PlaneLabels, PlainCopyLaysOutLikeTheOriginal)
{
    MGeometryGraph plane(-7, 7, -5, 5, kLarge, kLarge, 1, 1, 0, 1, CString("P"), kRadians, kPlain, 0);
    const MShape copy(plane);
    const auto a = placeFigureLabels(plane);
    const auto b = placeFigureLabels(copy);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].box, b[i].box);
        EXPECT_EQ(a[i].shown, b[i].shown);
        EXPECT_EQ(a[i].clearsBackground, b[i].clearsBackground);
    }
}

} // namespace
