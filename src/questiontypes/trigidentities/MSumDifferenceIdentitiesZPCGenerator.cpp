/*
 * Builds questions on the sum and difference formulas of sine, cosine and tangent. buildQuestion
 * draws the unit, the sign and the function, then hands over to the builder of the chosen kind.
 * The numeric and algebraic builders put an answer into m_answer and, on a fresh build, go on to
 * set the prompt, the numbers in m_params and the wrong-answer settings. With keep set they return
 * right after the answer, so the prompt of the question stays while another answer of its kind is
 * produced. A builder whose bounded draws find nothing raises m_restartRequested and returns
 * early.
 */
#include "questiontypes/trigidentities/MSumDifferenceIdentitiesZPCGenerator.h"

#include "core/AngleUtilities.h"
#include "core/ExactTrigValues.h"
#include "core/ExpressionBuilders.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "math/display/MMathList.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"
#include "model/MExpQuestion.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>

IMPLEMENT_RUNTIME_CLASS(MSumDifferenceIdentitiesZPCGenerator, CObject, 1)

namespace sumdifference {

using Set = MSumDifferenceIdentitiesZPCGenerator;

// Qt looks translations up under this context together with the source text; changing either makes
// the lookup fall back to the untranslated text.
const char* const kContext = "MSumDifferenceIdentitiesZPCGenerator";

// These codes go unchanged into MExpression::trigFunction and the exact value tables, so they
// cannot be renumbered here alone.
constexpr int kSine = 0;
constexpr int kCosine = 1;
constexpr int kTangent = 2;
constexpr int kDegreesCode = AngleDegrees;
constexpr int kRadiansCode = AngleRadians;
// The angles whose values the wrong answers of an exact value at an odd
// multiple of 15 degrees are made of: the four values ±(√6 ± √2)/4, or the
// four tangents.
constexpr int kSineCandidateAngles[] = {15, 75, 195, 255};
// tan 15° = 2 - √3 and tan 75° = 2 + √3; 105° and 165° give their negatives.
constexpr int kTangentCandidateAngles[] = {15, 75, 105, 165};
// Misapplied formulas: tries with the tangent's own formula before the
// products of sines and cosines take over.
constexpr int kTangentFormulaTries = 10;
// Multipliers of the variable in an algebraic expression.
constexpr int kMaxMultiplier = 6;

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

MExpression trig(int function, const MExpression& argument)
{
    return MExpression::trigFunction(function, argument);
}

MExpression theta()
{
    return MExpression(MTerm(SymbolCodeTheta, 1, 1));
}

// The exact value at a special angle or an odd multiple of 15 degrees; an
// invalid expression when there is none (the build is then repeated).
MExpression exactValue(int function, int degrees)
{
    MExpression value;
    if (!exactTrigValue(function, value, double(degrees), true))
        return MExpression::makeParseError();
    return value;
}

// The value counts only when the result is true: an infinite or undefined result is refused even
// if the evaluation itself succeeded.
bool evaluates(const MExpression& expression, double& value)
{
    return expression.evaluate(&value) && std::isfinite(value);
}

// A value the exact tables give for an undefined tangent (1/0) is not a
// number.
bool isNumber(const MExpression& expression)
{
    // Validity is tested first, so the parse error that exactValue returns is turned down without
    // being evaluated.
    double value = 0.0;
    return expression.isValid() && evaluates(expression, value);
}

// Compares by value, not by form: √6/4 + √2/4 and (√6 + √2)/4 are different trees but the same
// answer. False also when either side has no finite value.
bool sameNumber(const MExpression& a, const MExpression& b)
{
    double x = 0.0;
    double y = 0.0;
    return evaluates(a, x) && evaluates(b, y) && nearlyEqual(x, y, kStandardToleranceFactor);
}

int hashOf(const MExpression& expression)
{
    return int(expression.hashValue());
}

} // namespace sumdifference

namespace sd = sumdifference;

// The variable starts as θ so that it is usable before any build; buildAlgebraicExpression draws
// its own on each fresh build. The choice source is likewise a starting value, which the numeric
// and algebraic builders replace.
MSumDifferenceIdentitiesZPCGenerator::MSumDifferenceIdentitiesZPCGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kNoFurtherChoices;
    variable = sd::theta();
    pushOptions();
}

