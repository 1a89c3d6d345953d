// Node helpers that move content between nodes, and structural queries that
// read facts from a tree without changing it.

#include "math/expression/MExpression.h"

#include "math/values/MVariableList.h"
#include "math/values/MVariablePower.h"
#include "model/MPreferences.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace {


bool isIntegralOrSummation(const MExpression* node)
{
    return node && (node->kind() == ExpressionIntegral || node->kind() == ExpressionSummation);
}

// Only direct children are looked at. An integral deeper down, say inside a sum in the numerator,
// is not found here.
bool hasIntegralOrSummationChild(const MExpression& node)
{
    return std::any_of(node.childArray().begin(), node.childArray().end(), isIntegralOrSummation);
}

// The term reached by following first children while `step` allows; null
// when another node is met first.
template <class StepPredicate>
const MExpression* leadingTerm(const MExpression* node, StepPredicate step)
{
    // `step` is asked about the node being left, not the one being entered, so a start node of a
    // refused kind gives null at once. A null node ends the loop and is returned as null.
    while (node && node->kind() != ExpressionTerm) {
        if (!step(node->kind()))
            return nullptr;
        node = node->child(0);
    }
    return node;
}

} // namespace

// --- Node helpers ----------------------------------------------------------------------------

bool MExpression::clear()
{
    // Only the children are deleted. m_term and the payload are left as they were, so the kind has
    // to be checked before either is read.
    m_children.deleteAll();
    m_kind = ExpressionInvalid;
    m_simplifyState = StateNotSimplified;
    m_layoutCached = 0;
    m_sightPrint = SightPrint{};
    return true;
}

// The children are deep copies added behind those the target already has: a target with 2 children
// that receives 3 ends up with 5. Pass a childless target to get a plain copy.
void MExpression::copyTo(MExpression& target) const
{
    // Copies are made before anything is appended, so a target inside this
    // tree receives the children as they were.
    MExpressionArray copies;
    copies.reserve(childCount());
    for (const MExpression* child : m_children)
        copies.push(new MExpression(*child));

    // The term is copied only for a term node. After any other kind the target keeps its old
    // m_term, which has no meaning under the new kind.
    target.m_kind = m_kind;
    if (m_kind == ExpressionTerm)
        target.m_term = m_term;
    if (isPayloadKind(m_kind))
        target.copyPayloadFrom(*this);
    target.m_simplifyState = m_simplifyState;
    target.m_sightPrint = SightPrint{};
    target.m_layoutCached = m_layoutCached;
    target.m_extent = m_extent;
    target.m_quotientStyle = m_quotientStyle;
    target.m_productStyle = m_productStyle;
    target.m_negativeStyle = m_negativeStyle;
    target.m_imaginaryStyle = m_imaginaryStyle;
    target.m_angleUnit = m_angleUnit;
    target.m_children.appendAll(copies);
}

// Turns this node into the source by moving, not copying: the source loses its children and, for a
// payload kind, its payload. It stays allocated as an emptied node.
void MExpression::absorb(MExpression& source)
{
    // With the node as its own source, deletePayloads() would destroy the very payload that is to
    // be taken next.
    if (&source == this)
        return;
    // The source's children are taken before ours are deleted. The source
    // itself must not be part of this tree: the caller deletes it.
    MExpressionArray taken(std::move(source.m_children));
    m_children.deleteAll();
    m_kind = source.m_kind;
    if (m_kind == ExpressionTerm)
        m_term = source.m_term;
    if (isPayloadKind(m_kind)) {
        deletePayloads();
        takePayloadFrom(source);
    }
    m_simplifyState = source.m_simplifyState;
    m_sightPrint = SightPrint{};
    m_layoutCached = source.m_layoutCached;
    m_extent = source.m_extent;
    m_quotientStyle = source.m_quotientStyle;
    m_productStyle = source.m_productStyle;
    m_negativeStyle = source.m_negativeStyle;
    m_imaginaryStyle = source.m_imaginaryStyle;
    m_angleUnit = source.m_angleUnit;
    m_children = std::move(taken);
}

// Puts the child at `index` in this node's place. The node's address stays the same, so pointers
// to it from a parent remain good, while the other children are deleted. A null child leaves
// everything as it was.
void MExpression::replaceByChild(int index)
{
    MExpression* child = m_children.at(index);
    if (!child)
        return;
    // The child is detached before absorb() runs, because absorb() deletes all children still in
    // the array and would destroy the node it is reading from.
    m_children.removeAt(index);
    absorb(*child);
    delete child;
}

