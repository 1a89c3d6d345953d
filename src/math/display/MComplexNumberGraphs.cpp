// The pictures answers show of a complex number: a point in the complex
// plane, or on a polar grid.

#include "math/display/MComplexNumber.h"

#include "geometry/MPointElement.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/MPolarGraph.h"

#include <algorithm>
#include <cmath>

namespace complexgraph {

constexpr double kTwipsPerInch = 1440.0;
// The smallest half-range: a point near the origin still sits on a plane
// with room around it.
constexpr int kMinHalfRange = 4;
// The largest half-range: the window's span and the polar grid's radius
// span, twice this, must still fit an int.
constexpr double kMaxHalfRange = 1.0e9;
// The polar grid's rings reach this many times the modulus.
constexpr double kPolarReach = 1.5;
constexpr int kPointWidth = 80;
constexpr int kPointColor = 0xFF0000; // blue, as 0x00BBGGRR
constexpr int kOpaque = 255;

// A whole-number reach of at least kMinHalfRange. A huge or infinite reach
// would overflow the whole-number window: it stops at kMaxHalfRange and the
// point lies beyond it. Not a number counts as no reach.
int wholeReach(double reach)
{
    if (std::isnan(reach))
        return kMinHalfRange;
    return std::max(int(std::min(reach, kMaxHalfRange)), kMinHalfRange);
}

} // namespace complexgraph

std::unique_ptr<MGeometryGraph> MComplexNumber::graphRectangular(double sizeInches) const
{
    static constexpr char kCaller[] = "MComplexNumber::graphRectangular";
    const double a = approximatePart(realPart(), kCaller, "real component");
    const double b = approximatePart(imaginaryPart(), kCaller, "imag. component");

    // fmax passes over a part that is not a number.
    const int halfRange = complexgraph::wholeReach(std::fmax(std::ceil(std::abs(a)), std::ceil(std::abs(b))));
    const double size = sizeInches * complexgraph::kTwipsPerInch;
    auto graph = std::make_unique<MGeometryGraph>(-halfRange, halfRange, -halfRange, halfRange, size, size,
                                                  CString("Complex Number Rectangular Graph"));
    // The leading blank keeps the name clear of the x axis's arrowhead.
    graph->setXAxisName(CString(" Real"));
    graph->setYAxisName(CString("Imaginary"));
    graph->buildAxes(1, 1, 1, 1, MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain, 0);

    auto point = std::make_unique<MPointElement>(a, b, CString("Complex Point"));
    point->style().setWidth(complexgraph::kPointWidth);
    point->style().setColor(complexgraph::kPointColor, complexgraph::kOpaque);
    graph->addPointElement(std::move(point));
    return graph;
}

std::unique_ptr<MPolarGraph> MComplexNumber::graphPolar(double sizeInches, int unit) const
{
    static constexpr char kCaller[] = "MComplexNumber::graphPolar";
    const double degrees = approximatePart(angleExpression(AngleDegrees), kCaller, "angle");
    const double r = approximatePart(modulus(), kCaller, "radius");

    // The radius span counts both sides of the pole.
    const int radius = complexgraph::wholeReach(std::ceil(complexgraph::kPolarReach * std::abs(r)));
    auto graph = std::make_unique<MPolarGraph>(CString("Complex Number Polar Graph"));
    graph->setDiameter(sizeInches * complexgraph::kTwipsPerInch);
    graph->setRadiusSpan(2 * radius);
    graph->setAngleUnit(unit);
    graph->buildGrid();

    auto* point = new MPointElement(r, degrees, CString("Complex Point"));
    point->style().setWidth(complexgraph::kPointWidth);
    point->style().setColor(complexgraph::kPointColor, complexgraph::kOpaque);
    graph->addPointElement(point);
    return graph;
}

std::unique_ptr<MShape> MComplexNumber::graph(bool polar, double sizeInches, int unit) const
{
    if (polar)
        return graphPolar(sizeInches, unit);
    return graphRectangular(sizeInches);
}
