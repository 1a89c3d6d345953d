/*
 * Makes questions about a function at one point, asking for the slope there or for the tangent
 * line. buildQuestion draws the function, then a suitable point, and derives value and slope from
 * them; prompt, graph, signature and choices all read the resulting Problem. The tangent exists
 * only for the line question, and its absence tells buildGraph to leave it out. Failing to find a
 * point or enough wrong choices ends in null instead of a question.
 */
#include "questiontypes/calculus/MDifferentiationInstROCZPCGenerator.h"

#include "catalog/NumericTests.h"
#include "core/RandomHelpers.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MOrderedPair.h"
#include "math/display/MVerticalList.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/calculus/CalculusPlanes.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QString>

#include <array>
#include <utility>

IMPLEMENT_RUNTIME_CLASS(MDifferentiationInstROCZPCGenerator, CObject, 1)

namespace instrocgen {

using Values = MDifferentiationInstROCZPCOptionValues;

constexpr std::array<const char*, 2> kDirections = {
    "For each problem, find the instantaneous rate of change of the function at the given value.",
    "For each problem, find the equation of the tangent line to the function at the given point.",
};
const char* const kDescription = "Instantaneous Rates of Change";

// The tangent line is drawn darker than the curve beside it in the key.
constexpr int kTangentColour = 0x0F0FC8;
constexpr int kTangentMarkColour = 0x0505F0;

// Takes the expression by value, so the caller's own copy stays unsimplified.
MExpression simplifiedCopy(MExpression expression, int command = MExpression::CommandSimplify)
{
    expression.simplify(command);
    return expression;
}

// Both ints are wrapped before dividing, which keeps the fraction; as plain ints 1 / 2 would be 0.
MExpression instrocQuotient(int numerator, int denominator)
{
    return MExpression(numerator) / MExpression(denominator);
}

using rateofchange::oneLine;

} // namespace instrocgen

MDifferentiationInstROCZPCGenerator::MDifferentiationInstROCZPCGenerator()
{
    pushOptions();
}

MDifferentiationInstROCZPCGenerator::~MDifferentiationInstROCZPCGenerator() = default;

// Has to run before drawPoint, which reads the function and the rational and pole fields. The
// derivative is kept as an unsimplified function here; buildQuestion simplifies it after putting
// in the point.
void MDifferentiationInstROCZPCGenerator::drawFunction(Problem& problem) const
{
    rateofchange::drawFunctionInto(problem, std::as_const(*m_options).savedMembers());
    problem.derivative = problem.function;
    // A function without a variable falls back to x, so there is still something to differentiate
    // by.
    problem.derivative.differentiate(problem.function.soleVariableOr('x'), 0);
}

bool MDifferentiationInstROCZPCGenerator::drawPoint(Problem& problem) const
{
    using namespace instrocgen;
    const int p = problem.pole;
    for (int draw = 0; draw < kMaxPointDraws; ++draw) {
        MExpression h;
        // The second test applies to the remaining 67 percent, so the steps 1/2, 1/3 and 1/4 come
        // up about 33, 33.5 and 33.5 percent of the time.
        if (percentChance(33))
            h = instrocQuotient(1, 2);
        else if (percentChance(50))
            h = instrocQuotient(1, 3);
        else
            h = instrocQuotient(1, 4);
        int a = 0;
        // For a rational function the point stays on one side of the pole and never on it. A pole
        // at 4 gives points from -2 to 2, a pole at -3 gives -2 or -1. As the step is at most 1/2
        // and is added, the neighbour does not reach the pole either.
        if (!problem.rational)
            a = randomIntInRange(-5, 3, false);
        else if (p > 0)
            a = p - randomIntInRange(2, 6, false);
        else
            a = p + randomIntInRange(1, 2, false);
        const MExpression point(a);
        const MExpression neighbour = simplifiedCopy(point + h);
        // Both the point and its neighbour must be acceptable within the graph window. Otherwise
        // step and point are drawn again, and problem is written only on success.
        if (acceptableSample(problem.function, neighbour, SampleWindowGraph)
            && acceptableSample(problem.function, point, SampleWindowGraph)) {
            problem.step = h;
            problem.point = point;
            return true;
        }
    }
    return false;
}

// Needs point and value to be set. The right slope and the wrong ones go through here alike, so
// all the lines pass through the same point.
MEquation MDifferentiationInstROCZPCGenerator::lineThroughPoint(const Problem& problem, const MExpression& slope) const
{
    return rateofchange::lineThrough(problem.variable, problem.point, problem.value, slope);
}

// The rate question gives only the x-value, the tangent question the whole point. For x² at -2 the
// line ends in -2 or in (-2, 4), so problem.value has to be computed beforehand.
MMathList MDifferentiationInstROCZPCGenerator::buildPrompt(const Problem& problem) const
{
    using namespace instrocgen;
    const Values& o = *m_options;
    const MExpression named = problem.functionNotation
                                  ? MExpression::makeEvaluation(MExpression("f"), problem.variable)
                                  : MExpression("y");
    MMathList line(MMathObject(MEquation(named, problem.function)));
    if (o.m_nComplexity == Values::InstantaneousRate) {
        line.append(MMathObject(CString(";   ")));
        line.append(MMathObject(problem.point));
    } else {
        line.append(MMathObject(CString(";  ")));
        line.append(MMathObject(MOrderedPair(problem.point, problem.value)));
    }
    return oneLine(line);
}

