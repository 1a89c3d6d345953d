// Expressions read as polynomials (degree, coefficients, term counts), the
// size of the numbers they show, and the orderings of the terms of sums
// that question builders present.

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionShapes.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace {


constexpr char kPiSymbol = char(SymbolCodePi);

// Nesting the polynomial test follows; typed input is bounded far below.
constexpr int kMaxPolynomialDepth = 200;

// Keys of orderKey. An exponent in a, b or c ranks by the letter first and
// then by the whole coefficient.
constexpr int32_t kExponentAWeight = 100000000;
constexpr int32_t kExponentBWeight = 100000;
constexpr int32_t kExponentCWeight = 100;
// What sortTermsByOrderKey ranks a term by when it has no key.
constexpr double kMissingOrderKey = 99999.0;
constexpr int kTrigonometricMode = 1;
constexpr char kNoFocus = '0';

struct TrigKeyRow
{
    int kind;
    double key;
};
// Keys of any mode: the first function found decides.
constexpr TrigKeyRow kTrigKeys[] = {
    {ExpressionSin, -93.0}, {ExpressionCos, -92.0}, {ExpressionTan, -91.0},
    {ExpressionCsc, -90.0}, {ExpressionSec, -89.0}, {ExpressionCot, -88.0},
};
constexpr double kTrigModeCosKey = -99.0;
constexpr double kTrigModeSinKey = -98.0;
constexpr double kTrigModeSecKey = -97.0;
constexpr double kTrigModeCscCotKey = -96.0;
constexpr double kTrigModeSecTanKey = -95.0;
constexpr double kTrigModeCscKey = -94.0;

bool hasNoVariablesButEAndPi(const MExpression& node)
{
    return node.variableCount(kSkipE, kSkipPi) == 0;
}

bool isOrder(int order)
{
    return order == MExpression::SortAscending || order == MExpression::SortDescending;
}

bool polynomialTest(const MExpression& node, int depth);

// The kinds a standard-simplified polynomial may take.
bool simplifiedIsPolynomial(const MExpression& work, int depth)
{
    switch (work.kind()) {
    case ExpressionTerm:
        return true;
    case ExpressionSum:
    case ExpressionProduct:
        return std::all_of(work.childArray().begin(), work.childArray().end(),
                           [depth](const MExpression* child) { return polynomialTest(*child, depth + 1); });
    case ExpressionQuotient:
        return work.childCount() == 2 && polynomialTest(*work.child(kNumerator), depth + 1)
               && work.child(kDenominator)->kind() == ExpressionTerm
               && hasNoVariablesButEAndPi(*work.child(kDenominator));
    case ExpressionRoot:
    case ExpressionLog:
    // A power of constants, such as e^pi, is a constant like sqrt(2).
    case ExpressionPower:
        return work.childCount() == 2 && hasNoVariablesButEAndPi(*work.child(0))
               && hasNoVariablesButEAndPi(*work.child(1));
    default:
        return false;
    }
}

bool polynomialTest(const MExpression& node, int depth)
{
    if (depth > kMaxPolynomialDepth)
        return false;
    // A power with a constant exponent, even a negative or fractional one,
    // passes here.
    if (!node.hasFunctionNode() && !node.hasImaginary() && node.hasConstantDenominators())
        return true;
    MExpression work(node);
    work.applyCommand(MExpression::CommandSimplify);
    return simplifiedIsPolynomial(work, depth);
}

// The degree of a simplified polynomial. Plain e never counts; plain pi
// counts unless it is a constant here. The constants stay in the tree: put
// as 1 in their place they would turn ln 5 into a logarithm to base 1 and
// e^x into 1^x.
int simplifiedDegree(const MExpression& work, bool piConstant, bool eConstant)
{
    switch (work.kind()) {
    case ExpressionTerm: {
        const int degree = work.term().degree(kSkipE);
        if (!piConstant)
            return degree;
        MTerm term = work.term();
        return degree - int(term.exponentOf(kPiSymbol));
    }
    case ExpressionRoot:
    case ExpressionLog:
        return 0;
    case ExpressionPower:
        // A power of constants, such as e^pi, is a constant; x^(-1) passes
        // the polynomial test without having a degree.
        return hasNoVariablesButEAndPi(work) ? 0 : -1;
    case ExpressionSum: {
        // A child answering -1 does not lower the running maximum.
        int largest = 0;
        for (const MExpression* child : work.childArray())
            largest = std::max(largest, child->degree(piConstant, eConstant));
        return largest;
    }
    case ExpressionQuotient:
        return work.childCount() == 2 ? work.child(kNumerator)->degree(piConstant, eConstant) : -1;
    case ExpressionProduct: {
        int64_t total = 0;
        for (const MExpression* child : work.childArray()) {
            const int part = child->degree(piConstant, eConstant);
            if (part < 0)
                return -1;
            total += part;
        }
        return total <= INT_MAX ? int(total) : -1;
    }
    default:
        return -1;
    }
}

// --- Keys of orderKey ------------------------------------------------------------------------------

bool nodeValue(const MExpression& node, double& value)
{
    return node.evaluate(&value);
}

bool quotientValue(const MExpression& quotient, double& value)
{
    double numerator = 0.0;
    double denominator = 0.0;
    if (quotient.childCount() != 2 || !nodeValue(*quotient.child(kNumerator), numerator)
        || !nodeValue(*quotient.child(kDenominator), denominator) || denominator == 0.0)
        return false;
    value = numerator / denominator;
    return true;
}

// The key a power takes from its exponent.
bool exponentKey(const MExpression& exponent, double& key)
{
    if (exponent.kind() == ExpressionQuotient)
        return quotientValue(exponent, key);
    if (exponent.kind() != ExpressionTerm)
        return false;

    const MTerm& term = exponent.term();
    if (term.variableCount(kSkipE, kSkipPi) == 1) {
        const char letter = exponent.soleVariable();
        const int32_t weight = letter == 'a'   ? kExponentAWeight
                               : letter == 'b' ? kExponentBWeight
                               : letter == 'c' ? kExponentCWeight
                                               : 0;
        if (weight != 0) {
            MNumber coefficient = term.coefficient();
            int whole = 0;
            if (!coefficient.toInteger(whole))
                whole = 0;
            // The weight wraps in 32 bits like the rest of the key arithmetic.
            key = double(int32_t(uint32_t(weight) * uint32_t(whole)));
            return true;
        }
    }
    return nodeValue(exponent, key);
}

bool isPowerWithTermExponent(const MExpression& node)
{
    return node.kind() == ExpressionPower && node.childCount() == 2
           && node.child(kExponent)->kind() == ExpressionTerm;
}

bool quotientKey(const MExpression& quotient, double& key)
{
    if (quotient.childCount() != 2)
        return false;
    const MExpression& numerator = *quotient.child(kNumerator);
    const MExpression& denominator = *quotient.child(kDenominator);

    if (numerator.kind() == ExpressionProduct && denominator.kind() == ExpressionTerm)
        return numerator.orderKey(key, 0, kNoFocus);
    if (denominator.kind() == ExpressionTerm && denominator.term().degree(kSkipE) > 0) {
        // 1/x^2 ranks as -2.
        key = -double(denominator.term().degree(kSkipE));
        return true;
    }
    double value = 0.0;
    if (denominator.kind() == ExpressionPower && denominator.childCount() == 2) {
        if (!nodeValue(*denominator.child(kExponent), value))
            return false;
        key = -value;
        return true;
    }
    if (denominator.kind() == ExpressionProduct && denominator.childCount() > 1
        && denominator.child(1)->kind() == ExpressionPower && denominator.child(1)->childCount() == 2) {
        if (!nodeValue(*denominator.child(1)->child(kExponent), value))
            return false;
        key = -value;
        return true;
    }
    if (numerator.kind() == ExpressionTerm) {
        key = double(numerator.term().degree(kSkipE));
        return true;
    }
    if (numerator.kind() == ExpressionPower && numerator.childCount() == 2
        && numerator.child(kExponent)->kind() == ExpressionQuotient)
        return quotientValue(*numerator.child(kExponent), key);
    return false;
}

// The key of a root: what the radicand's degree comes to under the index.
bool rootKey(const MExpression& root, double& key)
{
    if (root.childCount() != 2 || root.child(kIndex)->kind() != ExpressionTerm)
        return false;
    double index = 0.0;
    if (!nodeValue(*root.child(kIndex), index) || index == 0.0)
        return false;
    const MExpression& radicand = *root.child(kRadicand);
    if (radicand.kind() == ExpressionTerm) {
        // sqrt(x) ranks as 1/2.
        key = double(radicand.term().degree(kSkipE)) / index;
        return true;
    }
    double exponent = 0.0;
    if (isPowerWithTermExponent(radicand) && nodeValue(*radicand.child(kExponent), exponent)) {
        key = exponent / index;
        return true;
    }
    return false;
}

bool productKey(const MExpression& product, double& key)
{
    bool complete = true;
    double total = 0.0;
    for (const MExpression* factor : product.childArray()) {
        double part = 0.0;
        bool known = false;
        switch (factor->kind()) {
        case ExpressionProduct:
        case ExpressionQuotient:
            known = factor->orderKey(part, 0, kNoFocus);
            break;
        case ExpressionPower:
            known = factor->childCount() == 2 && exponentKey(*factor->child(kExponent), part);
            break;
        case ExpressionRoot: {
            double index = 0.0;
            known = factor->childCount() == 2 && nodeValue(*factor->child(kIndex), index) && index != 0.0;
            if (known) {
                const int radicandDegree = factor->child(kRadicand)->degree();
                known = radicandDegree >= 0;
                part = double(radicandDegree) / index;
            }
            break;
        }
        case ExpressionTerm:
            part = double(factor->term().degree(kSkipE));
            known = true;
            break;
        default:
            break;
        }
        // A factor without a key spoils the answer but not the sum.
        if (known)
            total += part;
        complete = complete && known;
    }
    key = total;
    return complete;
}

bool containsTermNode(const MExpression& node)
{
    if (node.kind() == ExpressionTerm)
        return true;
    return std::any_of(node.childArray().begin(), node.childArray().end(),
                       [](const MExpression* child) { return containsTermNode(*child); });
}

// The trigonometric codes; false when no rule applies.
bool trigKey(const MExpression& work, int trigMode, double& key)
{
    const auto has = [&work](int kind) { return work.containsKind(kind); };
    if (trigMode == kTrigonometricMode) {
        struct ModeRow
        {
            bool applies;
            double key;
        };
        // The secant-and-tangent rule looks for the integer 22 in the tree;
        // a term without variables is contained in every term, so any term
        // node at all satisfies it.
        const bool secTanMarker = containsTermNode(work);
        const ModeRow rows[] = {
            {has(ExpressionCos), kTrigModeCosKey},
            {has(ExpressionSin), kTrigModeSinKey},
            {has(ExpressionSec) && !has(ExpressionTan), kTrigModeSecKey},
            {has(ExpressionCsc) && has(ExpressionCot), kTrigModeCscCotKey},
            {has(ExpressionSec) && secTanMarker, kTrigModeSecTanKey},
            {has(ExpressionCsc), kTrigModeCscKey},
        };
        for (const ModeRow& row : rows) {
            if (row.applies) {
                key = row.key;
                return true;
            }
        }
    }
    for (const TrigKeyRow& row : kTrigKeys) {
        if (has(row.kind)) {
            key = row.key;
            return true;
        }
    }
    return false;
}

// --- The selection sort of the term orderings ------------------------------------------------------------

// Reordering the summands changes what is drawn, not how simplified the
// sum is: a simplified sum stays marked so, and keeps the order it was given.
void keepStateDropLayout(MExpression& sum)
{
    sum.setSimplifyState(sum.simplifyState());
}

// For each position the best of the remaining children (the earliest on a
// tie) is exchanged into it; `keys` holds one key per child.
template <typename Key, typename Better>
void selectionSort(MExpression& sum, std::vector<Key> keys, Better better)
{
    const int count = sum.childCount();
    for (int i = 0; i + 1 < count; ++i) {
        int best = i;
        for (int j = i + 1; j < count; ++j) {
            if (better(keys[size_t(j)], keys[size_t(best)]))
                best = j;
        }
        if (best != i) {
            swapExpressions(*sum.child(i), *sum.child(best));
            std::swap(keys[size_t(i)], keys[size_t(best)]);
            keepStateDropLayout(sum);
        }
    }
}

std::vector<int> childDegrees(const MExpression& sum)
{
    std::vector<int> degrees;
    degrees.reserve(size_t(sum.childCount()));
    for (const MExpression* child : sum.childArray())
        degrees.push_back(child->degree());
    return degrees;
}

bool byOrder(int order, int candidate, int best)
{
    return order == MExpression::SortAscending ? candidate < best : candidate > best;
}

// The variable a sum of terms is ordered in: the first symbol (e skipped)
// of the first summand, else of the last; 0 when neither has one.
char leadingVariableOf(const MExpression& sum)
{
    if (sum.childCount() == 0)
        return 0;
    const auto symbolOf = [](const MExpression& node) {
        return node.kind() == ExpressionTerm ? node.term().firstSymbol(kSkipE) : char(0);
    };
    const char first = symbolOf(*sum.child(0));
    return first != 0 ? first : symbolOf(*sum.child(sum.childCount() - 1));
}

bool startsWithPositiveTerm(const MExpression& sum)
{
    if (sum.childCount() == 0 || sum.child(0)->kind() != ExpressionTerm)
        return false;
    const MNumber& coefficient = sum.child(0)->term().coefficient();
    return coefficient.isReal() && coefficient > MNumber(0);
}

} // namespace

