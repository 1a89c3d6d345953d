#pragma once

#include <cstdint>

// The per-thread random generator behind every random decision of the
// question builders. Each thread owns its state, so a worker seeded with a
// given value produces the same questions whatever the other threads draw.
// Nothing in the system uses the C library's rand()/srand(): glibc shares
// their state across the process.
//
// A thread that has not seeded its generator starts from a fixed default
// seed, so its sequence is reproducible too.

// The largest value threadRand returns; results cover 0 .. kThreadRandMax.
constexpr int kThreadRandMax = 0x7FFFFFFF;

// The next value of the calling thread's generator, 0 .. kThreadRandMax.
int threadRand();

// Restarts the calling thread's generator at `seed`; the same seed always
// gives the same sequence.
void threadSrand(uint32_t seed);

// How many values threadRand has returned on the calling thread since the
// thread began. Seeding does not reset it: compare two readings to count the
// draws made in between.
uint64_t threadRandDrawCount();

// One draw on the calling thread: the seed a controller hands to each
// question-generation worker it creates.
int drawWorkerSeed();

// Seeds the calling worker thread's generator; a worker calls it first thing
// in its run, before it takes any job.
void seedWorkerThread(uint32_t seed);

// The whole state of the calling thread's generator, so that a sequence begun
// on one thread can go on, value for value, on another.
struct ThreadRandomState
{
    uint64_t value = 0;
};

ThreadRandomState threadRandomState();
void setThreadRandomState(ThreadRandomState state);
// The state a thread's generator has just after seedWorkerThread(seed).
ThreadRandomState seededRandomState(uint32_t seed);

// Runs the calling thread's generator from another state for as long as the
// guard lives, then puts the thread's own state back: the thread's later
// draws are those it would have made without it.
class ThreadRandomScope
{
public:
    explicit ThreadRandomScope(ThreadRandomState borrowed);
    ~ThreadRandomScope();
    ThreadRandomScope(const ThreadRandomScope&) = delete;
    ThreadRandomScope& operator=(const ThreadRandomScope&) = delete;

private:
    ThreadRandomState m_own;
};
