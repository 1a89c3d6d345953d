#include "graphs/MGeometryGraph.h"

#include "LabelLayoutCheck.h"
#include "geometry/MLabel.h"
#include "geometry/MLabelLayout.h"
#include "geometry/MShape.h"
#include "math/expression/MExpression.h"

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
