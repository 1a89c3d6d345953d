// Holders of expressions and the expression subscripts of typed terms.

#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"

#include "core/CArchive.h"
#include "support/ArchiveTestSupport.h"
#include "support/TypedRoundTrip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// --- Typed subscripts -------------------------------------------------------------------

struct SubscriptCase
{
    const char* text;
    // The variables as read: the symbol and, for an expression subscript,
    // its typed mathematics ("" for none).
    std::vector<std::pair<char, const char*>> entries;
};

const SubscriptCase kSubscriptCases[] = {
    {"x1", {{'x', "1"}}},
    {"x12y", {{'x', "12"}, {'y', ""}}},
    {"3a2b", {{'a', "2"}, {'b', ""}}},
    {"pi2x", {{char(SymbolCodePi), "2"}}},
    {"a_n", {{'a', "n"}}},
    {"a_n+1", {{'a', "n+1"}}},
    {"pi_[n+1]", {{char(SymbolCodePi), "n+1"}}},
    {"x_[k]y", {{'x', "k"}, {'y', ""}}},
    {"x_[2(n-1)]", {{'x', "2(n-1)"}}},
};

TEST(ExpressionSubscriptTest, TypedSubscriptsAreReadAsMathematics)
{
    for (const SubscriptCase& row : kSubscriptCases) {
        SCOPED_TRACE(row.text);
        MTerm term;
        ASSERT_TRUE(term.parse(row.text));
        const auto& entries = term.variables().entries();
        ASSERT_EQ(entries.size(), row.entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].symbol(), row.entries[i].first);
            const MMathObject* subscript = entries[i].subscript();
            if (*row.entries[i].second == '\0') {
                EXPECT_EQ(subscript, nullptr);
                continue;
            }
            ASSERT_NE(subscript, nullptr);
            ASSERT_EQ(subscript->kind(), MathExpression);
            EXPECT_TRUE(MExpression::isSameTree(*subscript->expressionPayload(), MExpression(row.entries[i].second)));
        }
    }
}

TEST(ExpressionSubscriptTest, BadOrTooDeeplyNestedSubscriptsAreRefused)
{
    std::string nested = "a";
    for (int i = 0; i < 40; ++i)
        nested += "_a";
    for (const std::string& text :
         {std::string("x_[n"), std::string("x_["), std::string("x_"), std::string("x_[(]"), std::string("a_n)"), nested}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(MTerm().parse(text.c_str()));
    }
    // Within the bound the chain is read: a sub (a sub a ...).
    std::string shallow = "a";
    for (int i = 0; i < 8; ++i)
        shallow += "_a";
    EXPECT_TRUE(MTerm().parse(shallow.c_str()));
    // Digits hold no subscript, so they add no level at the bottom.
    EXPECT_TRUE(MTerm().parse((shallow + "1").c_str()));
    EXPECT_TRUE(MTerm().parse((shallow + "_1").c_str()));
    EXPECT_FALSE(MTerm().parse((shallow + "_a").c_str()));
    EXPECT_FALSE(MTerm().parse((shallow + "_[a1]").c_str()));
}

// The bound is on how deeply subscripts nest, not on how many a term holds:
// the typed text of a term writes each digit subscript with a "_", and must
// read back however many there are.
TEST(ExpressionSubscriptTest, ManySubscriptsSideBySideReadBack)
{
    const char* texts[] = {
        "a_[x1y1z1w1v1u1t1s1r1]",
        "x1y2z3w4v5u6t7s8r9",
        "Pa_sDFKaAFKaAiShio5eiShio5eA44QR44A44QR44iShio4e44QR44",
        "a_[b_[c1d1e1f1g1h1i1j1]]",
        "a_[S/Q-^IMing(for ISO10646)/tanlil2iB]Type 1",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        MExpression expression(text);
        ASSERT_TRUE(expression.isValid());
        CString written;
        expression.typedText(written);
        const MExpression reread(written);
        ASSERT_TRUE(reread.isValid()) << written.c_str();
        EXPECT_TRUE(roundtrip::readsBackAsWritten(reread, expression)) << written.c_str();
    }
}

