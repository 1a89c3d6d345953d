/*
 * Builds one area-approximation question from the live options. buildQuestion drives the work:
 * drawFunction settles f, its antiderivative and its vertex, then drawInterval looks for a width
 * and ends that suit that f, and riemannSum and the antiderivative give the two areas. These steps
 * share one Problem record, and each reads what the earlier ones wrote, so their order matters.
 * answerList lays out right and wrong answers alike, so choices differ in their numbers and not in
 * their form. When the interval, the exact area or a wrong choice can't be had within its bounds,
 * buildQuestion returns null instead of a partial question.
 */
#include "questiontypes/calculus/MIntegrationRiemannZPCGenerator.h"

#include "catalog/NumericTests.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "core/ValueMathLists.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MEvaluation.h"
#include "math/display/MVerticalList.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/calculus/WrongValueLadder.h"
#include "questiontypes/limits/LimitQuestionSupport.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QString>

#include <algorithm>
#include <array>

IMPLEMENT_RUNTIME_CLASS(MIntegrationRiemannZPCGenerator, CObject, 1)

namespace riemanngen {

using Generator = MIntegrationRiemannZPCGenerator;
using Values = MIntegrationRiemannZPCOptionValues;

// %1 takes the number of pieces and an entry of kEndings follows directly, so a stored complexity
// of 1 with left endpoints reads "... using 4 left endpoint rectangles."
const char* const kDirections = "For each problem, approximate the area under the curve over the given interval using %1";
// Indexed by SumKind, so the order must follow that enum. Each ending brings its own leading space
// and full stop.
const std::array<const char*, 6> kEndings = {
    " left endpoint rectangles.", " right endpoint rectangles.", " midpoint rectangles.",
    " inscribed rectangles.",     " circumscribed rectangles.",  " trapezoids.",
};
// The optional sentences begin with two spaces because they are appended straight after the full
// stop of what precedes them.
const char* const kSketchRectangles = "  You may use the provided graph to sketch the curve and rectangles.";
const char* const kSketchTrapezoids = "  You may use the provided graph to sketch the curve and trapezoids.";
const char* const kAlsoIntegral = "  For comparison, also find the exact area using integration.";
const char* const kDescription = "Approximating Area Under a Curve";

// The bar kinds of the plane, in the order of the stored sum kinds.
constexpr std::array<int, 6> kBarKinds = {
    MGeometryGraph::BarsLeft,      MGeometryGraph::BarsRight,         MGeometryGraph::BarsMidpoint,
    MGeometryGraph::BarsInscribed, MGeometryGraph::BarsCircumscribed, MGeometryGraph::BarsTrapezoid,
};

constexpr int kStrokeAlpha = 150;
constexpr int kFillAlpha = 50;
constexpr int kThousandths = 1000;

// Takes its argument by value because simplify works in place: the caller's expression stays as it
// was and the call can be used inside a larger expression.
MExpression rgSimplified(MExpression value, int command = MExpression::CommandSimplify)
{
    value.simplify(command);
    return value;
}

// Built as a quotient of two expressions, so it stays an exact fraction. In plain C++ ints 1 / 2
// would be 0.
MExpression rgHalf()
{
    return MExpression(1) / MExpression(2);
}

// Substitutes without naming the variable, so f must have x as its one variable, as every function
// from drawFunction does.
MExpression rgValueAt(const MExpression& f, const MExpression& at)
{
    MExpression out;
    f.substituteSoleVariable(out, at);
    return rgSimplified(out);
}

// Leaves exact arithmetic for a double, which the graph calls need. The sums and answers stay
// expressions until they are rounded for display.
double rgNumber(const MExpression& value)
{
    double result = 0.0;
    value.evaluate(&result);
    return result;
}

MMathObject rgText(const char* text)
{
    return MMathObject(CString(text));
}

// D changed by one step of the ladder of wrong values, made positive.
MExpression shiftedWrongValue(const MExpression& value)
{
    // The ladder changes the expression it is given, so it works on a copy and the sum can serve
    // as the start of the next try.
    MExpression d = value;
    wrongvalueladder::makeWrongValue(d, 0);
    return rgSimplified(d, MExpression::CommandPositiveExponentsJoined);
}

} // namespace riemanngen

