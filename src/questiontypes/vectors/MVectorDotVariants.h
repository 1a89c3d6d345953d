#pragma once

#include "catalog/PresetVariants.h"
#include "questiontypes/vectors/MVectorDotGenerator.h"

// The catalogue's dot-product topics: dot-product sets opened on the angle
// between the vectors, or on parallel and orthogonal vectors (the panel
// still offers the rest).
DECLARE_PRESET_VARIANT(MVectorDotAngleGenerator, MVectorDotGenerator)
DECLARE_PRESET_VARIANT(MVectorDotOrthagonalGenerator, MVectorDotGenerator)
