/*
 * Builds questions on inverses of random whole-number matrices by drawing a matrix, deriving its
 * right answer and then filling the other choices. The drawn matrix and its determinant stay in
 * members, because the wrong choices are made from altered copies of that matrix. Right and wrong
 * inverses both pass through answerList, so they share one written form. A step that cannot finish
 * returns false or null, and generateQuestion then starts again with a new matrix, up to
 * kMaxBuildAttempts times.
 */
#include "questiontypes/matrices/MMatrixInverseZPCGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/matrices/MatrixProblems.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <cstdlib>

IMPLEMENT_RUNTIME_CLASS(MMatrixInverseZPCGenerator, CObject, 1)

namespace {

// An even split makes "Yes" and "No" equally likely to be wanted; when the inverse itself is
// asked, only 15 matrices in 100 are meant to be singular.
constexpr int kInvertibleFindPercent = 85;
constexpr int kInvertibleDeterminePercent = 50;
// Chances in percent, drawn anew for each offered wrong inverse.
constexpr int kNoInverseChoicePercent = 7;
constexpr int kTransposePercent = 25;
constexpr int kPerturbPercent = 5;
constexpr int kDetermineSpacing = 200;
constexpr int kTwoByTwoSpacing = 950;
constexpr int kThreeByThreeSpacing = 1200;

const char* const kYes = "Yes";
const char* const kNo = "No";
const char* const kNoInverse = "No inverse exists";

struct MatrixInverseTexts
{
    const char* description;
    const char* directions;
    const char* questionText;
};
// By findInverse.
constexpr std::array<MatrixInverseTexts, 2> kMatrixInverseTexts = {{
    {"Determining if Matrix Inverses Exist", "For each matrix state if an inverse exists.",
     "Does this matrix have an inverse: "},
    {"Finding Matrix Inverses", "Find the inverse of each matrix.", "Find the inverse: "},
}};
// By threeByThree.
constexpr std::array<const char*, 2> kMatrixInverseSizeSuffixes = {" for 2×2 Matrices", " for 3×3 Matrices"};

// A value that cannot be evaluated to a number counts as not zero. The exact comparison suits
// determinants of small whole numbers, which a double holds without rounding.
bool matrixInverseIsZero(const MExpression& value)
{
    double v = 0.0;
    return value.evaluate(&v) && v == 0.0;
}

} // namespace

MMatrixInverseZPCGenerator::MMatrixInverseZPCGenerator()
{
    // Placeholder until buildQuestion sets the directions that fit the options.
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("Matrix Inverses"));
    pushOptions();
}

MMatrixInverseZPCGenerator::~MMatrixInverseZPCGenerator() = default;

// The size of the matrix matters only when the inverse is asked: a yes-or-no question gets the
// same space for 2×2 and 3×3.
int MMatrixInverseZPCGenerator::spacingFor(const OptionValues& options)
{
    if (options.findInverse == 0)
        return kDetermineSpacing;
    return options.threeByThree != 0 ? kThreeByThreeSpacing : kTwoByTwoSpacing;
}

MMathList MMatrixInverseZPCGenerator::answerList(const MMatrix& matrix) const
{
    const OptionValues& o = *m_options;
    const MExpression determinant = matrixproblems::simplifiedDeterminant(matrix);
    MMatrix inverse;
    // The determinant is tested first, so a singular matrix is never inverted, and in yes-or-no
    // mode inverse() is not called at all.
    if (matrixInverseIsZero(determinant) || (o.findInverse != 0 && !matrix.inverse(inverse)))
        return MMathList(MMathObject(CString(o.findInverse != 0 ? kNoInverse : kNo)));
    if (o.findInverse == 0)
        return MMathList(MMathObject(CString(kYes)));
    inverse.applyOperation(MExpression::CommandSimplify);
    if (o.keepFactored == 0)
        return MMathList(MMathObject(MExpression(inverse)));
    // D·A⁻¹ of a matrix of whole numbers is its adjugate: whole numbers.
    inverse.scale(determinant);
    inverse.applyOperation(MExpression::CommandSimplify);
    // For rows (2, 1) and (1, 3) the determinant is 5 and the inverse has the entries 3/5, -1/5,
    // -1/5, 2/5. Scaling gives 3, -1, -1, 2, and the answer is 1/5 times that matrix. With
    // determinant 1 the factor simplifies to 1, but the product is still built.
    MExpression factor(ExpressionQuotient, new MExpression(1), new MExpression(determinant));
    factor.simplify(MExpression::CommandSimplify);
    return MMathList(MMathObject(MExpression(ExpressionProduct, new MExpression(factor), new MExpression(inverse))));
}