MIntegrationRiemannZPCGenerator::MIntegrationRiemannZPCGenerator()
{
    pushOptions();
}

MIntegrationRiemannZPCGenerator::~MIntegrationRiemannZPCGenerator() = default;

// Values outside 0 to 5 fall back to SumLeft, which keeps the lookups in kEndings and kBarKinds in
// range: 5 stays SumTrapezoid, 6 and -1 become SumLeft.
MIntegrationRiemannZPCGenerator::SumKind MIntegrationRiemannZPCGenerator::effectiveSumKind(int stored)
{
    if (stored < SumLeft || stored > SumTrapezoid)
        return SumLeft;
    return SumKind(stored);
}

const char* MIntegrationRiemannZPCGenerator::directionsEnding(int stored)
{
    return riemanngen::kEndings[size_t(effectiveSumKind(stored))];
}

// Fills f, vertex, kind and antiderivative, and expects problem.x to be set already. A kind that
// is neither rational nor linear is drawn as a quadratic. Nested chances of 33 and then 50 percent
// split a branch into roughly equal thirds.
void MIntegrationRiemannZPCGenerator::drawFunction(int kind, Problem& problem)
{
    using namespace riemanngen;
    const MExpression& x = problem.x;
    const MExpression square = x * x;
    MExpression& f = problem.f;
    // Cleared first so that a Problem used again for a line or k/x doesn't keep the vertex of an
    // earlier parabola, which riemannSum would then take into account.
    problem.vertex.reset();
    if (kind == KindRational) {
        f = MExpression(randomIntInRange(-5, 5, true)) / x;
    } else if (kind == KindLinear) {
        // The slope is 1, 1/2, -1 or -1/2, each about a quarter of the time: 25 percent, then 33
        // of the remaining 75, then half of what is left.
        if (percentChance(25))
            f = x;
        else if (percentChance(33))
            f = x / MExpression(2);
        else if (percentChance(50))
            f = -x;
        else
            f = -x / MExpression(2);
        f = f + MExpression(randomIntInRange(3, 6, false));
    } else {
        // The x of the axis of symmetry, kept in step with the formula chosen below: x^2 - 2x + 1
        // is (x - 1)^2 and turns at 1, while 11 - x^2 - 2x is 12 - (x + 1)^2 and turns at -1.
        int turn = 0;
        if (percentChance(50)) {
            if (percentChance(33)) {
                f = square + MExpression(1);
            } else if (percentChance(50)) {
                f = square - MExpression(2) * x + MExpression(1);
                turn = 1;
            } else {
                f = square + MExpression(2) * x + MExpression(1);
                turn = -1;
            }
            // The squares (x - 1)^2 and (x + 1)^2 touch the x axis at their vertex. Raising them
            // matters because drawInterval tests f at the two ends and would not notice a zero
            // between them.
            if (percentChance(50))
                f = (f + MExpression(randomEnabledOf4(0, 1, 0, 1))) / MExpression(2);
            else
                f = f + MExpression(randomIntInRange(1, 3, false));
        } else {
            if (percentChance(33)) {
                f = MExpression(13) - square;
            } else if (percentChance(50)) {
                f = MExpression(11) - square - MExpression(2) * x;
                turn = -1;
            } else {
                f = MExpression(11) - square + MExpression(2) * x;
                turn = 1;
            }
            if (percentChance(50))
                f = (f - MExpression(1)) / MExpression(2);
            else
                f = f - MExpression(randomIntInRange(0, 2, false));
        }
        f = rgSimplified(f, MExpression::CommandDivideOut);
        // Halving and shifting the parabola leave its axis where it was.
        problem.vertex = MExpression(turn);
    }
    problem.kind = kind;
    // Comes last because it must integrate the finished f, after the shifts, the halving and the
    // simplifying.
    f.integratePowers('x', problem.antiderivative);
}

