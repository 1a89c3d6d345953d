#pragma once

#include "math/expression/MExpression.h"
#include "math/values/MPoint.h"

#include <functional>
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
// beside a pole a branch runs to the edge it leaves by, the ends of a step
// get their dots and open circles, and the curve runs through a hole at its
// limit. Only where the curve leaves the window does a piece get an
// arrowhead.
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
    const std::vector<double>& poles() const { return m_breaks.poles; }
    // The poles, and the holes (each with its limit) the same scan found.
    const MExpression::NumericBreaks& breaks() const { return m_breaks; }

private:
    // A point a piece or branch ends at, and whether the curve leaves the
    // window there: it lies on an edge and goes on beyond it. Only such an
    // end gets an arrowhead; an end of the domain, a hole, a step or the
    // finite end beside a pole gets none, however near the edge.
    struct End
    {
        MPoint point;
        bool leaves = false;
    };
    // Where the function steps by a finite amount between two samples: the
    // last place before the step and the first after it, each with its
    // value and whether the function takes that value at the step.
    struct Step
    {
        double before = 0.0;
        double beforeValue = 0.0;
        double after = 0.0;
        double afterValue = 0.0;
        // Where the step stands, and whether its ends get marks: where the
        // values end for longer than a rounding, the pieces just end.
        double at = 0.0;
        bool marked = true;
        bool beforeClosed = false;
        bool afterClosed = false;
    };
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
    // Reads the current sample. A sample that alone lacks a value where the
    // function tends to one value from both sides (a hole) takes that limit:
    // the curve runs through the hole's circle.
    void readSample();
    std::optional<double> holeAt(double t) const;
    // The limit of a hole the scan found within a rounding of t.
    std::optional<double> knownHoleAt(double t) const;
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
    End edgeToward(double inside, double insideValue, double outside) const;
    // Whether the function lacks a value at the sample alone, with the
    // plane on both sides of it: a hole, whose gap stays in the curve.
    bool isolatedGap(double t) const;

    // --- Pieces
    // Moves on to the next sample that is defined and on the plane; false
    // when the curve ends first.
    std::optional<Skipped> skipToThePlane();
    // The first point of a piece at the current sample.
    End pieceStart(const Skipped& skipped);
    // Where a curve that begins between two samples first lies on the
    // plane: the sampling goes on from there.
    void refineFirstStart(End& start);
    // The start of the curve past a step between a start the values begin
    // at and the current sample; the stretch before it drawn on its own.
    End pastStepFrom(const End& start);
    // A step between a sample and the place within a step of it where the
    // values begin or end.
    std::optional<Step> stepWithin(double sample, double sampleValue, const End& end);
    // A piece from one place to another within a step of the sampling.
    void drawStretch(const End& from, const End& to);
    // Whether the curve goes on beyond the sampled range's end at t: the
    // range ends at the window's side and the function has values past it.
    bool leavesAtRangeEnd(double t, double outward) const;
    // Follows the function from `start` until it leaves the plane, breaks
    // or jumps.
    PieceEnd tracePiece(const End& start);
    double independentOf(const MPoint& point) const { return m_functionOfX ? point.x : point.y; }
    // The piece styled, its arrows added, on the curve; a piece of one
    // point is a dot there instead, or, when it spans no more than a
    // rounding, at the sample it grew from (none for a branch no sample
    // shows).
    void finishPiece(std::unique_ptr<MPolyLine> piece, const End& start, const End& last, int pointCount,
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
    // The next sample (or the place beside a pole) of a stretch off the
    // plane: where the one before it lies nearer the window than both its
    // neighbours, the branch is searched for a turn through the window.
    void followRun(const Probe& next);
    Probe probe(double at, double toward) const;
    // Where the values begin between a probe without a value and one with.
    Probe valuesBegin(const Probe& outside, const Probe& inside) const;
    std::optional<Probe> insideBetween(Probe a, Probe b) const;
    // Where the branch between two probes on one side turns back toward
    // the window.
    Probe turnBetween(const Probe& a, const Probe& b) const;
    void addBranchPiece(const End& enter, const MPoint& through, const End& leave);
    Side sideOf(double value) const;

    // --- Marks
    // Whether the expression steps between the previous and the current
    // sample, and the marks each end gets.
    bool jumpAt(int& first, int& second) const;
    void markJump(double p, double q, int first, int second);
    // The step a floor's nodes found between two samples, where halving
    // finds it away from both: its ends marked as the nodes say.
    std::optional<Step> jumpBetween(double p, double q, int first, int second) const;
    // A finite step between two samples that both have values: the
    // difference stays as the interval is halved.
    std::optional<Step> stepBetween(double p, double pValue, double q, double qValue) const;
    // A step at a sample without a value whose sides differ, as a sign-like
    // quotient has at its zero.
    std::optional<Step> stepAtSample(double t) const;
    // Halves a step's bracket down to the step, keeping the half with the
    // larger difference; a place without a value on the way is a gap, kept
    // in `at`.
    enum class Halving { Step, Continuous, Gap };
    Halving halveStep(Step& step) const;
    Halving halveStep(Step& step, double rise, int& budget) const;
    // The step a halving found, its ends read up to a gap without a value.
    std::optional<Step> settleStep(Step step, Halving halving) const;
    // Ends the piece at a step and starts the next beyond it.
    void endAtStep(const Step& step, const std::function<void(const End&)>& append);
    void markStep(const Step& step);
    // A dot where the function takes the value, an open circle where it
    // does not.
    void markEnd(const MPoint& at, bool closed);

    // --- The window
    // The first window edge strictly between the two points, crossed by
    // the segment joining them.
    bool edgeCrossing(const MPoint& from, const MPoint& to, MPoint& crossing) const;
    void refineCrossing(const MPoint& from, const MPoint& to, MPoint& crossing) const;
    // Whether the point lies on the top or bottom of the window (on a side,
    // for a function of y).
    bool onDependentEdge(const MPoint& point) const;
    // The size of a difference of values in twips of the plot.
    double twipsOf(double difference) const;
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
    // The rise from the sample before the previous one to it, NaN at a
    // piece's start: a step rises far more steeply than the curve beside it.
    double m_lastRise = 0.0;
    // The last two probes of the stretch off the plane.
    std::vector<Probe> m_run;
    // Where the next piece starts, after a step.
    std::optional<End> m_stepStart;

    std::unique_ptr<MShape> m_curve;
};
