/*
 * Checks how a coordinate plane turns equations, expressions, ordered pairs and figures into drawn
 * shapes. Each test builds a fresh plane through relationPlane, hands it mathematics, and inspects
 * the returned shape with dynamic_cast. Results are in drawing units, so tests either convert
 * points back with inGraphUnits or compare them with graph values times 144. A null result means
 * nothing was drawn, and showingText is read to see how the plane words what it shows.
 */
#include "graphs/MGeometryGraph.h"

#include "geometry/MLineSegment.h"
#include "geometry/MPointElement.h"
#include "geometry/MPolyLine.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolyLine.h"
#include "math/display/MEquation.h"
#include "math/display/MOrderedNTuple.h"
#include "math/display/MOrderedPair.h"
#include "math/values/MMathObject.h"
#include "math/values/MPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kRelationColor = 0x00C800;

// -10..10 on both axes, 144 twips a unit.
std::unique_ptr<MGeometryGraph> relationPlane(int xMin = -10, int xMax = 10)
{
    // The height comes before the width. The width grows with the x range, so x keeps 144 twips a
    // unit: the window 0 to 2 gets 2880.0 * 2 / 20 = 288 twips. The y range is fixed at 20 units
    // on 2880 twips.
    return std::make_unique<MGeometryGraph>(xMin, xMax, -10, 10, 2880, 2880.0 * (xMax - xMin) / 20, CString());
}

// The point is taken by value because pointToGraphUnits changes its argument in place; the
// caller's point stays in drawing units.
MPoint inGraphUnits(const MGeometryGraph& plane, MPoint p)
{
    plane.pointToGraphUnits(p);
    return p;
}

} // namespace

// Each row gives an equation, a window and the ends expected in graph units. Rows without a phrase
// are drawn as slanted lines, whose text is checked only by its opening words.
TEST(MGeometryGraphRelationsTest, LinearEquationsBecomeLinesAcrossTheWindow)
{
    struct Row
    {
        const char* equation;
        int xMin, xMax;
        bool drawn;
        MPoint from;
        MPoint to;
        const char* phrase;
    };
    // The first two rows share one equation: x = 3 lies outside 0 to 2 but inside -10 to 10. In
    // the slanted row 2x + 1 = y, the bottom edge y = -10 gives x = -5.5 and the top edge y = 10
    // gives x = 4.5. The line x + y = 30 misses the window, where the sum reaches at most 20.
    const Row rows[] = {
        {"2x = 6", 0, 2, false, {}, {}, nullptr},
        {"2x = 6", -10, 10, true, {3, -10}, {3, 10}, "a vertical line at x = 3"},
        {"X = -2.5", -10, 10, true, {-2.5, -10}, {-2.5, 10}, "a vertical line at x = -2.5"},
        {"2y = 8", -10, 10, true, {-10, 4}, {10, 4}, "a horizontal line at y = 4"},
        {"2y = 30", -10, 10, false, {}, {}, nullptr},
        // Ordered by x: the end on the top edge comes second.
        {"2x + 1 = y", -10, 10, true, {-5.5, -10}, {4.5, 10}, nullptr},
        {"x + y = 0", -10, 10, true, {-10, 10}, {10, -10}, nullptr},
        {"x + y = 30", -10, 10, false, {}, {}, nullptr},
        {"x^2 = 4", -10, 10, false, {}, {}, nullptr},
        {"x + y + z = 1", -10, 10, false, {}, {}, nullptr},
        // Two letters, but not x and y.
        {"w + z = 1", -10, 10, false, {}, {}, nullptr},
    };
    for (const Row& row : rows) {
        auto plane = relationPlane(row.xMin, row.xMax);
        const MShape* line = plane->addLineFromEquation(MEquation(row.equation));
        // This is expected of rows that draw nothing too, so hasContent doesn't tell whether a
        // line was added.
        EXPECT_TRUE(plane->hasContent()) << row.equation;
        ASSERT_EQ(line != nullptr, row.drawn) << row.equation;
        if (!line) {
            // The count of zero shows that a refused equation leaves no partial shape behind, and
            // that this constructor adds no axes or grid of its own.
            EXPECT_EQ(plane->elementCount(), 0) << row.equation;
            continue;
        }
        const auto* segment = dynamic_cast<const MLineSegment*>(line);
        ASSERT_NE(segment, nullptr);
        const MPoint from = inGraphUnits(*plane, segment->startPoint());
        const MPoint to = inGraphUnits(*plane, segment->endPoint());
        EXPECT_NEAR(from.x, row.from.x, 1e-9) << row.equation;
        EXPECT_NEAR(from.y, row.from.y, 1e-9) << row.equation;
        EXPECT_NEAR(to.x, row.to.x, 1e-9) << row.equation;
        EXPECT_NEAR(to.y, row.to.y, 1e-9) << row.equation;
        // With no thickness given the line is 20 wide, which matches a thickness of 1 in
        // graphRelation, where 2.0 gives 40.
        EXPECT_EQ(segment->segment()->style().width(), 20);
        if (row.phrase) {
            EXPECT_EQ(plane->showingText(), CString("Showing ") + row.phrase) << row.equation;
        }
        else
            EXPECT_EQ(plane->showingText().find("Showing a line passing through "), 0) << plane->showingText().data();
    }
}

