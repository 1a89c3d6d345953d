/*
 * Builds polar coordinate questions of five kinds: plotting, naming all coordinates, converting
 * either way, and distance. A build starts in buildQuestion, which settles the unit, draws angles
 * and radii into the working members, computes the exact rectangular coordinates and hands over to
 * the builder for the kind. The builders read those members and fill the prompt, the answer and,
 * when a graph is wanted, the work and answer shapes. A build with keepParameters false must come
 * first, because rebuilds for wrong answers reuse its unit and are compared with the answer it
 * recorded. A draw that cannot be used sets m_restartRequested and leaves the build early.
 */
#include "questiontypes/polar/MPolarCoordinatesGenerator.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/ExactTrigValues.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "core/ValueMathLists.h"
#include "geometry/MPointElement.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/MPolarGraph.h"
#include "math/display/MOrderedPair.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/polar/PolarPointDescriptions.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

IMPLEMENT_RUNTIME_CLASS(MPolarCoordinatesGenerator, CObject, 1)

namespace polarcoordinates {

using Fields = MPolarCoordinatesOptionFields;

const char* const kConvertDescription = "Converting Between Rectangular and Polar Coordinates";
// Draws of the second angle before a build gives up; for any first angle
// several of the 24 candidates qualify, so this is never reached in
// practice.
constexpr int kMaxSecondAngleDraws = 1000;
constexpr int kOpaque = 255;
// Distances are shown to the nearest thousandth.
constexpr int kRounding = 1000;

MMathObject text(const char* s)
{
    return MMathObject(s);
}

// The point element at (r, θ°) in the colour, not yet on a graph.
MPointElement* polarPoint(int r, int degrees, const char* name, int colour)
{
    // The element is created with new and handed back raw; each caller passes it straight to
    // addPointElement on a graph and keeps the returned pointer for describing or detaching it.
    auto* point = new MPointElement(double(r), double(degrees), CString(name));
    point->style().setWidth(MPolarCoordinatesGenerator::kPointWidth);
    point->style().setColor(colour, kOpaque);
    return point;
}

// A coordinate on an axis computed in floating point is off zero by a few
// units in the last place; the plane would describe it as 6.1e-17.
double snapped(double v)
{
    return std::abs(v) < 1e-12 ? 0.0 : v;
}

using polarpoints::drawnAt;

} // namespace polarcoordinates

namespace pc = polarcoordinates;

// Choosing rebuilt answers as the source of wrong choices is what makes the keepParameters
// branches of buildQuestion matter: each wrong choice is a newly drawn problem's answer.
MPolarCoordinatesGenerator::MPolarCoordinatesGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromRebuiltAnswers;
    pushOptions();
}

MPolarCoordinatesGenerator::~MPolarCoordinatesGenerator() = default;

bool MPolarCoordinatesGenerator::pullOptions()
{
    if (!MDeclaredModernGenerator::pullOptions())
        return false;
    // The spacing is derived from the option fields, so it is set only after the base class has
    // pulled them; a failed pull leaves the old spacing alone.
    setSpaceAfter(spacing());
    return true;
}

void MPolarCoordinatesGenerator::setDefaultDirections()
{
    const Fields o = m_options->withRules();
    CString directions;
    // Both conversion kinds keep this description; the other three kinds overwrite it in their
    // case.
    CString description(pc::kConvertDescription);
    switch (o.complexity) {
    case PlotThePoint:
        directions = "Plot the point with the given polar coordinates.";
        description = "Plotting Polar Coordinates";
        break;
    case FindAllPolarCoordinates:
        directions = "Find all pairs of polar coordinates that describe the same point as the provided polar "
                     "coordinates.";
        description = "Finding All Polar Coordinates";
        break;
    case ConvertCoordinatesGivenPolar:
        directions = "Convert each pair of polar coordinates to rectangular coordinates.";
        break;
    case ConvertCoordinatesGivenRectangular:
        directions = "Convert each pair of rectangular coordinates to polar coordinates where [r>0] and ";
        // Testing for "not Degrees" is enough here: withRules has already turned "Either" units
        // into radians for this kind, so the stated interval matches the unit buildQuestion picks.
        directions += o.unitsChoice != Degrees ? "[0 <= theta < 2PI]." : "[0 <= theta < 360 degrees].";
        break;
    default:
        directions = "Two points are specified using polar coordinates.  Find the distance between the points.";
        description = "Polar Distance Formula";
        break;
    }
    setStandardDirections(directions);
    setDescription(description);
}

