/*
 * Drives undo and redo of a document through a window that keeps snapshots of it. The fixture
 * joins the two: markChanged runs the document's change callbacks, one of which has the window
 * save a state, so a test makes an edit, calls markChanged, and then steps with onUndo and onRedo.
 * What comes back is compared by a few summary values, by the answer flags or by the serialized
 * bytes. Tests that load a file reset the history right after loading, so that it starts from the
 * file.
 */
#include "model/DocumentTestSupport.h"
#include "model/MReadOnlyGenerator.h"
#include "model/MUndoRedoWindow.h"
#include "support/PreferencesTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// A set that came from another edition: it cannot be regenerated here.
std::unique_ptr<MReadOnlyGenerator> importedTestSet()
{
    // The origin is edited in a local copy, so the new importedFrom reaches the set only through
    // setOrigin.
    std::unique_ptr<MReadOnlyGenerator> imported = testSetOf(1)->toReadOnlyCopy();
    MReadOnlyGenerator::Origin origin = imported->origin();
    origin.importedFrom = "Zerirev Algebra 2";
    imported->setOrigin(origin);
    return imported;
}

// A window whose snapshots follow every markChanged of its document, as the
// main window's change callback makes them.
class UndoFixture : public ::testing::Test
{
protected:
    UndoFixture() : window(nullptr, &document)
    {
        // The history starts from the document as it is before any edit, so the first change can
        // be undone back to it.
        window.resetUndoHistory();
        document.changeCallbacks().add([this] {
            // Counted to show that undo and redo do not come through here. If they did, each undo
            // would save a new state and so drop the steps that can be redone.
            ++changeCalls;
            window.saveUndoState();
        });
        document.pageFormatCallbacks().add([this] { ++formatCalls; });
    }

    // A summary that is cheap to compare. It says nothing of what the questions contain; the test
    // that compares serialized bytes covers that.
    struct State
    {
        int sets;
        int questions;
        int startNumber;
        int pageSizeCode;
        CString title;
        bool operator==(const State&) const = default;
    };

    State state() const
    {
        // Filled by position, so the order must follow the fields of State: two swapped ints would
        // still compile.
        return {document.setCount(), document.questionCount(), document.startNumber(), document.pageSizeCode(),
                document.heading().m_title};
    }

    // Declared before the window, which is given its address: members are built in this order and
    // destroyed in reverse, so the document outlives the window.
    MDocument document;
    MUndoRedoWindow window;
    int changeCalls = 0;
    int formatCalls = 0;
};

} // namespace

TEST_F(UndoFixture, ThreeChangesUndoneAndRedone)
{
    // states[i] is the state after i changes, so states[0] is the document before the first one.
    std::vector<State> states{state()};
    const std::function<void()> changes[] = {
        [&] { document.appendSet(testSetOf(3)); },
        [&] {
            document.setStartNumber(5);
            document.renumber();
        },
        [&] {
            MHeading heading = document.heading();
            heading.m_title = "Functions";
            document.setHeading(heading);
            document.appendSet(testSetOf(2));
            document.renumber();
        },
    };
    for (const auto& change : changes) {
        change();
        document.markChanged(true);
        states.push_back(state());
    }
    EXPECT_EQ(window.undoCount(), 3);

    const int callsBefore = changeCalls;
    // i is the state expected after the step: 2, 1, then 0.
    for (int i = 2; i >= 0; --i) {
        window.onUndo();
        EXPECT_TRUE(state() == states[size_t(i)]) << i;
        EXPECT_TRUE(document.isModified());
    }
    // One undo more than there are changes: nothing is left to undo, so the document and the three
    // redo steps stay as they are.
    window.onUndo();
    EXPECT_TRUE(state() == states[0]);
    EXPECT_EQ(window.redoCount(), 3);
    for (int i = 1; i <= 3; ++i) {
        window.onRedo();
        EXPECT_TRUE(state() == states[size_t(i)]) << i;
    }
    // The same at the other end: a redo at the newest state changes nothing.
    window.onRedo();
    EXPECT_TRUE(state() == states[3]);
    // The second change starts the numbers at 5, and 3 + 2 questions then run from 5 to 9.
    EXPECT_EQ(questionNumbers(document), (std::vector<int>{5, 6, 7, 8, 9}));
    // Restoring notifies nobody.
    EXPECT_EQ(changeCalls, callsBefore);
}

TEST_F(UndoFixture, AChangeAfterAnUndoDropsTheRedoSteps)
{
    document.appendSet(testSetOf(1));
    document.markChanged(true);
    document.appendSet(testSetOf(1));
    document.markChanged(true);
    window.onUndo();
    EXPECT_EQ(window.redoCount(), 1);
    // This edit starts from the state with one set. Its snapshot replaces the step that would have
    // brought the second set back.
    document.setStartNumber(9);
    document.markChanged(true);
    EXPECT_EQ(window.redoCount(), 0);
    // With no step left this does nothing; had the dropped step survived, there would be two sets
    // again.
    window.onRedo();
    EXPECT_EQ(document.startNumber(), 9);
    EXPECT_EQ(document.setCount(), 1);
}

