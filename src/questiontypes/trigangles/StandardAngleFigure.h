#pragma once

#include "core/CString.h"

#include <memory>

class MShape;

// The figure of an angle in standard position, which the angle questions and
// the ratios of any angle put into prompts, answers and the key's overlay:
// an optional coordinate plane, the initial and terminal sides as blue arrows
// from the origin, an optional red arc with an arrowhead from the initial
// side to the terminal one (a spiral once the angle reaches a full turn, so
// that its turns lie apart), and an optional label of the measure.
//
// Angles are in degrees, counter-clockwise from the positive x-axis; the
// figure's units have y up, the sides are 1000 long.
namespace standardangle {

// Names of the figure's parts; a sketch question deletes the two sides'
// groups to keep only the plane, and recolours them for the key.
inline constexpr char kGraphName[] = "Graph";
inline constexpr char kInitialSideName[] = "Initial Side";
inline constexpr char kTerminalSideName[] = "Terminal Side";
inline constexpr char kInitialSideGroupName[] = "Initial Side Group";
inline constexpr char kTerminalSideGroupName[] = "Terminal Side Group";
inline constexpr char kArcName[] = "Angle Arc";
// The arc is a group around its path, as the sides are.
inline constexpr char kArcGroupName[] = "Angle Arc Group";
inline constexpr char kLabelName[] = "Angle Label";

// Colours, 0x00BBGGRR.
inline constexpr int kSideColour = 0xFF0000;
inline constexpr int kArcColour = 0x0000FF;
inline constexpr int kLabelColour = 0x0505F0;

inline constexpr double kSideLength = 1000.0;
inline constexpr int kSideWidth = 15;
inline constexpr double kSideArrowSize = 1.0;
inline constexpr double kArcArrowSize = 0.8;
// A circular arc: 30000 / |end angle| held between 300 and 600, so that a
// small angle's arc is not lost in the arrowheads and a large one stays
// clear of the sides' ends.
inline constexpr double kArcRadiusNumerator = 30000.0;
inline constexpr double kSmallestArcRadius = 300.0;
inline constexpr double kLargestArcRadius = 600.0;
// A spiral: its radius grows evenly from the first to the second over the
// whole angle.
inline constexpr double kSpiralStartRadius = 200.0;
inline constexpr double kSpiralEndRadius = 500.0;
inline constexpr int kLabelFontSize = 160;
inline constexpr double kLabelParameter = 0.5;
inline constexpr double kLabelDistance = 60.0;
inline constexpr int kLabelAlignment = 68;

struct ArcRadii
{
    double start;
    double end;
    // A spiral rather than a circular arc.
    bool spiral;
};

// The radii of the arc from the initial side at `a` to the terminal side at
// `b`: a circle below a full turn, else the spiral.
ArcRadii arcRadii(double a, double b);

// The words the figure is described by, for a reader that cannot see it
// (and for the outside check): the measure, the sides' directions and the
// way the arc turns.
CString describeStandardAngle(double a, double b, bool withArc);

} // namespace standardangle

// A new figure of the angle from `a` to `b` (both in degrees; callers pass
// a = 0), with the parts the flags ask for; the label shows b − a in
// degrees or as an exact multiple of π. An arc asked only for its label is
// built to place the label and then dropped.
std::unique_ptr<MShape> makeStandardAngleFigure(double a, double b, int withPlane, int withArc, int withLabel,
                                                int labelInDegrees);
