/*
 * Tests the coordinate plane itself: storing and loading, copying, unit conversion, choice of grid
 * spacing, the axes, grid lines and numbers it builds, and its description in words. Most drawing
 * tests build a plane with planeOf and then read its child elements back through gridValues and
 * numberLabels, which rely on names such as "x = 2". Spacing connects much of this: the window and
 * plot size choose it, the grid and numbers follow it, and the description states it. Expected
 * positions are in twips, with the graph origin at drawing point (0, 0).
 */
#include "graphs/MGeometryGraph.h"
#include "geometry/MShape.h"

#include "support/ArchiveTestSupport.h"
#include "support/PreferencesTestSupport.h"
#include "core/MException.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolygon.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "math/values/MPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// A plane with axes, grid and numbers on a window, 2 by 2 inches unless
// given, plain units and fine spacing allowed unless given.
std::unique_ptr<MGeometryGraph> planeOf(int xMin, int xMax, int yMin, int yMax, double height = 2880,
                                        double width = 2880, int xKind = MGeometryGraph::UnitPlain,
                                        int yKind = MGeometryGraph::UnitPlain, int whole = 0)
{
    // The longer constructor builds the elements at once, so the window, unit kinds and whole-unit
    // choice must be passed here. The height comes before the width, as in the parameters of this
    // helper.
    return std::make_unique<MGeometryGraph>(xMin, xMax, yMin, yMax, height, width, 1, 1, 0, 1, CString(), xKind,
                                            yKind, whole);
}

// The grid lines of the plane along one axis ('x' for vertical lines), as
// their graph values read from their names.
std::vector<double> gridValues(const MGeometryGraph& plane, char axis)
{
    // Number labels use the same "x = " names as grid lines, so the cast to a simple segment is
    // what keeps them out. The text after the prefix is parsed as a decimal number, and the order
    // is that of the plane's elements.
    std::vector<double> values;
    const CString prefix = CString(axis == 'x' ? "x = " : "y = ");
    for (const auto& child : plane.elements()) {
        const auto* line = dynamic_cast<const MSimpleLineSegment*>(child.get());
        if (line && line->name().find(prefix) == 0)
            values.push_back(std::atof(line->name().data() + prefix.length()));
    }
    return values;
}

std::vector<const MLabel*> numberLabels(const MGeometryGraph& plane, char axis)
{
    // The pointers are borrowed from the plane's elements and are valid only while the plane
    // lives.
    std::vector<const MLabel*> labels;
    const CString prefix = CString(axis == 'x' ? "x = " : "y = ");
    for (const auto& child : plane.elements()) {
        const auto* label = dynamic_cast<const MLabel*>(child.get());
        if (label && label->name().find(prefix) == 0)
            labels.push_back(label);
    }
    return labels;
}

double labelValue(const MLabel& label)
{
    const MMathObject* item = label.content().itemAt(0);
    // NaN remains when the label has no first item or that item holds no expression; EXPECT_NEAR
    // then fails instead of accepting a made-up value. Only item 0 is read, so a degree sign in
    // the second item doesn't disturb the number.
    double value = NAN;
    if (item && item->expressionPayload())
        item->expressionPayload()->evaluate(&value);
    return value;
}

// Arrowheads are the simple polygons among an axis's direct children; polygons nested deeper are
// not counted.
int arrowheadCount(const MShape& shape)
{
    int count = 0;
    for (const auto& child : shape.elements())
        count += dynamic_cast<const MSimplePolygon*>(child.get()) ? 1 : 0;
    return count;
}

} // namespace

// --- Record ---------------------------------------------------------------------------

