/*
 * Builds one trigonometric question at a time, with the live complexity choosing among a
 * cofunction value, a pair of ratios and a proof. buildQuestion() hands over to the builder of
 * that kind, which fills the prompt, the answer and the identifying parameters, or sets
 * m_restartRequested when a draw cannot be used. With `keep` set, the two value builders add only
 * an answer, which serves as a wrong choice for the question built before. The Pythagorean builder
 * therefore leaves its sides and functions in members, and a proof search that failed is
 * remembered until generateQuestion() starts the next question.
 */
#include "questiontypes/trigidentities/MFundmentalIdentitiesGenerator.h"

#include "core/AngleUtilities.h"
#include "core/ExactTrigValues.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/display/MInequality.h"
#include "math/display/MMathList.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"
#include "model/MExpQuestion.h"
#include "questiontypes/trigidentities/TrigIdentityProofs.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

IMPLEMENT_RUNTIME_CLASS(MFundmentalIdentitiesGenerator, CObject, 1)

namespace fundamentalidentities {

using Set = MFundmentalIdentitiesGenerator;
using Fields = MFundmentalIdentitiesOptionFields;

const char* const kContext = "MFundmentalIdentitiesGenerator";
constexpr int kFunctionCount = 6;
constexpr int kRadiansDisplay = 91;
// The cofunction pairs by randomOfThree: sine and cosine, tangent and
// cotangent, secant and cosecant.
constexpr int kPairWeights[2] = {36, 34};
constexpr int kCofunctionPairs[3][2] = {{0, 1}, {2, 5}, {4, 3}};
// θ of a cofunction question: 90·r + s degrees, so never within 4 degrees
// of an axis, where a value would be 0 or undefined.
constexpr int kMaxQuarter = 3;
constexpr int kMinOffset = 4;
constexpr int kMaxOffset = 86;
constexpr int kHundredths = 100;
// The legs of a Pythagorean question: m from 1 to 5 and n = m + 1 to m + 4.
constexpr int kMaxLeg = 5;
constexpr int kMaxLegStep = 4;

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

MExpression theta()
{
    return MExpression(MTerm(SymbolCodeTheta, 1, 1));
}

// π/2 as the quotient of π and 2, as the prompt writes it.
MExpression halfPi()
{
    return MExpression(MTerm(SymbolCodePi, 1, 1)) / MExpression(2);
}

// Works on its own copy, so the caller's expression changes only where the result is assigned back
// to it.
MExpression simplifiedCopy(MExpression e)
{
    e.simplify(MExpression::CommandSimplify);
    return e;
}

// Equal, or one the reciprocal of the other: sine and cosecant, cosine and
// secant, tangent and cotangent.
bool sameOrReciprocal(int f, int g)
{
    // The numbering puts each reciprocal three places on: cosine 1 and secant 4 both leave 1,
    // tangent 2 and cotangent 5 both leave 2. Renumbering the functions would break this test and
    // the switch in buildPythagorean().
    return f % 3 == g % 3;
}

// The third side from legs or from a leg and the hypotenuse. For m = 3 and n = 5 the difference
// gives sqrt(25 - 9) = 4, the sum sqrt(34). The difference needs n > m, or the root would be zero
// or not real.
MExpression rootOfSquares(int m, int n, bool sum)
{
    return simplifiedCopy(MExpression::sqrt(MExpression(sum ? m * m + n * n : n * n - m * m)));
}

int hashOf(const MExpression& e)
{
    // The cast may turn a large hash negative, which does no harm where the number only identifies
    // the expression.
    return int(e.hashValue());
}

} // namespace fundamentalidentities

namespace fid = fundamentalidentities;

MFundmentalIdentitiesGenerator::MFundmentalIdentitiesGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kNoFurtherChoices;
    pushOptions();
}

MFundmentalIdentitiesGenerator::~MFundmentalIdentitiesGenerator() = default;

// Answers from the live complexity, so buildQuestion() picks the spacing by the same rule that
// keeps proofs free response.
int MFundmentalIdentitiesGenerator::builtAnswerFormat() const
{
    if (isProofKind(m_options->complexity))
        return MQuestion::kFreeResponse;
    return MModernGenerator::builtAnswerFormat();
}

