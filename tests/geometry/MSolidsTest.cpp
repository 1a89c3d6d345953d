/*
 * Checks prisms, pyramids, cones, cylinders and spheres, which are shapes made of child elements:
 * their stored records, copies, projected geometry, styles, labels, reflection and scaling. A
 * table of classes with sample makers feeds the checks that apply to the whole family, while the
 * other tests build a figure by hand and look at its children by index. Those indices carry
 * meaning: a prism has base, top, then edges; a pyramid's second child ends at the apex; a cone
 * has base, left side, right side. Tests of randomly drawn view angles seed the thread's generator
 * first, so a failure repeats.
 */
#include "GeometryTestImages.h"
#include "ShapeTestSupport.h"
#include "core/CArchive.h"
#include "core/GeometryHelpers.h"
#include "core/MException.h"
#include "geometry/MBezierFigure.h"
#include "geometry/MDimensionSolids.h"
#include "geometry/MElementStyle.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MPrism.h"
#include "geometry/MQuadrilaterals.h"
#include "geometry/MRoundSolids.h"
#include "geometry/MSimpleEllipse.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MTriangularPrismEx.h"
#include "math/values/HolderRecordSupport.h"
#include "math/values/MMathObject.h"
#include "platform/ThreadRandom.h"
#include "support/ByteMatchers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Both pen style and colour must match. The constant goes through completePenStyle so that it is
// compared in the form the part's style reports.
bool isDashedGrey(const MGeometryElement& part)
{
    return part.style().penStyle() == MElementStyle::completePenStyle(MPrism::kHiddenPenStyle) && part.style().colorRef() == MPrism::kHiddenColour;
}

// The reference points into the solid, so it is good only while that child stays in place. The
// index must name a polygon; in a built prism that is 0 for the base and 1 for the top.
const MPolygon& face(const MShape& solid, int child)
{
    const auto* polygon = dynamic_cast<const MPolygon*>(solid.elementAt(child));
    EXPECT_NE(polygon, nullptr);
    return *polygon;
}

// The MLineSegment found here wraps a plain segment, reached with segment(), which holds the name
// and a style of its own.
const MLineSegment& childSegment(const MShape& shape, int child)
{
    const auto* segment = dynamic_cast<const MLineSegment*>(shape.elementAt(child));
    EXPECT_NE(segment, nullptr);
    return *segment;
}

// A square base, clockwise from the origin.
MSquare squareBase()
{
    return MSquare(1000, CString());
}

// A pyramid as a document would bring one: base face, then an edge
// ending at the apex.
std::unique_ptr<MPyramid> pyramidWithApex(std::unique_ptr<MPyramid> pyramid, const MPoint& apex)
{
    // The order matters: apex() reads the end of the second child, so the square has to go in
    // before the edge.
    pyramid->addElement(std::make_unique<MSquare>(800, CString("Base")));
    pyramid->addElement(std::make_unique<MLineSegment>(MPoint(0, 0), apex, CString("Edge 1")));
    // The object keeps the class it was made with; just the pointer type is MPyramid, which lets
    // one helper fill the derived pyramids too.
    return pyramid;
}

// One row of the table behind the family-wide tests: what the class record should report, and a
// maker of filled samples. An empty noun takes the class out of the alternative-text test.
struct SolidClass
{
    const char* name;
    const char* base;
    const char* noun;
    // The name an object has right after createObject: empty for the plain solids, "Ex" for those
    // that keep their dimensions.
    const char* factoryName;
    // A filled sample of the class.
    std::function<std::unique_ptr<MShape>()> make;
};

