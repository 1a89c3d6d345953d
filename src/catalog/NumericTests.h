#pragma once

#include "math/expression/MExpression.h"

// The tests that random question builders keep drawing against: is one
// endpoint below another, is a function value at a sample point small
// enough to read off a graph, are the critical points of a function tidy,
// do two terms have different degrees. Each works on copies of its
// arguments and draws no random number.

// Windows of acceptableSample: which values of the sample point x and of
// the function there a caller can use. Every bound is strict.
enum SampleWindow : int {
    SampleWindowGraph = 0,    // |f(x)| < 7.1 and |x| < 7.1: points of a graph
    SampleWindowSteep = 2,    // |f(x)| < 100 and |x| < 3
    SampleWindowHeights = 3,  // 0 < f(x) < 13.1 and |x| < 7.1: positive heights
    SampleWindowNarrow = 4,   // |f(x)| < 5.1 and |x| < 7.1
    SampleWindowWide = 5,     // |f(x)| < 14.1 and |x| < 14.1, as every other kind
};

// Comparisons of two expressions. Expressions that are equal (operator==)
// are equal without being evaluated, even when they have no value;
// otherwise both must evaluate, no variable being set, and the strict
// inequality decides. Two different trees of the same value are neither
// less nor greater nor equal here.
bool numericGreater(const MExpression& a, const MExpression& b);
bool numericGreaterOrEqual(const MExpression& a, const MExpression& b);
bool numericLess(const MExpression& a, const MExpression& b);
bool numericLessOrEqual(const MExpression& a, const MExpression& b);

// Whether the function's value at x is defined, real and, together with x,
// inside the window of the kind. A sample holding a trigonometric function
// is read in radians.
bool acceptableSample(const MExpression& function, const MExpression& x, int kind);

// Whether every critical point of the function at which it has a value
// passes acceptableSample with the kind and, with noRadicals, is written
// without a root. True without critical points; false when they cannot
// be listed (the derivative cannot be solved), since then nothing vouches
// for them.
bool criticalPointsAcceptable(const MExpression& function, int kind, bool noRadicals);

// Whether the ordering degrees (every variable counted together) are
// nearly equal: of a and b, or of any two of a, b and c.
bool sameOrderingDegree(const MExpression& a, const MExpression& b);
bool anyTwoSameOrderingDegree(const MExpression& a, const MExpression& b, const MExpression& c);
