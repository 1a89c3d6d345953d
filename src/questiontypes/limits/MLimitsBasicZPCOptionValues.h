#pragma once

#include "questiontypes/limits/LimitPanelRecords.h"

#include <array>

// The options of the direct-evaluation limits type as a plain record: the
// fields its panel shows and its builders read. The ints are listed in
// their saved order; the bound text is saved after the first two. The
// fields every limit record holds come from its base.
struct MLimitsBasicZPCOptionValues : limitrecords::PointLimitFields<MLimitsBasicZPCOptionValues>
{
    static constexpr int kIntCount = 11;

    // The ints in saved order, with their ranges and controls.
    static const optionfields::Table<MLimitsBasicZPCOptionValues, kIntCount> kFields;

    int m_bConstant = 1;
    int m_bLinear = 1;
    int m_bPolynomial = 0;
    int m_bComposite = 0;
    int m_bQuotientDirect = 0;
    int m_bTrig = 0;
};
