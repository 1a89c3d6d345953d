#include "core/TextUtilities.h"

#include "core/CStringArray.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// --- CString members ----------------------------------------------------------

TEST(TextUtilitiesTest, PrefixTestsHonourCaseAndLength)
{
    const struct {
        const char* text;
        const char* prefix;
        bool caseSensitive;
        bool expected;
    } cases[] = {
        {"Hello", "He", true, true},
        {"Hello", "he", true, false},
        {"Hello", "hE", false, true},
        {"Hi", "Hello", false, false},
        {"Hello", "Hello", true, true},
        {"Hello", "", true, true},
        {"", "a", false, false},
        {"abc", "abd", false, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.text << " / " << row.prefix << " case " << row.caseSensitive);
        const CString text(row.text);
        EXPECT_EQ(text.beginsWith(CString(row.prefix), row.caseSensitive), row.expected);
        EXPECT_EQ(text.beginsWithUpper(CString(row.prefix), row.caseSensitive), row.expected);
    }
}

TEST(TextUtilitiesTest, FindTextSearchesFromStart)
{
    const struct {
        const char* text;
        const char* needle;
        int start;
        bool caseSensitive;
        int expected;
    } cases[] = {
        {"Hello hello", "HELLO", 0, false, 0},
        {"Hello hello", "HELLO", 1, false, 6},
        {"Hello hello", "hello", 0, true, 6},
        {"Hello hello", "HELLO", 0, true, -1},
        {"Hello hello", "xyz", 0, false, -1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.text << " / " << row.needle << " from " << row.start);
        const CString text(row.text);
        EXPECT_EQ(text.findText(CString(row.needle), row.start, row.caseSensitive), row.expected);
        // The copies are searched, never the string itself.
        EXPECT_EQ(str(text), row.text);
    }
}

TEST(TextUtilitiesTest, InsertConjunctionJoinsTheLastItem)
{
    const struct {
        const char* list;
        const char* word;
        const char* expected;
    } cases[] = {
        {"a, b", "and", "a and b"},
        {"a, b, c", "and", "a, b, and c"},
        {"2, 3, 5", "or", "2, 3, or 5"},
        {"a", "and", "a"},
        {"", "and", ""},
    };
    for (const auto& row : cases) {
        CString list(row.list);
        list.insertConjunction(CString(row.word));
        EXPECT_EQ(str(list), row.expected) << row.list;
    }
}

TEST(TextUtilitiesTest, SimpleHashWrapsAndTakesSignedBytes)
{
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"", 0},
        {"ab", 195},         // 3*0 + 'a', then + 'b'
        {"abc", 684},        // 3*195 + 'c'
        {"\xC3", -61},       // a byte above 127 counts negative
        {"Hello, world", 65962},
        {"zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz", 185934496}, // wraps around
    };
    for (const auto& row : cases)
        EXPECT_EQ(CString(row.text).simpleHash(), row.expected) << row.text;
}

// --- Searches -----------------------------------------------------------------------

TEST(TextUtilitiesTest, FindTopLevelCommaSkipsNestedAndQuotedCommas)
{
    const struct {
        const char* text;
        int start;
        int expected;
    } cases[] = {
        {"f(a,b),c", 0, 6},
        // The scan begins after start: -1 looks at the whole text.
        {"[a,b],c", -1, 5},
        {"\"a,b\",c", -1, 5},
        {"([a,b]),c", -1, 7},
        {"x,(a,b),c", 1, 7},
        {",a,b", 0, 2},
        {",a,b", -1, 0},
        {"a,b,c", 1, 3},
        {"f(a,b)", 0, -1},
        {"", 0, -1},
    };
    for (const auto& row : cases)
        EXPECT_EQ(findTopLevelComma(CString(row.text), row.start), row.expected) << row.text << " from " << row.start;
}

TEST(TextUtilitiesTest, FindWordBreakTakesTheFirstSpaceOrLineFeed)
{
    const struct {
        const char* text;
        int start;
        int expected;
    } cases[] = {
        {"ab cd\nef", 0, 2},
        {"ab\ncd ef", 0, 2},
        {"ab cd", 2, 2},
        {"ab cd", 3, 5},
        {"abc", 0, 3},
        {"", 0, 0},
    };
    for (const auto& row : cases)
        EXPECT_EQ(findWordBreak(CString(row.text), row.start), row.expected) << row.text << " from " << row.start;
}

