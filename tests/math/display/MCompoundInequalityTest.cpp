// Compound inequalities: reading "or", "and" and chains, comparison and
// hashes (an "and" never equals an "or"), truth at a point, texts, markup,
// drawing and the archive record.

#include "math/display/MCompoundInequality.h"

#include "DisplayRecordSupport.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MMathObject.h"
#include "support/ArchiveTestSupport.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace displayrecords;

using Compound = MCompoundInequality;

} // namespace

// --- Reading ------------------------------------------------------------------------------------

TEST(MCompoundInequalityReading, OrAndAndChains)
{
    // Rows that must not read have null texts, and chain is true when both parts share their
    // middle side and their signs point the same way.
    struct Row
    {
        const char* input;
        int connective;
        const char* first;  // plain text of the parts when valid
        const char* second;
        bool chain;
    };
    // A chain is recognised by its parts, not by how it was typed: "1 <= x And x <= 2" counts as
    // one because x ends the first part and begins the second. "x >= 1 And x <= 2" does not. The
    // connective is found in any mix of upper and lower case shown here, and the plain text puts
    // spaces around signs that were typed without them.
    const std::vector<Row> rows = {
        {"x < -2 or x > 3", Compound::ConnectiveOr, "x < -2", "x > 3", false},
        {"x > 1 AND x < 4", Compound::ConnectiveAnd, "x > 1", "x < 4", false},
        {"x <= 0 Or x >= 2", Compound::ConnectiveOr, "x <= 0", "x >= 2", false},
        {"x > 0 OR x < -1", Compound::ConnectiveOr, "x > 0", "x < -1", false},
        {"x >= 1 And x <= 2", Compound::ConnectiveAnd, "x >= 1", "x <= 2", false},
        {"1 <= x And x <= 2", Compound::ConnectiveAnd, "1 <= x", "x <= 2", true},
        {"-3 <= x < 5", Compound::ConnectiveAnd, "-3 <= x", "x < 5", true},
        {"1<x<=5", Compound::ConnectiveAnd, "1 < x", "x <= 5", true},
        {"5 > x >= -1", Compound::ConnectiveAnd, "5 > x", "x >= -1", true},
        // Two signs pointing different ways: two parts, not a chain.
        {"-3 < x > 5", Compound::ConnectiveAnd, "-3 < x", "x > 5", false},
        // "or" is looked for before "and", so the "and" is left inside a
        // part that does not read.
        {"x < 1 and x > 0 or x > 5", Compound::ConnectiveInvalid, nullptr, nullptr, false},
        // Not compound inequalities.
        {"x < 4", Compound::ConnectiveInvalid, nullptr, nullptr, false},
        {"< 4", Compound::ConnectiveInvalid, nullptr, nullptr, false},
        {"x + 2", Compound::ConnectiveInvalid, nullptr, nullptr, false},
        {"", Compound::ConnectiveInvalid, nullptr, nullptr, false},
        // A part that does not read.
        {"x < 3 or x > 2+(", Compound::ConnectiveInvalid, nullptr, nullptr, false},
        {"1 < x < (2", Compound::ConnectiveInvalid, nullptr, nullptr, false},
        // A side without a relation is not an inequality; it must not turn
        // into 0 <= 0 and make a valid answer.
        {"x < 3 or y", Compound::ConnectiveInvalid, nullptr, nullptr, false},
        {"x and x > 1", Compound::ConnectiveInvalid, nullptr, nullptr, false},
        // Nor may a missing side become 0.
        {"1 < x <", Compound::ConnectiveInvalid, nullptr, nullptr, false},
        {"1 < x <=", Compound::ConnectiveInvalid, nullptr, nullptr, false},
        {"x < 1 or x >", Compound::ConnectiveInvalid, nullptr, nullptr, false},
    };
    for (const Row& row : rows) {
        const Compound compound(row.input);
        EXPECT_EQ(compound.connective(), row.connective) << row.input;
        EXPECT_EQ(compound.isValid(), row.connective != Compound::ConnectiveInvalid) << row.input;
        EXPECT_EQ(compound.isTextual(), compound.isValid()) << row.input;
        EXPECT_EQ(compound.isDoubleInequality(), row.chain) << row.input;
        // Invalid rows hold null here, and comparing a std::string with a null pointer is
        // undefined.
        if (row.first) {
            EXPECT_EQ(str(compound.firstPart().plainText()), row.first) << row.input;
        }
        if (row.second) {
            EXPECT_EQ(str(compound.secondPart().plainText()), row.second) << row.input;
        }
    }
}

