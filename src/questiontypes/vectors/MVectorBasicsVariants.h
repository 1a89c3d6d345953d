#pragma once

#include "catalog/PresetVariants.h"
#include "questiontypes/vectors/MVectorBasicsGenerator.h"

// The catalogue's vector topics: vector basics sets opened on one question
// each (the panel still offers the rest).
DECLARE_PRESET_VARIANT(MVectorBasicsAngleGenerator, MVectorBasicsGenerator)
DECLARE_PRESET_VARIANT(MVectorBasicsComponentGenerator, MVectorBasicsGenerator)
DECLARE_PRESET_VARIANT(MVectorBasicsCoordinateGenerator, MVectorBasicsGenerator)
DECLARE_PRESET_VARIANT(MVectorBasicsGraphGenerator, MVectorBasicsGenerator)
DECLARE_PRESET_VARIANT(MVectorBasicsMagGenerator, MVectorBasicsGenerator)
