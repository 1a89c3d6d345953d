/*
 * Draws a function y = a·b^(x + h) + k and turns it into a question that asks either for its graph
 * or, given the graph, for its equation, optionally with its characteristics. The four parameters
 * are shared working members: drawing or changing them overwrites the current function, and the
 * methods that write the equation, list the characteristics, take samples or size the plane read
 * whatever is there. The prompt and the right answer are therefore finished before the first wrong
 * choice changes the members. Values at four sample points tell whether two differently written
 * functions are the same.
 */
#include "questiontypes/explog/MGraphExponentialZPCGenerator.h"

#include "catalog/NumericTests.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "geometry/MLabel.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/values/MMathObject.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"
#include "model/MExpQuestion.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MGraphExponentialZPCGenerator, CObject, 1)

namespace gexp {

using GraphExponentialValues = MGraphExponentialZPCOptionValues;

// Commands for simplify: the first is used on the parameters, the second on the two intercepts.
constexpr int kPlainForm = 600;
constexpr int kDividedForm = 603;

// Multipliers: a unit fraction 1/2 to 1/4 with this chance, else 2 to 5;
// with both signs allowed, negative half the time.
constexpr int kUnitFractionPercent = 35;
constexpr int kNegativePercent = 50;
// Without multipliers asked, a widened draw keeps the multiplier 1 with
// this chance.
constexpr int kWidenKeepsOnePercent = 70;
// Base e with this chance when it is allowed; growth or decay half and half
// when either is asked.
constexpr int kBaseEPercent = 20;
constexpr int kDecayOfEitherPercent = 50;
// |a|·b² stays within this.
constexpr double kLargestScaledSquare = 20.0;
// Both shifts are drawn from -2 to 2.
constexpr int kLargestShift = 2;
// Wrong choices: the shifts trade places, or multiplier and base do, each
// with this chance before a new function is drawn.
constexpr int kSwapPercent = 35;

// Windows: x seven units either side of -h, y twenty units from the
// asymptote's side of the axis.
constexpr int kHalfWidth = 7;
constexpr int kHeight = 20;
// A twip is a twentieth of a point, and an inch has 72 points.
constexpr double kTwipsPerInch = 1440.0;
constexpr double kSamplingStep = 0.01;

// Colours (0x00BBGGRR): the prompt's curve dark blue, the key's red, marks
// and choices blue.
constexpr int kDarkBlue = 0xAA0000;
constexpr int kBlue = 0xFF0000;
constexpr int kRed = 0x0000FF;
// Label sizes in twentieths of a point, negative: a fixed size.
constexpr int kKeyTextSize = -240;
constexpr int kChoiceTextSize = -140;
// Label anchors from the plane's extent, in twips.
constexpr int kKeyTextRight = 50;
constexpr int kChoiceTextRight = -40;
constexpr int kTextBelowTop = 800;
constexpr int kAlignPixels = 240;
// The line of the equation when the characteristics stand above it.
constexpr int kEquationLineBelowCharacteristics = 8;

// Points at which two functions are compared, and how close their values
// must be to count as one function.
constexpr std::array<double, 4> kSamplePoints = {-1.0, 0.0, 1.0, 2.0};
// Relative for values above 1 in size and absolute below that; see isNewFunction.
constexpr double kSameValueTolerance = 1e-9;

const char* const kGraphText = "Graph: ";
const char* const kWriteText = "Write an equation for: ";
const char* const kGraphingDescription = "Graphing Exponential Functions";
const char* const kWritingDescription = "Writing Exponential Equations Given a Graph";

// Gives NaN when the expression has no numeric value. Comparisons with NaN are false, and
// sampleValues rejects it through its test for finite values.
double graphExponentialValue(const MExpression& expression)
{
    double value = 0.0;
    if (!expression.evaluate(&value))
        return std::nan("");
    return value;
}

// Works on its own copy, so the caller's expression keeps its form.
MExpression graphExponentialSimplified(MExpression expression, int command)
{
    expression.simplify(command);
    return expression;
}

MMathObject graphExponentialText(const char* text)
{
    return MMathObject(CString(text));
}

MExpression graphExponentialInfinity()
{
    return MExpression("infinity");
}

} // namespace gexp

