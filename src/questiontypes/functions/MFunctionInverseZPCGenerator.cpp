/*
 * Builds questions on inverse functions: telling whether two functions are inverses, finding an
 * inverse, or finding and graphing it. Each attempt draws one function pair of a chosen family
 * (linear, odd power with its root, or rational) into members that the prompt, the answer and the
 * wrong choices all read. The order therefore matters: prompt and answer are built first, then the
 * wrong choices redraw the same members and reuse the answer builder. Functions are compared by
 * value at fixed sample points, so two ways of writing one function count as equal. An attempt
 * that cannot fill its choices yields null.
 */
#include "questiontypes/functions/MFunctionInverseZPCGenerator.h"

#include "core/CArchive.h"
#include "core/ExpressionBuilders.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "geometry/MLabel.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MLinearEquation.h"
#include "math/display/MOrderedPair.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "math/values/MPoint.h"
#include "math/values/MTerm.h"
#include "math/values/MVector.h"
#include "model/MExpQuestion.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MFunctionInverseZPCGenerator, MGenerator, 1)

namespace functioninverse {

using Values = MFunctionInverseZPCOptionValues;

// Translation context for the texts passed to tr(); translations are looked up under this exact
// string.
const char* const kContext = "MFunctionInverseZPCGenerator";


// The simplifications the builders use.
constexpr int kSimplify = 600;
constexpr int kSimplifyDisplay = 603;

// Colours (0x00BBGGRR): answer graphs draw the function in dark blue and
// its inverse in green; the key's overlay is red throughout.
constexpr int kFunctionColor = 0xAA0000;
constexpr int kInverseColor = 0x00AA00;
constexpr int kKeyColor = 0x0000FF;
constexpr int kKeyInverseColor = 0x0505F0;
// Both axes of every plane run from -6 to 6.
constexpr int kWindow = 6;
// Twips are 1/1440 inch, so the work plane is 2 inches wide and the answer plane 1.3. plane() also
// uses this value to pick which cached plane to copy.
constexpr double kWorkPlaneTwips = 2880;
constexpr double kAnswerPlaneTwips = 1872;
constexpr double kSamplingStep = 0.01;
// The label of the inverse's equation: 9 points, a fixed size.
constexpr int kLabelSize = -180;

// Texts by problem type: the question's instruction text, the set's
// directions and its description.
struct ProblemTexts
{
    const char* instruction;
    const char* directions;
    const char* description;
};
// Indexed by the problem type in setTexts, so the entries must stay in the order of the type
// values.
constexpr std::array<ProblemTexts, Values::kProblemTypeCount> kTexts = {{
    {"Are these function inverses?  ", "State if the given functions are inverses.",
     "Checking if Functions Are Inverses"},
    {"Find the inverse of: ", "Find the inverse of each function.", "Finding Function Inverses"},
    {"Find the inverse of the given function.  Then graph the function and its inverse.  :",
     "Find the inverse of each function.  Then graph the function and its inverse.",
     "Finding Function Inverses with Graphing"},
}};

// Where the two functions of a pair are compared: no integers, so that the
// poles of the rational functions (all at integers) are never hit, on both
// sides of every pole and of 0.
constexpr std::array<double, 10> kSamplePoints = {-5.37, -3.71, -2.29, -1.13, -0.41, 0.37, 1.21, 2.63, 3.87, 5.19};
// Compositions defined at fewer points than this decide nothing.
constexpr int kMinComparedPoints = 4;
// Absolute up to a magnitude of 1 and relative above it, see close().
constexpr double kTolerance = 1e-8;

CString tr(const char* text)
{
    return CString(QCoreApplication::translate(kContext, text));
}

// An integer in [min, max] as an expression, never 0 when asked; its value
// comes back in `value`.
MExpression integer(int min, int max, bool nonZero, int& value)
{
    MExpression out;
    int thousandths = 0;
    randomNumberExpressionWithValue(out, min, max, RandomInteger, thousandths, nonZero, 0, 0, 0);
    // The drawn number comes back in thousandths: -2 arrives as -2000 and is divided back to -2.
    value = thousandths / 1000;
    return out;
}

MExpression letter(char code)
{
    const char text[2] = {code, '\0'};
    return MExpression(text);
}

// Empty when the evaluation fails or gives infinity or NaN, so callers treat a pole or an overflow
// as a point where the function is undefined.
std::optional<double> valueAt(const MExpression& e, char variable, double at)
{
    double value = NAN;
    if (!e.evaluate(&value, variable, at) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool close(double a, double b)
{
    // The allowance grows with b, the reference value: for b = 140 it is 1.4e-6, for b = 0.2 it
    // stays 1e-8.
    return std::fabs(a - b) <= kTolerance * std::max(1.0, std::fabs(b));
}

// f(g(t)) = t wherever g(t) and f(g(t)) are defined; false when too few
// points are.
bool undoes(const MExpression& f, const MExpression& g, char variable)
{
    // Points skipped as undefined are not counted, while one wrong value settles the matter at
    // once. The final count keeps a composition that is hardly defined anywhere from passing for
    // lack of a counterexample.
    int compared = 0;
    for (double t : kSamplePoints) {
        const std::optional<double> inner = valueAt(g, variable, t);
        if (!inner)
            continue;
        const std::optional<double> outer = valueAt(f, variable, *inner);
        if (!outer)
            continue;
        if (!close(*outer, t))
            return false;
        ++compared;
    }
    return compared >= kMinComparedPoints;
}

// The function plus a constant, the constant last or, with `first`, first;
// nothing added for 0.
MExpression withConstant(const MExpression& function, const MExpression& constant, int value, bool first)
{
    // `value` must be the integer that `constant` holds: only `value` is tested, only `constant`
    // is shown.
    if (value == 0)
        return function;
    return first ? constant + function : function + constant;
}

} // namespace functioninverse

namespace fi = functioninverse;

MFunctionInverseZPCGenerator::MFunctionInverseZPCGenerator()
{
    pushOptions();
}

MFunctionInverseZPCGenerator::~MFunctionInverseZPCGenerator() = default;

int MFunctionInverseZPCGenerator::takenSpacing() const
{
    return m_fields.m_bMultipleChoice ? kMultipleChoiceSpacing : kFreeResponseSpacing;
}

// --- Comparing functions ---------------------------------------------------------------------

bool MFunctionInverseZPCGenerator::areInverses(const MExpression& f, const MExpression& g, char variable)
{
    // One direction is not enough. With f = x^2 and g = sqrt(x), f(g(t)) = t holds at the five
    // positive sample points, but g(f(-5.37)) gives 5.37, so the second test rejects the pair.
    return fi::undoes(f, g, variable) && fi::undoes(g, f, variable);
}

// Being undefined at a point counts as part of the function: if just one of the two has a value
// there, they differ. Points where both are undefined agree, so unlike undoes() there is no
// minimum of compared points.
bool MFunctionInverseZPCGenerator::sameFunction(const MExpression& f, const MExpression& g, char variable)
{
    for (double t : fi::kSamplePoints) {
        const std::optional<double> a = fi::valueAt(f, variable, t);
        const std::optional<double> b = fi::valueAt(g, variable, t);
        if (a.has_value() != b.has_value() || (a && !fi::close(*a, *b)))
            return false;
    }
    return true;
}

// --- Function pairs --------------------------------------------------------------------------

void MFunctionInverseZPCGenerator::drawFunctionPair(MExpression& first, MExpression& second)
{
    // m_nFamily must be set before the call, and m_variable too, since the pair builders write
    // their expressions in it.
    switch (m_nFamily) {
    case PowerOrRadical:
        drawPowerPair(first, second);
        break;
    case Rational:
        drawRationalPair(first, second);
        break;
    default:
        drawLinearPair(first, second);
        break;
    }
    // The builders return the pair in a fixed order. Swapping lets either member be the given one,
    // so a question may show the root and ask for the power.
    if (percentChance(50))
        swapExpressions(first, second);
}

void MFunctionInverseZPCGenerator::drawLinearPair(MExpression& function, MExpression& inverse)
{
    const MExpression& x = m_variable;
    // Never horizontal nor vertical: the slope is a number other than 0.
    MLinearEquation line;
    MOrderedPair start;
    MOrderedPair end;
    const bool onYAxis = percentChance(90);
    randomLinearEquation(line, start, end, 0, onYAxis, 5);
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    line.coefficients(a, b, c);
    // The coefficients are read as a·x + b·y = c, hence slope -a/b and intercept c/b: 2x + 3y = 6
    // gives -2/3 and 2. Neither b nor the slope may be 0, as both are divisors here.
    MExpression slope = MExpression(-a) / MExpression(b);
    slope.simplify(fi::kSimplify);
    MExpression intercept = MExpression(c) / MExpression(b);
    intercept.simplify(fi::kSimplify);
    function = slope * x + intercept;
    inverse = (x - intercept) / slope;
    // One draw settles the style for both members, so that function and inverse are written alike.
    if (percentChance(50)) {
        function.simplify(fi::kSimplify);
        inverse.simplify(fi::kSimplify);
    } else {
        for (MExpression* e : {&function, &inverse}) {
            e->simplify(fi::kSimplifyDisplay);
            e->splitCoefficientFractions(false);
        }
    }
}

void MFunctionInverseZPCGenerator::drawPowerPair(MExpression& function, MExpression& inverse)
{
    // The exponent is 3 or 5, and being odd it makes each form one-to-one over all real numbers,
    // so the root undoes it without restricting the domain. Form 0 comes up 40% of the time, the
    // other two 30% each.
    const MExpression& x = m_variable;
    // 0: a·x^n + c; 1: a·(x + c)^n; 2: (x + a)^n + c.
    const int form = percentChance(40) ? 0 : (percentChance(50) ? 2 : 1);
    const MExpression n(percentChance(60) ? 3 : 5);
    int av = 0;
    int cv = 0;
    // a must not be 0: forms 0 and 1 would lose the variable and their inverses divide by a. c may
    // be 0.
    const MExpression a = fi::integer(-2, 2, true, av);
    const MExpression c = fi::integer(-3, 3, false, cv);
    if (form == 0) {
        const MExpression power = x ^ n;
        const MExpression scaled = av == 1 ? power : a * power;
        function = fi::withConstant(scaled, c, cv, cv != 0 && !percentChance(65));
        // Undoes a·x^n + c from the outside in: subtract c, divide by a, take the root. With a =
        // -2, n = 3, c = 3, f(2) = -13, and (-13 - 3) / -2 = 8 has the cube root 2.
        MExpression radicand = cv == 0 ? x : x - c;
        if (av != 1)
            radicand = radicand / a;
        radicand.simplify(fi::kSimplify);
        inverse = MExpression::root(n, radicand);
    } else if (form == 1) {
        MExpression shifted = x + c;
        shifted.simplify(fi::kSimplify);
        const MExpression power = shifted ^ n;
        function = av == 1 ? power : a * power;
        // Here the division comes first and the shift last: with a = 2, c = 1, n = 3, f(2) = 54,
        // then 54 / 2 = 27, root 3, minus 1 is 2.
        inverse = MExpression::root(n, x / a) - c;
        inverse.simplify(fi::kSimplify);
    } else {
        MExpression shifted = x + a;
        shifted.simplify(fi::kSimplify);
        function = fi::withConstant(shifted ^ n, c, cv, cv != 0 && !percentChance(65));
        // In this form a is the inner shift, not a factor: with a = -2, c = 1, n = 3, f(5) = 28,
        // then 28 - 1 = 27, root 3, minus -2 is 5.
        inverse = MExpression::root(n, x - c) - a;
        inverse.simplify(fi::kSimplify);
    }
}

void MFunctionInverseZPCGenerator::drawRationalPair(MExpression& function, MExpression& inverse)
{
    const MExpression& x = m_variable;
    int av = 0;
    int bv = 0;
    int cv = 0;
    int dv = 0;
    // Half the draws are limited to 1 to 4, which favours positive numerators. Zero is excluded
    // either way, since it would leave a constant function with no inverse.
    const MExpression a = percentChance(50) ? fi::integer(1, 4, false, av) : fi::integer(-4, 4, true, av);
    // With b limited to 1 or -1, the function's pole -c/b is an integer, as is the inverse's pole
    // d. kSamplePoints relies on this; another b would allow fractional poles.
    bv = percentChance(60) ? 1 : -1;
    const MExpression b(bv);
    const MExpression c = fi::integer(-3, 3, false, cv);
    const MExpression d = fi::integer(-2, 2, false, dv);
    // y = a/(b·x + c) + d gives x = b·(a/(y - d) - c).
    function = a / (b * x + c);
    function.simplify(fi::kSimplifyDisplay);
    // d is added after the simplification, which therefore works on the fraction alone and cannot
    // merge the two into one.
    function = fi::withConstant(function, d, dv, false);
    // As b is its own reciprocal, its sign simply moves into the numerator and onto c. With a = 3,
    // b = -1, c = 2, d = 1: f(1) = 3/(2 - 1) + 1 = 4, and the inverse at 4 is -3/(4 - 1) + 2 = 1.
    inverse = (bv == 1 ? a : MExpression(-av)) / (x - d);
    inverse.simplify(fi::kSimplifyDisplay);
    // Added as a signed number, so that it never shows as "- -3".
    if (cv != 0)
        inverse = inverse + MExpression(bv == 1 ? -cv : cv);
}

// --- Problem ---------------------------------------------------------------------------------

void MFunctionInverseZPCGenerator::buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 6>& parameters)
{
    const OptionValues& o = *m_options;
    // Graphs left from an earlier attempt are dropped here; buildPrompt sets new ones only for a
    // graphing problem that provides a graph.
    m_pWorkGraph.reset();
    m_pAnswerShape.reset();
    m_nFamily = randomEnabledOf3(o.m_bLinear, o.m_bHigher, o.m_bRational);
    if (o.m_bAlwaysX)
        m_variable = MExpression("x");
    else
        randomVariable(m_variable, "xxxxxnn");
    m_chFirstLetter = randomVariableLetter("ffffgghh");
    // The letters always differ and one of them is f: a first g or h is paired with f, a first f
    // with g.
    m_chSecondLetter = m_chFirstLetter == 'f' ? 'g' : 'f';
    if (percentChance(50))
        std::swap(m_chFirstLetter, m_chSecondLetter);
    // Must follow the swap, because the inverse is named after the letter the first function ends
    // up with.
    m_inverseName = MExpression(MTerm(m_chFirstLetter, -1));
    drawFunctionPair(m_firstFunction, m_secondFunction);

    m_bAreInverses = 0;
    if (o.m_nProblemType == OptionValues::StateIfInverses) {
        if (percentChance(50)) {
            m_bAreInverses = 1;
        } else {
            MExpression discarded;
            // Drawn from the same family, so the kind of function does not give the answer away.
            drawFunctionPair(discarded, m_secondFunction);
            // The replacement may happen to undo the first function (the
            // pair drawn again, or its members the other way round): the
            // answer is what the two functions shown are.
            m_bAreInverses = areInverses(m_firstFunction, m_secondFunction, m_variable.soleVariable()) ? 1 : 0;
        }
    }
    prompt = buildPrompt();
    answer = buildAnswer();

    // These numbers become the question's signature. The first joins family and type, for instance
    // family 2 with type 1 gives 201; the hashes stand for the two functions.
    parameters = {m_nFamily * 100 + o.m_nProblemType,
                  int(m_firstFunction.hashValue()),
                  int(m_secondFunction.hashValue()),
                  0,
                  0,
                  0};
    // The same two functions in the other order are the same question.
    if (o.m_nProblemType == OptionValues::StateIfInverses)
        sort2Ints(parameters[1], parameters[2]);
}

// Returns a copy the caller owns and may draw on, while the empty plane stays cached for the next
// call. Both cached planes are dropped when the preferences differ from those they were built
// under. Pass one of the two plane sizes: anything other than kWorkPlaneTwips shares the answer
// plane's cache, whatever size that was built with.
std::unique_ptr<MGeometryGraph> MFunctionInverseZPCGenerator::plane(double twips)
{
    const MPreferences& preferences = currentPreferences();
    if (!m_planesUnder || !(*m_planesUnder == preferences)) {
        m_answerPlane.reset();
        m_workPlane.reset();
        m_planesUnder = preferences;
    }
    std::unique_ptr<MGeometryGraph>& empty = twips == fi::kWorkPlaneTwips ? m_workPlane : m_answerPlane;
    if (!empty)
        empty = std::make_unique<MGeometryGraph>(-fi::kWindow, fi::kWindow, -fi::kWindow, fi::kWindow, twips, twips, 1,
                                                 1, 1, 1, CString(), MGeometryGraph::UnitPlain,
                                                 MGeometryGraph::UnitPlain, 0);
    return std::make_unique<MGeometryGraph>(*empty);
}

// Besides returning the prompt, this sets m_pWorkGraph and m_pAnswerShape for a graphing problem;
// buildQuestion then moves them into the question.
MMathList MFunctionInverseZPCGenerator::buildPrompt()
{
    const OptionValues& o = *m_options;
    const MExpression first = MExpression::makeEvaluation(fi::letter(m_chFirstLetter), m_variable);
    if (o.m_nProblemType == OptionValues::StateIfInverses) {
        const MExpression second = MExpression::makeEvaluation(fi::letter(m_chSecondLetter), m_variable);
        MVerticalList lines;
        lines.appendItemLine(MMathObject(MEquation(first, m_firstFunction)));
        lines.appendItemLine(MMathObject(MEquation(second, m_secondFunction)));
        return MMathList(MMathObject(lines));
    }
    if (o.m_nProblemType == OptionValues::FindAndGraph && o.m_bProvideGraph) {
        m_pWorkGraph = plane(fi::kWorkPlaneTwips);
        m_pAnswerShape = plane(fi::kWorkPlaneTwips);
        // Counted before anything is drawn, so it covers just the plane's own elements. Those come
        // first in the list, and deleting index 0 that many times leaves the curves and the label.
        const int furniture = m_pAnswerShape->elementCount();
        m_pAnswerShape->graphFunction(m_firstFunction, fi::kKeyColor, fi::kKeyColor, 1, 0, 0, 0, fi::kSamplingStep);
        m_pAnswerShape->graphFunction(m_secondFunction, fi::kKeyInverseColor, fi::kKeyInverseColor, 1, 0, 0, 0,
                                      fi::kSamplingStep);
        addInverseLabel(*m_pAnswerShape);
        // Done after the label is added, so that the label is coloured along with the curves.
        m_pAnswerShape->setColorRecursively(fi::kKeyColor, std::nullopt, true);
        // The axes, grid and numbers go: the key prints the curves and the
        // label over the student's plane, which has them.
        for (int i = 0; i < furniture; ++i)
            m_pAnswerShape->deleteElementAt(0);
    }
    return MMathList(MMathObject(MEquation(first, m_firstFunction)));
}

// Works from the current members rather than from arguments. fillWrongChoices depends on this: it
// redraws the functions and calls this again to get a choice in the same form as the right answer.
MMathList MFunctionInverseZPCGenerator::buildAnswer()
{
    const OptionValues& o = *m_options;
    if (o.m_nProblemType == OptionValues::StateIfInverses)
        return MMathList(MMathObject(fi::tr(m_bAreInverses ? "Yes" : "No")));
    const MEquation inverse(MExpression::makeEvaluation(m_inverseName, m_variable), m_secondFunction);
    if (o.m_nProblemType == OptionValues::FindInverse)
        return MMathList(MMathObject(inverse));
    std::unique_ptr<MGeometryGraph> graph = plane(fi::kAnswerPlaneTwips);
    graph->graphFunction(m_firstFunction, fi::kFunctionColor, fi::kFunctionColor, 1, 0, 0, 0, fi::kSamplingStep);
    graph->graphFunction(m_secondFunction, fi::kInverseColor, fi::kInverseColor, 1, 0, 0, 0, fi::kSamplingStep);
    addInverseLabel(*graph);
    MMathList answer;
    // Ownership goes to the list with release(); the graph must be complete by now.
    answer.appendShape(graph.release());
    return answer;
}

void MFunctionInverseZPCGenerator::addInverseLabel(MGeometryGraph& graph)
{
    MMathList text(MMathObject(MEquation(MExpression::makeEvaluation(m_inverseName, m_variable), m_secondFunction)));
    text.setFontSize(fi::kLabelSize);
    // Half the plot's size from the plane's centre, its origin: the upper
    // right corner of the window, off the curves and the axes.
    const MPoint corner(graph.plotWidth() / 2, graph.plotHeight() / 2);
    auto label = std::make_unique<MLabel>(text, corner, MVector(0, 0), CString());
    label->setAlignment(0);
    graph.addElement(std::move(label));
}

// --- Question --------------------------------------------------------------------------------

std::unique_ptr<MExpQuestion> MFunctionInverseZPCGenerator::generateQuestion()
{
    // Every attempt draws a whole new problem; null from buildQuestion marks one that failed.
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MFunctionInverseZPCGenerator::buildQuestion()
{
    const OptionValues& o = *m_options;
    MMathList prompt;
    MMathList answer;
    std::array<int, 6> parameters{};
    buildProblem(prompt, answer, parameters);

    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_bMultipleChoice, answersRevealed());
    question->setSignature(kTypeCode, parameters[0], parameters[1], parameters[2], parameters[3], parameters[4],
                           parameters[5]);
    setTexts(*question);
    if (o.m_bProvideGraph && m_pWorkGraph) {
        question->setWorkShape(std::move(m_pWorkGraph));
        question->setAnswerShape(std::move(m_pAnswerShape));
    }
    // Clears whatever was not moved into the question, so no graph outlives its attempt.
    m_pWorkGraph.reset();
    m_pAnswerShape.reset();
    question->setPrompt(prompt);
    question->setChoice(0, answer, true);
    // The right inverse starts the list of claimed ones. It has to be stored before
    // fillWrongChoices, which overwrites m_secondFunction.
    m_shownInverses.assign(1, m_secondFunction);
    // Run for free-response questions as well, so they too are given up when the choices cannot be
    // filled.
    if (!fillWrongChoices(*question))
        return nullptr;

    const int spacing = o.m_bMultipleChoice ? kMultipleChoiceSpacing : kFreeResponseSpacing;
    if (sequencegenerators::panelHoldsSetOptions(*this, *m_options))
        setSpaceAfter(spacing);
    question->setSpaceAfter(spacing);
    // Left to the end because the steps above address choices by index, with the right answer at
    // 0.
    question->scrambleChoices(true);
    return question;
}

void MFunctionInverseZPCGenerator::setTexts(MExpQuestion& question)
{
    // Keeps the table index in range: a type of -1 would use the first entry.
    const int type = std::clamp(m_options->m_nProblemType, 0, OptionValues::kProblemTypeCount - 1);
    const fi::ProblemTexts& texts = fi::kTexts[size_t(type)];
    question.setNumberSuffix(fi::tr(texts.instruction));
    setStandardDirections(fi::tr(texts.directions));
    setDescription(fi::tr(texts.description));
}

// Except for the yes/no type, this leaves the last drawn functions in the members, so nothing
// after it may take them for the question's own.
bool MFunctionInverseZPCGenerator::fillWrongChoices(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    if (o.m_nProblemType == OptionValues::StateIfInverses) {
        // Choice 0 already holds the right answer. If that is "Yes", this offer is turned down and
        // "No" goes into slot 1; if it is "No", "Yes" takes slot 1. Either way two choices remain.
        const bool yesTaken = question.setChoiceObject(1, MMathObject(fi::tr("Yes")), false);
        question.setChoiceObject(yesTaken ? 2 : 1, MMathObject(fi::tr("No")), false);
        question.setNumChoicesAvailable(2);
        question.setNumChoicesShown(2);
        return true;
    }
    const char variable = m_variable.soleVariable();
    int next = 1;
    // The cap bounds the search, as small coefficient ranges can keep repeating inverses. Repeated
    // and refused draws use up a try without filling a slot.
    for (int draw = 0; draw < m_nMaxWrongChoiceDraws && next < kChoiceCount; ++draw) {
        // A find-and-graph choice now and then keeps the function it shows
        // and pairs it with another inverse.
        MExpression scratch;
        // A find-the-inverse choice shows no first function, so that half goes to scratch. For
        // graphs, the function kept is the one in m_firstFunction at that moment: the question's
        // own until a full draw replaces it, afterwards the latest drawn.
        if (o.m_nProblemType == OptionValues::FindInverse || percentChance(30))
            drawFunctionPair(scratch, m_secondFunction);
        else
            drawFunctionPair(m_firstFunction, m_secondFunction);
        // What a choice claims is its inverse: one claimed already, by the
        // answer or another choice, is no new choice however it is written.
        const bool shown = std::any_of(m_shownInverses.begin(), m_shownInverses.end(),
                                       [&](const MExpression& e) { return sameFunction(e, m_secondFunction, variable); });
        if (shown)
            continue;
        // The slot number moves on only when the choice is accepted, so a refused one leaves no
        // gap and its inverse is not recorded as claimed.
        if (question.setChoice(next, buildAnswer(), false)) {
            m_shownInverses.push_back(m_secondFunction);
            ++next;
        }
    }
    // False when the draws ran out before all slots were filled; buildQuestion then discards the
    // question.
    return next >= kChoiceCount;
}
