/*
 * Draws three-dimensional axes as a flat figure and plots points and segments into it. buildAxes
 * fixes the three projected unit vectors and creates the named groups; afterwards each plotted
 * item is projected through those vectors and added to the group of its octant, so the order of
 * the groups decides what covers what. plotPoint builds its guides, arrows or box from plotSegment
 * calls and adds the dot last. The groups are looked up by name at each use, so nothing can be
 * plotted until buildAxes has succeeded or a saved graph has been loaded.
 */
#include "graphs/M3DGraph.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/StoredNumbers.h"
#include "geometry/MElementStyle.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MPointElement.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolygon.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MFancyText.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(M3DGraph, MShape, 1)

// A named namespace: the library is built in unity batches, where the
// anonymous namespaces of neighbouring files meet.
namespace axes3d {

// The groups in painter's order: far octants first, the near ones last,
// each half axis between the octants it passes in front of.
constexpr const char* kGroupNames[] = {
    "Octant 7", "Negative Axes", "Octant 3", "+Z-axis", "Octant 6", "Octant 8",
    "Octant 5", "+Y-axis",       "+X-axis",  "Octant 2", "Octant 4", "Octant 1",
};

// The axes run this far beyond the last tick.
constexpr double kAxisOverhang = 374.00000000000006;
// Applied to the x unit and to the drawn length of the x axis alike, so that the ticks keep the
// same proportion to the axis as on y.
constexpr double kXForeshortening = 0.65;
// Turning the direction of +y, (1, 0), by this angle gives about (-0.766, -0.643), which is down
// and to the left.
constexpr double kXAxisDegrees = -140;
constexpr double kArrowSize = 1.6;
// The slant that lays a flat arrowhead into the x-y plane.
constexpr double kFlatSlantDegrees = 50;
// The z leg of a component arrow stops this short of the dot.
constexpr double kComponentShortfall = 0.15;
constexpr int kTickWidth = 8;
constexpr int kAxisWidth = 14;
constexpr int kPlotWidth = 16;
constexpr int kDotWidth = 100;
constexpr int kPenSolid = 0;
constexpr int kPenDashed = 1;

// The octant choice and the plane test both rest on this one tolerance; if they used different
// ones, a point could count as on a plane and yet be sorted by the sign of its rounding error.
bool nearZero(double v)
{
    return nearlyEqual(v, 0.0, 4);
}

// A value just below zero is not negative here, so -0.0 or a tiny rounding error does not push a
// point into the next octant.
bool negative(double v)
{
    return v < 0 && !nearZero(v);
}

MPoint origin()
{
    return MPoint(0, 0);
}

// The axis and the segment inside it each hold a style, so both are set.
void styleAxis(MLineSegment& axis, const MElementStyle& style)
{
    axis.style() = style;
    if (MSimpleLineSegment* line = axis.segment())
        line->style() = style;
}

// `along` is the tick's whole extent, not just a direction. Callers start a quarter unit before
// the axis and pass half a unit, which centres the tick on it.
std::unique_ptr<MSimpleLineSegment> tick(const MPoint& start, const MVector& along, const MElementStyle& style)
{
    auto segment = std::make_unique<MSimpleLineSegment>(start, along, CString());
    segment->style() = style;
    return segment;
}

MLabel axisLetter(const char* letter)
{
    const MFancyText text(CString(letter), MFancyText::StyleItalic, 10, CString("Times New Roman"), 0);
    return MLabel(MMathObject(text), origin(), MLabel::AlignCentred, CString());
}

} // namespace axes3d

M3DGraph::M3DGraph(const CString& name) : MShape(name) {}

// With a size or count that buildAxes refuses, the result is a graph without groups whose size and
// unit count are still 0.
M3DGraph::M3DGraph(double size, int unitCount, bool letters, const CString& name) : MShape(name)
{
    buildAxes(size, unitCount, letters);
}

// No pointer to a group is kept as a member, so the copy has none to redirect to its own children.
M3DGraph::M3DGraph(const M3DGraph& other)
    : MShape(other), m_size(other.m_size), m_unitCount(other.m_unitCount), m_x(other.m_x), m_y(other.m_y),
      m_z(other.m_z)
{
}

M3DGraph& M3DGraph::operator=(const M3DGraph& other)
{
    if (this != &other) {
        MShape::operator=(other);
        m_size = other.m_size;
        m_unitCount = other.m_unitCount;
        m_x = other.m_x;
        m_y = other.m_y;
        m_z = other.m_z;
    }
    return *this;
}

