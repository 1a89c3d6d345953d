#pragma once

#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/polynomials/MDividePolyZPCOptions.h"

#include <array>
#include <cstdint>

class MMathList;

// Polynomial division: divide an integer polynomial f(x) of degree 2 to 7 by
// a d(x) of lower degree 1 to 4 and write the result in fraction form
// (quotient plus remainder over divisor) or in polynomial form
// (f = q·d + r), or say whether d(x) is a factor of f(x). Every problem is
// made backwards: divisor, quotient and remainder are drawn and the dividend
// is their q·d + r.
//
// The set's saved fields are its MDividePolyZPCOptionFields; the builders
// read the live options (the panel's fields once the set has its panel),
// never the saved copies, so that samples follow the controls.
class MDividePolyZPCGenerator
    : public MDeclaredSpacedModernGenerator<MDividePolyZPCGenerator, MDividePolyZPCOptions, MDividePolyZPCOptionFields>,
      public MDividePolyZPCOptionFields
{
    DECLARE_RUNTIME_CLASS(MDividePolyZPCGenerator)

public:
    using Options = MDividePolyZPCOptions;
    using Fields = MDividePolyZPCOptionFields;

    static constexpr int kTypeCode = 5012;
    static constexpr int32_t kOptionsSchema = 1;
    // The answer space of a multiple-choice question; free response leaves
    // the answer's height and this much more.
    static constexpr int kCompactAnswerSpace = 250;
    static constexpr int kFreeResponseMargin = 400;
    // Quotients and remainders tried on one divisor before it is replaced.
    static constexpr int kMaxDividendRounds = 1000;
    // Divisors tried, and degree pairs drawn, before a build gives up and
    // asks for a restart.
    static constexpr int kMaxDivisors = 50;
    static constexpr int kMaxDegreeDraws = 1000;
    // Draws of one divisor until it lacks a power or has them all, as the
    // question must.
    static constexpr int kMaxDivisorDraws = 1000;
    // The dividend's coefficients stay within this many times the bound.
    static constexpr int kDividendBoundFactor = 5;

    MDividePolyZPCGenerator();
    ~MDividePolyZPCGenerator() override;

    // A loaded record gets a degree checked so that some divisor degree is
    // below some dividend degree when none is, as the panel would.
    void fieldsLoaded(Fields& fields) { fields.keepDegreesWorkable(); }

    // The coefficient bound n of a number-size position: 2 to 10, 12, 15
    // for positions 0 to 10; 5 for any other.
    static int numberSize(int position);

    // Working values of the last build (after the wrong answers, an altered
    // or rebuilt problem).
    const MExpression& dividend() const { return m_dividend; }
    const MExpression& divisor() const { return m_divisor; }
    const MExpression& quotient() const { return m_quotient; }
    const MExpression& remainder() const { return m_remainder; }
    int dividendDegree() const { return m_nDividendDegree; }
    int divisorDegree() const { return m_nDivisorDegree; }

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
    // Never asked for: the wrong answers are prepared candidates and the
    // answers of rebuilt problems.
    void makeWrongChoice(MMathList& out) override;

    // The divisor drawn under the per-question choices; false when no draw
    // had the missing power it must have within kMaxDivisorDraws.
    bool makeDivisor();
    // Quotient and remainder (this one fixed at 0 for half the factor
    // checks) drawn until the dividend q·d + r has the missing power it must
    // have and its coefficients within kDividendBoundFactor·n; then the
    // divisor and the dividend are ordered. False after kMaxDividendRounds.
    virtual bool makeDividend();
    // A new quotient or remainder as coefficients; makeRemainder also
    // writes it as the expression.
    void drawQuotient();
    void drawRemainder();
    void makeRemainder();
    // A new quotient with the leading coefficient of the old.
    void replaceQuotientKeepLead();
    // The answer of the current problem in the live answer form.
    MMathList makeAnswer() const;
    // Alters remainder and quotient step by step, adding the answer of each
    // state as a candidate wrong answer.
    void addWrongCandidates();
    void negateRemainder();

    // The degrees drawn for the problem being built.
    int m_nDividendDegree = 0;
    int m_nDivisorDegree = 0;
    int m_nRemainderDegree = 0;
    MExpression m_dividend;
    MExpression m_divisor;
    MExpression m_quotient;
    MExpression m_remainder;
    // The per-question choices.
    bool m_bDivisorMissingPower = false;
    bool m_bDividendMissingPower = false;
    bool m_bDivisorLeadOne = false;
    // The same polynomials as coefficients, lowest power first: most
    // dividends are refused, so each is made and checked on these before
    // any expression is.
    struct Coefficients
    {
        static constexpr int kMaxDegree = 7;
        std::array<int32_t, kMaxDegree + 1> c = {};
        int degree = 0;
    };
    Coefficients m_divisorCoefficients;
    Coefficients m_quotientCoefficients;
    Coefficients m_remainderCoefficients;
};
