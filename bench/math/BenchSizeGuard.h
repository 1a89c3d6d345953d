#pragma once

// Size guards shared by the growth benchmarks. A family registers its sizes
// in ascending order; the sizes a normal run measures are those that take
// well under a second today. The larger ones are registered only with
// ZPC_BENCH_LARGE=1 in the environment, and even then a size is skipped as
// soon as the previous size of its family took longer than
// kSlowSizeSeconds per iteration, so an exponential family stops after one
// slow size instead of hanging the run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace zpcbench {

inline constexpr double kSlowSizeSeconds = 2.0;

inline bool largeSizesWanted()
{
    const char* value = std::getenv("ZPC_BENCH_LARGE");
    return value && std::strcmp(value, "1") == 0;
}

// Seconds per iteration of the last size measured, by family.
inline std::map<std::string, double>& lastSizeSeconds()
{
    static std::map<std::string, double> seconds;
    return seconds;
}

// Measures the loop of one size and remembers its time for the next size.
class SizeTimer
{
public:
    SizeTimer(benchmark::State& state, std::string family)
        : m_state(state)
        , m_family(std::move(family))
        , m_start(std::chrono::steady_clock::now())
    {
    }
    ~SizeTimer()
    {
        if (m_state.iterations() == 0)
            return;
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - m_start;
        lastSizeSeconds()[m_family] = elapsed.count() / double(m_state.iterations());
    }
    SizeTimer(const SizeTimer&) = delete;
    SizeTimer& operator=(const SizeTimer&) = delete;

    // True (and the size skipped) when the previous size was already slow.
    static bool skipAfterSlowSize(benchmark::State& state, const std::string& family)
    {
        const auto found = lastSizeSeconds().find(family);
        if (found == lastSizeSeconds().end() || found->second <= kSlowSizeSeconds)
            return false;
        state.SkipWithError("skipped: the previous size took longer than the guard");
        return true;
    }

private:
    benchmark::State& m_state;
    std::string m_family;
    std::chrono::steady_clock::time_point m_start;
};

} // namespace zpcbench
