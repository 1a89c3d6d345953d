// The decomposition problems of the function operations type: a composed
// function h, the pair (f, g) it was built from, and a table of other pairs
// whose compositions differ from h and from each other.

#include "questiontypes/functions/MFunctionOperationsZPCGenerator.h"

#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/values/MMathObject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <set>

namespace {

// The simplification of the composed function and of the candidates.
constexpr int kFnOpsDecompositionSimplify = 610;
constexpr int kFnOpsLinearSimplify = 605;
// Wrong decompositions the table holds before the answer's own composition
// is taken out of it.
constexpr size_t kFnOpsDecompositionTableSize = 5;
constexpr size_t kFnOpsWrongDecompositionsNeeded = 4;

// A fresh x each time: builds run on several workers at once, and an
// expression shared between them could have its caches written by two.
MExpression fnOpsX()
{
    return MExpression("x");
}

MMathList fnOpsDecompositionLine(const char* name, const MExpression& rule)
{
    return MMathList(
        MMathObject(MEquation(MExpression::makeEvaluation(MExpression(name), fnOpsX()), rule)));
}

// Whether two functions of x take the same values wherever both are
// defined, at points on both sides of 0. sqrt(x^2) and (sqrt x)^2 have
// different sample hashes, since only one is defined for negative x, but a
// pair composing to (sqrt x)^2 is no fair wrong choice for h = sqrt(x^2).
bool fnOpsAgreeWhereDefined(const MExpression& a, const MExpression& b)
{
    static constexpr std::array<double, 8> kPoints = {-3.7, -2.2, -0.6, 0.4, 1.3, 2.9, 4.1, 6.5};
    int compared = 0;
    for (double point : kPoints) {
        double first = 0.0;
        double second = 0.0;
        if (!a.evaluate(&first, 'x', point) || !b.evaluate(&second, 'x', point) || !std::isfinite(first)
            || !std::isfinite(second))
            continue;
        if (std::fabs(first - second) > 1e-9 * std::max(1.0, std::fabs(second)))
            return false;
        ++compared;
    }
    return compared > 0;
}

} // namespace

MExpression MFunctionOperationsZPCGenerator::composeBySubstitution(const MExpression& outer, const MExpression& inner)
{
    MExpression composed = outer;
    composed.substitute('x', inner, false);
    return composed;
}

MMathList MFunctionOperationsZPCGenerator::decompositionAnswer(const MExpression& outer, const MExpression& inner)
{
    MMathList answer;
    answer.appendLine(fnOpsDecompositionLine("f", outer));
    answer.appendLine(fnOpsDecompositionLine("g", inner));
    return answer;
}

MExpression MFunctionOperationsZPCGenerator::linearFunction() const
{
    MExpression linear = m_linearSlope * fnOpsX() + m_linearIntercept;
    linear.simplify(kFnOpsLinearSimplify);
    return linear;
}

MExpression MFunctionOperationsZPCGenerator::randomRootFunction()
{
    const int c = randomIntInRange(0, 3, false);
    const int k = randomIntInRange(1, 2, false);
    MExpression root = MExpression(k) * MExpression::sqrt(fnOpsX()) + MExpression(c);
    root.simplify(kFnOpsDecompositionSimplify);
    return root;
}

MExpression MFunctionOperationsZPCGenerator::randomPowerFunction()
{
    // 2 (60 %), 3 (30 %) or 4 (10 %).
    const int n = randomOfFive(0, 0, 60, 30);
    return fnOpsX() ^ MExpression(n);
}

MExpression MFunctionOperationsZPCGenerator::randomExponentialFunction()
{
    return MExpression(randomIntInRange(2, 5, false)) ^ fnOpsX();
}

MExpression MFunctionOperationsZPCGenerator::randomReciprocalFunction(std::vector<MExpression>& alternatives)
{
    const MExpression x = fnOpsX();
    const int c = randomIntInRange(-2, 2, false);
    // Look-alikes, left as written, except that a divisor of 1 or a term of
    // 0 is not shown; one that comes out as x itself is the identity the
    // directions rule out, and is left out.
    auto lookAlike = [&](MExpression alternative, int k) {
        if (k == 1 || c == 0)
            alternative.simplify(kFnOpsDecompositionSimplify);
        if (!(alternative == x))
            alternatives.push_back(alternative);
    };
    MExpression reciprocal;
    if (percentChance(50)) {
        const int k = randomIntInRange(1, 5, false);
        reciprocal = MExpression(k) / x + MExpression(c);
        lookAlike(x / MExpression(k) + MExpression(c), k);
        lookAlike((x + MExpression(c)) / MExpression(k), k);
    } else {
        const int k = randomIntInRange(2, 5, false);
        reciprocal = x / MExpression(k) + MExpression(c);
        lookAlike(MExpression(k) / x + MExpression(c), k);
    }
    reciprocal.simplify(kFnOpsDecompositionSimplify);
    return reciprocal;
}

