#include "model/MThreadFontCache.h"

#include <QFont>
#include <QMutexLocker>

MThreadFontCache::~MThreadFontCache()
{
    for (const auto& [thread, font] : m_fonts)
        delete font;
}

QFont*& MThreadFontCache::fontForCurrentThread()
{
    const QMutexLocker locker(&m_lock);
    return m_fonts.try_emplace(std::this_thread::get_id(), nullptr).first->second;
}
