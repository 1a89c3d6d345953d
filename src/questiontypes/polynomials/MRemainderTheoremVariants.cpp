#include "questiontypes/polynomials/MRemainderTheoremVariants.h"

#include <initializer_list>

namespace remaindertheoremvariants {

using Fields = MRemainderTheoremZPCOptionFields;

// Both topics test zero too and draw numbers up to 6.
Fields base(std::initializer_list<int> degrees, int complexity)
{
    Fields f;
    for (Fields::Flag flag : Fields::degreeFlags())
        f.*flag = false;
    for (int degree : degrees)
        f.*Fields::degreeFlags()[size_t(degree - Fields::kMinDegree)] = true;
    f.m_dividendNoMissingPowers = false;
    f.m_allStandardForm = true;
    f.m_allowZero = true;
    f.m_numRange = 4;
    f.m_complexity = complexity;
    return f;
}

// The builders read the options from the panel, so the preset is pushed
// there too: a set that builds before its panel was ever shown asks the
// topic's question as well.
void install(MRemainderTheoremZPCGenerator& set, const Fields& f)
{
    static_cast<Fields&>(set) = f;
    set.pushOptions();
}

void presetRealZeroBounds(MRemainderTheoremZPCGenerator& set)
{
    install(set, base({3, 4, 5}, Fields::DetermineIfBound));
}

void presetSyntheticSubstitution(MRemainderTheoremZPCGenerator& set)
{
    install(set, base({3, 4}, Fields::Evaluate));
}

} // namespace remaindertheoremvariants

IMPLEMENT_PRESET_VARIANT(MPolynomialRealZeroBoundsZPCGenerator, MRemainderTheoremZPCGenerator,
                         remaindertheoremvariants::presetRealZeroBounds)
IMPLEMENT_PRESET_VARIANT(MSyntheticSubstitutionZPCGenerator, MRemainderTheoremZPCGenerator,
                         remaindertheoremvariants::presetSyntheticSubstitution)
