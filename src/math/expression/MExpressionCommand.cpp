#include "math/expression/MExpression.h"

#include <algorithm>
#include <array>
#include <cmath>

// The command dispatcher: one entry point for every requested form, the
// choice of the simplest form by complexity, the exponent and quotient forms
// that question types ask for, and the light passes the lighter commands
// use.

namespace {

// Bound of the rounds of the combined quotient form; each round that
// changes something cancels at least one factor, so real trees finish in a
// handful.
constexpr int kMaxCombinedQuotientRounds = 32;
// Bound of the repeated one-step rewrites (a sum or product loses a child
// per step, so the child count bounds them too).
constexpr int kMaxRepeatedSteps = 1000;

// Numerator and denominator modes of moveNegativeExponents.
constexpr int kNegativeExponentsDown = 1;
constexpr int kDenominatorsUp = 2;

// The three forms code 604 chooses from, in the order ties prefer.
constexpr std::array<int, 3> kSimplestFormCandidates = {
    MExpression::CommandSimplify, MExpression::CommandDivideOut, MExpression::CommandNormalForm};

bool isExponentFormCommand(int command)
{
    switch (command) {
    case MExpression::CommandPositiveExponents:
    case MExpression::CommandNegativeExponents:
    case MExpression::CommandPositiveExponentsJoined:
    case MExpression::CommandPositiveExponentsSplit:
    case MExpression::CommandNegativeExponentsJoined:
    case MExpression::CommandNegativeExponentsSplit:
        return true;
    default:
        return false;
    }
}

bool holdsNonFiniteCoefficient(const MExpression& node)
{
    if (node.kind() == ExpressionTerm)
        return !std::isfinite(double(node.term().coefficient()));
    const MExpressionArray& children = node.childArray();
    return std::any_of(children.begin(), children.end(),
                       [](const MExpression* child) { return holdsNonFiniteCoefficient(*child); });
}

} // namespace

// --- The dispatcher ------------------------------------------------------------------------------------

void MExpression::applyCommand(int command, MSimplifyOptions* options)
{
    bool boundReached = false;
    {
        // One memo for every pass of the command.
        const PassMemoScope memo;
        applyCommandSteps(command, options);
        // Passes refused past the bound left invalid nodes wherever they
        // were: the parts finished before it are no answer either.
        boundReached = workBoundReached();
    }
    // A coefficient past the range of a double (10^200 · 10^200) is no
    // number: the result is invalid, as one past the size bound is, never
    // an "inf" shown or written as typed text.
    if (boundReached || holdsNonFiniteCoefficient(*this))
        clearToIllegal();
}

void MExpression::applyCommandSteps(int command, MSimplifyOptions* options)
{
    const int angleUnit = m_angleUnit;

    // The arrangements and the sign fold work on the tree as it is, fraction
    // coefficients included.
    switch (command) {
    case CommandArrangeProducts:
        arrangeProducts(false);
        return;
    case CommandArrangeProductsAlternative:
        arrangeProducts(true);
        return;
    case CommandArrangeNumerator:
        if (m_kind == ExpressionQuotient && childCount() == 2)
            child(0)->arrangeProducts(false);
        return;
    case CommandFoldLeadingMinusOne:
        if (foldLeadingMinusOne())
            flattenTree();
        return;
    default:
        break;
    }

    // (3/4)x -> 3x/4, so that the quotient steps see the coefficient.
    if (command != CommandNormalizeTerms)
        splitFractionCoefficients();

    MSimplifyOptions defaults;
    MSimplifyOptions* chosen = options ? options : &defaults;

    const auto standardSimplification = [this, chosen] {
        simplifyNode(chosen);
        foldDecimalQuotient();
        gatherFactorsThenLikeSummands(PassSimplify, chosen);
    };
    const auto normalForm = [this, chosen] {
        tidyNode();
        normalizeNode(chosen);
        foldDecimalQuotient();
        gatherFactorsThenLikeSummands(PassNormalize, chosen);
    };

    switch (command) {
    case CommandSimplify:
        standardSimplification();
        break;
    case CommandNormalForm:
        normalForm();
        break;
    case CommandDivideOut:
        simplifyNode(chosen);
        // (x^2 + 3x + 5)/(x + 1) -> x + 2 + 3/(x + 1)
        splitQuotient(chosen);
        foldDecimalQuotient();
        gatherFactorsThenLikeSummands(PassSimplify, chosen);
        break;
    case CommandSimplest:
        applySimplestForm(chosen);
        break;
    case CommandNormalizeTerms:
        flattenTree();
        normalizeTermsTree();
        break;
    case CommandOrderFactors:
        flattenTree();
        orderProductFactors();
        break;
    case CommandPowerRules:
        chosen->rootsForRationalExponents = 0;
        chosen->powerOfProductRule = 1;
        chosen->powerOfTermRule = 1;
        chosen->thoroughQuotients = 1;
        chosen->rationalizeDenominators = 1;
        chosen->subCommand = CommandSimplify;
        standardSimplification();
        break;
    case CommandTidy:
        tidyNode();
        break;
    case CommandSingleQuotient:
        applySingleQuotientForm();
        // Only this node gets its unit back; new nodes below keep theirs.
        setDisplayCode(angleUnit, true);
        return;
    case CommandNormalFormPlain:
        chosen->rationalizeDenominators = 0;
        chosen->absForEvenRoots = 0;
        chosen->integerFactoringMode = 0;
        normalForm();
        break;
    case CommandCombinedQuotient:
        applyCombinedQuotientForm(chosen);
        break;
    case CommandTermNormalForms:
        normalizeTermsTree();
        break;
    case CommandDropNeutralElements:
        dropNeutralElements();
        break;
    default:
        if (isExponentFormCommand(command)) {
            applyExponentForm(command, chosen);
            return;
        }
        break;
    }

    // Nodes the rewrite created carry the expression's angle unit.
    setDisplayCode(angleUnit);
}

