// Numeric evaluation of expression trees and the small numeric services
// built on it: sampling equivalence, band crossings, floor jumps and mixed
// numbers.

#include "math/expression/MExpression.h"

#include "core/AngleUtilities.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "math/values/MVariableList.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

using VariableValue = MExpression::VariableValue;
using Substitutions = std::span<const VariableValue>;

// Odd roots of negative bases are taken for exponents n/d with d up to this.
constexpr int kMaxOddRootDenominator = 99;
// Sampling equivalence: first at hundredths in [-100, 100], then at integers.
constexpr int kFineSampleCount = 5;
constexpr int kFineSampleRange = 10000;
constexpr double kFineSampleScale = 100.0;
constexpr int kIntegerSampleCount = 5;
constexpr int kIntegerSampleRange = 20;
constexpr double kEquivalenceTolerance = 1e-6;
// Band crossings refuse to walk more points than this.
constexpr double kMaxBandPoints = 1e7;

bool isZero(double v)
{
    return nearlyEqual(v, 0.0, kStandardToleranceFactor);
}

bool isOne(double v)
{
    return nearlyEqual(v, 1.0, kStandardToleranceFactor);
}

bool isInteger(double v)
{
    return isNearInteger(v, kIntegerToleranceFactor);
}

bool evaluateNode(const MExpression& node, Substitutions values, double& result);

// A real integer term without variables.
bool isIntegerConstant(const MExpression& node)
{
    return node.kind() == ExpressionTerm && node.term().isInteger();
}

// Evaluates the children in order into `out`; stops at the first without a
// value.
template <size_t N>
bool evaluateChildren(const MExpression& node, Substitutions values, double (&out)[N])
{
    if (node.childCount() < int(N))
        return false;
    for (size_t i = 0; i < N; ++i) {
        if (!evaluateNode(*node.child(int(i)), values, out[i]))
            return false;
    }
    return true;
}

bool evaluateTerm(const MTerm& term, Substitutions values, double& result)
{
    // The term query normalises its variables; a list already in normal
    // form is only read, so the tree is never written.
    const bool needsCopy = !term.isNormal() || !term.variables().isNormalized() || values.size() > 1;
    MTerm copy;
    if (needsCopy) {
        copy = term;
        copy.normalize();
    }
    MTerm& subject = needsCopy ? copy : const_cast<MTerm&>(term);
    if (values.empty())
        return subject.numericValue(result, 0, 0.0);

    // All but the last substitution are folded into a factor here.
    double factor = 1.0;
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        const char symbol = char(values[i].variable);
        const int32_t exponent = subject.exponentOf(symbol);
        if (exponent != 0) {
            factor *= std::pow(values[i].value, double(exponent));
            subject.removeSymbol(symbol);
        }
    }
    double value = 0.0;
    if (!subject.numericValue(value, values.back().variable, values.back().value))
        return false;
    result = value * factor;
    return true;
}

bool evaluatePower(double base, double exponent, double& result)
{
    // 0^0
    if (isZero(base) && isZero(exponent))
        return false;
    // b^1 -> b exactly
    if (isOne(exponent)) {
        result = base;
        return true;
    }
    // b^-p -> (1/b)^p
    if (exponent < 0) {
        if (isZero(base))
            return false;
        base = 1.0 / base;
        exponent = -exponent;
    }
    // (-b)^(n/d) with d odd -> (-(b^(1/d)))^n
    if (base < 0) {
        int numerator = 0;
        int denominator = 0;
        if (fractionFromDouble(exponent, &numerator, &denominator) && denominator % 2 != 0
            && denominator >= 2 && denominator <= kMaxOddRootDenominator) {
            result = std::pow(-std::pow(-base, 1.0 / denominator), double(numerator));
            return true;
        }
    }
    // A negative base with an exponent that is no integer and no odd root
    // has no real value: pow gives NaN, which is not a value.
    const double value = std::pow(base, exponent);
    if (std::isnan(value))
        return false;
    result = value;
    return true;
}

bool evaluateRoot(double index, double radicand, double& result)
{
    const bool even = isInteger(index) ? roundToInt(index) % 2 == 0 : true;
    if (isZero(index) || index < 0)
        return false;
    if (radicand < 0) {
        if (even)
            return false;
        result = -std::pow(-radicand, 1.0 / index);
        return true;
    }
    result = std::pow(radicand, 1.0 / index);
    return true;
}

