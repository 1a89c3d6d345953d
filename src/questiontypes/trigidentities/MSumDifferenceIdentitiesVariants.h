#pragma once

#include "catalog/PresetVariants.h"
#include "questiontypes/trigidentities/MSumDifferenceIdentitiesZPCGenerator.h"

// The catalogue's trig proofs with the sum and difference identities: the
// sum and difference identities opened on verifying identities (the panel
// still offers the other kinds).
DECLARE_PRESET_VARIANT(MSumDifferenceIdentitiesTrigProofsGenerator, MSumDifferenceIdentitiesZPCGenerator)
