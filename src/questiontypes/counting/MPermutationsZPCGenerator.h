#pragma once

#include "model/MDeferredChoicesGenerator.h"
#include "model/MQueryOptionsRecord.h"
#include "questiontypes/counting/CountingTwins.h"
#include "questiontypes/counting/MPermutationsZPCOptions.h"

#include <array>
#include <cstdint>
#include <memory>

// Permutations: list every arrangement of a few items taken r at a time,
// evaluate P(n, r) alone or inside a sum, a multiple or a quotient, or
// count the distinct arrangements of the letters of a word.
//
// The options live twice: as the set's saved ints and as its live options
// (MQueryOptionsRecord: the panel's fields once it has its panel), which
// the builders read, so that samples follow the controls.
class MPermutationsZPCGenerator : public MDeferredChoicesGenerator
{
    DECLARE_RUNTIME_CLASS(MPermutationsZPCGenerator)

public:
    using Values = MPermutationsZPCOptionValues;

    static constexpr int kTypeCode = 573;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kOptionCount = Values::kOptionCount;
    // Near wrong counts of a multiple of 10 are mostly rounded to this.
    static constexpr int kWrongCountRounding = 10;
    // Draws of one word until it has the wanted length and letters.
    static constexpr int kMaxWordDraws = 100;

    MPermutationsZPCGenerator();
    ~MPermutationsZPCGenerator() override;

    // Base record, then int32 schema 1 and five ints: multiple choice, size
    // index, kind, expressions flag, letters-repeat mode. Loading refuses a
    // newer schema and puts every int into the range the panel offers.
    void serialize(CArchive& ar) override;
    bool setAnswerFormat(int format) override;
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    bool pushOptions() override;
    bool pullOptions() override;
    // The spacing after each question of the set's own options.
    int takenSpacing() const;

    MPermutationsZPCOptions* options() { return static_cast<MPermutationsZPCOptions*>(optionsPanel()); }
    Values& liveOptions() { return *m_options; }

    // The saved options, in their saved order.
    std::array<int, kOptionCount> optionValues() const;
    // Takes the values, each put into the range the panel offers.
    bool setOptionValues(const std::array<int, kOptionCount>& values);
    static std::array<int, kOptionCount> clampedOptions(std::array<int, kOptionCount> values);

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

protected:
    MQueryOptions* createOptionsPanel() override;

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    int kind() const;

    MQueryOptionsRecord<MPermutationsZPCOptions> m_options{*this};
    countingtwins::Scratch m_work;
    Values m_saved;
};
