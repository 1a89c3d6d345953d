#pragma once

#include "core/CString.h"

#include <array>

// The options of the kinks-and-jumps limit type as a plain record: the
// fields its panel shows and its builders read (see MQueryOptionsRecord).
// The ints are listed in their saved order; the coefficient-limit text is
// saved between the second and the third of them.
struct MLimitsAtKinksJumpsZPCOptionValues
{
    // Which sides a limit is taken from (m_nSides).
    enum Sides : int { OneSided = 0, TwoSided = 1, EitherSides = 2 };
    // Where the limit is taken (m_nJumpsKinks).
    enum Breaks : int { Jumps = 0, Kinks = 1, EitherBreaks = 2 };
    static constexpr int kIntCount = 11;

    std::array<int*, kIntCount> intMembers();
    std::array<const int*, kIntCount> intMembers() const;
    bool operator==(const MLimitsAtKinksJumpsZPCOptionValues& other) const;

    int m_bMultipleChoice = 0;
    int m_nReserved = 0;
    CString m_strCoefficientLimit = CString("5");
    int m_bHalfPoints = 0;
    int m_bBlankGraph = 0;
    int m_nSides = OneSided;
    int m_nJumpsKinks = Jumps;
    int m_bAbsoluteValue = 1;
    int m_bGreatestInteger = 1;
    int m_bPiecewise = 1;
    int m_bExponential = 0;
    int m_bFunctionGraph = 0;
};
