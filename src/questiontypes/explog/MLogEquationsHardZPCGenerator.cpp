/*
 * Draws a logarithmic equation, sorts its candidate roots into valid and extraneous ones, and
 * fills five choices around the valid set. buildProblem picks a family, then redraws base and
 * equation until the presence of an extraneous root matches a wish drawn beforehand. buildQuestion
 * stores the answer, offers wrong choices aimed at that problem, and tops up with roots of further
 * problems. These steps share m_work and m_extraneous, which every further problem overwrites, so
 * whatever the question needs from its own problem must be taken before makeWrongChoice runs.
 */
#include "questiontypes/explog/MLogEquationsHardZPCGenerator.h"

#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MLogEquationsHardZPCGenerator, CObject, 1)

namespace {

using LogHardOptions = MLogEquationsHardZPCOptionValues;
namespace builders = logequationbuilders;

constexpr int kLogHardSimplify = 600;
constexpr int kLogHardTenThousand = 10000;
// With extraneous solutions allowed, this share of the problems has one.
constexpr int kLogHardExtraneousPercent = 15;
// "10 or e": 10 half the time; any base: 10, then e, each with this chance
// before a whole base from 2 to 9.
constexpr int kLogHardTenOfTenOrEPercent = 50;
// The second draw happens only when the first fails: 10 comes 5% of the time, e 4.75%, and the
// eight whole bases share the other 90.25%.
constexpr int kLogHardTenOrEOfAnyBasePercent = 5;
constexpr int kLogHardLowestWholeBase = 2;
constexpr int kLogHardHighestWholeBase = 9;
// Chances of the targeted wrong choices.
constexpr int kLogHardNoSolutionChoicePercent = 20;
constexpr int kLogHardUnionChoicePercent = 85;
constexpr int kLogHardOtherTargetedPercent = 70;
constexpr int kLogHardShiftedChoiceBound = 20;
// A random wrong choice of a two-root question is a ± pair four times in
// five; a first root that is not rational makes the pair irrational too,
// with a power of e for base e nine times in ten, else a square root.
constexpr int kLogHardPlusMinusPercent = 80;
constexpr int kLogHardPowerOfEPercent = 90;
// Two choice values this close are one number.
constexpr double kLogHardSameValueTolerance = 1e-9;

// Works on its own copy, so the sides kept in m_work stay as the builder left them.
MExpression logHardSimplified(MExpression expression)
{
    expression.simplify(kLogHardSimplify);
    return expression;
}

// The set's values, sorted; false when one has no real value.
bool logHardValues(const MSolutionSet& set, std::vector<double>& values)
{
    values.clear();
    // An empty finite list passes with no values; any other kind of set counts as having no
    // comparable values.
    if (set.kind() != MSolutionSet::FiniteList)
        return false;
    for (int i = 0; i < set.count(); ++i) {
        MExpression solution;
        double value = 0.0;
        if (!set.solutionAt(i, solution) || !solution.evaluate(&value) || !std::isfinite(value))
            return false;
        values.push_back(value);
    }
    std::sort(values.begin(), values.end());
    return true;
}

// Both lists must be sorted, as logHardValues leaves them, because values are compared place by
// place.
bool logHardSameValues(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The tolerance is absolute up to 1 and relative above it: 1e-9 for a value of 0.5, but
        // 5e-6 for one of 5000.
        if (std::fabs(a[i] - b[i]) > kLogHardSameValueTolerance * std::max(1.0, std::fabs(a[i])))
            return false;
    }
    return true;
}

} // namespace

MLogEquationsHardZPCGenerator::MLogEquationsHardZPCGenerator()
{
    m_work.variable = MExpression("x");
    pushOptions();
}

MLogEquationsHardZPCGenerator::~MLogEquationsHardZPCGenerator() = default;

bool MLogEquationsHardZPCGenerator::optionsAreValid(const OptionInts& values)
{
    if (!MDeclaredOptionsGenerator::optionsAreValid(values))
        return false;
    OptionValues read;
    optionfields::assign(read, OptionValues::kFields, values);
    return read.m_bLinear || read.m_bRational || read.m_bQuadratic;
}

