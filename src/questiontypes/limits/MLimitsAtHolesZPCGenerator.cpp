/*
 * Draws one limit question whose point is a removable discontinuity, with its answer, optional
 * graph and wrong choices. buildQuestion() picks an enabled kind, drawProblem() hands a cleared
 * Problem to the builder of that kind, and graph, signature, prompt and choices are then read from
 * that record. The quotient builders mostly assemble f from small random integers so that the
 * limit is known in closed form beside it. Unsuitable draws are repeated up to kMaxDraws times;
 * when that gives up, false travels up and buildQuestion() returns null.
 */
#include "questiontypes/limits/MLimitsAtHolesZPCGenerator.h"

#include "catalog/RationalForms.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "graphs/MGeometryGraph.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/limits/LimitQuestionSupport.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MLimitsAtHolesZPCGenerator, CObject, 1)

namespace lhgen {

using Values = MLimitsAtHolesZPCOptionValues;
using namespace limitquestions;

// Every int is a flag; the reserved one may hold anything.
const char* const kDescription = "Limits at Removable Discontinuities";
constexpr int kRadians = 91;
enum TrigNumber : int { Sin = 0, Cos = 1, Tan = 2 };

// Takes the value by copy, so a caller can pass a field of a Problem and keep the original as it
// was.
MExpression lhSimplified(MExpression value, int command = MExpression::CommandSimplify)
{
    value.simplify(command);
    return value;
}

MExpression integer(int n)
{
    return MExpression(n);
}

MExpression pi()
{
    return MExpression("pi");
}

// The function numbers are those of TrigNumber: trig(Cos, x) passes 1 on to trigFunction().
MExpression trig(int function, const MExpression& argument)
{
    return MExpression::trigFunction(function, argument);
}

// o·x, written x when o is 1.
MExpression times(int o, const MExpression& x)
{
    return o == 1 ? x : integer(o) * x;
}

// A value without a number counts as beyond the bound, so the draw loops reject it together with
// the large ones. The bound itself passes: 7 is kept, 15/2 and -8 are not.
bool beyondLargest(const MExpression& value)
{
    const std::optional<double> v = valueOf(value);
    return !v || std::fabs(*v) > MLimitsAtHolesZPCGenerator::kLargestLimit;
}

} // namespace lhgen

MLimitsAtHolesZPCGenerator::MLimitsAtHolesZPCGenerator()
{
    m_saved.m_strCoefficientLimit =
        CString::fromQString(QCoreApplication::translate("MLimitsAtHolesZPCGenerator", "5"));
    pushOptions();
}

MLimitsAtHolesZPCGenerator::~MLimitsAtHolesZPCGenerator() = default;

// Unlike the quotient kinds, this one asks the drawn pieces for the limit at a. It makes a single
// attempt; a failed draw or an invalid limit ends the question.
bool MLimitsAtHolesZPCGenerator::buildPiecewise(Problem& problem, int n) const
{
    using namespace lhgen;
    problem.a = halfStep(integer(randomSignedCoefficient(n)), m_options->m_bHalfPoints != 0);
    problem.pieces.clear();
    if (!randomFunctionWithHole(problem.x, problem.a, problem.pieces, false))
        return false;
    // f is only the notation f(x) here. The function itself lives in pieces, which buildQuestion()
    // writes out after the limit and buildGraph() draws in a branch of its own.
    problem.f = MExpression::makeEvaluation(MExpression("f"), problem.x);
    problem.limit = lhSimplified(problem.pieces.limitAt(problem.a, problem.x, 0));
    return problem.limit.isValid();
}