// Both texts are only starting values; buildQuestion sets them again to suit the options.
MGraphExponentialZPCGenerator::MGraphExponentialZPCGenerator()
{
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString(gexp::kGraphingDescription));
    pushOptions();
}

MGraphExponentialZPCGenerator::~MGraphExponentialZPCGenerator() = default;

// Only a sketch question that provides no graph gets the sketch spacing; one with a graph is
// spaced like the equation questions.
int MGraphExponentialZPCGenerator::spacingFor(const OptionValues& options)
{
    return options.complexity == OptionValues::SketchGraph && !options.provideGraph ? kSketchSpacing : kSpacing;
}

// An equation can only be asked for when its graph is shown, so that kind of question forces
// provideGraph on. It also switches base e off, which keeps drawParameters from choosing e.
void MGraphExponentialZPCGenerator::fieldsTaken(OptionValues& fields)
{
    if (fields.complexity == OptionValues::WriteEquation) {
        fields.provideGraph = 1;
        fields.baseE = 0;
    }
}

// Sets the working function without the checks of drawParameters, so the x-intercept need not be a
// whole number.
void MGraphExponentialZPCGenerator::setParametersForTesting(const MExpression& a, const MExpression& b,
                                                          const MExpression& h, const MExpression& k)
{
    m_multiplier = a;
    m_base = b;
    m_horizontalShift = h;
    m_verticalShift = k;
}

// --- The function -----------------------------------------------------------------------------

bool MGraphExponentialZPCGenerator::drawParameters(std::array<int, 4>& signature, bool widen)
{
    // Draws all four parameters afresh until the x-intercept is a whole number or absent. The
    // members and the signature are written only on success; when the options are out of range or
    // the draws run out, the result is false and the previous function stays in place.
    const OptionValues& o = *m_options;
    std::array<int, kOptionCount> live{};
    {
        // optionMembers hands out pointers to non-const members, so it is called on a copy and the
        // live options stay const here.
        OptionValues copy = o;
        live = sequencegenerators::readOptions(copy.optionMembers());
    }
    if (!optionsAreValid(live))
        return false;
    const bool positive = o.positiveCoefficients != 0;
    const bool negative = o.negativeCoefficients != 0;
    for (int draw = 0; draw < kMaxParameterDraws; ++draw) {
        MExpression a(1);
        MExpression b(0);
        MExpression h(0);
        MExpression k(0);
        double magnitude = 1.0;
        // When either sign is asked for, a multiplier is always drawn. Otherwise only a widened
        // draw can bring one in, 30 times in 100, to give the wrong choices more variety.
        const bool drawMagnitude = positive || negative || (widen && !percentChance(gexp::kWidenKeepsOnePercent));
        if (drawMagnitude) {
            if (percentChance(gexp::kUnitFractionPercent)) {
                const int n = randomIntInRange(2, 4, true);
                a = MExpression(1) / MExpression(n);
                magnitude = 1.0 / n;
            } else {
                const int n = randomIntInRange(2, 5, true);
                a = MExpression(n);
                magnitude = n;
            }
            // A widened draw without multipliers asked keeps its sign.
            if (positive && negative) {
                if (percentChance(gexp::kNegativePercent))
                    a = a * MExpression(-1);
            } else if (negative) {
                a = a * MExpression(-1);
            }
        }
        if (o.baseE && percentChance(gexp::kBaseEPercent)) {
            b = MExpression("e");
        } else {
            // Solves |a|·b² <= 20 for b, which keeps the curve within the window's height near its
            // centre. A multiplier of 5 gives the square root of 4, so only base 2 is left; 1/4
            // gives the square root of 80, so bases go up to 8. A multiplier above 5 would leave
            // no base from 2 upwards.
            const int largest = int(std::floor(std::sqrt(gexp::kLargestScaledSquare / magnitude)));
            b = MExpression(randomIntInRange(2, largest, true));
        }
        // Decay inverts the base already drawn, so 3 becomes 1/3 and e becomes 1/e. The size limit
        // above was worked out for the base before inversion.
        if (o.growthDecay == OptionValues::Decay
            || (o.growthDecay == OptionValues::Either && percentChance(gexp::kDecayOfEitherPercent)))
            b = MExpression(1) / b;
        if (o.shiftHorizontal)
            h = MExpression(randomIntInRange(-gexp::kLargestShift, gexp::kLargestShift, true));
        if (o.shiftVertical)
            k = MExpression(randomIntInRange(-gexp::kLargestShift, gexp::kLargestShift, true));

        // The x-intercept log_b(-k/a) - h is an integer or there is none.
        const double av = gexp::graphExponentialValue(a);
        const double bv = gexp::graphExponentialValue(b);
        const double hv = gexp::graphExponentialValue(h);
        const double kv = gexp::graphExponentialValue(k);
        // Setting y to 0 gives b^(x + h) = -k/a, which has a solution only when the right side is
        // positive. With a = 1, b = 2, h = 1 and k = -2 the ratio is 2 and the intercept 1 - 1 =
        // 0, so the draw is kept; with b = 3 the logarithm is about 0.63 and everything is drawn
        // again. With k = 0 there is no intercept and nothing to test.
        const double ratio = -kv / av;
        if (ratio > 0) {
            const double intercept = std::log(ratio) / std::log(bv) - hv;
            // The quotient of two logarithms is rarely exact in doubles, hence the small tolerance
            // around a whole number.
            if (!std::isfinite(intercept) || std::fabs(intercept - std::round(intercept)) > 1e-9)
                continue;
        }
        m_multiplier = a;
        m_base = b;
        m_horizontalShift = h;
        m_verticalShift = k;
        // Thousandths make whole numbers that still tell the possible parameters apart: 1/3
        // becomes 333 and e becomes 2718.
        signature = {roundToInt(1000 * av), roundToInt(1000 * bv), roundToInt(1000 * hv), roundToInt(1000 * kv)};
        return true;
    }
    return false;
}

