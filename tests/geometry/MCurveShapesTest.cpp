/*
 * Checks the composite curve shapes: arcs, circles, Bezier figures, spirals and polylines, which
 * are groups holding a primitive as element 0 and adding arrows, sides, labels or dots behind it.
 * Tests build a shape, call its add methods and compare the returned child, its position and the
 * element count with values worked out from plain geometry. The helpers at the top give the shared
 * checks for arrowheads and for points on a curve. The last tests store shapes to bytes, load them
 * again and look their classes up by name.
 */
#include "core/CArchive.h"
#include "ShapeTestSupport.h"
#include "core/GeometryHelpers.h"
#include "core/MException.h"
#include "geometry/MArc.h"
#include "geometry/MBezierFigure.h"
#include "geometry/MCircle.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MParallelAndTransversal.h"
#include "geometry/MPointElement.h"
#include "geometry/MPolyLine.h"
#include "geometry/MSimpleArc.h"
#include "geometry/MSimpleBezierFigure.h"
#include "geometry/MSimpleCircle.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolyLine.h"
#include "geometry/MSimplePolygon.h"
#include "geometry/MSpiral.h"
#include "math/values/MVector.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Where the notch at the back of an arrowhead lies behind its tip, for size
// factor 1; the arrowhead's points run tip first, the notch fourth.
constexpr double kArrowNotchDepth = 64.0;
constexpr int kArrowTipIndex = 0;
// Also the highest index the arrow check reads, so a polygon needs at least four points before its
// notch can be looked at.
constexpr int kArrowNotchIndex = 3;

// The arrowhead's tip lies at `tip` and it points along `direction`.
void expectArrow(const MSimplePolygon* arrow, const MPoint& tip, const MVector& direction)
{
    // ASSERT returns from this helper alone; the calling test goes on with its next statement.
    ASSERT_NE(arrow, nullptr);
    ASSERT_GT(arrow->pointCount(), kArrowNotchIndex);
    expectPointNear(arrow->point(kArrowTipIndex), tip);
    // The direction is scaled to length 1 first, so callers may pass a vector of another length,
    // such as a raw curve derivative. A tip at (0, 100) pointing along (-1, 0) puts the notch at
    // (64, 100).
    expectPointNear(arrow->point(kArrowNotchIndex), tip - direction.unitVector() * kArrowNotchDepth);
}

// Takes the bytes by value because the archive wants a pointer to a modifiable array, which leaves
// the caller's copy free for later comparison. The caller owns the returned shape.
std::unique_ptr<MShape> loadShape(QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::Load);
    return std::unique_ptr<MShape>(readOwnedObject<MShape>(ar));
}

// A pattern for the labels that figures add. Its own anchor is the origin, so the anchors checked
// later come from the figure's placement.
MLabel templateLabel()
{
    return MLabel(CString("x"), MPoint(0, 0), 68, CString());
}

// Evaluates one cubic piece at t from its four control points, which gives the tests a position on
// the path that doesn't depend on the figure's own label or arrow code.
MPoint curvePoint(const MSimpleBezierFigure& path, int segment, double t)
{
    MPoint p0, p1, p2, p3, p;
    EXPECT_TRUE(path.segmentPoints(segment, &p0, &p1, &p2, &p3));
    cubicBezierPoint(p0, p1, p2, p3, t, &p.x, &p.y);
    return p;
}

} // namespace

// --- Arcs and circles ----------------------------------------------------------------------

