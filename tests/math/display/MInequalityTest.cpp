// Inequalities: reading, the relation and its mirror image, hashes, numeric
// tests at a point, texts, drawing and the archive record.

#include "math/display/MInequality.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "support/ArchiveTestSupport.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The drawing and round-trip tests loop over these codes, so the unknown relation is drawn and
// archived there along with the five real signs.
constexpr int kAllCodes[] = {RelationLess, RelationGreater, RelationAtMost, RelationAtLeast, RelationNotEqual,
                             RelationUnknown};

// A side as the text constructor leaves it.
MExpression side(const char* text)
{
    // The text constructor normalizes the terms of a side, and isSameTree compares structure. The
    // expected tree therefore needs the same step, or an equal side could fail for its form alone.
    MExpression expression(text);
    expression.simplify(MExpression::CommandNormalizeTerms);
    return expression;
}

// Zero is checked by comparison with a built 0 and again by the integer test, so both ways of
// asking have to agree. The text goes into the failure message because callers run this in a loop.
void expectZeroAtMostZero(const MInequality& inequality, const char* text)
{
    EXPECT_EQ(inequality.relation(), RelationAtMost) << text;
    EXPECT_TRUE(inequality.left == MExpression(0)) << text;
    EXPECT_TRUE(inequality.right == MExpression(0)) << text;
    EXPECT_TRUE(inequality.left.equalsInteger(0)) << text;
    EXPECT_TRUE(inequality.right.equalsInteger(0)) << text;
}

// The target starts as 5 < 6, with sides that no record in these tests holds, so a side that load
// leaves alone shows up in the comparison.
MInequality loaded(const QByteArray& bytes)
{
    // The archive takes a pointer to a modifiable array, so it gets a local copy. The copy is
    // declared before the archive and therefore outlives it.
    QByteArray data(bytes);
    CArchive ar(&data, CArchive::Load);
    MInequality inequality(MExpression(5), RelationLess, MExpression(6));
    inequality.load(ar);
    return inequality;
}

} // namespace

// --- Reading ------------------------------------------------------------------------------------

TEST(MInequalityReading, SplitsAtTheFirstRelationSign)
{
    struct Row
    {
        const char* text;
        const char* left;
        int relation;
        const char* right;
    };
    // Without its blanks the first text is "x+1<=3". The first sign character is the < at index 3,
    // the = behind it makes the sign two characters long, and the right side starts at index 5.
    const std::vector<Row> rows = {
        {"x + 1 <= 3", "x+1", RelationAtMost, "3"},
        {"x>=2", "x", RelationAtLeast, "2"},
        {"x<>0", "x", RelationNotEqual, "0"},
        {"x<2", "x", RelationLess, "2"},
        {"x>2", "x", RelationGreater, "2"},
        // Blanks anywhere are ignored, also inside the sign.
        {"x < = 3", "x", RelationAtMost, "3"},
        {" 2 x  >  y - 1 ", "2x", RelationGreater, "y-1"},
        {"x < > 3", "x", RelationNotEqual, "3"},
        // Only the first sign counts; the rest is the right side's text.
        {"1<x<3", "1", RelationLess, "x<3"},
        // "><" is not a sign of its own: > then a right side "<3".
        {"x><3", "x", RelationGreater, "<3"},
    };
    for (const Row& row : rows) {
        const MInequality inequality(row.text);
        EXPECT_EQ(inequality.relation(), row.relation) << row.text;
        // Each pair holds the address of a member next to its expected text, so both sides run
        // through the same checks without copying an expression.
        for (const auto& [actual, expectedText] : {std::pair(&inequality.left, row.left),
                                                   std::pair(&inequality.right, row.right)}) {
            // Whether a side should parse is taken from the expected expression, so the table
            // needs no column for it. Trees are compared only if the expected one is well formed.
            const MExpression expected = side(expectedText);
            // A side that does not parse is a parse error, as its own text gives.
            if (!expected.isWellFormed())
                EXPECT_FALSE(actual->isWellFormed()) << row.text;
            else
                EXPECT_TRUE(MExpression::isSameTree(*actual, expected)) << row.text << ": " << plain(*actual);
        }
    }
}