bool evaluateTrig(int kind, double angle, bool degrees, double& result)
{
    if (degrees)
        angle *= std::numbers::pi / 180.0;
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    switch (kind) {
    case ExpressionSin:
        result = s;
        return true;
    case ExpressionCos:
        result = c;
        return true;
    case ExpressionTan:
        if (isZero(c))
            return false;
        result = std::tan(angle);
        return true;
    case ExpressionSec:
        if (isZero(c))
            return false;
        result = 1.0 / c;
        return true;
    case ExpressionCsc:
        if (isZero(s))
            return false;
        result = 1.0 / s;
        return true;
    case ExpressionCot:
        if (isZero(s))
            return false;
        result = c / s;
        return true;
    default:
        return false;
    }
}

bool evaluateInverseTrig(int kind, double x, bool degrees, double& result)
{
    double angle = 0.0;
    switch (kind) {
    case ExpressionArcSin:
        if (x > 1 || x < -1)
            return false;
        angle = std::asin(x);
        break;
    case ExpressionArcCos:
        if (x > 1 || x < -1)
            return false;
        angle = std::acos(x);
        break;
    case ExpressionArcTan:
        angle = std::atan(x);
        break;
    case ExpressionArcSec:
        if (x > -1 && x < 1)
            return false;
        angle = std::acos(1.0 / x);
        break;
    case ExpressionArcCsc:
        if (x > -1 && x < 1)
            return false;
        angle = std::asin(1.0 / x);
        break;
    case ExpressionArcCot:
        // In degrees the subtraction happens in degrees.
        result = degrees ? 90.0 - std::atan(x) * kDegreesPerRadian : std::numbers::pi / 2 - std::atan(x);
        return true;
    default:
        return false;
    }
    result = degrees ? angle * kDegreesPerRadian : angle;
    return true;
}

// n and k of a perm or comb node, both near integers.
bool countArguments(const MExpression& node, Substitutions values, int& n, int& k)
{
    double operands[2];
    if (!evaluateChildren(node, values, operands) || !isInteger(operands[0]) || !isInteger(operands[1]))
        return false;
    n = roundToInt(operands[0]);
    k = roundToInt(operands[1]);
    return true;
}

