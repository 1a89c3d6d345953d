#pragma once

#include "math/display/MSolutionSet.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/polynomials/MRationalInequalitiesOptions.h"

#include <cstdint>

class MExpression;
class MMathList;

// Rational inequalities: solve an inequality between a quotient of linear
// factors and 0, or between two quotients, built from drawn zeros of the
// numerator and of the denominator (two to four in all) in one of nine
// forms: factored, multiplied out, or to be combined over one denominator.
// The answer is the solution set in interval notation, in which no zero of
// the denominator belongs to the set; wrong answers are the interval
// notations of the same critical values under other relations.
//
// The builders read the live options (the panel's fields once the set has
// its panel), never the set's saved copies, so that samples follow the
// controls.
class MRationalInequalitiesGenerator
    : public MDeclaredSpacedModernGenerator<MRationalInequalitiesGenerator, MRationalInequalitiesOptions,
                                            MRationalInequalitiesOptionFields>,
      public MRationalInequalitiesOptionFields
{
    DECLARE_RUNTIME_CLASS(MRationalInequalitiesGenerator)

public:
    using Options = MRationalInequalitiesOptions;
    using Fields = MRationalInequalitiesOptionFields;

    static constexpr int kTypeCode = 5017;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kCompactAnswerSpace = 300;
    static constexpr int kFreeResponseSpace = 1000;
    // Passes of the zero draw, and draws of the combined form's numerator,
    // before the build gives up.
    static constexpr int kMaxZeroPasses = 1000;
    static constexpr int kMaxNumeratorDraws = 100;
    // Every zero lies between -8 and 8: the sign of the far left is read here.
    static constexpr int kLeftOfZeros = -10;

    // The forms of the inequality.
    enum Form {
        FactoredOverOne = 0,  // (x - a)/(x - b) ? 0
        CombineWithNumber = 1, // (lx - h)/(gx - f) ? e
        OneOverTwoFactored = 2,
        TwoOverOneFactored = 3,
        OneOverTwoExpanded = 4,
        TwoOverOneExpanded = 5,
        TwoQuotients = 6,      // p/(x - u) ? q/(x - v)
        TwoOverTwoFactored = 7,
        TwoOverTwoExpanded = 8,
    };

    MRationalInequalitiesGenerator();
    ~MRationalInequalitiesGenerator() override;

    // The solution set of the current critical values for a relation in
    // interval notation, the denominator's zeros left out; `holdsAtLeft`
    // whether the inequality holds left of every critical value. False,
    // `out` emptied, for a code that is not one of the four relations.
    bool intervalNotation(MMathList& out, int relation, bool holdsAtLeft) const;

    // Of the last inequality built: every zero of numerator and
    // denominator ascending, and each group in drawing order, all with
    // their multiplicities; and its form.
    const MSolutionSet& criticalValues() const { return m_criticalValues; }
    const MSolutionSet& numeratorZeros() const { return m_numeratorZeros; }
    const MSolutionSet& denominatorZeros() const { return m_denominatorZeros; }
    int form() const { return m_form; }

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
    void makeWrongChoice(MMathList& out) override;

    // Draws the zeros of numerator and denominator for the form; false when
    // the draw gave up.
    bool drawZeros(int zeroCount, bool allowFractions, bool allowMultiplicities);
    // The two sides of the form from the drawn zeros; false when the
    // combined form found no numerator within its bound.
    bool buildSides(MExpression& left, MExpression& right);

    MSolutionSet m_criticalValues;
    MSolutionSet m_numeratorZeros;
    MSolutionSet m_denominatorZeros;
    int m_form = FactoredOverOne;
};
