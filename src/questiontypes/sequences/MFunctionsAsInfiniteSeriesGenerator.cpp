/*
 * Builds practice questions about power series and hands the complex-number kinds to their own
 * builders. A build starts in buildQuestion, which picks a builder by question kind; the builder
 * draws random values, fills the prompt and answer, and records how wrong choices are to be made.
 * For the series kind, wrong choices come from running the same builder again, so the lists of
 * draws and ratios already used carry over from the question's own build to those that follow.
 * Results that are costly to work out (series functions, empty planes, graphed answers) are kept
 * between builds and copied out. The directions and the description come from a table indexed by
 * kind.
 */
#include "questiontypes/sequences/MFunctionsAsInfiniteSeriesGenerator.h"

#include "core/CArchive.h"
#include "core/IntGeometry.h"
#include "core/MException.h"
#include "core/NearbyValues.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "geometry/MLabel.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/display/MSummation.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "model/MPreferences.h"
#include "questiontypes/sequences/SequenceGenerators.h"
#include "questiontypes/SetDescriptions.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MFunctionsAsInfiniteSeriesGenerator, CObject, 1)

namespace powerseries {

using Panel = MFunctionsAsInfiniteSeriesOptions;

// Curve colours (0x00BBGGRR): the function in blue, its partial sum in red.
constexpr int kFunctionColor = 0xFF0000;
constexpr int kFunctionMarkColor = 0xAA0000;
constexpr int kPartialSumColor = 0x0000FF;
constexpr int kPartialSumMarkColor = 0x0505F0;
constexpr int kAnswerTextColor = 0x0000FF;
constexpr double kCurvePrecision = 0.01;
// Graph sides are given in inches and drawn in twips: 1.3 inches become 1872 and 2.0 inches become
// 2880.
constexpr int kTwipsPerInch = 1440;
// Eleven points, in twentieths of a point: the label beside the graph.
constexpr int kLabelFontSize = 220;
// Text line the graphs sit on.
constexpr int kAlignPixels = 240;
// Top-left corner alignment of a label.
constexpr int kLabelTopLeft = MLabel::AlignLeft | MLabel::AlignTop;

// Sine and cosine: the angle's bound as a multiple of π.
constexpr double kSineBound = 1.25;
constexpr double kCosineBound = 1.0;

// One row of wording per question kind. A null option text means the option leaves that text as it
// is, whatever its append flag says.
struct KindTexts
{
    const char* directions;
    const char* description;
    // With the kind's option (graphing for kind 0, other bases for 4 to 7):
    // the directions replaced, or appended when `append`, and the
    // description replaced or appended the same way.
    const char* optionDirections;
    bool appendDirections;
    const char* optionDescription;
    bool appendDescription;
};
// Rows are looked up by kind number, so their order must follow the kinds 0 to 7. Appended texts
// carry their own leading spaces, because withOption joins the two strings with nothing between
// them.
const std::array<KindTexts, Panel::kKindCount> kKindTexts = {{
    {"Use [[sum from [ n = 0 ] to [ infinity ] of [ x^n ]] = 1/(1-x)] to find a power series representation of "
     "[eval(g, x)].  Indicate the interval in which the series converges.",
     "Find a Power Series", "  Then graph [eval(g, x)] and the sixth partial sum of its power series.", true,
     " and Graph", true},
    {"Use the fifth partial sum of the exponential series to approximate each value.  Round your answer to the "
     "nearest thousandth.",
     "Power Series of e\u02E3", nullptr, false, nullptr, false},
    {"Use the fifth partial sum of the power series for sine or cosine to approximate each value.  Round your answer "
     "to the nearest thousandth.",
     "Power Series of Sine and Cosine", nullptr, false, nullptr, false},
    {"Write each in exponential form.", "Complex Numbers: Rectangular \u2192 Exponential", nullptr, false, nullptr,
     false},
    {"Write each in rectangular form.", "Complex Numbers: Exponential \u2192 Rectangular",
     "Write each as a complex number in rectangular form.  Round the real and imaginary parts to the nearest "
     "thousandth.",
     false, "Exponents and Complex Numbers", false},
    {"Write each as a complex number in rectangular form.", "Natural Logs of Negative Numbers",
     "  Round the real and imaginary parts to the nearest thousandth.", true, "Logs of Negative Numbers", false},
    {"Solve each equation over the complex numbers.", "Exponential Equations Over Complex Numbers, Base e", nullptr,
     false, "Exponential Equations Over Complex Numbers, Any Base", false},
    {"Solve each equation over the complex numbers.", "Hard Exponential Equations Over Complex Numbers, Base e",
     nullptr, false, "Hard Exponential Equations Over Complex Numbers, Any Base", false},
}};

// Kind 6 with other bases has no directions of its own for the option and keeps the base text;
// kind 5 gets the rounding sentence appended; kind 4 has its directions replaced outright.
CString withOption(const char* base, const char* option, bool append)
{
    if (!option)
        return CString(base);
    return append ? CString(base) + CString(option) : CString(option);
}

MExpression variable(const char* name)
{
    return MExpression(name);
}

// A value of at most three decimal places as the decimal it is written
// with: read from its own digits, it carries no binary noise into the typed
// text (0.431, not 0.43099999999999999).
MExpression decimal(double value)
{
    // The 'g' format drops trailing zeros, so 0.350 is written 0.35. After rounding, the smallest
    // nonzero size is 0.001, which 'g' still writes without an exponent.
    const QByteArray digits = QByteArray::number(roundToFraction(value, 1000), 'g', 12);
    // The bytes stay in a named local because constData() points into them and must remain valid
    // while the expression is read.
    return MExpression(digits.constData());
}

} // namespace powerseries

