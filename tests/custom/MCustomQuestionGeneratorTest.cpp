/*
 * Checks a question set whose question, answer and wrong choices are typed by hand, from building
 * a question to saving, fingerprinting and editing it. The tests start from a content value, put
 * it into a set through one shared helper, then build a question or turn the set into bytes.
 * Records of earlier schemas are assembled by hand: the base part is cut from a freshly serialized
 * set and a hand-written content record is appended. The build tests depend on the options panel's
 * state, because a shown panel keeps the choices in their typed order while a hidden one lets them
 * be scrambled. Tests that change the live preferences declare a guard first.
 */
#include "custom/MCustomQuestionGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "graphs/MUserGraphElement.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MDocument.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "support/ArchiveTestSupport.h"
#include "support/PreferencesTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace customgentest {

using Content = MCustomQuestionData;

// The content must be assigned before pushOptions runs, so that what is pushed is the new content.
// Several tests later compare the panel side (liveContent or the panel's own fields) with
// content(), which needs both to start out alike.
std::unique_ptr<MCustomQuestionGenerator> setWith(const Content& content)
{
    auto set = std::make_unique<MCustomQuestionGenerator>();
    set->content() = content;
    set->pushOptions();
    return set;
}

// Graph flags and page wrap keep their defaults here; tests that need them set them afterwards. An
// empty string in `wrong` still uses up its slot, so {"", "B"} puts B in m_strChoices[1]. Entries
// past the end of the choice array are dropped without an error.
Content textContent(const char* question, const char* answer, std::vector<const char*> wrong, bool multipleChoice)
{
    Content content;
    content.m_strQuestion = CString(question);
    content.m_strAnswer = CString(answer);
    for (size_t i = 0; i < wrong.size() && i < content.m_strChoices.size(); ++i)
        content.m_strChoices[i] = CString(wrong[i]);
    content.m_bMultipleChoice = multipleChoice ? 1 : 0;
    return content;
}

std::string typed(const MMathList* list)
{
    return list ? list->typedText().toQString().toStdString() : std::string("<none>");
}

// The shown choices in their order.
std::vector<std::string> shownChoices(const MExpQuestion& question)
{
    std::vector<std::string> texts;
    for (int i = 0; i < question.numChoicesShown(); ++i)
        texts.push_back(typed(question.choice(i)));
    return texts;
}

// Hands back a raw pointer. The callers pass it straight to a graph's element list and do not
// delete it themselves.
MUserGraphElement* command(const char* text)
{
    auto* element = new MUserGraphElement;
    element->setCommandText(CString(text));
    return element;
}

// The bytes of the set's base record: the set's record less the content's.
QByteArray baseRecordOf(MCustomQuestionGenerator& set)
{
    // Works only while the set writes its content record last: the length of the content's record
    // is taken off the end of the whole. If something were ever written after the content, the cut
    // would fall in the wrong place and the hand-made records below would be joined to a bad base.
    const QByteArray whole = serializedBytes(set);
    const QByteArray own = storeToBytes([&](CArchive& ar) { set.content().store(ar); });
    return whole.left(whole.size() - own.size());
}

// A content record as older versions wrote it: no graphs, and for schema 1
// no page wrap either.
QByteArray olderRecord(int32_t schema, int32_t multipleChoice, int32_t answerPosition, const char* question,
                       const std::array<const char*, 5>& texts, int32_t pageWrap)
{
    // `texts` holds the five choices in stored order with the answer among them; answerPosition is
    // an index from 0 to 4 into that list. Nothing is checked here, so a test can also write a
    // position outside the range.
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        ar.writeInt(answerPosition);
        ar.writeString(CString(question));
        for (const char* text : texts)
            ar.writeString(CString(text));
        // A schema 1 record ends after the fifth text, so the pageWrap argument has no effect for
        // it. The loader has to supply a value by itself, and the tests expect 1.
        if (schema >= 2)
            ar.writeInt(pageWrap);
    });
}

// A schema-3 record whose five stored choices each carry a graph of one
// command naming the choice, with the answer at `answerPosition`.
QByteArray recordWithChoiceGraphs(int32_t answerPosition)
{
    // The order of these writes is the record format itself: fields carry no names, so a write
    // moved or left out shifts the meaning of what follows it. The four wrong choices and the
    // answer are stored as one run of five, first the texts, then the flags, then the graphs.
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(3);
        ar.writeInt(1);
        ar.writeInt(answerPosition);
        ar.writeString(CString("Which one?"));
        for (const char* text : {"t0", "t1", "t2", "t3", "t4"})
            ar.writeString(CString(text));
        ar.writeInt(0);
        ar.writeInt(0);
        // An empty question graph is still written, since the record holds the graph whether or
        // not it has elements.
        MUserQuestionGraph question;
        question.serialize(ar);
        // The flags alternate so that a flag left behind by its text shows up. With the answer at
        // 2, that flag goes to the answer and the rest close up to 1, 0, 0, 1; simply taking the
        // first four would give 1, 0, 1, 0.
        for (int32_t flag : {1, 0, 1, 0, 1})
            ar.writeInt(flag);
        for (const char* text : {"g0", "g1", "g2", "g3", "g4"}) {
            MUserChoiceGraph graph;
            graph.m_elements.append(command(text));
            graph.serialize(ar);
        }
    });
}

