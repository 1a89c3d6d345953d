#pragma once

#include "math/expression/MExpression.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// What the proof searches of one engine learn of the numerators and
// denominators they meet: which rule sides divide each, and its
// sub-expressions. A factor test is the dearest question a rule asks of a
// form, and the forms of a set's searches share their numerators and
// denominators far more often than they share both: each side is tested
// against each part once, however many forms hold the part.
//
// The owner (an identity engine) registers every rule side once as a slot
// and every part it meets; the parts are forgotten when kMaxParts are held.
class MIdentityRule;

class MFormPartMemo
{
public:
    static constexpr int kMaxParts = 8000;
    // Rewritten parts kept at most (see rewriteOf); the owner forgets the
    // parts when they hold this many.
    static constexpr int kMaxRewrites = 10000;

    // The slot of a rule side; equal sides share one.
    int slotOf(const MExpression& pattern);
    // The id of a numerator or denominator, recorded when it is new. Ids
    // stay valid until forgetParts().
    int partOf(const MExpression& part);
    // Whether the side of the slot is a factor of the part
    // (MExpression::isFactorOf), worked out when first asked.
    bool divides(int slot, int part);
    // Whether the side of the slot occurs in the part, as `test` says when
    // first asked (the rule's own occurrence test of that side).
    template <typename Test>
    bool occurs(int slot, int part, const Test& test)
    {
        int8_t& answer = m_parts[size_t(part)].occurrences[size_t(slot)];
        if (answer == Unknown)
            answer = test() ? Yes : No;
        return answer == Yes;
    }
    const MExpression& expressionOf(int part) const { return m_parts[size_t(part)].expression; }
    // The part rewritten by `rule` (the rule of index ruleIndex) in the
    // direction as the numerator, or the denominator, of a form
    // (MIdentityRule::applyToPart), worked out when first asked. The
    // reference stays valid until forgetParts().
    const MExpression& rewriteOf(int part, int ruleIndex, const MIdentityRule& rule, int direction,
                                 bool denominator);
    int rewriteCount() const { return m_rewriteCount; }
    int64_t rewritesWorkedOut() const { return m_rewritesWorkedOut; }
    // The sorted comparison hashes of every sub-expression of the part
    // (appendSubtreeComparisonHashes), made when it was recorded.
    const std::vector<uint32_t>& subtreesOf(int part) const { return m_parts[size_t(part)].subtrees; }

    int slotCount() const { return int(m_patterns.size()); }
    int partCount() const { return int(m_parts.size()); }
    // Factor tests worked out, as against answered from what was known.
    int64_t testsWorkedOut() const { return m_testsWorkedOut; }
    // Forgets the parts and their answers; the slots stay.
    void forgetParts();

private:
    // Sub-expressions whose comparison hash is kept, at most; the store
    // starts afresh when it holds this many.
    static constexpr int kMaxKnownHashes = 10000;
    // comparisonHash of the node, kept: the parts of a set share most of
    // their sub-expressions, whose hash makes a simplified copy.
    uint32_t comparisonHashOf(const MExpression& node);
    void collectSubtreeHashes(const MExpression& node, std::vector<uint32_t>& out);

    // One answer a slot: unknown, no, yes.
    enum Answer : int8_t { Unknown = 0, No = 1, Yes = 2 };
    struct Part
    {
        MExpression expression;
        std::vector<uint32_t> subtrees;
        std::vector<int8_t> answers;
        std::vector<int8_t> occurrences;
        // The rewrites of rewriteOf, by rule, direction and place.
        std::unordered_map<int, MExpression> rewrites;
    };
    struct Pattern
    {
        MExpression expression;
        // The comparison hashes of its sines, cosines, ... with their
        // arguments: a factor test of a part that holds one of them nowhere
        // is answered no at once, since the common-factor algebra knows no
        // identities (sin(2x) is no factor of 2sin(x)cos(x)).
        std::vector<uint32_t> applications;
    };

    std::vector<Pattern> m_patterns;
    std::unordered_map<uint32_t, std::vector<int>> m_patternsByHash;
    std::vector<Part> m_parts;
    std::unordered_map<uint32_t, std::vector<int>> m_partsByHash;
    int64_t m_testsWorkedOut = 0;
    std::unordered_map<uint32_t, std::vector<std::pair<MExpression, uint32_t>>> m_knownHashes;
    int m_knownHashCount = 0;
    int m_rewriteCount = 0;
    int64_t m_rewritesWorkedOut = 0;
};
