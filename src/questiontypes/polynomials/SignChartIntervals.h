#pragma once

#include <vector>

class MExpression;
class MMathList;
class MSolutionSet;

// The solution set of an inequality p(x) ? 0 (or p(x)/q(x) ? 0) in interval
// notation, read off a sign chart: the sign holds at the far left, changes
// at every zero of odd multiplicity and keeps at every zero of even
// multiplicity. The polynomial and the rational inequalities share it; the
// rational one marks the zeros of its denominator, which never belong to
// the solution set whatever the relation.
namespace signchart {

// One critical value of the chart, in ascending order of value.
struct Point
{
    int multiplicity = 1;
    // A zero of the denominator: outside the domain.
    bool excluded = false;
};

// One piece of the solution set: an interval between two critical values
// (by index; kUnbounded for minus infinity below, infinity above), or the
// single point of a critical value.
struct Piece
{
    static constexpr int kUnbounded = -1;
    int lower = kUnbounded;
    int upper = kUnbounded;
    bool lowerClosed = false;
    bool upperClosed = false;
    bool singlePoint = false;
};

// The pieces of the solution set from left to right; empty for the empty
// set. `relation` is an inequality code (40 <, 50 >, 60 <=, 70 >=);
// `holdsAtLeft` whether the inequality holds left of every critical value.
// A bracket is closed, and a single point written, only at a critical value
// that is not excluded and only for an inclusive relation.
std::vector<Piece> solutionPieces(const std::vector<Point>& points, int relation, bool holdsAtLeft);

// The pieces written out: each interval a one-line vertical list
// "lower, upper" in its brackets, a single point in braces, the pieces
// joined by the text "∪", minus infinity and infinity as the infinity term;
// the text "Ø" alone for the empty set. `values` holds the critical values
// in ascending order with their multiplicities; a value listed in
// `excluded` (may be null) is a zero of the denominator.
void intervalNotation(MMathList& out, const MSolutionSet& values, const MSolutionSet* excluded, int relation,
                      bool holdsAtLeft);

// The single point {value} alone, as the notation writes it.
void singlePoint(MMathList& out, const MExpression& value);

// The texts between and instead of pieces.
extern const char* const kUnionText;
extern const char* const kEmptySetText;

} // namespace signchart
