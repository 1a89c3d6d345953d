/*
 * Checks the marks and labels that MShape can add to itself, arrowheads, right-angle squares,
 * angle arcs and placed labels, and then the queries for labels that run into each other. The add
 * methods append what they build to the shape, which owns it; the tests read the geometry back
 * through the returned pointer or through elementAt. Many cases use one right angle at the origin
 * with its arms on the positive axes, so that the expected places follow from signs and symmetry.
 */
#include "geometry/MShape.h"

#include "PrimitiveTestSupport.h"
#include "core/GeometryHelpers.h"
#include "geometry/MLabel.h"
#include "geometry/MSimpleArc.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolygon.h"
#include "geometry/MVertexAngle.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// For values with an exact formula. Figures written out to two decimals, such as 47.75, are
// compared within 0.01 instead.
constexpr double kMarkTolerance = 1e-6;

using primitives::Extent;
using primitives::extentOf;

// The template has an empty name, so a name found on a placed label must come from the call that
// placed it.
MLabel plainTextLabel(const char* text)
{
    return MLabel(CString(text), MPoint(), MLabel::AlignCentred, CString());
}

void expectPointRoughly(const MPoint& p, double x, double y, const char* what = "")
{
    EXPECT_NEAR(p.x, x, 0.01) << what;
    EXPECT_NEAR(p.y, y, 0.01) << what;
}

// The positive axes as the arms of a right angle at the origin.
const MVertexAngle kRightAngleAtOrigin(MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000), 0);

} // namespace

// --- Arrowheads and right-angle marks -------------------------------------------------------------

TEST(MShapeMarks, AnArrowheadSweepsBackFromItsTip)
{
    MShape shape(CString("S"));
    // The direction vector has length 5, yet the notch below lies at 64 for size 1.0: the vector
    // gives the direction and the size argument alone sets the scale.
    MSimplePolygon* arrow = shape.addArrowhead(MPoint(0, 0), MVector(5, 0), 1.0, CString("tip"));
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(shape.elementAt(0), arrow);
    ASSERT_EQ(arrow->pointCount(), 6);
    EXPECT_TRUE(arrow->isFilled());
    EXPECT_EQ(arrow->name(), CString("tip"));
    EXPECT_EQ(arrow->style(), MElementStyle(0, 10, 0x2100));

    // T, P4, P5, P3, P2, P1: symmetric about the axis, notch on it.
    expectPointRoughly(arrow->point(0), 0, 0, "tip");
    expectPointRoughly(arrow->point(3), -64, 0, "notch");
    // The two tail corners lie 87.6 behind the tip and the notch 64, so the outline is cut in at
    // the back by about 23.6.
    EXPECT_NEAR(arrow->point(2).x, -87.6, 0.1);
    EXPECT_NEAR(arrow->point(4).x, -87.6, 0.1);
    EXPECT_NEAR(arrow->point(1).y, -arrow->point(5).y, kMarkTolerance);
    // The check before this one holds for both ways round the outline; the sign settles that the
    // first corner after the tip is the lower one.
    EXPECT_LT(arrow->point(1).y, 0);

    // Twice the size, pointing down.
    MSimplePolygon* big = shape.addArrowhead(MPoint(10, 10), MVector(0, -1), 2.0, CString());
    // The arrow points down, so the notch is above the tip: 2 * 64 = 128 higher, at y = 138.
    expectPointRoughly(big->point(3), 10, 10 + 128, "notch of the large arrow");
}

TEST(MShapeMarks, ARightAngleMarkClosesTheSquareBetweenTheArms)
{
    MShape shape;
    // The red value lies in the low byte and the blue one in the high byte, so 0xFF0000 is blue.
    constexpr int kBlue = 0xFF0000;
    // The arms are 500 and 900 long, but the square has side 140 on both: its size comes from the
    // size argument, not from the arms.
    MShape* mark = shape.addRightAngleMark(MPoint(500, 0), MPoint(0, 0), MPoint(0, 900), 1.0, kBlue, CString("M"));
    ASSERT_NE(mark, nullptr);
    ASSERT_EQ(mark->elementCount(), 2);
    const auto* first = dynamic_cast<const MSimpleLineSegment*>(mark->elementAt(0));
    const auto* second = dynamic_cast<const MSimpleLineSegment*>(mark->elementAt(1));
    ASSERT_TRUE(first && second);
    // The two lines start on different arms and end in the same corner, (140, 140). The sides
    // along the arms are not drawn, since the arms are already there.
    expectPointRoughly(first->point1(), 140, 0);
    expectPointRoughly(first->point2(), 140, 140);
    expectPointRoughly(second->point1(), 0, 140);
    expectPointRoughly(second->point2(), 140, 140);
    EXPECT_EQ(first->name(), CString("M Part 1"));
    EXPECT_EQ(second->name(), CString("M Part 2"));
    // The group is checked along with its two lines, because a colour set on the lines alone would
    // leave the mark itself in another style.
    const MGeometryElement* parts[] = {mark, mark->elementAt(0), mark->elementAt(1)};
    for (const MGeometryElement* part : parts) {
        EXPECT_EQ(part->style().colorRef(), kBlue);
        EXPECT_EQ(part->style().alpha(), 255);
        EXPECT_EQ(part->style().width(), 10);
        EXPECT_EQ(part->style().penStyle(), MElementStyle::DefaultPenStyle);
    }
}

