#pragma once

#include "questiontypes/counting/CountingTwinGenerator.h"
#include "questiontypes/counting/MPermutationsZPCOptions.h"

#include <array>
#include <cstdint>
#include <memory>

// Permutations: list every arrangement of a few items taken r at a time,
// evaluate P(n, r) alone or inside a sum, a multiple or a quotient, or
// count the distinct arrangements of the letters of a word.
class MPermutationsZPCGenerator : public CountingTwinGenerator<MPermutationsZPCGenerator, MPermutationsZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MPermutationsZPCGenerator)

public:
    static constexpr int kTypeCode = 573;
    static constexpr int32_t kOptionsSchema = 1;
    // Near wrong counts of a multiple of 10 are mostly rounded to this.
    static constexpr int kWrongCountRounding = 10;
    // Draws of one word until it has the wanted length and letters.
    static constexpr int kMaxWordDraws = 100;

    MPermutationsZPCGenerator();
    ~MPermutationsZPCGenerator() override;

    std::unique_ptr<MExpQuestion> generateQuestion() override;

    // Each value put into the range the panel offers.
    static OptionInts clampedOptions(OptionInts values);

    // The size of a slider position for a kind, and its label.
    static int sizeForSlider(int kind, int sizeIndex);
    static CString sizeLabel(int kind, int sizeIndex);
    int sizeForSlider() const;
    CString sizeLabel() const;

    // A word of about `size` letters with or without a repeated letter.
    static CString pickWord(int size, bool repeatWanted);
    // The distinct arrangements of the word's letters: length! over the
    // factorials of the letters' counts; with `plainCounts` over the
    // counts themselves (a wrong answer). 0 when it does not fit an int.
    static int wordArrangements(const CString& word, bool plainCounts);

    // Builders of the question kinds; false when a bounded draw gave up.
    bool buildListingQuestion();
    bool buildCountingQuestion();
    bool buildWordQuestion();
    void setKindTexts();
    MMathList makeWrongCount() const;

    const countingtwins::Scratch& scratch() const { return m_work; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    int kind() const;

    countingtwins::Scratch m_work;
};