TEST(ExpressionSubscriptTest, SubscriptsDecideWhichVariablesAreTheSame)
{
    MTerm merged("x1x_[1]");
    merged.normalize();
    ASSERT_EQ(merged.variables().count(), 1);
    EXPECT_EQ(merged.variables().entries()[0].exponent(), 2);

    MTerm distinct("x1x2x");
    distinct.normalize();
    EXPECT_EQ(distinct.variables().count(), 3);
}

// A subscript holding nothing (an empty holder, or one of a kind this
// version does not know, as a damaged file gives) never equals another
// holder, yet the variable it names must be the same as itself: a quotient
// of such variables that could never cancel grew without end.
TEST(ExpressionSubscriptTest, SubscriptsHoldingNothingNameOneVariablePerKind)
{
    const MMathObject empty;
    const MMathObject emptyList(static_cast<MVerticalList*>(nullptr));
    ASSERT_EQ(empty.payload(), nullptr);
    ASSERT_EQ(emptyList.payload(), nullptr);
    ASSERT_FALSE(empty == empty);

    struct Case
    {
        const char* what;
        const MMathObject& first;
        const MMathObject& second;
        bool same;
    };
    const Case cases[] = {
        {"empty, empty", empty, empty, true},
        {"list, list", emptyList, emptyList, true},
        {"empty, list", empty, emptyList, false},
        {"empty, text", empty, MMathObject("1"), false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const MVariablePower a('x', 3, row.first);
        const MVariablePower b('x', 1, row.second);
        EXPECT_EQ(a.sameVariable(b), row.same);
        EXPECT_EQ(b.sameVariable(a), row.same);
        EXPECT_FALSE(a.sameVariable(MVariablePower('y', 1, row.second)));

        MTerm product{a};
        product *= MTerm(b);
        product.normalize();
        EXPECT_EQ(product.variables().count(), row.same ? 1 : 2);

        // x_s^3 / x_s cancels to x_s^2 over 1.
        MTerm numerator{a};
        MTerm denominator{b};
        numerator.cancelCommonFactor(denominator);
        if (row.same) {
            ASSERT_EQ(numerator.variables().count(), 1);
            EXPECT_EQ(numerator.variables().entries()[0].exponent(), 2);
            EXPECT_TRUE(denominator.variables().isEmpty());
        } else {
            EXPECT_EQ(numerator.variables().count(), 1);
            EXPECT_EQ(denominator.variables().count(), 1);
        }
    }
}

// A subscript without a value (x_[1/0], or one invalid once simplified)
// equals no subscript, yet the variable it names is itself: without that a
// term did not equal itself, and its typed text never read back the same.
TEST(ExpressionSubscriptTest, AnUndefinedSubscriptNamesOneVariable)
{
    const MMathObject undefined(MExpression("1/0"));
    const MMathObject alsoUndefined(MExpression("csc(0)"));
    const MMathObject half(MExpression("1/2"));
    const MVariablePower x('x', 1, undefined);
    EXPECT_TRUE(x.sameVariable(MVariablePower('x', 2, undefined)));
    EXPECT_FALSE(x.sameVariable(MVariablePower('x', 1, half)));

    const MTerm term{x};
    EXPECT_TRUE(term == MTerm(x));
    struct Case
    {
        const char* what;
        const MMathObject& other;
        int variables;
    };
    const Case cases[] = {
        {"the same subscript", undefined, 1},
        {"another without a value", alsoUndefined, 1},
        {"one with a value", half, 2},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        MTerm product{x};
        product *= MTerm(MVariablePower('x', 1, row.other));
        product.normalize();
        EXPECT_EQ(product.variables().count(), row.variables);
    }
}

// Simplified, a variable whose subscript has no value leaves the
// expression without one, as 1/0 anywhere does, rather than an answer
// whose subscript reads as an error.
TEST(ExpressionSubscriptTest, AnUndefinedSubscriptLeavesNoValue)
{
    for (const char* text : {"M_[1/0]", "2M_[csc(0)] - 1", "(2M_[csc(0)])^3", "x_[1/0]^2 + 1"}) {
        for (int command : {MExpression::CommandSimplify, MExpression::CommandNormalForm}) {
            MExpression expression(text);
            ASSERT_TRUE(expression.isValid()) << text;
            expression.applyCommand(command);
            EXPECT_FALSE(expression.isValid()) << text << " under " << command;
        }
    }
    MExpression defined("x_[n+1] + x_[n+1]");
    defined.applyCommand(MExpression::CommandSimplify);
    CString typed;
    EXPECT_EQ(defined.typedText(typed), "2x_[n + 1]");
}

TEST(ExpressionSubscriptTest, TypedTextReadsBack)
{
    struct Case
    {
        const char* text;
        const char* subscriptText;
    };
    const Case cases[] = {
        {"x12", "_12"},
        {"a_n", "_n"},
        {"a_[n+1]", nullptr}, // bracketed: the plain "_n+1" would split at "+"
        {"x_[2n]", nullptr},  // bracketed: "_2n" would read as x_2 times n
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        const MTerm term(row.text);
        ASSERT_EQ(term.variables().count(), 1);
        const MVariablePower& entry = term.variables().entries()[0];
        const CString written = entry.subscriptTypedText();
        if (row.subscriptText)
            EXPECT_EQ(written, row.subscriptText);
        else
            EXPECT_TRUE(written.startsWith("_[") && written.endsWith("]")) << written.c_str();
        // Read back inside an expression, the term keeps its subscript.
        const MExpression reread(CString("3") + CString(entry.symbol()) + written);
        ASSERT_EQ(reread.kind(), ExpressionTerm);
        ASSERT_EQ(reread.term().variables().count(), 1);
        EXPECT_TRUE(reread.term().variables().entries()[0].sameVariable(entry));
    }
}

TEST(ExpressionSubscriptTest, FlatSubscriptsKeepTheEntryPlain)
{
    EXPECT_TRUE(MTerm("x_[n+1]").variables().entries()[0].isPlain());
    EXPECT_FALSE(MTerm("x_[n^2]").variables().entries()[0].isPlain());
    EXPECT_FALSE(MTerm("x_[n/2]").variables().entries()[0].isPlain());
}

// --- Expression holders -------------------------------------------------------------------

TEST(ExpressionSubscriptTest, LimitsSumsAndIntegralsInSubscripts)
{
    const struct
    {
        const char* term;
        bool found;
    } cases[] = {
        {"3x", false},
        {"a_n", false},
        {"a_[n+1]b", false},
        {"a_[lim(x,0,1/x)]", true},
        {"2xb_[integral(x,x)]", true},
        {"x_[b_[[sum from [k = 1] to [5] of [k]]]]", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.term);
        MTerm term;
        ASSERT_TRUE(term.parse(c.term));
        EXPECT_EQ(term.subscriptHasLimitSumOrIntegral(), c.found);
        EXPECT_EQ(term.variables().subscriptHasLimitSumOrIntegral(), c.found);
    }

    // A text subscript spelling a limit is only text.
    MVariablePower text('a', 1, new MMathObject(CString("lim")));
    EXPECT_FALSE(text.subscriptHasLimitSumOrIntegral());
}

TEST(ExpressionSubscriptTest, FoldingTheSubscriptsDoubledSign)
{
    // -1·(-2k) -> 2k inside the subscript, once.
    MExpression folded("-1*(-2k)");
    ASSERT_TRUE(folded.foldLeadingMinusOne());
    MVariablePower entry('a', 1, new MMathObject(MExpression("-1*(-2k)")));
    EXPECT_TRUE(entry.foldSubscriptMinusOne());
    ASSERT_NE(entry.subscript()->expressionPayload(), nullptr);
    EXPECT_TRUE(MExpression::isSameTree(*entry.subscript()->expressionPayload(), folded));
    EXPECT_FALSE(entry.foldSubscriptMinusOne()) << "nothing is left to fold";

    MVariablePower unchanged('a', 1, new MMathObject(MExpression("-1*(3k)")));
    EXPECT_FALSE(unchanged.foldSubscriptMinusOne());
    EXPECT_TRUE(MExpression::isSameTree(*unchanged.subscript()->expressionPayload(), MExpression("-1*(3k)")));

    MVariablePower bare('a', 1, nullptr);
    EXPECT_FALSE(bare.foldSubscriptMinusOne());
    MVariablePower text('a', 1, new MMathObject(CString("-1*(-2k)")));
    EXPECT_FALSE(text.foldSubscriptMinusOne());
    EXPECT_STREQ(text.subscript()->text().c_str(), "-1*(-2k)");
}

TEST(ExpressionHolderTest, HoldsADeepCopy)
{
    MExpression expression("sqrt(x)+1");
    MMathObject holder(expression);
    expression = MExpression(5);
    ASSERT_EQ(holder.kind(), MathExpression);
    ASSERT_EQ(holder.payload(), holder.expressionPayload());
    EXPECT_TRUE(MExpression::isSameTree(*holder.expressionPayload(), MExpression("sqrt(x)+1")));
    EXPECT_TRUE(holder.containsCode(ExpressionRoot));
    EXPECT_FALSE(holder.containsCode(ExpressionLog));
    EXPECT_TRUE(holder.containsMath());
    EXPECT_TRUE(holder.isTextual());
    ASSERT_EQ(holder.children().size(), 1);
    EXPECT_EQ(holder.children().first(), holder.expressionPayload());

    MMathObject copy(holder);
    EXPECT_NE(copy.expressionPayload(), holder.expressionPayload());
    holder.clear();
    EXPECT_EQ(holder.kind(), MathEmpty);
    EXPECT_TRUE(MExpression::isSameTree(*copy.expressionPayload(), MExpression("sqrt(x)+1")));
}

TEST(ExpressionHolderTest, TextFormsComeFromTheExpression)
{
    const MMathObject holder{MExpression("2x+1")};
    CString text;
    MExpression("2x+1").toText(text);
    EXPECT_EQ(holder.text(), text);
    EXPECT_TRUE(MExpression::isSameTree(MExpression(holder.typedText()), *holder.expressionPayload()));
}

TEST(ExpressionHolderTest, ComparingMakesAndKeepsComparisonCopies)
{
    MMathObject a{MExpression("2x+1")};
    MMathObject b{MExpression("1+2x")};
    const MMathObject c{MExpression("2x+2")};
    EXPECT_EQ(a.comparisonCopy(), nullptr);
    EXPECT_TRUE(a == b);
    ASSERT_NE(a.comparisonCopy(), nullptr);
    ASSERT_NE(b.comparisonCopy(), nullptr);
    EXPECT_FALSE(a == c);
    EXPECT_TRUE(a != c);
    EXPECT_FALSE(a == MMathObject("2x+1"));

    // The copies travel with the holder: copied and stored.
    const MMathObject copy(a);
    EXPECT_NE(copy.comparisonCopy(), nullptr);
    EXPECT_TRUE(MExpression::isSameTree(*copy.comparisonCopy(), *a.comparisonCopy()));
    // An edited copy compares by its new expression; the holder it came from
    // keeps comparing by its own.
    MMathObject edited(a);
    *edited.mutableExpressionPayload() = MExpression("2+2x");
    EXPECT_TRUE(edited == c);
    EXPECT_FALSE(edited == b);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    EXPECT_TRUE(copy == b);
    EXPECT_FALSE(copy == c);
    MMathObject loaded("previous");
    QByteArray bytes = serializedBytes(a);
    CArchive ar(&bytes, CArchive::Load);
    loaded.serialize(ar);
    EXPECT_EQ(ar.bytesLeft(), 0);
    ASSERT_EQ(loaded.kind(), MathExpression);
    ASSERT_NE(loaded.comparisonCopy(), nullptr);
    EXPECT_TRUE(MExpression::isSameTree(*loaded.expressionPayload(), *a.expressionPayload()));
    EXPECT_TRUE(MExpression::isSameTree(*loaded.comparisonCopy(), *a.comparisonCopy()));
    EXPECT_EQ(serializedBytes(loaded), serializedBytes(a));

    // Without a comparison the flag is 0 and nothing follows the expression.
    MMathObject fresh{MExpression("y")};
    QByteArray freshBytes = serializedBytes(fresh);
    CArchive freshArchive(&freshBytes, CArchive::Load);
    MMathObject reloaded;
    reloaded.serialize(freshArchive);
    EXPECT_EQ(reloaded.comparisonCopy(), nullptr);
}

} // namespace