// Simplifies the four members in place, then builds from the inside out: exponent, power,
// multiplier, vertical shift. Neutral parts are left out, so a = 1, b = 2, h = 0 and k = 3 give
// 2^x + 3 and not 1·2^(x + 0) + 3.
MExpression MGraphExponentialZPCGenerator::buildFunction()
{
    m_multiplier.simplify(gexp::kPlainForm);
    m_base.simplify(gexp::kPlainForm);
    m_horizontalShift.simplify(gexp::kPlainForm);
    m_verticalShift.simplify(gexp::kPlainForm);
    const MExpression zero(0);
    const MExpression one(1);
    MExpression e("x");
    if (!(m_horizontalShift == zero))
        e = e + m_horizontalShift;
    e = m_base ^ e;
    if (!(m_multiplier == one))
        e = m_multiplier * e;
    if (!(m_verticalShift == zero))
        e = e + m_verticalShift;
    return e;
}

// Centres x on -h, where the exponent is 0, and puts y on the side of the asymptote where the
// curve lies, with the x-axis always in view. For a > 0, h = 1 and k = -2 the window is x from -8
// to 6 and y from -2 to 18; for a < 0 and k = 2, y runs from -18 to 2.
void MGraphExponentialZPCGenerator::setGraphWindow(MGeometryGraph& graph, const MExpression& a, const MExpression& b,
                                                   const MExpression& h, const MExpression& k)
{
    (void)b;
    const double av = gexp::graphExponentialValue(a);
    const double kv = gexp::graphExponentialValue(k);
    const int hr = roundToInt(gexp::graphExponentialValue(h));
    const int kr = roundToInt(kv);
    int yMin = 0;
    int yMax = 0;
    if (av > 0) {
        yMin = kv < 0 ? kr : 0;
        yMax = yMin + gexp::kHeight;
    } else {
        yMax = kv > 0 ? kr : 0;
        yMin = yMax - gexp::kHeight;
    }
    graph.setAxisRanges(-gexp::kHalfWidth - hr, gexp::kHalfWidth - hr, yMin, yMax);
}

