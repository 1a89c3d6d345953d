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

} // namespace

EqualitySignature termEqualitySignature(const MTerm& raw)
{
    // A fraction coefficient also turns the term into a quotient when a
    // simplified copy is made of it.
    if (raw.coefficient().kind() != MNumber::Integer || raw.variables().hasSubscripts())
        return std::nullopt;
    std::optional<MTerm> normalized;
    if (!raw.isNormal()) {
        normalized = raw;
        normalized->normalize();
    }
    const MTerm& term = normalized ? *normalized : raw;
    const MNumber& coefficient = term.coefficient();
    if (coefficient.kind() != MNumber::Integer || term.variables().hasSubscripts())
        return std::nullopt;
    std::optional<MVariableList> list;
    if (!term.variables().isNormalized()) {
        list = term.variables();
        list->normalize();
    }
    const MVariableList& variables = list ? *list : term.variables();
    // Equal normalised lists hold the same variables at the same exponents,
    // in any order.
    uint64_t entries = 0;
    for (const MVariablePower& entry : variables.entries())
        entries += mixed((uint64_t(uint8_t(entry.symbol())) << 32) ^ uint32_t(entry.exponent()));
    uint64_t value = combined(uint64_t(ExpressionTerm), uint64_t(uint32_t(coefficient.integerValue())));
    value = combined(value, uint64_t(coefficient.imaginary()));
    value = combined(value, uint64_t(variables.count()));
    return combined(value, entries);
}

EqualitySignature sameTreeSignature(const MExpression& node)
{
    if (node.kind() == ExpressionTerm)
        return termEqualitySignature(node.term());
    if (node.kind() == ExpressionInvalid || MExpression::isPayloadKind(node.kind()))
        return std::nullopt;
    uint64_t value = combined(uint64_t(uint32_t(node.kind())), uint64_t(node.childCount()));
    for (const MExpression* child : node.childArray()) {
        const EqualitySignature part = sameTreeSignature(*child);
        if (!part)
            return std::nullopt;
        value = combined(value, *part);
    }
    return value;
}

EqualitySignature valueSignature(const MExpression& node, bool asCopy)
{
    const int kind = node.kind();
    // Two terms compare as terms; a term against any other node compares
    // its simplified copy, a term again.
    if (kind == ExpressionTerm)
        return termEqualitySignature(node.term());
    if (!asCopy && node.simplifyState() != StateSimplified)
        return std::nullopt;
    if (kind < ExpressionSum || kind > ExpressionNorm || MExpression::isPayloadKind(kind)
        || kind == ExpressionPrimeDerivative || kind == ExpressionLimit || kind == ExpressionCombinations)
        return std::nullopt;
    if (isConstantPower(node))
        return kConstantPowerSignature;
    uint64_t value = combined(uint64_t(uint32_t(kind)), uint64_t(node.childCount()));
    // Sums and products match their children in any order; quotients,
    // powers, roots and logarithms compare their first two children; the
    // rest all their children in order.
    const bool anyOrder = kind == ExpressionSum || kind == ExpressionProduct;
    const bool firstTwo =
        kind == ExpressionQuotient || kind == ExpressionPower || kind == ExpressionRoot || kind == ExpressionLog;
    if (firstTwo && node.childCount() < 2)
        return value;
    uint64_t unordered = 0;
    for (int i = 0; i < node.childCount() && !(firstTwo && i >= 2); ++i) {
        const EqualitySignature part = valueSignature(*node.child(i), false);
        if (!part)
            return std::nullopt;
        if (anyOrder)
            unordered += mixed(*part);
        else
            value = combined(value, *part);
    }
    return anyOrder ? combined(value, unordered) : value;
}

bool isConstantPower(const MExpression& node)
{
    return node.kind() == ExpressionPower && node.variableCount(1, 1) == 0;
}
