/*
 * Draws a polar function r(θ) as polylines, cut into sections where the radius stays within the
 * graph's limit. sampleInSections searches for the two ends of a section and hands them to an
 * MPolarCurveSampler, which samples, thins and straightens it; both read radii through one
 * MPolarRadii, so a shared angle is evaluated once. sampleByDegrees does without searches and cuts
 * sections during a single walk over the range. The shapes returned are released from their smart
 * pointers, so the caller must take ownership.
 */
#include "graphs/PolarCurveSampler.h"

#include "core/NumericUtilities.h"
#include "geometry/MElementStyle.h"
#include "geometry/MShape.h"
#include "geometry/MSimplePolyLine.h"
#include "graphs/MPolarGraph.h"
#include "math/values/MIntPolynomial.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace {

int polarCurveVariable(const MExpression& f)
{
    // A constant radius has no variable; nothing is substituted then.
    return f.variableCount(kSkipE, kSkipPi) == 1 ? int(f.soleVariable()) : 0;
}

// The angle at `at` between the directions to `a` and to `b`, in degrees;
// 0 when a direction has no length.
double polarAngleAt(const MPoint& at, const MPoint& a, const MPoint& b)
{
    const double ux = a.x - at.x, uy = a.y - at.y;
    const double vx = b.x - at.x, vy = b.y - at.y;
    const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    if (lu == 0.0 || lv == 0.0)
        return 0.0;
    // Rounding can carry the quotient just past 1 or -1, where acos gives NaN. A point (1, 0)
    // between (0, 0) and (2, 0) has cosine -1, so running straight on shows as 180 degrees, not 0.
    const double c = std::clamp((ux * vx + uy * vy) / (lu * lv), -1.0, 1.0);
    return std::acos(c) * 180.0 / std::numbers::pi;
}

// Ends the wrong way round or too far apart to step between draw nothing.
bool usableRange(const MSolveRange& range)
{
    // Two finite ends can still be infinitely far apart: 1e308 minus -1e308 overflows. Equal ends
    // pass, as a range of one angle.
    return std::isfinite(range.low) && std::isfinite(range.high) && range.low <= range.high &&
           std::isfinite(range.high - range.low);
}

std::unique_ptr<MShape> newPolarCurve() { return std::make_unique<MShape>(CString("Curve")); }

CString polarSectionName(int n)
{
    CString text;
    text.format("Section %i", n);
    return text;
}

MElementStyle polarCurveStyle() { return MElementStyle(0, MPolarGraph::kCurveWidth, MElementStyle::DashSolid); }

} // namespace

// --- The radii of one curve ---------------------------------------------------------------

MPolarRadii::MPolarRadii(const MExpression& f, int variable) : m_function(f), m_variable(variable) {}

std::optional<double> MPolarRadii::at(double degrees)
{
    // A new angle starts as an empty optional and stays so when the evaluation fails, so failures
    // are remembered as well and not tried again.
    const auto [place, added] = m_values.try_emplace(std::bit_cast<uint64_t>(degrees));
    if (added) {
        ++m_evaluations;
        double r = 0.0;
        if (m_function.evaluate(&r, m_variable, degrees) && std::isfinite(r))
            place->second = r;
    }
    return place->second;
}

// --- The section sampler ------------------------------------------------------------------

MPolarCurveSampler::MPolarCurveSampler(const MPolarGraph* graph, MPolarRadii& radii, double start, double end,
                                       double step)
    : m_graph(graph), m_radii(radii), m_start(start), m_end(end), m_step(step > 0.0 ? step : 1.0)
{
}

MPolarCurveSampler::~MPolarCurveSampler() = default;

bool MPolarCurveSampler::sampleAt(double degrees)
{
    const std::optional<double> radius = m_radii.at(degrees);
    if (!radius)
        return false;
    const double r = *radius;
    auto sample = std::make_unique<Sample>(Sample{MPoint(r, degrees), m_graph->toDrawingPoint(r, degrees)});
    m_samples[degrees] = std::move(sample);
    return true;
}

std::unique_ptr<MSimplePolyLine> MPolarCurveSampler::run()
{
    // The end is sampled on its own because whole steps need not land on it: 0 to 2.5 in steps of
    // 1 gives 0, 1, 2 and 2.5. The constructor replaces a step that is not positive by 1, without
    // which this loop could not end.
    for (double t = m_start; t < m_end; t += m_step) {
        if (!sampleAt(t))
            return nullptr;
    }
    if (!sampleAt(m_end))
        return nullptr;
    selectPoints();
    if (m_samples.size() >= 3)
        straighten();
    return buildPolyline();
}

