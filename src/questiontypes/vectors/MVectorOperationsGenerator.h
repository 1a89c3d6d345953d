#pragma once

#include "math/display/MExpVector2D.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/vectors/MVectorOperationsOptions.h"

#include <array>
#include <vector>

// Operations on plane vectors: one or two vectors, given by components, by
// the initial and terminal points of named segments or by magnitude and
// direction angle, and one operation on them (the opposite vector, a scalar
// multiple, a sum or difference, a linear combination, a unit vector in the
// direction of the first or the opposite one). The answer is the resultant
// in component form or in i and j, its magnitude and direction angle, or
// both. Wrong answers are the answers of the same kind of problem drawn
// again with new numbers.
//
// The builders read the live options (the panel's fields once the set has
// its panel), never the set's saved copies, so that samples follow the
// controls.
class MVectorOperationsGenerator
    : public MDeclaredModernGenerator<MVectorOperationsGenerator, MVectorOperationsOptions,
                                      MVectorOperationsOptionFields>,
      public MVectorOperationsOptionFields
{
    DECLARE_RUNTIME_CLASS(MVectorOperationsGenerator)

public:
    using Options = MVectorOperationsOptions;
    using Fields = MVectorOperationsOptionFields;

    static constexpr int kTypeCode = 502;
    static constexpr int32_t kOptionsSchema = 1;
    // Given forms and operations, in the order of their draws.
    enum GivenForm { ByComponents = 0, ByPoints = 1, ByMagDir = 2 };
    enum Operation { Opposite = 0, ScalarMultiple = 1, AddSubtract = 2, LinearCombination = 3, UnitVector = 4 };
    // Draws of one vector before the build gives up (a unit vector asks for
    // a vector other than zero, which about one integer draw in 625 is not).
    static constexpr int kMaxVectorDraws = 100;

    MVectorOperationsGenerator();
    ~MVectorOperationsGenerator() override;

    // A loaded record follows the panel's rules.
    void fieldsLoaded(Fields& fields) { fields = fields.withRules(); }

    // The texts of the set for these options.
    static QString directionsFor(const Fields& options);
    static QString descriptionFor(const Fields& options);
    static QString labelText();

    // Working state of the question being built: every build overwrites it.
    int m_nGivenForm = ByComponents;
    int m_nOperation = Opposite;
    MExpVector2D m_vecU;
    MExpVector2D m_vecV;
    MExpVector2D m_vecResult;
    MExpression m_expNameU;
    MExpression m_expNameV;
    MExpression m_expInitialU;
    MExpression m_expTerminalU;
    MExpression m_expInitialV;
    MExpression m_expTerminalV;
    // The operation's draws: the scalar, the sign form of a sum or
    // difference (1 u - v, 2 u + v, 3 -u - v, 4 -u + v), the scalars of a
    // linear combination and whether a unit vector points the opposite way.
    MExpression m_scalar;
    int m_nSignForm = 1;
    MExpression m_k1;
    MExpression m_k2;
    bool m_bOppositeUnit = false;

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;

    // One vector in the given form; false when no vector other than zero
    // came of the bounded draws although one was asked for.
    bool randomVector(int form, MExpVector2D& vector, bool integersOnly, bool nonZero);
    MExpression randomScalar(bool allowRoots, bool plainInteger) const;
    MExpVector2D randomLinearCombination(const MExpVector2D& u, const MExpVector2D& v, MExpression& k1,
                                         MExpression& k2) const;
    MMathList buildPrompt(const Fields& options);
    MMathList buildAnswer(const Fields& options) const;

private:
    // What an answer shows, as numbers: the vector's components, its
    // magnitude and its direction angle as they are printed (absent parts
    // 0). Two rebuilt problems that show the same are one wrong answer.
    using ShownValues = std::array<double, 4>;
    ShownValues shownValues(const Fields& options) const;
    // The meanings of the answer and of every wrong answer built for the
    // question under construction.
    std::vector<ShownValues> m_shownValues;
};
