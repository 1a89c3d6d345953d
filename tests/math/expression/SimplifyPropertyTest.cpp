// Simplification keeps the value: random trees of sums, products,
// quotients, integer powers, roots, absolute values, logarithms and
// trigonometric functions of small terms in x are simplified (commands 600,
// 601 and 604) and compared with the original at several points, wherever
// both have a value. A simplified tree is never invalid where the original
// has a value.

#include "core/CString.h"
#include "core/RandomHelpers.h"
#include "math/expression/MExpression.h"
#include "math/values/MVariablePower.h"
#include "platform/ThreadRandom.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr uint32_t kSeed = 20261213;
constexpr int kExpressionCount = 600;
constexpr int kMaxDepth = 3;
constexpr double kRelativeTolerance = 1e-6;
constexpr double kSamplePoints[] = {-2.3, -0.7, 0.35, 1.3, 2.9, 4.1};

// Node shapes the generator picks from.
enum Shape : int {
    ShapeLeaf,
    ShapeSum,
    ShapeProduct,
    ShapeQuotient,
    ShapePower,
    ShapeRoot,
    ShapeAbs,
    ShapeLog,
    ShapeTrig,
    ShapeCount,
};

// c·x^k with a small non-zero c and 0 <= k <= 2.
MExpression* randomTerm()
{
    const int coefficient = randomIntInRange(-5, 5, true);
    const int exponent = randomIntInRange(0, 2, false);
    if (exponent == 0)
        return new MExpression(coefficient);
    return new MExpression(MTerm(MNumber(coefficient), MVariablePower('x', exponent)));
}

MExpression* randomTree(int depth)
{
    const int shape = depth >= kMaxDepth ? ShapeLeaf : randomIntInRange(0, ShapeCount - 1, false);
    switch (shape) {
    case ShapeSum: {
        auto* sum = new MExpression(ExpressionSum, randomTree(depth + 1), randomTree(depth + 1));
        if (percentChance(30))
            sum->appendChild(randomTree(depth + 1));
        return sum;
    }
    case ShapeProduct:
        return new MExpression(ExpressionProduct, randomTree(depth + 1), randomTree(depth + 1));
    case ShapeQuotient:
        return new MExpression(ExpressionQuotient, randomTree(depth + 1), randomTree(depth + 1));
    case ShapePower:
        return new MExpression(ExpressionPower, randomTree(depth + 1), new MExpression(randomIntInRange(-2, 3, false)));
    case ShapeRoot:
        return new MExpression(ExpressionRoot, new MExpression(randomIntInRange(2, 3, false)), randomTree(depth + 1));
    case ShapeAbs:
        return new MExpression(ExpressionAbs, randomTree(depth + 1));
    case ShapeLog:
        return new MExpression(ExpressionLog, new MExpression(randomIntInRange(2, 10, false)), randomTree(depth + 1));
    case ShapeTrig:
        return new MExpression(randomIntInRange(ExpressionSin, ExpressionTan, false), randomTree(depth + 1));
    default:
        return randomTerm();
    }
}

bool closeEnough(double a, double b)
{
    return std::abs(a - b) <= kRelativeTolerance * std::max({1.0, std::abs(a), std::abs(b)});
}

class SimplifyProperty : public testing::TestWithParam<int>
{
};

TEST_P(SimplifyProperty, CommandKeepsTheValue)
{
    const int command = GetParam();
    threadSrand(kSeed);
    int compared = 0;
    for (int n = 0; n < kExpressionCount; ++n) {
        const std::unique_ptr<MExpression> original(randomTree(0));
        MExpression simplified(*original);
        simplified.applyCommand(command);
        SCOPED_TRACE(typedTextOf(*original) + "  ->  " + typedTextOf(simplified));

        for (double x : kSamplePoints) {
            double before = 0;
            if (!original->evaluate(&before, 'x', x) || !std::isfinite(before))
                continue;
            ASSERT_TRUE(simplified.isValid()) << "invalid where the input is " << before << " at x = " << x;
            double after = 0;
            if (!simplified.evaluate(&after, 'x', x))
                continue;
            ++compared;
            EXPECT_TRUE(closeEnough(before, after)) << "x = " << x << ": " << before << " became " << after;
        }
    }
    // The generator must give the comparison something to do.
    EXPECT_GT(compared, kExpressionCount);
}

// Standard simplification, the normal form and the simplest of both.
INSTANTIATE_TEST_SUITE_P(Commands, SimplifyProperty,
                         testing::Values(int(MExpression::CommandSimplify), int(MExpression::CommandNormalForm),
                                         int(MExpression::CommandSimplest)));

} // namespace
