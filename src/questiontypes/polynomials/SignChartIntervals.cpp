/*
 * Turns a sign chart into interval notation in two steps. solutionPieces() walks the critical
 * values from left to right and works with indices only, carrying at most one open interval.
 * intervalNotation() reads the values into two parallel vectors, points and expressions, calls it,
 * and uses the indices in the pieces to fetch the expressions to display. The vectors must
 * therefore grow together.
 */
#include "questiontypes/polynomials/SignChartIntervals.h"

#include "math/display/MInequality.h"
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/display/MVerticalList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"

namespace signchart {

const char* const kUnionText = "\u222A";
const char* const kEmptySetText = "\u00D8";

namespace {

constexpr const char* kBoundSeparator = ", ";

// Maps the two ends to one of four styles; a closed lower and open upper end, as in [a, b), give
// SquareThenRound.
int bracketStyle(bool lowerClosed, bool upperClosed)
{
    if (lowerClosed)
        return upperClosed ? MVerticalList::SquareBrackets : MVerticalList::SquareThenRound;
    return upperClosed ? MVerticalList::RoundThenSquare : MVerticalList::Parentheses;
}

MExpression infinity()
{
    return MExpression(MTerm(SymbolCodeInfinity, 1, 1));
}

} // namespace

// Example: x^2(x - 3) has zero 0 of multiplicity 2 and zero 3 of multiplicity 1. For <= 0 the sign
// holds at the left, 0 belongs and changes nothing, and 3 closes the interval: (-∞, 3]. For < 0
// the 0 splits it into (-∞, 0) and (0, 3). For >= 0 nothing is open at first, so 0 stands alone
// and [3, ∞) follows.
std::vector<Piece> solutionPieces(const std::vector<Point>& points, int relation, bool holdsAtLeft)
{
    const bool inclusive = !isStrictRelation(relation);
    std::vector<Piece> pieces;
    // The interval under construction, while `open`.
    Piece current;
    bool open = holdsAtLeft;
    for (int i = 0; i < int(points.size()); ++i) {
        const Point& point = points[size_t(i)];
        // Only a value inside the domain can belong to the solution, and
        // only where the relation takes in equality.
        const bool belongs = inclusive && !point.excluded;
        if (point.multiplicity % 2 != 0) {
            if (open) {
                // The sign changes: the interval ends here.
                current.upper = i;
                current.upperClosed = belongs;
                pieces.push_back(current);
                open = false;
            } else {
                // Resets the piece so that nothing of the previous interval carries over.
                current = Piece{};
                current.lower = i;
                current.lowerClosed = belongs;
                open = true;
            }
        } else if (open) {
            // The sign keeps: the value itself is left out when it does not
            // belong, which splits the interval.
            if (!belongs) {
                current.upper = i;
                current.upperClosed = false;
                pieces.push_back(current);
                current = Piece{};
                current.lower = i;
                current.lowerClosed = false;
            }
        } else if (belongs) {
            // The value alone, where the expression touches zero.
            Piece single;
            single.lower = single.upper = i;
            single.lowerClosed = single.upperClosed = true;
            single.singlePoint = true;
            pieces.push_back(single);
        }
    }
    // Still open after the last value: the piece runs to infinity. With no points and holdsAtLeft
    // true this gives the whole line.
    if (open) {
        current.upper = Piece::kUnbounded;
        current.upperClosed = false;
        pieces.push_back(current);
    }
    return pieces;
}

// Replaces whatever the list held before.
void singlePoint(MMathList& out, const MExpression& value)
{
    out = MMathList();
    MVerticalList list;
    list.appendItemLine(MMathObject(value));
    list.setBracketStyle(MVerticalList::Braces);
    out.append(MMathObject(list));
}

void intervalNotation(MMathList& out, const MSolutionSet& values, const MSolutionSet* excluded, int relation,
                      bool holdsAtLeft)
{
    out = MMathList();
    std::vector<Point> points;
    std::vector<MExpression> expressions;
    const int count = values.count();
    for (int i = 0; i < count; ++i) {
        MExpression value;
        int multiplicity = 1;
        // A failed read ends the list, so the pieces are formed from the values read so far.
        if (!values.solutionAndMultiplicityAt(i, value, multiplicity))
            break;
        Point point;
        // A set that does not count multiplicities lists simple zeros.
        point.multiplicity = multiplicity > 0 ? multiplicity : 1;
        point.excluded = excluded && excluded->containsListed(value);
        points.push_back(point);
        expressions.push_back(std::move(value));
    }
    const std::vector<Piece> pieces = solutionPieces(points, relation, holdsAtLeft);
    if (pieces.empty()) {
        out.append(MMathObject(kEmptySetText));
        return;
    }
    // kUnbounded is the same index at both ends, so the caller has to say which end it wants for
    // the sign of infinity.
    const auto bound = [&expressions](int index, bool lower) {
        if (index == Piece::kUnbounded)
            return lower ? -infinity() : infinity();
        return expressions[size_t(index)];
    };
    bool first = true;
    for (const Piece& piece : pieces) {
        if (!first)
            out.append(MMathObject(kUnionText));
        first = false;
        MVerticalList list;
        MMathList line;
        if (piece.singlePoint) {
            line.append(MMathObject(expressions[size_t(piece.lower)]));
            list.appendLine(line);
            list.setBracketStyle(MVerticalList::Braces);
        } else {
            line.append(MMathObject(bound(piece.lower, true)));
            line.append(MMathObject(kBoundSeparator));
            line.append(MMathObject(bound(piece.upper, false)));
            list.appendLine(line);
            list.setBracketStyle(bracketStyle(piece.lowerClosed, piece.upperClosed));
        }
        out.append(MMathObject(list));
    }
}

} // namespace signchart
