#pragma once

#include "catalog/PresetVariants.h"
#include "questiontypes/polynomials/MRemainderTheoremZPCGenerator.h"

// The catalogue's topics that open the remainder theorem on one question:
// bounds of real zeros (degrees 3 to 5, is k an upper or a lower bound) and
// synthetic substitution (degrees 3 and 4, evaluate f at k). The panel
// still offers the rest.
DECLARE_PRESET_VARIANT(MPolynomialRealZeroBoundsZPCGenerator, MRemainderTheoremZPCGenerator)
DECLARE_PRESET_VARIANT(MSyntheticSubstitutionZPCGenerator, MRemainderTheoremZPCGenerator)