// Built once on first use and shared by the tests. Each call of a row's make returns a fresh
// solid, so changing one sample leaves the others alone.
const std::vector<SolidClass>& solidClasses()
{
    static const std::vector<SolidClass> classes = {
        {"MPrism", "MShape", "a prism", "",
         [] {
             auto prism = std::make_unique<MPrism>("P");
             // One turn is nonzero on purpose. With both at 0 the build would draw a random view
             // and the sample would differ from run to run.
             prism->buildFromBase(squareBase(), 700, 30, 0, "P");
             return prism;
         }},
        {"MRectangularPrism", "MPrism", "a rectangular prism", "",
         [] {
             auto prism = std::make_unique<MRectangularPrism>("R");
             prism->buildFromBase(squareBase(), 500, 0, -30, "R");
             return prism;
         }},
        {"MPyramid", "MShape", "a pyramid", "",
         [] { return pyramidWithApex(std::make_unique<MPyramid>("Y"), MPoint(400, 900)); }},
        {"MRectangularPyramid", "MPyramid", "a pyramid", "",
         [] { return pyramidWithApex(std::make_unique<MRectangularPyramid>("Y"), MPoint(300, 700)); }},
        {"MCone", "MShape", "a cone", "", [] { return std::make_unique<MCone>(1600, 400, 65, "C"); }},
        {"MCylinder", "MShape", "a cylinder", "",
         [] {
             auto cylinder = std::make_unique<MCylinder>("Z");
             cylinder->addElement(std::make_unique<MSimpleEllipse>(MPoint(0, 0), 200, 600, CString("Z Base")));
             // The values come out as 100.5, 201 and 301.5. Being different, they make a mixed-up
             // or lost field show when the loaded object is stored again.
             for (int i = 0; i < 3; ++i)
                 cylinder->setValue(i, 100.5 * (i + 1));
             return cylinder;
         }},
        {"MSphere", "MShape", "a sphere", "",
         [] {
             auto sphere = std::make_unique<MSphere>("S");
             sphere->addElement(std::make_unique<MSimpleEllipse>(MPoint(0, 0), 600, 600, CString("S Outline")));
             sphere->setValue(0, 300);
             sphere->setValue(1, -12.25);
             return sphere;
         }},
        {"MTriangularPrismEx", "MPrism", "", "Ex",
         [] { return std::make_unique<MTriangularPrismEx>(700, 1680, 1820, 1400, "T"); }},
        {"MRectangularPrismEx", "MPrism", "", "Ex",
         [] {
             auto prism = std::make_unique<MRectangularPrismEx>();
             prism->buildFromBase(MRectangle(0, 300, 0, 200, CString()), 400, 50, 0, "X");
             // The dimensions are plain fields beside the geometry: buildFromBase does not get
             // them, so they are set separately, and the record has to carry both.
             prism->dimensions.lengths = {300, 200, 400};
             return prism;
         }},
        {"MPolygonPrismEx", "MPrism", "", "Ex",
         [] {
             auto prism = std::make_unique<MPolygonPrismEx>();
             prism->buildFromBase(MPolygon(5, 300, CString()), 600, 40, 0, "X");
             prism->dimensions.counts = {5};
             prism->dimensions.lengths = {300, 600};
             return prism;
         }},
        {"MTriangularPyramidEx", "MPyramid", "", "Ex",
         [] {
             auto pyramid = std::make_unique<MTriangularPyramidEx>();
             // Set while the pointer still has the derived type, since the helper returns a plain
             // MPyramid pointer. The numbers need not describe the drawn figure; they differ so
             // that the record check can tell them apart.
             pyramid->dimensions.lengths = {3, 4, 5, 6};
             return pyramidWithApex(std::move(pyramid), MPoint(100, 600));
         }},
        {"MRectangularPyramidEx", "MPyramid", "", "Ex",
         [] {
             auto pyramid = std::make_unique<MRectangularPyramidEx>();
             pyramid->dimensions.lengths = {3, 4, 5};
             // A negative count puts a set sign bit through the record.
             pyramid->dimensions.counts = {-7};
             return pyramidWithApex(std::move(pyramid), MPoint(100, 600));
         }},
        {"MPolygonPyramidEx", "MPyramid", "", "Ex",
         [] {
             auto pyramid = std::make_unique<MPolygonPyramidEx>();
             pyramid->dimensions.counts = {6, 2};
             pyramid->dimensions.lengths = {8.5, 9.25};
             return pyramidWithApex(std::move(pyramid), MPoint(100, 600));
         }},
    };
    return classes;
}

// The offset of the class's own schema word: classes that extend a solid
// write it after their base's record, the others after the shape's.
qsizetype ownSchemaOffset(const MShape& solid)
{
    const CString base = solid.runtimeClass()->baseClassName();
    // Tested first because these classes also name MPrism or MPyramid as their base and would
    // match the branches below, yet they write their own schema word at the very start of the
    // record.
    if (dynamic_cast<const MRectangularPrism*>(&solid) || dynamic_cast<const MRectangularPyramid*>(&solid))
        return 0;
    // The qualified call stores just the MPrism part, bypassing the override, and the length of
    // that output is where the next word begins. The cast drops const because serialize serves
    // loading as well as storing.
    if (const auto* prism = dynamic_cast<const MPrism*>(&solid); prism && base == CString("MPrism"))
        return storeToBytes([&](CArchive& ar) { const_cast<MPrism*>(prism)->MPrism::serialize(ar); }).size();
    if (const auto* pyramid = dynamic_cast<const MPyramid*>(&solid); pyramid && base == CString("MPyramid"))
        return storeToBytes([&](CArchive& ar) { const_cast<MPyramid*>(pyramid)->MPyramid::serialize(ar); }).size();
    // MPrism and MPyramid themselves end up here too, since their base is MShape, along with the
    // cone, cylinder and sphere.
    return storeToBytes([&](CArchive& ar) { const_cast<MShape&>(solid).MShape::serialize(ar); }).size();
}

// Goes through the class lookup instead of a constructor, so it also shows that name, factory and
// finished object lead back to one record.
TEST(MSolidsTest, ClassRecordsMakeEmptySolidsOfTheirKind)
{
    for (const SolidClass& c : solidClasses()) {
        SCOPED_TRACE(c.name);
        const CRuntimeClass* record = findRuntimeClass(c.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->baseClassName(), CString(c.base));
        EXPECT_EQ(record->schema(), 1);
        // createObject returns a raw pointer that the caller owns. It is wrapped at once because a
        // failed ASSERT below leaves the test early.
        std::unique_ptr<CObject> made(record->createObject());
        auto* solid = dynamic_cast<MShape*>(made.get());
        ASSERT_NE(solid, nullptr);
        // Compared by address: the object must refer to the registered record itself, not to an
        // equal one.
        EXPECT_EQ(solid->runtimeClass(), record);
        EXPECT_EQ(solid->elementCount(), 0);
        EXPECT_EQ(solid->name(), CString(c.factoryName));
        EXPECT_EQ(solid->kindNoun(), CString(c.noun));
    }
}

