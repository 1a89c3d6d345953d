/*
 * Treats MShape as a tree that owns its elements, in which nested shapes act as groups and the
 * other elements as leaves. The tests cover changing the tree, copying it, searching and matching
 * its leaves, transforming, styling, drawing and archiving. Many start from makeFigure, which has
 * one segment at the top and one inside a group, so that a method that stops at the first level
 * gives a wrong extent or count. Raw pointers returned by addElement serve to check identity while
 * the tree holds the element; what a take or remove method returns belongs to the caller and goes
 * into a unique_ptr.
 */
#include "geometry/MShape.h"

#include "core/CArchive.h"
#include "core/CObList.h"
#include "core/MException.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MPointElement.h"
#include "geometry/MQuadrilaterals.h"
#include "geometry/MSimpleArc.h"
#include "geometry/MSimpleCircle.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolyLine.h"
#include "geometry/MSimplePolygon.h"
#include "geometry/MSvgElement.h"
#include "geometry/MTriangle.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MMathObject.h"
#include "platform/ThreadRandom.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include "PrimitiveTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

using namespace primitives;

namespace {

// A figure of two segments, the second inside a nested group, with a label
// beside them: (0, 0)-(100, 0) and (0, 0)-(0, 50).
std::unique_ptr<MShape> makeFigure()
{
    // The order matters to callers: "Base" is element 0 and the group element 1, and the tests
    // cast elementAt(1) to MShape on that ground. The extent of the whole is 0..100 by 0..50.
    auto figure = std::make_unique<MShape>("Figure");
    figure->addElement(new MSimpleLineSegment(0, 0, 100, 0, "Base"));
    auto* group = figure->addElement(new MShape("Group"));
    group->addElement(new MSimpleLineSegment(0, 0, 0, 50, "Height"));
    return figure;
}

// The text is parsed as markup, so "[5]" becomes content with the numeric value 5, which the
// number queries can read.
MLabel* newLabel(const char* typed, const MPoint& anchor, const char* name)
{
    MMathList content;
    content.appendMarkup(typed);
    return new MLabel(content, anchor, MLabel::AlignCentred, name);
}

// A null element gives a readable name, so a comparison fails with a message instead of a crash.
CString classOf(const MGeometryElement* element)
{
    return element ? element->runtimeClass()->name() : CString("(null)");
}

// serialize handles storing and loading alike, according to the archive's direction, and therefore
// needs a shape that is not const.
QByteArray shapeRecord(MShape& shape)
{
    return storeToBytes([&](CArchive& ar) { shape.serialize(ar); });
}

void loadShapeRecord(const QByteArray& bytes, MShape& shape)
{
    // The archive works on a byte array it gets by pointer, so the constant input is copied first.
    QByteArray data(bytes);
    CArchive ar(&data, CArchive::Load);
    shape.serialize(ar);
    // Nothing may be left over: a loader that skipped a trailing field would otherwise go
    // unnoticed.
    EXPECT_EQ(ar.bytesLeft(), 0);
}

} // namespace

// --- Children --------------------------------------------------------------------------

TEST(MShapeChildren, InsertTakeAndDeleteByPosition)
{
    MShape shape("S");
    auto* a = shape.addElement(new MPointElement(1, 1, "a"));
    auto* c = shape.addElement(new MPointElement(3, 3, "c"));
    auto* b = shape.insertElementAt(1, new MPointElement(2, 2, "b"));
    // A position past the end appends. After the three inserts the order is z, a, b, c, d.
    auto* d = shape.insertElementAt(99, new MPointElement(4, 4, "d"));
    auto* z = shape.insertElementAt(0, new MPointElement(0, 0, "z"));
    ASSERT_EQ(shape.elementCount(), 5);
    const std::vector<MGeometryElement*> expected = {z, a, b, c, d};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(shape.elementAt(i), expected[size_t(i)]) << i;
    EXPECT_EQ(shape.elementAt(-1), nullptr);
    EXPECT_EQ(shape.elementAt(5), nullptr);

    // Taking hands the element to the caller and closes the gap, so c moves from position 3 to 2.
    std::unique_ptr<MGeometryElement> taken(shape.takeElementAt(2));
    EXPECT_EQ(taken.get(), b);
    EXPECT_EQ(shape.elementAt(2), c);
    // Four elements are left, so position 4 is one past the end, and the answer is null.
    EXPECT_EQ(shape.takeElementAt(4), nullptr);

    EXPECT_TRUE(shape.deleteElementAt(0));
    // The deletion just before removed z, and a, c and d occupy positions 0 to 2; position 3 is
    // refused and the count stays at 3.
    EXPECT_FALSE(shape.deleteElementAt(3));
    EXPECT_EQ(shape.elementCount(), 3);
    EXPECT_EQ(shape.elementAt(0), a);

    // An element already in the list stays where it is, once.
    EXPECT_EQ(shape.addElement(a), a);
    EXPECT_EQ(shape.elementCount(), 3);
}

TEST(MShapeChildren, RefusesNullItselfAndItsAncestors)
{
    auto figure = makeFigure();
    auto* group = static_cast<MShape*>(figure->elementAt(1));
    // addElement returns the pointer type it is given, so a bare nullptr would not tell it which
    // element type is meant; the cast does.
    EXPECT_EQ(figure->addElement(static_cast<MGeometryElement*>(nullptr)), nullptr);
    EXPECT_EQ(figure->addElement(figure.get()), nullptr);
    // If this were accepted, figure and group would own each other, and walking or deleting the
    // tree would not end. A refused element stays with its owner, here the unique_ptr.
    EXPECT_EQ(group->addElement(figure.get()), nullptr) << "the figure holds the group";
    EXPECT_EQ(group->insertElementAt(0, figure.get()), nullptr);
    EXPECT_EQ(figure->elementCount(), 2);
    EXPECT_EQ(group->elementCount(), 1);

    group->takeAllElementsFrom(*figure);
    EXPECT_EQ(figure->elementCount(), 2) << "moving an ancestor's children into the group would make a cycle";
    // Moving a shape's children to itself must leave them in place, not empty the list first and
    // then find nothing to move.
    figure->takeAllElementsFrom(*figure);
    EXPECT_EQ(figure->elementCount(), 2);
}

// The shape itself is refused because it has no parent within the searched tree that could give it
// up; its owner is outside.
TEST(MShapeChildren, RemoveElementSearchesNestedShapesButNeverTheShapeItself)
{
    auto figure = makeFigure();
    auto* group = static_cast<MShape*>(figure->elementAt(1));
    MGeometryElement* height = group->elementAt(0);

    EXPECT_EQ(figure->removeElement(figure.get()), nullptr);
    // The search goes down into the group, and the result is the same object, now owned by the
    // caller.
    std::unique_ptr<MGeometryElement> removed(figure->removeElement(height));
    EXPECT_EQ(removed.get(), height);
    EXPECT_EQ(group->elementCount(), 0);
    EXPECT_EQ(figure->removeElement(height), nullptr) << "already gone";

    // A removed element changes owner without a copy.
    EXPECT_EQ(figure->addElement(removed.release()), height);
    EXPECT_EQ(figure->elementCount(), 3);
    // Deleting the group leaves "Base" and "Height". `group` is dangling from here on and is not
    // used again.
    EXPECT_TRUE(figure->deleteElement(group));
    EXPECT_FALSE(figure->deleteElement(figure.get()));
    EXPECT_EQ(figure->elementCount(), 2);
}

