#include "questiontypes/polar/MParametricWordProblemsGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "geometry/MLabel.h"
#include "geometry/MPointElement.h"
#include "geometry/MSimplePolygon.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MExtent.h"
#include "math/values/MIntPolynomial.h"
#include "math/values/MMathObject.h"
#include "math/values/MVector.h"
#include "model/MExpQuestion.h"
#include "model/MPreferences.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

IMPLEMENT_RUNTIME_CLASS(MParametricWordProblemsGenerator, CObject, 1)

namespace projectilemotion {

using Generator = MParametricWordProblemsGenerator;

const char* const kDescription = "Projectile Motion";
const char* const kSeparator = ",  ";
const char* const kTimeUnit = " s";
constexpr double kMetricGravity = 9.8;
constexpr double kImperialGravity = 32.17;
constexpr int kRounding = 100;
constexpr int kLabelFontSize = -140;
constexpr double kLabelDistance = 50.0;
constexpr int kLabelPlacement = 40;
constexpr int kLabelAlignment = 68;
// Dots or arrows along one path: the tick step is at least a sixth of the
// flight, so a path has seven or so; the cap only guards a damaged range.
constexpr int kMaxMarks = 1000;

struct Scenario
{
    int code;
    bool metric;
    int speedMin, speedMax;
    int heightMin, heightMax; // 0, 0: from the ground
    const char* object;       // null: drawn (thrown ball, jumping animal)
    const char* sentence;
};

const char* const kThrown =
    "A %s is thrown at an angle of %.0f\u00B0 with an initial speed of %.0f%s and an initial height of %.0f%s.";
const char* const kRacquet =
    "A %s leaves a racquet at an angle of %.0f\u00B0 with an initial speed of %.0f%s and an initial height of %.0f%s.";
const char* const kCannon = "A %s is fired across a flat field at an angle of %.0f\u00B0 with an initial speed of "
                            "%.0f%s and an initial height of %.0f%s.";
const char* const kGolf = "A %s is struck across a flat fairway at an angle of %.0f\u00B0 with an initial speed of %.0f%s.";
const char* const kSoccer = "A %s is kicked across a field at an angle of %.0f\u00B0 with an initial speed of %.0f%s.";
const char* const kJump = "A %s jumps across the floor at an angle of %.0f\u00B0 with an initial speed of %.0f%s.";

const std::array<Scenario, 12> kScenarios = {{
    {0, true, 15, 25, 2, 3, nullptr, kThrown},
    {1, false, 45, 75, 5, 7, nullptr, kThrown},
    {2, true, 15, 25, 2, 3, "tennis ball", kRacquet},
    {3, false, 45, 75, 5, 7, "tennis ball", kRacquet},
    {4, true, 30, 40, 10, 15, "cannon ball", kCannon},
    {5, false, 90, 120, 30, 45, "cannon ball", kCannon},
    {10, true, 40, 50, 0, 0, "golf ball", kGolf},
    {11, false, 120, 150, 0, 0, "golf ball", kGolf},
    {12, true, 15, 25, 0, 0, "soccer ball", kSoccer},
    {13, false, 45, 75, 0, 0, "soccer ball", kSoccer},
    {14, true, 2, 3, 0, 0, nullptr, kJump},
    {15, false, 6, 9, 0, 0, nullptr, kJump},
}};

const Scenario* scenarioOf(int code)
{
    for (const Scenario& s : kScenarios) {
        if (s.code == code)
            return &s;
    }
    return nullptr;
}

const char* thrownBall()
{
    if (percentChance(25))
        return "baseball";
    if (percentChance(33))
        return "softball";
    if (percentChance(50))
        return "football";
    return "snowball";
}

const char* jumpingAnimal()
{
    if (percentChance(33))
        return "rabbit";
    if (percentChance(50))
        return "cricket";
    return "frog";
}

MMathObject text(const CString& s)
{
    return MMathObject(s);
}

MMathObject text(const char* s)
{
    return MMathObject(CString(s));
}

MMathObject decimal(double value)
{
    return MMathObject(MExpression(roundToFraction(value, kRounding)));
}

std::optional<MPoint> pointAt(const MExpression& x, const MExpression& y, double t)
{
    double px = 0.0;
    double py = 0.0;
    if (!x.evaluateAtValue(t, px, 't') || !y.evaluateAtValue(t, py, 't') || !std::isfinite(px) || !std::isfinite(py))
        return std::nullopt;
    return MPoint(px, py);
}

// The point at t + m; where it is undefined the point p at t stands for it.
MPoint pointAfter(const MExpression& x, const MExpression& y, const MPoint& p, double t, double m)
{
    return pointAt(x, y, t + m).value_or(p);
}

// The chord from the point at t - m (p where undefined) to `after`, the
// point pointAfter gives.
MVector chordTo(const MExpression& x, const MExpression& y, const MPoint& p, const MPoint& after, double t, double m)
{
    const MPoint before = pointAt(x, y, t - m).value_or(p);
    return MVector(after.x - before.x, after.y - before.y);
}

// The chord through the points at t ± m.
MVector chordAt(const MExpression& x, const MExpression& y, const MPoint& p, double t, double m)
{
    return chordTo(x, y, p, pointAfter(x, y, p, t, m), t, m);
}

// The step between marks of a flight of that length.
double tickStep(double length)
{
    const double h = length / 6.0;
    if (h < 0.1)
        return 0.1;
    if (h < 0.25)
        return 0.25;
    if (h < 0.5)
        return 0.5;
    return std::round(h);
}

std::unique_ptr<MGeometryGraph> buildPlane(const char* name, int range, double size)
{
    auto graph = std::make_unique<MGeometryGraph>(0, range, 0, range, size, size, CString(name));
    graph->buildAxes(1, 1, 1, 1, MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain, 0);
    return graph;
}

// x(t) = (u·cos θ)·t and y(t) = (−g/2)·t² + (u·sin θ)·t + h0, simplified.
void motionEquations(double u, double g, double h0, const MExpression& theta, MExpression& x, MExpression& y)
{
    const MExpression t("t");
    x = (MExpression(u) * MExpression::cos(theta)) * t;
    x.simplify(MExpression::CommandDivideOut);
    y = (MExpression(-0.5) * MExpression(g)) * MExpression("t^2") + (MExpression(u) * MExpression::sin(theta)) * t
      + MExpression(h0);
    y.simplify(MExpression::CommandDivideOut);
}

} // namespace projectilemotion

