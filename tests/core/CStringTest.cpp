/*
 * Pins down CString one operation at a time, checking text, length, capacity and, where ownership
 * matters, whether the buffer address stays the same. Capacity counts the terminator, so an exact
 * fit is length plus one, while 0 marks a string resting on the shared empty buffer. Many tests
 * walk a table of cases and hand the edited string to expectConsistent, which ties the stored
 * length to the actual bytes. The encoding tests at the end compare the Windows-1252 table with
 * iconv as well as with fixed strings.
 */
#include "core/CString.h"
#include "platform/Windows1252.h"

#include <QHashFunctions>
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <iconv.h>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

// Readable failure messages.
void PrintTo(const CString& s, std::ostream* os)
{
    *os << '"' << std::string(s.c_str(), size_t(s.length())) << '"';
}

namespace {

// The length must always agree with the terminated bytes.
void expectConsistent(const CString& s)
{
    // A fatal failure leaves only this helper, which is enough to keep strlen from being given a
    // null pointer.
    ASSERT_NE(s.c_str(), nullptr);
    // strlen stops at the first NUL, so a NUL left inside the text shows up here as a length that
    // is too large.
    EXPECT_EQ(std::strlen(s.c_str()), size_t(s.length()));
    // An owned buffer needs at least one byte beyond the text for the terminator; only the shared
    // empty buffer reports capacity 0.
    EXPECT_TRUE(s.capacity() == 0 || s.capacity() > s.length());
}

} // namespace

// --- Construction, copy and move ----------------------------------------------------

TEST(CStringConstruction, EmptyInputsShareTheEmptyBuffer)
{
    const CString fromNothing;
    const CString fromNull(static_cast<const char*>(nullptr));
    const CString fromBlank("");
    // A NUL character counts as no text, not as a string of length one.
    const CString fromNul('\0');
    const CString fromZeroCount("abc", 0);
    const CString fromNegativeCount("abc", -3);
    const CString fromEmptyQString{QString()};
    for (const CString* s : {&fromNothing, &fromNull, &fromBlank, &fromNul, &fromZeroCount, &fromNegativeCount,
                             &fromEmptyQString}) {
        EXPECT_TRUE(s->isEmpty());
        EXPECT_EQ(s->capacity(), 0);
        // Equal addresses show that none of these constructors allocated a buffer for its empty
        // text.
        EXPECT_EQ(s->c_str(), fromNothing.c_str());
        EXPECT_STREQ(s->c_str(), "");
    }
}

TEST(CStringConstruction, TextWithCountStopsAtCountOrNul)
{
    const struct {
        const char* text;
        int count;
        const char* expected;
    } cases[] = {
        {"abcdef", 3, "abc"},
        {"abc", 10, "abc"},
        {"ab\0cd", 5, "ab"},
    };
    for (const auto& c : cases) {
        // The count is an upper limit, and a NUL ends the text earlier: "ab\0cd" with count 5
        // gives length 2 and capacity 3.
        const CString s(c.text, c.count);
        EXPECT_EQ(s, c.expected) << c.text << " / " << c.count;
        EXPECT_EQ(s.capacity(), s.length() + 1);
        expectConsistent(s);
    }
}

