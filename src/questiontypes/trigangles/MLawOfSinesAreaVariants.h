#pragma once

#include "catalog/PresetVariants.h"
#include "questiontypes/trigangles/MLawOfSinesAreaGeneratorZPC.h"

// The catalogue's Heron's-formula topic: triangle-area sets opened with
// three given sides (the kind whose area Heron's formula gives) allowed
// beside two sides and their included angle.
DECLARE_PRESET_VARIANT(MHeronsFormulaGeneratorZPC, MLawOfSinesAreaGeneratorZPC)
