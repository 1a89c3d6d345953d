/*
 * Builds questions that ask for exact trigonometric values of half and double angles or for the
 * proof of an identity, together with wrong answers for multiple choice. buildQuestion reads the
 * live options, settles the unit, function and multiple, and hands over to one of three builders.
 * In the two value builders a fresh build writes prompt, answer and parameters and keeps the
 * answer's numeric value, while a rebuild reuses members left by the build before it, appends one
 * other answer and refuses an equal value. A builder that fails sets m_restartRequested, and
 * buildQuestion then returns before its closing steps.
 */
#include "questiontypes/trigidentities/MMultipleAngleIdentitiesGenerator.h"

#include "core/ExactTrigValues.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "math/display/MCompoundInequality.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"
#include "model/MExpQuestion.h"
#include "questiontypes/trigidentities/TrigIdentityProofs.h"
#include "questiontypes/trigidentities/MTrigIdentityEngine.h"

#include <array>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MMultipleAngleIdentitiesGenerator, CObject, 1)

namespace multipleangle {

using Set = MMultipleAngleIdentitiesGenerator;
using Fields = MMultipleAngleIdentitiesOptionFields;

// The values angleUnit holds, which are not the option values Degrees and Radians: buildQuestion
// maps one to the other, and angleUnit goes unchanged to setDisplayCodeTree.
constexpr int kDegrees = 90;
constexpr int kRadians = 91;
// The order matters: exactSpecialValue accepts the first three codes as a range, and a rebuild in
// buildGivenRatio draws from 0 to kFunctionCount - 1.
constexpr int kSine = 0;
constexpr int kCosine = 1;
constexpr int kTangent = 2;
constexpr int kCosecant = 3;
constexpr int kSecant = 4;
constexpr int kCotangent = 5;
constexpr int kFunctionCount = 6;
// Right-triangle sides: no side above 20, Pythagorean triples three times
// in four.
constexpr int kTriangleSize = 20;
constexpr int kTriplePercent = 75;
// How often, in percent, the interval given for θ lies one full turn higher, from 360 to 720
// degrees, which puts θ/2 in the third or fourth quadrant.
constexpr int kShiftedPercent = 18;
// Values this close are one value: distinct exact values differ by far more.
constexpr double kSameValueTolerance = 1e-9;

MExpression theta()
{
    return MExpression(MTerm(SymbolCodeTheta, 1, 1));
}

MExpression root(int n)
{
    return MExpression::sqrt(MExpression(n));
}

// √(2 − √k)/2 or √(2 + √k)/2.
MExpression halfRadical(int k, bool plus)
{
    // With k = 3 the minus form is about 0.2588, the sine of 15°, and the plus form about 0.9659,
    // its cosine. With k = 2 they are the sine and cosine of 22.5°.
    const MExpression inner = plus ? MExpression(2) + root(k) : MExpression(2) - root(k);
    return MExpression::sqrt(inner) / MExpression(2);
}

// False both when the expression cannot be evaluated and when the result is infinite or not a
// number. The builders ask for a restart in that case, so value is used only after true.
bool valueOf(const MExpression& expression, double& value)
{
    return expression.evaluate(&value) && std::isfinite(value);
}

bool sameValue(double a, double b)
{
    // The tolerance grows with a once a exceeds 1 in size and stays absolute below that, so values
    // near zero are still compared sensibly.
    return std::fabs(a - b) <= kSameValueTolerance * std::max(1.0, std::fabs(a));
}

// A side with its sign dropped: a rebuild signs the triangle afresh.
MExpression positivePart(const MExpression& side)
{
    return side.startsNegative() ? simplified(-side) : side;
}

double reducedDegrees(double degrees)
{
    // fmod keeps the sign of its first argument, so a negative angle needs one more turn: -15
    // stays -15 here and becomes 345 below.
    double reduced = std::fmod(degrees, 360.0);
    if (reduced < 0)
        reduced += 360.0;
    return reduced;
}

} // namespace multipleangle

namespace ma = multipleangle;

MMultipleAngleIdentitiesGenerator::MMultipleAngleIdentitiesGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kNoFurtherChoices;
    pushOptions();
}

