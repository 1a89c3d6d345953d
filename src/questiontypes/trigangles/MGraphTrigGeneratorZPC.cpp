/*
 * Builds questions about y = a f(bθ + c) + d, where f is one of six trig functions, asking for its
 * graph, its properties or both. Each build draws a function and coefficients into working
 * members, makes the prompt and the right answer from them, then fills four wrong choices by
 * altering or redrawing the coefficients. The redraws overwrite the working members, so the right
 * problem is kept in local copies. For graphs, sampled values of the curves already shown are kept
 * so that no two choices show the same curve. The live options are read through m_options during
 * the build.
 */
#include "questiontypes/trigangles/MGraphTrigGeneratorZPC.h"

#include "core/CArchive.h"
#include "core/ExactTrigValues.h"
#include "core/MException.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/values/MMathObject.h"
#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>
#include <cmath>
#include <numbers>

IMPLEMENT_RUNTIME_CLASS(MGraphTrigGeneratorZPC, CObject, 1)

namespace trigGraphs {

constexpr int kPlainForm = 600;
constexpr int kSortedForm = 603;

// Chances of the draws.
constexpr int kHalfAmplitudePercent = 30;
constexpr int kReciprocalPercent = 30;
constexpr int kPeriodTwoPercent = 35;
constexpr int kNegativeAnglePercent = 20;
constexpr int kHalfTurnPercent = 20;
constexpr int kNegativeShiftPercent = 40;
constexpr int kTermsFirstPercent = 75;
constexpr int kOtherFunctionPercent = 20;

// Angles at which two curves are compared, in degrees: none is a whole
// number, so no pole of the drawn functions falls on one.
constexpr std::array<double, 8> kCurveProbeDegrees = {-37.3, 7.7, 23.9, 51.1, 88.7, 131.3, 201.7, 297.1};
// The tolerance is absolute for values up to 1 in size and relative beyond: near 50 two values may
// differ by 5e-6 and still count as equal.
constexpr double kSameCurveTolerance = 1e-7;
// Values beyond this stand next to a pole.
constexpr double kPoleValue = 1e7;

// Works on its own copy because simplify changes the expression in place, which lets callers use
// the result within a larger expression.
MExpression trigGraphSimplified(MExpression expression, int command)
{
    expression.simplify(command);
    return expression;
}

MExpression trigGraphInteger(int min, int max)
{
    MExpression out;
    randomNumberExpression(out, min, max, RandomInteger, true, 0, 0, 0);
    return out;
}

} // namespace trigGraphs

namespace tg = trigGraphs;

// The starting coefficients 1, 1, 0, 0 stand for the plain curve y = f(θ). The directions are a
// placeholder until setTexts replaces them for a built question.
MGraphTrigGeneratorZPC::MGraphTrigGeneratorZPC()
    : m_a(1), m_b(1), m_c(0), m_d(0), m_variable(MTerm(SymbolCodeTheta, 1, 1))
{
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("Graphing Trig Functions, degrees"));
    setSpaceAfter(kBaseSpace);
    pushOptions();
}

MGraphTrigGeneratorZPC::~MGraphTrigGeneratorZPC() = default;

bool MGraphTrigGeneratorZPC::pullOptions()
{
    if (!MDeclaredOptionsGenerator::pullOptions())
        return false;
    // Uses m_fields, which the base class has just pulled. When the pull fails, the spacing stays
    // as it was.
    setSpaceAfter(spacingFor(m_fields));
    return true;
}

// Text questions get room for each property to find. A graph the student draws unaided gets at
// least kGraphSpace, so with no properties the product is 0 and kGraphSpace still applies. With a
// blank graph supplied, the base space is used whatever the number of lines.
int MGraphTrigGeneratorZPC::spacingFor(const Fields& options)
{
    const int lines = options.findLineCount();
    if (!options.m_bGraph)
        return lines * kTextLineSpace;
    if (!options.m_bBlankGraph)
        return std::max(kGraphSpace, lines * kGraphLineSpace);
    return kBaseSpace;
}

// The number of lines to find still comes from the live options, so these must be set before the
// call.
void MGraphTrigGeneratorZPC::setProblemForTesting(int function, int angleUnit, const MExpression& a,
                                                  const MExpression& b, const MExpression& c, const MExpression& d)
{
    m_nFunction = function;
    m_nAngleUnit = angleUnit;
    m_a = a;
    m_b = b;
    m_c = c;
    m_d = d;
    m_nFindLines = m_options->findLineCount();
}

