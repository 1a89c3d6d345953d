/*
 * Builds multiple-choice questions on logarithmic equations of three kinds: a log equal to a log
 * whose arguments are linear, the same with a quadratic, and a single log undone in several steps.
 * A build first reads the options, draws a variable and a base, then hands over to one of three
 * builders, which leave both sides and the solution set in members. The question is assembled from
 * these: the right answer goes in first, then wrong ones aimed at likely mistakes, then random
 * ones until the choices are full. The members are shared working state, so order matters; drawing
 * wrong answers for a multi-step problem overwrites the sides and solutions of the problem itself.
 * Each random search has a draw limit, and running out abandons the question instead of looping
 * on.
 */
#include "questiontypes/explog/MLogEquationsSimpleZPCGenerator.h"

#include "core/ExpressionBuilders.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/values/MMathObject.h"
#include "math/values/MNumber.h"
#include "model/MExpQuestion.h"
#include "questiontypes/explog/LogBaseDraws.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <cmath>
#include <utility>

IMPLEMENT_RUNTIME_CLASS(MLogEquationsSimpleZPCGenerator, CObject, 1)

namespace {

using LogSimpleValues = MLogEquationsSimpleZPCOptionValues;

constexpr int kLogSimpleSimplify = 600;
// Parts per unit: rounding to 10000ths keeps four decimal places, as the rounded directions ask.
constexpr int kLogSimpleTenThousand = 10000;
// A·k + B of numbers on the tenths lies on the hundredths.
constexpr int kLogSimpleHundred = 100;

// A number is an integer with this chance (always with integers only), else
// a number with one decimal place.
constexpr int kLogSimpleIntegerPercent = 50;
// "Any base" draws a whole base up to the largest (multi-step problems
// take one up to their own largest).
static_assert(logbases::numbersChoicesAsDrawn<LogSimpleValues>());
constexpr int kLogSimpleLargestBase = 20;
constexpr int kLogSimpleLargestMultiStepBase = 12;
// Shares of linear and quadratic problems with an extraneous candidate.
constexpr int kLogSimpleLinearExtraneousPercent = 15;
constexpr int kLogSimpleQuadraticExtraneousPercent = 35;
// Linear sides: a short form (c·v, or on the right a positive constant with
// the second chance), then the terms put positive first.
constexpr int kLogSimpleShortSidePercent = 25;
// Applies only after the short form was chosen, so a right side is a bare constant in about 5 of
// 100 draws (20% of 25%).
constexpr int kLogSimpleConstantSidePercent = 20;
constexpr int kLogSimplePositiveFirstPercent = 60;
// Linear problems that may have a solution that is not an integer.
constexpr int kLogSimpleNonIntegerPercent = 20;
// Quadratic problems with an extraneous candidate that may have none left.
constexpr int kLogSimpleNoneLeftPercent = 40;
// Bounds the drawn roots and also the random integers that fill up the wrong candidates, so
// fillers lie in the same range as real roots.
constexpr int kLogSimpleRootBound = 10;
constexpr int kLogSimpleShiftBound = 3;
// "No solution." offered as a wrong answer; the drawn roots of a quadratic.
constexpr int kLogSimpleNoSolutionChoicePercent = 20;
constexpr int kLogSimpleRootChoicePercent = 70;
// The index list in makeWrongChoice holds exactly this many entries, 0 to 3; change both together.
constexpr int kLogSimpleCandidateCount = 4;
// Wrong answers of linear problems: an integer, else a fraction.
constexpr int kLogSimpleWrongIntegerPercent = 75;
constexpr int kLogSimpleWrongIntegerBound = 15;
constexpr int kLogSimpleWrongFractionBound = 20;
// Wrong answers of quadratic problems: two candidates with this chance.
constexpr int kLogSimpleTwoCandidatesPercent = 68;
// An argument no larger than this is taken for 0: a side with decimals can
// come out a rounding error away from 0 where it is 0.
constexpr double kLogSimplePositiveMargin = 1e-9;

// Takes its argument by value, so a caller's expression stays as it was and the result can be used
// inside a larger expression.
MExpression logSimpleSimplified(MExpression expression)
{
    expression.simplify(kLogSimpleSimplify);
    return expression;
}

// False as well for an infinite or undefined result, so a caller that checks the return never goes
// on with such a number. The output may have been written even then.
bool logSimpleValue(const MExpression& expression, double& value)
{
    return expression.evaluate(&value) && std::isfinite(value);
}

// Base e needs its own path when a multi-step problem is solved: exp(1) as the number when answers
// are rounded, a letter kept symbolic when they are exact.
bool logSimpleIsE(const MExpression& expression)
{
    return expression == MExpression("e");
}

MMathList logSimpleList(const MSolutionSet& set)
{
    return MMathList(MMathObject(set));
}

} // namespace

