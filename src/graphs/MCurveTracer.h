#pragma once

#include "math/expression/MExpression.h"
#include "math/values/MPoint.h"

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class MGeometryGraph;
class MPolyLine;
class MShape;

// Draws the curve of a function of one variable across a plane's window.
//
// The independent variable is sampled from lo to hi at steps of about 14
// twips, snapped onto nice values (whole numbers, twelfths, multiples of
// π/12) where floors jump. The places where the function runs off to
// infinity are found before the first sample, so that no piece joins the
// samples either side of one. Each piece then runs from where the curve
// enters the window, or begins, to where it leaves it, breaks or steps:
// beside a pole a branch runs to the edge it leaves by, and the ends of a
// step get their dots and open circles.
class MCurveTracer
{
public:
    struct Colors
    {
        int curve = 0;
        int mark = 0;
    };

    // The function is tidied and in `variable` alone; it is plotted as
    // (t, f(t)) when functionOfX, as (f(t), t) otherwise, for t from lo to
    // hi (lo < hi, both in the window).
    MCurveTracer(MGeometryGraph& plane, const MExpression& function, int variable, bool functionOfX, double lo,
                 double hi, double minStep);
    ~MCurveTracer();
    MCurveTracer(const MCurveTracer&) = delete;
    MCurveTracer& operator=(const MCurveTracer&) = delete;

    // The "Curve" shape, or null when nothing was drawn. With markJumps the
    // ends of each step are added to the plane as they are met.
    std::unique_ptr<MShape> trace(Colors colors, bool markJumps);

    // Where the function runs off to infinity between lo and hi, in
    // increasing order: each ends a piece, as a jump does.
    const std::vector<double>& poles() const { return m_poles; }
    // The poles, and the holes (each with its limit) the same scan found.
    const MExpression::NumericBreaks& breaks() const { return m_breaks; }

private:
    // A sample the curve skipped on its way to the plane.
    struct Skipped
    {
        bool any = false;
        bool defined = false;
        std::optional<MPoint> point;
    };
    // How a piece ended.
    struct PieceEnd
    {
        bool atJump = false;
        int first = MExpression::kEndNone;
        int second = MExpression::kEndNone;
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

    // --- Samples
    double chooseStep(double minStep) const;
    double chooseSnap() const;
    // The next sample, snapped; false when the step no longer moves the
    // position (a window far from 0 and narrower than its ends' precision).
    bool advance();
    bool valueAt(double t, double& value) const;
    MPoint plotted(double t, double value) const;
    bool onPlane(double t, double value) const;

    // --- Poles
    void findPoles();
    // The poles from a to b, ends included, ascending.
    std::span<const double> polesBetween(double a, double b) const;
    // Where the curve from a place on the plane toward another place (a
    // pole, or a sample off the plane or without a value) last lies on the
    // plane: the edge a branch leaves by beside a pole, or the end of its
    // values. The samples either side of a pole must not be joined.
    MPoint edgeToward(double inside, double insideValue, double outside) const;
    // Whether the function lacks a value at the sample alone, with the
    // plane on both sides of it: a hole, whose gap stays in the curve.
    bool isolatedGap(double t) const;

    // --- Pieces
    // Moves on to the next sample that is defined and on the plane; false
    // when the curve ends first.
    std::optional<Skipped> skipToThePlane();
    // The first point of a piece at the current sample.
    MPoint pieceStart(const Skipped& skipped);
    // Where a curve that begins between two samples first lies on the
    // plane: the sampling goes on from there.
    void refineFirstStart(MPoint& start);
    // Follows the function from `start` until it leaves the plane, breaks
    // or jumps.
    PieceEnd tracePiece(const MPoint& start);
    // The piece styled, its arrows added, on the curve; a piece of one
    // point is a dot there instead, or, when it spans no more than a
    // rounding, at the sample it grew from (none for a branch no sample
    // shows).
    void finishPiece(std::unique_ptr<MPolyLine> piece, const MPoint& start, const MPoint& last, int pointCount,
                     std::optional<MPoint> sample);
    // Whether all of a piece lies within a rounding of its first point.
    static bool spansAPoint(const MPolyLine& piece);

    // --- Branches no sample shows
    // Between the previous sample and the current one, off the plane: a
    // branch beside each pole between them (the one beside the current
    // sample left to its piece when that lies on the plane), or a steep
    // crossing of the whole window.
    void drawPassingBranches(double from, bool fromDefined, double fromValue, bool jumped);
    // The branches between `from` (a sample, or the pole a piece ended
    // toward), the poles after it and the current sample, but for the one
    // beside a current sample on the plane, which its piece draws.
    void drawBranchesFrom(double from, bool fromPole);
    // The branch from one place to the next, no pole between them: a pole
    // or a sample at either end.
    void drawBranch(double from, bool fromPole, double to, bool toPole);
    // The part of a branch on the plane, between two probes of it: the
    // places it enters and leaves the window, and a point between. A
    // branch between two poles with no sample between them may turn back
    // toward the window and away again (mayTurn).
    void drawPassage(const Probe& from, const Probe& to, bool mayTurn);
    Probe probe(double at, double toward) const;
    // Where the values begin between a probe without a value and one with.
    Probe valuesBegin(const Probe& outside, const Probe& inside) const;
    std::optional<Probe> insideBetween(Probe a, Probe b) const;
    // Where the branch between two probes on one side turns back toward
    // the window.
    Probe turnBetween(const Probe& a, const Probe& b) const;
    void addBranchPiece(std::span<const MPoint> points);
    Side sideOf(double value) const;

    // --- Marks
    // Whether the expression steps between the previous and the current
    // sample, and the marks each end gets.
    bool jumpAt(int& first, int& second) const;
    void markJump(double p, double q, int first, int second);

    // --- The window
    // The first window edge strictly between the two points, crossed by
    // the segment joining them.
    bool edgeCrossing(const MPoint& from, const MPoint& to, MPoint& crossing) const;
    bool isNearEdge(const MPoint& point, double distance) const;
    // The window along the dependent axis, lowest first.
    std::pair<double, double> dependentWindow() const;

    MGeometryGraph& m_plane;
    const MExpression& m_function;
    int m_variable;
    bool m_functionOfX;
    MExpression::PointEvaluator m_evaluator;
    double m_lo;
    double m_hi;
    double m_step;
    double m_snap;

    // The function has no floor: a step needs a node without a value.
    bool m_noFloor;
    // Some point can leave the function undefined, or make it step.
    bool m_mayBreak;
    MExpression::NumericBreaks m_breaks;
    std::vector<double> m_poles;
    // How far a pole may lie outside a pair of samples and still count as
    // between them: a pole on a sample is found a rounding away from it.
    double m_poleSlack = 0.0;

    Colors m_colors;
    bool m_markJumps = false;

    // The current and the previous sample, and whether each has a value.
    double m_t;
    double m_previous;
    double m_value = 0.0;
    bool m_defined = false;
    bool m_previousDefined = false;
    bool m_stuck = false;

    std::unique_ptr<MShape> m_curve;
};
