/*
 * Checks a set of counting-probability questions: how its saved options load, what its generated
 * questions contain, and how its panel and form behave. The generator tests store option values,
 * push them, seed the thread's random numbers and then read the question's signature and the typed
 * text of its choices. Expected percents are worked out here in whole thousandths, independently
 * of the generator's own rounding. The panel tests go the other way, from clicks on named controls
 * back to the set's option values.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "model/MExpQuestion.h"
#include "model/OvForm.h"
#include "model/OvFormRegistry.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/probability/CountingProbabilityProblems.h"
#include "questiontypes/probability/MCombinatoricsProbabilityZPCGenerator.h"
#include "questiontypes/probability/MCombinatoricsProbabilityZPCOptions.h"
#include "support/ArchiveTestSupport.h"
#include "support/PanelTestFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>
#include <regex>
#include <set>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace combinatoricsprobabilitytest {

using Generator = MCombinatoricsProbabilityZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, complexity, exact answer.
std::unique_ptr<Generator> probabilitySet(const Values& saved)
{
    // The values have to be stored before pushOptions(), which hands on what the set holds at that
    // moment.
    auto set = std::make_unique<Generator>();
    set->setOptionValues(saved);
    set->pushOptions();
    return set;
}

// Makes a saved record with chosen settings out of a real one. The set's own settings are the last
// bytes of its serialized form, as many as settingsFingerprint() returns, so cutting that length
// keeps the part before them intact. The new tail is the schema number followed by the fields,
// each written as an int.
QByteArray probabilityRecord(const std::vector<int>& fields, int schema)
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

std::string typedChoice(const MExpQuestion& question, int index)
{
    return question.choice(index)->typedText().c_str();
}

// 100 a / b in thousandths, rounded half up, and whether it is exact.
std::pair<long long, bool> thousandths(long long a, long long b)
{
    // The factor is 100 for percent times 1000 for three places. For 1/64 it gives 100000 / 64 =
    // 1562 with a rest of 32; twice the rest reaches 64, so the result is 1563 and not exact.
    const long long scaled = a * 100000;
    const long long whole = scaled / b;
    const long long rest = scaled % b;
    return {whole + (2 * rest >= b ? 1 : 0), rest == 0};
}

long long chooseCount(int n, int k)
{
    long long value = 1;
    // Multiplying before dividing keeps each step whole, because after step i the value is itself
    // a binomial coefficient. For n = 5 and k = 2 it runs 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10. With
    // k = 0 the loop is skipped and the result is 1.
    for (int i = 1; i <= k; ++i)
        value = value * (n - k + i) / i;
    return value;
}

std::string thousandthsText(long long value)
{
    std::string text = std::to_string(value / 1000);
    // Adding 1000 and dropping the first digit keeps leading zeros: 12050 leaves 50, then 1050,
    // then "050", which is trimmed to "05" and gives 12.05.
    std::string places = std::to_string(1000 + value % 1000).substr(1);
    while (!places.empty() && places.back() == '0')
        places.pop_back();
    // A whole percent loses all its places and its point as well, so 65000 becomes "65".
    return places.empty() ? text : text + "." + places;
}

TEST(CombinatoricsProbabilityTest, LoadedOptionsAreClampedIntoThePanelsValues)
{
    struct Case
    {
        std::vector<int> stored;
        Values loaded;
    };
    // The complexity goes to the nearer end of 0 to 7, so -4 loads as 0 and 12 as 7. The two flags
    // become 1 for the nonzero values 5 and -2.
    const std::vector<Case> cases = {
        {{1, 7, 1}, {1, 7, 1}},  {{0, 3, 0}, {0, 3, 0}},   {{0, -4, 0}, {0, 0, 0}},
        {{0, 12, 0}, {0, 7, 0}}, {{5, 2, -2}, {1, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored[0] << "," << c.stored[1] << "," << c.stored[2]);
        Generator set;
        QByteArray bytes = probabilityRecord(c.stored, 1);
        CArchive ar(&bytes, CArchive::Load);
        set.serialize(ar);
        EXPECT_EQ(set.optionValues(), c.loaded);
        // Loading has to reach the live options too, not just the stored values.
        EXPECT_EQ(set.liveOptions().m_nComplexity, c.loaded[1]);
        threadSrand(13);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->signature()[0], Generator::kTypeCode);
    }
    Generator set;
    // The three fields are all within range, so only the schema number 2 can be the reason for the
    // exception.
    QByteArray newer = probabilityRecord({0, 1, 0}, 2);
    CArchive ar(&newer, CArchive::Load);
    EXPECT_THROW(set.serialize(ar), MLoadingFutureVersionException);
}

// A live value the panel cannot hold (as a damaged record once left) still
// resolves to a kind.
TEST(CombinatoricsProbabilityTest, AnOutOfRangeLiveComplexityStillBuildsAQuestion)
{
    // -1 and 8 lie directly outside the range 0 to 7 that loading keeps to.
    for (int complexity : {-1, 8, 1000}) {
        Generator set;
        set.liveOptions().m_nComplexity = complexity;
        threadSrand(5);
        const int resolved = set.resolvedComplexity();
        EXPECT_GE(resolved, 0);
        // The bound is strict because the result must be a concrete kind, not the "any" choice
        // again.
        EXPECT_LT(resolved, countingprobability::AnyKind);
        EXPECT_NE(set.generateQuestion(), nullptr) << complexity;
    }
}

TEST(CombinatoricsProbabilityTest, OnlyTheTwoFormatsOfAProbabilityAreTaken)
{
    struct Case
    {
        int format;
        bool taken;
        int multipleChoice;
    };
    // The set starts as multiple choice, so format 9 has to change the option to 0, while the
    // refused 10 and 11 must leave the 1 as it was.
    const Case cases[] = {{8, true, 1}, {9, true, 0}, {10, false, 1}, {11, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        std::unique_ptr<Generator> set = probabilitySet({1, 0, 0});
        EXPECT_EQ(set->setAnswerFormat(c.format), c.taken);
        EXPECT_EQ(set->optionValues()[0], c.multipleChoice);
        EXPECT_EQ(set->liveOptions().m_bMultipleChoice, c.multipleChoice);
    }
}

// Exactly k heads in n flips: the correct choice is C(n, k) / 2^n as a
// reduced fraction, = its percent when three places hold it, else ≈ the
// percent rounded half up; without the exact answer, the percent alone.
TEST(CombinatoricsProbabilityTest, TheCorrectChoiceIsTheFairTrialsPercent)
{
    // The groups are the numerator, the denominator, the sign and the percent. In typed text the
    // approximate sign is written ~=.
    const std::regex withExact(R"(\[(\d+) / (\d+) (=|~=) ([0-9.]+)\]%)");
    const std::regex percentOnly(R"(\[([0-9.]+)\]%)");
    std::set<bool> signs;
    for (int exact : {0, 1}) {
        std::unique_ptr<Generator> set = probabilitySet({1, countingprobability::FairExactly, exact});
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            // For this kind, places 4 and 5 of the signature hold the number of flips and the
            // number of heads.
            const auto& s = question->signature();
            const int n = s[4];
            const int k = s[5];
            long long a = chooseCount(n, k);
            long long b = 1LL << n;
            // The generator shows a reduced fraction, so the expected one is reduced too: C(4, 2)
            // / 2^4 is 6/16 and becomes 3/8.
            const long long common = std::gcd(a, b);
            a /= common;
            b /= common;
            const auto [percent, whole] = thousandths(a, b);
            const std::string shown = typedChoice(*question, question->correctIndex());
            std::smatch match;
            if (exact) {
                ASSERT_TRUE(std::regex_match(shown, match, withExact)) << shown;
                EXPECT_EQ(std::stoll(match[1]), a);
                EXPECT_EQ(std::stoll(match[2]), b);
                EXPECT_EQ(match[3] == "=", whole) << shown;
                EXPECT_EQ(match[4].str(), thousandthsText(percent));
                signs.insert(whole);
            } else {
                ASSERT_TRUE(std::regex_match(shown, match, percentOnly)) << shown;
                EXPECT_EQ(match[1].str(), thousandthsText(percent));
            }
        }
    }
    // Both signs must have turned up among the 60 seeds, or one of the two forms would have gone
    // untested.
    EXPECT_EQ(signs.size(), 2u);
}

// The half-up rounding of the percent is exact: 1/64 is 1.5625 %.
TEST(CombinatoricsProbabilityTest, PercentsRoundHalfUpExactly)
{
    struct Case
    {
        int numerator;
        int denominator;
        long long thousandths;
        bool exact;
    };
    // 1/64 is the tie, 1562.5 thousandths, which goes up. 247/256 is 96484.375 and goes down,
    // while 1/56 is about 1785.7 and goes up. 5/16 and 21/32 are exact because their denominators
    // divide 100000.
    const Case cases[] = {
        {1, 64, 1563, false}, {5, 16, 31250, true}, {1, 56, 1786, false}, {247, 256, 96484, false},
        {21, 32, 65625, true}, {1, 3, 33333, false},
    };
    for (const Case& c : cases) {
        const Generator::Percent percent =
            Generator::percentOf(MExpression(c.numerator) / MExpression(c.denominator));
        EXPECT_TRUE(percent.valid);
        EXPECT_EQ(percent.thousandths, c.thousandths) << c.numerator << "/" << c.denominator;
        EXPECT_EQ(percent.exact, c.exact) << c.numerator << "/" << c.denominator;
    }
}

// A probability without a value is refused rather than shown as a percent.
TEST(CombinatoricsProbabilityTest, AChoiceWithoutAValueIsRefused)
{
    // Building the quotient does not fail by itself; the missing value shows only when a percent
    // is asked for.
    const MExpression undefined = MExpression(1) / MExpression(0);
    EXPECT_FALSE(Generator::percentOf(undefined).valid);
    MExpQuestion question;
    EXPECT_FALSE(Generator::setProbabilityChoice(question, 0, undefined, true, false));
    EXPECT_FALSE(Generator::setProbabilityChoice(question, 0, undefined, true, true));
    // The same question and place accept a proper probability after the two refusals, so a refused
    // choice leaves the question usable.
    EXPECT_TRUE(Generator::setProbabilityChoice(question, 0, MExpression(1) / MExpression(8), true, true));
    EXPECT_EQ(typedChoice(question, 0), "[1 / 8 = 12.5]%");
}

// Five choices of every kind, no two with the same percent, the set's
// texts and its spacing in either format.
TEST(CombinatoricsProbabilityTest, EveryKindFillsFiveChoicesOfDifferentPercents)
{
    // Anchored at the end, the pattern takes the last number before the bracket, so it fits
    // choices with and without the fraction in front.
    const std::regex percentAtEnd(R"(([0-9.]+)\]%$)");
    for (int complexity = 0; complexity < countingprobability::kComplexityCount; ++complexity) {
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "kind " << complexity << " mc " << multipleChoice);
            // The exact answer is on for the odd kinds and off for the even ones, which covers
            // both forms without doubling the runs.
            std::unique_ptr<Generator> set = probabilitySet({multipleChoice, complexity, complexity % 2});
            for (uint32_t seed = 1; seed <= 25; ++seed) {
                threadSrand(seed);
                std::unique_ptr<MExpQuestion> question = set->generateQuestion();
                ASSERT_NE(question, nullptr);
                EXPECT_EQ(question->numChoicesAvailable(), 5);
                // The percents are compared as shown text, so two probabilities that differ but
                // round to the same three places count as a repeat and make the set smaller than
                // five.
                std::set<std::string> percents;
                for (int i = 0; i < 5; ++i) {
                    const std::string shown = typedChoice(*question, i);
                    std::smatch match;
                    ASSERT_TRUE(std::regex_search(shown, match, percentAtEnd)) << shown;
                    percents.insert(match[1]);
                }
                EXPECT_EQ(percents.size(), 5u);
                EXPECT_EQ(question->spaceAfter(), Generator::kSpacing);
                EXPECT_EQ(question->answerFormat(),
                          multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
            }
            EXPECT_STREQ(set->effectiveDirections().c_str(), "Find the probability of each event.");
            EXPECT_STREQ(set->description().c_str(), "Probability with Combinatorics");
        }
    }
}

// "Any" draws its kind per question: one set holds every family and every
// variant; "one selection" is a permutation or a combination.
TEST(CombinatoricsProbabilityTest, AnyMixesEveryKindAndOneSelectionBothFamilies)
{
    std::unique_ptr<Generator> any = probabilitySet({0, countingprobability::AnyKind, 0});
    std::set<std::pair<int, int>> kinds;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = any->generateQuestion();
        ASSERT_NE(question, nullptr);
        const auto& s = question->signature();
        // Family, and the variant of the families that have one.
        kinds.insert({s[2], s[2] >= countingprobability::Selection ? s[3] : -1});
    }
    // Comparing the whole set checks both directions: each of the eight pairs must occur, and no
    // other may. The seeds are fixed, so a change in how the generator draws can alter which pairs
    // the 300 questions reach.
    EXPECT_EQ(kinds, (std::set<std::pair<int, int>>{{0, -1}, {1, -1}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}}));

    std::unique_ptr<Generator> one = probabilitySet({0, countingprobability::OneSelection, 0});
    std::set<int> families;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = one->generateQuestion();
        ASSERT_NE(question, nullptr);
        families.insert(question->signature()[2]);
    }
    EXPECT_EQ(families, (std::set<int>{0, 1}));
}

// Runs the panel of a question set through its named controls, with the set's values already on
// display when a test begins.
class CombinatoricsProbabilityPanelTest : public paneltest::PanelFixture<MCombinatoricsProbabilityZPCGenerator>
{
protected:
    // The push has to come first, because updateData(false) fills the controls from what the panel
    // holds.
    void SetUp() override
    {
        m_set.pushOptions();
        panel().updateData(false);
    }
};

// The presets choose the kind alone: the exact answers and the format stay.
TEST_F(CombinatoricsProbabilityPanelTest, PresetsSetTheKindAlone)
{
    // The buttons stand in the order of their complexity values, so the place of the 1 in a states
    // string equals the complexity: "00010000" is 3.
    const char* const kinds[] = {"radioButtonPermutations", "radioButton5050", "radioButton",
                                 "radioButtonHardercombinations", "radioButton_2", "radioButtonBinomial",
                                 "radioButtonBinomialLeastMost", "radioButtonAny"};
    // Starting from the last button means that each preset, the first one included, has to move
    // the selection.
    choose("radioButtonAny");
    choose("checkBoxExactAnswer");
    choose("multipleChoice");
    struct Case
    {
        const char* preset;
        const char* states;
        int complexity;
    };
    // The order matters for the end of the test: easy comes last, so the values pulled back carry
    // complexity 0 between the two untouched 1s.
    const Case cases[] = {
        {"hard", "00010000", 3},
        {"medium", "01000000", 1},
        {"easy", "10000000", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        click(c.preset);
        EXPECT_EQ(states({kinds[0], kinds[1], kinds[2], kinds[3], kinds[4], kinds[5], kinds[6], kinds[7]}),
                  c.states);
        EXPECT_EQ(states({"checkBoxExactAnswer", "multipleChoice"}), "11");
        EXPECT_EQ(panel().m_nComplexity, c.complexity);
    }
    // Up to here only the panel was looked at; pulling shows that the same choices arrive in the
    // set's saved values.
    ASSERT_TRUE(m_set.pullOptions());
    EXPECT_EQ(m_set.optionValues(), (Values{1, 0, 1}));
}

TEST(CombinatoricsProbabilityPanelFormTest, TheFormRecordsNameEveryControlInTheirOrder)
{
    MCombinatoricsProbabilityZPCGenerator set;
    MCombinatoricsProbabilityZPCOptions* panel = set.options();
    OvForm* form = findRegisteredForm(panel);
    ASSERT_NE(form, nullptr);
    QStringList names;
    paneltest::collectRecordNames(*form, names);
    // The list is compared in order, so adding, moving or renaming a control in the form means
    // changing it here as well.
    EXPECT_EQ(names, (QStringList{"numQuestionsLabel", "quantity", "ok", "addContinue", "cancel", "presetsGroup",
                                  "easy", "medium", "hard", "typeGroup", "freeResponse", "multipleChoice", "groupBox",
                                  "checkBoxExactAnswer", "groupBox_Complexity", "radioButtonPermutations",
                                  "radioButton5050", "radioButton", "radioButtonHardercombinations", "radioButton_2",
                                  "radioButtonBinomial", "radioButtonBinomialLeastMost", "radioButtonAny",
                                  "directions"}));
    EXPECT_TRUE(form->bindWidgets(panel).isEmpty());
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Probability with Combinations and Permutations"));
}

} // namespace combinatoricsprobabilitytest
