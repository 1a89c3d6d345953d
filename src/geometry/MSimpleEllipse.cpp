/*
 * Keeps an ellipse as a closed outline of four cubic Bezier quarters and draws, measures, stores
 * and compares it. Neither centre nor axes are stored; they are worked out from the on-curve
 * points whenever they are needed. Transforms map the points one by one, control points included,
 * so a turned or skewed ellipse needs no extra fields. The order of the points set up by the
 * constructor is what the drawing, the measures and the tangent search depend on.
 */
#include "geometry/MSimpleEllipse.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/GeometryHelpers.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/PointTransforms.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MVector.h"

#include <QPainterPath>

#include <algorithm>

IMPLEMENT_RUNTIME_CLASS(MSimpleEllipse, CObject, 1)

namespace {

// The on-curve points: left, top, right, bottom, and the closing point.
constexpr int kLeft = 0;
// On-curve points are three apart because two control points lie between neighbours. Index 12
// repeats index 0, so the last quarter can be read like the others.
constexpr int kTop = 3;
constexpr int kRight = 6;
constexpr int kBottom = 9;
constexpr int kClose = 12;
constexpr int kQuarterCount = 4;
constexpr int kPointsPerQuarter = 3;

// Samples per quarter when measuring.
constexpr int kQuarterExtentSteps = 100;

// Hash weights of the centre and the axes.
constexpr double kEllipseHashXWeight = 177000310.0;
constexpr double kEllipseHashYWeight = 91700.0;
constexpr double kHashHeightWeight = 337.0;

// Tangent search: the error a search starts from.
constexpr double kInitialTangentError = 100000.0;

// The first on-curve point of the quarter searched for each quadrant 1 to 4.
constexpr int kQuadrantQuarterStart[] = {kTop, kLeft, kBottom, kRight};

} // namespace

// Takes half axes, not full ones, and draws with the pen and brush the painter has at the time, so
// the caller sets both first.
void drawEllipseOnContext(MDrawContext& context, double cx, double cy, double rx, double ry)
{
    context.painter()->drawEllipse(QRectF(cx - rx, cy - ry, 2.0 * rx, 2.0 * ry));
}

MSimpleEllipse::MSimpleEllipse(const CString& name) : MGeometryElement(name) {}

MSimpleEllipse::MSimpleEllipse(const MPoint& centre, double height, double width, const CString& name)
    : MGeometryElement(name)
{
    // Height comes before width in the parameters. Height 10 and width 20 about (0, 0) give left
    // (-10, 0), top (0, 5), right (10, 0) and bottom (0, -5). The control offsets kw and kh are
    // counted from the centre lines, with kControlFactor applied to the full axis, not the half.
    const double cx = centre.x;
    const double cy = centre.y;
    const double halfW = width / 2.0;
    const double halfH = height / 2.0;
    const double kw = kControlFactor * width;
    const double kh = kControlFactor * height;
    m_points = {
        MPoint(cx - halfW, cy),      MPoint(cx - halfW, cy + kh), MPoint(cx - kw, cy + halfH),
        MPoint(cx, cy + halfH),      MPoint(cx + kw, cy + halfH), MPoint(cx + halfW, cy + kh),
        MPoint(cx + halfW, cy),      MPoint(cx + halfW, cy - kh), MPoint(cx + kw, cy - halfH),
        MPoint(cx, cy - halfH),      MPoint(cx - kw, cy - halfH), MPoint(cx - halfW, cy - kh),
        MPoint(cx - halfW, cy),
    };
}

MSimpleEllipse::MSimpleEllipse(const MSimpleEllipse& other) : MGeometryElement(other), m_points(other.m_points) {}

MSimpleEllipse& MSimpleEllipse::operator=(const MSimpleEllipse& other)
{
    copyAttributes(other);
    m_points = other.m_points;
    return *this;
}

MSimpleEllipse::~MSimpleEllipse() = default;

