// Letters, labels and marks that question types put on polygons, and the
// listings of a polygon's vertices as text and as a matrix.

#include "geometry/MPolygon.h"

#include "ShapeTestSupport.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MPointElement.h"
#include "geometry/MQuadrilaterals.h"
#include "geometry/MSimpleArc.h"
#include "geometry/MTriangle.h"
#include "geometry/MVertexAngle.h"
#include "math/display/MFancyText.h"
#include "math/display/MMathList.h"
#include "math/display/MMatrix.h"
#include "math/display/MOrderedPair.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "math/values/MNumber.h"
#include "math/values/MVector.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <tuple>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Vertices are added in list order and are numbered from 1 afterwards. An empty list gives a
// polygon with no vertices.
std::unique_ptr<MPolygon> polygonThrough(std::initializer_list<MPoint> points, const char* name = "P")
{
    auto polygon = std::make_unique<MPolygon>(CString(name));
    for (const MPoint& p : points)
        polygon->addVertex(p);
    return polygon;
}

// The clockwise arrowhead whose fourth vertex is the notch.
std::unique_ptr<MPolygon> arrowhead(double scale = 100)
{
    // At the default scale the corners are (0, 0), (500, 1000), (1000, 0) and (500, 300). The
    // shape is symmetric about x = 500, which the label tests rely on.
    return polygonThrough({MPoint(0, 0), MPoint(5 * scale, 10 * scale), MPoint(10 * scale, 0), MPoint(5 * scale, 3 * scale)},
                          "H");
}

// Looks at direct children only, in the order they were added, and also matches classes derived
// from T. The shape still owns what is returned, so the pointers must not outlive it.
template <class T>
std::vector<const T*> childrenOf(const MShape& shape)
{
    std::vector<const T*> found;
    for (const auto& child : shape.elements()) {
        if (const auto* typed = dynamic_cast<const T*>(child.get()))
            found.push_back(typed);
    }
    return found;
}

// Gives null unless the label holds exactly one item and that item is fancy text. The kind is
// tested before the static_cast, which checks nothing itself.
const MFancyText* onlyFancyText(const MLabel& label)
{
    if (label.content().itemCount() != 1)
        return nullptr;
    const MMathObject* item = label.content().itemAt(0);
    return item && item->kind() == MathFancyText ? static_cast<const MFancyText*>(item->payload()) : nullptr;
}

// The direction that halves the outside of the angle P, V, N of a convex
// corner: away from both neighbours.
MVector outsideBisector(const MPoint& before, const MPoint& vertex, const MPoint& after)
{
    // Unit vectors keep the longer side from pulling the direction its way. For neighbours at (0,
    // 5) and (5, 0) of a corner at the origin the sum is (1, 1), so the result points along (-1,
    // -1). At a notch the same sum would point into the polygon, and on a straight run it is zero,
    // so neither suits this helper.
    const MVector a = MVector(vertex, before).unitVector();
    const MVector b = MVector(vertex, after).unitVector();
    return MVector(-(a.x + b.x), -(a.y + b.y)).unitVector();
}