// Collapses a sum or product that removeZero() or removeUnitFactor() has cut down to one child. An
// empty one stays as it is.
void MExpression::unwrapSingleChild()
{
    if ((m_kind == ExpressionSum || m_kind == ExpressionProduct) && childCount() == 1)
        replaceByChild(0);
}

// Removes at most one 1 per call, so 1·1·x needs two calls to lose both. A product may be left
// with a single factor, which unwrapSingleChild() then collapses. Returns whether anything
// changed.
bool MExpression::removeUnitFactor()
{
    int found = -1;
    for (int i = childCount() - 1; i >= 0 && found < 0; --i) {
        if (child(i)->equalsInteger(1))
            found = i;
    }
    if (found < 0)
        return false;
    // At least two factors are required, so a product holding nothing but 1 is never emptied.
    if (m_kind == ExpressionProduct && childCount() >= 2) {
        // x·1 -> x
        m_children.deleteAt(found);
        setSimplifyState(StateNotSimplified);
        return true;
    }
    // The divisor is tested itself, since a 1 found in the numerator must stay: 1/x is left
    // unchanged.
    if (m_kind == ExpressionQuotient && childCount() == 2 && child(1)->equalsInteger(1)) {
        // x/1 -> x
        m_children.deleteAt(1);
        replaceByChild(0);
        // This has to follow replaceByChild(), which overwrites the state with that of the child.
        setSimplifyState(StateNotSimplified);
        return true;
    }
    return false;
}

// Applies at most one zero rule per call and returns whether the node changed. True can also mean
// that the node has become invalid, after a division by 0, so callers must look at the kind
// afterwards.
bool MExpression::removeZero()
{
    if (childCount() < 2)
        return false;
    // The scan runs from the end, so for 0/0 it finds the divisor.
    int found = -1;
    for (int i = childCount() - 1; i >= 0 && found < 0; --i) {
        if (child(i)->equalsInteger(0))
            found = i;
    }
    if (found < 0)
        return false;
    if (m_kind == ExpressionSum) {
        // x + 0 -> x
        m_children.deleteAt(found);
        setSimplifyState(StateNotSimplified);
        return true;
    }
    // Tested before the rule for a zero numerator, so that 0/0 loses its value and does not become
    // 0.
    if (m_kind == ExpressionQuotient && child(1)->equalsInteger(0)) {
        // x/0 -> no value
        clear();
        return true;
    }
    // A zero matrix factor is not the number 0.
    if (containsKind(ExpressionMatrix))
        return false;
    // A zero divisor has been dealt with above, so for a two-part quotient the zero found is the
    // numerator. The node itself becomes the term 0 and needs no unwrapping.
    if (m_kind == ExpressionProduct || (m_kind == ExpressionQuotient && found == 0)) {
        // 0·x -> 0, 0/x -> 0
        m_children.deleteAll();
        m_kind = ExpressionTerm;
        m_term = MTerm(0);
        setSimplifyState(StateNotSimplified);
        return true;
    }
    return false;
}

// Follows first children through nodes of any kind and negates only the term at the end: x + 2
// becomes -x + 2, which is not the negative of the whole. When it returns false, nothing has been
// changed.
bool MExpression::negateLeadingTerm()
{
    MExpression* node = this;
    while (node->m_kind != ExpressionTerm) {
        if (node->childCount() == 0)
            return false;
        node = node->child(0);
    }
    if (node->m_term.coefficient().kind() == MNumber::Error)
        return false;
    node->m_term.negate();
    // Walks the same path again, from this node down to the negated term, because each node on it
    // now holds changed content.
    for (MExpression* step = this; step; step = step == node ? nullptr : step->child(0))
        step->setSimplifyState(StateNotSimplified);
    return true;
}

// --- Queries --------------------------------------------------------------------------------

bool MExpression::containsKind(int code) const
{
    // Wider than hasKind(): the code may also turn up in a term's subscript or in a payload, not
    // just as the kind of a node.
    if (m_kind == code)
        return true;
    if (m_kind == ExpressionTerm)
        return m_term.subscriptContainsCode(code);
    if (isPayloadKind(m_kind))
        return payloadContainsCode(code);
    return std::any_of(m_children.begin(), m_children.end(),
                       [code](const MExpression* child) { return child->containsKind(code); });
}