// Compares the samples strictly between the two angles with the chord at the same fraction of the
// angle, not at its nearest point. From (0, 0) at 0° to (4, 0) at 4°, a sample at 1° drawn at (1,
// 2) is held against (1, 0) and deviates by 2.
double MPolarCurveSampler::deviation(const Sample& from, double fromAngle, const Sample& to, double toAngle) const
{
    const double span = toAngle - fromAngle;
    if (!(span > 0.0))
        return 0.0;
    double worst = 0.0;
    for (auto it = m_samples.upper_bound(fromAngle); it != m_samples.end() && it->first < toAngle; ++it) {
        const double f = (it->first - fromAngle) / span;
        const double px = from.drawn.x + f * (to.drawn.x - from.drawn.x);
        const double py = from.drawn.y + f * (to.drawn.y - from.drawn.y);
        const double dx = px - it->second->drawn.x;
        const double dy = py - it->second->drawn.y;
        worst = std::max(worst, dx * dx + dy * dy);
    }
    return std::sqrt(worst);
}

// Stretches a chord from the last kept sample to one sample after another; once it strays beyond
// the tolerance, the sample before is kept and starts the next chord. The chord to that sample had
// passed the test a round earlier.
void MPolarCurveSampler::selectPoints()
{
    if (m_samples.empty())
        return;
    auto it = m_samples.begin();
    m_kept[it->first] = it->second.get();
    auto previous = it;
    for (++it; it != m_samples.end(); previous = it, ++it) {
        const auto last = std::prev(m_kept.end());
        if (deviation(*last->second, last->first, *it->second, it->first) > m_tolerance)
            m_kept[previous->first] = previous->second.get();
    }
    m_kept[previous->first] = previous->second.get();
}

// Slides a window r, s, p over the kept points and drops the middle one where the line runs nearly
// straight. After a drop r stays, so the next angle is measured from a point still in the line.
// The two end points are never the middle one and survive.
void MPolarCurveSampler::straighten()
{
    if (m_kept.size() < 3)
        return;
    auto r = m_kept.begin();
    auto s = std::next(r);
    auto p = std::next(s);
    while (p != m_kept.end()) {
        if (polarAngleAt(s->second->drawn, r->second->drawn, p->second->drawn) > MPolarGraph::kStraightLimit)
            m_kept.erase(s);
        else
            r = s;
        s = p;
        ++p;
    }
}

std::unique_ptr<MSimplePolyLine> MPolarCurveSampler::buildPolyline() const
{
    if (m_kept.empty())
        return nullptr;
    auto line = std::make_unique<MSimplePolyLine>(CString());
    for (const auto& [angle, sample] : m_kept)
        line->addPoint(sample->drawn);
    MElementStyle style(0, MPolarGraph::kCurveWidth,
                        MElementStyle::DashSolid | MElementStyle::CapFlat | MElementStyle::JoinMiter);
    line->setStyle(style);
    return line;
}

// --- Boundary searches ------------------------------------------------------------------

bool MPolarGraph::inside(MPolarRadii& radii, double degrees) const
{
    // An undefined radius counts as outside, so the searches treat a hole like a radius beyond the
    // limit. A negative radius is judged by its size.
    const std::optional<double> r = radii.at(degrees);
    return r && std::abs(*r) <= double(m_maxRadius);
}

double MPolarGraph::sampleStep(const MSolveRange& range)
{
    const double width = range.high - range.low;
    return std::max(1.0, width / kMaxSamples);
}

// Steps to an inside angle, then halves back towards the outside step before it. t stays inside
// while halving, so the result is drawable: with the boundary at 2.3 and steps of 1 from 0, t goes
// 3, 2.5, 2.375 and on down.
bool MPolarGraph::findFirstInside(double& angle, MPolarRadii& radii, double from, double to, double step) const
{
    double t = from;
    while (t < to && !inside(radii, t))
        t += step;
    if (nearlyEqual(t, from) && inside(radii, from)) {
        angle = from;
        return true;
    }
    double e = step;
    if (t >= to) {
        const double overshoot = t - to;
        t = to;
        if (!inside(radii, to))
            return false;
        // Cutting t back to the end shortens the gap to the last outside step: from 0 to 2.5 in
        // steps of 1, t overshoots by 0.5, which leaves 0.5 between 2 and 2.5.
        e = step - overshoot;
    }
    while (e > kBoundaryPrecision) {
        e /= 2.0;
        if (inside(radii, t - e))
            t -= e;
    }
    angle = t;
    return true;
}

