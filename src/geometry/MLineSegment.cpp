/*
 * Holds one plain segment as a child of a group and builds arrowheads, dots, perpendiculars and
 * labels around it as further children. The constructors, assignment and loading set m_segment,
 * and the other methods reach it through segment(), which confirms that the child is still in the
 * group. Marks are placed from the end points and direction found at the moment of the call, so an
 * arrow that shortens the line changes what later marks are measured from.
 */
#include "geometry/MLineSegment.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "geometry/MLabel.h"
#include "geometry/MPointElement.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolygon.h"

#include <algorithm>
#include <memory>

IMPLEMENT_RUNTIME_CLASS(MLineSegment, MShape, 1)

namespace {

// An arrow's tip lies this many line widths beyond the end it marks.
constexpr double kArrowTipWidths = 1.75;
// A shortened line stops this much further back than the tip's offset.
constexpr double kArrowShortening = 18.0;
// A right-angle mark needs an arm of the perpendicular longer than this.
constexpr double kBracketMinimumArm = 210.0;
// Side labels in centre mode sit this much (plus the offset) off the line.
constexpr double kSideLabelGap = 50.0;
// End labels sit this much beyond the end point.
constexpr double kEndLabelGap = 10.0;
// Serves both as the place of the length label and as the value of t from which a right-angle mark
// turns towards the start point.
constexpr double kHalfway = 0.5;
constexpr int kLengthLabelPoints = 9;

// The arrow, dot and label suffixes follow the group's name, so an arrow on "AB" becomes "AB Group
// Point 1 Arrow". The bracket suffix follows the name given for the perpendicular instead.
constexpr const char* kStartArrowSuffix = " Point 1 Arrow";
constexpr const char* kEndArrowSuffix = " Point 2 Arrow";
constexpr const char* kStartPointSuffix = " Point 1";
constexpr const char* kLabelSuffix = " Label";
constexpr const char* kBracketSuffix = " Right Angle Bracket";

} // namespace

// Leaves m_segment null, so the accessors answer with their defaults until loading or assignment
// brings in a first child.
MLineSegment::MLineSegment()
    : MShape(CString(kGroupSuffix))
{
}

MLineSegment::MLineSegment(const MPoint& point1, const MPoint& point2, const CString& name)
    : MShape(name + kGroupSuffix)
{
    // The group owns the segment and m_segment only points at it. It has to be the first child,
    // because copying and loading find it again by that place.
    m_segment = addElement(std::make_unique<MSimpleLineSegment>(point1, point2, name));
}

MLineSegment::MLineSegment(double x1, double y1, double x2, double y2, const CString& name)
    : MLineSegment(MPoint(x1, y1), MPoint(x2, y2), name)
{
}

MLineSegment::MLineSegment(const MLineSegment& other)
    : MShape(other)
{
    // The pointer must name the copy's own child; the one held by the source belongs to the other
    // group.
    m_segment = firstChildSegment();
}

MLineSegment& MLineSegment::operator=(const MLineSegment& other)
{
    if (this != &other) {
        MShape::operator=(other);
        // Assigning the base brings in other children, so the earlier pointer no longer counts and
        // is looked up afresh.
        m_segment = firstChildSegment();
    }
    return *this;
}

MLineSegment::~MLineSegment() = default;

void MLineSegment::serialize(CArchive& ar)
{
    // The children come before this class's schema number in the record, so reading must keep the
    // same order.
    MShape::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        return;
    }
    // Picked as soon as the children are read and before the version check can throw, so the
    // pointer already matches the new children.
    m_segment = firstChildSegment();
    if (ar.readInt() > kSchema)
        throwFutureVersion();
}

// Null for an empty group and also when another kind of element comes first, as when a dot was
// added to a group without a segment.
MSimpleLineSegment* MLineSegment::firstChildSegment() const
{
    return elementCount() > 0 ? dynamic_cast<MSimpleLineSegment*>(elementAt(0)) : nullptr;
}

MSimpleLineSegment* MLineSegment::segment() const
{
    // The segment may have been taken out of the group (or deleted with it)
    // through the shape's own operations; only a child is handed out.
    for (const auto& child : elements()) {
        // Only the address is compared. m_segment is not dereferenced here, since the child it
        // named may be gone.
        if (child.get() == m_segment)
            return dynamic_cast<MSimpleLineSegment*>(child.get());
    }
    return nullptr;
}

// --- The carried segment -----------------------------------------------------------------

MPoint MLineSegment::startPoint() const
{
    const MSimpleLineSegment* s = segment();
    return s ? s->point1() : MPoint();
}

