/*
 * Places, measures, draws and stores the text labels of figures. The extent of the content and the
 * alignment code go through placementOrigin, which yields the start of the baseline; getExtent and
 * drawElement both build on it. A direction is turned into a code, or into a centre in centre
 * mode, from the size of the box, so the content has to be in place before a direction is set. The
 * rotating and mapping transforms move the points first and then choose the code again. Drawing
 * goes to the painter or, while a deferral is open on the thread, into its list.
 */
#include "geometry/MLabel.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/GeometryHelpers.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/display/MFancyText.h"
#include "math/display/MVerticalList.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MMathObject.h"
#include "math/values/MNumber.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

IMPLEMENT_RUNTIME_CLASS(MLabel, CObject, 1)

namespace {

// The deferral open on this thread, if any: a drawing context belongs to
// one thread, so the labels it draws are recorded on that thread too.
thread_local MLabelDrawDeferral* t_openDeferral = nullptr;

// The horizontal sectors of alignForDirection are this many times narrower
// than the box's own diagonal angle.
constexpr double kSectorNarrowing = 10.0;

// Weight of x in the position hash; anchors further out than about 6690
// units all hash alike.
constexpr double kHashWeightX = 321010.0;

// The codes a label chooses from the direction back to its anchor (a, in
// [0, 360)), given the box's narrow angle e and wide angle f. Rows are tried
// in order and a later match overrides an earlier one.
struct DirectionSector
{
    int alignment;
    // A plain function pointer suffices because the lambdas capture nothing, which also lets the
    // table be constexpr.
    bool (*holds)(double a, double e, double f);
};

constexpr std::array<DirectionSector, 8> kDirectionSectors = {{
    // The anchor lies right of the label: vertical centre, right edge.
    {MLabel::AlignVCenter | MLabel::AlignRight, [](double a, double e, double) { return a <= e || a > kFullTurn - e; }},
    {MLabel::AlignTop | MLabel::AlignRight, [](double a, double e, double f) { return e < a && a < f; }},
    {MLabel::AlignTop | MLabel::AlignHCenter, [](double a, double, double f) { return f <= a && a <= kHalfTurn - f; }},
    {MLabel::AlignTop | MLabel::AlignLeft,
     [](double a, double e, double f) { return kHalfTurn - f < a && a < kHalfTurn - e; }},
    {MLabel::AlignVCenter | MLabel::AlignLeft,
     [](double a, double e, double) { return kHalfTurn - e <= a && a <= kHalfTurn + e; }},
    {MLabel::AlignBottom | MLabel::AlignLeft,
     [](double a, double e, double f) { return kHalfTurn + e < a && a < kHalfTurn + f; }},
    {MLabel::AlignBottom | MLabel::AlignHCenter,
     [](double a, double, double f) { return kHalfTurn + f <= a && a <= kFullTurn - f; }},
    {MLabel::AlignBottom | MLabel::AlignRight,
     [](double a, double e, double f) { return kFullTurn - f < a && a < kFullTurn - e; }},
}};

// For the non-negative sizes passed here the result lies between 0 and 90 degrees.
double atanDegrees(double y, double x)
{
    return radiansToDegrees(std::atan2(y, x));
}

MMathList fancyTextList(const CString& text, int points, const CString& family)
{
    constexpr int kNoStyleFlags = 0;
    return MMathList(MMathObject(MFancyText(text, kNoStyleFlags, points, family, MFancyText::kBlack)));
}

// The unit as it follows a number: after a blank, unless it is the degree
// sign or brings its own blank.
CString spacedUnit(const CString& unit)
{
    if (unit == kDegreeSign || unit.startsWith(" "))
        return unit;
    return " " + unit;
}

// Builds a complete new label and copies it over `label`, so an earlier anchor, direction, pivot,
// rotation, style or name does not survive.
MLabel& buildUnitLabel(MLabel& label, const MMathObject& value, const CString& unit, int points, int color)
{
    MMathList content(value);
    if (!unit.isEmpty())
        content.append(MMathObject(spacedUnit(unit)));
    // Size and colour are set once the unit is in the list, so that one call covers the value and
    // its unit.
    content.setFontSize(points * -kTwentiethsPerPoint);
    content.setColor(color);
    return label.copyFrom(MLabel(content, MPoint(), MLabel::AlignCentred, CString()));
}

} // namespace

