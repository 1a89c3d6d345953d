#pragma once

#include "catalog/PresetVariants.h"
#include "questiontypes/trigangles/MDegreesAndRadiansGeneratorZPC.h"

// The catalogue's "Converting to radians" topic: degrees-and-radians sets
// opened on "Degrees to radians" (the panel still offers the rest).
DECLARE_PRESET_VARIANT(MDegreesToRadiansGenerator, MDegreesAndRadiansGeneratorZPC)
// The catalogue's "Converting to degrees" topic: opened on "Radians to
// degrees".
DECLARE_PRESET_VARIANT(MRadiansToDegreesGenerator, MDegreesAndRadiansGeneratorZPC)
