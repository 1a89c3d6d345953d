#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/trigidentities/MSumDifferenceIdentitiesZPCOptions.h"

// The angle sum and difference identities of sine, cosine and tangent, in
// five kinds of question: the exact value at an odd multiple of 15 degrees;
// the exact value of an expanded formula whose two angles add up (or
// subtract) to a special angle; an expanded formula in one variable
// simplified to one function; a function of a sum or difference of two
// inverse functions written in x; and an identity such as
// sin(θ + 90°) = cos θ with its four-line proof. Wrong proofs start from the
// true left side and end at the true right side, with the other function's
// or the other sign's expansion, crossed products or wrong constant factors
// in between.
//
// Function numbers are those of MExpression::trigFunction: 0 sine, 1 cosine,
// 2 tangent. The builders read the live options (the panel's fields once the
// set has its panel), never the set's saved copies, so that samples follow
// the controls.
class MSumDifferenceIdentitiesZPCGenerator
    : public MDeclaredSpacedModernGenerator<MSumDifferenceIdentitiesZPCGenerator, MSumDifferenceIdentitiesZPCOptions,
                                            MSumDifferenceIdentitiesZPCOptionFields>,
      public MSumDifferenceIdentitiesZPCOptionFields
{
    DECLARE_RUNTIME_CLASS(MSumDifferenceIdentitiesZPCGenerator)

public:
    using Options = MSumDifferenceIdentitiesZPCOptions;
    using Fields = MSumDifferenceIdentitiesZPCOptionFields;

    static constexpr int kTypeCode = 559;
    static constexpr int32_t kOptionsSchema = 1;
    // The answer space of a multiple-choice question; free response leaves
    // the answer's height and this much more.
    static constexpr int kCompactAnswerSpace = 250;
    static constexpr int kFreeResponseMargin = 400;
    // Twentieths of a point: every item of a proof.
    static constexpr int kProofFontSize = 190;
    // Draws of one random loop before the build asks for a restart. Every
    // loop has many valid outcomes for every input; the bound only keeps a
    // fault from hanging a worker.
    static constexpr int kMaxDraws = 1000;
    // Rewritten answers of the trig-to-algebra kind outside this complexity
    // are drawn again.
    static constexpr int kMinAnswerComplexity = 5;
    static constexpr int kMaxAnswerComplexity = 15;

    MSumDifferenceIdentitiesZPCGenerator();
    ~MSumDifferenceIdentitiesZPCGenerator() override;

    // The record is the declared one (kFields): bytes sine, cosine,
    // tangent; int32 units, question kind. A record asking no function,
    // loaded or pulled, asks sine, as the panel would.
    void fieldsTaken(Fields& fields) { fields.keepSomeFunction(); }

    // The expanded formula of f(A + B) (sign +1) or f(A - B) (any other
    // sign), unsimplified: sin A cos B + cos A sin B and the like; the
    // integer 0 for a function outside 0 .. 2.
    static MExpression expandSumDifference(int sign, int function, const MExpression& a, const MExpression& b);
    // The exact sine, cosine or tangent of the inverse function `inverse`
    // (0 arcsine, 1 arccosine, 2 arctangent) of the argument, from the sides
    // of its right triangle; the integer 0 for codes outside 0 .. 2.
    static MExpression trigOfInverseTrig(int function, int inverse, const MExpression& argument);
    // One of x, 2x, 4x, x/2, 1/x, √x, 3x (weights 10, 8, 4, 4, 2, 3, 3).
    static MExpression randomAlgebraicArgument();
    // True when the reference angle of the whole degrees is 0, 30, 45, 60
    // or 90.
    static bool isSpecial(int degrees);

    // Per question: overwritten by every fresh build.
    int angleUnit = AngleDegrees;
    int sign = 1;
    int functionIndex = 0;
    MExpression variable;
    MExpression firstTerm;
    MExpression secondTerm;
    MExpression leftSide;
    MExpression expansionShown;
    MExpression expansionValues;
    MExpression rightSide;
    std::array<MExpression, 4> factorValues;
    std::array<MExpression, 4> factorDisplays;

protected:
    void buildQuestion(bool keep) override;
    void setDefaultDirections() override;
    // One wrong proof of the identity being verified.
    void makeWrongChoice(MMathList& out) override;

    void buildNumericAngle(bool keep);
    void buildNumericExpression(bool keep);
    void buildAlgebraicExpression(bool keep);
    void buildTrigToAlgebra(bool keep);
    void buildVerifyIdentity();

    // The proof steps shared by the proof and the wrong proofs.
    void setFactors(int function, const MExpression& a, const MExpression& b);
    void evaluateFactors(bool constants);
    void buildExpansions(int sign, int function, bool mispair, bool constants);
    // leftSide, then "= " before each of the three other forms, one a line.
    MMathList proofLines() const;

private:
    // The identity misapplied to the special angles d and c; false when
    // the draws ran out.
    bool addMisappliedFormulaCandidate(int d, int c);
    // The angle of a whole number of degrees as the question writes it.
    MExpression angleExpression(int degrees) const;

    // The answer of the question being built, for telling a rebuilt answer
    // that is the same function written otherwise from it.
    MExpression m_freshAnswer;
    // The multiples of the variable under a cosine among this question's
    // choices, the answer's first: cos(-3x) is cos(3x).
    std::vector<int> m_cosineMultiplesShown;
};