// Half the time the function has a hole at a and a second special point q, otherwise only the
// hole. The first form accepts every valid limit and gives up on the first failed build; the
// second redraws a until the limit lies within kLargestLimit.
bool MLimitsAtHolesZPCGenerator::buildRational(Problem& problem, int n) const
{
    using namespace lhgen;
    const bool halfPoints = m_options->m_bHalfPoints != 0;
    if (percentChance(50)) {
        problem.a = halfStep(integer(randomNonzeroCoefficient(n)), halfPoints);
        const double a = valueOf(problem.a).value_or(0.0);
        int q = 0;
        bool found = false;
        // q must differ from a, or the two points would coincide, and must lie within 4 units of
        // it. For a = 5/2, q = 3 is accepted (distance 1/2) and q = -2 is redrawn (distance 9/2).
        for (int round = 0; round < kMaxDraws && !found; ++round) {
            q = randomNonzeroCoefficient(n);
            found = std::fabs(a - q) > 1e-9 && std::fabs(a - q) <= 4.0;
        }
        if (!found)
            return false;
        if (!randomRationalFunction(RationalHoleAndAsymptote, problem.x, problem.a, integer(q), problem.f, 0,
                                    LimitAtHole, problem.limit))
            return false;
        problem.limit = lhSimplified(problem.limit);
        return problem.limit.isValid();
    }
    for (int round = 0; round < kMaxDraws; ++round) {
        problem.a = halfStep(integer(randomNonzeroCoefficient(n)), halfPoints);
        if (!randomRationalFunction(RationalHoleOnly, problem.x, problem.a, integer(0), problem.f, 0, LimitAtHole,
                                    problem.limit))
            continue;
        problem.limit = lhSimplified(problem.limit);
        if (!beyondLargest(problem.limit))
            return true;
    }
    return false;
}

// Both forms are 0/0 at a and are solved by multiplying with the conjugate. The first chooses the
// root's value o at a freely and shifts the radicand to fit; the second uses plain √x and moves
// the point to o² instead.
bool MLimitsAtHolesZPCGenerator::buildRadical(Problem& problem, int n) const
{
    using namespace lhgen;
    const MExpression& x = problem.x;
    problem.a = halfStep(integer(randomIntInRange(1, n, false)), m_options->m_bHalfPoints != 0);
    if (percentChance(50)) {
        for (int round = 0; round < kMaxDraws; ++round) {
            const MExpression d = x - problem.a;
            const int o = randomIntInRange(1, 4, false);
            // The shift s makes x + s equal o² at x = a, so the root minus o vanishes there just
            // as x - a does. With a = 3 and o = 2, s is 1 and w is √(x + 1) - 2; with a = 4 and o
            // = 2, s is 0 and the radicand is written as plain x.
            const MExpression s = lhSimplified(integer(o * o) - problem.a);
            const MExpression w = MExpression::sqrt(s.equalsInteger(0) ? x : lhSimplified(x + s)) - integer(o);
            // (x - a)/(√(x + s) - o) equals √(x + s) + o, which tends to 2o; the quotient the
            // other way up tends to 1/(2o). For o = 4 the first gives 8 and is redrawn, while 1/8
            // is kept.
            problem.limit = integer(2 * o);
            if (percentChance(50)) {
                problem.limit = integer(1) / problem.limit;
                problem.f = w / d;
            } else {
                problem.f = d / w;
            }
            problem.limit = lhSimplified(problem.limit);
            if (!beyondLargest(problem.limit))
                return true;
        }
        return false;
    }
    // The form changes while the kind stays KindRadical: buildGraph() looks at form to choose a
    // window that fits a point and a limit that may be large. The drawn number becomes the root's
    // value o, and the point becomes its square, so 3/2 gives the point 9/4.
    problem.form = KindRadicalAtSquare;
    const MExpression o = problem.a;
    problem.a = lhSimplified(o ^ integer(2));
    const MExpression d = problem.a.equalsInteger(0) ? x : x - problem.a;
    const MExpression w =
        lhSimplified(o.equalsInteger(0) ? MExpression::sqrt(x) : MExpression::sqrt(x) - o,
                   MExpression::CommandFoldLeadingMinusOne);
    // o is positive here (the point drawn is at least 1/2), so |o| + o is 2o.
    const MExpression twice = lhSimplified(integer(2) * o);
    // With o = 3 the two ways up are (√x - 3)/(x - 9), tending to 1/6, and its reciprocal, tending
    // to 6. The test of o comes first so that 1/(2o) is formed only for a positive o.
    if (o.isPositiveConstant() && percentChance(50)) {
        problem.f = w / d;
        problem.limit = lhSimplified(integer(1) / twice);
    } else {
        problem.f = d / w;
        problem.limit = twice;
    }
    return problem.limit.isValid();
}

