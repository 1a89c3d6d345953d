/*
 * Turns the option record into one ellipse question. buildQuestion draws a random ellipse, writes
 * its equation as the prompt, derives the answer from the same ellipse and passes both to
 * propertiesQuestion with two callbacks that supply wrong choices. The ellipse, the drawn form,
 * the property count and the two optional graphs are members that drawEllipse resets, so it has to
 * run before buildPrompt and the callbacks. The answer builders take their ellipse as a parameter,
 * so the right answer and the distorted ones go through the same code and share one layout.
 */
#include "questiontypes/conics/MPropertiesEllipseZPCGenerator.h"

#include "core/CArchive.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "core/ValueMathLists.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/conics/DistortedShapeChoices.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MPropertiesEllipseZPCGenerator, CObject, 1)

namespace ellipseprops {

using EllipsePropsValues = MPropertiesEllipseZPCOptionValues;

// Largest value of each option, in saved order; all start at 0.
constexpr int kPlainForm = 600;
// Colour (0x00BBGGRR) of the marks.
constexpr int kBlue = 0xFF0000;
// A sketched ellipse stays within -7..7.
constexpr int kSketchRange = 8;
constexpr int kVerticalPercent = 50;
constexpr int kGeneralFormBound = 800;
// Out of 100 AnyForm questions about 30 are turned into form 0 or 1; the others stay AnyForm.
constexpr int kAnyTidyPercent = 30;
constexpr int kEvenLengthPercent = 70;
constexpr int kNewDivisorPercent = 15;
constexpr int kEccentricityPlaces = 1000;
constexpr int kPlaneSpacing = 480;
constexpr int kPropertySpacing = 700;
constexpr int kSketchPropertySpacing = 400;
// A floor, not a sum: at 400 per property it decides the result up to six properties (6 * 400 =
// 2400).
constexpr int kSketchSpacing = 2400;

// The names in the texts, in the order of EllipsePropsValues::properties.
const char* const kEllipsePropertyNames[EllipsePropsValues::kPropertyKinds] = {
    "center", "vertices", "co-vertices", "foci", "length of the major axis", "length of the minor axis",
    "length of the latus rectum", "eccentricity"};

// (h, k, sx, sy) of an ellipse as numbers; false when one has none.
bool ellipsePropsShape(const MEllipse& ellipse, std::vector<double>& shape)
{
    // The && chain stops at the first part without a numeric value. After false the later entries
    // are still 0.0, so the vector does not describe the ellipse.
    const MOrderedPair c = ellipse.centre();
    shape.assign(4, 0.0);
    return c.x.evaluate(&shape[0]) && c.y.evaluate(&shape[1]) && ellipse.xSemiAxis().evaluate(&shape[2])
        && ellipse.ySemiAxis().evaluate(&shape[3]);
}

// A length with its unit.
MMathList ellipsePropsLength(const MExpression& length, const char* one, const char* many)
{
    // Only an exact 1 takes the singular, so 1 gives "1 unit" and 6 gives "6 units". The unit
    // texts bring their own leading space.
    MMathList run{MMathObject(length)};
    run.append(MMathObject(length == MExpression(1) ? one : many));
    return run;
}

} // namespace ellipseprops

MPropertiesEllipseZPCGenerator::MPropertiesEllipseZPCGenerator()
{
    setStandardDirections(CString("Identify the vertices and foci of each.  Then sketch the graph."));
    pushOptions();
}

// The header forward-declares MGeometryGraph, and the unique_ptr members need the complete type to
// delete it, so the destructor is defined here.
MPropertiesEllipseZPCGenerator::~MPropertiesEllipseZPCGenerator() = default;

// Text-only questions grow with the properties: three give 3 * 700 = 2100. That product cannot be
// 0, because sketches() is true when nothing is asked. A sketch without a plane takes the larger
// of 400 per property and 2400, so seven properties give 2800. With a plane the value is fixed.
int MPropertiesEllipseZPCGenerator::spacingFor(const OptionValues& options)
{
    const int count = options.propertyCount();
    if (!options.sketches())
        return ellipseprops::kPropertySpacing * count;
    if (!options.provideGraph)
        return std::max(ellipseprops::kSketchPropertySpacing * count, ellipseprops::kSketchSpacing);
    return ellipseprops::kPlaneSpacing;
}

