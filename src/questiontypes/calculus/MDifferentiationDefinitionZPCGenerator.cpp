/*
 * Makes one definition-of-the-derivative question at a time from the current options. drawProblem
 * settles notation, kind and function, derivativeWithCode produces the right answer and the wrong
 * ones alike, and answerLine writes each as a full statement. buildQuestion runs these in order,
 * fills the right choice before the wrong ones and scrambles last. It returns null when no
 * function could be drawn or the wrong choices could not be filled.
 */
#include "questiontypes/calculus/MDifferentiationDefinitionZPCGenerator.h"

#include "catalog/CalculusTerms.h"
#include "catalog/DerivativeStatements.h"
#include "catalog/FunctionForms.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/calculus/DistractorCodeChoices.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QString>

#include <array>

IMPLEMENT_RUNTIME_CLASS(MDifferentiationDefinitionZPCGenerator, CObject, 1)

namespace definitiongen {

using Values = MDifferentiationDefinitionZPCOptionValues;

const char* const kDirections =
    "Use the definition of the derivative to find the derivative of each function with respect to [x].";
const char* const kGivenVariableDirections =
    "Use the definition of the derivative to find the derivative of each function with respect to the given "
    "variable.";
const char* const kDescription = "Definition of the Derivative";

// Coefficients and constants of every kind come from -5..5; the rational
// kind's numerator from -2..2 and the slope of its denominator from 1..2.
constexpr int kCoefficientBound = 5;
constexpr int kQuotientBound = 2;
constexpr int kSquareShape = 1;        // k·x² + c
constexpr int kFullQuadraticShape = 3; // k·x² + m·x + c

// Measures a copy, so the caller's const list is left as it was.
int measuredHeight(const MMathList& list)
{
    MExtent extent;
    MMathList measured = list;
    measured.measure(extent);
    return extent.height();
}

} // namespace definitiongen

MDifferentiationDefinitionZPCGenerator::MDifferentiationDefinitionZPCGenerator()
{
    pushOptions();
}

MDifferentiationDefinitionZPCGenerator::~MDifferentiationDefinitionZPCGenerator() = default;

const char* MDifferentiationDefinitionZPCGenerator::directionsFor(const Values& values)
{
    using namespace definitiongen;
    return values.m_bGivenVariable ? kGivenVariableDirections : kDirections;
}

// The caller sets problem.variable first, since every builder below draws its function in that
// variable. The derivative is not touched here.
bool MDifferentiationDefinitionZPCGenerator::drawProblem(Problem& problem) const
{
    using namespace definitiongen;
    const Values& o = *m_options;
    const MExpression& x = problem.variable;
    // The coin is tossed only for Either; a fixed notation short-circuits and uses up no random
    // draw.
    problem.lagrange = o.m_nNotationFormat == Values::Lagrange
                       || (o.m_nNotationFormat == Values::Either && percentChance(50));
    // With no kind allowed, linear.
    problem.kind = randomEnabledOf5(o.m_bLinear, o.m_bSquare, o.m_bFullQuadratic, o.m_bRoot, o.m_bQuotient);
    const int c = kCoefficientBound;
    // The index drawn above is stored directly as the kind, so the flags have to be passed in the
    // order of the Kind enum.
    switch (problem.kind) {
    case Values::KindSquare:
        return randomCalculusFunction(x, -c, c, -c, c, problem.function, kSquareShape);
    case Values::KindFullQuadratic:
        return randomCalculusFunction(x, -c, c, -c, c, problem.function, kFullQuadraticShape);
    case Values::KindRoot:
        // The linear radicand is drawn first and wrapped afterwards: 3x - 2 becomes the root of
        // index 2 over 3x - 2. If the draw fails, nothing is wrapped.
        if (!randomTermsFunction(x, -c, c, -c, c, problem.function, true))
            return false;
        problem.function = MExpression::root(MExpression(2), problem.function);
        return true;
    case Values::KindQuotient:
        // Redrawn, within the builder's bound, until the simplified result
        // is still a quotient.
        return randomFunctionOfKind(ConstantOverLinear, x, kQuotientBound, kQuotientBound, problem.function);
    default:
        return randomTermsFunction(x, -c, c, -c, c, problem.function, true);
    }
}