TEST(MGeometryGraphTest, RecordRoundTripsThroughTheArchiveAsAClassTaggedObject)
{
    auto plane = planeOf(-4, 6, -3, 5, 1440, 2880);
    plane->setXAxisName("t");
    plane->setYAxisName("h(t)");
    const QByteArray bytes = storeToBytes([&](CArchive& ar) { ar.writeObject(plane.get()); });

    // The archive is given a pointer to a writable array, so it reads from a copy and the original
    // bytes stay available for the last comparison.
    QByteArray data(bytes);
    CArchive in(&data, CArchive::Load);
    // The object read back is owned by the caller, hence the unique_ptr; the cast below only
    // borrows it.
    std::unique_ptr<CObject> object(in.readObject());
    auto* loaded = dynamic_cast<MGeometryGraph*>(object.get());
    ASSERT_NE(loaded, nullptr);
    // Bytes left over would mean that loading reads fewer fields than storing writes.
    EXPECT_EQ(in.bytesLeft(), 0);
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    loaded->getRanges(xMin, xMax, yMin, yMax);
    EXPECT_EQ((std::vector<int>{xMin, xMax, yMin, yMax}), (std::vector<int>{-4, 6, -3, 5}));
    EXPECT_DOUBLE_EQ(loaded->plotWidth(), 2880);
    EXPECT_DOUBLE_EQ(loaded->plotHeight(), 1440);
    EXPECT_EQ(loaded->xAxisName(), CString("t"));
    EXPECT_EQ(loaded->yAxisName(), CString("h(t)"));
    EXPECT_EQ(loaded->elementCount(), plane->elementCount());
    ASSERT_NE(loaded->xAxisShape(), nullptr);
    ASSERT_NE(loaded->yAxisShape(), nullptr);
    // What is not stored keeps the factory's values.
    EXPECT_EQ(loaded->xUnitKind(), MGeometryGraph::UnitPlain);
    // The loaded grid lines are still there as elements, but the spacing that produced them is not
    // part of the record, so a loaded plane reports none.
    EXPECT_EQ(loaded->xGridSpacing(), MGeometryGraph::kNoSpacing);
    // Storing the loaded plane again must give identical bytes, which also covers stored fields
    // not compared one by one above.
    EXPECT_EQ(storeToBytes([&](CArchive& ar) { ar.writeObject(loaded); }), bytes);
}

// The record bodies are written by hand so that the version number can be chosen freely. Version 1
// ends after the ranges and has no axis names; version 3 must be refused with an exception.
TEST(MGeometryGraphTest, OlderRecordsGetDefaultNamesAndNewerOnesAreRefused)
{
    MGeometryGraph source(-2, 3, -1, 4, 1000, 2000, CString());
    // The qualified call writes only the base shape's part, bypassing the plane's own override
    // that would add a current version and its fields.
    const auto shapePart = [&](CArchive& ar) { source.MShape::serialize(ar); };
    const auto body = [&](CArchive& ar, int32_t version) {
        shapePart(ar);
        ar.writeInt(version);
        // The record holds the width before the height, the reverse of the constructor, where 1000
        // is the height and 2000 the width. The plotWidth check below would catch a swap.
        ar.writeDouble(2000);
        ar.writeDouble(1000);
        for (int32_t v : {-2, 3, -1, 4})
            ar.writeInt(v);
    };

    QByteArray first = storeToBytes([&](CArchive& ar) { body(ar, 1); });
    MGeometryGraph loaded;
    // The name is set beforehand to show that loading an old record puts the default back, not
    // just leaves the object as it was.
    loaded.setXAxisName("q");
    CArchive in(&first, CArchive::Load);
    loaded.serialize(in);
    EXPECT_EQ(in.bytesLeft(), 0);
    EXPECT_EQ(loaded.xAxisName(), CString("x"));
    EXPECT_EQ(loaded.yAxisName(), CString("y"));
    EXPECT_EQ(loaded.xMax(), 3);
    EXPECT_DOUBLE_EQ(loaded.plotWidth(), 2000);

    QByteArray future = storeToBytes([&](CArchive& ar) {
        body(ar, 3);
        ar.writeString("x");
        ar.writeString("y");
    });
    MGeometryGraph refused;
    CArchive futureIn(&future, CArchive::Load);
    EXPECT_THROW(refused.serialize(futureIn), MLoadingFutureVersionException);
}

// Goes through the runtime class table by name, the way an object is made without knowing its type
// in advance. A plane made this way has a window of zero size and no spacing, and its description
// is empty until it gets a real window.
TEST(MGeometryGraphTest, FactoryMakesAnEmptyPlaneWithDefaults)
{
    const CRuntimeClass* record = findRuntimeClass("MGeometryGraph");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->baseClassName(), CString("MShape"));
    std::unique_ptr<CObject> made(record->createObject());
    auto* plane = dynamic_cast<MGeometryGraph*>(made.get());
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->xMin(), 0);
    EXPECT_EQ(plane->xMax(), 0);
    EXPECT_EQ(plane->xAxisName(), CString("x"));
    EXPECT_EQ(plane->yAxisName(), CString("y"));
    EXPECT_EQ(plane->yUnitKind(), MGeometryGraph::UnitPlain);
    EXPECT_EQ(plane->yFineSpacing(), MGeometryGraph::kNoSpacing);
    EXPECT_FALSE(plane->hasContent());
    EXPECT_TRUE(plane->description().isEmpty());
}

