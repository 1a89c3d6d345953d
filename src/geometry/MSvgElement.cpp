/*
 * Places a clip-art picture in a figure and carries it through the figure's transforms. setPicture
 * looks up the picture's box and resets the scale, anchor and gathered transform; computePlacement
 * turns box, scale and anchor into m_placement. The transform methods touch only m_transform, by
 * way of appendTransform. Drawing and measuring combine both matrices with an offset, while
 * positionHash uses them without one. Code that changes the box, scale or anchor has to call
 * computePlacement afterwards, or the placement goes stale.
 */
#include "geometry/MSvgElement.h"

#include "core/CArchive.h"
#include "core/ClipArt.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/StoredNumbers.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/values/MDrawContext.h"
#include "math/values/MVector.h"

#include <QByteArray>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

IMPLEMENT_RUNTIME_CLASS(MSvgElement, CObject, 1)

namespace {

// Picture names by id, 1 to 48: the keys of the clip-art table.
constexpr std::array<const char*, MSvgElement::LastPicture> kPictureNames = {
    "leaf",      "banana",      "bird",       "butterfly",   "cat",       "dog",
    "alligator", "apple",       "bee",        "carrot",      "cheese",    "chicken",
    "corn",      "cow",         "crab",       "deer",        "dragonfly", "duck",
    "egg",       "elephant",    "fish",       "flamingo",    "frog",      "grasshopper",
    "hamburger", "horse",       "hot-dog",    "hummingbird", "kangaroo",  "milk-bottle",
    "mosquito",  "octopus",     "orange",     "owl",         "penguin",   "pig",
    "pineapple", "pizza",       "rabbit",     "sandwich",    "seahorse",  "sheep",
    "spider",    "starfish",    "taco",       "turtle",      "watermelon", "whale",
};

// The perspective distance of the 3-D views: a point at depth z is seen
// from z = kViewDistance.
constexpr double kViewDistance = 9000.0;
// Coordinates this close to 0 put the centre of a rotation at the origin.
constexpr double kOriginTolerance = 4.0;

// SplitMix64's finaliser and increment.
constexpr uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ull;
constexpr uint64_t kMixMultiplier1 = 0xBF58476D1CE4E5B9ull;
constexpr uint64_t kMixMultiplier2 = 0x94D049BB133111EBull;

// Both multipliers are odd and each xor-shift can be undone, so different inputs give different
// results. Zero maps to zero.
constexpr uint64_t mix64(uint64_t x)
{
    x = (x ^ (x >> 30)) * kMixMultiplier1;
    x = (x ^ (x >> 27)) * kMixMultiplier2;
    return x ^ (x >> 31);
}

double radians(double degrees)
{
    return degrees * M_PI / 180.0;
}

} // namespace

MSvgElement::MSvgElement()
{
    setPicture(DefaultPicture);
}

MSvgElement::MSvgElement(const MSvgElement& other)
    : MGeometryElement(other)
{
    // Keeps the last box of an element without a picture, so that the copy
    // has the same extent.
    m_pictureRect = other.m_pictureRect;
    // setPicture resets the scale, anchor and transform, so these are copied after it, and the
    // placement is then computed again from the copied values.
    setPicture(other.m_pictureId);
    m_scale = other.m_scale;
    m_anchor = other.m_anchor;
    m_transform = other.m_transform;
    computePlacement();
}

MSvgElement& MSvgElement::operator=(const MSvgElement& other)
{
    if (this != &other) {
        copyAttributes(other);
        m_pictureId = other.m_pictureId;
        m_pictureRect = other.m_pictureRect;
        m_scale = other.m_scale;
        m_anchor = other.m_anchor;
        m_transform = other.m_transform;
        computePlacement();
    }
    return *this;
}

MSvgElement::~MSvgElement() = default;

// Ids start at 1 and the table at 0, so id 3 reads entry 2, "bird".
CString MSvgElement::pictureName(int id)
{
    if (id < FirstPicture || id > LastPicture)
        return CString();
    return CString(kPictureNames[id - FirstPicture]);
}

