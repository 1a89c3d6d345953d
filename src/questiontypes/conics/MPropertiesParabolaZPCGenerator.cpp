/*
 * Turns the parabola options into one question per call of buildQuestion: it settles the equation
 * form, draws a parabola this set has not used yet if it can, and builds the prompt, the answer
 * and the wrong choices. The steps share working members, so their order matters: m_formDrawn must
 * be set before a parabola is drawn, and m_parabola before the prompt and the answer are built.
 * The correct answer and the perturbed ones go through the same buildAnswer, which gives them the
 * same layout. The last step hands the pieces and two callbacks for wrong choices to
 * propertiesQuestion.
 */
#include "questiontypes/conics/MPropertiesParabolaZPCGenerator.h"

#include "core/CArchive.h"
#include "core/RandomHelpers.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MFancyText.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "model/MPreferences.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MPropertiesParabolaZPCGenerator, CObject, 1)

namespace parabolaprops {

using ParabolaPropsValues = MPropertiesParabolaZPCOptionValues;
using ParabolaPropsGenerator = MPropertiesParabolaZPCGenerator;

// Positions in the saved record, which follow the rows of OptionValues::kFields; a field moved or
// inserted there shifts these too.
constexpr int kEquationFormIndex = 1;
constexpr int kOrientationIndex = 2;
constexpr int kSketchIndex = 6;
// Largest value of each option, in saved order; all start at 0.
// Colour (0x00BBGGRR) of the marks.
constexpr int kBlue = 0xFF0000;
// A sketched parabola fits the -8..8 plane.
constexpr int kSketchRange = 8;
constexpr int kAnyNamedPercent = 50;
// Orientation flips of a wrong sketch, when the intercepts allow them.
constexpr int kSketchFlipPercent = 10;
// A perturbed parabola that leaves the plane is perturbed again, at most
// this many times for one attempt.
constexpr int kMaxFitTries = 50;
// The properties beside a graph: 8-point type.
constexpr int kLabelFontSize = 160;
constexpr int kPlaneSpacing = 480;
constexpr int kPropertySpacing = 500;
constexpr int kSketchSpacing = 2400;
constexpr int kDirectionCount = 4;

// Indexed by the equationForm option, so the order has to match the form values and the panel's
// radio buttons.
const char* const kParabolaFormNames[ParabolaPropsValues::kEquationFormCount] = {
    "Standard Form", "Vertex Form", "Intercept Form", "Transformational Form", "General Conic Form", "Any Form"};
// Matched against the answer's own text in addFixedChoices, so the wording has to equal what
// openingDirectionText gives, or the right direction would be offered twice.
const char* const kParabolaDirections[kDirectionCount] = {"Up", "Down", "Left", "Right"};

// What tells one sketch from another: the direction of opening and the
// vertex (a change of width alone is not seen on a small sketch); false
// when the parabola has none.
bool parabolaPropsShape(const MParabola& parabola, std::vector<double>& shape)
{
    const MOrderedPair v = parabola.vertex();
    // Example: y = 2(x - 1)^2 + 3 and y = (x - 1)^2 + 3 both give {1, 1, 1, 3} and count as one
    // sketch, while the same vertex opening down gives {1, -1, 1, 3}.
    shape.assign(4, 0.0);
    shape[0] = parabola.opensVertically() ? 1.0 : 0.0;
    shape[1] = parabola.opensUp() || parabola.opensRight() ? 1.0 : -1.0;
    return v.x.evaluate(&shape[2]) && v.y.evaluate(&shape[3]);
}

MFancyText parabolaPropsItalic(const char* text)
{
    return MFancyText(CString(text), MFancyText::StyleItalic, MFancyText::kDefaultSize,
                      CString(MFancyText::kDefaultFamily), MFancyText::kBlack);
}

} // namespace parabolaprops

MPropertiesParabolaZPCGenerator::MPropertiesParabolaZPCGenerator()
{
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("DESCRIPTION NOT SET"));
    pushOptions();
}

MPropertiesParabolaZPCGenerator::~MPropertiesParabolaZPCGenerator() = default;

