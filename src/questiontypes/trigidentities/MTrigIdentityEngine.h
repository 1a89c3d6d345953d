#pragma once

#include "math/expression/MExpression.h"
#include "questiontypes/trigidentities/MFormPartMemo.h"
#include "questiontypes/trigidentities/MIdentityProof.h"
#include "questiontypes/trigidentities/MIdentityRule.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// One expression of the pool with the two hashes it was recorded under.
struct MPoolEntry
{
    int hashValue = 0;
    int sampleHash = 0;
    MExpression expression;
};

struct MProofEdge;

// What addNode works out of a form before it makes its node: kept with a
// known rewrite, since the form's node is made in every search that meets it.
struct MNodeFacts
{
    bool known = false;
    int key = 0;
    int complexity = 0;
    int numeratorTrig = 0;
    int denominatorTrig = 0;
};

// One form of the proof graph: a fraction, numerator over denominator.
struct MProofNode
{
    MExpression numerator;
    MExpression denominator;
    int key = 0;
    // -1 unreached, else the cost from the start of the current search.
    int distance = 0;
    MProofEdge* predecessor = nullptr;
    // Its place in the engine's node list: ties between paths of equal cost
    // go to the node made first.
    int order = 0;
    // The functions of numerator and denominator, asked by every rule.
    int numeratorTrig = 0;
    int denominatorTrig = 0;
    // The edges leaving the node, in the order they were made, and the same
    // by their target (at most one edge per ordered pair of nodes).
    std::vector<MProofEdge*> outgoing;
    std::unordered_map<const MProofNode*, MProofEdge*> edgeTo;

    // The numerator over the denominator, or the numerator alone over 1.
    MExpression displayExpression() const;
};

// One rewrite step between two forms.
struct MProofEdge
{
    MProofNode* from = nullptr;
    MProofNode* to = nullptr;
    int cost = 0;
    int action = 0;
    int value = 0;
};

// Invents trigonometric identities and proves them.
//
// The identities come from a pool of random expressions built of the rule
// tables' atoms, grouped by their values at fixed sample points: two
// different expressions of one group are equal as functions. A proof is
// found by a breadth-first search over the rewrites the rules allow, grown
// from both sides at once until the two growths meet, and the cheapest path
// between the sides.
//
// Every container whose order decides a choice (the pool's groups, the
// graph's nodes and each node's edges) keeps a fixed order, so one seed of
// the thread's generator gives the same identity and proof in every run.
//
// An owner loads one rule set, grows the pool, sets the step bounds and
// calls generate(); one thread at a time.
class MTrigIdentityEngine
{
public:
    // Expressions added by each growth of the pool, and the attempts of
    // generate() after which it grows the pool by as many.
    static constexpr int kPoolGrowth = 1000;
    static constexpr int kGrowthInterval = 500;
    // Bounds of the loops that draw until something suits. generate() gives
    // up after this many choices and proofs in one call; the pool stops
    // growing at this many expressions; a choice of an identity stops after
    // this many draws; a random expression after this many tries.
    static constexpr int kMaxGenerateAttempts = 3000;
    static constexpr int kMaxPoolEntries = 20000;
    static constexpr int kMaxChoiceDraws = 20000;
    static constexpr int kMaxExpressionTries = 1000;
    // The largest run of one rewrite that a shortcut edge merges.
    static constexpr int kMaxShortcutRun = 5;
    // Forms whose rewrites are kept from search to search; the store starts
    // afresh when it holds this many.
    static constexpr int kMaxKnownExpansions = 4000;
    // Expressions whose test against the rules' sides is kept, likewise.
    static constexpr int kMaxKnownRuleSides = 40000;
    // Identities whose proof is kept, likewise.
    static constexpr int kMaxKnownProofs = 8000;
    // Pairs of the pool whose test as an identity is kept, likewise.
    static constexpr int kMaxKnownPairs = 20000;
    // Decomposed forms whose simplification is kept, likewise.
    static constexpr int kMaxKnownSimplifications = 4000;
    // Random draws of atoms and shape whose expression is kept, likewise.
    static constexpr int kMaxKnownDraws = 5000;

    MTrigIdentityEngine();
    ~MTrigIdentityEngine();
    MTrigIdentityEngine(const MTrigIdentityEngine&) = delete;
    MTrigIdentityEngine& operator=(const MTrigIdentityEngine&) = delete;

