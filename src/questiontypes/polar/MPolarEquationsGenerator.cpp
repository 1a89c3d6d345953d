#include "questiontypes/polar/MPolarEquationsGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "geometry/MLabel.h"
#include "graphs/MPolarGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MPolarEquationsGenerator, CObject, 1)

namespace polarequationsgenerator {

// Where the equation goes under the key's grid (800 twips below it, level
// with its left edge) and beside a small graph (330 twips right of it,
// level with its top), from the grid's centre, y up.
const MPoint kKeyLabelAt(-1440.0, -2240.0);
const MPoint kSmallLabelAt(978.0, 648.0);

} // namespace polarequationsgenerator

namespace peqgen = polarequationsgenerator;

MPolarEquationsGenerator::MPolarEquationsGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromRebuiltAnswers;
    pushOptions();
}

MPolarEquationsGenerator::~MPolarEquationsGenerator() = default;

bool MPolarEquationsGenerator::pullOptions()
{
    if (!MDeclaredModernGenerator::pullOptions())
        return false;
    if (!m_multipleChoice)
        setSpaceAfter(spacing(false));
    return true;
}

void MPolarEquationsGenerator::setDefaultDirections()
{
    const Fields o = m_options->withRules();
    CString directions;
    if (o.complexity == PolarToRectangular) {
        setDescription(CString("Converting Equations from Polar to Rectangular Form"));
        directions = "Convert each equation from polar to rectangular form.";
    } else {
        setDescription(CString("Converting Equations from Rectangular to Polar Form"));
        directions = "Convert each equation from rectangular to polar form.";
    }
    if (o.graphEquation)
        directions += "  Then graph the polar equation.";
    setStandardDirections(directions);
}

std::unique_ptr<MPolarGraph> MPolarEquationsGenerator::polarGraph(const char* name, double size) const
{
    auto graph = std::make_unique<MPolarGraph>(CString(name));
    graph->setDiameter(size);
    graph->setRadiusSpan(kRadiusSpan);
    graph->setAngleUnit(useRadians ? MPolarGraph::AngleRadians : MPolarGraph::AngleDegrees);
    return graph;
}

void MPolarEquationsGenerator::addGraphs(const Fields& o, const MMathList& working, bool rebuilding)
{
    // A rebuild for a wrong answer gives only its answer list: the blank
    // grid and the key of the question are the first build's.
    if (o.provideGraph && !rebuilding && m_question) {
        std::unique_ptr<MPolarGraph> work = polarGraph("Polar Graph Working", kGraphSize);
        work->buildGrid();
        m_question->setWorkShape(std::unique_ptr<MShape>(work.release()));

        std::unique_ptr<MPolarGraph> key = polarGraph("Polar Graph Answer", kGraphSize);
        // No grid of its own: it lies over the working grid.
        key->setDrawRadii(false);
        key->setLabelRadii(false);
        key->setShowMagnitudeLabels(false);
        key->setDrawCircles(false);
        key->buildGrid();
        key->graphRelation(m_forms.graphing, kCurveColour);
        MMathList text = working;
        text.setFontSize(kKeyFontSize);
        auto label = std::make_unique<MLabel>(text, peqgen::kKeyLabelAt, MVector(0, 0), CString());
        label->setAlignment(0);
        key->addElement(std::move(label));
        key->setColorRecursively(kKeyColour, std::nullopt, true);
        m_question->setAnswerShape(std::unique_ptr<MShape>(key.release()));
    }

    // Every choice of a question draws on the same small grid: it is built
    // once per unit and copied.
    std::unique_ptr<MPolarGraph>& grid = m_smallGrids[useRadians ? 1 : 0];
    if (!grid) {
        grid = polarGraph("Polar Graph Small Answer", kSmallGraphSize);
        // The radius range fills the small graph exactly.
        grid->setFitToRings(false);
        grid->buildGrid();
    }
    auto small = std::make_unique<MPolarGraph>(*grid);
    small->graphRelation(m_forms.graphing, kCurveColour);
    MMathList text = working;
    text.setFontSize(kSmallFontSize);
    auto label = std::make_unique<MLabel>(text, peqgen::kSmallLabelAt, MVector(0, 0), CString());
    label->setAlignment(0);
    small->addElement(std::move(label));
    small->alignWithText(kAlignPixels);
    m_answer.appendShape(small.release());
}

void MPolarEquationsGenerator::buildQuestion(bool keepParameters)
{
    // The panel's rules hold for every record and every state of the
    // controls between two changes.
    const Fields o = m_options->withRules();
    if (!o.inRange()) {
        m_restartRequested = true;
        return;
    }
    if (!keepParameters) {
        useRadians = o.units == Radians || (o.units == EitherUnits && percentChance(50)) ? 1 : 0;
        curveKind = randomEnabledOf6(o.typeLine, o.typeLineHard, o.typeCircle, o.typeCircleHard, o.typeParabola,
                                     o.typeHyperbola);
    }
    m_forms = polarequations::buildPolarEquationForms(curveKind);

    // Another equation of a curve already among the choices would be a
    // second right answer (or the same wrong one twice).
    if (!keepParameters) {
        m_usedCurves.assign(1, m_forms.curveKey);
    } else if (std::find(m_usedCurves.begin(), m_usedCurves.end(), m_forms.curveKey) != m_usedCurves.end()) {
        m_restartRequested = true;
        return;
    } else {
        m_usedCurves.push_back(m_forms.curveKey);
    }

    const MEquation& polar = useRadians ? m_forms.radians : m_forms.degrees;
    const bool toPolar = o.complexity == RectangularToPolar;
    m_prompt.appendItemToLine(0, MMathObject(toPolar ? m_forms.rectangular : polar));
    MMathList working;
    working.appendItemToLine(0, MMathObject(toPolar ? polar : m_forms.rectangular));

    m_answerSpace = o.spacing(m_options->m_questionType != 0);
    if (o.graphEquation)
        addGraphs(o, working, keepParameters);
    else
        m_answer.appendCopies(working);

    m_params[0] = curveKind;
    m_params[1] = m_forms.P;
    m_params[2] = m_forms.Q;
    m_params[3] = int(m_forms.angle * 100.0);
    m_params[4] = m_forms.variant;
    m_params[5] = 0;
}
