/*
 * Holds the colour, width and pen style code of an element and turns them into Qt pens and
 * brushes, readable names and a saved record. Short dash codes are completed on the way in, by the
 * constructor and setPenStyle, while loading keeps the stored code. The pen and brush members are
 * working copies that pen() and brush() refresh from the three real fields on each call. Those two
 * methods are const yet write to the object, so one style must not be drawn with from two threads
 * at once.
 */
#include "geometry/MElementStyle.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "math/values/MDrawContext.h"
#include "model/MPreferences.h"

#include <algorithm>
#include <array>

IMPLEMENT_RUNTIME_CLASS(MElementStyle, CObject, 1)

namespace {


// Long dashes: dash and gap in pen widths.
constexpr qreal kBigDashLength = 5.0;
constexpr qreal kBigDashGap = 4.0;

struct NamedColor
{
    int colorRef;
    const char* name;
};

// Colours are 0x00BBGGRR, so 0x0000FF is red and 0xFF0000 blue. The lookup wants an exact match,
// and a near shade gets no name.
constexpr std::array<NamedColor, 13> kNamedColors{{
    {0x000000, "Black"},
    {0x00AA00, "DarkGreen"},
    {0x00FF00, "Green"},
    {0x03F2FD, "Yellow"},
    {0x0505F0, "DarkRed"},
    {0x0F0FC8, "VeryDarkRed"},
    {0x2AB5FD, "Orange"},
    {0x323232, "DarkGray"},
    {0x969696, "Gray"},
    {0xAA0000, "DarkBlue"},
    {0xFF0000, "Blue"},
    {0xFFFFFF, "White"},
    {0x0000FF, "Red"},
}};

double lineThickness()
{
    return currentPreferences().lineThickness;
}

const char* dashName(int32_t dash)
{
    switch (dash) {
    case MElementStyle::DashSolid: return "Solid";
    case MElementStyle::DashDash: return "Dash";
    case MElementStyle::DashDot: return "Dot";
    case MElementStyle::DashDashDot: return "DashDot";
    case MElementStyle::DashDashDotDot: return "DashDotDot";
    case MElementStyle::DashBig: return "BigDash";
    default: return "Style?";
    }
}

const char* joinName(int32_t join)
{
    switch (join) {
    case MElementStyle::JoinBevel: return "Bevel";
    case MElementStyle::JoinMiter: return "Miter";
    case MElementStyle::JoinRound: return "Round";
    default: return "Join?";
    }
}

const char* capName(int32_t cap)
{
    switch (cap) {
    case MElementStyle::CapFlat: return "Flat";
    case MElementStyle::CapRound: return "Round";
    case MElementStyle::CapSquare: return "Square";
    default: return "Endcap?";
    }
}

// Sets the dash of the pen from a dash code; codes outside the table leave
// the pen's dash alone.
void applyDash(QPen& pen, int32_t dash)
{
    switch (dash) {
    case MElementStyle::DashSolid: pen.setStyle(Qt::SolidLine); break;
    case MElementStyle::DashDash: pen.setStyle(Qt::DashLine); break;
    case MElementStyle::DashDot: pen.setStyle(Qt::DotLine); break;
    case MElementStyle::DashDashDot: pen.setStyle(Qt::DashDotLine); break;
    case MElementStyle::DashDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
    // Setting a pattern also switches the pen to Qt's custom dash style, so no setStyle call is
    // needed. Lengths count in pen widths, so the dashes grow with the line.
    case MElementStyle::DashBig: pen.setDashPattern({kBigDashLength, kBigDashGap}); break;
    default: break;
    }
}

void applyCap(QPen& pen, int32_t cap)
{
    switch (cap) {
    case MElementStyle::CapRound: pen.setCapStyle(Qt::RoundCap); break;
    case MElementStyle::CapSquare: pen.setCapStyle(Qt::SquareCap); break;
    case MElementStyle::CapFlat: pen.setCapStyle(Qt::FlatCap); break;
    default: break;
    }
}

void applyJoin(QPen& pen, int32_t join)
{
    switch (join) {
    case MElementStyle::JoinRound: pen.setJoinStyle(Qt::RoundJoin); break;
    case MElementStyle::JoinBevel: pen.setJoinStyle(Qt::BevelJoin); break;
    case MElementStyle::JoinMiter: pen.setJoinStyle(Qt::MiterJoin); break;
    default: break;
    }
}

} // namespace

