#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/explog/ExpLogQuestionGenerator.h"
#include "questiontypes/explog/MLogInversesZPCOptions.h"

#include <array>
#include <memory>

class MExpQuestion;

// Logarithms and exponents as inverses: a question gives one function
// "y = ..." and asks for its inverse. Both forms come from the same seven
// parameters,
//
//   y = A·log_b(B·u^n + C) + D   and its inverse, with exactly one of u, n
//                                 and b the variable x,
//
// so the answer is exact by construction; the wrong choices are the
// answers of other functions drawn with the same options.
class MLogInversesZPCGenerator
    : public ExpLogQuestionGenerator<MLogInversesZPCGenerator, MLogInversesZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MLogInversesZPCGenerator)
    friend class ExpLogQuestionGenerator<MLogInversesZPCGenerator, MLogInversesZPCOptions>;

public:
    static constexpr int kTypeCode = 586;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kFreeResponseSpacing = 900;
    static constexpr int kMultipleChoiceSpacing = 100;
    static constexpr int kChoiceCount = 5;

    // The kinds of step, numbered as the step flags are.
    enum StepKind {
        OuterCoefficient = 1,
        OuterConstant = 2,
        InnerCoefficient = 3,
        Exponent = 4,
        InnerConstant = 5,
    };
    static constexpr int kStepKindCount = 5;
    // Where the variable stands: the argument u, the exponent n, the base b.
    enum Placement {
        VariableArgument = 0,
        VariableExponent = 1,
        VariableBase = 2,
    };
    // What an inverse is: a logarithm, or an exponential function (a power
    // whose exponent holds the variable); a simplified one may be neither
    // (log_3(3^x) is x).
    enum FunctionKind {
        NeitherKind = 0,
        ExponentialKind = 1,
        LogarithmicKind = 2,
    };
    // The kind of a right side as it is printed: a logarithm anywhere makes
    // it logarithmic.
    static FunctionKind kindOf(const MExpression& side);

    // Bounds of the loops that draw until something suits. A draw of a step
    // kind, a coefficient or a placement succeeds in a few tries; a whole
    // question is tried a few times, and a wrong choice gets its offers.
    static constexpr int kMaxValueDraws = 1000;
    static constexpr int kMaxBuildAttempts = 20;
    static constexpr int kMaxChoiceOffers = 500;

    MLogInversesZPCGenerator();
    ~MLogInversesZPCGenerator() override;

    // A new function from the live options into the working members, drawn
    // again while it is defined nowhere; false when the live options are out
    // of range or a bounded draw gave up.
    bool drawParameters();
    // Whether the logarithm's argument B·u^n + C is positive somewhere.
    bool hasDomain() const;
    // y = A·log_b(B·u^n + C) + D of the working parameters, unsimplified.
    MExpression logarithmicForm() const;
    // The inverse of logarithmicForm, with x for y.
    MExpression exponentialForm() const;
    // "y = " and the given function.
    MMathList buildPrompt() const;
    // The inverse of the given function, and "y = " with it.
    MExpression answerSide() const;
    MMathList answerFor() const;
    // The kind answerSide is built as: a logarithm of the exponent's
    // variable (log_u(...)) or of a given exponential function, else an
    // exponential function.
    FunctionKind answerKind() const;
    // A new function, its prompt and answer, and the six signature values.
    bool buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 6>& signature);
    void setTexts(MExpQuestion& question);

    // The working parameters, for tests.
    const MExpression& outerCoefficient() const { return m_outerCoefficient; }
    const MExpression& base() const { return m_base; }
    const MExpression& outerConstant() const { return m_outerConstant; }
    const MExpression& innerCoefficient() const { return m_innerCoefficient; }
    const MExpression& exponent() const { return m_exponent; }
    const MExpression& innerConstant() const { return m_innerConstant; }
    const MExpression& argument() const { return m_argument; }
    bool stepUsed(int kind) const { return kind >= 1 && kind <= kStepKindCount && m_bStepUsed[size_t(kind - 1)]; }
    // The working parameters set directly, for tests.
    void setParametersForTesting(const MExpression& a, const MExpression& b, const MExpression& d,
                                 const MExpression& innerB, const MExpression& n, const MExpression& c,
                                 const MExpression& u);
    // A smaller bound of offers per wrong choice, for tests: with 0 no wrong
    // choice is ever placed.
    void setMaxChoiceOffersForTesting(int offers) { m_maxChoiceOffers = offers; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    // One function as the options draw it, whatever its domain.
    bool drawFunction();
    // One step of a kind the function has not got yet; false when a
    // bounded draw gave up.
    bool addStep();

    // Working members, redrawn for every function and never saved.
    MExpression m_outerCoefficient;
    MExpression m_base;
    MExpression m_outerConstant;
    MExpression m_innerCoefficient;
    MExpression m_exponent;
    MExpression m_innerConstant;
    MExpression m_argument;
    std::array<bool, kStepKindCount> m_bStepUsed{};
    // The right side of the last problem's answer.
    MExpression m_answerSide;
    int m_maxChoiceOffers = kMaxChoiceOffers;
};