// Fails for infinities and for NaN, the usual results of dividing by a zero length.
bool finite(const MPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// --- Dented vertices and angle records -------------------------------------------------

TEST(MPolygonAnnotationsTest, OnlyTheNotchOfAnArrowheadIsDented)
{
    // The flags are in vertex order: dented[0] belongs to vertex 1.
    struct Case
    {
        const char* what;
        std::function<std::unique_ptr<MPolygon>()> make;
        std::vector<bool> dented;
    };
    // The arrowhead appears at two sizes because the answer must not depend on scale.
    const Case cases[] = {
        {"clockwise square", [] { return std::unique_ptr<MPolygon>(new MSquare(100, CString("S"))); },
         {false, false, false, false}},
        {"arrowhead, unscaled", [] { return arrowhead(1); }, {false, false, false, true}},
        {"arrowhead", [] { return arrowhead(); }, {false, false, false, true}},
        {"regular hexagon", [] { return std::make_unique<MPolygon>(6, 300, CString("X")); },
         {false, false, false, false, false, false}},
        // A triangle is never dented, whichever way round it runs.
        {"clockwise triangle", [] { return polygonThrough({MPoint(0, 0), MPoint(0, 5), MPoint(5, 0)}); },
         {false, false, false}},
        {"anticlockwise triangle", [] { return polygonThrough({MPoint(0, 0), MPoint(5, 0), MPoint(0, 5)}); },
         {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto polygon = c.make();
        ASSERT_EQ(polygon->vertexCount(), int(c.dented.size()));
        for (int i = 1; i <= polygon->vertexCount(); ++i) {
            EXPECT_EQ(polygon->isConcaveAt(i), c.dented[i - 1]) << i;
            MVertexAngle angle;
            // The angle record must agree with isConcaveAt: its reflex field is 1 exactly where
            // the vertex is dented.
            ASSERT_TRUE(polygon->vertexAngle(i, angle));
            EXPECT_EQ(angle.reflex, c.dented[i - 1] ? 1 : 0);
            const int n = polygon->vertexCount();
            // The arms end at the neighbouring vertices, wrapping at both ends. With n = 4, vertex
            // 1 has 4 before it, and vertex 4 has 4 % 4 + 1 = 1 after it.
            expectPoint(angle.firstArmPoint, polygon->vertex(i == 1 ? n : i - 1).x,
                        polygon->vertex(i == 1 ? n : i - 1).y);
            expectPoint(angle.vertex, polygon->vertex(i).x, polygon->vertex(i).y);
            expectPoint(angle.secondArmPoint, polygon->vertex(i % n + 1).x, polygon->vertex(i % n + 1).y);
        }
        // Numbers outside 1 to n are answered with false.
        for (int outside : {0, -1, polygon->vertexCount() + 1})
            EXPECT_FALSE(polygon->isConcaveAt(outside)) << outside;
    }
    // The notch's angle is the reflex one inside the polygon.
    MVertexAngle notch;
    // The two sides at the notch are about 118 degrees apart, so the angle through the interior is
    // about 242.
    ASSERT_TRUE(arrowhead()->vertexAngle(4, notch));
    EXPECT_GT(notch.measure(), 180.0);
}

TEST(MPolygonAnnotationsTest, VertexOperationsRefuseMissingVerticesAndShortPolygons)
{
    const MLabel templateLabel(CString("x"), MPoint(), MLabel::AlignCentred, CString());
    struct Case
    {
        const char* what;
        std::function<std::unique_ptr<MPolygon>()> make;
        int index;
    };
    // The two-vertex polygon does have a vertex 1, but no angle there, since an angle needs a
    // different neighbour on each side.
    const Case cases[] = {
        {"fourth vertex of a triangle", [] { return polygonThrough({MPoint(0, 0), MPoint(0, 5), MPoint(5, 0)}); }, 4},
        {"vertex 0", [] { return polygonThrough({MPoint(0, 0), MPoint(0, 5), MPoint(5, 0)}); }, 0},
        {"a two-vertex polygon", [] { return polygonThrough({MPoint(0, 0), MPoint(0, 5)}); }, 1},
        {"an empty polygon", [] { return polygonThrough({}); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto polygon = c.make();
        const int before = polygon->elementCount();
        // Recognisable values go in first, so that a refused call which still wrote to the record
        // would be noticed.
        MVertexAngle angle(MPoint(7, 7), MPoint(8, 8), MPoint(9, 9), 1);
        EXPECT_FALSE(polygon->vertexAngle(c.index, angle));
        expectPoint(angle.vertex, 8, 8, "the record is left alone");
        EXPECT_EQ(polygon->addRightAngleBracket(c.index, 1.0, 0), nullptr);
        EXPECT_EQ(polygon->addVertexLabel(c.index, templateLabel, 30, PlaceCentre, true), nullptr);
        EXPECT_EQ(polygon->addAngleLabel(c.index, templateLabel, true, 40, PlaceInkFitted, true), nullptr);
        // A refusal must come before anything is attached, so the number of children stays as it
        // was.
        EXPECT_EQ(polygon->elementCount(), before);
    }
}

// --- Labels at vertices ---------------------------------------------------------------

TEST(MPolygonAnnotationsTest, VertexLabelsStandOnTheOutsideBisectorAndClearTheNotch)
{
    // With the centring mode a label's anchor is the centre of its box,
    // the offset plus a 10-unit gap from the vertex.
    auto h = arrowhead();
    // One template serves every vertex; the polygon supplies the name and the position of each
    // label it adds.
    const MLabel templateLabel(CString("v"), MPoint(), MLabel::AlignCentred, CString());
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        // The last argument asks for a pivot, here at vertex 2 only, so that both outcomes are
        // covered.
        MLabel* label = h->addVertexLabel(i, templateLabel, 30, PlaceCentre, i == 2);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->name(), CString::fromQString(QStringLiteral("H Point %1 Label").arg(i)));
        // A vector built from two points runs from the first to the second, so this one leads from
        // the vertex to the label.
        const MVector out(h->vertex(i), label->anchor());
        if (i == 4) {
            // The notch's outside is straight down, and its label stands 60
            // further out than the others.
            EXPECT_NEAR(out.x, 0.0, 1e-6);
            // 30 of offset, 10 of gap and the 60 extra for a notch make 100.
            EXPECT_NEAR(out.y, -100.0, 1e-6);
        } else {
            // The convex corners get only the offset and the gap: 30 + 10 = 40.
            EXPECT_NEAR(out.length(), 40.0, 1e-6);
            const int n = 4;
            const MVector expected = outsideBisector(h->vertex(i == 1 ? n : i - 1), h->vertex(i), h->vertex(i % n + 1));
            EXPECT_NEAR(out.unitVector().x, expected.x, 1e-9);
            EXPECT_NEAR(out.unitVector().y, expected.y, 1e-9);
        }
        EXPECT_EQ(label->hasPivot(), i == 2);
        if (i == 2)
            expectPoint(label->pivot(), h->vertex(2).x, h->vertex(2).y);
    }
}

TEST(MPolygonAnnotationsTest, TriangleLettersLieOutsideWhicheverWayTheTriangleRuns)
{
    // The third triangle also runs clockwise, but has no side along an axis and has corners with
    // negative coordinates.
    const std::vector<std::vector<MPoint>> triangles = {
        {MPoint(0, 0), MPoint(300, 1200), MPoint(1500, 0)},   // clockwise
        {MPoint(0, 0), MPoint(1500, 0), MPoint(300, 1200)},   // anticlockwise
        {MPoint(-400, 900), MPoint(800, -200), MPoint(-900, -700)},
    };
    for (const auto& points : triangles) {
        auto triangle = std::make_unique<MTriangle>(CString("T"));
        triangle->setTriangle(points[0], points[1], points[2]);
        // Each letter of the first text goes to one vertex, followed by the whole second text: A',
        // B' and C'. The 9 is the letter size and the 30 the offset from the vertex.
        triangle->labelVertices(CString("ABC"), CString("'"), 9, 30);
        const auto labels = childrenOf<MLabel>(*triangle);
        ASSERT_EQ(labels.size(), 3u);
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(i);
            // Labels are added in vertex order, so label i - 1 belongs to vertex i.
            const MLabel& label = *labels[i - 1];
            EXPECT_EQ(label.name(), CString::fromQString(QStringLiteral("T Point %1 Label").arg(i)));
            const MFancyText* letter = onlyFancyText(label);
            ASSERT_NE(letter, nullptr);
            EXPECT_EQ(letter->text(), CString(QStringLiteral("%1'").arg(QChar('A' + i - 1)).toUtf8().constData()));
            EXPECT_EQ(letter->styleFlags(), int(MFancyText::StyleItalic));
            EXPECT_EQ(letter->size(), 9);
            EXPECT_EQ(letter->family(), CString("Times New Roman"));
            EXPECT_EQ(letter->color(), 0);
            const MVector out(triangle->vertex(i), label.anchor());
            // The expected direction comes from the two neighbours alone and does not use the
            // winding, so one formula holds for all three triangles.
            const MVector expected = outsideBisector(triangle->vertex(i == 1 ? 3 : i - 1), triangle->vertex(i),
                                                     triangle->vertex(i % 3 + 1));
            EXPECT_NEAR(out.length(), 40.0, 1e-6);
            EXPECT_NEAR(out.unitVector().x, expected.x, 1e-9);
            EXPECT_NEAR(out.unitVector().y, expected.y, 1e-9);
        }
    }
}

TEST(MPolygonAnnotationsTest, LettersForOddVertexCountsAndShortLetterRuns)
{
    // One vertex: the letter beyond it, away from the origin, 10 further
    // than the offset; at the origin it sits on the point with no direction.
    struct Single
    {
        MPoint point;
        MPoint anchor;
    };
    // (300, 400) is 500 from the origin, a direction of (0.6, 0.8). Going 40 further adds (24, 32)
    // and gives (324, 432). At the origin that division would be by zero, which is why the anchor
    // is also checked to be finite.
    for (const Single& s : {Single{MPoint(300, 400), MPoint(324, 432)}, Single{MPoint(0, 0), MPoint(0, 0)}}) {
        auto dot = polygonThrough({s.point}, "D");
        dot->labelVertices(CString("Q"), CString(), 9, 30);
        const auto labels = childrenOf<MLabel>(*dot);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->name(), CString("D Single Point Label"));
        expectPointNear(labels[0]->anchor(), s.anchor);
        EXPECT_TRUE(finite(labels[0]->anchor()));
        ASSERT_NE(onlyFancyText(*labels[0]), nullptr);
        EXPECT_EQ(onlyFancyText(*labels[0])->text(), CString("Q"));
    }
    // Two vertices and none: no letters.
    for (const std::vector<MPoint>& points : {std::vector<MPoint>{MPoint(0, 0), MPoint(100, 0)}, std::vector<MPoint>{}}) {
        MPolygon polygon;
        for (const MPoint& p : points)
            polygon.addVertex(p);
        polygon.labelVertices(CString("AB"), CString(), 9, 30);
        EXPECT_TRUE(childrenOf<MLabel>(polygon).empty());
    }
    // Fewer letters than vertices: the vertices past the last letter get
    // none, rather than whatever lies beyond the text.
    auto h = arrowhead();
    h->labelVertices(CString("AB"), CString(), 9, 30);
    const auto labels = childrenOf<MLabel>(*h);
    // The arrowhead has four vertices, but only two letters were given.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(onlyFancyText(*labels[1])->text(), CString("B"));
}

TEST(MPolygonAnnotationsTest, AngleLabelsSitInsideTheAngle)
{
    auto h = arrowhead();
    const MLabel templateLabel(CString("x"), MPoint(), MLabel::AlignCentred, CString());
    // The notch's angle opens upward into the polygon; a convex corner's
    // label lies towards its neighbours.
    MLabel* notch = h->addAngleLabel(4, templateLabel, false, 30, PlaceCentre, false);
    ASSERT_NE(notch, nullptr);
    EXPECT_EQ(notch->name(), CString("H Angle 4 Label"));
    // The notch lies on the axis of symmetry, so its label stays at x = 500 and only moves up from
    // y = 300.
    EXPECT_NEAR(notch->anchor().x, 500, 1e-6);
    EXPECT_GT(notch->anchor().y, 300);
    // This call works on vertex 1, as the name it produces shows.
    MLabel* first = h->addFirstAngleLabel(templateLabel, true, 30, PlaceCentre, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), CString("H Angle 1 Label"));
    const MVector in(h->vertex(1), first->anchor());
    const MVector out = outsideBisector(h->vertex(4), h->vertex(1), h->vertex(2));
    // The inside direction is the outside bisector reversed. Only the direction is compared here,
    // not the distance from the vertex.
    EXPECT_NEAR(in.unitVector().x, -out.x, 1e-9);
    EXPECT_NEAR(in.unitVector().y, -out.y, 1e-9);
    EXPECT_TRUE(first->hasPivot());
}

