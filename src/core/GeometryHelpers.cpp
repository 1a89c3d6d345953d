/*
 * Computes the plane geometry behind figures: rotations and projections, label places, Bezier
 * curves, triangles and random polygons. Angles are in degrees throughout, and the small sine and
 * cosine wrappers convert them at the last moment. Results go into pointers supplied by the
 * caller, while the return value tells success, a count or, for two of the triangle solvers, how
 * far several estimates of the same angle disagree. A random polygon passes from the argument
 * checks to repeated walks, each closed by a circle intersection and then tested for crossings and
 * extreme angles. Apart from the random draws, no call depends on an earlier one.
 */
#include "core/GeometryHelpers.h"

#include "core/AngleUtilities.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "geometry/MGeometryElement.h"
#include "geometry/MPolygon.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>

namespace {

// Distance of the eye from the page on the z axis.
constexpr double kEyeDistance = 9000.0;
// Parameter step of the tangent search, and the slope tolerance it accepts.
constexpr double kTangentSearchStep = 0.002;
// Compared both with differences of slopes and with horizontal components, so it also decides when
// a direction counts as vertical.
constexpr double kTangentTolerance = 0.01;
// Start value of the search for the smallest mismatch. It is what the caller gets back when no
// sample of the curve could be compared.
constexpr double kTangentInitialDeviation = 100000.0;
// Length of the reflex bisector that places an outside label, and the turn
// either side of it that makes the substitute arms.
constexpr double kOutsideArmLength = 100.0;
// Just under 90, so that the substitute arms span 178 degrees: at 180 the sine that places the
// label would be 0.
constexpr double kOutsideArmTurn = 89.0;
// Interior angles a random polygon keeps away from 0 and 180 degrees.
constexpr double kPolygonAngleMargin = 15.0;
// Turn per vertex of a random polygon, as fractions of the regular polygon's.
constexpr double kPolygonMinTurnFactor = 0.6;
// For a pentagon, whose regular turn is 72 degrees, the two factors give whole turns from 43 to
// 100.
constexpr double kPolygonMaxTurnFactor = 1.4;
// Sides meeting within this much of their ends still cross.
constexpr double kSegmentTolerance = 1e-11;

double sinDegrees(double a)
{
    return std::sin(degreesToRadians(a));
}

double cosDegrees(double a)
{
    return std::cos(degreesToRadians(a));
}

// A sine or cosine computed as 1 plus a rounding step is still 1: a right
// angle must not turn into "no value". Ratios further out stay invalid.
double clampRoundingOvershoot(double x)
{
    if (std::fabs(x) > 1.0 && nearlyEqual(std::fabs(x), 1.0))
        return x > 0.0 ? 1.0 : -1.0;
    return x;
}

double asinDegrees(double x)
{
    return radiansToDegrees(std::asin(clampRoundingOvershoot(x)));
}

double acosDegrees(double x)
{
    return radiansToDegrees(std::acos(clampRoundingOvershoot(x)));
}

// A denominator of 0 means no rounding, which lets the triangle solvers run the same formulas for
// exact and for rounded results.
double roundedTo(double value, int denominator)
{
    return denominator == 0 ? value : roundToFraction(value, denominator);
}

// Largest minus smallest; NaN when any estimate is NaN, so that a caller
// testing the spread against a limit rejects it.
double spreadOf(std::initializer_list<double> estimates)
{
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (double e : estimates) {
        // NaN needs its own test: std::min and std::max compare with it as false and would quietly
        // keep the old limits.
        if (std::isnan(e))
            return e;
        low = std::min(low, e);
        high = std::max(high, e);
    }
    return high - low;
}

// The corner of a box inside an angle that touches the arm at `armAngle`, as
// an offset from the box's lower-left corner: on the clockwise arm, and on the
// counter-clockwise one.
MVector clockwiseArmCorner(double armAngle, int width, int height)
{
    // An arm at 45 degrees has the inside of the angle on its upper left, so the box touches it
    // with its lower-right corner, (width, 0). Each further quadrant moves the touching corner one
    // step counter-clockwise round the box.
    const double a = normalizeDegrees(armAngle);
    if (a <= 90.0)
        return MVector(width, 0);
    if (a <= 180.0)
        return MVector(width, height);
    if (a <= 270.0)
        return MVector(0, height);
    return MVector(0, 0);
}

MVector counterClockwiseArmCorner(double armAngle, int width, int height)
{
    // Here the inside lies clockwise of the arm. At 45 degrees that is the lower right, so the box
    // touches with its upper-left corner, (0, height).
    const double a = normalizeDegrees(armAngle);
    if (a <= 90.0)
        return MVector(0, height);
    if (a <= 180.0)
        return MVector(0, 0);
    if (a <= 270.0)
        return MVector(width, 0);
    return MVector(width, height);
}

// Positive when v points counter-clockwise from u, negative when clockwise, and 0 when they are
// parallel: (1, 0) and (0, 1) give 1.
double cross(const MVector& u, const MVector& v)
{
    return u.x * v.y - u.y * v.x;
}

// Whether segments pq and rs meet within their ends; parallel segments never do.
bool segmentsCross(const MPoint& p, const MPoint& q, const MPoint& r, const MPoint& s)
{
    const MVector d1(p, q);
    const MVector d2(r, s);
    const double denominator = cross(d1, d2);
    if (nearlyEqual(denominator, 0.0))
        return false;
    const MVector pr(p, r);
    // Solves p + t * d1 = r + u * d2; taking the cross product with d2 removes u, and with d1
    // removes t. For (0, 0)-(2, 2) and (0, 2)-(2, 0) the denominator is -8 and both numerators are
    // -4, so t = u = 0.5 and the segments cross in their middles.
    const double t = cross(pr, d2) / denominator;
    const double u = cross(pr, d1) / denominator;
    const auto within = [](double v) {
        return v >= -kSegmentTolerance && v <= 1.0 + kSegmentTolerance;
    };
    return within(t) && within(u);
}

// The closed outline through `vertices` crosses itself: two sides that are
// not neighbours meet. Outlines of three vertices or fewer never do.
bool outlineCrossesItself(const QList<MPoint>& vertices)
{
    const qsizetype n = vertices.size();
    if (n <= 3)
        return false;
    const auto end = [&](qsizetype side) { return vertices[(side + 1) % n]; };
    for (qsizetype i = 0; i + 1 < n; ++i) {
        // Sides that share a vertex would count as meeting, so j starts two sides on, and the
        // first and last side, which share vertex 0, are left out below. With four vertices this
        // leaves the pairs 0-2 and 1-3.
        for (qsizetype j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            if (segmentsCross(vertices[i], end(i), vertices[j], end(j)))
                return true;
        }
    }
    return false;
}

// Some interior angle of the simple outline lies below `minimum` or above
// 180 - `margin`; reflex corners count as their reflex angle.
bool hasExtremeInteriorAngle(const QList<MPoint>& vertices, double minimum, double margin)
{
    const qsizetype n = vertices.size();
    // The sign of the summed area tells the direction of the outline, positive for
    // counter-clockwise. It has to be complete before any single corner can be judged.
    double twiceArea = 0.0;
    for (qsizetype i = 0; i < n; ++i) {
        const MPoint& a = vertices[i];
        const MPoint& b = vertices[(i + 1) % n];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    for (qsizetype i = 0; i < n; ++i) {
        const MPoint& previous = vertices[(i + n - 1) % n];
        const MPoint& vertex = vertices[i];
        const MPoint& next = vertices[(i + 1) % n];
        const double turn = cross(MVector(previous, vertex), MVector(vertex, next));
        double interior = angleAtPoint(previous, vertex, next);
        // A corner that turns against the outline's direction is reflex, so a measured 90 counts
        // as 270. With a margin of 15 the upper limit is 165, which rejects such corners and
        // leaves convex outlines.
        if (turn * twiceArea < 0.0)
            interior = kFullTurn - interior;
        if (interior < minimum || interior > kStraightAngle - margin)
            return true;
    }
    return false;
}

// One walk of randomPolygonVertices; false when the attempt must start again.
bool tryRandomPolygon(int vertexCount, int step, int minMultiple, int maxMultiple, int minTurn,
                      int maxTurn, QList<MPoint>* vertices)
{
    // The walk starts at the origin and places all vertices but the last, which the two circles
    // further down supply. For a pentagon the loop runs three times, giving four vertices, and the
    // circles add the fifth.
    QList<MPoint> outline{MPoint()};
    MPoint position;
    MVector direction(-1.0, 0.0);

    for (int i = 2; i < vertexCount; ++i) {
        MVector side;
        bool placed = false;
        for (int attempt = 0; attempt <= kRandomPolygonVertexRetries && !placed; ++attempt) {
            const int multiple = randomIntInRange(minMultiple, maxMultiple, true);
            const int turn = randomIntInRange(minTurn, maxTurn, false);
            // The turn is applied with a minus sign for each side, so the walk keeps bending the
            // same way, and the length is a whole multiple of step.
            side = direction.rotated(-turn) * (double(step) * multiple);
            // The first try adds a vertex and later tries overwrite it, so the outline grows by
            // one vertex per side however many tries are needed.
            if (attempt == 0)
                outline.append(position + side);
            else
                outline.last() = position + side;
            placed = !outlineCrossesItself(outline);
        }
        position += side;
        direction = side.unitVector();
        if (!placed)
            break;
    }

    const double toLast = double(step) * randomIntInRange(minMultiple, maxMultiple, true);
    const double toFirst = double(step) * randomIntInRange(minMultiple, maxMultiple, true);
    MPoint first;
    MPoint second;
    // The last vertex must lie toLast from the end of the walk and toFirst from the start. Both
    // closing sides thus get lengths that are multiples of step, at the price that the circles may
    // not meet at all.
    const int found = circleIntersections(position, toLast, MPoint(), toFirst, &first, &second);
    if (found == 0)
        return false;
    outline.append(first);
    // The circles' second meeting point is tried only when the first makes the outline cross
    // itself. The angle test afterwards judges the chosen point and does not go back to the other
    // one.
    if (outlineCrossesItself(outline)) {
        if (found < 2)
            return false;
        outline.last() = second;
        if (outlineCrossesItself(outline))
            return false;
    }
    if (hasExtremeInteriorAngle(outline, kPolygonAngleMargin, kPolygonAngleMargin))
        return false;
    *vertices = outline;
    return true;
}

} // namespace

// Positive angles turn counter-clockwise with y pointing up: (1, 0) about the origin by 90 degrees
// becomes (0, 1).
MPoint rotatePointAbout(const MPoint& p, const MPoint& centre, double degrees)
{
    const double dx = p.x - centre.x;
    const double dy = p.y - centre.y;
    const double c = cosDegrees(degrees);
    const double s = sinDegrees(degrees);
    return MPoint(centre.x + dx * c - dy * s, centre.y + dx * s + dy * c);
}

MPoint midpointOf(const MPoint& a, const MPoint& b)
{
    return MPoint((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
}

// The weights need not add up to 1. When they do, the result lies on the line through a and b:
// 0.75 and 0.25 give the point a quarter of the way from a to b.
MPoint combinePoints(double s, double t, const MPoint& a, const MPoint& b)
{
    return MPoint(s * a.x + t * b.x, s * a.y + t * b.y);
}

MPoint snapPointToGrid(const MPoint& p, double stepX, double stepY)
{
    // Halves go up, also below zero: with a step of 10, 25 becomes 30 and -25 becomes -20. A step
    // of 0 leaves that coordinate as it is and avoids the division.
    const auto snap = [](double v, double step) {
        return step == 0.0 ? v : std::floor(v / step + 0.5) * step;
    };
    return MPoint(snap(p.x, stepX), snap(p.y, stepY));
}

double angleAtPoint(const MPoint& a, const MPoint& vertex, const MPoint& b)
{
    return MVector(vertex, a).angleBetween(MVector(vertex, b));
}

MVector angleBisectorDirection(const MPoint& a, const MPoint& vertex, const MPoint& b, bool reflex)
{
    double start = signedDegrees(MVector(vertex, a).angle());
    double end = signedDegrees(MVector(vertex, b).angle());
    if (start > end)
        end += kFullTurn;
    const double span = end - start;
    // start to end is the counter-clockwise sweep from a to b. If it is the wrong one of the two
    // angles, the sweep from b to a replaces it. Arms at 0 and 90 give 45 for the inner angle; for
    // the reflex one the sweep becomes 90 to 360 and the middle 225. A sweep of exactly 180 is
    // kept whatever reflex says.
    if ((span > kStraightAngle && !reflex) || (span < kStraightAngle && reflex)) {
        const double newStart = signedDegrees(end);
        double newEnd = signedDegrees(start);
        if (newEnd < newStart)
            newEnd += kFullTurn;
        start = newStart;
        end = newEnd;
    }
    return MVector((start + end) / 2.0);
}

// Pushes a width by height box into the wedge between the arms until one corner touches each arm,
// and returns the box's centre. The work is to find how far along armB the touching corner sits.
MPoint labelCenterInAngle(const MPoint& a, const MPoint& vertex, const MPoint& b, int width,
                          int height, bool outside)
{
    MPoint armA = a;
    MPoint armB = b;
    if (outside) {
        // For an outside label the reflex side is replaced by an ordinary wedge around its
        // bisector, so the steps below need no second case.
        const MVector bisector = angleBisectorDirection(a, vertex, b, true) * kOutsideArmLength;
        armA = vertex + bisector.rotated(-kOutsideArmTurn);
        armB = vertex + bisector.rotated(kOutsideArmTurn);
    }

    double clockwiseAngle = signedDegrees(MVector(vertex, armA).angle());
    double counterAngle = signedDegrees(MVector(vertex, armB).angle());
    if (clockwiseAngle > counterAngle)
        counterAngle += kFullTurn;
    // Makes the sweep from armA to armB the counter-clockwise one of at most 180 degrees. Arms at
    // 90 and 0 first give 90 and 360, a sweep of 270, and are swapped; the corner functions
    // normalize the 360 that is left over.
    if (counterAngle - clockwiseAngle > kStraightAngle) {
        std::swap(armA, armB);
        std::swap(clockwiseAngle, counterAngle);
    }

    const MVector firstCorner = clockwiseArmCorner(clockwiseAngle, width, height);
    const MVector secondCorner = counterClockwiseArmCorner(counterAngle, width, height);
    const MVector d = firstCorner - secondCorner;

    // Law of sines in the triangle vertex, second corner, first corner.
    const double beta = angleAtPoint(armA, vertex, armB);
    // The corner's place on the arm is not known yet, but the angle between the arm and d is the
    // same anywhere along it, so it is measured at armB. For arms at 0 and 90 and a box of 20 by
    // 10, d is (20, -10), beta 90 and gamma about 63.4, which gives a distance of 10 and a centre
    // of (10, 5).
    const double gamma = angleAtPoint(vertex, armB, armB + d);
    double distance = d.length() * sinDegrees(kStraightAngle - beta - gamma) / sinDegrees(beta);
    // A straight or zero angle has no wedge: keep the box at the vertex
    // rather than send it to infinity.
    if (!std::isfinite(distance) || nearlyEqual(sinDegrees(beta), 0.0))
        distance = 0.0;

    const MPoint onArm = vertex + MVector(vertex, armB).unitVector() * distance;
    // Subtracting the corner's offset leads back to the box's lower-left corner. The halves are
    // whole-number divisions, so a width of 21 adds 10.
    return onArm - secondCorner + MVector(width / 2, height / 2);
}

int circleIntersections(const MPoint& centre1, double radius1, const MPoint& centre2,
                        double radius2, MPoint* p1, MPoint* p2)
{
    const double distance = centre1.distanceTo(centre2);
    // No common point when one circle lies inside the other or they are too far apart. Whenever
    // the result is 0, p1 and p2 are left untouched.
    if (distance < std::fabs(radius1 - radius2) || distance > radius1 + radius2)
        return 0;
    // Equal circles share all their points, so there is no single one to report and they count as
    // not meeting.
    if (centre1 == centre2 && nearlyEqual(radius1, radius2))
        return 0;
    // The law of cosines gives the angle at centre1 between the line of centres and a meeting
    // point. Radii 5 and 5 around (0, 0) and (6, 0) give 36 / 60 = 0.6, hence about 53.13 degrees
    // and the points (3, 4) and (3, -4), with the counter-clockwise one in p1.
    const double cosine = (distance * distance + radius1 * radius1 - radius2 * radius2)
                          / (2.0 * radius1 * distance);
    if (!std::isfinite(cosine))
        return 0;
    // Tangent circles can put the cosine a rounding step beyond 1.
    const double phi = acosDegrees(std::clamp(cosine, -1.0, 1.0));
    const double toward = MVector(centre1, centre2).angle();
    const MVector reach = MVector(toward + phi) * radius1;
    *p1 = centre1 + reach;
    *p2 = centre1 + reach.rotated(-2.0 * phi);
    return *p1 == *p2 ? 1 : 2;
}

MPoint project3DPoint(const MPoint& p, double z, double alpha, double beta)
{
    double x = p.x;
    double y = p.y;
    if (!nearlyEqual(alpha, 0.0)) {
        const double c = cosDegrees(alpha);
        const double s = sinDegrees(alpha);
        // The new y waits in its own variable because the next line still needs the old one. The
        // tilt about the x axis comes before the turn about the y axis, which works on the z
        // changed here, so the order affects the result.
        const double tiltedY = y * c + z * s;
        z = z * c - y * s;
        y = tiltedY;
    }
    if (!nearlyEqual(beta, 0.0)) {
        const double c = cosDegrees(beta);
        const double s = sinDegrees(beta);
        const double turnedX = x * c + z * s;
        z = z * c - x * s;
        x = turnedX;
    }
    // A point in the page plane keeps its size, and one at z = 4500 is drawn at twice its size.
    // The formula is meant for z below the eye distance, where the divisor is positive.
    const double perspective = kEyeDistance / (kEyeDistance - z);
    return MPoint(x * perspective, y * perspective);
}

MPoint project3DCoordinates(double x, double y, double z, double zOffset, double alpha, double beta)
{
    // The offset is added before the rotations, so it tilts and turns with the point instead of
    // shifting the finished picture.
    return project3DPoint(MPoint(x, y), z + zOffset, alpha, beta);
}

void cubicBezierPoint(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                      double t, double* x, double* y)
{
    const double u = 1.0 - t;
    // The four weights add up to 1 for any t; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At 0 and
    // 1 the curve passes through p0 and p3.
    const double w0 = u * u * u;
    const double w1 = 3.0 * t * u * u;
    const double w2 = 3.0 * t * t * u;
    const double w3 = t * t * t;
    *x = w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x;
    *y = w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y;
}

MVector cubicBezierDerivative(const MPoint& p0, const MPoint& p1, const MPoint& p2,
                              const MPoint& p3, double t)
{
    // At t = 0 only the first term remains, three times the vector from p0 to p1, so the result is
    // zero there when those two points coincide.
    const double u = 1.0 - t;
    return MVector(p0, p1) * (3.0 * u * u) + MVector(p1, p2) * (6.0 * t * u)
           + MVector(p2, p3) * (3.0 * t * t);
}

MVector cubicBezierSecondDerivative(const MPoint& p0, const MPoint& p1, const MPoint& p2,
                                    const MPoint& p3, double t)
{
    const MVector bend(p0.x - 2.0 * p1.x + p2.x, p0.y - 2.0 * p1.y + p2.y);
    const MVector change(p0.x - 3.0 * p1.x + 3.0 * p2.x - p3.x,
                         p0.y - 3.0 * p1.y + 3.0 * p2.y - p3.y);
    // The second derivative changes linearly with t: six times bend at 0, and 6 * (p1 - 2 * p2 +
    // p3) at 1.
    return bend * 6.0 - change * (6.0 * t);
}

void cubicBezierBounds(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                       int steps, double* minX, double* maxX, double* minY, double* maxY)
{
    // The end points are taken in beforehand, so the box holds them even with steps below 1 or
    // when adding up step passes 1 by rounding. In between, the box covers the sampled points
    // only, so more steps follow the curve's extremes more closely.
    double loX = std::min(p0.x, p3.x);
    double hiX = std::max(p0.x, p3.x);
    double loY = std::min(p0.y, p3.y);
    double hiY = std::max(p0.y, p3.y);
    if (steps >= 1) {
        const double step = 1.0 / steps;
        for (double t = step; t <= 1.0; t += step) {
            double x = 0.0;
            double y = 0.0;
            cubicBezierPoint(p0, p1, p2, p3, t, &x, &y);
            loX = std::min(loX, x);
            hiX = std::max(hiX, x);
            loY = std::min(loY, y);
            hiY = std::max(hiY, y);
        }
    }
    *minX = loX;
    *maxX = hiX;
    *minY = loY;
    *maxY = hiY;
}

// Walks along the curve and compares the tangent's slope with that of the line to the external
// point. The first sample that fits wins, with deviation 0. Otherwise the result is false, with
// the closest sample in point and its slope difference in deviation; point stays untouched if no
// sample could be compared.
bool cubicBezierTangentFrom(const MPoint& p0, const MPoint& p1, const MPoint& p2,
                            const MPoint& p3, const MPoint& external, MPoint* point,
                            double* deviation)
{
    double best = kTangentInitialDeviation;
    for (double t = 0.0; t <= 1.0; t += kTangentSearchStep) {
        MPoint onCurve;
        cubicBezierPoint(p0, p1, p2, p3, t, &onCurve.x, &onCurve.y);
        const MVector tangent = cubicBezierDerivative(p0, p1, p2, p3, t);
        const MVector toExternal(onCurve, external);
        const bool tangentVertical = std::fabs(tangent.x) < kTangentTolerance;
        if (std::fabs(toExternal.x) < kTangentTolerance) {
            // The line to the external point is vertical here, so only a vertical tangent fits.
            // Slopes cannot be compared, as the division would be by nearly 0.
            if (!tangentVertical)
                continue;
            *point = onCurve;
            *deviation = 0.0;
            return true;
        }
        if (tangentVertical)
            continue;
        const double mismatch = std::fabs(tangent.y / tangent.x - toExternal.y / toExternal.x);
        if (mismatch < kTangentTolerance) {
            *point = onCurve;
            *deviation = 0.0;
            return true;
        }
        if (mismatch < best) {
            best = mismatch;
            *point = onCurve;
        }
    }
    *deviation = best;
    return false;
}

void solveTriangleAAS(double angleA, double angleB, double sideA, double* sideC, double* sideB,
                      double* angleC, int denominator)
{
    const double c = kStraightAngle - angleA - angleB;
    // The law of sines gives the same ratio for all sides: angles of 30 and 60 with a side of 5
    // give 10, so sideC is 10 and sideB about 8.66. Only the sides are rounded, not the third
    // angle.
    const double ratio = sideA / sinDegrees(angleA);
    *sideC = roundedTo(ratio * sinDegrees(c), denominator);
    *sideB = roundedTo(ratio * sinDegrees(angleB), denominator);
    *angleC = c;
}

void solveTriangleASA(double angleA, double sideB, double angleC, double* sideA, double* angleB,
                      double* sideC, int denominator)
{
    // The angle is rounded before it is used, so both sides follow from the rounded value that the
    // caller receives.
    const double b = roundedTo(kStraightAngle - angleA - angleC, denominator);
    const double ratio = sideB / sinDegrees(b);
    *sideA = roundedTo(ratio * sinDegrees(angleA), denominator);
    *angleB = b;
    *sideC = roundedTo(ratio * sinDegrees(angleC), denominator);
}

bool solveTriangleSSA(double angleA, double sideB, double sideA, double* angleC, double* angleB,
                      double* sideC, int denominator)
{
    const double height = sideB * sinDegrees(angleA);
    // Accepts only data that fix one triangle. With an angle of 30 and sideB 10 the height is 5:
    // sideA 4 reaches no base, 7 gives two triangles, while 5 and 12 give one each. From 90
    // degrees up, sideA must be longer than sideB. The outputs stay unset on false.
    if (angleA >= 90.0 ? sideB >= sideA : (sideA < height || (sideB > sideA && sideA > height)))
        return false;
    const double b = roundedTo(asinDegrees(height / sideA), denominator);
    const double c = kStraightAngle - angleA - b;
    *angleC = c;
    *angleB = b;
    *sideC = roundedTo(sideA * sinDegrees(c) / sinDegrees(angleA), denominator);
    return true;
}

// Finds the third side by the law of cosines, then each missing angle in several ways. The return
// value is the largest disagreement between the ways, which shows how much rounding has bent the
// triangle.
double solveTriangleSAS(double sideA, double angleB, double sideC, double* angleA, double* sideB,
                        double* angleC, int denominator)
{
    const double a = sideA;
    const double c = sideC;
    const double b = roundedTo(std::sqrt(a * a + c * c - 2.0 * a * c * cosDegrees(angleB)),
                               denominator);
    const double a1 = roundedTo(acosDegrees((b * b + c * c - a * a) / (2.0 * b * c)), denominator);
    double c1 = asinDegrees(c * sinDegrees(angleB) / b);
    // asin gives at most 90 degrees, so the squares of the sides decide whether the angle is the
    // obtuse one: an asin of 40 then means 140.
    if (c * c > b * b + a * a)
        c1 = kStraightAngle - c1;
    c1 = roundedTo(c1, denominator);
    double a2 = asinDegrees(a * sinDegrees(angleB) / b);
    if (a * a > b * b + c * c)
        a2 = kStraightAngle - a2;
    a2 = roundedTo(a2, denominator);

    *sideB = b;
    // The angle from the law of sines is preferred. If it came out as 0 or not finite, the one
    // from the law of cosines takes over; either way the last angle is the remainder to 180.
    if (nearlyEqual(c1, 0.0) || !std::isfinite(c1)) {
        *angleA = a1;
        *angleC = kStraightAngle - angleB - a1;
    } else {
        *angleC = c1;
        *angleA = kStraightAngle - angleB - c1;
    }

    // An estimate the law of sines could not give counts as 0.
    const bool c1Finite = std::isfinite(c1);
    const bool a2Finite = std::isfinite(a2);
    const double c1Estimate = c1Finite ? c1 : 0.0;
    const double aFromC1 = c1Finite ? kStraightAngle - angleB - c1 : 0.0;
    const double a2Estimate = a2Finite ? a2 : 0.0;
    const double cFromA2 = a2Finite ? kStraightAngle - angleB - a2 : 0.0;
    // Both lists contain a value made from a1, so a NaN there makes both spreads NaN and reaches
    // the caller as NaN.
    return std::max(spreadOf({a1, aFromC1, a2Estimate}),
                    spreadOf({kStraightAngle - angleB - a1, c1Estimate, cFromA2}));
}

double solveTriangleSSS(double sideA, double sideB, double sideC, double* angleB, double* angleC,
                        double* angleA, int denominator)
{
    const double a2 = sideA * sideA;
    const double b2 = sideB * sideB;
    const double c2 = sideC * sideC;
    const double angleOfA = roundedTo(acosDegrees((b2 + c2 - a2) / (2.0 * sideB * sideC)),
                                      denominator);
    const double angleOfC = roundedTo(acosDegrees((a2 + b2 - c2) / (2.0 * sideA * sideB)),
                                      denominator);
    // B is the remainder after A and C, so rounding errors of the other two collect in it while
    // the sum stays 180. Sides 3, 4 and 5 give about 36.87 for A, 90 for C and 53.13 for B.
    const double angleOfB = kStraightAngle - angleOfA - angleOfC;

    // asin(sin(known) * s1 / s2), on the obtuse side when `obtuse` holds.
    const auto bySines = [denominator](double known, double s1, double s2, bool obtuse) {
        double angle = asinDegrees(sinDegrees(known) * s1 / s2);
        if (obtuse)
            angle = kStraightAngle - angle;
        return roundedTo(angle, denominator);
    };
    // Obtuseness is read from the given sides, not from the rounded angles, and a right angle does
    // not count: 25 > 9 + 16 is false.
    const bool aObtuse = b2 + c2 < a2;
    const bool bObtuse = b2 > a2 + c2;
    const bool cObtuse = c2 > a2 + b2;
    const double aFromB = bySines(angleOfB, sideA, sideB, aObtuse);
    const double cFromB = bySines(angleOfB, sideC, sideB, cObtuse);
    const double aFromC = bySines(angleOfC, sideA, sideC, aObtuse);
    const double bFromC = bySines(angleOfC, sideB, sideC, bObtuse);
    const double bFromA = bySines(angleOfA, sideB, sideA, bObtuse);
    const double cFromA = bySines(angleOfA, sideC, sideA, cObtuse);

    *angleB = angleOfB;
    *angleC = angleOfC;
    *angleA = angleOfA;

    // Each angle is judged by five estimates: the value handed out, two by the law of sines and
    // two as the remainder to 180 using another sine estimate.
    const double spreadB = spreadOf({angleOfB, bFromA, bFromC, kStraightAngle - angleOfC - aFromC,
                                     kStraightAngle - angleOfA - cFromA});
    const double spreadC = spreadOf({angleOfC, cFromB, cFromA, kStraightAngle - angleOfA - bFromA,
                                     kStraightAngle - angleOfB - aFromB});
    const double spreadA = spreadOf({angleOfA, aFromB, aFromC, kStraightAngle - angleOfB - cFromB,
                                     kStraightAngle - angleOfC - bFromC});
    // std::max compares with NaN as false and could drop it, so a failed estimate is passed on
    // explicitly.
    if (std::isnan(spreadA) || std::isnan(spreadB) || std::isnan(spreadC))
        return std::numeric_limits<double>::quiet_NaN();
    return std::max({spreadA, spreadB, spreadC});
}

// Compares bounding boxes, not outlines, so two slanted shapes can count as overlapping without
// touching. Both extents are taken from the same origin to make them comparable, and an element
// without an extent overlaps nothing.
bool elementsOverlap(const MGeometryElement& first, const MGeometryElement& second, int margin,
                     bool includePenWidth)
{
    const IntPoint origin;
    int left1 = 0, right1 = 0, bottom1 = 0, top1 = 0;
    int left2 = 0, right2 = 0, bottom2 = 0, top2 = 0;
    if (!first.getExtent(origin, left1, right1, bottom1, top1, includePenWidth)
        || !second.getExtent(origin, left2, right2, bottom2, top2, includePenWidth))
        return false;
    // Both boxes grow by the margin, so the gap between them must exceed
    // twice the margin; touching counts as overlapping.
    const auto rangesMeet = [margin](int low1, int high1, int low2, int high2) {
        // With a margin of 5, a box ending at 10 and one starting at 20 still meet, as 15 <= 15;
        // starting at 21 they do not.
        return low1 - margin <= high2 + margin && low2 - margin <= high1 + margin;
    };
    return rangesMeet(left1, right1, left2, right2) && rangesMeet(bottom1, top1, bottom2, top2);
}

bool randomPolygonVertices(int vertexCount, int minimumSide, int maximumSide, int gridStep,
                           QList<MPoint>* vertices)
{
    const int step = gridStep > 0 ? gridStep : 1;
    // Side lengths are drawn as multiples of the step: sides from 20 to 50 with a step of 10 give
    // multiples from 2 to 5.
    const int minMultiple = minimumSide / step;
    const int maxMultiple = maximumSide / step;
    // Without a positive side length no walk can close.
    if (vertexCount < 3 || minMultiple < 1 || maxMultiple < minMultiple)
        return false;
    const double regularTurn = kFullTurn / vertexCount;
    const int minTurn = int(regularTurn * kPolygonMinTurnFactor);
    const int maxTurn = int(regularTurn * kPolygonMaxTurnFactor);
    // A walk can fail to close or break a rule by chance, so it is repeated up to a fixed limit.
    // vertices is written only by the walk that succeeds.
    for (int attempt = 0; attempt < kRandomPolygonMaxAttempts; ++attempt) {
        if (tryRandomPolygon(vertexCount, step, minMultiple, maxMultiple, minTurn, maxTurn,
                             vertices))
            return true;
    }
    return false;
}

MPolygon* randomPolygon(int vertexCount, int minimumSide, int maximumSide, int gridStep, const CString& name)
{
    QList<MPoint> vertices;
    if (!randomPolygonVertices(vertexCount, minimumSide, maximumSide, gridStep, &vertices))
        return nullptr;
    // The unique_ptr frees the polygon if adding a vertex throws; release then hands ownership to
    // the caller, who must delete it. Null means that no outline was found.
    auto polygon = std::make_unique<MPolygon>(name);
    for (const MPoint& vertex : vertices)
        polygon->addVertex(vertex);
    return polygon.release();
}
