#include "graphs/MCurveTracer.h"

#include "core/NumericUtilities.h"
#include "geometry/MElementStyle.h"
#include "geometry/MPointElement.h"
#include "geometry/MPolyLine.h"
#include "geometry/MSimplePolyLine.h"
#include "graphs/MGeometryGraph.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Samples lie about this many twips apart along the independent axis.
constexpr double kSampleSpacing = 14.0;
constexpr double kDefaultMinStep = 0.01;
// The position before the first sample.
constexpr double kNoPreviousSample = -999.0;
// Bisection stops at this fraction of its first bracket.
constexpr double kBisectionFraction = 1e-6;
// Where a branch meets the window's edge beside a pole, found by halving
// the gap to the pole until it stands a rounding inside the edge, no
// double lies between, or this many times.
constexpr int kEdgeBisections = 64;
// A pole this fraction of a step outside two samples lies on one of them;
// a sample this close to a hole (or a pole) shows the function on both of
// its sides.
constexpr double kPoleSlack = 1e-6;
// A branch's end this close to an edge, as a fraction of the window,
// stands on it.
constexpr double kOnEdgeFraction = 1e-9;
// The search for where a branch beside a pole turns back toward the window
// narrows its bracket this many times.
constexpr int kTurnIterations = 64;
const double kTurnSection = (std::sqrt(5.0) - 1.0) / 2.0;
// A piece end this close to the window edge (twips) points out of it.
constexpr double kArrowEdgeDistance = 180.0;
constexpr double kPieceArrowScale = 1.0;
// Inner points turning by less than this are dropped.
constexpr double kStraightLimitDegrees = 179.5;
constexpr int kCurveWidth = 20;
// A piece no longer than this (twips) is a point.
constexpr double kPointExtent = 0.01;

// Positions samples snap to, so that they land on the whole numbers and
// other nice values where floor functions jump.
constexpr double kPlainSnaps[] = {1.0 / 12, 0.1, 0.2, 0.25, 1.0 / 3, 0.5, 1, 2, 5};
constexpr double kDegreeSnaps[] = {15, 30, 45, 60, 90, 180, 360};
constexpr double kRadianSnaps[] = {std::numbers::pi / 12, std::numbers::pi / 4, std::numbers::pi / 3,
                                   std::numbers::pi / 2,  std::numbers::pi,     2 * std::numbers::pi};
constexpr double kSnapFraction = 0.9;

} // namespace

MCurveTracer::MCurveTracer(MGeometryGraph& plane, const MExpression& function, int variable, bool functionOfX,
                           double lo, double hi, double minStep)
    : m_plane(plane), m_function(function), m_variable(variable), m_functionOfX(functionOfX),
      m_evaluator(function, variable), m_lo(lo), m_hi(hi), m_step(chooseStep(minStep)), m_snap(chooseSnap()),
      m_noFloor(!function.containsKind(ExpressionGreatestInteger)),
      // A function that can be undefined nowhere and has no step (a
      // polynomial, however written) is searched for no jump: the search
      // probes every node beside every sample.
      m_mayBreak(function.canBreak()), m_t(lo), m_previous(kNoPreviousSample)
{
}

MCurveTracer::~MCurveTracer() = default;

// --- Samples ---------------------------------------------------------------------------

double MCurveTracer::chooseStep(double minStep) const
{
    const double length = m_functionOfX ? m_plane.plotWidth() : m_plane.plotHeight();
    if (minStep <= 0.0)
        minStep = kDefaultMinStep;
    // However long the plot, the window is sampled a bounded number of
    // times.
    return std::max({(m_hi - m_lo) * kSampleSpacing / length, minStep,
                     (m_hi - m_lo) / MGeometryGraph::kMaxCurveSamples});
}