// --- Marks at every vertex --------------------------------------------------------------

TEST(MPolygonAnnotationsTest, MarksAndDotsAtEveryVertex)
{
    MRectangle rectangle(900, 1500, CString("R"));
    // Counted before the brackets are added, because the sides are children already and shift the
    // position of everything added later.
    const int sides = rectangle.elementCount();
    for (int i = 1; i <= 4; ++i)
        ASSERT_NE(rectangle.addRightAngleBracket(i, 1.0, 255), nullptr);
    const auto brackets = childrenOf<MShape>(rectangle);
    // The sides are shapes too: the brackets come after them.
    ASSERT_EQ(int(brackets.size()), sides + 4);
    for (int i = 1; i <= 4; ++i) {
        // With four sides the bracket of angle 1 is at index 4 + 1 - 1 = 4.
        EXPECT_EQ(brackets[sides + i - 1]->name(),
                  CString::fromQString(QStringLiteral("R Angle %1 Right Angle Bracket").arg(i)));
        EXPECT_EQ(brackets[sides + i - 1]->style().colorRef(), 255);
    }

    MSquare square(1000, CString("S"));
    square.addAngleMarks(1.0, 2);
    const auto arcs = childrenOf<MSimpleArc>(square);
    // Two arcs at each of four vertices. They are added vertex by vertex, the smaller first, so
    // vertex i + 1 has arcs 2 * i and 2 * i + 1.
    ASSERT_EQ(arcs.size(), 8u);
    for (int i = 0; i < 4; ++i) {
        expectPoint(arcs[2 * i]->centre(), square.vertex(i + 1).x, square.vertex(i + 1).y);
        EXPECT_LT(arcs[2 * i]->radius(), arcs[2 * i + 1]->radius());
    }
    MSquare unmarked(1000, CString("S"));
    unmarked.addAngleMarks(1.0, 0);
    // A count of 0 adds no arcs and leaves just the four sides.
    EXPECT_EQ(unmarked.elementCount(), 4);

    auto h = arrowhead();
    h->addVertexDots(0);
    // The second call adds four more dots instead of replacing the first four: indexes 0 to 3 come
    // from size 0, and 4 to 7 from size 45.
    h->addVertexDots(45);
    const auto dots = childrenOf<MPointElement>(*h);
    ASSERT_EQ(dots.size(), 8u);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(dots[i - 1]->name(), CString::fromQString(QStringLiteral("H Point %1").arg(i)));
        EXPECT_EQ(dots[i + 3]->style().width(), 45);
        // Size 0 is not taken over from the call that follows: the earlier dots keep their own
        // width.
        EXPECT_NE(dots[i - 1]->style().width(), 45);
    }
}

