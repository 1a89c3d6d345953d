// The running distractor code of the calculus types' wrong choices.

#include "questiontypes/calculus/DistractorCodeChoices.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace distractorcodechoicestest {

// One code serves all the slots: a refused code moves on to the next code
// for the same slot, and every slot is tried in order.
TEST(DistractorCodeChoicesTest, OneRunningCodeFillsTheSlotsInOrder)
{
    std::vector<std::pair<int, int>> tried;
    const std::set<int> refused = {302, 303, 306};
    int codes = 0;
    EXPECT_TRUE(distractorchoices::fill(
        1, 4,
        [&](int slot, int code) {
            tried.emplace_back(slot, code);
            return !refused.count(code);
        },
        &codes));
    const std::vector<std::pair<int, int>> expected = {{1, 301}, {2, 302}, {2, 303}, {2, 304},
                                                       {3, 305}, {4, 306}, {4, 307}};
    EXPECT_EQ(tried, expected);
    EXPECT_EQ(codes, 7);
}

// Past 399 the engine repeats the true derivative: the question is given
// up instead of trying codes for ever.
TEST(DistractorCodeChoicesTest, GivesUpWhenTheCodesRunOut)
{
    int calls = 0;
    int codes = 0;
    EXPECT_FALSE(distractorchoices::fill(
        1, 4,
        [&](int slot, int code) {
            ++calls;
            return slot == 1 && code == 301;
        },
        &codes));
    EXPECT_EQ(calls, 99);
    EXPECT_EQ(codes, 99);
}

} // namespace distractorcodechoicestest
