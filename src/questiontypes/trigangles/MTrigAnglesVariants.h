#pragma once

#include "catalog/PresetVariants.h"
#include "questiontypes/trigangles/MTrigAnglesGeneratorZPC.h"

// The catalogue's "Sketching" topic: angle sets opened on sketching an angle
// of a given measure (the panel still offers the rest).
DECLARE_PRESET_VARIANT(MSketchAngleGenerator, MTrigAnglesGeneratorZPC)
// The catalogue's "Reference" topic: opened on stating reference angles.
DECLARE_PRESET_VARIANT(MStateReferenceAngleGenerator, MTrigAnglesGeneratorZPC)