// --- Construction ----------------------------------------------------------------------

MLabel::MLabel() = default;

// The centre keeps its default here. With AlignCentreMode the box sits on the centre and not on
// the anchor, so such a label still needs setDirection or placeCentreAlong.
MLabel::MLabel(const MMathList& content, const MPoint& anchor, int alignment, const CString& name)
    : MGeometryElement(name), m_content(content), m_anchor(anchor), m_alignment(alignment)
{
}

MLabel::MLabel(const MMathList& content, const MPoint& anchor, const MVector& direction, const CString& name)
    : MGeometryElement(name), m_content(content), m_anchor(anchor)
{
    // Called in the body because choosing a code measures the content, which must be initialised
    // by then. While a constructor runs, the virtual getExtent resolves to MLabel's own, not to a
    // subclass's.
    setDirection(direction);
}

MLabel::MLabel(const MMathObject& item, const MPoint& anchor, int alignment, const CString& name)
    : MLabel(MMathList(item), anchor, alignment, name)
{
}

MLabel::MLabel(const MMathObject& item, const MPoint& anchor, const MVector& direction, const CString& name)
    : MLabel(MMathList(item), anchor, direction, name)
{
}

MLabel::MLabel(const CString& text, const MPoint& anchor, int alignment, const CString& name)
    : MLabel(fancyTextList(text, kTextPoints, kTextFamily), anchor, alignment, name)
{
}

MLabel::MLabel(const CString& text, int points, const CString& family)
    : MLabel(fancyTextList(text, points, family), MPoint(), AlignCentred, CString())
{
}

MLabel::MLabel(const MLabel& other)
    : MGeometryElement(other)
{
    copyFrom(other);
}

MLabel::~MLabel() = default;

// The copy constructor and operator= both end here, so a field added to the class must be added
// here too, or copies lose it.
MLabel& MLabel::copyFrom(const MLabel& other)
{
    if (this == &other)
        return *this;
    copyAttributes(other);
    m_content.assign(other.m_content);
    m_anchor = other.m_anchor;
    m_alignment = other.m_alignment;
    m_direction = other.m_direction;
    m_centre = other.m_centre;
    m_pivot = other.m_pivot;
    m_pivotSet = other.m_pivotSet;
    m_rotation = other.m_rotation;
    return *this;
}

// --- Placement -------------------------------------------------------------------------

void MLabel::setAlignment(int alignment)
{
    m_alignment = alignment;
    // With the direction left in place, the next rotation or reflection would choose a code again
    // and overwrite the one fixed here.
    m_direction = MVector();
}

bool MLabel::hasDirection() const
{
    // A zero vector stands for "no direction". The comparison has a tolerance, so a tiny remainder
    // left by arithmetic counts as none as well.
    return !(nearlyEqual(m_direction.x, 0.0) && nearlyEqual(m_direction.y, 0.0));
}

void MLabel::setDirection(const MVector& direction)
{
    m_direction = direction;
    // The code is chosen once, for the box as it is now. After a change of content that alters the
    // box, the direction has to be set again for the code to fit.
    alignForDirection(direction.angle());
}

void MLabel::setPivot(const MPoint& pivot)
{
    m_pivot = pivot;
    // The flag matters to scale and to the stored record; moves, rotations and maps carry the
    // pivot along whether it is set or not.
    m_pivotSet = true;
}

