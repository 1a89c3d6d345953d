#include "geometry/MOpenCircleMark.h"

#include "geometry/MElementStyle.h"
#include "geometry/MLabel.h"
#include "geometry/MPointElement.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleBezierFigure.h"
#include "geometry/MSimpleCircle.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolygon.h"
#include "geometry/MSvgElement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Marks times leaves that one drawing order compares at most: a plane from
// a file may hold any number of both, and past this it is drawn in its own
// order.
constexpr double kMaxMarkComparisons = 2.0e7;

MElementStyle opaqueStyle(int color, int width)
{
    MElementStyle style(color, width, MElementStyle::DefaultPenStyle);
    style.setColor(color, kOpaque);
    return style;
}

// Leaves that put no line over a ring drawn before them: a dot closes the
// point, a label is drawn after everything, and a fill (shading, an
// arrowhead) or a picture leaves the ring's outline showing.
bool drawsNoStroke(const MGeometryElement& leaf)
{
    if (dynamic_cast<const MPointElement*>(&leaf) || dynamic_cast<const MLabel*>(&leaf)
        || dynamic_cast<const MSvgElement*>(&leaf))
        return true;
    if (const auto* polygon = dynamic_cast<const MSimplePolygon*>(&leaf))
        return polygon->isFilled();
    if (const auto* bezier = dynamic_cast<const MSimpleBezierFigure*>(&leaf))
        return bezier->isFilled();
    return false;
}

// The distance from p to the chain of the points, closed back to the first
// with `closed`; infinite for a list without points.
double distanceFromChain(const MPoint& p, const MPointListElement& points, bool closed)
{
    const int count = points.pointCount();
    double nearest = count > 0 ? p.distanceTo(points.point(0)) : std::numeric_limits<double>::infinity();
    for (int i = 1; i < count; ++i)
        nearest = std::min(nearest, MSimpleLineSegment::distanceFromStretch(p, points.point(i - 1), points.point(i)));
    if (closed && count > 2) {
        const double closing = MSimpleLineSegment::distanceFromStretch(p, points.point(count - 1), points.point(0));
        nearest = std::min(nearest, closing);
    }
    return nearest;
}

// The leaves of the shape in drawing order, each mark's two parts noted
// with the place of its disc.
void collectLeavesAndMarks(const MShape& shape, std::vector<MGeometryElement*>& leaves,
                           std::vector<std::pair<MOpenCircleMark, size_t>>& marks)
{
    for (int i = 0; i < shape.elementCount(); ++i) {
        MGeometryElement* child = shape.elementAt(i);
        if (const std::optional<MOpenCircleMark> mark = MOpenCircleMark::at(shape, i)) {
            marks.emplace_back(*mark, leaves.size());
            leaves.push_back(child);
            leaves.push_back(shape.elementAt(++i));
        } else if (const auto* nested = dynamic_cast<const MShape*>(child)) {
            collectLeavesAndMarks(*nested, leaves, marks);
        } else {
            leaves.push_back(child);
        }
    }
}

} // namespace

MOpenCircleMark::MOpenCircleMark(const MShape& holder, const MPointElement& disc, const MSimpleCircle& ring)
    : m_holder(&holder), m_disc(&disc), m_ring(&ring),
      m_ownShape(holder.elementCount() == 2 && holder.name().isEmpty())
{
}

std::unique_ptr<MShape> MOpenCircleMark::make(const MPoint& centre, int ringColor)
{
    auto mark = std::make_unique<MShape>(CString());
    auto* disc = mark->addElement(new MPointElement(centre, CString()));
    disc->setStyle(opaqueStyle(kFillColor, kDiscDiameter));
    auto* ring = mark->addElement(new MSimpleCircle(centre, kRingRadius, CString()));
    ring->setStyle(opaqueStyle(ringColor, kRingWidth));
    return mark;
}

std::optional<MOpenCircleMark> MOpenCircleMark::at(const MShape& holder, int index)
{
    const auto* disc = dynamic_cast<const MPointElement*>(holder.elementAt(index));
    if (!disc || disc->style().colorRef() != kFillColor)
        return std::nullopt;
    const auto* ring = dynamic_cast<const MSimpleCircle*>(holder.elementAt(index + 1));
    if (!ring)
        return std::nullopt;
    const MOpenCircleMark mark(holder, *disc, *ring);
    if (!mark.standsAt(ring->centre()))
        return std::nullopt;
    return mark;
}

