#pragma once

#include "math/display/MEquation.h"
#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/polynomials/MRationalEquationsZPCOptions.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class MExpQuestion;

// Solving rational equations: every question is an equation of three
// rational terms in one variable (T1 + T2 = T3, or the sides exchanged),
// and its answer is the solution set with the values that leave a side
// undefined removed. Multiple-choice questions offer four further sets made
// by altering the true solutions.
//
// Every problem is made backwards: the denominators are drawn first, then
// numerators that share some of their factors, so that the terms reduce and
// the cleared equation has small solutions, some of which are extraneous.
//
// The options live twice: as the set's saved ints and as its live options
// (MQueryOptionsRecord: the panel's fields once it has its panel), which the
// builders read, so that samples follow the controls.
class MRationalEquationsZPCGenerator
    : public MDeclaredOptionsGenerator<MRationalEquationsZPCGenerator, MRationalEquationsZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MRationalEquationsZPCGenerator)

public:
    static constexpr int kTypeCode = 5010;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;

    // Bounds of the loops that draw until something suits: whole questions,
    // equations drawn for one question (most are refused for their term
    // kinds or for solutions that are all extraneous), rounds of numerators
    // for one set of denominators, and offers of one wrong choice.
    static constexpr int kMaxBuildAttempts = 5;
    static constexpr int kMaxEquationAttempts = 300;
    static constexpr int kMaxNumeratorRounds = 50;
    static constexpr int kMaxChoiceOffers = 200;

    MRationalEquationsZPCGenerator();
    ~MRationalEquationsZPCGenerator() override;

    // Null when every bounded build gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override;

    // The largest number N of a slider position: 3, 4, 5, 6, 8, 10, 12, 14,
    // 20, 50, 100 for 0 to 10, and 13 for any other.
    static int numberBound(int sizeIndex);
    // The largest number of the live options.
    int numberBound() const;

    // The equation and its solution set into `equation` and `solutions`,
    // with the draws' six signature numbers in `numbers`; false when no
    // equation suited within kMaxEquationAttempts draws. Reads m_variable
    // and the bound of the live options.
    bool buildEquation(MEquation& equation, MSolutionSet& solutions, std::array<int, 6>& numbers);
    // Fills wrong choices 1 .. kChoiceCount - 1 from the solutions; false
    // when one of them could not be placed within its offers.
    bool addWrongChoices(MExpQuestion& question, const MSolutionSet& solutions);

    // The working problem of the last build, for tests.
    const MExpression& variable() const { return m_variable; }
    const std::array<MExpression, 3>& denominators() const { return m_denominators; }
    const std::array<MExpression, 3>& terms() const { return m_terms; }
    const std::array<int, 3>& numeratorDegrees() const { return m_nNumeratorDegrees; }
    int lastEquationAttempts() const { return m_equationAttempts; }
    // Sets the variable directly, for tests of the builders.
    void setVariableForTesting(const MExpression& variable) { m_variable = variable; }
    // Smaller bounds, for tests: with 0 equation draws every build gives up.
    void setMaxEquationAttemptsForTesting(int attempts) { m_maxEquationAttempts = attempts; }
    void setMaxChoiceOffersForTesting(int offers) { m_maxChoiceOffers = offers; }
    // Whether draws that plain numbers show to have no rational solution
    // skip the solver; off, every draw is solved, for tests that compare.
    void setSkipHopelessDrawsForTesting(bool skip) { m_skipHopelessDraws = skip; }
    // How many draws the solver saw in the last build.
    int lastSolvedDraws() const { return m_solvedDraws; }

    // An integer polynomial, lowest power first.
    using Polynomial = std::vector<int64_t>;

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    // c1·v + c2 with c1 = 1 with `monicPercent` per cent chance, else 1 to N,
    // and c2 a non-zero integer from -N to N; the coefficients times 1000.
    MExpression randomBinomial(int monicPercent, int& leadValue, int& constantValue, Polynomial* plain = nullptr) const;
    // True when the drawn equation certainly has no rational solution: every
    // rational zero of its cleared numerator is a zero of a shown
    // denominator. Most draws are refused for that, and the solver is the
    // costly part of a draw.
    bool certainlyNoRationalSolution(bool secondNegated) const;
    void drawDenominators(std::array<int, 6>& numbers);
    // Numerator of degree n as coefficient times factor product; number
    // receives the draws' signature number.
    void drawNumerator(int degree, MExpression& coefficient, MExpression& factors, int& number,
                       Polynomial& plain) const;
    // False when kMaxNumeratorRounds rounds found no three distinct
    // numerators without a common factor.
    bool drawNumerators(std::array<int, 6>& numbers);
    // Whether the solutions make a question: a finite list of at least one,
    // the first free of radicals, neither of the first two a fraction whose
    // denominator exceeds N.
    bool solutionsSuit(const MSolutionSet& solutions) const;
    // Offers one wrong solution set; true when the question takes it.
    bool offerWrongSet(MExpQuestion& question, int index, const MSolutionSet& wrong);

    // Working members, rebuilt by every build and never saved.
    int m_bound = 6;
    MExpression m_variable;
    std::array<MExpression, 3> m_denominators;
    MExpression m_denominatorProduct;
    int m_nLeadConstant = 1;
    int m_nDenominatorFactors = 0;
    std::array<int, 3> m_nDenominatorDegrees{};
    std::array<int, 3> m_nNumeratorDegrees{};
    std::array<MExpression, 3> m_numeratorCoefficients;
    std::array<MExpression, 3> m_numeratorFactors;
    std::array<MExpression, 3> m_terms;
    // The same denominators and numerators as integer polynomials.
    std::array<Polynomial, 3> m_denominatorPolynomials;
    std::array<Polynomial, 3> m_numeratorPolynomials;
    bool m_skipHopelessDraws = true;
    int m_solvedDraws = 0;
    int m_equationAttempts = 0;
    // The values of the sets the question holds, sorted: a wrong choice is
    // another set, however its values are written or ordered.
    std::vector<std::vector<double>> m_choiceValues;
    int m_maxEquationAttempts = kMaxEquationAttempts;
    int m_maxChoiceOffers = kMaxChoiceOffers;
};
