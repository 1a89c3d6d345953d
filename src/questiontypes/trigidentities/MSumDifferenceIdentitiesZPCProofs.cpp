// The two harder kinds of the sum and difference identities: a function of a
// sum or difference of two inverse functions written in x, and identities
// with their four-line proofs and wrong proofs.

#include "questiontypes/trigidentities/MSumDifferenceIdentitiesZPCGenerator.h"

#include "core/ExactTrigValues.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"
#include "questiontypes/trigidentities/MInverseTrigFunctionsGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace sumdifferenceproofs {

constexpr int kSine = 0;
constexpr int kCosine = 1;
constexpr int kTangent = 2;
constexpr int kArcSine = 0;
constexpr int kArcCosine = 1;
constexpr int kArcTangent = 2;
constexpr int kVariableX = 'x';
// Points at which two expressions in x are compared: none at 0, ±1/2 or ±1,
// where a side of a triangle may vanish, and enough inside every interval
// an inverse function of these arguments is defined on (|x| <= 1/4 at the
// narrowest, 4x under an arcsine).
constexpr std::array<double, 24> kSamplePoints = {-3.7,  -2.3,  -1.6, -1.15, -0.93, -0.71, -0.44, -0.31,
                                                  -0.21, -0.13, -0.07, -0.03, 0.04,  0.09,  0.16,  0.23,
                                                  0.37,  0.58,  0.81, 0.97,  1.3,   1.85,  2.6,   3.4};
// A prompt is a question only where it has values on an interval of x: so
// many sample points at least.
constexpr int kMinDomainPoints = 3;
// Angles θ (in the question's unit: degrees, or radians scaled by this)
// at which the lines of a proof are compared.
constexpr std::array<double, 5> kProofAngles = {17.0, 41.0, 67.0, 113.0, 199.0};
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRelativeTolerance = 1e-9;
// Weights of randomAlgebraicArgument's seven arguments.
constexpr int kArgumentWeights[] = {10, 8, 4, 4, 2, 3, 3};

bool close(double a, double b)
{
    return std::fabs(a - b) <= kRelativeTolerance * std::max(1.0, std::fabs(a));
}

bool valueAt(const MExpression& expression, double x, double& value)
{
    return expression.evaluate(&value, kVariableX, x) && std::isfinite(value);
}

// How many sample points the expression has a value at.
int domainPoints(const MExpression& expression)
{
    int points = 0;
    for (double x : kSamplePoints) {
        double value = 0.0;
        if (valueAt(expression, x, value))
            ++points;
    }
    return points;
}

// Equal wherever the reference has a value, and defined at enough points.
bool agreesOnDomain(const MExpression& reference, const MExpression& candidate)
{
    int points = 0;
    for (double x : kSamplePoints) {
        double expected = 0.0;
        if (!valueAt(reference, x, expected))
            continue;
        double value = 0.0;
        if (!valueAt(candidate, x, value) || !close(expected, value))
            return false;
        ++points;
    }
    return points >= kMinDomainPoints;
}

// Equal as functions where both have values, at enough points: a rebuilt
// answer that is the answer again, written otherwise.
bool sameFunction(const MExpression& a, const MExpression& b)
{
    int points = 0;
    for (double x : kSamplePoints) {
        double va = 0.0;
        double vb = 0.0;
        if (!valueAt(a, x, va) || !valueAt(b, x, vb))
            continue;
        if (!close(va, vb))
            return false;
        ++points;
    }
    return points >= kMinDomainPoints;
}

// The value of a line of a proof at θ, in the question's unit: the degree
// sign a factor 1 in degrees.
bool proofValueAt(MExpression expression, int angleUnit, double angle, double& value)
{
    expression.setDisplayCodeTree(angleUnit);
    const double theta = angleUnit == AngleRadians ? angle / kDegreesPerRadian : angle;
    const MExpression::VariableValue values[] = {{SymbolCodeTheta, theta}, {SymbolCodeDegrees, 1.0}};
    return expression.evaluateWith(&value, std::span<const MExpression::VariableValue>(values))
        && std::isfinite(value);
}

// Equal as functions of θ at the angles where the reference has a value.
bool sameProofLine(const MExpression& reference, const MExpression& line, int angleUnit)
{
    int points = 0;
    for (double angle : kProofAngles) {
        double expected = 0.0;
        if (!proofValueAt(reference, angleUnit, angle, expected))
            continue;
        double value = 0.0;
        if (!proofValueAt(line, angleUnit, angle, value) || !close(expected, value))
            return false;
        ++points;
    }
    return points > 0;
}

