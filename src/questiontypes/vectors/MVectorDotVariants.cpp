#include "questiontypes/vectors/MVectorDotVariants.h"

namespace vectordotvariants {

// The builders read the options from the panel, so the kind is pushed
// there too; the form, the write-sum flag and the answer format keep the
// set's.
void presetKind(MVectorDotGenerator& set, int kind)
{
    set.m_nProblemKind = kind;
    set.pushOptions();
}

void presetAngle(MVectorDotGenerator& set)
{
    presetKind(set, MVectorDotOptionFields::AngleBetween);
}

void presetOrthagonal(MVectorDotGenerator& set)
{
    presetKind(set, MVectorDotOptionFields::IsOrthagonal);
}

} // namespace vectordotvariants

IMPLEMENT_PRESET_VARIANT(MVectorDotAngleGenerator, MVectorDotGenerator, vectordotvariants::presetAngle)
IMPLEMENT_PRESET_VARIANT(MVectorDotOrthagonalGenerator, MVectorDotGenerator, vectordotvariants::presetOrthagonal)
