// The pool of the identity engine: random expressions of the tables' atoms,
// grouped by their values at fixed sample points, so that two different
// expressions of one group are equal as functions and make an identity.

#include "questiontypes/trigidentities/MTrigIdentityEngine.h"

#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"

namespace {

constexpr int kPoolNormalForm = MExpression::CommandNormalForm;
constexpr int kPoolStandardForm = MExpression::CommandSimplify;

// The integers offered to the pool before every growth.
constexpr int kSmallestInteger = -2;
constexpr int kLargestInteger = 2;

// Per-cent chances of the three shapes of a random expression: one atom,
// two atoms, three atoms.
constexpr int kOneAtomChance = 33;
constexpr int kTwoAtomChance = 34;

MExpression twoAtoms(const MExpression& p, const MExpression& q, int form)
{
    switch (form) {
    case 1:
        return p * q;
    case 2:
        return p / q;
    case 3:
        return p + q;
    default:
        return p - q;
    }
}

MExpression threeAtoms(const MExpression& p, const MExpression& q, const MExpression& r, int form)
{
    switch (form) {
    case 1:
        return (p * q) * r;
    case 2:
        return (p * q) / r;
    case 3:
        return (p * q) + r;
    case 4:
        return (p * q) - r;
    case 5:
        return p / (q * r);
    case 6:
        return p / (q + r);
    case 7:
        return p / (q - r);
    case 8:
        return p + q * r;
    case 9:
        return (p + q) / r;
    case 10:
        return (p + q) + r;
    case 11:
        return (p + q) - r;
    case 12:
        return p - q * r;
    case 13:
        return (p - q) / r;
    case 14:
        return (p - q) + r;
    default:
        return (p - q) - r;
    }
}

// The fixed points of the sample hash: a side without a value at any of
// them has none anywhere the pool can tell (a denominator such as
// 1 + cos(2x) - 2cos(x)^2 is 0 everywhere), and two such sides look equal.
constexpr double kDefinedTestPoints[] = {-75.98, 20.93, -28.51, 36.14, 3, -8, -6, 9};

bool bothDefinedSomewhere(const MExpression& a, const MExpression& b)
{
    for (const double x : kDefinedTestPoints) {
        double va = 0.0;
        double vb = 0.0;
        if (a.evaluateAtValue(x, va, 0) && b.evaluateAtValue(x, vb, 0))
            return true;
    }
    return false;
}

bool isZeroConstant(const MExpression& e)
{
    double value = 1.0;
    return e.variableCount(kSkipE, kSkipPi) == 0 && e.evaluate(&value) && value == 0.0;
}

} // namespace

void MTrigIdentityEngine::record(const MExpression& expression)
{
    // An expression the engine could not build (a division by zero of a
    // normalisation, a failed random draw) holds no identity.
    if (!expression.isValid())
        return;
    const int hash = int(expression.hashValue());
    if (!m_knownHashes.insert(hash).second)
        return;
    MPoolEntry entry;
    entry.hashValue = hash;
    entry.sampleHash = expression.sampleHash();
    entry.expression = expression;
    // A group with a new member must be normalised again.
    m_normalGroups.erase(entry.sampleHash);
    m_pool[entry.sampleHash].push_back(std::move(entry));
    ++m_poolEntries;
    m_groupListStale = true;
}

void MTrigIdentityEngine::grow(int count)
{
    if (m_poolEntries >= kMaxPoolEntries)
        return;
    addRandomExpressions(count);
}

void MTrigIdentityEngine::addRandomExpressions(int count)
{
    for (int n = kSmallestInteger; n <= kLargestInteger; ++n)
        record(MExpression(n));
    for (int i = 0; i < count; ++i)
        record(randomExpression());
    normalizePool();
}

MExpression MTrigIdentityEngine::randomExpression()
{
    if (m_atoms.empty())
        return MExpression::makeParseError();
    const int lastAtom = int(m_atoms.size()) - 1;
    for (int attempt = 0; attempt < kMaxExpressionTries; ++attempt) {
        const int shape = randomOfThree(kOneAtomChance, kTwoAtomChance);
        const int i = randomIntInRange(0, lastAtom, false);
        const int j = randomIntInRange(0, lastAtom, false);
        const int k = randomIntInRange(0, lastAtom, false);
        const MExpression& p = m_atoms[size_t(i)];
        const int form = shape == 0 ? 0 : shape == 1 ? randomIntInRange(1, 4, false) : randomIntInRange(1, 15, false);
        // The expression depends on the draw alone, and the atoms and shapes
        // are few: a draw met before is not simplified again.
        const uint64_t draw = (uint64_t(shape) << 48) | (uint64_t(form) << 40) | (uint64_t(i) << 24)
            | (uint64_t(shape == 0 ? 0 : j) << 12) | uint64_t(shape == 2 ? k : 0);
        const auto known = m_knownDraws.find(draw);
        MExpression e;
        if (known != m_knownDraws.end()) {
            e = known->second;
        } else {
            if (shape == 0)
                e = p;
            else if (shape == 1)
                e = twoAtoms(p, m_atoms[size_t(j)], form);
            else
                e = threeAtoms(p, m_atoms[size_t(j)], m_atoms[size_t(k)], form);
            e.simplify(kPoolNormalForm);
            if (m_knownDraws.size() >= size_t(kMaxKnownDraws))
                m_knownDraws.clear();
            m_knownDraws.emplace(draw, e);
        }
        const int size = e.complexity();
        if (size >= m_minSize && size <= m_maxSize && e.isValid())
            return e;
    }
    return MExpression::makeParseError();
}