MPolarCoordinatesGenerator::CanonicalPoint MPolarCoordinatesGenerator::canonicalPoint(int r, int degrees)
{
    // A negative radius points the opposite way, so half a turn is added before the angle is
    // normalized. For example (-3, 30°) becomes 210° with radius 3, and (2, -90°) becomes 270°
    // with radius 2. Two spellings of one point therefore compare equal, which the wrong-answer
    // test in buildQuestion relies on.
    const double angle = normalizeDegrees(double(r < 0 ? degrees + kDegreesPerTurn / 2 : degrees));
    return CanonicalPoint{int(angle), std::abs(r)};
}

MExpression MPolarCoordinatesGenerator::exactDistance(int a, int alpha, int b, int beta)
{
    MExpression cosine;
    // Without an exact cosine there is no exact distance. Both callers evaluate the result and
    // request a restart when that fails, so the error expression does not reach an answer.
    if (!exactTrigValue(TrigCosine, cosine, double(beta - alpha), true))
        return MExpression::makeParseError();
    // The law of cosines holds for signed radii as well, so no canonical form is needed first.
    // With (3, 0°) and (4, 60°) the radicand is 25 - 24 · 1/2 = 13, giving √13; with (-3, 0°) it
    // is 25 + 12 = 37.
    MExpression radicand = MExpression(a * a + b * b) - MExpression(2 * a * b) * cosine;
    return simplified(MExpression::sqrt(radicand));
}

bool MPolarCoordinatesGenerator::drawSecondAngle(int theta1, int& theta2)
{
    for (int draw = 0; draw < pc::kMaxSecondAngleDraws; ++draw) {
        const int candidate = 15 * randomIntInRange(0, 23, false);
        const double d = normalizeDegrees(double(candidate - theta1));
        // A difference of 0° or 180° puts both points on one line through the pole, where the
        // distance is a plain sum or difference of radii. For theta1 = 45 this rejects the
        // candidates 45 and 225. theta2 is written only once a candidate passes.
        if (withinTolerance(d, 0.0, 0.01) || withinTolerance(d, 180.0, 0.01) || !isSpecialAngle(int(d)))
            continue;
        theta2 = candidate;
        return true;
    }
    return false;
}

MExpression MPolarCoordinatesGenerator::angleExpression(int degrees) const
{
    // In degrees the result is the bare number; callers add the degree sign themselves as a text
    // item.
    return useRadians ? degreesToRadiansExpression(double(degrees)) : MExpression(double(degrees));
}

void MPolarCoordinatesGenerator::appendPolarPoint(MMathList& line, int r, int degrees) const
{
    if (useRadians) {
        line.appendItemToLine(0, MMathObject(MOrderedPair(MExpression(r), angleExpression(degrees))));
        return;
    }
    line.appendItemToLine(0, pc::text("("));
    line.appendItemToLine(0, MMathObject(MExpression(r)));
    line.appendItemToLine(0, pc::text(", "));
    line.appendItemToLine(0, MMathObject(angleExpression(degrees)));
    line.appendItemToLine(0, pc::text(kDegreeSign));
    line.appendItemToLine(0, pc::text(")"));
}

