// Lines with integer coefficients: construction from a slope and an
// intercept or from two points, reduction, the slope-intercept form, random
// lines and the archive records of lines and linear inequalities.

#include "math/display/MLinearEquation.h"
#include "math/display/MLinearInequality.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MEquation.h"
#include "math/display/MInequality.h"
#include "math/display/MOrderedPair.h"
#include "math/expression/MExpression.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"
#include "support/MathTestSupport.h"
#include "support/RandomTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using Coefficients = std::array<int32_t, 3>;

// Gathers the three output parameters into one array, so that a test can compare A, B and C in a
// single expectation.
Coefficients coefficientsOf(const MLinearEquation& line)
{
    Coefficients out{};
    line.coefficients(out[0], out[1], out[2]);
    return out;
}

// The values pass through setFromExpressions(), so the line comes back reduced: 4, -6, 10 is held
// as 2, -3, 5. Tests that expect their own numbers back must give coefficients without a common
// divisor and with a positive A.
MLinearEquation lineFrom(int a, int b, int c)
{
    MLinearEquation line;
    line.setFromExpressions(MExpression(a), MExpression(b), MExpression(c));
    return line;
}

MOrderedPair point(const char* x, const char* y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

std::string asciiMath(const MEquation& equation)
{
    return equation.markup(MarkupAsciiMath).data();
}

// Whether A x + B y = C holds at the point.
bool passesThrough(const MLinearEquation& line, const MOrderedPair& p)
{
    // Works only for points with integer coordinates; for others the answer is false, even if the
    // point lies on the line.
    const Coefficients k = coefficientsOf(line);
    int x = 0;
    int y = 0;
    if (!p.x.toInt(x) || !p.y.toInt(y))
        return false;
    // The products are formed in 64 bits, so large 32-bit coefficients cannot overflow them. For
    // 2x - y = 0 and the point (3, 6) this is 6 - 6 == 0.
    return int64_t(k[0]) * x + int64_t(k[1]) * y == k[2];
}

// Takes the bytes by value because the archive needs an array it may modify. If serialize()
// throws, the unique_ptr still frees the object.
template <class T>
std::unique_ptr<T> loadedLinearRecord(QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::Load);
    auto object = std::make_unique<T>();
    object->serialize(ar);
    return object;
}

} // namespace

// --- Construction --------------------------------------------------------------------------------

TEST(MLinearEquationConstruction, FromSlopeAndIntercept)
{
    struct Row
    {
        const char* slope;
        const char* intercept;
        Coefficients expected;
    };
    // A slope m and intercept b start as -mx + y = b; fractions are then cleared and the signs
    // turned so that A is positive. For "4/6" and "1/2", -2/3x + y = 1/2 times 6 is -4x + 6y = 3,
    // which ends as 4, -6, -3. With slope 0 there is no A to make positive, and 0, 1, 3 stays as
    // it is. "1/0" ends like a slope that does not parse.
    const std::vector<Row> rows = {
        // -2x + y = -3, reduced so that A is positive.
        {"2", "-3", {2, -1, 3}},
        // The quotient 2/3 makes the multiplier 3: -2x + 3y = 3.
        {"2/3", "1", {2, -3, -3}},
        {"4/6", "1/2", {4, -6, -3}},
        {"0", "3", {0, 1, 3}},
        {"-1/2", "-1/4", {2, 4, -1}},
        // A slope that does not parse gives x = 0.
        {nullptr, "3", {1, 0, 0}},
        {"1/0", "3", {1, 0, 0}},
    };
    for (const Row& row : rows) {
        // A null slope in a row stands for an expression that failed to parse, which has no text
        // to build it from.
        const MExpression slope = row.slope ? MExpression(row.slope) : MExpression::makeParseError();
        const MLinearEquation line{slope, MExpression(row.intercept)};
        EXPECT_EQ(coefficientsOf(line), row.expected) << (row.slope ? row.slope : "error") << ", " << row.intercept;
    }
}

