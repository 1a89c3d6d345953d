#include "math/display/MFancyText.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/TextUtilities.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MarkupHelpers.h"

#include <QColor>
#include <QFont>
#include <QPen>

#include <cstdlib>
#include <iterator>

IMPLEMENT_RUNTIME_CLASS(MFancyText, CObject, MFancyText::kSchema)

namespace {

// A size read from a file may be any int: beyond this many points the font
// is drawn at this size, whose pixel size still fits in 16 bits.
constexpr int kMaxDrawnSize = kMaxFontPixelSize / kTwentiethsPerPoint;

// A seventh of a line's height is room above the letters that a run of
// text does not need.
constexpr int kHeightTrimDivisor = 7;
// Characters that reach below the baseline; text without them sits on it.
constexpr const char* kDescendingCharacters = "gjpqy()";
// An italic capital Q has a tail below the baseline.
constexpr char kItalicTailCharacter = 'Q';
// The overline stands at 23/20 of the trimmed ascent above the baseline.
constexpr int kOverlineRaiseNumerator = 23;
constexpr int kOverlineRaiseDenominator = 20;
// Its pen is 20 units wide at the default pixel size and scales with it.
constexpr double kOverlinePenWidthAtDefaultSize = 20.0;

// Span sizes are in em of the default size, to the nearest hundredth.
constexpr int kEmFractions = 100;

// The Unicode mapping of the Symbol font's encoding: for each code from
// 0x22 to 0xFE whose character differs from the code itself, the one
// character a text in Unicode gives for it.
struct SymbolMapping {
    char16_t unicode;
    unsigned char code;
};

constexpr SymbolMapping kSymbolMappings[] = {
    {0x2200, 0x22}, {0x2203, 0x24}, {0x220B, 0x27}, {0x2217, 0x2A}, {0x2212, 0x2D},
    {0x2245, 0x40}, {0x0391, 0x41}, {0x0392, 0x42}, {0x03A7, 0x43}, {0x0394, 0x44}, {0x0395, 0x45},
    {0x03A6, 0x46}, {0x0393, 0x47}, {0x0397, 0x48}, {0x0399, 0x49}, {0x03D1, 0x4A}, {0x039A, 0x4B},
    {0x039B, 0x4C}, {0x039C, 0x4D}, {0x039D, 0x4E}, {0x039F, 0x4F}, {0x03A0, 0x50}, {0x0398, 0x51},
    {0x03A1, 0x52}, {0x03A3, 0x53}, {0x03A4, 0x54}, {0x03A5, 0x55}, {0x03C2, 0x56}, {0x03A9, 0x57},
    {0x039E, 0x58}, {0x03A8, 0x59}, {0x0396, 0x5A}, {0x2234, 0x5C}, {0x22A5, 0x5E}, {0xF8E5, 0x60},
    {0x03B1, 0x61}, {0x03B2, 0x62}, {0x03C7, 0x63}, {0x03B4, 0x64}, {0x03B5, 0x65}, {0x03C6, 0x66},
    {0x03B3, 0x67}, {0x03B7, 0x68}, {0x03B9, 0x69}, {0x03D5, 0x6A}, {0x03BA, 0x6B}, {0x03BB, 0x6C},
    {0x03BC, 0x6D}, {0x03BD, 0x6E}, {0x03BF, 0x6F}, {0x03C0, 0x70}, {0x03B8, 0x71}, {0x03C1, 0x72},
    {0x03C3, 0x73}, {0x03C4, 0x74}, {0x03C5, 0x75}, {0x03D6, 0x76}, {0x03C9, 0x77}, {0x03BE, 0x78},
    {0x03C8, 0x79}, {0x03B6, 0x7A}, {0x223C, 0x7E},
    {0x20AC, 0xA0}, {0x03D2, 0xA1}, {0x2032, 0xA2}, {0x2264, 0xA3}, {0x2044, 0xA4}, {0x221E, 0xA5},
    {0x0192, 0xA6}, {0x2663, 0xA7}, {0x2666, 0xA8}, {0x2665, 0xA9}, {0x2660, 0xAA}, {0x2194, 0xAB},
    {0x2190, 0xAC}, {0x2191, 0xAD}, {0x2192, 0xAE}, {0x2193, 0xAF}, {0x2033, 0xB2}, {0x2265, 0xB3},
    {0x00D7, 0xB4}, {0x221D, 0xB5}, {0x2202, 0xB6}, {0x2022, 0xB7}, {0x00F7, 0xB8}, {0x2260, 0xB9},
    {0x2261, 0xBA}, {0x2248, 0xBB}, {0x2026, 0xBC}, {0xF8E6, 0xBD}, {0xF8E7, 0xBE}, {0x21B5, 0xBF},
    {0x2135, 0xC0}, {0x2111, 0xC1}, {0x211C, 0xC2}, {0x2118, 0xC3}, {0x2297, 0xC4}, {0x2295, 0xC5},
    {0x2205, 0xC6}, {0x2229, 0xC7}, {0x222A, 0xC8}, {0x2283, 0xC9}, {0x2287, 0xCA}, {0x2284, 0xCB},
    {0x2282, 0xCC}, {0x2286, 0xCD}, {0x2208, 0xCE}, {0x2209, 0xCF}, {0x2220, 0xD0}, {0x2207, 0xD1},
    {0xF6DA, 0xD2}, {0xF6D9, 0xD3}, {0xF6DB, 0xD4}, {0x220F, 0xD5}, {0x221A, 0xD6}, {0x22C5, 0xD7},
    {0x00AC, 0xD8}, {0x2227, 0xD9}, {0x2228, 0xDA}, {0x21D4, 0xDB}, {0x21D0, 0xDC}, {0x21D1, 0xDD},
    {0x21D2, 0xDE}, {0x21D3, 0xDF}, {0x25CA, 0xE0}, {0x2329, 0xE1}, {0xF8E8, 0xE2}, {0xF8E9, 0xE3},
    {0xF8EA, 0xE4}, {0x2211, 0xE5}, {0xF8EB, 0xE6}, {0xF8EC, 0xE7}, {0xF8ED, 0xE8}, {0xF8EE, 0xE9},
    {0xF8EF, 0xEA}, {0xF8F0, 0xEB}, {0xF8F1, 0xEC}, {0xF8F2, 0xED}, {0xF8F3, 0xEE}, {0xF8F4, 0xEF},
    {0x232A, 0xF1}, {0x222B, 0xF2}, {0x2320, 0xF3}, {0xF8F5, 0xF4}, {0x2321, 0xF5}, {0xF8F6, 0xF6},
    {0xF8F7, 0xF7}, {0xF8F8, 0xF8}, {0xF8F9, 0xF9}, {0xF8FA, 0xFA}, {0xF8FB, 0xFB}, {0xF8FC, 0xFC},
    {0xF8FD, 0xFD}, {0xF8FE, 0xFE},
};
static_assert(std::size(kSymbolMappings) == 154);

// Characters that also occur in ordinary text set in the Symbol font (the
// multiplication and division signs, the negation) and so do not show
// that a text was saved in Unicode.
constexpr char16_t kAmbiguousSymbolCharacters[] = {0x00AC, 0x00D7, 0x00F7};

const SymbolMapping* findSymbolMapping(QChar c)
{
    for (const SymbolMapping& mapping : kSymbolMappings) {
        if (mapping.unicode == c.unicode())
            return &mapping;
    }
    return nullptr;
}

bool isConversionTrigger(QChar c)
{
    for (char16_t ambiguous : kAmbiguousSymbolCharacters) {
        if (ambiguous == c.unicode())
            return false;
    }
    return findSymbolMapping(c) != nullptr;
}

bool isSymbolFamily(const CString& family)
{
    return family.compareNoCase(kSymbolFamily) == 0;
}

// A family name made safe as a single-quoted CSS string inside a
// double-quoted HTML attribute: nothing in it can end the string, the
// declaration or the attribute.
CString cssFamilyString(const CString& family)
{
    CString result;
    for (int i = 0; i < family.length(); ++i) {
        const auto c = static_cast<unsigned char>(family.charAt(i));
        if (c < 0x20 || c == 0x7F)
            continue;
        switch (c) {
        case '\\': result += "\\5c "; break;
        case '\'': result += "\\27 "; break;
        case '"': result += "&quot;"; break;
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        default: result += static_cast<char>(c); break;
        }
    }
    return result;
}

// size / 12 to the nearest hundredth, without a leading zero: 10 points
// give ".83".
CString emSizeText(int size)
{
    const double em = roundToFraction(static_cast<double>(size) / MFancyText::kDefaultSize, kEmFractions);
    CString text;
    text.format("%g", em);
    if (text.startsWith("0."))
        text.deleteChars(0, 1);
    else if (text.startsWith("-0."))
        text.deleteChars(1, 1);
    return text;
}

} // namespace

