// Arrowheads, right-angle marks, angle marks and the placement of labels
// beside points and in angles: the operations with which figure builders
// decorate a shape, and the checks for crowded labels.

#include "geometry/MShape.h"

#include "core/AngleUtilities.h"
#include "geometry/MElementStyle.h"
#include "core/GeometryHelpers.h"
#include "core/NumericUtilities.h"
#include "geometry/MLabel.h"
#include "geometry/MSimpleArc.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolygon.h"
#include "geometry/MVertexAngle.h"
#include "math/values/MExtent.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"

#include <memory>

namespace {

// Arrowhead outline at size factor 1: the barbs sweep back from the tip in
// two pieces, and the rear edge has a notch on the axis.
constexpr double kBarbFirstLength = 55.0;
constexpr double kBarbFirstTurn = 164.0;
constexpr double kBarbSecondLength = 38.0;
constexpr double kBarbSecondTurn = 156.0;
constexpr double kNotchDepth = 64.0;
constexpr int kArrowheadWidth = 10;
// Solid, square cap, round join.
constexpr int kArrowheadPenStyle = 0x2100;

constexpr double kRightAngleMarkSide = 140.0;
constexpr int kRightAngleMeasureColour = 255; // red

// A template arc's radius before each mark takes its own.
constexpr double kTemplateArcRadius = 20.0;
// Angle marks are never further apart than this.
constexpr double kMaxMarkSpacing = 90.0;

// Labels stand this far from the point they describe, before the offset.
constexpr double kLabelGap = 10.0;
// How far along the bisector an angle label goes when it is not sized to
// the angle marks.
constexpr double kUnsizedAngleLabelDistance = 40.0;
// The ink box wedged into an angle keeps this much room around the ink.
constexpr int kInkBoxPadding = 20;

constexpr double kAngleMeasureOffset = 50.0;
constexpr int kAngleMeasurePoints = 9;

// The vector made longer by `extra` along its own direction.
MVector lengthened(const MVector& v, double extra)
{
    return v + v.unitVector() * extra;
}

std::unique_ptr<MLabel> namedCopy(const MLabel& templateLabel, const CString& name)
{
    auto label = std::make_unique<MLabel>(templateLabel);
    label->setName(name);
    return label;
}

// The placement shared by the labels that go along a direction from a
// point: centred and pushed out by half the box diagonal more, or along the
// direction at `distance` in the template's alignment or in centre mode.
void placeAlong(MLabel& label, const MPoint& from, const MVector& direction, double distance, int mode)
{
    if (mode == PlaceCentredOut) {
        label.setAlignment(MLabel::AlignCentred);
        label.setAnchor(from + direction * (label.halfDiagonal() + distance));
        return;
    }
    if (mode != PlaceKeepAlignment)
        label.setAlignment(MLabel::AlignCentreMode);
    label.setAnchor(from + direction * distance);
    label.setDirection(direction);
}

} // namespace

MSimplePolygon* MShape::addArrowhead(const MPoint& tip, const MVector& direction, double sizeFactor,
                                     const CString& name)
{
    const MVector u = direction.unitVector();
    const double x = sizeFactor;
    const MPoint p1 = tip + u.rotated(kBarbFirstTurn) * (kBarbFirstLength * x);
    const MPoint p2 = p1 + u.rotated(kBarbSecondTurn) * (kBarbSecondLength * x);
    const MPoint p3 = tip - u * (kNotchDepth * x);
    const MPoint p4 = tip + u.rotated(-kBarbFirstTurn) * (kBarbFirstLength * x);
    const MPoint p5 = p4 + u.rotated(-kBarbSecondTurn) * (kBarbSecondLength * x);

    auto arrowhead = std::make_unique<MSimplePolygon>(true, name);
    for (const MPoint& p : {tip, p4, p5, p3, p2, p1})
        arrowhead->addPoint(p);
    arrowhead->setStyle(MElementStyle(0, kArrowheadWidth, kArrowheadPenStyle));
    return addElement(std::move(arrowhead));
}

