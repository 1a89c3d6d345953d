/*
 * Generates questions on the area under a curve as a limit of sums: evaluating a sum, its limit,
 * or the area itself. buildQuestion draws a function and an interval, has buildSums write the
 * summand and its closed forms in n, and assembles the prompt, the answer with optional work
 * lines, the graphs and four wrong choices. The Problem and Sums records carry the results from
 * step to step, so the function must be drawn before the interval and both before the sums. A step
 * that finds nothing suitable makes buildQuestion return null.
 */
#include "questiontypes/calculus/MIntegrationAreaByLimitsZPCGenerator.h"

#include "catalog/NumericTests.h"
#include "catalog/RationalForms.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "core/ValueMathLists.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MEvaluation.h"
#include "math/display/MSummation.h"
#include "math/display/MVerticalList.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/calculus/ClosedFormSums.h"
#include "questiontypes/calculus/WrongValueLadder.h"
#include "questiontypes/limits/LimitQuestionSupport.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QString>

#include <array>

IMPLEMENT_RUNTIME_CLASS(MIntegrationAreaByLimitsZPCGenerator, CObject, 1)

namespace arealimitsgen {

using Generator = MIntegrationAreaByLimitsZPCGenerator;
using Values = MIntegrationAreaByLimitsZPCOptionValues;

// Indexed by the Skill value, so the order must match the enum.
const std::array<const char*, 5> kDirections = {
    "Evaluate each sum.",
    "Evaluate each limit.",
    "For each problem, find the area under the curve over the given interval.  Set up your solution using the "
    "limit as [n] goes to [infinity] of the upper sum.",
    "For each problem, find the area under the curve over the given interval.  Set up your solution using the "
    "limit as [n] goes to [infinity] of the lower sum.",
    "For each problem, find the area under the curve over the given interval.",
};
// The leading spaces part this sentence from the directions it is appended to.
const char* const kSketch = "  You may use the provided graph to sketch the curve.";
const char* const kDescription = "Area Under a Curve by Limit of Sums";

constexpr int kStrokeAlpha = 150;
constexpr int kFillAlpha = 50;
constexpr int kThousandths = 1000;
constexpr double kBarWidth = 0.25;
// Room the student writes the set-up in, beside the function.
constexpr int kWorkBlanks = 90;

// Works on its own parameter and returns it, so a caller can simplify a temporary, or keep the
// unsimplified form beside the simplified one as buildSums does with t and d.
MExpression alSimplified(MExpression value, int command)
{
    value.simplify(command);
    return value;
}

double alNumber(const MExpression& value)
{
    // The starting value is what the caller gets if evaluate writes nothing.
    double result = 0.0;
    value.evaluate(&result);
    return result;
}

MMathObject alText(const char* text)
{
    return MMathObject(CString(text));
}

bool isAreaSkill(int skill)
{
    // Relies on the enum order: 2, 3 and 4 are the areas. A new skill numbered above 1 counts as
    // an area here, which changes its prompt, its work lines and its interval.
    return skill >= Generator::SkillUpperSum;
}

MMathList alLine(const MExpression& expression)
{
    return MMathList(MMathObject(expression));
}

// The vertical list of a choice: the work lines when they are shown, then
// the value.
MMathList alChoice(const MVerticalList* work, const MMathList& value)
{
    MVerticalList lines;
    if (work)
        lines.appendLine(MMathList(MMathObject(*work)));
    lines.appendLine(value);
    return MMathList(MMathObject(lines));
}

} // namespace arealimitsgen

MIntegrationAreaByLimitsZPCGenerator::MIntegrationAreaByLimitsZPCGenerator()
{
    pushOptions();
}

MIntegrationAreaByLimitsZPCGenerator::~MIntegrationAreaByLimitsZPCGenerator() = default;

const char* MIntegrationAreaByLimitsZPCGenerator::directionsFor(int skill)
{
    // An out-of-range skill gets the directions for sums instead of reading past the table.
    if (skill < SkillSum || skill > SkillArea)
        return arealimitsgen::kDirections[SkillSum];
    return arealimitsgen::kDirections[size_t(skill)];
}