// --- Polynomial views ------------------------------------------------------------------------------------

bool MExpression::isPolynomial() const
{
    return polynomialTest(*this, 0);
}

int MExpression::degree(bool piConstant, bool eConstant) const
{
    // Here e and pi count as variables.
    if (!hasVariablesOrImaginary(0))
        return 0;
    // A simplified node is read as it is; any other through a simplified copy.
    std::optional<MExpression> copy;
    if (m_simplifyState != StateSimplified) {
        copy.emplace(*this);
        copy->simplifyNode();
    }
    const MExpression& work = copy ? *copy : *this;
    if (!work.isPolynomial())
        return -1;
    return simplifiedDegree(work, piConstant, eConstant);
}

int MExpression::termCount() const
{
    if (m_kind == ExpressionTerm)
        return 1;
    MExpression work(*this);
    work.applyCommand(CommandSimplify);
    if (!work.isPolynomial())
        return -1;
    switch (work.kind()) {
    case ExpressionSum: {
        // A summand that cannot be counted (an unexpanded power of a sum)
        // leaves the whole sum uncounted.
        int count = 0;
        for (const MExpression* child : work.childArray()) {
            const int part = child->termCount();
            if (part < 0)
                return -1;
            count += part;
        }
        return count;
    }
    case ExpressionProduct:
    case ExpressionTerm:
        return 1;
    case ExpressionQuotient:
        return work.childCount() == 2 ? work.child(kNumerator)->termCount() : -1;
    case ExpressionRoot:
    case ExpressionLog:
        // A root or logarithm that passed the polynomial test is a constant:
        // one term, so that 1 + sqrt(2) has two.
        return 1;
    case ExpressionPower:
        // So is a power of constants; an unexpanded power of a sum is not
        // counted.
        return hasNoVariablesButEAndPi(work) ? 1 : -1;
    default:
        return -1;
    }
}