    // --- Rules (MTrigIdentityEngineRules.cpp) ----------------------------------------

    // Each appends one table: its rules, their category range and the
    // table's atoms.
    void addReciprocalQuotientRules();
    void addPythagoreanRules();
    void addDoubleAngleRules();
    void addPowerReducingRules();
    // The two rule sets; one of them, once, right after construction.
    void loadFundamentalRules();
    void loadMultipleAngleRules();

    const std::vector<MIdentityRule>& rules() const { return m_rules; }
    const std::vector<MRuleCategory>& categories() const { return m_categories; }
    const std::vector<MExpression>& atoms() const { return m_atoms; }
    const std::vector<MExpression>& requiredArguments() const { return m_requiredArguments; }
    // The category of the first range holding the index; 0 for none.
    int categoryOf(int ruleIndex) const;

    // --- Pool (MTrigIdentityEnginePool.cpp) ------------------------------------------

    // Adds the expression unless an equal form is there already (or it is
    // invalid).
    void record(const MExpression& expression);
    // The integers -2 to 2, then `count` random expressions, then one
    // normalisation pass. Nothing is added once the pool holds
    // kMaxPoolEntries expressions.
    void grow(int count);
    // A random expression within the size bounds; an invalid one when none
    // was found in kMaxExpressionTries tries.
    MExpression randomExpression();
    void normalizePool();
    // Strips the common factor and the common terms from the members; true
    // when it changed them.
    bool normalizeBucket(std::vector<MPoolEntry>& members);
    // The identities the pool offers: n(n-1)/2 for every group of n.
    int64_t pairCount() const;
    // Removes every group of fewer than two expressions.
    void prunePool();
    // Sets left and right to a new identity; false when kMaxChoiceDraws
    // draws found none (or no group can give one).
    bool chooseIdentity();

    int poolEntryCount() const { return m_poolEntries; }
    const std::map<int, std::vector<MPoolEntry>>& pool() const { return m_pool; }
    bool isKnownHash(int hash) const { return m_knownHashes.count(hash) != 0; }

    // --- Search (MTrigIdentityEngineSearch.cpp) --------------------------------------

    // A proof of left = right; empty when none was found.
    MIdentityProof prove();
    // The same, searched once per identity: a set draws one identity again
    // and again (a proof of the wrong length, a proof the set holds), and
    // the search depends on nothing else. The graph is that of the last
    // search made.
    const MIdentityProof& knownProof();
    int knownProofCount() const { return m_knownProofCount; }
    // The node and edge counts of the search that found the proof
    // knownProof gave last (made then or for an earlier draw).
    int provedNodeCount() const { return m_provedNodeCount; }
    int provedEdgeCount() const { return m_provedEdgeCount; }
    // Clears the graph and makes the two start nodes, the first frontier;
    // false when either cannot be made (a side too large, or both sides
    // one form).
    bool startGraph();
    const std::vector<MProofNode*>& frontier() const { return m_frontier; }
    // The node of the form, linked from the parent; the node only when it
    // was made now, otherwise null.
    MProofNode* addNode(MProofNode* parent, const MExpression& numerator, const MExpression& denominator, int action,
                        int value);
    // The same with the form's facts, worked out into `facts` unless known.
    MProofNode* addNode(MProofNode* parent, const MExpression& numerator, const MExpression& denominator, int action,
                        int value, MNodeFacts& facts);
    // The edge from -> to and, for two-way actions, its reverse.
    void inverseAction(MProofNode* from, MProofNode* to, int action, int value);
    // One edge, unless from -> to exists: the edge of that pair.
    MProofEdge* addEdge(MProofNode* from, MProofNode* to, int action, int value);
    int actionCost(int action) const;
    // One expansion; the edges plus the frontier nodes it made.
    int expandFrontier();
    bool isReachable(MProofNode* from, MProofNode* to);
    // The first other edge leaving edge's target with the same action and
    // value; null when there is none.
    MProofEdge* nextSameActionEdge(const MProofEdge* edge) const;
    // Direct edges for runs of the same rewrite.
    void addRepeatedActionShortcuts();
    void addCancelShortcuts();
    // The cheapest path into the proof; its cost, or -1 when the target
    // cannot be reached.
    int shortestProof(MProofNode* start, MProofNode* target, MIdentityProof& proof);
    void clearGraph();
    void resetMarks();

