/*
 * Pins how a point element measures, moves, hashes, copies, stores and draws itself. The style's
 * pen width serves as the dot's diameter, so the tests set it and read sizes back from extents,
 * bounding boxes and painted pixels. Positions stay doubles through transforms and storage, but
 * become whole numbers for drawing and for the hash. Stored bytes are compared with a record
 * written field by field, so a change of layout shows up here.
 */
#include "geometry/MPointElement.h"

#include "GeometryTestImages.h"

#include "core/CArchive.h"
#include "core/GeometryHelpers.h"
#include "core/MException.h"
#include "geometry/MSimpleLineSegment.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

TEST(MPointElementTest, NewPointsAreDotsOfDiameter72)
{
    const MPointElement made;
    const MPointElement fromPoint(MPoint(1, 2), " A ");
    const MPointElement fromCoordinates(1, 2, "A");
    for (const MPointElement* point : {&made, &fromPoint, &fromCoordinates}) {
        EXPECT_EQ(point->style().width(), MPointElement::DefaultDiameter);
        EXPECT_EQ(point->style().penStyle(), MElementStyle::DefaultPenStyle);
        // An even diameter loses one unit: 72 reaches 35 to either side of the centre, and 2 * 35
        // + 1 = 71.
        EXPECT_EQ(point->extentSize(), IntPoint(71, 71));
    }
    // The name comes back without its surrounding blanks.
    EXPECT_EQ(fromPoint.name(), "A");
    EXPECT_TRUE(fromPoint.samePosition(fromCoordinates));
    EXPECT_FALSE(fromPoint.samePosition(made));

    std::unique_ptr<CObject> created(MPointElement::classRecord.createObject());
    // The runtime record names CObject as the base, although in C++ the class also has
    // MGeometryElement as a base.
    EXPECT_EQ(created->runtimeClass()->baseClassName(), "CObject");
}

TEST(MPointElementTest, ExtentAndSizeFollowTheDiameter)
{
    const struct {
        int diameter;
        int size;
    } cases[] = {{72, 71}, {10, 9}, {11, 11}, {1, 1}};
    MDrawContext context;
    for (const auto& c : cases) {
        MPointElement point(10.9, -10.9, "P");
        point.style().setWidth(c.diameter);
        EXPECT_EQ(point.drawElement(context, IntPoint(), true), IntPoint(c.size, c.size)) << c.diameter;
        // Coordinates are truncated before the origin is added.
        const int reach = (c.diameter - 1) / 2;
        // (10.9, -10.9) truncates to (10, -10), which puts the centre on (110, 190); rounding
        // would give (111, 189). Diameter 10 has a reach of 9 / 2 = 4, so the box runs from 106 to
        // 114 across. The top is the larger y.
        EXPECT_EQ(point.boundingRect(IntPoint(100, 200)), IntRect(110 - reach, 190 + reach, 110 + reach, 190 - reach));
        int left = 0, right = 0, bottom = 0, top = 0;
        ASSERT_TRUE(point.getExtent(IntPoint(), left, right, bottom, top, true));
        // Both ends of an extent belong to it, hence the added 1.
        EXPECT_EQ(right - left + 1, c.size) << "the pen width is ignored";
    }
}

TEST(MPointElementTest, TransformsMoveThePositionOnly)
{
    const MPoint start(30, -40);
    const MSimpleLineSegment mirror(5, 0, 5, 1, "");
    // Rotation is anticlockwise: the offset (20, -40) from (10, 0) turns into (40, 20). The linear
    // map takes the images of the unit axes: x = 30 * 1 - 40 * 3 = -90 and y = 30 * 2 - 40 * 4 =
    // -100.
    const struct {
        const char* what;
        std::function<void(MPointElement&)> apply;
        MPoint expected;
    } cases[] = {
        {"scale", [](MPointElement& p) { p.scale(2.0); }, MPoint(60, -80)},
        {"rotate", [](MPointElement& p) { p.rotate(MPoint(10, 0), 90.0); }, MPoint(50, 20)},
        {"moveBy", [](MPointElement& p) { p.moveBy(-5, 7.5); }, MPoint(25, -32.5)},
        {"moveByVector", [](MPointElement& p) { p.moveByVector(MVector(1, 2)); }, MPoint(31, -38)},
        {"reflect", [&](MPointElement& p) { p.reflect(mirror); }, MPoint(-20, -40)},
        {"linear map", [](MPointElement& p) { p.applyLinearMap(MVector(1, 2), MVector(3, 4)); }, MPoint(-90, -100)},
        {"project", [](MPointElement& p) { p.projectFrom3D(200, 20, 35); }, project3DPoint(start, 200, 20, 35)},
    };
    for (const auto& c : cases) {
        MPointElement point(start, "P");
        c.apply(point);
        EXPECT_NEAR(point.position().x, c.expected.x, 1e-9) << c.what;
        EXPECT_NEAR(point.position().y, c.expected.y, 1e-9) << c.what;
        // Even scaling by 2 leaves the dot's diameter alone.
        EXPECT_EQ(point.style().width(), MPointElement::DefaultDiameter) << c.what;
    }
}

