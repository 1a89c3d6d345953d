// The proof search of the identity engine: a graph of forms grown breadth
// first from both sides of the identity until the two growths meet, with
// shortcut edges for repeated rewrites, and the cheapest path through it.

#include "questiontypes/trigidentities/MTrigIdentityEngine.h"

#include "core/ExpressionBuilders.h"
#include "core/MLogFile.h"
#include "core/NumericUtilities.h"

#include <deque>
#include <queue>

namespace {

constexpr int kSearchNormalForm = MExpression::CommandNormalForm;

// Costs of the steps: a rule's use (the reciprocal and quotient rules a
// little dearer, so that a proof prefers the others), cancelling, creating
// a common factor, decomposing into sine and cosine, simplifying after it.
constexpr int kRuleCost = 10;
constexpr int kReciprocalQuotientRuleCost = 11;
constexpr int kCancelCost = 10;
constexpr int kCreateFactorCost = 15;
constexpr int kDecomposeCost = 13;
constexpr int kSimplifyCost = 12;
// The value on a cancel shortcut edge.
constexpr int kCancelShortcutValue = 5;
// The second expansion gives up when it makes the running total this many
// times what it was.
constexpr int kExplosiveGrowthFactor = 4;
constexpr int kExplosiveGrowthExpansion = 2;

// Numerator and denominator are mixed differently so that a fraction and its reciprocal usually
// get different keys. Hashes 6 and 1 give 3 ^ 2 = 1; swapped, they give 0x80000000 ^ 12 =
// 0x8000000C. Equal keys are still possible, so a lookup must compare the forms as well.
int formKey(const MExpression& numerator, const MExpression& denominator)
{
    return int(rotateRight32(numerator.hashValue(), 1) ^ (denominator.hashValue() * 2u));
}

} // namespace

MExpression MProofNode::displayExpression() const
{
    MExpression out;
    divideUnlessOne(out, numerator, denominator);
    return out;
}

MProofNode* MTrigIdentityEngine::nodeOfForm(int key, const MExpression& numerator,
                                            const MExpression& denominator) const
{
    const auto found = m_nodesByKey.find(key);
    if (found == m_nodesByKey.end())
        return nullptr;
    // Different forms can share a key: only the same form is the same node,
    // or a step would lead to a form it does not make.
    for (MProofNode* node : found->second) {
        if (MExpression::isSameTree(node->numerator, numerator)
            && MExpression::isSameTree(node->denominator, denominator))
            return node;
    }
    return nullptr;
}

MProofNode* MTrigIdentityEngine::findNode(const MExpression& numerator, const MExpression& denominator) const
{
    return nodeOfForm(formKey(numerator, denominator), numerator, denominator);
}

MProofNode* MTrigIdentityEngine::addNode(MProofNode* parent, const MExpression& numerator,
                                         const MExpression& denominator, int action, int value)
{
    MNodeFacts facts;
    return addNode(parent, numerator, denominator, action, value, facts);
}

// Returns a node only when a new one was made, which is how the caller knows what to put on the
// next frontier. nullptr means that the form was refused or that it exists already; in the second
// case the edges from the parent are still added. The facts are filled on first use and stay with
// a stored rewrite, so a later graph need not work them out again.
MProofNode* MTrigIdentityEngine::addNode(MProofNode* parent, const MExpression& numerator,
                                         const MExpression& denominator, int action, int value, MNodeFacts& facts)
{
    if (!facts.known) {
        facts.complexity = MExpression::quotientComplexity(numerator, denominator);
        facts.key = formKey(numerator, denominator);
        facts.numeratorTrig = numerator.trigFunctionsUsed();
        facts.denominatorTrig = denominator.trigFunctionsUsed();
        facts.known = true;
    }
    // Tested on each call and not kept in the facts, since it depends on the engine's limit and
    // not on the form alone.
    if (facts.complexity > m_maxNodeSize)
        return nullptr;
    // A form the rewriting could not make, or one over 0, is no step.
    if (!numerator.isValid() || !denominator.isValid() || denominator.equalsInteger(0))
        return nullptr;
    const int key = facts.key;
    if (MProofNode* existing = nodeOfForm(key, numerator, denominator)) {
        // Reaching a known form by another way is what joins the growth from the left side to that
        // from the right.
        if (parent)
            inverseAction(parent, existing, action, value);
        return nullptr;
    }
    auto node = std::make_unique<MProofNode>();
    node->numerator = numerator;
    node->denominator = denominator;
    node->key = key;
    // The order is the node's index in m_nodes. shortestProof relies on this to index its settled
    // flags and to get from a queue entry back to the node.
    node->order = int(m_nodes.size());
    node->numeratorTrig = facts.numeratorTrig;
    node->denominatorTrig = facts.denominatorTrig;
    MProofNode* made = node.get();
    m_nodes.push_back(std::move(node));
    m_nodesByKey[key].push_back(made);
    if (parent)
        inverseAction(parent, made, action, value);
    return made;
}

