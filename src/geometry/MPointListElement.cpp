/*
 * Keeps an ordered list of heap-allocated points for the figures derived from it, and transforms,
 * copies, measures, stores and compares that list. The element owns its points through unique_ptr,
 * so copying clones them, while movePointsTo hands the objects themselves over. The transforms
 * overwrite each point in place and change neither order nor count. The protected helpers serve
 * the subclasses with extents, drawing outlines, archive records and equality. Entries are
 * dereferenced without a test, which is why both addPointObject and loading keep null out.
 */
#include "geometry/MPointListElement.h"

#include "core/CArchive.h"
#include "core/GeometryHelpers.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/PointTransforms.h"

#include <algorithm>
#include <cmath>

namespace {

// The smallest stored point reference is one tag word.
constexpr qint64 kMinPointReferenceBytes = 2;

} // namespace

MPointListElement::MPointListElement(const CString& name) : MGeometryElement(name) {}

MPointListElement::MPointListElement(const MPointListElement& other) : MGeometryElement(other)
{
    m_points.reserve(other.m_points.size());
    for (const auto& p : other.m_points)
        m_points.push_back(std::make_unique<MPoint>(*p));
}

MPointListElement& MPointListElement::operator=(const MPointListElement& other)
{
    if (this == &other)
        return *this;
    copyAttributes(other);
    // The clones are built aside and moved in at the end, so an exception while cloning leaves the
    // old points in place, although the attributes are already copied by then.
    std::vector<std::unique_ptr<MPoint>> copies;
    copies.reserve(other.m_points.size());
    for (const auto& p : other.m_points)
        copies.push_back(std::make_unique<MPoint>(*p));
    m_points = std::move(copies);
    return *this;
}

MPointListElement::~MPointListElement() = default;

// --- Transforms ---------------------------------------------------------------

void MPointListElement::scale(double factor)
{
    for (auto& p : m_points)
        *p = scaledPoint(*p, factor);
}

void MPointListElement::rotate(const MPoint& centre, double degrees)
{
    for (auto& p : m_points)
        *p = rotatePointAbout(*p, centre, degrees);
}

void MPointListElement::moveBy(double dx, double dy)
{
    for (auto& p : m_points)
        *p = movedPoint(*p, dx, dy);
}

void MPointListElement::reflect(const MSimpleLineSegment& mirror)
{
    for (auto& p : m_points)
        *p = mirror.reflectPoint(*p);
}

void MPointListElement::projectFrom3D(double depth, double angle1, double angle2)
{
    for (auto& p : m_points)
        *p = project3DPoint(*p, depth, angle1, angle2);
}

void MPointListElement::applyLinearMap(const MVector& u, const MVector& v)
{
    for (auto& p : m_points)
        *p = linearlyMappedPoint(*p, u, v);
}

// --- The point list -------------------------------------------------------------

void MPointListElement::addPoint(const MPoint& point)
{
    m_points.push_back(std::make_unique<MPoint>(point));
}

void MPointListElement::addPoint(double x, double y)
{
    m_points.push_back(std::make_unique<MPoint>(x, y));
}

// The pointer goes straight into a unique_ptr, so it must come from new and have no other owner.
void MPointListElement::addPointObject(MPoint* point)
{
    if (point)
        m_points.emplace_back(point);
}

void MPointListElement::clearPoints()
{
    m_points.clear();
}

bool MPointListElement::getPoint(int i, MPoint* point) const
{
    // On failure the caller's point is left untouched.
    if (i < 0 || i >= pointCount())
        return false;
    *point = *m_points[size_t(i)];
    return true;
}

bool MPointListElement::firstPoint(MPoint* point) const
{
    return getPoint(0, point);
}

bool MPointListElement::lastPoint(MPoint* point) const
{
    // For an empty list the index is -1, which getPoint rejects.
    return getPoint(pointCount() - 1, point);
}

void MPointListElement::movePointsTo(MPointListElement* target, bool reversed)
{
    if (!target || target == this)
        return;
    // The reversal happens in this list, which is emptied below anyway, so the points already in
    // the target keep their order.
    if (reversed)
        std::reverse(m_points.begin(), m_points.end());
    target->m_points.reserve(target->m_points.size() + m_points.size());
    for (auto& p : m_points)
        target->m_points.push_back(std::move(p));
    // After the moves the entries are null pointers; they must go, since the other methods
    // dereference every entry.
    m_points.clear();
}

