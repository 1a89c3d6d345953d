#pragma once

#include "math/expression/MExpression.h"
#include "math/values/MPoint.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <utility>

class MGeometryGraph;

// The function of a curve read on a plane's window: its values, where they
// are plotted, where the curve meets the window's edges, and the places
// where it breaks (poles, holes) that a scan before the first sample found.
// The tracer, its step search and its branch search all read the function
// through it.
class MCurveReading
{
public:
    // A pole this fraction of a step outside two samples lies on one of them;
    // a sample this close to a hole (or a pole) shows the function on both of
    // its sides.
    static constexpr double kPoleSlack = 1e-6;
    // Where a branch meets the window's edge beside a pole, found by halving
    // the gap to the pole until it stands a rounding inside the edge, no
    // double lies between, or this many times.
    static constexpr int kEdgeBisections = 64;

    // A point a piece or branch ends at, and whether the curve leaves the
    // window there: it lies on an edge and goes on beyond it. Only such an
    // end gets an arrowhead; an end of the domain, a hole, a step or the
    // finite end beside a pole gets none, however near the edge.
    struct End
    {
        MPoint point;
        bool leaves = false;
        // The side of a step whose marks stand there already.
        bool marked = false;
    };
    // Where a value lies beside the window along the dependent axis.
    enum class Side { Inside, Above, Below, None };
    // The function read at one place, and the place a branch through it
    // runs toward: a sample, or a pole it is read just beside.
    struct Probe
    {
        double at = 0.0;
        double toward = 0.0;
        double value = 0.0;
        Side side = Side::None;
    };

    // The function is tidied and in `variable` alone; it is plotted as
    // (t, f(t)) when functionOfX, as (f(t), t) otherwise, for t from lo to
    // hi, sampled at `step`.
    MCurveReading(const MGeometryGraph& plane, const MExpression& function, int variable, bool functionOfX,
                  double lo, double hi, double step);
    ~MCurveReading();
    MCurveReading(const MCurveReading&) = delete;
    MCurveReading& operator=(const MCurveReading&) = delete;

    // --- The function
    // The function has no floor: a step needs a node without a value.
    bool noFloor() const { return m_noFloor; }
    // Some point can leave the function undefined, or make it step.
    bool mayBreak() const { return m_mayBreak; }
    // Whether the function may step by a finite amount between a and b,
    // or end its values there short of a pole: one that cannot break does
    // neither, and one that breaks only at poles and holes has those found
    // by the scan within the range.
    bool mayStepBetween(double a, double b) const
    {
        // Beyond the range the scan for poles did not look: a pole past
        // the range's end, before the last sample, is left to the search.
        return m_mayBreak && (m_mayStep || std::min(a, b) < m_lo || std::max(a, b) > m_hi);
    }
    // The sampling's step, a sliver of which is a rounding of the variable.
    double step() const { return m_step; }
    // That sliver: places closer than it are one place, and a limit is read
    // that far beside where it is taken.
    double poleSlack() const { return m_poleSlack; }
    bool valueAt(double t, double& value) const;
    // The same value, recalled where the place is one of the last few read
    // through these two: the branch search probes the samples the tracer
    // read, and each branch beside a pole the places just beside it.
    bool recalledValueAt(double t, double& value) const;
    // The value read afresh, and kept for recalledValueAt.
    bool keptValueAt(double t, double& value) const;
    // Whether the function's floors step between a and b, and the ends
    // their nodes give the step.
    bool jumpEndpoints(double a, double b, int& first, int& second) const;
    MPoint plotted(double t, double value) const { return m_functionOfX ? MPoint(t, value) : MPoint(value, t); }
    bool onPlane(double t, double value) const
    {
        const double x = m_functionOfX ? t : value;
        const double y = m_functionOfX ? value : t;
        return m_xMin <= x && x <= m_xMax && m_yMin <= y && y <= m_yMax;
    }
    double independentOf(const MPoint& point) const { return m_functionOfX ? point.x : point.y; }
    double dependentOf(const MPoint& point) const { return m_functionOfX ? point.y : point.x; }
    Probe probe(double at, double toward) const;
    // Where the values begin between a probe without a value and one with.
    Probe valuesBegin(const Probe& outside, const Probe& inside) const;
    Side sideOf(double value) const;

