#pragma once

#include "graphs/MCurveReading.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class MGeometryGraph;
class MPolyLine;

// The branches of a curve that no sample shows on the plane. Between two
// samples off the plane a branch may rise into the window beside a pole
// and leave it again, cross the whole window in one steep stretch, or rise
// from where its values begin; and where a run of samples off the plane on
// one side has one nearer the window than both its neighbours, the branch
// may turn through the window between them. Each passage is found by
// probing the function between the samples, and is added to the curve as
// a piece of its own.
class MCurveBranchSearch
{
public:
    using End = MCurveReading::End;
    using Probe = MCurveReading::Probe;
    // A sample, and whether the function has a value there.
    struct Sample
    {
        double t = 0.0;
        double value = 0.0;
        bool defined = false;
    };
    // Adds a branch's piece to the curve as the tracer adds its own: its
    // arrows where it leaves the window, a dot where it spans a point.
    using AddPiece =
        std::function<void(std::unique_ptr<MPolyLine> piece, const End& enter, const End& leave, int pointCount)>;

    // The samples run up to hi.
    MCurveBranchSearch(const MGeometryGraph& plane, const MCurveReading& reading, double hi, AddPiece addPiece);
    ~MCurveBranchSearch();
    MCurveBranchSearch(const MCurveBranchSearch&) = delete;
    MCurveBranchSearch& operator=(const MCurveBranchSearch&) = delete;

    // Between the previous sample and the current one, off the plane: a
    // branch beside each pole between them (the one beside the current
    // sample left to its piece when that lies on the plane), or a steep
    // crossing of the whole window.
    void drawPassingBranches(const Sample& previous, const Sample& current, bool jumped);
    // The branches between `from` (a sample, or the pole a piece ended
    // toward), the poles after it and the current sample, but for the one
    // beside a current sample on the plane, which its piece draws.
    void drawBranchesFrom(double from, bool fromPole, const Sample& current);
    // The stretch off the plane starts afresh.
    void clearRun() { m_run.clear(); }
    // The next sample (or the place beside a pole) of a stretch off the
    // plane: where the one before it lies nearer the window than both its
    // neighbours, the branch is searched for a turn through the window.
    void followRun(const Probe& next);

private:
    using Side = MCurveReading::Side;

    // The branch from one place to the next, no pole between them: a pole
    // or a sample at either end.
    void drawBranch(double from, bool fromPole, double to, bool toPole);
    // The branch read nearer its pole than `beside`, until it lies on the
    // other side of the window than `other`.
    Probe nearerPole(const Probe& beside, double pole, Side other) const;
    // The part of a branch on the plane, between two probes of it: the
    // places it enters and leaves the window, and a point between. A
    // branch between two poles with no sample between them may turn back
    // toward the window and away again (mayTurn).
    void drawPassage(const Probe& from, const Probe& to, bool mayTurn);
    std::optional<Probe> insideBetween(Probe a, Probe b) const;
    // Where the branch between two probes on one side turns back toward
    // the window.
    Probe turnBetween(const Probe& a, const Probe& b) const;
    void addBranchPiece(const End& enter, const MPoint& through, const End& leave);

    const MGeometryGraph& m_plane;
    const MCurveReading& m_reading;
    double m_hi;
    AddPiece m_addPiece;
    // The last two probes of the stretch off the plane.
    std::vector<Probe> m_run;
};
