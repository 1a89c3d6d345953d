// Expression nodes that hold a payload object (matrix, summation,
// evaluation, integral, vector variable, vector values): reading, copying, equality, hashing, text, drawing
// and the expression record.

#include "ExpressionTestTrees.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MEquation.h"
#include "math/display/MEvaluation.h"
#include "math/display/MExpVector2D.h"
#include "math/display/MExpVector3D.h"
#include "math/display/MIntegral.h"
#include "math/display/MMatrix.h"
#include "math/display/MSummation.h"
#include "math/display/MVectorVar.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using trees::shape;

// Runs the same checks over seven kinds of node that keep their content in a payload object, then
// tests what is particular to single kinds. Each table row gives a typed text, the kind it must
// read as and a second text of that kind with other content. The parameterised tests take the node
// through reading, copying, equality, hashing, typed text, its record, drawing and markup. The
// later tests cover incomplete or damaged records, access by kind, the reader's call forms, and
// vector arithmetic with its unit vector forms.
struct PayloadCase
{
    const char* text;      // typed text of a payload node
    int kind;
    const char* different; // the same kind with another payload
};

// The two texts of a row differ in a single place, such as an upper bound, a sign or a name, so a
// comparison that skips that part of the payload fails.
const PayloadCase kPayloadCases[] = {
    {"[[1, 2], [3, 4]]", ExpressionMatrix, "[[1, 2], [3, 5]]"},
    {"[sum from [k = 1] to [5] of [k^2]]", ExpressionSummation, "[sum from [k = 1] to [6] of [k^2]]"},
    {"eval(x^2, 3)", ExpressionEvaluation, "eval(x^2, 4)"},
    {"integral(x^2, x, 0, 1)", ExpressionIntegral, "integral(x^2, x, 0, 2)"},
    {"vector(u)", ExpressionVectorVar, "vector(v)"},
    {"vector(3, -4)", ExpressionVector2D, "vector(3, 4)"},
    {"vector(1, x/2, 5)", ExpressionVector3D, "vector(1, x/2, 6)"},
};

class PayloadNodeTest : public ::testing::TestWithParam<PayloadCase>
{
};

QByteArray recordOf(const MExpression& expression)
{
    return storeToBytes([&](CArchive& ar) { ar << expression; });
}

// The bytes are taken by value because the archive wants a pointer to a modifiable array, and the
// caller still compares its own record afterwards. No bytes may be left over, which catches a
// loader that reads less than was written.
void loadInto(QByteArray bytes, MExpression& expression)
{
    CArchive ar(&bytes, CArchive::Load);
    ar >> expression;
    EXPECT_EQ(ar.bytesLeft(), 0);
}

CString textOf(const MExpression& e)
{
    CString text;
    return e.toText(text);
}

// The address is returned untyped so that one test can compare payload identity for all the kinds.
// A kind without a payload gives null.
const void* payloadOf(const MExpression& e)
{
    switch (e.kind()) {
    case ExpressionMatrix: return e.matrix();
    case ExpressionSummation: return e.summation();
    case ExpressionEvaluation: return e.evaluation();
    case ExpressionIntegral: return e.integral();
    case ExpressionVectorVar: return e.vectorVar();
    case ExpressionVector2D: return e.vector2D();
    case ExpressionVector3D: return e.vector3D();
    default: return nullptr;
    }
}

TEST_P(PayloadNodeTest, ReadsIntoItsKindWithAPayload)
{
    const MExpression e(GetParam().text);
    EXPECT_EQ(e.kind(), GetParam().kind);
    EXPECT_TRUE(e.hasPayload());
    EXPECT_NE(payloadOf(e), nullptr);
    // The parts live in the payload and are not child nodes, so code that walks the children alone
    // does not meet them.
    EXPECT_EQ(e.childCount(), 0);
    EXPECT_TRUE(e.isValid());
    EXPECT_TRUE(e.containsKind(GetParam().kind));
}