bool evaluateKind(const MExpression& node, Substitutions values, double& result)
{
    const int kind = node.kind();
    switch (kind) {
    case ExpressionSum: {
        double sum = 0.0;
        for (MExpression* child : node.childArray()) {
            double value = 0.0;
            if (!evaluateNode(*child, values, value))
                return false;
            sum += value;
        }
        result = sum;
        return true;
    }
    case ExpressionProduct: {
        double product = 1.0;
        for (MExpression* child : node.childArray()) {
            double value = 0.0;
            if (!evaluateNode(*child, values, value))
                return false;
            product *= value;
        }
        result = product;
        return true;
    }
    case ExpressionQuotient: {
        double operands[2];
        if (!evaluateChildren(node, values, operands) || isZero(operands[1]))
            return false;
        result = operands[0] / operands[1];
        return true;
    }
    case ExpressionPower: {
        double operands[2];
        return evaluateChildren(node, values, operands) && evaluatePower(operands[0], operands[1], result);
    }
    case ExpressionTerm:
        return evaluateTerm(node.term(), values, result);
    case ExpressionAbs: {
        double operand[1];
        if (!evaluateChildren(node, values, operand))
            return false;
        result = std::fabs(operand[0]);
        return true;
    }
    case ExpressionRoot: {
        double operands[2];
        return evaluateChildren(node, values, operands) && evaluateRoot(operands[0], operands[1], result);
    }
    case ExpressionLog: {
        double operands[2];
        if (!evaluateChildren(node, values, operands))
            return false;
        const double base = operands[0];
        const double argument = operands[1];
        if (base <= 0 || isOne(base) || argument <= 0)
            return false;
        result = std::log(argument) / std::log(base);
        return true;
    }
    case ExpressionSin:
    case ExpressionCos:
    case ExpressionTan:
    case ExpressionSec:
    case ExpressionCsc:
    case ExpressionCot: {
        double operand[1];
        return evaluateChildren(node, values, operand)
            && evaluateTrig(kind, operand[0], node.angleUnit() == AngleDegrees, result);
    }
    case ExpressionArcSin:
    case ExpressionArcCos:
    case ExpressionArcTan:
    case ExpressionArcSec:
    case ExpressionArcCsc:
    case ExpressionArcCot: {
        double operand[1];
        return evaluateChildren(node, values, operand)
            && evaluateInverseTrig(kind, operand[0], node.angleUnit() == AngleDegrees, result);
    }
    case ExpressionGreatestInteger: {
        double operand[1];
        if (!evaluateChildren(node, values, operand))
            return false;
        // A value within the tolerance of an integer is kept as it is.
        result = isInteger(operand[0]) ? operand[0] : std::floor(operand[0]);
        return true;
    }
    case ExpressionFactorial: {
        double operand[1];
        if (!evaluateChildren(node, values, operand) || !isInteger(operand[0]))
            return false;
        const int n = roundToInt(operand[0]);
        const int64_t value = n < 0 ? 0 : factorialInt(n);
        if (value <= 0)
            return false;
        result = double(value);
        return true;
    }
    case ExpressionPermutations:
    case ExpressionCombinations: {
        int n = 0;
        int k = 0;
        if (!countArguments(node, values, n, k))
            return false;
        const int64_t count = kind == ExpressionPermutations ? permutationCount(n, k) : binomialCoefficient(n, k);
        if (count <= 0)
            return false;
        result = double(count);
        return true;
    }
    case ExpressionEvaluation:
        return node.payloadValue(result, values);
    // A norm (45) has no value of its own: the simplifier turns the norm of
    // a vector value into its magnitude. Other kinds have no numeric
    // meaning.
    default:
        return false;
    }
}

bool evaluateNode(const MExpression& node, Substitutions values, double& result)
{
    double value = 0.0;
    // A value beyond the doubles (NaN or infinite) is no value either.
    if (!evaluateKind(node, values, value) || !std::isfinite(value))
        return false;
    result = value;
    return true;
}

// The variable an expression is sampled in: its only one (e and pi not
// counted), 0 for a constant, -1 when it has more.
int sampleVariable(const MExpression& expression)
{
    MVariableList variables;
    expression.collectVariables(variables);
    const int count = variables.variableCount(1, 1);
    if (count == 0)
        return 0;
    if (count > 1)
        return -1;
    const QByteArray codes = variables.symbolCodes(1, 1);
    return codes.isEmpty() ? -1 : uint8_t(codes.at(0));
}

bool evaluateSample(const MExpression& expression, int variable, double x, double& value)
{
    if (variable < 0)
        return false;
    return expression.evaluate(&value, variable, x);
}

// True when the sample shows both defined with different values.
bool samplesDiffer(const MExpression& a, int variableA, const MExpression& b, int variableB, double x)
{
    double valueA = 0.0;
    double valueB = 0.0;
    if (!evaluateSample(a, variableA, x, valueA) || !evaluateSample(b, variableB, x, valueB))
        return false;
    return std::fabs(valueA - valueB) >= kEquivalenceTolerance;
}

thread_local uint64_t t_evaluations = 0;

} // namespace

uint64_t MExpression::evaluationCount()
{
    return t_evaluations;
}

bool MExpression::evaluate(double* result, int variable, double value) const
{
    if (variable == 0)
        return evaluateWith(result, {});
    const VariableValue substitution{variable, value};
    return evaluateWith(result, Substitutions(&substitution, 1));
}

bool MExpression::evaluateWith(double* result, std::span<const VariableValue> values) const
{
    ++t_evaluations;
    double value = 0.0;
    if (!result || !evaluateNode(*this, values, value))
        return false;
    *result = value;
    return true;
}

// --- Evaluation with the tree read once -------------------------------------------------------

// One node of the tree as the evaluator keeps it: its kind with how many
// values it takes from the stack, or a term as its value without the
// variable and the variable's exponent, or a node that has no value at all.
struct MExpression::PointEvaluator::Step
{
    static constexpr int kTerm = -1;
    static constexpr int kNoValue = -2;
    int kind = kNoValue;
    int operands = 0;
    bool degrees = false;
    double constant = 0.0;
    int32_t exponent = 0;
};

