/*
 * Gives figure elements their common name, style and description, and builds measuring, placing,
 * mirroring and dumping on a few operations such as getExtent, moveBy, reflect and drawElement.
 * Measurements start from getExtent, and a false result there means there is nothing to measure.
 * Placement turns the measured edges into a moveBy call, so edges must be measured again after a
 * move. Top is the larger vertical value here, as the height is top minus bottom.
 */
#include "geometry/MGeometryElement.h"

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/values/MDrawContext.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"

#include <cstdint>
#include <string>

namespace {

// Trimmed from both ends of every name.
constexpr const char* kNameBlanks = " \t\n";
// Must equal the length of ManualEditPrefix; the static_assert in manualEditText() stops the build
// when the two drift apart.
constexpr int kManualEditPrefixLength = 11;

// Weights of the edges of the bounding rectangle in the position hash.
constexpr uint32_t kHashLeft = 10300000u;
constexpr uint32_t kHashBottom = 115000u;
constexpr uint32_t kHashRight = 7000u;

// Far enough apart to give the mirror lines a direction.
constexpr double kMirrorLength = 1000.0;

// Holds functions instead of finished styles, so the table can be constexpr; each style is made
// when the dump asks for it.
struct RoleTag
{
    MElementStyle (*style)();
    const char* tag;
};

constexpr RoleTag kRoleTags[] = {
    {&MElementStyle::workStyle, "  - Work Element"},
    {&MElementStyle::arcStyle, "  - Arc Element"},
    {&MElementStyle::answerStyle, "  - Answer Element"},
    {&MElementStyle::auxiliaryStyle, "  - Auxiliary Element"},
};

} // namespace

MGeometryElement::MGeometryElement(const CString& name)
{
    setName(name);
}

MGeometryElement::MGeometryElement(const MGeometryElement& other)
    : CObject(other), MPrintable(other)
{
    copyAttributes(other);
}

MGeometryElement& MGeometryElement::operator=(const MGeometryElement& other)
{
    copyAttributes(other);
    return *this;
}

MGeometryElement::~MGeometryElement() = default;

void MGeometryElement::copyAttributes(const MGeometryElement& other)
{
    m_style = other.m_style;
    m_name = other.m_name;
    m_description = other.m_description;
}

void MGeometryElement::setName(const CString& name)
{
    // Constructor, manual edits and loading all pass through here, so names from each of them are
    // trimmed alike. Blanks inside the name stay.
    m_name = name;
    m_name.trimChars(kNameBlanks);
}

bool MGeometryElement::hasName(const CString& text, bool ignoreCase) const
{
    return ignoreCase ? m_name.compareNoCase(text) == 0 : m_name == text;
}

void MGeometryElement::setManualEditName(const CString& text)
{
    // Empty text leaves the present name alone, so this call cannot be used to remove a manual
    // edit.
    if (!text.isEmpty())
        setName(CString(ManualEditPrefix) + text);
}

CString MGeometryElement::manualEditText() const
{
    static_assert(std::char_traits<char>::length(ManualEditPrefix) == kManualEditPrefixLength);
    // The comparison is strict, so a name that is just the prefix yields empty text and
    // isManualEdit() is false for it.
    if (m_name.length() > kManualEditPrefixLength && m_name.startsWith(ManualEditPrefix))
        return m_name.mid(kManualEditPrefixLength);
    return CString();
}

bool MGeometryElement::isManualEdit() const
{
    return !manualEditText().isEmpty();
}

CString MGeometryElement::altText(bool includeAnswers) const
{
    // The description of an answer would give the answer away, so it is withheld. The test ignores
    // alpha, so a translucent answer is withheld too.
    if (!includeAnswers && m_style.hasAnswerColor())
        return CString();
    return m_description;
}

void MGeometryElement::moveByVector(const MVector& v)
{
    moveBy(v.x, v.y);
}

IntRect MGeometryElement::boundingRect(const IntPoint& origin) const
{
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    if (!getExtent(origin, left, right, bottom, top, false))
        return IntRect();
    return IntRect(left, top, right, bottom);
}

IntPoint MGeometryElement::extentSize() const
{
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    if (!getExtent(IntPoint(), left, right, bottom, top, false))
        return IntPoint();
    // Coordinates from a file may span more than an int: the size saturates.
    return IntPoint(truncateToInt(double(right) - left + 1), truncateToInt(double(top) - bottom + 1));
}

