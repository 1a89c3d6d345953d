#include "core/CPtrList.h"
#include "core/RandomHelpers.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <vector>

namespace {

constexpr uint32_t kListWeightedSeed = 3;
constexpr uint32_t kListShuffleSeed = 77;

std::vector<void*> elementsOf(const CPtrList& list)
{
    std::vector<void*> elements;
    for (POSITION position = list.getHeadPosition(); position;)
        elements.push_back(list.getNextValue(position));
    return elements;
}

// Back links must agree with the forward order after the rebuild.
std::vector<void*> elementsBackwardOf(const CPtrList& list)
{
    std::vector<void*> elements;
    for (POSITION position = list.getTailPosition(); position;)
        elements.insert(elements.begin(), list.getPrevValue(position));
    return elements;
}

TEST(CPtrListShuffleTest, PlacesElementsInTheShuffledIndexOrder)
{
    for (const int count : {2, 3, 7, 40}) {
        std::vector<int> items(static_cast<size_t>(count));
        CPtrList list;
        for (int& item : items)
            list.addTail(&item);

        // The list follows the index order the shuffle engine gives for the
        // same seed.
        seedSharedRandomEnginesForTesting(kListWeightedSeed, kListShuffleSeed);
        std::vector<int> order(static_cast<size_t>(count));
        std::iota(order.begin(), order.end(), 0);
        shuffleInts(order.data(), count);
        std::vector<void*> expected;
        for (const int index : order)
            expected.push_back(&items[size_t(index)]);

        seedSharedRandomEnginesForTesting(kListWeightedSeed, kListShuffleSeed);
        list.shuffle();
        EXPECT_EQ(list.count(), count);
        EXPECT_EQ(elementsOf(list), expected) << count;
        EXPECT_EQ(elementsBackwardOf(list), expected) << count;
    }
}

TEST(CPtrListShuffleTest, ReachesEveryOrder)
{
    int items[3] = {};
    std::set<std::vector<void*>> orders;
    for (int i = 0; i < 300; ++i) {
        CPtrList list;
        for (int& item : items)
            list.addTail(&item);
        list.shuffle();
        orders.insert(elementsOf(list));
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST(CPtrListShuffleTest, FewerThanTwoElementsStayAndTakeNothingFromTheEngine)
{
    int items[2] = {};
    seedSharedRandomEnginesForTesting(kListWeightedSeed, kListShuffleSeed);
    std::vector<int> pair = {0, 1};
    shuffleInts(pair.data(), 2);

    seedSharedRandomEnginesForTesting(kListWeightedSeed, kListShuffleSeed);
    CPtrList empty;
    empty.shuffle();
    EXPECT_TRUE(empty.isEmpty());
    CPtrList single;
    single.addTail(&items[0]);
    single.shuffle();
    EXPECT_EQ(elementsOf(single), std::vector<void*>{&items[0]});

    std::vector<int> again = {0, 1};
    shuffleInts(again.data(), 2);
    EXPECT_EQ(again, pair);
}

} // namespace
