#include "math/expression/MExpression.h"
#include "math/expression/MExpressionShapes.h"
#include "math/display/MMatrix.h"

#include "core/NumericUtilities.h"
#include "core/ScopedCount.h"
#include "math/values/MVariablePower.h"

#include <cstdint>
#include <limits>

// The simplification pass: the state protocol, the depth budget and the
// steps of every node kind. The heavy kinds (sums, products, quotients,
// powers, roots, logarithms) hand over to their own workers; this file keeps
// the order in which their steps run and the rules of the small kinds.

namespace {

// How far beside the point a one-sided limit looks when it resolves an
// absolute value.
constexpr double kOneSidedOffset = 0.000001;
// isIntegerValued accepts a numeric value this close to a whole number.
constexpr double kIntegerValueToleranceFactor = 400.0;
// Highest order of a Leibniz derivative that is worked out.
constexpr int kMaxLeibnizOrder = 9;

// Child positions of the limit and Leibniz nodes.
constexpr int kLimitVariable = 0;
constexpr int kLimitPoint = 1;
constexpr int kLimitFunction = 2;
constexpr int kLimitSide = 3;
constexpr int kLeibnizOrder = 0;
constexpr int kLeibnizOperand = 1;
constexpr int kLeibnizVariable = 2;

// The operand as an int when it is an integer constant term.
bool integerOperand(const MExpression* node, int& value)
{
    return node && node->toInt(value);
}

// How many passes are open on this thread, one inside the other.
thread_local int t_passNesting = 0;
// How many of them are normalising passes running their steps.
thread_local int t_normalizingPasses = 0;

} // namespace

// --- The pass ----------------------------------------------------------------------------------

void MExpression::simplifyNode(MSimplifyOptions* options)
{
    passWithMemo(PassSimplify, options);
}

void MExpression::normalizeNode(MSimplifyOptions* options)
{
    passWithMemo(PassNormalize, options);
}

void MExpression::passWithMemo(int passCode, MSimplifyOptions* options)
{
    const bool simplifying = passCode == PassSimplify;
    const int settled = simplifying ? StateSimplified : StateNormalized;
    if (m_simplifyState == settled)
        return;

    const PassLevel level(options);
    if (!level.isOpen()) {
        clearToIllegal();
        return;
    }
    PassMemo memo(passCode, options, *this);
    if (memo.recall(*this))
        return;
    // A pass that reopens itself ends as the nesting cap would end it,
    // without the levels in between.
    if (memo.repeatsOpenPass()) {
        noteNestingCut();
        clearToIllegal();
        return;
    }
    if (simplifying) {
        simplifySteps(options);
    } else {
        const ScopedCount open(t_normalizingPasses);
        normalizeSteps(options);
    }
    setSimplifyState(settled);
    if (exceedsSize(kMaxResultSize))
        clearToIllegal();
    memo.remember(*this);
}

bool MExpression::normalizingPassOpen()
{
    return t_normalizingPasses > 0;
}

void MExpression::simplifyNodeUnremembered(MSimplifyOptions* options)
{
    if (m_simplifyState == StateSimplified)
        return;
    const PassLevel level(options);
    if (!level.isOpen()) {
        clearToIllegal();
        return;
    }
    simplifySteps(options);
    setSimplifyState(StateSimplified);
    if (exceedsSize(kMaxResultSize))
        clearToIllegal();
}

void MExpression::simplifySteps(MSimplifyOptions* options)
{
    switch (m_kind) {
    case ExpressionSum:
        simplifySum(options);
        break;
    case ExpressionProduct:
        simplifyProductSteps(options);
        break;
    case ExpressionQuotient:
        simplifyQuotient(options);
        break;
    case ExpressionPower:
        powerSteps(PassSimplify, options);
        break;
    case ExpressionTerm:
        normalizeTermNode(CommandSimplest);
        break;
    case ExpressionAbs:
        simplifyAbs(options);
        break;
    case ExpressionRoot:
        simplifyRoot(options);
        break;
    case ExpressionLog:
        logSteps(PassSimplify, options);
        break;
    case ExpressionLimit:
        simplifyLimit(options);
        break;
    case ExpressionComposition:
        simplifyChildren(options);
        if (m_kind == ExpressionComposition)
            flattenNested();
        break;
    case ExpressionPrimeDerivative:
        simplifyChildren(options);
        break;
    case ExpressionLeibnizDerivative:
        simplifyLeibniz(options);
        break;
    case ExpressionGreatestInteger:
        floorSteps(PassSimplify, options);
        break;
    case ExpressionFactorial:
    case ExpressionPermutations:
    case ExpressionCombinations:
        combinatoricSteps(PassSimplify, options);
        break;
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
        trigSteps(PassSimplify, options);
        break;
    case ExpressionNorm:
        // ||v|| -> the magnitude of a vector value, tried again once the
        // argument is simplified (it may become a vector value only then).
        if (normOfVector()) {
            simplifyNode(options);
            break;
        }
        simplifyChildren(options);
        if (normOfVector())
            simplifyNode(options);
        break;
    case ExpressionVector2D:
    case ExpressionVector3D:
        simplifyVectorComponents(CommandSimplify);
        break;
    case ExpressionMatrix:
        // Every entry gets the standard simplification.
        if (MMatrix* entries = matrix())
            entries->applyOperation(CommandSimplify);
        break;
    case ExpressionEvaluation:
        // F(b) - F(a) takes the node's place when it can be formed.
        replaceEvaluationByDifference(PassSimplify, options);
        break;
    default:
        // Summations, integrals, vector variables and invalid nodes have
        // nothing to simplify.
        break;
    }
}

