/*
 * Checks the combinations generator in its two kinds: listing the selections and calculating their
 * number. Options arrive through a stored record or through setOptionValues() and pushOptions(),
 * then the tests seed the thread's random numbers and generate. scratch() is read after each call,
 * since it holds the n and r of the question just made. The counts are worked out again here with
 * a separate helper, so the generator isn't checked against its own arithmetic. The last test runs
 * a whole job through the regenerate controller to see what happens when the distinct questions
 * run out.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "model/MExpQuestion.h"
#include "model/MGeneratorThreadController.h"
#include "model/MRegenerateThreadController.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/counting/MCombinationsZPCGenerator.h"
#include "questiontypes/counting/MCombinationsZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace combinationsgeneratortest {

using Generator = MCombinationsZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, size index, kind, expressions.
std::unique_ptr<Generator> combinationsSet(const Values& saved)
{
    auto set = std::make_unique<Generator>();
    set->setOptionValues(saved);
    set->pushOptions();
    return set;
}

// Replaces the settings at the end of a default generator's record with the given schema number
// and fields. The cut relies on the settings coming last and being as long as the fingerprint.
QByteArray combinationsRecord(const std::vector<int>& fields, int schema)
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

// Reads an answer as a number after dropping the thousands commas, so "1,234" gives 1234. The text
// must begin with the number, because std::stoll throws if it finds no digits to convert.
long long combinationsValue(const MMathList& list)
{
    std::string digits;
    for (char c : std::string(list.typedText().c_str())) {
        if (c != ',')
            digits += c;
    }
    return std::stoll(digits);
}

// Multiplies before dividing so that each division is exact: after step i the value is itself a
// whole count, C(n - r + i, i). For n = 5 and r = 2 it goes 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10.
// With r = 0 the loop doesn't run and the result is 1.
long long combinationsChoose(int n, int r)
{
    long long value = 1;
    for (int i = 1; i <= r; ++i)
        value = value * (n - r + i) / i;
    return value;
}

TEST(CombinationsGeneratorTest, LoadedOptionsAreClampedIntoThePanelsRanges)
{
    struct Case
    {
        std::vector<int> stored;
        Values loaded;
    };
    // The limit of the size index depends on the kind: 9 is kept for counting, while 8 drops to 3
    // for listing. In the fourth row the kind 5 becomes 1, and the index 4 stays because the
    // counting limit applies to it.
    const std::vector<Case> cases = {
        {{1, 9, 1, 1}, {1, 9, 1, 1}},
        {{0, -6, 1, 0}, {0, 0, 1, 0}},
        {{0, 8, 0, 0}, {0, 3, 0, 0}},
        {{2, 4, 5, -1}, {1, 4, 1, 0}},
        {{-3, 2, -1, 4}, {0, 2, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored[0] << "," << c.stored[1] << "," << c.stored[2]);
        Generator set;
        QByteArray bytes = combinationsRecord(c.stored, 1);
        CArchive ar(&bytes, CArchive::Load);
        set.serialize(ar);
        EXPECT_EQ(set.optionValues(), c.loaded);
        threadSrand(13);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        // Slot 1 of the signature is 1000 exactly for listing questions, so this confirms that the
        // clamped kind was used.
        EXPECT_EQ(question->signature()[1] == 1000, c.loaded[2] == 0);
    }
    Generator set;
    QByteArray newer = combinationsRecord({0, 4, 1, 0}, 2);
    CArchive ar(&newer, CArchive::Load);
    EXPECT_THROW(set.serialize(ar), MLoadingFutureVersionException);
}

TEST(CombinationsGeneratorTest, SizesLabelsAndDescriptionsFollowTheKindAndSlider)
{
    struct Case
    {
        int kind;
        int index;
        int expressions;
        const char* description;
    };
    // The same index means different sizes in the two kinds: index 0 is "1 - 9" for listing and 4
    // for counting. The second row sets the expressions option on a listing, and the description
    // must not mention it.
    const std::vector<Case> cases = {
        {0, 0, 0, "List Combinations (1 - 9)"},  {0, 3, 1, "List Combinations (30+)"},
        {1, 0, 0, "Calculating nCr (Size 4)"},   {1, 4, 1, "Calculating nCr (Size 8) + Expressions of"},
        {1, 7, 0, "Calculating nCr (Size 15)"},  {1, 9, 1, "Calculating nCr (Size 25) + Expressions of"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Generator> set = combinationsSet({0, c.index, c.kind, c.expressions});
        threadSrand(3);
        ASSERT_NE(set->generateQuestion(), nullptr);
        EXPECT_STREQ(set->description().c_str(), c.description);
        EXPECT_STREQ(set->effectiveDirections().c_str(),
                     c.kind == 0 ? "List all possible combinations." : "Evaluate each expression.");
    }
}

// Counting: C(n, r) within the size's floor and ceiling, r = n and r = 1
// rare, the answer the prompt's value, nPr among the wrong answers.
TEST(CombinationsGeneratorTest, CountingAnswersAreThePromptsValueWithinTheSizesBounds)
{
    for (int index = 0; index < 10; ++index) {
        for (int expressions : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "index " << index << " expressions " << expressions);
            std::unique_ptr<Generator> set = combinationsSet({1, index, 1, expressions});
            const int size = Generator::sizeForSlider(1, index);
            // size / 2 is a whole-number division. For index 0 the size is 4, so the ceiling is
            // C(24, 2) = 276 and the floor 276 / 10 = 27; for index 9 the size 25 gives C(24, 12)
            // = 2704156 and a floor of 270415.
            const long long ceiling = combinationsChoose(24, size / 2);
            int edge = 0;
            for (uint32_t seed = 1; seed <= 40; ++seed) {
                threadSrand(seed);
                std::unique_ptr<MExpQuestion> question = set->generateQuestion();
                ASSERT_NE(question, nullptr);
                const countingtwins::Scratch& w = set->scratch();
                EXPECT_LE(w.n, 25);
                const long long count = combinationsChoose(w.n, w.r);
                EXPECT_GE(count, ceiling / 10);
                EXPECT_LE(count, ceiling);
                edge += (w.r == w.n || w.r == 1) ? 1 : 0;
                const MExpression* prompt = question->prompt().singleExpression();
                ASSERT_NE(prompt, nullptr);
                double value = 0;
                // Evaluates a copy, which leaves the question's own prompt as it was. The value is
                // the whole prompt's, so it can be compared with the correct choice whether or not
                // the expressions option has added to it.
                ASSERT_TRUE(MExpression(*prompt).evaluate(&value));
                EXPECT_EQ(combinationsValue(*question->choice(question->correctIndex())), (long long)value);
                // With expressions on, the prompt may hold more than the bare count, so its value
                // needn't equal C(n, r).
                if (!expressions) {
                    EXPECT_EQ((long long)value, count);
                }
                EXPECT_EQ(question->numChoicesAvailable(), 5);
                EXPECT_EQ(question->spaceAfter(), 400);
            }
            EXPECT_LT(edge, 10);
        }
    }
}

// Listing: the pairs of each size, always with the suffix, the selections
// as the answer; a pair of items has two choices, the others three.
TEST(CombinationsGeneratorTest, ListingQuestionsTakeThePairsOfTheirSize)
{
    const std::map<int, std::set<int>> pairs = {
        {0, {2002, 3002, 3003}}, {1, {4002}}, {2, {4003, 4004, 5002}}, {3, {6002}}};
    for (const auto& [index, wanted] : pairs) {
        std::unique_ptr<Generator> set = combinationsSet({0, index, 0, 0});
        std::set<int> seen;
        for (uint32_t seed = 1; seed <= 120; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            const countingtwins::Scratch& w = set->scratch();
            seen.insert(question->signature()[3]);
            EXPECT_NE(std::string(question->prompt().typedText().c_str()).find(" at a time"), std::string::npos);
            EXPECT_EQ(question->numChoicesAvailable(), w.n == 2 ? 2 : 3);
            EXPECT_EQ(question->spaceAfter(), 2000);
            EXPECT_EQ(question->answerFormat(), MQuestion::kFreeResponse);
        }
        // Comparing whole sets checks both ways: no pair outside the size's list was drawn, and
        // each listed pair turned up within the 120 seeds.
        EXPECT_EQ(seen, wanted) << index;
    }
}

TEST(CombinationsGeneratorTest, ARunAskingForMoreListingsThanExistEndsShortOfItsTotal)
{
    threadSrand(9);
    std::unique_ptr<Generator> set = combinationsSet({0, 3, 0, 0});
    MRegenerateThreadController controller(0);
    // Starts at -1, which no run reports as its number made, so a finished signal that never came
    // would fail the check below.
    int completed = -1;
    QObject::connect(&controller, &MGeneratorThreadController::finished, [&](int made, int) { completed = made; });
    // Asks for four questions at the largest listing size, which has three different ones to give.
    // The job uses a plain pointer; the set is declared before the controller and so outlives it.
    controller.addJob(set.get(), 4);
    controller.startSync();
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(set->questionCount(), 3);
}

} // namespace combinationsgeneratortest
