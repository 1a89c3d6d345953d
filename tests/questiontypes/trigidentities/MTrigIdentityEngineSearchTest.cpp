#include "questiontypes/trigidentities/MTrigIdentityEngine.h"
#include "questiontypes/trigidentities/GrownIdentityEngine.h"

#include "platform/ThreadRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace identitysearchtest {

MExpression normalPart(const char* text)
{
    MExpression e(text);
    e.simplify(MExpression::CommandNormalForm);
    return e;
}

std::unique_ptr<MTrigIdentityEngine> fundamentalSearchEngine()
{
    auto engine = std::make_unique<MTrigIdentityEngine>();
    engine->loadFundamentalRules();
    return engine;
}

// A small graph of distinct forms x^1 .. x^n (the search never reads their
// meaning here).
std::vector<MProofNode*> chainNodes(MTrigIdentityEngine& engine, int n)
{
    std::vector<MProofNode*> nodes;
    for (int i = 1; i <= n; ++i) {
        MExpression numerator = normalPart("x");
        numerator ^= MExpression(i);
        numerator.simplify(MExpression::CommandNormalForm);
        nodes.push_back(engine.addNode(nullptr, numerator, MExpression(1), ActionStart, 0));
    }
    return nodes;
}

constexpr int kTanQuotientRuleIndex = 3;

// A grown engine of one rule set whose rules (copied into `rules`) have their
// slots in `memo`; `searches` identities are chosen and searched, and each
// node of each search is visited with its numerator's and denominator's
// parts in the memo.
void visitSearchedParts(bool multiple, unsigned seed, int searches, std::vector<MIdentityRule>& rules,
                        MFormPartMemo& memo,
                        const std::function<void(const MProofNode&, int numeratorPart, int denominatorPart)>& visit)
{
    threadSrand(seed);
    MTrigIdentityEngine engine;
    loadRulesAndGrow(engine, multiple);
    rules = engine.rules();
    for (MIdentityRule& rule : rules)
        rule.assignFactorSlots(memo);
    for (int i = 0; i < searches; ++i) {
        ASSERT_TRUE(engine.chooseIdentity());
        engine.prove();
        for (const auto& node : engine.nodes())
            visit(*node, memo.partOf(node->numerator), memo.partOf(node->denominator));
    }
}

} // namespace identitysearchtest

using namespace identitysearchtest;

TEST(MTrigIdentityEngineSearchTest, OneRuleApartGivesTwoSteps)
{
    auto engine = fundamentalSearchEngine();
    engine->setIdentity(normalPart("tan(x)*sin(x)"), normalPart("sin(x)^2/cos(x)"));
    const MIdentityProof proof = engine->prove();
    ASSERT_EQ(proof.stepCount(), 2);
    EXPECT_EQ(proof.steps()[0].action, ActionStart);
    EXPECT_EQ(proof.steps()[1].action, kTanQuotientRuleIndex);
    // Equal costs both ways: the proof runs from the left side.
    EXPECT_TRUE(MExpression::isSameTree(proof.steps()[0].expression, engine->left()));
    EXPECT_TRUE(MExpression::numericallyEquivalent(proof.steps()[1].expression, engine->right()));
}

TEST(MTrigIdentityEngineSearchTest, StartNodesThatCannotBeMadeGiveAnEmptyProof)
{
    auto engine = fundamentalSearchEngine();
    // Both sides one form.
    engine->setIdentity(normalPart("tan(x)"), normalPart("tan(x)"));
    EXPECT_TRUE(engine->prove().isEmpty());
    // A side larger than any node may be.
    MExpression huge = normalPart("sin(x)");
    for (int i = 0; i < 60; ++i)
        huge = huge + MExpression::sin(MExpression(i + 2) * MExpression("x"));
    engine->setIdentity(huge, normalPart("cos(x)"));
    EXPECT_TRUE(engine->prove().isEmpty());
    EXPECT_EQ(engine->nodeCount(), 0);
}

