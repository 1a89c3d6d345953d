// Numeric intervals (number-line marks) and the interval answers of the
// series questions.

#include "math/display/MExpressionInterval.h"
#include "math/display/MInterval.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "support/ArchiveTestSupport.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Checks all four parts of the state, because a refused pair of bounds has to lose its closed
// flags too and not just its numbers. The label tells the calls apart, since their failures report
// the same lines.
void expectDefault(const MInterval& interval, const char* what)
{
    EXPECT_EQ(interval.lower(), MInterval::kDefaultBound) << what;
    EXPECT_EQ(interval.upper(), MInterval::kDefaultBound) << what;
    EXPECT_FALSE(interval.isLowerClosed()) << what;
    EXPECT_FALSE(interval.isUpperClosed()) << what;
}

// CArchive takes a pointer to a non-const array, so the bytes are copied first. The copy is
// declared before the archive and therefore outlives it.
MInterval loadedInterval(const QByteArray& bytes)
{
    QByteArray data(bytes);
    CArchive ar(&data, CArchive::Load);
    MInterval interval;
    interval.serialize(ar);
    return interval;
}

// Writes the fields directly, so nothing here orders or compares the bounds. They are parsed from
// text, which lets a test give one value in two spellings, such as "2" and "4/2".
MExpressionInterval expressionInterval(const char* lower, const char* upper, bool lowerClosed, bool upperClosed)
{
    MExpressionInterval interval;
    interval.lower = MExpression(lower);
    interval.upper = MExpression(upper);
    interval.lowerClosed = lowerClosed ? 1 : 0;
    interval.upperClosed = upperClosed ? 1 : 0;
    return interval;
}

} // namespace

// --- MInterval --------------------------------------------------------------------------------------

TEST(MIntervalTest, ConstructionKeepsOnlyOrderedBounds)
{
    // The constructor takes the lower flag, the two bounds, then the upper flag, and get() hands
    // them back in that same order. The flag variables start at -1, which neither expected value
    // equals, so a flag that get() left alone would show.
    const MInterval kept(1, -2.5, 3.0, 0);
    int lowerClosed = -1;
    int upperClosed = -1;
    double lower = 0.0;
    double upper = 0.0;
    kept.get(lowerClosed, lower, upper, upperClosed);
    EXPECT_EQ(lowerClosed, 1);
    EXPECT_EQ(lower, -2.5);
    EXPECT_EQ(upper, 3.0);
    EXPECT_EQ(upperClosed, 0);

    // Equal bounds count as ordered: 4.0 to 4.0 is kept with its closed ends and does not fall
    // back to the default.
    const MInterval point(1, 4.0, 4.0, 1);
    EXPECT_EQ(point.lower(), 4.0);
    EXPECT_TRUE(point.isUpperClosed());

    expectDefault(MInterval(), "default");
    // 5.0 to 3.0 is refused as a whole: the bounds are not swapped, and the closed flags passed
    // with them are dropped.
    expectDefault(MInterval(1, 5.0, 3.0, 1), "reversed");
    // Every ordered comparison with a NaN is false, so the order test has to be one that a NaN
    // fails, not one that merely looks for lower > upper.
    expectDefault(MInterval(1, kNaN, 3.0, 1), "not a number");
}

TEST(MIntervalTest, EqualityComparesBoundsExactlyAndFlagsAsTruthValues)
{
    struct Row
    {
        MInterval a;
        MInterval b;
        bool equal;
        const char* what;
    };
    // Flags 1 and 7 both mean closed, so they compare equal. nextafter(1.0, 2.0) is the very next
    // double above 1.0, about 2.2e-16 away, so a comparison with even a small tolerance would fail
    // the last row.
    const std::vector<Row> rows = {
        {MInterval(1, 0.0, 1.0, 0), MInterval(1, 0.0, 1.0, 0), true, "same"},
        {MInterval(1, 0.0, 1.0, 0), MInterval(7, 0.0, 1.0, 0), true, "any non-zero flag is closed"},
        {MInterval(1, 0.0, 1.0, 0), MInterval(0, 0.0, 1.0, 0), false, "lower flag"},
        {MInterval(1, 0.0, 1.0, 0), MInterval(1, 0.0, 1.0, 1), false, "upper flag"},
        {MInterval(1, 0.0, 1.0, 0), MInterval(1, 0.0, std::nextafter(1.0, 2.0), 0), false, "exact bounds"},
    };
    for (const Row& row : rows) {
        // The second check swaps the operands and uses the operator, so each row also covers
        // symmetry and the agreement of equals() with ==.
        EXPECT_EQ(row.a.equals(row.b), row.equal) << row.what;
        EXPECT_EQ(row.b == row.a, row.equal) << row.what;
    }
}

