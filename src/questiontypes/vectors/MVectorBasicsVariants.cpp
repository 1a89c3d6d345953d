#include "questiontypes/vectors/MVectorBasicsVariants.h"

namespace vectorbasicsvariants {

using Set = MVectorBasicsGenerator;
using Flags = std::array<int, MVectorBasicsOptionValues::kFlagCount>;

// All twelve check boxes of each variant, in saved order; the answer format
// keeps the set's. The builders read the panel's fields, so the preset is
// pushed there too.
//                                pg mg gp gc gi gm fg fc fi fm fd sg
constexpr Flags kAngle =         {0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0};
constexpr Flags kComponent =     {0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0};
constexpr Flags kCoordinate =    {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0};
constexpr Flags kGraph =         {0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0};
constexpr Flags kMag =           {0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0};

void presetFlags(Set& set, const Flags& flags)
{
    std::array<int, Set::kOptionCount> values = set.optionValues();
    for (size_t i = 0; i < flags.size(); ++i)
        values[i + 1] = flags[i];
    set.setOptionValues(values);
    set.pushOptions();
}

void presetAngle(Set& set) { presetFlags(set, kAngle); }
void presetComponent(Set& set) { presetFlags(set, kComponent); }
void presetCoordinate(Set& set) { presetFlags(set, kCoordinate); }
void presetGraph(Set& set) { presetFlags(set, kGraph); }
void presetMag(Set& set) { presetFlags(set, kMag); }

} // namespace vectorbasicsvariants

IMPLEMENT_PRESET_VARIANT(MVectorBasicsAngleGenerator, MVectorBasicsGenerator, vectorbasicsvariants::presetAngle)
IMPLEMENT_PRESET_VARIANT(MVectorBasicsComponentGenerator, MVectorBasicsGenerator,
                         vectorbasicsvariants::presetComponent)
IMPLEMENT_PRESET_VARIANT(MVectorBasicsCoordinateGenerator, MVectorBasicsGenerator,
                         vectorbasicsvariants::presetCoordinate)
IMPLEMENT_PRESET_VARIANT(MVectorBasicsGraphGenerator, MVectorBasicsGenerator, vectorbasicsvariants::presetGraph)
IMPLEMENT_PRESET_VARIANT(MVectorBasicsMagGenerator, MVectorBasicsGenerator, vectorbasicsvariants::presetMag)
