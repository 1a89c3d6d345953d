/*
 * Checks ordered lists of variables with integer exponents and optional subscripts, from single
 * entries up to whole archive records. The list tests mostly build input with list(), run an
 * operation and compare the text from describe(), so entry order and leftover repeats count as
 * part of the result. A recurring piece of state is the normalised flag: non-empty lists from
 * list() start without it, normalize() sets it, and some operations and queries normalise on the
 * way. Archive tests go through stored() and loaded(), and the damage tests patch bytes at offsets
 * that follow from the layout in the golden record.
 */
#include "math/values/MVariableList.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/values/MMathObject.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"
#include "support/MathTestSupport.h"
#include "support/VariableFactors.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace {

// "x^2 y_n", the entries in order, for messages and exact comparisons.
std::string describe(const MVariableList& variables)
{
    // Entries are read as they are held, without normalising, so "x x" and "x^2" give different
    // text although operator== calls the two lists equal. That is what lets a test see whether an
    // operation merged its entries or left them alone.
    std::string text;
    for (const MVariablePower& power : variables.entries()) {
        if (!text.empty())
            text += ' ';
        text += power.text().c_str();
    }
    return text;
}

// Takes the list by value, so the caller's list keeps its entries and flag. A failed merge is only
// recorded as a test failure, and the list is still returned.
MVariableList normalized(MVariableList variables)
{
    EXPECT_TRUE(variables.normalize());
    return variables;
}

QByteArray stored(const MVariableList& variables)
{
    return storeToBytes([&](CArchive& ar) { ar << variables; });
}

// The archive gets a pointer to a local copy, so the caller's bytes stay const. Exceptions from
// the read pass straight through, which the EXPECT_THROW tests depend on.
MVariableList loaded(const QByteArray& bytes)
{
    QByteArray buffer = bytes;
    CArchive ar(&buffer, CArchive::Load);
    MVariableList variables;
    ar >> variables;
    return variables;
}

// --- Symbols -----------------------------------------------------------------------

