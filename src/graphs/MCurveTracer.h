#pragma once

#include "graphs/MCurveBranchSearch.h"
#include "graphs/MCurveReading.h"
#include "graphs/MCurveStepSearch.h"
#include "math/expression/MExpression.h"
#include "math/values/MPoint.h"

#include <memory>
#include <optional>
#include <vector>

class MGeometryGraph;
class MPointElement;
class MPolyLine;
class MShape;
class MSimplePolyLine;
class MVector;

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
//
// The tracer's steps are the sampling and the pieces; it reads the function
// through an MCurveReading (values, window edges, poles and holes), ends its
// pieces at the steps an MCurveStepSearch finds, and leaves the branches no
// sample shows to an MCurveBranchSearch, which adds them as pieces of the
// same curve.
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
    const std::vector<double>& poles() const { return m_reading.breaks().poles; }
    // The poles, and the holes (each with its limit) the same scan found.
    const MExpression::NumericBreaks& breaks() const { return m_reading.breaks(); }

private:
    using End = MCurveReading::End;
    using Step = MCurveStepSearch::Step;
    using FloorStep = MCurveStepSearch::FloorStep;
    // A sample the curve skipped on its way to the plane.
    struct Skipped
    {
        bool any = false;
        bool defined = false;
        std::optional<MPoint> point;
        // A floor stepped between the last skipped sample and this one.
        bool atFloorStep = false;
    };
    // How a piece ended.
    struct PieceEnd
    {
        bool atJump = false;
        int first = MExpression::kEndNone;
        int second = MExpression::kEndNone;
    };
    // What the sample just read does to the piece being traced.
    struct SampleVerdict
    {
        enum class Kind {
            Continues,          // the piece runs on through it
            LastSample,         // it runs through it, the first beyond the range, and ends
            LeavesThePlane,     // it leaves the window toward it
            Pole,               // a pole stands between it and the sample before
            ValuesEnd,          // the values end between the two
            Step,               // the function steps by a finite amount there, or at it
            FloorStepAtASample, // a floor steps at one of the two samples
            Gap,                // it alone has no value, as at a hole
        };
        Kind kind;
        double pole = 0.0;
        std::optional<MCurveStepSearch::Step> step = std::nullopt;
        // The ends the floor's nodes give a step at a sample.
        int first = MExpression::kEndNone;
        int second = MExpression::kEndNone;
    };

    // --- Samples
    double chooseStep(double minStep) const;
    double chooseSnap() const;
    // The next sample, snapped; false when the step no longer moves the
    // position (a window far from 0 and narrower than its ends' precision).
    bool advance();
    // Reads the current sample. A sample that alone lacks a value where the
    // function tends to one value from both sides (a hole) takes that limit:
    // the curve runs through the hole's circle.
    void readSample();
    // The current sample, as the branch search reads it.
    MCurveBranchSearch::Sample current() const { return {m_t, m_value, m_defined}; }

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
    // A piece from one place to another within a step of the sampling.
    void drawStretch(const End& from, const End& to);
    // The stretch from where the curve starts beyond a step to where it
    // leaves the plane before the current sample, where it does.
    void drawStretchBeyondStep();
    // Whether the curve goes on beyond the sampled range's end at t: the
    // range ends at the window's side and the function has values past it.
    bool leavesAtRangeEnd(double t, double outward) const;
    // Follows the function from `start` until it leaves the plane, breaks
    // or jumps: each sample is judged, then the piece goes on or ends as
    // the judgement says.
    PieceEnd tracePiece(const End& start);
    SampleVerdict judgeSample(double lastValue) const;
    // The piece styled, its arrows added, on the curve; a piece of one
    // point is a dot there instead, or, when it spans no more than a
    // rounding, at the sample it grew from (none for a branch no sample
    // shows).
    void finishPiece(std::unique_ptr<MPolyLine> piece, const End& start, const End& last, int pointCount,
                     std::optional<MPoint> sample);
    // The way an arrowhead at the line's end (or start) points: along its
    // last (first) stroke, or the curve's own way where the stroke turns far
    // from that.
    MVector wayOut(const MSimplePolyLine& line, bool atTheEnd) const;
    // Whether all of a piece lies within a rounding of its first point.
    static bool spansAPoint(const MPolyLine& piece);
    // An open circle at an end of a piece where the function settles on a
    // limit it does not take: beside a pole, or where its values end.
    void markLimitNotTaken(const End& end, double outward);

    // --- Marks
    // Whether the expression steps between the previous and the current
    // sample, and the marks each end gets.
    bool jumpAt(int& first, int& second) const;
    // On the way to the plane: marks a floor's step between the previous
    // and the current sample, and starts the next piece at it where it
    // stands between them. False where the whole does not step there.
    bool skipFloorStep(int first, int second);
    // The marks of a floor's step at one of two samples, as its nodes say.
    void markJumpAtASample(double p, double q, int first, int second);
    // Where a side of a floor's step at a sample ends that does not take
    // the value: at the jump, at the side's limit. `at` is the side's
    // sample, `jump` the other one.
    std::optional<MPoint> openEndAtASample(double at, double jump) const;
    // The piece before a floor's step at a sample runs into the step's
    // open circle; the piece beyond it starts at its own.
    template <typename Append>
    void runIntoOpenEndsAtASample(const PieceEnd& end, const Append& append);
    // The points a stroke from the piece's last point to `to` takes on its
    // way along the curve, where it leaves an end of the values or meets a
    // hole the scan found: its bends, and the hole.
    template <typename Append>
    void appendAlongTheCurve(const End& last, const MPoint& to, bool besideAnEnd, const Append& append) const;
    // Ends the piece at a step and starts the next beyond it.
    template <typename Append>
    void endAtStep(const Step& step, const Append& append);
    // Ends the piece at `edge` (where the values end, or the edge beside a
    // pole), or at a step before it, the stretch beyond the step on its own.
    template <typename Append>
    void endBefore(const End& edge, double lastValue, const End& last, const Append& append);
    void markStep(const Step& step);
    // A dot where the function takes the value, an open circle where it
    // does not; once at each place, however many routes lead there, and a
    // dot in place of the curve's own dot of a piece of one point there.
    void markEnd(const MPoint& at, bool closed);

    MGeometryGraph& m_plane;
    bool m_functionOfX;
    double m_lo;
    double m_hi;
    double m_step;
    double m_snap;
    MCurveReading m_reading;
    MCurveStepSearch m_steps;
    MCurveBranchSearch m_branches;

    Colors m_colors;
    bool m_markJumps = false;

    // The current and the previous sample, and whether each has a value.
    double m_t;
    double m_previous;
    double m_value = 0.0;
    bool m_defined = false;
    bool m_previousDefined = false;
    bool m_stuck = false;
    // Where the next piece starts, after a step.
    std::optional<End> m_stepStart;
    // The piece being started begins at a step.
    bool m_pastStep = false;
    // The marks made so far, in graph units, and whether each is a dot.
    struct Mark
    {
        MPoint at;
        bool closed;
    };
    std::vector<Mark> m_marks;
    // The dots of pieces of one point, where they stand in graph units.
    struct LoneDot
    {
        MPoint at;
        MPointElement* dot;
    };
    std::vector<LoneDot> m_loneDots;

    std::unique_ptr<MShape> m_curve;
};
