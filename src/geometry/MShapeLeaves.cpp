// The operations of a shape that depend on the classes of its leaves:
// copying children as their figure classes, matching leaves, collecting
// labels and segments, colours and widths.

#include "geometry/MShape.h"

#include "core/AngleUtilities.h"
#include "geometry/MElementStyle.h"
#include "core/CObList.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "geometry/MArc.h"
#include "geometry/MBezierFigure.h"
#include "geometry/MCircle.h"
#include "geometry/MDimensionSolids.h"
#include "geometry/MFixedCharacterGrid.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MParallelAndTransversal.h"
#include "geometry/MPointElement.h"
#include "geometry/MPolyLine.h"
#include "geometry/MPolygon.h"
#include "geometry/MPrism.h"
#include "geometry/MQuadrilaterals.h"
#include "geometry/MRoundSolids.h"
#include "geometry/MRoundedRect.h"
#include "geometry/MSimpleArc.h"
#include "geometry/MSimpleBezierFigure.h"
#include "geometry/MSimpleCircle.h"
#include "geometry/MSimpleEllipse.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolyLine.h"
#include "geometry/MSimplePolygon.h"
#include "geometry/MSpiral.h"
#include "geometry/MSvgElement.h"
#include "geometry/MTriangle.h"
#include "geometry/MTriangularPrismEx.h"
#include "graphs/M3DGraph.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "math/values/MPoint.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <typeinfo>
#include <vector>

