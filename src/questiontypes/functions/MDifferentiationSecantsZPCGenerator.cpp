/*
 * Builds questions on the average rate of change of a function over an interval, or on the secant
 * line through two points of its curve. buildQuestion passes one Problem through the steps: the
 * function is drawn first, then an interval that suits it, then the end values and the rate are
 * computed, and the prompt, answer, planes and wrong choices are all made from these. Each step
 * reads what earlier ones stored, so their order matters. Random draws are bounded, and when an
 * interval or a wrong choice cannot be found the question is given up and null is returned.
 */
#include "questiontypes/functions/MDifferentiationSecantsZPCGenerator.h"

#include "catalog/NumericTests.h"
#include "core/RandomHelpers.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MOrderedPair.h"
#include "math/display/MVerticalList.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QString>

#include <algorithm>
#include <array>
#include <utility>

IMPLEMENT_RUNTIME_CLASS(MDifferentiationSecantsZPCGenerator, CObject, 1)

namespace secantsgen {

using Values = MDifferentiationSecantsZPCOptionValues;

// The first text belongs to the prompt that shows an interval, the second to the prompt that shows
// two points.
constexpr std::array<const char*, 2> kDirections = {
    "For each problem, find the average rate of change of the function over the given interval.",
    "For each problem, find the equation of the secant line that intersects the given points on the function.",
};
const char* const kDescription = "Average Rates of Change";

constexpr int kCurveColour = 0xAA0000;
constexpr int kMarkColour = 0xFF0000;
constexpr int kAnswerCurveColour = 0x0505F0;
constexpr int kAnswerMarkColour = 0x0000FF;
// The window runs from -8 to 8 on both axes, so 2880 across 16 units gives 180 per unit. Both
// planes use the same figures, which keeps them aligned when one is laid over the other.
constexpr int kPlaneSize = 2880;
constexpr int kHalfWindow = 8;
constexpr double kSamplingStep = 0.01;

// Quadratic intervals start in [-5, 3] and end before 5.
constexpr int kQuadraticLowestStart = -5;
constexpr int kQuadraticHighestStart = 3;
constexpr int kQuadraticEndBound = 5;

MMathObject secantText(const char* value)
{
    return MMathObject(CString(value));
}

// Takes its argument by value because simplify works in place; the caller's expression keeps its
// form.
MExpression simplifiedCopy(MExpression expression, int command = MExpression::CommandSimplify)
{
    expression.simplify(command);
    return expression;
}

// Each integer becomes an expression before the division, so 1 and 2 give one half and not the 0
// of integer division.
MExpression secantQuotient(int numerator, int denominator)
{
    return MExpression(numerator) / MExpression(denominator);
}

// The width of an interval, from a ladder of chances: mostly whole units,
// sometimes a half, a third or a quarter.
MExpression randomWidth()
{
    // Each chance applies only if the ones before it failed, so the percentages are not the final
    // shares. Width 2 gets 20% of the remaining 83%, about 17%, and width 1 gets 25% of the
    // remaining 66%, again about 17%. All six widths come out nearly equally likely, and
    // reordering the tests would upset that.
    if (percentChance(17))
        return MExpression(3);
    if (percentChance(20))
        return MExpression(2);
    if (percentChance(25))
        return MExpression(1);
    if (percentChance(33))
        return secantQuotient(1, 2);
    if (percentChance(50))
        return secantQuotient(1, 3);
    return secantQuotient(1, 4);
}

} // namespace secantsgen

MDifferentiationSecantsZPCGenerator::MDifferentiationSecantsZPCGenerator()
{
    pushOptions();
}

MDifferentiationSecantsZPCGenerator::~MDifferentiationSecantsZPCGenerator() = default;

void MDifferentiationSecantsZPCGenerator::repairOptions(Values& values) const
{
    values.keepOneFunctionKind();
}

void MDifferentiationSecantsZPCGenerator::drawFunction(Problem& problem) const
{
    // The later steps read the pole, the kind of function and the notation from the problem, so
    // this has to run before them. std::as_const gives read-only access to the options.
    rateofchange::drawFunctionInto(problem, std::as_const(*m_options).savedMembers());
}

