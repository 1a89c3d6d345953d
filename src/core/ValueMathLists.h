#pragma once

#include "core/CString.h"
#include "math/display/MMathList.h"

class MExpression;
class MMathObject;

// Builders that turn a number or an expression into a line of question text:
// angle sizes with a degree sign, rounded values shown as exact (=) or
// approximate (≈), a letter equal to a value with its unit, and the
// candidates of the rational root theorem.
//
// Sizes are in points and give every item size x 20 twentieths of a point;
// 0 keeps the default size.

// The integer n, then "°" with the flag.
MMathList integerToMathList(int n, bool degreeSign, int points);
// x as an integer when it is within rounding of one, else as a decimal.
MMathList numberToMathList(double x, bool degreeSign, int points);
// A copy of the expression, then "°" with the flag.
MMathList expressionToMathList(const MExpression& expression, bool degreeSign);
// An angle as a question writes it: with `showDegrees` the number of
// degrees and "°" at 12 points, else its radian measure (an exact multiple
// of π for whole degrees). The angle is in degrees unless
// `angleInDegrees` is clear, when it is in radians.
MMathList angleToMathList(double angle, bool angleInDegrees, bool showDegrees);
// An integer alone (without the percent flag); otherwise the expression =
// its value, or ≈ its value rounded to the nearest 1/denominator when
// rounding changed it. With the percent flag the value is in per cent and
// "%" follows. An expression without a value gives the text "Expression not
// numeric".
MMathList roundedValueMathList(const MExpression& expression, int denominator, bool percent);
// The letter in italics = the value and its unit.
MMathList letterEqualsValueMathList(char letter, double value, const CString& unit);
// The same under the name the triangle types call it by: a side's letter
// equal to its length.
inline MMathList sideEqualsValueMathList(char letter, double value, const CString& unit)
{
    return letterEqualsValueMathList(letter, value, unit);
}
// The item = the value and its unit.
MMathList itemEqualsValueMathList(const MMathObject& item, double value, const CString& unit);

// A value or an expression with its unit as a figure label is built where
// the figure labels are.

// The candidates ± p/q of the rational root theorem for a polynomial: one
// vertical list of rows no wider than `widthLimit` twips (2880 for a limit of
// 100 or less). `size` is minus the font size in twentieths of a point.
MMathList rationalRootCandidatesOf(const MExpression& polynomial, int widthLimit, int size);
// The same from the leading coefficient n and the lowest non-zero
// coefficient a; `zeroIsRoot` puts 0 first.
MMathList rationalRootCandidates(int n, int a, int widthLimit, int size, bool zeroIsRoot);
// rationalRootCandidates with the sign "± " in the given family.
MMathList rationalRootCandidatesWithSign(int n, int a, int widthLimit, int size, bool zeroIsRoot,
                                         const CString& signFamily);
// The polynomial chapter's forms of the two above, into `out`: the sign is
// the Unicode ± in the text family whatever the symbol mode.
void rationalRootCandidatesList(MMathList& out, int leading, int constant, int width, int fontSize,
                                bool includeZero);
void possibleRationalRootsList(MMathList& out, const MExpression& polynomial, int width, int fontSize);
