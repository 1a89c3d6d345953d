#include "model/MCallbackList.h"

#include <algorithm>

MCallbackList::Handle MCallbackList::add(Callback callback)
{
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.callback; });
    m_entries.push_back(Entry{++m_lastHandle, std::move(callback)});
    return m_lastHandle;
}

void MCallbackList::remove(Handle handle)
{
    for (Entry& entry : m_entries) {
        if (entry.handle == handle) {
            entry.callback = nullptr;
            return;
        }
    }
}

// A callback may add or remove registrations while the round runs. The round
// covers the handles registered when it started, each looked up afresh: an
// add that drops removed entries moves the others to new places, so walking
// by index could skip a registration, call one twice or run past the end.
void MCallbackList::notifyAll()
{
    if (blocked)
        return;
    const std::vector<Handle> round = handles();
    for (Handle handle : round) {
        const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                        [handle](const Entry& entry) { return entry.handle == handle; });
        if (found == m_entries.end() || !found->callback)
            continue;
        // A copy, so that a callback that removes itself runs to its end.
        const Callback callback = found->callback;
        callback();
    }
}

std::vector<MCallbackList::Handle> MCallbackList::handles() const
{
    std::vector<Handle> result;
    result.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        result.push_back(entry.handle);
    return result;
}
