#pragma once

#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"

#include <cstdint>

// The equations of the harder logarithmic equations: sums and differences
// of logarithms of one base b equal to a number or to another logarithm,
// which become a linear, a simple rational or a quadratic equation once the
// logarithms are combined. Four builders make one problem of a family (two
// for quadratic equations: without and with an extraneous root) from four
// random parts they share.
//
// Every draw goes through the calling thread's generator, in the order each
// function states, since a question is fixed by its draws. A builder draws
// again until its problem suits; each such loop has a budget far above what
// any set needs, and a builder that runs out returns false.
namespace logequationbuilders {

// The families, as the problem's family number.
enum Family {
    Linear = 0,
    Rational = 1,
    Quadratic = 2,
};

// Budgets of the redraw loops: a problem of a builder (its largest number,
// a root left, an integer right side), and a single value drawn again
// (a constant that is a power of the base, a coefficient of 0 or 1, two
// equal shifts). The rarest problem, a quadratic with rational roots to
// the base e, takes a few hundred attempts on average.
inline constexpr int kMaxProblemAttempts = 100000;
inline constexpr int kMaxValueDraws = 1000;
// The divisor pairs tried for one right side of an extraneous quadratic;
// only one of the first kUsableDivisorDraws counts.
inline constexpr int kDivisorDraws = 20;
inline constexpr int kUsableDivisorDraws = 19;

// The problem being built and what the builders read.
struct Work
{
    // Read by the builders.
    MExpression variable;
    MExpression base;
    // The base as a whole number, 0 for e.
    int baseValue = 10;
    int family = Linear;
    int stepsInside = 1;
    int integersOnly = 1;
    int attemptBudget = kMaxProblemAttempts;

    // Written by the builders: the equation left = right and its candidate
    // solutions (appended: the caller clears them).
    MExpression left;
    MExpression right;
    MSolutionSet solutions;
    // Attempts the builders threw away since the caller last cleared this.
    int64_t rejectedAttempts = 0;
};

// The right side R of an equation and the value V that the combined
// logarithm equals: with 80 % a whole number n with V = b^n, else a
// logarithm L(K) with V = K (K from 2 to 80, a one-place decimal only
// where decimals may appear).
bool drawRightSide(Work& work, MExpression& right, MExpression& value);
// A whole number k from 2 to 10 that is neither the base nor one of its
// first four powers; false when the budget ran out.
bool drawLogConstant(Work& work, MExpression& k);
// m·x + c with how much the steps inside ask: x itself, m·x or x + c, or
// m·x + c; simplified and ordered positive terms first.
bool drawLinearArgument(Work& work, MExpression& m, MExpression& c, MExpression& argument);
// The shifts p and q of L(x − p) − L(x − q): one of them 0 with few steps,
// two different ones with many.
bool drawShiftPair(Work& work, MExpression& p, MExpression& q);

// The family builders: each writes work.left, work.right and the candidate
// solutions; false when an attempt budget ran out.
bool buildLinearProblem(Work& work);
bool buildRationalProblem(Work& work);
bool buildQuadraticProblem(Work& work);
// L(x − p) + L(x − q) = R with (x − p)(x − q) = N: two candidates, of which
// the second is always extraneous.
bool buildExtraneousQuadraticProblem(Work& work);

} // namespace logequationbuilders
