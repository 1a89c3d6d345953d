/*
 * Tests the generator of matrix inverse questions and the matrixproblems functions under it.
 * Helpers read the shown matrix and the stated choices back out of a generated question, then
 * recompute the determinant and the inverse with plain integer arithmetic, so an error in the
 * engine cannot confirm itself. The main test runs many seeds for each option set and checks both
 * single questions and the frequencies over all seeds. Other tests cover records, presets and
 * answer formats, and the last three exercise the drawing, determinant and distortion functions
 * directly.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "model/MQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/matrices/MMatrixInverseZPCGenerator.h"
#include "questiontypes/matrices/MMatrixInverseZPCOptions.h"
#include "questiontypes/matrices/MatrixProblems.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace matrixinversegeneratortest {

using Generator = MMatrixInverseZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;
using matrixproblems::IntegerMatrix;

// Builds a record with chosen settings: it serializes a default generator, cuts off as many bytes
// as its settings take, and appends the schema number and the given fields. This relies on the
// settings being the last part of the record. Nothing checks the values here, which is how the
// tests get records that setOptionValues() need not accept.
QByteArray matrixInverseRecord(const std::vector<int>& fields, int schema)
{
    Generator source;
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    return record.left(record.size() - own.size()) + storeToBytes([&](CArchive& ar) {
               ar.writeInt(schema);
               for (int value : fields)
                   ar.writeInt(value);
           });
}

// The shown matrix as whole numbers.
IntegerMatrix matrixInverseShown(const MExpQuestion& q)
{
    // EXPECT only records a failure and goes on, and ASSERT cannot be used in a function that
    // returns a value. The same condition is therefore tested again before the pointers are
    // followed.
    const MMathObject* item = q.prompt().itemAt(0);
    EXPECT_TRUE(item && item->expressionPayload() && item->expressionPayload()->matrix());
    if (!item || !item->expressionPayload() || !item->expressionPayload()->matrix())
        return {};
    const std::optional<IntegerMatrix> m = matrixproblems::integerEntries(*item->expressionPayload()->matrix());
    EXPECT_TRUE(m.has_value());
    return m.value_or(IntegerMatrix{});
}

// Worked out here by cofactors, not through the engine's elimination.
int64_t matrixInverseDet(const IntegerMatrix& a)
{
    // Handles 2×2 and 3×3 only; whatever does not have 2 rows is read as 3×3. For [[1, 2], [3, 3]]
    // the result is 1·3 − 2·3 = −3.
    if (a.rows == 2)
        return a.at(0, 0) * a.at(1, 1) - a.at(0, 1) * a.at(1, 0);
    return a.at(0, 0) * (a.at(1, 1) * a.at(2, 2) - a.at(1, 2) * a.at(2, 1))
           - a.at(0, 1) * (a.at(1, 0) * a.at(2, 2) - a.at(1, 2) * a.at(2, 0))
           + a.at(0, 2) * (a.at(1, 0) * a.at(2, 1) - a.at(1, 1) * a.at(2, 0));
}

// The adjugate: D·A⁻¹.
IntegerMatrix matrixInverseAdjugate(const IntegerMatrix& a)
{
    // The copy only supplies the size; each entry is overwritten below.
    IntegerMatrix adj = a;
    const int n = a.rows;
    if (n == 2) {
        adj.at(0, 0) = a.at(1, 1);
        adj.at(0, 1) = -a.at(0, 1);
        adj.at(1, 0) = -a.at(1, 0);
        adj.at(1, 1) = a.at(0, 0);
        return adj;
    }
    // Taking the other two rows and columns in cyclic order builds the cofactor's sign into the
    // difference, so no separate (−1)^(r+c) is needed. For r = 0, c = 1 the indices are r1 = 2, r2
    // = 0, c1 = 1, c2 = 2, giving a21·a02 − a22·a01, which is the negated minor.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Cofactor of (c, r), for the transpose.
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            adj.at(r, c) = a.at(r1, c1) * a.at(r2, c2) - a.at(r1, c2) * a.at(r2, c1);
        }
    }
    return adj;
}

// A null result is how the tests tell a stated inverse from a text such as "No inverse exists".
const CString* matrixInverseText(const MMathList& list)
{
    return list.itemCount() == 1 ? list.itemAt(0)->textPayload() : nullptr;
}

// The inverse a choice states, as doubles; none for a text.
std::optional<std::vector<double>> matrixInverseValues(const MMathList& list, bool factored)
{
    if (list.itemCount() != 1 || !list.itemAt(0)->expressionPayload())
        return std::nullopt;
    const MExpression& e = *list.itemAt(0)->expressionPayload();
    // Stays 1 for an answer that is a plain matrix, so both forms share the multiplication at the
    // end.
    double factor = 1.0;
    const MMatrix* m = e.matrix();
    // The factored form is a product of exactly two children, the number first and the matrix
    // second. The matrix pointer then has to come from the second child.
    if (factored) {
        EXPECT_EQ(e.kind(), ExpressionProduct);
        if (e.kind() != ExpressionProduct || e.childCount() != 2)
            return std::nullopt;
        EXPECT_TRUE(e.child(0)->evaluate(&factor));
        m = e.child(1)->matrix();
    }
    EXPECT_NE(m, nullptr);
    if (!m)
        return std::nullopt;
    std::vector<double> values;
    // MMatrix entries count from 1. The values are stored row after row, the order in which they
    // are later compared with the adjugate's entries.
    for (int r = 1; r <= m->rowCount(); ++r) {
        for (int c = 1; c <= m->columnCount(); ++c) {
            double v = 0.0;
            EXPECT_TRUE(m->entry(r, c)->evaluate(&v));
            if (factored) {
                // In the factored form the fractions belong in the number in front, so each entry
                // of the matrix must be whole by itself.
                int whole = 0;
                EXPECT_TRUE(m->entry(r, c)->toInt(whole)) << "a factored entry that is not whole";
            }
            values.push_back(factor * v);
        }
    }
    return values;
}

TEST(MatrixInverseGeneratorTest, RecordsLoadAndNewerOrOutOfRangeRecordsAreRefused)
{
    {
        Generator set;
        // Fields in saved order: multiple choice, size (0 for 2×2, 1 for 3×3), find the inverse or
        // only say if it exists, factored answer, small determinants.
        QByteArray bytes = matrixInverseRecord({1, 1, 0, 0, 1}, 1);
        CArchive ar(&bytes, CArchive::Load);
        set.serialize(ar);
        EXPECT_EQ(set.optionValues(), (Values{1, 1, 0, 0, 1}));
    }
    {
        Generator set;
        // The fields are valid here, so the schema number 2 is the only reason to refuse the
        // record.
        QByteArray bytes = matrixInverseRecord({0, 0, 1, 1, 0}, 2);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(set.serialize(ar), MLoadingFutureVersionException);
    }
    // A size or kind outside 0 and 1 would pick a text or a size that is
    // not there.
    for (const std::vector<int>& fields : std::vector<std::vector<int>>{
             {2, 0, 1, 1, 0}, {0, 2, 1, 1, 0}, {0, -1, 1, 1, 0}, {0, 0, 7, 1, 0}, {0, 0, 1, 3, 0}, {0, 0, 1, 1, -4}}) {
        // A fresh set for each record, so the comparison below shows that a refused record leaves
        // the defaults in place. Each list has a single field out of range, which ties the
        // exception to that field.
        Generator set;
        QByteArray bytes = matrixInverseRecord(fields, 1);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(set.serialize(ar), MArchiveValueOutOfRange);
        EXPECT_EQ(set.optionValues(), (Values{0, 0, 1, 1, 0}));
    }
}

// Every answer is the inverse of the shown matrix (worked out here from the
// adjugate), "No inverse exists" exactly when its determinant is 0, or
// "Yes"/"No" as the determinant says; entries and determinants keep their
// bounds; the wrong choices are other inverses or the text.
TEST(MatrixInverseGeneratorTest, AnswersFollowTheDeterminantOfTheShownMatrix)
{
    // One option set with the matrix size and the texts it must lead to. The size is written out
    // separately from options[1], so the test does not derive its expectation from the code it
    // checks.
    struct Case
    {
        Values options;
        int size;
        const char* questionText;
        const char* directions;
        const char* description;
        int spacing;
    };
    const std::vector<Case> cases = {
        {{1, 0, 1, 1, 0}, 2, "Find the inverse: ", "Find the inverse of each matrix.",
         "Finding Matrix Inverses for 2×2 Matrices", 950},
        {{1, 1, 1, 0, 1}, 3, "Find the inverse: ", "Find the inverse of each matrix.",
         "Finding Matrix Inverses for 3×3 Matrices", 1200},
        {{0, 1, 1, 1, 0}, 3, "Find the inverse: ", "Find the inverse of each matrix.",
         "Finding Matrix Inverses for 3×3 Matrices", 1200},
        {{1, 0, 0, 1, 1}, 2, "Does this matrix have an inverse: ", "For each matrix state if an inverse exists.",
         "Determining if Matrix Inverses Exist for 2×2 Matrices", 200},
        {{1, 1, 0, 0, 0}, 3, "Does this matrix have an inverse: ", "For each matrix state if an inverse exists.",
         "Determining if Matrix Inverses Exist for 3×3 Matrices", 200},
    };
    constexpr int kSeeds = 120;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        Generator set;
        ASSERT_TRUE(set.setOptionValues(c.options));
        set.pushOptions();
        const bool find = c.options[2] != 0;
        const bool factored = c.options[3] != 0;
        const bool small = c.options[4] != 0;
        const bool multipleChoice = c.options[0] != 0;
        int singular = 0;
        int largest = 0;
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            // Reseeding before each question makes a failure repeatable from the seed in its
            // message alone, whatever was drawn before.
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> q = set.generateQuestion();
            ASSERT_TRUE(q) << seed;
            const IntegerMatrix a = matrixInverseShown(*q);
            ASSERT_EQ(a.rows, c.size);
            ASSERT_EQ(a.columns, c.size);
            // Gathers the largest entry over all seeds; it is judged after the loop.
            for (int64_t v : a.entries)
                largest = std::max<int>(largest, int(std::llabs(v)));
            const int64_t d = matrixInverseDet(a);
            singular += d == 0 ? 1 : 0;
            EXPECT_EQ(set.wantInvertible(), d != 0);
            // The bound of 10 applies to invertible matrices only; a singular one has determinant
            // 0 and is covered by its own checks.
            if (small && d != 0) {
                EXPECT_LE(std::llabs(d), 10) << seed;
            }
            const MMathList* correct = q->choice(q->correctIndex());
            ASSERT_NE(correct, nullptr);
            if (!find) {
                ASSERT_NE(matrixInverseText(*correct), nullptr);
                EXPECT_EQ(matrixInverseText(*correct)->toQString(), d != 0 ? "Yes" : "No");
                EXPECT_EQ(q->numChoicesAvailable(), 2);
                EXPECT_EQ(q->numChoicesShown(), 2);
                if (multipleChoice) {
                    // With exactly two choices the indices are 0 and 1, so 1 minus the correct
                    // index is the other one. It must state the opposite answer, not merely a
                    // different text.
                    const MMathList* other = q->choice(1 - q->correctIndex());
                    ASSERT_NE(other, nullptr);
                    ASSERT_NE(matrixInverseText(*other), nullptr);
                    EXPECT_EQ(matrixInverseText(*other)->toQString(), d != 0 ? "No" : "Yes");
                }
            } else if (d == 0) {
                ASSERT_NE(matrixInverseText(*correct), nullptr);
                EXPECT_EQ(matrixInverseText(*correct)->toQString(), "No inverse exists");
            } else {
                // Compares A⁻¹ = adjugate / determinant entry by entry. For [[1, 2], [3, 3]] the
                // adjugate is [[3, −2], [−3, 1]] and d = −3, so the answer must read −1, 2/3, 1,
                // −1/3. The tolerance absorbs the rounding of fractions such as 1/3.
                const std::optional<std::vector<double>> values = matrixInverseValues(*correct, factored);
                ASSERT_TRUE(values.has_value()) << seed;
                const IntegerMatrix adj = matrixInverseAdjugate(a);
                for (size_t i = 0; i < adj.entries.size(); ++i)
                    EXPECT_NEAR((*values)[i], double(adj.entries[i]) / double(d), 1e-12) << seed << " entry " << i;
            }
            if (find && multipleChoice) {
                // Five choices, no two stating the same inverse; with a
                // singular matrix all four wrong ones are inverses.
                std::vector<std::vector<double>> stated;
                int texts = 0;
                for (int i = 0; i < Generator::kChoiceCount; ++i) {
                    const MMathList* choice = q->choice(i);
                    ASSERT_NE(choice, nullptr);
                    // A text has no entries to compare, so it is counted and left out of the
                    // pairwise check.
                    if (matrixInverseText(*choice)) {
                        ++texts;
                        continue;
                    }
                    const std::optional<std::vector<double>> v = matrixInverseValues(*choice, factored);
                    ASSERT_TRUE(v.has_value());
                    // Comparing values instead of the written form also catches two choices that
                    // look different but are equal.
                    for (const std::vector<double>& earlier : stated) {
                        bool same = true;
                        for (size_t k = 0; k < earlier.size(); ++k)
                            same = same && std::abs(earlier[k] - (*v)[k]) < 1e-9;
                        EXPECT_FALSE(same) << "seed " << seed << ": two choices state one inverse";
                    }
                    stated.push_back(*v);
                }
                EXPECT_LE(texts, 1);
                // The correct answer is then the text itself, and with at most one text among the
                // choices no wrong one can repeat it.
                if (d == 0) {
                    EXPECT_EQ(texts, 1);
                }
            }
            EXPECT_EQ(q->questionText().toQString(), QString::fromUtf8(c.questionText));
            EXPECT_EQ(set.directions().toQString(), QString::fromUtf8(c.directions));
            EXPECT_EQ(set.description().toQString(), QString::fromUtf8(c.description));
            EXPECT_EQ(q->spaceAfter(), c.spacing);
            EXPECT_EQ(set.spaceTrailing(), c.spacing);
        }
        // Most matrices of the inverse questions have one, about half of
        // the others.
        if (find) {
            // With 120 seeds this allows 4 to 29 singular matrices: rare, yet certain to occur, so
            // that "No inverse exists" is a real possibility.
            EXPECT_GT(singular, kSeeds / 40);
            EXPECT_LT(singular, kSeeds / 4);
        } else {
            // With 120 seeds this allows 37 to 83 singular matrices, a wide band around one half.
            EXPECT_GT(singular, kSeeds * 3 / 10);
            EXPECT_LT(singular, kSeeds * 7 / 10);
        }
        // The largest entry has to land within 2 of the limit: 10 to 12 for 2×2 matrices, 5 to 7
        // for 3×3. The lower check fails if the generator stops using its whole range.
        const int maximum = c.size == 2 ? 12 : 7;
        EXPECT_LE(largest, maximum);
        EXPECT_GE(largest, maximum - 2);
    }
}

TEST(MatrixInverseGeneratorTest, AFactoredInverseIsOneOverTheDeterminantTimesTheAdjugate)
{
    Generator set;
    ASSERT_TRUE(set.setOptionValues({0, 0, 1, 1, 0}));
    set.pushOptions();
    // Determinants −3, 1 and −2. The middle case shows that a factor of 1 is still written as a
    // product and not dropped.
    const std::vector<std::pair<const char*, int>> cases = {
        {"[[1, 2], [3, 3]]", -3}, {"[[2, 1], [1, 1]]", 1}, {"[[4, 3], [6, 4]]", -2}};
    for (const auto& [text, det] : cases) {
        const MMatrix a(text);
        const MMathList answer = set.answerList(a);
        ASSERT_EQ(answer.itemCount(), 1);
        const MExpression* e = answer.itemAt(0)->expressionPayload();
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->kind(), ExpressionProduct) << text;
        double factor = 0.0;
        ASSERT_TRUE(e->child(0)->evaluate(&factor));
        // The sign belongs to the factor: for determinant −3 it is −1/3, and the matrix beside it
        // is the adjugate with its own signs unchanged.
        EXPECT_DOUBLE_EQ(factor, 1.0 / det) << text;
        const MMatrix* n = e->child(1)->matrix();
        ASSERT_NE(n, nullptr);
        const std::optional<IntegerMatrix> whole = matrixproblems::integerEntries(*n);
        ASSERT_TRUE(whole.has_value()) << text;
        EXPECT_EQ(whole->entries, matrixInverseAdjugate(*matrixproblems::integerEntries(a)).entries) << text;
    }
}

TEST(MatrixInverseGeneratorTest, PresetsSetOnlyTheirMembers)
{
    struct Case
    {
        void (MMatrixInverseZPCOptions::*apply)();
        Values before;
        Values after;
    };
    // The easy preset runs twice with opposite values in format, factored and small; both rows
    // keep them, so only size and question kind are its own. The medium and hard rows differ from
    // their results in all members but the format, so a member the preset forgot would show.
    const std::vector<Case> cases = {
        {&MMatrixInverseZPCOptions::setEasyOptions, {1, 1, 1, 0, 1}, {1, 0, 0, 0, 1}},
        {&MMatrixInverseZPCOptions::setEasyOptions, {0, 1, 1, 1, 0}, {0, 0, 0, 1, 0}},
        {&MMatrixInverseZPCOptions::setMediumOptions, {1, 1, 0, 0, 1}, {1, 0, 1, 1, 0}},
        {&MMatrixInverseZPCOptions::setHardOptions, {0, 0, 0, 1, 0}, {0, 1, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        MMatrixInverseZPCOptions panel;
        const std::array<int*, 5> members = panel.optionMembers();
        for (size_t i = 0; i < members.size(); ++i)
            *members[i] = c.before[i];
        (panel.*c.apply)();
        Values got{};
        for (size_t i = 0; i < members.size(); ++i)
            got[i] = *members[i];
        EXPECT_EQ(got, c.after);
    }
}

TEST(MatrixInverseGeneratorTest, OnlyTheTwoFormatsChangeTheSet)
{
    Generator set;
    // A refused format returns false and leaves the stored format at 0.
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_EQ(set.optionValues()[0], 0);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.optionValues()[0], 1);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kFreeResponse));
    EXPECT_EQ(set.optionValues()[0], 0);
}

TEST(MatrixProblemsTest, DeterminantsOfWholeNumbersAgreeWithTheEngine)
{
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        threadSrand(seed);
        // Cycles through the sizes 1 to 4, so 60 seeds give 15 matrices of each. The third
        // argument of drawIntegerMatrix() limits the absolute value of the entries.
        const int size = 1 + int(seed % 4);
        const IntegerMatrix a = matrixproblems::drawIntegerMatrix(size, size, 9);
        ASSERT_EQ(a.entries.size(), size_t(size * size));
        for (int64_t v : a.entries)
            EXPECT_LE(std::llabs(v), 9);
        double engine = 0.0;
        ASSERT_TRUE(matrixproblems::simplifiedDeterminant(matrixproblems::toMatrix(a)).evaluate(&engine));
        // Exact comparison is sound here: a 4×4 determinant with entries up to 9 is at most 24·9⁴
        // = 157464 in size, far below where a double stops holding whole numbers exactly.
        EXPECT_EQ(double(matrixproblems::integerDeterminant(a)), engine) << seed;
    }
    // Edge cases: zero rows give no entries, and a matrix that is not square has determinant 0
    // instead of an error.
    EXPECT_TRUE(matrixproblems::drawIntegerMatrix(0, 3, 5).entries.empty());
    EXPECT_EQ(matrixproblems::integerDeterminant(matrixproblems::drawIntegerMatrix(2, 3, 5)), 0);
}

// A search that cannot succeed gives up after its draws.
TEST(MatrixProblemsTest, ASearchForAMatrixIsBounded)
{
    int asked = 0;
    const auto never = [&asked](int64_t d) {
        ++asked;
        return d != 0;
    };
    // With an entry limit of 0 each draw is the zero matrix, whose determinant is 0, so the
    // condition is never met. The counter shows that it is asked once per draw, exactly 37 times.
    EXPECT_FALSE(matrixproblems::drawSquareMatrixWhere(3, 0, never, 37).has_value());
    EXPECT_EQ(asked, 37);
    // The opposite case: singular 2×2 matrices with entries up to 4 are common enough to turn up
    // long before the limit of 100000 draws.
    const std::optional<IntegerMatrix> found =
        matrixproblems::drawSquareMatrixWhere(2, 4, [](int64_t d) { return d == 0; }, 100000);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(matrixInverseDet(*found), 0);
}

TEST(MatrixProblemsTest, DistortedCopiesKeepTheirEntriesUnlessPerturbed)
{
    const MMatrix a("[[1, 2, 3], [4, 5, 6], [7, 8, 9]]");
    const std::vector<int64_t> sorted = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    int moved = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        threadSrand(seed);
        for (const bool transpose : {false, true}) {
            // The flags after the matrix are perturb, exchange and transpose. Nine distinct
            // entries make any lost or doubled value visible in the sorted list.
            const MMatrix swapped = matrixproblems::distortMatrix(a, false, true, transpose);
            std::optional<IntegerMatrix> s = matrixproblems::integerEntries(swapped);
            ASSERT_TRUE(s.has_value());
            // An odd number of exchanges never gives the matrix back.
            if (!transpose) {
                // Checked only without the transpose: transposing a 3×3 matrix is itself three
                // exchanges, so together with an odd number of further ones the original could
                // come back.
                EXPECT_FALSE(swapped.equals(a));
            }
            std::vector<int64_t> e = s->entries;
            std::sort(e.begin(), e.end());
            EXPECT_EQ(e, sorted);
        }
        const MMatrix transposed = matrixproblems::distortMatrix(a, false, false, true);
        EXPECT_TRUE(transposed.equals(a.transpose()));
        const std::optional<IntegerMatrix> p =
            matrixproblems::integerEntries(matrixproblems::distortMatrix(a, true, false, false));
        ASSERT_TRUE(p.has_value());
        for (size_t i = 0; i < sorted.size(); ++i) {
            EXPECT_LE(std::llabs(p->entries[i] - sorted[i]), 10);
            moved += p->entries[i] != sorted[i] ? 1 : 0;
        }
    }
    // About 40 percent of the entries move (a few by 0).
    EXPECT_GT(moved, 40 * 9 / 5);
    // Out of 40·9 = 360 entries, 73 to 215 must have moved; 40 percent would be 144.
    EXPECT_LT(moved, 40 * 9 * 3 / 5);
    // One entry has nothing to exchange with.
    const MMatrix single("[[5]]");
    EXPECT_TRUE(matrixproblems::distortMatrix(single, false, true, false).equals(single));
}

} // namespace matrixinversegeneratortest
