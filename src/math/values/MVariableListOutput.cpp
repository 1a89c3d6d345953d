// Typed text, markup and drawing of variable products.

#include "math/values/MVariableList.h"

#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MarkupHelpers.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <cstdlib>

namespace {

// Typed text writes a power as its factor repeated. Past this many factors
// in one product the powers are written with "^" instead, so that a huge
// exponent cannot make a huge text.
constexpr int64_t kMaxRepeatedFactors = 1000;

// The raised ellipsis sits this share of its ascent above the baseline.
constexpr int kRaisedEllipsisPercent = 21;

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

CString MVariableList::typedText() const
{
    int64_t factors = 0;
    for (const MVariablePower& entry : m_entries)
        factors += std::max(entry.exponent(), 0);
    const bool repeat = factors <= kMaxRepeatedFactors;

    CString text;
    bool first = true;
    bool previousNeedsJoin = false;
    for (const MVariablePower& entry : m_entries) {
        if (entry.exponent() <= 0)
            continue;
        const int code = uint8_t(entry.symbol());
        const CString factor =
            (entry.isSymbol() ? symbolName(code) : CString(entry.symbol())) + entry.subscriptTypedText();
        const bool needsJoin = entry.isSymbol() || entry.subscript();
        const int32_t copies = repeat ? entry.exponent() : 1;
        for (int32_t k = 0; k < copies; ++k) {
            // Side by side unless a name or a subscript would run into the next factor.
            if (!first && (previousNeedsJoin || entry.isSymbol() || !repeat))
                text += '*';
            text += factor;
            first = false;
            previousNeedsJoin = needsJoin;
        }
        if (!repeat && entry.exponent() != 1) {
            CString power;
            power.format("^%d", entry.exponent());
            text += power;
        }
    }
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
