/*
 * Builds a matrix equation backwards from its answer: it draws X, applies one or two steps to the
 * unknown, and works out the other side from X. The steps change m_unknownSide and a plain integer
 * matrix in parallel, so the size of the numbers can be judged cheaply and the engine's result
 * checked against them. buildQuestion wraps the equation in a question with wrong choices altered
 * from m_solution, so the equation must be built first. A failed step gives up the whole build,
 * and generateQuestion starts another, up to a fixed number of attempts.
 */
#include "questiontypes/matrices/MMatrixEquationsZPCGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_RUNTIME_CLASS(MMatrixEquationsZPCGenerator, CObject, 1)

namespace {

using matrixproblems::IntegerMatrix;
using MEValues = MMatrixEquationsZPCOptionValues;

// X with three chances in eight.
const char* const kMatrixEquationsLetters = "ABCXYZXX";
// Serves both as the right answer of a singular equation and as an occasional wrong choice.
const char* const kMatrixEquationsNoUnique = "No unique solution";

// Applies only when the options allow equations without a unique solution.
constexpr int kNoSolutionPercent = 15;
constexpr int kOneStepProductPercent = 33;
constexpr int kTwoStepProductPercent = 50;
constexpr int kAdditionPercent = 50;
constexpr int kUnknownFirstPercent = 60;
constexpr int kUnknownOnLeftPercent = 65;
constexpr int kNoUniqueChoicePercent = 7;
constexpr int kChoiceSpread = 2;
constexpr int kChoiceMovePercent = 10;
constexpr int kChoiceSwapPercent = 30;

// By matrixSize: the least and greatest number of entries of X.
constexpr std::array<std::pair<int, int>, MEValues::kSizeLevelCount> kMatrixEquationsEntryCounts = {{
    {2, 3}, {2, 4}, {2, 6}, {3, 9}, {5, 12}}};

// The two texts are chosen together by the option, not by the equation drawn, so the wording does
// not give the answer away.
struct MatrixEquationsTexts
{
    const char* questionText;
    const char* directions;
};
// By noSolution.
constexpr std::array<MatrixEquationsTexts, 2> kMatrixEquationsTexts = {{
    {"Solve: ", "Solve each equation."},
    {"Solve if a unique solution exists: ", "Solve each equation or state if there is no unique solution."},
}};
// By complexity.
constexpr std::array<const char*, 2> kMatrixEquationsDescriptions = {"Solving One-Step Matrix Equations",
                                                                     "Solving Two-Step Matrix Equations"};
const char* const kMatrixEquationsInverseSuffix = " Requiring Inverse Matrices";

// The entries of a + sign * b, of two matrices of one size.
IntegerMatrix matrixEquationsCombined(const IntegerMatrix& a, const IntegerMatrix& b, int sign)
{
    IntegerMatrix out = a;
    for (size_t i = 0; i < out.entries.size(); ++i)
        out.entries[i] += sign * b.entries[i];
    return out;
}

// The columns of a must equal the rows of b; the result has the rows of a and the columns of b.
IntegerMatrix matrixEquationsProduct(const IntegerMatrix& a, const IntegerMatrix& b)
{
    IntegerMatrix out;
    out.rows = a.rows;
    out.columns = b.columns;
    out.entries.assign(size_t(out.rows * out.columns), 0);
    for (int r = 0; r < a.rows; ++r) {
        for (int c = 0; c < b.columns; ++c) {
            int64_t sum = 0;
            for (int k = 0; k < a.columns; ++k)
                sum += a.at(r, k) * b.at(k, c);
            out.at(r, c) = sum;
        }
    }
    return out;
}

// Compares absolute values, so -45 counts as 45; a matrix without entries gives 0.
int64_t matrixEquationsLargest(const IntegerMatrix& m)
{
    int64_t largest = 0;
    for (int64_t v : m.entries)
        largest = std::max<int64_t>(largest, std::llabs(v));
    return largest;
}

} // namespace

// These texts only hold a place: buildQuestion replaces both according to the options.
MMatrixEquationsZPCGenerator::MMatrixEquationsZPCGenerator()
{
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("Matrix Equations"));
    pushOptions();
}

MMatrixEquationsZPCGenerator::~MMatrixEquationsZPCGenerator() = default;

