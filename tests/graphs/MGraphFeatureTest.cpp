/*
 * Checks the drawable items of a graph: the pen and brush they give, how vertical lines, functions
 * and points compare, and how they are stored. The first half calls constructors and accessors
 * directly, mostly through tables of inputs and expected results. The second half works on a
 * shared table, kRecordCases, whose rows build an item and compare two items of that class. Items
 * go through a CArchive into bytes and back, so these tests also pin the byte layout that saved
 * records depend on.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "graphs/GraphTestSupport.h"
#include "graphs/MGraphFeature.h"
#include "graphs/MGraphFunction.h"
#include "graphs/MGraphPoint.h"
#include "graphs/MVerticalLine.h"
#include "math/display/MInequality.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include <QColor>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

using namespace graphtest;

// Colours are packed with red in the lowest byte. Green is the middle byte, so this value would
// read the same in either byte order.
constexpr int32_t kGreen = 0x00FF00;

// --- Pen and brush ----------------------------------------------------------------------

TEST(MGraphFeatureTest, PenAndBrushFollowColourAndStyle)
{
    struct Case {
        MGraphFeature feature;
        QColor colour;
        int width;
        Qt::PenStyle penStyle;
        Qt::BrushStyle brushStyle;
    };
    // The third row pins the byte order of colours: 0x336699 has 0x99 in its low byte, so it gives
    // red 0x99, green 0x66 and blue 0x33. A pure grey or green could not show a swap of red and
    // blue.
    const Case cases[] = {
        {MGraphFeature(), QColor(0, 0, 255), 18, Qt::SolidLine, Qt::SolidPattern},
        {MGraphFeature(kRed, 25, MGraphFeature::kDashedStyle), QColor(255, 0, 0), 25, Qt::DashLine, Qt::CrossPattern},
        {MGraphFeature(0x336699, 12, 11), QColor(0x99, 0x66, 0x33), 12, Qt::DashLine, Qt::CrossPattern},
        {MGraphFeature(kGreen, 8, MGraphFeature::kSolidStyle), QColor(0, 255, 0), 8, Qt::SolidLine, Qt::SolidPattern},
    };
    for (const Case& c : cases) {
        const QPen pen = c.feature.pen();
        EXPECT_EQ(pen.color(), c.colour);
        // The packed colour carries no alpha of its own, so the pen has to come out fully opaque.
        EXPECT_EQ(pen.color().alpha(), 255);
        EXPECT_EQ(pen.width(), c.width);
        EXPECT_EQ(pen.style(), c.penStyle);
        EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
        EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
        const QBrush brush = c.feature.brush();
        EXPECT_EQ(brush.color(), c.colour);
        EXPECT_EQ(brush.style(), c.brushStyle);
    }
}

// --- Vertical lines ---------------------------------------------------------------------

TEST(MVerticalLineTest, StrictRelationsAreDashedWhateverStyleIsPassed)
{
    // A strict relation overrides the style it is given: less-than passed as solid is stored as
    // dashed. The other relations keep what was passed, so at-least stays dashed if it was built
    // dashed. Without a relation, shadesLeft is false as well.
    const struct {
        int32_t relation;
        int32_t style;
        int32_t stored;
        bool shadesLeft;
    } cases[] = {
        {RelationLess, MGraphFeature::kSolidStyle, MGraphFeature::kDashedStyle, true},
        {RelationGreater, MGraphFeature::kSolidStyle, MGraphFeature::kDashedStyle, false},
        {RelationAtMost, MGraphFeature::kSolidStyle, MGraphFeature::kSolidStyle, true},
        {RelationAtLeast, MGraphFeature::kSolidStyle, MGraphFeature::kSolidStyle, false},
        {RelationAtLeast, MGraphFeature::kDashedStyle, MGraphFeature::kDashedStyle, false},
        {kGraphRelationNone, MGraphFeature::kSolidStyle, MGraphFeature::kSolidStyle, false},
    };
    for (const auto& c : cases) {
        const MVerticalLine line(3.0, kRed, 18, c.style, c.relation);
        EXPECT_EQ(line.style(), c.stored) << c.relation;
        EXPECT_EQ(line.relation(), c.relation);
        EXPECT_EQ(line.shadesLeft(), c.shadesLeft) << c.relation;
    }
    // The default line has a position, x = -1, but no relation, so it shades neither side.
    const MVerticalLine plain;
    EXPECT_EQ(plain.x(), -1.0);
    EXPECT_EQ(plain.relation(), kGraphRelationNone);
    EXPECT_EQ(plain.color(), kBlue);
}

// Colour, pen width and relation play no part in sameX, so callers that care about the relation
// have to compare it themselves.
TEST(MVerticalLineTest, SameXComparesOnlyTheExactPosition)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(MVerticalLine(2.0, kRed, 18, 10, RelationLess).sameX(MVerticalLine(2.0, kBlue, 25, 10, 90)));
    // A difference of 1e-7 already makes two positions distinct; there is no tolerance.
    EXPECT_FALSE(MVerticalLine(2.0, kRed, 18, 10, 90).sameX(MVerticalLine(2.0000001, kRed, 18, 10, 90)));
    // NaN compares unequal to itself, so two lines at NaN do not count as sharing a position.
    EXPECT_FALSE(MVerticalLine(nan, kRed, 18, 10, 90).sameX(MVerticalLine(nan, kRed, 18, 10, 90)));
}

// --- Functions --------------------------------------------------------------------------

TEST(MGraphFunctionTest, FindsTheOneVariableOrFallsBackToOne)
{
    // Two variables cannot be plotted against one axis, so x*y is replaced by the constant 1 and
    // reports variable 0. The letters of e and pi are constants and do not count as variables. A
    // plain 5 also reports variable 0 but keeps its own expression, so variable 0 alone does not
    // mean that the text was replaced.
    const struct {
        const char* text;
        char variable;
        bool replacedByOne;
    } cases[] = {
        {"x*y", 0, true},
        {"2t+1", 't', false},
        {"e^x", 'x', false},
        {"pi*x^2", 'x', false},
        {"5", 0, false},
    };
    for (const auto& c : cases) {
        const MGraphFunction function = functionOf(c.text);
        EXPECT_EQ(function.variable(), c.variable) << c.text;
        EXPECT_EQ(function.expression().equalsInteger(1), c.replacedByOne) << c.text;
    }
    const MGraphFunction plain;
    EXPECT_TRUE(plain.expression().equalsInteger(1));
    EXPECT_EQ(plain.variable(), 0);
    EXPECT_EQ(plain.relation(), kGraphRelationNone);
}

// Callers must look at the returned flag before using the output, since an undefined value does
// not reset it.
TEST(MGraphFunctionTest, ValueAtEvaluatesOrLeavesTheOutputAlone)
{
    const struct {
        const char* text;
        double x;
        bool defined;
        double y;
    } cases[] = {
        {"2t+1", 3.0, true, 7.0},
        {"1/x", 2.0, true, 0.5},
        {"1/x", 0.0, false, 0},
        {"sqrt(x)", -4.0, false, 0},
        {"x^2-1", -3.0, true, 8.0},
        {"5", 100.0, true, 5.0},
    };
    for (const auto& c : cases) {
        // A value that no row yields, so a write to y in the undefined cases, 1/x at 0 and sqrt(x)
        // at -4, would show.
        double y = -123.0;
        EXPECT_EQ(functionOf(c.text).valueAt(c.x, y), c.defined) << c.text << " at " << c.x;
        EXPECT_DOUBLE_EQ(y, c.defined ? c.y : -123.0) << c.text << " at " << c.x;
    }
}

// The name of the variable and the colour are ignored: 2t+1 equals a red 2x+1 under the same
// relation, while the relations 40 and 60 differ. Expressions are matched by meaning, not by text,
// so x^2 equals x*x. x*y equals 1 because it was replaced by 1 when it was built.
TEST(MGraphFunctionTest, SameCurveComparesRelationAndExpressionInX)
{
    const struct {
        MGraphFunction a;
        MGraphFunction b;
        bool same;
    } cases[] = {
        {functionOf("2t+1", 40), functionOf("2x+1", 40, kRed), true},
        {functionOf("2t+1", 40), functionOf("2x+1", 60), false},
        {functionOf("x^2"), functionOf("x*x"), true},
        {functionOf("2x+1"), functionOf("2x-1"), false},
        {functionOf("3"), functionOf("3"), true},
        {functionOf("x*y"), functionOf("1"), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.sameCurve(c.b), c.same);
        // The comparison has to give the same answer with its operands exchanged.
        EXPECT_EQ(c.b.sameCurve(c.a), c.same);
    }
}

// Coordinates compare by value, so 1/2 matches 2/4, and their order matters. A default point lies
// at the origin.
TEST(MGraphPointTest, SamePointComparesBothCoordinates)
{
    EXPECT_TRUE(pointOf("1/2", "3").samePoint(pointOf("2/4", "3")));
    EXPECT_FALSE(pointOf("1", "3").samePoint(pointOf("3", "1")));
    EXPECT_TRUE(MGraphPoint().samePoint(pointOf("0", "0")));
}

// --- Records ----------------------------------------------------------------------------

struct RecordCase {
    const char* name;
    // Builds a new item on each call, so a test can hold an original and a separate target at the
    // same time.
    std::function<std::unique_ptr<MGraphFeature>()> make;
    // Both arguments must be of the class the row names, because the functions downcast with
    // static_cast, which checks nothing at run time.
    std::function<bool(const MGraphFeature&, const MGraphFeature&)> same;
};

const RecordCase kRecordCases[] = {
    {"MVerticalLine", [] { return std::make_unique<MVerticalLine>(2.5, kRed, 22, 10, RelationAtLeast); },
     [](const MGraphFeature& a, const MGraphFeature& b) {
         const auto& x = static_cast<const MVerticalLine&>(a);
         const auto& y = static_cast<const MVerticalLine&>(b);
         // sameX ignores the relation, so it is compared here as well.
         return x.sameX(y) && x.relation() == y.relation();
     }},
    {"MGraphFunction", [] { return std::make_unique<MGraphFunction>(functionOf("t^2-3", RelationLess, kGreen)); },
     [](const MGraphFeature& a, const MGraphFeature& b) {
         const auto& x = static_cast<const MGraphFunction&>(a);
         const auto& y = static_cast<const MGraphFunction&>(b);
         // sameCurve treats t and x alike; the extra check shows that the variable's own letter
         // survives loading.
         return x.sameCurve(y) && x.variable() == y.variable();
     }},
    {"MGraphPoint", [] { return std::make_unique<MGraphPoint>(pointOf("-2", "1/3")); },
     [](const MGraphFeature& a, const MGraphFeature& b) {
         return static_cast<const MGraphPoint&>(a).samePoint(static_cast<const MGraphPoint&>(b));
     }},
};

TEST(MGraphFeatureRecordTest, EveryItemRoundTripsThroughItsClassRecord)
{
    for (const RecordCase& c : kRecordCases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<MGraphFeature> original = c.make();
        // writeObject stores the class along with the fields. This lets the load below ask for a
        // plain MGraphFeature and still get the derived class back.
        const QByteArray bytes = storeToBytes([&](CArchive& ar) { ar.writeObject(original.get()); });
        QByteArray data(bytes);
        CArchive ar(&data, CArchive::Load);
        std::unique_ptr<MGraphFeature> loaded(readOwnedObject<MGraphFeature>(ar));
        ASSERT_TRUE(loaded);
        // The reader has to consume exactly what the writer produced; a leftover byte would shift
        // whatever follows in a larger archive.
        EXPECT_EQ(ar.bytesLeft(), 0);
        EXPECT_EQ(loaded->runtimeClass()->name(), CString(c.name));
        EXPECT_EQ(loaded->runtimeClass()->baseClassName(), CString("MGraphFeature"));
        EXPECT_EQ(loaded->color(), original->color());
        EXPECT_EQ(loaded->penWidth(), original->penWidth());
        EXPECT_EQ(loaded->style(), original->style());
        EXPECT_TRUE(c.same(*loaded, *original));
        // Storing the loaded item again also catches fields that the accessors and the comparison
        // above do not reach.
        EXPECT_BYTES_EQ(serializedBytes(*loaded), serializedBytes(*original));
    }
}

TEST(MGraphFeatureRecordTest, RecordBeginsWithTheFeatureFields)
{
    MVerticalLine line(-4.0, 0x123456, 31, 10, RelationAtMost);
    // Integers are 32 bits with the low byte first, so 0x123456 appears as 56 34 12 00. The first
    // four words are the base schema, colour, pen width and style. The fifth, again 1, is the
    // schema of MVerticalLine itself, followed by its position and relation.
    QByteArray expected = bytesOf({1, 0, 0, 0, 0x56, 0x34, 0x12, 0, 31, 0, 0, 0, 10, 0, 0, 0, 1, 0, 0, 0});
    expected += storeToBytes([](CArchive& ar) {
        ar.writeDouble(-4.0);
        ar.writeInt(RelationAtMost);
    });
    EXPECT_BYTES_EQ(serializedBytes(line), expected);
}

TEST(MGraphFeatureRecordTest, NewerSchemasAreRefusedWhereTheyAreRead)
{
    // Four 32-bit words: schema, colour, pen width and style. The derived class's own schema word
    // starts right after them.
    constexpr qint64 kFeatureBytes = 16;
    for (const RecordCase& c : kRecordCases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<MGraphFeature> original = c.make();
        // These bytes hold the fields without a class name in front, so offset 0 is the base
        // schema word.
        const QByteArray bytes = serializedBytes(*original);
        for (const qint64 schemaOffset : {qint64(0), kFeatureBytes}) {
            QByteArray newer(bytes);
            // Changes the low byte of a schema word from 1 to 2; its upper three bytes are already
            // 0.
            newer[int(schemaOffset)] = 2;
            CArchive ar(&newer, CArchive::Load);
            std::unique_ptr<MGraphFeature> target = c.make();
            EXPECT_THROW(target->serialize(ar), MLoadingFutureVersionException);
            // The position shows that the schema is checked before any later field is read: 4 for
            // the base part, 20 for the derived part.
            EXPECT_EQ(ar.position(), schemaOffset + 4) << "refused right after the schema word";
        }
    }
}

} // namespace