TEST(MShapeChildren, FindsAndTakesByNameDepthFirst)
{
    auto figure = makeFigure();
    auto* group = static_cast<MShape*>(figure->elementAt(1));
    // This child bears the same name as the root, to show which of the two a search by name meets
    // first.
    group->addElement(new MPointElement(5, 5, "Figure"));
    auto* dot = group->addElement(new MPointElement(6, 6, "Dot"));
    figure->addElement(new MPointElement(7, 7, "Dot"));

    EXPECT_EQ(figure->findElement("Figure"), figure.get());
    EXPECT_EQ(figure->findElement("dot"), nullptr);
    // The second argument makes the search ignore case; the line before shows that without it
    // "dot" does not find "Dot".
    EXPECT_EQ(figure->findElement("dot", true), dot) << "depth first: the group's dot comes first";
    EXPECT_EQ(figure->findElement("Group"), group);

    // The first match in depth-first order is the shape itself, which cannot be taken out of
    // itself. The search ends there, so the child of the same name stays and the group keeps its
    // three elements.
    EXPECT_EQ(figure->takeElementNamed("Figure"), nullptr) << "the shape itself has the name";
    EXPECT_EQ(group->elementCount(), 3);

    // This takes the group's dot. The deletion that follows then finds the one at the top level,
    // and the second deletion finds none.
    std::unique_ptr<MGeometryElement> taken(figure->takeElementNamed("DOT", true));
    EXPECT_EQ(taken.get(), dot);
    EXPECT_TRUE(figure->deleteElementNamed("Dot"));
    EXPECT_FALSE(figure->deleteElementNamed("Dot"));
    EXPECT_EQ(figure->elementCount(), 2);
}

TEST(MShapeChildren, MovesEveryChildOrEverySimplePolygon)
{
    auto figure = makeFigure();
    auto* group = static_cast<MShape*>(figure->elementAt(1));
    // "Outer" comes after the group in the list, and "Inner" lies within the group, so the order
    // in the target shows how the tree is walked.
    auto* outer = figure->addElement(new MSimplePolygon(false, "Outer"));
    auto* inner = group->insertElementAt(0, new MSimplePolygon(true, "Inner"));

    MShape target("Target");
    figure->moveSimplePolygonsTo(group);
    EXPECT_EQ(figure->elementCount(), 3) << "a target inside the tree is refused";

    figure->moveSimplePolygonsTo(&target);
    ASSERT_EQ(target.elementCount(), 2);
    EXPECT_EQ(target.elementAt(0), inner) << "depth first: the group comes before the later child";
    EXPECT_EQ(target.elementAt(1), outer);
    EXPECT_FALSE(figure->containsPolygon());

    MShape collector("Collector");
    // The direct children move as they are, with the group still holding "Height": the pointers
    // stay the same and nothing is copied.
    collector.takeAllElementsFrom(*figure);
    EXPECT_EQ(figure->elementCount(), 0);
    ASSERT_EQ(collector.elementCount(), 2);
    EXPECT_EQ(collector.elementAt(1), group);

    collector.addElement(new MSimplePolygon(false, "Doomed"));
    // With no target the polygons are deleted instead of moved; the leaves "Base" and "Height" are
    // left.
    collector.moveSimplePolygonsTo(nullptr);
    EXPECT_FALSE(collector.containsPolygon());
    EXPECT_EQ(collector.leafCount(), 2);
}

TEST(MShapeChildren, MovesEverySimpleLineSegmentDepthFirst)
{
    MShape figure("Figure");
    // An MLineSegment is a shape that holds its line as a leaf, and the arrow adds further leaves
    // to it. The line is what moves; the arrowhead stays behind.
    auto* spoke = figure.addElement(new MLineSegment(0.0, 0.0, 100.0, 0.0, "Spoke"));
    spoke->addEndArrow(1.0, false);
    auto* loose = figure.addElement(new MSimpleLineSegment(MPoint(0, 0), MPoint(0, 50), "Loose"));
    figure.addElement(new MSimplePolygon(false, "Stays"));
    // The two line segments are subtracted from the count, and what is left is compared after the
    // move. The number of leaves in an arrow thus need not be written down here.
    const int polygonsBefore = figure.leafCount() - 2;

    figure.moveSimpleLineSegmentsTo(spoke);
    EXPECT_TRUE(figure.containsLineSegment()) << "a target inside the tree is refused";

    MShape target("Target");
    figure.moveSimpleLineSegmentsTo(&target);
    ASSERT_EQ(target.elementCount(), 2);
    EXPECT_EQ(target.elementAt(0)->name(), CString("Spoke")) << "the nested segment comes first";
    EXPECT_EQ(target.elementAt(1), loose);
    EXPECT_FALSE(figure.containsLineSegment());
    EXPECT_EQ(figure.leafCount(), polygonsBefore);

    // As with polygons, a null target means that the segments are deleted.
    target.moveSimpleLineSegmentsTo(nullptr);
    EXPECT_EQ(target.elementCount(), 0);
}

// --- Copies --------------------------------------------------------------------------