// Links two nodes by a step and, where it can be undone, by the step back. A rule keeps its index
// and gets the opposite direction, while cancelling and creating a common factor trade places. The
// two ways can differ in cost: cancelling costs 10, creating the factor again 15.
void MTrigIdentityEngine::inverseAction(MProofNode* from, MProofNode* to, int action, int value)
{
    addEdge(from, to, action, value);
    // Decomposing and the simplification after it are one-way.
    if (action == ActionSimplify || action == ActionDecompose)
        return;
    const int reverseValue = inverseDirection(value);
    int reverseAction = action;
    if (action == ActionCancelCommonFactors) {
        reverseAction = ActionCreateCommonFactor;
    } else if (action == ActionCreateCommonFactor) {
        reverseAction = ActionCancelCommonFactors;
    } else if (action < 0) {
        appLog().addFormatted(MLogFile::Warning, "MTrigIdentityEngine::inverseAction -- Unknown action %i", action);
    }
    addEdge(to, from, reverseAction, reverseValue);
}

// Holds at most one edge for an ordered pair of nodes. If the pair is linked already, the first
// edge stays with its action, value and cost, and is returned instead of a new one.
MProofEdge* MTrigIdentityEngine::addEdge(MProofNode* from, MProofNode* to, int action, int value)
{
    const auto found = from->edgeTo.find(to);
    if (found != from->edgeTo.end())
        return found->second;
    auto edge = std::make_unique<MProofEdge>();
    edge->from = from;
    edge->to = to;
    edge->cost = actionCost(action);
    edge->action = action;
    edge->value = value;
    MProofEdge* made = edge.get();
    m_edges.push_back(std::move(edge));
    from->outgoing.push_back(made);
    from->edgeTo.emplace(to, made);
    return made;
}

int MTrigIdentityEngine::actionCost(int action) const
{
    if (action >= 0) {
        for (const MRuleCategory& range : m_categories) {
            // The first reciprocal and quotient range decides for every rule index. With that
            // table loaded first, rule 24 costs 11 and rule 25 costs 10, so two steps by other
            // rules (20) win over two of these (22).
            if (range.category == CategoryReciprocalQuotient)
                return action >= range.first && action <= range.last ? kReciprocalQuotientRuleCost : kRuleCost;
        }
        return kRuleCost;
    }
    switch (action) {
    case ActionCancelCommonFactors:
        return kCancelCost;
    case ActionCreateCommonFactor:
        return kCreateFactorCost;
    case ActionDecompose:
        return kDecomposeCost;
    case ActionSimplify:
        return kSimplifyCost;
    case ActionStart:
        return 0;
    default:
        return kRuleCost;
    }
}

