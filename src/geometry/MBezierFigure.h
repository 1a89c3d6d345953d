#pragma once

#include "geometry/MShape.h"
#include "math/values/MPoint.h"

class MLabel;
class MSimpleBezierFigure;
class MSimplePolygon;

// A shape around one path of cubic Bezier segments, so that the path can
// carry arrowheads and labels. Built from a name n it is named n + " Group"
// and its path, the first child, is named n. Curves, spirals, conic
// branches and label leaders are made of it.
class MBezierFigure : public MShape
{
    DECLARE_RUNTIME_CLASS(MBezierFigure)

public:
    static constexpr int32_t kSchema = 1;

    explicit MBezierFigure(CString name = CString());
    MBezierFigure(const MBezierFigure& other);
    MBezierFigure& operator=(const MBezierFigure& other);

    // Layout: the MShape record; int32 schema (1).
    void serialize(CArchive& ar) override;

    // The first child when it is a Bezier path, else null.
    MSimpleBezierFigure* path() const;
    // The shape's copy of `other`.
    void copyBezierFrom(const MBezierFigure& other);

    // Appends a cubic segment; its start counts only on an empty path.
    void addCurve(const MPoint& start, const MPoint& control1, const MPoint& control2,
                  const MPoint& end);
    // Continues the path from its last point; nothing on an empty path.
    void continueCurve(const MPoint& control1, const MPoint& control2, const MPoint& end);
    void clearPath();
    int segmentCount() const;

    // Arrowheads at the ends of the path, pointing away from it; null
    // without a complete segment.
    MSimplePolygon* addStartArrow(double sizeFactor);
    MSimplePolygon* addEndArrow(double sizeFactor);
    // Both; returns the end arrow.
    MSimplePolygon* addArrows(double sizeFactor);

    // A copy of `templateLabel` beside anchor `anchorIndex` (the start, the
    // end or a joint of two segments), on the outside of the bend; null when
    // there is no such anchor.
    MLabel* addLabelAtAnchor(int anchorIndex, const MLabel& templateLabel, double offset, int mode,
                             CString name);
    // addLabelAtAnchor at the last anchor.
    MLabel* addLabelAtEnd(const MLabel& templateLabel, double offset, int mode, CString name);
    // A copy of `templateLabel` beside segment `segmentIndex` at parameter t
    // (0 to 1), on the outside of the bend; null when there is no such
    // segment or t lies outside [0, 1].
    MLabel* addSegmentLabel(int segmentIndex, double t, const MLabel& templateLabel, double offset,
                            int mode, CString name);

    // Dots at the anchors and control points and dashed lines from each
    // anchor to its control point: a drawing aid for checking curves.
    void showControlPoints();
};