MMultipleAngleIdentitiesGenerator::~MMultipleAngleIdentitiesGenerator() = default;

void MMultipleAngleIdentitiesGenerator::optionsTaken()
{
    // Multiple choice taken gives the set the compact spacing its questions
    // have.
    if (m_multipleChoice && !isProof())
        setSpaceAfter(kMultipleChoiceSpace);
}

bool MMultipleAngleIdentitiesGenerator::setAnswerFormat(int format)
{
    // An unknown format is refused before the proof test, so it fails for proofs as well. For a
    // proof a known format reports success but is not passed on, which leaves the stored format as
    // it was.
    if (format != MQuestion::kMultipleChoice && format != MQuestion::kFreeResponse)
        return false;
    if (isProof())
        return true;
    if (!MRestartGenerator::setAnswerFormat(format))
        return false;
    optionsTaken();
    return true;
}

int MMultipleAngleIdentitiesGenerator::builtAnswerFormat() const
{
    // A proof has no wrong answers to choose from, whatever a record says.
    if (m_options->isProof())
        return MQuestion::kFreeResponse;
    return MModernGenerator<Options>::builtAnswerFormat();
}

std::unique_ptr<MExpQuestion> MMultipleAngleIdentitiesGenerator::generateQuestion()
{
    // The flag has to outlive the builds of one question but not the question itself. Left set, it
    // would make each later proof question give up without a draw.
    m_proofGaveUp = false;
    return MRestartGenerator::generateQuestion();
}

// Compares the reduced angle with sixteen listed ones, four reference angles in four quadrants,
// and writes the value from the family's root and the quadrant's signs. For the cosine of 165°,
// 180 - 15 matches in quadrant 2, the root is 3 and the cosine is the larger radical, so the
// result is -√(2 + √3)/2. No listed angle has the value 0, so 0 can only mean a miss.
MExpression MMultipleAngleIdentitiesGenerator::exactSpecialValue(int function, double degrees)
{
    if (function < ma::kSine || function > ma::kTangent)
        return MExpression(0);
    const double angle = ma::reducedDegrees(degrees);
    // The reference angles, each with the root of its family and whether
    // its sine is the smaller of the two half radicals.
    struct Reference
    {
        double degrees;
        int root;
        bool smallSine;
    };
    static constexpr std::array<Reference, 4> kReferences = {
        {{15.0, 3, true}, {75.0, 3, false}, {22.5, 2, true}, {67.5, 2, false}}};
    for (const Reference& reference : kReferences) {
        for (int quadrant = 1; quadrant <= 4; ++quadrant) {
            double listed = reference.degrees;
            switch (quadrant) {
            case 2: listed = 180.0 - reference.degrees; break;
            case 3: listed = 180.0 + reference.degrees; break;
            case 4: listed = 360.0 - reference.degrees; break;
            default: break;
            }
            if (!nearlyEqual(angle, listed, kStandardToleranceFactor))
                continue;
            const bool sinePositive = quadrant <= 2;
            const bool cosinePositive = quadrant == 1 || quadrant == 4;
            const int k = reference.root;
            MExpression value;
            if (function == ma::kSine) {
                // Sine and cosine take opposite signs under the root, because their squares, (2 -
                // √k)/4 and (2 + √k)/4, must add up to 1. That is why smallSine is negated here
                // and not for the cosine.
                value = ma::halfRadical(k, !reference.smallSine);
                if (!sinePositive)
                    value = -value;
            } else if (function == ma::kCosine) {
                value = ma::halfRadical(k, reference.smallSine);
                if (!cosinePositive)
                    value = -value;
            } else {
                // 2 ∓ √3 for the fifteens, √2 ∓ 1 for the eighths; the
                // negative values as the table writes them.
                const bool positive = sinePositive == cosinePositive;
                // The tangent is positive where sine and cosine agree in sign: 195° gives 2 - √3
                // and 165° gives √3 - 2. The negative forms are written out term by term, so no
                // minus sign stands before a bracket.
                if (k == 3) {
                    if (reference.smallSine)
                        value = positive ? MExpression(2) - ma::root(3) : ma::root(3) - MExpression(2);
                    else
                        value = positive ? MExpression(2) + ma::root(3) : MExpression(-2) - ma::root(3);
                } else {
                    if (reference.smallSine)
                        value = positive ? ma::root(2) - MExpression(1) : MExpression(1) - ma::root(2);
                    else
                        value = positive ? MExpression(1) + ma::root(2) : MExpression(-1) - ma::root(2);
                }
            }
            return simplified(std::move(value));
        }
    }
    return MExpression(0);
}