M3DGraph::~M3DGraph() = default;

void M3DGraph::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeDouble(m_size);
        ar.writeInt(m_unitCount);
    } else {
        // A newer schema is refused before any field is read, because the layout that follows it
        // is unknown.
        if (ar.readInt() > kSchema)
            throwFutureVersion();
        m_size = readBoundedDouble(ar);
        m_unitCount = ar.readInt();
    }
    m_x.serialize(ar);
    m_y.serialize(ar);
    m_z.serialize(ar);
}

// Null when what is found under the name is not a shape. buildAxes may dereference the result
// because it has just added groups under these names.
MShape* M3DGraph::group(const char* name) const
{
    return dynamic_cast<MShape*>(const_cast<M3DGraph*>(this)->findElement(CString(name), true));
}

void M3DGraph::buildAxes(double size, int unitCount, bool letters)
{
    // Written as !(size > 0) so that NaN, which fails every comparison, is refused too. The test
    // stands before the deletion, so a refused call leaves the existing drawing as it was.
    if (!(size > 0) || !std::isfinite(size) || unitCount <= 0 || unitCount > kMaxUnitCount)
        return;
    deleteAllElements();
    m_size = size;
    m_unitCount = unitCount;

    // `size` spans both half axes. A size of 2000 with 4 units gives half = 1000, reach = 1374 and
    // u = 250; y is then (250, 0), z is (0, 250) and x, 162.5 long, is about (-124.5, -104.5).
    const double half = size / 2;
    const double reach = half + axes3d::kAxisOverhang;
    const double u = half / unitCount;
    m_y = MVector(u, 0);
    m_z = MVector(0, u);
    m_x = m_y.rotated(axes3d::kXAxisDegrees) * axes3d::kXForeshortening;

    // The order of adding is the painter's order, and the lookups below need the groups to exist.
    for (const char* name : axes3d::kGroupNames)
        addElement(std::make_unique<MShape>(CString(name)));
    MShape& negativeAxes = *group("Negative Axes");
    MShape& zAxis = *group("+Z-axis");
    MShape& yAxis = *group("+Y-axis");
    MShape& xAxis = *group("+X-axis");

    const MElementStyle tickStyle(0, axes3d::kTickWidth, axes3d::kPenSolid);
    const MElementStyle axisStyle(0, axes3d::kAxisWidth, axes3d::kPenSolid);
    const MPoint o = axes3d::origin();

    // z: the arrowheads stand upright, as the axis does on the page.
    for (int sign : {-1, 1}) {
        MShape& target = sign < 0 ? negativeAxes : zAxis;
        auto axis = std::make_unique<MLineSegment>(o, MPoint(0, sign * reach), CString());
        axis->addEndArrow(axes3d::kArrowSize, false);
        axes3d::styleAxis(*axis, axisStyle);
        target.addElement(std::move(axis));
        // Counting starts at 1, so the origin gets no tick; i = unitCount falls at half the size,
        // short of the arrowhead.
        for (int i = 1; i <= unitCount; ++i)
            target.addElement(axes3d::tick(o + m_z * (sign * i) - m_y * 0.25, m_y * 0.5, tickStyle));
    }

    // y and x lie in the horizontal plane: their arrowheads are slanted
    // into it, and their ticks run parallel to the other axis.
    const MVector xDrawn = m_x.unitVector() * (reach * axes3d::kXForeshortening);
    for (int sign : {-1, 1}) {
        MShape& target = sign < 0 ? negativeAxes : yAxis;
        auto line = std::make_unique<MSimpleLineSegment>(o, MPoint(sign * reach, 0), CString());
        line->style() = axisStyle;
        target.addElement(std::move(line));
        // The head is made with its tip at the origin, so moving it by the axis's end puts the tip
        // exactly there.
        auto head = makeFlatArrowhead(MVector(sign, 0));
        head->moveBy(sign * reach, 0);
        target.addElement(std::move(head));
        for (int i = 1; i <= unitCount; ++i)
            target.addElement(axes3d::tick(o + m_y * (sign * i) - m_x * 0.25, m_x * 0.5, tickStyle));
    }
    for (int sign : {-1, 1}) {
        MShape& target = sign < 0 ? negativeAxes : xAxis;
        // With a size of 2000, xDrawn is about 893 long (1374 × 0.65) and the fourth x tick lies
        // at 650, against 1374 and 1000 on y.
        const MPoint end = o + xDrawn * sign;
        auto line = std::make_unique<MSimpleLineSegment>(o, end, CString());
        line->style() = axisStyle;
        target.addElement(std::move(line));
        // Before the slant, (0, -1) is the drawn direction of +x.
        auto head = makeFlatArrowhead(MVector(0, -sign));
        head->moveBy(end.x, end.y);
        target.addElement(std::move(head));
        for (int i = 1; i <= unitCount; ++i)
            target.addElement(axes3d::tick(o + m_x * (sign * i) - m_y * 0.25, m_y * 0.5, tickStyle));
    }

    CString words;
    words.format("Three-dimensional axes from %i to %i.", -unitCount, unitCount);
    setDescription(words);

    // Each letter goes into the group of its own positive half axis, so it is covered by whatever
    // covers that axis.
    if (letters) {
        zAxis.addLabelNear(axes3d::axisLetter("z"), MPoint(70, reach), m_y, 0, PlaceCentre, CString());
        yAxis.addLabelNear(axes3d::axisLetter("y"), MPoint(reach, -50), m_x, 0, PlaceCentre, CString());
        xAxis.addLabelNear(axes3d::axisLetter("x"), o + xDrawn + MVector(120, 0), m_y, 0, PlaceCentre, CString());
    }
}

