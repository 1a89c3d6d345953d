/*
 * Turns the live options into one question about a logarithm. buildQuestion checks the options,
 * resets the working members, draws b, a, h and k, and fills five choices through offerChoice: the
 * right answer first, then typical mistakes, then random shifts. answerFor renders a choice as a
 * graph or a statement, reading the options and the m_answerLines set by the current build. Slot 0
 * holds the right answer until the choices are scrambled, so scrambling comes last. Blank planes
 * are cached across questions, while m_shownGraphs is cleared for each one.
 */
#include "questiontypes/explog/MGraphLogsZPCGenerator.h"

#include "core/RandomHelpers.h"
#include "geometry/MLabel.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MInequality.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MGraphLogsZPCGenerator, CObject, 1)

namespace glog {

using GraphLogsValues = MGraphLogsZPCOptionValues;

// Passed to simplify for both the argument of the log and the boundary of the domain, so the two
// are brought to the same form.
constexpr int kPlainForm = 600;

// "Any base": 10 and e each this often, then a unit fraction (when asked)
// this often, else a whole base 2 to 6.
constexpr int kAnyBaseCommonPercent = 5;
constexpr int kAnyBaseNaturalPercent = 5;
constexpr int kFractionalBasePercent = 12;
constexpr int kCommonOfEitherPercent = 50;
// The shift h keeps 1 unless a drawn shift comes, more often with
// coefficients; drawn shifts lie in [-6a, 3a] and are never 0.
constexpr int kDrawnShiftPercent = 60;
constexpr int kDrawnShiftWithCoefficientPercent = 90;
constexpr int kLargestVerticalShift = 5;
// Statement wrong choices: passes over the candidates, each candidate tried
// half the time.
constexpr int kStatementPasses = 10;
constexpr int kStatementCandidatePercent = 50;

// Colours (0x00BBGGRR): curves dark blue, their marks blue, the key red.
constexpr int kDarkBlue = 0xAA0000;
constexpr int kBlue = 0xFF0000;
constexpr int kRed = 0x0000FF;
constexpr double kSamplingStep = 0.01;
// The statement beside a graph: 7-point type, 204 twips right of the plot.
constexpr int kStatementFontSize = 140;
constexpr int kStatementGap = 204;
constexpr double kSameValueTolerance = 1e-9;

// Indexed by the base option, so the order must follow its values.
const char* const kFamilyWords[GraphLogsValues::kBaseCount] = {"Common ", "Natural ", "Common and Natural ", ""};

struct ComplexityTexts
{
    const char* label;
    const char* directions;
    const char* description;
};
// Indexed by the complexity option; a new complexity needs its row at the matching position.
const ComplexityTexts kComplexityTexts[GraphLogsValues::kComplexityCount] = {
    {"Graph: ", "Sketch the graph of each function.", "Graphing "},
    {"State the domain and range: ", "Identify the domain and range of each.", "Domain and Range of "},
    {"Graph & state the domain and range: ", "Identify the domain and range of each.  Then sketch the graph.",
     "Graphing, Domain, Range of "},
};

// An expression that cannot be evaluated gives NaN rather than an error, and a test such as value
// > 0 is then false.
double graphLogsValue(const MExpression& expression)
{
    double value = 0.0;
    if (!expression.evaluate(&value))
        return std::nan("");
    return value;
}

MMathObject graphLogsText(const char* text)
{
    return MMathObject(CString(text));
}

} // namespace glog

MGraphLogsZPCGenerator::MGraphLogsZPCGenerator()
    : m_base(1), m_coefficient(1), m_shift(1), m_verticalShift(1), m_function(1)
{
    setStandardDirections(CString(glog::kComplexityTexts[OptionValues::Both].directions));
    pushOptions();
}

MGraphLogsZPCGenerator::~MGraphLogsZPCGenerator() = default;

// The complexity is tested first: a statement question gets 1400 even when provideGraph is still
// 1.
int MGraphLogsZPCGenerator::spacingFor(const OptionValues& options)
{
    if (options.complexity == OptionValues::DomainAndRange)
        return kStatementSpacing;
    return options.provideGraph ? kPlaneSpacing : kNoPlaneSpacing;
}

