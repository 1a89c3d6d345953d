#pragma once

#include "graphs/MGeometryGraph.h"

#include <span>
#include <vector>

class MInequality;
class MMathObject;
class MPiecewiseFunction;
class MPoint;

// The graphs that typed graph commands draw, as tests of whether a point
// (in graph units) lies on one: what a command leaves on the plane
// (MGeometryGraph::addCommandGraph) so that an open end of this or another
// command at such a point shows no circle. A graph is the strokes that show
// where the relation holds: curves, lines, the outlines of figures and the
// solid boundaries of inequalities. A dashed boundary, an asymptote and a
// shading are none. Each test is made for one plane's window and size and
// keeps no reference to the plane, so that a copy of the plane keeps it.
namespace MCommandGraphs {

// Two commands that reach one point along different routes of arithmetic
// give it coordinates a few roundings apart; a stroke that misses the point
// by a width any print could show misses it by more than this, in twips.
inline constexpr double kOnGraphReach = 0.05;

using Test = MGeometryGraph::GraphTest;

// Typed mathematics as graphRelation draws it: an expression or an
// equation with y (or x) alone on one side is one curve, another linear
// equation a line (a curve of x and, steep or upright, one of y), and an
// inequality that includes its boundary has that boundary; the curve of a
// function is read at the point's x (or y) within the reach along the
// other axis. Empty for points, figures, strict inequalities and what the
// plane does not draw.
Test ofRelation(const MGeometryGraph& plane, const MMathObject& typed);
// Each piece over its condition: where two conditions overlap both curves
// are on the graph.
Test ofPiecewise(const MGeometryGraph& plane, const MPiecewiseFunction& function);
// The boundaries that the system's region includes; empty when it
// includes none.
Test ofSystem(const MGeometryGraph& plane, std::span<const MInequality> inequalities);

// Figures given in graph units, whose strokes pass within the reach: the
// line through the corners in turn (and back to the first when closed), an
// ellipse with its radii along the axes, and an arc of a circle from one
// angle to another, in degrees, turning either way.
Test ofPolyline(const MGeometryGraph& plane, std::vector<MPoint> corners, bool closed);
Test ofEllipse(const MGeometryGraph& plane, const MPoint& centre, double xRadius, double yRadius);
Test ofArc(const MGeometryGraph& plane, const MPoint& centre, double radius, double startDegrees, double endDegrees);

// The test without the points the command leaves open itself (graph
// units): beside a hole, or at a point a rounding off a domain's end, the
// arithmetic may still find a value.
Test leavingOpen(Test graph, std::vector<MPoint> openEnds, const MGeometryGraph& plane);

} // namespace MCommandGraphs
