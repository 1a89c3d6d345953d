#pragma once

#include <QString>
#include <QStringList>

// Text rewrites of the simplifier's geometry: path data in relative form
// where that is shorter, polyline points as path data, and pure scale
// matrices as scale(). Text that does not have the generator's form comes
// back unchanged.

// Single-subpath data of absolute lines and curves, rewritten; with close,
// a final line back to the start becomes "z".
QString simplifyPathData(const QString& d, bool close);
// "L x,y" from the current point, in the shortest of its forms; the current
// point moves to where a reader of the result ends up.
QString relativeLineSegment(const QString& segment, double& x, double& y);
// "C x1,y1 x2,y2 x3,y3" likewise.
QString relativeCurveSegment(const QString& segment, double& x, double& y);
// "1,2 3,4" -> "M1,2 L3,4".
QString pointsToAbsolutePath(const QString& points);
QString polylinePointsToPathData(const QString& points);
// A new segment at every letter after the first character; each trimmed.
QStringList splitPathSegments(const QString& d);
// matrix(a,0,0,d,0,0) -> scale(a,d); anything else unchanged.
QString simplifyTransform(const QString& transform);

class QRectF;
// The box around every end and control point of path data (which holds the
// curves); false for data it cannot read, such as arcs.
bool pathDataBounds(const QString& d, QRectF& bounds);