MShape* MShape::addRightAngleMark(const MPoint& firstArm, const MPoint& vertex, const MPoint& secondArm,
                                  double sizeFactor, int colour, const CString& name)
{
    const double side = kRightAngleMarkSide * sizeFactor;
    const MVector a = MVector(vertex, firstArm).unitVector() * side;
    const MVector b = MVector(vertex, secondArm).unitVector() * side;
    const MPoint corner = vertex + a + b;

    auto mark = std::make_unique<MShape>(name);
    mark->addElement(std::make_unique<MSimpleLineSegment>(vertex + a, corner, name + " Part 1"));
    mark->addElement(std::make_unique<MSimpleLineSegment>(vertex + b, corner, name + " Part 2"));
    mark->style().setColor(colour, kOpaque);
    mark->applyStyleToAll();
    return addElement(std::move(mark));
}

double MShape::addAngleMarks(int count, const MPoint& firstArm, const MPoint& vertex, const MPoint& secondArm,
                             double radius, bool reflex, double radiusFactor, const CString& name, int colour)
{
    if (count < 1)
        return 0.0;

    MSimpleArc arc(vertex, kTemplateArcRadius, MVector(vertex, firstArm).angle(), MVector(vertex, secondArm).angle(),
                   name, false);
    arc.style().setColor(colour, kOpaque);
    double span = arc.endAngle() - arc.startAngle();
    if ((span > kStraightAngle && !reflex) || (span < kStraightAngle && reflex)) {
        arc.swapEnds();
        span = arc.endAngle() - arc.startAngle();
    }

    const double total = radius > 0 ? radius : angleMarkRadius(span) * radiusFactor;
    double step = total / (count + 1.0);
    double base = 0.0;
    if (step > kMaxMarkSpacing) {
        step = kMaxMarkSpacing;
        base = total - count * kMaxMarkSpacing;
    }

    double outermost = 0.0;
    for (int i = 1; i <= count; ++i) {
        outermost = base + i * step;
        arc.setRadius(outermost);
        CString markName = name;
        if (count > 1)
            markName.format("%s %i", name.c_str(), i);
        arc.setName(markName);
        addElement(std::make_unique<MSimpleArc>(arc));
    }
    return outermost;
}

double MShape::addAngleMarksFor(int count, const MVertexAngle& angle, double radius, double radiusFactor,
                                const CString& name, int colour)
{
    return addAngleMarks(count, angle.firstArmPoint, angle.vertex, angle.secondArmPoint, radius, angle.reflex != 0,
                         radiusFactor, name, colour);
}

MLabel* MShape::addLabelNear(const MLabel& templateLabel, const MPoint& point, const MVector& direction, double offset,
                             int mode, const CString& name)
{
    auto label = namedCopy(templateLabel, name);
    const MVector d = direction.unitVector();
    if (mode == PlaceKeepAlignment) {
        // Beside a point the box also clears the point by half its diagonal.
        label->setAnchor(point + d * (label->halfDiagonal() + kLabelGap + offset));
        label->setDirection(d);
    } else {
        placeAlong(*label, point, d, offset + kLabelGap, mode);
    }
    return addElement(std::move(label));
}

MLabel* MShape::addLabelOutsideAngle(const MLabel& templateLabel, const MPoint& firstArm, const MPoint& vertex,
                                     const MPoint& secondArm, double offset, int mode, const CString& name,
                                     bool reflex)
{
    // The side of the angle the flag does not choose.
    const MVector outward = angleBisectorDirection(firstArm, vertex, secondArm, !reflex);
    auto label = namedCopy(templateLabel, name);
    placeAlong(*label, vertex, outward, offset + kLabelGap, mode);
    return addElement(std::move(label));
}

