/*
 * Builds questions that show a circle's equation and ask for its centre, its radius, a sketch or a
 * mix of these. Each build draws a circle from the options, makes the prompt and the right answer
 * from it, and passes callbacks for the texts and the wrong choices to the shared
 * propertiesQuestion. The circle, the form chosen, the property count and the two planes are kept
 * in members that later steps read, so drawCircle has to run first. Right and wrong answers with a
 * sketch both go through buildAnswer and so share one layout.
 */
#include "questiontypes/conics/MPropertiesCircleZPCGenerator.h"

#include "core/CArchive.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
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

IMPLEMENT_RUNTIME_CLASS(MPropertiesCircleZPCGenerator, CObject, 1)

namespace circleprops {

using CirclePropsValues = MPropertiesCircleZPCOptionValues;

// Largest value of each option, in saved order; all start at 0.
constexpr int kPlainForm = 600;
// Colour (0x00BBGGRR) of the centre mark.
constexpr int kBlue = 0xFF0000;
// A sketched circle stays within -7..7; others reach -19..19.
constexpr int kSketchRange = 8;
// Bound given to MConicCircle unless the form drawn is the standard one, which passes 0 instead.
constexpr int kGeneralFormBound = 800;
// Chance that a request for any form is settled as standard or general; otherwise it stays
// AnyForm.
constexpr int kAnyTidyPercent = 30;
constexpr int kIntegralCentrePercent = 85;
constexpr int kIntegralRadiusPercent = 65;
// This chance and the next are rolled separately, so a radius question may get the square, half
// the square, both or neither.
constexpr int kRadiusSquarePercent = 90;
constexpr int kRadiusHalfSquarePercent = 80;
constexpr int kRandomIntegerPercent = 75;
constexpr int kLargestShownNumber = 100;
constexpr int kPlaneSpacing = 480;
constexpr int kPropertySpacing = 700;
constexpr int kSketchPropertySpacing = 400;
constexpr int kSketchSpacing = 2400;

// (h, k, r) of a circle as numbers; false when one has none.
bool circlePropsShape(const MConicCircle& circle, std::vector<double>& shape)
{
    const MOrderedPair c = circle.centre();
    // The vector gets its three entries before their addresses are taken. The && stops at the
    // first value that has no number, so after a false result the later entries are still 0.
    shape.assign(3, 0.0);
    return c.x.evaluate(&shape[0]) && c.y.evaluate(&shape[1]) && circle.radius().evaluate(&shape[2]);
}

} // namespace circleprops

MPropertiesCircleZPCGenerator::MPropertiesCircleZPCGenerator()
{
    setStandardDirections(CString("Identify the center and radius of each.  Then sketch the graph."));
    pushOptions();
}

MPropertiesCircleZPCGenerator::~MPropertiesCircleZPCGenerator() = default;

// Two properties without a sketch take 2 * 700 = 1400. A sketch without a plane takes 2400, since
// even two properties at 400 reach only 800. With a plane supplied the result is 480 whatever is
// asked. The count is at least 1 in the first case, because options that ask for nothing count as
// a sketch.
int MPropertiesCircleZPCGenerator::spacingFor(const OptionValues& options)
{
    const int count = options.propertyCount();
    if (!options.sketches())
        return circleprops::kPropertySpacing * count;
    if (!options.provideGraph)
        return std::max(circleprops::kSketchPropertySpacing * count, circleprops::kSketchSpacing);
    return circleprops::kPlaneSpacing;
}

// The caller owns the graph it gets, so the key can be drawn on one plane while the other stays
// blank.
std::unique_ptr<MGeometryGraph> MPropertiesCircleZPCGenerator::planeWithAxes(double plot) const
{
    return m_planes.plane(plot, currentPreferences());
}

// --- The circle -------------------------------------------------------------------------------