// The bytes come in by value because the archive wants a pointer to a non-const array, while
// callers pass constants and temporaries. Exceptions from serialize pass through, which the tests
// for damaged records count on.
void loadInto(MCustomQuestionGenerator& set, QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

CString firstCommand(const MUserChoiceGraph& graph)
{
    const MUserGraphElement* element = graph.m_elements.elementAt(0);
    return element ? element->commandText() : CString("<none>");
}

} // namespace customgentest

using namespace customgentest;

// The expected rows fit one rule: after the leading 50, sample k (1 to 6) is the character at 5 *
// k modulo (length - 1). For ten characters that gives 5, 10 % 9 = 1, 15 % 9 = 6, and so on. The
// 37-character row has a modulus of 36, so indexes 5 to 30 do not wrap. Texts of zero or one
// character leave no usable modulus and are cases of their own: the samples are zeros, apart from
// the single character in the first slot.
TEST(CustomQuestionSignature, SamplesSixCharactersAndNeverTheLast)
{
    struct Row
    {
        const char* text;
        std::array<int, 7> expected;
    };
    const Row rows[] = {
        {"", {50, 0, 0, 0, 0, 0, 0}},
        {"Q", {50, 'Q', 0, 0, 0, 0, 0}},
        // One less than the length is 1: every index comes to 0.
        {"AB", {50, 'A', 'A', 'A', 'A', 'A', 'A'}},
        // m = 9: indexes 5, 1, 6, 2, 7, 3.
        {"abcdefghij", {50, 'f', 'b', 'g', 'c', 'h', 'd'}},
        // m = 31: indexes 5, 10, ... 30, never the last (index 31).
        {"0123456789abcdefghijklmnopqrstuvwxyz!", {50, '5', 'a', 'f', 'k', 'p', 'u'}},
        // Bytes from 0x80 up are negative.
        {"\xe9\xe9", {50, -23, -23, -23, -23, -23, -23}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Characters are sampled as signed values, so byte 0xe9 (233) is expected as 233 - 256 =
        // -23. Reading them as unsigned would change the signature of accented text.
        const auto signature = MCustomQuestionGenerator::signatureOf(CString(row.text));
        EXPECT_EQ(std::vector<int>(signature.begin(), signature.end()),
                  std::vector<int>(row.expected.begin(), row.expected.end()));
        // The question carries the same signature.
        std::unique_ptr<MCustomQuestionGenerator> set = setWith(textContent(row.text, "x", {}, false));
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        for (size_t i = 0; i < row.expected.size(); ++i)
            EXPECT_EQ(question->signature()[i], row.expected[i]) << i;
    }
}

// "How many?" and "How much?" have nine characters, so the samples fall at 5, 2, 7, 4, 1, 6.
// Positions 5, 7 and 6 differ (a, y, n against u, h, c), which is enough to tell the two apart.
// The answers, wrong choices and format of the first two sets differ on purpose and must not
// count.
TEST(CustomQuestionSignature, TwoSetsWithOneQuestionTextAreRepeatsWhateverTheirAnswers)
{
    std::unique_ptr<MExpQuestion> a = setWith(textContent("How many?", "3", {"4"}, true))->generateQuestion();
    std::unique_ptr<MExpQuestion> b = setWith(textContent("How many?", "7", {"8", "9"}, false))->generateQuestion();
    std::unique_ptr<MExpQuestion> c = setWith(textContent("How much?", "3", {"4"}, true))->generateQuestion();
    EXPECT_TRUE(a->sameSignature(*b));
    EXPECT_FALSE(a->sameSignature(*c));
}

TEST(CustomQuestionBuild, ChoicesCountsAndTheFreeResponseFallback)
{
    PreferencesGuard preferences;
    // With room for five choices the preference limits none of these rows, as none shows more than
    // three. Where fewer are shown than were typed, the builder's own rules are the cause.
    livePreferencesForTesting().numChoices = 5;
    struct Row
    {
        const char* name;
        Content content;
        int format;
        int available; // -1: not checked (free response)
        std::vector<std::string> shown;
    };
    // An answer without text still counts as given when its graph flag is set, so this row stays
    // multiple choice with two choices.
    Content answerGraphOnly = textContent("Q?", "", {"w"}, true);
    answerGraphOnly.m_bAnswerHasGraph = 1;
    // The available count is the answer plus the wrong choices that are neither empty nor repeats.
    // {"B", "B", "C", "B"} adds two to the answer, giving 3. When only the answer is left, as with
    // {"A", "A"} against answer A, the question falls back to free response. A missing answer
    // beside wrong choices becomes a single blank, and only the first wrong choice is offered next
    // to it.
    const Row rows[] = {
        {"answer only", textContent("Q?", "A", {}, true), MQuestion::kFreeResponse, -1, {}},
        {"nothing at all", textContent("", "", {}, true), MQuestion::kFreeResponse, -1, {}},
        {"free response with choices", textContent("Q?", "A", {"B", "C"}, false), MQuestion::kFreeResponse, 3,
         {"A", "B", "C"}},
        {"no answer, two wrong", textContent("Q?", "", {"B", "C"}, true), MQuestion::kMultipleChoice, 2, {" ", "B"}},
        // Gaps among the wrong choices close up.
        {"gaps", textContent("Q?", "A", {"", "B", "", "C"}, true), MQuestion::kMultipleChoice, 3, {"A", "B", "C"}},
        // A blank is a given choice.
        {"blank wrong choice", textContent("Q?", "A", {" "}, true), MQuestion::kMultipleChoice, 2, {"A", " "}},
        // A refused choice takes no place: no empty last choice.
        {"wrong equal to the answer", textContent("Q?", "A", {"A", "B", "C"}, true), MQuestion::kMultipleChoice, 3,
         {"A", "B", "C"}},
        {"wrong equal to an earlier wrong", textContent("Q?", "A", {"B", "B", "C", "B"}, true),
         MQuestion::kMultipleChoice, 3, {"A", "B", "C"}},
        {"every wrong equal to the answer", textContent("Q?", "A", {"A", "A"}, true), MQuestion::kFreeResponse, -1,
         {}},
        {"answer graph without text", answerGraphOnly, MQuestion::kMultipleChoice, 2, {"", "w"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<MCustomQuestionGenerator> set = setWith(row.content);
        // The panel is not shown: the choices are scrambled, so compare
        // them in their original order through a set that keeps it.
        MCustomQuestionOptions* panel = set->options();
        ASSERT_NE(panel, nullptr);
        panel->show();
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        // Hidden again before the assertions, because a failing ASSERT leaves the test at once and
        // would skip a later hide.
        panel->hide();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->answerFormat(), row.format);
        if (row.available < 0)
            continue;
        EXPECT_EQ(question->numChoicesAvailable(), row.available);
        // In typed order the answer comes first, so index 0 also confirms that no scramble took
        // place.
        EXPECT_EQ(question->correctIndex(), 0);
        std::vector<std::string> shown = shownChoices(*question);
        if (row.content.m_bAnswerHasGraph) {
            // The answer is a graph stacked under an empty line: not text.
            shown.front() = "";
        }
        EXPECT_EQ(shown, row.shown);
    }
}

// The blank answer takes slot 0 and B slot 1. Slot 2 lies past the shown count but can still be
// read through choice(), so C is kept in the question and not thrown away.
TEST(CustomQuestionBuild, TheSecondWrongChoiceOfABlankAnswerIsStoredButNotShown)
{
    std::unique_ptr<MCustomQuestionGenerator> set = setWith(textContent("Q?", "", {"B", "C"}, true));
    set->options()->show();
    std::unique_ptr<MExpQuestion> question = set->generateQuestion();
    set->options()->hide();
    EXPECT_EQ(question->numChoicesShown(), 2);
    EXPECT_EQ(typed(question->choice(2)), "C");
}

TEST(CustomQuestionBuild, TheScrambleMovesOnlyTheShownChoices)
{
    PreferencesGuard preferences;
    // Four shown out of five given leaves E just outside the shown range, where the scramble must
    // not reach it.
    livePreferencesForTesting().numChoices = 4;
    std::unique_ptr<MCustomQuestionGenerator> set = setWith(textContent("Q?", "A", {"B", "C", "D", "E"}, true));
    std::set<int> answerPlaces;
    std::set<std::vector<std::string>> orders;
    for (int seed = 1; seed <= 60; ++seed) {
        // Seeding on each pass makes the draws repeatable, so the counts after the loop do not
        // vary from run to run.
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->numChoicesAvailable(), 5);
        ASSERT_EQ(question->numChoicesShown(), 4);
        EXPECT_EQ(typed(question->choice(4)), "E");
        EXPECT_EQ(typed(question->choice(question->correctIndex())), "A");
        answerPlaces.insert(question->correctIndex());
        std::vector<std::string> shown = shownChoices(*question);
        // Sorting a copy checks which choices are shown, whatever their order. The unsorted list
        // is fetched again below to record the order itself.
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "C", "D"}));
        orders.insert(shownChoices(*question));
    }
    EXPECT_EQ(answerPlaces, (std::set<int>{0, 1, 2, 3}));
    // Four choices have 24 possible orders. Asking for more than 10 over 60 seeds proves real
    // shuffling without tying the test to one exact sequence.
    EXPECT_GT(orders.size(), 10u);
}

