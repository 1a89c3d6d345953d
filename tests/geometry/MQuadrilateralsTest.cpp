/*
 * Checks the quadrilateral classes as registered types, as stored records and as constructed
 * figures. quadrilateralClasses() is a table of each class's name, base, noun and a way to make a
 * sample, and the first two tests loop over it. The record tests store a sample, load it through
 * its base type and then raise a schema word to see it refused. The other tests compare
 * constructed vertices with worked values, copy figures inside a container and draw random
 * rhombuses, whose bounds are checked on the finished outline.
 */
#include "ShapeTestSupport.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MLineSegment.h"
#include "geometry/MQuadrilaterals.h"
#include "platform/ThreadRandom.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Reads four bytes, lowest first, so 01 00 00 00 gives 1. The caller must make sure that offset +
// 3 is still inside the array, as nothing here checks it.
int32_t readInt32At(const QByteArray& bytes, qsizetype offset)
{
    uint32_t value = 0;
    // Starts at the highest byte and shifts it up as the lower ones follow. The cast to uint8_t
    // matters where char is signed: a byte of 0xFF would otherwise set all the bits above it.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | uint8_t(bytes.at(offset + i));
    return int32_t(value);
}

// Loads through the base type, so one helper serves every class in the table, and the tests
// compare runtimeClass() to see which one came back.
std::unique_ptr<MPolygon> loadQuadrilateral(QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::Load);
    return std::unique_ptr<MPolygon>(readOwnedObject<MPolygon>(ar));
}

// One row of expectations for a class. The base is the direct parent, so a square names MRectangle
// and not MPolygon.
struct QuadrilateralClass
{
    const char* name;
    const char* base;
    const char* noun;
    // A sample with vertices, as its class's constructors make one.
    std::function<std::unique_ptr<MPolygon>()> make;
};

// Fills classes whose name constructor leaves them without vertices. The four points form neither
// a trapezoid nor a kite, which is enough for storing and loading because addVertex takes them as
// they are.
std::unique_ptr<MPolygon> throughVertices(std::unique_ptr<MPolygon> polygon)
{
    for (const MPoint& p : {MPoint(0, 0), MPoint(100, 300), MPoint(400, 250), MPoint(500, 0)})
        polygon->addVertex(p);
    return polygon;
}

const std::vector<QuadrilateralClass>& quadrilateralClasses()
{
    // Built on the first call and kept, so the returned reference stays valid. The samples are not
    // kept: make builds a new one each time, and the rhombus is random, so a test has to compare
    // with the sample it holds.
    static const std::vector<QuadrilateralClass> classes = {
        {"MQuadrilateral", "MPolygon", "a quadrilateral",
         [] { return throughVertices(std::make_unique<MQuadrilateral>("Q")); }},
        {"MRectangle", "MPolygon", "a rectangle", [] { return std::make_unique<MRectangle>(0, 4, 0, 3, "R"); }},
        {"MSquare", "MRectangle", "a square", [] { return std::make_unique<MSquare>(7, "S"); }},
        {"MParallelogram", "MPolygon", "a parallelogram",
         [] { return std::make_unique<MParallelogram>(100, 60, 50, "P"); }},
        {"MRhombus", "MParallelogram", "a rhombus",
         [] { return std::unique_ptr<MPolygon>(MRhombus::makeRandom(30, 120, 800, 2000, false, false)); }},
        {"MTrapezoid", "MPolygon", "a trapezoid", [] { return throughVertices(std::make_unique<MTrapezoid>("T")); }},
        {"MKite", "MPolygon", "a kite", [] { return throughVertices(std::make_unique<MKite>("K")); }},
    };
    return classes;
}

TEST(MQuadrilateralsTest, ClassRecordsMakeEmptyFiguresOfTheirKind)
{
    for (const QuadrilateralClass& c : quadrilateralClasses()) {
        SCOPED_TRACE(c.name);
        const CRuntimeClass* record = findRuntimeClass(c.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->baseClassName(), CString(c.base));
        EXPECT_EQ(record->schema(), 1);
        // createObject() hands over a new object that the caller must delete. It is made without
        // arguments, hence the empty name and the absence of vertices.
        std::unique_ptr<CObject> made(record->createObject());
        auto* polygon = dynamic_cast<MPolygon*>(made.get());
        ASSERT_NE(polygon, nullptr);
        EXPECT_EQ(polygon->runtimeClass(), record);
        EXPECT_EQ(polygon->vertexCount(), 0);
        EXPECT_TRUE(polygon->name().isEmpty());
        EXPECT_STREQ(polygon->kindNoun().c_str(), c.noun);
    }
}

