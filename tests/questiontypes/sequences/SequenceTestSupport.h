#pragma once

#include "math/expression/MExpression.h"
#include "platform/ThreadRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

// Helpers of the sequence tests: printing, numeric values read off built
// expressions, and runs over many seeds.
namespace sequencetest {

inline CString textOf(const MExpression& e)
{
    CString text;
    return e.toText(text);
}

// The value of a constant expression, or of one in n at n.
inline std::optional<double> numericValue(const MExpression& e, std::optional<int> n = std::nullopt)
{
    double value = NAN;
    const bool ok = n ? e.evaluate(&value, 'n', *n) : e.evaluate(&value);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The value that must exist.
inline double definedValue(const MExpression& e, std::optional<int> n = std::nullopt)
{
    const std::optional<double> value = numericValue(e, n);
    EXPECT_TRUE(value.has_value()) << textOf(e).data();
    return value.value_or(NAN);
}

inline bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
}

inline uint32_t seedOf(int run)
{
    return uint32_t(run) * 104729u;
}

// Runs the body once per seed 1..count, the thread generator seeded first.
template<typename Body>
void forSeeds(int count, Body body)
{
    for (int run = 1; run <= count; ++run) {
        threadSrand(seedOf(run));
        body(run);
    }
}

} // namespace sequencetest
