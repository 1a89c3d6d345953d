/*
 * Exercises the operations that change a whole document of question sets: editing, directions,
 * merging, scrambling, grouping, regenerating, scaling, moving, deleting and undo. Small helpers
 * fill sets with random questions and read the document back as counts, directions or raw question
 * pointers, so a test can tell a moved question from a new one by its address. OperationHooks
 * stands in for message boxes and dialogs through static hooks on MDocument, which must be cleared
 * again before the next test. Tests that depend on chance seed the generator first, and most run
 * as tables of cases that build a fresh document for each row.
 */
#include "model/DocumentSets.h"
#include "model/DocumentTestSupport.h"
#include "model/MReadOnlyGenerator.h"
#include "model/MUndoRedoWindow.h"
#include "support/PreferencesTestSupport.h"
#include "types/FixedCostTestGenerator.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

// A set of the test type that counts its living objects, so that a test can
// see that sets an operation drops are deleted.
class CountedTestSet : public AddIntegersTestGenerator
{
    DECLARE_RUNTIME_CLASS(CountedTestSet)

public:
    // Only the default constructor counts up while the destructor counts down, so the balance
    // holds only if copies of a set are built through this constructor and then filled.
    CountedTestSet() { ++alive; }
    ~CountedTestSet() override { --alive; }
    // One counter serves the whole test program. Each test that uses it has to let its sets die
    // before it ends, or the absolute counts expected by later tests would be off.
    static inline int alive = 0;
};

IMPLEMENT_RUNTIME_CLASS(CountedTestSet, MGenerator, 1)

template <class Set>
std::unique_ptr<Set> populatedSet(std::unique_ptr<Set> set, int count, int maxOperand, const char* directions)
{
    // The option is set before any question is made, so that every question in the set is drawn
    // under the same limit.
    set->maxOperand = maxOperand;
    set->setStartNumber(1);
    set->pushOptions();
    // Null leaves the set with the default directions of its class; any other text becomes custom
    // directions.
    if (directions)
        set->setDirections(directions);
    // makeQuestion may give nothing, so the loop tries again until the set holds enough. The limit
    // of 2000 attempts turns a set that cannot be filled into a failed expectation instead of a
    // hang. A count of 0 makes no attempt and yields an empty set.
    for (int attempt = 0; attempt < 2000 && set->questionCount() < count; ++attempt) {
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        if (question)
            set->addQuestion(question);
    }
    // A fatal ASSERT cannot be used in a function that returns a value, so a short set is reported
    // here and still handed to the test.
    EXPECT_EQ(set->questionCount(), count);
    return set;
}

// Two sets made with the same directions and maxOperand have the same kind and can merge. Tests
// pass another maxOperand, such as 30, when they need sets that share directions but must stay
// apart.
std::unique_ptr<AddIntegersTestGenerator> addingSet(int count, const char* directions = nullptr, int maxOperand = 20)
{
    return populatedSet(std::make_unique<AddIntegersTestGenerator>(), count, maxOperand, directions);
}

// Same options as addingSet by default, but of another class, so a test can both track its
// lifetime and recognise copies of it by their type.
std::unique_ptr<CountedTestSet> countedSet(int count, const char* directions = nullptr)
{
    return populatedSet(std::make_unique<CountedTestSet>(), count, 20, directions);
}

// Counts come in document order and include a 0 for an empty set, so the result also shows how
// many sets there are.
std::vector<int> questionCounts(const MDocument& document)
{
    std::vector<int> counts;
    for (const auto& set : document.sets())
        counts.push_back(set->questionCount());
    return counts;
}

// The pointers are borrowed and serve as identities: equal vectors mean the same question objects
// in the same order. Follow them only while the questions are known to be alive.
std::vector<MExpQuestion*> questionsOf(const MGenerator& set)
{
    std::vector<MExpQuestion*> questions;
    for (int i = 0; i < set.questionCount(); ++i)
        questions.push_back(set.questionAt(i));
    return questions;
}

// Joins the sets in document order, so the result ignores where one set ends and the next begins.
std::vector<MExpQuestion*> allQuestions(const MDocument& document)
{
    std::vector<MExpQuestion*> questions;
    for (const auto& set : document.sets()) {
        for (MExpQuestion* question : questionsOf(*set))
            questions.push_back(question);
    }
    return questions;
}

// Reads the directions in effect, custom or default, so sets can be compared whichever way they
// came by their text.
std::vector<CString> directionsOf(const MDocument& document)
{
    std::vector<CString> texts;
    for (const auto& set : document.sets())
        texts.push_back(set->effectiveDirections());
    return texts;
}

// What a question keeps wherever it moves: the class, options and
// directions of its set.
QByteArray kindOfSet(MGenerator& set)
{
    // The separators keep the three parts from running together, so that two different sets do not
    // give equal keys merely because text shifted from one part to the next.
    return QByteArray(set.typeName().c_str()) + '|' + set.settingsFingerprint() + '|'
        + QByteArray(set.effectiveDirections().c_str());
}

// For example, 3 gives 1, 2, 3; 0 gives an empty list, which matches a document without questions.
std::vector<int> oneToN(int n)
{
    std::vector<int> numbers;
    for (int i = 1; i <= n; ++i)
        numbers.push_back(i);
    return numbers;
}

