/*
 * Makes questions on inverse trigonometric functions: exact values, compositions with a
 * trigonometric function, and compositions rewritten in x. buildQuestion picks one builder by the
 * complexity option; the builder draws functions and values, writes m_prompt and m_answer, and
 * fills m_params, the signature that tells questions apart. A builder that can't finish sets
 * m_restartRequested and returns, and buildQuestion then skips its closing steps. With keep set,
 * the stored functions and signature are not cleared, and the inside composition and the rewrite
 * stop once m_answer is written.
 */
#include "questiontypes/trigidentities/MInverseTrigFunctionsGenerator.h"

#include "core/ExactTrigValues.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "math/values/MTerm.h"
#include "model/MExpQuestion.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MInverseTrigFunctionsGenerator, CObject, 1)

namespace inversetrig {

using Set = MInverseTrigFunctionsGenerator;
using Fields = MInverseTrigFunctionsOptionFields;

const char* const kContext = "MInverseTrigFunctionsGenerator";
constexpr int kSine = 0;
constexpr int kCosine = 1;
constexpr int kTangent = 2;
constexpr int kCosecant = 3;
constexpr int kSecant = 4;
constexpr int kCotangent = 5;
constexpr int kFunctionCount = 6;
constexpr int kRadiansDisplay = 91;
constexpr int kVariable = 'x';
// The third signature int of a composition with the inverse outside: the
// triangle's sides of the other order never take it.
constexpr int kOutsideMark = 123456;

CString tr(const char* text)
{
    return CString(QCoreApplication::translate(kContext, text));
}

// The argument is taken by value, so the caller's expression keeps its form. buildCompositionValue
// needs that when it compares the hash of e with its simplified copy's.
MExpression simplifiedCopy(MExpression e)
{
    e.simplify(MExpression::CommandSimplify);
    return e;
}

MExpression rootOf(int n)
{
    return MExpression::sqrt(MExpression(n));
}

// The exact values the sets are made of.
MExpression half()
{
    return MExpression(1) / MExpression(2);
}
MExpression rootTwoOverTwo()
{
    return rootOf(2) / MExpression(2);
}
MExpression rootThreeOverTwo()
{
    return rootOf(3) / MExpression(2);
}
MExpression rootThreeOverThree()
{
    return rootOf(3) / MExpression(3);
}
MExpression twoRootThreeOverThree()
{
    return MExpression(2) * rootOf(3) / MExpression(3);
}

// The non-negative exact values of a function, in their order.
std::vector<MExpression> positiveValues(int function)
{
    switch (function) {
    case kSine:
    case kCosine:
        return {MExpression(0), half(), rootTwoOverTwo(), rootThreeOverTwo(), MExpression(1)};
    case kTangent:
    case kCotangent:
        return {MExpression(0), rootThreeOverThree(), MExpression(1), rootOf(3)};
    // Cosecant and secant share this row, which has no 0 because neither function takes values
    // between -1 and 1.
    default:
        return {MExpression(1), MExpression(2), twoRootThreeOverThree(), rootOf(2)};
    }
}

MExpression variableX()
{
    return MExpression(MTerm(kVariable, 1));
}

// √(a·a − b·b) or √(a·a + b·b), simplified.
MExpression rootOfSquares(const MExpression& a, const MExpression& b, bool sum)
{
    // For a difference, a has to be the longer side: a = 1, b = x gives √(1 − x²), while a = x, b
    // = 1 gives √(x² − 1).
    MExpression radicand = sum ? a * a + b * b : a * a - b * b;
    return simplifiedCopy(MExpression::sqrt(radicand));
}

// Compares numbers, not forms, so equal values written differently match. An expression that
// doesn't evaluate equals nothing, not even itself.
bool valuesEqual(const MExpression& a, const MExpression& b)
{
    double x = 0.0;
    double y = 0.0;
    return a.evaluate(&x) && b.evaluate(&y) && nearlyEqual(x, y, kStandardToleranceFactor);
}

} // namespace inversetrig

namespace itrig = inversetrig;