bool MExpression::isBinomial() const
{
    return isPolynomial() && termCount() == 2;
}

bool MExpression::isDescendingIntegerPolynomial() const
{
    if (m_kind != ExpressionSum || variableCount(0, 0) > 1)
        return false;
    int previous = INT_MAX;
    for (const MExpression* child : m_children) {
        if (child->kind() != ExpressionTerm)
            return false;
        const MNumber& coefficient = child->term().coefficient();
        if (!coefficient.isReal() || coefficient.kind() != MNumber::Integer)
            return false;
        const int childDegree = child->term().degree(0);
        if (childDegree > previous)
            return false;
        previous = childDegree;
    }
    return true;
}

MExpression& MExpression::coefficientOf(MExpression& out, int power, bool piConstant, bool eConstant) const
{
    if (power < 0) {
        out = MExpression(0);
        return out;
    }
    MExpression work(*this);
    MExpression sum(0);

    if (work.kind() == ExpressionTerm && work.degree(piConstant, eConstant) == power) {
        // 3pi x^2 -> 3pi when pi is a constant.
        out = MExpression(work.term().constantPart(piConstant ? 0 : 1, eConstant ? 0 : 1));
        return out;
    }
    if (work.kind() == ExpressionSum) {
        for (MExpression* child : work.childArray()) {
            if (child->degree(piConstant, eConstant) != power)
                continue;
            child->keepConstantFactors(eConstant, piConstant);
            sum += *child;
        }
    }
    // A whole expression of that degree (a sum of constants for power 0) is
    // its own coefficient; the sum is left unsimplified.
    if (work.degree(piConstant, eConstant) == power)
        out = std::move(work);
    else
        out = std::move(sum);
    return out;
}

