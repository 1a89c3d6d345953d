/*
 * Keeps a tree of figure elements in which a shape owns its children and may itself hold shapes.
 * Transforms, styles, extents and drawing run by handing the call to the children in list order,
 * so list order is also drawing order. Children enter and leave as raw pointers whose ownership
 * passes with them, and the adoption and move checks keep the tree free of cycles. Extents are
 * recomputed from the children on request rather than stored here, and anchored drawing combines
 * them with the anchor mode to place the figure in a line of text. Copying and loading build a
 * complete new child list before installing it.
 */
#include "geometry/MShape.h"

#include "core/CArchive.h"
#include "core/GeometryNotation.h"
#include "core/MException.h"
#include "geometry/MLabel.h"
#include "geometry/MLabelLayout.h"
#include "math/values/MDrawContext.h"
#include "math/values/MExtent.h"
#include "math/values/MFonts.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"

#include <QFont>

#include "core/NumericUtilities.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The smallest child reference in a record is one tag word.
constexpr qint64 kMinChildReferenceBytes = 2;

// Weight of the hash sum against the leaf count in positionHash.
constexpr uint32_t kLeafHashWeight = 21u;

// The text whose ascent figures are aligned with.
constexpr char kAlignmentSample[] = "Text";

} // namespace

IMPLEMENT_RUNTIME_CLASS(MShape, CObject, 1)

MShape::MShape(const CString& name) : MGeometryElement(name) {}

MShape::MShape(MGeometryElement* element, const CString& name) : MGeometryElement(name)
{
    addElement(element);
}

MShape::MShape(const MShape& other) : MGeometryElement(other)
{
    copyFrom(other);
}

MShape& MShape::operator=(const MShape& other)
{
    copyFrom(other);
    return *this;
}

MShape::~MShape() = default;

void MShape::copyFrom(const MShape& other)
{
    if (&other == this)
        return;
    // The source may lie inside this tree: copy it before dropping anything.
    std::vector<std::unique_ptr<MGeometryElement>> copies;
    copies.reserve(other.m_elements.size());
    for (const auto& child : other.m_elements) {
        // A child for which copyFigureElement gives null is left out, so the copy may hold fewer
        // children than its source.
        if (auto copy = copyFigureElement(*child))
            copies.push_back(std::move(copy));
    }
    const int32_t anchorMode = other.m_anchorMode;
    copyAttributes(other);
    // The noun is asked of the source, so a derived figure copied into a plain MShape still
    // describes itself as what it was. A description that copyAttributes brought along wins.
    if (description().isEmpty())
        setDescription(other.kindNoun());
    // This drops the old children, and the source may be among them. Nothing after this line may
    // read other, which is why its anchor mode was fetched earlier.
    m_elements = std::move(copies);
    m_anchorMode = anchorMode;
}

void MShape::copyElementsFrom(const MShape& other)
{
    // Counted first, so that copying a shape's children into itself ends.
    const size_t count = other.m_elements.size();
    std::vector<std::unique_ptr<MGeometryElement>> copies;
    copies.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        if (auto copy = copyFigureElement(*other.m_elements[i]))
            copies.push_back(std::move(copy));
    }
    // Unlike copyFrom, this adds to the children already present and leaves the shape's own
    // attributes and anchor mode alone.
    for (auto& copy : copies)
        m_elements.push_back(std::move(copy));
}

// --- Children ------------------------------------------------------------------------

bool MShape::treeHolds(const MGeometryElement* element) const
{
    // A shape counts as held by itself. The move methods rely on this to turn a move onto the same
    // shape into a no-op.
    if (element == this)
        return true;
    for (const auto& child : m_elements) {
        if (child.get() == element)
            return true;
        if (const auto* shape = dynamic_cast<const MShape*>(child.get()); shape && shape->treeHolds(element))
            return true;
    }
    return false;
}

bool MShape::canAdopt(const MGeometryElement* element) const
{
    if (!element || element == this)
        return false;
    // A shape holding this one would make the tree a cycle.
    const auto* shape = dynamic_cast<const MShape*>(element);
    return !shape || !shape->treeHolds(this);
}