TEST(MPolygonAnnotationsTest, AngleMeasuresOrRightAngleMarks)
{
    MRectangle rectangle(900, 1500, CString("R"));
    // With the flag set, a right angle gets a mark instead of a text. Four sides and four marks
    // make the 8 children, and there are no labels.
    rectangle.addAngleMeasureLabels(1.0, true);
    EXPECT_TRUE(childrenOf<MLabel>(rectangle).empty());
    EXPECT_EQ(rectangle.elementCount(), 8);

    MRectangle measured(900, 1500, CString("R"));
    // Without the flag the same right angles are written out as numbers.
    measured.addAngleMeasureLabels(1.0, false);
    const auto labels = childrenOf<MLabel>(measured);
    ASSERT_EQ(labels.size(), 4u);
    for (const MLabel* label : labels)
        EXPECT_NE(label->altText(true).find("90"), -1) << label->altText(true).c_str();

    // A triangle's three measures, whatever they are, make 180.
    MTriangle triangle(MTriangle::TwoSidesAndAngle{}, 1400, 60, 2000, CString("T"));
    // The flag is set here too, but none of this triangle's angles is right, so all three still
    // get a measure.
    triangle.addAngleMeasureLabels(1.0, true);
    const auto triangleLabels = childrenOf<MLabel>(triangle);
    ASSERT_EQ(triangleLabels.size(), 3u);
    double sum = 0;
    for (const MLabel* label : triangleLabels) {
        // The measure reads as its number, then the degree sign.
        const QString text = QString::fromUtf8(label->altText(true).c_str());
        // Captures the number between backquotes and requires a degree sign somewhere after it.
        const QRegularExpressionMatch number = QRegularExpression(QStringLiteral("`([0-9.]+)`.*\u00B0")).match(text);
        ASSERT_TRUE(number.hasMatch()) << text.toStdString();
        const double value = number.captured(1).toDouble();
        sum += value;
    }
    // Each measure may be off by up to half a degree when rounded to a whole number, and 3 * 0.5 =
    // 1.5.
    EXPECT_NEAR(sum, 180.0, 1.5);
}

