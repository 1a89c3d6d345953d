#include "graphs/MCurveTracer.h"

#include "core/NumericUtilities.h"
#include "geometry/MElementStyle.h"
#include "geometry/MPointElement.h"
#include "geometry/MPolyLine.h"
#include "geometry/MSimplePolyLine.h"
#include "graphs/MCurveHalving.h"
#include "graphs/MGeometryGraph.h"
#include "math/values/MVector.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>

namespace {

using MCurveHalving::Middle;

// Samples lie about this many twips apart along the independent axis.
constexpr double kSampleSpacing = 14.0;
constexpr double kDefaultMinStep = 0.01;
// The position before the first sample.
constexpr double kNoPreviousSample = -999.0;
// The first piece's start is halved down to a millionth of its bracket.
constexpr int kFirstStartHalvings = 20;
constexpr double kPieceArrowScale = 1.0;
// An arrowhead follows the piece's last stroke, unless that turns from the
// curve's own way at the end by more than this: then the curve's.
constexpr double kArrowTurnDegrees = 45.0;
constexpr double kTwip = 1.0;
// A stretch within one step of the sampling is read at this many places.
constexpr int kStretchReadings = 8;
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
    : m_plane(plane), m_functionOfX(functionOfX), m_lo(lo), m_hi(hi), m_step(chooseStep(minStep)),
      m_snap(chooseSnap()), m_reading(plane, function, variable, functionOfX, lo, hi, m_step), m_steps(m_reading),
      // A branch no sample shows is a piece of the curve like any other.
      m_branches(plane, m_reading, hi,
                 [this](std::unique_ptr<MPolyLine> piece, const End& enter, const End& leave, int pointCount) {
                     if (!m_curve)
                         m_curve = std::make_unique<MShape>(CString("Curve"));
                     finishPiece(std::move(piece), enter, leave, pointCount, std::nullopt);
                 }),
      m_t(lo), m_previous(kNoPreviousSample)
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

void MCurveTracer::readSample()
{
    // Beside a hole the uncancelled form loses its digits (it is the
    // quotient of two roundings), so a sample that close takes the limit.
    if (const std::optional<double> limit = m_reading.knownHoleAt(m_t)) {
        m_value = *limit;
        m_defined = true;
        return;
    }
    m_defined = m_reading.keptValueAt(m_t, m_value);
    // On a pole the value the doubles give is a rounding's (the logarithm
    // of 2x^2 - 1.22x - 3.22, whose roundings leave 4e-16 at -1): none of
    // the curve's.
    if (m_defined && !m_reading.polesBetween(m_t, m_t).empty())
        m_defined = false;
    // A hole is an isolated place: only a sample after one with a value can
    // be one.
    if (!m_defined && m_previousDefined) {
        if (const std::optional<double> limit = m_reading.holeAt(m_t)) {
            m_value = *limit;
            m_defined = true;
        }
    }
}

// --- Pieces ----------------------------------------------------------------------------

std::unique_ptr<MShape> MCurveTracer::trace(Colors colors, bool markJumps)
{
    m_colors = colors;
    m_markJumps = markJumps;
    m_reading.findPoles();
    readSample();
    while (m_t < m_hi) {
        const std::optional<Skipped> skipped = skipToThePlane();
        if (!skipped)
            break;
        const End start = pieceStart(*skipped);
        if (skipped->any && !skipped->defined && nearlyEqual(m_t, m_hi)
            && start.point == m_reading.plotted(m_t, m_value))
            break;
        const PieceEnd end = tracePiece(start);
        if (m_markJumps && end.atJump)
            markJumpAtASample(m_previous, m_t, end.first, end.second);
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
    drawStretchBeyondStep();
    // The samples off the plane on one side since the last pole or value
    // on it; a pole beside the current sample starts them.
    m_branches.clearRun();
    if (const std::span<const double> poles = m_reading.polesBetween(m_previous, m_t);
        !poles.empty() && m_previous > m_lo)
        m_branches.followRun(m_reading.probe(poles.back() + m_reading.poleSlack(), poles.back()));
    if (m_defined)
        m_branches.followRun(m_reading.probe(m_t, m_t));
    while (!(m_defined && m_reading.onPlane(m_t, m_value))) {
        skipped.any = true;
        skipped.defined = m_defined;
        if (m_defined)
            skipped.point = m_reading.plotted(m_t, m_value);
        m_previousDefined = m_defined;
        const double previousValue = m_value;
        if (!advance())
            return std::nullopt;
        // The curve may begin between the last sample and the end of the
        // range: the range's end is read too.
        if (m_previous < m_hi && m_t > m_hi)
            m_t = m_hi;
        readSample();
        // A step at a sample without a value, met from off the plane (the
        // left side of 2 abs(x + 14)/(x + 14) + x/4 below a flat window):
        // the curve beyond it starts at its mark.
        if (!m_previousDefined && m_defined && !m_stepStart) {
            if (const std::optional<Step> step = m_steps.stepAtSample(m_previous)) {
                markStep(*step);
                if (const MPoint after = m_reading.plotted(step->after, step->afterValue);
                    m_plane.containsPoint(after))
                    m_stepStart = End{after, false, step->marked};
            }
        }
        int first = 0;
        int second = 0;
        const bool jumped = jumpAt(first, second);
        // Where the values begin between the samples, the piece's start
        // finds a step on the way and marks it; a floor's step before the
        // values begin is none of the curve's.
        skipped.atFloorStep = jumped && m_previousDefined && skipFloorStep(first, second);
        drawStretchBeyondStep();
        m_branches.drawPassingBranches({m_previous, previousValue, m_previousDefined}, current(), jumped);
        if (m_t > m_hi)
            return std::nullopt;
    }
    return skipped;
}

MCurveTracer::End MCurveTracer::pieceStart(const Skipped& skipped)
{
    End start{m_reading.plotted(m_t, m_value), false};
    const std::optional<End> afterStep = std::exchange(m_stepStart, std::nullopt);
    // The curve beyond a step starts at it, unless a pole comes first: the
    // branch search drew the stretch up to that pole.
    if (afterStep && m_reading.polesBetween(m_reading.independentOf(afterStep->point), m_t).empty()
        && (!skipped.any
            || (m_previous < m_reading.independentOf(afterStep->point)
                && m_reading.independentOf(afterStep->point) < m_t))) {
        start = *afterStep;
        m_pastStep = true;
    } else if (const std::span<const double> poles = m_reading.polesBetween(m_previous, m_t); !poles.empty()) {
        // A step may stand between the pole and the sample (a floor beside
        // tan(2x)/x's pole).
        start = pastStepFrom(m_reading.edgeToward(m_t, m_value, poles.back()));
    } else if (skipped.any && !nearlyEqual(m_t, m_lo)) {
        if (skipped.defined) {
            MPoint crossing;
            // A floor's step at the sample before was marked on the way to
            // the plane: the piece starts at this sample, as after any
            // other step at a sample.
            if (skipped.point && !skipped.atFloorStep) {
                if (const std::optional<Step> step =
                        m_steps.stepBetween(m_previous, m_reading.dependentOf(*skipped.point), m_t, m_value)) {
                    // The curve beyond the step starts at it.
                    markStep(*step);
                    start = {m_reading.plotted(step->after, step->afterValue), false, step->marked};
                } else if (m_reading.edgeCrossing(*skipped.point, start.point, crossing)) {
                    start = {crossing, true};
                } else {
                    // The sample lies on the edge itself (2x at -4 on a
                    // window to -8), the one before it beyond.
                    start.leaves = m_reading.onDependentEdge(start.point);
                }
            }
        } else {
            if (!m_curve)
                refineFirstStart(start);
            else if (!m_reading.isolatedGap(m_previous))
                // A later branch begins between the samples as the first does.
                start = m_reading.edgeToward(m_t, m_value, m_previous);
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
    const std::optional<Step> step = m_steps.stepWithin(m_t, m_value, start);
    if (!step)
        return start;
    if (const End before{m_reading.plotted(step->before, step->beforeValue), false, step->marked};
        m_plane.containsPoint(before.point))
        drawStretch(start, before);
    markStep(*step);
    return {m_reading.plotted(step->after, step->afterValue), false, step->marked};
}

void MCurveTracer::drawStretch(const End& from, const End& to)
{
    // A stretch shorter than a step of the sampling, read at a few places
    // between its ends: beside a domain's end it bends sharply.
    auto piece = std::make_unique<MPolyLine>(CString());
    piece->addPoint(m_plane.drawingPointOf(from.point));
    const double a = m_reading.independentOf(from.point);
    const double b = m_reading.independentOf(to.point);
    for (int i = 1; i < kStretchReadings; ++i) {
        const double t = a + (b - a) * i / kStretchReadings;
        double v = 0.0;
        if (m_reading.valueAt(t, v) && m_reading.onPlane(t, v))
            piece->addPoint(m_plane.drawingPointOf(m_reading.plotted(t, v)));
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
    MCurveHalving::halve(low, high, kFirstStartHalvings, [&](double mid) {
        double v = 0.0;
        if (!m_reading.valueAt(mid, v))
            return Middle::BecomesFrom;
        if (!m_reading.onPlane(mid, v)) {
            if (!best || mid > best->t || best->inWindow)
                best = Best{mid, v, false};
            return Middle::BecomesFrom;
        }
        if (!best || (best->inWindow && mid < best->t))
            best = Best{mid, v, true};
        return Middle::BecomesTo;
    });
    if (!best || nearlyEqual(best->t, m_t))
        return;
    if (best->inWindow) {
        m_t = best->t;
        m_value = best->value;
        start.point = m_reading.plotted(m_t, m_value);
    } else {
        // The curve rises into the window from beyond an edge: it enters
        // where the function itself meets the edge, and the sampling goes
        // on from the sample on the plane.
        start = m_reading.edgeToward(m_t, m_value, best->t);
    }
}

MCurveTracer::PieceEnd MCurveTracer::tracePiece(const End& start)
{
    if (!m_curve)
        m_curve = std::make_unique<MShape>(CString("Curve"));
    auto piece = std::make_unique<MPolyLine>(CString());
    piece->addPoint(m_plane.drawingPointOf(start.point));
    const MPoint sample = m_reading.plotted(m_t, m_value);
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
    if (sample != start.point) {
        m_reading.bendsBetween(start.point, sample, [&](const MPoint& bend) { append({bend, false}); });
        append({sample, false});
    }
    // The curve beyond a step climbs as it did before it: the rise before
    // the step still tells the next one from the curve.
    if (!std::exchange(m_pastStep, false))
        m_steps.forgetRise();
    // A piece whose first sample is where the values begin (the sampling
    // goes on from there) bends sharply in its first stroke, as beside any
    // other end of the values.
    double before = 0.0;
    const bool startsAtValuesBegin =
        !m_reading.valueAt(m_reading.independentOf(start.point) - m_reading.poleSlack(), before);
    PieceEnd end;
    while (true) {
        m_previousDefined = m_defined;
        if (!advance()) {
            m_stuck = true;
            break;
        }
        const double lastValue = m_value;
        readSample();
        const SampleVerdict verdict = judgeSample(lastValue);
        using Kind = SampleVerdict::Kind;
        switch (verdict.kind) {
        case Kind::Continues:
            m_steps.noteRise(m_value - lastValue);
            appendAlongTheCurve(last, m_reading.plotted(m_t, m_value), pointCount == 1 && startsAtValuesBegin, append);
            append({m_reading.plotted(m_t, m_value), false});
            continue;
        case Kind::LastSample:
            m_steps.noteRise(m_value - lastValue);
            appendAlongTheCurve(last, m_reading.plotted(m_t, m_value), false, append);
            append({m_reading.plotted(m_t, m_value), false});
            break;
        case Kind::LeavesThePlane: {
            m_steps.noteRise(m_value - lastValue);
            // The piece leaves by the edge its stroke toward the sample
            // crosses, or by the one its last point lies on; where that is
            // past the end of its domain, the graph stops there, and past
            // the window's side, the function goes on beyond the corner.
            MPoint crossing;
            if (m_reading.edgeCrossing(last.point, m_reading.plotted(m_t, m_value), crossing)) {
                appendAlongTheCurve(last, crossing, false, append);
                append({crossing, m_reading.independentOf(crossing) <= m_hi || leavesAtRangeEnd(m_hi, 1.0)});
            } else {
                last.leaves = m_reading.onDependentEdge(last.point) && m_previous < m_hi;
            }
            break;
        }
        case Kind::Pole:
            endBefore(m_reading.edgeToward(m_previous, lastValue, verdict.pole), lastValue, last, append);
            finishPiece(std::move(piece), start, last, pointCount, sample);
            m_branches.drawBranchesFrom(verdict.pole, true, current());
            return end;
        case Kind::ValuesEnd:
            // The piece runs on to where the values end, or to the edge it
            // leaves by, and to a step on the way.
            endBefore(m_reading.edgeToward(m_previous, lastValue, m_t), lastValue, last, append);
            break;
        case Kind::Step:
            endAtStep(*verdict.step, append);
            break;
        case Kind::FloorStepAtASample:
            end = {true, verdict.first, verdict.second};
            runIntoOpenEndsAtASample(end, append);
            break;
        case Kind::Gap:
            // A hole keeps its gap: the piece ends at the sample before it.
            break;
        }
        break;
    }
    finishPiece(std::move(piece), start, last, pointCount, sample);
    return end;
}

inline MCurveTracer::SampleVerdict MCurveTracer::judgeSample(double lastValue) const
{
    using Kind = SampleVerdict::Kind;
    if (const std::span<const double> poles = m_reading.polesBetween(m_previous, m_t); !poles.empty())
        return {Kind::Pole, poles.front()};
    if (!m_defined) {
        if (const std::optional<Step> step = m_steps.stepAtSample(m_t))
            return {Kind::Step, 0.0, step};
        if (!m_reading.isolatedGap(m_t))
            return {Kind::ValuesEnd};
    }
    // A floor's steps are found by its nodes, any other step by the values
    // alone. One past the end of the range (a pole of cot(x + 0.3) beyond
    // the window's side, which the scan did not read) is none of the
    // curve's: the piece runs to the side as it leaves the window there.
    const auto stepAt = [&](const Step& step) -> SampleVerdict {
        if (step.before > m_hi)
            return {Kind::LeavesThePlane};
        return {Kind::Step, 0.0, step};
    };
    int first = MExpression::kEndNone;
    int second = MExpression::kEndNone;
    const bool floorStepped = jumpAt(first, second);
    if (floorStepped) {
        const FloorStep floor = m_steps.floorStep(m_previous, m_t, first, second);
        if (floor.where == FloorStep::Where::Between)
            return stepAt(floor.step);
        if (floor.where == FloorStep::Where::AtASample)
            return {Kind::FloorStepAtASample, 0.0, std::nullopt, first, second};
        // Where the floor steps and the whole does not, the piece goes on.
    }
    if (!m_defined)
        return {Kind::Gap};
    if (!floorStepped) {
        if (const std::optional<Step> step = m_steps.stepBetween(m_previous, lastValue, m_t, m_value))
            return stepAt(*step);
    }
    if (!m_plane.containsPoint(m_reading.plotted(m_t, m_value)))
        return {Kind::LeavesThePlane};
    return {m_t <= m_hi ? Kind::Continues : Kind::LastSample};
}

template <typename Append>
void MCurveTracer::appendAlongTheCurve(const End& last, const MPoint& to, bool besideAnEnd, const Append& append) const
{
    // A stroke between two samples stands for the curve where it bends
    // little, and the next sample is a step of the sampling away. Where the
    // stroke leaves an end of the values (the knee beside a domain's end is
    // sharp) or meets a hole (a logarithm's dive into 1/ln|x - a|'s circle
    // is narrower than any step), the curve is read again for its bends,
    // and the stroke runs through the hole.
    if (!besideAnEnd && !m_reading.foundHoles())
        return;
    const auto bend = [&](const MPoint& bend) { append({bend, false}); };
    const std::optional<MPoint> hole =
        m_reading.knownHoleBetween(m_reading.independentOf(last.point), m_reading.independentOf(to));
    if (!hole && !besideAnEnd)
        return;
    if (!hole || m_reading.samePlace(*hole, last.point) || m_reading.samePlace(*hole, to)) {
        m_reading.bendsBetween(last.point, to, bend);
        return;
    }
    // Beside a hole of a smooth curve the stroke passes through the circle.
    if (!besideAnEnd && !m_reading.bendsAway(*hole, last.point, to))
        return;
    m_reading.bendsBetween(last.point, *hole, bend);
    append({*hole, false});
    m_reading.bendsBetween(*hole, to, bend);
}

template <typename Append>
void MCurveTracer::endAtStep(const Step& step, const Append& append)
{
    // Each side runs to the step, and the curve beyond it starts there; no
    // stroke joins them.
    if (const MPoint before = m_reading.plotted(step.before, step.beforeValue); m_plane.containsPoint(before))
        append({before, false, step.marked});
    markStep(step);
    if (const MPoint after = m_reading.plotted(step.after, step.afterValue); m_plane.containsPoint(after))
        m_stepStart = End{after, false, step.marked};
}

template <typename Append>
void MCurveTracer::endBefore(const End& edge, double lastValue, const End& last, const Append& append)
{
    // The piece runs on to where its values end or to the edge it leaves by
    // beside a pole, and to a step on the way: the stretch beyond the step
    // is drawn on its own.
    if (const std::optional<Step> step = m_steps.stepWithin(m_previous, lastValue, edge)) {
        endAtStep(*step, append);
        if (m_stepStart)
            drawStretch(*std::exchange(m_stepStart, std::nullopt), edge);
    } else if (edge.point != last.point) {
        m_reading.bendsBetween(last.point, edge.point, [&](const MPoint& bend) { append({bend, false}); });
        append(edge);
    }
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
    // A lone sample where a mark stands is that mark's: a step's dot, or a
    // hole's circle whose limit the sample took (tan(x)/x meets a window
    // from y = 1 down only at its hole), which a dot under it would belie.
    const auto standsForAMark = [this](const MPoint& at) {
        return m_reading.knownHoleAt(m_reading.independentOf(at))
               || std::ranges::any_of(m_marks, [&](const Mark& mark) {
                      return mark.closed && m_reading.samePlace(mark.at, at);
                  });
    };
    if (pointCount >= 2) {
        // An end at the side of the window where the sampling began or
        // stopped leaves it too, where the function goes on past it.
        if (m_reading.noFloor() && (start.leaves || leavesAtRangeEnd(m_reading.independentOf(start.point), -1.0)))
            piece->addStartArrow(kPieceArrowScale, wayOut(*piece->curve(), false));
        if (m_reading.noFloor() && (last.leaves || leavesAtRangeEnd(m_reading.independentOf(last.point), 1.0)))
            piece->addEndArrow(kPieceArrowScale, wayOut(*piece->curve(), true));
        piece->dropStraightPoints(kStraightLimitDegrees);
        m_curve->addElement(std::move(piece));
        markLimitNotTaken(start, -1.0);
        markLimitNotTaken(last, 1.0);
    } else if (dot && m_plane.containsPoint(*dot) && !standsForAMark(*dot)) {
        auto drawn = std::make_unique<MPointElement>(m_plane.drawingPointOf(*dot), CString());
        m_loneDots.push_back({*dot, m_curve->addElement(std::move(drawn))});
    }
}

void MCurveTracer::markLimitNotTaken(const End& end, double outward)
{
    if (!m_markJumps || end.leaves || end.marked)
        return;
    // The piece runs into the circle: it ends within a rounding of it, or,
    // where the limit lies on the window's edge, where it comes within a
    // rounding of the edge (e^(1/x) on a window from y = 0), short of the
    // pole by the stretch it runs along the edge.
    const double t = m_reading.independentOf(end.point);
    const std::span<const double> near = m_reading.polesBetween(t, t);
    const std::span<const double> ahead = m_reading.onDependentEdge(end.point)
                                              ? m_reading.polesBetween(t, t + outward * m_reading.step())
                                              : near;
    std::optional<MPoint> open;
    if (!ahead.empty())
        open = m_reading.finiteSideOfPole(outward > 0 ? ahead.front() : ahead.back(), -outward);
    else
        open = m_reading.openEndOfValues(t, outward);
    if (open)
        markEnd(*open, false);
}

MVector MCurveTracer::wayOut(const MSimplePolyLine& line, bool atTheEnd) const
{
    // The way of the piece's last stroke, and the curve's own read at the
    // end's place and a little inside it, within the stretch to the first
    // point a twip or more from the end (a fourteenth of a step at most, a
    // twip as the samples are spaced): where the curve turns sharply within
    // the last step of the sampling (a tight oscillation at the window's
    // side), the stroke's way stands far off its own. Points in drawing
    // units.
    const int count = line.pointCount();
    const int end = atTheEnd ? count - 1 : 0;
    const int inward = atTheEnd ? -1 : 1;
    const MVector stroke(line.point(end + inward), line.point(end));
    int far = end + inward;
    while (far + inward >= 0 && far + inward < count && line.point(far).distanceTo(line.point(end)) < kTwip)
        far += inward;
    MPoint endInGraph = line.point(end);
    MPoint farInGraph = line.point(far);
    m_plane.pointToGraphUnits(endInGraph);
    m_plane.pointToGraphUnits(farInGraph);
    const double at = m_reading.independentOf(endInGraph);
    const double inside = m_reading.independentOf(farInGraph) - at;
    const double reach = std::copysign(std::min(m_step / kSampleSpacing, std::abs(inside) / 4), inside);
    double inner = 0.0;
    double outer = 0.0;
    if (!m_reading.valueAt(at + reach, inner) || !m_reading.valueAt(at, outer))
        return stroke;
    const MVector tangent(m_plane.drawingPointOf(m_reading.plotted(at + reach, inner)),
                          m_plane.drawingPointOf(m_reading.plotted(at, outer)));
    return tangent.length() > 0.0 && tangent.angleBetween(stroke) > kArrowTurnDegrees ? tangent : stroke;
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

bool MCurveTracer::leavesAtRangeEnd(double t, double outward) const
{
    const auto [windowLow, windowHigh] = m_functionOfX ? std::pair<double, double>(m_plane.xMin(), m_plane.xMax())
                                                       : std::pair<double, double>(m_plane.yMin(), m_plane.yMax());
    if (t != (outward < 0 ? windowLow : windowHigh))
        return false;
    double beyond = 0.0;
    return m_reading.valueAt(t + outward * m_reading.poleSlack(), beyond);
}

// --- Marks -----------------------------------------------------------------------------

bool MCurveTracer::jumpAt(int& first, int& second) const
{
    first = second = MExpression::kEndNone;
    // A node without a value leaves the whole without one, so where both
    // samples have values only a floor can step between them; where
    // neither has one, a step has no end to mark (nor does the search,
    // which probes every node, would be wasted).
    if (!m_reading.mayBreak() || (m_reading.noFloor() && m_previousDefined && m_defined)
        || (!m_previousDefined && !m_defined))
        return false;
    // Beside a pole the function grows without bound: its sides have no
    // ends to mark, however gently they climb at the probes of the test.
    if (!m_reading.polesBetween(m_previous, m_t).empty())
        return false;
    // A step at the sample without a value has its marks already.
    if (m_previousDefined != m_defined
        && (m_previousDefined ? m_steps.stepAtSample(m_t) : m_steps.stepAtSample(m_previous)))
        return false;
    return m_reading.jumpEndpoints(m_previous, m_t, first, second);
}

bool MCurveTracer::skipFloorStep(int first, int second)
{
    // A jump between two samples well beyond one edge of the window (more
    // than the rise between them) has no marks to draw: it is not searched
    // for.
    double pValue = 0.0;
    double qValue = 0.0;
    if (m_reading.valueAt(m_previous, pValue) && m_reading.valueAt(m_t, qValue)) {
        const auto [low, high] = m_reading.dependentWindow();
        const double below = low - std::max(pValue, qValue);
        const double above = std::min(pValue, qValue) - high;
        if (std::max(below, above) > std::abs(qValue - pValue))
            return true;
    }
    const FloorStep floor = m_steps.floorStep(m_previous, m_t, first, second);
    switch (floor.where) {
    case FloorStep::Where::Nowhere:
        return false;
    case FloorStep::Where::Between:
        // The curve beyond the step starts at it; the stretch before it
        // rises into the window from the sample before (beside a pole of
        // cot, within a step of the sampling) and is drawn on its own.
        if (const MPoint before = m_reading.plotted(floor.step.before, floor.step.beforeValue);
            m_plane.containsPoint(before))
            drawStretch(m_reading.edgeToward(floor.step.before, floor.step.beforeValue, m_previous),
                        {before, false, true});
        markStep(floor.step);
        if (const MPoint after = m_reading.plotted(floor.step.after, floor.step.afterValue);
            m_plane.containsPoint(after))
            m_stepStart = End{after, false, true};
        return true;
    case FloorStep::Where::AtASample:
        if (m_markJumps)
            markJumpAtASample(m_previous, m_t, first, second);
        // The open side beyond the jump starts at its circle, which may lie
        // on the plane though both samples do not.
        if (second == MExpression::kEndOpen && m_t < m_hi)
            if (const std::optional<MPoint> at = openEndAtASample(m_t, m_previous))
                m_stepStart = End{*at, false, true};
        return true;
    }
    return true;
}

void MCurveTracer::drawStretchBeyondStep()
{
    // The side beyond a step that starts on the plane may leave it before
    // the next sample (2 floor(0.5 - x) + sin(3x)/x beside -0.5, under a
    // window's top): that stretch is drawn on its own, to where it leaves.
    // A start beyond the current sample (a step on it, without a value)
    // waits for the samples to pass it.
    if (!m_stepStart || (m_defined && m_reading.onPlane(m_t, m_value))
        || !(m_reading.independentOf(m_stepStart->point) < m_t))
        return;
    const End from = *std::exchange(m_stepStart, std::nullopt);
    const double at = m_reading.independentOf(from.point);
    if (m_reading.polesBetween(at, m_t).empty())
        drawStretch(from, m_reading.edgeToward(at, m_reading.dependentOf(from.point), m_t));
}

void MCurveTracer::markJumpAtASample(double p, double q, int first, int second)
{
    // An open end is the limit of one side at the jump, which lies at the
    // other sample (samples snap onto the whole numbers where floors jump):
    // drawn at the sample itself it would stand a step off the jump, and
    // the description would name that odd position.
    const auto markSide = [&](double at, double jump, int kind, bool circleAllowed) {
        double value = 0.0;
        if (kind == MExpression::kEndNone || !m_reading.valueAt(at, value))
            return;
        if (kind == MExpression::kEndClosed)
            markEnd(m_reading.plotted(at, value), true);
        else if (const std::optional<MPoint> end = openEndAtASample(at, jump); end && circleAllowed)
            markEnd(*end, false);
    };
    markSide(p, q, first, true);
    markSide(q, p, second, q < m_hi);
}

std::optional<MPoint> MCurveTracer::openEndAtASample(double at, double jump) const
{
    // The circle stands at the side's limit at the jump: where the floor is
    // added to a slope, the value at the sample is a step of the sampling
    // off it, and even a rounding beside the jump it may stand off the
    // window's edge the limit lies on (floor(x/2) + x at -6).
    double value = 0.0;
    if (!m_reading.valueAt(at, value))
        return std::nullopt;
    const std::optional<double> limit = m_reading.limitBeside(jump, at < jump ? -1.0 : 1.0);
    return m_reading.ontoWindow(m_reading.plotted(jump, limit.value_or(value)));
}

template <typename Append>
void MCurveTracer::runIntoOpenEndsAtASample(const PieceEnd& end, const Append& append)
{
    // Each side runs on to its open circle at the jump, as a curve runs
    // into a hole's: where the side is steep, a sample's step short of the
    // circle leaves a gap before its ring. The side before the jump ends
    // there; the side beyond it starts there.
    if (!m_markJumps)
        return;
    if (end.first == MExpression::kEndOpen)
        if (const std::optional<MPoint> at = openEndAtASample(m_previous, m_t))
            append({*at, false, true});
    if (end.second == MExpression::kEndOpen && m_t < m_hi)
        if (const std::optional<MPoint> at = openEndAtASample(m_t, m_previous))
            m_stepStart = End{*at, false, true};
}

void MCurveTracer::markStep(const Step& step)
{
    if (!m_markJumps || !step.marked)
        return;
    markEnd(m_reading.plotted(step.at, step.beforeValue), step.beforeClosed);
    markEnd(m_reading.plotted(step.at, step.afterValue), step.afterClosed);
}

void MCurveTracer::markEnd(const MPoint& point, bool closed)
{
    const std::optional<MPoint> at = m_reading.ontoWindow(point);
    if (!at || std::ranges::any_of(m_marks, [&](const Mark& mark) {
            return mark.closed == closed && m_reading.samePlace(mark.at, *at);
        }))
        return;
    m_marks.push_back({*at, closed});
    // The step's dot stands for a piece of one point there, which a dot in
    // the marks' colour drawn over it would leave showing at its rim.
    if (closed) {
        const auto drawnThere = std::ranges::find_if(m_loneDots, [&](const LoneDot& dot) {
            return m_reading.samePlace(dot.at, *at);
        });
        if (drawnThere != m_loneDots.end()) {
            delete m_curve->removeElement(drawnThere->dot);
            m_loneDots.erase(drawnThere);
        }
    }
    if (!closed)
        m_plane.addOpenCircle(*at, m_colors.mark);
    else if (MPointElement* dot = m_plane.addPointAt(*at))
        dot->style().setColor(m_colors.mark, kOpaque);
}