namespace {

// Deeper trees, and trees that keep more values waiting at once, are left
// to evaluate(): the stack of values lives on the machine stack.
constexpr int kMaxEvaluatorDepth = 64;
constexpr int kMaxEvaluatorStack = 256;

// The number of operands evaluateKind reads of a node of fixed arity, 0 for
// the kinds with as many as they have children or none.
int fixedArity(int kind)
{
    switch (kind) {
    case ExpressionQuotient:
    case ExpressionPower:
    case ExpressionRoot:
    case ExpressionLog:
    case ExpressionPermutations:
    case ExpressionCombinations:
        return 2;
    case ExpressionAbs:
    case ExpressionSin:
    case ExpressionCos:
    case ExpressionTan:
    case ExpressionSec:
    case ExpressionCsc:
    case ExpressionCot:
    case ExpressionArcSin:
    case ExpressionArcCos:
    case ExpressionArcTan:
    case ExpressionArcSec:
    case ExpressionArcCsc:
    case ExpressionArcCot:
    case ExpressionGreatestInteger:
    case ExpressionFactorial:
        return 1;
    default:
        return 0;
    }
}

// What evaluateKind does with a node's operand values, for the kinds of
// fixed arity. Kept inside each of the evaluator's loops: it is their
// inner step, read millions of times for one curve.
[[gnu::always_inline]] inline bool applyFixedKind(int kind, bool degrees, const double* operand, double& result)
{
    switch (kind) {
    case ExpressionQuotient:
        if (isZero(operand[1]))
            return false;
        result = operand[0] / operand[1];
        return true;
    case ExpressionPower:
        return evaluatePower(operand[0], operand[1], result);
    case ExpressionRoot:
        return evaluateRoot(operand[0], operand[1], result);
    case ExpressionLog:
        if (operand[0] <= 0 || isOne(operand[0]) || operand[1] <= 0)
            return false;
        result = std::log(operand[1]) / std::log(operand[0]);
        return true;
    case ExpressionAbs:
        result = std::fabs(operand[0]);
        return true;
    case ExpressionSin:
    case ExpressionCos:
    case ExpressionTan:
    case ExpressionSec:
    case ExpressionCsc:
    case ExpressionCot:
        return evaluateTrig(kind, operand[0], degrees, result);
    case ExpressionArcSin:
    case ExpressionArcCos:
    case ExpressionArcTan:
    case ExpressionArcSec:
    case ExpressionArcCsc:
    case ExpressionArcCot:
        return evaluateInverseTrig(kind, operand[0], degrees, result);
    case ExpressionGreatestInteger:
        result = isInteger(operand[0]) ? operand[0] : std::floor(operand[0]);
        return true;
    case ExpressionFactorial: {
        if (!isInteger(operand[0]))
            return false;
        const int n = roundToInt(operand[0]);
        const int64_t value = n < 0 ? 0 : factorialInt(n);
        if (value <= 0)
            return false;
        result = double(value);
        return true;
    }
    case ExpressionPermutations:
    case ExpressionCombinations: {
        if (!isInteger(operand[0]) || !isInteger(operand[1]))
            return false;
        const int n = roundToInt(operand[0]);
        const int k = roundToInt(operand[1]);
        const int64_t count = kind == ExpressionPermutations ? permutationCount(n, k) : binomialCoefficient(n, k);
        if (count <= 0)
            return false;
        result = double(count);
        return true;
    }
    default:
        return false;
    }
}

// Applies the node with its operand taken onto the edge of the domain it
// lies beyond, for the functions that take a value on that edge; false for
// any other failure. (It calls the evaluations of those kinds itself, so
// that applyFixedKind keeps its one caller, the evaluator's loop.)
bool applyOntoDomainEdge(int kind, bool degrees, const double* operand, double& result)
{
    switch (kind) {
    case ExpressionRoot:
        return operand[1] < 0 && evaluateRoot(operand[0], 0.0, result);
    case ExpressionPower:
        return operand[0] < 0 && operand[1] > 0 && evaluatePower(0.0, operand[1], result);
    case ExpressionArcSin:
    case ExpressionArcCos:
        return std::abs(operand[0]) > 1
            && evaluateInverseTrig(kind, std::copysign(1.0, operand[0]), degrees, result);
    case ExpressionArcSec:
    case ExpressionArcCsc:
        return std::abs(operand[0]) < 1 && operand[0] != 0
            && evaluateInverseTrig(kind, std::copysign(1.0, operand[0]), degrees, result);
    default:
        return false;
    }
}

} // namespace

