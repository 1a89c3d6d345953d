/*
 * Builds one trigonometric equation question per call, drawing a method from the enabled kinds and
 * leaving the shared work to the base. The chosen builder fills zeroForm and displayForm and has
 * them solved; buildQuestion then applies the unit, finishes the solution set and takes the answer
 * from it. Fresh builds go on to the prompt, the signature ints and the wrong answers, while
 * rebuilds stop at the answer. Options are read through m_options at each step.
 */
#include "questiontypes/trigidentities/MTrigEquationsGenerator.h"

#include "core/RandomHelpers.h"
#include "math/display/MMathList.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"

#include <QCoreApplication>

IMPLEMENT_RUNTIME_CLASS(MTrigEquationsGenerator, CObject, 1)

namespace trigequations {

using Fields = MTrigEquationsOptionFields;

const char* const kContext = "MTrigEquationsGenerator";
// Percent chance that a new question's two altered answers may be empty.
constexpr int kEmptyAlteredPercent = 5;

CString tr(const char* text)
{
    return CString(QCoreApplication::translate(kContext, text));
}

// The description's suffix of each kind when it is the only one enabled.
const char* const kKindSuffixes[Fields::kMethodCount] = {
    " - Take Square Roots", " - Factor, Common Factor", " - Factor, Trinomial", " - Use a Pythagorean Identity",
    " - Square Both Sides",
};

} // namespace trigequations

namespace teq = trigequations;

MTrigEquationsGenerator::MTrigEquationsGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromRebuiltAnswers;
    // The base accepts null for both pointers, but would then write no signature int and offer no
    // wrong answers.
    signatureTarget = &m_params[0];
    owner = this;
    pushOptions();
}

MTrigEquationsGenerator::~MTrigEquationsGenerator() = default;

int MTrigEquationsGenerator::ratioFunctionCode(const Fields& options)
{
    if (options.basicRatios && options.reciprocalRatios)
        return kAllFunctions;
    if (options.reciprocalRatios)
        return kReciprocalFunctions;
    return kBasicFunctions;
}

void MTrigEquationsGenerator::setDefaultDirections()
{
    const Values& o = *m_options;
    setStandardDirections(teq::tr(o.unitsChoice != kDegreesChoice ? "Solve each equation for [0 <= theta < 2*pi]."
                                                                  : "Solve each equation for [0 <= theta < 360]."));
    CString description = teq::tr("Harder Trig Equations");
    // With two to four methods enabled the description gets no suffix. With only the trinomial
    // enabled, kind 3 picks kKindSuffixes[2].
    const int enabled = o.enabledMethodCount();
    if (enabled == kMethodCount) {
        description += teq::tr(" - All Types");
    } else if (enabled == 1) {
        for (int kind = 1; kind <= kMethodCount; ++kind) {
            if (o.methodEnabled(kind))
                description += teq::tr(teq::kKindSuffixes[kind - 1]);
        }
    }
    setDescription(description);
}

// A fresh build always draws its kind. A rebuild keeps the previous one, but draws again at 30 per
// cent or when the kind lies outside 1 to 5.
void MTrigEquationsGenerator::buildQuestion(bool keep)
{
    const Values& o = *m_options;
    // finishSolutionSet reads this flag and offers no wrong answer of its own during a rebuild.
    rebuilding = keep;
    angleUnit = o.unitsChoice == kRadiansChoice ? kRadians : kDegrees;
    // No method enabled (a record that enables none) draws square roots.
    if (!keep || percentChance(30) || equationKind < SquareRoot || equationKind > SquareBothSides)
        equationKind = 1 + randomEnabledOf5(o.squareRoot, o.commonFactor, o.trinomial, o.pythagoreanIdentity,
                                            o.squareBothSides);
    switch (equationKind) {
    case SquareRoot:
        buildSquareRootEquation();
        break;
    case CommonFactor:
        buildCommonFactorEquation();
        break;
    case Trinomial:
        buildTrinomialEquation();
        break;
    case PythagoreanIdentity:
        buildPythagoreanEquation();
        break;
    default:
        buildSquaredEquation();
        break;
    }
    // On a restart there is no finished equation to solve or print, so the answer and prompt stay
    // untouched.
    if (m_restartRequested)
        return;
    // The unit goes on first because finishSolutionSet tests the candidates by substituting them
    // into the shown equation.
    applyAngleUnit();
    finishSolutionSet(true);
    m_answer = printedSolutions(solutions);
    if (keep)
        return;
    m_prompt = MMathList(MMathObject(equation));
    // Slot 0 already holds the hash of the zero form, written by solveAndRearrange through
    // signatureTarget.
    m_params[4] = solutions.hash();
    m_params[5] = equationKind;

    // One draw serves both choices, so either both may be empty or neither may.
    const bool mayBeEmpty = percentChance(teq::kEmptyAlteredPercent);
    addAlteredSolutionChoice(mayBeEmpty);
    addAlteredSolutionChoice(mayBeEmpty);

    if (o.m_questionType != 0 || (m_question && m_question->workShape())) {
        m_answerSpace = kCompactAnswerSpace;
    } else {
        MExtent extent;
        m_answer.measure(extent);
        m_answerSpace = extent.height() + kFreeResponseMargin;
    }
}

// The factor and the linear form are drawn independently, so they may use different functions, as
// in sin θ · (2 cos θ - 1). For the basic ratios there are 3 factors and 12 + 12 + 10 = 34 linear
// forms.
void MTrigEquationsGenerator::buildCommonFactorEquation()
{
    const int code = ratioFunctionCode(*m_options);
    const std::vector<MExpression> functions = basicTrigFunctions(code);
    const std::vector<MExpression>& linear = keptLinearZeroForms(code);
    const int i = randomIntInRange(0, int(functions.size()) - 1, false);
    const int j = randomIntInRange(0, int(linear.size()) - 1, false);
    zeroForm = functions[size_t(i)] * linear[size_t(j)];
    displayForm = zeroForm;
    solveAndRearrange(1);
}
