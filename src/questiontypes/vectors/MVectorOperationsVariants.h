#pragma once

#include "catalog/PresetVariants.h"
#include "questiontypes/vectors/MVectorOperationsGenerator.h"

// The catalogue's topics of vector operations: the type opened on one
// operation each (the panel still offers the others).
DECLARE_PRESET_VARIANT(MVectorOperationsAddGenerator, MVectorOperationsGenerator)
DECLARE_PRESET_VARIANT(MVectorOperationsOppositeGenerator, MVectorOperationsGenerator)
DECLARE_PRESET_VARIANT(MVectorOperationsScalarGenerator, MVectorOperationsGenerator)
DECLARE_PRESET_VARIANT(MVectorOperationsUnitGenerator, MVectorOperationsGenerator)
