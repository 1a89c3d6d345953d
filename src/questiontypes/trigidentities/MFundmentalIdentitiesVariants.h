#pragma once

#include "catalog/PresetVariants.h"
#include "questiontypes/trigidentities/MFundmentalIdentitiesGenerator.h"

// The catalogue's cofunction and odd-even topic: the fundamental identities
// opened on the cofunction and odd-even kind.
DECLARE_PRESET_VARIANT(MCofunctionOddEvenIdentitiesGenerator, MFundmentalIdentitiesGenerator)
// The catalogue's proofs topic: the fundamental identities opened on
// proving a given identity.
DECLARE_PRESET_VARIANT(MFundamentalIdentitiesProofsGenerator, MFundmentalIdentitiesGenerator)