// Works on a copy of the function, so it can be called repeatedly for one problem with different
// codes. It depends on problem.kind to choose the form of the result.
MExpression MDifferentiationDefinitionZPCGenerator::derivativeWithCode(const Problem& problem, int code)
{
    MExpression derivative = problem.function;
    derivative.differentiate(problem.variable.soleVariable(), code);
    // Differentiating a root leaves fractional powers. They are given positive exponents first and
    // then turned into roots, so that √(3x - 2) yields 3/(2√(3x - 2)).
    if (problem.kind == Values::KindRoot) {
        // Shown with roots, as the function is.
        derivative.simplify(MExpression::CommandPositiveExponents);
        derivative.fractionalPowersToRoots();
    } else {
        derivative.simplify(MExpression::CommandSimplify);
    }
    return derivative;
}

MMathList MDifferentiationDefinitionZPCGenerator::answerLine(const Problem& problem, const MExpression& right)
{
    MMathList line;
    derivativeStatement(problem.lagrange, CString(problem.lagrange ? "f" : "y"), problem.variable, right, line);
    return line;
}

std::unique_ptr<MExpQuestion> MDifferentiationDefinitionZPCGenerator::buildQuestion()
{
    using namespace definitiongen;
    const Values& o = *m_options;
    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_nQuestionType != 0, answersRevealed());
    Problem problem;
    problem.variable = MExpression("x");
    if (!drawProblem(problem))
        return nullptr;
    // Code 0 takes the same path as the distractor codes, so the right answer cannot be told from
    // the wrong ones by a different simplification.
    problem.derivative = derivativeWithCode(problem, 0);

    const MExpression named = problem.lagrange ? MExpression::makeEvaluation(MExpression("f"), problem.variable)
                                               : MExpression("y");
    const MMathList prompt(MMathObject(MEquation(named, problem.function)));

    // Only the function and its derivative enter the signature, not the notation: y = 2x + 1 and
    // f(x) = 2x + 1 are signed alike.
    question->setSignature(kTypeCode, int(problem.function.hashValue()), int(problem.derivative.hashValue()), 0, 0,
                           0, 0);
    const QString directions = QLatin1String(directionsFor(o));
    setStandardDirections(CString::fromQString(directions));
    setDescription(CString(kDescription));
    // The directions double as the text before the question. Trailing full stops and spaces are
    // cut before the colon is added, so "... to [x]." ends as "... to [x]: ".
    QString leadIn = directions;
    while (!leadIn.isEmpty() && (leadIn.endsWith(QLatin1Char('.')) || leadIn.endsWith(QLatin1Char(' '))))
        leadIn.chop(1);
    question->setNumberSuffix(CString::fromQString(leadIn + QStringLiteral(": ")));
    question->setPrompt(prompt);

    const MMathList answer = answerLine(problem, problem.derivative);
    question->setChoice(0, answer, true);
    // Slots 1 to 4 take the wrong choices. Each code tried is differentiated afresh, and the
    // result of setChoice goes back to fill. The right answer already stands in slot 0 by then.
    const bool filled = distractorchoices::fill(
        1, 4,
        [&](int slot, int code) {
            return question->setChoice(slot, answerLine(problem, derivativeWithCode(problem, code)), false);
        },
        &m_lastCodesTried);
    if (!filled)
        return nullptr;
    // Each question keeps the room its own answer needs; the set's spacing
    // (multiple choice's, once taken) is written when options are taken,
    // so that samples of options not taken change nothing.
    question->setSpaceAfter(o.m_nQuestionType ? kMultipleChoiceSpacing : measuredHeight(answer) + kFreeResponseMargin);
    // Has to come after all the filling, which addresses choices by slot and counts on the right
    // one being in slot 0.
    question->scrambleChoices(true);
    return question;
}