namespace {

// --- Copying ---------------------------------------------------------------------------

// A figure class a child may be copied as: whether the child is one, and
// its copy as that class (null when the copy cannot be made).
struct Copier
{
    bool (*isInstance)(const MGeometryElement&);
    std::unique_ptr<MGeometryElement> (*copy)(const MGeometryElement&);
};

template <class T>
bool isCopierInstance(const MGeometryElement& element)
{
    return dynamic_cast<const T*>(&element) != nullptr;
}

template <class T>
std::unique_ptr<MGeometryElement> copyInstance(const MGeometryElement& element)
{
    return std::make_unique<T>(static_cast<const T&>(element));
}

// The solids that remember their dimensions have no copy constructor: they
// are copied through their records, keeping their class and dimensions.
template <class T>
std::unique_ptr<MGeometryElement> cloneInstanceThroughRecord(const MGeometryElement& element)
{
    return std::unique_ptr<MGeometryElement>(cloneAs<T>(&static_cast<const T&>(element)));
}

template <class T>
constexpr Copier copyAs()
{
    return {&isCopierInstance<T>, &copyInstance<T>};
}

template <class T>
constexpr Copier cloneThroughRecord()
{
    return {&isCopierInstance<T>, &cloneInstanceThroughRecord<T>};
}

constexpr Copier kCopiers[] = {
    copyAs<MLabel>(),
    copyAs<MPointElement>(),
    copyAs<MSimpleLineSegment>(),
    copyAs<MSimpleArc>(),
    copyAs<MSimpleCircle>(),
    copyAs<MSimplePolygon>(),
    copyAs<MSimpleBezierFigure>(),
    copyAs<MSimpleEllipse>(),
    copyAs<MSimplePolyLine>(),
    copyAs<MSvgElement>(),
    copyAs<MTriangle>(),
    copyAs<MSquare>(),
    copyAs<MRectangle>(),
    copyAs<MRhombus>(),
    copyAs<MParallelogram>(),
    copyAs<MTrapezoid>(),
    copyAs<MKite>(),
    copyAs<MQuadrilateral>(),
    copyAs<MLineSegment>(),
    copyAs<MArc>(),
    copyAs<MCircle>(),
    copyAs<MPolygon>(),
    copyAs<MParallelAndTransversal>(),
    copyAs<MGeometryGraph>(),
    copyAs<MCone>(),
    copyAs<MCylinder>(),
    copyAs<MSphere>(),
    cloneThroughRecord<MTriangularPrismEx>(),
    cloneThroughRecord<MRectangularPrismEx>(),
    cloneThroughRecord<MPolygonPrismEx>(),
    cloneThroughRecord<MTriangularPyramidEx>(),
    cloneThroughRecord<MRectangularPyramidEx>(),
    cloneThroughRecord<MPolygonPyramidEx>(),
    copyAs<MRectangularPyramid>(),
    copyAs<MPyramid>(),
    copyAs<MRectangularPrism>(),
    copyAs<MPrism>(),
    copyAs<MSpiral>(),
    copyAs<MRoundedRect>(),
    copyAs<MBezierFigure>(),
    copyAs<MPolyLine>(),
    copyAs<MFixedCharacterGrid>(),
    copyAs<M3DGraph>(),
    copyAs<MShape>(),
};
static_assert(std::size(kCopiers) <= 64, "one bit per figure class");

// The figure classes a child is an instance of, one bit per copier, most
// derived first. Like a leaf's comparable classes they follow from the
// dynamic type and are found once per type on each thread: a copy of a
// graph copies hundreds of children, each of which would otherwise be
// tried against the classes with one dynamic cast after another.
uint64_t copierClasses(const MGeometryElement& element)
{
    struct TypeClasses
    {
        const std::type_info* type;
        uint64_t classes;
    };
    thread_local std::vector<TypeClasses> known;
    const std::type_info* type = &typeid(element);
    for (const TypeClasses& entry : known) {
        if (entry.type == type)
            return entry.classes;
    }
    uint64_t classes = 0;
    for (size_t i = 0; i < std::size(kCopiers); ++i) {
        if (kCopiers[i].isInstance(element))
            classes |= uint64_t(1) << i;
    }
    known.push_back(TypeClasses{type, classes});
    return classes;
}

// --- Matching --------------------------------------------------------------------------

// A comparable leaf class: whether a leaf is one, and its comparison of two
// leaves known to be of it.
struct LeafMatcher
{
    bool (*isInstance)(const MGeometryElement&);
    bool (*same)(const MGeometryElement&, const MGeometryElement&);
};

template <class T>
bool isInstanceOf(const MGeometryElement& element)
{
    return dynamic_cast<const T*>(&element) != nullptr;
}

template <class T, bool (T::*same)(const T&) const>
bool sameInstances(const MGeometryElement& a, const MGeometryElement& b)
{
    return (static_cast<const T&>(a).*same)(static_cast<const T&>(b));
}

template <class T, bool (T::*same)(const T&) const>
constexpr LeafMatcher matcherOf()
{
    return {&isInstanceOf<T>, &sameInstances<T, same>};
}

// The leaf classes that compare; pictures are not among them.
constexpr LeafMatcher kMatchers[] = {
    matcherOf<MLabel, &MLabel::equals>(),
    matcherOf<MPointElement, &MPointElement::samePosition>(),
    matcherOf<MSimpleLineSegment, &MSimpleLineSegment::sameEndpoints>(),
    matcherOf<MSimpleArc, &MSimpleArc::sameArc>(),
    matcherOf<MSimpleCircle, &MSimpleCircle::sameCircle>(),
    matcherOf<MSimpleEllipse, &MSimpleEllipse::samePoints>(),
    matcherOf<MSimplePolygon, &MSimplePolygon::samePoints>(),
    matcherOf<MSimpleBezierFigure, &MSimpleBezierFigure::samePoints>(),
    matcherOf<MSimplePolyLine, &MSimplePolyLine::samePoints>(),
};
static_assert(std::size(kMatchers) <= 32, "one bit per comparable class");

// The comparable classes a leaf is an instance of, one bit per matcher.
// They follow from the leaf's dynamic type, and a thread meets few types:
// each type's bits are found once, as a graph of hundreds of leaves would
// otherwise cost nine dynamic casts a leaf every time it is compared. The
// table is keyed by the type's record; should one type have two records,
// it only gets two entries.
uint32_t comparableClasses(const MGeometryElement& leaf)
{
    struct TypeClasses
    {
        const std::type_info* type;
        uint32_t classes;
    };
    thread_local std::vector<TypeClasses> known;
    const std::type_info* type = &typeid(leaf);
    for (const TypeClasses& entry : known) {
        if (entry.type == type)
            return entry.classes;
    }
    uint32_t classes = 0;
    for (size_t i = 0; i < std::size(kMatchers); ++i) {
        if (kMatchers[i].isInstance(leaf))
            classes |= uint32_t(1) << i;
    }
    known.push_back(TypeClasses{type, classes});
    return classes;
}

// A leaf with its comparable classes, found once: a comparison of two
// graphs matches hundreds of leaves, and a class test is a dynamic cast
// that compares type names.
struct ClassedLeaf
{
    const MGeometryElement* leaf = nullptr;
    uint32_t classes = 0;
};

bool classedLeavesMatch(const ClassedLeaf& a, const ClassedLeaf& b)
{
    for (uint32_t common = a.classes & b.classes; common != 0; common &= common - 1) {
        if (kMatchers[std::countr_zero(common)].same(*a.leaf, *b.leaf))
            return true;
    }
    return false;
}

// Whether every leaf of `from` matches some leaf of `in`. Shapes compared
// are mostly alike leaf for leaf, in the same order (two graphs of one
// window differ in a curve or two), so the leaf after the one matched last
// is tried before the whole list is searched. Each comparison takes the
// searched leaf first, as containsMatch does.
bool everyClassedLeafMatched(const std::vector<ClassedLeaf>& from, const std::vector<ClassedLeaf>& in)
{
    size_t next = 0;
    for (const ClassedLeaf& leaf : from) {
        if (next < in.size() && classedLeavesMatch(in[next], leaf)) {
            ++next;
            continue;
        }
        const auto found = std::find_if(in.begin(), in.end(), [&leaf](const ClassedLeaf& candidate) {
            return classedLeavesMatch(candidate, leaf);
        });
        if (found == in.end())
            return false;
        next = size_t(found - in.begin()) + 1;
    }
    return true;
}

// --- Walking the leaves ---------------------------------------------------------------

// Calls `visit` for every leaf, depth first in child order, until it
// returns true; returns whether it did.
template <class Visit>
bool anyLeaf(const MShape& shape, Visit&& visit)
{
    for (const auto& child : shape.elements()) {
        if (const auto* nested = dynamic_cast<const MShape*>(child.get())) {
            if (anyLeaf(*nested, visit))
                return true;
        } else if (visit(*child)) {
            return true;
        }
    }
    return false;
}

template <class Visit>
void forEachLeaf(const MShape& shape, Visit&& visit)
{
    anyLeaf(shape, [&visit](const MGeometryElement& leaf) {
        visit(const_cast<MGeometryElement&>(leaf));
        return false;
    });
}

template <class T>
bool holdsLeafOf(const MShape& shape)
{
    return anyLeaf(shape, [](const MGeometryElement& leaf) { return dynamic_cast<const T*>(&leaf) != nullptr; });
}

// Every leaf of class T, depth first.
template <class T>
QList<T*> leavesOf(const MShape& shape)
{
    QList<T*> found;
    forEachLeaf(shape, [&found](MGeometryElement& leaf) {
        if (auto* typed = dynamic_cast<T*>(&leaf))
            found.append(typed);
    });
    return found;
}

// Every leaf with its comparable classes, depth first.
std::vector<ClassedLeaf> classedLeaves(const MShape& shape)
{
    std::vector<ClassedLeaf> leaves;
    forEachLeaf(shape, [&leaves](const MGeometryElement& leaf) {
        leaves.push_back(ClassedLeaf{&leaf, comparableClasses(leaf)});
    });
    return leaves;
}

// The mirror lines of randomlyReflectAndRotate: long enough to give them a
// direction.
constexpr double kShapeMirrorLength = 2000.0;
constexpr int kEvenOdds = 50;

} // namespace