// A figure holding a plane is copied with its plane whole: copied as a
// bare shape it would lose its window and could no longer place points.
TEST(MGeometryGraphTest, APlaneInsideAFigureIsCopiedAsAPlane)
{
    MShape figure;
    // The child is added through its base type, so the copy constructor of MShape has to recreate
    // it as the plane it is. The copied window limits show that more than the class survived.
    figure.addElement(new MGeometryGraph(-4, 6, -3, 5, 2880, 2880, CString("P")));
    const MShape copy(figure);
    ASSERT_EQ(copy.elementCount(), 1);
    const auto* plane = dynamic_cast<const MGeometryGraph*>(copy.elementAt(0));
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->xMin(), -4);
    EXPECT_EQ(plane->xMax(), 6);
    EXPECT_EQ(plane->yMax(), 5);
}

// --- Conversions -----------------------------------------------------------------------

TEST(MGeometryGraphTest, ConversionsScaleWithoutOffsetAndInvertEachOther)
{
    // 20 units across 2880 twips, 10 units up 720 twips.
    MGeometryGraph plane(-5, 15, -8, 2, 720, 2880, CString());
    struct Row
    {
        MPoint graph;
        MPoint drawing;
    };
    const Row rows[] = {
        {{0, 0}, {0, 0}}, {{1, 1}, {144, 72}}, {{-5, -8}, {-720, -576}}, {{15, 2}, {2160, 144}}, {{0.5, -0.25}, {72, -18}},
    };
    for (const Row& row : rows) {
        MPoint p = row.graph;
        // The conversion changes p in place and also returns the result, so the next line can read
        // p.y. drawingPointOf, by contrast, leaves the row's point alone.
        EXPECT_DOUBLE_EQ(plane.toDrawingPoint(p).x, row.drawing.x);
        EXPECT_DOUBLE_EQ(p.y, row.drawing.y);
        EXPECT_DOUBLE_EQ(plane.drawingPointOf(row.graph).y, row.drawing.y);
        MPoint back = p;
        EXPECT_NEAR(plane.toGraphPoint(back).x, row.graph.x, 1e-12);
        EXPECT_NEAR(back.y, row.graph.y, 1e-12);
    }
    // Elements are converted in place as well: the end (2, -1) becomes (288, -72), and the way
    // back must restore the start.
    MLineSegment segment(1, 1, 2, -1, "s");
    plane.elementToDrawingUnits(segment);
    EXPECT_DOUBLE_EQ(segment.endPoint().x, 288);
    EXPECT_DOUBLE_EQ(segment.endPoint().y, -72);
    plane.elementToGraphUnits(segment);
    EXPECT_NEAR(segment.startPoint().y, 1, 1e-12);
    EXPECT_DOUBLE_EQ(plane.xScale(), 144);
}

TEST(MGeometryGraphTest, AWindowSpanningEveryIntConvertsWithoutWrapping)
{
    // A fitted plane around an enormous conic ends at the int limits.
    MGeometryGraph plane(INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, 2880, 2880, CString());
    // The subtraction is done in double because the difference, 4294967295, doesn't fit in a
    // 32-bit int; the plane has to do likewise to pass.
    const double span = double(INT32_MAX) - double(INT32_MIN);
    // A distance of the full plot size, 2880 twips, must convert to the full span of the window.
    MPoint corner(2880, 2880);
    plane.pointToGraphUnits(corner);
    EXPECT_DOUBLE_EQ(corner.x, span);
    EXPECT_DOUBLE_EQ(corner.y, span);
    EXPECT_DOUBLE_EQ(plane.drawingPointOf(MPoint(span, span)).x, 2880);
}