// --- Drawing the problem ---------------------------------------------------------------------

void MGraphTrigGeneratorZPC::drawCoefficients(bool forWrongChoice)
{
    const Fields& o = *m_options;
    // Start from the plain curve, so a coefficient that is not drawn below has no effect and
    // nothing remains from an earlier draw.
    m_a = MExpression(1);
    m_b = MExpression(1);
    m_c = MExpression(0);
    m_d = MExpression(0);

    std::array<int, 4> candidates{};
    int h = 0;
    // Wrong choices may change any coefficient, whatever transformations the options allow. For a
    // graph h is 1, so exactly one coefficient changes, and this first shuffle decides which; the
    // later shuffle of a single entry could not.
    if (forWrongChoice) {
        candidates = {1, 2, 3, 4};
        shuffleInts(candidates.data(), 4);
        h = o.m_bGraph ? 1 : 4;
    } else {
        const auto& flags = Fields::transformationMembers();
        // Collects the allowed coefficients as 1 to 4 for a, b, c and d, so transformationMembers
        // must list its flags in that order. With a and d allowed, the array starts 1, 4 and h is
        // 2.
        for (int i = 0; i < 4; ++i) {
            if (o.*flags[size_t(i)])
                candidates[size_t(h++)] = i + 1;
        }
    }
    // n is how many of the h candidates are drawn. With no transformation allowed it stays 0 and
    // the curve remains y = f(θ).
    int n = 0;
    switch (h) {
    case 1:
        n = 1;
        break;
    case 2:
        n = randomOfThree(0, 20);
        break;
    case 3:
        n = randomOfFour(0, 5, 15);
        break;
    case 4:
        n = randomOfFive(0, 3, 5, 12);
        break;
    default:
        break;
    }
    // The loop takes the first n entries, so shuffling makes the selection random without
    // repeating a coefficient.
    shuffleInts(candidates.data(), h);

    const bool graphing = o.m_bGraph != 0;
    for (int i = 0; i < n; ++i) {
        switch (candidates[size_t(i)]) {
        case 1:
            if (graphing) {
                // Graphed cosecants and secants stretch by at most 3, the other functions by at
                // most 4.
                const int largest = (m_nFunction == Cosecant || m_nFunction == Secant) ? 3 : 4;
                m_a = percentChance(tg::kHalfAmplitudePercent) ? MExpression(1) / MExpression(2)
                                                               : tg::trigGraphInteger(2, largest);
            } else {
                // Without a graph the factor may be larger, and its reciprocal is also used: 5 can
                // become 1/5.
                m_a = tg::trigGraphInteger(2, 10);
                if (percentChance(tg::kReciprocalPercent))
                    m_a = MExpression(1) / m_a;
            }
            m_a.simplify(tg::kPlainForm);
            break;
        case 2:
            // In degrees the period of sine and cosine is 360 / |b|, so b = 4 gives 90 and b = 1/4
            // gives 1440. The other graphed functions use only 2, 1/2 or 1/3.
            if (graphing && (m_nFunction == Sine || m_nFunction == Cosine)) {
                m_b = tg::trigGraphInteger(2, 4);
                if (percentChance(tg::kReciprocalPercent))
                    m_b = MExpression(1) / m_b;
            } else if (graphing) {
                m_b = percentChance(tg::kPeriodTwoPercent) ? MExpression(2)
                                                           : MExpression(1) / tg::trigGraphInteger(2, 3);
            } else {
                m_b = tg::trigGraphInteger(2, 8);
                if (percentChance(tg::kReciprocalPercent))
                    m_b = MExpression(1) / m_b;
            }
            if (o.m_bNegativeCoefficient && percentChance(tg::kNegativeAnglePercent))
                m_b = -m_b;
            m_b.simplify(tg::kPlainForm);
            break;
        case 3: {
            // The seven angles are equally likely, and the half turn extends them to 330: 45
            // becomes 225. No result is a multiple of 180, so a drawn shift is never zero.
            int degrees = pickWeighted7(1, 1, 1, 1, 1, 1, 1, 30, 45, 60, 90, 120, 135, 150);
            if (percentChance(tg::kHalfTurnPercent))
                degrees += 180;
            m_c = MExpression(degrees);
            // The angle is drawn in degrees for both units and converted here, so 45 becomes pi/4.
            // The unit must therefore be known before the draw.
            if (m_nAngleUnit == kRadianCode)
                m_c = tg::trigGraphSimplified(degreesExpressionToRadians(m_c), tg::kPlainForm);
            if (percentChance(tg::kNegativeShiftPercent))
                m_c = -m_c;
            m_c.simplify(tg::kPlainForm);
            break;
        }
        case 4:
            m_d = graphing ? tg::trigGraphInteger(-2, 2) : tg::trigGraphInteger(-5, 5);
            break;
        default:
            break;
        }
    }
}