namespace pseries = powerseries;

MFunctionsAsInfiniteSeriesGenerator::MFunctionsAsInfiniteSeriesGenerator()
{
    m_typeCode = kTypeCode;
    pushOptions();
}

MFunctionsAsInfiniteSeriesGenerator::~MFunctionsAsInfiniteSeriesGenerator() = default;

// Spacing is taken after the base class has read the fields, so it follows the new answer format;
// if that read fails, the spacing stays untouched.
bool MFunctionsAsInfiniteSeriesGenerator::pullOptions()
{
    if (!MDeclaredModernGenerator::pullOptions())
        return false;
    takeSpacing();
    return true;
}

bool MFunctionsAsInfiniteSeriesGenerator::setAnswerFormat(int format)
{
    if (!MDeclaredModernGenerator::setAnswerFormat(format))
        return false;
    takeSpacing();
    return true;
}

// Writes the spacing just for multiple choice. With free response it leaves the set's spacing
// alone, and buildQuestion works out the answer space from the answer's height.
void MFunctionsAsInfiniteSeriesGenerator::takeSpacing()
{
    // A run builds its questions on copies of the set and then gives each
    // the set's spacing: multiple choice taken is the compact spacing at once.
    if (m_multipleChoice)
        setSpaceAfter(kCompactAnswerSpace);
}

