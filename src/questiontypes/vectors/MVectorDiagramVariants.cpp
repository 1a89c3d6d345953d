#include "questiontypes/vectors/MVectorDiagramVariants.h"

namespace vectordiagramvariants {

using Set = MVectorDiagramGenerator;

// The builders read the options from the panel, so the preset is pushed
// there too. The answer format and the method keep the set's.
void presetKind(Set& set, int kind)
{
    set.m_nKind = kind;
    set.m_bDrawDiagram = true;
    set.m_bFindMagnitude = true;
    set.pushOptions();
}

void presetComponent(Set& set) { presetKind(set, Set::Components); }
void presetResultant(Set& set) { presetKind(set, Set::TwoVectors); }

} // namespace vectordiagramvariants

IMPLEMENT_PRESET_VARIANT(MVectorDiagramComponentGenerator, MVectorDiagramGenerator,
                         vectordiagramvariants::presetComponent)
IMPLEMENT_PRESET_VARIANT(MVectorDiagramResultantGenerator, MVectorDiagramGenerator,
                         vectordiagramvariants::presetResultant)
