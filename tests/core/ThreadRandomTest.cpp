/*
 * Checks the random number source that each thread owns: reproducible seeding, the range and
 * spread of the values, the draw counter, and the seed a controlling thread draws for a worker.
 * Sequences are collected into vectors, either on the calling thread or on a fresh one, and then
 * compared whole. The calling thread's state outlasts a test, so the tests that compare its values
 * seed it first.
 */
#include "platform/ThreadRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

std::vector<int> drawsAfterSeed(uint32_t seed, int count)
{
    threadSrand(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(threadRand());
    return values;
}

// The first values a brand-new thread draws, optionally after seeding it.
std::vector<int> drawsOnNewThread(int count, const uint32_t* seed = nullptr)
{
    std::vector<int> values;
    std::thread worker([&] {
        // Without a seed the thread draws from whatever state a new thread starts with.
        if (seed)
            seedWorkerThread(*seed);
        for (int i = 0; i < count; ++i)
            values.push_back(threadRand());
    });
    // The worker writes to this function's vector, so it must have ended before the vector is
    // returned.
    worker.join();
    return values;
}

constexpr int kSequenceLength = 64;

TEST(ThreadRandomTest, SameSeedGivesSameSequenceAndSeedsDiffer)
{
    const std::array<uint32_t, 5> seeds = {0, 1, 2, 12345, 0xFFFFFFFFu};
    std::vector<std::vector<int>> sequences;
    for (const uint32_t seed : seeds) {
        const std::vector<int> first = drawsAfterSeed(seed, kSequenceLength);
        EXPECT_EQ(first, drawsAfterSeed(seed, kSequenceLength)) << "seed " << seed;
        // Two seeds that gave one sequence would fail here, for instance if seed 0 were treated as
        // seed 1.
        for (const auto& earlier : sequences)
            EXPECT_NE(first, earlier) << "seed " << seed;
        sequences.push_back(first);
    }
}

TEST(ThreadRandomTest, OutputSpansAllThirtyOneBits)
{
    threadSrand(7);
    uint32_t orOfAll = 0;
    // Starts with all 31 bits set. A bit stuck at one survives the ANDs, and a bit stuck at zero
    // stays out of the ORs.
    uint32_t andOfAll = 0x7FFFFFFF;
    for (int i = 0; i < 4096; ++i) {
        const int value = threadRand();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, kThreadRandMax);
        orOfAll |= uint32_t(value);
        andOfAll &= uint32_t(value);
    }
    // Every bit is sometimes set and sometimes clear.
    EXPECT_EQ(orOfAll, uint32_t(kThreadRandMax));
    EXPECT_EQ(andOfAll, 0u);
}

// Callers reduce values modulo small ranges, so the low bits must be even.
TEST(ThreadRandomTest, SmallModuliAreEvenlySpread)
{
    constexpr int kBuckets = 16;
    constexpr int kPerBucket = 1000;
    threadSrand(99);
    std::array<int, kBuckets> counts{};
    for (int i = 0; i < kBuckets * kPerBucket; ++i)
        ++counts[size_t(threadRand() % kBuckets)];
    // A bucket adds its squared distance from 1000, divided by 1000: a count of 1030 adds 900 /
    // 1000 = 0.9.
    double chiSquare = 0;
    for (const int count : counts)
        chiSquare += double(count - kPerBucket) * (count - kPerBucket) / kPerBucket;
    // 15 degrees of freedom: 37.7 is the 0.1 % tail.
    EXPECT_LT(chiSquare, 37.7);
}

TEST(ThreadRandomTest, DrawCountRisesByOnePerDrawAndSurvivesSeeding)
{
    const uint64_t before = threadRandDrawCount();
    threadRand();
    threadRand();
    EXPECT_EQ(threadRandDrawCount(), before + 2);
    threadSrand(5);
    // Seeding restarts the sequence but not the counter.
    EXPECT_EQ(threadRandDrawCount(), before + 2);
    EXPECT_GE(drawWorkerSeed(), 0);
    EXPECT_EQ(threadRandDrawCount(), before + 3);
}

TEST(ThreadRandomTest, UnseededThreadsStartAlikeAndIndependentOfOthers)
{
    // Whatever this thread has drawn, a new thread begins at the default seed.
    threadSrand(424242);
    for (int i = 0; i < 10; ++i)
        threadRand();
    const std::vector<int> first = drawsOnNewThread(kSequenceLength);
    EXPECT_EQ(first, drawsOnNewThread(kSequenceLength));
    EXPECT_NE(first, drawsAfterSeed(424242, kSequenceLength));
}

TEST(ThreadRandomTest, WorkerSeededByControllerIsReproducibleAndLeavesControllerAlone)
{
    threadSrand(31337);
    const int seed = drawWorkerSeed();
    // One value more than is compared, because drawWorkerSeed() uses up the controller's first
    // draw; the comparison at the end therefore starts at the second.
    const std::vector<int> controllerNext = drawsAfterSeed(31337, kSequenceLength + 1);

    threadSrand(31337);
    ASSERT_EQ(drawWorkerSeed(), seed);
    const auto workerSeed = uint32_t(seed);
    const std::vector<int> worker = drawsOnNewThread(kSequenceLength, &workerSeed);
    EXPECT_EQ(worker, drawsOnNewThread(kSequenceLength, &workerSeed));
    EXPECT_EQ(worker, drawsAfterSeed(workerSeed, kSequenceLength));

    // The worker's draws took nothing from the controller's sequence.
    threadSrand(31337);
    drawWorkerSeed();
    drawsOnNewThread(kSequenceLength, &workerSeed);
    std::vector<int> rest;
    for (int i = 0; i < kSequenceLength; ++i)
        rest.push_back(threadRand());
    EXPECT_EQ(rest, std::vector<int>(controllerNext.begin() + 1, controllerNext.end()));
}

} // namespace
