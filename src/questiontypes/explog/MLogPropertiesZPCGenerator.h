#pragma once

#include "catalog/PresetVariants.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/explog/ExpLogQuestionGenerator.h"
#include "questiontypes/explog/MLogPropertiesZPCOptions.h"

#include <array>

class MExpQuestion;

// Properties of logarithms: a question shows one logarithm of a product,
// quotient, power or root and asks for it expanded into a sum of logarithms,
// or shows such a sum and asks for the single logarithm. The argument is a
// form over the placeholders A to D (values), R and S (exponents) and M (a
// root index), the values whole numbers or letters; wrong choices are the
// answers of other forms of the same level with the same values.
class MLogPropertiesZPCGenerator
    : public ExpLogQuestionGenerator<MLogPropertiesZPCGenerator, MLogPropertiesZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MLogPropertiesZPCGenerator)
    friend class ExpLogQuestionGenerator<MLogPropertiesZPCGenerator, MLogPropertiesZPCOptions>;

public:
    static constexpr int kTypeCode = 588;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kMultipleChoiceSpacing = 100;
    static constexpr int kFreeResponseSpacing = 900;
    static constexpr int kChoiceCount = 5;

    // Bounds of the loops that draw until something suits. Ordinary options
    // need a handful of draws of each; a set that runs past one fails only
    // the question being built.
    //   whole questions tried before generateQuestion gives up;
    static constexpr int kMaxBuildAttempts = 20;
    //   rounds of form, base and values until a condensed answer passes;
    static constexpr int kMaxCondenseRounds = 500;
    //   draws of one numeric value until it is no square and coprime to the
    //   values before it, and draws of all four until none is the base;
    static constexpr int kMaxValueDraws = 500;
    static constexpr int kMaxValueRounds = 500;
    //   offers of one wrong choice until the question takes one.
    static constexpr int kMaxChoiceOffers = 200;

    MLogPropertiesZPCGenerator();
    ~MLogPropertiesZPCGenerator() override;

    // The number of forms a level draws from, for the answer or for a wrong
    // choice; 0 for a level outside 0..3.
    static int formCount(int level, bool wrongChoice);

    // One build from the live options into the working expressions: for the
    // answer a new form, base and values (and, condensing, until the answer
    // passes its checks); for a wrong choice a new form over the same base
    // and values. False when the live options are out of range or a bounded
    // draw gave up.
    bool buildExpressions(bool wrongChoice);
    // The answer of the current build, as one item.
    MMathList answerList() const;
    // The prompt of the current build, as one item.
    MMathList promptList() const;
    void setTexts(MExpQuestion& question);

    // The working expressions, for tests.
    const MExpression& base() const { return m_base; }
    const std::array<MExpression, 4>& values() const { return m_values; }
    const MExpression& condensed() const { return m_condensed; }
    const MExpression& expanded() const { return m_expanded; }
    const MExpression& condensedAnswer() const { return m_condensedAnswer; }
    // The form index (1-based) of the current build.
    int form() const { return m_form; }

    // Smaller bounds, for tests: with 0 offers no wrong choice is placed;
    // with 0 condense rounds no condensed answer is ever taken.
    void setMaxChoiceOffersForTesting(int offers) { m_maxChoiceOffers = offers; }
    void setMaxCondenseRoundsForTesting(int rounds) { m_maxCondenseRounds = rounds; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    bool buildOnce(bool wrongChoice);
    bool drawBase();
    bool drawValues();
    bool drawNumericValues();
    // Whether the condensed answer of the current build may be asked.
    bool condensedAnswerPasses() const;
    // The expanded form as a question shows it (simplified, sums over a
    // single term split).
    MExpression shownExpanded() const;
    void substituteValues(MExpression& expression) const;
    void substituteIndices(MExpression& expression) const;

    // Working expressions, rebuilt by every build and never saved.
    std::array<MExpression, 7> m_placeholders;
    std::array<MExpression, 4> m_values;
    std::array<MExpression, 2> m_exponents;
    MExpression m_rootIndex;
    MExpression m_base;
    MExpression m_condensed;
    MExpression m_expanded;
    MExpression m_condensedAnswer;
    int m_form = 0;
    int m_maxChoiceOffers = kMaxChoiceOffers;
    int m_maxCondenseRounds = kMaxCondenseRounds;
};

// The catalogue's condensing topic: the same set opened on condensing.
DECLARE_PRESET_VARIANT(MCondenseLogsZPCGenerator, MLogPropertiesZPCGenerator)
