#pragma once

#include "core/CString.h"

#include "questiontypes/OptionFields.h"

#include <array>

// The options of the indefinite-integral type as a plain record: the
// fields its panel shows and its builders read (see MQueryOptionsRecord),
// in their saved order. The bound and five of the flags have no control:
// they change only with a stored set, and a preset resets them.
struct MIntegrationIndefiniteZPCOptionValues
{
    // The number of terms (m_nComplexity).
    enum Complexity : int {
        OneTerm = 0,
        TwoTerms = 1,
        ThreeTerms = 2,
        AnyTerms = 3, // one to three, drawn per question
    };
    // When an integrand of several terms is rewritten (m_nRewriteIntegrand).
    enum Rewrite : int {
        RewriteNever = 0,
        RewriteSometimes = 1,
        RewriteAlways = 2,
    };
    MIntegrationIndefiniteZPCOptionValues();

    // The nine ints in saved order, with their ranges and controls, and the
    // bound text saved after the first, defined beside the panel's controls.
    static constexpr int kIntCount = 9;
    static const optionfields::Table<MIntegrationIndefiniteZPCOptionValues, kIntCount> kFields;
    // The bound text, saved after the answer format.
    static constexpr optionfields::TextTable<MIntegrationIndefiniteZPCOptionValues, 1> texts()
    {
        return {{{&MIntegrationIndefiniteZPCOptionValues::m_strMaxValue, 1}}};
    }

    bool operator==(const MIntegrationIndefiniteZPCOptionValues& other) const = default;
    // The bound of coefficients and exponents as a number; 0 for a text
    // that is not a whole number.
    int maxValue() const;
    // Every term kind off: no term could be drawn but the integer kind.
    bool noKindAllowed() const;
    // The default bound text, "5".
    static CString defaultMaxValue();

    int m_nQuestionType = 0;
    CString m_strMaxValue;
    int m_nComplexity = OneTerm;
    int m_nReserved = 0;
    int m_bIntegerExponents = 1;
    int m_bNegativeExponents = 0;
    int m_bSmallRationalExponents = 0;
    int m_bRationalExponents = 0;
    int m_bNegativeExponentsSimplified = 0;
    int m_nRewriteIntegrand = RewriteNever;
};
