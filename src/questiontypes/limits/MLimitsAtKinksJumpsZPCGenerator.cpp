/*
 * Builds one question about the limit of a function at a jump or a kink. buildQuestion draws the
 * point, kind and side into a Problem, buildProblem hands it to the builder of that kind, and the
 * finished Problem then feeds the graph, the signature, the prompt and the choices. A builder
 * returns false when its bounded draws run out, and the question is then dropped as null.
 * Function, limit, left and right must agree when a builder returns, since the later steps do not
 * check them against each other; the piecewise builder also replaces the point.
 */
#include "questiontypes/limits/MLimitsAtKinksJumpsZPCGenerator.h"

#include "catalog/RationalForms.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "graphs/MGeometryGraph.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/limits/DiscontinuityLimitParts.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QCoreApplication>

#include <climits>
#include <cmath>
#include <optional>

IMPLEMENT_RUNTIME_CLASS(MLimitsAtKinksJumpsZPCGenerator, CObject, 1)

namespace lkjgenerator {

using namespace discontinuitylimits;
using namespace limitquestions;
using Values = MLimitsAtKinksJumpsZPCOptionValues;

// The largest value of each int, in saved order; all start at 0. The
// reserved int is read by nothing and may hold anything.
const char* const kDescription = "Limits at Jump Discontinuities and Kinks";
// One-sided limits and steps of a greatest integer beyond this size would
// leave the plane.
constexpr double kLargestValue = 7.0;
// The least step down of a piecewise function at its jump.
constexpr double kSmallestStepDown = 0.9;

MExpression simplifiedCopy(MExpression expression, int command = MExpression::CommandSimplify)
{
    expression.simplify(command);
    return expression;
}

MExpression integer(int value)
{
    return MExpression(value);
}

MExpression quotient(int numerator, int denominator)
{
    return integer(numerator) / integer(denominator);
}

MMathObject text(const char* words)
{
    return MMathObject(words);
}

} // namespace lkjgenerator

MLimitsAtKinksJumpsZPCGenerator::MLimitsAtKinksJumpsZPCGenerator()
{
    m_saved.m_strCoefficientLimit =
        CString::fromQString(QCoreApplication::translate("MLimitsAtKinksJumpsZPCGenerator", "5"));
    pushOptions();
}

MLimitsAtKinksJumpsZPCGenerator::~MLimitsAtKinksJumpsZPCGenerator() = default;

void MLimitsAtKinksJumpsZPCGenerator::repairOptions(Values& values) const
{
    // Greatest integers and exponential quotients only ever jump: asked
    // for kinks, a record gives them up as the panel does, or its
    // two-sided questions would have no limit.
    if (values.m_nJumpsKinks == Values::Kinks)
        values.m_bGreatestInteger = values.m_bExponential = 0;
}

// Maps the drawn slot to a Kind. The piecewise flag fills slots 2 and 3, so slot 3 is folded back
// to KindPiecewise (2), while slot 4 already equals KindExponential; a new kind must keep slots
// and enum values in step.
int MLimitsAtKinksJumpsZPCGenerator::drawKind() const
{
    const Values& o = *m_options;
    // Piecewise functions come twice as often as each other kind on.
    const int kind = randomEnabledOf5(o.m_bAbsoluteValue, o.m_bGreatestInteger, o.m_bPiecewise, o.m_bPiecewise,
                                      o.m_bExponential);
    return kind == 3 ? KindPiecewise : kind;
}

// Decides between kink and jump for the kinds that can have either. Jumps gives false and Kinks
// gives true without a draw; the percentage counts under EitherBreaks alone, 50 for absolute
// values and 75 for piecewise functions.
bool MLimitsAtKinksJumpsZPCGenerator::drawKink(int eitherPercent) const
{
    const Values& o = *m_options;
    return o.m_nJumpsKinks == Values::Kinks
           || (o.m_nJumpsKinks == Values::EitherBreaks && percentChance(eitherPercent));
}