bool MLogEquationsHardZPCGenerator::loadedOptionsAreValid(const OptionInts& values)
{
    return MDeclaredOptionsGenerator::optionsAreValid(values);
}

void MLogEquationsHardZPCGenerator::fieldsLoaded(OptionValues& fields)
{
    // Loading checks only the ranges, so a record with all three kinds off reaches this point and
    // is mended here; optionsAreValid would refuse it.
    m_repairedOnLoad = fields.keepWorkable();
    if (m_repairedOnLoad)
        qWarning("Logarithmic equations: a set without a kind of equation now asks for linear equations");
}

int MLogEquationsHardZPCGenerator::takenSpacing() const
{
    // Multiple choice gives the set the spacing of 400, which stays for the
    // questions made after it, free response too.
    return m_fields.m_bMultipleChoice ? kMultipleChoiceSpacing : spaceTrailing();
}

// --- One problem -----------------------------------------------------------------------------

bool MLogEquationsHardZPCGenerator::drawBase()
{
    // A baseValue of 0 stands for base e, here and in makeWrongChoice; the other values are the
    // base itself.
    builders::Work& w = m_work;
    switch (m_options->m_nBase) {
    case LogHardOptions::BaseTen:
        w.baseValue = 10;
        break;
    case LogHardOptions::BaseE:
        w.baseValue = 0;
        break;
    case LogHardOptions::BaseTenOrE:
        w.baseValue = percentChance(kLogHardTenOfTenOrEPercent) ? 10 : 0;
        break;
    case LogHardOptions::AnyBase:
        if (percentChance(kLogHardTenOrEOfAnyBasePercent))
            w.baseValue = 10;
        else if (percentChance(kLogHardTenOrEOfAnyBasePercent))
            w.baseValue = 0;
        else
            w.baseValue = randomIntInRange(kLogHardLowestWholeBase, kLogHardHighestWholeBase, false);
        break;
    default:
        return false;
    }
    w.base = w.baseValue == 0 ? MExpression("e") : MExpression(w.baseValue);
    return true;
}

// Only the quadratic family has a separate builder for extraneous roots; the other two ignore the
// flag, and a rational problem gets its extraneous root by being redrawn in buildProblem.
bool MLogEquationsHardZPCGenerator::runBuilder(bool extraneousRoot)
{
    switch (m_work.family) {
    case builders::Linear:
        return builders::buildLinearProblem(m_work);
    case builders::Rational:
        return builders::buildRationalProblem(m_work);
    case builders::Quadratic:
        return extraneousRoot ? builders::buildExtraneousQuadraticProblem(m_work)
                              : builders::buildQuadraticProblem(m_work);
    default:
        return false;
    }
}

// Tests each candidate in the two sides as built, before the logarithms are combined. For log(x) +
// log(x - 3) = 1 in base 10, combining gives x² - 3x - 10 = 0 with roots 5 and -2; at -2 the left
// side is undefined, so -2 moves to m_extraneous and 5 stays.
bool MLogEquationsHardZPCGenerator::rejectExtraneous()
{
    const builders::Work& w = m_work;
    m_extraneous.clear();
    for (int i = 0; i < w.solutions.count(); ++i) {
        MExpression candidate;
        if (!w.solutions.solutionAt(i, candidate))
            continue;
        double x = 0.0;
        double left = 0.0;
        double right = 0.0;
        // Undefined on either side (a logarithm of a number that is not
        // positive) or no number at all: not a solution.
        const bool valid = candidate.evaluate(&x) && std::isfinite(x) && w.left.evaluateAtValue(x, left, 'x')
                           && std::isfinite(left) && w.right.evaluateAtValue(x, right, 'x') && std::isfinite(right);
        if (!valid)
            m_extraneous.addSolution(candidate);
    }
    if (m_extraneous.count() == 0)
        return false;
    // Subtracted only after the loop, since removing entries inside it would shift the indices
    // still to be visited.
    m_work.solutions.subtract(m_extraneous);
    return true;
}