MExpression MGraphTrigGeneratorZPC::buildFunction(int function, const MExpression& a, const MExpression& b,
                                                  const MExpression& c, const MExpression& d)
{
    // c is added inside the argument and is not itself the phase shift: sin(2θ + 60°) starts its
    // cycle at -60/2 = -30 degrees.
    MExpression argument = b * m_variable + c;
    argument.simplify(tg::kSortedForm);
    argument.sortTermsByDegree();
    MExpression y = MExpression::trigFunction(function, argument);
    // A factor of 1 and a shift of 0 are left out so that the formula does not show them. The
    // order of the sum is random, so two calls with the same coefficients can give differently
    // written formulas.
    if (a != MExpression(1))
        y = a * y;
    if (d != MExpression(0))
        y = percentChance(tg::kTermsFirstPercent) ? y + d : d + y;
    return y;
}

void MGraphTrigGeneratorZPC::prepareProblem()
{
    const Fields& o = *m_options;
    m_nFindLines = o.findLineCount();
    // The result is used directly as the function code, so the flags must be passed in the order
    // of those codes.
    m_nFunction = randomEnabledOf6(o.m_bSine, o.m_bCosine, o.m_bTangent, o.m_bCosecant, o.m_bSecant,
                                   o.m_bCotangent);
    m_nAngleUnit = o.m_nUnits == 0 ? kDegreeCode : kRadianCode;
    // Comes after the function and the unit are set, because both decide the ranges and the form
    // of the coefficients.
    drawCoefficients(false);
    m_variable = MExpression(MTerm(SymbolCodeTheta, 1, 1));
}

MMathList MGraphTrigGeneratorZPC::buildPrompt()
{
    const Fields& o = *m_options;
    MMathList prompt;
    prompt.append(MMathObject(MEquation(MExpression("y"), buildFunction(m_nFunction, m_a, m_b, m_c, m_d))));
    // Drops graphs from an earlier build, so a question without a blank graph does not pick them
    // up.
    m_pWorkGraph.reset();
    m_pAnswerOverlay.reset();
    if (o.m_bGraph && o.m_bBlankGraph) {
        m_pWorkGraph = makeGraph(false);
        m_pAnswerOverlay = makeGraph(false);
        // Counted before the curve is drawn, so that the elements of the plane can be told from
        // those of the curve.
        const int planeElements = m_pAnswerOverlay->elementCount();
        drawOnGraph(*m_pAnswerOverlay, m_nFunction, m_a, m_b, m_c, m_d);
        m_pAnswerOverlay->setColorRecursively(0x0000FF, std::nullopt, true);
        // Removes the plane and keeps the curve, which relies on drawOnGraph adding its elements
        // at the end. Each deletion moves the next element to index 0: with 5 plane elements and 2
        // for the curve, five deletions leave the 2.
        for (int i = 0; i < planeElements; ++i)
            m_pAnswerOverlay->deleteElementAt(0);
    }
    return prompt;
}

// Right and wrong choices both come through here, with the curve passed in as parameters, so they
// have the same form.
MMathList MGraphTrigGeneratorZPC::buildAnswer(int function, const MExpression& a, const MExpression& b,
                                              const MExpression& c, const MExpression& d)
{
    if (!m_options->m_bGraph)
        return propertyText(function, a, b, c, d);
    std::unique_ptr<MGeometryGraph> graph = makeGraph(true);
    drawOnGraph(*graph, function, a, b, c, d);
    MMathList list;
    // release gives up the pointer here, so the graph belongs to the list from now on and must not
    // be used through it again.
    list.appendShape(graph.release());
    return list;
}

// --- Telling curves apart --------------------------------------------------------------------

