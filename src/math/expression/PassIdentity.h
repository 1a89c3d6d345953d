#pragma once

#include "math/expression/MExpression.h"

// Whether every pass treats the two trees alike: the fields a pass reads,
// in their stored order. False for trees holding payloads or subscripts,
// which this check does not vouch for.
bool identicalForPasses(const MExpression& a, const MExpression& b);