// The sum of the unit vectors weighted by the coordinates. With y = (250, 0), z = (0, 250) and x
// about (-124.5, -104.5), the point (1, 2, 3) lands at about (375.5, 645.5). Different points in
// space can share one image, so octants must be worked out from the three coordinates, not from
// the result.
MPoint M3DGraph::projectPoint(double x, double y, double z) const
{
    return MPoint(x * m_x.x + y * m_y.x + z * m_z.x, x * m_x.y + y * m_y.y + z * m_z.y);
}

// The three sign tests serve as table indices: (-2, 3, -1) reads [1][0][1], which is octant 6.
int M3DGraph::octantOf(double x, double y, double z)
{
    static constexpr int kOctants[2][2][2] = {
        // [x negative][y negative][z negative]
        {{1, 5}, {4, 8}},
        {{2, 6}, {3, 7}},
    };
    return kOctants[axes3d::negative(x)][axes3d::negative(y)][axes3d::negative(z)];
}

// One coordinate near zero is enough, so points on an axis and the origin count as well.
bool M3DGraph::isOnCoordinatePlane(double x, double y, double z)
{
    return axes3d::nearZero(x) || axes3d::nearZero(y) || axes3d::nearZero(z);
}

// The two arguments fail differently: octantGroup(0, 9) falls back to octant 1, while
// octantGroup(9, 2) gives null.
MShape* M3DGraph::octantGroup(int a, int b) const
{
    int k = a;
    if (a == 0)
        k = (b >= 1 && b <= 8) ? b : 1;
    if (k < 1 || k > 8)
        return nullptr;
    CString name;
    name.format("Octant %i", k);
    return dynamic_cast<MShape*>(const_cast<M3DGraph*>(this)->findElement(name, true));
}

// A scratch shape serves only to have the standard arrowhead built. The head is taken out again
// before the scratch shape is destroyed, and the caller then owns it.
std::unique_ptr<MSimplePolygon> M3DGraph::makeFlatArrowhead(const MVector& direction)
{
    MShape scratch;
    MSimplePolygon* made = scratch.addArrowhead(axes3d::origin(), direction, axes3d::kArrowSize, CString());
    std::unique_ptr<MSimplePolygon> head(static_cast<MSimplePolygon*>(scratch.removeElement(made)));
    if (head)
        head->slant(axes3d::kFlatSlantDegrees);
    return head;
}

// `tip` and `from` are projected drawing points, while dx and dy give the arrow's direction in the
// graph's own x and y.
void M3DGraph::addArrowheadAt(MShape& target, const MPoint& tip, const MPoint& from, double dx, double dy,
                              bool alongZ, int colour)
{
    // A leg of no length points nowhere: it gets no arrowhead.
    if (nearlyEqual(tip.x, from.x) && nearlyEqual(tip.y, from.y))
        return;
    MSimplePolygon* head = nullptr;
    if (alongZ) {
        head = target.addArrowhead(tip, MVector(from, tip), axes3d::kArrowSize, CString());
    } else {
        // This turns a graph direction into the one the head has before the slant: +x, (1, 0),
        // becomes (0, -1) and +y, (0, 1), becomes (1, 0), the same directions buildAxes uses for
        // its arrowheads.
        auto flat = makeFlatArrowhead(MVector(dy, -dx));
        if (!flat)
            return;
        flat->moveBy(tip.x, tip.y);
        head = target.addElement(std::move(flat));
    }
    if (head)
        head->style().setColor(colour, 255);
}

