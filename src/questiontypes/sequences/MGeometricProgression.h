#pragma once

#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/display/MSummation.h"
#include "math/expression/MExpression.h"

#include <cstdint>

// One geometric sequence a1, a1·r, a1·r², ... and everything the sequence
// and series question types show of it: random draws for sequence and for
// series questions, single terms and runs of terms, the explicit and
// recursive formulas, sigma notation, the sum to infinity, a signature hash,
// a random wrong variant for answer choices and a size test.
//
// A plain value record, never saved; the twin of MArithmeticProgression with
// the ratio where that record keeps its difference. Every draw goes through
// core/RandomHelpers.h in the order each operation states, because a
// generated question is fixed by its draws.
class MGeometricProgression
{
public:
    // How many times an inner redraw (a first term that must not be whole,
    // an improper ratio, a first term that must not be 0) is tried before
    // the operation gives up.
    static constexpr int kMaxDrawAttempts = 1000;
    // Terms written as decimals are rounded to the places their exact value
    // can have, so that binary noise never reaches the page; beyond this
    // many places the double is left as it is.
    static constexpr int kMaxSettledPlaces = 9;

    MGeometricProgression() = default;

    // Draws a new a1 and r for sequence questions. The form is always drawn
    // (integers 60 %, a fractional first term with an integer ratio 13 %, a
    // fractional ratio 27 %) and forced to integers when integersOnly is set.
    // False when the fractional first term stayed whole for
    // kMaxDrawAttempts draws.
    bool randomize(bool integersOnly);
    // Draws a new a1 and r for series questions. With infinite and
    // convergent both set the ratio lies strictly between -1 and 1 and the
    // form is never the integer one; fixedDecimals takes a decimal ratio
    // from a short list. False when an inner redraw gave up.
    bool randomizeForSeries(bool integersOnly, bool infinite, bool convergent, bool fixedDecimals);

    // a1 · r^(n - 1), simplified.
    MExpression nthTerm(int n) const;
    // The terms start..end separated by ",  "; empty when start > end.
    MMathList termList(int start, int end) const;
    // The first four terms followed by ", ...".
    MMathList firstFourTerms() const;
    // letter_k = the k-th term.
    MMathList nthTermEquation(int k, char letter = 'a') const;
    // a_n = a1 · r^(n - 1), unsimplified so that both numbers show (a first
    // term of 1 is left out).
    MEquation explicitFormula() const;
    // form set: a_(n+1) = a_n · r; form clear: a_n = a_(n-1) · r.
    MEquation recursiveEquation(bool form) const;
    // The recursion above a_1 = a1, as one unbracketed two-line item.
    MMathList recursiveFormula(bool form) const;
    // The sum of the terms lower..upper (to infinity when upper < 1) in
    // sigma notation, the body being the explicit formula in the index
    // letter.
    MSummation summation(int lower, int upper, char letter) const;
    // The sum of the terms from `start` on, nthTerm(start) / (1 - r), when
    // r evaluates to a number strictly between -1 and 1 and start > 0;
    // false, with `out` untouched, otherwise.
    bool infiniteSum(MExpression& out, int start) const;
    // hash(a1) * 30000 + hash(r) of the simplified fields, wrapping.
    int32_t hashValue() const;
    // Turns the sequence into another one in place (changes accumulate over
    // calls): both signs flipped, a new ratio, the first term moved by the
    // ratio, or the first term moved by ±1 (never to 0). The result may equal
    // the old sequence. False when the move by ±1 stayed at 0 within
    // kMaxDrawAttempts.
    bool perturb();
    // |a1| · |r|^(n - 1) measured on the largest number written in each
    // field (the denominator of 2/3 counts 3), above the limit.
    bool termTooLarge(double limit, int n) const;

    // A number written as a decimal whose exact value has at most `places`
    // decimal places is rounded to them, dropping the binary noise of the
    // products that made it; anything else is left alone.
    static void settleDecimal(MExpression& value, int places);
    // A decimal `value` that stands for numerator / denominator (plain
    // numbers, fractions or quotients of integers): written with the places
    // the quotient ends in, or as a fraction when it does not end within
    // kMaxSettledPlaces (left alone then without fractionWhenEndless).
    static void settleQuotient(MExpression& value, const MExpression& numerator, const MExpression& denominator,
                               bool fractionWhenEndless = true);
    static void settleExact(MExpression& value, __int128 numerator, __int128 denominator,
                            bool fractionWhenEndless = true);
    // The decimal places of a plain number term (0 for an integer); -1 for
    // anything else.
    static int plainNumberPlaces(const MExpression& value);

    MExpression m_firstTerm;
    MExpression m_ratio;

private:
    // The first term of the fractional-ratio form: a fraction, an integer
    // in low..high, or c / r^m with c in low..highestPowerTerm.
    void drawFirstTermOverRatio(int low, int high, int highestPowerTerm);
    void simplifyFields();
    // a1 · r^exponent, unsimplified; r^exponent alone when a1 is 1.
    MExpression powerTimesFirstTerm(const char* exponent) const;
};
