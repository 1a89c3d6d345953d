/*
 * Checks an ellipse outlined by four cubic quarters, thirteen points whose last repeats the first.
 * Rotation moves these points, so the extent turns with them while the axis lengths stay. Drawing
 * picks between the path and a real ellipse operation by a global export flag, which a scope
 * object switches on for one test. A recording device shows which was chosen. Tangent search,
 * comparison, hash and record complete the checks.
 */
#include "geometry/MSimpleEllipse.h"
#include "math/values/MFonts.h"

#include "PrimitiveTestSupport.h"
#include "core/MException.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/values/MDrawContext.h"

#include <gtest/gtest.h>

using namespace primitives;

namespace {

// Turns the online-export flag on for a test and off again after.
class OnlineExportScope
{
public:
    OnlineExportScope() { setOnlineExportMode(true); }
    // Runs on early returns from a fatal assertion too, so later tests start with the flag off. It
    // sets off outright and does not restore an earlier value.
    ~OnlineExportScope() { setOnlineExportMode(false); }
};

// The reference must not outlive the device, which holds the recorded list.
const PaintOperation& onlyOperation(const RecordingPaintDevice& device)
{
    EXPECT_EQ(device.operations().size(), 1u);
    return device.operations().front();
}

TEST(MSimpleEllipseTest, ControlPointsFollowTheQuarterConstruction)
{
    // Height comes before width: the half axes are 100 along x and 50 along y.
    const MSimpleEllipse e(MPoint(10, 20), 100, 200, "e");
    const double k = MSimpleEllipse::kControlFactor;
    EXPECT_POINT_EQ(e.point(0), MPoint(-90, 20));
    // The factor multiplies the full axis length, 200 or 100. Points 0, 3 and 9 are the left, top
    // and bottom ends.
    EXPECT_POINT_EQ(e.point(2), MPoint(10 - k * 200, 70));
    EXPECT_POINT_EQ(e.point(3), MPoint(10, 70));
    EXPECT_POINT_EQ(e.point(7), MPoint(110, 20 - k * 100));
    EXPECT_POINT_EQ(e.point(9), MPoint(10, -30));
    EXPECT_POINT_EQ(e.point(12), e.point(0));
    EXPECT_POINT_EQ(e.centre(), MPoint(10, 20));
    EXPECT_DOUBLE_EQ(e.axisWidth(), 200);
    EXPECT_DOUBLE_EQ(e.axisHeight(), 100);
}

TEST(MSimpleEllipseTest, ExtentIsTheBoundsOfTheQuartersAndSurvivesRotation)
{
    MSimpleEllipse e(MPoint(0, 0), 100, 200, "e");
    e.style().setWidth(20);
    EXPECT_EQ(extentOf(e), (Extent{-100, 100, -50, 50}));
    // Half the pen, 10, and the origin 5 both apply: -100 + 5 - 10 = -105 and 100 + 5 + 10 = 115.
    EXPECT_EQ(extentOf(e, true, IntPoint(5, 5)), (Extent{-105, 115, -55, 65}));
    e.rotate(MPoint(0, 0), 90);
    EXPECT_EQ(extentOf(e), (Extent{-50, 50, -100, 100}));
    EXPECT_DOUBLE_EQ(e.axisWidth(), 200);
}

TEST(MSimpleEllipseTest, OnlineExportDrawsTrueEllipsesWhereTheOutlineAllows)
{
    LineThicknessScope thickness(1.0);
    struct Row
    {
        double height;
        double width;
        double rotation;
        bool trueEllipse;
        QSizeF radii;
    };
    // An ellipse operation takes an upright rectangle, so quarter turns qualify and swap the
    // radii, 30 degrees does not, and a circle qualifies at 37 degrees as well.
    const Row rows[] = {
        {100, 200, 0, true, {100, 50}},
        {100, 200, 90, true, {50, 100}},
        {100, 200, 180, true, {100, 50}},
        {100, 200, 30, false, {}},
        {120, 120, 37, true, {60, 60}},
    };
    const OnlineExportScope online;
    for (const Row& row : rows) {
        MSimpleEllipse e(MPoint(0, 0), row.height, row.width, "e");
        e.rotate(MPoint(0, 0), row.rotation);
        // Moved after rotating about the origin, so the centre is (300, 400) whatever the angle;
        // the position then makes it (1300, 2400).
        e.moveBy(300, 400);
        RecordingPaintDevice device;
        MDrawContext context(&device);
        e.drawElement(context, IntPoint(1000, 2000), false);
        const PaintOperation& op = onlyOperation(device);
        if (!row.trueEllipse) {
            EXPECT_EQ(op.kind, PaintOperation::Path) << row.rotation;
            continue;
        }
        ASSERT_EQ(op.kind, PaintOperation::Ellipse) << row.rotation;
        EXPECT_NEAR(op.ellipseRect.center().x(), 1300, 1e-9);
        EXPECT_NEAR(op.ellipseRect.center().y(), 2400, 1e-9);
        EXPECT_NEAR(op.ellipseRect.width() / 2, row.radii.width(), 1e-9) << row.rotation;
        EXPECT_NEAR(op.ellipseRect.height() / 2, row.radii.height(), 1e-9) << row.rotation;
        EXPECT_EQ(op.brush.style(), Qt::NoBrush);
    }
}

TEST(MSimpleEllipseTest, OutsideOnlineExportTheOutlineIsAlwaysTheUnfilledPath)
{
    LineThicknessScope thickness(1.0);
    RecordingPaintDevice device;
    MDrawContext context(&device);
    context.painter()->setBrush(Qt::blue);
    MSimpleEllipse e(MPoint(0, 0), 80, 80, "e");
    e.style().setWidth(14);
    e.drawElement(context, IntPoint(10, 10), false);
    const PaintOperation& op = onlyOperation(device);
    EXPECT_EQ(op.kind, PaintOperation::Path);
    EXPECT_EQ(op.pen.width(), 14);
    EXPECT_EQ(op.brush.style(), Qt::NoBrush);
    EXPECT_EQ(op.devicePath.elementCount(), 1 + 4 * 3);
    // Left end -40 plus the position 10.
    EXPECT_EQ(QPointF(op.devicePath.elementAt(0)), QPointF(-30, 10));
    EXPECT_EQ(context.painter()->brush().color(), QColor(Qt::blue));
}

TEST(MSimpleEllipseTest, TangentPointFromAnExternalPointSearchesTheQuadrantsQuarter)
{
    // A circle of radius 100: from a point 200 from the centre on the x axis
    // the tangents touch at 60 degrees either side.
    const MSimpleEllipse e(MPoint(0, 0), 200, 200, "e");
    struct Row
    {
        int quadrant;
        MPoint external;
        MPoint touch;
    };
    // cos 60 = 100 / 200 gives the touch point (50, 86.6); the rows mirror it into the four
    // quadrants.
    const Row rows[] = {
        {1, {200, 0}, {50, 86.6}},
        {2, {-200, 0}, {-50, 86.6}},
        {3, {-200, 0}, {-50, -86.6}},
        {4, {200, 0}, {50, -86.6}},
    };
    for (const Row& row : rows) {
        MPoint point(0, 0);
        // Starting at -1 shows whether the error was written, as a real one is not negative.
        double error = -1;
        e.tangentPointFrom(row.quadrant, row.external, &point, &error);
        // A search lands near the point, hence the wide tolerance of 1.0.
        EXPECT_NEAR(point.x, row.touch.x, 1.0) << row.quadrant;
        EXPECT_NEAR(point.y, row.touch.y, 1.0) << row.quadrant;
        EXPECT_GE(error, 0.0);
        EXPECT_LT(error, 0.05);
    }

    MPoint untouched(7, 7);
    double error = 3;
    EXPECT_FALSE(e.tangentPointFrom(5, MPoint(0, 0), &untouched, &error));
    EXPECT_FALSE(e.tangentPointFrom(0, MPoint(0, 0), &untouched, &error));
    EXPECT_POINT_EQ(untouched, MPoint(7, 7));
}

TEST(MSimpleEllipseTest, SamePointsHashAndRecord)
{
    MSimpleEllipse e(MPoint(3.3, -4.4), 10, 30, "");
    MSimpleEllipse copy(e);
    EXPECT_TRUE(copy.samePoints(e));
    copy.moveBy(0.01, 0);
    EXPECT_FALSE(copy.samePoints(e));

    const MPoint c(3, -4);
    // Width 30 plus the truncated sum 531000930 - 366800 + 3370, for the centre snapped to (3,
    // -4).
    EXPECT_EQ(e.positionHash(), 30 + int(c.x * 177000310.0 + c.y * 91700 + 10 * 337));

    const QByteArray bytes = recordOf(e);
    MSimpleEllipse loaded;
    EXPECT_EQ(loadRecordInto(bytes, loaded), 0);
    EXPECT_TRUE(loaded.samePoints(e));
    EXPECT_BYTES_EQ(recordOf(loaded), bytes);

    MSimpleEllipse refused(MPoint(1, 1), 2, 2, "");
    EXPECT_THROW(loadRecordInto(withWordAt(bytes, ownSchemaOffset(e), 2), refused), MLoadingFutureVersionException);
    // The schema is checked before the points are touched, so the old ellipse survives.
    EXPECT_POINT_EQ(refused.centre(), MPoint(1, 1));
}

} // namespace