bool MShape::appendElement(MGeometryElement* element)
{
    return insertElementAt(elementCount(), element) != nullptr;
}

// Takes ownership only when it adds the element. A null result means refusal, and the caller still
// owns the pointer; the element must not belong to another owner when it is handed in.
MGeometryElement* MShape::insertElementAt(int n, MGeometryElement* element)
{
    if (!canAdopt(element))
        return nullptr;
    const auto isElement = [element](const auto& child) { return child.get() == element; };
    // An element that is already a direct child stays where it is and is reported as success;
    // wrapping it in a second unique_ptr would delete it twice.
    if (std::any_of(m_elements.begin(), m_elements.end(), isElement))
        return element;
    std::unique_ptr<MGeometryElement> owned(element);
    // An index outside the list, negative ones included, appends: with three children, 1 inserts
    // before the second, while 3 and -1 both add at the end.
    if (n >= 0 && n < elementCount())
        m_elements.insert(m_elements.begin() + n, std::move(owned));
    else
        m_elements.push_back(std::move(owned));
    return element;
}

MShape* MShape::addShapeCopy(const MShape& shape)
{
    // Constructing an MShape from the reference gives a plain MShape whatever the argument's
    // class; the children are copied as figures of their own.
    return addElement(new MShape(shape));
}

MGeometryElement* MShape::elementAt(int n) const
{
    if (n < 0 || n >= elementCount())
        return nullptr;
    return m_elements[size_t(n)].get();
}

MGeometryElement* MShape::takeElementAt(int n)
{
    if (n < 0 || n >= elementCount())
        return nullptr;
    // Releasing first leaves an empty slot, so erasing it destroys nothing and the caller becomes
    // the owner.
    MGeometryElement* element = m_elements[size_t(n)].release();
    m_elements.erase(m_elements.begin() + n);
    return element;
}

bool MShape::deleteElementAt(int n)
{
    std::unique_ptr<MGeometryElement> element(takeElementAt(n));
    return element != nullptr;
}

// Searches by address alone and never reads through the argument. Direct children are checked
// before any nested shape is entered, and the result carries ownership out of whichever level held
// it.
std::unique_ptr<MGeometryElement> MShape::unlink(const MGeometryElement* element)
{
    for (auto it = m_elements.begin(); it != m_elements.end(); ++it) {
        if (it->get() == element) {
            std::unique_ptr<MGeometryElement> found = std::move(*it);
            m_elements.erase(it);
            return found;
        }
    }
    for (const auto& child : m_elements) {
        if (auto* shape = dynamic_cast<MShape*>(child.get())) {
            if (auto found = shape->unlink(element))
                return found;
        }
    }
    return nullptr;
}

MGeometryElement* MShape::removeElement(const MGeometryElement* element)
{
    if (!element || element == this)
        return nullptr;
    return unlink(element).release();
}

bool MShape::deleteElement(const MGeometryElement* element)
{
    std::unique_ptr<MGeometryElement> removed(removeElement(element));
    return removed != nullptr;
}

// Depth first in list order, with a shape tested before its contents, so the first match in
// drawing order wins and may be this shape itself.
const MGeometryElement* MShape::findElement(const CString& name, bool ignoreCase) const
{
    if (hasName(name, ignoreCase))
        return this;
    for (const auto& child : m_elements) {
        if (const auto* shape = dynamic_cast<const MShape*>(child.get())) {
            if (const MGeometryElement* found = shape->findElement(name, ignoreCase))
                return found;
        } else if (child->hasName(name, ignoreCase)) {
            return child.get();
        }
    }
    return nullptr;
}

MGeometryElement* MShape::findElement(const CString& name, bool ignoreCase)
{
    // as_const selects the const overload; without it this method would call itself without end.
    return const_cast<MGeometryElement*>(std::as_const(*this).findElement(name, ignoreCase));
}

// Visits descendants in the same order as findElement, so both settle on the same element when
// names repeat. This shape's own name is not tested here.
std::unique_ptr<MGeometryElement> MShape::unlinkNamed(const CString& name, bool ignoreCase)
{
    for (auto it = m_elements.begin(); it != m_elements.end(); ++it) {
        if ((*it)->hasName(name, ignoreCase)) {
            std::unique_ptr<MGeometryElement> found = std::move(*it);
            m_elements.erase(it);
            return found;
        }
        if (auto* shape = dynamic_cast<MShape*>(it->get())) {
            if (auto found = shape->unlinkNamed(name, ignoreCase))
                return found;
        }
    }
    return nullptr;
}

