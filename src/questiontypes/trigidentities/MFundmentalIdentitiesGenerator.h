#pragma once

#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/trigidentities/MFundmentalIdentitiesOptions.h"
#include "questiontypes/trigidentities/TrigIdentityProofs.h"
#include "questiontypes/trigidentities/MTrigIdentityEngine.h"

#include <memory>

// The fundamental identities (the class name is spelt as stored files have
// it): the value of a cofunction of a related argument from the decimal
// value of one function; two ratios of θ from one exact ratio and the sign
// of another; and identities to verify, whose answer key is a proof from
// the identity engine. Function numbers are 0 sine, 1 cosine, 2 tangent,
// 3 cosecant, 4 secant, 5 cotangent.
//
// The builders read the live options (the panel's fields once the set has
// its panel), never the set's saved copies, so that samples follow the
// controls. Proof questions are always free response.
class MFundmentalIdentitiesGenerator
    : public MDeclaredModernGenerator<MFundmentalIdentitiesGenerator, MFundmentalIdentitiesOptions,
                                      MFundmentalIdentitiesOptionFields>,
      public MFundmentalIdentitiesOptionFields
{
    DECLARE_RUNTIME_CLASS(MFundmentalIdentitiesGenerator)

public:
    using Options = MFundmentalIdentitiesOptions;
    using Fields = MFundmentalIdentitiesOptionFields;

    static constexpr int kTypeCode = 562;
    static constexpr int32_t kOptionsSchema = 1;
    // The answer space of a multiple-choice question; free response leaves
    // the answer's height and this much more.
    static constexpr int kCompactAnswerSpace = 250;
    static constexpr int kFreeResponseMargin = 400;
    // Draws of a pair of functions before the build asks for a restart: a
    // pair suits two draws in three.
    static constexpr int kMaxFunctionDraws = 1000;
    // The rule categories of the identity engine a proof may be asked to use.
    static constexpr int kPythagoreanCategory = 7004;
    // The step bounds (forms of a proof chain) of the two proof kinds.
    static constexpr int kEasyProofSteps = 3;
    static constexpr int kHardProofMinSteps = 4;
    static constexpr int kHardProofMaxSteps = 5;

    MFundmentalIdentitiesGenerator();
    ~MFundmentalIdentitiesGenerator() override;

    // The record is the declared one (kFields, schema 0 holds the same).
    // The set takes any answer format; its proof questions stay free
    // response all the same, built so and without choices to show. Multiple
    // choice taken gives the set the compact spacing at once, except for
    // proofs, which need room below them.
    void optionsTaken();

    // The value of function(argument) with θ at `theta` radians, rounded to
    // the hundredth.
    static double trigValueAt(int function, const MExpression& argument, double theta);

    // Kind 1, kept between a question and the rebuilt problems that give its
    // wrong answers: the signed sides and the functions given and asked.
    MExpression opposite;
    MExpression adjacent;
    MExpression hypotenuse;
    int givenFunction = 0;
    int signFunction = 0;
    int askedFunction1 = 0;
    int askedFunction2 = 0;

    // The set's identity engine, made on its first proof question; null
    // before.
    const MTrigIdentityEngine* identityEngine() const { return engine.get(); }
    // The attempts one proof question may spend (a test shortens them to
    // see a search given up).
    void setProofAttemptBudget(int attempts) { m_proofAttempts = attempts; }

    // Clears the mark of a proof search given up on, then builds as the
    // restart base does.
    std::unique_ptr<MExpQuestion> generateQuestion() override;

protected:
    void buildQuestion(bool keep) override;
    void setDefaultDirections() override;
    // Free response for the proof kinds whatever the question-type choice
    // says; otherwise the choice.
    int builtAnswerFormat() const override;

private:
    void buildCofunction(bool keep);
    void buildPythagorean(bool keep);
    void buildProof(int kind);

    std::unique_ptr<MTrigIdentityEngine> engine;
    // The engine found no proof within its budget during this question: the
    // further builds of the question give up at once instead of searching
    // again.
    bool m_proofSearchFailed = false;
    int m_proofAttempts = identityproofs::kAttemptsPerQuestion;
};
