#pragma once

#include "math/expression/MExpression.h"
#include "math/expression/SampledValues.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Signatures of equality: hashes that equal expressions always share, so
// that a step comparing many pairs (like summands, repeated factors) leaves
// out the pairs whose signatures differ. The coarse part leaves out the
// coefficients of terms, which may compare by nearness; the fine part
// holds them where they are integers and is absent otherwise. An
// expression has no signature at all where equality looks past its
// structure: nodes not yet simplified compare through simplified copies.
// A pair where either has none is compared in full.

struct SignatureValue
{
    uint64_t coarse = 0;
    std::optional<uint64_t> fine;
};

using EqualitySignature = std::optional<SignatureValue>;

// True only when the pair cannot be equal.
inline bool signaturesDiffer(const EqualitySignature& a, const EqualitySignature& b)
{
    if (!a || !b)
        return false;
    return a->coarse != b->coarse || (a->fine && b->fine && *a->fine != *b->fine);
}

// Shared by terms MTerm::operator== finds equal.
EqualitySignature termEqualitySignature(const MTerm& term);
// Shared by trees MExpression::isSameTree finds equal.
EqualitySignature sameTreeSignature(const MExpression& node);
// Shared by expressions operator== finds equal. `asCopy` for the operands
// of a comparison that already works on simplified copies
// (MExpression::equalWithCopies), whose own state no longer counts.
EqualitySignature valueSignature(const MExpression& node, bool asCopy = false);
// The same, with each node inside that is not simplified signed by its
// simplified copy (made, or recalled from the command's memo), as operator==
// compares it: dearer, but present for the trees a command leaves with such
// nodes (a repeated factor gathered into a power at its end).
EqualitySignature valueSignatureThroughCopies(const MExpression& node, bool asCopy = false);
// A power whose operands hold no variables: two such compare by value.
bool isConstantPower(const MExpression& node);

// One operand of a comparison, with what operator== would look at made
// once: its signature as a tree and the signature of what it is compared
// by next (its simplified copy while it is not simplified itself).
class ComparisonProbe
{
public:
    const EqualitySignature& treeSignature(const MExpression& node);
    const EqualitySignature& comparedSignature(const MExpression& node);
    // comparedSignature through copies (valueSignatureThroughCopies).
    const EqualitySignature& settledSignature(const MExpression& node);
    // MExpression::simplifiedForComparison of the node, made once.
    const MExpression& comparisonCopy(const MExpression& node);
    // The node's values at the sample points, each letter with values of
    // its own, taken once.
    const SampledValues& samples(const MExpression& node);

private:
    std::optional<EqualitySignature> m_tree;
    std::optional<EqualitySignature> m_compared;
    std::optional<EqualitySignature> m_settled;
    std::shared_ptr<const MExpression> m_copy;
    std::optional<SampledValues> m_samples;
};

// False only where a == b (MExpression::equalWithCopies with the probes'
// copies) must be false; each probe belongs to its operand.
bool mayBeEqual(const MExpression& a, ComparisonProbe& probeA, const MExpression& b, ComparisonProbe& probeB);
// a == b, left out where mayBeEqual says no, and with the probes' copies
// where the comparison needs simplified ones.
bool probedEqual(const MExpression& a, ComparisonProbe& probeA, const MExpression& b, ComparisonProbe& probeB);

// The answer a comparison finds from its operands as they are, before any
// simplified copy is looked at: equal terms, the same tree, or powers of
// constants by value (MExpression::equalWithCopies asks this first).
std::optional<bool> equalAsTheyAre(const MExpression& a, const MExpression& b);
// Every child of a matched by a different, equal child of b, each child
// compared through its own probe (probesOfA and probesOfB grow to one per
// child): probes the caller keeps serve every match it asks for, so a child
// not simplified itself has its simplified copy made once.
bool childrenEqualInAnyOrder(const MExpression& a, std::vector<ComparisonProbe>& probesOfA, const MExpression& b,
                             std::vector<ComparisonProbe>& probesOfB);
