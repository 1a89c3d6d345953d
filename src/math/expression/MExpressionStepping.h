#pragma once

class MExpression;

// Whether a function of one variable may step by a finite amount between
// two places where it has values, or lack values on a stretch between
// them whose ends are no poles. A function built of whole powers, sums,
// products and quotients, of sin, cos and arctan and of exponentials of
// such pieces, and of tan, sec, csc and cot of them, breaks only at
// isolated places, where it runs off to infinity or has a hole; a
// logarithm of one, added to such pieces or scaled by a constant, also
// lacks values where its argument is negative, a stretch its poles bound.
// Everything else may step: floors, abs, roots and fractional powers, the
// inverse functions with a bounded domain, and a smooth function of an
// argument that breaks (arctan(1/x), 1/(1 + e^(1/x))). Kinds it cannot
// judge may step.
bool mayStepFinitely(const MExpression& function);
