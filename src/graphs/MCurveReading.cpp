#include "graphs/MCurveReading.h"

#include "graphs/MCurveHalving.h"
#include "graphs/MGeometryGraph.h"
#include "math/expression/MExpressionStepping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

using MCurveHalving::Middle;

// A branch's end this close to an edge, as a fraction of the window,
// stands on it.
constexpr double kOnEdgeFraction = 1e-9;
// A crossing of the window's edge on the chord between two samples that
// lies this many twips off the curve is found on the curve instead.
constexpr double kCrossingOffCurveTwips = 2.0;
// The two sides of a sample without a value agree within this fraction of
// the window where it is a hole.
constexpr double kHoleAgreement = 1e-6;
// A side settles where, read at these multiples of a rounding of the
// variable, its nearer change is at most this share of the farther one,
// give or take a rounding of the value: a smooth side's shrinks eightfold
// (a root's end nearly threefold), a pole's grows, a logarithm's stays.
constexpr double kSettlingReach[] = {64.0, 8.0, 1.0};
constexpr double kSettlingShare = 0.5;
constexpr double kSettlingRounding = 1e-9;
// Two values of the function are one within this share of the larger (or
// of 1, for values nearer 0): far above the roundings that reading a limit
// beside a place leaves, far below any step a window could show.
constexpr double kSameValueShare = 1e-9;

// A stroke between two points of the curve is read again at its middle,
// down to this many halvings, where the curve stands further from it than
// this (twips): within it the pen covers the curve.
constexpr double kBendTwips = 8.0;
constexpr int kBendHalvings = 6;

double twipsFromStroke(const MPoint& p, const MPoint& a, const MPoint& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    const double t = length == 0.0 ? 0.0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

} // namespace

MCurveReading::MCurveReading(const MGeometryGraph& plane, const MExpression& function, int variable,
                             bool functionOfX, double lo, double hi, double step)
    : m_plane(plane), m_function(function), m_variable(variable), m_functionOfX(functionOfX),
      m_evaluator(function, variable), m_lo(lo), m_hi(hi), m_step(step),
      m_poleSlack(kPoleSlack * step),
      m_noFloor(!function.containsKind(ExpressionGreatestInteger)),
      // A function that can be undefined nowhere and has no step (a
      // polynomial, however written) is searched for no jump: the search
      // probes every node beside every sample.
      m_mayBreak(function.canBreak()),
      // One that breaks only at poles and holes is searched for no finite
      // step: the scan finds those places.
      m_mayStep(m_mayBreak && mayStepFinitely(function)), m_xMin(plane.xMin()), m_xMax(plane.xMax()),
      m_yMin(plane.yMin()), m_yMax(plane.yMax())
{
    // No place is NaN: nothing is recalled before it is read.
    m_recalled.fill({std::numeric_limits<double>::quiet_NaN(), 0.0, false});
}

MCurveReading::~MCurveReading() = default;

// --- The function ----------------------------------------------------------------------

