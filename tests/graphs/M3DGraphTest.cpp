// The three-dimensional axes: projection, octants, the groups in painter's
// order, plotted points and segments, and the record.

#include "graphs/M3DGraph.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MElementStyle.h"
#include "geometry/MLabel.h"
#include "geometry/MPointElement.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolygon.h"
#include "math/values/HolderRecordSupport.h"
#include "math/values/MDrawContext.h"
#include "math/values/MMathObject.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include <QImage>
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Wide enough for expected values written to three decimals: rounding such a literal is off by at
// most 0.0005.
constexpr double kEps = 1e-3;

// Looks at direct children only, so a group's contents are found by passing the group, not the
// graph. The order of elements() is kept, and the tests rely on it when they take front() or index
// 2. The pointers are borrowed from the shape and must not outlive its elements.
template <class T>
std::vector<T*> childrenOf(const MShape& shape)
{
    std::vector<T*> found;
    for (const auto& child : shape.elements()) {
        if (auto* typed = dynamic_cast<T*>(child.get()))
            found.push_back(typed);
    }
    return found;
}

// Returns a value, so a missing name can't be reported with ASSERT_, which returns void. It
// records a failure and hands back an empty shape instead, which lets the caller carry on without
// a null check. The cast is unchecked: ask only for names that belong to shapes.
const MShape& groupNamed(const M3DGraph& graph, const char* name)
{
    for (const auto& child : graph.elements()) {
        if (child->name() == name)
            return *static_cast<const MShape*>(child.get());
    }
    ADD_FAILURE() << "no group " << name;
    static const MShape none;
    return none;
}

// Masks out the other pen style bits, so that comparing with DashDash depends on the dash alone.
int dashOf(const MGeometryElement& element)
{
    return element.style().penStyle() & MElementStyle::DashMask;
}

// Goes through writeObject, so that readOwnedObject can build the object again from the bytes. The
// schema check further down uses toByteArray instead, because serialize fills an object that
// already exists.
QByteArray storeObject(const CObject& object)
{
    return storeToBytes([&](CArchive& ar) { ar.writeObject(&object); });
}

} // namespace

TEST(M3DGraphTest, AxesOfTheQuestionSizeProjectAsExpected)
{
    // The size spans both halves of an axis: 1872 / (2 * 4) = 234 for each unit along y and z. The
    // x unit is shortened to 0.65 * 234 = 152.1 and points 40 degrees below the leftward
    // direction, which gives (-116.515, -97.768).
    const M3DGraph graph(1872, 4, true, "Axes");
    EXPECT_EQ(graph.size(), 1872);
    EXPECT_EQ(graph.unitCount(), 4);
    EXPECT_NEAR(graph.yUnit().x, 234, kEps);
    EXPECT_NEAR(graph.yUnit().y, 0, kEps);
    EXPECT_NEAR(graph.zUnit().x, 0, kEps);
    EXPECT_NEAR(graph.zUnit().y, 234, kEps);
    EXPECT_NEAR(graph.xUnit().x, -116.515, kEps);
    EXPECT_NEAR(graph.xUnit().y, -97.768, kEps);
    // The sum of the three units, each times its coordinate: x = -116.515 + 2 * 234 = 351.485 and
    // y = -97.768 + 3 * 234 = 604.232.
    const MPoint p = graph.projectPoint(1, 2, 3);
    EXPECT_NEAR(p.x, 351.485, kEps);
    EXPECT_NEAR(p.y, 604.232, kEps);

    // The axes reach 374 beyond the last tick; x is foreshortened.
    const auto yLines = childrenOf<MSimpleLineSegment>(groupNamed(graph, "+Y-axis"));
    ASSERT_FALSE(yLines.empty());
    // The last tick is at 4 * 234 = 936, and 936 + 374 = 1310. Taking front() relies on the axis
    // line being stored ahead of its ticks.
    EXPECT_NEAR(yLines.front()->point2().x, 1310, kEps);
    const auto xLines = childrenOf<MSimpleLineSegment>(groupNamed(graph, "+X-axis"));
    ASSERT_FALSE(xLines.empty());
    const MPoint xEnd = xLines.front()->point2();
    // Measured as a length because the x axis runs at a slant; the overhang is shortened by 0.65
    // along with the rest.
    EXPECT_NEAR(std::hypot(xEnd.x, xEnd.y), 0.65 * 1310, kEps);
}

