/*
 * Builds hyperbola questions. buildQuestion settles the equation form, draws a hyperbola and makes
 * prompt, answer and wrong choices from it, and returns null when no hyperbola, prompt or answer
 * comes out. The answer builders take the hyperbola as a parameter, so right and wrong answers
 * share one layout. m_hyperbola belongs to the question only until wrong choices are made, because
 * makeWrongChoice may replace it; what must describe the original, such as the hash, is taken
 * earlier.
 */
#include "questiontypes/conics/MPropertiesHyperbolasZPCGenerator.h"

#include "core/CArchive.h"
#include "core/RandomHelpers.h"
#include "core/ValueMathLists.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MOrderedPair.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>

IMPLEMENT_RUNTIME_CLASS(MPropertiesHyperbolasZPCGenerator, CObject, 1)

namespace hyperbolaprops {

using HyperbolaPropsValues = MPropertiesHyperbolasZPCOptionValues;
using HyperbolaPropsArray = std::array<int, MPropertiesHyperbolasZPCGenerator::kOptionCount>;

// Saved places of the two options that choose among three.
constexpr size_t kGivenFormSlot = 1;
// These positions index the plain array in repairedOptions, so they have to follow any change in
// the saved order.
constexpr size_t kOrientationSlot = 2;
constexpr size_t kSketchSlot = 5;
// Saved places of the eight "identify" flags.
constexpr size_t kFirstPropertySlot = 7;
// Inclusive: slots 7 to 14 are the eight flags, and the loop over them uses <=.
constexpr size_t kLastPropertySlot = 14;

constexpr int kPlainForm = 600;
// Colours (0x00BBGGRR): the central rectangle and asymptotes grey, the
// marked points blue.
constexpr int kGrey = 0x969696;
constexpr int kBlue = 0xFF0000;
// A sketched hyperbola's central rectangle stays within -5..5.
constexpr int kSketchRange = 8;
// Chance of opening up and down for each orientation option.
constexpr std::array<int, HyperbolaPropsValues::kOrientationCount> kVerticalPercent = {100, 0, 50};
constexpr int kGeneralFormBound = 800;
constexpr int kAnyTidyPercent = 30;
constexpr int kSketchFlipPercent = 50;
constexpr int kEvenLengthPercent = 70;
constexpr int kEccentricityPlaces = 1000;
constexpr int kDirectionChoices = 2;
constexpr int kPlaneSpacing = 480;
constexpr int kPropertySpacing = 700;
constexpr int kSketchPropertySpacing = 400;
// The least spacing for a sketch without a plane. It decides the result up to six properties, as 6
// * 400 = 2400.
constexpr int kSketchSpacing = 2400;

// The names in the texts, in the order of HyperbolaPropsValues::properties.
const char* const kHyperbolaPropertyNames[HyperbolaPropsValues::kPropertyKinds] = {
    "vertices",
    "foci",
    "asymptotes",
    "direction of opening",
    "length of the transverse axis",
    "length of the conjugate axis",
    "length of the latus rectum",
    "eccentricity"};

// (h, k, sx, sy, opening) of a hyperbola as numbers; false when it has none.
bool hyperbolaPropsShape(const MHyperbola& hyperbola, std::vector<double>& shape)
{
    const MOrderedPair c = hyperbola.centre();
    shape.assign(5, 0.0);
    // The opening is part of the shape because centre and semi-axes do not fix it. With centre (0,
    // 0) and semi-axes 3 and 2, the curve opening left and right gives (0, 0, 3, 2, 1) and the one
    // opening up and down (0, 0, 3, 2, 0); without the last number they would count as the same.
    shape[4] = hyperbola.isHorizontal() ? 1.0 : 0.0;
    return hyperbola.isValid() && c.x.evaluate(&shape[0]) && c.y.evaluate(&shape[1])
        && hyperbola.xSemiAxis().evaluate(&shape[2]) && hyperbola.ySemiAxis().evaluate(&shape[3]);
}

// A length with its unit.
MMathList hyperbolaPropsLength(const MExpression& length)
{
    // The singular is kept for an exact 1; a root or a fraction takes "units".
    MMathList run{MMathObject(length)};
    run.append(MMathObject(length == MExpression(1) ? " unit" : " units"));
    return run;
}

// One line alone, as a whole answer or choice.
MMathList hyperbolaPropsOneLine(const MMathList& line)
{
    // propertiesText returns a vertical list even for a single line, so a choice built on its own
    // needs the same wrapping to look like the answer.
    MVerticalList lines;
    lines.appendLine(line);
    return MMathList(MMathObject(lines));
}

// Makes one object of two rows, so a caption placed before it stands in front of both.
MMathList hyperbolaPropsStacked(const MMathObject& first, const MMathObject& second)
{
    MVerticalList stacked;
    stacked.appendItemLine(first);
    stacked.appendItemLine(second);
    return MMathList(MMathObject(stacked));
}

} // namespace hyperbolaprops

