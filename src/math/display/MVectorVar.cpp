#include "math/display/MVectorVar.h"

#include "core/CArchive.h"
#include "core/TextUtilities.h"
#include "geometry/MLineSegment.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MMathObject.h"
#include "math/values/MNumber.h"
#include "math/values/MTerm.h"
#include "math/values/MarkupHelpers.h"
#include "model/MPreferences.h"
#include "platform/FontSetup.h"

#include <QFontMetrics>

#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MVectorVar, CObject, MVectorVar::kSchema)

namespace {

constexpr int kNameHashFactor = 1001;
constexpr uint32_t kSymbolHashFactor = 100013;
constexpr uint32_t kSubscriptHashFactor = 9;

// The symbol code of mu, whose bold glyph leans into what follows.
constexpr int kMuCode = 14;
constexpr int kBoldWeight = 700;

// Bold-style spacing, as fractions of a space.
constexpr int kBoldJLeadDivisor = 5;       // s / 5 before j
constexpr int kBoldFTrailNumerator = 2;    // 2 s / 5 after f
constexpr int kBoldFTrailDivisor = 5;
constexpr int kBoldNarrowTrailDivisor = 10; // s / 10 after k, K, R and mu

// The arrow runs a space above the ink and reaches 7/12 of a space past it.
constexpr int kArrowOverhangNumerator = 7;
constexpr int kArrowOverhangDivisor = 12;
// The arrow is a figure segment: solid with square caps, a small end
// arrowhead, the line stopping short of the arrowhead's tip.
constexpr int kArrowPenStyle = 0x100;
constexpr double kArrowheadSize = 0.4;
constexpr bool kShortenForArrowhead = true;


// 0x00BBGGRR, as figures keep colours.
int colorRefOf(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

bool arrowPreference()
{
    return currentPreferences().vectorStyle == MPreferences::kVectorArrow;
}

bool isAlphanumericName(const CString& name)
{
    for (int k = 0; k < name.length(); ++k) {
        const char c = name.charAt(k);
        if (!isAlpha(c) && !(c >= '0' && c <= '9'))
            return false;
    }
    return true;
}

// A name of letters and digits goes into markup as it is; anything else is
// set as escaped text so that it cannot break or inject into the markup.
CString nameMarkup(int format, const CString& name)
{
    return isAlphanumericName(name) ? name : textMarkup(format, name);
}

// The ink of Unicode text relative to its origin, y pointing down as in the
// font metrics, measured in the faces that really show it.
QRect inkBox(const QFont& font, const QString& text)
{
    QRect ink;
    int advance = 0;
    for (const FaceRun& run : platformRuns(font, text)) {
        const QFontMetrics metrics(run.face);
        QRect box = run.text.size() == 1 ? metrics.boundingRect(run.text.front()) : metrics.boundingRect(run.text);
        ink |= box.translated(advance, 0);
        advance += metrics.horizontalAdvance(run.text);
    }
    return ink;
}

} // namespace

// --- Construction ------------------------------------------------------------------------------

MVectorVar::MVectorVar() = default;

MVectorVar::MVectorVar(const MVectorVar& other)
    : CObject(), MPrintable(other), m_symbol(other.m_symbol), m_name(other.m_name)
{
}

MVectorVar::MVectorVar(const CString& text)
{
    setFromText(text);
}

MVectorVar::MVectorVar(int symbolCode, MMathObject* subscript)
    : m_symbol(char(symbolCode), 1, subscript)
{
}

MVectorVar::~MVectorVar() = default;

MVectorVar& MVectorVar::assign(const MVectorVar& other)
{
    if (this != &other) {
        m_symbol = other.m_symbol;
        m_name = other.m_name;
    }
    return *this;
}

bool MVectorVar::setFromText(const CString& text)
{
    if (text.length() == 1 && isAlpha(text.charAt(0))) {
        m_symbol = MVariablePower(text.charAt(0), 1);
        m_name = CString();
        return true;
    }
    MTerm term;
    if (term.parse(text.c_str()) && term.coefficient() == MNumber(1) && term.variables().count() == 1) {
        const MVariablePower& entry = term.variables().entries().front();
        if (entry.exponent() == 1) {
            m_symbol = entry;
            m_name = CString();
            return true;
        }
    }
    if (text.length() >= 2 && isAlpha(text.charAt(0))) {
        m_name = text;
        return true;
    }
    return false;
}

// --- Comparison and queries --------------------------------------------------------------------

bool MVectorVar::equals(const MVectorVar& other) const
{
    if (!m_name.isEmpty() || !other.m_name.isEmpty())
        return m_name.compare(other.m_name) == 0;
    return m_symbol.exponent() == other.m_symbol.exponent() && m_symbol.sameVariable(other.m_symbol);
}

int MVectorVar::hash() const
{
    if (!m_name.isEmpty())
        return int(uint32_t(m_name.simpleHash()) * uint32_t(kNameHashFactor));
    uint32_t value = uint32_t(uint8_t(m_symbol.symbol())) * kSymbolHashFactor;
    if (const MMathObject* subscript = m_symbol.subscript())
        value -= kSubscriptHashFactor * uint32_t(subscript->hash());
    return int(value);
}

bool MVectorVar::isValid() const
{
    return !m_name.isEmpty() || (uint8_t(m_symbol.symbol()) > 0 && m_symbol.exponent() == 1);
}

bool MVectorVar::hasSubscript() const
{
    return m_name.isEmpty() && m_symbol.subscript();
}

bool MVectorVar::isFlat() const
{
    if (!m_name.isEmpty() || arrowPreference())
        return false;
    return m_symbol.isPlain();
}

bool MVectorVar::containsCode(int code) const
{
    return uint8_t(m_symbol.symbol()) == code || m_symbol.subscriptContainsCode(code);
}

bool MVectorVar::numericValue(double& value) const
{
    if (const MMathObject* subscript = m_symbol.subscript())
        return subscript->maxNumericValue(value);
    value = 0.0;
    return true;
}

void MVectorVar::invalidateLayout()
{
    if (MMathObject* subscript = m_symbol.subscript())
        subscript->invalidateLayout();
}

bool MVectorVar::usesArrow() const
{
    return arrowPreference() || !m_name.isEmpty();
}

// --- Text and markup ---------------------------------------------------------------------------

CString MVectorVar::typedText() const
{
    if (!m_name.isEmpty())
        return "vector(" + m_name + ")";
    return "vector(" + MTerm(m_symbol).typedText() + ")";
}

CString MVectorVar::plainText() const
{
    return m_name.isEmpty() ? m_symbol.text() : m_name;
}

bool MVectorVar::supportsMarkup(int format) const
{
    if (m_name.isEmpty())
        return m_symbol.supportsMarkup(format);
    return markupHasNoGrouping(format, nameMarkup(format, m_name));
}

CString MVectorVar::markup(int format) const
{
    const bool arrow = usesArrow();
    if (format == MarkupLatex) {
        if (!m_name.isEmpty()) {
            const CString name = nameMarkup(format, m_name);
            return (m_name.length() == 2 ? "\\vec{" : "\\overrightarrow{") + name + "}";
        }
        const CString symbol = m_symbol.markup(format);
        if (arrow)
            return symbol.length() == 1 ? joinMarkup(format, "\\vec", symbol) : "\\vec{" + symbol + "}";
        if (m_symbol.isSymbol())
            return "\\boldsymbol{" + symbol + "}";
        return joinMarkup(format, "{\\bf", symbol + "}");
    }

    const CString inner = m_name.isEmpty() ? m_symbol.markup(format) : nameMarkup(format, m_name);
    const char* command = arrow ? "vec" : "bb";
    if (isAsciiMathAtom(inner, false, false))
        return joinMarkup(format, command, inner);
    return command + ("(" + inner + ")");
}

QList<MPrintable*> MVectorVar::children() const
{
    if (const MMathObject* subscript = m_symbol.subscript())
        return subscript->children();
    return {};
}

// --- Drawing -----------------------------------------------------------------------------------

MExtent& MVectorVar::drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                                  int measureOnly)
{
    const bool arrowStyle = arrowPreference();
    const bool arrow = usesArrow();
    const int code = uint8_t(m_symbol.symbol());
    // With a name the symbol is left over from earlier; the name's own first
    // and last letters decide the spacing around it.
    const int leadingCode = m_name.isEmpty() ? code : uint8_t(m_name.charAt(0));
    const int trailingCode = m_name.isEmpty() ? code : uint8_t(m_name.charAt(m_name.length() - 1));

    const QFont symbolFace = symbolFont(font, QFont::StyleNormal);
    QFont boldSymbolFace = symbolFace;
    QFont letterFace;
    if (arrow) {
        letterFace = italicFont(font);
    } else {
        letterFace = font;
        letterFace.setWeight(QFont::Weight(kBoldWeight));
        boldSymbolFace.setWeight(QFont::Weight(kBoldWeight));
    }

    // Everything is laid out along `cursor`; the caller's position moves
    // only when drawing.
    IntPoint cursor = position;
    MExtent total;
    const auto advance = [&](int width) {
        total.grow(width, 0, 0);
        cursor.x += width;
    };

    const int space = context.spaceWidth(letterFace);
    int leading = 0;
    if (arrowStyle)
        leading = leadingLetterSpace(space, leadingCode);
    else if (leadingCode == 'j')
        leading = space / kBoldJLeadDivisor;
    advance(leading);

    // Step 3: the text and the face it is set in; theta and phi lean with
    // the arrow.
    const QFont italicSymbolFace = symbolFont(font, QFont::StyleItalic);
    QString text;
    const QFont* face = &letterFace;
    if (!m_name.isEmpty()) {
        text = m_name.toQString();
    } else {
        text = m_symbol.glyphText();
        if (m_symbol.isSymbol())
            face = arrow && symbols::isItalicGlyph(code) ? &italicSymbolFace : &boldSymbolFace;
    }

    const MExtent plus = context.measureText(symbolFace, QStringLiteral("+"));
    const int textLeft = cursor.x;
    MExtent glyph = context.measureText(*face, text);
    if (!measureOnly) {
        IntPoint at = cursor;
        if (m_name.isEmpty() && code == SymbolCodeRaisedEllipsis)
            at.y += glyph.ascent() * kRaisedEllipsisPercent / 100;
        MExtent drawn;
        context.drawText(drawn, *face, text, at, 0);
    }
    total += MExtent(glyph.width(), plus.height(), plus.descent());
    cursor.x += glyph.width();

    // Step 4: the arrow a space above the ink.
    int arrowEnd = 0;
    if (arrow) {
        // In the symbol font's own encoding the metrics need the Unicode text
        // the face really shows.
        QString inkText = text;
        if (!unicodeSymbolMode() && isSymbolFont(*face)) {
            for (QChar& c : inkText)
                c = symbolEncodingToUnicode(c);
        }
        const QRect ink = inkBox(*face, inkText);
        const int overhang = space * kArrowOverhangNumerator / kArrowOverhangDivisor;
        arrowEnd = leading + ink.right() + 1 + overhang;
        // The arrow's origin: the ink's left edge at the ink's top (y up).
        const IntPoint arrowOrigin(textLeft + ink.left(), position.y - ink.top());
        MLineSegment arrowShape(0.0, double(space), double(ink.width() + overhang), double(space), CString());
        arrowShape.segment()->style().setPenStyle(kArrowPenStyle);
        arrowShape.addEndArrow(kArrowheadSize, kShortenForArrowhead);
        // Tall letters would put the arrowhead above the "+" height; the
        // extent keeps all the ink inside it.
        int left = 0;
        int right = 0;
        int bottom = 0;
        int top = 0;
        // Measured from the baseline, so that where it is drawn cannot change
        // how the coordinates round.
        if (arrowShape.getExtent(IntPoint(0, -ink.top()), left, right, bottom, top, true)) {
            const int arrowTop = top + ruleThickness(font);
            if (total.ascent() < arrowTop)
                total.setAscent(arrowTop);
        }
        if (!measureOnly) {
            arrowShape.setColorRecursively(colorRefOf(context.painter()->pen().color()));
            arrowShape.drawElement(context, arrowOrigin, false);
        }
    }

    // Step 5: trailing space.
    int trailing = 0;
    if (arrowStyle) {
        trailing = trailingLetterSpace(space, trailingCode);
    } else if (trailingCode == 'f') {
        trailing = kBoldFTrailNumerator * space / kBoldFTrailDivisor;
    } else if (trailingCode == 'k' || trailingCode == 'K' || trailingCode == 'R' || trailingCode == kMuCode) {
        trailing = space / kBoldNarrowTrailDivisor;
    }
    advance(trailing);

    // Step 6: the subscript, its top a script space above the baseline.
    if (MMathObject* subscript = m_name.isEmpty() ? m_symbol.subscript() : nullptr) {
        const int scriptSpace = context.spaceWidth(scriptFont(symbolFace));
        subscript->setFontSize(exponentRaise(font));
        MExtent subscriptExtent;
        subscript->measure(subscriptExtent, nullptr);
        if (!measureOnly) {
            IntPoint at(cursor.x, cursor.y + scriptSpace - subscriptExtent.ascent());
            MExtent drawn;
            subscript->draw(drawn, context, at, 0);
        }
        total += MExtent(0, 0, subscriptExtent.height() - scriptSpace);
        advance(subscriptExtent.width());
    }

    // Step 7: the arrow never sticks out past the advance.
    if (arrow && total.width() < arrowEnd)
        advance(arrowEnd - total.width());

    if (!measureOnly)
        position.x = cursor.x;
    extent = total;
    return extent;
}

MExtent& MVectorVar::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    return drawWithFont(extent, context, position, cachedTimesFont(), measureOnly);
}

// --- Archive record ----------------------------------------------------------------------------

void MVectorVar::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar << m_symbol;
        ar.writeString(m_name);
        return;
    }
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    ar >> m_symbol;
    ar.readString(m_name);
}