TEST(MArcTest, SectorOutlineNamesItsParts)
{
    // An end angle below the start is raised by a full turn: -30 becomes 330, so this arc sweeps
    // 300 degrees from 30.
    MArc arc(MPoint(0, 0), 1440, 30, -30, false, "A");
    EXPECT_STREQ(arc.name().c_str(), "A Group");
    ASSERT_NE(arc.arc(), nullptr);
    EXPECT_STREQ(arc.arc()->name().c_str(), "A");
    EXPECT_DOUBLE_EQ(arc.arc()->startAngle(), 30.0);
    EXPECT_DOUBLE_EQ(arc.arc()->endAngle(), 330.0);

    // The order of these calls fixes the element indexes: the arc is element 0, the start side 1
    // and the end side 2.
    const MLineSegment* start = arc.addStartSide();
    const MLineSegment* end = arc.addEndSide();
    ASSERT_EQ(arc.elementCount(), 3);
    EXPECT_EQ(arc.elementAt(1), start);
    EXPECT_EQ(arc.elementAt(2), end);
    EXPECT_STREQ(start->name().c_str(), "A Group Start Side Group");
    EXPECT_STREQ(end->name().c_str(), "A Group End Side Group");
    expectPointNear(start->startPoint(), MPoint(0, 0));
    // Sides run from the centre to the arc's ends. At 30 degrees the height is 1440 * 0.5 = 720,
    // and the end side at 330 degrees mirrors it below the axis.
    expectPointNear(start->endPoint(), MPoint(1440 * std::cos(M_PI / 6), 720));
    expectPointNear(end->endPoint(), MPoint(1440 * std::cos(M_PI / 6), -720));

    // The short-arc flag keeps the arc of at most 180 degrees.
    const MArc shortArc(MPoint(0, 0), 100, 30, -30, true, "S");
    // Here the ends trade places, giving -30 to 30, a sweep of 60 degrees instead of 300.
    EXPECT_DOUBLE_EQ(shortArc.arc()->startAngle(), -30.0);
    EXPECT_DOUBLE_EQ(shortArc.arc()->endAngle(), 30.0);
}

TEST(MArcTest, ArrowsFollowTheArcsSense)
{
    MArc arc(MPoint(0, 0), 100, 0, 90, false, "Arc");
    const MSimplePolygon* end = arc.addEndArrow(1);
    // The arc runs from 0 to 90 degrees, so at its top it is heading left, and the end arrow
    // points that way.
    expectArrow(end, MPoint(0, 100), MVector(-1, 0));
    EXPECT_STREQ(end->name().c_str(), "Arc Group End Point Arrow");
    const MSimplePolygon* start = arc.addStartArrow(1);
    // At (100, 0) the arc sets off upwards; the start arrow points against that, out of the arc,
    // and so downwards.
    expectArrow(start, MPoint(100, 0), MVector(0, -1));
    EXPECT_STREQ(start->name().c_str(), "Arc Group Start Point Arrow");
}

TEST(MArcTest, ShapesWithoutTheirPrimitiveAddNothing)
{
    MArc arc(MPoint(0, 0), 100, 0, 90, false, "Arc");
    // Removing element 0 takes the primitive away from its wrapper. The add methods must then
    // return null and leave the group empty rather than build parts from an arc that is gone.
    arc.deleteElementAt(0);
    EXPECT_EQ(arc.arc(), nullptr);
    EXPECT_EQ(arc.addEndArrow(1), nullptr);
    EXPECT_EQ(arc.addStartSide(), nullptr);
    EXPECT_EQ(arc.elementCount(), 0);

    MPolyLine line("L");
    line.deleteElementAt(0);
    line.addPointObject(new MPoint(1, 1)); // released, not leaked
    EXPECT_EQ(line.pointCount(), 0);
    MPoint out;
    EXPECT_FALSE(line.firstPoint(&out));

    MBezierFigure figure("B");
    figure.deleteElementAt(0);
    // Adding a curve without a path is quietly ignored, so the segment count stays at 0 and there
    // are no ends for arrows.
    figure.addCurve(MPoint(0, 0), MPoint(1, 1), MPoint(2, 1), MPoint(3, 0));
    EXPECT_EQ(figure.segmentCount(), 0);
    EXPECT_EQ(figure.addArrows(1), nullptr);
}

