#pragma once

#include "math/display/MSummation.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/sequences/MGeometricSeriesZPCOptions.h"
#include "questiontypes/sequences/MGeometricProgression.h"

#include <array>
#include <vector>

class MMathList;

// Geometric series: one set asks one of five kinds of question about a
// random series a1 + a1·r + a1·r² + ...: the value of a finite series, its
// number of terms from its value, whether an infinite series converges, the
// value of an infinite series ("No sum" when |r| >= 1), or the ratio of an
// infinite series from its first term and its value. The options choose how
// the series is presented for the first four kinds.
//
// The options live twice: as the set's saved ints and as its live options
// (MQueryOptionsRecord: the panel's fields once it has its panel), which the
// builders read, so that samples follow the controls.
class MGeometricSeriesZPCGenerator
    : public MDeclaredOptionsGenerator<MGeometricSeriesZPCGenerator, MGeometricSeriesZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MGeometricSeriesZPCGenerator)

public:
    static constexpr int kTypeCode = 544;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kMaxDescriptionBytes = 55;
    static constexpr int kMultipleChoiceSpacing = 400;
    // The largest number a term, a sum or its parts may be written with.
    static constexpr double kSizeLimit = 1000000;
    static constexpr int kChoiceCount = 5;
    // Bounds of the loops that draw until something suits: whole questions,
    // series per question, wrong values per choice.
    static constexpr int kMaxBuildAttempts = 20;
    static constexpr int kMaxSeriesDraws = 1000;
    static constexpr int kMaxWrongDraws = 200;

    MGeometricSeriesZPCGenerator();
    ~MGeometricSeriesZPCGenerator() override;

    std::unique_ptr<MExpQuestion> generateQuestion() override;
    // The spacing after each question of the set's own options, which the
    // set takes with them.
    int takenSpacing() const;

    // One problem from the live options; false when the bounded draw
    // gave up.
    bool buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 3>& signature);
    MMathList makePrompt();
    MMathList makeAnswer() const;
    void setQuestionTexts(MExpQuestion& question);

    // Series drawn and refused since the set was made (for measuring the
    // cost of the refusals; never saved).
    int rejectedDraws() const { return m_nRejectedDraws; }
    int acceptedDraws() const { return m_nAcceptedDraws; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    bool drawSeries();
    int addSpecialWrongChoices(MExpQuestion& question, int next);
    bool randomWrongChoice(MMathList& choice, MExpression& value);
    // Sets the choice unless a choice of the same value is there already
    // (0.2 and 1/5 are one value); text choices go by their text alone.
    bool offerChoice(MExpQuestion& question, int index, const MMathList& choice, const MExpression* value);
    // The sum written with the decimal places it can have.
    void settleSum(MExpression& sum) const;

    MGeometricProgression m_progression;
    MSummation m_summation;
    MExpression m_beginning;
    MExpression m_sum;
    int m_nTerms = 0;
    char m_indexLetter = 'k';
    int m_bConverges = 0;
    int m_bSigmaGiven = 0;
    int m_bSequenceGiven = 0;
    int m_bBeginningGiven = 0;
    std::vector<double> m_choiceValues;
    int m_nRejectedDraws = 0;
    int m_nAcceptedDraws = 0;

};
