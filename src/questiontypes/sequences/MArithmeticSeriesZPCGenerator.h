#pragma once

#include "math/display/MSummation.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/sequences/MArithmeticSeriesZPCOptions.h"
#include "questiontypes/sequences/MArithmeticProgression.h"

#include <array>

class MMathList;

// Arithmetic series: a question shows a finite arithmetic series in one of
// several forms and asks for its value, or gives its value and asks for its
// number of terms.
//
// The options live twice: as the set's saved ints and as its live options
// (MQueryOptionsRecord: the panel's fields once it has its panel), which the
// builders read, so that samples follow the controls.
class MArithmeticSeriesZPCGenerator
    : public MDeclaredOptionsGenerator<MArithmeticSeriesZPCGenerator, MArithmeticSeriesZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MArithmeticSeriesZPCGenerator)

public:
    static constexpr int kTypeCode = 543;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kMaxDescriptionBytes = 55;
    static constexpr int kMultipleChoiceSpacing = 400;
    static constexpr int kChoiceCount = 5;
    // Bounds of the loops that draw until something suits: whole problems
    // per question, tries per wrong choice.
    static constexpr int kMaxBuildAttempts = 40;
    static constexpr int kMaxChoiceTries = 200;

    MArithmeticSeriesZPCGenerator();
    ~MArithmeticSeriesZPCGenerator() override;

    std::unique_ptr<MExpQuestion> generateQuestion() override;
    // The spacing after each question of the set's own options, which the
    // set takes with them.
    int takenSpacing() const;

    // One problem from the live options; false when the draw is refused
    // (a number of terms that the prompt does not fix) or a bounded draw
    // gave up.
    bool buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 4>& signature);
    MMathList makePrompt() const;
    void setQuestionTexts(MExpQuestion& question);

    // Of the number-of-terms question: the other positive whole number of
    // terms that gives the same value from the same first term and
    // difference, 0 when there is none. The value is n a + n(n - 1)d/2, a
    // quadratic in n whose two roots add up to 1 - 2a/d.
    static int otherTermCount(const MExpression& first, const MExpression& difference, int terms);
    // Whether the prompt of a number-of-terms question fixes its answer.
    // With the end terms given the value is n(a + l)/2, which fixes n
    // unless l is -a (every n gives 0); from a and d it is the quadratic
    // above, whose second positive root would be a second right answer.
    static bool termCountIsFixed(const MExpression& first, const MExpression& last, const MExpression& difference,
                                 int terms, bool endTermsGiven);

    // How many builds the last generateQuestion made, the one that gave the
    // question included: refused draws cost one each.
    int lastBuildAttempts() const { return m_nLastBuildAttempts; }

    // The working state of the last problem, for the tests.
    const MArithmeticProgression& progression() const { return m_progression; }
    int firstIndex() const { return m_nFirstIndex; }
    int lastIndex() const { return m_nLastIndex; }
    int termCount() const { return m_nTerms; }
    char indexLetter() const { return m_indexLetter; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    void setPresentationFlags();
    // The wrong value or length of one choice; false when no new one came
    // within the bound.
    bool randomWrongChoice(MMathList& choice);
    bool lengthAsked() const;
    int formIndex() const;

    MArithmeticProgression m_progression;
    MSummation m_summation;
    MExpression m_beginning;
    MExpression m_sum;
    char m_indexLetter = 'k';
    int m_nFirstIndex = 1;
    int m_nLastIndex = 1;
    int m_nTerms = 0;
    int m_nDecimalPlaces = 0;
    int m_nLastBuildAttempts = 0;
    int m_bSigmaGiven = 0;
    int m_bSequenceGiven = 0;
    int m_bEndTermsGiven = 0;
    int m_bFirstTermAndDifferenceGiven = 0;
    int m_bBeginningGiven = 0;

};