MGeometryElement* MShape::takeElementNamed(const CString& name, bool ignoreCase)
{
    // When this shape bears the name, findElement would return the shape itself, which cannot be
    // taken out of itself. Null is returned even if a descendant has the same name.
    if (hasName(name, ignoreCase))
        return nullptr;
    return unlinkNamed(name, ignoreCase).release();
}

bool MShape::deleteElementNamed(const CString& name, bool ignoreCase)
{
    std::unique_ptr<MGeometryElement> taken(takeElementNamed(name, ignoreCase));
    return taken != nullptr;
}

void MShape::takeAllElementsFrom(MShape& other)
{
    // Covers other being this shape and other containing it; in the second case the move could
    // make this shape its own child.
    if (other.treeHolds(this))
        return;
    for (auto& child : other.m_elements)
        m_elements.push_back(std::move(child));
    other.m_elements.clear();
}

void MShape::moveSimplePolygonsTo(MShape* target)
{
    // A target inside this tree, or this shape itself, leaves everything as it was. The test comes
    // before collecting, because collecting already takes the polygons out of the tree.
    if (target && treeHolds(target))
        return;
    std::vector<std::unique_ptr<MGeometryElement>> polygons;
    collectSimplePolygons(polygons);
    // With no target, the collected polygons are destroyed along with the local vector, so passing
    // null deletes them.
    if (!target)
        return;
    for (auto& polygon : polygons)
        target->m_elements.push_back(std::move(polygon));
}

void MShape::moveSimpleLineSegmentsTo(MShape* target)
{
    if (target && treeHolds(target))
        return;
    std::vector<std::unique_ptr<MGeometryElement>> segments;
    collectSimpleLineSegments(segments);
    // As with polygons, a null target means the collected segments are deleted on return.
    if (!target)
        return;
    for (auto& segment : segments)
        target->m_elements.push_back(std::move(segment));
}

void MShape::deleteAllElements()
{
    // Unlinked before they die, so that nothing reaches a half-destroyed list.
    std::vector<std::unique_ptr<MGeometryElement>> doomed = std::move(m_elements);
    m_elements.clear();
}

// --- Transforms ------------------------------------------------------------------------

void MShape::scale(double factor)
{
    for (const auto& child : m_elements)
        child->scale(factor);
}

void MShape::rotate(const MPoint& centre, double degrees)
{
    // The centre may be a point of a child that the loop moves.
    const MPoint fixedCentre(centre);
    for (const auto& child : m_elements)
        child->rotate(fixedCentre, degrees);
}

void MShape::moveBy(double dx, double dy)
{
    for (const auto& child : m_elements)
        child->moveBy(dx, dy);
}

void MShape::projectFrom3D(double depth, double angle1, double angle2)
{
    for (const auto& child : m_elements)
        child->projectFrom3D(depth, angle1, angle2);
}

void MShape::applyLinearMap(const MVector& u, const MVector& v)
{
    // Copied for the same reason rotate copies its centre: the vectors may refer to data that a
    // child changes during the loop.
    const MVector fixedU(u);
    const MVector fixedV(v);
    for (const auto& child : m_elements)
        child->applyLinearMap(fixedU, fixedV);
}

void MShape::applyStyleToAll()
{
    for (const auto& child : m_elements) {
        // The child must get the style before the recursion, since the nested call passes on the
        // child's own style.
        child->setStyle(style());
        if (auto* shape = dynamic_cast<MShape*>(child.get()))
            shape->applyStyleToAll();
    }
}

void MShape::scaleToHeight(double height)
{
    const IntPoint size = extentSize();
    // A figure without height has no usable factor and stays unchanged. Width scales along: 100 by
    // 50 brought to height 200 is scaled by 4 and becomes 400 by 200.
    if (size.y > 0)
        scale(height / size.y);
}

