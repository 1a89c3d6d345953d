#include "questiontypes/explog/MExponentialEquationsNoLogsZPCGenerator.h"

#include "core/ExpressionBuilders.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/explog/LogarithmProblems.h"
#include "questiontypes/sequences/SequenceGenerators.h"
#include "questiontypes/SetDescriptions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

IMPLEMENT_RUNTIME_CLASS(MExponentialEquationsNoLogsZPCGenerator, CObject, 1)

namespace {

using NoLogsValues = MExponentialEquationsNoLogsZPCOptionValues;
using NoLogsGenerator = MExponentialEquationsNoLogsZPCGenerator;

constexpr int kNoLogsSimplify = 600;

// The first base: from 2 to 6 with this chance, else from 2 to 10.
constexpr int kNoLogsSmallBasePercent = 90;
constexpr int kNoLogsSmallestBase = 2;
constexpr int kNoLogsLargestSmallBase = 6;
constexpr int kNoLogsLargestBase = 10;
// "Sometimes" changes bases, or combines exponents, half the time.
constexpr int kNoLogsSometimesPercent = 50;
// With special cases, this share of the equations are special.
constexpr int kNoLogsSpecialPercent = 10;
// A drawn power is negative with this chance when negative exponents are
// asked; a plain number is b^0 = 1, or b itself, with these.
constexpr int kNoLogsNegativePowerPercent = 20;
constexpr int kNoLogsZeroPowerPercent = 15;
constexpr int kNoLogsFirstPowerPercent = 15;
// A constant side stays a number with this chance (always for k <= 1).
constexpr int kNoLogsConstantAsNumberPercent = 80;
// An exponent is c·x with this chance, else p·x + q; p·x + q puts its
// positive term first with this one.
constexpr int kNoLogsMonomialExponentPercent = 60;
constexpr int kNoLogsSortPositiveFirstPercent = 70;
constexpr int kNoLogsLargestCoefficient = 3;
// A combined side: the first factor a constant with this chance; the two
// factors exchanged with the next; a product with the last, else a
// quotient.
constexpr int kNoLogsConstantFactorPercent = 40;
constexpr int kNoLogsExchangeFactorsPercent = 50;
constexpr int kNoLogsProductPercent = 80;
// The right side is a constant with this chance.
constexpr int kNoLogsConstantRightPercent = 60;
// The special wrong choices, each with this chance when special cases are
// asked; a random wrong value is an integer with the next, else a fraction.
constexpr int kNoLogsSpecialChoicePercent = 15;
constexpr int kNoLogsIntegerChoicePercent = 40;
constexpr int kNoLogsLargestChoiceValue = 10;

// Two choice values this close are one number.
constexpr double kNoLogsSameValueTolerance = 1e-9;

const char* const kNoLogsDescription = "Exponential Equations Not Requiring Logs";
const char* const kNoLogsBaseChangeSuffix = ", Base Change";
const char* const kNoLogsCombineSuffix = ", Combine Exponents";

MExpression noLogsSimplified(MExpression expression)
{
    expression.simplify(kNoLogsSimplify);
    return expression;
}

bool noLogsChosen(int frequency)
{
    return frequency == NoLogsValues::Always
           || (frequency == NoLogsValues::Sometimes && percentChance(kNoLogsSometimesPercent));
}

MSolutionSet noLogsSpecialSet(int kind)
{
    MSolutionSet set;
    set.clear();
    set.setKind(kind);
    return set;
}

} // namespace

MExponentialEquationsNoLogsZPCGenerator::MExponentialEquationsNoLogsZPCGenerator()
{
    m_equationVariable = MExpression("x");
    pushOptions();
}

MExponentialEquationsNoLogsZPCGenerator::~MExponentialEquationsNoLogsZPCGenerator() = default;

int MExponentialEquationsNoLogsZPCGenerator::largestExponent(int base)
{
    return std::min(largestExponentForBase(base), kLargestExponent);
}

bool MExponentialEquationsNoLogsZPCGenerator::baseGivesMixedPowers(int base, bool negativeExponents)
{
    // Positive powers have the sizes 2..M, negative ones 1..M.
    return largestExponent(base) >= 3 || (negativeExponents && largestExponent(base) >= 2);
}

