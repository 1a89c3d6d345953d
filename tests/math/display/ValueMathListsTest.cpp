// Numbers, rounded values, values with units and rational root candidates as
// runs of question text.

#include "core/ValueMathLists.h"

#include "math/display/MApproximation.h"
#include "math/display/MEquation.h"
#include "math/display/MFancyText.h"
#include "math/display/MMathList.h"
#include "math/display/MVerticalList.h"
#include "math/expression/MExpression.h"
#include "math/values/MFonts.h"
#include "math/values/MMathObject.h"
#include "math/values/SymbolModeGuard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the builders that turn numbers, angles, rounded values, named values and rational root
// candidates into runs of question text. A test passes its table rows to a builder and takes the
// returned MMathList apart again: typed helpers fetch an item as an expression, relation, fancy
// text or vertical list, and text helpers flatten items into a string to compare. The typed
// helpers answer null when the item is of another kind, so a wrong kind shows up as a failed
// check. Where a font family depends on the symbol mode, the list is built and read while a
// SymbolModeGuard is alive.
constexpr const char* kDegree = "\xC2\xB0";
// A size is passed in as a negative number and read back from the items as a positive one in
// twentieths of a point: -200 gives a font size of 200, which is ten points.
constexpr int kCandidateSize = -200;

// Text and formatted text as they are, expressions as plain text.
std::string itemText(const MMathObject& item)
{
    // The expression payload is asked for first, because an expression has to be written through
    // toText; item.text() serves the remaining items.
    if (const MExpression* expression = item.expressionPayload()) {
        CString text;
        return expression->toText(text).data();
    }
    return item.text().data();
}

// Nothing is put between the items, so separators show up in the result just when they are items
// themselves: "± ", "1", ", ", "± ", "2" reads as "± 1, ± 2".
std::string runText(const MMathList& list)
{
    std::string text;
    for (int i = 0; i < list.itemCount(); ++i)
        text += itemText(*list.itemAt(i));
    return text;
}

// Null means either that there is no such item or that it holds no expression. The pointer is
// borrowed, so the list must stay in a named variable while the result is used.
const MExpression* expressionAt(const MMathList& list, int index)
{
    const MMathObject* item = list.itemAt(index);
    return item ? item->expressionPayload() : nullptr;
}

// Equations and approximations are both read as MEquation, since the tests need the two sides and
// check the kind separately. The static_cast checks nothing at run time, so the kind test has to
// come before it.
const MEquation* relationAt(const MMathList& list, int index)
{
    const MMathObject* item = list.itemAt(index);
    if (!item || (item->kind() != MathEquation && item->kind() != MathApproximation))
        return nullptr;
    return static_cast<const MEquation*>(item->payload());
}

// The kind is tested first because the cast to MFancyText is unchecked; any other item gives null.
const MFancyText* fancyTextAt(const MMathList& list, int index)
{
    const MMathObject* item = list.itemAt(index);
    if (!item || item->kind() != MathFancyText)
        return nullptr;
    return static_cast<const MFancyText*>(item->payload());
}

// The vertical list has to be the sole item of the run. One that stands beside other items counts
// as none.
const MVerticalList* verticalListOf(const MMathList& list)
{
    const MMathObject* item = list.itemAt(0);
    if (list.itemCount() != 1 || !item || item->kind() != MathVerticalList)
        return nullptr;
    return static_cast<const MVerticalList*>(item->payload());
}

// The candidate rows joined by " | ".
std::string candidateRows(const MMathList& list)
{
    const MVerticalList* rows = verticalListOf(list);
    // A run without a vertical list is put in parentheses, so a lone zero reads "(0)". That cannot
    // match an expected row, and the failure message still shows what came instead.
    if (!rows)
        return "(" + runText(list) + ")";
    std::string text;
    for (int i = 0; i < rows->lineCount(); ++i)
        text += (i ? " | " : "") + runText(rows->line(i));
    return text;
}

} // namespace

// --- Numbers -------------------------------------------------------------------------------------------

