#pragma once

#include "questiontypes/OptionFields.h"

#include <array>

// The options of the rectangle-approximation type as a plain record, in
// their saved order. m_nReserved and m_bAllowHalfWidth have no control: a
// stored set may carry other values, which the questions then follow.
struct MIntegrationRiemannZPCOptionValues
{
    static constexpr int kIntCount = 11;

    // The ints in saved order, with their ranges and controls, defined
    // beside the panel's controls.
    static const optionfields::Table<MIntegrationRiemannZPCOptionValues, kIntCount> kFields;
    bool operator==(const MIntegrationRiemannZPCOptionValues& other) const = default;

    int m_nQuestionType = 0;
    int m_nReserved = 0;
    int m_nComplexity = 0;
    int m_nSumKind = 0;
    int m_bAlsoIntegral = 0;
    int m_bAllowHalfWidth = 1;
    int m_bLinear = 1;
    int m_bQuadratic = 1;
    int m_bRational = 0;
    int m_bBlankGraph = 0;
    int m_bGraphOfFunction = 0;
};