// Notation 1 writes f(x); any other value writes y.
MExpression MGraphExponentialZPCGenerator::functionName(int notation)
{
    if (notation == 1)
        return MExpression::makeEvaluation(MExpression("f"), MExpression("x"));
    return MExpression("y");
}

bool MGraphExponentialZPCGenerator::appendCharacteristics(MMathList& list, int notation)
{
    const MExpression& a = m_multiplier;
    const MExpression& b = m_base;
    const MExpression& h = m_horizontalShift;
    const MExpression& k = m_verticalShift;
    const MExpression zero(0);
    const MExpression one(1);
    const bool aPositive = numericGreater(a, zero);
    const bool aNegative = numericLess(a, zero);
    const bool growth = numericGreater(b, one);
    const bool decay = numericLess(b, one);

    list.appendItemToLine(0, gexp::graphExponentialText("Domain: (-\u221e, \u221e)  "));
    // The power is never 0, so y comes near k without reaching it. That is why the range is open
    // at k, above it for a positive multiplier and below it for a negative one.
    if (aPositive) {
        list.appendItemToLine(0, gexp::graphExponentialText("Range: ("));
        list.appendItemToLine(0, MMathObject(k));
        list.appendItemToLine(0, gexp::graphExponentialText(", \u221e)"));
    } else {
        list.appendItemToLine(0, gexp::graphExponentialText("Range: (-\u221e, "));
        list.appendItemToLine(0, MMathObject(k));
        list.appendItemToLine(0, gexp::graphExponentialText(")"));
    }

    list.appendItemToLine(1, MMathObject(MExpression("x")));
    list.appendItemToLine(1, gexp::graphExponentialText("-intercept: "));
    // Only a positive -k/a has a logarithm: otherwise the curve stays on
    // one side of the axis.
    if (gexp::graphExponentialValue(-k / a) > 0) {
        // Kept exact instead of taken from a double. With a = 2, b = 3, h = 1 and k = -2 it is
        // log_3(1) - 1 = -1.
        const MExpression intercept = gexp::graphExponentialSimplified(MExpression::log(b, -k / a) - h, gexp::kDividedForm);
        if (!intercept.isValid())
            return false;
        list.appendItemToLine(1, MMathObject(intercept));
    } else {
        list.appendItemToLine(1, gexp::graphExponentialText("none"));
    }
    list.appendItemToLine(1, gexp::graphExponentialText("  "));
    list.appendItemToLine(1, MMathObject(MExpression("y")));
    list.appendItemToLine(1, gexp::graphExponentialText("-intercept: "));
    MExpression yIntercept;
    // Puts x = 0 into the whole function; the same numbers give 2·3^1 - 2 = 4.
    buildFunction().substituteSoleVariable(yIntercept, zero);
    yIntercept.simplify(gexp::kDividedForm);
    list.appendItemToLine(1, MMathObject(yIntercept));

    list.appendItemToLine(2, gexp::graphExponentialText("Asymptote: "));
    list.appendItemToLine(2, MMathObject(MEquation(MExpression("y"), k)));

    const MExpression infinity = gexp::graphExponentialInfinity();
    MExpression right;
    MExpression left;
    // The curve flattens towards k on one side, the left for growth and the right for decay, and
    // runs to infinity on the other with the sign of the multiplier. The last branch is decay with
    // a negative multiplier: a = -2, b = 1/3 and k = 1 tend to 1 on the right and to minus
    // infinity on the left.
    if (growth && aPositive) {
        right = infinity;
        left = k;
    } else if (growth && aNegative) {
        right = -infinity;
        left = k;
    } else if (decay && aPositive) {
        right = k;
        left = infinity;
    } else {
        right = k;
        left = -infinity;
    }
    const MExpression name = functionName(notation);
    const MExpression x("x");
    list.appendItemToLine(3, MMathObject(MEquation(MExpression::makeLimit(x, infinity, name, 0), right)));
    list.appendItemToLine(3, gexp::graphExponentialText("  "));
    list.appendItemToLine(3, MMathObject(MEquation(MExpression::makeLimit(x, -infinity, name, 0), left)));

    // A negative multiplier turns the direction round, so the function falls when exactly one of
    // decay and a negative multiplier holds: -2·3^x falls, while -2·(1/3)^x rises.
    const bool decreasing = (aPositive && decay) || (aNegative && growth);
    list.appendItemToLine(4, gexp::graphExponentialText(decreasing ? "Decreasing on: (-\u221e, \u221e)"
                                                             : "Increasing on: (-\u221e, \u221e)"));
    return true;
}

