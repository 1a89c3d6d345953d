/*
 * Checks that MPolarRadii returns exactly what evaluating the expression gives, and that repeated
 * requests for one angle cost a single evaluation. Undefined angles are covered too and must come
 * back as an empty optional.
 */
#include "graphs/PolarCurveSampler.h"

#include "math/expression/MExpression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

struct RadiusRow {
    const char* curve;
    double degrees;
    bool defined;
};

// Defined and undefined angles of curves with a pole, a root and a
// constant radius (variable 0).
const RadiusRow kRows[] = {
    {"2+3cos(theta)", 60.0, true},
    {"2+3cos(theta)", 180.0, true},
    {"4/(1-cos(theta))", 0.0, false},
    {"4/(1-cos(theta))", 90.0, true},
    {"sqrt(9cos(2theta))", 30.0, true},
    {"sqrt(9cos(2theta))", 90.0, false},
    {"3", 45.0, true},
};

TEST(MPolarRadiiTest, EachAngleIsTheExpressionsOwnValueAndIsEvaluatedOnce)
{
    for (const RadiusRow& row : kRows) {
        MExpression f{CString(row.curve)};
        f.tidy();
        const int variable = f.variableCount(kSkipE, kSkipPi) == 1 ? int(f.soleVariable()) : 0;
        MPolarRadii radii(f, variable);
        double expected = 0.0;
        // A value counts as defined only if evaluation succeeds and the result is finite, so both
        // a failure and an infinity end up undefined.
        const bool defined = f.evaluate(&expected, variable, row.degrees) && std::isfinite(expected);
        ASSERT_EQ(defined, row.defined) << row.curve << " at " << row.degrees;
        // Three requests must leave the count at 1 even when the radius is undefined, as for
        // sqrt(9cos(2theta)) at 90 degrees, the root of -9. An empty result therefore has to be
        // remembered as well.
        for (int call = 0; call < 3; ++call) {
            const std::optional<double> r = radii.at(row.degrees);
            ASSERT_EQ(r.has_value(), defined) << row.curve;
            if (defined) {
                EXPECT_EQ(*r, expected) << row.curve << " at " << row.degrees;
            }
        }
        EXPECT_EQ(radii.evaluations(), 1) << row.curve;
        // A different angle must not be answered from the remembered one, so the count rises to 2.
        radii.at(row.degrees + 1.0);
        EXPECT_EQ(radii.evaluations(), 2) << row.curve;
    }
}

} // namespace
