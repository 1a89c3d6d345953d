#pragma once

#include "geometry/MPointListElement.h"

// A path of cubic Bezier segments: the start point followed by three points
// per segment (control 1, control 2, end). A trailing point that does not
// complete a segment is ignored. The path is either outlined with the
// style's pen or filled with its brush.
class MSimpleBezierFigure : public MPointListElement
{
    DECLARE_RUNTIME_CLASS(MSimpleBezierFigure)

public:
    // Schema of the record of an outline; a filled path writes kFilledSchema.
    static constexpr int32_t kSchema = 1;
    static constexpr int32_t kFilledSchema = 2;

    explicit MSimpleBezierFigure(const CString& name = CString());
    MSimpleBezierFigure(const MSimpleBezierFigure& other);
    MSimpleBezierFigure& operator=(const MSimpleBezierFigure& other);
    ~MSimpleBezierFigure() override;

    // Layout: the element record, then int32 schema 1 and the point list for
    // an outline, or int32 schema 2, the point list and the int32 filled
    // flag for a filled path.
    void serialize(CArchive& ar) override;

    IntPoint drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly) override;
    // The bounds of the complete segments; a path of fewer than four usable
    // points measures its points. False without points. The pen width is
    // ignored.
    bool getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                   bool includePenWidth) const override;
    int positionHash() const override;

    bool isFilled() const { return m_filled != 0; }
    void setFilled(bool filled) { m_filled = filled ? 1 : 0; }

    // On an empty path appends all four points; otherwise the path continues
    // from its last point and the start is ignored.
    void addCurve(const MPoint& start, const MPoint& control1, const MPoint& control2,
                  const MPoint& end);
    // Appends a segment from the last point; nothing on an empty path.
    void continueCurve(const MPoint& control1, const MPoint& control2, const MPoint& end);

    // Point i, or (0, 0) when it is not a usable point.
    MPoint pointAt(int i) const;
    MPoint firstPoint() const { return pointAt(0); }
    // The four points of segment i; false when there is no such segment.
    bool segmentPoints(int i, MPoint* start, MPoint* control1, MPoint* control2, MPoint* end) const;

    // The usable points pairwise nearly equal, in the same or the reverse order.
    bool samePoints(const MSimpleBezierFigure& other) const;

    // The point count less a trailing point that begins no segment.
    int usablePointCount() const;
    int segmentCount() const;
    // Start and end points of the segments.
    int anchorCount() const;

private:
    int32_t m_filled = 0;
};
