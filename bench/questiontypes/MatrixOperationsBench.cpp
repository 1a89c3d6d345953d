// Wall time of a set of 30 questions of matrix operations for each preset,
// on the controller's workers (two threads) or on the calling thread; one
// refresh of the panel's samples for each; and the expressions the builder
// drew and refused for each question it kept.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=MatrixOperations

#include "SequenceBenchSupport.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/matrices/MMatrixOperationsZPCGenerator.h"
#include "questiontypes/matrices/MMatrixOperationsZPCOptions.h"

namespace {

using MatrixOperationsSet = MMatrixOperationsZPCGenerator;

constexpr int kMatrixOperationsQuestions = 30;

void BM_MatrixOperationsSet(benchmark::State& state)
{
    sequencebench::runSet<MatrixOperationsSet>(state, kMatrixOperationsQuestions);
}

BENCHMARK(BM_MatrixOperationsSet)
    ->Apply(sequencebench::presetAndPoolArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_MatrixOperationsSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MatrixOperationsSet>(state, int(state.range(0)));
}

BENCHMARK(BM_MatrixOperationsSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The questions of a preset built one after another on one set, counting
// the refused draws.
void BM_MatrixOperationsRejectedDraws(benchmark::State& state)
{
    ensureApplication();
    MatrixOperationsSet set;
    sequencebench::applyPreset(set, int(state.range(0)));
    uint32_t seed = 1;
    long long kept = 0;
    for (auto _ : state) {
        threadSrand(seed++);
        for (int i = 0; i < kMatrixOperationsQuestions; ++i) {
            if (!set.generateQuestion()) {
                state.SkipWithError("a question was not built");
                return;
            }
            ++kept;
        }
    }
    state.counters["rejected_per_question"] = double(set.rejectedDraws()) / double(kept);
}

BENCHMARK(BM_MatrixOperationsRejectedDraws)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