QString MPropertiesEllipseZPCGenerator::propertyNames(const OptionValues& options)
{
    QStringList names;
    const auto asked = options.properties();
    // The index pairs properties() with kEllipsePropertyNames, so a change of order in one needs
    // the same change in the other.
    for (size_t i = 0; i < asked.size(); ++i) {
        if (asked[i])
            names << QString::fromLatin1(ellipseprops::kEllipsePropertyNames[i]);
    }
    return conicquestions::joinedPropertyNames(names);
}

// --- The ellipse ------------------------------------------------------------------------------

bool MPropertiesEllipseZPCGenerator::drawEllipse()
{
    const OptionValues& o = *m_options;
    // buildPrompt fills the graphs only when a plane goes with the question. Without this reset, a
    // question without one would pass on the graphs of the question before it.
    m_workGraph.reset();
    m_answerGraph.reset();
    m_propertyCount = o.propertyCount();
    m_formDrawn = o.givenEquationForm;
    // The two values are StandardForm and GeneralForm. When the chance fails, the form stays
    // AnyForm and givenEquation receives that.
    if (m_formDrawn == OptionValues::AnyForm && percentChance(ellipseprops::kAnyTidyPercent))
        m_formDrawn = randomIntInRange(0, 1, false);
    const int bound = m_formDrawn == OptionValues::StandardForm ? 0 : ellipseprops::kGeneralFormBound;
    // The range limit matters only when the ellipse has to fit on a plane; a text-only question
    // passes 0 instead. The bound is likewise 0 for the standard form.
    m_ellipse = MEllipse::randomEllipse(o.sketches() ? ellipseprops::kSketchRange : 0, ellipseprops::kVerticalPercent,
                                        o.centerAtOrigin != 0, false, bound, false);
    return m_ellipse.isValid();
}

// The lines follow the order of properties(), which is also the order of the names in the
// question's text.
MMathList MPropertiesEllipseZPCGenerator::buildProperties(const MEllipse& e) const
{
    const OptionValues& o = *m_options;
    const bool sketch = o.sketches();
    // A single property without a sketch stands bare, as in "6 units" instead of "Major Axis: 6
    // units". The choices made by addNumericWrongChoices have no caption either, so a caption here
    // would give the right answer away.
    const bool captions = o.propertyCount() > 1 || sketch;
    MVerticalList lines;
    const auto line = [&](const char* caption, const MMathList& value) {
        MMathList run;
        if (captions)
            run.append(MMathObject(caption));
        run.appendCopies(value);
        lines.appendLine(run);
    };
    // Two points side by side, or stacked beside a graph.
    const auto points = [sketch](const MOrderedPair& p, const MOrderedPair& q) {
        if (sketch) {
            MVerticalList stacked;
            stacked.appendItemLine(MMathObject(p));
            stacked.appendItemLine(MMathObject(q));
            return MMathList(MMathObject(stacked));
        }
        MMathList run{MMathObject(p)};
        run.append(MMathObject(", "));
        run.append(MMathObject(q));
        return run;
    };
    // Shared by the three pairs of points; each call below fills both before they are read.
    MOrderedPair p, q;
    if (o.center)
        line("Center: ", MMathList(MMathObject(e.centre())));
    if (o.vertices) {
        e.vertices(p, q);
        line("Vertices: ", points(p, q));
    }
    if (o.coVertices) {
        e.coVertices(p, q);
        line("Co-vertices: ", points(p, q));
    }
    if (o.foci) {
        e.foci(p, q);
        line("Foci: ", points(p, q));
    }
    if (o.majorAxis)
        line("Major Axis: ", ellipseprops::ellipsePropsLength(e.majorAxisLength(), " unit", " units"));
    if (o.minorAxis)
        line("Minor Axis: ", ellipseprops::ellipsePropsLength(e.minorAxisLength(), " unit", " units"));
    if (o.latusRectum)
        line("Latus Rectum: ", ellipseprops::ellipsePropsLength(e.latusRectumLength(), " unit", " units"));
    if (o.eccentricity)
        line("Eccentricity: ", roundedValueMathList(e.eccentricity(), ellipseprops::kEccentricityPlaces, false));
    return MMathList(MMathObject(lines));
}

