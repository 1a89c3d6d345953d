// The changing operations question builders apply to templates: shifting,
// rounding, random nudges and sign flips for wrong answer choices, and the
// small builders and splitters that go with them. Every node changed here is
// left unsimplified for the next pass.
//
// The random operations draw from the calling thread's generator in a fixed
// order (depth first, children in order; per term one chance draw, then one
// value draw when it holds), so the same seed and the same tree always give
// the same wrong answers.

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionShapes.h"

#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "math/values/MMathObject.h"
#include "math/values/MVariablePower.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// A coefficient within this many units in the last place of an integer is
// nudged by whole steps; any other by tenths.
constexpr double kWholeCoefficientUlps = 400.0;
// The tenths draw spans ten times the spread, so the spread is capped to
// keep that span inside int.
constexpr int kMaxSpread = INT_MAX / 10;
constexpr int kTenthsPerUnit = 10;
// A value nearer 0 than this many units of tolerance has no sign.
constexpr double kSignToleranceFactor = 4.0;

// The child slots of a node that name a variable or count something (a
// derivative's order): like exponents, the random changes leave them alone,
// or the node would stop meaning what its kind says.
bool isFixedSlot(const MExpression& node, int index)
{
    switch (node.kind()) {
    case ExpressionLimit: return index == 0;                  // the variable
    case ExpressionPrimeDerivative: return index == 0;        // the order
    case ExpressionLeibnizDerivative: return index != 1;      // order and variable
    default: return false;
    }
}

bool isConstantOne(const MExpression& operand)
{
    return !operand.hasVariablesOrImaginary(0) && operand == expressionOne;
}

void perturbTerm(MTerm& term, int spread, int chance, bool nonNegative)
{
    if (!percentChance(chance) || term.coefficient().kind() == MNumber::Error)
        return;
    // An imaginary coefficient's magnitude: the nudged value is real.
    double value = double(term.coefficient());
    if (isNearInteger(value, kWholeCoefficientUlps))
        value += randomIntInRange(-spread, spread, false);
    else
        value += double(randomIntInRange(-kTenthsPerUnit * spread, kTenthsPerUnit * spread, false)) / kTenthsPerUnit;
    if (nonNegative && value < 0)
        value = -value;
    term.setCoefficient(MNumber(value));
    term.normalize(MExpression::CommandSimplest);
}

void perturbIn(MExpression& node, int spread, int chance, bool nonNegative, bool keepLogBases)
{
    node.markUnsimplified();
    switch (node.kind()) {
    case ExpressionTerm:
        perturbTerm(node.term(), spread, chance, nonNegative);
        return;
    case ExpressionMatrix:
        // A matrix hands the nudges to every entry.
        node.perturbPayloadNumbers(spread, chance, nonNegative);
        return;
    case ExpressionPower:
        // x^n: the base only, exponents never change.
        if (node.childCount() > 0)
            perturbIn(*node.child(0), spread, chance, nonNegative, keepLogBases);
        return;
    case ExpressionRoot:
        // root(n, x): the radicand only, and it stays non-negative.
        if (node.childCount() > 1)
            perturbIn(*node.child(1), spread, chance, true, keepLogBases);
        return;
    case ExpressionLog:
        if (node.childCount() > 1) {
            if (!keepLogBases)
                perturbIn(*node.child(0), spread, chance, nonNegative, keepLogBases);
            perturbIn(*node.child(1), spread, chance, nonNegative, keepLogBases);
        }
        return;
    default:
        for (int i = 0; i < node.childCount(); ++i) {
            if (!isFixedSlot(node, i))
                perturbIn(*node.child(i), spread, chance, nonNegative, keepLogBases);
        }
        return;
    }
}

void negateIn(MExpression& node, int chance)
{
    node.markUnsimplified();
    switch (node.kind()) {
    case ExpressionTerm:
        if (percentChance(chance)) {
            node.term() *= termMinusOne;
            node.term().normalize(MExpression::CommandSimplest);
        }
        return;
    case ExpressionMatrix:
        // A matrix hands the sign flips to every entry.
        node.randomlyNegatePayload(chance);
        return;
    case ExpressionPower:
        if (node.childCount() > 0)
            negateIn(*node.child(0), chance);
        return;
    case ExpressionRoot:
        // Nothing under a root changes sign.
        return;
    default:
        for (int i = 0; i < node.childCount(); ++i) {
            if (!isFixedSlot(node, i))
                negateIn(*node.child(i), chance);
        }
        return;
    }
}