// --- Labels beside sides --------------------------------------------------------------

TEST(MPolygonAnnotationsTest, SideLengthsGoToTheirSides)
{
    MTriangle triangle(MTriangle::TwoSidesAndAngle{}, 1400, 60, 2000, CString("T"));
    triangle.labelSideLengths(1.0, 100.0);
    // The labels become children of the sides, not of the triangle, so a search of the triangle
    // itself finds none.
    EXPECT_TRUE(childrenOf<MLabel>(triangle).empty());
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const MLineSegment* side = triangle.side(i);
        ASSERT_NE(side, nullptr);
        const auto labels = childrenOf<MLabel>(*side);
        ASSERT_EQ(labels.size(), 1u);
        double value = 0;
        ASSERT_TRUE(labels[0]->maxNumericValue(value));
        // The label shows the length divided by the second argument and rounded: a side of 1400
        // reads as 14.
        EXPECT_DOUBLE_EQ(value, std::round(side->length() / 100.0));
        // Outside the clockwise triangle: on the side's left.
        EXPECT_TRUE(side->isOnLeft(labels[0]->anchor()));
    }
}

TEST(MPolygonAnnotationsTest, TriangleSideLabelsStandOutsideTheMiddleOfTheSide)
{
    MTriangle triangle(MTriangle::ThreeSides{}, 1500, 1200, 1000, CString("T"));
    const MLabel templateLabel(CString("a"), MPoint(), MLabel::AlignCentred, CString());
    MLabel* label = triangle.addSideLabel(2, templateLabel, 0, 40, true);
    ASSERT_NE(label, nullptr);
    const MLineSegment* side = triangle.side(2);
    ASSERT_EQ(childrenOf<MLabel>(*side).size(), 1u);
    // The returned pointer is the very label held by the side, so the caller must not delete it.
    EXPECT_EQ(childrenOf<MLabel>(*side)[0], label);
    EXPECT_TRUE(side->isOnLeft(label->anchor()));
    ASSERT_TRUE(label->hasPivot());
    // The pivot is the middle of the side, while the anchor stands off from it on the outside.
    expectPointNear(label->pivot(), side->pointAt(0.5));
    for (int missing : {0, 4})
        EXPECT_EQ(triangle.addSideLabel(missing, templateLabel, 0, 40, false), nullptr) << missing;
}

