/*
 * Builds questions on the six trigonometric functions of an angle, in four kinds: exact value,
 * rounded value, from a point, and from one given ratio. A build checks the live options, draws
 * unit, function and problem into working members, and makes the prompt and then the answer from
 * those members. Wrong choices mostly come from the same answer code fed with another function or
 * angle, and are compared by value so that no two choices mean the same. A step that fails gives
 * up the whole build, and generateQuestion starts another within its limit.
 */
#include "questiontypes/trigangles/MTrigRatiosAnyGeneratorZPC.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/ExactTrigValues.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "core/ValueMathLists.h"
#include "geometry/MShape.h"
#include "math/display/MEquation.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "math/values/MVariablePower.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"
#include "questiontypes/trigangles/StandardAngleFigure.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MTrigRatiosAnyGeneratorZPC, CObject, 1)

namespace {

using RatiosAnyValues = MTrigRatiosAnyOptionValues;

constexpr int kRatiosAnyEitherDegreesPercent = 50;
// A drawn angle whose reference angle is smaller than this is hard to read.
constexpr double kRatiosAnySmallestDrawnReference = 10.0;
// Signature ints of the angle kinds.
constexpr int kRatiosAnyExactRecord = 3;
// Differs from the exact record, so an exact and a rounded question at the same angle get
// different signatures.
constexpr int kRatiosAnyRoundedRecord = 2;
// How often a rounded wrong answer confuses the unit.
constexpr int kRatiosAnyUnitConfusionPercent = 20;
// Four decimals, which must agree with the "%.4f" that prints the value and with the directions of
// the rounded kind.
constexpr int kRatiosAnyRoundingDenominator = 10000;
// The first is shown to the student, the second stands for it in meaning strings. answerMeaning
// recognises the shown text by exact comparison, so answers must use this constant.
const char* const kRatiosAnyUndefinedText = "Undefined";
const char* const kRatiosAnyUndefinedMeaning = "undefined";

struct RatiosAnyKindTexts
{
    const char* leadIn;
    const char* directions;
    const char* description;
};
// Indexed by m_nComplexity, so the rows follow the order of the kinds.
constexpr std::array<RatiosAnyKindTexts, RatiosAnyValues::kKindCount> kRatiosAnyKindTexts = {{
    {"Find the exact value: ", "Find the exact value of each trigonometric function.",
     "Trig Ratios of Any Angle - Finding Exact Values"},
    {"Round to four decimal places: ",
     "Use a calculator to find each.  Round your answers to the nearest ten-thousandth.",
     "Trig Ratios of Any Angle - Finding Approx Values"},
    {"Find the ratio: ",
     "Use the given point on the terminal side of angle [theta] to find the value of the trigonometric function "
     "indicated.",
     "Trig Ratios of Any Angle - Given a Point"},
    {"Find the value of the five trig ratios not given: ",
     "Find the exact values of the five trigonometric ratios not given.",
     "Trig Ratios of Any Angle - Given One Ratio and Sign of Sine or Cosine"},
}};

// The value of a function shown in a prompt or an answer.
MMathList ratiosAnyUndefined()
{
    MMathList list;
    list.assignText(CString(kRatiosAnyUndefinedText));
    return list;
}

// Adds one value to a list separated by semicolons. Nine decimals make different forms of a number
// equal: 1/2 and 2/4 both give 0.500000000. Adding 0.0 turns a negative zero into a plain zero,
// which would otherwise print with a minus sign.
void ratiosAnyAppendMeaning(QString& meaning, const MExpression& value)
{
    double v = 0.0;
    if (!meaning.isEmpty())
        meaning += QLatin1Char(';');
    // The order matters: evaluate is tried on well-formed expressions only, and v is looked at
    // only once evaluate has succeeded.
    if (!value.isWellFormed() || !value.evaluate(&v) || !std::isfinite(v))
        meaning += QLatin1String(kRatiosAnyUndefinedMeaning);
    else
        meaning += QString::number(v + 0.0, 'f', 9);
}

} // namespace

// The directions are a placeholder; setQuestionTexts replaces them while a question is being
// built.
MTrigRatiosAnyGeneratorZPC::MTrigRatiosAnyGeneratorZPC()
{
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("Trig Ratios of Any Angle"));
    pushOptions();
}

MTrigRatiosAnyGeneratorZPC::~MTrigRatiosAnyGeneratorZPC() = default;

