/*
 * Builds questions that ask for the value of one logarithm, exactly or to the nearest thousandth.
 * drawProblem fills the working members (base, value, argument, undefined flag) from the live
 * options; buildProblem turns them into prompt, answer and hashes; buildQuestion puts the answer
 * at choice 0 and fills the other choices before scrambling. The working members are shared state:
 * in exact mode the search for wrong answers draws further problems into them, so whatever the
 * question needs from its own problem must be taken first. A step that fails gives up the whole
 * question, and generateQuestion tries again up to a fixed bound.
 */
#include "questiontypes/explog/MEvaluateLogsZPCGenerator.h"

#include "core/NearbyValues.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "math/values/MMathObject.h"
#include "math/values/MNumber.h"
#include "model/MExpQuestion.h"
#include "questiontypes/explog/LogarithmProblems.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MEvaluateLogsZPCGenerator, CObject, 1)

namespace {

using EvaluateLogsValues = MEvaluateLogsZPCOptionValues;

constexpr int kEvaluateLogsSimplify = 600;

// The largest number of each slider position.
constexpr std::array<int, EvaluateLogsValues::kSizeIndexCount> kLargestNumbers = {3,  4,  5,  6,  7,  8,  9,
                                                                                10, 11, 12, 13, 14, 15, 20};
// Reached through largestNumber alone, since drawProblem refuses a size index outside the table
// before it asks for the number.
constexpr int kLargestNumberOutsideTable = 13;

// A problem is undefined with this chance when undefined ones are asked.
constexpr int kUndefinedPercent = 10;
// Approximations: the bases 10 and e of "10 or e" half and half; of "any
// base", 10 and then e each with this chance before an integer base.
constexpr int kTenOfTenOrEPercent = 50;
constexpr int kTenOrEOfAnyBasePercent = 5;
// The argument is a whole number up to 10·m with this chance, else a
// decimal up to m.
constexpr int kWholeArgumentPercent = 60;
// At slider position 10, where m is 13, whole arguments go up to 130 and decimal ones up to 13.
constexpr int kWholeArgumentFactor = 10;
// Approximations are to the nearest thousandth.
constexpr int kThousandths = 1000;

// The chances of the special wrong answers.
constexpr int kUndefinedChoicePercent = 40;
constexpr int kNegatedValuePercent = 60;
constexpr int kQuotientPercent = 80;
constexpr int kReciprocalPercent = 80;

// Wrong approximations: spread about 0.1 apart, on the thousandths, within
// half the answer's size of it where that leaves room, inside (-100, 100).
constexpr double kSpreadStep = 0.1;
constexpr double kSpreadUnit = 0.001;
constexpr double kSpreadBand = 0.5;
constexpr double kSpreadLowerBound = -100.0;
constexpr double kSpreadUpperBound = 100.0;
constexpr double kSpreadFloor = -100.0;
constexpr int kSpreadCount = 4;

// Two choice values this close are one number.
constexpr double kSameValueTolerance = 1e-9;

// The set's description by base kind, for approximations.
constexpr std::array<const char*, EvaluateLogsValues::kBaseKindCount> kApproximationDescriptions = {
    "Approximating Common Logarithms", "Approximating Natural Logarithms",
    "Approximating Common and Natural Logarithms", "Approximating Logarithms of Any Base"};

// Takes its argument by value, so the caller's expression, often a working member, is not
// simplified along with it.
MExpression evaluateLogsSimplified(MExpression expression)
{
    expression.simplify(kEvaluateLogsSimplify);
    return expression;
}

// A value on the thousandths as the decimal number it is.
MExpression thousandthsDecimal(double value)
{
    // + 0.0 turns a rounded -0 into 0.
    return MExpression(MNumber(roundToFraction(value, kThousandths) + 0.0));
}

// False also when the expression cannot be evaluated, so a false result does not prove that there
// is a nonzero number.
bool evaluateLogsIsZero(const MExpression& expression)
{
    double value = 0.0;
    return expression.evaluate(&value) && value == 0.0;
}

MMathList evaluateLogsText(const char* text)
{
    return MMathList(MMathObject(CString(text)));
}

MMathList evaluateLogsExpression(const MExpression& expression)
{
    return MMathList(MMathObject(expression));
}

} // namespace

// The three -1 expressions are placeholders until the first draw; buildProblem resets to the same
// ones.
MEvaluateLogsZPCGenerator::MEvaluateLogsZPCGenerator()
{
    m_base = MExpression(-1);
    m_value = MExpression(-1);
    m_argument = MExpression(-1);
    pushOptions();
}

