/*
 * Checks a line segment as geometry, as a drawn element and as a stored record. Some queries treat
 * it as an infinite line, such as reflection and distance, while the intersection also tells
 * whether the crossing lies within both segments. Coordinates are doubles that become integers at
 * different steps for extent, drawing and hash, and the cases use fractions that tell those steps
 * apart.
 */
#include "geometry/MSimpleLineSegment.h"

#include "PrimitiveTestSupport.h"
#include "core/MException.h"
#include "math/values/MDrawContext.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace primitives;

namespace {

// The two flags are separate because lines may cross outside the segments: the point is then
// written although the result is false.
struct IntersectCase
{
    MPoint a1, a2, b1, b2;
    bool expected;
    bool writesPoint;
    MPoint point;
};

TEST(MSimpleLineSegmentTest, IntersectFindsCrossingPointsAndTellsWhetherTheyLieOnBothSegments)
{
    // No case crosses here, so a point left alone can be recognised.
    const MPoint untouched(-99, -99);
    const IntersectCase cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, true, {1, 1}},
        // The lines cross outside both segments.
        {{0, 0}, {1, 1}, {2, 0}, {3, -1}, false, true, {1, 1}},
        // One vertical, either way round; touching at an end counts.
        {{1, -5}, {1, 5}, {0, 0}, {2, 2}, true, true, {1, 1}},
        {{0, 0}, {2, 2}, {1, -5}, {1, 5}, true, true, {1, 1}},
        {{0, 0}, {2, 2}, {2, 2}, {2, 9}, true, true, {2, 2}},
        {{5, 0}, {5, 1}, {0, 0}, {2, 2}, false, true, {5, 5}},
        // Parallel and doubly vertical segments leave the point alone.
        {{0, 0}, {2, 2}, {0, 1}, {2, 3}, false, false, {}},
        {{0, 0}, {0, 2}, {1, 0}, {1, 2}, false, false, {}},
    };
    for (const IntersectCase& c : cases) {
        const MSimpleLineSegment a(c.a1, c.a2, "a");
        const MSimpleLineSegment b(c.b1, c.b2, "b");
        MPoint point = untouched;
        EXPECT_EQ(a.intersect(b, &point), c.expected) << c.a1.x << "," << c.a1.y << " " << c.b1.x << "," << c.b1.y;
        EXPECT_POINT_EQ(point, c.writesPoint ? c.point : untouched);
    }
}

TEST(MSimpleLineSegmentTest, SideTestIsStrictlyLeftOfTheDirection)
{
    const MSimpleLineSegment segment(0, 0, 1, 0, "s");
    EXPECT_TRUE(segment.isOnLeft(MPoint(0, 1)));
    EXPECT_TRUE(segment.isOnLeft(MPoint(-5, 0.1)));
    EXPECT_FALSE(segment.isOnLeft(MPoint(0, -1)));
    // Points on the line are not on the left, whether ahead of the segment or behind it.
    EXPECT_FALSE(segment.isOnLeft(MPoint(2, 0)));
    EXPECT_FALSE(segment.isOnLeft(MPoint(-2, 0)));
    // The direction wraps around +-180 degrees.
    const MSimpleLineSegment west(0, 0, -1, 0.0001, "w");
    // The segment points to about 180 degrees and the point lies at -90: the plain difference is
    // near -270, which must be read as +90.
    EXPECT_TRUE(west.isOnLeft(MPoint(0, -1)));
    EXPECT_FALSE(west.isOnLeft(MPoint(0, 1)));
}

TEST(MSimpleLineSegmentTest, MirrorImageAndDistanceFromTheLine)
{
    const MSimpleLineSegment diagonal(0, 0, 2, 2, "d");
    EXPECT_POINT_EQ(diagonal.reflectPoint(MPoint(3, 1)), MPoint(1, 3));
    // Already on the line, though beyond the segment's end, so it maps to itself.
    EXPECT_POINT_EQ(diagonal.reflectPoint(MPoint(5, 5)), MPoint(5, 5));
    const MSimpleLineSegment offsetLine(1, 1, 3, 1, "h");
    EXPECT_POINT_EQ(offsetLine.reflectPoint(MPoint(0, 4)), MPoint(0, -2));

    // x = 10 is past the end at 3, yet the distance is the perpendicular 4 - 1.
    EXPECT_DOUBLE_EQ(offsetLine.distanceTo(MPoint(10, 4)), 3.0);
    EXPECT_NEAR(diagonal.distanceTo(MPoint(0, 2)), std::sqrt(2.0), 1e-12);
    // A segment without length measures from its point, never infinity.
    const MSimpleLineSegment dot(1, 1, 1, 1, "p");
    EXPECT_DOUBLE_EQ(dot.distanceTo(MPoint(4, 5)), 5.0);
    // There is no length to divide by, so the direction is the zero vector.
    EXPECT_EQ(dot.unitDirection().x, 0.0);
    EXPECT_EQ(dot.unitDirection().y, 0.0);
}