std::vector<double> MGraphTrigGeneratorZPC::curveValues(int function, const MExpression& a, const MExpression& b,
                                                        const MExpression& c, const MExpression& d) const
{
    MExpression argument = b * m_variable + c;
    MExpression y = MExpression::trigFunction(function, argument);
    y = a * y + d;
    // The unit is set on the expression before it is evaluated, and the probes are converted to
    // match: 7.7 degrees goes in as 7.7 or as about 0.1344 radians.
    y.setDisplayCodeTree(m_nAngleUnit);
    const char variable = m_variable.soleVariable();
    std::vector<double> out;
    out.reserve(tg::kCurveProbeDegrees.size());
    for (double degrees : tg::kCurveProbeDegrees) {
        const double at = m_nAngleUnit == kRadianCode ? degrees * std::numbers::pi / 180.0 : degrees;
        double value = 0.0;
        // Failed, infinite and very large values all become NaN, so that a pole compares as
        // undefined and not as an unstable huge number.
        if (!y.evaluate(&value, variable, at) || !std::isfinite(value) || std::fabs(value) > tg::kPoleValue)
            value = std::nan("");
        out.push_back(value);
    }
    return out;
}

// Two curves are the same when they agree at every probe, where undefined on both sides counts as
// agreement and on one side as a difference. Thus sin(θ + 180°) matches -sin θ. With no curves
// shown yet, any curve is new.
bool MGraphTrigGeneratorZPC::isNewCurve(const std::vector<double>& values) const
{
    return std::none_of(m_shownCurves.begin(), m_shownCurves.end(), [&values](const std::vector<double>& shown) {
        for (size_t i = 0; i < values.size(); ++i) {
            const bool bothUndefined = std::isnan(values[i]) && std::isnan(shown[i]);
            if (bothUndefined)
                continue;
            if (std::isnan(values[i]) != std::isnan(shown[i])
                || std::fabs(values[i] - shown[i]) > tg::kSameCurveTolerance * std::max(1.0, std::fabs(shown[i])))
                return false;
        }
        return true;
    });
}

// Returns false without recording the curve when the choice is refused, so the caller can try the
// same index again.
bool MGraphTrigGeneratorZPC::offerChoice(MExpQuestion& question, int index, int function, const MExpression& a,
                                         const MExpression& b, const MExpression& c, const MExpression& d)
{
    // A graph of a curve already shown (sin(θ + 90°) and cos θ, say) is that
    // graph again, whatever its formula.
    std::vector<double> values;
    if (m_options->m_bGraph) {
        values = curveValues(function, a, b, c, d);
        if (!isNewCurve(values))
            return false;
    }
    if (!question.setChoice(index, buildAnswer(function, a, b, c, d), false))
        return false;
    // Recorded only once the question has taken the choice; otherwise a refused offer would block
    // later ones.
    if (m_options->m_bGraph)
        m_shownCurves.push_back(std::move(values));
    return true;
}

// --- The question ----------------------------------------------------------------------------

std::unique_ptr<MExpQuestion> MGraphTrigGeneratorZPC::generateQuestion()
{
    // A null from buildQuestion discards that attempt and starts again with a newly drawn problem,
    // up to kMaxBuildAttempts times.
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MGraphTrigGeneratorZPC::buildQuestion()
{
    const Fields& o = *m_options;
    // Curves from an earlier question or a failed attempt must not rule out choices in this one.
    m_shownCurves.clear();
    prepareProblem();
    // The loop for wrong choices draws into the members, so the right problem is copied first.
    const int function = m_nFunction;
    const MExpression a = m_a;
    const MExpression b = m_b;
    const MExpression c = m_c;
    const MExpression d = m_d;
    const MMathList prompt = buildPrompt();
    const MMathList answer = buildAnswer(function, a, b, c, d);

    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_bMultipleChoice, answersRevealed());
    // Built from the function and the coefficients, not from the displayed formula, so the random
    // order of its terms does not affect the signature.
    question->setSignature(kTypeCode, function, int(a.hashValue()), int(b.hashValue()), int(c.hashValue()),
                           int(d.hashValue()), 0);
    setTexts(*question);
    if (m_pWorkGraph)
        question->setWorkShape(std::unique_ptr<MShape>(std::move(m_pWorkGraph)));
    if (m_pAnswerOverlay)
        question->setAnswerShape(*m_pAnswerOverlay);
    m_pWorkGraph.reset();
    m_pAnswerOverlay.reset();
    question->setPrompt(prompt);
    question->setChoice(0, answer, true);
    // The right curve goes in first, so that every wrong graph is compared with it too.
    if (o.m_bGraph)
        m_shownCurves.push_back(curveValues(function, a, b, c, d));

    int count = 1;
    // The first offer swaps amplitude and angle factor: 3 sin 2θ gives 2 sin 3θ. The second
    // reverses the signs of c and d. For graphs, equal a and b or zero c and d repeat the right
    // curve, so the offer is refused and count stays put.
    if (offerChoice(*question, count, function, b, a, c, d))
        ++count;
    if (offerChoice(*question, count, function, a, b, -c, -d))
        ++count;
    // Random draws fill the places left up to index 4. If both offers above were taken, only 3 and
    // 4 remain.
    for (int index = count; index <= 4; ++index) {
        bool placed = false;
        for (int attempt = 0; attempt < m_maxChoiceAttempts && !placed; ++attempt) {
            drawCoefficients(true);
            // Any of the functions may appear here, even one the options leave out. The new code
            // stays in m_nFunction for later offers, while the right one is safe in the local
            // copy.
            if (percentChance(tg::kOtherFunctionPercent))
                m_nFunction = randomIntInRange(0, kFunctionCount - 1, false);
            placed = offerChoice(*question, index, m_nFunction, m_a, m_b, m_c, m_d);
        }
        if (!placed)
            return nullptr;
    }

    const int spacing = spacingFor(o);
    // The question gets its spacing in any case, but the set's own spacing changes only when the
    // panel holds the set's options.
    if (sequencegenerators::panelHoldsSetOptions(*this, *m_options))
        setSpaceAfter(spacing);
    question->setSpaceAfter(spacing);
    // Must come last, since until now index 0 is the right answer and the indexes above it are
    // filled in order.
    question->scrambleChoices(true);
    return question;
}