MLogEquationsSimpleZPCGenerator::MLogEquationsSimpleZPCGenerator()
{
    pushOptions();
}

MLogEquationsSimpleZPCGenerator::~MLogEquationsSimpleZPCGenerator() = default;

// --- Numbers ---------------------------------------------------------------------------------

bool MLogEquationsSimpleZPCGenerator::integersOnly() const
{
    // Decimals are therefore possible only when answers are rounded, integers only is off and the
    // problem is linear or multi-step.
    const OptionValues& o = *m_options;
    // An exact answer worked from decimals would come out rounded.
    return o.m_bIntegersOnly || o.m_nPrecision == 1 || o.m_nComplexity == OptionValues::QuadraticLogEqualsLog;
}

// Draws one coefficient or constant between lo and hi. notOne rejects a factor of 1, which would
// vanish from the equation and leave it a step short. A rejected draw uses up one of the limited
// tries, and false means that none was usable.
bool MLogEquationsSimpleZPCGenerator::drawNumber(MExpression& out, int lo, int hi, bool zeroAllowed, bool notOne)
{
    const bool integers = integersOnly();
    for (int draw = 0; draw < kMaxNumberDraws; ++draw) {
        // The chance is drawn even when only integers are used.
        const bool integer = percentChance(kLogSimpleIntegerPercent) || integers;
        if (integer) {
            const int value = randomIntInRange(lo, hi, !zeroAllowed);
            if (notOne && value == 1)
                continue;
            out = MExpression(value);
            return true;
        }
        randomNumberExpression(out, lo, hi, RandomDecimal, true, notOne ? 1 : 0, 0, 1);
        if (out.isValid())
            return true;
    }
    return false;
}

// --- Problems --------------------------------------------------------------------------------

bool MLogEquationsSimpleZPCGenerator::bothSidesPositiveAt(const MExpression& x) const
{
    double at = 0.0;
    if (!logSimpleValue(x, at))
        return false;
    const char code = m_variable.soleVariable();
    double left = 0.0;
    double right = 0.0;
    return m_left.evaluateAtValue(at, left, code) && m_right.evaluateAtValue(at, right, code)
        && std::isfinite(left) && std::isfinite(right) && left > kLogSimplePositiveMargin
        && right > kLogSimplePositiveMargin;
}

// Makes c·v + d and reports c, which stays 0 for a bare constant. Only the right side may be
// constant, so the left one has the variable whatever is drawn. In the short form the number not
// drawn keeps its 0 and drops out on simplifying: c = 3 gives 3v.
bool MLogEquationsSimpleZPCGenerator::makeLinearSide(bool rightSide, MExpression& side, double& coefficient)
{
    MExpression c(0);
    MExpression d(0);
    if (percentChance(kLogSimpleShortSidePercent)) {
        if (rightSide && percentChance(kLogSimpleConstantSidePercent)) {
            if (!drawNumber(d, 1, 30, false, false))
                return false;
        } else if (!drawNumber(c, -5, 5, false, false)) {
            return false;
        }
    } else if (!drawNumber(c, -5, 5, false, false) || !drawNumber(d, -10, 10, false, false)) {
        return false;
    }
    side = logSimpleSimplified(c * m_variable + d);
    if (percentChance(kLogSimplePositiveFirstPercent))
        side.sortPositiveFirst();
    return logSimpleValue(c, coefficient);
}

