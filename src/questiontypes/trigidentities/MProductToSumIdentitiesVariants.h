#pragma once

#include "catalog/PresetVariants.h"
#include "questiontypes/trigidentities/MProductToSumIdentitiesGenerator.h"

// The catalogue's sum-to-product topic: the product-to-sum identities opened
// on writing sums and differences as products (the panel still offers the
// other directions).
DECLARE_PRESET_VARIANT(MSumToProductIdentitiesGenerator, MProductToSumIdentitiesGenerator)