MPoint MLineSegment::endPoint() const
{
    const MSimpleLineSegment* s = segment();
    return s ? s->point2() : MPoint();
}

// Moves only the segment's end. Marks added earlier are separate children and are not placed again
// by this call; the same holds for setEndPoint, the extensions and reverse.
void MLineSegment::setStartPoint(const MPoint& point)
{
    if (MSimpleLineSegment* s = segment())
        s->setPoint1(point);
}

void MLineSegment::setEndPoint(const MPoint& point)
{
    if (MSimpleLineSegment* s = segment())
        s->setPoint2(point);
}

MVector MLineSegment::direction() const
{
    const MSimpleLineSegment* s = segment();
    return s ? s->unitDirection() : MVector();
}

double MLineSegment::length() const
{
    const MSimpleLineSegment* s = segment();
    return s ? s->length() : 0.0;
}

MPoint MLineSegment::midpoint() const
{
    const MSimpleLineSegment* s = segment();
    return s ? s->midpoint() : MPoint();
}

MPoint MLineSegment::pointAt(double t) const
{
    const MSimpleLineSegment* s = segment();
    return s ? s->pointAt(t) : MPoint();
}

double MLineSegment::distanceTo(const MPoint& point) const
{
    const MSimpleLineSegment* s = segment();
    // Without a segment the answer is 0, the same as for a point on the line, so callers that must
    // tell the two apart check segment() first.
    return s ? s->distanceTo(point) : 0.0;
}

bool MLineSegment::isOnLeft(const MPoint& point) const
{
    const MSimpleLineSegment* s = segment();
    return s && s->isOnLeft(point);
}

bool MLineSegment::intersect(const MLineSegment& other, MPoint* point) const
{
    const MSimpleLineSegment* s = segment();
    const MSimpleLineSegment* o = other.segment();
    // When either group lacks a segment this stops before the call, and `point` is left as it was.
    return s && o && s->intersect(*o, point);
}

void MLineSegment::extendStart(double distance)
{
    if (MSimpleLineSegment* s = segment())
        s->extendStart(distance);
}

void MLineSegment::extendEnd(double distance)
{
    if (MSimpleLineSegment* s = segment())
        s->extendEnd(distance);
}

void MLineSegment::reverse()
{
    if (MSimpleLineSegment* s = segment())
        s->reverse();
}

// Turns (1, 0) into (0, 1). Without a segment the direction is zero and so is the normal, which
// puts side labels right on their point.
MVector MLineSegment::leftNormal() const
{
    const MVector u = direction();
    return MVector(-u.y, u.x);
}

// --- Marks ---------------------------------------------------------------------------------

MSimplePolygon* MLineSegment::addStartArrow(double sizeFactor, bool shorten)
{
    return addArrowAt(true, sizeFactor, shorten);
}

MSimplePolygon* MLineSegment::addEndArrow(double sizeFactor, bool shorten)
{
    return addArrowAt(false, sizeFactor, shorten);
}

// With a line width of 20 the tip offset is 35. On a segment from (0, 0) to (1000, 0), an end
// arrow without `shorten` has its tip at 1035. With `shorten` the line is pulled back by 35 + 18
// to 947 and the tip lies at 982. The outward direction is taken before the end moves.
MSimplePolygon* MLineSegment::addArrowAt(bool atStart, double sizeFactor, bool shorten)
{
    MSimpleLineSegment* s = segment();
    if (!s)
        return nullptr;
    // Away from the segment at that end.
    const MVector outward = atStart ? -s->unitDirection() : s->unitDirection();
    const double tipOffset = kArrowTipWidths * s->style().width();
    if (shorten) {
        const MPoint pulledIn = (atStart ? s->point1() : s->point2()) - outward * (tipOffset + kArrowShortening);
        if (atStart)
            s->setPoint1(pulledIn);
        else
            s->setPoint2(pulledIn);
    }
    // The end is read again here, because shortening may just have moved it.
    const MPoint tip = (atStart ? s->point1() : s->point2()) + outward * tipOffset;
    return addArrowhead(tip, outward, sizeFactor, name() + (atStart ? kStartArrowSuffix : kEndArrowSuffix));
}

MSimplePolygon* MLineSegment::addArrows(double sizeFactor, bool shorten)
{
    // The start arrow goes first, so with `shorten` the end arrow already works on a line whose
    // start was pulled in.
    addStartArrow(sizeFactor, shorten);
    return addEndArrow(sizeFactor, shorten);
}