    // Forms whose rewrites are kept for later searches.
    int knownExpansionCount() const { return m_knownExpansionCount; }
    // Decomposed forms whose simplification is kept, and those worked out.
    int knownSimplificationCount() const { return m_knownSimplificationCount; }
    int64_t simplificationsWorkedOut() const { return m_simplificationsWorkedOut; }
    // What the searches learnt of the numerators and denominators met.
    const MFormPartMemo& partMemo() const { return m_partMemo; }
    // Forgets them: the next searches work every rewrite out again.
    void forgetExpansions();

    int nodeCount() const { return int(m_nodes.size()); }
    int edgeCount() const { return int(m_edges.size()); }
    const std::vector<std::unique_ptr<MProofNode>>& nodes() const { return m_nodes; }
    const std::vector<std::unique_ptr<MProofEdge>>& edges() const { return m_edges; }
    // The node of a form, or null.
    MProofNode* findNode(const MExpression& numerator, const MExpression& denominator) const;

    // --- Engine (MTrigIdentityEngine.cpp) --------------------------------------------

    void setStepBounds(int minimum, int maximum);
    int minSteps() const { return m_minSteps; }
    int maxSteps() const { return m_maxSteps; }
    void resetAttemptCounter() { m_attemptCounter = 0; }
    int attemptCounter() const { return m_attemptCounter; }
    // Fills `proof` with an accepted proof of a new identity: minSteps to
    // maxSteps forms and, with a category above 0, a step by a rule of that
    // category; the table is built unless withTable is false (for an owner
    // that may refuse the proof and builds the table of the one it keeps).
    // False, with `proof` empty, when kMaxGenerateAttempts attempts found
    // none or the pool offers no identity.
    bool generate(MIdentityProof& proof, int category, bool withTable = true);
    // A step after the first was made by a rule of the category.
    bool usesCategory(const MIdentityProof& proof, int category) const;
    // The printed two-column table, stored in the proof.
    void buildProofTable(MIdentityProof& proof) const;
    // The cells of that table: a form and the caption of the next step in
    // each row; nothing for an empty proof.
    void fillProofTable(const MIdentityProof& proof, class MTable& table) const;
    // The attempts of one generate() call (kMaxGenerateAttempts unless a
    // test shortens it).
    void setMaxAttempts(int attempts) { m_maxAttempts = attempts; }

    const MExpression& left() const { return m_left; }
    const MExpression& right() const { return m_right; }
    // The identity the next prove() works on.
    void setIdentity(const MExpression& left, const MExpression& right);

    // Whether the expression is a whole side of some rule; the answer is
    // kept, since the pool offers the same expressions to choice after
    // choice.
    bool matchesSomeRule(const MExpression& expression);

private:
    // The tests of chooseIdentity after its random ones, kept by the pair
    // (`key` made of the two expressions' hashes); and the tests themselves.
    bool isAcceptablePair(uint64_t key, const MExpression& left, const MExpression& right);
    bool pairPassesTests(const MExpression& left, const MExpression& right);
    // What one expansion of a form makes, in the order it makes it: the
    // forms of the rules that apply and of cancelling, and the decomposed
    // form with, once worked out, its simplification. Every rewrite depends
    // only on the form and the rules, so a form met in many searches (the
    // pool's expressions are drawn again and again, and their first
    // rewrites meet) is rewritten once.
    struct Rewrite
    {
        MExpression numerator;
        MExpression denominator;
        int action = 0;
        int value = 0;
        // What a node of the form is made with, worked out once.
        MNodeFacts facts;
    };
    struct Expansion
    {
        MExpression numerator;
        MExpression denominator;
        std::vector<Rewrite> rewrites;
        bool decomposes = false;
        Rewrite decomposed;
        bool simplified = false;
        Rewrite simplification;
    };
    // The kept expansion of the node's form, worked out now when there is
    // none.
    Expansion& expansionOf(MProofNode* node);
    // The simplification of a decomposed node into `rewrite`: forms that
    // differ only in tangents, secants and the like decompose alike.
    void simplifyDecomposed(const MProofNode& decomposed, Rewrite& rewrite);
    // The rule a = b as typed, and the same with each of the arguments 2x,
    // 3x, 4x and x/2 after all base rules.
    struct RuleText
    {
        const char* a;
        const char* b;
    };
    void appendTable(std::initializer_list<RuleText> rules, bool withArgumentVariants, int category,
                     std::initializer_list<const char*> atoms);
    // The random expressions and normalisation of grow().
    void addRandomExpressions(int count);
    // The node with this key holding the same form; null when none.
    MProofNode* nodeOfForm(int key, const MExpression& numerator, const MExpression& denominator) const;
    // The category scan of generate() and usesCategory().
    bool stepsUseCategory(const MIdentityProof& proof, int category) const;