std::unique_ptr<MGeometryElement> copyFigureElement(const MGeometryElement& element)
{
    for (uint64_t classes = copierClasses(element); classes != 0; classes &= classes - 1) {
        if (auto copied = kCopiers[std::countr_zero(classes)].copy(element))
            return copied;
    }
    return nullptr;
}

MLineSegment* MShape::addLineSegmentCopy(const MLineSegment& segment)
{
    return addElement(new MLineSegment(segment));
}

MRectangle* MShape::addRectangleCopy(const MRectangle& rectangle)
{
    return addElement(new MRectangle(rectangle));
}

MTriangle* MShape::addTriangleCopy(const MTriangle& triangle)
{
    return addElement(new MTriangle(triangle));
}

MSimpleLineSegment* MShape::addSimpleLineSegmentCopy(const MSimpleLineSegment& segment)
{
    return addElement(new MSimpleLineSegment(segment));
}

MSimplePolyLine* MShape::addSimplePolyLineCopy(const MSimplePolyLine& polyLine)
{
    return addElement(new MSimplePolyLine(polyLine));
}

MGeometryGraph* MShape::addGeometryGraphCopy(const MGeometryGraph& graph)
{
    return addElement(new MGeometryGraph(graph));
}

// --- Queries -------------------------------------------------------------------------

int MShape::leafCount() const
{
    int count = 0;
    forEachLeaf(*this, [&count](MGeometryElement&) { ++count; });
    return count;
}

