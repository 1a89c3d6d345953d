#pragma once

#include "geometry/MBezierFigure.h"
#include "math/values/MVector.h"

// An Archimedean spiral about the origin, approximated by one cubic per
// quarter turn: the radius changes evenly with the angle. Counter-clockwise
// when the end angle is the larger, clockwise otherwise; equal radii give a
// circular arc.
class MSpiral : public MBezierFigure
{
    DECLARE_RUNTIME_CLASS(MSpiral)

public:
    static constexpr int32_t kSchema = 1;
    // Spirals longer than this many quarter turns are not built.
    static constexpr int kMaxQuarterTurns = 400;

    explicit MSpiral(CString name = CString());
    MSpiral(double startAngle, double endAngle, double startRadius, double endRadius, CString name);
    MSpiral(const MSpiral& other);
    MSpiral& operator=(const MSpiral& other);

    // Layout: the MBezierFigure record; int32 schema (1).
    void serialize(CArchive& ar) override;

    // Replaces the path by the spiral from (startAngle, startRadius) to
    // (endAngle, endRadius). Nothing happens for a negative radius, nearly
    // equal angles or a span beyond kMaxQuarterTurns.
    void buildSpiral(double startAngle, double endAngle, double startRadius, double endRadius);

    // The direction of travel at (degrees, radius) on a spiral whose radius
    // grows by `growthPerRadian` per radian of turning.
    static MVector spiralTangent(double degrees, double radius, double growthPerRadian,
                                 bool counterClockwise);
};
