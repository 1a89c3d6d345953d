#pragma once

#include "geometry/MShape.h"
#include "math/values/MPoint.h"

class MExpression;
class MLabel;
class MLineSegment;
class MMathList;
class MPointElement;
class MSimplePolygon;
class MVertexAngle;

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

    // ==== Annotations (MPolygonAnnotations.cpp)
    // Marks and labels for a question or its answer, appended after the
    // sides; side labels become children of their side. Vertex indexes are
    // 1-based and wrap from n to 1: P is the vertex before i, N the one after.

    // Whether the polygon is dented at vertex i: the midpoint of P and N lies
    // left of side i or of the side before it. For clockwise polygons these
    // are the vertices whose inside angle exceeds 180. False for triangles
    // and for i out of range.
    bool isConcaveAt(int i) const;
    // The angle P, vertex i, N (reflex where dented); false, leaving the
    // record alone, unless 1 <= i <= n and n >= 3.
    bool vertexAngle(int i, MVertexAngle& angle) const;

    // Each returns what it added, or null and adds nothing unless
    // 1 <= i <= n and n >= 3; with `pivot` the label turns about vertex i.
    MShape* addRightAngleBracket(int i, double sizeFactor, int colour);
    // On the bisector outside the polygon at vertex i; a dented vertex's
    // label stands 60 further out, clear of the sides that fold in.
    MLabel* addVertexLabel(int i, const MLabel& templateLabel, double offset, int mode, bool pivot);
    // Inside the polygon's angle at vertex i.
    MLabel* addAngleLabel(int i, const MLabel& templateLabel, bool sized, double offset, int mode, bool pivot,
                          const LabelInk* inkOf = nullptr);
    MLabel* addFirstAngleLabel(const MLabel& templateLabel, bool sized, double offset, int mode, bool pivot);

    // Every vertex's measure in degrees rounded to the step, or a right-angle
    // mark for a right angle when `markRightAngles` is set.
    void addAngleMeasureLabels(double step, bool markRightAngles);
    // `count` arcs inside every angle, at the standard radius times
    // `radiusFactor`.
    void addAngleMarks(double radiusFactor, int count);
    // A dot at every vertex, `width` wide when not 0.
    void addVertexDots(int width);
    // Letter i of `letters` followed by `suffix`, in italics of `points`
    // points, outside vertex i, `offset` from it. A single vertex gets its
    // letter beyond it, away from the origin. Vertices past the last letter
    // get none.
    void labelVertices(const CString& letters, const CString& suffix, int points, double offset);
    // Every side's length divided by `scale`, rounded to the step, beside
    // its middle.
    void labelSideLengths(double step, double scale);

    // Coordinate listings.
    // "A(1, 2), B(4, 2), ..." with italic letters; with `integers` the
    // coordinates rounded half away from zero. Vertices past the last letter
    // are not listed.
    void vertexListMathList(MMathList& list, const CString& letters, const CString& suffix, bool integers) const;
    // The 2 x n matrix of the vertices, a column each (x over y); with
    // `shift` the columns move one place (MMatrix::moveColumn(direction)).
    void vertexMatrix(MExpression& result, bool integers, bool shift, int direction) const;
    // round(x) * 100 + round(y) of each of the first three vertices, to tell
    // repeated figures apart; a value whose vertex is missing stays as it was.
    void vertexSignature(int& a, int& b, int& c) const;
    // The same two under the names the trigonometry types call them by.
    void vertexCodes(int& a, int& b, int& c) const { vertexSignature(a, b, c); }
    MMathList vertexCoordinateList(const CString& letters, const CString& suffix, bool integers) const;
    // ---- end of block: Annotations ----

protected:
    // Side `index` from `from` to `to`, named after this polygon, inserted at
    // child position `position`.
    void insertSide(int position, const MPoint& from, const MPoint& to, int index);

    int32_t m_vertexCount = 0;
};