// --- Angle marks ----------------------------------------------------------------------------------

TEST(MShapeMarks, AngleMarksSpreadEvenlyButNeverMoreThanNinetyApart)
{
    const double sixty = 60.0 * M_PI / 180.0;
    const MPoint secondArm(1000 * std::cos(sixty), 1000 * std::sin(sixty));
    // `radii` runs from the innermost arc outwards, in the order in which the arcs are added.
    // `radius` 0 asks the shape to work out a radius from the angle.
    struct Row
    {
        int count;
        double radius;
        std::vector<double> radii;
        std::vector<const char*> names;
    };
    // The radius is split into count + 1 steps: 190.99 / 4 = 47.75 gives the first row, and 160 /
    // 2 = 80 the third. In the second row 600 / 3 = 200 is cut to 90, and then the outermost arc
    // sits on the full radius, 600, with the other at 510. A single arc takes the name without a
    // number.
    const Row rows[] = {
        {3, 0, {47.75, 95.49, 143.24}, {"A 1", "A 2", "A 3"}},   // total 36000 / (pi 60) = 190.99
        {2, 600, {510, 600}, {"A 1", "A 2"}},                    // step 200 is capped at 90
        {1, 160, {80}, {"A"}},
        {0, 300, {}, {}},
    };
    for (const Row& row : rows) {
        MShape shape;
        const double outermost = shape.addAngleMarks(row.count, MPoint(1000, 0), MPoint(0, 0), secondArm, row.radius,
                                                     false, 1.0, CString("A"), 0);
        ASSERT_EQ(shape.elementCount(), int(row.radii.size())) << row.count;
        // The returned radius is that of the outermost arc, or 0 when no arc was asked for.
        EXPECT_NEAR(outermost, row.radii.empty() ? 0 : row.radii.back(), 0.01);
        for (size_t i = 0; i < row.radii.size(); ++i) {
            const auto* arc = dynamic_cast<const MSimpleArc*>(shape.elementAt(int(i)));
            ASSERT_NE(arc, nullptr);
            EXPECT_NEAR(arc->radius(), row.radii[i], 0.01);
            EXPECT_EQ(arc->name(), CString(row.names[i]));
            EXPECT_NEAR(arc->endAngle() - arc->startAngle(), 60, kMarkTolerance);
        }
    }
}

TEST(MShapeMarks, TheReflexFlagMarksTheOtherSideOfTheAngle)
{
    MShape shape;
    const MVertexAngle reflex(MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000), 1);
    // Radius 0 again asks for a derived one: 36000 / (pi * 270) is about 42, which is raised to
    // 170, and a single arc sits at half of that, 85.
    const double radius = shape.addAngleMarksFor(1, reflex, 0, 1.0, CString("R"), 0x00FF00);
    const auto* arc = dynamic_cast<const MSimpleArc*>(shape.elementAt(0));
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->endAngle() - arc->startAngle(), 270, kMarkTolerance);
    // 36000 / (pi 270) is below the smallest radius.
    EXPECT_NEAR(radius, 170.0 / 2, kMarkTolerance);
    EXPECT_EQ(arc->style().colorRef(), 0x00FF00);
}

TEST(MShapeMarks, AVertexAngleMeasuresEitherSide)
{
    EXPECT_NEAR(kRightAngleAtOrigin.measure(), 90, kMarkTolerance);
    // The arms are 135 degrees apart, and the last argument 1 selects the other side: 360 - 135 =
    // 225.
    const MVertexAngle wide(MPoint(1, 0), MPoint(0, 0), MPoint(-1, 1), 1);
    EXPECT_NEAR(wide.measure(), 225, kMarkTolerance);
    // The bisector has length 1 although the arms are 1000 long, so it can be multiplied directly
    // by a distance.
    const MVector inside = kRightAngleAtOrigin.bisector();
    EXPECT_NEAR(inside.x, std::sqrt(0.5), kMarkTolerance);
    EXPECT_NEAR(inside.y, std::sqrt(0.5), kMarkTolerance);
}

