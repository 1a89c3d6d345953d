#pragma once

#include "geometry/MGeometryElement.h"
#include "math/values/MPoint.h"

#include <array>

// An ellipse held as a closed path of four cubic Bezier quarters through the
// control points 0 (left), 3 (top), 6 (right), 9 (bottom) and 12 (point 0
// again). Transforms move the points one by one, so a transformed ellipse
// stays a general Bezier outline (rotated, sheared or projected).
class MSimpleEllipse : public MGeometryElement
{
    DECLARE_RUNTIME_CLASS(MSimpleEllipse)

public:
    static constexpr int32_t kSchema = 1;
    static constexpr int kPointCount = 13;
    // Distance of the inner control points from their quarter's end, as a
    // fraction of the full width or height: half the circle constant
    // 0.5522847498.
    static constexpr double kControlFactor = 0.2761423749153967;

    explicit MSimpleEllipse(const CString& name = CString());
    // The axis-parallel ellipse of the given centre, height and width.
    MSimpleEllipse(const MPoint& centre, double height, double width, const CString& name);
    MSimpleEllipse(const MSimpleEllipse& other);
    MSimpleEllipse& operator=(const MSimpleEllipse& other);
    ~MSimpleEllipse() override;

    // Layout: the element record, int32 schema (1), the 13 points in index
    // order (each int32 schema, double x, double y).
    void serialize(CArchive& ar) override;

    void scale(double factor) override;
    void rotate(const MPoint& centre, double degrees) override;
    void moveBy(double dx, double dy) override;
    void reflect(const MSimpleLineSegment& mirror) override;
    void projectFrom3D(double depth, double angle1, double angle2) override;
    void applyLinearMap(const MVector& u, const MVector& v) override;
    // The Bezier outline; while the online-export flag is on, a true ellipse
    // where the outline is still a circle or an axis-parallel ellipse.
    IntPoint drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly) override;
    bool getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                   bool includePenWidth) const override;
    int positionHash() const override;

    // Control point `index`, 0 to 12.
    const MPoint& point(int index) const { return m_points.at(size_t(index)); }
    void setPoint(int index, const MPoint& point) { m_points.at(size_t(index)) = point; }

    // All 13 points pairwise nearly equal.
    bool samePoints(const MSimpleEllipse& other) const;
    // The mean of points 0, 3, 6 and 9.
    MPoint centre() const;
    // Distance from point 0 to point 6.
    double axisWidth() const;
    // Distance from point 3 to point 9.
    double axisHeight() const;

    // Searches the quarter of `quadrant` (1 top-right, 2 top-left, 3
    // bottom-left, 4 bottom-right) for the point whose tangent passes through
    // `external`. True with an error of 0 when one is found; false with the
    // best point seen and its slope deviation otherwise, or for a quadrant
    // outside 1 to 4 (outputs untouched).
    bool tangentPointFrom(int quadrant, const MPoint& external, MPoint* point, double* error) const;

private:
    // The radii of the true ellipse the outline still is: a circle, or an
    // ellipse whose axes are (nearly) perpendicular and parallel to the
    // coordinate axes; false for any other outline.
    bool trueEllipseRadii(double* rx, double* ry) const;

    std::array<MPoint, kPointCount> m_points;
};

// Draws the axis-parallel ellipse around (cx, cy) with radii rx and ry with
// the context's current pen and brush.
void drawEllipseOnContext(MDrawContext& context, double cx, double cy, double rx, double ry);
