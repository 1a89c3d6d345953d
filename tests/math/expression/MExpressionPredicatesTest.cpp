/*
 * Checks the questions that can be put to an MExpression without changing it: yes-or-no
 * properties, the variables it holds, searches for a kind of node, and numeric probes for values
 * and jumps. Most tests are tables whose rows carry a text and, where the question varies, a
 * callable that asks it; the test body reads the text into a tree and compares the answer. Trees
 * that have to be built by hand come from node() and var(), and own() takes charge of the raw
 * pointer. Output arguments are often preset to a marker value, so that a call which writes
 * nothing can be told from one that writes a result.
 */
#include "ExpressionTestTrees.h"

#include "math/values/MVariableList.h"
#include "math/values/MVariablePower.h"
#include "support/VariableFactors.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

using namespace trees;

namespace {

// --- Yes-or-no queries ----------------------------------------------------------------------------

struct PredicateCase
{
    const char* text;
    // Label for failure messages only; the question actually asked is the callable below, so the
    // two must be kept in step by hand.
    const char* query;
    std::function<bool(const MExpression&)> ask;
    bool expected;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the same
// namespace as PredicateCase. It makes a failing row print as its query and text instead of raw
// bytes.
void PrintTo(const PredicateCase& c, std::ostream* os)
{
    *os << c.query << " of '" << c.text << "'";
}

class MExpressionPredicates : public ::testing::TestWithParam<PredicateCase>
{
};

TEST_P(MExpressionPredicates, AnswerAsDefined)
{
    const PredicateCase& c = GetParam();
    const MExpression e(c.text);
    // Asks for the kind and not for isValid(), because the row x+abs() is read successfully and
    // yet is expected to be invalid.
    ASSERT_NE(e.kind(), ExpressionInvalid) << "the reader refused the text";
    EXPECT_EQ(c.ask(e), c.expected);
}

const auto containsX = [](const MExpression& e) { return e.containsVariable('x'); };
const auto containsE = [](const MExpression& e) { return e.containsVariable(kEulerSymbol); };
const auto containsPi = [](const MExpression& e) { return e.containsVariable(kPi); };
const auto isConstant = [](const MExpression& e) { return e.isConstant(); };
const auto hasImaginary = [](const MExpression& e) { return e.hasImaginary(); };
// Only the return value counts here; the number written for -7 is checked in
// LeadingIntegerWritesOnlyWhenThereIsOne.
const auto toInt = [](const MExpression& e) {
    int value = 0;
    return e.toInt(value);
};
const auto isInteger = [](const MExpression& e) { return e.isInteger(); };
const auto isNegative = [](const MExpression& e) { return e.isNegativeConstant(); };
const auto isPositive = [](const MExpression& e) { return e.isPositiveConstant(); };
const auto isDecimal = [](const MExpression& e) { return e.isDecimalConstant(); };
const auto isConstQuotient = [](const MExpression& e) { return e.isQuotientOfConstants(); };
// Builds a query for one pair of flags. The flags are captured by value, since the returned lambda
// is called long after this one has returned.
const auto simple = [](bool acceptI, bool acceptE) {
    return [=](const MExpression& e) { return e.isSimpleVariable(acceptI, acceptE); };
};
const auto isNegativeValue = [](const MExpression& e) { return e.isNegativeValue(); };
const auto negativeExponent = [](const MExpression& e) { return e.hasNegativeExponent(); };
const auto hasFunction = [](const MExpression& e) { return e.hasFunctionNode(); };
const auto variableExponent = [](const MExpression& e) { return e.hasVariableExponent(); };
const auto constantDenominators = [](const MExpression& e) { return e.hasConstantDenominators(); };
const auto sinChild = [](const MExpression& e) { return e.hasChildOfKind(ExpressionSin); };
const auto rightHand = [](const MExpression& e) { return e.isRightHandLimit(); };
const auto twoSided = [](const MExpression& e) { return e.isTwoSidedLimit(); };
const auto wellFormed = [](const MExpression& e) { return e.isWellFormed(); };
const auto valid = [](const MExpression& e) { return e.isValid(); };
// Keeps just the pointer to the pattern, so it must be given a string that outlives the table,
// such as a literal. The pattern is read into a tree anew at each call.
const auto contains = [](const char* pattern) {
    return [pattern](const MExpression& e) { return e.containsSubexpression(MExpression(pattern)); };
};
// The row's text is the supposed factor and the argument here is the expression it should divide,
// not the other way round.
const auto factorOf = [](const char* other) {
    return [other](const MExpression& e) { return e.isFactorOf(MExpression(other)); };
};

// Names and constants must not be taken for variables: e and pi are not reported by
// containsVariable, and the letter i inside sin is no imaginary unit. A multiple of i does not
// count as constant, although it holds no variable.
INSTANTIATE_TEST_SUITE_P(
    Variables, MExpressionPredicates,
    ::testing::Values(PredicateCase{"e^x", "containsVariable x", containsX, true},
                      PredicateCase{"e^x", "containsVariable e", containsE, false},
                      PredicateCase{"3pi*y", "containsVariable pi", containsPi, false},
                      PredicateCase{"2y", "containsVariable x", containsX, false},
                      PredicateCase{"3pi + e", "isConstant", isConstant, true},
                      PredicateCase{"2i", "isConstant", isConstant, false},
                      PredicateCase{"x + 1", "isConstant", isConstant, false},
                      PredicateCase{"x + 2i", "hasImaginary", hasImaginary, true},
                      PredicateCase{"sin(x + 2)", "hasImaginary", hasImaginary, false}));

// The constant queries look at form, the value queries at the result. 3/(2+1) is no quotient of
// constants because its denominator is a sum, while 2 - 5 is a negative value since it works out
// to -3. For exponents, 1-3 counts as negative, and so does -y, by its sign, though the value of y
// is unknown.
INSTANTIATE_TEST_SUITE_P(
    ConstantsAndSigns, MExpressionPredicates,
    ::testing::Values(PredicateCase{"2pi", "toInt", toInt, false},
                      PredicateCase{"-7", "toInt", toInt, true},
                      PredicateCase{"2.5", "toInt", toInt, false},
                      PredicateCase{"2i", "toInt", toInt, false},
                      PredicateCase{"12", "isInteger", isInteger, true},
                      PredicateCase{"1/2", "isInteger", isInteger, false},
                      PredicateCase{"-2pi", "isNegativeConstant", isNegative, true},
                      PredicateCase{"-x", "isNegativeConstant", isNegative, false},
                      PredicateCase{"-2i", "isNegativeConstant", isNegative, false},
                      PredicateCase{"3", "isNegativeConstant", isNegative, false},
                      PredicateCase{"3e", "isPositiveConstant", isPositive, true},
                      PredicateCase{"-3", "isPositiveConstant", isPositive, false},
                      PredicateCase{"2.5pi", "isDecimalConstant", isDecimal, true},
                      PredicateCase{"2.5x", "isDecimalConstant", isDecimal, false},
                      PredicateCase{"2", "isDecimalConstant", isDecimal, false},
                      PredicateCase{"pi/2", "isQuotientOfConstants", isConstQuotient, true},
                      PredicateCase{"x/2", "isQuotientOfConstants", isConstQuotient, false},
                      PredicateCase{"3/(2+1)", "isQuotientOfConstants", isConstQuotient, false},
                      PredicateCase{"2 - 5", "isNegativeValue", isNegativeValue, true},
                      PredicateCase{"x - 5", "isNegativeValue", isNegativeValue, false},
                      PredicateCase{"x^-2", "hasNegativeExponent", negativeExponent, true},
                      PredicateCase{"x^(1-3)", "hasNegativeExponent", negativeExponent, true},
                      PredicateCase{"x^-y", "hasNegativeExponent", negativeExponent, true},
                      PredicateCase{"x^2", "hasNegativeExponent", negativeExponent, false},
                      PredicateCase{"1/x", "hasNegativeExponent", negativeExponent, false}));

// The two flags act apart: e passes only with the second, i only with the first. A coefficient, a
// sign, a power or a second letter rules the expression out whatever the flags are, whereas the
// index in x_1 is part of the name.
INSTANTIATE_TEST_SUITE_P(
    SimpleVariable, MExpressionPredicates,
    ::testing::Values(PredicateCase{"x", "isSimpleVariable", simple(false, false), true},
                      PredicateCase{"x_1", "isSimpleVariable", simple(false, false), true},
                      PredicateCase{"2x", "isSimpleVariable", simple(true, true), false},
                      PredicateCase{"x^2", "isSimpleVariable", simple(true, true), false},
                      PredicateCase{"-x", "isSimpleVariable", simple(true, true), false},
                      PredicateCase{"xy", "isSimpleVariable", simple(true, true), false},
                      PredicateCase{"pi", "isSimpleVariable", simple(true, true), false},
                      PredicateCase{"e", "isSimpleVariable", simple(true, false), false},
                      PredicateCase{"e", "isSimpleVariable acceptE", simple(false, true), true},
                      PredicateCase{"i", "isSimpleVariable", simple(false, true), false},
                      PredicateCase{"i", "isSimpleVariable acceptI", simple(true, false), true},
                      PredicateCase{"2i", "isSimpleVariable acceptI", simple(true, false), false}));

// Powers, quotients, limits and compositions are not function nodes, but abs, floor and perm are.
// A constant exponent such as pi is not variable. For hasConstantDenominators, x passes because it
// has no denominator at all, while x/pi fails although pi is constant. The last row fails because
// sin lies inside the product 2sin(x), and hasChildOfKind looks only at direct children.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MExpressionPredicates,
    ::testing::Values(PredicateCase{"x^2 + 3/x", "hasFunctionNode", hasFunction, false},
                      PredicateCase{"lim(x,0,f)", "hasFunctionNode", hasFunction, false},
                      PredicateCase{"compose(f,g)", "hasFunctionNode", hasFunction, false},
                      PredicateCase{"1 + 2abs(x)", "hasFunctionNode", hasFunction, true},
                      PredicateCase{"floor(x)", "hasFunctionNode", hasFunction, true},
                      PredicateCase{"x/perm(5,2)", "hasFunctionNode", hasFunction, true},
                      PredicateCase{"acot(x)", "hasFunctionNode", hasFunction, true},
                      PredicateCase{"2^x", "hasVariableExponent", variableExponent, true},
                      PredicateCase{"sin(2^y)", "hasVariableExponent", variableExponent, true},
                      PredicateCase{"x^2", "hasVariableExponent", variableExponent, false},
                      PredicateCase{"x^(2^y)", "hasVariableExponent", variableExponent, true},
                      PredicateCase{"3e^pi", "hasVariableExponent", variableExponent, false},
                      PredicateCase{"x/2 + 1/3", "hasConstantDenominators", constantDenominators, true},
                      PredicateCase{"1 + 1/x", "hasConstantDenominators", constantDenominators, false},
                      PredicateCase{"x/pi", "hasConstantDenominators", constantDenominators, false},
                      PredicateCase{"2^x", "hasConstantDenominators", constantDenominators, false},
                      PredicateCase{"x", "hasConstantDenominators", constantDenominators, true},
                      PredicateCase{"sin(x) + 2", "hasChildOfKind sin", sinChild, true},
                      PredicateCase{"2sin(x) + 1", "hasChildOfKind sin", sinChild, false}));

// The optional fourth argument of lim gives the side: 1 is from the right, and 0 or no argument
// means two-sided. A side of -1 answers false to both queries, and an expression that is no limit
// is not two-sided either. The abs() rows show that a tree can be well formed and still not valid.
INSTANTIATE_TEST_SUITE_P(
    LimitsAndValidity, MExpressionPredicates,
    ::testing::Values(PredicateCase{"lim(x,0,f,1)", "isRightHandLimit", rightHand, true},
                      PredicateCase{"lim(x,0,f)", "isRightHandLimit", rightHand, false},
                      PredicateCase{"lim(x,0,f,-1)", "isRightHandLimit", rightHand, false},
                      PredicateCase{"lim(x,0,f,0)", "isTwoSidedLimit", twoSided, true},
                      PredicateCase{"lim(x,0,f)", "isTwoSidedLimit", twoSided, true},
                      PredicateCase{"lim(x,0,f,1)", "isTwoSidedLimit", twoSided, false},
                      PredicateCase{"lim(x,0,f,-1)", "isTwoSidedLimit", twoSided, false},
                      PredicateCase{"sin(x)", "isTwoSidedLimit", twoSided, false},
                      PredicateCase{"x+abs()", "isWellFormed", wellFormed, true},
                      PredicateCase{"x+abs()", "isValid", valid, false},
                      PredicateCase{"x+sin(1)", "isValid", valid, true}));

// Inside a term the coefficient has to divide as well: 6xxy holds 3xy because 6 / 3 = 2, but 6xy
// does not hold 4x. The numbers 1, -1 and 0 would match nearly everywhere, so they are not found
// inside 2x or 5x; 1 is found in x + 1, where it is a summand. For fractions, x/2 is a factor of
// 3x/4 as x goes into 3x and 2 into 4, while 1/4 fails for x/6 because 4 does not go into 6.
INSTANTIATE_TEST_SUITE_P(
    Containment, MExpressionPredicates,
    ::testing::Values(PredicateCase{"6xxy + 1", "containsSubexpression 3xy", contains("3xy"), true},
                      PredicateCase{"6xy + 1", "containsSubexpression 4x", contains("4x"), false},
                      PredicateCase{"x + 1", "containsSubexpression 1", contains("1"), true},
                      PredicateCase{"2x", "containsSubexpression 1", contains("1"), false},
                      PredicateCase{"2x", "containsSubexpression -1", contains("-1"), false},
                      PredicateCase{"5x", "containsSubexpression 0", contains("0"), false},
                      PredicateCase{"3sin(x + 1)", "containsSubexpression x+1", contains("x+1"), true},
                      PredicateCase{"x^2", "containsSubexpression y", contains("y"), false},
                      PredicateCase{"x", "isFactorOf x*y", factorOf("x*y"), true},
                      PredicateCase{"x/2", "isFactorOf 3x/4", factorOf("3x/4"), true},
                      PredicateCase{"y", "isFactorOf x*z", factorOf("x*z"), false},
                      PredicateCase{"1/3", "isFactorOf x/6", factorOf("x/6"), true},
                      PredicateCase{"1/4", "isFactorOf x/6", factorOf("x/6"), false}));

// Trees the reader cannot give.
TEST(MExpressionPredicateTrees, PayloadAndParseErrorNodes)
{
    const auto matrix = own(node(ExpressionMatrix, {}));
    EXPECT_FALSE(matrix->isValid());
    // A matrix node made without children is not the same tree even as itself, so isSameTree must
    // not take a shortcut on equal addresses.
    EXPECT_FALSE(matrix->isSameTree(*matrix));

    const MExpression error = MExpression::makeParseError();
    EXPECT_EQ(error.kind(), ExpressionInvalid);
    EXPECT_FALSE(error.isWellFormed());
    // Two parse errors do not count as equal, so a comparison of two failed reads cannot pass as a
    // match.
    EXPECT_FALSE(error.isSameTree(MExpression::makeParseError()));

    EXPECT_TRUE(MExpression("x+1").isSameTree(MExpression("x+1")));
    // The comparison follows the order of the children and does not apply the commutative law.
    EXPECT_FALSE(MExpression("x+1").isSameTree(MExpression("1+x")));
}

// --- Variable codes ---------------------------------------------------------------------------------

struct CodeCase
{
    const char* name;
    // Builds a new tree on the heap and hands over ownership; the test body wraps it with own().
    // Being a callable, it runs with the test and not while the table is set up.
    std::function<MExpression*()> make;
    std::function<char(const MExpression&)> ask;
    char expected;
};

class MExpressionVariableCodes : public ::testing::TestWithParam<CodeCase>
{
};

TEST_P(MExpressionVariableCodes, AnswerTheCode)
{
    const CodeCase& c = GetParam();
    const auto e = own(c.make());
    // Compared as integers so that a failure shows the code as a number; the code 0, meaning no
    // single variable, would not be readable as a character.
    EXPECT_EQ(int(c.ask(*e)), int(c.expected));
}

// The caller takes ownership of the result, which lets it serve both as a whole tree and as a
// child passed to node().
MExpression* read(const char* text)
{
    return new MExpression(text);
}

// Answers 0 both when there is no variable and when there are several.
const auto sole = [](const MExpression& e) { return e.soleVariable(); };
// Uses the fallback only when there is no variable at all. With several variables the answer is
// still 0, so 2pi gives t but x + y gives 0.
const auto soleOrT = [](const MExpression& e) { return e.soleVariableOr('t'); };

INSTANTIATE_TEST_SUITE_P(
    Table, MExpressionVariableCodes,
    ::testing::Values(CodeCase{"x among e and pi", [] { return read("3x + pi + e"); }, sole, 'x'},
                      CodeCase{"only e and pi", [] { return read("2pi + e"); }, sole, 0},
                      CodeCase{"two variables", [] { return read("x + y"); }, sole, 0},
                      CodeCase{"x met twice", [] { return read("x + 2x"); }, sole, 'x'},
                      // x and x^-1 must not cancel each other out of the list.
                      CodeCase{"x and its reciprocal", [] { return node(ExpressionSum, {var('x'), var('x', -1)}); },
                               sole, 'x'},
                      CodeCase{"x and its reciprocal, fallback",
                               [] { return node(ExpressionSum, {var('x'), var('x', -1)}); }, soleOrT, 'x'},
                      CodeCase{"fallback for 2pi", [] { return read("2pi"); }, soleOrT, 't'},
                      CodeCase{"no fallback for x + y", [] { return read("x + y"); }, soleOrT, 0},
                      CodeCase{"y instead of the fallback", [] { return read("2y + pi"); }, soleOrT, 'y'},
                      CodeCase{"zero terms are skipped", [] { return node(ExpressionSum, {var('x'), read("0")}); },
                               soleOrT, 'x'}));

TEST(MExpressionVariableLists, CollectedListHoldsEachVariableOnce)
{
    MVariableList list;
    MExpression("x + 2xy + y^3").collectVariables(list);
    EXPECT_EQ(list.count(), 2);
    // Added to what the list already holds.
    MExpression("z + x").collectVariables(list);
    // The second call brings z and x to a list that already holds x and y; only z is new, so the
    // count goes from 2 to 3 and not to 4.
    EXPECT_EQ(list.count(), 3);
}

TEST(MExpressionVariableLists, VariableStringListsPiNeverAndEOnRequest)
{
    // The names come in the order in which they are met: x, then e, then y. Passing true as the
    // second argument leaves e out, and pi is missing in both results.
    MExpression e("x + e^2 + pi*y");
    CString withE;
    CString withoutE;
    EXPECT_STREQ(e.variableString(withE, false).c_str(), "xey");
    EXPECT_STREQ(e.variableString(withoutE, true).c_str(), "xy");
}

TEST(MExpressionVariableLists, VariablesFromTheProductOfAllTerms)
{
    const MExpression e("3xy + 2x + pi");
    MTerm product;
    // Multiplies the variable parts of the terms and drops the coefficients: 3xy and 2x give xxy,
    // not 6xxy. With both flags true, pi is left out as well.
    e.variableProduct(product, true, true);
    EXPECT_EQ(product, MTerm("xxy"));
    e.variableProduct(product, true, false);
    // The same product object is used again, and the earlier xxy is not multiplied in a second
    // time, so the call replaces the old content instead of adding to it.
    EXPECT_EQ(product, MTerm(SymbolCodePi, 1, 1) * MTerm("xxy"));

    int count = 0;
    std::array<char, 8> wide{};
    e.variables(count, wide, true, true);
    // Counts distinct variables, so x is counted once although the product above holds it twice.
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(wide.data(), "xy");
    e.variables(count, wide, true, false);
    // With the last flag false pi is counted too, as the third entry.
    EXPECT_EQ(count, 3);

    // A short buffer is never overrun and still ends the text.
    std::array<char, 2> narrow{'?', '?'};
    e.variables(count, narrow, true, true);
    // The count tells how many variables there are, not how many were written. With room for two
    // characters just x and the terminator fit, so a caller cannot use the count as the length of
    // the text.
    EXPECT_EQ(count, 2);
    EXPECT_EQ(narrow[0], 'x');
    EXPECT_EQ(narrow[1], '\0');
}

// --- Kinds, copies and leading numbers ---------------------------------------------------------------

struct FindCase
{
    const char* text;
    int kind;
    // When set, a match must contain a variable; sin(2) and sin(pi) are then passed over.
    bool needVariable;
    // Selects findKindOrPowerOf in place of findKind; needVariable is not passed on in that case.
    bool powers;
    const char* found; // null: nothing found
};

class MExpressionFindKind : public ::testing::TestWithParam<FindCase>
{
};

TEST_P(MExpressionFindKind, CopiesTheFirstMatch)
{
    const FindCase& c = GetParam();
    const MExpression e(c.text);
    // Starts out holding a real tree, so the check for ExpressionInvalid below proves that a
    // failed search clears the output and does not leave the old content in it.
    MExpression out("y + 1");
    const bool found = c.powers ? e.findKindOrPowerOf(c.kind, out) : e.findKind(c.kind, out, c.needVariable);
    EXPECT_EQ(found, c.found != nullptr);
    if (c.found) {
        EXPECT_EQ(shape(out), c.found);
    } else {
        EXPECT_EQ(out.kind(), ExpressionInvalid);
    }
    if (!c.powers) {
        // hasKind has to agree with findKind for the same kind and flag. The rows that look for
        // powers are left out because their answer comes from another method.
        EXPECT_EQ(e.hasKind(c.kind, c.needVariable), found);
    }
}

// In 2sin(x)^2 the match is the whole power, not the sin inside it. In sin(x) + sin(y)^2 the plain
// sin(x) comes first and wins, so a power is not preferred over an earlier match.
INSTANTIATE_TEST_SUITE_P(Table, MExpressionFindKind,
                         ::testing::Values(FindCase{"sin(2) + sin(x)", ExpressionSin, true, false, "sin(x)"},
                                           FindCase{"sin(2) + sin(x)", ExpressionSin, false, false, "sin(2)"},
                                           FindCase{"sin(pi) + 1", ExpressionSin, true, false, nullptr},
                                           FindCase{"abs(x)", ExpressionLog, false, false, nullptr},
                                           FindCase{"2sin(x)^2", ExpressionSin, false, true, "pow(sin(x),2)"},
                                           FindCase{"sin(x) + sin(y)^2", ExpressionSin, false, true, "sin(x)"},
                                           FindCase{"x^2", ExpressionSin, false, true, nullptr}));

TEST(MExpressionFindKindAliasing, OutMayBeTheSearchedTree)
{
    MExpression e("1 + 2sin(x)");
    // The match is a node inside the very tree that gets overwritten. It must be copied before e
    // is cleared or assigned, or the source would be destroyed while it is still needed.
    EXPECT_TRUE(e.findKind(ExpressionSin, e, false));
    EXPECT_EQ(shape(e), "sin(x)");
}

// The answer is a bit mask with one bit per function. The product row gives 7 = 1 + 2 + 4 for sin,
// cos and tan together and shows that a cos nested inside sin is found; sec with csc gives 24 = 8
// + 16. The inverse function asin sets no bit.
TEST(MExpressionKindQueries, TrigFunctionBits)
{
    const struct
    {
        const char* text;
        int bits;
    } cases[] = {{"sec(x) + csc(x)", 24}, {"sin(cos(x))tan(x)", 7}, {"cot(x)", 32}, {"asin(x) + x", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MExpression(c.text).trigFunctionsUsed(), c.bits) << c.text;
}

TEST(MExpressionKindQueries, LeadingIntegerWritesOnlyWhenThereIsOne)
{
    const struct
    {
        const char* text;
        int expected;
    } cases[] = {{"5", 5}, {"-3x*sin(x)", -3}, {"x^2", 1}, {"sin(x)", 42}, {"(1/2)x", 42}};
    for (const auto& c : cases) {
        // Reset for each case: 42 is a marker that none of the texts contain. For sin(x) and
        // (1/2)x it must survive, while x^2 writes the implied coefficient 1. The return value is
        // true in all five rows, so it does not tell whether out was written.
        int out = 42;
        EXPECT_TRUE(MExpression(c.text).leadingInteger(out)) << c.text;
        EXPECT_EQ(out, c.expected) << c.text;
    }
    int value = 0;
    EXPECT_TRUE(MExpression("-7").toInt(value));
    EXPECT_EQ(value, -7);
}

TEST(MExpressionKindQueries, ChildCopyIsDeepAndBounded)
{
    const MExpression e("x + sin(y)");
    MExpression copy = e.childCopy(1);
    EXPECT_EQ(shape(copy), "sin(y)");
    // The argument of sin in the copy must be a different node from the one in e. If it were
    // shared, changing or deleting one tree would damage the other.
    EXPECT_NE(copy.child(0), e.child(1)->child(0));
    // There are two children, so 2 is the first index past the end; it and -1 give an invalid
    // expression instead of reading outside the list.
    EXPECT_EQ(e.childCopy(2).kind(), ExpressionInvalid);
    EXPECT_EQ(e.childCopy(-1).kind(), ExpressionInvalid);
}

// --- Numeric probes -----------------------------------------------------------------------------------

struct PredicateValueCase
{
    const char* text;
    double x;
    // Variable that receives x, or 0 to let the method pick the only one there is.
    char code;
    bool ok;
    double value;
};

class MExpressionValueAt : public ::testing::TestWithParam<PredicateValueCase>
{
};

TEST_P(MExpressionValueAt, ChoosesTheVariable)
{
    const PredicateValueCase& c = GetParam();
    const MExpression e(c.text);
    // Neither of the two expected answers, so a call that forgets to write the flag fails the next
    // check.
    int ok = -1;
    const double value = e.valueAt(c.x, c.code, &ok);
    EXPECT_EQ(ok, c.ok ? 1 : 0);
    // On failure the method returns kNoValue, which must be an ordinary number for this check to
    // hold, since a NaN never compares equal.
    EXPECT_DOUBLE_EQ(value, c.ok ? c.value : MExpression::kNoValue);
    double out = 0.0;
    // The same question through the second method, which returns success directly and takes the
    // output before the variable code.
    EXPECT_EQ(e.evaluateAtValue(c.x, out, c.code), c.ok);
}

// A constant has a value without any variable, so 3 at x = 7 is 3. x*y fails with code 0 because
// the choice is not unique, and with code x because y has no value. Naming a variable that does
// not occur, as in x + 1 with y, leaves x open and fails too.
INSTANTIATE_TEST_SUITE_P(Table, MExpressionValueAt,
                         ::testing::Values(PredicateValueCase{"x^2", 3.0, 0, true, 9.0},
                                           PredicateValueCase{"t + 1", 1.5, 0, true, 2.5},
                                           PredicateValueCase{"3", 7.0, 0, true, 3.0},
                                           PredicateValueCase{"x*y", 2.0, 0, false, 0.0},
                                           PredicateValueCase{"x*y", 2.0, 'x', false, 0.0},
                                           PredicateValueCase{"t + 1", 1.0, 't', true, 2.0},
                                           PredicateValueCase{"x + 1", 1.0, 'y', false, 0.0}));

struct JumpCase
{
    const char* text;
    double x;
    // Which side is probed; the row with 3, which is none of the named sides, expects false even
    // at a real step.
    int side;
    bool jump;
};

class MExpressionJumps : public ::testing::TestWithParam<JumpCase>
{
};

TEST_P(MExpressionJumps, TellStepsFromPolesAndPoints)
{
    const JumpCase& c = GetParam();
    EXPECT_EQ(MExpression(c.text).isJumpAt(c.x, 'x', c.side), c.jump);
}

// A jump needs finite levels on the side that is asked about. abs(x)/x goes from -1 to 1 at 0 and
// counts from either side, whereas 1/x grows without bound and does not. In (abs(x) - x)/x^2 the
// value is -2/x for negative x, already 2000 at x = -0.001, and 0 for positive x, so only the
// right side passes and asking for both fails.
INSTANTIATE_TEST_SUITE_P(
    Table, MExpressionJumps,
    ::testing::Values(JumpCase{"1/x", 0.0, MExpression::JumpFromBothSides, false},
                      JumpCase{"1/x", 0.0, MExpression::JumpFromRight, false},
                      JumpCase{"abs(x)/x", 0.0, MExpression::JumpFromBothSides, true},
                      JumpCase{"abs(x)/x", 0.0, MExpression::JumpFromLeft, true},
                      JumpCase{"abs(x)/x", 0.0, MExpression::JumpFromRight, true},
                      JumpCase{"abs(x)/x", 0.0, 3, false},
                      JumpCase{"abs(x - 2)/(x - 2)", 2.0, MExpression::JumpFromBothSides, true},
                      JumpCase{"x^2", 0.0, MExpression::JumpFromBothSides, false},
                      // Steep on the left, flat on the right.
                      JumpCase{"(abs(x) - x)/x^2", 0.0, MExpression::JumpFromRight, true},
                      JumpCase{"(abs(x) - x)/x^2", 0.0, MExpression::JumpFromLeft, false},
                      JumpCase{"(abs(x) - x)/x^2", 0.0, MExpression::JumpFromBothSides, false}));

// The first marker belongs to the lower end, whatever order the ends are given in. For abs(x)/x
// with its step at 0, the ends -1 and 0 put the 2 in second, and the ends 1 and 0 put it in first.
TEST(MExpressionJumpEndpoints, MarkersOfAPlottedPiece)
{
    const struct
    {
        const char* text;
        double a;
        double b;
        bool found;
        int first;
        int second;
    } cases[] = {
        {"abs(x)/x", -1.0, 0.0, true, 0, 2},
        {"abs(x)/x", 1.0, 0.0, true, 2, 0}, // ends given in either order
        {"floor(x)", 0.2, 1.5, true, 1, 0},
        {"2floor(x)", 0.7, 1.1, true, 0, 1},
        {"x^2", 0.0, 1.0, false, -1, -1},
    };
    for (const auto& c : cases) {
        // Preset to -1, which is not used as a marker in the rows that find a jump; the x^2 row
        // expects both to read -1 still when the call returns false.
        int first = -1;
        int second = -1;
        EXPECT_EQ(MExpression(c.text).jumpEndpoints(c.a, c.b, 'x', first, second), c.found) << c.text;
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(second, c.second) << c.text;
    }
}

} // namespace
