/*
 * Exercises the behaviour shared by geometry elements through a small leaf class made of two
 * corner points. The leaf supplies the transforms, the extent, the drawing step and its part of
 * the record; the inherited operations on names, corners, hashes, placement, printing and dumps
 * are then checked by their effect on the two points. Its public fields let a test pretend that
 * the element is empty and see what the drawing step was given. Records start with the inherited
 * part, followed by the points.
 */
#include "geometry/MGeometryElement.h"

#include "ShapeTestSupport.h"
#include "core/CArchive.h"
#include "core/GeometryHelpers.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/values/MDrawContext.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A leaf with two corner points, so that the base's operations built on
// getExtent and the transforms can be watched.
class GeometryTestBox : public MGeometryElement
{
    DECLARE_RUNTIME_CLASS(GeometryTestBox)

public:
    GeometryTestBox() = default;
    GeometryTestBox(double x0, double y0, double x1, double y1, const CString& name = CString())
        : MGeometryElement(name), m_a(x0, y0), m_b(x1, y1)
    {
    }

    void scale(double factor) override
    {
        m_a.scale(factor);
        m_b.scale(factor);
    }
    // Only the two stored corners turn. After a rotation the extent is that of the turned
    // diagonal, not of a turned rectangle with four corners.
    void rotate(const MPoint& centre, double degrees) override
    {
        m_a = rotatePointAbout(m_a, centre, degrees);
        m_b = rotatePointAbout(m_b, centre, degrees);
    }
    void moveBy(double dx, double dy) override
    {
        m_a += MVector(dx, dy);
        m_b += MVector(dx, dy);
    }
    void reflect(const MSimpleLineSegment& mirror) override
    {
        m_a = mirror.reflectPoint(m_a);
        m_b = mirror.reflectPoint(m_b);
    }
    void projectFrom3D(double depth, double angle1, double angle2) override
    {
        m_a = project3DPoint(m_a, depth, angle1, angle2);
        m_b = project3DPoint(m_b, depth, angle1, angle2);
    }
    // The vectors u and v are the images of the x and y unit vectors. With u = (1, 0) and v =
    // (0.5, 0.866), the point (10, 20) becomes (20, 17.32). Each new point is built whole before
    // it is assigned, so the y line still reads the old x.
    void applyLinearMap(const MVector& u, const MVector& v) override
    {
        m_a = MPoint(m_a.x * u.x + m_a.y * v.x, m_a.x * u.y + m_a.y * v.y);
        m_b = MPoint(m_b.x * u.x + m_b.y * v.x, m_b.x * u.y + m_b.y * v.y);
    }
    // Nothing is painted. The arguments are kept for the test to inspect, and the returned size is
    // the element's own extent.
    IntPoint drawElement(MDrawContext&, const IntPoint& position, bool measureOnly) override
    {
        lastPosition = position;
        lastMeasureOnly = measureOnly;
        return extentSize();
    }
    // An empty box returns false and leaves the four outputs untouched, so a caller must look at
    // the result before using them.
    bool getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                   bool includePenWidth) const override
    {
        if (empty)
            return false;
        // Integer division drops the odd half: a width of 15 pads each side by 7.
        const int pad = includePenWidth ? style().width() / 2 : 0;
        // The cast truncates toward zero before the origin is added, so -10.7 counts as -10. The y
        // axis points up, which makes the smaller y the bottom.
        left = int(std::min(m_a.x, m_b.x)) + origin.x - pad;
        right = int(std::max(m_a.x, m_b.x)) + origin.x + pad;
        bottom = int(std::min(m_a.y, m_b.y)) + origin.y - pad;
        top = int(std::max(m_a.y, m_b.y)) + origin.y + pad;
        return true;
    }
    void serialize(CArchive& ar) override
    {
        // The inherited record must come first, in loading as in storing. The tests below rely on
        // its schema word being at byte 0 and on the points coming after the name and style.
        MGeometryElement::serialize(ar);
        m_a.serialize(ar);
        m_b.serialize(ar);
    }

    const MPoint& a() const { return m_a; }
    const MPoint& b() const { return m_b; }

    bool empty = false;
    IntPoint lastPosition;
    bool lastMeasureOnly = false;