// Both limits of each axis belong to the window, so the corners (-5, -8) and (15, 2) are inside,
// while -5.0001 is already outside. One coordinate out of range is enough to refuse a point. The
// two methods must agree on each row.
TEST(MGeometryGraphTest, ContainmentIncludesTheEdges)
{
    MGeometryGraph plane(-5, 15, -8, 2, 720, 2880, CString());
    struct Row
    {
        double x, y;
        bool inside;
    };
    const Row rows[] = {{-5, -8, true},  {15, 2, true},    {0, 0, true},    {-5.0001, 0, false},
                        {0, 2.0001, false}, {15.1, -8, false}, {3, -8.5, false}};
    for (const Row& row : rows) {
        EXPECT_EQ(plane.containsCoordinates(row.x, row.y), row.inside) << row.x << ", " << row.y;
        EXPECT_EQ(plane.containsPoint(MPoint(row.x, row.y)), row.inside) << row.x << ", " << row.y;
    }
}

// --- Spacing -------------------------------------------------------------------------------

TEST(MGeometryGraphTest, GridSpacingIsTheFirstWideEnoughOfEachUnitKind)
{
    struct Row
    {
        double length;
        double range;
        int kind;
        int whole;
        double expected;
    };
    // Past the fixed steps the spacing doubles. For 100000 degrees, 5760 would leave about 166
    // twips and is refused, and 11520, which is 720 doubled four times, leaves about 332. For 1000
    // radians, 16π leaves about 145 and 32π about 290.
    const Row rows[] = {
        // Plain units: 144 twips a unit needs 2; 360 a unit allows a half
        // unless whole units are asked for.
        {2880, 20, MGeometryGraph::UnitPlain, 0, 2},
        {1440, 4, MGeometryGraph::UnitPlain, 0, 0.5},
        {1440, 4, MGeometryGraph::UnitPlain, 1, 1},
        {2880, 4, MGeometryGraph::UnitPlain, 0, 0.25},
        {28800, 10, MGeometryGraph::UnitPlain, 0, 0.1},
        {2880, 200, MGeometryGraph::UnitPlain, 0, 20},
        {2880, 1000, MGeometryGraph::UnitPlain, 0, 100},
        {2880, 600, MGeometryGraph::UnitPlain, 0, 50},
        {2880, 30, MGeometryGraph::UnitPlain, 0, 2},
        // Degrees: a wide unit gets every degree; else 2, 5 ... 360; then
        // 720 doubled.
        {2880, 10, MGeometryGraph::UnitDegrees, 0, 1},
        {2880, 20, MGeometryGraph::UnitDegrees, 0, 2},
        {2880, 360, MGeometryGraph::UnitDegrees, 0, 30},
        {2880, 100000, MGeometryGraph::UnitDegrees, 0, 11520},
        // Radians: fractions of π, then 2π doubled.
        {2880, 7, MGeometryGraph::UnitRadians, 0, kPi / 4},
        {2880, 2, MGeometryGraph::UnitRadians, 0, kPi / 12},
        {2880, 100, MGeometryGraph::UnitRadians, 0, 2 * kPi},
        {2880, 1000, MGeometryGraph::UnitRadians, 0, 32 * kPi},
        // Another kind is spaced by one.
        {2880, 1000, 0, 0, 1},
    };
    for (const Row& row : rows) {
        MExpression expression;
        const double spacing = MGeometryGraph::chooseGridSpacing(row.length, row.range, row.kind, row.whole,
                                                                 expression);
        EXPECT_NEAR(spacing, row.expected, 1e-9) << row.length << " / " << row.range << " kind " << row.kind;
        // The expression handed back must have the same value as the returned number, so a label
        // built from it agrees with its line. The row of kind 0 is left out, since only the
        // spacing is expected there.
        if (row.kind >= MGeometryGraph::UnitPlain && row.kind <= MGeometryGraph::UnitRadians) {
            double value = NAN;
            ASSERT_TRUE(expression.evaluate(&value)) << row.range;
            EXPECT_NEAR(value, row.expected, 1e-9) << row.range;
        }
    }
}

