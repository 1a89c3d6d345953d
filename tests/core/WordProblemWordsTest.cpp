/*
 * Checks the wording helpers of word problems: numbers and place values in words, ordinal endings,
 * and random first names with their pronouns. The plain conversions are run from tables of input
 * and expected text. The random ones are pinned through the thread's generator: a test seeds it,
 * calls the helper, and where the cost matters compares the draw counter before and after. That
 * cost is part of the contract, since an extra draw would shift the values that later calls get
 * from the same seed.
 */
#include "core/WordProblemWords.h"

#include "platform/ThreadRandom.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

TEST(WordProblemWordsTest, NumberToWords)
{
    // The rows cover leading zeros, commas and spaces between groups, groups of zeros that are
    // left out, and decimals named by their last place: 2.05 has two decimals, so it ends in
    // hundredths.
    const struct {
        const char* numeral;
        const char* expected;
    } cases[] = {
        {"0", "zero"},
        {"000", "zero"},
        {"007", "seven"},
        {"12", "twelve"},
        {"40", "forty"},
        {"21", "twenty-one"},
        {"99", "ninety-nine"},
        {"100", "one hundred"},
        {"305", "three hundred five"},
        {"321", "three hundred twenty-one"},
        {"1000", "one thousand"},
        {"1,000,001", "one million, one"},
        {"1 000 010", "one million, ten"},
        {"1234567", "one million, two hundred thirty-four thousand, five hundred sixty-seven"},
        {"20000300", "twenty million, three hundred"},
        {"5000000000000000", "five zillion"},
        {"1000000000000000000", "one TOO BIG"},
        {"0.1", "one tenth"},
        {"0.25", "twenty-five hundredths"},
        {".5", "five tenths"},
        {"3.1", "three and one tenth"},
        {"2.05", "two and five hundredths"},
        {"2.01", "two and one hundredth"},
        {"1,250.125", "one thousand, two hundred fifty and one hundred twenty-five thousandths"},
        // Outside the numerals it spells, the text comes back unchanged.
        {"-5", "-5"},
        {"12a", "12a"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(str(numberToWords(CString(row.numeral))), row.expected) << row.numeral;
}

TEST(WordProblemWordsTest, PlaceValueName)
{
    const struct {
        int place;
        bool plural;
        // Places count from the decimal point: 2 is hundreds, -2 hundredths. The names reach 14
        // places either way, and beyond that the error text is returned, whether plural or not.
        const char* expected;
    } cases[] = {
        {0, false, "one"},
        {2, true, "hundreds"},
        {4, true, "ten thousands"},
        {14, false, "hundred trillion"},
        {-1, false, "tenth"},
        {-2, true, "hundredths"},
        {-4, false, "ten-thousandth"},
        {-14, true, "hundred-trillionths"},
        {15, false, "Error 644p"},
        {-15, true, "Error 644p"},
        {INT_MIN, false, "Error 644p"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(str(placeValueName(row.place, row.plural)), row.expected) << row.place << " plural " << row.plural;
}

TEST(WordProblemWordsTest, OrdinalSuffix)
{
    // 11, 12 and 13 take "th" in spite of their last digit, also as the end of 111 or 1013. The
    // sign does not matter. INT_MIN, which has no positive counterpart in int, ends in 8.
    const struct {
        int n;
        const char* expected;
    } cases[] = {
        {0, "th"}, {1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"}, {12, "th"}, {13, "th"},
        {19, "th"}, {21, "st"}, {22, "nd"}, {-3, "rd"}, {101, "st"}, {111, "th"}, {112, "th"},
        {1013, "th"}, {INT_MIN, "th"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(str(ordinalSuffix(row.n)), row.expected) << row.n;
}

TEST(WordProblemWordsTest, IntOrWordsTakesOneDraw)
{
    // At 0 and 100 percent the outcome is certain, yet one draw is still used. A negative value
    // stays a numeral even at 100, as numberToWords() returns such text unchanged.
    const struct {
        int value;
        int percent;
        const char* expected;
    } cases[] = {
        {7, 0, "7"},
        {7, 100, "seven"},
        {2500, 100, "two thousand, five hundred"},
        {-4, 100, "-4"},
    };
    for (const auto& row : cases) {
        uint64_t before = threadRandDrawCount();
        EXPECT_EQ(str(intOrWords(row.value, row.percent)), row.expected);
        EXPECT_EQ(threadRandDrawCount() - before, 1u);
        before = threadRandDrawCount();
        EXPECT_EQ(str(longOrWords(row.value, row.percent)), row.expected);
        EXPECT_EQ(threadRandDrawCount() - before, 1u);
    }
}

// The seed whose first draw lands on list entry `index`.
uint32_t seedDrawingEntry(int index)
{
    // Leaves the generator one draw past the seed it returns, so callers seed again. 86 is the
    // number of names, which EveryNameKeepsItsPronouns confirms.
    for (uint32_t seed = 1; seed < 100000; ++seed) {
        threadSrand(seed);
        if (threadRand() % 86 == index)
            return seed;
    }
    ADD_FAILURE() << "no seed draws entry " << index;
    return 0;
}

TEST(WordProblemWordsTest, RandomFirstNameFollowsTheListOrder)
{
    const struct {
        int index;
        const char* name;
        const char* pronoun;
        const char* possessive;
    } cases[] = {
        {0, "Mike", "he", "his"},
        {1, "Heather", "she", "her"},
        {63, "DeShawn", "he", "his"},
        {85, "Huong", "she", "her"},
    };
    for (const auto& row : cases) {
        threadSrand(seedDrawingEntry(row.index));
        CString name;
        CString pronoun;
        CString possessive;
        const uint64_t before = threadRandDrawCount();
        randomFirstName(name, pronoun, possessive);
        EXPECT_EQ(threadRandDrawCount() - before, 1u);
        EXPECT_EQ(str(name), row.name);
        EXPECT_EQ(str(pronoun), row.pronoun);
        EXPECT_EQ(str(possessive), row.possessive);
    }
}

TEST(WordProblemWordsTest, EveryNameKeepsItsPronouns)
{
    // 5000 draws over 86 names give about 58 each, and the fixed seed makes the run repeatable.
    threadSrand(2024);
    std::map<std::string, std::pair<std::string, std::string>> seen;
    for (int draw = 0; draw < 5000; ++draw) {
        CString name;
        CString pronoun;
        CString possessive;
        randomFirstName(name, pronoun, possessive);
        const auto pair = std::make_pair(str(pronoun), str(possessive));
        ASSERT_TRUE(pair == std::make_pair(std::string("he"), std::string("his"))
                    || pair == std::make_pair(std::string("she"), std::string("her")))
            << str(name);
        // A name seen before keeps its first entry, so the comparison sets this draw's pronouns
        // against the first ones.
        const auto [entry, inserted] = seen.emplace(str(name), pair);
        EXPECT_EQ(entry->second, pair) << str(name);
    }
    ASSERT_EQ(seen.size(), 86u);
    int he = 0;
    for (const auto& [name, pronouns] : seen)
        he += pronouns.first == "he";
    EXPECT_EQ(he, 41);
}

TEST(WordProblemWordsTest, RandomFirstNameOtherThanNeverReturnsTheOther)
{
    // Start right on the excluded name, so that a redraw is needed.
    threadSrand(seedDrawingEntry(0));
    EXPECT_NE(str(randomFirstNameOtherThan(CString("Mike"))), "Mike");

    threadSrand(7);
    std::set<std::string> names;
    for (int i = 0; i < 500; ++i) {
        const std::string name = str(randomFirstNameOtherThan(CString("Heather")));
        EXPECT_NE(name, "Heather");
        names.insert(name);
    }
    // 85 names remain possible; more than 50 shows that the exclusion does not narrow the choice
    // to a few.
    EXPECT_GT(names.size(), 50u);
}

} // namespace
