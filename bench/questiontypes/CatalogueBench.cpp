// Every registered question type at once, against the speed targets: a set
// of 30 questions of every preset in both answer formats, on the calling
// thread and on the workers, and one refresh of the panel's samples for each
// preset. Each row's counters say the target and the ratio to it, so that a
// run filtered to one type (--benchmark_filter=BM_Catalogue/MPowerFunctions)
// is that type's row of the table, and a whole run is the table:
//
//   build/release/bench/zpc_bench --benchmark_filter=BM_Catalogue --benchmark_format=csv
//
// (type, preset, format and path are the parts of the name; the real time in
// milliseconds, the questions made and the ratio its columns; a workers row
// also says how long its start held the calling thread). BM_CatalogueStall
// rows say that for proofs with and without the cost their samples taught.

#include "BenchSupport.h"
#include "SequenceBenchSupport.h"

#include "catalog/EditionRegistrations.h"
#include "core/CObject.h"
#include "core/RandomHelpers.h"
#include "model/MExpQuestion.h"
#include "model/MGenerator.h"
#include "model/MQueryOptions.h"
#include "model/MQuestion.h"
#include "platform/ThreadRandom.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr int kSetQuestions = 30;
constexpr double kSetTargetMs = 100;
constexpr double kRefreshTargetMs = 50;
// Proofs and types that draw figures refresh within this.
constexpr double kHeavyRefreshTargetMs = 150;

// Every row draws from the same seeds, whatever rows ran before it in the
// process: a run filtered to one type makes the questions its row makes in
// the whole table, so that runs of two builds compare the same work.
class RowSeeds
{
public:
    RowSeeds() : m_thread(seededRandomState(kSeed))
    {
        seedSharedRandomEnginesForTesting(kSeed, kSeed ^ 0x5A5A5A5Au);
    }

private:
    static constexpr uint32_t kSeed = 1;
    ThreadRandomScope m_thread;
};

std::unique_ptr<MGenerator> makeSet(const char* className)
{
    const CRuntimeClass* record = findRuntimeClass(CString(className));
    if (!record)
        return nullptr;
    std::unique_ptr<CObject> object(record->createObject());
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (!set)
        return nullptr;
    object.release();
    return std::unique_ptr<MGenerator>(set);
}

// The type's set with the preset of range(0) taken through its panel; null,
// and the row an error, for a type without one.
std::unique_ptr<MGenerator> presetSet(benchmark::State& state, const char* className)
{
    ensureApplication();
    std::unique_ptr<MGenerator> set = makeSet(className);
    if (!set || !sequencebench::applyPreset(*set, int(state.range(0)))) {
        state.SkipWithError("the type has no set with a panel");
        return nullptr;
    }
    return set;
}

void reportRatio(benchmark::State& state, double milliseconds, double target)
{
    state.counters["target_ms"] = target;
    state.counters["ratio"] = milliseconds / target;
}

// range: the preset; the name carries the class, the format and the path.
void catalogueSet(benchmark::State& state, const char* className, int format, bool pool)
{
    const RowSeeds seeds;
    std::unique_ptr<MGenerator> prototype = presetSet(state, className);
    if (!prototype)
        return;
    prototype->setAnswerFormat(format);
    // On the workers' path the set is made as from its panel, which has
    // shown its samples: the path starts from what they cost.
    if (pool)
        sequencebench::refreshSamples(*prototype);
    double longestStartMs = 0;
    QElapsedTimer clock;
    clock.start();
    // A preset with fewer distinct questions than the set asks for ends
    // short, as it does for a teacher (after the stall limit); its row keeps
    // its time and says how many it made.
    state.counters["made"] = sequencebench::runCopies(state, *prototype, kSetQuestions, pool, false, &longestStartMs);
    const double perSet =
        double(clock.nsecsElapsed()) / 1e6 / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    reportRatio(state, perSet, kSetTargetMs);
    // On the workers' path, how long the window waited before the progress
    // dialog painted; on the calling thread, the whole run, which lets the
    // window paint between questions.
    state.counters["start_ms"] = longestStartMs;
}

