/*
 * Checks two generators of event-probability questions, one for independent and dependent events
 * and one for mutually exclusive events, through the same helpers, since both keep their options
 * as one array of eight ints. A test turns an array or a stored record into a set, seeds the
 * thread's random numbers, and reads the question's prompt, choices and signature as typed text or
 * numbers. Slots 0 to 3 are used alike for both types, with the complexity in slot 3, but slots 4
 * to 7 differ between them. The seed has to be set before a question is generated, because the
 * draws depend on it. One test leaves the generators aside and drives the shared assembly function
 * with hand-made builders.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/probability/EventRuleQuestions.h"
#include "questiontypes/probability/MProbabilityIndependentDependentZPCGenerator.h"
#include "questiontypes/probability/MProbabilityMutuallyExclusiveZPCGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Named: the suite's sources share one unity build.
namespace eventprobabilitytypestest {

using Independence = MProbabilityIndependentDependentZPCGenerator;
using Exclusion = MProbabilityMutuallyExclusiveZPCGenerator;
using Options = std::array<int, eventquestions::kOptionCount>;

// Gives the typed text as a std::string, so that the tests can search it, put it in sets and print
// it when a check fails.
std::string eventTypesTyped(const MMathList& list)
{
    return list.typedText().c_str();
}

// Makes a record with chosen option values by serializing a new set, cutting off the type's own
// settings at the end, and writing the schema and the fields in their place. The length to cut
// comes from settingsFingerprint, so this holds only while the type's own settings are the last
// bytes of the record and the fingerprint is as long as they are.
template <class Set>
QByteArray eventTypesRecord(const std::vector<int>& fields, int schema)
{
    Set source;
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    return record.left(record.size() - own.size()) + storeToBytes([&](CArchive& ar) {
               ar.writeInt(schema);
               for (int value : fields)
                   ar.writeInt(value);
           });
}

// Makes a set the way most tests here need it. The values are assigned first and pushed second;
// pushing first would pass on the values of a new set instead.
template <class Set>
std::unique_ptr<Set> eventTypesSet(const Options& options)
{
    auto set = std::make_unique<Set>();
    set->setOptionValues(options);
    set->pushOptions();
    return set;
}

// The forms (kinds) that questions of the options take over many seeds.
template <class Set>
std::set<int> eventTypesForms(const Options& options, int seeds = 200)
{
    std::unique_ptr<Set> set = eventTypesSet<Set>(options);
    std::set<int> forms;
    for (int seed = 1; seed <= seeds; ++seed) {
        // Seeding again for every question makes the forms found the same on each run.
        threadSrand(uint32_t(seed));
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        // EXPECT rather than ASSERT, because an ASSERT can't be used in a function that returns a
        // value; the check below then keeps a null question from being read.
        EXPECT_NE(question, nullptr);
        if (question)
            forms.insert(question->signature()[1]);
    }
    return forms;
}

// A stored record with values the panel never makes (a complexity of 7
// selected no problem at all, and gave an empty answer and no directions)
// is read into the panel's ranges, and its questions are whole.
template <class Set>
void expectLoadedOptionsClamped(const char* lastDirections)
{
    // The stored numbers are in slot order: three flags, the complexity, then four more flags.
    struct Case
    {
        std::vector<int> stored;
        Options loaded;
    };
    // The first row is within range and must come back unchanged. In the second, any non-zero flag
    // becomes 1, so 5, -1 and -4 all load as 1, and the complexity 7 comes down to 2. In the
    // third, the complexity -3 comes up to 0.
    const std::vector<Case> cases = {
        {{1, 1, 1, 2, 0, 1, 1, 0}, {1, 1, 1, 2, 0, 1, 1, 0}},
        {{5, -1, 2, 7, 3, 0, -4, 1}, {1, 1, 1, 2, 1, 0, 1, 1}},
        {{0, 0, 0, -3, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "complexity " << c.stored[3]);
        Set set;
        QByteArray bytes = eventTypesRecord<Set>(c.stored, 1);
        CArchive ar(&bytes, CArchive::Load);
        set.serialize(ar);
        EXPECT_EQ(set.optionValues(), c.loaded);
        threadSrand(11);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        // A failed ASSERT leaves this helper but not the test that called it, so the other type is
        // still checked.
        ASSERT_NE(question, nullptr);
        EXPECT_FALSE(eventTypesTyped(*question->choice(question->correctIndex())).empty());
        EXPECT_FALSE(set.effectiveDirections().isEmpty());
        // Only the two rows that load with complexity 2 compare the exact directions; the third
        // just needs some.
        if (c.loaded[3] == 2) {
            EXPECT_STREQ(set.effectiveDirections().c_str(), lastDirections);
        }
    }
    // The options here are all in range, so the schema number 2 alone must make the load throw.
    Set set;
    QByteArray newer = eventTypesRecord<Set>({0, 0, 0, 0, 1, 0, 0, 0}, 2);
    CArchive ar(&newer, CArchive::Load);
    EXPECT_THROW(set.serialize(ar), MLoadingFutureVersionException);
}

TEST(EventProbabilityTypesTest, LoadedOptionsAreClampedIntoThePanelsRanges)
{
    expectLoadedOptionsClamped<Independence>("Find the missing probability.");
    expectLoadedOptionsClamped<Exclusion>("Find the missing probability.");
}

// Live options the panel never makes (set on its fields directly) are
// taken into the same ranges a loaded record is, and saved so.
template <class Set>
void expectPulledOptionsClamped()
{
    // Each pair is the live options and what they must be taken as. In the second row 3, -2 and 9
    // become 1, the complexity 5 becomes 2, and the last flag stays 0.
    const std::vector<std::pair<Options, Options>> cases = {
        {{1, 0, 1, 1, 1, 0, 0, 1}, {1, 0, 1, 1, 1, 0, 0, 1}},
        {{3, -2, 9, 5, -1, 4, 2, 0}, {1, 1, 1, 2, 1, 1, 1, 0}},
        {{0, 0, 0, -6, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [live, taken] : cases) {
        SCOPED_TRACE(testing::Message() << "complexity " << live[3]);
        Set set;
        // Writes the live fields one by one, past setOptionValues, so the clamping seen below is
        // that of pullOptions.
        optionfields::assign(set.liveOptions(), Set::Values::kFields, live);
        ASSERT_TRUE(set.pullOptions());
        EXPECT_EQ(set.optionValues(), taken);
        Set reopened;
        QByteArray bytes = serializedBytes(set);
        CArchive ar(&bytes, CArchive::Load);
        reopened.serialize(ar);
        EXPECT_EQ(reopened.optionValues(), taken);
    }
}

TEST(EventProbabilityTypesTest, PulledOptionsAreClampedIntoThePanelsRanges)
{
    expectPulledOptionsClamped<Independence>();
    expectPulledOptionsClamped<Exclusion>();
}

TEST(EventProbabilityTypesTest, IndependenceFormsFollowComplexityAndRules)
{
    struct Case
    {
        int complexity;
        int multiplication;
        int conditional;
        std::set<int> forms;
    };
    // Each set must match exactly: every form listed has to turn up within the 200 seeds, and no
    // other may. With both rules on, the forms are those of the two rules together, as 3 to 5 and
    // 6 to 9 give 3 to 9.
    const std::vector<Case> cases = {
        {0, 1, 0, {1}},
        {0, 0, 1, {2}},
        {0, 1, 1, {1, 2}},
        // Neither rule: the multiplication rule.
        {1, 0, 0, {3, 4, 5}},
        {1, 0, 1, {6, 7, 8, 9}},
        {1, 1, 1, {3, 4, 5, 6, 7, 8, 9}},
        // The rules do not matter for dependent events.
        {2, 1, 1, {10, 11, 12, 13, 14, 15}},
        {2, 0, 0, {10, 11, 12, 13, 14, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.complexity << " " << c.multiplication << c.conditional);
        // Here slot 4 is the multiplication rule and slot 5 the conditional one; the complement
        // and union boxes in slots 6 and 7 stay on.
        EXPECT_EQ(eventTypesForms<Independence>({0, 0, 0, c.complexity, c.multiplication, c.conditional, 1, 1}),
                  c.forms);
    }
}

TEST(EventProbabilityTypesTest, ExclusionKindsFollowComplexityAndRules)
{
    struct Case
    {
        int complexity;
        int addition;
        int intersection;
        int conditional;
        std::set<int> kinds;
    };
    // With no rule chosen at complexity 0 the kind is 1, the same as for addition alone. At
    // complexity 1 addition gives 4 to 6, intersection 7 and conditional 8, and all three together
    // give 4 to 8.
    const std::vector<Case> cases = {
        {0, 1, 0, 0, {1}},    {0, 0, 1, 0, {2}},    {0, 0, 0, 1, {3}},          {0, 0, 0, 0, {1}},
        {0, 1, 1, 1, {1, 2, 3}}, {1, 1, 0, 0, {4, 5, 6}}, {1, 0, 1, 0, {7}}, {1, 0, 0, 1, {8}},
        {1, 1, 1, 1, {4, 5, 6, 7, 8}}, {2, 1, 1, 1, {9, 10, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.complexity << " " << c.addition << c.intersection << c.conditional);
        // This type has three rules, in slots 4 to 6, which moves the complement box to slot 7,
        // where the independence type has its union box.
        EXPECT_EQ(eventTypesForms<Exclusion>(
                      {0, 0, 0, c.complexity, c.addition, c.intersection, c.conditional, 1}),
                  c.kinds);
    }
}

// Without the complement box no line says "not" (or shows the superscript
// c); without the union box of the independence type none says "or".
TEST(EventProbabilityTypesTest, ComplementsAndUnionsOnlyWhereTheBoxesAllow)
{
    struct Case
    {
        bool independence;
        Options options;
        bool complements;
        bool unions;
    };
    // The exclusion type has no union box, so its rows expect unions even with every rule off.
    const std::vector<Case> cases = {
        {true, {0, 0, 0, 1, 1, 1, 0, 0}, false, false}, {true, {0, 0, 1, 2, 0, 0, 0, 0}, false, false},
        {true, {0, 0, 0, 1, 1, 1, 1, 1}, true, true},   {true, {0, 0, 1, 2, 0, 0, 1, 1}, true, true},
        {true, {0, 0, 0, 0, 1, 0, 0, 1}, false, true},  {false, {0, 0, 0, 2, 0, 0, 0, 0}, false, true},
        {false, {0, 0, 1, 1, 1, 1, 1, 1}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.independence << " complexity " << c.options[3] << " symbols "
                                        << c.options[2]);
        std::unique_ptr<MGenerator> set;
        if (c.independence)
            set = eventTypesSet<Independence>(c.options);
        else
            set = eventTypesSet<Exclusion>(c.options);
        // Both flags gather over all the seeds: expecting false means that none of the 120 prompts
        // has the wording, expecting true that at least one does.
        bool complement = false;
        bool unionLine = false;
        for (uint32_t seed = 1; seed <= 120; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            const std::string prompt = eventTypesTyped(question->prompt());
            complement = complement || prompt.find("not ") != std::string::npos
                         || prompt.find("^ c") != std::string::npos;
            unionLine = unionLine || prompt.find(" or ") != std::string::npos
                        || prompt.find("\u222A") != std::string::npos;
            // Words and symbols never mix.
            const bool symbols = c.options[2] != 0;
            // The check reads as "if symbols are on, the word is absent", so it passes at once in
            // rows that use words; the loop below is the reverse.
            for (const char* word : {" and ", " or ", "not "}) {
                EXPECT_TRUE(!symbols || prompt.find(word) == std::string::npos) << prompt;
            }
            for (const char* symbol : {"\u2229", "\u222A", "^ c"}) {
                EXPECT_TRUE(symbols || prompt.find(symbol) == std::string::npos) << prompt;
            }
        }
        EXPECT_EQ(complement, c.complements);
        EXPECT_EQ(unionLine, c.unions);
    }
}

// Deciding offers exactly the two words; P(A and B) shown as 0 is exactly
// when the events are mutually exclusive.
TEST(EventProbabilityTypesTest, DecidingOffersTheTwoWords)
{
    // Complexity 0 with only the intersection rule, which is kind 2 in the table of kinds above.
    std::unique_ptr<Exclusion> set = eventTypesSet<Exclusion>({1, 0, 0, 0, 0, 1, 0, 0});
    int exclusive = 0;
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->numChoicesAvailable(), 2);
        EXPECT_EQ(question->numChoicesShown(), 2);
        // Compared as a set, since the two words may come in either order.
        const std::set<std::string> words = {eventTypesTyped(*question->choice(0)),
                                             eventTypesTyped(*question->choice(1))};
        EXPECT_EQ(words, (std::set<std::string>{"Mutually exclusive", "Not mutually exclusive"}));
        const std::string prompt = eventTypesTyped(question->prompt());
        // The text looked for is 7 characters long, with its two trailing spaces. The size test
        // comes first because subtracting 7 from a shorter length would wrap round to a huge
        // position.
        const bool shownZero = prompt.size() > 7 && prompt.compare(prompt.size() - 7, 7, "= [0]  ") == 0;
        const std::string answer = eventTypesTyped(*question->choice(question->correctIndex()));
        EXPECT_EQ(answer == "Mutually exclusive", shownZero) << prompt;
        exclusive += shownZero ? 1 : 0;
    }
    // Both answers must be common: 21 to 59 of the 80 questions may be exclusive.
    EXPECT_GT(exclusive, 20);
    EXPECT_LT(exclusive, 60);
}

// Kinds 7 and 8 always answer 0; their wrong answers, from rebuilt
// problems, are values of P(A), never 0, and all differ.
TEST(EventProbabilityTypesTest, ZeroAnswersGetNonZeroWrongAnswers)
{
    for (int rule : {5, 6}) {
        // Starts anew for each rule, so that only one is on: slot 5 leads to kind 7 and slot 6 to
        // kind 8.
        Options options = {1, 0, 0, 1, 0, 0, 0, 0};
        options[size_t(rule)] = 1;
        std::unique_ptr<Exclusion> set = eventTypesSet<Exclusion>(options);
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            std::set<std::string> choices;
            for (int i = 0; i < 5; ++i) {
                const std::string typed = eventTypesTyped(*question->choice(i));
                choices.insert(typed);
                // Works both ways: the correct choice must be 0, and no other choice may be.
                EXPECT_EQ(typed == "[0]", i == question->correctIndex()) << typed;
            }
            EXPECT_EQ(choices.size(), 5u);
        }
    }
}

// The wrong-answer loop is bounded: problems that keep giving the answer
// again end the question as a failure after a fixed number of builds, and
// a problem that cannot be drawn fails at once.
TEST(EventProbabilityTypesTest, WrongAnswerSearchIsBounded)
{
    int builds = 0;
    // Every build succeeds with the same answer, 1/2, so no later build can supply a wrong answer.
    const eventquestions::BuildProblem same = [&builds](eventquestions::Problem& p, bool) {
        ++builds;
        p.prompt.append(MMathObject("P"));
        p.answer.append(MMathObject("1/2"));
        return true;
    };
    const eventquestions::OtherDecision none = [](int) { return MMathList(); };
    const eventquestions::Assembly parts{568, true, 0, false, eventquestions::kSpaceAfter};
    EXPECT_EQ(eventquestions::assembleQuestion(parts, same, none), nullptr);
    // One build makes the question itself, and the rest are the search for wrong answers, which
    // has to stop at the limit.
    EXPECT_EQ(builds, 1 + eventquestions::kMaxWrongAnswerBuilds);

    builds = 0;
    const eventquestions::BuildProblem failing = [&builds](eventquestions::Problem&, bool) {
        ++builds;
        return false;
    };
    EXPECT_EQ(eventquestions::assembleQuestion(parts, failing, none), nullptr);
    // The first build fails, so nothing is tried again.
    EXPECT_EQ(builds, 1);

    // A deciding question whose other word repeats the answer fails too.
    const eventquestions::Assembly deciding{568, true, 0, true, eventquestions::kSpaceAfter};
    EXPECT_EQ(eventquestions::assembleQuestion(deciding, same, [](int) { return MMathList(MMathObject("1/2")); }),
              nullptr);
}

// Free response answers the bare value; with decimals it is a decimal.
TEST(EventProbabilityTypesTest, AnswersAreBareValuesInTheChosenFormat)
{
    for (int decimals : {0, 1}) {
        std::unique_ptr<Independence> set = eventTypesSet<Independence>({0, decimals, 0, 2, 0, 0, 1, 1});
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            const std::string answer = eventTypesTyped(*question->choice(question->correctIndex()));
            EXPECT_EQ(answer.find("P"), std::string::npos) << answer;
            // A slash is expected only with decimals off and a value other than 0 or 1, since
            // those two are shown as whole numbers.
            EXPECT_EQ(answer.find('/') != std::string::npos, decimals == 0 && answer != "[0]" && answer != "[1]")
                << answer;
            EXPECT_EQ(question->spaceAfter(), eventquestions::kSpaceAfter);
        }
    }
    // A set whose spacing the teacher changed gives its questions that.
    std::unique_ptr<Exclusion> set = eventTypesSet<Exclusion>({1, 0, 0, 1, 1, 0, 0, 0});
    // Set after the options are pushed; the question must carry 1300 and not the default spacing
    // checked above.
    set->setSpaceAfter(1300);
    threadSrand(4);
    std::unique_ptr<MExpQuestion> question = set->generateQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->spaceAfter(), 1300);
}

} // namespace eventprobabilitytypestest