TEST(M3DGraphTest, TwelveGroupsInPaintersOrderWithLettersOnRequest)
{
    // The order is part of what is checked: later groups are painted over earlier ones, so Octant
    // 7, with all three coordinates negative, comes first and Octant 1 last.
    const char* names[] = {"Octant 7", "Negative Axes", "Octant 3", "+Z-axis",  "Octant 6", "Octant 8",
                           "Octant 5", "+Y-axis",       "+X-axis",  "Octant 2", "Octant 4", "Octant 1"};
    for (bool letters : {false, true}) {
        SCOPED_TRACE(letters);
        const M3DGraph graph(2880, 4, letters, CString());
        // Fatal, because the loop below indexes all twelve elements.
        ASSERT_EQ(graph.elementCount(), 12);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(graph.elementAt(i)->name(), names[i]) << i;
        for (const char* axis : {"+X-axis", "+Y-axis", "+Z-axis"})
            EXPECT_EQ(childrenOf<MLabel>(groupNamed(graph, axis)).size(), letters ? 1u : 0u) << axis;
        // The octants are empty until something is plotted.
        EXPECT_EQ(groupNamed(graph, "Octant 1").elementCount(), 0);
        // Four ticks on each half axis: the negative halves hold 12 ticks
        // and 3 axis lines.
        EXPECT_EQ(childrenOf<MSimpleLineSegment>(groupNamed(graph, "Negative Axes")).size(), 4u * 3 + 2);
    }
}

