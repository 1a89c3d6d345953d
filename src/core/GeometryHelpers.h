#pragma once

#include "core/CString.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"

#include <QList>

class MGeometryElement;
class MPolygon;

// Plane and solid geometry shared by the figures, the graph commands, the
// 3-D views and the triangle question types. Angles are in degrees and
// figure coordinates have y pointing up. "Nearly" means nearlyEqual with the
// standard factor.

// --- Points and angles --------------------------------------------------------

// P turned about C by `degrees`, counter-clockwise for positive angles.
MPoint rotatePointAbout(const MPoint& p, const MPoint& centre, double degrees);
MPoint midpointOf(const MPoint& a, const MPoint& b);
// s * A + t * B, coordinate-wise.
MPoint combinePoints(double s, double t, const MPoint& a, const MPoint& b);
// Each coordinate moved to the nearer multiple of its step, a tie to the
// larger multiple. A step of 0 leaves its coordinate alone.
MPoint snapPointToGrid(const MPoint& p, double stepX, double stepY);
// The angle A-V-B, 0 to 180.
double angleAtPoint(const MPoint& a, const MPoint& vertex, const MPoint& b);
// The unit vector halfway between the arms towards A and B: of the angle of at
// most 180 degrees, or of the reflex one with `reflex`. A straight angle gives
// the direction 90 degrees counter-clockwise from A either way.
MVector angleBisectorDirection(const MPoint& a, const MPoint& vertex, const MPoint& b, bool reflex);
// The centre of a width x height box wedged into the angle A-V-B so that it
// touches both arms as close to the vertex as it fits; with `outside`, on the
// far side of the vertex. A straight or zero angle puts the box at the vertex.
MPoint labelCenterInAngle(const MPoint& a, const MPoint& vertex, const MPoint& b, int width,
                          int height, bool outside);
// How many points two circles share: 0, 1 (tangent) or 2. Concentric circles
// of nearly equal radii count as 0. The points are written only when there
// is at least one.
int circleIntersections(const MPoint& centre1, double radius1, const MPoint& centre2,
                        double radius2, MPoint* p1, MPoint* p2);

// Whether the two elements' extents at the origin, each grown by `margin` on
// every side, intersect or touch. An element without an extent overlaps
// nothing.
bool elementsOverlap(const MGeometryElement& first, const MGeometryElement& second, int margin,
                     bool includePenWidth);

// --- Projection of solids -----------------------------------------------------

// The point (x, y, z) tilted by alpha about the x axis, turned by beta about
// the y axis and seen in perspective from the z axis.
MPoint project3DPoint(const MPoint& p, double z, double alpha, double beta);
// As project3DPoint after adding zOffset to z.
MPoint project3DCoordinates(double x, double y, double z, double zOffset, double alpha, double beta);

// --- Cubic Bezier curves ------------------------------------------------------

void cubicBezierPoint(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                      double t, double* x, double* y);
MVector cubicBezierDerivative(const MPoint& p0, const MPoint& p1, const MPoint& p2,
                              const MPoint& p3, double t);
MVector cubicBezierSecondDerivative(const MPoint& p0, const MPoint& p1, const MPoint& p2,
                                    const MPoint& p3, double t);
// The box around P0, the curve sampled at steps of 1/steps, and P3. Fewer
// than one step samples the two ends only.
void cubicBezierBounds(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                       int steps, double* minX, double* maxX, double* minY, double* maxY);
// A curve point whose tangent passes through `external`, searched at
// parameter steps of 0.002: true with a deviation of 0 when one is found,
// else false with the best point seen and its slope deviation (the point is
// untouched when no sample qualified).
bool cubicBezierTangentFrom(const MPoint& p0, const MPoint& p1, const MPoint& p2,
                            const MPoint& p3, const MPoint& external, MPoint* point,
                            double* deviation);

// --- Triangles ----------------------------------------------------------------
// Side a lies opposite angle A and so on. `denominator` rounds the values
// marked rounded to the nearest 1/denominator; 0 keeps full precision.

// C = 180 - A - B; b and c (rounded) by the law of sines.
void solveTriangleAAS(double angleA, double angleB, double sideA, double* sideC, double* sideB,
                      double* angleC, int denominator);
// B = 180 - A - C (rounded); a and c (rounded) from the rounded B.
void solveTriangleASA(double angleA, double sideB, double angleC, double* sideA, double* angleB,
                      double* sideC, int denominator);
// False, outputs untouched, when the data fit no triangle or two. Else
// B (rounded), C = 180 - A - B and c (rounded).
bool solveTriangleSSA(double angleA, double sideB, double sideA, double* angleC, double* angleB,
                      double* sideC, int denominator);
// b (rounded) by the law of cosines, A and C; returns the largest spread
// between the estimates of A and of C that the laws of sines and cosines
// give from the rounded values.
double solveTriangleSAS(double sideA, double angleB, double sideC, double* angleA, double* sideB,
                        double* angleC, int denominator);
// A and C (rounded) by the law of cosines, B = 180 - A - C; returns the
// largest spread between the estimates of each angle by either law (NaN
// when some estimate has no value).
double solveTriangleSSS(double sideA, double sideB, double sideC, double* angleB, double* angleC,
                        double* angleA, int denominator);

// --- Random polygons ----------------------------------------------------------

// Attempts of randomPolygonVertices before it gives up.
inline constexpr int kRandomPolygonMaxAttempts = 500;
// Redraws of one vertex that made the outline cross itself.
inline constexpr int kRandomPolygonVertexRetries = 10;

// The vertices of a random simple polygon, from (0, 0), walking clockwise with
// sides that are multiples of the grid step between the minimum and maximum
// side, and every interior angle between 15 and 165 degrees. A vertex that
// still crosses the outline after its redraws ends the walk early, so the
// polygon may have fewer vertices than asked. False, `vertices` untouched,
// for fewer than three vertices, a side range holding no positive multiple
// of the step, or when no attempt succeeds.
bool randomPolygonVertices(int vertexCount, int minimumSide, int maximumSide, int gridStep,
                           QList<MPoint>* vertices);
// A new polygon named `name` through the vertices randomPolygonVertices
// draws; null when it finds none. The caller owns the polygon.
MPolygon* randomPolygon(int vertexCount, int minimumSide, int maximumSide, int gridStep,
                        const CString& name);
