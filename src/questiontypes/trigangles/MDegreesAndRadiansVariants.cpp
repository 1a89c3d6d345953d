#include "questiontypes/trigangles/MDegreesAndRadiansVariants.h"

namespace degreesradiansvariants {

using Set = MDegreesAndRadiansGeneratorZPC;
using Values = MDegreesAndRadiansOptionValues;

// The builders read the options from the panel, so the preset is pushed
// there too: a set that builds before its panel was ever shown converts in
// the variant's direction as well.
void presetConversion(Set& set, int conversion)
{
    std::array<int, Set::kOptionCount> values = set.optionValues();
    values[Set::kConversionOption] = conversion;
    set.setOptionValues(values);
    set.pushOptions();
}

void presetToRadians(Set& set)
{
    presetConversion(set, Values::DegreesToRadians);
}

void presetToDegrees(Set& set)
{
    presetConversion(set, Values::RadiansToDegrees);
}

} // namespace degreesradiansvariants

IMPLEMENT_PRESET_VARIANT(MDegreesToRadiansGenerator, MDegreesAndRadiansGeneratorZPC,
                         degreesradiansvariants::presetToRadians)
IMPLEMENT_PRESET_VARIANT(MRadiansToDegreesGenerator, MDegreesAndRadiansGeneratorZPC,
                         degreesradiansvariants::presetToDegrees)
