#include "questiontypes/polynomials/MWritingPolyFunctionsVariants.h"

namespace writingpolyvariants {

using Values = MWritingPolyFunctionsZPCOptionValues;

// The builders read the options from the panel, so the preset is pushed
// there too: a set that builds before its panel was ever shown asks for the
// conjugates as well. The answer format keeps the set's.
void presetConjugateRoots(MWritingPolyFunctionsZPCGenerator& set)
{
    std::array<int, Values::kOptionCount> values = set.optionValues();
    Values preset;
    preset.multipleChoice = values[0];
    preset.realCoefficients = 0;
    preset.questionKind = Values::FindAdditionalZeros;
    preset.integerZeros = 0;
    preset.fractionZeros = 0;
    preset.irrationalZeros = 1;
    preset.imaginaryZeros = 1;
    preset.rationalMultiplicities = 0;
    preset.nonRationalMultiplicities = 1;
    preset.conjugatesGiven = Values::ConjugatesSometimes;
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = *preset.optionMembers()[i];
    set.setOptionValues(values);
    set.pushOptions();
}

} // namespace writingpolyvariants

IMPLEMENT_PRESET_VARIANT(MPolyConjugateRootsZPCGenerator, MWritingPolyFunctionsZPCGenerator,
                         writingpolyvariants::presetConjugateRoots)