TEST(MGeometryGraphTest, AnAxisWithoutLengthHasNoSpacingAndBuildsNoGrid)
{
    // Without a length no spacing is ever wide enough: the search has to
    // give up instead of doubling for ever.
    for (int kind : {MGeometryGraph::UnitPlain, MGeometryGraph::UnitDegrees, MGeometryGraph::UnitRadians}) {
        MExpression expression;
        // Zero length and zero range are tried separately; either one leaves no usable scale.
        EXPECT_EQ(MGeometryGraph::chooseGridSpacing(0, 10, kind, 0, expression), MGeometryGraph::kNoSpacing);
        EXPECT_EQ(MGeometryGraph::chooseGridSpacing(2880, 0, kind, 0, expression), MGeometryGraph::kNoSpacing);
    }
    // Only the width is zero here. The x direction gets no grid lines or numbers, yet the x axis
    // shape must still be built.
    MGeometryGraph plane(-10, 10, -10, 10, 2880, 0, 1, 1, 0, 1, CString(), MGeometryGraph::UnitRadians,
                         MGeometryGraph::UnitPlain, 0);
    EXPECT_TRUE(gridValues(plane, 'x').empty());
    EXPECT_TRUE(numberLabels(plane, 'x').empty());
    EXPECT_EQ(plane.xGridSpacing(), MGeometryGraph::kNoSpacing);
    EXPECT_NE(plane.xAxisShape(), nullptr);
}

TEST(MGeometryGraphTest, AHugeWindowGetsAGridItsPlotCanShow)
{
    const auto plane = planeOf(-1000000000, 1000000000, -10, 10);
    const std::vector<double> xs = gridValues(*plane, 'x');
    EXPECT_FALSE(xs.empty());
    // Lines at least 170 twips apart limit the count: the integer division gives 16, and one more
    // line fits at the far end, so 17 is the most allowed. Without such a bound, a spacing too
    // small for two thousand million units would create a vast number of elements.
    EXPECT_LE(xs.size(), 2880 / 170 + 1);
    EXPECT_LE(numberLabels(*plane, 'x').size(), xs.size());
}

// --- Axes, grid and numbers ----------------------------------------------------------

TEST(MGeometryGraphTest, AxesReachBeyondTheWindowAndSkipTheLeftPartAtZero)
{
    const auto centred = planeOf(-10, 10, -10, 10);
    MShape* xAxis = centred->xAxisShape();
    ASSERT_NE(xAxis, nullptr);
    ASSERT_NE(centred->yAxisShape(), nullptr);
    const auto* xSegment = dynamic_cast<MLineSegment*>(xAxis);
    ASSERT_NE(xSegment, nullptr);
    // Half of the 2880 twip plot lies on each side of the origin, and the axis runs 170 twips past
    // the window at both ends, from -1610 to 1610, with an arrowhead at each.
    EXPECT_DOUBLE_EQ(xSegment->startPoint().x, -(1440 + 170));
    EXPECT_DOUBLE_EQ(xSegment->endPoint().x, 1440 + 170);
    EXPECT_EQ(arrowheadCount(*xAxis), 2);

    const auto rightHalf = planeOf(0, 10, -10, 10);
    const auto* halfAxis = dynamic_cast<MLineSegment*>(rightHalf->xAxisShape());
    ASSERT_NE(halfAxis, nullptr);
    // A window that starts at 0 has no left part, so the axis begins at the origin and only its
    // right end, at 3050, carries an arrowhead.
    EXPECT_DOUBLE_EQ(halfAxis->startPoint().x, 0);
    EXPECT_DOUBLE_EQ(halfAxis->endPoint().x, 2880 + 170);
    EXPECT_EQ(arrowheadCount(*halfAxis), 1);

    // No grid line may be drawn at 0, where the axis itself runs. Both axes of both planes are
    // checked, including the one whose window begins at zero.
    for (const auto* plane : {centred.get(), rightHalf.get()}) {
        for (char axis : {'x', 'y'}) {
            for (double v : gridValues(*plane, axis))
                EXPECT_NE(v, 0.0);
        }
    }
    // Grid lines span the window exactly; 2 units apart on 144 twips a unit.
    EXPECT_EQ(gridValues(*centred, 'x'), (std::vector<double>{-10, -8, -6, -4, -2, 2, 4, 6, 8, 10}));
}