TEST(CStringConstruction, QStringConvertsThroughUtf8)
{
    const QString text = QStringLiteral("x\u00B2 \u2264 \u03C0");
    const CString s(text);
    // The length is in bytes, not characters: these 6 characters take 10 bytes in UTF-8, since the
    // squared sign and pi need two each and the less-or-equal sign three.
    EXPECT_EQ(s.toByteArray(), text.toUtf8());
    EXPECT_EQ(s.toQString(), text);
    EXPECT_EQ(CString::fromQString(text), s);
    // An embedded U+0000 ends the text rather than hiding behind the terminator.
    const CString cut(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
    EXPECT_EQ(cut, "ab");
    expectConsistent(cut);
}

TEST(CStringConstruction, CopyOwnsAnExactBufferEvenWhenEmpty)
{
    const CString empty;
    const CString emptyCopy(empty);
    // Unlike a default-constructed string, a copy of an empty one owns a buffer, whose single byte
    // holds the terminator.
    EXPECT_EQ(emptyCopy.capacity(), 1);
    EXPECT_NE(emptyCopy.c_str(), empty.c_str());

    CString original("hello");
    original.reserve(40);
    const CString copy(original);
    EXPECT_EQ(copy, "hello");
    // Reserved room is not copied: the original holds 40 bytes, the copy just five letters and the
    // terminator.
    EXPECT_EQ(copy.capacity(), 6);
    EXPECT_NE(copy.c_str(), original.c_str());
}

TEST(CStringMove, ConstructionLeavesAReusableEmptySource)
{
    CString source("moved text");
    // Remembered before the move, so that the address check below can prove the buffer changed
    // owner and was not duplicated.
    const char* buffer = source.c_str();
    const CString target(std::move(source));
    EXPECT_EQ(target.c_str(), buffer);
    EXPECT_EQ(target, "moved text");
    EXPECT_EQ(source, ""); // NOLINT(bugprone-use-after-move): the moved-from state is the subject
    EXPECT_EQ(source.capacity(), 0);
    // The source now rests on the shared empty buffer, so assigning and appending must first give
    // it a buffer of its own.
    source = "again";
    source += '!';
    EXPECT_EQ(source, "again!");
}

TEST(CStringMove, AssignmentTakesOverALargerBuffer)
{
    CString target("ab");
    CString source("a longer text");
    const char* buffer = source.c_str();
    target = std::move(source);
    // The text needs 14 bytes with its terminator, more than the target was built with, so the
    // target adopts the source's buffer and leaves the source empty.
    EXPECT_EQ(target.c_str(), buffer);
    EXPECT_EQ(target, "a longer text");
    EXPECT_EQ(source, ""); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(source.capacity(), 0);
    source = target;
    EXPECT_EQ(source, "a longer text");
}

TEST(CStringMove, AssignmentCopiesIntoARoomyTarget)
{
    CString target;
    target.reserve(64);
    const char* buffer = target.c_str();
    CString source("short");
    target = std::move(source);
    // The 6 bytes of "short" fit into the 64 reserved, so the target keeps its own buffer. What
    // the source holds afterwards is left open; it only has to be consistent.
    EXPECT_EQ(target.c_str(), buffer);
    EXPECT_EQ(target, "short");
    expectConsistent(source); // NOLINT(bugprone-use-after-move)
}

TEST(CStringMove, AssignmentToALockedTargetUnlocksIt)
{
    CString target;
    // The buffer is deliberately not released, so the string is still locked when the assignment
    // arrives.
    std::strcpy(target.getBuffer(10), "draft");
    target = CString("final");
    EXPECT_EQ(target, "final");
    // getBuffer returns null while a string is locked, so a non-null result proves that the
    // assignment cleared the lock.
    EXPECT_NE(target.getBuffer(1), nullptr); // no longer locked
    target.releaseBuffer();
}

// --- Concatenation -------------------------------------------------------------------

TEST(CStringConcat, AllOperandFormsGiveExactResults)
{
    const CString ab("ab");
    // The sums are temporaries and are moved into the pairs. A copy of the empty sum would own one
    // byte and fail the check for capacity 0 below.
    const std::pair<CString, const char*> cases[] = {
        {ab + CString("cd"), "abcd"},
        {ab + "cd", "abcd"},
        {"cd" + ab, "cdab"},
        {ab + 'c', "abc"},
        {'c' + ab, "cab"},
        {ab + static_cast<const char*>(nullptr), "ab"},
        {CString() + CString(), ""},
    };
    for (const auto& [result, expected] : cases) {
        EXPECT_EQ(result, expected);
        EXPECT_EQ(result.capacity(), result.isEmpty() ? 0 : result.length() + 1) << expected;
    }
}

TEST(CStringConcat, AppendingInPlaceSurvivesSelfReference)
{
    CString s("ab");
    // Source and destination are the same buffer, so the length to append must be fixed before the
    // text grows; chasing the moving terminator would never end.
    s += s;
    EXPECT_EQ(s, "abab");
    // The argument points into the string's own buffer at "bab". Growing may replace that buffer,
    // so the bytes must be read before the old one is given up.
    s += s.c_str() + 1;
    EXPECT_EQ(s, "ababbab");
    s += 'x';
    s += "yz";
    EXPECT_EQ(s, "ababbabxyz");
    // Appending grows to the exact size too: ten characters and the terminator, with no spare
    // room.
    EXPECT_EQ(s.capacity(), s.length() + 1);
}

// --- Comparison and search ------------------------------------------------------------

TEST(CStringCompare, ComparesBytesUnsigned)
{
    EXPECT_LT(CString("abc").compare("abd"), 0);
    EXPECT_GT(CString("abd").compare("abc"), 0);
    EXPECT_EQ(CString("abc").compare("abc"), 0);
    // Null sorts below real text in compare().
    EXPECT_GT(CString("abc").compare(static_cast<const char*>(nullptr)), 0);
    // 'z' is 0x7A and the other string starts with 0xC3. As signed characters 0xC3 would be
    // negative and the order would flip.
    EXPECT_LT(CString("z"), CString("\xC3\xA9"));
    EXPECT_TRUE(CString("a") != "b");
    EXPECT_TRUE("a" == CString("a"));
}

TEST(CStringCompare, NoCaseFoldsOnlyAsciiLetters)
{
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"Hello", "hELLO", 0},
        {"abc", "ABD", -1},
        {"abd", "ABC", 1},
        {"ab", "AB C", -1},
        {"\xC3\x84", "\xC3\xA4", -1}, // Ä and ä stay distinct
        {"[", "a", -1}, // letters fold to lower case, after the brackets
    };
    // The last row fixes the direction of folding: '[' is 0x5B, below 'a' at 0x61, but folding to
    // upper case would turn the letter into 0x41 and reverse the sign.
    for (const auto& c : cases) {
        const int result = CString(c.a).compareNoCase(c.b);
        // Reduces the result to -1, 0 or 1, because only its sign is compared with the table.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
    const CString s("x");
    EXPECT_EQ(s.compareNoCase(s.c_str()), 0);
    // Null gives exactly -1 here, the opposite sign to compare() with null. Callers that sort or
    // test for null must not treat the two alike.
    EXPECT_EQ(s.compareNoCase(static_cast<const char*>(nullptr)), -1);
}

