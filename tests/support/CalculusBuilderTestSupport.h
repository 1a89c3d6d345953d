#pragma once

#include "math/expression/MExpression.h"
#include "platform/ThreadRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

// Helpers of the tests of the random calculus builders: the variable, a
// run over many seeds, and values read off built functions numerically, so
// that a test judges what a function does rather than how it is written.

inline const MExpression& variableX()
{
    static const MExpression x("x");
    return x;
}

// The value at x of a function of its one variable (a constant is its own
// value); nullopt where it has none.
inline std::optional<double> functionValueAt(const MExpression& f, double x)
{
    double value = 0.0;
    const bool ok = f.soleVariable() == 0 ? f.evaluate(&value) : f.evaluateAtValue(x, value, 0);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The value that must exist.
inline double definedValueAt(const MExpression& f, double x)
{
    const std::optional<double> value = functionValueAt(f, x);
    CString text;
    EXPECT_TRUE(value.has_value()) << f.toText(text).data() << " at " << x;
    return value.value_or(0.0);
}

// The value of a constant expression that must exist.
inline double constantValue(const MExpression& e)
{
    double value = 0.0;
    CString text;
    EXPECT_TRUE(e.evaluate(&value)) << e.toText(text).data();
    return value;
}

// The engine's derivative, simplified.
inline MExpression derivativeOf(const MExpression& f)
{
    MExpression derivative(f);
    derivative.differentiate(f.soleVariable(), 0);
    derivative.simplify(MExpression::CommandSimplify);
    return derivative;
}

inline std::string textOf(const MExpression& e)
{
    CString text;
    return e.toText(text).data();
}

// Calls check(seed) with the thread generator seeded, for `count` seeds.
template<typename Check>
void forSeeds(int count, Check&& check)
{
    for (int seed = 1; seed <= count; ++seed) {
        threadSrand(uint32_t(seed));
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        check(seed);
    }
}
