#pragma once

#include "math/expression/MExpression.h"
#include "questiontypes/sequences/MGeometricSequencesZPCOptions.h"
#include "questiontypes/sequences/SequenceTwinGenerator.h"
#include "questiontypes/sequences/MGeometricProgression.h"

#include <array>

class MMathList;

// Geometric sequences: a question gives part of a sequence (its first four
// terms, a formula, two terms, or a term and the common ratio) and asks for
// other parts, one answer line each; when it asks whether the sequence is
// geometric, some questions show one that is not.
//
// The options live twice: as the set's saved ints and as its live options
// (MQueryOptionsRecord: the panel's fields once it has its panel), which the
// builders read, so that samples follow the controls.
class MGeometricSequencesZPCGenerator
    : public SequenceTwinGenerator<MGeometricSequencesZPCGenerator, MGeometricSequencesZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MGeometricSequencesZPCGenerator)
    friend class SequenceTwinGenerator<MGeometricSequencesZPCGenerator, MGeometricSequencesZPCOptions>;

public:
    static constexpr int kTypeCode = 542;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kMaxDescriptionBytes = 55;
    static constexpr int kMultipleChoiceSpacing = 400;
    static constexpr int kSpacingPerLine = 500;
    // The largest number a shown term may be built from (see
    // MGeometricProgression::termTooLarge).
    static constexpr double kSizeLimit = 1000000;
    // Bounds of the loops that draw until something suits: whole problems
    // per question, sequences per problem, index pairs, perturbations per
    // wrong choice.
    static constexpr int kMaxBuildAttempts = 20;
    static constexpr int kMaxSequenceDraws = 200;
    static constexpr int kMaxIndexDraws = 200;
    static constexpr int kMaxPerturbations = 200;

    MGeometricSequencesZPCGenerator();
    ~MGeometricSequencesZPCGenerator() override;

    // The ranges, then a rule across the fields: a record asks something.
    static bool optionsAreValid(const OptionInts& values);
    // The spacing after each question of the set's own options, which the
    // set takes with them.
    int takenSpacing() const;

    // One problem from the live options; false when a bounded draw gave up.
    bool buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 6>& signature);
    MMathList makePrompt() const;
    MMathList makeAnswer(const MGeometricProgression& progression) const;
    void setQuestionTexts(MExpQuestion& question);

    // Whether four terms are those of a geometric sequence (a non-zero first
    // term and one ratio between neighbours): a sequence drawn to be
    // "not geometric" that passes is drawn again.
    static bool termsAreGeometric(const std::array<MExpression, 5>& terms, int count);

private:
    bool addWrongChoices(MExpQuestion& question);
    bool drawSizedProgression();
    // The state part counts only with the first four terms given: no other
    // form shows the terms of a sequence that is not geometric.
    bool stateAsked() const;

    int m_bNotGeometric = 0;
    std::array<MExpression, 5> m_terms;
    MGeometricProgression m_progression;
    int m_nGivenIndex1 = 0;
    int m_nGivenIndex2 = 0;
    int m_nRandomIndex = 0;
    int m_nCheckIndex = 1;

};
