#pragma once

#include "catalog/PresetVariants.h"
#include "questiontypes/sequences/MFunctionsAsInfiniteSeriesGenerator.h"

// The catalogue's topics on the complex kinds of the power-series type: the
// same set opened on one kind (the panel still offers all eight).
DECLARE_PRESET_VARIANT(MEulersFormulaGenerator, MFunctionsAsInfiniteSeriesGenerator)
DECLARE_PRESET_VARIANT(MComplexExponentsGenerator, MFunctionsAsInfiniteSeriesGenerator)
DECLARE_PRESET_VARIANT(MComplexLogsGenerator, MFunctionsAsInfiniteSeriesGenerator)
DECLARE_PRESET_VARIANT(MExponentialEquationsOverComplexNumbersGenerator, MFunctionsAsInfiniteSeriesGenerator)
