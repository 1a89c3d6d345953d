/*
 * Checks a triangular prism built from three side lengths and the flattened nets it makes. A net
 * is a shape with five children: three rectangles in a strip, then the lower and the upper
 * triangle. The tests find out from the geometry alone which triangle side touches the strip, then
 * compare that with the requested mode and with the sides that carry labels. Further cases cover
 * empty labels, the unlabelled copy, unknown modes and degenerate sizes.
 */
#include "ShapeTestSupport.h"
#include "geometry/MElementStyle.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MQuadrilaterals.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MTriangle.h"
#include "geometry/MTriangularPrismEx.h"
#include "platform/ThreadRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

MLabel textLabel(const char* text)
{
    return MLabel(CString(text), MPoint(0, 0), 68, CString());
}

// A label without text, which makeNet is expected to leave out of the drawing and the description.
MLabel emptyLabel()
{
    return MLabel();
}

// Children 0 to 2 are the rectangles, 3 is the lower triangle and 4 the upper one. The reference
// points into the net, so the net must outlive it.
const MPolygon& netPart(const MShape& net, int child)
{
    const auto* polygon = dynamic_cast<const MPolygon*>(net.elementAt(child));
    EXPECT_NE(polygon, nullptr);
    return *polygon;
}

// The net of the 700-1680-1820 prism (right angle at vertex 2), in a mode.
class TriangularPrismNet : public testing::Test
{
protected:
    // Makes the random sides of mode 1 repeat from run to run. The fixture's prism is constructed
    // before SetUp, so tests using it should not depend on the tilt it drew.
    void SetUp() override { threadSrand(34); }

    // The five texts differ, so a description that mixes up the order of the labels fails. A null
    // copy means that no unlabelled copy is requested.
    std::unique_ptr<MShape> labelledNet(int mode, std::unique_ptr<MShape>* copy = nullptr) const
    {
        return m_prism.makeNet(textLabel("Side 1"), textLabel("Side 2"), textLabel("Side 3"), textLabel("Height"),
                               textLabel("Base"), mode, copy);
    }

    // 700² + 1680² = 490000 + 2822400 = 1820², so sides 1 and 2 meet at a right angle. The three
    // lengths differ, which lets attachedSide match a side to one rectangle by length.
    const MTriangularPrismEx m_prism{700, 1680, 1820, 1400, "n"};
};

// The side of the triangle that lies along an edge of the strip of
// rectangles: both its ends are corners of the rectangle of that side's
// length. 0 when there is none.
int attachedSide(const MShape& net, const MPolygon& triangle)
{
    int found = 0;
    for (int s = 1; s <= 3; ++s) {
        const MLineSegment& side = *triangle.side(s);
        for (int r = 0; r < 3; ++r) {
            const MPolygon& rectangle = netPart(net, r);
            // The rectangle's edges across the strip have the triangle's side lengths.
            if (std::abs(rectangle.side(2)->length() - side.length()) > 1e-6)
                continue;
            // Equal length alone does not show contact, so the corners are counted. With side ends
            // at two different points, a count of 2 means that both ends lie on corners; a
            // triangle touching at one corner gives 1 and is not attached.
            int cornersMet = 0;
            for (int v = 1; v <= 4; ++v) {
                if (rectangle.vertex(v).distanceTo(side.startPoint()) < 1e-6 ||
                    rectangle.vertex(v).distanceTo(side.endPoint()) < 1e-6)
                    ++cornersMet;
            }
            if (cornersMet == 2) {
                // A second match is reported as a failure, since a triangle may hang on the strip
                // by one side only.
                EXPECT_EQ(found, 0) << "two sides attached";
                found = s;
            }
        }
    }
    return found;
}

