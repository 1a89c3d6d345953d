/*
 * Makes problems on conics with a focus at the pole: it draws a type, an equation form, an
 * eccentricity e and a directrix distance d, and derives the equation, directrix and vertices from
 * them. buildQuestion runs that path, then writes the answer and the prompt. The drawn values stay
 * in members, so a rebuild with keepParameters set can vary them to supply a wrong choice.
 * Finished graphs go through keptGraph, whose key reads those members and so needs them set first.
 * A build that cannot go on sets m_restartRequested and returns.
 */
#include "questiontypes/polar/MPolarConicsGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "geometry/MLabel.h"
#include "graphs/MPolarGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MOrderedPair.h"
#include "math/values/MIntPolynomial.h"
#include "model/MExpQuestion.h"

#include <QString>

#include <cmath>
#include <memory>
#include <numeric>

IMPLEMENT_RUNTIME_CLASS(MPolarConicsGenerator, CObject, 1)

namespace polarconics {

using Fields = MPolarConicsOptionFields;
using Set = MPolarConicsGenerator;

const char* const kTypeNames[] = {"Ellipse", "Parabola", "Hyperbola"};
constexpr int kFullTurn = 360;
// The largest radius the grids show.
constexpr double kShownRadius = 7.0;

MMathObject text(const char* t)
{
    return MMathObject(t);
}

// A number of tenths as the decimal it is: 0.5, 2, 1.2.
MExpression tenths(long value)
{
    if (value % 10 == 0)
        return MExpression(int(value / 10));
    return MExpression(double(value) / 10.0);
}

// Rounding absorbs binary noise: 0.1 * 3 is 0.30000000000000004, and this gives exactly 3. The
// type check, the cache key and the equation work from this whole number.
long tenthsOf(double e)
{
    return std::lround(10.0 * e);
}

// Six significant digits; the noise of a value that is 0 is 0.
QString formatNumber(double v)
{
    return QString::number(std::abs(v) < 1e-9 ? 0.0 : v, 'g', 6);
}

// The words of a graph for a reader who cannot see it: its rings and the
// points (r, θ) of the curve every 15 degrees where the grid shows it.
CString graphDescription(const MExpression& curve, bool drawn)
{
    QString d = QStringLiteral("A polar grid with rings to %1").arg(kShownRadius);
    if (!drawn)
        return CString::fromQString(d + QStringLiteral("."));
    d += QString::fromUtf8(".  The curve passes through (r, \xCE\xB8) =");
    const int variable = curve.variableCount(kSkipE, kSkipPi) == 1 ? int(curve.soleVariable()) : 0;
    bool first = true;
    for (int degrees = 0; degrees <= kFullTurn; degrees += 15) {
        double r = 0.0;
        // Skips angles with no point to report: a parabola 1/(1 − cos θ) has no value at 0
        // degrees. A negative r is kept if it lies within 7 of the pole.
        if (!curve.evaluate(&r, variable, double(degrees)) || !std::isfinite(r)
            || std::abs(r) > kShownRadius)
            continue;
        d += QLatin1String(first ? " " : ", ") + QStringLiteral("(") + formatNumber(r)
           + QString::fromUtf8(", %1\xC2\xB0)").arg(degrees);
        first = false;
    }
    return CString::fromQString(d + QStringLiteral("."));
}

std::unique_ptr<MPolarGraph> polarGraph(const char* name, double size, bool radians)
{
    auto graph = std::make_unique<MPolarGraph>(CString(name));
    graph->setDiameter(size);
    // kRadiusSpan is 14, twice the kShownRadius of 7 that the description quotes and filters by;
    // the two have to change together.
    graph->setRadiusSpan(Set::kRadiusSpan);
    graph->setAngleUnit(radians ? MPolarGraph::AngleRadians : MPolarGraph::AngleDegrees);
    return graph;
}

void finishGraph(MPolarGraph& graph, const MExpression& curve, bool drawCurve, MPolarGridCache& grids)
{
    grids.buildGrid(graph);
    if (drawCurve)
        graph.graphPolarEquation(curve, MSolveRange(0.0, 1, double(kFullTurn), 1), false, Set::kCurveColour);
    graph.setDescription(graphDescription(curve, drawCurve));
}

void addLabel(MPolarGraph& graph, const MMathList& lines, int fontSize, MPoint anchor)
{
    // A copy, since the caller uses the same lines for the other graph and the font size set here
    // must not carry over.
    MMathList copy = lines;
    copy.setFontSize(fontSize);
    // Placed by its top-left corner; no direction to measure it for.
    auto label = std::make_unique<MLabel>(copy, anchor, 0, CString());
    graph.addElement(std::move(label));
}

double drawEccentricity(int type)
{
    switch (type) {
    case Set::Ellipse:
        return 0.1 * randomIntInRange(1, 9, false);
    case Set::Parabola:
        return 1.0;
    default:
        return 0.1 * randomIntInRange(11, 30, false);
    }
}

} // namespace polarconics

