// Wall time of a set of 30 cross-product questions for each preset, on the
// controller's workers (two threads) or on the calling thread, and one
// refresh of the panel's samples; and, for every kind and given form, how
// often a zero answer sends a question back per question accepted.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=Vector3DCross

#include "SequenceBenchSupport.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/vectors/MVector3DCrossGenerator.h"
#include "questiontypes/vectors/MVector3DCrossOptions.h"

namespace {

constexpr int kVector3DCrossQuestions = 30;

void BM_Vector3DCrossSet(benchmark::State& state)
{
    sequencebench::runSet<MVector3DCrossGenerator>(state, kVector3DCrossQuestions);
}

BENCHMARK(BM_Vector3DCrossSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

// Multiple-choice questions of one kind (range 0) and given form (range 1)
// on the calling thread; the counter is the zero answers met per question.
void BM_Vector3DCrossRebuilds(benchmark::State& state)
{
    ensureApplication();
    MVector3DCrossGenerator set;
    set.m_nFind = int(state.range(0));
    set.m_nGiven = int(state.range(1));
    set.pushOptions();
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    threadSrand(1);
    int accepted = 0;
    for (auto _ : state) {
        for (int n = 0; n < kVector3DCrossQuestions; ++n)
            accepted += set.generateQuestion() ? 1 : 0;
    }
    state.counters["rebuilds_per_question"] = accepted ? double(set.degenerateRebuilds()) / accepted : 0.0;
}

BENCHMARK(BM_Vector3DCrossRebuilds)
    ->ArgNames({"find", "given"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_Vector3DCrossSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MVector3DCrossGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_Vector3DCrossSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
