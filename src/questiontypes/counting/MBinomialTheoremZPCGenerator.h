#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/ClampedOptionsGenerator.h"
#include "questiontypes/counting/MBinomialTheoremZPCOptions.h"

#include <array>
#include <cstdint>
#include <memory>

class MExpQuestion;

// The binomial theorem: a power (a + b)^n, n from 2 to 7, of a binomial in
// one or two variables that may carry coefficients and exponents and may be
// a difference. A question asks the coefficient of a named term, the term at
// a position, or the whole expansion; the wrong choices are the typical
// mistakes (neighbouring and mirrored terms, a term without its binomial
// coefficient, expansions with the wrong row of coefficients), then answers
// moved step by step away from the right one.
class MBinomialTheoremZPCGenerator
    : public ClampedOptionsGenerator<MBinomialTheoremZPCGenerator, MBinomialTheoremZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MBinomialTheoremZPCGenerator)

public:
    enum Kind : int {
        Coefficient = 0,
        Term = 1,
        Expansion = 2,
    };

    static constexpr int kTypeCode = 576;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;
    static constexpr int kMultipleChoiceSpacing = 400;
    // Offers of random wrong choices for one index, and whole builds of one
    // question, before the question is given up.
    static constexpr int kMaxRandomOffers = 500;
    static constexpr int kMaxBuildAttempts = 20;
    // Draws of two coefficients until they differ.
    static constexpr int kMaxCoefficientDraws = 200;

    MBinomialTheoremZPCGenerator();
    ~MBinomialTheoremZPCGenerator() override;

    std::unique_ptr<MExpQuestion> generateQuestion() override;
    // The spacing the set takes with its own options.
    int takenSpacing() const;

    // C(n, k - 1) · a^(n - k + 1) · b^(k - 1), simplified: the k-th term
    // of the expansion of (a + b)^n, counted from a^n.
    static MExpression expansionTerm(const MExpression& a, const MExpression& b, int n, int k);
    // The sum over i of c_i · a^(n - i) · b^i with the coefficients of the
    // mode: 1 the next row shifted, C(n + 1, i + 1); 2 C(n + 2, i + 1); 3 all
    // ones.
    static MExpression wrongExpansion(const MExpression& a, const MExpression& b, int n, int mode);

    // The working values of the last build.
    int power() const { return m_power; }
    int termNumber() const { return m_termNumber; }
    const MExpression& firstTerm() const { return m_firstTerm; }
    const MExpression& secondTerm() const { return m_secondTerm; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    int kind() const;
    bool makeBinomial();
    int coefficientForPower() const;
    MMathList buildPrompt() const;
    MMathList buildAnswer(const MExpression& a, const MExpression& b, int n, int k, bool store);
    // The question's instruction (when given) and the set's directions and
    // description, by kind.
    void setKindTexts(MExpQuestion* question);
    void addSpecialWrongChoices(int& index, MExpQuestion& question);
    MMathList makeRandomWrongChoice();

    int m_power = 0;
    int m_termNumber = 0;
    MExpression m_firstTerm;
    MExpression m_secondTerm;
    MExpression m_answer;
};