// The difference 1/(o + x) - 1/o equals -x/(o(o + x)), and all three limits follow from it. Over x
// it tends to -1/o² at 0; x over it equals -o(o + x), which tends to -o² at 0 and to 0 at -o. For
// o = 2 these are -1/4, -4 and 0; for o = 3 the limit -9 is redrawn.
bool MLimitsAtHolesZPCGenerator::buildComplexFraction(Problem& problem, int n) const
{
    using namespace lhgen;
    const MExpression& x = problem.x;
    for (int round = 0; round < kMaxDraws; ++round) {
        problem.form = KindComplexFraction;
        // Reset in every round, because a rejected draw may have left it at 1 while the next one
        // puts the difference over x.
        problem.overDifference = 0;
        const int o = randomNonzeroCoefficient(n);
        const MExpression m = lhSimplified(integer(-1) / integer(o));
        const MExpression difference = integer(1) / (integer(o) + x) + m;
        if (percentChance(50)) {
            problem.a = integer(0);
            problem.limit = integer(-1) / (integer(o) ^ integer(2));
            if (percentChance(50)) {
                problem.limit = integer(1) / problem.limit;
                problem.f = x / difference;
                problem.overDifference = 1;
            } else {
                problem.f = difference / x;
                // The separate form sends wrongCandidate() to variations of the limit -1/o²
                // instead of signed squares and their reciprocals.
                problem.form = KindComplexFractionOverX;
            }
        } else {
            problem.a = integer(-o);
            problem.limit = integer(0);
            problem.f = x / difference;
            problem.overDifference = 1;
        }
        problem.limit = lhSimplified(problem.limit);
        if (!beyondLargest(problem.limit))
            return true;
    }
    return false;
}

// The numerators are spellings of two functions: cos(3π/2 + x) and cos(π/2 - x) both equal sin x,
// and sin(π/2 + x) and sin(π/2 - x) both equal cos x. So the limits are those of sin(x)/x, 1, and
// of (1 - cos x)/x, 0, whichever spelling is drawn.
bool MLimitsAtHolesZPCGenerator::buildTrigEasy(Problem& problem) const
{
    using namespace lhgen;
    const MExpression& x = problem.x;
    problem.a = integer(0);
    problem.trigForm = randomIntInRange(0, 1, false);
    MExpression c;
    if (problem.trigForm == 0) {
        if (percentChance(33))
            c = trig(Sin, x);
        else if (percentChance(50))
            c = trig(Cos, (integer(3) * pi()) / integer(2) + x);
        else
            c = trig(Cos, pi() / integer(2) - x);
        problem.limit = integer(1);
    } else {
        if (percentChance(33))
            c = integer(1) - trig(Cos, x);
        else if (percentChance(50))
            c = integer(1) - trig(Sin, pi() / integer(2) + x);
        else
            c = integer(1) - trig(Sin, pi() / integer(2) - x);
        problem.limit = integer(0);
    }
    problem.f = c / x;
    return true;
}