namespace pm = projectilemotion;

MParametricWordProblemsGenerator::MParametricWordProblemsGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromRebuiltAnswers;
    pushOptions();
}

MParametricWordProblemsGenerator::~MParametricWordProblemsGenerator() = default;

bool MParametricWordProblemsGenerator::isScenario(int code)
{
    return pm::scenarioOf(code) != nullptr;
}

MMathList MParametricWordProblemsGenerator::subQuestionLabel(int index)
{
    static const std::array<const char*, kSubQuestionCount> labels = {"i) ", "ii) ", "iii) ", "iv) ", "v) ", "vi) "};
    if (index < 0 || index >= kSubQuestionCount)
        return MMathList();
    return MMathList(pm::text(labels[size_t(index)]));
}

bool MParametricWordProblemsGenerator::pullOptions()
{
    if (!MDeclaredModernGenerator::pullOptions())
        return false;
    takeSpacing();
    return true;
}

bool MParametricWordProblemsGenerator::setAnswerFormat(int format)
{
    if (!MModernGenerator::setAnswerFormat(format))
        return false;
    takeSpacing();
    return true;
}

void MParametricWordProblemsGenerator::takeSpacing()
{
    // A run builds its questions on copies of the set and then gives each
    // the set's spacing: free response taken is the room its options need.
    // Multiple choice leaves the set's spacing as it is.
    if (!m_multipleChoice)
        setSpaceAfter(freeResponseSpacing());
}

void MParametricWordProblemsGenerator::setDefaultDirections()
{
    // The problems say what they ask: no directions.
    setStandardDirections(CString());
    setDescription(CString(pm::kDescription));
}

void MParametricWordProblemsGenerator::makeWrongChoice(MMathList& out)
{
    // Wrong answers come from rebuilt problems; this is never asked for.
    out = MMathList(pm::text("Temporary"));
}

int MParametricWordProblemsGenerator::drawLaunchAngle() const
{
    const Values& o = *m_options;
    if (o.launchAngleMode == 0 || (o.launchAngleMode == kModeEither && percentChance(50))) {
        if (percentChance(30))
            return 30;
        if (percentChance(50))
            return 45;
        return 60;
    }
    for (int draw = 0; draw < kMaxAngleDraws; ++draw) {
        const int angle = randomIntInRange(31, 84, false);
        if (angle % 5 != 0)
            return angle;
    }
    return 0;
}

