// A set's values kept by key under the preferences: each made once, none
// served for another key, and a full store starting again.

#include "model/MPreferenceKeptValues.h"

#include <gtest/gtest.h>

#include <string>

namespace preferencekeptvaluestest {

TEST(MPreferenceKeptValuesTest, EachKeyIsMadeOnceAndAnswersWithItsOwnValue)
{
    MPreferenceKeptValues<int, std::string> kept(8);
    int makes = 0;
    const auto valueOf = [&](int key) {
        return kept.valueOf(key, [&] {
            ++makes;
            return std::to_string(key * key);
        });
    };
    for (int round = 0; round < 3; ++round) {
        for (int key : {3, -3, 0, 7})
            EXPECT_EQ(valueOf(key), std::to_string(key * key)) << key;
    }
    EXPECT_EQ(makes, 4);
    EXPECT_EQ(kept.size(), 4u);
}

TEST(MPreferenceKeptValuesTest, AFullStoreStartsAgain)
{
    MPreferenceKeptValues<int, int> kept(3);
    for (int key = 0; key < 3; ++key)
        kept.valueOf(key, [key] { return key; });
    EXPECT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept.valueOf(9, [] { return 81; }), 81);
    EXPECT_EQ(kept.size(), 1u);
    int makes = 0;
    EXPECT_EQ(kept.valueOf(0, [&] {
        ++makes;
        return 0;
    }), 0);
    EXPECT_EQ(makes, 1);
}

} // namespace preferencekeptvaluestest
