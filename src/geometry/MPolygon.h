#pragma once

#include "geometry/MShape.h"
#include "math/values/MPoint.h"

class MLineSegment;
class MSimplePolygon;

// A closed polygon whose sides are its first children, one MLineSegment per
// side, so that every side can carry its own arrows, labels and style.
//
// Side i (1-based) is child i - 1 and runs from vertex i to vertex i + 1;
// side n closes the polygon back to vertex 1. Vertex i is the start of side
// i: there is no separate vertex list. Children that are not sides (labels,
// dots, marks) come after the sides. The constructors build clockwise
// polygons (y up).
class MPolygon : public MShape
{
    DECLARE_RUNTIME_CLASS(MPolygon)

public:
    static constexpr int32_t kSchema = 1;

    explicit MPolygon(CString name = CString());
    // The regular polygon of `vertexCount` vertices starting at the origin
    // and running clockwise.
    MPolygon(int vertexCount, double sideLength, CString name);
    MPolygon(const MPolygon& other);
    MPolygon& operator=(const MPolygon& other);

    // Layout: the MShape record; int32 schema (1); int32 vertex count.
    void serialize(CArchive& ar) override;
    // Reflects every child, then reverses every side, so that the sides keep
    // their sense of travel; vertex i afterwards is the image of the former
    // vertex i + 1, and side i runs from vertex i to vertex i - 1.
    void reflect(const MSimpleLineSegment& mirror) override;
    // The shape's copy plus the vertex count. Copying from itself changes
    // nothing.
    virtual void copyFrom(const MPolygon& other);
    using MShape::copyFrom;

    virtual double perimeter() const;
    // The enclosed area of a simple polygon, whatever its orientation; 0 for
    // fewer than three vertices.
    virtual double area() const;
    // The average of the vertices (not the centre of mass); the origin for
    // an empty polygon.
    virtual MPoint centroid() const;

    int vertexCount() const { return m_vertexCount; }
    // A copy of vertex i, or the origin when there is no such vertex.
    MPoint vertex(int i) const;
    bool vertexIfPresent(int i, MPoint* point) const;
    MLineSegment* side(int i) const;
    MLineSegment* side1() const { return side(1); }
    MLineSegment* side2() const { return side(2); }
    MLineSegment* side3() const { return side(3); }

    // Appends a vertex after the last one; the closing side stays last.
    void addVertex(const MPoint& point);
    // Moves the start of side i and the end of the side before it.
    void moveVertex(int i, const MPoint& point);
    void moveVertex1(const MPoint& point) { moveVertex(1, point); }
    void moveVertex2(const MPoint& point) { moveVertex(2, point); }
    void moveVertex3(const MPoint& point) { moveVertex(3, point); }
    // Deletes the sides; the other children stay.
    void deleteSides();
    // Replaces the sides by the outline of `polygon`.
    void buildFromSimplePolygon(const MSimplePolygon& polygon);
    // Turns the polygon about the start of side i until the side points
    // along 180 degrees.
    void levelSide(int i);
    // Moves every vertex to the nearest grid point; false when two vertices
    // then coincide.
    bool snapVerticesToGrid(double dx, double dy);

    // The angle at vertex i between its two neighbours, 0 to 180.
    double interiorAngle(int i) const;
    double angleAtVertex1() const { return interiorAngle(1); }
    double angleAtVertex2() const { return interiorAngle(2); }
    double angleAtVertex3() const { return interiorAngle(3); }
    // For three vertices: where the foot of the perpendicular from vertex i
    // lies on the opposite side, as the parameter along that side (0 at its
    // start, 1 at its end; outside [0, 1] when the foot lies beyond an end).
    double altitudeFootParameter(int i) const;
    // The index of the longest side, the first on ties; 1 when n < 2.
    int longestSide() const;
    // Indexes of the extreme vertices, the first on ties; 1 when empty.
    int highestVertex() const;
    int lowestVertex() const;
    int leftmostVertex() const;
    int rightmostVertex() const;

    // Two sides that are not neighbours meet (more than three vertices only).
    bool isSelfIntersecting() const;
    // Some interior angle lies below `minimum` or above 180 - `margin`.
    bool hasExtremeAngle(double minimum, double margin) const;
    bool anglesAndSidesWithin(double minAngle, double maxAngle, double minLength,
                              double maxLength) const;

protected:
    // Side `index` from `from` to `to`, named after this polygon, inserted at
    // child position `position`.
    void insertSide(int position, const MPoint& from, const MPoint& to, int index);

    int32_t m_vertexCount = 0;
};