TEST_F(UndoFixture, UndoKeepsWhetherAnswersAreRevealed)
{
    document.appendSet(testSetOf(2));
    document.markChanged(true);
    document.toggleAnswers();
    document.markChanged(true);
    ASSERT_EQ(document.answersRevealed(), 0);
    // The first undo goes back over the toggle and the second over the appended set, yet the
    // switch stays at 0: it is not part of what undo brings back.
    window.onUndo();
    window.onUndo();
    EXPECT_EQ(document.answersRevealed(), 0);
    window.onRedo();
    EXPECT_EQ(document.answersRevealed(), 0);
    // The set returns from a snapshot taken before the toggle, but its questions take the present
    // switch.
    EXPECT_EQ(document.setAt(0)->questionAt(1)->answersRevealed(), 0);
}

// A file may hold sets whose questions disagree with the assignment's switch
// (written by another edition, or by hand): undoing back to the state just
// opened gives each set the flags the file had, and undoing to a state
// before a toggle gives every set the present switch.
TEST_F(UndoFixture, UndoKeepsTheFlagsOfSetsThatDisagreeWithTheAssignment)
{
    MDocument source;
    source.appendSet(testSetOf(2));
    source.appendSet(testSetOf(2));
    source.setAnswersRevealed(true);
    // Switched off after the document as a whole, so that the second set ends up disagreeing with
    // the assignment.
    source.setAt(1)->setAnswersRevealed(0);
    QByteArray image;
    ASSERT_TRUE(source.saveToBytes(image));
    ASSERT_TRUE(document.loadFromBytes(image));
    // Makes the body just read the oldest state, the one the undo below must return to.
    window.resetUndoHistory(document.takeReadBody());
    // The assignment's switch comes first, then the flag of each question in order: two sets of
    // two questions give five values.
    const auto flags = [this] {
        std::vector<int> all{document.answersRevealed()};
        for (const auto& set : document.sets())
            for (int i = 0; i < set->questionCount(); ++i)
                all.push_back(set->questionAt(i)->answersRevealed());
        return all;
    };
    const std::vector<int> opened = flags();
    ASSERT_EQ(opened, (std::vector<int>{1, 1, 1, 0, 0}));

    document.appendSet(testSetOf(1));
    document.markChanged(true);
    window.onUndo();
    EXPECT_EQ(flags(), opened);
    window.onRedo();
    window.onUndo();
    EXPECT_EQ(flags(), opened);

    // Toggled without markChanged, since a snapshot here would drop the redo step used next. After
    // the redo there are 1 + 2 + 2 + 1 values, all following the switch.
    document.toggleAnswers();
    window.onRedo();
    EXPECT_EQ(flags(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
}

// Snapshots share what an edit left alone, with each other and with the
// body of the file opened: whatever the edit, every state undone and redone
// writes the bytes it wrote when it was left.
TEST_F(UndoFixture, EveryStateComesBackByteForByteAfterEditsOfOneSet)
{
    constexpr int kSets = 6;
    constexpr int kQuestions = 30;
    for (int s = 0; s < kSets; ++s)
        document.appendSet(testSetOf(kQuestions, 99, s % 2 == 1));
    document.renumber();
    // Opened from a file: the history starts from the body read.
    QByteArray image;
    ASSERT_TRUE(document.saveToBytes(image));
    ASSERT_TRUE(document.loadFromBytes(image));
    window.resetUndoHistory(document.takeReadBody());
    // Looks the set at index 3 up at each call instead of keeping a pointer, because moving a set
    // changes which one stands there and undo may replace them.
    const auto middle = [this] { return document.setAt(kSets / 2); };
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"space after", [&] { middle()->adjustSpaceAfter(40); }},
        {"question regenerated", [&] { middle()->regenerateQuestion(middle()->questionAt(3)); }},
        {"question deleted", [&] {
             middle()->deleteQuestion(middle()->questionAt(0));
             document.renumber();
         }},
        {"questions moved", [&] { middle()->moveQuestion(middle()->questionAt(1), middle()->questionAt(5)); }},
        {"set moved", [&] { document.moveSet(0, kSets - 1); }},
        {"choices scrambled", [&] { document.setAt(1)->scrambleChoices(); }},
        {"set's flags", [&] { middle()->setAnswersRevealed(middle()->answersRevealed() == 0); }},
        {"heading", [&] {
             MHeading heading = document.heading();
             heading.m_title = "Sequences";
             document.setHeading(heading);
         }},
        {"page size", [&] { document.setPageSizeCode(MDocument::kPageCodeLegal); }},
    };
    // states[0] is the file as opened and states[i] the document after edits[i - 1].
    std::vector<QByteArray> states{document.serializedCopy()};
    for (const auto& [name, edit] : edits) {
        edit();
        document.markChanged(true);
        states.push_back(document.serializedCopy());
        // An edit that left the bytes alone would make the comparisons below pass without testing
        // anything.
        EXPECT_NE(states.back(), states[states.size() - 2]) << name;
    }
    // Nine edits make ten states, so i runs from 8 down to 0 and edits[i] is the edit being
    // undone. The flags of a single set come back too, as the assignment's switch is not toggled
    // here.
    for (size_t i = states.size() - 1; i-- > 0;) {
        window.onUndo();
        EXPECT_EQ(document.serializedCopy(), states[i]) << edits[i].first;
    }
    for (size_t i = 1; i < states.size(); ++i) {
        window.onRedo();
        EXPECT_EQ(document.serializedCopy(), states[i]) << edits[i - 1].first;
    }
}