bool MExpression::containsLimitSumOrIntegral() const
{
    static constexpr std::array<int, 3> kBigOperatorKinds = {ExpressionSummation, ExpressionLimit,
                                                            ExpressionIntegral};
    if (std::ranges::find(kBigOperatorKinds, m_kind) != kBigOperatorKinds.end())
        return true;
    if (m_kind == ExpressionTerm)
        return m_term.subscriptHasLimitSumOrIntegral();
    if (isPayloadKind(m_kind))
        return std::ranges::any_of(kBigOperatorKinds, [this](int kind) { return payloadContainsCode(kind); });
    return std::any_of(m_children.begin(), m_children.end(),
                       [](const MExpression* child) { return child->containsLimitSumOrIntegral(); });
}

// With a nonzero variableFlag a node counts only if a variable other than e and π occurs in it:
// sin(x) does, sin(2) does not. A node that fails this is still searched further down.
bool MExpression::hasKind(int kind, int variableFlag) const
{
    if (m_kind == kind && (!variableFlag || variableCount(1, 1) > 0))
        return true;
    return std::any_of(m_children.begin(), m_children.end(), [kind, variableFlag](const MExpression* child) {
        return child->hasKind(kind, variableFlag);
    });
}

// The inverse functions are not in the list, so arctan(x) alone does not count.
bool MExpression::containsTrig() const
{
    static constexpr int kTrigKinds[] = {ExpressionSin, ExpressionCos, ExpressionTan,
                                         ExpressionCsc, ExpressionSec, ExpressionCot};
    return std::any_of(std::begin(kTrigKinds), std::end(kTrigKinds),
                       [this](int kind) { return hasNodeOfKind(kind); });
}

bool MExpression::containsTanSecCscCot() const
{
    // Relies on the order of the kind enumeration: whatever lies between ExpressionTan and
    // ExpressionCot matches, so a kind inserted there would be counted too.
    if (m_kind >= ExpressionTan && m_kind <= ExpressionCot)
        return true;
    return std::any_of(m_children.begin(), m_children.end(),
                       [](const MExpression* child) { return child->containsTanSecCscCot(); });
}

// Counts terms, not occurrences: x^2 + xy gives 2 for x, whatever the exponents.
int MExpression::countTermsWithSymbol(char symbol) const
{
    int count = (m_kind == ExpressionTerm && m_term.containsSymbol(symbol)) ? 1 : 0;
    for (const MExpression* child : m_children)
        count += child->countTermsWithSymbol(symbol);
    return count;
}

// Adds to the list without emptying it first. Terms with coefficient 0 contribute nothing, so 0x
// does not make x a variable of the tree.
void MExpression::collectVariables(MVariableList& list) const
{
    // United, not appended: each variable stays one entry, and x with x^-1
    // cannot cancel out of the list.
    if (m_kind == ExpressionTerm && !m_term.coefficient().isZero())
        list.uniteWith(m_term.variables());
    for (const MExpression* child : m_children)
        child->collectVariables(list);
}

namespace {

// Each variable of the list once: exponents set to 1 before merging, so
// that x and x^-1 do not cancel each other out of the count.
MVariableList distinctVariables(const MVariableList& collected)
{
    MVariableList distinct;
    for (const MVariablePower& entry : collected.entries()) {
        MVariablePower once(entry);
        once.setExponent(1);
        distinct.append(std::move(once));
    }
    // Merging adds up the exponents of equal variables, so those in the result carry no meaning;
    // only which entries exist does.
    distinct.normalize();
    return distinct;
}

} // namespace

int MExpression::variableCount(int skipE, int skipPi) const
{
    MVariableList collected;
    collectVariables(collected);
    return distinctVariables(collected).variableCount(skipE, skipPi);
}

// Returns 0 both for no variable and for several, so a caller cannot tell these two cases apart.
char MExpression::soleVariable() const
{
    MVariableList collected;
    collectVariables(collected);
    MVariableList distinct = distinctVariables(collected);
    const QByteArray symbols = distinct.symbolCodes(1, 1);
    return symbols.size() == 1 ? symbols.at(0) : char(0);
}

