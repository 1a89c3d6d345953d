#pragma once

#include "catalog/PresetVariants.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/sequences/MSequenceMeanZPCOptions.h"
#include "questiontypes/sequences/MArithmeticProgression.h"
#include "questiontypes/sequences/MGeometricProgression.h"

#include <array>

// Arithmetic and geometric means: a question shows a stretch of a random
// arithmetic or geometric sequence whose one to five middle terms are blank
// between two given terms, and asks for the missing terms. Wrong choices
// are the missing terms of sequences altered one after another.
//
// The options live twice: as the set's saved ints and as its live options
// (MQueryOptionsRecord: the panel's fields once it has its panel), which the
// builders read, so that samples follow the controls.
class MSequenceMeanZPCGenerator
    : public MDeclaredOptionsGenerator<MSequenceMeanZPCGenerator, MSequenceMeanZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MSequenceMeanZPCGenerator)

public:
    static constexpr int kTypeCode = 547;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kMaxDescriptionBytes = 55;
    static constexpr int kMultipleChoiceSpacing = 400;
    static constexpr int kFreeResponseSpacing = 700;
    static constexpr int kChoiceCount = 5;
    static constexpr int kMaxMissing = 5;
    // Bounds of the loops that draw until something suits: whole problems
    // per question, draws per problem, tries per wrong choice.
    static constexpr int kMaxBuildAttempts = 40;
    static constexpr int kMaxDrawAttempts = 1000;
    static constexpr int kMaxChoiceTries = 200;
    // A geometric first term written with a number above this is refused
    // when the last given term is too.
    static constexpr double kLargestTermNumber = 10000.0;

    // m_fields.m_nSequenceType.
    enum SequenceType { Arithmetic = 0, Geometric = 1 };

    MSequenceMeanZPCGenerator();
    ~MSequenceMeanZPCGenerator() override;

    std::unique_ptr<MExpQuestion> generateQuestion() override;
    // The ranges, then a rule across the fields: a record asks something.
    static bool optionsAreValid(const OptionInts& values);
    // The spacing after each question of the set's own options, which the
    // set takes with them.
    int takenSpacing() const { return m_fields.m_bMultipleChoice ? kMultipleChoiceSpacing : kFreeResponseSpacing; }

    // One problem from the live options: the prompt, the answer and the
    // two signature ints (hash of the sequence, number missing). False when
    // a bounded draw gave up.
    bool buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 2>& signature);
    // The terms a_2 .. a_(m+1) separated by ",  ".
    MMathList missingTermsList() const;
    void setQuestionTexts(MExpQuestion& question);

    // How many builds the last generateQuestion made, the one that gave the
    // question included.
    int lastBuildAttempts() const { return m_nLastBuildAttempts; }
    // Sequences drawn and refused, and accepted, since the set was made.
    int rejectedDraws() const { return m_nRejectedDraws; }
    int acceptedDraws() const { return m_nAcceptedDraws; }

    // The working state of the last problem, for the tests.
    const MArithmeticProgression& arithmetic() const { return m_arithmetic; }
    const MGeometricProgression& geometric() const { return m_geometric; }
    int missingCount() const { return m_nMissing; }
    const MExpression& term(int n) const { return m_terms.at(size_t(n)); }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    bool geometricType() const;
    bool drawMissingCount();
    bool drawGeometric();
    void fillTerms();
    // Alters the sequence in place and refills the terms; false when the
    // alteration gave up.
    bool alterSequence();
    // Whether the current missing terms, between the two terms the prompt
    // gives, make a progression of the type: such a wrong choice would be
    // right as well (a geometric mean of 4 and 1 is 2, and also -2).
    bool missingTermsFitGivenTerms() const;

    MArithmeticProgression m_arithmetic;
    MGeometricProgression m_geometric;
    int m_nMissing = 1;
    int m_nLastBuildAttempts = 0;
    int m_nRejectedDraws = 0;
    int m_nAcceptedDraws = 0;
    // Entries 1 .. m + 2 hold a_1 .. a_(m+2).
    std::array<MExpression, 10> m_terms;
    // a_1 and a_(m+2) of the drawn sequence, as the prompt shows them.
    MExpression m_givenFirst;
    MExpression m_givenLast;

};

// The same question type with the geometric sequence chosen, offered in
// the catalogue on its own and saved under its own name.
DECLARE_PRESET_VARIANT(MSequenceGeometricMeanZPCGenerator, MSequenceMeanZPCGenerator)