// The inherited check comes first, so the function flags are examined only in values that passed
// it. Without a chosen function drawFunction would have nothing to draw from.
bool MTrigRatiosAnyGeneratorZPC::optionsAreValid(const OptionInts& values)
{
    return MDeclaredOptionsGenerator::optionsAreValid(values) && OptionValues::asksSomeFunction(values);
}

// Goes by m_fields, whereas the builders go by m_options, which can hold choices the set has not
// taken yet.
int MTrigRatiosAnyGeneratorZPC::takenSpacing() const
{
    return m_fields.m_nComplexity == OptionValues::FromOneRatio ? kOneRatioSpacing : spaceTrailing();
}

// Reduces an answer to a string of its values, which fillChoices compares. Expressions, equations
// and text that reads as a number all end in the same nine-decimal form, so the text 0.5000 and
// the expression 1/2 are equal here.
QString MTrigRatiosAnyGeneratorZPC::answerMeaning(const MMathList& answer)
{
    QString meaning;
    const MMathObject* sole = answer.itemCount() == 1 ? answer.itemAt(0) : nullptr;
    if (sole && sole->kind() == MathVerticalList) {
        const auto* lines = static_cast<const MVerticalList*>(sole->payload());
        // The lines of the one-ratio answer, in order.
        for (int line = 0; line < lines->lineCount(); ++line) {
            // Each line is reduced by the same method. Empty results are skipped, so they leave no
            // stray semicolon.
            const QString part = answerMeaning(lines->line(line));
            if (part.isEmpty())
                continue;
            if (!meaning.isEmpty())
                meaning += QLatin1Char(';');
            meaning += part;
        }
        return meaning;
    }
    for (int i = 0; i < answer.itemCount(); ++i) {
        const MMathObject* item = answer.itemAt(i);
        if (!item)
            continue;
        if (const MExpression* value = item->expressionPayload()) {
            ratiosAnyAppendMeaning(meaning, *value);
        } else if (item->kind() == MathEquation) {
            // Only the right side counts. The left side of the equation does not enter the
            // meaning.
            ratiosAnyAppendMeaning(meaning, static_cast<const MEquation*>(item->payload())->right);
        } else if (const CString* text = item->textPayload()) {
            const QString shown = text->toQString().trimmed();
            // Commas and blank text merely separate values and carry no meaning of their own.
            if (shown == QLatin1String(",") || shown.isEmpty())
                continue;
            if (!meaning.isEmpty())
                meaning += QLatin1Char(';');
            bool number = false;
            const double v = shown.toDouble(&number);
            if (shown == QLatin1String(kRatiosAnyUndefinedText))
                meaning += QLatin1String(kRatiosAnyUndefinedMeaning);
            else
                meaning += number ? QString::number(v + 0.0, 'f', 9) : shown;
        }
    }
    return meaning;
}

// --- Problems --------------------------------------------------------------------------------

void MTrigRatiosAnyGeneratorZPC::drawUnits()
{
    // Any value other than radians or "either" gives degrees.
    switch (m_options->m_nUnits) {
    case OptionValues::Radians:
        m_bRadians = 1;
        break;
    case OptionValues::EitherUnit:
        m_bRadians = percentChance(kRatiosAnyEitherDegreesPercent) ? 0 : 1;
        break;
    default:
        m_bRadians = 0;
        break;
    }
}

// Gathers the indices of the chosen functions at the front of the pool and shuffles that part
// alone. With flags 1, 0, 0, 1, 0, 0 the pool starts 0, 3 and count is 2, so the function is 0 or
// 3.
bool MTrigRatiosAnyGeneratorZPC::drawFunction()
{
    const std::array<int, kFunctionCount> flags = m_options->functionFlags();
    std::array<int, kFunctionCount> pool{};
    int count = 0;
    for (int f = 0; f < kFunctionCount; ++f) {
        if (flags[size_t(f)])
            pool[size_t(count++)] = f;
    }
    // Without this test pool[0] would still be 0, and a function that was not chosen would be
    // asked.
    if (count == 0)
        return false;
    shuffleInts(pool.data(), count);
    m_nFunction = pool[0];
    return true;
}