MExpression simplifiedCopy(MExpression expression)
{
    expression.simplify(MExpression::CommandSimplify);
    return expression;
}

// The expansion rule over four factors: the straight pairing of the
// identity, or the crossed pairing of a wrong proof.
MExpression expansion(int sign, int function, bool mispair, const std::array<MExpression, 4>& x,
                      bool parenthesized = false)
{
    const MExpression one(1);
    // A value put for a factor keeps its sign in parentheses,
    // 1 - (-1) tan θ, never 1 - -tan θ.
    const auto product = [&x, parenthesized](size_t i, size_t j) {
        MExpression p = x[i] * x[j];
        if (parenthesized)
            p.setDisplayCodeTree(NegativeParentheses);
        return p;
    };
    if (function == kTangent) {
        const bool plusBelow = (sign == 1) == mispair;
        const MExpression top = sign == 1 ? x[0] + x[1] : x[0] - x[1];
        return top / (plusBelow ? one + product(0, 1) : one - product(0, 1));
    }
    const MExpression left = mispair ? product(0, 2) : product(0, 1);
    const MExpression right = mispair ? product(1, 3) : product(2, 3);
    const bool plus = (function == kSine) == (sign == 1);
    return plus ? left + right : left - right;
}

} // namespace sumdifferenceproofs

namespace sdp = sumdifferenceproofs;

// --- Functions of inverse functions -------------------------------------------------------

MExpression MSumDifferenceIdentitiesZPCGenerator::trigOfInverseTrig(int function, int inverse,
                                                                    const MExpression& argument)
{
    // The right triangle of the inverse function's angle: arcsine R has the
    // opposite side R over the hypotenuse 1, arccosine the adjacent side R,
    // arctangent R over the adjacent side 1. The principal ranges make the
    // third side's root the right sign: cos(arcsin R) and sin(arccos R) are
    // never negative, and tan(arccos R) takes the sign of R.
    const MExpression one(1);
    const MExpression third =
        sdp::simplifiedCopy(MExpression::sqrt(inverse == sdp::kArcSine || inverse == sdp::kArcCosine
                                                  ? one - argument * argument
                                                  : one + argument * argument));
    MExpression opposite;
    MExpression adjacent;
    MExpression hypotenuse;
    switch (inverse) {
    case sdp::kArcSine:
        opposite = argument;
        adjacent = third;
        hypotenuse = one;
        break;
    case sdp::kArcCosine:
        opposite = third;
        adjacent = argument;
        hypotenuse = one;
        break;
    case sdp::kArcTangent:
        opposite = argument;
        adjacent = one;
        hypotenuse = third;
        break;
    default:
        return MExpression(0);
    }
    switch (function) {
    case sdp::kSine:
        return MExpression::divideNonOne(opposite, hypotenuse);
    case sdp::kCosine:
        return MExpression::divideNonOne(adjacent, hypotenuse);
    case sdp::kTangent:
        return MExpression::divideNonOne(opposite, adjacent);
    default:
        return MExpression(0);
    }
}

MExpression MSumDifferenceIdentitiesZPCGenerator::randomAlgebraicArgument()
{
    const int* w = sdp::kArgumentWeights;
    const int pick = pickWeighted7(w[0], w[1], w[2], w[3], w[4], w[5], w[6], 0, 1, 2, 3, 4, 5, 6);
    const MExpression x("x");
    MExpression argument;
    switch (pick) {
    case 1: argument = MExpression(2) * x; break;
    case 2: argument = MExpression(4) * x; break;
    case 3: argument = x / MExpression(2); break;
    case 4: argument = MExpression(1) / x; break;
    case 5: argument = MExpression::sqrt(x); break;
    case 6: argument = MExpression(3) * x; break;
    default: argument = x; break;
    }
    return sdp::simplifiedCopy(argument);
}

