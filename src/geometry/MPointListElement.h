#pragma once

#include "geometry/MGeometryElement.h"
#include "math/values/MPoint.h"

#include <QPolygonF>

#include <memory>
#include <vector>

// The common part of the elements made of a list of points (Bezier figure,
// polygon, polyline): the list itself, which the element owns, the
// operations on it, and the transforms, which move every point alike.
class MPointListElement : public MGeometryElement
{
public:
    ~MPointListElement() override;

    void scale(double factor) override;
    void rotate(const MPoint& centre, double degrees) override;
    void moveBy(double dx, double dy) override;
    void reflect(const MSimpleLineSegment& mirror) override;
    void projectFrom3D(double depth, double angle1, double angle2) override;
    void applyLinearMap(const MVector& u, const MVector& v) override;

    int pointCount() const { return int(m_points.size()); }
    // Point i counted from 0; the index must be valid.
    const MPoint& point(int i) const { return *m_points.at(size_t(i)); }

    // Appends a copy.
    void addPoint(const MPoint& point);
    void addPoint(double x, double y);
    // Appends the object itself, which the list takes over (null is ignored).
    void addPointObject(MPoint* point);
    // Deletes every point.
    void clearPoints();
    // Copies point i out; false when there is no such point.
    bool getPoint(int i, MPoint* point) const;
    // Copy the first or last point out; false for an empty list.
    bool firstPoint(MPoint* point) const;
    bool lastPoint(MPoint* point) const;
    // Appends every point to `target`'s list (last to first when reversed)
    // and leaves this list empty; `target` owns them from then on. Moving to
    // itself changes nothing.
    void movePointsTo(MPointListElement* target, bool reversed);
    // Removes inner points whose angle between their neighbours exceeds
    // `limitDegrees` (180 is a straight line); the ends always stay.
    void dropStraightPoints(double limitDegrees);

protected:
    explicit MPointListElement(const CString& name);
    // Copies the attributes and every point.
    MPointListElement(const MPointListElement& other);
    MPointListElement& operator=(const MPointListElement& other);

    // The extent of the first `count` points (every point when count is
    // negative), truncated to int after adding the origin; false without
    // points.
    bool pointsExtent(const IntPoint& origin, int count, int& left, int& right, int& bottom, int& top) const;
    // The points offset by the position, without rounding; none at all when
    // a point is not a finite number (from a file), since the rasteriser
    // walks such an edge for seconds and draws nothing sensible.
    QPolygonF offsetPoints(const IntPoint& position) const;

    // Layout: the count (archive count form), then every point as an object
    // with its class tag. Loading refuses anything but a point, and replaces
    // the list only once the whole list is read.
    void serializePoints(CArchive& ar);

    // The same points in the same order, or with other's in reverse order.
    bool samePointSequence(const MPointListElement& other, int count, int otherCount) const;

private:
    std::vector<std::unique_ptr<MPoint>> m_points;
};