TEST(TextUtilitiesTest, FindMarkupTagFindsTheGroupAfterATopLevelKeyword)
{
    const struct {
        const char* text;
        const char* keyword;
        int start;
        bool found;
        int open;
        int close;
    } cases[] = {
        {"limit as [x->0] of [1/x]", "as", 0, true, 9, 14},
        {"limit as [x->0] of [1/x]", "OF", 0, true, 19, 23},
        // A keyword inside brackets does not count.
        {"[of x] of [y]", "of", 0, true, 10, 12},
        // Nested brackets are counted to the one that closes the group.
        {"of [a[b]c] z", "of", 0, true, 3, 9},
        {"from [1] to", "to", 0, false, -1, -1},  // keyword too close to the end
        {"of x y z w", "of", 0, false, -1, -1},   // no group after it
        {"of [a[b] zz", "of", 0, false, -1, -1},  // the group never closes
        {"of [a] zz", "of", 4, false, -1, -1},    // keyword before the start
        {"abc", "of", 5, false, -1, -1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.text << " / " << row.keyword << " from " << row.start);
        int open = -1;
        int close = -1;
        EXPECT_EQ(findMarkupTag(CString(row.text), CString(row.keyword), &open, &close, row.start), row.found);
        if (row.found) {
            EXPECT_EQ(open, row.open);
            EXPECT_EQ(close, row.close);
        }
    }
}

TEST(TextUtilitiesTest, FindBracketGroupTakesTheFirstGroupFromATopLevelPosition)
{
    const struct {
        const char* text;
        int start;
        bool found;
        int open;
        int close;
    } cases[] = {
        {"x [a] y", 0, true, 2, 4},
        {"x [a] [bc] y", 3, true, 6, 9},
        {"x [a[b]] y", 0, true, 2, 7},
        {"x [a y", 0, false, -1, -1},
        {"no groups", 0, false, -1, -1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.text << " from " << row.start);
        int open = -1;
        int close = -1;
        EXPECT_EQ(findBracketGroup(CString(row.text), &open, &close, row.start), row.found);
        if (row.found) {
            EXPECT_EQ(open, row.open);
            EXPECT_EQ(close, row.close);
        }
    }
}

TEST(TextUtilitiesTest, EnclosureTestsCountOnlyTheirBracketKind)
{
    using Test = bool (*)(const char*);
    const struct {
        Test test;
        const char* text;
        bool expected;
    } cases[] = {
        {isEnclosedInBrackets, "[a]", true},
        {isEnclosedInBrackets, "[a[b]c]", true},
        {isEnclosedInBrackets, "[]", true},
        {isEnclosedInBrackets, "[a][b]", false},
        {isEnclosedInBrackets, "[a", false},
        {isEnclosedInBrackets, "a]", false},
        {isEnclosedInBrackets, "[a)]", true},
        {isEnclosedInBrackets, "", false},
        {isEnclosedInBrackets, nullptr, false},
        {isEnclosedInBraces, "{x{y}}", true},
        {isEnclosedInBraces, "{x}{y}", false},
        {isEnclosedInParentheses, "(a+(b))", true},
        {isEnclosedInParentheses, "(a)+(b)", false},
        {isEnclosedInParentheses, "([)", true},
    };
    for (const auto& row : cases)
        EXPECT_EQ(row.test(row.text), row.expected) << (row.text ? row.text : "(null)");
}