MElementStyle::MElementStyle()
    : m_color(Qt::black), m_pen(m_color), m_brush(m_color)
{
}

MElementStyle::MElementStyle(int colorRef, int width, int penStyle)
    : m_color(colorFromColorRef(colorRef)),
      m_width(width),
      m_penStyle(completePenStyle(penStyle)),
      m_pen(m_color),
      m_brush(m_color)
{
    // The pen and brush were already built from the colour at this point; that does no harm, since
    // pen() and brush() set the colour again before handing them out.
    m_color.setAlpha(kOpaque);
}

MElementStyle::MElementStyle(const MElementStyle& other) = default;
MElementStyle& MElementStyle::operator=(const MElementStyle& other) = default;
MElementStyle::~MElementStyle() = default;

bool MElementStyle::operator==(const MElementStyle& other) const
{
    // The working pen and brush stay out of the comparison, because drawing changes them and
    // equality decides an element's role. Alpha counts: the same red at alpha 128 and 255 makes
    // two different styles.
    return m_color.rgba() == other.m_color.rgba() && m_width == other.m_width
        && m_penStyle == other.m_penStyle;
}

void MElementStyle::reset()
{
    m_color = QColor(Qt::black);
    m_width = DefaultWidth;
    m_penStyle = DefaultPenStyle;
    m_pen = QPen(m_color);
    m_brush = QBrush(m_color);
}

// A bare dash value would otherwise read as round cap and round join, since both are coded as
// zero. So 1 becomes 0x2201, and 0 becomes 0x2200, which differs from the default 0x2000 that -1
// gives. Completing a completed code changes nothing: 0x2201 is no bare value and falls to the
// last case.
int32_t MElementStyle::completePenStyle(int penStyle)
{
    switch (penStyle) {
    case DashSolid:
    case DashDash:
    case DashDot:
    case DashDashDot:
    case DashDashDotDot:
    case DashBig:
        return penStyle | ShortCodeCompletion;
    case -1:
        return DefaultPenStyle;
    default:
        return penStyle;
    }
}

int MElementStyle::colorRef() const
{
    // Red sits in the low byte: red 200 with no green or blue gives 0xC8. Alpha has no place in
    // this value and is saved separately.
    return m_color.red() | (m_color.green() << 8) | (m_color.blue() << 16);
}

void MElementStyle::setColor(int colorRef, int alpha)
{
    m_color = colorFromColorRef(colorRef);
    // Out-of-range alphas are pulled to the nearest end, so 300 becomes 255 and -5 becomes 0.
    m_color.setAlpha(qBound(0, alpha, kOpaque));
}

void MElementStyle::setQColor(const QColor& color)
{
    m_color = color.toRgb();
}

void MElementStyle::setWidth(int width)
{
    m_width = width;
}

void MElementStyle::setPenStyle(int penStyle)
{
    m_penStyle = completePenStyle(penStyle);
}

void MElementStyle::scaleWidth(double factor)
{
    // The result replaces the stored width, so rounding adds up over repeated calls: 10 times 0.25
    // is 3, and scaling that by 4 gives 12.
    m_width = roundToInt(m_width * factor);
}

bool MElementStyle::hasAnswerColor() const
{
    return colorRef() == AnswerColorRef;
}

