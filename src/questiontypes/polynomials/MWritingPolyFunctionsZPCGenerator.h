#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MIntPolynomial.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/polynomials/MWritingPolyFunctionsZPCOptions.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class MExpQuestion;

// Writing polynomial functions from their zeros, and finding conjugate
// zeros. Every question draws a polynomial of degree 3, 4 or 5 from
// rational zeros (integers, fractions) and conjugate pairs (a ± √t,
// a ± bi); some zeros are listed, and the student either writes the
// polynomial of least degree with those zeros (the conjugates of listed
// non-rational zeros belong to it even when they are not listed) or names
// the zeros that are missing from the list, the conjugates that the
// conjugate root theorems require.
//
// The options live twice: as the set's saved ints and as its live options
// (MQueryOptionsRecord: the panel's fields once it has its panel), which the
// builders read, so that samples follow the controls.
class MWritingPolyFunctionsZPCGenerator
    : public MDeclaredOptionsGenerator<MWritingPolyFunctionsZPCGenerator, MWritingPolyFunctionsZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MWritingPolyFunctionsZPCGenerator)

public:
    static constexpr int kTypeCode = 5014;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;
    static constexpr int kMultipleChoiceSpacing = 200;
    static constexpr int kFreeResponseSpacing = 1000;
    // No coefficient of an answer polynomial is larger.
    static constexpr double kLargestCoefficient = 200.0;
    // The most zeros listed, and the most left to find.
    static constexpr int kMaxGivenZeros = 5;
    static constexpr int kMaxAdditionalZeros = 2;

    // Bounds of the loops that draw until something suits: whole questions,
    // polynomials drawn until their coefficients are small enough, draws of
    // one zero or pair until it is new, offers of one wrong choice, and
    // rounds of a find-kind wrong choice until it lists something.
    static constexpr int kMaxBuildAttempts = 10;
    static constexpr int kMaxPolynomialDraws = 200;
    static constexpr int kMaxZeroDraws = 200;
    static constexpr int kMaxChoiceOffers = 200;
    static constexpr int kMaxEmptyChoiceRounds = 200;

    MWritingPolyFunctionsZPCGenerator();
    ~MWritingPolyFunctionsZPCGenerator() override;

    // Null when every bounded build gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    // The spacing after each question of the set's own options.
    int takenSpacing() const;

    // The per cent chance that a conjugate is listed for a conjugates-given
    // value: 0, 25, 100; a value no panel gives counts as "sometimes".
    static int givenChance(int conjugatesGiven);

    // A zero as plain numbers: p/d (rational), a + s·√t (irrational, s = ±1)
    // or a + b·i (complex). Zeros compare by these.
    struct Zero
    {
        enum Kind { Rational, Irrational, Complex };
        Kind kind = Rational;
        int a = 0; // numerator p of a rational zero, else the real part
        int b = 1; // denominator d of a rational zero, the sign s, or the imaginary part
        int t = 0; // radicand of an irrational zero
        bool operator==(const Zero& other) const = default;
        Zero negated() const;
        bool isRational() const { return kind == Rational; }
        // Written as two terms, a real and an imaginary part: a ± bi with
        // a ≠ 0 (a rational zero is one term, a ± √t holds a bare root).
        bool isTwoTerm() const { return kind == Complex && a != 0; }
        MExpression expression() const;
    };

    // One polynomial and its zeros into the working members; false when a
    // bounded draw gave up.
    bool makePolynomial();
    // makePolynomial again until no coefficient passes kLargestCoefficient;
    // false when none suited within kMaxPolynomialDraws.
    bool drawSmallPolynomial();
    // The listed zeros, each value once, with " mult. k" after repeated
    // ones; the answer of the live kind.
    MMathList givenZerosList() const;
    MMathList answerList() const;
    // A choice and what it means: a zero list by its values and
    // multiplicities in sorted order ("None" is the empty list), a
    // polynomial by its coefficients. Two choices of one question never
    // mean the same, however they are written or ordered.
    struct Choice
    {
        MMathList list;
        std::vector<int> meaning;
    };
    Choice answerChoice() const;
    // A wrong choice of the live kind; an empty list when a find-kind choice
    // listed nothing within kMaxEmptyChoiceRounds rounds.
    Choice randomWrongChoice();
    // The special wrong choices of the find kind from index `next` on;
    // `next` is the first free index after them.
    void addSpecialWrongChoices(int& next, MExpQuestion& question);

    // The working problem of the last build, for tests.
    int givenZeroCount() const { return m_givenZeroCount; }
    int additionalZeroCount() const { return m_additionalZeroCount; }
    const std::array<Zero, kMaxGivenZeros>& givenZeros() const { return m_givenZeros; }
    const std::array<Zero, kMaxAdditionalZeros>& additionalZeros() const { return m_additionalZeros; }
    const MExpression& polynomial() const { return m_polynomial; }
    // The polynomial times the product of the fraction zeros' denominators:
    // integral in every form.
    const MIntPolynomial& integralPolynomial() const { return m_integral; }
    // Smaller bounds, for tests: with 0 zero draws every build gives up.
    void setMaxZeroDrawsForTesting(int draws) { m_maxZeroDraws = draws; }
    void setMaxChoiceOffersForTesting(int offers) { m_maxChoiceOffers = offers; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    // Draws of a zero not yet drawn; false after m_maxZeroDraws.
    bool drawIntegerZero(Zero& zero);
    bool drawFractionZero(Zero& zero);
    bool drawIrrationalPair(Zero& zero, Zero& conjugate);
    bool drawComplexPair(Zero& zero, Zero& conjugate);
    // The real part of a new pair.
    int drawRealPart();
    bool isNewZero(const Zero& zero) const;
    void appendGiven(const Zero& zero);
    void appendAdditional(const Zero& zero);
    // The polynomial's display form from the integral one: its own
    // coefficients, or divided by its leading coefficient.
    MExpression displayForm(const MIntPolynomial& integral) const;
    // Offers a choice at `next` (the answer at 0); true, with `next` moved
    // on, when the question takes it.
    bool offerChoice(MExpQuestion& question, int& next, const Choice& choice);
    // The integral polynomial shown in the live form, as a choice.
    Choice polynomialChoice(const MIntPolynomial& integral) const;

    // Working members, rebuilt by every build and never saved.
    std::array<Zero, kMaxGivenZeros> m_givenZeros{};
    int m_givenZeroCount = 0;
    std::array<Zero, kMaxAdditionalZeros> m_additionalZeros{};
    int m_additionalZeroCount = 0;
    MIntPolynomial m_integral;
    MExpression m_polynomial;
    std::vector<std::vector<int>> m_choiceMeanings;
    int m_maxZeroDraws = kMaxZeroDraws;
    int m_maxChoiceOffers = kMaxChoiceOffers;
};
