#include "questiontypes/calculus/MDifferentiationInstROCZPCGenerator.h"

#include "catalog/CalculusTerms.h"
#include "catalog/NumericTests.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MOrderedPair.h"
#include "math/display/MVerticalList.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/calculus/CalculusPlanes.h"
#include "questiontypes/limits/LimitQuestionSupport.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QString>

#include <array>
#include <climits>

IMPLEMENT_RUNTIME_CLASS(MDifferentiationInstROCZPCGenerator, CObject, 1)

namespace instrocgen {

using Values = MDifferentiationInstROCZPCOptionValues;

// The smallest and largest value of each int, in saved order. The reserved
// int is read by nothing and may hold anything.
struct IntRange
{
    int lowest;
    int highest;
};
constexpr std::array<IntRange, Values::kIntCount> kIntRanges = {{
    {0, 1},             // question type
    {0, 2},             // notation
    {INT_MIN, INT_MAX}, // reserved
    {0, 1},             // quadratics
    {0, 1},             // rationals
    {0, 1},             // blank graph
    {0, 1},             // complexity
    {0, 1},             // function graph
}};

constexpr std::array<const char*, 2> kDirections = {
    "For each problem, find the instantaneous rate of change of the function at the given value.",
    "For each problem, find the equation of the tangent line to the function at the given point.",
};
const char* const kSketchSentence = "  You may use the provided graph to sketch the function.";
const char* const kDescription = "Instantaneous Rates of Change";

// The tangent line is drawn darker than the curve beside it in the key.
constexpr int kTangentColour = 0x0F0FC8;
constexpr int kTangentMarkColour = 0x0505F0;

// The shapes of randomCalculusFunction: k·x² + c, or k·x² + m·x + c.
constexpr int kQuadraticNoLinearTerm = 1;
constexpr int kQuadraticWithLinearTerm = 3;
constexpr int kCoefficientLimit = 2;

MExpression simplifiedCopy(MExpression expression, int command = MExpression::CommandSimplify)
{
    expression.simplify(command);
    return expression;
}

MExpression instrocQuotient(int numerator, int denominator)
{
    return MExpression(numerator) / MExpression(denominator);
}

MMathList oneLine(const MMathList& line)
{
    MVerticalList lines;
    lines.appendLine(line);
    return MMathList(MMathObject(lines));
}

} // namespace instrocgen

MDifferentiationInstROCZPCGenerator::MDifferentiationInstROCZPCGenerator()
{
    using namespace instrocgen;
    pushOptions();
}

MDifferentiationInstROCZPCGenerator::~MDifferentiationInstROCZPCGenerator() = default;

bool MDifferentiationInstROCZPCGenerator::optionsAreValid(const Values& values)
{
    using namespace instrocgen;
    const auto ints = values.savedMembers();
    for (size_t i = 0; i < ints.size(); ++i) {
        if (*ints[i] < kIntRanges[i].lowest || *ints[i] > kIntRanges[i].highest)
            return false;
    }
    return true;
}

bool MDifferentiationInstROCZPCGenerator::setOptionValues(const Values& values)
{
    using namespace instrocgen;
    if (!optionsAreValid(values))
        return false;
    m_saved = values;
    return true;
}

void MDifferentiationInstROCZPCGenerator::serialize(CArchive& ar)
{
    using namespace instrocgen;
    MGenerator::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kOptionsSchema);
        for (const int* value : m_saved.savedMembers())
            ar.writeInt(*value);
        return;
    }
    const int32_t schema = ar.readInt();
    if (schema > kOptionsSchema)
        throwFutureVersion();
    Values loaded;
    for (int* value : loaded.savedMembers())
        *value = ar.readInt();
    if (!setOptionValues(loaded))
        throw MArchiveValueOutOfRange();
    pushOptions();
}

bool MDifferentiationInstROCZPCGenerator::setAnswerFormat(int format)
{
    using namespace instrocgen;
    if (format != MQuestion::kMultipleChoice && format != MQuestion::kFreeResponse)
        return false;
    MGenerator::setAnswerFormat(format);
    m_saved.m_nQuestionType = format == MQuestion::kMultipleChoice ? 1 : 0;
    if (m_saved.m_nQuestionType)
        setSpaceAfter(kMultipleChoiceSpacing);
    pushOptions();
    return true;
}

bool MDifferentiationInstROCZPCGenerator::pushOptions()
{
    using namespace instrocgen;
    *m_options = m_saved;
    return true;
}

bool MDifferentiationInstROCZPCGenerator::pullOptions()
{
    using namespace instrocgen;
    if (!setOptionValues(*m_options))
        return false;
    // Options the set takes are what its questions are then built with; a
    // run gives every question the set's spacing.
    if (m_saved.m_nQuestionType)
        setSpaceAfter(kMultipleChoiceSpacing);
    return true;
}