// Drops the degree sign from the constants of an expression subscript; a
// fresh holder replaces the old content so that no cached comparison copy
// outlives the change.
bool removeDegreeSymbolsFromHolder(MMathObject& holder)
{
    const MExpression* expression = holder.expressionPayload();
    if (!expression)
        return false;
    MExpression changed(*expression);
    if (!changed.removeDegreeSymbols())
        return false;
    const std::unique_ptr<MMathObject> fresh(holder.withExpression(changed));
    holder.copyFrom(*fresh);
    return true;
}

// The first and second child of a node of the kind; anything else is itself
// and the constant 1. Copies are taken before either output is written, so
// an output may be the node itself.
void splitBinary(const MExpression& node, int kind, MExpression& first, MExpression& second)
{
    if (node.kind() == kind && node.childCount() == 2) {
        MExpression a(*node.child(0));
        MExpression b(*node.child(1));
        first = std::move(a);
        second = std::move(b);
    } else {
        MExpression self(node);
        first = std::move(self);
        second = MExpression(1);
    }
}

int signOf(double value)
{
    if (nearlyEqual(value, 0.0, kSignToleranceFactor))
        return 0;
    return value < 0 ? -1 : 1;
}

} // namespace

MExpression& MExpression::substituteSoleVariable(MExpression& out, const MExpression& replacement) const
{
    if (variableCount(1, 1) >= 2) {
        out = MExpression(0);
        return out;
    }
    const char variable = soleVariable();
    // Copies first: the replacement may live inside `out`.
    MExpression result(*this);
    if (variable != 0)
        result.substitute(variable, replacement, false);
    out = std::move(result);
    return out;
}

MExpression& MExpression::translated(MExpression& out, int h, int k) const
{
    MExpression result(*this);
    const char variable = soleVariable();
    if (h != 0 && variable != 0) {
        // f(x) -> f(x - h)
        MExpression shift = MExpression(MTerm(variable, 1)) + (-MExpression(h));
        shift.applyCommand(CommandSimplify);
        result.substitute(variable, shift, false);
    } else if (h != 0) {
        // Nothing to shift, but the walk still leaves the tree unsimplified.
        result.setSimplifyStateTree(StateNotSimplified);
    }
    // f -> f + k
    if (k != 0)
        result += MExpression(k);
    out = std::move(result);
    return out;
}

bool MExpression::roundToDecimal(int parts)
{
    double value = 0.0;
    if (!evaluate(&value) || !std::isfinite(value))
        return false;
    const double rounded = roundToFraction(value, parts);
    if (!std::isfinite(rounded))
        return false;
    clear();
    deletePayloads();
    m_kind = ExpressionTerm;
    m_term = MTerm(MNumber(rounded));
    m_term.invalidateLayout();
    setSimplifyState(StateSimplified);
    return true;
}

void MExpression::perturbNumbers(int spread, int chance, bool nonNegative, bool keepLogBases)
{
    perturbIn(*this, std::clamp(spread, -kMaxSpread, kMaxSpread), chance, nonNegative, keepLogBases);
}

void MExpression::perturbByPercent(int percent, int minimum, int chance, bool nonNegative)
{
    int spread = minimum;
    double value = 0.0;
    if (evaluate(&value) && std::isfinite(value)) {
        const int scaled = roundToInt(std::fabs(double(percent) * value / kPercent));
        if (scaled >= minimum)
            spread = scaled;
    }
    perturbNumbers(spread, chance, nonNegative, false);
}

void MExpression::randomlyNegate(int chance)
{
    negateIn(*this, chance);
}

bool MExpression::removeDegreeSymbols()
{
    if (m_kind == ExpressionTerm && m_term.containsSymbol(char(SymbolCodeDegrees))) {
        // 30° -> 30
        const bool removed = m_term.removeSymbol(char(SymbolCodeDegrees));
        if (removed) {
            m_term.invalidateLayout();
            m_layoutCached = 0;
        }
        return removed;
    }
    if (m_kind == ExpressionTerm || isPayloadKind(m_kind)) {
        // The subscripts of a term and the parts of a payload are searched
        // the same way.
        QList<MPrintable*> parts;
        bool changed = false;
        for (MPrintable* part : payloadChildren(parts)) {
            if (auto* holder = dynamic_cast<MMathObject*>(part))
                changed = removeDegreeSymbolsFromHolder(*holder) || changed;
            else if (auto* expression = dynamic_cast<MExpression*>(part))
                changed = expression->removeDegreeSymbols() || changed;
        }
        if (changed)
            clearLayoutCache();
        return changed;
    }
    bool changed = false;
    for (MExpression* node : m_children)
        changed = node->removeDegreeSymbols() || changed;
    if (changed)
        m_layoutCached = 0;
    return changed;
}