std::unique_ptr<MPolarGraph> MPolarCoordinatesGenerator::polarGraph(const char* name, double size) const
{
    auto graph = std::make_unique<MPolarGraph>(CString(name));
    graph->setDiameter(size);
    graph->setRadiusSpan(kRadiusSpan);
    graph->setAngleUnit(useRadians ? MPolarGraph::AngleRadians : MPolarGraph::AngleDegrees);
    // Diameter, span and unit are set before the grid is built, as the grid depends on them. The
    // cache is mutable so that this const method can fill it.
    m_grids.buildGrid(*graph);
    return graph;
}

void MPolarCoordinatesGenerator::givePolarWorkSpace(std::initializer_list<std::pair<int, int>> points,
                                                    const char* shapeName)
{
    // A rebuild for a wrong answer gives only its answer list.
    if (m_rebuilding)
        return;
    std::unique_ptr<MPolarGraph> grid = polarGraph("Polar Graph", kGraphSize);
    auto answer = std::make_unique<MShape>(CString(shapeName));
    CString where;
    const char* names[] = {"Polar Point", "Polar Point 2"};
    int n = 0;
    for (const auto& [r, degrees] : points) {
        // Each point goes onto the grid first so that drawnAt can describe it in that grid, and is
        // then moved to the answer shape. After the loop the grid is blank again and can serve as
        // the work shape without showing the answer.
        auto* point = static_cast<MPointElement*>(
            grid->addPointElement(pc::polarPoint(r, degrees, names[n < 1 ? 0 : 1], kKeyColour)));
        ++n;
        where += (where.isEmpty() ? "" : " and ") + pc::drawnAt(*grid, *point);
        answer->addElement(grid->removeElement(point));
    }
    // The wording follows the number of points: one gives "a point at A", two give "points at A
    // and B".
    answer->setDescription((n == 1 ? "a point at " : "points at ") + where);
    m_question->setWorkShape(std::unique_ptr<MShape>(grid.release()));
    m_question->setAnswerShape(std::move(answer));
    m_question->setAlwaysShowWorkShape(1);
    m_question->setShowAnswerWithWorkShape(1);
}

void MPolarCoordinatesGenerator::buildPlot(const Fields& o)
{
    appendPolarPoint(m_prompt, r1, theta1);
    // With a work grid, the small graph is one of the answer choices and has its own names and dot
    // colour. Without one, it is itself the answer and takes the plain names and the key colour.
    const char* smallName = o.provideGraph ? "Polar Graph MC" : "Polar Graph";
    const char* dotName = o.provideGraph ? "Polar Point MC" : "Polar Point";
    std::unique_ptr<MPolarGraph> small = polarGraph(smallName, kSmallGraphSize);
    auto* dot = static_cast<MPointElement*>(
        small->addPointElement(pc::polarPoint(r1, theta1, dotName, o.provideGraph ? kAnswerDotColour : kKeyColour)));
    // The description needs both the graph and its dot, so it is set before release() gives the
    // graph away to the answer list.
    small->setDescription("a polar graph with a point at " + pc::drawnAt(*small, *dot));
    m_answer.appendShape(small.release());
    if (!o.provideGraph || m_rebuilding)
        return;
    // The large grid belongs to the question, not to a choice, so rebuilds have returned by now.
    // The point is added, described and detached, leaving the grid blank for the student to plot
    // on.
    std::unique_ptr<MPolarGraph> grid = polarGraph("Polar Graph", kGraphSize);
    auto* point = static_cast<MPointElement*>(
        grid->addPointElement(pc::polarPoint(r1, theta1, "Polar Point", kKeyColour)));
    const CString where = pc::drawnAt(*grid, *point);
    auto answer = std::make_unique<MShape>(grid->removeElement(point), CString());
    answer->setDescription("a point at " + where);
    m_question->setWorkShape(std::unique_ptr<MShape>(grid.release()));
    m_question->setAnswerShape(std::move(answer));
}