// Rebuilds m_function too, so that function() agrees with the four parameters. m_answerLines and
// the list of shown graphs keep what the last build left in them.
void MGraphLogsZPCGenerator::setParametersForTesting(const MExpression& b, const MExpression& a, const MExpression& h,
                                                     const MExpression& k)
{
    m_base = b;
    m_coefficient = a;
    m_shift = h;
    m_verticalShift = k;
    m_function = makeFunction(b, a, h, k);
}

// --- The function -----------------------------------------------------------------------------

void MGraphLogsZPCGenerator::drawParameters()
{
    const OptionValues& o = *m_options;
    switch (o.base) {
    case OptionValues::Common:
        m_base = MExpression(10);
        break;
    case OptionValues::Natural:
        m_base = MExpression("e");
        break;
    case OptionValues::CommonOrNatural:
        m_base = percentChance(glog::kCommonOfEitherPercent) ? MExpression(10) : MExpression("e");
        break;
    // The chances are tested one after the other, so the later ones apply only to what is left: 10
    // comes in 5% of draws, e in 5% of the other 95% (4.75%), and a unit fraction, when asked for,
    // in 12% of the remaining 90.25% (about 10.8%). The fractions run from 1/2 to 1/5.
    default:
        if (percentChance(glog::kAnyBaseCommonPercent))
            m_base = MExpression(10);
        else if (percentChance(glog::kAnyBaseNaturalPercent))
            m_base = MExpression("e");
        else if (o.fractionalBases && percentChance(glog::kFractionalBasePercent))
            m_base = MExpression(1) / MExpression(randomIntInRange(2, 5, false));
        else
            m_base = MExpression(randomIntInRange(2, 6, false));
        break;
    }
    // Without coefficients a is 1, which also leaves the drawn shift its plain range of -6 to 3.
    const int a = o.useCoefficients ? randomIntInRange(2, 4, false) : 1;
    m_coefficient = MExpression(a);
    const int shiftPercent = o.useCoefficients ? glog::kDrawnShiftWithCoefficientPercent : glog::kDrawnShiftPercent;
    // The range grows with a so that the asymptote x = h/a stays between -6 and 3, inside the
    // window of 8 either way: for a = 2, h runs from -12 to 6. When nothing is drawn m_shift is
    // left alone, so the value 1 depends on the reset in buildQuestion.
    if (percentChance(shiftPercent))
        m_shift = MExpression(randomIntInRange(-6 * a, 3 * a, true));
    m_verticalShift =
        MExpression(randomIntInRange(-glog::kLargestVerticalShift, glog::kLargestVerticalShift, false));
}

MExpression MGraphLogsZPCGenerator::makeFunction(const MExpression& b, const MExpression& a, const MExpression& h,
                                                 const MExpression& k)
{
    // With b = 2, a = 3, h = -6 and k = 0 the argument becomes 3x + 6 and the result is log_2(3x +
    // 6), with no "+ 0" behind it.
    MExpression argument = a * MExpression("x") - h;
    argument.simplify(glog::kPlainForm);
    MExpression f = MExpression::log(b, argument);
    if (!(k == MExpression(0)))
        f += k;
    return f;
}

MMathList MGraphLogsZPCGenerator::domainRangeStatement(const MExpression& a, const MExpression& h, bool swap)
{
    // The domain comes from solving ax - h > 0. Dividing by a negative a turns the relation round:
    // a = -2 and h = 6 give -2x > 6, so x < -3. The coefficient must not be 0; the question's own
    // is 1 to 4, and the wrong choices use that value or its negative.
    MExpression boundary = h / a;
    boundary.simplify(glog::kPlainForm);
    const int relation = glog::graphLogsValue(a) > 0 ? RelationGreater : RelationLess;
    const MMathObject inequality(MInequality(MExpression("x"), relation, boundary));
    const MMathObject allReals = glog::graphLogsText("All reals");
    MMathList domain(glog::graphLogsText("Domain: "));
    domain.append(swap ? allReals : inequality);
    MMathList range(glog::graphLogsText("Range: "));
    range.append(swap ? inequality : allReals);
    MVerticalList lines;
    lines.appendLine(domain);
    lines.appendLine(range);
    return MMathList(MMathObject(lines));
}