// Three widths share one height, so the expected label position is the same for all of them. A
// position that depended on the width would fail for at least one.
TEST(MGeometryGraphTest, TheYAxisNameSitsByItsArrowWhateverThePlotWidth)
{
    // A tall narrow plane: placed by the width, the name would sit well
    // below the arrow.
    for (double width : {720.0, 2880.0, 14400.0}) {
        MGeometryGraph plane(-10, 10, -10, 10, 14400, width, 1, 0, 0, 0, CString(), 1, 1, 1);
        const auto* label = dynamic_cast<const MLabel*>(plane.findElement("Y-Axis Label"));
        ASSERT_NE(label, nullptr) << width;
        // The upper half of the plot is 7200 twips and the axis reaches 170 further, to 7370. The
        // name's anchor must lie within 40 twips of 7333.
        const double top = 7200 + 170;
        EXPECT_NEAR(label->anchor().y, top - 37, 40) << width;
        EXPECT_NE(plane.findElement("X-Axis Label"), nullptr);
    }
}

// Each x number must be a whole, nonzero multiple of the expected spacing and stay inside the
// window. For radians from -7 to 7 the steps are π/4, so the largest possible multiple is 2π,
// about 6.28.
TEST(MGeometryGraphTest, NumbersReadAsTheirValuesInEachUnitKind)
{
    struct Row
    {
        int kind;
        int xMin, xMax;
        double width;
        double spacing;
    };
    const Row rows[] = {
        {MGeometryGraph::UnitPlain, -10, 10, 2880, 2},
        {MGeometryGraph::UnitPlain, -2, 2, 2880, 0.25},
        {MGeometryGraph::UnitDegrees, -360, 360, 5760, 30},
        {MGeometryGraph::UnitRadians, -7, 7, 5760, kPi / 4},
    };
    for (const Row& row : rows) {
        const auto plane = planeOf(row.xMin, row.xMax, -5, 5, 2880, row.width, row.kind);
        const auto labels = numberLabels(*plane, 'x');
        ASSERT_FALSE(labels.empty()) << row.kind;
        for (const MLabel* label : labels) {
            const double value = labelValue(*label);
            // Dividing by the spacing turns the check into one for a whole number, and rounding
            // absorbs the small errors that multiples of π bring.
            const double steps = value / row.spacing;
            EXPECT_NEAR(steps, std::round(steps), 1e-9) << label->name().data();
            EXPECT_NE(value, 0.0);
            // The windows in these rows are symmetric, so xMax bounds the size of negative numbers
            // too.
            EXPECT_LE(std::abs(value), double(row.xMax) + 1e-9);
            // Radian numbers stay multiples of π; degree numbers carry "°".
            const MExpression* e = label->content().itemAt(0)->expressionPayload();
            // The first count includes π and the second skips it, so the first is larger only when
            // π itself is in the expression. A number written as a decimal would have the right
            // value but fail here.
            EXPECT_EQ(e->variableCount(0, 0) > e->variableCount(0, kSkipPi), row.kind == MGeometryGraph::UnitRadians)
                << label->name().data();
            EXPECT_EQ(label->content().itemCount(), row.kind == MGeometryGraph::UnitDegrees ? 2 : 1);
        }
    }
}

// Numbers are thinned apart from the grid: all the lines stay, and only labels are left out when
// they would run together.
TEST(MGeometryGraphTest, CrowdedNumbersAreThinnedToEverySecondOrFourth)
{
    // 432 twips a unit leave room for each number; a million units in the
    // same room, with wide numbers, only for some.
    const auto roomy = planeOf(-10, 10, -5, 5, 2880, 8640, 1, 1, 1);
    const auto roomyLabels = numberLabels(*roomy, 'x');
    EXPECT_EQ(roomyLabels.size(), gridValues(*roomy, 'x').size());

    const auto crowded = planeOf(-1000000, 1000000, -5, 5, 2880, 2880);
    const auto crowdedLabels = numberLabels(*crowded, 'x');
    const auto lines = gridValues(*crowded, 'x');
    ASSERT_FALSE(lines.empty());
    EXPECT_LT(crowdedLabels.size(), lines.size());
    // The smallest distance of a line from the axis is the spacing, because lines lie at its
    // multiples. Zero can mark "not set yet" since no line is drawn at 0.
    double spacing = 0;
    for (double v : lines)
        spacing = spacing == 0 ? std::abs(v) : std::min(spacing, std::abs(v));
    for (const MLabel* label : crowdedLabels) {
        const double steps = labelValue(*label) / spacing;
        // An even number of steps is required, which accepts labels on each second line and on
        // each fourth alike, since multiples of four are even.
        EXPECT_EQ(std::fmod(std::round(steps), 2.0), 0.0) << label->name().data();
    }
}