// Replaces the boxes and dialogs of the operations for one test.
class OperationHooks
{
public:
    // The hooks are static on MDocument and the lambdas hold this object's address, so only one
    // instance should be in use at a time and it has to outlive the operations under test.
    OperationHooks()
    {
        MDocument::setOperationMessageSink([this](const QString& title, const QString& text) {
            titles.push_back(title);
            texts.push_back(text);
        });
        // answerYes is read when the question is asked, so a test may set it after construction.
        // Only the title is kept.
        MDocument::setQuestionHook([this](const QString& title, const QString&) {
            questions.push_back(title);
            return answerYes;
        });
    }
    // Clearing the hooks keeps a later test from calling into a dead object. The edit-options hook
    // is installed by the tests themselves, often with references to their local variables, so it
    // is cleared here as well.
    ~OperationHooks()
    {
        MDocument::setOperationMessageSink(nullptr);
        MDocument::setQuestionHook(nullptr);
        MDocument::setEditOptionsHook(nullptr);
    }
    // A copy would leave the hooks pointing at the original, and its destructor would remove them
    // while the original still relied on them.
    OperationHooks(const OperationHooks&) = delete;
    OperationHooks& operator=(const OperationHooks&) = delete;

    std::vector<QString> titles;
    std::vector<QString> texts;
    std::vector<QString> questions;
    bool answerYes = true;
};

} // namespace

// --- Editing a set --------------------------------------------------------------------------

namespace {

// What one opening of the options dialog was given. The last recorded set may be a copy that was
// deleted after a cancel, so its pointer is then only compared, never followed.
struct DialogCall
{
    MGenerator* set;
    int quantity;
    CString buttonText;
};

} // namespace