// The form of an equation decides its route: y = 2x + 1 is already solved for y and becomes a
// curve, while 2x + 1 = y is the same line but comes out as a line segment. A triple and plain
// text draw nothing.
TEST(MGeometryGraphRelationsTest, TypedMathematicsIsPlottedByItsKind)
{
    struct Row
    {
        MMathObject object;
        // "Curve", "line", "dot", "figure" or "" for nothing.
        const char* drawn;
    };
    MShape figure{CString("figure")};
    figure.addElement(new MSimpleLineSegment(0, 0, 1, 2, CString("side")));
    Row rows[] = {
        {MMathObject(MExpression("x^2-3")), "Curve"},
        {MMathObject(MEquation("y = 2x + 1")), "Curve"},
        {MMathObject(MEquation("x = y^2")), "Curve"},
        {MMathObject(MEquation("2x + 1 = y")), "line"},
        {MMathObject(MOrderedPair(MExpression("2"), MExpression("3"))), "dot"},
        {MMathObject(MOrderedNTuple(MExpression("2"), MExpression("3"), MExpression("4"))), ""},
        {MMathObject(figure), "figure"},
        {MMathObject(CString("text")), ""},
    };
    for (Row& row : rows) {
        auto plane = relationPlane();
        const MShape* drawn = plane->graphRelation(row.object, kRelationColor, 2.0);
        const std::string kind(row.drawn);
        // Null must come back exactly for the rows with an empty kind; a mismatch ends the whole
        // test before the pointer is used.
        ASSERT_EQ(drawn != nullptr, !kind.empty()) << kind << " kind " << row.object.kind();
        if (!drawn)
            continue;
        if (kind == "Curve") {
            EXPECT_EQ(drawn->name(), CString("Curve"));
            const auto* piece = dynamic_cast<const MPolyLine*>(drawn->elementAt(0));
            ASSERT_NE(piece, nullptr);
            // Width 20 times the thickness, in the colour.
            EXPECT_EQ(piece->curve()->style().width(), 40);
            EXPECT_EQ(piece->curve()->style().colorRef(), kRelationColor);
        } else if (kind == "line") {
            ASSERT_NE(dynamic_cast<const MLineSegment*>(drawn), nullptr);
            EXPECT_EQ(dynamic_cast<const MLineSegment*>(drawn)->segment()->style().width(), 40);
        } else if (kind == "dot") {
            ASSERT_EQ(drawn->elementCount(), 1);
            const auto* dot = dynamic_cast<const MPointElement*>(drawn->elementAt(0));
            ASSERT_NE(dot, nullptr);
            // The pair (2, 3) at 144 twips a unit lies at 288 and 432.
            EXPECT_DOUBLE_EQ(dot->position().x, 288);
            EXPECT_DOUBLE_EQ(dot->position().y, 432);
            EXPECT_EQ(dot->style().colorRef(), kRelationColor);
            EXPECT_EQ(plane->showingText(), CString("Showing a point at (2, 3)"));
            // The dot moved into its own shape: nothing else was left.
            EXPECT_EQ(plane->elementCount(), 1);
        } else if (kind == "figure") {
            const auto* side = dynamic_cast<const MSimpleLineSegment*>(drawn->elementAt(0));
            ASSERT_NE(side, nullptr);
            // The side ends at (1, 2) in graph units, so the drawn copy must end at (144, 288).
            EXPECT_DOUBLE_EQ(side->point2().x, 144);
            EXPECT_DOUBLE_EQ(side->point2().y, 288);
            // The holder's figure is untouched.
            EXPECT_DOUBLE_EQ(dynamic_cast<const MSimpleLineSegment*>(figure.elementAt(0))->point2().x, 1);
        }
    }
}

