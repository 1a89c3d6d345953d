#include "questiontypes/polynomials/MPolynomialGraphVariants.h"

namespace polygraphvariants {

using Fields = MGraphPolyFunctionsZPCOptionFields;

// Every degree, no graph asked or offered: the parts differ.
Fields everyDegreeNoGraph()
{
    Fields f;
    f.m_bDegree2 = f.m_bDegree3 = f.m_bDegree4 = f.m_bDegree5 = true;
    f.m_bProvideBlankGraph = false;
    f.m_bSketchGraph = false;
    return f;
}

// The builders read the options from the panel, so the preset is pushed
// there too: a set that builds before its panel was ever shown asks the
// variant's parts as well.
void presetEndBehavior(MGraphPolyFunctionsZPCGenerator& set)
{
    Fields f = everyDegreeNoGraph();
    f.m_bDescribeEndBehavior = true;
    static_cast<Fields&>(set) = f;
    set.pushOptions();
}

void presetRealZeros(MGraphPolyFunctionsZPCGenerator& set)
{
    Fields f = everyDegreeNoGraph();
    f.m_bFindZeros = true;
    f.m_bGivenSketch = true;
    static_cast<Fields&>(set) = f;
    set.pushOptions();
}

} // namespace polygraphvariants

IMPLEMENT_PRESET_VARIANT(MPolynomialEndBehaviorZPCGenerator, MGraphPolyFunctionsZPCGenerator,
                         polygraphvariants::presetEndBehavior)
IMPLEMENT_PRESET_VARIANT(MPolynomialRealZerosZPCGenerator, MGraphPolyFunctionsZPCGenerator,
                         polygraphvariants::presetRealZeros)
