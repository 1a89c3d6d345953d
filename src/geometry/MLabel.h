#pragma once

#include "geometry/MGeometryElement.h"
#include "math/display/MMathList.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"

#include <QRectF>
#include <QTransform>

#include <cstdint>
#include <vector>

class MExpression;
class MMathObject;

// How a label is placed by the figure operations that add labels (the mode
// argument holds one of these characters).
enum LabelPlacementMode : int {
    // Centred on its point and pushed out by half its box diagonal more.
    PlaceCentredOut = '-',
    // Keeps the template's alignment and takes the direction.
    PlaceKeepAlignment = '2',
    // Angle labels: the ink of the text is wedged into the angle.
    PlaceInkFitted = 'A',
    // Angle labels: the layout box is wedged into the angle.
    PlaceBoxFitted = '<',
    // Any other character: the box centre lies beyond the point along the
    // direction. This is the one the figures pass.
    PlaceCentre = '(',
};

// The text element of a figure: a line of text and mathematics attached to
// an anchor point. An alignment code says which point of the text box sits
// on the anchor; a label given a direction instead chooses the code itself
// so that its box lies beyond the anchor in that direction, and chooses it
// again whenever the figure is rotated or reflected. The text stays upright
// through every transform unless the label carries a rotation of its own.
class MLabel : public MGeometryElement
{
    DECLARE_RUNTIME_CLASS(MLabel)

public:
    // Alignment codes: bits in figure coordinates (y up). Without a vertical
    // bit the text baseline passes through the anchor.
    enum Alignment : int {
        AlignLeft = 1,
        AlignRight = 2,
        AlignHCenter = 4,
        AlignTop = 8,
        AlignBottom = 32,
        AlignVCenter = 64,
        AlignCentred = AlignHCenter | AlignVCenter,
        // The box is centred on the centre point instead of the anchor.
        AlignCentreMode = 128,
    };

    // Record schemas: without and with a rotation.
    static constexpr int32_t kSchemaUpright = 2;
    static constexpr int32_t kSchemaRotated = 3;

    // The style of a label made from a bare text.
    static constexpr const char* kTextFamily = "Arial";
    static constexpr int kTextPoints = 8;

    MLabel();
    MLabel(const MMathList& content, const MPoint& anchor, int alignment, const CString& name);
    MLabel(const MMathList& content, const MPoint& anchor, const MVector& direction, const CString& name);
    MLabel(const MMathObject& item, const MPoint& anchor, int alignment, const CString& name);
    MLabel(const MMathObject& item, const MPoint& anchor, const MVector& direction, const CString& name);
    // The text as formatted text in 8-point Arial.
    MLabel(const CString& text, const MPoint& anchor, int alignment, const CString& name);
    // The text as formatted text of `points` points in `family`, centred on
    // (0, 0), with an empty name.
    MLabel(const CString& text, int points, const CString& family);
    MLabel(const MLabel& other);
    MLabel& operator=(const MLabel& other) { return copyFrom(other); }
    ~MLabel() override;

    MLabel& copyFrom(const MLabel& other);

    // --- Placement ---------------------------------------------------------------------

    const MPoint& anchor() const { return m_anchor; }
    void setAnchor(const MPoint& anchor) { m_anchor = anchor; }
    const MPoint& centre() const { return m_centre; }
    int alignment() const { return m_alignment; }
    // Fixes the code and drops the direction.
    void setAlignment(int alignment);
    const MVector& direction() const { return m_direction; }
    bool hasDirection() const;
    // Keeps the direction and chooses the code from its angle.
    void setDirection(const MVector& direction);
    const MPoint& pivot() const { return m_pivot; }
    bool hasPivot() const { return m_pivotSet; }
    void setPivot(const MPoint& pivot);
    // Degrees counter-clockwise; 0 is upright.
    int rotation() const { return m_rotation; }
    void setRotation(int degrees) { m_rotation = degrees; }

    // Chooses the code that puts the box beyond the anchor in the direction
    // at `degrees` (the centre for a centre-mode label).
    void alignForDirection(double degrees);
    // Centres the box beyond the anchor at `degrees`, at the box's edge
    // distance: half its width horizontally, half its height vertically.
    void placeCentreAlong(double degrees);

    // Where the text baseline starts for content of the given extent.
    MPoint placementOrigin(const MExtent& contentExtent) const;
    // Half the diagonal of the label's box: how far its centre must stand
    // from a point for the box to clear it in any direction.
    double halfDiagonal() const;

    // --- Content -----------------------------------------------------------------------