std::array<int, MPropertiesParabolaZPCGenerator::kOptionCount>
MPropertiesParabolaZPCGenerator::repairedOptions(const std::array<int, kOptionCount>& values)
{
    using namespace parabolaprops;
    // An equation form or orientation that no button stands for would index
    // the tables of forms and names: a file's value is read as the nearest
    // one. A record asking for nothing would have only empty answers and no
    // wrong choice that differs from them: it is read as the panel would
    // repair it, with the sketch on. A record out of range otherwise is
    // left for the range check to refuse.
    std::array<int, kOptionCount> repaired = values;
    // Example: an equation form of 9 becomes 5 and an orientation of -1 becomes 0.
    for (int index : {kEquationFormIndex, kOrientationIndex})
        repaired[size_t(index)] = std::clamp(repaired[size_t(index)], 0, OptionValues::kFields[size_t(index)].maximum);
    if (!fieldsInRange(repaired))
        return repaired;
    // Covers indices 7 to 15, the nine identify fields. The last field, the marks, is left out
    // because marking asks for nothing by itself.
    const bool asksProperty = std::any_of(repaired.begin() + kSketchIndex + 1, repaired.end() - 1,
                                          [](int asked) { return asked != 0; });
    if (!asksProperty)
        repaired[kSketchIndex] = 1;
    return repaired;
}

// Example: three properties without a sketch give 3 * 500 = 1500. The order of the tests matters:
// provideGraph counts for nothing unless there is a sketch.
int MPropertiesParabolaZPCGenerator::spacingFor(const OptionValues& options)
{
    if (!options.sketches())
        return parabolaprops::kPropertySpacing * options.propertyCount();
    if (!options.provideGraph)
        return parabolaprops::kSketchSpacing;
    return parabolaprops::kPlaneSpacing;
}

// Lists the names in the order propertiesText writes the values, so the question and the answer
// agree. One name stands alone, two give "vertex and focus", three give "vertex, focus, and axis
// of symmetry", none gives an empty string.
QString MPropertiesParabolaZPCGenerator::propertyList(const OptionValues& o)
{
    // An up/down parabola crosses the y-axis once and a left/right one the x-axis once, hence the
    // wording by orientation. With either orientation possible the text has to fit both, so it
    // names the axis by its relation to the axis of symmetry.
    static const char* const kSideNames[OptionValues::kOrientationCount] = {
        "y-intercept", "x-intercept", "intercepts on the axis parallel to the axis of symmetry"};
    static const char* const kHardNames[OptionValues::kOrientationCount] = {
        "x-intercepts", "y-intercepts", "intercepts on the axis perpendicular to the axis of symmetry"};
    const int orientation = std::clamp(o.orientation, 0, OptionValues::kOrientationCount - 1);
    const std::pair<int, const char*> words[] = {
        {o.identifyVertex, "vertex"},
        {o.identifyFocus, "focus"},
        {o.identifyAxisOfSymmetry, "axis of symmetry"},
        {o.identifyDirectrix, "directrix"},
        {o.identifyDirection, "direction of opening"},
        {o.identifyMinMax, "min/max value"},
        {o.identifyLatusRectum, "length of the latus rectum"},
        {o.identifySideIntercept, kSideNames[orientation]},
        {o.identifyHardIntercepts, kHardNames[orientation]},
    };
    QStringList names;
    for (const auto& [asked, word] : words) {
        if (asked)
            names << QString::fromLatin1(word);
    }
    if (names.size() == 2)
        return names[0] + QStringLiteral(" and ") + names[1];
    if (names.size() > 2)
        names.last().prepend(QStringLiteral("and "));
    return names.join(QStringLiteral(", "));
}

// --- The parabola -----------------------------------------------------------------------------

MEquation MPropertiesParabolaZPCGenerator::formEquation(const MParabola& parabola, int form)
{
    switch (form) {
    case OptionValues::StandardForm: return parabola.standardFormEquation();
    case OptionValues::VertexForm: return parabola.vertexFormEquation();
    case OptionValues::InterceptForm: return parabola.interceptFormEquation();
    case OptionValues::TransformationalForm: return parabola.transformationalFormEquation();
    case OptionValues::GeneralForm: return parabola.generalEquation();
    default: return parabola.scrambledGeneralEquation();
    }
}

