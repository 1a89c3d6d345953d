#pragma once

#include "geometry/MBezierFigure.h"

// A rectangle with rounded corners as a Bezier shape. It adds nothing to
// the Bezier shape; its class lets documents that hold one load and save it
// as what it is.
class MRoundedRect : public MBezierFigure
{
    DECLARE_RUNTIME_CLASS(MRoundedRect)

public:
    static constexpr int32_t kSchema = 1;

    MRoundedRect() : MBezierFigure(CString()) {}
    MRoundedRect(const MRoundedRect& other) : MBezierFigure(other) {}
    MRoundedRect& operator=(const MRoundedRect& other);

    // Layout: the MBezierFigure record; int32 schema (1).
    void serialize(CArchive& ar) override;
};