void MExpression::keepConstantFactors(bool keepE, bool keepPi)
{
    for (MExpression* child : m_children)
        child->keepConstantFactors(keepE, keepPi);
    if (m_kind == ExpressionTerm) {
        MTerm source(m_term);
        MTerm kept(source.coefficient());
        if (keepE)
            kept.setExponent(kEulerSymbol, source.exponentOf(kEulerSymbol));
        if (keepPi)
            kept.setExponent(kPiSymbol, source.exponentOf(kPiSymbol));
        m_term = kept;
    }
    setSimplifyState(StateNotSimplified);
}

bool MExpression::hasNumberAbove(double bound) const
{
    double largest = 0.0;
    return largestNumber(largest) && largest > bound;
}

int MExpression::maxDigitCount() const
{
    if (m_kind == ExpressionTerm)
        return m_term.digitCount();
    int most = 0;
    if (isPayloadKind(m_kind)) {
        QList<MPrintable*> parts;
        for (const MPrintable* part : payloadChildren(parts))
            most = std::max(most, part->maxDigitCount());
        return most;
    }
    for (const MExpression* child : m_children)
        most = std::max(most, child->maxDigitCount());
    return most;
}

int MExpression::maxDecimalPlaces() const
{
    if (m_kind == ExpressionTerm)
        return m_term.decimalPlaces();
    int most = 0;
    if (isPayloadKind(m_kind)) {
        QList<MPrintable*> parts;
        for (const MPrintable* part : payloadChildren(parts))
            most = std::max(most, part->maxDecimalPlaces());
        return most;
    }
    for (const MExpression* child : m_children)
        most = std::max(most, child->maxDecimalPlaces());
    return most;
}