MSumDifferenceIdentitiesZPCGenerator::~MSumDifferenceIdentitiesZPCGenerator() = default;

bool MSumDifferenceIdentitiesZPCGenerator::isSpecial(int degrees)
{
    return isSpecialAngle(degrees);
}

// The first factor of every product belongs to a and the second to b, and for a difference that
// order matters: a = 45°, b = 30° gives sin 15°, about 0.259, while swapped angles give -0.259.
// Sine keeps the sign of the question, cosine takes the opposite one, and tangent has the
// question's sign above the fraction line and the opposite one below.
MExpression MSumDifferenceIdentitiesZPCGenerator::expandSumDifference(int sign, int function, const MExpression& a,
                                                                      const MExpression& b)
{
    switch (function) {
    case sd::kSine:
        return sign == 1 ? MExpression::sin(a) * MExpression::cos(b) + MExpression::cos(a) * MExpression::sin(b)
                         : MExpression::sin(a) * MExpression::cos(b) - MExpression::cos(a) * MExpression::sin(b);
    case sd::kCosine:
        return sign == 1 ? MExpression::cos(a) * MExpression::cos(b) - MExpression::sin(a) * MExpression::sin(b)
                         : MExpression::cos(a) * MExpression::cos(b) + MExpression::sin(a) * MExpression::sin(b);
    case sd::kTangent:
        return sign == 1
                   ? (MExpression::tan(a) + MExpression::tan(b)) / (MExpression(1) - MExpression::tan(a) * MExpression::tan(b))
                   : (MExpression::tan(a) - MExpression::tan(b)) / (MExpression(1) + MExpression::tan(a) * MExpression::tan(b));
    default:
        return MExpression(0);
    }
}

// Relies on angleUnit being drawn already. 75 becomes 75° or, in radians, 5π/12.
MExpression MSumDifferenceIdentitiesZPCGenerator::angleExpression(int degrees) const
{
    if (angleUnit == sd::kRadiansCode)
        return degreesExpressionToRadians(MExpression(degrees));
    return MExpression::withDegreeSigns(MExpression(degrees));
}

void MSumDifferenceIdentitiesZPCGenerator::buildQuestion(bool keep)
{
    // A reference to the live options, not a copy, so the choices made on the panel count from the
    // next build on.
    const Values& o = *m_options;
    if (!keep) {
        if (o.unitsChoice == Degrees)
            angleUnit = sd::kDegreesCode;
        else if (o.unitsChoice == EitherUnit)
            angleUnit = percentChance(50) ? sd::kDegreesCode : sd::kRadiansCode;
        else
            angleUnit = sd::kRadiansCode;
        // 1 asks for a sum and -1 for a difference. A rebuild skips this block, because its answer
        // has to belong to the unit and sign of the prompt already shown.
        sign = randomIntInRange(-1, 1, true);
        // Needs at least one enabled function; fieldsTaken and the panel both see to that by
        // falling back to sine.
        functionIndex = randomEnabledOf3(o.useSine, o.useCosine, o.useTangent);
    }
    switch (o.questionKind) {
    case NumericAngle:
        buildNumericAngle(keep);
        break;
    case NumericExpression:
        buildNumericExpression(keep);
        break;
    case AlgebraicExpression:
        buildAlgebraicExpression(keep);
        break;
    case TrigToAlgebra:
        buildTrigToAlgebra(keep);
        break;
    case VerifyIdentity:
        buildVerifyIdentity();
        break;
    default:
        // Neither the panel nor a loaded record gives another kind; a
        // value set on the panel's member directly builds nothing, and a
        // question without a prompt must never come of it.
        m_restartRequested = true;
        return;
    }
    if (m_restartRequested)
        return;
    // The builders give slots 0 to 2 different meanings, so the kind is stored beside them:
    // without it, equal numbers from two kinds would look like one question.
    m_params[5] = o.questionKind;
    if (keep)
        return;
    if (o.m_questionType != 0) {
        m_answerSpace = kCompactAnswerSpace;
    } else {
        // Free response gets room according to the answer: one measuring 300 high leaves 300 + 400
        // = 700.
        MExtent extent;
        m_answer.measure(extent);
        m_answerSpace = extent.height() + kFreeResponseMargin;
    }
}