void MLabel::alignForDirection(double degrees)
{
    // Centre mode has to leave before the table is tried, since a matching row would replace the
    // mode by an ordinary code.
    if (m_alignment == AlignCentreMode) {
        placeCentreAlong(degrees);
        return;
    }
    // Half a turn converts the way out from the anchor into the way back to it, and normalising
    // brings it into the range the table expects.
    const double back = normalizeDegrees(degrees + kHalfTurn);
    const IntPoint size = extentSize();
    // atan2 rather than atan of the quotient, so that an empty box gives 0.
    const double narrow = atanDegrees(size.y / kSectorNarrowing, size.x);
    // A box of 40 by 20 gives about 2.9 and 78.7 degrees. For the direction 90 the way back is
    // 270, which lies between 258.7 and 281.3, so the code becomes bottom and horizontally
    // centred: the box stands on the anchor.
    const double wide = atanDegrees(size.y, size.x / kSectorNarrowing);
    // The loop must run to the end, because a later match wins. With an empty box both angles are
    // 0, and a way back of 0 matches the first and third rows; the third decides.
    for (const DirectionSector& sector : kDirectionSectors) {
        if (sector.holds(back, narrow, wide))
            m_alignment = sector.alignment;
    }
}

void MLabel::placeCentreAlong(double degrees)
{
    const IntPoint size = extentSize();
    const double w = size.x;
    const double h = size.y;
    const double diagonal = atanDegrees(h, w);
    const double c = normalizeDegrees(degrees + kHalfTurn);
    // The direction of the box's diagonal in the quadrant of c; this start value serves the last
    // quadrant, from 270 degrees on.
    double quadrantDiagonal = kFullTurn - diagonal;
    if (c < kQuarterTurn)
        quadrantDiagonal = diagonal;
    else if (c < kHalfTurn)
        quadrantDiagonal = kHalfTurn - diagonal;
    else if (c < kThreeQuarterTurn)
        quadrantDiagonal = diagonal + kHalfTurn;
    const double off = angleBetween(c, quadrantDiagonal);
    // Projects half the diagonal onto the direction. For a size of (30, 40) half the diagonal is
    // 25 and its angle 53.13 degrees: direction 0 gives 25 · 0.6 = 15, half the width, and
    // direction 90 gives 25 · 0.8 = 20, half the height. Along the diagonal itself the full 25
    // remains.
    const double distance = std::sqrt(w * w + h * h) * 0.5 * std::cos(degreesToRadians(off));
    m_centre = m_anchor + MVector(c - kHalfTurn) * distance;
}

// The box reaches from descent below the returned point to ascent above it, and width to its
// right. Neither the drawing position nor the label's rotation is included; callers apply both.
// With the anchor at (0, 0), ascent 30, descent 10 and width 80, AlignCentred gives (-40, -10), so
// the box spans -20 to 20 vertically.
MPoint MLabel::placementOrigin(const MExtent& contentExtent) const
{
    const int ascent = contentExtent.ascent();
    // Integer division drops the half of an odd height, whereas half the width is taken in doubles
    // and keeps it.
    const int halfHeight = contentExtent.height() / 2;
    const double width = contentExtent.width();
    // Compared as a whole value, not as a bit: a code that combines this bit with others is placed
    // by those others on the anchor.
    if (m_alignment == AlignCentreMode)
        return MPoint(m_centre.x - width * 0.5, m_centre.y - (ascent - halfHeight));

    MPoint origin = m_anchor;
    // Each bit is tested on its own, so a code should hold at most one vertical and one horizontal
    // bit; two of a kind would add their shifts. AlignLeft needs no test, as the text already
    // starts at the anchor.
    if (m_alignment & AlignTop)
        origin.y -= ascent;
    if (m_alignment & AlignBottom)
        origin.y += contentExtent.descent();
    if (m_alignment & AlignVCenter)
        origin.y -= ascent - halfHeight;
    if (m_alignment & AlignRight)
        origin.x -= width;
    if (m_alignment & AlignHCenter)
        origin.x -= width * 0.5;
    return origin;
}

// drawElement and getExtent both ask here, which keeps the drawn text and its measured box turning
// about the same point.
const MPoint& MLabel::rotationCentre() const
{
    return m_alignment == AlignCentreMode ? m_centre : m_anchor;
}

// --- Content ---------------------------------------------------------------------------

