#pragma once

#include "math/display/MEquationSolver.h"
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"
#include "model/MModernGenerator.h"
#include "questiontypes/polynomials/MPolynomialFunctionsZPCOptions.h"

#include <array>
#include <cstdint>
#include <vector>

class MMathList;

// Polynomial functions and equations: one polynomial with integer
// coefficients, built from factors that call for the chosen factoring
// skills, posed as f(x) = P, y = P or P = 0, expanded or factored, perhaps
// with one zero, factor or x-intercept given; the question asks any of eight
// tasks (the number of complex zeros, the possible numbers of real and of
// imaginary zeros, of positive and negative real zeros, the possible
// rational zeros, an interval holding the real zeros, the complete
// factorisation, the zeros).
//
// The set's saved fields are its MPolynomialFunctionsZPCOptionFields; the
// builders read the live options (the panel's fields once the set has its
// panel), never the saved copies.
class MPolynomialFunctionsZPCGenerator : public MModernGenerator<MPolynomialFunctionsZPCOptions>,
                                         public MPolynomialFunctionsZPCOptionFields
{
    DECLARE_RUNTIME_CLASS(MPolynomialFunctionsZPCGenerator)

public:
    using Options = MPolynomialFunctionsZPCOptions;
    using Fields = MPolynomialFunctionsZPCOptionFields;

    static constexpr int kTypeCode = 5015;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kMultipleChoiceSpace = 400;
    // Free response: this much a task line (the zeros, the rational
    // candidates and the signs count twice) and the margin.
    static constexpr int kSpacePerTask = 500;
    static constexpr int kSpaceMargin = 200;
    // Wrong answers built for a question before the fallback of one-value
    // zero sets takes over.
    static constexpr int kWrongAnswerAttempts = 200;
    // Tries of the whole polynomial before the last is kept (its size or
    // its count of rational candidates too large).
    static constexpr int kPolynomialTries = 25;
    static constexpr int kLargestCoefficient = 300;
    static constexpr int kMostRationalCandidates = 20;
    // Polynomials drawn for a question asking only the interval of the real
    // zeros until one has a zero outside -1..1.
    static constexpr int kZeroBoundDraws = 50;
    // Draws of one factor's coefficients until they suit, and of the
    // candidate count of a rational-root product, before the build fails.
    static constexpr int kCoefficientDraws = 2000;
    // Perturbed polynomials tried for one wrong factored form or zero set.
    static constexpr int kPerturbTries = 40;
    static constexpr int kRationalListWidth = 4320;
    static constexpr int kRationalListFontSize = -200;

    MPolynomialFunctionsZPCGenerator();
    ~MPolynomialFunctionsZPCGenerator() override;

    // Base record; int32 schema 1; the fields in saved order, ints as int32
    // and the three texts as strings. Loading refuses a newer schema and an
    // int outside its range (flags 0..1, difficulty 0..2, pose 0..2, given
    // kind 0..2, zeros to find 0..1, factor level 0..1), changing nothing; a
    // record with no skill, no task or degree bounds the skills cannot reach
    // is repaired as the panel would (keepWorkable).
    void serialize(CArchive& ar) override;
    // Only copies the options into the live ones: loading ends here, and a
    // set read back keeps the spacing it was saved with.
    bool pushOptions() override;
    bool pullOptions() override;
    bool setAnswerFormat(int format) override;
    // The spacing of the set's options given to the set and its questions:
    // a new set and a preset take it, and so do pulled options and an
    // answer format.
    void takeSpacing();

    // The texts the live options give.
    CString directionsText() const;
    CString descriptionText() const;
    // The space after a question of the options.
    static int spacingFor(const Fields& options, bool multipleChoice);

    // "5, 3, or 1" and the like: n and every count below it of its parity
    // (n alone when single).
    static CString possibleCountsText(int n, bool single);

    // The working values of the last build.
    const MExpression& factoredForm() const { return m_factoredForm; }
    const MExpression& expandedForm() const { return m_expandedForm; }
    const MExpression& givenValue() const { return m_givenValue; }
    int skill() const { return m_skill; }
    int skillDegree() const { return m_skillDegree; }
    int zeroRootCount() const { return m_zeroRootCount; }

    // The degree draw; false when the bounds leave no degree.
    bool chooseDegree();
    // The polynomial of one question: false when a draw ran out of its budget.
    bool buildPolynomial();

    // The factor builders of the skills, from the live difficulty. Each
    // returns false (and leaves `out` alone) when its draws ran out.
    bool makeTwoLinearFactors(MExpression& out);
    bool makeIrreducibleQuadratic(int level, MExpression& out);
    bool makeGroupingFactors(int degree, MExpression& out);
    bool makeQuadraticFormFactors(int degree, bool flip, MExpression& out);
    bool makeCubeSumOrDifference(int degree, MExpression& out);
    bool makeGroupedCubesFactors(MExpression& out);
    bool makeTwoCubicBinomials(MExpression& out);
    bool makeRationalRootFactors(int count, MExpression& out);

    // The answer's helpers, also used for the wrong answers.
    MMathList poseExpression(const MExpression& p) const;
    // P as a product of factors; `split` (when given) tells whether every
    // factor is of the kind asked. False when P has no zeros the solver can
    // give for linear factors.
    MExpression factorForAnswer(const MExpression& p, bool* split = nullptr) const;
    MSolutionSet solveForZeros(const MExpression& p, bool rationalOnly) const;
    // The zeros of p into `set`, as MEquation::solve finds them; the wrong
    // answers solve many perturbed copies of one polynomial, most of whose
    // factors the perturbation left alone, so the factors' solutions are
    // kept for the set.
    void solveZerosInto(const MExpression& p, MSolutionSet& set) const;
    static std::vector<double> realZeroValues(const MExpression& p);
    // The root bounds of the polynomial (negated first when its leading
    // coefficient is negative).
    static bool rootBounds(const MExpression& p, int& low, int& high);
    // rootBounds of a polynomial already simplified.
    static bool simplifiedRootBounds(const MExpression& simplified, int& low, int& high);

    // The perturbed polynomials one wrong factored form took, counted over
    // this set's builds (index: tries, kPerturbTries + 1 when none split),
    // for the benchmark's tail of the retries; and the most taken.
    static constexpr int kFactorRetrySlots = kPerturbTries + 2;
    const std::array<uint64_t, kFactorRetrySlots>& factorRetryCounts() const { return m_factorRetryCounts; }
    int longestFactorRetry() const;

protected:
    void buildQuestion(bool keepParameters) override;
    // The possible rational zeros of the expanded form and their width,
    // which the answer and half the wrong answers show.
    void takePossibleRational();
    // What every wrong answer of the question starts from, of the factored
    // and expanded forms as they are now.
    void takeWrongBasis();
    void setDefaultDirections() override;
    void makeWrongChoice(MMathList& out) override;

    // The skill's factor of the degree.
    bool makeSkillFactor(int skill, int degree, MExpression& out);
    // The given factor, or the constant 1; the given value of a rational
    // factor at once, that of a zero, an x-intercept or another factor by
    // solveGivenFactor of the factor kept.
    bool makeGivenFactor(MExpression& out);
    bool solveGivenFactor(const MExpression& f);
    // The answer of p, the question's polynomial: its possible rational
    // zeros are the list takePossibleRational found.
    MMathList buildAnswer(const MExpression& p);
    MMathList buildWrongAnswer();
    MMathList wrongPossibleRationalZeros(const MExpression& p, int width, int fontSize) const;
    // A wrong set of zeros of the factored form: those of a perturbed copy,
    // or values the rational root theorem could suggest.
    MSolutionSet wrongZeroSet();
    // A copy of the factored form with its numbers perturbed until it
    // differs from it and has the degree; false when no try did.
    bool perturbedPolynomial(int degree, MExpression& out) const;
    MMathList possibleRationalLine(const MMathList& values, bool labelled) const;
    // The same with the values' measured width given.
    MMathList possibleRationalLine(const MMathList& values, int valuesWidth, bool labelled) const;
    static int listWidth(const MMathList& values);

    MExpression m_factoredForm;
    MExpression m_expandedForm;
    int m_skillDegree = 0;
    int m_zeroRootCount = 0;
    MExpression m_variable;
    int m_taskCount = 0;
    int m_promptWidth = 0;
    MExpression m_givenValue;
    bool m_givenNeedsSolving = false;
    int m_skill = 1;
    MSolutionSet m_answerZeros;
    // What every wrong answer of a question starts from, found once a
    // question: the real zeros (for the wrong intervals), the degree and
    // term count, the sign changes, the root bounds and the list of possible
    // rational zeros of the polynomial, and its factored form expanded.
    std::vector<double> m_realZeros;
    struct WrongBasis
    {
        int degree = 0;
        int terms = 0;
        int positiveChanges = 0;
        int negativeChanges = 0;
        int lowBound = 0;
        int highBound = 0;
        // The factored form expanded, its degree and its hash: each wrong
        // set of zeros and each perturbed copy is measured against them.
        MExpression factoredExpanded;
        int factoredDegree = 0;
        uint32_t factoredHash = 0;
    };
    WrongBasis m_wrongBasis;
    MMathList m_possibleRational;
    int m_possibleRationalWidth = 0;
    std::array<uint64_t, kFactorRetrySlots> m_factorRetryCounts = {};
    mutable MFactorSolutionMemo m_factorSolutions;
};