void MFundmentalIdentitiesGenerator::optionsTaken()
{
    // A run builds its questions on copies of the set and then gives each
    // the set's spacing: multiple choice taken is the compact spacing at
    // once, except for proofs, which need room below them.
    if (m_multipleChoice && !isProofKind(m_options->complexity))
        setSpaceAfter(kCompactAnswerSpace);
}

double MFundmentalIdentitiesGenerator::trigValueAt(int function, const MExpression& argument, double thetaValue)
{
    MExpression node = MExpression::trigFunction(function, argument);
    // Marks the whole tree with the radian display code before it is evaluated; thetaValue is in
    // radians as well.
    node.setDisplayCodeTree(fid::kRadiansDisplay);
    double value = 0.0;
    // NaN stands for a value that cannot be worked out, and buildCofunction() tests for it before
    // using the number.
    if (!node.evaluate(&value, SymbolCodeTheta, thetaValue))
        return std::nan("");
    return roundToFraction(value, fid::kHundredths);
}

void MFundmentalIdentitiesGenerator::buildQuestion(bool keep)
{
    const Values& o = *m_options;
    switch (o.complexity) {
    case CofunctionOddEven:
        buildCofunction(keep);
        break;
    case Pythagorean:
        buildPythagorean(keep);
        break;
    case ProveEasy:
    case ProveHard:
        buildProof(o.complexity);
        break;
    default:
        // Nothing else reaches here but a value set on the panel's member
        // directly.
        m_restartRequested = true;
        return;
    }
    // A builder that asked for a restart may have left the prompt and answer half filled, so
    // nothing below may rely on them.
    if (m_restartRequested)
        return;
    // The builders use slots 0 to 3 at most, so the kind in slot 5 overwrites nothing of theirs.
    m_params[5] = o.complexity;
    if (keep)
        return;
    if (builtAnswerFormat() == MQuestion::kMultipleChoice) {
        m_answerSpace = kCompactAnswerSpace;
    } else {
        MExtent extent;
        // Measured only now, because the height depends on the answer the builder has just
        // appended.
        m_answer.measure(extent);
        m_answerSpace = extent.height() + kFreeResponseMargin;
    }
}

void MFundmentalIdentitiesGenerator::buildCofunction(bool keep)
{
    MExpression a = percentChance(60) ? fid::theta() : -fid::theta();
    MExpression b = percentChance(50) ? fid::halfPi() - fid::theta() : fid::theta() - fid::halfPi();
    // Either argument form can thus belong to the given function, and the other one to the asked
    // function.
    if (percentChance(50))
        std::swap(a, b);
    const int pair = randomOfThree(fid::kPairWeights[0], fid::kPairWeights[1]);
    int given = fid::kCofunctionPairs[pair][0];
    int asked = fid::kCofunctionPairs[pair][1];
    if (percentChance(50))
        std::swap(given, asked);
    const int quarter = randomIntInRange(0, fid::kMaxQuarter, false);
    const int offset = randomIntInRange(fid::kMinOffset, fid::kMaxOffset, false);
    // Quarter 2 and offset 30 give 210 degrees. If sine of -θ is given, v = sin(-210°) = 0.5; if
    // cosine of π/2 - θ is asked, w = cos(-120°) = -0.5.
    const double thetaValue = degreesToRadians(90.0 * quarter + offset);
    const double v = trigValueAt(given, a, thetaValue);
    const double w = trigValueAt(asked, b, thetaValue);
    if (!std::isfinite(v) || !std::isfinite(w)) {
        m_restartRequested = true;
        return;
    }
    // The answer comes before the `keep` return, as it is all that a rebuilt problem has to
    // supply. The prompt, parameters and candidates below belong to the question itself.
    m_answer.append(MMathObject(MExpression(w)));
    if (keep)
        return;

    m_prompt.append(MMathObject(CString(fid::tr("If "))));
    m_prompt.append(MMathObject(MEquation(MExpression::trigFunction(given, a), MExpression(v))));
    m_prompt.append(MMathObject(CString(fid::tr(", find "))));
    m_prompt.append(MMathObject(MExpression::trigFunction(asked, b)));
    m_prompt.append(MMathObject(CString(fid::tr("."))));
    m_params[0] = fid::hashOf(a);
    m_params[1] = fid::hashOf(b);
    m_params[2] = given;
    m_params[3] = asked;

    m_choiceSource = kFromRebuiltAnswers;
    m_deferredMode = kInOrder;
    // The absolute value keeps the root real when w is beyond 1 in size, as for a secant of 2,
    // where it gives 1.73. For w = -0.5 the candidates are 0.5, 0.87 and -0.87.
    const double s = roundToFraction(std::sqrt(std::fabs(1.0 - w * w)), fid::kHundredths);
    addExpressionCandidate(MExpression(-w));
    addExpressionCandidate(MExpression(s));
    addExpressionCandidate(MExpression(-s));
}