TEST(M3DGraphTest, OctantsCountZeroAsPositive)
{
    struct Case
    {
        double x, y, z;
        int octant;
    };
    // Octants 1 to 4 go round the z axis from (+, +) through (-, +) and (-, -) to (+, -), and 5 to
    // 8 repeat this below the x-y plane. Rounding noise counts as zero and so as positive: x =
    // -1e-15 with y = z = 1 gives octant 1, not 2.
    const Case cases[] = {
        {0, 0, 0, 1},   {-1, 0, 0, 2},  {0, -1, 0, 4},  {0, 0, -1, 5}, {-2, -3, -4, 7},
        {1e-15, -1, -1, 8}, {-1e-15, 1, 1, 1}, {-1, -1, 1, 3}, {-1, 1, -1, 6}, {1, 1, -1, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(M3DGraph::octantOf(c.x, c.y, c.z), c.octant) << c.x << "," << c.y << "," << c.z;
    // One zero coordinate is enough to lie on a coordinate plane.
    EXPECT_TRUE(M3DGraph::isOnCoordinatePlane(1, 0, 2));
    EXPECT_FALSE(M3DGraph::isOnCoordinatePlane(1, 2, 3));

    const M3DGraph graph(1872, 4, false, CString());
    // A first argument from 1 to 8 decides, and 0 defers to the second. An unusable second
    // argument, such as 42, falls back to octant 1, while an unusable first one, such as 9, gives
    // null with no fallback.
    EXPECT_EQ(graph.octantGroup(3, 7)->name(), "Octant 3");
    EXPECT_EQ(graph.octantGroup(0, 6)->name(), "Octant 6");
    EXPECT_EQ(graph.octantGroup(0, 42)->name(), "Octant 1");
    EXPECT_EQ(graph.octantGroup(9, 1), nullptr);
    // Axes that were never built have no groups to return, so even valid numbers give null.
    EXPECT_EQ(M3DGraph(CString()).octantGroup(1, 1), nullptr);
}

TEST(M3DGraphTest, PointsGoIntoTheGroupOfTheirOctant)
{
    M3DGraph graph(1872, 4, true, CString());
    // The returned dot still belongs to the graph, as the comparison with elements().back() below
    // shows; callers must not delete it.
    MPointElement* dot = graph.plotPoint(2, -3, 4, M3DGraph::PointGuides, 0);
    ASSERT_NE(dot, nullptr);
    const MShape& octant4 = groupNamed(graph, "Octant 4");
    const auto guides = childrenOf<MSimpleLineSegment>(octant4);
    ASSERT_EQ(guides.size(), 3u);
    for (const MSimpleLineSegment* guide : guides) {
        EXPECT_EQ(dashOf(*guide), MElementStyle::DashDash);
        EXPECT_EQ(guide->style().width(), 16);
    }
    // The dot is added after its guides, so that it is painted over their ends.
    EXPECT_EQ(octant4.elements().back().get(), dot);
    EXPECT_EQ(dot->style().width(), 100);
    // By the units above this is x = 2 * -116.515 - 3 * 234 = -935.03 and y = 2 * -97.768 + 4 *
    // 234 = 740.464.
    const MPoint where = graph.projectPoint(2, -3, 4);
    EXPECT_NEAR(dot->position().x, where.x, kEps);
    EXPECT_NEAR(dot->position().y, where.y, kEps);
    // The last guide drops from the x-y plane to the point.
    EXPECT_NEAR(guides[2]->point2().x, where.x, kEps);
    EXPECT_NEAR(guides[2]->point2().y, where.y, kEps);

    // A red point with its box: three hidden edges dashed, nine solid.
    M3DGraph boxed(1872, 4, false, CString());
    boxed.plotPoint(-1, 2, 3, M3DGraph::PointBox, 255);
    const auto edges = childrenOf<MSimpleLineSegment>(groupNamed(boxed, "Octant 2"));
    ASSERT_EQ(edges.size(), 12u);
    int dashed = 0;
    for (const MSimpleLineSegment* edge : edges) {
        dashed += dashOf(*edge) == MElementStyle::DashDash;
        EXPECT_EQ(edge->style().colorRef(), 255);
    }
    EXPECT_EQ(dashed, 3);
    // On a coordinate plane every edge is a guide.
    M3DGraph flat(1872, 4, false, CString());
    // With z = 0 no edge is left solid. The number of edges for this same point is checked by the
    // next test.
    flat.plotPoint(1, 2, 0, M3DGraph::PointBox, 0);
    for (const MSimpleLineSegment* edge : childrenOf<MSimpleLineSegment>(groupNamed(flat, "Octant 1")))
        EXPECT_EQ(dashOf(*edge), MElementStyle::DashDash);
}

TEST(M3DGraphTest, AFlatBoxDrawsEachOfItsEdgesOnce)
{
    // On a coordinate plane the box is a rectangle: its edges fall on one
    // another or have no length, and two dashed lines drawn over each other
    // would look solid.
    struct Case
    {
        double x, y, z;
        const char* octant;
        size_t edges;
    };
    // A box has 12 edges. With one coordinate zero, the four edges along that axis lose their
    // length and the other eight coincide in pairs, which leaves 4. The last case lies on no plane
    // and keeps all 12.
    const Case cases[] = {
        {1, 2, 0, "Octant 1", 4}, {-3, 4, 0, "Octant 2", 4}, {0, -1, 2, "Octant 4", 4},
        {2, 0, -3, "Octant 5", 4}, {-1, 2, 3, "Octant 2", 12},
    };
    for (const Case& c : cases) {
        M3DGraph graph(1872, 4, false, CString());
        graph.plotPoint(c.x, c.y, c.z, M3DGraph::PointBox, 0);
        const auto edges = childrenOf<MSimpleLineSegment>(groupNamed(graph, c.octant));
        EXPECT_EQ(edges.size(), c.edges) << c.x << "," << c.y << "," << c.z;
        for (size_t i = 0; i < edges.size(); ++i) {
            EXPECT_FALSE(edges[i]->point1() == edges[i]->point2()) << i;
            // Starting j below i compares each pair once and never an edge with itself.
            for (size_t j = 0; j < i; ++j) {
                const MSimpleLineSegment& a = *edges[i];
                const MSimpleLineSegment& b = *edges[j];
                // A line drawn from the other end covers the same pixels, so both directions count
                // as a repeat.
                const bool same = (a.point1() == b.point1() && a.point2() == b.point2())
                                  || (a.point1() == b.point2() && a.point2() == b.point1());
                EXPECT_FALSE(same) << c.x << "," << c.y << "," << c.z << " edges " << i << " " << j;
            }
        }
    }
}

TEST(M3DGraphTest, ComponentArrowsStopShortAndSkipLegsOfNoLength)
{
    M3DGraph graph(1872, 4, false, CString());
    graph.plotPoint(2, 3, 1, M3DGraph::PointComponents, 0);
    const MShape& octant1 = groupNamed(graph, "Octant 1");
    const auto legs = childrenOf<MSimpleLineSegment>(octant1);
    ASSERT_EQ(legs.size(), 3u);
    EXPECT_EQ(childrenOf<MSimplePolygon>(octant1).size(), 3u);
    // The last leg rises along z and ends 0.15 of a unit below the point, here 0.15 * 234 = 35.1,
    // which leaves room for the dot. Only y is compared, since z moves a projected point straight
    // up.
    const MPoint shortOfDot = graph.projectPoint(2, 3, 0.85);
    EXPECT_NEAR(legs[2]->point2().y, shortOfDot.y, kEps);

    // In the x-y plane the last leg has no length and no arrowhead.
    M3DGraph flat(1872, 4, false, CString());
    flat.plotPoint(2, 3, 0, M3DGraph::PointComponents, 0);
    const MShape& group = groupNamed(flat, "Octant 1");
    const auto flatLegs = childrenOf<MSimpleLineSegment>(group);
    ASSERT_EQ(flatLegs.size(), 3u);
    // Unlike a box edge of no length, a component leg of no length stays in the group as a
    // segment; only its arrowhead is left out. Code that counts on three legs can therefore still
    // index them.
    EXPECT_EQ(flatLegs[2]->point1(), flatLegs[2]->point2());
    EXPECT_EQ(childrenOf<MSimplePolygon>(group).size(), 2u);
    for (const MSimplePolygon* head : childrenOf<MSimplePolygon>(group)) {
        // A direction worked out from a leg of no length would divide by zero, and the NaN would
        // show up in the corners of the head.
        for (int i = 0; i < head->pointCount(); ++i) {
            EXPECT_TRUE(std::isfinite(head->point(i).x));
            EXPECT_TRUE(std::isfinite(head->point(i).y));
        }
    }
}

TEST(M3DGraphTest, ThePointAtTheOriginDrawsHarmlessly)
{
    M3DGraph graph(1872, 4, true, CString());
    // Zero counts as positive on every axis, so all three kinds of drawing land in Octant 1, with
    // one dot each.
    for (int kind : {M3DGraph::PointGuides, M3DGraph::PointComponents, M3DGraph::PointBox})
        ASSERT_NE(graph.plotPoint(0, 0, 0, kind, 0), nullptr) << kind;
    const MShape& octant1 = groupNamed(graph, "Octant 1");
    // Every leg and edge has no length: no arrowhead points anywhere.
    EXPECT_TRUE(childrenOf<MSimplePolygon>(octant1).empty());
    EXPECT_EQ(childrenOf<MPointElement>(octant1).size(), 3u);
    for (const MSimpleLineSegment* s : childrenOf<MSimpleLineSegment>(octant1)) {
        EXPECT_TRUE(std::isfinite(s->point1().x) && std::isfinite(s->point1().y));
        EXPECT_EQ(s->point1(), s->point2());
    }
    // No pixel is examined: the drawing only has to run to its end with these segments of no
    // length in the group.
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    MDrawContext context(&image);
    context.setZoom(0, 1);
    graph.moveCornerToOrigin(MGeometryElement::TopLeft);
    graph.drawElement(context, IntPoint(0, 0), false);
    int left = 0, right = 0, bottom = 0, top = 0;
    ASSERT_TRUE(graph.getExtent(IntPoint(0, 0), left, right, bottom, top, true));
    // The axes run on past their last ticks, so the whole figure is wider than the nominal size.
    EXPECT_GT(right - left, 1872);
}

TEST(M3DGraphTest, SegmentsAcrossOctantsAreDrawnOnlyIntoAGivenOctant)
{
    M3DGraph graph(1872, 4, false, CString());
    // The ends lie in octants 1 and 2. With -1 as the last argument no octant is named, and the
    // segment is dropped rather than split or put into either group.
    graph.plotSegment(1, 1, 1, -1, 1, 1, false, false, 0, 0, -1);
    for (const char* octant : {"Octant 1", "Octant 2"})
        EXPECT_EQ(groupNamed(graph, octant).elementCount(), 0) << octant;
    // Naming octant 1 puts the whole segment there, as two elements: the line and the head at its
    // far end.
    graph.plotSegment(1, 1, 1, -1, 1, 1, false, true, 0, 0xFF0000, 1);
    const MShape& octant1 = groupNamed(graph, "Octant 1");
    ASSERT_EQ(octant1.elementCount(), 2);
    // The arrowhead along -x points where -x is drawn: up and to the right.
    const auto heads = childrenOf<MSimplePolygon>(octant1);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0]->style().colorRef(), 0xFF0000);
    const MPoint tip = graph.projectPoint(-1, 1, 1);
    // Adds up the offsets of the head's corners from the tip. The sum points from the tip into the
    // body, and a corner at the tip itself adds nothing.
    double sx = 0, sy = 0;
    for (int i = 0; i < heads[0]->pointCount(); ++i) {
        sx += heads[0]->point(i).x - tip.x;
        sy += heads[0]->point(i).y - tip.y;
    }
    // The body lies behind the tip, down and to the left of it.
    EXPECT_LT(sx, 0);
    EXPECT_LT(sy, 0);
    // Negating the sum gives the way the arrow points. Going along -x is drawn as (116.515,
    // 97.768), which is 40 degrees above the rightward direction.
    EXPECT_NEAR(std::atan2(-sy, -sx) * 180 / M_PI, 40, 10);
}

