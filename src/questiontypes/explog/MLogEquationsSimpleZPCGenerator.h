#pragma once

#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"
#include "questiontypes/explog/ExpLogQuestionGenerator.h"
#include "questiontypes/explog/MLogEquationsSimpleZPCOptions.h"

#include <array>

class MExpQuestion;

// Logarithmic equations solved without the properties of logarithms, one of
// three kinds:
//
//   linear Log = Log      log_b(c1·v + d1) = log_b(c2·v + d2)
//   quadratic Log = Log   log_b(P(v)) = log_b(Q(v)), P − Q monic with two
//                         drawn integer roots
//   multi-step            A·log_b(M·v + R) + B = K
//
// with the base 10, e or a whole number. The answer is the solution set of
// the equation, keeping only the solutions at which every logarithm's
// argument is positive: exact or rounded to the nearest ten-thousandth, or
// "No solution." when the only candidate is extraneous.
class MLogEquationsSimpleZPCGenerator
    : public ExpLogQuestionGenerator<MLogEquationsSimpleZPCGenerator, MLogEquationsSimpleZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MLogEquationsSimpleZPCGenerator)
    friend class ExpLogQuestionGenerator<MLogEquationsSimpleZPCGenerator, MLogEquationsSimpleZPCOptions>;

public:
    static constexpr int kTypeCode = 596;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kMultipleChoiceSpacing = 400;
    static constexpr int kChoiceCount = 5;
    static constexpr int kMaxDescriptionBytes = 55;

    // Bounds of the loops that draw until something suits, each far above
    // what an ordinary set needs (see the benchmark's counts): whole
    // questions; draws of one linear or quadratic problem (a few tens at
    // most, for an extraneous one); redraws of a number that came out 1;
    // integers added to the quadratic's candidates; offers of one wrong
    // choice until the question takes one.
    static constexpr int kMaxBuildAttempts = 20;
    static constexpr int kMaxProblemDraws = 20000;
    static constexpr int kMaxNumberDraws = 1000;
    static constexpr int kMaxCandidateDraws = 1000;
    static constexpr int kMaxChoiceOffers = 1000;

    MLogEquationsSimpleZPCGenerator();
    ~MLogEquationsSimpleZPCGenerator() override;

    // One problem from the live options into the working members: the
    // prompt (the equation), the answer (the solution set) and the three
    // signature values. False when the live options are out of range or a
    // bounded draw gave up.
    bool buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 3>& signature);

    // The working problem, for tests and the benchmark.
    const MExpression& leftSide() const { return m_left; }
    const MExpression& rightSide() const { return m_right; }
    const MExpression& base() const { return m_base; }
    const MExpression& variable() const { return m_variable; }
    const MExpression& root1() const { return m_root1; }
    const MExpression& root2() const { return m_root2; }
    const MSolutionSet& solutions() const { return m_solutions; }
    bool wantExtraneous() const { return m_wantExtraneous != 0; }
    // How many draws the last linear or quadratic problem took (1 when the
    // first suited).
    int lastProblemDraws() const { return m_lastProblemDraws; }

    // Smaller bounds, for tests.
    void setMaxProblemDrawsForTesting(int draws) { m_maxProblemDraws = draws; }
    void setMaxChoiceOffersForTesting(int offers) { m_maxChoiceOffers = offers; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    void setTexts(MExpQuestion& question);
    // Whether the drawn numbers are integers: the option, and always for
    // exact answers and quadratic problems, as the panel has it.
    bool integersOnly() const;
    // A number from [lo, hi]: an integer, or with even chance (unless
    // integersOnly) a number with one decimal place; never 0 unless
    // zeroAllowed (a decimal is never 0), never 1 with notOne.
    bool drawNumber(MExpression& out, int lo, int hi, bool zeroAllowed, bool notOne);
    bool makeLinearSide(bool rightSide, MExpression& side, double& coefficient);
    bool buildLinearProblem();
    bool buildQuadraticProblem();
    bool buildMultiStepProblem();
    // Both sides of the working equation are positive numbers at x.
    bool bothSidesPositiveAt(const MExpression& x) const;
    bool addTargetedWrongChoices(MExpQuestion& question, int& next);
    bool makeWrongChoice(MSolutionSet& out);
    void roundIfAsked(MSolutionSet& set) const;
    // Offers the set at `next`; true, with `next` moved on, when the
    // question takes it.
    bool offerChoice(MExpQuestion& question, int& next, const MSolutionSet& set);

    // Working members, rebuilt for every question and never saved.
    MExpression m_left;
    MExpression m_right;
    MExpression m_root1;
    MExpression m_root2;
    int m_wantExtraneous = 0;
    MExpression m_outerCoef;
    MExpression m_outerConst;
    MExpression m_rightValue;
    MExpression m_innerCoef;
    MExpression m_innerConst;
    MExpression m_base;
    MSolutionSet m_solutions;
    MExpression m_variable;
    MSolutionSet m_candidates;
    int m_lastProblemDraws = 0;
    int m_maxProblemDraws = kMaxProblemDraws;
    int m_maxChoiceOffers = kMaxChoiceOffers;
};