// Gives the rewrites of a node's form, from the store if the form was expanded before, even in an
// earlier graph. The store is keyed by the form and not by the rule set, so the rules must be
// loaded before the first expansion. The reference holds only until the next call, which may empty
// the store.
MTrigIdentityEngine::Expansion& MTrigIdentityEngine::expansionOf(MProofNode* x)
{
    const auto found = m_knownExpansions.find(x->key);
    if (found != m_knownExpansions.end()) {
        for (const std::unique_ptr<Expansion>& known : found->second) {
            if (MExpression::isSameTree(known->numerator, x->numerator)
                && MExpression::isSameTree(known->denominator, x->denominator))
                return *known;
        }
    }
    // Emptying comes before the new expansion is made and stored, so the reference returned below
    // is not affected by it.
    if (m_knownExpansionCount >= kMaxKnownExpansions)
        forgetExpansions();
    // Two parts at most are recorded below: the ids stay valid through the
    // expansion.
    if (m_partMemo.partCount() + 2 > MFormPartMemo::kMaxParts
        || m_partMemo.rewriteCount() >= MFormPartMemo::kMaxRewrites)
        m_partMemo.forgetParts();
    const int numeratorPart = m_partMemo.partOf(x->numerator);
    const int denominatorPart = m_partMemo.partOf(x->denominator);

    auto made = std::make_unique<Expansion>();
    Expansion& expansion = *made;
    expansion.numerator = x->numerator;
    expansion.denominator = x->denominator;
    // Every rule asks whether its sides occur in the form: the parts'
    // sub-expressions are read once for all of them, when first met.
    const std::vector<uint32_t>& numeratorSubtrees = m_partMemo.subtreesOf(numeratorPart);
    const std::vector<uint32_t>& denominatorSubtrees = m_partMemo.subtreesOf(denominatorPart);
    const int ruleCount = int(m_rules.size());
    // Rewrites are recorded by rule index and then by direction. This order decides which node is
    // made first, and so which one shortestProof takes among equal distances.
    for (int j = 0; j < ruleCount; ++j) {
        const MIdentityRule& rule = m_rules[size_t(j)];
        for (int d = MIdentityRule::kFirstDirection; d <= MIdentityRule::kLastDirection; ++d) {
            if (!rule.applies(d, x->numerator, x->denominator, x->numeratorTrig, x->denominatorTrig,
                              &numeratorSubtrees, &denominatorSubtrees, m_partMemo, numeratorPart,
                              denominatorPart))
                continue;
            // A numerator (or denominator) met in other forms was rewritten
            // by this rule then.
            expansion.rewrites.push_back(Rewrite{m_partMemo.rewriteOf(numeratorPart, j, rule, d, false),
                                                 m_partMemo.rewriteOf(denominatorPart, j, rule, d, true), j, d, {}});
        }
    }

    MExpression common;
    MExpression::greatestCommonFactor(common, x->numerator, x->denominator);
    // The common factor only decides whether there is something to cancel; the division works on
    // the rewrite's own copies, leaving the node's form as it is. For sin(x)*cos(x) over cos(x),
    // the factor cos(x) is not 1, so a cancelling rewrite is recorded.
    if (!common.equalsInteger(1)) {
        Rewrite rewrite{x->numerator, x->denominator, ActionCancelCommonFactors, 0, {}};
        rewrite.numerator.divideByCommonFactor(rewrite.denominator);
        rewrite.numerator.simplify(kSearchNormalForm);
        rewrite.denominator.simplify(kSearchNormalForm);
        expansion.rewrites.push_back(std::move(rewrite));
    }

    if (x->numerator.containsTanSecCscCot() || x->denominator.containsTanSecCscCot()) {
        expansion.decomposes = true;
        expansion.decomposed = Rewrite{x->numerator, x->denominator, ActionDecompose, 0, {}};
        expansion.decomposed.numerator.trigToSinCos();
        expansion.decomposed.denominator.trigToSinCos();
    }
    m_knownExpansions[x->key].push_back(std::move(made));
    ++m_knownExpansionCount;
    return expansion;
}

// Fills the rewrite with the simplified form of a decomposed node, split again into numerator and
// denominator. Results are kept by form across graphs, because different forms can decompose to
// the same one.
void MTrigIdentityEngine::simplifyDecomposed(const MProofNode& decomposed, Rewrite& rewrite)
{
    rewrite.action = ActionSimplify;
    std::vector<KnownSimplification>& known = m_knownSimplifications[decomposed.key];
    for (const KnownSimplification& entry : known) {
        if (MExpression::isSameTree(entry.numerator, decomposed.numerator)
            && MExpression::isSameTree(entry.denominator, decomposed.denominator)) {
            rewrite.numerator = entry.simplifiedNumerator;
            rewrite.denominator = entry.simplifiedDenominator;
            return;
        }
    }
    MExpression display = decomposed.displayExpression();
    display.simplify(kSearchNormalForm);
    display.splitFraction(rewrite.numerator, rewrite.denominator);
    ++m_simplificationsWorkedOut;
    if (m_knownSimplificationCount >= kMaxKnownSimplifications) {
        m_knownSimplifications.clear();
        m_knownSimplificationCount = 0;
    }
    // Looked up anew, because clearing the store above ends the life of the list that known refers
    // to.
    m_knownSimplifications[decomposed.key].push_back(
        KnownSimplification{decomposed.numerator, decomposed.denominator, rewrite.numerator, rewrite.denominator});
    ++m_knownSimplificationCount;
}

