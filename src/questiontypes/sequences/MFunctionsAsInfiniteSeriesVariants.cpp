#include "questiontypes/sequences/MFunctionsAsInfiniteSeriesVariants.h"

namespace seriesvariants {

using Kind = MFunctionsAsInfiniteSeriesOptions::Kind;

// The builders read the kind from the panel, so the preset goes there too:
// a set that builds questions before its panel was ever shown builds its
// own kind.
template <Kind kind>
void presetKind(MFunctionsAsInfiniteSeriesGenerator& set)
{
    set.m_nQuestionKind = kind;
    set.pushOptions();
}

} // namespace seriesvariants

IMPLEMENT_PRESET_VARIANT(MEulersFormulaGenerator, MFunctionsAsInfiniteSeriesGenerator,
                         seriesvariants::presetKind<MFunctionsAsInfiniteSeriesOptions::ToExponentialForm>)
IMPLEMENT_PRESET_VARIANT(MComplexExponentsGenerator, MFunctionsAsInfiniteSeriesGenerator,
                         seriesvariants::presetKind<MFunctionsAsInfiniteSeriesOptions::FromExponentialForm>)
IMPLEMENT_PRESET_VARIANT(MComplexLogsGenerator, MFunctionsAsInfiniteSeriesGenerator,
                         seriesvariants::presetKind<MFunctionsAsInfiniteSeriesOptions::EvalNegativeLog>)
IMPLEMENT_PRESET_VARIANT(MExponentialEquationsOverComplexNumbersGenerator, MFunctionsAsInfiniteSeriesGenerator,
                         seriesvariants::presetKind<MFunctionsAsInfiniteSeriesOptions::SolveLogEquation>)
