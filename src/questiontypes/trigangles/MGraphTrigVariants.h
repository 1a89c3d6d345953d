#pragma once

#include "catalog/PresetVariants.h"
#include "questiontypes/trigangles/MGraphTrigGeneratorZPC.h"

// The catalogue's dilations topic: trigonometric graphs whose
// transformations are only stretches and shrinks (A and B).
DECLARE_PRESET_VARIANT(MGraphTrigDilationsGenerator, MGraphTrigGeneratorZPC)
// The catalogue's translations topic: trigonometric graphs whose
// transformations are only shifts (C and D).
DECLARE_PRESET_VARIANT(MGraphTrigTranslationsGenerator, MGraphTrigGeneratorZPC)
