#pragma once

#include "catalog/PresetVariants.h"
#include "questiontypes/polynomials/MPolynomialFunctionsZPCGenerator.h"

// The catalogue's topics that open polynomial functions with one task or a
// few preset: factoring given one irrational or imaginary root (conjugate
// roots), Descartes' rule of signs, the fundamental theorem of algebra,
// polynomial equations and the rational root theorem.
DECLARE_PRESET_VARIANT(MConjugateRootTheoremZPCGenerator, MPolynomialFunctionsZPCGenerator)
DECLARE_PRESET_VARIANT(MDescartesRuleOfSignsZPCGenerator, MPolynomialFunctionsZPCGenerator)
DECLARE_PRESET_VARIANT(MFundamentalTheoremAlgebraZPCGenerator, MPolynomialFunctionsZPCGenerator)
DECLARE_PRESET_VARIANT(MPolynomialEquationsZPCGenerator, MPolynomialFunctionsZPCGenerator)
DECLARE_PRESET_VARIANT(MRationalRootTheoremZPCGenerator, MPolynomialFunctionsZPCGenerator)