bool MPropertiesCircleZPCGenerator::drawCircle()
{
    const OptionValues& o = *m_options;
    // The previous question's planes are dropped here because buildPrompt sets them only for a
    // sketch with a supplied plane; in other cases they must stay null.
    m_workGraph.reset();
    m_answerGraph.reset();
    m_propertyCount = o.propertyCount();
    m_formDrawn = o.givenEquationForm;
    // A draw that isn't settled here keeps the value 2 (AnyForm) and so takes the general bound
    // below.
    if (m_formDrawn == OptionValues::AnyForm && percentChance(circleprops::kAnyTidyPercent))
        m_formDrawn = randomIntInRange(0, 1, false);
    const bool sketch = o.sketches();
    // Both draws are made whatever decides.
    const bool integralDraw = percentChance(circleprops::kIntegralCentrePercent);
    // A sketch that doesn't ask for the centre as a property forces an integral centre, even when
    // the roll said otherwise.
    const bool integralCentre = integralDraw || (sketch && !o.center);
    const bool integralRadius = percentChance(circleprops::kIntegralRadiusPercent);
    const int bound = m_formDrawn == OptionValues::StandardForm ? 0 : circleprops::kGeneralFormBound;
    m_circle = MConicCircle(sketch ? circleprops::kSketchRange : 0, o.centerAtOrigin != 0, integralCentre,
                            integralRadius, bound, true);
    return m_circle.isValid();
}

// A lone property without a sketch is shown as its bare value, such as 4. As soon as there is a
// second property or a graph beside it, the same line reads "Radius: 4".
MMathList MPropertiesCircleZPCGenerator::buildProperties(const MConicCircle& circle) const
{
    const OptionValues& o = *m_options;
    const bool captions = o.propertyCount() > 1 || o.sketches();
    MVerticalList lines;
    const auto line = [&](const char* caption, const MMathObject& value) {
        MMathList run;
        if (captions)
            run.append(MMathObject(caption));
        run.append(value);
        lines.appendLine(run);
    };
    if (o.center)
        line("Center: ", MMathObject(circle.centre()));
    if (o.radius)
        line("Radius: ", MMathObject(circle.radius()));
    return MMathList(MMathObject(lines));
}

void MPropertiesCircleZPCGenerator::drawAnswerGraph(MGeometryGraph& graph, const MConicCircle& circle,
                                                    double size) const
{
    const OptionValues& o = *m_options;
    // The centre mark depends on the sketch as well as on its own option, so markCenter has no
    // effect without a circle on the graph.
    if (o.sketches()) {
        circle.drawOnGraph(graph);
        if (o.markCenter)
            circle.drawCentreMark(graph, circleprops::kBlue);
    }
    if (o.propertyCount() > 0)
        conicquestions::addPropertiesLabel(graph, buildProperties(circle), size);
}

MMathList MPropertiesCircleZPCGenerator::buildAnswer(const MConicCircle& circle) const
{
    if (!m_options->sketches())
        return buildProperties(circle);
    std::unique_ptr<MGeometryGraph> graph = planeWithAxes(kChoicePlot);
    drawAnswerGraph(*graph, circle, kChoicePlot);
    MMathList list;
    // release() gives up ownership, so the graph isn't deleted when the local pointer goes out of
    // scope.
    list.appendShape(graph.release());
    return list;
}

MMathList MPropertiesCircleZPCGenerator::buildPrompt()
{
    const OptionValues& o = *m_options;
    MMathList prompt;
    prompt.append(MMathObject(conicquestions::givenEquation(m_circle, m_formDrawn)));
    if (o.sketches() && o.provideGraph) {
        m_workGraph = planeWithAxes(kWorkPlot);
        m_answerGraph = planeWithAxes(kWorkPlot);
        // Counted before anything is drawn, so that the plane's own elements can be told from the
        // key added after them.
        const int planeElements = m_answerGraph->elementCount();
        drawAnswerGraph(*m_answerGraph, m_circle, kWorkPlot);
        conicquestions::keepDrawnAsRedKey(*m_answerGraph, planeElements);
    }
    return prompt;
}

// --- Questions -------------------------------------------------------------------------------

void MPropertiesCircleZPCGenerator::setTexts(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    QString names;
    if (o.center && o.radius)
        names = QStringLiteral("center and radius");
    else if (o.center)
        names = QStringLiteral("center");
    else if (o.radius)
        names = QStringLiteral("radius");
    // The name comes from the option, not from m_formDrawn, so a question set to any form keeps
    // that description even when drawCircle settled on standard form.
    setPropertiesTexts(question, conicquestions::propertiesTexts("Circles", o.sketches(), names,
                                                                 conicquestions::kGivenFormNames[o.givenEquationForm]));
}