// --- Equations -------------------------------------------------------------------------------

void MExponentialEquationsNoLogsZPCGenerator::countPower(int exponent)
{
    ++m_powerCount;
    const int magnitude = std::abs(exponent);
    if (m_powerCount == 1)
        m_firstPowerMagnitude = magnitude;
    else if (magnitude != m_firstPowerMagnitude)
        m_mixedPowers = 1;
}

int MExponentialEquationsNoLogsZPCGenerator::randomPower(bool zeroExcluded, bool oneExcluded)
{
    const int m = largestExponent(m_commonBase);
    int k = 0;
    if (m_options->negativeExponents && percentChance(kNoLogsNegativePowerPercent)) {
        k = randomIntInRange(-m, -1, false);
    } else {
        if (!zeroExcluded && percentChance(kNoLogsZeroPowerPercent))
            return 0;
        if (!oneExcluded && percentChance(kNoLogsFirstPowerPercent))
            k = 1;
        else
            k = randomIntInRange(2, m, false);
    }
    countPower(k);
    return k;
}

bool MExponentialEquationsNoLogsZPCGenerator::buildSide(bool constant, MExpression& side, MExpression& exponent)
{
    const MExpression base(m_commonBase);
    if (constant) {
        const int k = randomPower(false, true);
        exponent = MExpression(k);
        side = base ^ MExpression(k);
        // A power b^k with k of 2 or more is sometimes left written as one.
        if (percentChance(kNoLogsConstantAsNumberPercent) || k <= 1)
            side.simplify(kNoLogsSimplify);
        return true;
    }

    const MExpression& x = m_equationVariable;
    MExpression shownExponent;
    if (percentChance(kNoLogsMonomialExponentPercent)) {
        int c = randomIntInRange(-kNoLogsLargestCoefficient, kNoLogsLargestCoefficient, true);
        // b^x = b^k alone would be too plain an equation.
        for (int draw = 1; c == 1 && !m_combineNow && !m_changeBasesNow; ++draw) {
            if (draw >= kMaxCoefficientDraws)
                return false;
            c = randomIntInRange(-kNoLogsLargestCoefficient, kNoLogsLargestCoefficient, true);
        }
        shownExponent = noLogsSimplified(MExpression(c) * x);
    } else {
        randomLinearCombinationSimple(shownExponent, x, MExpression(1), -kNoLogsLargestCoefficient,
                                      kNoLogsLargestCoefficient, RandomInteger, 0, 0, 0);
        if (!shownExponent.isValid())
            return false;
        shownExponent.simplify(kNoLogsSimplify);
        if (percentChance(kNoLogsSortPositiveFirstPercent))
            shownExponent.sortPositiveFirst();
    }

    int h = 1;
    if (m_changeBasesNow) {
        const int m = largestExponent(m_commonBase);
        h = m_options->negativeExponents && percentChance(kNoLogsNegativePowerPercent) ? randomIntInRange(-m, -1, false)
                                                                                       : randomIntInRange(2, m, false);
        countPower(h);
    }
    const MExpression shownBase = noLogsSimplified(base ^ MExpression(h));
    side = shownBase ^ shownExponent;
    exponent = shownExponent;
    exponent *= MExpression(h);
    exponent.simplify(kNoLogsSimplify);
    return true;
}

bool MExponentialEquationsNoLogsZPCGenerator::buildCombinedSide(MExpression& side, MExpression& exponent)
{
    bool firstConstant = percentChance(kNoLogsConstantFactorPercent);
    bool secondConstant = false;
    if (percentChance(kNoLogsExchangeFactorsPercent))
        std::swap(firstConstant, secondConstant);

    // A factor 1 would leave nothing to combine.
    const auto buildFactor = [this](bool constant, MExpression& factor, MExpression& factorExponent) {
        for (int build = 0; build < kMaxSideBuilds; ++build) {
            if (!buildSide(constant, factor, factorExponent))
                return false;
            if (!factor.equalsInteger(1))
                return true;
        }
        return false;
    };
    MExpression first;
    MExpression second;
    MExpression firstExponent;
    MExpression secondExponent;
    if (!buildFactor(firstConstant, first, firstExponent) || !buildFactor(secondConstant, second, secondExponent))
        return false;
    if (percentChance(kNoLogsProductPercent)) {
        side = first * second;
        exponent = firstExponent + secondExponent;
    } else {
        side = first / second;
        exponent = firstExponent - secondExponent;
    }
    exponent.simplify(kNoLogsSimplify);
    return true;
}

