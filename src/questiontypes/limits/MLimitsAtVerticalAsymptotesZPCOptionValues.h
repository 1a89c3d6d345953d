#pragma once

#include "core/CString.h"

#include <array>

// The options of the vertical-asymptote limit type as a plain record: the
// fields its panel shows and its builders read (see MQueryOptionsRecord).
// The ints are listed in their saved order; the coefficient-limit text is
// saved between the second and the third of them.
struct MLimitsAtVerticalAsymptotesZPCOptionValues
{
    // Which sides a limit is taken from (m_nSides).
    enum Sides : int { OneSided = 0, TwoSided = 1, EitherSides = 2 };
    // Whether the limit is taken at an asymptote or, as a distractor, where
    // it exists (m_nDistractors).
    enum Distractors : int { AsymptotesOnly = 0, DistractorsOnly = 1, EitherPoints = 2 };
    static constexpr int kIntCount = 9;

    std::array<int*, kIntCount> intMembers();
    std::array<const int*, kIntCount> intMembers() const;
    bool operator==(const MLimitsAtVerticalAsymptotesZPCOptionValues& other) const;

    int m_bMultipleChoice = 0;
    int m_nReserved = 0;
    CString m_strCoefficientLimit = CString("5");
    int m_bHalfPoints = 0;
    int m_bBlankGraph = 0;
    int m_nSides = OneSided;
    int m_nDistractors = AsymptotesOnly;
    int m_bRational = 1;
    int m_bTrigonometric = 0;
    int m_bFunctionGraph = 0;
};