double MCurveTracer::chooseSnap() const
{
    const int unitKind = m_functionOfX ? m_plane.xUnitKind() : m_plane.yUnitKind();
    std::span<const double> snaps;
    if (unitKind == MGeometryGraph::UnitPlain)
        snaps = kPlainSnaps;
    else if (unitKind == MGeometryGraph::UnitDegrees)
        snaps = kDegreeSnaps;
    else if (unitKind == MGeometryGraph::UnitRadians)
        snaps = kRadianSnaps;
    for (double c : snaps) {
        if (m_step < kSnapFraction * c)
            return c;
    }
    return 0.0;
}

bool MCurveTracer::advance()
{
    const double next = m_t + m_step;
    if (!(next > m_t))
        return false;
    m_previous = m_t;
    m_t = next;
    if (m_snap > 0.0) {
        const double snapped = std::round(m_t / m_snap) * m_snap;
        if (m_previous < snapped && snapped < m_t)
            m_t = snapped;
    }
    return true;
}

bool MCurveTracer::valueAt(double t, double& value) const
{
    double v = 0.0;
    if (!m_evaluator(t, v) || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

MPoint MCurveTracer::plotted(double t, double value) const
{
    return m_functionOfX ? MPoint(t, value) : MPoint(value, t);
}

bool MCurveTracer::onPlane(double t, double value) const
{
    return m_plane.containsPoint(plotted(t, value));
}

// --- Poles -----------------------------------------------------------------------------

void MCurveTracer::findPoles()
{
    // A pole between two samples ends a piece as a jump does, wherever it
    // lies: the samples snap only onto nice values.
    if (!m_mayBreak)
        return;
    m_breaks = m_function.numericBreaks(m_lo, m_hi, char(m_variable), m_step);
    m_poles = m_breaks.poles;
    m_poleSlack = kPoleSlack * m_step;
}

std::span<const double> MCurveTracer::polesBetween(double a, double b) const
{
    sort2Doubles(a, b);
    const auto first = std::lower_bound(m_poles.begin(), m_poles.end(), a - m_poleSlack);
    const auto last = std::upper_bound(first, m_poles.end(), b + m_poleSlack);
    return {first, last};
}

MPoint MCurveTracer::edgeToward(double inside, double insideValue, double outside) const
{
    // Where the branch leaves by an edge, the search stops once it stands
    // a rounding inside it, and the point is put on the edge: whatever form
    // the function is written in, it ends there.
    const auto [low, high] = dependentWindow();
    const double onEdge = kOnEdgeFraction * (high - low);
    double value = insideValue;
    for (int i = 0; i < kEdgeBisections; ++i) {
        if (high - value <= onEdge) {
            value = high;
            break;
        }
        if (value - low <= onEdge) {
            value = low;
            break;
        }
        const double middle = inside + (outside - inside) / 2;
        double v = 0.0;
        if (middle == inside || middle == outside)
            break;
        if (valueAt(middle, v) && onPlane(middle, v)) {
            inside = middle;
            value = v;
        } else {
            outside = middle;
        }
    }
    return plotted(inside, value);
}

bool MCurveTracer::isolatedGap(double t) const
{
    const double beside = kPoleSlack * m_step;
    double before = 0.0;
    double after = 0.0;
    return valueAt(t - beside, before) && onPlane(t - beside, before) && valueAt(t + beside, after)
        && onPlane(t + beside, after);
}

// --- Pieces ----------------------------------------------------------------------------

std::unique_ptr<MShape> MCurveTracer::trace(Colors colors, bool markJumps)
{
    m_colors = colors;
    m_markJumps = markJumps;
    findPoles();
    m_defined = valueAt(m_t, m_value);
    while (m_t < m_hi) {
        const std::optional<Skipped> skipped = skipToThePlane();
        if (!skipped)
            break;
        const MPoint start = pieceStart(*skipped);
        if (skipped->any && !skipped->defined && nearlyEqual(m_t, m_hi))
            break;
        const PieceEnd end = tracePiece(start);
        if (m_markJumps && end.atJump)
            markJump(m_previous, m_t, end.first, end.second);
        if (m_t > m_hi || m_stuck)
            break;
    }
    if (m_curve)
        m_curve->setColorRecursively(m_colors.curve);
    return std::move(m_curve);
}

std::optional<MCurveTracer::Skipped> MCurveTracer::skipToThePlane()
{
    Skipped skipped;
    while (!(m_defined && onPlane(m_t, m_value))) {
        skipped.any = true;
        skipped.defined = m_defined;
        if (m_defined)
            skipped.point = plotted(m_t, m_value);
        m_previousDefined = m_defined;
        const double previousValue = m_value;
        if (!advance())
            return std::nullopt;
        m_defined = valueAt(m_t, m_value);
        int first = 0;
        int second = 0;
        const bool jumped = jumpAt(first, second);
        if (jumped && m_markJumps)
            markJump(m_previous, m_t, first, second);
        drawPassingBranches(m_previous, m_previousDefined, previousValue, jumped);
        if (m_t > m_hi)
            return std::nullopt;
    }
    return skipped;
}

MPoint MCurveTracer::pieceStart(const Skipped& skipped)
{
    MPoint start = plotted(m_t, m_value);
    if (const std::span<const double> poles = polesBetween(m_previous, m_t); !poles.empty()) {
        start = edgeToward(m_t, m_value, poles.back());
    } else if (skipped.any && !nearlyEqual(m_t, m_lo)) {
        if (skipped.defined) {
            MPoint crossing;
            if (skipped.point && edgeCrossing(*skipped.point, start, crossing))
                start = crossing;
        } else if (!m_curve) {
            refineFirstStart(start);
        } else if (!isolatedGap(m_previous)) {
            // A later branch begins between the samples as the first does.
            start = edgeToward(m_t, m_value, m_previous);
        }
    }
    return start;
}

void MCurveTracer::refineFirstStart(MPoint& start)
{
    // Bisect for the lowest position on the plane.
    const double d = std::min(m_t - m_lo, m_step);
    double low = m_t - d;
    double high = m_t;
    struct Best
    {
        double t;
        double value;
        bool inWindow;
    };
    std::optional<Best> best;
    while (high - low >= d * kBisectionFraction) {
        const double mid = (low + high) / 2;
        double v = 0.0;
        if (!valueAt(mid, v)) {
            low = mid;
        } else if (!onPlane(mid, v)) {
            low = mid;
            if (!best || mid > best->t || best->inWindow)
                best = Best{mid, v, false};
        } else {
            high = mid;
            if (!best || (best->inWindow && mid < best->t))
                best = Best{mid, v, true};
        }
    }
    if (best && !nearlyEqual(best->t, m_t)) {
        const MPoint accepted = start;
        m_t = best->t;
        m_value = best->value;
        start = plotted(m_t, m_value);
        MPoint crossing;
        if (edgeCrossing(accepted, start, crossing))
            start = crossing;
    }
}

MCurveTracer::PieceEnd MCurveTracer::tracePiece(const MPoint& start)
{
    if (!m_curve)
        m_curve = std::make_unique<MShape>(CString("Curve"));
    auto piece = std::make_unique<MPolyLine>(CString());
    piece->addPoint(m_plane.drawingPointOf(start));
    const MPoint sample = plotted(m_t, m_value);
    MPoint last = start;
    int pointCount = 1;
    const auto append = [&](const MPoint& point) {
        piece->addPoint(m_plane.drawingPointOf(point));
        last = point;
        ++pointCount;
    };
    PieceEnd end;
    while (true) {
        m_previousDefined = m_defined;
        if (!advance()) {
            m_stuck = true;
            break;
        }
        const double lastValue = m_value;
        m_defined = valueAt(m_t, m_value);
        if (const std::span<const double> poles = polesBetween(m_previous, m_t); !poles.empty()) {
            const MPoint edge = edgeToward(m_previous, lastValue, poles.front());
            if (edge != last)
                append(edge);
            finishPiece(std::move(piece), start, last, pointCount, sample);
            drawBranchesFrom(poles.front(), true);
            return end;
        }
        if (jumpAt(end.first, end.second)) {
            end.atJump = true;
            break;
        }
        if (!m_defined) {
            // Where the values end between the samples, the piece runs on
            // to their end, or to the edge it leaves by.
            if (!isolatedGap(m_t)) {
                const MPoint edge = edgeToward(m_previous, lastValue, m_t);
                if (edge != last)
                    append(edge);
            }
            break;
        }
        const MPoint here = plotted(m_t, m_value);
        if (!m_plane.containsPoint(here)) {
            MPoint crossing;
            if (edgeCrossing(last, here, crossing))
                append(crossing);
            break;
        }
        append(here);
        if (!(m_t <= m_hi))
            break;
    }
    finishPiece(std::move(piece), start, last, pointCount, sample);
    return end;
}

void MCurveTracer::finishPiece(std::unique_ptr<MPolyLine> piece, const MPoint& start, const MPoint& last,
                               int pointCount, std::optional<MPoint> sample)
{
    MElementStyle style(m_colors.curve, kCurveWidth, MElementStyle::DefaultPenStyle);
    style.setColor(m_colors.curve, kOpaque);
    piece->style() = style;
    piece->applyStyleToAll();
    std::optional<MPoint> dot = start;
    // Where the values begin and end within a rounding of one sample (as
    // those of asin(sec x) do about each multiple of π), the piece is the
    // dot that sample alone would have been; a branch no sample shows is
    // then nothing.
    if (pointCount >= 2 && spansAPoint(*piece)) {
        pointCount = 1;
        dot = sample;
    }
    if (pointCount >= 2) {
        if (m_noFloor && isNearEdge(start, kArrowEdgeDistance))
            piece->addStartArrow(kPieceArrowScale);
        if (m_noFloor && isNearEdge(last, kArrowEdgeDistance))
            piece->addEndArrow(kPieceArrowScale);
        piece->dropStraightPoints(kStraightLimitDegrees);
        m_curve->addElement(std::move(piece));
    } else if (dot && m_plane.containsPoint(*dot)) {
        m_curve->addElement(std::make_unique<MPointElement>(m_plane.drawingPointOf(*dot), CString()));
    }
}

bool MCurveTracer::spansAPoint(const MPolyLine& piece)
{
    const MSimplePolyLine* line = piece.curve();
    if (!line || line->pointCount() == 0)
        return true;
    const MPoint first = line->point(0);
    for (int i = 1; i < line->pointCount(); ++i) {
        if (first.distanceTo(line->point(i)) > kPointExtent)
            return false;
    }
    return true;
}

// --- Branches no sample shows -----------------------------------------------------------

void MCurveTracer::drawPassingBranches(double from, bool fromDefined, double fromValue, bool jumped)
{
    if (polesBetween(from, m_t).empty()) {
        // Past the end of the range (a domain's end) nothing is drawn that
        // no sample shows.
        if (jumped || !fromDefined || !m_defined || m_t > m_hi)
            return;
        const Probe a{from, from, fromValue, sideOf(fromValue)};
        const Probe b{m_t, m_t, m_value, sideOf(m_value)};
        if (a.side != Side::Inside && b.side != Side::Inside && a.side != b.side)
            drawPassage(a, b, false);
        return;
    }
    drawBranchesFrom(from, false);
}

void MCurveTracer::drawBranchesFrom(double from, bool fromPole)
{
    double at = from;
    bool atPole = fromPole;
    for (double pole : polesBetween(from, m_t)) {
        drawBranch(at, atPole, pole, true);
        at = pole;
        atPole = true;
    }
    if (!(m_defined && onPlane(m_t, m_value)))
        drawBranch(at, true, std::min(m_t, m_hi), false);
}

void MCurveTracer::drawBranch(double from, bool fromPole, double to, bool toPole)
{
    if (!(from < to))
        return;
    // A pole is read just beside it, well inside the stretch.
    const double beside = std::min(kPoleSlack * m_step, (to - from) / 4);
    Probe a = probe(fromPole ? from + beside : from, from);
    Probe b = probe(toPole ? to - beside : to, to);
    if (a.side == Side::None && b.side == Side::None)
        return;
    if (a.side == Side::None)
        a = valuesBegin(a, b);
    else if (b.side == Side::None)
        b = valuesBegin(b, a);
    drawPassage(a, b, fromPole && toPole);
}

void MCurveTracer::drawPassage(const Probe& from, const Probe& to, bool mayTurn)
{
    if (from.side == Side::None || to.side == Side::None)
        return;
    std::optional<Probe> inside;
    if (from.side == Side::Inside) {
        inside = from;
    } else if (to.side == Side::Inside) {
        inside = to;
    } else if (from.side != to.side) {
        inside = insideBetween(from, to);
    } else if (mayTurn) {
        const Probe turn = turnBetween(from, to);
        if (turn.side == Side::Inside) {
            inside = turn;
        } else if (turn.side != Side::None && turn.side != from.side) {
            // Through the whole window and back.
            drawPassage(from, turn, false);
            drawPassage(turn, to, false);
            return;
        }
    }
    if (!inside)
        return;
    const MPoint points[] = {edgeToward(inside->at, inside->value, from.toward), plotted(inside->at, inside->value),
                             edgeToward(inside->at, inside->value, to.toward)};
    addBranchPiece(points);
}

MCurveTracer::Probe MCurveTracer::probe(double at, double toward) const
{
    Probe p{at, toward, 0.0, Side::None};
    if (valueAt(at, p.value))
        p.side = sideOf(p.value);
    return p;
}

MCurveTracer::Probe MCurveTracer::valuesBegin(const Probe& outside, const Probe& inside) const
{
    if (inside.side == Side::None)
        return outside;
    double without = outside.at;
    Probe with = inside;
    for (int i = 0; i < kEdgeBisections; ++i) {
        const double middle = with.at + (without - with.at) / 2;
        if (middle == with.at || middle == without)
            break;
        const Probe p = probe(middle, outside.toward);
        if (p.side == Side::None)
            without = middle;
        else
            with = p;
    }
    with.toward = outside.toward;
    return with;
}

std::optional<MCurveTracer::Probe> MCurveTracer::insideBetween(Probe a, Probe b) const
{
    for (int i = 0; i < kEdgeBisections; ++i) {
        const double middle = a.at + (b.at - a.at) / 2;
        if (middle == a.at || middle == b.at)
            break;
        const Probe p = probe(middle, middle);
        if (p.side == Side::None)
            return std::nullopt;
        if (p.side == Side::Inside)
            return p;
        (p.side == a.side ? a : b) = p;
    }
    // The branch steps across the window without a value inside it: a
    // jump, or a pole no search found.
    return std::nullopt;
}

MCurveTracer::Probe MCurveTracer::turnBetween(const Probe& a, const Probe& b) const
{
    // Above the window the turn is the least value, below it the greatest.
    const double sign = a.side == Side::Above ? 1.0 : -1.0;
    double low = a.at;
    double high = b.at;
    Probe best = sign * a.value <= sign * b.value ? a : b;
    for (int i = 0; i < kTurnIterations && best.side == a.side; ++i) {
        const Probe c = probe(high - kTurnSection * (high - low), 0.0);
        const Probe d = probe(low + kTurnSection * (high - low), 0.0);
        if (c.side == Side::None || d.side == Side::None)
            return Probe{};
        if (sign * c.value < sign * d.value)
            high = d.at;
        else
            low = c.at;
        for (const Probe* p : {&c, &d}) {
            if (sign * p->value < sign * best.value)
                best = *p;
        }
    }
    best.toward = best.at;
    return best;
}

void MCurveTracer::addBranchPiece(std::span<const MPoint> points)
{
    auto piece = std::make_unique<MPolyLine>(CString());
    std::optional<MPoint> last;
    int count = 0;
    for (const MPoint& point : points) {
        if (last && point == *last)
            continue;
        piece->addPoint(m_plane.drawingPointOf(point));
        last = point;
        ++count;
    }
    if (count < 2)
        return;
    if (!m_curve)
        m_curve = std::make_unique<MShape>(CString("Curve"));
    finishPiece(std::move(piece), points.front(), *last, count, std::nullopt);
}

MCurveTracer::Side MCurveTracer::sideOf(double value) const
{
    const auto [low, high] = dependentWindow();
    if (value > high)
        return Side::Above;
    if (value < low)
        return Side::Below;
    return Side::Inside;
}

// --- Marks -----------------------------------------------------------------------------

bool MCurveTracer::jumpAt(int& first, int& second) const
{
    first = second = MExpression::kEndNone;
    // A node without a value leaves the whole without one, so where both
    // samples have values only a floor can step between them; where
    // neither has one, a step has no end to mark (nor does the search,
    // which probes every node, would be wasted).
    if (!m_mayBreak || (m_noFloor && m_previousDefined && m_defined) || (!m_previousDefined && !m_defined))
        return false;
    // Beside a pole the function grows without bound: its sides have no
    // ends to mark, however gently they climb at the probes of the test.
    if (!polesBetween(m_previous, m_t).empty())
        return false;
    return m_function.jumpEndpoints(m_previous, m_t, char(m_variable), first, second);
}

void MCurveTracer::markJump(double p, double q, int first, int second)
{
    // An open end is the limit of one side at the jump, which lies at the
    // other sample (samples snap onto the whole numbers where floors jump):
    // drawn at the sample itself it would stand a step off the jump, and
    // the description would name that odd position.
    const auto markEnd = [&](double at, double jump, int kind, bool circleAllowed) {
        double value = 0.0;
        if (kind == MExpression::kEndNone || !valueAt(at, value))
            return;
        if (kind == MExpression::kEndClosed) {
            if (!onPlane(at, value))
                return;
            if (MPointElement* dot = m_plane.addPointAt(plotted(at, value)))
                dot->style().setColor(m_colors.mark, kOpaque);
        } else if (circleAllowed && onPlane(jump, value)) {
            m_plane.addOpenCircle(plotted(jump, value), m_colors.mark);
        }
    };
    markEnd(p, q, first, true);
    markEnd(q, p, second, q < m_hi);
}

// --- The window ------------------------------------------------------------------------

std::pair<double, double> MCurveTracer::dependentWindow() const
{
    return m_functionOfX ? std::pair<double, double>(m_plane.yMin(), m_plane.yMax())
                         : std::pair<double, double>(m_plane.xMin(), m_plane.xMax());
}

bool MCurveTracer::edgeCrossing(const MPoint& from, const MPoint& to, MPoint& crossing) const
{
    const auto between = [](double edge, double a, double b) {
        return (a < edge && edge < b) || (b < edge && edge < a);
    };
    for (double edge : {double(m_plane.xMin()), double(m_plane.xMax())}) {
        if (between(edge, from.x, to.x)) {
            const double f = (edge - from.x) / (to.x - from.x);
            crossing = MPoint(edge, from.y + f * (to.y - from.y));
            return true;
        }
    }
    for (double edge : {double(m_plane.yMax()), double(m_plane.yMin())}) {
        if (between(edge, from.y, to.y)) {
            const double f = (edge - from.y) / (to.y - from.y);
            crossing = MPoint(from.x + f * (to.x - from.x), edge);
            return true;
        }
    }
    return false;
}

bool MCurveTracer::isNearEdge(const MPoint& point, double distance) const
{
    const double rangeX = double(m_plane.xMax()) - double(m_plane.xMin());
    const double rangeY = double(m_plane.yMax()) - double(m_plane.yMin());
    const double dx = rangeX * distance / m_plane.plotWidth();
    const double dy = rangeY * distance / m_plane.plotHeight();
    return point.x < m_plane.xMin() + dx || point.x > m_plane.xMax() - dx || point.y < m_plane.yMin() + dy
        || point.y > m_plane.yMax() - dy;
}
