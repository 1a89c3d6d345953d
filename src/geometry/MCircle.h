#pragma once

#include "geometry/MShape.h"

class MSimpleCircle;

// A shape around one circle. Built from a name n it is named n + " Group"
// and its circle, the first child, is named n.
class MCircle : public MShape
{
    DECLARE_RUNTIME_CLASS(MCircle)

public:
    static constexpr int32_t kSchema = 1;

    MCircle();
    MCircle(double x, double y, double radius, CString name);
    MCircle(const MCircle& other);
    MCircle& operator=(const MCircle& other);

    // Layout: the MShape record; int32 schema (1).
    void serialize(CArchive& ar) override;

    // The first child when it is a circle, else null.
    MSimpleCircle* circle() const;
};