void MSumDifferenceIdentitiesZPCGenerator::setDefaultDirections()
{
    // The starting texts are those of the numeric angle kind. The numeric expression kind shares
    // its directions and replaces only the description.
    const char* directions = "Find the exact value of each.";
    const char* description = "Angle Sum/Difference - Numeric Angle";
    switch (m_options->questionKind) {
    case NumericExpression:
        description = "Angle Sum/Difference - Numeric Expression";
        break;
    case AlgebraicExpression:
        directions = "Simplify.";
        description = "Angle Sum/Difference - Algebraic Expression";
        break;
    case TrigToAlgebra:
        directions = "Write each trigonometric expression as an algebraic expression.";
        description = "Angle Sum/Difference - Trig to Algebra";
        break;
    case VerifyIdentity:
        directions = "Verify each identity.";
        description = "Angle Sum/Difference - Verify Identity";
        break;
    default:
        break;
    }
    const CString text(sd::tr(directions));
    setDescription(CString(sd::tr(description)));
    setStandardDirections(text);
    // The set can be without a question here, so the text is passed on only when there is one.
    if (m_question)
        m_question->setQuestionText(text);
}

// --- Exact values at odd multiples of 15 degrees ------------------------------------------

void MSumDifferenceIdentitiesZPCGenerator::buildNumericAngle(bool keep)
{
    int d = 0;
    int c = 0;
    int b = 0;
    bool drawn = false;
    // Adds or subtracts two special angles until the result is not special itself: 45 + 30 = 75 is
    // kept, 60 + 30 = 90 is drawn again. A rebuild draws a new angle for the same function and
    // sign.
    for (int draw = 0; draw < kMaxDraws && !drawn; ++draw) {
        d = roundToInt(randomSpecialAngle(true));
        c = roundToInt(randomSpecialAngle(true));
        b = d + sign * c;
        drawn = !isSpecial(b);
    }
    MExpression answer;
    if (!drawn || !exactTrigValueFifteens(functionIndex, double(b), answer)) {
        m_restartRequested = true;
        return;
    }
    // Has to be stored before the keep return, since a rebuild wants nothing else, and before
    // addMisappliedFormulaCandidate, which reads it back.
    m_answer = MMathList(MMathObject(answer));
    if (keep)
        return;

    MExpression prompt = sd::trig(functionIndex, angleExpression(b));
    // sin(5π/12) is read in radians, as the expression prompts are.
    prompt.setDisplayCodeTree(angleUnit);
    m_prompt = MMathList(MMathObject(prompt));
    // The angle and the function are the question: sin 75° reached as
    // 45° + 30° and as 120° - 45° reads the same, so the sign stays out.
    m_params[0] = b;
    m_params[1] = 0;
    m_params[2] = functionIndex;
    m_choiceSource = kFromRebuiltAnswers;
    m_deferredMode = kShuffled;

    // The drawn angle can lie outside one turn, for example 330 + 45 = 375, so it is reduced to 15
    // before being compared with the candidate angles.
    const int r = roundToInt(normalizeDegrees(double(b)));
    const bool tangent = functionIndex == sd::kTangent;
    // The sine angles serve cosine too, because cos 15°, 75°, 195° and 255° run through the same
    // four values. For b = 75 the loop passes over 75 and offers the values at 15, 195 and 255.
    for (int angle : tangent ? sd::kTangentCandidateAngles : sd::kSineCandidateAngles) {
        MExpression value;
        if (angle != r && exactTrigValueFifteens(functionIndex, double(angle), value))
            addExpressionCandidate(value);
    }
    // The other function is taken across the line between sine or cosine and tangent. Swapping
    // sine for cosine would add nothing new: cos 75° is sin 15°, which is one of the four values
    // above.
    const int other = tangent ? (percentChance(50) ? sd::kSine : sd::kCosine) : sd::kTangent;
    MExpression value;
    if (exactTrigValueFifteens(other, double(r), value))
        addExpressionCandidate(value);
    // The result can be ignored: if the draws run out, the question simply has one candidate
    // fewer.
    addMisappliedFormulaCandidate(d, c);
}