// Runs once for the question itself and, for kinds whose choices are rebuilt answers, again with
// forWrongChoice set, when just a new m_answer is wanted.
void MFunctionsAsInfiniteSeriesGenerator::buildQuestion(bool forWrongChoice)
{
    // Reset before the builder runs, so one that gives up early leaves no choice source from an
    // earlier build. The builders for kinds 0 to 2 set their source near the end, once the answer
    // exists.
    m_choiceSource = kNoFurtherChoices;
    const Values& o = *m_options;
    switch (o.m_nQuestionKind) {
    case Options::FindPowerSeries:
        buildPowerSeriesQuestion(forWrongChoice);
        break;
    case Options::FindPowerOfE:
        buildPowerOfEQuestion();
        break;
    case Options::ApproxSineCosine:
        buildSineCosineQuestion();
        break;
    case Options::ToExponentialForm:
        buildExponentialFormQuestion(forWrongChoice);
        break;
    case Options::FromExponentialForm:
        buildRectangularFormQuestion(forWrongChoice);
        break;
    case Options::EvalNegativeLog:
        buildNegativeLogQuestion(forWrongChoice);
        break;
    // Kinds 6 and 7 share this builder, which also receives any value that has no case above.
    default:
        buildExponentialEquationQuestion(forWrongChoice);
        break;
    }
    // Written after the builder has run, so slot 5 holds the kind plus one whatever the builder
    // stored in m_params.
    m_params[5] = o.m_nQuestionKind + 1;
    if (forWrongChoice || m_restartRequested)
        return;
    // Must come after the builder: the test looks at the work shape it may have attached, and the
    // other branch measures the answer it made. A free-response answer 300 high, with no graph to
    // work on, gets 300 + 400 = 700.
    if (o.m_questionType != 0 || (m_question && m_question->workShape())) {
        m_answerSpace = kCompactAnswerSpace;
    } else {
        MExtent extent;
        m_answer.measure(extent);
        m_answerSpace = extent.height() + kFreeResponseMargin;
    }
}

// Answers from the store when the draw has been met before, and otherwise works it out and stores
// the outcome. Failures are stored too, so an unsuitable draw is rejected at once the next time.
// On false the working members still hold the previous function.
bool MFunctionsAsInfiniteSeriesGenerator::setSeriesFunction(int t, int r, int o)
{
    const std::array<int, 3> draw = {t, r, o};
    const auto known = m_seriesFunctions.find(draw);
    if (known != m_seriesFunctions.end()) {
        const SeriesFunction& kept = known->second;
        if (!kept.suitable)
            return false;
        m_function = kept.function;
        m_sixthPartialSum = kept.sixthPartialSum;
        m_ratio = kept.ratio;
        m_series = kept.series;
        m_convergenceInterval = kept.convergenceInterval;
        m_ratioText = kept.ratioText;
        return true;
    }
    const bool suitable = workOutSeriesFunction(t, r, o);
    // The store is emptied before the new entry is made; clearing it afterwards would leave the
    // reference below dangling. The 144 draws of randomizeSeriesFunction (4 × 6 × 6) fit under the
    // limit of 256.
    if (m_seriesFunctions.size() >= kMaxSeriesFunctions)
        m_seriesFunctions.clear();
    SeriesFunction& kept = m_seriesFunctions[draw];
    kept.suitable = suitable;
    if (suitable) {
        kept.function = m_function;
        kept.sixthPartialSum = m_sixthPartialSum;
        kept.ratio = m_ratio;
        kept.series = m_series;
        kept.convergenceInterval = m_convergenceInterval;
        kept.ratioText = m_ratioText;
    }
    return suitable;
}