MInverseTrigFunctionsGenerator::MInverseTrigFunctionsGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kNoFurtherChoices;
    pushOptions();
}

MInverseTrigFunctionsGenerator::~MInverseTrigFunctionsGenerator() = default;

void MInverseTrigFunctionsGenerator::setDefaultDirections()
{
    const Values& o = *m_options;
    const char* description = "Inverse Trig - Rewrite Algebraically";
    const char* directions = "Write each trigonometric expression as an algebraic expression.";
    const char* const findExact = "Find the exact value of each expression.";
    const char* const sketch = "Sketch the graph of each function.";
    const char* const domainRange = "Identify the domain and range of each.  Then sketch the graph.";
    switch (o.complexity) {
    case EvalSimple:
        description = "Evaluating Inverse Trig Functions";
        directions = findExact;
        break;
    case GraphInverse:
        description = o.stateDomainRangeSimple ? "Graphing Inverse Trig Functions + Domain/Range"
                                               : "Graphing Inverse Trig Functions";
        directions = o.stateDomainRangeSimple ? domainRange : sketch;
        break;
    case EvalComposition:
        description = "Inverse Trig - Composition of Functions";
        directions = findExact;
        break;
    case GraphComposition:
        description = o.stateDomainRangeComposition ? "Inverse Trig - Graphing a Composition + Domain/Range"
                                                    : "Inverse Trig - Graphing a Composition";
        directions = o.stateDomainRangeComposition ? domainRange : sketch;
        break;
    default:
        break;
    }
    setDescription(itrig::tr(description));
    setStandardDirections(itrig::tr(directions));
}

int MInverseTrigFunctionsGenerator::drawInverseFunction() const
{
    return randomIntInRange(0, m_options->includeInverseReciprocalFx ? 5 : 2, false);
}

MExpression MInverseTrigFunctionsGenerator::randomExactInverseTrigArgument(int function, int negativePercent)
{
    const std::vector<MExpression> values = itrig::positiveValues(function);
    MExpression v = values[size_t(randomIntInRange(0, int(values.size()) - 1, false))];
    if (percentChance(negativePercent))
        v = -v;
    return itrig::simplifiedCopy(v);
}

const std::vector<int>& MInverseTrigFunctionsGenerator::principalCandidateAngles(int function)
{
    // Rows follow the function numbers. Angles where the function has no value are left out: ±90
    // for tangent, 0 for cosecant, 90 for secant, 0 and 180 for cotangent. The table is built
    // once, so the returned reference stays valid.
    static const std::array<std::vector<int>, itrig::kFunctionCount> angles = {{
        {0, 90, -90, 30, 45, 60, -30, -45, -60},
        {90, 0, 180, 30, 45, 60, 120, 135, 150},
        {0, 30, 45, 60, -30, -45, -60},
        {90, -90, 30, 45, 60, -30, -45, -60},
        {0, 180, 30, 45, 60, 120, 135, 150},
        {90, 30, 45, 60, 120, 135, 150},
    }};
    return angles[size_t(function >= 0 && function < itrig::kFunctionCount ? function : 0)];
}

std::vector<MExpression> MInverseTrigFunctionsGenerator::exactValueSet(int function)
{
    std::vector<MExpression> values = itrig::positiveValues(function);
    // The count is fixed before the loop because values grows inside it; a test against
    // values.size() would go on negating the added negatives without end.
    const size_t positives = values.size();
    for (size_t i = 0; i < positives; ++i) {
        // A second 0 would be twice as likely to be drawn from the common values. Sine's 5 values
        // thus become 9 and tangent's 4 become 7, while secant's 4 become 8.
        if (values[i].isInteger() && values[i] == MExpression(0))
            continue;
        values.push_back(itrig::simplifiedCopy(-values[i]));
    }
    return values;
}