// Keeps f fixed and redraws width and ends, up to kMaxIntervalDraws times. Each draw overwrites
// width, a and b, so after a false result they hold the last refused draw and must not be used.
bool MIntegrationRiemannZPCGenerator::drawInterval(Problem& problem, int* rejected) const
{
    using namespace riemanngen;
    const Values& o = *m_options;
    const MExpression n(problem.n);
    for (int draw = 0; draw < kMaxIntervalDraws; ++draw) {
        // With half widths allowed, the width is 1/2 half of the time and 1 or 2 a quarter each.
        // Without them, 1 and 2 are equally likely.
        MExpression w(1);
        if (o.m_bAllowHalfWidth && percentChance(50))
            w = rgHalf();
        else if (percentChance(50))
            w = MExpression(2);
        problem.width = w;
        if (problem.kind == KindRational) {
            // k/x is never drawn across 0: the interval ends at -1 or -2, or
            // starts at 1 or 2.
            if (percentChance(50)) {
                problem.b = rgSimplified(MExpression(-randomIntInRange(1, 2, false)));
                problem.a = rgSimplified(problem.b - w * n);
            } else {
                problem.a = rgSimplified(MExpression(randomIntInRange(1, 2, false)));
                problem.b = rgSimplified(problem.a + w * n);
            }
        } else if (percentChance(50)) {
            // One end is a drawn whole number and the other follows from b = a + w * n, so n
            // pieces of width w fill the interval exactly. With n = 3 and w = 1/2, a = -1 gives b
            // = 1/2.
            problem.a = MExpression(randomIntInRange(-7, 3, false));
            problem.b = rgSimplified(problem.a + w * n);
        } else {
            problem.b = MExpression(randomIntInRange(-3, 7, false));
            problem.a = rgSimplified(problem.b - w * n);
        }
        // Testing the ends is enough for a line, for k/x on one side of 0 and for a parabola
        // opening downward, which between two positive ends stays above the line joining them.
        if (acceptableSample(problem.f, problem.a, SampleWindowHeights)
            && acceptableSample(problem.f, problem.b, SampleWindowHeights))
            return true;
        if (rejected)
            ++*rejected;
    }
    return false;
}

// For f = x + 3 on [0, 3] with three pieces of width 1, left endpoints give 3 + 4 + 5 = 12, right
// endpoints 4 + 5 + 6 = 15 and trapezoids 13.5.
MExpression MIntegrationRiemannZPCGenerator::riemannSum(const Problem& problem, SumKind kind)
{
    using namespace riemanngen;
    const MExpression& w = problem.width;
    MExpression total(0);
    for (int i = 0; i < problem.n; ++i) {
        // Both ends are computed from a and not by adding to the previous piece, so a piece
        // doesn't depend on the one before it.
        const MExpression left = rgSimplified(problem.a + w * MExpression(i));
        const MExpression right = rgSimplified(problem.a + w * MExpression(i + 1));
        const MExpression l = rgValueAt(problem.f, left);
        const MExpression r = rgValueAt(problem.f, right);
        MExpression piece;
        switch (kind) {
        case SumLeft:
            piece = l * w;
            break;
        case SumRight:
            piece = r * w;
            break;
        case SumMidpoint:
            piece = rgValueAt(problem.f, rgSimplified(left + w / MExpression(2))) * w;
            break;
        case SumTrapezoid:
            piece = rgHalf() * (l + r) * w;
            break;
        case SumInscribed:
        case SumCircumscribed: {
            // A parabola's least or greatest value over a piece may be at
            // its vertex, not at an end.
            std::vector<MExpression> values{l, r};
            // For x^2 + 1 on the piece [-1, 1] both ends give 2 but the vertex gives 1, so the
            // inscribed rectangle has area 1 * 2 = 2, not 4. The comparisons are strict because a
            // vertex lying on an end is already covered by l or r.
            if (problem.vertex && numericLess(left, *problem.vertex) && numericLess(*problem.vertex, right))
                values.push_back(rgValueAt(problem.f, *problem.vertex));
            MExpression chosen = values.front();
            for (const MExpression& v : values) {
                if (kind == SumInscribed ? numericLess(v, chosen) : numericGreater(v, chosen))
                    chosen = v;
            }
            piece = chosen * w;
            break;
        }
        }
        total = rgSimplified(total + rgSimplified(piece));
    }
    return rgSimplified(total);
}

