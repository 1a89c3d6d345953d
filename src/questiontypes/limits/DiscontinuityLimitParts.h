#pragma once

#include "math/expression/MExpression.h"
#include "questiontypes/limits/LimitQuestionSupport.h"

#include <functional>

class MExpQuestion;

// What only the limit types that ask about a point where a function breaks
// (a jump, a kink, a vertical asymptote) share: the range of their
// coefficient limit, their spacing and loop bounds, the side of the limit
// and the wrong choices.
namespace discontinuitylimits {

// A coefficient limit outside these bounds keeps the point draws from
// ending (below 1) or puts the point and its values off the plane (above 7).
inline constexpr limitquestions::BoundRange kCoefficientLimits{1, 7};
constexpr int kFreeResponseSpacing = 1300;
constexpr int kMultipleChoiceSpacing = 400;
// Bounds of the loops that draw until something suits: whole questions per
// generateQuestion, draws of one problem, candidates of one wrong choice.
constexpr int kMaxBuildAttempts = 20;
constexpr int kMaxProblemDraws = 400;
constexpr int kMaxChoiceCandidates = 200;

// The side of a question for the sides option: 0 one-sided (left or right
// alike), 1 two-sided, 2 either (half of them two-sided).
int drawSide(int sides);

// Puts choices 1 to 4 from candidate(attempt), attempts counted from 1 over
// all tries; a candidate the question refuses (a repeat, the answer
// included) is followed by the next attempt. False when a position found
// no new candidate within the bound.
bool addWrongChoices(MExpQuestion& question, const std::function<MExpression(int)>& candidate);

} // namespace discontinuitylimits