// Works on the member pen and returns a copy, so callers may change what they get. The style's own
// width and code stay as they are.
QPen MElementStyle::pen(int width) const
{
    const int baseWidth = width > 0 ? width : m_width;
    // A damaged record may carry a negative or huge width; a pen has neither.
    m_pen.setWidth(qMax(0, truncateToInt(baseWidth * lineThickness())));
    m_pen.setColor(m_color);

    // The cap is exchanged in this local copy, so the saved code and comparisons still see the
    // square cap. For example 0x2101 is drawn as 0x2201.
    int32_t code = m_penStyle;
    const int32_t dash = code & DashMask;
    // A square cap would swallow the gaps of short dashes and dots.
    if ((code & CapMask) == CapSquare
        && (dash == DashDash || dash == DashDot || dash == DashDashDotDot))
        code = (code & ~CapMask) | CapFlat;

    applyDash(m_pen, dash);
    applyCap(m_pen, code & CapMask);
    applyJoin(m_pen, code & JoinMask);
    return m_pen;
}

QBrush MElementStyle::brush() const
{
    m_brush.setColor(m_color);
    return m_brush;
}

CString MElementStyle::toString() const
{
    CString text;
    text.format("%i x %s x %s", m_width, colorName().c_str(), penStyleName().c_str());
    return text;
}

CString MElementStyle::colorName() const
{
    // Names stand for opaque colours, so a translucent black is written as numbers. The answer
    // colour is not in the table and shows as RGBA(200, 0, 0, 255).
    if (m_color.alpha() == kOpaque) {
        const int ref = colorRef();
        for (const NamedColor& named : kNamedColors) {
            if (named.colorRef == ref)
                return CString(named.name);
        }
    }
    CString text;
    text.format("RGBA(%i, %i, %i, %i)", m_color.red(), m_color.green(), m_color.blue(), m_color.alpha());
    return text;
}

// The order is dash, join, cap, unlike the bit order of the code: 0x2000 reads Solid-Miter-Round.
// Values without a name show with a question mark instead of failing.
CString MElementStyle::penStyleName() const
{
    CString text;
    text.format("%s-%s-%s", dashName(m_penStyle & DashMask), joinName(m_penStyle & JoinMask),
                capName(m_penStyle & CapMask));
    return text;
}

MElementStyle MElementStyle::workStyle()
{
    return MElementStyle(WorkColorRef, DefaultWidth, DashDash);
}

// Shares colour and width with the work style; the dash alone keeps the two roles apart when
// styles are compared.
MElementStyle MElementStyle::arcStyle()
{
    return MElementStyle(WorkColorRef, DefaultWidth, DashSolid);
}

MElementStyle MElementStyle::answerStyle()
{
    return MElementStyle(AnswerColorRef, AnswerWidth, DashSolid);
}

MElementStyle MElementStyle::auxiliaryStyle()
{
    return MElementStyle(AuxiliaryColorRef, DefaultWidth, DashSolid);
}

void MElementStyle::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeInt(colorRef());
        ar.writeInt(m_width);
        ar.writeInt(m_penStyle);
        ar.writeInt(m_color.alpha());
        return;
    }

    const int32_t schema = ar.readInt();
    if (schema > kSchema)
        throwFutureVersion();
    const int32_t ref = ar.readInt();
    const int32_t width = ar.readInt();
    const int32_t penStyle = ar.readInt();
    // A schema 1 record ends before the alpha, so reading one there would eat into whatever
    // follows.
    const int32_t alpha = schema >= kSchema ? ar.readInt() : kOpaque;

    // Only the colour's own bytes count; the high byte of a COLORREF is not
    // part of the colour.
    m_color = QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF, qBound(0, alpha, kOpaque));
    // The clamp applies to loaded widths; setWidth and scaleWidth store what they are given.
    m_width = std::clamp(width, 0, MaxWidth);
    // Stored without completion, so a bare 1 in a record keeps its round cap and round join and is
    // written back unchanged.
    m_penStyle = penStyle;
}
