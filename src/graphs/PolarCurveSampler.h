#pragma once

#include "math/expression/MExpression.h"
#include "math/values/MPoint.h"

#include <map>
#include <memory>

class MPolarGraph;
class MSimplePolyLine;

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

    MPolarCurveSampler(const MPolarGraph* graph, const MExpression& expression, int variable, double start,
                       double end, double step = 1.0);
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
    MExpression m_expression;
    int m_variable;
    double m_start;
    double m_end;
    double m_step;
    double m_tolerance = kTolerance;
};