TEST(MShapeChildren, CopyingAddsAppendACopyOfTheirOwnClass)
{
    MShape figure("Figure");
    // Each add copies the source as the class the operation names, appends
    // the copy and returns it; the copy draws where its source does and
    // no longer moves with it.
    const auto expectAppendedCopy = [&figure](const MGeometryElement& source, const MGeometryElement* copy,
                                              const char* copiedAs) {
        // The lambda runs once for each kind of copy, so the class name is added to its failure
        // messages to tell the runs apart.
        SCOPED_TRACE(copiedAs);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, &source);
        EXPECT_EQ(figure.elementAt(figure.elementCount() - 1), copy);
        EXPECT_EQ(classOf(copy), CString(copiedAs));
        // The extent is recorded before the source moves by 500, so the last comparison shows that
        // the copy has geometry of its own.
        const Extent before = extentOf(source);
        EXPECT_EQ(extentOf(*copy), before);
        const_cast<MGeometryElement&>(source).moveBy(500, 0);
        EXPECT_EQ(extentOf(*copy), before);
    };

    MShape group("Group");
    group.addElement(new MSimpleLineSegment(0, 0, 10, 10, "Stroke"));
    expectAppendedCopy(group, figure.addShapeCopy(group), "MShape");
    const MLineSegment segment(0.0, 0.0, 300.0, 40.0, "Segment");
    expectAppendedCopy(segment, figure.addLineSegmentCopy(segment), "MLineSegment");
    const MRectangle rectangle(200.0, 300.0, "Rectangle");
    expectAppendedCopy(rectangle, figure.addRectangleCopy(rectangle), "MRectangle");
    // A square is one kind of rectangle: its copy is a rectangle.
    const MSquare square(120.0, "Square");
    expectAppendedCopy(square, figure.addRectangleCopy(square), "MRectangle");
    const MTriangle triangle(MTriangle::ThreeSides{}, 300, 400, 500, "T");
    expectAppendedCopy(triangle, figure.addTriangleCopy(triangle), "MTriangle");
    const MSimpleLineSegment stroke(0, 0, 0, 70, "Stroke");
    expectAppendedCopy(stroke, figure.addSimpleLineSegmentCopy(stroke), "MSimpleLineSegment");
    MSimplePolyLine polyLine("Wave");
    polyLine.addPoint(0, 0);
    polyLine.addPoint(100, 60);
    polyLine.addPoint(200, -30);
    expectAppendedCopy(polyLine, figure.addSimplePolyLineCopy(polyLine), "MSimplePolyLine");
    EXPECT_EQ(figure.elementCount(), 7);

    // A plane keeps its window and axes in its copy, not only its lines.
    MGeometryGraph plane(-4, 4, -2, 2, 2880, 3600, 1, 1, 1, 1, CString("Plane"), 3, 1, 1);
    MGeometryGraph* planeCopy = figure.addGeometryGraphCopy(plane);
    expectAppendedCopy(plane, planeCopy, "MGeometryGraph");
    // An ASSERT inside the lambda leaves just the lambda, not the test, so the pointer is checked
    // again before it is used.
    ASSERT_NE(planeCopy, nullptr);
    EXPECT_EQ(planeCopy->xMin(), -4);
    EXPECT_EQ(planeCopy->xUnitKind(), plane.xUnitKind());
    EXPECT_EQ(planeCopy->elementCount(), plane.elementCount());
    EXPECT_EQ(figure.elementCount(), 8);
}


TEST(MShapeCopy, CopiesEveryChildAsItsFigureClass)
{
    struct Row
    {
        const char* className;
        const char* copiedAs;
    };
    // MSimpleRoundedRect is the one row whose class changes: it is copied as an
    // MSimpleBezierFigure. The other classes come back as themselves.
    const std::vector<Row> rows = {
        {"MLabel", "MLabel"},
        {"MPointElement", "MPointElement"},
        {"MSimpleLineSegment", "MSimpleLineSegment"},
        {"MSimpleArc", "MSimpleArc"},
        {"MSimpleCircle", "MSimpleCircle"},
        {"MSimpleEllipse", "MSimpleEllipse"},
        {"MSimplePolygon", "MSimplePolygon"},
        {"MSimplePolyLine", "MSimplePolyLine"},
        {"MSimpleBezierFigure", "MSimpleBezierFigure"},
        {"MSimpleRoundedRect", "MSimpleBezierFigure"},
        {"MSvgElement", "MSvgElement"},
        {"MLineSegment", "MLineSegment"},
        {"MTriangle", "MTriangle"},
        {"MPolygon", "MPolygon"},
        {"MArc", "MArc"},
        {"MCircle", "MCircle"},
        {"MParallelAndTransversal", "MParallelAndTransversal"},
        {"MSpiral", "MSpiral"},
        {"MBezierFigure", "MBezierFigure"},
        {"MPolyLine", "MPolyLine"},
        {"MShape", "MShape"},
    };
    MShape source("Source");
    // Elements are added in the order of the rows, which is what lets the loop over the copy pair
    // child i with row i.
    for (const Row& row : rows) {
        const CRuntimeClass* record = findRuntimeClass(row.className);
        ASSERT_NE(record, nullptr) << row.className;
        auto* element = dynamic_cast<MGeometryElement*>(record->createObject());
        ASSERT_NE(element, nullptr) << row.className;
        source.addElement(element);
    }
    const MShape copy(source);
    ASSERT_EQ(copy.elementCount(), int(rows.size()));
    for (int i = 0; i < copy.elementCount(); ++i) {
        EXPECT_EQ(classOf(copy.elementAt(i)), CString(rows[size_t(i)].copiedAs)) << rows[size_t(i)].className;
        // A copy that shared its children would have the right classes too, but both shapes would
        // then delete the same objects.
        EXPECT_NE(copy.elementAt(i), source.elementAt(i));
    }
}

TEST(MShapeCopy, CopyIsDeepAndTakesTheKindNounAsDescription)
{
    auto figure = makeFigure();
    // The mode and the colour are set to something other than the usual, so a copy that left them
    // at their defaults would be caught.
    figure->setAnchorMode(MShape::AnchorStanding);
    figure->style().setColor(0x123456);
    MShape copy(*figure);
    EXPECT_EQ(copy.name(), CString("Figure"));
    EXPECT_EQ(copy.anchorMode(), int(MShape::AnchorStanding));
    EXPECT_EQ(copy.style(), figure->style());
    EXPECT_TRUE(copy.isEquivalentTo(*figure));

    copy.moveBy(1000, 0);
    EXPECT_EQ(extentOf(*figure), (Extent{0, 100, 0, 50})) << "the original does not move with its copy";

    const MTriangle triangle(MTriangle::ThreeSides{}, 300, 400, 500, "T");
    // Copying into a plain MShape loses the class MTriangle and with it the noun for its kind, so
    // the noun is kept as the description. The drawn children come along unchanged.
    const MShape plain(triangle);
    EXPECT_EQ(plain.runtimeClass()->name(), CString("MShape"));
    EXPECT_EQ(plain.description(), CString("a triangle"));
    EXPECT_EQ(plain.elementCount(), triangle.elementCount());

    MShape described("D");
    described.setDescription("a kite with a tail");
    // A description that is already there is kept.
    EXPECT_EQ(MShape(described).description(), CString("a kite with a tail"));
}

TEST(MShapeCopy, SelfAssignmentAndCopiesFromInsideTheTreeAreSafe)
{
    auto figure = makeFigure();
    // `self` names the same object, so the assignment has the figure on both sides. An assignment
    // that cleared its children before reading the source would lose both leaves.
    MShape& self = *figure;
    *figure = self;
    EXPECT_EQ(figure->leafCount(), 2);

    // Copying a child into its parent replaces the parent's tree by the
    // child's; the child dies with the old tree only after it was read.
    auto* group = static_cast<MShape*>(figure->elementAt(1));
    // The name comes from the source as well, not just the children. `group` is dangling after
    // this call, so the checks go through the figure.
    figure->copyFrom(*group);
    EXPECT_EQ(figure->name(), CString("Group"));
    ASSERT_EQ(figure->elementCount(), 1);
    EXPECT_EQ(figure->elementAt(0)->name(), CString("Height"));

    // Appending a shape's own children to itself doubles them once.
    figure->copyElementsFrom(*figure);
    // One child and its copy make two. A loop that ran to the end of the list while appending to
    // it would not stop.
    EXPECT_EQ(figure->elementCount(), 2);
}

// --- Queries ------------------------------------------------------------------------

