#pragma once

#include "geometry/MPolygon.h"

// A polygon of three vertices with the classic constructions from side and
// angle data. Every constructor leaves a clockwise triangle with vertex 1 at
// the origin and vertex 3 on the positive x axis.
class MTriangle : public MPolygon
{
    DECLARE_RUNTIME_CLASS(MTriangle)

public:
    static constexpr int32_t kSchema = 1;

    // Tags choosing one of the constructions from side and angle data, which
    // all take three numbers.
    struct ThreeSides {};
    struct TwoSidesAndAngle {};
    struct SideAndTwoAngles {};

    explicit MTriangle(CString name = CString());
    // Three sides: side 1 has length b, side 2 length c, side 3 (the base)
    // length a. Lengths that violate the triangle inequality (equality
    // included) give the right triangle (0, 0), (0, 100), (100, 0).
    MTriangle(ThreeSides, double a, double b, double c, CString name);
    // Two sides and the included angle in degrees, which lies at vertex 1:
    // side 1 has length b, side 3 (the base) length a.
    MTriangle(TwoSidesAndAngle, double a, double angle, double b, CString name);
    // The base (side 3, length a) and two angles in degrees: angle1 at
    // vertex 1, angle2 at the apex opposite the base.
    MTriangle(SideAndTwoAngles, double a, double angle1, double angle2, CString name);
    MTriangle(const MTriangle& other);
    MTriangle& operator=(const MTriangle& other);

    // Layout: int32 schema (1); then the MPolygon record.
    void serialize(CArchive& ar) override;
    // The enclosed area from the three vertices, whatever their order or
    // the numbering of the sides; 0 for a flat triangle or one that lacks
    // a vertex.
    double area() const override;

    // addVertex for the three points in order.
    void setTriangle(const MPoint& p1, const MPoint& p2, const MPoint& p3);
    // The length of side 2 (vertex 2 to vertex 3); 0 unless n = 3.
    double thirdSideLength() const;

    // A copy of the template beside the middle of side i, on its left (out of
    // the clockwise triangle); with `pivot` it turns about that middle. Null
    // when there is no side i. (MPolygonAnnotations.cpp)
    MLabel* addSideLabel(int i, const MLabel& templateLabel, double offset, int mode, bool pivot);
};