TEST(MQuadrilateralsTest, RecordsRoundTripAndRefuseNewerSchemas)
{
    for (const QuadrilateralClass& c : quadrilateralClasses()) {
        SCOPED_TRACE(c.name);
        const auto original = c.make();
        ASSERT_NE(original, nullptr);
        ASSERT_EQ(original->vertexCount(), 4);
        const QByteArray bytes = storeObject(*original);
        const auto loaded = loadQuadrilateral(bytes);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->runtimeClass(), original->runtimeClass());
        ASSERT_EQ(loaded->vertexCount(), 4);
        for (int i = 1; i <= 4; ++i)
            expectPointNear(loaded->vertex(i), original->vertex(i));
        EXPECT_BYTES_EQ(storeObject(*loaded), bytes);

        // The record without its class tag starts with the class's schema word.
        QByteArray future = original->toByteArray();
        // The registered schema is 1, so 2 is the smallest value that counts as newer.
        setInt32At(future, 0, 2);
        // The target comes from the class record, so serialize() runs on the same class that wrote
        // the bytes.
        std::unique_ptr<CObject> target(original->runtimeClass()->createObject());
        CArchive ar(&future, CArchive::Load);
        EXPECT_THROW(target->serialize(ar), MLoadingFutureVersionException);
    }
}

TEST(MQuadrilateralsTest, DerivedRecordsNestTheirBaseRecord)
{
    const MSquare square(5, "S");
    QByteArray squareBytes = square.toByteArray();
    // Square, then rectangle: two schema words 1 before the polygon's record.
    EXPECT_EQ(readInt32At(squareBytes, 0), 1);
    EXPECT_EQ(readInt32At(squareBytes, 4), 1);
    // Dropping the square's 4-byte word leaves exactly what a 5 by 5 rectangle of the same name
    // writes. A field added to the square's record after its schema word would break this.
    EXPECT_BYTES_EQ(squareBytes.mid(4), MRectangle(5, 5, "S").toByteArray());
    // A newer rectangle record inside a square is refused as well.
    setInt32At(squareBytes, 4, 2);
    // The square's own word is still 1, so the exception must come from reading the nested
    // rectangle part.
    MSquare target;
    CArchive ar(&squareBytes, CArchive::Load);
    EXPECT_THROW(target.serialize(ar), MLoadingFutureVersionException);
}