bool MLogEquationsHardZPCGenerator::roundedAnswersDefined() const
{
    // Exact answers are not altered for display, and rejectExtraneous has already tested them.
    if (m_options->m_nPrecision != 0)
        return true;
    const MSolutionSet shown = shownSet(m_work.solutions);
    // A root of 0.00003 is shown as 0, where log(x) has no value, so such a problem is turned
    // down. An empty set passes.
    for (int i = 0; i < shown.count(); ++i) {
        MExpression value;
        double x = 0.0;
        double left = 0.0;
        double right = 0.0;
        if (!shown.solutionAt(i, value) || !value.evaluate(&x) || !m_work.left.evaluateAtValue(x, left, 'x')
            || !std::isfinite(left) || !m_work.right.evaluateAtValue(x, right, 'x') || !std::isfinite(right))
            return false;
    }
    return true;
}

MMathList MLogEquationsHardZPCGenerator::promptList() const
{
    return MMathList(MMathObject(MEquation(logHardSimplified(m_work.left), logHardSimplified(m_work.right))));
}

MSolutionSet MLogEquationsHardZPCGenerator::shownSet(const MSolutionSet& set) const
{
    // Rounds a copy; m_work.solutions keeps the exact roots, which the signature and the later
    // tests rely on.
    MSolutionSet shown = set;
    if (m_options->m_nPrecision == 0)
        shown.applyToValid(kLogHardTenThousand);
    return shown;
}

MMathList MLogEquationsHardZPCGenerator::solutionList(const MSolutionSet& set) const
{
    return MMathList(MMathObject(shownSet(set)));
}

bool MLogEquationsHardZPCGenerator::buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 3>& signature)
{
    const OptionValues& o = *m_options;
    if (!optionsAreValid(o.optionArray()))
        return false;
    builders::Work& w = m_work;
    w.stepsInside = o.m_nStepsInside;
    w.integersOnly = o.m_bIntegersOnly;
    // The builders add their own rejected draws to this counter, so it has to start from zero for
    // each problem.
    w.rejectedAttempts = 0;

    m_wantExtraneous = o.m_bExtraneous && percentChance(kLogHardExtraneousPercent);
    // A linear problem has no extraneous root, so with linear alone the wish could never be met
    // and the draw below would find no family.
    if (o.m_bLinear && !o.m_bRational && !o.m_bQuadratic)
        m_wantExtraneous = false;
    bool allowed = false;
    // Drawing from all three and discarding the unsuitable leaves the permitted families equally
    // likely. With linear and quadratic on and an extraneous root wanted, only quadratic can come
    // out.
    for (int draw = 0; draw < kMaxFamilyDraws && !allowed; ++draw) {
        w.family = randomIntInRange(0, 2, false);
        allowed = (w.family == builders::Linear && o.m_bLinear && !m_wantExtraneous)
                  || (w.family == builders::Rational && o.m_bRational)
                  || (w.family == builders::Quadratic && o.m_bQuadratic);
    }
    if (!allowed)
        return false;

    bool suits = false;
    // The family and the wish stay fixed through the redraws; only the base and the equation
    // change.
    for (int attempt = 0; attempt < m_problemBudget && !suits; ++attempt) {
        if (!drawBase())
            return false;
        w.variable = MExpression("x");
        w.solutions.clear();
        w.left = MExpression(0);
        w.right = MExpression(0);
        // A builder that fails has used up its own attempts, so the problem is abandoned instead
        // of being tried again here.
        if (!runBuilder(m_wantExtraneous))
            return false;
        const bool found = rejectExtraneous();
        // The match works both ways: an unwanted extraneous root is rejected just like a missing
        // one, which keeps the share of such problems at the percentage drawn above.
        suits = found == m_wantExtraneous && roundedAnswersDefined();
        if (!suits)
            ++w.rejectedAttempts;
    }
    // Copied now, on failure too, because the wrong choices later run the builders on the same
    // counter.
    m_lastRejectedDraws = w.rejectedAttempts;
    if (!suits)
        return false;

    prompt = promptList();
    // Kept apart from m_work, whose solutions are cleared for the first random wrong choice.
    m_answer = shownSet(w.solutions);
    answer = MMathList(MMathObject(m_answer));
    // The hashes come from the unrounded sets, so the signature does not depend on how the answer
    // is displayed.
    signature = {w.family, w.solutions.hash(), m_extraneous.hash()};
    return true;
}

