#pragma once

#include "math/expression/MExpression.h"

// Random numbers, variables and right triangles delivered as expressions for
// the question builders. Every draw goes through the calling thread's
// generator (platform/ThreadRandom.h), directly or through the helpers of
// core/RandomHelpers.h; each function states how many values it takes and in
// which order, because a generated question is fixed by its draws.
//
// Failures are reported in-band. A number type outside the table gives the
// integer -99. A request that no value can satisfy (the only values left
// are 0 when a non-zero number is asked for, or the avoided value) gives the
// invalid expression (kind ExpressionInvalid, isValid() false) once a fixed
// number of tries is spent, never an endless redraw.

// Number types of randomNumberExpression.
enum RandomNumberType : int {
    RandomDecimal = 1,
    RandomMixedOrFraction = 2, // a mixed number or a fraction, half and half
    RandomInteger = 3,
    RandomMixedNumber = 4,     // a proper fraction when the whole part is 0
    RandomFraction = 505,      // possibly improper
};

// What randomNumberExpression gives for a type outside the table.
inline constexpr int kRandomNumberTypeError = -99;

// The pools the variable functions fall back on; entry i of a pool of
// n-letter entries is the run of characters n·i .. n·i + n - 1.
inline constexpr const char* kDefaultVariablePairs = "xyxyxyxymnabuv";
inline constexpr const char* kDefaultVariableTriples = "xyzabcmnppqrhjkmpqxyzxyzxyz";
inline constexpr const char* kDefaultVariableQuads = "xyzwabcdxyzwuvwx";

// `out` becomes a random number of the type between min and max; returns
// out. `avoid` 0 avoids nothing; a denominator below 2 is drawn; places of
// 0 or less are drawn (decimals get 1, 2 or 3 places, 85 : 10 : 5).
//
// Decimal (1): a scale draw unless places > 0, then draws until the scaled
// value is not 0; a range of one scaled value takes it without a draw.
// Integer (3): draws min + r % (max - min + 1), redrawing 0 when nonZero is
// set; min itself without a draw when min >= max.
// Mixed number (4): a 5 per cent draw for a plain integer, the denominator
// (when drawn), the numerator (none for halves), a whole-part choice and the
// whole part itself. Fraction (505): a 7 per cent draw for a plain integer,
// then the denominator and numerator; the result lies in [-2, 2] (in (0, 2]
// for min >= 0). Type 2: one draw picks type 4 or 505.
MExpression& randomNumberExpression(MExpression& out, int min, int max, int type, bool nonZero,
                                    int avoid, int denominator, int places);
// The same; kept as a separate name for the builders that fill an
// expression they already hold.
MExpression& randomNumberExpressionInto(MExpression& out, int min, int max, int type, bool nonZero,
                                        int avoid, int denominator, int places);

// The letters of one random entry of the pool, each as the expression of
// its one-letter typed text. A null or empty pool, or one whose length is
// not a multiple of the entry size, is replaced by the default pool. The
// pair always makes one draw; the triple and the quadruple draw only when
// the pool holds more than one entry.
void randomVariablePair(MExpression& a, MExpression& b, const char* pool = nullptr);
void randomVariableTriple(MExpression& a, MExpression& b, MExpression& c, const char* pool = nullptr);
void randomVariableQuad(MExpression& a, MExpression& b, MExpression& c, MExpression& d,
                        const char* pool = nullptr);

// The sides of a right triangle: with percentTriple per cent chance a
// scaled Pythagorean triple no side of which exceeds max(maxValue, 5),
// otherwise sides of which one or two are square roots (legs exchanged at
// random, all three simplified). False, with all three sides invalid, when
// the square-root sides cannot be built (maxValue below 2).
bool randomRightTriangleSides(MExpression& leg1, MExpression& leg2, MExpression& hypotenuse, int maxValue,
                              int percentTriple);

// Random matrices (randomIntegerMatrix, randomExpressionMatrix,
// perturbMatrix) wait for the matrix class.

// Listings of math lists (listTwoInRandomOrder, listThreeInRandomOrder,
// listItemsInRows) wait for the math-list class.
