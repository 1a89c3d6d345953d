#pragma once

#include "model/MDeferredChoicesGenerator.h"
#include "questiontypes/ClampedOptionsGenerator.h"
#include "questiontypes/probability/MCombinatoricsProbabilityZPCOptions.h"

#include <array>
#include <cstdint>
#include <memory>

class MExpression;

// Probabilities counted with permutations and combinations: one correct
// selection, items of a type drawn without replacement, and repeated
// trials of even or other chance, asked as short word problems. Every
// choice is the probability as a percent to three places, optionally after
// the exact probability.
//
// The options are declared once (MCombinatoricsProbabilityZPCOptionValues::
// kFields); the builders read the live ones, so that samples follow the
// controls.
class MCombinatoricsProbabilityZPCGenerator
    : public ClampedOptionsGenerator<MCombinatoricsProbabilityZPCGenerator, MCombinatoricsProbabilityZPCOptions,
                                     MDeferredChoicesGenerator>
{
    DECLARE_RUNTIME_CLASS(MCombinatoricsProbabilityZPCGenerator)

public:
    using Values = MCombinatoricsProbabilityZPCOptionValues;

    static constexpr int kTypeCode = 567;
    static constexpr int32_t kOptionsSchema = 1;
    // Word problems need room to work in, in either format.
    static constexpr int kSpacing = 1000;
    static constexpr int kChoiceCount = 5;
    // Bounds of the loops that draw until something suits: whole questions
    // per generateQuestion, and wrong probabilities offered for one choice.
    // Every kind has far more than five probabilities, so the bounds are
    // reached only by a fault.
    static constexpr int kMaxBuildAttempts = 20;
    static constexpr int kMaxWrongDraws = 500;

    MCombinatoricsProbabilityZPCGenerator();
    ~MCombinatoricsProbabilityZPCGenerator() override;

    // Record (ClampedOptionsGenerator): base record, then int32 schema 1
    // and three ints: multiple choice, complexity, exact answer. Loading
    // refuses a newer schema and puts every int into the range the panel
    // offers.
    std::unique_ptr<MExpQuestion> generateQuestion() override;

    // Each value put into the range the panel offers; a flag is set by any
    // non-zero value.
    static OptionInts clampedOptions(OptionInts values);

    // A probability in thousandths of a percent, rounded half up, and
    // whether that is its value exactly; not valid without a value.
    struct Percent
    {
        int64_t thousandths = 0;
        bool exact = false;
        bool valid = false;
    };
    static Percent percentOf(const MExpression& probability);
    // The choice of a probability: its percent rounded to thousandths and
    // "%", after the exact value and = (the percent is exact) or ≈ when
    // `exact` is set. False when the question refused it as equal to an
    // earlier choice, or when it has no value.
    static bool setProbabilityChoice(MExpQuestion& question, int index, const MExpression& probability, bool correct,
                                     bool exact);
    // The kind of the next question: the panel's, or one drawn for "Any".
    int resolvedComplexity() const;

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
};