// Replaces m_parabola. With keepOrientation the orientation option is overridden and the second
// argument decides; without it that argument is ignored. m_formDrawn must already hold the
// question's form, because the intercept form asks for a parabola that has intercepts.
bool MPropertiesParabolaZPCGenerator::drawRandomParabola(bool keepOrientation, bool vertical)
{
    const OptionValues& o = *m_options;
    static const int kVerticalPercent[OptionValues::kOrientationCount] = {100, 0, 50};
    const int orientation = std::clamp(o.orientation, 0, OptionValues::kOrientationCount - 1);
    // setRandom takes the orientation as a percentage of vertical parabolas: a kept orientation
    // becomes 100 or 0, a free one 100, 0 or 50 by option.
    const int percent = keepOrientation ? (vertical ? 100 : 0) : kVerticalPercent[orientation];
    const bool wantsIntercepts = m_formDrawn == OptionValues::InterceptForm || o.identifyHardIntercepts != 0;
    return m_parabola.setRandom(o.sketches() ? parabolaprops::kSketchRange : 0, percent, o.vertexAtOrigin != 0,
                                wantsIntercepts, m_formDrawn != OptionValues::InterceptForm, false,
                                MParabola::kMaxRandomAttempts, &m_builtForms);
}

MMathList MPropertiesParabolaZPCGenerator::buildPrompt()
{
    const OptionValues& o = *m_options;
    const MEquation equation = formEquation(m_parabola, m_formDrawn);
    MMathList prompt;
    // Function notation replaces the left side, so just equation.right is written, after f(x) =
    // or, for a parabola opening sideways, f(y) =. The forms after the intercept form are written
    // as whole equations.
    if (o.notation == 1 && m_formDrawn <= OptionValues::InterceptForm) {
        prompt.append(MMathObject(parabolaprops::parabolaPropsItalic("f ")));
        prompt.append(MMathObject("("));
        prompt.append(MMathObject(parabolaprops::parabolaPropsItalic(m_parabola.opensVertically() ? "x" : "y")));
        prompt.append(MMathObject(") = "));
        prompt.append(MMathObject(equation.right));
    } else {
        prompt.append(MMathObject(equation));
    }
    // The blank plane and its red key only go with a sketch: without one
    // nothing is made that the question would not take.
    if (o.sketches() && o.provideGraph) {
        m_workGraph = m_planes.plane(kWorkPlot, currentPreferences());
        m_answerGraph = m_planes.plane(kWorkPlot, currentPreferences());
        // Counted before the parabola is drawn, so that keepDrawnAsRedKey can tell the plane's own
        // elements from those added after them. m_workGraph gets no drawing and stays the blank
        // plane.
        const int planeElements = m_answerGraph->elementCount();
        drawParabolaOnGraph(*m_answerGraph, m_parabola, kWorkPlot);
        conicquestions::keepDrawnAsRedKey(*m_answerGraph, planeElements);
    }
    return prompt;
}

// A lone property without a sketch gets no caption; otherwise captions tell the lines apart. The
// minimum or maximum and the intercepts always carry one, because their wording depends on the
// parabola at hand.
MMathList MPropertiesParabolaZPCGenerator::propertiesText(const MParabola& p) const
{
    const OptionValues& o = *m_options;
    const bool captions = o.propertyCount() > 1 || o.sketches();
    const bool vertical = p.opensVertically();
    MVerticalList lines;
    const auto line = [&lines](const char* caption, MMathList value) {
        MMathList run;
        if (caption)
            run.append(MMathObject(caption));
        run.appendCopies(value);
        lines.appendLine(run);
    };
    const auto optional = [captions](const char* caption) { return captions ? caption : nullptr; };
    if (o.identifyVertex)
        line(optional("Vertex: "), MMathList(MMathObject(p.vertex())));
    if (o.identifyFocus)
        line(optional("Focus: "), MMathList(MMathObject(p.focus())));
    if (o.identifyAxisOfSymmetry)
        line(optional("Axis of Sym.: "), MMathList(MMathObject(p.axisOfSymmetry())));
    if (o.identifyDirectrix)
        line(optional("Directrix: "), MMathList(MMathObject(p.directrix())));
    if (o.identifyDirection)
        line(optional("Opens: "), MMathList(MMathObject(p.openingDirectionText())));
    if (o.identifyMinMax) {
        const QString caption = p.extremeKind().toQString() + QStringLiteral(" value = ");
        // The byte array has to outlive the call: line receives a bare pointer into it.
        const QByteArray bytes = caption.toLatin1();
        line(bytes.constData(), MMathList(MMathObject(p.extremeValue())));
    }
    if (o.identifyLatusRectum) {
        const MExpression length = p.latusRectumLength();
        MMathList run{MMathObject(length)};
        run.append(MMathObject(length == MExpression(1) ? " unit" : " units"));
        line(optional("Latus rectum: "), run);
    }
    if (o.identifySideIntercept)
        line(vertical ? "y-int: " : "x-int: ", MMathList(MMathObject(p.interceptValue())));
    if (o.identifyHardIntercepts) {
        MExpression first, second;
        // The second expression is read just when there are two zeros, so a single crossing is
        // written once.
        const int count = p.zeros(first, second);
        MMathList run;
        if (count == 0) {
            run.append(MMathObject("None"));
        } else {
            run.append(MMathObject(first));
            if (count == 2) {
                run.append(MMathObject(" and "));
                run.append(MMathObject(second));
            }
        }
        line(vertical ? "x-int: " : "y-int: ", run);
    }
    return MMathList(MMathObject(lines));
}