// Adds to a plane that already has its own elements. Marks need both the sketch and markOnGraph,
// while the written properties go in whether or not anything is marked.
void MPropertiesEllipseZPCGenerator::drawAnswerGraph(MGeometryGraph& graph, const MEllipse& e, double size) const
{
    const OptionValues& o = *m_options;
    if (o.sketches()) {
        e.drawOnGraph(graph);
        if (o.markOnGraph) {
            if (o.vertices)
                e.markVertices(graph, 0, ellipseprops::kBlue);
            if (o.foci)
                e.markFoci(graph, 0, ellipseprops::kBlue);
            if (o.coVertices)
                e.markCoVertices(graph, 0, ellipseprops::kBlue);
            if (o.center)
                e.markCentre(graph, 0, ellipseprops::kBlue);
        }
    }
    // A question that asks only for the sketch has no lines to write, so it gets no label.
    if (o.propertyCount() > 0)
        conicquestions::addPropertiesLabel(graph, buildProperties(e), size);
}

MMathList MPropertiesEllipseZPCGenerator::buildAnswer(const MEllipse& ellipse) const
{
    if (!m_options->sketches())
        return buildProperties(ellipse);
    // Every call needs a graph of its own, because it is drawn on and then given away with the
    // answer.
    std::unique_ptr<MGeometryGraph> graph = m_planes.plane(kChoicePlot, currentPreferences());
    drawAnswerGraph(*graph, ellipse, kChoicePlot);
    MMathList list;
    // release() ends the unique_ptr's ownership, so the graph outlives this function as part of
    // the list.
    list.appendShape(graph.release());
    return list;
}

MMathList MPropertiesEllipseZPCGenerator::buildPrompt()
{
    const OptionValues& o = *m_options;
    MMathList prompt;
    prompt.append(MMathObject(conicquestions::givenEquation(m_ellipse, m_formDrawn)));
    if (o.sketches() && o.provideGraph) {
        m_workGraph = m_planes.plane(kWorkPlot, currentPreferences());
        m_answerGraph = m_planes.plane(kWorkPlot, currentPreferences());
        // Must be read before anything is drawn: the count separates the plane's own elements from
        // those of the key. If the plane has 4 elements, those the drawing adds after them form
        // the red overlay.
        const int planeElements = m_answerGraph->elementCount();
        drawAnswerGraph(*m_answerGraph, m_ellipse, kWorkPlot);
        conicquestions::keepDrawnAsRedKey(*m_answerGraph, planeElements);
    }
    return prompt;
}

// --- Questions -------------------------------------------------------------------------------

void MPropertiesEllipseZPCGenerator::setTexts(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    const QString names = propertyNames(o);
    // The wording follows the option, not m_formDrawn. An AnyForm question that came out in
    // standard form still gets the AnyForm text.
    setPropertiesTexts(question, conicquestions::propertiesTexts("Ellipses", o.sketches(), names,
                                                                 conicquestions::kGivenFormNames[o.givenEquationForm]));
}

