#include "geometry/MOpenCircleMark.h"

#include "geometry/MElementStyle.h"
#include "geometry/MPointElement.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleCircle.h"

#include <algorithm>
#include <cmath>

namespace {

MElementStyle opaqueStyle(int color, int width)
{
    MElementStyle style(color, width, MElementStyle::DefaultPenStyle);
    style.setColor(color, kOpaque);
    return style;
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
