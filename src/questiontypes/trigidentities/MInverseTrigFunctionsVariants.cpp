#include "questiontypes/trigidentities/MInverseTrigFunctionsVariants.h"

namespace inversetrigvariants {

// The builders read the options from the panel, so the presets are pushed
// there too: a set that builds before its panel was ever shown graphs. The
// answer format keeps the set's.
void presetGraphingFunctions(MInverseTrigFunctionsGenerator& set)
{
    set.complexity = MInverseTrigFunctionsOptionFields::GraphInverse;
    set.pushOptions();
}

void presetGraphingCompositions(MInverseTrigFunctionsGenerator& set)
{
    set.complexity = MInverseTrigFunctionsOptionFields::GraphComposition;
    set.provideBlankGraph = true;
    set.pushOptions();
}

} // namespace inversetrigvariants

IMPLEMENT_PRESET_VARIANT(MGraphingInverseTrigFunctionsGenerator, MInverseTrigFunctionsGenerator,
                         inversetrigvariants::presetGraphingFunctions)
IMPLEMENT_PRESET_VARIANT(MGraphingInverseTrigCompositionsGenerator, MInverseTrigFunctionsGenerator,
                         inversetrigvariants::presetGraphingCompositions)