TEST(ValueMathListsNumbers, WholeNumbersWithinRoundingBecomeIntegers)
{
    // One input with its expected outcome; points is the size in points, where 0 leaves the item's
    // font size at 0.
    struct Row
    {
        double x;
        bool degreeSign;
        int points;
        bool integer;
        double value;
    };
    // The rows enclose the rounding tolerance: 3.0000000000001 is 1e-13 away from 3 and becomes an
    // integer, while 2.9999999999 is 1e-10 away and stays a decimal.
    const std::vector<Row> rows = {
        {3.0000000000001, false, 0, true, 3},
        {-4.0000000000002, true, 10, true, -4},
        {2.5, false, 12, false, 2.5},
        {-2.5, true, 0, false, -2.5},
        {2.9999999999, false, 0, false, 2.9999999999},
        // Beyond the int range there is no integer to round to.
        {1.0e12, false, 0, false, 1.0e12},
    };
    for (const Row& row : rows) {
        const MMathList list = numberToMathList(row.x, row.degreeSign, row.points);
        ASSERT_EQ(list.itemCount(), row.degreeSign ? 2 : 1) << row.x;
        const MExpression* expression = expressionAt(list, 0);
        ASSERT_NE(expression, nullptr) << row.x;
        EXPECT_EQ(expression->isInteger(), row.integer) << row.x;
        EXPECT_EQ(expression->isDecimalConstant(), !row.integer) << row.x;
        double value = 0.0;
        ASSERT_TRUE(expression->evaluate(&value));
        // This comparison allows a few units in the last place, far less than 1e-13 near 3, so the
        // integer rows must really have been rounded and 2.9999999999 must not have been.
        EXPECT_DOUBLE_EQ(value, row.value);
        if (row.degreeSign) {
            ASSERT_EQ(list.itemAt(1)->kind(), MathText);
            EXPECT_EQ(*list.itemAt(1)->textPayload(), CString(kDegree));
        }
        // The size is checked on the degree sign as well as on the number. Twenty units make a
        // point, so 12 points read back as 240.
        for (int i = 0; i < list.itemCount(); ++i)
            EXPECT_EQ(list.itemAt(i)->fontSize(), row.points * 20) << row.x;
    }
}

// An angle in degrees is written with its degree sign at 12 points, or as
// its exact multiple of pi; one given in radians is turned to degrees first.
TEST(ValueMathListsNumbers, AnglesInDegreesOrAsMultiplesOfPi)
{
    struct Row
    {
        double angle;
        bool inDegrees;
        bool showDegrees;
        const char* typed;
    };
    // Multiples of pi are the angle over 180 in lowest terms: -1050/180 loses the common factor 30
    // and gives -35/6, without being brought into one turn. 37 shares no factor with 180, so its
    // fraction stays as it is.
    const std::vector<Row> rows = {
        {150.0, true, true, "[150]\xC2\xB0"},
        {-225.0, true, true, "[-225]\xC2\xB0"},
        {150.0, true, false, "[5PI / 6]"},
        {-1050.0, true, false, "[-35PI / 6]"},
        {37.0, true, false, "[37PI / 180]"},
        {3.14159265358979323846, false, true, "[180]\xC2\xB0"},
        {3.14159265358979323846 / 2, false, false, "[PI / 2]"},
    };
    for (const Row& row : rows) {
        const MMathList list = angleToMathList(row.angle, row.inDegrees, row.showDegrees);
        EXPECT_EQ(list.typedText(), CString(row.typed)) << row.angle << " " << row.showDegrees;
        ASSERT_EQ(list.itemCount(), row.showDegrees ? 2 : 1);
        if (row.showDegrees) {
            EXPECT_EQ(list.itemAt(0)->fontSize(), 240);
        }
    }
}

TEST(ValueMathListsNumbers, IntegersAndExpressions)
{
    // Nine points read back as 9 * 20 = 180.
    const MMathList integer = integerToMathList(-7, true, 9);
    ASSERT_EQ(integer.itemCount(), 2);
    EXPECT_TRUE(expressionAt(integer, 0)->equalsInteger(-7));
    EXPECT_EQ(itemText(*integer.itemAt(1)), kDegree);
    EXPECT_EQ(integer.itemAt(0)->fontSize(), 180);

    const MExpression angle("x+30");
    const MMathList expression = expressionToMathList(angle, true);
    ASSERT_EQ(expression.itemCount(), 2);
    // The same tree is asked for, not just an equal value: the expression must enter the run
    // without being reordered or simplified.
    EXPECT_TRUE(MExpression::isSameTree(*expressionAt(expression, 0), angle));
    EXPECT_EQ(itemText(*expression.itemAt(1)), kDegree);
    EXPECT_EQ(expressionToMathList(angle, false).itemCount(), 1);
}

// --- Rounded values -----------------------------------------------------------------------------------

