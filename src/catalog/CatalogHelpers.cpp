/*
 * Hands candidate answers on to the generator: an expression goes through unchanged, a text is
 * first wrapped as a one-item list.
 */
#include "catalog/CatalogHelpers.h"

#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MDeferredChoicesGenerator.h"

void addExpressionCandidate(MDeferredChoicesGenerator& generator, const MExpression& expression)
{
    generator.addExpressionCandidate(expression);
}

void addTextCandidate(MDeferredChoicesGenerator& generator, CString text)
{
    const MMathObject item(text);
    generator.addCandidate(MMathList(item));
}
