// A set's values kept by key under the preferences: each made once, none
// served for another key or under other preferences, a full store starting
// again, and a copy for another thread starting empty.

#include "model/MPreferenceKeptValues.h"

#include "support/PreferencesTestSupport.h"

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

TEST(MPreferenceKeptValuesTest, OtherPreferencesAndCopiesFindNothing)
{
    MPreferenceKeptValues<int, int> kept(4);
    kept.valueOf(1, [] { return 10; });
    ASSERT_NE(kept.find(1), nullptr);
    {
        LineThicknessScope bolder(MPreferences::kLineThicknessBoldest);
        EXPECT_EQ(kept.find(1), nullptr);
        kept.keep(1, 11);
    }
    // Back under the first preferences the value made under the bolder ones
    // is gone too.
    EXPECT_EQ(kept.find(1), nullptr);
    kept.keep(2, 20);

    MPreferenceKeptValues<int, int> copied(kept);
    EXPECT_EQ(copied.size(), 0u);
    EXPECT_EQ(copied.find(2), nullptr);
    MPreferenceKeptValues<int, int> assigned(1);
    assigned = kept;
    EXPECT_EQ(assigned.size(), 0u);
    // The copies keep the bound: four values fit without starting again.
    for (int key = 0; key < 4; ++key)
        assigned.keep(key, key);
    EXPECT_EQ(assigned.size(), 4u);
    ASSERT_NE(kept.find(2), nullptr);
    EXPECT_EQ(*kept.find(2), 20);
}

} // namespace preferencekeptvaluestest