private:
    MPoint m_a;
    MPoint m_b;
};

IMPLEMENT_RUNTIME_CLASS(GeometryTestBox, CObject, 1)

} // namespace

TEST(MGeometryElementTest, NamesAreTrimmedAndComparedWithOrWithoutCase)
{
    GeometryTestBox box(0, 0, 1, 1, "  Side 1\n");
    EXPECT_EQ(box.name(), "Side 1");
    EXPECT_TRUE(box.hasName("Side 1", false));
    EXPECT_TRUE(box.hasName("SIDE 1", true));
    EXPECT_FALSE(box.hasName("SIDE 1", false));
    box.setName("\t Base \t");
    EXPECT_EQ(box.name(), "Base");
}

TEST(MGeometryElementTest, ManualEditNamesCarryTheirNotation)
{
    // The prefix is matched with its case, and a prefix with nothing after it does not count as a
    // manual edit.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"ManualEdit=[line AB]", "[line AB]"},
        {"ManualEdit=", ""},
        {"ManualEdit=x", "x"},
        {"manualedit=[ray P]", ""},
        {"Side 1", ""},
    };
    for (const auto& c : cases) {
        GeometryTestBox box(0, 0, 1, 1, c.name);
        EXPECT_EQ(box.manualEditText(), c.text) << c.name;
        EXPECT_EQ(box.isManualEdit(), *c.text != '\0') << c.name;
    }
    GeometryTestBox box(0, 0, 1, 1, "Kept");
    // An empty notation leaves the old name alone, while any other replaces the whole name, prefix
    // included.
    box.setManualEditName("");
    EXPECT_EQ(box.name(), "Kept");
    box.setManualEditName("[segment CD]");
    EXPECT_EQ(box.name(), "ManualEdit=[segment CD]");
}

TEST(MGeometryElementTest, AltTextHidesAnswerColouredElements)
{
    GeometryTestBox box;
    box.setDescription("a box");
    EXPECT_EQ(box.altText(false), "a box");
    // The answer colour hides the text at any alpha, width or code.
    box.style() = MElementStyle(MElementStyle::AnswerColorRef, 3, 1);
    box.style().setColor(MElementStyle::AnswerColorRef, 128);
    // Alpha 128 still hides the text here, although the debug dump does not call such a style an
    // answer.
    EXPECT_EQ(box.altText(false), "");
    EXPECT_EQ(box.altText(true), "a box");
}

TEST(MGeometryElementTest, CopiesKeepStyleNameAndDescription)
{
    GeometryTestBox box(1, 2, 3, 4, "Box");
    box.style() = MElementStyle::workStyle();
    box.setDescription("described");
    // The leaf writes no copy constructor, so these three values depend on the inherited copy. The
    // description survives a copy but not a saved record.
    const GeometryTestBox copy(box);
    EXPECT_EQ(copy.style(), MElementStyle::workStyle());
    EXPECT_EQ(copy.name(), "Box");
    EXPECT_EQ(copy.description(), "described");
}

TEST(MGeometryElementTest, ExtentQueriesOfABox)
{
    GeometryTestBox box(-10.7, 5.2, 30.9, -20.4);
    // The edges are left -10 + 100, top 5 + 1000, right 30 + 100 and bottom -20 + 1000. The pen
    // width is left out; with it, the default width of 10 would move each edge by 5.
    EXPECT_EQ(box.boundingRect(IntPoint(100, 1000)), IntRect(90, 1005, 130, 980));
    // Both end units count: 30 - (-10) + 1 = 41 and 5 - (-20) + 1 = 26. An empty element has size
    // zero, not one.
    EXPECT_EQ(box.extentSize(), IntPoint(41, 26));

    box.empty = true;
    EXPECT_EQ(box.boundingRect(IntPoint(100, 1000)), IntRect());
    EXPECT_EQ(box.extentSize(), IntPoint());
}

