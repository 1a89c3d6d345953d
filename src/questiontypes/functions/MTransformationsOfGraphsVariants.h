#pragma once

#include "catalog/PresetVariants.h"
#include "questiontypes/functions/MTransformationsOfGraphsGenerator.h"

// The catalogue's topics on one kind of transformation: the same set opened
// with only translations, only dilations or only reflections on (the panel
// still offers all three).
DECLARE_PRESET_VARIANT(MTransformationsOfGraphsTranslationsGenerator, MTransformationsOfGraphsGenerator)
DECLARE_PRESET_VARIANT(MTransformationsOfGraphsDilationsGenerator, MTransformationsOfGraphsGenerator)
DECLARE_PRESET_VARIANT(MTransformationsOfGraphsReflectionsGenerator, MTransformationsOfGraphsGenerator)
