#include "model/MCallbackList.h"

#include <gtest/gtest.h>

#include <vector>

TEST(MCallbackListTest, HandlesGrowAndRemovedEntriesAreDroppedByTheNextAdd)
{
    MCallbackList list;
    std::vector<int> calls;
    EXPECT_EQ(list.add([&] { calls.push_back(1); }), 1);
    EXPECT_EQ(list.add([&] { calls.push_back(2); }), 2);
    EXPECT_EQ(list.add([&] { calls.push_back(3); }), 3);
    list.remove(2);
    list.remove(99);
    EXPECT_EQ(list.handles(), (std::vector<MCallbackList::Handle>{1, 2, 3}));
    list.notifyAll();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));

    EXPECT_EQ(list.add([&] { calls.push_back(4); }), 4);
    EXPECT_EQ(list.handles(), (std::vector<MCallbackList::Handle>{1, 3, 4}));
}

TEST(MCallbackListTest, BlockedListCallsNobodyAndDoesNotReplay)
{
    MCallbackList list;
    int calls = 0;
    list.add([&] { ++calls; });
    list.blocked = true;
    list.notifyAll();
    list.blocked = false;
    EXPECT_EQ(calls, 0);
    list.notifyAll();
    EXPECT_EQ(calls, 1);
}

// Callbacks that change the list during a round: one registered during the
// round waits for the next; an add that drops removed entries moves the rest,
// and still every registration of the round is called exactly once.
TEST(MCallbackListTest, ChangesDuringARoundReachOnlyTheNextRound)
{
    MCallbackList list;
    std::vector<int> calls;
    MCallbackList::Handle second = 0;
    list.add([&] { calls.push_back(1); });
    second = list.add([&] { calls.push_back(2); });
    list.add([&] {
        calls.push_back(3);
        list.add([&] { calls.push_back(5); });
    });
    list.add([&] { calls.push_back(4); });
    list.remove(second);
    list.notifyAll();
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 4}));

    calls.clear();
    list.notifyAll();
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 4, 5}));
}

TEST(MCallbackListTest, CallbackMayRemoveItselfWhileRunning)
{
    MCallbackList list;
    int calls = 0;
    MCallbackList::Handle self = 0;
    self = list.add([&] {
        list.remove(self);
        ++calls;
    });
    list.notifyAll();
    list.notifyAll();
    EXPECT_EQ(calls, 1);
}