// --- Ordering --------------------------------------------------------------------------------------------

bool MExpression::orderKey(double& key, int trigMode, char focus) const
{
    MExpression work(*this);
    work.substitute(kPiSymbol, expressionOne, true);
    work.applyCommand(CommandArrangeProducts);

    if (focus != kNoFocus) {
        CString names;
        work.variableString(names, true);
        const QByteArray symbols = names.toByteArray();
        for (const char symbol : symbols) {
            if (symbol == focus)
                continue;
            work.substitute(symbol, expressionOne, true);
            work.applyCommand(CommandTidy);
        }
    }

    if (trigKey(work, trigMode, key))
        return true;

    switch (work.kind()) {
    case ExpressionTerm:
        key = double(work.term().degree(kSkipE));
        return true;
    case ExpressionPower:
        return work.childCount() == 2 && exponentKey(*work.child(kExponent), key);
    case ExpressionQuotient:
        return quotientKey(work, key);
    case ExpressionProduct:
        return productKey(work, key);
    case ExpressionRoot:
        return rootKey(work, key);
    default:
        // Sums, functions and payloads keep whatever key the caller holds.
        return true;
    }
}

bool MExpression::sortTermsByOrderKey()
{
    if (m_kind != ExpressionSum)
        return false;
    // The two keys live for the whole sort: a child whose kind writes no key
    // is compared with the value its variable last held.
    double bestKey = 0.0;
    double candidateKey = 0.0;
    const int count = childCount();
    for (int i = 0; i + 1 < count; ++i) {
        int best = i;
        if (!child(i)->orderKey(bestKey, 0, kNoFocus))
            bestKey = kMissingOrderKey;
        for (int j = i + 1; j < count; ++j) {
            if (!child(j)->orderKey(candidateKey, 0, kNoFocus))
                candidateKey = kMissingOrderKey;
            if (candidateKey > bestKey) {
                best = j;
                bestKey = candidateKey;
            }
        }
        if (best != i) {
            swapExpressions(*child(i), *child(best));
            keepStateDropLayout(*this);
        }
    }
    return true;
}