// Fills prompt, answer and signature record together. On false their contents are not to be used,
// since a failure can come after some of them were written.
bool MTrigRatiosAnyGeneratorZPC::buildProblem(MMathList& prompt, MMathList& answer, Record& record)
{
    {
        // Works on a copy, which leaves the live options as they are. The check is repeated for
        // each build because those options may have changed since the last one.
        OptionValues copy = *m_options;
        if (!optionsAreValid(copy.optionArray()))
            return false;
    }
    drawUnits();
    if (!drawFunction())
        return false;
    bool drawn = false;
    // m_bRedraw is cleared before each draw and read after the prompt is made, so a problem can
    // still be turned down while its prompt is being built. A draw that fails outright ends the
    // build instead of using another pass.
    for (int problem = 0; problem < kMaxProblemDraws && !drawn; ++problem) {
        m_bRedraw = 0;
        if (!drawProblem(record))
            return false;
        prompt = ratioPromptList();
        drawn = m_bRedraw == 0;
    }
    if (!drawn)
        return false;
    // Made after the loop, so that it belongs to the problem whose prompt was kept.
    std::optional<MMathList> built = ratioAnswerList(m_nFunction, m_dAngle, m_expX, m_expY);
    if (!built)
        return false;
    answer = std::move(*built);
    // The point and the one-ratio problem show no angle: their unit does
    // not tell two questions apart.
    const int kind = m_options->m_nComplexity;
    record[4] = kind == OptionValues::FromPoint || kind == OptionValues::FromOneRatio ? 0 : m_bRadians;
    // The draw has filled places 0 to 3; the unit and the function complete the six ints of the
    // signature.
    record[5] = m_nFunction;
    return true;
}

// The same four kinds are told apart in the prompt, answer and wrong-answer switches, so a new
// kind needs a case in each of them. Here an unknown kind fails, which stops the build before the
// text table is indexed.
bool MTrigRatiosAnyGeneratorZPC::drawProblem(Record& record)
{
    switch (m_options->m_nComplexity) {
    case OptionValues::ExactValue:
    case OptionValues::RoundedValue:
        return drawAngle(record);
    case OptionValues::FromPoint:
        return drawPoint(record);
    case OptionValues::FromOneRatio:
        return drawOneRatio(record);
    default:
        return false;
    }
}

MMathList MTrigRatiosAnyGeneratorZPC::ratioPromptList()
{
    switch (m_options->m_nComplexity) {
    case OptionValues::FromPoint:
        return pointPromptList();
    case OptionValues::FromOneRatio:
        return oneRatioPromptList();
    default:
        return anglePromptList();
    }
}

// Function, angle and point are parameters rather than the working members, so that wrong answers
// can pass other values. The one-ratio kind ignores them and answers from the members.
std::optional<MMathList> MTrigRatiosAnyGeneratorZPC::ratioAnswerList(int f, double degrees, const MExpression& x,
                                                                     const MExpression& y) const
{
    switch (m_options->m_nComplexity) {
    case OptionValues::ExactValue:
    case OptionValues::RoundedValue:
        return angleAnswerList(f, degrees);
    case OptionValues::FromPoint:
        return pointAnswerList(f, x, y);
    case OptionValues::FromOneRatio:
        return oneRatioAnswerList();
    default:
        return std::nullopt;
    }
}

std::optional<MMathList> MTrigRatiosAnyGeneratorZPC::makeWrongAnswer()
{
    switch (m_options->m_nComplexity) {
    case OptionValues::ExactValue:
    case OptionValues::RoundedValue:
        return wrongAngleAnswer();
    case OptionValues::FromPoint:
        return wrongPointAnswer();
    case OptionValues::FromOneRatio:
        return wrongOneRatioAnswer();
    default:
        return std::nullopt;
    }
}

// --- Kinds 0 and 1: the value at an angle ------------------------------------------------------