TEST(MShapeQueries, LeavesOfEveryKindAreFoundThroughNestedShapes)
{
    using Probe = std::function<bool(const MShape&)>;
    // `make` is a function and not an element because the shape takes ownership of what it gets,
    // so a run needs a fresh leaf. `contains` holds a pointer to a member function, which
    // std::function calls on the shape it is passed.
    struct Row
    {
        const char* what;
        std::function<MGeometryElement*()> make;
        Probe contains;
    };
    const std::vector<Row> rows = {
        {"arc", [] { return new MSimpleArc(MPoint(0, 0), 10, 0, 90, "a", false); }, &MShape::containsArc},
        {"circle", [] { return new MSimpleCircle(0, 0, 10, "c"); }, &MShape::containsCircle},
        {"segment", [] { return new MSimpleLineSegment(0, 0, 1, 1, "s"); }, &MShape::containsLineSegment},
        {"polygon", [] { return new MSimplePolygon(false, "p"); }, &MShape::containsPolygon},
        {"polyline", [] { return new MSimplePolyLine("l"); }, &MShape::containsPolyLine},
    };
    for (const Row& row : rows) {
        MShape outer("Outer");
        auto* inner = outer.addElement(new MShape("Inner"));
        // The dot makes the tree non-empty, so the negative checks test the kind of a leaf and not
        // merely whether there is one.
        inner->addElement(new MPointElement(0, 0, "dot"));
        EXPECT_FALSE(row.contains(outer)) << row.what;
        EXPECT_FALSE(outer.hasLineWork()) << "dots draw no lines";
        inner->addElement(row.make());
        EXPECT_TRUE(row.contains(outer)) << row.what;
        EXPECT_TRUE(outer.hasLineWork()) << row.what;
        // The dot and the new leaf count; the nested shape that holds them does not.
        EXPECT_EQ(outer.leafCount(), 2) << row.what;
    }
}

TEST(MShapeQueries, LabelsAreCollectedAndAskedAcrossTheTree)
{
    auto figure = makeFigure();
    auto* group = static_cast<MShape*>(figure->elementAt(1));
    double value = 0;
    EXPECT_FALSE(figure->maxNumericValue(value)) << "no labels";

    auto* five = figure->addElement(newLabel("[5]", MPoint(0, 0), "Five"));
    auto* twelve = group->addElement(newLabel("[12]", MPoint(10, 0), "Twelve"));
    // The group is element 1 and "Five" element 2, so going depth first finds "Twelve" before
    // "Five", although it was added later.
    EXPECT_EQ(figure->labelList(), (QList<MLabel*>{twelve, five}));
    EXPECT_EQ(figure->segmentList().size(), 2);
    std::unique_ptr<CObList> labels = figure->collectLabels();
    EXPECT_EQ(labels->count(), 2);
    CObList segments;
    figure->collectSegmentsInto(segments);
    EXPECT_EQ(segments.count(), 2);

    // The value is returned through the argument, and the result says whether there is one. Here
    // it is the larger of 5 and 12.
    ASSERT_TRUE(figure->labelsMaxNumericValue(value));
    EXPECT_DOUBLE_EQ(value, 12);
    EXPECT_FALSE(figure->labelsHaveError());

    group->addElement(new MLabel("text only", MPoint(), MLabel::AlignCentred, "Words"));
    // One label without a number is enough for a false result, even though 5 and 12 are still in
    // the tree.
    EXPECT_FALSE(figure->maxNumericValue(value)) << "a label without a number";
}

TEST(MShapeQueries, ChildPrintablesAreTheLabelsItems)
{
    auto figure = makeFigure();
    auto* label = figure->addElement(newLabel("[5]", MPoint(), "Five"));
    // The printable children are not the geometric ones: the two segments add nothing, and the
    // list equals that of the single label.
    const QList<MPrintable*> children = figure->children();
    EXPECT_EQ(children, label->children());
    EXPECT_FALSE(children.isEmpty());
}

// --- Matching ----------------------------------------------------------------------------

TEST(MShapeMatching, SameLeavesInAnyOrderAndGroupingAreEquivalent)
{
    MShape a("A");
    a.addElement(new MSimpleLineSegment(0, 0, 100, 0, "1"));
    a.addElement(new MSimpleCircle(5, 5, 20, "2"));
    a.addElement(newLabel("[5]", MPoint(50, 10), "3"));

    // This figure differs from the first in names, order and grouping, its segment runs from the
    // other end, and the shape has another colour. None of that may count.
    MShape b("B");
    auto* group = b.addElement(new MShape("G"));
    group->addElement(newLabel("[5]", MPoint(50, 10), "x"));
    group->addElement(new MSimpleLineSegment(100, 0, 0, 0, "y"));
    b.addElement(new MSimpleCircle(5, 5, 20, "z"));
    b.style().setColor(0xFF);

    EXPECT_TRUE(a.isEquivalentTo(b));
    EXPECT_TRUE(b.isEquivalentTo(a));
    EXPECT_FALSE(a.differsFrom(b));

    // Now b holds one leaf more than a. What a has is still found in b but not the reverse, and
    // equivalence needs both directions.
    b.addElement(newLabel("[6]", MPoint(0, 0), "extra"));
    EXPECT_FALSE(a.isEquivalentTo(b));
    EXPECT_TRUE(a.everyLeafMatchedIn(b));
    EXPECT_FALSE(b.everyLeafMatchedIn(a));
    EXPECT_TRUE(a.differsFrom(b));
}

// Leaves are matched both ways and not one to one: a leaf may stand for
// several equal ones. The search tries the leaf after the last one matched
// first, which must not change what is equivalent when leaves move, repeat
// or are missing.
TEST(MShapeMatching, EquivalenceIsMatchingBothWaysWhateverTheOrder)
{
    // One letter a leaf: segments a..d, point p, label l (with a second
    // label L of other text), polyline v and the same polyline reversed w.
    const auto leaf = [](char code) -> MGeometryElement* {
        switch (code) {
        case 'p':
            return new MPointElement(3, 4, "p");
        case 'l':
            return newLabel("[5]", MPoint(50, 10), "l");
        case 'L':
            return newLabel("[6]", MPoint(50, 10), "L");
        case 'v':
        // The loop below gives (0, 0), (1, 7), (2, 14) for v and the same points from the last to
        // the first for w.
        case 'w': {
            auto* line = new MSimplePolyLine("v");
            for (int i = 0; i < 3; ++i)
                line->addPoint(code == 'v' ? i : 2 - i, (code == 'v' ? i : 2 - i) * 7);
            return line;
        }
        default:
            // The letter sets the length: a ends at x = 10, b at 20, c at 30, so different letters
            // are different segments.
            return new MSimpleLineSegment(0, 0, 10 * (code - 'a' + 1), 5, "segment");
        }
    };
    // Every other leaf goes into a nested group.
    const auto shapeOf = [&leaf](const char* codes) {
        auto shape = std::make_unique<MShape>("S");
        MShape* group = shape->addElement(new MShape("G"));
        // Even positions go to the shape and odd ones to the group, which is its first child.
        // "abc" is therefore met in the order b, a, c, so the order of the codes is not the order
        // of the search.
        for (int i = 0; codes[i] != '\0'; ++i)
            (i % 2 == 0 ? shape.get() : group)->addElement(leaf(codes[i]));
        return shape;
    };
    // "aab" and "abb" are equivalent because matching is not one to one: both a's find the single
    // a, and both b's the single b. In "abcc" the extra leaf is what counts, here a polite repeat
    // of c is not the point: its group differs too.
    const struct
    {
        const char* a;
        const char* b;
        bool equivalent;
    } rows[] = {
        {"abcdpl", "abcdpl", true},
        {"abcdpl", "bcdpla", true},    // every leaf one place on
        {"abcdpl", "lpdcba", true},    // reversed
        {"aab", "abb", true},          // repeats stand for each other
        {"aab", "abc", false},         // c has no match
        {"abcdpl", "abcdpL", false},   // the last leaf differs
        {"abcdpl", "abLdpl", false},   // one in the middle differs
        {"abc", "abcc", false},        // one leaf more
        {"vab", "abw", true},          // a polyline read backwards is the same
        {"ab", "", false},
    };
    for (const auto& row : rows) {
        const auto a = shapeOf(row.a);
        const auto b = shapeOf(row.b);
        EXPECT_EQ(a->isEquivalentTo(*b), row.equivalent) << row.a << " / " << row.b;
        // The reverse call has to give the same answer, which covers rows where the unmatched leaf
        // is on one side alone.
        EXPECT_EQ(b->isEquivalentTo(*a), row.equivalent) << row.b << " / " << row.a;
    }
}