// Writes the two families that cover every name of the point: the given radius with whole turns
// added, and the opposite radius with an odd number of half turns. For (2, 30°) in radians these
// are (2, π/6 + 2nπ) and (-2, π/6 + (2n + 1)π).
void MPolarCoordinatesGenerator::buildAllCoordinates(const Fields& o)
{
    appendPolarPoint(m_prompt, r1, theta1);
    const MExpression n("n");
    const MExpression opposite = simplified(MExpression(-r1));
    if (useRadians) {
        const MExpression pi = degreesToRadiansExpression(180.0);
        const MExpression twoN = simplified(MExpression(2) * n * pi, MExpression::CommandDivideOut);
        m_answer.appendItemToLine(0, MMathObject(MOrderedPair(MExpression(r1), angleExpression(theta1) + twoN)));
        m_answer.appendItemToLine(0, pc::text(" and "));
        const MExpression oddTurns = (MExpression(2) * n + MExpression(1)) * pi;
        m_answer.appendItemToLine(0, MMathObject(MOrderedPair(opposite, angleExpression(theta1) + oddTurns)));
    } else {
        // In degrees the half turn is folded into the starting angle, so both families can end in
        // the same "+ 360n". For (2, 30°) the second family is (-2, 210° + 360n°); for (2, -30°)
        // it starts at 150°.
        const MExpression turned = simplified(MExpression(normalizeDegrees(double(theta1 + 180))));
        const std::pair<MExpression, MExpression> families[] = {{MExpression(r1), MExpression(double(theta1))},
                                                                {opposite, turned}};
        bool first = true;
        for (const auto& [r, angle] : families) {
            if (!first)
                m_answer.appendItemToLine(0, pc::text(" and "));
            first = false;
            m_answer.appendItemToLine(0, pc::text("("));
            m_answer.appendItemToLine(0, MMathObject(r));
            m_answer.appendItemToLine(0, pc::text(", "));
            m_answer.appendItemToLine(0, MMathObject(angle));
            // The two escapes are the UTF-8 bytes of the degree sign. The character after them
            // must not be a hex digit, or the compiler would read it as part of the second escape.
            m_answer.appendItemToLine(0, pc::text("\xC2\xB0 + 360"));
            m_answer.appendItemToLine(0, MMathObject(n));
            m_answer.appendItemToLine(0, pc::text("\xC2\xB0)"));
        }
    }
    m_answer.appendItemToLine(1, pc::text(" where "));
    m_answer.appendItemToLine(1, MMathObject(n));
    m_answer.appendItemToLine(1, pc::text(" is an integer"));
    if (o.provideGraph)
        givePolarWorkSpace({{r1, theta1}}, "");
}

void MPolarCoordinatesGenerator::buildToRectangular(const Fields& o)
{
    appendPolarPoint(m_prompt, r1, theta1);
    m_answer.appendItemToLine(0, MMathObject(MOrderedPair(m_x, m_y)));
    if (!o.provideGraph || m_rebuilding)
        return;
    // The plane reaches as far as the largest radius, 4 in both cases, so the converted point lies
    // within the axes at any angle.
    auto plane = std::make_unique<MGeometryGraph>(-kPlaneRange, kPlaneRange, -kPlaneRange, kPlaneRange, kGraphSize,
                                                  kGraphSize, CString("Rectangular Graph"));
    plane->buildAxes(1, 1, 1, 1, MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain, 0);
    // The blank plane is copied before the point goes on: its description
    // must not tell where the answer lies.
    auto work = std::make_unique<MGeometryGraph>(*plane);
    // The text answer uses the exact m_x and m_y; only the drawn dot needs floating point values.
    // At 90° the cosine comes out as a tiny non-zero number, which snapped() turns into 0 before
    // it reaches the description.
    const double radians = double(theta1) * 3.141592653589793 / 180.0;
    auto dot = std::make_unique<MPointElement>(pc::snapped(r1 * std::cos(radians)), pc::snapped(r1 * std::sin(radians)),
                                               CString("Rectangular Point"));
    dot->style().setWidth(kPointWidth);
    dot->style().setColor(kKeyColour, pc::kOpaque);
    // The plane owns the dot from here on; the returned pointer is kept only to detach it again
    // for the answer shape.
    MPointElement* point = plane->addPointElement(std::move(dot));
    // The plane describes the point it was given where it put it.
    auto answer = std::make_unique<MShape>(plane->removeElement(point), CString());
    answer->setDescription(plane->description());
    m_question->setWorkShape(std::unique_ptr<MShape>(work.release()));
    m_question->setAnswerShape(std::move(answer));
    m_question->setAlwaysShowWorkShape(1);
    m_question->setShowAnswerWithWorkShape(1);
}