// The values serve as a fingerprint of the function that does not depend on how it is written.
// 2^(x + 1) and 2·2^x both give 1, 2, 4 and 8 and so count as one function. False means a value is
// not finite and the function cannot be compared.
bool MGraphExponentialZPCGenerator::sampleValues(std::array<double, 4>& out) const
{
    const double a = gexp::graphExponentialValue(m_multiplier);
    const double b = gexp::graphExponentialValue(m_base);
    const double h = gexp::graphExponentialValue(m_horizontalShift);
    const double k = gexp::graphExponentialValue(m_verticalShift);
    for (size_t i = 0; i < gexp::kSamplePoints.size(); ++i) {
        out[i] = a * std::pow(b, gexp::kSamplePoints[i] + h) + k;
        if (!std::isfinite(out[i]))
            return false;
    }
    return true;
}

// A function is new when it differs from each one taken at one sample point or more. The tolerance
// grows with the taken value, so rounding in large values does not make equal functions look
// different.
bool MGraphExponentialZPCGenerator::isNewFunction(const std::array<double, 4>& values) const
{
    return std::none_of(m_choiceFunctions.begin(), m_choiceFunctions.end(), [&values](const auto& taken) {
        for (size_t i = 0; i < values.size(); ++i) {
            if (std::fabs(values[i] - taken[i]) > gexp::kSameValueTolerance * std::max(1.0, std::fabs(taken[i])))
                return false;
        }
        return true;
    });
}

// --- Questions -------------------------------------------------------------------------------

std::unique_ptr<MGeometryGraph> MGraphExponentialZPCGenerator::planeWithAxes(double inches)
{
    // Planes with axes are kept for reuse, but they were built under certain preferences, so a
    // change of preferences empties the store.
    const MPreferences& preferences = currentPreferences();
    if (!m_planesUnder || !(*m_planesUnder == preferences)) {
        m_planes.clear();
        m_planesUnder = preferences;
    }
    // This graph is never shown; it only works out the axis ranges that become part of the key.
    MGeometryGraph window{CString()};
    setGraphWindow(window, m_multiplier, m_base, m_horizontalShift, m_verticalShift);
    const std::array<int, 5> key = {window.xMin(), window.xMax(), window.yMin(), window.yMax(),
                                    int(std::lround(inches * 100))};
    // The lookup adds an empty slot for a new key, which is then filled through this reference.
    std::unique_ptr<MGeometryGraph>& plane = m_planes[key];
    if (!plane) {
        plane = std::make_unique<MGeometryGraph>(CString());
        plane->setPlotSize(inches * gexp::kTwipsPerInch, inches * gexp::kTwipsPerInch);
        plane->setAxisRanges(key[0], key[1], key[2], key[3]);
        plane->buildAxes(1, 1, 1, 1, MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain, 0);
    }
    // Callers draw curves and labels on the result or delete its elements, so they get a copy and
    // the stored plane keeps its axes alone.
    return std::make_unique<MGeometryGraph>(*plane);
}

// Draws one choice for the current working function. The window comes from the working members and
// not from the argument, so the two have to describe the same function.
std::unique_ptr<MGeometryGraph> MGraphExponentialZPCGenerator::smallGraph(const MExpression& function,
                                                                         const MMathList& label)
{
    std::unique_ptr<MGeometryGraph> graph = planeWithAxes(kSmallGraphInches);
    int left = 0, right = 0, bottom = 0, top = 0;
    graph->getExtent(IntPoint(0, 0), left, right, bottom, top, false);
    graph->graphFunction(function, gexp::kBlue, gexp::kBlue, 1, 1, 1, 1, gexp::kSamplingStep);
    // The font size is set on a copy, leaving the caller's list as it was.
    MMathList text = label;
    text.setFontSize(gexp::kChoiceTextSize);
    auto labelElement = std::make_unique<MLabel>(
        text, MPoint(right + gexp::kChoiceTextRight, top - gexp::kTextBelowTop), MVector(0, 0), CString());
    labelElement->setAlignment(0);
    // The graph takes the label over; m_lastLabel only points to it and does not keep it alive.
    m_lastLabel = graph->addElement(std::move(labelElement));
    graph->alignWithText(gexp::kAlignPixels);
    return graph;
}

