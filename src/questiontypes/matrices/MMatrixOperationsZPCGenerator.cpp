/*
 * Builds questions that ask for an expression of one or two operations on random matrices to be
 * simplified, some with sizes chosen not to fit. generateQuestion runs buildQuestion for a bounded
 * number of attempts; that has setupProblem draw, simplify and test expressions, then adds the
 * wrong choices. Most data passes through members: setupProblem fixes the kind, variables and
 * entry bounds, buildExpression and applyOperation keep m_rows and m_columns in step with the
 * growing expression, and makeWrongChoice starts from what was accepted. So setupProblem must
 * succeed before makeWrongChoice runs, and one object can't build two questions at once.
 */
#include "questiontypes/matrices/MMatrixOperationsZPCGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/matrices/MatrixProblems.h"
#include "questiontypes/sequences/SequenceGenerators.h"

IMPLEMENT_RUNTIME_CLASS(MMatrixOperationsZPCGenerator, CObject, 1)

namespace matrixoperations {

constexpr int kUndefinedPercent = 15;
constexpr int kLeastTwoPercent = 80;
constexpr int kEntryBound = 6;
constexpr int kSumPercent = 20;
constexpr int kVariableScalarPercent = 40;
// The second chance applies to what the first leaves: 33 in 100 take the first variable, half of
// the other 67 take the second and the rest the third, so each gets about a third.
constexpr int kFirstVariablePercent = 33;
constexpr int kSecondVariablePercent = 50;
constexpr int kUndefinedChoicePercent = 10;
constexpr int kNegatePercent = 70;
constexpr int kNegateChance = 10;
constexpr int kPerturbSpread = 3;
constexpr int kPerturbChance = 10;
// The greatest entry bound is 12, so 3 x 4 is the largest shape that fits at any level; 4 x 4,
// with 16 entries, is refused at all of them.
constexpr int kLargestDimension = 4;

const char* const kTriplePool = "xyzabcmnppqrhjkmpqxyzxyzxyzrstuvwuvw";
const char* const kUndefined = "Undefined";
const char* const kFactoryDirections = "Simplify.";
const char* const kFactoryDescription = "Matrix Operations";
const char* const kQuestionText = "Simplify or write \"undefined\":  ";
const char* const kDirections = "Simplify.  Write \"undefined\" for expressions that are undefined.";
const char* const kAlgebraicSuffix = " w/ Algebraic Matrices";

// By the enabled operations: bit 0 addition or subtraction, bit 1 scalar
// multiplication, bit 2 matrix multiplication. None leaves the description
// as it is.
constexpr std::array<const char*, 8> kDescriptions = {
    nullptr,
    "Matrix Addition and Subtraction",
    "Scalar Multiplication with Matrices",
    "Matrix Operations (add./sub. and scalar mult.)",
    "Matrix Multiplication",
    "Matrix Operations (add./sub. and matrix mult.)",
    "Matrix Operations (scalar mult. and matrix mult.)",
    "Matrix Operations (All)",
};

// The least and greatest number of entries, by size level.
constexpr std::array<std::array<int, 2>, MMatrixOperationsZPCOptionValues::kMatrixSizeCount> kEntryBounds = {{
    {2, 4},
    {2, 6},
    {3, 8},
    {3, 9},
    {5, 12},
}};

} // namespace matrixoperations

MMatrixOperationsZPCGenerator::MMatrixOperationsZPCGenerator()
{
    // These texts stand until a problem is first set up for a question: buildQuestion then puts in
    // its own directions and a description made from the options.
    setStandardDirections(CString(matrixoperations::kFactoryDirections));
    setDescription(CString(matrixoperations::kFactoryDescription));
    pushOptions();
}

MMatrixOperationsZPCGenerator::~MMatrixOperationsZPCGenerator() = default;

std::array<int, 2> MMatrixOperationsZPCGenerator::entryBounds(int matrixSize)
{
    // With bounds of 0 and 0 no shape fits, since even 1 x 1 has one entry, so the size search in
    // buildExpression fails.
    if (matrixSize < 0 || matrixSize >= int(matrixoperations::kEntryBounds.size()))
        return {0, 0};
    return matrixoperations::kEntryBounds[size_t(matrixSize)];
}

