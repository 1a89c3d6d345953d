#pragma once

#include "math/display/MMathList.h"
#include "math/display/MMatrix.h"
#include "model/MGenerator.h"
#include "model/MQueryOptionsRecord.h"
#include "questiontypes/matrices/MDeterminantsZPCOptions.h"

#include <array>
#include <cstdint>
#include <memory>

class MExpQuestion;

// Determinants of random 2 x 2 and 3 x 3 matrices of whole numbers, shown
// between bars or in brackets with directions that ask for the determinant.
// The wrong choices are the determinants of randomly altered copies.
class MDeterminantsZPCGenerator : public MGenerator
{
    DECLARE_RUNTIME_CLASS(MDeterminantsZPCGenerator)

public:
    using OptionValues = MDeterminantsZPCOptionValues;

    static constexpr int kTypeCode = 578;
    // Schema 1 records lack the indication, which then is "With notation".
    static constexpr int32_t kOptionsSchema = 2;
    static constexpr int kOptionCount = OptionValues::kOptionCount;
    static constexpr int kChoiceCount = 5;
    // An all-zero matrix gives few distinct altered determinants: offers of
    // one wrong choice are bounded, and a question that runs out is drawn
    // again with another matrix.
    static constexpr int kMaxChoiceOffers = 3000;
    static constexpr int kMaxBuildAttempts = 20;

    MDeterminantsZPCGenerator();
    ~MDeterminantsZPCGenerator() override;

    // Base record, then int32 schema 2 and the four option ints; a schema-1
    // record holds the first three. Loading refuses values out of range.
    void serialize(CArchive& ar) override;
    bool setAnswerFormat(int format) override;
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    bool pushOptions() override;
    bool pullOptions() override;

    MDeterminantsZPCOptions* options() { return static_cast<MDeterminantsZPCOptions*>(optionsPanel()); }

    std::array<int, kOptionCount> optionValues() const;
    bool setOptionValues(const std::array<int, kOptionCount>& values);
    static bool optionsAreValid(const std::array<int, kOptionCount>& values);

    // The bound of the entries at a slider position; 13 outside 0..9.
    static int entryBound(int sizeIndex);

    const MMatrix& problemMatrix() const { return m_problemMatrix; }

protected:
    MQueryOptions* createOptionsPanel() override { return m_options.makePanel(); }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    MMathList wrongChoice() const;

    MQueryOptionsRecord<MDeterminantsZPCOptions> m_options{*this};
    MMatrix m_problemMatrix;
    OptionValues m_fields;
};