MLabel* MShape::addAngleLabel(const MLabel& templateLabel, const MPoint& firstArm, const MPoint& vertex,
                              const MPoint& secondArm, double offset, int mode, const CString& name, bool reflex,
                              bool sized, const LabelInk* inkOf)
{
    auto label = namedCopy(templateLabel, name);

    if (mode == PlaceInkFitted) {
        label->setAlignment(MLabel::AlignCentred);
        MExtent layout;
        label->content().measure(layout);
        const IntRect ink = inkOf ? (*inkOf)(label->content()) : label->content().measureTrimmed(kLabelInkZoom);
        const int inkWidth = ink.right - ink.left;
        const int inkHeight = ink.top - ink.bottom;
        const MPoint wedged = labelCenterInAngle(firstArm, vertex, secondArm, inkWidth + kInkBoxPadding,
                                                 inkHeight + kInkBoxPadding, reflex);
        MPoint anchor = vertex + lengthened(MVector(vertex, wedged), offset);
        // Put the centre of the ink, not of the layout box, on the wedged point.
        anchor.x += layout.width() / 2 - inkWidth / 2 - ink.left;
        anchor.y += layout.height() / 2 - inkHeight / 2 - ink.bottom - layout.descent();
        label->setAnchor(anchor);
    } else if (mode == PlaceBoxFitted) {
        label->setAlignment(MLabel::AlignCentred);
        const IntPoint box = label->extentSize();
        const MPoint wedged = labelCenterInAngle(firstArm, vertex, secondArm, box.x, box.y, reflex);
        label->setAnchor(vertex + lengthened(MVector(vertex, wedged), offset));
    } else {
        const double markRadius = angleMarkRadius(angleAtPoint(firstArm, vertex, secondArm));
        const MVector inward = angleBisectorDirection(firstArm, vertex, secondArm, reflex);
        const double distance = (sized ? markRadius : kUnsizedAngleLabelDistance) + kLabelGap + offset;
        placeAlong(*label, vertex, inward, distance, mode);
    }
    return addElement(std::move(label));
}

MLabel* MShape::addAngleLabelFor(const MLabel& templateLabel, const MVertexAngle& angle, double offset, int mode,
                                 const CString& name, bool sized)
{
    return addAngleLabel(templateLabel, angle.firstArmPoint, angle.vertex, angle.secondArmPoint, offset, mode, name,
                         angle.reflex != 0, sized);
}

MLabel* MShape::addAngleMeasure(const MVertexAngle& angle, double value, double step, bool markRightAngle)
{
    if (value <= 0)
        value = angle.measure();
    if (step > 0)
        value = roundToMultiple(value, step);
    if (markRightAngle && nearlyEqual(value, kRightAngle)) {
        addRightAngleMark(angle.firstArmPoint, angle.vertex, angle.secondArmPoint, 1.0, kRightAngleMeasureColour,
                          CString());
        return nullptr;
    }
    MLabel templateLabel;
    valueWithUnitMathList(templateLabel, value, kDegreeSign, kAngleMeasurePoints, 0);
    return addAngleLabelFor(templateLabel, angle, kAngleMeasureOffset, PlaceBoxFitted, CString(), false);
}

bool MShape::labelsOverlap(int margin, bool includePenWidth) const
{
    const QList<MLabel*> labels = labelList();
    for (qsizetype i = 0; i < labels.size(); ++i) {
        for (qsizetype j = i + 1; j < labels.size(); ++j) {
            if (elementsOverlap(*labels[i], *labels[j], margin, includePenWidth))
                return true;
        }
    }
    return false;
}

bool MShape::labelsCollide(int margin, bool includePenWidth) const
{
    if (labelsOverlap(margin, includePenWidth))
        return true;
    const QList<MSimpleLineSegment*> segments = segmentList();
    for (const MLabel* label : labelList()) {
        for (const MSimpleLineSegment* segment : segments) {
            if (label->touchesSegment(*segment, includePenWidth))
                return true;
        }
    }
    return false;
}
