#include "geometry/MLabelLayout.h"

#include "core/NumericUtilities.h"
#include "geometry/MLabel.h"
#include "geometry/MOpenCircleMark.h"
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
#include <iterator>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

// A plane names its grid lines "<plane> x = <value>" and "<plane> y =
// <value>", and its axis numbers the same with " Label" after (without the
// plane's name when it has none); copies and files keep these names.
bool namesAxisValue(const CString& name)
{
    for (const char* axis : {"x = ", "y = "}) {
        const int at = name.find(axis);
        if (at == 0 || (at > 0 && name.data()[at - 1] == ' '))
            return true;
    }
    return false;
}

bool isAxisNumberName(const CString& name)
{
    return name.endsWith(" Label") && namesAxisValue(name);
}

bool isGridLineName(const CString& name)
{
    return !name.endsWith(" Label") && namesAxisValue(name);
}

// An axis number keeps this far from a label shown beside it on one line:
// two texts whose boxes merely touch read as one ("-π/4-0.5").
constexpr int kNumberClearance = 30;

// A line that a label's box stops stops this far short of the label, so
// that it does not run on into a fraction bar or a minus sign of the label
// as if it were part of it.
constexpr int kClearedMargin = 60;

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

// Whether two boxes sit side by side on one line: the shorter one reaches
// across the middle of the taller one, where a one-line text has its body
// and a fraction its bar. A short number beside only the numerator or the
// denominator of a tall fraction does not run on into it.
bool sideBySideOnOneLine(const IntRect& a, const IntRect& b)
{
    const int64_t heightA = int64_t(a.top) - a.bottom;
    const int64_t heightB = int64_t(b.top) - b.bottom;
    const IntRect& shorter = heightA <= heightB ? a : b;
    const IntRect& taller = heightA <= heightB ? b : a;
    const int64_t middle2 = int64_t(taller.top) + taller.bottom;
    return 2 * int64_t(shorter.bottom) <= middle2 && middle2 <= 2 * int64_t(shorter.top);
}

// Whether an axis number must give way to a label shown before it: their
// boxes overlap, or they come closer than the clearance on one line.
bool numberMeetsShownLabel(const IntRect& number, const IntRect& shown)
{
    if (boxesMeet(number, shown, 0))
        return true;
    return boxesMeet(number, shown, kNumberClearance) && sideBySideOnOneLine(number, shown);
}

QRectF rectOf(const IntRect& box)
{
    return QRectF(QPointF(box.left, box.bottom), QPointF(box.right, box.top));
}

// Inclusive: a straight line's extent may have no width or no height.
bool areaMeets(const QRectF& area, const IntRect& extent)
{
    return area.left() <= extent.right && extent.left <= area.right() && area.top() <= extent.top &&
           extent.bottom <= area.bottom();
}

IntRect grownBy(const IntRect& box, int margin)
{
    return IntRect(saturateToInt(int64_t(box.left) - margin), saturateToInt(int64_t(box.top) + margin),
                   saturateToInt(int64_t(box.right) + margin), saturateToInt(int64_t(box.bottom) - margin));
}

// The stretch of the line from (x0, y0) by (dx, dy) that lies inside the
// box (Liang-Barsky clipping), as the fractions t0 < t1 of the way along
// it; false when the line only runs along an edge or passes by.
bool spanInsideBox(double x0, double y0, double dx, double dy, const QRectF& box, double& t0, double& t1)
{
    t0 = 0.0;
    t1 = 1.0;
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
    return clip(-dx, x0 - box.left()) && clip(dx, box.right() - x0) && clip(-dy, y0 - box.top()) &&
           clip(dy, box.bottom() - y0) && t0 < t1;
}