void MTrigIdentityEngine::forgetExpansions()
{
    m_knownExpansions.clear();
    m_knownExpansionCount = 0;
}

// Expands each frontier node once and makes the new nodes the next frontier. The result is the
// number of new edges plus the size of that frontier, so 0 means that nothing more can grow. A
// reversible step to a new form counts 3 (two edges, one node); one to a known form not yet linked
// counts 2.
int MTrigIdentityEngine::expandFrontier()
{
    const int edgesBefore = edgeCount();
    std::vector<MProofNode*> next;
    // Nodes are owned by the node list, which only grows here: the pointers
    // stay valid while the list does.
    const std::vector<MProofNode*> frontier = m_frontier;
    for (MProofNode* x : frontier) {
        // Read before the next node's expansion, which may start the store
        // afresh.
        Expansion& expansion = expansionOf(x);
        for (Rewrite& rewrite : expansion.rewrites) {
            if (MProofNode* made = addNode(x, rewrite.numerator, rewrite.denominator, rewrite.action, rewrite.value,
                                           rewrite.facts))
                next.push_back(made);
        }
        if (!expansion.decomposes)
            continue;
        // The decomposed form itself is not expanded, only its
        // simplification.
        MProofNode* decomposed = addNode(x, expansion.decomposed.numerator, expansion.decomposed.denominator,
                                         ActionDecompose, 0, expansion.decomposed.facts);
        // Also taken when the decomposed form is in the graph already; no simplification is added
        // from here then.
        if (!decomposed)
            continue;
        // Worked out only once a decomposed node was really made, as simplifying is wasted on a
        // refused form. The expansion keeps the result for later graphs.
        if (!expansion.simplified) {
            simplifyDecomposed(*decomposed, expansion.simplification);
            expansion.simplified = true;
        }
        if (MProofNode* made = addNode(decomposed, expansion.simplification.numerator,
                                       expansion.simplification.denominator, ActionSimplify, 0,
                                       expansion.simplification.facts))
            next.push_back(made);
    }
    m_frontier = std::move(next);
    return (edgeCount() - edgesBefore) + int(m_frontier.size());
}

// Distance -1 means not reached. isReachable and shortestProof share these marks, so each must
// reset them before it starts and neither can rely on marks from before the other ran.
void MTrigIdentityEngine::resetMarks()
{
    for (const auto& node : m_nodes) {
        node->distance = -1;
        node->predecessor = nullptr;
    }
}

// A breadth first walk along outgoing edges. The distance serves only as a visited mark here: it
// is 1 for each node met, however far away.
bool MTrigIdentityEngine::isReachable(MProofNode* from, MProofNode* to)
{
    if (from == to)
        return true;
    resetMarks();
    std::deque<MProofNode*> queue;
    from->distance = 1;
    queue.push_back(from);
    while (!queue.empty()) {
        MProofNode* node = queue.front();
        queue.pop_front();
        for (MProofEdge* edge : node->outgoing) {
            if (edge->to == to)
                return true;
            if (edge->to->distance < 0) {
                edge->to->distance = 1;
                queue.push_back(edge->to);
            }
        }
    }
    return false;
}

MProofEdge* MTrigIdentityEngine::nextSameActionEdge(const MProofEdge* edge) const
{
    for (MProofEdge* candidate : edge->to->outgoing) {
        if (candidate != edge && candidate->action == edge->action && candidate->value == edge->value)
            return candidate;
    }
    return nullptr;
}

// Lets a run of the same rule in the same direction count as one step. For A to B to C to D by one
// action and value, the edge A-B brings a shortcut A-D at cost 10 instead of 30, and B-C brings
// B-D.
void MTrigIdentityEngine::addRepeatedActionShortcuts()
{
    // Fixed before the loop, so that the shortcuts appended below are not taken as starting edges
    // themselves.
    const size_t count = m_edges.size();
    for (size_t i = 0; i < count; ++i) {
        MProofEdge* e = m_edges[i].get();
        MProofEdge* x = nextSameActionEdge(e);
        if (!x)
            continue;
        MProofNode* end = nullptr;
        int run = 0;
        do {
            end = x->to;
            // Equal steps can form a ring, which would keep this loop going for ever. Passing the
            // limit ends the whole pass, not just this run; shortcuts added so far remain.
            if (++run > kMaxShortcutRun)
                return;
            x = nextSameActionEdge(x);
        } while (x);
        addEdge(e->from, end, e->action, e->value);
    }
}