// Recombines the exact values at d and c in a wrong way until the outcome is a number, is not an
// integer and differs from the answer. Sine and cosine use two random products added or
// subtracted. Tangent first tries its formula with the wrong sign in the denominator: for 45° and
// 30° that is (1 + t)/(1 + t) = 1 with t = tan 30°, which is refused as an integer, and after ten
// tries the products take over.
bool MSumDifferenceIdentitiesZPCGenerator::addMisappliedFormulaCandidate(int d, int c)
{
    // m_answer must already hold a single expression; the pointer is dereferenced unchecked.
    const MExpression answer = *m_answer.singleExpression();
    for (int tries = 1; tries <= kMaxDraws; ++tries) {
        MExpression value;
        if (functionIndex != sd::kTangent || tries > sd::kTangentFormulaTries) {
            const MExpression p = sd::exactValue(percentChance(50) ? sd::kSine : sd::kCosine, d)
                                * sd::exactValue(percentChance(50) ? sd::kSine : sd::kCosine, c);
            const MExpression q = sd::exactValue(percentChance(50) ? sd::kSine : sd::kCosine, d)
                                * sd::exactValue(percentChance(50) ? sd::kSine : sd::kCosine, c);
            value = percentChance(50) ? p - q : p + q;
        } else {
            const MExpression td = sd::exactValue(sd::kTangent, d);
            const MExpression tc = sd::exactValue(sd::kTangent, c);
            value = percentChance(50) ? (td + tc) / (MExpression(1) + td * tc)
                                      : (td - tc) / (MExpression(1) - td * tc);
        }
        // Simplified before the tests, because isInteger looks at the simplified form and the
        // candidate is added in it.
        value.simplify(MExpression::CommandSimplify);
        if (!sd::isNumber(value) || value.isInteger())
            continue;
        // A product of the right factors is the identity itself: that
        // candidate would be a second right answer written otherwise.
        if (sd::sameNumber(value, answer))
            continue;
        addExpressionCandidate(value);
        return true;
    }
    return false;
}

// --- Exact values of expanded formulas ----------------------------------------------------

void MSumDifferenceIdentitiesZPCGenerator::buildNumericExpression(bool keep)
{
    // A rebuild may use any of the three functions, enabled or not, which widens the range of
    // wrong answers. From then on functionIndex is no longer that of the prompt; m_params[1] keeps
    // it.
    if (keep)
        functionIndex = randomIntInRange(0, 2, false);
    int target = 0;
    bool drawn = false;
    for (int draw = 0; draw < kMaxDraws && !drawn; ++draw) {
        target = roundToInt(randomSpecialAngle(percentChance(50)));
        // Zero leaves no room for a split from 1 to target - 1. Tangent is undefined at 90° and
        // 270°, both of which leave 90 when divided by 180.
        drawn = target != 0 && !(functionIndex == sd::kTangent && target % 180 == 90);
    }
    const bool radians = angleUnit == sd::kRadiansCode;
    int first = 0;
    int second = 0;
    bool split = false;
    // Splits the target into two angles. For 60 as a sum, degrees draw first from 1 to 59, say 17
    // + 43, while radians draw tens from 10 to 50. As a difference, 60 gives 61 to 119 in degrees
    // and the tens from 60 to 110 in radians. Without a target the loop does not run, so the test
    // of split below covers both failures.
    for (int draw = 0; draw < kMaxDraws && drawn && !split; ++draw) {
        if (sign == 1) {
            first = radians ? 10 * randomIntInRange(1, (target - 1) / 10, false) : randomIntInRange(1, target - 1, false);
            second = target - first;
        } else {
            first = radians ? 10 * randomIntInRange((target + 1) / 10, (2 * target - 1) / 10, false)
                            : randomIntInRange(target + 1, 2 * target - 1, false);
            second = first - target;
        }
        // With a special angle some factors could be worked out one by one; two others make the
        // formula itself the way to the answer.
        split = !isSpecial(first) && !isSpecial(second);
    }
    if (!split) {
        m_restartRequested = true;
        return;
    }
    m_answer = MMathList(MMathObject(sd::exactValue(functionIndex, target)));
    if (keep)
        return;

    const MExpression a = radians ? degreesToRadiansExpression(double(first))
                                  : MExpression::withDegreeSigns(MExpression(first));
    const MExpression b = radians ? degreesToRadiansExpression(double(second))
                                  : MExpression::withDegreeSigns(MExpression(second));
    // The expansion is left unsimplified, since recognising it is the task.
    MExpression prompt = expandSumDifference(sign, functionIndex, a, b);
    if (radians)
        prompt.setDisplayCodeTree(sd::kRadiansCode);
    m_prompt = MMathList(MMathObject(prompt));
    m_params[0] = target;
    m_params[1] = functionIndex;
    m_params[2] = first;
    m_choiceSource = kFromRebuiltAnswers;
}