TEST(MCompoundInequalityReading, ConstructorsKeepOnlyKnownConnectives)
{
    const MInequality first("x < 1");
    const MInequality second("x > 5");
    EXPECT_EQ(Compound(first, second, Compound::ConnectiveOr).connective(), Compound::ConnectiveOr);
    EXPECT_EQ(Compound(first, second, Compound::ConnectiveAnd).connective(), Compound::ConnectiveAnd);
    // A code that is neither "and" nor "or", such as 57, is not stored as given but becomes
    // ConnectiveInvalid.
    EXPECT_EQ(Compound(first, second, 57).connective(), Compound::ConnectiveInvalid);

    // This constructor takes three sides and two relations; the middle side x serves both parts,
    // as right side of the first and left side of the second.
    const Compound chain(MExpression(1), RelationLess, MExpression("x"), RelationAtMost, MExpression(5));
    EXPECT_TRUE(chain.isDoubleInequality());
    EXPECT_EQ(str(chain.plainText()), "1 < x <= 5");

    // A default object is an "and" of two false statements, 1 < 1 and 1 > 1, so it holds at no
    // point. It is not the invalid state, whose connective is different.
    const Compound never;
    EXPECT_EQ(never.connective(), Compound::ConnectiveAnd);
    EXPECT_EQ(str(never.plainText()), "1 < 1 and 1 > 1");
    EXPECT_FALSE(never.holdsAt(MExpression("x"), MExpression(1)));
}

TEST(MCompoundInequalityReading, TypedTextReadsBackThroughTheItemReader)
{
    // The inputs cover both connectives, chains in both directions and two signs that point
    // different ways, along with powers, fractions, small decimals and function calls inside the
    // sides.
    const char* inputs[] = {"x < -2 or x > 3", "x > 1 and x < 4", "-3 <= x < 5", "5 > x >= -1",
                            "-3 < x > 5", "x^2 >= 4 or x < 1/2",
                            "0.00001 < x <= abs(y)", "x < -0.00001 or x > abs(y)"};
    for (const char* input : inputs) {
        const Compound original(input);
        ASSERT_TRUE(original.isValid()) << input;
        const CString typed = original.typedText();
        // The item is given only the text and must find out by itself that it holds a compound
        // inequality.
        MMathObject item;
        item.setFromText(typed);
        // Has to stop the test on another kind, because the cast below is unchecked and would
        // treat a different payload as a compound.
        ASSERT_EQ(item.kind(), MathCompoundInequality) << typed.data();
        const auto* read = static_cast<const Compound*>(item.payload());
        EXPECT_TRUE(read->equals(original)) << typed.data();
        EXPECT_EQ(read->connective(), original.connective()) << typed.data();
    }
}

// --- Comparison and hashes --------------------------------------------------------------------

