#pragma once

#include "math/expression/MExpression.h"

class MMatrix;
class MMathList;

// Random numbers, variables and right triangles delivered as expressions,
// random matrices, and listings of math lists in random order, for the
// question builders. Every draw goes through the calling thread's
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

// --- Random matrices ------------------------------------------------------------

// out becomes a rows x cols matrix whose entries, row by row, are random
// numbers of the type in [-bound, bound] (simplified keeping fractions,
// coefficient fractions split). False when the size gives the empty matrix
// or some entry could not be drawn (that entry is then invalid).
bool randomIntegerMatrix(MMatrix& out, int rows, int cols, int bound, int type);

// out becomes a rows x cols matrix of random numbers and random sums and
// products of the variables among first, second and third (an argument equal
// to the expression 1 is no variable). A quarter of the entries, or all when
// there is no variable, are numbers, each joined to a variable with
// percentCombine per cent chance; the others grow from a variable by random
// factors and summands. Most of those are redrawn until they differ from
// the three arguments; an entry that still equals one after
// kMaxMatrixEntryRounds rounds makes the call fail (false, that entry
// invalid), as does an entry whose number could not be drawn or an empty
// size.
inline constexpr int kMaxMatrixEntryRounds = 1000;
bool randomExpressionMatrix(MMatrix& out, int rows, int cols, const MExpression& first,
                            const MExpression& second, const MExpression& third, int bound, int type,
                            int percentCombine);

// A changed copy of source for wrong answers, the steps in this order: its
// numbers moved to random nearby values; about a third as many pairs of
// entries exchanged as there are entries (at least one pair); transposed;
// a row, a column or both dropped (never the last one). out may be source.
void perturbMatrix(MMatrix& out, const MMatrix& source, bool rewriteEntries, bool swapEntries, bool transpose,
                   bool dropRowOrColumn);

// --- Listings ---------------------------------------------------------------------

// The separators between listed items: a comma with two blanks, and a line
// feed.
inline constexpr const char* kListingSeparator = ",  ";
inline constexpr const char* kListingLineBreak = "\n";
// listItemsInRows wraps a listing of several rows to this width (twips).
inline constexpr int kListingWrapWidth = 2016000;

// out = a, separator, b, or b first with half chance when shuffle is set.
// One draw always. The separator is a line feed for layout 1, else a comma.
void listTwoInRandomOrder(MMathList& out, const MMathList& a, const MMathList& b, int layout, bool shuffle);
// out = a, b and c in one of the six orders (with shuffle) or in order; one
// draw always. Separators by layout: 1 two line feeds; 2 a comma then a line
// feed; otherwise two commas.
void listThreeInRandomOrder(MMathList& out, const MMathList& a, const MMathList& b, const MMathList& c,
                            int layout, bool shuffle);
// out = items[0 .. count-1], in a shuffled order (shuffle engine) with
// shuffle, separated by commas and, with perRow > 0, by a line feed after
// every perRow items; several rows are then wrapped into lines. Nothing
// for a null array or count <= 0.
void listItemsInRows(MMathList& out, const MMathList* items, int count, int perRow, bool shuffle);
// The same listing returned, under the name the triangle types use.
MMathList joinMathLists(const MMathList* items, int count, int perRow, bool shuffle);