TEST(ValueMathListsRounded, ExactValuesAreEquationsAndRoundedOnesApproximations)
{
    // The denominator is the number of steps per unit that the shown value is rounded to, and kind
    // tells whether rounding changed the value.
    struct Row
    {
        const char* expression;
        int denominator;
        bool percent;
        int kind;
        double shown;
    };
    // 2/3 in eighths is 5.33 steps, so 5/8 = 0.625 is shown. With percent, the rounding applies to
    // the percentage: 1/3 in tenths is 33.33, shown as 33.3, whereas rounding the fraction first
    // would give 30.
    const std::vector<Row> rows = {
        {"1/4", 100, false, MathEquation, 0.25},
        {"1/3", 100, false, MathApproximation, 0.33},
        {"2/3", 8, false, MathApproximation, 0.625},
        {"1/4", 100, true, MathEquation, 25},
        {"1/3", 10, true, MathApproximation, 33.3},
        {"7", 100, true, MathEquation, 700},
        {"sqrt(2)", 1000, false, MathApproximation, 1.414},
        {"-5/8", 1000, false, MathEquation, -0.625},
    };
    for (const Row& row : rows) {
        const MExpression expression(row.expression);
        const MMathList list = roundedValueMathList(expression, row.denominator, row.percent);
        ASSERT_EQ(list.itemCount(), row.percent ? 2 : 1) << row.expression;
        ASSERT_EQ(list.itemAt(0)->kind(), row.kind) << row.expression;
        const MEquation* relation = relationAt(list, 0);
        // The left side keeps the expression as it was given, while the rounded number stands on
        // the right.
        EXPECT_TRUE(MExpression::isSameTree(relation->left, expression)) << row.expression;
        double shown = 0.0;
        ASSERT_TRUE(relation->right.evaluate(&shown));
        // Values such as 33.3 and 1.414 have no exact binary form, hence a tolerance instead of
        // equality.
        EXPECT_NEAR(shown, row.shown, 1e-12) << row.expression;
        if (row.percent) {
            EXPECT_EQ(itemText(*list.itemAt(1)), "%");
        }
    }
}

TEST(ValueMathListsRounded, IntegersStandAloneAndExpressionsWithoutAValueSaySo)
{
    // Without percent an integer needs no relation. As a percentage it does: the row "7" above
    // expects an equation whose right side is 700.
    const MMathList integer = roundedValueMathList(MExpression(12), 100, false);
    ASSERT_EQ(integer.itemCount(), 1);
    EXPECT_TRUE(expressionAt(integer, 0)->equalsInteger(12));

    // The message takes the place of the whole run, so no percent sign follows it and the count is
    // 1 in both cases.
    for (bool percent : {false, true}) {
        const MMathList list = roundedValueMathList(MExpression("x+1"), 100, percent);
        ASSERT_EQ(list.itemCount(), 1);
        EXPECT_EQ(itemText(*list.itemAt(0)), "Expression not numeric");
    }
}

// --- Values with a name -------------------------------------------------------------------------------

TEST(ValueMathListsNamed, LetterEqualsValueWithUnit)
{
    struct Row
    {
        double value;
        const char* unit;
        const char* text;
    };
    // Values are written with six significant digits, so 1234567 becomes 1.23457e+06. Value and
    // unit share one item, and an empty unit leaves no trailing space.
    const std::vector<Row> rows = {
        {2.5, "cm", "2.5 cm"},
        {12, "", "12"},
        {0.00001, "m", "1e-05 m"},
        {1234567, kDegree, "1.23457e+06 \xC2\xB0"},
    };
    for (bool unicode : {false, true}) {
        const SymbolModeGuard mode(unicode);
        for (const Row& row : rows) {
            const MMathList list = letterEqualsValueMathList('r', row.value, row.unit);
            ASSERT_EQ(list.itemCount(), 3);
            const MFancyText* letter = fancyTextAt(list, 0);
            ASSERT_NE(letter, nullptr);
            EXPECT_EQ(letter->text(), CString("r"));
            EXPECT_EQ(letter->styleFlags(), MFancyText::StyleItalic);
            EXPECT_EQ(letter->size(), 12);
            EXPECT_EQ(letter->family(), CString(kTimesFamily));

            const MFancyText* equals = fancyTextAt(list, 1);
            ASSERT_NE(equals, nullptr);
            EXPECT_EQ(equals->text(), CString(" = "));
            EXPECT_EQ(equals->styleFlags(), 0);
            // The equals sign changes family with the symbol mode, while the letter keeps the
            // Times family in both.
            EXPECT_EQ(equals->family(), CString(unicode ? kTimesFamily : kSymbolFamily));

            ASSERT_EQ(list.itemAt(2)->kind(), MathText);
            EXPECT_EQ(itemText(*list.itemAt(2)), row.text);
        }
    }
}

