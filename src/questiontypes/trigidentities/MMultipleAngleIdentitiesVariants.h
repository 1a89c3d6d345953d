#pragma once

#include "catalog/PresetVariants.h"
#include "questiontypes/trigidentities/MMultipleAngleIdentitiesGenerator.h"

// The catalogue's double-angle, half-angle and multiple-angle proof topics:
// the multiple-angle identities opened on one kind (the panel still offers
// the others).
DECLARE_PRESET_VARIANT(MDoubleAngleIdentitiesGenerator, MMultipleAngleIdentitiesGenerator)
DECLARE_PRESET_VARIANT(MHalfAngleIdentitiesGenerator, MMultipleAngleIdentitiesGenerator)
DECLARE_PRESET_VARIANT(MMultipleAngleIdentitiesTrigProofsGenerator, MMultipleAngleIdentitiesGenerator)