TEST(CustomQuestionBuild, QuestionAndChoiceGraphsAreAttachedByTheirFlagsAlone)
{
    Content content = textContent("Reflect it.", "", {}, false);
    MCustomQuestionOptions::writeExample(10, content);
    // The flag is what attaches: a graph with its flag off is left out.
    content.m_choiceGraphs[0].m_elements.append(command("circle(0, 0, 2)"));
    std::unique_ptr<MExpQuestion> question = setWith(content)->generateQuestion();
    ASSERT_NE(question, nullptr);
    ASSERT_NE(question->workShape(), nullptr);
    EXPECT_NE(question->answerShape(), nullptr);
    EXPECT_EQ(question->alwaysShowWorkShape(), 1);
    EXPECT_EQ(question->answerFormat(), MQuestion::kFreeResponse);

    // Only the flag is cleared; the elements of the question graph stay in the content. The
    // missing work shape therefore comes from the flag and not from an empty graph.
    content.m_bQuestionHasGraph = 0;
    std::unique_ptr<MExpQuestion> plain = setWith(content)->generateQuestion();
    EXPECT_EQ(plain->workShape(), nullptr);
}

TEST(CustomQuestionBuild, AnOverLongTextIsOneInvalidItemAndBuildsAtOnce)
{
    // Far beyond what the reader takes, with brackets to read and plain
    // words to wrap.
    std::string longText;
    // Each pass adds 14 characters, so the loop stops after 14286 passes at 200004. The unmatched
    // round bracket inside the square ones makes the text costly or awkward for a reader that does
    // not stop at a length limit.
    while (longText.size() < 200000)
        longText += "word [x^2+(1] ";
    Content content = textContent(longText.c_str(), longText.c_str(), {"B"}, true);
    QElapsedTimer timer;
    // Started after the text is ready, so the limit of two seconds covers filling the set and
    // building the question, not the loop above.
    timer.start();
    std::unique_ptr<MExpQuestion> question = setWith(content)->generateQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_LT(timer.elapsed(), 2000);
    // A fatal check, because the next line reads item 0 and needs it to exist.
    ASSERT_EQ(question->prompt().itemCount(), 1);
    EXPECT_TRUE(question->prompt().itemAt(0)->isInvalid());
    // A text within the bound is read as usual.
    const MMathList list = MCustomQuestionGenerator::typedList(CString("Is [x^2] even?"), 8640);
    EXPECT_GT(list.itemCount(), 1);
}

