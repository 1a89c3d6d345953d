/*
 * Builds, edits, measures and tests a closed polygon that is stored only as its sides, the first
 * m_vertexCount children of the shape. Vertices are read from the side starts, so moving one means
 * changing two sides. Most methods go through side(), which checks both the index and the child
 * and returns null for anything unusable. The vertex count and the children have to change
 * together: editing, copying and loading each set the count to match the sides now in front.
 * Labels and other children sit behind the sides, and insertions must keep them there.
 */
#include "geometry/MPolygon.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/GeometryHelpers.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "geometry/MLineSegment.h"
#include "geometry/MSimplePolygon.h"
#include "math/values/MVector.h"

#include <cmath>
#include <memory>

IMPLEMENT_RUNTIME_CLASS(MPolygon, MShape, 1)

namespace {

// The temporary outline the regular-polygon constructor is built from.
constexpr const char* kAssistingPolygonName = "Assisting MPolygon::MPolygon";

} // namespace

MPolygon::MPolygon(CString name) : MShape(name) {}

MPolygon::MPolygon(int vertexCount, double sideLength, CString name) : MShape(name)
{
    // The outline only supplies the corner points and is gone after the constructor; the sides
    // take their names from this polygon.
    const MSimplePolygon outline(vertexCount, sideLength, false, kAssistingPolygonName);
    buildFromSimplePolygon(outline);
}

MPolygon::MPolygon(const MPolygon& other) : MShape(other), m_vertexCount(other.m_vertexCount) {}

MPolygon& MPolygon::operator=(const MPolygon& other)
{
    copyFrom(other);
    return *this;
}

void MPolygon::copyFrom(const MPolygon& other)
{
    if (&other == this)
        return;
    MShape::copyFrom(other);
    // The count has to follow the children just copied, since it alone says how many of them are
    // sides.
    m_vertexCount = other.m_vertexCount;
}

// Layout: the MShape record; int32 schema; int32 vertex count.
void MPolygon::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        MShape::serialize(ar);
        ar.writeInt(kSchema);
        ar.writeInt(m_vertexCount);
        return;
    }

    // The children are replaced by the load: until the count is read and
    // checked, no child counts as a side.
    m_vertexCount = 0;
    MShape::serialize(ar);
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    const int32_t count = ar.readInt();
    // The count names the first children as sides: each must be one.
    if (count < 0 || count > elementCount())
        MArchiveWrongClass().raise();
    for (int i = 0; i < count; ++i) {
        const auto* side = dynamic_cast<const MLineSegment*>(elementAt(i));
        // A segment is required as well as the class, because side() treats a line without one as
        // missing.
        if (!side || !side->segment())
            MArchiveWrongClass().raise();
    }
    // Set only after all the checks, so a refused load leaves the count at 0 and no child is taken
    // for a side.
    m_vertexCount = count;
}

void MPolygon::reflect(const MSimpleLineSegment& mirror)
{
    MShape::reflect(mirror);
    // Mirroring reverses the sense of travel round the outline; reversing
    // every side restores it.
    for (int i = 1; i <= m_vertexCount; ++i) {
        if (MLineSegment* s = side(i))
            s->reverse();
    }
}

// --- Vertices and sides ---------------------------------------------------------

MLineSegment* MPolygon::side(int i) const
{
    if (i < 1 || i > m_vertexCount)
        return nullptr;
    auto* s = dynamic_cast<MLineSegment*>(elementAt(i - 1));
    return (s && s->segment()) ? s : nullptr;
}

// Writes the point only on success, so callers can tell a missing vertex from one at the origin,
// which vertex() cannot.
bool MPolygon::vertexIfPresent(int i, MPoint* point) const
{
    const MLineSegment* s = side(i);
    if (!s)
        return false;
    *point = s->startPoint();
    return true;
}

MPoint MPolygon::vertex(int i) const
{
    MPoint point;
    vertexIfPresent(i, &point);
    return point;
}

// Position is the 0-based child slot, while index is the 1-based number used only in the name,
// such as "T Side 2" for a polygon named T. The vertex count is left to the caller.
void MPolygon::insertSide(int position, const MPoint& from, const MPoint& to, int index)
{
    CString sideName;
    sideName.format("%s Side %i", name().c_str(), index);
    auto newSide = std::make_unique<MLineSegment>(from, to, sideName);
    // The side stays owned here until the insertion is accepted; a refused side is deleted on
    // return.
    if (insertElementAt(position, newSide.get()))
        newSide.release();
}