TEST(MPolygonAnnotationsTest, DegenerateFiguresAnnotateWithoutNonsense)
{
    // Coincident vertices, a zero-length side and a scale of 0: every
    // annotation keeps finite coordinates.
    auto collapsed = polygonThrough({MPoint(100, 100), MPoint(100, 100), MPoint(100, 100), MPoint(400, 100)}, "C");
    collapsed->labelVertices(CString("ABCD"), CString(), 9, 30);
    collapsed->addAngleMarks(1.0, 1);
    collapsed->addAngleMeasureLabels(1.0, true);
    // The 0.0 is the amount a length is divided by to get its label's number.
    collapsed->labelSideLengths(1.0, 0.0);
    collapsed->addVertexDots(0);
    for (int i = 1; i <= 4; ++i)
        collapsed->addRightAngleBracket(i, 1.0, 0);
    // A std::function lets the lambda call itself through the captured reference. The walk has to
    // go into nested shapes because side length labels hang below the sides.
    std::function<void(const MShape&)> check = [&check](const MShape& shape) {
        for (const auto& child : shape.elements()) {
            if (const auto* label = dynamic_cast<const MLabel*>(child.get())) {
                EXPECT_TRUE(finite(label->anchor())) << label->name().c_str();
            }
            // These are separate tests rather than an else chain, so an element that is of more
            // than one kind gets each check that applies.
            if (const auto* arc = dynamic_cast<const MSimpleArc*>(child.get())) {
                EXPECT_TRUE(std::isfinite(arc->radius()));
            }
            if (const auto* nested = dynamic_cast<const MShape*>(child.get()))
                check(*nested);
        }
    };
    check(*collapsed);
    int left = 0, right = 0, bottom = 0, top = 0;
    EXPECT_TRUE(collapsed->getExtent(IntPoint(0, 0), left, right, bottom, top, true));
    // The vertices span x = 100 to 400. Labels and marks may widen the extent, so these are bounds
    // and not exact values.
    EXPECT_LE(left, 100);
    EXPECT_GE(right, 400);
}

