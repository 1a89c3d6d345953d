#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/matrices/MPartialFractionsOptions.h"

#include <array>
#include <vector>

// Partial fraction decomposition: each question shows one rational function
// of x, proper or not, its denominator factored or multiplied out, and asks
// for its decomposition: an optional integer polynomial part and one
// fraction with a non-zero integer numerator for each of two to four
// denominators (x, linear factors, irreducible quadratics x^2 + c and
// powers of them). Wrong answers keep the question's denominators with
// redrawn numerators; the rest are the answers of problems of the same
// shape drawn again.
//
// The builders read the live options (the panel's fields once the set has
// its panel), never the set's saved copies, so that samples follow the
// controls.
class MPartialFractionsGenerator
    : public MDeclaredModernGenerator<MPartialFractionsGenerator, MPartialFractionsOptions,
                                      MPartialFractionsOptionFields>,
      public MPartialFractionsOptionFields
{
    DECLARE_RUNTIME_CLASS(MPartialFractionsGenerator)

public:
    using Options = MPartialFractionsOptions;
    using Fields = MPartialFractionsOptionFields;

    static constexpr int kTypeCode = 5019;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kMaxEntries = 4;
    // Numerator draws of one decomposition: the last one is not tested and
    // the build starts over.
    static constexpr int kMaxNumeratorTries = 25;
    // Draws of one new factor before the build starts over. The pools hold
    // far more factors than a question uses, so this is never reached by a
    // sound build; it only keeps the loop finite.
    static constexpr int kMaxFactorDraws = 100;
    // Spacing after a multiple-choice question, and what a free-response
    // question adds to its answer's height, in twips.
    static constexpr int kCompactAnswerSpace = 250;
    static constexpr int kFreeResponseMargin = 400;

    MPartialFractionsGenerator();
    ~MPartialFractionsGenerator() override;

    // The declared fields, then the set's spacing for them.
    bool pullOptions() override;
    bool setAnswerFormat(int format) override;

    // The texts of the set for these options.
    static QString directionsText();
    static QString descriptionFor(const Fields& options);
    // The largest number the question's numerator may hold for a
    // decomposition of that many terms (two to four; a count outside that
    // range is taken as the nearest one).
    static int numeratorBound(int terms);

    // One factor of a denominator, as plain numbers: x, a x + b (gcd 1,
    // b != 0) or x^2 + c (never a difference of squares).
    enum FactorKind { FactorX = 0, FactorLinear = 1, FactorQuadratic = 2 };
    struct Factor
    {
        int kind = FactorX;
        int a = 1; // x coefficient of a linear factor
        int b = 0; // constant of a linear or quadratic factor
        bool operator==(const Factor&) const = default;
        auto operator<=>(const Factor&) const = default;
    };
    // One denominator of the decomposition: a factor to a power (1 to 4).
    struct Entry
    {
        Factor factor;
        int power = 1;
        bool operator==(const Entry&) const = default;
        auto operator<=>(const Entry&) const = default;
    };
    // Integer polynomial, coefficients from the constant term up.
    using Polynomial = std::vector<long long>;

    // Working state of the question being built: every build overwrites it.
    int m_nDenominators = 0;
    int m_nFactors = 2;
    bool m_bIsProper = true;
    bool m_bHasRepeated = false;
    bool m_bHasIrreducible = false;
    std::array<MExpression, kMaxEntries> m_denominators;
    std::array<int, kMaxEntries> m_numerators = {};
    int m_nPolynomialPart = 0;
    // The decomposition as built, not simplified: the polynomial part (when
    // not 0), then one fraction per denominator in order.
    MExpression m_decomposition;
    // m_denominators as plain numbers.
    std::array<Entry, kMaxEntries> m_entries = {};

    // The numerator and the denominator of the single fraction that the
    // current decomposition adds up to (the denominator is the product of
    // the entries' factors, each to its highest power).
    Polynomial combinedNumerator() const;
    Polynomial combinedDenominator() const;

    // Numerator draws refused over the bound since the set was made.
    long long rejectedDraws() const { return m_rejectedDraws; }

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
    void makeWrongChoice(MMathList& out) override;

    void buildDenominators();
    // False when no new factor came of the bounded draws.
    bool drawLinearFactor(Factor& out);
    bool drawQuadraticFactor(Factor& out);
    void addFactorX();
    void addFactorPowers(const Factor& factor, int k);
    void drawNumerators(bool redrawPolynomialPart);
    MExpression buildQuestionFraction(const Fields& options) const;

private:
    // What a decomposition means: its polynomial part and its terms in a
    // fixed order. Decompositions are unique, so two of them are the same
    // function exactly when their keys are equal.
    using Key = std::vector<long long>;
    Key decompositionKey() const;
    bool holdsEntry(const Factor& factor) const;
    void buildDecomposition();
    void takeSpacing();
    // The answer and every wrong answer prepared for the question under
    // construction.
    std::vector<Key> m_shownKeys;
    long long m_rejectedDraws = 0;
};