// Marks exist for the vertex, focus, axis of symmetry and directrix; other asked properties appear
// in the label alone.
void MPropertiesParabolaZPCGenerator::drawParabolaOnGraph(MGeometryGraph& graph, const MParabola& p, double size) const
{
    const OptionValues& o = *m_options;
    if (o.sketches()) {
        p.drawOnGraph(graph);
        if (o.markOnGraph) {
            if (o.identifyVertex)
                p.drawVertex(&graph, false, parabolaprops::kBlue);
            if (o.identifyFocus)
                p.drawFocus(&graph, false, parabolaprops::kBlue);
            if (o.identifyAxisOfSymmetry)
                p.drawAxisOfSymmetry(&graph, false, parabolaprops::kBlue);
            if (o.identifyDirectrix)
                p.drawDirectrix(&graph, false, parabolaprops::kBlue);
        }
    }
    if (o.propertyCount() > 0)
        conicquestions::addPropertiesLabel(graph, propertiesText(p), size, parabolaprops::kLabelFontSize);
}

// Serves the correct answer and the wrong choices alike. Without a sketch the text is the whole
// answer; with one, the text sits beside the curve in the graph.
MMathList MPropertiesParabolaZPCGenerator::buildAnswer(const MParabola& parabola) const
{
    if (!m_options->sketches())
        return propertiesText(parabola);
    std::unique_ptr<MGeometryGraph> graph = m_planes.plane(kChoicePlot, currentPreferences());
    drawParabolaOnGraph(*graph, parabola, kChoicePlot);
    MMathList list;
    // release gives up ownership here, so the list has the graph from now on.
    list.appendShape(graph.release());
    return list;
}

// --- Questions -------------------------------------------------------------------------------

void MPropertiesParabolaZPCGenerator::updateTexts(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    const QString list = propertyList(o);
    // The wording uses the option, not m_formDrawn: a set with Any Form says so whichever form was
    // drawn for this question.
    const int form = std::clamp(o.equationForm, 0, OptionValues::kEquationFormCount - 1);
    setPropertiesTexts(question, conicquestions::propertiesTexts("Parabolas", o.sketches(), list,
                                                                 parabolaprops::kParabolaFormNames[form]));
}

// Does nothing unless the direction is the single property asked and there is no sketch. It relies
// on m_propertyCount, which buildQuestion sets beforehand.
void MPropertiesParabolaZPCGenerator::addFixedChoices(MExpQuestion& question, int& next)
{
    const OptionValues& o = *m_options;
    if (m_propertyCount != 1 || !o.identifyDirection || o.sketches())
        return;
    // The direction alone has four possible answers: the other three are
    // the wrong choices, and no more are looked for.
    for (const char* direction : parabolaprops::kParabolaDirections) {
        // Built as the answer's line is, so that the one equal to the
        // answer is refused.
        MVerticalList lines;
        lines.appendLine(MMathList(MMathObject(CString(direction))));
        if (question.setChoice(next, MMathList(MMathObject(lines)), false))
            ++next;
    }
    question.setNumChoicesAvailable(parabolaprops::kDirectionCount);
    question.setNumChoicesShown(std::min(currentPreferences().numChoices, parabolaprops::kDirectionCount));
    // Marks the choices as full, so the search for perturbed parabolas is not started.
    next = kChoiceCount;
}

