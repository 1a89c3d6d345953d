/*
 * Keeps a chain of cubic segments as the first child of a group and derives decorations from it:
 * arrowheads, labels and a display of the control points. Editing calls are forwarded to that
 * path, while the decorating methods read its points, work out a position and a direction and add
 * new children. Consecutive segments share their anchor, so anchor i is point 3i and segment i
 * covers points 3i to 3i + 3. Decorations are computed from the points at the time of the call, so
 * the curve should be complete before they are added.
 */
#include "geometry/MBezierFigure.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/GeometryHelpers.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "geometry/MLabel.h"
#include "geometry/MPointElement.h"
#include "geometry/MSimpleBezierFigure.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/values/MVector.h"

#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MBezierFigure, MShape, 1)

namespace {

// How far from a straight line (degrees) a joint of two segments still
// counts as straight when a label is placed beside it.
constexpr double kStraightJointTolerance = 1.0;
// Where along a segment the direction at its ends is sampled when the end
// point and its control point coincide.
constexpr double kNearStart = 0.1;
constexpr double kNearEnd = 0.9;
// Unlike the two samples above, this one applies to every end arrow, whether or not the last
// control arm has a length.
constexpr double kEndArrowSample = 0.8;

// Control-point display of showControlPoints.
constexpr int kAnchorDotWidth = 90;
constexpr int kControlDotWidth = 60;
constexpr int kControlColorRef = 65280; // green
constexpr int kControlLinePenStyle = 1; // dashed

bool isZeroVector(const MVector& v)
{
    // Compares with a tolerance, so an arm or derivative that is zero but for rounding counts as
    // having no direction.
    return nearlyEqual(v.x, 0.0) && nearlyEqual(v.y, 0.0);
}

// The four points of one segment, with the curve's derivatives at t.
struct Segment
{
    MPoint p0, p1, p2, p3;

    MVector derivative(double t) const { return cubicBezierDerivative(p0, p1, p2, p3, t); }
    MVector secondDerivative(double t) const
    {
        return cubicBezierSecondDerivative(p0, p1, p2, p3, t);
    }
    MPoint pointAt(double t) const
    {
        MPoint p;
        cubicBezierPoint(p0, p1, p2, p3, t, &p.x, &p.y);
        return p;
    }
};

// The check for a negative index matters to callers that pass segmentCount() - 1, which is -1 on
// an empty path.
bool segmentOf(const MSimpleBezierFigure& path, int i, Segment* segment)
{
    return i >= 0 && path.segmentPoints(i, &segment->p0, &segment->p1, &segment->p2, &segment->p3);
}

} // namespace

MBezierFigure::MBezierFigure(CString name) : MShape(name + kGroupSuffix)
{
    // Must stay the first child: path() looks at index 0 alone, and all the other methods reach
    // the curve through it.
    addElement(new MSimpleBezierFigure(name));
}

MBezierFigure::MBezierFigure(const MBezierFigure& other) : MShape(other) {}

MBezierFigure& MBezierFigure::operator=(const MBezierFigure& other)
{
    copyBezierFrom(other);
    return *this;
}

void MBezierFigure::copyBezierFrom(const MBezierFigure& other)
{
    copyFrom(other);
}

// Layout: the MShape record; int32 schema.
void MBezierFigure::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    if (ar.isStoring())
        ar.writeInt(kSchema);
    else if (ar.readInt() > kSchema)
        throwFutureVersion();
}

MSimpleBezierFigure* MBezierFigure::path() const
{
    return dynamic_cast<MSimpleBezierFigure*>(elementAt(0));
}

// Without a path as first child the call is silently dropped; continueCurve and clearPath act the
// same way.
void MBezierFigure::addCurve(const MPoint& start, const MPoint& control1, const MPoint& control2,
                             const MPoint& end)
{
    if (MSimpleBezierFigure* p = path())
        p->addCurve(start, control1, control2, end);
}

void MBezierFigure::continueCurve(const MPoint& control1, const MPoint& control2, const MPoint& end)
{
    if (MSimpleBezierFigure* p = path())
        p->continueCurve(control1, control2, end);
}