void MIntegrationAreaByLimitsZPCGenerator::drawFunction(Problem& problem) const
{
    // The option for the number of terms is 0 for one, 1 for two and 2 for either, where an even
    // chance decides.
    const Values& o = *m_options;
    bool twoTerms = o.m_nNumberOfTerms == 1;
    if (o.m_nNumberOfTerms == 2)
        twoTerms = !percentChance(50);
    // No kind enabled (a stored set) asks about linear functions.
    const int kind = randomEnabledOf4(o.m_bLinear, o.m_bQuadratic, o.m_bCubic, 0);
    // These starting values are those of x itself; the cubic changes only the power, so its
    // coefficient stays 1.
    int coefficient = 1;
    int power = 1;
    if (kind == KindQuadratic) {
        coefficient = randomIntInRange(1, 2, false);
        power = 2;
    } else if (kind == KindCubic) {
        power = 3;
    } else {
        coefficient = randomIntInRange(1, 3, false);
    }
    // Coefficient and constant are never negative and the interval starts at 0 or later, so f
    // rises over the whole interval. That is why right endpoints give the upper sum and left
    // endpoints the lower one; a negative coefficient would swap them.
    const int constant = twoTerms ? randomIntInRange(1, 6, false) : 0;
    setFunction(problem, coefficient, power, constant);
}

void MIntegrationAreaByLimitsZPCGenerator::setFunction(Problem& problem, int coefficient, int power, int constant)
{
    problem.coefficient = coefficient;
    problem.power = power;
    problem.constant = constant;
    MExpression f = MExpression(coefficient) * (MExpression("x") ^ MExpression(power));
    // A constant of 0 adds no term, so a function of one term is not written with + 0.
    if (constant)
        f = f + MExpression(constant);
    problem.f = arealimitsgen::alSimplified(f, MExpression::CommandDivideOut);
    problem.f.integratePowers('x', problem.antiderivative);
}

bool MIntegrationAreaByLimitsZPCGenerator::drawInterval(Problem& problem, int* rejected) const
{
    const Values& o = *m_options;
    // Both ends are drawn afresh on each try, so a start that leaves little room does not block
    // the remaining draws.
    for (int draw = 0; draw < kMaxIntervalDraws; ++draw) {
        int a = 0;
        // Sums and limits keep a at 0 whatever the start option says. For the areas the option
        // alone decides; that a lower sum starts at zero is a rule the panel keeps, not this loop.
        if (arealimitsgen::isAreaSkill(problem.skill)) {
            if (o.m_nStartAtZero == 1)
                a = randomIntInRange(1, 3, false);
            else if (o.m_nStartAtZero == 2 && percentChance(50))
                a = randomIntInRange(1, 3, false);
        }
        problem.a = MExpression(a);
        // The length is drawn from 1 to 9, so b always lies to the right of a and the interval is
        // never empty.
        problem.b = arealimitsgen::alSimplified(MExpression(a) + MExpression(randomIntInRange(1, 9, false)),
                                                MExpression::CommandSimplify);
        // Testing the right end is enough, because f rises and has its greatest value there.
        if (acceptableSample(problem.f, problem.b, SampleWindowWide))
            return true;
        if (rejected)
            ++*rejected;
    }
    return false;
}

MExpression MIntegrationAreaByLimitsZPCGenerator::summation(const MExpression& summand)
{
    // The index k and the bound n are the same letters buildSums writes into the summand; renaming
    // them in one place would leave the summand without its index.
    return MExpression(MSummation(MEquation(MExpression("k"), MExpression(1)), MExpression("n"), summand));
}

MExpression MIntegrationAreaByLimitsZPCGenerator::limitOfN(const MExpression& expression)
{
    return MExpression::makeLimit(MExpression("n"), infinityExpression(), expression, 0);
}

bool MIntegrationAreaByLimitsZPCGenerator::buildSums(const Problem& problem, Sums& sums)
{
    using namespace arealimitsgen;
    const MExpression k("k");
    const MExpression n("n");
    // For f = 2x + 3 on [0, 4] the length is 4 and delta is 4/n. The upper sum has t = (2·(4k/n) +
    // 3)·(4/n), which adds up to 28 + 16/n; the lower sum adds up to 28 - 16/n. Both tend to 28,
    // the area.
    const MExpression length = alSimplified(problem.b - problem.a, MExpression::CommandSimplify);
    const MExpression delta = length / n;
    MExpression point;
    MExpression width;
    if (problem.skill == SkillSum) {
        // The sum alone: pieces of the whole length, so that n is only the
        // upper bound.
        point = MExpression::addNonZero(problem.a, length * k);
        // With the same f and interval, t = (2·4k + 3)·4 = 32k + 12, and the sum is 16n² + 28n. It
        // grows with n, so this skill asks for the closed form and not for a limit.
        width = length;
    } else if (problem.skill == SkillLowerSum) {
        // Piece k starts where piece k - 1 ends, so the first left endpoint is a itself.
        point = MExpression::addNonZero(problem.a, delta * MExpression("k - 1"));
        width = delta;
    } else {
        // Limits, upper sums and the plain area skill all use the right endpoints.
        point = MExpression::addNonZero(problem.a, delta * k);
        width = delta;
    }
    // f with x replaced by the point, written as f is: c·(point)^p + d.
    const MExpression powered = problem.power == 1 ? point : (point ^ MExpression(problem.power));
    MExpression t = MExpression::multiplyNonOne(MExpression(problem.coefficient), powered);
    if (problem.constant)
        t = t + MExpression(problem.constant);
    t = t * width;
    // t is kept as built because the first work line shows it; the closed form is found from the
    // simplified d.
    sums.t = t;
    sums.d = alSimplified(t, MExpression::CommandDivideOut);
    if (!closedformsums::closedFormSum(sums.d, sums.s1, sums.s2))
        return false;
    sums.s3 = alSimplified(sums.s2, MExpression::CommandDivideOut);
    return true;
}

