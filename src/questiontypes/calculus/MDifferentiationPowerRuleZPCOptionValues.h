#pragma once

#include "core/CString.h"

#include "questiontypes/OptionFields.h"

#include <array>

// The options of the power-rule type as a plain record: the fields its
// panel shows and its builders read (see MQueryOptionsRecord), in their
// saved order. Besides what the panel shows, the record carries term and
// coefficient kinds, an answer form, a wording of the directions and the
// two bounds that only a stored set changes; they travel through the
// panel untouched.
struct MDifferentiationPowerRuleZPCOptionValues
{
    // Number of terms (m_nComplexity).
    enum Complexity : int {
        OneTerm = 0,
        TwoTerms = 1,
        ThreeTerms = 2,
        AnyTerms = 3, // one to three, drawn per question
    };
    // How the derivative is named (m_nNotationFormat).
    enum Notation : int {
        Leibniz = 0,  // y = ..., dy/dx = ...
        Lagrange = 1, // f(x) = ..., f'(x) = ...
        EitherNotation = 2,
    };
    // What the answer shows (m_nAnswerForm).
    enum AnswerForm : int {
        SimplifiedAnswer = 0,
        RewrittenAnswer = 1,
        BothAnswers = 2, // the rewritten form on a second line when it differs
    };
    // The saved ints: the question type, then the fifteen after the two
    // bounds.
    static constexpr int kIntCount = 16;

    // The ints in saved order, with their ranges and controls, and the two
    // bound texts saved after the question type, defined beside the panel's
    // controls.
    static const optionfields::Table<MDifferentiationPowerRuleZPCOptionValues, kIntCount> kFields;
    // The two bound texts, saved after the answer format.
    static constexpr optionfields::TextTable<MDifferentiationPowerRuleZPCOptionValues, 2> texts()
    {
        return {{
            {&MDifferentiationPowerRuleZPCOptionValues::m_strCoefficientMax, 1},
            {&MDifferentiationPowerRuleZPCOptionValues::m_strExponentMax, 1},
        }};
    }
    bool operator==(const MDifferentiationPowerRuleZPCOptionValues& other) const = default;

    int m_nQuestionType = 0;
    CString m_strCoefficientMax = CString("9");
    CString m_strExponentMax = CString("9");
    int m_nComplexity = OneTerm;
    int m_nNotationFormat = Leibniz;
    int m_nAnswerForm = SimplifiedAnswer;
    int m_bGivenVariable = 0;
    int m_bIntegerExponents = 1;
    int m_bNegativeExponents = 0;
    int m_bRadicals = 0;
    int m_bRationalExponents = 0;
    int m_bReciprocalPowers = 0;
    int m_bConstantTerm = 1;
    int m_bLetterExponents = 0;
    int m_bIntegerCoefficients = 1;
    int m_bRationalCoefficients = 0;
    int m_bRadicalCoefficients = 0;
    int m_bLetterCoefficients = 0;
};