// Takes sine, cosine and tangent of θ from the sides and puts them into the identity for the asked
// function. The sides must already carry the signs of θ's quadrant. For a double angle those signs
// settle the result and lowerDegrees is not used; a half angle starts from the positive root and
// gets its sign from the interval. Opposite 3, adjacent 4 and hypotenuse 5 give sin 2θ = 2 · 3/5 ·
// 4/5 = 24/25.
MExpression MMultipleAngleIdentitiesGenerator::multipleAngleValue(int function, bool half,
                                                                  const MExpression& opposite,
                                                                  const MExpression& adjacent,
                                                                  const MExpression& hypotenuse, int lowerDegrees)
{
    MExpression s;
    MExpression c;
    MExpression t;
    trigRatioFromSides(s, ma::kSine, opposite, adjacent, hypotenuse);
    trigRatioFromSides(c, ma::kCosine, opposite, adjacent, hypotenuse);
    trigRatioFromSides(t, ma::kTangent, opposite, adjacent, hypotenuse);
    const MExpression one(1);
    const MExpression two(2);
    MExpression value;
    if (!half) {
        switch (function) {
        case ma::kSine: value = two * s * c; break;
        case ma::kCosine: value = two * (c ^ two) - one; break;
        // Needs t² other than 1, that is, legs of different length; buildGivenRatio draws again
        // when they are equal.
        case ma::kTangent: value = two * t / (one - (t ^ two)); break;
        case ma::kCosecant: value = one / (two * s * c); break;
        case ma::kSecant: value = one / (two * (c ^ two) - one); break;
        case ma::kCotangent: value = (one - (t ^ two)) / (two * t); break;
        default: return MExpression::makeParseError();
        }
        return simplified(std::move(value));
    }
    switch (function) {
    case ma::kSine: value = MExpression::sqrt((one - c) / two); break;
    case ma::kCosine: value = MExpression::sqrt((one + c) / two); break;
    case ma::kTangent: value = MExpression::sqrt((one - c) / (one + c)); break;
    case ma::kCosecant: value = MExpression::sqrt(two / (one - c)); break;
    case ma::kSecant: value = MExpression::sqrt(two / (one + c)); break;
    case ma::kCotangent: value = MExpression::sqrt((one + c) / (one - c)); break;
    default: return MExpression::makeParseError();
    }
    // The quadrant of θ/2 from half the interval's lower end.
    const double halfLower = ma::reducedDegrees(lowerDegrees / 2.0);
    const int quadrant = halfLower < 90.0 ? 1 : halfLower < 180.0 ? 2 : halfLower < 270.0 ? 3 : 4;
    bool negative = false;
    switch (function) {
    case ma::kSine:
    case ma::kCosecant: negative = quadrant >= 3; break;
    case ma::kCosine:
    case ma::kSecant: negative = quadrant == 2 || quadrant == 3; break;
    default: negative = quadrant == 2 || quadrant == 4; break;
    }
    if (negative)
        value = -value;
    return simplified(std::move(value));
}

void MMultipleAngleIdentitiesGenerator::pickSpecialAngle()
{
    static constexpr std::array<double, 4> kBaseAngles = {15.0, 22.5, 67.5, 75.0};
    const double base = kBaseAngles[size_t(randomIntInRange(0, 3, false))];
    // The cases put the base angle into quadrants 1 to 4 by the same reflections that
    // exactSpecialValue lists, so it finds each angle picked here. From 22.5 they give 22.5,
    // 157.5, 202.5 and 337.5.
    switch (randomOfFour(28, 26, 23)) {
    case 0: specialAngle = base; break;
    case 1: specialAngle = 180.0 - base; break;
    case 2: specialAngle = base + 180.0; break;
    default: specialAngle = 360.0 - base; break;
    }
    if (angleUnit == ma::kRadians) {
        // In half degrees the angle is a whole number: an exact multiple of
        // π, never a decimal one.
        const int halfDegrees = roundToInt(specialAngle * 2.0);
        // For 157.5° halfDegrees is 315, and 315π/360 simplifies to 7π/8.
        angleExpression = simplified(MExpression(halfDegrees) * MExpression(MTerm(SymbolCodePi, 1, 1)) / MExpression(360));
    } else {
        angleExpression = MExpression(specialAngle);
    }
}

