#include "questiontypes/functions/MTransformationsOfGraphsVariants.h"

namespace transformsvariants {

// The builders read the kinds from the panel, so the preset goes there too:
// a set that builds questions before its panel was ever shown builds its
// own kinds.
template <bool translations, bool dilations, bool reflections>
void presetKinds(MTransformationsOfGraphsGenerator& set)
{
    set.m_bUseTranslations = translations;
    set.m_bUseDilations = dilations;
    set.m_bUseReflections = reflections;
    set.pushOptions();
}

} // namespace transformsvariants

IMPLEMENT_PRESET_VARIANT(MTransformationsOfGraphsTranslationsGenerator, MTransformationsOfGraphsGenerator,
                         (transformsvariants::presetKinds<true, false, false>))
IMPLEMENT_PRESET_VARIANT(MTransformationsOfGraphsDilationsGenerator, MTransformationsOfGraphsGenerator,
                         (transformsvariants::presetKinds<false, true, false>))
IMPLEMENT_PRESET_VARIANT(MTransformationsOfGraphsReflectionsGenerator, MTransformationsOfGraphsGenerator,
                         (transformsvariants::presetKinds<false, false, true>))