std::optional<MOpenCircleMark> MOpenCircleMark::ownedBy(const MGeometryElement& element)
{
    const auto* shape = dynamic_cast<const MShape*>(&element);
    if (!shape)
        return std::nullopt;
    const std::optional<MOpenCircleMark> mark = at(*shape, 0);
    return mark && mark->isOwnShape() ? mark : std::nullopt;
}

std::vector<MOpenCircleMark> MOpenCircleMark::findIn(const MShape& tree, int first)
{
    std::vector<MOpenCircleMark> marks;
    for (int i = std::max(first, 0); i < tree.elementCount(); ++i) {
        if (const std::optional<MOpenCircleMark> mark = at(tree, i)) {
            marks.push_back(*mark);
            ++i;
        } else if (const auto* nested = dynamic_cast<const MShape*>(tree.elementAt(i))) {
            const std::vector<MOpenCircleMark> inner = findIn(*nested);
            marks.insert(marks.end(), inner.begin(), inner.end());
        }
    }
    return marks;
}

std::vector<MGeometryElement*> MOpenCircleMark::drawingOrder(const MShape& figure)
{
    std::vector<MGeometryElement*> leaves;
    std::vector<std::pair<MOpenCircleMark, size_t>> marks;
    collectLeavesAndMarks(figure, leaves, marks);
    if (marks.empty() || double(marks.size()) * double(leaves.size()) > kMaxMarkComparisons)
        return leaves;

    // The marks keep their order among themselves: a ring drawn over a
    // neighbouring circle is no line through it.
    std::vector<bool> markPart(leaves.size(), false);
    for (const auto& [mark, at] : marks)
        markPart[at] = markPart[at + 1] = true;
    std::vector<bool> last(leaves.size(), false);
    bool anyLast = false;
    for (const auto& [mark, at] : marks) {
        for (size_t i = at + 2; i < leaves.size(); ++i) {
            if (!markPart[i] && mark.isReachedBy(*leaves[i])) {
                last[at] = last[at + 1] = anyLast = true;
                break;
            }
        }
    }
    if (!anyLast)
        return leaves;
    std::vector<MGeometryElement*> order;
    order.reserve(leaves.size());
    for (const bool later : {false, true}) {
        for (size_t i = 0; i < leaves.size(); ++i) {
            if (last[i] == later)
                order.push_back(leaves[i]);
        }
    }
    return order;
}

MPoint MOpenCircleMark::centre() const
{
    return m_disc->position();
}

bool MOpenCircleMark::standsAt(const MPoint& point) const
{
    const MPoint at = centre();
    return std::abs(at.x - point.x) <= kSamePointReach && std::abs(at.y - point.y) <= kSamePointReach;
}

void MOpenCircleMark::deleteFrom(MShape& tree) const
{
    if (isOwnShape() && m_holder != &tree) {
        tree.deleteElement(m_holder);
        return;
    }
    tree.deleteElement(m_disc);
    tree.deleteElement(m_ring);
}

bool MOpenCircleMark::drawnAlike(const MOpenCircleMark& other) const
{
    return MShape::leavesDrawnAlike(*m_disc, *other.m_disc) && MShape::leavesDrawnAlike(*m_ring, *other.m_ring);
}

bool MOpenCircleMark::isReachedBy(const MGeometryElement& leaf) const
{
    if (drawsNoStroke(leaf))
        return false;
    // Whole widths rather than half: the line-thickness preference widens
    // every pen.
    const double reach = m_ring->radius() + m_ring->style().width() + leaf.style().width();
    const MPoint at = centre();
    int left = 0, right = 0, bottom = 0, top = 0;
    if (!leaf.getExtent(IntPoint(0, 0), left, right, bottom, top, true) || left > at.x + reach
        || right < at.x - reach || bottom > at.y + reach || top < at.y - reach)
        return false;
    // A curve's box holds most of the plane: its points tell.
    if (const auto* segment = dynamic_cast<const MSimpleLineSegment*>(&leaf))
        return segment->distanceFromSegment(at) <= reach;
    if (const auto* polygon = dynamic_cast<const MSimplePolygon*>(&leaf))
        return distanceFromChain(at, *polygon, true) <= reach;
    if (const auto* points = dynamic_cast<const MPointListElement*>(&leaf);
        points && !dynamic_cast<const MSimpleBezierFigure*>(&leaf))
        return distanceFromChain(at, *points, false) <= reach;
    // Ellipses, arcs and Bezier paths are taken at their boxes.
    return true;
}
