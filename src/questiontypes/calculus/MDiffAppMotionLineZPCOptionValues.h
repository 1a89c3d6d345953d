#pragma once

#include "questiontypes/OptionFields.h"

#include <array>

// The options of the motion-along-a-line type as a plain record: the
// fields its panel shows and its builders read (see MQueryOptionsRecord),
// in their saved order.
struct MDiffAppMotionLineZPCOptionValues
{
    // What is asked (m_nComplexity).
    enum Complexity : int {
        VelocityFunction = 0, // v(t)
        VelocityAtTime = 1,   // v(d) at a given whole-number time
    };
    static constexpr int kIntCount = 7;

    // The ints in saved order, with their ranges and controls, defined
    // beside the panel's controls.
    static const optionfields::Table<MDiffAppMotionLineZPCOptionValues, kIntCount> kFields;
    bool operator==(const MDiffAppMotionLineZPCOptionValues& other) const = default;

    int m_nQuestionType = 0;
    int m_bBlankGraphs = 0;
    int m_bGraphOfFunction = 0;
    int m_bQuadratic = 1;
    int m_bCubic = 0;
    int m_bQuartic = 0;
    int m_nComplexity = VelocityFunction;
};
