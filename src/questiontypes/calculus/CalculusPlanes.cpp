/*
 * Draws function curves on coordinate planes for calculus questions and their answer keys. Both
 * kinds of plane start from sizedPlane and call buildAxes with the same arguments, which is what
 * lets a key plane line up with the student's; a change to one has to be made to the other.
 */
#include "questiontypes/calculus/CalculusPlanes.h"

#include "graphs/MGeometryGraph.h"
#include "questiontypes/limits/LimitQuestionSupport.h"

namespace calculusplanes {

namespace {

constexpr double kSamplingStep = 0.01;
constexpr int kPlainUnits = 1;

std::unique_ptr<MGeometryGraph> sizedPlane(const PlaneWindow& window)
{
    auto plane = std::make_unique<MGeometryGraph>(CString(""));
    plane->setRanges(window.xMin, window.xMax, window.yMin, window.yMax, limitquestions::kPlaneSize,
                     limitquestions::kPlaneSize);
    return plane;
}

void drawCurves(MGeometryGraph& plane, const std::vector<Curve>& curves)
{
    for (const Curve& curve : curves) {
        plane.graphFunction(curve.expression, curve.curveColour, curve.markColour, 1, curve.markHoles,
                            curve.markVerticalAsymptotes, curve.markHorizontalAsymptote, kSamplingStep);
    }
}

} // namespace

// Sets only the expression and the two colours; the mark switches that drawCurves reads stay at
// Curve's own defaults.
Curve questionCurve(const MExpression& f)
{
    return Curve{f, limitquestions::kCurveColour, limitquestions::kMarkColour};
}

Curve answerCurve(const MExpression& f)
{
    return Curve{f, limitquestions::kAnswerCurveColour, limitquestions::kAnswerMarkColour};
}

std::unique_ptr<MGeometryGraph> axesPlane(const PlaneWindow& window, const CString& xName, const CString& yName,
                                          const std::vector<Curve>& curves)
{
    std::unique_ptr<MGeometryGraph> plane = sizedPlane(window);
    plane->setXAxisName(xName);
    plane->setYAxisName(yName);
    // The axes come before the curves, as in keyPlane, so both planes draw their curves under the
    // same scale.
    plane->buildAxes(1, 1, window.equalScale, 1, kPlainUnits, kPlainUnits, 0);
    drawCurves(*plane, curves);
    return plane;
}

std::unique_ptr<MGeometryGraph> keyPlane(const PlaneWindow& window, const std::vector<Curve>& curves)
{
    // The axes give the curves the student's scale; they are removed once
    // the curves are drawn, since the key prints this plane over the
    // student's.
    std::unique_ptr<MGeometryGraph> plane = sizedPlane(window);
    plane->buildAxes(1, 1, window.equalScale, 1, kPlainUnits, kPlainUnits, 0);
    // Has to be read between the axes and the curves: it is the number of elements to remove from
    // the front.
    const int axisElements = plane->elementCount();
    drawCurves(*plane, curves);
    // Index 0 each time, because the remaining elements move down after a deletion. With 3 axis
    // elements and 2 curve elements, three passes leave just the 2 from the curves.
    for (int i = 0; i < axisElements; ++i)
        plane->deleteElementAt(0);
    return plane;
}

} // namespace calculusplanes
