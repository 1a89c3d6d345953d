/*
 * Draws random limits of trigonometric functions and checks each answer against the function's own
 * values at and beside the point. The defined kinds must match the value at the point; the
 * asymptote kind must have no value there, and the sign just beside it decides which infinity is
 * right. Forms and points are gathered over the seeds to show that the draws vary.
 */
#include "catalog/TrigLimitBuilder.h"

#include "catalog/RationalForms.h"
#include "support/CalculusBuilderTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

constexpr double kPiNumber = 3.14159265358979323846;
// Bits of MExpression::trigFunctionsUsed.
constexpr int kSinBit = 1;
constexpr int kCosBit = 2;

// f in radians at a double; nullopt where it has no finite value.
std::optional<double> radianValueAt(const MExpression& f, double x)
{
    // The angle unit is set on a copy so that the caller's function stays as built.
    MExpression copy(f);
    copy.setDisplayCodeTree(AngleRadians);
    double value = 0.0;
    // At a double close to an asymptote the result may be huge instead of failing: tan at the
    // double nearest pi/2 is about 1.6e16. The 1e9 limit counts it as undefined.
    if (!copy.evaluateAtValue(x, value, 'x') || !std::isfinite(value) || std::fabs(value) > 1e9)
        return std::nullopt;
    return value;
}

// The point must be one of the special angles k·pi/6 or k·pi/4 in [-pi, pi].
bool isSpecialAngle(double p)
{
    for (int steps : {4, 6}) {
        // 2pi/3 gives 8/3 quarter steps, which is not whole, but 4 sixth steps, which is. The
        // limit |k| <= steps keeps p within [-pi, pi].
        const double k = p * steps / kPiNumber;
        if (std::fabs(k - std::round(k)) < 1e-9 && std::fabs(k) <= steps)
            return true;
    }
    return false;
}

struct TrigCase
{
    int kind;
    int side;
};

// Every value other than 0 and 1 of the side reads as from the left.
const TrigCase kTrigCases[] = {
    {TrigLimitAnyDefined, 0}, {TrigLimitAsymptoteDefined, 0}, {TrigLimitAsymptoteDefined, 1},
    {TrigLimitAtAsymptote, 0}, {TrigLimitAtAsymptote, 1},       {TrigLimitAtAsymptote, -1},
    {TrigLimitAtAsymptote, 5},
};

TEST(TrigLimitBuilderTest, LimitsAgreeWithTheFunctionNearThePoint)
{
    for (const TrigCase& c : kTrigCases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << ", side " << c.side);
        std::set<int> formsSeen;
        std::set<long> pointsSeen;
        forSeeds(300, [&](int) {
            MExpression function;
            MExpression limit;
            // 17 is no special angle, so a point the builder left untouched fails the check below.
            MExpression point("17");
            ASSERT_TRUE(randomTrigFunctionLimit(c.kind, variableX(), function, limit, point, c.side));
            const int forms = function.trigFunctionsUsed();
            formsSeen.insert(forms);
            const double p = constantValue(point);
            EXPECT_TRUE(isSpecialAngle(p)) << textOf(point);
            pointsSeen.insert(std::lround(p * 1e6));
            if (c.kind != TrigLimitAnyDefined) {
                EXPECT_EQ(forms & (kSinBit | kCosBit), 0) << textOf(function);
            }

            const std::optional<double> at = radianValueAt(function, p);
            if (c.kind != TrigLimitAtAsymptote) {
                ASSERT_TRUE(limit.isValid()) << textOf(function) << " at " << textOf(point);
                ASSERT_TRUE(at.has_value()) << textOf(function) << " at " << textOf(point);
                EXPECT_NEAR(constantValue(limit), *at, 1e-9) << textOf(function) << " at " << textOf(point);
                EXPECT_LE(std::fabs(*at), 3.0 + 1e-12);
                return;
            }
            EXPECT_FALSE(at.has_value()) << textOf(function) << " at " << textOf(point);
            if (c.side == 0) {
                EXPECT_TRUE(isNonexistentLimit(limit)) << textOf(limit);
                return;
            }
            // A simple pole such as that of tan has a size near 1e7 at this distance, well above
            // the 1e5 asked for.
            const double beside = definedValueAt(function, c.side == 1 ? p + 1e-7 : p - 1e-7);
            MExpression expected = beside > 0 ? infinityExpression() : -infinityExpression();
            EXPECT_TRUE(limit == expected) << textOf(function) << " at " << textOf(point) << ": " << textOf(limit);
            EXPECT_GT(std::fabs(beside), 1e5);
        });
        // Every form of the kind and points on both sides of 0 come up.
        EXPECT_EQ(formsSeen.size(), c.kind == TrigLimitAnyDefined ? 6u : 4u);
        // The set is sorted, so its first and last entries are the extremes.
        EXPECT_TRUE(*pointsSeen.begin() < 0 && *pointsSeen.rbegin() > 0);
    }
}

} // namespace
