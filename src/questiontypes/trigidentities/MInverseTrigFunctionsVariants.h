#pragma once

#include "catalog/PresetVariants.h"
#include "questiontypes/trigidentities/MInverseTrigFunctionsGenerator.h"

// The catalogue's graphing topics: the inverse trigonometric functions
// opened on graphing a shifted or stretched inverse function, and on
// graphing a composition with a blank plane to draw on (the panel still
// offers the other kinds).
DECLARE_PRESET_VARIANT(MGraphingInverseTrigFunctionsGenerator, MInverseTrigFunctionsGenerator)
DECLARE_PRESET_VARIANT(MGraphingInverseTrigCompositionsGenerator, MInverseTrigFunctionsGenerator)
