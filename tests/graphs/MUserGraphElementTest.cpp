/*
 * Checks how user graph elements and their list are stored, copied, edited in bulk and drawn on a
 * plane. An element carries its command, colour, thickness and description, which are saved, and
 * the outcome of drawing, an error text and a shape, which is not. The list owns its elements
 * until detachAll hands them over. drawAll runs the commands in order and leaves each outcome on
 * its element.
 */
#include "graphs/MUserGraphElement.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "graphs/MGeometryGraph.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Returns a raw pointer that the caller must take over, either in a unique_ptr or by appending it
// to a list.
MUserGraphElement* elementOf(const char* command, int color, double thickness, const char* description)
{
    auto* element = new MUserGraphElement;
    element->setCommandText(CString(command));
    element->setColor(color);
    element->setThickness(thickness);
    element->setDescription(CString(description));
    return element;
}

// Both axes run from -10 to 10, which decides which commands below go off the graph.
std::unique_ptr<MGeometryGraph> elementPlane()
{
    return std::make_unique<MGeometryGraph>(-10, 10, -10, 10, 2880, 2880, 1, 1, 0, 1, CString(),
                                            MGeometryGraph::UnitPlain, MGeometryGraph::UnitPlain, 0);
}

TEST(MUserGraphElementTest, ElementRecordHoldsItsFieldsInOrderAndDropsTheOutcome)
{
    std::unique_ptr<MUserGraphElement> element(elementOf("circle(0, 0, 3)", 0x123456, 1.5, "the circle"));
    element->setErrorText(CString("Circle goes off graph"));
    const QByteArray bytes = storeToBytes([&](CArchive& ar) { element->serialize(ar); });
    // Written by hand to pin the layout: version 1, command, colour, thickness, description. The
    // error text set above has no place in it, so reordering or adding a field without a new
    // version fails here.
    const QByteArray expected = storeToBytes([](CArchive& ar) {
        ar.writeInt(1);
        ar.writeString(CString("circle(0, 0, 3)"));
        ar.writeInt(0x123456);
        ar.writeDouble(1.5);
        ar.writeString(CString("the circle"));
    });
    EXPECT_EQ(bytes, expected);

    QByteArray data(bytes);
    CArchive in(&data, CArchive::Load);
    MUserGraphElement loaded;
    // An error left from earlier use must be cleared by loading, since the record has none to put
    // in its place.
    loaded.setErrorText(CString("old"));
    loaded.serialize(in);
    EXPECT_EQ(in.bytesLeft(), 0);
    EXPECT_EQ(loaded.commandText(), CString("circle(0, 0, 3)"));
    EXPECT_EQ(loaded.color(), 0x123456);
    EXPECT_DOUBLE_EQ(loaded.thickness(), 1.5);
    EXPECT_EQ(loaded.description(), CString("the circle"));
    EXPECT_EQ(loaded.errorText(), CString());
    EXPECT_EQ(loaded.drawnShape(), nullptr);
    EXPECT_EQ(storeToBytes([&](CArchive& ar) { loaded.serialize(ar); }), bytes);
}

TEST(MUserGraphElementTest, ListRecordRoundTripsByteExactlyInOrder)
{
    MUserGraphElementList list;
    list.append(elementOf("y = x^2", 0x0000FF, 0.65, "parabola"));
    list.append(elementOf("line(0, 0, 1, 1)", 0x00FF00, 1.0, ""));
    list.append(elementOf("(2, 3)", 0xFF0000, 1.5, "point"));
    const QByteArray bytes = storeToBytes([&](CArchive& ar) { list.serialize(ar); });

    QByteArray data(bytes);
    CArchive in(&data, CArchive::Load);
    MUserGraphElementList loaded;
    // Loading replaces the list's contents; if it appended instead, the count below would be 4.
    loaded.append(elementOf("replaced", 1, 1, ""));
    loaded.serialize(in);
    EXPECT_EQ(in.bytesLeft(), 0);
    ASSERT_EQ(loaded.count(), 3);
    EXPECT_EQ(loaded.elementAt(0)->commandText(), CString("y = x^2"));
    EXPECT_EQ(loaded.elementAt(1)->commandText(), CString("line(0, 0, 1, 1)"));
    EXPECT_EQ(loaded.elementAt(2)->description(), CString("point"));
    EXPECT_EQ(storeToBytes([&](CArchive& ar) { loaded.serialize(ar); }), bytes);
    // Version, count, then the element records without class tags.
    const QByteArray head = storeToBytes([](CArchive& ar) {
        ar.writeInt(1);
        ar.writeInt(3);
        ar.writeInt(1);
        ar.writeString(CString("y = x^2"));
    });
    EXPECT_TRUE(bytes.startsWith(head));
}

