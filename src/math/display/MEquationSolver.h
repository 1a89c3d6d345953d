#pragma once

class MEquation;
class MSolutionSet;
struct MSolveRange;

// The solver behind MEquation::solve, with the nesting depth of the solve
// made explicit: factor methods that rewrite their factor into a simpler
// equation solve that one at depth + 1, and a solve deeper than
// MExpression::kMaxSolveDepth fails instead of recursing further.
//
// Fails (false, `out` untouched) when the equation does not have exactly
// one variable (pi and e are constants) or when a range is given whose low
// bound is not below its high bound.
bool solveEquation(const MEquation& equation, MSolutionSet& out, const MSolveRange* range,
                   bool removeUndefined, int depth);
