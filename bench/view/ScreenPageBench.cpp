// The assignment on screen: rendering one page of questions at zoom 100
// (target: under 16 ms, one frame), and a new view over a new document up
// to its first painted page.

#include "BenchSupport.h"

#include "types/AddIntegersTestGenerator.h"
#include "model/MDocument.h"
#include "view/MScreenAssignment.h"
#include "view/MScreenPage.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A full first page of the test type on Letter.
std::unique_ptr<MDocument> benchDocument(int questions)
{
    auto document = std::make_unique<MDocument>();
    document->setPageSizeCode(MDocument::kPageCodeLetter);
    auto set = std::make_unique<AddIntegersTestGenerator>();
    set->maxOperand = 99;
    set->setStartNumber(1);
    set->pushOptions();
    for (int attempt = 0; attempt < 500 && set->questionCount() < questions; ++attempt) {
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        if (question)
            set->addQuestion(question);
    }
    document->appendSet(std::move(set));
    document->renumber();
    document->markChanged(false);
    return document;
}

void BM_RenderScreenPageZoom100(benchmark::State& state)
{
    ensureApplication();
    auto document = benchDocument(30);
    MScreenAssignment view;
    view.setDocument(document.get());
    MScreenPage* page = view.pageWidget(1);
    for (auto _ : state) {
        page->renderPage();
        benchmark::DoNotOptimize(page->pageImage().cacheKey());
    }
}
BENCHMARK(BM_RenderScreenPageZoom100)->Unit(benchmark::kMillisecond);

void BM_ViewToFirstPaintedPage(benchmark::State& state)
{
    ensureApplication();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto document = benchDocument(30);
        state.ResumeTiming();
        MScreenAssignment view;
        // Zooms that alternate keep the shared sheet-and-shadow image from
        // being reused: each round pays for it as the first view does.
        view.setZoom(99 + round++ % 2);
        view.setDocument(document.get());
        const QPixmap painted = view.pageWidget(1)->grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
}
BENCHMARK(BM_ViewToFirstPaintedPage)->Unit(benchmark::kMillisecond);

} // namespace