MEvaluateLogsZPCGenerator::~MEvaluateLogsZPCGenerator() = default;

// Reads the set's own m_fields, whereas buildQuestion reads the live m_options, so the two can
// differ while a panel holds unsaved changes.
int MEvaluateLogsZPCGenerator::takenSpacing() const
{
    // Free response keeps the set's spacing.
    return m_fields.multipleChoice ? kMultipleChoiceSpacing : spaceTrailing();
}

int MEvaluateLogsZPCGenerator::largestNumber(int sizeIndex)
{
    if (sizeIndex < 0 || sizeIndex >= EvaluateLogsValues::kSizeIndexCount)
        return kLargestNumberOutsideTable;
    return kLargestNumbers[size_t(sizeIndex)];
}

int MEvaluateLogsZPCGenerator::largestNumber() const
{
    return largestNumber(m_options->sizeIndex);
}

// --- Problems --------------------------------------------------------------------------------

bool MEvaluateLogsZPCGenerator::drawProblem()
{
    // Draws from the live options and overwrites the working members. A false return can leave
    // them partly changed, so callers must not use them after one.
    const OptionValues& o = *m_options;
    if (o.baseKind < 0 || o.baseKind >= OptionValues::kBaseKindCount || o.sizeIndex < 0
        || o.sizeIndex >= OptionValues::kSizeIndexCount)
        return false;
    const int m = largestNumber();
    // The chance is rolled just when undefined problems are allowed; otherwise the flag is 0.
    m_undefined = o.includeUndefined && percentChance(kUndefinedPercent) ? 1 : 0;
    // The exact branch does not pass on baseKind, though the check above requires it to be in
    // range here too.
    if (!o.approximate)
        return randomExactLogarithm(m_base, m_value, m_argument, m, o.allowFractions, m_undefined);

    switch (o.baseKind) {
    case OptionValues::BaseTen:
        m_base = MExpression(10);
        break;
    case OptionValues::BaseTenOrE:
        m_base = percentChance(kTenOfTenOrEPercent) ? MExpression(10) : MExpression("e");
        break;
    // The second roll happens after the first fails: 10 comes up in 5% of draws, e in 4.75% (5% of
    // the remaining 95%), and an integer from 2 to m in 90.25%. That integer can itself be 10 once
    // m reaches 10.
    case OptionValues::AnyBase:
        if (percentChance(kTenOrEOfAnyBasePercent))
            m_base = MExpression(10);
        else if (percentChance(kTenOrEOfAnyBasePercent))
            m_base = MExpression("e");
        else
            m_base = MExpression(randomIntInRange(2, m, false));
        break;
    // The range check at the top leaves just the natural-logarithm kind for this case.
    default:
        m_base = MExpression("e");
        break;
    }
    if (percentChance(kWholeArgumentPercent))
        randomNumberExpression(m_argument, 1, kWholeArgumentFactor * m, RandomInteger, true, 0, 0, 0);
    else
        randomNumberExpression(m_argument, 1, m, RandomDecimal, true, 0, 0, 0);
    // The logarithm is taken while the argument is still positive. With base 10 and argument 50 it
    // is 1.69897, stored as 1.699. An argument that is invalid or gives no finite logarithm fails
    // the draw.
    double logarithm = 0.0;
    if (!m_argument.isValid() || !MExpression::log(m_base, m_argument).evaluate(&logarithm)
        || !std::isfinite(logarithm))
        return false;
    m_value = thousandthsDecimal(logarithm);
    // Negated after the value is computed, since the logarithm of a negative number would fail the
    // finite check above. An undefined problem thus keeps the value of its positive twin, which
    // fillWrongAnswers later uses as a centre.
    if (m_undefined)
        m_argument = -m_argument;
    m_base.simplify(kEvaluateLogsSimplify);
    m_value.simplify(kEvaluateLogsSimplify);
    m_argument.simplify(kEvaluateLogsSimplify);
    return true;
}

bool MEvaluateLogsZPCGenerator::buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 3>& hashes)
{
    // Cleared first because drawProblem can return before setting any of them, which would leave
    // the previous problem in place.
    m_undefined = 0;
    m_base = MExpression(-1);
    m_value = MExpression(-1);
    m_argument = MExpression(-1);
    if (!drawProblem())
        return false;
    prompt = evaluateLogsExpression(MExpression::log(m_base, m_argument));
    answer = m_undefined ? evaluateLogsText(kUndefinedText) : evaluateLogsExpression(m_value);
    // An undefined problem shows no value: two of them with the same base and
    // argument repeat each other whatever value they were drawn from.
    hashes = {int(m_base.hashValue()), m_undefined ? 0 : int(m_value.hashValue()), int(m_argument.hashValue())};
    return true;
}

