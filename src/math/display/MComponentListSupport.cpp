/*
 * Builds the text, markup and drawing of a comma-separated list in parentheses, and finds the
 * largest number in it. The functions keep no state: each walks the span in order and puts a
 * separator before every component but the first. In the drawing half, drawParenthesized runs
 * drawContents twice, first to measure and then with the caller's measureOnly.
 */
#include "math/display/MComponentListSupport.h"

#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MPrintable.h"
#include "math/values/MarkupHelpers.h"

#include <QFont>

#include <algorithm>

namespace componentListSupport {

bool maxNumericValue(std::span<const MExpression* const> components, double& value)
{
    if (components.empty())
        return false;
    double largest = 0.0;
    // The flag lets the first value replace the starting 0, so a list of -5 and -2 gives -2, not
    // 0.
    bool first = true;
    for (const MExpression* component : components) {
        double componentValue = 0.0;
        if (!component->largestNumber(componentValue))
            return false;
        largest = first ? componentValue : std::max(largest, componentValue);
        first = false;
    }
    // Written only after the whole loop, so a component that fails halfway leaves the caller's
    // value untouched.
    value = largest;
    return true;
}

CString plainText(std::span<const MExpression* const> components)
{
    // An empty span gives "()"; components 1 and 2 give "(1, 2)".
    CString text("(");
    for (size_t i = 0; i < components.size(); ++i) {
        if (i > 0)
            text += kSeparator;
        CString componentText;
        components[i]->toText(componentText);
        text += componentText;
    }
    text += ")";
    return text;
}

CString markup(int format, std::span<const MExpression* const> components)
{
    CString joined;
    bool allFlat = true;
    for (size_t i = 0; i < components.size(); ++i) {
        if (i > 0)
            joined = joinMarkup(format, joined, kMarkupSeparator);
        joined = joinMarkup(format, joined, components[i]->markup(format));
        allFlat = allFlat && components[i]->isFlat();
    }
    // One component that is not flat is enough to switch to the stretching pair, and only in
    // LaTeX.
    if (format == MarkupLatex && !allFlat)
        return "\\left(" + joined + "\\right)";
    return "(" + joined + ")";
}

MExtent& drawContents(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                      std::span<MExpression* const> components, int measureOnly)
{
    constexpr bool kParenthesize = false;
    constexpr bool kHideSign = false;
    constexpr bool kHideOne = false;
    constexpr bool kInFraction = false;

    extent.clear();
    MExtent piece;
    for (size_t i = 0; i < components.size(); ++i) {
        if (i > 0)
            extent += context.drawText(piece, font, QString::fromLatin1(kSeparator), position, measureOnly);
        extent += components[i]->drawNode(piece, context, position, font, kParenthesize, kHideSign, kHideOne,
                                          measureOnly, kInFraction);
    }
    return extent;
}

MExtent& drawParenthesized(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                           std::span<MExpression* const> components, int measureOnly)
{
    constexpr int kMeasure = 1;
    constexpr bool kLeft = true;

    MExtent contents;
    IntPoint measuringPosition = position;
    // The opening parenthesis needs the height of contents that are not drawn yet, so they are
    // measured first. The pass gets a copy of position so that the caller's stays at the start of
    // the list.
    drawContents(contents, context, measuringPosition, font, components, kMeasure);

    extent.clear();
    // A separate scratch extent, because contents must survive for the closing parenthesis.
    MExtent piece;
    extent += context.drawParenthesis(piece, position, font, contents, kLeft, measureOnly);
    extent += drawContents(piece, context, position, font, components, measureOnly);
    extent += context.drawParenthesis(piece, position, font, contents, !kLeft, measureOnly);
    return extent;
}

} // namespace componentListSupport
