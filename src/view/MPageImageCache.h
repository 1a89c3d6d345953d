#pragma once

#include <QtGlobal>

#include <list>

class MScreenPage;

// Which page widgets hold a rendered image, most recently used last, and
// how many bytes those images take. A page that renders or paints is put
// last; past the budget the least recently used pages away from the screen
// drop their images, to be rendered again when they are next shown. The
// pages on and near the screen keep theirs whatever the budget, so the
// images held are bounded by the budget plus what the window shows.
// GUI thread only.
class MPageImageCache
{
public:
    explicit MPageImageCache(qint64 budgetBytes) : m_budget(budgetBytes) {}

    void setBudget(qint64 bytes);
    qint64 budget() const { return m_budget; }
    qint64 heldBytes() const { return m_held; }
    int heldCount() const { return int(m_entries.size()); }

    // `page` holds an image of `bytes` and was just used.
    void hold(MScreenPage* page, qint64 bytes);
    // `page` no longer holds an image (dropped it, or is going away).
    void forget(MScreenPage* page);

private:
    struct Entry
    {
        MScreenPage* page;
        qint64 bytes;
    };
    void trim();

    std::list<Entry> m_entries;
    qint64 m_budget;
    qint64 m_held = 0;
};
