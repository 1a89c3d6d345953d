#include "questiontypes/vectors/MVectorOperationsVariants.h"

namespace vectoroperationsvariants {

using Set = MVectorOperationsGenerator;

// Exactly one operation; the given forms, the notation, the answer's parts
// and the answer format keep the set's. The builders read the options from
// the panel, so the preset is pushed there too.
void presetOperation(Set& set, bool Set::*operation)
{
    set.m_bLinearCombination = false;
    for (bool Set::*flag : {&Set::m_bOppVector, &Set::m_bUnitVector, &Set::m_bScalar, &Set::m_bAddSubtract})
        set.*flag = flag == operation;
    set.pushOptions();
}

void presetAdd(Set& set) { presetOperation(set, &Set::m_bAddSubtract); }
void presetOpposite(Set& set) { presetOperation(set, &Set::m_bOppVector); }
void presetScalar(Set& set) { presetOperation(set, &Set::m_bScalar); }
void presetUnit(Set& set) { presetOperation(set, &Set::m_bUnitVector); }

} // namespace vectoroperationsvariants

IMPLEMENT_PRESET_VARIANT(MVectorOperationsAddGenerator, MVectorOperationsGenerator, vectoroperationsvariants::presetAdd)
IMPLEMENT_PRESET_VARIANT(MVectorOperationsOppositeGenerator, MVectorOperationsGenerator,
                         vectoroperationsvariants::presetOpposite)
IMPLEMENT_PRESET_VARIANT(MVectorOperationsScalarGenerator, MVectorOperationsGenerator,
                         vectoroperationsvariants::presetScalar)
IMPLEMENT_PRESET_VARIANT(MVectorOperationsUnitGenerator, MVectorOperationsGenerator,
                         vectoroperationsvariants::presetUnit)