void MPolygon::addVertex(const MPoint& point)
{
    // The first vertex makes a side from the point to itself. Adding B to A gives A-B and B-A;
    // adding C then gives A-B, B-C and C-A.
    if (m_vertexCount == 0) {
        insertSide(0, point, point, 1);
        m_vertexCount = 1;
        return;
    }
    MLineSegment* closing = side(m_vertexCount);
    if (!closing)
        return;
    // The closing side now ends at the new vertex; a new closing side runs
    // from it back to vertex 1.
    const MPoint first = closing->endPoint();
    closing->setEndPoint(point);
    ++m_vertexCount;
    // With the count already raised, the slot count - 1 lies just behind the old sides and before
    // any labels.
    insertSide(m_vertexCount - 1, point, first, m_vertexCount);
}

void MPolygon::moveVertex(int i, const MPoint& point)
{
    MLineSegment* leaving = side(i);
    // The side before side 1 is the last one. With a single vertex both pointers are the same
    // side, and both of its ends move.
    MLineSegment* arriving = side(i == 1 ? m_vertexCount : i - 1);
    if (!leaving || !arriving)
        return;
    leaving->setStartPoint(point);
    arriving->setEndPoint(point);
}

void MPolygon::deleteSides()
{
    // Each deletion shifts the remaining children down, so the next side is again child 0.
    for (int i = 0; i < m_vertexCount; ++i)
        deleteElementAt(0);
    m_vertexCount = 0;
}

void MPolygon::buildFromSimplePolygon(const MSimplePolygon& polygon)
{
    deleteSides();
    const int count = polygon.pointCount();
    if (count == 0)
        return;
    if (count == 1) {
        insertSide(0, polygon.point(0), polygon.point(0), 1);
        m_vertexCount = 1;
        return;
    }
    // Three points give p0-p1 and p1-p2 here; the line after the loop adds p2-p0. Old sides are
    // gone by now, so slots count from 0 and other children are pushed back.
    for (int i = 1; i < count; ++i)
        insertSide(i - 1, polygon.point(i - 1), polygon.point(i), i);
    insertSide(count - 1, polygon.point(count - 1), polygon.point(0), count);
    m_vertexCount = count;
}

void MPolygon::levelSide(int i)
{
    const MLineSegment* s = side(i);
    if (!s)
        return;
    // Copied before the rotation, which moves the side itself. A side pointing along 30 degrees is
    // turned by 150.
    const MPoint pivot = s->startPoint();
    const double direction = MVector(pivot, s->endPoint()).angle();
    rotate(pivot, kStraightAngle - direction);
}

bool MPolygon::snapVerticesToGrid(double dx, double dy)
{
    for (int i = 1; i <= m_vertexCount; ++i) {
        MPoint v;
        if (vertexIfPresent(i, &v))
            moveVertex(i, snapPointToGrid(v, dx, dy));
    }
    // Compared only after all vertices have moved, since an earlier test could meet an unsnapped
    // one. On a grid of 1, (0.9, 0) and (1.1, 0) both become (1, 0) and the result is false; the
    // vertices stay snapped even then.
    for (int i = 1; i <= m_vertexCount; ++i) {
        const MPoint v = vertex(i);
        for (int j = i + 1; j <= m_vertexCount; ++j) {
            if (v == vertex(j))
                return false;
        }
    }
    return true;
}

// --- Measures ---------------------------------------------------------------------

double MPolygon::perimeter() const
{
    double sum = 0.0;
    for (int i = 1; i <= m_vertexCount; ++i) {
        if (const MLineSegment* s = side(i))
            sum += s->length();
    }
    return sum;
}

double MPolygon::area() const
{
    if (m_vertexCount < 3)
        return 0.0;
    // The shoelace sum: the enclosed area of any simple polygon, whatever
    // its orientation and whether or not it is convex.
    double twiceSigned = 0.0;
    // Starting from the last vertex brings the closing edge into the sum. The square (0,0), (0,2),
    // (2,2), (2,0) sums to -8, which gives an area of 4.
    MPoint previous = vertex(m_vertexCount);
    for (int i = 1; i <= m_vertexCount; ++i) {
        const MPoint current = vertex(i);
        twiceSigned += previous.x * current.y - current.x * previous.y;
        previous = current;
    }
    return std::abs(twiceSigned) / 2.0;
}

MPoint MPolygon::centroid() const
{
    // Without this test the averages would divide 0 by 0.
    if (m_vertexCount == 0)
        return MPoint();
    double x = 0.0;
    double y = 0.0;
    for (int i = 1; i <= m_vertexCount; ++i) {
        const MPoint v = vertex(i);
        x += v.x;
        y += v.y;
    }
    return MPoint(x / m_vertexCount, y / m_vertexCount);
}