bool MCurveReading::valueAt(double t, double& value) const
{
    // A part may run past the doubles where the whole does not: beside
    // x = a from the right, 1/(1 + e^(1/(x - a))) still tends to 0.
    double v = 0.0;
    if (!m_evaluator.extendedValue(t, v) || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool MCurveReading::recalledValueAt(double t, double& value) const
{
    for (const Recalled& r : m_recalled) {
        if (r.t == t) {
            if (r.valued)
                value = r.value;
            return r.valued;
        }
    }
    return keptValueAt(t, value);
}

bool MCurveReading::keptValueAt(double t, double& value) const
{
    Recalled& r = m_recalled[m_recalledNext];
    m_recalledNext = (m_recalledNext + 1) % kRecalled;
    r.t = t;
    r.valued = valueAt(t, r.value);
    if (r.valued)
        value = r.value;
    return r.valued;
}

bool MCurveReading::jumpEndpoints(double a, double b, int& first, int& second) const
{
    // The jump test takes a place without a value for an open end; at a
    // hole the sample takes the hole's limit, and only the floors' own
    // steps tell (sin(x)/x + floor(1 - x/5) steps at 0, the hole of
    // (x + 1)/(x(x + 1)) beside a floor does not).
    if (knownHoleAt(a) || knownHoleAt(b))
        return m_function.classifyFloorJump(a, b, m_variable, first, second);
    return m_function.jumpEndpoints(a, b, char(m_variable), first, second);
}

MCurveReading::Probe MCurveReading::probe(double at, double toward) const
{
    Probe p{at, toward, 0.0, Side::None};
    if (recalledValueAt(at, p.value))
        p.side = sideOf(p.value);
    return p;
}

MCurveReading::Probe MCurveReading::valuesBegin(const Probe& outside, const Probe& inside) const
{
    if (inside.side == Side::None)
        return outside;
    double without = outside.at;
    Probe with = inside;
    MCurveHalving::halve(with.at, without, kEdgeBisections, [&](double middle) {
        const Probe p = probe(middle, outside.toward);
        if (p.side == Side::None)
            return Middle::BecomesTo;
        with = p;
        return Middle::BecomesFrom;
    });
    with.toward = outside.toward;
    return with;
}

MCurveReading::Side MCurveReading::sideOf(double value) const
{
    const auto [low, high] = dependentWindow();
    if (value > high)
        return Side::Above;
    if (value < low)
        return Side::Below;
    return Side::Inside;
}

// --- Poles and holes ------------------------------------------------------------------

void MCurveReading::findPoles()
{
    // A pole between two samples ends a piece as a jump does, wherever it
    // lies: the samples snap only onto nice values.
    if (!m_mayBreak)
        return;
    m_breaks = m_function.numericBreaks(m_lo, m_hi, char(m_variable), m_step);
}

std::span<const double> MCurveReading::polesBetween(double a, double b) const
{
    const std::vector<double>& poles = m_breaks.poles;
    if (poles.empty())
        return {};
    const auto [low, high] = std::minmax(a, b);
    const auto first = std::lower_bound(poles.begin(), poles.end(), low - m_poleSlack);
    const auto last = std::upper_bound(first, poles.end(), high + m_poleSlack);
    return {first, last};
}

MCurveReading::End MCurveReading::edgeToward(double inside, double insideValue, double outside) const
{
    // Where the branch leaves by an edge, the search stops once it stands
    // a rounding inside it, and the point is put on the edge: whatever form
    // the function is written in, it ends there. It leaves the window only
    // where it has values beyond the edge: a branch that tends to a limit
    // on the edge, or whose values end there, stops on it.
    // Named, not bound: a lambda may not capture a structured binding.
    const std::pair<double, double> window = dependentWindow();
    const double low = window.first;
    const double high = window.second;
    const double onEdge = kOnEdgeFraction * (high - low);
    const auto onEdgeOf = [&](double value) -> std::optional<double> {
        if (high - value <= onEdge)
            return high;
        if (value - low <= onEdge)
            return low;
        return std::nullopt;
    };
    double value = insideValue;
    double v = 0.0;
    bool beyond = recalledValueAt(outside, v) && !onPlane(outside, v);
    bool onAnEdge = false;
    const MCurveHalving::Outcome outcome = MCurveHalving::halve(inside, outside, kEdgeBisections, [&](double middle) {
        // The stretch read last may already end on the edge.
        if (onEdgeOf(value))
            return Middle::Ends;
        if (!valueAt(middle, v))
            return Middle::BecomesTo;
        if (!onPlane(middle, v)) {
            beyond = true;
            return Middle::BecomesTo;
        }
        value = v;
        return Middle::BecomesFrom;
    });
    if (outcome != MCurveHalving::Outcome::Exhausted) {
        if (const std::optional<double> edge = onEdgeOf(value)) {
            value = *edge;
            onAnEdge = true;
        } else if (outcome == MCurveHalving::Outcome::Neighbours && valueAt(outside, v)
                   && sideOf(v) != Side::Inside) {
            // Between two neighbouring doubles the branch crosses the edge
            // that the value beyond lies past: a logarithm beside its pole
            // climbs by more than a rounding of the window from one to the
            // next.
            value = sideOf(v) == Side::Above ? high : low;
            onAnEdge = true;
            beyond = true;
        }
    }
    // A branch that meets the edge at a sample has not been read beyond it.
    for (const double fraction : {0.5, 1.0 / 64, 1.0 / 4096}) {
        if (!onAnEdge || beyond)
            break;
        const double past = inside + (outside - inside) * fraction;
        beyond = valueAt(past, v) && !onPlane(past, v);
    }
    return {plotted(inside, value), onAnEdge && beyond};
}

bool MCurveReading::isolatedGap(double t) const
{
    const double beside = m_poleSlack;
    double before = 0.0;
    double after = 0.0;
    return valueAt(t - beside, before) && onPlane(t - beside, before) && valueAt(t + beside, after)
        && onPlane(t + beside, after);
}

std::optional<double> MCurveReading::settledBeside(double t, double direction) const
{
    std::array<double, std::size(kSettlingReach)> values{};
    for (size_t i = 0; i < values.size(); ++i) {
        if (!valueAt(t + direction * kSettlingReach[i] * kPoleSlack * m_step, values[i]))
            return std::nullopt;
    }
    const double rounding = kSettlingRounding * std::max(1.0, std::abs(values[2]));
    if (std::abs(values[2] - values[1]) > kSettlingShare * std::abs(values[1] - values[0]) + rounding)
        return std::nullopt;
    return values[2];
}

std::optional<MPoint> MCurveReading::finiteSideOfPole(double pole, double side) const
{
    double value = 0.0;
    if (valueAt(pole, value))
        return std::nullopt;
    // Read where it settles, the limit is carried on to the pole itself.
    const std::optional<double> limit = settledBeside(pole, side) ? limitBeside(pole, side) : std::nullopt;
    if (!limit)
        return std::nullopt;
    return roundedPoint(pole, *limit);
}

std::optional<MPoint> MCurveReading::openEndOfValues(double end, double outward) const
{
    double value = 0.0;
    double inside = end;
    double outside = end + outward * m_poleSlack;
    if (!valueAt(inside, value) || valueAt(outside, value))
        return std::nullopt;
    // The two neighbouring places the values end between.
    MCurveHalving::halve(inside, outside, kEdgeBisections, [&](double middle) {
        return valueAt(middle, value) ? Middle::BecomesFrom : Middle::BecomesTo;
    });
    double limit = 0.0;
    if (!valueAt(inside, limit) || !settledBeside(outside, -outward)
        || m_evaluator.valueOntoDomainEdges(outside, value))
        return std::nullopt;
    return roundedPoint(outside, limit);
}

MPoint MCurveReading::roundedPoint(double t, double value) const
{
    const auto rounded = [](double v, double rounding) {
        // A whole power of ten, so that the division rounds once; + 0.0
        // names -0 as 0.
        const double scale = std::pow(10.0, -std::floor(std::log10(rounding)));
        const double r = std::round(v * scale) / scale + 0.0;
        return std::abs(r - v) <= rounding ? r : v;
    };
    const auto [low, high] = dependentWindow();
    return plotted(rounded(t, m_poleSlack), rounded(value, kOnEdgeFraction * (high - low)));
}

std::optional<double> MCurveReading::limitBeside(double t, double direction) const
{
    double near = 0.0;
    double far = 0.0;
    if (!valueAt(t + direction * m_poleSlack, near) || !valueAt(t + direction * 2 * m_poleSlack, far))
        return std::nullopt;
    return 2 * near - far;
}

bool MCurveReading::sameValue(double a, double b)
{
    return std::abs(a - b) <= kSameValueShare * std::max({1.0, std::abs(a), std::abs(b)});
}

bool MCurveReading::agreeAsHole(double before, double after) const
{
    const auto [low, high] = dependentWindow();
    return std::abs(after - before) <= kHoleAgreement * (high - low);
}

const MPoint* MCurveReading::firstKnownHole(double a, double b) const
{
    const std::vector<MPoint>& holes = m_breaks.holes;
    if (holes.empty())
        return nullptr;
    const auto near = std::lower_bound(holes.begin(), holes.end(), a - m_poleSlack,
                                       [](const MPoint& hole, double at) { return hole.x < at; });
    return near == holes.end() || near->x > b + m_poleSlack ? nullptr : &*near;
}

std::optional<double> MCurveReading::knownHoleAt(double t) const
{
    if (const MPoint* hole = firstKnownHole(t, t))
        return hole->y;
    return std::nullopt;
}

std::optional<MPoint> MCurveReading::knownHoleBetween(double a, double b) const
{
    if (const MPoint* hole = firstKnownHole(a, b))
        return plotted(hole->x, hole->y);
    return std::nullopt;
}

std::optional<double> MCurveReading::holeAt(double t) const
{
    if (const std::optional<double> limit = knownHoleAt(t))
        return limit;
    // A logarithm's pole on the sample has the same value a rounding to
    // either side: it is no hole.
    if (!polesBetween(t, t).empty())
        return std::nullopt;
    const double beside = m_poleSlack;
    double before = 0.0;
    double after = 0.0;
    if (!recalledValueAt(t - beside, before) || !recalledValueAt(t + beside, after))
        return std::nullopt;
    if (!agreeAsHole(before, after))
        return std::nullopt;
    return (before + after) / 2;
}

// --- The window ------------------------------------------------------------------------

bool MCurveReading::edgeCrossing(const MPoint& from, const MPoint& to, MPoint& crossing) const
{
    const auto between = [](double edge, double a, double b) {
        return (a < edge && edge < b) || (b < edge && edge < a);
    };
    for (double edge : {double(m_plane.xMin()), double(m_plane.xMax())}) {
        if (between(edge, from.x, to.x)) {
            const double f = (edge - from.x) / (to.x - from.x);
            crossing = MPoint(edge, from.y + f * (to.y - from.y));
            refineCrossing(from, to, crossing);
            return true;
        }
    }
    for (double edge : {double(m_plane.yMax()), double(m_plane.yMin())}) {
        if (between(edge, from.y, to.y)) {
            const double f = (edge - from.y) / (to.y - from.y);
            crossing = MPoint(from.x + f * (to.x - from.x), edge);
            refineCrossing(from, to, crossing);
            return true;
        }
    }
    return false;
}

void MCurveReading::refineCrossing(const MPoint& from, const MPoint& to, MPoint& crossing) const
{
    // The chord between two samples stands for the curve where it bends
    // little; where the function runs far from it (e^(-1/(x + 62)) climbs
    // from 7 to past the doubles within one step), the crossing is halved
    // for on the curve itself. A polynomial bends too gently for that.
    //
    // Where the chord meets the end of the sampled range instead, the
    // function is read there: beside a pole (sec(2x + 0.3) at x = 10) the
    // chord runs far from it, and the curve may leave by the top or bottom
    // first.
    const bool onSide = !onDependentEdge(crossing);
    if (!onSide && !m_mayBreak)
        return;
    double value = 0.0;
    const bool valued = valueAt(independentOf(crossing), value);
    if (valued && twipsOf(std::abs(value - dependentOf(crossing))) <= kCrossingOffCurveTwips)
        return;
    if (onSide && (!valued || sideOf(value) == Side::Inside)) {
        if (valued)
            crossing = plotted(independentOf(crossing), value);
        return;
    }
    const bool fromInside = m_plane.containsPoint(from);
    const MPoint& inside = fromInside ? from : to;
    const MPoint& outside = fromInside ? to : from;
    const End edge = edgeToward(independentOf(inside), dependentOf(inside), independentOf(outside));
    if (onDependentEdge(edge.point))
        crossing = edge.point;
}

std::optional<MPoint> MCurveReading::ontoWindow(const MPoint& point) const
{
    const auto onto = [](double value, double low, double high) -> std::optional<double> {
        const double rounding = kOnEdgeFraction * (high - low);
        if (value < low)
            return low - value <= rounding ? std::optional(low) : std::nullopt;
        if (value > high)
            return value - high <= rounding ? std::optional(high) : std::nullopt;
        return value;
    };
    const std::optional<double> x = onto(point.x, m_xMin, m_xMax);
    const std::optional<double> y = onto(point.y, m_yMin, m_yMax);
    if (!x || !y)
        return std::nullopt;
    return MPoint(*x, *y);
}

bool MCurveReading::samePlace(const MPoint& a, const MPoint& b) const
{
    return std::abs(a.x - b.x) <= kOnEdgeFraction * (m_xMax - m_xMin)
        && std::abs(a.y - b.y) <= kOnEdgeFraction * (m_yMax - m_yMin);
}

void MCurveReading::bendsBetween(const MPoint& from, const MPoint& to,
                                 const std::function<void(const MPoint&)>& visit) const
{
    bendsBetween(from, to, kBendHalvings, visit);
}

void MCurveReading::bendsBetween(const MPoint& from, const MPoint& to, int halvings,
                                 const std::function<void(const MPoint&)>& visit) const
{
    const double t = (independentOf(from) + independentOf(to)) / 2;
    double value = 0.0;
    if (halvings == 0 || !valueAt(t, value) || !onPlane(t, value))
        return;
    const MPoint middle = plotted(t, value);
    if (!bendsAway(middle, from, to))
        return;
    bendsBetween(from, middle, halvings - 1, visit);
    visit(middle);
    bendsBetween(middle, to, halvings - 1, visit);
}

bool MCurveReading::bendsAway(const MPoint& point, const MPoint& from, const MPoint& to) const
{
    return twipsFromStroke(m_plane.drawingPointOf(point), m_plane.drawingPointOf(from), m_plane.drawingPointOf(to))
         > kBendTwips;
}

bool MCurveReading::onDependentEdge(const MPoint& point) const
{
    const auto [low, high] = dependentWindow();
    const double value = dependentOf(point);
    return value == low || value == high;
}

double MCurveReading::twipsOf(double difference) const
{
    const auto [low, high] = dependentWindow();
    const double length = m_functionOfX ? m_plane.plotHeight() : m_plane.plotWidth();
    return difference * length / (high - low);
}