// Here x depends on y, so one x may belong to two heights: x = 1 is reached at y = 2 and at y =
// -2.
TEST(MGeometryGraphRelationsTest, AnEquationSolvedForXIsACurveOfY)
{
    auto plane = relationPlane();
    const MShape* curve = plane->graphRelation(MMathObject(MEquation("x = y^2 - 3")), kRelationColor, 1.0);
    ASSERT_NE(curve, nullptr);
    const auto* piece = dynamic_cast<const MPolyLine*>(curve->elementAt(0));
    ASSERT_NE(piece, nullptr);
    for (int i = 0; i < piece->curve()->pointCount(); ++i) {
        const MPoint p = inGraphUnits(*plane, piece->curve()->point(i));
        // Points with a coordinate at 10 or -10 lie on the window's edge and are left out; the
        // remaining points must satisfy the equation.
        if (std::abs(std::abs(p.x) - 10) > 1e-9 && std::abs(std::abs(p.y) - 10) > 1e-9) {
            EXPECT_NEAR(p.x, p.y * p.y - 3, 1e-9);
        }
    }
}

// The entries are expressions, evaluated before placing: sqrt(4) is 2 and lands at 288, -7/2 is
// -3.5 and lands at -504.
TEST(MGeometryGraphRelationsTest, OrderedPairsAreEvaluatedAndMayBeReadSwapped)
{
    auto plane = relationPlane();
    const MOrderedPair pair(MExpression("sqrt(4)"), MExpression("-7/2"));
    const MPointElement* dot = plane->addOrderedPairPoint(pair, false);
    ASSERT_NE(dot, nullptr);
    EXPECT_DOUBLE_EQ(dot->position().x, 288);
    EXPECT_DOUBLE_EQ(dot->position().y, -504);
    // The last argument swaps the coordinates, so the same pair is now described as (-3.5, 2). The
    // second text joins the first after a semicolon.
    const MShape* circle = plane->addOrderedPairOpenCircle(pair, kRelationColor, true);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(plane->showingText(), CString("Showing a point at (2, -3.5); an open circle at (-3.5, 2)"));
    // Degrees on a plain axis: sin 90 = 1.
    const MPointElement* trig = plane->addOrderedPairPoint(MOrderedPair(MExpression("sin(90)"), MExpression("1")),
                                                           false);
    ASSERT_NE(trig, nullptr);
    EXPECT_NEAR(trig->position().x, 144, 1e-9);
    // An entry that has no value, such as 1/0, gives a null point.
    EXPECT_EQ(plane->addOrderedPairPoint(MOrderedPair(MExpression("1/0"), MExpression("1")), false), nullptr);
}