namespace pco = polarconics;

MPolarConicsGenerator::MPolarConicsGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromRebuiltAnswers;
    pushOptions();
}

MPolarConicsGenerator::~MPolarConicsGenerator() = default;

MPolarConicsOptionFields MPolarConicsGenerator::ruledOptions() const
{
    // Members set without the panel's rules (a preset applied alone, a
    // member set directly) could ask nothing, or ask what the prompt
    // states: the build reads them as the panel shows them.
    Fields o = static_cast<const Fields&>(*m_options);
    o.applyRules();
    return o;
}

void MPolarConicsGenerator::setDefaultDirections()
{
    const Fields o = ruledOptions();
    CString directions(o.givenByEquation() ? "Each polar equation describes a conic section with a focus at the origin.  "
                                           : "Each problem describes a conic section with a focus at the origin.  ");
    struct Task
    {
        bool asked;
        const char* capitalised;
        const char* lower;
    };
    const Task tasks[] = {
        {o.findEccentricity, "Find the eccentricity", "find the eccentricity"},
        {o.findDirectrix, "Find the equation of the directrix associated with the focus at the origin",
         "find the equation of the directrix associated with the focus at the origin"},
        {o.identifyType, "Classify the conic section", "classify the conic section"},
        {o.findEquation, "Write the polar equation in standard form", "write the polar equation in standard form"},
        {o.graphEquation, "Graph the polar equation", "graph the polar equation"},
    };
    // Has to count the same five tasks as the table above, because k reaching total is what ends
    // the separators.
    const int total = o.taskCount();
    int k = 0;
    for (const Task& task : tasks) {
        if (!task.asked)
            continue;
        ++k;
        directions += k == 1 ? task.capitalised : task.lower;
        if (k < total) {
            directions += ", ";
            if (k + 1 == total)
                directions += " and ";
        }
    }
    directions += ".";
    setStandardDirections(directions);
    setDescription(CString("Analyzing Polar Conic Sections"));
}

bool MPolarConicsGenerator::suitsType(int type, double e)
{
    const long t = pco::tenthsOf(e);
    switch (type) {
    case Ellipse:
        return t >= 1 && t <= 9;
    case Parabola:
        return t == 10;
    default:
        return t >= 11 && t <= 30;
    }
}

MExpression MPolarConicsGenerator::quotient(int numerator, int denominator)
{
    // A parabola's far vertex: 1 − e is 0, and there is none.
    if (denominator == 0)
        return MExpression::makeParseError();
    // Signs survive the reduction, since std::gcd is never negative: −60 over −10 becomes −6 over
    // −1, which simplifies to 6. The zero test above also keeps g from being 0.
    const int g = std::gcd(numerator, denominator);
    return simplified(MExpression(numerator / g) / MExpression(denominator / g), MExpression::CommandNormalForm);
}

// Multiplying top and bottom by ten turns them into integers, because e has one decimal. For e =
// 0.5 and d = 6 that is 30/15, so 2.
MExpression MPolarConicsGenerator::nearVertex(double e, int d)
{
    return quotient(int(std::lround(10.0 * e * d)), int(std::lround(10.0 * (1.0 + e))));
}