// A fresh build asks for askedFunction at a newly picked angle. A rebuild picks another angle and
// either cosine or tangent, and the exact value found there serves as a wrong answer; it
// overwrites askedFunction, specialAngle and angleExpression but leaves prompt and parameters
// alone.
void MMultipleAngleIdentitiesGenerator::buildGivenAngle(bool keep)
{
    if (keep)
        askedFunction = randomIntInRange(ma::kCosine, ma::kTangent, false);
    pickSpecialAngle();
    MExpression answer = exactSpecialValue(askedFunction, specialAngle);
    double value = 0.0;
    if (!ma::valueOf(answer, value)) {
        m_restartRequested = true;
        return;
    }
    if (keep) {
        // The same value written alike would be refused anyway; written
        // otherwise it would be a second right answer.
        if (m_hasAnswerValue && ma::sameValue(value, m_answerValue)) {
            m_restartRequested = true;
            return;
        }
        m_answer.append(MMathObject(answer));
        return;
    }
    // Kept for the rebuilds that follow, which compare their own value with it and ask for a
    // restart when the two agree.
    m_answerValue = value;
    m_hasAnswerValue = true;
    MExpression argument = angleUnit == ma::kDegrees ? MExpression::withDegreeSigns(angleExpression) : angleExpression;
    MExpression prompt = MExpression::trigFunction(askedFunction, argument);
    prompt.setDisplayCodeTree(angleUnit);
    m_prompt.append(MMathObject(prompt));
    m_answer.append(MMathObject(answer));
    m_params[0] = askedFunction;
    // Stored in tenths of a degree so that the half degrees survive in an integer: 22.5 becomes
    // 225.
    m_params[1] = roundToInt(specialAngle * 10.0);
    m_choiceSource = kFromRebuiltAnswers;
    m_deferredMode = kShuffledByChance;
    m_deferredPercent = 50;
    // The other two functions at the same angle are offered as wrong answers: for sin 15° these
    // are cos 15° and tan 15°.
    for (int function = ma::kSine; function <= ma::kTangent; ++function) {
        if (function != askedFunction)
            addExpressionCandidate(exactSpecialValue(function, specialAngle));
    }
    // The asked value with its sign turned.
    switch (askedFunction) {
    case ma::kSine: addExpressionCandidate(exactSpecialValue(ma::kSine, -specialAngle)); break;
    // Cosine is even, so negating the angle as for sine and tangent would give the right answer
    // again. Half a turn changes the sign instead: cos 195° = -cos 15°.
    case ma::kCosine: addExpressionCandidate(exactSpecialValue(ma::kCosine, specialAngle + 180.0)); break;
    default: addExpressionCandidate(exactSpecialValue(ma::kTangent, -specialAngle)); break;
    }
}