bool MShape::containsArc() const { return holdsLeafOf<MSimpleArc>(*this); }
bool MShape::containsBezier() const { return holdsLeafOf<MSimpleBezierFigure>(*this); }
bool MShape::containsCircle() const { return holdsLeafOf<MSimpleCircle>(*this); }
bool MShape::containsEllipse() const { return holdsLeafOf<MSimpleEllipse>(*this); }
bool MShape::containsLineSegment() const { return holdsLeafOf<MSimpleLineSegment>(*this); }
bool MShape::containsPolyLine() const { return holdsLeafOf<MSimplePolyLine>(*this); }
bool MShape::containsPolygon() const { return holdsLeafOf<MSimplePolygon>(*this); }

bool MShape::hasLineWork() const
{
    return containsArc() || containsBezier() || containsCircle() || containsEllipse() || containsLineSegment()
        || containsPolyLine() || containsPolygon();
}

std::unique_ptr<CObList> MShape::collectLabels() const
{
    auto list = std::make_unique<CObList>();
    collectLabelsInto(*list);
    return list;
}

void MShape::collectLabelsInto(CObList& list) const
{
    for (MLabel* label : labelList())
        list.addTail(static_cast<CObject*>(label));
}

void MShape::collectSegmentsInto(CObList& list) const
{
    for (MSimpleLineSegment* segment : segmentList())
        list.addTail(static_cast<CObject*>(segment));
}

QList<MLabel*> MShape::labelList() const
{
    return leavesOf<MLabel>(*this);
}

QList<MSimpleLineSegment*> MShape::segmentList() const
{
    return leavesOf<MSimpleLineSegment>(*this);
}

bool MShape::labelsContainCode(int code) const
{
    return anyLeaf(*this, [code](const MGeometryElement& leaf) {
        const auto* label = dynamic_cast<const MLabel*>(&leaf);
        return label && label->content().containsCode(code);
    });
}

bool MShape::labelsHaveError() const
{
    return anyLeaf(*this, [](const MGeometryElement& leaf) {
        const auto* label = dynamic_cast<const MLabel*>(&leaf);
        return label && label->hasError();
    });
}

bool MShape::maxNumericValue(double& value) const
{
    const QList<MLabel*> labels = labelList();
    if (labels.isEmpty())
        return false;
    double largest = 0;
    bool first = true;
    for (const MLabel* label : labels) {
        double labelValue = 0;
        if (!label->maxNumericValue(labelValue))
            return false;
        if (first || labelValue > largest)
            largest = labelValue;
        first = false;
    }
    value = largest;
    return true;
}

void MShape::invalidateLabelLayouts()
{
    for (MLabel* label : labelList())
        label->invalidateLayout();
}

// --- Matching ----------------------------------------------------------------------

bool MShape::leavesMatch(const MGeometryElement& a, const MGeometryElement& b)
{
    return classedLeavesMatch(ClassedLeaf{&a, comparableClasses(a)}, ClassedLeaf{&b, comparableClasses(b)});
}

bool MShape::leavesDrawnAlike(const MGeometryElement& a, const MGeometryElement& b)
{
    if (a.style() != b.style() || !leavesMatch(a, b))
        return false;
    if (const auto* polygon = dynamic_cast<const MSimplePolygon*>(&a))
        return polygon->isFilled() == static_cast<const MSimplePolygon&>(b).isFilled();
    if (const auto* bezier = dynamic_cast<const MSimpleBezierFigure*>(&a))
        return bezier->isFilled() == static_cast<const MSimpleBezierFigure&>(b).isFilled();
    return true;
}

bool MShape::containsMatch(const MGeometryElement& element) const
{
    const ClassedLeaf wanted{&element, comparableClasses(element)};
    if (wanted.classes == 0)
        return false;
    return anyLeaf(*this, [&wanted](const MGeometryElement& leaf) {
        return classedLeavesMatch(ClassedLeaf{&leaf, comparableClasses(leaf)}, wanted);
    });
}

bool MShape::everyLeafMatchedIn(const MShape& other) const
{
    return everyClassedLeafMatched(classedLeaves(*this), classedLeaves(other));
}

bool MShape::isEquivalentTo(const MShape& other) const
{
    const std::vector<ClassedLeaf> mine = classedLeaves(*this);
    const std::vector<ClassedLeaf> theirs = classedLeaves(other);
    return mine.size() == theirs.size() && everyClassedLeafMatched(mine, theirs)
        && everyClassedLeafMatched(theirs, mine);
}

bool MShape::differsFrom(const MShape& other) const
{
    return !isEquivalentTo(other);
}

