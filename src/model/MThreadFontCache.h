#pragma once

#include <QMutex>

#include <thread>
#include <unordered_map>

class QFont;

// One font slot per thread: measuring runs on worker threads, and a QFont
// must not be shared between threads that use it at once. Each thread fills
// its own slot and keeps using it without the lock; the table owns the fonts
// stored in it and deletes them when it is destroyed.
class MThreadFontCache
{
public:
    MThreadFontCache() = default;
    ~MThreadFontCache();

    MThreadFontCache(const MThreadFontCache&) = delete;
    MThreadFontCache& operator=(const MThreadFontCache&) = delete;

    // The calling thread's slot, null until the caller stores a font there.
    // The reference stays valid while other threads add their slots, for as
    // long as the table lives.
    QFont*& fontForCurrentThread();

private:
    QMutex m_lock;
    // Nodes of the map never move, so references to slots survive rehashing.
    std::unordered_map<std::thread::id, QFont*> m_fonts;
};

// The application's table, owned by the application-wide object.
MThreadFontCache& threadFontCache();