// Relies on `from` being inside and does not test it; sampleInSections passes what findFirstInside
// found. c and g move to inside angles only, so the result lies just before the exit, or is `to`
// itself.
bool MPolarGraph::findLastInside(double& angle, MPolarRadii& radii, double from, double to, double step) const
{
    double c = from;
    while (c + step < to && inside(radii, c + step))
        c += step;
    double e = step;
    if (c + step >= to) {
        if (inside(radii, to)) {
            angle = to;
            return true;
        }
        e = to - c;
    }
    double g = c;
    while (e > kBoundaryPrecision) {
        e /= 2.0;
        if (inside(radii, g + e))
            g += e;
    }
    angle = g;
    return true;
}

// Mirrors findFirstInside, with t kept on an outside angle while halving. False means that neither
// a step nor `to` was outside.
bool MPolarGraph::findFirstOutside(double& angle, MPolarRadii& radii, double from, double to, double step) const
{
    double t = from;
    while (t < to && inside(radii, t))
        t += step;
    if (nearlyEqual(t, from) && !inside(radii, from)) {
        angle = from;
        return true;
    }
    double e = step;
    if (t >= to) {
        if (inside(radii, to))
            return false;
        const double overshoot = t - to;
        t = to;
        e = step - overshoot;
    }
    while (e > kBoundaryPrecision) {
        e /= 2.0;
        if (!inside(radii, t - e))
            t -= e;
    }
    angle = t;
    return true;
}

// --- Whole curves ------------------------------------------------------------------------

MShape* MPolarGraph::sampleInSections(MExpression f, const MSolveRange& range) const
{
    f.tidy();
    const int variable = polarCurveVariable(f);
    auto curve = newPolarCurve();
    if (!usableRange(range))
        return curve.release();
    const double step = sampleStep(range);
    // The radii keep a reference to f, so f has to be tidied before this and outlive them.
    MPolarRadii radii(f, variable);
    double a = range.low;
    double previousEnd = range.low;
    for (int i = 0;;) {
        if (i > 0) {
            // The end search saw the curve outside just past the section's
            // end; starting the search there, not a whole step on, keeps a
            // curve that dips out and back within a step from losing the
            // stretch after the dip.
            const double justPast = previousEnd + 2.0 * kBoundaryPrecision;
            if (justPast < range.high && !inside(radii, justPast))
                a = justPast;
            else if (!findFirstOutside(a, radii, previousEnd, range.high, step))
                return nullptr;
        }
        double s0 = 0.0;
        if (!findFirstInside(s0, radii, a, range.high, step))
            return curve.release();
        double s1 = 0.0;
        findLastInside(s1, radii, s0, range.high, step);
        MPolarCurveSampler sampler(this, radii, s0, s1, step);
        std::unique_ptr<MSimplePolyLine> line = sampler.run();
        // One undefined radius among the samples gives up the whole curve; null is thus distinct
        // from the empty curve of a range with nothing inside.
        if (!line)
            return nullptr;
        ++i;
        line->setName(polarSectionName(i));
        curve->addElement(std::move(line));
        if (!(s1 < range.high))
            return curve.release();
        previousEnd = s1;
    }
}

MShape* MPolarGraph::sampleByDegrees(MExpression f, const MSolveRange& range) const
{
    // An undefined sample after a radius this large means the curve ran off
    // towards infinity, not across a hole.
    constexpr double kRunawayRadius = 4.0;
    f.tidy();
    const int variable = polarCurveVariable(f);
    auto curve = newPolarCurve();
    if (!usableRange(range))
        return curve.release();
    const double step = sampleStep(range);
    double t = range.low;
    int n = 1;
    std::unique_ptr<MSimplePolyLine> line;
    double lastRadius = 0.0;
    while (t <= range.high) {
        // A finished line was moved into the curve, which leaves this pointer null; one with too
        // few points is used again under the same number, so the section names stay consecutive.
        if (!line)
            line = std::make_unique<MSimplePolyLine>(polarSectionName(n));
        bool ended = false;
        while (!ended && t <= range.high) {
            double r = 0.0;
            if (f.evaluate(&r, variable, t) && std::isfinite(r)) {
                lastRadius = r;
                if (std::abs(r) <= double(m_maxRadius))
                    line->addPoint(toDrawingPoint(r, t));
                else
                    ended = true;
            } else if (std::abs(lastRadius) >= kRunawayRadius) {
                // After a smaller radius the section stays open and its neighbours are joined
                // across the gap: with steps of 1, a hole at 90 gives a segment from 89 to 91.
                ended = true;
            }
            // Advances past the sample that ended the section too, or the outer loop would meet it
            // again without end.
            t += step;
        }
        // A lone point draws nothing and must go, or the next section would begin with it.
        if (line->pointCount() == 1) {
            line->clearPoints();
        } else if (line->pointCount() >= 2) {
            line->dropStraightPoints(kStraightLimit);
            line->setStyle(polarCurveStyle());
            curve->addElement(std::move(line));
            ++n;
        }
    }
    return curve.release();
}
