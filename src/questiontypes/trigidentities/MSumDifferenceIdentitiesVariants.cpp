#include "questiontypes/trigidentities/MSumDifferenceIdentitiesVariants.h"

namespace sumdifferencevariants {

// The builders read the options from the panel, so the preset is pushed
// there too: a set that builds before its panel was ever shown verifies
// identities. The answer format keeps the set's.
void presetTrigProofs(MSumDifferenceIdentitiesZPCGenerator& set)
{
    set.questionKind = MSumDifferenceIdentitiesZPCOptionFields::VerifyIdentity;
    set.pushOptions();
}

} // namespace sumdifferencevariants

IMPLEMENT_PRESET_VARIANT(MSumDifferenceIdentitiesTrigProofsGenerator, MSumDifferenceIdentitiesZPCGenerator,
                         sumdifferencevariants::presetTrigProofs)