// Measured between the two neighbours, so a corner of 270 degrees inside the polygon reports 90.
// For a bad index or fewer than three vertices the three points keep their default values.
double MPolygon::interiorAngle(int i) const
{
    MPoint before;
    MPoint at;
    MPoint after;
    if (m_vertexCount >= 3 && i >= 1 && i <= m_vertexCount) {
        before = vertex(i == 1 ? m_vertexCount : i - 1);
        at = vertex(i);
        after = vertex(i == m_vertexCount ? 1 : i + 1);
    }
    return angleAtPoint(before, at, after);
}

double MPolygon::altitudeFootParameter(int i) const
{
    if (m_vertexCount != 3 || i < 1 || i > 3)
        return 0.0;
    const MLineSegment* opposite = side(i % 3 + 1);
    if (!opposite)
        return 0.0;
    // The foot is the projection of the vertex on the line of the opposite
    // side, whichever way round the triangle runs.
    const MPoint start = opposite->startPoint();
    const MVector along(start, opposite->endPoint());
    const double lengthSquared = along.x * along.x + along.y * along.y;
    // A side of no length has no direction to project on, and the division below would fail.
    if (nearlyEqual(lengthSquared, 0.0))
        return 0.0;
    // With the vertex at (1,3) and the side from (4,0) to (0,0), the products sum to 12 and the
    // squared length is 16: the foot lies at 0.75, the point (1,0).
    const MVector toVertex(start, vertex(i));
    return (toVertex.x * along.x + toVertex.y * along.y) / lengthSquared;
}

int MPolygon::longestSide() const
{
    int longest = 1;
    // Below any real length, so even a side of length 0 can lead; the strict comparison below
    // keeps the first of equal sides.
    double longestLength = -1.0;
    for (int i = 1; i <= m_vertexCount; ++i) {
        const MLineSegment* s = side(i);
        const double length = s ? s->length() : 0.0;
        if (length > longestLength) {
            longest = i;
            longestLength = length;
        }
    }
    return longest;
}

namespace {

// The index of the first vertex for which `better` holds against every
// earlier leader; 1 for an empty polygon.
template <class Better>
int extremeVertex(const MPolygon& polygon, Better better)
{
    int best = 1;
    for (int i = 2; i <= polygon.vertexCount(); ++i) {
        if (better(polygon.vertex(i), polygon.vertex(best)))
            best = i;
    }
    return best;
}

} // namespace

int MPolygon::highestVertex() const
{
    // The comparison must be strict for the first vertex to win a tie: heights 2, 5, 5 give 2. The
    // three methods below rely on the same rule.
    return extremeVertex(*this, [](const MPoint& a, const MPoint& b) { return a.y > b.y; });
}

int MPolygon::lowestVertex() const
{
    return extremeVertex(*this, [](const MPoint& a, const MPoint& b) { return a.y < b.y; });
}

int MPolygon::leftmostVertex() const
{
    return extremeVertex(*this, [](const MPoint& a, const MPoint& b) { return a.x < b.x; });
}

int MPolygon::rightmostVertex() const
{
    return extremeVertex(*this, [](const MPoint& a, const MPoint& b) { return a.x > b.x; });
}

// --- Tests ------------------------------------------------------------------------

bool MPolygon::isSelfIntersecting() const
{
    if (m_vertexCount <= 3)
        return false;
    for (int i = 1; i < m_vertexCount; ++i) {
        const MLineSegment* first = side(i);
        if (!first)
            continue;
        // Starting at i + 2 skips the next side, which shares a vertex with this one and would
        // count as a meeting. With four sides only the pairs 1-3 and 2-4 are tested.
        for (int j = i + 2; j <= m_vertexCount; ++j) {
            // Sides 1 and n are neighbours through vertex 1.
            if (i == 1 && j == m_vertexCount)
                continue;
            const MLineSegment* second = side(j);
            MPoint crossing;
            if (second && first->intersect(*second, &crossing))
                return true;
        }
    }
    return false;
}

bool MPolygon::hasExtremeAngle(double minimum, double margin) const
{
    for (int i = 1; i <= m_vertexCount; ++i) {
        const double angle = interiorAngle(i);
        // With minimum 20 and margin 10, angles from 20 to 170 pass, both limits included.
        if (angle < minimum || angle > kStraightAngle - margin)
            return true;
    }
    return false;
}

bool MPolygon::anglesAndSidesWithin(double minAngle, double maxAngle, double minLength,
                                    double maxLength) const
{
    // Vertex i and side i are checked in the same pass. The limits themselves are allowed, a
    // missing side counts as length 0, and an empty polygon passes.
    for (int i = 1; i <= m_vertexCount; ++i) {
        const double angle = interiorAngle(i);
        if (angle < minAngle || angle > maxAngle)
            return false;
        const MLineSegment* s = side(i);
        const double length = s ? s->length() : 0.0;
        if (length < minLength || length > maxLength)
            return false;
    }
    return true;
}