MPropertiesHyperbolasZPCGenerator::MPropertiesHyperbolasZPCGenerator()
{
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("Properties of Hyperbolas"));
    pushOptions();
}

MPropertiesHyperbolasZPCGenerator::~MPropertiesHyperbolasZPCGenerator() = default;

// Works on its own copy of the values and returns it. A given form of 7 becomes 2 and an
// orientation of -1 becomes 0. The flags keep their values, except that the sketch is turned on
// when nothing is asked.
std::array<int, MPropertiesHyperbolasZPCGenerator::kOptionCount>
MPropertiesHyperbolasZPCGenerator::repairedOptions(std::array<int, kOptionCount> values)
{
    using namespace hyperbolaprops;
    values[kGivenFormSlot] = std::clamp(values[kGivenFormSlot], 0, HyperbolaPropsValues::kGivenFormCount - 1);
    values[kOrientationSlot] =
        std::clamp(values[kOrientationSlot], 0, HyperbolaPropsValues::kOrientationCount - 1);
    bool asksSomething = values[kSketchSlot] != 0;
    for (size_t i = kFirstPropertySlot; i <= kLastPropertySlot; ++i)
        asksSomething = asksSomething || values[i] != 0;
    // Without a sketch or a property the question would have nothing for the student to do.
    if (!asksSomething)
        values[kSketchSlot] = 1;
    return values;
}

// Three properties without a sketch give 3 * 700 = 2100. A sketch without a plane gives 2400 for
// two properties and 7 * 400 = 2800 for seven. With a plane the number of properties makes no
// difference.
int MPropertiesHyperbolasZPCGenerator::spacingFor(const OptionValues& options)
{
    const int count = options.propertyCount();
    if (!options.sketches())
        return hyperbolaprops::kPropertySpacing * count;
    if (!options.provideGraph)
        return std::max(hyperbolaprops::kSketchPropertySpacing * count, hyperbolaprops::kSketchSpacing);
    return hyperbolaprops::kPlaneSpacing;
}

QString MPropertiesHyperbolasZPCGenerator::propertyNames(const OptionValues& options)
{
    QStringList names;
    const auto asked = options.properties();
    // The index pairs properties() with kHyperbolaPropertyNames, so both have to keep the same
    // order.
    for (size_t i = 0; i < asked.size(); ++i) {
        if (asked[i])
            names << QString::fromLatin1(hyperbolaprops::kHyperbolaPropertyNames[i]);
    }
    return conicquestions::joinedPropertyNames(names);
}

// --- The hyperbola ----------------------------------------------------------------------------

bool MPropertiesHyperbolasZPCGenerator::drawRandomHyperbola()
{
    const OptionValues& o = *m_options;
    // Reads m_formDrawn, so the form has to be settled before the call. makeWrongChoice calls this
    // again during the same question and gets a hyperbola drawn for the same form.
    const int bound = m_formDrawn == OptionValues::StandardForm ? 0 : hyperbolaprops::kGeneralFormBound;
    // The result indexes kVerticalPercent, and the clamp keeps an option out of range from reading
    // past its three entries.
    const int orientation = std::clamp(o.orientation, 0, OptionValues::kOrientationCount - 1);
    return m_hyperbola.setRandom(o.sketches() ? hyperbolaprops::kSketchRange : 0,
                                 hyperbolaprops::kVerticalPercent[size_t(orientation)], o.centerAtOrigin != 0, false,
                                 bound, false);
}