TEST(TriangularPrismEx, BuildsFromSidesWithItsBaseTriangleUpright)
{
    // The turn and the tilt are drawn at random, so the bounds are tried with several seeds.
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        threadSrand(seed);
        const MTriangularPrismEx prism(700, 1680, 1820, 1400, "n");
        EXPECT_EQ(prism.sideA(), 700);
        EXPECT_EQ(prism.sideB(), 1680);
        EXPECT_EQ(prism.sideC(), 1820);
        EXPECT_EQ(prism.length(), 1400);
        EXPECT_EQ(prism.height(), 1400);
        EXPECT_GE(prism.tiltX(), 45);
        EXPECT_LE(prism.tiltX(), 75);
        EXPECT_EQ(prism.tiltY(), 0);

        const MPolygon& base = prism.heldBase();
        ASSERT_EQ(base.vertexCount(), 3);
        EXPECT_NEAR(base.side(1)->length(), 700, 1e-6);
        EXPECT_NEAR(base.side(2)->length(), 1680, 1e-6);
        EXPECT_NEAR(base.side(3)->length(), 1820, 1e-6);
        // Side 1 runs from vertex 1 to 2 and side 2 from 2 to 3, so the right angle lies at vertex
        // 2.
        EXPECT_NEAR(base.interiorAngle(2), 90, 1e-6);
        // Vertex 1's bisector points up within a third of its angle (and
        // the rounding of the turn to whole degrees).
        const double alpha = base.interiorAngle(1);
        const MVector toB = MVector(base.vertex(1), base.vertex(2)).unitVector();
        const MVector toC = MVector(base.vertex(1), base.vertex(3)).unitVector();
        // The sum of two unit vectors halves the angle between them, whatever the lengths of the
        // sides.
        const MVector bisector = (toB + toC).unitVector();
        // Rounding can push the y of a unit vector slightly past 1, where acos returns NaN, hence
        // the clamp.
        const double fromUp = std::acos(std::clamp(bisector.y, -1.0, 1.0)) * 180 / M_PI;
        // Here cos(alpha) = 700 / 1820, so alpha is about 67.4 degrees, a third is about 22.5, and
        // the limit is 22 + 1 = 23 degrees.
        EXPECT_LE(fromUp, std::round(alpha / 3) + 1.0);

        ASSERT_EQ(prism.elementCount(), 5);
        EXPECT_EQ(prism.elementAt(0)->name(), CString("Base"));
        EXPECT_EQ(prism.elementAt(1)->name(), CString("Top"));
        for (int i = 1; i <= 3; ++i) {
            CString edgeName;
            edgeName.format("n Edge %d", i);
            // Base and Top take children 0 and 1, so edge i is child i + 1. The name is kept on
            // the inner segment, with the prism's own name "n" in front.
            const auto* edge = dynamic_cast<const MLineSegment*>(prism.elementAt(i + 1));
            ASSERT_NE(edge, nullptr);
            EXPECT_EQ(edge->segment()->name(), edgeName);
        }
    }
}

TEST_F(TriangularPrismNet, LongestSideModeAttachesBothTrianglesToTheLongestRectangle)
{
    const auto net = labelledNet(MTriangularPrismEx::NetAtLongestSide);
    ASSERT_NE(net, nullptr);
    ASSERT_EQ(net->elementCount(), 5);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(net->elementAt(r)->runtimeClass(), &MRectangle::classRecord);
    // R3, R2, R1: the rectangles of sides 1, 2 and 3 across the strip.
    EXPECT_NEAR(netPart(*net, 0).side(2)->length(), 700, 1e-6);
    EXPECT_NEAR(netPart(*net, 1).side(2)->length(), 1680, 1e-6);
    EXPECT_NEAR(netPart(*net, 2).side(2)->length(), 1820, 1e-6);
    for (int t = 3; t <= 4; ++t) {
        SCOPED_TRACE(t);
        const MPolygon& triangle = netPart(*net, t);
        EXPECT_EQ(triangle.runtimeClass(), &MTriangle::classRecord);
        // Side 3 is the 1820 one, the longest.
        EXPECT_EQ(attachedSide(*net, triangle), 3);
        // Only the loose sides carry labels.
        EXPECT_EQ(triangle.side(1)->labelList().size(), 1);
        EXPECT_EQ(triangle.side(2)->labelList().size(), 1);
        EXPECT_EQ(triangle.side(3)->labelList().size(), 0);
    }

    const CString description = net->description();
    // The list follows the argument order of makeNet, not the order of the parts in the net.
    const CString expectedEnd = "  Labeled measurements: " + textLabel("Side 1").altText(true) + ", " +
                                textLabel("Side 2").altText(true) + ", " + textLabel("Side 3").altText(true) + ", " +
                                textLabel("Height").altText(true) + ", " + textLabel("Base").altText(true) + ".";
    EXPECT_TRUE(description.toQString().startsWith("A flattened net: three rectangles side by side"));
    EXPECT_TRUE(description.toQString().endsWith(expectedEnd.toQString())) << description.c_str();
}

