#pragma once

#include "math/expression/MExpression.h"

// The wrong values that the area types offer beside a right one: the value
// moved by a small step (1, 2, 1/2 or 1/3 either way) or doubled or
// tripled, the way a student's slip in a sum or an integral moves it.
namespace wrongvalueladder {

// The value changed by one step of the ladder (each step a chance drawn in
// turn: -1, +1, -2, +2, -1/2, +1/2, times 2, times 3, +1/3, else -1/3),
// then made positive and simplified with polynomial quotients divided out.
// Mode 0 is the one the area types use; mode 3 takes the same ladder and
// keeps the sign. Any other mode leaves the value alone and returns false.
bool makeWrongValue(MExpression& value, int mode);

} // namespace wrongvalueladder