bool MTrigIdentityEngine::normalizeBucket(std::vector<MPoolEntry>& members)
{
    const size_t n = members.size();
    if (n < 2)
        return false;
    bool changed = false;

    MExpression g;
    MExpression::greatestCommonFactor(g, members[0].expression, members[1].expression);
    for (size_t i = 2; i < n && !g.equalsInteger(1); ++i) {
        MExpression next;
        MExpression::greatestCommonFactor(next, g, members[i].expression);
        g = std::move(next);
    }
    // A group of zeros has 0 as its common factor: nothing is divided by it.
    if (!g.equalsInteger(1) && g.isValid() && !isZeroConstant(g)) {
        for (MPoolEntry& member : members) {
            member.expression /= g;
            member.expression.simplify(kPoolNormalForm);
        }
        changed = true;
    }

    MExpression c;
    bool common = MExpression::commonLikeTerms(members[0].expression, members[1].expression, c)
        && !c.equalsInteger(0);
    for (size_t i = 2; i < n && common; ++i) {
        MExpression next;
        common = MExpression::commonLikeTerms(members[i].expression, c, next) && !next.equalsInteger(0);
        if (common)
            c = std::move(next);
    }
    if (common) {
        for (MPoolEntry& member : members) {
            member.expression -= c;
            member.expression.simplify(kPoolStandardForm);
            member.expression.simplify(kPoolNormalForm);
        }
        changed = true;
    }
    return changed;
}

void MTrigIdentityEngine::normalizePool()
{
    // Each group present now is visited once; groups that re-recording makes
    // or enlarges on the way are left for the next pass.
    std::vector<int> keys;
    keys.reserve(m_pool.size());
    for (const auto& bucket : m_pool)
        keys.push_back(bucket.first);
    for (const int key : keys) {
        const auto found = m_pool.find(key);
        // A group that a pass left as it was, with no member since, would
        // be left so again.
        if (found == m_pool.end() || m_normalGroups.count(key) != 0)
            continue;
        std::vector<MPoolEntry> members = found->second;
        if (!normalizeBucket(members)) {
            m_normalGroups.insert(key);
            continue;
        }
        m_poolEntries -= int(found->second.size());
        m_pool.erase(found);
        m_groupListStale = true;
        for (const MPoolEntry& member : members) {
            m_knownHashes.erase(member.hashValue);
            record(member.expression);
        }
    }
}

int64_t MTrigIdentityEngine::pairCount() const
{
    int64_t pairs = 0;
    for (const auto& bucket : m_pool)
        pairs += binomialCoefficient(int(bucket.second.size()), 2);
    return pairs;
}

void MTrigIdentityEngine::prunePool()
{
    for (auto bucket = m_pool.begin(); bucket != m_pool.end();) {
        if (bucket->second.size() >= 2) {
            ++bucket;
            continue;
        }
        for (const MPoolEntry& entry : bucket->second)
            m_knownHashes.erase(entry.hashValue);
        m_poolEntries -= int(bucket->second.size());
        bucket = m_pool.erase(bucket);
        m_groupListStale = true;
    }
}

