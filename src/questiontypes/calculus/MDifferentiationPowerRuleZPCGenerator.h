#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/calculus/CalculusRecordGenerator.h"
#include "questiontypes/calculus/MDifferentiationPowerRuleZPCOptions.h"

#include <cstdint>
#include <memory>

// Derivatives by the power rule: a function of x of one to three terms of
// different degrees (powers of x with integer or rational exponents, and
// constants, times integer or rational coefficients), written y = ... or
// f(x) = ...; the answer is its derivative. The wrong choices are the
// function differentiated with the engine's typical mistakes.
//
// The family base keeps the options as the set's saved fields and its live
// ones, which the builders read, so that samples follow the controls; it
// holds the answer format, push, pull and the bounded builds.
class MDifferentiationPowerRuleZPCGenerator
    : public CalculusRecordGenerator<MDifferentiationPowerRuleZPCGenerator, MDifferentiationPowerRuleZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MDifferentiationPowerRuleZPCGenerator)

public:
    using Values = MDifferentiationPowerRuleZPCOptionValues;

    static constexpr int kTypeCode = 526;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kFreeResponseSpacing = 1500;
    static constexpr int kTwoLineSpacing = 2500;
    // Candidate terms of one function, accepted and refused alike: a
    // function whose degrees keep clashing keeps the terms it has.
    static constexpr int kMaxCandidateTerms = 100;
    // The bounds a stored set may carry: every draw of every kind has a
    // value within them (a radical coefficient needs 2, a root of x an
    // exponent bound of 1), and the arithmetic of the draws stays small.
    static constexpr int kLowestCoefficientBound = 2;
    static constexpr int kLowestExponentBound = 1;
    static constexpr int kHighestBound = 99;

    MDifferentiationPowerRuleZPCGenerator();
    ~MDifferentiationPowerRuleZPCGenerator() override;

    // The record (CalculusRecordGenerator): base record, int32 schema 1, the
    // question type, the two bound texts, then the fifteen other ints
    // (Values::kFields, Values::texts()).

    // False when a value is out of its range.
    static bool optionsAreValid(const Values& values);
    // A bound as the questions read it: its leading decimal digits, 0 when
    // there are none (capped, so that no text overflows).
    static int boundOf(const CString& text);

    // One drawn function: its terms in falling degree, the sum of them and
    // its true derivative.
    struct Problem
    {
        bool lagrange = false;
        MExpression variable;
        MExpression terms[3];
        int termCount = 0;
        MExpression function;
        MExpression derivative;
    };
    // The terms of a new problem as the options ask; false when a term
    // draw found no value within its bound.
    bool drawFunction(Problem& problem) const;
    // The answer (or a wrong answer) stating `derivative`, in the answer
    // form of the options; `ordered` compares the two forms by the order of
    // their terms too.
    MMathList answerList(const Problem& problem, const MExpression& derivative, bool ordered) const;
    // The question about a drawn problem: prompt, answer, wrong choices;
    // null when the distractor codes ran out before every choice was
    // filled.
    std::unique_ptr<MExpQuestion> questionFor(const Problem& problem);
    // The directions of the current options.
    QString directionsText() const;
    // The spacing after a question in the current options.
    static int spacingFor(const Values& values);

    // Distractor codes the last question built by this set tried (0 in
    // free response), for the benchmark's report.
    int lastCodesTried() const { return m_lastCodesTried; }

protected:
    // A build whose wrong choices run out of distractor codes, or whose
    // term draw fails, is given up (the family bounds the attempts).
    std::unique_ptr<MExpQuestion> buildQuestion() override;
    // Each format and answer form has its own spacing (spacingFor).
    void spaceForTakenOptions() override { setSpaceAfter(spacingFor(m_saved)); }

private:
    int m_lastCodesTried = 0;
};
