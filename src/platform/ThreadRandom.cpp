/*
 * Gives each thread its own generator and draw counter, so threads need no lock and cannot disturb
 * each other's sequence. A generator's whole state is one 64-bit number; copying it carries a
 * sequence to another thread or lets the scope guard borrow one. The draw counter lies outside
 * that state, so draws made under a guard still count.
 */
#include "platform/ThreadRandom.h"

namespace {

// A permuted congruential generator (64-bit state, xorshift-high and random
// rotation output): cheap, statistically sound, and with good low bits, which
// matters because callers reduce its values modulo small ranges.
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
// Must stay odd, or the state no longer runs through all 64-bit values before repeating.
constexpr uint64_t kIncrement = 1442695040888963407ULL;
constexpr uint32_t kDefaultSeed = 1;

class ThreadGenerator
{
public:
    ThreadGenerator() { seed(kDefaultSeed); }

    void seed(uint32_t value)
    {
        // Clearing the state first makes the result depend on the seed alone, not on earlier
        // draws.
        m_state = 0;
        step();
        m_state += value;
        step();
    }

    uint32_t next32()
    {
        const uint64_t old = m_state;
        step();
        const auto xorShifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
        const auto rotation = static_cast<uint32_t>(old >> 59);
        // The mask keeps the left shift below 32: rotation 5 shifts left by 27, and rotation 0 by
        // 0 instead of an undefined 32.
        return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
    }

    uint64_t state() const { return m_state; }
    void setState(uint64_t state) { m_state = state; }

private:
    void step() { m_state = m_state * kMultiplier + kIncrement; }

    uint64_t m_state = 0;
};

thread_local ThreadGenerator t_generator;
thread_local uint64_t t_drawCount = 0;

} // namespace

int threadRand()
{
    ++t_drawCount;
    // The top 31 bits: results stay non-negative as ints.
    return static_cast<int>(t_generator.next32() >> 1);
}

void threadSrand(uint32_t seed)
{
    t_generator.seed(seed);
}

uint64_t threadRandDrawCount()
{
    return t_drawCount;
}

int drawWorkerSeed()
{
    return threadRand();
}

void seedWorkerThread(uint32_t seed)
{
    threadSrand(seed);
}

ThreadRandomState threadRandomState()
{
    return ThreadRandomState{t_generator.state()};
}

void setThreadRandomState(ThreadRandomState state)
{
    t_generator.setState(state.value);
}

ThreadRandomState seededRandomState(uint32_t seed)
{
    ThreadGenerator generator;
    generator.seed(seed);
    return ThreadRandomState{generator.state()};
}

ThreadRandomScope::ThreadRandomScope(ThreadRandomState borrowed) : m_own(threadRandomState())
{
    setThreadRandomState(borrowed);
}

ThreadRandomScope::~ThreadRandomScope()
{
    setThreadRandomState(m_own);
}