TEST(ValueMathListsNamed, AnyItemEqualsValue)
{
    // The caller's item is placed first as it stands; the equals sign and the value follow as
    // items two and three.
    const MMathObject item(MExpression("2x"));
    const MMathList list = itemEqualsValueMathList(item, -3, "");
    ASSERT_EQ(list.itemCount(), 3);
    EXPECT_TRUE(*list.itemAt(0) == item);
    EXPECT_EQ(itemText(*list.itemAt(2)), "-3");
}

// --- Rational root candidates --------------------------------------------------------------------------

TEST(ValueMathListsCandidates, ListsEachCandidateOnceInDivisorOrder)
{
    // Wide enough for one row. The expected strings hold no " | ", so a row break would fail the
    // comparison too.
    constexpr int kWide = 100000;
    struct Row
    {
        const char* polynomial;
        const char* rows;
    };
    // Numerators divide the lowest non-zero coefficient and denominators the leading one, with the
    // denominator varying slowest. A missing constant term puts 0 in front: x^3-4x uses 4 and 1.
    // Like terms count together and signs drop out, so -3x^4+x^2-9x^2 uses 8 and 3.
    const std::vector<Row> rows = {
        {"2x^2-3x+1", "\xC2\xB1 1, \xC2\xB1 1 / 2"},
        {"x^3-4x", "0, \xC2\xB1 1, \xC2\xB1 2, \xC2\xB1 4"},
        // 2/2, 4/2, 2/6 and 4/6 repeat earlier candidates.
        {"6x^2+x+4", "\xC2\xB1 1, \xC2\xB1 2, \xC2\xB1 4, \xC2\xB1 1 / 2, \xC2\xB1 1 / 3, \xC2\xB1 2 / 3, "
                     "\xC2\xB1 4 / 3, \xC2\xB1 1 / 6"},
        {"-3x^4+x^2-9x^2", "0, \xC2\xB1 1, \xC2\xB1 2, \xC2\xB1 4, \xC2\xB1 8, \xC2\xB1 1 / 3, \xC2\xB1 2 / 3, "
                           "\xC2\xB1 4 / 3, \xC2\xB1 8 / 3"},
        // A quotient is replaced by its numerator.
        {"(x^2-9)/(x+5)", "\xC2\xB1 1, \xC2\xB1 3, \xC2\xB1 9"},
    };
    for (const Row& row : rows) {
        const MMathList list = rationalRootCandidatesOf(MExpression(row.polynomial), kWide, kCandidateSize);
        EXPECT_EQ(candidateRows(list), row.rows) << row.polynomial;
    }
}

TEST(ValueMathListsCandidates, NoNonZeroLowerCoefficientGivesZero)
{
    // These have no non-zero coefficient below the leading one. The result is then a plain integer
    // item and not a vertical list, which is why it is read with expressionAt.
    for (const char* polynomial : {"x^3", "5", "0"}) {
        const MMathList list = rationalRootCandidatesOf(MExpression(polynomial), 0, kCandidateSize);
        ASSERT_EQ(list.itemCount(), 1) << polynomial;
        ASSERT_NE(expressionAt(list, 0), nullptr) << polynomial;
        EXPECT_TRUE(expressionAt(list, 0)->equalsInteger(0)) << polynomial;
        EXPECT_EQ(list.itemAt(0)->fontSize(), 200);
    }
}

TEST(ValueMathListsCandidates, SignTextAndSizeFollowTheSizeArgument)
{
    for (bool unicode : {false, true}) {
        const SymbolModeGuard mode(unicode);
        // With both coefficients 1 and no zero asked for, ± 1 is the single candidate, so the sign
        // is the first item of the one row. Size -280 makes it 280 / 20 = 14 points.
        const MMathList list = rationalRootCandidates(1, 1, 0, -280, false);
        EXPECT_EQ(list.itemAt(0)->fontSize(), 280);
        const MVerticalList* rows = verticalListOf(list);
        ASSERT_NE(rows, nullptr);
        ASSERT_EQ(rows->lineCount(), 1);
        const MFancyText* sign = fancyTextAt(rows->line(0), 0);
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->text(), CString("\xC2\xB1 "));
        EXPECT_EQ(sign->size(), 14);
        EXPECT_EQ(sign->family(), CString(unicode ? kTimesFamily : kSymbolFamily));
    }
}

