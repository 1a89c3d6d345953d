#include "custom/MCustomQuestionGenerator.h"
#include "model/DocumentTestSupport.h"
#include "model/MReadOnlyGenerator.h"
#include "model/MSetRecordCache.h"
#include "model/MUndoRedoWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

// A named namespace: the suite's sources compile in unity batches.
namespace setrecords {

constexpr int kTestQuestions = 8;
constexpr int kGraphQuestions = 3;
// A real graph type: its questions hold graphs, labels and typed
// expressions of many classes, which a test-type question does not.
constexpr const char* kGraphType = "MGraphTrigGeneratorZPC";
constexpr int kAnyNumberOfSets = 1000;
// Magic, version, header length, checksum and body length before the body.
constexpr qsizetype kFileHeaderBytes = 30;

std::unique_ptr<MGenerator> registeredSetOf(const char* className, int count)
{
    const CRuntimeClass* record = findRuntimeClass(CString(className));
    std::unique_ptr<CObject> object(record ? record->createObject() : nullptr);
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (!set)
        return nullptr;
    object.release();
    std::unique_ptr<MGenerator> owned(set);
    fillWithQuestions(*owned, count);
    return owned;
}

// An assignment of the test type in both formats, a set of graphs, a set
// from another edition and a custom question, opened from a file, with its undo history as the
// main window keeps it.
class SetRecordCacheFixture : public ::testing::Test
{
public:
    SetRecordCacheFixture() : window(nullptr, &document)
    {
        threadSrand(7);
        document.appendSet(testSetOf(kTestQuestions, 99, false));
        if (std::unique_ptr<MGenerator> graphs = registeredSetOf(kGraphType, kGraphQuestions))
            document.appendSet(std::move(graphs));
        document.appendSet(testSetOf(kTestQuestions, 99, true));
        std::unique_ptr<MReadOnlyGenerator> imported = testSetOf(kTestQuestions, 50)->toReadOnlyCopy();
        MReadOnlyGenerator::Origin origin = imported->origin();
        origin.importedFrom = "Zerirev Algebra 2";
        imported->setOrigin(origin);
        document.appendSet(std::move(imported));
        document.appendSet(testSetOf(kTestQuestions, 20, false));
        auto custom = std::make_unique<MCustomQuestionGenerator>();
        custom->content().m_strQuestion = "How many sides has a hexagon?";
        custom->content().m_strAnswer = "6";
        fillWithQuestions(*custom, 1);
        document.appendSet(std::move(custom));
        document.renumber();
        // Opened from a file: every set is as reading makes it, and the
        // history starts from the body read.
        QByteArray image;
        if (document.saveToBytes(image) && document.loadFromBytes(image))
            window.resetUndoHistory(document.takeReadBody());
    }

    MGenerator& set(int index) { return *document.setAt(index); }
    MExpQuestion& question(int setIndex, int index) { return *set(setIndex).questionAt(index); }

    // The body as a write that keeps nothing from before makes it.
    QByteArray freshBody()
    {
        document.setRecordCache().clear();
        return document.writeSnapshotBody();
    }

