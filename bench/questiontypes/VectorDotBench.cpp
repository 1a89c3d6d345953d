// Wall time of a set of 30 dot-product questions for each preset, on the
// controller's workers (two threads) or on the calling thread, and of each
// catalogue topic as it opens; one refresh of the panel's samples; and the
// builds a graph question takes: how often a drawn pair's labels crowd and
// the problem is drawn again, per accepted question.
// Measure on two cores: taskset -c 0,1 zpc_bench --benchmark_filter=VectorDot

#include "SequenceBenchSupport.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/vectors/MVectorDotGenerator.h"
#include "questiontypes/vectors/MVectorDotOptions.h"
#include "questiontypes/vectors/MVectorDotVariants.h"

namespace {

constexpr int kVectorDotQuestions = 30;

void BM_VectorDotSet(benchmark::State& state)
{
    sequencebench::runSet<MVectorDotGenerator>(state, kVectorDotQuestions);
}

BENCHMARK(BM_VectorDotSet)->Apply(sequencebench::presetAndPoolArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

template <class Variant>
void BM_VectorDotTopic(benchmark::State& state)
{
    sequencebench::runOwnOptionsSet<Variant>(state, kVectorDotQuestions);
}

BENCHMARK_TEMPLATE(BM_VectorDotTopic, MVectorDotAngleGenerator)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_TEMPLATE(BM_VectorDotTopic, MVectorDotOrthagonalGenerator)
    ->Apply(sequencebench::poolArg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_VectorDotSampleRefresh(benchmark::State& state)
{
    sequencebench::runSampleRefresh<MVectorDotGenerator>(state, int(state.range(0)));
}

BENCHMARK(BM_VectorDotSampleRefresh)->ArgName("preset")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Counts the builds of a set: fresh problems and rebuilds for wrong
// answers, and those of each whose diagram was too crowded.
class VectorDotBuildCounter : public MVectorDotGenerator
{
public:
    long fresh = 0;
    long freshRestarts = 0;
    long rebuilds = 0;
    long rebuildRestarts = 0;

protected:
    void buildQuestion(bool keepParameters) override
    {
        MVectorDotGenerator::buildQuestion(keepParameters);
        (keepParameters ? rebuilds : fresh) += 1;
        (keepParameters ? rebuildRestarts : freshRestarts) += m_restartRequested ? 1 : 0;
    }
};

// The graph form of range(0): 0 the dot product, 2 the angle. Either
// format fills its choices from rebuilt problems, each drawn on a plane
// too.
void BM_VectorDotGraphRestarts(benchmark::State& state)
{
    ensureApplication();
    VectorDotBuildCounter set;
    set.m_nVectorForm = MVectorDotOptionFields::AsGraph;
    set.m_nProblemKind = int(state.range(0));
    set.pushOptions();
    threadSrand(7);
    long accepted = 0;
    for (auto _ : state) {
        for (int i = 0; i < kVectorDotQuestions; ++i)
            accepted += set.generateQuestion() ? 1 : 0;
    }
    const double perQuestion = accepted ? 1.0 / double(accepted) : 0.0;
    state.counters["freshRestartsPerQuestion"] = double(set.freshRestarts) * perQuestion;
    state.counters["rebuildRestartsPerQuestion"] = double(set.rebuildRestarts) * perQuestion;
    state.counters["buildsPerQuestion"] = double(set.fresh + set.rebuilds) * perQuestion;
}

BENCHMARK(BM_VectorDotGraphRestarts)
    ->ArgName("kind")
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

} // namespace
