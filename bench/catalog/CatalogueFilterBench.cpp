// The topic list's search filter, run once per keystroke over the whole
// keyword index (and the table of contents): every prefix of a typed search
// is one iteration's worth of keystrokes. Target: well under 5 ms a
// keystroke.

#include "BenchSupport.h"
#include "catalog/KeywordIndex.h"
#include "catalog/TableOfContents.h"

#include <benchmark/benchmark.h>

namespace {

const char* const kTypedSearches[] = {"heron", "complex numbers", "trig identities", "xyzzy"};

void BM_TopicFilterPerKeystroke(benchmark::State& state)
{
    ensureApplication();
    const QList<MTopicItem> items = state.range(0) == 0 ? buildKeywordList() : buildTableOfContents();
    const QString typed = QLatin1String(kTypedSearches[state.range(1)]);
    qsizetype shown = 0;
    for (auto _ : state) {
        for (qsizetype length = 1; length <= typed.size(); ++length) {
            const QList<MTopicItem> list = shownTopicItems(items, typed.left(length));
            shown = list.size();
            benchmark::DoNotOptimize(list.constData());
        }
    }
    state.counters["us_per_keystroke"] = benchmark::Counter(
        double(typed.size()) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["shown"] = double(shown);
}
BENCHMARK(BM_TopicFilterPerKeystroke)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}})
    ->ArgNames({"contents", "search"})
    ->Unit(benchmark::kMicrosecond);

// Building both lists once, as the main window does when it is made.
void BM_BuildTopicLists(benchmark::State& state)
{
    ensureApplication();
    for (auto _ : state) {
        QList<MTopicItem> index = buildKeywordList();
        QList<MTopicItem> contents = buildTableOfContents();
        benchmark::DoNotOptimize(index.constData());
        benchmark::DoNotOptimize(contents.constData());
    }
}
BENCHMARK(BM_BuildTopicLists)->Unit(benchmark::kMillisecond);

} // namespace