// --- Subscripts nested in subscripts ------------------------------------------------------

// a_[s]+a_[t] around two spellings s, t of the level below, `depth` times,
// starting from n+n and 2n: every level is 2a_[...] in simplest form.
std::pair<std::string, std::string> nestedSubscriptSums(int depth)
{
    std::pair<std::string, std::string> level{"n+n", "2n"};
    for (int i = 0; i < depth; ++i) {
        level = {"a_[" + level.first + "]+a_[" + level.second + "]",
                 "a_[" + level.second + "]+a_[" + level.first + "]"};
    }
    return level;
}

std::string doubledSubscripts(int depth, const char* innermost)
{
    std::string text = innermost;
    for (int i = 0; i < depth; ++i)
        text = "2a_[" + text + "]";
    return text;
}

// Loaded lists are unnormalised, so each copy the simplest form or a
// comparison makes simplifies the subscripts below again; every level must
// still come out the same, whichever copy computed it.
TEST(ExpressionSubscriptTest, LoadedNestedSubscriptsSimplifyAtEveryLevel)
{
    // The deepest the reader takes.
    constexpr int kDepth = 3;
    const std::string typed = nestedSubscriptSums(kDepth).first;
    const MMathObject original{MExpression(typed.c_str())};
    ASSERT_EQ(original.kind(), MathExpression);
    ASSERT_TRUE(original.expressionPayload()->isValid());
    const CString expected = MMathObject(MExpression(doubledSubscripts(kDepth, "2n").c_str())).typedText();

    for (const int command : {MExpression::CommandSimplify, MExpression::CommandNormalForm,
                              MExpression::CommandSimplest}) {
        SCOPED_TRACE(command);
        MMathObject loaded = reloaded(const_cast<MMathObject&>(original));
        MExpression expression(*loaded.expressionPayload());
        expression.simplify(command);
        EXPECT_EQ(std::string(MMathObject(expression).typedText().c_str()), expected.c_str());
    }

    // Compared as loaded: equal to the simplest spelling, not to one that
    // differs only at the innermost level.
    struct Comparison
    {
        std::string other;
        bool equal;
    };
    const Comparison comparisons[] = {
        {doubledSubscripts(kDepth, "2n"), true},
        {nestedSubscriptSums(kDepth).second, true},
        {doubledSubscripts(kDepth, "2n+1"), false},
        {doubledSubscripts(kDepth - 1, "2n"), false},
    };
    for (const Comparison& row : comparisons) {
        SCOPED_TRACE(row.other);
        MMathObject left = reloaded(const_cast<MMathObject&>(original));
        MMathObject right{MExpression(row.other.c_str())};
        ASSERT_TRUE(right.expressionPayload()->isValid());
        MMathObject loadedRight = reloaded(right);
        EXPECT_EQ(left == loadedRight, row.equal);
        EXPECT_EQ(loadedRight == left, row.equal);
    }
}
