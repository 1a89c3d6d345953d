#pragma once

#include "math/display/MSummation.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/sequences/MGeneralSeriesZPCOptions.h"

#include <array>
#include <optional>
#include <vector>

class MMathList;

// General series in sigma notation: each question shows one random finite
// series whose general term is a simple expression in the index (k, k², c·k,
// c^k, 1/k, c − k, ...) and asks one of three things: write it out as a sum,
// evaluate it, or write a sum given term by term in sigma notation. Wrong
// choices are variants of the question's own series (other ranges, bounds
// off by one, other starting indexes) and other random series; none of them
// may have the answer's value, for then it would be right as well.
//
// The options live twice: as the set's saved ints and as its live options
// (MQueryOptionsRecord: the panel's fields once it has its panel), which the
// builders read, so that samples follow the controls.
class MGeneralSeriesZPCGenerator
    : public MDeclaredOptionsGenerator<MGeneralSeriesZPCGenerator, MGeneralSeriesZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MGeneralSeriesZPCGenerator)

public:
    static constexpr int kTypeCode = 546;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kMaxDescriptionBytes = 55;
    static constexpr int kMultipleChoiceSpacing = 400;
    static constexpr int kChoiceCount = 5;
    // Bounds of the loops that draw until something suits: whole questions,
    // draws of a range or a series, wrong choices per free index.
    static constexpr int kMaxBuildAttempts = 20;
    static constexpr int kMaxDraws = 200;
    static constexpr int kMaxWrongDraws = 200;

    MGeneralSeriesZPCGenerator();
    ~MGeneralSeriesZPCGenerator() override;

    std::unique_ptr<MExpQuestion> generateQuestion() override;
    // The spacing after each question of the set's own options, which the
    // set takes with them.
    int takenSpacing() const;

    // One problem from the live options: the prompt, the answer and the
    // three varying signature ints; false when a bounded draw gave up.
    bool buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 3>& signature);
    // Draws the range and the general term; false when the bounded draw of
    // a start away from 0 gave up.
    bool buildSummand();
    MMathList makeAnswer() const;
    void setQuestionTexts(MExpQuestion& question);

    // The value of a series written out or in sigma notation; none when a
    // term is undefined or the range runs backwards.
    static std::optional<double> seriesValue(const MSummation& series);

    // The working state of the last question (read by the tests).
    const MExpression& summand() const { return m_summand; }
    const MSummation& summation() const { return m_summation; }
    int start() const { return m_nStart; }
    int end() const { return m_nEnd; }

    // Draws refused since the set was made (for measuring their cost; never
    // saved).
    int rejectedDraws() const { return m_nRejectedDraws; }
    int acceptedDraws() const { return m_nAcceptedDraws; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    bool startFix();
    int addSpecialWrongChoices(MExpQuestion& question, int next);
    // False when the bounded draws found no choice.
    bool randomWrongChoice(MMathList& choice, std::optional<double>& value);
    // Sets the choice unless it has the answer's value, or (for values)
    // the value of an earlier choice, or setChoice refuses it.
    bool offerChoice(MExpQuestion& question, int index, const MMathList& choice, std::optional<double> value);
    MSummation seriesFrom(int start, int end) const;

    MExpression m_indexVariable;
    MExpression m_summand;
    int m_nStart = 1;
    int m_nEnd = 1;
    int m_nSavedStart = 1;
    int m_nSavedEnd = 1;
    MSummation m_summation;
    MExpression m_expandedSum;
    MExpression m_value;
    std::optional<double> m_answerValue;
    std::vector<double> m_choiceValues;
    int m_nRejectedDraws = 0;
    int m_nAcceptedDraws = 0;

};
