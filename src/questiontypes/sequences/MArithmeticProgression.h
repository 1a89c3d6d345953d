#pragma once

#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/display/MSummation.h"
#include "math/expression/MExpression.h"

#include <cstdint>

// One arithmetic sequence a1, a1 + d, a1 + 2d, ... and everything the
// sequence and series question types show of it: a random draw for a
// question, single terms and runs of terms, the explicit and recursive
// formulas, sigma notation of a partial sum, a signature hash and a random
// wrong variant for answer choices.
//
// A plain value record, never saved. A question type keeps one and draws it
// again for every question; callers may also set the two fields directly.
// Every draw goes through core/RandomHelpers.h in the order each operation
// states, because a generated question is fixed by its draws.
class MArithmeticProgression
{
public:
    // How many times randomize draws the numbers of its form, and perturb
    // steps the difference, before giving up.
    static constexpr int kMaxDrawAttempts = 1000;

    // Both fields empty (the zero term).
    MArithmeticProgression() = default;

    // Draws a new a1 and d. The form is always drawn (integers 60 %,
    // decimals 13 %, fractions 27 %) and then forced to integers when
    // integersOnly is set. With a bound other than 0 the draw of the form
    // is repeated while a1 or d writes a number above the bound. With
    // absoluteDifference d is made positive. False, with the fields as the
    // last attempt left them, when no acceptable draw came within
    // kMaxDrawAttempts.
    bool randomize(bool integersOnly, int bound, bool absoluteDifference);

    // a1 + (n - 1)d, simplified.
    MExpression nthTerm(int n) const;
    // The terms start..end as expression items separated by ",  "; empty
    // when start > end.
    MMathList termList(int start, int end) const;
    // The first four terms followed by ", ...".
    MMathList firstFourTerms() const;
    // letter_k = the k-th term.
    MMathList nthTermEquation(int k, char letter = 'a') const;
    // a_n = a1 + (n - 1)d. With expand 1 the right side is the linear
    // expression in n, constant first (a1 = 5, d = 3 gives 2 + 3n); any
    // other value keeps a1 and d visible, unsimplified.
    MEquation explicitFormula(int expand) const;
    // form set: a_(n+1) = a_n + d; form clear: a_n = a_(n-1) + d.
    MEquation recursiveEquation(bool form) const;
    // The recursion above a_1 = a1, as one unbracketed two-line item.
    MMathList recursiveFormula(bool form) const;
    // The sum of the terms lower..upper in sigma notation, the body being
    // the expanded explicit formula written in the index letter.
    MSummation summation(int lower, int upper, char letter) const;
    // hash(a1) * 10000 + hash(d) of the simplified fields, wrapping.
    int32_t hashValue() const;
    // The most decimal places written in a1 or d; 0 when neither holds a
    // decimal.
    int decimalPlaces() const;
    // Turns the sequence into a different one in place (changes accumulate
    // over calls): d negated or shifted by a small non-zero integer, or a1
    // moved by d or by a small non-zero integer. d never ends at 0. False
    // when the shift did not leave 0 within kMaxDrawAttempts.
    bool perturb();

    // Every decimal in the expression becomes the double nearest to its
    // value rounded to `places` places. Decimals are binary doubles, so a
    // term a1 + 16d meant as 23.3 can come out as 23.299999999999997; a value
    // built from a1 and d by whole multiples has no more places than they
    // have, and rounding to those gives back the decimal the draw meant.
    // With places 0 or less nothing changes: a draw without decimals is
    // exact, and a decimal that exact arithmetic made (a fraction too wide
    // for 32 bits) must keep its value.
    static void roundDecimals(MExpression& expression, int places);

    // letter_k.
    static MExpression subscriptedSymbol(int k, char letter = 'a');
    // letter_k = value, as a math list holding one equation item.
    static MMathList subscriptedEquation(int k, const MExpression& value, char letter = 'a');
    // The letter with a typed subscript such as "n", "n - 1" or "n + 1".
    static MExpression subscriptedSymbol(const char* subscript, char letter = 'a');

    MExpression m_firstTerm;
    MExpression m_difference;

private:
    // One attempt of the form's draws; false when the form's inner redraw
    // found no difference within kMaxDrawAttempts.
    bool drawForm(int form);
};