// Whether the segment passes through the inside of the box; a segment that
// only runs along an edge does not.
bool segmentEntersBox(const MSimpleLineSegment& segment, const IntRect& box)
{
    const MPoint& from = segment.point1();
    const MPoint& to = segment.point2();
    double t0 = 0.0;
    double t1 = 0.0;
    return spanInsideBox(from.x, from.y, to.x - from.x, to.y - from.y, rectOf(box), t0, t1);
}

// The labels anywhere in the figure, nested figures included, in drawing
// order. Every child is drawn at the figure's origin, so their coordinates
// are all in the figure's drawing units.
void collectLabels(const MShape& shape, std::vector<std::pair<const MLabel*, bool>>& labels)
{
    for (const auto& child : shape.elements()) {
        if (const auto* nested = dynamic_cast<const MShape*>(child.get()))
            collectLabels(*nested, labels);
        else if (const auto* label = dynamic_cast<const MLabel*>(child.get()))
            labels.emplace_back(label, isAxisNumberName(label->name()));
    }
}

bool isDashed(const MGeometryElement& element)
{
    return (element.style().penStyle() & MElementStyle::DashMask) != MElementStyle::DashSolid;
}

using LinesGivingWay = std::unordered_set<const MSimpleLineSegment*>;

void collectLinesGivingWay(const MShape& shape, bool planesOwnLines, LinesGivingWay& lines)
{
    for (const auto& child : shape.elements()) {
        if (const auto* nested = dynamic_cast<const MShape*>(child.get()))
            collectLinesGivingWay(*nested, planesOwnLines, lines);
        else if (const auto* segment = dynamic_cast<const MSimpleLineSegment*>(child.get());
                 segment && (planesOwnLines || isDashed(*segment)))
            lines.insert(segment);
    }
}

// The straight lines that give way to the labels: the plane's own, its
// axes (its first two children) and its grid lines, and the dashed lines
// that guide the eye (asymptotes), which are no part of a graph. The
// segments of what is plotted are strokes of a graph, as its curves are,
// and no label's box breaks them.
LinesGivingWay linesGivingWay(const MShape& figure)
{
    LinesGivingWay lines;
    const bool plane = isCoordinatePlane(figure);
    for (int i = 0; i < figure.elementCount(); ++i) {
        const MGeometryElement* child = figure.elementAt(i);
        const bool axis = plane && i < 2;
        if (const auto* nested = dynamic_cast<const MShape*>(child))
            collectLinesGivingWay(*nested, axis, lines);
        else if (const auto* segment = dynamic_cast<const MSimpleLineSegment*>(child);
                 segment && ((plane && isGridLineName(segment->name())) || isDashed(*segment)))
            lines.insert(segment);
    }
    return lines;
}

// The leaf when it is a line that gives way, else null.
const MSimpleLineSegment* asLineGivingWay(const MGeometryElement* leaf, const LinesGivingWay& givingWay)
{
    const auto* segment = dynamic_cast<const MSimpleLineSegment*>(leaf);
    return segment && givingWay.contains(segment) ? segment : nullptr;
}

// Curves and dots are what the plane shows, and a gap cut into a curve
// where it passes a number would read as a break in it: they are drawn
// again over the labels in the cleared boxes they meet. Filled polygons
// (shading, arrowheads), outlines and straight lines come back under the
// labels, but for the segments of what is plotted where they run through a
// label (see redrawInCleared).
bool isDrawnOverLabels(const MGeometryElement& element)
{
    return dynamic_cast<const MSimpleBezierFigure*>(&element) || dynamic_cast<const MSimplePolyLine*>(&element) ||
           dynamic_cast<const MSimpleCircle*>(&element) || dynamic_cast<const MSimpleArc*>(&element) ||
           dynamic_cast<const MSimpleEllipse*>(&element) || dynamic_cast<const MPointElement*>(&element);
}

// The area cleared behind a label, and the label's own box in the figure's
// drawing units, which tells the lines striking through the label from
// those that only pass near it.
struct ClearedArea {
    // In logical units; on whole device pixels where it was cleared.
    QRectF area;
    IntRect label;
    // The label's box where it is drawn.
    IntRect drawn;
};

