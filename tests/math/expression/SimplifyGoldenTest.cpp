// End-to-end rows of the simplifier: typed text in, a command, typed text
// out. The expected side is read by the same reader and written back, so a
// row states the form, not the writer's spacing. Terms are written the way
// the term writer spells them (xx for the term x², which the reader keeps
// as one term; x^2 would read as a power node).
//
// Every row is also checked by value at a few points, so a wrong expected
// form cannot hide a wrong result.

#include "GoldenRowSupport.h"

namespace {

class SimplifyGolden : public testing::TestWithParam<GoldenRow>
{
};

// y is held at 2.
TEST_P(SimplifyGolden, GivesTheExpectedForm)
{
    expectGoldenRow(GetParam(), [](double x) {
        return std::vector<MExpression::VariableValue>{{'x', x}, {'y', 2.0}};
    });
}

constexpr int kSimplest = MExpression::CommandSimplest;

// clang-format off
const GoldenRow kRows[] = {
    // like terms: 2x + 3x -> 5x
    {"2x+3x+y", kSimplify, "5x+y"},
    // numeric fractions: 1/2 + 1/3 -> 5/6
    {"1/2+1/3", kSimplify, "5/6"},
    // a sum with a fraction over one denominator
    {"x+1/x", kSimplify, "(xx+1)/x"},
    {"1/x+1/y", kSimplify, "(y+x)/(xy)"},
    // products and powers of sums multiplied out
    {"(x+1)(x+2)", kSimplify, "xx+3x+2"},
    {"(x+1)^3", kSimplify, "xxx+3xx+3x+1"},
    {"2(x+y)/2", kSimplify, "x+y"},
    // roots: perfect powers leave the radical
    {"root(2,50)", kSimplify, "5root(2,2)"},
    {"sqrt(12xx)", kSimplify, "2abs(x)root(2,3)"},
    {"x^(1/2)", kSimplify, "root(2,x)"},
    // radicals leave the denominator: 1/sqrt(2) -> sqrt(2)/2
    {"1/sqrt(2)", kSimplify, "sqrt(2)/2"},
    // numbers: 2^3 -> 8, comb(5, 2) -> 10, |-3| -> 3
    {"2^3", kSimplify, "8"},
    {"comb(5,2)", kSimplify, "10"},
    {"abs(-3)", kSimplify, "3"},
    {"log(2,8)", kSimplify, "3"},
    // limit by substitution
    {"lim(x,2,x^2)", kSimplify, "4"},
    // common factors cancel
    {"(x+1)(x+2)/((x+2)(x+3))", kSimplify, "(x+1)/(x+3)"},
    {"x/x", kSimplify, "1"},
    // quotient factors merged into one quotient still cancel
    {"(x/y)*(y/z)", kSimplify, "x/z"},
    {"(2/3)*(5/4)", kSimplify, "5/6"},
    {"(2/3)/(4/5)", kSimplify, "5/6"},
    // |x|·|x|·|x| -> x²·|x|
    {"abs(x)*abs(x)*abs(x)", kSimplify, "xx*abs(x)"},
    // exact trigonometric values, in degrees
    {"sin(15)", kSimplify, "(sqrt(6)-sqrt(2))/4"},
    {"sin(30)", kSimplify, "1/2"},
    {"asin(1/2)", kSimplify, "30"},
    // b^log(b, x) -> x
    {"e^(ln(x))", kSimplify, "x"},
    {"2^log(2,x)", kSimplify, "x"},
    // the steps of a power: (x^a)^b, |x|^2, x^0, x^1, x^(-n), (a/b)^n
    {"(x^2)^3", kSimplify, "xxxxxx"},
    {"abs(x)^2", kSimplify, "xx"},
    {"x^0", kSimplify, "1"},
    {"x^1", kSimplify, "x"},
    {"x^(-2)", kSimplify, "1/(xx)"},
    {"(x/y)^2", kSimplify, "xx/(yy)"},
    // 0·x -> 0
    {"0*x", kSimplify, "0"},
    // logarithms: log(b, 1) -> 0, log(b, b) -> 1
    {"log(2,1)", kSimplify, "0"},
    {"log(x,x)", kSimplify, "1"},
    // small kinds
    {"floor(3.7)", kSimplify, "3"},
    {"floor(floor(x))", kSimplify, "floor(x)"},
    {"factorial(0)", kSimplify, "1"},
    {"comb(2+3,2)", kSimplify, "10"},
    {"abs((x+1)^2)", kSimplify, "xx+2x+1"},
    {"lim(x,0,abs(x)/x,-1)", kSimplify, "-1"},
    {"lim(x,0,abs(x)/x,1)", kSimplify, "1"},
    {"lim(x,2,abs(x)/x)", kSimplify, "1"},
    // the sides disagree: no limit, the node stays
    {"lim(x,0,abs(x)/x)", kSimplify, "lim(x,0,abs(x)/x)"},
    {"acos(1/2)", kSimplify, "60"},
    // nested compositions are spliced
    {"compose(sin(x),compose(cos(x),x))", kSimplify, "compose(sin(x),cos(x),x)"},
    // the normal form keeps products and places the sign
    {"(x+1)(x-1)", kNormalForm, "(x+1)(x-1)"},
    {"3/(-2x)", kNormalForm, "-3/(2x)"},
    {"x/(-3)", kNormalForm, "-x/3"},
    {"(-1)*(-1)*x", kNormalForm, "x"},
    {"2x+3x", kNormalForm, "5x"},
    // the simplest form: the normal form only when strictly simpler
    {"2(x+y)", kSimplest, "2x+2y"},
    {"(x+1)(y+1)", kSimplest, "(x+1)(y+1)"},
    // exponent forms: split again (641) or kept as one quotient (643)
    {"1/x+1/y", MExpression::CommandPositiveExponents, "1/x+1/y"},
    {"1/x+1/y", MExpression::CommandPositiveExponentsJoined, "(y+x)/(xy)"},
    {"x^2*y^(-3)", MExpression::CommandSingleQuotient, "x^2/y^3"},
    // the combined quotient form: one quotient, fractional powers as roots
    {"x*(1/y)", MExpression::CommandCombinedQuotient, "x/y"},
    {"x^(1/2)*x", MExpression::CommandCombinedQuotient, "root(2,x^3)"},
    // the power rules of 607
    {"(2x)^3", MExpression::CommandPowerRules, "8xxx"},
    // light codes
    {"x*3", MExpression::CommandOrderFactors, "3x"},
    {"x+0", MExpression::CommandTidy, "x"},
    {"-1*(-2x)", MExpression::CommandFoldLeadingMinusOne, "2x"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, SimplifyGolden, testing::ValuesIn(kRows));

// Undefined forms become the invalid kind, never a value.
TEST(SimplifyGoldenUndefined, UndefinedFormsBecomeInvalid)
{
    for (const char* text : {"0^0", "log(1,5)", "1/(x-x)", "root(0,5)", "0^(-2)"}) {
        SCOPED_TRACE(text);
        MExpression e(text);
        e.applyCommand(MExpression::CommandSimplify);
        EXPECT_FALSE(e.isValid());
    }
}

// Huge expansions stay unexpanded instead of exhausting memory.
TEST(SimplifyGoldenUndefined, HugePowersStayUnexpanded)
{
    MExpression e("(x+1)^100000");
    e.applyCommand(MExpression::CommandSimplify);
    ASSERT_TRUE(e.isValid());
    EXPECT_EQ(e.kind(), ExpressionPower);
}

} // namespace
