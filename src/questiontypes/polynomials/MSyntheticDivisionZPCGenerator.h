#pragma once

#include "catalog/PresetVariants.h"
#include "questiontypes/polynomials/MDividePolyZPCGenerator.h"

// The catalogue's synthetic-division topic: polynomial division opened with
// divisors whose leading coefficient is 1 (the panel still offers the rest).
DECLARE_PRESET_VARIANT(MSyntheticDivisionZPCGenerator, MDividePolyZPCGenerator)
