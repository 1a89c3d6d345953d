#pragma once

#include "questiontypes/polar/MParametricCurveFamilies.h"

class MGeometryGraph;

// What a drawing of a parametric curve adds to the curve itself.
struct ParametricDrawingOptions
{
    // Dots labelled with their parameter value.
    bool showParameterValues = false;
    // Arrowheads along the curve in the direction of increasing t.
    bool indicateDirection = false;
    // A graph given in the prompt shows no arrowheads: the direction would
    // give the answer away.
    bool promptGraph = false;
};

namespace parametricdrawing {

// The colours of the curve, its marks and labels (0x00BBGGRR): dark blue,
// and the asymptotes' marks in pure blue.
constexpr int kCurveColour = 0xAA0000;
constexpr int kAsymptoteMarkColour = 0xFF0000;
constexpr double kMinStep = 0.01;
constexpr int kLabelFontSize = -140;
constexpr double kLabelDistance = 50.0;
constexpr int kLabelPlacement = 40;
// The dots and arrowheads keep inside the open window.
constexpr double kWindow = 8.0;

} // namespace parametricdrawing

// Draws the curve on the plane (window -8..8): one or two branch functions
// clipped to the domain, without end arrows; a hyperbola's asymptotes
// dashed across the plane; as asked, dots labelled with t and arrowheads
// showing the direction. Points where the pair is undefined or that leave
// the window get neither.
void drawParametricCurve(const ParametricDrawingOptions& options, MGeometryGraph& graph, const ParametricCurve& curve);
