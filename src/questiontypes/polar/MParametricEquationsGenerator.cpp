/*
 * Builds questions that convert between parametric and rectangular form or ask for a sketch, all
 * from the single curve in m_curve. buildQuestion resolves the options, has the curve built, then
 * lets promptLine and answerLine show opposite sides of it, with addSketch wrapping the answer in
 * a drawing for the sketch tasks. Wrong answers come from the same method with keepParameters set,
 * and are checked against the m_answerShape stored by the call that built the right answer. A
 * failed attempt sets m_restartRequested and returns before the prompt or answer is touched.
 */
#include "questiontypes/polar/MParametricEquationsGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "geometry/MLabel.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"

#include <algorithm>
#include <array>
#include <type_traits>

IMPLEMENT_RUNTIME_CLASS(MParametricEquationsGenerator, CObject, 1)

namespace parametricequations {

using Fields = MParametricEquationsOptionFields;

const char* const kDescription = "Parametric Equations";
const char* const kSeparator = ",  ";

MMathObject equation(const MExpression& left, const MExpression& right)
{
    return MMathObject(MEquation(left, right));
}

// The restriction as a math item; false when there is none.
bool restrictionItem(const ParametricRestriction& restriction, MMathObject& out)
{
    // out is written only when there is a restriction; the monostate case leaves it as it was.
    return std::visit(
        [&out](const auto& r) {
            using R = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<R, std::monostate>) {
                return false;
            } else {
                out = MMathObject(r);
                return true;
            }
        },
        restriction);
}

// Separates an interval, which a prompt may state, from a single inequality, which is left for the
// answer.
bool isDoubleInequality(const ParametricRestriction& restriction)
{
    return std::holds_alternative<MCompoundInequality>(restriction);
}

// The separator is added only once an item exists, so a curve without a restriction leaves no
// trailing comma.
void appendRestriction(MMathList& line, const ParametricRestriction& restriction)
{
    MMathObject item;
    if (!restrictionItem(restriction, item))
        return;
    line.appendItemToLine(0, MMathObject(kSeparator));
    line.appendItemToLine(0, item);
}

void appendPair(MMathList& line, const ParametricCurve& c)
{
    line.appendItemToLine(0, equation(MExpression("x"), c.xOfT));
    line.appendItemToLine(0, MMathObject(kSeparator));
    line.appendItemToLine(0, equation(MExpression("y"), c.yOfT));
}

// Detects the default 0 of givenParameter, which the conics keep. A parabola's parameter contains
// x or y and so is not zero.
bool isZero(const MExpression& e)
{
    double v = 1.0;
    return e.variableCount(kSkipE, kSkipPi) == 0 && e.evaluate(&v) && v == 0.0;
}

} // namespace parametricequations

namespace peq = parametricequations;

// Identifies a curve by the hashes of its rectangular equation alone. The parametrization and the
// restrictions are not part of the key, so two parabolas with the same equation but different
// intervals count as the same curve.
MParametricEquationsGenerator::ShapeKey MParametricEquationsGenerator::shapeKeyOf(const ParametricCurve& c)
{
    return ShapeKey{c.rectLeft.hashValue(), c.rectRight.hashValue()};
}

MParametricEquationsGenerator::MParametricEquationsGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromRebuiltAnswers;
    pushOptions();
}

MParametricEquationsGenerator::~MParametricEquationsGenerator() = default;

bool MParametricEquationsGenerator::pullOptions()
{
    // The spacing is read only after the base class has pulled the options successfully; on
    // failure the old spacing stays.
    if (!MDeclaredModernGenerator::pullOptions())
        return false;
    setSpaceAfter(spacing());
    return true;
}

void MParametricEquationsGenerator::setDefaultDirections()
{
    const Values& o = *m_options;
    CString directions;
    switch (o.complexity) {
    case SketchCurve:
        directions = "Sketch the curve for each pair of parametric equations.";
        break;
    case WriteRectangular:
    case WriteRectangularAndSketch:
        directions = "Write each pair of parametric equations in rectangular form.";
        if (o.asksRestrictions())
            directions += "  State any restrictions on the domain.";
        break;
    case WriteParametric:
    case WriteParametricAndSketch:
        directions = "Use the parameter to write each rectangular equation as a pair of parametric equations.";
        if (o.asksRestrictions())
            directions += "  State any restrictions on the parameter.";
        break;
    // The remaining task gives a graph and no equation, so its directions speak of conic sections
    // and ask for no restrictions.
    default:
        directions = "Write a pair of parametric equations for each conic section.";
        break;
    }
    // The combined tasks get the sketch sentence last, after any sentence about restrictions;
    // SketchCurve already asks for the sketch in its own directions.
    if (o.complexity == WriteRectangularAndSketch || o.complexity == WriteParametricAndSketch)
        directions += "  Then sketch the curve.";
    setStandardDirections(directions);
    setDescription(CString(peq::kDescription));
}