TEST(MGeometryElementTest, MoveCornerToOriginPutsTheChosenCornerThere)
{
    // For the top right corner the box moves by (-130, -240), which puts its left edge at -30 and
    // its bottom at -40. The values 0 and 5 name no corner and leave the box in place.
    const struct {
        int corner;
        IntRect expected; // left, top, right, bottom
    } cases[] = {
        {MGeometryElement::BottomLeft, IntRect(0, 40, 30, 0)},
        {MGeometryElement::BottomRight, IntRect(-30, 40, 0, 0)},
        {MGeometryElement::TopRight, IntRect(-30, 0, 0, -40)},
        {MGeometryElement::TopLeft, IntRect(0, 0, 30, -40)},
        {0, IntRect(100, 240, 130, 200)},
        {5, IntRect(100, 240, 130, 200)},
    };
    for (const auto& c : cases) {
        GeometryTestBox box(100, 200, 130, 240);
        box.moveCornerToOrigin(c.corner);
        EXPECT_EQ(box.boundingRect(IntPoint()), c.expected) << c.corner;
    }
}

TEST(MGeometryElementTest, PositionHashWeighsTheEdgesAndWraps)
{
    GeometryTestBox box(1, 2, 3, 4);
    // The weights go to left, bottom, right and top in that order, giving 10551004 here.
    EXPECT_EQ(box.positionHash(), 1 * 10300000 + 2 * 115000 + 3 * 7000 + 4);
    GeometryTestBox far(1000, 0, 1000, 0);
    // 1000 x 10300000 + 1000 x 7000 overflows 32 bits and wraps.
    EXPECT_EQ(far.positionHash(), static_cast<int>(uint32_t(1000u * 10300000u + 1000u * 7000u)));
    box.moveBy(1, 0);
    EXPECT_NE(box.positionHash(), GeometryTestBox(1, 2, 3, 4).positionHash());
}

TEST(MGeometryElementTest, PlaceToTheRightCentresAndLeavesTheGap)
{
    const GeometryTestBox left(0, 0, 100, 50);
    GeometryTestBox right(-500, 300, -440, 321);
    // The argument is moved and the element called on stays put. The left edge goes to 100 + 20 =
    // 120. The centre of 300 to 321 is taken as 310, which is 285 above the other centre of 25, so
    // the box ends at 15 to 36.
    left.placeToTheRight(right, 20.0);
    const IntRect r = right.boundingRect(IntPoint());
    EXPECT_EQ(r.left, 120);
    EXPECT_EQ(r.right - r.left, 60);
    // Centred on the same height (halves truncated toward zero).
    EXPECT_EQ(r.bottom, 15);
    EXPECT_EQ(r.top, 36);
}

TEST(MGeometryElementTest, MirrorsSlantAndMoveByVector)
{
    GeometryTestBox box(10, 20, 30, -5);
    // The mirrors are the axes through the origin, not the middle of the box, so each one just
    // changes the sign of a coordinate.
    box.mirrorTopBottom();
    expectPoint(box.a(), 10, -20);
    box.mirrorLeftRight();
    expectPoint(box.a(), -10, -20);
    expectPoint(box.b(), -30, 5);

    GeometryTestBox slanted(10, 20, 0, 0);
    // The vertical direction leans by 30 degrees and keeps its length: x gains half of y, and y
    // shrinks by the cosine. The corner at the origin does not move, so the later shift shows
    // there unchanged.
    slanted.slant(30.0);
    expectPoint(slanted.a(), 10 + 20 * 0.5, 20 * std::cos(M_PI / 6));

    slanted.moveByVector(MVector(1.5, -2.5));
    expectPoint(slanted.b(), 1.5, -2.5);
}

