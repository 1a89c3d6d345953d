#pragma once

#include "model/MGenerator.h"

#include <atomic>

// A question type for the tests and benchmarks of generation: each build
// costs a fixed time of busy work and draws one of `distinctProblems`
// problems (its signature), or gives up when `givesUp` is set. Its options
// travel in its record, so the clones of a set build the same way.
class FixedCostTestGenerator : public MGenerator
{
    DECLARE_RUNTIME_CLASS(FixedCostTestGenerator)

public:
    static constexpr int kTypeCode = 9002;
    static constexpr int32_t kOptionsSchema = 1;

    FixedCostTestGenerator() = default;
    FixedCostTestGenerator(int distinct, int costMicros, bool giveUp = false)
        : distinctProblems(distinct), buildCostMicros(costMicros), givesUp(giveUp)
    {
    }

    int distinctProblems = 1000;
    int buildCostMicros = 0;
    bool givesUp = false;

    std::unique_ptr<MExpQuestion> generateQuestion() override;
    bool pushOptions() override { return true; }
    bool pullOptions() override { return true; }
    // Base record, then int32 schema, distinctProblems, buildCostMicros and
    // givesUp.
    void serialize(CArchive& ar) override;

    // Builds made by every object of this type in the process.
    static int buildsSoFar() { return s_builds.load(); }

private:
    static inline std::atomic<int> s_builds = 0;
};
