#pragma once

#include "geometry/MGeometryElement.h"
#include "math/values/MPoint.h"

// A circle outline of a centre and a radius.
class MSimpleCircle : public MGeometryElement
{
    DECLARE_RUNTIME_CLASS(MSimpleCircle)

public:
    static constexpr int32_t kSchema = 1;

    explicit MSimpleCircle(const CString& name = CString());
    MSimpleCircle(const MPoint& centre, double radius, const CString& name);
    MSimpleCircle(double x, double y, double radius, const CString& name);
    MSimpleCircle(const MSimpleCircle& other);
    MSimpleCircle& operator=(const MSimpleCircle& other);
    ~MSimpleCircle() override;

    // Layout: the element record, int32 schema (1), double radius, the centre
    // (int32 schema, double x, double y).
    void serialize(CArchive& ar) override;

    void scale(double factor) override;
    void rotate(const MPoint& centre, double degrees) override;
    void moveBy(double dx, double dy) override;
    void reflect(const MSimpleLineSegment& mirror) override;
    // The centre is projected; the radius is kept.
    void projectFrom3D(double depth, double angle1, double angle2) override;
    // The centre is mapped; the radius is kept.
    void applyLinearMap(const MVector& u, const MVector& v) override;
    // A pen wider than the circle draws a disc of the pen's width.
    IntPoint drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly) override;
    bool getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                   bool includePenWidth) const override;
    int positionHash() const override;

    const MPoint& centre() const { return m_centre; }
    double radius() const { return m_radius; }
    void setCentre(const MPoint& centre) { m_centre = centre; }
    void setRadius(double radius) { m_radius = radius; }

    // Exactly equal radii and nearly equal centres.
    bool sameCircle(const MSimpleCircle& other) const;

private:
    MPoint m_centre;
    double m_radius = 0.0;
};
