#pragma once

#include "math/display/MMathList.h"
#include "math/display/MMatrix.h"
#include "math/expression/MExpression.h"
#include "model/MGenerator.h"
#include "model/MQueryOptionsRecord.h"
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
class MMatrixInverseZPCGenerator : public MGenerator
{
    DECLARE_RUNTIME_CLASS(MMatrixInverseZPCGenerator)

public:
    using OptionValues = MMatrixInverseZPCOptionValues;

    static constexpr int kTypeCode = 579;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kOptionCount = OptionValues::kOptionCount;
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

    // Base record, then int32 schema 1 and the five option ints. Loading
    // refuses a newer schema and values other than 0 and 1.
    void serialize(CArchive& ar) override;
    bool setAnswerFormat(int format) override;
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    bool pushOptions() override;
    bool pullOptions() override;

    MMatrixInverseZPCOptions* options() { return static_cast<MMatrixInverseZPCOptions*>(optionsPanel()); }

    std::array<int, kOptionCount> optionValues() const;
    bool setOptionValues(const std::array<int, kOptionCount>& values);
    static bool optionsAreValid(const std::array<int, kOptionCount>& values);

    // The spacing after a question of these options, in twips.
    static int spacingFor(const OptionValues& options);
    int takenSpacing() const { return spacingFor(m_fields); }

    // The answer for a matrix under the live options: "Yes"/"No", the
    // inverse (factored or not), or "No inverse exists".
    MMathList answerList(const MMatrix& matrix) const;

    const MMatrix& problemMatrix() const { return m_problemMatrix; }
    const MExpression& problemDeterminant() const { return m_problemDeterminant; }
    bool wantInvertible() const { return m_wantInvertible; }

protected:
    MQueryOptions* createOptionsPanel() override { return m_options.makePanel(); }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    // Draws the matrix and fills the prompt, the answer and five signature
    // ints; false when no matrix of the wanted kind turned up.
    bool makeProblem(MMathList& prompt, MMathList& answer, std::array<int, 5>& signature);
    MMathList wrongInverse() const;

    MQueryOptionsRecord<MMatrixInverseZPCOptions> m_options{*this};
    MMatrix m_problemMatrix;
    MExpression m_problemDeterminant;
    bool m_wantInvertible = true;
    OptionValues m_fields;
};
