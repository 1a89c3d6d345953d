// Typed text, markup and drawing of terms.

#include "math/values/MTerm.h"

#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MarkupHelpers.h"

#include <QFont>

namespace {

// A term whose only variable is the degree sign shows its coefficient in
// full: 1°, -1°, not °, -°.
bool isDegreesOnly(const MVariableList& variables)
{
    return variables.isSingle(char(SymbolCodeDegrees), 1);
}

} // namespace

CString MTerm::typedText() const
{
    return typedTextWithCoefficient(m_coefficient.toText());
}

CString MTerm::typedTextWithCoefficient(const CString& coefficientText) const
{
    bool hasFactors = false;
    CString reciprocals;
    for (const MVariablePower& entry : m_variables.entries()) {
        if (entry.exponent() > 0) {
            hasFactors = true;
        } else if (entry.exponent() < 0) {
            // A negative power has no place in a typed term; it is written
            // as a power node, its base grouped so that the exponent binds
            // to the whole name and subscript.
            CString power;
            power.format("^%d", entry.exponent());
            const int code = uint8_t(entry.symbol());
            reciprocals += "*(" + (entry.isSymbol() ? symbolName(code) : CString(entry.symbol()))
                + entry.subscriptTypedText() + ")" + power;
        }
    }
    CString text;
    if (m_coefficient == numberOne)
        text = hasFactors ? "" : "1";
    else if (m_coefficient == numberMinusOne)
        text = hasFactors ? "-" : "-1";
    else
        text = coefficientText;
    if (text == "1" && !reciprocals.isEmpty())
        return reciprocals.mid(1);
    return m_variables.typedText(text) + reciprocals;
}

CString MTerm::markupText(int format, int hideSign, int hideOne) const
{
    const bool hideUnit = hideOne || (!m_variables.isEmpty() && !isDegreesOnly(m_variables));
    const CString coefficientText = m_coefficient.markupText(format, hideSign, hideUnit ? 1 : 0);
    const CString productText = m_variables.variablesMarkup(format);
    return joinMarkup(format, coefficientText, productText);
}

CString MTerm::markup(int format) const
{
    return markupText(format, 0, 0);
}

MExtent& MTerm::drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                             int hideSign, int hideOne, int measureOnly)
{
    if (m_layoutCached && measureOnly) {
        extent = m_cachedExtent;
        return extent;
    }

    const bool hasVariables = !m_variables.isEmpty();
    const bool degreesOnly = isDegreesOnly(m_variables);
    MExtent total;
    MExtent part;
    if (m_coefficient == numberOne && (!hideOne || degreesOnly)) {
        if (!hasVariables || degreesOnly)
            total += m_coefficient.drawNumber(part, context, position, font, hideSign, hideOne, measureOnly);
    } else if (m_coefficient == numberMinusOne && hasVariables && !degreesOnly) {
        if (!hideSign)
            total += context.drawText(part, symbolFont(font, QFont::StyleNormal), symbolText(SymbolMinus), position,
                                      measureOnly);
    } else {
        // A unit under hideOne still draws its empty text, which keeps the
        // digit font's height.
        total += m_coefficient.drawNumber(part, context, position, font, hideSign, hideOne, measureOnly);
    }
    total += m_variables.drawWithFont(part, context, position, font, measureOnly);

    if (!m_layoutCached) {
        m_layoutCached = true;
        m_cachedExtent = total;
    }
    extent = m_cachedExtent;
    return extent;
}

MExtent& MTerm::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    return drawWithFont(extent, context, position, cachedTimesFont(), 0, 0, measureOnly);
}
