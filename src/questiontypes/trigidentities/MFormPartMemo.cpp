/*
 * Turns expressions into small integer ids, so that costly algebra on a pattern and a part runs
 * once and is then read from a table. An id is found through a hash bucket and confirmed by a full
 * tree comparison, so two expressions with colliding hashes stay apart. Slots index the answer
 * columns of the parts, and slotOf() and partOf() together keep those columns as long as the
 * pattern list. Hashes gathered when a pattern or part is recorded let divides() turn down a pair
 * without the factor test.
 */
#include "questiontypes/trigidentities/MFormPartMemo.h"

#include "questiontypes/trigidentities/MIdentityRule.h"

#include <algorithm>

namespace {

bool isTrigApplication(const MExpression& e)
{
    return e.kind() >= ExpressionSin && e.kind() <= ExpressionCot;
}

// Stops at the outermost function: for sin(cos(x)) only the hash of the whole sine is collected,
// since a part that holds this sine holds its cosine too.
void collectApplications(const MExpression& e, std::vector<uint32_t>& out)
{
    if (isTrigApplication(e)) {
        out.push_back(comparisonHash(e));
        return;
    }
    if (e.kind() == ExpressionTerm)
        return;
    for (const MExpression* child : e.childArray())
        collectApplications(*child, out);
}

} // namespace

int MFormPartMemo::slotOf(const MExpression& pattern)
{
    std::vector<int>& ids = m_patternsByHash[pattern.hashValue()];
    for (const int id : ids) {
        if (MExpression::isSameTree(m_patterns[size_t(id)].expression, pattern))
            return id;
    }
    const int slot = int(m_patterns.size());
    Pattern made{pattern, {}};
    collectApplications(pattern, made.applications);
    m_patterns.push_back(std::move(made));
    ids.push_back(slot);
    // Parts recorded before this slot answer it as unknown.
    for (Part& part : m_parts) {
        part.answers.resize(m_patterns.size(), Unknown);
        part.occurrences.resize(m_patterns.size(), Unknown);
    }
    return slot;
}

int MFormPartMemo::partOf(const MExpression& part)
{
    std::vector<int>& ids = m_partsByHash[part.hashValue()];
    for (const int id : ids) {
        if (MExpression::isSameTree(m_parts[size_t(id)].expression, part))
            return id;
    }
    const int made = int(m_parts.size());
    Part entry{part, {}, std::vector<int8_t>(m_patterns.size(), Unknown),
               std::vector<int8_t>(m_patterns.size(), Unknown), {}};
    collectSubtreeHashes(part, entry.subtrees);
    // divides() looks hashes up by binary search, which needs this order.
    std::sort(entry.subtrees.begin(), entry.subtrees.end());
    m_parts.push_back(std::move(entry));
    ids.push_back(made);
    return made;
}

uint32_t MFormPartMemo::comparisonHashOf(const MExpression& node)
{
    if (node.simplifyState() == StateSimplified)
        return node.hashValue();
    std::vector<std::pair<MExpression, uint32_t>>& known = m_knownHashes[node.hashValue()];
    for (const auto& [expression, hash] : known) {
        if (MExpression::isSameTree(expression, node))
            return hash;
    }
    const uint32_t hash = comparisonHash(node);
    if (m_knownHashCount >= kMaxKnownHashes) {
        m_knownHashes.clear();
        m_knownHashCount = 0;
    }
    // The bucket is looked up again because the clear() above destroys the vector that `known`
    // refers to.
    m_knownHashes[node.hashValue()].emplace_back(node, hash);
    ++m_knownHashCount;
    return hash;
}

void MFormPartMemo::collectSubtreeHashes(const MExpression& node, std::vector<uint32_t>& out)
{
    // As appendSubtreeComparisonHashes, the node first, then its children.
    out.push_back(comparisonHashOf(node));
    if (node.kind() == ExpressionTerm)
        return;
    for (const MExpression* child : node.childArray())
        collectSubtreeHashes(*child, out);
}

bool MFormPartMemo::divides(int slot, int part)
{
    Part& p = m_parts[size_t(part)];
    int8_t& answer = p.answers[size_t(slot)];
    if (answer == Unknown) {
        const Pattern& pattern = m_patterns[size_t(slot)];
        // A pattern without trigonometric functions has an empty list, which all_of accepts, so
        // the factor test alone decides.
        const bool held = std::all_of(pattern.applications.begin(), pattern.applications.end(), [&](uint32_t hash) {
            return std::binary_search(p.subtrees.begin(), p.subtrees.end(), hash);
        });
        answer = held && pattern.expression.isFactorOf(p.expression) ? Yes : No;
        ++m_testsWorkedOut;
    }
    return answer == Yes;
}

const MExpression& MFormPartMemo::rewriteOf(int part, int ruleIndex, const MIdentityRule& rule, int direction,
                                            bool denominator)
{
    Part& p = m_parts[size_t(part)];
    // Packs rule, direction and place into one number without overlap, provided direction stays
    // within 0 to kLastDirection. With kLastDirection at 1, rule 3 in direction 1 as a denominator
    // would give (3 * 2 + 1) * 2 + 1 = 15.
    const int key = (ruleIndex * (MIdentityRule::kLastDirection + 1) + direction) * 2 + (denominator ? 1 : 0);
    const auto [slot, made] = p.rewrites.try_emplace(key, p.expression);
    if (made) {
        rule.applyToPart(direction, denominator, slot->second);
        ++m_rewriteCount;
        ++m_rewritesWorkedOut;
    }
    return slot->second;
}

// Both containers go together, since the buckets hold indices into m_parts. The known hashes and
// the worked-out totals carry on.
void MFormPartMemo::forgetParts()
{
    m_parts.clear();
    m_partsByHash.clear();
    m_rewriteCount = 0;
}