TEST(TextUtilitiesTest, CharacterClasses)
{
    EXPECT_FALSE(hasRepeatedCharacter(CString("abc")));
    EXPECT_FALSE(hasRepeatedCharacter(CString("AaB")));
    EXPECT_FALSE(hasRepeatedCharacter(CString()));
    EXPECT_TRUE(hasRepeatedCharacter(CString("abca")));
    EXPECT_TRUE(hasRepeatedCharacter(CString("XYZOX")));

    EXPECT_TRUE(isAllLetters(CString()));
    EXPECT_TRUE(isAllLetters(CString("abcXYZ")));
    EXPECT_FALSE(isAllLetters(CString("ab1")));
    EXPECT_FALSE(isAllLetters(CString("a b")));
    EXPECT_FALSE(isAllLetters(CString("\xC3\xA9")));

    for (int c = 0; c < 256; ++c) {
        const char ch = char(c);
        EXPECT_EQ(isAlpha(ch), (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) << c;
        EXPECT_EQ(isDigit(ch), c >= '0' && c <= '9') << c;
    }
}

TEST(TextUtilitiesTest, Utf8SequenceLength)
{
    const struct {
        const char* bytes;
        int start;
        int end;
        int expected;
    } cases[] = {
        {"\xC3\xA9", 0, 2, 2},
        {"\xA9", 0, 1, -1},
        {"A", 0, 1, 0},
        {"\xC3\xA9", 0, 1, -1},  // cut short
        {"\xC3\xA9", 1, 1, 0},   // nothing available
        {"x\xE2\x82\xAC", 1, 4, 3},
        {"\xC3(", 0, 2, -1},
    };
    for (const auto& row : cases)
        EXPECT_EQ(utf8SequenceLength(row.bytes, row.start, row.end), row.expected)
            << "start " << row.start << " end " << row.end;
}

TEST(TextUtilitiesTest, ContainsCopyrightNotice)
{
    const struct {
        const char* text;
        bool expected;
    } cases[] = {
        {"Copyright 2012 Someone", true},
        {"COPYRIGHT", true},
        {"(c) 2012", true},
        {"c-2015 Someone", true},  // the dash goes before the search
        {"2019 c", true},
        {"\xC2\xA9 Someone", true},
        {"copy.write", true},
        {"[c]", true},
        {"Chapter 1", false},
        {"c 2006", false},
        {"Quiz 3: Functions", false},
        {"", false},
    };
    for (const auto& row : cases)
        EXPECT_EQ(containsCopyrightNotice(CString(row.text)), row.expected) << row.text;
}

// --- Editing and formatting -------------------------------------------------------

TEST(TextUtilitiesTest, CapitalizeFirst)
{
    EXPECT_EQ(str(capitalizeFirst(CString("hello world"))), "Hello world");
    EXPECT_EQ(str(capitalizeFirst(CString("Hello"))), "Hello");
    EXPECT_EQ(str(capitalizeFirst(CString("1st"))), "1st");
    EXPECT_EQ(str(capitalizeFirst(CString())), "");
}

TEST(TextUtilitiesTest, GroupDigits)
{
    const struct {
        const char* numeral;
        const char* expected;
    } cases[] = {
        {"0012345.67", "12,345.67"},
        {"0.5", "0.5"},
        {"000", "0"},
        {"00.25", "0.25"},
        {"1234567", "1,234,567"},
        {"123", "123"},
        {"1234.5678", "1,234.5678"},
        {"100000", "100,000"},
        {"", ""},
    };
    for (const auto& row : cases)
        EXPECT_EQ(str(groupDigits(CString(row.numeral))), row.expected) << row.numeral;
}

// The money texts of the word problems: the number alone is grouped.
TEST(TextUtilitiesTest, WithThousandsSeparators)
{
    const struct {
        const char* numeral;
        const char* expected;
    } cases[] = {
        {"5000", "5,000"}, {"12345.67", "12,345.67"}, {"743", "743"}, {"123456.78", "123,456.78"}, {"0.50", "0.50"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(str(withThousandsSeparators(CString(row.numeral))), row.expected) << row.numeral;
}

TEST(TextUtilitiesTest, FormatIntGrouped)
{
    const struct {
        int value;
        bool grouped;
        const char* expected;
    } cases[] = {
        {1234567, true, "1,234,567"},
        {123, true, "123"},
        {1000, true, "1,000"},
        {1000, false, "1000"},
        {0, true, "0"},
        {-1234, true, "-1,234"},
        {-123456, true, "-123,456"},  // no comma right after the sign
    };
    for (const auto& row : cases)
        EXPECT_EQ(str(formatIntGrouped(row.value, row.grouped)), row.expected) << row.value;
}

TEST(TextUtilitiesTest, NumbersWithDegreeSigns)
{
    EXPECT_EQ(str(formatIntDegrees(45, true)), "45\xC2\xB0");
    EXPECT_EQ(str(formatIntDegrees(-30, false)), "-30");
    EXPECT_EQ(str(formatDouble(0.5, true)), "0.5\xC2\xB0");
    EXPECT_EQ(str(formatDouble(1e-7, false)), "1e-07");
    EXPECT_EQ(str(formatToString("%s=%03d", "n", 7)), "n=007");
}

TEST(TextUtilitiesTest, ColorToCssText)
{
    const struct {
        int colour;
        const char* expected;
    } cases[] = {
        {0x0000FF, "red"},
        {0xFFFFFF, "#FFF"},
        {0x000001, "#010000"},
        {0x000000, "#000"},
        {0xFF0000, "#00F"},
        {0x00FF00, "#0F0"},
        {0x332211, "#123"},
        {0x563412, "#123456"},
        {0x0000FE, "#FE0000"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(str(colorToCssText(row.colour)), row.expected) << std::hex << row.colour;
}

TEST(TextUtilitiesTest, SplitStringDropsEmptyTokens)
{
    const struct {
        const char* delimiters;
        const char* text;
        std::vector<std::string> expected;
    } cases[] = {
        {"-/", "12--05/2024", {"12", "05", "2024"}},
        {" ", "  a  b ", {"a", "b"}},
        {",", "one", {"one"}},
        {",", ",,,", {}},
        {",", "", {}},
    };
    for (const auto& row : cases) {
        CStringArray out;
        out.add("left over");
        splitString(CString(row.delimiters), CString(row.text), out);
        EXPECT_EQ(contents(out), row.expected) << row.text;
    }
}

TEST(TextUtilitiesTest, DeleteAndInsertCharInBuffer)
{
    const struct {
        const char* text;
        int position;
        const char* expected;
    } deletions[] = {
        {"abcd", 0, "bcd"},
        {"abcd", 3, "abc"},
        {"abcd", 4, "abcd"},
        {"abcd", 9, "abcd"},
        {"abcd", -1, "abcd"},
    };
    for (const auto& row : deletions) {
        char buffer[16] = {};
        std::strcpy(buffer, row.text);
        deleteCharAt(buffer, row.position);
        EXPECT_STREQ(buffer, row.expected) << "delete at " << row.position;
    }

    const struct {
        const char* text;
        char c;
        int position;
        const char* expected;
    } insertions[] = {
        {"abcd", 'X', 0, "Xabcd"},
        {"abcd", 'X', 2, "abXcd"},
        {"abcd", 'X', 4, "abcdX"},
        {"abcd", 'X', -1, "abcd"},
        {"abcd", 'X', 6, "abcd"},
        {"", 'X', 0, "X"},
    };
    for (const auto& row : insertions) {
        char buffer[16] = {};
        std::strcpy(buffer, row.text);
        insertCharAt(buffer, row.c, row.position);
        EXPECT_STREQ(buffer, row.expected) << "insert at " << row.position;
    }
}

TEST(TextUtilitiesTest, ExtractEmailAddresses)
{
    const struct {
        const char* text;
        std::vector<std::string> expected;
    } cases[] = {
        {"Please write to jo.doe@example.com.", {"jo.doe@example.com"}},
        {"a@b.c and ..x_y@mail.example.org...", {"a@b.c", "x_y@mail.example.org"}},
        {"a lone @ sign", {}},
        {"me@x", {}},              // a one-letter domain without a dot
        {"me@example", {}},        // no dot in the domain
        {"me@.com", {}},           // the dot must follow the domain's first character
        {"a..b@example.com", {}},
        {"me@ex..com", {}},
        {"", {}},
    };
    for (const auto& row : cases) {
        CStringArray out;
        out.add("left over");
        extractEmailAddresses(CString(row.text), out);
        EXPECT_EQ(contents(out), row.expected) << row.text;
    }
}

} // namespace