void MIntegrationAreaByLimitsZPCGenerator::attachGraphs(const Problem& problem, MExpQuestion& question) const
{
    using namespace arealimitsgen;
    using namespace limitquestions;
    const Values& o = *m_options;
    // The blank graph is the master switch: without it the graph of the function is not drawn
    // either, even if its flag is set.
    if (!o.m_bBlankGraph)
        return;
    GraphWindow window{-1, 15, -1, 15};
    window.yAxisName = "f(x)";
    const MExpression f = problem.f;
    const double a = alNumber(problem.a);
    const double b = alNumber(problem.b);
    // The lower sum stands on the left ends; every other sum (the sums and
    // limits, which the panel keeps without graphs, too) on the right ends.
    const int barKind = problem.skill == SkillLowerSum ? MGeometryGraph::BarsLeft : MGeometryGraph::BarsRight;
    // The drawing function captures f, the ends and the bar kind by value, so it holds no
    // reference to the Problem. The bars have a fixed width and illustrate the sum without
    // following n.
    attachLimitGraphs(question, window, o.m_bGraphOfFunction != 0,
                      [f, a, b, barKind](MGeometryGraph& graph, int curveColour, int markColour) {
                          graph.graphFunction(f, curveColour, markColour, 1, 1, 1, 1, 0.01);
                          graph.shadeUnderCurve(f, barKind, a, b, kBarWidth, curveColour, kStrokeAlpha, markColour,
                                                kFillAlpha);
                      },
                      KeyGrid::Described);
}

void MIntegrationAreaByLimitsZPCGenerator::updateDirections(MExpQuestion& question)
{
    using namespace arealimitsgen;
    const Values& o = *m_options;
    QString directions = QString::fromLatin1(directionsFor(o.m_nSkill));
    // The hint to sketch appears only when the plane is empty; with the curve already drawn there
    // is nothing to sketch.
    if (o.m_bBlankGraph && !o.m_bGraphOfFunction)
        directions += QLatin1String(kSketch);
    setStandardDirections(CString::fromQString(directions));
    setDescription(CString(kDescription));
    limitquestions::setQuestionDirections(question, CString::fromQString(directions));
}

