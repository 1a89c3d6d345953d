/*
 * Builds one question about the limit of a rational or trigonometric function, taken at an
 * asymptote or, for a distractor, at a point of another sort, such as the hole of a rational
 * function. buildQuestion settles distractor, side, point and kind first, because the builders
 * depend on them; a builder then fills in the function, the limit and the height of the plane.
 * Graph, signature, prompt and choices follow from the finished Problem. When a bounded draw runs
 * out, the result is null instead of a question.
 */
#include "questiontypes/limits/MLimitsAtVerticalAsymptotesZPCGenerator.h"

#include "catalog/RationalForms.h"
#include "catalog/TrigLimitBuilder.h"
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

IMPLEMENT_RUNTIME_CLASS(MLimitsAtVerticalAsymptotesZPCGenerator, CObject, 1)

namespace lvagenerator {

using namespace discontinuitylimits;
using namespace limitquestions;
using Values = MLimitsAtVerticalAsymptotesZPCOptionValues;

// The largest value of each int, in saved order; all start at 0. The
// reserved int is read by nothing and may hold anything.
const char* const kDescription = "Limits at Essential Discontinuities";
// The second point of a rational function lies this close to the first,
// so that both fit the plane.
constexpr double kLargestPointGap = 4.0;
// Trigonometric planes span this far either side of the point, rational
// ones twice as far.
constexpr int kTrigHalfWindow = 4;
constexpr int kRationalHalfWindow = 8;

MExpression integer(int value)
{
    return MExpression(value);
}

// A point from [-N, N] other than 0; nullopt when the draws run out.
std::optional<int> nonZeroPoint(int n)
{
    for (int round = 0; round < kMaxProblemDraws; ++round) {
        if (const int p = randomSignedCoefficient(n); p != 0)
            return p;
    }
    return std::nullopt;
}

} // namespace lvagenerator

MLimitsAtVerticalAsymptotesZPCGenerator::MLimitsAtVerticalAsymptotesZPCGenerator()
{
    m_saved.m_strCoefficientLimit =
        CString::fromQString(QCoreApplication::translate("MLimitsAtVerticalAsymptotesZPCGenerator", "5"));
    pushOptions();
}

MLimitsAtVerticalAsymptotesZPCGenerator::~MLimitsAtVerticalAsymptotesZPCGenerator() = default;

int MLimitsAtVerticalAsymptotesZPCGenerator::drawKind() const
{
    const Values& o = *m_options;
    // The third slot is fixed at 0, as there are just two kinds. buildQuestion compares the result
    // with KindTrigonometric and sends any other value to buildRational.
    return randomEnabledOf3(o.m_bRational, o.m_bTrigonometric, 0);
}

bool MLimitsAtVerticalAsymptotesZPCGenerator::buildTrigonometric(Problem& problem) const
{
    using namespace lvagenerator;
    const int kind = problem.distractor ? TrigLimitAsymptoteDefined : TrigLimitAtAsymptote;
    MExpression limit;
    if (!randomTrigFunctionLimit(kind, problem.variable, problem.function, limit, problem.point, problem.side))
        return false;
    // The function is read, drawn and shown in radians, its factors of 1
    // and -1 written as a sign.
    problem.function.simplify(MExpression::CommandSimplify);
    problem.function.setDisplayCodeTree(AngleRadians);
    problem.limit = settledLimit(limit);
    // buildGraph uses a fixed height range for this kind and does not read centreY.
    problem.centreY = 0;
    return true;
}

bool MLimitsAtVerticalAsymptotesZPCGenerator::buildRational(Problem& problem) const
{
    using namespace lvagenerator;
    const Values& o = *m_options;
    const int n = coefficientBoundOf(o.m_strCoefficientLimit, kCoefficientLimits);
    const std::optional<double> va = valueOf(problem.point);
    if (!va)
        return false;
    // b: another non-zero point within reach of a.
    std::optional<MExpression> second;
    for (int round = 0; round < kMaxProblemDraws && !second; ++round) {
        const std::optional<int> b = nonZeroPoint(n);
        if (!b)
            return false;
        const MExpression candidate = integer(*b);
        // With a = 5 and n = 5, b may be 1 to 4; 5 is the same point and -1 lies 6 away.
        if (!(candidate == problem.point) && std::fabs(*va - *b) <= kLargestPointGap)
            second = candidate;
    }
    if (!second)
        return false;
    const MExpression& a = problem.point;
    const MExpression& b = *second;

    // The defaults stand for the last of six outcomes, the slant form. Outside distractors the
    // percentages apply one after another to what is left: 16, then 20% of 84 = 16.8, 25% of 67.2
    // = 16.8 and so on, so each form comes up about one time in six. Adding a form means changing
    // the whole chain.
    int form = RationalSlantAsymptote;
    MExpression p = a;
    MExpression q = b;
    int flag = LimitAtHole;
    int c = 0;
    if (problem.distractor) {
        form = RationalHoleAndAsymptote;
    } else if (percentChance(16)) {
        form = RationalHoleAndAsymptote;
        // The hole now lies at b and the asymptote at a, the reverse of the distractor, so the
        // limit is still taken at a; the flag has to change with the swap.
        p = b;
        q = a;
        flag = LimitAtAsymptote;
    } else if (percentChance(20)) {
        form = RationalDoublePole;
        p = b;
        q = a;
    } else if (percentChance(25)) {
        form = RationalSimplePole;
    } else if (percentChance(33)) {
        form = RationalSymmetricPoles;
    } else if (percentChance(50)) {
        form = RationalLinearOverLinear;
        // This form takes the number c in place of b. c also becomes centreY, so c = 3 gives a
        // plane from y = -5 to 11.
        c = randomIntInRange(-4, 4, true);
        q = integer(c);
    }
    MExpression limit;
    if (!randomRationalFunction(form, problem.variable, p, q, problem.function, problem.side, flag, limit))
        return false;
    problem.form = form;
    problem.limit = settledLimit(limit);
    problem.centreY = c;
    return true;
}