// A fresh build draws a triangle and the function whose ratio is given. A rebuild keeps the side
// lengths and isHalfAngle but draws the asked function, the quadrant and the interval anew, so its
// answer is a plausible result for the same triangle.
void MMultipleAngleIdentitiesGenerator::buildGivenRatio(bool keep)
{
    if (!keep) {
        bool drawn = false;
        for (int draw = 0; draw < kMaxTriangleDraws && !drawn; ++draw) {
            if (!randomRightTriangleSides(adjacent, opposite, hypotenuse, ma::kTriangleSize, ma::kTriplePercent))
                break;
            // Equal legs make t² equal to 1 and cos 2θ equal to 0, and then tan 2θ and sec 2θ
            // would divide by zero.
            drawn = !(adjacent == opposite);
        }
        if (!drawn) {
            m_restartRequested = true;
            return;
        }
        givenFunction = randomIntInRange(ma::kSine, ma::kTangent, false);
    } else {
        // The legs still have the signs of the previous build. A negative adjacent side kept as it
        // is would turn positive when quadrant 2 negates it below.
        adjacent = ma::positivePart(adjacent);
        opposite = ma::positivePart(opposite);
        // Any of the six functions may come up here, while a fresh build asks only for sine,
        // cosine or tangent.
        askedFunction = randomIntInRange(0, ma::kFunctionCount - 1, false);
    }
    const int quadrant = randomIntInRange(1, 4, false);
    const bool shifted = percentChance(ma::kShiftedPercent);
    if (quadrant == 2 || quadrant == 3)
        adjacent = simplified(-adjacent);
    if (quadrant == 3 || quadrant == 4)
        opposite = simplified(-opposite);
    // Quadrant 2 gives 90 to 180, or 450 to 540 when shifted. The extra turn leaves the ratios of
    // θ as they are but moves θ/2 by 180 degrees, which reverses its sine and cosine.
    const int lower = shifted ? 90 * quadrant + 270 : 90 * quadrant - 90;
    const int upper = shifted ? 90 * quadrant + 360 : 90 * quadrant;

    MExpression answer = multipleAngleValue(askedFunction, isHalfAngle != 0, opposite, adjacent, hypotenuse, lower);
    double value = 0.0;
    if (!ma::valueOf(answer, value)) {
        m_restartRequested = true;
        return;
    }
    if (keep) {
        if (m_hasAnswerValue && ma::sameValue(value, m_answerValue)) {
            m_restartRequested = true;
            return;
        }
        m_answer.append(MMathObject(answer));
        return;
    }
    m_answerValue = value;
    m_hasAnswerValue = true;

    MExpression ratio;
    trigRatioFromSides(ratio, givenFunction, opposite, adjacent, hypotenuse);
    MExpression low = angleUnit == ma::kDegrees ? MExpression(lower) : degreesToRadiansExpression(lower);
    MExpression high = angleUnit == ma::kDegrees ? MExpression(upper) : degreesToRadiansExpression(upper);
    if (angleUnit == ma::kDegrees) {
        low = MExpression::withDegreeSigns(low);
        high = MExpression::withDegreeSigns(high);
    }
    m_prompt.appendItemToLine(0, MMathObject(MEquation(MExpression::trigFunction(givenFunction, ma::theta()), ratio)));
    m_prompt.appendItemToLine(0, MMathObject(" where "));
    m_prompt.appendItemToLine(0, MMathObject(MCompoundInequality(low, RelationAtMost, ma::theta(), RelationLess, high)));
    const MExpression argument =
        simplified(isHalfAngle != 0 ? ma::theta() / MExpression(2) : MExpression(2) * ma::theta());
    m_prompt.appendItemToLine(1, MMathObject("Find "));
    m_prompt.appendItemToLine(1, MMathObject(MExpression::trigFunction(askedFunction, argument)));
    m_answer.append(MMathObject(answer));
    m_params[0] = askedFunction;
    m_params[1] = isHalfAngle;
    m_params[2] = givenFunction;
    m_params[3] = lower;
    // The ratio as shown: triangles of one shape (3-4-5 and 6-8-10) give
    // the same question, which their hypotenuses would tell apart.
    m_params[4] = int(ratio.hashValue());
    m_choiceSource = kFromRebuiltAnswers;
}

