#pragma once

#include "questiontypes/OptionFields.h"

#include <array>

// The options of the instantaneous-rates type as a plain record: the
// fields its panel shows and its builders read (see MQueryOptionsRecord),
// in the order of the panel's members.
struct MDifferentiationInstROCZPCOptionValues
{
    // How the function is named in the prompt (m_nNotationFormat).
    enum Notation : int {
        NotationY = 0,      // y = ...
        NotationF = 1,      // f(x) = ...
        NotationEither = 2, // either, drawn per question
    };
    // What is asked (m_nComplexity).
    enum Complexity : int {
        InstantaneousRate = 0, // the derivative's value at a point
        TangentLine = 1,       // the tangent line at a point of the curve
    };
    static constexpr int kIntCount = 8;

    // The eight ints in their saved order, with their ranges and controls
    // (rateofchangepanel::fieldsOf): the complexity is saved before the
    // function-graph flag.
    static const optionfields::Table<MDifferentiationInstROCZPCOptionValues, kIntCount> kFields;
    std::array<int*, kIntCount> savedMembers() { return optionfields::members(*this, kFields); }
    std::array<const int*, kIntCount> savedMembers() const;
    bool operator==(const MDifferentiationInstROCZPCOptionValues& other) const;

    int m_nQuestionType = 0;
    int m_nNotationFormat = NotationY;
    int m_nReserved = 0;
    int m_bQuadratic = 1;
    int m_bQuotient = 0;
    int m_bBlankGraph = 0;
    int m_bGraphOfFunction = 0;
    int m_nComplexity = InstantaneousRate;
};
