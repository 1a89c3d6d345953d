// Undo snapshots and saves of assignments of real question types, half of
// them graphs: about 20 pages of graph questions, and a long assignment of
// 40 sets of 25 across the chapters. Targets: a snapshot under 10 ms and a
// save under 50 ms for the 20 pages; under 50 ms and 150 ms for the long one.
// The snapshot and save rows time a whole write from nothing (the first
// after opening); the rows after an edit time the undo step and the save
// that follow a change of one set (every question's spacing, or one
// question regenerated), when the other sets are copied as written before.
// The compression row is the part of a save no copying spares: the file is
// one zlib stream over the whole body.

#include "BenchSupport.h"

#include "model/BenchDocuments.h"
#include "core/Compression.h"
#include "model/MSetRecordCache.h"
#include "model/MUndoRedoWindow.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr uint32_t kSeed = 123;

const std::vector<const char*> kGraphTypes = {
    "MGraphExponentialZPCGenerator", "MGraphLogsZPCGenerator",          "MGraphPolyFunctionsZPCGenerator",
    "MGraphRationalZPCGenerator",    "MGraphTrigGeneratorZPC",          "MPolarGraphingGenerator",
    "MTransformationsOfGraphsGenerator", "MVectorDiagramGenerator",
};
const std::vector<const char*> kOtherTypes = {
    "MCombinationsZPCGenerator",     "MCompoundInterestGenerator",     "MDeterminantsZPCGenerator",
    "MDifferentiationPowerRuleZPCGenerator", "MDividePolyZPCGenerator", "MEquationsCircleZPCGenerator",
    "MEvaluateLogsZPCGenerator",     "MFunctionOperationsZPCGenerator", "MGeometricSequencesZPCGenerator",
    "MIntegrationIndefiniteZPCGenerator", "MLawOfCosinesGeneratorZPC", "MLimitsBasicZPCGenerator",
    "MLogPropertiesZPCGenerator",    "MMatrixOperationsZPCGenerator",   "MPartialFractionsGenerator",
    "MPermutationsZPCGenerator",     "MPolarCoordinatesGenerator",      "MRightTriTrigRatiosGeneratorZPC",
    "MSimpleTrigEquationsGeneratorZPC", "MVectorOperationsGenerator",
};

constexpr int kGraphSets = 5;
constexpr int kGraphQuestionsPerSet = 16;
constexpr int kLongSets = 40;
constexpr int kLongQuestionsPerSet = 25;

// Range 0: the 20 pages of graph questions; 1: the long assignment.
std::unique_ptr<MDocument> benchAssignment(int which)
{
    std::vector<const char*> classes;
    if (which == 0) {
        classes.assign(kGraphTypes.begin(), kGraphTypes.begin() + kGraphSets);
        return registeredTypeDocument(classes, kGraphQuestionsPerSet, kSeed);
    }
    for (int s = 0; s < kLongSets; ++s) {
        const std::vector<const char*>& from = s % 2 ? kOtherTypes : kGraphTypes;
        classes.push_back(from[size_t(s / 2) % from.size()]);
    }
    return registeredTypeDocument(classes, kLongQuestionsPerSet, kSeed);
}

// One document per range, made once: generation is not what is measured.
MDocument& sharedAssignment(int which)
{
    static std::unique_ptr<MDocument> documents[2];
    if (!documents[which])
        documents[which] = benchAssignment(which);
    return *documents[which];
}

// Every row of this file gives the same counters, a snapshot's two only on
// the rows that take one and 0 elsewhere: the CSV reporter refuses a row
// with a counter the first row it printed lacked.
void setCounters(benchmark::State& state, MDocument& document, const MUndoSnapshot* snapshot = nullptr)
{
    const MSetRecordCache& cache = document.setRecordCache();
    state.counters["sets_copied"] = cache.reusedCount();
    state.counters["sets_written"] = cache.writtenCount() + cache.lentCount();
    state.counters["kept_KiB"] = snapshot ? double(snapshot->storedBytes()) / 1024.0 : 0.0;
    state.counters["pieces"] = snapshot ? snapshot->pieceCount() : 0;
    state.counters["questions"] = document.questionCount();
    state.counters["pages"] = document.measureLength(false, false);
    state.counters["body_KiB"] = double(document.writeBody().size()) / 1024.0;
}

