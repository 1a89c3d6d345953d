#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/functions/MFunctionOperationsZPCOptions.h"

#include <array>
#include <map>
#include <vector>

class MExpQuestion;

// Function operations: a question shows two rules (or one, composed with
// itself) and asks for their sum, difference, product, quotient,
// composition or a linear combination, as a new rule or evaluated at an
// integer or at an expression; or it shows a composed function h and asks
// for two functions f and g, neither the identity, with h(x) = f(g(x)).
//
// The options live twice: as the set's saved ints and as its live options
// (MQueryOptionsRecord: the panel's fields once it has its panel), which the
// builders read, so that samples follow the controls.
class MFunctionOperationsZPCGenerator
    : public MDeclaredOptionsGenerator<MFunctionOperationsZPCGenerator, MFunctionOperationsZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MFunctionOperationsZPCGenerator)

public:
    static constexpr int kTypeCode = 590;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kMultipleChoiceSpacing = 400;
    static constexpr int kChoiceCount = 5;
    // A result holding a number larger than this in size is never shown.
    static constexpr double kLargestShownNumber = 200.0;
    // The second signature int of every decomposition question.
    static constexpr int kDecompositionMark = 314159;

    // Bounds of the loops that draw until something suits: whole problems
    // per question, results per problem or wrong choice, offers per wrong
    // choice, rule pairs per draw, points per draw, fresh pairs that fill the
    // table of wrong decompositions.
    static constexpr int kMaxBuildAttempts = 20;
    static constexpr int kMaxResultDraws = 200;
    static constexpr int kMaxChoiceOffers = 100;
    static constexpr int kMaxRuleDraws = 100;
    static constexpr int kMaxPointDraws = 100;
    static constexpr int kMaxDecompositionDraws = 60;

    enum Operation {
        Sum = 0,
        Difference = 1,
        Product = 2,
        Quotient = 3,
        Composition = 4,
        LinearCombination = 5,
    };

    MFunctionOperationsZPCGenerator();
    ~MFunctionOperationsZPCGenerator() override;

    // Null when every bounded build gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    // The spacing after each question of the set's own options.
    int takenSpacing() const;

    // One combining problem from the live options; false when a bounded draw
    // gave up.
    bool buildOperationProblem(MMathList& prompt, MMathList& answer, std::array<int, 6>& signature);
    // One decomposition problem; fills the table of wrong decompositions.
    bool buildDecompositionProblem(MMathList& prompt, MMathList& answer, std::array<int, 6>& signature);

    // The result of the current operation at the current point, with the
    // size and parse flags set; the list holds the result alone.
    MMathList computeResult();
    bool drawOperandFunctions();
    bool drawEvaluationPoint();
    MMathList buildOperationPrompt();
    // The type's own wrong choices; `next` grows by one for every choice the
    // question takes.
    void addSmartWrongChoices(MExpQuestion& question, int& next);

    // f(x) = outer on one line, g(x) = inner on the next.
    static MMathList decompositionAnswer(const MExpression& outer, const MExpression& inner);
    // The outer function with every x replaced by the inner one.
    static MExpression composeBySubstitution(const MExpression& outer, const MExpression& inner);

    // Read-only views of the current problem, for tests.
    int operation() const { return m_nOperation; }
    int coefficientA() const { return m_nCoefficientA; }
    int coefficientB() const { return m_nCoefficientB; }
    bool selfComposition() const { return m_bSelfComposition != 0; }
    const MExpression& firstRule() const { return m_firstRule; }
    const MExpression& secondRule() const { return m_secondRule; }
    const MExpression& point() const { return m_point; }
    const MExpression& variable() const { return m_variable; }
    const MExpression& result() const { return m_result; }
    bool resultTooLarge() const { return m_bTooLarge != 0; }
    bool resultInvalid() const { return m_bInvalid != 0; }
    const std::map<int, MMathList>& wrongDecompositions() const { return m_wrongDecompositions; }
    // A lower size bound, for tests: with 0 no result is ever fit to show.
    void setLargestShownNumberForTesting(double bound) { m_dLargestShown = bound; }
    // Sets the operands of a problem directly, for tests.
    void setProblemForTesting(int operation, const MExpression& first, const MExpression& second,
                              const MExpression& variable, const MExpression& point, int a = 0, int b = 0);

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    void setOperationTexts(MExpQuestion& question);
    bool fillWrongChoices(MExpQuestion& question, int next);
    // Offers the result when it is fit to show; true when taken.
    bool offerResult(MExpQuestion& question, int& next);

    // Decomposition candidates.
    void drawDecompositionPair(MExpression& outer, MExpression& inner, std::vector<MExpression>& outerAlternatives,
                               std::vector<MExpression>& innerAlternatives);
    MExpression linearFunction() const;
    static MExpression randomRootFunction();
    static MExpression randomPowerFunction();
    static MExpression randomExponentialFunction();
    static MExpression randomReciprocalFunction(std::vector<MExpression>& alternatives);

    // Working members, rebuilt by every question and never saved. The table
    // is ordered by key, so a seed always gives the same question.
    std::map<int, MMathList> m_wrongDecompositions;
    MExpression m_linearSlope;
    MExpression m_linearIntercept;
    int m_bSelfComposition = 0;
    char m_nFirstNameCode = 'f';
    char m_nSecondNameCode = 'g';
    MExpression m_firstName;
    MExpression m_secondName;
    MExpression m_variable;
    MExpression m_pointVariable;
    MExpression m_point;
    MExpression m_firstRule;
    MExpression m_secondRule;
    int m_nOperation = Sum;
    int m_nCoefficientA = 0;
    int m_nCoefficientB = 0;
    MExpression m_result;
    // Sample hashes of the results the current question shows: a quotient
    // may be written two ways, (4x - 1)/(4x + 1) and (-4x + 1)/(-4x - 1),
    // that the question's own comparison takes for different choices.
    std::vector<int> m_shownResults;
    double m_dLargestNumber = 0.0;
    double m_dLargestShown = kLargestShownNumber;
    int m_bTooLarge = 0;
    int m_bInvalid = 0;
};

// A rule of the given kind (0 linear, 1 polynomial) in the variable.
MExpression randomOperandFunction(int kind, const MExpression& variable);
// An integer in -10..10 when numeric, else an expression in t that is not x.
MExpression randomEvaluationPoint(bool numeric, const MExpression& x, const MExpression& t);