// A sign at index 0 does not split, because it would leave no left side. The text " <x" counts the
// same way since its blank is ignored, and "x+1=3" has no relation sign, since = alone is none.
// The result is the same 0 <= 0 that the default constructor gives, not a parse error.
TEST(MInequalityReading, TextWithoutASignAfterItsFirstCharacterIsZeroAtMostZero)
{
    for (const char* text : {"<x", ">=3", "x", "a", "", " ", "x+1=3", " <x"}) {
        const MInequality inequality(text);
        expectZeroAtMostZero(inequality, text);
    }
}

TEST(MInequalityReading, ASideThatDoesNotParseMakesItInvalid)
{
    // The split does not look at brackets: the sign at index 3 is taken although a bracket is
    // open, which leaves "x+(" and "3".
    const MInequality inequality("x+(<3");
    EXPECT_EQ(inequality.relation(), RelationLess);
    EXPECT_FALSE(inequality.left.isWellFormed());
    // The relation is a known one here, so the malformed left side alone makes the inequality
    // invalid and rules out markup.
    EXPECT_FALSE(inequality.isValid());
    EXPECT_FALSE(inequality.supportsMarkup(MarkupLatex));
    EXPECT_TRUE(MInequality("x<3").isValid());
}

// --- Relation -------------------------------------------------------------------------------------

TEST(MInequalityRelation, ConstructorKeepsKnownCodesAndStoresOthersAsUnknown)
{
    const MExpression x("x");
    // The codes are written as numbers on purpose of the check: they also go into archive records,
    // so a changed enumerator value would change what stored records mean.
    for (const int code : {40, 50, 60, 70, 100})
        EXPECT_EQ(MInequality(x, code, MExpression(3)).relation(), code);
    // These are near misses: 45 lies between two accepted codes, -40 is an accepted code with its
    // sign turned, and 101 is one past the largest. They are replaced by unknown, and construction
    // still succeeds.
    for (const int code : {45, 80, 0, -40, 101})
        EXPECT_EQ(MInequality(x, code, MExpression(3)).relation(), RelationUnknown) << code;
    expectZeroAtMostZero(MInequality(), "default");
}

TEST(MInequalityRelation, SetRelationAcceptsOnlyTheFourDirectedRelations)
{
    struct Row
    {
        int code;
        int expected;
    };
    // The last three rows are refused codes, not-equal among them although the constructor accepts
    // it. They end at at-least, the state set just before the call.
    const std::vector<Row> rows = {
        {RelationLess, RelationLess},         {RelationGreater, RelationGreater},
        {RelationAtMost, RelationAtMost},     {RelationAtLeast, RelationAtLeast},
        {RelationNotEqual, RelationAtLeast},  {RelationUnknown, RelationAtLeast},
        {45, RelationAtLeast},
    };
    MInequality inequality(MExpression("x"), RelationAtLeast, MExpression(1));
    for (const Row& row : rows) {
        // Without this reset a refused code would be judged against whatever the row before it had
        // left.
        inequality.setRelation(RelationAtLeast);
        inequality.setRelation(row.code);
        EXPECT_EQ(inequality.relation(), row.expected) << row.code;
    }
}

TEST(MInequalityRelation, PredicatesFollowTheCode)
{
    // The lessThan column is the expected output argument: 1 for less and at most, 0 for greater
    // and at least, and -7 where it must stay untouched.
    struct Row
    {
        int code;
        bool hasDirection;
        int lessThan;
        bool less;
        bool greater;
        bool inclusive;
    };
    const std::vector<Row> rows = {
        {RelationLess, true, 1, true, false, false},     {RelationGreater, true, 0, false, true, false},
        {RelationAtMost, true, 1, true, false, true},    {RelationAtLeast, true, 0, false, true, true},
        {RelationNotEqual, false, -7, false, false, false}, {RelationUnknown, false, -7, false, false, false},
    };
    for (const Row& row : rows) {
        const MInequality inequality(MExpression("x"), row.code, MExpression(2));
        // For a relation without direction the call returns false and writes nothing, so -7 has to
        // survive. A caller must look at the result before using the argument.
        int lessThan = -7;
        EXPECT_EQ(inequality.direction(lessThan), row.hasDirection) << row.code;
        EXPECT_EQ(lessThan, row.lessThan) << row.code;
        EXPECT_EQ(inequality.isLess(), row.less) << row.code;
        EXPECT_EQ(inequality.isGreater(), row.greater) << row.code;
        EXPECT_EQ(inequality.isInclusive(), row.inclusive) << row.code;
        // Not-equal has no direction but is still valid; of the codes in the table, unknown alone
        // is not.
        EXPECT_EQ(inequality.isValid(), row.code != RelationUnknown) << row.code;
    }
}