// With e = 0.5 and d = 6 this is −30/5, so −6, across the pole from the near vertex at 2. For a
// hyperbola 1 − e is negative and the result positive: e = 2 and d = 3 give 6.
MExpression MPolarConicsGenerator::farVertex(double e, int d)
{
    return quotient(-int(std::lround(10.0 * e * d)), int(std::lround(10.0 * (1.0 - e))));
}

// With e = 0.5, d = 2 and PlusCos, k = 1 gives 1/(1 + 0.5 cos θ) and k = 3 gives 3/(3 + 1.5 cos
// θ): the same curve, but the second has to be simplified first.
MExpression MPolarConicsGenerator::polarEquation(double e, int d, int form, int k)
{
    const long eTenths = pco::tenthsOf(e);
    const MExpression theta("theta");
    const MExpression trig = form == PlusCos || form == MinusCos ? MExpression::cos(theta) : MExpression::sin(theta);
    const MExpression term = pco::tenths(k * eTenths) * trig;
    const MExpression denominator =
        form == PlusCos || form == PlusSin ? MExpression(k) + term : MExpression(k) - term;
    return pco::tenths(k * eTenths * d) / denominator;
}

MMathObject MPolarConicsGenerator::directrix(int form, int d)
{
    const char* axis = form == PlusCos || form == MinusCos ? "x" : "y";
    const int value = form == PlusCos || form == PlusSin ? d : -d;
    return MMathObject(MEquation(MExpression(axis), MExpression(value)));
}

// The key has to cover whatever build reads, or a stored graph would be returned for a different
// problem. kind keeps the two sizes apart. The multiplier is left out because the graphs draw the
// standard form, which does not depend on it.
std::unique_ptr<MPolarGraph> MPolarConicsGenerator::keptGraph(int kind, const Fields& o, int form,
                                                              const std::function<std::unique_ptr<MPolarGraph>()>& build)
{
    // The curve follows from e, d and the form of this build (a rebuild's
    // form is its own); the label's lines from the conic and the tasks.
    PolarFigureCache::Key key{kind, conicType, int(pco::tenthsOf(eccentricity)), directrixDistance, form, useRadians};
    const auto fields = optionfields::read(o, Fields::kFields);
    key.insert(key.end(), fields.begin(), fields.end());
    return m_figures.graph(key, build);
}

