/*
 * Builds questions that turn a product of two sines or cosines into a sum or difference, or the
 * reverse, with a key and wrong answers. A build fixes the unit, kind of argument, coefficient,
 * direction and function pair, then draws the arguments and writes prompt and answer from them.
 * These members stay in place after the build, because each wrong answer is worked out from the
 * same arguments, coefficient and answer. A build that finds no arguments, or a wrong answer that
 * cannot be found, sets the restart flag instead of reporting an error.
 */
#include "questiontypes/trigidentities/MProductToSumIdentitiesGenerator.h"

#include "core/AngleUtilities.h"
#include "core/ExactTrigValues.h"
#include "core/ExpressionBuilders.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MProductToSumIdentitiesGenerator, CObject, 1)

namespace producttosum {

using Set = MProductToSumIdentitiesGenerator;
using Fields = MProductToSumIdentitiesOptionFields;

const char* const kContext = "MProductToSumIdentitiesGenerator";

constexpr int kSine = 0;
constexpr int kCosine = 1;
// Number type of randomNumberExpression: integers.
constexpr int kIntegerNumbers = 3;
constexpr int kMaxCoefficient = 5;
// A coefficient of -1 would read as a mere sign.
constexpr int kRefusedCoefficient = -1;
// Algebraic arguments: multiples of the variable from these half sums and
// half differences; numeric ones: degrees.
constexpr int kMaxAlgebraicMultiple = 12;
constexpr int kMaxNumericAngle = 179;
// Values this close are one value: exact values differ by far more.
constexpr double kSameValueTolerance = 1e-9;

// The helpers here are free functions without a class translation context, so the context is named
// explicitly. Changing that name would detach the texts from translations filed under it.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

MExpression trig(int function, const MExpression& argument)
{
    return MExpression::trigFunction(function, argument);
}

// Dividing two expressions keeps the factor an exact fraction; 1 / 2 in plain integers would be 0.
MExpression half()
{
    return MExpression(1) / MExpression(2);
}

// Works on its by-value copy and returns it, so a caller can simplify in the middle of a formula
// without touching its own expression.
MExpression simplified(MExpression expression, int command = MExpression::CommandSimplify)
{
    expression.simplify(command);
    return expression;
}

// A sum or difference of two draws when the sum is even, halved for the
// product-to-sum direction; false for an odd sum there.
bool combine(bool sumToProduct, int c, int b, int& first, int& second)
{
    // The two results are chosen so that the identity leads back to the draws. Draws 50 and 20
    // give 70 and 30 for sum to product, whose half sum and half difference are 50 and 20; in the
    // other direction they give 35 and 15, whose sum and difference are again 50 and 20.
    if (sumToProduct) {
        first = c + b;
        second = c - b;
        return true;
    }
    // Sum and difference of two integers are both even or both odd, so one test covers both
    // halves. Draws 50 and 15 add up to 65 and are refused, as their halves would not be whole.
    if ((c + b) % 2 != 0)
        return false;
    first = (c + b) / 2;
    second = (c - b) / 2;
    return true;
}

// At these angles sine and cosine are 0, 1 or -1, which would leave a prompt with a trivial term.
bool isRightAngleMultiple(int degrees)
{
    return degrees % 90 == 0;
}

int hashOf(const MExpression& expression)
{
    return int(expression.hashValue());
}

} // namespace producttosum

namespace ptos = producttosum;

// The builders read the options object rather than the inherited fields, so the defaults are
// pushed there at once.
MProductToSumIdentitiesGenerator::MProductToSumIdentitiesGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromWrongChoice;
    pushOptions();
}

MProductToSumIdentitiesGenerator::~MProductToSumIdentitiesGenerator() = default;

// Relies on the simplifier itself instead of a table of angles: a sine rewritten as 1/2, as for
// 30, leaves no trig function to count, while one that stays a sine is counted.
bool MProductToSumIdentitiesGenerator::hasExactSine(int degrees)
{
    MExpression sine = ptos::trig(ptos::kSine, MExpression(degrees));
    sine.simplify(MExpression::CommandSimplify);
    return sine.trigFunctionsUsed() == 0;
}