TEST(MQuadrilateralsTest, ConstructorsLayOutClockwiseVertices)
{
    struct Case
    {
        const char* what;
        std::function<std::unique_ptr<MPolygon>()> make;
        std::vector<MPoint> vertices;
        double area;
        double perimeter;
    };
    // Height of the parallelogram with a slanted side of 50 at 60 degrees: 50 sin 60 = 43.30. The
    // same side shifts the top by 50 cos 60 = 25, which gives (25, h) and (125, h).
    const double h = 50 * std::sqrt(3.0) / 2;
    // The four-number rectangle takes its x range, then its y range, and numbers its vertices
    // along the bottom first. The two-number form takes height before width and goes up the left
    // side first. Vertex numbers therefore differ between the two for the same 4 by 3 outline.
    const std::vector<Case> cases = {
        {"rectangle from corners", [] { return std::make_unique<MRectangle>(0, 4, 0, 3, ""); },
         {{0, 0}, {4, 0}, {4, 3}, {0, 3}}, 12, 14},
        {"rectangle from height and width", [] { return std::make_unique<MRectangle>(3, 4, ""); },
         {{0, 0}, {0, 3}, {4, 3}, {4, 0}}, 12, 14},
        {"square", [] { return std::make_unique<MSquare>(6, ""); }, {{0, 0}, {0, 6}, {6, 6}, {6, 0}}, 36, 24},
        {"parallelogram", [] { return std::make_unique<MParallelogram>(100, 60, 50, ""); },
         {{0, 0}, {25, h}, {125, h}, {100, 0}}, 100 * h, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto polygon = c.make();
        ASSERT_EQ(polygon->vertexCount(), int(c.vertices.size()));
        for (int i = 1; i <= polygon->vertexCount(); ++i)
            expectPointNear(polygon->vertex(i), c.vertices[size_t(i - 1)]);
        EXPECT_NEAR(polygon->area(), c.area, 1e-6);
        EXPECT_NEAR(polygon->perimeter(), c.perimeter, 1e-6);
    }
    const MSquare square(6, "");
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(square.interiorAngle(i), 90.0, 1e-9);
}

TEST(MQuadrilateralsTest, CopiesInsideAShapeKeepTheirClass)
{
    MShape container;
    // The container holds its children through a base pointer, so copying it has to recreate each
    // one as its own class. The second child has no vertices, which shows that an empty figure is
    // copied as well.
    container.addElement(new MSquare(3, "S"));
    container.addElement(new MRhombus());
    const MShape copy(container);
    ASSERT_EQ(copy.elementCount(), 2);
    EXPECT_EQ(copy.elementAt(0)->runtimeClass(), &MSquare::classRecord);
    EXPECT_EQ(copy.elementAt(1)->runtimeClass(), &MRhombus::classRecord);
}

TEST(MQuadrilateralsTest, RandomRhombusKeepsWithinItsBounds)
{
    struct Case
    {
        int minAngle, maxAngle, minLength, maxLength;
        bool noOddAngle, noNearRightAngle;
    };
    // The last case leaves little choice: 150 is the only multiple of 50 from 120 to 160.
    const Case cases[] = {{60, 120, 100, 300, true, true}, {30, 120, 800, 2000, false, false},
                          {88, 92, 120, 160, false, false}};
    // A fixed seed repeats the same draws, so a failure can be reproduced.
    threadSrand(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minAngle * 1000 + c.maxAngle);
        for (int draw = 0; draw < 40; ++draw) {
            const auto rhombus = MRhombus::makeRandom(c.minAngle, c.maxAngle, c.minLength, c.maxLength,
                                                      c.noOddAngle, c.noNearRightAngle);
            ASSERT_NE(rhombus, nullptr);
            ASSERT_EQ(rhombus->vertexCount(), 4);
            EXPECT_TRUE(rhombus->name().isEmpty());
            const double side = rhombus->side(1)->length();
            // The length is computed from coordinates and may come out a hair under a multiple of
            // 50, where fmod would return almost 50. Adding 1e-7 lifts it over the multiple, so
            // the remainder is near 0.
            EXPECT_NEAR(std::fmod(side + 1e-7, 50.0), 0.0, 1e-6);
            EXPECT_GE(side, c.minLength - 1e-9);
            EXPECT_LE(side, c.maxLength + 1e-9);
            for (int i = 1; i <= 4; ++i) {
                EXPECT_NEAR(rhombus->side(i)->length(), side, 1e-6);
                const double angle = rhombus->interiorAngle(i);
                const int whole = int(std::lround(angle));
                EXPECT_NEAR(angle, whole, 1e-6);
                // All four corners are checked, so an angle and its partner, 180 minus it, must
                // both fit. From 30 to 120 this rules out anything under 60, since 50 would need
                // 130.
                EXPECT_GE(whole, c.minAngle);
                EXPECT_LE(whole, c.maxAngle);
                if (c.noOddAngle) {
                    EXPECT_EQ(whole % 2, 0);
                }
                if (c.noNearRightAngle) {
                    // The excluded whole angles are 86 to 94; 85 and 95 themselves are allowed.
                    EXPECT_FALSE(whole > 85 && whole < 95) << whole;
                }
            }
        }
    }
}

TEST(MQuadrilateralsTest, RandomRhombusWithImpossibleBoundsIsNullNotAHang)
{
    struct Case
    {
        const char* what;
        int minAngle, maxAngle, minLength, maxLength;
        bool noOddAngle, noNearRightAngle;
    };
    // Each row has no solution. Angles up to 80 would need partners of at least 100, no multiple
    // of 50 lies from 120 to 140, 88 to 92 falls wholly within the excluded 86 to 94, and the only
    // even number from 89 to 91 is 90.
    const Case cases[] = {
        {"no angle pair adds up to 180", 30, 80, 100, 300, false, false},
        {"no multiple of 50 between the lengths", 60, 120, 120, 140, false, false},
        {"only near-right angles in range", 88, 92, 100, 300, false, true},
        {"the one even angle in range is near right", 89, 91, 100, 300, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Null is how makeRandom reports bounds it cannot meet, so callers must test the result.
        // Redrawing until a value fits would never end for these rows.
        EXPECT_EQ(MRhombus::makeRandom(c.minAngle, c.maxAngle, c.minLength, c.maxLength, c.noOddAngle,
                                       c.noNearRightAngle),
                  nullptr);
    }
}

} // namespace