TEST(MSimpleLineSegmentTest, LengthsPointsAndExtensions)
{
    MSimpleLineSegment s(MPoint(1, 1), MVector(3, 4), "s");
    EXPECT_POINT_EQ(s.point2(), MPoint(4, 5));
    EXPECT_DOUBLE_EQ(s.length(), 5.0);
    EXPECT_POINT_EQ(s.midpoint(), MPoint(2.5, 3));
    EXPECT_POINT_EQ(s.pointAt(2.0), MPoint(7, 9));
    // The unit direction is (0.6, 0.8), so 5 more moves the end by (3, 4) to (7, 9), and 10 moves
    // the start by (-6, -8).
    s.extendEnd(5);
    s.extendStart(10);
    EXPECT_POINT_EQ(s.point1(), MPoint(-5, -7));
    EXPECT_POINT_EQ(s.point2(), MPoint(7, 9));
    s.reverse();
    EXPECT_POINT_EQ(s.point1(), MPoint(7, 9));

    const MSimpleLineSegment forward(0, 0, 1, 2, "f");
    const MSimpleLineSegment backward(1, 2, 0, 0, "b");
    const MSimpleLineSegment other(0, 0, 1, 2.1, "o");
    EXPECT_TRUE(forward.sameEndpoints(backward));
    EXPECT_FALSE(forward.sameEndpoints(other));
}

TEST(MSimpleLineSegmentTest, TransformsMoveBothPoints)
{
    MSimpleLineSegment s(1, 0, 2, 0, "s");
    s.rotate(MPoint(0, 0), 90);
    EXPECT_POINT_EQ(s.point1(), MPoint(0, 1));
    EXPECT_POINT_EQ(s.point2(), MPoint(0, 2));
    s.scale(3);
    s.moveBy(1, 1);
    EXPECT_POINT_EQ(s.point2(), MPoint(1, 7));
    // The start is (1, 4) by now: (0, 1) tripled to (0, 3) and moved by (1, 1).
    s.mirrorTopBottom();
    EXPECT_POINT_EQ(s.point1(), MPoint(1, -4));
    s.applyLinearMap(MVector(0, 1), MVector(1, 0));
    EXPECT_POINT_EQ(s.point1(), MPoint(-4, 1));
    s.projectFrom3D(4500, 0, 0);
    EXPECT_POINT_EQ(s.point1(), MPoint(-8, 2));
}

TEST(MSimpleLineSegmentTest, ExtentIgnoresThePenAndTruncatesAfterAddingTheOrigin)
{
    MSimpleLineSegment s(10.7, -3.5, -2.2, 8.9, "s");
    s.style().setWidth(40);
    EXPECT_EQ(extentOf(s), (Extent{-2, 10, -3, 8}));
    // 97.8 truncates to 97; truncating -2.2 before adding the origin would give 98. The pen width
    // of 40 has no effect.
    EXPECT_EQ(extentOf(s, true, IntPoint(100, 100)), (Extent{97, 110, 96, 108}));
    EXPECT_EQ(s.extentSize(), IntPoint(13, 12));
}

TEST(MSimpleLineSegmentTest, HashSnapsThePoints)
{
    const MSimpleLineSegment a(1.2, 2.4, 3.0, 4.0, "");
    const MSimpleLineSegment b(0.8, 1.6, 3.4, 3.6, "");
    EXPECT_EQ(a.positionHash(), 100000 + 2 + 300000 + 4);
    // Both snap to (1, 2) and (3, 4).
    EXPECT_EQ(a.positionHash(), b.positionHash());
}

TEST(MSimpleLineSegmentTest, DrawsTheTruncatedLineWithTheStylePenAndPutsThePenBack)
{
    LineThicknessScope thickness(1.0);
    RecordingPaintDevice device;
    MDrawContext context(&device);
    const QPen before(Qt::green, 3);
    context.painter()->setPen(before);

    MSimpleLineSegment s(10.9, 20.9, 30.2, -5.7, "s");
    s.style().setWidth(12);
    const IntPoint size = s.drawElement(context, IntPoint(100, 200), false);
    // This follows the real spans 19.3 and 26.6; counting between truncated ends would give 21 and
    // 26.
    EXPECT_EQ(size, IntPoint(20, 27));
    EXPECT_EQ(context.painter()->pen(), before);

    ASSERT_EQ(device.operations().size(), 1u);
    const PaintOperation& op = device.operations().front();
    EXPECT_EQ(op.kind, PaintOperation::Line);
    EXPECT_EQ(op.pen.width(), 12);
    EXPECT_EQ(op.devicePath.elementAt(0), QPointF(110, 220));
    // Here the truncation comes before the position is added: -5 + 200 = 195, where 194.3 would
    // give 194.
    EXPECT_EQ(op.devicePath.elementAt(1), QPointF(130, 195));

    // The size does not depend on the position, which is zero here.
    EXPECT_EQ(s.drawElement(context, IntPoint(), true), size);
    EXPECT_EQ(device.operations().size(), 1u) << "measuring draws nothing";
}

TEST(MSimpleLineSegmentTest, RecordRoundTripsAndRefusesANewerSchema)
{
    MSimpleLineSegment s(1.25, -2.5, 3.75, 4e7, "");
    s.style().setColor(0x123456, 77);
    const QByteArray bytes = recordOf(s);

    MSimpleLineSegment loaded;
    EXPECT_EQ(loadRecordInto(bytes, loaded), 0);
    EXPECT_EQ(loaded.point1().x, 1.25);
    EXPECT_EQ(loaded.point2().y, 4e7);
    EXPECT_EQ(loaded.style(), s.style());
    EXPECT_BYTES_EQ(recordOf(loaded), bytes);

    // Derived from the constant, so it stays one too new when the schema is raised.
    const QByteArray newer = withWordAt(bytes, ownSchemaOffset(s), MSimpleLineSegment::kSchema + 1);
    MSimpleLineSegment refused;
    EXPECT_THROW(loadRecordInto(newer, refused), MLoadingFutureVersionException);
}

} // namespace
