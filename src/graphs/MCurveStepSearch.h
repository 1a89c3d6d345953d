#pragma once

#include "graphs/MCurveReading.h"

#include <optional>

// Where the function of a curve steps by a finite amount between two places
// the tracer read: the bracket is halved down to the step, keeping the half
// with the larger difference, and where the function lacks a value at the
// step each side is read up to that place. A floor's own steps are found by
// its nodes first. The tracer ends its pieces at the steps found and marks
// their ends.
class MCurveStepSearch
{
public:
    using End = MCurveReading::End;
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

    explicit MCurveStepSearch(const MCurveReading& reading);

    // The rise from the sample before the previous one to it, NaN at a
    // piece's start: a step rises far more steeply than the curve beside it.
    void noteRise(double rise) { m_lastRise = rise; }
    void forgetRise();

    // A step between a sample and the place within a step of it where the
    // values begin or end.
    std::optional<Step> stepWithin(double sample, double sampleValue, const End& end);
    // Where a step that a floor's nodes found between two samples stands:
    // between them, found by halving, its ends marked as the nodes say; on
    // one of them (the samples snap onto the places floors step at); or
    // nowhere, where the sides meet though a floor steps (x·floor(x) at 0).
    struct FloorStep
    {
        enum class Where { Nowhere, AtASample, Between };
        Where where = Where::AtASample;
        Step step;
    };
    FloorStep floorStep(double p, double q, int first, int second) const;
    // A finite step between two samples that both have values: the
    // difference stays as the interval is halved. A function that cannot
    // break has none, nor one that breaks only at poles and holes; a
    // floor's own steps are found by its nodes first.
    std::optional<Step> stepBetween(double p, double pValue, double q, double qValue) const;
    // A step at a sample without a value whose sides differ, as a sign-like
    // quotient has at its zero.
    std::optional<Step> stepAtSample(double t) const;

private:
    using Probe = MCurveReading::Probe;

    // Halves a step's bracket down to the step, keeping the half with the
    // larger difference; a place without a value on the way is a gap, kept
    // in `at`.
    enum class Halving { Step, Continuous, Gap };
    Halving halveStep(Step& step) const;
    // A floor's step between the samples p and q that halving does not
    // place: on one of them, or nowhere where the sides meet at the one
    // its nodes step at.
    FloorStep atASample(double p, double q) const;
    Halving halveStep(Step& step, double rise, int& budget) const;
    // Halves a floor's step's bracket by the nodes: the half whose floors
    // step holds it, down to where neither half's do within a rounding.
    // False where neither half's do in a wider bracket, or where the
    // function has no value at the bracket's ends.
    bool locateByNodes(Step& step) const;
    // The step a halving found, its ends read up to a gap without a value.
    std::optional<Step> settleStep(Step step, Halving halving) const;

    const MCurveReading& m_reading;
    double m_lastRise = 0.0;
};