TEST(SymbolTableTest, NamesAndCodes)
{
    // Codes 1 to 31 have names. The cases just outside, 0 and 32, an ordinary letter and a
    // negative code must all fall back to "?" instead of reading past the table.
    const struct
    {
        int code;
        const char* name;
    } cases[] = {
        {1, "PI"},        {2, "THETA"},          {3, "INFINITY"}, {4, "ALPHA"},   {17, "OMICRON"},
        {22, "PHI"},      {25, "OMEGA"},         {26, "BLANK"},   {27, "DEGREES"}, {28, "ELLIPSIS"},
        {29, "RAISEDELLIPSIS"}, {30, "CAPDELTA"}, {31, "BOX"},    {0, "?"},       {32, "?"},
        {'x', "?"},       {-1, "?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(symbolName(c.code), c.name) << c.code;

    EXPECT_FALSE(isSymbolCode(0));
    EXPECT_TRUE(isSymbolCode(1));
    EXPECT_TRUE(isSymbolCode(31));
    EXPECT_FALSE(isSymbolCode(32));
    // The byte is taken unsigned: a char above 127 is no symbol.
    EXPECT_FALSE(isSymbolCode(char(0xE1)));
}

// --- Entries ---------------------------------------------------------------------

TEST(VariablePowerTest, CopiesOwnTheirSubscripts)
{
    MVariablePower original = entry({'x', 2, "a"});
    MVariablePower copy(original);
    ASSERT_NE(copy.subscript(), nullptr);
    EXPECT_NE(copy.subscript(), original.subscript());
    // The entry takes over the raw pointer passed in, since nothing here deletes it. Replacing the
    // original's subscript after the copy was made shows that the copy holds its own object: it
    // still reads "a" while the original now reads "b".
    original.setSubscript(new MMathObject("b"));
    EXPECT_EQ(copy.subscript()->text(), "a");

    MVariablePower assigned;
    assigned = original;
    EXPECT_EQ(assigned.subscript()->text(), "b");
    // Dropping the subscript of the assigned entry must leave the original's "b" alive, so
    // assignment has to duplicate the subscript just as copy construction does.
    assigned.setSubscript(nullptr);
    EXPECT_EQ(assigned.subscript(), nullptr);
    EXPECT_EQ(original.subscript()->text(), "b");
}

TEST(VariablePowerTest, SameVariableAndPlainness)
{
    // Two entries are the same variable when symbol and subscript text agree. The exponent plays
    // no part, which is what allows x^2 and x^-1 to be merged. Case matters, and a plain x differs
    // from x_1.
    EXPECT_TRUE(entry({'x', 2}).sameVariable(entry({'x', -1})));
    EXPECT_FALSE(entry({'x'}).sameVariable(entry({'X'})));
    EXPECT_FALSE(entry({'x'}).sameVariable(entry({'x', 1, "1"})));
    EXPECT_TRUE(entry({'x', 1, "1"}).sameVariable(entry({'x', 3, "1"})));
    EXPECT_FALSE(entry({'x', 1, "1"}).sameVariable(entry({'x', 1, "2"})));

    // x^2 fails through its exponent alone. The other refused entries have exponent 1 and fail
    // through the text of their subscript, so a subscript as such does not rule an entry out.
    const struct
    {
        Factor factor;
        bool plain;
    } cases[] = {
        {{'x'}, true},
        {{'x', 2}, false},
        {{'x', 1, "max"}, true},
        {{'x', 1, "avg"}, false}, // a descender
        {{'x', 1, "(1)"}, false},
        {{'x', 1, "Q"}, false},
        {{'x', 1, "a/b"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(entry(c.factor).isPlain(), c.plain) << entry(c.factor).text().c_str();
}

// --- Normal form -----------------------------------------------------------------

TEST(VariableListTest, NormalForms)
{
    // Exponents are summed per variable into its earliest entry, and sums of zero are dropped. In
    // x_1 x x_1^2 x_2 the third entry joins the first as 1 + 2 = 3, while plain x and x_2 stay
    // separate, giving x_1^3 x x_2.
    const struct
    {
        MVariableList input;
        const char* expected;
    } cases[] = {
        {list({{'x', 2}, {'y'}, {'x', -2}}), "y"},
        {list({{'x'}, {'y'}, {'x'}}), "x^2 y"},
        {list({{'y'}, {'x', 0}, {'x'}}), "y x"},
        {list({{'x', 1, "1"}, {'x'}, {'x', 2, "1"}, {'x', 1, "2"}}), "x_1^3 x x_2"},
        // The earliest entry keeps its place even when its sum comes and goes.
        {list({{'x'}, {'x', -1}, {'y'}, {'x'}}), "x y"},
        {list({{'x', 0}}), ""},
    };
    for (const auto& c : cases) {
        MVariableList variables = c.input;
        // The flag says whether the list has been put in normal form, and is not worked out from
        // the entries on request. A list from list() therefore reports false until normalize() has
        // succeeded, whereas a default-constructed empty list reports true at once.
        EXPECT_FALSE(variables.isNormalized());
        EXPECT_TRUE(variables.normalize());
        EXPECT_TRUE(variables.isNormalized());
        EXPECT_EQ(describe(variables), c.expected);
    }
    EXPECT_TRUE(MVariableList().isNormalized());
}

// The product is normalised as a whole: variables of the right operand join their entry on the
// left, and new ones follow at the end. An empty right operand still normalises the left one, so x
// x times nothing becomes x^2.
TEST(VariableListTest, MultiplicationMergesInOrder)
{
    const struct
    {
        MVariableList a;
        MVariableList b;
        const char* expected;
    } cases[] = {
        {list({{'x'}}), list({{'x', -1}}), ""},
        {list({{'x'}, {'y'}}), list({{'y'}, {'x'}}), "x^2 y^2"},
        {list({{'x'}}), list({{'y', 3}}), "x y^3"},
        {list({{'x'}, {'x'}}), MVariableList(), "x^2"},
        {list({{'a', 1, "n"}}), list({{'a', 2, "n"}}), "a_n^3"},
    };
    for (const auto& c : cases) {
        MVariableList product = c.a;
        product *= c.b;
        EXPECT_TRUE(product.isNormalized());
        EXPECT_EQ(describe(product), c.expected) << describe(c.a) << " * " << describe(c.b);
    }

    // The right operand is the list being changed. Each exponent must be doubled exactly once, 1
    // to 2 and 2 to 4, so the operation may not read entries it has already updated as if they
    // were the original factors.
    MVariableList square = list({{'x'}, {'y', 2}});
    square *= square;
    EXPECT_EQ(describe(square), "x^2 y^4");
}

// Equality compares the products, not the stored entries: order, repeats and zero exponents make
// no difference, while subscripts do. One case has a normalised operand against an unnormalised
// one, so the flags may differ too.
TEST(VariableListTest, Equality)
{
    const struct
    {
        MVariableList a;
        MVariableList b;
        bool equal;
    } cases[] = {
        {list({{'x'}, {'y'}}), list({{'y'}, {'x'}}), true},
        {list({{'x'}, {'x'}}), normalized(list({{'x', 2}})), true},
        {list({{'x', 1, "1"}}), list({{'x'}}), false},
        {list({{'x', 1, "1"}}), list({{'x', 1, "2"}}), false},
        {list({{'x', 1, "1"}, {'y'}}), list({{'y'}, {'x', 1, "1"}}), true},
        {list({{'x', 2}}), list({{'x', 3}}), false},
        {list({{'x'}}), list({{'x'}, {'y', 0}}), true},
        {MVariableList(), list({{'z', 0}}), true},
        {list({{'x'}, {'y'}}), list({{'x'}, {'z'}}), false},
        {list({{'x'}, {'y', 2}, {'z'}}), list({{'x'}, {'z'}, {'y', 2}}), true},
        {list({{'x'}, {'y', 2}, {'z'}}), list({{'x'}, {'y', 2}, {'z', 2}}), false},
    };
    // Both directions are tested because an entry found only in the longer list could be missed if
    // just the left operand's entries were looked up in the right one.
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << describe(c.a) << " vs " << describe(c.b);
        EXPECT_EQ(c.b == c.a, c.equal) << describe(c.b) << " vs " << describe(c.a);
    }

    // Comparing leaves both operands as they were.
    const MVariableList unnormal = list({{'x'}, {'x'}});
    EXPECT_TRUE(unnormal == list({{'x', 2}}));
    EXPECT_EQ(describe(unnormal), "x x");
}

// A union keeps each variable once at its larger exponent: a plain letter
// never meets a subscripted entry of that letter, a variable repeated in
// the other list meets the entry its first occurrence made, and a list
// united with itself takes each repeat into the variable's first entry.
TEST(VariableListTest, UnionMatchesEachVariableOnce)
{
    // In the first case plain x passes over x_n and raises the second entry from 1 to 3. In the
    // third, y^-1 is appended first and then raised to 2 by the repeat; the exponents are
    // compared, not added, so the result is y^2 and not y.
    const struct
    {
        MVariableList into;
        MVariableList other;
        const char* united;
    } cases[] = {
        {list({{'x', 2, "n"}, {'x'}}), list({{'x', 3}}), "x_n^2 x^3"},
        {list({{'x', 1, "n"}}), list({{'x', 2}}), "x_n x^2"},
        {list({{'x'}}), list({{'y', -1}, {'y', 2}}), "x y^2"},
        {list({{'x', 1, "n"}}), list({{'x', 3, "n"}, {'x'}}), "x_n^3 x"},
        {list({{'y', 4}}), MVariableList(), "y^4"},
    };
    for (const auto& c : cases) {
        MVariableList united = c.into;
        united.uniteWith(c.other);
        EXPECT_EQ(describe(united), c.united) << describe(c.into) << " with " << describe(c.other);
    }

    // The first entry rises from 1 to 3 when it meets the second, and the second stays as it is.
    // Normalising beforehand would instead have added the two into a single x^4.
    MVariableList self = list({{'x'}, {'x', 3}});
    self.uniteWith(self);
    EXPECT_EQ(describe(self), "x^3 x^3");
}

TEST(VariableListTest, CommonFactorsAndMultiples)
{
    MVariableList united = list({{'x', 2}, {'y'}});
    united.uniteWith(list({{'x'}, {'y', 3}, {'z'}}));
    EXPECT_EQ(describe(united), "x^2 y^3 z");
    EXPECT_FALSE(united.isNormalized());

    // The smaller exponent of a shared variable is taken out of both lists. For x^-2 and x that is
    // -2, which leaves 0 on the left, dropped, and 1 - (-2) = 3 on the right. Both lists come back
    // normalised.
    const struct
    {
        MVariableList a;
        MVariableList b;
        const char* restA;
        const char* restB;
    } cases[] = {
        {list({{'x', 3}, {'y'}}), list({{'x'}, {'y', 2}}), "x^2", "y"},
        {list({{'x', -2}}), list({{'x'}}), "", "x^3"},
        {list({{'x'}, {'y'}}), list({{'x'}, {'y'}}), "", ""},
        {list({{'x'}}), MVariableList(), "x", ""},
    };
    for (const auto& c : cases) {
        MVariableList a = c.a;
        MVariableList b = c.b;
        EXPECT_TRUE(a.cancelCommon(b));
        EXPECT_EQ(describe(a), c.restA);
        EXPECT_EQ(describe(b), c.restB);
        EXPECT_TRUE(a.isNormalized() && b.isNormalized());
    }
}

TEST(VariableListTest, RootsAndComplements)
{
    // The output list is replaced by each root, not added to: after x^2 y, the failed root of x^2
    // y^3 leaves just x, because y^3 is reached after x was divided. Callers must check the result
    // before using the output. An index of 0 is refused, and a negative one divides as usual, -6 /
    // -3 = 2.
    MVariableList root;
    EXPECT_TRUE(list({{'x', 4}, {'y', 2}}).exactRoot(2, root));
    EXPECT_EQ(describe(root), "x^2 y");
    EXPECT_FALSE(list({{'x', 3}}).exactRoot(2, root));
    EXPECT_FALSE(list({{'x', 2}, {'y', 3}}).exactRoot(2, root));
    EXPECT_EQ(describe(root), "x"); // the entries already divided stay
    EXPECT_FALSE(list({{'x'}}).exactRoot(0, root));
    EXPECT_TRUE(list({{'x', -6}}).exactRoot(-3, root));
    EXPECT_EQ(describe(root), "x^2");

    // Each complement brings its exponent up to a multiple of the index: 1 + 2, 2 + 1 and 3 + 3.
    // An exponent that already is a multiple gets a full 3 and not 0, and x^-1 gets 4, since -1 +
    // 4 = 3.
    MVariableList complement;
    EXPECT_TRUE(list({{'x'}, {'y', 2}, {'z', 3}}).rootComplement(3, complement));
    EXPECT_EQ(describe(complement), "x^2 y z^3");
    EXPECT_TRUE(complement.isNormalized());
    EXPECT_TRUE(list({{'x', -1}}).rootComplement(3, complement));
    EXPECT_EQ(describe(complement), "x^4");
    EXPECT_FALSE(list({{'x'}}).rootComplement(0, complement));
}

TEST(VariableListTest, SettingReadingAndRemovingExponents)
{
    // Setting an absent variable to 0 changes no variable and returns false, yet the repeated x
    // has been merged by then. Setting a present one to 0 removes its entry, and a new variable
    // with a nonzero exponent goes to the end.
    MVariableList variables = list({{'x'}, {'y', 2}, {'x'}});
    EXPECT_FALSE(variables.setExponent('z', 0));
    EXPECT_EQ(describe(variables), "x^2 y^2"); // normalised on the way
    EXPECT_TRUE(variables.setExponent('x', 0));
    EXPECT_EQ(describe(variables), "y^2");
    EXPECT_TRUE(variables.setExponent('y', 5));
    EXPECT_TRUE(variables.setExponent('w', -1));
    EXPECT_EQ(describe(variables), "y^5 w^-1");
    EXPECT_FALSE(variables.isNormalized());

    // The argument names the variable to look for and also receives the answer. Its incoming
    // exponent is overwritten, even when the variable is absent: the 7 becomes 0.
    MVariablePower asked('w', 0);
    EXPECT_EQ(variables.exponentOf(asked), -1);
    EXPECT_EQ(asked.exponent(), -1);
    MVariablePower absent('q', 7);
    EXPECT_EQ(variables.exponentOf(absent), 0);
    EXPECT_EQ(absent.exponent(), 0);

    // Only entries without a subscript are removed, here both x and x^2, so x_1 survives. The
    // second call finds no plain x left and returns false.
    MVariableList withSubscripts = list({{'x'}, {'x', 1, "1"}, {'y'}, {'x', 2}});
    EXPECT_TRUE(withSubscripts.removeSymbol('x'));
    EXPECT_EQ(describe(withSubscripts), "x_1 y");
    EXPECT_FALSE(withSubscripts.removeSymbol('x'));
}

TEST(VariableListTest, Queries)
{
    // The exponents add up to 1 + 3 + 3 + 2 + 1 + 1 = 11. A first argument of 1 leaves out e,
    // hence 5 entries and degree 9, and a second argument of 1 leaves out one more, hence 4.
    // firstVariable picks the largest exponent, and y wins over z by coming first.
    const MVariableList variables = list({{'x'}, {'y', 3}, {'z', 3}, {'e', 2}, {kPi}, {kPi, 1, "2"}});
    EXPECT_EQ(variables.variableCount(0, 0), 6);
    EXPECT_EQ(variables.variableCount(1, 0), 5);
    EXPECT_EQ(variables.variableCount(1, 1), 4);
    EXPECT_EQ(variables.degree(0), 11);
    EXPECT_EQ(variables.degree(1), 9);
    EXPECT_EQ(variables.firstVariable(0).symbol(), 'y');
    EXPECT_EQ(variables.firstVariable(0).exponent(), 3);
    EXPECT_TRUE(variables.containsSymbol(kPi));
    EXPECT_FALSE(variables.containsSymbol('w'));
    EXPECT_TRUE(variables.hasSubscripts());
    EXPECT_FALSE(variables.allExponentsEven());
    EXPECT_EQ(variables.entriesArray(1, 1, 0).size(), 4u);

    // A list with no positive exponent has no first variable, and the result is an entry with
    // symbol 0.
    EXPECT_EQ(list({{'x', -1}}).firstVariable(0).symbol(), 0);
    EXPECT_EQ(list({{'e', 5}, {'x'}}).firstVariable(1).symbol(), 'x');
    EXPECT_TRUE(list({{'x', 2}}).isSingle('x', 2));
    EXPECT_FALSE(list({{'x', 2}, {'y'}}).isSingle('x', 2));
    EXPECT_TRUE(MVariableList().allExponentsEven());
    EXPECT_TRUE(list({{'x', 1, "max"}, {'y'}}).allExponentsOne());
    EXPECT_FALSE(list({{'x', 2}}).allExponentsOne());

    // This query changes the list: x is merged before the codes are collected, so it appears once,
    // and the two arguments leave out e and pi.
    MVariableList unnormal = list({{'x'}, {'e'}, {'x'}, {kPi}});
    EXPECT_EQ(unnormal.symbolCodes(1, 1), QByteArray("x"));
    EXPECT_TRUE(unnormal.isNormalized());
    // The threshold applies to the summed exponent, 1 + 1 = 2, and not to the single entries,
    // which are both 1.
    MVariableList repeated = list({{'x'}, {'x'}});
    EXPECT_TRUE(repeated.hasExponentAtLeast(2));
    EXPECT_FALSE(repeated.hasExponentAtLeast(3));

    EXPECT_EQ(list({{'x', 12}, {'y', -3}}).digitCount(), 2);
    EXPECT_EQ(list({{'x'}, {'y'}}).digitCount(), 0);

    // An index past either end gives a blank entry, with symbol 0 or exponent 0 as checked here,
    // so callers need no range check of their own.
    EXPECT_EQ(list({{'x'}}).entryAt(1).symbol(), 0);
    EXPECT_EQ(list({{'x'}}).entryAt(-1).exponent(), 0);
    EXPECT_EQ(list({{'x', 4}}).entryAt(0).exponent(), 4);
}

TEST(VariableListTest, HashIsTheProductOfExponentFactors)
{
    // Each entry contributes 2 * exponent + 51, so x^2 y gives 55 * 53, and an empty list keeps
    // the starting value 1. An exponent of -26 gives -52 + 51 = -1, stored as the largest 32-bit
    // value, and the largest int wraps round to 49. As a product, the hash does not depend on
    // entry order.
    EXPECT_EQ(list({{'x', 2}, {'y'}}).hash(), 55u * 53u);
    EXPECT_EQ(list({{'a', 2}, {'b'}}).hash(), 55u * 53u); // symbols do not enter
    EXPECT_EQ(MVariableList().hash(), 1u);
    EXPECT_EQ(list({{'x', -26}}).hash(), uint32_t(-1));
    // Wraps in 32 bits.
    EXPECT_EQ(list({{'x', kIntMax}}).hash(), uint32_t(2u * uint32_t(kIntMax) + 51u));
}

// --- Storage ------------------------------------------------------------------

TEST(VariableListTest, CopiesAndMovesKeepTheirOwnEntries)
{
    MVariableList original = list({{'x', 2, "n"}, {'y'}});
    MVariableList copy(original);
    original.clear();
    EXPECT_TRUE(original.isNormalized());
    EXPECT_EQ(describe(copy), "x_n^2 y");
    // Copying carries the flag over as it was and does not normalise. A moved-from list, checked
    // below, must be empty and normalised again, so that it can be used like a new one.
    EXPECT_FALSE(copy.isNormalized());

    MVariableList moved(std::move(copy));
    EXPECT_EQ(describe(moved), "x_n^2 y");
    EXPECT_TRUE(copy.isEmpty()); // NOLINT(bugprone-use-after-move): moved-from state is specified
    EXPECT_TRUE(copy.isNormalized());

    MVariableList assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.count(), 2);
    EXPECT_TRUE(moved.isEmpty()); // NOLINT(bugprone-use-after-move)

    MVariableList grown;
    grown.grow(3);
    EXPECT_GE(grown.capacity(), 3);
    grown.reserve(10);
    EXPECT_GE(grown.capacity(), 10);
}

// --- Exponents beyond 32 bits ----------------------------------------------------

TEST(VariableListTest, ExponentOverflowFailsInsteadOfWrapping)
{
    // 2147483647 + 1 does not fit in an int. The merge must report failure with both entries still
    // in place and the flag unset, because a half-merged list would stand for a different product.
    MVariableList merged = list({{'x', kIntMax}, {'x'}});
    EXPECT_FALSE(merged.normalize());
    EXPECT_FALSE(merged.isNormalized());
    EXPECT_EQ(describe(merged), "x^2147483647 x");

    MVariableList single = list({{'x', kIntMax}});
    EXPECT_FALSE(single.multiplyBy(list({{'x'}})));
    EXPECT_EQ(describe(single), "x^2147483647");
    MVariableList pair = list({{'x', kIntMin}, {'y'}});
    EXPECT_FALSE(pair.multiplyBy(list({{'x', -1}})));
    EXPECT_EQ(describe(pair), "x^-2147483648 y");

    // The common exponent would be the smallest int, leaving 1 + 2147483648 for b, which is out of
    // range. Neither list may change, so the result has to be checked before either one is
    // written.
    MVariableList a = list({{'x', kIntMin}});
    MVariableList b = list({{'x', 1}});
    EXPECT_FALSE(a.cancelCommon(b));
    EXPECT_EQ(describe(a), "x^-2147483648");
    EXPECT_EQ(describe(b), "x");

    MVariableList out;
    // Dividing the smallest int by -1 gives 2147483648, which overflows, as does the complement
    // 2147483647 + 1 in the next check. The degree has no way to report failure and stops at the
    // largest int instead.
    EXPECT_FALSE(list({{'x', kIntMin}}).exactRoot(-1, out));
    EXPECT_FALSE(list({{'x', -1}}).rootComplement(kIntMax, out));
    EXPECT_EQ(list({{'x', kIntMax}, {'y', kIntMax}}).degree(0), kIntMax);
}

// --- Archive ------------------------------------------------------------------

TEST(VariableListArchiveTest, GoldenRecord)
{
    // Integers are little-endian. The marker reads as a negative number, so it cannot be mistaken
    // for the count that opens the oldest record. After the 12 header bytes, each entry takes 13:
    // schema 4, symbol 1, exponent 4 and a subscript flag 4. A subscript's holder follows its
    // entry directly, so entries after it move by the holder's length.
    const QByteArray expected = bytesOf({
        0x9C, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, // marker, schema, count
        0x01, 0x00, 0x00, 0x00, 'x', 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // x^2
        0x01, 0x00, 0x00, 0x00, 'y', 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, // y_n^-1, then its holder:
        0x03, 0x00, 0x00, 0x00, 0xFC, 0x01, 0x00, 0x00, 0x01, 'n',                   // schema, kind 508, "n"
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x90, 0x01, 0x00, 0x00,       // size, colour, weight
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                               // italic, underline
    });
    EXPECT_BYTES_EQ(stored(list({{'x', 2}, {'y', -1, "n"}})), expected);
}

TEST(VariableListArchiveTest, RoundTrips)
{
    const MVariableList cases[] = {
        MVariableList(),
        list({{'x'}}),
        list({{kPi, 3}, {'x', 1, "max"}, {'e', -2}, {char(SymbolCodeBox)}}),
        list({{'a', 1, ""}, {'a', 1, "[1]"}}),
    };
    for (const MVariableList& original : cases) {
        const MVariableList copy = loaded(stored(original));
        EXPECT_EQ(describe(copy), describe(original));
        // Loading leaves the flag unset for any list with entries, even one whose entries are
        // already in normal form. Only the empty list comes back normalised.
        EXPECT_EQ(copy.isNormalized(), copy.isEmpty());
        EXPECT_BYTES_EQ(stored(copy), stored(original));
    }
}

TEST(VariableListArchiveTest, ReadsTheOldestRecord)
{
    // A count without marker, then byte symbols and long exponents.
    const QByteArray bytes = bytesOf({0x02, 0x00, 0x00, 0x00, 'x', 0x01, 0x00, 0x00, 0x00, 'y', 0x03, 0x00, 0x00, 0x00});
    const MVariableList variables = loaded(bytes);
    EXPECT_EQ(describe(variables), "x y^3");
    EXPECT_FALSE(variables.isNormalized());
}

TEST(VariableListArchiveTest, RefusesNewerAndDamagedRecords)
{
    EXPECT_THROW(loaded(bytesOf({0x9C, 0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})),
                 MLoadingFutureVersionException);

    // An entry of a newer schema: the entries before it are kept.
    QByteArray newerEntry = stored(list({{'x'}, {'y'}}));
    // The offset skips the 12-byte header and the 13 bytes of the first entry, and so hits the low
    // byte of the second entry's schema, changing it from 1 to 2.
    newerEntry[12 + 13] = 2;
    QByteArray buffer = newerEntry;
    CArchive ar(&buffer, CArchive::Load);
    MVariableList partial = list({{'q'}});
    EXPECT_THROW(ar >> partial, MLoadingFutureVersionException);
    // The q held before the load is gone and the x read before the failure remains, so after an
    // exception the list holds neither its old contents nor the full record.
    EXPECT_EQ(describe(partial), "x");

    // A negative count, a count larger than the bytes left, a cut record.
    EXPECT_THROW(loaded(bytesOf({0x9C, 0xFF, 0xFF, 0xFF, 0x02, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF})), MArchiveEndOfData);
    // The count reads 0x00010000, or 65536 entries, with no bytes behind it.
    EXPECT_THROW(loaded(bytesOf({0x9C, 0xFF, 0xFF, 0xFF, 0x02, 0, 0, 0, 0x00, 0x00, 0x01, 0x00})), MArchiveEndOfData);
    const QByteArray whole = stored(list({{'x', 1, "abc"}}));
    EXPECT_THROW(loaded(whole.left(whole.size() - 1)), MArchiveEndOfData);
    // A symbol byte above ASCII, in the current and in the oldest record.
    QByteArray highSymbol = stored(list({{'x'}}));
    // Past the header and the entry's 4-byte schema lies the symbol byte.
    highSymbol[12 + 4] = char(0xFF);
    EXPECT_THROW(loaded(highSymbol), MArchiveUnknownSchema);
    EXPECT_THROW(loaded(bytesOf({0x01, 0x00, 0x00, 0x00, 0x80, 0x01, 0x00, 0x00, 0x00})), MArchiveUnknownSchema);
    // A subscript holding an item this build cannot read yet.
    QByteArray equationSubscript = whole;
    // The first entry ends at 12 + 13, where the subscript's holder begins with its own 4-byte
    // schema. The kind comes next, and its second byte must be cleared as well: the text kind 508
    // has a 1 there, which would add 256 to the new kind.
    equationSubscript[12 + 13 + 4] = char(MathEquation);
    equationSubscript[12 + 13 + 5] = 0;
    EXPECT_THROW(loaded(equationSubscript), MLoadingFutureVersionException);
}

TEST(VariableListArchiveTest, DamagedRecordsLoadOrThrow)
{
    const QByteArray whole = stored(list({{'x', 2, "ab"}, {'y', -1}, {kPi, 3, "c"}}));
    // Either outcome is accepted, a loaded list or an archive exception. Any other exception
    // escapes the lambda and fails the test.
    const auto loadsOrThrows = [](const QByteArray& bytes) {
        try {
            loaded(bytes);
        } catch (const MArchiveException&) {
        }
    };
    // Every cut, down to no bytes at all, must throw; a prefix that loaded would mean that missing
    // data went unnoticed.
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_THROW(loaded(whole.left(length)), MArchiveException) << length;
    // Here a throw is not required, since a changed byte can still form a valid record: 0xFF in
    // the low byte of x^2's exponent simply reads as 255.
    for (qsizetype i = 0; i < whole.size(); ++i) {
        for (const char value : {'\x00', '\x7F', '\xFF'}) {
            QByteArray damaged = whole;
            damaged[i] = value;
            loadsOrThrows(damaged);
        }
    }
}

} // namespace