MFancyText::MFancyText() = default;

MFancyText::MFancyText(const CString& text, int styleFlags, int size, const CString& family, int color)
    : m_text(text), m_styleFlags(styleFlags), m_size(size), m_family(family), m_color(color)
{
}

MFancyText::MFancyText(const CString& text, const QFont& font)
    : m_text(text),
      m_styleFlags(0),
      m_size(std::abs(font.pixelSize()) / kTwentiethsPerPoint),
      m_family(CString::fromQString(font.family())),
      m_color(kBlack)
{
    if (font.style() != QFont::StyleNormal)
        m_styleFlags |= StyleItalic;
    if (font.underline())
        m_styleFlags |= StyleUnderline;
    if (readsAsBold(font))
        m_styleFlags |= StyleBold;
}

MFancyText::MFancyText(const MFancyText& other)
    : CObject(other),
      MPrintable(other),
      m_text(other.m_text),
      m_styleFlags(other.m_styleFlags),
      m_size(other.m_size),
      m_family(other.m_family),
      m_color(other.m_color)
{
}

MFancyText::~MFancyText() = default;

MFancyText& MFancyText::assign(const MFancyText& other)
{
    m_text = other.m_text;
    m_styleFlags = other.m_styleFlags;
    m_size = other.m_size;
    m_family = other.m_family;
    m_color = other.m_color;
    return *this;
}