std::unique_ptr<MExpQuestion> MIntegrationAreaByLimitsZPCGenerator::buildQuestion()
{
    using namespace arealimitsgen;
    const Values& o = *m_options;
    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(o.m_nQuestionType != 0, answersRevealed());

    Problem problem;
    problem.skill = o.m_nSkill;
    drawFunction(problem);
    if (!drawInterval(problem))
        return nullptr;
    Sums sums;
    if (!buildSums(problem, sums))
        return nullptr;

    const bool area = isAreaSkill(problem.skill);
    MMathList line;
    if (problem.skill == SkillSum) {
        line.append(MMathObject(summation(sums.d)));
    } else if (problem.skill == SkillLimit) {
        line.append(MMathObject(limitOfN(summation(sums.d))));
    } else {
        // The areas show the function and its interval; the sums and limits show the simplified
        // summand, in which the interval is already worked in.
        line.append(MMathObject(MEquation(MExpression::makeEvaluation(MExpression("f"), MExpression("x")), problem.f)));
        line.append(alText(";  ["));
        line.append(MMathObject(problem.a));
        line.append(alText(", "));
        line.append(MMathObject(problem.b));
        line.append(alText("]"));
    }
    MVerticalList promptLines;
    promptLines.appendLine(line);
    MMathList prompt{MMathObject(promptLines)};
    if (o.m_bShowWork && area)
        prompt.append(MMathObject(CString(QString(kWorkBlanks, QLatin1Char(' ')))));

    MVerticalList answerLines;
    if (o.m_bShowWork) {
        if (area) {
            answerLines.appendLine(alLine(limitOfN(summation(sums.t))));
            answerLines.appendLine(alLine(limitOfN(summation(sums.d))));
        }
        if (problem.skill == SkillSum) {
            answerLines.appendLine(alLine(sums.s1));
            answerLines.appendLine(alLine(sums.s2));
        } else {
            // The work for a limit repeats the limit sign on each form, since n is still present
            // until the value is taken.
            for (const MExpression* form : {&sums.s1, &sums.s2, &sums.s3})
                answerLines.appendLine(alLine(limitOfN(*form)));
        }
    }
    // Taken before the value is appended, so a wrong choice shows the same work lines and then its
    // own value.
    const MVerticalList work = answerLines;
    const MVerticalList* shownWork = o.m_bShowWork ? &work : nullptr;
    MExpression areaValue;
    if (problem.skill == SkillSum) {
        answerLines.appendLine(alLine(sums.s3));
    } else {
        // The value comes from the antiderivative at both ends, not from the limit of s3. For f =
        // 2x + 3 on [0, 4] it is x² + 3x, 16 + 12 = 28, as the sums give.
        MEvaluation evaluation(problem.antiderivative, MMathList(MMathObject(problem.a)),
                               MMathList(MMathObject(problem.b)));
        if (!evaluation.evaluateDifference(areaValue))
            return nullptr;
        areaValue = alSimplified(areaValue, MExpression::CommandPositiveExponentsJoined);
        answerLines.appendLine(roundedValueMathList(areaValue, kThousandths, false));
    }
    const MMathList answer{MMathObject(answerLines)};

    attachGraphs(problem, *question);
    question->setSignature(kTypeCode, int(problem.f.hashValue()), int(problem.a.hashValue()),
                           int(problem.b.hashValue()), 1, 0, 0);
    updateDirections(*question);
    question->setPrompt(prompt);
    // The answer goes in at index 0 and the wrong choices at 1 to 4, so scrambling must wait until
    // all five are in place.
    question->setChoiceByHash(0, answer, true);

    int spacing = kMultipleChoiceSpacing;
    // Question type 0 is free response, where the room depends on the measured height of the
    // answer, work lines included.
    if (!o.m_nQuestionType) {
        MExtent extent;
        MMathList measured = answer;
        measured.measure(extent);
        spacing = extent.height() + kFreeResponseMargin;
    }

    for (int index = 1; index < 5; ++index) {
        bool placed = false;
        for (int tries = 0; tries < kMaxCandidates && !placed; ++tries) {
            if (problem.skill == SkillSum) {
                // The closed form scaled as a slip in the standard sums
                // scales it.
                MExpression w;
                // The chances apply one after another, so the six factors come out about equally
                // likely: 17%, then 20% of the remaining 83%, about 17% again, and so on down to
                // an even split.
                if (percentChance(17))
                    w = sums.s3 * MExpression(2);
                else if (percentChance(20))
                    w = sums.s3 * MExpression(3);
                else if (percentChance(25))
                    w = sums.s3 / MExpression(2);
                else if (percentChance(33))
                    w = sums.s3 / MExpression(3);
                else if (percentChance(50))
                    w = sums.s3 * MExpression(4);
                else
                    w = sums.s3 / MExpression(4);
                w = alSimplified(w, MExpression::CommandDivideOut);
                placed = question->setChoiceByHash(index, alChoice(shownWork, alLine(w)), false);
                continue;
            }
            // Each try starts again from the true area, so changes from refused candidates do not
            // pile up.
            MExpression w = areaValue;
            wrongvalueladder::makeWrongValue(w, 0);
            w = alSimplified(w, MExpression::CommandPositiveExponentsJoined);
            // An area is never 0 or below, nor the answer again.
            if (numericLessOrEqual(w, MExpression(0)) || !numericGreater(w, MExpression(0))
                || !(numericLess(w, areaValue) || numericGreater(w, areaValue)))
                continue;
            placed = question->setChoiceByHash(index, alChoice(shownWork, roundedValueMathList(w, kThousandths, false)),
                                               false);
        }
        // After 200 refused candidates the whole question is given up, since it cannot have fewer
        // than five choices.
        if (!placed)
            return nullptr;
    }
    // Each question keeps the room its own answer needs; the set's spacing
    // (multiple choice's, once taken) is written when options are taken.
    question->setSpaceAfter(spacing);
    question->scrambleChoices(true);
    return question;
}
