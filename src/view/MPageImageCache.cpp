/*
 * Keeps pages in order of use and makes the oldest ones drop their images once the total passes
 * the budget. The total follows each entry added or removed, so it equals the sum of the entries.
 */
#include "view/MPageImageCache.h"

#include "view/MScreenPage.h"

#include <algorithm>

void MPageImageCache::setBudget(qint64 bytes)
{
    m_budget = bytes;
    trim();
}

void MPageImageCache::hold(MScreenPage* page, qint64 bytes)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [page](const Entry& e) { return e.page == page; });
    // Removing the old entry first keeps a page from being counted twice.
    if (found != m_entries.end()) {
        m_held -= found->bytes;
        m_entries.erase(found);
    }
    m_entries.push_back({page, bytes});
    m_held += bytes;
    trim();
}

void MPageImageCache::forget(MScreenPage* page)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [page](const Entry& e) { return e.page == page; });
    if (found == m_entries.end())
        return;
    m_held -= found->bytes;
    m_entries.erase(found);
}

void MPageImageCache::trim()
{
    // The last entry is the page just used: it always stays.
    auto it = m_entries.begin();
    while (m_held > m_budget && m_entries.size() > 1 && it != std::prev(m_entries.end())) {
        if (it->page->isNearScreen()) {
            ++it;
            continue;
        }
        // The entry goes before the image: a forget() made from dropImage would then find nothing
        // to subtract again.
        MScreenPage* page = it->page;
        m_held -= it->bytes;
        it = m_entries.erase(it);
        page->dropImage();
    }
}
