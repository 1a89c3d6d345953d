#pragma once

#include "math/display/MSolutionSet.h"
#include "math/expression/MTreeImageMemo.h"

#include <optional>

class MEquation;
struct MSolveRange;

// The solutions of the linear and quadratic factors a caller's solves met,
// kept by each factor's exact image and whether the set counts
// multiplicities (none for a factor that was not solved). Those two
// methods read nothing but the factor, so a solution set recalled is the
// one the method would make again; a caller that solves many small
// variations of one polynomial meets most of its factors unchanged, and
// each quadratic costs several exact simplifications.
using MFactorSolutionMemo = MTreeImageMemo<std::optional<MSolutionSet>, 256>;

// The solver behind MEquation::solve, with the nesting depth of the solve
// made explicit: factor methods that rewrite their factor into a simpler
// equation solve that one at depth + 1, and a solve deeper than
// MExpression::kMaxSolveDepth fails instead of recursing further. A memo,
// when given, keeps the linear and quadratic factors' solutions for the
// caller's later solves.
//
// Fails (false, `out` untouched) when the equation does not have exactly
// one variable (pi and e are constants) or when a range is given whose low
// bound is not below its high bound.
bool solveEquation(const MEquation& equation, MSolutionSet& out, const MSolveRange* range,
                   bool removeUndefined, int depth, MFactorSolutionMemo* memo = nullptr);
