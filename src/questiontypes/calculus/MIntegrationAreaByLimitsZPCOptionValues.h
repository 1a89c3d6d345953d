#pragma once

#include "questiontypes/OptionFields.h"

#include <array>

// The options of the area-by-limits type as a plain record, in their saved
// order. m_bShowWork has no control, and skill 4 no button: a stored set
// may carry them, and its questions then follow them.
struct MIntegrationAreaByLimitsZPCOptionValues
{
    static constexpr int kIntCount = 10;

    // The ints in saved order, with their ranges and controls, defined
    // beside the panel's controls.
    static const optionfields::Table<MIntegrationAreaByLimitsZPCOptionValues, kIntCount> kFields;
    bool operator==(const MIntegrationAreaByLimitsZPCOptionValues& other) const = default;

    int m_nQuestionType = 0;
    int m_nSkill = 0;
    int m_bLinear = 1;
    int m_bQuadratic = 1;
    int m_bCubic = 0;
    int m_nNumberOfTerms = 1;
    int m_nStartAtZero = 0;
    int m_bBlankGraph = 0;
    int m_bGraphOfFunction = 0;
    int m_bShowWork = 0;
};
