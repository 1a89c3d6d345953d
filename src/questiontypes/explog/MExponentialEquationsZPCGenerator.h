#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/explog/ExpLogQuestionGenerator.h"
#include "questiontypes/explog/MExponentialEquationsZPCOptions.h"

#include <array>
#include <vector>

class MExpQuestion;

// Exponential equations that need a logarithm: a question shows one equation
// a·b^(m·x + n) + c = d, with the base 10, e or a whole number from 2 to 20,
// and asks for x = (log_b((d − c)/a) − n)/m, written exactly with a
// logarithm or rounded to the nearest ten-thousandth, or "No solution."
// when (d − c)/a is not positive. The "steps" options say how many of a and
// c, and of m and n, are drawn.
class MExponentialEquationsZPCGenerator
    : public ExpLogQuestionGenerator<MExponentialEquationsZPCGenerator, MExponentialEquationsZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MExponentialEquationsZPCGenerator)
    friend class ExpLogQuestionGenerator<MExponentialEquationsZPCGenerator, MExponentialEquationsZPCOptions>;

public:
    static constexpr int kTypeCode = 595;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kMultipleChoiceSpacing = 400;
    static constexpr int kChoiceCount = 5;
    static constexpr const char* kNoSolutionText = "No solution.";
    // A longer description is cut at its last whole word that fits.
    static constexpr int kMaxDescriptionBytes = 55;

    // Bounds of the loops that draw until something suits: whole questions,
    // redraws of a factor that came out 1, and offers of one wrong choice
    // until the question takes one.
    static constexpr int kMaxBuildAttempts = 20;
    static constexpr int kMaxFactorDraws = 100;
    static constexpr int kMaxChoiceOffers = 200;

    MExponentialEquationsZPCGenerator();
    ~MExponentialEquationsZPCGenerator() override;

    // The working problem: a·b^(m·x + n) + c = d.
    struct Parameters
    {
        MExpression a, b, c, d, m, n;
    };

    // A new problem from the live options into the working members, its
    // prompt (the equation) and answer (the solution or "No solution.") and
    // the three signature hashes; false when the live options are out of
    // range or a bounded draw gave up.
    bool newProblem(MMathList& prompt, MMathList& answer, std::array<int, 3>& hashes);
    void setTexts(MExpQuestion& question);

    const Parameters& parameters() const { return m_parameters; }
    const MExpression& variable() const { return m_variable; }
    bool noSolution() const { return m_noSolution != 0; }
    // Sets the working problem directly, for tests; the prompt and answer
    // are built from it as newProblem would.
    bool setProblemForTesting(const Parameters& parameters, const MExpression& variable, MMathList& prompt,
                              MMathList& answer);
    // The working problem's answer at index 0 of the question, then its
    // typical mistakes; the next free index, or -1 when the answer cannot
    // be written.
    int addAnswerAndTypicalMistakes(MExpQuestion& question, const MMathList& answer);
    // A smaller bound of offers per wrong choice, for tests: with 0 no
    // wrong choice is ever placed.
    void setMaxChoiceOffersForTesting(int offers) { m_maxChoiceOffers = offers; }

    // x·10000 rounded to a whole number, halves away from zero, decided
    // from the exact value where the logarithm is rational: the exact
    // solution (log_b(v) − n)/m with v, n and m on the tenths and b a whole
    // number, or e when base is 0. False when the logarithm is irrational
    // and its double value too near a half to tell.
    static bool tenThousandths(int base, int64_t vNumerator, int64_t vDenominator, int64_t nTenths,
                               int64_t mTenths, int64_t& rounded);

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    bool drawProblem();
    bool drawFactor(MExpression& out, bool integers);
    void drawTerm(MExpression& out, bool integers);
    MExpression buildEquationPrompt() const;
    // The solution with the logarithm to `base`; false when it cannot be
    // worked out (rounded: the value is not finite, or too near a half).
    bool solutionFormula(const MExpression& base, MExpression& out);
    bool buildSolutionAnswer(MMathList& answer);
    bool wrongSolution(MExpression& out);
    bool randomWrongChoice(MExpression& out);
    // Offers a wrong choice at `next`; true, with `next` moved on, when the
    // question takes it. A number of the same value as a choice taken is
    // refused.
    bool offerChoice(MExpQuestion& question, int& next, const MMathList& choice, const MExpression* number);
    bool fillWrongChoices(MExpQuestion& question, int next);

    // Working members, rebuilt by every problem and never saved.
    Parameters m_parameters;
    MExpression m_variable;
    MExpression m_originalBase;
    double m_answerValue = 0.0;
    int m_noSolution = 0;
    // The numeric values of the choices the question holds.
    std::vector<double> m_choiceValues;
    int m_maxChoiceOffers = kMaxChoiceOffers;
};