// The budget bounds the nesting of passes, not their number: it is taken on
// the way in and given back on the way out.
MExpression::PassLevel::PassLevel(MSimplifyOptions* options)
    : m_options(options)
{
    if (t_passNesting >= kMaxPassNesting || workBoundReached()) {
        noteNestingCut();
        return;
    }
    m_budgeted = m_options && m_options->depthBudget >= 0;
    if (m_budgeted) {
        if (m_options->depthBudget == 0) {
            noteNestingCut();
            return;
        }
        --m_options->depthBudget;
    }
    ++t_passNesting;
    m_open = true;
}

bool MExpression::passLevelsLeft(const MSimplifyOptions* options, int levels)
{
    if (options && options->depthBudget >= 0)
        return false;
    return t_passNesting + levels <= kMaxPassNesting;
}

MExpression::PassLevel::~PassLevel()
{
    if (!m_open)
        return;
    --t_passNesting;
    if (m_budgeted)
        ++m_options->depthBudget;
}

void MExpression::normalizeTermNode(int command)
{
    if (!m_term.isNormal())
        m_term.normalize(command);
    if (m_term.variables().hasUndefinedSubscript())
        clearToIllegal();
}

void MExpression::simplifyChildren(MSimplifyOptions* options)
{
    if (m_kind == ExpressionInvalid)
        return;
    for (int i = 0; i < childCount(); ++i) {
        child(i)->simplifyNode(options);
        if (child(i)->kind() == ExpressionInvalid) {
            clearToIllegal();
            return;
        }
    }
}

void MExpression::runPass(int passCode, MSimplifyOptions* options)
{
    if (passCode == PassSimplify)
        simplifyNode(options);
    else if (passCode == PassNormalize)
        normalizeNode(options);
}

void MExpression::runChildren(int passCode, MSimplifyOptions* options)
{
    if (passCode == PassNormalize)
        normalizeChildren(options);
    else
        simplifyChildren(options);
}

// --- Step rows shared by both passes -------------------------------------------------------------
//
// Every step of a row applies only to the row's kind; once a step has turned
// the node into something else (and re-run the pass on it), the rest of the
// row is left out.

void MExpression::simplifyProductSteps(MSimplifyOptions* options)
{
    const auto stillProduct = [this] { return m_kind == ExpressionProduct; };
    simplifyChildren(options);
    if (!stillProduct())
        return;
    flattenNested();
    // 0·x -> 0
    if (removeZeros() || !stillProduct())
        return;
    combineRootFactors(PassSimplify, options);
    if (stillProduct())
        combineEqualAbsFactors(PassSimplify, options);
    if (stillProduct())
        flattenNested();
    if (stillProduct())
        mergeTermFactors();
    if (stillProduct())
        multiplyMatrixFactors(PassSimplify);
    if (stillProduct())
        scaleVectorFactor(PassSimplify);
    if (stillProduct())
        absorbQuotientFactor(PassSimplify, options);
    if (stillProduct())
        combineEqualBases(options);
    if (stillProduct())
        removeFactorOne();
    if (stillProduct())
        unwrapSingleChild();
    if (stillProduct())
        distributeOverSum(PassSimplify, options, true);
    if (stillProduct()) {
        termFactorFirst();
        rootsSumsLogsLast();
        vectorFactorsLast();
    }
}