// --- Labels ---------------------------------------------------------------------------------------

TEST(MShapeMarks, LabelsNearAPointFollowTheirMode)
{
    const MLabel templateLabel = plainTextLabel("P");
    // Half the diagonal of the label's box is the farthest its corners can be from its centre, so
    // a centred label pushed out by that much clears the point in whichever direction it goes.
    const double halfDiagonal = 0.5 * std::hypot(templateLabel.extentSize().x, templateLabel.extentSize().y);
    struct Row
    {
        int mode;
        int alignment;
        double distance;
    };
    // With the offset 30, the centred mode adds 10 and the half diagonal. PlaceCentre needs no
    // half diagonal: it stays at 40 and changes the alignment instead.
    const Row rows[] = {
        {PlaceCentredOut, MLabel::AlignCentred, halfDiagonal + 10 + 30},
        {PlaceCentre, MLabel::AlignCentreMode, 30 + 10},
        {PlaceKeepAlignment, 12, halfDiagonal + 10 + 30}, // below the point: top edge centred
    };
    for (const Row& row : rows) {
        MShape shape;
        // The vector (0, -7) means straight down; its length does not enter the distance.
        MLabel* label = shape.addLabelNear(templateLabel, MPoint(100, 100), MVector(0, -7), 30, row.mode, CString("L"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->name(), CString("L"));
        EXPECT_EQ(label->alignment(), row.alignment) << char(row.mode);
        expectPointRoughly(label->anchor(), 100, 100 - row.distance, "anchor");
        // Whatever the mode, the box lies below the point.
        EXPECT_LT(extentOf(*label).top, 100) << char(row.mode);
    }
}

TEST(MShapeMarks, VertexLabelsGoOutsideAndAngleLabelsInside)
{
    const MLabel templateLabel = plainTextLabel("A");
    MShape shape;
    MLabel* outside = shape.addLabelOutsideAngle(templateLabel, kRightAngleAtOrigin.firstArmPoint,
                                                 kRightAngleAtOrigin.vertex, kRightAngleAtOrigin.secondArmPoint, 0,
                                                 PlaceCentre, CString("out"), false);
    const Extent out = extentOf(*outside);
    // The angle opens to the upper right, so its outside is the lower left: the label's right and
    // top edges must both be negative.
    EXPECT_LT(out.right, 0);
    EXPECT_LT(out.top, 0);

    for (int mode : {int(PlaceCentredOut), int(PlaceCentre), int(PlaceBoxFitted), int(PlaceInkFitted)}) {
        MLabel* inside = shape.addAngleLabelFor(templateLabel, kRightAngleAtOrigin, 0, mode, CString("in"), false);
        const Extent in = extentOf(*inside);
        // Extents are whole numbers while anchors are not, so one unit of slack is left for
        // rounding.
        EXPECT_GE(in.left, -1) << char(mode);
        EXPECT_GE(in.bottom, -1) << char(mode);
    }
}

TEST(MShapeMarks, ABoxFittedLabelTouchesBothArmsNearTheVertex)
{
    MShape shape;
    MLabel* label = shape.addAngleLabelFor(plainTextLabel("XYZ"), kRightAngleAtOrigin, 0, PlaceBoxFitted, CString(), false);
    const Extent box = extentOf(*label);
    // The box's lower-left corner sits in the corner of the right angle.
    EXPECT_NEAR(box.left, 0, 2);
    EXPECT_NEAR(box.bottom, 0, 2);

    // An offset moves it out along the line from the vertex.
    MLabel* further =
        shape.addAngleLabelFor(plainTextLabel("XYZ"), kRightAngleAtOrigin, 100, PlaceBoxFitted, CString(), false);
    // The offset is compared with the distance between the two anchors, so the check does not
    // depend on the size of the label's box.
    const double moved = std::hypot(further->anchor().x - label->anchor().x, further->anchor().y - label->anchor().y);
    EXPECT_NEAR(moved, 100, kMarkTolerance);
}

TEST(MShapeMarks, SizedAngleLabelsClearTheAngleMarks)
{
    MShape shape;
    // 36000 / (pi 90) is below the smallest mark radius.
    const double markRadius = 170;
    // The last argument makes the label keep clear of the angle's arcs: it sits at 170 + 10 + 5 =
    // 185 from the vertex, while the plain one starts from 40 and sits at 55.
    MLabel* sized = shape.addAngleLabelFor(plainTextLabel("a"), kRightAngleAtOrigin, 5, PlaceCentre, CString(), true);
    MLabel* plain = shape.addAngleLabelFor(plainTextLabel("a"), kRightAngleAtOrigin, 5, PlaceCentre, CString(), false);
    EXPECT_NEAR(std::hypot(sized->anchor().x, sized->anchor().y), markRadius + 10 + 5, kMarkTolerance);
    EXPECT_NEAR(std::hypot(plain->anchor().x, plain->anchor().y), 40 + 10 + 5, kMarkTolerance);
    // Equal coordinates mean that the label lies on the bisector of the right angle.
    EXPECT_NEAR(sized->anchor().x, sized->anchor().y, kMarkTolerance);
}

TEST(MShapeMarks, AnAngleMeasureIsALabelOrARedRightAngleMark)
{
    MShape marked;
    // A null result is no failure here: the square was added to the shape, and there is simply no
    // label to return.
    EXPECT_EQ(marked.addAngleMeasure(kRightAngleAtOrigin, 0, 1, true), nullptr);
    ASSERT_EQ(marked.elementCount(), 1);
    const auto* mark = dynamic_cast<const MShape*>(marked.elementAt(0));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->style().colorRef(), 255);
    EXPECT_EQ(mark->elementCount(), 2);

    MShape labelled;
    // The value 0 stands for the angle's own measure, so the label shows 90. With the last
    // argument false, even a right angle gets a label.
    MLabel* label = labelled.addAngleMeasure(kRightAngleAtOrigin, 0, 1, false);
    ASSERT_NE(label, nullptr);
    // The number and the degree sign are separate items, so the number can be read back as a
    // value; the two bytes expected below are the degree sign in UTF-8.
    ASSERT_EQ(label->content().itemCount(), 2);
    ASSERT_NE(label->content().itemAt(0)->expressionPayload(), nullptr);
    double shown = 0;
    ASSERT_TRUE(label->content().itemAt(0)->maxNumericValue(shown));
    EXPECT_NEAR(shown, 90, kMarkTolerance);
    EXPECT_EQ(label->content().itemAt(1)->text(), CString("\xC2\xB0"));

    // A given value is rounded to the step.
    MLabel* rounded = labelled.addAngleMeasure(kRightAngleAtOrigin, 47.26, 0.5, true);
    ASSERT_TRUE(rounded->content().itemAt(0)->maxNumericValue(shown));
    EXPECT_NEAR(shown, 47.5, kMarkTolerance);
}

