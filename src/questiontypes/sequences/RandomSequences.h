#pragma once

#include "math/display/MEquation.h"
#include "math/expression/MExpression.h"

#include <span>

// Random sequences of other kinds than the question's own: explicit
// formulas a_n = f(n), recursions with their first term, and either of the
// two drawn until the terms suit the caller. Each builder overwrites the
// caller's terms 1..count (terms[0] .. terms[count - 1], count being the
// span's size, each simplified) and reports whether the sequence diverges
// (1: grows without bound or oscillates, 0: converges; fixed by kind).
//
// Every draw goes through core/RandomHelpers.h in the order the builder
// states. Every redraw is bounded: a builder that runs out of attempts
// answers false (randomQuotientFormula an invalid expression) and the
// caller fails that one question.

// How many times a builder redraws a kind or a number before giving up.
inline constexpr int kMaxSequenceDrawAttempts = 1000;
// The longest run for which a recursion may append a digit per term.
inline constexpr int kMaxAppendDigitTerms = 8;

// Kinds of the explicit builder (f(n) below).
enum ExplicitSequenceKind : int {
    ExplicitArithmetic = 0,  // e + d·n
    ExplicitGeometric = 1,   // d · e^(n - 1)
    ExplicitQuadratic = 2,   // n·n + d
    ExplicitReciprocal = 3,  // d / (n + e)
    ExplicitExponential = 4, // e^n + d
    ExplicitQuotient = 5,    // randomQuotientFormula
    ExplicitSquare = 6,      // (2n)^2 or (2n - 1)^2
};

// Kinds of the recursive builder (term i from term i - 1).
enum RecursiveSequenceKind : int {
    RecursiveArithmetic = 0,  // + d
    RecursiveGeometric = 1,   // · d
    RecursivePlusIndex = 2,   // + i
    RecursiveTimesIndex = 3,  // · i
    RecursiveHalfPlusOne = 4, // / 2 + 1
    RecursiveAppendDigit = 5, // · 10 + d
};

// Draws a_n = f(n) of a kind the flags admit (arithmetic and geometric only
// when allowed) and sets the terms to f(1), f(2), ... . `kind`, when given,
// receives the kind drawn.
bool randomExplicitSequence(std::span<MExpression> terms, MEquation& formula, int& diverges,
                            bool allowArithmetic, bool allowGeometric, int* kind = nullptr);

// Draws a recursion and its first term; with `form` set the recursion is
// written a_(n+1) = R(a_n, n + 1), else a_n = R(a_(n-1), n). Appending a
// digit is drawn only for at most kMaxAppendDigitTerms terms.
bool randomRecursiveSequence(std::span<MExpression> terms, MEquation& formula, int& diverges, bool form,
                             bool allowArithmetic, bool allowGeometric, int* kind = nullptr);

// An explicit or a recursive sequence with even chance, drawn again while
// integersOnly is set and a term is not an integer; the formula is not kept.
bool randomGeneralSequence(std::span<MExpression> terms, int& diverges, bool form, bool allowArithmetic,
                           bool allowGeometric, bool integersOnly);

// The quotient of two of the forms "2n + 1", "2^n", "2n", "n", "n*n",
// "n*n*n" (two different ones, at least one of the first two), simplified.
// An invalid expression when no pair was found within the attempts.
MExpression randomQuotientFormula(int& diverges);
