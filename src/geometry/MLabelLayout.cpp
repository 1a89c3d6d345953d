#include "geometry/MLabelLayout.h"

#include "geometry/MLabel.h"
#include "geometry/MPointElement.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleArc.h"
#include "geometry/MSimpleBezierFigure.h"
#include "geometry/MSimpleCircle.h"
#include "geometry/MSimpleEllipse.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolyLine.h"
#include "math/values/MDrawContext.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace {

// The axis numbers are the labels a plane names "<plane> x = <value> Label"
// or "<plane> y = <value> Label" (without the plane's name when it has
// none); copies and files keep these names.
bool isAxisNumberName(const CString& name)
{
    if (!name.endsWith(" Label"))
        return false;
    for (const char* axis : {"x = ", "y = "}) {
        const int at = name.find(axis);
        if (at == 0 || (at > 0 && name.data()[at - 1] == ' '))
            return true;
    }
    return false;
}

// An axis number keeps this far from every label shown: two texts whose
// boxes merely touch read as one ("-π/4-0.5").
constexpr int kNumberClearance = 30;

// Pairs of boxes (and of boxes and segments) one layout may compare. A
// plane from a file may hold any number of labels and lines, and comparing
// every pair of a huge one would stall the drawing; past this such a plane
// is drawn with every label shown and none cleared.
constexpr double kMaxComparisons = 2.0e7;

// Layout boxes have y up: top above bottom. Boxes `apart` or further from
// each other do not meet.
bool boxesMeet(const IntRect& a, const IntRect& b, int apart)
{
    // Wide: a box read from a file may reach the ends of the int range.
    const int64_t d = apart;
    return a.left < b.right + d && b.left < a.right + d && a.bottom < b.top + d && b.bottom < a.top + d;
}