bool MFunctionsAsInfiniteSeriesGenerator::workOutSeriesFunction(int t, int r, int o)
{
    // t and o are divisors below, so zero is turned away first.
    if (t == 0 || o == 0)
        return false;
    // q(x) = ((t - r) - o·x²)/t is -1 at x² = H and 1 at x² = I; the series
    // converges for x² strictly between them.
    double lowValue = double(2 * t - r) / o;
    double highValue = double(-r) / o;
    MExpression low = MExpression(ExpressionQuotient, new MExpression(MExpression(2 * t) + MExpression(-r)),
                                  new MExpression(o));
    MExpression high = MExpression(ExpressionQuotient, new MExpression(-r), new MExpression(o));
    // The sign of o decides which end is the smaller. The numbers and the expressions are swapped
    // together, because the numbers decide suitability while the expressions become the written
    // interval. With t = 2, r = 1, o = 1 the ends start as 3 and -1 and are swapped to -1 and 3.
    if (lowValue > highValue) {
        std::swap(lowValue, highValue);
        std::swap(low, high);
    }
    // Zero must lie strictly inside: with x² = 0 at the lower end, q(0) is
    // -1 or 1 and the series diverges at the centre of its interval.
    if (!(lowValue < 0.0 && highValue > 0.0))
        return false;
    // The negative lower end puts no limit on x, since x² cannot be below 0. Convergence therefore
    // depends on the upper end alone, and the interval is symmetric: an upper end of 3 gives -√3
    // to √3.
    MExpression upper = MExpression::sqrt(high);
    upper.simplify(MExpression::CommandSimplify);
    MExpression lower = upper;
    lower.negate(MExpression::CommandSimplify);
    double upperValue = 0.0;
    double lowerValue = 0.0;
    // An end that cannot be evaluated rejects the draw, as does a width under the minimum. For
    // ends ±√3 the width is about 3.46.
    if (!upper.evaluate(&upperValue) || !lower.evaluate(&lowerValue) || upperValue - lowerValue < kMinIntervalWidth)
        return false;

    // Working members are assigned from here on, after the last test that can fail, which is what
    // lets a false result leave them unchanged.
    m_convergenceInterval.lower = lower;
    m_convergenceInterval.upper = upper;
    // Both ends are open: there q is 1 or -1, and a geometric series converges only for |q| < 1.
    m_convergenceInterval.lowerClosed = 0;
    m_convergenceInterval.upperClosed = 0;
    const MExpression x = pseries::variable("x");
    const MExpression xSquared = x ^ MExpression(2);
    m_function = MExpression(t) / (MExpression(r) + MExpression(o) * xSquared);
    m_function.simplify(MExpression::CommandSimplify);
    // Chosen so that 1 - q = (r + o·x²)/t, which makes 1/(1 - q) equal to g. With t = 2, r = 1, o
    // = 1, q is (1 - x²)/2; at x = 1 it is 0 and g is 1.
    m_ratio = (MExpression(t - r) - MExpression(o) * xSquared) / MExpression(t);
    m_ratio.simplify(MExpression::CommandSimplify);
    m_series = MExpression(MSummation(MEquation(pseries::variable("n"), MExpression(0)),
                                      MExpression("infinity"), m_ratio ^ pseries::variable("n")));
    MExpression partialSum(1);
    // Starting from 1, five more terms make six. The first power is added as the bare ratio, so no
    // exponent of 1 is written.
    for (int power = 1; power <= 5; ++power)
        partialSum = partialSum + (power == 1 ? m_ratio : m_ratio ^ MExpression(power));
    m_sixthPartialSum = partialSum;
    // Written from a copy: writing may tidy the tree it writes.
    MExpression(m_ratio).typedText(m_ratioText);
    return true;
}

// Draws until a suitable function turns up and records it as built. The question's own build
// passes false, which empties the lists; rebuilds for wrong choices pass true and so avoid the
// question's answer as well as one another's.
bool MFunctionsAsInfiniteSeriesGenerator::randomizeSeriesFunction(bool skipBuilt)
{
    m_convergenceInterval.lowerClosed = 0;
    m_convergenceInterval.upperClosed = 0;
    if (!skipBuilt) {
        m_builtDraws.clear();
        m_builtRatios.clear();
    }
    const auto built = [](const auto& list, const auto& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int t = randomIntInRange(1, 4, false);
        const int r = randomIntInRange(-3, 3, true);
        const int o = randomIntInRange(-3, 3, true);
        const std::array<int, 3> drawn = {t, r, o};
        if (skipBuilt && built(m_builtDraws, drawn))
            continue;
        // This call already sets the working members, so a function turned down below for its
        // ratio stays in them until a later draw succeeds. They belong to an accepted function
        // only when this method returns true.
        if (!setSeriesFunction(t, r, o))
            continue;
        const CString& ratio = m_ratioText;
        // Different draws can have the same ratio: (1, 1, 1) and (2, 2, 2) both give q = -x².
        // Comparing draws catches exact repeats cheaply; comparing ratios catches these.
        if (skipBuilt && built(m_builtRatios, ratio))
            continue;
        m_builtDraws.push_back(drawn);
        m_builtRatios.push_back(ratio);
        return true;
    }
    return false;
}

