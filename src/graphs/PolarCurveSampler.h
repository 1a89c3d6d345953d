#pragma once

#include "math/expression/MExpression.h"
#include "math/values/MPoint.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

class MPolarGraph;
class MSimplePolyLine;

// r(θ) of one curve, each angle evaluated once: the boundary searches and
// the sampler of a section step through the same angles, and evaluating
// the expression is most of what drawing a curve costs.
class MPolarRadii
{
public:
    // f tidied; variable 0 for a constant radius.
    MPolarRadii(const MExpression& f, int variable);
    // r at θ degrees, or none where it is undefined or not finite.
    std::optional<double> at(double degrees);
    int evaluations() const { return m_evaluations; }

private:
    const MExpression& m_function;
    int m_variable;
    // By the angle's bits, so that -0 and 0 stay two angles as the
    // expression sees them.
    std::unordered_map<uint64_t, std::optional<double>> m_values;
    int m_evaluations = 0;
};

// Samples one section of a polar curve (θ in degrees) at whole steps from
// its start and at its end, and keeps only the samples the polyline needs
// to stay within the tolerance of every sample; then drops the points
// where it runs straight on.
class MPolarCurveSampler
{
public:
    // 1/1000 inch: closer than a printer can show.
    static constexpr double kTolerance = 1.44;

    struct Sample
    {
        MPoint polar; // (r, θ)
        MPoint drawn;
    };

    MPolarCurveSampler(const MPolarGraph* graph, MPolarRadii& radii, double start, double end, double step = 1.0);
    ~MPolarCurveSampler();
    MPolarCurveSampler(const MPolarCurveSampler&) = delete;
    MPolarCurveSampler& operator=(const MPolarCurveSampler&) = delete;

    // Null when some sample cannot be evaluated.
    std::unique_ptr<MSimplePolyLine> run();

    int sampleCount() const { return int(m_samples.size()); }
    int keptCount() const { return int(m_kept.size()); }

private:
    bool sampleAt(double degrees);
    void selectPoints();
    void straighten();
    double deviation(const Sample& from, double fromAngle, const Sample& to, double toAngle) const;
    std::unique_ptr<MSimplePolyLine> buildPolyline() const;

    const MPolarGraph* m_graph;
    std::map<double, std::unique_ptr<Sample>> m_samples;
    std::map<double, Sample*> m_kept;
    MPolarRadii& m_radii;
    double m_start;
    double m_end;
    double m_step;
    double m_tolerance = kTolerance;
};