void MLabel::invalidateLayout()
{
    // contentExtent hands out the cached extent for as long as the list reports its layout as
    // valid; this call ends that.
    m_content.invalidateLayout(1);
}

void MLabel::setTextColor(int color)
{
    for (int i = 0; i < m_content.itemCount(); ++i) {
        MMathObject* item = m_content.itemAt(i);
        // The kind tells the type of the payload, and the casts depend on it. These two kinds take
        // the colour in their payload, the others on the item itself.
        switch (item->kind()) {
        case MathFancyText:
            static_cast<MFancyText*>(item->payload())->setColor(color);
            break;
        case MathVerticalList:
            static_cast<MVerticalList*>(item->payload())->setColor(color);
            break;
        default:
            item->setColor(color);
            break;
        }
    }
}

// --- Queries ---------------------------------------------------------------------------

bool MLabel::equals(const MLabel& other) const
{
    // Alignment, direction, rotation, style and name are not compared, so labels that differ only
    // in these count as equal.
    return m_anchor == other.m_anchor && m_content.equals(other.m_content);
}

double MLabel::halfDiagonal() const
{
    return halfVectorLength(extentSize());
}

bool MLabel::touchesSegment(const MSimpleLineSegment& segment, bool includePenWidth) const
{
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    // An empty label has no box and touches nothing. For a rotated label the box is the upright
    // one around the turned text, so a segment can touch it while missing the text.
    if (!getExtent(IntPoint(), left, right, bottom, top, includePenWidth))
        return false;
    const std::array<MSimpleLineSegment, 4> edges = {
        MSimpleLineSegment(left, bottom, left, top, CString()),
        MSimpleLineSegment(left, top, right, top, CString()),
        MSimpleLineSegment(right, top, right, bottom, CString()),
        MSimpleLineSegment(left, bottom, right, bottom, CString()),
    };
    // Filled by intersect but not used; only whether there is a crossing counts.
    MPoint crossing;
    return std::any_of(edges.begin(), edges.end(),
                       [&](const MSimpleLineSegment& edge) { return segment.intersect(edge, &crossing); });
}

MExtent MLabel::contentExtent(bool ink) const
{
    if (ink)
        return m_content.measureInk();
    // What measuring a laid-out list returns, without the measuring
    // context (an image and a painter) it would make for it: a graph's
    // labels are measured again and again while it is built and placed.
    if (m_content.isLayoutValid())
        return m_content.cachedExtent();
    // Measuring writes to the mutable content, so even const queries such as getExtent can change
    // the label's cache.
    MExtent extent;
    m_content.measure(extent);
    return extent;
}

// --- Geometry element ------------------------------------------------------------------

CString MLabel::altText(bool includeAnswers) const
{
    // Tested before anything else, so that neither the description nor the content gives an answer
    // away.
    if (!includeAnswers && style().hasAnswerColor())
        return CString();
    if (!description().isEmpty())
        return description();
    if (m_content.isEmpty())
        return CString();
    // Markup is preferred because it keeps the structure of the mathematics; plain text is the
    // fallback.
    if (m_content.supportsMarkup(MarkupShorter))
        return m_content.delimitedMarkup(MarkupShorter);
    return m_content.plainText();
}

void MLabel::scale(double factor)
{
    if (m_pivotSet) {
        // Both offsets must be taken before the pivot is scaled. With the pivot at (100, 0), the
        // anchor at (110, 5) and factor 2, the pivot goes to (200, 0) and the anchor to (210, 5);
        // without a pivot the anchor would go to (220, 10).
        const MVector anchorOffset(m_pivot, m_anchor);
        const MVector centreOffset(m_pivot, m_centre);
        m_pivot.scale(factor);
        m_anchor = m_pivot + anchorOffset;
        m_centre = m_pivot + centreOffset;
        return;
    }
    m_anchor.scale(factor);
    m_centre.scale(factor);
}

