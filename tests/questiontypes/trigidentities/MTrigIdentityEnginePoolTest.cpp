#include "questiontypes/trigidentities/MTrigIdentityEngine.h"
#include "questiontypes/trigidentities/GrownIdentityEngine.h"

#include "platform/ThreadRandom.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace identitypooltest {

MExpression normalFormOf(const char* text)
{
    MExpression e(text);
    e.simplify(MExpression::CommandNormalForm);
    return e;
}

// The group holding the form, or null.
const std::vector<MPoolEntry>* groupOf(const MTrigIdentityEngine& engine, const MExpression& form)
{
    const auto found = engine.pool().find(form.sampleHash());
    return found == engine.pool().end() ? nullptr : &found->second;
}

bool holdsForm(const std::vector<MPoolEntry>& group, const char* text)
{
    const int hash = int(normalFormOf(text).hashValue());
    return std::any_of(group.begin(), group.end(), [hash](const MPoolEntry& e) { return e.hashValue == hash; });
}

} // namespace identitypooltest

using namespace identitypooltest;

TEST(MTrigIdentityEnginePoolTest, RecordingAnEqualFormAgainChangesNothing)
{
    MTrigIdentityEngine engine;
    engine.record(normalFormOf("sin(x)*cos(x)"));
    ASSERT_EQ(engine.poolEntryCount(), 1);
    engine.record(normalFormOf("sin(x)*cos(x)"));
    engine.record(normalFormOf("cos(x)*sin(x)"));
    EXPECT_EQ(engine.poolEntryCount(), 1);
    engine.record(MExpression::makeParseError());
    EXPECT_EQ(engine.poolEntryCount(), 1);
    engine.record(normalFormOf("sin(2x)"));
    EXPECT_EQ(engine.poolEntryCount(), 2);
    // Every entry sits in the group of its own sample hash.
    for (const auto& [key, group] : engine.pool()) {
        for (const MPoolEntry& entry : group) {
            EXPECT_EQ(entry.sampleHash, key);
            EXPECT_TRUE(engine.isKnownHash(entry.hashValue));
        }
    }
}

TEST(MTrigIdentityEnginePoolTest, GrowthOffersTheSmallIntegersFirst)
{
    MTrigIdentityEngine engine;
    engine.loadFundamentalRules();
    engine.grow(0);
    EXPECT_EQ(engine.poolEntryCount(), 5);
    for (int n = -2; n <= 2; ++n)
        EXPECT_TRUE(engine.isKnownHash(int(MExpression(n).hashValue()))) << n;
}

TEST(MTrigIdentityEnginePoolTest, RandomExpressionsStayWithinTheSizeBoundsAndIncludeSingleAtoms)
{
    threadSrand(5);
    MTrigIdentityEngine engine;
    engine.loadFundamentalRules();
    bool sawAtom = false;
    bool sawInteger = false;
    for (int i = 0; i < 300; ++i) {
        const MExpression e = engine.randomExpression();
        ASSERT_TRUE(e.isValid());
        EXPECT_GE(e.complexity(), 1);
        EXPECT_LE(e.complexity(), 12);
        sawInteger = sawInteger || e.equalsInteger(1);
        sawAtom = sawAtom || e == normalFormOf("sec(x)");
    }
    EXPECT_TRUE(sawAtom);
    EXPECT_TRUE(sawInteger);
    // Without atoms there is nothing to build.
    MTrigIdentityEngine empty;
    EXPECT_FALSE(empty.randomExpression().isValid());
}

TEST(MTrigIdentityEnginePoolTest, NormalisingDividesOutTheCommonFactor)
{
    MTrigIdentityEngine engine;
    const MExpression a = normalFormOf("2*tan(x)");
    const MExpression b = normalFormOf("2*sin(x)/cos(x)");
    engine.record(a);
    engine.record(b);
    ASSERT_EQ(engine.pool().size(), 1u);
    const int oldKey = engine.pool().begin()->first;
    engine.normalizePool();
    EXPECT_EQ(engine.pool().count(oldKey), 0u);
    const std::vector<MPoolEntry>* group = groupOf(engine, normalFormOf("tan(x)"));
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->size(), 2u);
    EXPECT_TRUE(holdsForm(*group, "tan(x)"));
    EXPECT_TRUE(holdsForm(*group, "sin(x)/cos(x)"));
    EXPECT_FALSE(engine.isKnownHash(int(a.hashValue())));
}