// Draws the angles of the answer first and derives the prompt's arguments from them, repeating
// until the pair passes the tests of its branch. The members are written only after a successful
// draw, so a false return leaves the previous arguments in place.
bool MProductToSumIdentitiesGenerator::drawArguments(const Fields& o)
{
    int a = 0;
    int b = 0;
    bool drawn = false;
    for (int draw = 0; draw < kMaxArgumentDraws && !drawn; ++draw) {
        if (o.m_nComplexity == ExactValue) {
            const int s1 = roundToInt(randomSpecialAngle(percentChance(80)));
            const int s2 = roundToInt(randomSpecialAngle(percentChance(80)));
            if (!ptos::combine(m_bSumToProduct, s1, s2, a, b))
                continue;
            // The draws are special angles, so the answer can be worked out exactly, but the
            // prompt's two angles must not both be special, or it could be evaluated without the
            // identity. Requiring b > 0 also refuses equal draws and a first draw smaller than the
            // second.
            drawn = a > 0 && b > 0 && !ptos::isRightAngleMultiple(a) && !ptos::isRightAngleMultiple(b)
                 && !(isSpecialAngle(a) && isSpecialAngle(b));
        } else if (m_bAlgebraic) {
            const int c = randomIntInRange(1, ptos::kMaxAlgebraicMultiple, false);
            const int d = randomIntInRange(1, ptos::kMaxAlgebraicMultiple, false);
            if (!ptos::combine(m_bSumToProduct, c, d, a, b))
                continue;
            drawn = a > 0 && b > 0 && !hasExactSine(c) && !hasExactSine(d);
        } else {
            const int c = randomIntInRange(1, ptos::kMaxNumericAngle, false);
            const int d = randomIntInRange(1, ptos::kMaxNumericAngle, false);
            if (!ptos::combine(m_bSumToProduct, c, d, a, b))
                continue;
            // Here the answer should keep its functions, so draws whose sine has an exact form are
            // refused as well; they are the angles the answer will show.
            drawn = a > 0 && b > 0 && !ptos::isRightAngleMultiple(a) && !ptos::isRightAngleMultiple(b)
                 && !(isSpecialAngle(a) && isSpecialAngle(b)) && !hasExactSine(c) && !hasExactSine(d);
        }
    }
    if (!drawn)
        return false;
    if (o.m_nComplexity != ExactValue && m_bAlgebraic) {
        m_argumentA = ptos::simplified(MExpression(a) * m_variable);
        m_argumentB = ptos::simplified(MExpression(b) * m_variable);
    } else {
        // Numeric arguments are stored as bare degree numbers whatever the unit of the question.
        // Degree signs and radians are put on copies later, by the prompt and the answer.
        m_argumentA = MExpression(a);
        m_argumentB = MExpression(b);
    }
    // After a swap the first argument is the smaller, so the difference
    // comes out negative unless positive arguments are asked for.
    if (percentChance(o.m_bPositiveArgumentsOnly ? 50 : 20))
        swapExpressions(m_argumentA, m_argumentB);
    return true;
}

// Meant to be called once a question: with a coefficient other than 1 the form is picked by
// chance, so a second call may write the same value differently.
MExpression MProductToSumIdentitiesGenerator::prompt() const
{
    MExpression a = m_argumentA;
    MExpression b = m_argumentB;
    if (!m_bAlgebraic) {
        if (m_nAngleUnit == AngleRadians) {
            a = ptos::simplified(degreesExpressionToRadians(a));
            b = ptos::simplified(degreesExpressionToRadians(b));
        } else {
            a = MExpression::withDegreeSigns(a);
            b = MExpression::withDegreeSigns(b);
        }
    }
    using ptos::kCosine;
    using ptos::kSine;
    using ptos::trig;
    MExpression node;
    if (m_bSumToProduct) {
        switch (m_nFunctionPair) {
        case 0: node = trig(kSine, a) + trig(kSine, b); break;
        case 1: node = trig(kSine, a) - trig(kSine, b); break;
        case 2: node = trig(kCosine, a) + trig(kCosine, b); break;
        default: node = trig(kCosine, a) - trig(kCosine, b); break;
        }
    } else {
        switch (m_nFunctionPair) {
        case 0: node = trig(kSine, a) * trig(kSine, b); break;
        case 1: node = trig(kCosine, a) * trig(kCosine, b); break;
        case 2: node = trig(kSine, a) * trig(kCosine, b); break;
        default: node = trig(kCosine, a) * trig(kSine, b); break;
        }
    }
    // Without a coefficient the node is returned as built, so the simplifier has no chance to
    // rewrite the expression the student is to transform.
    if (m_coefficient.equalsInteger(1))
        return node;
    return ptos::simplified(m_coefficient * node,
                            percentChance(50) ? MExpression::CommandSimplify : MExpression::CommandNormalForm);
}