MMathList MFunctionsAsInfiniteSeriesGenerator::seriesAnswerList(bool labelForm) const
{
    MMathList list{MMathObject(m_series)};
    if (!labelForm) {
        MMathList second(MMathObject("Converges in: "));
        second.appendList(m_convergenceInterval.toMathList());
        list.appendLine(second);
        return list;
    }
    // A line holding one space separates the series from the interval in the label.
    list.appendLine(MMathList(MMathObject(" ")));
    list.appendLine(MMathList(MMathObject("Converges in:")));
    list.appendLine(m_convergenceInterval.toMathList());
    // Set after the last line has been added, so the size covers the whole label.
    list.setFontSize(pseries::kLabelFontSize);
    return list;
}

std::unique_ptr<MGeometryGraph> MFunctionsAsInfiniteSeriesGenerator::makeSeriesGraph(double inches)
{
    const double side = inches * pseries::kTwipsPerInch;
    return std::make_unique<MGeometryGraph>(-8, 8, -8, 8, side, side, 1, 1, 1, 1, CString(),
                                            MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain, 0);
}

std::unique_ptr<MGeometryGraph> MFunctionsAsInfiniteSeriesGenerator::seriesGraph(double inches)
{
    CString key;
    // Seventeen significant digits tell any two different doubles apart, so graphs of different
    // sizes cannot share a key.
    key.format("%.17g", inches);
    return m_emptyPlanes.copyOf(key, [inches] { return makeSeriesGraph(inches); });
}

// Plots whatever function the working members hold, so setSeriesFunction must have succeeded
// first.
void MFunctionsAsInfiniteSeriesGenerator::addSeriesCurves(MGeometryGraph& graph) const
{
    graph.graphFunction(m_function, pseries::kFunctionColor, pseries::kFunctionMarkColor, 1, 1, 1, 1,
                        pseries::kCurvePrecision);
    graph.graphFunction(m_sixthPartialSum, pseries::kPartialSumColor, pseries::kPartialSumMarkColor, 1, 1, 1, 1,
                        pseries::kCurvePrecision);
}

