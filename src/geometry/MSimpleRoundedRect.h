#pragma once

#include "geometry/MSimpleBezierFigure.h"

// A rectangle outline with rounded corners, held as a Bezier path of 25
// points running clockwise from the bottom edge.
class MSimpleRoundedRect : public MSimpleBezierFigure
{
    DECLARE_RUNTIME_CLASS(MSimpleRoundedRect)

public:
    static constexpr int32_t kSchema = 1;

    explicit MSimpleRoundedRect(const CString& name = CString());
    // y points up, so top > bottom.
    MSimpleRoundedRect(double left, double right, double top, double bottom, double radius,
                       const CString& name);
    MSimpleRoundedRect(const MSimpleRoundedRect& other);
    MSimpleRoundedRect& operator=(const MSimpleRoundedRect& other);
    ~MSimpleRoundedRect() override;

    // Layout: the Bezier figure's whole record, then int32 schema (1).
    void serialize(CArchive& ar) override;

    // Replaces the path by the outline of the rounded rectangle.
    void buildPath(double left, double right, double top, double bottom, double radius);
};