    // --- Poles and holes
    // Scans the range for the places where the function breaks, before the
    // first sample.
    void findPoles();
    const MExpression::NumericBreaks& breaks() const { return m_breaks; }
    // The poles from a to b, ends included, ascending.
    std::span<const double> polesBetween(double a, double b) const;
    // Where the curve from a place on the plane toward another place (a
    // pole, or a sample off the plane or without a value) last lies on the
    // plane: the edge a branch leaves by beside a pole, or the end of its
    // values. The samples either side of a pole must not be joined.
    End edgeToward(double inside, double insideValue, double outside) const;
    // Whether the scan found any hole: most curves have none, and their
    // strokes need no look for one.
    bool foundHoles() const { return !m_breaks.holes.empty(); }
    // The limit of a hole the scan found within a rounding of t.
    std::optional<double> knownHoleAt(double t) const;
    // The first hole the scan found from a to b (a < b), ends included
    // within a rounding, plotted at its limit.
    std::optional<MPoint> knownHoleBetween(double a, double b) const;
    // The limit at t where the function lacks a value there alone and
    // tends to one value from both sides: a hole.
    std::optional<double> holeAt(double t) const;
    // Whether the function lacks a value at the sample alone, with the
    // plane on both sides of it: a hole, whose gap stays in the curve.
    bool isolatedGap(double t) const;
    // The value the function settles on beside t, on the side `direction`
    // points to (-1 or 1), read ever nearer: none where its values end
    // there or grow toward t, as beside a pole, however weak.
    std::optional<double> settledBeside(double t, double direction) const;
    // The open circle of a side of a pole that settles on a finite limit
    // (e^(1/x) left of 0): at the pole and that limit, which the function
    // does not take there. None where the side runs off.
    std::optional<MPoint> finiteSideOfPole(double pole, double side) const;
    // The open circle where the values end at `end` toward `outward` (-1
    // or 1), away from any pole, on a limit the function settles on but does
    // not take there (x·ln x and x^x at 0). None where the values go on,
    // run off, or where the function takes a value at their end (sqrt(x) at
    // 0, a root's end between samples).
    std::optional<MPoint> openEndOfValues(double end, double outward) const;
    // The limit of the function at t from the side `direction` points to
    // (-1 or 1): read at one and two roundings of the variable beside t and
    // carried on to t along the line through the two. A value read a
    // rounding off t stands off the limit by the side's slope times that
    // rounding, which a steep side makes more than a rounding of the value.
    std::optional<double> limitBeside(double t, double direction) const;
    // Whether two values of the function are one, to the rounding of the
    // values alone: whatever the window, the sides of a step meet only
    // where their limits are equal (x·floor(x) at 0).
    static bool sameValue(double a, double b);
    // Whether the two sides of a place without a value agree as a hole's
    // do: beside such a place the values are quotients of roundings, and
    // agree only to a sliver of the window.
    bool agreeAsHole(double before, double after) const;

    // The places between two points of the curve where it bends away from
    // the stroke joining them, in order: the stroke is read again at its
    // middle, halving, where the curve stands more than a few twips off it
    // (the knee between a piece's end off the samples and the sample beside
    // it, a branch between two poles that turns between them).
    void bendsBetween(const MPoint& from, const MPoint& to, const std::function<void(const MPoint&)>& visit) const;
    // Whether the curve's point stands off the stroke between two others
    // by more than the pen covers.
    bool bendsAway(const MPoint& point, const MPoint& from, const MPoint& to) const;

    // --- The window
    // The first window edge strictly between the two points, crossed by
    // the segment joining them.
    bool edgeCrossing(const MPoint& from, const MPoint& to, MPoint& crossing) const;
    // Whether the point lies on the top or bottom of the window (on a side,
    // for a function of y).
    bool onDependentEdge(const MPoint& point) const;
    // The point, put on the window's edge where it lies beyond it by no
    // more than a rounding (a limit read beside a place stands a few
    // roundings off it, and may lie on the edge itself); none where it lies
    // farther off.
    std::optional<MPoint> ontoWindow(const MPoint& point) const;
    // Whether two points stand a rounding of the window apart at most: two
    // routes to one mark.
    bool samePlace(const MPoint& a, const MPoint& b) const;
    // The size of a difference of values in twips of the plot.
    double twipsOf(double difference) const;
    // The window along the dependent axis, lowest first.
    std::pair<double, double> dependentWindow() const
    {
        return m_functionOfX ? std::pair<double, double>(m_yMin, m_yMax) : std::pair<double, double>(m_xMin, m_xMax);
    }

private:
    // The first hole the scan found from a to b, ends included within a
    // rounding: its place and limit, in the scan's terms; null for none.
    const MPoint* firstKnownHole(double a, double b) const;
    void refineCrossing(const MPoint& from, const MPoint& to, MPoint& crossing) const;
    void bendsBetween(const MPoint& from, const MPoint& to, int halvings,
                      const std::function<void(const MPoint&)>& visit) const;
    // A point found numerically, each coordinate on the nearest multiple of
    // a power of ten within a rounding of it: the place 0 of e^(1/x) read
    // as 6e-18, 1 of 2^(1/(x - 1)) as 0.9999999999999999, or the limit 0
    // of x·ln x read as -1e-25, is named as the teacher would write it.
    MPoint roundedPoint(double t, double value) const;

    const MGeometryGraph& m_plane;
    const MExpression& m_function;
    int m_variable;
    bool m_functionOfX;
    MExpression::PointEvaluator m_evaluator;
    double m_lo;
    double m_hi;
    double m_step;
    // How far a pole may lie outside a pair of samples and still count as
    // between them: a pole on a sample is found a rounding away from it.
    double m_poleSlack;

    bool m_noFloor;
    bool m_mayBreak;
    bool m_mayStep;
    MExpression::NumericBreaks m_breaks;
    // The plane's window, which stays as it is while the curve is drawn:
    // the reading asks whether a point lies on it at every value it reads.
    double m_xMin;
    double m_xMax;
    double m_yMin;
    double m_yMax;

    // The places read again, each with its value or none.
    struct Recalled
    {
        double t;
        double value;
        bool valued;
    };
    static constexpr size_t kRecalled = 8;
    mutable std::array<Recalled, kRecalled> m_recalled;
    mutable size_t m_recalledNext = 0;
};
