#pragma once

#include "core/CString.h"
#include "core/IntGeometry.h"
#include "geometry/MGeometryElement.h"

#include <QList>

#include <concepts>
#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CObList;
class MDrawContext;
class MExtent;
class MLabel;
class MMathList;
class MGeometryGraph;
class MLineSegment;
class MPoint;
class MRectangle;
class MSimpleLineSegment;
class MSimplePolyLine;
class MSimplePolygon;
class MTriangle;
class MVector;
class MVertexAngle;

// A compound figure: a named, styled element that owns an ordered list of
// child elements and draws nothing of its own. Children are primitives,
// dots, pictures, labels and further shapes, so a figure is a tree whose
// inner nodes are shapes; every figure class (segments with marks,
// polygons, arcs, curves ...) derives from this one and finds its parts
// again by name.
//
// The shape owns its children: they die with it, copies are deep, and an
// operation that takes an element out hands it to the caller. Transforms,
// colours and styles reach every descendant.
class MShape : public MGeometryElement
{
    DECLARE_RUNTIME_CLASS(MShape)

public:
    static constexpr int32_t kSchema = 2;
    // Appended to a group's name.
    static constexpr const char* kGroupSuffix = " Group";

    // How the figure sits on a text baseline when it stands in a line of
    // text.
    enum AnchorMode : int32_t {
        AnchorHanging = 1,      // top on the baseline
        AnchorStanding = 2,     // bottom on the baseline
        AnchorTextBaseline = 3, // the figure's own y = 0 on the baseline
    };

    // The text size, in pixels, that figures are aligned with.
    static constexpr int kAlignTextPixelSize = 240;
    // The largest size a figure takes in a line of text, far beyond any page
    // (about 700 inches). Coordinates from a file may span the whole int
    // range; bounding the advance keeps the pen position of what follows
    // well inside it.
    static constexpr int kMaxAnchoredExtent = 1 << 20;

    explicit MShape(const CString& name = CString());
    // The element becomes the first child; the shape takes it.
    MShape(MGeometryElement* element, const CString& name);
    // Deep copy; an empty description becomes the source's kind noun.
    MShape(const MShape& other);
    MShape& operator=(const MShape& other);
    ~MShape() override;

    // Attributes, children and anchor mode of `other`, after deleting this
    // shape's children. Copying a shape from itself changes nothing.
    void copyFrom(const MShape& other);
    // Appends a deep copy of every child of `other`, in order. Each copy is
    // made as the nearest class of the known figure classes (see the .cpp).
    void copyElementsFrom(const MShape& other);

    // --- Children ----------------------------------------------------------------

    // Appends the element and returns it; the shape owns it from now on.
    // Null, the shape itself, or a shape whose tree holds this one is
    // refused (null returned, ownership stays with the caller); an element
    // already in the list stays where it is.
    template <std::derived_from<MGeometryElement> T>
    T* addElement(T* element)
    {
        return appendElement(element) ? element : nullptr;
    }
    // The same for a new element: on refusal it is deleted.
    template <std::derived_from<MGeometryElement> T>
    T* addElement(std::unique_ptr<T> element)
    {
        T* added = addElement(element.get());
        if (added)
            element.release();
        return added;
    }
    // Inserts before position n, or appends when n is out of range; refuses
    // what addElement refuses.
    MGeometryElement* insertElementAt(int n, MGeometryElement* element);

    // Append a new copy of the object (its own class's copy) and return it.
    MShape* addShapeCopy(const MShape& shape);
    MLineSegment* addLineSegmentCopy(const MLineSegment& segment);
    // A square or another rectangle comes back as a plain rectangle.
    MRectangle* addRectangleCopy(const MRectangle& rectangle);
    MTriangle* addTriangleCopy(const MTriangle& triangle);
    MSimpleLineSegment* addSimpleLineSegmentCopy(const MSimpleLineSegment& segment);
    MSimplePolyLine* addSimplePolyLineCopy(const MSimplePolyLine& polyLine);
    MGeometryGraph* addGeometryGraphCopy(const MGeometryGraph& graph);

