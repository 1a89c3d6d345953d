/*
 * Draws a function and a point, takes the function's value there as the limit, and turns the pair
 * into a question with one right choice and several wrong ones. buildQuestion picks the kind from
 * the options, and drawProblem repeats buildFunction with fresh points until the limit is a number
 * of acceptable size. The Problem record carries the result on to the graph window, the prompt and
 * wrongCandidate. All searching is bounded, and running out of draws ends in a null question.
 */
#include "questiontypes/limits/MLimitsBasicZPCGenerator.h"

#include "catalog/CalculusTerms.h"
#include "catalog/FunctionForms.h"
#include "catalog/RationalForms.h"
#include "catalog/SmallCalculusBuilders.h"
#include "catalog/TrigLimitBuilder.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/limits/LimitQuestionSupport.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QCoreApplication>

#include <array>
#include <climits>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MLimitsBasicZPCGenerator, CObject, 1)

namespace lbgen {

using Values = MLimitsBasicZPCOptionValues;
using namespace limitquestions;

// Every int is a flag; the reserved one may hold anything.
const char* const kDescription = "Limits by Direct Evaluation";
// The display code that reads trigonometric arguments in radians.
constexpr int kRadians = 91;

// Takes its argument by value, so the caller's expression keeps its unsimplified form.
MExpression lbSimplified(MExpression value)
{
    value.simplify(MExpression::CommandSimplify);
    return value;
}

// The result need not be a number, for instance where a denominator becomes 0, so callers test it
// with valueOf before relying on it.
MExpression valueAt(const MExpression& f, const MExpression& a)
{
    MExpression out;
    f.substituteSoleVariable(out, a);
    return lbSimplified(out);
}

// The point with its sign made `positive` or not.
MExpression withSign(const MExpression& a, bool positive)
{
    const std::optional<double> v = valueOf(a);
    // A point of 0, or one without a numeric value, satisfies neither test and comes back
    // unchanged.
    if (v && ((positive && *v < 0) || (!positive && *v > 0)))
        return lbSimplified(-a);
    return a;
}

} // namespace lbgen

MLimitsBasicZPCGenerator::MLimitsBasicZPCGenerator()
{
    // The starting bound is set before pushOptions so that the options pushed already include it.
    m_saved.m_strCoefficientLimit =
        CString::fromQString(QCoreApplication::translate("MLimitsBasicZPCGenerator", "5"));
    pushOptions();
}

MLimitsBasicZPCGenerator::~MLimitsBasicZPCGenerator() = default;