void MPointListElement::dropStraightPoints(double limitDegrees)
{
    size_t i = 1;
    while (i + 1 < m_points.size()) {
        // After a removal i stays put, so the next point is measured against the same predecessor.
        // With limit 179, (0,0), (1,0), (2,0), (2,2) loses (1,0); (2,0) then has 90 degrees
        // between (0,0) and (2,2) and stays.
        if (angleAtPoint(*m_points[i - 1], *m_points[i], *m_points[i + 1]) > limitDegrees)
            m_points.erase(m_points.begin() + std::ptrdiff_t(i));
        else
            ++i;
    }
}

// --- Shared parts of the subclasses -----------------------------------------------

bool MPointListElement::pointsExtent(const IntPoint& origin, int count, int& left, int& right, int& bottom,
                                     int& top) const
{
    // The negative case must be decided before the cast, which would turn -1 into a huge size. A
    // count beyond the list is cut to its length.
    const size_t used = count < 0 ? m_points.size() : std::min(m_points.size(), size_t(count));
    if (used == 0)
        return false;
    // Starting from the first point rather than from 0 keeps the origin out of the box when no
    // point lies there. The outputs stay unwritten when the list is empty.
    double minX = m_points.front()->x;
    double maxX = minX;
    double minY = m_points.front()->y;
    double maxY = minY;
    for (size_t i = 0; i < used; ++i) {
        const MPoint* p = m_points[i].get();
        minX = std::min(minX, p->x);
        maxX = std::max(maxX, p->x);
        minY = std::min(minY, p->y);
        maxY = std::max(maxY, p->y);
    }
    left = truncateToInt(origin.x + minX);
    right = truncateToInt(origin.x + maxX);
    bottom = truncateToInt(origin.y + minY);
    top = truncateToInt(origin.y + maxY);
    return true;
}

QPolygonF MPointListElement::offsetPoints(const IntPoint& position) const
{
    QPolygonF polygon;
    polygon.reserve(qsizetype(m_points.size()));
    const QPointF offset(position.x, position.y);
    for (const auto& p : m_points) {
        const QPointF point = p->toPointF() + offset;
        // Tested after the offset is added, so a sum that overflows is caught too; one bad point
        // discards the whole outline.
        if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
            return {};
        polygon.append(point);
    }
    return polygon;
}

void MPointListElement::serializePoints(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeCount(uint32_t(m_points.size()));
        for (const auto& p : m_points)
            ar.writeObject(p.get());
        return;
    }

    const qint64 countOffset = ar.position();
    const uint32_t count = ar.readCount();
    ar.trace(MArchiveEvent::Count, countOffset, 0, count);
    // The count comes from the archive, so it is checked against the smallest size its entries
    // could have before memory is reserved for it.
    ar.requireCount(count, kMinPointReferenceBytes);
    std::vector<std::unique_ptr<MPoint>> loaded;
    loaded.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<MPoint> point(readOwnedObject<MPoint>(ar));
        // A null entry would be a hole in the outline.
        if (!point)
            MArchiveWrongClass().raise();
        loaded.push_back(std::move(point));
    }
    m_points = std::move(loaded);
}

// Both counts must not exceed their lists, because the lambda indexes without a check. Two empty
// sequences are equal. A, B, C matches C, B, A, but not B, C, A: a shifted starting point counts
// as different.
bool MPointListElement::samePointSequence(const MPointListElement& other, int count, int otherCount) const
{
    if (count != otherCount)
        return false;
    const auto at = [](const MPointListElement& e, int i) -> const MPoint& { return *e.m_points[size_t(i)]; };
    bool forward = true;
    for (int i = 0; i < count && forward; ++i)
        forward = at(*this, i) == at(other, i);
    if (forward)
        return true;
    for (int i = 0; i < count; ++i) {
        if (!(at(*this, i) == at(other, count - 1 - i)))
            return false;
    }
    return true;
}