void MExpression::simplify(int command, MSimplifyOptions* options)
{
    applyCommand(command, options);
}

void MExpression::simplifyRemembered(int command)
{
    PassMemo memo(command, nullptr, *this);
    if (memo.recall(*this))
        return;
    applyCommand(command);
    memo.remember(*this);
}

void MExpression::tidy()
{
    applyCommand(CommandTidy);
}

// --- Composite forms ---------------------------------------------------------------------------------

void MExpression::applySimplestForm(MSimplifyOptions* options)
{
    const MSimplifyOptions incoming = *options;
    const MExpression original(*this);
    MExpression best;
    int bestMeasure = 0;
    bool haveCandidate = false;
    for (int command : kSimplestFormCandidates) {
        *options = incoming;
        MExpression work(original);
        work.applyCommand(command, options);
        const int measure = work.complexity();
        // Ties keep the earlier form. An invalid node measures -1 but is no
        // simpler form: it never replaces a valid candidate.
        const bool betterValidity = work.isValid() && !best.isValid();
        const bool sameValidity = work.isValid() == best.isValid();
        if (!haveCandidate || betterValidity || (sameValidity && measure < bestMeasure)) {
            best = std::move(work);
            bestMeasure = measure;
            haveCandidate = true;
        }
    }
    absorb(best);
}

void MExpression::applyExponentForm(int command, MSimplifyOptions* options)
{
    options->rationalizeDenominators = 0;
    options->absForEvenRoots = 0;

    const bool wasSum = m_kind == ExpressionSum;
    simplifyNode(options);

    // A sum of fractions the simplifier combined is shown as separate
    // fractions again.
    const bool splitAlways = command == CommandPositiveExponentsSplit || command == CommandNegativeExponentsSplit;
    const bool splitSums = command == CommandPositiveExponents || command == CommandNegativeExponents;
    if (splitAlways || (splitSums && wasSum))
        splitSumNumerator(command);

    foldDecimalQuotient();
    rootsToPowersTree(command, nullptr, true);
    combinePowersInProducts(command);
    cancelQuotientFactors(command);
    const bool denominatorsUp = command == CommandNegativeExponents || command == CommandNegativeExponentsJoined
                             || command == CommandNegativeExponentsSplit;
    moveNegativeExponents(command, denominatorsUp ? kDenominatorsUp : kNegativeExponentsDown);

    // A later simplification reconsiders every node.
    setSimplifyStateTree(StateNotSimplified);
}

void MExpression::applySingleQuotientForm()
{
    constexpr int inner = CommandPositiveExponentsJoined;
    if (m_kind == ExpressionRoot && hasVariablesOrImaginary(1))
        rootToPower(inner);
    for (MExpression* node : m_children)
        node->rootsToPowersTree(inner, nullptr, true);

    combinePowersInProducts(inner);
    cancelQuotientFactors(inner);
    moveNegativeExponents(inner, kNegativeExponentsDown);
    setSimplifyStateTree(StateNotSimplified);

    tidyNode();
    foldLeadingMinusOne();
    splitCoefficientFractions(true);
    productsOverCommonDenominator();
}