// A pass passes over the groups an earlier pass left as they were, but not
// one a member has joined since.
TEST(MTrigIdentityEnginePoolTest, GroupJoinedAfterANormalPassIsNormalisedAgain)
{
    MTrigIdentityEngine engine;
    const MExpression a = normalFormOf("2*tan(x)");
    engine.record(a);
    engine.normalizePool();
    ASSERT_EQ(engine.pool().size(), 1u);
    const int oldKey = engine.pool().begin()->first;
    engine.record(normalFormOf("2*sin(x)/cos(x)"));
    ASSERT_EQ(engine.pool().at(oldKey).size(), 2u);
    engine.normalizePool();
    EXPECT_EQ(engine.pool().count(oldKey), 0u);
    const std::vector<MPoolEntry>* group = groupOf(engine, normalFormOf("tan(x)"));
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(holdsForm(*group, "tan(x)"));
    EXPECT_TRUE(holdsForm(*group, "sin(x)/cos(x)"));
}

TEST(MTrigIdentityEnginePoolTest, NormalisingSubtractsTheCommonTerm)
{
    MTrigIdentityEngine engine;
    std::vector<MPoolEntry> members(2);
    members[0].expression = normalFormOf("tan(x)^2 + sin(x)");
    members[1].expression = normalFormOf("sec(x)^2 - 1 + sin(x)");
    ASSERT_TRUE(engine.normalizeBucket(members));
    EXPECT_TRUE(MExpression::numericallyEquivalent(members[0].expression, MExpression("tan(x)^2")));
    EXPECT_EQ(members[0].expression.trigFunctionsUsed() & 1, 0);
    EXPECT_EQ(members[1].expression.trigFunctionsUsed() & 1, 0);

    // Nothing shared: nothing changes.
    std::vector<MPoolEntry> apart(2);
    apart[0].expression = normalFormOf("tan(x)");
    apart[1].expression = normalFormOf("sin(x)/cos(x)");
    EXPECT_FALSE(engine.normalizeBucket(apart));
    std::vector<MPoolEntry> alone(1);
    alone[0].expression = normalFormOf("2*tan(x)");
    EXPECT_FALSE(engine.normalizeBucket(alone));
    // A group of zeros is not divided by its common factor 0.
    std::vector<MPoolEntry> zeros(2);
    zeros[0].expression = MExpression(0);
    zeros[1].expression = normalFormOf("sin(x) - sin(x)");
    engine.normalizeBucket(zeros);
    for (const MPoolEntry& member : zeros)
        EXPECT_TRUE(member.expression.isValid());
}

TEST(MTrigIdentityEnginePoolTest, PairCountAndPruning)
{
    MTrigIdentityEngine engine;
    engine.record(normalFormOf("sin(x)"));
    engine.record(normalFormOf("tan(x)"));
    engine.record(normalFormOf("sin(x)/cos(x)"));
    for (const char* text : {"sec(x)^2", "tan(x)^2 + 1", "1/cos(x)^2", "sec(x)*sec(x)*cos(x)/cos(x)"})
        engine.record(normalFormOf(text));
    std::vector<size_t> sizes;
    for (const auto& group : engine.pool())
        sizes.push_back(group.second.size());
    std::sort(sizes.begin(), sizes.end());
    ASSERT_EQ(sizes, (std::vector<size_t>{1, 2, 3}));
    EXPECT_EQ(engine.pairCount(), 0 + 1 + 3);
    engine.record(normalFormOf("1/(1 - sin(x)^2)"));
    EXPECT_EQ(engine.pairCount(), 0 + 1 + 6);

    const int sinHash = int(normalFormOf("sin(x)").hashValue());
    engine.prunePool();
    EXPECT_EQ(engine.pool().size(), 2u);
    EXPECT_EQ(engine.pairCount(), 7);
    EXPECT_FALSE(engine.isKnownHash(sinHash));
    engine.record(normalFormOf("sin(x)"));
    EXPECT_TRUE(engine.isKnownHash(sinHash));
    EXPECT_EQ(engine.pool().size(), 3u);
}