void MProductToSumIdentitiesGenerator::answerArguments(int complexity, MExpression& a, MExpression& b) const
{
    a = m_argumentA;
    b = m_argumentB;
    if (complexity == ExactValue && m_nAngleUnit == AngleRadians) {
        a = ptos::simplified(degreesExpressionToRadians(a));
        b = ptos::simplified(degreesExpressionToRadians(b));
    } else if (!m_bAlgebraic && complexity != ExactValue && m_nAngleUnit == AngleDegrees) {
        a = MExpression::withDegreeSigns(a);
        b = MExpression::withDegreeSigns(b);
    }
}

// Arguments 70 and 30 give 50 and 20 for sum to product. Swapped to 30 and 70 they give 50 and
// -20; with positive arguments only, the second becomes 20 and negated is set. The caller must
// then turn the sign of each sine of the second angle, while a cosine is unchanged. The first
// angle needs no such test, as both arguments are drawn positive.
void MProductToSumIdentitiesGenerator::answerAngles(const Fields& o, MExpression& first, MExpression& second,
                                                    bool& negated) const
{
    MExpression a;
    MExpression b;
    answerArguments(o.m_nComplexity, a, b);
    if (m_bSumToProduct) {
        first = ptos::simplified((a + b) / MExpression(2));
        second = ptos::simplified((a - b) / MExpression(2));
    } else {
        first = ptos::simplified(a + b);
        second = ptos::simplified(a - b);
    }
    negated = o.m_bPositiveArgumentsOnly && second.startsNegative();
    if (negated)
        second = ptos::simplified(second * MExpression(-1));
}

// The key and the wrong answers both pass through here, so they are written in the same manner.
// The coefficient goes in before the simplification so that it is merged with the 2 or 1/2 of the
// identity.
MExpression MProductToSumIdentitiesGenerator::finished(MExpression expression, const MExpression& coefficient) const
{
    if (!coefficient.equalsInteger(1))
        expression = coefficient * expression;
    expression.setDisplayCodeTree(m_nAngleUnit);
    expression.simplify(MExpression::CommandSimplify);
    return expression;
}

MExpression MProductToSumIdentitiesGenerator::answer(const Fields& o) const
{
    using ptos::kCosine;
    using ptos::kSine;
    using ptos::trig;
    MExpression p;
    MExpression q;
    bool negated = false;
    answerAngles(o, p, q, negated);
    MExpression result;
    if (m_bSumToProduct) {
        // 2 sin P cos Q, 2 cos P sin Q, 2 cos P cos Q, -2 sin P sin Q; the
        // sine of a negated Q turns the sign.
        switch (m_nFunctionPair) {
        case 0: result = MExpression(2) * trig(kSine, p) * trig(kCosine, q); break;
        // For sin 30° - sin 70° the second angle is -20°, so 2 cos 50° sin(-20°) is written as -2
        // cos 50° sin 20°.
        case 1: result = MExpression(negated ? -2 : 2) * trig(kCosine, p) * trig(kSine, q); break;
        case 2: result = MExpression(2) * trig(kCosine, p) * trig(kCosine, q); break;
        default: result = MExpression(negated ? 2 : -2) * trig(kSine, p) * trig(kSine, q); break;
        }
    } else {
        // With S = p and D = q: 1/2 (cos D - cos S), 1/2 (cos D + cos S),
        // 1/2 (sin S + sin D), 1/2 (sin S - sin D).
        switch (m_nFunctionPair) {
        case 0: result = ptos::half() * (trig(kCosine, q) - trig(kCosine, p)); break;
        case 1: result = ptos::half() * (trig(kCosine, q) + trig(kCosine, p)); break;
        case 2:
            // For sin 15° cos 35° the sum is 50° and the difference -20°, so the plus of the
            // identity becomes a minus: 1/2 (sin 50° - sin 20°).
            result = negated ? ptos::half() * (trig(kSine, p) - trig(kSine, q))
                             : ptos::half() * (trig(kSine, p) + trig(kSine, q));
            break;
        default:
            result = negated ? ptos::half() * (trig(kSine, p) + trig(kSine, q))
                             : ptos::half() * (trig(kSine, p) - trig(kSine, q));
            break;
        }
    }
    return finished(std::move(result), m_coefficient);
}