int MParametricWordProblemsGenerator::drawScenario() const
{
    const Values& o = *m_options;
    const bool ground = o.initialHeightMode == 0 || (o.initialHeightMode == kModeEither && percentChance(50));
    const bool metric = chooseUnitSystem() == MPreferences::kUnitsMetric;
    const int kind = metric ? randomEnabledOf6(1, 0, 1, 0, 1, 0) : randomEnabledOf6(0, 1, 0, 1, 0, 1);
    return kind + (ground ? kGroundScenarioOffset : 0);
}

bool MParametricWordProblemsGenerator::drawScenarioValues(CString& object, CString& sentence)
{
    const pm::Scenario* s = pm::scenarioOf(projectileScenario);
    if (!s)
        return false;
    const char* speedUnit = s->metric ? " m/s" : " ft/s";
    const char* lengthUnit = s->metric ? " m" : " ft";
    m_gravity = s->metric ? pm::kMetricGravity : pm::kImperialGravity;
    const bool raised = s->heightMax > 0;
    m_height = raised ? double(randomIntInRange(s->heightMin, s->heightMax, false)) : 0.0;
    m_speed = double(randomIntInRange(s->speedMin, s->speedMax, false));
    if (s->object)
        object = CString(s->object);
    else
        object = CString(s->sentence == pm::kJump ? pm::jumpingAnimal() : pm::thrownBall());
    if (raised)
        sentence.format(s->sentence, object.c_str(), double(m_angle), m_speed, speedUnit, m_height, lengthUnit);
    else
        sentence.format(s->sentence, object.c_str(), double(m_angle), m_speed, speedUnit);
    return true;
}

void MParametricWordProblemsGenerator::drawProjectilePath(MGeometryGraph& graph, const MExpression& path,
                                                           const MSolveRange& domain, const MExpression& x,
                                                           const MExpression& y, double tStart, double tEnd) const
{
    const Values& o = *m_options;
    if (MShape* curve = graph.graphFunction(path, kCurveColour, kCurveColour, 1, 1, 1, 1, 0.01, &domain))
        curve->moveSimplePolygonsTo(nullptr);

    const double l = pm::tickStep(tEnd - tStart);
    const double m = l / 4.0;
    if (o.showParameterValues && tStart <= tEnd) {
        for (int k = 0; k < pm::kMaxMarks; ++k) {
            const double t = tStart + k * l;
            if (t > tEnd)
                break;
            const std::optional<MPoint> p = pm::pointAt(x, y, t);
            if (!p)
                continue;
            if (MPointElement* dot = graph.addPointAt(*p))
                dot->style().setColor(kCurveColour, 255);
            const MMathList& value = timeLabel(roundToFraction(t, pm::kRounding));
            // The chord's far end is the step ahead as well.
            const MPoint after = pm::pointAfter(x, y, *p, t, m);
            const MVector d = pm::chordTo(x, y, *p, after, t, m);
            const MVector f(after.x - p->x, after.y - p->y);
            // The label sits on the outer side of the bend.
            const double z = d.x * f.y - d.y * f.x;
            const MVector side = d.rotated(z > 0.0 ? -90.0 : 90.0);
            const MLabel label(value, MPoint(0, 0), pm::kLabelAlignment, CString());
            graph.addLabelNear(label, graph.drawingPointOf(*p), side, pm::kLabelDistance, pm::kLabelPlacement,
                               CString());
        }
    }
    if (o.indicateDirection) {
        for (int k = 0; k < pm::kMaxMarks; ++k) {
            const double c = tStart + k * l;
            if (!(c < tEnd - l))
                break;
            const double s = c + l / 2.0;
            const std::optional<MPoint> p = pm::pointAt(x, y, s);
            if (!p)
                continue;
            MSimplePolygon* arrow = graph.addArrowhead(graph.drawingPointOf(*p), pm::chordAt(x, y, *p, s, m), 1.0,
                                                       CString("Direction arrow "));
            if (arrow)
                arrow->style().setColor(kCurveColour, 255);
        }
    }
}

const MMathList& MParametricWordProblemsGenerator::timeLabel(double t) const
{
    return m_timeLabels.valueOf(t, [t] {
        MMathList value(MMathObject(MEquation(MExpression("t"), MExpression(t))));
        value.setFontSize(pm::kLabelFontSize);
        value.setColor(kCurveColour);
        MExtent extent;
        value.measure(extent);
        return value;
    });
}