// Fills choices from index count onward and moves count past each accepted one. Unless one axis
// length or the eccentricity alone is asked without a sketch, it leaves count as it was.
void MPropertiesEllipseZPCGenerator::addNumericWrongChoices(MExpQuestion& question, int& count)
{
    const OptionValues& o = *m_options;
    if (m_propertyCount != 1 || o.sketches())
        return;
    if (o.majorAxis || o.minorAxis) {
        for (int tries = 0; count < kChoiceCount && tries < kMaxChoiceTries; ++tries) {
            // An axis is twice its semi-axis, so whole semi-axes give even lengths. Most values
            // are therefore even numbers from 2 to 16, and the rest are roots of 2 to 190.
            MExpression value = percentChance(ellipseprops::kEvenLengthPercent)
                ? MExpression(2 * randomIntInRange(1, 8, false))
                : MExpression::sqrt(MExpression(randomIntInRange(2, 190, false)));
            value.simplify(ellipseprops::kPlainForm);
            // buildProperties returns a vertical list even for one line, so the wrong choices are
            // wrapped in one too.
            MVerticalList lines;
            lines.appendLine(ellipseprops::ellipsePropsLength(value, " unit", " units"));
            // A refused value leaves count alone and the next try aims at the same slot. The limit
            // on tries ends the loop when too few values are accepted.
            if (question.setChoice(count, MMathList(MMathObject(lines)), false))
                ++count;
        }
        return;
    }
    if (o.eccentricity) {
        MExpression numerator, denominator;
        // The wrong values keep the true denominator and vary the root above it. For sqrt(5)/3, d
        // is 3 and the radicand is drawn between 3 and 6, which gives values from sqrt(3)/3, about
        // 0.577, to sqrt(6)/3, about 0.816.
        m_ellipse.eccentricity().splitFraction(numerator, denominator);
        double d = 0.0;
        if (!denominator.evaluate(&d) || denominator == MExpression(1))
            d = 20.0;
        for (int tries = 0; count < kChoiceCount && tries < kMaxChoiceTries; ++tries) {
            MExpression radicand;
            randomNumberExpression(radicand, roundToInt(d), roundToInt(2 * d), RandomInteger, true, 0, 0, 0);
            MExpression value = MExpression::sqrt(radicand) / denominator;
            value.simplify(ellipseprops::kPlainForm);
            MVerticalList lines;
            lines.appendLine(roundedValueMathList(value, ellipseprops::kEccentricityPlaces, false));
            if (question.setChoice(count, MMathList(MMathObject(lines)), false))
                ++count;
            // A range such as 3 to 6 holds only four whole radicands and can run out of new
            // values. A new d moves the radicand's bounds; the division still uses the same
            // denominator.
            if (percentChance(ellipseprops::kNewDivisorPercent))
                d = randomIntInRange(2, 10, false);
        }
    }
}

bool MPropertiesEllipseZPCGenerator::makeWrongChoice(MMathList& choice)
{
    const OptionValues& o = *m_options;
    // A distortion that makes the semi-axes equal gives a circle, whose
    // foci fall on its centre: no ellipse to offer.
    return conicquestions::distortedShapeChoice(
        m_ellipse, kMaxChoiceTries, o.sketches(), kWindow, m_shownEllipses, &ellipseprops::ellipsePropsShape,
        [](MEllipse& wrong) { return wrong.distort() && conicquestions::isProperEllipse(wrong); },
        [this](const MEllipse& wrong) { return buildAnswer(wrong); }, choice);
}

std::unique_ptr<MExpQuestion> MPropertiesEllipseZPCGenerator::buildQuestion()
{
    const OptionValues& o = *m_options;
    if (!liveOptionsAreValid())
        return nullptr;
    if (!drawEllipse())
        return nullptr;
    // Recorded before any wrong choice is made, so a distortion that lands on the question's own
    // ellipse counts as already shown.
    m_shownEllipses.restartWith(m_ellipse, &ellipseprops::ellipsePropsShape);
    // Also fills m_workGraph and m_answerGraph, so it has to come before propertiesQuestion, which
    // receives them.
    MMathList prompt = buildPrompt();
    MMathList answer = buildAnswer(m_ellipse);
    const std::array<int, 3> hash = conicquestions::hashOf(m_ellipse);
    const conicquestions::PropertiesChoices choices{
        [this](MExpQuestion& q, int& next) { addNumericWrongChoices(q, next); },
        [this](MMathList& choice) { return makeWrongChoice(choice); }, kChoiceCount, kMaxChoiceTries};
    return propertiesQuestion(
        hash, prompt, answer, [this](MExpQuestion& question) { setTexts(question); }, m_workGraph, m_answerGraph, choices,
        spacingFor(o));
}