TEST(CustomQuestionAnswerFormat, MultipleChoiceNeedsAWrongChoice)
{
    struct Row
    {
        Content content;
        int format;
        bool applied;
        int multipleChoiceAfter;
    };
    // Only the flag is set, with no text and no graph elements. That alone counts as having a
    // wrong choice, the same rule the builder uses for an answer graph.
    Content graphOnly = textContent("Q?", "A", {}, false);
    graphOnly.m_bChoiceHasGraph[3] = 1;
    // Refused formats appear with the flag starting at 0 and at 1, to show that a refusal leaves
    // it as it was. Free response is accepted with or without wrong choices, while multiple choice
    // needs one, in whatever slot it stands.
    const Row rows[] = {
        {textContent("Q?", "A", {}, false), MQuestion::kMultipleChoice, false, 0},
        {textContent("Q?", "A", {"", "", "", "D"}, false), MQuestion::kMultipleChoice, true, 1},
        {graphOnly, MQuestion::kMultipleChoice, true, 1},
        {textContent("Q?", "A", {"B"}, true), MQuestion::kFreeResponse, true, 0},
        {textContent("Q?", "A", {}, true), MQuestion::kFreeResponse, true, 0},
        {textContent("Q?", "A", {"B"}, false), 10, false, 0},
        {textContent("Q?", "A", {"B"}, true), 7, false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.format);
        std::unique_ptr<MCustomQuestionGenerator> set = setWith(row.content);
        // The panel is fetched before the format changes, so the last check shows that a panel
        // already in use follows the set.
        MCustomQuestionOptions* panel = set->options();
        EXPECT_EQ(set->setAnswerFormat(row.format), row.applied);
        EXPECT_EQ(set->content().m_bMultipleChoice, row.multipleChoiceAfter);
        EXPECT_EQ(panel->m_bMultipleChoice, row.multipleChoiceAfter);
    }
}

