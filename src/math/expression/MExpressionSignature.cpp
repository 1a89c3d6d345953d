// Signatures of equality. Each follows the comparison it stands for
// (MTerm::operator==, MExpression::isSameTree, operator== on expressions):
// whatever that comparison can find equal gets the same signature or none.

#include "math/expression/EqualitySignature.h"

namespace {

uint64_t mixed(uint64_t value)
{
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    value ^= value >> 33;
    return value;
}

uint64_t combined(uint64_t seed, uint64_t value)
{
    return mixed(seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)));
}

// Every power of constants shares one: they compare by value.
constexpr uint64_t kConstantPowerSignature = 0x5bd1e9955bd1e995ULL;

// Builds the signature of a node from its kind and its children's.
class SignatureBuilder
{
public:
    SignatureBuilder(int kind, int childCount, bool anyOrder) : m_anyOrder(anyOrder)
    {
        const uint64_t seed = combined(uint64_t(uint32_t(kind)), uint64_t(childCount));
        m_coarse = seed;
        m_fine = seed;
    }

    void add(const SignatureValue& part)
    {
        if (m_anyOrder) {
            m_coarseChildren += mixed(part.coarse);
            if (part.fine)
                m_fineChildren += mixed(*part.fine);
        } else {
            m_coarse = combined(m_coarse, part.coarse);
            if (part.fine)
                m_fine = combined(m_fine, *part.fine);
        }
        m_fineKnown = m_fineKnown && part.fine.has_value();
    }

    SignatureValue value() const
    {
        SignatureValue result;
        result.coarse = m_anyOrder ? combined(m_coarse, m_coarseChildren) : m_coarse;
        if (m_fineKnown)
            result.fine = m_anyOrder ? combined(m_fine, m_fineChildren) : m_fine;
        return result;
    }

private:
    bool m_anyOrder;
    bool m_fineKnown = true;
    uint64_t m_coarse = 0;
    uint64_t m_fine = 0;
    uint64_t m_coarseChildren = 0;
    uint64_t m_fineChildren = 0;
};

// Terms whose normal form says whether they hold a variable, as the
// variable count of the tree reads them: normal, with an integer
// coefficient. Two powers of constants compare by value, so whether a
// power holds variables must follow from the signatures of its terms.
bool termsAreSettled(const MExpression& node)
{
    if (node.kind() == ExpressionTerm)
        return node.term().isNormal() && node.term().variables().isNormalized()
            && node.term().coefficient().kind() == MNumber::Integer;
    for (const MExpression* child : node.childArray()) {
        if (!termsAreSettled(*child))
            return false;
    }
    return true;
}

SignatureValue normalTermSignature(const MTerm& term, const MVariableList& variables)
{
    // Equal normalised lists hold the same variables at the same exponents,
    // in any order; subscripts compare by their own expressions.
    uint64_t entries = 0;
    bool subscripts = false;
    for (const MVariablePower& entry : variables.entries()) {
        entries += mixed((uint64_t(uint8_t(entry.symbol())) << 32) ^ uint32_t(entry.exponent())
                         ^ (entry.subscript() ? uint64_t(1) << 40 : 0));
        subscripts = subscripts || entry.subscript() != nullptr;
    }
    const MNumber& coefficient = term.coefficient();
    SignatureValue value;
    const uint64_t head = uint64_t(uint32_t(ExpressionTerm)) << 40 ^ uint64_t(coefficient.imaginary() ? 1 : 0) << 32
        ^ uint64_t(uint32_t(variables.count()));
    value.coarse = combined(head, entries);
    if (coefficient.kind() == MNumber::Integer && !subscripts)
        value.fine = combined(value.coarse, uint64_t(uint32_t(coefficient.integerValue())));
    return value;
}

} // namespace

