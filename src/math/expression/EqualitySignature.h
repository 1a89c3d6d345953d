#pragma once

#include "math/expression/MExpression.h"

#include <cstdint>
#include <optional>

// Signatures of equality: hashes that equal expressions always share, so
// that a step comparing many pairs (like summands, repeated factors) leaves
// out the pairs whose signatures differ. An expression has none where
// equality looks past its structure: coefficients other than integers
// compare by nearness, subscripts and nodes not yet simplified through
// simplified copies. A pair where either has none is compared in full.

using EqualitySignature = std::optional<uint64_t>;

// True only when both exist and differ: the pair cannot be equal.
inline bool signaturesDiffer(const EqualitySignature& a, const EqualitySignature& b)
{
    return a && b && *a != *b;
}

// Shared by terms MTerm::operator== finds equal.
EqualitySignature termEqualitySignature(const MTerm& term);
// Shared by trees MExpression::isSameTree finds equal.
EqualitySignature sameTreeSignature(const MExpression& node);
// Shared by expressions operator== finds equal. `asCopy` for the operands
// of a comparison that already works on simplified copies
// (MExpression::equalWithCopies), whose own state no longer counts.
EqualitySignature valueSignature(const MExpression& node, bool asCopy = false);
// A power whose operands hold no variables: two such compare by value.
bool isConstantPower(const MExpression& node);