CString MMatrixOperationsZPCGenerator::descriptionFor(const OptionValues& options, const CString& unchanged)
{
    // Any nonzero option counts as on, which keeps the index within 0 to 7. Addition with matrix
    // multiplication gives 1 + 4 = 5, the sixth text.
    const int enabled =
        (options.addOrSub != 0 ? 1 : 0) | (options.scalarMult != 0 ? 2 : 0) | (options.matrixMult != 0 ? 4 : 0);
    const char* text = matrixoperations::kDescriptions[size_t(enabled)];
    // A set without operations keeps its description whole: appending to
    // it would lengthen it with every question.
    if (!text)
        return unchanged;
    QString description = QString::fromUtf8(text);
    // Type 2 gets no suffix, because its questions may be numeric as well as algebraic.
    if (options.matrixType == 1)
        description += QLatin1String(matrixoperations::kAlgebraicSuffix);
    return CString(setdescriptions::fitted(description));
}

void MMatrixOperationsZPCGenerator::updateDescription()
{
    setDescription(descriptionFor(*m_options, description()));
}

bool MMatrixOperationsZPCGenerator::randomMatrix(bool simple, int rows, int columns, MMatrix& out)
{
    using namespace matrixoperations;
    // Integer matrices ignore `simple`. For algebraic ones it lowers the sum percentage from 20 to
    // 0, which keeps the entries of a product's factors short.
    const bool drawn =
        m_matrixKind == 1
            ? randomIntegerMatrix(out, rows, columns, kEntryBound, RandomInteger)
            : randomExpressionMatrix(out, rows, columns, m_variables[0], m_variables[1], m_variables[2], kEntryBound,
                                     RandomInteger, simple ? 0 : kSumPercent);
    // Kept for an undefined expression, which has no matrix value to alter: its wrong choices
    // start from the matrix drawn last.
    m_lastMatrix = out;
    return drawn;
}

bool MMatrixOperationsZPCGenerator::randomOperation(int& operation) const
{
    const OptionValues& o = *m_options;
    if (o.noOperationChosen()) {
        operation = randomIntInRange(kAddOrSubtract, kMatrixProduct, false);
        return true;
    }
    const std::array<int, 3> enabled = {o.addOrSub, o.scalarMult, o.matrixMult};
    // Drawing again until an enabled operation comes up gives the enabled ones equal chances. The
    // array follows the numbering of the operations, which starts at 1, hence the shift by one.
    for (int draw = 0; draw < kMaxSuitDraws; ++draw) {
        operation = randomIntInRange(kAddOrSubtract, kMatrixProduct, false);
        if (enabled[size_t(operation - 1)] != 0)
            return true;
    }
    return false;
}