EqualitySignature termEqualitySignature(const MTerm& raw)
{
    // A fraction coefficient turns the term into a quotient when a
    // simplified copy is made of it.
    const MNumber::MNumberKind rawKind = raw.coefficient().kind();
    if (rawKind == MNumber::Fraction || rawKind == MNumber::Mixed)
        return std::nullopt;
    // Nearly every term compared is normal already: no copies.
    if (raw.isNormal() && raw.variables().isNormalized())
        return normalTermSignature(raw, raw.variables());
    std::optional<MTerm> normalized;
    if (!raw.isNormal()) {
        normalized = raw;
        normalized->normalize();
    }
    const MTerm& term = normalized ? *normalized : raw;
    std::optional<MVariableList> list;
    if (!term.variables().isNormalized()) {
        list = term.variables();
        list->normalize();
    }
    return normalTermSignature(term, list ? *list : term.variables());
}

EqualitySignature sameTreeSignature(const MExpression& node)
{
    if (node.kind() == ExpressionTerm)
        return termEqualitySignature(node.term());
    if (node.kind() == ExpressionInvalid || MExpression::isPayloadKind(node.kind()))
        return std::nullopt;
    SignatureBuilder builder(node.kind(), node.childCount(), false);
    for (const MExpression* child : node.childArray()) {
        const EqualitySignature part = sameTreeSignature(*child);
        if (!part)
            return std::nullopt;
        builder.add(*part);
    }
    return builder.value();
}

namespace {

// Copies within copies that a signature through copies may make.
constexpr int kMaxCopyDepth = 8;

EqualitySignature signatureOf(const MExpression& node, bool asCopy, int copiesLeft)
{
    const int kind = node.kind();
    // Two terms compare as terms; a term against any other node compares
    // its simplified copy, a term again.
    if (kind == ExpressionTerm)
        return termEqualitySignature(node.term());
    if (!asCopy && node.simplifyState() != StateSimplified) {
        // Such a node compares through its simplified copy, except that the
        // same trees are equal as they are, and two powers of constants
        // compare by value.
        if (copiesLeft <= 0)
            return std::nullopt;
        const std::shared_ptr<const MExpression> copy = MExpression::sharedComparisonCopy(node);
        if (isConstantPower(node)) {
            // Equal to other powers of constants only, if its copy is one.
            if (isConstantPower(*copy) && termsAreSettled(*copy))
                return SignatureValue{kConstantPowerSignature, kConstantPowerSignature};
            return std::nullopt;
        }
        // Only a copy that is the node's own tree (what a command that
        // gathers repeated factors at its end leaves) signs the node as
        // both comparisons would.
        if (!MExpression::isSameTree(*copy, node))
            return std::nullopt;
        return signatureOf(*copy, true, copiesLeft - 1);
    }
    if (kind < ExpressionSum || kind > ExpressionNorm || MExpression::isPayloadKind(kind)
        || kind == ExpressionPrimeDerivative || kind == ExpressionLimit || kind == ExpressionCombinations)
        return std::nullopt;
    if (kind == ExpressionPower) {
        if (!termsAreSettled(node))
            return std::nullopt;
        if (isConstantPower(node))
            return SignatureValue{kConstantPowerSignature, kConstantPowerSignature};
    }
    // Sums and products match their children in any order; quotients,
    // powers, roots and logarithms compare their first two children; the
    // rest all their children in order.
    const bool anyOrder = kind == ExpressionSum || kind == ExpressionProduct;
    const bool firstTwo =
        kind == ExpressionQuotient || kind == ExpressionPower || kind == ExpressionRoot || kind == ExpressionLog;
    SignatureBuilder builder(kind, node.childCount(), anyOrder);
    if (firstTwo && node.childCount() < 2)
        return builder.value();
    for (int i = 0; i < node.childCount() && !(firstTwo && i >= 2); ++i) {
        const EqualitySignature part = signatureOf(*node.child(i), false, copiesLeft);
        if (!part)
            return std::nullopt;
        builder.add(*part);
    }
    return builder.value();
}

} // namespace

