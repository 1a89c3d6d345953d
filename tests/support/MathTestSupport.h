#pragma once

#include "core/CString.h"
#include "core/CStringArray.h"
#include "math/expression/MExpression.h"
#include "math/values/MExtent.h"
#include "math/values/MNumber.h"
#include "math/values/MPrintable.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

// Small helpers that many suites of the mathematics share.

inline constexpr int kIntMax = std::numeric_limits<int>::max();
inline constexpr int kIntMin = std::numeric_limits<int>::min();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

inline std::string str(const CString& s)
{
    return std::string(s.c_str(), size_t(s.length()));
}

// A parsed tree with every node marked simplified, so that a test sees the
// tree as it is: which nodes an operation marks, what a comparison looks at.
inline MExpression markedSimplified(const char* text)
{
    MExpression expression(text);
    expression.setSimplifyStateTree(StateSimplified);
    return expression;
}

// The pass argument of a single rewrite step: no re-run of a pass, so a
// test sees the step's own rewriting.
inline constexpr int kNoPass = 0;

// An expression's typed text, as the user would type it.
inline std::string typedTextOf(MExpression e)
{
    CString text;
    return e.typedText(text).c_str();
}

// The typed text of the expression itself: writing it splits fraction
// coefficients in place.
inline std::string typedOf(MExpression& e)
{
    CString text;
    return e.typedText(text).c_str();
}

// An expression's plain text.
inline std::string plain(const MExpression& expression)
{
    CString out;
    return expression.toText(out).data();
}

// The extent of a printable in the default font.
inline MExtent measured(MPrintable& printable)
{
    MExtent extent;
    return printable.measure(extent);
}

// The exact fraction numerator/denominator.
inline MNumber fraction(int numerator, int denominator)
{
    return MNumber(numerator, denominator, 0, 0);
}

// The strings of the array, in order.
inline std::vector<std::string> contents(const CStringArray& array)
{
    std::vector<std::string> result;
    for (const CString& string : array)
        result.push_back(str(string));
    return result;
}

// The value of an expression that must evaluate.
inline double valueOf(const MExpression& e)
{
    double value = 0.0;
    CString text;
    EXPECT_TRUE(e.evaluate(&value)) << e.toText(text).data();
    return value;
}

// The typed text of the expression read from the text, to compare a result
// with.
inline std::string expectedTyped(const char* text)
{
    MExpression expected(text);
    return typedOf(expected);
}