bool MMatrixInverseZPCGenerator::makeProblem(MMathList& prompt, MMathList& answer, std::array<int, 5>& signature)
{
    const OptionValues& o = *m_options;
    m_wantInvertible = percentChance(o.findInverse != 0 ? kInvertibleFindPercent : kInvertibleDeterminePercent);
    const bool three = o.threeByThree != 0;
    const int size = three ? 3 : 2;
    // The bound is the sum of two draws: the middle values come most often.
    const int a = three ? randomIntInRange(1, 2, false) : randomIntInRange(1, 3, false);
    // For 2×2 the sum runs from 8 to 12, and 10 comes from three of the nine pairs; for 3×3 it
    // runs from 5 to 7. Separate statements fix the order of the two draws.
    const int b = three ? randomIntInRange(1, 2, false) + 3 : randomIntInRange(1, 3, false) + 6;
    const int bound = a + b;
    const bool want = m_wantInvertible;
    const bool small = o.smallDeterminants != 0;
    // The limit on the determinant applies only to invertible matrices: with small set, -10 passes
    // and 11 does not, while a singular matrix needs exactly 0.
    const auto suits = [want, small](int64_t d) {
        if (!want)
            return d == 0;
        return d != 0 && (!small || std::llabs(d) <= kSmallDeterminantBound);
    };
    const std::optional<matrixproblems::IntegerMatrix> drawn =
        matrixproblems::drawSquareMatrixWhere(size, bound, suits, kMaxMatrixDraws);
    if (!drawn)
        return false;
    m_problemMatrix = matrixproblems::toMatrix(*drawn);
    m_problemDeterminant = matrixproblems::simplifiedDeterminant(m_problemMatrix);
    prompt = MMathList(MMathObject(MExpression(m_problemMatrix)));
    answer = answerList(m_problemMatrix);
    int32_t p = 0, q = 0, r = 0;
    m_problemMatrix.hashParts(p, q, r);
    // keepFactored is not part of the signature, so the same matrix asked with and without the
    // factor gets the same one.
    signature = {o.findInverse, int(m_problemDeterminant.hashValue()), p, q, r};
    return true;
}

// Needs the matrix left by makeProblem. The result may equal the right answer or an earlier
// choice, so the caller has to be ready to offer again. An altered copy that is singular also
// yields "No inverse exists".
MMathList MMatrixInverseZPCGenerator::wrongInverse() const
{
    if (percentChance(kNoInverseChoicePercent))
        return MMathList(MMathObject(CString(kNoInverse)));
    const bool transpose = percentChance(kTransposePercent);
    const bool perturb = percentChance(kPerturbPercent);
    return answerList(matrixproblems::distortMatrix(m_problemMatrix, perturb, true, transpose));
}

std::unique_ptr<MExpQuestion> MMatrixInverseZPCGenerator::generateQuestion()
{
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MMatrixInverseZPCGenerator::buildQuestion()
{
    const OptionValues& o = *m_options;
    MMathList prompt;
    MMathList answer;
    std::array<int, 5> s{};
    if (!makeProblem(prompt, answer, s))
        return nullptr;
    const bool find = o.findInverse != 0;
    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(o.useMultipleChoice != 0, answersRevealed());
    if (!find) {
        question->setNumChoicesAvailable(2);
        question->setNumChoicesShown(2);
    }
    question->setSignature(kTypeCode, s[0], s[1], s[2], s[3], s[4], 0);
    question->setPrompt(prompt);
    // The right answer always starts in slot 0; the scrambling at the end moves it, so that step
    // has to follow the filling of the numbered slots.
    question->setChoice(0, answer, true);

    const MatrixInverseTexts& texts = kMatrixInverseTexts[find ? 1 : 0];
    question->setQuestionText(CString(texts.questionText));
    setStandardDirections(CString(texts.directions));
    setDescription(CString(texts.description) + kMatrixInverseSizeSuffixes[o.threeByThree != 0 ? 1 : 0]);

    if (!find) {
        // The other of "Yes" and "No", told by the answer itself.
        const bool invertible = !matrixInverseIsZero(m_problemDeterminant);
        if (!question->setChoiceObject(1, MMathObject(CString(invertible ? kNo : kYes)), false))
            return nullptr;
    } else {
        // Fills slots 1 to 4 whatever the answer format is, so a free-response question can also
        // fail here and be drawn again.
        for (int index = 1; index < kChoiceCount; ++index) {
            bool placed = false;
            for (int offer = 0; offer < kMaxChoiceOffers && !placed; ++offer)
                placed = question->setChoice(index, wrongInverse(), false);
            if (!placed)
                return nullptr;
        }
    }
    const int spacing = spacingFor(o);
    // The question always receives its spacing; the generator's own value changes only under this
    // condition.
    if (sequencegenerators::panelHoldsSetOptions(*this, *m_options))
        setSpaceAfter(spacing);
    question->setSpaceAfter(spacing);
    question->scrambleChoices(true);
    return question;
}