// --- Crowded figures ------------------------------------------------------------------------------

TEST(MShapeMarks, LabelsOverlapWhenTheirWidenedBoxesMeet)
{
    // Two labels on one baseline whose boxes are 6 units apart.
    MShape shape;
    shape.addElement(new MLabel(CString("left"), MPoint(0, 0), MLabel::AlignRight, CString()));
    shape.addElement(new MLabel(CString("right"), MPoint(6, 0), MLabel::AlignLeft, CString()));
    EXPECT_EQ(extentOf(*shape.elementAt(1)).left - extentOf(*shape.elementAt(0)).right, 6);

    // Both boxes grow by the margin, so 3 + 3 closes the gap of 6 and mere touching counts, while
    // 2 + 2 leaves a gap of 2.
    EXPECT_TRUE(shape.labelsOverlap(3, false));
    EXPECT_FALSE(shape.labelsOverlap(2, false));
    EXPECT_TRUE(shape.labelsCollide(3, false));
    EXPECT_FALSE(shape.labelsCollide(2, false));
}

TEST(MShapeMarks, LabelsCollideWithSegmentsAnywhereInTheTree)
{
    MShape shape;
    shape.addElement(new MLabel(CString("label"), MPoint(0, 0), MLabel::AlignCentred, CString()));
    auto* nested = shape.addElement(new MShape(CString("nested")));
    // The segment stands at x = 2000, well to the right of the label, and inside a nested shape.
    auto* segment = nested->addElement(new MSimpleLineSegment(2000, -1000, 2000, 1000, CString()));
    EXPECT_FALSE(shape.labelsCollide(0, false));

    // Now the segment runs through the label's anchor at the origin. That is a collision but no
    // overlap, since overlap compares labels with labels and there is just one here.
    segment->setPoints(MPoint(-1000, -1000), MPoint(1000, 1000));
    EXPECT_TRUE(shape.labelsCollide(0, false));
    EXPECT_FALSE(shape.labelsOverlap(0, false));
}
