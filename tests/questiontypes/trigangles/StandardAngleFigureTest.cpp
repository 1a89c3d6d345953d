#include "geometry/MBezierFigure.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MSimpleBezierFigure.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSpiral.h"
#include "graphs/MGeometryGraph.h"
#include "math/values/MPoint.h"
#include "questiontypes/trigangles/StandardAngleFigure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

// A namespace of its own: the suite's sources compile as one batch.
namespace standardanglefiguretest {

using namespace standardangle;

double radiusOf(const MPoint& p)
{
    return std::hypot(p.x, p.y);
}

double degreesOf(const MPoint& p)
{
    return std::atan2(p.y, p.x) * 180.0 / std::numbers::pi;
}

const MSpiral* arcOf(const MShape& figure)
{
    return dynamic_cast<const MSpiral*>(figure.findElement(CString(kArcGroupName)));
}

// The signed angle the arc turns through, summed over its anchors, and its
// radius at the start and the end.
struct ArcPath
{
    double turned = 0.0;
    double startRadius = 0.0;
    double endRadius = 0.0;
    MPoint end;
};

ArcPath pathOf(const MSpiral& arc)
{
    ArcPath out;
    const MSimpleBezierFigure* path = arc.path();
    if (!path || path->segmentCount() == 0)
        return out;
    MPoint start, c1, c2, end;
    path->segmentPoints(0, &start, &c1, &c2, &end);
    out.startRadius = radiusOf(start);
    MPoint previous = start;
    for (int i = 0; i < path->segmentCount(); ++i) {
        path->segmentPoints(i, &start, &c1, &c2, &end);
        double step = degreesOf(end) - degreesOf(previous);
        while (step > 180.0)
            step -= 360.0;
        while (step <= -180.0)
            step += 360.0;
        out.turned += step;
        previous = end;
    }
    out.endRadius = radiusOf(end);
    out.end = end;
    return out;
}

struct ArcCase
{
    double end;
    double startRadius;
    double endRadius;
    bool spiral;
};

// The radius rule: 30000 / |b| held in [300, 600] below a full turn, the
// spiral from 200 to 500 from one turn on; the arc turns the way b does.
const ArcCase kArcCases[] = {
    {150, 300, 300, false}, {60, 500, 500, false},   {30, 600, 600, false},   {-45, 600, 600, false},
    {100, 300, 300, false}, {-75, 400, 400, false},  {359, 300, 300, false},  {-200, 300, 300, false},
    {360, 200, 500, true},  {765, 200, 500, true},   {-390, 200, 500, true},  {-1080, 200, 500, true},
    {1080, 200, 500, true},
};

TEST(StandardAngleFigureTest, TheArcsRadiusAndDirectionFollowTheAngle)
{
    for (const ArcCase& c : kArcCases) {
        const ArcRadii radii = arcRadii(0.0, c.end);
        EXPECT_DOUBLE_EQ(radii.start, c.startRadius) << c.end;
        EXPECT_DOUBLE_EQ(radii.end, c.endRadius) << c.end;
        EXPECT_EQ(radii.spiral, c.spiral) << c.end;

        const std::unique_ptr<MShape> figure = makeStandardAngleFigure(0, c.end, 1, 1, 0, 1);
        const MSpiral* arc = arcOf(*figure);
        ASSERT_NE(arc, nullptr) << c.end;
        const ArcPath path = pathOf(*arc);
        EXPECT_NEAR(path.turned, c.end, 1e-6) << c.end;
        EXPECT_NEAR(path.startRadius, c.startRadius, 1e-6) << c.end;
        EXPECT_NEAR(path.endRadius, c.endRadius, 1e-6) << c.end;
        // One cubic per quarter turn begun: the spiral's size stays small for
        // the largest angles the questions draw.
        EXPECT_EQ(arc->segmentCount(), int(std::ceil(std::abs(c.end) / 90.0 - 1e-9))) << c.end;
        EXPECT_EQ(arc->style().colorRef(), kArcColour) << c.end;
    }
}

TEST(StandardAngleFigureTest, TheFigureHoldsThePlaneTheTwoBlueSidesAndTheArcInOrder)
{
    const std::unique_ptr<MShape> figure = makeStandardAngleFigure(0, 150, 1, 1, 0, 1);
    ASSERT_EQ(figure->elementCount(), 4);
    EXPECT_NE(dynamic_cast<MGeometryGraph*>(figure->elementAt(0)), nullptr);
    EXPECT_EQ(figure->elementAt(0)->name(), CString(kGraphName));
    EXPECT_EQ(figure->elementAt(1)->name(), CString(kInitialSideGroupName));
    EXPECT_EQ(figure->elementAt(2)->name(), CString(kTerminalSideGroupName));
    EXPECT_EQ(figure->elementAt(3)->name(), CString(kArcGroupName));
    EXPECT_NE(figure->findElement(CString(kArcName)), nullptr);
    const struct
    {
        const char* name;
        double degrees;
    } sides[] = {{kInitialSideGroupName, 0.0}, {kTerminalSideGroupName, 150.0}};
    for (const auto& side : sides) {
        auto* group = dynamic_cast<MLineSegment*>(figure->findElement(CString(side.name)));
        ASSERT_NE(group, nullptr) << side.name;
        const MSimpleLineSegment* segment = group->segment();
        ASSERT_NE(segment, nullptr);
        EXPECT_NEAR(radiusOf(segment->point2()), kSideLength, 1e-6) << side.name;
        EXPECT_NEAR(degreesOf(segment->point2()), side.degrees, 1e-9) << side.name;
        EXPECT_EQ(segment->style().width(), kSideWidth);
        EXPECT_EQ(segment->style().colorRef(), kSideColour) << side.name;
    }
    EXPECT_EQ(figure->findElement(CString(kLabelName)), nullptr);
    // Without the plane the sides come first.
    const std::unique_ptr<MShape> bare = makeStandardAngleFigure(0, 150, 0, 1, 0, 1);
    ASSERT_EQ(bare->elementCount(), 3);
    EXPECT_EQ(bare->elementAt(0)->name(), CString(kInitialSideGroupName));
}

struct LabelCase
{
    double end;
    int withArc;
    int inDegrees;
    const char* typed;
};

const LabelCase kLabelCases[] = {
    {150, 1, 1, "[150]\u00B0"},
    {150, 1, 0, "[5PI / 6]"},
    {-45, 1, 0, "[-PI / 4]"},
    {765, 1, 1, "[765]\u00B0"},
    {-390, 0, 0, "[-13PI / 6]"},
    {60, 0, 1, "[60]\u00B0"},
};

// The label sits on the figure itself, in red 8-point text, whether or not
// the arc that placed it stays.
TEST(StandardAngleFigureTest, TheLabelShowsTheMeasureInTheAskedUnitAndOutlivesADroppedArc)
{
    for (const LabelCase& c : kLabelCases) {
        const std::unique_ptr<MShape> figure = makeStandardAngleFigure(0, c.end, 1, c.withArc, 1, c.inDegrees);
        const MGeometryElement* found = figure->findElement(CString(kLabelName));
        ASSERT_NE(found, nullptr) << c.end;
        const auto* label = dynamic_cast<const MLabel*>(found);
        ASSERT_NE(label, nullptr);
        bool direct = false;
        for (const auto& element : figure->elements())
            direct = direct || element.get() == found;
        EXPECT_TRUE(direct) << "the label is a direct part of the figure";
        EXPECT_EQ(label->content().typedText().toQString(), QString::fromUtf8(c.typed)) << c.end;
        EXPECT_EQ(arcOf(*figure) != nullptr, c.withArc != 0) << c.end;
    }
}

// The figure's description names the measure and the terminal side, which
// is how a reader that cannot see it learns the angle.
TEST(StandardAngleFigureTest, TheDescriptionNamesTheMeasureTheSidesAndTheTurn)
{
    EXPECT_EQ(makeStandardAngleFigure(0, -405, 1, 1, 0, 1)->description(),
              CString("Angle in standard position of -405 degrees: initial side at 0 degrees, terminal side at 315 "
                      "degrees, arc clockwise"));
    EXPECT_EQ(makeStandardAngleFigure(0, 150, 0, 0, 0, 1)->description(),
              CString("Angle in standard position of 150 degrees: initial side at 0 degrees, terminal side at 150 "
                      "degrees"));
    EXPECT_EQ(makeStandardAngleFigure(0, 150, 1, 1, 1, 0)->description(),
              CString("Angle in standard position of 150 degrees: initial side at 0 degrees, terminal side at 150 "
                      "degrees, arc counterclockwise, labelled [5PI / 6]"));
}

// A span beyond what a spiral is built for gives an arc without a path, and
// neither arrowhead nor label is placed on it.
TEST(StandardAngleFigureTest, AnAngleBeyondTheSpiralsBoundLeavesTheArcEmpty)
{
    const double huge = 90.0 * (MSpiral::kMaxQuarterTurns + 4);
    const std::unique_ptr<MShape> figure = makeStandardAngleFigure(0, huge, 1, 1, 1, 1);
    const MSpiral* arc = arcOf(*figure);
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->segmentCount(), 0);
    EXPECT_EQ(figure->findElement(CString(kLabelName)), nullptr);
}

} // namespace standardanglefiguretest
