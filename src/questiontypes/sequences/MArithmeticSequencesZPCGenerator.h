#pragma once

#include "math/expression/MExpression.h"
#include "questiontypes/sequences/MArithmeticSequencesZPCOptions.h"
#include "questiontypes/sequences/SequenceTwinGenerator.h"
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
class MArithmeticSequencesZPCGenerator
    : public SequenceTwinGenerator<MArithmeticSequencesZPCGenerator, MArithmeticSequencesZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MArithmeticSequencesZPCGenerator)
    friend class SequenceTwinGenerator<MArithmeticSequencesZPCGenerator, MArithmeticSequencesZPCOptions>;

public:
    static constexpr int kTypeCode = 541;
    static constexpr int32_t kOptionsSchema = 1;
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

    // The ranges, then a rule across the fields: a record asks something.
    static bool optionsAreValid(const OptionInts& values);
    // The spacing after each question of the set's own options, which the
    // set takes with them.
    int takenSpacing() const;

    // One problem from the live options; false when a bounded draw gave up.
    bool buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 6>& signature);
    MMathList makePrompt() const;
    MMathList makeAnswer(const MArithmeticProgression& progression) const;
    void setQuestionTexts(MExpQuestion& question);

private:
    bool addWrongChoices(MExpQuestion& question);
    // The state part counts only with the first four terms given: no other
    // form shows the non-arithmetic terms.
    bool stateAsked() const;

    int m_bNotArithmetic = 0;
    std::array<MExpression, 5> m_terms;
    MArithmeticProgression m_progression;
    int m_nGivenIndex1 = 0;
    int m_nGivenIndex2 = 0;
    int m_nRandomIndex = 0;

};
