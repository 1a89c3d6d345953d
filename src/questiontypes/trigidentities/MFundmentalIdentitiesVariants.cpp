#include "questiontypes/trigidentities/MFundmentalIdentitiesVariants.h"

namespace fundamentalidentitiesvariants {

// The builders read the options from the panel, so the preset is pushed
// there too: a set that builds before its panel was ever shown asks the
// topic's kind. The answer format keeps the set's.
template <int Kind>
void presetKind(MFundmentalIdentitiesGenerator& set)
{
    set.complexity = Kind;
    set.pushOptions();
}

} // namespace fundamentalidentitiesvariants

IMPLEMENT_PRESET_VARIANT(MCofunctionOddEvenIdentitiesGenerator, MFundmentalIdentitiesGenerator,
                         fundamentalidentitiesvariants::presetKind<MFundmentalIdentitiesOptionFields::CofunctionOddEven>)
IMPLEMENT_PRESET_VARIANT(MFundamentalIdentitiesProofsGenerator, MFundmentalIdentitiesGenerator,
                         fundamentalidentitiesvariants::presetKind<MFundmentalIdentitiesOptionFields::ProveEasy>)