// Joins a cancelling from x to y and a factor creation from y to z into one cancelling from x to
// z, if z is a factor of x. The direct edge costs 10 where the two steps cost 10 + 15 = 25.
void MTrigIdentityEngine::addCancelShortcuts()
{
    const size_t count = m_edges.size();
    for (size_t i = 0; i < count; ++i) {
        const MProofEdge* cancel = m_edges[i].get();
        if (cancel->action != ActionCancelCommonFactors)
            continue;
        MProofNode* x = cancel->from;
        MProofNode* y = cancel->to;
        const MExpression xForm = x->displayExpression();
        // Copied: adding edges below may leave x == y's list changed.
        const std::vector<MProofEdge*> leaving = y->outgoing;
        for (const MProofEdge* create : leaving) {
            if (create->action != ActionCreateCommonFactor || create->to == x)
                continue;
            MProofNode* z = create->to;
            if (z->displayExpression().isFactorOf(xForm))
                addEdge(x, z, ActionCancelCommonFactors, kCancelShortcutValue);
        }
    }
}

// Finds the cheapest path by Dijkstra's algorithm and writes it into the proof. Returns its cost,
// 0 if start and target are the same node, or -1 with an empty proof if there is no path.
int MTrigIdentityEngine::shortestProof(MProofNode* start, MProofNode* target, MIdentityProof& proof)
{
    proof.clear();
    resetMarks();
    start->distance = 0;
    // The unsettled node of least distance, the one made first among equals:
    // ordered by (distance, order), stale entries skipped when met.
    using Entry = std::pair<int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
    std::vector<char> settled(m_nodes.size(), 0);
    MProofNode* current = start;
    for (;;) {
        if (current == target) {
            // Back along the predecessors; a path never holds more nodes
            // than the graph.
            MProofNode* node = target;
            for (size_t walked = 0; node && walked <= m_nodes.size(); ++walked) {
                const MProofEdge* p = node->predecessor;
                if (!p) {
                    // The start has no predecessor and ends the walk. Steps are put in front while
                    // walking backwards, so the proof reads from start to target, each step
                    // holding the form it leads to.
                    proof.prependStep(ActionStart, 0, 0, node->displayExpression());
                    break;
                }
                proof.prependStep(p->action, p->value, p->cost, node->displayExpression());
                node = p->from;
            }
            return target->distance;
        }
        settled[size_t(current->order)] = 1;
        for (MProofEdge* p : current->outgoing) {
            const int n = current->distance + p->cost;
            // A shorter way to a waiting node adds a second queue entry and leaves the old one. If
            // a node queued at 22 is later reached at 20, the entry with 22 no longer counts when
            // it comes up.
            if (n < p->to->distance || p->to->distance < 0) {
                p->to->distance = n;
                p->to->predecessor = p;
                if (!settled[size_t(p->to->order)])
                    queue.emplace(n, p->to->order);
            }
        }
        current = nullptr;
        while (!queue.empty()) {
            const Entry top = queue.top();
            queue.pop();
            MProofNode* candidate = m_nodes[size_t(top.second)].get();
            if (!settled[size_t(top.second)] && candidate->distance == top.first && top.first > 0) {
                current = candidate;
                break;
            }
        }
        if (!current)
            return -1;
    }
}

// Empties only the graph. Known expansions, simplifications and proofs stay, since they hold
// copies of forms and no pointers to nodes.
void MTrigIdentityEngine::clearGraph()
{
    m_frontier.clear();
    m_nodesByKey.clear();
    m_nodes.clear();
    m_edges.clear();
}