// Whole-number division makes the steps uneven: levels 0 to 4 give 12, 11, 9, 8 and 6. Larger
// matrices get smaller entries, and a level out of range counts as the nearest one.
int MMatrixEquationsZPCGenerator::entryBound(int matrixSize)
{
    return 12 - 3 * std::clamp(matrixSize, 0, OptionValues::kSizeLevelCount - 1) / 2;
}

int MMatrixEquationsZPCGenerator::minEntryCount(int matrixSize)
{
    return kMatrixEquationsEntryCounts[size_t(std::clamp(matrixSize, 0, OptionValues::kSizeLevelCount - 1))].first;
}

int MMatrixEquationsZPCGenerator::maxEntryCount(int matrixSize)
{
    return kMatrixEquationsEntryCounts[size_t(std::clamp(matrixSize, 0, OptionValues::kSizeLevelCount - 1))].second;
}

// On entry, value must be what m_unknownSide comes to for the drawn X; each branch changes both in
// the same way, so this still holds on return.
void MMatrixEquationsZPCGenerator::applyMatrixStep(const IntegerMatrix& c, IntegerMatrix& value)
{
    const MExpression matrix(matrixproblems::toMatrix(c));
    bool matrixFirst = false;
    bool subtract = false;
    if (percentChance(kAdditionPercent)) {
        matrixFirst = !percentChance(kUnknownFirstPercent);
    } else {
        // The chance is drawn before the sign is looked at, so a negative leading coefficient does
        // not change how many random draws are used.
        subtract = true;
        // A negative leading coefficient (-3X) keeps its place: C - -3X
        // would read badly.
        matrixFirst = !percentChance(kUnknownFirstPercent) && !m_unknownSide.startsNegative();
    }
    if (matrixFirst && subtract && m_unknownSide.kind() == ExpressionProduct
        && m_unknownSide.child(0)->kind() == ExpressionMatrix) {
        // -1 joins the factors of AX: C - AX, not C - (AX). (C - kX reads
        // well as it is.)
        auto* negated = new MExpression(ExpressionProduct, new MExpression(-1), new MExpression(*m_unknownSide.child(0)));
        // The factors after A are copied in their order, since matrix products do not commute.
        // They are copies because the assignment below replaces the expression that holds them.
        for (int i = 1; i < m_unknownSide.childCount(); ++i)
            negated->appendChild(new MExpression(*m_unknownSide.child(i)));
        m_unknownSide = MExpression(ExpressionSum, new MExpression(matrix), negated);
        // The unknown side is now C - AX, so an entry 6 of AX with 2 in C becomes 2 - 6 = -4.
        value = matrixEquationsCombined(c, value, -1);
    } else if (matrixFirst) {
        m_unknownSide = subtract ? matrix - m_unknownSide : matrix + m_unknownSide;
        value = matrixEquationsCombined(c, value, subtract ? -1 : 1);
    } else {
        m_unknownSide = subtract ? m_unknownSide - matrix : m_unknownSide + matrix;
        value = matrixEquationsCombined(value, c, subtract ? -1 : 1);
    }
}

// C takes its size from value, which after a product step is the size of AX. A failed draw comes
// back without entries.
bool MMatrixEquationsZPCGenerator::applySecondStep(int bound, IntegerMatrix& value)
{
    const IntegerMatrix c = matrixproblems::drawIntegerMatrix(value.rows, value.columns, bound);
    if (c.entries.empty())
        return false;
    applyMatrixStep(c, value);
    return true;
}