bool MFancyText::equals(const MFancyText& other) const
{
    return m_text == other.m_text && m_styleFlags == other.m_styleFlags && m_size == other.m_size
           && m_family == other.m_family && m_color == other.m_color;
}

QFont MFancyText::font() const
{
    QFont result = cachedTimesFont();
    result.setFamily(m_family.toQString());
    if (m_size > 0)
        result.setPixelSize(std::min(m_size, kMaxDrawnSize) * kTwentiethsPerPoint);
    result.setItalic((m_styleFlags & StyleItalic) != 0);
    result.setWeight((m_styleFlags & StyleBold) ? QFont::Bold : QFont::Normal);
    result.setUnderline((m_styleFlags & StyleUnderline) != 0);
    return result;
}

MFancyText MFancyText::makeHighlight(const CString& text)
{
    return MFancyText(text, kHighlightFlags, kDefaultSize, kDefaultFamily, kHighlightColor);
}

bool MFancyText::isHighlight() const
{
    return m_styleFlags == kHighlightFlags && m_size == kDefaultSize && m_color == kHighlightColor
           && m_family.compareNoCase(kDefaultFamily) == 0;
}

bool MFancyText::isPlainTimes() const
{
    return m_styleFlags == 0 && m_size == kDefaultSize && m_color == kBlack
           && m_family.compareNoCase(kDefaultFamily) == 0;
}

CString MFancyText::specialMarkup(int format) const
{
    struct SpecialText {
        const char* text;
        const char* latex;
        const char* asciiMath;
    };
    static constexpr SpecialText kSpecialTexts[] = {
        {" = ", " \\(\\;=\\;\\) ", "`=`"},
        {"\u00B1", "\\(\\pm\\)", "\u00B1"},
        {"\u00B1 ", "\\(\\pm\\:\\)", "\u00B1 "},
    };

    if (format != MarkupLatex && format != MarkupAsciiMath && format != MarkupShorter)
        return CString();
    if (m_styleFlags != 0 || !isSymbolFamily(m_family) || m_size != kDefaultSize || m_color != kBlack)
        return CString();
    for (const SpecialText& special : kSpecialTexts) {
        if (m_text == special.text)
            return format == MarkupLatex ? special.latex : special.asciiMath;
    }
    return CString();
}

bool MFancyText::supportsMarkup(int format) const
{
    if (!isSymbolFamily(m_family))
        return true;
    return !specialMarkup(format).isEmpty();
}