void MExpression::powerSteps(int passCode, MSimplifyOptions* options)
{
    const bool normalizing = passCode == PassNormalize;
    const auto stillPower = [this] { return m_kind == ExpressionPower; };
    runChildren(passCode, options);
    // (x^a)^b -> x^(a·b)
    if (stillPower())
        mergeNestedPowers(options);
    // 2^3 -> 8
    if (stillPower())
        evaluateNumericPowerOrLog();
    // |x|^2 -> x^2
    if (stillPower())
        evenPowerOfAbs();
    // b^log(b, x) -> x
    if (stillPower())
        powerOfLogToSameBase();
    // x^(p/q) -> root(q, x^p)
    if (stillPower())
        rationalExponentToRoot(passCode, options);
    if (stillPower())
        reduceRootPower(passCode, options);
    // (a/b)^n -> a^n/b^n; the normal form keeps the quotient unless asked
    if (stillPower() && (!normalizing || (options && options->thoroughQuotients)))
        distributePowerOverQuotient(passCode, options);
    // (a+b)^n multiplied out; the normal form keeps products of powers
    if (stillPower() && !normalizing && (!options || options->expandPowers))
        expandPowerOfSum(options);
    if (stillPower())
        expandIntegerPower(passCode, options);
    if (stillPower())
        distributePowerOverProduct(passCode, options);
    if (stillPower())
        distributePowerOverTerm(passCode, options);
    // x^0 -> 1, x^1 -> x, 0^0 invalid
    if (stillPower())
        simplifyTrivialPower();
    // x^(-n) -> 1/x^n
    if (stillPower())
        invertNegativeExponent(passCode, options);
}

void MExpression::logSteps(int passCode, MSimplifyOptions* options)
{
    const auto stillLog = [this] { return m_kind == ExpressionLog; };
    runChildren(passCode, options);
    // log(b, x) outside the domain -> invalid; log(b, 1) -> 0
    if (stillLog())
        checkLogDomain();
    if (stillLog())
        evaluateNumericPowerOrLog();
    if (stillLog())
        simplifyLog();
}

void MExpression::trigSteps(int passCode, MSimplifyOptions* options)
{
    const int kind = m_kind;
    runChildren(passCode, options);
    if (m_kind != kind)
        return;
    // sin 30 -> 1/2
    if (isDirectTrigKind(kind))
        evaluateTrigOfConstant();
    // arcsin(1/2) -> 30
    else
        evaluateInverseTrigOfConstant();
    // The exact value goes through its own row, alone or inside a larger
    // tree alike: tan 90 -> 1/0 -> invalid
    if (m_kind != kind)
        runPass(passCode, options);
}

void MExpression::floorSteps(int passCode, MSimplifyOptions* options)
{
    runChildren(passCode, options);
    // floor(3.7) -> 3
    if (m_kind == ExpressionGreatestInteger)
        evaluateFloor();
    // floor(n) -> n for an integer-valued n
    if (m_kind == ExpressionGreatestInteger && childCount() == 1 && child(0)->isIntegerValued())
        replaceByChild(0);
}

void MExpression::combinatoricSteps(int passCode, MSimplifyOptions* options)
{
    const auto evaluateHere = [this] {
        switch (m_kind) {
        case ExpressionFactorial:
            return evaluateFactorial();
        case ExpressionPermutations:
            return evaluatePerm();
        case ExpressionCombinations:
            return evaluateComb();
        default:
            return false;
        }
    };
    // comb(5, 2) -> 10
    if (evaluateHere())
        return;
    runChildren(passCode, options);
    // comb(2+3, 2) -> 10 once the operands are numbers
    evaluateHere();
}

// --- Factorial, permutations, combinations ---------------------------------------------------------

void MExpression::becomeInteger(int value)
{
    clearToIllegal();
    m_kind = ExpressionTerm;
    m_term = MTerm(value);
    setSimplifyState(StateNotSimplified);
}

bool MExpression::evaluateFactorial()
{
    int n = 0;
    if (m_kind != ExpressionFactorial || childCount() != 1 || !integerOperand(child(0), n))
        return false;
    const int64_t value = factorialInt(n);
    if (value <= 0 || value > std::numeric_limits<int>::max())
        return false;
    becomeInteger(int(value));
    return true;
}

bool MExpression::evaluatePerm()
{
    int n = 0;
    int k = 0;
    if (m_kind != ExpressionPermutations || childCount() != 2 || !integerOperand(child(0), n)
        || !integerOperand(child(1), k))
        return false;
    const int64_t value = permutationCount(n, k);
    if (value <= 0 || value > std::numeric_limits<int>::max())
        return false;
    becomeInteger(int(value));
    return true;
}

