#pragma once

#include "catalog/PresetVariants.h"
#include "questiontypes/polynomials/MWritingPolyFunctionsZPCGenerator.h"

// The catalogue's conjugate-roots topic: writing polynomial functions opened
// on finding the missing conjugates of irrational and imaginary zeros, which
// may repeat, with some conjugates listed (the panel still offers the rest).
DECLARE_PRESET_VARIANT(MPolyConjugateRootsZPCGenerator, MWritingPolyFunctionsZPCGenerator)