// Draws pairs of sides until the solution of left = right behaves as wanted: positive arguments at
// each solution for an ordinary problem, a failing one for an extraneous problem. For 2x + 1 = x -
// 3 the solution is x = -4, where both sides are -7, so it suits only an extraneous problem.
bool MLogEquationsSimpleZPCGenerator::buildLinearProblem()
{
    // Drawn once for the whole search. Drawn anew on each try, it would let the number of retries
    // shift the share of problems with other than integer solutions.
    const bool nonIntegerAllowed = percentChance(kLogSimpleNonIntegerPercent);
    bool accepted = false;
    for (m_lastProblemDraws = 1; m_lastProblemDraws <= m_maxProblemDraws; ++m_lastProblemDraws) {
        double cLeft = 0.0;
        double cRight = 0.0;
        if (!makeLinearSide(false, m_left, cLeft) || !makeLinearSide(true, m_right, cRight))
            return false;
        // A difference of decimals a rounding error off a whole number.
        const double difference = cLeft - cRight;
        // 4.1 - 1.1 comes out as 2.9999999999999996, which truncates to 2, so the pair is drawn
        // again. With whole coefficients, 4 - 1 truncates to itself and passes.
        if (isNearInteger(difference, 400) && !nearlyEqual(std::trunc(difference), difference, 4))
            continue;
        m_solutions.clear();
        MEquation(m_left, m_right).solve(m_solutions, nullptr, true);
        // Equal coefficients leave either no solution (2x + 1 = 2x + 3) or every number (identical
        // sides); neither gives a candidate to test, even for an extraneous problem.
        if (m_solutions.kind() != MSolutionSet::FiniteList || m_solutions.count() == 0)
            continue;
        bool valid = true;
        for (int i = 0; i < m_solutions.count() && valid; ++i) {
            MExpression s;
            valid = m_solutions.solutionAt(i, s) && bothSidesPositiveAt(s);
        }
        // The two flags must differ: a valid solution is refused when an extraneous one is wanted,
        // and an invalid one when it is not.
        if (valid == (m_wantExtraneous != 0))
            continue;
        // Also holds for an extraneous candidate, which is still in the set here.
        if (!nonIntegerAllowed && !m_solutions.allIntegers())
            continue;
        accepted = true;
        break;
    }
    if (!accepted)
        return false;
    // Both sides have passed the same tests, so swapping them changes no result. It also lets a
    // constant side, made only on the right, appear on the left.
    if (percentChance(50))
        std::swap(m_left, m_right);
    // The logarithms go on only now, because solving and the positivity test work on the bare
    // arguments.
    m_left = MExpression::log(m_base, m_left);
    m_right = MExpression::log(m_base, m_right);
    // The only candidate was extraneous, so the right answer is the empty set.
    if (m_wantExtraneous)
        m_solutions.clear();
    return true;
}

