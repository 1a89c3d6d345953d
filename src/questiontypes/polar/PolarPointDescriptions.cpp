/*
 * Solves for a dot's grid coordinates from three converted grid points (the pole and one unit
 * along 0 and 90 degrees), so scale, offset and axis direction need no special handling.
 */
#include "questiontypes/polar/PolarPointDescriptions.h"

#include "geometry/MPointElement.h"
#include "graphs/MPolarGraph.h"

#include <cmath>

namespace polarpoints {

CString hundredths(double v)
{
    double rounded = std::round(v * 100.0) / 100.0;
    if (rounded == 0.0)
        rounded = 0.0; // no "-0"
    CString s;
    s.format("%g", rounded);
    return s;
}

CString drawnAt(const MPolarGraph& grid, const MPointElement& point)
{
    const MPoint pole = grid.toDrawingPoint(0.0, 0.0);
    const MPoint east = grid.toDrawingPoint(1.0, 0.0);
    const MPoint north = grid.toDrawingPoint(1.0, 90.0);
    const double ax = east.x - pole.x, ay = east.y - pole.y;
    const double bx = north.x - pole.x, by = north.y - pole.y;
    const double dx = point.position().x - pole.x, dy = point.position().y - pole.y;
    const double det = ax * by - ay * bx;
    if (det == 0.0)
        return CString("(?, ?)");
    // With a = (50, 0), b = (0, -50) and d = (100, -25), det is -2500, x = -5000 / -2500 = 2 and y
    // = -1250 / -2500 = 0.5.
    const double x = (dx * by - dy * bx) / det;
    const double y = (ax * dy - ay * dx) / det;
    return "(" + hundredths(x) + ", " + hundredths(y) + ")";
}

} // namespace polarpoints
