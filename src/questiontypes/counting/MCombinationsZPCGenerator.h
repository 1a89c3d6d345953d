#pragma once

#include "questiontypes/counting/CountingTwinGenerator.h"
#include "questiontypes/counting/MCombinationsZPCOptions.h"

#include <array>
#include <cstdint>
#include <memory>

// Combinations: list every selection of a few items taken r at a time, or
// evaluate C(n, r) alone or inside a sum, a multiple or a quotient. The
// twin of the permutations type, whose listing and wrong numbers it shares.
class MCombinationsZPCGenerator : public CountingTwinGenerator<MCombinationsZPCGenerator, MCombinationsZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MCombinationsZPCGenerator)

public:
    static constexpr int kTypeCode = 574;
    static constexpr int32_t kOptionsSchema = 1;
    // Near wrong counts of a multiple of 10 are mostly rounded to this.
    static constexpr int kWrongCountRounding = 5;
    // Rounds of drawing an expression variant whose divisor may not come.
    static constexpr int kMaxVariantRounds = 100;

    MCombinationsZPCGenerator();
    ~MCombinationsZPCGenerator() override;

    std::unique_ptr<MExpQuestion> generateQuestion() override;

    // Each value put into the range the panel offers.
    static OptionInts clampedOptions(OptionInts values);

    // The size of a slider position for a kind, and its label.
    static int sizeForSlider(int kind, int sizeIndex);
    static CString sizeLabel(int kind, int sizeIndex);
    int sizeForSlider() const;
    CString sizeLabel() const;

    // Builders of the question kinds; false when a bounded draw gave up.
    bool buildListingQuestion();
    bool buildCountingQuestion();
    void setKindTexts();
    MMathList makeWrongCount() const;

    const countingtwins::Scratch& scratch() const { return m_work; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    int kind() const;
    // A candidate of the count, when it fits an int.
    void addCountCandidate(int64_t value);

    countingtwins::Scratch m_work;
};