void MMultipleAngleIdentitiesGenerator::buildProof(const Fields& o)
{
    // Builds of the same question after a failed search end here without spending another draw
    // budget.
    if (m_proofGaveUp) {
        m_restartRequested = true;
        return;
    }
    MTrigIdentityEngine& proofs =
        identityproofs::engineForQuestion(engine, &MTrigIdentityEngine::loadMultipleAngleRules);
    int minSteps = 3;
    int maxSteps = 3;
    if (o.complexity == ProofMedium) {
        minSteps = maxSteps = 4;
    } else if (o.complexity == ProofHard) {
        minSteps = 5;
        maxSteps = 6;
    }
    identityproofs::ProofBudget budget;
    budget.draws = identityproofs::kMaxCategoryDraws;
    MIdentityProof proof;
    // A proof without a table counts as a failure just like an unsuccessful draw, since either way
    // the question is dropped. The step range is 3 for easy, 4 for medium and 5 to 6 for hard.
    if (!identityproofs::drawProof(proofs, minSteps, maxSteps, {CategoryDoubleAngle, CategoryPowerReducing}, proof,
                                   budget)
        || !proof.table()) {
        // The question is dropped: the builds left in it would wait as long
        // again for the same answer.
        m_proofGaveUp = true;
        m_restartRequested = true;
        return;
    }
    identityproofs::fillProofQuestion(proof, m_prompt, m_answer);
    m_params[0] = proof.equation().hash();
    m_choiceSource = kNoFurtherChoices;
}

void MMultipleAngleIdentitiesGenerator::buildQuestion(bool keep)
{
    const Fields o = static_cast<const Fields&>(*m_options);
    if (!o.inRange()) {
        m_restartRequested = true;
        return;
    }
    if (!keep) {
        angleUnit = (o.units == Degrees || (o.units == EitherUnit && percentChance(50))) ? ma::kDegrees : ma::kRadians;
        askedFunction = randomEnabledOf3(o.useSine, o.useCosine, o.useTangent);
        isHalfAngle = (o.multiplier == DoubleAngle || (o.multiplier == EitherMultiplier && percentChance(50))) ? 0 : 1;
        // Forgets the previous question's answer, so that nothing is compared with it before the
        // new value is stored.
        m_hasAnswerValue = false;
    }
    switch (o.complexity) {
    case GivenAngle: buildGivenAngle(keep); break;
    case GivenOtherRatio: buildGivenRatio(keep); break;
    default: buildProof(o); break;
    }
    // Must come before the steps below, because a failed builder may have left m_answer empty and
    // the parameters unset.
    if (m_restartRequested)
        return;
    // Slot 5 is left free by the builders, which use at most slots 0 to 4. It keeps questions of
    // different kinds apart when their other parameters agree.
    m_params[5] = o.complexity;
    if (keep)
        return;
    if (m_options->m_questionType != 0 && !o.isProof()) {
        m_answerSpace = kMultipleChoiceSpace;
    } else {
        // The height can be measured only now that the builder has filled m_answer. Proofs take
        // this way too, whatever the question type says, so a longer proof gets more room.
        MExtent extent;
        m_answer.measure(extent);
        m_answerSpace = extent.height() + kFreeResponseMargin;
    }
}

void MMultipleAngleIdentitiesGenerator::setDefaultDirections()
{
    const Fields o = static_cast<const Fields&>(*m_options);
    QString directions;
    QString description;
    switch (o.complexity) {
    case GivenAngle:
        directions = QStringLiteral("Use the half-angle identities to find the exact value of each.");
        description = QStringLiteral("Half-Angle Identities - Numeric Angle");
        break;
    case GivenOtherRatio:
        directions = QStringLiteral("Find the exact value of each.");
        // The multiplier shows in the description only, not in the directions: HalfAngle gives
        // "Half-Angle - Given Other Ratio + Quadrant".
        description = o.multiplier == DoubleAngle ? QStringLiteral("Double-Angle")
                    : o.multiplier == HalfAngle   ? QStringLiteral("Half-Angle")
                                                  : QStringLiteral("Double/Half-Angle");
        description += QStringLiteral(" - Given Other Ratio + Quadrant");
        break;
    default:
        directions = QStringLiteral("Verify each identity.");
        description = QStringLiteral("Multiple-Angle Identities - Verify Identity");
        description += o.complexity == ProofEasy     ? QStringLiteral(" (Easy)")
                     : o.complexity == ProofMedium ? QStringLiteral(" (Medium)")
                                                   : QStringLiteral(" (Hard)");
        break;
    }
    setDescription(CString(description));
    setStandardDirections(CString(directions));
    // A question that already exists gets the new wording at once; without one there is only the
    // set's own text to change.
    if (m_question)
        m_question->setQuestionText(CString(directions));
}
