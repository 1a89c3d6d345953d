// Typed text, markup and drawing of variable products.

#include "math/values/MVariableList.h"

#include "core/TextUtilities.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MTerm.h"
#include "math/values/MarkupHelpers.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// Typed text writes a power as its factor repeated. Past this many factors
// in one product the powers are written with "^" instead, so that a huge
// exponent cannot make a huge text.
constexpr int64_t kMaxRepeatedFactors = 1000;


// The box, in fractions of the font's pixel size s.
constexpr int kBoxInsetDivisor = 16;        // left edge after s/16
constexpr int kBoxWidthNumerator = 14;      // 14s/20 wide
constexpr int kBoxWidthDenominator = 20;
constexpr int kBoxRaiseDivisor = 12;        // bottom edge s/12 below the baseline, corner radius s/12
constexpr int kBoxHeightNumerator = 11;     // 11s/12 tall
constexpr int kBoxHeightDenominator = 12;
constexpr int kBoxThinPenDivisor = 24;      // pen s/24, or s/12 for bold fonts
constexpr int kBoxThickPenDivisor = 12;
constexpr int kBoxThinPenMaxWeight = 500;

bool isDifferentialVariable(char symbol)
{
    return symbol == 'x' || symbol == 'y' || symbol == 'z' || symbol == 't';
}

// The box symbol: a rounded outline in the current pen colour. Returns its
// advance, and moves the pen by it when drawing.
int drawBox(MDrawContext& context, IntPoint& position, const QFont& font, int measureOnly)
{
    const int s = std::abs(fontPixelSize(font));
    const int inset = s / kBoxInsetDivisor;
    const int width = kBoxWidthNumerator * s / kBoxWidthDenominator;
    const int advance = width + 2 * inset;
    if (measureOnly)
        return advance;

    const int left = position.x + inset;
    const int bottom = position.y - s / kBoxRaiseDivisor;
    const int height = kBoxHeightNumerator * s / kBoxHeightDenominator;
    const int radius = s / kBoxRaiseDivisor;
    const int penWidth = font.weight() <= kBoxThinPenMaxWeight ? s / kBoxThinPenDivisor : s / kBoxThickPenDivisor;

    QPainter* painter = context.painter();
    MDrawStateGuard guard(context);
    QPen pen = painter->pen();
    pen.setWidth(penWidth);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(left, bottom, width, height), radius, radius);
    position.x += advance;
    return advance;
}

} // namespace

// --- Typed text -------------------------------------------------------------------------------

namespace {

// Where a piece of typed text between two "*" begins, and whether a named
// symbol is meant to stand there.
struct TypedPiece
{
    int start;
    bool symbol;
};

// Writes `prefix`, then the factors of the entries with a positive
// exponent, the first from entry `first` on and the rest wrapping round.
// False when the term reader would take the letters at the start of some
// piece for a named symbol that is not there: m·u written "mu" reads as μ,
// i·o·t·a after the coefficient 2 as 2ι.
bool writeTypedFactors(const MVariableEntries& entries, const CString& prefix, size_t first,
                       bool joinAll, CString& text)
{
    int64_t factors = 0;
    for (const MVariablePower& entry : entries)
        factors += std::max(entry.exponent(), 0);
    const bool repeat = factors <= kMaxRepeatedFactors;

    // Written into a buffer that grows by doubling, and copied out once: a
    // term's letters, each repeated up to its exponent, run to hundreds.
    std::string out(prefix.data(), size_t(prefix.length()));
    std::vector<TypedPiece> pieces = {{0, false}};
    bool firstFactor = true;
    // The i of an imaginary coefficient would run into a name after it.
    bool previousNeedsJoin = !prefix.isEmpty() && isAlpha(prefix.charAt(prefix.length() - 1));
    for (size_t k = 0; k < entries.size(); ++k) {
        const MVariablePower& entry = entries[(first + k) % entries.size()];
        if (entry.exponent() <= 0)
            continue;
        const int code = uint8_t(entry.symbol());
        const CString factor =
            (entry.isSymbol() ? symbolName(code) : CString(entry.symbol())) + entry.subscriptTypedText();
        const int32_t copies = repeat ? entry.exponent() : 1;
        for (int32_t n = 0; n < copies; ++n) {
            // Side by side unless a name or a subscript would run into the
            // next factor; each variable its own piece with joinAll.
            const bool join = firstFactor
                ? previousNeedsJoin && entry.isSymbol()
                : previousNeedsJoin || entry.isSymbol() || !repeat || (joinAll && n == 0);
            if (join) {
                out += '*';
                pieces.push_back({int(out.size()), entry.isSymbol()});
            } else if (firstFactor) {
                pieces.front().symbol = entry.isSymbol();
            }
            out.append(factor.data(), size_t(factor.length()));
            firstFactor = false;
            previousNeedsJoin = entry.isSymbol() || entry.subscript();
        }
        if (!repeat && entry.exponent() != 1)
            out += "^" + std::to_string(entry.exponent());
    }
    text = CString(out.data(), int(out.size()));
    for (const TypedPiece& piece : pieces) {
        if (!piece.symbol && MTerm::readsLeadingSymbol(text.data() + piece.start, text.length() - piece.start))
            return false;
    }
    return true;
}

} // namespace

