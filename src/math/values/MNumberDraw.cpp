#include "math/values/MNumber.h"

#include "core/NumericUtilities.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdlib>

namespace {

// Built-up fractions: the bar reaches this far (units at pixel size 240)
// past the wider part on each side, and sits at this share of three fifths
// of the line height above the baseline.
constexpr int kFractionBarOverhang = 20;
constexpr int kBarRaiseNumerator = 9;
constexpr int kBarRaiseDenominator = 20;
// The gap after a leading minus, in quarters of a space.
constexpr int kLeadingMinusGapQuarters = 3;

MExtent drawMinusSign(MDrawContext& context, IntPoint& position, const QFont& digitFont, int measureOnly)
{
    MExtent extent;
    return context.drawText(extent, digitFont, symbolText(SymbolMinus), position, measureOnly);
}

// An integer in the digit font: the minus sign unless hidden, then the
// digits of the magnitude. Under hideOne a unit leaves its digit out but
// still draws the empty text, which keeps the font's height.
MExtent drawSignedDigits(MDrawContext& context, IntPoint& position, const QFont& digitFont, int64_t value,
                         bool hideSign, bool hideOne, int measureOnly)
{
    MExtent extent;
    if (value < 0 && !hideSign)
        extent += drawMinusSign(context, position, digitFont, measureOnly);
    const bool unit = value == 1 || value == -1;
    const QString digits = hideOne && unit ? QString() : QString::number(value < 0 ? -value : value);
    MExtent part;
    extent += context.drawText(part, digitFont, digits, position, measureOnly);
    return extent;
}

// top over bottom, laid out as the expression engine lays out a quotient of
// two integer terms: a minus sign in front when only the top is negative,
// both parts centred over each other and a bar across.
MExtent drawStackedFraction(MDrawContext& context, IntPoint& position, const QFont& font, int64_t top,
                            int64_t bottom, bool hideSign, int measureOnly)
{
    const QFont digitFont = symbolFont(font, QFont::StyleNormal);
    MExtent extent;
    bool hideTopSign = hideSign;
    if (top < 0 && bottom >= 0) {
        if (!hideSign) {
            extent += drawMinusSign(context, position, digitFont, measureOnly);
            const int gap = context.spaceWidth(font) * kLeadingMinusGapQuarters / 4;
            extent.grow(gap, 0, 0);
            if (!measureOnly)
                position.x += gap;
        }
        hideTopSign = true;
    }

    IntPoint origin = position;
    const MExtent topExtent = drawSignedDigits(context, origin, digitFont, top, hideTopSign, false, true);
    const MExtent bottomExtent = drawSignedDigits(context, origin, digitFont, bottom, false, false, true);
    const int width = std::max(topExtent.width(), bottomExtent.width());
    const int overhang = mulDivRound(kFractionBarOverhang, std::abs(fontPixelSize(font)), kDefaultFontPixelSize);
    const int numeratorGap = fractionNumeratorGap(context, font);
    const int denominatorGap = fractionDenominatorGap(context, font);

    if (!measureOnly) {
        IntPoint topPosition(position.x + (width - topExtent.width()) / 2 + overhang,
                             position.y + topExtent.descent() + numeratorGap);
        drawSignedDigits(context, topPosition, digitFont, top, hideTopSign, false, false);
        IntPoint bottomPosition(position.x + (width - bottomExtent.width()) / 2 + overhang,
                                position.y - denominatorGap - bottomExtent.ascent());
        drawSignedDigits(context, bottomPosition, digitFont, bottom, false, false, false);

        const int barY =
            position.y + fontLineHeightThreeFifths(font) * kBarRaiseNumerator / kBarRaiseDenominator;
        MPenGuard penGuard(context.painter());
        context.painter()->setPen(context.linePenForFont(font));
        context.drawLine(position.x, barY, position.x + width + 2 * overhang, barY);
        position.x += width + 2 * overhang;
    }

    extent += MExtent(width + 2 * overhang,
                      topExtent.height() + numeratorGap + denominatorGap + bottomExtent.height(),
                      bottomExtent.height() + denominatorGap);
    return extent;
}

} // namespace

MExtent& MNumber::drawNumber(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                             int hideSign, int hideOne, int measureOnly) const
{
    extent.clear();
    const QFont digitFont = symbolFont(font, QFont::StyleNormal);
    MExtent part;
    switch (m_kind) {
    case Decimal:
        if (m_decimalValue < 0 && !hideSign)
            extent += drawMinusSign(context, position, digitFont, measureOnly);
        extent += context.drawText(part, digitFont, decimalText().toQString(), position, measureOnly);
        break;
    case Mixed: {
        const int64_t whole = hideSign ? std::abs(wholePart()) : wholePart();
        extent += drawSignedDigits(context, position, digitFont, whole, hideSign, false, measureOnly);
        const int halfSpace = context.spaceWidth(font) / 2;
        extent.grow(halfSpace, 0, 0);
        if (!measureOnly)
            position.x += halfSpace;
        extent += drawStackedFraction(context, position, font, properRemainder(), m_denominator, false, measureOnly);
        break;
    }
    case Fraction:
        extent += drawStackedFraction(context, position, font, m_numerator, m_denominator, hideSign, measureOnly);
        break;
    case Integer:
        if (m_imaginary && m_integerValue == 1)
            break;
        if (m_imaginary && m_integerValue == -1) {
            if (!hideSign)
                extent += drawMinusSign(context, position, digitFont, measureOnly);
            break;
        }
        extent += drawSignedDigits(context, position, digitFont, m_integerValue, hideSign, hideOne, measureOnly);
        break;
    case Error:
        return context.drawText(extent, font, QString::fromLatin1(kErrorText), position, measureOnly);
    }
    if (m_imaginary)
        extent += context.drawText(part, italicFont(font), QStringLiteral("i"), position, measureOnly);
    return extent;
}

MExtent& MNumber::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    return drawNumber(extent, context, position, cachedTimesFont(), 0, 0, measureOnly);
}