TEST(MCompoundInequalityComparison, PartsInEitherOrderButTheSameConnective)
{
    const MInequality low("x < 1");
    const MInequality high("x > 5");
    // Differs from high only in its number, so a comparison that looked at variable and sign alone
    // would be caught.
    const MInequality other("x > 6");
    struct Row
    {
        Compound a;
        Compound b;
        bool equal;
        const char* what;
    };
    // Swapping the parts keeps equality for both connectives, since "and" and "or" do not depend
    // on order. The last row guards against matching one part twice: each part of (low, low)
    // occurs in (low, high), yet the two are not equal.
    const std::vector<Row> rows = {
        {Compound(low, high, Compound::ConnectiveOr), Compound(low, high, Compound::ConnectiveOr), true, "same"},
        {Compound(low, high, Compound::ConnectiveOr), Compound(high, low, Compound::ConnectiveOr), true,
         "or crosswise"},
        {Compound(low, high, Compound::ConnectiveAnd), Compound(high, low, Compound::ConnectiveAnd), true,
         "and crosswise"},
        {Compound("x < -2 or x > 3"), Compound("x > 3 or x < -2"), true, "read crosswise"},
        // An "and" of two parts holds where both do, an "or" where either does.
        {Compound(low, high, Compound::ConnectiveAnd), Compound(low, high, Compound::ConnectiveOr), false,
         "and vs or"},
        {Compound(low, high, Compound::ConnectiveAnd), Compound(high, low, Compound::ConnectiveOr), false,
         "and vs or crosswise"},
        {Compound("x > 1 and x < 4"), Compound("x > 1 or x < 4"), false, "read and vs or"},
        {Compound(low, high, Compound::ConnectiveOr), Compound(low, other, Compound::ConnectiveOr), false,
         "different part"},
        {Compound(low, low, Compound::ConnectiveOr), Compound(low, high, Compound::ConnectiveOr), false,
         "one part twice"},
    };
    for (const Row& row : rows) {
        // Asked in both directions, because a crosswise match could succeed one way and fail the
        // other.
        EXPECT_EQ(row.a.equals(row.b), row.equal) << row.what;
        EXPECT_EQ(row.b.equals(row.a), row.equal) << row.what;
        if (row.equal) {
            // Equal objects must have equal hashes, including pairs whose parts are swapped.
            // Unequal objects may collide in general, so different hashes are demanded only where
            // the first part of one also occurs in the other and the connective or a single part
            // makes the difference.
            EXPECT_EQ(row.a.hash(), row.b.hash()) << row.what;
        } else if (row.a.firstPart().equals(row.b.firstPart()) || row.a.firstPart().equals(row.b.secondPart())) {
            EXPECT_NE(row.a.hash(), row.b.hash()) << row.what;
        }
    }
}

TEST(MCompoundInequalityComparison, HashFollowsTheConnective)
{
    const MInequality first("x < 1");
    const MInequality second("x > 5");
    // Unsigned 32-bit values make the sums, differences and products below wrap around; in signed
    // arithmetic an overflow would be undefined.
    const uint32_t a = uint32_t(first.hash());
    const uint32_t b = uint32_t(second.hash());
    // With equal part hashes the difference used for "or" would be 0 in both orders, and the check
    // below would prove little.
    ASSERT_NE(a, b);

    // A sum does not depend on the order of the parts, which keeps crosswise equal "and"
    // inequalities on one hash.
    EXPECT_EQ(uint32_t(Compound(first, second, Compound::ConnectiveAnd).hash()), a + b);
    const uint32_t orHash = uint32_t(Compound(first, second, Compound::ConnectiveOr).hash());
    // An "or" hashes to seven times the difference of the part hashes. Either order of subtraction
    // passes here; the comparison test above demands that swapped parts give the same result.
    EXPECT_TRUE(orHash == (a - b) * 7u || orHash == (b - a) * 7u);
    // Connective 0 gives the fixed hash -1, whatever the parts are.
    EXPECT_EQ(Compound(first, second, 0).hash(), -1);
}

// --- Truth at a point ---------------------------------------------------------------------------

TEST(MCompoundInequalityHoldsAt, AndNeedsBothOrNeedsEither)
{
    struct Row
    {
        const char* compound;
        int value;
        bool holds;
    };
    // The end points matter most: 5 fails x < 5 but meets x <= 5, and 4 fails x < 4. The value 3
    // lies in the gap between the two parts of the "or", where neither holds.
    const std::vector<Row> rows = {
        {"x < 1 or x > 5", 0, true},  {"x < 1 or x > 5", 6, true}, {"x < 1 or x > 5", 3, false},
        {"1 < x < 5", 3, true},       {"1 < x < 5", 0, false},     {"1 < x < 5", 5, false},
        {"1 < x <= 5", 5, true},      {"x > 1 and x < 4", 2, true}, {"x > 1 and x < 4", 4, false},
        {"x < 4", 0, false}, // invalid: holds nowhere
    };
    const MExpression variable("x");
    for (const Row& row : rows)
        EXPECT_EQ(Compound(row.compound).holdsAt(variable, MExpression(row.value)), row.holds)
            << row.compound << " at " << row.value;
}