// A null exact gives a single line with the bare number. Otherwise there are two labelled lines,
// and the labels appear together or not at all.
MMathList MIntegrationRiemannZPCGenerator::answerList(const MExpression* exact, const MExpression& approximation)
{
    using namespace riemanngen;
    MVerticalList lines;
    MMathList last;
    if (exact) {
        MMathList first(rgText("Exact: "));
        first.appendList(roundedValueMathList(*exact, kThousandths, false));
        lines.appendLine(first);
        last.append(rgText("Approximate: "));
    }
    last.appendList(roundedValueMathList(approximation, kThousandths, false));
    lines.appendLine(last);
    return MMathList(MMathObject(lines));
}

void MIntegrationRiemannZPCGenerator::attachGraphs(const Problem& problem, SumKind kind,
                                                    MExpQuestion& question) const
{
    using namespace riemanngen;
    using namespace limitquestions;
    const Values& o = *m_options;
    // The blank-graph flag governs both graphs: without it, m_bGraphOfFunction has no effect here.
    if (!o.m_bBlankGraph)
        return;
    GraphWindow window{-8, 8, -1, 15};
    window.yAxisName = "y";
    const MExpression f = problem.f;
    const double a = rgNumber(problem.a);
    const double b = rgNumber(problem.b);
    const double w = rgNumber(problem.width);
    const int barKind = kBarKinds[size_t(kind)];
    // The drawing function captures its values by copy, so it doesn't refer back to the Problem.
    attachLimitGraphs(question, window, o.m_bGraphOfFunction != 0,
                      [f, a, b, w, barKind](MGeometryGraph& graph, int curveColour, int markColour) {
                          graph.graphFunction(f, curveColour, markColour, 1, 1, 1, 1, 0.01);
                          graph.shadeUnderCurve(f, barKind, a, b, w, curveColour, kStrokeAlpha, markColour,
                                                kFillAlpha);
                      },
                      KeyGrid::Described);
}

void MIntegrationRiemannZPCGenerator::updateDirections(MExpQuestion& question)
{
    using namespace riemanngen;
    const Values& o = *m_options;
    QString directions = QString::fromLatin1(kDirections).arg(o.m_nComplexity + 3);
    directions += QLatin1String(directionsEnding(o.m_nSumKind));
    // The invitation to sketch is left out when the function and its bars are already drawn. It
    // goes through effectiveSumKind so that its wording agrees with the ending for unknown stored
    // kinds too.
    if (o.m_bBlankGraph && !o.m_bGraphOfFunction)
        directions += QLatin1String(effectiveSumKind(o.m_nSumKind) == SumTrapezoid ? kSketchTrapezoids
                                                                                    : kSketchRectangles);
    if (o.m_bAlsoIntegral)
        directions += QLatin1String(kAlsoIntegral);
    setStandardDirections(CString::fromQString(directions));
    setDescription(CString(kDescription));
    limitquestions::setQuestionDirections(question, CString::fromQString(directions));
}

