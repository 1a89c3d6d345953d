/*
 * Checks the permutations generator from its saved record to finished questions, against counts
 * worked out here by small separate functions. Kind 0 lists arrangements, kind 1 counts them and
 * kind 2 arranges the letters of a word; the size index is read differently for each kind. Most
 * tests seed the thread's random source, generate a question, then compare its prompt, choices and
 * signature with the scratch values left by that build. The later tests call the shared builders
 * directly or run a whole set through the controller.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "math/display/MVerticalList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "model/MGeneratorThreadController.h"
#include "model/MPreferences.h"
#include "model/MRegenerateThreadController.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/counting/MPermutationsZPCGenerator.h"
#include "questiontypes/counting/MPermutationsZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// Named: the suite's sources share one unity build.
namespace permutationsgeneratortest {

using Generator = MPermutationsZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, size index, kind, expressions, repeats.
std::unique_ptr<Generator> permutationsSet(const Values& saved)
{
    auto set = std::make_unique<Generator>();
    set->setOptionValues(saved);
    set->pushOptions();
    return set;
}

// Builds a record with a schema and field values of the test's choosing. The settings are the tail
// of a generator's record, so that tail is cut off and replaced by the schema and then the fields,
// which must come in saved order.
QByteArray permutationsRecord(const std::vector<int>& fields, int schema)
{
    Generator source;
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    // Only the length of the fingerprint matters here: it tells how many bytes at the end belong
    // to the settings.
    return record.left(record.size() - own.size()) + storeToBytes([&](CArchive& ar) {
               ar.writeInt(schema);
               for (int value : fields)
                   ar.writeInt(value);
           });
}

std::string typedOf(const MMathList& list)
{
    return list.typedText().c_str();
}

// Reads a choice as a number with its commas dropped, so "1,680" gives 1680 and a minus sign
// survives. stoll throws when the text does not start with a number, so a choice of plain words
// fails the test.
long long groupedValue(const MMathList& list)
{
    std::string text = typedOf(list);
    std::string digits;
    for (char c : text) {
        if (c != ',')
            digits += c;
    }
    return std::stoll(digits);
}

// Arrangements of r items out of n, the product of r factors going down from n: (7, 3) gives 7 * 6
// * 5 = 210, and r = 0 gives 1.
long long fallingFactorial(int n, int r)
{
    long long value = 1;
    for (int i = 0; i < r; ++i)
        value *= n - i;
    return value;
}

// Selections of r items out of n. Multiplying before dividing keeps each division exact, as the
// value after step i is itself a whole count of selections: for (5, 2) it goes 1 * 4 / 1 = 4, then
// 4 * 5 / 2 = 10.
long long choose(int n, int r)
{
    long long value = 1;
    for (int i = 1; i <= r; ++i)
        value = value * (n - r + i) / i;
    return value;
}

// A damaged file holds ints the panel never offers: each is put into the
// panel's range, and the set then builds questions of the kind it shows.
TEST(PermutationsGeneratorTest, LoadedOptionsAreClampedIntoThePanelsRanges)
{
    struct Case
    {
        std::vector<int> stored;
        Values loaded;
    };
    // The limit of the size index depends on the kind after clamping. In the last row kind -3
    // becomes 0, whose slider ends at 3, so index 4 becomes 3; in the row before it kind 7 becomes
    // 2, whose slider ends at 9, so 40 becomes 9. Flags above 1 become 1, negative values become
    // 0, and the repeat mode stops at 2.
    const std::vector<Case> cases = {
        {{1, 7, 1, 1, 2}, {1, 7, 1, 1, 2}},
        {{0, 3, 0, 0, 0}, {0, 3, 0, 0, 0}},
        {{0, -4, 1, 0, 1}, {0, 0, 1, 0, 1}},
        {{5, 12, 0, 9, -2}, {1, 3, 0, 1, 0}},
        {{-1, 40, 7, 0, 3}, {0, 9, 2, 0, 2}},
        {{0, 4, -3, 0, 1}, {0, 3, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "record " << c.stored[0] << "," << c.stored[1] << "," << c.stored[2]);
        Generator set;
        QByteArray bytes = permutationsRecord(c.stored, 1);
        CArchive ar(&bytes, CArchive::Load);
        set.serialize(ar);
        EXPECT_EQ(set.optionValues(), c.loaded);
        // The live options follow, and a question comes of the loaded kind.
        EXPECT_EQ(set.liveOptions().complexity, c.loaded[2]);
        threadSrand(11);
        std::unique_ptr<MExpQuestion> first = set.generateQuestion();
        ASSERT_NE(first, nullptr);
        std::unique_ptr<MExpQuestion> second = set.generateQuestion();
        ASSERT_NE(second, nullptr);
        // Slot 1 of the signature is 1000 for a listing and something else for the other kinds, so
        // it tells which kind was really built.
        const int code = first->signature()[1];
        if (c.loaded[2] == 0) {
            EXPECT_EQ(code, 1000);
        } else {
            EXPECT_NE(code, 1000);
        }
    }
    // Schema 2 is newer than the schema 1 loaded above, and must be refused even though its fields
    // are all in range.
    Generator set;
    QByteArray newer = permutationsRecord({0, 4, 1, 0, 1}, 2);
    CArchive ar(&newer, CArchive::Load);
    EXPECT_THROW(set.serialize(ar), MLoadingFutureVersionException);
}

TEST(PermutationsGeneratorTest, TheRecordKeepsTheExpressionsFlagBeforeTheRepeatMode)
{
    std::unique_ptr<Generator> set = permutationsSet({1, 6, 1, 1, 2});
    QByteArray own = set->settingsFingerprint();
    CArchive ar(&own, CArchive::Load);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i)
        ints.push_back(ar.readInt());
    // The schema comes first, then the five options. Expressions and repeats hold different
    // values, 1 and 2, so swapping the two would show.
    EXPECT_EQ(ints, (std::vector<int>{1, 1, 6, 1, 1, 2}));
}

TEST(PermutationsGeneratorTest, SizesAndLabelsFollowTheKindAndSlider)
{
    struct Case
    {
        int kind;
        int index;
        int size;
        const char* label;
    };
    // The same index means a different size for each kind. A listing uses the index itself and
    // labels it with a range; a word has index + 3 letters; counting starts at 4 and reaches 10 at
    // index 6, but then takes wider steps, with 12 at index 7 and 20 at index 9.
    const std::vector<Case> cases = {
        {0, 0, 0, "1 - 9"},  {0, 1, 1, "10 - 19"}, {0, 2, 2, "20 - 29"}, {0, 3, 3, "30+"},
        {1, 0, 4, "4"},      {1, 4, 8, "8"},       {1, 6, 10, "10"},     {1, 7, 12, "12"},
        {1, 9, 20, "20"},    {2, 0, 3, "3"},       {2, 4, 7, "7"},       {2, 9, 12, "12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Generator::sizeForSlider(c.kind, c.index), c.size) << c.kind << " " << c.index;
        EXPECT_STREQ(Generator::sizeLabel(c.kind, c.index).c_str(), c.label) << c.kind << " " << c.index;
    }
}

TEST(PermutationsGeneratorTest, WordCountsDivideByTheFactorialsOfRepeatedLetters)
{
    struct Case
    {
        const char* word;
        int count;
        int plain; // over the counts instead of their factorials
    };
    // BANANA has three As and two Ns: 720 / (3! * 2!) = 60, while dividing by the counts
    // themselves gives 720 / (3 * 2) = 120. The two agree while no letter occurs more than twice,
    // as in EEL and QUEUE. Twelve different letters give 12! = 479001600, which still fits a
    // 32-bit int; 13! would not.
    const std::vector<Case> cases = {
        {"CAT", 6, 6},          {"EEL", 3, 3},         {"BANANA", 60, 120}, {"ASSESSOR", 1680, 10080},
        {"QUEUE", 30, 30},      {"AMBIDEXTROUS", 479001600, 479001600},   {"FEEBLENESSES", 665280, 31933440},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Generator::wordArrangements(CString(c.word), false), c.count) << c.word;
        EXPECT_EQ(Generator::wordArrangements(CString(c.word), true), c.plain) << c.word;
    }
}

// Counting: n and r drawn within the size, the count within the size's
// floor and ceiling, the answer the prompt's value, the selections' count
// among the wrong answers, grouped with commas.
TEST(PermutationsGeneratorTest, CountingAnswersAreThePromptsValueWithinTheSizesBounds)
{
    for (int index = 0; index < 10; ++index) {
        for (int expressions : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "index " << index << " expressions " << expressions);
            std::unique_ptr<Generator> set = permutationsSet({1, index, 1, expressions, 1});
            const int size = Generator::sizeForSlider(1, index);
            // The bounds follow from half the size. Size 8 gives 10 * 9 * 8 * 7 = 5040 as the
            // ceiling and 5040 / 45 = 112 as the floor; size 4 gives 90 and 2.
            const long long ceiling = fallingFactorial(10, size / 2);
            std::set<int> variants;
            for (uint32_t seed = 1; seed <= 40; ++seed) {
                threadSrand(seed);
                std::unique_ptr<MExpQuestion> question = set->generateQuestion();
                ASSERT_NE(question, nullptr);
                // Read after generateQuestion, since n, r and the answer must be those of the
                // question just built.
                const countingtwins::Scratch& w = set->scratch();
                EXPECT_GE(w.n, 2);
                EXPECT_LE(w.n, size);
                EXPECT_GE(w.r, 1);
                EXPECT_LE(w.r, w.n);
                const long long count = fallingFactorial(w.n, w.r);
                EXPECT_GE(count, ceiling / 45);
                EXPECT_LE(count, ceiling);
                const MExpression* prompt = question->prompt().singleExpression();
                ASSERT_NE(prompt, nullptr);
                double value = 0;
                // Evaluates a copy, so the question's own prompt stays untouched.
                ASSERT_TRUE(MExpression(*prompt).evaluate(&value));
                const MMathList* answer = question->choice(question->correctIndex());
                EXPECT_EQ(groupedValue(*answer), (long long)value);
                EXPECT_EQ(w.answerValue, (long long)value);
                if (std::abs(value) >= 1000) {
                    EXPECT_NE(typedOf(*answer).find(','), std::string::npos);
                }
                // Slot 3 tells the prompt's variants apart: the 40 seeds must give a single value
                // without expressions and more than one with them.
                variants.insert(question->signature()[3]);
                // With expressions on, the prompt may hold more than the bare count, so its value
                // need not equal the count of n and r.
                if (!expressions) {
                    EXPECT_EQ((long long)value, count);
                }
                bool candidateShown = false;
                // Looks for the answer of someone who ignores order: n = 5, r = 2 gives 10
                // selections against 20 arrangements. The correct choice is searched too, so for r
                // = 1 in a plain question, where both counts equal n, the answer itself satisfies
                // this.
                for (int i = 0; i < question->numChoicesAvailable(); ++i)
                    candidateShown = candidateShown || groupedValue(*question->choice(i)) == choose(w.n, w.r);
                EXPECT_TRUE(candidateShown || choose(w.n, w.r) == (long long)value);
                EXPECT_EQ(question->numChoicesAvailable(), 5);
            }
            EXPECT_EQ(variants.size() > 1, expressions == 1);
        }
    }
}

TEST(PermutationsGeneratorTest, WordsFollowTheRepeatModeAndTheSize)
{
    for (int mode = 0; mode < 3; ++mode) {
        for (int index : {0, 4, 9}) {
            std::unique_ptr<Generator> set = permutationsSet({1, index, 2, 0, mode});
            // Matches sizeForSlider for words, so the indexes 0, 4 and 9 ask for 3, 7 and 12
            // letters.
            const int size = index + 3;
            int repeated = 0;
            for (uint32_t seed = 1; seed <= 40; ++seed) {
                threadSrand(seed);
                std::unique_ptr<MExpQuestion> question = set->generateQuestion();
                ASSERT_NE(question, nullptr);
                const std::string word = typedOf(question->prompt());
                // A word may be one letter shorter or longer than the size, but stays within 3 to
                // 12 letters: size 3 allows 3 or 4, size 7 allows 6 to 8, size 12 allows 11 or 12.
                EXPECT_GE(int(word.size()), std::max(size - 1, 3)) << word;
                EXPECT_LE(int(word.size()), std::min(size + 1, 12)) << word;
                // A set keeps one of each letter, so it is smaller than the word exactly when some
                // letter repeats.
                const bool repeats = std::set<char>(word.begin(), word.end()).size() < word.size();
                repeated += repeats ? 1 : 0;
                EXPECT_EQ(groupedValue(*question->choice(question->correctIndex())),
                          Generator::wordArrangements(CString(word.c_str()), false));
                // For words, slot 1 of the signature is the hash of the word, so different words
                // normally count as different questions.
                EXPECT_EQ(question->signature()[1], CString(word.c_str()).simpleHash());
            }
            // Mode 0 must never repeat a letter and mode 2 must do so for every seed. Mode 1 mixes
            // both: between 16 and 39 of the 40 words have a repeat.
            if (mode == 0) {
                EXPECT_EQ(repeated, 0);
            } else if (mode == 2) {
                EXPECT_EQ(repeated, 40);
            } else {
                EXPECT_GT(repeated, 15);
                EXPECT_LT(repeated, 40);
            }
        }
    }
}

// Listing: the pairs of each size, the prompt's suffix only when fewer than
// all are taken, at most three choices (two for a pair of items).
TEST(PermutationsGeneratorTest, ListingQuestionsTakeThePairsOfTheirSize)
{
    // Each code is n * 1000 + r, and the pairs are grouped by how many arrangements they have,
    // matching the slider's labels. (2, 2), (3, 2) and (3, 3) give 2, 6 and 6, within 1 - 9; (4,
    // 2) gives 12; (4, 3), (4, 4) and (5, 2) give 24, 24 and 20; (6, 2) gives 30.
    const std::map<int, std::set<int>> pairs = {
        {0, {2002, 3002, 3003}}, {1, {4002}}, {2, {4003, 4004, 5002}}, {3, {6002}}};
    for (const auto& [index, wanted] : pairs) {
        std::unique_ptr<Generator> set = permutationsSet({1, index, 0, 0, 1});
        std::set<int> seen;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            const countingtwins::Scratch& w = set->scratch();
            seen.insert(question->signature()[3]);
            const std::string prompt = typedOf(question->prompt());
            EXPECT_EQ(prompt.find("taken") != std::string::npos, w.r < w.n) << prompt;
            EXPECT_EQ(question->numChoicesAvailable(), w.n == 2 ? 2 : 3) << prompt;
            EXPECT_LE(question->numChoicesShown(), question->numChoicesAvailable());
            EXPECT_EQ(question->spaceAfter(), 400);
        }
        // Equality works both ways: no seed may draw a pair of another size, and the 60 seeds
        // together must reach every pair of this one.
        EXPECT_EQ(seen, wanted) << index;
    }
}

// A listing set of (4, 2) holds three questions, one per family code: a run
// asking for five ends with three, as the window reports when possibilities
// are exhausted.
TEST(PermutationsGeneratorTest, ARunAskingForMoreListingsThanExistEndsShortOfItsTotal)
{
    threadSrand(5);
    std::unique_ptr<Generator> set = permutationsSet({0, 1, 0, 0, 1});
    MRegenerateThreadController controller(0);
    // No run can report -1, so a finished signal that never came would show in the checks below.
    int completed = -1;
    int total = -1;
    // The lambda writes to locals by reference, which works because the counts are read, and the
    // controller destroyed, before those locals go out of scope.
    QObject::connect(&controller, &MGeneratorThreadController::finished, [&](int made, int asked) {
        completed = made;
        total = asked;
    });
    controller.addJob(set.get(), 5);
    controller.startSync();
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(total, 5);
    EXPECT_EQ(set->questionCount(), 3);
}

// The wrong numbers of a count near zero, or of a size too small to divide
// by, still come and differ from the answer.
TEST(PermutationsGeneratorTest, WrongCountsOfEveryCountAreBoundedAndWhole)
{
    // Zero, negative and very small inputs are mixed with ordinary counts on purpose. A positive
    // count must never get a negative wrong answer; for the others only the lower bound of
    // -1000000 holds.
    for (int x : {-3, 0, 1, 2, 90, 1000, 5040}) {
        for (int size : {-2, 0, 2, 4, 20}) {
            for (uint32_t seed = 1; seed <= 20; ++seed) {
                threadSrand(seed);
                const MMathList wrong = countingtwins::makeWrongCount(x, size, 10);
                const long long w = groupedValue(wrong);
                EXPECT_GE(w, -1000000) << x << " " << size;
                if (x > 0) {
                    EXPECT_GE(w, 0) << x << " " << size;
                }
            }
        }
    }
}

} // namespace permutationsgeneratortest

namespace permutationsgeneratortest {

// The value form of the permutation node is the node the typed call gives.
TEST(PermutationsGeneratorTest, ThePermutationNodeIsTheOneTypedTextGives)
{
    // The expected values are 7 * 6 * 5 = 210, 5! = 120 and, for a single item taken, n itself.
    for (const auto& [n, r, value] : std::vector<std::tuple<int, int, double>>{{7, 3, 210}, {5, 5, 120}, {9, 1, 9}}) {
        MExpression built = MExpression::perm(MExpression(n), MExpression(r));
        const MExpression typed(CString(("perm(" + std::to_string(n) + ", " + std::to_string(r) + ")").c_str()));
        // Each call gets its own CString, so neither text can overwrite the other while the two
        // are compared.
        CString a;
        CString b;
        EXPECT_STREQ(built.typedText(a).c_str(), MExpression(typed).typedText(b).c_str());
        // Building the node must not work it out: it stays a permutation of 7 and 3 instead of
        // turning into 210.
        EXPECT_EQ(built.simplifyState(), StateNotSimplified);
        double got = 0;
        ASSERT_TRUE(MExpression(built).evaluate(&got));
        EXPECT_DOUBLE_EQ(got, value);
    }
}

} // namespace permutationsgeneratortest

namespace permutationsgeneratortest {

// A listing offers only the answer and its candidates: with none left, the
// question cannot be completed and the build fails, so that the set's
// bounded builds (and the controller) see it as a failure, never as a
// question of one choice.
TEST(PermutationsGeneratorTest, AListingWithoutCandidatesFailsItsQuestion)
{
    // Sets up by hand what generateQuestion otherwise prepares: the items and their noun, then the
    // pair (3, 2), then the listing itself. The wrong answers end up as candidates in the set, not
    // in the scratch.
    Generator set;
    countingtwins::Scratch work;
    threadSrand(4);
    countinglistings::chooseListItems(work.items, work.noun);
    work.n = 3;
    work.r = 2;
    countingtwins::buildListing(set, work, true, true);
    ASSERT_EQ(set.candidateCount(), 2);
    const countingtwins::Assembly parts{Generator::kTypeCode, countingtwins::Listing, true, 0};
    std::unique_ptr<MExpQuestion> question = countingtwins::assembleQuestion(set, work, parts, 10);
    ASSERT_NE(question, nullptr);
    // Two candidates and the answer make three choices.
    EXPECT_EQ(question->numChoicesAvailable(), 3);
    set.clearCandidates();
    // Same scratch and same parts as the successful call above, so the empty candidate list alone
    // causes the null result.
    EXPECT_EQ(countingtwins::assembleQuestion(set, work, parts, 10), nullptr);
}

} // namespace permutationsgeneratortest
