// Page layout of an assignment of 100 questions over about ten pages: every
// page printed into a PDF in one pass, one measurement of its length, and
// fitting it to a length. Target: the whole document laid out in under
// 100 ms.

#include "BenchSupport.h"

#include "math/values/MDrawContext.h"
#include "model/BenchDocuments.h"

#include <QBuffer>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kLayoutSets = 10;
constexpr int kLayoutQuestionsPerSet = 10;
// Space after each question that spreads the 100 over about ten pages.
constexpr int kTenPageSpacing = 2000;

std::unique_ptr<MDocument> tenPages()
{
    std::unique_ptr<MDocument> document = testTypeDocument(kLayoutSets, kLayoutQuestionsPerSet, 11);
    document->setSpaceAfter(kTenPageSpacing);
    return document;
}

void BM_PrintAllPagesToPdf(benchmark::State& state)
{
    ensureApplication();
    std::unique_ptr<MDocument> document = tenPages();
    document->measureLength(false, false);
    const int pages = document->printPageCount(0, true);
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        MDrawContext context(&writer);
        context.setZoom(0, 1.0);
        document->printPages(context, 1, pages, false, true);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintAllPagesToPdf)->Unit(benchmark::kMillisecond);

void BM_MeasureLength(benchmark::State& state)
{
    ensureApplication();
    std::unique_ptr<MDocument> document = tenPages();
    double length = 0;
    for (auto _ : state) {
        // A change of spacing drops every cached question layout, as the
        // steps of fitting do.
        document->setSpaceAfter(kTenPageSpacing);
        length = document->measureLength(false, false);
    }
    state.counters["pages"] = length;
}
BENCHMARK(BM_MeasureLength)->Unit(benchmark::kMillisecond);

void BM_FitToLength(benchmark::State& state)
{
    ensureApplication();
    std::unique_ptr<MDocument> document = tenPages();
    const double target = std::floor(document->measureLength(false, false)) + 0.5;
    for (auto _ : state) {
        state.PauseTiming();
        document->setSpaceAfter(kTenPageSpacing);
        state.ResumeTiming();
        benchmark::DoNotOptimize(document->fitToLength(target, false));
    }
    state.counters["target"] = target;
}
BENCHMARK(BM_FitToLength)->Unit(benchmark::kMillisecond);

} // namespace