TEST(CustomQuestionRecord, SavesAndReloadsEveryField)
{
    // The wrong choices include an empty slot between two texts and a single blank. Both must come
    // back in place: closing gaps and dropping empties belongs to building a question, not to
    // saving.
    Content content = textContent("[x^2] at [x = 3]?", "9", {"6", "", "3", " "}, true);
    MCustomQuestionOptions::writeExample(10, content);
    // Set again because writeExample has just filled the content, so the answer does not depend on
    // what the example holds.
    content.m_strAnswer = CString("9");
    content.m_nPageWrap = 1;
    content.m_bAnswerHasGraph = 1;
    // Flag 3 is on while its graph stays empty, and flag 1 has a graph with an element. Flags and
    // graphs must therefore be saved independently of one another.
    content.m_bChoiceHasGraph = {0, 1, 0, 1};
    content.m_answerGraph.m_elements.append(command("y = x"));
    content.m_choiceGraphs[1].m_elements.append(command("y = -x"));
    std::unique_ptr<MCustomQuestionGenerator> set = setWith(content);
    MCustomQuestionGenerator loaded;
    loadInto(loaded, serializedBytes(*set));
    EXPECT_TRUE(loaded.content() == content);
    EXPECT_TRUE(loaded.liveContent() == content);
    // Saving the loaded set again must give identical bytes, which also covers the base record
    // that the content comparison does not see.
    EXPECT_EQ(serializedBytes(loaded), serializedBytes(*set));
}

TEST(CustomQuestionRecord, OlderSchemasLoadWithTheirPageWrapAndNoGraphs)
{
    struct Row
    {
        int32_t schema;
        int32_t storedWrap;
        int expectedWrap;
    };
    // The schema 1 row passes a wrap of 0 that never reaches the bytes, yet 1 is expected. The two
    // schema 2 rows show that a stored wrap is taken as it is, so the value 1 is a default for
    // schema 1 alone.
    for (const Row row : {Row{1, 0, 1}, Row{2, 0, 0}, Row{2, 1, 1}}) {
        SCOPED_TRACE(row.schema);
        MCustomQuestionGenerator source;
        QByteArray bytes = baseRecordOf(source)
                         + olderRecord(row.schema, 1, 0, "Old?", {"yes", "no", "maybe", "", ""}, row.storedWrap);
        MCustomQuestionGenerator loaded;
        // Flags set beforehand do not survive: older records attach nothing.
        loaded.content().m_bQuestionHasGraph = 1;
        loaded.content().m_bChoiceHasGraph = {1, 1, 1, 1};
        loadInto(loaded, bytes);
        const Content& content = loaded.content();
        EXPECT_EQ(content.m_nPageWrap, row.expectedWrap);
        EXPECT_EQ(content.m_bQuestionHasGraph, 0);
        EXPECT_EQ(content.m_bAnswerHasGraph, 0);
        EXPECT_EQ(content.m_bChoiceHasGraph, (std::array<int, 4>{0, 0, 0, 0}));
        EXPECT_EQ(content.m_strQuestion, CString("Old?"));
        EXPECT_EQ(content.m_strAnswer, CString("yes"));
        // The answer at position 0 is taken out of the stored five, so "maybe" moves from stored
        // index 2 to wrong choice 1.
        EXPECT_EQ(content.m_strChoices[1], CString("maybe"));
        EXPECT_TRUE(loaded.liveContent() == content);
    }
}

