#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/explog/ExpLogQuestionGenerator.h"
#include "questiontypes/explog/MLogGameZPCOptions.h"

#include <array>
#include <cstdint>

class MExpQuestion;

// Logarithms from given values: a question gives the logarithms of three
// small whole numbers, as rough decimal approximations or as letters, and
// asks for the logarithm of a number built from them (and, when the options
// allow it, from the base) by products, quotients, powers and reciprocals.
// The answer is the combination of the given values that the properties of
// logarithms yield: a decimal number, or an expression in the letters.
//
// Record: schema 2, then the fields of the panel's table; a schema-1 record
// has no extra-information flag and lists every given.
class MLogGameZPCGenerator
    : public ExpLogQuestionGenerator<MLogGameZPCGenerator, MLogGameZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MLogGameZPCGenerator)
    friend class ExpLogQuestionGenerator<MLogGameZPCGenerator, MLogGameZPCOptions>;

public:
    static constexpr int kTypeCode = 589;
    static constexpr int32_t kOptionsSchema = 2;
    static constexpr int kMultipleChoiceSpacing = 100;
    static constexpr int kChoiceCount = 5;
    // Three given numbers, and the base as a fourth when it may be a factor.
    static constexpr int kMaxGivens = 4;
    // One build a question: its draws have budgets of their own.
    static constexpr int kMaxBuildAttempts = 1;

    // Attempt budgets of the loops that draw until something suits. An
    // ordinary set needs a few dozen draws of the givens a question (the
    // common base with approximations admits one triple only), a handful
    // of numbers for each given, one or two targets, and about as many
    // rounds of wrong choices as there are choices; the budgets lie far
    // beyond, and a loop that exhausts its budget fails its question.
    static constexpr int kMaxGivenDraws = 20000;
    static constexpr int kMaxNumberDraws = 1000;
    static constexpr int kMaxIndexDraws = 1000;
    static constexpr int kMaxTargetDraws = 2000;
    static constexpr int kMaxWrongChoiceRounds = 1000;

    MLogGameZPCGenerator();
    ~MLogGameZPCGenerator() override;

    // No record of this type was ever written with a schema below 1.
    static constexpr bool schemaIsReadable(int32_t schema) { return schema >= 1; }

    // The steps of a question, on the live options; each false when its
    // budget ran out (or the live options are out of range).
    bool drawGivens();
    bool buildTarget();
    // The listed givens, then "Find " and the logarithm asked.
    MMathList promptList() const;
    // The calculator's value and two tenths near it (approximations), and
    // the target with the given values in place of the numbers; each offer
    // that the question takes moves `next` on.
    void addFirstWrongChoices(int& next, MExpQuestion& question);
    // One round: a new target over the same givens, and its answer or its
    // target with the values put in, or both. False when no target could
    // be built.
    bool addMoreWrongChoices(int& next, MExpQuestion& question);
    void setTexts(MExpQuestion& question);

    // The working members, for tests.
    int baseValue() const { return m_nBaseValue; }
    int givenCount() const { return m_nGivenCount; }
    const std::array<int, kMaxGivens>& givenNumbers() const { return m_givenNumbers; }
    const std::array<MExpression, kMaxGivens>& givenValues() const { return m_givenValues; }
    const MExpression& target() const { return m_target; }
    const MExpression& logToFind() const { return m_logToFind; }
    const MExpression& answer() const { return m_answer; }
    // How many whole draws of the givens their tests refused, how many
    // single numbers were drawn again, and how many draws were accepted,
    // since the set was made: what the given-values filters cost.
    struct DrawCounts
    {
        int64_t rejectedGivens = 0;
        int64_t redrawnNumbers = 0;
        int64_t acceptedGivens = 0;
    };
    const DrawCounts& drawCounts() const { return m_drawCounts; }
    // Smaller budgets, for tests: 0 lets the loop run no round at all.
    void setBudgetsForTesting(int givenDraws, int targetDraws, int wrongChoiceRounds);

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    // The target with every placeholder in play replaced by its given value,
    // rounded to tenths with approximations.
    MExpression targetWithValues() const;
    // A draw of 2..12 that neither divides nor is divided by the base or an
    // earlier number; false when the budget ran out.
    bool drawGivenNumber(int index);
    // The tests of a drawn triple; with approximations `values` receives
    // their logarithms to tenths.
    bool givenNumbersPass(std::array<double, 3>& values) const;
    bool liveOptionsAreValid() const;

    // Working members, rebuilt for every question and never saved:
    // a, b, c for the three given numbers, d for the base.
    std::array<MExpression, kMaxGivens> m_placeholders;
    int m_nBaseValue = 10;
    int m_nGivenCount = 3;
    std::array<int, kMaxGivens> m_givenNumbers{};
    std::array<MExpression, kMaxGivens> m_givenValues;
    MExpression m_target;
    MExpression m_logToFind;
    MExpression m_answer;
    DrawCounts m_drawCounts;
    int m_maxGivenDraws = kMaxGivenDraws;
    int m_maxTargetDraws = kMaxTargetDraws;
    int m_maxWrongChoiceRounds = kMaxWrongChoiceRounds;
};