bool MInverseTrigFunctionsGenerator::rewritePairAllowed(int outer, int inner, bool avoidComposingInverses)
{
    if (avoidComposingInverses && outer == inner)
        return false;
    // rewriteAnswer makes x the hypotenuse here, and for negative x only the ratios 1/x and x keep
    // the right sign. At x = −2 the inverse cosecant is −30°, whose cosine is √3/2, but the side
    // ratio √(x² − 1)/x gives −√3/2.
    if (inner == itrig::kCosecant && outer != itrig::kSine && outer != itrig::kCosecant)
        return false;
    // The same holds for secant: at x = −2 the angle is 120° with sine √3/2, while √(x² − 1)/x
    // gives −√3/2.
    if (inner == itrig::kSecant && outer != itrig::kCosine && outer != itrig::kSecant)
        return false;
    return true;
}

// Pictures a right triangle whose angle is the inverse of inner at x. Two sides come from the
// ratio inner stands for, the third from Pythagoras, and outer's ratio is read off the result. For
// tan(sin⁻¹ x) the sides are opposite x, hypotenuse 1 and adjacent √(1 − x²), so the answer is
// x/√(1 − x²).
MExpression MInverseTrigFunctionsGenerator::rewriteAnswer(int outer, int inner)
{
    const MExpression x = itrig::variableX();
    const MExpression one(1);
    MExpression opposite;
    MExpression adjacent;
    MExpression hypotenuse;
    switch (inner) {
    case itrig::kSine:
        opposite = x;
        hypotenuse = one;
        adjacent = itrig::rootOfSquares(hypotenuse, opposite, false);
        break;
    case itrig::kCosine:
        adjacent = x;
        hypotenuse = one;
        opposite = itrig::rootOfSquares(hypotenuse, adjacent, false);
        break;
    case itrig::kTangent:
        opposite = x;
        adjacent = one;
        hypotenuse = itrig::rootOfSquares(adjacent, opposite, true);
        break;
    case itrig::kCosecant:
        opposite = one;
        hypotenuse = x;
        adjacent = itrig::rootOfSquares(hypotenuse, opposite, false);
        break;
    case itrig::kSecant:
        adjacent = one;
        hypotenuse = x;
        opposite = itrig::rootOfSquares(hypotenuse, adjacent, false);
        break;
    default:
        opposite = one;
        adjacent = x;
        hypotenuse = itrig::rootOfSquares(adjacent, opposite, true);
        break;
    }
    switch (outer) {
    case itrig::kSine:
        return MExpression::divideNonOne(opposite, hypotenuse);
    case itrig::kCosine:
        return MExpression::divideNonOne(adjacent, hypotenuse);
    case itrig::kTangent:
        return MExpression::divideNonOne(opposite, adjacent);
    case itrig::kCosecant:
        return MExpression::divideNonOne(hypotenuse, opposite);
    case itrig::kSecant:
        return MExpression::divideNonOne(hypotenuse, adjacent);
    default:
        return MExpression::divideNonOne(adjacent, opposite);
    }
}

void MInverseTrigFunctionsGenerator::buildQuestion(bool keep)
{
    const Values& o = *m_options;
    // A fresh build starts from zeros, so signature ints its builder leaves alone can't carry over
    // from the last question. A keep build must retain the pair, which buildRewrite may use again.
    if (!keep) {
        currentFunction = 0;
        innerFunction = 0;
        m_params = {};
    }
    switch (o.complexity) {
    case EvalSimple:
        buildEvaluation();
        break;
    case EvalComposition:
        buildCompositionValue(keep);
        break;
    case RewriteComposition:
        buildRewrite(keep);
        break;
    case GraphInverse:
        buildFunctionGraph(keep);
        break;
    case GraphComposition:
        buildCompositionGraph(keep);
        break;
    default:
        // Nothing else a panel member set directly may hold selects a kind.
        m_restartRequested = true;
        return;
    }
    // A failed build may have left an old m_answer, and a keep build only supplies another answer,
    // so neither gets a kind mark or a new answer space.
    if (m_restartRequested || keep)
        return;
    // The kind belongs in the signature because buildCompositionValue and buildRewrite both put
    // 100 times one function plus the other plus 1 in the first int.
    m_params[5] = o.complexity + 1;
    if (o.m_questionType != 0 || (m_question && m_question->workShape())) {
        m_answerSpace = kCompactAnswerSpace;
    } else {
        MExtent extent;
        m_answer.measure(extent);
        m_answerSpace = extent.height() + kFreeResponseMargin;
    }
}

