#pragma once

#include <array>
#include <optional>

#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/trigidentities/MProductToSumIdentitiesOptions.h"

// Product-to-sum and sum-to-product identities: the prompt is a product of
// two sines or cosines, or a sum or difference of two sines or two cosines,
// with numeric (degree) or algebraic arguments; the answer is the same
// expression rewritten by the identity, or, for exact values, its exact
// value. Wrong answers are the same identity with its functions, order and
// sign mixed up.
//
// The builders read the live options (the panel's fields once the set has
// its panel), never the set's saved copies, so that samples follow the
// controls.
class MProductToSumIdentitiesGenerator
    : public MDeclaredModernGenerator<MProductToSumIdentitiesGenerator, MProductToSumIdentitiesOptions,
                                      MProductToSumIdentitiesOptionFields>,
      public MProductToSumIdentitiesOptionFields
{
    DECLARE_RUNTIME_CLASS(MProductToSumIdentitiesGenerator)

public:
    using Options = MProductToSumIdentitiesOptions;
    using Fields = MProductToSumIdentitiesOptionFields;

    static constexpr int kTypeCode = 561;
    static constexpr int32_t kOptionsSchema = 1;
    // Draws of a pair of arguments before the build asks for a restart:
    // far above what any option set needs (a few dozen at most).
    static constexpr int kMaxArgumentDraws = 20000;
    // Passes of one wrong answer before the question is given up.
    static constexpr int kMaxWrongChoicePasses = 50;
    // The wrong-answer attempt of a sum-to-product question from which the
    // coefficient is scaled, so that further wrong answers differ from the
    // ones already refused.
    static constexpr int kScaleCoefficientAttempt = 100;

    MProductToSumIdentitiesGenerator();
    ~MProductToSumIdentitiesGenerator() override;

    // The record is the declared one (kFields): byte positive arguments
    // only; int32 units, angles, complexity.

    // True when the simplifier writes the sine of `degrees` degrees as an
    // exact value.
    static bool hasExactSine(int degrees);

    // Per question: overwritten by every build.
    int m_nAngleUnit = AngleDegrees;
    bool m_bAlgebraic = false;
    MExpression m_variable;
    MExpression m_argumentA;
    MExpression m_argumentB;
    MExpression m_coefficient;
    bool m_bSumToProduct = false;
    int m_nFunctionPair = 0;

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
    void makeWrongChoice(MMathList& out) override;
    MExpression answer(const Fields& options) const;

private:
    // The arguments by the complexity and the kind of arguments; false when
    // the draws ran out.
    bool drawArguments(const Fields& options);
    MExpression prompt() const;
    // The arguments as the answer writes them.
    void answerArguments(int complexity, MExpression& a, MExpression& b) const;
    // The half sum and half difference (sum to product) or the sum and
    // difference (product to sum) of the answer's arguments; `negated` when
    // the second was turned positive.
    void answerAngles(const Fields& options, MExpression& first, MExpression& second, bool& negated) const;
    // The coefficient, the question's unit and the simplification.
    MExpression finished(MExpression expression, const MExpression& coefficient) const;

    // Equal in value, arguments read in their own unit.
    bool sameValue(const MExpression& a, const MExpression& b) const;

    // The answer of this question, for telling wrong answers from it.
    MExpression m_answerExpression;
    // The answer's angles and the mix-ups already worked out, for this
    // question (and, for the mix-ups, this coefficient).
    struct WrongAngles
    {
        MExpression first;
        MExpression second;
        bool negated = false;
    };
    std::optional<WrongAngles> m_wrongAngles;
    std::array<std::optional<MExpression>, 16> m_wrongChoices;
};