void MProductToSumIdentitiesGenerator::buildQuestion(bool /*keepParameters*/)
{
    // The rule of the panel holds for every record, also one that was
    // saved without it: radians only with exact values.
    const Fields o = m_options->withRules();
    m_nAngleUnit = (o.m_nUnits == Degrees || (o.m_nUnits == EitherUnit && percentChance(50)))
                       ? AngleDegrees
                       : AngleRadians;
    m_bAlgebraic = !(o.m_nAngles == Numeric || (o.m_nAngles == EitherAngles && percentChance(50)));
    if (percentChance(33))
        m_variable = MExpression(MTerm(SymbolCodeTheta, 1, 1));
    else
        randomVariable(m_variable, "xAB");
    if (percentChance(50))
        randomNumberExpression(m_coefficient, -ptos::kMaxCoefficient, ptos::kMaxCoefficient, ptos::kIntegerNumbers,
                               true, ptos::kRefusedCoefficient, 0, 0);
    else
        m_coefficient = MExpression(1);
    // Exact values do not name a direction, so one is picked by chance; the other two kinds fix
    // it. It must be settled before the arguments are drawn, since combine depends on it.
    if (o.m_nComplexity == ExactValue)
        m_bSumToProduct = !percentChance(50);
    else
        m_bSumToProduct = o.m_nComplexity == SumToProduct;
    m_nFunctionPair = randomIntInRange(0, 3, false);
    // Leaves before anything is appended to the prompt or the answer, so a failed draw adds no
    // partial content.
    if (!drawArguments(o)) {
        m_restartRequested = true;
        return;
    }

    m_answerExpression = answer(o);
    // Both caches belong to the previous question's arguments and coefficient; kept, they would
    // supply wrong answers to a different question.
    m_wrongAngles.reset();
    m_wrongChoices.fill(std::nullopt);
    m_prompt.append(MMathObject(prompt()));
    m_answer.append(MMathObject(m_answerExpression));

    int first = ptos::hashOf(m_argumentA);
    int second = ptos::hashOf(m_argumentB);
    // Sorting makes the parameters independent of the order of the arguments, so questions that
    // differ only by a swap get equal values.
    sort2Ints(first, second);
    m_params[0] = first;
    m_params[1] = second;
    m_params[2] = ptos::hashOf(m_coefficient);
    m_params[3] = m_bSumToProduct ? 1 : 0;
    m_params[4] = m_nFunctionPair;
    m_params[5] = 0;
}

void MProductToSumIdentitiesGenerator::setDefaultDirections()
{
    const Fields o = m_options->withRules();
    const QString ending = o.m_bPositiveArgumentsOnly ? ptos::tr(" with positive arguments.") : ptos::tr(".");
    QString directions;
    if (o.m_nComplexity == ProductToSum) {
        setDescription(CString(ptos::tr("Product-to-Sum Identities")));
        directions = ptos::tr("Write each product as a sum or difference") + ending;
    } else if (o.m_nComplexity == SumToProduct) {
        setDescription(CString(ptos::tr("Sum-to-Product Identities")));
        directions = ptos::tr("Write each sum or difference as a product") + ending;
    } else {
        // Longer than a set's description holds: cut at a whole word.
        setDescription(CString(setdescriptions::fitted(ptos::tr("Exact Values and Product-to-Sum and Sum-to-Product Identities"))));
        directions = ptos::tr("Find the exact value of each expression.");
    }
    setStandardDirections(CString(directions));
    if (m_question)
        m_question->setQuestionText(CString(directions));
}