// Adds up to two wrong values made from the right radius. They apply only when the radius is the
// whole answer; next moves on only when setChoice accepts a value, so a refused one leaves its
// slot free.
void MPropertiesCircleZPCGenerator::addRadiusWrongChoices(MExpQuestion& question, int& next)
{
    const OptionValues& o = *m_options;
    if (m_propertyCount != 1 || !o.radius || o.sketches())
        return;
    const MExpression radius = m_circle.radius();
    if (percentChance(circleprops::kRadiusSquarePercent)) {
        MExpression square = radius * radius;
        square.simplify(circleprops::kPlainForm);
        // A radius of 6 offers 36 here and 18 below. A radius of 12 gives 144, which is over the
        // limit of 100, but its half, 72, is still within it.
        if (!square.exceeds(circleprops::kLargestShownNumber)
            && question.setChoice(next, conicquestions::valueLine(MMathObject(square)), false))
            ++next;
    }
    if (percentChance(circleprops::kRadiusHalfSquarePercent)) {
        MExpression half = radius * radius / MExpression(2);
        half.simplify(circleprops::kPlainForm);
        if (!half.exceeds(circleprops::kLargestShownNumber) && half.kind() == ExpressionTerm
            && question.setChoice(next, conicquestions::valueLine(MMathObject(half)), false))
            ++next;
    }
}

bool MPropertiesCircleZPCGenerator::makeWrongChoice(MMathList& choice)
{
    const OptionValues& o = *m_options;
    // The same condition as in addRadiusWrongChoices: a bare radius needs no distorted circle,
    // only another number, either an integer from 1 to 9 or the root of an integer from 2 to 85.
    // This branch always succeeds.
    if (m_propertyCount == 1 && o.radius && !o.sketches()) {
        MExpression value;
        if (percentChance(circleprops::kRandomIntegerPercent))
            randomNumberExpression(value, 1, 9, RandomInteger, true, 0, 0, 0);
        else
            value = MExpression::sqrt(MExpression(randomIntInRange(2, 85, false)));
        value.simplify(circleprops::kPlainForm);
        choice = conicquestions::valueLine(MMathObject(value));
        return true;
    }
    // Every other question distorts a copy of the circle's shape. m_shownCircles carries the
    // shapes already used, and buildAnswer turns an accepted circle into a choice laid out like
    // the right answer.
    return conicquestions::distortedShapeChoice(
        m_circle, kMaxChoiceTries, o.sketches(), kWindow, m_shownCircles, &circleprops::circlePropsShape,
        [](MConicCircle& wrong) {
            wrong.distort();
            return wrong.isValid();
        },
        [this](const MConicCircle& wrong) { return buildAnswer(wrong); }, choice);
}

std::unique_ptr<MExpQuestion> MPropertiesCircleZPCGenerator::buildQuestion()
{
    const OptionValues& o = *m_options;
    if (!liveOptionsAreValid())
        return nullptr;
    // This fills m_circle, m_formDrawn and m_propertyCount, which all the steps below depend on.
    // Failure ends this build with null.
    if (!drawCircle())
        return nullptr;
    // The list starts again with the right circle, so a distorted one that matches it counts as
    // already shown.
    m_shownCircles.restartWith(m_circle, &circleprops::circlePropsShape);
    MMathList prompt = buildPrompt();
    MMathList answer = buildAnswer(m_circle);
    const std::array<int, 3> hash = conicquestions::hashOf(m_circle);
    const conicquestions::PropertiesChoices choices{
        [this](MExpQuestion& q, int& next) { addRadiusWrongChoices(q, next); },
        [this](MMathList& choice) { return makeWrongChoice(choice); }, kChoiceCount, kMaxChoiceTries};
    // buildPrompt has set the two planes by now, or left them null. The callbacks capture this and
    // read the members of the current build.
    return propertiesQuestion(
        hash, prompt, answer, [this](MExpQuestion& question) { setTexts(question); }, m_workGraph, m_answerGraph, choices,
        spacingFor(o));
}