// --- Queries --------------------------------------------------------------------------------------

TEST(MCompoundInequalityQueries, SidesCodesErrorsAndNumbers)
{
    Compound compound("-3 <= x < 12");
    // Two sides for each part, so the shared middle of a chain is counted twice: -3, x, x and 12.
    EXPECT_EQ(compound.children().size(), 4);
    EXPECT_FALSE(compound.containsCode(ExpressionRoot));
    // The root sits in the second part, so a search that stopped after the first would miss it.
    EXPECT_TRUE(Compound("x < 1 or x > sqrt(3)").containsCode(ExpressionRoot));
    EXPECT_FALSE(compound.hasError());
    EXPECT_TRUE(compound.bothPartsFlat());
    // One quotient in one part is enough to make the answer false.
    EXPECT_FALSE(Compound("x/2 < 1 or x > 3").bothPartsFlat());

    double value = 0.0;
    // The largest number among all sides is reported, here 12 from -3 and 12. The result comes
    // back through the argument, so it is read only after the call has returned true.
    ASSERT_TRUE(compound.maxNumericValue(value));
    EXPECT_DOUBLE_EQ(value, 12.0);

    // The connective is a known one here, but the unfinished side "x+(" makes the whole inequality
    // invalid. Validity thus depends on the parts as well as the connective, and markup is refused
    // too.
    const Compound broken(MInequality(MExpression("x"), RelationLess, MExpression("x+(")), MInequality("x > 1"),
                          Compound::ConnectiveOr);
    EXPECT_TRUE(broken.hasError());
    EXPECT_FALSE(broken.isValid());
    EXPECT_FALSE(broken.supportsMarkup(MarkupLatex));
}

// --- Texts and markup -----------------------------------------------------------------------------