// Every limit follows from sin(u)/u tending to 1. No final size check is needed: o/m is at most 5,
// and the squared form bounds its own quotient while drawing.
bool MLimitsAtHolesZPCGenerator::buildTrigScaled(Problem& problem) const
{
    using namespace lhgen;
    const MExpression& x = problem.x;
    problem.a = integer(0);
    problem.trigForm = randomIntInRange(0, 5, false);
    int o = randomIntInRange(1, 5, false);
    // With o = 1, m starts at 2, which keeps the plain sin(x)/x of the easy kind out.
    int m = o == 1 ? randomIntInRange(2, 5, false) : randomIntInRange(1, 5, false);
    // These hold the first draws of o and m. The cases that draw again must call times() afresh,
    // or the function would show other numbers than its limit.
    MExpression ox = times(o, x);
    MExpression mx = times(m, x);
    switch (problem.trigForm) {
    case 0:
        problem.f = trig(Sin, ox) / mx;
        problem.limit = integer(o) / integer(m);
        break;
    case 1:
        problem.f = (integer(1) - trig(Cos, ox)) / mx;
        problem.limit = integer(0);
        break;
    // Equal factors would make the quotient constantly 1, so m is redrawn until it differs from o.
    case 2: {
        bool found = false;
        for (int round = 0; round < kMaxDraws && !found; ++round) {
            m = randomIntInRange(1, 5, false);
            found = m != o;
        }
        if (!found)
            return false;
        problem.f = trig(Sin, ox) / trig(Sin, times(m, x));
        problem.limit = integer(o) / integer(m);
        break;
    }
    case 3:
        problem.f = trig(Tan, ox) / mx;
        problem.limit = integer(o) / integer(m);
        // The graph draws the tangent as sine over cosine, while the prompt keeps the tangent in
        // f.
        problem.curve = (trig(Sin, ox) / trig(Cos, ox)) / mx;
        break;
    case 4: {
        bool found = false;
        for (int round = 0; round < kMaxDraws && !found; ++round) {
            o = randomIntInRange(1, 5, false);
            m = randomIntInRange(1, 5, false);
            // The bound o²/m <= 7 is tested without division: o = 5 and m = 3 fail (25 > 21), o =
            // 5 and m = 4 pass (25 <= 28) with the limit 25/4.
            found = o * o <= kLargestLimit * m;
        }
        if (!found)
            return false;
        problem.f = (trig(Sin, times(o, x)) ^ integer(2)) / (times(m, x ^ integer(2)));
        problem.limit = integer(o * o) / integer(m);
        break;
    }
    default:
        problem.f = ox / trig(Tan, mx);
        problem.limit = integer(o) / integer(m);
        break;
    }
    problem.limit = lhSimplified(problem.limit);
    return true;
}

// The form is drawn once and only its numbers are redrawn, so a form whose limits are often too
// large is not crowded out by the others.
bool MLimitsAtHolesZPCGenerator::buildTrigProducts(Problem& problem) const
{
    using namespace lhgen;
    const MExpression& x = problem.x;
    problem.a = integer(0);
    problem.trigForm = randomIntInRange(0, 3, false);
    for (int round = 0; round < kMaxDraws; ++round) {
        const int o = randomIntInRange(1, 5, false);
        int m = 0;
        int l = 0;
        bool distinct = false;
        // Three different factors keep the quotients from collapsing: with l = m two sines would
        // cancel, and with o = m the difference of cosines would be zero everywhere.
        for (int inner = 0; inner < kMaxDraws && !distinct; ++inner) {
            m = randomIntInRange(1, 5, false);
            l = randomIntInRange(1, 5, false);
            distinct = o != m && o != l && m != l;
        }
        if (!distinct)
            return false;
        const int h = randomIntInRange(1, 5, false);
        switch (problem.trigForm) {
        // 1 - cos(mx) behaves like m²x²/2 near 0, hence 2h/m². h = 3 and m = 2 give 3/2; h = 5 and
        // m = 1 give 10 and are redrawn.
        case 0:
            problem.f = times(h, x ^ integer(2)) / (integer(1) - trig(Cos, times(m, x)));
            problem.limit = integer(2 * h) / integer(m * m);
            break;
        case 1:
            problem.f = (integer(1) - trig(Cos, times(o, x))) / (trig(Cos, times(m, x)) - integer(1));
            problem.limit = integer(-o * o) / integer(m * m);
            break;
        case 2:
            problem.f = (trig(Sin, times(o, x)) * trig(Sin, times(m, x))) / (x * trig(Sin, times(l, x)));
            problem.limit = integer(o * m) / integer(l);
            break;
        default:
            problem.f = (trig(Cos, times(o, x)) - trig(Cos, times(m, x))) / x;
            problem.limit = integer(0);
            break;
        }
        problem.limit = lhSimplified(problem.limit);
        if (!beyondLargest(problem.limit))
            return true;
    }
    return false;
}