// The two passes that give back what the cleared areas took: before the
// labels are drawn, and after.
enum class Layer { UnderLabels, OverLabels };

// Draws again, inside the cleared areas each meets, the leaves of the
// layer. A straight line comes back under the labels it passes beside.
// Across a label it runs through, a line that gives way stays away (but
// for where the area of a label it passes beside overlaps, outside the
// struck label's own box), and a segment of what is plotted comes back
// over the label in the whole of its area, as curves do. Only for a device
// that clips.
void redrawInCleared(MDrawContext& context, const IntPoint& position, const std::vector<MGeometryElement*>& leaves,
                     const std::vector<ClearedArea>& cleared, const LinesGivingWay& givingWay, Layer layer)
{
    for (MGeometryElement* leaf : leaves) {
        const auto* segment = dynamic_cast<const MSimpleLineSegment*>(leaf);
        const bool plotted = segment && !givingWay.contains(segment);
        if (!segment && isDrawnOverLabels(*leaf) != (layer == Layer::OverLabels))
            continue;
        int left = 0, right = 0, bottom = 0, top = 0;
        if (!leaf->getExtent(position, left, right, bottom, top, true))
            continue;
        const IntRect extent(left, top, right, bottom);
        // Areas of neighbouring labels may overlap: their union.
        QPainterPath within;
        within.setFillRule(Qt::WindingFill);
        QPainterPath struck;
        struck.setFillRule(Qt::WindingFill);
        for (const ClearedArea& box : cleared) {
            if (!areaMeets(box.area, extent))
                continue;
            if (segment && segmentEntersBox(*segment, box.label))
                struck.addRect(plotted ? box.area : rectOf(box.drawn));
            else
                within.addRect(box.area);
        }
        QPainterPath where;
        if (layer == Layer::UnderLabels)
            where = struck.isEmpty() ? within : within.subtracted(struck);
        else
            where = segment ? (plotted ? struck : QPainterPath()) : within;
        if (where.isEmpty())
            continue;
        MDrawStateGuard guard(context);
        context.painter()->setClipPath(where, Qt::IntersectClip);
        leaf->drawElement(context, position, false);
    }
}

// A stretch of a straight line, as fractions of the way from its first
// point to its second.
struct LineSpan {
    double from = 0.0;
    double to = 1.0;

    bool isWhole() const { return from == 0.0 && to == 1.0; }
};

// What is left of a straight line once the areas cleared behind the labels
// have taken their part of it and the redrawing has given back what it
// gives back: everything but the line's stretches through the areas of the
// labels it strikes, except where such an area overlaps the area of a
// label it does not strike, outside the struck label's own box. The spans
// left, in order; the whole line when it strikes no label.
std::vector<LineSpan> partsLeftOf(const MSimpleLineSegment& segment, const IntPoint& position,
                                  const std::vector<ClearedArea>& cleared)
{
    const double x0 = segment.point1().x + position.x;
    const double y0 = segment.point1().y + position.y;
    const double dx = segment.point2().x - segment.point1().x;
    const double dy = segment.point2().y - segment.point1().y;
    std::vector<LineSpan> taken;
    std::vector<LineSpan> givenBack;
    std::vector<LineSpan> struck;
    std::vector<double> ends{0.0, 1.0};
    const auto addSpan = [&](const QRectF& box, std::vector<LineSpan>& spans) {
        LineSpan span;
        if (!spanInsideBox(x0, y0, dx, dy, box, span.from, span.to))
            return;
        spans.push_back(span);
        ends.push_back(span.from);
        ends.push_back(span.to);
    };
    bool strikesALabel = false;
    for (const ClearedArea& box : cleared) {
        const bool strikes = segmentEntersBox(segment, box.label);
        strikesALabel |= strikes;
        addSpan(box.area, taken);
        if (strikes)
            addSpan(rectOf(box.drawn), struck);
        else
            addSpan(box.area, givenBack);
    }
    if (!strikesALabel)
        return {LineSpan{}};

    const auto covered = [](const std::vector<LineSpan>& spans, double t) {
        return std::any_of(spans.begin(), spans.end(), [t](const LineSpan& s) { return s.from < t && t < s.to; });
    };
    std::sort(ends.begin(), ends.end());
    std::vector<LineSpan> left;
    for (size_t i = 0; i + 1 < ends.size(); ++i) {
        const double from = ends[i];
        const double to = ends[i + 1];
        if (!(from < to))
            continue;
        const double middle = (from + to) / 2;
        const bool lost = covered(taken, middle) && !(covered(givenBack, middle) && !covered(struck, middle));
        if (lost)
            continue;
        if (!left.empty() && left.back().to == from)
            left.back().to = to;
        else
            left.push_back(LineSpan{from, to});
    }
    return left;
}