// Draws a function and writes its answer as text or as a labelled graph. For the question itself
// it also sets the prompt and, if asked, a blank plane to work on.
void MFunctionsAsInfiniteSeriesGenerator::buildPowerSeriesQuestion(bool forWrongChoice)
{
    if (!randomizeSeriesFunction(forWrongChoice)) {
        m_restartRequested = true;
        return;
    }
    const Values& o = *m_options;
    if (o.m_bAlsoGraphFunction) {
        const MPreferences& preferences = currentPreferences();
        // m_keptUnder is empty before the first graphed build, which counts as a change of
        // preferences and records the current ones.
        if (!m_keptUnder || !(*m_keptUnder == preferences)) {
            m_keptGraphedAnswers.clear();
            m_keptUnder = preferences;
        }
        const CString& ratio = m_builtRatios.back();
        const auto kept = std::find_if(m_keptGraphedAnswers.begin(), m_keptGraphedAnswers.end(),
                                       [&ratio](const KeptGraphedAnswer& k) { return k.ratio == ratio; });
        if (kept != m_keptGraphedAnswers.end()) {
            m_answer = kept->answer;
        } else {
            std::unique_ptr<MGeometryGraph> graph = seriesGraph(kAnswerGraphInches);
            addSeriesCurves(*graph);
            // Measured before the label is added, so the label is placed beside the plane and its
            // curves.
            const IntRect box = graph->boundingRect(IntPoint(0, 0));
            graph->addElement(std::make_unique<MLabel>(seriesAnswerList(true),
                                                       MPoint(box.right + 50, box.top - 150),
                                                       pseries::kLabelTopLeft, CString()));
            graph->alignWithText(pseries::kAlignPixels);
            // The answer takes over the graph. The shape is appended, not assigned, so m_answer
            // must come in empty for the copy stored below to match what was built.
            m_answer.appendShape(graph.release());
            // Once 64 answers are stored, further ones are still built but not kept; nothing is
            // pushed out to make room.
            if (m_keptGraphedAnswers.size() < kMaxKeptGraphedAnswers)
                m_keptGraphedAnswers.push_back({ratio, m_answer});
        }
    } else {
        m_answer = seriesAnswerList(false);
    }
    // A wrong choice needs just the answer. Going on would replace the question's prompt and
    // graphs with those of another function.
    if (forWrongChoice)
        return;

    const MExpression x = pseries::variable("x");
    m_prompt = MMathList(MMathObject(MEquation(MExpression::makeEvaluation(pseries::variable("g"), x), m_function)));
    m_params[0] = int(m_ratio.hashValue());
    m_choiceSource = kFromRebuiltAnswers;

    if (!o.m_bProvideBlankGraph)
        return;
    std::unique_ptr<MGeometryGraph> graph = seriesGraph(kBlankGraphInches);
    // Counts the elements of the bare plane, so that whatever is added after them can be told
    // apart as curves.
    const int planeElements = graph->elementCount();
    // The curves are drawn on the plane first, which places them on its axes, and are then moved
    // out to the answer shape. The plane is left blank for the student, with the curves ready to
    // lie over it.
    addSeriesCurves(*graph);
    graph->alignWithText(pseries::kAlignPixels);
    const IntRect box = graph->boundingRect(IntPoint(0, 0));
    auto answerShape = std::make_unique<MShape>(CString());
    // The index stays the same because each removal brings the next element into that place. The
    // curves thus keep their drawing order, and the loop ends when the plane's own elements are
    // left.
    while (graph->elementCount() > planeElements)
        answerShape->addElement(graph->takeElementAt(planeElements));
    // addElement returns a plain pointer while the shape keeps the label, so the colour is set
    // before the shape is handed over.
    auto* label = answerShape->addElement(std::make_unique<MLabel>(
        seriesAnswerList(false), MPoint(box.left + 150, box.bottom - 50), pseries::kLabelTopLeft, CString()));
    label->setTextColor(pseries::kAnswerTextColor);
    m_question->setWorkShape(std::move(graph));
    m_question->setAnswerShape(std::move(answerShape));
}

void MFunctionsAsInfiniteSeriesGenerator::buildPowerOfEQuestion()
{
    // Exponents run from -2.25 to 2.5 in steps of 0.05, without 0, where the value would be
    // exactly 1.
    const double x = randomIntInRange(-45, 50, true) / 20.0;
    m_argument = x;
    m_prompt = MMathList(MMathObject(pseries::variable("e") ^ pseries::decimal(x)));
    // The fifth partial sum of the exponential series.
    m_approximation = roundToFraction(x * x / 2 + (x + 1) + x * x * x / 6 + x * x * x * x / 24, 1000);
    m_answer = MMathList(MMathObject(pseries::decimal(m_approximation)));
    m_params[0] = roundToInt(x * 1000);
    m_choiceSource = kFromWrongChoice;
}