// --- Expanded formulas in one variable ------------------------------------------------------

void MSumDifferenceIdentitiesZPCGenerator::buildAlgebraicExpression(bool keep)
{
    if (!keep) {
        // The list belongs to one question: a fresh build empties it, and the rebuilds that follow
        // add to it.
        m_cosineMultiplesShown.clear();
        if (percentChance(30))
            variable = sd::theta();
        else
            randomVariable(variable, "uvx");
    }
    // Cosine is even: a rebuilt cos(3x) would be the answer cos(-3x) again,
    // or another wrong answer again.
    const bool cosine = functionIndex == sd::kCosine;
    const auto shown = [this](int multiple) {
        return std::find(m_cosineMultiplesShown.begin(), m_cosineMultiplesShown.end(), std::abs(multiple))
            != m_cosineMultiplesShown.end();
    };
    int g = 0;
    int h = 0;
    int e = 0;
    bool drawn = false;
    for (int draw = 0; draw < kMaxDraws && !drawn; ++draw) {
        g = randomIntInRange(-sd::kMaxMultiplier, sd::kMaxMultiplier, true);
        h = randomIntInRange(-sd::kMaxMultiplier, sd::kMaxMultiplier, true);
        e = g + sign * h;
        // A multiple of 0, as from g = 3 and h = -3 in a sum, would leave no variable in the
        // answer. The check for repeats applies to rebuilds only, where the list already holds
        // earlier cosines.
        drawn = e != 0 && !(keep && cosine && shown(e));
    }
    if (!drawn) {
        m_restartRequested = true;
        return;
    }
    const MExpression s = simplified(MExpression(e) * variable);
    m_answer = MMathList(MMathObject(sd::trig(functionIndex, s)));
    // Recorded before the keep return, so that each rebuilt cosine also blocks its own repetition.
    if (cosine)
        m_cosineMultiplesShown.push_back(std::abs(e));
    if (keep)
        return;

    m_prompt = MMathList(MMathObject(expandSumDifference(sign, functionIndex, simplified(MExpression(g) * variable),
                                                         simplified(MExpression(h) * variable))));
    // h stays within -6 to 6, so each pair has its own number: g = 3, h = -2 gives 298.
    m_params[0] = 100 * g + h;
    m_params[1] = functionIndex;
    m_params[2] = sign;
    m_choiceSource = kFromRebuiltAnswers;
    m_deferredMode = kByChance;
    m_deferredPercent = 75;
    if (functionIndex == sd::kSine)
        addExpressionCandidate(sd::trig(sd::kCosine, s));
    else if (functionIndex == sd::kCosine)
        addExpressionCandidate(sd::trig(sd::kSine, s));
    // The wrong sign between the multiples: for sin with g = 4, h = 2 in a sum the answer is sin
    // 6x, and cos 6x, sin 2x and cos 2x become candidates. With g = 3, h = 3 the difference is 0
    // and nothing is added. Under cosine this multiple joins the list too, or a rebuild could
    // offer it again.
    if (g != sign * h) {
        if (cosine)
            m_cosineMultiplesShown.push_back(std::abs(g - sign * h));
        const MExpression difference = simplified(MExpression(g - sign * h) * variable);
        addExpressionCandidate(sd::trig(functionIndex, difference));
        if (functionIndex == sd::kSine)
            addExpressionCandidate(sd::trig(sd::kCosine, difference));
        else if (functionIndex == sd::kCosine)
            addExpressionCandidate(sd::trig(sd::kSine, difference));
    }
}