TEST(CustomQuestionRecord, TheStoredAnswerPositionPicksTheAnswerAndKeepsTheOthersInOrder)
{
    MCustomQuestionGenerator source;
    const QByteArray base = baseRecordOf(source);
    MCustomQuestionGenerator loaded;
    loadInto(loaded, base + olderRecord(2, 1, 2, "Pick", {"t0", "t1", "t2", "t3", "t4"}, 0));
    EXPECT_EQ(loaded.content().m_strAnswer, CString("t2"));
    EXPECT_EQ(loaded.content().m_strChoices, (std::array<CString, 4>{"t0", "t1", "t3", "t4"}));
    // The question shows the third text as its answer.
    loaded.options()->show();
    std::unique_ptr<MExpQuestion> question = loaded.generateQuestion();
    loaded.options()->hide();
    EXPECT_EQ(typed(question->choice(question->correctIndex())), "t2");

    // Flags and graphs move with their texts.
    MCustomQuestionGenerator withGraphs;
    loadInto(withGraphs, base + recordWithChoiceGraphs(2));
    const Content& content = withGraphs.content();
    EXPECT_EQ(content.m_strAnswer, CString("t2"));
    EXPECT_EQ(content.m_bAnswerHasGraph, 1);
    EXPECT_EQ(firstCommand(content.m_answerGraph), CString("g2"));
    // Comes from the stored flags 1, 0, 1, 0, 1 once the third has gone to the answer.
    EXPECT_EQ(content.m_bChoiceHasGraph, (std::array<int, 4>{1, 0, 0, 1}));
    const std::array<const char*, 4> wrongGraphs = {"g0", "g1", "g3", "g4"};
    for (size_t i = 0; i < wrongGraphs.size(); ++i)
        EXPECT_EQ(firstCommand(content.m_choiceGraphs[i]), CString(wrongGraphs[i])) << i;
}

TEST(CustomQuestionRecord, DamagedOrNewerRecordsAreRefusedAndChangeNothing)
{
    MCustomQuestionGenerator source;
    const QByteArray base = baseRecordOf(source);
    const QByteArray good = base + recordWithChoiceGraphs(0);
    struct Row
    {
        const char* name;
        QByteArray bytes;
        bool futureVersion;
    };
    QByteArray newer = good;
    {
        // The schema is the first int of the content's record.
        const QByteArray four = storeToBytes([](CArchive& ar) { ar.writeInt(4); });
        // The replacement is as long as the int it covers, so the rest of the record stays intact
        // and the refusal can only come from the schema number.
        newer.replace(base.size(), four.size(), four);
    }
    // Positions 5 and -1 lie just outside the valid 0 to 4. The cut record loses less than one int
    // at the very end, after the texts and flags have been read, so a loader that wrote fields
    // into the set as it went would already have changed it.
    const Row rows[] = {
        {"answer position 5", base + olderRecord(2, 1, 5, "P", {"a", "b", "c", "d", "e"}, 0), false},
        {"answer position -1", base + olderRecord(2, 1, -1, "P", {"a", "b", "c", "d", "e"}, 0), false},
        {"cut short", good.left(good.size() - 3), false},
        {"newer schema", newer, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Content kept = textContent("Kept?", "yes", {"no"}, true);
        std::unique_ptr<MCustomQuestionGenerator> set = setWith(kept);
        if (row.futureVersion) {
            EXPECT_THROW(loadInto(*set, row.bytes), MLoadingFutureVersionException);
        } else {
            EXPECT_THROW(loadInto(*set, row.bytes), MArchiveException);
        }
        EXPECT_TRUE(set->content() == kept);
    }
}

TEST(CustomQuestionFingerprint, FollowsTheContentAloneAsA32ByteDigest)
{
    const Content content = textContent("Same?", "yes", {"no"}, true);
    std::unique_ptr<MCustomQuestionGenerator> a = setWith(content);
    std::unique_ptr<MCustomQuestionGenerator> b = setWith(content);
    // Directions, spacing and a stored question are given to one set only. They belong to the set
    // and not to its content, so the two fingerprints must still agree.
    b->setDirections(CString("Answer every question."));
    b->setSpaceAfter(2000);
    std::unique_ptr<MExpQuestion> question = b->makeQuestion();
    ASSERT_TRUE(b->addQuestion(question));
    const QByteArray fingerprint = a->settingsFingerprint();
    EXPECT_EQ(fingerprint.size(), 32);
    EXPECT_EQ(b->settingsFingerprint(), fingerprint);

    struct Change
    {
        const char* name;
        void (*apply)(Content&);
    };
    // "yes " differs from "yes" by a trailing blank, so text is not trimmed before hashing. The
    // detached graph has its flag off and would not appear in a built question, yet it counts as
    // well, because it is part of the content.
    const Change changes[] = {
        {"question", [](Content& c) { c.m_strQuestion = CString("Same!"); }},
        {"answer", [](Content& c) { c.m_strAnswer = CString("yes "); }},
        {"format", [](Content& c) { c.m_bMultipleChoice = 0; }},
        {"wrap", [](Content& c) { c.m_nPageWrap = 1; }},
        {"graph flag", [](Content& c) { c.m_bChoiceHasGraph[2] = 1; }},
        {"detached graph", [](Content& c) { c.m_choiceGraphs[3].m_elements.append(command("y = 1")); }},
    };
    for (const Change& change : changes) {
        // Each change starts from a fresh copy, so a differing fingerprint can be traced to that
        // one field.
        Content changed = content;
        change.apply(changed);
        EXPECT_NE(setWith(changed)->settingsFingerprint(), fingerprint) << change.name;
    }
}

// Equal content gives equal fingerprints, as the fingerprint test shows, so consolidation cannot
// rely on the fingerprint alone to keep such sets apart.
TEST(CustomQuestionDocument, SetsWithEqualContentNeverMerge)
{
    MDocument document;
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<MCustomQuestionGenerator> set = setWith(textContent("Twin?", "yes", {"no"}, true));
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        ASSERT_TRUE(set->addQuestion(question));
        document.appendSet(std::move(set));
    }
    document.consolidateQuestionSets();
    EXPECT_EQ(document.setCount(), 2);
}