TEST(M3DGraphTest, UnbuiltOrRefusedAxesTakeNothing)
{
    M3DGraph bare("Blank");
    // Without groups there is nowhere to put a dot or a line, so plotPoint returns null and
    // plotSegment leaves the graph empty.
    EXPECT_EQ(bare.plotPoint(1, 2, 3, M3DGraph::PointGuides, 0), nullptr);
    bare.plotSegment(0, 0, 0, 1, 1, 1, true, true, 0, 0, -1);
    EXPECT_EQ(bare.elementCount(), 0);

    M3DGraph graph(1872, 4, false, CString());
    graph.plotPoint(1, 1, 1, M3DGraph::PointGuides, 0);
    // The list needs every pair to have the same type, hence 0.0 and double(NAN), as NAN alone is
    // a float. NaN has to be refused on its own account, because a test such as size <= 0 is false
    // for it.
    for (auto [size, count] : {std::pair{0.0, 4}, std::pair{-10.0, 4}, std::pair{double(NAN), 4}, std::pair{1872.0, 0},
                               std::pair{1872.0, M3DGraph::kMaxUnitCount + 1}, std::pair{1872.0, INT_MAX}}) {
        graph.buildAxes(size, count, true);
        EXPECT_EQ(graph.size(), 1872);
        EXPECT_EQ(graph.unitCount(), 4);
        // A refused build must change nothing, so the point plotted earlier is still there: three
        // guides and a dot make 4 elements.
        EXPECT_EQ(groupNamed(graph, "Octant 1").elementCount(), 4) << size << " " << count;
    }
    // Building again clears what was plotted.
    graph.buildAxes(2880, 3, false);
    EXPECT_EQ(graph.unitCount(), 3);
    EXPECT_EQ(groupNamed(graph, "Octant 1").elementCount(), 0);
}