TEST_P(PayloadNodeTest, CopiesAreDeepAndEqual)
{
    const MExpression original(GetParam().text);
    const MExpression copy(original);
    // Different addresses show that the copy has a payload of its own; the checks that follow show
    // that its content is equal.
    EXPECT_NE(payloadOf(copy), payloadOf(original));
    EXPECT_TRUE(copy == original);
    EXPECT_TRUE(MExpression::isSameTree(copy, original));
    // Equal expressions must hash alike, or a lookup by hash would miss them.
    EXPECT_EQ(copy.hashValue(), original.hashValue());

    MExpression assigned;
    assigned = original;
    EXPECT_TRUE(assigned == original);

    MExpression moved(std::move(assigned));
    EXPECT_TRUE(moved == original);
    // The moved-from node is read on purpose: it must no longer point to the payload that the new
    // node now holds.
    EXPECT_EQ(payloadOf(assigned), nullptr) << "the source gave its payload away";
}

TEST_P(PayloadNodeTest, OtherPayloadsDiffer)
{
    const MExpression a(GetParam().text);
    const MExpression b(GetParam().different);
    // With both nodes of the same kind, the inequality below can come from the payload alone.
    ASSERT_EQ(b.kind(), GetParam().kind);
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(MExpression::isSameTree(a, b));
    // Unequal expressions may share a hash in principle. For these pairs the hashes are expected
    // to differ, which shows that the payload's content enters the hash.
    EXPECT_NE(a.hashValue(), b.hashValue());
    EXPECT_FALSE(a == MExpression("5"));
}

TEST_P(PayloadNodeTest, TypedTextReadsBack)
{
    MExpression original(GetParam().text);
    CString typed;
    // The text is taken from a temporary copy, so nothing typedText does to its node can reach the
    // original that is compared below.
    MExpression(original).typedText(typed);
    const MExpression reread(typed);
    EXPECT_EQ(reread.kind(), GetParam().kind) << typed.c_str();
    EXPECT_TRUE(reread == original) << typed.c_str();
}

TEST_P(PayloadNodeTest, RecordRoundTripsByteExactly)
{
    const MExpression original(GetParam().text);
    const QByteArray bytes = recordOf(original);
    // The target starts as a sum with two children, so loading has to replace a kind and children
    // that are already there and not merely fill an empty node.
    MExpression loaded(ExpressionSum, trees::var('x'), trees::num(1));
    loadInto(bytes, loaded);
    // Stored before comparing: comparison leaves cached copies that a
    // record carries.
    EXPECT_BYTES_EQ(recordOf(loaded), bytes);
    EXPECT_EQ(loaded.kind(), GetParam().kind);
    EXPECT_TRUE(loaded == original);
}

TEST_P(PayloadNodeTest, DrawsThroughItsPayload)
{
    MExpression e(GetParam().text);
    MDrawContext context;
    IntPoint position(0, 0);
    MExtent measured;
    // The eighth argument is 1 for this measuring call and 0 for the drawing call further down.
    e.drawNode(measured, context, position, cachedTimesFont(), false, false, false, 1, false);
    EXPECT_GT(measured.width(), 0);
    EXPECT_GT(measured.height(), 0);

    MExtent drawn;
    e.drawNode(drawn, context, position, cachedTimesFont(), false, false, false, 0, false);
    EXPECT_EQ(drawn, measured);
    // The position started at 0 and both calls gave the same extent, so it has moved by one width:
    // drawing advances it and measuring leaves it alone. Had both advanced it, x would be twice
    // the width.
    EXPECT_EQ(position.x, drawn.width());
}