// The dialog results a user gives in turn decide which copies enter the
// document and where.
TEST(MDocumentOperationsTest, EditSetWithAddAndContinue)
{
    // Each result answers one dialog: 909 accepts and opens the dialog again for a copy, 1 accepts
    // and ends, anything else cancels. A cancel drops only the copy being edited: 909, 909, 0
    // keeps the first copy and loses the second, giving 3, 0, 2. The return value is true as soon
    // as the first dialog was accepted, even if a later one was cancelled.
    const struct {
        const char* name;
        std::vector<int> results;
        bool returned;
        std::vector<int> counts; // after: the edited set's copies carry no questions
    } cases[] = {
        {"cancelled", {0}, false, {3, 2}},
        {"accepted", {1}, true, {3, 2}},
        {"add, then accept", {909, 1}, true, {3, 0, 2}},
        {"add, add, accept", {909, 909, 1}, true, {3, 0, 0, 2}},
        {"add, then cancel", {909, 0}, true, {3, 2}},
        {"add, add, cancel", {909, 909, 0}, true, {3, 0, 2}},
        {"an unknown result", {56}, false, {3, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OperationHooks hooks;
        std::vector<DialogCall> calls;
        MDocument::setEditOptionsHook([&](MGenerator& set, int quantity, const CString& text) {
            calls.push_back({&set, quantity, text});
            // The call just recorded selects its result, so the first dialog reads index 0. Each
            // row must list one result for every dialog it opens.
            return c.results[calls.size() - 1];
        });
        {
            // The inner scope ends the document's life before the count of living sets is expected
            // to be 0.
            MDocument document;
            document.setAnswersRevealed(false);
            document.appendSet(countedSet(3));
            document.appendSet(addingSet(2));
            MGenerator* first = document.setAt(0);
            EXPECT_EQ(document.editSet(first), c.returned);

            EXPECT_EQ(questionCounts(document), c.counts);
            // This has to be fatal, because the checks below index into the recorded calls.
            ASSERT_EQ(calls.size(), c.results.size());
            EXPECT_EQ(calls[0].set, first);
            // The first dialog gets -1 as its quantity, while a copy's dialog gets the question
            // count of the set it was copied from: 3 for the first copy, then 0 for the second,
            // since the first copy has no questions.
            EXPECT_EQ(calls[0].quantity, -1);
            EXPECT_EQ(calls[0].buttonText, CString("Edit && Continue"));
            for (size_t i = 1; i < calls.size(); ++i) {
                EXPECT_NE(calls[i].set, calls[i - 1].set);
                EXPECT_EQ(calls[i].quantity, calls[i - 1].set->questionCount());
                EXPECT_EQ(calls[i].buttonText, CString("Add && Continue"));
            }
            // Copies are of the edited class, right after it, in order.
            for (int i = 1; i + 1 < document.setCount(); ++i) {
                // The bound of the loop leaves out the last set, the plain adding set that stood
                // behind the edited one. With counts 3, 0, 0, 2 only indexes 1 and 2 are looked
                // at.
                EXPECT_NE(dynamic_cast<CountedTestSet*>(document.setAt(i)), nullptr);
                // The document must hold the very object the dialog edited, not a further copy, or
                // the user's changes would be lost.
                EXPECT_EQ(document.setAt(i), calls[size_t(i)].set);
                EXPECT_EQ(document.setAt(i)->answersRevealed(), 0);
            }
            // Only the living sets of the document remain.
            EXPECT_EQ(CountedTestSet::alive, document.setCount() - 1);
        }
        EXPECT_EQ(CountedTestSet::alive, 0);
        EXPECT_TRUE(hooks.titles.empty());
    }
}

// A read-only set and a null pointer are turned down before any dialog opens, which the call count
// of 0 shows.
TEST(MDocumentOperationsTest, EditSetRefusesWhatItCannotEdit)
{
    OperationHooks hooks;
    int calls = 0;
    // The comma expression counts the call and answers 1, so a dialog opened by mistake would be
    // accepted and also show up in the return value.
    MDocument::setEditOptionsHook([&](MGenerator&, int, const CString&) { return ++calls, 1; });
    MDocument document;
    document.appendSet(addingSet(2)->toReadOnlyCopy());
    EXPECT_FALSE(document.editSet(document.setAt(0)));
    EXPECT_FALSE(document.editSet(nullptr));
    EXPECT_EQ(calls, 0);
}

// A copy whose source has left the document cannot be placed: it is deleted
// and the user told.
TEST(MDocumentOperationsTest, EditSetDropsACopyItCannotPlace)
{
    OperationHooks hooks;
    MDocument document;
    document.appendSet(countedSet(2));
    int calls = 0;
    MDocument::setEditOptionsHook([&](MGenerator&, int, const CString&) {
        // The second dialog belongs to the copy. Emptying the document while it is open removes
        // the set the copy should follow, and the answer 1 then asks for an insertion that has no
        // place.
        if (++calls == 2)
            document.deleteAllSets();
        return calls == 1 ? 909 : 1;
    });
    // The result is still true, because the first dialog was accepted before the source set
    // disappeared.
    EXPECT_TRUE(document.editSet(document.setAt(0)));
    EXPECT_EQ(document.setCount(), 0);
    // Checked while the document is still alive, so the copy must have been deleted by editSet
    // itself and not by the document's destructor.
    EXPECT_EQ(CountedTestSet::alive, 0);
    EXPECT_EQ(hooks.titles, std::vector<QString>{QStringLiteral("Error 21786")});
    EXPECT_EQ(hooks.texts, std::vector<QString>{QStringLiteral("Failed to insert new generator into list.")});
}

// New directions given in the dialog of the set edited first are offered to
// the sets after it that shared the old ones.
TEST(MDocumentOperationsTest, EditSetOffersNewDirectionsToTheSetsSharingThem)
{
    OperationHooks hooks;
    MDocument document;
    for (int i = 0; i < 3; ++i)
        document.appendSet(addingSet(1, "Add these."));
    // The hook changes only the set whose dialog is open. The two sets behind it can get the new
    // text only through the offer, which the default answer of yes accepts.
    MDocument::setEditOptionsHook([](MGenerator& set, int, const CString&) {
        set.setDirections("Find the sums.");
        return 1;
    });
    EXPECT_TRUE(document.editSet(document.setAt(0)));
    // One question covers both following sets; they are not asked about one by one.
    EXPECT_EQ(hooks.questions, std::vector<QString>{QStringLiteral("Shared Directions")});
    EXPECT_EQ(directionsOf(document), (std::vector<CString>(3, "Find the sums.")));
}

// --- Directions -----------------------------------------------------------------------------

TEST(MDocumentOperationsTest, ChangedDirectionsFollowWhereTheUserSays)
{
    // The change starts at the second set, S being the old text and N the new. It walks forward
    // while sets still have S, so in S, S, T, S nothing follows directly: no question is asked and
    // the last S stays. The set in front is not touched in any case.
    const struct {
        const char* name;
        std::vector<const char*> directions;
        bool dontAsk;
        bool answerYes;
        int questionsAsked;
        std::vector<const char*> after;
    } cases[] = {
        {"No changes the second only", {"S", "S", "S", "S"}, false, false, 1, {"S", "N", "S", "S"}},
        {"Yes changes the rest", {"S", "S", "S", "S"}, false, true, 1, {"S", "N", "N", "N"}},
        {"without asking", {"S", "S", "S", "S"}, true, false, 0, {"S", "N", "N", "N"}},
        {"the walk stops at other directions", {"S", "S", "T", "S"}, false, true, 0, {"S", "N", "T", "S"}},
        {"a run of one more", {"T", "S", "S", "T"}, false, true, 1, {"T", "N", "N", "T"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OperationHooks hooks;
        hooks.answerYes = c.answerYes;
        MDocument document;
        for (const char* text : c.directions)
            document.appendSet(addingSet(1, text));
        // The result is true even when the user answers no, since the set itself has changed by
        // then.
        EXPECT_TRUE(document.changeDirections(document.setAt(1), "S", "N", c.dontAsk));
        EXPECT_EQ(int(hooks.questions.size()), c.questionsAsked);
        EXPECT_EQ(directionsOf(document), std::vector<CString>(c.after.begin(), c.after.end()));
    }

    OperationHooks hooks;
    MDocument document;
    document.appendSet(addingSet(1, "S"));
    document.appendSet(addingSet(1, "S"));
    // Replacing a text with itself is no change: the result is false and nobody is asked, although
    // the next set shares the text.
    EXPECT_FALSE(document.changeDirections(document.setAt(0), "S", "S", false));
    EXPECT_TRUE(hooks.questions.empty());
}

// --- Consolidating --------------------------------------------------------------------------

TEST(MDocumentOperationsTest, ConsolidateMergesSetsWithTheSameRecord)
{
    struct Row
    {
        int maxOperand;
        const char* directions;
        int count;
    };
    // Merging does not need neighbours. In the last row the sets of 1 and 3 questions become 4 and
    // those of 2 and 4 become 6, in the order in which each kind first appears.
    const struct {
        const char* name;
        std::vector<Row> sets;
        bool merged;
        std::vector<int> counts;
    } cases[] = {
        {"same options and directions", {{20, nullptr, 3}, {20, nullptr, 2}}, true, {5}},
        {"other options", {{20, nullptr, 3}, {30, nullptr, 2}}, false, {3, 2}},
        {"other directions", {{20, nullptr, 3}, {20, "Sum.", 2}}, false, {3, 2}},
        {"later sets join the first", {{20, nullptr, 1}, {30, nullptr, 2}, {20, nullptr, 3}, {30, nullptr, 4}},
         true, {4, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        threadSrand(3);
        MDocument document;
        // maxOperand is enough as a key because the sets in every merging row have the same
        // directions. Pointers are gathered in document order, which is the order a merged set
        // must keep.
        std::map<int, std::vector<MExpQuestion*>> expectedByOptions;
        for (const Row& row : c.sets) {
            auto set = addingSet(row.count, row.directions, row.maxOperand);
            for (MExpQuestion* question : questionsOf(*set))
                expectedByOptions[row.maxOperand].push_back(question);
            document.appendSet(std::move(set));
        }
        // Start numbers differ between the sets: they are not options.
        document.setStartNumber(7);
        // In the first row the sets now start at 7 and 10, and they must merge all the same.
        document.renumber();
        EXPECT_EQ(document.consolidateQuestionSets(), c.merged);
        EXPECT_EQ(questionCounts(document), c.counts);
        if (c.merged) {
            for (const auto& set : document.sets()) {
                const int maxOperand = static_cast<AddIntegersTestGenerator*>(set.get())->maxOperand;
                // Comparing pointers shows that the questions were moved rather than copied and
                // that later ones were added at the end.
                EXPECT_EQ(questionsOf(*set), expectedByOptions[maxOperand]);
            }
        }
        // Numbering must run on from 7 without a gap, whether or not sets were merged; five
        // questions give 7 to 11.
        std::vector<int> numbers = oneToN(document.questionCount());
        for (int& n : numbers)
            n += 6;
        EXPECT_EQ(questionNumbers(document), numbers);
    }
}

// --- Scrambling -----------------------------------------------------------------------------

// Questions are dealt out again across the sets: runs of one set's questions
// go into that set or a copy of it, and an empty set leaves the document.
TEST(MDocumentOperationsTest, ScrambleAcrossSetsKeepsEachQuestionWithItsKind)
{
    // A single seed may deal the questions out without splitting a set, so a split is required
    // only once over all seeds.
    bool sawCopies = false;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        threadSrand(seed);
        {
            MDocument document;
            document.appendSet(countedSet(3));
            document.appendSet(addingSet(2, "Other."));
            // This set has directions of its own, so it cannot take in questions of the others and
            // has to leave the document.
            document.appendSet(countedSet(0, "Empty."));
            std::map<MExpQuestion*, QByteArray> kindOf;
            for (const auto& set : document.sets()) {
                for (MExpQuestion* question : questionsOf(*set))
                    kindOf[question] = set->mergeKey();
            }
            ASSERT_TRUE(document.scrambleAllQuestions());

            EXPECT_EQ(document.questionCount(), 5);
            std::set<MExpQuestion*> seen;
            QByteArray previousKind;
            for (const auto& set : document.sets()) {
                EXPECT_GT(set->questionCount(), 0);
                const QByteArray kind = set->mergeKey();
                // Neighbouring sets must differ in kind, because a run of one kind belongs in one
                // set. The order A, A, B, A, B would give four sets holding 2, 1, 1 and 1
                // questions.
                EXPECT_NE(kind, previousKind);
                previousKind = kind;
                for (MExpQuestion* question : questionsOf(*set)) {
                    // The lookup throws for a question that was not there before, so new questions
                    // fail the test as well as misplaced ones.
                    EXPECT_EQ(kindOf.at(question), kind);
                    seen.insert(question);
                }
            }
            // The total count alone would not notice one question placed twice and another lost;
            // five distinct pointers do.
            EXPECT_EQ(seen.size(), 5u);
            EXPECT_EQ(questionNumbers(document), oneToN(5));
            // Only two of the original sets have questions, so a third set must be a copy.
            sawCopies = sawCopies || document.setCount() > 2;
            // Sets of the counted class that are alive but not in the document would be leaked
            // ones, such as the dropped empty set.
            EXPECT_EQ(CountedTestSet::alive, int(std::count_if(document.sets().begin(), document.sets().end(),
                                                                [](const auto& s) {
                                                                    return dynamic_cast<CountedTestSet*>(s.get());
                                                                })));
        }
        EXPECT_EQ(CountedTestSet::alive, 0);
    }
    EXPECT_TRUE(sawCopies);
}

// The directions form three runs: X with 3 and 3 questions, Y with 2, and X again with 2. Mixing
// is allowed between the first two sets, whose options differ, but not between the two X runs.
TEST(MDocumentOperationsTest, ScrambleByDirectionsStaysWithinEachRun)
{
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        threadSrand(seed);
        MDocument document;
        document.appendSet(addingSet(3, "X", 20));
        document.appendSet(addingSet(3, "X", 30));
        document.appendSet(addingSet(2, "Y"));
        document.appendSet(addingSet(2, "X", 40));
        std::map<MExpQuestion*, CString> directionsOfQuestion;
        for (const auto& set : document.sets()) {
            for (MExpQuestion* question : questionsOf(*set))
                directionsOfQuestion[question] = set->effectiveDirections();
        }
        // Taken before scrambling, since set indexes may no longer match once sets have been
        // split.
        const std::vector<MExpQuestion*> lastRun = questionsOf(*document.setAt(3));
        ASSERT_TRUE(document.scrambleQuestionsByDirections());

        EXPECT_EQ(document.questionCount(), 10);
        for (const auto& set : document.sets()) {
            for (MExpQuestion* question : questionsOf(*set))
                EXPECT_EQ(directionsOfQuestion.at(question), set->effectiveDirections());
        }
        // The last X run is apart from the first: its questions stay last.
        const std::vector<MExpQuestion*> all = allQuestions(document);
        // Compared as sets, because the two questions may change places within their run.
        EXPECT_EQ(std::set<MExpQuestion*>(all.end() - 2, all.end()), std::set<MExpQuestion*>(lastRun.begin(), lastRun.end()));
        EXPECT_EQ(questionNumbers(document), oneToN(10));
    }

    // Nothing can be mixed in an empty document or with a single question, and the result of false
    // must come with the document left as it was.
    MDocument empty;
    EXPECT_FALSE(empty.scrambleQuestionsByDirections());
    MDocument single;
    single.appendSet(addingSet(1));
    EXPECT_FALSE(single.scrambleQuestionsByDirections());
    EXPECT_FALSE(single.scrambleAllQuestions());
    EXPECT_EQ(single.setCount(), 1);
}

TEST(MDocumentOperationsTest, ScrambleBySetKeepsQuestionsInTheirSets)
{
    threadSrand(8);
    MDocument document;
    document.appendSet(addingSet(4));
    document.appendSet(addingSet(1, "One."));
    document.appendSet(addingSet(5, "Five."));
    // Indexed by set position, which holds here because this operation neither adds, removes nor
    // moves sets.
    std::vector<std::set<MExpQuestion*>> before;
    for (const auto& set : document.sets()) {
        const std::vector<MExpQuestion*> questions = questionsOf(*set);
        before.emplace_back(questions.begin(), questions.end());
    }
    const std::vector<MExpQuestion*> order = allQuestions(document);
    bool changed = false;
    // A round may leave the order as it was and report false, so a few more are allowed. The loop
    // stops at the first change, so the order compared below is the result of one effective
    // shuffle.
    for (int round = 0; round < 5 && !changed; ++round)
        changed = document.scrambleQuestionsBySet();
    ASSERT_TRUE(changed);
    EXPECT_NE(allQuestions(document), order);
    for (int i = 0; i < document.setCount(); ++i) {
        const std::vector<MExpQuestion*> questions = questionsOf(*document.setAt(i));
        EXPECT_EQ(std::set<MExpQuestion*>(questions.begin(), questions.end()), before[size_t(i)]);
    }
    EXPECT_EQ(questionNumbers(document), oneToN(10));

    // Sets of one question have no other order, so there is nothing to change however many sets
    // there are.
    MDocument singles;
    singles.appendSet(addingSet(1));
    singles.appendSet(addingSet(1, "Other."));
    EXPECT_FALSE(singles.scrambleQuestionsBySet());
}

// --- Grouping -------------------------------------------------------------------------------

TEST(MDocumentOperationsTest, GroupByDirections)
{
    // In the first row the second X moves up behind the first and the last Y moves ahead of Z. The
    // result tells whether a set moved, so a document already in groups gives false, as does an
    // empty one.
    const struct {
        std::vector<const char*> directions;
        std::vector<const char*> after;
        bool changed;
    } cases[] = {
        {{"X", "Y", "X", "Z", "Y"}, {"X", "X", "Y", "Y", "Z"}, true},
        {{"X", "X", "Y"}, {"X", "X", "Y"}, false},
        {{"X", "Y", "Y", "X"}, {"X", "X", "Y", "Y"}, true},
        {{}, {}, false},
    };
    for (const auto& c : cases) {
        MDocument document;
        // Keyed by pointer, which works because grouping moves the set objects themselves.
        std::map<MGenerator*, int> positionOf;
        for (const char* text : c.directions) {
            document.appendSet(addingSet(1, text));
            positionOf[document.setAt(document.setCount() - 1)] = document.setCount() - 1;
        }
        // Numbers out of step: grouping renumbers whether or not it moved a set.
        for (const auto& set : document.sets())
            set->setStartNumber(40);
        EXPECT_EQ(document.groupByDirections(), c.changed);
        EXPECT_EQ(directionsOf(document), std::vector<CString>(c.after.begin(), c.after.end()));
        EXPECT_EQ(questionNumbers(document), oneToN(int(c.after.size())));
        // Sets with equal directions keep their order.
        for (int i = 1; i < document.setCount(); ++i) {
            // Since equal directions are now side by side, comparing neighbours is enough to check
            // the original order throughout each group.
            if (document.setAt(i)->effectiveDirections() == document.setAt(i - 1)->effectiveDirections()) {
                EXPECT_LT(positionOf[document.setAt(i - 1)], positionOf[document.setAt(i)]);
            }
        }
    }
}

// The first and third sets share a class but not their directions in effect. Grouping by the
// class's own directions must still bring them together, which pushes the fixed-cost set from
// index 1 to the end, and the custom text must survive the move.
TEST(MDocumentOperationsTest, GroupByDefaultDirectionsIgnoresCustomOnes)
{
    MDocument document;
    document.appendSet(addingSet(1, "Custom."));
    document.appendSet(std::make_unique<FixedCostTestGenerator>());
    document.appendSet(addingSet(1));
    MGenerator* fixed = document.setAt(1);
    // Without this difference the sets would form a single group and the test would prove nothing.
    ASSERT_NE(document.setAt(0)->directions(), fixed->directions());
    document.groupByDefaultDirections();
    EXPECT_EQ(document.setAt(2), fixed);
    EXPECT_EQ(directionsOf(document)[0], CString("Custom."));
}

// --- Regenerating ---------------------------------------------------------------------------

TEST(MDocumentOperationsTest, RegenerateAllLeavesReadOnlySets)
{
    threadSrand(21);
    MDocument document;
    document.appendSet(addingSet(3));
    document.appendSet(addingSet(2, "Kept.")->toReadOnlyCopy());
    document.appendSet(addingSet(0, "Empty."));
    const std::vector<MExpQuestion*> before = allQuestions(document);
    const std::vector<MExpQuestion*> readOnly = questionsOf(*document.setAt(1));
    EXPECT_TRUE(document.regenerateAll(false));
    // Regenerating keeps each set's count, so the empty set stays empty.
    EXPECT_EQ(questionCounts(document), (std::vector<int>{3, 2, 0}));
    for (MExpQuestion* question : questionsOf(*document.setAt(0)))
        EXPECT_EQ(std::count(before.begin(), before.end(), question), 0);
    // The read-only set must keep the same question objects in the same order, not merely equal
    // ones.
    EXPECT_EQ(questionsOf(*document.setAt(1)), readOnly);

    // With only a read-only and an empty set there is nothing to replace, and the result says so.
    MDocument nothingToRegenerate;
    nothingToRegenerate.appendSet(addingSet(2)->toReadOnlyCopy());
    nothingToRegenerate.appendSet(addingSet(0));
    EXPECT_FALSE(nothingToRegenerate.regenerateAll(false));
}

TEST(MDocumentOperationsTest, ModifyQuestionSetsBetweenVersions)
{
    const struct {
        const char* name;
        int flags;
        bool sameQuestions; // the same question objects (else new ones)
        bool sameSets;      // each question stays in its set
        bool sameOrder;
    } cases[] = {
        {"nothing but numbers", 0, true, true, true},
        {"regenerate", MDocument::ModifyRegenerate, false, true, true},
        {"choices", MDocument::ModifyChoices, true, true, true},
        {"within sets", MDocument::ModifyWithinSets, true, true, false},
        {"across runs of directions", MDocument::ModifyByDirections, true, false, false},
        {"across all sets", MDocument::ModifyAcrossSets, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        threadSrand(17);
        MDocument document;
        // The first two sets share directions but not options, so mixing by directions can reach
        // across them while the third, with other directions, stays apart. The sizes 4, 4 and 3
        // make 11 questions.
        document.appendSet(addingSet(4, nullptr, 20));
        document.appendSet(addingSet(4, nullptr, 30));
        document.appendSet(addingSet(3, "Other.")->toReadOnlyCopy());
        // Wrong start numbers give even the row without flags something to do: renumbering happens
        // whatever else is asked for.
        for (const auto& set : document.sets())
            set->setStartNumber(50);
        const std::vector<MExpQuestion*> before = allQuestions(document);
        const std::vector<MExpQuestion*> readOnlyBefore = questionsOf(*document.setAt(2));
        std::map<MExpQuestion*, QByteArray> kindOf;
        for (const auto& set : document.sets()) {
            for (MExpQuestion* question : questionsOf(*set))
                kindOf[question] = kindOfSet(*set);
        }

        document.modifyQuestionSets(c.flags);

        EXPECT_EQ(document.questionCount(), 11);
        EXPECT_EQ(questionNumbers(document), oneToN(11));
        const std::vector<MExpQuestion*> after = allQuestions(document);
        EXPECT_EQ(std::set<MExpQuestion*>(after.begin(), after.end()) == std::set<MExpQuestion*>(before.begin(), before.end()),
                  c.sameQuestions);
        // New questions are missing from kindOf and would make the lookups below throw. What can
        // still be checked is that the read-only set kept its own.
        if (!c.sameQuestions) {
            EXPECT_EQ(questionsOf(*document.setAt(2)), readOnlyBefore);
            continue;
        }
        EXPECT_EQ(after == before, c.sameOrder);
        // Scrambling across sets may split them, and a different number of sets already means that
        // the questions did not all stay.
        bool stayed = document.setCount() == 3;
        for (int i = 0; stayed && i < document.setCount(); ++i) {
            // Set i held the questions from position 4i on, so the ranges are 0 to 3, 4 to 7 and 8
            // to 10; the limit of 11 cuts the last one short.
            for (MExpQuestion* question : questionsOf(*document.setAt(i)))
                stayed = stayed && std::count(before.begin() + (i * 4), before.begin() + std::min(11, i * 4 + 4), question) == 1;
        }
        EXPECT_EQ(stayed, c.sameSets);
        // A question never changes kind, whatever moved.
        for (const auto& set : document.sets()) {
            for (MExpQuestion* question : questionsOf(*set))
                EXPECT_EQ(kindOf.at(question), kindOfSet(*set));
        }
    }
}

// --- Scaling --------------------------------------------------------------------------------

TEST(MDocumentOperationsTest, ScaleSharesTheTargetInProportion)
{
    // Each set's share is its part of the total: 10, 10, 5 scaled to 10 gives 4, 4, 2. Where
    // shares are not whole, the target must still be met exactly. With 1, 1 scaled to 3 both
    // shares are 1.5 and the second set gets the extra question, while with 0, 0 the first one
    // does.
    const struct {
        const char* name;
        std::vector<int> counts;
        int target;
        std::vector<int> after;
    } cases[] = {
        {"down", {10, 10, 5}, 10, {4, 4, 2}},
        {"up", {3, 1}, 8, {6, 2}},
        {"ties go to the first set", {1, 1}, 3, {1, 2}},
        {"rounded shares are topped up", {1, 1, 1}, 4, {2, 1, 1}},
        {"sets without questions share evenly", {0, 0}, 3, {2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OperationHooks hooks;
        threadSrand(4);
        MDocument document;
        int k = 0;
        // Each set gets its own maxOperand, 20, 21 and so on, so that no two of them have the same
        // options.
        for (int count : c.counts)
            document.appendSet(addingSet(count, nullptr, 20 + k++));
        EXPECT_TRUE(document.scaleQuestionCount(c.target));
        // Scaling is followed by the caller's own renumbering here, so the test makes no claim
        // about the numbers before it.
        document.renumber();
        EXPECT_EQ(questionCounts(document), c.after);
        EXPECT_EQ(questionNumbers(document), oneToN(c.target));
        EXPECT_TRUE(hooks.titles.empty());
    }
}

TEST(MDocumentOperationsTest, ScaleOutsideItsRangeSaysWhy)
{
    // The targets 2 and 208 lie one step outside the range, which shows that both limits belong to
    // it. The target 12 is the present total: the result is false as well, but no message appears.
    const struct {
        int target;
        const char* title;
        const char* text;
    } cases[] = {
        {2, "Quantity Too Low",
         "The minimum number of questions that you can scale to is 3.\n"
         "Shorten the assignment by deleting some question sets and then try again."},
        {208, "Quantity Too High",
         "You can only scale the number of questions into the range 3 to 207.\n"
         "Custom questions cannot be duplicated.\n"
         "Question sets from other programs can only be shortened."},
        {12, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        OperationHooks hooks;
        MDocument document;
        document.appendSet(addingSet(5));
        document.appendSet(addingSet(7, "Kept.")->toReadOnlyCopy());
        document.appendSet(addingSet(0, "Empty."));
        const MDocument::ScaleRange range = document.scaleRange();
        EXPECT_EQ(range.total, 12);
        // One question for each of the three sets, the empty one included.
        EXPECT_EQ(range.smallest, 3);
        // The read-only set cannot grow beyond its 7 questions, which leaves 200 for the other
        // two.
        EXPECT_EQ(range.largest, 207);
        const std::vector<MExpQuestion*> before = allQuestions(document);
        EXPECT_FALSE(document.scaleQuestionCount(c.target));
        // A refused target must leave the same questions in the same places.
        EXPECT_EQ(allQuestions(document), before);
        if (c.title) {
            EXPECT_EQ(hooks.titles, std::vector<QString>{QString(c.title)});
            EXPECT_EQ(hooks.texts, std::vector<QString>{QString(c.text)});
        } else {
            EXPECT_TRUE(hooks.titles.empty());
        }
    }
}

TEST(MDocumentOperationsTest, ScalingDownShortensReadOnlySetsFromTheEnd)
{
    OperationHooks hooks;
    threadSrand(6);
    MDocument document;
    document.appendSet(addingSet(6, "Kept.")->toReadOnlyCopy());
    document.appendSet(addingSet(4));
    const std::vector<MExpQuestion*> readOnly = questionsOf(*document.setAt(0));
    EXPECT_TRUE(document.scaleQuestionCount(5));
    // Going from 10 to 5 halves both sets, 6 to 3 and 4 to 2.
    EXPECT_EQ(questionCounts(document), (std::vector<int>{3, 2}));
    EXPECT_EQ(questionsOf(*document.setAt(0)), std::vector<MExpQuestion*>(readOnly.begin(), readOnly.begin() + 3));
    EXPECT_TRUE(isReadOnlySet(*document.setAt(0)));
}

// --- Undo -----------------------------------------------------------------------------------

// The operations tell nobody; the caller's markChanged makes each one a
// single undo step back to the state before it.
TEST(MDocumentOperationsTest, EachOperationIsOneUndoStepOfItsCaller)
{
    // Each entry returns whether the document changed. modifyQuestionSets is followed by a plain
    // true, so its row relies on the comparison of the serialized document below.
    const struct {
        const char* name;
        std::function<bool(MDocument&)> operation;
    } cases[] = {
        {"consolidate", [](MDocument& d) { return d.consolidateQuestionSets(); }},
        {"scramble all", [](MDocument& d) { return d.scrambleAllQuestions(); }},
        {"group by directions", [](MDocument& d) { return d.groupByDirections(); }},
        {"scale", [](MDocument& d) { return d.scaleQuestionCount(4); }},
        {"modify", [](MDocument& d) { return d.modifyQuestionSets(MDocument::ModifyRegenerate), true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OperationHooks hooks;
        threadSrand(12);
        MDocument document;
        MUndoRedoWindow window(nullptr, &document);
        int changes = 0;
        // The callback saves an undo state on every notification, so an operation that notified by
        // itself would add a second step.
        document.changeCallbacks().add([&] {
            ++changes;
            window.saveUndoState();
        });
        // The first and third sets are of one kind with another set between them, so merging,
        // scrambling and grouping all have something to do, and scaling to 4 has 7 questions to
        // start from.
        document.appendSet(addingSet(3));
        document.appendSet(addingSet(2, "Other."));
        document.appendSet(addingSet(2));
        document.renumber();
        document.setAnswersRevealed(true);
        // The finished set-up becomes the base state, so that undo cannot go back into the
        // building of the document.
        window.resetUndoHistory();
        const QByteArray before = document.serializedCopy();

        ASSERT_TRUE(c.operation(document));
        // The counter is not reset after the set-up, so this also covers the calls that built the
        // document.
        EXPECT_EQ(changes, 0);
        EXPECT_NE(document.serializedCopy(), before);
        document.markChanged(true);
        EXPECT_EQ(changes, 1);
        // A single undo must bring back the whole state, compared below byte by byte.
        window.onUndo();
        EXPECT_EQ(document.serializedCopy(), before);
    }
}

TEST(MDocumentOperationsTest, MovingASetShiftsThoseBetweenAndRefusesBadIndexes)
{
    struct Row
    {
        int from;
        int to;
        bool moved;
        std::vector<int> expected;
    };
    // The second index is the set's position after the move: from 0 to 3, set 1 goes last and the
    // others shift down, giving 2, 3, 4, 1. Moving a set onto itself or using an index outside 0
    // to 3 is refused and changes nothing.
    const Row rows[] = {
        {0, 3, true, {2, 3, 4, 1}}, {3, 0, true, {4, 1, 2, 3}}, {1, 2, true, {1, 3, 2, 4}},
        {2, 2, false, {1, 2, 3, 4}}, {-1, 0, false, {1, 2, 3, 4}}, {0, 4, false, {1, 2, 3, 4}},
    };
    for (const Row& row : rows) {
        // Gives each row a number of its own in the trace, such as 30 for the move from 3 to 0.
        SCOPED_TRACE(row.from * 10 + row.to);
        MDocument document;
        // Each set has a different number of questions, so the counts alone show the order of the
        // sets.
        for (int size = 1; size <= 4; ++size)
            document.appendSet(addingSet(size));
        EXPECT_EQ(document.moveSet(row.from, row.to), row.moved);
        EXPECT_EQ(questionCounts(document), row.expected);
    }
}

TEST(MDocumentOperationsTest, DeletingASetFreesOnlyASetOfTheDocument)
{
    MDocument document;
    document.appendSet(countedSet(2));
    document.appendSet(countedSet(3));
    const int alive = CountedTestSet::alive;
    // Of the same class as the document's sets, so only membership can tell it apart. It stays
    // owned by this test, and a document that deleted it would cause a second delete at the end of
    // the scope.
    auto stranger = countedSet(4);
    EXPECT_FALSE(document.deleteSet(stranger.get()));
    EXPECT_FALSE(document.deleteSet(nullptr));
    EXPECT_EQ(questionCounts(document), (std::vector<int>{2, 3}));
    EXPECT_TRUE(document.deleteSet(document.setAt(0)));
    EXPECT_EQ(questionCounts(document), std::vector<int>{3});
    // Two sets were alive when the number was taken. The stranger added one and the deleted set
    // took one away, so the count is 2 again.
    EXPECT_EQ(CountedTestSet::alive, alive);
}