// Returns null when a draw fails, a value is not finite, the characteristics cannot be written or
// a wrong choice finds no place. The right answer is always choice 0 here.
std::unique_ptr<MExpQuestion> MGraphExponentialZPCGenerator::buildQuestion()
{
    const OptionValues& o = *m_options;
    m_lastLabel = nullptr;
    m_choiceFunctions.clear();
    m_refusedAttempts = 0;
    MMathList equationList;
    MMathList answerList;
    std::array<int, 4> signature{};
    if (!drawParameters(signature, false))
        return nullptr;
    // Avoids functions this generator has built before. The redraws are bounded because narrow
    // options allow few functions; once they are used up, a repeat is accepted.
    for (int redraw = 0; redraw < kMaxRepeatRedraws && m_builtFunctions.count(signature); ++redraw) {
        if (!drawParameters(signature, false))
            return nullptr;
    }
    m_builtFunctions.insert(signature);
    const MExpression function = buildFunction();
    equationList.append(MMathObject(MEquation(functionName(o.notation), function)));
    std::array<double, 4> values{};
    if (!sampleValues(values))
        return nullptr;
    // The right function is the first one recorded, so no wrong choice can be the same function in
    // another form.
    m_choiceFunctions.push_back(values);

    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.multipleChoice, answersRevealed());
    question->setSignature(kTypeCode, signature[0], signature[1], signature[2], signature[3], 0, o.complexity);

    const bool writing = o.complexity == OptionValues::WriteEquation;
    const bool describe = o.describeCharacteristics != 0;
    question->setQuestionText(CString(writing ? gexp::kWriteText : gexp::kGraphText));
    if (describe) {
        setStandardDirections(CString(
            writing ? "For each graph, determine the domain, range, intercepts, asymptotes, end behavior, and where "
                      "the function is increasing or decreasing.  Then write the corresponding equation."
                    : "For each function, determine the domain, range, intercepts, asymptotes, end behavior, and "
                      "where the function is increasing or decreasing.  Then sketch the graph."));
        if (!appendCharacteristics(answerList, o.notation))
            return nullptr;
    } else {
        setStandardDirections(CString(writing ? "Write an equation for each graph." : "Sketch the graph of each function."));
    }
    setDescription(CString(writing ? gexp::kWritingDescription : gexp::kGraphingDescription));

    if (writing) {
        std::unique_ptr<MGeometryGraph> plane = planeWithAxes(kLargeGraphInches);
        plane->graphFunction(function, gexp::kDarkBlue, gexp::kBlue, 1, 1, 1, 1, gexp::kSamplingStep);
        MMathList prompt;
        prompt.appendShape(plane.release());
        question->setPrompt(prompt);
        answerList.appendItemToLine(describe ? gexp::kEquationLineBelowCharacteristics : 0,
                                    MMathObject(MEquation(functionName(o.notation), function)));
        question->setChoice(0, answerList, true);
    } else {
        question->setPrompt(equationList);
        if (o.provideGraph) {
            std::unique_ptr<MGeometryGraph> plane = planeWithAxes(kLargeGraphInches);
            // Comes before the curve is drawn, so the plane handed over as the work area carries
            // its axes and not the answer.
            question->setWorkShape(*plane);
            int left = 0, right = 0, bottom = 0, top = 0;
            plane->getExtent(IntPoint(0, 0), left, right, bottom, top, false);
            plane->deleteAllElements();
            plane->graphFunction(function, gexp::kRed, gexp::kBlue, 1, 1, 1, 1, gexp::kSamplingStep);
            // A copy takes the larger key size, because answerList is used again below as the
            // label of the small graph.
            MMathList key = answerList;
            key.setFontSize(gexp::kKeyTextSize);
            auto label = std::make_unique<MLabel>(key, MPoint(right + gexp::kKeyTextRight, top - gexp::kTextBelowTop),
                                                  MVector(0, 0), CString());
            label->setAlignment(0);
            label->setTextColor(gexp::kRed);
            m_lastLabel = plane->addElement(std::move(label));
            question->setAnswerShape(*plane);
        }
        std::unique_ptr<MGeometryGraph> small = smallGraph(function, answerList);
        question->setChoiceObject(0, MMathObject(static_cast<MShape*>(small.release())), true);
    }

    // The attempts do not start again from the right function: each one changes the function the
    // last attempt left behind, whether it was taken or refused.
    for (int i = 1; i < kChoiceCount; ++i) {
        bool placed = false;
        for (int attempt = 0; attempt < m_maxChoiceAttempts && !placed; ++attempt) {
            // After kWidenAfterAttempts tries the draws are widened, so that options with few
            // possible functions can still fill the choices.
            if (!changeParameters(attempt > kWidenAfterAttempts))
                return nullptr;
            // Another picture or another equation of a function already
            // shown is that choice again: it is not even built.
            std::array<double, 4> choiceValues{};
            if (sampleValues(choiceValues) && isNewFunction(choiceValues)) {
                MMathList choice;
                if (!buildChoice(choice))
                    return nullptr;
                // The question can refuse a choice that passed the sample test, so the function is
                // recorded only once it is placed. Both kinds of refusal are counted in
                // m_refusedAttempts.
                placed = question->setChoice(i, choice, false);
            }
            if (placed)
                m_choiceFunctions.push_back(choiceValues);
            else
                ++m_refusedAttempts;
        }
        if (!placed)
            return nullptr;
    }

    return finishedQuestion(std::move(question));
}