TEST_P(PayloadNodeTest, MarkupComesFromThePayload)
{
    const MExpression e(GetParam().text);
    for (const int format : {MarkupLatex, MarkupAsciiMath}) {
        ASSERT_TRUE(e.supportsMarkup(format));
        const CString markup = e.toMarkup(format);
        EXPECT_FALSE(markup.isEmpty());
        // A part that cannot be written shows up as this word inside the markup, so a non-empty
        // result alone would not be enough; find answers -1 when the word is absent.
        EXPECT_EQ(markup.find("Illegal"), -1) << markup.c_str();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PayloadNodeTest, ::testing::ValuesIn(kPayloadCases));

// --- Summation nodes ------------------------------------------------------------------------

TEST(ExpressionPayload, SummationRecordHoldsTheSummationsOwnRecord)
{
    const MSummation summation("[sum from [k = 1] to [5] of [k^2]]");
    const MExpression node(summation);
    const QByteArray nodeRecord = recordOf(node);
    // The summation is serialized directly here, without a node around it, to give the bytes that
    // the node's record must contain.
    const QByteArray payloadRecord = storeToBytes([&](CArchive& ar) { MSummation(summation).serialize(ar); });
    // The node's header (marker, schema, five codes, kind, state), then the
    // summation's record without a class tag.
    constexpr int kHeaderInts = 9;
    // The header takes 9 * 4 = 36 bytes. Equal sizes rule out a class tag before the payload as
    // well as anything after it.
    ASSERT_EQ(nodeRecord.size(), kHeaderInts * 4 + payloadRecord.size());
    EXPECT_BYTES_EQ(nodeRecord.mid(kHeaderInts * 4), payloadRecord);
    // Seven integers come before the kind, so it occupies bytes 28 to 31, lowest byte first. This
    // pins the stored number 19: renumbering the kind would change the record format.
    EXPECT_EQ(nodeRecord.mid(7 * 4, 4), bytesOf({19, 0, 0, 0}));
}

TEST(ExpressionPayload, IncompleteSummationNodeIsInvalidYetKept)
{
    // The braces matter: with parentheses this line would declare a function instead of creating a
    // node.
    MExpression node{MSummation()};
    EXPECT_EQ(node.kind(), ExpressionSummation);
    EXPECT_FALSE(node.isValid());
    EXPECT_FALSE(node.supportsMarkup(MarkupLatex));
    CString typed;
    node.typedText(typed);
    EXPECT_EQ(typed, "[Invalid Summation]");

    MExpression loaded;
    // An incomplete payload still has a record, and it must come back as a summation node and not
    // as an invalid kind.
    loadInto(recordOf(node), loaded);
    ASSERT_EQ(loaded.kind(), ExpressionSummation);
    EXPECT_FALSE(loaded.summation()->isComplete());
    // Incomplete equals only incomplete.
    EXPECT_TRUE(loaded == node);
    EXPECT_FALSE(node == MExpression("[sum from [k = 1] to [5] of [k^2]]"));
}

TEST(ExpressionPayload, SummationInsideATree)
{
    MExpression e("2*[sum from [k = 1] to [n] of [k]] + 1");
    EXPECT_TRUE(e.containsKind(ExpressionSummation));
    EXPECT_TRUE(e.isValid());
    CString typed;
    MExpression(e).typedText(typed);
    EXPECT_TRUE(MExpression(typed) == e) << typed.c_str();
    EXPECT_NE(e.toMarkup(MarkupLatex).find("\\sum_{"), -1);
    double largest = 0.0;
    ASSERT_TRUE(e.largestNumber(largest));
    // The numbers written in the text are 2, 1 and 1, so the factor 2 is the largest.
    EXPECT_EQ(largest, 2.0);
}

TEST(ExpressionPayload, AccessorsAnswerOnlyForTheirKind)
{
    MExpression e("[sum from [k = 1] to [5] of [k]]");
    EXPECT_NE(e.summation(), nullptr);
    EXPECT_EQ(e.matrix(), nullptr);
    EXPECT_EQ(e.evaluation(), nullptr);
    EXPECT_EQ(e.integral(), nullptr);
    EXPECT_EQ(MExpression("x").summation(), nullptr);

    // Setting from the node's own payload copies before the old one goes.
    e.setSummation(*e.summation());
    ASSERT_EQ(e.kind(), ExpressionSummation);
    EXPECT_TRUE(e.summation()->isComplete());

    // Adopting null turns the node invalid, so a summation kind is not left standing without its
    // payload.
    e.adoptSummation(nullptr);
    EXPECT_EQ(e.kind(), ExpressionInvalid);

    // Setting a payload on a sum must replace the kind, let go of both operands and leave the node
    // marked as not simplified.
    MExpression sum("x + 1");
    sum.setMatrix(MMatrix("[[1]]"));
    EXPECT_EQ(sum.kind(), ExpressionMatrix);
    EXPECT_EQ(sum.childCount(), 0);
    EXPECT_EQ(sum.simplifyState(), StateNotSimplified);
}

TEST(ExpressionPayload, GetMatrixCopiesOnlyFromAMatrixNode)
{
    const MExpression node("[[1, 2], [3, x]]");
    // The target starts with other content, so the equality below shows that it was overwritten.
    MMatrix out("[[7]]");
    ASSERT_TRUE(node.getMatrix(out));
    EXPECT_TRUE(out.equals(*node.matrix()));
    // A copy, not the node's own matrix.
    EXPECT_NE(&out, node.matrix());

    // A refused call must leave the target as it was, so its content is kept here to compare after
    // each failure. Nodes with another kind of payload are refused as well.
    const MMatrix before = out;
    for (const char* text : {"x + 1", "vector(3, 4)", "[sum from [k = 1] to [5] of [k]]"}) {
        EXPECT_FALSE(MExpression(text).getMatrix(out)) << text;
        EXPECT_TRUE(out.equals(before)) << text;
    }
}

TEST(ExpressionPayload, LimitsSumsAndIntegralsAreFoundWhereverTheyStand)
{
    // The rows expecting false show what does not count: an evaluation, although it is a payload,
    // and a subscript that is merely a sum.
    const struct
    {
        const char* text;
        bool contains;
    } cases[] = {
        {"x + 1", false},
        {"sin(x)/eval(x^2, 3)", false},
        {"y_[n+1]", false},
        {"lim(x,0,1/x)", true},
        {"2*[sum from [k = 1] to [n] of [k]] + 1", true},
        {"3 - integral(x^2, x, 0, 1)", true},
        // In the subscripts of terms, however deep.
        {"2a_[integral(x,x)]+1", true},
        {"x_[b_[[sum from [k = 1] to [5] of [k]]]]", true},
        {"abs(c_[lim(x,0,x)])", true},
        // In the expressions of payloads.
        {"[[1, integral(x, x)], [3, 4]]", true},
        {"vector(1, lim(x,0,x), 5)", true},
    };
    for (const auto& c : cases) {
        const MExpression e(c.text);
        // Without this check a text that failed to read could answer false and pass for the wrong
        // reason.
        ASSERT_TRUE(e.isValid()) << c.text;
        EXPECT_EQ(e.containsLimitSumOrIntegral(), c.contains) << c.text;
        EXPECT_EQ(e.containsBigOperator(), c.contains) << c.text;
    }
}

TEST(ExpressionPayload, DegreeSignsReachThePartsOfAPayload)
{
    MExpression e("[sum from [k = 1] to [4] of [30k]]");
    CString before;
    MExpression(e).typedText(before);
    ASSERT_TRUE(e.addDegreeSigns());
    // The upper bound 4 must have gained the degree symbol, which shows that the change goes into
    // the payload's parts.
    EXPECT_TRUE(e.summation()->upperBound()->term().containsSymbol(SymbolCodeDegrees));
    ASSERT_TRUE(e.removeDegreeSymbols());
    CString after;
    MExpression(e).typedText(after);
    // Adding and then removing the signs must restore the typed text that was recorded before
    // either call.
    EXPECT_EQ(after, before);
}

// --- Other payload kinds --------------------------------------------------------------------

TEST(ExpressionPayload, FunctionFormsOfTheReader)
{
    const MExpression det("det([[1, 2], [3, 4]])");
    // A determinant has no kind of its own: it is a matrix node whose matrix carries the
    // determinant flag.
    ASSERT_EQ(det.kind(), ExpressionMatrix);
    EXPECT_TRUE(det.matrix()->isDeterminant());

    double value = 0.0;
    // F(3) - F(1)
    ASSERT_TRUE(MExpression("eval(x^2, 1, 3)").evaluate(&value));
    // With two values the result is the difference, 3^2 - 1^2 = 9 - 1 = 8.
    EXPECT_DOUBLE_EQ(value, 8.0);

    const MExpression indefinite("integral(x^2)");
    ASSERT_EQ(indefinite.kind(), ExpressionIntegral);
    // An integral without bounds is complete; the missing lower bound is what marks it as
    // indefinite.
    EXPECT_TRUE(indefinite.integral()->isComplete());
    EXPECT_EQ(indefinite.integral()->lowerBound(), nullptr);
}

TEST(ExpressionPayload, VectorNodeWithoutItsPayloadRecordIsRefused)
{
    for (const int kind : {ExpressionVectorVar, ExpressionVector2D, ExpressionVector3D}) {
        // This writes just the nine header integers, with the kind in eighth place, and then stops
        // where the vector's own record should begin.
        QByteArray bytes = storeToBytes([&](CArchive& ar) {
            for (const int32_t value : {50, 3, 101, 201, 302, 402, 90, kind, 850})
                ar.writeInt(value);
        });
        CArchive ar(&bytes, CArchive::Load);
        MExpression e("x");
        EXPECT_THROW(ar >> e, MArchiveEndOfData) << kind;
        // After the exception the node must not claim a payload that was never read.
        EXPECT_FALSE(e.hasPayload());
    }
}

TEST(ExpressionPayload, VectorCallsOfTheReader)
{
    struct Row
    {
        const char* text;
        int kind;
        const char* typed; // empty: not read
    };
    // The number of arguments picks the kind: two or three give components, and one must be a
    // name. A sum as the single argument, no arguments and four arguments are all refused. Extra
    // spaces vanish in the typed text.
    const Row rows[] = {
        {"vector(3, -4)", ExpressionVector2D, "vector(3, -4)"},
        {"vector( 1 , 2 , 3 )", ExpressionVector3D, "vector(1, 2, 3)"},
        {"vector(x + 1, 2y)", ExpressionVector2D, "vector(x + 1, 2y)"},
        {"vector(AB)", ExpressionVectorVar, "vector(AB)"},
        {"vector(i)", ExpressionVectorVar, "vector(i)"},
        {"vector(1, 2, 3, 4)", ExpressionInvalid, ""},
        {"vector(2 + x)", ExpressionInvalid, ""},
        {"vector()", ExpressionInvalid, ""},
    };
    for (const Row& row : rows) {
        MExpression e(row.text);
        // An empty expected text marks a call that must not be read, so there is no kind or typed
        // text left to check.
        if (row.typed[0] == '\0') {
            EXPECT_FALSE(e.isValid()) << row.text;
            continue;
        }
        ASSERT_EQ(e.kind(), row.kind) << row.text;
        CString typed;
        e.typedText(typed);
        EXPECT_EQ(typed, row.typed) << row.text;
    }
}

TEST(ExpressionPayload, VectorValuesInTheSimplifier)
{
    struct Row
    {
        const char* text;
        const char* expected;
    };
    // The third norm row needs the sum done first: (1 + 2, 1 + 3) = (3, 4), whose magnitude is 5.
    // In the first, 9 + 16 + 144 = 169 gives 13.
    const Row rows[] = {
        // u + v -> one vector
        {"vector(1, 2) + vector(3, 4)", "vector(4, 6)"},
        {"vector(1, 2, 3) - vector(1, 1, 1)", "vector(0, 1, 2)"},
        // 2·v -> the scaled vector
        {"2*vector(1, -3, 5)", "vector(2, -6, 10)"},
        {"vector(x, 1)*3", "vector(3x, 3)"},
        // ||v|| -> its magnitude
        {"norm(vector(3, 4, 12))", "13"},
        {"norm(vector(3, -4))", "5"},
        {"norm(vector(1, 1) + vector(2, 3))", "5"},
        // A vector's components are simplified.
        {"vector(2/4, x + x)", "vector(1/2, 2x)"},
    };
    for (const Row& row : rows) {
        MExpression e(row.text);
        e.simplify(MExpression::CommandSimplify);
        const MExpression expected(row.expected);
        EXPECT_TRUE(e == expected) << row.text << " gave " << textOf(e).c_str();
    }
}

TEST(ExpressionPayload, VectorNodeConstructorsKeepHeadAndTail)
{
    MExpVector2D planar{MExpression(3), MExpression(-4)};
    planar.setTail(MPoint(1, 1));
    // The vector is passed as its base class, so the node has to find out the actual type and keep
    // it; otherwise the planar kind and its tail would be lost.
    const MExpression node(static_cast<const MExpVectorBase&>(planar));
    ASSERT_EQ(node.kind(), ExpressionVector2D);
    // The head holds the components 3 and -4 as they were given; a tail at (1, 1) does not shift
    // it.
    EXPECT_EQ(node.vector2D()->head(), MPoint(3, -4));
    EXPECT_EQ(node.vector2D()->tail(), MPoint(1, 1));
    EXPECT_EQ(MExpression(MExpVector3D()).kind(), ExpressionVector3D);

    const MExpression built = MExpression::vector2D(MExpression(1), MExpression("x"));
    ASSERT_EQ(built.kind(), ExpressionVector2D);
    // A node built by the factory must equal the one read from text, so the two ways of making a
    // vector can be mixed.
    EXPECT_TRUE(built == MExpression("vector(1, x)"));

    const MExpression unit = MExpression::vectorVariable('j');
    ASSERT_EQ(unit.kind(), ExpressionVectorVar);
    EXPECT_TRUE(unit == MExpression("vector(j)"));
    EXPECT_TRUE(MExpression::vectorVariable(CString("AB")) == MExpression("vector(AB)"));
}

TEST(ExpressionPayload, DamagedPayloadRecordLeavesNothingHalfRead)
{
    QByteArray bytes = recordOf(MExpression("[sum from [k = 1] to [5] of [k^2]]"));
    // The header stands at the front, so cutting six bytes from the end damages the summation's
    // record and leaves the kind readable.
    bytes.chop(6);
    CArchive ar(&bytes, CArchive::Load);
    MExpression e("x");
    EXPECT_THROW(ar >> e, MArchiveException);
    // The node ends up invalid: neither the former x nor a summation with part of its content.
    EXPECT_EQ(e.kind(), ExpressionInvalid);
    EXPECT_FALSE(e.hasPayload());
}

} // namespace