TEST(MTrigIdentityEngineSearchTest, SameFormReachedTwiceIsOneNodeAndOneEdge)
{
    auto engine = fundamentalSearchEngine();
    MProofNode* a = engine->addNode(nullptr, normalPart("tan(x)"), MExpression(1), ActionStart, 0);
    ASSERT_NE(a, nullptr);
    MProofNode* b = engine->addNode(a, normalPart("sin(x)"), normalPart("cos(x)"), 3, 3);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(engine->edgeCount(), 2); // a -> b and its reverse
    EXPECT_EQ(engine->addNode(a, normalPart("sin(x)"), normalPart("cos(x)"), 4, 4), nullptr);
    EXPECT_EQ(engine->nodeCount(), 2);
    EXPECT_EQ(engine->edgeCount(), 2);
    ASSERT_EQ(a->outgoing.size(), 1u);
    EXPECT_EQ(a->outgoing[0]->action, 3); // the first action stays
    EXPECT_EQ(b->outgoing[0]->value, inverseDirection(3));
    // A rewrite leading back from a third node adds only its edges.
    MProofNode* c = engine->addNode(b, normalPart("sin(x)*sec(x)"), MExpression(1), 1, -1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(engine->addNode(c, normalPart("tan(x)"), MExpression(1), 3, 4), nullptr);
    EXPECT_EQ(engine->nodeCount(), 3);
    EXPECT_EQ(engine->edgeCount(), 6);
}

TEST(MTrigIdentityEngineSearchTest, ReverseEdgesByAction)
{
    auto engine = fundamentalSearchEngine();
    const std::vector<MProofNode*> n = chainNodes(*engine, 6);
    struct Case
    {
        int action;
        int value;
        bool reversed;
        int reverseAction;
        int reverseValue;
    };
    const Case cases[] = {
        {7, 7, true, 7, 1},
        {ActionCancelCommonFactors, 0, true, ActionCreateCommonFactor, 0},
        {ActionCreateCommonFactor, 0, true, ActionCancelCommonFactors, 0},
        {ActionDecompose, 0, false, 0, 0},
        {ActionSimplify, 0, false, 0, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        MProofNode* from = n[0];
        MProofNode* to = n[i + 1];
        engine->inverseAction(from, to, c.action, c.value);
        const auto back = to->edgeTo.find(from);
        ASSERT_EQ(back != to->edgeTo.end(), c.reversed) << c.action;
        if (c.reversed) {
            EXPECT_EQ(back->second->action, c.reverseAction);
            EXPECT_EQ(back->second->value, c.reverseValue);
        }
        EXPECT_EQ(from->edgeTo.at(to)->cost, engine->actionCost(c.action));
    }
    EXPECT_EQ(engine->actionCost(0), 11);   // reciprocal and quotient
    EXPECT_EQ(engine->actionCost(24), 11);
    EXPECT_EQ(engine->actionCost(25), 10);  // Pythagorean
    EXPECT_EQ(engine->actionCost(ActionCancelCommonFactors), 10);
    EXPECT_EQ(engine->actionCost(ActionCreateCommonFactor), 15);
    EXPECT_EQ(engine->actionCost(ActionDecompose), 13);
    EXPECT_EQ(engine->actionCost(ActionSimplify), 12);
}

TEST(MTrigIdentityEngineSearchTest, DecomposedFormIsNotExpandedOnlyItsSimplification)
{
    auto engine = fundamentalSearchEngine();
    engine->setIdentity(normalPart("tan(x)*cos(x)"), normalPart("cos(x)^2"));
    ASSERT_TRUE(engine->startGraph());
    MProofNode* left = engine->nodes()[0].get();
    engine->expandFrontier();
    const MProofEdge* decompose = nullptr;
    for (const MProofEdge* edge : left->outgoing) {
        if (edge->action == ActionDecompose)
            decompose = edge;
    }
    ASSERT_NE(decompose, nullptr);
    const MProofNode* decomposed = decompose->to;
    const auto& frontier = engine->frontier();
    EXPECT_EQ(std::find(frontier.begin(), frontier.end(), decomposed), frontier.end());
    ASSERT_EQ(decomposed->outgoing.size(), 1u);
    const MProofEdge* simplify = decomposed->outgoing[0];
    EXPECT_EQ(simplify->action, ActionSimplify);
    EXPECT_NE(std::find(frontier.begin(), frontier.end(), simplify->to), frontier.end());
    // One way: nothing leads back into the decomposed form from either end.
    EXPECT_EQ(left->edgeTo.count(decomposed), 1u);
    EXPECT_EQ(decomposed->edgeTo.count(left), 0u);
    EXPECT_EQ(simplify->to->edgeTo.count(decomposed), 0u);
}

TEST(MTrigIdentityEngineSearchTest, RunOfOneRewriteBecomesOneStep)
{
    auto engine = fundamentalSearchEngine();
    const std::vector<MProofNode*> n = chainNodes(*engine, 4);
    for (int i = 0; i < 3; ++i)
        engine->inverseAction(n[size_t(i)], n[size_t(i + 1)], 26, 5);
    engine->addRepeatedActionShortcuts();
    ASSERT_EQ(n[0]->edgeTo.count(n[3]), 1u);
    EXPECT_EQ(n[0]->edgeTo.at(n[3])->action, 26);
    EXPECT_EQ(n[0]->edgeTo.at(n[3])->cost, 10);
    MIdentityProof proof;
    EXPECT_EQ(engine->shortestProof(n[0], n[3], proof), 10);
    EXPECT_EQ(proof.stepCount(), 2);
}

TEST(MTrigIdentityEngineSearchTest, RunLongerThanFiveEndsTheShortcutStep)
{
    auto engine = fundamentalSearchEngine();
    const std::vector<MProofNode*> n = chainNodes(*engine, 9);
    for (int i = 0; i < 8; ++i)
        engine->addEdge(n[size_t(i)], n[size_t(i + 1)], 26, 5);
    const int before = engine->edgeCount();
    engine->addRepeatedActionShortcuts();
    // The first edge's run is longer than five: no shortcut at all.
    EXPECT_EQ(engine->edgeCount(), before);

    // Five in a row still merge.
    auto shorter = fundamentalSearchEngine();
    const std::vector<MProofNode*> m = chainNodes(*shorter, 7);
    for (int i = 0; i < 6; ++i)
        shorter->addEdge(m[size_t(i)], m[size_t(i + 1)], 26, 5);
    shorter->addRepeatedActionShortcuts();
    EXPECT_EQ(m[0]->edgeTo.count(m[6]), 1u);
}

TEST(MTrigIdentityEngineSearchTest, CancelShortcutSkipsCreatingAFactor)
{
    auto engine = fundamentalSearchEngine();
    // x cancels to y; y is also what z and w cancel to. z divides x (its
    // numerator and denominator are factors of x's), w does not.
    MProofNode* x = engine->addNode(nullptr, normalPart("sin(x)*cos(x)"), normalPart("sin(x)^2"), ActionStart, 0);
    MProofNode* y = engine->addNode(x, normalPart("cos(x)"), normalPart("sin(x)"), ActionCancelCommonFactors, 0);
    MProofNode* z = engine->addNode(nullptr, normalPart("sin(x)*cos(x)"), MExpression("sin(x)"), ActionStart, 0);
    MProofNode* w = engine->addNode(nullptr, normalPart("cos(x)*tan(x)"), normalPart("sin(x)*tan(x)"), ActionStart, 0);
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    ASSERT_NE(z, nullptr);
    ASSERT_NE(w, nullptr);
    engine->inverseAction(z, y, ActionCancelCommonFactors, 0);
    engine->inverseAction(w, y, ActionCancelCommonFactors, 0);
    engine->addCancelShortcuts();
    ASSERT_EQ(x->edgeTo.count(z), 1u);
    EXPECT_EQ(x->edgeTo.at(z)->action, ActionCancelCommonFactors);
    EXPECT_EQ(x->edgeTo.at(z)->value, 5);
    EXPECT_EQ(x->edgeTo.count(w), 0u);
    // Never back to where the cancellation started, and no reverse edge.
    EXPECT_EQ(x->edgeTo.count(x), 0u);
    EXPECT_EQ(z->edgeTo.count(x), 0u);
}

TEST(MTrigIdentityEngineSearchTest, OneWayEdgesLeaveOnlyOneDirection)
{
    auto engine = fundamentalSearchEngine();
    const std::vector<MProofNode*> n = chainNodes(*engine, 2);
    engine->inverseAction(n[0], n[1], ActionDecompose, 0);
    MIdentityProof forward;
    MIdentityProof backward;
    EXPECT_EQ(engine->shortestProof(n[0], n[1], forward), 13);
    EXPECT_EQ(engine->shortestProof(n[1], n[0], backward), -1);
    EXPECT_EQ(forward.stepCount(), 2);
    EXPECT_TRUE(backward.isEmpty());
    EXPECT_TRUE(engine->isReachable(n[0], n[1]));
    EXPECT_FALSE(engine->isReachable(n[1], n[0]));
}

TEST(MTrigIdentityEngineSearchTest, FormMetTwiceOnThePathIsShownOnce)
{
    // Walking back from D: D, then B' (same display form as B), C, then B.
    MIdentityProof proof;
    proof.prependStep(26, 5, 10, normalPart("tan(x)^2"));     // D
    proof.prependStep(25, 6, 10, normalPart("sin(x)/cos(x)")); // B'
    proof.prependStep(3, 4, 11, normalPart("cot(x)"));         // C
    proof.prependStep(1, 3, 11, normalPart("sin(x)/cos(x)")); // B
    proof.prependStep(ActionStart, 0, 0, normalPart("sec(x)"));
    ASSERT_EQ(proof.stepCount(), 3);
    EXPECT_EQ(proof.steps()[0].action, ActionStart);
    EXPECT_EQ(proof.steps()[1].action, 1);
    EXPECT_TRUE(proof.steps()[1].expression == normalPart("sin(x)/cos(x)"));
    EXPECT_EQ(proof.steps()[2].action, 26);
    EXPECT_TRUE(proof.containsHash(int(normalPart("tan(x)^2").hashValue())));
    EXPECT_FALSE(proof.containsHash(int(normalPart("cot(x)").hashValue())));
}

TEST(MTrigIdentityEngineSearchTest, ProofsOfChosenIdentitiesStepThroughEqualForms)
{
    threadSrand(3);
    auto engine = fundamentalSearchEngine();
    engine->grow(MTrigIdentityEngine::kPoolGrowth);
    int proved = 0;
    for (int i = 0; i < 15; ++i) {
        ASSERT_TRUE(engine->chooseIdentity());
        const MIdentityProof proof = engine->prove();
        if (proof.isEmpty())
            continue;
        ++proved;
        EXPECT_LE(engine->nodeCount(), 20000);
        const QList<MProofStep>& steps = proof.steps();
        EXPECT_EQ(steps.first().action, ActionStart);
        const MExpression& first = steps.first().expression;
        const bool fromLeft = MExpression::isSameTree(first, engine->left());
        EXPECT_TRUE(fromLeft || MExpression::isSameTree(first, engine->right()));
        for (qsizetype s = 1; s < steps.size(); ++s)
            EXPECT_TRUE(MExpression::numericallyEquivalent(steps[s - 1].expression, steps[s].expression));
    }
    EXPECT_GT(proved, 0);
}

// The sub-expression hashes only pass over sides that cannot occur: over
// every form of real searches, every rule answers the same with them as
// without them.
TEST(MTrigIdentityEngineSearchTest, SubexpressionHashesNeverHideAnOccurrence)
{
    for (const bool multiple : {false, true}) {
        threadSrand(multiple ? 61 : 60);
        MTrigIdentityEngine engine;
        loadRulesAndGrow(engine, multiple);
        int compared = 0;
        int occurrences = 0;
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(engine.chooseIdentity());
            engine.prove();
            for (const auto& node : engine.nodes()) {
                std::vector<uint32_t> numeratorHashes;
                std::vector<uint32_t> denominatorHashes;
                appendSubtreeComparisonHashes(node->numerator, numeratorHashes);
                appendSubtreeComparisonHashes(node->denominator, denominatorHashes);
                for (const MIdentityRule& rule : engine.rules()) {
                    for (const int d : {5, 6}) {
                        const bool plain = rule.applies(d, node->numerator, node->denominator, node->numeratorTrig,
                                                        node->denominatorTrig);
                        const bool filtered = rule.applies(d, node->numerator, node->denominator, node->numeratorTrig,
                                                           node->denominatorTrig, &numeratorHashes, &denominatorHashes);
                        EXPECT_EQ(plain, filtered);
                        occurrences += plain ? 1 : 0;
                        ++compared;
                    }
                }
            }
        }
        EXPECT_GT(compared, 1000);
        EXPECT_GT(occurrences, 0);
    }
}

TEST(MTrigIdentityEngineSearchTest, FormOverZeroOrInvalidIsNoNode)
{
    auto engine = fundamentalSearchEngine();
    MProofNode* a = engine->addNode(nullptr, normalPart("tan(x)"), MExpression(1), ActionStart, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(engine->addNode(a, normalPart("tan(x)"), MExpression(0), 3, 3), nullptr);
    EXPECT_EQ(engine->addNode(a, MExpression::makeParseError(), MExpression(1), 3, 3), nullptr);
    EXPECT_EQ(engine->nodeCount(), 1);
    EXPECT_EQ(engine->edgeCount(), 0);
}

namespace identitysearchtest {

// The graph of a search as forms and edges, in the order made.
std::vector<std::string> graphImage(const MTrigIdentityEngine& engine)
{
    std::vector<std::string> image;
    for (const auto& node : engine.nodes())
        image.push_back(std::to_string(node->numerator.hashValue()) + "/" + std::to_string(node->denominator.hashValue()));
    for (const auto& edge : engine.edges())
        image.push_back(std::to_string(edge->from->order) + ">" + std::to_string(edge->to->order) + " "
                        + std::to_string(edge->action) + "/" + std::to_string(edge->value));
    return image;
}

} // namespace identitysearchtest

// The rewrites of a form are kept from search to search: a search that
// meets known forms builds the graph and proof a fresh engine builds.
TEST(MTrigIdentityEngineSearchTest, KeptRewritesGiveTheGraphAndProofOfAFreshSearch)
{
    threadSrand(21);
    auto kept = std::make_unique<MTrigIdentityEngine>();
    kept->loadMultipleAngleRules();
    kept->grow(MTrigIdentityEngine::kPoolGrowth);
    int compared = 0;
    int64_t freshSimplifications = 0;
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(kept->chooseIdentity());
        const MExpression left = kept->left();
        const MExpression right = kept->right();
        const MIdentityProof first = kept->prove();
        const std::vector<std::string> firstGraph = graphImage(*kept);
        ASSERT_GT(kept->knownExpansionCount(), 0);
        // Again on the same engine, every form's rewrites now known.
        kept->setIdentity(left, right);
        const MIdentityProof again = kept->prove();
        // And on an engine that knows none.
        MTrigIdentityEngine fresh;
        fresh.loadMultipleAngleRules();
        fresh.setIdentity(left, right);
        const MIdentityProof fromScratch = fresh.prove();
        freshSimplifications += fresh.simplificationsWorkedOut();
        EXPECT_EQ(graphImage(*kept), firstGraph);
        EXPECT_EQ(graphImage(fresh), firstGraph);
        ASSERT_EQ(again.stepCount(), first.stepCount());
        ASSERT_EQ(fromScratch.stepCount(), first.stepCount());
        for (int s = 0; s < first.stepCount(); ++s) {
            EXPECT_TRUE(MExpression::isSameTree(again.steps()[s].expression, first.steps()[s].expression));
            EXPECT_TRUE(MExpression::isSameTree(fromScratch.steps()[s].expression, first.steps()[s].expression));
            EXPECT_EQ(again.steps()[s].action, first.steps()[s].action);
            EXPECT_EQ(fromScratch.steps()[s].action, first.steps()[s].action);
        }
        compared += first.stepCount() > 0 ? 1 : 0;
    }
    EXPECT_GT(compared, 0);
    // Forms of different searches decomposed alike: the kept engine
    // simplified fewer than the fresh ones together, and drew the same graphs.
    EXPECT_LT(kept->simplificationsWorkedOut(), freshSimplifications);
    EXPECT_LE(kept->knownSimplificationCount(), MTrigIdentityEngine::kMaxKnownSimplifications);
    // The store is bounded and can be emptied.
    EXPECT_LE(kept->knownExpansionCount(), MTrigIdentityEngine::kMaxKnownExpansions);
    kept->forgetExpansions();
    EXPECT_EQ(kept->knownExpansionCount(), 0);
}

// Every factor test of the rules answered through the part memo (and its
// quick refusal of a side whose sines and cosines a part does not hold)
// answers as the algebra does when asked directly, and a part's answers are
// worked out once.
TEST(MTrigIdentityEngineSearchTest, RuleTestsThroughThePartMemoAnswerAsAskedDirectly)
{
    for (const bool multiple : {false, true}) {
        std::vector<MIdentityRule> rules;
        MFormPartMemo memo;
        int asked = 0;
        int yes = 0;
        std::vector<MProofNode> kept;
        visitSearchedParts(multiple, multiple ? 71 : 70, 4, rules, memo,
                           [&](const MProofNode& node, int numeratorPart, int denominatorPart) {
            // The part's sub-expression hashes, kept by the memo from part
            // to part, are those worked out of the part alone.
            std::vector<uint32_t> numeratorHashes;
            appendSubtreeComparisonHashes(node.numerator, numeratorHashes);
            EXPECT_EQ(memo.subtreesOf(numeratorPart), numeratorHashes);
            for (const MIdentityRule& rule : rules) {
                for (int d = MIdentityRule::kFirstDirection; d <= MIdentityRule::kLastDirection; ++d) {
                    const bool direct = rule.applies(d, node.numerator, node.denominator);
                    const bool memoised = rule.applies(
                        d, node.numerator, node.denominator, node.numeratorTrig, node.denominatorTrig,
                        &memo.subtreesOf(numeratorPart), &memo.subtreesOf(denominatorPart), memo, numeratorPart,
                        denominatorPart);
                    EXPECT_EQ(memoised, direct) << "rule " << (&rule - rules.data()) << " direction " << d;
                    ++asked;
                    yes += direct ? 1 : 0;
                }
            }
            MProofNode copy;
            copy.numerator = node.numerator;
            copy.denominator = node.denominator;
            copy.numeratorTrig = node.numeratorTrig;
            copy.denominatorTrig = node.denominatorTrig;
            kept.push_back(std::move(copy));
        });
        EXPECT_GT(asked, 2000);
        EXPECT_GT(yes, 20);
        // Asked again, every answer is one the memo kept.
        const int64_t workedOut = memo.testsWorkedOut();
        for (const MProofNode& node : kept) {
            const int numeratorPart = memo.partOf(node.numerator);
            const int denominatorPart = memo.partOf(node.denominator);
            for (const MIdentityRule& rule : rules) {
                for (int d = MIdentityRule::kFirstDirection; d <= MIdentityRule::kLastDirection; ++d)
                    rule.applies(d, node.numerator, node.denominator, node.numeratorTrig, node.denominatorTrig,
                                 nullptr, nullptr, memo, numeratorPart, denominatorPart);
            }
        }
        EXPECT_EQ(memo.testsWorkedOut(), workedOut);
    }
}

// A numerator or denominator rewritten through the part memo is the part
// the rule makes of the whole form, in every direction that applies; asked
// again, from this or another form holding the part, it is not worked out
// again, and forgetting the parts forgets the rewrites.
TEST(MTrigIdentityEngineSearchTest, RewritesThroughThePartMemoAreThoseOfTheWholeForm)
{
    for (const bool multiple : {false, true}) {
        std::vector<MIdentityRule> rules;
        MFormPartMemo memo;
        int rewritten = 0;
        MExpression lastNumerator;
        MExpression lastDenominator;
        visitSearchedParts(multiple, multiple ? 73 : 72, 3, rules, memo,
                           [&](const MProofNode& node, int numeratorPart, int denominatorPart) {
            for (size_t j = 0; j < rules.size(); ++j) {
                for (int d = MIdentityRule::kFirstDirection; d <= MIdentityRule::kLastDirection; ++d) {
                    if (!rules[j].applies(d, node.numerator, node.denominator))
                        continue;
                    MExpression numerator = node.numerator;
                    MExpression denominator = node.denominator;
                    rules[j].apply(d, numerator, denominator);
                    EXPECT_TRUE(
                        MExpression::isSameTree(memo.rewriteOf(numeratorPart, int(j), rules[j], d, false), numerator))
                        << "rule " << j << " direction " << d;
                    EXPECT_TRUE(MExpression::isSameTree(memo.rewriteOf(denominatorPart, int(j), rules[j], d, true),
                                                        denominator))
                        << "rule " << j << " direction " << d;
                    ++rewritten;
                }
            }
            lastNumerator = node.numerator;
            lastDenominator = node.denominator;
        });
        EXPECT_GT(rewritten, 50);
        // Parts shared by many forms: fewer worked out than asked.
        const int64_t workedOut = memo.rewritesWorkedOut();
        EXPECT_LT(workedOut, 2 * rewritten);
        EXPECT_EQ(memo.rewriteCount(), int(workedOut));
        const int part = memo.partOf(lastNumerator);
        for (size_t j = 0; j < rules.size(); ++j) {
            for (int d = MIdentityRule::kFirstDirection; d <= MIdentityRule::kLastDirection; ++d) {
                if (rules[j].applies(d, lastNumerator, lastDenominator))
                    memo.rewriteOf(part, int(j), rules[j], d, false);
            }
        }
        EXPECT_EQ(memo.rewritesWorkedOut(), workedOut);
        memo.forgetParts();
        EXPECT_EQ(memo.rewriteCount(), 0);
    }
}

// An identity drawn again is answered with its first proof, without a new
// search; that proof is the one a search makes.
TEST(MTrigIdentityEngineSearchTest, KnownProofIsSearchedOncePerIdentity)
{
    threadSrand(23);
    MTrigIdentityEngine engine;
    engine.loadFundamentalRules();
    engine.grow(MTrigIdentityEngine::kPoolGrowth);
    ASSERT_TRUE(engine.chooseIdentity());
    const MExpression firstLeft = engine.left();
    const MExpression firstRight = engine.right();
    const MIdentityProof first = engine.knownProof();
    EXPECT_EQ(engine.knownProofCount(), 1);
    const int firstNodes = engine.nodeCount();
    const int firstEdges = engine.edgeCount();
    MExpression secondLeft;
    for (int draw = 0; draw < 50; ++draw) {
        ASSERT_TRUE(engine.chooseIdentity());
        if (!MExpression::isSameTree(engine.left(), firstLeft) || !MExpression::isSameTree(engine.right(), firstRight))
            break;
    }
    secondLeft = engine.left();
    ASSERT_FALSE(MExpression::isSameTree(secondLeft, firstLeft) && MExpression::isSameTree(engine.right(), firstRight));
    engine.knownProof();
    EXPECT_EQ(engine.knownProofCount(), 2);
    const std::vector<std::string> secondGraph = graphImage(engine);

    engine.setIdentity(firstLeft, firstRight);
    const MIdentityProof again = engine.knownProof();
    EXPECT_EQ(engine.knownProofCount(), 2);
    // No search was made: the graph is still the second identity's, and
    // the counts told are those of the first identity's search.
    EXPECT_EQ(graphImage(engine), secondGraph);
    EXPECT_EQ(engine.provedNodeCount(), firstNodes);
    EXPECT_EQ(engine.provedEdgeCount(), firstEdges);
    const MIdentityProof searched = engine.prove();
    ASSERT_EQ(again.stepCount(), searched.stepCount());
    ASSERT_EQ(first.stepCount(), searched.stepCount());
    for (int s = 0; s < searched.stepCount(); ++s) {
        EXPECT_TRUE(MExpression::isSameTree(again.steps()[s].expression, searched.steps()[s].expression));
        EXPECT_EQ(again.steps()[s].action, searched.steps()[s].action);
        EXPECT_EQ(again.steps()[s].value, searched.steps()[s].value);
    }
}
