#pragma once

// End-to-end rows of the rewriting commands: typed text in, a command, typed
// text out. The expected side is read by the same reader and written back,
// so a row states the form, not the writer's spacing. Every row is also
// checked by value at a few points, so a wrong expected form cannot hide a
// wrong result.

#include "core/CString.h"
#include "math/expression/MExpression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

// The commands the golden tables apply.
inline constexpr int kSimplify = MExpression::CommandSimplify;
inline constexpr int kNormalForm = MExpression::CommandNormalForm;
#include <vector>

struct GoldenRow
{
    const char* input;
    int command;
    const char* expected;
};

inline std::ostream& operator<<(std::ostream& out, const GoldenRow& row)
{
    return out << row.command << " " << row.input;
}

// The values of the variables at sample x.
using GoldenPoint = std::function<std::vector<MExpression::VariableValue>(double x)>;

inline void expectGoldenRow(const GoldenRow& row, const GoldenPoint& pointAt)
{
    static constexpr double kSamplePoints[] = {-2.5, -0.75, 0.4, 1.5, 3.0};
    static constexpr double kRelativeTolerance = 1e-9;
    const auto typedOf = [](MExpression& expression) -> std::string {
        CString out;
        return expression.typedText(out).c_str();
    };

    const MExpression original(row.input);
    ASSERT_TRUE(original.isValid());
    MExpression result(original);
    result.applyCommand(row.command);
    MExpression expected(row.expected);
    ASSERT_TRUE(expected.isValid()) << row.expected;
    EXPECT_EQ(typedOf(result), typedOf(expected));

    // The same values wherever the input has one.
    for (double x : kSamplePoints) {
        const std::vector<MExpression::VariableValue> point = pointAt(x);
        double before = 0;
        double after = 0;
        if (!original.evaluateWith(&before, point))
            continue;
        ASSERT_TRUE(result.evaluateWith(&after, point)) << "x = " << x;
        EXPECT_LE(std::abs(before - after),
                  kRelativeTolerance * std::max({1.0, std::abs(before), std::abs(after)}))
            << "x = " << x << ": " << before << " vs " << after;
    }
}
