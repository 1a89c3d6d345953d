#pragma once

#include "questiontypes/limits/LimitPanelRecords.h"

#include <array>

// The options of the removable-discontinuity limits type as a plain
// record: the fields its panel shows and its builders read. The ints are
// declared in their saved order (kFields); the bound text is saved after the first
// two. The fields every limit record holds come from its base.
struct MLimitsAtHolesZPCOptionValues : limitrecords::PointLimitFields<MLimitsAtHolesZPCOptionValues>
{
    static constexpr int kIntCount = 13;

    // The ints in saved order, with their ranges and controls.
    static const optionfields::Table<MLimitsAtHolesZPCOptionValues, kIntCount> kFields;

    int m_bTrigHashSignature = 0;
    int m_bPiecewise = 0;
    int m_bQuotientFactor = 1;
    int m_bQuotientRationalize = 0;
    int m_bQuotientMultiply = 0;
    int m_bTrigEasy = 0;
    // The scaled and product trigonometric forms have no control; only a
    // loaded record asks for them.
    int m_bTrigMedium = 0;
    int m_bTrigHard = 0;
};