    int elementCount() const { return int(m_elements.size()); }
    // Child n (from 0), or null.
    MGeometryElement* elementAt(int n) const;
    // Unlinks child n and hands it to the caller; null when out of range.
    MGeometryElement* takeElementAt(int n);
    bool deleteElementAt(int n);
    // Unlinks the element from this list or from a nested shape's (depth
    // first, in child order) and hands it to the caller; null when absent
    // or when it is this shape.
    MGeometryElement* removeElement(const MGeometryElement* element);
    bool deleteElement(const MGeometryElement* element);
    // This shape when it has the name, else the first element of the tree
    // with it (depth first, in child order); null when none.
    MGeometryElement* findElement(const CString& name, bool ignoreCase = false);
    const MGeometryElement* findElement(const CString& name, bool ignoreCase = false) const;
    // The first descendant with the name, unlinked and handed to the
    // caller; null when none or when this shape itself has the name.
    MGeometryElement* takeElementNamed(const CString& name, bool ignoreCase = false);
    bool deleteElementNamed(const CString& name, bool ignoreCase = false);
    // Moves every child of `other` to the end of this list; `other` is
    // left empty. Nothing happens for this shape itself or for a shape
    // whose tree holds this one.
    void takeAllElementsFrom(MShape& other);
    // Moves every simple polygon of the tree into `target` (depth first),
    // or deletes them when the target is null. A target inside this tree
    // is refused: nothing moves.
    void moveSimplePolygonsTo(MShape* target);
    // The same for the simple line segments of the tree.
    void moveSimpleLineSegmentsTo(MShape* target);
    void deleteAllElements();

    // The direct children, in drawing order.
    const std::vector<std::unique_ptr<MGeometryElement>>& elements() const { return m_elements; }

    // --- Queries over the tree ----------------------------------------------------

    int leafCount() const;
    bool containsArc() const;
    bool containsBezier() const;
    bool containsCircle() const;
    bool containsEllipse() const;
    bool containsLineSegment() const;
    bool containsPolyLine() const;
    bool containsPolygon() const;
    // The figure draws more than labels, dots and pictures.
    bool hasLineWork() const;

    // The labels of the tree in a new list; the caller deletes the list, not
    // the labels.
    std::unique_ptr<CObList> collectLabels() const;
    void collectLabelsInto(CObList& list) const;
    void collectSegmentsInto(CObList& list) const;
    QList<MLabel*> labelList() const;
    QList<MSimpleLineSegment*> segmentList() const;

    // Some label's content contains the node kind or variable code.
    bool labelsContainCode(int code) const;
    // Some label's content holds an invalid expression.
    bool labelsHaveError() const;
    // The largest numeric value of all labels; false when there is no label
    // or some label has none.
    bool maxNumericValue(double& value) const;
    bool labelsMaxNumericValue(double& value) const { return maxNumericValue(value); }
    // Every label's content drops its cached layout.
    void invalidateLabelLayouts();

    // Leaves match when they are of one comparable class and equal by that
    // class's comparison; pictures never match.
    static bool leavesMatch(const MGeometryElement& a, const MGeometryElement& b);
    // What removing the matches of a leaf asks of them: the same figure, or
    // the same figure drawn the same way (style and filling equal), so that
    // a dashed line over a grid line of the same place is no copy of it.
    enum class MatchBy { Figure, FigureAndLook };
    // Matching leaves with equal styles and, for polygons and Bezier
    // figures, the same filling.
    static bool leavesDrawnAlike(const MGeometryElement& a, const MGeometryElement& b);
    bool containsMatch(const MGeometryElement& element) const;
    // Every leaf of this tree matches some leaf of `other`.
    bool everyLeafMatchedIn(const MShape& other) const;
    // Same leaves both ways, whatever the order, grouping and styles.
    virtual bool isEquivalentTo(const MShape& other) const;
    virtual bool differsFrom(const MShape& other) const;
    // Deletes every leaf matching the element; true when one was deleted.
    bool removeMatches(const MGeometryElement& element, MatchBy by = MatchBy::Figure);
    // removeMatches for every leaf of `other`; true when each removed one.
    bool removeLeavesOf(const MShape& other, MatchBy by = MatchBy::Figure);

