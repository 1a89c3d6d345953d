#pragma once

#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/trigidentities/MMultipleAngleIdentitiesOptions.h"

#include <memory>

class MTrigIdentityEngine;

// Double-angle and half-angle identities: exact values at half of a
// special angle (15, 22.5, 67.5 or 75 degrees and their relatives), the
// exact value of a ratio of 2θ or θ/2 given another ratio of θ and the
// interval θ lies in, and proofs of identities drawn from the identity
// engine with its multiple-angle rules.
//
// The builders read the live options (the panel's fields once the set has
// its panel), never the set's saved copies, so that samples follow the
// controls. The engine is not saved: every copy of the set (a worker's
// among them) makes its own on its first proof.
class MMultipleAngleIdentitiesGenerator
    : public MDeclaredModernGenerator<MMultipleAngleIdentitiesGenerator, MMultipleAngleIdentitiesOptions,
                                      MMultipleAngleIdentitiesOptionFields>,
      public MMultipleAngleIdentitiesOptionFields
{
    DECLARE_RUNTIME_CLASS(MMultipleAngleIdentitiesGenerator)

public:
    using Options = MMultipleAngleIdentitiesOptions;
    using Fields = MMultipleAngleIdentitiesOptionFields;

    static constexpr int kTypeCode = 560;
    static constexpr int32_t kOptionsSchema = 1;
    // Draws of a triangle whose legs differ before the build asks for a
    // restart: equal legs come from a few draws in a hundred.
    static constexpr int kMaxTriangleDraws = 1000;
    // Answer space: multiple choice, and the margin below a written answer.
    static constexpr int kMultipleChoiceSpace = 250;
    static constexpr int kFreeResponseMargin = 400;

    MMultipleAngleIdentitiesGenerator();
    ~MMultipleAngleIdentitiesGenerator() override;

    // The record is the declared one (kFields): bytes sine, cosine,
    // tangent; int32 units, multiplier, complexity.

    // Multiple choice taken gives the set the compact spacing.
    void optionsTaken();
    // Proof questions stay free response: the format is ignored while the
    // set's options ask for proofs.
    bool setAnswerFormat(int format) override;
    std::unique_ptr<MExpQuestion> generateQuestion() override;

    // The exact value of sine, cosine or tangent (0 to 2) at a multiple of
    // 7.5 degrees that is a half of a special angle (15, 22.5, 67.5, 75 and
    // their relatives in the other quadrants), built as the half-angle
    // formulas give it; 0 for any other angle or function.
    static MExpression exactSpecialValue(int function, double degrees);
    // The exact value of function (0 to 5) of 2θ, or of θ/2 with `half`,
    // for θ with the signed sides, the lower end of θ's interval giving the
    // quadrant of θ/2.
    static MExpression multipleAngleValue(int function, bool half, const MExpression& opposite,
                                          const MExpression& adjacent, const MExpression& hypotenuse,
                                          int lowerDegrees);

    // Per question: drawn by a fresh build and kept by the rebuilds that
    // make its wrong answers.
    int angleUnit = 90;
    int askedFunction = 0;
    int isHalfAngle = 0;
    double specialAngle = 0.0;
    MExpression angleExpression;
    MExpression adjacent;
    MExpression opposite;
    MExpression hypotenuse;
    int givenFunction = 0;
    // Made on the first proof question; null before.
    std::unique_ptr<MTrigIdentityEngine> engine;

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
    int builtAnswerFormat() const override;

private:
    // Picks the special angle into specialAngle and angleExpression.
    void pickSpecialAngle();
    void buildGivenAngle(bool keep);
    void buildGivenRatio(bool keep);
    void buildProof(const Fields& options);

    // The value of the answer of the fresh build, which no rebuilt wrong
    // answer may equal.
    double m_answerValue = 0.0;
    bool m_hasAnswerValue = false;
    // Set when the engine gave up within the current question: the builds
    // that remain in it give up at once.
    bool m_proofGaveUp = false;
};