    std::vector<MIdentityRule> m_rules;
    std::vector<MRuleCategory> m_categories;
    std::vector<MExpression> m_atoms;
    std::vector<MExpression> m_requiredArguments;
    int m_minSize = 1;
    int m_maxSize = 12;
    int m_minSteps = 3;
    int m_maxSteps = 6;
    int m_maxExpansions = 4;
    int m_maxNodeSize = 100;
    int m_attemptCounter = 0;
    int m_maxAttempts = kMaxGenerateAttempts;
    std::unordered_set<int> m_knownHashes;
    // Groups by sample hash, in ascending order of the hash.
    std::map<int, std::vector<MPoolEntry>> m_pool;
    int m_poolEntries = 0;
    // The groups normalizePool found already normal, until a member joins.
    std::unordered_set<int> m_normalGroups;
    // The groups in the pool's order, and whether one can give an identity,
    // as chooseIdentity reads them; made again after the pool changed.
    std::vector<const std::vector<MPoolEntry>*> m_groupList;
    bool m_anyUsableGroup = false;
    bool m_groupListStale = true;
    MExpression m_left;
    MExpression m_right;
    // The graph of the last search: edges and nodes in the order made, and
    // the nodes by key (a key shared by different forms lists each).
    std::vector<std::unique_ptr<MProofEdge>> m_edges;
    std::vector<std::unique_ptr<MProofNode>> m_nodes;
    std::unordered_map<int, std::vector<MProofNode*>> m_nodesByKey;
    std::vector<MProofNode*> m_frontier;
    // The expansions of the forms met, by form key (a key shared by
    // different forms lists each).
    std::unordered_map<int, std::vector<std::unique_ptr<Expansion>>> m_knownExpansions;
    int m_knownExpansionCount = 0;
    // The simplifications of decomposed forms, by form key.
    struct KnownSimplification
    {
        MExpression numerator;
        MExpression denominator;
        MExpression simplifiedNumerator;
        MExpression simplifiedDenominator;
    };
    std::unordered_map<int, std::vector<KnownSimplification>> m_knownSimplifications;
    int m_knownSimplificationCount = 0;
    int64_t m_simplificationsWorkedOut = 0;
    // The expressions of randomExpression's draws, by the draw.
    std::unordered_map<uint64_t, MExpression> m_knownDraws;
    // The answers of matchesSomeRule, by the expression's hash.
    std::unordered_map<uint32_t, std::vector<std::pair<MExpression, bool>>> m_knownRuleSides;
    int m_knownRuleSideCount = 0;
    // The comparison hash of every rule side as matchesSomeRule compares
    // it, or 0 where the side is a term (no hash stands for it).
    std::vector<std::pair<uint32_t, uint32_t>> m_ruleSideHashes;
    MFormPartMemo m_partMemo;
    // The proofs of knownProof, by the hashes of the identity's two sides.
    struct KnownProof
    {
        MExpression left;
        MExpression right;
        MIdentityProof proof;
        int nodeCount = 0;
        int edgeCount = 0;
    };
    std::unordered_map<uint64_t, std::vector<KnownProof>> m_knownProofs;
    int m_knownProofCount = 0;
    int m_provedNodeCount = 0;
    int m_provedEdgeCount = 0;
    struct PairVerdict
    {
        MExpression left;
        MExpression right;
        bool accepted = false;
    };
    std::unordered_map<uint64_t, std::vector<PairVerdict>> m_knownPairs;
    int m_knownPairCount = 0;
};