void MLimitsAtVerticalAsymptotesZPCGenerator::buildGraph(const Problem& problem, MExpQuestion& question) const
{
    using namespace lvagenerator;
    const Values& o = *m_options;
    if (!o.m_bBlankGraph)
        return;
    const int cx = truncatedValue(problem.point);
    GraphWindow window{cx - kRationalHalfWindow, cx + kRationalHalfWindow, problem.centreY - kRationalHalfWindow,
                       problem.centreY + kRationalHalfWindow};
    if (problem.kind == KindTrigonometric) {
        // Replaces the whole window: 4 either side of the truncated point, y from -4 to 4, and x
        // in radians.
        window = GraphWindow{cx - kTrigHalfWindow, cx + kTrigHalfWindow, -kTrigHalfWindow, kTrigHalfWindow};
        window.xUnitKind = MGeometryGraph::UnitRadians;
    }
    attachLimitGraphs(question, window, o.m_bFunctionGraph != 0, functionCurve(problem.function), KeyGrid::Omitted);
}

// Fixed attempts bring in the answers that compete with the right one: no limit at 2 for two-sided
// questions, infinity at 3, minus infinity at 4 and a fraction from 1/2 to 1/5 with either sign at
// 5. All other attempts, 2 included when the limit is one-sided, give an integer from -10 to 10.
MExpression MLimitsAtVerticalAsymptotesZPCGenerator::wrongCandidate(const Problem& problem, int attempt)
{
    using namespace lvagenerator;
    if (problem.side == 0 && attempt == 2)
        return noLimit();
    if (attempt == 3)
        return settledLimit(infinityExpression());
    if (attempt == 4)
        return settledLimit(-infinityExpression());
    if (attempt == 5) {
        MExpression h = integer(1) / integer(randomIntInRange(2, 5, false));
        if (percentChance(50))
            h = -h;
        return settledLimit(h);
    }
    return integer(randomIntInRange(-10, 10, false));
}

std::unique_ptr<MExpQuestion> MLimitsAtVerticalAsymptotesZPCGenerator::buildQuestion()
{
    using namespace lvagenerator;
    const Values& o = *m_options;
    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_bMultipleChoice, answersRevealed());
    Problem problem;
    problem.variable = MExpression("x");
    // Under EitherPoints about 34 questions in 100 become distractors, as percentChance(66) keeps
    // the rest at asymptotes.
    problem.distractor = o.m_nDistractors == Values::DistractorsOnly
                         || (o.m_nDistractors == Values::EitherPoints && !percentChance(66));
    problem.side = drawSide(o.m_nSides);
    const std::optional<int> a = nonZeroPoint(coefficientBoundOf(o.m_strCoefficientLimit, kCoefficientLimits));
    if (!a)
        return nullptr;
    problem.point = integer(*a);
    problem.point = halfStep(problem.point, o.m_bHalfPoints != 0);
    problem.kind = drawKind();
    // The builders settle the limit themselves, so it is not settled again before the signature
    // and the choices read it.
    const bool built = problem.kind == KindTrigonometric ? buildTrigonometric(problem) : buildRational(problem);
    if (!built)
        return nullptr;
    buildGraph(problem, *question);

    const MExpression lim = limitOf(problem.variable, problem.point, problem.function, problem.side);
    question->setSignature(kTypeCode, int(lim.hashValue()), int(problem.limit.hashValue()), 0, 0, 0, 0);
    applyTexts(*question, o.m_bBlankGraph != 0, o.m_bFunctionGraph != 0, kDescription);
    MMathList line;
    line.append(MMathObject(lim));
    question->setPrompt(limitPrompt(line));
    question->setChoice(0, limitChoice(problem.limit), true);
    // The lambda captures problem alone, so wrongCandidate has to stay a static member.
    if (!addWrongChoices(*question, [&problem](int attempt) { return wrongCandidate(problem, attempt); }))
        return nullptr;
    question->setSpaceAfter(o.m_bMultipleChoice ? kMultipleChoiceSpacing : kFreeResponseSpacing);
    // The answer went in at index 0, so scrambling has to wait until the last choice has been
    // added.
    question->scrambleChoices(true);
    return question;
}
