// Saving and opening an assignment of 100 questions (ten sets of the test
// question type), and one undo snapshot of it. Targets: save and open under
// 50 ms, a snapshot under 10 ms.

#include "BenchSupport.h"

#include "model/BenchDocuments.h"
#include "model/MUndoRedoWindow.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kSets = 10;
constexpr int kQuestionsPerSet = 10;

// The fixed seed restarts the draws, so each benchmark here builds its document from the same
// sequence.
std::unique_ptr<MDocument> hundredQuestions()
{
    return testTypeDocument(kSets, kQuestionsPerSet, 5);
}

void BM_DocumentSave(benchmark::State& state)
{
    ensureApplication();
    std::unique_ptr<MDocument> document = hundredQuestions();
    QTemporaryDir folder;
    // The path stays the same for all rounds, so from the second round on a save meets the file of
    // the one before. The folder goes when the function returns.
    const QString path = folder.filePath(QStringLiteral("bench.ov-zpc"));
    for (auto _ : state)
        benchmark::DoNotOptimize(document->saveToFile(path));
    // Reports the real count, because a set stops after 500 attempts and may hold fewer than 10
    // questions.
    state.counters["questions"] = document->questionCount();
}
BENCHMARK(BM_DocumentSave)->Unit(benchmark::kMillisecond);

void BM_DocumentOpen(benchmark::State& state)
{
    ensureApplication();
    std::unique_ptr<MDocument> document = hundredQuestions();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.ov-zpc"));
    document->saveToFile(path);
    for (auto _ : state) {
        // A new document each round, so its construction and destruction are part of the measured
        // time.
        MDocument opened;
        benchmark::DoNotOptimize(opened.loadFromFile(path));
        // Only the number of questions is compared, not their content.
        if (opened.questionCount() != document->questionCount())
            state.SkipWithError("the opened document differs");
        flushDeferredDeletions();
    }
}
BENCHMARK(BM_DocumentOpen)->Unit(benchmark::kMillisecond);

void BM_UndoSnapshot(benchmark::State& state)
{
    ensureApplication();
    std::unique_ptr<MDocument> document = hundredQuestions();
    // Holds a plain pointer to the document, so it is declared after it and destroyed first.
    MUndoRedoWindow window(nullptr, document.get());
    for (auto _ : state) {
        const auto snapshot = window.takeDocumentSnapshot();
        benchmark::DoNotOptimize(snapshot->storedBytes());
    }
}
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMillisecond);

void BM_UndoRestore(benchmark::State& state)
{
    ensureApplication();
    std::unique_ptr<MDocument> document = hundredQuestions();
    MUndoRedoWindow window(nullptr, document.get());
    // Taken once before the timing starts; each round restores this same snapshot.
    const auto snapshot = window.takeDocumentSnapshot();
    for (auto _ : state) {
        window.restoreDocumentSnapshot(*snapshot);
        flushDeferredDeletions();
    }
}
BENCHMARK(BM_UndoRestore)->Unit(benchmark::kMillisecond);

} // namespace
