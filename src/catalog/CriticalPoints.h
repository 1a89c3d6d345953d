#pragma once

#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"

class MMathList;

// The numeric analysis behind the extrema and motion question types: which
// critical numbers count, how a critical point is classified, where a
// function increases or decreases, and the number the motion questions put
// into their signature. f is a function of one variable and derivative is
// the caller's simplified derivative of it. Everything works on copies.
//
// Points and intervals are appended to math lists as ordered pairs: a point
// (x, f(x)) or an open interval (left end, right end), whose ends may be
// minus infinity and infinity.

// Extremum tests of classifyCriticalPoint.
enum ExtremumTest : int {
    ExtremumLocal = 0,    // higher (lower) than both neighbours
    ExtremumRelative = 1, // local, and exceeded somewhere farther out
    ExtremumAbsolute = 2, // local, and not exceeded farther out
};

// The real critical numbers of a derivative (simplified with positive
// exponents first): its zeros, its removable discontinuities and its
// vertical asymptotes, each ascending, and all of them ascending in `all`.
// False when the zeros or the discontinuities cannot be listed (a
// derivative that is 0 everywhere, a solve that fails).
bool criticalNumbers(const MExpression& derivative, MSolutionSet& all, MSolutionSet& zeros, MSolutionSet& holes,
                     MSolutionSet& asymptotes);
// The same sets kept together, so that an analysis that needs them for its
// turning points and for its intervals solves the derivative once.
struct CriticalNumbers
{
    MSolutionSet all;
    MSolutionSet zeros;
    MSolutionSet holes;
    MSolutionSet asymptotes;
};
bool criticalNumbers(const MExpression& derivative, CriticalNumbers& out);

// Adds every critical number at which f has a value.
bool collectDefinedCriticalPoints(const MExpression& f, const MExpression& derivative, MSolutionSet& set);

// Adds every critical number at which f has a value and, unless keepAll is
// set, the derivative changes sign (samples 0.1 to either side).
bool collectTurningPoints(const MExpression& f, const MExpression& derivative, MSolutionSet& set, bool keepAll);
// The same from critical numbers already found for the derivative.
void collectTurningPoints(const MExpression& f, const MExpression& derivative, const CriticalNumbers& numbers,
                          MSolutionSet& set, bool keepAll);
// collectTurningPoints as the function question types ask for it: their
// flag asks for the sign test, so it is the opposite of keepAll.
inline bool collectSignChangePoints(const MExpression& f, const MExpression& derivative, MSolutionSet& set,
                                    bool signTest)
{
    return collectTurningPoints(f, derivative, set, !signTest);
}

// Appends (x0, f(x0)) to maxima or minima when the test holds there; x0 is
// a critical number at which f has a value.
void classifyCriticalPoint(const MExpression& f, const MExpression& x0, MMathList& minima, MMathList& maxima,
                           int test);
// The local and the absolute test at once, f worked out at x0 and sampled
// around it once: what classifyCriticalPoint appends for ExtremumLocal to
// the local lists and for ExtremumAbsolute to the absolute ones.
void classifyCriticalPointLocalAndAbsolute(const MExpression& f, const MExpression& x0, MMathList& localMinima,
                                           MMathList& localMaxima, MMathList& absoluteMinima,
                                           MMathList& absoluteMaxima);

// Appends the open intervals on which f increases and decreases. Without
// critical numbers the sign of the derivative at `sample` decides.
bool monotonicIntervals(const MExpression& f, const MExpression& derivative, MMathList& increasing,
                        MMathList& decreasing, double sample);
// The same from critical numbers already found for the derivative.
void monotonicIntervals(const MExpression& f, const MExpression& derivative, const CriticalNumbers& numbers,
                        MMathList& increasing, MMathList& decreasing, double sample);
// The same under the name the function question types use.
inline bool increaseDecreaseIntervals(const MExpression& f, const MExpression& derivative, MMathList& increasing,
                                      MMathList& decreasing, double sample)
{
    return monotonicIntervals(f, derivative, increasing, decreasing, sample);
}

// 11 times the value of f at 2 truncated toward zero (-10989 when f has no
// value there, 0 when f at 2 cannot even be formed), clamped to int.
int motionSignature(const MExpression& f);