void MDifferentiationInstROCZPCGenerator::buildGraph(const Problem& problem, const MEquation* tangent,
                                                     MExpQuestion& question) const
{
    using namespace instrocgen;
    using namespace calculusplanes;
    const Values& o = *m_options;
    // Without the blank-graph option the question gets no shapes at all, even if the function's
    // graph is asked for.
    if (!o.m_bBlankGraph)
        return;
    const PlaneWindow window;
    std::vector<Curve> shown;
    std::vector<Curve> key;
    // The function's curve goes to exactly one plane: the question's if it is given, the key's if
    // the student has to sketch it.
    if (o.m_bGraphOfFunction)
        shown.push_back(questionCurve(problem.function));
    else
        key.push_back(answerCurve(problem.function));
    // A null tangent means a rate question. Only the right side of the equation is plotted, as the
    // line is solved for y.
    if (tangent)
        key.push_back(Curve{tangent->right, kTangentColour, kTangentMarkColour});
    question.setWorkShape(
        axesPlane(window, CString("x"), CString(problem.functionNotation ? "f(x)" : "y"), shown));
    question.setAnswerShape(keyPlane(window, key));
    question.setAlwaysShowWorkShape(1);
    question.setShowAnswerWithWorkShape(1);
}

void MDifferentiationInstROCZPCGenerator::setTexts(MExpQuestion& question)
{
    using namespace instrocgen;
    applyTexts(question, kDirections, kDescription);
}

// Needs problem.slope, from which the wrong slopes are made, and runs after the right answer has
// been put into choice 0.
bool MDifferentiationInstROCZPCGenerator::addWrongChoices(const Problem& problem, MExpQuestion& question) const
{
    // A tangent choice is the line through the right point with the wrong
    // slope.
    return rateofchange::addWrongChoices(
        question, problem.slope, m_options->m_nComplexity == Values::InstantaneousRate,
        [this, &problem](const MExpression& slope) { return lineThroughPoint(problem, slope); }, kMaxCandidates);
}

// The point is signed along with the function, so one function at two points counts as two
// questions. What is asked is not included.
void MDifferentiationInstROCZPCGenerator::signProblem(const Problem& problem, MExpQuestion& question)
{
    question.setSignature(kTypeCode, int(problem.function.hashValue()), int(problem.point.hashValue()), 0, 0, 0,
                          0);
}

std::unique_ptr<MExpQuestion> MDifferentiationInstROCZPCGenerator::buildQuestion()
{
    using namespace instrocgen;
    const Values& o = *m_options;
    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_nQuestionType, answersRevealed());
    Problem problem;
    problem.variable = MExpression("x");
    drawFunction(problem);
    if (!drawPoint(problem))
        return nullptr;

    MExpression at;
    // The point goes into both function and derivative before simplifying. For x² at -2 the value
    // is 4 and the slope 2·(-2) = -4, so the tangent is y = -4x - 4.
    problem.value = simplifiedCopy(problem.function.substituteSoleVariable(at, problem.point));
    problem.slope = simplifiedCopy(problem.derivative.substituteSoleVariable(at, problem.point));

    const MMathList prompt = buildPrompt(problem);
    // Stays null for the rate question; buildGraph takes the plain pointer and does not keep
    // ownership.
    std::unique_ptr<MEquation> tangent;
    MMathList answer;
    if (o.m_nComplexity == Values::InstantaneousRate) {
        answer = oneLine(MMathList(MMathObject(problem.slope)));
    } else {
        tangent = std::make_unique<MEquation>(lineThroughPoint(problem, problem.slope));
        answer = oneLine(MMathList(MMathObject(*tangent)));
    }
    buildGraph(problem, tangent.get(), *question);

    signProblem(problem, *question);
    setTexts(*question);
    question->setPrompt(prompt);
    question->setChoiceByHash(0, answer, true);

    int spacing = kMultipleChoiceSpacing;
    if (!o.m_nQuestionType) {
        MExtent extent;
        // measure works on a copy, leaving the answer already stored as a choice and its source
        // untouched.
        MMathList measured = answer;
        measured.measure(extent);
        spacing = extent.height() + kFreeResponseMargin;
    }
    // On failure the unfinished question is released with its unique_ptr.
    if (!addWrongChoices(problem, *question))
        return nullptr;
    // Each question keeps the room its own answer needs; the set's spacing
    // (multiple choice's, once taken) is written when options are taken,
    // since writing it here would re-space every question of the set and
    // let samples of options not taken change it.
    question->setSpaceAfter(spacing);
    // Comes last because the right answer is placed by its slot number.
    question->scrambleChoices(true);
    return question;
}