EqualitySignature valueSignature(const MExpression& node, bool asCopy)
{
    return signatureOf(node, asCopy, 0);
}

EqualitySignature valueSignatureThroughCopies(const MExpression& node, bool asCopy)
{
    return signatureOf(node, asCopy, kMaxCopyDepth);
}

namespace {

// Whether a term of the tree with a non-zero coefficient holds a variable
// other than a bare e or pi: what variableCount(1, 1) counts, found without
// collecting and merging every variable of the tree (signatures ask this of
// every power they meet).
bool holdsCountedVariable(const MExpression& node)
{
    if (node.kind() == ExpressionTerm && !node.term().coefficient().isZero()) {
        for (const MVariablePower& entry : node.term().variables().entries()) {
            if (!entry.isBare(kEulerSymbol) && !entry.isBare(SymbolCodePi))
                return true;
        }
    }
    for (int i = 0; i < node.childCount(); ++i) {
        if (holdsCountedVariable(*node.child(i)))
            return true;
    }
    return false;
}

} // namespace

bool isConstantPower(const MExpression& node)
{
    return node.kind() == ExpressionPower && !holdsCountedVariable(node);
}

// --- Probes ---------------------------------------------------------------------------------

const EqualitySignature& ComparisonProbe::treeSignature(const MExpression& node)
{
    if (!m_tree)
        m_tree = sameTreeSignature(node);
    return *m_tree;
}

const MExpression& ComparisonProbe::comparisonCopy(const MExpression& node)
{
    if (!m_copy)
        m_copy = MExpression::sharedComparisonCopy(node);
    return *m_copy;
}

const EqualitySignature& ComparisonProbe::comparedSignature(const MExpression& node)
{
    if (!m_compared)
        m_compared = valueSignature(node.simplifyState() != StateSimplified ? comparisonCopy(node) : node, true);
    return *m_compared;
}

const EqualitySignature& ComparisonProbe::settledSignature(const MExpression& node)
{
    if (!m_settled) {
        m_settled = valueSignatureThroughCopies(node.simplifyState() != StateSimplified ? comparisonCopy(node) : node,
                                                true);
    }
    return *m_settled;
}

const SampledValues& ComparisonProbe::samples(const MExpression& node)
{
    if (!m_samples)
        m_samples = sampledValues(node);
    return *m_samples;
}

bool mayBeEqual(const MExpression& a, ComparisonProbe& probeA, const MExpression& b, ComparisonProbe& probeB)
{
    // The trees as they are: equal terms, the same tree.
    if (!signaturesDiffer(probeA.treeSignature(a), probeB.treeSignature(b)))
        return true;
    if (a.kind() == ExpressionTerm && b.kind() == ExpressionTerm)
        return false;
    // Powers of constants by value.
    if (isConstantPower(a) && isConstantPower(b))
        return true;
    // Operands whose values clearly differ need no simplified copies to be
    // told apart; taking the values costs far less than a copy.
    const auto needsCopy = [](const MExpression& node) {
        return node.simplifyState() != StateSimplified && node.kind() != ExpressionTerm;
    };
    if ((needsCopy(a) || needsCopy(b)) && valuesApart(probeA.samples(a), probeB.samples(b)))
        return false;
    // Then the simplified copies of pending operands, the others as they are.
    return !signaturesDiffer(probeA.comparedSignature(a), probeB.comparedSignature(b));
}

bool probedEqual(const MExpression& a, ComparisonProbe& probeA, const MExpression& b, ComparisonProbe& probeB)
{
    if (!mayBeEqual(a, probeA, b, probeB))
        return false;
    return MExpression::equalWithCopies(
        a, b, [&]() -> const MExpression& { return probeA.comparisonCopy(a); },
        [&]() -> const MExpression& { return probeB.comparisonCopy(b); });
}