// Starts from two roots and splits (v - r1)(v - r2) = 0 over the two sides, so the candidates are
// known without solving. Roots -2 and 5 give v² - 3v - 10; form 3 with shift 1 makes it v² - 11 =
// 3v - 1. At 5 both sides are 14, at -2 both are -7, so 5 is kept and -2 is extraneous.
bool MLogEquationsSimpleZPCGenerator::buildQuadraticProblem()
{
    const bool noneLeftAllowed = percentChance(kLogSimpleNoneLeftPercent);
    const MExpression& v = m_variable;
    bool accepted = false;
    for (m_lastProblemDraws = 1; m_lastProblemDraws <= m_maxProblemDraws; ++m_lastProblemDraws) {
        // Each try lists its own roots, so those kept by a refused try must go first.
        m_solutions.clear();
        const int r1 = randomIntInRange(-kLogSimpleRootBound, kLogSimpleRootBound, false);
        const int r2 = randomIntInRange(-kLogSimpleRootBound, kLogSimpleRootBound, false);
        m_root1 = MExpression(r1);
        m_root2 = MExpression(r2);
        const MExpression q2 = logSimpleSimplified(v * v);
        const MExpression q1 = logSimpleSimplified(-(m_root1 + m_root2) * v);
        const MExpression q0 = logSimpleSimplified(m_root1 * m_root2);
        m_left = q2 + q1 + q0;
        const int form = randomIntInRange(1, 3, false);
        // Never 0, so a term is really taken from both sides in each form.
        const MExpression shift(randomIntInRange(-kLogSimpleShiftBound, kLogSimpleShiftBound, true));
        // Every form moves one term of the quadratic to the right and takes
        // the same multiple of v², of v or of 1 from both sides.
        const MExpression& moved = form == 3 ? q1 : q0;
        const MExpression taken = form == 1 ? (v * v) * shift : form == 2 ? v * shift : shift;
        m_left -= moved;
        m_right = -moved;
        m_left -= taken;
        m_right -= taken;
        m_left.simplify(kLogSimpleSimplify);
        m_right.simplify(kLogSimpleSimplify);
        for (const MExpression* root : {&m_root1, &m_root2}) {
            // Only roots that give both logarithms a positive argument are solutions; m_root1 and
            // m_root2 keep both values for the wrong answers.
            if (bothSidesPositiveAt(*root))
                m_solutions.addSolution(*root);
        }
        const int listed = m_solutions.count();
        // An ordinary problem needs both roots listed. An extraneous one needs exactly one, or
        // none at all if this problem was allowed that at the start.
        if (m_wantExtraneous ? (listed == 1 || (listed == 0 && noneLeftAllowed)) : listed == 2) {
            accepted = true;
            break;
        }
    }
    if (!accepted)
        return false;
    if (percentChance(50))
        std::swap(m_left, m_right);
    m_left = MExpression::log(m_base, m_left);
    m_right = MExpression::log(m_base, m_right);
    return true;
}