void MFunctionOperationsZPCGenerator::drawDecompositionPair(MExpression& outer, MExpression& inner,
                                                            std::vector<MExpression>& outerAlternatives,
                                                            std::vector<MExpression>& innerAlternatives)
{
    outerAlternatives.clear();
    innerAlternatives.clear();
    // The outer function is drawn before the inner one.
    switch (randomIntInRange(1, 9, false)) {
    case 1:
        outer = linearFunction();
        inner = randomRootFunction();
        break;
    case 2:
        outer = linearFunction();
        inner = randomReciprocalFunction(innerAlternatives);
        break;
    case 3:
        outer = linearFunction();
        inner = randomPowerFunction();
        break;
    case 4:
        outer = linearFunction();
        inner = randomExponentialFunction();
        break;
    case 5:
        outer = randomPowerFunction();
        inner = randomReciprocalFunction(innerAlternatives);
        break;
    case 6:
        outer = randomExponentialFunction();
        inner = randomReciprocalFunction(innerAlternatives);
        break;
    case 7:
        outer = randomRootFunction();
        inner = randomPowerFunction();
        break;
    case 8:
        outer = randomRootFunction();
        inner = randomExponentialFunction();
        break;
    default:
        outer = randomReciprocalFunction(outerAlternatives);
        inner = randomExponentialFunction();
        break;
    }
    if (percentChance(50)) {
        swapExpressions(outer, inner);
        outerAlternatives.swap(innerAlternatives);
    }
}

bool MFunctionOperationsZPCGenerator::buildDecompositionProblem(MMathList& prompt, MMathList& answer,
                                                                std::array<int, 6>& signature)
{
    // Slopes 1 to 5 and intercepts -5 to 5 without a common factor: about
    // three draws in four suit.
    bool drawn = false;
    for (int draw = 0; draw < kMaxRuleDraws && !drawn; ++draw) {
        const int m = randomIntInRange(1, 5, false);
        const int b = randomIntInRange(-5, 5, true);
        drawn = std::gcd(m, b) == 1;
        m_linearSlope = MExpression(m);
        m_linearIntercept = MExpression(b);
    }
    if (!drawn)
        return false;

    std::vector<MExpression> outerAlternatives;
    std::vector<MExpression> innerAlternatives;
    MExpression outer;
    MExpression inner;
    drawDecompositionPair(outer, inner, outerAlternatives, innerAlternatives);
    const MExpression written = composeBySubstitution(outer, inner);
    MExpression h = written;
    h.simplify(kFnOpsDecompositionSimplify);
    // (sqrt x)^2 is x: a composition that collapses to the identity asks
    // nothing, and the build starts again.
    if (!h.isValid() || h == fnOpsX())
        return false;

    prompt = MMathList(MMathObject(MEquation(MExpression::makeEvaluation(MExpression("h"), fnOpsX()), h)));
    signature = {int(h.hashValue()), kDecompositionMark, 0, 0, 0, 0};
    answer = decompositionAnswer(outer, inner);

    // The answer's composition is keyed both as written and as simplified:
    // where simplifying widens the domain ((sqrt x)^4 is x^2) the two keys
    // differ, and a pair that composes to either is no wrong choice.
    m_wrongDecompositions.clear();
    const std::set<int> answerKeys = {h.sampleHash(), written.sampleHash()};
    for (int key : answerKeys)
        m_wrongDecompositions.emplace(key, answer);

    std::vector<MExpression> outers = outerAlternatives;
    outers.push_back(outer);
    std::vector<MExpression> inners = innerAlternatives;
    inners.push_back(inner);
    auto enter = [this, &h](const MExpression& first, const MExpression& second) {
        const MExpression composed = composeBySubstitution(first, second);
        const int key = composed.sampleHash();
        if (!m_wrongDecompositions.count(key) && !fnOpsAgreeWhereDefined(composed, h))
            m_wrongDecompositions.emplace(key, decompositionAnswer(first, second));
    };
    const size_t wanted = kFnOpsDecompositionTableSize + answerKeys.size() - 1;
    for (int draw = 0; draw < kMaxDecompositionDraws && m_wrongDecompositions.size() < wanted; ++draw) {
        MExpression otherOuter;
        MExpression otherInner;
        drawDecompositionPair(otherOuter, otherInner, outerAlternatives, innerAlternatives);
        outers.insert(outers.end(), outerAlternatives.begin(), outerAlternatives.end());
        outers.push_back(otherOuter);
        inners.insert(inners.end(), innerAlternatives.begin(), innerAlternatives.end());
        inners.push_back(otherInner);
        for (size_t w = 0; w < outers.size(); ++w) {
            for (size_t i = 0; i < inners.size(); ++i) {
                if (w != 0 || i != 0)
                    enter(outers[w], inners[i]);
                enter(inners[i], outers[w]);
            }
        }
    }
    for (int key : answerKeys)
        m_wrongDecompositions.erase(key);
    return m_wrongDecompositions.size() >= kFnOpsWrongDecompositionsNeeded;
}
