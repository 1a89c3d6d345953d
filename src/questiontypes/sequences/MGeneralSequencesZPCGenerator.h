#pragma once

#include "math/display/MEquation.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/sequences/MGeneralSequencesZPCOptions.h"
#include "questiontypes/sequences/MArithmeticProgression.h"
#include "questiontypes/sequences/MGeometricProgression.h"

#include <array>
#include <vector>

class MMathList;

// General sequences: every question shows one sequence, arithmetic,
// geometric or neither, by its first five terms or by a formula, and asks
// one thing about it: its type, its first four or next three terms, its
// 10th term, its explicit or recursive formula, or whether it converges.
//
// The options live twice: as the set's saved ints and as its live options
// (MQueryOptionsRecord: the panel's fields once it has its panel), which the
// builders read, so that samples follow the controls.
class MGeneralSequencesZPCGenerator
    : public MDeclaredOptionsGenerator<MGeneralSequencesZPCGenerator, MGeneralSequencesZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MGeneralSequencesZPCGenerator)

public:
    enum SequenceType { Arithmetic = 0, Geometric = 1, Neither = 2 };

    static constexpr int kTypeCode = 545;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kTermCount = 10;
    static constexpr int kMaxDescriptionBytes = 55;
    static constexpr int kMultipleChoiceSpacing = 400;
    // The largest geometric term a question may need, measured by
    // MGeometricProgression::termTooLarge.
    static constexpr double kSizeLimit = 800000;
    // A formula of neither type is refused when a value it gives for a
    // checked term lies further than kTermTolerance from the term shown, or
    // beyond kLargestValue.
    static constexpr double kTermTolerance = 0.5;
    static constexpr double kLargestValue = 2e9;
    // Bounds of the loops that draw until something suits: whole questions,
    // sequences per question, attempts per wrong choice.
    static constexpr int kMaxBuildAttempts = 20;
    static constexpr int kMaxSequenceDraws = 200;
    static constexpr int kMaxChoiceTries = 200;

    MGeneralSequencesZPCGenerator();
    ~MGeneralSequencesZPCGenerator() override;

    std::unique_ptr<MExpQuestion> generateQuestion() override;
    // The ranges, then a rule across the fields: a record asks something.
    static bool optionsAreValid(const OptionInts& values);
    // The spacing after each question of the set's own options, which the
    // set takes with them.
    int takenSpacing() const;

    // Draws the question's sequence of m_nSequenceType into the working
    // state, writing `count` terms (0: the terms stay); false when a bounded
    // draw gave up.
    bool buildSequence(int count);
    // Whether m_formula gives other values than the stored terms for one of
    // the first `count` indexes (or none at all, or too large a one).
    bool formulaDisagrees(int count) const;
    MMathList makePrompt() const;
    MMathList makeAnswer() const;
    // The recursion above a_1 = the first term, as one two-line item.
    MMathList recursiveFormulaList() const;
    // Changes the working sequence in place into a wrong one for a choice
    // and writes its answer; false when a bounded draw gave up.
    bool randomWrongChoice(MMathList& choice);
    void setQuestionTexts(MExpQuestion& question);

    // The working state of the last question.
    const std::array<MExpression, kTermCount>& terms() const { return m_terms; }
    const MEquation& formula() const { return m_formula; }
    int sequenceType() const { return m_nSequenceType; }
    int diverges() const { return m_bDiverges; }
    const MArithmeticProgression& arithmetic() const { return m_arithmetic; }
    const MGeometricProgression& geometric() const { return m_geometric; }
    // The whole questions drawn for the last generateQuestion.
    int lastBuildAttempts() const { return m_nLastBuildAttempts; }
    // Sequences drawn and refused (too large, or a formula that does not
    // give its terms) and questions given up, over the set's life.
    int rejectedDraws() const { return m_nRejectedDraws; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    bool addChoices(MExpQuestion& question);
    // The values the working state's answer shows (the terms asked, or the
    // numbers of a progression's formula); empty when they are not numbers.
    std::vector<double> choiceValues() const;
    // How many terms a drawn sequence must agree with its formula on.
    int checkCount() const;
    // The formula kept with the sequence: explicit, recursive, or none.
    bool keepsExplicit() const;
    bool keepsRecursive() const;
    void setFormulaOfProgression();
    void setTermsOfProgression();

    std::array<MExpression, kTermCount> m_terms;
    MEquation m_formula;
    int m_nSequenceType = Arithmetic;
    int m_bDiverges = 0;
    MArithmeticProgression m_arithmetic;
    MGeometricProgression m_geometric;
    int m_nLastBuildAttempts = 0;
    int m_nRejectedDraws = 0;

};