void MLogEquationsHardZPCGenerator::setTexts(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    // Indexed by m_nBase; any base adds no word.
    static constexpr std::array<const char*, OptionValues::kBaseCount> kLogHardBaseWords = {
        "Common ", "Natural ", "Common or Natural ", ""};
    if (o.m_nPrecision == 1) {
        question.setQuestionText(CString("Solve: "));
        setStandardDirections(CString("Solve each equation."));
    } else {
        question.setQuestionText(CString("Solve.  Round to the ten-thousandths place: "));
        setStandardDirections(CString("Solve each equation.  Round your answers to the nearest ten-thousandth."));
    }
    QStringList families;
    if (o.m_bLinear)
        families << QStringLiteral("Linear");
    if (o.m_bRational)
        families << QStringLiteral("Rational");
    if (o.m_bQuadratic)
        families << QStringLiteral("Quadratic");
    const char* baseWord =
        o.m_nBase >= 0 && o.m_nBase < OptionValues::kBaseCount ? kLogHardBaseWords[size_t(o.m_nBase)] : "";
    const QString description = QLatin1String(baseWord) + QStringLiteral("Log Equations w/ Properties Forming ")
                                + families.join(QStringLiteral(", ")) + QStringLiteral(" Equations");
    // The limit is easily reached: "Log Equations w/ Properties Forming Linear Equations" takes 52
    // of the 55 bytes, and "Common " in front makes it 59.
    setDescription(CString::fromQString(setdescriptions::fitted(description, kMaxDescriptionBytes)));
}

// --- Questions -------------------------------------------------------------------------------