// Decides whether a wrong answer is right after all. An expression that cannot be evaluated to a
// number counts as different.
bool MProductToSumIdentitiesGenerator::sameValue(const MExpression& a, const MExpression& b) const
{
    // Variables: equal as functions. Numbers: a degree sign is a factor
    // of its own, 1 in the question's degree unit.
    if (m_bAlgebraic)
        return MExpression::numericallyEquivalent(a, b);
    double valueA = 0.0;
    double valueB = 0.0;
    if (!a.evaluate(&valueA, SymbolCodeDegrees, 1.0) || !b.evaluate(&valueB, SymbolCodeDegrees, 1.0))
        return false;
    // The tolerance grows with values above 1 and stays absolute below: 1e-8 for a value of 10,
    // 1e-9 for 0.5.
    return std::fabs(valueA - valueB) <= ptos::kSameValueTolerance * std::max(1.0, std::fabs(valueA));
}

void MProductToSumIdentitiesGenerator::makeWrongChoice(MMathList& out)
{
    using ptos::kCosine;
    using ptos::kSine;
    using ptos::trig;
    const Fields o = m_options->withRules();
    for (int pass = 0; pass < kMaxWrongChoicePasses; ++pass) {
        if (m_bSumToProduct && m_wrongChoiceTries == kScaleCoefficientAttempt) {
            // The answer keeps its original coefficient, so the scaled mix-ups move away from it
            // in value. The cached ones carry the old coefficient and are dropped, while the
            // angles do not depend on it and stay.
            m_coefficient = ptos::simplified(m_coefficient * MExpression(randomIntInRange(2, 3, false)));
            m_wrongChoices.fill(std::nullopt);
        }
        if (!m_wrongAngles) {
            WrongAngles angles;
            answerAngles(o, angles.first, angles.second, angles.negated);
            m_wrongAngles = std::move(angles);
        }
        const WrongAngles& angles = *m_wrongAngles;
        // The draws of one mix-up, in their order; equal draws give an
        // equal wrong answer, which is worked out once a question.
        const bool firstSine = percentChance(50);
        const bool secondSine = percentChance(50);
        const bool exchanged = percentChance(50);
        const bool plus = percentChance(50);
        // Each draw is one bit of the index, which gives the 16 slots. First sine and exchanged
        // without the other two is 1 + 4, slot 5.
        std::optional<MExpression>& cached =
            m_wrongChoices[size_t(int(firstSine) | int(secondSine) << 1 | int(exchanged) << 2 | int(plus) << 3)];
        if (!cached) {
            MExpression f1 = trig(firstSine ? kSine : kCosine, angles.first);
            MExpression f2;
            if (secondSine)
                f2 = angles.negated ? -trig(kSine, angles.second) : trig(kSine, angles.second);
            else
                f2 = trig(kCosine, angles.second);
            // Exchanging changes the value only of a difference, f1 - f2 becoming f2 - f1; a
            // product or a sum merely changes its order.
            if (exchanged)
                swapExpressions(f1, f2);
            MExpression result;
            if (m_bSumToProduct)
                result = MExpression(plus ? 2 : -2) * f1 * f2;
            else
                result = plus ? ptos::half() * (f1 + f2) : ptos::half() * (f1 - f2);
            cached = finished(std::move(result), m_coefficient);
        }
        const MExpression& result = *cached;
        // A difference can cancel, as cos 60° - sin 30° does. Refused results stay cached, so
        // drawing the same mix-up again costs only the comparison.
        if (result.equalsInteger(0))
            continue;
        // A mix-up can still equal the answer in value while written
        // otherwise (cos 45° for sin 45°, say): no key may hold two right
        // answers.
        if (sameValue(result, m_answerExpression))
            continue;
        out = MMathList(MMathObject(result));
        return;
    }
    // Only a question whose every mix-up is 0 or the answer gets here: it is
    // built afresh.
    m_restartRequested = true;
}