MExpression::PointEvaluator::PointEvaluator(const MExpression& expression, int variable)
    : m_expression(expression), m_variable(variable)
{
    m_readAhead = variable != 0 && compile(expression, 1);
    // The most values waiting at once: each node takes its operands and
    // leaves its own value.
    int height = 0;
    for (const Step& step : m_steps) {
        height += 1 - step.operands;
        if (step.operands == 0 && height > kMaxEvaluatorStack)
            m_readAhead = false;
    }
    if (!m_readAhead)
        m_steps.clear();
}

MExpression::PointEvaluator::~PointEvaluator() = default;

bool MExpression::PointEvaluator::compile(const MExpression& node, int depth)
{
    if (depth > kMaxEvaluatorDepth)
        return false;
    const int kind = node.kind();
    Step step;
    if (kind == ExpressionTerm) {
        // The term as evaluateTerm reads it: normalised, and its value at 1
        // is the product of everything but the variable's power, in the
        // order numericValue multiplies it.
        MTerm term = node.term();
        if (!term.isNormal() || !term.variables().isNormalized())
            term.normalize();
        double constant = 0.0;
        if (term.numericValue(constant, m_variable, 1.0)) {
            step.kind = Step::kTerm;
            step.constant = constant;
            step.exponent = term.exponentOf(char(m_variable));
        }
        m_steps.push_back(step);
        return true;
    }
    if (kind == ExpressionEvaluation)
        return false;
    if (kind == ExpressionSum || kind == ExpressionProduct) {
        for (MExpression* child : node.childArray()) {
            if (!compile(*child, depth + 1))
                return false;
        }
        step.kind = kind;
        step.operands = node.childCount();
        m_steps.push_back(step);
        return true;
    }
    const int arity = fixedArity(kind);
    // A kind without a value, or a node short of operands, has none.
    if (arity > 0 && node.childCount() >= arity) {
        for (int i = 0; i < arity; ++i) {
            if (!compile(*node.child(i), depth + 1))
                return false;
        }
        step.kind = kind;
        step.operands = arity;
        step.degrees = node.angleUnit() == AngleDegrees;
    }
    m_steps.push_back(step);
    return true;
}

template <MExpression::PointEvaluator::Reading reading>
bool MExpression::PointEvaluator::run(double value, double& result) const
{
    constexpr bool keepInfinities = reading == Reading::KeepingInfinities;
    if (!m_readAhead) {
        double v = 0.0;
        if (!m_expression.evaluate(&v, m_variable, value))
            return false;
        result = v;
        return true;
    }
    ++t_evaluations;
    // Each operand waits on the stack until its node takes it.
    std::array<double, kMaxEvaluatorStack> stack;
    int top = 0;
    for (const Step& step : m_steps) {
        double v = 0.0;
        const double* operand = stack.data() + top - step.operands;
        if (step.kind == Step::kTerm) {
            v = step.constant * (step.exponent != 0 ? std::pow(value, double(step.exponent)) : 1.0);
        } else if (step.kind == ExpressionSum) {
            double sum = 0.0;
            for (int i = 0; i < step.operands; ++i)
                sum += operand[i];
            v = sum;
        } else if (step.kind == ExpressionProduct) {
            double product = 1.0;
            for (int i = 0; i < step.operands; ++i)
                product *= operand[i];
            v = product;
        } else if (step.kind == Step::kNoValue
                   || (!applyFixedKind(step.kind, step.degrees, operand, v)
                       && !(reading == Reading::OntoDomainEdges
                            && applyOntoDomainEdge(step.kind, step.degrees, operand, v)))) {
            return false;
        }
        // A value beyond the doubles is no value, at every node, unless
        // infinities are kept; what is no number never is a value.
        if (keepInfinities ? std::isnan(v) : !std::isfinite(v))
            return false;
        top -= step.operands;
        stack[size_t(top++)] = v;
    }
    if (top != 1)
        return false;
    result = stack[0];
    return true;
}