TEST(MShapeMatching, PicturesNeverMatch)
{
    MShape shape("P");
    shape.addElement(new MSvgElement());
    const MShape copy(shape);
    EXPECT_EQ(copy.leafCount(), 1);
    EXPECT_FALSE(shape.isEquivalentTo(copy));
    // Even the same object does not match itself, since a picture leaf has no match at all.
    EXPECT_FALSE(shape.isEquivalentTo(shape));
    // With no leaves on either side there is none that lacks a match, so two empty shapes are
    // equivalent.
    EXPECT_TRUE(MShape("empty").isEquivalentTo(MShape("other empty")));
}

TEST(MShapeMatching, RemovesMatchingLeavesEverywhere)
{
    const MSimpleLineSegment curve(0, 0, 40, 40, "curve");
    MShape figure("F");
    figure.addElement(new MSimpleLineSegment(curve));
    auto* group = figure.addElement(new MShape("G"));
    // The same segment from the other end, one level down: it must go together with the top-level
    // one.
    group->addElement(new MSimpleLineSegment(40, 40, 0, 0, "again"));
    group->addElement(new MSimpleCircle(0, 0, 5, "kept"));

    MShape strip("Strip");
    strip.addElement(new MSimpleLineSegment(curve));
    // The result tells whether something was removed, so the second call, which finds nothing,
    // returns false.
    EXPECT_TRUE(figure.removeLeavesOf(strip));
    EXPECT_EQ(figure.leafCount(), 1) << "both copies of the segment go";
    EXPECT_FALSE(figure.removeLeavesOf(strip)) << "nothing left to remove";

    // A leaf of the tree itself as the pattern: it is deleted on the way.
    MGeometryElement* kept = group->elementAt(0);
    // The pattern is a leaf of the tree being searched, so `kept` is dangling after the call and
    // must not be read.
    EXPECT_TRUE(figure.removeMatches(*kept));
    EXPECT_EQ(figure.leafCount(), 0);

    // Stripping a shape of its own leaves empties it.
    auto other = makeFigure();
    // The list of patterns and the tree that shrinks are the same here, so the patterns must not
    // be lost while leaves are still to be compared with them.
    EXPECT_TRUE(other->removeLeavesOf(*other));
    EXPECT_EQ(other->leafCount(), 0);
}

// Matching by look as well: a leaf goes only when another is the same
// figure drawn the same way, in colour, alpha, width, pen and filling.
TEST(MShapeMatching, RemovingByLookKeepsALeafDrawnOtherwise)
{
    const MElementStyle grey(0x808080, 10, MElementStyle::DefaultPenStyle);
    const auto segment = [] { return new MSimpleLineSegment(0, 0, 0, 100, "line"); };
    const auto triangle = [] {
        auto* polygon = new MSimplePolygon(false, "outline");
        polygon->addPoint(0, 0);
        polygon->addPoint(50, 0);
        polygon->addPoint(0, 50);
        return polygon;
    };
    // `restyle` changes the look and leaves the points alone, so the two leaves remain the same
    // figure in each row. `drawnAlike` says whether they also look the same.
    struct Row
    {
        const char* what;
        std::function<MGeometryElement*()> make;
        std::function<void(MGeometryElement&)> restyle;
        bool drawnAlike;
    };
    // The last row uses a triangle because filling is a property of the polygon and not of the
    // style, and a line has nothing to fill.
    const std::vector<Row> rows = {
        {"the same look", segment, [](MGeometryElement&) {}, true},
        {"another colour", segment, [](MGeometryElement& e) { e.style().setColor(0x0000FF); }, false},
        {"another alpha", segment, [](MGeometryElement& e) { e.style().setColor(0x808080, 50); }, false},
        {"another width", segment, [](MGeometryElement& e) { e.style().setWidth(20); }, false},
        {"dashed", segment, [](MGeometryElement& e) { e.style().setPenStyle(MElementStyle::DashDash); }, false},
        {"filled", triangle, [](MGeometryElement& e) { static_cast<MSimplePolygon&>(e).setFilled(true); }, false},
    };
    for (const Row& row : rows) {
        MShape already("already");
        already.addElement(row.make())->setStyle(grey);
        MShape drawn("drawn");
        MGeometryElement* leaf = drawn.addElement(row.make());
        leaf->setStyle(grey);
        row.restyle(*leaf);
        EXPECT_TRUE(MShape::leavesMatch(*leaf, *already.elementAt(0))) << row.what;
        EXPECT_EQ(MShape::leavesDrawnAlike(*leaf, *already.elementAt(0)), row.drawnAlike) << row.what;

        // Removal changes the shape, so matching by figure runs on a copy, and `drawn` is still
        // whole for matching by look as well.
        MShape byFigure(drawn);
        EXPECT_TRUE(byFigure.removeLeavesOf(already)) << row.what;
        EXPECT_EQ(byFigure.leafCount(), 0) << row.what;
        // For the dashed line, say, removal by figure empties the copy, while removal by look
        // finds nothing, returns false and keeps the leaf.
        EXPECT_EQ(drawn.removeLeavesOf(already, MShape::MatchBy::FigureAndLook), row.drawnAlike) << row.what;
        EXPECT_EQ(drawn.leafCount(), row.drawnAlike ? 0 : 1) << row.what;
    }
}

// --- Transforms, colours and widths ---------------------------------------------------