void MLabel::rotate(const MPoint& centre, double degrees)
{
    m_anchor = rotatePointAbout(m_anchor, centre, degrees);
    m_centre = rotatePointAbout(m_centre, centre, degrees);
    m_pivot = rotatePointAbout(m_pivot, centre, degrees);
    // Runs after the points have turned, since centre mode derives the centre from the new anchor.
    // A label with text that pointed right (left edge, vertically centred) points up after 90
    // degrees and gets the bottom, centred code. Without a direction the code stays.
    if (hasDirection()) {
        m_direction = m_direction.rotated(degrees);
        alignForDirection(m_direction.angle());
    }
}

void MLabel::moveBy(double dx, double dy)
{
    // A shift changes neither the direction nor the box, so no code has to be chosen.
    const MVector offset(dx, dy);
    m_anchor += offset;
    m_centre += offset;
    m_pivot += offset;
}

template <typename Map>
void MLabel::mapDirection(Map map)
{
    // The direction follows the map as the image of a short arrow at the
    // anchor; the points themselves are mapped first, so that a centre-mode
    // label takes its centre from the mapped anchor.
    const bool directed = hasDirection();
    // Taken before m_anchor is overwritten below, as the arrow must start from the old anchor.
    const MPoint arrowTip = m_anchor + m_direction;
    const MPoint anchorImage = map(m_anchor);
    m_anchor = anchorImage;
    m_centre = map(m_centre);
    m_pivot = map(m_pivot);
    if (directed) {
        // The map works on points and may contain an offset, so the direction is the difference of
        // two images. Mirrored in the line x = 10, an anchor (4, 0) with direction (1, 0) goes to
        // (16, 0) and its tip (5, 0) to (15, 0), which gives (-1, 0).
        m_direction = MVector(anchorImage, map(arrowTip));
        alignForDirection(m_direction.angle());
    }
}

void MLabel::reflect(const MSimpleLineSegment& mirror)
{
    mapDirection([&mirror](const MPoint& p) { return mirror.reflectPoint(p); });
}

void MLabel::projectFrom3D(double depth, double angle1, double angle2)
{
    mapDirection([=](const MPoint& p) { return project3DPoint(p, depth, angle1, angle2); });
}

void MLabel::applyLinearMap(const MVector& u, const MVector& v)
{
    // With u = (1, 0) and v = (0, -1) the point (3, 4) becomes (3, -4).
    mapDirection([&u, &v](const MPoint& p) { return MPoint(p.x * u.x + p.y * v.x, p.x * u.y + p.y * v.y); });
}

IntPoint MLabel::drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly)
{
    if (m_content.isEmpty())
        return IntPoint();
    MExtent extent;
    // A throwaway position for the measuring pass, so that the caller's position plays no part in
    // it.
    IntPoint measureAt;
    m_content.draw(extent, context, measureAt, 1);
    const IntPoint size = extent.toSize();

    // Returns before the deferral is looked at, so measuring records nothing.
    if (measureOnly) {
        if (m_rotation == 0)
            return size;
        const IntRect box = boundingRect(IntPoint());
        return IntPoint(std::abs(box.right - box.left), std::abs(box.top - box.bottom));
    }

    if (MLabelDrawDeferral* deferral = t_openDeferral) {
        // The entry holds a pointer, not a copy: the label must outlive the list, and changes made
        // before it is drawn will show. Draw the entries after close(); while any deferral is open
        // on the thread, this branch just records them again.
        deferral->m_entries.push_back({this, position, context.painter()->worldTransform()});
        return size;
    }

    const MPoint origin = placementOrigin(extent);
    if (m_rotation == 0) {
        IntPoint start = MPoint(position.x + origin.x, position.y + origin.y).toPoint();
        m_content.draw(extent, context, start, 0);
        return size;
    }

    MDrawStateGuard guard(context);
    const MPoint& pivot = rotationCentre();
    QPainter* painter = context.painter();
    painter->translate(position.x, position.y);
    painter->translate(pivot.x, pivot.y);
    painter->rotate(m_rotation);
    // The painter's origin now lies on the pivot, so the start is given relative to it: origin
    // (80, 45) with pivot (100, 50) gives (-20, -5).
    IntPoint start = MPoint(origin.x - pivot.x, origin.y - pivot.y).toPoint();
    m_content.draw(extent, context, start, 0);
    return size;
}