void MInverseTrigFunctionsGenerator::buildEvaluation()
{
    const int t = drawInverseFunction();
    const MExpression v = randomExactInverseTrigArgument(t, 50);
    double degrees = 0.0;
    if (!exactInverseTrigDegrees(t, degrees, v)) {
        m_restartRequested = true;
        return;
    }
    m_prompt = MMathList(MMathObject(MExpression::inverseTrigFunction(t, v)));
    m_answer = MMathList(MMathObject(degreesToRadiansExpression(degrees)));
    // Sine with v = 1/2 gives 30 degrees, the answer π/6 and a signature that starts 1, 30.
    m_params[0] = t + 1;
    m_params[1] = roundToInt(degrees);

    m_choiceSource = kFromWrongChoice;
    m_deferredMode = kShuffled;
    clearCandidates();
    for (int angle : principalCandidateAngles(t))
        addExpressionCandidate(degreesToRadiansExpression(double(angle)));
}

void MInverseTrigFunctionsGenerator::buildCompositionValue(bool keep)
{
    const Values& o = *m_options;
    const bool inside = o.functionOrder == InverseInside || (o.functionOrder == EitherSide && percentChance(50));
    int c = 0;
    int b = 0;
    bool drawn = false;
    // c is the trigonometric function and b the inverse, whichever of them ends up outside.
    // Without avoidComposingInverses the first draw stands.
    for (int draw = 0; draw < kMaxPairDraws && !drawn; ++draw) {
        c = randomIntInRange(0, 5, false);
        b = drawInverseFunction();
        drawn = !(o.avoidComposingInverses && c == b);
    }
    if (!drawn) {
        m_restartRequested = true;
        return;
    }

    if (inside) {
        MExpression adjacent;
        MExpression opposite;
        MExpression hypotenuse;
        // The sides are filled as adjacent, opposite, hypotenuse, but trigRatioFromSides takes
        // opposite first. Mixing up the legs still compiles and turns sines into cosines.
        if (!randomRightTriangleSides(adjacent, opposite, hypotenuse, kTriangleSizeLimit, kTriplePercent)) {
            m_restartRequested = true;
            return;
        }
        MExpression answer;
        // Both ratios come from one triangle, so the angle itself is not needed. With opposite 3,
        // adjacent 4, hypotenuse 5, c = 1 and b = 0, the prompt is cos(sin⁻¹(3/5)), the answer 4/5
        // and the first signature int 101.
        trigRatioFromSides(answer, c, opposite, adjacent, hypotenuse);
        m_answer = MMathList(MMathObject(itrig::simplifiedCopy(answer)));
        // A rebuild has its answer by now; going on would replace the prompt, signature and
        // candidates of the question it serves.
        if (keep)
            return;
        MExpression given;
        trigRatioFromSides(given, b, opposite, adjacent, hypotenuse);
        given = itrig::simplifiedCopy(given);
        m_prompt = MMathList(MMathObject(MExpression::trigFunction(c, MExpression::inverseTrigFunction(b, given))));
        // The question shows the ratio, not the triangle: a scaled triple
        // (6, 8, 10 beside 3, 4, 5) asks the same question again, so the
        // signature names the ratio shown and the answer.
        m_params[0] = 100 * c + b + 1;
        m_params[1] = int(given.hashValue());
        m_params[2] = int(itrig::simplifiedCopy(answer).hashValue());
        m_choiceSource = kFromRebuiltAnswers;
        m_deferredMode = kShuffledByChance;
        m_deferredPercent = 50;
        clearCandidates();
        // The cotangent ratio is never offered.
        for (int i = 0; i <= 4; ++i) {
            // With c as cotangent (5) nothing is skipped and five ratios are offered, otherwise
            // four.
            if (i == c)
                continue;
            MExpression ratio;
            trigRatioFromSides(ratio, i, opposite, adjacent, hypotenuse);
            addExpressionCandidate(itrig::simplifiedCopy(ratio));
        }
        return;
    }

    // The values both functions take at special angles: 1 and -1 are in
    // every set, so the common part is never empty.
    const std::vector<MExpression> outerValues = exactValueSet(c);
    const std::vector<MExpression> innerValues = exactValueSet(b);
    std::vector<MExpression> common;
    // Keeps the values of c's set that also lie in b's; the break stops a value from being added
    // twice. Sine with tangent leaves 0, 1 and −1, while tangent with cotangent keeps all seven.
    for (const MExpression& v : outerValues) {
        for (const MExpression& w : innerValues) {
            if (itrig::valuesEqual(v, w)) {
                common.push_back(v);
                break;
            }
        }
    }
    if (common.empty()) {
        m_restartRequested = true;
        return;
    }
    const MExpression& v = common[size_t(randomIntInRange(0, int(common.size()) - 1, false))];
    double angle = 0.0;
    double outerAngle = 0.0;
    // The inverse is outside here, so angle becomes the argument of c, and outerAngle is the
    // answer. For c = 1, b = 0 and v = 1/2 they are 60 and 30: the prompt is sin⁻¹(cos(π/3)) and
    // the answer π/6.
    if (!exactInverseTrigDegrees(c, angle, v) || !exactInverseTrigDegrees(b, outerAngle, v)) {
        m_restartRequested = true;
        return;
    }
    const MExpression theta = degreesToRadiansExpression(angle);
    MExpression e = MExpression::inverseTrigFunction(b, MExpression::trigFunction(c, theta));
    e.setDisplayCodeTree(itrig::kRadiansDisplay);
    MExpression answer = itrig::simplifiedCopy(e);
    // The value is known exactly from the sets: a simplifier that leaves
    // the composition unevaluated must not make that the answer.
    const MExpression exact = degreesToRadiansExpression(outerAngle);
    // Equal hashes mean that simplifying changed nothing. A simplified form that doesn't evaluate
    // fails valuesEqual and is replaced as well.
    if (!itrig::valuesEqual(answer, exact) || answer.hashValue() == e.hashValue())
        answer = exact;
    m_prompt = MMathList(MMathObject(e));
    m_answer = MMathList(MMathObject(answer));
    m_params[0] = 100 * c + b + 1;
    m_params[1] = int(theta.hashValue());
    m_params[2] = itrig::kOutsideMark;
    m_choiceSource = kFromRebuiltAnswers;
    clearCandidates();
}