bool MExponentialEquationsNoLogsZPCGenerator::drawBase(bool lateInRun)
{
    const bool negatives = m_options->negativeExponents != 0;
    for (int draw = 0; draw < kMaxBaseDraws; ++draw) {
        ++m_lastBaseRedraws;
        if (lateInRun)
            m_commonBase = randomIntInRange(kNoLogsSmallestBase, kNoLogsLargestBase, false);
        else
            m_commonBase = percentChance(kNoLogsSmallBasePercent)
                               ? randomIntInRange(kNoLogsSmallestBase, kNoLogsLargestSmallBase, false)
                               : randomIntInRange(kNoLogsSmallestBase, kNoLogsLargestBase, false);
        // Changed bases need powers of two sizes; a base that has one size
        // only (8 or 9 without negative exponents) is replaced at once
        // rather than tried in vain.
        if (!m_changeBasesNow || baseGivesMixedPowers(m_commonBase, negatives))
            return true;
    }
    return false;
}

bool MExponentialEquationsNoLogsZPCGenerator::drawEquation()
{
    const OptionValues& o = *m_options;
    m_lastEquationTries = 0;
    m_lastBaseRedraws = 0;
    if (!optionsAreValid({o.multipleChoice, o.changeBases, o.combineExponents, o.negativeExponents, o.specialCases}))
        return false;

    // The base is drawn before the question knows whether it changes bases;
    // the check of drawBase follows once it does.
    m_commonBase = percentChance(kNoLogsSmallBasePercent)
                       ? randomIntInRange(kNoLogsSmallestBase, kNoLogsLargestSmallBase, false)
                       : randomIntInRange(kNoLogsSmallestBase, kNoLogsLargestBase, false);
    m_changeBasesNow = noLogsChosen(o.changeBases) ? 1 : 0;
    m_combineNow = noLogsChosen(o.combineExponents) ? 1 : 0;
    const bool wantSpecial = o.specialCases && percentChance(kNoLogsSpecialPercent);
    if (m_changeBasesNow && !baseGivesMixedPowers(m_commonBase, o.negativeExponents != 0) && !drawBase(false))
        return false;

    for (int tries = 1; tries <= m_maxEquationTries; ++tries) {
        m_lastEquationTries = tries;
        if (tries >= kFirstBaseRedrawTry && tries % kBaseRedrawInterval == 0 && !drawBase(true))
            return false;
        m_leftSide = MExpression(0);
        m_rightSide = MExpression(0);
        m_leftExponent = MExpression(0);
        m_rightExponent = MExpression(0);
        m_powerCount = 0;
        m_firstPowerMagnitude = -99;
        m_mixedPowers = 0;

        const bool built =
            m_combineNow ? buildCombinedSide(m_leftSide, m_leftExponent) : buildSide(false, m_leftSide, m_leftExponent);
        if (!built || !buildSide(percentChance(kNoLogsConstantRightPercent), m_rightSide, m_rightExponent))
            continue;
        m_solutions = MSolutionSet();
        if (!MEquation(m_leftExponent, m_rightExponent).solve(m_solutions, nullptr, true))
            continue;
        const bool special = m_solutions.kind() == MSolutionSet::AllReals
                             || (m_solutions.kind() == MSolutionSet::FiniteList && m_solutions.count() == 0);
        // A set of one number, all real numbers or none: nothing else is
        // an answer of a linear equation.
        const bool answerable = special || (m_solutions.kind() == MSolutionSet::FiniteList && m_solutions.count() == 1);
        if (answerable && (m_mixedPowers || !m_changeBasesNow) && special == wantSpecial)
            return true;
    }
    return false;
}

