/*
 * Tests roots, logarithms, absolute values and floors at several depths: one rewrite step on a
 * freshly parsed tree, helpers that split a root factor or find a logarithm, and whole
 * simplification. Most cases are table rows run through parameterised fixtures that hold no state,
 * so rows do not affect one another. Step results are mostly compared by tree shape, which shows
 * forms such as pow(x,2) as they stand, while simplified results are compared by typed text.
 */
#include "ExpressionTestTrees.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace trees;

namespace {

// Typed text expected when simplification ends in an invalid expression, as for a root of index 0
// or a logarithm to base 1. It is compared character by character, including the space at the end.
constexpr const char* kIllegal = "# Illegal expression-Error 86 # ";

// --- One step on a parsed tree -----------------------------------------------------------------

struct RootStepCase
{
    const char* input;
    std::function<bool(MExpression&)> step;
    // The step's return value, which is not the same as whether the tree differs: foldLog returns
    // false for log(1, 5) although the tree becomes ERR, while foldTrivialRoot returns true when
    // root(0, x) does.
    bool changed;
    const char* after; // shape of the tree afterwards
};

class RootLogAbsSteps : public ::testing::TestWithParam<RootStepCase>
{
};

TEST_P(RootLogAbsSteps, RewriteAsDescribed)
{
    const RootStepCase& c = GetParam();
    MExpression e(c.input);
    // Checking the parse first ensures that an ERR shape below comes from the step and not from
    // the input text.
    ASSERT_TRUE(e.isValid()) << c.input;
    EXPECT_EQ(c.step(e), c.changed) << c.input;
    EXPECT_EQ(shape(e), c.after) << c.input;
}

const auto trivialRoot = [](MExpression& e) { return e.foldTrivialRoot(); };
const auto domain = [](MExpression& e) { return e.foldLog(); };
// One call removes all the surplus levels: three nested absolute values become one.
const auto nestedAbs = [](MExpression& e) { return e.collapseNestedAbs(); };
// Rounds down, not towards zero: -7/2 is -3.5 and gives -4.
const auto floorValue = [](MExpression& e) { return e.foldFloor(); };
// Divides the exponent by the index: root(3, x^6) gives 6/3 = 2. Under an even index the base
// needs bars, because x^2 hides the sign of x: at x = -4, root(4, 16) is 2, which is
// abs(-4)^(1/2). A term with a coefficient, such as 2xxxxxx, is raised to 1/3 as a whole.
const auto toPower = [](MExpression& e) { return e.rootToPower(MExpression::CommandSimplify); };
// rootsToPowers is called for its effect only, so the constant true merely fills the changed
// column and the shape is the real check. Nested roots are converted one by one without
// multiplying their exponents.
const auto allToPowers = [](MExpression& e) {
    e.rootsToPowers();
    return true;
};
// The denominator of the exponent becomes the index and the numerator stays on the radicand:
// y^(2/3) becomes root(3, y^2).
const auto allToRoots = [](MExpression& e) {
    e.fractionalPowersToRoots();
    return true;
};
// With these arguments a root of a plain number is kept: root(2, 3) stays while root(2, x) becomes
// a power.
const auto variableRootsToPowers = [](MExpression& e) {
    e.rootsToPowersDeep(0, nullptr, true);
    return true;
};

INSTANTIATE_TEST_SUITE_P(
    Table, RootLogAbsSteps,
    ::testing::Values(
        RootStepCase{"root(0, x)", trivialRoot, true, "ERR"}, RootStepCase{"root(1, x)", trivialRoot, true, "x"},
        RootStepCase{"root(3, 0)", trivialRoot, true, "0"}, RootStepCase{"root(5, 1)", trivialRoot, true, "1"},
        RootStepCase{"root(3, x)", trivialRoot, false, "root(3,x)"},
        // The domain of logarithms; log(b, 1) is 0 for any base.
        RootStepCase{"log(1, 5)", domain, false, "ERR"}, RootStepCase{"log(-2, 5)", domain, false, "ERR"},
        RootStepCase{"log(2, 0)", domain, false, "ERR"}, RootStepCase{"log(2, -3)", domain, false, "ERR"},
        RootStepCase{"log(b, 1)", domain, true, "0"}, RootStepCase{"ln(1)", domain, true, "0"},
        RootStepCase{"log(2, x)", domain, false, "log(2,x)"},
        RootStepCase{"abs(abs(abs(x)))", nestedAbs, true, "abs(x)"}, RootStepCase{"abs(x)", nestedAbs, false, "abs(x)"},
        RootStepCase{"floor(3.7)", floorValue, true, "3"}, RootStepCase{"floor(-7/2)", floorValue, true, "-4"},
        RootStepCase{"floor(x)", floorValue, false, "floor(x)"},
        // Beyond the int range the floor stays rather than saturating.
        RootStepCase{"floor(10^12 + 0.5)", floorValue, false, "floor(sum(pow(10,12),0.5))"},
        RootStepCase{"root(3, x^6)", toPower, true, "pow(x,2)"},
        // An even power under an even root keeps the sign away.
        RootStepCase{"root(4, x^2)", toPower, true, "pow(abs(x),quot(1,2))"},
        RootStepCase{"root(2, (x+1)^4)", toPower, true, "pow(abs(sum(x,1)),2)"},
        RootStepCase{"root(3, 2xxxxxx)", toPower, true, "pow(2xxxxxx,quot(1,3))"},
        RootStepCase{"root(3, x)", allToPowers, true, "pow(x,quot(1,3))"},
        RootStepCase{"root(2, root(3, x))", allToPowers, true, "pow(pow(x,quot(1,3)),quot(1,2))"},
        RootStepCase{"x^(1/2) + y^(2/3)", allToRoots, true, "sum(root(2,x),root(3,pow(y,2)))"},
        RootStepCase{"root(2, 3) + root(2, x)", variableRootsToPowers, true, "sum(root(2,3),pow(x,quot(1,2)))"}));

// --- Factors leaving a root ----------------------------------------------------------------------

struct ExtractCase
{
    const char* factor;
    int n;
    // Copied into the options of the call: 1 puts bars around what leaves an even root, 0 leaves
    // them out. An odd index needs none either way.
    int absForEvenRoots;
    const char* outside;
    // What stays under the root, so that outside^n times inside gives the factor back, up to the
    // sign that the bars settle. When nothing stays, this is 1, and likewise outside is 1 when
    // nothing leaves.
    const char* inside;
};

class RootFactorExtraction : public ::testing::TestWithParam<ExtractCase>
{
};

TEST_P(RootFactorExtraction, SplitsOutsideFromInside)
{
    const ExtractCase& c = GetParam();
    MSimplifyOptions options;
    options.absForEvenRoots = c.absForEvenRoots;
    MExpression outside;
    MExpression inside;
    MExpression::extractRootFactor(MExpression(c.factor), c.n, outside, inside, &options);
    EXPECT_EQ(shape(outside), c.outside) << c.factor;
    EXPECT_EQ(shape(inside), c.inside) << c.factor;
}

// The exponent is divided by the index with remainder: for (x+1)^7 and index 3, 7 = 2 * 3 + 1, so
// a square leaves and one factor stays. With (x+1)^2 and index 2 there is no remainder and the
// inside is 1.
INSTANTIATE_TEST_SUITE_P(Table, RootFactorExtraction,
                         ::testing::Values(ExtractCase{"(x+1)^3", 2, 1, "abs(sum(x,1))", "sum(x,1)"},
                                           ExtractCase{"(x+1)^3", 2, 0, "sum(x,1)", "sum(x,1)"},
                                           ExtractCase{"(x+1)^7", 3, 1, "pow(sum(x,1),2)", "sum(x,1)"},
                                           ExtractCase{"(x+1)^2", 2, 1, "abs(sum(x,1))", "1"},
                                           // A power below the index stays whole.
                                           ExtractCase{"(x+1)^(-3)", 2, 1, "1", "pow(sum(x,1),-3)"},
                                           ExtractCase{"sin(x)", 2, 1, "1", "sin(x)"}));

// --- Whole simplification ----------------------------------------------------------------------

struct RootGoldenCase
{
    const char* input;
    const char* expected;
};

class RootLogSimplification : public ::testing::TestWithParam<RootGoldenCase>
{
};

TEST_P(RootLogSimplification, GivesTheExpectedText)
{
    const RootGoldenCase& c = GetParam();
    MExpression e(c.input);
    e.applyCommand(MExpression::CommandSimplify);
    EXPECT_EQ(typedTextOf(e), c.expected) << c.input;
}

// Numbers give up their perfect powers: 50 = 25 * 2 gives 5 * root(2, 2). Where no power reaches
// the index, as in root(3, (x+1)^2*(y+2)), the radicand is multiplied out instead. In the sign
// rows root(2, 11) is about 3.32, so 4 - root(2, 11) is about 0.68: its negative yields i, while
// -4(-4 + root(2, 11)) is positive and only the factor 2 comes out.
INSTANTIATE_TEST_SUITE_P(
    Table, RootLogSimplification,
    ::testing::Values(RootGoldenCase{"root(2, 50)", "5 * root(2, 2)"}, RootGoldenCase{"root(2, 12)", "2 * root(2, 3)"},
                      RootGoldenCase{"sqrt(x^2)", "abs(x)"}, RootGoldenCase{"root(3, x^6)", "xx"},
                      RootGoldenCase{"root(2, 4/9)", "2 / 3"}, RootGoldenCase{"root(2, root(3, x))", "root(6, x)"},
                      RootGoldenCase{"root(0, x)", kIllegal}, RootGoldenCase{"root(2, 0^(-1))", kIllegal}, RootGoldenCase{"root(1, x)", "x"},
                      RootGoldenCase{"log(2, 8)", "3"}, RootGoldenCase{"log(4, 2)", "1 / 2"}, RootGoldenCase{"log(3, 3)", "1"},
                      RootGoldenCase{"log(2, 2^x)", "x"}, RootGoldenCase{"log(x, x^3)", "3"},
                      RootGoldenCase{"log(b, xyz)", "log(b, xyz)"}, RootGoldenCase{"log(1, 5)", kIllegal},
                      RootGoldenCase{"log(2, 0)", kIllegal}, RootGoldenCase{"ln(1)", "0"}, RootGoldenCase{"floor(3.7)", "3"},
                      RootGoldenCase{"abs(abs(x))", "abs(x)"},
                      // powers reaching the index leave the root, alone or among factors; the rest stays
                      RootGoldenCase{"root(3, (x+1)^4)", "(x + 1) * root(3, (x + 1))"},
                      RootGoldenCase{"root(3, (x+1)^3*(y+2))", "(x + 1) * root(3, (y + 2))"},
                      RootGoldenCase{"sqrt((x+1)^2*(x+2))", "abs((x + 1)) * root(2, (x + 2))"},
                      RootGoldenCase{"root(3, (x+1)^2*(y+2))", "root(3, (xxy + 2xx + 2xy + 4x + y + 2))"},
                      // a negative coefficient leaves an even root as i only when the radicand is not a
                      // positive number: -(-4 + √11) is, and its root is real
                      RootGoldenCase{"root(2, -(-4 + root(2, 11)))", "root(2, (4 + (-1 * root(2, 11))))"},
                      RootGoldenCase{"root(2, -4(-4 + root(2, 11)))", "2 * root(2, (4 + (-1 * root(2, 11))))"},
                      RootGoldenCase{"root(4, -16(-4 + root(2, 11)))", "2 * root(4, (4 + (-1 * root(2, 11))))"},
                      RootGoldenCase{"root(2, -(4 - root(2, 11)))", "i * root(2, (4 + (-1 * root(2, 11))))"},
                      RootGoldenCase{"root(2, -(x + 1))", "i * root(2, (x + 1))"}));

TEST(RootSimplification, AbsoluteValuesForEvenRootsFollowTheOption)
{
    MSimplifyOptions options;
    MExpression withBars("sqrt(x^2)");
    withBars.simplifyNode(&options);
    EXPECT_EQ(typedTextOf(withBars), "abs(x)");

    // The default options gave the bars above. Without them the result equals the root only for x
    // >= 0: at x = -3, sqrt(9) is 3, not x.
    options.absForEvenRoots = 0;
    MExpression withoutBars("sqrt(x^2)");
    withoutBars.simplifyNode(&options);
    EXPECT_EQ(typedTextOf(withoutBars), "x");
}

// Calls the root worker directly, without a command around it, so that merging and extracting are
// shown to be its own work. Merging multiplies the indices, 2 * 3 = 6.
TEST(RootSimplification, NormalisingWorkerMergesAndExtracts)
{
    MExpression merged("root(2, root(3, x))");
    merged.normalizeRoot();
    EXPECT_EQ(typedTextOf(merged), "root(6, x)");

    MExpression extracted("root(2, 50)");
    extracted.normalizeRoot();
    EXPECT_EQ(typedTextOf(extracted), "5 * root(2, 2)");

    MExpression invalid("root(0, x)");
    // An index of 0 is reported through the node itself, which turns invalid in place, so the
    // caller has to look at its kind.
    invalid.normalizeRoot();
    EXPECT_EQ(invalid.kind(), ExpressionInvalid);
}

// Bars go only when the sign of the argument is known: -4 becomes 4, but x could be negative and
// keeps them.
TEST(AbsNormalisation, NumericArgumentsLoseTheBars)
{
    MExpression negative("abs(-4)");
    negative.normalizeAbs();
    EXPECT_EQ(typedTextOf(negative), "4");

    MExpression variable("abs(x)");
    variable.normalizeAbs();
    EXPECT_EQ(shape(variable), "abs(x)");
}

TEST(LogarithmRules, SplitProductsAndQuotientsOfPowers)
{
    struct Case
    {
        const char* x;
        const char* base;
        bool found;
        const char* log;
    };
    // The argument is read as a power of the base: 1/8 is 2^(-3), and root(3, 4) is 2^(2/3). 3 is
    // no rational power of 2, so that search reports failure instead of an approximate number.
    const Case cases[] = {
        {"8", "2", true, "3"},          {"1/8", "2", true, "-3"},  {"2^x", "2", true, "x"},
        {"root(3, 4)", "2", true, "2 / 3"}, {"3", "2", false, ""}, {"xy", "b", false, ""},
    };
    for (const Case& c : cases) {
        MExpression out;
        ASSERT_EQ(MExpression::logarithmOf(MExpression(c.x), MExpression(c.base), out), c.found) << c.x;
        // After a failed search the content of out is not specified here, so it is read only on
        // success.
        if (c.found) {
            EXPECT_EQ(typedTextOf(out), c.log) << c.x;
        }
    }

    // Terms relate through the one exponent ratio of their variables and
    // coefficients: 8x^6 = (2x^2)^3, while 8x^6 and 2x^3 do not relate.
    MExpression out;
    // Built as MTerm directly, so that coefficient and variables sit in one node. The variables
    // give the ratio 6/2 = 3, and the coefficients agree because 2^3 = 8.
    EXPECT_TRUE(MExpression::logarithmOf(MExpression(MTerm("8xxxxxx")), MExpression(MTerm("2xx")), out));
    EXPECT_EQ(typedTextOf(out), "3");
    // Here the variables ask for 6/3 = 2, but 2^2 is 4 and not 8, so no single exponent fits both.
    EXPECT_FALSE(MExpression::logarithmOf(MExpression(MTerm("8xxxxxx")), MExpression(MTerm("2xxx")), out));
}

} // namespace