// When the lookup fails, the id becomes 0 but the previous box stays, and the anchor and placement
// are computed from that box.
bool MSvgElement::setPicture(int id)
{
    m_pictureId = NoPicture;
    const CString name = pictureName(id);
    const ClipArtEntry* entry = name.isEmpty() ? nullptr : findClipArt(name.c_str());
    if (entry) {
        m_pictureId = id;
        m_pictureRect = QRectF(entry->x, entry->y, entry->width, entry->height);
    }
    m_scale = 1.0;
    const QPointF centre = m_pictureRect.center();
    // The anchor is rounded to whole units: a centre at (50.3, 25) gives the anchor (50, 25), so
    // the picture can shift by a fraction of a unit.
    m_anchor = MPoint(roundToInt(centre.x()), roundToInt(centre.y()));
    m_transform.reset();
    computePlacement();
    return entry != nullptr;
}

// Qt applies the leftmost factor first: centre to origin, flip, scale, move to the anchor. For a
// 100 by 50 box at (0, 0) with scale 2 and anchor (50, 25), the corner (0, 0) goes to (-50, -25),
// (-50, 25), (-100, 50) and finally (-50, 75).
void MSvgElement::computePlacement()
{
    const QPointF centre = m_pictureRect.center();
    // The picture's y axis points down, the figure's up.
    m_placement = QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform::fromScale(1.0, -1.0)
        * QTransform::fromScale(m_scale, m_scale) * QTransform::fromTranslate(m_anchor.x, m_anchor.y);
}

// The offset comes last, so the gathered transform neither scales nor turns it.
QTransform MSvgElement::drawingTransform(const IntPoint& offset) const
{
    return m_placement * m_transform * QTransform::fromTranslate(offset.x, offset.y);
}

// The order of calls matters. Scaling by 2 and then moving by 10 sends x = 3 to 16; moving first
// sends it to 26.
void MSvgElement::appendTransform(const QTransform& next)
{
    m_transform = m_transform * next;
}

CString MSvgElement::altText(bool includeAnswers) const
{
    // This test precedes the description, so a picture in the answer colour gives away neither its
    // description nor its name while answers are hidden.
    if (!includeAnswers && style().hasAnswerColor())
        return CString();
    if (!description().isEmpty())
        return description();
    CString name = pictureName(m_pictureId);
    if (name.isEmpty())
        return CString();
    name.replaceChar('-', ' ');
    return "a picture of a " + name;
}

// Scales about the figure's origin, not the anchor, so an off-centre picture also moves. m_scale
// keeps its value.
void MSvgElement::scale(double factor)
{
    appendTransform(QTransform::fromScale(factor, factor));
}

// Positive degrees turn counter-clockwise, as y points up. A centre such as (3, -2) counts as the
// origin, while (3, 5) is used exactly, because both coordinates have to be near 0.
void MSvgElement::rotate(const MPoint& centre, double degrees)
{
    QTransform rotation;
    rotation.rotate(degrees);
    if (nearlyEqual(centre.x, 0.0, kOriginTolerance) && nearlyEqual(centre.y, 0.0, kOriginTolerance)) {
        appendTransform(rotation);
        return;
    }
    appendTransform(QTransform::fromTranslate(-centre.x, -centre.y) * rotation
                    * QTransform::fromTranslate(centre.x, centre.y));
}

void MSvgElement::moveBy(double dx, double dy)
{
    appendTransform(QTransform::fromTranslate(dx, dy));
}

void MSvgElement::reflect(const MSimpleLineSegment& mirror)
{
    // Only the mirror's direction is used. The line is turned onto the x axis, y is negated, and
    // the turn is undone: with a vertical mirror (3, 1) goes to (1, -3), (1, 3) and then (-3, 1).
    const double theta = mirror.unitDirection().angle();
    QTransform toAxis;
    toAxis.rotate(-theta);
    QTransform back;
    back.rotate(theta);
    appendTransform(toAxis * QTransform::fromScale(1.0, -1.0) * back);
}

// u is the image of (1, 0) and v that of (0, 1). With u = (2, 0) and v = (1, 1), the point (3, 4)
// becomes (10, 4).
void MSvgElement::applyLinearMap(const MVector& u, const MVector& v)
{
    // Qt maps (x, y) to (m11 x + m21 y, m12 x + m22 y).
    appendTransform(QTransform(u.x, u.y, v.x, v.y, 0.0, 0.0));
}