// The tests that the sides of every chosen identity pass.
void expectAcceptableIdentity(const MTrigIdentityEngine& engine, bool needsMultipleAngle)
{
    const MExpression& left = engine.left();
    const MExpression& right = engine.right();
    EXPECT_TRUE(MExpression::numericallyEquivalent(left, right));
    EXPECT_FALSE(left.isNumericallyConstant());
    EXPECT_GE(left.complexity(), right.complexity());
    MExpression common;
    MExpression::greatestCommonFactor(common, left, right);
    EXPECT_TRUE(common.isInteger());
    MExpression like;
    EXPECT_FALSE(MExpression::commonLikeTerms(left, right, like));
    MExpression ln, ld, rn, rd;
    left.splitFraction(ln, ld);
    right.splitFraction(rn, rd);
    MExpression::greatestCommonFactor(common, ld, rd);
    EXPECT_TRUE(common.isInteger());
    if (needsMultipleAngle) {
        const bool has = left.containsSubexpression(MExpression("2x")) || right.containsSubexpression(MExpression("2x"))
            || left.containsSubexpression(MExpression("4x")) || right.containsSubexpression(MExpression("4x"));
        EXPECT_TRUE(has);
    }
}

TEST(MTrigIdentityEnginePoolTest, ChosenIdentitiesPassEveryRejectionTest)
{
    for (const bool multiple : {false, true}) {
        threadSrand(multiple ? 21 : 20);
        MTrigIdentityEngine engine;
        loadRulesAndGrow(engine, multiple);
        for (int i = 0; i < 25; ++i) {
            ASSERT_TRUE(engine.chooseIdentity());
            expectAcceptableIdentity(engine, multiple);
            // Never a rule of the tables on both sides.
            bool leftIsRule = false;
            bool rightIsRule = false;
            for (const MIdentityRule& rule : engine.rules()) {
                leftIsRule = leftIsRule || rule.matchesSide(engine.left());
                rightIsRule = rightIsRule || rule.matchesSide(engine.right());
            }
            EXPECT_FALSE(leftIsRule && rightIsRule);
        }
    }
}

TEST(MTrigIdentityEnginePoolTest, ChoiceWithoutAnAcceptablePairGivesUp)
{
    MTrigIdentityEngine engine;
    engine.loadFundamentalRules();
    EXPECT_FALSE(engine.chooseIdentity()); // no groups at all
    engine.grow(0);                        // integers only
    EXPECT_FALSE(engine.chooseIdentity());
    // One pair, and it is a rule of the table: refused on every draw.
    engine.record(normalFormOf("tan(x)"));
    engine.record(normalFormOf("sin(x)/cos(x)"));
    EXPECT_FALSE(engine.chooseIdentity());
}

// The groups a choice reads are kept between choices: a choice after the
// pool changed sees the new groups, and one after pruning no removed group.
TEST(MTrigIdentityEnginePoolTest, ChoiceAfterThePoolChangedReadsItsGroupsAsTheyAreNow)
{
    threadSrand(9);
    MTrigIdentityEngine engine;
    engine.loadFundamentalRules();
    engine.grow(0);
    EXPECT_FALSE(engine.chooseIdentity());
    engine.record(normalFormOf("sec(x)^2"));
    engine.record(normalFormOf("1/cos(x)^2"));
    ASSERT_TRUE(engine.chooseIdentity());
    EXPECT_EQ(engine.left().sampleHash(), normalFormOf("sec(x)^2").sampleHash());
    // Pruning leaves the pair's group, whose choice stays.
    engine.prunePool();
    ASSERT_TRUE(engine.chooseIdentity());
    EXPECT_EQ(engine.left().sampleHash(), normalFormOf("sec(x)^2").sampleHash());
}