TEST(M3DGraphTest, RecordsRoundTripAndDocumentsCarryTheAxes)
{
    const CRuntimeClass* record = findRuntimeClass("M3DGraph");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->baseClassName(), CString("MShape"));
    EXPECT_EQ(record->schema(), 1);
    // createObject hands over a new object, which the unique_ptr deletes.
    std::unique_ptr<CObject> made(record->createObject());
    auto* empty = dynamic_cast<M3DGraph*>(made.get());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->elementCount(), 0);
    EXPECT_STREQ(empty->kindNoun().c_str(), "a three-dimensional graph");

    M3DGraph graph(1872, 4, true, "Axes");
    graph.plotPoint(2, -3, 4, M3DGraph::PointComponents, 255);
    const QByteArray bytes = storeObject(graph);
    // The archive takes a pointer to a buffer it may change, so it reads from a copy and `bytes`
    // stays as the reference for the comparison below.
    QByteArray buffer = bytes;
    CArchive ar(&buffer, CArchive::Load);
    std::unique_ptr<M3DGraph> loaded(readOwnedObject<M3DGraph>(ar));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->size(), 1872);
    EXPECT_EQ(loaded->unitCount(), 4);
    // Compared without a tolerance: the stored doubles must come back exactly, or storing the
    // graph again could not give the same bytes.
    EXPECT_EQ(loaded->xUnit().x, graph.xUnit().x);
    EXPECT_EQ(loaded->elementCount(), 12);
    EXPECT_BYTES_EQ(storeObject(*loaded), bytes);

    // A newer class schema, just after the shape's record, is refused.
    const QByteArray own = graph.toByteArray();
    M3DGraph bare;
    // Counts back from the end of the record, where the 4 bytes of the schema are followed by 12
    // bytes of numbers and three point records. The point size is measured rather than written
    // out. A field added to the record moves this offset.
    const qsizetype schemaAt = own.size() - 4 - 8 - 4 - 3 * bare.xUnit().toByteArray().size();
    QByteArray future = own;
    // Makes sure the offset really hits the schema, whose low byte is 1, before it is patched;
    // otherwise the exception could come from some other damaged field.
    ASSERT_EQ(future.at(schemaAt), char(1));
    future[schemaAt] = char(2);
    CArchive futureAr(&future, CArchive::Load);
    EXPECT_THROW(bare.serialize(futureAr), MLoadingFutureVersionException);

    // Inside a figure of a question's text the axes keep their class, in a
    // copy and through a document's record.
    auto figure = std::make_unique<MShape>();
    figure->addElement(std::make_unique<M3DGraph>(graph));
    // release() gives the figure up to the holder, so the unique_ptr must not be used after this.
    const MMathObject holder(figure.release());
    const MMathObject copy(holder);
    const auto* copied = static_cast<const MShape*>(copy.payload());
    // The payload is a plain MShape holding the axes. If copying its children kept only their
    // MShape part, this cast would give null.
    ASSERT_NE(dynamic_cast<const M3DGraph*>(copied->elementAt(0)), nullptr);
    const QByteArray document = stored(holder);
    MMathObject reloaded;
    ASSERT_TRUE(load(document, reloaded));
    const auto* carried = dynamic_cast<const M3DGraph*>(static_cast<const MShape*>(reloaded.payload())->elementAt(0));
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->unitCount(), 4);
    EXPECT_BYTES_EQ(stored(reloaded), document);
}

