#pragma once

#include "catalog/PresetVariants.h"
#include "questiontypes/vectors/MVectorDiagramGenerator.h"

// The catalogue's vector-diagram topics: resolving a vector into its
// components, and the resultant of two vectors, each with a diagram and the
// values asked (the panel still offers the rest).
DECLARE_PRESET_VARIANT(MVectorDiagramComponentGenerator, MVectorDiagramGenerator)
DECLARE_PRESET_VARIANT(MVectorDiagramResultantGenerator, MVectorDiagramGenerator)
