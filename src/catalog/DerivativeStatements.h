#pragma once

#include "core/CString.h"
#include "math/expression/MExpression.h"

class MMathList;

// Two small answer helpers of the derivative and integral question types:
// the line that states a derivative, and a wrong value near a right one.

// out becomes a line holding one equation: f′(x) = right in prime
// notation, or dy/dx = right in Leibniz notation, the name ("f", "y")
// read as typed mathematics.
void derivativeStatement(bool primeNotation, const CString& name, const MExpression& x, const MExpression& right,
                         MMathList& out);

// value becomes |changed value|, simplified (603): one change chosen by a
// ladder of chances (v ∓ 1, v ∓ 2, v ∓ 1/2, 2v, 3v, v ± 1/3), each rung
// drawn only when the ones before it fail. It is never negative, and it
// can be 0 or equal to the value itself (|v - 1| for v = 1/2): callers
// that need a different, positive value draw again from the right one.
void perturbValue(MExpression& value);