TEST(MInequalityRelation, SwapSidesMirrorsTheRelationAndKeepsTheHash)
{
    struct Row
    {
        int code;
        int mirrored;
    };
    // Mirroring turns the direction and keeps the inclusive part, so at most becomes at least and
    // not greater. Not-equal and unknown read the same from both sides and stay.
    const std::vector<Row> rows = {
        {RelationLess, RelationGreater},     {RelationGreater, RelationLess},
        {RelationAtMost, RelationAtLeast},   {RelationAtLeast, RelationAtMost},
        {RelationNotEqual, RelationNotEqual}, {RelationUnknown, RelationUnknown},
    };
    const MExpression a("2x+1");
    const MExpression b("x^2");
    for (const Row& row : rows) {
        MInequality inequality(a, row.code, b);
        // The hash has to be taken first, because swapSides changes the object in place.
        const int hash = inequality.hash();
        inequality.swapSides();
        EXPECT_EQ(inequality.relation(), row.mirrored) << row.code;
        EXPECT_TRUE(MExpression::isSameTree(inequality.left, b)) << row.code;
        EXPECT_TRUE(MExpression::isSameTree(inequality.right, a)) << row.code;
        EXPECT_EQ(inequality.hash(), hash) << row.code;
        // Sides are compared by position, so the expected value is built with b on the left and
        // the mirrored code.
        EXPECT_TRUE(inequality.equals(MInequality(b, row.mirrored, a))) << row.code;
    }
}

// --- Comparison ----------------------------------------------------------------------------------

TEST(MInequalityComparison, EqualsNeedsTheSameRelationAndSides)
{
    const MInequality base("x + 1 < 3");
    // The order of terms inside a side does not matter, so 1 + x matches x + 1.
    EXPECT_TRUE(base.equals(MInequality("1 + x < 3")));
    EXPECT_FALSE(base.equals(MInequality("x + 1 <= 3")));
    EXPECT_FALSE(base.equals(MInequality("x + 1 < 4")));
    // This one says the same as the base and mirrored forms share a hash, yet the two are not
    // equal. Equal hashes must not be taken for equality.
    EXPECT_FALSE(base.equals(MInequality("3 > x + 1")));
    MInequality copy;
    copy = base;
    EXPECT_TRUE(copy.equals(base));
    // Self-assignment must leave both sides and the relation intact.
    copy.assign(copy);
    EXPECT_TRUE(copy.equals(base));
}

TEST(MInequalityComparison, HashesWrapAndSeparateTheRelations)
{
    // Sides with large hashes, so that 7a and a + b leave 32 bits.
    const MExpression a("x^5 + 3x^2 - 17");
    const MExpression b("sin(x) + 1/x");
    // Unsigned values let the expected results below wrap modulo 2^32. The same products in a
    // signed int could overflow, which is undefined.
    const uint32_t ha = a.hashValue();
    const uint32_t hb = b.hashValue();
    struct Row
    {
        int code;
        uint32_t expected;
    };
    // The smaller side of a directed relation has weight -7 and the larger weight 1. So a < b
    // gives hb - 7ha, and b > a, with b on the left, gives the same. The 59 separates inclusive
    // from strict, the sum for not-equal is symmetric, and unknown ignores the sides.
    const std::vector<Row> rows = {
        {RelationLess, hb - 7u * ha},
        {RelationGreater, ha - 7u * hb},
        {RelationAtMost, hb - 7u * ha + 59u},
        {RelationAtLeast, ha - 7u * hb + 59u},
        {RelationNotEqual, 11u * (ha + hb)},
        {RelationUnknown, 0xFFFFFFFFu},
    };
    for (const Row& row : rows)
        EXPECT_EQ(uint32_t(MInequality(a, row.code, b).hash()), row.expected) << row.code;
    // The constructor turns 45 into unknown, whose 0xFFFFFFFF reads as -1 in a signed int.
    EXPECT_EQ(MInequality(a, 45, b).hash(), -1);

    // a < b and b > a say the same; a < b and a > b do not.
    EXPECT_EQ(MInequality("x < 3").hash(), MInequality("3 > x").hash());
    // Here the weights trade places: x < 3 gives h(3) - 7h(x), while x > 3 gives h(x) - 7h(3).
    EXPECT_NE(MInequality("x < 3").hash(), MInequality("x > 3").hash());
    EXPECT_NE(MInequality("x < 3").hash(), MInequality("x <= 3").hash());
}

