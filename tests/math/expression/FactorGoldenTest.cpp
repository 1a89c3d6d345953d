// End-to-end rows of the factoring of sums: typed text in, the normal form
// (or, where a row says so, the standard simplification) out. The expected
// side is read by the same reader and written back, so a row states the
// form and the order of the factors, not the writer's spacing. Terms are
// written the way the term writer spells them (xx for the term x²).
//
// Every row is also checked by value at a few points, so a wrong expected
// form cannot hide a wrong factorisation.

#include "GoldenRowSupport.h"

namespace {

class FactorGolden : public testing::TestWithParam<GoldenRow>
{
};

TEST_P(FactorGolden, GivesTheExpectedForm)
{
    expectGoldenRow(GetParam(), [](double x) {
        return std::vector<MExpression::VariableValue>{{'x', x}, {'y', 2.0 - x}, {'a', 3.0}, {'b', -1.5}};
    });
}


// clang-format off
const GoldenRow kFactorRows[] = {
    // Integer polynomials in one variable: factored by the integer
    // factoriser alone, in the order it finds the factors.
    {"x^2-5x+6", kNormalForm, "(x-3)(x-2)"},
    {"x^2-1", kNormalForm, "(x-1)(x+1)"},
    {"x^2+1", kNormalForm, "xx+1"},
    {"x^3-8", kNormalForm, "(x-2)(xx+2x+4)"},
    {"3xx+6x", kNormalForm, "3x(x+2)"},
    {"x^4-5x^2+4", kNormalForm, "(x-2)(x+2)(x-1)(x+1)"},
    {"x^4+x^3-x-1", kNormalForm, "(x-1)(x+1)(xx+x+1)"},
    // Typed in ascending powers, written back that way.
    {"6-5x+x^2", kNormalForm, "(3-x)(2-x)"},
    // Over a common denominator first.
    {"x^4/2-1/2", kNormalForm, "((x-1)(x+1)(xx+1))/2"},
    // A common factor.
    {"6xxy+4xyy", kNormalForm, "2xy(3x+2y)"},
    {"2sin(x)+4", kNormalForm, "2(sin(x)+2)"},
    // aX^2 + cY^2 and aX^2 + bXY + cY^2.
    {"4x^2-9y^2", kNormalForm, "(2x+3y)(2x-3y)"},
    {"2xx-8yy", kNormalForm, "2(x+2y)(x-2y)"},
    {"x^2+5xy+6y^2", kNormalForm, "(x+2y)(x+3y)"},
    {"xxyy+5xy+6", kNormalForm, "(xy+2)(xy+3)"},
    {"xx+yy", kNormalForm, "xx+yy"},
    // The cubic forms.
    {"x^3-8y^3", kNormalForm, "(x-2y)(xx+2xy+4yy)"},
    {"8x^3+12xxy+6xyy+y^3", kNormalForm, "(2x+y)^3"},
    // The special forms stay away from numbers of the coefficient limit.
    {"10000x^2-y^2", kNormalForm, "10000xx-yy"},
    // Linear factors from rational roots, where the integer factoriser
    // does not apply.
    {"0.5x^4-0.5x^3+x-1", kNormalForm, "(x-1)(0.5xxx+1)"},
    // Grouping.
    {"ax+ay+bx+by", kNormalForm, "(x+y)(a+b)"},
    {"ax+bx+ay+by", kNormalForm, "(a+b)(x+y)"},
    // Like summands that are not terms.
    {"2(x+1)^2+3(x+1)^2", kNormalForm, "5(x+1)^2"},
    {"sin(x)-sin(x)", kNormalForm, "0"},
    // The quotient worker cancels through the normal form.
    {"(x^2-1)/(x-1)", kSimplify, "x+1"},
    {"(2x+4)/2", kSimplify, "x+2"},
    {"(x^2-1)/(x-1)", kNormalForm, "x+1"},
    // The standard simplification leaves sums alone.
    {"x^2-1", kSimplify, "xx-1"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, FactorGolden, testing::ValuesIn(kFactorRows));

} // namespace
