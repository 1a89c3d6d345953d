#pragma once

#include <vector>

class MExpression;
class MGeometryGraph;
class MInequality;
class MShape;

// Where the graph commands meet the plane's region operations (systems of
// inequalities, shading between curves). Until those operations are joined
// here both return null, so the commands report their "unable to draw"
// messages instead of drawing.
namespace MGraphRegionSeam {

// The system with curve, mark and shading in the colour at `alpha`, holes
// and asymptotes marked.
MShape* graphSystem(MGeometryGraph& plane, const std::vector<MInequality>& inequalities, int color, int alpha,
                    double minStep);
// The region between two functions of x (or both of y) from start to stop.
MShape* shadeBetween(MGeometryGraph& plane, const MExpression& first, const MExpression& second, bool ofX,
                     double start, double stop, int color, int alpha);

} // namespace MGraphRegionSeam
