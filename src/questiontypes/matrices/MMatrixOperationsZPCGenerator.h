#pragma once

#include "math/display/MMathList.h"
#include "math/display/MMatrix.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/matrices/MMatrixOperationsZPCOptions.h"

#include <array>
#include <cstdint>
#include <memory>

class MExpQuestion;

// Expressions of one or two operations on random matrices (a sum or a
// difference, a scalar multiple, a product) to simplify, with integer or
// algebraic entries; some, when asked, have sizes that do not fit and are
// "Undefined". The wrong answers are the values of altered copies of the
// expression, or, for an undefined one, altered copies of its last matrix.
class MMatrixOperationsZPCGenerator
    : public MDeclaredOptionsGenerator<MMatrixOperationsZPCGenerator, MMatrixOperationsZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MMatrixOperationsZPCGenerator)

public:
    static constexpr int kTypeCode = 577;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;
    static constexpr int kSpacing = 1300;
    // Numbers of a defined expression and its value stay within this.
    static constexpr int kLargestNumber = 80;
    // Operations, numbered as the builder draws them.
    static constexpr int kNoOperation = 0;
    static constexpr int kAddOrSubtract = 1;
    static constexpr int kScalarMultiple = 2;
    static constexpr int kMatrixProduct = 3;
    // A product's search for a fitting size takes its last draw untested
    // and has the expression drawn again.
    static constexpr int kMaxSizeDraws = 50;
    // Draws of an operation, a size or a pair of operations that suit
    // nearly always come within a few; a run this long fails the build.
    static constexpr int kMaxSuitDraws = 1000;
    // Expressions drawn for one question before the build gives up; the
    // hardest settings keep about one draw in eight.
    static constexpr int kMaxExpressionDraws = 2000;
    // Offers of one wrong choice: a small matrix of equal entries has few
    // distinct altered copies.
    static constexpr int kMaxChoiceOffers = 400;
    static constexpr int kMaxBuildAttempts = 10;

    MMatrixOperationsZPCGenerator();
    ~MMatrixOperationsZPCGenerator() override;

    std::unique_ptr<MExpQuestion> generateQuestion() override;

    // The least and greatest number of entries of a matrix at a size level
    // (0 to 4; any other gives 0, 0).
    static std::array<int, 2> entryBounds(int matrixSize);
    // The set's description for the operations and the kind of matrices.
    static CString descriptionFor(const OptionValues& options, const CString& unchanged);

    // The last problem built: its expression, its value (a matrix, or the
    // expression left when the sizes do not fit) and how it was drawn.
    const MExpression& problem() const { return m_problem; }
    const MExpression& problemValue() const { return m_value; }
    bool answerUndefined() const { return m_answerUndefined; }
    int operationCount() const { return m_operationCount; }
    int matrixKind() const { return m_matrixKind; }
    const std::array<int, 2>& drawnOperations() const { return m_operations; }
    // Expressions drawn and refused since the set was made (out of bounds,
    // or a product with no fitting size).
    long long rejectedDraws() const { return m_rejectedDraws; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    // Draws the problem and fills the prompt, the answer and four signature
    // ints; false when no problem was accepted within the bound.
    bool setupProblem(MMathList& prompt, MMathList& answer, std::array<int, 4>& signature);
    // One expression of the drawn operations; false when a draw that must
    // suit did not within its bound.
    bool buildExpression(MExpression& out);
    bool randomOperation(int& operation) const;
    bool applyOperation(int operation, bool simple, bool undefined, MExpression& e);
    bool randomMatrix(bool simple, int rows, int columns, MMatrix& out);
    MMathList makeWrongChoice();
    void updateDescription();

    // The problem under construction (one clone builds one at a time).
    int m_operationCount = 1;
    int m_matrixKind = 1;
    std::array<MExpression, 3> m_variables;
    int m_minEntries = 2;
    int m_maxEntries = 6;
    int m_rows = 0;
    int m_columns = 0;
    bool m_retryNeeded = false;
    bool m_wantUndefined = false;
    bool m_answerUndefined = false;
    // No operation was drawn with sizes that do not fit.
    bool m_sizesFit = true;
    std::array<int, 2> m_operations{};
    MExpression m_problem;
    MExpression m_value;
    MMatrix m_lastMatrix;
    MMatrix m_resultMatrix;
    long long m_rejectedDraws = 0;
};