// `value` is written only when true is returned; otherwise the caller's number stays untouched.
bool MExpression::largestNumber(double& value) const
{
    if (isPayloadKind(m_kind))
        return payloadLargestNumber(value);
    bool found = false;
    double largest = 0.0;
    if (m_kind == ExpressionTerm) {
        largest = m_term.largestNumber();
        found = true;
    }
    for (const MExpression* child : m_children) {
        double childValue = 0.0;
        if (child->largestNumber(childValue)) {
            // The first number found replaces the initial 0.0 instead of competing with it, so 0
            // is never reported unless it comes from the tree.
            largest = found ? std::max(largest, childValue) : childValue;
            found = true;
        }
    }
    if (found)
        value = largest;
    return found;
}

// The comparison is strict, and a tree without any number exceeds no bound.
bool MExpression::exceeds(double bound) const
{
    double largest = 0.0;
    return largestNumber(largest) && largest > bound;
}

// Looks through products and quotients but stops at a sum: (-2x)/3 starts negative, while the sum
// -x + 1 gives false.
bool MExpression::startsNegative() const
{
    const MExpression* term = leadingTerm(
        this, [](int kind) { return kind == ExpressionProduct || kind == ExpressionQuotient; });
    return term && term->m_term.coefficient() < MNumber(0);
}

// Only products are followed, so x/2 gives false. The coefficient must be exactly 1: x·3
// qualifies, 2x does not. With both skip flags at 0, e and π count as variables here.
bool MExpression::startsWithBareVariable() const
{
    const MExpression* node = leadingTerm(this, [](int kind) { return kind == ExpressionProduct; });
    if (!node)
        return false;
    const MTerm& term = node->m_term;
    return term.coefficient() == MNumber(1) && !term.isImaginary() && term.variableCount(0, 0) > 0;
}

bool MExpression::onlySquareRoots() const
{
    switch (m_kind) {
    case ExpressionInvalid:
        return false;
    case ExpressionTerm:
        return true;
    case ExpressionRoot:
        // The first child of a root is its index, which must be the plain number 2.
        return childCount() == 2 && child(0)->equalsInteger(2);
    default:
        return std::all_of(m_children.begin(), m_children.end(),
                           [](const MExpression* child) { return child->onlySquareRoots(); });
    }
}

// Whether the expression can be set on one line without raised or stacked parts. Kinds not listed
// in the switch count as not flat, so a new kind has to be added here to be treated as flat.
bool MExpression::isFlat() const
{
    const auto childrenFlat = [this] {
        return std::all_of(m_children.begin(), m_children.end(),
                           [](const MExpression* child) { return child->isFlat(); });
    };
    switch (m_kind) {
    case ExpressionSum:
    case ExpressionProduct:
    case ExpressionLog:
    case ExpressionSin:
    case ExpressionCos:
    case ExpressionTan:
    case ExpressionSec:
    case ExpressionCsc:
    case ExpressionCot:
    case ExpressionComposition:
    case ExpressionGreatestInteger:
    case ExpressionFactorial:
    case ExpressionPermutations:
    case ExpressionCombinations:
        return childrenFlat();
    case ExpressionQuotient:
        return m_quotientStyle == QuotientOnOneLine && childrenFlat();
    case ExpressionTerm:
        // An exponent would be raised above the line: xy is flat, x^2 is not.
        return m_term.allExponentsOne();
    case ExpressionEvaluation:
    case ExpressionVectorVar:
    case ExpressionVector2D:
    case ExpressionVector3D:
        return payloadIsFlat();
    default:
        return false;
    }
}

// The pattern is compared with whole nodes, so x + y is not searched for among the summands of x +
// y + z.
bool MExpression::containsExpression(const MExpression& pattern) const
{
    if (*this == pattern)
        return true;
    if (std::any_of(m_children.begin(), m_children.end(),
                    [&pattern](const MExpression* child) { return child->containsExpression(pattern); }))
        return true;
    // 5x^3 contains x^2: coefficients aside, every variable of the pattern
    // occurs with at least its exponent.
    return m_kind == ExpressionTerm && pattern.m_kind == ExpressionTerm
        && m_term.containsVariablesOf(pattern.m_term);
}

// Compares position by position without trying another order. The kinds of the two parents are not
// compared, so two childless nodes pass.
bool MExpression::childrenEqual(const MExpression& other) const
{
    if (childCount() != other.childCount())
        return false;
    for (int i = 0; i < childCount(); ++i) {
        if (!(*child(i) == *other.child(i)))
            return false;
    }
    return true;
}