// kind and form are set before the builder runs, since the radical and complex-fraction builders
// may overwrite form. A kind without a case of its own is built as piecewise. When false is
// returned, problem may be partly filled.
bool MLimitsAtHolesZPCGenerator::drawProblem(int kind, Problem& problem) const
{
    using namespace lhgen;
    const int n = coefficientBoundOf(m_options->m_strCoefficientLimit, kPointBounds);
    problem = Problem{};
    problem.kind = kind;
    problem.form = kind;
    problem.x = MExpression("x");
    bool built = false;
    switch (kind) {
    case KindRational:
        built = buildRational(problem, n);
        break;
    case KindRadical:
        built = buildRadical(problem, n);
        break;
    case KindComplexFraction:
        built = buildComplexFraction(problem, n);
        break;
    case KindTrigEasy:
        built = buildTrigEasy(problem);
        break;
    case KindTrigScaled:
        built = buildTrigScaled(problem);
        break;
    case KindTrigProducts:
        built = buildTrigProducts(problem);
        break;
    default:
        built = buildPiecewise(problem, n);
        break;
    }
    if (!built)
        return false;
    if (kind >= KindTrigEasy) {
        problem.f.setDisplayCodeTree(kRadians);
        if (problem.curve.isValid() && !problem.curve.equalsInteger(0))
            problem.curve.setDisplayCodeTree(kRadians);
    }
    return true;
}

// Chooses a window that shows the hole, working from the truncated point and limit, then attaches
// the graphs.
void MLimitsAtHolesZPCGenerator::buildGraph(const Problem& problem, MExpQuestion& question) const
{
    using namespace lhgen;
    const Values& o = *m_options;
    const bool functionGraph = o.m_bFunctionGraph != 0;
    const int xa = truncatedValue(problem.a);
    const int v = truncatedValue(problem.limit);
    GraphWindow window;
    if (problem.kind == KindPiecewise) {
        const std::optional<double> limit = valueOf(problem.limit);
        const std::optional<double> value = valueOf(lhSimplified(problem.pieces.valueAt(problem.a, problem.x)));
        // The centre lies halfway between the limit and the value at a, so that both the hole and
        // the displaced point fit. Limit 5 and value -2 give 3/2, truncated to 1, and the window
        // runs from -7 to 9.
        const int yc = int(std::trunc((limit.value_or(0.0) + value.value_or(0.0)) / 2));
        window = GraphWindow{xa - 8, xa + 8, yc - 8, yc + 8};
        const MPiecewiseFunction& pieces = problem.pieces;
        // The lambda holds a reference into problem, so it may be called only while that problem
        // is alive.
        attachLimitGraphs(question, window, functionGraph, [&pieces](MGeometryGraph& graph, int curve, int) {
            pieces.drawOnGraph(graph, curve, false);
        }, KeyGrid::Described);
        return;
    }
    const std::optional<double> limit = valueOf(problem.limit);
    if (problem.kind >= KindTrigEasy) {
        // Centring on half the limit keeps both the x-axis and the hole in view: limit 5 gives the
        // range -6 to 10. The scaled and product kinds use a narrower width, so their scales
        // differ between the axes.
        const int yc = int(std::trunc(limit.value_or(0.0) / 2));
        const int halfWidth = problem.kind == KindTrigEasy ? 8 : 2;
        window = GraphWindow{xa - halfWidth, xa + halfWidth, yc - 8, yc + 8};
        window.equalScale = problem.kind == KindTrigEasy ? 1 : 0;
        window.xUnitKind = 3;
    } else if (problem.form == KindRadicalAtSquare) {
        // Doubling puts the hole in the middle: point 9 and limit 6 give 0 to 18 by 0 to 12. A
        // number truncated to 0, such as the limit 1/6, gets the side 1 instead, since the window
        // would otherwise have no extent.
        window = GraphWindow{0, xa == 0 ? 1 : 2 * xa, 0, v == 0 ? 1 : 2 * v};
        window.equalScale = xa == 0 && v == 0 ? 1 : 0;
    } else {
        window = GraphWindow{xa - 8, xa + 8, v - 8, v + 8};
    }
    const bool hasCurve = problem.curve.isValid() && !problem.curve.equalsInteger(0);
    attachLimitGraphs(question, window, functionGraph, functionCurve(hasCurve ? problem.curve : problem.f),
                      KeyGrid::Described);
}