bool MDifferentiationSecantsZPCGenerator::drawInterval(Problem& problem) const
{
    using namespace secantsgen;
    const int a = problem.pole;
    // Each round starts again with a new width, since a width that found no fitting end, or whose
    // ends were rejected, may simply not suit this function.
    for (int draw = 0; draw < kMaxIntervalDraws; ++draw) {
        const MExpression width = randomWidth();
        MExpression l;
        MExpression h;
        bool found = false;
        if (!problem.rational) {
            for (int end = 0; end < kMaxEndDraws && !found; ++end) {
                l = MExpression(randomIntInRange(kQuadraticLowestStart, kQuadraticHighestStart, false));
                h = l + width;
                // The bound itself is excluded: with width 3, a start of 1 ends at 4 and is kept,
                // while a start of 2 ends at 5 and is drawn again.
                found = !numericGreaterOrEqual(h, MExpression(kQuadraticEndBound));
            }
        } else if (a > 0) {
            // Left of the pole, ending before a - 1.
            for (int end = 0; end < kMaxEndDraws && !found; ++end) {
                // For a pole at 3 and a draw of 2, the interval starts at 1 and must end before 2:
                // width 1/2 passes with 3/2, width 1 fails. Wider intervals need a start further
                // from the pole.
                l = MExpression(a - randomIntInRange(2, 6, false));
                h = l + width;
                found = !numericGreaterOrEqual(h, MExpression(a - 1));
            }
        } else {
            // Right of the pole, starting one or two units from it.
            l = MExpression(a + randomIntInRange(1, 2, false));
            h = l + width;
            found = true;
        }
        if (!found)
            continue;
        h.simplify(MExpression::CommandSimplify);
        l.simplify(MExpression::CommandSimplify);
        // Only the two ends are sampled. The inside needs no test because a quadratic is defined
        // everywhere and a reciprocal's interval lies wholly on one side of its pole.
        if (acceptableSample(problem.function, h, SampleWindowGraph)
            && acceptableSample(problem.function, l, SampleWindowGraph)) {
            problem.left = l;
            problem.right = h;
            return true;
        }
    }
    // The problem's ends are written only on success, so they are unchanged here.
    return false;
}

MEquation MDifferentiationSecantsZPCGenerator::lineThroughLeftPoint(const Problem& problem,
                                                                    const MExpression& slope) const
{
    // The right answer and the wrong choices both come through here. With the true rate the line
    // also meets the right point; with another slope it meets the left one alone.
    return rateofchange::lineThrough(problem.variable, problem.left, problem.leftValue, slope);
}

MMathList MDifferentiationSecantsZPCGenerator::buildPrompt(const Problem& problem) const
{
    using namespace secantsgen;
    const Values& o = *m_options;
    const MExpression named = problem.functionNotation
                                  ? MExpression::makeEvaluation(MExpression("f"), problem.variable)
                                  : MExpression("y");
    MMathList line(MMathObject(MEquation(named, problem.function)));
    if (o.m_nComplexity == Values::AverageRate) {
        line.append(secantText(";   ["));
        line.append(MMathObject(problem.left));
        line.append(secantText(", "));
        line.append(MMathObject(problem.right));
        line.append(secantText("]"));
    } else {
        line.append(secantText(";  "));
        line.append(MMathObject(MOrderedPair(problem.left, problem.leftValue)));
        line.append(secantText(", "));
        line.append(MMathObject(MOrderedPair(problem.right, problem.rightValue)));
    }
    return rateofchange::oneLine(line);
}

void MDifferentiationSecantsZPCGenerator::buildGraph(const Problem& problem, const MEquation* secant,
                                                     MExpQuestion& question) const
{
    using namespace secantsgen;
    const Values& o = *m_options;
    // Without a plane the question gets no shapes at all, even if the function graph flag is set.
    if (!o.m_bProvideGraph)
        return;
    auto work = std::make_unique<MGeometryGraph>(CString(""));
    work->setXAxisName(CString("x"));
    work->setYAxisName(CString(problem.functionNotation ? "f(x)" : "y"));
    work->setRanges(-kHalfWindow, kHalfWindow, -kHalfWindow, kHalfWindow, kPlaneSize, kPlaneSize);
    // The key's plane has the student's window and size and no axes: it is
    // printed over the work plane.
    auto answer = std::make_unique<MGeometryGraph>(CString(""));
    answer->setRanges(-kHalfWindow, kHalfWindow, -kHalfWindow, kHalfWindow, kPlaneSize, kPlaneSize);
    work->buildAxes(1, 1, 1, 1, 1, 1, 0);
    // The curve goes on exactly one of the two planes. If the student is not given it, it becomes
    // part of the key, in the key's colours.
    if (o.m_bProvideFunction)
        work->graphFunction(problem.function, kCurveColour, kMarkColour, 1, 1, 1, 1, kSamplingStep);
    else
        answer->graphFunction(problem.function, kAnswerCurveColour, kAnswerMarkColour, 1, 1, 1, 1, kSamplingStep);
    // The secant is null for average rate questions. Otherwise its right-hand side, the expression
    // in x, is what gets plotted.
    if (secant)
        answer->graphFunction(secant->right, kAnswerCurveColour, kAnswerMarkColour, 1, 1, 1, 1, kSamplingStep);
    question.setWorkShape(std::move(work));
    question.setAnswerShape(std::move(answer));
    question.setAlwaysShowWorkShape(1);
    question.setShowAnswerWithWorkShape(1);
}