bool MTrigRatiosAnyGeneratorZPC::drawAngle(Record& record)
{
    // The limits of randomIntInRange are included. Rounded problems take a whole degree from 10 to
    // 350 in 40 percent of draws, and a multiple of 5 or a multiple of 10 in the same range in 30
    // percent each.
    const OptionValues& o = *m_options;
    const bool exact = o.m_nComplexity == OptionValues::ExactValue;
    for (int draw = 0; draw < m_maxValueDraws; ++draw) {
        double a = 0.0;
        if (exact) {
            a = randomSpecialAngle(false);
        } else if (percentChance(40)) {
            a = randomIntInRange(10, 350, false);
        } else if (percentChance(50)) {
            a = 5.0 * randomIntInRange(2, 70, false);
        } else {
            a = 10.0 * randomIntInRange(1, 35, false);
        }
        // Adds no, one or two whole turns before the sign is drawn, so 30 can become 390 or 750,
        // and then -390 or -750.
        if (!o.m_bSmallOnly)
            a += kFullTurn * randomIntInRange(0, 2, false);
        if (!o.m_bPositiveOnly && percentChance(50))
            a = -a;
        // Applies only where the angle is drawn as a figure: 175 has the reference angle 5 and is
        // drawn again, while 170 with exactly 10 stays. Each rejected angle uses up one draw of
        // the budget.
        if (o.m_nGiven != OptionValues::Text && referenceAngle(a) < kRatiosAnySmallestDrawnReference)
            continue;
        m_dAngle = a;
        // The signature keeps the signed angle with its whole turns, so 30 and 390 count as
        // different questions.
        record[0] = exact ? kRatiosAnyExactRecord : kRatiosAnyRoundedRecord;
        record[1] = roundToInt(a);
        record[2] = 0;
        record[3] = 0;
        return true;
    }
    return false;
}

// The written form puts the angle after the function name. Otherwise theta takes its place and the
// figure shows the angle.
MMathList MTrigRatiosAnyGeneratorZPC::anglePromptList() const
{
    MMathList prompt;
    prompt.append(MMathObject(trigFunctionName(m_nFunction) + " "));
    if (m_options->m_nGiven == OptionValues::Text) {
        prompt.appendCopies(angleToMathList(m_dAngle, true, m_bRadians == 0));
        return prompt;
    }
    prompt.append(MMathObject(MExpression(MTerm(SymbolCodeTheta, 1, 1))));
    const std::unique_ptr<MShape> figure = makeStandardAngleFigure(0, m_dAngle, 1, 1, 1, m_bRadians == 0);
    prompt.append(MMathObject(*figure));
    return prompt;
}

// Keeps two cases apart: no result when the angle has no exact value to offer, and the answer
// "Undefined" when the function has no value there. The angle is in degrees whatever unit the
// prompt uses.
std::optional<MMathList> MTrigRatiosAnyGeneratorZPC::angleAnswerList(int f, double degrees) const
{
    if (m_options->m_nComplexity == OptionValues::ExactValue) {
        MExpression e;
        if (!exactTrigValue(f, e, degrees, true))
            return std::nullopt;
        // Undefined is itself a proper answer and can be the right choice, so it is returned as a
        // list and not as a failure.
        if (!e.isWellFormed() || isTrigUndefinedAt(f, degrees, true))
            return ratiosAnyUndefined();
        MMathList list;
        list.append(MMathObject(e));
        return list;
    }
    double v = 0.0;
    if (!trigFunctionValue(f, v, degrees, true))
        return ratiosAnyUndefined();
    // A value that rounds to zero from below reads 0.0000, not -0.0000.
    v = roundToFraction(v, kRatiosAnyRoundingDenominator) + 0.0;
    CString text;
    // The fixed format keeps trailing zeros, so one half reads 0.5000 as the directions ask.
    text.format("%.4f", v);
    MMathList list;
    list.assignText(text);
    return list;
}

// Imitates three mistakes: the right function at another angle, another function at the right
// angle, or both drawn afresh. A draw can hit the right value by chance; fillChoices sorts that
// out.
std::optional<MMathList> MTrigRatiosAnyGeneratorZPC::wrongAngleAnswer() const
{
    // Stays 0, the sine, in the unit-confusion branch. For 30 degrees that branch gives x =
    // 0.5236, and the sine of 0.5236 degrees is shown as 0.0091.
    int f = 0;
    double x = 0.0;
    if (m_options->m_nComplexity == OptionValues::ExactValue) {
        switch (randomIntInRange(1, 3, false)) {
        case 3:
            f = m_nFunction;
            x = randomSpecialAngle(false);
            break;
        case 2:
            f = randomIntInRange(0, 5, false);
            x = randomSpecialAngle(false);
            break;
        default:
            f = randomIntInRange(0, 5, false);
            x = m_dAngle;
            break;
        }
    } else if (percentChance(kRatiosAnyUnitConfusionPercent)) {
        // The sine of the angle converted the wrong way, still read as
        // degrees: a calculator in the other mode.
        x = m_bRadians ? radiansToDegrees(m_dAngle) : degreesToRadians(m_dAngle);
    } else {
        switch (randomIntInRange(1, 3, false)) {
        case 3:
            f = m_nFunction;
            x = randomIntInRange(0, 359, false);
            break;
        case 2:
            f = randomIntInRange(0, 5, false);
            x = randomIntInRange(0, 359, false);
            break;
        default:
            f = randomIntInRange(0, 5, false);
            x = m_dAngle;
            break;
        }
    }
    return angleAnswerList(f, x);
}