void MExpression::applyCombinedQuotientForm(MSimplifyOptions* options)
{
    options->rationalizeDenominators = 0;
    options->absForEvenRoots = 0;
    options->integerFactoringMode = 0;
    options->expandPowers = 0;
    applyCommand(CommandNormalForm, options);
    rootsToPowersTree(CommandSimplify);

    for (int round = 0; round < kMaxCombinedQuotientRounds; ++round) {
        combinePowersInProducts(CommandSimplify, options);
        const bool cancelled = cancelQuotientFactors(CommandSimplify) != 0;
        moveNegativeExponents(CommandSimplify, kNegativeExponentsDown);
        fractionalPowersToRoots();

        if (m_kind == ExpressionProduct) {
            // (a/b)·(c/d) -> (a·c)/(b·d)
            for (int step = 0; step < kMaxRepeatedSteps && m_kind == ExpressionProduct && mergeTwoQuotientFactors();
                 ++step) {
            }
            // x·(a/b) -> (x·a)/b
            if (m_kind == ExpressionProduct) {
                int quotientIndex = -1;
                for (int i = 0; i < childCount() && quotientIndex < 0; ++i) {
                    if (child(i)->kind() == ExpressionQuotient)
                        quotientIndex = i;
                }
                if (quotientIndex >= 0) {
                    MExpression* quotient = m_children.at(quotientIndex);
                    m_children.removeAt(quotientIndex);
                    MExpression rest;
                    rest.clearToIllegal();
                    rest.setKind(ExpressionProduct);
                    rest.childArray() = std::move(m_children);
                    rest.unwrapSingleChild();
                    if (rest.kind() != ExpressionProduct || rest.childCount() > 0)
                        *quotient->child(0) *= rest;
                    absorb(*quotient);
                    delete quotient;
                    setSimplifyState(StateNotSimplified);
                }
            }
            tidyNode();
        }
        if (!cancelled)
            break;
    }
}

// --- Tree-wide states and queries ----------------------------------------------------------------------

void MExpression::setSimplifyStateTree(int state, int markTerms)
{
    setSimplifyState(state);
    if (m_kind == ExpressionTerm) {
        if (markTerms)
            m_term.setState(state == StateSimplified || state == StateNormalized);
        return;
    }
    for (MExpression* node : m_children)
        node->setSimplifyStateTree(state, markTerms);
}

bool MExpression::hasVariablesOrImaginary(int askImaginary) const
{
    if (m_kind == ExpressionTerm)
        return m_term.hasVariablesOrImaginary(askImaginary);
    for (const MExpression* node : m_children) {
        if (node->hasVariablesOrImaginary(askImaginary))
            return true;
    }
    return false;
}

// --- Light passes -------------------------------------------------------------------------------------------

void MExpression::normalizeTermsTree()
{
    if (m_kind == ExpressionInvalid)
        return;
    for (MExpression* node : m_children)
        node->normalizeTermsTree();
    if (m_kind == ExpressionTerm)
        m_term.normalize(CommandNormalizeTerms);
}

void MExpression::orderProductFactors()
{
    for (MExpression* node : m_children)
        node->orderProductFactors();
    if (m_kind != ExpressionProduct)
        return;
    flattenNested();
    mergeTermFactors();
    removeFactorOne();
    unwrapSingleChild();
    if (m_kind != ExpressionProduct)
        return;
    // x·3 -> 3·x
    for (int i = 0; i < childCount(); ++i) {
        if (child(i)->kind() == ExpressionTerm) {
            m_children.moveToFront(i);
            break;
        }
    }
    rootsSumsLogsLast();
    vectorFactorsLast();
}

void MExpression::dropNeutralElements()
{
    for (MExpression* node : m_children)
        node->dropNeutralElements();

    switch (m_kind) {
    case ExpressionSum:
        flattenNested();
        // x + 0 -> x
        for (int step = 0; step < kMaxRepeatedSteps && m_kind == ExpressionSum && removeZeros(); ++step) {
        }
        unwrapSingleChild();
        break;
    case ExpressionProduct:
        unwrapSingleChild();
        if (m_kind != ExpressionProduct)
            break;
        flattenNested();
        // 1·x -> x
        for (int step = 0; step < kMaxRepeatedSteps && m_kind == ExpressionProduct && removeFactorOne(); ++step) {
        }
        if (m_kind != ExpressionProduct)
            break;
        // 3·x -> 3x
        if (childCount() == 2 && child(0)->kind() == ExpressionTerm && child(1)->kind() == ExpressionTerm
            && child(0)->term().hasNoVariables(0, 0) && child(1)->term().coefficient().equalsInteger(1)) {
            MTerm merged = child(0)->term() * child(1)->term();
            clearToIllegal();
            m_kind = ExpressionTerm;
            m_term = merged;
            setSimplifyState(StateNotSimplified);
        } else {
            unwrapSingleChild();
        }
        break;
    case ExpressionQuotient:
        // x/1 -> x
        removeFactorOne();
        break;
    case ExpressionPower:
        // x^1 -> x
        if (childCount() == 2 && child(1)->kind() == ExpressionTerm && child(1)->equalsInteger(1))
            replaceByChild(0);
        break;
    default:
        break;
    }
}