bool MExpression::evaluateComb()
{
    int n = 0;
    int k = 0;
    if (m_kind != ExpressionCombinations || childCount() != 2 || !integerOperand(child(0), n)
        || !integerOperand(child(1), k))
        return false;
    const int64_t value = binomialCoefficient(n, k);
    if (value <= 0 || value > std::numeric_limits<int>::max())
        return false;
    becomeInteger(int(value));
    return true;
}

// --- Predicates ------------------------------------------------------------------------------------

bool MExpression::isIntegerValued() const
{
    switch (m_kind) {
    case ExpressionTerm:
        return m_term.isInteger();
    case ExpressionGreatestInteger:
    case ExpressionFactorial:
    case ExpressionPermutations:
    case ExpressionCombinations:
        return true;
    case ExpressionSum:
    case ExpressionProduct:
    case ExpressionPower:
    case ExpressionAbs:
        for (const MExpression* node : m_children) {
            if (!node->isIntegerValued())
                return false;
        }
        return childCount() > 0;
    default: {
        double value = 0.0;
        return evaluate(&value) && isNearInteger(value, kIntegerValueToleranceFactor);
    }
    }
}

bool MExpression::isKnownNonNegative() const
{
    int exponent = 0;
    switch (m_kind) {
    case ExpressionSum:
    case ExpressionProduct:
    case ExpressionQuotient:
        for (const MExpression* node : m_children) {
            if (!node->isKnownNonNegative())
                return false;
        }
        return childCount() > 0;
    case ExpressionPower:
        return childCount() == 2
            && (child(0)->isKnownNonNegative() || (child(1)->toInt(exponent) && exponent % 2 == 0));
    case ExpressionTerm: {
        MTerm copy(m_term);
        return copy.isNonNegative();
    }
    case ExpressionAbs:
    case ExpressionFactorial:
    case ExpressionPermutations:
    case ExpressionCombinations:
    case ExpressionNorm:
        return true;
    case ExpressionRoot:
        return childCount() == 2
            && (child(1)->isKnownNonNegative() || (child(0)->toInt(exponent) && exponent % 2 == 0));
    case ExpressionLog: {
        double value = 0.0;
        return evaluate(&value) && value >= 0.0;
    }
    case ExpressionGreatestInteger:
        return childCount() == 1 && child(0)->isKnownNonNegative();
    default:
        return false;
    }
}

// --- Absolute value ------------------------------------------------------------------------------

void MExpression::simplifyAbs(MSimplifyOptions* options)
{
    // ||x|| -> |x|
    collapseNestedAbs();
    if (m_kind != ExpressionAbs || childCount() != 1)
        return;

    // |(x+1)^2| -> (x+1)^2
    if (child(0)->isKnownNonNegative()) {
        replaceByChild(0);
        simplifyNode(options);
        return;
    }

    MExpression* argument = child(0);
    argument->simplifyNode(options);
    if (argument->kind() == ExpressionInvalid) {
        clearToIllegal();
        return;
    }
    double value = 0.0;
    if (argument->evaluate(&value)) {
        // |-3| -> 3
        if (value < 0.0) {
            *argument *= expressionMinusOne;
            argument->simplifyNode(options);
        }
        replaceByChild(0);
    } else if (argument->isKnownNonNegative()) {
        replaceByChild(0);
    }
}

// --- Limit -----------------------------------------------------------------------------------------

void MExpression::simplifyLimit(MSimplifyOptions* options)
{
    simplifyChildren(options);
    if (m_kind != ExpressionLimit || childCount() <= kLimitFunction)
        return;

    const char variable = child(kLimitVariable)->soleVariable();
    double point = 0.0;
    if (variable && child(kLimitPoint)->evaluate(&point)) {
        const bool fromLeft = childCount() > kLimitSide && child(kLimitSide)->equalsInteger(kLimitFromLeft);
        const bool fromRight = childCount() > kLimitSide && child(kLimitSide)->equalsInteger(kLimitFromRight);
        if (fromLeft)
            point -= kOneSidedOffset;
        else if (fromRight)
            point += kOneSidedOffset;
        // lim(x -> 0, |x|/x): the two sides disagree, so there is no limit
        // and the node stays as it is.
        else if (absChangesSignAt(*child(kLimitFunction), variable, point))
            return;
        // lim(x -> 0-, |x|/x): |x| -> -x
        if (resolveAbsAtPoint(*this, variable, point)) {
            child(kLimitFunction)->simplifyNode(options);
            if (child(kLimitFunction)->kind() == ExpressionInvalid) {
                clearToIllegal();
                return;
            }
        }
    }

    // lim(x -> 2, x^2) -> 4 by substitution, unless the point is infinite
    // or a floor could jump there.
    if (dependsOnVariable(char(SymbolCodeInfinity)) || hasKind(ExpressionGreatestInteger, 0))
        return;
    MExpression substituted;
    if (!child(kLimitFunction)->replaceAndValidate(*child(kLimitVariable), *child(kLimitPoint), substituted))
        return;
    absorb(substituted);
    setSimplifyState(StateNotSimplified);
    simplifyNode(options);
}