void MPolarCoordinatesGenerator::buildToPolar(const Fields& o)
{
    m_prompt.appendItemToLine(0, MMathObject(MOrderedPair(m_x, m_y)));
    // This matches the directions' condition r > 0 because buildQuestion draws only positive radii
    // and does not negate the angle for this kind.
    appendPolarPoint(m_answer, r1, theta1);
    if (o.provideGraph)
        givePolarWorkSpace({{r1, theta1}}, "");
}

void MPolarCoordinatesGenerator::buildDistance(const Fields& o)
{
    if (useRadians) {
        appendPolarPoint(m_prompt, r1, theta1);
        m_prompt.appendItemToLine(0, pc::text(", "));
        appendPolarPoint(m_prompt, r2, theta2);
    } else {
        // "(r1, θ1°), (r2, θ2°)" as one run of items.
        m_prompt.appendItemToLine(0, pc::text("("));
        m_prompt.appendItemToLine(0, MMathObject(MExpression(r1)));
        m_prompt.appendItemToLine(0, pc::text(", "));
        m_prompt.appendItemToLine(0, MMathObject(angleExpression(theta1)));
        m_prompt.appendItemToLine(0, pc::text(kDegreeSign));
        m_prompt.appendItemToLine(0, pc::text("), ("));
        m_prompt.appendItemToLine(0, MMathObject(MExpression(r2)));
        m_prompt.appendItemToLine(0, pc::text(", "));
        m_prompt.appendItemToLine(0, MMathObject(angleExpression(theta2)));
        m_prompt.appendItemToLine(0, pc::text("\xC2\xB0)"));
    }
    // The same four working values went through exactDistance in buildQuestion, so this is the
    // distance already compared with the recorded answer.
    const MExpression exact = exactDistance(r1, theta1, r2, theta2);
    double value = 0.0;
    if (!exact.evaluate(&value)) {
        m_restartRequested = true;
        return;
    }
    switch (o.answers) {
    case Exact:
        m_answer.appendItemToLine(0, MMathObject(exact));
        break;
    case Approximate:
        // The value is rounded to thousandths: √13 = 3.60555... is shown as 3.606.
        m_answer.appendItemToLine(0, MMathObject(MExpression(roundToFraction(value, pc::kRounding))));
        break;
    default:
        // This choice replaces the whole answer list, while the other two append one item to it.
        m_answer = roundedValueMathList(exact, pc::kRounding, false);
        break;
    }
    if (o.provideGraph)
        givePolarWorkSpace({{r1, theta1}, {r2, theta2}}, "Two Points");
}