namespace {

// Unit coefficients on the terms reached through products and quotients.
void dropReachableCoefficients(MExpression& node)
{
    if (node.kind() == ExpressionTerm) {
        node.term().setUnitCoefficient();
        node.setSimplifyState(StateNotSimplified);
        return;
    }
    // A sum ends the descent, since its coefficients are part of its shape: in 2(3x + 1) the 2
    // becomes 1 and the 3 stays.
    if (node.kind() != ExpressionProduct && node.kind() != ExpressionQuotient)
        return;
    for (MExpression* child : node.childArray())
        dropReachableCoefficients(*child);
}

} // namespace

// Both trees are taken by value, because their coefficients are overwritten; the caller's trees
// keep theirs. 2x/3 and 5x/7 both become x/1 and are equal, while 2x + 1 and 3x + 1 keep their
// coefficients and differ.
bool MExpression::equalIgnoringCoefficients(MExpression a, MExpression b)
{
    dropReachableCoefficients(a);
    dropReachableCoefficients(b);
    // The helper marks only the terms it changes, so the two roots are brought to the same state
    // here.
    a.setSimplifyState(StateNotSimplified);
    b.setSimplifyState(StateNotSimplified);
    return a == b;
}

// Nothing is evaluated: a sum 2 - 1 does not equal 1 here.
bool MExpression::equalsInteger(int n) const
{
    return m_kind == ExpressionTerm && m_term.equalsInteger(n);
}

bool MExpression::isStackedQuotient() const
{
    if (m_kind != ExpressionQuotient)
        return false;
    if (m_quotientStyle == QuotientBuiltUp)
        return true;
    // Under this style the parts decide: x/2 is stacked, (x + 1)/2 is not, and neither is a
    // quotient with a mixed number in it.
    if (m_quotientStyle != QuotientBuiltUpForTerms || childCount() != 2)
        return false;
    const auto plainTerm = [](const MExpression* node) {
        return node->m_kind == ExpressionTerm && node->m_term.coefficient().kind() != MNumber::Mixed;
    };
    return plainTerm(child(0)) && plainTerm(child(1));
}

bool MExpression::isValid() const
{
    if (m_kind == ExpressionInvalid || m_kind == ExpressionBracketError)
        return false;
    if (isPayloadKind(m_kind) && !payloadIsValid())
        return false;
    return std::all_of(m_children.begin(), m_children.end(),
                       [](const MExpression* child) { return child->isValid(); });
}

// The preferences are read once and handed down, so that the whole tree is judged by the same
// styles.
bool MExpression::supportsMarkup(int format) const
{
    const MPreferences& preferences = currentPreferences();
    return supportsMarkupWithStyles(format, preferences.greatIntStyle, preferences.combinatoricsStyle);
}

bool MExpression::supportsMarkupWithStyles(int format, int greatIntStyle, int combinatoricsStyle) const
{
    if (m_kind == ExpressionTerm)
        return m_term.supportsMarkup(format);
    if (isPayloadKind(m_kind))
        return payloadSupportsMarkup(format);
    if (m_kind == ExpressionInvalid)
        return false;
    // The two styles matter for this format alone; for others the answer rests on the terms,
    // payloads and invalid nodes.
    if (format == MarkupAsciiMath) {
        if (m_kind == ExpressionGreatestInteger && greatIntStyle == MPreferences::kGreatIntHollowBracket)
            return false;
        if (isStackedQuotient() && hasIntegralOrSummationChild(*this))
            return false;
        // Unlike the checks on direct children, this one asks the exponent's tree through
        // hasNodeOfKind().
        if (m_kind == ExpressionPower && childCount() == 2
            && (child(1)->hasNodeOfKind(ExpressionIntegral) || child(1)->hasNodeOfKind(ExpressionSummation)))
            return false;
        if ((m_kind == ExpressionPermutations || m_kind == ExpressionCombinations)
            && combinatoricsStyle == MPreferences::kCombinatoricsSubscript && hasIntegralOrSummationChild(*this))
            return false;
    }
    return std::all_of(m_children.begin(), m_children.end(), [=](const MExpression* child) {
        return child->supportsMarkupWithStyles(format, greatIntStyle, combinatoricsStyle);
    });
}


// Expands a copy, so the tree itself stays as it is. Anything that is not a product after the
// expansion, a sum for instance, counts as one factor.
int MExpression::expandedFactorCount() const
{
    MExpression copy(*this);
    copy.expandIntegerPowersDeep();
    return copy.kind() == ExpressionProduct ? copy.childCount() : 1;
}
