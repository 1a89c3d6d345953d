// Saving and opening an assignment of 100 questions (ten sets of the test
// question type), and one undo snapshot of it. Targets: save and open under
// 50 ms, a snapshot under 10 ms.

#include "BenchSupport.h"

#include "types/AddIntegersTestGenerator.h"
#include "model/MDocument.h"
#include "model/MUndoRedoWindow.h"
#include "platform/ThreadRandom.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kSets = 10;
constexpr int kQuestionsPerSet = 10;

std::unique_ptr<MDocument> hundredQuestions()
{
    threadSrand(5);
    auto document = std::make_unique<MDocument>();
    for (int s = 0; s < kSets; ++s) {
        auto set = std::make_unique<AddIntegersTestGenerator>();
        set->maxOperand = 99;
        set->setMultipleChoice(s % 2);
        set->pushOptions();
        for (int attempt = 0; attempt < 500 && set->questionCount() < kQuestionsPerSet; ++attempt) {
            std::unique_ptr<MExpQuestion> question = set->makeQuestion();
            if (question)
                set->addQuestion(question);
        }
        document->appendSet(std::move(set));
    }
    document->renumber();
    return document;
}

// Widgets need the widget application the main window's base is built on.
void ensureWidgetApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zpc_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

void BM_DocumentSave(benchmark::State& state)
{
    ensureWidgetApplication();
    std::unique_ptr<MDocument> document = hundredQuestions();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.ov-zpc"));
    for (auto _ : state)
        benchmark::DoNotOptimize(document->saveToFile(path));
    state.counters["questions"] = document->questionCount();
}
BENCHMARK(BM_DocumentSave)->Unit(benchmark::kMillisecond);

void BM_DocumentOpen(benchmark::State& state)
{
    ensureWidgetApplication();
    std::unique_ptr<MDocument> document = hundredQuestions();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.ov-zpc"));
    document->saveToFile(path);
    for (auto _ : state) {
        MDocument opened;
        benchmark::DoNotOptimize(opened.loadFromFile(path));
        if (opened.questionCount() != document->questionCount())
            state.SkipWithError("the opened document differs");
    }
}
BENCHMARK(BM_DocumentOpen)->Unit(benchmark::kMillisecond);

void BM_UndoSnapshot(benchmark::State& state)
{
    ensureWidgetApplication();
    std::unique_ptr<MDocument> document = hundredQuestions();
    MUndoRedoWindow window(nullptr, document.get());
    for (auto _ : state) {
        std::unique_ptr<QByteArray> snapshot(window.takeDocumentSnapshot());
        benchmark::DoNotOptimize(snapshot->size());
    }
}
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMillisecond);

void BM_UndoRestore(benchmark::State& state)
{
    ensureWidgetApplication();
    std::unique_ptr<MDocument> document = hundredQuestions();
    MUndoRedoWindow window(nullptr, document.get());
    const std::unique_ptr<QByteArray> snapshot(window.takeDocumentSnapshot());
    for (auto _ : state)
        window.restoreDocumentSnapshot(*snapshot);
}
BENCHMARK(BM_UndoRestore)->Unit(benchmark::kMillisecond);

} // namespace