void MPolarCoordinatesGenerator::buildQuestion(bool keepParameters)
{
    // The panel's rule holds for every record: a rectangular-to-polar set
    // never mixes units under directions that state one interval.
    const Fields o = m_options->withRules();
    if (!o.inRange()) {
        m_restartRequested = true;
        return;
    }
    const int kind = o.complexity;
    m_rebuilding = keepParameters;
    // Every choice of one question keeps the question's unit.
    if (!keepParameters)
        useRadians = o.unitsChoice == Radians || (o.unitsChoice == EitherUnits && percentChance(50)) ? 1 : 0;

    // Conversions draw a special angle so that the coordinates have exact values; the other kinds
    // use any multiple of 15° from 0 to 345. Rounding, not truncating, keeps a value just below a
    // whole degree from losing that degree.
    if (kind == ConvertCoordinatesGivenPolar || kind == ConvertCoordinatesGivenRectangular)
        theta1 = int(std::lround(randomSpecialAngle(false)));
    else
        theta1 = 15 * randomIntInRange(0, 23, false);
    // Negating gives a different angle, not another name for the same one: 45 becomes -45, which
    // is 315°. Everything computed below uses the signed value.
    if (kind != ConvertCoordinatesGivenRectangular && o.allowNegativeAngles && percentChance(50))
        theta1 = -theta1;
    // Cleared first so that the other kinds do not keep the second angle of an earlier build.
    theta2 = 0;
    if (kind == FindDistance && !drawSecondAngle(theta1, theta2)) {
        m_restartRequested = true;
        return;
    }
    const bool negativeRadii = o.allowNegativeDistances && kind != ConvertCoordinatesGivenRectangular;
    // The true argument leaves 0 out of the range. A zero radius would put the point at the pole,
    // where every angle names the same point and canonicalPoint could not tell equal points apart.
    r1 = negativeRadii ? randomIntInRange(-kMaxRadius, kMaxRadius, true) : randomIntInRange(1, kMaxRadius, false);
    r2 = negativeRadii ? randomIntInRange(-kMaxRadius, kMaxRadius, true) : randomIntInRange(1, kMaxRadius, false);

    MExpression cosine, sine;
    if (!exactTrigValue(TrigCosine, cosine, double(theta1), true)
        || !exactTrigValue(TrigSine, sine, double(theta1), true)) {
        m_restartRequested = true;
        return;
    }
    // The sign of the radius carries through the product: r1 = -2 at 60° gives x = -1 and y = -√3.
    m_x = simplified(MExpression(r1) * cosine);
    m_y = simplified(MExpression(r1) * sine);

    // A rebuilt problem is a wrong answer only when it is another point (or
    // another distance): the same point under other coordinates would be a
    // second right answer.
    const CanonicalPoint point = canonicalPoint(r1, theta1);
    if (kind == FindDistance) {
        double distance = 0.0;
        const MExpression exact = exactDistance(r1, theta1, r2, theta2);
        if (!exact.evaluate(&distance)) {
            m_restartRequested = true;
            return;
        }
        // The first build records its distance and each rebuild is tested against it. Equal exact
        // distances are refused, and with approximate answers so are distances that print alike:
        // 3.6056 and 3.6063 both show as 3.606.
        if (!keepParameters) {
            m_answerDistance = distance;
        } else if (std::abs(distance - m_answerDistance) < 1e-9
                   || (o.answers == Approximate
                       && roundToFraction(distance, pc::kRounding)
                              == roundToFraction(m_answerDistance, pc::kRounding))) {
            m_restartRequested = true;
            return;
        }
    } else if (!keepParameters) {
        // The same scheme for single points, compared in canonical form: if the answer is (3,
        // 210°), a rebuild that draws (-3, 30°) also gives 210° and radius 3 and is refused.
        m_answerPoint = point;
    } else if (point == m_answerPoint) {
        m_restartRequested = true;
        return;
    }

    switch (kind) {
    case PlotThePoint:
        buildPlot(o);
        break;
    case FindAllPolarCoordinates:
        buildAllCoordinates(o);
        break;
    case ConvertCoordinatesGivenPolar:
        buildToRectangular(o);
        break;
    case ConvertCoordinatesGivenRectangular:
        buildToPolar(o);
        break;
    default:
        buildDistance(o);
        break;
    }
    m_answerSpace = o.spacing();
    // The canonical form is recorded, not the drawn one, so (-3, 30°) and (3, 210°) leave the same
    // parameters.
    m_params[0] = point.degrees;
    m_params[1] = point.radius;
}