void MSumDifferenceIdentitiesZPCGenerator::buildTrigToAlgebra(bool keep)
{
    int a = 0;
    int b = 0;
    MExpression r;
    MExpression t;
    bool drawn = false;
    for (int draw = 0; draw < kMaxDraws && !drawn; ++draw) {
        a = randomIntInRange(0, 2, false);
        b = randomIntInRange(0, 2, false);
        r = percentChance(80) ? MInverseTrigFunctionsGenerator::randomExactInverseTrigArgument(a, 0)
                              : randomAlgebraicArgument();
        t = randomAlgebraicArgument();
        drawn = a != b || r != t;
    }
    if (!drawn) {
        m_restartRequested = true;
        return;
    }
    if (percentChance(50)) {
        std::swap(a, b);
        std::swap(r, t);
    }

    const MExpression s1 = trigOfInverseTrig(sdp::kSine, a, r);
    const MExpression c1 = trigOfInverseTrig(sdp::kCosine, a, r);
    const MExpression t1 = trigOfInverseTrig(sdp::kTangent, a, r);
    const MExpression s2 = trigOfInverseTrig(sdp::kSine, b, t);
    const MExpression c2 = trigOfInverseTrig(sdp::kCosine, b, t);
    const MExpression t2 = trigOfInverseTrig(sdp::kTangent, b, t);
    const bool sum = sign == 1;
    MExpression answer;
    switch (functionIndex) {
    case sdp::kSine:
        answer = sum ? s1 * c2 + c1 * s2 : s1 * c2 - c1 * s2;
        break;
    case sdp::kCosine:
        answer = sum ? c1 * c2 - s1 * s2 : c1 * c2 + s1 * s2;
        break;
    default:
        answer = sum ? (t1 + t2) / (MExpression(1) - t1 * t2) : (t1 - t2) / (MExpression(1) + t1 * t2);
        break;
    }
    answer.simplify(MExpression::CommandSimplify);
    MExpression withoutAbsolute = answer;
    withoutAbsolute.removeAbsoluteValues();
    withoutAbsolute.simplify(MExpression::CommandSimplify);

    const MExpression first = MExpression::inverseTrigFunction(a, r);
    const MExpression second = MExpression::inverseTrigFunction(b, t);
    const MExpression prompt = MExpression::trigFunction(functionIndex, sum ? first + second : first - second);
    // Where the two inverse functions share no interval of x (arcsin 4x
    // with arcsin(1/x)) there is nothing to rewrite. An absolute value
    // that stands for a sign (|x| of √(1 - 1/x²) where x may be negative)
    // stays; and an answer that is not the prompt's value, which a tangent
    // of a right angle would give, is never shown.
    if (sdp::domainPoints(prompt) < sdp::kMinDomainPoints) {
        m_restartRequested = true;
        return;
    }
    if (sdp::agreesOnDomain(prompt, withoutAbsolute))
        answer = std::move(withoutAbsolute);
    else if (!sdp::agreesOnDomain(prompt, answer)) {
        m_restartRequested = true;
        return;
    }
    const int complexity = answer.complexity();
    if (complexity < kMinAnswerComplexity || complexity > kMaxAnswerComplexity) {
        m_restartRequested = true;
        return;
    }
    // A rebuilt answer is a wrong choice: never the answer written otherwise
    // (cos(A - B) is cos(B - A)).
    if (keep && sdp::sameFunction(answer, m_freshAnswer)) {
        m_restartRequested = true;
        return;
    }
    m_answer = MMathList(MMathObject(answer));
    if (keep)
        return;

    m_freshAnswer = answer;
    m_prompt = MMathList(MMathObject(prompt));
    int firstKey = 100 * a + int(r.hashValue());
    int secondKey = 100 * b + int(t.hashValue());
    if (sum)
        sort2Ints(firstKey, secondKey);
    m_params[0] = firstKey;
    m_params[1] = secondKey;
    m_params[2] = functionIndex;
    m_params[3] = sign;
    m_choiceSource = kFromRebuiltAnswers;
}

// --- Identities and their proofs ----------------------------------------------------------

void MSumDifferenceIdentitiesZPCGenerator::buildVerifyIdentity()
{
    const int angle = functionIndex == sdp::kTangent ? pickWeighted3(1, 1, 1, 45, 135, 180)
                                                     : 90 * randomIntInRange(1, 3, false);
    const bool radians = angleUnit == AngleRadians;
    firstTerm = radians ? degreesExpressionToRadians(MExpression(angle)) : MExpression(angle);
    secondTerm = MExpression(MTerm(SymbolCodeTheta, 1, 1));
    if (percentChance(50))
        std::swap(firstTerm, secondTerm);
    const MExpression a = radians ? firstTerm : MExpression::withDegreeSigns(firstTerm);
    const MExpression b = radians ? secondTerm : MExpression::withDegreeSigns(secondTerm);
    leftSide = MExpression::trigFunction(functionIndex, sign == 1 ? a + b : a - b);

    setFactors(functionIndex, firstTerm, secondTerm);
    buildExpansions(sign, functionIndex, false, false);
    // The line above simplified; built again without its parentheses,
    // which the simplified form would keep around a leading sign.
    rightSide = sdp::simplifiedCopy(sdp::expansion(sign, functionIndex, false, factorValues));

    m_prompt = MMathList(MMathObject(MEquation(leftSide, rightSide)));
    m_answer = proofLines();
    m_params[0] = int(rightSide.hashValue());
    m_params[1] = functionIndex;
    m_params[2] = sign;
    m_choiceSource = kFromWrongChoice;
}

