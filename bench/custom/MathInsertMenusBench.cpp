// The insert menus of the custom-question editor. Building them is part of
// the first editor's construction (its budget is 150 ms with the editor),
// so it must not draw the pictures: they are drawn when a menu shows them.
// The figures: the first build of the run (snippet table and icon sets
// included), every later build, the first showing of the largest submenu,
// and drawing all 1548 pictures once, as a run that opened every menu at
// every screen scale would.

#include "BenchSupport.h"

#include "custom/MathInsertMenus.h"
#include "custom/MathSnippetLibrary.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct BenchMenuHost
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPushButton* symbol = new QPushButton(QStringLiteral("Symbol"), window.get());
    QPushButton* math = new QPushButton(QStringLiteral("Math"), window.get());
    MathInsertMenus* menus = nullptr;

    void build()
    {
        menus = new MathInsertMenus(window.get());
        menus->buildInsertMenus(symbol, math);
    }
};

// Runs first (registration order): the run's snippet table and icon sets
// are made inside the timed build.
void BM_InsertMenusFirstBuild(benchmark::State& state)
{
    ensureApplication();
    for (auto _ : state) {
        BenchMenuHost host;
        QElapsedTimer timer;
        timer.start();
        host.build();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        state.counters["picturesDrawn"] = MathSnippetLibrary::instance().renderedPictureCount();
    }
}
BENCHMARK(BM_InsertMenusFirstBuild)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_InsertMenusBuild(benchmark::State& state)
{
    ensureApplication();
    MathSnippetLibrary::instance();
    for (auto _ : state) {
        BenchMenuHost host;
        QElapsedTimer timer;
        timer.start();
        host.build();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_InsertMenusBuild)->UseManualTime()->Unit(benchmark::kMillisecond);

// The twelve pictures of "Trigonometry" at the base size, as its first
// showing draws them (the library's cache is bypassed).
void BM_TrigonometrySubmenuPictures(benchmark::State& state)
{
    ensureApplication();
    const MathSnippetLibrary& library = MathSnippetLibrary::instance();
    for (auto _ : state) {
        for (int id = 60; id <= 71; ++id)
            benchmark::DoNotOptimize(MathSnippetLibrary::renderSnippetPicture(library.snippet(id)->snippet, 40, false));
    }
}
BENCHMARK(BM_TrigonometrySubmenuPictures)->Unit(benchmark::kMillisecond);

// Every picture of the run once: 86 snippets, light and dark, nine sizes.
void BM_RenderAllPictures(benchmark::State& state)
{
    ensureApplication();
    const MathSnippetLibrary& library = MathSnippetLibrary::instance();
    int drawn = 0;
    for (auto _ : state) {
        drawn = 0;
        for (const MathSnippet& entry : library.snippets()) {
            for (bool dark : {false, true}) {
                for (double factor : kSnippetIconFactors) {
                    const QImage picture = MathSnippetLibrary::renderSnippetPicture(
                        entry.snippet, snippetIconPixels(kSnippetIconBaseSize, factor), dark);
                    drawn += picture.isNull() ? 0 : 1;
                }
            }
        }
    }
    state.counters["pictures"] = drawn;
}
BENCHMARK(BM_RenderAllPictures)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
