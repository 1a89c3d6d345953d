/*
 * Checks the arc primitive's geometry, measuring, drawing, hashing and record format against
 * values worked out by hand. Angles are in degrees, run counter-clockwise, and are compared as
 * stored, so -60 and 300 count as different results. Each test builds its own arcs, but within a
 * test the mutating calls build on one another, so their order matters. The record tests serialise
 * an arc, alter chosen bytes and load the result into a default-constructed arc.
 */
#include "geometry/MSimpleArc.h"

#include "PrimitiveTestSupport.h"
#include "core/MException.h"
#include "core/StoredNumbers.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/values/MDrawContext.h"

#include <gtest/gtest.h>

using namespace primitives;

namespace {

// The comparison is not modulo 360: an arc stored as 300..390 would fail where -60..30 is
// expected.
void expectAngles(const MSimpleArc& arc, double start, double end)
{
    EXPECT_NEAR(arc.startAngle(), start, 1e-9);
    EXPECT_NEAR(arc.endAngle(), end, 1e-9);
}

TEST(MSimpleArcTest, AnglesAreNormalisedAndTheShortArcFlagKeepsAtMostHalfATurn)
{
    struct Row
    {
        double start;
        double end;
        bool shortArc;
        double storedStart;
        double storedEnd;
    };
    // When the start exceeds the end, the start drops by a turn: 300..30 becomes -60..30. With the
    // flag set, 30..300 spans 270, more than half a turn, so its ends are exchanged to 300..30,
    // which is then stored as -60..30. The 30..120 row spans only 90 and is left alone.
    const Row rows[] = {
        {300, 30, false, -60, 30},
        {30, 300, false, 30, 300},
        {30, 300, true, -60, 30},
        {30, 120, true, 30, 120},
        {540, 720, false, 180, 360},
        {-180, -90, false, 180, 270},
        {0, 0, false, 0, 0},
    };
    for (const Row& row : rows) {
        const MSimpleArc arc(MPoint(0, 0), 10, row.start, row.end, "a", row.shortArc);
        expectAngles(arc, row.storedStart, row.storedEnd);
    }
}

TEST(MSimpleArcTest, SwapEndsGivesTheComplementaryArc)
{
    MSimpleArc arc(MPoint(0, 0), 10, 0, 90, "a", false);
    arc.swapEnds();
    // The swapped pair is 90..0, and the end is stored as 360 to keep it above the start. Swapping
    // again must bring back 0..90, not 360..450.
    expectAngles(arc, 90, 360);
    arc.swapEnds();
    expectAngles(arc, 0, 90);
}

TEST(MSimpleArcTest, RotationAndMirroringFollowTheEndPoints)
{
    MSimpleArc arc(MPoint(10, 0), 5, 0, 90, "a", false);
    arc.rotate(MPoint(0, 0), 90);
    EXPECT_POINT_EQ(arc.centre(), MPoint(0, 10));
    expectAngles(arc, 90, 180);

    // Mirroring in the y axis turns the arc 90..180 into 0..90, swapping the
    // roles of its ends.
    arc.mirrorLeftRight();
    EXPECT_POINT_EQ(arc.centre(), MPoint(0, 10));
    expectAngles(arc, 0, 90);
    MPoint start;
    MPoint end;
    arc.endPoints(&start, &end);
    EXPECT_POINT_EQ(start, MPoint(5, 10));
    EXPECT_POINT_EQ(end, MPoint(0, 15));

    arc.scale(2);
    // Scaling acts about the origin, so the radius goes from 5 to 10 and the centre from (0, 10)
    // to (0, 20).
    EXPECT_DOUBLE_EQ(arc.radius(), 10);
    // Neither this map nor the projection below may alter the arc: applying the factor 3 would put
    // the centre at (0, 60).
    arc.applyLinearMap(MVector(3, 0), MVector(0, 3));
    EXPECT_POINT_EQ(arc.centre(), MPoint(0, 20));
    arc.projectFrom3D(0, 0, 0);
    expectAngles(arc, 0, 90);
}

TEST(MSimpleArcTest, ExtentSamplesWholeDegreesFromTheStart)
{
    const MSimpleArc quarter(MPoint(0, 0), 100, 0, 90, "a", false);
    EXPECT_EQ(extentOf(quarter), (Extent{0, 100, 0, 100}));
    const MSimpleArc across(MPoint(10, 10), 100, 45, 135, "a", false);
    // The offset moves the centre to (11, 12). The 45 and 135 degree samples lie 70.71 away on
    // each axis, giving x from -59.71 to 81.71 and a lowest y of 82.71, each rounded to the
    // nearest integer. The top, 112, comes from the sample at 90.
    EXPECT_EQ(extentOf(across, true, IntPoint(1, 2)), (Extent{-60, 82, 83, 112}));
    // The end point is not sampled when the span is not whole.
    const MSimpleArc partial(MPoint(0, 0), 1000, 0, 0.5, "a", false);
    // Only degree 0 is sampled. The true end is near (999.96, 8.73), so including it would raise
    // the largest y to 9.
    EXPECT_EQ(extentOf(partial), (Extent{1000, 1000, 0, 0}));
}

// An angle far beyond any a figure has is damage and refuses the record; the
// largest a file may hold is taken as stored, and measuring stays bounded.
TEST(MSimpleArcTest, LoadedAnglesAreBoundedAndMeasuringStaysBounded)
{
    MSimpleArc arc(MPoint(0, 0), 100, 0, 90, "", false);
    QByteArray bytes = recordOf(arc);
    // The end angle sits after the radius and the start.
    const qsizetype endOffset = ownSchemaOffset(arc) + 4 + 8 + 8;
    // Writing through data() detaches the copy, so the original bytes stay intact for the next
    // call.
    const auto withEnd = [&](double end) {
        QByteArray damaged = bytes;
        memcpy(damaged.data() + endOffset, &end, sizeof end);
        return damaged;
    };
    MSimpleArc refused;
    EXPECT_THROW(loadRecordInto(withEnd(1e300), refused), MArchiveValueOutOfRange);

    MSimpleArc loaded;
    EXPECT_EQ(loadRecordInto(withEnd(kMaxStoredMagnitude), loaded), 0);
    EXPECT_EQ(loaded.endAngle(), kMaxStoredMagnitude);
    // The span covers many turns, yet the extent is just that of the full circle.
    EXPECT_EQ(extentOf(loaded), (Extent{-100, 100, -100, 100}));
}

TEST(MSimpleArcTest, DrawsCounterClockwiseWithYUp)
{
    LineThicknessScope thickness(1.0);
    RecordingPaintDevice device;
    MDrawContext context(&device);
    const QTransform before = context.painter()->transform();
    MSimpleArc arc(MPoint(100, 200), 50, 0, 90, "a", false);
    arc.drawElement(context, IntPoint(1000, 2000), false);
    EXPECT_EQ(context.painter()->transform(), before);

    // This must stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(device.operations().size(), 1u);
    const QPainterPath& path = device.operations().front().devicePath;
    ASSERT_GT(path.elementCount(), 1);
    const QPointF first = path.elementAt(0);
    const QPointF last = path.elementAt(path.elementCount() - 1);
    // Start at angle 0, end at angle 90 above the centre (y up).
    EXPECT_NEAR(first.x(), 1150, 1e-6);
    EXPECT_NEAR(first.y(), 2200, 1e-6);
    EXPECT_NEAR(last.x(), 1100, 1e-6);
    EXPECT_NEAR(last.y(), 2250, 1e-6);
    EXPECT_EQ(device.operations().front().brush.style(), Qt::NoBrush);
}

TEST(MSimpleArcTest, SameArcIgnoresTheRadiusAndHashIgnoresTheCentre)
{
    const MSimpleArc a(MPoint(1, 1), 10, 10, 80, "a", false);
    const MSimpleArc b(MPoint(1, 1), 20, 10, 80, "b", false);
    const MSimpleArc c(MPoint(1, 1), 10, 10, 81, "c", false);
    EXPECT_TRUE(a.sameArc(b));
    EXPECT_FALSE(a.sameArc(c));
    const MSimpleArc moved(MPoint(500, -7), 10, 10, 80, "m", false);
    EXPECT_EQ(a.positionHash(), moved.positionHash());
    // Works out to 170 - 190 + 240 = 220. Pinning the number makes any change to the hash formula
    // show up here.
    EXPECT_EQ(a.positionHash(), 10 * 17 - 10 * 19 + 80 * 3);
}

TEST(MSimpleArcTest, RecordRoundTripsAndRefusesANewerSchema)
{
    MSimpleArc arc(MPoint(-2, 3), 7.5, -45, 200, "", false);
    const QByteArray bytes = recordOf(arc);
    MSimpleArc loaded;
    EXPECT_EQ(loadRecordInto(bytes, loaded), 0);
    EXPECT_TRUE(loaded.sameArc(arc));
    // Needs its own check because sameArc does not compare radii.
    EXPECT_EQ(loaded.radius(), 7.5);
    EXPECT_BYTES_EQ(recordOf(loaded), bytes);

    MSimpleArc refused;
    // Overwrites the arc's own schema word with 2, which the loader must reject as newer than it
    // supports.
    EXPECT_THROW(loadRecordInto(withWordAt(bytes, ownSchemaOffset(arc), 2), refused),
                 MLoadingFutureVersionException);
}

} // namespace