void MGraphTrigGeneratorZPC::setTexts(MExpQuestion& question)
{
    const Fields& o = *m_options;
    const CString unit(m_nAngleUnit == kRadianCode ? "radians" : "degrees");
    struct Item
    {
        int Fields::*member;
        CString longItem;
        CString shortItem;
    };
    // The order here is the order in which the properties are named in the texts. The long items
    // make up the directions and the short ones the description.
    const std::array<Item, 7> items = {{
        {&Fields::m_bFindAmplitude, CString("the amplitude"), CString("Amplitude")},
        {&Fields::m_bFindPeriod, "the period in " + unit, CString("Period")},
        {&Fields::m_bFindPhaseShift, "the phase shift in " + unit, CString("phase shift")},
        {&Fields::m_bFindVerticalShift, CString("the vertical shift"), CString("Vertical Shift")},
        {&Fields::m_bFindMinMax, CString("the minimum and maximum values"), CString("Min and Max")},
        {&Fields::m_bFindAsymptotes, CString("two vertical asymptotes (if any)"), CString("Vert. Asym.")},
        {&Fields::m_bDescribeTransformations,
         CString("the transformations required to obtain the graph starting with a basic trig function"),
         CString("Transformations Required")},
    }};
    CString longList;
    CString shortList;
    for (const Item& item : items) {
        if (!(o.*item.member))
            continue;
        // The long list decides for both, since they always grow together.
        if (!longList.isEmpty()) {
            longList += ", ";
            shortList += ", ";
        }
        longList += item.longItem;
        shortList += item.shortItem;
    }
    longList.insertConjunction(CString("and"));

    const int k = m_nFindLines;
    CString label;
    CString directions;
    CString description;
    if (o.m_bGraph && k > 0) {
        label = "Graph using " + unit + " then find " + longList + ": ";
        directions = "Find " + longList + ".  Then sketch the graph using " + unit + ".";
        // The properties are named only if their list is short: "Amplitude" has 9 characters and
        // is shown, while "Amplitude, Period" has 17 and gives the general wording.
        description = shortList.length() <= 15 ? "Trig Graphs: Graphing + Finding " + shortList
                                               : CString("Trig Graphs: Graphing + Finding Properties");
    } else if (o.m_bGraph) {
        label = "Graph using " + unit + ": ";
        directions = "Graph each function using " + unit + ".";
        description = "Graphing Trig Functions, " + unit;
    } else {
        label = "Find " + longList + ": ";
        directions = "Find " + longList + ".";
        description = CString("Properties of Trig Graphs");
        // "Amplitude, Period" is appended, but adding "phase shift" brings the list to exactly 30
        // characters, and it is left out.
        if (shortList.length() < 30)
            description += ": " + shortList;
    }
    question.setQuestionText(label);
    // The label belongs to the question, but the directions and description belong to the set, so
    // each build replaces those of the one before.
    setStandardDirections(directions);
    setDescription(CString(setdescriptions::fitted(description.toQString())));
}