void MExpression::splitPower(MExpression& base, MExpression& exponent) const
{
    splitBinary(*this, ExpressionPower, base, exponent);
}

void MExpression::splitFraction(MExpression& numerator, MExpression& denominator) const
{
    splitBinary(*this, ExpressionQuotient, numerator, denominator);
}

bool MExpression::splitCoefficient(MExpression& coefficient, MExpression& rest) const
{
    if (m_kind != ExpressionTerm)
        return false;
    MExpression number{MTerm(m_term.coefficient())};
    MExpression variablePart{m_term.variablePart(0, 0)};
    coefficient = std::move(number);
    rest = std::move(variablePart);
    return true;
}

MExpression MExpression::addNonZero(const MExpression& a, const MExpression& b)
{
    const bool aZero = isConstantZero(a);
    const bool bZero = isConstantZero(b);
    if (aZero && bZero)
        return MExpression(0);
    if (aZero)
        return b;
    if (bZero)
        return a;
    return a + b;
}

MExpression MExpression::addThreeNonZero(const MExpression& a, const MExpression& b, const MExpression& c)
{
    std::array<const MExpression*, 3> kept{};
    int count = 0;
    for (const MExpression* operand : {&a, &b, &c}) {
        if (!isConstantZero(*operand))
            kept[count++] = operand;
    }
    switch (count) {
    case 0: return MExpression(0);
    case 1: return *kept[0];
    case 2: return *kept[0] + *kept[1];
    default: return (a + b) + c;
    }
}

MExpression MExpression::multiplyNonOne(const MExpression& a, const MExpression& b)
{
    const bool aVariable = a.hasVariablesOrImaginary(0);
    const bool bVariable = b.hasVariablesOrImaginary(0);
    if (aVariable && bVariable)
        return a * b;
    // 0·x -> 0
    if (isConstantZero(a) || isConstantZero(b))
        return MExpression(0);
    // 1·x -> x
    const bool aOne = isConstantOne(a);
    const bool bOne = isConstantOne(b);
    if (aOne && bOne)
        return MExpression(1);
    if (aOne)
        return b;
    if (bOne)
        return a;
    return a * b;
}

MExpression MExpression::addNonZero(MExpression&& a, MExpression&& b)
{
    const bool aZero = isConstantZero(a);
    const bool bZero = isConstantZero(b);
    if (aZero && bZero)
        return MExpression(0);
    if (aZero)
        return std::move(b);
    if (bZero)
        return std::move(a);
    return MExpression(ExpressionSum, new MExpression(std::move(a)), new MExpression(std::move(b)));
}

MExpression MExpression::multiplyNonOne(MExpression&& a, MExpression&& b)
{
    const auto product = [&a, &b] {
        return MExpression(ExpressionProduct, new MExpression(std::move(a)), new MExpression(std::move(b)));
    };
    if (a.hasVariablesOrImaginary(0) && b.hasVariablesOrImaginary(0))
        return product();
    // 0·x -> 0
    if (isConstantZero(a) || isConstantZero(b))
        return MExpression(0);
    // 1·x -> x
    const bool aOne = isConstantOne(a);
    const bool bOne = isConstantOne(b);
    if (aOne && bOne)
        return MExpression(1);
    if (aOne)
        return std::move(b);
    if (bOne)
        return std::move(a);
    return product();
}

bool MExpression::swapKeepingSigns(MExpression& other, int command)
{
    double mine = 0.0;
    double theirs = 0.0;
    if (!evaluate(&mine) || !other.evaluate(&theirs))
        return false;
    if (&other == this)
        return true;
    const int mySign = signOf(mine);
    const int theirSign = signOf(theirs);
    std::swap(*this, other);
    // 3 <-> -5 gives 5 and -3
    if (mySign != 0 && theirSign != 0 && mySign != theirSign) {
        negate(command);
        other.negate(command);
    }
    return true;
}