void MShape::scaleToWidth(double width)
{
    const IntPoint size = extentSize();
    if (size.x > 0)
        scale(width / size.x);
}

// Applies area, height and width limits in turn, measuring again after each change; a limit of
// zero or less is ignored. Each step only shrinks, so a limit already met stays met.
void MShape::shrinkToFit(double maxArea, double maxHeight, double maxWidth)
{
    IntPoint size = extentSize();
    const double area = double(size.x) * double(size.y);
    if (maxArea > 0 && area > maxArea) {
        // Area grows with the square of the factor, hence the root: 400 by 100 with a limit of
        // 10000 gives sqrt(0.25), so 200 by 50.
        scale(std::sqrt(maxArea / area));
        size = extentSize();
    }
    if (maxHeight > 0 && size.y > maxHeight) {
        scaleToHeight(maxHeight);
        size = extentSize();
    }
    if (maxWidth > 0 && size.x > maxWidth)
        scaleToWidth(maxWidth);
}

// --- Drawing ----------------------------------------------------------------------------

IntPoint MShape::drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly)
{
    if (!measureOnly) {
        // A coordinate plane, even one copied as a plain figure, draws its
        // labels after all its lines; the figures inside it leave that to it.
        if (!MLabelDrawDeferral::isOpen() && isCoordinatePlane(*this)) {
            drawWithLabelsLast(*this, context, position);
            return extentSize();
        }
        const IntPoint at = position;
        for (const auto& child : m_elements)
            child->drawElement(context, at, false);
    }
    return extentSize();
}

// Joins the children's boxes, skipping those that report none. When no child has an extent the
// result is false and the four outputs are left untouched, so callers must test it before using
// them.
bool MShape::getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                       bool includePenWidth) const
{
    bool found = false;
    for (const auto& child : m_elements) {
        int l = 0, r = 0, b = 0, t = 0;
        if (!child->getExtent(origin, l, r, b, t, includePenWidth))
            continue;
        if (!found) {
            left = l;
            right = r;
            bottom = b;
            top = t;
            found = true;
        } else {
            left = std::min(left, l);
            right = std::max(right, r);
            bottom = std::min(bottom, b);
            top = std::max(top, t);
        }
    }
    return found;
}

int MShape::positionHash() const
{
    uint32_t sum = 0;
    uint32_t leaves = 0;
    // Iterative walk: the hash sums through nested shapes without asking them.
    std::vector<const MShape*> pending{this};
    while (!pending.empty()) {
        const MShape* shape = pending.back();
        pending.pop_back();
        for (const auto& child : shape->m_elements) {
            if (const auto* nested = dynamic_cast<const MShape*>(child.get())) {
                pending.push_back(nested);
            } else {
                // Unsigned arithmetic lets the sum wrap without undefined behaviour. Being a sum,
                // it ignores order and nesting: leaves hashing to 3 and 4 give 21 * 7 + 2 = 149
                // however they are grouped.
                sum += uint32_t(child->positionHash());
                ++leaves;
            }
        }
    }
    return int(kLeafHashWeight * sum + leaves);
}

CString MShape::debugDump(int depth) const
{
    CString dump = MGeometryElement::debugDump(depth);
    for (const auto& child : m_elements)
        dump += child->debugDump(depth + 1);
    return dump;
}

IntPoint MShape::drawAtTopLeft(MDrawContext& context, const IntPoint& position, bool measureOnly)
{
    int left = 0, right = 0, bottom = 0, top = 0;
    IntPoint at = position;
    // Shifts the origin so the box's corner lands on position: with left -20 and top 80, position
    // (100, 100) draws at (120, 20). Without an extent the position is used as it is.
    if (getExtent(IntPoint(), left, right, bottom, top, false))
        at = IntPoint(position.x - left, position.y - top);
    return drawElement(context, at, measureOnly);
}