TEST(MSolidsTest, RecordsRoundTripByteExactlyAndRefuseNewerSchemas)
{
    for (const SolidClass& c : solidClasses()) {
        SCOPED_TRACE(c.name);
        const auto original = c.make();
        // An empty solid would pass the round trip without showing that children are stored.
        ASSERT_GT(original->elementCount(), 0);
        const QByteArray bytes = storeObject(*original);
        // The archive works on its own buffer, so bytes stays as it was for the final comparison.
        QByteArray buffer = bytes;
        CArchive ar(&buffer, CArchive::Load);
        const std::unique_ptr<MShape> loaded(readOwnedObject<MShape>(ar));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->runtimeClass(), original->runtimeClass());
        EXPECT_EQ(loaded->name(), original->name());
        EXPECT_EQ(loaded->elementCount(), original->elementCount());
        // Storing the loaded solid again covers fields that no accessor is asked for here.
        EXPECT_BYTES_EQ(storeObject(*loaded), bytes);

        // toByteArray gives the output of serialize without the class information that storeObject
        // adds, so offsets count from the start of the solid's own record. Raising the class's
        // schema word from 1 to 2 is the sole change, so the exception must come from that word.
        QByteArray future = original->toByteArray();
        setInt32At(future, ownSchemaOffset(*original), 2);
        std::unique_ptr<CObject> target(original->runtimeClass()->createObject());
        CArchive futureAr(&future, CArchive::Load);
        EXPECT_THROW(target->serialize(futureAr), MLoadingFutureVersionException);
    }
}

TEST(MSolidsTest, NumbersAndHeldBaseSurviveTheRecord)
{
    MPrism prism("P");
    MTriangle base(MTriangle::ThreeSides{}, 500, 400, 300, CString("B"));
    prism.buildFromBase(base, 900, 35, 0, "P");
    const std::unique_ptr<MPrism> loaded(cloneAs<MPrism>(&prism));
    EXPECT_EQ(loaded->height(), 900);
    EXPECT_EQ(loaded->tiltX(), 35);
    EXPECT_EQ(loaded->tiltY(), 0);
    // The held base is the polygon as it was given, not the projected face drawn as child 0, so it
    // is compared with the unprojected triangle. Vertex numbers start at 1.
    ASSERT_EQ(loaded->heldBase().vertexCount(), 3);
    for (int i = 1; i <= 3; ++i)
        expectPointNear(loaded->heldBase().vertex(i), base.vertex(i));

    const MCone cone(1200, 300, 70, "C");
    const std::unique_ptr<MCone> coneCopy(cloneAs<MCone>(&cone));
    EXPECT_EQ(coneCopy->height(), 1200);
    EXPECT_EQ(coneCopy->radius(), 300);
    EXPECT_EQ(coneCopy->viewAngle(), 70);
}

TEST(MSolidsTest, RectangularSolidsNestTheirBaseRecordAfterTheirOwnSchema)
{
    MRectangularPrism prism("R");
    prism.buildFromBase(squareBase(), 500, 40, 0, "R");
    const QByteArray bytes = prism.toByteArray();
    // Its own word first; the prism's comes after the shape's record.
    EXPECT_BYTES_EQ(bytes.left(4), QByteArray("\x01\0\0\0", 4));
    // Past the four bytes of the schema word, the rest must be what MPrism::serialize writes when
    // called by itself. The offset of 0 in ownSchemaOffset rests on this layout.
    EXPECT_BYTES_EQ(bytes.mid(4), storeToBytes([&](CArchive& ar) { prism.MPrism::serialize(ar); }));
}

TEST(MSolidsTest, FiguresHeldInARunKeepTheirClassesAcrossTheRecord)
{
    auto figure = std::make_unique<MShape>("F");
    figure->addElement(std::make_unique<MCone>(1600, 400, 65, "C"));
    figure->addElement(std::make_unique<MTriangularPrismEx>(700, 1680, 1820, 1400, "T"));
    auto rectangular = std::make_unique<MRectangularPyramid>("Y");
    figure->addElement(pyramidWithApex(std::move(rectangular), MPoint(10, 20)));
    // release gives the raw pointer away, so figure is empty from here on and the holder is
    // responsible for the shape.
    MMathObject holder(figure.release());

    const QByteArray bytes = stored(holder);
    // Starts with other content, so a successful load has to change the kind as well as the value.
    MMathObject loaded("replaced");
    ASSERT_TRUE(load(bytes, loaded));
    ASSERT_EQ(loaded.kind(), MathShape);
    // The static cast relies on the kind check just above.
    const auto& shape = *static_cast<const MShape*>(loaded.payload());
    ASSERT_EQ(shape.elementCount(), 3);
    EXPECT_EQ(shape.elementAt(0)->runtimeClass(), &MCone::classRecord);
    EXPECT_EQ(shape.elementAt(1)->runtimeClass(), &MTriangularPrismEx::classRecord);
    EXPECT_EQ(shape.elementAt(2)->runtimeClass(), &MRectangularPyramid::classRecord);
    // 1680 is the second constructor argument. Reading it back shows that the derived class's
    // fields came through, not just its class.
    EXPECT_EQ(static_cast<const MTriangularPrismEx*>(shape.elementAt(1))->sideB(), 1680);
    EXPECT_BYTES_EQ(stored(loaded), bytes);
}