TEST(MGeometryElementTest, PrintableDrawHangsBelowTheBaselineAndAdvances)
{
    GeometryTestBox box(0, 0, 99, 49);
    MDrawContext context;
    IntPoint position(7, 8);
    MExtent extent;
    // A last argument of 1 only measures, so the position stays where it was. The box covers 0 to
    // 99, which is 100 units, and its whole height counts as descent.
    box.draw(extent, context, position, 1);
    EXPECT_EQ(extent.width(), 100);
    EXPECT_EQ(extent.height(), 50);
    EXPECT_EQ(extent.descent(), 50);
    EXPECT_TRUE(box.lastMeasureOnly);
    EXPECT_EQ(position, IntPoint(7, 8));

    // When really drawing, the element gets the position from before the advance, and only then
    // does x grow by the width, from 7 to 107.
    box.draw(extent, context, position, 0);
    EXPECT_FALSE(box.lastMeasureOnly);
    EXPECT_EQ(box.lastPosition, IntPoint(7, 8));
    EXPECT_EQ(position, IntPoint(107, 8));
}

TEST(MGeometryElementTest, DebugDumpShowsDepthNameClassRolesAndSize)
{
    GeometryTestBox box(0, 0, 1, 1, "Work");
    box.style() = MElementStyle::workStyle();
    // The byte count is taken from the box's own record, so this expectation holds even if the
    // record changes length.
    const CString size = [&] {
        CString text;
        text.format("   %i bytes\n", int(box.toByteArray().size()));
        return text;
    }();
    EXPECT_EQ(box.debugDump(2),
              " | | Work (GeometryTestBox)  - Work Element\t [10 x RGBA(50, 50, 255, 255) x Dash-Miter-Flat]" + size);

    GeometryTestBox unnamed;
    unnamed.style() = MElementStyle::answerStyle();
    EXPECT_TRUE(unnamed.debugDump(0).startsWith(" (GeometryTestBox)  - Answer Element\t [15 x "));

    // An answer colour that is not opaque is no answer style.
    unnamed.style().setColor(MElementStyle::AnswerColorRef, 128);
    EXPECT_EQ(unnamed.debugDump(0).find("Answer Element"), -1);
}

TEST(MGeometryElementTest, RecordRoundTripsWithoutTheDescription)
{
    GeometryTestBox box(1, 2, 3, 4, "Named");
    box.style() = MElementStyle::auxiliaryStyle();
    box.setDescription("not saved");
    const QByteArray bytes = box.toByteArray();

    // The expected start of the record is built by hand: schema 1, the name, then the style's own
    // record. The two points follow it and are left out of this comparison.
    const QByteArray head = storeToBytes([](CArchive& ar) {
        ar.writeInt(1);
        ar.writeString("Named");
        MElementStyle style = MElementStyle::auxiliaryStyle();
        style.serialize(ar);
    });
    EXPECT_BYTES_EQ(bytes.left(head.size()), head);

    QByteArray input = bytes;
    CArchive ar(&input, CArchive::Load);
    GeometryTestBox loaded;
    loaded.serialize(ar);
    EXPECT_EQ(loaded.name(), "Named");
    EXPECT_EQ(loaded.style(), MElementStyle::auxiliaryStyle());
    EXPECT_EQ(loaded.description(), "");
    // The hash is built from all four edges, so equal hashes stand in for comparing the loaded
    // corners.
    EXPECT_EQ(loaded.positionHash(), box.positionHash());
    EXPECT_BYTES_EQ(loaded.toByteArray(), bytes);
}

TEST(MGeometryElementTest, LoadingRefusesANewerElementSchema)
{
    QByteArray bytes = GeometryTestBox(1, 2, 3, 4).toByteArray();
    bytes[0] = 2; // the schema word, little-endian
    CArchive ar(&bytes, CArchive::Load);
    GeometryTestBox loaded;
    EXPECT_THROW(loaded.serialize(ar), MLoadingFutureVersionException);
}