// --- Numeric tests at a point -----------------------------------------------------------------------

TEST(MInequalityAtAPoint, HoldsAtFollowsTheSignOfTheDifference)
{
    // The equality column tells whether the sides meet at the point, whatever the sign is, so x <
    // 3 at 3 does not hold but is an equality.
    struct Row
    {
        const char* text;
        double value;
        bool holds;
        bool equality;
    };
    // For x^2 + 1 > 2x at 1 the sides are 2 and 2, so the difference 0 makes it an equality that
    // does not hold. At -1 they are 2 and -2, and the difference 4 makes it hold.
    const std::vector<Row> rows = {
        {"x <= 3", 3, true, true},    {"x < 3", 3, false, true},    {"x <> 3", 3, false, true},
        {"x >= 3", 3, true, true},    {"x > 3", 3, false, true},    {"x < 3", 2, true, false},
        {"x > 3", 2, false, false},   {"x <> 3", 2, true, false},   {"x >= 3", 4, true, false},
        {"x^2 + 1 > 2x", 1, false, true}, {"x^2 + 1 > 2x", -1, true, false},
        // Nearly zero is zero: 3.00000000000001 - 3 is about 1e-14.
        {"x <= 3", 3.00000000000001, true, true},
        {"x >= 3", 2.99999999999999, true, true},
        {"x <> 3", 3.00000000000001, false, true},
        {"x > 3", 3.00000000000001, false, true},
        {"x < 3", 2.99999999999999, false, true},
        // No value at the point: neither holds.
        {"1/x <= 3", 0, false, false},
        {"1/x <> 3", 0, false, false},
        {"x + y < 3", 1, false, false},
    };
    // This is the variable that the value replaces. In x + y < 3 the y remains, so no number comes
    // out and both answers are false.
    const MExpression x("x");
    for (const Row& row : rows) {
        const MInequality inequality(row.text);
        const MExpression value(row.value);
        EXPECT_EQ(inequality.holdsAt(value, x), row.holds) << row.text << " at " << row.value;
        EXPECT_EQ(inequality.isEqualityAt(value, x), row.equality) << row.text << " at " << row.value;
    }
}

// The constructor stores 45 as unknown, which is then tested like not-equal: at 2 the difference
// is -1 and it holds, at 3 it is 0 and it does not. A true answer therefore does not imply a valid
// inequality.
TEST(MInequalityAtAPoint, UnknownRelationHoldsWhereTheSidesDiffer)
{
    const MInequality inequality(MExpression("x"), 45, MExpression(3));
    EXPECT_TRUE(inequality.holdsAt(MExpression(2), MExpression("x")));
    EXPECT_FALSE(inequality.holdsAt(MExpression(3), MExpression("x")));
}

// --- Texts and markup ----------------------------------------------------------------------------