TEST(MIntervalTest, RecordRoundTripsAndIsCheckedOnLoading)
{
    MInterval original(1, -0.25, 7.5, 0);
    const QByteArray bytes = serializedBytes(original);
    // The record is the schema, both bounds, then both flags. This differs from the constructor's
    // order, where the flags enclose the bounds.
    const QByteArray expected = storeToBytes([](CArchive& ar) {
        ar.writeInt(1);
        ar.writeDouble(-0.25);
        ar.writeDouble(7.5);
        ar.writeInt(1);
        ar.writeInt(0);
    });
    EXPECT_EQ(bytes, expected);
    MInterval back = loadedInterval(bytes);
    EXPECT_TRUE(back.equals(original));
    EXPECT_EQ(serializedBytes(back), bytes);

    // A file is not trusted to keep the bounds in order.
    const QByteArray reversed = storeToBytes([](CArchive& ar) {
        // Loading follows the constructor's rule: 9.0 before 2.0 gives the open default interval,
        // although both flags are stored as 1.
        ar.writeInt(1);
        ar.writeDouble(9.0);
        ar.writeDouble(2.0);
        ar.writeInt(1);
        ar.writeInt(1);
    });
    expectDefault(loadedInterval(reversed), "reversed record");

    // The record ends after its schema number, so the refusal has to come from that number, before
    // any bound is read.
    QByteArray newer = storeToBytes([](CArchive& ar) { ar.writeInt(MInterval::kSchema + 1); });
    CArchive ar(&newer, CArchive::Load);
    // Starts with values other than the defaults, so a load that reset the object before throwing
    // would be noticed below.
    MInterval untouched(1, 1.0, 2.0, 1);
    EXPECT_THROW(untouched.serialize(ar), MLoadingFutureVersionException);
    EXPECT_TRUE(untouched.equals(MInterval(1, 1.0, 2.0, 1)));

    const CRuntimeClass* record = findRuntimeClass("MInterval");
    // Compares addresses: the registry must hand out the class's own static record. It is an
    // ASSERT because the pointer is dereferenced next.
    ASSERT_EQ(record, &MInterval::classRecord);
    EXPECT_EQ(std::string(record->baseClassName().data()), "CObject");
    EXPECT_EQ(record->schema(), 1);
    // The caller owns what createObject() returns. It comes back as a CObject, hence the cast
    // before its bounds can be checked.
    std::unique_ptr<CObject> made(record->createObject());
    expectDefault(*static_cast<MInterval*>(made.get()), "factory");
}

// --- MExpressionInterval ------------------------------------------------------------------------------

TEST(MExpressionIntervalTest, DefaultIsZeroToZeroOpen)
{
    const MExpressionInterval interval;
    EXPECT_TRUE(interval.lower == MExpression(0));
    EXPECT_TRUE(interval.upper == MExpression(0));
    EXPECT_EQ(interval.lowerClosed, 0);
    EXPECT_EQ(interval.upperClosed, 0);
}

TEST(MExpressionIntervalTest, BracketsFollowTheClosedEnds)
{
    struct Row
    {
        bool lowerClosed;
        bool upperClosed;
        int style;
    };
    // The two flags act independently, so all four combinations are listed; the mixed ones open
    // with one kind of bracket and close with the other.
    const std::vector<Row> rows = {
        {true, true, MVerticalList::SquareBrackets},
        {true, false, MVerticalList::SquareThenRound},
        {false, true, MVerticalList::RoundThenSquare},
        {false, false, MVerticalList::Parentheses},
    };
    for (const Row& row : rows) {
        // The bounds must differ here, since equal bounds produce no brackets at all.
        const MVerticalList list = expressionInterval("0", "1", row.lowerClosed, row.upperClosed).toVerticalList();
        EXPECT_EQ(list.bracketStyle(), row.style) << row.lowerClosed << row.upperClosed;
        // The counts are asserted before the indexed access that depends on them.
        ASSERT_EQ(list.lineCount(), 1);
        const MMathList& line = list.line(0);
        ASSERT_EQ(line.itemCount(), 3);
        EXPECT_TRUE(*line.itemAt(0) == MMathObject(MExpression(0)));
        EXPECT_TRUE(*line.itemAt(1) == MMathObject(", "));
        EXPECT_TRUE(*line.itemAt(2) == MMathObject(MExpression(1)));
    }
}

TEST(MExpressionIntervalTest, EqualBoundsShowTheOneValue)
{
    // "4/2" equals "2" by value though not by spelling, and that is enough to collapse the
    // interval. The flags, here closed and open, then have no effect on the brackets.
    const MVerticalList list = expressionInterval("2", "4/2", true, false).toVerticalList();
    EXPECT_EQ(list.bracketStyle(), MVerticalList::NoBrackets);
    ASSERT_EQ(list.lineCount(), 1);
    const MMathList& line = list.line(0);
    ASSERT_EQ(line.itemCount(), 1);
    ASSERT_EQ(line.itemAt(0)->kind(), MathSolutionSet);
    // static_cast checks nothing at run time, so the kind is asserted first.
    const auto* set = static_cast<const MSolutionSet*>(line.itemAt(0)->payload());
    ASSERT_EQ(set->count(), 1);
    MExpression value;
    ASSERT_TRUE(set->solutionAt(0, value));
    EXPECT_TRUE(value == MExpression(2));
}

TEST(MExpressionIntervalTest, MathListHoldsTheVerticalList)
{
    const MMathList run = expressionInterval("-1", "3", false, true).toMathList();
    ASSERT_EQ(run.itemCount(), 1);
    ASSERT_EQ(run.itemAt(0)->kind(), MathVerticalList);
    const auto* list = static_cast<const MVerticalList*>(run.itemAt(0)->payload());
    EXPECT_EQ(list->bracketStyle(), MVerticalList::RoundThenSquare);
    // The list inside the run must be the same one that toVerticalList() gives for an equal
    // interval.
    EXPECT_TRUE(list->equals(expressionInterval("-1", "3", false, true).toVerticalList()));
    MExtent extent;
    EXPECT_GT(const_cast<MMathList&>(run).measure(extent).width(), 0);
}