// Fills choices 1 to 4, leaving 0 to the right answer. All of them show the same exact area, if
// any, and differ in the approximation. Returns false as soon as one place stays empty after
// kMaxCandidates tries.
bool MIntegrationRiemannZPCGenerator::addWrongChoices(const MExpression* exact, const MExpression& sum,
                                                      MExpQuestion& question) const
{
    using namespace riemanngen;
    for (int index = 1; index < 5; ++index) {
        bool placed = false;
        for (int tries = 0; tries < kMaxCandidates && !placed; ++tries) {
            // Every try starts again from the true sum, so errors don't pile up from one wrong
            // choice to the next.
            const MExpression d = shiftedWrongValue(sum);
            // A wrong area is never 0 or below, nor the answer again.
            const bool positive = numericGreater(d, MExpression(0));
            // Asks for a definite less or greater. A candidate for which the comparisons all come
            // back false therefore fails here and is dropped.
            const bool differs = numericLess(sum, d) || numericGreater(sum, d);
            if (numericLessOrEqual(d, MExpression(0)) || !positive || !differs)
                continue;
            // A choice that the question refuses leaves placed false, and the loop tries another
            // candidate for the same index.
            placed = question.setChoiceByHash(index, answerList(exact, d), false);
        }
        if (!placed)
            return false;
    }
    return true;
}

std::unique_ptr<MExpQuestion> MIntegrationRiemannZPCGenerator::buildQuestion()
{
    using namespace riemanngen;
    const Values& o = *m_options;
    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(o.m_nQuestionType != 0, answersRevealed());

    Problem problem;
    problem.n = o.m_nComplexity + 3;
    problem.x = MExpression("x");
    // No kind enabled (a stored set) asks about quadratics.
    const int kind = randomEnabledOf19(o.m_bQuadratic, 0, 0, 0, o.m_bRational, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                       0, o.m_bLinear);
    const SumKind sumKind = effectiveSumKind(o.m_nSumKind);
    drawFunction(kind, problem);
    if (!drawInterval(problem))
        return nullptr;

    MExpression exact;
    MEvaluation evaluation(problem.antiderivative, MMathList(MMathObject(problem.a)),
                           MMathList(MMathObject(problem.b)));
    // The exact area is F(b) - F(a), 13.5 for x + 3 on [0, 3]. It is worked out even when it won't
    // be shown, so a failure here rejects the question either way.
    if (!evaluation.evaluateDifference(exact))
        return nullptr;
    exact = rgSimplified(exact, MExpression::CommandPositiveExponentsJoined);
    const MExpression sum = riemannSum(problem, sumKind);
    // Null means the integral was not asked for. The same pointer goes to the right answer and to
    // the wrong ones, which keeps their layouts equal.
    const MExpression* shownExact = o.m_bAlsoIntegral ? &exact : nullptr;
    const MMathList answer = answerList(shownExact, sum);

    // Reads, for instance, "y = x + 3;  [0, 3]".
    MMathList line(MMathObject(MEquation(MExpression("y"), problem.f)));
    line.append(rgText(";  ["));
    line.append(MMathObject(problem.a));
    line.append(rgText(", "));
    line.append(MMathObject(problem.b));
    line.append(rgText("]"));
    MVerticalList promptLines;
    promptLines.appendLine(line);

    attachGraphs(problem, sumKind, *question);
    question->setSignature(kTypeCode, int(problem.antiderivative.hashValue()), int(problem.f.hashValue()), 0,
                           int(problem.b.hashValue()), 0, 0);
    updateDirections(*question);
    question->setPrompt(MMathList(MMathObject(promptLines)));
    question->setChoiceByHash(0, answer, true);

    int spacing = kMultipleChoiceSpacing;
    if (!o.m_nQuestionType) {
        MExtent extent;
        // Measured on a copy because answer is const.
        MMathList measured = answer;
        measured.measure(extent);
        spacing = extent.height() + kFreeResponseMargin;
    }
    // Runs for free response as well, so that type too yields null when four wrong choices can't
    // be found.
    if (!addWrongChoices(shownExact, sum, *question))
        return nullptr;
    // Each question keeps the room its own answer needs; the set's spacing
    // (multiple choice's, once taken) is written when options are taken,
    // since writing it here would re-space every question of the set and
    // let samples of options not taken change it.
    question->setSpaceAfter(spacing);
    // Must follow the placing of all choices, which relies on the right answer being at index 0.
    question->scrambleChoices(true);
    return question;
}