TEST(CStringSearch, PrefixAndSuffix)
{
    const CString s("worksheet");
    EXPECT_TRUE(s.startsWith("work"));
    // An empty prefix matches every string, whereas a null one matches none; the suffix checks
    // follow the same rule.
    EXPECT_TRUE(s.startsWith(""));
    EXPECT_FALSE(s.startsWith("sheet"));
    EXPECT_FALSE(s.startsWith(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(s.endsWith("sheet"));
    EXPECT_TRUE(s.endsWith(""));
    // The suffix has 11 bytes and the string 9, so the lengths must be compared before stepping
    // back from the end.
    EXPECT_FALSE(s.endsWith("a worksheet"));
    EXPECT_FALSE(s.endsWith(static_cast<const char*>(nullptr)));
}

TEST(CStringSearch, FindFamilyHonoursBounds)
{
    // Positions to read the table by: lower-case abc at 0 to 2, upper-case ABC at 3 to 5,
    // lower-case abc again at 6 to 8, length 9.
    const CString s("abcABCabc");
    // The calls run while the table is built. An empty search text is found at its own start index
    // up to and including the length, so 9 gives 9 and 10 gives -1. Negative starts are refused,
    // not clamped to 0.
    const struct {
        const char* what;
        int result;
        int expected;
    } cases[] = {
        {"findChar", s.findChar('c'), 2},
        {"findChar from", s.findChar('c', 3), 8},
        {"findChar negative start", s.findChar('a', -1), -1},
        {"findChar start at end", s.findChar('c', 9), -1},
        {"findChar NUL", s.findChar('\0'), -1},
        {"find", s.find("bc", 3), 7},
        {"find empty gives start", s.find("", 4), 4},
        {"find empty at end", s.find("", 9), 9},
        {"find past end", s.find("", 10), -1},
        {"find negative start", s.find("a", -1), -1},
        {"find null", s.find(static_cast<const char*>(nullptr)), -1},
        {"find too long", s.find("abcABCabcX"), -1},
        {"find case-sensitive", s.find("ABC", 4), -1},
        {"findNoCase", s.findNoCase("ABC", 1), 3},
        {"findNoCase from", s.findNoCase("abc", 4), 6},
        {"findNoCase missing", s.findNoCase("abd"), -1},
        {"findOneOf", s.findOneOf("CB"), 4},
        {"findOneOf none", s.findOneOf("xyz"), -1},
        {"findOneOf null", s.findOneOf(nullptr), -1},
        {"reverseFindChar", s.reverseFindChar('a'), 6},
        {"reverseFindChar none", s.reverseFindChar('z'), -1},
    };
    // findOneOf goes by position in the string, not by order in the set: "CB" gives 4, the B,
    // although C comes first in the set.
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;
}

TEST(CStringSearch, CharAtReachesTheTerminator)
{
    const CString s("ab");
    EXPECT_EQ(s.charAt(1), 'b');
    // Index 2 is the terminator itself. Indices beyond it or below zero also give NUL instead of
    // reading outside the buffer.
    EXPECT_EQ(s.charAt(2), '\0');
    EXPECT_EQ(s.charAt(3), '\0');
    EXPECT_EQ(s.charAt(-1), '\0');
}

TEST(CStringHash, EqualStringsHashAlikeAndWorkAsKeys)
{
    // The hash is Qt's own over the bytes with the given seed, so a CString and a byte view of the
    // same text hash alike.
    EXPECT_EQ(CString("key").hashValue(7), qHash(QByteArrayView("key"), size_t(7)));
    EXPECT_EQ(qHash(CString("key"), 7), CString("key").hashValue(7));
    std::unordered_set<CString> keys{CString("alpha"), CString("beta")};
    // The lookup uses a newly built string, so it succeeds only if hash and equality depend on the
    // text and not on the buffer address.
    EXPECT_EQ(keys.count(CString("alpha")), 1u);
    EXPECT_EQ(keys.count(CString("gamma")), 0u);
}

// --- Substrings -----------------------------------------------------------------------

TEST(CStringSubstring, ClampsItsArguments)
{
    const CString s("abcdef");
    // Out-of-range arguments are clamped. A negative start becomes 0 without shortening the count,
    // so mid(-2, 3) gives "abc" and not "a"; a start at or past the length gives the empty string.
    const std::pair<CString, const char*> cases[] = {
        {s.left(2), "ab"},      {s.left(-1), ""},        {s.left(99), "abcdef"},
        {s.right(2), "ef"},     {s.right(-1), ""},       {s.right(99), "abcdef"},
        {s.mid(-2, 3), "abc"},  {s.mid(2, 2), "cd"},     {s.mid(4, 99), "ef"},
        {s.mid(2, -1), ""},     {s.mid(6, 1), ""},       {s.mid(3), "def"},
        {s.mid(-4), "abcdef"},  {s.mid(10), ""},
    };
    for (const auto& [result, expected] : cases) {
        EXPECT_EQ(result, expected);
        expectConsistent(result);
    }
    // Even when nothing is cut off, the result has its own buffer, so editing one string cannot
    // change the other.
    EXPECT_NE(s.left(6).c_str(), s.c_str()); // a whole-string result is a copy
}

TEST(CStringTokenize, SkipsDelimiterRunsAndStopsAfterTheLastToken)
{
    const struct {
        const char* text;
        const char* delimiters;
        // The position is where the next call starts, or -1 once nothing is left. In ",,a,b" two
        // commas are skipped, "a" ends at the comma at 3 and the position becomes 4. In "a,," it
        // becomes 2, where only a comma remains, so the next call gives an empty token and -1.
        std::vector<std::pair<const char*, int>> steps; // token, position after
    } cases[] = {
        {"x  y", " ", {{"x", 2}, {"y", -1}}},
        {"a,", ",", {{"a", -1}}},
        {",,a,b", ",", {{"a", 4}, {"b", -1}}},
        {"a,,", ",", {{"a", 2}, {"", -1}}},
        {"a;b,c", ",;", {{"a", 2}, {"b", 4}, {"c", -1}}},
        {"word", "", {{"word", -1}}},
        {"", ",", {{"", -1}}},
    };
    for (const auto& c : cases) {
        const CString s(c.text);
        int position = 0;
        for (const auto& [token, after] : c.steps) {
            // tokenize updates the position through its argument, so the steps of a row must run
            // in order on one variable.
            EXPECT_EQ(s.tokenize(c.delimiters, position), token) << c.text;
            EXPECT_EQ(position, after) << c.text << " after " << token;
        }
    }
}

TEST(CStringTokenize, OutOfRangePositionEnds)
{
    const CString s("ab");
    // The length is 2, so 3 is the first start beyond the terminator; both starts end the scan
    // without yielding a token.
    for (int start : {-1, 3}) {
        int position = start;
        EXPECT_EQ(s.tokenize(",", position), "");
        EXPECT_EQ(position, -1);
    }
}

// --- In-place editing ----------------------------------------------------------------

TEST(CStringEdit, InsertAndDelete)
{
    CString s("ace");
    // Insertions return the new length. Indices are clamped: 99 appends the 'f' and -5 puts the
    // '_' in front.
    EXPECT_EQ(s.insertChar(1, 'b'), 4);
    EXPECT_EQ(s.insertChar(99, 'f'), 5);
    EXPECT_EQ(s.insertChar(-5, '_'), 6);
    EXPECT_EQ(s, "_abcef");
    EXPECT_EQ(s.insert(4, "d"), 7);
    EXPECT_EQ(s.insert(0, ""), 7);
    EXPECT_EQ(s.insert(0, nullptr), 7);
    // The seven bytes to insert are the string's own and would shift or be freed while room is
    // made, so they must be saved first. The result is "_ab", the old text, then "cdef".
    EXPECT_EQ(s.insert(3, s.c_str()), 14); // text from the string itself
    EXPECT_EQ(s, "_ab_abcdefcdef");
    s.deleteChars(3, 7);
    EXPECT_EQ(s, "_abcdef");
    // A negative start is clamped to 0 and the count kept, so this removes the leading '_'.
    s.deleteChars(-3, 1);
    EXPECT_EQ(s, "abcdef");
    s.deleteChars(4, 99);
    EXPECT_EQ(s, "abcd");
    // Starting at the length, or deleting zero characters, changes nothing.
    s.deleteChars(4, 1);
    s.deleteChars(0, 0);
    EXPECT_EQ(s, "abcd");
    // Inserting a NUL cuts the text at that index, and the returned length of 2 reflects the cut.
    EXPECT_EQ(s.insertChar(2, '\0'), 2);
    EXPECT_EQ(s, "ab");
    expectConsistent(s);
}

TEST(CStringEdit, SetAt)
{
    CString s("abc");
    s.setAt(1, 'X');
    EXPECT_EQ(s, "aXc");
    s.setAt(-1, 'Y');
    s.setAt(4, 'Y');
    s.setAt(3, 'Y'); // the terminator stays
    EXPECT_EQ(s, "aXc");
    // Writing a NUL shortens the string, so the stored length must drop from 3 to 2 along with it.
    s.setAt(2, '\0');
    EXPECT_EQ(s, "aX");
    expectConsistent(s);

    CString empty;
    // Index 0 of an empty string is its terminator. A write there would appear in every string
    // that shares the buffer.
    empty.setAt(0, 'Z'); // must not write into the shared buffer
    EXPECT_EQ(empty, "");
}

TEST(CStringEdit, RemoveAndReplaceChar)
{
    CString s("banana");
    EXPECT_EQ(s.removeChar('a'), 3);
    EXPECT_EQ(s, "bnn");
    expectConsistent(s);

    CString t("a-b-c");
    EXPECT_EQ(t.replaceChar('-', '+'), 2);
    EXPECT_EQ(t, "a+b+c");
    // The first '+' turned into NUL ends the text, so the second is no longer counted and the
    // result is 1.
    EXPECT_EQ(t.replaceChar('+', '\0'), 1);
    EXPECT_EQ(t, "a");
    EXPECT_EQ(t.replaceChar('z', '\0'), 0);
    expectConsistent(t);
}

TEST(CStringEdit, ReplaceText)
{
    // Matches are taken from left to right without overlapping, and inserted text is not searched
    // again: "aaa" with "aa" to "x" gives "xa", and "a" to "aa" stops after 3. A null replacement
    // deletes the matches; an empty or null search text matches nothing.
    const struct {
        const char* text;
        const char* oldText;
        const char* newText;
        int count;
        const char* expected;
    } cases[] = {
        {"aaa", "a", "aa", 3, "aaaaaa"},
        {"abxabyab", "ab", "", 3, "xy"},
        {"abxab", "ab", nullptr, 2, "x"},
        {"aaaa", "aa", "b", 2, "bb"},
        {"aaa", "aa", "x", 1, "xa"},
        {"1+2+3", "+", " plus ", 2, "1 plus 2 plus 3"},
        {"one two", "two", "three", 1, "one three"},
        {"abc", "", "x", 0, "abc"},
        {"abc", nullptr, "x", 0, "abc"},
        {"abc", "z", "x", 0, "abc"},
    };
    for (const auto& c : cases) {
        CString s(c.text);
        EXPECT_EQ(s.replace(c.oldText, c.newText), c.count) << c.text;
        EXPECT_EQ(s, c.expected) << c.text;
        expectConsistent(s);
    }
}

TEST(CStringEdit, ReplaceGrowsOnceAndExactly)
{
    CString s("x.y.z");
    EXPECT_EQ(s.replace(".", "::"), 2);
    EXPECT_EQ(s, "x::y::z");
    // Two one-byte dots become two-byte separators: 5 + 2 = 7 characters, so 8 bytes with the
    // terminator.
    EXPECT_EQ(s.capacity(), s.length() + 1);
    EXPECT_EQ(s.replace("::", "."), 2);
    EXPECT_EQ(s.capacity(), 8); // nothing shrinks
}

TEST(CStringEdit, ReplaceWithOwnText)
{
    CString s("ab");
    // The replacement is the string's own buffer, which the edit overwrites, so its text must be
    // kept aside until the result is built.
    EXPECT_EQ(s.replace("b", s.c_str()), 1);
    EXPECT_EQ(s, "aab");
}

TEST(CStringEdit, ReplaceNoCase)
{
    CString s("Sin x + SIN y + sin z");
    EXPECT_EQ(s.replaceNoCase("sin", "cos"), 3);
    EXPECT_EQ(s, "cos x + cos y + cos z");
    CString umlauts("\xC3\x84\xC3\xA4");
    // Only the second pair of bytes matches. 0x84 and 0xA4 are not ASCII letters, so they are
    // compared as they are.
    EXPECT_EQ(umlauts.replaceNoCase("\xC3\xA4", "a"), 1);
    // The literal is split because 'a' is a hex digit and would otherwise be read as part of the
    // \x84 escape.
    EXPECT_EQ(umlauts, "\xC3\x84" "a");
}

TEST(CStringEdit, CaseChangesOnlyAsciiLetters)
{
    CString s("Ab\xC3\x84z9");
    s.makeUpper();
    EXPECT_EQ(s, "AB\xC3\x84Z9");
    s.makeLower();
    EXPECT_EQ(s, "ab\xC3\x84z9");
}

TEST(CStringEdit, Trimming)
{
    using Trim = void (*)(CString&);
    const struct {
        const char* what;
        // Lambdas without captures convert to plain function pointers, which lets one table hold
        // calls to different trim methods.
        Trim trim;
        const char* text;
        const char* expected;
    } cases[] = {
        {"trimChar", [](CString& s) { s.trimChar('*'); }, "**a*b**", "a*b"},
        {"trimChar all", [](CString& s) { s.trimChar('*'); }, "***", ""},
        {"trimChar NUL", [](CString& s) { s.trimChar('\0'); }, " a ", " a "},
        {"trimChars", [](CString& s) { s.trimChars(" \t"); }, "\t a b \t", "a b"},
        {"trimChars empty set", [](CString& s) { s.trimChars(""); }, " a ", " a "},
        {"trimChars null set", [](CString& s) { s.trimChars(nullptr); }, " a ", " a "},
        {"trimLeftChar", [](CString& s) { s.trimLeftChar(' '); }, "  a ", "a "},
        {"trimLeftChars", [](CString& s) { s.trimLeftChars("xy"); }, "xyxaxy", "axy"},
        {"trimRightChar", [](CString& s) { s.trimRightChar(' '); }, " a  ", " a"},
        {"trimRightChars", [](CString& s) { s.trimRightChars("xy"); }, "xyaxyx", "xya"},
        {"trim empty", [](CString& s) { s.trimChars(" "); }, "", ""},
    };
    for (const auto& c : cases) {
        CString s(c.text);
        // Trimming works at the ends only, so "**a*b**" keeps its inner star. A NUL character, an
        // empty set and a null set remove nothing.
        c.trim(s);
        EXPECT_EQ(s, c.expected) << c.what;
        expectConsistent(s);
    }
}

// --- Direct buffer access and formatting ---------------------------------------------

TEST(CStringBuffer, GetBufferLocksUntilReleased)
{
    CString s;
    char* buffer = s.getBuffer(1);
    ASSERT_NE(buffer, nullptr);
    // One character was asked for, yet "xyz" with its terminator takes 4 bytes; the copy below
    // relies on this minimum capacity.
    EXPECT_GE(s.capacity(), 5);
    EXPECT_EQ(s.getBuffer(1), nullptr);

    std::strcpy(buffer, "xyz");
    s.format("%d", 42);
    EXPECT_STREQ(s.c_str(), "xyz"); // formatting waits for the release
    // Without an argument the length is measured from the terminator that the caller wrote.
    s.releaseBuffer();
    EXPECT_EQ(s, "xyz");
    EXPECT_EQ(s.length(), 3);

    s.format("%d", 42);
    EXPECT_EQ(s, "42");
}

TEST(CStringBuffer, ReleaseBufferPlacesTheTerminator)
{
    CString s("abcdef");
    char* buffer = s.getBuffer(3);
    EXPECT_EQ(buffer, s.c_str()); // room enough: no reallocation
    s.releaseBuffer(2);
    EXPECT_EQ(s, "ab");

    buffer = s.getBuffer(20);
    // getBuffer counts characters and adds a byte for the terminator, so 20 gives 21.
    EXPECT_EQ(s.capacity(), 21);
    std::memset(buffer, 'q', 21); // no terminator at all
    // The requested length is limited to capacity minus one, so 99 becomes 20 and the terminator
    // replaces the last 'q'.
    s.releaseBuffer(99);
    EXPECT_EQ(s.length(), 20);
    expectConsistent(s);

    // Were this honoured without a lock, it would empty the string.
    s.releaseBuffer(0); // not locked: ignored
    EXPECT_EQ(s.length(), 20);
}

TEST(CStringBuffer, ReserveGrowsButNeverShrinks)
{
    CString s("ab");
    s.reserve(10);
    // reserve counts bytes including the terminator, unlike getBuffer: 10 leaves room for nine
    // characters.
    EXPECT_EQ(s.capacity(), 10);
    s.reserve(4);
    EXPECT_EQ(s.capacity(), 10);
    EXPECT_EQ(s, "ab");
    CString empty;
    // This must leave the shared empty buffer for an owned one, even though there is no text to
    // keep.
    empty.reserve(3);
    EXPECT_EQ(empty.capacity(), 3);
    EXPECT_EQ(empty, "");
}

TEST(CStringFormat, WritesPrintfStyleTextExactly)
{
    CString s("old content that is long");
    s.format("%s=%03d %.2f %c", "x", 7, 1.5, 'z');
    EXPECT_EQ(s, "x=007 1.50 z");
    expectConsistent(s);

    CString grown("a");
    grown.format("%s-%s", "left", "right");
    EXPECT_EQ(grown, "left-right");
    EXPECT_EQ(grown.capacity(), grown.length() + 1);
}

TEST(CStringFormat, MayUseItsOwnTextAsAnArgument)
{
    CString s("name");
    // Both arguments point into the buffer being formatted, so the output has to be complete
    // before that buffer is overwritten or freed.
    s.format("%s.%s.txt", s.c_str(), s.c_str());
    EXPECT_EQ(s, "name.name.txt");
}

TEST(CStringFormat, AFormattingErrorGivesTheEmptyString)
{
    // A lone surrogate cannot be converted to a multibyte sequence.
    const wchar_t unencodable[] = {wchar_t(0xD800), 0};
    CString s("previous");
    // printf-style functions report a failed conversion with a negative result, which must not be
    // used as a length.
    s.format("%ls", unencodable);
    EXPECT_EQ(s, "");
    expectConsistent(s);
    s += "next";
    EXPECT_EQ(s, "next");
}

// --- Encodings ------------------------------------------------------------------------

TEST(CStringEncoding, Utf8SequenceLength)
{
    const struct {
        std::vector<unsigned char> bytes;
        int expected;
    } cases[] = {
        {{}, 0},
        {{'a', 0x80}, 0},
        {{0xC3}, -1},                                    // lead with nothing after it
        {{0x80, 0x80}, -1},                              // continuation in lead position
        {{0xC3, 0xA9}, 2},
        {{0xC3, 'a'}, -1},
        {{0xC0, 0x80}, 2},                               // overlong forms are accepted
        {{0xE2, 0x80, 0x9C}, 3},
        {{0xED, 0xA0, 0x80}, 3},                         // surrogates are accepted
        {{0xE2, 0x80}, -1},                              // too few bytes left
        {{0xF0, 0x9F, 0x98, 0x80}, 4},
        {{0xF8, 0x88, 0x80, 0x80, 0x80}, 5},
        {{0xFC, 0x84, 0x80, 0x80, 0x80, 0x80}, 6},
        {{0xFC, 0x84, 0x80, 0x80, 0x80, 'x'}, -1},
        {{0xFE, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}, -1},
        {{0xFF, 0x80}, -1},
    };
    for (const auto& c : cases) {
        // The result is 0 for no bytes or an ASCII first byte, 2 to 6 for a complete sequence, and
        // -1 otherwise. An empty vector may pass a null pointer, so the count must be checked
        // before the first byte is read.
        EXPECT_EQ(CString::utf8SequenceLength(c.bytes.data(), qsizetype(c.bytes.size())), c.expected)
            << "first byte " << (c.bytes.empty() ? -1 : int(c.bytes.front()));
    }
}

TEST(CStringEncoding, RepairEncodingTurnsWindows1252IntoUtf8)
{
    // 0x93 and 0x94 are curly quotes in Windows-1252 but bare continuation bytes in UTF-8, which
    // is what triggers the conversion.
    const struct {
        const char* bytes;
        bool changed;
        QString expected;
    } cases[] = {
        {"\x93" "a\x94", true, QStringLiteral("\u201Ca\u201D")},
        {"caf\xE9 \x80", true, QStringLiteral("caf\u00E9 \u20AC")},
        {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", false, QStringLiteral("\u00E9t\u00E9 \u20AC")},
        {"plain ascii", false, QStringLiteral("plain ascii")},
        {"", false, QString()},
        // One invalid byte late in the string re-reads the whole string.
        {"\xC3\xA9 \x96", true, QStringLiteral("\u00C3\u00A9 \u2013")},
    };
    for (const auto& c : cases) {
        CString s(c.bytes);
        const QByteArray before = s.toByteArray();
        EXPECT_EQ(s.repairEncoding(), c.changed) << c.bytes;
        EXPECT_EQ(s.toQString(), c.expected) << c.bytes;
        if (!c.changed) {
            EXPECT_EQ(s.toByteArray(), before);
        }
        expectConsistent(s);
        // A second call must find nothing to do; converting again would turn each new multi-byte
        // character into several wrong ones.
        EXPECT_FALSE(s.repairEncoding()); // the result is valid UTF-8
    }
}

TEST(CStringEncoding, ToQStringEncodedChoosesTheDecoder)
{
    // None of the three bytes forms valid UTF-8, hence three replacement characters. Windows-1252
    // has no character for 0x81, so it decodes to U+0081.
    const CString s("\x80\x81\xE9");
    const QString windows1252 = QStringLiteral("\u20AC\u0081\u00E9");
    const QString utf8 = QString(3, QChar::ReplacementCharacter);
    const std::pair<const char*, QString> cases[] = {
        {"Windows-1252", windows1252},
        {"UTF-8", utf8},
        {"utf-8", utf8},
        {nullptr, utf8},
        {"", utf8},
        {"Latin-9", utf8},
    };
    // Of the names tried, just "Windows-1252" selects that table; null, empty and unknown names
    // fall back to UTF-8.
    for (const auto& [encoding, expected] : cases)
        EXPECT_EQ(s.toQStringEncoded(encoding), expected) << (encoding ? encoding : "(none)");
}

// The C library's converter is an independent reference for the code page.
TEST(CStringEncoding, Windows1252TableAgreesWithIconv)
{
    // Naming the byte order keeps iconv from writing a byte order mark. Reading the two bytes back
    // as one char16_t relies on a little-endian machine.
    iconv_t converter = iconv_open("UTF-16LE", "CP1252");
    if (converter == iconv_t(-1))
        GTEST_SKIP() << "no CP1252 converter installed";
    // Windows-1252 assigns no character to these five bytes. The table passes them through
    // unchanged, so iconv's answer for them is not consulted.
    const std::set<unsigned char> undefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<unsigned char>(value);
        char in = char(byte);
        char16_t out = 0;
        char* inPtr = &in;
        auto* outPtr = reinterpret_cast<char*>(&out);
        size_t inLeft = 1;
        size_t outLeft = sizeof(out);
        // Null buffers reset the converter, so a byte it rejected cannot affect the next one.
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        // iconv advances the pointers and lowers the counts, which is why they are set up anew for
        // every byte.
        const bool converted = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1);
        if (undefined.count(byte)) {
            EXPECT_EQ(windows1252ToUnicode(byte), char16_t(byte)) << "byte " << value;
        } else {
            ASSERT_TRUE(converted) << "byte " << value;
            EXPECT_EQ(windows1252ToUnicode(byte), out) << "byte " << value;
        }
    }
    iconv_close(converter);
    EXPECT_EQ(decodeWindows1252("\x93x\x94", 3), QStringLiteral("\u201Cx\u201D"));
    EXPECT_EQ(decodeWindows1252(nullptr, 0), QString());
}