TEST_F(UndoFixture, UndoOfAPageSizeChangeCallsNoPageFormatListener)
{
    // Picks a size other than the current one, so that the change is real whatever size a new
    // document has.
    const int code = document.pageSizeCode() == MDocument::kPageCodeA4 ? MDocument::kPageCodeLegal
                                                                       : MDocument::kPageCodeA4;
    const int before = document.pageSizeCode();
    document.setPageSizeCode(code);
    document.markChanged(true);
    EXPECT_EQ(formatCalls, 1);
    window.onUndo();
    EXPECT_EQ(document.pageSizeCode(), before);
    EXPECT_EQ(formatCalls, 1);
    // The next change sees the restored format as the one last notified.
    document.markChanged(true);
    EXPECT_EQ(formatCalls, 1);
}

TEST_F(UndoFixture, UndoAfterSaveMarksTheDocumentModified)
{
    document.appendSet(testSetOf(1));
    document.markChanged(true);
    // Imitates a save: the modified flag is cleared with the callbacks blocked, so no snapshot is
    // added and the next undo still takes the appended set away.
    document.changeCallbacks().blocked = true;
    document.markChanged(false);
    document.changeCallbacks().blocked = false;
    EXPECT_FALSE(document.isModified());
    window.onUndo();
    EXPECT_TRUE(document.isModified());
}

// The notice about sets that cannot be regenerated comes with opening a
// file, once, and never with undo or redo.
TEST_F(UndoFixture, ReadOnlyNoticeComesWithOpeningOnly)
{
    PreferencesGuard guard;
    livePreferencesForTesting().showReadOnlyNotice = 1;
    int notices = 0;
    MDocument::setReadOnlyNotice([&] { ++notices; });

    MDocument source;
    source.appendSet(importedTestSet());
    QByteArray image;
    ASSERT_TRUE(source.saveToBytes(image));
    ASSERT_TRUE(document.loadFromBytes(image));
    EXPECT_EQ(notices, 1);
    // Called without a body this time: the history starts from the document itself.
    window.resetUndoHistory();

    document.appendSet(testSetOf(1));
    document.markChanged(true);
    window.onUndo();
    window.onRedo();
    window.onUndo();
    EXPECT_EQ(notices, 1);
    // After undo, redo and undo only the imported set is left, so the state did change without a
    // second notice.
    EXPECT_EQ(document.setCount(), 1);
    EXPECT_TRUE(document.onlyCustomOrReadOnlySets());

    // With the preference off, even opening the file gives no notice and the count stays at 1.
    livePreferencesForTesting().showReadOnlyNotice = 0;
    ASSERT_TRUE(document.loadFromBytes(image));
    EXPECT_EQ(notices, 1);
    // The notice is static and refers to the local counter, so it must not stay set after the test
    // returns.
    MDocument::setReadOnlyNotice(nullptr);
}

// The idle writes after opening and after an undo run from the event loop
// on their own: the snapshot of the next edit then writes only the set the
// edit changed.
TEST_F(UndoFixture, IdleWritesAfterOpeningAndUndoRunFromTheEventLoop)
{
    constexpr int kSets = 4;
    for (int s = 0; s < kSets; ++s)
        document.appendSet(testSetOf(5, 99));
    document.renumber();
    QByteArray image;
    ASSERT_TRUE(document.saveToBytes(image));
    ASSERT_TRUE(document.loadFromBytes(image));
    window.resetUndoHistory(document.takeReadBody());
    const auto idleThenEdit = [&](const char* when) {
        EXPECT_TRUE(window.isWarming()) << when;
        QElapsedTimer waited;
        waited.start();
        // The limit of five seconds turns idle work that never ends into a failed expectation
        // instead of a hang.
        while (window.isWarming() && waited.elapsed() < 5000)
            QCoreApplication::processEvents();
        EXPECT_FALSE(window.isWarming()) << when;
        document.setAt(1)->adjustSpaceAfter(20);
        document.markChanged(true);
        // One of the four sets was edited, so one record is written and the other three are
        // reused, and the snapshot takes three runs over.
        EXPECT_EQ(document.setRecordCache().writtenCount(), 1) << when;
        EXPECT_EQ(document.setRecordCache().reusedCount(), kSets - 1) << when;
        EXPECT_EQ(window.currentSnapshot()->runsTaken(), kSets - 1) << when;
    };
    idleThenEdit("after opening");
    // Undo puts another state in place, so the idle writes have to start again before the second
    // round.
    window.onUndo();
    idleThenEdit("after an undo");
}