TEST(MLinearEquationConstruction, ThroughTwoPoints)
{
    struct Row
    {
        MOrderedPair first;
        MOrderedPair second;
        Coefficients expected;
    };
    // For (-2, 1) and (2, 3) the slope is 2/4 = 1/2 and the line is x - 2y = -4; the first point
    // confirms it with -2 - 2 = -4. Vertical lines have no slope to work from, and a fractional x
    // is cleared as well: x = 1/2 becomes 2x = 1, so A is 2 there and not 1.
    const std::vector<Row> rows = {
        {point("1", "2"), point("3", "6"), {2, -1, 0}},
        // The same x: the vertical line x = 4.
        {point("4", "1"), point("4", "-3"), {1, 0, 4}},
        {point("0", "3"), point("5", "3"), {0, 1, 3}},
        {point("-2", "1"), point("2", "3"), {1, -2, -4}},
        // Fractional points: slope -2/3 through (1/2, 0) gives 2x + 3y = 1.
        {point("1/2", "0"), point("0", "1/3"), {2, 3, 1}},
        {point("1/2", "5"), point("1/2", "7"), {2, 0, 1}},
    };
    for (const Row& row : rows) {
        const MLinearEquation line(row.first, row.second);
        EXPECT_EQ(coefficientsOf(line), row.expected) << row.first.plainText().data() << " "
                                                      << row.second.plainText().data();
    }
}

TEST(MLinearEquationConstruction, CopyAndAssignTakeTheCoefficients)
{
    // 3, -4, 5 is already reduced, so the numbers given are the ones the copies must show.
    const MLinearEquation line = lineFrom(3, -4, 5);
    const MLinearEquation copy(line);
    EXPECT_EQ(coefficientsOf(copy), (Coefficients{3, -4, 5}));
    MLinearEquation assigned;
    assigned = line;
    EXPECT_EQ(coefficientsOf(assigned), (Coefficients{3, -4, 5}));
    // Clearing leads back to the state of a default-constructed line, all zeros, which describes
    // no line.
    assigned.clear();
    EXPECT_EQ(coefficientsOf(assigned), (Coefficients{0, 0, 0}));
    EXPECT_EQ(coefficientsOf(MLinearEquation()), (Coefficients{0, 0, 0}));
}

// --- Coefficients and reduction -------------------------------------------------------------------