// --- Graphs -----------------------------------------------------------------------------------

std::unique_ptr<MGeometryGraph> MGraphLogsZPCGenerator::planeWithAxes(double plot)
{
    const MPreferences& preferences = currentPreferences();
    // Planes made under other preferences would mix old axes with newly drawn curves, so a change
    // of preferences drops all of them before the lookup.
    if (!m_planesUnder || !(*m_planesUnder == preferences)) {
        m_planes.clear();
        m_planesUnder = preferences;
    }
    // The key is the side cut to a whole number, so two sides that differ only in their fraction
    // would share a plane. The two sides used here, 2880 and 1872, are whole.
    std::unique_ptr<MGeometryGraph>& plane = m_planes[int(plot)];
    if (!plane)
        plane = std::make_unique<MGeometryGraph>(-kWindow, kWindow, -kWindow, kWindow, plot, plot, 1, 1, 1, 1, CString(),
                                                 MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain, 0);
    // The caller gets its own copy to draw on, recolour or strip; the cached plane must stay blank
    // for the next question.
    return std::make_unique<MGeometryGraph>(*plane);
}

void MGraphLogsZPCGenerator::drawOnGraph(MGeometryGraph& graph, const MExpression& b, const MExpression& a,
                                         const MExpression& h, const MExpression& k, double plot)
{
    if (m_options->complexity != OptionValues::DomainAndRange)
        graph.graphFunction(makeFunction(b, a, h, k), glog::kDarkBlue, glog::kBlue, 1, 1, 1, 1, glog::kSamplingStep);
    // m_answerLines serves as a flag: above 0 the statement goes beside the curve. On a choice
    // graph of side 1872 the label sits at (1140, 936), since half the side is 936 and the gap
    // adds 204.
    if (m_answerLines > 0) {
        MMathList statement = domainRangeStatement(a, h, false);
        statement.setFontSize(glog::kStatementFontSize);
        auto label = std::make_unique<MLabel>(statement, MPoint(plot / 2 + glog::kStatementGap, plot / 2),
                                              MVector(0, 0), CString());
        label->setAlignment(0);
        graph.addElement(std::move(label));
    }
}

// swap matters only to statements; a graph is drawn the same way with or without it.
MMathList MGraphLogsZPCGenerator::answerFor(const MExpression& b, const MExpression& a, const MExpression& h,
                                            const MExpression& k, bool swap)
{
    if (m_options->complexity == OptionValues::DomainAndRange)
        return domainRangeStatement(a, h, swap);
    std::unique_ptr<MGeometryGraph> graph = planeWithAxes(kChoicePlot);
    drawOnGraph(*graph, b, a, h, k, kChoicePlot);
    MMathList list;
    // The list takes the raw pointer over, so the graph must not be used through the unique_ptr
    // afterwards.
    list.appendShape(graph.release());
    return list;
}

// --- Questions -------------------------------------------------------------------------------

std::unique_ptr<MExpQuestion> MGraphLogsZPCGenerator::generateQuestion()
{
    return buildQuestion();
}

void MGraphLogsZPCGenerator::setTexts(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    const glog::ComplexityTexts& texts = glog::kComplexityTexts[o.complexity];
    question.setQuestionText(CString(texts.label));
    setStandardDirections(CString(texts.directions));
    // Joined from three parts: the first complexity with the first base reads "Graphing Common Log
    // Functions".
    const QString description = QString::fromLatin1(texts.description) + QString::fromLatin1(glog::kFamilyWords[o.base])
        + QStringLiteral("Log Functions");
    setDescription(CString(setdescriptions::fitted(description)));
}

