// The builders under the names the limit question types call them by, and
// the limit values those types rely on: a limit that does not exist
// simplifies to the invalid expression, infinity is a term of its own.

#include "catalog/RationalForms.h"
#include "catalog/SmallCalculusBuilders.h"
#include "catalog/TrigLimitBuilder.h"
#include "support/CalculusBuilderTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace limitbuildernamestest {

// x + 1 wrapped, then valued at x = 7 (in radians for the trigonometric
// types): the root index or the function each type names.
TEST(LimitBuilderNamesTest, ComposeWithFunctionWrapsInTheNamedRootOrFunction)
{
    struct Case
    {
        int type;
        int low;
        int high;
        double expected;
    };
    const double v = 8.0;
    const Case cases[] = {
        {5, 3, 3, std::cbrt(v)},      {5, 4, 4, std::pow(v, 0.25)}, {5, 6, 6, std::pow(v, 1.0 / 6)},
        {5, 7, 7, std::sqrt(v)},      {5, 2, 3, std::sqrt(v)},      {6, 0, 0, std::sin(v)},
        {7, 0, 0, std::cos(v)},       {8, 0, 0, std::tan(v)},       {9, 0, 0, 1 / std::sin(v)},
        {10, 0, 0, 1 / std::cos(v)},  {11, 0, 0, 1 / std::tan(v)},
    };
    for (const Case& c : cases) {
        MExpression f = variableX() + MExpression(1);
        ASSERT_TRUE(composeWithFunction(c.type, c.low, c.high, f, MExpression(0))) << c.type;
        f.setDisplayCodeTree(AngleRadians);
        EXPECT_NEAR(definedValueAt(f, 7.0), c.expected, 1e-9) << c.type << " " << c.low << " " << textOf(f);
    }
    for (int type : {0, 4, 12}) {
        MExpression f = variableX();
        EXPECT_FALSE(composeWithFunction(type, 3, 3, f, MExpression(0))) << type;
        EXPECT_EQ(textOf(f), textOf(variableX()));
    }
}

TEST(LimitBuilderNamesTest, MakeLimitProblemGivesTheValueAtThePointOrRefusesAnUnknownKind)
{
    forSeeds(30, [](int) {
        MExpression f;
        MExpression limit;
        MExpression point;
        ASSERT_TRUE(makeLimitProblem(TrigLimitAnyDefined, variableX(), f, limit, point, 0));
        f.setDisplayCodeTree(AngleRadians);
        EXPECT_NEAR(definedValueAt(f, constantValue(point)), constantValue(limit), 1e-9) << textOf(f);
    });
    MExpression f;
    MExpression limit;
    MExpression point;
    EXPECT_FALSE(makeLimitProblem(3, variableX(), f, limit, point, 0));
    EXPECT_FALSE(f.isValid());
    EXPECT_FALSE(limit.isValid());
}

TEST(LimitBuilderNamesTest, ALimitThatDoesNotExistSimplifiesToTheInvalidExpression)
{
    MExpression none = nonexistentLimit();
    EXPECT_TRUE(isNonexistentLimit(none));
    none.simplify(MExpression::CommandSimplify);
    EXPECT_FALSE(none.isValid());
    MExpression quotient = MExpression(1) / MExpression(0);
    quotient.simplify(MExpression::CommandSimplify);
    EXPECT_FALSE(quotient.isValid());
    const MExpression infinity = infinityExpression();
    EXPECT_TRUE(infinity.isValid());
    EXPECT_FALSE(isNonexistentLimit(infinity));
}

} // namespace limitbuildernamestest