// Proposes one wrong value, which may repeat an earlier one or even equal the limit;
// addDistinctValueChoices() asks again, up to kMaxCandidates times.
MExpression MLimitsAtHolesZPCGenerator::wrongCandidate(const Problem& problem) const
{
    using namespace lhgen;
    if (problem.form == KindComplexFraction) {
        // j from [-1, 1] gives only three values, too few for four wrong
        // choices; [-2, 2] gives seven.
        const int bound = coefficientBoundOf(m_options->m_strCoefficientLimit, kPointBounds);
        const int j = randomSignedCoefficient(std::max(2, bound));
        // The right answers of this form are 0 or -o², so the wrong ones are signed squares and
        // their reciprocals. With j from [-2, 2] they are 0, ±1, ±4 and ±1/4; j = 0 is never
        // inverted.
        MExpression c = integer(j * j);
        if (percentChance(50) && j != 0)
            c = integer(1) / c;
        if (percentChance(50))
            c = -c;
        return lhSimplified(c);
    }
    // Six integers, of which the answer, 0 or 1, takes one; five remain for the four wrong
    // choices.
    if (problem.form == KindTrigEasy)
        return integer(randomIntInRange(-2, 3, false));
    for (int round = 0; round < kMaxDraws; ++round) {
        MExpression c = problem.limit;
        c.perturbByPercent(50, 10, 100, false);
        c.simplify(MExpression::CommandSimplify);
        if (c.isValid())
            return c;
    }
    return MExpression::makeParseError();
}

// The flags are passed in the order of the Kind values, so the drawn position is itself the kind;
// a new kind must keep both orders in step. A null result means a draw or the search for wrong
// choices gave up.
std::unique_ptr<MExpQuestion> MLimitsAtHolesZPCGenerator::buildQuestion()
{
    using namespace lhgen;
    const Values& o = *m_options;
    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_bMultipleChoice, answersRevealed());

    // No kind checked (a loaded record) asks about piecewise functions.
    const int kind = randomEnabledOf7(o.m_bPiecewise, o.m_bQuotientFactor, o.m_bQuotientRationalize,
                                      o.m_bQuotientMultiply, o.m_bTrigEasy, o.m_bTrigMedium, o.m_bTrigHard);
    Problem problem;
    if (!drawProblem(kind, problem))
        return nullptr;

    const bool blankGraph = o.m_bBlankGraph != 0;
    const bool functionGraph = blankGraph && o.m_bFunctionGraph != 0;
    if (blankGraph)
        buildGraph(problem, *question);

    const MExpression limit = limitOf(problem.x, problem.a, problem.f, 0);
    MMathList line = MMathList(MMathObject(limit));
    if (kind == KindPiecewise) {
        line.append(MMathObject(", "));
        line.append(MMathObject(problem.f));
        line.append(MMathObject(" = "));
        line.appendList(problem.pieces.toMathList());
    }
    // Without the hash flag, sin(x)/x and cos(π/2 - x)/x get the same signature, because both have
    // trigForm 0. With the flag set, the trigonometric kinds are told apart by their expressions
    // like the others.
    if (kind >= KindTrigEasy && !o.m_bTrigHashSignature) {
        // One question per trigonometric form: their forms are few, and
        // each has but a handful of spellings.
        question->setSignature(kTypeCode, kind, problem.trigForm, 0, 0, 0, 0);
    } else {
        question->setSignature(kTypeCode, int(limit.hashValue()), int(problem.limit.hashValue()),
                               problem.overDifference, 0, 0, 0);
    }
    applyTexts(*question, blankGraph, functionGraph, kDescription);
    question->setPrompt(limitPrompt(line));
    // The right answer takes index 0 before the wrong choices are added; scrambleChoices() mixes
    // the order only after all are in place.
    question->setChoiceObject(0, MMathObject(problem.limit), true);
    if (!addDistinctValueChoices(*question, problem.limit, [&] { return wrongCandidate(problem); }, kMaxCandidates))
        return nullptr;
    question->setSpaceAfter(o.m_bMultipleChoice ? kMultipleChoiceSpacing : kFreeResponseSpacing);
    question->scrambleChoices(true);
    return question;
}
