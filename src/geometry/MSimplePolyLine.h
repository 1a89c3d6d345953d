#pragma once

#include "geometry/MPointListElement.h"

// An open line through its points in order, drawn with the style's pen.
class MSimplePolyLine : public MPointListElement
{
    DECLARE_RUNTIME_CLASS(MSimplePolyLine)

public:
    static constexpr int32_t kSchema = 1;

    explicit MSimplePolyLine(const CString& name = CString());
    MSimplePolyLine(const MSimplePolyLine& other);
    MSimplePolyLine& operator=(const MSimplePolyLine& other);
    ~MSimplePolyLine() override;

    // Layout: the element record, int32 schema (1), the point list.
    void serialize(CArchive& ar) override;

    // Draws only with more than one point.
    IntPoint drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly) override;
    // The points; the pen width is ignored.
    bool getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                   bool includePenWidth) const override;

    // The same points in the same order, or in reverse order.
    bool samePoints(const MSimplePolyLine& other) const;
};