TEST(MCircleTest, WrapsOneCircle)
{
    const MCircle circle(-79, 83, 75, "C");
    EXPECT_STREQ(circle.name().c_str(), "C Group");
    ASSERT_NE(circle.circle(), nullptr);
    EXPECT_STREQ(circle.circle()->name().c_str(), "C");
    expectPointNear(circle.circle()->centre(), MPoint(-79, 83));
    int left = 0, right = 0, bottom = 0, top = 0;
    ASSERT_TRUE(circle.getExtent(IntPoint(0, 0), left, right, bottom, top, false));
    // The extent is centre plus or minus radius: -79 - 75 = -154 and -79 + 75 = -4 across, 83 - 75
    // = 8 and 83 + 75 = 158 upwards.
    EXPECT_EQ(left, -154);
    EXPECT_EQ(right, -4);
    EXPECT_EQ(bottom, 8);
    EXPECT_EQ(top, 158);

    // The default constructor still creates the circle. With an empty name the group is called
    // "Group", without a leading space.
    const MCircle factory;
    EXPECT_STREQ(factory.name().c_str(), "Group");
    ASSERT_NE(factory.circle(), nullptr);
    EXPECT_STREQ(factory.circle()->name().c_str(), "");
}

// --- Bezier figures -----------------------------------------------------------------------

TEST(MBezierFigureTest, ArrowsPointAwayFromThePath)
{
    MBezierFigure figure("B");
    figure.addCurve(MPoint(0, 0), MPoint(0, 100), MPoint(100, 200), MPoint(200, 200));
    EXPECT_EQ(figure.segmentCount(), 1);
    // addArrows puts the start arrow in first, as element 1, and returns the end arrow, which is
    // element 2.
    const MSimplePolygon* end = figure.addArrows(1);
    ASSERT_EQ(figure.elementCount(), 3);
    expectArrow(dynamic_cast<MSimplePolygon*>(figure.elementAt(1)), MPoint(0, 0), MVector(0, -1));
    EXPECT_STREQ(figure.elementAt(1)->name().c_str(), "B Group Start Arrow");
    // B'(0.8) of this cubic.
    const MVector tangent = cubicBezierDerivative(MPoint(0, 0), MPoint(0, 100), MPoint(100, 200),
                                                  MPoint(200, 200), 0.8);
    // The arrow is aimed by the tangent a little before the end, not at the end itself. For these
    // points the derivative at 0.8 is (288, 108), which still climbs, while at 1 it is (300, 0),
    // which is level.
    expectArrow(end, MPoint(200, 200), tangent);
    EXPECT_STREQ(end->name().c_str(), "B Group End Arrow");

    // A start whose control point sits on it takes the curve's direction.
    MBezierFigure flat("F");
    // The first control arm has length zero and gives no direction. The next control point lies to
    // the right, so the start arrow must point left.
    flat.addCurve(MPoint(0, 0), MPoint(0, 0), MPoint(100, 0), MPoint(200, 0));
    expectArrow(flat.addStartArrow(1), MPoint(0, 0), MVector(-1, 0));
}

TEST(MBezierFigureTest, SegmentLabelsSitOutsideTheBend)
{
    // A quarter circle about the origin: the outside is away from it.
    const double k = 0.5522847498 * 1000;
    // With these arm lengths the cubic closely follows a circle of radius 1000, so distance from
    // the origin tells inside from outside.
    MBezierFigure figure("Q");
    figure.addCurve(MPoint(1000, 0), MPoint(1000, k), MPoint(k, 1000), MPoint(0, 1000));
    for (double t : {0.0, 0.3, 0.5, 1.0}) {
        const MLabel* label = figure.addSegmentLabel(0, t, templateLabel(), 0, 'c', "L");
        ASSERT_NE(label, nullptr) << t;
        const MPoint onCurve = curvePoint(*figure.path(), 0, t);
        // The label's anchor must be more than 5 units farther out than the curve point at the
        // same t, at both ends as well as in between.
        EXPECT_GT(label->anchor().distanceTo(MPoint(0, 0)), onCurve.distanceTo(MPoint(0, 0)) + 5) << t;
    }
    const int children = figure.elementCount();
    // The parameter 1.5 lies outside 0 to 1, and the figure has segment 0 alone, so 1 and -1 name
    // no segment. A refused call returns null and adds no child.
    EXPECT_EQ(figure.addSegmentLabel(0, 1.5, templateLabel(), 0, 'c', "L"), nullptr);
    EXPECT_EQ(figure.addSegmentLabel(1, 0.5, templateLabel(), 0, 'c', "L"), nullptr);
    EXPECT_EQ(figure.addSegmentLabel(-1, 0.5, templateLabel(), 0, 'c', "L"), nullptr);
    EXPECT_EQ(figure.elementCount(), children);
}

