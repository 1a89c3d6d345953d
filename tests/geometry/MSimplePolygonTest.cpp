/*
 * Checks the two shapes built on a shared point list: the closed polygon, which may be filled, and
 * the open polyline. The list supplies adding, moving, transforming and loading of points, so
 * several tests run the same steps on both through the base class. The differences are tested as
 * well: how many points are needed to draw, whether order matters in comparison, and how a fill
 * enters the hash. Drawing goes to a recording device, and loading works on byte records that are
 * altered to provoke refusals.
 */
#include "geometry/MSimplePolyLine.h"
#include "geometry/MSimplePolygon.h"

#include "PrimitiveTestSupport.h"
#include "core/MException.h"
#include "math/values/MDrawContext.h"
#include "math/values/MVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>

using namespace primitives;

namespace {

template <class T>
void addPoints(T& element, std::initializer_list<MPoint> points)
{
    for (const MPoint& p : points)
        element.addPoint(p);
}

TEST(MSimplePolygonTest, RegularPolygonStartsAtTheOriginAndRunsClockwise)
{
    // Four sides of length 1: up, right, down, then back along the bottom, clockwise with y
    // upwards.
    const MSimplePolygon square(4, 1.0, false, "sq");
    ASSERT_EQ(square.pointCount(), 4);
    const MPoint expected[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i)
        EXPECT_POINT_EQ(square.point(i), expected[i]);

    const MSimplePolygon hexagon(6, 10.0, true, "hex");
    ASSERT_EQ(hexagon.pointCount(), 6);
    EXPECT_TRUE(hexagon.isFilled());
    // The remainder joins the last vertex to the first, so the closing side is measured too.
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(hexagon.point(i).distanceTo(hexagon.point((i + 1) % 6)), 10.0, 1e-9);
    EXPECT_EQ(MSimplePolygon(0, 5.0, false, "none").pointCount(), 0);
}

TEST(MSimplePolygonTest, DrawsFromThreePointsWithTheOddEvenRuleAndFillsOnlyWhenFilled)
{
    LineThicknessScope thickness(1.0);
    for (const bool filled : {false, true}) {
        MSimplePolygon polygon(filled, "p");
        polygon.addPoint(0, 0);
        polygon.addPoint(100, 0);
        RecordingPaintDevice device;
        MDrawContext context(&device);
        // Sides are inclusive: 100 - 0 + 1 by 0 - 0 + 1.
        EXPECT_EQ(polygon.drawElement(context, IntPoint(), false), IntPoint(101, 1));
        EXPECT_TRUE(device.operations().empty()) << "two points have an extent but draw nothing";

        polygon.addPoint(50, 80.5);
        polygon.drawElement(context, IntPoint(10, 20), false);
        ASSERT_EQ(device.operations().size(), 1u);
        const PaintOperation& op = device.operations().front();
        EXPECT_EQ(op.kind, PaintOperation::Polygon);
        EXPECT_EQ(op.fillRule, Qt::OddEvenFill);
        EXPECT_EQ(op.brush.style(), filled ? Qt::SolidPattern : Qt::NoBrush);
        // 50 + 10 and 80.5 + 20: the fraction reaches the painter.
        EXPECT_EQ(op.devicePath.elementAt(2), QPointF(60, 100.5));
        EXPECT_EQ(context.painter()->brush().style(), Qt::NoBrush) << "the state is restored";
    }
}

TEST(MSimplePolygonTest, HashSnapsCopiesAndComplementsForFilledPolygons)
{
    MSimplePolygon outline(false, "");
    // Snapping takes halves upwards: -3.5 goes to -3, not -4, as the snapped polygon below has it.
    addPoints(outline, {{1.4, 2.6}, {10, 0}, {-3.5, 7}});
    MSimplePolygon filled(outline);
    filled.setFilled(true);

    const int hash = outline.positionHash();
    EXPECT_EQ(filled.positionHash(), ~hash);
    // Hashing leaves the vertices where they are.
    EXPECT_EQ(outline.point(0).x, 1.4);
    EXPECT_EQ(outline.point(0).y, 2.6);

    MSimplePolygon snapped(false, "");
    addPoints(snapped, {{1, 3}, {10, 0}, {-3, 7}});
    EXPECT_EQ(snapped.positionHash(), hash);
    // XOR makes the hash independent of vertex order, as samePoints is for polygons, so reordered
    // vertices hash alike. -3 * 214700 + 7 is negative and converts modulo 2^32.
    uint32_t expected = 3u * 110117u;
    expected ^= uint32_t(1 * 214700 + 3);
    expected ^= uint32_t(10 * 214700 + 0);
    expected ^= uint32_t(-3 * 214700 + 7);
    EXPECT_EQ(hash, int(expected));
}

TEST(MSimplePolygonTest, SamePointsIgnoresOrderForPolygonsButNotForPolylines)
{
    MSimplePolygon a(false, "a");
    // The fill flag differs from that of the first polygon and plays no part in samePoints.
    MSimplePolygon b(true, "b");
    addPoints(a, {{0, 0}, {1, 0}, {1, 1}});
    addPoints(b, {{1, 1}, {0, 0}, {1, 0}});
    EXPECT_TRUE(a.samePoints(b));
    // Repeats a vertex that is already there, so the count must decide.
    b.addPoint(0, 0);
    EXPECT_FALSE(a.samePoints(b));

    MSimplePolyLine p("p");
    MSimplePolyLine reversed("r");
    MSimplePolyLine shuffled("s");
    addPoints(p, {{0, 0}, {1, 0}, {1, 1}});
    addPoints(reversed, {{1, 1}, {1, 0}, {0, 0}});
    addPoints(shuffled, {{1, 0}, {0, 0}, {1, 1}});
    // A polyline reads the same from either end, but its inner order counts.
    EXPECT_TRUE(p.samePoints(reversed));
    EXPECT_FALSE(p.samePoints(shuffled));
    EXPECT_TRUE(MSimplePolyLine("x").samePoints(MSimplePolyLine("y")));
}

TEST(MSimplePolyLineTest, PointListOperations)
{
    MSimplePolyLine line("l");
    MPoint p(-1, -1);
    // On an empty list or a bad index the getters return false, so callers must test the result
    // before using the point.
    EXPECT_FALSE(line.firstPoint(&p));
    EXPECT_FALSE(line.lastPoint(&p));
    EXPECT_FALSE(line.getPoint(0, &p));

    line.addPoint(MPoint(1, 2));
    line.addPointObject(new MPoint(3, 4));
    line.addPoint(5, 6);
    EXPECT_TRUE(line.firstPoint(&p));
    EXPECT_POINT_EQ(p, MPoint(1, 2));
    EXPECT_TRUE(line.lastPoint(&p));
    EXPECT_POINT_EQ(p, MPoint(5, 6));
    EXPECT_TRUE(line.getPoint(1, &p));
    EXPECT_POINT_EQ(p, MPoint(3, 4));
    EXPECT_FALSE(line.getPoint(3, &p));
    EXPECT_FALSE(line.getPoint(-1, &p));

    MSimplePolygon target(false, "t");
    target.addPoint(0, 0);
    // True reverses the order while appending: (5, 6), (3, 4), (1, 2) follow the target's own (0,
    // 0), and the source ends up empty.
    line.movePointsTo(&target, true);
    EXPECT_EQ(line.pointCount(), 0);
    ASSERT_EQ(target.pointCount(), 4);
    EXPECT_POINT_EQ(target.point(1), MPoint(5, 6));
    EXPECT_POINT_EQ(target.point(3), MPoint(1, 2));
    // Moving a list to itself must change nothing; appending and then clearing would lose the
    // points.
    target.movePointsTo(&target, false);
    EXPECT_EQ(target.pointCount(), 4);

    target.clearPoints();
    EXPECT_EQ(target.pointCount(), 0);
}

TEST(MSimplePolyLineTest, DropStraightPointsKeepsCornersAndEnds)
{
    struct Row
    {
        std::initializer_list<MPoint> points;
        double limit;
        int kept;
    };
    // An inner point goes when its angle in degrees is above the limit, and its neighbours are the
    // points still kept. In the fourth row (1, 0) has about 179.4 and goes, while the path turns
    // by about 44 at (2, 0.01), which stays. In the last row, dropping one right angle leaves 45
    // degrees at the other corner, so that one stays and three points remain.
    const Row rows[] = {
        {{{0, 0}, {1, 0}, {2, 0}}, 179, 2},
        {{{0, 0}, {1, 0}, {1, 1}}, 179, 3},
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, 179, 2},
        {{{0, 0}, {1, 0}, {2, 0.01}, {3, 1}}, 179, 3},
        {{{0, 0}, {1, 0}}, 0, 2},
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 89, 3},
    };
    for (const Row& row : rows) {
        MSimplePolyLine line("l");
        addPoints(line, row.points);
        const MPoint first = line.point(0);
        const MPoint last = line.point(line.pointCount() - 1);
        line.dropStraightPoints(row.limit);
        EXPECT_EQ(line.pointCount(), row.kept) << int(row.points.size()) << " points, limit " << row.limit;
        EXPECT_POINT_EQ(line.point(0), first);
        EXPECT_POINT_EQ(line.point(line.pointCount() - 1), last);
    }
}

