#include "questiontypes/trigangles/MLawOfSinesAreaVariants.h"

namespace lawofsinesareavariants {

using Set = MLawOfSinesAreaGeneratorZPC;
using Values = MLawOfSinesAreaOptionValues;

// The base defaults with Side-Side-Side allowed as well. The builders read
// the options from the panel, so the preset is pushed there too: a set that
// builds before its panel was ever shown draws three given sides as well.
void presetHeronsFormula(Set& set)
{
    Values values;
    values.m_bMultipleChoice = set.optionValues()[0];
    values.m_nSizeOfNumbers = 3;
    values.m_nFormat = Values::Diagram;
    values.m_bIncludeUnits = 1;
    values.m_bSimpleName = 0;
    values.m_bGivenSSS = 1;
    values.m_bGivenSAS = 1;
    values.m_bGivenAAS = 0;
    values.m_bGivenASA = 0;
    values.m_bGivenSSA = 0;
    set.setOptionValues(values.values());
    set.pushOptions();
}

} // namespace lawofsinesareavariants

IMPLEMENT_PRESET_VARIANT(MHeronsFormulaGeneratorZPC, MLawOfSinesAreaGeneratorZPC,
                         lawofsinesareavariants::presetHeronsFormula)
