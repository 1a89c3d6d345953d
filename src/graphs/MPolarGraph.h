#pragma once

#include "core/CString.h"
#include "geometry/MShape.h"
#include "math/expression/MExpression.h"
#include "math/values/MPoint.h"

#include <cstdint>
#include <memory>

class MEquation;
class MGeometryElement;
class MLineSegment;
class MPolarRadii;
struct MSolveRange;

// A polar coordinate grid (rings, radius lines every 15 degrees, angle and
// ring labels) that holds polar curves, lines through the pole and points
// given in polar coordinates as further children. It is built entirely from
// ordinary geometry elements, so it draws, scales, recolours, copies and
// saves as a plain figure: it keeps no class or record of its own, and the
// settings below live only until the grid is built.
class MPolarGraph : public MShape
{
public:
    // Angle label units.
    static constexpr int AngleDegrees = 90;
    static constexpr int AngleRadians = 91;

    // Rings closer than this (twips) would crowd their labels.
    static constexpr double kMinRingDistance = 150.0;
    // Curves and lines through the pole.
    static constexpr int kCurveWidth = 20;
    static constexpr int kBlue = 0xFF0000;
    // Inner points bent less than this (degrees from a turn back) go.
    static constexpr double kStraightLimit = 179.5;
    // Curves are sampled once a degree, but never more often than this over
    // one range: a caller's range is not bounded, the work must be.
    static constexpr double kMaxSamples = 7200.0;

    explicit MPolarGraph(const CString& name = CString());
    ~MPolarGraph() override;

    // Builds rings, radius lines and labels from the settings and fixes
    // maxRadius and scale. Curves and points must come after it.
    void buildGrid();
    // Whether `other` has this graph's name and grid settings, so that
    // buildGrid builds the same grid on both.
    bool hasGridSettingsOf(const MPolarGraph& other) const;
    // A new graph of this one's name and grid settings, nothing built.
    std::unique_ptr<MPolarGraph> withGridSettings() const;
    // Copies of the grid of `built` (a graph of this one's name and
    // settings on which buildGrid ran and to which nothing was added) and
    // the radius and scale it fixed: what buildGrid would build here.
    void copyGridFrom(const MPolarGraph& built);

    // The element's position read as (r, θ in degrees) is moved to its
    // drawing position; the graph takes ownership. Returns the element.
    MGeometryElement* addPointElement(MGeometryElement* point);

    // (r, θ) with θ in degrees to the drawing point, whatever the label unit.
    MPoint toDrawingPoint(double r, double degrees) const;

    // Settings, read by buildGrid.
    void setAngleUnit(int unit) { m_angleUnit = unit; }
    int angleUnit() const { return m_angleUnit; }
    void setDrawRadii(bool on) { m_drawRadii = on; }
    void setLabelRadii(bool on) { m_labelRadii = on; }
    void setShowMagnitudeLabels(bool on) { m_showMagnitudeLabels = on; }
    void setDrawCircles(bool on) { m_drawCircles = on; }
    void setFractionalRings(bool on) { m_fractionalRings = on; }
    void setDiameter(double twips) { m_diameter = twips; }
    void setRadiusSpan(int span) { m_radiusSpan = span; }
    void setFitToRings(bool on) { m_fitToRings = on; }

    bool drawRadii() const { return m_drawRadii; }
    bool labelRadii() const { return m_labelRadii; }
    bool showMagnitudeLabels() const { return m_showMagnitudeLabels; }
    bool drawCircles() const { return m_drawCircles; }
    bool fractionalRings() const { return m_fractionalRings; }
    double diameter() const { return m_diameter; }
    int radiusSpan() const { return m_radiusSpan; }
    bool fitToRings() const { return m_fitToRings; }
    int maxRadius() const { return m_maxRadius; }
    double scale() const { return m_scale; }
    using MShape::scale;

    // The distance between rings, in radius units, for the current diameter
    // and radius span.
    double ringSpacing() const;

    // Curves: each adds a "Curve" shape and returns it.
    MShape* graphPolarEquation(const MExpression& f, const MSolveRange& range, bool throughPole, int colour);
    // r = …, r² = …, θ = …, tan θ = …, cot θ = …; null for anything else.
    MShape* graphRelation(const MEquation& relation, int colour);

    // --- Sampling (PolarCurveSampler.cpp) ---------------------------------------------
    // θ in degrees. A section is a stretch where r is defined and within
    // maxRadius; its ends are found to kBoundaryPrecision.

    // A "Curve" shape of one polyline per section, or null when some sample
    // inside a section could not be evaluated.
    MShape* sampleInSections(MExpression f, const MSolveRange& range) const;
    // A "Curve" shape of polylines from samples once a degree, cut where r
    // leaves the grid or is undefined after a large radius; never null.
    MShape* sampleByDegrees(MExpression f, const MSolveRange& range) const;
    // The searches read r through the curve's radii, which keep every
    // angle they evaluated.
    bool findFirstInside(double& angle, MPolarRadii& radii, double from, double to, double step) const;
    bool findLastInside(double& angle, MPolarRadii& radii, double from, double to, double step) const;
    bool findFirstOutside(double& angle, MPolarRadii& radii, double from, double to, double step) const;
    // r at θ is defined and no farther from the pole than maxRadius.
    bool inside(MPolarRadii& radii, double degrees) const;
    // One degree, or more when the range would need over kMaxSamples.
    static double sampleStep(const MSolveRange& range);

    static constexpr double kBoundaryPrecision = 1e-4;

private:
    // The name of the spoke's segment; its label and arrow take it on.
    static CString spokeName(int angle);
    std::unique_ptr<MLineSegment> makeSpoke(int angle, int grey) const;
    std::unique_ptr<MGeometryElement> lineThroughPole(double degrees) const;

    bool m_drawRadii = true;
    bool m_labelRadii = true;
    int m_angleUnit = AngleDegrees;
    bool m_showMagnitudeLabels = true;
    bool m_drawCircles = true;
    bool m_fractionalRings = false;
    double m_diameter = 0.0;
    int m_radiusSpan = 0;
    int m_maxRadius = 0;
    bool m_fitToRings = true;
    double m_scale = 0.0;
};