// Builds A·log(m·v + r) + B = K backwards from a drawn exponent k, with K = A·k + B. With base 5,
// A = 3, B = -4, k = 2, m = 2 and r = 1, K is 2 and v = (25 - 1) / 2 = 12. The argument at the
// solution is a power of the base, hence positive, so no extraneous test is needed. The solution
// is added to m_solutions without clearing it, so the caller must clear it first.
bool MLogEquationsSimpleZPCGenerator::buildMultiStepProblem()
{
    const OptionValues& o = *m_options;
    // The neutral values matter because a number not drawn keeps its own, and wrong answers call
    // this again with the last problem's numbers still in place.
    m_outerCoef = MExpression(1);
    m_outerConst = MExpression(0);
    m_rightValue = MExpression(0);
    m_innerCoef = MExpression(1);
    m_innerConst = MExpression(0);
    // Replaces the base drawn earlier with one from the smaller range. Each wrong answer thus gets
    // its own base too, while the other base options keep the question's base.
    if (o.m_nBase == OptionValues::AnyBase)
        m_base = MExpression(randomIntInRange(2, kLogSimpleLargestMultiStepBase, false));

    // Two steps draw both numbers, one step one of them, half and half.
    const auto drawSteps = [&](int steps, MExpression& factor, MExpression& term) {
        bool factorDrawn = false;
        if (steps == 2 || (steps == 1 && percentChance(50))) {
            if (!drawNumber(factor, -10, 10, false, true))
                return false;
            factorDrawn = true;
        }
        // With one step, the term is drawn exactly when the factor was not, so the step count
        // comes out as asked.
        if (steps == 2 || (steps == 1 && !factorDrawn))
            return drawNumber(term, -10, 10, false, false);
        return true;
    };
    if (!drawSteps(o.m_nStepsOutside, m_outerCoef, m_outerConst)
        || !drawSteps(o.m_nStepsInside, m_innerCoef, m_innerConst))
        return false;
    MExpression k;
    if (!drawNumber(k, -2, 4, true, false))
        return false;
    // k is a small exponent from -2 to 4, which keeps the power of the base at a manageable size;
    // 0 is allowed and makes the argument 1.
    m_rightValue = logSimpleSimplified(m_outerCoef * k + m_outerConst);
    // With decimals, A·k + B lies on the hundredths but is worked in binary
    // fractions: written as it comes it shows (and saves) 0.850000000000001.
    if (!integersOnly() && !m_rightValue.roundToDecimal(kLogSimpleHundred))
        return false;

    const bool baseE = logSimpleIsE(m_base);
    MExpression root;
    // Rounded answers are worked in plain doubles, starting from the right side as it is shown,
    // after its rounding. The cut to four places comes later, in roundIfAsked.
    if (o.m_nPrecision == 0) {
        double b = 0.0;
        double a = 0.0;
        double bConst = 0.0;
        double kValue = 0.0;
        double m = 0.0;
        double r = 0.0;
        if (!logSimpleValue(m_base, b) || !logSimpleValue(m_outerCoef, a) || !logSimpleValue(m_outerConst, bConst)
            || !logSimpleValue(m_rightValue, kValue) || !logSimpleValue(m_innerCoef, m)
            || !logSimpleValue(m_innerConst, r) || a == 0.0 || m == 0.0)
            return false;
        // Undoes the equation from the outside in. With base 10, A = 2, B = 0.5, K = 6.5, m = 4
        // and r = -2 the exponent is 3 and x = (1000 + 2) / 4 = 250.5.
        const double x = (std::pow(baseE ? std::exp(1.0) : b, (kValue - bConst) / a) - r) / m;
        if (!std::isfinite(x))
            return false;
        root = MExpression(MNumber(x));
    } else {
        // A power of e is built on a stand-in letter, so that simplifying
        // keeps it a power of e instead of its decimal value.
        const MExpression standIn("x");
        const MExpression power =
            (baseE ? standIn : m_base) ^ ((m_rightValue - m_outerConst) / m_outerCoef);
        root = logSimpleSimplified((power - m_innerConst) / m_innerCoef);
        // Must follow the simplification. The letter cannot clash with the problem's variable,
        // since the root is made only of numbers and the base.
        if (baseE)
            root.substitute('x', MExpression("e"), false);
    }
    if (!root.isValid())
        return false;
    m_solutions.addSolution(root);

    m_left = logSimpleSimplified(m_innerCoef * m_variable + m_innerConst);
    if (percentChance(kLogSimplePositiveFirstPercent))
        m_left.sortPositiveFirst();
    m_left = MExpression::log(m_base, m_left);
    // A factor of 1 or a constant of 0 means that the step was not drawn, so it is left out of the
    // equation.
    if (m_outerCoef != MExpression(1))
        m_left = m_outerCoef * m_left;
    if (m_outerConst != MExpression(0))
        m_left = percentChance(50) ? m_left + m_outerConst : m_outerConst + m_left;
    m_right = m_rightValue;
    return true;
}

// Used on the right answer and on the random wrong ones alike, so that the number of decimals does
// not give the right one away.
void MLogEquationsSimpleZPCGenerator::roundIfAsked(MSolutionSet& set) const
{
    if (m_options->m_nPrecision == 0)
        set.applyToValid(kLogSimpleTenThousand);
}