void MInverseTrigFunctionsGenerator::buildRewrite(bool keep)
{
    const Values& o = *m_options;
    // A keep build draws a new pair with 30 per cent chance and otherwise works from the stored
    // one. A new pair stays in the two members, so the next keep build starts from it.
    if (!keep || percentChance(30)) {
        bool drawn = false;
        for (int draw = 0; draw < kMaxPairDraws && !drawn; ++draw) {
            currentFunction = randomIntInRange(0, 5, false);
            innerFunction = drawInverseFunction();
            drawn = rewritePairAllowed(currentFunction, innerFunction, o.avoidComposingInverses);
        }
        if (!drawn) {
            m_restartRequested = true;
            return;
        }
    }
    m_answer = MMathList(MMathObject(rewriteAnswer(currentFunction, innerFunction)));
    if (keep)
        return;
    const MExpression x = itrig::variableX();
    m_prompt = MMathList(MMathObject(
        MExpression::trigFunction(currentFunction, MExpression::inverseTrigFunction(innerFunction, x))));
    m_choiceSource = kFromRebuiltAnswers;
    clearCandidates();
    // tan(sin⁻¹ x) gives 100 · 2 + 0 + 1 = 201. This int alone tells rewrites apart, since the
    // variable is the same in all of them.
    m_params[0] = 100 * currentFunction + innerFunction + 1;
    m_params[1] = int(x.hashValue());
}
