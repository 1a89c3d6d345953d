#pragma once

#include "math/expression/MExpression.h"
#include "model/MDeferredChoicesGenerator.h"
#include "model/MQueryOptionsRecord.h"
#include "questiontypes/calculus/MDifferentiationDefinitionZPCOptions.h"

#include <cstdint>
#include <memory>

class MMathList;

// Derivatives found with the limit definition: a linear function, a
// quadratic with or without a linear term, the square root of a linear
// function or a constant over a linear function, written y = ... or
// f(x) = ...; the answer is the whole derivative function, dy/dx = ... or
// f'(x) = .... The wrong choices are the function differentiated with the
// engine's distractor codes.
class MDifferentiationDefinitionZPCGenerator : public MDeferredChoicesGenerator
{
    DECLARE_RUNTIME_CLASS(MDifferentiationDefinitionZPCGenerator)

public:
    using Values = MDifferentiationDefinitionZPCOptionValues;

    static constexpr int kTypeCode = 524;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kMultipleChoiceSpacing = 400;
    static constexpr int kFreeResponseMargin = 1000;
    // Whole questions tried per generateQuestion: one gives up when its
    // function cannot be drawn or its wrong choices run out of codes.
    static constexpr int kMaxBuildAttempts = 20;

    MDifferentiationDefinitionZPCGenerator();
    ~MDifferentiationDefinitionZPCGenerator() override;

    // Base record, int32 schema 1, then the eight option ints.
    void serialize(CArchive& ar) override;
    bool setAnswerFormat(int format) override;
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    bool pushOptions() override;
    bool pullOptions() override;

    MDifferentiationDefinitionZPCOptions* options()
    {
        return static_cast<MDifferentiationDefinitionZPCOptions*>(optionsPanel());
    }
    const Values& savedOptions() const { return m_saved; }
    const Values& liveOptions() const { return *m_options; }
    // False, changing nothing, when an int is out of its range: the answer
    // format and the kind flags 0 or 1, the notation 0 to 2. The
    // given-variable flag counts as set when non-zero, so any value is
    // kept.
    bool setOptionValues(const Values& values);
    static bool optionsAreValid(const Values& values);

    // The function of one question and its derivative.
    struct Problem
    {
        bool lagrange = false;
        int kind = Values::KindLinear;
        MExpression variable;
        MExpression function;
        MExpression derivative; // simplified as the answer shows it
    };

    // The notation, kind and function the options ask for; false when the
    // builder gave up on the function.
    bool drawProblem(Problem& problem) const;
    // The function differentiated with the distractor code (0: truly) and
    // simplified as answers are.
    static MExpression derivativeWithCode(const Problem& problem, int code);
    // dy/dx = right or f'(x) = right, as the problem's notation asks.
    static MMathList answerLine(const Problem& problem, const MExpression& right);
    // The directions the options ask for.
    static const char* directionsFor(const Values& values);
    // The distractor codes the last question built tried for its wrong
    // choices.
    int lastCodesTried() const { return m_lastCodesTried; }

protected:
    MQueryOptions* createOptionsPanel() override { return m_options.makePanel(); }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();

    MQueryOptionsRecord<MDifferentiationDefinitionZPCOptions> m_options{*this};
    Values m_saved;
    int m_lastCodesTried = 0;
};
