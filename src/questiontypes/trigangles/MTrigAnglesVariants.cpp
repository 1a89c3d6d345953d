#include "questiontypes/trigangles/MTrigAnglesVariants.h"

namespace triganglesvariants {

using Set = MTrigAnglesGeneratorZPC;
using Values = MTrigAnglesOptionValues;

// The builders read the options from the panel, so the preset is pushed
// there too: a set that builds before its panel was ever shown asks the
// variant's kind as well. How the angle is given keeps the set's default
// until the panel's rules run, so until then such a set keeps clear of
// small angles as a diagram would.
void presetKind(Set& set, int kind)
{
    std::array<int, Set::kOptionCount> values = set.optionValues();
    values[Set::kKindOption] = kind;
    set.setOptionValues(values);
    set.pushOptions();
}

void presetSketch(Set& set)
{
    presetKind(set, Values::Sketch);
}

void presetReferenceAngle(Set& set)
{
    presetKind(set, Values::ReferenceAngle);
}

} // namespace triganglesvariants

IMPLEMENT_PRESET_VARIANT(MSketchAngleGenerator, MTrigAnglesGeneratorZPC, triganglesvariants::presetSketch)
IMPLEMENT_PRESET_VARIANT(MStateReferenceAngleGenerator, MTrigAnglesGeneratorZPC,
                         triganglesvariants::presetReferenceAngle)