// Draws a fraction of π in lowest terms, keeps it exact for the prompt, and uses its numeric value
// for the sum.
void MFunctionsAsInfiniteSeriesGenerator::buildSineCosineQuestion()
{
    const bool sine = percentChance(50);
    const double bound = sine ? pseries::kSineBound : pseries::kCosineBound;
    int numerator = 0;
    int denominator = 1;
    double multiple = 0.0;
    bool drawn = false;
    for (int draw = 0; draw < kMaxDraws && !drawn; ++draw) {
        denominator = randomIntFavoringHigh(2, 15);
        // Fractions reach up to 2, so those above the bound are drawn again. 10/8 reduces to 5/4,
        // which sine accepts as exactly 1.25 and cosine rejects.
        numerator = randomIntInRange(1, 2 * denominator, false);
        const int common = gcd(numerator, denominator);
        numerator /= common;
        denominator /= common;
        multiple = double(numerator) / denominator;
        drawn = -bound <= multiple && multiple <= bound;
    }
    if (!drawn) {
        m_restartRequested = true;
        return;
    }
    m_angle = (MExpression(numerator) * MExpression("pi")) / MExpression(denominator);
    m_angle.simplify(MExpression::CommandSimplify);
    MExpression asked = MExpression::trigFunction(sine ? 0 : 1, m_angle);
    // The angle is a multiple of π: it is read in radians wherever the
    // prompt is evaluated.
    asked.setDisplayCodeTree(AngleRadians);
    m_prompt = MMathList(MMathObject(asked));
    const double x = multiple * M_PI;
    m_argument = x;
    const double x2 = x * x;
    // The fifth partial sums of the two series.
    const double approximation = sine ? x * (1 - x2 / 6 * (1 - x2 / 20 * (1 - x2 / 42 * (1 - x2 / 72))))
                                      : 1 - x2 / 2 * (1 - x2 / 12 * (1 - x2 / 30 * (1 - x2 / 56)));
    m_approximation = roundToFraction(approximation, 1000);
    m_answer = MMathList(MMathObject(pseries::decimal(m_approximation)));
    m_params[0] = roundToInt(x * 1000);
    // Tells sine from cosine, since the two can share the angle stored in slot 0.
    m_params[1] = sine ? 1 : 2;
    m_choiceSource = kFromWrongChoice;
}

// Depends on m_approximation from the last build, so it must follow a full build of kind 1 or 2.
// The value is written through the same three-place form as the answer, so its format does not
// give it away.
void MFunctionsAsInfiniteSeriesGenerator::makeWrongChoice(MMathList& out)
{
    const bool exponential = m_options->m_nQuestionKind == Options::FindPowerOfE;
    const double value = exponential ? randomNearbyValueSpread(m_approximation, 0.01, 0.001, 0.1, 0.1, 15.0, 0.01, 4)
                                     : randomNearbyValueSpread(m_approximation, 0.01, 0.001, 0.1, -1.1, 1.1, -1.1, 4);
    out = MMathList(MMathObject(pseries::decimal(value)));
}

void MFunctionsAsInfiniteSeriesGenerator::setDefaultDirections()
{
    const Values& o = *m_options;
    if (o.m_nQuestionKind < 0 || o.m_nQuestionKind >= Options::kKindCount)
        return;
    const pseries::KindTexts& texts = pseries::kKindTexts[size_t(o.m_nQuestionKind)];
    // For kind 0 the option is the graph, and from kind 4 on it is the other bases. Kinds 1 to 3
    // ignore both settings.
    const bool option = o.m_nQuestionKind == Options::FindPowerSeries ? o.m_bAlsoGraphFunction
                        : o.m_nQuestionKind >= Options::FromExponentialForm ? o.m_bOtherBasesToo
                                                                            : false;
    // The type's own directions; the teacher's own stay apart from them.
    setStandardDirections(option ? pseries::withOption(texts.directions, texts.optionDirections,
                                                       texts.appendDirections)
                                 : CString(texts.directions));
    // The longest description, for kind 7 with any base, has 57 characters against a limit of 55
    // bytes; its base e form has exactly 55.
    CString description = option ? pseries::withOption(texts.description, texts.optionDescription,
                                                       texts.appendDescription)
                                 : CString(texts.description);
    // Kind 7 with other bases is longer than a description may be.
    setDescription(CString::fromQString(
        setdescriptions::fitted(description.toQString(), kMaxDescriptionBytes)));
}
