/*
 * Exercises polygons and triangles whose vertices and sides are numbered from 1: building,
 * measuring, testing shape, transforming, copying and storing them. Most tests build an outline
 * through polygonThrough, call one or two methods on it and compare vertices with hand-worked
 * values. expectClosedChain and twiceSignedArea work from the vertices and side ends alone, so
 * they check a polygon without relying on its own measures. The record tests turn figures into
 * bytes, overwrite single 32-bit words at known offsets and expect loading to throw. The tests
 * share no objects, so they can run in any order.
 */
#include "core/CArchive.h"
#include "ShapeTestSupport.h"
#include "core/MException.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MPolygon.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MTriangle.h"
#include "math/values/MVector.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Adds the points in the given order, so vertex i is points[i - 1] and the caller's order decides
// the turning sense. An empty list gives a polygon without vertices.
std::unique_ptr<MPolygon> polygonThrough(const std::vector<MPoint>& points, const CString& name = "P")
{
    auto polygon = std::make_unique<MPolygon>(name);
    for (const MPoint& p : points)
        polygon->addVertex(p);
    return polygon;
}

// Twice the signed area: negative for a clockwise outline (y up).
double twiceSignedArea(const MPolygon& polygon)
{
    double sum = 0.0;
    for (int i = 1; i <= polygon.vertexCount(); ++i) {
        const MPoint a = polygon.vertex(i);
        // The modulo wraps the last vertex back to the first: with four vertices, i = 3 gives 4
        // and i = 4 gives 1. An empty polygon never gets here, so there is no division by zero.
        const MPoint b = polygon.vertex(i % polygon.vertexCount() + 1);
        // One cross product per side. For (0, 0), (0, 10), (10, 0) the terms are 0, 0 * 0 - 10 *
        // 10 = -100 and 0, so the sum is -100: area 50, clockwise.
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// Every side ends where the next one starts.
void expectClosedChain(const MPolygon& polygon)
{
    const int n = polygon.vertexCount();
    for (int i = 1; i <= n; ++i) {
        // ASSERT_NE returns from this helper alone. It keeps a null side from being dereferenced
        // below, but the calling test carries on after the failure.
        ASSERT_NE(polygon.side(i), nullptr) << "side " << i;
        expectPointNear(polygon.side(i)->endPoint(), polygon.vertex(i % n + 1));
    }
}

// The parameter is a copy, so the caller's bytes stay unchanged for a later comparison. The
// returned pointer owns the loaded object.
template <class T>
std::unique_ptr<T> loadObject(QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::Load);
    return std::unique_ptr<T>(readOwnedObject<T>(ar));
}

} // namespace

// --- Building vertex by vertex ----------------------------------------------------------

TEST(MPolygonTest, AddVertexBuildsNamedSidesAndKeepsOtherChildrenLast)
{
    const MPoint p1(0, 0), p2(0, 10), p3(10, 0);
    MPolygon polygon("P");
    polygon.addVertex(p1);
    polygon.addVertex(p2);
    // The label arrives between the second and third vertex. The third side therefore has to be
    // inserted in front of it, not appended, which the index checks below prove.
    polygon.addElement(new MLabel(CString("A"), MPoint(0, 0), 68, "P Point 1 Label"));
    polygon.addVertex(p3);

    ASSERT_EQ(polygon.vertexCount(), 3);
    ASSERT_EQ(polygon.elementCount(), 4);
    // Side i runs from vertex i to vertex i + 1, and the last side closes the outline back to
    // vertex 1.
    const std::vector<std::pair<MPoint, MPoint>> ends = {{p1, p2}, {p2, p3}, {p3, p1}};
    for (int i = 1; i <= 3; ++i) {
        const MLineSegment* side = polygon.side(i);
        ASSERT_NE(side, nullptr);
        // Sides fill the first vertexCount() child slots. Sides count from 1 and children from 0,
        // hence the i - 1.
        EXPECT_EQ(side, polygon.elementAt(i - 1));
        CString group;
        // A side is a group with the plain segment inside it. Both carry the side number, and only
        // the outer name ends in "Group".
        group.format("P Side %i Group", i);
        EXPECT_STREQ(side->name().c_str(), group.c_str());
        CString segment;
        segment.format("P Side %i", i);
        EXPECT_STREQ(side->segment()->name().c_str(), segment.c_str());
        expectPointNear(side->startPoint(), ends[i - 1].first);
        expectPointNear(side->endPoint(), ends[i - 1].second);
    }
    EXPECT_NE(dynamic_cast<MLabel*>(polygon.elementAt(3)), nullptr);
}