void MSumDifferenceIdentitiesZPCGenerator::setFactors(int function, const MExpression& a, const MExpression& b)
{
    using sdp::kCosine;
    using sdp::kSine;
    switch (function) {
    case sdp::kSine:
        factorValues = {MExpression::trigFunction(kSine, a), MExpression::trigFunction(kCosine, b),
                        MExpression::trigFunction(kCosine, a), MExpression::trigFunction(kSine, b)};
        break;
    case sdp::kCosine:
        factorValues = {MExpression::trigFunction(kCosine, a), MExpression::trigFunction(kCosine, b),
                        MExpression::trigFunction(kSine, a), MExpression::trigFunction(kSine, b)};
        break;
    default:
        // The last two keep what they held: the tangent's rule reads only
        // the first two.
        factorValues[0] = MExpression::tan(a);
        factorValues[1] = MExpression::tan(b);
        break;
    }
    for (size_t i = 0; i < factorValues.size(); ++i) {
        factorDisplays[i] = angleUnit == AngleDegrees ? MExpression::withDegreeSigns(factorValues[i]) : factorValues[i];
        // Evaluated and simplified in the question's unit.
        factorValues[i].setDisplayCodeTree(angleUnit);
    }
}

void MSumDifferenceIdentitiesZPCGenerator::evaluateFactors(bool constants)
{
    for (MExpression& factor : factorValues) {
        if (!constants || factor.variableCount(kSkipE, kSkipPi) > 0) {
            factor.simplify(MExpression::CommandSimplify);
            continue;
        }
        // A wrong proof puts -1, 0 or 1 for a constant factor, or leaves it
        // unevaluated; then written as the line above writes it, so that
        // cos 90° does not turn into cos 90 (radians, to a reader).
        if (percentChance(75))
            factor = MExpression(randomIntInRange(-1, 1, false));
        else if (angleUnit == AngleDegrees)
            factor = MExpression::withDegreeSigns(factor);
    }
}

void MSumDifferenceIdentitiesZPCGenerator::buildExpansions(int expansionSign, int function, bool mispair,
                                                           bool constants)
{
    expansionShown = sdp::expansion(expansionSign, function, mispair, factorDisplays);
    evaluateFactors(constants);
    expansionValues = sdp::expansion(expansionSign, function, mispair, factorValues, true);
}

MMathList MSumDifferenceIdentitiesZPCGenerator::proofLines() const
{
    MMathList proof;
    proof.appendLine(MMathList(MMathObject(leftSide)));
    for (const MExpression* form : {&expansionShown, &expansionValues, &rightSide}) {
        MMathList line(MMathObject("= "));
        line.append(MMathObject(*form));
        proof.appendLine(line);
    }
    proof.setFontSize(kProofFontSize);
    return proof;
}

void MSumDifferenceIdentitiesZPCGenerator::makeWrongChoice(MMathList& out)
{
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        int function = functionIndex;
        int wrongSign = sign;
        if (percentChance(50) && function != sdp::kTangent)
            function = function == sdp::kSine ? sdp::kCosine : sdp::kSine;
        else if (percentChance(50))
            wrongSign = -wrongSign;
        const bool mispair = percentChance(35);
        const bool constants = percentChance(35);
        setFactors(function, firstTerm, secondTerm);
        buildExpansions(wrongSign, function, mispair, constants);
        // A wrong proof has a wrong line: one whose every line is still the
        // left side's value (the difference formula of sin(90° + θ) gives
        // cos θ too) would be a second right answer.
        if (sdp::sameProofLine(leftSide, expansionShown, angleUnit)
            && sdp::sameProofLine(leftSide, expansionValues, angleUnit))
            continue;
        out = proofLines();
        return;
    }
    m_restartRequested = true;
}