    // --- Transforms and style --------------------------------------------------------

    void scale(double factor) override;
    void rotate(const MPoint& centre, double degrees) override;
    void moveBy(double dx, double dy) override;
    void reflect(const MSimpleLineSegment& mirror) override;
    void projectFrom3D(double depth, double angle1, double angle2) override;
    void applyLinearMap(const MVector& u, const MVector& v) override;

    // The shape takes the colour (0x00BBGGRR) opaque; every descendant whose
    // colour differs from the skip colour (all when none is given) takes it
    // too, keeping its own alpha with keepAlpha. Labels colour their text
    // whether or not their style was skipped.
    void setColorRecursively(int colour, std::optional<int> skipColour = std::nullopt, bool keepAlpha = false);
    // Every descendant takes this shape's whole style.
    void applyStyleToAll();
    // Every leaf's line width times the factor, rounded half away from zero.
    void scaleLineWidths(double factor);

    // Scales down to fit the area, then the height, then the width; a limit
    // that is not positive is ignored.
    void shrinkToFit(double maxArea, double maxHeight, double maxWidth);
    // Nothing for a shape without height (resp. width).
    void scaleToHeight(double height);
    void scaleToWidth(double width);
    // With reflectPercent chance reflects in the vertical or the horizontal
    // axis (even odds); then with rotatePercent chance rotates about the
    // origin by a random multiple of stepDegrees (no rotation for a step
    // that is not positive).
    void randomlyReflectAndRotate(int reflectPercent, int rotatePercent, int stepDegrees);

    // --- Drawing ----------------------------------------------------------------------

