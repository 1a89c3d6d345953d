#include "questiontypes/polynomials/MPolynomialFunctionsVariants.h"

#include <array>

namespace polyfnsvariants {

using Fields = MPolynomialFunctionsZPCOptionFields;

// Skills in saved order: basic factoring, quadratic formula, grouping,
// quadratic form, cubes, guessing rational roots.
using Skills = std::array<int, 6>;
constexpr Skills kBasicOnly = {1, 0, 0, 0, 0, 0};
constexpr Skills kAllSkills = {1, 1, 1, 1, 1, 1};
constexpr Skills kNoGuessing = {1, 1, 1, 1, 1, 0};
constexpr Skills kRationalRoots = {1, 1, 0, 0, 0, 1};

// The defaults with the skills, difficulty, degrees and pose set, and no
// task yet.
Fields base(const Skills& skills, int difficulty, const char* minDegree, const char* maxDegree, int pose)
{
    Fields f;
    for (size_t i = 0; i < skills.size(); ++i)
        f.*Fields::skillMembers()[i] = skills[i];
    f.m_factoringDifficulty = difficulty;
    f.m_minDegreeText = CString(minDegree);
    f.m_maxDegreeText = CString(maxDegree);
    f.m_poseAs = pose;
    f.m_findZeros = 0;
    return f;
}

// The builders read the options from the panel, so the preset is pushed
// there too: a set that builds before its panel was ever shown asks the
// variant's tasks as well. A new variant has the spacing of its tasks.
void install(MPolynomialFunctionsZPCGenerator& set, const Fields& f)
{
    static_cast<Fields&>(set) = f;
    set.pushOptions();
    set.takeSpacing();
}

void presetConjugateRoots(MPolynomialFunctionsZPCGenerator& set)
{
    Fields f = base(kBasicOnly, 0, "2", "3", Fields::PoseEquation);
    f.m_factorCompletely = 1;
    f.m_provideOne = 1;
    f.m_givenNumberText = CString("irrational or imaginary");
    install(set, f);
}

void presetDescartes(MPolynomialFunctionsZPCGenerator& set)
{
    Fields f = base(kAllSkills, 1, "5", "7", Fields::PoseFunction);
    f.m_stateSignCounts = 1;
    install(set, f);
}

void presetFundamentalTheorem(MPolynomialFunctionsZPCGenerator& set)
{
    Fields f = base(kAllSkills, 0, "3", "5", Fields::PoseFunction);
    f.m_stateComplexCount = 1;
    f.m_stateRealCounts = 1;
    f.m_stateImaginaryCounts = 1;
    f.m_statePossibleRational = 1;
    f.m_findZeros = 1;
    install(set, f);
}

void presetEquations(MPolynomialFunctionsZPCGenerator& set)
{
    Fields f = base(kNoGuessing, 0, "3", "6", Fields::PoseEquation);
    f.m_findZeros = 1;
    install(set, f);
}

void presetRationalRoots(MPolynomialFunctionsZPCGenerator& set)
{
    Fields f = base(kRationalRoots, 1, "3", "3", Fields::PoseFunction);
    f.m_statePossibleRational = 1;
    f.m_findZeros = 1;
    f.m_zerosToFind = 1;
    install(set, f);
}

} // namespace polyfnsvariants

IMPLEMENT_PRESET_VARIANT(MConjugateRootTheoremZPCGenerator, MPolynomialFunctionsZPCGenerator,
                         polyfnsvariants::presetConjugateRoots)
IMPLEMENT_PRESET_VARIANT(MDescartesRuleOfSignsZPCGenerator, MPolynomialFunctionsZPCGenerator,
                         polyfnsvariants::presetDescartes)
IMPLEMENT_PRESET_VARIANT(MFundamentalTheoremAlgebraZPCGenerator, MPolynomialFunctionsZPCGenerator,
                         polyfnsvariants::presetFundamentalTheorem)
IMPLEMENT_PRESET_VARIANT(MPolynomialEquationsZPCGenerator, MPolynomialFunctionsZPCGenerator,
                         polyfnsvariants::presetEquations)
IMPLEMENT_PRESET_VARIANT(MRationalRootTheoremZPCGenerator, MPolynomialFunctionsZPCGenerator,
                         polyfnsvariants::presetRationalRoots)
