#pragma once

#include "model/MDeferredChoicesGenerator.h"
#include "model/MQueryOptionsRecord.h"
#include "questiontypes/counting/CountingTwins.h"
#include "questiontypes/counting/MCombinationsZPCOptions.h"

#include <array>
#include <cstdint>
#include <memory>

// Combinations: list every selection of a few items taken r at a time, or
// evaluate C(n, r) alone or inside a sum, a multiple or a quotient. The
// twin of the permutations type, whose listing and wrong numbers it shares.
//
// The options live twice: as the set's saved ints and as its live options
// (MQueryOptionsRecord: the panel's fields once it has its panel), which
// the builders read, so that samples follow the controls.
class MCombinationsZPCGenerator : public MDeferredChoicesGenerator
{
    DECLARE_RUNTIME_CLASS(MCombinationsZPCGenerator)

public:
    using Values = MCombinationsZPCOptionValues;

    static constexpr int kTypeCode = 574;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kOptionCount = Values::kOptionCount;
    // Near wrong counts of a multiple of 10 are mostly rounded to this.
    static constexpr int kWrongCountRounding = 5;
    // Rounds of drawing an expression variant whose divisor may not come.
    static constexpr int kMaxVariantRounds = 100;

    MCombinationsZPCGenerator();
    ~MCombinationsZPCGenerator() override;

    // Base record, then int32 schema 1 and four ints: multiple choice, size
    // index, kind, expressions flag. Loading refuses a newer schema and puts
    // every int into the range the panel offers.
    void serialize(CArchive& ar) override;
    bool setAnswerFormat(int format) override;
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    bool pushOptions() override;
    bool pullOptions() override;
    // The spacing after each question of the set's own options.
    int takenSpacing() const;

    MCombinationsZPCOptions* options() { return static_cast<MCombinationsZPCOptions*>(optionsPanel()); }
    Values& liveOptions() { return *m_options; }

    std::array<int, kOptionCount> optionValues() const;
    // Takes the values, each put into the range the panel offers.
    bool setOptionValues(const std::array<int, kOptionCount>& values);
    static std::array<int, kOptionCount> clampedOptions(std::array<int, kOptionCount> values);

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

protected:
    MQueryOptions* createOptionsPanel() override;

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    int kind() const;
    // A candidate of the count, when it fits an int.
    void addCountCandidate(int64_t value);

    MQueryOptionsRecord<MCombinationsZPCOptions> m_options{*this};
    countingtwins::Scratch m_work;
    Values m_saved;
};