TEST(MInequalityText, TypedPlainAndMarkupForEveryRelation)
{
    struct Row
    {
        int code;
        const char* typed;
        const char* plain;
        const char* latex;
        const char* asciiMath;
    };
    // For unknown the outputs part ways: typed text shows ?, plain text is an error message, and
    // both markups drop the sign and join the sides to x3. Since markup() does not refuse,
    // supportsMarkup() is the way to find out beforehand.
    const std::vector<Row> rows = {
        {RelationLess, "[x < 3]", "x < 3", "x\\lt3", "xlt3"},
        {RelationGreater, "[x > 3]", "x > 3", "x>3", "x>3"},
        {RelationAtMost, "[x <= 3]", "x <= 3", "x\\le3", "xlt=3"},
        {RelationAtLeast, "[x >= 3]", "x >= 3", "x\\ge3", "x>=3"},
        {RelationNotEqual, "[x <> 3]", "x <> 3", "x\\ne3", "x!=3"},
        {RelationUnknown, "[x ? 3]", "Error with type.", "x3", "x3"},
    };
    for (const Row& row : rows) {
        MInequality inequality(MExpression("x"), row.code, MExpression(3));
        EXPECT_EQ(std::string(inequality.typedText().data()), row.typed) << row.code;
        EXPECT_EQ(std::string(inequality.plainText().data()), row.plain) << row.code;
        EXPECT_EQ(std::string(inequality.markup(MarkupLatex).data()), row.latex) << row.code;
        EXPECT_EQ(std::string(inequality.markup(MarkupAsciiMath).data()), row.asciiMath) << row.code;
        EXPECT_EQ(inequality.supportsMarkup(MarkupLatex), row.code != RelationUnknown) << row.code;
    }
}

TEST(MInequalityText, TypedTextReadsBack)
{
    for (const char* text : {"x + 1 <= 3", "2x^2 - 3x > -5", "sin(x) <> 1/2", "x/2 >= 0.25", "-x < 3"}) {
        MInequality inequality(text);
        // For x < 3 the typed text is "[x < 3]" with seven characters; mid(1, 5) drops the first
        // and the last and leaves "x < 3".
        const CString typed = inequality.typedText();
        // The owner reads the text between the brackets.
        const CString inner = typed.mid(1, typed.length() - 2);
        const MInequality back(inner);
        EXPECT_EQ(back.relation(), inequality.relation()) << typed.data();
        EXPECT_TRUE(back.left == inequality.left) << typed.data();
        EXPECT_TRUE(back.right == inequality.right) << typed.data();
    }
}

TEST(MInequalityText, RelationSymbolsAndTexts)
{
    // The symbol is the character that is drawn, the text its typed ASCII form. Both fall back to
    // ? for a code outside the list, such as 45.
    EXPECT_EQ(relationSymbol(RelationLess), symbolText(SymbolLessThan));
    EXPECT_EQ(relationSymbol(RelationGreater), symbolText(SymbolGreaterThan));
    EXPECT_EQ(relationSymbol(RelationAtMost), symbolText(SymbolLessOrEqual));
    EXPECT_EQ(relationSymbol(RelationAtLeast), symbolText(SymbolGreaterOrEqual));
    EXPECT_EQ(relationSymbol(RelationNotEqual), symbolText(SymbolNotEqual));
    EXPECT_EQ(relationSymbol(RelationUnknown), QStringLiteral("?"));
    EXPECT_EQ(relationSymbol(45), QStringLiteral("?"));
    EXPECT_EQ(std::string(relationText(RelationAtLeast).data()), ">=");
    EXPECT_EQ(std::string(relationText(RelationNotEqual).data()), "<>");
    EXPECT_EQ(std::string(relationText(45).data()), "?");
}

// --- Drawing -------------------------------------------------------------------------------------