TEST(MGeometryGraphTest, GridGreysDarkenWithTheLineThickness)
{
    const auto greyOfLineAt = [](double thickness) {
        // The thickness has to be in force before the plane is built, because the greys are given
        // to the lines during construction.
        LineThicknessScope scope(thickness);
        const auto plane = planeOf(-2, 2, -2, 2);
        const auto* whole = dynamic_cast<const MSimpleLineSegment*>(plane->findElement("x = 1"));
        const auto* fine = dynamic_cast<const MSimpleLineSegment*>(plane->findElement("x = 0.5"));
        EXPECT_NE(whole, nullptr);
        EXPECT_NE(fine, nullptr);
        // Fatal assertions can't be used in a lambda that returns a value, so a missing line is
        // reported above and then stands as -1, which keeps the code from reading through a null
        // pointer.
        return std::pair{whole ? whole->style().colorRef() : -1, fine ? fine->style().colorRef() : -1};
    };
    // Multiplying by 0x010101 puts the same level in all three colour channels, which makes a
    // grey. Doubling the thickness halves the level, from 100 to 50 for whole units and from 210
    // to 105 for the finer lines, and a lower level is darker.
    EXPECT_EQ(greyOfLineAt(1.0), std::pair(100 * 0x010101, 210 * 0x010101));
    EXPECT_EQ(greyOfLineAt(2.0), std::pair(50 * 0x010101, 105 * 0x010101));
}

// --- Description ------------------------------------------------------------------------

TEST(MGeometryGraphTest, DescriptionFollowsWindowContentAndNames)
{
    // Without a window there is nothing to describe, so the text stays empty until setRanges is
    // called.
    MGeometryGraph named("");
    EXPECT_TRUE(named.description().isEmpty());
    named.setRanges(-10, 10, -10, 10, 2880, 2880);
    EXPECT_EQ(named.description(), CString("An empty coordinate plane with both axes from -10 to 10."));

    named.setAxisRanges(-10, 10, 0, 5);
    // Equal ranges are told once as "both axes"; when they differ, each axis gets its own range.
    EXPECT_EQ(named.description(), CString("An empty coordinate plane with x from -10 to 10 and y from 0 to 5."));
    named.setXAxisName("t");
    named.setYAxisName("d");
    EXPECT_EQ(named.description(), CString("An empty coordinate plane with x from -10 to 10 and y from 0 to 5."
                                           "  The horizontal axis is labeled t.  The vertical axis is labeled d."));

    named.addToShowing("a point at (1, 2)", false);
    // An empty item must leave no trace: the sentence below has a single semicolon between the two
    // real ones. Once something is shown, the plane is no longer called empty.
    named.addToShowing("", true);
    named.addToShowing("an open circle at (0, 0)", true);
    EXPECT_EQ(named.description(),
              CString("A coordinate plane with x from -10 to 10 and y from 0 to 5."
                      "  The horizontal axis is labeled t.  The vertical axis is labeled d."
                      "  Showing a point at (1, 2); an open circle at (0, 0)."));
    EXPECT_TRUE(named.hasContent());

    // The copy must carry the window, the names and the shown items, since all three go into the
    // sentence.
    const MGeometryGraph copy(named);
    EXPECT_EQ(copy.description(), named.description());

    // Blanks that place a name beside its axis stay out of the sentence; no
    // name, no sentence.
    MGeometryGraph spaced("");
    spaced.setRanges(-10, 10, -10, 10, 2880, 2880);
    spaced.setXAxisName(" Real");
    spaced.setYAxisName("");
    EXPECT_EQ(spaced.description(),
              CString("An empty coordinate plane with both axes from -10 to 10.  The horizontal axis is labeled Real."));
    EXPECT_EQ(copy.showingText(), named.showingText());
    EXPECT_EQ(copy.descriptionDepth(), 0);
}