bool MMatrixEquationsZPCGenerator::buildEquation()
{
    const OptionValues& o = *m_options;
    const bool twoStep = o.complexity != 0;
    // An equation without a unique solution needs a singular A, so it forces a product whatever
    // inverseRequired says.
    const bool product = m_wantNoSolution != 0 || o.inverseRequired == OptionValues::InverseAlways
                         || (o.inverseRequired == OptionValues::InverseSometimes
                             && percentChance(twoStep ? kTwoStepProductPercent : kOneStepProductPercent));
    // A two-step equation without a product starts with a scalar, so its added matrix never
    // follows another added matrix.
    if (product)
        m_firstStep = StepProduct;
    else
        m_firstStep = twoStep ? StepScalar : randomIntInRange(StepAddMatrix, StepScalar, false);
    m_secondStep = twoStep ? StepAddMatrix : StepNone;

    // A product equation fixes the rows of X: those of the square A.
    int fixedRows = 0;
    // A is square and stands left of X, so it has as many rows as X.
    if (m_firstStep == StepProduct) {
        if (o.matrixSize <= 2)
            fixedRows = 2;
        else if (o.matrixSize == 3)
            fixedRows = percentChance(50) ? 2 : 3;
        else
            fixedRows = 3;
    }
    const int bound = entryBound(o.matrixSize);
    const int64_t limit = twoStep ? kTwoStepValueBound : kOneStepValueBound;
    // Even with a singular A the other side is computed from a real X, so the equation has
    // solutions, but not just one; this is why the answer text speaks of uniqueness.
    const bool singular = m_wantNoSolution != 0;
    const auto suits = [singular](int64_t d) {
        return singular ? d == 0 : d != 0 && std::llabs(d) <= kMaxDeterminant;
    };

    // The size of X, drawn once: equations drawn again keep it.
    int rows = fixedRows;
    int columns = 0;
    // With two fixed rows at level 0, only one column gives 2 to 3 entries, so other draws are
    // repeated.
    for (int draw = 1;; ++draw) {
        rows = fixedRows != 0 ? fixedRows : randomIntInRange(1, 4, false);
        columns = randomIntInRange(1, 4, false);
        const int entries = rows * columns;
        if (draw >= kMaxSizeDraws || (entries >= m_minEntries && entries <= m_maxEntries))
            break;
    }

    // Each pass draws new numbers for X and the steps; only the step kinds and the size of X carry
    // over.
    for (int pass = 0; pass < kMaxEquationPasses; ++pass) {
        const IntegerMatrix x = matrixproblems::drawIntegerMatrix(rows, columns, bound);
        if (x.entries.empty())
            return false;
        // A rejected pass leaves its steps in m_unknownSide, so it starts again from the bare
        // letter.
        m_unknownSide = m_unknown;
        IntegerMatrix value = x;
        switch (m_firstStep) {
        case StepAddMatrix:
            applyMatrixStep(matrixproblems::drawIntegerMatrix(rows, columns, bound), value);
            break;
        case StepScalar: {
            // The two draws in their order: size, then sign.
            const int size = randomIntInRange(2, 5, false);
            // The sign draw excludes 0, so k runs from -5 to -2 or from 2 to 5. With k = -4 an
            // entry 3 of X becomes -12.
            const int k = size * randomIntInRange(-1, 1, true);
            m_unknownSide = MExpression(k) * m_unknown;
            for (int64_t& entry : value.entries)
                entry *= k;
            break;
        }
        default: {
            const std::optional<IntegerMatrix> a =
                matrixproblems::drawSquareMatrixWhere(rows, bound, suits, kMaxMatrixDraws);
            // A search that finds no suitable A ends the build instead of using up another pass.
            if (!a)
                return false;
            m_coefficientMatrix = matrixproblems::toMatrix(*a);
            m_unknownSide = MExpression(m_coefficientMatrix) * m_unknown;
            value = matrixEquationsProduct(*a, x);
            break;
        }
        }
        if (twoStep && !applySecondStep(bound, value))
            return false;
        // B is judged on plain numbers; only the equation kept becomes B.
        if (matrixEquationsLargest(value) > limit)
            continue;
        m_solution = matrixproblems::toMatrix(x);
        // Works on a copy, because m_unknownSide must keep the letter for printing.
        m_valueSide = m_unknownSide;
        m_valueSide.substitute(m_letter, MExpression(m_solution), false);
        m_valueSide.simplify(MExpression::CommandSimplify);
        // B worked out by the engine must be the matrix of the plain
        // numbers: anything else would print a wrong equation.
        const MMatrix* b = m_valueSide.matrix();
        // A side that is not a matrix of whole numbers gives no entries to compare; that or any
        // difference fails the build.
        const std::optional<IntegerMatrix> whole = b ? matrixproblems::integerEntries(*b) : std::nullopt;
        return whole && whole->rows == value.rows && whole->columns == value.columns
               && whole->entries == value.entries;
    }
    return false;
}