MMathList MPropertiesHyperbolasZPCGenerator::propertiesText(const MHyperbola& h) const
{
    const OptionValues& o = *m_options;
    const bool sketch = o.sketches();
    // One property without a sketch stands alone, without its caption. The choices from
    // addFixedChoices have none either, so the right answer does not stand out among them.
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
        if (sketch)
            return hyperbolaprops::hyperbolaPropsStacked(MMathObject(p), MMathObject(q));
        MMathList run{MMathObject(p)};
        run.append(MMathObject(", "));
        run.append(MMathObject(q));
        return run;
    };
    // Filled anew by each call below before being read, so vertices and foci can share them.
    MOrderedPair p, q;
    if (o.identifyVertices) {
        h.vertices(p, q);
        line("Vertices: ", points(p, q));
    }
    if (o.identifyFoci) {
        h.foci(p, q);
        line("Foci: ", points(p, q));
    }
    if (o.identifyAsymptotes) {
        MEquation first, second;
        h.asymptoteEquations(first, second);
        // The equations are stacked even without a sketch, unlike the points, which then stand
        // side by side.
        line("Asym.: ", hyperbolaprops::hyperbolaPropsStacked(MMathObject(first), MMathObject(second)));
    }
    if (o.identifyDirection)
        line("Opens ", MMathList(MMathObject(h.openingDirection())));
    if (o.identifyTransverseAxis)
        line("Transverse Axis: ", hyperbolaprops::hyperbolaPropsLength(h.transverseAxisLength()));
    if (o.identifyConjugateAxis)
        line("Conjugate Axis: ", hyperbolaprops::hyperbolaPropsLength(h.conjugateAxisLength()));
    if (o.identifyLatusRectum)
        line("Latus Rectum: ", hyperbolaprops::hyperbolaPropsLength(h.latusRectumLength()));
    if (o.identifyEccentricity)
        line("Eccentricity: ", roundedValueMathList(h.eccentricity(), hyperbolaprops::kEccentricityPlaces, false));
    return MMathList(MMathObject(lines));
}

bool MPropertiesHyperbolasZPCGenerator::drawHyperbolaOnGraph(MGeometryGraph& graph, const MHyperbola& h,
                                                             double size) const
{
    const OptionValues& o = *m_options;
    // Also consulted further down: when the guides are drawn, the asymptotes are already on the
    // graph and must not be added a second time.
    const bool guides = o.sketches() && o.drawCentralRectangle;
    if (o.sketches()) {
        if (guides) {
            h.drawCentralBox(graph, hyperbolaprops::kGrey);
            h.drawAsymptotes(graph, hyperbolaprops::kGrey, &m_asymptoteLines);
        }
        // On false the graph may already hold the guides. Both callers drop such a graph instead
        // of showing it.
        if (!h.drawOnGraph(graph))
            return false;
    }
    if (o.markOnGraph) {
        if (o.identifyVertices)
            h.drawVertexMarks(graph, hyperbolaprops::kBlue);
        if (o.identifyFoci)
            h.drawFocusMarks(graph, hyperbolaprops::kBlue);
        // Asked asymptotes are drawn as marks only when the guides have not brought them.
        if (o.identifyAsymptotes && !guides)
            h.drawAsymptotes(graph, hyperbolaprops::kGrey, &m_asymptoteLines);
    }
    // The properties are written beside the curve whether or not they are marked on it.
    if (o.propertyCount() > 0)
        conicquestions::addPropertiesLabel(graph, propertiesText(h), size);
    return true;
}

// An empty list means that the curve could not be drawn. buildQuestion then gives up, while
// makeWrongChoice goes on to another hyperbola.
MMathList MPropertiesHyperbolasZPCGenerator::buildAnswer(const MHyperbola& hyperbola) const
{
    if (!m_options->sketches())
        return propertiesText(hyperbola);
    std::unique_ptr<MGeometryGraph> graph = m_planes.plane(kChoicePlot, currentPreferences());
    if (!drawHyperbolaOnGraph(*graph, hyperbola, kChoicePlot))
        return MMathList();
    MMathList list;
    // release() ends the unique_ptr's ownership, so the graph stays alive as part of the returned
    // list.
    list.appendShape(graph.release());
    return list;
}