// Makes one of three shapes: a sloped line plus a corner, a plain corner, or a sign quotient that
// jumps. At a kink both one-sided limits equal the limit, so the side is not looked at there.
bool MLimitsAtKinksJumpsZPCGenerator::buildAbsoluteValue(Problem& problem) const
{
    using namespace lkjgenerator;
    const Values& o = *m_options;
    const MExpression& x = problem.variable;
    const MExpression& a = problem.point;
    const bool kink = drawKink(50);
    const bool turning = percentChance(50);
    if (kink && turning) {
        // G·x + |F·x - F·a|: continuous with a corner at a, limit G·a.
        const std::optional<double> va = valueOf(a);
        bool found = false;
        for (int round = 0; round < kMaxProblemDraws && !found; ++round) {
            const int g = randomIntInRange(1, 2, false);
            const int f = randomIntInRange(1, 3, false);
            // Redraws when the limit G·a would pass 7 in size: for a = 5, G = 2 gives 10 and is
            // refused, G = 1 gives 5 and stays. A point without a value fails every round, and the
            // builder gives up.
            if (!va || std::fabs(g * *va) > kLargestValue)
                continue;
            // E = -F·a puts the zero of the absolute value at a. With a = 3, G = 2 and F = 1 the
            // function is 2x + |x - 3|, whose limit at 3 is 6.
            const MExpression e = simplifiedCopy(-a * integer(f));
            problem.function = simplifiedCopy(integer(g) * x + MExpression::abs(integer(f) * x + e));
            problem.limit = simplifiedCopy(integer(g) * a);
            found = true;
        }
        if (!found)
            return false;
        problem.left = problem.right = problem.limit;
        return true;
    }
    if (kink) {
        const int g = randomSignedCoefficient(coefficientBoundOf(o.m_strCoefficientLimit, kCoefficientLimits));
        const MExpression corner = MExpression::abs(simplifiedCopy(x - a, MExpression::CommandDivideOut));
        problem.function = simplifiedCopy(percentChance(50) ? corner + integer(g) : -corner + integer(g));
        problem.limit = integer(g);
        problem.left = problem.right = problem.limit;
        return true;
    }
    // K/|K| or |K|/K: the sign of K, which steps from -1 to 1 (or back) at a.
    int rightLimit = 1;
    MExpression k;
    if (percentChance(50)) {
        k = x - a;
    } else {
        k = -x + a;
        rightLimit = -1;
    }
    k = simplifiedCopy(k);
    MExpression f = percentChance(50) ? k / MExpression::abs(k) : MExpression::abs(k) / k;
    const int scale = randomIntInRange(1, 5, false);
    if (scale != 1)
        f = integer(scale) * f;
    problem.function = simplifiedCopy(f);
    // rightLimit is the sign just right of a, and the sign on the left is its opposite. For K = -x
    // + 2 and scale 3 the limit from the left is -(-1)·3 = 3, from the right -3.
    const int oneSided = problem.side == -1 ? -rightLimit * scale : rightLimit * scale;
    problem.limit = problem.side == 0 ? noLimit() : integer(oneSided);
    problem.left = problem.right = integer(0);
    return true;
}

bool MLimitsAtKinksJumpsZPCGenerator::buildGreatestInteger(Problem& problem) const
{
    using namespace lkjgenerator;
    const std::optional<double> va = valueOf(problem.point);
    if (!va)
        return false;
    // Drawn on plain numbers: only where E·a + F is a whole number do the
    // values just left and right of a (a step of 1/8 in the direction the
    // line rises) fall in different integers.
    for (int round = 0; round < kMaxProblemDraws; ++round) {
        // For a whole or half a, E·a + F is a multiple of 1/4, so a step of 1/8 can cross an
        // integer just when the value is whole. A step of 1/4 or more would let other values pass
        // as jumps.
        double d = 0.125;
        const int fDrawn = randomIntInRange(-2, 2, true);
        const bool fReciprocal = percentChance(50);
        int eDrawn = randomIntInRange(1, 2, false);
        if (percentChance(50)) {
            eDrawn = -eDrawn;
            // On a falling line the values left of a are the higher ones, so the step changes
            // sign. For a = 4, E = -1/2 and F = 1 the value at a is -1, left is floor(-0.875) = -1
            // and right is floor(-1.125) = -2.
            d = -d;
        }
        const bool eReciprocal = percentChance(50);
        const double fValue = fReciprocal ? 1.0 / fDrawn : double(fDrawn);
        const double eValue = eReciprocal ? 1.0 / eDrawn : double(eDrawn);
        const double at = eValue * *va + fValue;
        const double left = std::floor(at - d);
        const double right = std::floor(at + d);
        if (left == right || std::fabs(left) > kLargestValue || std::fabs(right) > kLargestValue)
            continue;

        const MExpression f = fReciprocal ? quotient(1, fDrawn) : integer(fDrawn);
        const MExpression e = simplifiedCopy(eReciprocal ? quotient(1, eDrawn) : integer(eDrawn));
        MExpression g = simplifiedCopy(e * problem.variable + f, MExpression::CommandDivideOut);
        g.sortTermsByDegree();
        problem.function = MExpression::floor(g);
        problem.left = integer(int(left));
        problem.right = integer(int(right));
        if (problem.side == -1)
            problem.limit = problem.left;
        else if (problem.side == 1)
            problem.limit = problem.right;
        else
            problem.limit = noLimit();
        return true;
    }
    return false;
}

