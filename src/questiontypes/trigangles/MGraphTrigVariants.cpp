#include "questiontypes/trigangles/MGraphTrigVariants.h"

namespace graphtrigvariants {

// The presets are ordinary option values: saved with the set and shown by
// the panel, which can change them. The builders read the live options, so
// they are pushed at once, before any panel exists.
void presetTransformations(MGraphTrigGeneratorZPC& set, bool dilations)
{
    MGraphTrigOptionFields preset = set.savedOptions();
    preset.m_bAmplitudeChange = dilations ? 1 : 0;
    preset.m_bPeriodChange = dilations ? 1 : 0;
    preset.m_bPhaseShift = dilations ? 0 : 1;
    preset.m_bVerticalShift = dilations ? 0 : 1;
    set.setOptionValues(preset.values());
    set.pushOptions();
}

void presetDilations(MGraphTrigGeneratorZPC& set)
{
    presetTransformations(set, true);
}

void presetTranslations(MGraphTrigGeneratorZPC& set)
{
    presetTransformations(set, false);
}

} // namespace graphtrigvariants

IMPLEMENT_PRESET_VARIANT(MGraphTrigDilationsGenerator, MGraphTrigGeneratorZPC, graphtrigvariants::presetDilations)
IMPLEMENT_PRESET_VARIANT(MGraphTrigTranslationsGenerator, MGraphTrigGeneratorZPC,
                         graphtrigvariants::presetTranslations)
