#pragma once

#include <QMutex>

#include <deque>
#include <memory>
#include <vector>

class QFont;

// One font slot per thread: measuring runs on worker threads, and a QFont
// must not be shared between threads that use it at once. Each thread fills
// its own slot and keeps using it without the lock. A slot lives as long as
// its thread: a thread that ends deletes its font and gives the slot back
// for the next thread, so the table holds no more slots than there are
// threads alive that measured, however many threads came and went (the
// generation workers' threads come and go with the pool). The table owns
// the fonts stored in it and deletes those left when it is destroyed.
class MThreadFontCache
{
public:
    MThreadFontCache();
    ~MThreadFontCache();

    MThreadFontCache(const MThreadFontCache&) = delete;
    MThreadFontCache& operator=(const MThreadFontCache&) = delete;

    // The calling thread's slot, null until the caller stores a font there.
    // The reference stays valid while other threads add their slots, for as
    // long as the table and the calling thread live.
    QFont*& fontForCurrentThread();

    // Slots held by threads now, each with its font or still empty.
    int slotCount() const;

    // The slots and fonts, shared with the threads that hold a slot so that
    // a thread ending after the table is gone finds nothing to give back.
    struct Slots
    {
        ~Slots();
        void giveBack(QFont** slot);

        mutable QMutex lock;
        // Nodes of a deque never move when it grows at its end.
        std::deque<QFont*> fonts;
        std::vector<QFont**> free;
    };

private:
    std::shared_ptr<Slots> m_slots;
};

// The application's table, owned by the application-wide object.
MThreadFontCache& threadFontCache();