// A random draw met before gives the expression a fresh engine makes of it:
// an engine that has drawn a great deal and one that has drawn nothing give
// the same expressions for one seed.
TEST(MTrigIdentityEnginePoolTest, DrawMetBeforeGivesTheExpressionOfAFreshDraw)
{
    for (const bool multiple : {false, true}) {
        MTrigIdentityEngine warm;
        MTrigIdentityEngine fresh;
        if (multiple) {
            warm.loadMultipleAngleRules();
            fresh.loadMultipleAngleRules();
        } else {
            warm.loadFundamentalRules();
            fresh.loadFundamentalRules();
        }
        threadSrand(41);
        for (int i = 0; i < 3000; ++i)
            warm.randomExpression();
        constexpr int kCompared = 400;
        threadSrand(42);
        std::vector<MExpression> fromWarm;
        for (int i = 0; i < kCompared; ++i)
            fromWarm.push_back(warm.randomExpression());
        threadSrand(42);
        for (int i = 0; i < kCompared; ++i) {
            const MExpression e = fresh.randomExpression();
            EXPECT_TRUE(MExpression::isSameTree(e, fromWarm[size_t(i)])) << i;
            EXPECT_EQ(e.isValid(), fromWarm[size_t(i)].isValid()) << i;
        }
    }
}

// Two sides without a value anywhere agree at every point where both have
// one, and there is none: never an identity.
TEST(MTrigIdentityEnginePoolTest, SidesUndefinedEverywhereAreNoIdentity)
{
    MTrigIdentityEngine engine;
    engine.loadMultipleAngleRules();
    const MExpression left = normalFormOf("tan(x)/(1 + cos(2x) - 2*cos(x)^2)");
    const MExpression right = normalFormOf("sec(x)/(2*sin(x)^2 - 1 + cos(2x))");
    ASSERT_EQ(left.sampleHash(), right.sampleHash());
    engine.record(left);
    engine.record(right);
    ASSERT_EQ(engine.pairCount(), 1);
    EXPECT_FALSE(engine.chooseIdentity());
}

// The side test passes over rule sides by their comparison hashes: it must
// answer as comparing with every side does, for pool members and for the
// sides themselves written as the rules are and in other orders.
TEST(MTrigIdentityEnginePoolTest, RuleSideTestAnswersAsComparingWithEverySide)
{
    for (const bool multiple : {false, true}) {
        threadSrand(multiple ? 31 : 30);
        MTrigIdentityEngine engine;
        loadRulesAndGrow(engine, multiple);
        // The first members of the pool (comparing with every side is slow).
        constexpr size_t kMembersAsked = 250;
        std::vector<MExpression> asked;
        for (const auto& group : engine.pool()) {
            for (const MPoolEntry& entry : group.second) {
                if (asked.size() < kMembersAsked)
                    asked.push_back(entry.expression);
            }
        }
        for (const char* text : {"cos(x)^2 + sin(x)^2", "1 + tan(x)^2", "1/cos(x)", "cos(x)/sin(x)", "csc(2x)",
                                 "2*cos(x)*sin(x)", "(1 + cos(2x))/2", "sin(x)^2 + cos(x)^2 + 1", "1", "2"})
            asked.push_back(normalFormOf(text));
        int sides = 0;
        for (const MExpression& e : asked) {
            const bool expected = std::any_of(engine.rules().begin(), engine.rules().end(),
                                              [&e](const MIdentityRule& rule) { return rule.matchesSide(e); });
            EXPECT_EQ(engine.matchesSomeRule(e), expected) << e.hashValue();
            // Asked again: the kept answer.
            EXPECT_EQ(engine.matchesSomeRule(e), expected);
            sides += expected ? 1 : 0;
        }
        EXPECT_EQ(asked.size(), kMembersAsked + 10);
        EXPECT_GE(sides, 8);
    }
}