// Sets the working members but not the options, so the answer methods still follow the kind found
// in m_options.
void MTrigRatiosAnyGeneratorZPC::setAngleProblemForTesting(int function, double degrees, bool radians)
{
    m_nFunction = function;
    m_dAngle = degrees;
    m_bRadians = radians ? 1 : 0;
    m_bRedraw = 0;
}

// --- Questions -------------------------------------------------------------------------------

void MTrigRatiosAnyGeneratorZPC::setQuestionTexts(MExpQuestion& question)
{
    // The index is in range because drawProblem has already failed for any other kind. The lead-in
    // goes to the question, while directions and description go to the set and change with the
    // kind last built.
    const RatiosAnyKindTexts& texts = kRatiosAnyKindTexts[size_t(m_options->m_nComplexity)];
    question.setNumberSuffix(CString(texts.leadIn));
    setStandardDirections(CString(texts.directions));
    setDescription(CString(setdescriptions::fitted(QString::fromUtf8(texts.description))));
}

// Each attempt starts over with fresh draws, and a null result from buildQuestion counts as a
// failed attempt.
std::unique_ptr<MExpQuestion> MTrigRatiosAnyGeneratorZPC::generateQuestion()
{
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

// The problem is built before the question object, so a failed draw creates no question. One that
// cannot get its choices is freed by its unique_ptr on return.
std::unique_ptr<MExpQuestion> MTrigRatiosAnyGeneratorZPC::buildQuestion()
{
    const OptionValues& o = *m_options;
    MMathList prompt;
    MMathList answer;
    Record record{};
    if (!buildProblem(prompt, answer, record))
        return nullptr;

    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(o.m_bMultipleChoice != 0, answersRevealed());
    question->setSignature(kTypeCode, record[0], record[1], record[2], record[3], record[4], record[5]);
    setQuestionTexts(*question);
    question->setPrompt(prompt);
    // The right answer must go in at place 0, because fillChoices writes from place 1 upwards. The
    // scramble therefore has to wait until all choices are placed.
    question->setChoice(0, answer, true);
    // Runs for free-response questions too, so a shortage of wrong choices discards either form.
    if (!fillChoices(*question, answer))
        return nullptr;
    if (o.m_nComplexity == OptionValues::FromOneRatio) {
        // Only options the set has taken change its spacing: a sample of
        // options still being chosen leaves it alone.
        if (sequencegenerators::panelHoldsSetOptions(*this, *m_options))
            setSpaceAfter(kOneRatioSpacing);
        question->setSpaceAfter(kOneRatioSpacing);
    } else {
        question->setSpaceAfter(spaceTrailing());
    }
    question->scrambleChoices(true);
    return question;
}

// Gives each wrong choice its own budget of offers. If the answer is the sine of 30 degrees, an
// offered sine of 150 degrees also means 0.500000000 and is refused.
bool MTrigRatiosAnyGeneratorZPC::fillChoices(MExpQuestion& question, const MMathList& answer)
{
    // Choices are told apart by what they say as well as by how they are
    // written: a wrong answer of the answer's value in another form is
    // refused too.
    QStringList meanings{answerMeaning(answer)};
    for (int index = 1; index < kChoiceCount; ++index) {
        bool placed = false;
        for (int offer = 0; offer < m_maxChoiceOffers && !placed; ++offer) {
            const std::optional<MMathList> wrong = makeWrongAnswer();
            // An empty draw uses up an offer, which keeps the loop finite even when no wrong
            // answer can be made.
            if (!wrong)
                continue;
            const QString meaning = answerMeaning(*wrong);
            if (meanings.contains(meaning))
                continue;
            // setChoice may refuse as well. The meaning is recorded only after a choice is placed,
            // so a refused one does not block later offers.
            placed = question.setChoice(index, *wrong, false);
            if (placed)
                meanings.append(meaning);
        }
        // One unfilled place fails the whole question, so a question never goes out with a gap
        // among its choices.
        if (!placed)
            return false;
    }
    return true;
}
