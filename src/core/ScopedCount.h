#pragma once

// One more on a counter for as long as the scope lives: how deep a
// recursion has gone, or how many steps of a kind are open on a thread.
class ScopedCount
{
public:
    explicit ScopedCount(int& counter) : m_counter(counter) { ++m_counter; }
    ~ScopedCount() { --m_counter; }
    ScopedCount(const ScopedCount&) = delete;
    ScopedCount& operator=(const ScopedCount&) = delete;

private:
    int& m_counter;
};
