#pragma once

#include "math/display/MMathList.h"
#include "math/display/MMatrix.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/matrices/MMatrixEquationsZPCOptions.h"
#include "questiontypes/matrices/MatrixProblems.h"

#include <array>
#include <cstdint>
#include <memory>

class MExpQuestion;

// Matrix equations of whole numbers to solve for an unknown matrix named by
// a capital letter: one step (X + C = B and its variants, kX = B, AX = B)
// or two (kX ± C = B, AX ± C = B). A product equation needs the inverse of
// A; when asked, A may be singular, and the answer is then "No unique
// solution". The wrong answers are slightly altered copies of the solution.
class MMatrixEquationsZPCGenerator
    : public MDeclaredOptionsGenerator<MMatrixEquationsZPCGenerator, MMatrixEquationsZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MMatrixEquationsZPCGenerator)

public:
    static constexpr int kTypeCode = 580;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;
    static constexpr int kSpacing = 1500;
    // A non-singular matrix of a product step has a determinant from -10
    // to 10.
    static constexpr int kMaxDeterminant = 10;
    // The largest number the matrix B may hold.
    static constexpr int kOneStepValueBound = 40;
    static constexpr int kTwoStepValueBound = 50;
    // A singular 3 x 3 matrix of small entries, or one of a small non-zero
    // determinant, is some one draw in a hundred; a search that finds none
    // in this many fails its build.
    static constexpr int kMaxMatrixDraws = 20000;
    // Equations whose B holds too large a number are drawn again, a few in
    // ten for the largest products; a build that keeps none of this many
    // gives up.
    static constexpr int kMaxEquationPasses = 400;
    // The size of X is drawn again while its entry count is out of range;
    // the last draw is taken as it is.
    static constexpr int kMaxSizeDraws = 50;
    // The scalar of kX is a product of two draws, one of them possibly 0.
    static constexpr int kMaxScalarDraws = 100;
    // A solution with few entries has few altered copies: the offers of
    // one wrong choice are bounded, and a question that runs out is drawn
    // again.
    static constexpr int kMaxChoiceOffers = 400;
    static constexpr int kMaxBuildAttempts = 20;

    // What the first step of an equation does to the unknown.
    enum Step { StepNone = 0, StepAddMatrix = 1, StepScalar = 2, StepProduct = 3 };

    MMatrixEquationsZPCGenerator();
    ~MMatrixEquationsZPCGenerator() override;

    std::unique_ptr<MExpQuestion> generateQuestion() override;
    // Every taken record, loaded or pulled, follows the panel's rule.
    void fieldsTaken(OptionValues& fields) { fields.clearNoSolutionWithoutProducts(); }

    // Refuses values outside their ranges; with "Never", clears the
    // equations without a unique solution, as the panel does.

    // The bound of the entries of every matrix drawn at a size level.
    static int entryBound(int matrixSize);
    // The least and greatest number of entries of X at a size level.
    static int minEntryCount(int matrixSize);
    static int maxEntryCount(int matrixSize);

    // The working fields of the question built last.
    char letter() const { return m_letter; }
    const MMatrix& solution() const { return m_solution; }
    const MExpression& unknownSide() const { return m_unknownSide; }
    const MExpression& valueSide() const { return m_valueSide; }
    const MMatrix& coefficientMatrix() const { return m_coefficientMatrix; }
    int firstStep() const { return m_firstStep; }
    int secondStep() const { return m_secondStep; }
    bool wantNoSolution() const { return m_wantNoSolution != 0; }
    bool unknownOnLeft() const { return m_unknownOnLeft; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    // Draws the equation and fills the prompt, the answer and five
    // signature ints; false when no equation of the options turned up.
    bool setupProblem(MMathList& prompt, MMathList& answer, std::array<int, 5>& signature);
    bool buildEquation();
    // The unknown side with C added or subtracted, in the order the draws
    // give; `value` is the unknown side's value for the solution, changed
    // alike.
    void applyMatrixStep(const matrixproblems::IntegerMatrix& c, matrixproblems::IntegerMatrix& value);
    bool applySecondStep(int bound, matrixproblems::IntegerMatrix& value);
    MMathList wrongChoice() const;

    char m_letter = 'X';
    MExpression m_unknown;
    MMatrix m_solution;
    MExpression m_unknownSide;
    MExpression m_valueSide;
    int m_firstStep = StepNone;
    int m_secondStep = StepNone;
    MMatrix m_coefficientMatrix;
    int m_minEntries = 0;
    int m_maxEntries = 0;
    int m_wantNoSolution = 0;
    bool m_unknownOnLeft = true;
};