TEST(MCompoundInequalityTexts, PlainAndTypedText)
{
    struct Row
    {
        Compound compound;
        const char* plain;
    };
    const MInequality part("x > 2");
    // A chain writes its middle side once, while two signs pointing different ways are written as
    // two parts with "and". A part joined with itself is written only once. An inequality that did
    // not read gives an error text, not an empty one.
    const std::vector<Row> rows = {
        {Compound("-3 <= x < 5"), "-3 <= x < 5"},
        {Compound("x < -2 or x > 3"), "x < -2 or x > 3"},
        {Compound("-3 < x > 5"), "-3 < x and x > 5"},
        {Compound(part, part, Compound::ConnectiveOr), "x > 2"},
        {Compound("x < 4"), "ERROR 197.7"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(str(row.compound.plainText()), row.plain);
        // Typed text is the plain text in square brackets, and the error text is bracketed in the
        // same way.
        EXPECT_EQ(str(row.compound.typedText()), std::string("[") + row.plain + "]");
    }
}

TEST(MCompoundInequalityMarkup, GoldenRows)
{
    struct Row
    {
        const char* compound;
        int format;
        const char* expected;
    };
    // Spaces are part of the expected strings. In LaTeX a command must be kept apart from a
    // following letter, as in "\lt x", but not from a digit, as in "\le5". In AsciiMath "and" is
    // followed by a space and "or" is not.
    const std::vector<Row> rows = {
        {"1 < x <= 5", MarkupLatex, "1\\lt x\\le5"},
        {"1 < x <= 5", MarkupAsciiMath, "1ltxlt=5"},
        {"5 > x >= -1", MarkupLatex, "5>x\\ge-1"},
        {"x < -2 or x > 3", MarkupLatex, "x\\lt-2\\text{ or }x>3"},
        {"x < -2 or x > 3", MarkupAsciiMath, "xlt-2orx>3"},
        {"x >= 1 and x < 0", MarkupLatex, "x\\ge1\\text{ and }x\\lt0"},
        {"x >= 1 and x < 0", MarkupAsciiMath, "x>=1and xlt0"},
        {"x < 4", MarkupLatex, ""},
    };
    for (const Row& row : rows) {
        const Compound compound(row.compound);
        EXPECT_EQ(str(compound.markup(row.format)), row.expected) << row.compound << " in " << row.format;
        // An empty expected string marks a row without markup, so support must be denied exactly
        // where the output is empty.
        EXPECT_EQ(compound.supportsMarkup(row.format), *row.expected != '\0') << row.compound;
    }
}

// --- Drawing --------------------------------------------------------------------------------------

TEST(MCompoundInequalityDrawing, PiecesSideBySide)
{
    MDrawContext context;
    const QFont& font = cachedTimesFont();

    MInequality low("x < 1");
    MInequality high("x > 5");
    Compound either(low, high, Compound::ConnectiveOr);
    // Measured with its spaces and in the same font as the parts, so the width of the whole is the
    // plain sum of the three pieces with no extra gap.
    const int orWidth = context.measureText(font, QStringLiteral(" or ")).width();
    EXPECT_EQ(measured(either).width(), measured(low).width() + orWidth + measured(high).width());

    // As in the plain text, a part joined with itself is drawn once, without "or".
    Compound same(low, low, Compound::ConnectiveOr);
    EXPECT_EQ(measured(same).width(), measured(low).width());

    // The chain draws the middle side once.
    Compound chain("1 < x < 5");
    MInequality first("1 < x");
    MInequality second("x < 5");
    // Adding up both parts would count x twice, so the chain must be narrower than that sum and
    // still wider than its first part.
    EXPECT_LT(measured(chain).width(), measured(first).width() + measured(second).width());
    EXPECT_GT(measured(chain).width(), measured(first).width());

    Compound invalid("x < 4");
    // An invalid inequality takes no room at all.
    EXPECT_EQ(measured(invalid), MExtent());

    IntPoint position(50, 0);
    MExtent drawn;
    // Drawing reports its extent and moves the position on by the drawn width, so that the next
    // item can start there. From 50 it ends at 50 plus that width, and the extent must agree with
    // the measured one.
    either.draw(drawn, context, position, 0);
    EXPECT_EQ(drawn, measured(either));
    EXPECT_EQ(position.x, 50 + drawn.width());
}

// --- Archive record ---------------------------------------------------------------------------------

TEST(MCompoundInequalityArchive, RoundTripsByteExactly)
{
    // "x < 4" does not read as a compound, so the invalid state has to survive storing and loading
    // as well.
    for (const char* input : {"x < -2 or x > 3", "-3 <= x < 5", "x < 4"}) {
        Compound original(input);
        const QByteArray bytes = recordOf(original);
        Compound back = loadedRecord<Compound>(bytes);
        EXPECT_TRUE(back.equals(original)) << input;
        EXPECT_EQ(back.connective(), original.connective()) << input;
        // Storing the loaded object again must give the same bytes. This catches what equals()
        // overlooks, such as parts that come back in swapped order.
        EXPECT_EQ(recordOf(back), bytes) << input;
    }
}

TEST(MCompoundInequalityArchive, NewerSchemaIsRefusedAndTheRecordIsRegistered)
{
    // The record consists of a version number alone, one above the known schema, so loading must
    // refuse it from that number.
    QByteArray data = storeToBytes([](CArchive& ar) { ar.writeInt(Compound::kSchema + 1); });
    CArchive ar(&data, CArchive::Load);
    Compound compound("x < 1 or x > 2");
    EXPECT_THROW(compound.serialize(ar), MLoadingFutureVersionException);
    // The failed load must leave the connective as it was before.
    EXPECT_EQ(compound.connective(), Compound::ConnectiveOr);

    const CRuntimeClass* record = findRuntimeClass("MCompoundInequality");
    // The registry is searched by name and must hand back the class's own record, not a copy with
    // the same contents.
    ASSERT_EQ(record, &Compound::classRecord);
    EXPECT_EQ(std::string(record->baseClassName().data()), "CObject");
    EXPECT_EQ(record->schema(), 1);

    Compound original("x <= 0 or x >= 2");
    // Written through the general object interface, so that loading goes by the class record and
    // returns a CObject pointer, which the unique_ptr takes over and deletes.
    QByteArray tagged = storeToBytes([&](CArchive& out) { out.writeObject(&original); });
    CArchive in(&tagged, CArchive::Load);
    std::unique_ptr<CObject> back(in.readObject(record));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(static_cast<Compound*>(back.get())->equals(original));
}
