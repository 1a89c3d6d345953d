#pragma once

#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"
#include "questiontypes/explog/ExpLogQuestionGenerator.h"
#include "questiontypes/explog/MExponentialEquationsNoLogsZPCOptions.h"

#include <array>
#include <vector>

class MExpQuestion;

// Exponential equations that need no logarithms: both sides are powers of
// one common base b (2 to 10), written as powers of b, as powers of another
// power of b (8^(x + 1) with b = 2), as plain numbers (32, 1/9) or, when
// exponents are combined, as a product or quotient of two such powers. The
// answer is the solution set of the equation of the exponents written with
// base b: one number, or with special cases all real numbers or none.
class MExponentialEquationsNoLogsZPCGenerator
    : public ExpLogQuestionGenerator<MExponentialEquationsNoLogsZPCGenerator, MExponentialEquationsNoLogsZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MExponentialEquationsNoLogsZPCGenerator)
    friend class ExpLogQuestionGenerator<MExponentialEquationsNoLogsZPCGenerator, MExponentialEquationsNoLogsZPCOptions>;

public:
    static constexpr int kTypeCode = 593;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kMultipleChoiceSpacing = 400;
    static constexpr int kChoiceCount = 5;
    // The longest description the catalogue shows.
    static constexpr int kMaxDescriptionBytes = 55;
    // The largest exponent used with any base.
    static constexpr int kLargestExponent = 6;

    // Bounds of the loops that draw until something suits: whole questions;
    // equations of one question (a draw takes a handful, a few hundred at
    // the rare worst); bases drawn at once until one can give the powers the
    // question needs; sides built again while they are 1; coefficients
    // drawn again while they are 1; offers of one wrong choice until the
    // question takes one.
    static constexpr int kMaxBuildAttempts = 20;
    static constexpr int kMaxEquationTries = 2000;
    static constexpr int kMaxBaseDraws = 100;
    static constexpr int kMaxSideBuilds = 100;
    static constexpr int kMaxCoefficientDraws = 100;
    static constexpr int kMaxChoiceOffers = 200;
    // From this try on, every kBaseRedrawInterval-th try of one equation
    // draws a new base from 2 to 10.
    static constexpr int kFirstBaseRedrawTry = 151;
    static constexpr int kBaseRedrawInterval = 25;

    MExponentialEquationsNoLogsZPCGenerator();
    ~MExponentialEquationsNoLogsZPCGenerator() override;

    // The largest exponent used with a base: largestExponentForBase, at most
    // kLargestExponent.
    static int largestExponent(int base);
    // Whether a base gives powers of two different sizes, as an equation
    // with changed bases needs: every base whose largest exponent is 3 or
    // more does, and 8 and 9 only with negative exponents (1 and 2).
    static bool baseGivesMixedPowers(int base, bool negativeExponents);

    // One equation from the live options into the working members, in the
    // variable of equationVariable(); false when the live options are out of
    // range or a bounded draw gave up.
    bool drawEquation();
    // Sets the variable drawEquation writes the equation in, for tests.
    void setEquationVariableForTesting(const MExpression& variable) { m_equationVariable = variable; }

    // The working equation, for tests and the benchmark.
    int commonBase() const { return m_commonBase; }
    const MExpression& leftSide() const { return m_leftSide; }
    const MExpression& rightSide() const { return m_rightSide; }
    const MExpression& leftExponent() const { return m_leftExponent; }
    const MExpression& rightExponent() const { return m_rightExponent; }
    const MSolutionSet& solutions() const { return m_solutions; }
    bool changeBasesNow() const { return m_changeBasesNow != 0; }
    bool combineNow() const { return m_combineNow != 0; }
    bool mixedPowers() const { return m_mixedPowers != 0; }
    // How many tries the last drawEquation took, and how many bases it drew
    // after the first (at once for a base that cannot give the powers, and
    // late in a long run).
    int lastEquationTries() const { return m_lastEquationTries; }
    int lastBaseRedraws() const { return m_lastBaseRedraws; }

    // The answer and the wrong choices of the working equation into a
    // question; false when a bounded offer gave up.
    bool addChoices(MExpQuestion& question);
    // A smaller bound of offers per wrong choice, for tests: with 0 no
    // random wrong choice is ever placed.
    void setMaxChoiceOffersForTesting(int offers) { m_maxChoiceOffers = offers; }
    // A smaller bound of equation tries, for tests.
    void setMaxEquationTriesForTesting(int tries) { m_maxEquationTries = tries; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    void setTexts(MExpQuestion& question);
    // The exponent k of a plain number b^k, counted among the powers drawn
    // unless it is 0.
    int randomPower(bool zeroExcluded, bool oneExcluded);
    void countPower(int exponent);
    // One side, and its exponent as a power of b; false when a bounded
    // redraw gave up.
    bool buildSide(bool constant, MExpression& side, MExpression& exponent);
    bool buildCombinedSide(MExpression& side, MExpression& exponent);
    // A first base (or, late in a run, a new one from 2 to 10), drawn again
    // at once while it cannot give the powers the equation needs.
    bool drawBase(bool lateInRun);
    // Offers the one-value set {value} or a special set at `next`; true,
    // with `next` moved on, when the question takes it.
    bool offerChoice(MExpQuestion& question, int& next, const MSolutionSet& set);

    // Working members, rebuilt by every draw and never saved.
    int m_commonBase = 2;
    MExpression m_leftSide;
    MExpression m_rightSide;
    MExpression m_leftExponent;
    MExpression m_rightExponent;
    MExpression m_equationVariable;
    int m_changeBasesNow = 0;
    int m_combineNow = 0;
    MSolutionSet m_solutions;
    int m_powerCount = 0;
    int m_firstPowerMagnitude = -99;
    int m_mixedPowers = 0;
    int m_lastEquationTries = 0;
    int m_lastBaseRedraws = 0;
    // The numeric values of the one-value choices the question holds, and
    // the kinds of the special ones: a wrong choice is another set, however
    // its number is written.
    std::vector<double> m_choiceValues;
    std::vector<int> m_choiceKinds;
    int m_maxChoiceOffers = kMaxChoiceOffers;
    int m_maxEquationTries = kMaxEquationTries;
};
