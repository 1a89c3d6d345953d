#pragma once

#include "math/expression/MExpression.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"

#include <memory>
#include <vector>

class MShape;

// The answer diagrams of the vector-diagram questions: one vector with its
// horizontal and vertical components, two vectors by the triangle or the
// parallelogram method, and three vectors head to tail, each with the
// resultant. The figures are plain shapes in twips, y up, the first
// vector's tail at the origin, scaled so that the longest vector a figure
// scales by is 1600 long.
namespace vectordiagramfigures {

// The longest scaled vector of a figure.
constexpr double kLongestArrow = 1600.0;
// Two vectors of a parallelogram closer in direction than this crowd its
// diagonal.
constexpr double kMinParallelogramDegrees = 35.0;

// What a figure draws: the numeric vectors, the names on their arrows, and
// the direction angles (degrees, [0, 360)) that choose the label sides.
// The angles are those of the vectors as drawn: a vector scaled by a
// negative number has the angle turned by a half turn.
struct Input
{
    MVector vector1;
    MVector vector2;
    MVector vector3;
    MVector resultant;
    MExpression name1;
    MExpression name2;
    MExpression name3;
    double angle1 = 0.0;
    double angle2 = 0.0;
    double angle3 = 0.0;
};

// One arrow of a figure as it was laid out (an arrowhead may lengthen the
// drawn line a little past `to`).
struct Arrow
{
    MPoint from;
    MPoint to;
    bool dashed = false;
};

struct Figure
{
    std::unique_ptr<MShape> shape;
    // A layout a reader would misread (vectors too close in direction,
    // labels over one another or over a line): the problem is to be drawn
    // again. The figure is complete all the same.
    bool rejected = false;
    // The scaled points that fix the figure (the tips of the given arrows,
    // head to tail where the figure chains them), for telling two figures
    // apart.
    std::vector<MPoint> keyPoints;
    // In the order drawn.
    std::vector<Arrow> arrows;
};

// 1 to 4, the quarter of the turn the angle lies in (an axis belongs to
// the quarter before it).
int quarter(double degrees);
// True when beta lies less than a half turn clockwise of alpha.
bool clockwise(double alpha, double beta);

// The vector and its components as a right triangle. The component labels
// are the vector variables x (horizontal) and y (vertical); they go to
// `name2` and `name3` as the figure's second and third labels (on the
// component from the corner to the tip and on the one from the origin).
Figure componentsFigure(const Input& input, MExpression& name2, MExpression& name3);
// The second vector from the tip of the first, the resultant closing the
// triangle.
Figure triangleFigure(const Input& input);
// Both vectors from the origin, the resultant as the diagonal; rejected
// for vectors less than kMinParallelogramDegrees apart or colliding labels.
Figure parallelogramFigure(const Input& input);
// Three vectors head to tail and the resultant; rejected for colliding
// labels.
Figure threeVectorFigure(const Input& input);

} // namespace vectordiagramfigures
