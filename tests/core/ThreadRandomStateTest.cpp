#include "platform/ThreadRandom.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

std::vector<int> draws(int n)
{
    std::vector<int> values;
    for (int i = 0; i < n; ++i)
        values.push_back(threadRand());
    return values;
}

// A sequence is carried by its state: the seed's state gives the seed's
// values, and a sequence broken off on one thread goes on, value for value,
// on another.
TEST(ThreadRandomStateTest, ASequenceGoesOnFromItsState)
{
    for (uint32_t seed : {0u, 1u, 77u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(seed);
        threadSrand(seed);
        const std::vector<int> whole = draws(12);

        setThreadRandomState(seededRandomState(seed));
        std::vector<int> pieced = draws(5);
        const ThreadRandomState brokenOff = threadRandomState();
        std::jthread([&] {
            setThreadRandomState(brokenOff);
            for (int value : draws(7))
                pieced.push_back(value);
        }).join();
        EXPECT_EQ(pieced, whole);
    }
}

// A scope draws from the state it was given and then leaves the thread's
// own sequence where it was.
TEST(ThreadRandomStateTest, AScopeLeavesTheThreadsOwnSequence)
{
    threadSrand(5);
    const std::vector<int> own = draws(6);
    const std::vector<int> other = [] {
        threadSrand(9);
        return draws(4);
    }();

    threadSrand(5);
    std::vector<int> mixed = draws(3);
    {
        ThreadRandomScope scope(seededRandomState(9));
        EXPECT_EQ(draws(4), other);
    }
    for (int value : draws(3))
        mixed.push_back(value);
    EXPECT_EQ(mixed, own);
}

} // namespace