TEST(MSimplePolyLineTest, DrawsFromTwoPointsUnfilled)
{
    LineThicknessScope thickness(1.0);
    RecordingPaintDevice device;
    MDrawContext context(&device);
    context.painter()->setBrush(Qt::red);
    MSimplePolyLine line("l");
    line.addPoint(3, 4);
    line.drawElement(context, IntPoint(), false);
    EXPECT_TRUE(device.operations().empty());
    line.addPoint(13, -4);
    line.drawElement(context, IntPoint(100, 100), false);
    ASSERT_EQ(device.operations().size(), 1u);
    EXPECT_EQ(device.operations().front().kind, PaintOperation::Polyline);
    EXPECT_EQ(device.operations().front().brush.style(), Qt::NoBrush);
    EXPECT_EQ(device.operations().front().devicePath.elementAt(1), QPointF(113, 96));
    EXPECT_EQ(context.painter()->brush().color(), QColor(Qt::red));
    EXPECT_EQ(extentOf(line, true), (Extent{3, 13, -4, 4}));
}

// A coordinate that is not a number (a file can hold one) kept the
// rasteriser busy for seconds per draw; such a shape draws nothing, while the
// same shape with the point finite draws as usual.
TEST(MSimplePolygonTest, APointThatIsNotFiniteDrawsNothing)
{
    LineThicknessScope thickness(1.0);
    // Not a number needs its own case beside the infinities: every ordered comparison with it is
    // false, so a range test alone may let it pass.
    const double notFinite[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
    for (const bool polygon : {true, false}) {
        for (const double bad : notFinite) {
            for (const int where : {0, 2}) {
                // The shape, and how many operations drawing it records.
                const auto drawn = [polygon, where](double y) {
                    std::unique_ptr<MPointListElement> shape;
                    if (polygon)
                        shape = std::make_unique<MSimplePolygon>(true, "p");
                    else
                        shape = std::make_unique<MSimplePolyLine>("l");
                    // The zigzag (0, 0), (70, 150), (140, 0), with y replaced at the chosen first
                    // or last point.
                    for (int i = 0; i < 3; ++i)
                        shape->addPoint(i * 70.0, i == where ? y : 150.0 * (i % 2));
                    RecordingPaintDevice device;
                    MDrawContext context(&device);
                    shape->drawElement(context, IntPoint(5, 5), false);
                    return device.operations().size();
                };
                EXPECT_EQ(drawn(bad), 0u) << polygon << " " << bad << " at " << where;
                // Shows that the value, not the shape, stopped the drawing.
                EXPECT_EQ(drawn(10.0), 1u) << polygon << " at " << where;
            }
        }
    }
}

TEST(MSimplePolyLineTest, TransformsMoveEveryPointAndCopiesAreDeep)
{
    MSimplePolyLine line("l");
    addPoints(line, {{1, 0}, {0, 2}});
    MSimplePolyLine copy(line);
    line.rotate(MPoint(0, 0), 90);
    line.scale(2);
    line.moveBy(1, 1);
    // (1, 0) turns to (0, 1), scales to (0, 2) and moves to (1, 3).
    EXPECT_POINT_EQ(line.point(0), MPoint(1, 3));
    EXPECT_POINT_EQ(line.point(1), MPoint(-3, 1));
    line.slant(45);
    // Slanting by 45 degrees adds y * sin 45 to x and shortens y to y * cos 45, with y = 3.
    EXPECT_POINT_EQ(line.point(0), MPoint(1 + 3 * std::sqrt(0.5), 3 * std::sqrt(0.5)));
    EXPECT_POINT_EQ(copy.point(0), MPoint(1, 0));

    copy = line;
    const MSimplePolyLine& alias = copy;
    // Self-assignment through a reference; clearing the list before copying would leave it empty.
    copy = alias;
    EXPECT_EQ(copy.pointCount(), 2);
    EXPECT_TRUE(copy.samePoints(line));
}

struct ListRecordCase
{
    const char* name;
    // Makes a fresh element per call, so the loads below do not share state.
    std::function<std::unique_ptr<MPointListElement>()> make;
    int32_t newerSchema;
};

TEST(MSimplePolygonTest, RecordsRoundTripRefuseNewerSchemasAndForeignPoints)
{
    const ListRecordCase cases[] = {
        {"polygon",
         [] {
             auto p = std::make_unique<MSimplePolygon>(true, "");
             addPoints(*p, {{1, 2}, {3.5, -4}, {5, 6}});
             return p;
         },
         2},
        {"polyline",
         [] {
             auto p = std::make_unique<MSimplePolyLine>("");
             addPoints(*p, {{1, 2}, {3.5, -4}});
             return p;
         },
         2},
    };
    for (const ListRecordCase& c : cases) {
        const auto element = c.make();
        const QByteArray bytes = recordOf(*element);
        const auto loaded = c.make();
        loaded->clearPoints();
        // A stray point that loading has to replace, not add to.
        loaded->addPoint(99, 99);
        EXPECT_EQ(loadRecordInto(bytes, *loaded), 0) << c.name;
        EXPECT_EQ(loaded->pointCount(), element->pointCount()) << c.name;
        EXPECT_POINT_EQ(loaded->point(1), MPoint(3.5, -4));
        EXPECT_BYTES_EQ(recordOf(*loaded), bytes);

        const auto refused = c.make();
        EXPECT_THROW(loadRecordInto(withWordAt(bytes, ownSchemaOffset(*element), c.newerSchema), *refused),
                     MLoadingFutureVersionException)
            << c.name;

        // A count beyond what the record holds is refused before anything
        // is allocated; the list is left as it was.
        const qsizetype countOffset = ownSchemaOffset(*element) + 4;
        QByteArray bloated = bytes;
        // The count follows the four-byte schema, low byte first; 0xFE turns 3 or 2 into 254.
        bloated[countOffset] = char(0xFE);
        const auto damaged = c.make();
        EXPECT_THROW(loadRecordInto(bloated, *damaged), MArchiveException) << c.name;
        EXPECT_EQ(damaged->pointCount(), element->pointCount()) << c.name;
    }
}

TEST(MSimplePolygonTest, APointListHoldingAnotherClassIsRefused)
{
    // A list whose entry is a vector, not a point.
    MSimplePolyLine line("");
    const QByteArray bytes = storeToBytes([&](CArchive& ar) {
        // The qualified call writes the base part alone, without the point list, so the rest can
        // be laid out by hand.
        line.MGeometryElement::serialize(ar);
        // A current schema gets the reader past the version check, so the refusal comes from the
        // entry's class.
        ar.writeInt(MSimplePolyLine::kSchema);
        ar.writeCount(1);
        MVector v(1, 2);
        ar.writeObject(&v);
    });
    MSimplePolyLine loaded("");
    EXPECT_THROW(loadRecordInto(bytes, loaded), MArchiveException);
    // The rejected entry is not left in the list.
    EXPECT_EQ(loaded.pointCount(), 0);
}

} // namespace