TEST(MSolidsTest, CopiesInsideAShapeKeepTheirClassAndDimensions)
{
    MShape container;
    container.addElement(std::make_unique<MCone>(1000, 200, 60, "C"));
    // A prism without children: its class must survive even when there is no geometry to copy.
    container.addElement(std::make_unique<MRectangularPrism>("R"));
    auto pyramid = std::make_unique<MTriangularPyramidEx>();
    pyramid->dimensions.lengths = {1, 2, 3, 4};
    container.addElement(std::move(pyramid));
    container.addElement(std::make_unique<MTriangularPrismEx>(3, 4, 5, 6, "T"));
    // The copy has to create each child through the child's own class. Copying them as plain
    // shapes would lose both the class and fields such as the height.
    const MShape copy(container);
    ASSERT_EQ(copy.elementCount(), 4);
    EXPECT_EQ(copy.elementAt(0)->runtimeClass(), &MCone::classRecord);
    EXPECT_EQ(static_cast<const MCone*>(copy.elementAt(0))->height(), 1000);
    EXPECT_EQ(copy.elementAt(1)->runtimeClass(), &MRectangularPrism::classRecord);
    EXPECT_EQ(copy.elementAt(2)->runtimeClass(), &MTriangularPyramidEx::classRecord);
    EXPECT_EQ(static_cast<const MTriangularPyramidEx*>(copy.elementAt(2))->dimensions.lengths[3], 4);
    EXPECT_EQ(copy.elementAt(3)->runtimeClass(), &MTriangularPrismEx::classRecord);
    EXPECT_EQ(static_cast<const MTriangularPrismEx*>(copy.elementAt(3))->length(), 6);
}

// --- Building a prism ----------------------------------------------------------------------

TEST(MSolidsTest, PrismUsesExactlyOneViewTurnAndLeansOnlyWhenTurnedSideways)
{
    // The first pair is passed to buildFromBase, the second is what the prism should keep. The
    // second pair also drives the expected projection.
    struct Case
    {
        double tiltX;
        double tiltY;
        double usedX;
        double usedY;
    };
    const Case cases[] = {
        {30, 0, 30, 0},
        {0, -40, 0, -40},
        {30, -40, 0, -40}, // the side turn wins when both are given
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tiltX << ", " << c.tiltY);
        MPrism prism("P");
        const MSquare base = squareBase();
        prism.buildFromBase(base, 600, c.tiltX, c.tiltY, "P");
        EXPECT_EQ(prism.tiltX(), c.usedX);
        EXPECT_EQ(prism.tiltY(), c.usedY);
        EXPECT_EQ(prism.height(), 600);
        // Vertex 2 of the base face is the projected vertex, turned by 8
        // degrees when the prism is seen from the side.
        MPoint expected = project3DPoint(base.vertex(2), 0.0, c.usedX, c.usedY);
        if (c.usedY != 0) {
            // A positive angle turns counter-clockwise with y pointing up: the point (0, 1000)
            // would go to about (-139, 990).
            const double t = 8.0 * M_PI / 180.0;
            expected = MPoint(expected.x * std::cos(t) - expected.y * std::sin(t),
                              expected.x * std::sin(t) + expected.y * std::cos(t));
        }
        expectPointNear(face(prism, 0).vertex(2), expected);
    }

    // Neither given: one of the two, drawn within its range.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // The seed has to be set before buildFromBase, where the draw takes place. Forty fixed
        // seeds give both kinds of view a chance to come up and keep the outcome repeatable.
        threadSrand(seed);
        MPrism prism("P");
        prism.buildFromBase(squareBase(), 600, 0, 0, "P");
        const bool fromAbove = prism.tiltX() != 0;
        // The two conditions have to differ, so the check fails when both turns are zero and also
        // when both are set.
        EXPECT_NE(fromAbove, prism.tiltY() != 0) << seed;
        if (fromAbove) {
            EXPECT_GE(prism.tiltX(), 20);
            EXPECT_LE(prism.tiltX(), 65);
        } else {
            // The side turn is negative, so -50 is the strongest turn and -20 the weakest.
            EXPECT_GE(prism.tiltY(), -50);
            EXPECT_LE(prism.tiltY(), -20);
        }
    }
}

TEST(MSolidsTest, PrismChildrenAreFacesThenEdgesJoiningTheirVertices)
{
    MPrism prism("P");
    prism.buildFromBase(MPolygon(5, 400, CString("Pentagon")), 800, 40, 0, "Q");
    // Two faces plus one edge for each of the five vertices.
    ASSERT_EQ(prism.elementCount(), 7);
    // Faces are named from the builder's name, edges from the prism's own.
    EXPECT_EQ(face(prism, 0).name(), CString("Q Base"));
    EXPECT_EQ(face(prism, 1).name(), CString("Q Top"));
    // The top is the base face moved by one vector, the projection of a point 800 above the
    // origin. It is not projected vertex by vertex, so perspective makes no difference between the
    // two faces.
    const MPoint lift = project3DCoordinates(0, 0, 800, 0, 40, 0);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        expectPointNear(face(prism, 1).vertex(i), face(prism, 0).vertex(i) + MVector(lift.x, lift.y));
        // Edges follow the two faces, so edge 1 is child 2 and edge 5 is child 6.
        const MLineSegment& edge = childSegment(prism, i + 1);
        ASSERT_NE(edge.segment(), nullptr);
        CString edgeName;
        edgeName.format("P Edge %d", i);
        EXPECT_EQ(edge.segment()->name(), edgeName);
        expectPointNear(edge.startPoint(), face(prism, 0).vertex(i));
        expectPointNear(edge.endPoint(), face(prism, 1).vertex(i));
    }
}

