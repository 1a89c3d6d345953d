#include "graphs/MCurveTracer.h"

#include "core/NumericUtilities.h"
#include "geometry/MElementStyle.h"
#include "geometry/MPointElement.h"
#include "geometry/MPolyLine.h"
#include "geometry/MSimplePolyLine.h"
#include "graphs/MGeometryGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
constexpr double kPieceArrowScale = 1.0;
// A rise between two samples of at least this many twips, and this many
// times the rise before it, is searched for a step.
constexpr double kStepCandidateTwips = 2.0;
constexpr double kStepCandidateRatio = 2.0;
// A rise halved down below this many twips, or to less than this share of
// itself, was no step.
constexpr double kStepLeftTwips = 0.5;
constexpr double kStepShare = 0.25;
// A stretch within one step of the sampling is read at this many places.
constexpr int kStretchReadings = 8;
// The values a step search reads at most.
constexpr int kStepHalvings = 400;
// A crossing of the window's edge on the chord between two samples that
// lies this many twips off the curve is found on the curve instead.
constexpr double kCrossingOffCurveTwips = 2.0;
// The two sides of a sample without a value agree within this fraction of
// the window where it is a hole.
constexpr double kHoleAgreement = 1e-6;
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
    // A part may run past the doubles where the whole does not: beside
    // x = a from the right, 1/(1 + e^(1/(x - a))) still tends to 0.
    double v = 0.0;
    if (!m_evaluator.extendedValue(t, v) || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

void MCurveTracer::readSample()
{
    // Beside a hole the uncancelled form loses its digits (it is the
    // quotient of two roundings), so a sample that close takes the limit.
    if (const std::optional<double> limit = knownHoleAt(m_t)) {
        m_value = *limit;
        m_defined = true;
        return;
    }
    m_defined = valueAt(m_t, m_value);
    // A hole is an isolated place: only a sample after one with a value can
    // be one.
    if (!m_defined && m_previousDefined) {
        if (const std::optional<double> limit = holeAt(m_t)) {
            m_value = *limit;
            m_defined = true;
        }
    }
}

std::optional<double> MCurveTracer::knownHoleAt(double t) const
{
    const std::vector<MPoint>& holes = m_breaks.holes;
    const auto near = std::lower_bound(holes.begin(), holes.end(), t - m_poleSlack,
                                       [](const MPoint& hole, double at) { return hole.x < at; });
    if (near == holes.end() || near->x > t + m_poleSlack)
        return std::nullopt;
    return near->y;
}

std::optional<double> MCurveTracer::holeAt(double t) const
{
    if (const std::optional<double> limit = knownHoleAt(t))
        return limit;
    const double beside = kPoleSlack * m_step;
    double before = 0.0;
    double after = 0.0;
    if (!valueAt(t - beside, before) || !valueAt(t + beside, after))
        return std::nullopt;
    const auto [low, high] = dependentWindow();
    if (std::abs(after - before) > kHoleAgreement * (high - low))
        return std::nullopt;
    return (before + after) / 2;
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
    m_poleSlack = kPoleSlack * m_step;
}

std::span<const double> MCurveTracer::polesBetween(double a, double b) const
{
    sort2Doubles(a, b);
    const std::vector<double>& poles = m_breaks.poles;
    const auto first = std::lower_bound(poles.begin(), poles.end(), a - m_poleSlack);
    const auto last = std::upper_bound(first, poles.end(), b + m_poleSlack);
    return {first, last};
}

MCurveTracer::End MCurveTracer::edgeToward(double inside, double insideValue, double outside) const
{
    // Where the branch leaves by an edge, the search stops once it stands
    // a rounding inside it, and the point is put on the edge: whatever form
    // the function is written in, it ends there. It leaves the window only
    // where it has values beyond the edge: a branch that tends to a limit
    // on the edge, or whose values end there, stops on it.
    const auto [low, high] = dependentWindow();
    const double onEdge = kOnEdgeFraction * (high - low);
    double value = insideValue;
    double v = 0.0;
    bool beyond = valueAt(outside, v) && !onPlane(outside, v);
    bool onAnEdge = false;
    for (int i = 0; i < kEdgeBisections; ++i) {
        if (high - value <= onEdge || value - low <= onEdge) {
            value = high - value <= onEdge ? high : low;
            onAnEdge = true;
            break;
        }
        const double middle = inside + (outside - inside) / 2;
        if (middle == inside || middle == outside)
            break;
        if (!valueAt(middle, v)) {
            outside = middle;
        } else if (onPlane(middle, v)) {
            inside = middle;
            value = v;
        } else {
            outside = middle;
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

bool MCurveTracer::isolatedGap(double t) const
{
    const double beside = kPoleSlack * m_step;
    double before = 0.0;
    double after = 0.0;
    return valueAt(t - beside, before) && onPlane(t - beside, before) && valueAt(t + beside, after)
        && onPlane(t + beside, after);
}

bool MCurveTracer::leavesAtRangeEnd(double t, double outward) const
{
    const auto [windowLow, windowHigh] = m_functionOfX ? std::pair<double, double>(m_plane.xMin(), m_plane.xMax())
                                                       : std::pair<double, double>(m_plane.yMin(), m_plane.yMax());
    if (t != (outward < 0 ? windowLow : windowHigh))
        return false;
    double beyond = 0.0;
    return valueAt(t + outward * kPoleSlack * m_step, beyond);
}

// --- Pieces ----------------------------------------------------------------------------

std::unique_ptr<MShape> MCurveTracer::trace(Colors colors, bool markJumps)
{
    m_colors = colors;
    m_markJumps = markJumps;
    findPoles();
    readSample();
    while (m_t < m_hi) {
        const std::optional<Skipped> skipped = skipToThePlane();
        if (!skipped)
            break;
        const End start = pieceStart(*skipped);
        if (skipped->any && !skipped->defined && nearlyEqual(m_t, m_hi) && start.point == plotted(m_t, m_value))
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
    // The samples off the plane on one side since the last pole or value
    // on it; a pole beside the current sample starts them.
    m_run.clear();
    if (const std::span<const double> poles = polesBetween(m_previous, m_t); !poles.empty() && m_previous > m_lo)
        followRun(probe(poles.back() + kPoleSlack * m_step, poles.back()));
    if (m_defined)
        followRun(probe(m_t, m_t));
    while (!(m_defined && onPlane(m_t, m_value))) {
        skipped.any = true;
        skipped.defined = m_defined;
        if (m_defined)
            skipped.point = plotted(m_t, m_value);
        m_previousDefined = m_defined;
        const double previousValue = m_value;
        if (!advance())
            return std::nullopt;
        // The curve may begin between the last sample and the end of the
        // range: the range's end is read too.
        if (m_previous < m_hi && m_t > m_hi)
            m_t = m_hi;
        readSample();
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

MCurveTracer::End MCurveTracer::pieceStart(const Skipped& skipped)
{
    End start{plotted(m_t, m_value), false};
    const std::optional<End> afterStep = std::exchange(m_stepStart, std::nullopt);
    if (afterStep && (!skipped.any || (m_previous < independentOf(afterStep->point) && independentOf(afterStep->point) < m_t))) {
        start = *afterStep;
    } else if (const std::span<const double> poles = polesBetween(m_previous, m_t); !poles.empty()) {
        start = edgeToward(m_t, m_value, poles.back());
    } else if (skipped.any && !nearlyEqual(m_t, m_lo)) {
        if (skipped.defined) {
            MPoint crossing;
            if (skipped.point) {
                if (const std::optional<Step> step = stepBetween(m_previous, m_functionOfX ? skipped.point->y : skipped.point->x, m_t, m_value)) {
                    // The curve beyond the step starts at it.
                    markStep(*step);
                    start.point = plotted(step->after, step->afterValue);
                } else if (edgeCrossing(*skipped.point, start.point, crossing)) {
                    start = {crossing, true};
                }
            }
        } else {
            if (!m_curve)
                refineFirstStart(start);
            else if (!isolatedGap(m_previous))
                // A later branch begins between the samples as the first does.
                start = edgeToward(m_t, m_value, m_previous);
            start = pastStepFrom(start);
        }
    }
    return start;
}

MCurveTracer::End MCurveTracer::pastStepFrom(const End& start)
{
    // floor(x/10 - 0.5) + asin(tan x) begins at 23.75π and steps at 75,
    // before the next sample: the stretch before the step is a piece of
    // its own.
    const std::optional<Step> step = stepWithin(m_t, m_value, start);
    if (!step)
        return start;
    if (const End before{plotted(step->before, step->beforeValue), false}; m_plane.containsPoint(before.point))
        drawStretch(start, before);
    markStep(*step);
    return {plotted(step->after, step->afterValue), false};
}

std::optional<MCurveTracer::Step> MCurveTracer::stepWithin(double sample, double sampleValue, const End& end)
{
    // Between a sample and the place its values begin or end, within one
    // step of the sampling.
    double a = sample;
    double aValue = sampleValue;
    double b = independentOf(end.point);
    double bValue = m_functionOfX ? end.point.y : end.point.x;
    if (!m_mayBreak || a == b)
        return std::nullopt;
    if (b < a) {
        std::swap(a, b);
        std::swap(aValue, bValue);
    }
    if (!m_noFloor) {
        int first = MExpression::kEndNone;
        int second = MExpression::kEndNone;
        if (!m_function.jumpEndpoints(a, b, char(m_variable), first, second))
            return std::nullopt;
        return jumpBetween(a, b, first, second);
    }
    m_lastRise = std::numeric_limits<double>::quiet_NaN();
    return stepBetween(a, aValue, b, bValue);
}

void MCurveTracer::drawStretch(const End& from, const End& to)
{
    // A stretch shorter than a step of the sampling, read at a few places
    // between its ends: beside a domain's end it bends sharply.
    auto piece = std::make_unique<MPolyLine>(CString());
    piece->addPoint(m_plane.drawingPointOf(from.point));
    const double a = independentOf(from.point);
    const double b = independentOf(to.point);
    for (int i = 1; i < kStretchReadings; ++i) {
        const double t = a + (b - a) * i / kStretchReadings;
        double v = 0.0;
        if (valueAt(t, v) && onPlane(t, v))
            piece->addPoint(m_plane.drawingPointOf(plotted(t, v)));
    }
    piece->addPoint(m_plane.drawingPointOf(to.point));
    if (!m_curve)
        m_curve = std::make_unique<MShape>(CString("Curve"));
    finishPiece(std::move(piece), from, to, kStretchReadings + 1, std::nullopt);
}

void MCurveTracer::refineFirstStart(End& start)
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
        const MPoint accepted = start.point;
        m_t = best->t;
        m_value = best->value;
        start.point = plotted(m_t, m_value);
        MPoint crossing;
        if (edgeCrossing(accepted, start.point, crossing))
            start = {crossing, true};
    }
}

MCurveTracer::PieceEnd MCurveTracer::tracePiece(const End& start)
{
    if (!m_curve)
        m_curve = std::make_unique<MShape>(CString("Curve"));
    auto piece = std::make_unique<MPolyLine>(CString());
    piece->addPoint(m_plane.drawingPointOf(start.point));
    const MPoint sample = plotted(m_t, m_value);
    End last = start;
    int pointCount = 1;
    const auto append = [&](const End& end) {
        piece->addPoint(m_plane.drawingPointOf(end.point));
        last = end;
        ++pointCount;
    };
    // A piece that starts where the curve enters the window, or beside a
    // pole or step, runs through the sample it was found from: that sample
    // may be all of a branch the window shows.
    if (sample != start.point)
        append({sample, false});
    PieceEnd end;
    m_lastRise = std::numeric_limits<double>::quiet_NaN();
    while (true) {
        m_previousDefined = m_defined;
        if (!advance()) {
            m_stuck = true;
            break;
        }
        const double lastValue = m_value;
        readSample();
        if (const std::span<const double> poles = polesBetween(m_previous, m_t); !poles.empty()) {
            const End edge = edgeToward(m_previous, lastValue, poles.front());
            if (edge.point != last.point)
                append(edge);
            finishPiece(std::move(piece), start, last, pointCount, sample);
            drawBranchesFrom(poles.front(), true);
            return end;
        }
        if (const std::optional<Step> step = m_defined ? std::nullopt : stepAtSample(m_t)) {
            endAtStep(*step, append);
            break;
        }
        if (!m_defined && !isolatedGap(m_t)) {
            // Where the values end between the samples, the piece runs on
            // to their end, or to the edge it leaves by, and to a step on
            // the way.
            const End edge = edgeToward(m_previous, lastValue, m_t);
            if (const std::optional<Step> step = stepWithin(m_previous, lastValue, edge)) {
                endAtStep(*step, append);
                if (m_stepStart)
                    drawStretch(*std::exchange(m_stepStart, std::nullopt), edge);
            } else if (edge.point != last.point) {
                append(edge);
            }
            break;
        }
        if (jumpAt(end.first, end.second)) {
            if (const std::optional<Step> step = jumpBetween(m_previous, m_t, end.first, end.second)) {
                endAtStep(*step, append);
                end = {};
                break;
            }
            end.atJump = true;
            break;
        }
        if (!m_defined)
            break;
        if (const std::optional<Step> step = stepBetween(m_previous, lastValue, m_t, m_value)) {
            endAtStep(*step, append);
            break;
        }
        m_lastRise = m_value - lastValue;
        const MPoint here = plotted(m_t, m_value);
        if (!m_plane.containsPoint(here)) {
            MPoint crossing;
            if (edgeCrossing(last.point, here, crossing))
                append({crossing, true});
            else
                last.leaves = onDependentEdge(last.point);
            break;
        }
        append({here, false});
        if (!(m_t <= m_hi))
            break;
    }
    finishPiece(std::move(piece), start, last, pointCount, sample);
    return end;
}

void MCurveTracer::endAtStep(const Step& step, const std::function<void(const End&)>& append)
{
    // Each side runs to the step, and the curve beyond it starts there; no
    // stroke joins them.
    if (const MPoint before = plotted(step.before, step.beforeValue); m_plane.containsPoint(before))
        append({before, false});
    markStep(step);
    if (const MPoint after = plotted(step.after, step.afterValue); m_plane.containsPoint(after))
        m_stepStart = End{after, false};
}

void MCurveTracer::finishPiece(std::unique_ptr<MPolyLine> piece, const End& start, const End& last,
                               int pointCount, std::optional<MPoint> sample)
{
    MElementStyle style(m_colors.curve, kCurveWidth, MElementStyle::DefaultPenStyle);
    style.setColor(m_colors.curve, kOpaque);
    piece->style() = style;
    piece->applyStyleToAll();
    std::optional<MPoint> dot = start.point;
    // Where the values begin and end within a rounding of one sample (as
    // those of asin(sec x) do about each multiple of π), the piece is the
    // dot that sample alone would have been; a branch no sample shows is
    // then nothing.
    if (pointCount >= 2 && spansAPoint(*piece)) {
        pointCount = 1;
        dot = sample;
    }
    if (pointCount >= 2) {
        // An end at the side of the window where the sampling began or
        // stopped leaves it too, where the function goes on past it.
        const auto independent = [this](const MPoint& p) { return m_functionOfX ? p.x : p.y; };
        if (m_noFloor && (start.leaves || leavesAtRangeEnd(independent(start.point), -1.0)))
            piece->addStartArrow(kPieceArrowScale);
        if (m_noFloor && (last.leaves || leavesAtRangeEnd(independent(last.point), 1.0)))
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
    const Probe b{m_t, m_t, m_value, sideOf(m_value)};
    if (const std::span<const double> poles = polesBetween(from, m_t); !poles.empty()) {
        followRun(probe(poles.front() - kPoleSlack * m_step, poles.front()));
        m_run.clear();
        drawBranchesFrom(from, false);
        followRun(probe(poles.back() + kPoleSlack * m_step, poles.back()));
        if (m_defined)
            followRun(b);
        return;
    }
    // Past the end of the range (a domain's end) nothing is drawn that no
    // sample shows.
    if (jumped || (!fromDefined && !m_defined) || m_t > m_hi) {
        m_run.clear();
        return;
    }
    if (fromDefined != m_defined) {
        // The values begin or end between the samples, and the sample with
        // a value lies off the plane: the branch may rise into the window
        // from its end (2 sqrt(105.7 - x^2) within 0.02 of ±10.28 on a flat
        // window).
        m_run.clear();
        const Probe a = fromDefined ? Probe{from, from, fromValue, sideOf(fromValue)} : probe(from, from);
        if ((fromDefined ? a : b).side != Side::Inside)
            drawPassage(fromDefined ? a : valuesBegin(a, b), m_defined ? b : valuesBegin(b, a), false);
        if (m_defined)
            followRun(b);
        return;
    }
    const Probe a{from, from, fromValue, sideOf(fromValue)};
    if (a.side != Side::Inside && b.side != Side::Inside && a.side != b.side)
        drawPassage(a, b, false);
    followRun(b);
}

void MCurveTracer::followRun(const Probe& next)
{
    if (next.side == Side::Inside || next.side == Side::None) {
        m_run.clear();
        return;
    }
    if (!m_run.empty() && m_run.back().side != next.side)
        m_run.clear();
    // A sample nearer the window than both its neighbours: the branch turns
    // toward the window between them, and may pass through it.
    const auto distance = [this](const Probe& p) {
        const auto [low, high] = dependentWindow();
        return p.side == Side::Above ? p.value - high : low - p.value;
    };
    if (m_run.size() == 2 && distance(m_run[1]) < distance(m_run[0]) && distance(m_run[1]) < distance(next))
        drawPassage(m_run[0], next, true);
    if (m_run.size() == 2)
        m_run.erase(m_run.begin());
    m_run.push_back(next);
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
    addBranchPiece(edgeToward(inside->at, inside->value, from.toward), plotted(inside->at, inside->value),
                   edgeToward(inside->at, inside->value, to.toward));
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

void MCurveTracer::addBranchPiece(const End& enter, const MPoint& through, const End& leave)
{
    auto piece = std::make_unique<MPolyLine>(CString());
    std::optional<MPoint> last;
    int count = 0;
    for (const MPoint& point : {enter.point, through, leave.point}) {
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
    finishPiece(std::move(piece), enter, leave, count, std::nullopt);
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
    // A step at the sample without a value has its marks already.
    if (m_previousDefined != m_defined && (m_previousDefined ? stepAtSample(m_t) : stepAtSample(m_previous)))
        return false;
    return m_function.jumpEndpoints(m_previous, m_t, char(m_variable), first, second);
}

void MCurveTracer::markJump(double p, double q, int first, int second)
{
    // An open end is the limit of one side at the jump, which lies at the
    // other sample (samples snap onto the whole numbers where floors jump):
    // drawn at the sample itself it would stand a step off the jump, and
    // the description would name that odd position.
    if (const std::optional<Step> step = jumpBetween(p, q, first, second)) {
        markStep(*step);
        return;
    }
    const auto markSide = [&](double at, double jump, int kind, bool circleAllowed) {
        double value = 0.0;
        if (kind == MExpression::kEndNone || !valueAt(at, value))
            return;
        if (kind == MExpression::kEndClosed)
            markEnd(plotted(at, value), true);
        else if (circleAllowed)
            markEnd(plotted(jump, value), false);
    };
    markSide(p, q, first, true);
    markSide(q, p, second, q < m_hi);
}

std::optional<MCurveTracer::Step> MCurveTracer::jumpBetween(double p, double q, int first, int second) const
{
    // Where the step falls between the samples (floor(x + 0.2) on a grid of
    // twelfths), both sides end where it is found by halving, marked as
    // the floor's nodes say.
    double pValue = 0.0;
    double qValue = 0.0;
    if (!valueAt(p, pValue) || !valueAt(q, qValue))
        return std::nullopt;
    Step step{p, pValue, q, qValue};
    const Halving halving = halveStep(step);
    if (halving == Halving::Gap) {
        // No value at the step: neither side's value is taken there,
        // whatever the nodes say.
        return settleStep(step, halving);
    }
    if (halving != Halving::Step || first == MExpression::kEndNone || second == MExpression::kEndNone)
        return std::nullopt;
    const double slack = kPoleSlack * m_step;
    step.at = first == MExpression::kEndClosed ? step.before : step.after;
    if (std::abs(step.at - p) <= slack || std::abs(step.at - q) <= slack)
        return std::nullopt;
    step.beforeClosed = first == MExpression::kEndClosed;
    step.afterClosed = second == MExpression::kEndClosed;
    return step;
}

MCurveTracer::Halving MCurveTracer::halveStep(Step& step) const
{
    int budget = kStepHalvings;
    return halveStep(step, std::abs(step.afterValue - step.beforeValue), budget);
}

MCurveTracer::Halving MCurveTracer::halveStep(Step& step, double rise, int& budget) const
{
    // The half with the larger difference is searched first: a continuous
    // function's difference shrinks with the interval, a step's stays.
    // However steep a continuous function, its difference between two
    // neighbouring doubles is a sliver of its rise between the samples
    // (e^(1/x) beside its pole rises by more than a twip from one double
    // to the next). Where that half turns out continuous, the other is
    // searched too while its difference is a share of the rise: a steep
    // stretch beside a domain's end may outweigh a step beside it.
    const auto spent = [&](const Step& s) {
        const double left = std::abs(s.afterValue - s.beforeValue);
        return twipsOf(left) < kStepLeftTwips || left < kStepShare * rise;
    };
    while (true) {
        const double middle = step.before + (step.after - step.before) / 2;
        if (middle == step.before || middle == step.after)
            return spent(step) ? Halving::Continuous : Halving::Step;
        if (--budget < 0)
            return Halving::Continuous;
        double v = 0.0;
        if (!valueAt(middle, v)) {
            step.at = middle;
            return Halving::Gap;
        }
        Step left{step.before, step.beforeValue, middle, v};
        Step right{middle, v, step.after, step.afterValue};
        const bool leftFirst = std::abs(v - step.beforeValue) >= std::abs(step.afterValue - v);
        Step& first = leftFirst ? left : right;
        Step& second = leftFirst ? right : left;
        if (spent(first))
            return Halving::Continuous;
        if (const Halving halving = halveStep(first, rise, budget); halving != Halving::Continuous) {
            step = first;
            return halving;
        }
        if (spent(second))
            return Halving::Continuous;
        step = second;
    }
}

std::optional<MCurveTracer::Step> MCurveTracer::stepBetween(double p, double pValue, double q, double qValue) const
{
    // A function that cannot break has none; a floor's own steps are found
    // by its nodes first.
    if (!m_mayBreak)
        return std::nullopt;
    const double rise = std::abs(qValue - pValue);
    if (twipsOf(rise) < kStepCandidateTwips
        || (std::isfinite(m_lastRise) && rise < kStepCandidateRatio * std::abs(m_lastRise)))
        return std::nullopt;
    Step step{p, pValue, q, qValue};
    const Halving halving = halveStep(step);
    return settleStep(step, halving);
}

std::optional<MCurveTracer::Step> MCurveTracer::settleStep(Step step, Halving halving) const
{
    if (halving == Halving::Continuous)
        return std::nullopt;
    if (halving == Halving::Gap) {
        const double gap = step.at;
        // The function lacks a value where it steps (a sign-like quotient
        // at its zero): each side is read up to that place, and neither
        // side's value is taken there. Where the values end for longer
        // than a rounding, the pieces end and begin with them, unmarked;
        // where both sides agree, the place is a hole, which its circle
        // marks.
        const Probe left = valuesBegin(probe(gap, gap), probe(step.before, step.before));
        const Probe right = valuesBegin(probe(gap, gap), probe(step.after, step.after));
        if (twipsOf(std::abs(right.value - left.value)) < kStepLeftTwips
            && right.at - left.at <= 2 * kPoleSlack * m_step)
            return std::nullopt;
        step = {left.at, left.value, right.at, right.value};
        step.at = gap;
        step.marked = right.at - left.at <= 2 * kPoleSlack * m_step;
        return step;
    }
    // The step lies between two neighbouring doubles: the function takes
    // the value after it there, as a floor does at a whole number.
    step.at = step.after;
    step.afterClosed = true;
    return step;
}

std::optional<MCurveTracer::Step> MCurveTracer::stepAtSample(double t) const
{
    if (!m_mayBreak)
        return std::nullopt;
    const double beside = kPoleSlack * m_step;
    Step step{t - beside, 0.0, t + beside, 0.0};
    if (!valueAt(step.before, step.beforeValue) || !valueAt(step.after, step.afterValue)
        || twipsOf(std::abs(step.afterValue - step.beforeValue)) < kStepLeftTwips)
        return std::nullopt;
    step.at = t;
    return step;
}

void MCurveTracer::markStep(const Step& step)
{
    if (!m_markJumps || !step.marked)
        return;
    markEnd(plotted(step.at, step.beforeValue), step.beforeClosed);
    markEnd(plotted(step.at, step.afterValue), step.afterClosed);
}

void MCurveTracer::markEnd(const MPoint& at, bool closed)
{
    if (!m_plane.containsPoint(at))
        return;
    if (!closed)
        m_plane.addOpenCircle(at, m_colors.mark);
    else if (MPointElement* dot = m_plane.addPointAt(at))
        dot->style().setColor(m_colors.mark, kOpaque);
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

void MCurveTracer::refineCrossing(const MPoint& from, const MPoint& to, MPoint& crossing) const
{
    // The chord between two samples stands for the curve where it bends
    // little; where the function runs far from it (e^(-1/(x + 62)) climbs
    // from 7 to past the doubles within one step), the crossing is halved
    // for on the curve itself. A polynomial bends too gently for that.
    if (!m_mayBreak || !onDependentEdge(crossing))
        return;
    double value = 0.0;
    if (valueAt(independentOf(crossing), value)
        && twipsOf(std::abs(value - (m_functionOfX ? crossing.y : crossing.x))) <= kCrossingOffCurveTwips)
        return;
    const bool fromInside = m_plane.containsPoint(from);
    const MPoint& inside = fromInside ? from : to;
    const MPoint& outside = fromInside ? to : from;
    const End edge = edgeToward(independentOf(inside), m_functionOfX ? inside.y : inside.x, independentOf(outside));
    if (onDependentEdge(edge.point))
        crossing = edge.point;
}

bool MCurveTracer::onDependentEdge(const MPoint& point) const
{
    const auto [low, high] = dependentWindow();
    const double value = m_functionOfX ? point.y : point.x;
    return value == low || value == high;
}

double MCurveTracer::twipsOf(double difference) const
{
    const auto [low, high] = dependentWindow();
    const double length = m_functionOfX ? m_plane.plotHeight() : m_plane.plotWidth();
    return difference * length / (high - low);
}