    MDocument document;
    MUndoRedoWindow window;
};

struct EditCase
{
    const char* name;
    // Sets whose forms the edit may leave written afresh.
    int setsWrittenAtMost;
    std::function<void(SetRecordCacheFixture&)> edit;
};

// Every way a set's stored bytes change, through the document, the set or a
// question in place, each followed by the undo snapshot the main window
// takes. The snapshot's body and the save that follow must be what a write
// from nothing makes, and sets the edit left alone must be copied.
class SetRecordCacheEdits : public SetRecordCacheFixture, public ::testing::WithParamInterface<EditCase>
{
};

TEST_P(SetRecordCacheEdits, TheSnapshotAndTheSaveAfterTheEditAreAWriteFromNothing)
{
    ASSERT_GE(document.setCount(), 6) << "the graph type did not make its set";
    ASSERT_EQ(document.setAt(5)->questionCount(), 1) << "the custom question was not made";
    // A write that kept every form, then the edit.
    window.saveUndoState();
    GetParam().edit(*this);
    document.markChanged(true);
    window.saveUndoState();

    const MSetRecordCache& cache = document.setRecordCache();
    EXPECT_EQ(cache.lentCount(), 0);
    EXPECT_LE(cache.writtenCount(), GetParam().setsWrittenAtMost);
    EXPECT_EQ(cache.reusedCount() + cache.writtenCount(), document.setCount());
    EXPECT_EQ(window.currentSnapshot()->runsTaken(), cache.reusedCount());
    const QByteArray snapshot = window.currentSnapshot()->body();
    QByteArray saved;
    ASSERT_TRUE(document.saveToBytes(saved));
    // The save took up the stream of the save before: the stream is still
    // the one a single call makes of the body.
    const QByteArray stored = saved.mid(kFileHeaderBytes);
    EXPECT_EQ(stored, compressBytes(uncompressBytes(stored)));

    const QByteArray fresh = freshBody();
    EXPECT_EQ(snapshot, fresh);
    MDocument reread;
    ASSERT_TRUE(reread.loadFromBytes(saved));
    EXPECT_EQ(reread.writeSnapshotBody(), fresh);

    // Undo reads every set anew, where the sets written before may have
    // stood: what the cache kept of those must not be taken for them.
    window.onUndo();
    const QByteArray undone = document.writeSnapshotBody();
    EXPECT_EQ(undone, freshBody());
    window.onRedo();
    const QByteArray redone = document.writeSnapshotBody();
    EXPECT_EQ(redone, freshBody());
    EXPECT_EQ(redone, fresh);
}

const EditCase kEditCases[] = {
        EditCase{"SpaceAfterOfASet", 1, [](SetRecordCacheFixture& f) { f.set(2).adjustSpaceAfter(40); }},
        EditCase{"SpaceAfterOfAQuestion", 1,
                 [](SetRecordCacheFixture& f) { f.question(0, 2).adjustSpaceAfter(MQuestion::kSpaceStep); }},
        EditCase{"QuestionRegenerated", 1,
                 [](SetRecordCacheFixture& f) { f.set(1).regenerateQuestion(f.set(1).questionAt(1)); }},
        EditCase{"QuestionDeletedAndNumbersAfterIt", kAnyNumberOfSets,
                 [](SetRecordCacheFixture& f) {
                     f.set(2).deleteQuestion(f.set(2).questionAt(0));
                     f.document.renumber();
                 }},
        EditCase{"QuestionAddedAtTheEnd", 1,
                 [](SetRecordCacheFixture& f) {
                     MGenerator& last = f.set(f.document.setCount() - 1);
                     fillWithQuestions(last, last.questionCount() + 1);
                     f.document.renumber();
                 }},
        EditCase{"QuestionsMoved", 1,
                 [](SetRecordCacheFixture& f) { f.set(0).moveQuestion(f.set(0).questionAt(1), f.set(0).questionAt(5)); }},
        EditCase{"SetMoved", kAnyNumberOfSets, [](SetRecordCacheFixture& f) { f.document.moveSet(0, 3); }},
        EditCase{"SetDeleted", kAnyNumberOfSets,
                 [](SetRecordCacheFixture& f) {
                     f.document.deleteSet(&f.set(2));
                     f.document.renumber();
                 }},
        EditCase{"ChoicesScrambled", 1, [](SetRecordCacheFixture& f) { f.set(2).scrambleChoices(); }},
        EditCase{"AnswersShownInASet", 1,
                 [](SetRecordCacheFixture& f) { f.set(1).setAnswersRevealed(f.set(1).answersRevealed() == 0); }},
        EditCase{"AnswersShownEverywhere", kAnyNumberOfSets, [](SetRecordCacheFixture& f) { f.document.toggleAnswers(); }},
        EditCase{"Heading", 0,
                 [](SetRecordCacheFixture& f) {
                     MHeading heading = f.document.heading();
                     heading.m_title = "Graphs of the trigonometric functions";
                     f.document.setHeading(heading);
                 }},
        EditCase{"Numbering", kAnyNumberOfSets,
                 [](SetRecordCacheFixture& f) {
                     f.document.setStartNumber(5);
                     f.document.renumber();
                 }},
        EditCase{"Directions", 1, [](SetRecordCacheFixture& f) { f.set(0).setDirections("Add the numbers."); }},
        EditCase{"OptionsTakenWithoutNewQuestions", 1,
                 [](SetRecordCacheFixture& f) { static_cast<AddIntegersTestGenerator&>(f.set(4)).maxOperand = 70; }},
        EditCase{"EverySetRegenerated", kAnyNumberOfSets,
                 [](SetRecordCacheFixture& f) { f.document.regenerateAll(false); }},
        EditCase{"ChoicesShown", kAnyNumberOfSets, [](SetRecordCacheFixture& f) { f.document.setNumChoicesShown(3); }},
        EditCase{"FormatOfEveryQuestion", kAnyNumberOfSets,
                 [](SetRecordCacheFixture& f) { f.document.setAnswerFormatAll(MQuestion::kFreeResponse); }},
        EditCase{"DeferredChoicesFilledInPlace", 1,
                 [](SetRecordCacheFixture& f) {
                     auto& deferred = static_cast<MDeferredChoicesGenerator&>(f.set(0));
                     deferred.clearCandidates();
                     deferred.addCandidate(MCustomQuestionGenerator::typedList("1000", 1000));
                     deferred.addCandidate(MCustomQuestionGenerator::typedList("2000", 1000));
                     int slot = 2;
                     deferred.fillDeferredChoices(slot, f.set(0).questionAt(3), MDeferredChoicesGenerator::kInOrder, 100);
                 }},
        EditCase{"CustomQuestionEditOfAnotherType", 1,
                 [](SetRecordCacheFixture& f) {
                     MExpQuestion* target = f.set(4).questionAt(2);
                     std::unique_ptr<MCustomQuestionGenerator> custom = customGeneratorFromQuestion(target);
                     ASSERT_NE(custom, nullptr);
                     custom->content().m_strQuestion = "What is 40 + 2?";
                     custom->content().m_strAnswer = "42";
                     fillWithQuestions(*custom, 1);
                     // The content alone: the editor's time stamp has a case of its own.
                     ASSERT_TRUE(applyEditedQuestion(target, *custom));
                 }},
        EditCase{"QuestionStampedAsEdited", 1,
                 [](SetRecordCacheFixture& f) {
                     f.question(3, 0).setLastModified(QDateTime::fromSecsSinceEpoch(1700000000));
                 }},
        EditCase{"PagesLaidOut", 0, [](SetRecordCacheFixture& f) { f.document.measureLength(true, false); }},
        EditCase{"PagesRespaced", kAnyNumberOfSets, [](SetRecordCacheFixture& f) { f.document.respaceAllPages(0); }},
        EditCase{"PageSizeAndColumns", kAnyNumberOfSets,
                 [](SetRecordCacheFixture& f) {
                     f.document.setPageSizeCode(MDocument::kPageCodeLegal);
                     f.document.setNumColumns(1);
                 }},
};

INSTANTIATE_TEST_SUITE_P(EditPaths, SetRecordCacheEdits, ::testing::ValuesIn(kEditCases),
                         [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// How the sets came to be new objects, and how much of them the window wrote
// while idle before the edit.
enum class FreshStart { OpenedAndWarmed, UndoneAndWarmed, UndoneHalfWarmed, UndoneEditedBeforeWarming };
using FreshStartCase = std::tuple<FreshStart, EditCase>;

// The same edits right after the file was opened or a state undone, when
// every set is new and the window wrote some or all of them while idle:
// the snapshot after the edit must still be a write from nothing, copying
// what the idle writes kept only for sets the edit left alone.
class SetRecordCacheEditsAfterFreshStart
    : public SetRecordCacheFixture,
      public ::testing::WithParamInterface<FreshStartCase>
{
};

TEST_P(SetRecordCacheEditsAfterFreshStart, TheFirstSnapshotIsAWriteFromNothing)
{
    const auto& [start, edit] = GetParam();
    ASSERT_GE(document.setCount(), 6) << "the graph type did not make its set";
    if (start != FreshStart::OpenedAndWarmed) {
        // A state whose every set was written, then a step to undo.
        window.saveUndoState();
        MHeading heading = document.heading();
        heading.m_title = "Before the undo";
        document.setHeading(heading);
        document.markChanged(true);
        window.saveUndoState();
        window.onUndo();
    }
    ASSERT_TRUE(window.isWarming());
    if (start == FreshStart::UndoneEditedBeforeWarming)
        edit.edit(*this);
    const int steps = start == FreshStart::UndoneHalfWarmed ? document.setCount() / 2 : kAnyNumberOfSets;
    int unwarmed = document.setCount();
    for (int step = 0; step < steps && window.warmNextStep(); ++step)
        unwarmed = qMax(0, unwarmed - 1);
    if (start != FreshStart::UndoneEditedBeforeWarming)
        edit.edit(*this);
    document.markChanged(true);
    window.saveUndoState();

    const MSetRecordCache& cache = document.setRecordCache();
    EXPECT_LE(cache.writtenCount(), edit.setsWrittenAtMost + unwarmed);
    EXPECT_GE(window.currentSnapshot()->runsTaken(), document.setCount() - edit.setsWrittenAtMost - unwarmed);
    const QByteArray snapshot = window.currentSnapshot()->body();
    const QByteArray fresh = freshBody();
    EXPECT_EQ(snapshot, fresh);
    // Back and forth: the edited state comes back whole.
    window.onUndo();
    window.onRedo();
    EXPECT_EQ(freshBody(), fresh);
}

std::string freshStartCaseName(const ::testing::TestParamInfo<FreshStartCase>& info)
{
    static constexpr const char* kStarts[] = {"Opened", "Undone", "UndoneHalfWarmed", "UndoneEditedFirst"};
    return std::string(kStarts[int(std::get<0>(info.param))]) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EditPaths, SetRecordCacheEditsAfterFreshStart,
                         ::testing::Combine(::testing::Values(FreshStart::OpenedAndWarmed, FreshStart::UndoneAndWarmed,
                                                              FreshStart::UndoneHalfWarmed,
                                                              FreshStart::UndoneEditedBeforeWarming),
                                            ::testing::ValuesIn(kEditCases)),
                         freshStartCaseName);

// The mark of a question's content is replaced by every change of the
// content and by nothing that only reads it.
TEST(MExpQuestionContentMark, EveryChangeOfTheContentReplacesTheMarkAndReadingKeepsIt)
{
    threadSrand(11);
    const std::unique_ptr<AddIntegersTestGenerator> source = testSetOf(2, 99, true);
    const MExpQuestion& other = *source->questionAt(1);
    const MMathList typed = MCustomQuestionGenerator::typedList("77", 1000);
    const std::pair<const char*, std::function<void(MExpQuestion&)>> changes[] = {
        {"prompt", [&](MExpQuestion& q) { q.setPrompt(typed); }},
        {"choice", [&](MExpQuestion& q) { q.setChoice(4, typed, false); }},
        {"choice by hash", [&](MExpQuestion& q) { q.setChoiceByHash(4, typed, true); }},
        {"special answer", [&](MExpQuestion& q) { q.setSpecialAnswer(typed); }},
        {"work shape flag", [](MExpQuestion& q) { q.setAlwaysShowWorkShape(1); }},
        {"answer with work shape", [](MExpQuestion& q) { q.setShowAnswerWithWorkShape(1); }},
        {"graph dropped", [](MExpQuestion& q) { q.setGraph(nullptr); }},
        {"choices shown", [](MExpQuestion& q) { q.setNumChoicesShown(3); }},
        {"choices scrambled", [](MExpQuestion& q) { q.scrambleChoices(true); }},
        {"assigned", [&](MExpQuestion& q) { q = other; }},
        {"cleared", [](MExpQuestion& q) { q.clearContent(); }},
    };
    for (const auto& [name, change] : changes) {
        MExpQuestion question(*source->questionAt(0));
        const MExpQuestion::ContentMark before = question.contentMark();
        EXPECT_EQ(question.contentMark(), before) << name;
        change(question);
        EXPECT_NE(question.contentMark(), before) << name;
    }

    MExpQuestion question(*source->questionAt(0));
    const MExpQuestion::ContentMark before = question.contentMark();
    QByteArray record;
    CArchive ar(&record, CArchive::Store);
    question.serialize(ar);
    ar.close();
    static_cast<void>(question.toText());
    MExpQuestion copy(question);
    EXPECT_EQ(question.contentMark(), before);
    EXPECT_NE(copy.contentMark(), before);
}

} // namespace setrecords