// Makes the next candidate by one of two typical mix-ups or by a new draw. With a shift option on
// and a multiplier that is positive and not 1, the shifts trade places in 35 of 100 cases,
// multiplier and base in about 23, and the rest are drawn anew.
bool MGraphExponentialZPCGenerator::changeParameters(bool widen)
{
    const OptionValues& o = *m_options;
    const double a = gexp::graphExponentialValue(m_multiplier);
    if (percentChance(gexp::kSwapPercent) && (o.shiftHorizontal || o.shiftVertical)) {
        // With h = 1 and k = -2 this gives h = -2 and k = 1. Equal shifts change nothing, and the
        // candidate is then refused as already shown.
        swapExpressions(m_horizontalShift, m_verticalShift);
    } else if (percentChance(gexp::kSwapPercent) && a != 1.0 && a > 0) {
        // 2·3^x becomes 3·2^x. The multiplier turns into the base, so it must be positive, and a
        // base of 1 would give a constant. A swap does not repeat the intercept test of
        // drawParameters, so the x-intercept of such a choice can remain a logarithm.
        swapExpressions(m_multiplier, m_base);
    } else {
        // The signature is dropped: only the functions asked for count as built, not those of
        // wrong choices.
        std::array<int, 4> scratch{};
        if (!drawParameters(scratch, widen))
            return false;
    }
    return true;
}

// Gives a wrong choice the same layout as the right answer, with characteristics, equation line
// and label placed alike, so that the form does not give the answer away.
bool MGraphExponentialZPCGenerator::buildChoice(MMathList& list)
{
    const OptionValues& o = *m_options;
    const MExpression function = buildFunction();
    const bool describe = o.describeCharacteristics != 0;
    MMathList characteristics;
    if (describe && !appendCharacteristics(characteristics, o.notation))
        return false;
    if (o.complexity == OptionValues::WriteEquation) {
        list = characteristics;
        list.appendItemToLine(describe ? gexp::kEquationLineBelowCharacteristics : 0,
                              MMathObject(MEquation(functionName(o.notation), function)));
        return true;
    }
    // The graph is drawn in the window of the changed function, so the axis ranges can differ from
    // one choice to the next. The list takes over the released graph.
    list.appendShape(smallGraph(function, characteristics).release());
    return true;
}
