#pragma once

#include "core/CObject.h"
#include "core/IntGeometry.h"

#include <QPointF>

class MVector;

// A position in the plane. Coordinates are in whatever space the caller works
// in (figure units, graph units or drawing units); the point knows no unit.
class MPoint : public CObject
{
    DECLARE_RUNTIME_CLASS(MPoint)

public:
    // Schema of the archive form shared with MVector.
    static constexpr int32_t kSchema = 1;

    MPoint() = default;
    MPoint(double px, double py) : x(px), y(py) {}
    explicit MPoint(const QPointF& point) : x(point.x()), y(point.y()) {}
    MPoint(const MPoint&) = default;
    // The point reached from `point` by `offset`.
    MPoint(const MPoint& point, const MVector& offset);

    MPoint& operator=(const MPoint&) = default;

    // Each coordinate compared with nearlyEqual, so computed points that agree
    // up to rounding are equal.
    bool operator==(const MPoint& other) const;
    bool operator!=(const MPoint& other) const { return !(*this == other); }

    MPoint operator+(const MVector& offset) const;
    MPoint operator-(const MVector& offset) const;
    MPoint& operator+=(const MVector& offset);
    MPoint& operator-=(const MVector& offset);

    double distanceTo(const MPoint& other) const;
    double distanceSquaredTo(const MPoint& other) const;

    void scale(double factor);
    void set(double newX, double newY);
    void swap(MPoint& other);
    void swapXY();

    // Coordinates truncated toward zero and held within kDrawingLimit.
    IntPoint toPoint() const;
    // Far beyond any page, yet far enough inside the int range that the
    // widths and offsets drawing adds to a point cannot overflow.
    static constexpr int kDrawingLimit = 1 << 28;
    QPointF toPointF() const { return QPointF(x, y); }

    // Layout: int32 schema, double x, double y. Schemas 0 and 1 read alike;
    // a newer one is refused.
    void serialize(CArchive& ar) override;
    // The same form for any pair of coordinates; MVector saves through it.
    static void serializeCoordinates(CArchive& ar, double& first, double& second);

    double x = 0.0;
    double y = 0.0;
};