TEST(MSolidsTest, BackChainOfTheBaseIsDashedGrey)
{
    // Seen from above, the leftmost and rightmost vertices split the base;
    // seen from the side, the lowest and highest do.
    struct Case
    {
        const char* what;
        std::function<std::unique_ptr<MPolygon>()> base;
        double tiltX;
        double tiltY;
        // With b and c as the two splitting vertices, sides b to c - 1 are hidden.
        std::vector<int> hiddenSides;
        // Just the edges strictly between b and c are hidden, since those at b and c belong to the
        // visible outline. For b = 1 and c = 4 that gives sides 1, 2, 3 and edges 2, 3.
        std::vector<int> hiddenEdges;
    };
    const auto square = [] { return std::make_unique<MSquare>(1000, CString()); };
    const auto hexagon = [] { return std::make_unique<MPolygon>(6, 300, CString()); };
    const auto flat = [] {
        auto line = std::make_unique<MPolygon>(CString());
        // All three vertices share x = 0 and the view from above leaves them there, so one vertex
        // is both leftmost and rightmost.
        line->addVertex(MPoint(0, 0));
        line->addVertex(MPoint(0, 500));
        line->addVertex(MPoint(0, 900));
        return line;
    };
    const std::vector<Case> cases = {
        // b = 1 (leftmost, first of the tie); in perspective the far right
        // corner draws nearer the middle, so c = 4.
        {"square from above", square, 30, 0, {1, 2, 3}, {2, 3}},
        // b = 1 (lowest, first of the tie); the far top corner draws higher
        // than the near one, so c = 3.
        {"square from the side", square, 0, -30, {1, 2}, {2}},
        // The regular hexagon from the origin clockwise stands on side 6,
        // so b = 2 and c = 5: the three far sides are hidden.
        {"hexagon from above", hexagon, 45, 0, {2, 3, 4}, {3, 4}},
        // Every vertex on one line: b = c, nothing is hidden.
        {"flat base from above", flat, 30, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MPrism prism("P");
        const auto base = c.base();
        prism.buildFromBase(*base, 500, c.tiltX, c.tiltY, "P");
        const int n = base->vertexCount();
        for (int i = 1; i <= n; ++i) {
            SCOPED_TRACE(i);
            const bool sideHidden = std::count(c.hiddenSides.begin(), c.hiddenSides.end(), i) > 0;
            const bool edgeHidden = std::count(c.hiddenEdges.begin(), c.hiddenEdges.end(), i) > 0;
            EXPECT_EQ(prism.isHiddenBaseSide(i), sideHidden);
            EXPECT_EQ(prism.isHiddenEdge(i), edgeHidden);
            EXPECT_EQ(isDashedGrey(*face(prism, 0).side(i)), sideHidden);
            // A side and the plain segment inside it have separate styles, and the hidden look has
            // to reach both.
            EXPECT_EQ(isDashedGrey(*face(prism, 0).side(i)->segment()), sideHidden);
            EXPECT_EQ(isDashedGrey(*childSegment(prism, i + 1).segment()), edgeHidden);
            // The top face stays solid whatever the base hides.
            EXPECT_FALSE(isDashedGrey(*face(prism, 1).side(i)));
        }
    }
}

TEST(MSolidsTest, PrismOfDegenerateBasesBuildsWithoutFailing)
{
    MPrism empty("E");
    // No vertices means no edges, so two empty faces are the only children. Asking about edge 1
    // must answer false instead of reading a child that does not exist.
    empty.buildFromBase(MPolygon(), 500, 30, 0, "E");
    EXPECT_EQ(empty.elementCount(), 2);
    EXPECT_FALSE(empty.isHiddenEdge(1));

    MPrism point("P");
    MPolygon same;
    for (int i = 0; i < 3; ++i)
        same.addVertex(MPoint(10, 10));
    // The points coincide and the height is 0, yet the two faces and three edges are still made.
    // As with a flat base, leftmost and rightmost are the same vertex, so no side is hidden.
    point.buildFromBase(same, 0, 30, 0, "P");
    EXPECT_EQ(point.elementCount(), 5);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(point.isHiddenBaseSide(i));

    // Without children nothing is hidden and nothing is read.
    const MPrism bare;
    EXPECT_FALSE(bare.isHiddenBaseSide(1));
}

TEST(MSolidsTest, DegenerateSolidsDrawSmallAndFinite)
{
    // A NaN or infinite coordinate would turn into an extent spanning the
    // integer range; a sound figure stays within its few hundred units.
    struct Case
    {
        const char* what;
        std::function<std::unique_ptr<MShape>()> make;
    };
    const std::vector<Case> cases = {
        {"cone of no size", [] { return std::make_unique<MCone>(0, 0, 65, "C"); }},
        {"cone of no height", [] { return std::make_unique<MCone>(0, 300, 65, "C"); }},
        {"cone of no radius, labelled",
         [] {
             auto cone = std::make_unique<MCone>(500, 0, 65, "C");
             // With radius 0 the centre and the end of the radius coincide, so placing the label
             // has no direction to work from. A division by that zero length is the kind of step
             // that would bring in a NaN.
             cone->labelRadius(MLabel(CString("r"), MPoint(0, 0), 68, CString()));
             cone->labelSlantHeight(MLabel(CString("s"), MPoint(0, 0), 68, CString()));
             return cone;
         }},
        {"prism on one point",
         [] {
             MPolygon point;
             for (int i = 0; i < 4; ++i)
                 point.addVertex(MPoint(0, 0));
             auto prism = std::make_unique<MPrism>("P");
             // The side turn also sends the single point through the extra 8 degree rotation.
             prism->buildFromBase(point, 0, 0, -30, "P");
             return prism;
         }},
        {"triangular prism of no size", [] { return std::make_unique<MTriangularPrismEx>(0, 0, 0, 0, "T"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto solid = c.make();
        int left = 0, right = 0, bottom = 0, top = 0;
        // When getExtent reports no extent, the limits are not looked at.
        if (solid->getExtent(IntPoint(0, 0), left, right, bottom, top, false)) {
            EXPECT_LT(right - left, 2000);
            EXPECT_LT(top - bottom, 2000);
        }
        // Drawing it must not fail either.
        GeometryTestCanvas canvas;
        // Stands outside the condition, so solids without an extent are drawn too. No picture is
        // compared.
        canvas.paint([&](MDrawContext& context) { solid->drawElement(context, IntPoint(1500, -1500), false); });
    }
}

// --- Pyramid --------------------------------------------------------------------------------

TEST(MSolidsTest, PyramidApexIsTheEndOfItsSecondChild)
{
    // A pyramid without children answers with the origin, so apex() may be asked before anything
    // is added.
    EXPECT_EQ(MPyramid().apex(), MPoint(0, 0));
    const auto pyramid = pyramidWithApex(std::make_unique<MPyramid>("Y"), MPoint(250, 900));
    expectPoint(pyramid->apex(), 250, 900);
    // A second child that is not an edge gives the origin.
    MPyramid odd("Y");
    odd.addElement(std::make_unique<MSquare>(10, CString()));
    odd.addElement(std::make_unique<MSquare>(20, CString()));
    EXPECT_EQ(odd.apex(), MPoint(0, 0));
}

// --- Cone -----------------------------------------------------------------------------------

TEST(MSolidsTest, ConeStandsOnItsBaseWithMirroredSlantSides)
{
    // The view angle is given, so nothing is drawn at random and the coordinates can be worked out
    // beforehand.
    const MCone cone(1600, 400, 65, "n");
    ASSERT_EQ(cone.elementCount(), 3);
    ASSERT_NE(cone.base(), nullptr);
    EXPECT_EQ(cone.base()->name(), CString("n Base"));
    const MLineSegment& left = childSegment(cone, 1);
    const MLineSegment& right = childSegment(cone, 2);
    EXPECT_EQ(left.segment()->name(), CString("n Left Side"));
    EXPECT_EQ(right.segment()->name(), CString("n Right Side"));

    const double c = std::cos(65 * M_PI / 180);
    const double s = std::sin(65 * M_PI / 180);
    // 1600 times sin 65° is about 1450.09 and 1600 times cos 65° about 676.19. The factor 9000 /
    // 8323.81, about 1.0812, then lifts the height to 1567.89.
    const MPoint apex(0, 1600 * s * 9000 / (9000 - 1600 * c));
    // Pins the formula above to a number, so a slip in the test's own arithmetic shows up.
    EXPECT_NEAR(apex.y, 1567.89, 0.01);
    // The left side runs up to the apex and the right side runs down from it, so the apex is the
    // end of one and the start of the other.
    expectPointNear(left.endPoint(), apex);
    expectPointNear(right.startPoint(), apex);
    // Mirror images in the y axis, touching the base's outline from outside.
    expectPointNear(left.startPoint(), MPoint(-right.endPoint().x, right.endPoint().y));
    const MSimpleEllipse& base = *cone.base();
    EXPECT_GT(right.endPoint().x, 0);
    // Point 6 is the right end of the outline, and the side may not touch the base beyond it. The
    // small allowance covers rounding.
    EXPECT_LE(right.endPoint().x, base.point(6).x + 1e-6);
    // The base circle seen at 65 degrees: as wide as the circle, flattened.
    EXPECT_NEAR(base.axisWidth(), 800, 1e-6);
    // 800 times cos 65° is about 338.1, which puts the limit near 405.7. The factor 1.2 leaves
    // room for what perspective adds.
    EXPECT_LT(base.axisHeight(), 800 * std::cos(65 * M_PI / 180) * 1.2);
}

TEST(MSolidsTest, SolidsAreNamedByKindForScreenReaders)
{
    for (const SolidClass& c : solidClasses()) {
        // An empty noun is contained in every string, so the check below would prove nothing for
        // these classes.
        if (*c.noun == '\0')
            continue;
        SCOPED_TRACE(c.name);
        const auto solid = c.make();
        const CString text = solid->altText(false);
        EXPECT_TRUE(text.toQString().contains(QLatin1String(c.noun))) << text.c_str();
    }
}

TEST(MSolidsTest, ConeWithoutViewAngleDrawsOneBetween50And80)
{
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        threadSrand(seed);
        // An angle of 0 means none was given and makes the constructor draw one, which is why the
        // seed is set first.
        const MCone cone(1000, 300, 0, "C");
        EXPECT_GE(cone.viewAngle(), 50) << seed;
        EXPECT_LE(cone.viewAngle(), 80) << seed;
        // The drawn angle must be a whole number: rounding leaves it unchanged.
        EXPECT_EQ(cone.viewAngle(), std::round(cone.viewAngle()));
    }
}

TEST(MSolidsTest, ConeRadiusIsADashedRedLineFromTheCentreToTheRight)
{
    MCone cone(1600, 400, 65, "n");
    // An empty name asks for the default, made from the cone's own name. The pointer returned
    // refers to a child that belongs to the cone, as the comparison with child 3 shows.
    const MLineSegment* radius = cone.addRadius(CString());
    ASSERT_NE(radius, nullptr);
    EXPECT_EQ(cone.elementAt(3), radius);
    EXPECT_EQ(radius->segment()->name(), CString("n Radius"));
    expectPointNear(radius->startPoint(), cone.base()->centre());
    expectPointNear(radius->endPoint(), cone.base()->point(6));
    EXPECT_EQ(radius->segment()->style().penStyle(), MElementStyle::completePenStyle(MCone::kRadiusPenStyle));
    EXPECT_EQ(radius->segment()->style().colorRef(), MCone::kRadiusColour);
    // A given name is used as it stands, without the cone's name in front.
    EXPECT_EQ(cone.addRadius("Own")->segment()->name(), CString("Own"));
}

TEST(MSolidsTest, ConeRadiusLabelSitsOnTheRadiusOnlyWhenItFitsInTheBase)
{
    struct Case
    {
        const char* text;
        double radius;
        bool onRadius;
    };
    const Case cases[] = {
        {"r", 3000, true},                              // small label, wide base
        {"A label far wider than the base", 400, false}, // leader curve
        {"r", 0, false},                                // a base of no size holds nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MCone cone(1600, c.radius, 65, "n");
        // labelRadius adds the radius line itself, as child 3 behind the base and the two sides,
        // so addRadius is not called first.
        cone.labelRadius(MLabel(CString(c.text), MPoint(0, 0), 68, CString()));
        const auto* radius = dynamic_cast<const MLineSegment*>(cone.elementAt(3));
        ASSERT_NE(radius, nullptr);
        // The label hangs either on the radius or, when it does not fit, on a curve added as child
        // 4. Hence four children in one case and five in the other.
        EXPECT_EQ(radius->labelList().size(), c.onRadius ? 1 : 0);
        if (c.onRadius) {
            EXPECT_EQ(cone.elementCount(), 4);
            continue;
        }
        ASSERT_EQ(cone.elementCount(), 5);
        const auto* leader = dynamic_cast<const MBezierFigure*>(cone.elementAt(4));
        ASSERT_NE(leader, nullptr);
        ASSERT_EQ(leader->labelList().size(), 1);
        // The curve leaves from just below the radius and ends below and to
        // the right of it, where the label is.
        const MLabel& label = *leader->labelList().front();
        EXPECT_EQ(label.altText(true), MLabel(CString(c.text), MPoint(0, 0), 68, CString()).altText(true));
        EXPECT_GT(label.anchor().x, radius->midpoint().x);
        EXPECT_LT(label.anchor().y, radius->midpoint().y);
        // Matters most for the radius of 0, where the leader has to be placed from a line without
        // length.
        EXPECT_TRUE(std::isfinite(label.anchor().x) && std::isfinite(label.anchor().y));
    }
}

TEST(MSolidsTest, SlantHeightLabelSitsLeftOfTheLeftSide)
{
    MCone cone(1600, 400, 65, "n");
    cone.labelSlantHeight(MLabel(CString("s"), MPoint(0, 0), 68, CString()));
    const auto* left = dynamic_cast<const MLineSegment*>(cone.elementAt(1));
    ASSERT_EQ(left->labelList().size(), 1);
    const MLabel& label = *left->labelList().front();
    // The left side climbs from the base towards the apex at x = 0, so a label to the left of it
    // lies outside the cone.
    EXPECT_LT(label.anchor().x, left->pointAt(0.4).x);
    EXPECT_TRUE(childSegment(cone, 2).labelList().isEmpty());
}

// --- Solids that keep their dimensions --------------------------------------------------------

TEST(MSolidsTest, ReflectingAPrismExReversesItsLateralEdgesOnly)
{
    threadSrand(7);
    MTriangularPrismEx prism(700, 1680, 1820, 1400, "T");
    MTriangularPrismEx before(700, 1680, 1820, 1400, "T");
    // Takes over the figure of prism before that is reflected, so both start out equal. Equal
    // constructor arguments alone are not relied on.
    before.copyPrismFrom(prism);
    // The mirror lies on the y axis, so the image of a point is the point with x negated.
    const MSimpleLineSegment mirror(MPoint(0, 0), MPoint(0, 1), CString());
    prism.reflect(mirror);

    auto mirrored = [](const MPoint& p) { return MPoint(-p.x, p.y); };
    // Children 2 to 4 are the three edges. Their ends must also change places: an edge from (1, 2)
    // to (3, 8) would become one from (-3, 8) to (-1, 2).
    for (int i = 2; i <= 4; ++i) {
        SCOPED_TRACE(i);
        expectPointNear(childSegment(prism, i).startPoint(), mirrored(childSegment(before, i).endPoint()));
        expectPointNear(childSegment(prism, i).endPoint(), mirrored(childSegment(before, i).startPoint()));
    }
    // The faces are reflected as polygons reflect, nothing more.
    for (int f = 0; f < 2; ++f) {
        MPolygon expected;
        // The expected face comes from the polygon's own reflect, so the test makes no assumption
        // about the order in which that leaves the vertices.
        expected.copyFrom(face(before, f));
        expected.reflect(mirror);
        for (int i = 1; i <= 3; ++i) {
            expectPointNear(face(prism, f).side(i)->startPoint(), expected.side(i)->startPoint());
            expectPointNear(face(prism, f).side(i)->endPoint(), expected.side(i)->endPoint());
        }
    }
}

TEST(MSolidsTest, ReflectingALoadedPrismExWithFewerChildrenThanBaseVertices)
{
    // A held base of five vertices but only the two faces and one edge.
    MPrism source("P");
    source.buildFromBase(MPolygon(5, 300, CString()), 400, 30, 0, "P");
    // Deleting from the end takes off the last four edges and leaves children 0 to 2. The held
    // base is separate from the children and keeps its five vertices.
    while (source.elementCount() > 3)
        source.deleteElementAt(source.elementCount() - 1);
    QByteArray bytes = source.toByteArray();
    MRectangularPrismEx prism;
    // Completes the record of the extended class by hand: after the prism's part come the schema
    // word 1 and three lengths, 4 + 3 * 8 = 28 bytes.
    bytes.append(storeToBytes([](CArchive& ar) {
        ar.writeInt(1);
        for (int i = 0; i < 3; ++i)
            ar.writeDouble(0.0);
    }));
    CArchive ar(&bytes, CArchive::Load);
    prism.serialize(ar);
    ASSERT_EQ(prism.elementCount(), 3);
    ASSERT_EQ(prism.heldBase().vertexCount(), 5);
    const MPoint start = childSegment(prism, 2).startPoint();
    // Counting edges by the held base would reach for children 3 to 6, which do not exist here.
    // The reflection has to stop at the children present and still reverse the one edge.
    prism.reflect(MSimpleLineSegment(MPoint(0, 0), MPoint(0, 1), CString()));
    expectPointNear(childSegment(prism, 2).endPoint(), MPoint(-start.x, start.y));
}

TEST(MSolidsTest, ScalingATriangularPyramidExScalesItsLengthsHeightAndFigure)
{
    MTriangularPyramidEx pyramid;
    pyramid.dimensions.lengths = {3, 4, 5, 6};
    pyramid.addElement(std::make_unique<MSquare>(800, CString()));
    pyramid.addElement(std::make_unique<MLineSegment>(MPoint(0, 0), MPoint(100, 600), CString()));
    // The height is only set by a record.
    QByteArray bytes = pyramid.toByteArray();
    // The pyramid's part follows the shape's record and opens with a 4 byte schema word; the
    // height is the 8 byte number after it.
    const qsizetype heightAt = storeToBytes([&](CArchive& ar) { pyramid.MShape::serialize(ar); }).size() + 4;
    const double height = 250;
    // Replaces 8 bytes with 8, so the fields behind keep their places. The raw copy relies on a
    // double in memory having the same layout as in the archive.
    bytes.replace(heightAt, 8, QByteArray(reinterpret_cast<const char*>(&height), 8));
    CArchive ar(&bytes, CArchive::Load);
    pyramid.serialize(ar);
    ASSERT_EQ(pyramid.height(), 250);

    pyramid.scale(2);
    EXPECT_EQ(pyramid.height(), 500);
    EXPECT_EQ(pyramid.dimensions.lengths, (std::array<double, 4>{6, 8, 10, 12}));
    // The apex is read from a child, so its move from (100, 600) shows that the figure was scaled
    // along with the numbers.
    expectPoint(pyramid.apex(), 200, 1200);

    // The other pyramids scale their height but keep their fields.
    MRectangularPyramidEx other;
    other.dimensions.lengths = {3, 4, 5};
    other.scale(3);
    EXPECT_EQ(other.dimensions.lengths, (std::array<double, 3>{3, 4, 5}));
}

TEST(MSolidsTest, FactoryMadeSolidIsNamedExUntilItsRecordIsLoaded)
{
    std::unique_ptr<CObject> made(MRectangularPrismEx::classRecord.createObject());
    // The reference form of dynamic_cast throws on a wrong class, so no null check is needed.
    auto& prism = dynamic_cast<MRectangularPrismEx&>(*made);
    EXPECT_EQ(prism.name(), CString("Ex"));
    EXPECT_EQ(prism.dimensions.lengths, (std::array<double, 3>{0, 0, 0}));

    MRectangularPrismEx named;
    named.setName("Box");
    named.dimensions.lengths = {2, 3, 4};
    QByteArray bytes = named.toByteArray();
    CArchive ar(&bytes, CArchive::Load);
    // Loading into an existing object has to replace both the default name and the zero lengths.
    prism.serialize(ar);
    EXPECT_EQ(prism.name(), CString("Box"));
    EXPECT_EQ(prism.dimensions.lengths, named.dimensions.lengths);
}

} // namespace