// Fills f and limit for the kind and point already in the problem; the square root may also flip
// the point's sign. Kinds that break share the substitution at the end, while those that return
// have settled the limit themselves. On false the problem may be half filled and must be drawn
// again.
bool MLimitsBasicZPCGenerator::buildFunction(Problem& problem) const
{
    using namespace lbgen;
    const MExpression& x = problem.x;
    MExpression& f = problem.f;
    switch (problem.kind) {
    case KindConstant:
        if (!randomTermsExpression(ExponentNone, CoefficientInteger, 0, 0, -5, 5, x, f))
            return false;
        // The function holds no variable, so it is its own limit and needs no substitution.
        problem.limit = f;
        return true;
    case KindLinear:
        if (!randomTermsFunction(x, -2, 2, -5, 5, f, false))
            return false;
        break;
    case KindPolynomial:
        problem.degree = randomIntInRange(2, 3, false);
        if (!randomPolynomialFunction(problem.degree, x, f, PolynomialMaybeNegated, PolynomialGeneral))
            return false;
        break;
    case KindCubeRoot:
        if (!randomTermsFunction(x, -2, 2, -5, 5, f, true))
            return false;
        composeWithFunction(5, 3, 3, f, x);
        if (percentChance(50))
            f = -f;
        break;
    case KindSquareRoot: {
        // The radicand c1 x + c0 with c0 >= 1 and c1 x >= 0 at the point is
        // at least 1 there.
        const bool falling = percentChance(50);
        if (!randomTermsFunction(x, falling ? -2 : 1, falling ? -1 : 2, 0, 5, f, true))
            return false;
        // Matching the point's sign to the slope keeps c1 x from going negative: with slope -2 a
        // point of 3 becomes -3, c1 x is 6, and a c0 of 1 gives the radicand 7.
        problem.a = withSign(problem.a, !falling);
        composeWithFunction(5, 2, 2, f, x);
        if (percentChance(50))
            f = -f;
        break;
    }
    case KindRational: {
        bool found = false;
        for (int round = 0; round < kMaxDraws && !found; ++round) {
            MExpression p = lbSimplified(problem.a + MExpression(randomIntInRange(-3, 3, true)));
            int ladder = 3;
            // The percentages apply to what the earlier tests left over: 25, then 33 of the
            // remaining 75, then half of the rest, so 2, -2, 3 and -3 each come up about one time
            // in four.
            if (percentChance(25))
                ladder = 2;
            else if (percentChance(33))
                ladder = -2;
            else if (percentChance(50))
                ladder = 3;
            else
                ladder = -3;
            MExpression q = lbSimplified(p + MExpression(ladder));
            int rationalKind = RationalVanishingAtInfinity;
            // Four times in five q is drawn afresh near p with any of five forms. Half of the
            // remainder takes a plain constant q and a linear over linear form, so the ladder step
            // survives in about one draw of ten.
            if (percentChance(80)) {
                q = lbSimplified(p + MExpression(randomIntInRange(-3, 3, true)));
                rationalKind = randomIntInRange(0, 4, false);
            } else if (!percentChance(50)) {
                q = MExpression(randomIntInRange(-3, 3, true));
                if (p.equalsInteger(0))
                    p = MExpression(1);
                rationalKind = RationalLinearOverLinear;
            }
            if (!randomRationalFunctionSimple(rationalKind, x, p, q, f))
                continue;
            problem.limit = valueAt(f, problem.a);
            // A function without a numeric value at the point is dropped and the next round draws
            // new p and q.
            found = problem.limit.isValid() && valueOf(problem.limit).has_value();
        }
        return found;
    }
    case KindTrig: {
        bool found = false;
        for (int round = 0; round < kMaxDraws && !found; ++round) {
            // The limit comes from makeLimitProblem together with the function, so this kind skips
            // the substitution below.
            found = makeLimitProblem(TrigLimitAnyDefined, x, f, problem.limit, problem.a, 0)
                    && problem.limit.isWellFormed();
        }
        if (found)
            f.setDisplayCodeTree(kRadians);
        return found;
    }
    default:
        return false;
    }
    // Not checked here; drawProblem rejects a limit that is no number or is too large.
    problem.limit = valueAt(f, problem.a);
    return true;
}

bool MLimitsBasicZPCGenerator::drawProblem(int kind, Problem& problem) const
{
    using namespace lbgen;
    const Values& o = *m_options;
    const int n = coefficientBoundOf(o.m_strCoefficientLimit, kPointBounds);
    problem.kind = kind;
    problem.x = MExpression("x");
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        // Drawn anew for each attempt, since a failed buildFunction may have left a changed point
        // behind.
        problem.a = halfStep(MExpression(randomSignedCoefficient(n)), o.m_bHalfPoints != 0);
        if (!buildFunction(problem))
            continue;
        // Direct evaluation asks for a value the function has at the point.
        const std::optional<double> v = valueOf(problem.limit);
        // For example, 2x + 5 is kept at 1, where it gives 7, and redrawn at 3, where it gives 11.
        if (v && std::fabs(*v) <= kLargestLimit)
            return true;
    }
    return false;
}