namespace {

TEST(ExpressionPayload, UnitVectorForms)
{
    const MExpression i = MExpression::vectorVariable('i');
    const MExpression j = MExpression::vectorVariable('j');
    const MExpression k = MExpression::vectorVariable('k');

    // vector(a, b) -> a i + b j, inside a tree as well.
    MExpression e("2*vector(3, -1)");
    // The vector sits below a factor 2, so the conversion has to search the tree. Here 3 and -1
    // become the coefficients of i and j.
    ASSERT_TRUE(e.toUnitVectorForm(true));
    EXPECT_FALSE(e.containsKind(ExpressionVector2D));
    EXPECT_TRUE(e.containsExpression(i));
    EXPECT_TRUE(e.containsExpression(j));
    // With no vector to convert the call answers false.
    EXPECT_FALSE(MExpression("x + 1").toUnitVectorForm(true));

    struct Row
    {
        MExpression input;
        bool collected;
        MExpression expected; // when collected
    };
    // The inputs are built from vector variable nodes, because a typed plain i would not be read
    // as the unit vector.
    const Row rows[] = {
        // 3i - 2j + i -> 4i - 2j
        {MExpression(3) * i - MExpression(2) * j + i, true, MExpression(4) * i + MExpression(-2) * j},
        // k with a zero coefficient still takes the three-dimensional path.
        {i + MExpression(0) * k, true, i},
        {MExpression(2) * i + j + MExpression(5) * k, true,
         MExpression(2) * i + j + MExpression(5) * k},
        // A vector plus a scalar does not simplify to one vector.
        {i + MExpression(1), false, MExpression()},
    };
    for (const Row& row : rows) {
        MExpression collected(row.input);
        CString before;
        MExpression(row.input).typedText(before);
        ASSERT_EQ(collected.collectUnitVectors(), row.collected) << before.c_str();
        if (row.collected) {
            CString got;
            EXPECT_TRUE(collected == row.expected) << before.c_str() << " gave " << MExpression(collected).typedText(got).c_str();
        } else {
            // When collecting fails the expression must be unchanged, so a caller can go on using
            // it.
            EXPECT_TRUE(collected == row.input) << before.c_str();
        }
    }

    MExpression components = MExpression(3) * i + MExpression(4) * j;
    components.unitVectorsToComponents2D();
    // The comparison with one vector is made after simplifying, which joins whatever terms the
    // conversion leaves: 3i + 4j becomes vector(3, 4).
    components.simplify(MExpression::CommandSimplify);
    EXPECT_TRUE(components == MExpression("vector(3, 4)"));
}

} // namespace

namespace {

TEST(ExpressionPayload, LeadingMinusOneFoldsInsideVectorValues)
{
    // -1·(-2x) -> 2x in a component.
    MExpression node(MExpVector2D(MExpression(-1) * MExpression("-2x"), MExpression(3)));
    ASSERT_TRUE(node.foldLeadingMinusOne());
    // Components are numbered from 1, so this is the folded product and not the 3 beside it.
    EXPECT_TRUE(*node.vector2D()->component(1) == MExpression("2x"));
    // One call must fold everything there is, and the answer false tells a caller that repeats it
    // when to stop.
    EXPECT_FALSE(node.foldLeadingMinusOne()) << "nothing left to fold";
}

} // namespace
