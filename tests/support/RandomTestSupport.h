#pragma once

#include "platform/ThreadRandom.h"

#include <cstdint>
#include <vector>

// How many values of the thread generator a call draws.
template<typename Call>
uint64_t drawsMadeBy(Call&& call)
{
    const uint64_t before = threadRandDrawCount();
    call();
    return threadRandDrawCount() - before;
}

// The next `count` values the thread generator gives after `seed`, with the
// generator set back to `seed`, so that the code under test draws them next.
inline std::vector<int> peekDraws(uint32_t seed, int count)
{
    threadSrand(seed);
    std::vector<int> draws(count);
    for (int& draw : draws)
        draw = threadRand();
    threadSrand(seed);
    return draws;
}