// Whether the segment passes through the inside of the box (Liang-Barsky
// clipping); a segment that only runs along an edge does not.
bool segmentEntersBox(const MSimpleLineSegment& segment, const IntRect& box)
{
    const double x0 = segment.point1().x;
    const double y0 = segment.point1().y;
    const double dx = segment.point2().x - x0;
    const double dy = segment.point2().y - y0;
    double t0 = 0.0;
    double t1 = 1.0;
    const auto clip = [&](double p, double q) {
        if (p == 0.0)
            return q > 0.0;
        const double t = q / p;
        if (p < 0.0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    return clip(-dx, x0 - box.left) && clip(dx, box.right - x0) && clip(-dy, y0 - box.bottom) &&
           clip(dy, box.top - y0) && t0 < t1;
}

// The labels and straight segments anywhere in the figure, nested figures
// included, in drawing order. Every child is drawn at the figure's origin,
// so their coordinates are all in the figure's drawing units.
void collectLabelsAndSegments(const MShape& shape, std::vector<std::pair<const MLabel*, bool>>& labels,
                   std::vector<const MSimpleLineSegment*>& segments)
{
    for (const auto& child : shape.elements()) {
        if (const auto* nested = dynamic_cast<const MShape*>(child.get()))
            collectLabelsAndSegments(*nested, labels, segments);
        else if (const auto* label = dynamic_cast<const MLabel*>(child.get()))
            labels.emplace_back(label, isAxisNumberName(label->name()));
        else if (const auto* segment = dynamic_cast<const MSimpleLineSegment*>(child.get()))
            segments.push_back(segment);
    }
}

// Curves and dots are what the plane shows, and a gap cut into a curve
// where it passes a number would read as a break in it: they are drawn
// again over the cleared boxes they meet. Filled polygons (shading,
// arrowheads) are not, nor are straight lines.
bool isDrawnOverLabels(const MGeometryElement& element)
{
    return dynamic_cast<const MSimpleBezierFigure*>(&element) || dynamic_cast<const MSimplePolyLine*>(&element) ||
           dynamic_cast<const MSimpleCircle*>(&element) || dynamic_cast<const MSimpleArc*>(&element) ||
           dynamic_cast<const MSimpleEllipse*>(&element) || dynamic_cast<const MPointElement*>(&element);
}

void collectDrawnOver(const MShape& shape, std::vector<MGeometryElement*>& leaves)
{
    for (const auto& child : shape.elements()) {
        if (const auto* nested = dynamic_cast<const MShape*>(child.get()))
            collectDrawnOver(*nested, leaves);
        else if (isDrawnOverLabels(*child))
            leaves.push_back(child.get());
    }
}

bool isAxisShape(const MGeometryElement* element, const char* axis)
{
    const auto* shape = dynamic_cast<const MShape*>(element);
    return shape && shape->name().find(axis) >= 0;
}

} // namespace

bool isCoordinatePlane(const MShape& figure)
{
    return figure.elementCount() >= 2 && isAxisShape(figure.elementAt(0), "X-Axis") &&
           isAxisShape(figure.elementAt(1), "Y-Axis");
}

std::vector<MPlacedLabel> placeFigureLabels(const MShape& figure)
{
    std::vector<std::pair<const MLabel*, bool>> labels;
    std::vector<const MSimpleLineSegment*> segments;
    collectLabelsAndSegments(figure, labels, segments);

    std::vector<MPlacedLabel> placement;
    placement.reserve(labels.size());
    const double comparisons = double(labels.size()) * (double(labels.size()) + double(segments.size()));
    if (comparisons > kMaxComparisons) {
        for (const auto& [label, axisNumber] : labels) {
            MPlacedLabel entry;
            entry.label = label;
            entry.axisNumber = axisNumber;
            entry.box = label->boundingRect(IntPoint());
            placement.push_back(entry);
        }
        return placement;
    }
    // The labels a figure placed come first and all stay; an axis number
    // gives way to any label already shown, so near the origin the x
    // numbers, added first, win over the y numbers.
    for (const bool numbers : {false, true}) {
        for (const auto& [label, axisNumber] : labels) {
            if (axisNumber != numbers)
                continue;
            MPlacedLabel entry;
            entry.label = label;
            entry.axisNumber = axisNumber;
            if (!label->hasContent()) {
                entry.shown = false;
            } else {
                entry.box = label->boundingRect(IntPoint());
                if (axisNumber) {
                    entry.shown = std::none_of(placement.begin(), placement.end(), [&](const MPlacedLabel& p) {
                        return p.shown && boxesMeet(p.box, entry.box, kNumberClearance);
                    });
                }
            }
            if (entry.shown) {
                entry.clearsBackground =
                    std::any_of(segments.begin(), segments.end(),
                                [&](const MSimpleLineSegment* s) { return segmentEntersBox(*s, entry.box); });
            }
            placement.push_back(entry);
        }
    }
    return placement;
}

void drawWithLabelsLast(MShape& figure, MDrawContext& context, const IntPoint& position)
{
    const std::vector<MPlacedLabel> placement = placeFigureLabels(figure);
    std::unordered_map<const MLabel*, const MPlacedLabel*> byLabel;
    for (const MPlacedLabel& entry : placement)
        byLabel.emplace(entry.label, &entry);

    // Lines drawn after a label would strike through it again: every label
    // waits until the lines and curves are down, and the curves come back
    // over the boxes cleared for the labels.
    MLabelDrawDeferral deferral;
    for (const auto& child : figure.elements())
        child->drawElement(context, position, false);
    const std::vector<MLabelDrawDeferral::Entry> deferred = deferral.close();

    QPainter* painter = context.painter();
    std::vector<IntRect> cleared;
    for (const MLabelDrawDeferral::Entry& entry : deferred) {
        const auto found = byLabel.find(entry.label);
        const MPlacedLabel* place = found == byLabel.end() ? nullptr : found->second;
        if (place && !place->shown)
            continue;
        MDrawStateGuard guard(context);
        painter->setWorldTransform(entry.transform);
        if (place && place->clearsBackground) {
            entry.label->clearBackground(context, entry.position);
            cleared.push_back(entry.label->boundingRect(entry.position));
        }
        entry.label->drawElement(context, entry.position, false);
    }
    if (cleared.empty())
        return;

    std::vector<MGeometryElement*> leaves;
    collectDrawnOver(figure, leaves);
    for (MGeometryElement* leaf : leaves) {
        int left = 0, right = 0, bottom = 0, top = 0;
        if (!leaf->getExtent(position, left, right, bottom, top, true))
            continue;
        const IntRect extent(left, top, right, bottom);
        QPainterPath within;
        for (const IntRect& box : cleared) {
            if (boxesMeet(box, extent, 0))
                within.addRect(QRectF(QPointF(box.left, box.bottom), QPointF(box.right, box.top)));
        }
        if (within.isEmpty())
            continue;
        // Only inside the boxes; a device without clipping draws the whole
        // leaf again, on itself.
        MDrawStateGuard guard(context);
        painter->setClipPath(within, Qt::IntersectClip);
        leaf->drawElement(context, position, false);
    }
}