// Draws the leaves in turn, each line giving way only with the parts of it
// that partsLeftOf leaves.
void drawCuttingStruckLines(const std::vector<MGeometryElement*>& leaves, MDrawContext& context,
                            const IntPoint& position, const std::vector<ClearedArea>& cleared,
                            const LinesGivingWay& givingWay)
{
    for (MGeometryElement* leaf : leaves) {
        const MSimpleLineSegment* segment = asLineGivingWay(leaf, givingWay);
        const std::vector<LineSpan> parts = segment ? partsLeftOf(*segment, position, cleared) : std::vector<LineSpan>();
        if (!segment || (parts.size() == 1 && parts.front().isWhole())) {
            leaf->drawElement(context, position, false);
            continue;
        }
        for (const LineSpan& part : parts)
            segment->drawPart(context, position, part.from, part.to);
    }
}

// The deferred labels that the placement shows, in drawing order, each
// with its place (null for a label the placement does not know).
std::vector<std::pair<const MLabelDrawDeferral::Entry*, const MPlacedLabel*>>
shownLabels(const std::vector<MLabelDrawDeferral::Entry>& deferred,
            const std::unordered_map<const MLabel*, const MPlacedLabel*>& byLabel)
{
    std::vector<std::pair<const MLabelDrawDeferral::Entry*, const MPlacedLabel*>> shown;
    for (const MLabelDrawDeferral::Entry& entry : deferred) {
        const auto found = byLabel.find(entry.label);
        const MPlacedLabel* place = found == byLabel.end() ? nullptr : found->second;
        if (!place || place->shown)
            shown.emplace_back(&entry, place);
    }
    return shown;
}

void drawDeferredLabel(MDrawContext& context, const MLabelDrawDeferral::Entry& entry)
{
    MDrawStateGuard guard(context);
    context.painter()->setWorldTransform(entry.transform);
    entry.label->drawElement(context, entry.position, false);
}

// The plane on a device that cannot clip (an SVG document), where drawing
// a leaf again inside a cleared area would put the whole leaf in twice:
// shading twice as dark, every axis twice. Nothing is cleared or drawn
// again; the lines giving way that run through labels are drawn cut short
// where the cleared boxes would have cut them, and the labels come last,
// over everything, as labels that no line crosses always do. Every child of
// a figure is drawn at the figure's position, so the labels' boxes are
// known before anything is drawn.
void drawWithStruckLinesCut(MShape& figure, MDrawContext& context, const IntPoint& position,
                            const std::vector<MPlacedLabel>& placement,
                            const std::unordered_map<const MLabel*, const MPlacedLabel*>& byLabel,
                            const LinesGivingWay& givingWay)
{
    std::vector<ClearedArea> cleared;
    for (const MPlacedLabel& place : placement) {
        if (!place.shown || !place.clearsBackground)
            continue;
        const IntRect drawn = place.label->boundingRect(position);
        cleared.push_back({rectOf(grownBy(drawn, kClearedMargin)), place.box, drawn});
    }
    MLabelDrawDeferral deferral;
    drawCuttingStruckLines(MOpenCircleMark::drawingOrder(figure), context, position, cleared, givingWay);
    const std::vector<MLabelDrawDeferral::Entry> deferred = deferral.close();
    for (const auto& shown : shownLabels(deferred, byLabel))
        drawDeferredLabel(context, *shown.first);
}