// Proofs: one question takes a good part of the calling thread's budget.
constexpr const char* kSlowFirstQuestionClasses[] = {
    "MFundamentalIdentitiesProofsGenerator",
    "MMultipleAngleIdentitiesTrigProofsGenerator",
    "MHalfAngleIdentitiesGenerator",
};

// The longest the window waits on the workers' path before its progress
// dialog paints, for a set that has never built (fresh) and for one whose
// panel has shown its samples (learnt).
void catalogueStall(benchmark::State& state, const char* className, bool learnt)
{
    const RowSeeds seeds;
    std::unique_ptr<MGenerator> prototype = presetSet(state, className);
    if (!prototype)
        return;
    prototype->setAnswerFormat(MQuestion::kMultipleChoice);
    if (learnt)
        sequencebench::refreshSamples(*prototype);
    double longestStartMs = 0;
    state.counters["made"] = sequencebench::runCopies(state, *prototype, kSetQuestions, true, false, &longestStartMs);
    state.counters["start_ms"] = longestStartMs;
}

// Whether the type's samples are of the kind allowed the longer refresh:
// questions with figures or graphs, or proofs (free response whatever the
// format asked).
bool isHeavySample(MGenerator& set)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::unique_ptr<MExpQuestion> question = set.makeQuestion();
        if (!question)
            continue;
        return question->hasGraphicElements() || question->answerFormat() != MQuestion::kMultipleChoice;
    }
    return false;
}

void catalogueRefresh(benchmark::State& state, const char* className)
{
    const RowSeeds seeds;
    std::unique_ptr<MGenerator> set = presetSet(state, className);
    if (!set)
        return;
    set->setAnswerFormat(MQuestion::kMultipleChoice);
    MQueryOptions* panel = set->optionsPanel();
    panel->updateData(false);
    const double target = isHeavySample(*set) ? kHeavyRefreshTargetMs : kRefreshTargetMs;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state)
        panel->optionsChanged();
    const double perRefresh =
        double(clock.nsecsElapsed()) / 1e6 / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    reportRatio(state, perRefresh, target);
    set.reset();
    flushDeferredDeletions();
}

// Registered from the edition's table, so that a type built later joins
// the table by its registration alone.
const bool kRegistered = [] {
    for (const MRegistrationRow& row : editionRegistrations()) {
        if (row.kind == MRegistrationKind::Custom)
            continue;
        const char* className = row.className;
        for (const auto& [formatName, format] :
             {std::pair{"mc", MQuestion::kMultipleChoice}, std::pair{"fr", MQuestion::kFreeResponse}}) {
            for (const auto& [pathName, pool] : {std::pair{"calling", false}, std::pair{"workers", true}}) {
                const std::string name = std::string("BM_Catalogue/") + className + "/" + formatName + "/" + pathName;
                benchmark::RegisterBenchmark(name.c_str(),
                                             [className, format = format, pool = pool](benchmark::State& state) {
                                                 catalogueSet(state, className, format, pool);
                                             })
                    ->ArgName("preset")
                    ->DenseRange(0, 2)
                    ->Iterations(1)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
            }
        }
        const std::string refresh = std::string("BM_CatalogueRefresh/") + className;
        benchmark::RegisterBenchmark(refresh.c_str(),
                                     [className](benchmark::State& state) { catalogueRefresh(state, className); })
            ->ArgName("preset")
            ->DenseRange(0, 2)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    for (const char* className : kSlowFirstQuestionClasses) {
        for (const auto& [learntName, learnt] : {std::pair{"fresh", false}, std::pair{"learnt", true}}) {
            const std::string name = std::string("BM_CatalogueStall/") + className + "/" + learntName;
            benchmark::RegisterBenchmark(name.c_str(),
                                         [className, learnt = learnt](benchmark::State& state) {
                                             catalogueStall(state, className, learnt);
                                         })
                ->ArgName("preset")
                ->DenseRange(0, 2)
                ->Iterations(3)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    return true;
}();

} // namespace