TEST(CustomQuestionDocument, ADocumentOfCustomSetsSavesAndReopensEqual)
{
    std::vector<QByteArray> contentRecords;
    MDocument document;
    // A failing ASSERT leaves only this lambda, and the test goes on with the next set. The set
    // and its record are added after the checks, so the two lists stay matched. The record is
    // taken from the document's own set because the local pointer has been moved from.
    const auto add = [&](std::unique_ptr<MCustomQuestionGenerator> set) {
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        ASSERT_NE(question, nullptr);
        ASSERT_TRUE(set->addQuestion(question));
        document.appendSet(std::move(set));
        contentRecords.push_back(serializedBytes(*document.setAt(document.setCount() - 1)));
    };
    add(setWith(textContent("Text only: [2 + 3]?", "5", {"6", "23"}, true)));

    // There is no text in the answer or the wrong choices; the graph flags alone make this a
    // question with choices.
    Content graphs = textContent("Which graph is [y = x]?", "", {"", "", "", ""}, true);
    graphs.m_bQuestionHasGraph = 1;
    graphs.m_questionGraph.m_questionElements.append(command("y = x"));
    graphs.m_bAnswerHasGraph = 1;
    graphs.m_answerGraph.m_elements.append(command("y = x"));
    graphs.m_bChoiceHasGraph = {1, 1, 0, 0};
    graphs.m_choiceGraphs[0].m_elements.append(command("y = -x"));
    graphs.m_choiceGraphs[1].m_elements.append(command("y = 2x"));
    add(setWith(graphs));

    Content example = textContent("", "", {}, false);
    MCustomQuestionOptions::writeExample(10, example);
    add(setWith(example));

    for (int32_t schema : {1, 2}) {
        auto old = std::make_unique<MCustomQuestionGenerator>();
        // The byte argument is complete before loading begins, so reading the base record from the
        // same set that is about to be loaded does not conflict.
        loadInto(*old, baseRecordOf(*old)
                           + olderRecord(schema, 1, 1, "Older?", {"b", "a", "c", "", ""}, 0));
        add(std::move(old));
    }

    QByteArray image;
    ASSERT_TRUE(document.saveToBytes(image));
    MDocument reopened;
    ASSERT_TRUE(reopened.loadFromBytes(image));
    ASSERT_EQ(reopened.setCount(), int(contentRecords.size()));
    for (int i = 0; i < reopened.setCount(); ++i) {
        SCOPED_TRACE(i);
        MGenerator* back = reopened.setAt(i);
        ASSERT_TRUE(back->isCustomQuestionSet());
        EXPECT_EQ(serializedBytes(*back), contentRecords[size_t(i)]);
    }
    // The older records came back as records of this version.
    auto* older = static_cast<MCustomQuestionGenerator*>(reopened.setAt(3));
    EXPECT_EQ(older->content().m_strAnswer, CString("a"));
    EXPECT_EQ(older->content().m_nPageWrap, 1);
}