// Draws its own point instead of using the one in the Problem, and writes to the Problem after a
// draw has passed every test, so a refused round leaves nothing behind.
bool MLimitsAtKinksJumpsZPCGenerator::buildPiecewise(Problem& problem) const
{
    using namespace lkjgenerator;
    const Values& o = *m_options;
    const int n = coefficientBoundOf(o.m_strCoefficientLimit, kCoefficientLimits);
    const bool kink = drawKink(75);
    for (int round = 0; round < kMaxProblemDraws; ++round) {
        const int p0 = randomIntInRange(-n, n, false);
        MExpression a = integer(p0);
        bool halvedPoint = false;
        if (o.m_bHalfPoints && percentChance(50)) {
            a = halved(a);
            halvedPoint = true;
        }
        // The pieces meet at b; a jump is taken at another point near it.
        const MExpression b = a;
        if (!kink) {
            std::optional<int> step;
            for (int draw = 0; draw < kMaxProblemDraws && !step; ++draw) {
                const int s = randomIntInRange(-3, 3, true);
                // The bound applies before halving. With n = 5 and p0 = 3 a step of 3 is refused
                // (6) and -2 is kept; halved, the pieces then meet at 3/2 and the limit is taken
                // at 1/2.
                if (std::abs(p0 + s) <= n)
                    step = s;
            }
            if (!step)
                return false;
            a = integer(p0 + *step);
            if (halvedPoint)
                a = halved(a);
        }
        MPiecewiseFunction pieces;
        const std::optional<bool> met = randomPiecewiseFunction(problem.variable, a, b, pieces);
        if (!met || *met != kink)
            continue;
        const MExpression left = pieces.limitAt(a, problem.variable, -1);
        const MExpression right = pieces.limitAt(a, problem.variable, 1);
        // A jump steps down, by enough to show on the plane.
        if (!kink) {
            const std::optional<double> l = valueOf(left);
            const std::optional<double> r = valueOf(right);
            // Left 3 and right 1 drop by 2 and pass; 3 and 2.5 drop by 0.5 and are redrawn, as is
            // any step up, where the difference is negative.
            if (!l || !r || *l - *r < kSmallestStepDown)
                continue;
        }
        problem.point = a;
        problem.piecewise = pieces;
        problem.function = MExpression::makeEvaluation(MExpression("f"), problem.variable);
        problem.limit = pieces.limitAt(a, problem.variable, problem.side);
        problem.left = left;
        problem.right = right;
        return true;
    }
    return false;
}

// Cannot give up, so it returns nothing and buildProblem answers true for it. Scale stretches the
// step of the quotient and shift lifts it: scale -2 and shift 1 give 1 from the left and -2 + 1 =
// -1 from the right.
void MLimitsAtKinksJumpsZPCGenerator::buildExponential(Problem& problem) const
{
    using namespace lkjgenerator;
    const MExpression g = simplifiedCopy(problem.variable - problem.point, MExpression::CommandDivideOut);
    const int scale = randomIntInRange(-3, 3, true);
    const int shift = randomIntInRange(-2, 2, false);
    // e^(1/g) runs to infinity right of a and to 0 left of it, so the
    // quotient steps from 0 to 1 there.
    const MExpression power = MExpression("e") ^ (integer(1) / g);
    const MExpression q = power / (power + integer(1));
    MExpression f = scale == 1 ? q : scale == -1 ? -q : integer(scale) * q;
    if (shift != 0)
        f = f + integer(shift);
    problem.function = f;
    if (problem.side == 1)
        problem.limit = integer(scale + shift);
    else if (problem.side == -1)
        problem.limit = integer(shift);
    else
        problem.limit = noLimit();
    problem.left = integer(shift);
    problem.right = integer(scale + shift);
}

// The kind passed in should equal problem.kind, because buildGraph and buildPrompt go by the
// field. The default branch also takes any value that has no case, which then becomes an absolute
// value.
bool MLimitsAtKinksJumpsZPCGenerator::buildProblem(int kind, Problem& problem) const
{
    switch (kind) {
    case KindGreatestInteger:
        return buildGreatestInteger(problem);
    case KindPiecewise:
        return buildPiecewise(problem);
    case KindExponential:
        buildExponential(problem);
        return true;
    default:
        return buildAbsoluteValue(problem);
    }
}

