#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "core/IntGeometry.h"
#include "geometry/MElementStyle.h"
#include "math/values/MPrintable.h"

class MDrawContext;
class MPoint;
class MSimpleLineSegment;
class MVector;

// The abstract base of every drawable part of a figure: primitives, points,
// pictures, labels and the shapes that group them. It carries a style, a
// name by which figures find their parts again, and a description used as
// alternative text.
//
// Coordinates are doubles in logical units (1440 per inch at zoom 1, y up).
// Integer results are taken after adding an integer origin and truncating
// toward zero.
//
// Queries (extents, hashes, texts) are const; an element whose measuring
// fills a layout cache keeps that cache mutable.
class MGeometryElement : public CObject, public MPrintable
{
public:
    static constexpr int32_t kSchema = 1;

    // Corners for moveCornerToOrigin.
    enum Corner { BottomLeft = 1, BottomRight = 2, TopRight = 3, TopLeft = 4 };

    // Names of notation shapes begin with this.
    static constexpr const char* ManualEditPrefix = "ManualEdit=";

    explicit MGeometryElement(const CString& name = CString());
    MGeometryElement(const MGeometryElement& other);
    ~MGeometryElement() override;

    // Layout: int32 schema (1), name, the style's record (no class tag).
    // Every subclass writes this first.
    void serialize(CArchive& ar) override;

    // The description; empty for an answer-coloured element unless answers
    // are asked for.
    virtual CString altText(bool includeAnswers) const;

    // Transforms of every coordinate (and length) of the element.
    virtual void scale(double factor) = 0;
    virtual void rotate(const MPoint& centre, double degrees) = 0;
    virtual void moveByVector(const MVector& v);
    virtual void moveBy(double dx, double dy) = 0;
    // Every point replaced by its mirror image in the mirror's line.
    virtual void reflect(const MSimpleLineSegment& mirror) = 0;
    // Every point (x, y) replaced by project3DPoint of (x, y) at `depth`.
    virtual void projectFrom3D(double depth, double angle1, double angle2) = 0;
    // Every point (x, y) replaced by x·u + y·v.
    virtual void applyLinearMap(const MVector& u, const MVector& v) = 0;

    // Unless measuring, draws at the element's coordinates plus `position`;
    // always returns the drawn size.
    virtual IntPoint drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly) = 0;
    // Smallest and largest x and y plus the origin, each side widened by half
    // the style's width with includePenWidth; false when the element has no
    // extent (the outputs are then unspecified).
    virtual bool getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                           bool includePenWidth) const = 0;
    // getExtent without pen width as (left, top, right, bottom), top being
    // the largest y; all zero without an extent.
    virtual IntRect boundingRect(const IntPoint& origin) const;
    // (right - left + 1, top - bottom + 1) at origin (0, 0); (0, 0) without
    // an extent.
    virtual IntPoint extentSize() const;
    // Moves the element so that a corner of its bounding rectangle lies at
    // the origin; any other value than a Corner does nothing.
    virtual void moveCornerToOrigin(int corner);
    // A hash of where the element lies, for telling figures apart.
    virtual int positionHash() const;
    // One line of a figure's tree dump.
    virtual CString debugDump(int depth) const;

    // MPrintable: the element hangs below the baseline (descent = height);
    // drawing advances position.x by its width.
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;

    const MElementStyle& style() const { return m_style; }
    MElementStyle& style() { return m_style; }
    void setStyle(const MElementStyle& style) { m_style = style; }

    const CString& name() const { return m_name; }
    // Stored trimmed of blanks, tabs and newlines at both ends.
    void setName(const CString& name);
    bool hasName(const CString& text, bool ignoreCase) const;

    const CString& description() const { return m_description; }
    void setDescription(const CString& description) { m_description = description; }

    // Copies style, name and description.
    void copyAttributes(const MGeometryElement& other);

    // Notation shapes are named ManualEditPrefix followed by the notation.
    // An empty text leaves the name alone.
    void setManualEditName(const CString& text);
    // The text after the prefix, or empty when the name is not a notation.
    CString manualEditText() const;
    bool isManualEdit() const;

    // Centres `other` on this element's height and moves it to `gap` units
    // right of this element.
    void placeToTheRight(MGeometryElement& other, double gap) const;
    // y becomes -y.
    void mirrorTopBottom();
    // x becomes -x.
    void mirrorLeftRight();
    // (x, y) becomes (x + y·sin(degrees), y·cos(degrees)).
    void slant(double degrees);

protected:
    MGeometryElement& operator=(const MGeometryElement& other);
    // Each side pushed out by half the style's width; a side from a file may
    // lie at the int limits, so the sides saturate.
    void widenByHalfPen(int& left, int& right, int& bottom, int& top) const;

private:
    MElementStyle m_style;
    CString m_name;
    CString m_description;
};
