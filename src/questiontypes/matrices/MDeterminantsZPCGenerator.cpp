/*
 * Builds questions that ask for the determinant of a random 2×2 or 3×3 matrix. buildQuestion keeps
 * the drawn matrix in m_problemMatrix, and wrongChoice alters copies of it, so the member must be
 * set before the first wrong choice is asked for. The right answer and the wrong ones go through
 * determinantsValue and so come out in the same simplified form. A null from buildQuestion makes
 * generateQuestion start again with another matrix.
 */
#include "questiontypes/matrices/MDeterminantsZPCGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/sequences/SequenceGenerators.h"

IMPLEMENT_RUNTIME_CLASS(MDeterminantsZPCGenerator, CObject, 1)

namespace {

// Indexed by slider position: 0 gives 3, 5 gives 8 and 9 gives 50. The options panel shows these
// same numbers through entryBound.
constexpr std::array<int, MDeterminantsZPCOptionValues::kSizeIndexCount> kDeterminantsBounds = {3, 4,  5,  6,  7,
                                                                                                 8, 10, 12, 20, 50};
constexpr int kDeterminantsOtherBound = 13;
constexpr int kDeterminantsRewritePercent = 60;
constexpr int kDeterminantsEntryPercent = 15;

MExpression determinantsValue(const MMatrix& matrix)
{
    MExpression value;
    // A failed computation counts as 0, so callers cannot tell it from a determinant that really
    // is 0.
    if (!matrix.determinant(value, 1))
        return MExpression(0);
    value.simplify(MExpression::CommandSimplify);
    return value;
}

} // namespace

MDeterminantsZPCGenerator::MDeterminantsZPCGenerator()
{
    setStandardDirections(CString("Find the determinant of each matrix."));
    setDescription(CString("Determinants"));
    pushOptions();
}

MDeterminantsZPCGenerator::~MDeterminantsZPCGenerator() = default;

int MDeterminantsZPCGenerator::entryBound(int sizeIndex)
{
    if (sizeIndex < 0 || sizeIndex >= OptionValues::kSizeIndexCount)
        return kDeterminantsOtherBound;
    return kDeterminantsBounds[size_t(sizeIndex)];
}

std::unique_ptr<MExpQuestion> MDeterminantsZPCGenerator::generateQuestion()
{
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

// Each offer starts from the unchanged problem matrix, so alterations do not pile up. An altered
// matrix can still have the right determinant: with rows 0 2 and 3 4 the value is -6, and turning
// the 4 into a 5 leaves it at -6. The caller must therefore be ready to have an offer refused.
MMathList MDeterminantsZPCGenerator::wrongChoice() const
{
    const int n = entryBound(m_options->sizeIndex);
    const MMatrix altered = percentChance(kDeterminantsRewritePercent)
                                ? m_problemMatrix.withEntriesRewritten(kDeterminantsEntryPercent)
                                : m_problemMatrix.withEntriesTransformed(n, kDeterminantsEntryPercent, false);
    return MMathList(MMathObject(determinantsValue(altered)));
}

std::unique_ptr<MExpQuestion> MDeterminantsZPCGenerator::buildQuestion()
{
    const OptionValues& o = *m_options;
    const int n = entryBound(o.sizeIndex);
    const int size = o.threeByThree != 0 ? 3 : 2;
    MMatrix matrix;
    if (!randomIntegerMatrix(matrix, size, size, n, 3))
        return nullptr;
    // The flag selects bars (1) or brackets (0) and must be set before the copy below, since the
    // prompt is made from that copy.
    matrix.setDeterminant(o.indicateInDirections == 0 ? 1 : 0);
    m_problemMatrix = matrix;
    const MExpression answer = determinantsValue(m_problemMatrix);
    const MMathList prompt{MMathObject(MExpression(m_problemMatrix))};

    int32_t a = 0, b = 0, c = 0;
    m_problemMatrix.hashParts(a, b, c);
    std::unique_ptr<MExpQuestion> question =
        sequencegenerators::newQuestion(o.useMultipleChoice != 0, answersRevealed());
    // The size goes into the signature beside the three hash parts, so a 2×2 and a 3×3 matrix
    // differ there even if their hash parts agree.
    question->setSignature(kTypeCode, size, a, b, c, 0, 0);
    setDescription(CString(size == 3 ? "Determinants of 3×3 Matrices" : "Determinants of 2×2 Matrices"));
    if (o.indicateInDirections == 0) {
        setStandardDirections(CString("Evaluate each determinant."));
        question->setQuestionText(CString("Evaluate: "));
    } else {
        setStandardDirections(CString("Evaluate the determinant of each matrix."));
        question->setQuestionText(CString("Find the determinant of: "));
    }
    question->setPrompt(prompt);
    question->setChoice(0, MMathList(MMathObject(answer)), true);
    // Four wrong choices with up to 3000 offers each, over 20 builds, limit the work to 240,000
    // offers before generateQuestion gives up.
    for (int index = 1; index < kChoiceCount; ++index) {
        bool placed = false;
        for (int offer = 0; offer < kMaxChoiceOffers && !placed; ++offer)
            placed = question->setChoice(index, wrongChoice(), false);
        if (!placed)
            return nullptr;
    }
    question->scrambleChoices(true);
    return question;
}
