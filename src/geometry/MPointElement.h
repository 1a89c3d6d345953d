#pragma once

#include "geometry/MGeometryElement.h"
#include "math/values/MPoint.h"

// A dot of a figure (a vertex, a marked point, a point of a graph): a filled
// disc whose diameter is the style's width, not scaled by the line-thickness
// preference.
class MPointElement : public MGeometryElement
{
    DECLARE_RUNTIME_CLASS(MPointElement)

public:
    static constexpr int32_t kSchema = 1;

    // The diameter of every new point.
    static constexpr int DefaultDiameter = 72;

    MPointElement();
    MPointElement(const MPoint& position, const CString& name);
    MPointElement(double x, double y, const CString& name);
    MPointElement(const MPointElement& other);
    MPointElement& operator=(const MPointElement& other);
    ~MPointElement() override;

    // Layout: the element record, int32 schema (1), the position's MPoint
    // record.
    void serialize(CArchive& ar) override;

    // The diameter stays; only the position moves.
    void scale(double factor) override;
    void rotate(const MPoint& centre, double degrees) override;
    void moveBy(double dx, double dy) override;
    void reflect(const MSimpleLineSegment& mirror) override;
    void projectFrom3D(double depth, double angle1, double angle2) override;
    void applyLinearMap(const MVector& u, const MVector& v) override;

    IntPoint drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly) override;
    bool getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                   bool includePenWidth) const override;
    int positionHash() const override;

    const MPoint& position() const { return m_position; }
    void setPosition(const MPoint& position) { m_position = position; }
    bool samePosition(const MPointElement& other) const;

private:
    MPoint m_position;
};