std::unique_ptr<MExpQuestion> MLogEquationsHardZPCGenerator::generateQuestion()
{
    // Each attempt starts over with a new problem; null comes back when all three fail.
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MLogEquationsHardZPCGenerator::buildQuestion()
{
    const OptionValues& o = *m_options;
    MMathList prompt;
    MMathList answer;
    std::array<int, 3> signature{};
    if (!buildProblem(prompt, answer, signature))
        return nullptr;

    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(o.m_bMultipleChoice != 0, answersRevealed());
    question->setSignature(kTypeCode, signature[0], signature[1], signature[2], 0, 0, 0);
    setTexts(*question);
    question->setPrompt(prompt);
    std::vector<double> answerValues;
    // An answer without finite real values could not be compared with the wrong choices, so the
    // question is dropped.
    if (!logHardValues(m_answer, answerValues))
        return nullptr;
    question->setChoice(0, answer, true);
    // The answer goes in first, so a wrong choice equal to it is refused like any other duplicate;
    // assign also discards the previous question's values.
    m_choiceValues.assign(1, answerValues);

    int count = 1;
    // Must come before the loop, as it reads the solutions and extraneous roots of the question's
    // own problem.
    addTargetedWrongChoices(count, *question);
    // Runs for free response too, so a question always carries five choices. Each place gets its
    // own allowance of offers, and one place left unfilled drops the question.
    while (count < kChoiceCount) {
        bool placed = false;
        for (int offer = 0; offer < m_maxChoiceOffers && !placed; ++offer) {
            MSolutionSet set;
            placed = makeWrongChoice(set) && offerChoice(*question, count, set);
        }
        if (!placed)
            return nullptr;
    }

    if (o.m_bMultipleChoice && sequencegenerators::panelHoldsSetOptions(*this, *m_options))
        setSpaceAfter(kMultipleChoiceSpacing);
    question->setSpaceAfter(o.m_bMultipleChoice ? kMultipleChoiceSpacing : spaceTrailing());
    // Last, because up to here the correct answer is known by its place, 0.
    question->scrambleChoices(true);
    return question;
}

bool MLogEquationsHardZPCGenerator::offerChoice(MExpQuestion& question, int& count, const MSolutionSet& set)
{
    // The targeted choices can make five offers for four free places, so a late one may find the
    // question full.
    if (count >= kChoiceCount)
        return false;
    std::vector<double> values;
    if (!logHardValues(set, values))
        return false;
    for (const std::vector<double>& taken : m_choiceValues) {
        if (logHardSameValues(taken, values))
            return false;
    }
    if (!question.setChoice(count, MMathList(MMathObject(set)), false))
        return false;
    // Recorded only once the question has accepted the set, which keeps m_choiceValues and count
    // in step.
    m_choiceValues.push_back(values);
    ++count;
    return true;
}

void MLogEquationsHardZPCGenerator::addTargetedWrongChoices(int& count, MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    const MSolutionSet& solutions = m_work.solutions;
    // The empty set stands for "No solution"; when the answer is itself empty, offerChoice refuses
    // it.
    if (o.m_bExtraneous && percentChance(kLogHardNoSolutionChoicePercent))
        offerChoice(question, count, MSolutionSet());
    // This and m_firstIrrational describe the true answer for makeWrongChoice, which can no longer
    // find it in m_work.
    m_twoSolutions = solutions.count() == 2 ? 1 : 0;
    MExpression first;
    // Without a solution the flag keeps its earlier value, which is not read then: makeWrongChoice
    // looks at it only for two-root answers.
    if (solutions.count() > 0 && solutions.solutionAt(0, first))
        m_firstIrrational = first.isRationalForm(0) ? 0 : 1;
    if (m_extraneous.count() == 0)
        return;
    // The result of never checking the roots: with 5 valid and -2 extraneous, this offers both.
    if (percentChance(kLogHardUnionChoicePercent))
        offerChoice(question, count, solutions.unionWith(m_extraneous));
    // Here the wrong root is kept, -2 alone. When no root is valid this equals the union, and is
    // refused if that was taken.
    if (percentChance(kLogHardOtherTargetedPercent))
        offerChoice(question, count, m_extraneous);
    // One random integer serves both sets below: with 7, they are -2 and 7, then 5 and 7.
    const MExpression shift(randomIntInRange(-kLogHardShiftedChoiceBound, kLogHardShiftedChoiceBound, false));
    if (percentChance(kLogHardOtherTargetedPercent)) {
        MSolutionSet shifted = m_extraneous;
        shifted.addSolution(shift);
        offerChoice(question, count, shifted);
    }
    if (percentChance(kLogHardOtherTargetedPercent)) {
        MSolutionSet shifted = solutions;
        shifted.addSolution(shift);
        offerChoice(question, count, shifted);
    }
}

// Replaces the solutions in m_work and m_extraneous with those of a new problem, keeping family
// and base so that its roots resemble the answer. The set may still equal a choice already taken;
// offerChoice decides that.
bool MLogEquationsHardZPCGenerator::makeWrongChoice(MSolutionSet& choice)
{
    builders::Work& w = m_work;
    w.solutions.clear();
    // Another problem of the family, to the same base; a quadratic always
    // with an extraneous root, which is the quicker to draw.
    if (!runBuilder(w.family == builders::Quadratic))
        return false;
    // The result does not matter here: the valid roots serve as a wrong choice whether or not any
    // were moved.
    rejectExtraneous();
    MSolutionSet set = w.solutions;
    if (m_twoSolutions && percentChance(kLogHardPlusMinusPercent)) {
        MExpression value;
        // When no valid root is left, a random fraction with a numerator within ±50 and a
        // denominator from 2 to 5 takes its place.
        if (w.solutions.count() == 0 || !w.solutions.solutionAt(0, value)) {
            MExpression numerator;
            MExpression denominator;
            randomNumberExpression(numerator, -50, 50, RandomInteger, true, 0, 0, 0);
            randomNumberExpression(denominator, 2, 5, RandomInteger, true, 0, 0, 0);
            value = numerator / denominator;
        }
        // A rational pair beside an irrational answer would stand out, so the value gets an
        // irrational factor: in base e, 3 may become 3e², giving the pair 3e² and -3e².
        if (m_firstIrrational && value.isRationalForm(0)) {
            if (w.baseValue == 0 && percentChance(kLogHardPowerOfEPercent)) {
                value = value * (MExpression("e") ^ MExpression(randomIntInRange(1, 3, false)));
            } else {
                MExpression radicand;
                randomNumberExpression(radicand, 2, 10, RandomInteger, true, 0, 0, 0);
                value = value * MExpression::root(MExpression(2), radicand);
            }
        }
        value = logHardSimplified(value);
        set = MSolutionSet();
        set.addSolution(value);
        set.addSolution(logHardSimplified(-value));
    }
    // Rounded like the answer, so the number of decimals does not give a random choice away.
    choice = shownSet(set);
    return true;
}
