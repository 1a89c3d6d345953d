/*
 * Measures or draws one number at a baseline position, with a layout chosen by the number's kind:
 * sign and digits, a stacked fraction, a whole part beside a fraction, or the error text.
 * Measuring and drawing run through the same statements, with measureOnly handed down to the text
 * calls, so both add up the same extents. When drawing, the shared position moves right from piece
 * to piece, so the pieces must be issued in reading order.
 */
#include "math/values/MNumber.h"

#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"

#include <QFont>

#include <cstdlib>

namespace {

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

// top over bottom as the expression engine draws the quotient of two
// integer terms, so a number's fraction and a typed one look alike.
MExtent drawStackedFraction(MDrawContext& context, IntPoint& position, const QFont& font, int64_t top,
                            int64_t bottom, bool hideSign, bool hideOne, int measureOnly)
{
    MExpression quotient(ExpressionQuotient, new MExpression(int(top)), new MExpression(int(bottom)));
    MExtent extent;
    return quotient.drawNode(extent, context, position, font, false, hideSign, hideOne, measureOnly, false);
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
        // hideOne is passed as false here and for the fraction below, so the 1 of 1 1/2 stays
        // visible even when the caller hides units.
        extent += drawSignedDigits(context, position, digitFont, whole, hideSign, false, measureOnly);
        const int halfSpace = context.spaceWidth(font) / 2;
        extent.grow(halfSpace, 0, 0);
        // Text calls advance the position themselves, but this gap is not text and has to be
        // stepped over by hand. While measuring, the position must stay where it was.
        if (!measureOnly)
            position.x += halfSpace;
        extent += drawStackedFraction(context, position, font, properRemainder(), m_denominator, false, false,
                                      measureOnly);
        break;
    }
    case Fraction:
        extent += drawStackedFraction(context, position, font, m_numerator, m_denominator, hideSign, hideOne,
                                      measureOnly);
        break;
    case Integer:
        // An imaginary 1 or -1 shows no digit, whatever hideOne says. The break leads to the code
        // after the switch, which adds the i, giving i or -i.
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
        // Returning here skips the i below, so the error text stands alone even when the imaginary
        // flag is set.
        return context.drawText(extent, font, QString::fromLatin1(kErrorText), position, measureOnly);
    }
    if (m_imaginary)
        extent += context.drawText(part, italicFont(font), QStringLiteral("i"), position, measureOnly);
    return extent;
}

MExtent& MNumber::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    // Both hide flags are 0, so a number drawn by itself keeps its minus sign and its ones.
    return drawNumber(extent, context, position, cachedTimesFont(), 0, 0, measureOnly);
}
