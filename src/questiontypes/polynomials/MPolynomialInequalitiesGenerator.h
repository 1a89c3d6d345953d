#pragma once

#include "math/display/MSolutionSet.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/polynomials/MPolynomialInequalitiesOptions.h"

#include <cstdint>

class MMathList;

// Polynomial inequalities: solve p(x) < 0, > 0, <= 0 or >= 0 for a
// polynomial of degree 2 to 5 built from drawn zeros (integers from -8 to 8,
// and halves and thirds where fractions are allowed, possibly repeated),
// given factored, expanded, or expanded with the same terms added to both
// sides. The answer is the solution set in interval notation; wrong answers
// are the interval notations of the same zeros under other relations.
//
// The builders read the live options (the panel's fields once the set has
// its panel), never the set's saved copies, so that samples follow the
// controls.
class MPolynomialInequalitiesGenerator
    : public MDeclaredSpacedModernGenerator<MPolynomialInequalitiesGenerator, MPolynomialInequalitiesOptions,
                                            MPolynomialInequalitiesOptionFields>,
      public MPolynomialInequalitiesOptionFields
{
    DECLARE_RUNTIME_CLASS(MPolynomialInequalitiesGenerator)

public:
    using Options = MPolynomialInequalitiesOptions;
    using Fields = MPolynomialInequalitiesOptionFields;

    static constexpr int kTypeCode = 5016;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kCompactAnswerSpace = 300;
    static constexpr int kFreeResponseSpace = 1000;
    // Factors drawn for one polynomial before the build gives up: without
    // repeated zeros a draw that hits a zero already taken is drawn again.
    static constexpr int kMaxFactorDraws = 1000;
    // Every zero lies between -8 and 8: the sign of the far left is read here.
    static constexpr int kLeftOfZeros = -10;

    MPolynomialInequalitiesGenerator();
    ~MPolynomialInequalitiesGenerator() override;

    // The solution set of the current zeros for a relation in interval
    // notation; `holdsAtLeft` whether the inequality holds left of every
    // zero. False, `out` emptied, for a code that is not one of the four
    // relations.
    bool intervalNotation(MMathList& out, int relation, bool holdsAtLeft) const;

    // The distinct zeros of the last polynomial built, ascending, with
    // their multiplicities.
    const MSolutionSet& zeros() const { return m_zeros; }
    int degree() const { return m_degree; }

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
    void makeWrongChoice(MMathList& out) override;

    MSolutionSet m_zeros;
    int m_degree = 0;
};
