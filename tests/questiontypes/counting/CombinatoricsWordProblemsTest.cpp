/*
 * Checks a question generator that tells permutations from combinations and counts them, together
 * with its options panel. The tests set option values directly, load hand-made archive records or
 * work the panel's controls, then seed the thread's random source and generate questions. Expected
 * counts are worked out apart from the generator, from the n and r it reports after each draw.
 * Those getters describe the latest question, so they are read between one generateQuestion call
 * and the next. The panel tests follow values the other way, from the controls into the set,
 * through an archive and back to a button.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "model/MPreferences.h"
#include "model/OvForm.h"
#include "model/OvFormRegistry.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/counting/CountingTwins.h"
#include "questiontypes/counting/MCombinatoricsWordProblemsZPCGenerator.h"
#include "questiontypes/counting/MCombinatoricsWordProblemsZPCOptions.h"
#include "support/ArchiveTestSupport.h"
#include "support/PanelTestFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace combinatoricswordstest {

using Generator = MCombinatoricsWordProblemsZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, complexity, which scenarios.
std::unique_ptr<Generator> wordsSet(const Values& saved)
{
    // The values go into the set first and pushOptions then hands them to the panel. Pushed before
    // they were set, the panel would receive the defaults.
    auto set = std::make_unique<Generator>();
    set->setOptionValues(saved);
    set->pushOptions();
    return set;
}

// Makes a record whose shared front part is real and whose last part is chosen by the test. The
// settings fingerprint has the same length as the type's own tail of the record, so that many
// bytes are cut off and the given schema and fields are written in their place. This lets a test
// store values that the panel could not produce.
QByteArray wordsRecord(const std::vector<int>& fields, int schema)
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

std::string wordsTyped(const MMathList& list)
{
    return list.typedText().c_str();
}

// Counted here by the product formulas; -1 past the int range.
long long wordsCount(bool combination, int n, int r)
{
    // For combinations, step i holds C(n - r + i, i), so the division by i leaves no remainder.
    // C(5, 2) runs 4, then 4 * 5 / 2 = 10, while P(5, 2) runs 4, then 20.
    long long value = 1;
    for (int i = 1; i <= r; ++i) {
        value = combination ? value * (n - r + i) / i : value * (n - r + i);
        // The running value does not shrink from step to step for r up to n, so once it passes
        // INT_MAX the final count would too. Stopping here also keeps the next product within long
        // long.
        if (value > INT_MAX)
            return -1;
    }
    return value;
}

std::string wordsGrouped(long long value)
{
    // Commas go in from the right, so an insertion does not move the places still to come. For
    // 1234567 they enter at 4 and then at 1, giving 1,234,567; three digits start at 0 and get
    // none.
    std::string digits = std::to_string(value);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(size_t(at), ",");
    return digits;
}

// Each out-of-range field is pulled to the nearest end of its range: complexity -3 becomes 0 and 9
// becomes 2, and a multiple choice flag of 7 becomes 1. The choice count then shows that the
// clamped complexity is the one used, with two choices when just the type is asked and five
// otherwise.
TEST(CombinatoricsWordProblemsTest, LoadedOptionsAreClampedIntoThePanelsRanges)
{
    struct Case
    {
        std::vector<int> stored;
        Values loaded;
        int choices;
    };
    // A negative complexity once made every answer the bare word, so that
    // five choices could never be found.
    const std::vector<Case> cases = {
        {{1, -3, 2}, {1, 0, 2}, 2},
        {{1, 9, -1}, {1, 2, 0}, 5},
        {{7, 1, 5}, {1, 1, 2}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored[1] << "," << c.stored[2]);
        Generator set;
        QByteArray bytes = wordsRecord(c.stored, 1);
        CArchive ar(&bytes, CArchive::Load);
        set.serialize(ar);
        EXPECT_EQ(set.optionValues(), c.loaded);
        threadSrand(11);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->numChoicesAvailable(), c.choices);
    }
    Generator set;
    // Schema 1 loads above, while schema 2 has to be refused even though its fields are all in
    // range.
    QByteArray newer = wordsRecord({0, 1, 2}, 2);
    CArchive ar(&newer, CArchive::Load);
    EXPECT_THROW(set.serialize(ar), MLoadingFutureVersionException);
}

TEST(CombinatoricsWordProblemsTest, TheAnswerIsTheWordTheCountOrBoth)
{
    struct Case
    {
        int complexity;
        bool combination;
        // Handed straight to answerList, so no scenario has to come out at this count. In the
        // first row the 10 must leave no trace in the answer.
        int number;
        const char* answer;
        const char* directions;
        const char* description;
    };
    const std::vector<Case> cases = {
        {0, true, 10, "Combination", "State if each scenario involves a permutation or a combination.",
         "Identifying Permutations & Combinations"},
        {1, false, 44850, "Permutation; 44,850",
         "State if each scenario involves a permutation or a combination.  Then find the number of possibilities.",
         "Identifying and Calculating Permutations & Combinations"},
        {2, true, 1234567, "1,234,567", "Find the number of possibilities in each scenario.",
         "Calculating Permutations & Combinations"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complexity);
        std::unique_ptr<Generator> set = wordsSet({0, c.complexity, 2});
        EXPECT_EQ(wordsTyped(set->answerList(c.combination, c.number)), c.answer);
        threadSrand(2);
        ASSERT_NE(set->generateQuestion(), nullptr);
        EXPECT_STREQ(set->effectiveDirections().c_str(), c.directions);
        EXPECT_STREQ(set->description().c_str(), c.description);
    }
}

// Every scenario of a kind is one of its templates and counts C(n, r) or
// P(n, r); combination template 1 passes the int range often and is drawn
// again, so every question still comes.
TEST(CombinatoricsWordProblemsTest, ScenariosOfEachKindCountTheirWay)
{
    struct Case
    {
        int which;
        bool combination;
        int templates;
    };
    // Scenario choice 0 gives permutations from 9 templates and choice 1 gives combinations from
    // 10. Complexity 2 is used for both, so the correct choice is the bare number.
    const std::vector<Case> cases = {{0, false, 9}, {1, true, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.which);
        std::unique_ptr<Generator> set = wordsSet({1, 2, c.which});
        std::set<int> templates;
        bool fourDigits = false;
        for (int seed = 1; seed <= 300; ++seed) {
            threadSrand(uint32_t(seed));
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(set->isCombination(), c.combination);
            templates.insert(set->templateNumber());
            // Recomputed from the question just drawn. A result of -1 means that the generator let
            // a count past the int range through, and the assertion below stops on it.
            const long long count = wordsCount(c.combination, set->n(), set->r());
            ASSERT_GT(count, 0) << set->scenarioText().c_str();
            EXPECT_EQ(set->answerValue(), count);
            EXPECT_EQ(wordsTyped(*question->choice(question->correctIndex())), wordsGrouped(count));
            // Remembers whether a count ever needed a comma; without one, the comparison of the
            // grouped text would not have tested the grouping.
            fourDigits = fourDigits || count > 999;
            const auto& signature = question->signature();
            EXPECT_EQ(signature[0], Generator::kTypeCode);
            EXPECT_EQ(signature[1], int(c.combination));
            EXPECT_EQ(signature[2], set->templateNumber());
            EXPECT_EQ(signature[3], set->n());
            EXPECT_EQ(signature[4], set->r());
            // Equal texts collapse in the set, so its size reaches kChoiceCount only when no two
            // choices read the same.
            std::set<std::string> choices;
            for (int i = 0; i < Generator::kChoiceCount; ++i)
                choices.insert(wordsTyped(*question->choice(i)));
            EXPECT_EQ(choices.size(), size_t(Generator::kChoiceCount));
        }
        // Distinct whole numbers with this size, a least value of 1 and a greatest equal to the
        // size must be exactly 1 to c.templates, so a template that is never drawn fails here.
        EXPECT_EQ(int(templates.size()), c.templates);
        EXPECT_EQ(*templates.begin(), 1);
        EXPECT_EQ(*templates.rbegin(), c.templates);
        EXPECT_TRUE(fourDigits);
    }
}

TEST(CombinatoricsWordProblemsTest, StatingTheTypeOffersTheTwoWordsOnly)
{
    // This is a reference to the live preferences, so changing numChoices affects the generator at
    // once. The old number is kept here and put back at the end.
    MPreferences& preferences = livePreferencesForTesting();
    const int kept = preferences.numChoices;
    for (int shown : {3, 5}) {
        SCOPED_TRACE(shown);
        preferences.numChoices = shown;
        std::unique_ptr<Generator> set = wordsSet({1, 0, 2});
        for (int seed = 1; seed <= 20; ++seed) {
            threadSrand(uint32_t(seed));
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->numChoicesAvailable(), 2);
            EXPECT_EQ(question->numChoicesShown(), 2);
            // Compared as sets, because the two words may come in either order; the same word
            // twice would leave one element and fail.
            EXPECT_EQ(std::set<std::string>({wordsTyped(*question->choice(0)), wordsTyped(*question->choice(1))}),
                      std::set<std::string>({"Permutation", "Combination"}));
        }
    }
    preferences.numChoices = kept;
}

// A count near the top of the int range: a multiple past it is no number
// (0, which the builder draws again), never a wrapped negative one.
TEST(CombinatoricsWordProblemsTest, WrongCountsOfALargeCountStayInRange)
{
    // This is 1073741830, whose double is 2147483660, or 13 past INT_MAX. Even the smallest
    // multiple therefore leaves the range, while x plus a million still fits.
    const int x = INT_MAX / 2 + 7;
    int multiples = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        threadSrand(uint32_t(seed));
        const int w = countingtwins::wrongCountValue(x, 6, 5, 90);
        EXPECT_GE(w, 0);
        if (w == 0) {
            ++multiples;
        } else {
            const bool near = w >= x - 1000000 && w <= x + 1000000;
            // Accepts a wrong count made by dividing x, as long as the whole quotient x / w lies
            // between 2 and 6.
            const bool divided = w < x && x / w >= 2 && x / w <= 6;
            EXPECT_TRUE(near || divided) << w;
        }
    }
    // At least one seed must have reached the multiple that is too large, or the loop would have
    // proved nothing about it.
    EXPECT_GT(multiples, 0);
}

class CombinatoricsWordsPanelTest : public paneltest::PanelFixture<MCombinatoricsWordProblemsZPCGenerator>
{
protected:
    void SetUp() override
    {
        // The set's options reach the panel before updateData(false) shows them in the controls;
        // in the other order the controls would show what the panel held before.
        m_set.pushOptions();
        panel().updateData(false);
    }
};

TEST_F(CombinatoricsWordsPanelTest, PresetsChooseBothKindsAndWhatIsAsked)
{
    // Starts away from what the presets give for the scenarios: each preset must bring back "both"
    // but leave multiple choice as it was chosen.
    choose("multipleChoice");
    choose("permutations");
    struct Case
    {
        const char* preset;
        const char* complexity;
    };
    const Case cases[] = {{"medium", "001"}, {"hard", "010"}, {"easy", "100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        click(c.preset);
        // One digit stands for each named control, in the order listed, so "001" after "medium"
        // means that "solve" alone is checked.
        EXPECT_EQ(states({"state", "stateAndSolve", "solve"}), c.complexity);
        EXPECT_EQ(states({"permutations", "combinations", "both"}), "001");
        EXPECT_EQ(states({"freeResponse", "multipleChoice"}), "01");
    }
}

TEST_F(CombinatoricsWordsPanelTest, TheChosenScenariosSurviveSavingAndReopening)
{
    choose("permutations");
    // The click changed the panel alone. pullOptions carries it into the set, which has to happen
    // before the set is serialized below.
    ASSERT_TRUE(m_set.pullOptions());
    Generator reopened;
    QByteArray bytes = serializedBytes(m_set);
    CArchive ar(&bytes, CArchive::Load);
    reopened.serialize(ar);
    EXPECT_EQ(reopened.optionValues(), (Values{0, 1, 0}));
    reopened.options()->updateData(false);
    EXPECT_TRUE(reopened.options()->findChild<QAbstractButton*>(QStringLiteral("permutations"))->isChecked());
    for (int seed = 1; seed <= 20; ++seed) {
        threadSrand(uint32_t(seed));
        ASSERT_NE(reopened.generateQuestion(), nullptr);
        EXPECT_FALSE(reopened.isCombination());
    }
}

TEST(CombinatoricsWordsPanelFormTest, TheFormRecordsNameEveryControlInTheirOrder)
{
    Generator set;
    MCombinatoricsWordProblemsZPCOptions* panel = set.options();
    OvForm* form = findRegisteredForm(panel);
    ASSERT_NE(form, nullptr);
    QStringList names;
    paneltest::collectRecordNames(*form, names);
    // The lists are compared in order, so a record that is moved fails just as one that is
    // renamed, added or dropped.
    EXPECT_EQ(names, (QStringList{"numQuestionsLabel", "quantity", "ok", "addContinue", "cancel", "presetsGroup",
                                  "easy", "medium", "hard", "typeGroup", "freeResponse", "multipleChoice",
                                  "groupBox_Options", "groupBox", "permutations", "combinations", "both",
                                  "groupBox_Complexity", "state", "stateAndSolve", "solve", "directions"}));
    EXPECT_TRUE(form->bindWidgets(panel).isEmpty());
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Combinations vs Permutations"));
}

} // namespace combinatoricswordstest
