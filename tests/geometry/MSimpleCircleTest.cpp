/*
 * Checks a circle's drawing, extent, transforms, comparison, hash and stored record. Drawings go
 * to a recording device, and the ellipse it keeps shows the centre and radius really used. Two
 * measures are kept apart: the extent follows the stored radius, while drawing may use a larger
 * one when the pen is wide.
 */
#include "geometry/MSimpleCircle.h"

#include "PrimitiveTestSupport.h"
#include "core/MException.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/values/MDrawContext.h"

#include <gtest/gtest.h>

using namespace primitives;

namespace {

// The radius a circle is drawn with, as the recorded ellipse shows it.
double drawnRadius(MSimpleCircle& circle)
{
    RecordingPaintDevice device;
    MDrawContext context(&device);
    circle.drawElement(context, IntPoint(), false);
    EXPECT_EQ(device.operations().size(), 1u);
    // The checks here do not stop the function, and a fatal one needs a void return, so an empty
    // list is caught before front(); -1 matches no expected radius.
    if (device.operations().empty())
        return -1.0;
    const PaintOperation& op = device.operations().front();
    EXPECT_EQ(op.kind, PaintOperation::Ellipse);
    EXPECT_EQ(op.brush.style(), Qt::NoBrush);
    return op.ellipseRect.width() / 2.0;
}

TEST(MSimpleCircleTest, APenWiderThanTheCircleDrawsItsOwnWidthButTheExtentKeepsTheRadius)
{
    LineThicknessScope thickness(1.0);
    struct Row
    {
        double radius;
        int width;
        double drawn;
    };
    // Drawn is the larger of the radius and half the pen width in whole numbers: 20 / 2 = 10 beats
    // 5, but 11 / 2 = 5 does not.
    const Row rows[] = {{5, 20, 10}, {5, 10, 5}, {5, 11, 5}, {0, 15, 7}, {100, 30, 100}};
    for (const Row& row : rows) {
        MSimpleCircle circle(MPoint(50, 60), row.radius, "c");
        circle.style().setWidth(row.width);
        EXPECT_DOUBLE_EQ(drawnRadius(circle), row.drawn) << row.radius << " " << row.width;
        EXPECT_EQ(extentOf(circle).right, int(50 + row.radius));
    }
}

TEST(MSimpleCircleTest, DrawsAroundTheCentrePlusThePositionAndRestoresTheState)
{
    LineThicknessScope thickness(1.0);
    RecordingPaintDevice device;
    MDrawContext context(&device);
    context.painter()->setBrush(Qt::red);
    MSimpleCircle circle(10, 20, 30, "c");
    const IntPoint size = circle.drawElement(context, IntPoint(1000, 2000), false);
    EXPECT_EQ(size, IntPoint(61, 61));
    // Centre (10 + 1000, 20 + 2000) less the radius 30 gives the corner (980, 1990).
    EXPECT_EQ(device.operations().at(0).ellipseRect, QRectF(980, 1990, 60, 60));
    EXPECT_EQ(context.painter()->brush().color(), QColor(Qt::red));
}

TEST(MSimpleCircleTest, ExtentWidensByHalfThePenOnlyWhenAsked)
{
    MSimpleCircle circle(10.5, -10.5, 20, "c");
    circle.style().setWidth(25);
    // Sides truncate towards zero: 10.5 - 20 = -9.5 gives -9. The pen then adds 25 / 2 = 12 whole
    // units, so -9 becomes -21.
    EXPECT_EQ(extentOf(circle), (Extent{-9, 30, -30, 9}));
    EXPECT_EQ(extentOf(circle, true), (Extent{-21, 42, -42, 21}));
}

TEST(MSimpleCircleTest, AnExtentAtTheIntLimitsSaturatesWhenThePenWidensIt)
{
    // A circle from a file may reach past the int range: the sides stop at
    // its ends instead of wrapping round to the other side.
    MSimpleCircle circle(0, 0, 4e9, "c");
    // The pen adds 10 more to sides already at the limits, so the widening must saturate too.
    circle.style().setWidth(20);
    EXPECT_EQ(extentOf(circle, true), (Extent{INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX}));
}

TEST(MSimpleCircleTest, TransformsMoveTheCentreAndOnlyScalingChangesTheRadius)
{
    MSimpleCircle circle(2, 0, 3, "c");
    circle.rotate(MPoint(0, 0), 90);
    EXPECT_POINT_EQ(circle.centre(), MPoint(0, 2));
    circle.scale(2);
    EXPECT_DOUBLE_EQ(circle.radius(), 6);
    circle.reflect(MSimpleLineSegment(0, 0, 1, 1, ""));
    EXPECT_POINT_EQ(circle.centre(), MPoint(4, 0));
    // The map doubles the centre to (8, 0) and the projection doubles it again, while the radius
    // stays 6.
    circle.applyLinearMap(MVector(2, 0), MVector(0, 2));
    circle.projectFrom3D(4500, 0, 0);
    EXPECT_POINT_EQ(circle.centre(), MPoint(16, 0));
    EXPECT_DOUBLE_EQ(circle.radius(), 6);
}

TEST(MSimpleCircleTest, SameCircleNeedsExactRadiiAndNearlyEqualCentres)
{
    const MSimpleCircle a(1, 2, 3, "a");
    EXPECT_TRUE(a.sameCircle(MSimpleCircle(1 + 1e-15, 2, 3, "b")));
    EXPECT_FALSE(a.sameCircle(MSimpleCircle(1, 2, 3 + 1e-15, "c")));
    EXPECT_FALSE(a.sameCircle(MSimpleCircle(1, 2.001, 3, "d")));
}

TEST(MSimpleCircleTest, HashFollowsTheSnappedCentreAndRoundedRadius)
{
    const MSimpleCircle circle(2.4, 1.6, 9.6, "");
    // The centre snaps to (2, 2) and the radius 9.6 rounds to 10.
    EXPECT_EQ(circle.positionHash(), 10 + 2 * 913 + 2 * 1710003);
}

TEST(MSimpleCircleTest, RecordRoundTripsAndRefusesANewerSchema)
{
    // Binary fractions, so the exact radius comparison holds after loading.
    MSimpleCircle circle(-3.5, 7.25, 12.125, "");
    const QByteArray bytes = recordOf(circle);
    MSimpleCircle loaded;
    EXPECT_EQ(loadRecordInto(bytes, loaded), 0);
    EXPECT_TRUE(loaded.sameCircle(circle));
    EXPECT_BYTES_EQ(recordOf(loaded), bytes);

    MSimpleCircle refused;
    EXPECT_THROW(loadRecordInto(withWordAt(bytes, ownSchemaOffset(circle), 2), refused),
                 MLoadingFutureVersionException);
}

} // namespace