// --- Coordinate listings ----------------------------------------------------------------

TEST(MPolygonAnnotationsTest, VertexListingReadsLetterThenPair)
{
    auto polygon = polygonThrough({MPoint(1.4, 2.5), MPoint(-1.5, 0)});
    // Starts with an item in the list to show that the listing replaces the old content.
    MMathList list(MMathObject("left over"));
    polygon->vertexListMathList(list, CString("AB"), CString("'"), true);
    // Two vertices give a letter and a pair each, with one separator between them and none at the
    // end: 2 * 2 + 1 = 5.
    ASSERT_EQ(list.itemCount(), 5);
    const int kinds[] = {MathFancyText, MathOrderedPair, MathText, MathFancyText, MathOrderedPair};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list.itemAt(i)->kind(), kinds[i]) << i;
    EXPECT_EQ(list.itemAt(2)->text(), CString(", "));
    const auto* a = static_cast<const MFancyText*>(list.itemAt(0)->payload());
    EXPECT_EQ(a->text(), CString("A'"));
    EXPECT_EQ(a->size(), 12);
    EXPECT_EQ(a->styleFlags(), int(MFancyText::StyleItalic));
    // Halves round away from zero.
    EXPECT_EQ(*static_cast<const MOrderedPair*>(list.itemAt(1)->payload()), MOrderedPair(MExpression(1), MExpression(3)));
    EXPECT_EQ(*static_cast<const MOrderedPair*>(list.itemAt(4)->payload()), MOrderedPair(MExpression(-2), MExpression(0)));

    // The same list is filled again and still has five items, so nothing piles up. With the flag
    // off the coordinates keep their fractions.
    polygon->vertexListMathList(list, CString("AB"), CString(), false);
    ASSERT_EQ(list.itemCount(), 5);
    EXPECT_EQ(*static_cast<const MOrderedPair*>(list.itemAt(1)->payload()), MOrderedPair(MPoint(1.4, 2.5)));
    EXPECT_EQ(*static_cast<const MOrderedPair*>(list.itemAt(4)->payload()), MOrderedPair(MPoint(-1.5, 0)));
}