void MLimitsAtKinksJumpsZPCGenerator::buildGraph(const Problem& problem, MExpQuestion& question) const
{
    using namespace lkjgenerator;
    const Values& o = *m_options;
    if (!o.m_bBlankGraph)
        return;
    const int cx = truncatedValue(problem.point);
    // The window is centred between the one-sided limits, truncated towards 0: left 3 and right 0
    // give 1.5, so cy = 1 and y runs from -7 to 9. A side without a value counts as 0.
    const double middle = (valueOf(problem.left).value_or(0.0) + valueOf(problem.right).value_or(0.0)) * 0.5;
    const int cy = int(std::trunc(middle));
    const GraphWindow window{cx - 8, cx + 8, cy - 8, cy + 8};
    CurveDrawer draw = functionCurve(problem.function);
    if (problem.kind == KindPiecewise) {
        // The drawer holds problem by reference and must not be called after that Problem is gone.
        draw = [&problem](MGeometryGraph& graph, int curve, int) { problem.piecewise.drawOnGraph(graph, curve, false); };
    }
    attachLimitGraphs(question, window, o.m_bFunctionGraph != 0, draw, KeyGrid::Omitted);
}

MMathList MLimitsAtKinksJumpsZPCGenerator::buildPrompt(const Problem& problem) const
{
    using namespace lkjgenerator;
    MMathList line;
    line.append(MMathObject(limitOf(problem.variable, problem.point, problem.function, problem.side)));
    if (problem.kind == KindPiecewise) {
        line.append(text(", "));
        line.append(MMathObject(problem.function));
        line.append(text(" = "));
        line.appendList(problem.piecewise.toMathList());
    }
    return limitPrompt(line);
}

MExpression MLimitsAtKinksJumpsZPCGenerator::wrongCandidate(const Problem& problem, int attempt) const
{
    using namespace lkjgenerator;
    // This test comes first, so that when the answer is that no limit exists the wrong choices are
    // plain integers and attempt 2 does not offer that same answer.
    if (!problem.limit.isWellFormed())
        return integer(randomIntInRange(-10, 10, false));
    if (problem.side == 0 && attempt == 2)
        return noLimit();
    for (int round = 0; round < kMaxChoiceCandidates; ++round) {
        MExpression h = problem.limit;
        h.perturbByPercent(50, 10, 100, false);
        h.simplify(MExpression::CommandSimplify);
        if (h.isValid())
            return h;
    }
    // The question refuses the answer itself and draws the next attempt.
    return problem.limit;
}

std::unique_ptr<MExpQuestion> MLimitsAtKinksJumpsZPCGenerator::buildQuestion()
{
    using namespace lkjgenerator;
    const Values& o = *m_options;
    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_bMultipleChoice, answersRevealed());
    Problem problem;
    problem.variable = MExpression("x");
    problem.point = integer(randomSignedCoefficient(coefficientBoundOf(o.m_strCoefficientLimit, kCoefficientLimits)));
    problem.kind = drawKind();
    if (o.m_bHalfPoints && percentChance(50))
        problem.point = halved(problem.point);
    problem.side = drawSide(o.m_nSides);
    if (!buildProblem(problem.kind, problem))
        return nullptr;
    problem.limit = settledLimit(problem.limit);
    buildGraph(problem, *question);

    const MExpression lim = limitOf(problem.variable, problem.point, problem.function, problem.side);
    // For a piecewise function the limit expression shows just f(x), so the hash of the pieces is
    // added; without it two functions with the same point, side and limit would share a signature.
    question->setSignature(kTypeCode, problem.kind == KindPiecewise ? int(problem.piecewise.hash()) : 0,
                           int(lim.hashValue()), int(problem.limit.hashValue()), 0, 0, 0);
    applyTexts(*question, o.m_bBlankGraph != 0, o.m_bFunctionGraph != 0, kDescription);
    question->setPrompt(buildPrompt(problem));
    question->setChoice(0, limitChoice(problem.limit), true);
    if (!addWrongChoices(*question, [&](int attempt) { return wrongCandidate(problem, attempt); }))
        return nullptr;
    question->setSpaceAfter(o.m_bMultipleChoice ? kMultipleChoiceSpacing : kFreeResponseSpacing);
    question->scrambleChoices(true);
    return question;
}
