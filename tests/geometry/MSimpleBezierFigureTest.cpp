/*
 * Checks cubic Bezier paths kept as one flat list: a start point, then three points for each
 * segment. Paths of growing length pin down how an incomplete tail is treated when counting,
 * drawing, comparing and hashing. Drawing goes to a recording device, so assertions read back
 * pens, brushes and path elements. The last tests cover a rounded rectangle, which builds its
 * outline as such a path and adds a schema to the same record.
 */
#include "geometry/MSimpleBezierFigure.h"
#include "geometry/MSimpleRoundedRect.h"

#include "PrimitiveTestSupport.h"
#include "core/MException.h"
#include "math/values/MDrawContext.h"

#include <gtest/gtest.h>

#include <memory>

using namespace primitives;

namespace {

// A path of `count` points (k, k^2 / 10) for k = 0, 1, ...
std::unique_ptr<MSimpleBezierFigure> pathOf(int count)
{
    auto figure = std::make_unique<MSimpleBezierFigure>("p");
    // Both coordinates grow with k, so the last point used sets the extent's right and top: (30,
    // 9) for k = 3.
    for (int k = 0; k < count; ++k)
        figure->addPoint(k * 10.0, k * k);
    return figure;
}

TEST(MSimpleBezierFigureTest, CountsIgnoreATrailingPointWithoutItsSegment)
{
    struct Row
    {
        int points;
        int usable;
        int segments;
        int anchors;
    };
    // A remainder of two after division by three drops the last point: 5 points leave 4, 8 leave
    // 7. Segments are (usable - 1) / 3 in whole numbers, so 6 usable points still make one.
    const Row rows[] = {{0, 0, 0, 0}, {1, 1, 0, 1}, {2, 1, 0, 1}, {3, 3, 0, 1}, {4, 4, 1, 2},
                        {5, 4, 1, 2}, {6, 6, 1, 2}, {7, 7, 2, 3}, {8, 7, 2, 3}};
    for (const Row& row : rows) {
        const auto figure = pathOf(row.points);
        EXPECT_EQ(figure->usablePointCount(), row.usable) << row.points;
        EXPECT_EQ(figure->segmentCount(), row.segments) << row.points;
        EXPECT_EQ(figure->anchorCount(), row.anchors) << row.points;
    }
}

TEST(MSimpleBezierFigureTest, DrawsAndMeasuresOnlyCompleteSegments)
{
    LineThicknessScope thickness(1.0);
    struct Row
    {
        int points;
        // One move plus three elements per segment: 4 for one, 7 for two.
        int pathElements;
        Extent extent;
    };
    // Points (0, 0), (10, 1), (20, 4), (30, 9), (40, 16), (50, 25), (60, 36).
    const Row rows[] = {{4, 4, {0, 30, 0, 9}}, {5, 4, {0, 30, 0, 9}}, {6, 4, {0, 30, 0, 9}},
                        {7, 7, {0, 60, 0, 36}}};
    for (const Row& row : rows) {
        const auto figure = pathOf(row.points);
        RecordingPaintDevice device;
        MDrawContext context(&device);
        const IntPoint size = figure->drawElement(context, IntPoint(5, 5), false);
        ASSERT_EQ(device.operations().size(), 1u) << row.points;
        EXPECT_EQ(device.operations().front().devicePath.elementCount(), row.pathElements) << row.points;
        EXPECT_EQ(extentOf(*figure), row.extent) << row.points;
        // Sides are inclusive, so right 30 and top 9 give a size of 31 by 10.
        EXPECT_EQ(size, IntPoint(row.extent.right - row.extent.left + 1, row.extent.top - row.extent.bottom + 1));
    }
}

TEST(MSimpleBezierFigureTest, EmptyAndShortPathsDrawNothing)
{
    RecordingPaintDevice device;
    MDrawContext context(&device);
    MSimpleBezierFigure empty("e");
    int l = 0, r = 0, b = 0, t = 0;
    EXPECT_FALSE(empty.getExtent(IntPoint(), l, r, b, t, false));
    EXPECT_EQ(empty.drawElement(context, IntPoint(), false), IntPoint());

    // A lone start point makes no segment, and a trailing point is ignored.
    const auto two = pathOf(2);
    two->drawElement(context, IntPoint(), false);
    EXPECT_EQ(extentOf(*two), (Extent{0, 0, 0, 0}));
    EXPECT_TRUE(device.operations().empty());
}

TEST(MSimpleBezierFigureTest, FilledPathsFillWithoutOutlineAndOutlinesDoNotFill)
{
    LineThicknessScope thickness(1.0);
    for (const bool filled : {false, true}) {
        auto figure = pathOf(4);
        figure->setFilled(filled);
        // The low byte is red, so this must arrive as QColor(255, 0, 0).
        figure->style().setColor(0x0000FF);
        RecordingPaintDevice device;
        MDrawContext context(&device);
        figure->drawElement(context, IntPoint(), false);
        ASSERT_EQ(device.operations().size(), 1u);
        const PaintOperation& op = device.operations().front();
        EXPECT_EQ(op.brush.style(), filled ? Qt::SolidPattern : Qt::NoBrush);
        EXPECT_EQ(op.pen.style(), filled ? Qt::NoPen : Qt::SolidLine);
        EXPECT_EQ(filled ? op.brush.color() : op.pen.color(), QColor(255, 0, 0));
    }
}

TEST(MSimpleBezierFigureTest, AddCurveContinuesFromTheLastPoint)
{
    MSimpleBezierFigure figure("f");
    // With no last point to start from, the call adds nothing.
    figure.continueCurve({1, 1}, {2, 2}, {3, 3});
    EXPECT_EQ(figure.pointCount(), 0);
    figure.addCurve({0, 0}, {1, 0}, {2, 0}, {3, 0});
    // The path already has an end, so the start (99, 99) is dropped and three points are added,
    // making 7.
    figure.addCurve({99, 99}, {4, 0}, {5, 0}, {6, 0});
    figure.continueCurve({7, 0}, {8, 0}, {9, 0});
    EXPECT_EQ(figure.pointCount(), 10);
    EXPECT_EQ(figure.segmentCount(), 3);

    MPoint s, c1, c2, e;
    // Segment i starts at point 3i, so segment 1 runs from point 3 to point 6.
    ASSERT_TRUE(figure.segmentPoints(1, &s, &c1, &c2, &e));
    EXPECT_POINT_EQ(s, MPoint(3, 0));
    EXPECT_POINT_EQ(e, MPoint(6, 0));
    EXPECT_FALSE(figure.segmentPoints(3, &s, &c1, &c2, &e));
    EXPECT_FALSE(figure.segmentPoints(-1, &s, &c1, &c2, &e));
    EXPECT_POINT_EQ(figure.firstPoint(), MPoint(0, 0));
    EXPECT_POINT_EQ(figure.pointAt(9), MPoint(9, 0));
    EXPECT_POINT_EQ(figure.pointAt(10), MPoint(0, 0));
    EXPECT_POINT_EQ(figure.pointAt(-1), MPoint(0, 0));
}

TEST(MSimpleBezierFigureTest, SamePointsComparesUsablePointsEitherWay)
{
    const auto a = pathOf(4);
    MSimpleBezierFigure reversed("r");
    for (int i = 3; i >= 0; --i)
        reversed.addPoint(a->point(i));
    EXPECT_TRUE(a->samePoints(reversed));
    // Two more points make six usable ones.
    reversed.addPoint(1000, 1000);
    // One extra point would be a trailing one and leave the paths equal, hence two.
    reversed.addPoint(1000, 1000);
    EXPECT_FALSE(a->samePoints(reversed));
    const auto withTrailing = pathOf(5);
    EXPECT_TRUE(a->samePoints(*withTrailing));
    EXPECT_TRUE(MSimpleBezierFigure("x").samePoints(MSimpleBezierFigure("y")));
}

TEST(MSimpleBezierFigureTest, HashIsTwiceTheBaseHashPlusTheUsableCount)
{
    const auto figure = pathOf(5);
    const IntRect r = figure->boundingRect(IntPoint());
    // Unsigned arithmetic wraps without undefined behaviour, also for a negative side.
    const uint32_t base = uint32_t(r.left) * 10300000u + uint32_t(r.bottom) * 115000u + uint32_t(r.right) * 7000u
        + uint32_t(r.top);
    // Five points are stored but four are usable, so 4 is added.
    EXPECT_EQ(figure->positionHash(), int(2u * base + 4u));
}

TEST(MSimpleBezierFigureTest, RecordsKeepTheOlderSchemaForOutlines)
{
    for (const bool filled : {false, true}) {
        auto figure = pathOf(7);
        figure->setName(CString());
        figure->setFilled(filled);
        const QByteArray bytes = recordOf(*figure);
        const qsizetype schemaOffset = ownSchemaOffset(*figure);
        // Low byte first: outlines carry schema 1, filled paths 2.
        EXPECT_EQ(bytes.mid(schemaOffset, 4), QByteArray::fromHex(filled ? "02000000" : "01000000"));

        MSimpleBezierFigure loaded;
        // Start from the opposite flag, so that loading has to both set and clear it.
        loaded.setFilled(!filled);
        EXPECT_EQ(loadRecordInto(bytes, loaded), 0);
        EXPECT_EQ(loaded.isFilled(), filled);
        EXPECT_TRUE(loaded.samePoints(*figure));
        EXPECT_BYTES_EQ(recordOf(loaded), bytes);

        // Both neighbours of the accepted range 1 to 2; zero is refused like a newer schema.
        for (const int32_t schema : {0, 3}) {
            MSimpleBezierFigure refused;
            EXPECT_THROW(loadRecordInto(withWordAt(bytes, schemaOffset, schema), refused),
                         MLoadingFutureVersionException);
        }
    }
}

TEST(MSimpleRoundedRectTest, PathRunsClockwiseFromTheBottomEdge)
{
    const MSimpleRoundedRect rect(0, 100, 50, 0, 10, "r");
    // Four corners and four edges make eight segments: 1 + 8 * 3 points, with the start repeated
    // at the end.
    EXPECT_EQ(rect.pointCount(), 25);
    EXPECT_EQ(rect.segmentCount(), 8);
    EXPECT_FALSE(rect.isFilled());
    EXPECT_POINT_EQ(rect.point(0), MPoint(10, 0));
    EXPECT_POINT_EQ(rect.point(24), MPoint(10, 0));
    EXPECT_POINT_EQ(rect.point(3), MPoint(0, 10));
    EXPECT_POINT_EQ(rect.point(9), MPoint(10, 50));
    // The control point lies 0.5523 of the radius from the arc's start towards the corner: x = 10
    // - 5.523 = 4.477.
    EXPECT_POINT_EQ(rect.point(1), MPoint(10 - 10 * 0.5522847498307934, 0));
    EXPECT_EQ(extentOf(rect), (Extent{0, 100, 0, 50}));
    EXPECT_EQ(MSimpleRoundedRect().pointCount(), 0);
}

TEST(MSimpleRoundedRectTest, RecordIsTheBezierRecordFollowedByItsOwnSchema)
{
    MSimpleRoundedRect rect(-5, 5, 5, -5, 2, "");
    const QByteArray bytes = recordOf(rect);
    // Copying to the base type keeps the path alone, whose record must precede the rectangle's own
    // four-byte schema.
    MSimpleBezierFigure asFigure(rect);
    EXPECT_BYTES_EQ(bytes.left(bytes.size() - 4), recordOf(asFigure));
    EXPECT_EQ(bytes.right(4), QByteArray::fromHex("01000000"));

    MSimpleRoundedRect loaded;
    EXPECT_EQ(loadRecordInto(bytes, loaded), 0);
    EXPECT_TRUE(loaded.samePoints(rect));
    MSimpleRoundedRect refused;
    EXPECT_THROW(loadRecordInto(withWordAt(bytes, bytes.size() - 4, 2), refused), MLoadingFutureVersionException);
}

} // namespace