std::unique_ptr<MGeometryGraph> MParametricWordProblemsGenerator::planeWithAxes(const char* name, int range,
                                                                               double size)
{
    CString key;
    key.format("%s %d %.17g", name, range, size);
    return m_emptyPlanes.copyOf(key, [name, range, size] { return pm::buildPlane(name, range, size); });
}

void MParametricWordProblemsGenerator::addSketch(const MMathList& answerLines, double range, bool keepParameters)
{
    const Values& o = *m_options;
    const int axes = int(range);
    const MSolveRange domain(0.0, 1, range, 1);
    MMathList lines = answerLines;
    lines.setFontSize(kKeyFontSize);
    // A problem rebuilt for a wrong answer gives only its answer list: the
    // plane to work on and its key belong to the question's own problem.
    if (o.provideBlankGraph && !keepParameters) {
        m_question->setWorkShape(
            std::unique_ptr<MShape>(planeWithAxes("Parametric Graph", axes, kGraphSize).release()));
        auto key = std::make_unique<MGeometryGraph>(CString("Parametric Graph Answer"));
        key->setRanges(0, axes, 0, axes, kGraphSize, kGraphSize);
        drawProjectilePath(*key, m_path, domain, m_xOfT, m_yOfT, 0.0, m_timeInAir);
        // Placed by its top-left corner; no direction to measure it for.
        auto label = std::make_unique<MLabel>(lines, MPoint(3280, 2880), 0, CString());
        key->addElement(std::move(label));
        key->setColorRecursively(kKeyColour, std::nullopt, true);
        m_question->setAnswerShape(std::unique_ptr<MShape>(key.release()));
    }
    std::unique_ptr<MGeometryGraph> small = planeWithAxes("Parametric Graph Small Answer", axes, kSmallGraphSize);
    drawProjectilePath(*small, m_path, domain, m_xOfT, m_yOfT, 0.0, m_timeInAir);
    // Placed by its top-left corner; no direction to measure it for.
    auto label = std::make_unique<MLabel>(lines, MPoint(2202, 1872), 0, CString());
    small->addElement(std::move(label));
    small->alignWithText(kAlignPixels);
    m_answer.appendShape(small.release());
}