// Applies one operation to `e`, whose size m_rows and m_columns must hold on entry, and leaves the
// new size there for the next operation. A false return can leave those sizes already changed, so
// the caller has to drop the whole draw.
bool MMatrixOperationsZPCGenerator::applyOperation(int operation, bool simple, bool undefined, MExpression& e)
{
    using namespace matrixoperations;
    const auto fits = [this](int entries) { return entries >= m_minEntries && entries <= m_maxEntries; };

    if (operation == kAddOrSubtract) {
        if (undefined) {
            int r = 0, c = 0;
            bool found = false;
            // The other shape must still respect the entry bounds. Beside a 2 x 2 matrix at level
            // 0 (2 to 4 entries), 1 x 3 will do, while 2 x 2 is the same shape and 2 x 3 has too
            // many entries.
            for (int draw = 0; draw < kMaxSuitDraws && !found; ++draw) {
                r = randomIntInRange(1, kLargestDimension, false);
                c = randomIntInRange(1, kLargestDimension, false);
                found = fits(r * c) && (r != m_rows || c != m_columns);
            }
            if (!found)
                return false;
            // The unfit sum has no size of its own, so a following operation is sized to the
            // matrix just drawn.
            m_rows = r;
            m_columns = c;
        }
        MMatrix n;
        if (!randomMatrix(simple, m_rows, m_columns, n))
            return false;
        const MExpression other(n);
        const bool add = percentChance(50);
        const bool ownFirst = percentChance(50);
        if (add)
            e = ownFirst ? e + other : other + e;
        else
            e = ownFirst ? e - other : other - e;
        return true;
    }

    if (operation == kScalarMultiple) {
        MExpression size;
        MExpression sign;
        randomNumberExpression(size, 2, 5, RandomInteger, true, 0, 0, 0);
        randomNumberExpression(sign, -1, 1, RandomInteger, true, 0, 0, 0);
        MExpression scalar = size * sign;
        if (m_matrixKind == 2 && percentChance(kVariableScalarPercent)) {
            if (percentChance(kFirstVariablePercent))
                scalar *= m_variables[0];
            else if (percentChance(kSecondVariablePercent))
                scalar *= m_variables[1];
            else
                scalar *= m_variables[2];
        }
        // Done before the scalar meets the matrix, because the prompt shows the expression as
        // built: 3 and -1 appear as -3, not as a product.
        scalar.simplify(MExpression::CommandSimplify);
        e = scalar * e;
        return true;
    }

    // A matrix product, the new matrix on either side.
    const bool onRight = percentChance(50);
    const int least = percentChance(kLeastTwoPercent) ? 2 : 1;
    // The side of the expression that touches the new matrix. For a 2 x 3 expression, a matrix on
    // the right needs 3 rows and one on the left needs 2 columns.
    const int current = onRight ? m_columns : m_rows;
    int inner = current;
    if (undefined) {
        bool found = false;
        for (int draw = 0; draw < kMaxSuitDraws && !found; ++draw) {
            inner = randomIntInRange(least, kLargestDimension, false);
            found = inner != current;
        }
        if (!found)
            return false;
    }
    // The other side of the result: its columns on the right, its rows on
    // the left. The last draw is taken untested, and the expression is
    // drawn again.
    const int across = onRight ? m_rows : m_columns;
    int outer = least;
    // Both the new matrix and the result must fit the bounds. With 2 to 6 entries and a 2 x 3
    // expression multiplied on the right, an outer size of 2 gives 6 and 4 entries and is taken; 3
    // gives 9 and is refused.
    for (int draw = 1;; ++draw) {
        outer = randomIntInRange(least, kLargestDimension, false);
        if (draw == kMaxSizeDraws) {
            m_retryNeeded = true;
            break;
        }
        if (fits(inner * outer) && fits(across * outer))
            break;
    }
    MMatrix n;
    if (!randomMatrix(simple, onRight ? inner : outer, onRight ? outer : inner, n))
        return false;
    const MExpression other(n);
    // Matrix products don't commute, so the order of the factors must match the side chosen for
    // the sizes. Only the outer dimension changes; the one across from it carries over.
    if (onRight) {
        e = e * other;
        m_columns = outer;
    } else {
        e = other * e;
        m_rows = outer;
    }
    return true;
}

