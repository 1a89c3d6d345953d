#include "questiontypes/polynomials/MSyntheticDivisionZPCGenerator.h"

namespace syntheticdivision {

// The builders read the options from the panel, so the preset goes there
// too: a set that builds before its panel was ever shown divides by monic
// divisors as well.
void presetMonicDivisors(MDividePolyZPCGenerator& set)
{
    static_cast<MDividePolyZPCOptionFields&>(set) = MDividePolyZPCOptionFields();
    set.m_bDivisorLeadCoefIsOne = true;
    set.pushOptions();
}

} // namespace syntheticdivision

IMPLEMENT_PRESET_VARIANT(MSyntheticDivisionZPCGenerator, MDividePolyZPCGenerator,
                         syntheticdivision::presetMonicDivisors)