bool isAxisShape(const MGeometryElement* element, const char* axis)
{
    const auto* shape = dynamic_cast<const MShape*>(element);
    return shape && shape->name().find(axis) >= 0;
}

// The placement of placeFigureLabels, with the lines that give way known.
std::vector<MPlacedLabel> placeLabels(const MShape& figure, const LinesGivingWay& givingWay)
{
    std::vector<std::pair<const MLabel*, bool>> labels;
    collectLabels(figure, labels);
    const std::vector<const MSimpleLineSegment*> segments(givingWay.begin(), givingWay.end());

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
                        return p.shown && numberMeetsShownLabel(entry.box, p.box);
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

} // namespace

bool isCoordinatePlane(const MShape& figure)
{
    return figure.elementCount() >= 2 && isAxisShape(figure.elementAt(0), "X-Axis") &&
           isAxisShape(figure.elementAt(1), "Y-Axis");
}

std::vector<MPlacedLabel> placeFigureLabels(const MShape& figure)
{
    return placeLabels(figure, linesGivingWay(figure));
}

void drawWithLabelsLast(MShape& figure, MDrawContext& context, const IntPoint& position)
{
    const LinesGivingWay givingWay = linesGivingWay(figure);
    const std::vector<MPlacedLabel> placement = placeLabels(figure, givingWay);
    std::unordered_map<const MLabel*, const MPlacedLabel*> byLabel;
    for (const MPlacedLabel& entry : placement)
        byLabel.emplace(entry.label, &entry);
    if (!context.clipsDrawing()) {
        drawWithStruckLinesCut(figure, context, position, placement, byLabel, givingWay);
        return;
    }

    // Lines drawn after a label would strike through it again: every label
    // waits until the lines and curves are down, and what is plotted comes
    // back over the boxes cleared for the labels.
    const std::vector<MGeometryElement*> order = MOpenCircleMark::drawingOrder(figure);
    MLabelDrawDeferral deferral;
    for (MGeometryElement* leaf : order)
        leaf->drawElement(context, position, false);
    const std::vector<MLabelDrawDeferral::Entry> deferred = deferral.close();
    const auto shown = shownLabels(deferred, byLabel);

    QPainter* painter = context.painter();
    std::vector<ClearedArea> cleared;
    for (const auto& [entry, place] : shown) {
        if (!place || !place->clearsBackground)
            continue;
        const IntRect drawn = entry->label->boundingRect(entry->position);
        const IntRect area = grownBy(drawn, kClearedMargin);
        MDrawStateGuard guard(context);
        painter->setWorldTransform(entry->transform);
        const QRectF done = clearToBackground(context, rectOf(area));
        if (!done.isEmpty())
            cleared.push_back({done, place->box, drawn});
    }

    std::vector<MGeometryElement*> leaves;
    if (!cleared.empty())
        std::copy_if(order.begin(), order.end(), std::back_inserter(leaves),
                     [](const MGeometryElement* leaf) { return !dynamic_cast<const MLabel*>(leaf); });
    // What a cleared area took away and no label crosses comes back first,
    // under the labels: shading, axes and lines passing beside the label.
    redrawInCleared(context, position, leaves, cleared, givingWay, Layer::UnderLabels);

    for (const auto& label : shown)
        drawDeferredLabel(context, *label.first);
    redrawInCleared(context, position, leaves, cleared, givingWay, Layer::OverLabels);
}