// Sets the question's own lead-in text, but also the directions and description of the whole set,
// so each question built refreshes those from the live options. Exact questions share one
// description whatever the base kind.
void MEvaluateLogsZPCGenerator::setQuestionTexts(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    if (!o.approximate) {
        question.setNumberSuffix(CString("Evaluate: "));
        setStandardDirections(CString("Evaluate each expression."));
        setDescription(CString("Evaluating Logarithms Exactly"));
        return;
    }
    question.setNumberSuffix(CString("Approximate to the nearest thousandth: "));
    setStandardDirections(CString("Use a calculator to approximate each to the nearest thousandth."));
    if (o.baseKind >= 0 && o.baseKind < OptionValues::kBaseKindCount)
        setDescription(CString(kApproximationDescriptions[size_t(o.baseKind)]));
}

// --- Questions -------------------------------------------------------------------------------

std::unique_ptr<MExpQuestion> MEvaluateLogsZPCGenerator::generateQuestion()
{
    // A null from buildQuestion counts as a failed attempt, and the next attempt starts with a
    // fresh problem.
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MEvaluateLogsZPCGenerator::buildQuestion()
{
    const OptionValues& o = *m_options;
    MMathList prompt;
    MMathList answer;
    std::array<int, 3> hashes{};
    if (!buildProblem(prompt, answer, hashes))
        return nullptr;

    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.multipleChoice, answersRevealed());
    // Signature and prompt come from the problem just drawn and must be set before
    // fillWrongAnswers, which may replace the working members.
    question->setSignature(kTypeCode, hashes[0], hashes[1], hashes[2], 0, 0, 0);
    setQuestionTexts(*question);
    question->setPrompt(prompt);
    const int next = addAnswerAndSpecialWrongAnswers(*question);
    // Runs for free response as well, so a question that cannot get all its choices is dropped in
    // either format.
    if (!fillWrongAnswers(*question, next))
        return nullptr;

    // The set's own spacing changes just when the panel holds this set's options. The question
    // below gets its spacing from the live format in either case.
    if (o.multipleChoice && sequencegenerators::panelHoldsSetOptions(*this, *m_options))
        setSpaceAfter(kMultipleChoiceSpacing);
    question->setSpaceAfter(o.multipleChoice ? kMultipleChoiceSpacing : spaceTrailing());
    // Comes last, because the steps before it rely on the answer being at index 0 and on the free
    // choices being those from next on.
    question->scrambleChoices(true);
    return question;
}

// Stores the values as given, without simplifying them or checking that they belong together.
void MEvaluateLogsZPCGenerator::setProblemForTesting(const MExpression& base, const MExpression& value,
                                                     const MExpression& argument, bool undefined)
{
    m_base = base;
    m_value = value;
    m_argument = argument;
    m_undefined = undefined ? 1 : 0;
}

// Starts the list of taken values afresh for this question. An undefined answer adds no number to
// it, so the list then begins empty.
int MEvaluateLogsZPCGenerator::addAnswerAndSpecialWrongAnswers(MExpQuestion& question)
{
    question.setChoice(0, m_undefined ? evaluateLogsText(kUndefinedText) : evaluateLogsExpression(m_value), true);
    m_choiceValues.clear();
    double answerValue = 0.0;
    if (!m_undefined && m_value.evaluate(&answerValue))
        m_choiceValues.push_back(answerValue);
    int next = 1;
    addSpecialWrongAnswers(question, next);
    return next;
}

// A non-null number takes precedence over the text. Numbers are compared by value with the choices
// taken so far; texts, and numbers without a finite value, are left to setChoice to accept or
// refuse. A refused offer changes neither next nor m_choiceValues, so the caller can simply offer
// something else.
bool MEvaluateLogsZPCGenerator::offerChoice(MExpQuestion& question, int& next, const MExpression* number,
                                            const char* text)
{
    if (next >= kChoiceCount)
        return false;
    // A number equal to a choice already taken is that choice written
    // another way (-(1/3) and -1/3).
    double value = 0.0;
    const bool numeric = number && number->evaluate(&value) && std::isfinite(value);
    if (numeric && std::any_of(m_choiceValues.begin(), m_choiceValues.end(), [value](double taken) {
            return std::fabs(taken - value) <= kSameValueTolerance;
        }))
        return false;
    const MMathList choice = number ? evaluateLogsExpression(*number) : evaluateLogsText(text);
    if (!question.setChoice(next, choice, false))
        return false;
    // Recorded after the question has accepted the choice, so that a refused number does not block
    // later offers.
    if (numeric)
        m_choiceValues.push_back(value);
    ++next;
    return true;
}