TEST(MShapeTransforms, EveryTransformReachesNestedChildren)
{
    struct Row
    {
        const char* what;
        std::function<void(MShape&)> apply;
        Extent expected;
    };
    // Extents are listed as left, right, bottom, top. The turn by 90 degrees takes (100, 0) to (0,
    // 100) and (0, 50) to (-50, 0), giving {-50, 0, 0, 100}. The linear map gets the images of the
    // two unit vectors, here swapped, so width and height change places.
    const std::vector<Row> rows = {
        {"move", [](MShape& s) { s.moveBy(10, 20); }, {10, 110, 20, 70}},
        {"move by vector", [](MShape& s) { s.moveByVector(MVector(-5, 5)); }, {-5, 95, 5, 55}},
        {"scale", [](MShape& s) { s.scale(2); }, {0, 200, 0, 100}},
        {"rotate", [](MShape& s) { s.rotate(MPoint(0, 0), 90); }, {-50, 0, 0, 100}},
        {"reflect", [](MShape& s) { s.mirrorLeftRight(); }, {-100, 0, 0, 50}},
        {"linear map", [](MShape& s) { s.applyLinearMap(MVector(0, 1), MVector(1, 0)); }, {0, 50, 0, 100}},
        {"corner", [](MShape& s) { s.moveCornerToOrigin(MGeometryElement::TopRight); }, {-100, 0, -50, 0}},
    };
    for (const Row& row : rows) {
        // A fresh figure for each row keeps the transforms from adding up.
        auto figure = makeFigure();
        row.apply(*figure);
        EXPECT_EQ(extentOf(*figure), row.expected) << row.what;
    }
}

TEST(MShapeTransforms, ResizingFitsTheLimitsInOrder)
{
    struct Row
    {
        const char* what;
        double maxArea, maxHeight, maxWidth;
        Extent expected;
    };
    // The figure is 101 x 51 (extents count both ends).
    const std::vector<Row> rows = {
        {"no limits", 0, 0, 0, {0, 100, 0, 50}},
        {"limits not reached", 1e6, 60, 200, {0, 100, 0, 50}},
        {"area", 101 * 51 / 4.0, 0, 0, {0, 50, 0, 25}},
        {"height", 0, 26, 0, {0, 50, 0, 25}},
        {"width", 0, 0, 51, {0, 50, 0, 25}},
    };
    for (const Row& row : rows) {
        auto figure = makeFigure();
        figure->shrinkToFit(row.maxArea, row.maxHeight, row.maxWidth);
        EXPECT_EQ(extentOf(*figure), row.expected) << row.what;
    }

    MShape empty("E");
    empty.scaleToHeight(100);
    empty.scaleToWidth(100);
    EXPECT_EQ(empty.extentSize(), IntPoint(0, 0)) << "nothing to divide by";
}

TEST(MShapeTransforms, RandomTurnsAreWholeStepsAboutTheOrigin)
{
    // These are the extents after turns by 0, 90, 180 and 270 degrees. A reflected figure, such as
    // {-100, 0, 0, 50}, is not among them.
    const std::set<std::vector<int>> turns = {
        {0, 100, 0, 50}, {-50, 0, 0, 100}, {-100, 0, -50, 0}, {0, 50, -100, 0}};
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        threadSrand(seed);
        auto figure = makeFigure();
        // The arguments are the chance of a reflection, the chance of a turn and the step in
        // degrees. Reflection is ruled out here and a turn is certain, so one of the four extents
        // must result for each seed.
        figure->randomlyReflectAndRotate(0, 100, 90);
        const Extent e = extentOf(*figure);
        EXPECT_TRUE(turns.count({e.left, e.right, e.bottom, e.top})) << "seed " << seed;
    }
    auto figure = makeFigure();
    // The count is part of the behaviour: drawing one number more or less would shift the random
    // numbers that later code on this thread receives.
    const uint64_t draws = threadRandDrawCount();
    figure->randomlyReflectAndRotate(100, 100, 0);
    EXPECT_EQ(threadRandDrawCount() - draws, 3u) << "reflect, which axis, rotate; no step to draw";
}

TEST(MShapeStyle, ColoursSkipOneColourButAlwaysReachLabelText)
{
    constexpr int kRed = 0x0000FF;
    constexpr int kBlack = 0;
    constexpr int kGreen = 0x00FF00;
    MShape figure("F");
    auto* black = figure.addElement(new MSimpleLineSegment(0, 0, 1, 1, "black"));
    auto* green = figure.addElement(new MSimpleLineSegment(0, 0, 2, 2, "green"));
    green->style().setColor(kGreen, 100);
    auto* group = figure.addElement(new MShape("group"));
    auto* label = group->addElement(newLabel("[5]", MPoint(), "label"));

    // The second argument is the colour to leave alone, and the third says whether alpha is kept.
    // With false, the green line loses its alpha of 100 and becomes opaque.
    figure.setColorRecursively(kRed, kBlack, false);
    EXPECT_EQ(figure.style().colorRef(), kRed);
    EXPECT_EQ(black->style().colorRef(), kBlack);
    EXPECT_EQ(green->style().colorRef(), kRed);
    EXPECT_EQ(green->style().alpha(), 255);
    EXPECT_EQ(group->style().colorRef(), kRed) << "a nested shape always takes the colour";
    // The label's own style was black, the colour to be skipped, so it stays; the items of its
    // text turn red all the same.
    EXPECT_EQ(label->style().colorRef(), kBlack);
    ASSERT_GT(label->content().itemCount(), 0);
    EXPECT_EQ(label->content().itemAt(0)->color(), kRed);

    green->style().setColor(kGreen, 100);
    // With nullopt no colour is spared. The line is given its alpha of 100 again beforehand, and
    // with true in last place it keeps it.
    figure.setColorRecursively(kBlack, std::nullopt, true);
    EXPECT_EQ(green->style().colorRef(), kBlack);
    EXPECT_EQ(green->style().alpha(), 100);
}

TEST(MShapeStyle, StylesAndWidthsReachTheLeaves)
{
    auto figure = makeFigure();
    auto* group = static_cast<MShape*>(figure->elementAt(1));
    figure->style() = MElementStyle(0x00AA00, 20, 1);
    // The style reaches the group and, through it, the segment inside, not just the direct
    // children.
    figure->applyStyleToAll();
    EXPECT_EQ(group->style(), figure->style());
    EXPECT_EQ(group->elementAt(0)->style(), figure->style());

    // 20 times this factor is a hair above 20 and must round back to 20, not up to 21.
    figure->scaleLineWidths(1.0000000001);
    EXPECT_EQ(figure->elementAt(0)->style().width(), 20);
    figure->scaleLineWidths(1.125);
    EXPECT_EQ(figure->elementAt(0)->style().width(), 23) << "22.5 rounds away from zero";
    EXPECT_EQ(group->elementAt(0)->style().width(), 23);
    EXPECT_EQ(group->style().width(), 20) << "shapes keep their widths";
}

// --- Drawing ---------------------------------------------------------------------------