void MBezierFigure::clearPath()
{
    // Empties the path alone. Arrows, labels and control dots added earlier are separate children
    // and remain.
    if (MSimpleBezierFigure* p = path())
        p->clearPoints();
}

int MBezierFigure::segmentCount() const
{
    const MSimpleBezierFigure* p = path();
    return p ? p->segmentCount() : 0;
}

// --- Arrows ---------------------------------------------------------------------------

MSimplePolygon* MBezierFigure::addStartArrow(double sizeFactor)
{
    const MSimpleBezierFigure* p = path();
    Segment first;
    if (!p || !segmentOf(*p, 0, &first))
        return nullptr;
    // Away from the curve: against the first control arm, or against the
    // curve's direction just after the start when that arm has no length.
    const MVector direction
        = first.p0 == first.p1 ? -first.derivative(kNearStart) : MVector(first.p1, first.p0);
    return addArrowhead(first.p0, direction, sizeFactor, name() + " Start Arrow");
}

MSimplePolygon* MBezierFigure::addEndArrow(double sizeFactor)
{
    const MSimpleBezierFigure* p = path();
    Segment last;
    if (!p || !segmentOf(*p, p->segmentCount() - 1, &last))
        return nullptr;
    // The head sits on the last anchor but takes the curve's direction at 0.8 of the segment, so
    // on a strongly bent end it differs from the tangent at the tip.
    return addArrowhead(last.p3, last.derivative(kEndArrowSample), sizeFactor,
                        name() + " End Arrow");
}

MSimplePolygon* MBezierFigure::addArrows(double sizeFactor)
{
    // The start arrow's pointer is not returned; a caller that needs it has to call addStartArrow
    // itself.
    addStartArrow(sizeFactor);
    return addEndArrow(sizeFactor);
}

// --- Labels ---------------------------------------------------------------------------

MLabel* MBezierFigure::addLabelAtAnchor(int anchorIndex, const MLabel& templateLabel, double offset,
                                        int mode, CString name)
{
    const MSimpleBezierFigure* p = path();
    if (!p || p->segmentCount() < 1 || anchorIndex < 0 || anchorIndex >= p->anchorCount())
        return nullptr;
    const int lastAnchor = p->anchorCount() - 1;
    const int at = 3 * anchorIndex;
    const MPoint anchor = p->pointAt(at);

    // At either end of the path the direction runs from the neighbouring control point to the
    // anchor, which puts the label beyond the curve's end.
    MVector direction;
    if (anchorIndex == 0) {
        direction = MVector(p->pointAt(1), anchor);
    } else if (anchorIndex == lastAnchor) {
        direction = MVector(p->pointAt(at - 1), anchor);
    } else {
        // An inner anchor ends one segment and starts the next. With arms (-1, 0) back and (0, 1)
        // ahead the angle is 90 degrees, and the negated sum (1, -1) points outside the corner.
        // Unit vectors keep a long arm from outweighing a short one. Near 180 degrees they almost
        // cancel and the sum gives no usable direction, hence the separate straight case.
        Segment incoming;
        Segment outgoing;
        segmentOf(*p, anchorIndex - 1, &incoming);
        segmentOf(*p, anchorIndex, &outgoing);
        // Both arms must point away from the anchor for the angle test to work. A derivative
        // follows the direction of travel, so the incoming one is negated and the outgoing one is
        // not.
        MVector back(anchor, p->pointAt(at - 1));
        if (isZeroVector(back))
            back = -incoming.derivative(kNearEnd);
        MVector ahead(anchor, p->pointAt(at + 1));
        if (isZeroVector(ahead))
            ahead = outgoing.derivative(kNearStart);
        // Outside the bend; a straight joint takes the normal on the left of
        // the incoming arm.
        if (std::abs(back.angleBetween(ahead) - kStraightAngle) > kStraightJointTolerance)
            direction = -(back.unitVector() + ahead.unitVector());
        else
            direction = back.rotated(kQuarterTurn);
    }
    return addLabelNear(templateLabel, anchor, direction, offset, mode, name);
}