// Treats the picture as lying in the plane z = depth, turns it about the x axis by angle1, then
// about the y axis by angle2, and projects it. The weight is the distance left to the viewpoint.
// With both angles 0 and depth 3000 the scale is 9000 / 6000, so (100, 50) lands on (150, 75).
void MSvgElement::projectFrom3D(double depth, double angle1, double angle2)
{
    const double sinA = std::sin(radians(angle1));
    const double cosA = std::cos(radians(angle1));
    const double sinB = std::sin(radians(angle2));
    const double cosB = std::cos(radians(angle2));
    const double d = kViewDistance;
    // Columns: the x, y and homogeneous weight of the projected point.
    appendTransform(QTransform(d * cosB, 0.0, sinB,
                               -d * sinB * sinA, d * cosA, cosB * sinA,
                               d * depth * sinB * cosA, d * depth * sinA, d - depth * cosB * cosA));
}

IntPoint MSvgElement::drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly)
{
    const QTransform transform = drawingTransform(position);
    if (!measureOnly && m_pictureId != NoPicture) {
        if (const ClipArtEntry* entry = findClipArt(pictureName(m_pictureId).c_str())) {
            MDrawStateGuard guard(context);
            context.setTransform(transform, true);
            // fromRawData does not copy the bytes, so the clip-art entry has to outlive the
            // drawing call.
            context.drawSvg(m_pictureRect, QByteArray::fromRawData(entry->svg, qsizetype(entry->length)));
        }
    }
    // The size is worked out even when nothing is drawn. It is truncated here, whereas getExtent
    // rounds its edges.
    const QRectF mapped = transform.mapRect(m_pictureRect);
    return IntPoint(truncateToInt(mapped.width()), truncateToInt(mapped.height()));
}

// Gives the upright box around the mapped corners, so a turned picture reports more than its own
// area. An element without a picture still reports its last box.
bool MSvgElement::getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                            bool /*includePenWidth*/) const
{
    const QRectF mapped = drawingTransform(origin).mapRect(m_pictureRect);
    // QRectF's top is its smaller y, the figure's bottom.
    left = roundToInt(mapped.left());
    right = roundToInt(mapped.right());
    bottom = roundToInt(mapped.top());
    top = roundToInt(mapped.bottom());
    return true;
}

int MSvgElement::positionHash() const
{
    const QTransform m = m_placement * m_transform;
    const double entries[] = {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy(), m.m13(), m.m23(), m.m33()};
    // The constant keeps id 0 from starting the chain at 0.
    uint64_t hash = mix64(static_cast<uint64_t>(static_cast<int64_t>(m_pictureId)) ^ kGoldenGamma);
    for (double entry : entries) {
        // Adding 0.0 makes -0.0 hash like 0.0.
        const uint64_t bits = std::bit_cast<uint64_t>(entry + 0.0);
        // Each step mixes in the hash so far, so the same entries in another order generally give
        // another result.
        hash = mix64(mix64(bits) ^ hash);
    }
    return static_cast<int>(static_cast<uint32_t>(hash));
}

void MSvgElement::serialize(CArchive& ar)
{
    MGeometryElement::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeInt(m_pictureId);
        ar.writeDouble(m_scale);
        m_anchor.serialize(ar);
        ar.writeTransform(m_transform);
        return;
    }

    if (ar.readInt() > kSchema)
        throwFutureVersion();
    // The values go into locals first, so a refused id leaves this class's own fields unchanged.
    const int32_t id = ar.readInt();
    if (id < NoPicture || id > LastPicture)
        throwFutureVersion();
    const double scale = readBoundedDouble(ar);
    MPoint anchor;
    anchor.serialize(ar);
    QTransform transform;
    ar.readTransform(transform);

    // This has to come before the assignments below, since it resets all three. The box is not in
    // the record: it comes from the clip-art table, and for id 0 the present one stays.
    setPicture(id);
    m_scale = scale;
    m_anchor = anchor;
    m_transform = transform;
    computePlacement();
}