TEST(MPolygonAnnotationsTest, VertexMatrixHasAColumnPerVertex)
{
    auto polygon = polygonThrough({MPoint(1.4, 2.5), MPoint(-1.5, 0), MPoint(4, -3)});
    // The last field is the vertex expected in column 1; the other columns follow on from it in
    // cyclic order.
    struct Case
    {
        bool shift;
        int direction;
        int firstVertex;
    };
    // Direction 0 moves the first column last; otherwise the last comes first.
    for (const Case& c : {Case{false, 0, 1}, Case{true, 0, 2}, Case{true, 1, 3}}) {
        SCOPED_TRACE(c.firstVertex);
        MExpression result;
        polygon->vertexMatrix(result, true, c.shift, c.direction);
        const MMatrix* matrix = result.matrix();
        ASSERT_NE(matrix, nullptr);
        ASSERT_EQ(matrix->rowCount(), 2);
        ASSERT_EQ(matrix->columnCount(), 3);
        for (int column = 1; column <= 3; ++column) {
            // For a first vertex of 3, columns 1 to 3 give (3 + 1 - 2) % 3 + 1 = 3, then 1, then
            // 2.
            const MPoint p = polygon->vertex((c.firstVertex + column - 2) % 3 + 1);
            // Row 1 holds x and row 2 holds y. std::lround rounds halves away from zero, so 2.5 is
            // expected as 3 and -1.5 as -2.
            EXPECT_TRUE(*matrix->entry(1, column) == MExpression(int(std::lround(p.x)))) << column;
            EXPECT_TRUE(*matrix->entry(2, column) == MExpression(int(std::lround(p.y)))) << column;
        }
    }
    MExpression decimals;
    // With the rounding flag off the entries keep their decimals.
    polygon->vertexMatrix(decimals, false, false, 0);
    ASSERT_NE(decimals.matrix(), nullptr);
    EXPECT_TRUE(*decimals.matrix()->entry(1, 1) == MExpression(MNumber(1.4)));
    EXPECT_TRUE(*decimals.matrix()->entry(2, 1) == MExpression(MNumber(2.5)));
}

TEST(MPolygonAnnotationsTest, SignatureOfTheFirstThreeVertices)
{
    // Starting from -1 makes the 0 expected for the third vertex a value that was really written.
    int a = -1, b = -1, c = -1;
    polygonThrough({MPoint(1, 2), MPoint(3, -4), MPoint(0, 0)})->vertexSignature(a, b, c);
    // Each value is 100 * x + y of the rounded vertex. A negative y is simply added: 3 * 100 - 4 =
    // 296.
    EXPECT_EQ(a, 102);
    EXPECT_EQ(b, 296);
    EXPECT_EQ(c, 0);
    // Halves round away from zero; a missing vertex leaves its value alone.
    a = b = c = -7;
    polygonThrough({MPoint(-0.5, 2.5), MPoint(0.49, -0.5)})->vertexSignature(a, b, c);
    // (-0.5, 2.5) rounds to (-1, 3) and gives -97. (0.49, -0.5) rounds to (0, -1) and gives -1.
    EXPECT_EQ(a, -1 * 100 + 3);
    EXPECT_EQ(b, 0 * 100 - 1);
    EXPECT_EQ(c, -7);
}

TEST(MPolygonAnnotationsTest, TheTrigonometryNamesGiveTheListingAndTheSignature)
{
    auto polygon = polygonThrough({MPoint(1.4, 2.5), MPoint(-1.5, 0), MPoint(4, -3)});
    for (bool integers : {true, false}) {
        MMathList listed;
        polygon->vertexListMathList(listed, CString("ABC"), CString("'"), integers);
        // One function returns its list and the other fills the one it is given, so they are
        // compared through their text.
        EXPECT_EQ(polygon->vertexCoordinateList(CString("ABC"), CString("'"), integers).typedText(), listed.typedText())
            << integers;
    }
    int a = -1, b = -1, c = -1;
    polygon->vertexCodes(a, b, c);
    int x = -1, y = -1, z = -1;
    polygon->vertexSignature(x, y, z);
    EXPECT_EQ(std::tuple(a, b, c), std::tuple(x, y, z));
    // Both sets start at -1 and would match even if neither call wrote anything. This fixes a real
    // value: (1.4, 2.5) rounds to (1, 3), which gives 103.
    EXPECT_EQ(a, 103);
}

} // namespace
