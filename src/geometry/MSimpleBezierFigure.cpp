/*
 * Builds, stores, draws and measures a chain of cubic curves held as one flat point list, in which
 * neighbouring segments share their joining point. Segment i therefore starts at index 3 * i, and
 * drawing, measuring and segment access rely on that spacing. The counts are derived from the list
 * length on each call, so appending points needs no further bookkeeping. A single flag chooses
 * between stroking and filling, and also decides which record is written.
 */
#include "geometry/MSimpleBezierFigure.h"

#include "core/CArchive.h"
#include "core/GeometryHelpers.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "math/values/MDrawContext.h"

#include <QPainterPath>

#include <algorithm>

IMPLEMENT_RUNTIME_CLASS(MSimpleBezierFigure, CObject, 1)

namespace {

// Control 1, control 2 and end of every segment after the start point.
constexpr int kPointsPerSegment = 3;
// Samples per segment when measuring.
constexpr int kSegmentExtentSteps = 100;

} // namespace

MSimpleBezierFigure::MSimpleBezierFigure(const CString& name) : MPointListElement(name) {}

MSimpleBezierFigure::MSimpleBezierFigure(const MSimpleBezierFigure& other)
    : MPointListElement(other), m_filled(other.m_filled)
{
}

MSimpleBezierFigure& MSimpleBezierFigure::operator=(const MSimpleBezierFigure& other)
{
    MPointListElement::operator=(other);
    // The base assignment above brings the points; the flag is the one field this class adds.
    m_filled = other.m_filled;
    return *this;
}

MSimpleBezierFigure::~MSimpleBezierFigure() = default;

void MSimpleBezierFigure::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        // An outline keeps the older record without the flag.
        ar.writeInt(m_filled ? kFilledSchema : kSchema);
        serializePoints(ar);
        if (m_filled)
            ar.writeInt(m_filled);
        return;
    }
    const int32_t schema = ar.readInt();
    // Just the two known schemas pass, so a value below kSchema is refused as well as a later one.
    if (schema != kSchema && schema != kFilledSchema)
        throwFutureVersion();
    serializePoints(ar);
    // An outline record holds no flag, so it has to be cleared here; otherwise a filled figure
    // that loads an outline would stay filled.
    m_filled = schema == kFilledSchema ? ar.readInt() : 0;
}

// --- Counts and points ------------------------------------------------------------

int MSimpleBezierFigure::usablePointCount() const
{
    const int n = pointCount();
    // Five points are one segment and a stray point, so 4 are usable. Six points stay 6, although
    // segmentCount still finds one whole segment in them.
    return n % kPointsPerSegment == 2 ? n - 1 : n;
}

int MSimpleBezierFigure::segmentCount() const
{
    const int usable = usablePointCount();
    return usable > 0 ? (usable - 1) / kPointsPerSegment : 0;
}

int MSimpleBezierFigure::anchorCount() const
{
    const int usable = usablePointCount();
    // Seven points give three anchors for two segments; a lone start point gives one anchor and no
    // segment.
    return usable > 0 ? (usable + 2) / kPointsPerSegment : 0;
}

MPoint MSimpleBezierFigure::pointAt(int i) const
{
    MPoint p;
    if (i >= 0 && i <= usablePointCount())
        getPoint(i, &p);
    return p;
}

bool MSimpleBezierFigure::segmentPoints(int i, MPoint* start, MPoint* control1, MPoint* control2,
                                        MPoint* end) const
{
    if (i < 0 || i >= segmentCount())
        return false;
    // Segment 0 uses points 0 to 3 and segment 1 points 3 to 6. The check above keeps first + 3
    // inside the list, and a refused index leaves the outputs untouched.
    const int first = i * kPointsPerSegment;
    *start = pointAt(first);
    *control1 = pointAt(first + 1);
    *control2 = pointAt(first + 2);
    *end = pointAt(first + 3);
    return true;
}

void MSimpleBezierFigure::addCurve(const MPoint& start, const MPoint& control1, const MPoint& control2,
                                   const MPoint& end)
{
    // The start is stored just once, because a repeated joining point would shift the triples
    // after it. Two calls on an empty path store 4 + 3 = 7 points, two segments. The new triple
    // lines up only if the count was one more than a multiple of three.
    if (pointCount() == 0)
        addPoint(start);
    addPoint(control1);
    addPoint(control2);
    addPoint(end);
}

void MSimpleBezierFigure::continueCurve(const MPoint& control1, const MPoint& control2, const MPoint& end)
{
    if (pointCount() == 0)
        return;
    addPoint(control1);
    addPoint(control2);
    addPoint(end);
}

bool MSimpleBezierFigure::samePoints(const MSimpleBezierFigure& other) const
{
    return samePointSequence(other, usablePointCount(), other.usablePointCount());
}

// --- Drawing and measuring ----------------------------------------------------

IntPoint MSimpleBezierFigure::drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly)
{
    if (usablePointCount() == 0)
        return IntPoint();
    if (!measureOnly) {
        const QPointF offset(position.x, position.y);
        QPainterPath path(point(0).toPointF() + offset);
        const int segments = segmentCount();
        for (int i = 0; i < segments; ++i) {
            const int first = i * kPointsPerSegment;
            path.cubicTo(point(first + 1).toPointF() + offset, point(first + 2).toPointF() + offset,
                         point(first + 3).toPointF() + offset);
        }
        QPainter* painter = context.painter();
        // The brush or pen is handed over with the path, so the painter's own pen and brush are
        // not changed and no state guard is needed.
        if (m_filled)
            painter->fillPath(path, style().brush());
        else
            painter->strokePath(path, style().pen());
    }
    return extentSize();
}

bool MSimpleBezierFigure::getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                                    bool /*includePenWidth*/) const
{
    const int segments = segmentCount();
    if (segments == 0) {
        // Too few points for a segment: what there is, as a box of points.
        return pointsExtent(origin, usablePointCount(), left, right, bottom, top);
    }
    for (int i = 0; i < segments; ++i) {
        const int first = i * kPointsPerSegment;
        double minX = 0.0;
        double maxX = 0.0;
        double minY = 0.0;
        double maxY = 0.0;
        cubicBezierBounds(point(first), point(first + 1), point(first + 2), point(first + 3), kSegmentExtentSteps,
                          &minX, &maxX, &minY, &maxY);
        const int l = roundToInt(minX) + origin.x;
        const int r = roundToInt(maxX) + origin.x;
        const int b = roundToInt(minY) + origin.y;
        const int t = roundToInt(maxY) + origin.y;
        // The first segment sets the bounds, whatever the caller passed in; later segments can
        // only widen them.
        left = i == 0 ? l : std::min(left, l);
        right = i == 0 ? r : std::max(right, r);
        bottom = i == 0 ? b : std::min(bottom, b);
        top = i == 0 ? t : std::max(top, t);
    }
    return true;
}

int MSimpleBezierFigure::positionHash() const
{
    // 32-bit wrapping arithmetic.
    return int(2u * uint32_t(MGeometryElement::positionHash()) + uint32_t(usablePointCount()));
}