void MSimpleEllipse::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        for (MPoint& p : m_points)
            p.serialize(ar);
        return;
    }
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    // Read into a copy so that a damaged record leaves the outline whole.
    std::array<MPoint, kPointCount> loaded;
    for (MPoint& p : loaded)
        p.serialize(ar);
    m_points = loaded;
}

// --- Transforms ---------------------------------------------------------------

void MSimpleEllipse::scale(double factor)
{
    // The closing point goes through the same map as the first point, here and in the other
    // transforms, so the outline stays closed.
    for (MPoint& p : m_points)
        p = scaledPoint(p, factor);
}

void MSimpleEllipse::rotate(const MPoint& centre, double degrees)
{
    for (MPoint& p : m_points)
        p = rotatePointAbout(p, centre, degrees);
}

void MSimpleEllipse::moveBy(double dx, double dy)
{
    for (MPoint& p : m_points)
        p = movedPoint(p, dx, dy);
}

void MSimpleEllipse::reflect(const MSimpleLineSegment& mirror)
{
    // The points keep their indices, so after a reflection or rotation kLeft and its companions
    // name places in the list, not sides of the figure: a vertical mirror puts the kLeft point on
    // the right.
    for (MPoint& p : m_points)
        p = mirror.reflectPoint(p);
}

void MSimpleEllipse::projectFrom3D(double depth, double angle1, double angle2)
{
    for (MPoint& p : m_points)
        p = project3DPoint(p, depth, angle1, angle2);
}

void MSimpleEllipse::applyLinearMap(const MVector& u, const MVector& v)
{
    for (MPoint& p : m_points)
        p = linearlyMappedPoint(p, u, v);
}

// --- Drawing and measuring ----------------------------------------------------

bool MSimpleEllipse::trueEllipseRadii(double* rx, double* ry) const
{
    const double width = axisWidth();
    const double height = axisHeight();
    if (nearlyEqual(width, height)) {
        *rx = *ry = width / 2.0;
        return true;
    }
    const MVector across(m_points[kLeft], m_points[kRight]);
    const MVector upright(m_points[kTop], m_points[kBottom]);
    // A skewed outline has axes that are not at right angles, and no width and height pair
    // describes it. Both refusals leave rx and ry untouched.
    if (!nearlyEqual(angleBetween(across.angle(), upright.angle()), kRightAngle))
        return false;
    const double direction = across.angle();
    if (nearlyEqual(direction, 0.0) || nearlyEqual(direction, kHalfTurn)) {
        *rx = width / 2.0;
        *ry = height / 2.0;
        return true;
    }
    // The outline has been turned by a quarter, so its width now runs along y. Width 20 and height
    // 10 give rx 5 and ry 10.
    if (nearlyEqual(direction, kRightAngle) || nearlyEqual(direction, -kRightAngle)) {
        *rx = height / 2.0;
        *ry = width / 2.0;
        return true;
    }
    return false;
}

IntPoint MSimpleEllipse::drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly)
{
    if (measureOnly)
        return extentSize();

    QPainter* painter = context.painter();
    double rx = 0.0;
    double ry = 0.0;
    // The online service's renderer draws true circles and axis-parallel
    // ellipses exactly; everything else goes as the Bezier outline.
    if (onlineExportMode() && trueEllipseRadii(&rx, &ry)) {
        const MPoint mid = midpointOf(m_points[kLeft], m_points[kRight]);
        // This branch changes the painter's pen and brush, so it needs the guard; the outline
        // below passes its pen to strokePath and does not.
        MDrawStateGuard stateGuard(context);
        painter->setPen(style().pen());
        painter->setBrush(Qt::NoBrush);
        drawEllipseOnContext(context, mid.x + position.x, mid.y + position.y, rx, ry);
        return extentSize();
    }

    const QPointF offset(position.x, position.y);
    QPainterPath path(m_points[kLeft].toPointF() + offset);
    // The index takes the values 0, 3, 6 and 9, so the last curve ends on the closing point 12.
    for (int i = kLeft; i < kClose; i += kPointsPerQuarter) {
        path.cubicTo(m_points[i + 1].toPointF() + offset, m_points[i + 2].toPointF() + offset,
                     m_points[i + 3].toPointF() + offset);
    }
    painter->strokePath(path, style().pen());
    return extentSize();
}

