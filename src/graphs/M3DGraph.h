#pragma once

#include "geometry/MShape.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"

#include <memory>

class MPointElement;
class MSimplePolygon;

// Three-dimensional coordinate axes in an oblique projection: x comes toward
// the viewer, drawn down and to the left and foreshortened to 0.65; y runs
// to the right; z runs up. Points and segments given in three coordinates
// are projected through the three unit vectors and drawn into the group of
// the octant they lie in. The groups are children in painter's order (far
// octants first), so that nearer objects cover farther ones.
class M3DGraph : public MShape
{
    DECLARE_RUNTIME_CLASS(M3DGraph)

public:
    static constexpr int32_t kSchema = 1;
    // Ticks per half axis beyond any readable figure; more are refused
    // rather than drawn as a smear of ticks.
    static constexpr int kMaxUnitCount = 200;

    // What plotPoint draws besides the dot.
    enum PointKind : int {
        PointGuides = 1,     // dashed guides to the axes
        PointComponents = 2, // arrows along the three components
        PointBox = 3,        // the box between the origin and the point
    };

    // No children: the octant groups come with buildAxes.
    explicit M3DGraph(const CString& name = CString());
    // The axes of `size` twips with `unitCount` ticks per half axis, with
    // the letters x, y and z when `letters` is set.
    M3DGraph(double size, int unitCount, bool letters, const CString& name);
    M3DGraph(const M3DGraph& other);
    M3DGraph& operator=(const M3DGraph& other);
    ~M3DGraph() override;

    // Layout: the MShape record; int32 schema (1); double size; int32 unit
    // count; the X, Y and Z vectors. The children come back with the shape's
    // record; nothing is rebuilt.
    void serialize(CArchive& ar) override;

    double size() const { return m_size; }
    int unitCount() const { return m_unitCount; }
    const MVector& xUnit() const { return m_x; }
    const MVector& yUnit() const { return m_y; }
    const MVector& zUnit() const { return m_z; }

    // Deletes every child (and so everything plotted) and builds the twelve
    // groups with the axes. Nothing happens unless the size is positive and
    // the count lies in 1..kMaxUnitCount. The description becomes the words
    // for the empty axes, "Three-dimensional axes from -4 to 4.", to which
    // plotPoint adds each point it plots.
    void buildAxes(double size, int unitCount, bool letters);

    MPoint projectPoint(double x, double y, double z) const;
    // 1..8; a coordinate nearly 0 counts as positive, so points on the
    // coordinate planes belong to the octant on the positive side.
    static int octantOf(double x, double y, double z);
    static bool isOnCoordinatePlane(double x, double y, double z);
    // The group of octant a, or of b when a is 0 ("Octant 1" when b is not
    // an octant either); null when there is no such group.
    MShape* octantGroup(int a, int b) const;

    // An arrowhead pointing along `direction` in the x-y plane: the
    // standard arrowhead slanted by 50 degrees, tip at the origin. Not added
    // anywhere.
    static std::unique_ptr<MSimplePolygon> makeFlatArrowhead(const MVector& direction);

    // The projected segment from P1 to P2 in the group of `octant`, or of
    // the octant of its end points when `octant` is not 1..8; a segment
    // whose ends lie in different octants is not drawn.
    void plotSegment(double x1, double y1, double z1, double x2, double y2, double z2, bool startArrow,
                     bool endArrow, int penStyle, int colour, int octant);
    // The dot at the point with what `kind` adds; null on axes without
    // groups. The description then names the point too ("... with a point
    // at (2, -3, 4)."), so a reader that cannot see the figure is told it.
    MPointElement* plotPoint(double x, double y, double z, int kind, int colour);

private:
    MShape* group(const char* name) const;
    void describePoint(double x, double y, double z);
    void addArrowheadAt(MShape& group, const MPoint& tip, const MPoint& from, double dx, double dy, bool alongZ,
                        int colour);

    double m_size = 0;
    int m_unitCount = 0;
    MVector m_x;
    MVector m_y;
    MVector m_z;
};
