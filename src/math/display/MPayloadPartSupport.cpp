/*
 * Small stateless helpers that copy, read, compare and write optional expressions and lines.
 * Functions returning a raw pointer hand over a new object that the caller must delete, and those
 * that could alter their argument work on a copy.
 */
#include "math/display/MPayloadPartSupport.h"

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "math/values/MVariablePower.h"

namespace payloadPartSupport {

MExpression* copyOf(const MExpression* expression)
{
    return expression ? new MExpression(*expression) : nullptr;
}

MMathList* copyOf(const MMathList* list)
{
    return list ? new MMathList(*list) : nullptr;
}

MMathList* singleItemList(const MExpression& expression)
{
    return new MMathList(MMathObject(expression));
}

MMathList* readTidiedList(const CString& text)
{
    auto* list = new MMathList;
    list->setTextWrapped(text, kLineWrapWidth);
    // Tidying works on the items already in the list, so the text has to be read first.
    list->applyOperation(MExpression::CommandNormalizeTerms);
    return list;
}

CString withoutOuterBrackets(const CString& text)
{
    CString out(text);
    out.trimChar(' ');
    // Blanks are trimmed before this test so that the brackets stand at the ends, and again after
    // it. "[ ab ]" has length 6, so mid(1, 4) gives " ab ", then "ab".
    if (out.startsWith("[") && out.endsWith("]"))
        out = out.mid(1, out.length() - 2);
    out.trimChar(' ');
    return out;
}

CString groupText(const CString& text, int open, int close)
{
    // In "f(ab)", open 1 and close 4 give mid(2, 2), which is "ab".
    return text.mid(open + 1, close - open - 1);
}

CString typedTextOf(const MExpression& expression, int bracketed)
{
    MExpression copy(expression);
    CString out;
    copy.typedText(out, bracketed, 0);
    return out;
}

MExpression mainVariableOf(const MExpression& expression)
{
    MExpression variable;
    expression.mainVariableTerm(variable, MVariablePower(kDefaultVariableSymbol, 1));
    return variable;
}

bool sameItems(const MMathList& a, const MMathList& b)
{
    return MMathList(a).equals(MMathList(b));
}

bool sameOptionalList(const MMathList* a, const MMathList* b)
{
    // When either is null, the lists match only if both are.
    if (!a || !b)
        return !a && !b;
    return sameItems(*a, *b);
}

bool hasError(const MMathList* list)
{
    return list && list->hasError();
}

CString defaultSizeMarkup(const MMathList* list, int format)
{
    if (!list)
        return CString();
    MMathList copy(*list);
    copy.setFontSize(0);
    return copy.markup(format);
}

} // namespace payloadPartSupport