void BM_GraphAssignmentSnapshot(benchmark::State& state)
{
    ensureApplication();
    MDocument& document = sharedAssignment(int(state.range(0)));
    MUndoRedoWindow window(nullptr, &document);
    for (auto _ : state) {
        document.forgetLastWrite();
        const auto snapshot = window.takeDocumentSnapshot();
        benchmark::DoNotOptimize(snapshot->storedBytes());
    }
    setCounters(state, document);
}
BENCHMARK(BM_GraphAssignmentSnapshot)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GraphAssignmentSave(benchmark::State& state)
{
    ensureApplication();
    MDocument& document = sharedAssignment(int(state.range(0)));
    for (auto _ : state) {
        document.forgetLastWrite();
        QByteArray bytes;
        benchmark::DoNotOptimize(document.saveToBytes(bytes));
    }
    setCounters(state, document);
}
BENCHMARK(BM_GraphAssignmentSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The edits a teacher makes between two snapshots, in the middle set: more
// room after its questions and back again (range 1: 0), or one of its
// questions regenerated (range 1: 1).
void editOneSet(MDocument& document, int kind, int iteration)
{
    constexpr int kSpaceStep = 20;
    MGenerator* set = document.setAt(document.setCount() / 2);
    if (kind == 0)
        set->adjustSpaceAfter(iteration % 2 ? -kSpaceStep : kSpaceStep);
    else
        set->regenerateQuestion(set->questionAt(iteration % set->questionCount()));
}

// The undo step after an edit of one set: the snapshot taken through the
// window, after the one before it.
void BM_GraphAssignmentSnapshotAfterEdit(benchmark::State& state)
{
    ensureApplication();
    MDocument& document = sharedAssignment(int(state.range(0)));
    MUndoRedoWindow window(nullptr, &document);
    window.resetUndoHistory();
    int iteration = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editOneSet(document, int(state.range(1)), iteration++);
        state.ResumeTiming();
        window.saveUndoState();
    }
    setCounters(state, document, window.currentSnapshot());
}
BENCHMARK(BM_GraphAssignmentSnapshotAfterEdit)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_GraphAssignmentSaveAfterEdit(benchmark::State& state)
{
    ensureApplication();
    MDocument& document = sharedAssignment(int(state.range(0)));
    int iteration = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editOneSet(document, int(state.range(1)), iteration++);
        state.ResumeTiming();
        QByteArray bytes;
        benchmark::DoNotOptimize(document.saveToBytes(bytes));
    }
    setCounters(state, document);
}
BENCHMARK(BM_GraphAssignmentSaveAfterEdit)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// The assignment opened from its saved bytes, in a window of its own, for
// the two rows below, whose rounds each start with every set new.
struct OpenedAssignment
{
    explicit OpenedAssignment(int which)
    {
        sharedAssignment(which).saveToBytes(image);
        document.loadFromBytes(image);
        window.resetUndoHistory();
    }

    // The assignment opened again, or one set edited, its snapshot taken
    // and undone: every set is new and none written.
    void startWithNewSets(bool afterUndo, int iteration)
    {
        if (afterUndo) {
            // The same edit again: a real change each time, and the spacing
            // goes back and forth instead of running into a bound.
            editOneSet(document, 0, iteration);
            window.saveUndoState();
            window.onUndo();
        } else {
            document.loadFromBytes(image);
            window.resetUndoHistory(document.takeReadBody());
        }
    }

    QByteArray image;
    MDocument document;
    MUndoRedoWindow window{nullptr, &document};
};

// The first snapshot after opening the assignment's file (range 1: 0) or
// undoing a step (1), following an edit of one set, when the window wrote
// no set while idle (range 2: 0) or all of them (1). Unwarmed, every set
// is new and written again.
void BM_GraphAssignmentFirstSnapshot(benchmark::State& state)
{
    ensureApplication();
    OpenedAssignment opened(int(state.range(0)));
    const bool afterUndo = state.range(1) == 1;
    const bool warmed = state.range(2) == 1;
    int iteration = 0;
    for (auto _ : state) {
        state.PauseTiming();
        opened.startWithNewSets(afterUndo, iteration);
        while (warmed && opened.window.warmNextStep()) {
        }
        editOneSet(opened.document, 0, iteration++);
        state.ResumeTiming();
        opened.window.saveUndoState();
    }
    setCounters(state, opened.document, opened.window.currentSnapshot());
}
BENCHMARK(BM_GraphAssignmentFirstSnapshot)->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// What the window writes while idle after opening (range 1: 0) or undoing
// (1): every step (range 2: 0), or after opening the longest alone, the
// last (1).
void BM_GraphAssignmentIdleWrites(benchmark::State& state)
{
    ensureApplication();
    OpenedAssignment opened(int(state.range(0)));
    const bool afterUndo = state.range(1) == 1;
    const bool lastAlone = state.range(2) == 1;
    int iteration = 0;
    for (auto _ : state) {
        state.PauseTiming();
        opened.startWithNewSets(afterUndo, iteration++);
        for (int i = 0; lastAlone && i < opened.document.setCount(); ++i)
            opened.window.warmNextStep();
        state.ResumeTiming();
        while (opened.window.warmNextStep()) {
        }
    }
    setCounters(state, opened.document);
}
BENCHMARK(BM_GraphAssignmentIdleWrites)
    ->ArgsProduct({{0, 1}, {0}, {0, 1}})
    ->ArgsProduct({{0, 1}, {1}, {0}})
    ->Unit(benchmark::kMillisecond);

// The compression of a save alone, at the level and in the one stream a
// file holds.
void BM_GraphAssignmentBodyCompression(benchmark::State& state)
{
    ensureApplication();
    MDocument& document = sharedAssignment(int(state.range(0)));
    const QByteArray body = document.writeBody();
    for (auto _ : state)
        benchmark::DoNotOptimize(compressBytes(body, -1).size());
    setCounters(state, document);
}
BENCHMARK(BM_GraphAssignmentBodyCompression)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