bool MTrigIdentityEngine::startGraph()
{
    MExpression leftNumerator;
    MExpression leftDenominator;
    MExpression rightNumerator;
    MExpression rightDenominator;
    m_left.splitFraction(leftNumerator, leftDenominator);
    m_right.splitFraction(rightNumerator, rightDenominator);

    clearGraph();
    MProofNode* l = addNode(nullptr, leftNumerator, leftDenominator, ActionStart, 0);
    MProofNode* r = addNode(nullptr, rightNumerator, rightDenominator, ActionStart, 0);
    // A side too large for the graph, or two sides of one form: nothing to
    // search.
    if (!l || !r) {
        // One side may have been added already, so the graph is emptied again to leave no
        // half-started search behind.
        clearGraph();
        return false;
    }
    m_frontier = {l, r};
    return true;
}

// Grows the graph until one side reaches the other, then picks the cheaper of the two directions.
// An empty proof means that none was found within the limits, not that the identity is false.
MIdentityProof MTrigIdentityEngine::prove()
{
    if (!startGraph())
        return MIdentityProof();
    // startGraph adds the left side first and the right side second, so they are nodes 0 and 1.
    MProofNode* l = m_nodes[0].get();
    MProofNode* r = m_nodes[1].get();

    // Counts the two starting nodes; each expansion adds its new edges and frontier nodes.
    int total = 2;
    int count = 0;
    int last = 0;
    bool connected = false;
    for (;;) {
        ++count;
        const int previous = total;
        last = expandFrontier();
        total += last;
        // Both directions are tried because decomposing and simplifying cannot be walked back: a
        // path from left to right need not give one from right to left.
        if (isReachable(l, r) || isReachable(r, l)) {
            connected = true;
            break;
        }
        // Tested at the second expansion only, and only if the sides have not met. If the total
        // was 12 after the first, reaching 48 after the second ends the search.
        if (count == kExplosiveGrowthExpansion && total >= kExplosiveGrowthFactor * previous)
            return MIdentityProof();
        if (last <= 0 || count >= m_maxExpansions)
            break;
    }
    if (!connected)
        return MIdentityProof();
    // The first meeting need not be the cheapest: one more expansion may add a path with more
    // steps but less cost.
    if (last > 0)
        expandFrontier();

    // Shortcuts come after the last growth, so they cover all its edges and do not count in the
    // totals above. The cancel pass runs second and also sees the edges added by the first.
    addRepeatedActionShortcuts();
    addCancelShortcuts();

    MIdentityProof fromLeft;
    MIdentityProof fromRight;
    const int d1 = shortestProof(l, r, fromLeft);
    const int d2 = shortestProof(r, l, fromRight);
    // No path from the left leaves the proof from the right, which runs from the right side to the
    // left. When both exist the lower cost wins, and a tie goes to the left: 20 against 20 gives
    // fromLeft, 21 against 20 gives fromRight.
    if (d1 <= 0)
        return fromRight;
    if (d2 < 0)
        return fromLeft;
    if (d2 == 0 || d1 > d2)
        return fromRight;
    return fromLeft;
}

// Gives the proof for the current sides and sets the proved node and edge counts to match, whether
// it was stored or is made now. Failed searches are stored too, as empty proofs, and so are not
// repeated. The sides are compared in order, so a swapped identity is a separate entry. Use the
// reference before the next call, which may clear or move the stored proofs.
const MIdentityProof& MTrigIdentityEngine::knownProof()
{
    const uint64_t key = (uint64_t(m_left.hashValue()) << 32) | m_right.hashValue();
    std::vector<KnownProof>& known = m_knownProofs[key];
    for (const KnownProof& entry : known) {
        if (MExpression::isSameTree(entry.left, m_left) && MExpression::isSameTree(entry.right, m_right)) {
            m_provedNodeCount = entry.nodeCount;
            m_provedEdgeCount = entry.edgeCount;
            return entry.proof;
        }
    }
    if (m_knownProofCount >= kMaxKnownProofs) {
        m_knownProofs.clear();
        m_knownProofCount = 0;
    }
    // Braced values are evaluated from left to right, so the counts are read after prove() has
    // built its graph.
    KnownProof made{m_left, m_right, prove(), nodeCount(), edgeCount()};
    m_provedNodeCount = made.nodeCount;
    m_provedEdgeCount = made.edgeCount;
    ++m_knownProofCount;
    // Looked up again, since clearing the store above would leave known referring to a list that
    // is gone.
    std::vector<KnownProof>& list = m_knownProofs[key];
    list.push_back(std::move(made));
    return list.back().proof;
}
