#pragma once

#include "geometry/MGeometryElement.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"

// A circular arc running counter-clockwise from the start angle to the end
// angle (degrees). The angles are kept normalised after every change: start
// in (-180, 180] and start <= end < start + 360.
class MSimpleArc : public MGeometryElement
{
    DECLARE_RUNTIME_CLASS(MSimpleArc)

public:
    static constexpr int32_t kSchema = 1;

    explicit MSimpleArc(const CString& name = CString());
    // With `shortArc`, an arc of more than 180 degrees is replaced by the
    // other arc between the same two end points.
    MSimpleArc(const MPoint& centre, double radius, double startAngle, double endAngle,
               const CString& name, bool shortArc);
    MSimpleArc(const MSimpleArc& other);
    MSimpleArc& operator=(const MSimpleArc& other);
    ~MSimpleArc() override;

    // Layout: the element record, int32 schema (1), double radius, double
    // start, double end, the centre (int32 schema, double x, double y).
    // Loaded angles are taken as stored.
    void serialize(CArchive& ar) override;

    void scale(double factor) override;
    void rotate(const MPoint& centre, double degrees) override;
    // Only the centre moves.
    void moveBy(double dx, double dy) override;
    // Mirroring reverses the sense: the mirrored end point becomes the start.
    void reflect(const MSimpleLineSegment& mirror) override;
    // The end points are projected, the centre and the radius kept; the
    // angles point at the projected end points in their old order.
    void projectFrom3D(double depth, double angle1, double angle2) override;
    // Leaves the arc unchanged: a linear map does not keep it circular.
    void applyLinearMap(const MVector& u, const MVector& v) override;
    IntPoint drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly) override;
    // The arc sampled at every whole degree from the start; the pen width is
    // ignored.
    bool getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                   bool includePenWidth) const override;
    int positionHash() const override;

    const MPoint& centre() const { return m_centre; }
    double radius() const { return m_radius; }
    double startAngle() const { return m_startAngle; }
    double endAngle() const { return m_endAngle; }
    void setCentre(const MPoint& centre) { m_centre = centre; }
    void setRadius(double radius) { m_radius = radius; }
    // Stores the two angles normalised.
    void setAngles(double startAngle, double endAngle);

    // Exactly equal angles and nearly equal centres; the radius is not
    // compared.
    bool sameArc(const MSimpleArc& other) const;
    void endPoints(MPoint* start, MPoint* end) const;
    // radius times the unit vector at the start or end angle.
    MVector startRadiusVector() const;
    MVector endRadiusVector() const;
    // Exchanges the angles, giving the complementary arc.
    void swapEnds();

private:
    void normalizeAngles();

    MPoint m_centre;
    double m_radius = 0.0;
    double m_startAngle = 0.0;
    double m_endAngle = 0.0;
};