std::unique_ptr<MExpQuestion> MGraphLogsZPCGenerator::buildQuestion()
{
    const OptionValues& o = *m_options;
    std::array<int, kOptionCount> live{};
    {
        // optionMembers hands out pointers to non-const fields, so the values are read through a
        // copy and the live options stay untouched.
        OptionValues copy = o;
        live = sequencegenerators::readOptions(copy.optionMembers());
    }
    // Must precede setTexts, which indexes its tables with these values. A rejected set ends the
    // build before any working member changes, so base(), shift() and the others still describe
    // the previous question.
    if (!optionsAreValid(live))
        return nullptr;

    // The shift needs this reset because drawParameters does not always assign it; otherwise the h
    // of the previous question would carry over.
    m_base = MExpression(1);
    m_coefficient = MExpression(1);
    m_shift = MExpression(1);
    m_verticalShift = MExpression(1);
    m_function = MExpression(1);
    m_answerLines = o.complexity == OptionValues::Graph ? 0 : 2;
    m_shownGraphs.clear();
    drawParameters();
    m_function = makeFunction(m_base, m_coefficient, m_shift, m_verticalShift);

    MMathList prompt;
    const MExpression name =
        o.notation == 1 ? MExpression::makeEvaluation(MExpression("f"), MExpression("x")) : MExpression("y");
    prompt.append(MMathObject(MEquation(name, m_function)));

    std::unique_ptr<MGeometryGraph> work;
    std::unique_ptr<MGeometryGraph> overlay;
    if (o.complexity != OptionValues::DomainAndRange && o.provideGraph) {
        work = planeWithAxes(kWorkPlot);
        overlay = planeWithAxes(kWorkPlot);
        // The count is taken before drawing, while the overlay holds nothing but the plane.
        // Drawing adds its elements behind these, so deleting index 0 that many times removes the
        // plane and leaves the red curve, with its statement when both are asked. The student's
        // plane in work is a separate copy and stays blank.
        const int planeElements = overlay->elementCount();
        drawOnGraph(*overlay, m_base, m_coefficient, m_shift, m_verticalShift, kWorkPlot);
        overlay->setColorRecursively(glog::kRed, std::nullopt, true);
        for (int i = 0; i < planeElements; ++i)
            overlay->deleteElementAt(0);
    }

    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.multipleChoice, answersRevealed());
    question->setSignature(kTypeCode, int(m_base.hashValue()), int(m_coefficient.hashValue()), int(m_shift.hashValue()),
                           int(m_verticalShift.hashValue()), int(m_function.hashValue()), 0);
    setTexts(*question);
    if (work)
        question->setWorkShape(*work);
    if (overlay)
        question->setAnswerShape(*overlay);
    question->setPrompt(prompt);

    int next = 0;
    // Has to be the first offer, because offerChoice marks whatever lands in slot 0 as correct.
    // Without a right answer there is no question, so a refusal ends the build.
    if (!offerChoice(*question, next, m_base, m_coefficient, m_shift, m_verticalShift, false))
        return nullptr;
    addWrongChoices(*question, next);
    // Runs only while choices are missing. b and a stay the question's own and just the shifts
    // vary, so a graph has 11 x 7 = 77 pairs to pick from, while a statement depends on h alone
    // and has 11. A refused offer still counts towards the bound, and with a bound of 0 the build
    // gives up as soon as one choice is missing.
    for (int offer = 0; next < kChoiceCount; ++offer) {
        if (offer >= m_maxFallbackOffers)
            return nullptr;
        // The vertical shift is drawn before the shift.
        const MExpression k(randomIntInRange(-3, 3, false));
        const MExpression h(randomIntInRange(-6, 4, false));
        offerChoice(*question, next, m_base, m_coefficient, h, k, false);
    }

    const int spacing = spacingFor(o);
    // The spacing of the set changes only under this condition; the question's own spacing is set
    // in either case.
    if (sequencegenerators::panelHoldsSetOptions(*this, *m_options))
        setSpaceAfter(spacing);
    question->setSpaceAfter(spacing);
    question->scrambleChoices(true);
    return question;
}

