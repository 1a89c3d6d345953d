#include "model/MThreadFontCache.h"

#include <QFont>
#include <QMutexLocker>

#include <algorithm>

namespace {

// The slots the calling thread holds, one for each table it measured with;
// given back when the thread ends.
class HeldSlots
{
public:
    struct Held
    {
        std::weak_ptr<MThreadFontCache::Slots> table;
        QFont** slot = nullptr;
    };

    ~HeldSlots()
    {
        for (const Held& held : m_held) {
            if (const std::shared_ptr<MThreadFontCache::Slots> table = held.table.lock())
                table->giveBack(held.slot);
        }
    }

    // The slot this thread holds in `table`, null when it holds none. A
    // weak pointer is compared by its control block, which outlives its
    // table for as long as the pointer does: a table made where an ended
    // one was is never taken for it.
    QFont** find(const std::shared_ptr<MThreadFontCache::Slots>& table) const
    {
        for (const Held& held : m_held) {
            if (!held.table.owner_before(table) && !table.owner_before(held.table))
                return held.slot;
        }
        return nullptr;
    }

    void add(const std::shared_ptr<MThreadFontCache::Slots>& table, QFont** slot)
    {
        std::erase_if(m_held, [](const Held& held) { return held.table.expired(); });
        m_held.push_back(Held{table, slot});
    }

private:
    std::vector<Held> m_held;
};

thread_local HeldSlots t_heldSlots;

} // namespace

MThreadFontCache::Slots::~Slots()
{
    for (QFont* font : fonts)
        delete font;
}

void MThreadFontCache::Slots::giveBack(QFont** slot)
{
    const QMutexLocker locker(&lock);
    delete *slot;
    *slot = nullptr;
    free.push_back(slot);
}

MThreadFontCache::MThreadFontCache() : m_slots(std::make_shared<Slots>()) {}

MThreadFontCache::~MThreadFontCache() = default;

QFont*& MThreadFontCache::fontForCurrentThread()
{
    if (QFont** held = t_heldSlots.find(m_slots))
        return *held;
    QFont** slot = nullptr;
    {
        const QMutexLocker locker(&m_slots->lock);
        if (m_slots->free.empty()) {
            slot = &m_slots->fonts.emplace_back(nullptr);
        } else {
            slot = m_slots->free.back();
            m_slots->free.pop_back();
        }
    }
    t_heldSlots.add(m_slots, slot);
    return *slot;
}

int MThreadFontCache::slotCount() const
{
    const QMutexLocker locker(&m_slots->lock);
    return int(m_slots->fonts.size() - m_slots->free.size());
}