TEST(ValueMathListsCandidates, RowsCloseWithTheCandidateThatPassesTheWidth)
{
    // 360 = 2^3 3^2 5 has 24 divisors: more than one row of two inches.
    struct Row
    {
        int widthLimit;
        int rowWidth;
    };
    // Limits of 0 and 100 are expected to fall back to a row width of 2880, while 101 and 4000 are
    // taken as given, so the rows pin the boundary between 100 and 101.
    for (const Row& row : {Row{0, 2880}, Row{100, 2880}, Row{4000, 4000}, Row{101, 101}}) {
        const MMathList list = rationalRootCandidates(1, 360, row.widthLimit, kCandidateSize, true);
        const MVerticalList* rows = verticalListOf(list);
        ASSERT_NE(rows, nullptr);
        // With a single row the overflow check below would never run, because it leaves out the
        // last row.
        ASSERT_GT(rows->lineCount(), 1) << row.widthLimit;
        int candidates = 0;
        for (int i = 0; i < rows->lineCount(); ++i) {
            // Rows were measured in the default size, before the run's size
            // was set.
            MMathList line(rows->line(i));
            line.setFontSize(0);
            MExtent extent;
            const bool last = i + 1 == rows->lineCount();
            // The last row ends when the candidates run out, so it may be narrower than the limit.
            if (!last) {
                EXPECT_GT(line.measure(extent).width(), row.rowWidth) << row.widthLimit << " row " << i;
            }
            // Without its last candidate (", ", "± ", value) a row fitted.
            if (line.itemCount() > 3) {
                MMathList before(line);
                for (int k = 0; k < 3; ++k)
                    before.removeAt(before.itemCount() - 1);
                // Together with the check above, this fixes the break exactly: a row is still
                // within the limit before its last candidate and beyond it afterwards.
                EXPECT_LE(before.measure(extent).width(), row.rowWidth) << row.widthLimit << " row " << i;
            }
            // Counting over all rows shows that no candidate is lost or doubled at a break: the
            // zero and 24 signed divisors make 1 + 2 * 24 = 49 items besides the commas.
            for (int k = 0; k < line.itemCount(); ++k)
                candidates += itemText(*line.itemAt(k)) == ", " ? 0 : 1;
        }
        // "0" is one item, each ± candidate two.
        EXPECT_EQ(candidates, 1 + 2 * 24) << row.widthLimit;
    }
}

// The polynomial chapter's list: the owner's candidates and rows, with the
// sign in the text family in both symbol modes.
TEST(ValueMathListsCandidates, ChapterListSignIsUnicodeInTheTextFamily)
{
    for (bool unicode : {false, true}) {
        const SymbolModeGuard mode(unicode);
        MMathList chapter;
        rationalRootCandidatesList(chapter, 6, 4, 0, kCandidateSize, true);
        // This compares text alone, so the two lists may differ in the font family of the sign,
        // which is checked separately below.
        EXPECT_EQ(candidateRows(chapter), candidateRows(rationalRootCandidates(6, 4, 0, kCandidateSize, true)));
        const MVerticalList* rows = verticalListOf(chapter);
        ASSERT_NE(rows, nullptr);
        // "0", ", ", then the first "± ".
        const MFancyText* sign = fancyTextAt(rows->line(0), 2);
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->text(), CString("\xC2\xB1 "));
        // The expectation does not depend on the mode, unlike the sign of rationalRootCandidates,
        // which takes the symbol family when the mode is not unicode.
        EXPECT_EQ(sign->family(), CString(kTimesFamily)) << unicode;
    }
}

TEST(ValueMathListsCandidates, ChapterListOfAPolynomialReadsItsCoefficients)
{
    struct Row
    {
        const char* polynomial;
        const char* rows;
    };
    for (const Row& row : {Row{"2x^2-3x+1", "\xC2\xB1 1, \xC2\xB1 1 / 2"},
                           Row{"x^3-4x", "0, \xC2\xB1 1, \xC2\xB1 2, \xC2\xB1 4"}}) {
        MMathList list;
        possibleRationalRootsList(list, MExpression(row.polynomial), 100000, kCandidateSize);
        EXPECT_EQ(candidateRows(list), row.rows) << row.polynomial;
    }
    // No non-zero lower coefficient: the integer 0 alone.
    MMathList zero;
    // The width limit plays no part here, since a lone zero is not laid out in rows.
    possibleRationalRootsList(zero, MExpression("x^3"), 0, kCandidateSize);
    ASSERT_EQ(zero.itemCount(), 1);
    ASSERT_NE(expressionAt(zero, 0), nullptr);
    EXPECT_TRUE(expressionAt(zero, 0)->equalsInteger(0));
}