CString MFancyText::cssDeclarations() const
{
    CString css;
    if (m_styleFlags & StyleBold)
        css += "font-weight:bold;";
    if (m_styleFlags & StyleItalic)
        css += "font-style:italic;";
    const bool underline = (m_styleFlags & StyleUnderline) != 0;
    const bool overline = (m_styleFlags & StyleOverline) != 0;
    if (underline && overline)
        css += "text-decoration:underline overline;";
    else if (underline)
        css += "text-decoration:underline;";
    else if (overline)
        css += "text-decoration:overline;";
    if (m_family.compareNoCase(kDefaultFamily) != 0) {
        if (m_family.compareNoCase("Arial") == 0)
            css += "font-family:Arial,Helvetica,sans-serif;";
        else
            css += "font-family:'" + cssFamilyString(m_family) + "';";
    }
    if (m_size != kDefaultSize)
        css += "font-size:" + emSizeText(m_size) + "em;";
    if (m_color != kBlack)
        css += "color:" + colorToCssText(m_color) + ";";
    css.trimRightChar(';');
    return css;
}

CString MFancyText::delimitedMarkup(int format) const
{
    if (m_text.isEmpty())
        return CString();
    const CString special = specialMarkup(format);
    if (!special.isEmpty())
        return special;
    const CString escaped = escapeMarkupHtml(m_text);
    if (isPlainTimes())
        return escaped;
    return "<span style=\"" + cssDeclarations() + "\">" + escaped + "</span>";
}

MExtent& MFancyText::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    QFont textFont = font();
    QString shown = m_text.toQString();
    // The text primitive reads Symbol codes only in legacy symbol mode; in
    // Unicode mode they are shown as the characters they stand for, in the
    // font symbols use in that mode, so that a pi never prints as "p".
    if (unicodeSymbolMode() && isSymbolFont(textFont)) {
        textFont = symbolFont(textFont, textFont.style());
        for (QChar& c : shown)
            c = symbolEncodingToUnicode(c);
    }
    const int startX = position.x;
    {
        MDrawStateGuard guard(context);
        QPainter* painter = context.painter();
        QPen pen = painter->pen();
        pen.setColor(colorFromColorRef(m_color));
        painter->setPen(pen);
        context.drawText(extent, textFont, shown, position, measureOnly);
    }

    const int height = extent.height();
    const int descent = extent.descent();
    const int trim = height / kHeightTrimDivisor;
    const bool italicTail = (m_styleFlags & StyleItalic) && m_text.findChar(kItalicTailCharacter) >= 0;
    if (m_text.findOneOf(kDescendingCharacters) >= 0) {
        extent.setHeight(height - trim);
    } else if (!italicTail) {
        extent.setHeight(height - trim - descent);
        extent.setDescent(0);
    }

    if ((m_styleFlags & StyleOverline) && !measureOnly) {
        MDrawStateGuard guard(context);
        QPainter* painter = context.painter();
        QPen pen = painter->pen();
        pen.setColor(colorFromColorRef(m_color));
        pen.setWidth(roundToInt(kOverlinePenWidthAtDefaultSize * std::abs(fontPixelSize(textFont))
                                / kDefaultFontPixelSize));
        painter->setPen(pen);
        const int y = position.y + extent.ascent() * kOverlineRaiseNumerator / kOverlineRaiseDenominator;
        context.drawLine(startX, y, position.x, y);
    }
    return extent;
}

void MFancyText::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeString(m_text);
        ar.writeInt(m_styleFlags);
        ar.writeInt(m_size);
        ar.writeString(m_family);
        ar.writeInt(m_color);
        return;
    }
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    ar.readString(m_text);
    m_styleFlags = ar.readInt();
    m_size = ar.readInt();
    ar.readString(m_family);
    m_color = ar.readInt();
    if (m_family == kSymbolFamily)
        convertSymbolTextFromUnicode();
}

void MFancyText::convertSymbolTextFromUnicode()
{
    QString text = m_text.toQString();
    bool triggered = false;
    for (QChar c : text) {
        if (isConversionTrigger(c)) {
            triggered = true;
            break;
        }
    }
    if (!triggered)
        return;
    for (QChar& c : text) {
        if (const SymbolMapping* mapping = findSymbolMapping(c))
            c = QChar(mapping->code);
    }
    m_text = CString::fromQString(text);
}
