#pragma once

#include "catalog/PresetVariants.h"
#include "questiontypes/polynomials/MGraphPolyFunctionsZPCGenerator.h"

// The catalogue's end-behaviour topic: polynomial graphs of every degree
// asking only the end behaviour.
DECLARE_PRESET_VARIANT(MPolynomialEndBehaviorZPCGenerator, MGraphPolyFunctionsZPCGenerator)
// The catalogue's real-zeros topic: polynomial graphs of every degree shown
// in the prompt, asking only the real zeros.
DECLARE_PRESET_VARIANT(MPolynomialRealZerosZPCGenerator, MGraphPolyFunctionsZPCGenerator)
