/*
 * Checks the determinant question generator from stored record to finished question and options
 * panel. The record tests feed hand-built bytes to serialize and compare the option values that
 * result. The question test sets the options, pushes them, then seeds the random source before
 * each draw and recomputes the determinant from the matrix the generator exposes. The panel test
 * works on the fixture's generator and panel, where choices made at the start must survive a run
 * of preset clicks.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "model/MQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/matrices/MDeterminantsZPCGenerator.h"
#include "questiontypes/matrices/MDeterminantsZPCOptions.h"
#include "support/ArchiveTestSupport.h"
#include "support/PanelTestFixture.h"

#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace determinantsgeneratortest {

using Generator = MDeterminantsZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Builds a record with chosen settings by serializing a default generator, cutting as many bytes
// off the end as its settings fingerprint has, and writing the schema number and fields there
// instead. This relies on the settings being the last part of the record; anything written after
// them would make the cut fall in the wrong place.
QByteArray determinantsRecord(const std::vector<int>& fields, int schema)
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

TEST(DeterminantsGeneratorTest, SchemaOneLoadsWithNotationAndNewerOrOutOfRangeRecordsAreRefused)
{
    {
        Generator set;
        // Schema 1 stores three fields, without the notation. The fourth option must therefore
        // come out as 0 and not be read from bytes past the record's end.
        QByteArray bytes = determinantsRecord({1, 7, 1}, 1);
        CArchive ar(&bytes, CArchive::Load);
        set.serialize(ar);
        EXPECT_EQ(set.optionValues(), (Values{1, 7, 1, 0}));
    }
    {
        Generator set;
        QByteArray bytes = determinantsRecord({0, 9, 0, 1}, 2);
        CArchive ar(&bytes, CArchive::Load);
        set.serialize(ar);
        EXPECT_EQ(set.optionValues(), (Values{0, 9, 0, 1}));
    }
    {
        Generator set;
        // The fields are in range, so the schema number alone must cause the refusal.
        QByteArray bytes = determinantsRecord({0, 2, 0, 0}, 3);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(set.serialize(ar), MLoadingFutureVersionException);
    }
    // In each row one field is out of range and the others are acceptable, so a missing check on a
    // single field shows up as a row that loads.
    for (const std::vector<int>& fields :
         std::vector<std::vector<int>>{{0, 10, 0, 0}, {0, -1, 0, 0}, {0, 2, 2, 0}, {0, 2, 0, 2}, {3, 2, 0, 0}}) {
        Generator set;
        QByteArray bytes = determinantsRecord(fields, 2);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(set.serialize(ar), MArchiveValueOutOfRange);
        // The bad value must not reach the options, so the check has to come before the store:
        // after the row with 10 the second option still reads 2.
        EXPECT_EQ(set.optionValues(), (Values{0, 2, 0, 0}));
    }
}

TEST(DeterminantsGeneratorTest, EntryBoundsFollowTheSlider)
{
    // Index 9 still has its own bound, 50, while 10, just past it, and -3 give the fallback 13
    // instead of reading outside the table.
    const std::vector<std::pair<int, int>> cases = {{0, 3}, {1, 4}, {5, 8}, {7, 12}, {8, 20}, {9, 50}, {10, 13},
                                                    {-3, 13}};
    for (const auto& [index, bound] : cases)
        EXPECT_EQ(Generator::entryBound(index), bound) << index;
}

// The answer is the determinant of the shown matrix, whose entries lie in
// the bound; the notation decides bars or brackets and the texts.
TEST(DeterminantsGeneratorTest, QuestionsAskForTheDeterminantOfTheShownMatrix)
{
    struct Case
    {
        Values options;
        int size;
        const char* questionText;
        const char* directions;
        const char* description;
    };
    // The options are, in order, answer format, slider index, matrix size and notation. In the
    // first row index 9 gives the bound 50, size 0 gives 2×2 and notation 0 gives bars; in the
    // second, index 0 gives the bound 3 with 3×3 matrices in brackets.
    const std::vector<Case> cases = {
        {{1, 9, 0, 0}, 2, "Evaluate: ", "Evaluate each determinant.", "Determinants of 2×2 Matrices"},
        {{1, 0, 1, 1}, 3, "Find the determinant of: ", "Evaluate the determinant of each matrix.",
         "Determinants of 3×3 Matrices"},
        {{0, 4, 1, 0}, 3, "Evaluate: ", "Evaluate each determinant.", "Determinants of 3×3 Matrices"},
    };
    for (const Case& c : cases) {
        Generator set;
        ASSERT_TRUE(set.setOptionValues(c.options));
        set.pushOptions();
        const int n = Generator::entryBound(c.options[1]);
        // Largest absolute entry over all 40 draws of a case, kept outside the seed loop for the
        // check after it.
        int largest = 0;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            // Seeding before each draw makes a question depend on its seed and not on the draws
            // before it, so a failure can be repeated.
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> q = set.generateQuestion();
            ASSERT_TRUE(q);
            const MMatrix& m = set.problemMatrix();
            ASSERT_EQ(m.rowCount(), c.size);
            ASSERT_EQ(m.columnCount(), c.size);
            EXPECT_EQ(m.isDeterminant(), c.options[3] == 0 ? 1 : 0);
            std::vector<std::vector<long>> a(size_t(c.size), std::vector<long>(size_t(c.size)));
            for (int r = 1; r <= c.size; ++r) {
                for (int k = 1; k <= c.size; ++k) {
                    // The matrix counts rows and columns from 1, the local copy from 0, hence the
                    // shift by one when the value is stored.
                    int value = 0;
                    ASSERT_TRUE(m.entry(r, k)->toInt(value));
                    EXPECT_LE(std::abs(value), n);
                    largest = std::max(largest, std::abs(value));
                    a[size_t(r - 1)][size_t(k - 1)] = value;
                }
            }
            // Cofactors along the first row, worked out apart from the generator. Rows (2, 1) and
            // (3, 4) give 2*4 - 1*3 = 5, and the correct choice must then read [5].
            const long det = c.size == 2 ? a[0][0] * a[1][1] - a[0][1] * a[1][0]
                                         : a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1])
                                               - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
                                               + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
            const MMathList* correct = q->choice(q->correctIndex());
            ASSERT_NE(correct, nullptr);
            EXPECT_EQ(correct->typedText().toQString(), QStringLiteral("[%1]").arg(det));
            EXPECT_EQ(q->questionText().toQString(), QString::fromUtf8(c.questionText));
            EXPECT_EQ(set.directions().toQString(), QString::fromUtf8(c.directions));
            EXPECT_EQ(set.description().toQString(), QString::fromUtf8(c.description));
        }
        // The upper limit alone would also pass if the entries were far too small. With the bound
        // 50, some entry in the 40 matrices must reach 49 or 50 in size.
        EXPECT_GE(largest, n - 1);
    }
}

TEST(DeterminantsGeneratorTest, OnlyTheTwoFormatsChangeTheSet)
{
    Generator set;
    // A refused format must return false and also leave the stored option as it was.
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_EQ(set.optionValues()[0], 0);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.optionValues()[0], 1);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kFreeResponse));
    EXPECT_EQ(set.optionValues()[0], 0);
}

class DeterminantsPanelTest : public paneltest::PanelFixture<MDeterminantsZPCGenerator>
{
};

// A preset sets the size and the matrix size; the answer format and the
// notation the teacher chose stay.
TEST_F(DeterminantsPanelTest, PresetsLeaveTheFormatAndTheNotation)
{
    m_set.pushOptions();
    panel().updateData(false);
    // Both choices are made before the first preset and differ from the state a reset would show,
    // so a preset that touched them would be caught below.
    choose("multipleChoice");
    choose("IDC_WITHDIRECTIONS");
    struct Case
    {
        const char* preset;
        int sizeIndex;
        const char* matrixSizes;
    };
    // The presets are clicked one after another on the same panel, so each must overwrite what the
    // one before it set: medium has to bring the size back from 3×3 to 2×2.
    const Case cases[] = {{"easy", 1, "10"}, {"hard", 4, "01"}, {"medium", 5, "10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        click(c.preset);
        EXPECT_EQ(panel().findChild<QSlider*>(QStringLiteral("numRange"))->value(), c.sizeIndex);
        EXPECT_EQ(panel().sizeIndex, c.sizeIndex);
        // The string has one digit for each named button in the order given, 1 for a checked one,
        // so "10" means 2×2 is on and 3×3 is off.
        EXPECT_EQ(states({"IDC_TWOBYTWO", "IDC_THREEBYTHREE"}), c.matrixSizes);
        EXPECT_EQ(states({"IDC_NOTATION", "IDC_WITHDIRECTIONS"}), "01");
        EXPECT_EQ(states({"freeResponse", "multipleChoice"}), "01");
        EXPECT_EQ(panel().indicateInDirections, 1);
    }
}

} // namespace determinantsgeneratortest