TEST(M3DGraphTest, TheWordsForTheAxesNameEachPlottedPoint)
{
    struct Case
    {
        int units;
        std::vector<std::array<double, 3>> points;
        const char* words;
    };
    // The range in the words follows the unit count, the points are named in the order they were
    // plotted, and whole coordinates are written without decimals.
    const Case cases[] = {
        {4, {}, "Three-dimensional axes from -4 to 4."},
        {4, {{2, -3, 4}}, "Three-dimensional axes from -4 to 4 with a point at (2, -3, 4)."},
        {6,
         {{0, 1, -2}, {-1, 0, 5}},
         "Three-dimensional axes from -6 to 6 with a point at (0, 1, -2) and a point at (-1, 0, 5)."},
    };
    for (const Case& c : cases) {
        M3DGraph graph(1872, c.units, true, CString());
        for (const auto& p : c.points)
            ASSERT_NE(graph.plotPoint(p[0], p[1], p[2], M3DGraph::PointBox, 0), nullptr);
        EXPECT_EQ(graph.description().toQString(), QString::fromUtf8(c.words));
        // Copies, and a copy kept as a plain figure, say the same.
        EXPECT_EQ(M3DGraph(graph).description(), graph.description());
        // This copy keeps only the MShape part of the graph, so the words must survive without any
        // help from M3DGraph.
        EXPECT_EQ(MShape(graph).description(), graph.description());
    }
    // New axes start from no point; unbuilt axes plot nothing and say nothing.
    M3DGraph rebuilt(1872, 4, false, CString());
    rebuilt.plotPoint(1, 1, 1, M3DGraph::PointGuides, 0);
    // Both parts of the sentence change: the range becomes -3 to 3 and the point at (1, 1, 1) is
    // no longer named.
    rebuilt.buildAxes(2880, 3, false);
    EXPECT_EQ(rebuilt.description().toQString(), QStringLiteral("Three-dimensional axes from -3 to 3."));
    // The braces matter: with parentheses, this line would declare a function named bare instead
    // of an object.
    M3DGraph bare{CString()};
    EXPECT_EQ(bare.plotPoint(1, 1, 1, M3DGraph::PointGuides, 0), nullptr);
    EXPECT_TRUE(bare.description().isEmpty());
}
