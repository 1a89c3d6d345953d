#pragma once

#include "core/CString.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"

#include <functional>

class MExpQuestion;
class MGeometryGraph;

// What the limit types that ask about a point where a function breaks
// (a jump, a kink, a vertical asymptote) share: the coefficient limit of
// their records, the side of the limit, the answer "Does not exist.", the
// texts of a set and the plane given with a question.
namespace discontinuitylimits {

// A coefficient limit outside these bounds keeps the point draws from
// ending (below 1) or puts the point and its values off the plane (above 7).
constexpr int kSmallestCoefficientLimit = 1;
constexpr int kLargestCoefficientLimit = 7;
constexpr int kFreeResponseSpacing = 1300;
constexpr int kMultipleChoiceSpacing = 400;
// Bounds of the loops that draw until something suits: whole questions per
// generateQuestion, draws of one problem, candidates of one wrong choice.
constexpr int kMaxBuildAttempts = 20;
constexpr int kMaxProblemDraws = 400;
constexpr int kMaxChoiceCandidates = 200;

extern const char* const kNoLimitText; // "Does not exist."

// The leading decimal integer of the text (an optional sign, then digits;
// none reads as 0), read without overflowing and clamped into
// [kSmallestCoefficientLimit, kLargestCoefficientLimit].
int coefficientLimitOf(const CString& text);
// The text itself when it reads inside the bounds, else the clamped value.
CString repairedCoefficientLimit(const CString& text);
// An integer in [-N, N], zero allowed, N the clamped coefficient limit.
int randomSignedCoefficient(const CString& coefficientLimit);

// The side of a question for the sides option: 0 one-sided (left or right
// alike), 1 two-sided, 2 either (half of them two-sided).
int drawSide(int sides);
// value/2, simplified.
MExpression halved(const MExpression& value);
// The value truncated toward zero; 0 for an expression without one.
int truncatedValue(const MExpression& value);
// The limit as a question stores it: simplified, so that 1/0 becomes the
// invalid expression.
MExpression settledLimit(const MExpression& limit);
// The answer or a choice: the value, or "Does not exist." for an invalid one.
MMathList limitChoice(const MExpression& value);

// lim as x approaches the point from the side, as the prompt's first item.
MExpression limitOf(const MExpression& variable, const MExpression& point, const MExpression& function, int side);
// The prompt: one vertical list holding the line.
MMathList promptOf(const MMathList& line);

// The set's directions: with the sketching sentence beside a blank plane.
CString limitDirections(bool blankGraph, bool functionGraph);
// The question's own directions: the set's without their closing full
// stops and blanks, followed by ": ".
void setQuestionDirections(MExpQuestion& question, const CString& directions);

// The window of a question's plane and the units of its axes (1 whole
// numbers, 3 multiples of pi).
struct PlaneWindow
{
    int xMin = -8;
    int xMax = 8;
    int yMin = -8;
    int yMax = 8;
    int xUnitKind = 1;
};
// draw(graph, curve colour, mark colour) puts the function on a plane.
using DrawFunction = std::function<void(MGeometryGraph&, int, int)>;
// With the function graph: a plane with axes showing the function in blue
// as the work shape. Without: the plane with axes, empty, as the work
// shape and the function in red on a plane without axes as the answer
// shape, printed over it in the key.
void attachLimitPlane(MExpQuestion& question, const PlaneWindow& window, bool functionGraph, const DrawFunction& draw);

// Puts choices 1 to 4 from candidate(attempt), attempts counted from 1 over
// all tries; a candidate the question refuses (a repeat, the answer
// included) is followed by the next attempt. False when a position found
// no new candidate within the bound.
bool addWrongChoices(MExpQuestion& question, const std::function<MExpression(int)>& candidate);

} // namespace discontinuitylimits