bool MExpression::sortTermsByDegree()
{
    if (m_kind != ExpressionSum)
        return false;
    selectionSort(*this, childDegrees(*this), [](int candidate, int best) { return candidate > best; });
    return true;
}

bool MExpression::sortByDegree(int order)
{
    if (m_kind != ExpressionSum || !isOrder(order))
        return false;
    std::vector<int> degrees = childDegrees(*this);
    if (std::any_of(degrees.begin(), degrees.end(), [](int value) { return value < 0; }))
        return false;
    selectionSort(*this, std::move(degrees),
                  [order](int candidate, int best) { return byOrder(order, candidate, best); });
    return true;
}

bool MExpression::sortByPowers(char code, int order)
{
    if (m_kind != ExpressionSum || !isOrder(order) || code == 0)
        return false;
    std::vector<int32_t> exponents;
    for (const MExpression* child : m_children) {
        if (child->kind() != ExpressionTerm)
            return false;
        MTerm term(child->term());
        exponents.push_back(term.exponentOf(code));
    }
    selectionSort(*this, std::move(exponents),
                  [order](int32_t candidate, int32_t best) { return byOrder(order, candidate, best); });
    return true;
}

bool MExpression::sortByLeadingVariable(int order)
{
    if (m_kind != ExpressionSum)
        return false;
    const char variable = leadingVariableOf(*this);
    if (variable == 0)
        return false;
    sortByPowers(variable, order);
    return true;
}

bool MExpression::sortPositiveFirst()
{
    if (m_kind != ExpressionSum)
        return false;
    const char variable = leadingVariableOf(*this);
    MExpression descending(*this);
    MExpression ascending(*this);
    if (variable != 0) {
        descending.sortByPowers(variable, SortDescending);
        ascending.sortByPowers(variable, SortAscending);
    }
    // -x^2 + 3 + x -> 3 + x - x^2
    if (startsWithPositiveTerm(descending) || !startsWithPositiveTerm(ascending))
        *this = std::move(descending);
    else
        *this = std::move(ascending);
    return true;
}
