#pragma once

#include "math/expression/MExpression.h"
#include "model/MGenerator.h"
#include "model/MQueryOptionsRecord.h"
#include "questiontypes/sequences/MArithmeticSequencesZPCOptions.h"
#include "questiontypes/sequences/MArithmeticProgression.h"

#include <array>

class MMathList;

// Arithmetic sequences: a question gives part of a sequence (its first four
// terms, a formula, two terms, or a term and the common difference) and asks
// for other parts, one answer line each; when it asks whether the sequence is
// arithmetic, some questions show one that is not.
//
// The options live twice: as the set's saved ints and as its live options
// (MQueryOptionsRecord: the panel's fields once it has its panel), which the
// builders read, so that samples follow the controls.
class MArithmeticSequencesZPCGenerator : public MGenerator
{
    DECLARE_RUNTIME_CLASS(MArithmeticSequencesZPCGenerator)

public:
    static constexpr int kTypeCode = 541;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kOptionCount = 13;
    static constexpr int kMaxDescriptionBytes = 55;
    static constexpr int kMultipleChoiceSpacing = 400;
    static constexpr int kSpacingPerLine = 500;
    // Bounds of the loops that draw until something suits: whole problems
    // per question, non-arithmetic draws per problem, perturbations per
    // wrong choice.
    static constexpr int kMaxBuildAttempts = 20;
    static constexpr int kMaxSequenceDraws = 200;
    static constexpr int kMaxPerturbations = 200;

    MArithmeticSequencesZPCGenerator();
    ~MArithmeticSequencesZPCGenerator() override;

    // Base record, then int32 schema 1 and the thirteen option ints in
    // their order. Loading refuses values out of their ranges and a record
    // that asks no part.
    void serialize(CArchive& ar) override;
    bool setAnswerFormat(int format) override;
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    bool pushOptions() override;
    // The spacing after each question of the set's own options, which the
    // set takes with them.
    int takenSpacing() const;
    bool pullOptions() override;

    // The panel, made on first use where widgets may be made (see
    // MGenerator::optionsPanel).
    MArithmeticSequencesZPCOptions* options() { return static_cast<MArithmeticSequencesZPCOptions*>(optionsPanel()); }

    // The saved options, in their saved order.
    std::array<int, kOptionCount> optionValues() const;
    // False, changing nothing, when a value is out of its range or no part
    // is asked.
    bool setOptionValues(const std::array<int, kOptionCount>& values);
    static bool optionsAreValid(const std::array<int, kOptionCount>& values);

    // One problem from the live options; false when a bounded draw gave up.
    bool buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 6>& signature);
    MMathList makePrompt() const;
    MMathList makeAnswer(const MArithmeticProgression& progression) const;
    void setQuestionTexts(MExpQuestion& question);

protected:
    MQueryOptions* createOptionsPanel() override { return m_options.makePanel(); }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    bool addWrongChoices(MExpQuestion& question);
    // The state part counts only with the first four terms given: no other
    // form shows the non-arithmetic terms.
    bool stateAsked() const;

    MQueryOptionsRecord<MArithmeticSequencesZPCOptions> m_options{*this};
    int m_bNotArithmetic = 0;
    std::array<MExpression, 5> m_terms;
    MArithmeticProgression m_progression;
    int m_nParts = 0;
    int m_nGivenIndex1 = 0;
    int m_nGivenIndex2 = 0;
    int m_nRandomIndex = 0;

    int m_bMultipleChoice = 0;
    int m_nGiven = 0;
    int m_nRecursiveForm = 0;
    int m_bSimplified = 1;
    int m_bIntegersOnly = 1;
    int m_bState = 1;
    int m_bCommonDiff = 1;
    int m_bFirstFive = 0;
    int m_bNextThree = 0;
    int m_b52ndTerm = 1;
    int m_bRandomTerm = 0;
    int m_bExplicit = 1;
    int m_bRecursive = 0;
};