// Fills prompt, answer and signature only when a problem was built; on false they are untouched.
// The members then describe that problem until a wrong multi-step answer is drawn.
bool MLogEquationsSimpleZPCGenerator::buildProblem(MMathList& prompt, MMathList& answer,
                                                   std::array<int, 3>& signature)
{
    const OptionValues& o = *m_options;
    std::array<int, kOptionCount> live{};
    {
        // optionMembers hands out pointers to fields that can be written, so the read-only options
        // are copied first.
        OptionValues copy = o;
        live = sequencegenerators::readOptions(copy.optionMembers());
    }
    // A base or a step count out of range selects nothing.
    if (!optionsAreValid(live))
        return false;

    m_solutions.clear();
    randomVariable(m_variable);
    m_base = logbases::drawn(o.m_nBase, [] { return logbases::wholeBase(2, kLogSimpleLargestBase); });
    // Stays 0 for multi-step problems, whose solution is valid by construction.
    m_wantExtraneous = 0;
    if (o.m_bExtraneous) {
        if (o.m_nComplexity == OptionValues::LinearLogEqualsLog)
            m_wantExtraneous = percentChance(kLogSimpleLinearExtraneousPercent) ? 1 : 0;
        else if (o.m_nComplexity == OptionValues::QuadraticLogEqualsLog)
            m_wantExtraneous = percentChance(kLogSimpleQuadraticExtraneousPercent) ? 1 : 0;
    }
    m_lastProblemDraws = 1;
    bool built = false;
    switch (o.m_nComplexity) {
    case OptionValues::LinearLogEqualsLog:
        built = buildLinearProblem();
        break;
    case OptionValues::QuadraticLogEqualsLog:
        built = buildQuadraticProblem();
        break;
    default:
        built = buildMultiStepProblem();
        break;
    }
    if (!built)
        return false;
    // Has to come before the answer list is made, which is taken from the rounded set.
    roundIfAsked(m_solutions);
    prompt = MMathList(MMathObject(MEquation(m_left, m_right)));
    answer = logSimpleList(m_solutions);
    // Taken from the finished sides, after any swap and with the logarithms on. The last entry
    // joins the kind of solution set with its size.
    signature = {int(m_left.hashValue()), int(m_right.hashValue()),
                 m_solutions.kind() * 100 + m_solutions.count()};
    return true;
}

// --- Questions -------------------------------------------------------------------------------

void MLogEquationsSimpleZPCGenerator::setTexts(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    static constexpr std::array<const char*, OptionValues::kBaseCount> kLogSimpleBaseWords = {
        "Common ", "Natural ", "Common or Natural ", ""};
    // The words carry their own trailing space, so the empty one leaves no double space in the
    // description.
    const char* baseWord = o.m_nBase >= 0 && o.m_nBase < OptionValues::kBaseCount
                               ? kLogSimpleBaseWords[size_t(o.m_nBase)]
                               : "";
    if (o.m_nPrecision == 1) {
        question.setQuestionText(CString("Solve: "));
        setStandardDirections(CString("Solve each equation."));
    } else {
        question.setQuestionText(CString("Solve.  Round to the ten-thousandths place: "));
        setStandardDirections(CString("Solve each equation.  Round your answers to the nearest ten-thousandth."));
    }
    CString description;
    switch (o.m_nComplexity) {
    case OptionValues::LinearLogEqualsLog:
        description = CString("Linear Log = Log Equations");
        break;
    case OptionValues::QuadraticLogEqualsLog:
        description = CString("Quadratic Log = Log Equations");
        break;
    default:
        // The 1 stands for undoing the logarithm itself: two steps inside and one outside make a
        // 4-step equation.
        description.format("%i-Step %sLog Equations", o.m_nStepsInside + o.m_nStepsOutside + 1, baseWord);
        break;
    }
    setDescription(CString::fromQString(setdescriptions::fitted(description.toQString(), kMaxDescriptionBytes)));
}

// Returns null if the problem cannot be built or the choices cannot be filled. The right answer
// takes slot 0 before any wrong one is offered, and next is the first free slot after it.
std::unique_ptr<MExpQuestion> MLogEquationsSimpleZPCGenerator::buildQuestion()
{
    MMathList prompt;
    MMathList answer;
    std::array<int, 3> signature{};
    if (!buildProblem(prompt, answer, signature))
        return nullptr;

    std::unique_ptr<MExpQuestion> question =
        startedQuestion({signature[0], signature[1], signature[2], 0, 0, 0}, prompt);
    question->setChoice(0, answer, true);
    int next = 1;
    // Must run before the random choices: it reads m_solutions while that is still the right
    // answer, and fills the candidates that makeWrongChoice draws from.
    if (!addTargetedWrongChoices(*question, next))
        return nullptr;
    while (next < kChoiceCount) {
        bool placed = false;
        // The limit counts offers for one slot and starts again at the next. A failed draw and a
        // refused choice each use up one offer.
        for (int offer = 0; offer < m_maxChoiceOffers && !placed; ++offer) {
            MSolutionSet wrong;
            if (makeWrongChoice(wrong))
                placed = offerChoice(*question, next, wrong);
        }
        if (!placed)
            return nullptr;
    }

    return finishedQuestion(std::move(question));
}