TEST(MBezierFigureTest, AnchorLabelsSitBeyondTheEndsAndOutsideJoints)
{
    // Two straight segments meeting at a right-angled corner at (100, 0).
    MBezierFigure figure("V");
    figure.addCurve(MPoint(0, 0), MPoint(30, 0), MPoint(70, 0), MPoint(100, 0));
    // Takes three points because the piece starts at the last anchor, (100, 0). The anchors are
    // therefore 0 at the start, 1 at the corner and 2 at the end.
    figure.continueCurve(MPoint(100, 30), MPoint(100, 70), MPoint(100, 100));

    const MLabel* start = figure.addLabelAtAnchor(0, templateLabel(), 0, 'c', "S");
    ASSERT_NE(start, nullptr);
    EXPECT_LT(start->anchor().x, 0.0);
    const MLabel* corner = figure.addLabelAtAnchor(1, templateLabel(), 0, 'c', "C");
    ASSERT_NE(corner, nullptr);
    // The path comes in from the left and leaves upwards, so the outside of the corner is to the
    // right and below.
    EXPECT_GT(corner->anchor().x, 100.0);
    EXPECT_LT(corner->anchor().y, 0.0);
    const MLabel* end = figure.addLabelAtEnd(templateLabel(), 0, 'c', "E");
    ASSERT_NE(end, nullptr);
    // The path ends going up, so a label beyond its end lies above y = 100.
    EXPECT_GT(end->anchor().y, 100.0);
    // Two segments have anchors 0 to 2, so 3 and -1 are refused; a figure without curves has no
    // end to label either.
    EXPECT_EQ(figure.addLabelAtAnchor(3, templateLabel(), 0, 'c', "X"), nullptr);
    EXPECT_EQ(figure.addLabelAtAnchor(-1, templateLabel(), 0, 'c', "X"), nullptr);
    EXPECT_EQ(MBezierFigure("Empty").addLabelAtEnd(templateLabel(), 0, 'c', "X"), nullptr);
}

TEST(MBezierFigureTest, ShowControlPointsMarksEveryCompleteSegment)
{
    struct Case
    {
        // The value is used as a yes or no: nonzero appends one stray point, which must not change
        // the number of marks.
        int extraPoints; // a trailing point that begins no segment
        int segments;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{0, 2}}) {
        MBezierFigure figure("B");
        figure.addCurve(MPoint(0, 0), MPoint(10, 10), MPoint(20, 10), MPoint(30, 0));
        if (c.segments == 2)
            figure.continueCurve(MPoint(40, -10), MPoint(50, -10), MPoint(60, 0));
        if (c.extraPoints)
            figure.path()->addPoint(MPoint(99, 99));
        figure.showControlPoints();
        // Per segment three dots and two arms, then the last anchor's dot.
        ASSERT_EQ(figure.elementCount(), 1 + 5 * c.segments + 1);
        int greenDots = 0;
        for (int i = 1; i < figure.elementCount(); ++i) {
            const auto* dot = dynamic_cast<const MPointElement*>(figure.elementAt(i));
            // Colour tells control point dots from anchor dots, which are wider; a segment has two
            // control points, hence the count checked below.
            if (dot && dot->style().colorRef() == 65280) {
                ++greenDots;
                EXPECT_EQ(dot->style().width(), 60);
            }
            if (const auto* arm = dynamic_cast<const MSimpleLineSegment*>(figure.elementAt(i))) {
                // The mask keeps the low four bits of the pen style, so higher bits may be set
                // without upsetting the comparison.
                EXPECT_EQ(arm->style().penStyle() & 0xF, 1);
            }
        }
        EXPECT_EQ(greenDots, 2 * c.segments);
        const auto* last = dynamic_cast<const MPointElement*>(figure.elementAt(figure.elementCount() - 1));
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->style().width(), 90);
        // In the case with a stray point the last dot must still sit at (30, 0), the end of the
        // last complete segment, not at (99, 99).
        expectPointNear(last->position(), c.segments == 2 ? MPoint(60, 0) : MPoint(30, 0));
    }
}

// --- Spirals ------------------------------------------------------------------------------