    // Every child draws at the same position, later ones over earlier ones.
    IntPoint drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly) override;
    // The union of the children's extents; false when none reports one.
    bool getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                   bool includePenWidth) const override;
    // 21 × (sum of the leaves' hashes) + leaf count, wrapping.
    int positionHash() const override;
    // This shape's line, then every child's at depth + 1.
    CString debugDump(int depth) const override;
    // Draws with the extent's top-left corner at the position.
    virtual IntPoint drawAtTopLeft(MDrawContext& context, const IntPoint& position, bool measureOnly);
    // Lays the figure out in a line of text by its anchor mode; unless
    // measuring, draws it and advances position.x by its width. Width and
    // height are at most kMaxAnchoredExtent. A shape without extent reports
    // a zero extent and draws nothing.
    MExtent& drawAnchored(MExtent& extent, MDrawContext& context, IntPoint& position, bool measureOnly);
    // Puts the figure's top at the ascent of text of that pixel size above
    // the baseline and its y = 0 on the baseline (anchor mode 3).
    void alignWithText(int pixelSize = kAlignTextPixelSize);

    int anchorMode() const { return m_anchorMode; }
    void setAnchorMode(int mode) { m_anchorMode = mode; }

    // --- Descriptions and markup --------------------------------------------------------

    // The description, the kind noun and the parts, in words; empty for an
    // answer-coloured shape unless answers are asked for.
    CString altText(bool includeAnswers) const override;
    // Sides, vertex and angle labels, angle marks and other direct children
    // in words; `described` tells whether the children were read as parts.
    CString describeParts(bool includeAnswers, bool& described) const;
    // "a triangle", "a circle" ... by registered class name; "" for others.
    virtual CString kindNoun() const;
    // The markup of a notation shape (LaTeX or AsciiMath); "" otherwise.
    CString markup(int format) const override;
    bool supportsMarkup(int format) const override;
    // Every child's own children, in child order.
    QList<MPrintable*> children() const override;

    // --- Archive ----------------------------------------------------------------------

    // Layout: the element record; int32 schema (2); count and every child
    // with its class tag; int32 anchor mode.
    void serialize(CArchive& ar) override;

    // ==== Marks and label placement (MShapeMarks.cpp)
    // Each appends what it makes to this shape and returns it. Modes are the
    // characters of LabelPlacementMode (MLabel.h); labels are copies of the
    // template named `name`.

    // A filled black arrowhead with its tip at `tip`, pointing along
    // `direction`, `sizeFactor` times the standard size.
    MSimplePolygon* addArrowhead(const MPoint& tip, const MVector& direction, double sizeFactor,
                                 const CString& name);
    // Two strokes closing a square of side 140 × sizeFactor in the corner
    // between the arms, in the colour (0x00BBGGRR).
    MShape* addRightAngleMark(const MPoint& firstArm, const MPoint& vertex, const MPoint& secondArm,
                              double sizeFactor, int colour, const CString& name);
    // `count` arcs across the angle (the reflex one with `reflex`), spread
    // evenly up to `radius`, or up to the radius at which an arc is 200
    // units long times `radiusFactor` when `radius` is not positive; never
    // more than 90 apart. Returns the outermost radius, 0 for no marks.
    double addAngleMarks(int count, const MPoint& firstArm, const MPoint& vertex, const MPoint& secondArm,
                         double radius, bool reflex, double radiusFactor, const CString& name, int colour);
    double addAngleMarksFor(int count, const MVertexAngle& angle, double radius, double radiusFactor,
                            const CString& name, int colour);
    // A label beside the point, `offset` further out along the direction.
    MLabel* addLabelNear(const MLabel& templateLabel, const MPoint& point, const MVector& direction, double offset,
                         int mode, const CString& name);
    // A label on the bisector of the side of the angle that `reflex` does
    // not choose: outside a polygon at its vertex.
    MLabel* addLabelOutsideAngle(const MLabel& templateLabel, const MPoint& firstArm, const MPoint& vertex,
                                 const MPoint& secondArm, double offset, int mode, const CString& name,
                                 bool reflex);
    // The ink box PlaceInkFitted wedges into an angle: the label's content
    // trimmed to its ink (MMathList::measureTrimmed at kLabelInkZoom). A set
    // that places labels of a few texts again and again may pass its own,
    // which keeps the boxes it measured.
    using LabelInk = std::function<IntRect(MMathList& content)>;
    static constexpr double kLabelInkZoom = 1.0;
    // A label inside the angle, clear of the arms; with `sized` beyond where
    // the angle marks go.
    MLabel* addAngleLabel(const MLabel& templateLabel, const MPoint& firstArm, const MPoint& vertex,
                          const MPoint& secondArm, double offset, int mode, const CString& name, bool reflex,
                          bool sized, const LabelInk* inkOf = nullptr);
    MLabel* addAngleLabelFor(const MLabel& templateLabel, const MVertexAngle& angle, double offset, int mode,
                             const CString& name, bool sized);
    // The angle's size in degrees (the record's measure when `value` is not
    // positive, rounded to a multiple of a positive step) as a label inside
    // the angle; null, with a red right-angle mark added instead, for a right
    // angle when `markRightAngle` is set.
    MLabel* addAngleMeasure(const MVertexAngle& angle, double value, double step, bool markRightAngle);

    // Whether two labels of the tree come within `margin` of each other.
    bool labelsOverlap(int margin, bool includePenWidth) const;
    // labelsOverlap, or some label of the tree crosses one of its segments.
    bool labelsCollide(int margin, bool includePenWidth) const;
    // ---- end of block: Marks and label placement ----

private:
    bool appendElement(MGeometryElement* element);
    bool canAdopt(const MGeometryElement* element) const;
    // True when `element` is this shape or lies anywhere in its tree.
    bool treeHolds(const MGeometryElement* element) const;
    std::unique_ptr<MGeometryElement> unlink(const MGeometryElement* element);
    std::unique_ptr<MGeometryElement> unlinkNamed(const CString& name, bool ignoreCase);
    void collectSimplePolygons(std::vector<std::unique_ptr<MGeometryElement>>& out);
    void collectSimpleLineSegments(std::vector<std::unique_ptr<MGeometryElement>>& out);
    bool removeMatchesInList(const MGeometryElement& element, MatchBy by);

    std::vector<std::unique_ptr<MGeometryElement>> m_elements;
    int32_t m_anchorMode = AnchorHanging;
};

// A copy of the element as the nearest class of the known figure classes;
// null for an element of none of them.
std::unique_ptr<MGeometryElement> copyFigureElement(const MGeometryElement& element);
