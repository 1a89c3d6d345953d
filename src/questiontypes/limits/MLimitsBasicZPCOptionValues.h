#pragma once

#include "core/CString.h"

#include <array>

// The options of the direct-evaluation limits type as a plain record: the
// fields its panel shows and its builders read. The ints are listed in
// their saved order; the bound text is saved after the first two.
struct MLimitsBasicZPCOptionValues
{
    static constexpr int kIntCount = 11;

    std::array<int*, kIntCount> intMembers();
    std::array<const int*, kIntCount> intMembers() const;
    bool operator==(const MLimitsBasicZPCOptionValues& other) const;

    int m_bMultipleChoice = 0;
    int m_nReserved = 0;
    CString m_strCoefficientLimit = CString("5");
    int m_bHalfPoints = 0;
    int m_bBlankGraph = 0;
    int m_bConstant = 1;
    int m_bLinear = 1;
    int m_bPolynomial = 0;
    int m_bComposite = 0;
    int m_bQuotientDirect = 0;
    int m_bTrig = 0;
    int m_bFunctionGraph = 0;
};
