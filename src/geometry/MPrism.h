#pragma once

#include "geometry/MPolygon.h"
#include "geometry/MShape.h"

// A prism drawn in oblique perspective: the projected base and top faces
// and the lateral edges as children, the hidden ones dashed grey. The base
// polygon is also kept unprojected, in the figure's own units, so that the
// solid can be described or rebuilt; it is not a child and is not drawn.
class MPrism : public MShape
{
    DECLARE_RUNTIME_CLASS(MPrism)

public:
    static constexpr int32_t kSchema = 1;
    // Hidden edges and base sides: dashed, grey.
    static constexpr int kHiddenPenStyle = 1;
    static constexpr int kHiddenColour = 0x646464;
    // A prism seen turned about the y axis leans; this turn sets it upright
    // enough to read.
    static constexpr double kSideViewTurn = 8.0;

    explicit MPrism(const CString& name = CString());
    MPrism(const MPrism& other);
    MPrism& operator=(const MPrism& other);

    // The shape's copy, then the numbers and the held base.
    void copyPrismFrom(const MPrism& other);

    // Layout: the MShape record; int32 schema (1); double height; double
    // tiltX; double tiltY; the held base's MPolygon record (no class tag).
    void serialize(CArchive& ar) override;

    // Replaces nothing: appends the base face, the top face and the lateral
    // edges of the prism of height h over `base`. Exactly one of the two view
    // turns (degrees) is used: tiltY when it is not 0, else tiltX; when both
    // are 0 one of them is drawn at random.
    void buildFromBase(const MPolygon& base, double h, double tiltX, double tiltY, const CString& name);

    // Whether side i of the projected base face (child 0) lies behind the
    // solid, and whether the lateral edge at vertex i does. The two extreme
    // vertices across the line of sight split the outline into a front and
    // a back chain; the back chain's sides and inner vertices are hidden.
    bool isHiddenBaseSide(int i) const;
    bool isHiddenEdge(int i) const;

    double height() const { return m_height; }
    double tiltX() const { return m_tiltX; }
    double tiltY() const { return m_tiltY; }
    const MPolygon& heldBase() const { return m_base; }

protected:
    // The extreme vertices (b, c) of the projected base face; false without
    // a base face.
    bool splitVertices(int& b, int& c) const;

    double m_height = 0.0;
    double m_tiltX = 0.0;
    double m_tiltY = 0.0;
    MPolygon m_base;
};

class MRectangularPrism : public MPrism
{
    DECLARE_RUNTIME_CLASS(MRectangularPrism)

public:
    static constexpr int32_t kSchema = 1;

    explicit MRectangularPrism(const CString& name = CString()) : MPrism(name) {}
    MRectangularPrism(const MRectangularPrism& other);
    MRectangularPrism& operator=(const MRectangularPrism& other);

    // Layout: int32 schema (1); then the MPrism record.
    void serialize(CArchive& ar) override;
};

// A pyramid on a polygon base. Nothing here builds one: its children come
// from a document. A builder must put an edge ending at the apex second.
class MPyramid : public MShape
{
    DECLARE_RUNTIME_CLASS(MPyramid)

public:
    static constexpr int32_t kSchema = 1;

    explicit MPyramid(const CString& name = CString());
    MPyramid(const MPyramid& other);
    MPyramid& operator=(const MPyramid& other);

    void copyPyramidFrom(const MPyramid& other);

    // Layout: the MShape record; int32 schema (1); double height; double
    // (kept, unused); the held base's MPolygon record (no class tag).
    void serialize(CArchive& ar) override;

    // The end of the second child, an edge ending at the apex; the origin
    // when there is no such child.
    virtual MPoint apex() const;

    double height() const { return m_height; }
    double secondValue() const { return m_second; }
    const MPolygon& heldBase() const { return m_base; }

protected:
    double m_height = 0.0;
    double m_second = 0.0;
    MPolygon m_base;
};

class MRectangularPyramid : public MPyramid
{
    DECLARE_RUNTIME_CLASS(MRectangularPyramid)

public:
    static constexpr int32_t kSchema = 1;

    explicit MRectangularPyramid(const CString& name = CString()) : MPyramid(name) {}
    MRectangularPyramid(const MRectangularPyramid& other);
    MRectangularPyramid& operator=(const MRectangularPyramid& other);

    // Layout: int32 schema (1); then the MPyramid record.
    void serialize(CArchive& ar) override;
};