// With keepParameters false a new problem is drawn; with it true the previous one is varied to get
// another answer. conicType, eccentricity and directrixDistance can change in both cases,
// equationForm and multiplier only in the first.
void MPolarConicsGenerator::buildQuestion(bool keepParameters)
{
    using namespace pco;
    const Fields o = ruledOptions();
    const bool multipleChoice = m_options->m_questionType != 0;
    if (!o.inRange() || o.taskCount() == 0) {
        m_restartRequested = true;
        return;
    }
    // Classification alone has three possible answers, so five distinct choices could not be
    // filled.
    m_choiceCount = o.onlyClassify() ? 3 : 5;

    // The form of this build; a rebuild never replaces the question's.
    int form = equationForm;
    bool redrawE = !keepParameters;
    if (!keepParameters) {
        useRadians = o.unitsChoice == Radians || (o.unitsChoice == EitherUnits && percentChance(50)) ? 1 : 0;
        form = equationForm = randomIntInRange(0, 3, false);
        conicType = randomEnabledOf3(o.typeEllipse, o.typeParabola, o.typeHyperbola);
    } else {
        // Cases where keeping the type leaves too few answers. Classification depends on the type
        // alone; a parabola's e is fixed at 1; and a hyperbola's d runs only from 1 to 3, which
        // gives three directrices in one form.
        const bool anyType = o.onlyClassify()
                          || (conicType == Parabola && !o.findDirectrix && !o.findEquation && !o.graphEquation)
                          || (conicType == Hyperbola && !o.findEccentricity && o.findDirectrix && !o.findEquation
                              && !o.graphEquation);
        // Another form changes the graph and the equation, which helps most for a parabola, where
        // e cannot be varied.
        const bool otherForm = (!o.findEccentricity && !o.findDirectrix && !o.findEquation && o.graphEquation)
                            || (conicType == Parabola && !o.findDirectrix);
        if (anyType) {
            // Drawn from all three types, including ones switched off in the options. It
            // overwrites the member, so the next rebuild starts from this type.
            conicType = randomIntInRange(0, 2, false);
            form = randomIntInRange(0, 3, false);
        } else if (otherForm) {
            // Uniform over the three other forms, in one draw.
            form = randomIntInRange(0, 2, false);
            // Steps over the question's own form: if that is 1, draws of 0, 1 and 2 become 0, 2
            // and 3.
            if (form >= equationForm)
                ++form;
        } else {
            redrawE = true;
        }
    }
    if (conicType < Ellipse || conicType > Hyperbola || form < 0 || form > 3) {
        m_restartRequested = true;
        return;
    }
    // A rebuild that changed the type cannot keep an eccentricity of
    // another type: an ellipse with e = 1 has no far vertex.
    if (!suitsType(conicType, eccentricity))
        redrawE = true;

    // The far vertex of a hyperbola lies ed/(e − 1) from the pole and has to be within 6. At the
    // largest e, 3, that is 1.5d, so a d of 5 or 6 could not be accepted at all.
    const int d = randomIntInRange(1, conicType == Hyperbola ? 3 : 6, false);
    directrixDistance = d;

    MExpression far;
    bool accepted = false;
    for (int draw = 0; draw < kMaxEccentricityDraws && !accepted; ++draw) {
        // A rebuild that keeps e still redraws it one time in ten per pass, so the loop can get
        // away from an e that does not suit the new d.
        if (redrawE || (keepParameters && percentChance(10)))
            eccentricity = drawEccentricity(conicType);
        far = farVertex(eccentricity, d);
        if (conicType == Parabola) {
            accepted = true;
            break;
        }
        double h = 0.0;
        if (!far.isValid() || !far.evaluate(&h))
            continue;
        const double v = -h;
        // For an ellipse v is ed/(1 − e), its greatest distance from the pole, so a limit of 7
        // keeps the whole curve on the grid. With e = 0.5, d = 6 gives 6 and passes, while d = 1
        // gives 1 and is refused.
        accepted = conicType == Ellipse ? v >= 2.0 && v <= 7.0 : std::abs(v) <= 6.0;
    }
    if (!accepted) {
        m_restartRequested = true;
        return;
    }
    const double e = eccentricity;
    MExpression near = nearVertex(e, d);
    if (conicType == Parabola)
        far = MExpression::makeParseError();

    const bool sineForm = form == PlusSin || form == MinusSin;
    const bool minusForm = form == MinusCos || form == MinusSin;
    MMathObject vertices[2];
    bool hasVertex[2] = {false, false};
    const MExpression* values[2] = {&near, &far};
    for (int i = 0; i < 2; ++i) {
        if (!values[i]->isValid())
            continue;
        MExpression value = *values[i];
        // The minus forms mirror the conic through the pole: for e = 0.5 and d = 6, vertices at 2
        // and −6 become −2 and 6.
        if (minusForm)
            value = simplified(-value, MExpression::CommandNormalForm);
        vertices[i] = sineForm ? MMathObject(MOrderedPair(MExpression(0), value))
                               : MMathObject(MOrderedPair(value, MExpression(0)));
        hasVertex[i] = true;
    }
    if (!hasVertex[0]) {
        m_restartRequested = true;
        return;
    }

    if (!keepParameters)
        multiplier = o.complexity == GivenEquationHard ? randomIntInRange(2, 5, false) : 1;
    const MExpression standard = polarEquation(e, d, form, 1);
    const MExpression shown = polarEquation(e, d, form, multiplier);
    const MMathObject eItem(tenths(tenthsOf(e)));
    const MMathObject directrixItem = directrix(form, d);

    // With a single task the answer stands alone; labels tell several apart. A label and its value
    // share a line, since line advances only with the value.
    const bool several = o.taskCount() > 1;
    MMathList lines;
    int line = 0;
    if (o.findEccentricity) {
        if (several)
            lines.appendItemToLine(line, text("Eccentricity: "));
        lines.appendItemToLine(line++, eItem);
    }
    if (o.findDirectrix) {
        if (several)
            lines.appendItemToLine(line, text("Directrix: "));
        lines.appendItemToLine(line++, directrixItem);
    }
    if (o.identifyType)
        lines.appendItemToLine(line++, text(kTypeNames[conicType]));
    if (o.findEquation)
        lines.appendItemToLine(line++, MMathObject(MEquation(MExpression("r"), standard)));

    if (multipleChoice)
        m_answerSpace = kLineSpace;
    else
        m_answerSpace = !o.graphEquation ? kWrittenSpace : (o.provideGraph ? kLineSpace : kSketchSpace);

    m_answer = MMathList();
    if (o.graphEquation) {
        const bool radians = useRadians != 0;
        // A rebuild lends only its answer to a wrong choice.
        if (o.provideGraph && !keepParameters) {
            auto work = polarGraph("Polar Graph Working", kGraphSize, radians);
            finishGraph(*work, standard, false, m_grids);
            m_question->setWorkShape(std::unique_ptr<MShape>(work.release()));
            std::unique_ptr<MPolarGraph> key = keptGraph(kKeyFigure, o, form, [&] {
                auto graph = polarGraph("Polar Graph Answer", kGraphSize, radians);
                // These switches have to be set before finishGraph, which builds the grid.
                graph->setDrawRadii(false);
                graph->setLabelRadii(false);
                graph->setShowMagnitudeLabels(false);
                graph->setDrawCircles(false);
                finishGraph(*graph, standard, true, m_grids);
                addLabel(*graph, lines, kKeyFontSize, MPoint(1840, 1440));
                // Comes after the curve and label are added, so the colour reaches them too.
                graph->setColorRecursively(kKeyColour, std::nullopt, true);
                return graph;
            });
            m_question->setAnswerShape(std::unique_ptr<MShape>(key.release()));
        }
        std::unique_ptr<MPolarGraph> small = keptGraph(kSmallFigure, o, form, [&] {
            auto graph = polarGraph("Polar Graph Small Answer", kSmallGraphSize, radians);
            graph->setFitToRings(false);
            finishGraph(*graph, standard, true, m_grids);
            addLabel(*graph, lines, kSmallFontSize, MPoint(978, 648));
            graph->alignWithText(kAlignPixels);
            return graph;
        });
        // Any other answers are in the graph's label, so the shape is the whole answer here.
        m_answer.appendShape(small.release());
    } else {
        m_answer = lines;
    }

    m_prompt = MMathList();
    switch (o.complexity) {
    case GivenEquation:
    case GivenEquationHard:
        m_prompt.appendItemToLine(0, MMathObject(MEquation(MExpression("r"), shown)));
        break;
    case GivenEAndD:
        m_prompt.appendItemToLine(0, text("Eccentricity: "));
        m_prompt.appendItemToLine(0, eItem);
        m_prompt.appendItemToLine(1, text("Directrix for focus at origin: "));
        m_prompt.appendItemToLine(1, directrixItem);
        break;
    default:
        m_prompt.appendItemToLine(0, text("Eccentricity: "));
        m_prompt.appendItemToLine(0, eItem);
        // A parabola has no far vertex, so it gets the singular word and a single pair.
        m_prompt.appendItemToLine(1, text(hasVertex[1] ? "Vertices: " : "Vertex: "));
        m_prompt.appendItemToLine(1, vertices[0]);
        if (hasVertex[1]) {
            m_prompt.appendItemToLine(1, text(", "));
            m_prompt.appendItemToLine(1, vertices[1]);
        }
        break;
    }
    m_params = {conicType, form, d, int(tenthsOf(e)), 0, 0};
}