bool MExpression::PointEvaluator::operator()(double value, double& result) const
{
    return run<Reading::Plain>(value, result);
}

bool MExpression::PointEvaluator::extendedValue(double value, double& result) const
{
    return run<Reading::KeepingInfinities>(value, result);
}

bool MExpression::PointEvaluator::valueOntoDomainEdges(double value, double& result) const
{
    return m_readAhead && run<Reading::OntoDomainEdges>(value, result);
}

bool MExpression::numericallyEquivalent(MExpression a, MExpression b)
{
    const int variableA = sampleVariable(a);
    const int variableB = sampleVariable(b);
    for (int i = 0; i < kFineSampleCount; ++i) {
        const double x = randomIntInRange(-kFineSampleRange, kFineSampleRange, false) / kFineSampleScale;
        if (samplesDiffer(a, variableA, b, variableB, x))
            return false;
    }
    for (int i = 0; i < kIntegerSampleCount; ++i) {
        const double x = randomIntInRange(-kIntegerSampleRange, kIntegerSampleRange, false);
        if (samplesDiffer(a, variableA, b, variableB, x))
            return false;
    }
    return true;
}

bool MExpression::countBandCrossings(int& entries, int& exits, double start, double end, double low, double high,
                                     double step) const
{
    const int variable = sampleVariable(*this);
    if (variable < 0)
        return false;
    // A step that does not advance, or one so small that the walk would not
    // end in reasonable time, is refused.
    if (!(step > 0) || !std::isfinite(start) || !std::isfinite(end) || (end - start) / step > kMaxBandPoints)
        return false;

    entries = 0;
    exits = 0;
    bool inside = false;
    const PointEvaluator valueOf(*this, variable);
    for (double x = start - step; x <= end; x += step) {
        double y = 0.0;
        if (!valueOf(x, y))
            continue;
        const bool nowInside = low <= y && y <= high;
        if (nowInside && !inside)
            ++entries;
        else if (!nowInside && inside)
            ++exits;
        inside = nowInside;
    }
    if (inside)
        ++exits;
    return true;
}

bool MExpression::classifyFloorJump(double a, double b, int variable, int& left, int& right) const
{
    if (m_kind != ExpressionGreatestInteger) {
        for (MExpression* child : m_children) {
            if (child->classifyFloorJump(a, b, variable, left, right))
                return true;
        }
        return false;
    }

    double floorA = 0.0;
    double floorB = 0.0;
    if (!evaluate(&floorA, variable, a) || !evaluate(&floorB, variable, b))
        return false;
    if (nearlyEqual(floorA, floorB, kStandardToleranceFactor))
        return false;
    left = kEndNone;
    right = kEndNone;
    double argumentA = 0.0;
    double argumentB = 0.0;
    const MExpression* argument = child(0);
    if (!argument || !argument->evaluate(&argumentA, variable, a) || !argument->evaluate(&argumentB, variable, b))
        return true;
    // The end whose floor lies nearer its argument is the closed one.
    if (std::fabs(floorB - argumentB) > std::fabs(floorA - argumentA)) {
        left = kEndClosed;
        right = kEndOpen;
    } else {
        left = kEndOpen;
        right = kEndClosed;
    }
    return true;
}

bool MExpression::toMixedNumber(MExpression& out) const
{
    if (m_kind != ExpressionQuotient || childCount() < 2)
        return false;
    const MExpression& numerator = *child(0);
    const MExpression& denominator = *child(1);
    if (!isIntegerConstant(numerator) || !isIntegerConstant(denominator))
        return false;
    const MNumber& top = numerator.term().coefficient();
    const MNumber& bottom = denominator.term().coefficient();
    const int n = top.integerValue();
    const int d = bottom.integerValue();
    if (std::abs(int64_t(n)) <= std::abs(int64_t(d)))
        return false;
    out = MExpression(MTerm(MNumber(n, d, 1, 0)));
    return true;
}