TEST(CustomQuestionEditing, AQuestionOfTextBecomesASetInTheEditExistingMode)
{
    MExpQuestion source;
    source.setPrompt(MMathList(MMathObject(CString("Name the capital."))));
    source.setChoice(0, MMathList(MMathObject(CString("Rome"))), false);
    // The correct choice stands in the middle, so the conversion must lift Paris out and close up
    // Rome and Oslo to wrong choices 0 and 1.
    source.setChoice(1, MMathList(MMathObject(CString("Paris"))), true);
    source.setChoice(2, MMathList(MMathObject(CString("Oslo"))), false);
    source.setNumChoicesAvailable(3);
    source.setAnswerFormat(MQuestion::kMultipleChoice);
    ASSERT_TRUE(canEditAsCustomQuestion(&source));

    std::unique_ptr<MCustomQuestionGenerator> set = customGeneratorFromQuestion(&source);
    ASSERT_NE(set, nullptr);
    const Content& content = set->content();
    EXPECT_EQ(content.m_strQuestion, CString("Name the capital."));
    EXPECT_EQ(content.m_strAnswer, CString("Paris"));
    EXPECT_EQ(content.m_strChoices, (std::array<CString, 4>{"Rome", "Oslo", "", ""}));
    EXPECT_EQ(content.m_bMultipleChoice, 1);
    EXPECT_EQ(set->options()->m_bEditExistingQuestion, 1);
    EXPECT_TRUE(set->liveContent() == content);

    // Only the answer among the choices: free response.
    MExpQuestion lone;
    lone.setPrompt(MMathList(MMathObject(CString("Say hi."))));
    lone.setChoice(0, MMathList(MMathObject(CString("hi"))), true);
    // The count says two and the format says multiple choice, but the second choice is an empty
    // list. The conversion must look at what the choices hold and not trust the count or the
    // format.
    lone.setChoice(1, MMathList(), false);
    lone.setNumChoicesAvailable(2);
    lone.setAnswerFormat(MQuestion::kMultipleChoice);
    EXPECT_EQ(customGeneratorFromQuestion(&lone)->content().m_bMultipleChoice, 0);

    EXPECT_EQ(customGeneratorFromQuestion(nullptr), nullptr);
    EXPECT_FALSE(editCustomQuestion(nullptr));
}

TEST(CustomQuestionEditing, TheEditedQuestionIsWrittenBackKeepingNumberAndSignature)
{
    MExpQuestion target;
    target.setPrompt(MMathList(MMathObject(CString("Old text"))));
    target.setChoice(0, MMathList(MMathObject(CString("old"))), true);
    target.setNumber(7);
    // Starts with 300 because a signature built from text starts with 50; a signature copied over
    // from the edit would be noticed at once.
    target.setSignature(300, 1, 2, 3, 4, 5, 6);
    target.setSpaceAfter(1234);

    std::unique_ptr<MCustomQuestionGenerator> edited = setWith(textContent("New text", "N", {"M", "O"}, true));
    std::unique_ptr<MExpQuestion> built = edited->makeQuestion();
    ASSERT_TRUE(edited->addQuestion(built));
    // Refers to the question held by the set, so `edited` has to outlive it. The choices may have
    // been scrambled when it was built, which is why the target is compared with this question and
    // not with the typed order.
    const MExpQuestion& result = *edited->questionAt(0);

    ASSERT_TRUE(applyEditedQuestion(&target, *edited));
    EXPECT_EQ(target.prompt().typedText(), CString("New text"));
    EXPECT_EQ(target.answerFormat(), MQuestion::kMultipleChoice);
    EXPECT_EQ(target.numChoicesAvailable(), 3);
    EXPECT_EQ(target.correctIndex(), result.correctIndex());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(typed(target.choice(i)), typed(result.choice(i))) << i;
    EXPECT_EQ(target.number(), 7);
    EXPECT_EQ(target.signature()[0], 300);
    EXPECT_EQ(target.spaceAfter(), 1234);

    // A set to which no question was added has nothing to write back, so the call reports false.
    MCustomQuestionGenerator empty;
    EXPECT_FALSE(applyEditedQuestion(&target, empty));
}

TEST(CustomQuestionEditing, AnEditWithFewerChoicesLeavesNoOldChoiceBehind)
{
    MExpQuestion target;
    target.setPrompt(MMathList(MMathObject(CString("Pick one."))));
    const char* old[] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i)
        target.setChoice(i, MMathList(MMathObject(CString(old[i]))), i == 0);
    target.setAnswerFormat(MQuestion::kMultipleChoice);
    target.setNumberSuffix(CString("Choose: "));

    // The teacher keeps only the answer: the edit is free response.
    std::unique_ptr<MCustomQuestionGenerator> edited = setWith(textContent("Say it.", "A", {}, true));
    std::unique_ptr<MExpQuestion> built = edited->makeQuestion();
    ASSERT_TRUE(edited->addQuestion(built));
    ASSERT_TRUE(applyEditedQuestion(&target, *edited));
    EXPECT_EQ(target.answerFormat(), MQuestion::kFreeResponse);
    EXPECT_EQ(typed(target.choice(target.correctIndex())), "A");
    // Goes through all five slots and not just the shown ones, since an old choice past the count
    // would stay out of sight until the format was switched back to multiple choice.
    for (int i = 0; i < 5; ++i) {
        for (const char* stale : {"B", "C", "D", "E"})
            EXPECT_NE(typed(target.choice(i)), stale) << i;
    }
    // Nothing is left to offer as multiple choice.
    EXPECT_FALSE(target.setAnswerFormatChecked(MQuestion::kMultipleChoice));
    EXPECT_EQ(target.numberSuffix(), CString("Choose: "));
}