// --- Questions -------------------------------------------------------------------------------

void MExponentialEquationsNoLogsZPCGenerator::setTexts(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    question.setQuestionText(CString("Solve: "));
    setStandardDirections(CString("Solve each equation."));
    QString description = QString::fromLatin1(kNoLogsDescription);
    if (o.changeBases > 0)
        description += QLatin1String(kNoLogsBaseChangeSuffix);
    if (o.combineExponents > 0)
        description += QLatin1String(kNoLogsCombineSuffix);
    setDescription(CString::fromQString(setdescriptions::fitted(description, kMaxDescriptionBytes)));
}

std::unique_ptr<MExpQuestion> MExponentialEquationsNoLogsZPCGenerator::buildQuestion()
{
    randomVariable(m_equationVariable);
    if (!drawEquation())
        return nullptr;

    const std::array<int, 6> signature = {int(m_leftSide.hashValue()), int(m_rightSide.hashValue()),
                                          int(m_leftExponent.hashValue()), int(m_rightExponent.hashValue()), 0, 0};
    std::unique_ptr<MExpQuestion> question =
        startedQuestion(signature, MMathList(MMathObject(MEquation(m_leftSide, m_rightSide))));
    if (!addChoices(*question))
        return nullptr;

    return finishedQuestion(std::move(question));
}

bool MExponentialEquationsNoLogsZPCGenerator::offerChoice(MExpQuestion& question, int& next, const MSolutionSet& set)
{
    if (next >= kChoiceCount)
        return false;
    // A value equal to one already taken is that choice written another
    // way (-(1/2) and -1/2); a special set is taken once.
    double value = 0.0;
    MExpression solution;
    const bool single = set.kind() == MSolutionSet::FiniteList && set.count() == 1;
    if (single) {
        if (!set.solutionAt(0, solution) || !solution.evaluate(&value) || !std::isfinite(value))
            return false;
        if (std::any_of(m_choiceValues.begin(), m_choiceValues.end(),
                        [value](double taken) { return std::fabs(taken - value) <= kNoLogsSameValueTolerance; }))
            return false;
    } else {
        const int kind = set.kind() == MSolutionSet::AllReals ? MSolutionSet::AllReals : MSolutionSet::FiniteList;
        if (std::find(m_choiceKinds.begin(), m_choiceKinds.end(), kind) != m_choiceKinds.end())
            return false;
    }
    if (!question.setChoice(next, MMathList(MMathObject(set)), next == 0))
        return false;
    if (single)
        m_choiceValues.push_back(value);
    else
        m_choiceKinds.push_back(set.kind() == MSolutionSet::AllReals ? MSolutionSet::AllReals
                                                                     : MSolutionSet::FiniteList);
    ++next;
    return true;
}

bool MExponentialEquationsNoLogsZPCGenerator::addChoices(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    m_choiceValues.clear();
    m_choiceKinds.clear();
    int next = 0;
    if (!offerChoice(question, next, m_solutions))
        return false;

    if (o.specialCases) {
        if (percentChance(kNoLogsSpecialChoicePercent))
            offerChoice(question, next, noLogsSpecialSet(MSolutionSet::AllReals));
        if (percentChance(kNoLogsSpecialChoicePercent))
            offerChoice(question, next, noLogsSpecialSet(MSolutionSet::FiniteList));
    }

    while (next < kChoiceCount) {
        bool placed = false;
        for (int offer = 0; offer < m_maxChoiceOffers && !placed; ++offer) {
            MExpression value;
            if (percentChance(kNoLogsIntegerChoicePercent))
                value = MExpression(randomIntInRange(-kNoLogsLargestChoiceValue, kNoLogsLargestChoiceValue, false));
            else
                randomNumberExpression(value, -kNoLogsLargestChoiceValue, kNoLogsLargestChoiceValue, RandomFraction,
                                       false, 0, 0, 0);
            if (!value.isValid())
                continue;
            MSolutionSet set;
            set.addSolution(value, 1);
            placed = offerChoice(question, next, set);
        }
        if (!placed)
            return false;
    }
    return true;
}