bool MMatrixOperationsZPCGenerator::buildExpression(MExpression& out)
{
    using namespace matrixoperations;
    const OptionValues& o = *m_options;
    const bool otherThanScalar = o.noOperationChosen() || o.addOrSub != 0 || o.matrixMult != 0;
    int first = kNoOperation;
    int second = kNoOperation;
    bool suits = false;
    for (int draw = 0; draw < kMaxSuitDraws && !suits; ++draw) {
        if (!randomOperation(first))
            return false;
        second = kNoOperation;
        if (m_operationCount == 2 && !randomOperation(second))
            return false;
        // Two scalar multiples in a row only when nothing else can be
        // drawn; a lone scalar multiple is never undefined.
        const bool twoScalars = second == kScalarMultiple && otherThanScalar;
        const bool loneUndefined = m_operationCount == 1 && m_wantUndefined;
        // A first operation that is not scalar suits at once. A first scalar multiple is refused
        // before a second one if something else is enabled, and refused alone when an undefined
        // expression is wanted.
        suits = first != kScalarMultiple || (!twoScalars && !loneUndefined);
    }
    if (!suits)
        return false;
    m_operations = {first, second};

    const bool product = first == kMatrixProduct || second == kMatrixProduct;
    // A product gets no single-row or single-column start in 80 of 100 draws. At level 0 that
    // leaves 2 x 2 as the one shape that fits.
    const int least = product && percentChance(kLeastTwoPercent) ? 2 : 1;
    bool sized = false;
    for (int draw = 0; draw < kMaxSuitDraws && !sized; ++draw) {
        m_rows = randomIntInRange(least, kLargestDimension, false);
        m_columns = randomIntInRange(least, kLargestDimension, false);
        const int entries = m_rows * m_columns;
        sized = entries >= m_minEntries && entries <= m_maxEntries;
    }
    if (!sized)
        return false;

    // Which operation the sizes fail; never a scalar multiple.
    int undefinedIndex = -1;
    if (m_wantUndefined) {
        if (m_operationCount == 1)
            undefinedIndex = 0;
        else if (first == kScalarMultiple)
            undefinedIndex = 1;
        else if (percentChance(50))
            undefinedIndex = 0;
        else
            undefinedIndex = second == kScalarMultiple ? 0 : 1;
        // Two scalar multiples in a row reach this with index 1, though neither can fail; the
        // expression is then treated as a defined one.
        if (m_operations[size_t(undefinedIndex)] == kScalarMultiple)
            undefinedIndex = -1;
    }

    MMatrix start;
    // A product in either place keeps the entries of the starting matrix and the first operand
    // simple, since both end up in it. A second operand is kept simple only when it is itself a
    // factor.
    if (!randomMatrix(product, m_rows, m_columns, start))
        return false;
    out = MExpression(start);
    if (!applyOperation(first, product, undefinedIndex == 0, out))
        return false;
    if (m_operationCount == 2 && !applyOperation(second, second == kMatrixProduct, undefinedIndex == 1, out))
        return false;
    m_sizesFit = undefinedIndex < 0;
    return true;
}

bool MMatrixOperationsZPCGenerator::setupProblem(MMathList& prompt, MMathList& answer, std::array<int, 4>& signature)
{
    using namespace matrixoperations;
    const OptionValues& o = *m_options;
    m_operationCount = o.complexity == 0 ? 1 : (o.complexity == 1 ? (percentChance(50) ? 1 : 2) : 2);
    const std::array<int, 2> bounds = entryBounds(o.matrixSize);
    m_minEntries = bounds[0];
    m_maxEntries = bounds[1];

    const bool numeric = o.matrixType == 0 || (o.matrixType == 2 && percentChance(50));
    if (numeric) {
        m_matrixKind = 1;
        // Placeholders: an integer problem uses no variables.
        m_variables = {MExpression(1), MExpression(1), MExpression(1)};
    } else {
        m_matrixKind = 2;
        // With a pair the third slot is 1, so a scalar that picks it in applyOperation stays a
        // plain number.
        if (o.matrixMult != 0 || percentChance(50)) {
            randomVariablePair(m_variables[0], m_variables[1]);
            m_variables[2] = MExpression(1);
        } else {
            randomVariableTriple(m_variables[0], m_variables[1], m_variables[2], kTriplePool);
        }
    }
    // Rolled once and not for each draw. Undefined expressions skip the limits on numbers and
    // result size below, so with a roll per draw they would be accepted more readily and exceed
    // their 15 in 100.
    m_wantUndefined = o.undefinedAllowed() && percentChance(kUndefinedPercent);

    bool accepted = false;
    bool isMatrix = false;
    for (int draw = 0; draw < kMaxExpressionDraws && !accepted; ++draw) {
        // Reset for each draw, or one failed size search would have every later expression
        // refused.
        m_retryNeeded = false;
        m_sizesFit = true;
        if (!buildExpression(m_problem)) {
            ++m_rejectedDraws;
            continue;
        }
        m_value = simplified(m_problem);
        double largestProblem = 0.0;
        double largestValue = 0.0;
        if (!m_problem.largestNumber(largestProblem))
            largestProblem = 0.0;
        if (!m_value.largestNumber(largestValue))
            largestValue = 0.0;
        isMatrix = m_value.getMatrix(m_resultMatrix);
        if (m_retryNeeded) {
            ++m_rejectedDraws;
            continue;
        }
        // An expression whose sizes fit always has a matrix for its value,
        // and one whose sizes do not never: a draw that disagrees is not
        // taken, so that "Undefined" is never printed for a defined one.
        if (isMatrix != m_sizesFit) {
            ++m_rejectedDraws;
            continue;
        }
        // Accepted without the limits below, because no value has to be worked out or printed.
        if (!isMatrix) {
            accepted = true;
            break;
        }
        if (largestProblem > kLargestNumber || largestValue > kLargestNumber) {
            ++m_rejectedDraws;
            continue;
        }
        const int entries = m_resultMatrix.rowCount() * m_resultMatrix.columnCount();
        accepted = entries >= m_minEntries && entries <= m_maxEntries;
        if (!accepted)
            ++m_rejectedDraws;
    }
    if (!accepted)
        return false;

    signature = {int(m_problem.hashValue()), int(m_value.hashValue()), m_operationCount, m_matrixKind};
    prompt = MMathList(MMathObject(m_problem));
    if (isMatrix) {
        answer = MMathList(MMathObject(m_value));
        m_answerUndefined = false;
    } else {
        answer = MMathList(MMathObject(CString(kUndefined)));
        m_answerUndefined = true;
        // makeWrongChoice distorts this matrix when the answer is "Undefined".
        m_resultMatrix = m_lastMatrix;
    }
    return true;
}

