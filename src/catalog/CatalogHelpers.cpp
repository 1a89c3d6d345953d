#include "catalog/CatalogHelpers.h"

#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MDeferredChoicesGenerator.h"

void addTextCandidate(MDeferredChoicesGenerator& generator, CString text)
{
    const MMathObject item(text);
    generator.addCandidate(MMathList(item));
}