void M3DGraph::plotSegment(double x1, double y1, double z1, double x2, double y2, double z2, bool startArrow,
                           bool endArrow, int penStyle, int colour, int octant)
{
    MElementStyle style;
    style.setWidth(axes3d::kPlotWidth);
    style.setPenStyle(penStyle);
    style.setColor(colour, 255);

    // An octant in 1..8 is taken as given, without looking at the ends; any other value, such as
    // -1, has it worked out below.
    int first = octant;
    int last = octant;
    if (octant < 1 || octant > 8) {
        // An end on a coordinate plane borders several octants, and octantOf would pick the
        // positive side. An end off the planes therefore decides for both.
        const bool firstOnPlane = isOnCoordinatePlane(x1, y1, z1);
        const bool lastOnPlane = isOnCoordinatePlane(x2, y2, z2);
        if (!firstOnPlane && !lastOnPlane) {
            first = octantOf(x1, y1, z1);
            last = octantOf(x2, y2, z2);
        } else if (!firstOnPlane) {
            first = last = octantOf(x1, y1, z1);
        } else if (!lastOnPlane) {
            first = last = octantOf(x2, y2, z2);
        } else {
            // Both ends on planes: the octant the segment runs through, each
            // coordinate taken from the end where it is not zero.
            using axes3d::nearZero;
            // From (0, 0, 0) to (-2, 0, 0) the coordinates taken are (-2, 0, 0), so the segment
            // goes to octant 2, although its start alone would give octant 1.
            first = last = octantOf(nearZero(x1) ? x2 : x1, nearZero(y1) ? y2 : y1, nearZero(z1) ? z2 : z1);
        }
    }
    // The two differ only when both ends lie off the planes in different octants. No single group
    // would then give the segment a right place in the painter's order.
    if (first != last && first >= 1 && last >= 1)
        return;

    // `first` lies in 1..8 by now, so the fallback to octant 1 cannot apply; null means that the
    // group does not exist.
    MShape* target = octantGroup(first, last);
    if (!target)
        return;
    const MPoint p1 = projectPoint(x1, y1, z1);
    const MPoint p2 = projectPoint(x2, y2, z2);
    // The style is set on the element that the group returns, since the segment passed in is only
    // a temporary.
    if (MSimpleLineSegment* line = target->addSimpleLineSegmentCopy(MSimpleLineSegment(p1, p2, CString())))
        line->style() = style;

    // Parallel to z the arrowhead stands in the drawing; otherwise it is
    // laid into the x-y plane along the segment's direction there.
    const bool alongZ = nearlyEqual(x1, x2) && nearlyEqual(y1, y2);
    // Tip and direction are swapped for the start arrow, so that it points outward from the
    // segment.
    if (startArrow)
        addArrowheadAt(*target, p1, p2, x1 - x2, y1 - y2, alongZ, colour);
    if (endArrow)
        addArrowheadAt(*target, p2, p1, x2 - x1, y2 - y1, alongZ, colour);
}