TEST(MSpiralTest, PiecesFollowTheSpiral)
{
    struct Case
    {
        // Angles are in degrees. A piece covers at most 90 of them, so 720 needs 8 pieces, 100
        // needs 2, and the clockwise sweep of 135 also needs 2.
        double startAngle, endAngle, startRadius, endRadius;
        int segments;
    };
    const std::vector<Case> cases = {
        {0, 720, 180, 2100, 8},  // two whole turns
        {0, 100, 0, 100, 2},     // a quarter turn and 10 degrees more
        {0, 360, 100, 100, 4},   // a circle
        {90, -45, 200, 500, 2},  // clockwise
        {30, 30.5, 400, 400, 1}, // less than a quarter turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startAngle << " to " << c.endAngle);
        const MSpiral spiral(c.startAngle, c.endAngle, c.startRadius, c.endRadius, "S");
        ASSERT_EQ(spiral.segmentCount(), c.segments);
        const MSimpleBezierFigure& path = *spiral.path();
        expectPointNear(path.firstPoint(), MPoint(0, 0) + MVector(c.startAngle) * c.startRadius);
        expectPointNear(path.pointAt(path.usablePointCount() - 1),
                        MPoint(0, 0) + MVector(c.endAngle) * c.endRadius);
        // Each piece passes through the spiral's point halfway along it.
        const double span = c.endAngle - c.startAngle;
        // The step takes the sign of the sweep, so clockwise spirals are walked with falling
        // angles.
        const double step = span > 0 ? 90.0 : -90.0;
        // Growth is per degree of sweep in either direction. For 90 to -45 with radii 200 to 500
        // it is 300 / 135; the second piece has its middle at -22.5, 112.5 degrees in, where the
        // radius is 200 + 250 = 450.
        const double growth = (c.endRadius - c.startRadius) / std::abs(span);
        for (int i = 0; i < c.segments; ++i) {
            const double from = c.startAngle + i * step;
            // The last piece stops at the end angle and may be shorter than a quarter turn, so its
            // middle has to be taken from its real ends.
            const double to = (i == c.segments - 1) ? c.endAngle : from + step;
            const double middle = (from + to) / 2;
            const double radius = c.startRadius + growth * std::abs(middle - c.startAngle);
            expectPointNear(curvePoint(path, i, 0.5), MPoint(0, 0) + MVector(middle) * radius, 1e-6);
        }
    }
}

TEST(MSpiralTest, EqualRadiiGiveTheCircleControlArms)
{
    const MSpiral circle(0, 360, 100, 100, "C");
    const MSimpleBezierFigure& path = *circle.path();
    for (int i = 0; i < 4; ++i) {
        MPoint p0, p1, p2, p3;
        ASSERT_TRUE(path.segmentPoints(i, &p0, &p1, &p2, &p3));
        // A quarter circle's control arm is about 0.5523 times the radius, which gives 55.23 for
        // radius 100, within the tolerance.
        EXPECT_NEAR(p0.distanceTo(p1), 55.2, 0.05);
        EXPECT_NEAR(p3.distanceTo(p2), 55.2, 0.05);
    }
}

TEST(MSpiralTest, UnbuildableSpiralsAreEmpty)
{
    // The refused inputs are a sweep of zero, a negative radius at either end, an enormous sweep,
    // and values that are not finite. Construction must still succeed, with a path that exists but
    // holds no points.
    const std::vector<std::function<MSpiral()>> makers = {
        [] { return MSpiral(45, 45, 100, 200, "S"); },
        [] { return MSpiral(0, 90, -1, 200, "S"); },
        [] { return MSpiral(0, 90, 100, -200, "S"); },
        [] { return MSpiral(0, 1e9, 100, 200, "S"); },
        [] { return MSpiral(0, NAN, 100, 200, "S"); },
        [] { return MSpiral(0, 90, INFINITY, 200, "S"); },
    };
    for (size_t i = 0; i < makers.size(); ++i) {
        const MSpiral spiral = makers[i]();
        EXPECT_EQ(spiral.segmentCount(), 0) << i;
        EXPECT_EQ(spiral.path()->pointCount(), 0) << i;
    }
}