TEST(MShapeDraw, ExtentIsTheUnionOfTheChildrenThatHaveOne)
{
    MShape empty("E");
    int l = 0, r = 0, b = 0, t = 0;
    EXPECT_FALSE(empty.getExtent(IntPoint(), l, r, b, t, false));
    EXPECT_EQ(empty.extentSize(), IntPoint(0, 0));
    // A nested shape with nothing in it has no extent either; it must not count as a point at the
    // origin.
    empty.addElement(new MShape("nested empty"));
    EXPECT_FALSE(empty.getExtent(IntPoint(), l, r, b, t, false));

    auto figure = makeFigure();
    figure->addElement(new MShape("nothing"));
    // The circle covers -15..-5 by 95..105. Joined with 0..100 by 0..50 this gives {-15, 100, 0,
    // 105}, and the empty shape added before it changes nothing.
    figure->addElement(new MSimpleCircle(-10, 100, 5, "c"));
    EXPECT_EQ(extentOf(*figure), (Extent{-15, 100, 0, 105}));
    EXPECT_EQ(extentOf(*figure, false, IntPoint(1, 2)), (Extent{-14, 101, 2, 107}));
    // Sizes count both ends: 100 + 15 + 1 = 116 and 105 + 1 = 106.
    EXPECT_EQ(figure->extentSize(), IntPoint(116, 106));
}

TEST(MShapeDraw, ChildrenDrawInOrderAtTheSamePosition)
{
    LineThicknessScope thickness(1.0);
    RecordingPaintDevice device;
    MDrawContext context(&device);
    auto figure = makeFigure();

    // The last argument asks for measuring alone. The size returned must equal that of the real
    // drawing below.
    EXPECT_EQ(figure->drawElement(context, IntPoint(10, 20), true), IntPoint(101, 51));
    EXPECT_TRUE(device.operations().empty()) << "measuring draws nothing";

    EXPECT_EQ(figure->drawElement(context, IntPoint(10, 20), false), IntPoint(101, 51));
    ASSERT_EQ(device.operations().size(), 2u);
    // Path element 1 is the end of a line: (100, 0) shifted by (10, 20) gives (110, 20), and for
    // the nested line (0, 50) gives (10, 70).
    EXPECT_EQ(device.operations()[0].devicePath.elementAt(1), QPointF(110, 20));
    EXPECT_EQ(device.operations()[1].devicePath.elementAt(1), QPointF(10, 70));

    // Top-left drawing puts the extent's top-left corner on the point.
    const std::size_t before = device.operations().size();
    figure->drawAtTopLeft(context, IntPoint(1000, 1000), false);
    ASSERT_EQ(device.operations().size(), before + 2);
    // The top-left corner (0, 50) must land on (1000, 1000), which shifts the figure by (1000,
    // 950); the origin, where "Base" starts, lands on (1000, 950).
    EXPECT_EQ(device.operations()[before + 1].devicePath.elementAt(1), QPointF(1000, 1000));
    EXPECT_EQ(device.operations()[before].devicePath.elementAt(0), QPointF(1000, 950));
}

TEST(MShapeDraw, AnchoredLayoutFollowsTheAnchorMode)
{
    struct Row
    {
        const char* what;
        int mode;
        double bottom, top;
        MExtent expected;
        int drawnTopY;  // where the figure's top lands for baseline y = 0
    };
    // Each figure is one vertical segment at x = 10 from `bottom` to `top`.
    const std::vector<Row> rows = {
        {"hanging", MShape::AnchorHanging, -100, 300, MExtent(1, 401, 401), 0},
        {"standing", MShape::AnchorStanding, -100, 300, MExtent(1, 401, 0), 400},
        {"unknown mode hangs", 7, -100, 300, MExtent(1, 401, 401), 0},
        {"on the baseline, across it", MShape::AnchorTextBaseline, -100, 300, MExtent(1, 401, 100), 300},
        {"on the baseline, above it", MShape::AnchorTextBaseline, 50, 300, MExtent(1, 300, 0), 300},
        {"on the baseline, below it", MShape::AnchorTextBaseline, -300, -50, MExtent(1, 300, 300), -50},
    };
    LineThicknessScope thickness(1.0);
    for (const Row& row : rows) {
        RecordingPaintDevice device;
        MDrawContext context(&device);
        MShape figure("F");
        figure.addElement(new MSimpleLineSegment(10, row.bottom, 10, row.top, "s"));
        figure.setAnchorMode(row.mode);

        IntPoint position(500, 0);
        MExtent extent;
        // Measuring fills in the extent but must leave the position where it was, since nothing
        // has been placed yet.
        figure.drawAnchored(extent, context, position, true);
        EXPECT_EQ(extent, row.expected) << row.what;
        EXPECT_EQ(position, IntPoint(500, 0)) << row.what;
        EXPECT_TRUE(device.operations().empty()) << row.what;

        figure.drawAnchored(extent, context, position, false);
        EXPECT_EQ(extent, row.expected) << row.what;
        // Drawing moves the position on by the width, 1, so that whatever follows can go on from
        // there.
        EXPECT_EQ(position.x, 501) << row.what;
        ASSERT_EQ(device.operations().size(), 1u) << row.what;
        // The segment was made from bottom to top, so path element 1 is its upper end. Its x of 10
        // lands on 500, which shows that the left edge is put at the position.
        const QPointF top = device.operations()[0].devicePath.elementAt(1);
        EXPECT_EQ(top, QPointF(500, row.drawnTopY)) << row.what;
    }

    MShape empty("E");
    MDrawContext context;
    IntPoint position(5, 5);
    // The extent starts with leftover values, so the check shows that an empty shape resets it and
    // does not just return early.
    MExtent extent(1, 2, 3);
    empty.drawAnchored(extent, context, position, false);
    EXPECT_EQ(extent, MExtent());
    EXPECT_EQ(position, IntPoint(5, 5));
}

TEST(MShapeDraw, AlignmentWithTextPutsTheTopAtTheTextAscent)
{
    auto figure = makeFigure();
    // The figure is moved away first, so a result that depended on where it stood would show.
    figure->moveBy(300, -700);
    figure->alignWithText();
    EXPECT_EQ(figure->anchorMode(), int(MShape::AnchorTextBaseline));

    MDrawContext context;
    context.setZoom(0, 1);
    QFont font = cachedTimesFont();
    font.setPixelSize(MShape::kAlignTextPixelSize);
    // The ascent is measured with the same font and pixel size and not written as a number,
    // because it depends on the fonts installed.
    const int ascent = context.measureText(font, "Text").ascent();
    ASSERT_GT(ascent, 0);
    // The top is at the ascent and the left edge at 0; the bottom is 50 lower, as the size does
    // not change.
    EXPECT_EQ(extentOf(*figure), (Extent{0, 100, ascent - 50, ascent}));
}

TEST(MShapeDraw, PositionHashSumsTheLeavesWhateverTheGrouping)
{
    auto figure = makeFigure();
    // These leaves have empty names while those of the figure are called "Base" and "Height", so
    // equal hashes also show that names do not count.
    const MSimpleLineSegment base(0, 0, 100, 0, "");
    const MSimpleLineSegment height(0, 0, 0, 50, "");
    // The sum is formed in unsigned numbers because it may run over: there it wraps around, while
    // overflow of a signed int is undefined.
    const uint32_t sum = uint32_t(base.positionHash()) + uint32_t(height.positionHash());
    EXPECT_EQ(figure->positionHash(), int(21u * sum + 2u));

    MShape flat("Flat");
    // The same leaves in reverse order and without the group must give the same hash.
    flat.addElement(new MSimpleLineSegment(height));
    flat.addElement(new MSimpleLineSegment(base));
    EXPECT_EQ(flat.positionHash(), figure->positionHash());
    EXPECT_EQ(MShape("empty").positionHash(), 0);
}