MMathList MPropertiesHyperbolasZPCGenerator::buildPrompt()
{
    const OptionValues& o = *m_options;
    MMathList prompt;
    prompt.append(MMathObject(conicquestions::givenEquation(m_hyperbola, m_formDrawn)));
    // A stored blank plane without a sketch makes no graphs: the question
    // would not take them.
    if (o.sketches() && o.provideGraph) {
        m_workGraph = m_planes.plane(kWorkPlot, currentPreferences());
        m_answerGraph = m_planes.plane(kWorkPlot, currentPreferences());
        // Taken before drawing, so that keepDrawnAsRedKey can tell the plane's own elements from
        // those of the key. Read afterwards, it would count the hyperbola as part of the plane.
        const int planeElements = m_answerGraph->elementCount();
        if (!drawHyperbolaOnGraph(*m_answerGraph, m_hyperbola, kWorkPlot)) {
            // Both go together: an empty plane without its key is of no use, and neither may stay
            // in the members once the prompt has failed.
            m_workGraph.reset();
            m_answerGraph.reset();
            return MMathList();
        }
        conicquestions::keepDrawnAsRedKey(*m_answerGraph, planeElements);
    }
    return prompt;
}

// --- Questions -------------------------------------------------------------------------------

void MPropertiesHyperbolasZPCGenerator::updateTexts(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    const QString names = propertyNames(o);
    // Takes the option, not m_formDrawn, so every question of an AnyForm set has the same wording
    // whichever form its equation came out in.
    const int form = std::clamp(o.equationForm, 0, OptionValues::kGivenFormCount - 1);
    setPropertiesTexts(question, conicquestions::propertiesTexts("Hyperbolas", o.sketches(), names,
                                                                 conicquestions::kGivenFormNames[form]));
}

// Adds choices from index next onward and moves it past each accepted one. With several
// properties, with a sketch, or with a property not handled below, next stays as it was.
void MPropertiesHyperbolasZPCGenerator::addFixedChoices(MExpQuestion& question, int& next)
{
    const OptionValues& o = *m_options;
    if (m_propertyCount != 1 || o.sketches())
        return;
    if (o.identifyDirection) {
        // Both directions are tried in turn; a refused one leaves next where it was.
        for (const char* direction : {"up/down", "left/right"}) {
            const MMathList candidate = hyperbolaprops::hyperbolaPropsOneLine(MMathList(MMathObject(direction)));
            if (question.setChoice(next, candidate, false))
                ++next;
        }
        // A hyperbola of this kind opens in one of two ways, so the question is cut down to two
        // choices.
        question.setNumChoicesAvailable(hyperbolaprops::kDirectionChoices);
        question.setNumChoicesShown(hyperbolaprops::kDirectionChoices);
        // Nothing else is offered.
        next = kChoiceCount;
        return;
    }
    if (o.identifyConjugateAxis || o.identifyTransverseAxis) {
        for (int tries = 0; next < kChoiceCount && tries < kMaxChoiceTries; ++tries) {
            // Each axis is twice a semi-axis, so even lengths look natural: usually 2 to 16 in
            // steps of 2, otherwise the root of a number from 2 to 190.
            MExpression value = percentChance(hyperbolaprops::kEvenLengthPercent)
                ? MExpression(2 * randomIntInRange(1, 8, false))
                : MExpression::sqrt(MExpression(randomIntInRange(2, 190, false)));
            value.simplify(hyperbolaprops::kPlainForm);
            const MMathList candidate =
                hyperbolaprops::hyperbolaPropsOneLine(hyperbolaprops::hyperbolaPropsLength(value));
            // A refused length costs one try and the same slot is tried again, up to
            // kMaxChoiceTries.
            if (question.setChoice(next, candidate, false))
                ++next;
        }
    }
}