void MFundmentalIdentitiesGenerator::buildPythagorean(bool keep)
{
    // A rebuild skips this block and goes on with the sides and functions of the question it
    // belongs to, so a build without `keep` has to come first.
    if (!keep) {
        bool drawn = false;
        for (int draw = 0; draw < kMaxFunctionDraws && !drawn; ++draw) {
            givenFunction = randomIntInRange(0, fid::kFunctionCount - 1, false);
            signFunction = randomIntInRange(0, fid::kFunctionCount - 1, false);
            // The sign of the same function or of its reciprocal already follows from the given
            // ratio and would leave the quadrant open. Any other function settles it.
            drawn = !fid::sameOrReciprocal(givenFunction, signFunction);
        }
        if (!drawn) {
            m_restartRequested = true;
            return;
        }
        const int m = randomIntInRange(1, fid::kMaxLeg, false);
        const int n = m + randomIntInRange(1, fid::kMaxLegStep, false);
        switch (givenFunction % 3) {
        case 0: // sine or cosecant
            opposite = MExpression(m);
            hypotenuse = MExpression(n);
            // Here n is larger than m by at least 1, so the difference of squares is 3 or more and
            // the leg is never 0.
            adjacent = fid::rootOfSquares(m, n, false);
            break;
        case 1: // cosine or secant
            adjacent = MExpression(m);
            hypotenuse = MExpression(n);
            opposite = fid::rootOfSquares(m, n, false);
            break;
        default: // tangent or cotangent: either leg may be m
            if (percentChance(50)) {
                opposite = MExpression(m);
                adjacent = MExpression(n);
            } else {
                opposite = MExpression(n);
                adjacent = MExpression(m);
            }
            hypotenuse = fid::rootOfSquares(m, n, true);
            break;
        }
    }
    // A rebuilt wrong answer flips the signs the sides already carry.
    if (percentChance(50))
        adjacent = -adjacent;
    // Only the two legs change sign while the hypotenuse stays positive, so the four sign
    // combinations stand for the four quadrants. Opposite -3, adjacent 4 and hypotenuse 5 give sin
    // θ = -3/5 with cos θ > 0.
    if (percentChance(50))
        opposite = -opposite;
    opposite = fid::simplifiedCopy(opposite);
    adjacent = fid::simplifiedCopy(adjacent);
    hypotenuse = fid::simplifiedCopy(hypotenuse);

    bool drawn = false;
    for (int draw = 0; draw < kMaxFunctionDraws && !drawn; ++draw) {
        askedFunction1 = randomIntInRange(0, fid::kFunctionCount - 1, false);
        askedFunction2 = randomIntInRange(0, fid::kFunctionCount - 1, false);
        // The given function itself may not be asked, but its reciprocal and the sign function
        // may. Of the 36 ordered pairs 5 * 4 = 20 pass.
        drawn = askedFunction1 != givenFunction && askedFunction2 != givenFunction && askedFunction1 != askedFunction2;
    }
    if (!drawn) {
        m_restartRequested = true;
        return;
    }
    MExpression ratio1;
    MExpression ratio2;
    trigRatioFromSides(ratio1, askedFunction1, opposite, adjacent, hypotenuse);
    trigRatioFromSides(ratio2, askedFunction2, opposite, adjacent, hypotenuse);
    m_answer.append(MMathObject(ratio1));
    m_answer.append(MMathObject(CString(fid::tr(" and "))));
    m_answer.append(MMathObject(ratio2));
    if (keep)
        return;

    MExpression givenRatio;
    MExpression signRatio;
    trigRatioFromSides(givenRatio, givenFunction, opposite, adjacent, hypotenuse);
    trigRatioFromSides(signRatio, signFunction, opposite, adjacent, hypotenuse);
    double signValue = 0.0;
    if (!signRatio.evaluate(&signValue) || signValue == 0.0) {
        // No side is ever 0; only a broken draw gets here.
        m_restartRequested = true;
        return;
    }
    MMathList first;
    first.append(MMathObject(CString(fid::tr("Find "))));
    first.append(MMathObject(MExpression::trigFunction(askedFunction1, fid::theta())));
    first.append(MMathObject(CString(fid::tr(" and "))));
    first.append(MMathObject(MExpression::trigFunction(askedFunction2, fid::theta())));
    MMathList second;
    second.append(MMathObject(CString(fid::tr("if "))));
    second.append(MMathObject(MEquation(MExpression::trigFunction(givenFunction, fid::theta()), givenRatio)));
    second.append(MMathObject(CString(fid::tr(" and "))));
    second.append(MMathObject(MInequality(MExpression::trigFunction(signFunction, fid::theta()),
                                          signValue < 0.0 ? RelationLess : RelationGreater, MExpression(0))));
    second.append(MMathObject(CString(fid::tr("."))));
    m_prompt.appendLine(first);
    m_prompt.appendLine(second);

    m_params[0] = givenFunction;
    m_params[1] = signFunction;
    // Stored in rising order, so asking for sine and tangent gives the same parameters as asking
    // for tangent and sine.
    m_params[2] = std::min(askedFunction1, askedFunction2);
    m_params[3] = std::max(askedFunction1, askedFunction2);
    m_choiceSource = kFromRebuiltAnswers;
    m_deferredMode = kInOrder;
}