    const MMathList& content() const { return m_content; }
    MMathList& content() { return m_content; }
    bool hasContent() const { return !m_content.isEmpty(); }

    bool hasError() const { return m_content.hasError(); }
    bool maxNumericValue(double& value) const { return m_content.maxNumericValue(value); }
    // Drops the cached layout of the content and of its items.
    void invalidateLayout();
    // Every item takes the colour (0x00BBGGRR).
    void setTextColor(int color);

    // --- Queries -----------------------------------------------------------------------

    // Same anchor and equal content.
    bool equals(const MLabel& other) const;
    // Whether the segment crosses an edge of the label's box (a segment wholly
    // inside the box does not).
    bool touchesSegment(const MSimpleLineSegment& segment, bool includePenWidth) const;

    // --- Geometry element --------------------------------------------------------------

    // Layout: the element record; int32 schema (2, or 3 with a rotation);
    // int32 alignment; centre; anchor; content; direction; int32 pivotSet;
    // pivot; with schema 3 int32 rotation.
    void serialize(CArchive& ar) override;

    CString altText(bool includeAnswers) const override;
    // The anchor and centre scale; with a pivot they keep their offsets from
    // it while the pivot scales. The text size never changes.
    void scale(double factor) override;
    void rotate(const MPoint& centre, double degrees) override;
    void moveBy(double dx, double dy) override;
    void reflect(const MSimpleLineSegment& mirror) override;
    void projectFrom3D(double depth, double angle1, double angle2) override;
    void applyLinearMap(const MVector& u, const MVector& v) override;
    // Draws the text, or, while a draw deferral is open on this thread,
    // only records where it would have been drawn.
    IntPoint drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly) override;
    // Paints the label's layout box at `position` in the painter's
    // background brush, so that nothing drawn before shows through the text.
    void clearBackground(MDrawContext& context, const IntPoint& position) const;
    // With includePenWidth: the box of the drawn ink instead of the layout box.
    bool getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                   bool includePenWidth) const override;
    int positionHash() const override;

    QList<MPrintable*> children() const override { return m_content.children(); }

private:
    // The content's layout extent (measured at zoom 1) or its ink extent.
    MExtent contentExtent(bool ink) const;
    // What a rotated label turns about: the centre in centre mode, else the anchor.
    const MPoint& rotationCentre() const;
    // Maps anchor + direction with `map` and takes the new direction from the
    // images, then chooses the code again.
    template <typename Map>
    void mapDirection(Map map);

    // Measuring fills the content's layout cache.
    mutable MMathList m_content;
    MPoint m_anchor;
    MPoint m_centre;
    int32_t m_alignment = AlignCentred;
    MPoint m_pivot;
    bool m_pivotSet = false;
    int32_t m_rotation = 0;
    MVector m_direction;
};

// Paints the device pixels that lie wholly inside `box` (logical units) in
// the painter's background brush: whatever was drawn there before is gone,
// while a line that only borders the box, such as an axis beside its
// numbers, keeps every pixel of its ink. Returns the area cleared (logical
// units), empty when no whole pixel lay inside.
QRectF clearToBackground(MDrawContext& context, const QRectF& box);

// Holds back the drawing of labels for a scope on the calling thread: every
// label drawn while it is open is recorded with its position and the
// painter's transform instead, so that a figure can draw its labels after
// all its lines. Deferrals nest; closing one reopens the one it interrupted.
class MLabelDrawDeferral
{
public:
    struct Entry {
        MLabel* label = nullptr;
        IntPoint position;
        QTransform transform;
    };

    MLabelDrawDeferral();
    ~MLabelDrawDeferral();
    MLabelDrawDeferral(const MLabelDrawDeferral&) = delete;
    MLabelDrawDeferral& operator=(const MLabelDrawDeferral&) = delete;

    // Closes the deferral and hands over what it recorded, in drawing order.
    std::vector<Entry> close();
    // Whether a deferral is open on the calling thread.
    static bool isOpen();

private:
    friend class MLabel;
    std::vector<Entry> m_entries;
    MLabelDrawDeferral* m_interrupted = nullptr;
    bool m_open = true;
};

// Figure labels of a value or an expression with its unit: centred on the
// origin, an empty name, the text at `points` points in the colour
// (0x00BBGGRR). A unit other than "°" gets a blank in front unless it
// begins with one. Each returns `label`.
MLabel& valueWithUnitMathList(MLabel& label, double value, const CString& unit, int points, int color);
MLabel& expressionWithUnitLabel(MLabel& label, const MExpression& expression, const CString& unit, int points,
                                int color);
