#pragma once

#include "questiontypes/OptionFields.h"

#include <array>

// The options of the derivative-by-the-definition type as a plain record:
// the fields its panel shows and its builders read (see
// MQueryOptionsRecord), in their saved order.
struct MDifferentiationDefinitionZPCOptionValues
{
    // How the derivative is written (m_nNotationFormat).
    enum Notation : int {
        Leibniz = 0,  // y = ..., dy/dx = ...
        Lagrange = 1, // f(x) = ..., f'(x) = ...
        Either = 2,   // drawn per question
    };
    // The kinds of function, in the order of their flags.
    enum Kind : int {
        KindLinear = 0,
        KindSquare = 1,        // a·x² + c
        KindFullQuadratic = 2, // a·x² + b·x + c
        KindRoot = 3,          // √(a·x + b)
        KindQuotient = 4,      // m / (p·x + q)
    };
    static constexpr int kIntCount = 8;
    static constexpr int kKindCount = 5;

    // The eight ints in saved order, with their ranges and controls,
    // defined beside the panel's controls.
    static const optionfields::Table<MDifferentiationDefinitionZPCOptionValues, kIntCount> kFields;

    std::array<const int*, kKindCount> kindFlags() const;
    bool operator==(const MDifferentiationDefinitionZPCOptionValues& other) const = default;

    int m_nQuestionType = 0;
    int m_nNotationFormat = Leibniz;
    // Non-zero: the directions say "the given variable" instead of x. No
    // control sets it; it comes only with a stored set.
    int m_bGivenVariable = 0;
    int m_bLinear = 1;
    int m_bSquare = 0;
    int m_bFullQuadratic = 0;
    int m_bRoot = 0;
    int m_bQuotient = 0;
};