void MLabel::clearBackground(MDrawContext& context, const IntPoint& position) const
{
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    if (!getExtent(position, left, right, bottom, top, false))
        return;
    // With y up, the smaller y is the rectangle's first edge and the height stays positive. The
    // subtraction is done in double because sides at the int limits would overflow an int.
    clearToBackground(context, QRectF(left, bottom, double(right) - left, double(top) - bottom));
}

QRectF clearToBackground(MDrawContext& context, const QRectF& box)
{
    QPainter* painter = context.painter();
    const QTransform toDevice = painter->combinedTransform();
    // The way back to logical units below needs the inverse, so a transform that flattens the area
    // clears nothing.
    if (!toDevice.isInvertible())
        return {};
    const QRectF device = toDevice.mapRect(box.normalized());
    // Rounding goes inward on all four sides: device edges 10.3 and 20.7 become 11 and 20, so
    // pixels that are only partly covered are left alone.
    const double left = std::ceil(device.left());
    const double top = std::ceil(device.top());
    const double right = std::floor(device.right());
    const double bottom = std::floor(device.bottom());
    // Written as negations so that a NaN edge is rejected too. Edges 10.3 and 10.9 become 11 and
    // 10 and also end here.
    if (!(left < right) || !(top < bottom))
        return {};
    const QRectF inner = toDevice.inverted().mapRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    MDrawStateGuard guard(context);
    // Without antialiasing the edge pixels are filled outright instead of being blended with what
    // lies beneath.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(inner, painter->background());
    return inner;
}

bool MLabel::getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                       bool includePenWidth) const
{
    // The four outputs are left untouched here, so callers must check the result before using
    // them.
    if (m_content.isEmpty())
        return false;
    const MExtent extent = contentExtent(includePenWidth);
    const MPoint start = placementOrigin(extent);
    const double x = origin.x + start.x;
    const double y = origin.y + start.y;

    if (m_rotation == 0) {
        // An anchor from a file may lie at the int limits: the sides saturate.
        left = truncateToInt(x);
        // Added to the truncated left side, so the box keeps its exact width whatever the fraction
        // of x: 10.7 with width 5 gives 10 and 15. The 64-bit sum cannot overflow before it is
        // saturated.
        right = saturateToInt(int64_t(left) + extent.width());
        bottom = saturateToInt(int64_t(truncateToInt(y)) - extent.descent());
        top = saturateToInt(int64_t(truncateToInt(y)) + extent.ascent());
        return true;
    }

    // The box turns about its rotation centre, moved by the origin with it.
    const MPoint turnCentre(rotationCentre().x + origin.x, rotationCentre().y + origin.y);
    const std::array<MPoint, 4> corners = {
        MPoint(x, y + extent.ascent()),
        MPoint(x, y - extent.descent()),
        MPoint(x + extent.width(), y + extent.ascent()),
        MPoint(x + extent.width(), y - extent.descent()),
    };
    // Infinite start values let the first corner set all four limits.
    double minX = INFINITY;
    double maxX = -INFINITY;
    double minY = INFINITY;
    double maxY = -INFINITY;
    for (const MPoint& corner : corners) {
        const MPoint turned = rotatePointAbout(corner, turnCentre, m_rotation);
        minX = std::min(minX, turned.x);
        maxX = std::max(maxX, turned.x);
        minY = std::min(minY, turned.y);
        maxY = std::max(maxY, turned.y);
    }
    // The result is the upright box around the turned corners; a box of 40 by 20 turned by 90
    // degrees measures 20 by 40.
    left = truncateToInt(minX);
    right = truncateToInt(maxX);
    bottom = truncateToInt(minY);
    top = truncateToInt(maxY);
    return true;
}