TEST(MSpiralTest, ASpiralOfRadiusZeroStaysAtTheOrigin)
{
    // No cubic fits a spiral of no size; the stand-in pieces keep every point
    // defined.
    const MSpiral dot(0, 200, 0, 0, "D");
    // A sweep of 200 degrees splits into 90, 90 and 20, so three pieces are built even though the
    // radius is zero throughout.
    ASSERT_EQ(dot.segmentCount(), 3);
    const MSimpleBezierFigure& path = *dot.path();
    for (int i = 0; i < path.pointCount(); ++i)
        expectPointNear(path.pointAt(i), MPoint(0, 0));
}

TEST(MSpiralTest, RebuildingReplacesThePath)
{
    MSpiral spiral(0, 720, 180, 2100, "S");
    spiral.buildSpiral(0, 90, 100, 100);
    // The first build had 8 pieces. A count of 1 shows that the second one replaced them, where
    // appending would have given 9.
    EXPECT_EQ(spiral.segmentCount(), 1);
    // A refused build leaves the path as it was.
    spiral.buildSpiral(0, 0, 100, 100);
    EXPECT_EQ(spiral.segmentCount(), 1);
}

// --- Polylines -----------------------------------------------------------------------------

TEST(MPolyLineTest, ArrowTipsLieBeyondTheEnds)
{
    MPolyLine line("L");
    line.addPoint(MPoint(0, 0));
    // A single point gives no direction for an arrow, so both calls return null and the curve
    // stays the sole element.
    EXPECT_EQ(line.addEndArrow(1), nullptr);
    EXPECT_EQ(line.addStartArrow(1), nullptr);
    EXPECT_EQ(line.elementCount(), 1);

    line.addPointObject(new MPoint(100, 0));
    ASSERT_EQ(line.pointCount(), 2);
    // The tips expected below hold for a line of this width. They lie 17.5 units past the ends, at
    // 100 + 17.5 = 117.5 and at -17.5.
    ASSERT_EQ(line.curve()->style().width(), 10);
    expectArrow(line.addEndArrow(1), MPoint(117.5, 0), MVector(1, 0));
    expectArrow(line.addStartArrow(1), MPoint(-17.5, 0), MVector(-1, 0));
    // Polyline arrows are added without a name, unlike those of arcs and Bezier figures.
    EXPECT_STREQ(line.elementAt(1)->name().c_str(), "");

    MPoint first, last;
    ASSERT_TRUE(line.firstPoint(&first));
    ASSERT_TRUE(line.lastPoint(&last));
    expectPointNear(first, MPoint(0, 0));
    expectPointNear(last, MPoint(100, 0));
}

TEST(MPolyLineTest, DropStraightPoints)
{
    MPolyLine line("L");
    for (const MPoint& p : {MPoint(0, 0), MPoint(1, 0), MPoint(2, 0), MPoint(2, 1)})
        line.addPoint(p);
    // At (1, 0) the line goes straight on at 180 degrees, past the limit of 179, so that point
    // goes. The corner at (2, 0) has 90 degrees and stays, as do both ends, leaving three.
    line.dropStraightPoints(179);
    EXPECT_EQ(line.pointCount(), 3);
}

// --- Records --------------------------------------------------------------------------------

