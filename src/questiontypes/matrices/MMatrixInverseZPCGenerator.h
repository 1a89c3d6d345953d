#pragma once

#include "math/display/MMathList.h"
#include "math/display/MMatrix.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/matrices/MMatrixInverseZPCOptions.h"

#include <array>
#include <cstdint>
#include <memory>

class MExpQuestion;

// Inverses of random 2 x 2 and 3 x 3 matrices of whole numbers: either
// whether the matrix has an inverse ("Yes" or "No"), or the inverse itself,
// written as a matrix, as one over the determinant times a matrix of whole
// numbers, or as "No inverse exists". The wrong inverses are those of
// randomly altered copies of the matrix.
class MMatrixInverseZPCGenerator
    : public MDeclaredOptionsGenerator<MMatrixInverseZPCGenerator, MMatrixInverseZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MMatrixInverseZPCGenerator)

public:
    static constexpr int kTypeCode = 579;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;
    // A singular matrix is some one draw in a hundred; a search that finds
    // none in this many fails its build.
    static constexpr int kMaxMatrixDraws = 20000;
    // A matrix with many zeros or equal entries has few distinct altered
    // copies: the offers of one wrong choice are bounded, and a question
    // that runs out is drawn again with another matrix.
    static constexpr int kMaxChoiceOffers = 400;
    static constexpr int kMaxBuildAttempts = 20;
    static constexpr int kSmallDeterminantBound = 10;

    MMatrixInverseZPCGenerator();
    ~MMatrixInverseZPCGenerator() override;

    std::unique_ptr<MExpQuestion> generateQuestion() override;

    // The spacing after a question of these options, in twips.
    static int spacingFor(const OptionValues& options);
    int takenSpacing() const { return spacingFor(m_fields); }

    // The answer for a matrix under the live options: "Yes"/"No", the
    // inverse (factored or not), or "No inverse exists".
    MMathList answerList(const MMatrix& matrix) const;

    const MMatrix& problemMatrix() const { return m_problemMatrix; }
    const MExpression& problemDeterminant() const { return m_problemDeterminant; }
    bool wantInvertible() const { return m_wantInvertible; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    // Draws the matrix and fills the prompt, the answer and five signature
    // ints; false when no matrix of the wanted kind turned up.
    bool makeProblem(MMathList& prompt, MMathList& answer, std::array<int, 5>& signature);
    MMathList wrongInverse() const;

    MMatrix m_problemMatrix;
    MExpression m_problemDeterminant;
    bool m_wantInvertible = true;
};
