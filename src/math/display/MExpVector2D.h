#pragma once

#include "math/display/MExpVectorBase.h"
#include "math/values/MPoint.h"

class MMathList;
class MShape;

// A vector value in the plane, the payload of expression nodes of kind 43.
// Head and tail say where its arrow runs when it is plotted; they are
// working values only and are not saved.
class MExpVector2D : public MExpVectorBase
{
    DECLARE_RUNTIME_CLASS(MExpVector2D)

public:
    static constexpr int kDimension = 2;

    // Zero components, head and tail at the origin.
    MExpVector2D();
    // Copies of x and y; tail at the origin, head at their numeric values
    // (0 for a component without one).
    MExpVector2D(const MExpression& x, const MExpression& y);
    // k times v's components; head and tail at the origin.
    MExpVector2D(const MExpression& k, const MExpVector2D& v);
    // Base part, then head, then tail.
    MExpVector2D(const MExpVector2D& other);
    ~MExpVector2D() override;

    MExpVector2D& assign(const MExpVector2D& other);
    MExpVector2D& operator=(const MExpVector2D& other) { return assign(other); }

    const MPoint& head() const { return m_head; }
    const MPoint& tail() const { return m_tail; }
    void setHead(const MPoint& head) { m_head = head; }
    void setTail(const MPoint& tail) { m_tail = tail; }

    // Componentwise, unsimplified; head and tail at the origin.
    MExpVector2D plus(const MExpVector2D& other) const;
    MExpVector2D minus(const MExpVector2D& other) const;
    MExpVector2D times(const MExpression& k) const;
    // addInPlace; returns this vector.
    MExpVector2D& add(const MExpVector2D& other);
    // A copy (head and tail included) divided by the magnitude, each
    // component simplified with 600.
    MExpVector2D unitVector() const;
    // The direction in degrees, [0, 360), to the nearest 1/100, with "°".
    MMathList directionAngle() const;
    // A blue arrow (a line segment named "Vector" with an end arrowhead,
    // its line `width` x 10 units wide) from `tail` to `head`. When both are
    // the origin it runs from the origin along this vector's numeric
    // direction, `length` x 1000 units long (no length for a vector without
    // numeric components). The caller owns the arrow.
    virtual MShape* makeArrowShape(double length, const MPoint& tail, const MPoint& head, double width) const;

    void serialize(CArchive& ar) override;

private:
    MPoint m_head;
    MPoint m_tail;
};