void MGeometryElement::moveCornerToOrigin(int corner)
{
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    if (!getExtent(IntPoint(), left, right, bottom, top, false))
        return;
    switch (corner) {
    // Moving by the negated corner brings it to the origin: left 30 and bottom -20 give a move of
    // (-30, 20).
    case BottomLeft: moveBy(-left, -bottom); break;
    case BottomRight: moveBy(-right, -bottom); break;
    case TopRight: moveBy(-right, -top); break;
    case TopLeft: moveBy(-left, -top); break;
    default: break;
    }
}

int MGeometryElement::positionHash() const
{
    const IntRect r = boundingRect(IntPoint());
    // The sum wraps like 32-bit int arithmetic on the original platform.
    const uint32_t hash = static_cast<uint32_t>(r.left) * kHashLeft
        + static_cast<uint32_t>(r.bottom) * kHashBottom + static_cast<uint32_t>(r.right) * kHashRight
        + static_cast<uint32_t>(r.top);
    return static_cast<int>(hash);
}

CString MGeometryElement::debugDump(int depth) const
{
    CString line;
    for (int i = 0; i < depth; ++i)
        line += " |";
    line += " ";
    if (!m_name.isEmpty())
        line += m_name + " ";
    line += "(" + runtimeClass()->name() + ")";
    for (const RoleTag& role : kRoleTags) {
        // Roles are recognised by full style equality, so changing the width or alpha of a work
        // element drops its tag.
        if (m_style == role.style())
            line += role.tag;
    }
    // Shapes star their style so that groups stand out from leaves.
    const CRuntimeClass* shapeClass = findRuntimeClass("MShape");
    // When the class lookup finds nothing, the line falls back to the square brackets of a leaf.
    if (shapeClass && runtimeClass()->isDerivedFrom(shapeClass))
        line += "\t *" + m_style.toString() + "*";
    else
        line += "\t [" + m_style.toString() + "]";
    CString size;
    // The size comes from actually turning the element into bytes, so dumping a large figure is
    // not cheap.
    size.format("   %i bytes\n", static_cast<int>(toByteArray().size()));
    return line + size;
}

MExtent& MGeometryElement::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    const IntPoint size = drawElement(context, position, measureOnly != 0);
    // Measuring leaves the drawing position alone; real drawing advances it so that the next item
    // starts to the right.
    if (!measureOnly)
        position.x += size.x;
    // The element hangs below the baseline.
    extent = MExtent(size.x, size.y, size.y);
    return extent;
}

void MGeometryElement::placeToTheRight(MGeometryElement& other, double gap) const
{
    const IntRect a = boundingRect(IntPoint());
    IntRect b = other.boundingRect(IntPoint());
    // Lines up the vertical centres first: edges 0 and 100 against 20 and 40 give a move of 20, to
    // 40 and 60.
    other.moveBy(0.0, (a.bottom + a.top - b.top - b.bottom) / 2);
    // Measured again because the move changed the rectangle. With a right edge at 50, a left edge
    // at 10 and a gap of 5, the move is 45.
    b = other.boundingRect(IntPoint());
    other.moveBy(a.right - b.left + gap, 0.0);
}

void MGeometryElement::mirrorTopBottom()
{
    // The mirror is the line y = 0, not the element's own middle, so an element lying above it
    // ends up below.
    reflect(MSimpleLineSegment(0.0, 0.0, kMirrorLength, 0.0, CString()));
}

void MGeometryElement::mirrorLeftRight()
{
    reflect(MSimpleLineSegment(0.0, 0.0, 0.0, kMirrorLength, CString()));
}

void MGeometryElement::slant(double degrees)
{
    // The two vectors are the images of the axes: the horizontal one stays, and the vertical one
    // leans by the given angle, so 0 degrees changes nothing.
    applyLinearMap(MVector(1.0, 0.0), MVector(kRightAngle - degrees));
}

// Name and style make up the record. The description is copied with an element but is not saved
// here.
void MGeometryElement::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeString(m_name);
        m_style.serialize(ar);
        return;
    }

    const int32_t schema = ar.readInt();
    if (schema > kSchema)
        throwFutureVersion();
    CString name;
    ar.readString(name);
    // The style's record follows without a class tag.
    m_style.serialize(ar);
    setName(name);
}

void MGeometryElement::widenByHalfPen(int& left, int& right, int& bottom, int& top) const
{
    // Integer halving drops the odd unit, so width 15 adds 7 on each side. The sums are made in 64
    // bits and saturated, so edges near the int limits do not wrap round.
    const int64_t halfWidth = style().width() / 2;
    left = saturateToInt(int64_t(left) - halfWidth);
    right = saturateToInt(int64_t(right) + halfWidth);
    bottom = saturateToInt(int64_t(bottom) - halfWidth);
    top = saturateToInt(int64_t(top) + halfWidth);
}
