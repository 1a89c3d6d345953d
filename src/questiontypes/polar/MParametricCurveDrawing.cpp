/*
 * Draws a finished ParametricCurve onto a graph. The lines come from its rectangular side, the
 * branch functions and asymptotes, while dots, labels and arrowheads come from the pair x(t),
 * y(t), so both descriptions have to agree. An expression equal to 0 stands for an absent branch
 * or asymptote. windowPointAt decides whether a mark is drawn at all, and neighboursOf supplies
 * the local direction that labels and arrowheads are turned by.
 */
#include "questiontypes/polar/MParametricCurveDrawing.h"

#include "core/ExactTrigValues.h"
#include "geometry/MLabel.h"
#include "geometry/MPointElement.h"
#include "geometry/MSimplePolygon.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "math/values/MVector.h"

#include <cmath>
#include <optional>

namespace parametricdrawing {

namespace {

// v starts at 1.0 and the result of evaluate counts too, so an expression that fails to evaluate
// is not taken for zero.
bool isZeroExpression(const MExpression& e)
{
    double v = 1.0;
    return e.variableCount(kSkipE, kSkipPi) == 0 && e.evaluate(&v) && v == 0.0;
}

// A curve of the plane drawn without the arrows a function curve ends in.
void removeEndArrows(MShape* shape)
{
    if (shape)
        shape->moveSimplePolygonsTo(nullptr);
}

// The point at t when it lies inside the open window.
std::optional<MPoint> windowPointAt(const ParametricCurve& c, double t)
{
    const std::optional<MPoint> p = parametriccurves::pointAt(c.xOfT, c.yOfT, t);
    // The comparisons are strict: a point with x = 8 is left out.
    if (!p || !(p->x > -kWindow && p->x < kWindow && p->y > -kWindow && p->y < kWindow))
        return std::nullopt;
    return p;
}

// The chord through the neighbours at t ± s; a neighbour where the pair is
// undefined stands at the point itself.
struct Neighbours
{
    MPoint after;
    MPoint before;
    MVector chord() const { return MVector(after.x - before.x, after.y - before.y); }
};

Neighbours neighboursOf(const ParametricCurve& c, const MPoint& p, double t, double s)
{
    Neighbours n{p, p};
    // Each coordinate falls back on its own. For x = √(5t) at t = 0, the neighbour at -0.05 has no
    // x, so x keeps the point's value while y may still move.
    auto take = [](const MExpression& e, double at, double fallback) {
        double value = 0.0;
        if (e.evaluateAtValue(at, value, 't') && std::isfinite(value)
            && std::fabs(value) <= parametriccurves::kPoleMagnitude)
            return value;
        return fallback;
    };
    n.after = MPoint(take(c.xOfT, t + s, p.x), take(c.yOfT, t + s, p.y));
    n.before = MPoint(take(c.xOfT, t - s, p.x), take(c.yOfT, t - s, p.y));
    return n;
}

MMathList parameterLabel(int t, bool trigonometric)
{
    // Trigonometric curves count t in degrees but are labelled in radians, so 90 reads as π/2.
    const MExpression value = trigonometric ? degreesToRadiansExpression(double(t)) : MExpression(t);
    MMathList text(MMathObject(MEquation(MExpression("t"), value)));
    text.setFontSize(kLabelFontSize);
    text.setColor(kCurveColour);
    return text;
}

} // namespace

} // namespace parametricdrawing

void drawParametricCurve(const ParametricDrawingOptions& options, MGeometryGraph& graph, const ParametricCurve& curve)
{
    using namespace parametricdrawing;
    // Both branches are written in the same variable, so one flag serves for both: 1 for y as a
    // function of x, 0 for x as a function of y.
    const int functionOfX = curve.branch1.containsVariable('x') ? 1 : 0;
    const bool trigonometric = curve.xOfT.containsTrig() || curve.yOfT.containsTrig();
    const MSolveRange domain = curve.domainRange();

    MShape* drawn = graph.graphFunction(curve.branch1, kCurveColour, kCurveColour, functionOfX, 1, 1, 1, kMinStep,
                                        &domain);
    for (const MExpression* asymptote : {&curve.asymptote1, &curve.asymptote2}) {
        if (isZeroExpression(*asymptote))
            continue;
        // Asymptotes are written in x for either orientation, hence the fixed 1 where the branches
        // pass functionOfX.
        MShape* line = graph.graphFunction(*asymptote, kCurveColour, kAsymptoteMarkColour, 1, 1, 1, 1, kMinStep);
        if (!line)
            continue;
        removeEndArrows(line);
        line->style().setPenStyle(1);
        line->applyStyleToAll();
    }
    removeEndArrows(drawn);
    if (!isZeroExpression(curve.branch2))
        removeEndArrows(
            graph.graphFunction(curve.branch2, kCurveColour, kCurveColour, functionOfX, 1, 1, 1, kMinStep, &domain));

    // Trigonometric curves step in degrees: labels every 45 (every 90 over
    // two turns), neighbours one degree away.
    const int step = trigonometric ? (curve.tEnd > 360.0 ? 90 : 45) : 1;
    const double offset = trigonometric ? 1.0 : 0.05;

    if (options.showParameterValues) {
        // The end is included, but trigonometric curves stop short of closing: with tEnd = 359 the
        // labels run from 0 to 315, and the starting point gets no second dot at 360.
        for (int t = int(std::trunc(curve.tStart)); t <= curve.tEnd; t += step) {
            const std::optional<MPoint> p = windowPointAt(curve, double(t));
            if (!p)
                continue;
            const Neighbours n = neighboursOf(curve, *p, double(t), offset);
            if (MPointElement* dot = graph.addPointAt(*p))
                dot->style().setColor(kCurveColour, 255);
            const MVector d = n.chord();
            // The sign of the cross product of chord and forward step tells which way the curve
            // bends. With d = (0, 2) and f = (-0.1, 1), z is 0.2, a left turn, so the normal is
            // the chord turned by -90 degrees. A straight stretch has z = 0 and takes the +90
            // side.
            const MVector f(n.after.x - p->x, n.after.y - p->y);
            // The side of the chord away from the bend.
            const double z = d.x * f.y - d.y * f.x;
            MVector normal = d.rotated(z > 0.0 ? -90.0 : 90.0);
            if (!curve.labelsOutside)
                normal = normal.rotated(180.0);
            const MLabel label(parameterLabel(t, trigonometric), MPoint(0, 0), 68, CString());
            graph.addLabelNear(label, graph.drawingPointOf(*p), normal, kLabelDistance, kLabelPlacement, CString());
        }
    }

    if (options.indicateDirection && !options.promptGraph) {
        for (int c = int(std::trunc(curve.tStart)); c < curve.tEnd; c += step) {
            // Arrowheads sit halfway between labels, at 0.5, 1.5 and so on for step 1, so they
            // don't cover the dots. Dividing by 2.0 keeps the half that integer division would
            // drop.
            const double m = c + step / 2.0;
            const std::optional<MPoint> p = windowPointAt(curve, m);
            if (!p)
                continue;
            const Neighbours n = neighboursOf(curve, *p, m, offset);
            // The chord runs from t - offset to t + offset, so the arrowhead follows increasing t
            // whichever way the curve is traced.
            MSimplePolygon* arrow =
                graph.addArrowhead(graph.drawingPointOf(*p), n.chord(), 1.0, CString("Direction arrow "));
            if (arrow)
                arrow->style().setColor(kCurveColour, 255);
        }
    }
}