// Looks for a near variant of m_parabola and builds its answer into choice; false after
// kMaxChoiceTries attempts or when a redraw fails. It may replace m_parabola, which leaves the
// question intact because the prompt, the answer and the hash were made from the old one by then.
bool MPropertiesParabolaZPCGenerator::makeWrongChoice(MMathList& choice)
{
    const OptionValues& o = *m_options;
    for (int attempt = 0; attempt < kMaxChoiceTries; ++attempt) {
        ++m_wrongChoiceAttempts;
        // The counter runs on across questions: a question that starts at 15 redraws at its fifth
        // attempt, when it reaches 20.
        if (m_wrongChoiceAttempts % kRedrawEvery == 0) {
            // An asked intercept names its axis: every choice keeps the
            // orientation so that all carry the same label.
            if (!drawRandomParabola(o.asksIntercepts(), m_parabola.opensVertically()))
                return false;
        }
        // Without a sketch a flip is allowed whenever no intercept is asked; with one, a 10
        // percent chance has to come up as well.
        bool flips = !o.asksIntercepts();
        if (o.sketches() && !percentChance(parabolaprops::kSketchFlipPercent))
            flips = false;
        MParabola candidate;
        for (int tries = 0; tries < parabolaprops::kMaxFitTries; ++tries) {
            candidate = m_parabola;
            candidate.perturb(flips, &m_builtForms);
            if (candidate.isValid() && (!o.sketches() || candidate.fitsInRange(kWindow)))
                break;
            // Leaves an empty parabola when the tries run out, which the isValid test after the
            // loop turns into a new attempt.
            candidate = MParabola();
        }
        if (!candidate.isValid())
            continue;
        // A parabola already shown would only be refused after its graph is
        // drawn.
        if (o.sketches() && !m_shownParabolas.addShapeOf(candidate, &parabolaprops::parabolaPropsShape))
            continue;
        choice = buildAnswer(candidate);
        return true;
    }
    return false;
}

std::unique_ptr<MExpQuestion> MPropertiesParabolaZPCGenerator::buildQuestion()
{
    const OptionValues& o = *m_options;
    if (!liveOptionsAreValid())
        return nullptr;
    m_workGraph.reset();
    m_answerGraph.reset();
    m_propertyCount = o.propertyCount();
    m_formDrawn = o.equationForm;
    if (m_formDrawn == OptionValues::AnyForm)
        m_formDrawn = percentChance(parabolaprops::kAnyNamedPercent) ? randomIntInRange(0, 4, false) : kShuffledForm;
    std::array<int, 3> hash{};
    // One draw and up to 50 redraws. If all 51 are repeats, the last one is used anyway and the
    // insert below changes nothing.
    for (int draw = 0; draw <= kMaxRepeatRedraws; ++draw) {
        if (!drawRandomParabola(false, false))
            return nullptr;
        m_parabola.hashCoefficients(hash[0], hash[1], hash[2]);
        if (!m_builtParabolas.count(hash))
            break;
    }
    m_builtParabolas.insert(hash);
    // Starts the list with the right answer's shape, so that a wrong sketch that looks the same is
    // refused.
    m_shownParabolas.restartWith(m_parabola, &parabolaprops::parabolaPropsShape);
    MMathList prompt = buildPrompt();
    MMathList answer = buildAnswer(m_parabola);
    const conicquestions::PropertiesChoices choices{
        [this](MExpQuestion& q, int& next) { addFixedChoices(q, next); },
        [this](MMathList& choice) { return makeWrongChoice(choice); }, kChoiceCount, kMaxChoiceTries};
    std::unique_ptr<MExpQuestion> question = propertiesQuestion(
        hash, prompt, answer, [this](MExpQuestion& built) { updateTexts(built); }, m_workGraph, m_answerGraph, choices,
        spacingFor(o));
    // Whatever the outcome, no prompt graph stays behind in the set.
    m_workGraph.reset();
    m_answerGraph.reset();
    return question;
}