TEST(MShapeDraw, DebugDumpIndentsEveryChild)
{
    auto figure = makeFigure();
    const CString dump = figure->debugDump(0);
    const QStringList lines = dump.toQString().split('\n', Qt::SkipEmptyParts);
    // One line for each element: the figure, "Base", the group and "Height". A further "| " at the
    // start marks each level of depth.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(" Figure (MShape)\t *"));
    EXPECT_TRUE(lines[1].startsWith(" | Base (MSimpleLineSegment)\t ["));
    EXPECT_TRUE(lines[2].startsWith(" | Group (MShape)"));
    EXPECT_TRUE(lines[3].startsWith(" | | Height (MSimpleLineSegment)"));
}

// --- Archive --------------------------------------------------------------------------

TEST(MShapeArchive, RecordRoundTripsWithEveryChildClass)
{
    auto figure = makeFigure();
    figure->addElement(newLabel("[5]", MPoint(10, 10), "Label"));
    figure->addElement(new MLineSegment(0, 0, 30, 40, "Side 1"));
    figure->setAnchorMode(MShape::AnchorTextBaseline);
    const QByteArray bytes = shapeRecord(*figure);

    MShape loaded;
    // This child must be gone afterwards: loading replaces the children and does not add to them.
    loaded.addElement(new MPointElement(1, 2, "dropped on load"));
    loadShapeRecord(bytes, loaded);
    EXPECT_EQ(loaded.name(), CString("Figure"));
    EXPECT_EQ(loaded.anchorMode(), int(MShape::AnchorTextBaseline));
    ASSERT_EQ(loaded.elementCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(classOf(loaded.elementAt(i)), classOf(figure->elementAt(i))) << i;
    // Storing again must give the same bytes. This covers what equivalence ignores, such as names
    // and grouping.
    EXPECT_BYTES_EQ(shapeRecord(loaded), bytes);
    EXPECT_TRUE(loaded.isEquivalentTo(*figure));
}

TEST(MShapeArchive, OlderSchemaHangsAndNewerIsRefusedBeforeAnyChildIsTouched)
{
    // Schema 1: the element record, the word 1, the list; no anchor mode.
    MShape shape("Old");
    // The older record is written by hand. The qualified call stores just the part of the base
    // class, without the fields that MShape adds, and the list then ends the record with no anchor
    // mode after it.
    const QByteArray older = storeToBytes([&](CArchive& ar) {
        shape.MGeometryElement::serialize(ar);
        ar.writeInt(1);
        ar.writeCount(1);
        MPointElement dot(3, 4, "dot");
        ar.writeObject(&dot);
    });
    MShape loaded;
    // The mode is set to standing first, so that hanging afterwards must come from loading and not
    // from the default of a new shape.
    loaded.setAnchorMode(MShape::AnchorStanding);
    loadShapeRecord(older, loaded);
    EXPECT_EQ(loaded.anchorMode(), int(MShape::AnchorHanging));
    ASSERT_EQ(loaded.elementCount(), 1);
    EXPECT_EQ(classOf(loaded.elementAt(0)), CString("MPointElement"));

    loaded.setName(CString());
    // One word of a valid record is changed, the shape's own schema number, so that nothing but
    // the version can be the reason for the refusal.
    const QByteArray newer = withWordAt(shapeRecord(loaded), ownSchemaOffset(loaded), MShape::kSchema + 1);
    MShape refused("R");
    refused.addElement(new MPointElement(0, 0, "kept"));
    QByteArray data(newer);
    CArchive ar(&data, CArchive::Load);
    EXPECT_THROW(refused.serialize(ar), MLoadingFutureVersionException);
    // The old child is still there: the version is checked before the children are cleared, so a
    // refused load does not cost the shape its contents.
    EXPECT_EQ(refused.elementCount(), 1);
}

TEST(MShapeArchive, ChildrenOfTheWrongKindOrCutShortAreRefusedWithoutLeaks)
{
    MShape shape("S");
    // The first child is valid and the second is not a geometry element, so the failure comes when
    // part of the list has already been read.
    const QByteArray wrongKind = storeToBytes([&](CArchive& ar) {
        shape.MGeometryElement::serialize(ar);
        ar.writeInt(MShape::kSchema);
        ar.writeCount(2);
        MPointElement dot(3, 4, "dot");
        ar.writeObject(&dot);
        CountedTestItem item(7);
        ar.writeObject(&item);
        ar.writeInt(1);
    });
    // The item that was stored lived inside the lambda and is gone, so whatever is counted later
    // was made by the loading.
    ASSERT_EQ(CountedTestItem::live, 0);
    {
        MShape loaded;
        QByteArray data(wrongKind);
        CArchive ar(&data, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveException);
        // `loaded` still exists at this point, so a count of 0 means that the refused object was
        // freed with the exception, not later by the shape's destructor.
        EXPECT_EQ(CountedTestItem::live, 0);
    }

    auto figure = makeFigure();
    const QByteArray whole = shapeRecord(*figure);
    // The cuts fall in the last byte, a few bytes earlier and in the middle of the record, so
    // reading breaks off at different stages.
    for (qsizetype cut : {whole.size() - 1, whole.size() - 5, whole.size() / 2}) {
        MShape loaded;
        QByteArray data = whole.left(cut);
        CArchive ar(&data, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveException) << cut;
    }

    // A huge count is refused before anything is allocated.
    const QByteArray huge = storeToBytes([&](CArchive& ar) {
        shape.MGeometryElement::serialize(ar);
        ar.writeInt(MShape::kSchema);
        // The count claims over two thousand million children, and no data follows it.
        ar.writeCount(0x7FFFFFF0u);
    });
    MShape loaded;
    QByteArray data(huge);
    CArchive ar(&data, CArchive::Load);
    EXPECT_THROW(loaded.serialize(ar), MArchiveException);
}

TEST(MShapeArchive, ClassRecordMakesAnEmptyHangingShape)
{
    const CRuntimeClass* record = findRuntimeClass("MShape");
    // The registry must return the very record that the class holds, not an equal one, so the
    // addresses are compared.
    ASSERT_EQ(record, &MShape::classRecord);
    EXPECT_EQ(record->baseClassName(), CString("CObject"));
    // This number belongs to the class record and is separate from MShape::kSchema, which is
    // stored inside the shape's own data.
    EXPECT_EQ(record->schema(), 1);
    std::unique_ptr<CObject> object(record->createObject());
    const auto* shape = dynamic_cast<const MShape*>(object.get());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->name(), CString());
    EXPECT_EQ(shape->elementCount(), 0);
    EXPECT_EQ(shape->anchorMode(), int(MShape::AnchorHanging));
}