// Proposes one value without comparing it with the right answer or with earlier proposals, so the
// caller has to ask again when a candidate is unusable.
MExpression MLimitsBasicZPCGenerator::wrongCandidate(const Problem& problem) const
{
    using namespace lbgen;
    if (problem.kind == KindTrig) {
        MExpression c;
        // Each of the five bases has about one chance in five. It is then halved, doubled or kept
        // with roughly equal chances and negated half the time, so 1 can become -1/2, while 0
        // stays 0.
        if (percentChance(20))
            c = MExpression::root(MExpression(2), MExpression(2));
        else if (percentChance(25))
            c = MExpression::root(MExpression(2), MExpression(3));
        else if (percentChance(33))
            c = MExpression(1);
        else if (percentChance(50))
            c = MExpression(2);
        else
            c = MExpression(0);
        if (percentChance(33))
            c = c / MExpression(2);
        else if (percentChance(50))
            c = MExpression(2) * c;
        if (percentChance(50))
            c = -c;
        return lbSimplified(c);
    }
    if (percentChance(50)) {
        for (int round = 0; round < kMaxDraws; ++round) {
            // Each round perturbs a fresh copy of the limit, so failed changes do not pile up; if
            // no round gives a valid value, a parse error is returned.
            MExpression c = problem.limit;
            c.perturbByPercent(50, 10, 100, false);
            c.simplify(MExpression::CommandSimplify);
            if (c.isValid())
                return c;
        }
        return MExpression::makeParseError();
    }
    // The same span as the accepted limits, so size alone does not give a wrong choice away.
    return MExpression(randomIntInRange(-7, 7, false));
}

std::unique_ptr<MExpQuestion> MLimitsBasicZPCGenerator::buildQuestion()
{
    using namespace lbgen;
    const Values& o = *m_options;
    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_bMultipleChoice, answersRevealed());

    // No kind checked (a loaded record) asks about constants.
    int kind = randomEnabledOf6(o.m_bConstant, o.m_bLinear, o.m_bPolynomial, o.m_bComposite, o.m_bQuotientDirect,
                                o.m_bTrig);
    // The radical flag is fourth in the list and so yields KindCubeRoot; the square root has no
    // flag of its own and takes half of those draws.
    if (kind == KindCubeRoot && percentChance(50))
        kind = KindSquareRoot;
    Problem problem;
    if (!drawProblem(kind, problem))
        return nullptr;

    const bool blankGraph = o.m_bBlankGraph != 0;
    // The curve is drawn on the plane, so its flag counts only when the plane is given too.
    const bool functionGraph = blankGraph && o.m_bFunctionGraph != 0;
    if (blankGraph) {
        // The plane reaches 8 units each way from the truncated point and limit: a point of 5/2
        // with limit -3 gives x from -6 to 10 and y from -11 to 5.
        const int xa = truncatedValue(problem.a);
        const int yv = truncatedValue(problem.limit);
        GraphWindow window{xa - 8, xa + 8, yv - 8, yv + 8};
        if (kind == KindTrig) {
            window = GraphWindow{xa - 4, xa + 4, -4, 4};
            window.xUnitKind = 3;
        } else if (kind == KindPolynomial && problem.degree == 3) {
            // A cubic gets fixed heights instead; limits are at most 7 in size, so the asked value
            // still fits.
            window.yMin = -8;
            window.yMax = 8;
        }
        attachLimitGraphs(*question, window, functionGraph, functionCurve(problem.f), KeyGrid::Described);
    }

    const MExpression limit = limitOf(problem.x, problem.a, problem.f, 0);
    question->setSignature(kTypeCode, int(limit.hashValue()), int(problem.limit.hashValue()), 0, 0, 0, 0);
    applyTexts(*question, blankGraph, functionGraph, kDescription);
    question->setPrompt(limitPrompt(MMathList(MMathObject(limit))));
    // The right answer goes in as choice 0 before the wrong ones are added, and the scramble at
    // the end then moves it.
    question->setChoiceObject(0, MMathObject(problem.limit), true);
    if (!addDistinctValueChoices(*question, problem.limit, [&] { return wrongCandidate(problem); }, kMaxCandidates))
        return nullptr;
    question->setSpaceAfter(o.m_bMultipleChoice ? kMultipleChoiceSpacing : kFreeResponseSpacing);
    question->scrambleChoices(true);
    return question;
}