void MDifferentiationInstROCZPCGenerator::drawFunction(Problem& problem) const
{
    using namespace instrocgen;
    const Values& o = *m_options;
    const MExpression& x = problem.variable;
    problem.functionNotation =
        o.m_nNotationFormat == Values::NotationF || (o.m_nNotationFormat == Values::NotationEither && percentChance(50));

    // With neither kind on, quadratics.
    problem.rational = randomEnabledOf3(o.m_bQuadratic, o.m_bQuotient, 0) == 1;
    if (problem.rational) {
        problem.pole = randomIntInRange(-3, 3, false);
        problem.function = MExpression(1) / (x - MExpression(problem.pole));
        if (percentChance(50))
            problem.function = MExpression(-1) * problem.function;
        problem.function.simplify(MExpression::CommandSimplify);
    } else {
        const int shape = percentChance(50) ? kQuadraticNoLinearTerm : kQuadraticWithLinearTerm;
        randomCalculusFunction(x, -kCoefficientLimit, kCoefficientLimit, -kCoefficientLimit, kCoefficientLimit,
                               problem.function, shape);
    }
    problem.derivative = problem.function;
    problem.derivative.differentiate(problem.function.soleVariableOr('x'), 0);
}

bool MDifferentiationInstROCZPCGenerator::drawPoint(Problem& problem) const
{
    using namespace instrocgen;
    const int p = problem.pole;
    for (int draw = 0; draw < kMaxPointDraws; ++draw) {
        MExpression h;
        if (percentChance(33))
            h = instrocQuotient(1, 2);
        else if (percentChance(50))
            h = instrocQuotient(1, 3);
        else
            h = instrocQuotient(1, 4);
        int a = 0;
        if (!problem.rational)
            a = randomIntInRange(-5, 3, false);
        else if (p > 0)
            a = p - randomIntInRange(2, 6, false);
        else
            a = p + randomIntInRange(1, 2, false);
        const MExpression point(a);
        const MExpression neighbour = simplifiedCopy(point + h);
        if (acceptableSample(problem.function, neighbour, SampleWindowGraph)
            && acceptableSample(problem.function, point, SampleWindowGraph)) {
            problem.step = h;
            problem.point = point;
            return true;
        }
    }
    return false;
}

MEquation MDifferentiationInstROCZPCGenerator::lineThroughPoint(const Problem& problem, const MExpression& slope) const
{
    using namespace instrocgen;
    const MExpression intercept = simplifiedCopy(problem.value - slope * problem.point);
    return MEquation(MExpression("y"), simplifiedCopy(slope * problem.variable + intercept, MExpression::CommandTidy));
}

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
    if (!o.m_bBlankGraph)
        return;
    const PlaneWindow window;
    std::vector<Curve> shown;
    std::vector<Curve> key;
    if (o.m_bGraphOfFunction)
        shown.push_back(questionCurve(problem.function));
    else
        key.push_back(answerCurve(problem.function));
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
    const Values& o = *m_options;
    QString directions = QLatin1String(kDirections[o.m_nComplexity == Values::InstantaneousRate ? 0 : 1]);
    if (o.m_bBlankGraph && !o.m_bGraphOfFunction)
        directions += QLatin1String(kSketchSentence);
    const CString text = CString::fromQString(directions);
    setStandardDirections(text);
    setDescription(CString(kDescription));
    limitquestions::setQuestionDirections(question, text);
}

bool MDifferentiationInstROCZPCGenerator::addWrongChoices(const Problem& problem, MExpQuestion& question) const
{
    using namespace instrocgen;
    const Values& o = *m_options;
    for (int index = 1; index <= 4; ++index) {
        bool placed = false;
        for (int attempt = 0; attempt < kMaxCandidates && !placed; ++attempt) {
            // The slope scaled up or down by 2 to 4, perhaps negated, now
            // and then 0.
            MExpression e = problem.slope;
            if (e.equalsInteger(0))
                e = MExpression(1);
            const int k = randomIntInRange(2, 4, false);
            e = percentChance(50) ? e / MExpression(k) : e * MExpression(k);
            if (percentChance(50))
                e = MExpression(-1) * e;
            e.simplify(MExpression::CommandSimplify);
            if (percentChance(10))
                e = MExpression(0);
            // A tangent choice is the line through the right point with the
            // wrong slope. Each choice has the answer's shape, one line of a
            // vertical list, so that a candidate equal to the answer is seen
            // as a repeat.
            const MMathList choice = o.m_nComplexity == Values::InstantaneousRate
                                         ? oneLine(MMathList(MMathObject(e)))
                                         : oneLine(MMathList(MMathObject(lineThroughPoint(problem, e))));
            placed = question.setChoice(index, choice, false);
        }
        if (!placed)
            return false;
    }
    return true;
}

void MDifferentiationInstROCZPCGenerator::signProblem(const Problem& problem, MExpQuestion& question)
{
    question.setSignature(kTypeCode, int(problem.function.hashValue()), int(problem.point.hashValue()), 0, 0, 0,
                          0);
}

std::unique_ptr<MExpQuestion> MDifferentiationInstROCZPCGenerator::generateQuestion()
{
    using namespace instrocgen;
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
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
    problem.value = simplifiedCopy(problem.function.substituteSoleVariable(at, problem.point));
    problem.slope = simplifiedCopy(problem.derivative.substituteSoleVariable(at, problem.point));

    const MMathList prompt = buildPrompt(problem);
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
        MMathList measured = answer;
        measured.measure(extent);
        spacing = extent.height() + kFreeResponseMargin;
    }
    if (!addWrongChoices(problem, *question))
        return nullptr;
    // Each question keeps the room its own answer needs; the set's spacing
    // (multiple choice's, once taken) is written when options are taken,
    // since writing it here would re-space every question of the set and
    // let samples of options not taken change it.
    question->setSpaceAfter(spacing);
    question->scrambleChoices(true);
    return question;
}