TEST(MPointElementTest, HashUsesTheSnappedPosition)
{
    // (1.4, 2.6) and (0.6, 3.4) both snap to (1, 3), which hashes to 9 + 190000 = 190009. The name
    // takes no part.
    EXPECT_EQ(MPointElement(1.4, 2.6, "").positionHash(), 3 * 3 + 1 * 190000);
    EXPECT_EQ(MPointElement(1.4, 2.6, "").positionHash(), MPointElement(0.6, 3.4, "A").positionHash());
    EXPECT_NE(MPointElement(1, 2, "").positionHash(), MPointElement(2, 1, "").positionHash());
}

TEST(MPointElementTest, CopiesKeepTheStyle)
{
    MPointElement point(3, 4, "P");
    point.style() = MElementStyle::answerStyle();
    const MPointElement copy(point);
    EXPECT_EQ(copy.style(), MElementStyle::answerStyle());
    EXPECT_TRUE(copy.samePosition(point));
    MPointElement assigned;
    assigned = point;
    EXPECT_EQ(assigned.name(), "P");
    EXPECT_TRUE(assigned.samePosition(point));
}

TEST(MPointElementTest, RecordRoundTripsAndRefusesNewerSchemas)
{
    MPointElement point(12.25, -7.5, "Vertex");
    point.style().setWidth(40);
    const QByteArray bytes = point.toByteArray();

    // The base part is written from an element at (0, 0), which shows that it holds no position.
    // The element's own part follows: the schema number, a second integer, then x and y.
    const QByteArray expected = storeToBytes([&](CArchive& ar) {
        MPointElement named(0, 0, "Vertex");
        named.style().setWidth(40);
        named.MGeometryElement::serialize(ar);
        ar.writeInt(1);
        ar.writeInt(1);
        ar.writeDouble(12.25);
        ar.writeDouble(-7.5);
    });
    EXPECT_BYTES_EQ(bytes, expected);

    QByteArray input = bytes;
    CArchive ar(&input, CArchive::Load);
    MPointElement loaded;
    loaded.serialize(ar);
    EXPECT_TRUE(loaded.samePosition(point));
    EXPECT_EQ(loaded.style(), point.style());
    EXPECT_BYTES_EQ(loaded.toByteArray(), bytes);

    QByteArray newer = bytes;
    const QByteArray head = storeToBytes([&](CArchive& out) { point.MGeometryElement::serialize(out); });
    // The first byte after the base part is the low byte of the schema number, so this turns
    // schema 1 into schema 2.
    newer[head.size()] = 2;
    CArchive newerArchive(&newer, CArchive::Load);
    MPointElement refused;
    EXPECT_THROW(refused.serialize(newerArchive), MLoadingFutureVersionException);
}

TEST(MPointElementTest, DrawsAFilledDiscAroundItsCentre)
{
    GeometryTestCanvas canvas;
    MPointElement point(0.7, -0.7, "P");
    point.style().setWidth(300);
    point.style().setColor(0xFF0000);
    const IntPoint position(1500, -1500);
    const QRect ink = canvas.paint([&](MDrawContext& context) {
        const QPen before = context.painter()->pen();
        EXPECT_EQ(point.drawElement(context, position, false), IntPoint(299, 299));
        EXPECT_EQ(context.painter()->pen(), before);
    });
    // (0.7, -0.7) truncates to (0, 0), so the disc is centred on the origin passed in. One pixel
    // of slack covers the conversion to pixels.
    const QRect expected = GeometryTestCanvas::toPixels(point.boundingRect(position));
    ASSERT_FALSE(ink.isNull());
    EXPECT_LE(qAbs(ink.left() - expected.left()), 1);
    EXPECT_LE(qAbs(ink.right() - expected.right()), 1);
    EXPECT_LE(qAbs(ink.top() - expected.top()), 1);
    EXPECT_LE(qAbs(ink.bottom() - expected.bottom()), 1);
    const QRgb centre = canvas.image.pixel(ink.center());
    // The colour value keeps blue in its high byte, so 0xFF0000 paints pure blue.
    EXPECT_EQ(qBlue(centre), 255);
    EXPECT_EQ(qRed(centre), 0);

    // With the last argument true the element is only measured and nothing reaches the canvas.
    const QRect measured = canvas.paint([&](MDrawContext& context) { point.drawElement(context, position, true); });
    EXPECT_TRUE(measured.isNull());
}