bool MMatrixEquationsZPCGenerator::setupProblem(MMathList& prompt, MMathList& answer, std::array<int, 5>& signature)
{
    const OptionValues& o = *m_options;
    m_letter = randomVariableLetter(kMatrixEquationsLetters);
    const char name[2] = {m_letter, '\0'};
    m_unknown = MExpression(name);
    // Decided before buildEquation, which reads it to choose the steps and the determinant.
    m_wantNoSolution = o.noSolution != 0 ? (percentChance(kNoSolutionPercent) ? 1 : 0) : 0;
    m_minEntries = minEntryCount(o.matrixSize);
    m_maxEntries = maxEntryCount(o.matrixSize);
    // Cleared so that an equation without a product does not keep the A of an earlier question.
    m_coefficientMatrix = MMatrix();
    if (!buildEquation())
        return false;
    m_unknownOnLeft = percentChance(kUnknownOnLeftPercent);
    const MEquation equation =
        m_unknownOnLeft ? MEquation(m_unknownSide, m_valueSide) : MEquation(m_valueSide, m_unknownSide);
    prompt = MMathList(MMathObject(equation));
    answer = m_wantNoSolution != 0 ? MMathList(MMathObject(CString(kMatrixEquationsNoUnique)))
                                   : MMathList(MMathObject(MExpression(m_solution)));
    int32_t p = 0, q = 0, r = 0;
    m_solution.hashParts(p, q, r);
    // Which side the unknown stands on is not part of the signature, so an equation and its mirror
    // image count as the same.
    signature = {p, q, r, int(m_unknownSide.hashValue()), int(m_valueSide.hashValue())};
    return true;
}

// Alters m_solution, which holds the drawn X even when the right answer is the text, so such a
// question still gets matrices as wrong choices.
MMathList MMatrixEquationsZPCGenerator::wrongChoice() const
{
    if (m_options->noSolution != 0 && percentChance(kNoUniqueChoicePercent))
        return MMathList(MMathObject(CString(kMatrixEquationsNoUnique)));
    MMatrix altered = m_solution.withEntriesTransformed(kChoiceSpread, kChoiceMovePercent, false);
    // Applied on top of the changed entries, so one choice can carry both alterations.
    if (percentChance(kChoiceSwapPercent))
        altered = matrixproblems::distortMatrix(altered, false, true, false);
    return MMathList(MMathObject(MExpression(altered)));
}

std::unique_ptr<MExpQuestion> MMatrixEquationsZPCGenerator::generateQuestion()
{
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

// Gives null when no equation is found or a wrong choice cannot be placed, which makes
// generateQuestion try again.
std::unique_ptr<MExpQuestion> MMatrixEquationsZPCGenerator::buildQuestion()
{
    const OptionValues& o = *m_options;
    MMathList prompt;
    MMathList answer;
    std::array<int, 5> s{};
    if (!setupProblem(prompt, answer, s))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(o.useMultipleChoice != 0, answersRevealed());
    question->setSignature(kTypeCode, s[0], s[1], s[2], s[3], s[4], 0);

    const MatrixEquationsTexts& texts = kMatrixEquationsTexts[o.noSolution != 0 ? 1 : 0];
    question->setQuestionText(CString(texts.questionText));
    setStandardDirections(CString(texts.directions));
    QString description = QString::fromLatin1(kMatrixEquationsDescriptions[o.complexity != 0 ? 1 : 0]);
    // Added only when every equation has a product step; with InverseSometimes just some of them
    // need an inverse.
    if (o.inverseRequired == OptionValues::InverseAlways)
        description += QLatin1String(kMatrixEquationsInverseSuffix);
    setDescription(CString(setdescriptions::fitted(description)));

    question->setPrompt(prompt);
    // The right answer goes in first, at index 0, and the wrong choices fill the indexes after it.
    question->setChoice(0, answer, true);
    for (int index = 1; index < kChoiceCount; ++index) {
        bool placed = false;
        // Each refused offer is followed by a new random one until the slot is filled or the
        // offers run out.
        for (int offer = 0; offer < kMaxChoiceOffers && !placed; ++offer)
            placed = question->setChoice(index, wrongChoice(), false);
        if (!placed)
            return nullptr;
    }
    if (sequencegenerators::panelHoldsSetOptions(*this, *m_options))
        setSpaceAfter(kSpacing);
    question->setSpaceAfter(kSpacing);
    // Scrambling comes last, since the code above counts on the right answer being at index 0.
    question->scrambleChoices(true);
    return question;
}