void MFundmentalIdentitiesGenerator::buildProof(int kind)
{
    // The kind is read live, so an earlier value question may have left this set to rebuilt
    // answers, which a proof does not have.
    m_choiceSource = kNoFurtherChoices;
    // A search the engine gave up on in this question is not run again for
    // its further builds: the question is given up at once.
    if (m_proofSearchFailed) {
        m_restartRequested = true;
        return;
    }
    MTrigIdentityEngine& identities =
        identityproofs::engineForQuestion(engine, &MTrigIdentityEngine::loadFundamentalRules);
    // The harder kind asks a Pythagorean step of its proof.
    const bool hard = kind == ProveHard;
    // An empty list names no category, so the easier kind asks for no particular rule.
    const std::vector<int> categories = hard ? std::vector<int>{kPythagoreanCategory} : std::vector<int>{};
    identityproofs::ProofBudget budget;
    budget.attempts = m_proofAttempts;
    MIdentityProof proof;
    // The easy kind passes 3 as both bounds and so asks for exactly that many forms; the hard kind
    // accepts 4 or 5.
    if (!identityproofs::drawProof(identities, hard ? kHardProofMinSteps : kEasyProofSteps,
                                   hard ? kHardProofMaxSteps : kEasyProofSteps, categories, proof, budget)) {
        m_proofSearchFailed = true;
        m_restartRequested = true;
        return;
    }
    identityproofs::fillProofQuestion(proof, m_prompt, m_answer);
    m_params[0] = proof.equation().hash();
}

std::unique_ptr<MExpQuestion> MFundmentalIdentitiesGenerator::generateQuestion()
{
    // Has to be cleared before the base builds anything, or one failed search would make every
    // later proof question give up unsearched.
    m_proofSearchFailed = false;
    return MModernGenerator::generateQuestion();
}

void MFundmentalIdentitiesGenerator::setDefaultDirections()
{
    const char* directions = "Use identities to find the value of each expression.";
    const char* description = "Using Pythagorean Identities";
    // The Pythagorean kind has no case here and keeps the two texts set above, as does a value
    // outside the four kinds.
    switch (m_options->complexity) {
    case CofunctionOddEven:
        description = "Using Cofunction and Odd-Even Identities";
        break;
    case ProveEasy:
        directions = "Verify each identity.";
        description = "Fundamental Identities - Verify Identity";
        break;
    case ProveHard:
        directions = "Verify each identity.";
        description = "Fundamental Identities - Verify Identity (Harder)";
        break;
    default:
        break;
    }
    setDescription(CString(fid::tr(description)));
    setStandardDirections(CString(fid::tr(directions)));
}