// next moves on only when a choice is accepted, so a refused candidate leaves its slot to the
// following one. Statements skip the comparison of triples and rely on setChoice alone to turn a
// candidate down.
bool MGraphLogsZPCGenerator::offerChoice(MExpQuestion& question, int& next, const MExpression& b, const MExpression& a,
                                         const MExpression& h, const MExpression& k, bool swap)
{
    const bool graphs = m_options->complexity != OptionValues::DomainAndRange;
    std::array<double, 3> shown{};
    if (graphs) {
        // Equal triples draw the same curve: a copy is refused before it is drawn.
        shown = {glog::graphLogsValue(b), glog::graphLogsValue(h), glog::graphLogsValue(k)};
        const bool drawnAlready = std::any_of(m_shownGraphs.begin(), m_shownGraphs.end(), [&shown](const auto& taken) {
            for (size_t i = 0; i < shown.size(); ++i) {
                // One differing number is enough to tell two curves apart. The tolerance is
                // absolute up to 1 and relative above it: against a taken value of 10 it is 1e-8.
                if (std::fabs(shown[i] - taken[i]) > glog::kSameValueTolerance * std::max(1.0, std::fabs(taken[i])))
                    return false;
            }
            return true;
        });
        if (drawnAlready)
            return false;
    }
    if (!question.setChoice(next, answerFor(b, a, h, k, swap), next == 0))
        return false;
    // Recorded only after the question took the graph, so a candidate that setChoice refused does
    // not block a later one.
    if (graphs)
        m_shownGraphs.push_back(shown);
    ++next;
    return true;
}

// Offers go in order of preference and stop once five choices stand; the caller fills whatever is
// still missing. The tables below hold pointers to the locals declared here, so these must outlive
// the loops.
void MGraphLogsZPCGenerator::addWrongChoices(MExpQuestion& question, int& next)
{
    const MExpression& b = m_base;
    const MExpression& a = m_coefficient;
    const MExpression& h = m_shift;
    const MExpression& k = m_verticalShift;
    const MExpression minusH = -h;
    const MExpression minusK = -k;
    const MExpression minusA = -a;
    // The shift the wrong way comes first in either form.
    offerChoice(question, next, b, a, minusH, k, false);

    if (m_options->complexity != OptionValues::DomainAndRange) {
        const MExpression reflected = MExpression(1) / b;
        // With k other than 0 the first three entries complete the five choices. With k = 0,
        // minusK equals k and the first two repeat graphs already shown: for b = 2, h = 3 the
        // choices are (2, 3, 0), (2, -3, 0), (1/2, 3, 0) and (1/2, -3, 0), and the fifth comes
        // from the random offers.
        const std::array<std::array<const MExpression*, 3>, 6> candidates = {{
            {&b, &h, &minusK},
            {&b, &minusH, &minusK},
            {&reflected, &h, &k},
            {&reflected, &minusH, &k},
            {&reflected, &h, &minusK},
            {&reflected, &minusH, &minusK},
        }};
        for (const auto& [base, shift, vertical] : candidates) {
            if (next >= kChoiceCount)
                break;
            offerChoice(question, next, *base, a, *shift, *vertical, false);
        }
        return;
    }

    // Statements: the shift in the statement's place is divided by the
    // coefficient; a negated coefficient turns the relation round. The
    // vertical shift reaches the statement only through these candidates.
    struct Candidate
    {
        const MExpression* coefficient;
        const MExpression* shift;
        bool swap;
    };
    // No entry can match the right answer x > h/a: the unswapped ones all use -a and so read x <
    // something, and the others trade domain and range. For a = 2, h = 6, k = 4 the right answer
    // is x > 3, the first entry gives x < -3 and the first one with k gives x < -2.
    const std::array<Candidate, 11> candidates = {{
        {&minusA, &h, false},
        {&minusA, &minusH, false},
        {&a, &minusH, true},
        {&minusA, &h, true},
        {&minusA, &minusH, true},
        {&minusA, &k, false},
        {&minusA, &k, false},
        {&minusA, &minusK, false},
        {&a, &minusK, true},
        {&minusA, &k, true},
        {&minusA, &minusK, true},
    }};
    // The coin toss varies which mistakes appear, and repeated passes make up for skipped entries.
    // If all ten passes run, a given entry is left untried with a chance of 1 in 1024.
    for (int pass = 0; pass < glog::kStatementPasses && next < kChoiceCount; ++pass) {
        for (const Candidate& candidate : candidates) {
            if (next >= kChoiceCount)
                break;
            if (percentChance(glog::kStatementCandidatePercent))
                offerChoice(question, next, b, *candidate.coefficient, *candidate.shift, k, candidate.swap);
        }
    }
}