CString MVariableList::typedText(const CString& prefix) const
{
    // Another order of the same variables is the same term to the reader;
    // when every order spells a name, each variable stands on its own.
    CString text;
    for (size_t first = 0; first < std::max<size_t>(m_entries.size(), 1); ++first) {
        if (writeTypedFactors(m_entries, prefix, first, false, text))
            return text;
    }
    writeTypedFactors(m_entries, prefix, 0, true, text);
    return text;
}

// --- Markup -------------------------------------------------------------------------------------

CString MVariableList::variablesMarkup(int format) const
{
    CString text;
    const MVariablePower* previous = nullptr;
    for (const MVariablePower& entry : m_entries) {
        const CString piece = entry.markup(format);
        if (!previous)
            text = piece;
        else if (format == MarkupAsciiMath && previous->isBare('d') && previous->exponent() == 1
                 && isDifferentialVariable(entry.symbol()))
            text += piece; // "dx" stays one unit
        else
            text = joinMarkup(format, text, piece);
        previous = &entry;
    }
    return text;
}

// --- Drawing ------------------------------------------------------------------------------------

MExtent& MVariableList::drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                                     int measureOnly)
{
    extent.clear();
    if (m_entries.empty())
        return extent;

    const QFont letterFont = italicFont(font);
    const QFont symbolFace = symbolFont(font, QFont::StyleNormal);
    const QFont italicSymbolFace = symbolFont(font, QFont::StyleItalic);
    const QFont exponentFont = scriptFont(symbolFace);
    const int raise = scriptShift(font);
    const int scriptSpace = context.spaceWidth(exponentFont);
    const int letterSpace = context.spaceWidth(letterFont);
    const int subscriptSize = exponentRaise(font);
    // Every glyph gets the height of "+", so letters and symbols line up.
    const MExtent glyphHeight = context.measureText(symbolFace, QStringLiteral("+"));

    const IntPoint start = position;
    MExtent total;
    const auto advance = [&](int width) {
        total.grow(width, 0, 0);
        if (!measureOnly)
            position.x += width;
    };

    advance(leadingLetterSpace(letterSpace, uint8_t(m_entries.front().symbol())));

    for (size_t k = 0; k < m_entries.size(); ++k) {
        MVariablePower& entry = m_entries[k];
        const int code = uint8_t(entry.symbol());

        MExtent glyph;
        if (code == SymbolCodeBox) {
            glyph = MExtent(drawBox(context, position, font, measureOnly), 0, 0);
        } else if (code == SymbolCodeRaisedEllipsis) {
            glyph = context.measureText(symbolFace, entry.glyphText());
            if (!measureOnly) {
                IntPoint raised(position.x, position.y + glyph.ascent() * kRaisedEllipsisPercent / 100);
                MExtent drawn;
                context.drawText(drawn, symbolFace, entry.glyphText(), raised, 0);
                position.x += glyph.width();
            }
        } else if (entry.isSymbol()) {
            const QFont& face = symbols::isItalicGlyph(code) ? italicSymbolFace : symbolFace;
            context.drawText(glyph, face, entry.glyphText(), position, measureOnly);
        } else {
            context.drawText(glyph, letterFont, entry.glyphText(), position, measureOnly);
        }
        total += MExtent(glyph.width(), glyphHeight.height(), glyphHeight.descent());

        if (k + 1 == m_entries.size() || entry.exponent() != 1)
            advance(trailingLetterSpace(letterSpace, code));

        IntPoint subscriptPosition = measureOnly ? IntPoint(start.x + total.width(), start.y) : position;
        MExtent subscriptExtent;
        if (MMathObject* subscript = entry.subscript()) {
            subscript->setFontSize(subscriptSize);
            subscript->measure(subscriptExtent, nullptr);
            // The subscript's top stands a script space above the baseline.
            subscriptPosition.y += scriptSpace - subscriptExtent.ascent();
            if (!measureOnly) {
                MExtent drawn;
                subscript->draw(drawn, context, subscriptPosition, 0);
            }
            total += MExtent(0, 0, subscriptExtent.height() - scriptSpace);
        }

        if (entry.exponent() != 1) {
            // Subscript and exponent share one column after the glyph; the
            // exponent starts a third of a script space in.
            CString exponentText;
            exponentText.format("%d", entry.exponent());
            const int gap = scriptSpace / 3;
            MExtent exponentExtent;
            if (measureOnly) {
                exponentExtent = context.measureText(exponentFont, exponentText.toQString());
            } else {
                IntPoint exponentPosition(position.x + gap, position.y + raise);
                context.drawText(exponentExtent, exponentFont, exponentText.toQString(), exponentPosition, 0);
            }
            advance(std::max(subscriptExtent.width(), gap + exponentExtent.width()));
        } else if (entry.subscript()) {
            advance(subscriptExtent.width());
        }
    }

    extent = total;
    return extent;
}

MExtent& MVariableList::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    return drawWithFont(extent, context, position, cachedTimesFont(), measureOnly);
}