void MParametricWordProblemsGenerator::buildQuestion(bool keepParameters)
{
    const Values& o = *m_options;
    // Only a panel member set directly holds another mode: nothing can be
    // built from it.
    if (!o.inRange()) {
        m_restartRequested = true;
        return;
    }
    // What is asked, with the panel's rule applied: a question always asks
    // something.
    Fields asked = o;
    asked.keepSomeSubQuestion();

    m_angle = drawLaunchAngle();
    if (m_angle == 0) {
        m_restartRequested = true;
        return;
    }
    if (!keepParameters)
        projectileScenario = drawScenario();
    CString object;
    CString sentence;
    if (!drawScenarioValues(object, sentence)) {
        m_restartRequested = true;
        return;
    }

    const double u = m_speed;
    const double g = m_gravity;
    const double h0 = m_height;
    const MExpression theta{double(m_angle)};
    pm::motionEquations(u, g, h0, theta, m_xOfT, m_yOfT);
    // The plain pair is the one evaluated and, where simplifying gave the
    // cosine and sine their exact values, the one printed. A cos or sin left
    // standing prints its angle with the degree sign (cos 78 reads as
    // radians); the sign reads as a symbol, so that pair is only shown. Both
    // functions have exact values at the same angles.
    MExpression shownX = m_xOfT;
    MExpression shownY = m_yOfT;
    if (m_xOfT.containsTrig() || m_yOfT.containsTrig())
        pm::motionEquations(u, g, h0, MExpression::withDegreeSigns(theta), shownX, shownY);
    const MExpression xVar("x");
    const MExpression run = xVar / (MExpression(u) * MExpression::cos(theta));
    m_path = xVar * MExpression::tan(theta) - (MExpression(0.5) * MExpression(g)) * (run * run) + MExpression(h0);

    const double uy = u * std::sin(m_angle * M_PI / 180.0);
    m_timeToMax = uy / g;
    m_timeInAir = uy / g + std::sqrt((uy / g) * (uy / g) + 2.0 * h0 / g);
    if (!m_xOfT.evaluateAtValue(m_timeInAir, m_distance, 't') || !m_yOfT.evaluateAtValue(m_timeToMax, m_maxHeight, 't')
        || !std::isfinite(m_distance) || !std::isfinite(m_maxHeight)) {
        m_restartRequested = true;
        return;
    }

    const pm::Scenario* s = pm::scenarioOf(projectileScenario);
    const char* lengthUnit = s->metric ? " m" : " ft";
    const int n = asked.askedCount();
    const bool labelled = n >= 2;
    MMathList subQuestions;
    MMathList answerLines;
    int c = 0;
    // A problem rebuilt for a wrong answer gives only its answer: its
    // prompt, which wrapping makes dear, is never shown.
    auto ask = [&](const CString& prompt) {
        if (keepParameters)
            return;
        if (labelled)
            subQuestions.appendToLine(c, subQuestionLabel(c));
        subQuestions.appendItemToLine(c, pm::text(prompt));
    };
    auto answerNumber = [&](double value, const char* unit) {
        if (labelled)
            answerLines.appendToLine(c, subQuestionLabel(c));
        answerLines.appendItemToLine(c, pm::decimal(value));
        answerLines.appendItemToLine(c, pm::text(unit));
    };
    const CString name = object;
    if (asked.askParametricEquations) {
        ask(CString("Write a set of parametric equations for the motion of the ") + name + CString("."));
        if (labelled)
            answerLines.appendToLine(c, subQuestionLabel(c));
        answerLines.appendItemToLine(c, MMathObject(MEquation(MExpression("x"), shownX)));
        answerLines.appendItemToLine(c, pm::text(pm::kSeparator));
        answerLines.appendItemToLine(c, MMathObject(MEquation(MExpression("y"), shownY)));
        ++c;
    }
    if (asked.askTimeInAir) {
        ask(CString("Determine how long the ") + name + CString(" was in the air."));
        answerNumber(m_timeInAir, pm::kTimeUnit);
        ++c;
    }
    if (asked.askDistance) {
        ask(CString("Determine how far the ") + name + CString(" traveled in the air."));
        answerNumber(m_distance, lengthUnit);
        ++c;
    }
    if (asked.askTimeToMaxHeight) {
        ask(CString("Determine when the ") + name + CString(" reached its maximum height."));
        answerNumber(m_timeToMax, pm::kTimeUnit);
        ++c;
    }
    if (asked.askMaxHeight) {
        ask(CString("Determine the maximum height reached by the ") + name + CString("."));
        answerNumber(m_maxHeight, lengthUnit);
        ++c;
    }

    // With a sketch each choice is a graph, and two graphs of other problems
    // can carry the same numbers: a wrong choice would show the answer's
    // numbers on another curve. Its lines must differ from every earlier
    // choice's.
    if (!answerLines.isEmpty()) {
        const CString shown = answerLines.typedText();
        if (!keepParameters) {
            m_shownAnswers.clear();
        } else if (std::find(m_shownAnswers.begin(), m_shownAnswers.end(), shown) != m_shownAnswers.end()) {
            m_restartRequested = true;
            return;
        }
        m_shownAnswers.push_back(shown);
    }

    const double range = std::max(std::ceil(1.1 * m_distance), 1.2 * m_maxHeight);
    if (asked.askSketch) {
        ask(CString("Sketch the graph of the parametric equations."));
        addSketch(answerLines, range, keepParameters);
    } else {
        m_answer = answerLines;
    }

    if (!keepParameters) {
        m_prompt = MMathList(pm::text(sentence));
        if (n == 1) {
            m_prompt.append(pm::text("  "));
            if (const MMathList* line = subQuestions.lineAt(0))
                m_prompt.appendCopies(*line);
            m_prompt.wrapToWidth(kPromptWidth);
        } else {
            m_prompt.wrapToWidth(kPromptWidth);
            m_prompt.appendLine(subQuestions);
        }
    }

    // Free response leaves room to work; a blank graph given to sketch on
    // is room enough. Multiple choice keeps the set's spacing.
    if (o.m_questionType == 0)
        m_answerSpace = asked.freeResponseSpacing();

    m_params[0] = projectileScenario;
    m_params[1] = int(u * 100.0);
    m_params[2] = int(h0 * 100.0);
    m_params[3] = m_angle;
    m_params[4] = 0;
    m_params[5] = 0;
}