TEST(MPolygonTest, OneVertexHasOneSideOfNoLength)
{
    MPolygon polygon("P");
    polygon.addVertex(MPoint(3, 4));
    ASSERT_EQ(polygon.vertexCount(), 1);
    // A single vertex already has a side, which starts and ends at that vertex. Code that walks
    // the sides from 1 to vertexCount() thus gets no null here.
    ASSERT_NE(polygon.side1(), nullptr);
    EXPECT_DOUBLE_EQ(polygon.side1()->length(), 0.0);
    EXPECT_DOUBLE_EQ(polygon.area(), 0.0);
    EXPECT_DOUBLE_EQ(polygon.perimeter(), 0.0);
}

TEST(MPolygonTest, IndexesOutOfRangeGiveNeutralResults)
{
    auto polygon = polygonThrough({{0, 0}, {0, 10}, {10, 0}});
    // A value other than the origin, so that an untouched output can be told from one overwritten
    // with the neutral point.
    MPoint out(7, 7);
    // Zero and -1 lie below the numbering, which starts at 1, and 4 is one past the last of three
    // vertices.
    for (int i : {0, -1, 4}) {
        EXPECT_EQ(polygon->side(i), nullptr);
        expectPointNear(polygon->vertex(i), MPoint(0, 0));
        EXPECT_FALSE(polygon->vertexIfPresent(i, &out));
        // The two modifying calls must do nothing for such an index. The vertex checks after the
        // loop would show any stray move or turn.
        polygon->moveVertex(i, MPoint(99, 99));
        polygon->levelSide(i);
    }
    expectPointNear(out, MPoint(7, 7));
    expectPointNear(polygon->vertex(1), MPoint(0, 0));
    expectPointNear(polygon->vertex(2), MPoint(0, 10));
    expectPointNear(polygon->vertex(3), MPoint(10, 0));

    // The searches answer 1 even though an empty polygon has no vertex 1, so a caller has to look
    // at vertexCount() before trusting the index.
    const MPolygon empty;
    EXPECT_EQ(empty.highestVertex(), 1);
    EXPECT_EQ(empty.longestSide(), 1);
    EXPECT_DOUBLE_EQ(empty.perimeter(), 0.0);
    expectPointNear(empty.centroid(), MPoint(0, 0));
}