// Equal spacings are told once, different ones axis by axis. An axis in degrees or radians also
// gets a sentence of its own, even when its name is the default.
TEST(MGeometryGraphTest, DescriptionStatesTheGridSpacingDrawn)
{
    struct Row
    {
        int xMin, xMax, yMin, yMax;
        double height, width;
        int xKind, yKind, whole;
        const char* expected;
    };
    // In the row from -7 to 7 a unit is about 206 twips, so π/4 would leave only some 162 and π/2,
    // with about 323, is used. In the last row a unit is 14.4 twips: 2π gives about 90, 4π about
    // 181.
    const Row rows[] = {
        {-10, 10, -10, 10, 2880, 2880, 1, 1, 0,
         "An empty coordinate plane with both axes from -10 to 10, gridlines every 2 units."},
        // A half-unit grid is described as drawn, not as the whole-unit
        // spacing kept for callers.
        {-2, 2, -2, 2, 1440, 1440, 1, 1, 0,
         "An empty coordinate plane with both axes from -2 to 2, gridlines every 0.5 units."},
        {-2, 2, -2, 2, 1440, 1440, 1, 1, 1,
         "An empty coordinate plane with both axes from -2 to 2, gridlines every 1 unit."},
        {-10, 10, -2, 2, 1440, 2880, 1, 1, 0,
         "An empty coordinate plane with x from -10 to 10 and y from -2 to 2, x gridlines every 2 units and y "
         "gridlines every 0.5 units."},
        {-10, 10, -10, 10, 28800, 28800, 2, 1, 1,
         "An empty coordinate plane with both axes from -10 to 10, gridlines every 1 degree."
         "  The horizontal axis is in degrees."},
        {-7, 7, -2, 2, 1440, 2880, 3, 1, 1,
         "An empty coordinate plane with x from -7 to 7 and y from -2 to 2, x gridlines every π/2 and y gridlines "
         "every 1 unit.  The horizontal axis is in radians, labeled in multiples of π."},
        {-2, 2, -100, 100, 2880, 2880, 1, 3, 1,
         "An empty coordinate plane with x from -2 to 2 and y from -100 to 100, x gridlines every 1 unit and y "
         "gridlines every 4π.  The vertical axis is in radians, labeled in multiples of π."},
    };
    for (const Row& row : rows) {
        const auto plane = planeOf(row.xMin, row.xMax, row.yMin, row.yMax, row.height, row.width, row.xKind,
                                   row.yKind, row.whole);
        EXPECT_STREQ(plane->description().data(), row.expected);
    }
    const auto fine = planeOf(-2, 2, -2, 2, 1440, 1440);
    // The two spacings are kept apart: the grid spacing stays at the whole unit, 1, while the fine
    // spacing records the 0.5 at which lines are really drawn. The line values confirm that the
    // description goes by the finer one.
    EXPECT_EQ(fine->xGridSpacing(), 1.0);
    EXPECT_EQ(fine->xFineSpacing(), 0.5);
    EXPECT_EQ(gridValues(*fine, 'x'), (std::vector<double>{-2, -1.5, -1, -0.5, 0.5, 1, 1.5, 2}));
    const auto whole = planeOf(-2, 2, -2, 2, 1440, 1440, 1, 1, 1);
    // When whole units are asked for, no finer lines exist and the fine spacing reports that there
    // are none, not a repeated 1.
    EXPECT_EQ(whole->xFineSpacing(), MGeometryGraph::kNoSpacing);
    EXPECT_EQ(whole->yFineSpacing(), MGeometryGraph::kNoSpacing);
}

// The unit word is singular only for exactly 1. In radians a value that is a simple fraction or
// multiple of π is written with the sign, so 4 * kPi reads 4π, while 1.5 is no such multiple and
// falls back to a decimal. Kind 0 reads like plain units.
TEST(MGeometryGraphTest, SpacingTextsNameUnitsDegreesAndFractionsOfPi)
{
    struct Row
    {
        double value;
        int kind;
        const char* expected;
    };
    const Row rows[] = {
        {1, 1, "1 unit"},          {0.25, 1, "0.25 units"},        {20, 1, "20 units"},
        {1, 2, "1 degree"},        {15, 2, "15 degrees"},          {kPi, 3, "π"},
        {4 * kPi, 3, "4π"},        {kPi / 12, 3, "π/12"},          {1.5, 3, "1.5 radians"},
        {3, 0, "3 units"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MGeometryGraph::formatSpacing(row.value, row.kind), CString(row.expected)) << row.expected;
    EXPECT_EQ(MGeometryGraph::formatGraphPoint(MPoint(-3, 0.5)), CString("(-3, 0.5)"));
    // Very large numbers switch to exponent form, which keeps them short in labels and sentences.
    EXPECT_EQ(MGeometryGraph::formatGraphNumber(1e20), CString("1e+20"));
}