MExtent& MShape::drawAnchored(MExtent& extent, MDrawContext& context, IntPoint& position, bool measureOnly)
{
    int left = 0, right = 0, bottom = 0, top = 0;
    if (!getExtent(IntPoint(), left, right, bottom, top, false)) {
        extent = MExtent();
        return extent;
    }
    // Coordinates from a file may lie anywhere in the int range, so sizes
    // and offsets are worked out wide and saturate.
    const auto saturated = [](double value) { return truncateToInt(value); };
    // Both edges belong to the box, so left 0 and right 99 make a width of 100.
    const int width = saturated(double(right) - left + 1);
    int height = saturated(double(top) - bottom + 1);
    // The default is hanging: the top edge sits at position.y and the whole height counts as
    // descent. The two modes below replace this.
    int descent = height;
    IntPoint at(saturated(double(position.x) - left), saturated(double(position.y) - top));
    if (m_anchorMode == AnchorStanding) {
        descent = 0;
        at.y = saturated(double(position.y) - bottom);
    } else if (m_anchorMode == AnchorTextBaseline) {
        // Here y = 0 of the figure is the baseline. Bottom 10 and top 60 give height 60, descent
        // 0; bottom -50 and top -10 give height 50, all of it descent; bottom -20 and top 60 give
        // height 81, descent 20.
        if (bottom > 0) {
            height = top;
            descent = 0;
        } else if (top < 0) {
            height = saturated(-double(bottom));
            descent = height;
        } else {
            descent = saturated(-double(bottom));
        }
        at.y = position.y;
    }
    // The cap limits only the reported extent; the drawing origin keeps its uncapped value.
    extent = MExtent(std::min(width, kMaxAnchoredExtent), std::min(height, kMaxAnchoredExtent),
                     std::clamp(descent, -kMaxAnchoredExtent, kMaxAnchoredExtent));
    if (!measureOnly) {
        drawElement(context, at, false);
        if (isManualEdit()) {
            const NotationSign sign = notationSign(manualEditText());
            if (!sign.character.isEmpty())
                context.drawTextForCopying(cachedTimesFont(), sign.character,
                                           IntPoint(saturated(double(at.x) + sign.left), at.y));
        }
        // Only drawing moves the caller's position on to where the next item starts; measuring
        // leaves it alone.
        position.x = saturated(double(position.x) + extent.width());
    }
    return extent;
}

void MShape::alignWithText(int pixelSize)
{
    MDrawContext context;
    context.setZoom(0, 1);
    QFont font = cachedTimesFont();
    font.setPixelSize(pixelSize > 0 ? pixelSize : kAlignTextPixelSize);
    const MExtent text = context.measureText(font, QString::fromLatin1(kAlignmentSample));
    // The corner goes to the origin first so that the following move puts the top edge exactly at
    // the ascent: with an ascent of 40 the top ends at y = 40, level with the text once the
    // baseline mode is set.
    moveCornerToOrigin(TopLeft);
    moveBy(0, text.ascent());
    m_anchorMode = AnchorTextBaseline;
}

QList<MPrintable*> MShape::children() const
{
    QList<MPrintable*> list;
    for (const auto& child : m_elements)
        list += child->children();
    return list;
}

// --- Archive ----------------------------------------------------------------------------

void MShape::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeCount(uint32_t(m_elements.size()));
        for (const auto& child : m_elements)
            ar.writeObject(child.get());
        ar.writeInt(m_anchorMode);
        return;
    }

    const int32_t schema = ar.readInt();
    if (schema > kSchema)
        throwFutureVersion();
    // The old children go before any new one is read, so a load that throws part way leaves the
    // shape with no children.
    deleteAllElements();
    const qint64 countOffset = ar.position();
    const uint32_t count = ar.readCount();
    ar.trace(MArchiveEvent::Count, countOffset, 0, count);
    // The count comes from the file, so it is checked against the least room its references could
    // take before memory is reserved for it.
    ar.requireCount(count, kMinChildReferenceBytes);
    std::vector<std::unique_ptr<MGeometryElement>> loaded;
    loaded.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        // A null reference holds no child: nothing to keep.
        if (auto* child = readOwnedObject<MGeometryElement>(ar))
            loaded.emplace_back(child);
    }
    // Installed only after every reference has been read; until then the local vector owns the new
    // children and frees them if reading throws.
    m_elements = std::move(loaded);
    // Records with a schema below kSchema carry no anchor mode, so none is read and the figure
    // hangs.
    m_anchorMode = schema >= kSchema ? ar.readInt() : int32_t(AnchorHanging);
}