TEST_F(TriangularPrismNet, EveryModeLaysTheTrianglesFlatAgainstTheStrip)
{
    // Mode 1 draws its sides at random: several draws cover them.
    const std::vector<int> modes = {0, 1, 1, 1, 1, 1, 1, 2};
    for (size_t k = 0; k < modes.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "mode " << modes[k] << " draw " << k);
        const auto net = labelledNet(modes[k]);
        ASSERT_NE(net, nullptr);
        // The starting values lie far outside the drawing, so the first corner replaces both.
        double stripBottom = 1e300;
        double stripTop = -1e300;
        for (int r = 0; r < 3; ++r) {
            for (int v = 1; v <= 4; ++v) {
                stripBottom = std::min(stripBottom, netPart(*net, r).vertex(v).y);
                stripTop = std::max(stripTop, netPart(*net, r).vertex(v).y);
            }
        }
        // Level strip, 1400 high, a + b + c long.
        EXPECT_NEAR(stripTop - stripBottom, 1400, 1e-6);
        const MPolygon& lower = netPart(*net, 3);
        const MPolygon& upper = netPart(*net, 4);
        const int m1 = attachedSide(*net, lower);
        const int m2 = attachedSide(*net, upper);
        EXPECT_NE(m1, 0);
        EXPECT_NE(m2, 0);
        if (modes[k] == 2) {
            // Mode 2 fixes the side for both triangles; in mode 1 the two may differ, which is why
            // m1 and m2 are kept apart.
            EXPECT_EQ(m1, 2);
            EXPECT_EQ(m2, 2);
        }
        for (int v = 1; v <= 3; ++v) {
            // One triangle stays wholly below the strip and the other wholly above, so neither
            // overlaps a rectangle. The tolerance lets the attached side lie on the edge itself.
            EXPECT_LE(lower.vertex(v).y, stripBottom + 1e-6);
            EXPECT_GE(upper.vertex(v).y, stripTop - 1e-6);
        }
        // Each triangle is the base triangle, whole.
        EXPECT_NEAR(lower.MPolygon::area(), m_prism.heldBase().MPolygon::area(), 1e-3);
        // The qualified call uses MPolygon's own area computation, even if a derived class
        // overrides it. The expected area is 700 * 1680 / 2 = 588000, so 1e-3 is a tight bound.
        EXPECT_NEAR(upper.MPolygon::area(), m_prism.heldBase().MPolygon::area(), 1e-3);
        for (int s = 1; s <= 3; ++s) {
            // The attached side coincides with a rectangle's edge and stays bare. With m1 = 3,
            // sides 1 and 2 carry one label each and side 3 none.
            EXPECT_EQ(lower.side(s)->labelList().size(), s == m1 ? 0 : 1) << s;
            EXPECT_EQ(upper.side(s)->labelList().size(), s == m2 ? 0 : 1) << s;
        }
    }
}

