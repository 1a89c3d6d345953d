#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/explog/MEvaluateLogsZPCOptions.h"

#include <array>
#include <vector>

class MExpQuestion;

// Evaluating logarithms: a question shows one logarithm log_b(x) and asks
// for its value, either exactly (an integer, a fraction, or "Undefined"
// when the argument is not positive or the base is 0 or 1) or to the
// nearest thousandth with a calculator, for common, natural or other bases.
class MEvaluateLogsZPCGenerator
    : public MDeclaredOptionsGenerator<MEvaluateLogsZPCGenerator, MEvaluateLogsZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MEvaluateLogsZPCGenerator)

public:
    static constexpr int kTypeCode = 585;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kMultipleChoiceSpacing = 100;
    static constexpr int kChoiceCount = 5;
    static constexpr const char* kUndefinedText = "Undefined";

    // Bounds of the loops that draw until something suits: whole questions,
    // problems drawn for one wrong value until one is defined, and offers of
    // one wrong choice until the question takes one.
    static constexpr int kMaxBuildAttempts = 20;
    static constexpr int kMaxDefinedDraws = 200;
    static constexpr int kMaxChoiceOffers = 200;

    MEvaluateLogsZPCGenerator();
    ~MEvaluateLogsZPCGenerator() override;

    // Null when every bounded build gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    // The spacing after each question of the set's own options.
    int takenSpacing() const;


    // The largest number of a slider position: 3 to 15 for 0 to 12, 20 for
    // 13, and 13 for any other.
    static int largestNumber(int sizeIndex);
    // The largest number of the live options.
    int largestNumber() const;

    // One problem from the live options into the working members; false
    // when the live options are out of range or a bounded draw gave up.
    bool drawProblem();
    // A new problem, its prompt (the logarithm) and answer (the value, or
    // "Undefined") and the hashes of base, value and argument.
    bool buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 3>& hashes);
    void setQuestionTexts(MExpQuestion& question);

    // The working problem, for tests.
    const MExpression& base() const { return m_base; }
    const MExpression& value() const { return m_value; }
    const MExpression& argument() const { return m_argument; }
    bool undefined() const { return m_undefined != 0; }
    // Sets the working problem directly, for tests.
    void setProblemForTesting(const MExpression& base, const MExpression& value, const MExpression& argument,
                              bool undefined);
    // The working problem's answer at index 0 of the question, then its
    // special wrong answers; the next free index.
    int addAnswerAndSpecialWrongAnswers(MExpQuestion& question);
    // A smaller bound of offers per wrong choice, for tests: with 0 no wrong
    // choice is ever placed.
    void setMaxChoiceOffersForTesting(int offers) { m_maxChoiceOffers = offers; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    // Offers a wrong choice at `next`, a number or else a text; true, with
    // `next` moved on, when the question takes it.
    bool offerChoice(MExpQuestion& question, int& next, const MExpression* number, const char* text);
    bool offerNumber(MExpQuestion& question, int& next, const MExpression& number);
    void addSpecialWrongAnswers(MExpQuestion& question, int& next);
    bool fillWrongAnswers(MExpQuestion& question, int next);

    // Working members, rebuilt by every draw and never saved.
    MExpression m_base;
    MExpression m_value;
    MExpression m_argument;
    int m_undefined = 0;
    // The numeric values of the choices the question holds: a wrong choice
    // is another number, however it is written.
    std::vector<double> m_choiceValues;
    int m_maxChoiceOffers = kMaxChoiceOffers;
};