int MLabel::positionHash() const
{
    const MPoint snapped = snapPointToGrid(m_anchor, 1.0, 1.0);
    // An anchor at (2, 5) gives 2 · 321010 + 5 = 642025.
    const double weighted = snapped.x * kHashWeightX + snapped.y;
    // Outside the int range (or not a number) every anchor hashes alike.
    const bool inRange = weighted > double(INT_MIN) - 0.5 && weighted < double(INT_MAX) + 0.5;
    // The range is tested first because converting a double that does not fit into an int is
    // undefined in C++. Such labels can still differ through the hash of their content.
    const int placeHash = inRange ? roundToInt(weighted) : INT_MIN;
    return placeHash ^ static_cast<int>(m_content.hash());
}

void MLabel::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        // The rotation is written only when there is one, so the schema number has to tell the
        // reader whether a last integer follows. Writing and reading must keep the same order of
        // fields.
        const int32_t schema = m_rotation != 0 ? kSchemaRotated : kSchemaUpright;
        ar.writeInt(schema);
        ar.writeInt(m_alignment);
        m_centre.serialize(ar);
        m_anchor.serialize(ar);
        archiveMathList(ar, m_content);
        m_direction.serialize(ar);
        ar.writeInt(m_pivotSet ? 1 : 0);
        m_pivot.serialize(ar);
        if (schema == kSchemaRotated)
            ar.writeInt(m_rotation);
        return;
    }

    const int32_t schema = ar.readInt();
    // A higher schema may have a layout unknown here, so reading stops before any more of the
    // record is interpreted.
    if (schema > kSchemaRotated)
        throwFutureVersion();
    const int32_t alignment = ar.readInt();
    MPoint centre;
    MPoint anchor;
    centre.serialize(ar);
    anchor.serialize(ar);
    MMathList content;
    archiveMathList(ar, content);
    MVector direction;
    direction.serialize(ar);
    bool pivotSet = false;
    MPoint pivot;
    int32_t rotation = 0;
    // Records with a lower schema end after the direction; their label gets no pivot and no
    // rotation.
    if (schema >= kSchemaUpright) {
        pivotSet = ar.readInt() != 0;
        pivot.serialize(ar);
    }
    if (schema >= kSchemaRotated)
        rotation = ar.readInt();

    // Nothing changes until the whole record has been read.
    m_alignment = alignment;
    m_centre = centre;
    m_anchor = anchor;
    m_content = std::move(content);
    // The stored code and centre are taken as they are and not chosen afresh from the direction,
    // so loading needs no measuring.
    m_direction = direction;
    m_pivotSet = pivotSet;
    m_pivot = pivot;
    m_rotation = rotation;
}

// --- Labels of values with units -------------------------------------------------------

MLabel& valueWithUnitMathList(MLabel& label, double value, const CString& unit, int points, int color)
{
    return buildUnitLabel(label, MMathObject(MExpression(MNumber(value, 0))), unit, points, color);
}

MLabel& expressionWithUnitLabel(MLabel& label, const MExpression& expression, const CString& unit, int points,
                                int color)
{
    return buildUnitLabel(label, MMathObject(expression), unit, points, color);
}

// --- Draw deferral ---------------------------------------------------------------------

MLabelDrawDeferral::MLabelDrawDeferral() : m_interrupted(t_openDeferral)
{
    // The deferral that was open until now is already saved in m_interrupted; from here on only
    // this one records.
    t_openDeferral = this;
}

MLabelDrawDeferral::~MLabelDrawDeferral()
{
    // Entries that nobody fetched with close() are dropped here, and their labels stay undrawn.
    close();
}

bool MLabelDrawDeferral::isOpen()
{
    return t_openDeferral != nullptr;
}

std::vector<MLabelDrawDeferral::Entry> MLabelDrawDeferral::close()
{
    if (m_open) {
        m_open = false;
        // Deferrals must be closed in the reverse order of opening and on the thread that opened
        // them, as nested scopes do. Otherwise this would reinstate a pointer to one that is
        // already closed.
        t_openDeferral = m_interrupted;
    }
    // Moving leaves the member empty, so a second call returns an empty list and, with m_open
    // false, does not touch the thread's pointer.
    return std::move(m_entries);
}
