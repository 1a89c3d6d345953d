#pragma once

#include "questiontypes/limits/LimitPanelRecords.h"

#include <array>

// The options of the kinks-and-jumps limit type as a plain record: the
// fields its panel shows and its builders read (see MQueryOptionsRecord).
// The ints are listed in their saved order; the coefficient-limit text is
// saved between the second and the third of them. The fields every
// limit record holds come from its base.
struct MLimitsAtKinksJumpsZPCOptionValues : limitrecords::SidedLimitFields<MLimitsAtKinksJumpsZPCOptionValues>
{
    // Where the limit is taken (m_nJumpsKinks).
    enum Breaks : int { Jumps = 0, Kinks = 1, EitherBreaks = 2 };
    static constexpr int kIntCount = 11;

    // The ints in saved order, with their ranges and controls.
    static const optionfields::Table<MLimitsAtKinksJumpsZPCOptionValues, kIntCount> kFields;

    int m_nJumpsKinks = Jumps;
    int m_bAbsoluteValue = 1;
    int m_bGreatestInteger = 1;
    int m_bPiecewise = 1;
    int m_bExponential = 0;
};
