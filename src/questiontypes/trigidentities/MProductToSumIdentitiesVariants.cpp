#include "questiontypes/trigidentities/MProductToSumIdentitiesVariants.h"

namespace producttosumvariants {

// The builders read the options from the panel, so the preset is pushed
// there too: a set that builds before its panel was ever shown writes sums
// as products. The answer format keeps the set's.
void presetSumToProduct(MProductToSumIdentitiesGenerator& set)
{
    set.m_nComplexity = MProductToSumIdentitiesOptionFields::SumToProduct;
    set.pushOptions();
}

} // namespace producttosumvariants

IMPLEMENT_PRESET_VARIANT(MSumToProductIdentitiesGenerator, MProductToSumIdentitiesGenerator,
                         producttosumvariants::presetSumToProduct)