bool MEvaluateLogsZPCGenerator::offerNumber(MExpQuestion& question, int& next, const MExpression& number)
{
    return offerChoice(question, next, &number, nullptr);
}

// Offers typical mistakes, each by its own chance. For log_2(8) = 3 these are -3, 8/2 = 4, 1/3 and
// -1/3. Results are ignored: a refused offer leaves its place to fillWrongAnswers. If "Undefined",
// -3, 4 and 1/3 are all taken, next is 5 and -1/3 is refused for lack of room.
void MEvaluateLogsZPCGenerator::addSpecialWrongAnswers(MExpQuestion& question, int& next)
{
    const OptionValues& o = *m_options;
    if (o.includeUndefined && percentChance(kUndefinedChoicePercent))
        offerChoice(question, next, nullptr, kUndefinedText);
    // Approximations get their numbers from the spread in fillWrongAnswers instead.
    if (o.approximate)
        return;
    if (percentChance(kNegatedValuePercent))
        offerNumber(question, next, evaluateLogsSimplified(-m_value));
    // The base of an undefined problem can be 0, which must not become a divisor.
    if (percentChance(kQuotientPercent) && !evaluateLogsIsZero(m_base))
        offerNumber(question, next, evaluateLogsSimplified(m_argument / m_base));
    if (!o.allowFractions)
        return;
    // A value of 0, as in log_5(1), has no reciprocal.
    if (percentChance(kReciprocalPercent) && !evaluateLogsIsZero(m_value))
        offerNumber(question, next, evaluateLogsSimplified(MExpression(1) / m_value));
    if (percentChance(kReciprocalPercent) && !evaluateLogsIsZero(m_value))
        offerNumber(question, next, evaluateLogsSimplified((-MExpression(1)) / m_value));
}

// Fills the places from next to the last choice, or returns false as soon as one cannot be filled.
// Each place has its own budget of m_maxChoiceOffers, and a refused or skipped offer uses up one
// of them.
bool MEvaluateLogsZPCGenerator::fillWrongAnswers(MExpQuestion& question, int next)
{
    const OptionValues& o = *m_options;
    double answerValue = 0.0;
    // The number the wrong approximations are spread around. It exists for an undefined problem
    // too, as the value drawn before its argument was negated.
    if (o.approximate && !m_value.evaluate(&answerValue))
        return false;
    while (next < kChoiceCount) {
        bool placed = false;
        for (int offer = 0; offer < m_maxChoiceOffers && !placed; ++offer) {
            if (o.approximate) {
                // The limit below is 0.1 - 0.0005 = 0.0995. For an answer of 1.699, 1.799 passes
                // despite floating-point error while 1.798 is skipped. Wrong choices need not keep
                // this distance from each other; offerChoice just requires them to be different
                // numbers.
                const double wrong =
                    randomNearbyValueSpread(answerValue, kSpreadStep, kSpreadUnit, kSpreadBand, kSpreadLowerBound,
                                            kSpreadUpperBound, kSpreadFloor, kSpreadCount);
                // The spread gives the answer itself back when it finds
                // nothing; a choice is never within a step of the answer.
                if (std::fabs(wrong - answerValue) < kSpreadStep - kSpreadUnit / 2)
                    continue;
                placed = offerNumber(question, next, thousandthsDecimal(wrong));
                continue;
            }
            // The value of another defined problem.
            bool defined = false;
            // Each draw overwrites all the working members, so from here on they no longer
            // describe the question being built. Undefined draws are passed over because they have
            // no value to show.
            for (int draw = 0; draw < kMaxDefinedDraws && !defined; ++draw)
                defined = drawProblem() && !m_undefined;
            if (!defined)
                return false;
            // Just the value of the drawn problem is used. It may equal a choice already taken,
            // and then another problem is drawn on the next offer.
            placed = offerNumber(question, next, m_value);
        }
        // With no offer taken, the whole question is given up rather than shown with fewer
        // choices.
        if (!placed)
            return false;
    }
    return true;
}