// A version of 2, one above what is written today, must raise an exception for a list as well as
// for a single element, before any further field is read.
TEST(MUserGraphElementTest, NewerRecordsAreRefused)
{
    for (const bool asList : {false, true}) {
        const QByteArray future = storeToBytes([](CArchive& ar) { ar.writeInt(2); });
        QByteArray data(future);
        CArchive in(&data, CArchive::Load);
        if (asList) {
            MUserGraphElementList list;
            EXPECT_THROW(list.serialize(in), MLoadingFutureVersionException);
        } else {
            MUserGraphElement element;
            EXPECT_THROW(element.serialize(in), MLoadingFutureVersionException);
        }
    }
}

TEST(MUserGraphElementTest, CopiesAreDeepAndKeepOrder)
{
    MUserGraphElementList list;
    list.append(elementOf("a", 1, 1, ""));
    list.append(elementOf("b", 2, 1, ""));
    // The original is changed after copying, so a copy that shared its elements would show
    // "changed" instead of "a".
    MUserGraphElementList copy(list);
    list.elementAt(0)->setCommandText(CString("changed"));
    ASSERT_EQ(copy.count(), 2);
    EXPECT_EQ(copy.elementAt(0)->commandText(), CString("a"));
    EXPECT_EQ(copy.elementAt(1)->color(), 2);
    EXPECT_NE(copy.elementAt(0), list.elementAt(0));

    MUserGraphElementList assigned;
    // The target starts with more elements than the source, so assignment has to drop the surplus
    // and not just overwrite the first two.
    assigned.ensureCount(5);
    assigned = list;
    ASSERT_EQ(assigned.count(), 2);
    EXPECT_EQ(assigned.elementAt(0)->commandText(), CString("changed"));
    // Going through a reference assigns the list to itself. An assignment that cleared its target
    // before copying would lose both elements.
    MUserGraphElementList& self = assigned;
    assigned = self;
    EXPECT_EQ(assigned.count(), 2);
    // Positions outside the list, 2 being one past the end, give null rather than an error.
    EXPECT_EQ(assigned.elementAt(2), nullptr);
    EXPECT_EQ(assigned.elementAt(-1), nullptr);
}

TEST(MUserGraphElementTest, EnsureCountAndSettersApplyToEveryElement)
{
    MUserGraphElementList list;
    list.ensureCount(3);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.elementAt(2)->color(), MUserGraphElement::kDefaultColor);
    // ensureCount only grows a list: asking for 2 when there are 3 removes nothing.
    list.ensureCount(2);
    EXPECT_EQ(list.count(), 3);
    list.setAllColors(0x112233);
    list.setAllThicknesses(0.65);
    list.setAllCommandTexts(CString("y = 1"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.elementAt(i)->color(), 0x112233);
        EXPECT_DOUBLE_EQ(list.elementAt(i)->thickness(), 0.65);
        EXPECT_EQ(list.elementAt(i)->commandText(), CString("y = 1"));
    }
    // Ownership passes to the caller and the list is left empty, so the elements have to be
    // deleted here.
    std::vector<MUserGraphElement*> detached = list.detachAll();
    EXPECT_EQ(list.count(), 0);
    ASSERT_EQ(detached.size(), 3u);
    for (MUserGraphElement* element : detached)
        delete element;
}

// Each element keeps its own outcome; elements without a shape (empty,
// failing, or merged into the plane as function and piecewise are) are not
// counted.
TEST(MUserGraphElementTest, DrawAllRunsEveryCommandAndCountsTheShapes)
{
    MUserGraphElementList list;
    list.append(new MUserGraphElement);
    list.append(elementOf("circle(0, 0, 30)", 0xFF, 1, ""));
    list.append(elementOf("y = 2x + 1", 0xFF, 1, "the line"));
    list.append(elementOf("piecewise [x] if [x < 0], [1] if [x >= 0]", 0xFF, 1, ""));
    list.append(elementOf("circle(0, 0, 3)", 0xFF, 1, ""));
    auto plane = elementPlane();
    // Of the five commands, the line and the circle of radius 3 yield shapes. The circle of radius
    // 30 does not fit a plane of -10 to 10 and fails, yet the commands after it still run.
    EXPECT_EQ(list.drawAll(*plane), 2);
    EXPECT_EQ(list.elementAt(0)->drawnShape(), nullptr);
    // An empty command is not an error: it leaves no shape and no message.
    EXPECT_EQ(list.elementAt(0)->errorText(), CString());
    EXPECT_EQ(list.elementAt(1)->errorText(), CString("Circle goes off graph"));
    EXPECT_EQ(list.elementAt(1)->drawnShape(), nullptr);
    ASSERT_NE(list.elementAt(2)->drawnShape(), nullptr);
    // The drawn shape takes its name from the element's description.
    EXPECT_EQ(list.elementAt(2)->drawnShape()->name(), CString("the line"));
    EXPECT_EQ(list.elementAt(2)->errorText(), CString());
    // Piecewise succeeds without a shape of its own, so a null shape alone does not mean failure;
    // the error text tells the two apart.
    EXPECT_EQ(list.elementAt(3)->drawnShape(), nullptr);
    EXPECT_EQ(list.elementAt(3)->errorText(), CString());
    EXPECT_NE(list.elementAt(4)->drawnShape(), nullptr);
}

} // namespace