TEST(MPolygonTest, MoveVertexMovesBothSidesThatMeetThere)
{
    auto polygon = polygonThrough({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    // Vertex 1 is the start of side 1 and also the end of side 4, so this move has to wrap round.
    // Vertex 3 is the plain case, shared by sides 2 and 3. The closed-chain check catches a side
    // whose far end was left behind.
    polygon->moveVertex(1, MPoint(-5, -5));
    polygon->moveVertex(3, MPoint(20, 20));
    expectPointNear(polygon->vertex(1), MPoint(-5, -5));
    expectPointNear(polygon->vertex(3), MPoint(20, 20));
    expectClosedChain(*polygon);
}

TEST(MPolygonTest, DeleteSidesKeepsOtherChildren)
{
    auto polygon = polygonThrough({{0, 0}, {0, 10}, {10, 0}});
    polygon->addElement(new MLabel(CString("A"), MPoint(0, 0), 68, "P Point 1 Label"));
    // Only the three sides go. The label stays a child and moves from index 3 to index 0.
    polygon->deleteSides();
    EXPECT_EQ(polygon->vertexCount(), 0);
    ASSERT_EQ(polygon->elementCount(), 1);
    EXPECT_NE(dynamic_cast<MLabel*>(polygon->elementAt(0)), nullptr);
    // New vertices start a fresh outline in front of the label.
    polygon->addVertex(MPoint(1, 1));
    EXPECT_NE(dynamic_cast<MLineSegment*>(polygon->elementAt(0)), nullptr);
}

TEST(MPolygonTest, RegularPolygonIsClockwiseFromTheOrigin)
{
    for (int n : {3, 4, 6}) {
        const MPolygon polygon(n, 100, "R");
        ASSERT_EQ(polygon.vertexCount(), n);
        expectPointNear(polygon.vertex(1), MPoint(0, 0));
        expectClosedChain(polygon);
        // The exterior angles of a convex polygon add up to 360, so each interior one is 180 - 360
        // / n: 60 for n = 3, 90 for 4 and 120 for 6.
        const double interior = 180.0 - 360.0 / n;
        for (int i = 1; i <= n; ++i) {
            EXPECT_NEAR(polygon.side(i)->length(), 100.0, 1e-6) << n;
            EXPECT_NEAR(polygon.interiorAngle(i), interior, 1e-6) << n;
        }
        EXPECT_LT(twiceSignedArea(polygon), 0.0) << n;
        EXPECT_STREQ(polygon.side1()->name().c_str(), "R Side 1 Group");
    }
}

// --- Measures ------------------------------------------------------------------------------

TEST(MPolygonTest, SquareMeasures)
{
    auto square = polygonThrough({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    EXPECT_NEAR(square->area(), 100.0, kTolerance);
    EXPECT_NEAR(square->perimeter(), 40.0, kTolerance);
    expectPointNear(square->centroid(), MPoint(5, 5));
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(square->interiorAngle(i), 90.0, 1e-9);
    // Ties go to the lower number. Vertices 2 and 3 share y = 10 and give 2, vertices 1 and 4
    // share y = 0 and give 1, and on the right 3 wins over 4.
    EXPECT_EQ(square->highestVertex(), 2);
    EXPECT_EQ(square->lowestVertex(), 1);
    EXPECT_EQ(square->leftmostVertex(), 1);
    EXPECT_EQ(square->rightmostVertex(), 3);
}

TEST(MPolygonTest, AreaOfConcavePolygonIsTheEnclosedArea)
{
    // An arrowhead whose reflex vertex makes the triangle fan from vertex 1
    // count the notch twice (60 instead of 40).
    auto dart = polygonThrough({{0, 0}, {5, 2}, {10, 0}, {5, 10}});
    // Seen from vertex 1, the triangle through (5, 2) and (10, 0) has signed area -10 and the one
    // through (10, 0) and (5, 10) has +50. Adding with signs gives 40; adding absolute values
    // gives the 60 mentioned above.
    EXPECT_NEAR(dart->area(), 40.0, kTolerance);
    // Orientation does not matter.
    auto reversed = polygonThrough({{5, 10}, {10, 0}, {5, 2}, {0, 0}});
    EXPECT_NEAR(reversed->area(), 40.0, kTolerance);
}

TEST(MPolygonTest, LongestSideTakesTheFirstOnTies)
{
    // The sides measure 5, 10, 5 and 10, so sides 2 and 4 tie and 2 is expected. In the square
    // below all four tie and side 1 wins.
    auto rectangle = polygonThrough({{0, 0}, {0, 5}, {10, 5}, {10, 0}});
    EXPECT_EQ(rectangle->longestSide(), 2);
    auto square = polygonThrough({{0, 0}, {0, 5}, {5, 5}, {5, 0}});
    EXPECT_EQ(square->longestSide(), 1);
}

// --- Tests of shape -----------------------------------------------------------------------

TEST(MPolygonTest, SelfIntersection)
{
    struct Case
    {
        const char* what;
        std::vector<MPoint> points;
        bool crossing;
    };
    // Neighbouring sides share a vertex, and the triangle and square show that this is no
    // crossing. In the crossed quadrilateral sides 1 and 3 meet at (5, 5). In the bow-tie pentagon
    // side 4 runs along y = 10 and merely passes through vertex 2 at (10, 10), so touching a side
    // that is not a neighbour counts too.
    const std::vector<Case> cases = {
        {"triangle", {{0, 0}, {0, 10}, {10, 0}}, false},
        {"square", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, false},
        {"crossed quadrilateral", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, true},
        {"concave pentagon", {{0, 0}, {0, 10}, {5, 4}, {10, 10}, {10, 0}}, false},
        {"bow-tie pentagon", {{0, 0}, {10, 10}, {20, 0}, {20, 10}, {0, 10}}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(polygonThrough(c.points)->isSelfIntersecting(), c.crossing) << c.what;
}

TEST(MPolygonTest, ExtremeAnglesAndRanges)
{
    const MTriangle equilateral(MTriangle::ThreeSides{}, 100, 100, 100, "E");
    EXPECT_FALSE(equilateral.hasExtremeAngle(15, 15));
    // The first two arguments bound the angles and the last two the side lengths. Each of the two
    // failing calls below breaks just one pair: 60 degrees is under 61, and length 100 is under
    // 101.
    EXPECT_TRUE(equilateral.anglesAndSidesWithin(59, 61, 99, 101));
    EXPECT_FALSE(equilateral.anglesAndSidesWithin(61, 70, 99, 101));
    EXPECT_FALSE(equilateral.anglesAndSidesWithin(59, 61, 101, 200));

    // A sliver: one angle of about 5.7 degrees, one of about 168.
    const MTriangle sliver(MTriangle::TwoSidesAndAngle{}, 100, 5.7, 100, "S");
    EXPECT_TRUE(sliver.hasExtremeAngle(15, 15));
    // The first argument is a limit for small angles, and 5.7 is not below 5. The second is a
    // distance from 180 degrees, so 0 leaves no angle that is too wide.
    EXPECT_FALSE(sliver.hasExtremeAngle(5, 0));
    const MTriangle obtuse(MTriangle::TwoSidesAndAngle{}, 100, 170, 100, "O");
    // An angle of 170 between equal sides leaves 5 degrees at each other corner. Those pass the
    // limit of 1, so the answer comes from 170 being within 15 of 180.
    EXPECT_TRUE(obtuse.hasExtremeAngle(1, 15));
}

// --- Transforms -----------------------------------------------------------------------------

TEST(MPolygonTest, ReflectKeepsAnglesAndShiftsTheNumbering)
{
    const std::vector<MPoint> points = {{0, 0}, {100, 300}, {400, 0}};
    auto triangle = polygonThrough(points);
    std::vector<double> before;
    for (int i = 1; i <= 3; ++i)
        before.push_back(triangle->interiorAngle(i));

    const MSimpleLineSegment mirror(MPoint(0, 0), MPoint(0, 1000), "");
    triangle->reflect(mirror);

    std::vector<double> after;
    for (int i = 1; i <= 3; ++i) {
        after.push_back(triangle->interiorAngle(i));
        // The vertex numbers shift by one: vertex 1 is the mirror image of the former vertex 2,
        // vertex 2 of the former 3, and vertex 3 of the former 1, since 3 % 3 is index 0. The
        // mirror is the y axis, so only x changes sign.
        const MPoint former = points[size_t(i % 3)];
        expectPointNear(triangle->vertex(i), MPoint(-former.x, former.y));
    }
    // The shifted numbering puts the same angles at other indexes, so the two lists can only be
    // compared in sorted order.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    for (size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(after[k], before[k], 1e-9);
    // The sides still run clockwise round the outline.
    double twiceArea = 0.0;
    // The sum is taken over the sides' own ends, not through twiceSignedArea. After the reflection
    // the vertices read (-100, 300), (-400, 0), (0, 0), which is anticlockwise, while the sides
    // themselves still run clockwise.
    for (int i = 1; i <= 3; ++i) {
        const MPoint a = triangle->side(i)->startPoint();
        const MPoint b = triangle->side(i)->endPoint();
        twiceArea += a.x * b.y - b.x * a.y;
    }
    EXPECT_LT(twiceArea, 0.0);
}

TEST(MPolygonTest, LevelSideTurnsTheSideToPointLeft)
{
    // levelSide changes the triangle in place, so each side is tried on a fresh one. Its start
    // vertex is the pivot that must not move.
    for (int i = 1; i <= 3; ++i) {
        auto triangle = polygonThrough({{0, 0}, {100, 300}, {400, 50}});
        const MPoint pivot = triangle->vertex(i);
        const double lengthBefore = triangle->side(i)->length();
        triangle->levelSide(i);
        const MLineSegment* side = triangle->side(i);
        expectPointNear(side->startPoint(), pivot);
        // The comparison with (-1, 0) relies on direction() having length 1, whatever the length
        // of the side.
        expectPointNear(MPoint(side->direction().x, side->direction().y), MPoint(-1, 0));
        EXPECT_NEAR(side->length(), lengthBefore, 1e-9);
    }
}

TEST(MPolygonTest, SnapVerticesToGrid)
{
    // Each coordinate goes to the nearest multiple of the grid step, up or down: 2.6 becomes 3,
    // 10.4 becomes 10 and -0.3 becomes 0.
    auto polygon = polygonThrough({{1.4, 2.6}, {0.2, 10.4}, {9.6, 9.7}, {10.2, -0.3}});
    EXPECT_TRUE(polygon->snapVerticesToGrid(1, 1));
    expectPointNear(polygon->vertex(1), MPoint(1, 3));
    expectPointNear(polygon->vertex(2), MPoint(0, 10));
    expectPointNear(polygon->vertex(3), MPoint(10, 10));
    expectPointNear(polygon->vertex(4), MPoint(10, 0));
    expectClosedChain(*polygon);

    // On a grid of 1000, (100, 1000) and (400, 900) both land on (0, 1000). Two vertices would
    // coincide, and the call reports that with false.
    auto crowded = polygonThrough({{0, 0}, {100, 1000}, {400, 900}, {2000, 0}});
    EXPECT_FALSE(crowded->snapVerticesToGrid(1000, 1000));
}

// --- Triangles ---------------------------------------------------------------------------

TEST(MTriangleTest, Constructions)
{
    using Make = std::function<MTriangle()>;
    struct Case
    {
        const char* what;
        Make make;
        // The expected vertices 2 and 3. Vertex 1 has no field because each construction puts it
        // at the origin.
        MPoint apex;
        MPoint far;
    };
    // The first length is the base from vertex 1 to vertex 3, along the x axis. Input that
    // encloses no triangle, such as 1 + 1 = 2 or a negative length, gives the fixed triangle (0,
    // 0), (0, 100), (100, 0). For SAS the apex is (2000 cos 60, 2000 sin 60) = (1000, 1732.05).
    // For SAA with 30 and 90 degrees, side 1 is 10 cos 30 = 8.66, which puts the apex at (7.5,
    // 4.33).
    const std::vector<Case> cases = {
        {"SSS 3 4 5", [] { return MTriangle(MTriangle::ThreeSides{}, 3, 4, 5, "T"); }, {0, 4}, {3, 0}},
        {"SSS flat", [] { return MTriangle(MTriangle::ThreeSides{}, 1, 1, 2, "T"); }, {0, 100}, {100, 0}},
        {"SSS impossible", [] { return MTriangle(MTriangle::ThreeSides{}, 2, 3, 5.5, "T"); }, {0, 100},
         {100, 0}},
        {"SSS negative", [] { return MTriangle(MTriangle::ThreeSides{}, -3, 4, 5, "T"); }, {0, 100},
         {100, 0}},
        {"SAS", [] { return MTriangle(MTriangle::TwoSidesAndAngle{}, 1400, 60, 2000, "T"); },
         {1000, 1732.0508075688772}, {1400, 0}},
        {"SAA right apex", [] { return MTriangle(MTriangle::SideAndTwoAngles{}, 10, 30, 90, "T"); },
         {7.5, 4.330127018922193}, {10, 0}},
        {"SAA flat apex", [] { return MTriangle(MTriangle::SideAndTwoAngles{}, 10, 30, 180, "T"); },
         {0, 100}, {100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MTriangle triangle = c.make();
        ASSERT_EQ(triangle.vertexCount(), 3);
        expectPointNear(triangle.vertex(1), MPoint(0, 0));
        expectPointNear(triangle.vertex(2), c.apex);
        expectPointNear(triangle.vertex(3), c.far);
        expectClosedChain(triangle);
        // The clockwise rule covers the fallback triangle as well: its doubled signed area is
        // -10000.
        EXPECT_LT(twiceSignedArea(triangle), 0.0);
    }
}

TEST(MTriangleTest, MeasuresOfTheThreeFourFiveTriangle)
{
    const MTriangle t(MTriangle::ThreeSides{}, 3, 4, 5, "T");
    EXPECT_NEAR(t.area(), 6.0, kTolerance);
    EXPECT_NEAR(t.perimeter(), 12.0, kTolerance);
    // The constructor's arguments do not follow the side numbers: the first length is side 3, the
    // second side 1 and the third side 2. The right angle at vertex 1 thus faces the length of 5.
    EXPECT_NEAR(t.thirdSideLength(), 5.0, kTolerance);
    EXPECT_NEAR(t.side1()->length(), 4.0, kTolerance);
    EXPECT_NEAR(t.side3()->length(), 3.0, kTolerance);
    EXPECT_NEAR(t.angleAtVertex1(), 90.0, 1e-9);

    const MTriangle sas(MTriangle::TwoSidesAndAngle{}, 1400, 60, 2000, "T");
    EXPECT_NEAR(sas.angleAtVertex1(), 60.0, 1e-9);
    EXPECT_NEAR(sas.angleAtVertex1() + sas.angleAtVertex2() + sas.angleAtVertex3(), 180.0, 1e-9);

    const MTriangle saa(MTriangle::SideAndTwoAngles{}, 10, 30, 90, "T");
    // The last argument is the angle at the apex, opposite the given base, not the second angle on
    // the base.
    EXPECT_NEAR(saa.angleAtVertex2(), 90.0, 1e-9);
}

TEST(MTriangleTest, AreaOfDegenerateTrianglesIsZero)
{
    MTriangle point("T");
    // Three equal corners still make a triangle with vertices, while MTriangle("Empty") has none.
    // Both must yield zero; a NaN from a division by a zero length would fail these comparisons.
    point.setTriangle(MPoint(5, 5), MPoint(5, 5), MPoint(5, 5));
    EXPECT_DOUBLE_EQ(point.area(), 0.0);
    EXPECT_DOUBLE_EQ(MTriangle("Empty").area(), 0.0);
    EXPECT_DOUBLE_EQ(MTriangle("Empty").thirdSideLength(), 0.0);
}

// The area belongs to the three corners, not to how the sides are numbered:
// a reflection renumbers the vertices against the sides (side 3 then runs
// through vertex 2), and a triangle may be built in either turning sense.
TEST(MTriangleTest, AreaSurvivesReflectionRotationScalingAndVertexOrder)
{
    // The corners (0, 0), (100, 300), (400, 0) enclose 400 * 300 / 2.
    constexpr double kArea = 60000.0;
    const MSimpleLineSegment yAxis(MPoint(0, 0), MPoint(0, 1000), "");
    const MSimpleLineSegment slanted(MPoint(-50, 20), MPoint(300, 410), "");
    using Change = std::function<void(MTriangle&)>;
    struct Case
    {
        const char* what;
        std::vector<MPoint> corners;
        Change change;
        double area;
    };
    // A change of scale by k multiplies the area by k squared, so 2.5 gives 375000 and 0.5 gives
    // 15000. Reflections and rotations leave it alone. The collinear and coinciding corners must
    // stay at zero after a reflection too.
    const std::vector<Case> cases = {
        {"as built", {{0, 0}, {100, 300}, {400, 0}}, [](MTriangle&) {}, kArea},
        {"anticlockwise", {{0, 0}, {400, 0}, {100, 300}}, [](MTriangle&) {}, kArea},
        {"reflected in the y axis", {{0, 0}, {100, 300}, {400, 0}},
         [&](MTriangle& t) { t.reflect(yAxis); }, kArea},
        {"reflected in a slanted line", {{0, 0}, {100, 300}, {400, 0}},
         [&](MTriangle& t) { t.reflect(slanted); }, kArea},
        {"reflected twice", {{0, 0}, {100, 300}, {400, 0}},
         [&](MTriangle& t) { t.reflect(yAxis); t.reflect(slanted); }, kArea},
        {"rotated", {{0, 0}, {100, 300}, {400, 0}}, [](MTriangle& t) { t.rotate(MPoint(50, 50), 37); }, kArea},
        {"reflected then rotated", {{0, 0}, {100, 300}, {400, 0}},
         [&](MTriangle& t) { t.reflect(yAxis); t.rotate(MPoint(-20, 70), 123); }, kArea},
        {"scaled", {{0, 0}, {100, 300}, {400, 0}}, [](MTriangle& t) { t.scale(2.5); }, kArea * 2.5 * 2.5},
        {"reflected then scaled", {{0, 0}, {100, 300}, {400, 0}},
         [&](MTriangle& t) { t.reflect(slanted); t.scale(0.5); }, kArea * 0.25},
        {"collinear", {{0, 0}, {100, 100}, {300, 300}}, [](MTriangle&) {}, 0.0},
        {"collinear reflected", {{0, 0}, {100, 100}, {300, 300}}, [&](MTriangle& t) { t.reflect(slanted); }, 0.0},
        {"two corners together", {{10, 10}, {10, 10}, {300, 40}}, [&](MTriangle& t) { t.reflect(yAxis); }, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new triangle for each case, because the change works in place.
        MTriangle triangle("T");
        triangle.setTriangle(c.corners[0], c.corners[1], c.corners[2]);
        c.change(triangle);
        // The tolerance grows with the area, 0.06 for 60000, and the floor of 1 keeps it at 1e-6
        // when the expected area is zero.
        EXPECT_NEAR(triangle.area(), c.area, 1e-6 * std::max(1.0, c.area));
        // The polygon's own fan of triangles agrees.
        EXPECT_NEAR(triangle.area(), std::fabs(twiceSignedArea(triangle)) / 2, 1e-6 * std::max(1.0, c.area));
    }
    // A triangle of three sides keeps its area through a reflection.
    MTriangle rightTriangle(MTriangle::ThreeSides{}, 3, 4, 5, "T");
    rightTriangle.reflect(yAxis);
    EXPECT_NEAR(rightTriangle.area(), 6.0, 1e-9);
}

TEST(MTriangleTest, AltitudeFootParameterFindsTheFootOnEitherSideOfTheBase)
{
    const std::vector<std::vector<MPoint>> triangles = {
        {{0, 0}, {100, 300}, {400, 0}},   // acute
        {{0, 0}, {-200, 300}, {400, 0}},  // obtuse at vertex 1
        {{0, 0}, {600, 300}, {400, 0}},   // obtuse at vertex 3
        {{0, 0}, {400, 0}, {100, 300}},   // counter-clockwise
    };
    for (size_t k = 0; k < triangles.size(); ++k) {
        MTriangle triangle("T");
        triangle.setTriangle(triangles[k][0], triangles[k][1], triangles[k][2]);
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(testing::Message() << "triangle " << k << " vertex " << i);
            // The side opposite vertex i starts at the next vertex: side 2 for vertex 1, side 3
            // for vertex 2 and side 1 for vertex 3.
            const MLineSegment* opposite = triangle.side(i % 3 + 1);
            // The parameter measures along that side in units of its length: 0 is its start and 1
            // its end.
            const double t = triangle.altitudeFootParameter(i);
            const MPoint foot = opposite->pointAt(t);
            // The altitude is perpendicular to the opposite side and as long
            // as the vertex's distance from its line.
            const MVector altitude(foot, triangle.vertex(i));
            const MVector along = opposite->direction();
            // A zero dot product means a right angle. Together with the distance check below it
            // fixes the foot without repeating the formula that found it.
            EXPECT_NEAR(altitude.x * along.x + altitude.y * along.y, 0.0, 1e-6);
            EXPECT_NEAR(altitude.length(), opposite->distanceTo(triangle.vertex(i)), 1e-6);
        }
    }
    // Side 3 runs from (400, 0) back to the origin: a foot beyond its end
    // has a parameter above 1, one before its start a negative parameter.
    MTriangle beyondEnd("T");
    beyondEnd.setTriangle(MPoint(0, 0), MPoint(-200, 300), MPoint(400, 0));
    // The foot of (-200, 300) is (-200, 0), which lies 600 from the start at (400, 0) of a side
    // 400 long: 600 / 400 = 1.5.
    EXPECT_NEAR(beyondEnd.altitudeFootParameter(2), 1.5, 1e-9);
    MTriangle beforeStart("T");
    beforeStart.setTriangle(MPoint(0, 0), MPoint(600, 300), MPoint(400, 0));
    // Here the foot is (600, 0), 200 behind the start, so the parameter is -200 / 400 = -0.5.
    EXPECT_NEAR(beforeStart.altitudeFootParameter(2), -0.5, 1e-9);
    EXPECT_DOUBLE_EQ(MPolygon().altitudeFootParameter(1), 0.0);
}

// --- Copies and records ------------------------------------------------------------------

TEST(MPolygonTest, CopiesAreDeepAndSelfAssignmentIsHarmless)
{
    auto original = polygonThrough({{0, 0}, {0, 10}, {10, 0}});
    MPolygon copy(*original);
    ASSERT_EQ(copy.vertexCount(), 3);
    // The copy must own side objects of its own. With shared ones, moving its vertex below would
    // also move the original's.
    EXPECT_NE(copy.side1(), original->side1());
    copy.moveVertex(1, MPoint(-1, -1));
    expectPointNear(original->vertex(1), MPoint(0, 0));

    MPolygon& alias = copy;
    // Assigning through the reference makes source and target one object. An assignment that
    // cleared its children before reading the source would leave no vertices here.
    copy = alias;
    EXPECT_EQ(copy.vertexCount(), 3);
    expectPointNear(copy.vertex(1), MPoint(-1, -1));

    const MTriangle triangle(MTriangle::ThreeSides{}, 3, 4, 5, "T");
    const MTriangle triangleCopy(triangle);
    EXPECT_NEAR(triangleCopy.area(), 6.0, kTolerance);
    EXPECT_STREQ(triangleCopy.description().c_str(), "a triangle");
}

TEST(MPolygonTest, RecordsRoundTripThroughTheRegistry)
{
    auto polygon = polygonThrough({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    polygon->addElement(new MLabel(CString("A"), MPoint(-10, -10), 68, "P Point 1 Label"));
    const MTriangle triangle(MTriangle::ThreeSides{}, 3, 4, 5, "T");

    // Both figures are handled as MPolygon pointers, so the concrete class has to come from the
    // stored record, not from the type named in the load.
    for (const MPolygon* original : {static_cast<const MPolygon*>(polygon.get()),
                                     static_cast<const MPolygon*>(&triangle)}) {
        SCOPED_TRACE(original->runtimeClass()->name().c_str());
        const QByteArray bytes = storeObject(*original);
        auto loaded = loadObject<MPolygon>(bytes);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->runtimeClass(), original->runtimeClass());
        ASSERT_EQ(loaded->vertexCount(), original->vertexCount());
        EXPECT_EQ(loaded->elementCount(), original->elementCount());
        for (int i = 1; i <= original->vertexCount(); ++i)
            expectPointNear(loaded->vertex(i), original->vertex(i));
        EXPECT_NEAR(loaded->area(), original->area(), kTolerance);
        // Storing the loaded object again must give identical bytes. That also covers what the
        // vertex checks miss, such as the label's content.
        EXPECT_BYTES_EQ(storeObject(*loaded), bytes);
    }
}

TEST(MPolygonTest, NewerSchemasAreRefused)
{
    auto polygon = polygonThrough({{0, 0}, {0, 10}, {10, 0}});
    // These bytes end with two 4-byte words, the polygon's schema and then its vertex count, so
    // size - 8 addresses the first and size - 4 the second.
    QByteArray bytes = polygon->toByteArray();
    // The polygon's schema word comes right before the vertex count.
    setInt32At(bytes, bytes.size() - 8, MPolygon::kSchema + 1);
    MPolygon loaded;
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(loaded.serialize(ar), MLoadingFutureVersionException);

    const MTriangle triangle(MTriangle::ThreeSides{}, 3, 4, 5, "T");
    QByteArray triangleBytes = triangle.toByteArray();
    // A triangle writes its own schema word in front of the polygon's record, so it sits at offset
    // 0 and not near the end.
    setInt32At(triangleBytes, 0, MTriangle::kSchema + 1);
    MTriangle loadedTriangle;
    CArchive triangleArchive(&triangleBytes, CArchive::Load);
    EXPECT_THROW(loadedTriangle.serialize(triangleArchive), MLoadingFutureVersionException);
}

TEST(MPolygonTest, AVertexCountThatNamesNonSidesIsRefused)
{
    auto polygon = polygonThrough({{0, 0}, {0, 10}, {10, 0}});
    // The polygon now has four children, of which the first three are sides. That makes 3 the only
    // count here that names all the sides and nothing else.
    polygon->addElement(new MLabel(CString("A"), MPoint(0, 0), 68, "Label"));
    const QByteArray good = polygon->toByteArray();
    // 4 names the label as a side; 5 names a child that is not there; -1 is
    // no count.
    for (int32_t count : {4, 5, -1}) {
        QByteArray bytes = good;
        setInt32At(bytes, bytes.size() - 4, count);
        MPolygon loaded;
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveWrongClass) << count;
        // A refused load must not leave the bad count behind, or later calls would take the label
        // or a missing child for a side.
        EXPECT_EQ(loaded.vertexCount(), 0);
        EXPECT_EQ(loaded.side1(), nullptr);
    }
}