TEST(MCurveShapesTest, RecordsRoundTripAndRefuseNewerSchemas)
{
    struct Case
    {
        const char* className;
        std::function<std::unique_ptr<MShape>()> make;
        // True for classes whose record ends in a version word of their own, which the last part
        // of the loop overwrites.
        bool ownSchemaWord;
    };
    const std::vector<Case> cases = {
        {"MArc", [] { return std::make_unique<MArc>(MPoint(5, 6), 100, 10, 80, false, "A"); }, true},
        {"MCircle", [] { return std::make_unique<MCircle>(1, 2, 3, "C"); }, true},
        {"MBezierFigure",
         [] {
             auto figure = std::make_unique<MBezierFigure>("B");
             figure->addCurve(MPoint(0, 0), MPoint(1, 2), MPoint(3, 4), MPoint(5, 0));
             figure->addArrows(1);
             return figure;
         },
         true},
        {"MSpiral", [] { return std::make_unique<MSpiral>(0, 200, 100, 300, "S"); }, true},
        {"MPolyLine",
         [] {
             auto line = std::make_unique<MPolyLine>("L");
             line->addPoint(MPoint(0, 0));
             line->addPoint(MPoint(10, 5));
             return line;
         },
         true},
        {"MParallelAndTransversal",
         [] {
             auto figure = std::make_unique<MParallelAndTransversal>("P");
             figure->addElement(new MLineSegment(MPoint(0, 0), MPoint(100, 0), "L1"));
             return figure;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        const std::unique_ptr<MShape> original = c.make();
        EXPECT_STREQ(original->runtimeClass()->name().c_str(), c.className);
        const QByteArray bytes = storeObject(*original);
        const std::unique_ptr<MShape> loaded = loadShape(bytes);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->runtimeClass(), original->runtimeClass());
        EXPECT_EQ(loaded->elementCount(), original->elementCount());
        EXPECT_TRUE(loaded->isEquivalentTo(*original));
        // Storing the loaded shape again must give identical bytes, which also catches differences
        // that the equivalence check might not look at.
        EXPECT_BYTES_EQ(storeObject(*loaded), bytes);

        if (!c.ownSchemaWord)
            continue;
        QByteArray newer = original->toByteArray();
        // The last four bytes hold the schema word. Setting it to 2 makes the record look newer
        // than the class can read.
        setInt32At(newer, newer.size() - 4, 2);
        const std::unique_ptr<MShape> target(
            static_cast<MShape*>(original->runtimeClass()->createObject()));
        // These bytes come from toByteArray and are read straight into an existing object by
        // serialize, whereas storeObject's bytes go through loadShape, which creates the object
        // itself.
        CArchive ar(&newer, CArchive::Load);
        EXPECT_THROW(target->serialize(ar), MLoadingFutureVersionException);
    }
}

TEST(MCurveShapesTest, LoadedWrappersFindTheirPrimitive)
{
    MPolyLine line("L");
    line.addPoint(MPoint(1, 1));
    line.addPoint(MPoint(2, 3));
    const QByteArray bytes = storeObject(line);
    const std::unique_ptr<MShape> loaded = loadShape(bytes);
    auto* loadedLine = dynamic_cast<MPolyLine*>(loaded.get());
    ASSERT_NE(loadedLine, nullptr);
    // The wrapper's curve must be the very child that was loaded, so later edits through the
    // wrapper reach the element in the group.
    ASSERT_EQ(loadedLine->curve(), loadedLine->elementAt(0));
    EXPECT_EQ(loadedLine->pointCount(), 2);

    // Loading into a polyline that already has a curve replaces it.
    MPolyLine target("Other");
    target.addPoint(MPoint(7, 7));
    QByteArray record = line.toByteArray();
    CArchive ar(&record, CArchive::Load);
    target.serialize(ar);
    // One element and two points show that the old curve and its point (7, 7) are gone, not merged
    // with the loaded ones. The name is replaced too.
    EXPECT_EQ(target.elementCount(), 1);
    EXPECT_EQ(target.pointCount(), 2);
    EXPECT_STREQ(target.name().c_str(), "L Group");
}

TEST(MCurveShapesTest, FactoriesNameTheirGroups)
{
    for (const char* name : {"MArc", "MCircle", "MBezierFigure", "MSpiral", "MPolyLine",
                             "MParallelAndTransversal"}) {
        const CRuntimeClass* record = findRuntimeClass(name);
        ASSERT_NE(record, nullptr) << name;
        // createObject hands over a new object as a CObject pointer; the smart pointer owns it,
        // and the cast below merely looks at it as a shape.
        const std::unique_ptr<CObject> object(record->createObject());
        const auto* shape = dynamic_cast<const MShape*>(object.get());
        ASSERT_NE(shape, nullptr) << name;
        EXPECT_STREQ(shape->name().c_str(), "Group") << name;
    }
    // The registered base class is the direct parent, so a spiral reports the Bezier figure whose
    // path it fills.
    EXPECT_STREQ(findRuntimeClass("MSpiral")->baseClassName().c_str(), "MBezierFigure");
    EXPECT_STREQ(findRuntimeClass("MTriangle")->baseClassName().c_str(), "MPolygon");
}