ParametricDrawingOptions MParametricEquationsGenerator::drawingOptions(bool promptGraph) const
{
    const Values& o = *m_options;
    ParametricDrawingOptions d;
    d.showParameterValues = o.showParameterValues;
    d.indicateDirection = o.indicateDirection;
    // Either condition suppresses the arrowheads in drawParametricCurve. The parameter dots don't
    // depend on it.
    d.promptGraph = promptGraph || o.complexity == WriteParametricFromGraph;
    return d;
}

std::unique_ptr<MGeometryGraph> MParametricEquationsGenerator::planeWithAxes(const char* name, double size)
{
    auto graph = std::make_unique<MGeometryGraph>(-kWindow, kWindow, -kWindow, kWindow, size, size, CString(name));
    graph->buildAxes(1, 1, 1, 1, MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain, 0);
    return graph;
}

MMathList MParametricEquationsGenerator::promptLine() const
{
    const Values& o = *m_options;
    const ParametricCurve& c = m_curve;
    MMathList line;
    switch (o.complexity) {
    case WriteParametric:
    case WriteParametricAndSketch:
        line.appendItemToLine(0, peq::equation(c.rectLeft, c.rectRight));
        // A parabola has many parametrizations, so the prompt fixes one by giving t in terms of x
        // or y. Conics carry no such line.
        if (!peq::isZero(c.givenParameter)) {
            line.appendItemToLine(0, MMathObject(peq::kSeparator));
            line.appendItemToLine(0, peq::equation(MExpression("t"), c.givenParameter));
        }
        // Only an interval appears in the prompt. A restricted parabola's single inequality is
        // part of what the student has to find, and answerLine shows it.
        if (peq::isDoubleInequality(c.domainRestriction))
            peq::appendRestriction(line, c.domainRestriction);
        break;
    case WriteParametricFromGraph: {
        std::unique_ptr<MGeometryGraph> graph = planeWithAxes("Parametric Graph", kGraphSize);
        drawParametricCurve(drawingOptions(true), *graph, c);
        // The graph is the whole prompt: its one line.
        line.appendShape(graph.release());
        break;
    }
    // Sketch tasks and those asking for the rectangular form start from the parametric pair.
    default:
        peq::appendPair(line, c);
        if (peq::isDoubleInequality(c.parameterRestriction))
            peq::appendRestriction(line, c.parameterRestriction);
        break;
    }
    return line;
}

MMathList MParametricEquationsGenerator::answerLine() const
{
    const Values& o = *m_options;
    const ParametricCurve& c = m_curve;
    MMathList line;
    switch (o.complexity) {
    case WriteRectangular:
    case WriteRectangularAndSketch:
        line.appendItemToLine(0, peq::equation(c.rectLeft, c.rectRight));
        peq::appendRestriction(line, c.domainRestriction);
        break;
    case WriteParametric:
    case WriteParametricAndSketch:
    case WriteParametricFromGraph:
        peq::appendPair(line, c);
        peq::appendRestriction(line, c.parameterRestriction);
        break;
    // A pure sketch task has no text answer, so the line stays empty and addSketch labels its
    // drawing with nothing.
    default:
        break;
    }
    return line;
}

