#include "questiontypes/trigidentities/MMultipleAngleIdentitiesVariants.h"

namespace multipleanglevariants {

using Fields = MMultipleAngleIdentitiesOptionFields;

// The builders read the options from the panel, so each preset is pushed
// there too: a set that builds before its panel was ever shown asks what
// its topic names. The answer format keeps the set's.
void presetDoubleAngle(MMultipleAngleIdentitiesGenerator& set)
{
    set.complexity = Fields::GivenOtherRatio;
    set.multiplier = Fields::DoubleAngle;
    set.pushOptions();
}

void presetHalfAngle(MMultipleAngleIdentitiesGenerator& set)
{
    set.complexity = Fields::GivenOtherRatio;
    set.multiplier = Fields::HalfAngle;
    set.pushOptions();
}

void presetProofs(MMultipleAngleIdentitiesGenerator& set)
{
    set.complexity = Fields::ProofEasy;
    set.pushOptions();
}

} // namespace multipleanglevariants

IMPLEMENT_PRESET_VARIANT(MDoubleAngleIdentitiesGenerator, MMultipleAngleIdentitiesGenerator,
                         multipleanglevariants::presetDoubleAngle)
IMPLEMENT_PRESET_VARIANT(MHalfAngleIdentitiesGenerator, MMultipleAngleIdentitiesGenerator,
                         multipleanglevariants::presetHalfAngle)
IMPLEMENT_PRESET_VARIANT(MMultipleAngleIdentitiesTrigProofsGenerator, MMultipleAngleIdentitiesGenerator,
                         multipleanglevariants::presetProofs)