TEST(MInequalityDrawing, SidesAndSymbolSitSideBySide)
{
    const QFont& font = cachedTimesFont();
    MDrawContext context;
    for (const int code : kAllCodes) {
        MInequality inequality(MExpression("x^2"), code, MExpression("1/2"));
        MExtent measuredExtent;
        IntPoint start(100, 500);
        IntPoint position = start;
        // The last argument 1 measures without drawing: it fills the extent and has to leave the
        // position at the start.
        inequality.drawWithFont(measuredExtent, context, position, font, 1);
        EXPECT_EQ(position, start) << code;

        MExtent leftExtent;
        MExtent rightExtent;
        IntPoint scratch;
        // The sides are laid out as copies, so measuring them separately cannot alter the
        // inequality that is drawn again below.
        MExpression left = inequality.left;
        MExpression right = inequality.right;
        left.drawNode(leftExtent, context, scratch, font, false, false, false, 1, false);
        right.drawNode(rightExtent, context, scratch, font, false, false, false, 1, false);
        // The sign is measured with a blank on either side and in the symbol font that belongs to
        // the text font, so the blanks are part of the total width.
        const MExtent symbolExtent =
            context.measureText(symbolFont(font, 0), QLatin1Char(' ') + relationSymbol(code) + QLatin1Char(' '));
        EXPECT_EQ(measuredExtent, leftExtent + symbolExtent + rightExtent) << code;
        // The right side's fraction sets the height, not the symbol.
        EXPECT_EQ(measuredExtent.height(), std::max(leftExtent.ascent(), rightExtent.ascent()) +
                                               std::max(leftExtent.descent(), rightExtent.descent()))
            << code;

        MExtent drawnExtent;
        // The last argument 0 draws. It must yield the measured extent and move x on by that
        // width, so that the next item can follow directly.
        inequality.drawWithFont(drawnExtent, context, position, font, 0);
        EXPECT_EQ(drawnExtent, measuredExtent) << code;
        EXPECT_EQ(position.x, start.x + measuredExtent.width()) << code;
    }
}

TEST(MInequalityDrawing, DrawSlotUsesTheDefaultMathFont)
{
    MInequality inequality("x <= 2");
    MDrawContext context;
    MExtent viaSlot;
    MExtent viaFont;
    IntPoint position;
    // Both calls can share one position because measuring does not move it.
    inequality.draw(viaSlot, context, position, 1);
    inequality.drawWithFont(viaFont, context, position, cachedTimesFont(), 1);
    EXPECT_EQ(viaSlot, viaFont);
    // Without this check two empty extents would also count as agreement.
    EXPECT_GT(viaSlot.width(), 0);
}

// --- Archive record -------------------------------------------------------------------------------

TEST(MInequalityArchive, RoundTripsEveryRelation)
{
    for (const int code : kAllCodes) {
        const MInequality original(MExpression("x^2 - 1"), code, MExpression("sqrt(2)"));
        const QByteArray bytes = storeToBytes([&](CArchive& ar) { original.store(ar); });
        const MInequality back = loaded(bytes);
        EXPECT_TRUE(back.equals(original)) << code;
        EXPECT_EQ(back.hash(), original.hash()) << code;
        // Storing the loaded object again must give identical bytes, which also catches a
        // difference that equals() passes over, such as another tree of equal value.
        EXPECT_EQ(storeToBytes([&](CArchive& ar) { back.store(ar); }), bytes) << code;
    }
}

TEST(MInequalityArchive, StoredCodeIsTakenAsStored)
{
    // The record is written by hand in the order that load reads: version, left side, right side,
    // relation code. The constructor cannot produce it, as it would turn 45 into unknown.
    const QByteArray bytes = storeToBytes([](CArchive& ar) {
        ar.writeInt(1);
        ar << MExpression("x");
        ar << MExpression(3);
        ar.writeInt(45);
    });
    const MInequality back = loaded(bytes);
    EXPECT_EQ(back.relation(), 45);
    EXPECT_FALSE(back.isValid());
    // The kept 45 is not the unknown code, so the hash is 99 and not -1. Loading and constructing
    // treat a stray code differently.
    EXPECT_EQ(back.hash(), 99);
}

TEST(MInequalityArchive, NewerVersionIsRefusedBeforeAnythingIsRead)
{
    // The record ends after one side. A loader that read on past the version would run out of data
    // at the second side instead of throwing the expected exception.
    const QByteArray bytes = storeToBytes([](CArchive& ar) {
        ar.writeInt(MInequality::kRecordVersion + 1);
        ar << MExpression("x");
    });
    EXPECT_THROW(loaded(bytes), MLoadingFutureVersionException);
    // Version 0 has the same layout and is still accepted, so the version is not tested for an
    // exact match.
    const QByteArray versionZero = storeToBytes([](CArchive& ar) {
        ar.writeInt(0);
        ar << MExpression("x");
        ar << MExpression(3);
        ar.writeInt(RelationLess);
    });
    EXPECT_TRUE(loaded(versionZero).equals(MInequality("x < 3")));
}
