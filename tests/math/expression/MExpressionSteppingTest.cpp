#include "math/expression/MExpression.h"
#include "math/expression/MExpressionStepping.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct SteppingCase
{
    const char* text;
    bool mayStep;
};

void PrintTo(const SteppingCase& c, std::ostream* os)
{
    *os << "'" << c.text << "'";
}

class MExpressionStepping : public ::testing::TestWithParam<SteppingCase>
{
};

TEST_P(MExpressionStepping, StepsOnlyWhereAPieceCan)
{
    const SteppingCase& c = GetParam();
    const MExpression e(c.text);
    ASSERT_NE(e.kind(), ExpressionInvalid) << "the reader refused the text";
    EXPECT_EQ(mayStepFinitely(e), c.mayStep);
}

INSTANTIATE_TEST_SUITE_P(
    Functions, MExpressionStepping,
    ::testing::Values(
        // Analytic everywhere, or but at poles and holes.
        SteppingCase{"x^3 - 2x + 1", false}, SteppingCase{"3sin(2x - 1) + 2", false},
        SteppingCase{"atan(x^2)", false}, SteppingCase{"2^(x + 1) - 3", false}, SteppingCase{"e^(x^2)", false},
        SteppingCase{"(x^2 - 1)/(x - 1)", false}, SteppingCase{"1/(x^2 - 4) + x", false},
        SteppingCase{"2csc(2x + 1) - 2", false}, SteppingCase{"tan(x)cot(x)", false},
        SteppingCase{"sin(x)/x", false}, SteppingCase{"(x + 1)^(-2)", false},
        // One logarithm, scaled and shifted: its values end at its poles.
        SteppingCase{"log(4, 2x + 9) - 3", false}, SteppingCase{"-2ln(x^2 - 1) + 1/x", false},
        SteppingCase{"ln(tan(x))", false},
        // Steps, and ends of values short of a pole.
        SteppingCase{"floor(x)", true}, SteppingCase{"abs(x)/x", true}, SteppingCase{"sqrt(x)", true},
        SteppingCase{"x^(1/2)", true}, SteppingCase{"asin(x/2)", true}, SteppingCase{"atan(1/x)", true},
        SteppingCase{"1/(1 + e^(1/x))", true}, SteppingCase{"sin(1/x)", true}, SteppingCase{"tan(1/x)", true},
        // A factor or a second logarithm may meet a logarithm's pole.
        SteppingCase{"(x - 1)ln(x - 1)", true}, SteppingCase{"ln(x) - ln(2x)", true},
        SteppingCase{"1/ln(x)", true}, SteppingCase{"ln(x)/(1/x)", true}, SteppingCase{"ln(ln(x))", true},
        SteppingCase{"x^x", true}));

} // namespace