bool MSimpleEllipse::getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                               bool includePenWidth) const
{
    for (int quarter = 0; quarter < kQuarterCount; ++quarter) {
        const int first = quarter * kPointsPerQuarter;
        double minX = 0.0;
        double maxX = 0.0;
        double minY = 0.0;
        double maxY = 0.0;
        cubicBezierBounds(m_points[first], m_points[first + 1], m_points[first + 2], m_points[first + 3],
                          kQuarterExtentSteps, &minX, &maxX, &minY, &maxY);
        // The sum is formed in 64 bits, because a rounded bound near the int limit plus the origin
        // could overflow an int before it is brought back into range.
        const int l = saturateToInt(int64_t(roundToInt(minX)) + origin.x);
        const int r = saturateToInt(int64_t(roundToInt(maxX)) + origin.x);
        const int b = saturateToInt(int64_t(roundToInt(minY)) + origin.y);
        const int t = saturateToInt(int64_t(roundToInt(maxY)) + origin.y);
        left = quarter == 0 ? l : std::min(left, l);
        right = quarter == 0 ? r : std::max(right, r);
        bottom = quarter == 0 ? b : std::min(bottom, b);
        top = quarter == 0 ? t : std::max(top, t);
    }
    // The pen is added once to the finished box; adding it inside the loop would widen the bounds
    // again for each quarter.
    if (includePenWidth)
        widenByHalfPen(left, right, bottom, top);
    return true;
}

int MSimpleEllipse::positionHash() const
{
    const MPoint c = snapPointToGrid(centre(), 1.0, 1.0);
    // Centre (1, 2), width 4 and height 3 give 4 + 177000310 + 183400 + 1011 = 177184725. Axis
    // lengths enter but not their directions, so the hash does not record how the ellipse is
    // turned.
    return roundToInt(roundToMultiple(axisWidth(), 1.0)
                      + (c.x * kEllipseHashXWeight + c.y * kEllipseHashYWeight
                         + roundToMultiple(axisHeight(), 1.0) * kHashHeightWeight));
}

// --- Measures -------------------------------------------------------------------

bool MSimpleEllipse::samePoints(const MSimpleEllipse& other) const
{
    // Points are compared index by index, so an ellipse and its copy turned by 180 degrees differ
    // here although they cover the same curve.
    return std::equal(m_points.begin(), m_points.end(), other.m_points.begin());
}

MPoint MSimpleEllipse::centre() const
{
    // The closing point is left out, as it would count the left point twice. Left (0, 5), top (10,
    // 10), right (20, 5) and bottom (10, 0) give (10, 5).
    return MPoint((m_points[kLeft].x + m_points[kTop].x + m_points[kRight].x + m_points[kBottom].x) / 4.0,
                  (m_points[kLeft].y + m_points[kTop].y + m_points[kRight].y + m_points[kBottom].y) / 4.0);
}

double MSimpleEllipse::axisWidth() const
{
    // This is the length of the axis wherever it points, not the horizontal extent: width 20
    // turned by 45 degrees is still 20.
    return m_points[kLeft].distanceTo(m_points[kRight]);
}

double MSimpleEllipse::axisHeight() const
{
    return m_points[kTop].distanceTo(m_points[kBottom]);
}

bool MSimpleEllipse::tangentPointFrom(int quadrant, const MPoint& external, MPoint* point, double* error) const
{
    if (quadrant < 1 || quadrant > kQuarterCount)
        return false;
    // As constructed, quadrant 1 is the quarter from top to right, 2 from left to top, 3 from
    // bottom to left and 4 from right to bottom. The subtraction relies on the range check above,
    // which returns before either output is written.
    const int first = kQuadrantQuarterStart[quadrant - 1];
    *error = kInitialTangentError;
    return cubicBezierTangentFrom(m_points[first], m_points[first + 1], m_points[first + 2], m_points[first + 3],
                                  external, point, error);
}