bool MTrigIdentityEngine::chooseIdentity()
{
    // The pool changes only when it grows or is pruned; choices between
    // read the same list.
    if (m_groupListStale) {
        m_groupList.clear();
        m_groupList.reserve(m_pool.size());
        m_anyUsableGroup = false;
        for (const auto& bucket : m_pool) {
            m_groupList.push_back(&bucket.second);
            m_anyUsableGroup = m_anyUsableGroup
                || (bucket.second.size() >= 2 && !bucket.second.front().expression.isInteger());
        }
        m_groupListStale = false;
    }
    const std::vector<const std::vector<MPoolEntry>*>& buckets = m_groupList;
    if (!m_anyUsableGroup)
        return false;
    const int lastBucket = int(buckets.size()) - 1;

    for (int draw = 0; draw < kMaxChoiceDraws; ++draw) {
        const std::vector<MPoolEntry>& members = *buckets[size_t(randomIntInRange(0, lastBucket, false))];
        if (members.size() < 2 || members.front().expression.isInteger())
            continue;
        const int lastMember = int(members.size()) - 1;
        int first = 0;
        int second = 0;
        do {
            first = randomIntInRange(0, lastMember, false);
            second = randomIntInRange(0, lastMember, false);
        } while (first == second);
        MExpression left = members[size_t(first)].expression;
        MExpression right = members[size_t(second)].expression;

        // Sample-hash collisions: the two must agree at random points too.
        if (!MExpression::numericallyEquivalent(left, right))
            continue;
        // Equal at no point where both have a value is no identity.
        if (!bothDefinedSomewhere(left, right))
            continue;
        if (left.isNumericallyConstant())
            continue;
        const uint64_t pairKey = (uint64_t(uint32_t(members[size_t(first)].hashValue)) << 32)
            | uint32_t(members[size_t(second)].hashValue);
        if (!isAcceptablePair(pairKey, left, right))
            continue;
        if (right.complexity() > left.complexity())
            std::swap(left, right);
        m_left = std::move(left);
        m_right = std::move(right);
        return true;
    }
    return false;
}

bool MTrigIdentityEngine::isAcceptablePair(uint64_t key, const MExpression& left, const MExpression& right)
{
    // These tests depend on the pair alone (the random ones are made by the
    // caller at every draw): a pair drawn again is answered from the first
    // time.
    std::vector<PairVerdict>& known = m_knownPairs[key];
    for (const PairVerdict& verdict : known) {
        if (MExpression::isSameTree(verdict.left, left) && MExpression::isSameTree(verdict.right, right))
            return verdict.accepted;
    }
    const bool accepted = pairPassesTests(left, right);
    if (m_knownPairCount >= kMaxKnownPairs) {
        m_knownPairs.clear();
        m_knownPairCount = 0;
    }
    m_knownPairs[key].push_back(PairVerdict{left, right, accepted});
    ++m_knownPairCount;
    return accepted;
}

bool MTrigIdentityEngine::pairPassesTests(const MExpression& left, const MExpression& right)
{
    // Both sides whole sides of rules: the identity would be a rule.
    if (matchesSomeRule(left) && matchesSomeRule(right))
        return false;
    MExpression common;
    MExpression::greatestCommonFactor(common, left, right);
    if (!common.isInteger())
        return false;
    MExpression like;
    if (MExpression::commonLikeTerms(left, right, like))
        return false;
    if (!m_requiredArguments.empty()) {
        bool contains = false;
        for (const MExpression& argument : m_requiredArguments) {
            if (left.containsSubexpression(argument) || right.containsSubexpression(argument)) {
                contains = true;
                break;
            }
        }
        if (!contains)
            return false;
    }
    MExpression leftNumerator;
    MExpression leftDenominator;
    MExpression rightNumerator;
    MExpression rightDenominator;
    left.splitFraction(leftNumerator, leftDenominator);
    right.splitFraction(rightNumerator, rightDenominator);
    MExpression::greatestCommonFactor(common, leftDenominator, rightDenominator);
    return common.isInteger();
}

bool MTrigIdentityEngine::matchesSomeRule(const MExpression& expression)
{
    const uint32_t hash = expression.hashValue();
    const auto found = m_knownRuleSides.find(hash);
    if (found != m_knownRuleSides.end()) {
        for (const auto& [known, matches] : found->second) {
            if (MExpression::isSameTree(known, expression))
                return matches;
        }
    }
    // The expression's comparison copy, made once for all the rules.
    std::shared_ptr<const MExpression> copy;
    const MExpression::ComparisonCopy copyOfExpression = [&copy, &expression]() -> const MExpression& {
        if (!copy)
            copy = MExpression::sharedComparisonCopy(expression);
        return *copy;
    };
    // Equal expressions that are no terms have equal comparison hashes: a
    // side whose hash differs is passed over without comparing it.
    uint32_t expressionHash = 0;
    if (expression.kind() != ExpressionTerm)
        expressionHash = expression.simplifyState() == StateSimplified ? expression.hashValue()
                                                                        : copyOfExpression().hashValue();
    const auto differs = [expressionHash](uint32_t sideHash) {
        return expressionHash != 0 && sideHash != 0 && sideHash != expressionHash;
    };
    bool matches = false;
    for (size_t i = 0; i < m_rules.size() && !matches; ++i) {
        const auto& [hashA, hashB] = m_ruleSideHashes[i];
        if (differs(hashA) && differs(hashB))
            continue;
        matches = m_rules[i].matchesSide(expression, copyOfExpression);
    }
    if (m_knownRuleSideCount >= kMaxKnownRuleSides) {
        m_knownRuleSides.clear();
        m_knownRuleSideCount = 0;
    }
    m_knownRuleSides[hash].emplace_back(expression, matches);
    ++m_knownRuleSideCount;
    return matches;
}