MPointElement* MLineSegment::addStartPoint(int dotWidth)
{
    // Uses the start as it is now: after a shortened start arrow the dot lands on the pulled-in
    // end, not on the original one.
    auto dot = std::make_unique<MPointElement>(startPoint(), name() + kStartPointSuffix);
    if (dotWidth != 0)
        dot->style().setWidth(dotWidth);
    return addElement(std::move(dot));
}

MLineSegment* MLineSegment::addPerpendicular(double leftLength, double rightLength, double t, bool bracket,
                                             const CString& name)
{
    const MSimpleLineSegment* s = segment();
    if (!s)
        return nullptr;
    const MPoint foot = pointAt(t);
    const MVector normal = leftNormal();
    const MPoint rightEnd = foot - normal * rightLength;
    const MPoint leftEnd = foot + normal * leftLength;
    // Runs from the right end to the left end, so the new segment's own direction is this
    // segment's left normal.
    MLineSegment* perpendicular = addElement(std::make_unique<MLineSegment>(rightEnd, leftEnd, name));

    if (bracket) {
        // The mark sits between the longer arm and the end farther from the foot.
        const MPoint reference = t >= kHalfway ? s->point1() : s->point2();
        // Equal arms put the mark on the left one. Arms of 200 and 300 mark the right side, while
        // a longer arm of exactly 210 gets no mark.
        if (leftLength < rightLength && rightLength > kBracketMinimumArm)
            addRightAngleMark(reference, foot, rightEnd, 1.0, 0, name + kBracketSuffix);
        else if (leftLength >= rightLength && leftLength > kBracketMinimumArm)
            addRightAngleMark(reference, foot, leftEnd, 1.0, 0, name + kBracketSuffix);
    }
    return perpendicular;
}

MLabel* MLineSegment::addSideLabel(const MLabel& templateLabel, bool leftSide, double t, double offset, int mode,
                                   const CString& name, bool dot)
{
    const MPoint at = pointAt(t);
    // The dot is appended before the label, and so comes earlier among the children.
    if (dot)
        addElement(std::make_unique<MPointElement>(at, CString()));
    const MVector normal = leftSide ? leftNormal() : -leftNormal();

    auto label = std::make_unique<MLabel>(templateLabel);
    label->setName(name.isEmpty() ? this->name() + kLabelSuffix : name);
    // Here the label's half diagonal is added to the offset, so a larger label moves farther out.
    // The other modes use a fixed gap, where an offset of 30 puts the anchor 80 from the line, and
    // also give the label the normal as its direction.
    if (mode == PlaceCentredOut) {
        label->setAlignment(MLabel::AlignCentred);
        label->setAnchor(at + normal * (label->halfDiagonal() + offset));
    } else {
        if (mode != PlaceKeepAlignment)
            label->setAlignment(MLabel::AlignCentreMode);
        label->setAnchor(at + normal * (offset + kSideLabelGap));
        label->setDirection(normal);
    }
    return addElement(std::move(label));
}

MLabel* MLineSegment::addLengthLabel(bool leftSide, double value, double step, double scale)
{
    // A positive value is shown without dividing by the scale. With 0, a length of 1234, a scale
    // of 100 and a step of 0.5, the value becomes 12.34 and then 12.5.
    if (value <= 0) {
        value = length();
        if (!nearlyEqual(scale, 0.0))
            value /= scale;
    }
    value = roundToMultiple(value, step);
    MLabel templateLabel;
    valueWithUnitMathList(templateLabel, value, CString(), kLengthLabelPoints, 0);
    return addSideLabel(templateLabel, leftSide, kHalfway, 0.0, PlaceCentre, CString(), false);
}

// Works along the segment's direction as addSideLabel does along the normal, but an empty name
// stays empty. Keeping the alignment still adds the half diagonal to the gap; centre mode uses the
// gap of 10 alone.
MLabel* MLineSegment::addEndLabel(const MLabel& templateLabel, int mode, const CString& name)
{
    const MPoint end = endPoint();
    const MVector u = direction();
    auto label = std::make_unique<MLabel>(templateLabel);
    label->setName(name);
    if (mode == PlaceCentredOut) {
        label->setAlignment(MLabel::AlignCentred);
        label->setAnchor(end + u * (label->halfDiagonal() + kEndLabelGap));
    } else if (mode == PlaceKeepAlignment) {
        label->setAnchor(end + u * (label->halfDiagonal() + kEndLabelGap));
        label->setDirection(u);
    } else {
        label->setAlignment(MLabel::AlignCentreMode);
        label->setAnchor(end + u * kEndLabelGap);
        label->setDirection(u);
    }
    return addElement(std::move(label));
}
