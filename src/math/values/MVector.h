#pragma once

#include "core/CObject.h"

class MPoint;

// A displacement in the plane, the companion of MPoint.
class MVector : public CObject
{
    DECLARE_RUNTIME_CLASS(MVector)

public:
    MVector() = default;
    MVector(double vx, double vy) : x(vx), y(vy) {}
    MVector(const MVector&) = default;
    // From `from` to `to`.
    MVector(const MPoint& from, const MPoint& to);
    // The unit vector at `degrees`; the vertical directions are exact.
    explicit MVector(double degrees);

    MVector& operator=(const MVector&) = default;

    MVector operator+(const MVector& other) const { return MVector(x + other.x, y + other.y); }
    MVector operator-(const MVector& other) const { return MVector(x - other.x, y - other.y); }
    MVector operator-() const { return MVector(-x, -y); }
    MVector operator*(double factor) const { return MVector(x * factor, y * factor); }
    // A divisor nearly 0 leaves the vector unchanged.
    MVector operator/(double divisor) const;

    double length() const;
    // (0, 0) when the length is nearly 0.
    MVector unitVector() const;
    // Direction in degrees, in (-180, 180].
    double angle() const;
    // The smaller angle between the two directions, 0 to 180 degrees.
    double angleBetween(const MVector& other) const;
    // Turned counter-clockwise about the origin by `degrees`.
    MVector rotated(double degrees) const;

    // The archive form of MPoint.
    void serialize(CArchive& ar) override;

    double x = 0.0;
    double y = 0.0;
};
