#pragma once

#include "questiontypes/limits/LimitPanelRecords.h"

#include <array>

// The options of the vertical-asymptote limit type as a plain record: the
// fields its panel shows and its builders read (see MQueryOptionsRecord).
// The ints are listed in their saved order; the coefficient-limit text is
// saved between the second and the third of them. The fields every
// limit record holds come from its base.
struct MLimitsAtVerticalAsymptotesZPCOptionValues
    : limitrecords::SidedLimitFields<MLimitsAtVerticalAsymptotesZPCOptionValues>
{
    // Whether the limit is taken at an asymptote or, as a distractor, where
    // it exists (m_nDistractors).
    enum Distractors : int { AsymptotesOnly = 0, DistractorsOnly = 1, EitherPoints = 2 };
    static constexpr int kIntCount = 9;

    // The ints in saved order, with their ranges and controls.
    static const optionfields::Table<MLimitsAtVerticalAsymptotesZPCOptionValues, kIntCount> kFields;

    int m_nDistractors = AsymptotesOnly;
    int m_bRational = 1;
    int m_bTrigonometric = 0;
};