// Each attempt perturbs a copy of m_hyperbola until it is valid and, for a sketch, fits the
// window, then builds its answer. False means that no attempt gave a usable choice.
bool MPropertiesHyperbolasZPCGenerator::makeWrongChoice(MMathList& choice)
{
    const OptionValues& o = *m_options;
    const bool sketch = o.sketches();
    for (int attempt = 0; attempt < kMaxShapeTries; ++attempt) {
        // Counts over all calls for one question, so the redraw below also comes round when each
        // call makes only a few attempts.
        ++m_wrongChoiceAttempts;
        if (m_wrongChoiceAttempts % kRedrawEvery == 0) {
            // The question keeps its prompt, answer and signature; only the
            // starting point of later attempts changes.
            const MHyperbola kept(m_hyperbola);
            // A failed draw may have changed m_hyperbola, so the copy is put back and later
            // attempts still start from a usable hyperbola.
            if (!drawRandomHyperbola())
                m_hyperbola = kept;
        }
        // Text answers may always flip. A sketch flips only about half the time, so its wrong
        // graphs do not all differ from the right one in the same way.
        const bool flips = !sketch || percentChance(hyperbolaprops::kSketchFlipPercent);
        MHyperbola wrong(m_hyperbola);
        bool fits = false;
        for (int fit = 0; fit < kMaxFitTries && !fits; ++fit) {
            // Each try starts again from m_hyperbola, so changes from failed tries do not pile up.
            wrong = m_hyperbola;
            fits = wrong.perturb(flips) && wrong.isValid() && (!sketch || wrong.fitsInRange(kWindow));
        }
        if (!fits)
            continue;
        if (sketch) {
            // A hyperbola already shown would only be refused after its
            // graph is drawn.
            if (!m_shownHyperbolas.addShapeOf(wrong, &hyperbolaprops::hyperbolaPropsShape))
                continue;
        }
        choice = buildAnswer(wrong);
        // Reached with an empty answer when the curve could not be drawn; the loop then goes on.
        // For a sketch the shape stays recorded, so it is not tried again.
        if (choice.itemCount() > 0)
            return true;
    }
    return false;
}

std::unique_ptr<MExpQuestion> MPropertiesHyperbolasZPCGenerator::buildQuestion()
{
    const OptionValues& o = *m_options;
    // buildPrompt fills these only for a sketch with a plane, so graphs left from the last
    // question have to go first.
    m_workGraph.reset();
    m_answerGraph.reset();
    m_propertyCount = o.propertyCount();
    m_formDrawn = std::clamp(o.equationForm, 0, OptionValues::kGivenFormCount - 1);
    // About 30 in 100 AnyForm questions become form 0 or 1; the others keep AnyForm, and that
    // value goes to givenEquation. This has to come before the draw, which picks its bound by the
    // form.
    if (m_formDrawn == OptionValues::AnyForm)
        m_formDrawn = percentChance(hyperbolaprops::kAnyTidyPercent) ? randomIntInRange(0, 1, false)
                                                                     : int(OptionValues::AnyForm);
    if (!drawRandomHyperbola())
        return nullptr;
    // Starts the list with the right answer, before any wrong choice can be compared with it.
    m_shownHyperbolas.restartWith(m_hyperbola, &hyperbolaprops::hyperbolaPropsShape);
    const MMathList prompt = buildPrompt();
    const MMathList answer = buildAnswer(MHyperbola(m_hyperbola));
    if (prompt.itemCount() == 0 || answer.itemCount() == 0)
        return nullptr;
    // Computed before propertiesQuestion gets the callbacks, since a redraw in makeWrongChoice
    // would otherwise give the question the hash of another hyperbola.
    const std::array<int, 3> hash = conicquestions::hashOf(m_hyperbola);
    // Restarted for each question, so its first attempts start from its own hyperbola.
    m_wrongChoiceAttempts = 0;
    const conicquestions::PropertiesChoices choices{
        [this](MExpQuestion& q, int& next) { addFixedChoices(q, next); },
        [this](MMathList& choice) { return makeWrongChoice(choice); }, kChoiceCount, kMaxChoiceTries};
    return propertiesQuestion(
        hash, prompt, answer, [this](MExpQuestion& question) { updateTexts(question); }, m_workGraph, m_answerGraph, choices,
        spacingFor(o));
}