MPointElement* M3DGraph::plotPoint(double x, double y, double z, int kind, int colour)
{
    const int o = octantOf(x, y, z);
    switch (kind) {
    case PointGuides:
        // The guides are given the point's own octant, which keeps them in the same group as the
        // dot.
        plotSegment(x, 0, 0, x, y, 0, false, false, axes3d::kPenDashed, colour, o);
        plotSegment(0, y, 0, x, y, 0, false, false, axes3d::kPenDashed, colour, o);
        plotSegment(x, y, 0, x, y, z, false, false, axes3d::kPenDashed, colour, o);
        break;
    case PointComponents: {
        // The last arrowhead stops short of the dot.
        double top = z;
        // A z of 4 ends the leg at 3.85 and a z of -4 at -3.85. At z = 0 the leg has no length,
        // and addArrowheadAt leaves the head out.
        if (z > 0)
            top = z - axes3d::kComponentShortfall;
        else if (z < 0)
            top = z + axes3d::kComponentShortfall;
        // Each leg finds its own octant through the -1: for (-2, -3, 4) the first leg goes to
        // octant 2 and the other two to octant 3.
        plotSegment(0, 0, 0, x, 0, 0, false, true, axes3d::kPenSolid, colour, -1);
        plotSegment(x, 0, 0, x, y, 0, false, true, axes3d::kPenSolid, colour, -1);
        plotSegment(x, y, 0, x, y, top, false, true, axes3d::kPenSolid, colour, -1);
        break;
    }
    case PointBox: {
        // Sorting against 0 makes the box reach from the origin to the point whatever the signs; x
        // = -2 gives lx = -2 and hx = 0.
        const double lx = std::min(x, 0.0), hx = std::max(x, 0.0);
        const double ly = std::min(y, 0.0), hy = std::max(y, 0.0);
        const double lz = std::min(z, 0.0), hz = std::max(z, 0.0);
        // The three edges from the corner hidden behind the box first, then
        // the nine seen. A flat box is all guide lines, and its edges fall
        // on one another: each is drawn once (two dashed lines over each
        // other, their dashes out of step, would look solid), and an edge
        // of no length not at all.
        const int pen = isOnCoordinatePlane(x, y, z) ? axes3d::kPenDashed : axes3d::kPenSolid;
        // The order matters: the loop dashes entries 0 to 2, the edges that meet at (lx, ly, lz),
        // and when edges coincide the earlier entry is the one drawn.
        const double edges[12][6] = {
            {lx, ly, lz, hx, ly, lz}, {lx, ly, lz, lx, hy, lz}, {lx, ly, lz, lx, ly, hz},
            {hx, ly, lz, hx, hy, lz}, {hx, ly, lz, hx, ly, hz}, {lx, hy, lz, hx, hy, lz},
            {lx, hy, lz, lx, hy, hz}, {lx, ly, hz, hx, ly, hz}, {lx, ly, hz, lx, hy, hz},
            {hx, hy, hz, lx, hy, hz}, {hx, hy, hz, hx, ly, hz}, {hx, hy, hz, hx, hy, lz},
        };
        // The ends are compared both ways round, because the last three entries run from the high
        // corner to the low and may coincide with an edge listed the other way. Offset 3 is the
        // edge's second end.
        auto sameEdge = [](const double* a, const double* b) {
            auto same = [](const double* p, const double* q) {
                return nearlyEqual(p[0], q[0]) && nearlyEqual(p[1], q[1]) && nearlyEqual(p[2], q[2]);
            };
            return (same(a, b) && same(a + 3, b + 3)) || (same(a, b + 3) && same(a + 3, b));
        };
        // For (2, 3, 0) the four edges along z have no length and the other eight coincide in
        // pairs, so four dashed lines remain.
        for (int i = 0; i < 12; ++i) {
            const double* e = edges[i];
            if (nearlyEqual(e[0], e[3]) && nearlyEqual(e[1], e[4]) && nearlyEqual(e[2], e[5]))
                continue;
            bool drawn = false;
            for (int j = 0; j < i && !drawn; ++j)
                drawn = sameEdge(e, edges[j]);
            if (!drawn)
                plotSegment(e[0], e[1], e[2], e[3], e[4], e[5], false, false, i < 3 ? axes3d::kPenDashed : pen,
                            colour, o);
        }
        break;
    }
    default: break;
    }

    MShape* target = octantGroup(o, 1);
    if (!target)
        return nullptr;
    // This comes after the null check, so that the description does not name a point that got no
    // dot.
    describePoint(x, y, z);
    // The dot is added after the lines, so it lies over those in its own group.
    auto dot = std::make_unique<MPointElement>(projectPoint(x, y, z), CString());
    dot->style().setWidth(axes3d::kDotWidth);
    dot->style().setColor(colour, 255);
    return target->addElement(std::move(dot));
}

void M3DGraph::describePoint(double x, double y, double z)
{
    CString words = description();
    // The full stop is taken off so that the sentence can go on, and is put back at the end.
    if (words.endsWith("."))
        words = words.left(words.length() - 1);
    const CString point = "(" + MGeometryGraph::formatGraphNumber(x) + ", " + MGeometryGraph::formatGraphNumber(y)
                          + ", " + MGeometryGraph::formatGraphNumber(z) + ")";
    // The words themselves record whether a point has been named: the first adds "with a point at
    // (2, -3, 4)", the next "and a point at (1, 0, 0)". The phrase searched for must stay the same
    // as the one appended.
    const bool more = words.find(" with a point at ") >= 0;
    words += (more ? CString(" and a point at ") : CString(" with a point at ")) + point;
    setDescription(words + ".");
}