TEST(MLinearEquationCoefficients, ReduceDividesByTheCommonDivisorAndMakesANonNegative)
{
    struct Row
    {
        Coefficients given;
        Coefficients expected;
    };
    // Reduction divides by the common divisor and, when A is negative, changes all three signs
    // together so that the line stays the same: -2, 4, 6 becomes -1, 2, 3 and then 1, -2, -3.
    // Zeros do not limit the divisor, so 8, 0, 12 is divided by 4. All zeros offer no divisor and
    // must come through unchanged.
    const std::vector<Row> rows = {
        {{4, -6, 10}, {2, -3, 5}},
        {{-2, 4, 6}, {1, -2, -3}},
        {{0, 0, 0}, {0, 0, 0}},
        {{0, 5, 0}, {0, 1, 0}},
        {{6, 0, 0}, {1, 0, 0}},
        {{0, 6, -9}, {0, 2, -3}},
        {{8, 0, 12}, {2, 0, 3}},
        {{6, -9, 0}, {2, -3, 0}},
        // A lone non-zero C has no partner for a divisor.
        {{0, 0, 7}, {0, 0, 7}},
        {{-3, -5, 7}, {3, 5, -7}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(coefficientsOf(lineFrom(row.given[0], row.given[1], row.given[2])), row.expected)
            << row.given[0] << " " << row.given[1] << " " << row.given[2];
    }
}

TEST(MLinearEquationCoefficients, FractionsAreClearedByTheProductOfTheDenominators)
{
    MLinearEquation line;
    // The product 2 * 3 * 6 = 36 turns the values into 18, -12 and 30; their common divisor 6
    // leaves 3, -2 and 5. Clearing by the product need not give lowest terms, so the reduction
    // afterwards is required.
    line.setFromExpressions(MExpression("1/2"), MExpression("-1/3"), MExpression("5/6"));
    // (1/2, -1/3, 5/6) scaled by 36 and reduced.
    EXPECT_EQ(coefficientsOf(line), (Coefficients{3, -2, 5}));
}

TEST(MLinearEquationCoefficients, InputsThatAreNotRationalConstantsLeaveTheLineUnchanged)
{
    // The list includes "0.5": a decimal is refused although its value is rational, while "1/2" is
    // accepted.
    for (const char* text : {"x", "sqrt(2)", "pi", "e", "2i", "0.5"}) {
        MLinearEquation line = lineFrom(1, 2, 3);
        // The other two arguments are valid and differ from the line's own 2 and 3, so storing
        // them before the bad one is found would show. The bad text is tried as A and then as C,
        // where it is the last argument.
        line.setFromExpressions(MExpression(text), MExpression(1), MExpression(1));
        EXPECT_EQ(coefficientsOf(line), (Coefficients{1, 2, 3})) << text;
        line.setFromExpressions(MExpression(1), MExpression(1), MExpression(text));
        EXPECT_EQ(coefficientsOf(line), (Coefficients{1, 2, 3})) << text;
    }
}

// --- Slope, intercept and the slope-intercept form ---------------------------------------------------

TEST(MLinearEquationForms, SlopeInterceptAndEquation)
{
    struct Row
    {
        MLinearEquation line;
        const char* slope; // null: a parse error
        const char* equation;
    };
    // Terms that vanish are not written: intercept 0 gives "y=2x" and slope 0 gives "y=3". A
    // vertical line cannot be solved for y, so its equation is for x.
    const std::vector<Row> rows = {
        {MLinearEquation(point("1", "2"), point("3", "6")), "2", "y=2x"},
        {MLinearEquation(point("4", "1"), point("4", "-3")), nullptr, "x=4"},
        {MLinearEquation(point("0", "3"), point("5", "3")), "0", "y=3"},
        {MLinearEquation(MExpression(2), MExpression(-3)), "2", "y=2x-3"},
        {MLinearEquation(MExpression("2/3"), MExpression(1)), "2/3", "y=2/3x+1"},
    };
    for (const Row& row : rows) {
        const MExpression slope = row.line.slope();
        if (row.slope) {
            EXPECT_TRUE(slope == MExpression(row.slope)) << row.equation << ": " << plain(slope);
        } else {
            // With B = 0 there is no quotient to return, so slope() gives an expression that is
            // not well formed. Callers have to test for that before using it.
            EXPECT_FALSE(slope.isWellFormed()) << row.equation;
        }
        EXPECT_EQ(asciiMath(row.line.slopeInterceptEquation()), row.equation);
    }
}

TEST(MLinearEquationForms, InterceptIsCOverB)
{
    // The line is held as 2x + 4y = -1, so the intercept is C/B = -1/4 and the slope is -A/B =
    // -2/4 = -1/2. Both must come back as given although neither is stored.
    const MLinearEquation line(MExpression("-1/2"), MExpression("-1/4"));
    EXPECT_TRUE(line.yIntercept() == MExpression("-1/4")) << plain(line.yIntercept());
    EXPECT_TRUE(line.slope() == MExpression("-1/2")) << plain(line.slope());
}

TEST(MLinearEquationForms, TheGivenExpressionStandsForX)
{
    // The expression takes the place of x wherever x would appear, including the left side of a
    // vertical line's equation.
    const MExpression t("t");
    EXPECT_EQ(asciiMath(MLinearEquation(MExpression(3), MExpression(0)).slopeInterceptEquation(&t)), "y=3t");
    EXPECT_EQ(asciiMath(MLinearEquation(point("4", "1"), point("4", "2")).slopeInterceptEquation(&t)), "t=4");
}

// --- Random lines ---------------------------------------------------------------------------------

TEST(MLinearEquationRandom, LinesPassThroughTwoDistinctPointsInRange)
{
    constexpr int kRange = 5;
    struct Row
    {
        int specialPercent;
        bool firstOnYAxis;
    };
    // The rows with 0 and 100 percent make the kind of line certain, so it can be checked on each
    // trial. At 30 percent either kind may come, and only the general rules apply. Seeding again
    // for each row makes its trials independent of the rows before it.
    for (const Row& row : {Row{0, false}, Row{0, true}, Row{100, false}, Row{100, true}, Row{30, true}}) {
        threadSrand(1234);
        for (int trial = 0; trial < 200; ++trial) {
            MLinearEquation line;
            MOrderedPair first;
            MOrderedPair second;
            ASSERT_TRUE(randomLinearEquation(line, first, second, row.specialPercent, row.firstOnYAxis, kRange));
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            // Coordinates must be whole numbers, and the variables filled here are used by all the
            // checks that follow.
            ASSERT_TRUE(first.x.toInt(x1) && first.y.toInt(y1) && second.x.toInt(x2) && second.y.toInt(y2));
            for (int coordinate : {x1, y1, x2, y2}) {
                EXPECT_GE(coordinate, -kRange);
                EXPECT_LE(coordinate, kRange);
            }
            // One differing coordinate is enough to make the points distinct; equal points would
            // not determine a line.
            EXPECT_TRUE(x1 != x2 || y1 != y2);
            EXPECT_TRUE(passesThrough(line, first));
            EXPECT_TRUE(passesThrough(line, second));

            // As the points are distinct, at most one of these two can be true.
            const bool vertical = x1 == x2;
            const bool horizontal = y1 == y2;
            if (row.specialPercent == 0) {
                EXPECT_FALSE(vertical || horizontal);
            }
            if (row.specialPercent == 100) {
                EXPECT_TRUE(vertical || horizontal);
            }
            // Only a vertical line moves the first point off the y-axis.
            if (row.firstOnYAxis && !vertical) {
                EXPECT_EQ(x1, 0);
            }
        }
    }
}

TEST(MLinearEquationRandom, DrawsTheChanceThenTheFirstPointThenTheSecond)
{
    constexpr int kRange = 4;
    // The range runs from -4 to 4 with both ends included, which is 9 values and not 8.
    constexpr int kSpan = 2 * kRange + 1;
    // The expected points are computed from the raw draws for seed 77. The first call below does
    // not seed again, so it depends on the generator standing at the start of that sequence after
    // peekDraws().
    const std::vector<int> draws = peekDraws(77, 64);
    // Maps a draw to a coordinate: 13 % 9 = 4 gives -4 + 4 = 0.
    const auto coordinate = [&](int index) { return -kRange + draws[index] % kSpan; };

    // No special line: chance, y1, x1, then (y2, x2) pairs until both differ.
    MLinearEquation line;
    MOrderedPair first;
    MOrderedPair second;
    ASSERT_TRUE(randomLinearEquation(line, first, second, 0, false, kRange));
    // Draw 0 is the chance of a special line, which is used up even at 0 percent, so the
    // coordinates start at draw 1. For each point y is drawn before x.
    const int y1 = coordinate(1);
    const int x1 = coordinate(2);
    int next = 3;
    // A pair that shares either coordinate with the first point is dropped whole and both are
    // drawn again, hence the step of 2. A shared y would make the line horizontal and a shared x
    // vertical, which 0 percent rules out.
    while (coordinate(next) == y1 || coordinate(next + 1) == x1)
        next += 2;
    EXPECT_TRUE(first.equals(MOrderedPair(MExpression(x1), MExpression(y1)))) << first.plainText().data();
    // The pair was drawn as y then x, so the x of the second point is the later draw.
    EXPECT_TRUE(second.equals(MOrderedPair(MExpression(coordinate(next + 1)), MExpression(coordinate(next)))))
        << second.plainText().data();

    // On the y-axis: chance, y1 and no x.
    threadSrand(77);
    ASSERT_TRUE(randomLinearEquation(line, first, second, 0, true, kRange));
    EXPECT_TRUE(first.equals(MOrderedPair(MExpression(0), MExpression(coordinate(1)))))
        << first.plainText().data();
}

TEST(MLinearEquationRandom, ARangeWithoutASecondValueFailsAndChangesNothing)
{
    MLinearEquation line = lineFrom(1, 2, 3);
    // A range of 0 leaves 0 as the only coordinate, so no second point can differ from the first;
    // the call must report this and not go on drawing. A range of 1 offers -1, 0 and 1, which is
    // enough.
    EXPECT_FALSE(randomLine(line, 0, false, 0));
    EXPECT_FALSE(randomLine(line, 100, true, 0));
    EXPECT_EQ(coefficientsOf(line), (Coefficients{1, 2, 3}));
    EXPECT_TRUE(randomLine(line, 0, false, 1));
}

// --- Archive records -------------------------------------------------------------------------------

TEST(MLinearEquationArchive, RecordLayoutAndRoundTrip)
{
    MLinearEquation line = lineFrom(2, -3, 5);
    const QByteArray bytes = storeToBytes([&](CArchive& ar) { line.serialize(ar); });
    // Four 32-bit integers, low byte first: schema 1, then A, B and C. B = -3 is stored in two's
    // complement as 0xFFFFFFFD, hence the bytes FD FF FF FF.
    EXPECT_BYTES_EQ(bytes, bytesOf({1, 0, 0, 0, 2, 0, 0, 0, 0xFD, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0}));
    EXPECT_EQ(coefficientsOf(*loadedLinearRecord<MLinearEquation>(bytes)), (Coefficients{2, -3, 5}));
}

TEST(MLinearEquationArchive, InequalityRecordFollowsTheLineRecord)
{
    // The base record comes first, complete with its own schema, and the inequality then adds a
    // second schema and its relation. 0xFFFFFFFE is B = -2, and the stored 70 loads as
    // RelationAtLeast.
    QByteArray bytes = bytesOf({1, 0, 0, 0, 1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 7, 0, 0, 0,  // the line
                                1, 0, 0, 0, 70, 0, 0, 0});
    const auto loaded = loadedLinearRecord<MLinearInequality>(bytes);
    EXPECT_EQ(coefficientsOf(*loaded), (Coefficients{1, -2, 7}));
    EXPECT_EQ(loaded->relation(), RelationAtLeast);
    const QByteArray again = storeToBytes([&](CArchive& ar) { loaded->serialize(ar); });
    EXPECT_BYTES_EQ(again, bytes);

    // A new inequality is "less than" with zero coefficients. The test for refused schemas
    // compares against this same state to show that nothing was loaded.
    const MLinearInequality fresh;
    EXPECT_EQ(fresh.relation(), RelationLess);
    EXPECT_EQ(coefficientsOf(fresh), (Coefficients{0, 0, 0}));
}

TEST(MLinearEquationArchive, NewerSchemasAreRefusedAndLeaveTheObjectUnchanged)
{
    MLinearEquation line = lineFrom(3, 4, 5);
    // Apart from schema 2 the record is complete, with coefficients 1, 1, 1, so a load that
    // ignored the schema would replace 3, 4, 5.
    QByteArray lineBytes = bytesOf({2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
    CArchive lineArchive(&lineBytes, CArchive::Load);
    EXPECT_THROW(line.serialize(lineArchive), MLoadingFutureVersionException);
    EXPECT_EQ(coefficientsOf(line), (Coefficients{3, 4, 5}));

    // Either schema of an inequality record can be too new.
    for (const QByteArray& record : {bytesOf({2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 50, 0, 0, 0}),
                                     bytesOf({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 50, 0, 0, 0})}) {
        QByteArray bytes = record;
        CArchive ar(&bytes, CArchive::Load);
        MLinearInequality inequality;
        EXPECT_THROW(inequality.serialize(ar), MLoadingFutureVersionException);
        // In the second record the line part has an acceptable schema and the coefficients 1, 1,
        // 1; only the schema after it is too new. The coefficients must still be zero, so a line
        // that was read correctly may not remain when the rest of the record is refused.
        EXPECT_EQ(coefficientsOf(inequality), (Coefficients{0, 0, 0}));
        EXPECT_EQ(inequality.relation(), RelationLess);
    }
}

TEST(MLinearEquationArchive, ClassRecordsRoundTripThroughTheRegistry)
{
    const CRuntimeClass* lineClass = findRuntimeClass("MLinearEquation");
    const CRuntimeClass* inequalityClass = findRuntimeClass("MLinearInequality");
    ASSERT_NE(lineClass, nullptr);
    ASSERT_NE(inequalityClass, nullptr);
    EXPECT_EQ(inequalityClass->baseClassName(), CString("MLinearEquation"));
    EXPECT_EQ(lineClass->schema(), 1);
    EXPECT_EQ(inequalityClass->schema(), 1);
    // The inequality is derived from the line in the registry as well as in C++; the read below,
    // through the base type, rests on that relation.
    EXPECT_TRUE(inequalityClass->isDerivedFrom(lineClass));

    QByteArray record = bytesOf({1, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0, 60, 0, 0, 0});
    const auto inequality = loadedLinearRecord<MLinearInequality>(record);
    // writeObject() records which class the object has besides its contents, unlike the direct
    // serialize() calls in the other tests. That is what lets the reader create an inequality when
    // asked for a line.
    const QByteArray bytes = storeToBytes([&](CArchive& ar) { ar.writeObject(inequality.get()); });
    QByteArray input = bytes;
    CArchive ar(&input, CArchive::Load);
    std::unique_ptr<MLinearEquation> loaded(readOwnedObject<MLinearEquation>(ar));
    ASSERT_NE(loaded, nullptr);
    // The exact class is asserted before the static_cast below, which would not notice a plain
    // line. The 60 in the record is the stored form of RelationAtMost.
    ASSERT_EQ(loaded->runtimeClass(), &MLinearInequality::classRecord);
    EXPECT_EQ(coefficientsOf(*loaded), (Coefficients{4, 1, 9}));
    EXPECT_EQ(static_cast<const MLinearInequality&>(*loaded).relation(), RelationAtMost);
}
