#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// A small observer list: plain callables, one handle per registration, a
// blocked switch, and no ownership of the listeners. The document tells the
// rest of the program through two of these that it changed.
//
// GUI thread only.
class MCallbackList
{
public:
    using Callback = std::function<void()>;
    using Handle = int64_t;

    MCallbackList() = default;
    ~MCallbackList() = default;
    MCallbackList(const MCallbackList&) = delete;
    MCallbackList& operator=(const MCallbackList&) = delete;

    // Handles start at 1 and are never reused. Entries removed earlier are
    // dropped first.
    Handle add(Callback callback);
    // Empties the registration's callback; an unknown handle does nothing.
    void remove(Handle handle);
    // Calls, in order, the registrations that exist when the round starts;
    // nobody while blocked.
    void notifyAll();

    // Registrations still in the list (removed ones waiting to be dropped
    // included), in order.
    std::vector<Handle> handles() const;

    bool blocked = false;

private:
    struct Entry
    {
        Handle handle = 0;
        Callback callback;
    };

    std::vector<Entry> m_entries;
    Handle m_lastHandle = 0;
};