// next moves on only when the choice was accepted, so a refused set leaves its slot open for
// another offer.
bool MLogEquationsSimpleZPCGenerator::offerChoice(MExpQuestion& question, int& next, const MSolutionSet& set)
{
    if (next >= kChoiceCount || !question.setChoice(next, logSimpleList(set), false))
        return false;
    ++next;
    return true;
}

bool MLogEquationsSimpleZPCGenerator::addTargetedWrongChoices(MExpQuestion& question, int& next)
{
    const OptionValues& o = *m_options;
    // An empty set is offered only if the problem has a solution; otherwise it would be the right
    // answer itself.
    if (o.m_bExtraneous && percentChance(kLogSimpleNoSolutionChoicePercent) && m_solutions.count() >= 1)
        offerChoice(question, next, MSolutionSet());
    if (o.m_nComplexity == OptionValues::QuadraticLogEqualsLog) {
        MSolutionSet first;
        first.addSolution(m_root1);
        MSolutionSet second;
        second.addSolution(m_root2);
        MSolutionSet both;
        both.addSolution(m_root1);
        both.addSolution(m_root2);
        // Each root alone and the pair are what remains after dropping a good root or keeping an
        // extraneous one. One of these sets can equal the right answer, and a refused offer simply
        // leaves the slot to later choices.
        for (const MSolutionSet* set : {&first, &second, &both}) {
            if (percentChance(kLogSimpleRootChoicePercent))
                offerChoice(question, next, *set);
        }
    }
    // Starting from the right solutions lets a wrong pair contain a true root: with 5 as the
    // answer, {5, -3} can be offered.
    m_candidates = m_solutions;
    for (int draw = 0; m_candidates.count() < kLogSimpleCandidateCount; ++draw) {
        if (draw >= kMaxCandidateDraws)
            return false;
        m_candidates.addSolution(MExpression(randomIntInRange(-kLogSimpleRootBound, kLogSimpleRootBound, false)));
    }
    return true;
}

// Makes one random wrong answer of the same kind as the problem. It does not compare it with the
// right answer, so the set may still be refused when offered.
bool MLogEquationsSimpleZPCGenerator::makeWrongChoice(MSolutionSet& out)
{
    const OptionValues& o = *m_options;
    out.clear();
    switch (o.m_nComplexity) {
    case OptionValues::LinearLogEqualsLog:
        if (percentChance(kLogSimpleWrongIntegerPercent)) {
            out.addSolution(
                MExpression(randomIntInRange(-kLogSimpleWrongIntegerBound, kLogSimpleWrongIntegerBound, false)));
        } else {
            // Neither number can be 0, so the division is defined. The fraction can still reduce
            // to an integer, as 6 / -3 does to -2.
            const int p = randomIntInRange(-kLogSimpleWrongFractionBound, kLogSimpleWrongFractionBound, true);
            const int q = randomIntInRange(-kLogSimpleWrongFractionBound, kLogSimpleWrongFractionBound, true);
            out.addSolution(logSimpleSimplified(MExpression(p) / MExpression(q)));
        }
        break;
    case OptionValues::QuadraticLogEqualsLog: {
        std::array<int, kLogSimpleCandidateCount> indices = {0, 1, 2, 3};
        // Shuffling positions and taking the first two never picks the same candidate position
        // twice.
        shuffleInts(indices.data(), int(indices.size()));
        MExpression value;
        if (!m_candidates.solutionAt(indices[0], value))
            return false;
        out.addSolution(value);
        if (percentChance(kLogSimpleTwoCandidatesPercent)) {
            if (!m_candidates.solutionAt(indices[1], value))
                return false;
            out.addSolution(value);
        }
        break;
    }
    default:
        // The wrong answer is the solution of another equation with the same options, so it has
        // the same form as the right one. This replaces the sides and solutions in the members,
        // which is harmless only because the prompt and the right answer were already taken from
        // them.
        m_solutions.clear();
        if (!buildMultiStepProblem())
            return false;
        out = m_solutions;
        break;
    }
    roundIfAsked(out);
    return true;
}
