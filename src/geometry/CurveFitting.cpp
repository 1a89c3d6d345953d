#include "geometry/CurveFitting.h"

#include "core/NumericUtilities.h"

namespace {

bool isInsideUnitInterval(double t)
{
    return t > 0.0 && t < 1.0;
}

// The Bernstein weights of a cubic at t: (1-t)^3, 3(1-t)^2 t, 3(1-t) t^2, t^3.
struct CubicWeights
{
    explicit CubicWeights(double t)
    {
        const double u = 1.0 - t;
        w0 = u * u * u;
        w1 = 3.0 * u * u * t;
        w2 = 3.0 * u * t * t;
        w3 = t * t * t;
    }

    double w0;
    double w1;
    double w2;
    double w3;
};

} // namespace

bool fitCubicThroughPoints(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                           double t1, double t2, MPoint* start, MPoint* control1, MPoint* control2,
                           MPoint* end)
{
    if (!isInsideUnitInterval(t1) || !isInsideUnitInterval(t2)) {
        const double l1 = p0.distanceTo(p1);
        const double l2 = p1.distanceTo(p2);
        const double total = l1 + l2 + p2.distanceTo(p3);
        if (!(total > 0.0))
            return false;
        if (!isInsideUnitInterval(t1))
            t1 = l1 / total;
        if (!isInsideUnitInterval(t2))
            t2 = (l1 + l2) / total;
    }

    // B(t) = w0 P0 + w1 C1 + w2 C2 + w3 P3 at t1 and t2: two equations in C1
    // and C2, once for x and once for y, with the same coefficients.
    const CubicWeights a(t1);
    const CubicWeights b(t2);
    const double c1Coefficients[2] = {a.w1, b.w1};
    const double c2Coefficients[2] = {a.w2, b.w2};
    const double rightX[2] = {p1.x - a.w0 * p0.x - a.w3 * p3.x, p2.x - b.w0 * p0.x - b.w3 * p3.x};
    const double rightY[2] = {p1.y - a.w0 * p0.y - a.w3 * p3.y, p2.y - b.w0 * p0.y - b.w3 * p3.y};

    MPoint c1;
    MPoint c2;
    if (!solveLinear2(c1Coefficients, c2Coefficients, rightX, &c1.x, &c2.x)
        || !solveLinear2(c1Coefficients, c2Coefficients, rightY, &c1.y, &c2.y))
        return false;

    *start = p0;
    *control1 = c1;
    *control2 = c2;
    *end = p3;
    return true;
}

bool fitCubicWithTangents(const MPoint& p0, const MVector& startDirection, const MPoint& p1,
                          const MVector& endDirection, const MPoint& p3, double t, MPoint* start,
                          MPoint* control1, MPoint* control2, MPoint* end)
{
    const MVector e0 = startDirection.unitVector();
    const MVector e1 = -endDirection.unitVector();

    if (!isInsideUnitInterval(t)) {
        const double l1 = p0.distanceTo(p1);
        const double total = l1 + p1.distanceTo(p3);
        if (!(total > 0.0))
            return false;
        t = l1 / total;
    }

    // With C1 = P0 + s0 e0 and C2 = P3 + s1 e1 the curve through P1 at t is
    // linear in the two lengths: w1 e0 s0 + w2 e1 s1 = P1 - (w0 + w1) P0 - (w2 + w3) P3.
    const CubicWeights w(t);
    const double s0Coefficients[2] = {w.w1 * e0.x, w.w1 * e0.y};
    const double s1Coefficients[2] = {w.w2 * e1.x, w.w2 * e1.y};
    const double right[2] = {p1.x - (w.w0 + w.w1) * p0.x - (w.w2 + w.w3) * p3.x,
                             p1.y - (w.w0 + w.w1) * p0.y - (w.w2 + w.w3) * p3.y};

    double s0 = 0.0;
    double s1 = 0.0;
    if (!solveLinear2(s0Coefficients, s1Coefficients, right, &s0, &s1) || s0 < 0.0 || s1 < 0.0)
        return false;

    *start = p0;
    *control1 = p0 + e0 * s0;
    *control2 = p3 + e1 * s1;
    *end = p3;
    return true;
}