MMathList MMatrixOperationsZPCGenerator::makeWrongChoice()
{
    using namespace matrixoperations;
    const OptionValues& o = *m_options;
    if (o.undefinedAllowed() && !m_answerUndefined && percentChance(kUndefinedChoicePercent))
        return MMathList(MMathObject(CString(kUndefined)));
    if (m_answerUndefined)
        return MMathList(MMathObject(MExpression(matrixproblems::distortMatrix(m_resultMatrix, true, true, false))));
    // The alteration is made in the problem and then worked through, so a wrong choice looks like
    // the result of a slip on the way rather than a changed answer.
    MExpression altered = m_problem;
    if (percentChance(kNegatePercent))
        altered.randomlyNegate(kNegateChance);
    else
        altered.perturbNumbers(kPerturbSpread, kPerturbChance, false, false);
    altered.simplify(MExpression::CommandSimplify);
    return MMathList(MMathObject(altered));
}

std::unique_ptr<MExpQuestion> MMatrixOperationsZPCGenerator::generateQuestion()
{
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MMatrixOperationsZPCGenerator::buildQuestion()
{
    using namespace matrixoperations;
    const OptionValues& o = *m_options;
    MMathList prompt;
    MMathList answer;
    std::array<int, 4> s{};
    if (!setupProblem(prompt, answer, s))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(o.useMultipleChoice != 0, answersRevealed());
    question->setSignature(kTypeCode, s[0], s[1], s[2], s[3], 0, 0);
    question->setQuestionText(CString(kQuestionText));
    setStandardDirections(CString(kDirections));
    updateDescription();
    question->setPrompt(prompt);
    // The right answer goes in first, at index 0, and the wrong ones at 1 to 4. Scrambling has to
    // wait until all are placed, since the loop addresses choices by index.
    question->setChoice(0, answer, true);
    for (int index = 1; index < kChoiceCount; ++index) {
        bool placed = false;
        // An offer that setChoice refuses is replaced by a freshly drawn one. If all 400 fail, the
        // whole question is given up and the null result marks the attempt as failed.
        for (int offer = 0; offer < kMaxChoiceOffers && !placed; ++offer)
            placed = question->setChoice(index, makeWrongChoice(), false);
        if (!placed)
            return nullptr;
    }
    if (sequencegenerators::panelHoldsSetOptions(*this, *m_options))
        setSpaceAfter(kSpacing);
    question->setSpaceAfter(kSpacing);
    question->scrambleChoices(true);
    return question;
}