bool MShape::removeMatchesInList(const MGeometryElement& element, MatchBy by)
{
    const auto matches = by == MatchBy::Figure ? &leavesMatch : &leavesDrawnAlike;
    bool removed = false;
    for (size_t i = 0; i < m_elements.size();) {
        MGeometryElement* child = m_elements[i].get();
        if (auto* nested = dynamic_cast<MShape*>(child)) {
            removed |= nested->removeMatchesInList(element, by);
            ++i;
        } else if (matches(*child, element)) {
            m_elements.erase(m_elements.begin() + std::ptrdiff_t(i));
            removed = true;
        } else {
            ++i;
        }
    }
    return removed;
}

bool MShape::removeMatches(const MGeometryElement& element, MatchBy by)
{
    // The element may be a leaf of this tree, deleted on the way: compare
    // with a copy of it.
    const std::unique_ptr<MGeometryElement> probe = copyFigureElement(element);
    return probe && removeMatchesInList(*probe, by);
}

bool MShape::removeLeavesOf(const MShape& other, MatchBy by)
{
    // The other shape may lie in this tree and lose leaves while it is read.
    std::unique_ptr<MShape> snapshot;
    const MShape* source = &other;
    if (treeHolds(&other)) {
        snapshot = std::make_unique<MShape>(other);
        source = snapshot.get();
    }
    bool everyLeafRemovedOne = true;
    forEachLeaf(*source, [this, by, &everyLeafRemovedOne](MGeometryElement& leaf) {
        if (!removeMatchesInList(leaf, by))
            everyLeafRemovedOne = false;
    });
    return everyLeafRemovedOne;
}

// --- Moving polygons -----------------------------------------------------------------

void MShape::collectSimplePolygons(std::vector<std::unique_ptr<MGeometryElement>>& out)
{
    for (size_t i = 0; i < m_elements.size();) {
        MGeometryElement* child = m_elements[i].get();
        if (dynamic_cast<MSimplePolygon*>(child)) {
            out.push_back(std::move(m_elements[i]));
            m_elements.erase(m_elements.begin() + std::ptrdiff_t(i));
            continue;
        }
        if (auto* nested = dynamic_cast<MShape*>(child))
            nested->collectSimplePolygons(out);
        ++i;
    }
}

void MShape::collectSimpleLineSegments(std::vector<std::unique_ptr<MGeometryElement>>& out)
{
    for (size_t i = 0; i < m_elements.size();) {
        MGeometryElement* child = m_elements[i].get();
        if (dynamic_cast<MSimpleLineSegment*>(child)) {
            out.push_back(std::move(m_elements[i]));
            m_elements.erase(m_elements.begin() + std::ptrdiff_t(i));
            continue;
        }
        if (auto* nested = dynamic_cast<MShape*>(child))
            nested->collectSimpleLineSegments(out);
        ++i;
    }
}

// --- Transforms, colours and widths ------------------------------------------------

void MShape::reflect(const MSimpleLineSegment& mirror)
{
    // The mirror may be a child that the loop moves.
    const MSimpleLineSegment fixedMirror(mirror);
    for (const auto& child : m_elements)
        child->reflect(fixedMirror);
}

void MShape::randomlyReflectAndRotate(int reflectPercent, int rotatePercent, int stepDegrees)
{
    if (percentChance(reflectPercent)) {
        if (percentChance(kEvenOdds))
            reflect(MSimpleLineSegment(0, 0, 0, kShapeMirrorLength, CString()));
        else
            reflect(MSimpleLineSegment(0, 0, kShapeMirrorLength, 0, CString()));
    }
    if (percentChance(rotatePercent) && stepDegrees > 0) {
        const int steps = randomIntInRange(1, kDegreesPerTurn / stepDegrees, false);
        rotate(MPoint(0, 0), double(stepDegrees) * steps);
    }
}

void MShape::setColorRecursively(int colour, std::optional<int> skipColour, bool keepAlpha)
{
    style().setColor(colour, kOpaque);
    for (const auto& child : m_elements) {
        MElementStyle& childStyle = child->style();
        if (!skipColour || childStyle.colorRef() != *skipColour)
            childStyle.setColor(colour, keepAlpha ? childStyle.alpha() : kOpaque);
        if (auto* nested = dynamic_cast<MShape*>(child.get()))
            nested->setColorRecursively(colour, skipColour, keepAlpha);
        else if (auto* label = dynamic_cast<MLabel*>(child.get()))
            label->setTextColor(colour);
    }
}

void MShape::scaleLineWidths(double factor)
{
    if (nearlyEqual(factor, 1.0))
        return;
    forEachLeaf(*this, [factor](MGeometryElement& leaf) { leaf.style().scaleWidth(factor); });
}