void MParametricEquationsGenerator::addSketch(const MMathList& lines)
{
    const Values& o = *m_options;
    // With a blank graph provided, the student gets empty axes and the key gets a drawing with the
    // same ranges and size, so the curve falls at the same place on both. No axes are built on the
    // key itself.
    if (o.provideBlankGraph) {
        m_question->setWorkShape(std::unique_ptr<MShape>(planeWithAxes("Parametric Graph", kGraphSize).release()));
        auto key = std::make_unique<MGeometryGraph>(CString("Parametric Graph Answer"));
        key->setRanges(-kWindow, kWindow, -kWindow, kWindow, kGraphSize, kGraphSize);
        drawParametricCurve(drawingOptions(false), *key, m_curve);
        MMathList text = lines;
        text.setFontSize(kKeyFontSize);
        auto label = std::make_unique<MLabel>(text, MPoint(1840, 1440), MVector(0, 0), CString());
        label->setAlignment(0);
        key->addElement(std::move(label));
        // Recolouring comes after the curve and the label are in place so that it reaches both.
        key->setColorRecursively(kKeyColour, std::nullopt, true);
        m_question->setAnswerShape(std::unique_ptr<MShape>(key.release()));
    }
    // The small sketch is made whether or not a blank graph is provided, and it is the only thing
    // this method adds to m_answer. The answer text travels inside it as a label.
    std::unique_ptr<MGeometryGraph> small = planeWithAxes("Parametric Graph Small Answer", kSmallGraphSize);
    drawParametricCurve(drawingOptions(false), *small, m_curve);
    MMathList text = lines;
    text.setFontSize(kSmallFontSize);
    auto label = std::make_unique<MLabel>(text, MPoint(1266, 936), MVector(0, 0), CString());
    label->setAlignment(0);
    small->addElement(std::move(label));
    small->alignWithText(kAlignPixels);
    m_answer.appendShape(small.release());
}

void MParametricEquationsGenerator::buildQuestion(bool keepParameters)
{
    const Values& o = *m_options;
    // Only a panel member set directly holds another value: nothing can be
    // built from it.
    if (!o.inRange()) {
        m_restartRequested = true;
        return;
    }
    // Mode 1 forces the feature, kModeEither tosses a coin and any other value leaves it off. The
    // coin is tossed only for kModeEither.
    const bool shifted = o.shiftMode == 1 || (o.shiftMode == kModeEither && percentChance(50));
    const bool harder = o.parameterMode == 1 || (o.parameterMode == kModeEither && percentChance(50));
    if (!keepParameters) {
        // No family checked gives 0, circles.
        curveFamily = randomEnabledOf6(o.useCircles, o.useEllipses, o.useHyperbolas, o.useParabolas,
                                       o.useParabolasOverIntervals, o.useParabolasRestricted);
    } else if (o.useCircles && percentChance(kEllipseRebuildPercent)) {
        curveFamily = FamilyEllipse;
    }
    // Only the parabolas can fail here, when no whole t brings the curve into the search window.
    if (!parametriccurves::buildParametricCurve(curveFamily, shifted, harder, o.showParameterValues, m_curve)) {
        m_restartRequested = true;
        return;
    }
    // Another parametrization of the answer's own curve (sine and cosine
    // exchanged, another factor of t) would be a second right answer, or
    // the same picture: a wrong answer is always another curve.
    const ShapeKey key = shapeKeyOf(m_curve);
    // The first build records the right answer's key; later rebuilds only compare with it and
    // never overwrite it.
    if (!keepParameters)
        m_answerShape = key;
    else if (key == m_answerShape) {
        m_restartRequested = true;
        return;
    }

    m_prompt = promptLine();
    const MMathList lines = answerLine();
    // For sketch tasks the text goes into the drawing's label; otherwise the line itself is the
    // answer.
    if (isSketchTask(o.complexity))
        addSketch(lines);
    else
        m_answer = lines;

    m_answerSpace = o.spacing();
    // Circles forced by a record with no family checked, centred and with
    // the easy parameter, come in four radii only (and no rebuild turns
    // into an ellipse): one answer and three wrong ones is all there is.
    const bool fourCircles = std::none_of(familyFlags().begin(), familyFlags().end(), [&o](Flag f) { return o.*f; })
                          && o.shiftMode == 0 && o.parameterMode == 0;
    m_choiceCount = fourCircles ? kFewCirclesChoiceCount : kChoiceCount;
    const ParametricCurve& c = m_curve;
    // Packs the four draws into one number: a = 2, b = 3, h = -1, k = 2 gives 2 + 30 - 100 + 2000
    // = 1932. Within the ranges drawn by the builders, a from -1 to 5, b up to 6, h within ±2 and
    // k within ±4, different draws give different numbers. Wider ranges could make them collide.
    m_params[0] = c.a + 10 * c.b + 100 * c.h + 1000 * c.k;
    m_params[1] = c.orientation;
    m_params[2] = curveFamily;
    m_params[3] = int(c.Q.hashValue());
    m_params[4] = int(c.P.hashValue());
    // Records which way round the trigonometric functions were assigned: x built from secant or
    // cosine counts 1, from tangent or sine 0. Parabolas give 0.
    m_params[5] = (c.xOfT.containsKind(ExpressionSec) ? 1 : 0) + (c.xOfT.containsKind(ExpressionCos) ? 1 : 0);
}
