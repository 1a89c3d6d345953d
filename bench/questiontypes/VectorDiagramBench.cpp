// Wall time of a set of 30 vector-diagram questions for each preset, on the
// controller's workers (two threads) or on the calling thread, and of each
// catalogue topic as it opens; one refresh of the panel's samples; and the
// rebuilds the parallelogram and head-to-tail figures ask for per accepted
// question (counter "restarts").
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=VectorDiagram

#include "SequenceBenchSupport.h"
#include "model/MQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/vectors/MVectorDiagramGenerator.h"
#include "questiontypes/vectors/MVectorDiagramOptions.h"
#include "questiontypes/vectors/MVectorDiagramVariants.h"

namespace {

constexpr int kVectorDiagramQuestions = 30;

void BM_VectorDiagramSet(benchmark::State& state)
{
    sequencebench::runSet<MVectorDiagramGenerator>(state, kVectorDiagramQuestions);
}

BENCHMARK(BM_VectorDiagramSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

template <class Variant>
void BM_VectorDiagramTopic(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<Variant>(state, kVectorDiagramQuestions);
}

BENCHMARK_TEMPLATE(BM_VectorDiagramTopic, MVectorDiagramComponentGenerator)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_TEMPLATE(BM_VectorDiagramTopic, MVectorDiagramResultantGenerator)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_VectorDiagramSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MVectorDiagramGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_VectorDiagramSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Counts the builds that asked for a restart.
class CountingVectorDiagramSet : public MVectorDiagramGenerator
{
public:
    long long builds = 0;
    long long restarts = 0;

protected:
    void buildQuestion(bool keepNames) override
    {
        MVectorDiagramGenerator::buildQuestion(keepNames);
        ++builds;
        if (m_restartRequested)
            ++restarts;
    }
};

// Argument: 0 the parallelogram method (two vectors), 1 three vectors head
// to tail; multiple choice, so that the rebuilt wrong answers count too.
void BM_VectorDiagramRestarts(benchmark::State& state)
{
    CountingVectorDiagramSet set;
    set.m_nKind = state.range(0) == 0 ? MVectorDiagramOptionFields::TwoVectors
                                      : MVectorDiagramOptionFields::ThreeVectors;
    set.m_nMethod = MVectorDiagramOptionFields::ParallelogramMethod;
    set.pushOptions();
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    threadSrand(20261219);
    long long accepted = 0;
    for (auto _ : state) {
        for (int i = 0; i < kVectorDiagramQuestions; ++i) {
            if (set.generateQuestion())
                ++accepted;
        }
    }
    state.counters["restarts"] = accepted > 0 ? double(set.restarts) / double(accepted) : 0.0;
    state.counters["builds"] = accepted > 0 ? double(set.builds) / double(accepted) : 0.0;
}

BENCHMARK(BM_VectorDiagramRestarts)->ArgName("threeVectors")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace
