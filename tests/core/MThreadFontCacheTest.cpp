#include "model/MThreadFontCache.h"

#include <QFont>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace {

// Enough threads to make the table grow several times over.
constexpr int threadCount = 48;

class MThreadFontCacheTest : public testing::Test
{
protected:
    // Runs `work` on threadCount threads that all live until every one of
    // them has run it, so that no thread identity is used twice; then
    // `afterAll` on each, while all of them still live.
    static void onConcurrentThreads(const std::function<void(int)>& work,
                                    const std::function<void(int)>& afterAll = {})
    {
        std::latch allDone(threadCount);
        std::vector<std::jthread> threads;
        threads.reserve(threadCount);
        for (int index = 0; index < threadCount; ++index) {
            threads.emplace_back([&, index] {
                work(index);
                allDone.arrive_and_wait();
                if (afterAll)
                    afterAll(index);
            });
        }
    }

    std::unique_ptr<MThreadFontCache> cache = std::make_unique<MThreadFontCache>();
};

TEST_F(MThreadFontCacheTest, ThreadKeepsOneSlotThatStartsEmpty)
{
    QFont*& slot = cache->fontForCurrentThread();
    EXPECT_EQ(slot, nullptr);

    slot = new QFont(QStringLiteral("Times New Roman"));

    EXPECT_EQ(&cache->fontForCurrentThread(), &slot);
    EXPECT_EQ(cache->fontForCurrentThread(), slot);
}

TEST_F(MThreadFontCacheTest, EachThreadHasItsOwnSlot)
{
    QFont** const mainSlot = &cache->fontForCurrentThread();
    std::vector<QFont**> slots(threadCount);
    std::vector<QFont*> fonts(threadCount);
    // One byte a thread: the bits of a vector<bool> share words, so threads
    // setting their own would overwrite each other's.
    std::vector<char> startedEmpty(threadCount);
    std::vector<char> sameOnSecondCall(threadCount);
    std::vector<char> keptOwnFont(threadCount);

    onConcurrentThreads(
        [&](int index) {
            QFont*& slot = cache->fontForCurrentThread();
            startedEmpty[index] = slot == nullptr;
            slot = new QFont;
            fonts[index] = slot;
            slots[index] = &slot;
            sameOnSecondCall[index] = &cache->fontForCurrentThread() == &slot;
        },
        [&](int index) { keptOwnFont[index] = cache->fontForCurrentThread() == fonts[index]; });

    std::set<QFont**> distinct(slots.begin(), slots.end());
    distinct.insert(mainSlot);
    EXPECT_EQ(int(distinct.size()), threadCount + 1);
    for (int index = 0; index < threadCount; ++index) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(startedEmpty[index]);
        EXPECT_TRUE(sameOnSecondCall[index]);
        EXPECT_TRUE(keptOwnFont[index]);
    }
    EXPECT_EQ(*mainSlot, nullptr);
}

TEST_F(MThreadFontCacheTest, SlotStaysValidWhileOtherThreadsAddTheirs)
{
    QFont*& mine = cache->fontForCurrentThread();
    QFont* const font = new QFont(QStringLiteral("Times New Roman"));
    mine = font;

    onConcurrentThreads([&](int) { cache->fontForCurrentThread() = new QFont; });

    EXPECT_EQ(mine, font);
    EXPECT_EQ(&cache->fontForCurrentThread(), &mine);
    // Written through the old reference, seen through a new look-up.
    QFont* const replacement = new QFont;
    delete std::exchange(mine, replacement);
    EXPECT_EQ(cache->fontForCurrentThread(), replacement);
}

// Threads that come and go one after another (a pool's threads that expire)
// leave no fonts behind: each deletes its own when it ends, and the next
// takes the slot it gave back.
TEST_F(MThreadFontCacheTest, AThreadThatEndsGivesBackItsSlotAndFont)
{
    const QStringList families{QStringLiteral("Times New Roman %1").arg(2)};
    std::set<QFont**> slots;
    for (int index = 0; index < threadCount; ++index) {
        std::jthread([&] {
            QFont*& slot = cache->fontForCurrentThread();
            EXPECT_EQ(slot, nullptr);
            slot = new QFont;
            slot->setFamilies(families);
            slots.insert(&slot);
        }).join();
    }
    EXPECT_TRUE(families.isDetached());
    EXPECT_EQ(slots.size(), 1u);
    EXPECT_EQ(cache->slotCount(), 0);
    cache->fontForCurrentThread();
    EXPECT_EQ(cache->slotCount(), 1);
}

TEST_F(MThreadFontCacheTest, DestroyingTheTableDeletesEveryFont)
{
    // Each font keeps a share of the family list; the list is detached again
    // only when every font holding it is gone.
    const QStringList families{QStringLiteral("Times New Roman %1").arg(1)};
    const auto storeFont = [&] {
        auto* font = new QFont;
        font->setFamilies(families);
        cache->fontForCurrentThread() = font;
    };
    storeFont();
    onConcurrentThreads([&](int) { storeFont(); });
    ASSERT_FALSE(families.isDetached());

    cache.reset();

    EXPECT_TRUE(families.isDetached());
}

} // namespace