TEST_F(TriangularPrismNet, AltitudeIsADashedRedPerpendicularWithItsMarkAndLabel)
{
    struct Case
    {
        int mode;
        int fromVertex;
        int toSide;
    };
    // The altitude drops from a vertex to the side opposite it: side 3 joins vertices 3 and 1, so
    // it faces vertex 2, and side 2 faces vertex 1.
    const Case cases[] = {{0, 2, 3}, {1, 2, 3}, {2, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const auto net = labelledNet(c.mode);
        const MPolygon& lower = netPart(*net, 3);
        // Three sides plus the altitude, which therefore is child 3.
        ASSERT_EQ(lower.elementCount(), 4);
        const auto* altitude = dynamic_cast<const MLineSegment*>(lower.elementAt(3));
        ASSERT_NE(altitude, nullptr);
        expectPointNear(altitude->startPoint(), lower.vertex(c.fromVertex));
        const MLineSegment& side = *lower.side(c.toSide);
        EXPECT_NEAR(side.distanceTo(altitude->endPoint()), 0, 1e-6);
        const MVector along = side.direction();
        const MVector down = altitude->direction();
        // A zero dot product means the two directions are perpendicular.
        EXPECT_NEAR(along.x * down.x + along.y * down.y, 0, 1e-9);
        // A colour reference holds red in its lowest byte, so 0x0000FF is pure red.
        EXPECT_EQ(altitude->segment()->style().colorRef(), 0x0000FF);
        EXPECT_EQ(altitude->segment()->style().penStyle(), MElementStyle::completePenStyle(1));
        // Its right-angle mark and its label are its own children.
        EXPECT_EQ(altitude->labelList().size(), 1);
        bool marked = false;
        for (int i = 0; i < altitude->elementCount(); ++i)
            marked = marked || (dynamic_cast<const MShape*>(altitude->elementAt(i)) != nullptr &&
                                altitude->elementAt(i)->style().colorRef() == 0x0000FF);
        EXPECT_TRUE(marked);
    }
}

TEST_F(TriangularPrismNet, EmptyLabelsAreNotPlacedAndLeaveTheDescriptionShort)
{
    const auto net = m_prism.makeNet(emptyLabel(), emptyLabel(), emptyLabel(), emptyLabel(), emptyLabel(),
                                     MTriangularPrismEx::NetAtLongestSide);
    ASSERT_NE(net, nullptr);
    EXPECT_TRUE(net->labelList().isEmpty());
    // No altitude: the lower triangle holds its three sides only.
    EXPECT_EQ(netPart(*net, 3).elementCount(), 3);
    // Compared as a whole, so a leftover "Labeled measurements" heading with an empty list would
    // fail.
    EXPECT_EQ(net->description(), CString("A flattened net: three rectangles side by side, with a triangle "
                                          "attached above and a triangle attached below."));

    // One label with text is enough for the list, which holds that one.
    const auto one = m_prism.makeNet(emptyLabel(), textLabel("b"), emptyLabel(), emptyLabel(), emptyLabel(),
                                     MTriangularPrismEx::NetAtSide2);
    // The match runs from the heading to the final full stop, so empty labels must leave no stray
    // commas behind.
    EXPECT_TRUE(one->description().toQString().endsWith(
        ("  Labeled measurements: " + textLabel("b").altText(true) + ".").toQString()));
}

TEST_F(TriangularPrismNet, UnlabelledCopyHasTheSameOutline)
{
    std::unique_ptr<MShape> copy;
    const auto net = labelledNet(MTriangularPrismEx::NetAtLongestSide, &copy);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->elementCount(), 5);
    EXPECT_TRUE(copy->labelList().isEmpty());
    for (int part = 0; part < 5; ++part) {
        const MPolygon& original = netPart(*net, part);
        const MPolygon& plain = netPart(*copy, part);
        ASSERT_EQ(plain.vertexCount(), original.vertexCount());
        // A plain triangle has 3 children, while the net's own lower triangle has 4 because of its
        // altitude.
        EXPECT_EQ(plain.elementCount(), plain.vertexCount()) << "no altitude, no labels";
        for (int v = 1; v <= plain.vertexCount(); ++v)
            expectPointNear(plain.vertex(v), original.vertex(v));
    }
}

TEST_F(TriangularPrismNet, UnknownModeGivesNoNetAndLeavesTheCopyAlone)
{
    // Filled beforehand, so the checks can tell an untouched copy from one that was reset or
    // replaced.
    std::unique_ptr<MShape> copy = std::make_unique<MShape>("kept");
    for (int mode : {3, -1, 100}) {
        EXPECT_EQ(labelledNet(mode, &copy), nullptr) << mode;
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->name(), CString("kept"));
    }
}

TEST(TriangularPrismEx, DegenerateDimensionsGiveFiniteNets)
{
    struct Case
    {
        double a, b, c, length;
    };
    // In turn: everything zero, a triangle flattened to a line (100 + 200 = 300), a strip of no
    // height, and a negative side.
    const Case cases[] = {{0, 0, 0, 0}, {100, 200, 300, 500}, {300, 400, 500, 0}, {-5, 3, 4, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c << " " << c.length);
        const MTriangularPrismEx prism(c.a, c.b, c.c, c.length, "d");
        for (int mode = 0; mode <= 2; ++mode) {
            const auto net = prism.makeNet(textLabel("a"), textLabel("b"), textLabel("c"), textLabel("L"),
                                           textLabel("h"), mode);
            ASSERT_NE(net, nullptr);
            int left = 0, right = 0, bottom = 0, top = 0;
            EXPECT_TRUE(net->getExtent(IntPoint(0, 0), left, right, bottom, top, true));
            // The extent is given in integers and cannot show a NaN or an infinity, so each vertex
            // is checked directly.
            for (int part = 0; part < 5; ++part) {
                const MPolygon& polygon = netPart(*net, part);
                for (int v = 1; v <= polygon.vertexCount(); ++v)
                    EXPECT_TRUE(std::isfinite(polygon.vertex(v).x) && std::isfinite(polygon.vertex(v).y));
            }
        }
    }
}

} // namespace
