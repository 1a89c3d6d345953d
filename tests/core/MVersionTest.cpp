#include "core/MVersion.h"

#include <gtest/gtest.h>

namespace {

struct PrintCase
{
    MVersion version;
    int minimumParts;
    const char* expected;
};

TEST(MVersionTest, Print)
{
    const PrintCase cases[] = {
        {{3, 7, 0, 0}, 2, "3.07"},
        {{3, 7, 0, 0}, 1, "3.07"}, // the minor part is needed
        {{3, 7, 0, 0}, 0, "3.07"},
        {{3, 7, 0, 0}, 3, "3.07.00"},
        {{3, 7, 0, 0}, 4, "3.07.00.00"},
        {{3, 0, 0, 0}, 0, "3"},
        {{3, 0, 0, 0}, 2, "3.00"},
        {{3, 0, 2, 0}, 1, "3.00.02"},
        {{3, 0, 0, 1}, 1, "3.00.00.01"},
        {{3, 10, 123, 4}, 2, "3.10.123.04"},
        {{0, 0, 0, 0}, 0, "0"},
        {{-1, 5, 0, 0}, 1, "-1.05"},
        {{3, 7, 0, 0}, 5, "Error MVersion::print(5) (3, 7, 0, 0)"},
        {{3, 7, 0, 1}, 5, "Error MVersion::print(5) (3, 7, 0, 1)"},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.expected << " with " << c.minimumParts);
        EXPECT_STREQ(c.version.print(c.minimumParts).c_str(), c.expected);
    }
}

struct ParseCase
{
    const char* text;
    bool accepted;
    MVersion expected;
};

TEST(MVersionTest, Parse)
{
    // A version that parsing must leave untouched when it refuses the text.
    const MVersion before(9, 8, 7, 6);
    const ParseCase cases[] = {
        {".5", true, {0, 5, 0, 0}},
        {"3.7", true, {3, 7, 0, 0}},
        {"3.07", true, {3, 7, 0, 0}},
        {"1.2.3.4.5", true, {1, 2, 3, 4}},
        {"3", true, {3, 0, 0, 0}},
        {"3..7", true, {3, 7, 0, 0}},     // runs of dots are one separator
        {"3.7.", true, {3, 7, 0, 0}},
        {"3.7beta.2", true, {3, 7, 2, 0}}, // each part reads its leading number
        {"x.2", true, {0, 2, 0, 0}},
        {"-1.2", true, {-1, 2, 0, 0}},
        {"", false, before},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        MVersion version = before;
        EXPECT_EQ(version.parse(CString(c.text)), c.accepted);
        EXPECT_EQ(version, c.expected);
    }
}

TEST(MVersionTest, PrintedVersionsParseBack)
{
    for (const MVersion& version : {MVersion(3, 7, 0, 0), MVersion(3, 10, 2, 0), MVersion(4, 0, 0, 12)}) {
        MVersion parsed;
        ASSERT_TRUE(parsed.parse(version.print(2)));
        EXPECT_EQ(parsed, version);
    }
}

TEST(MVersionTest, ComparesPartsAsNumbersInOrder)
{
    // Each pair is strictly ascending.
    const std::pair<MVersion, MVersion> ascending[] = {
        {{3, 7, 0, 0}, {3, 7, 0, 1}},
        {{3, 9, 0, 0}, {3, 10, 0, 0}},
        {{3, 7, 9, 9}, {3, 8, 0, 0}},
        {{2, 99, 99, 99}, {3, 0, 0, 0}},
        {{0, 0, 0, 0}, {0, 0, 1, 0}},
        {{-1, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& [lower, higher] : ascending) {
        SCOPED_TRACE(testing::Message() << lower.print(4).c_str() << " < " << higher.print(4).c_str());
        EXPECT_TRUE(lower < higher);
        EXPECT_TRUE(higher > lower);
        EXPECT_TRUE(higher >= lower);
        EXPECT_FALSE(lower >= higher);
        EXPECT_FALSE(higher < lower);
        EXPECT_FALSE(lower > higher);
    }
    const MVersion same(3, 7, 0, 0);
    EXPECT_TRUE(same >= MVersion(3, 7, 0, 0));
    EXPECT_FALSE(same > MVersion(3, 7, 0, 0));
    EXPECT_FALSE(same < MVersion(3, 7, 0, 0));
}

TEST(MVersionTest, NullAndNumber)
{
    EXPECT_TRUE(MVersion().isNull());
    EXPECT_FALSE(MVersion(0, 0, 0, 1).isNull());
    EXPECT_FALSE(MVersion(1, 0, 0, 0).isNull());

    EXPECT_EQ(MVersion(3, 7, 2, 9).toNumber(), 3 * 10000 + 7 * 100 + 2);
    EXPECT_EQ(MVersion(3, 7, 0, 0).toNumber(), 30700);
    EXPECT_EQ(MVersion(3, 10, 2, 5).toNumber(), 31002);
}

} // namespace