void MDifferentiationSecantsZPCGenerator::setTexts(MExpQuestion& question)
{
    using namespace secantsgen;
    applyTexts(question, kDirections, kDescription);
}

bool MDifferentiationSecantsZPCGenerator::addWrongChoices(const Problem& problem, MExpQuestion& question) const
{
    // A secant choice is the line through the left point with the wrong
    // slope.
    return rateofchange::addWrongChoices(
        question, problem.rate, m_options->m_nComplexity == Values::AverageRate,
        [this, &problem](const MExpression& slope) { return lineThroughLeftPoint(problem, slope); },
        kMaxCandidates);
}

int MDifferentiationSecantsZPCGenerator::freeResponseSpacing(const MMathList& answer)
{
    using namespace secantsgen;
    auto heightOf = [](const MMathList& list) {
        MExtent extent;
        // Measuring is done on a copy, since the answer is const here and buildQuestion still
        // holds it as the question's choice.
        MMathList measured = list;
        measured.measure(extent);
        return extent.height();
    };
    // The room never tells whether the answer is whole: it is at least
    // what a fraction needs.
    MVerticalList fraction;
    fraction.appendLine(MMathList(MMathObject(secantQuotient(1, 2))));
    const MMathList reference{MMathObject(fraction)};
    return std::max(heightOf(answer), heightOf(reference)) + kFreeResponseMargin;
}

std::unique_ptr<MExpQuestion> MDifferentiationSecantsZPCGenerator::buildQuestion()
{
    using namespace secantsgen;
    const Values& o = *m_options;
    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_bMultipleChoice, answersRevealed());
    Problem problem;
    problem.variable = MExpression("x");
    drawFunction(problem);
    if (!drawInterval(problem))
        return nullptr;

    MExpression value;
    problem.leftValue = simplifiedCopy(problem.function.substituteSoleVariable(value, problem.left));
    problem.rightValue = simplifiedCopy(problem.function.substituteSoleVariable(value, problem.right));
    // The division is exact and its divisor is not zero, because the narrowest width is 1/4. For x
    // squared from 1 to 3/2 the values are 1 and 9/4, so the rate is (5/4) / (1/2) = 5/2.
    problem.rate = simplifiedCopy((problem.rightValue - problem.leftValue) / (problem.right - problem.left));

    const MMathList prompt = buildPrompt(problem);
    MVerticalList answerLines;
    std::unique_ptr<MEquation> secant;
    if (o.m_nComplexity == Values::AverageRate) {
        answerLines.appendLine(MMathList(MMathObject(problem.rate)));
    } else {
        // Continuing that example, slope 5/2 through (1, 1) gives y = 5/2 x - 3/2, which also
        // passes through (3/2, 9/4).
        secant = std::make_unique<MEquation>(lineThroughLeftPoint(problem, problem.rate));
        answerLines.appendLine(MMathList(MMathObject(*secant)));
    }
    const MMathList answer{MMathObject(answerLines)};
    buildGraph(problem, secant.get(), *question);

    // The signature is made of the function and the interval, not of the question form or
    // notation, so the same function and interval give the same signature in either form. The sum
    // of the hashes does not depend on the order of the ends.
    question->setSignature(kTypeCode, int(problem.function.hashValue()),
                           int(problem.right.hashValue() + problem.left.hashValue()), 0, 0, 0, 0);
    setTexts(*question);
    question->setPrompt(prompt);
    // The right answer takes slot 0 before the wrong choices fill slots 1 to 4.
    question->setChoiceByHash(0, answer, true);

    const int spacing = o.m_bMultipleChoice ? kMultipleChoiceSpacing : freeResponseSpacing(answer);
    // Wrong choices are made for free-response questions too, so running out of candidates drops
    // the question in that format as well.
    if (!addWrongChoices(problem, *question))
        return nullptr;
    // Each question keeps the room its own answer needs; the set's spacing
    // (multiple choice's, once taken) is written when options are taken,
    // since writing it here would re-space every question of the set and
    // let samples of options not taken change it.
    question->setSpaceAfter(spacing);
    // Scrambling comes last, once the slots are filled, because the steps above address choices by
    // position.
    question->scrambleChoices(true);
    return question;
}
