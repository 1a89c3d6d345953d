// Hashes of expressions: the signatures by which a question set recognises a
// repeated question. All arithmetic is unsigned 32-bit and wraps.

#include "math/expression/MExpression.h"

#include "core/NumericUtilities.h"

#include <array>

namespace {

constexpr int kFirstTabledKind = ExpressionSum;
// One multiplier per node kind from the sum onwards: the primes from 17
// upward, 89 left out. The table runs past the last kind in use so that
// new kinds already have theirs.
constexpr std::array<uint32_t, 57> kKindPrimes = {
    17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  // 10-19
    59,  61,  67,  71,  73,  79,  83,  97,  101, 103, // 20-29
    107, 109, 113, 127, 131, 137, 139, 149, 151, 157, // 30-39
    163, 167, 173, 179, 181, 191, 193, 197, 199, 211, // 40-49
    223, 227, 229, 233, 239, 241, 251, 257, 263, 269, // 50-59
    271, 277, 281, 283, 293, 307, 311,                // 60-66
};
// The failed bracket object and any kind outside the table: the prime
// just below the table, so that such a node never hashes like a tabled one.
constexpr uint32_t kUntabledKindPrime = 13;

uint32_t kindPrime(int kind)
{
    const int index = kind - kFirstTabledKind;
    if (index < 0 || index >= int(kKindPrimes.size()))
        return kUntabledKindPrime;
    return kKindPrimes[size_t(index)];
}

uint32_t flatHash(const MExpression& node, int primeKind, bool ordered);

// Children in order: rotated, weighted by position and combined.
uint32_t positionalContent(const MExpression& node)
{
    uint32_t h = 0;
    for (int i = 0; i < node.childCount(); ++i) {
        if (i > 0)
            h = rotateRight32(h, 1);
        h ^= uint32_t(i + 1) * flatHash(*node.child(i), node.child(i)->kind(), false);
    }
    return h;
}

uint32_t contentValue(const MExpression& node, bool ordered)
{
    switch (node.kind()) {
    case ExpressionTerm: {
        // Equal terms hash alike only in normal form (x·x against x^2).
        MTerm term(node.term());
        term.normalize();
        return term.hash();
    }
    case ExpressionMatrix:
    case ExpressionSummation:
    case ExpressionEvaluation:
    case ExpressionIntegral:
    case ExpressionVectorVar:
    case ExpressionVector2D:
    case ExpressionVector3D:
        return node.payloadHash();
    case ExpressionSum:
    case ExpressionProduct:
        if (!ordered) {
            // Order-independent: x + 1 and 1 + x hash alike.
            uint32_t h = 0;
            for (const MExpression* child : node.childArray())
                h += flatHash(*child, child->kind(), false);
            return h;
        }
        return positionalContent(node);
    default:
        return positionalContent(node);
    }
}

// The hash of a node of an already flattened tree; `primeKind` is the kind
// the node had before flattening.
uint32_t flatHash(const MExpression& node, int primeKind, bool ordered)
{
    if (primeKind == ExpressionInvalid)
        return MExpression::kInvalidHash;
    const uint32_t p = kindPrime(primeKind);
    return p * p * p * contentValue(node, ordered);
}

uint32_t treeHash(const MExpression& expression, bool ordered)
{
    if (expression.kind() == ExpressionInvalid)
        return MExpression::kInvalidHash;
    // Flattening is bottom-up, so every subtree of the copy is flat too and
    // keeps its own kind: only the top may change kind.
    MExpression flat(expression);
    flat.flattenTree();
    return flatHash(flat, expression.kind(), ordered);
}

} // namespace

uint32_t MExpression::hashValue() const
{
    return treeHash(*this, false);
}

uint32_t MExpression::orderedHashValue() const
{
    return treeHash(*this, true);
}