bool MExpression::absChangesSignAt(const MExpression& node, int variable, double point)
{
    if (node.kind() != ExpressionAbs) {
        for (const MExpression* child : node.childArray()) {
            if (absChangesSignAt(*child, variable, point))
                return true;
        }
        return false;
    }
    double left = 0.0;
    double right = 0.0;
    if (node.childCount() != 1 || !node.child(0)->evaluate(&left, variable, point - kOneSidedOffset)
        || !node.child(0)->evaluate(&right, variable, point + kOneSidedOffset))
        return false;
    return (left >= 0.0) != (right >= 0.0);
}

bool MExpression::resolveAbsAtPoint(MExpression& node, int variable, double point)
{
    if (node.kind() != ExpressionAbs) {
        bool changed = false;
        for (MExpression* child : node.childArray())
            changed = resolveAbsAtPoint(*child, variable, point) || changed;
        // The ancestors of a resolved value are simplified again.
        if (changed)
            node.setSimplifyState(StateNotSimplified);
        return changed;
    }
    double value = 0.0;
    if (node.childCount() != 1 || !node.child(0)->evaluate(&value, variable, point))
        return false;
    const bool nonNegative = value >= 0.0; // NaN counts as negative
    node.replaceByChild(0);
    if (!nonNegative)
        node *= expressionMinusOne;
    node.setSimplifyState(StateNotSimplified);
    return true;
}

// --- Leibniz derivative ------------------------------------------------------------------------------

void MExpression::simplifyLeibniz(MSimplifyOptions* options)
{
    simplifyChildren(options);
    if (m_kind != ExpressionLeibnizDerivative || childCount() != 3)
        return;
    // d/dx (d/dx f) -> d^2/dx^2 f
    if (mergeNestedLeibniz()) {
        child(kLeibnizOrder)->simplifyNode(options);
        if (child(kLeibnizOrder)->kind() == ExpressionInvalid) {
            clearToIllegal();
            return;
        }
    }
    int order = 0;
    if (!child(kLeibnizOrder)->toInt(order) || order < 1 || order > kMaxLeibnizOrder)
        return;
    const MExpression& variableNode = *child(kLeibnizVariable);
    if (variableNode.kind() != ExpressionTerm || !variableNode.isSimpleVariable(false, false)
        || variableNode.term().variables().entries().size() != 1 || variableNode.term().variables().hasSubscripts())
        return;
    // d^n/dx^n f -> f^(n), worked out and simplified
    const char variable = variableNode.term().variables().entries().front().symbol();
    MExpression derivative(*child(kLeibnizOperand));
    for (int i = 0; i < order; ++i) {
        if (derivative.differentiate(variable, DerivativeCorrect) == 0)
            return;
    }
    // A part without a rule (an absolute value in a sum) leaves an error
    // node inside; the derivative then stays unevaluated.
    if (!derivative.isValid())
        return;
    absorb(derivative);
    setSimplifyState(StateNotSimplified);
    simplifyNode(options);
}

bool MExpression::mergeNestedLeibniz()
{
    if (m_kind != ExpressionLeibnizDerivative || childCount() != 3)
        return false;
    MExpression* inner = child(kLeibnizOperand);
    if (inner->kind() != ExpressionLeibnizDerivative || inner->childCount() != 3
        || !isSameTree(*inner->child(kLeibnizVariable), *child(kLeibnizVariable)))
        return false;

    int outerOrder = 0;
    int innerOrder = 0;
    MExpression* order = child(kLeibnizOrder);
    const bool numeric = order->toInt(outerOrder) && inner->child(kLeibnizOrder)->toInt(innerOrder);
    const int64_t total = int64_t(outerOrder) + innerOrder;
    if (numeric && total <= std::numeric_limits<int>::max() && total >= std::numeric_limits<int>::min())
        *order = MExpression(int(total));
    else
        *order += *inner->child(kLeibnizOrder);
    order->setSimplifyState(StateNotSimplified);

    // The inner operand moves up; the emptied inner node goes.
    MExpression* operand = inner->childArray().replaceAt(kLeibnizOperand, nullptr);
    m_children.replaceAt(kLeibnizOperand, operand);
    inner->childArray().compact();
    delete inner;
    setSimplifyState(StateNotSimplified);
    return true;
}