MLabel* MBezierFigure::addLabelAtEnd(const MLabel& templateLabel, double offset, int mode,
                                     CString name)
{
    const MSimpleBezierFigure* p = path();
    if (!p)
        return nullptr;
    // A path without segments is refused by addLabelAtAnchor, so the index needs no check here.
    return addLabelAtAnchor(p->anchorCount() - 1, templateLabel, offset, mode, name);
}

MLabel* MBezierFigure::addSegmentLabel(int segmentIndex, double t, const MLabel& templateLabel,
                                       double offset, int mode, CString name)
{
    const MSimpleBezierFigure* p = path();
    Segment segment;
    // Written as a negated range test so that a NaN parameter is rejected as well.
    if (!p || !(t >= 0.0 && t <= 1.0) || !segmentOf(*p, segmentIndex, &segment))
        return nullptr;
    const MVector velocity = segment.derivative(t);
    const MVector bend = segment.secondDerivative(t);
    const bool noVelocity = isZeroVector(velocity);
    const bool noBend = isZeroVector(bend);

    MVector direction;
    // Both derivatives vanish when, for example, all four points coincide; no normal exists then
    // and a fixed direction stands in.
    if (noVelocity && noBend) {
        direction = MVector(45.0);
    } else if (noBend) {
        // Points (0, 0), (1, 0), (2, 0), (3, 0) give velocity (3, 0) and no bend, so the label
        // goes to (0, -3), the right of the direction of travel.
        direction = velocity.rotated(-kQuarterTurn);
    } else if (noVelocity) {
        // The velocity is zero at t = 0 when the first control point lies on the start. The second
        // derivative still shows where the curve heads, and the label goes to the opposite side.
        direction = -bend;
    } else {
        // Of the two normals, the one turned further from the bend: the
        // outer side of the curve. Ties go to the left normal.
        const MVector right = velocity.rotated(-kQuarterTurn);
        const MVector left = velocity.rotated(kQuarterTurn);
        // With velocity (1, 0) and bend (0, 1) the right normal (0, -1) is 180 degrees from the
        // bend and the left one 0, so the right one wins.
        direction = right.angleBetween(bend) > left.angleBetween(bend) ? right : left;
    }
    return addLabelNear(templateLabel, segment.pointAt(t), direction, offset, mode, name);
}

// --- Control points -----------------------------------------------------------------

void MBezierFigure::showControlPoints()
{
    // Earlier dots and arms are not removed, so a second call adds another full set.
    const MSimpleBezierFigure* p = path();
    if (!p)
        return;
    // Only complete segments: a trailing point without its segment is not
    // part of the curve.
    const int count = p->usablePointCount();
    if (count < 4)
        return;

    QList<MPoint> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        points.append(p->pointAt(i));

    auto addDot = [this](const MPoint& at, int width, bool control) {
        auto* dot = addElement(new MPointElement(at, CString()));
        dot->style().setWidth(width);
        if (control)
            dot->style().setColor(kControlColorRef);
    };
    auto addArm = [this](const MPoint& from, const MPoint& to) {
        auto* arm = addElement(new MSimpleLineSegment(from, to, CString()));
        arm->style().setColor(kControlColorRef);
        arm->style().setPenStyle(kControlLinePenStyle);
    };

    // The count is 3n + 1 for n segments, which keeps points[s + 3] in range. With 7 points s
    // takes the values 0 and 3: each pass draws its starting anchor, both control points and both
    // arms, so the shared anchor 3 is drawn once.
    for (int s = 0; s < count - 1; s += 3) {
        addDot(points[s], kAnchorDotWidth, false);
        addDot(points[s + 1], kControlDotWidth, true);
        addDot(points[s + 2], kControlDotWidth, true);
        addArm(points[s], points[s + 1]);
        addArm(points[s + 2], points[s + 3]);
    }
    // The loop stops before the last anchor, point 6 of 7, because no segment starts there.
    addDot(points[count - 1], kAnchorDotWidth, false);
}
