// The limits-at-infinity type's saved record: its layout, the older layout
// without the function-graph flag, the values it refuses and the answer
// formats it takes.

#include "core/CArchive.h"
#include "core/MException.h"
#include "model/MExpQuestion.h"
#include "questiontypes/limits/MLimitsAtInfinityZPCGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace limitsinfrecordtest {

using Generator = MLimitsAtInfinityZPCGenerator;
using Values = MLimitsAtInfinityZPCOptionValues;

// Options whose saved order shows: neighbours differ where flags can.
Values distinctOptions()
{
    Values values;
    values.m_bMultipleChoice = 1;
    values.m_nReserved = 77;
    values.m_bBlankGraph = 1;
    values.m_bRationalL = 0;
    values.m_bQuotientL = 1;
    values.m_bLogeL = 0;
    values.m_bTrigL = 1;
    values.m_bPolyI = 0;
    values.m_bRationalI = 1;
    values.m_bLogeI = 0;
    values.m_bTrigI = 1;
    values.m_bTrigO = 0;
    values.m_bFunctionGraph = 0;
    return values;
}

// The type's part of the record as the layout gives it: schema 1 stops
// before the function-graph flag.
QByteArray ownPart(int32_t schema, const Values& v)
{
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        std::vector<int> ints = {v.m_bMultipleChoice, v.m_nReserved, v.m_bBlankGraph, v.m_bRationalL,
                                 v.m_bQuotientL,      v.m_bLogeL,    v.m_bTrigL,      v.m_bPolyI,
                                 v.m_bRationalI,      v.m_bLogeI,    v.m_bTrigI,      v.m_bTrigO};
        if (schema >= 2)
            ints.push_back(v.m_bFunctionGraph);
        for (int value : ints)
            ar.writeInt(value);
    });
}

QByteArray withOwnPart(Generator& set, const QByteArray& own)
{
    QByteArray bytes = serializedBytes(set);
    const QByteArray current = set.settingsFingerprint();
    EXPECT_TRUE(bytes.endsWith(current));
    return bytes.left(bytes.size() - current.size()) + own;
}

void load(Generator& set, QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

TEST(LimitsAtInfinityRecordTest, TheRecordIsSchemaTwoThenThirteenIntsWithTheFunctionGraphLast)
{
    Generator set;
    Values values = distinctOptions();
    values.m_bFunctionGraph = 1;
    ASSERT_TRUE(set.setOptionValues(values));
    EXPECT_EQ(set.settingsFingerprint(), ownPart(2, values));
    Generator reopened;
    load(reopened, serializedBytes(set));
    EXPECT_TRUE(reopened.savedOptions() == values);
    EXPECT_TRUE(reopened.liveOptions() == values);
    EXPECT_TRUE(static_cast<const Values&>(*reopened.options()) == values);
}

// A record of the first schema had no function-graph flag: its plane
// showed the function exactly when a plane was asked for.
TEST(LimitsAtInfinityRecordTest, AFirstSchemaRecordTakesTheFunctionGraphFromTheBlankGraph)
{
    for (int blank : {0, 1}) {
        SCOPED_TRACE(blank);
        Values values = distinctOptions();
        values.m_bBlankGraph = blank;
        values.m_bFunctionGraph = 1 - blank;
        Generator set;
        load(set, withOwnPart(set, ownPart(1, values)));
        Values expected = values;
        expected.m_bFunctionGraph = blank;
        EXPECT_TRUE(set.savedOptions() == expected);
        EXPECT_TRUE(set.liveOptions() == expected);
        // Saved again, it is written in the current layout.
        EXPECT_EQ(set.settingsFingerprint(), ownPart(2, expected));
    }
}

// A flag read from a file that is neither 0 nor 1 would be a box no panel
// can show; the record is refused and the set keeps its options.
TEST(LimitsAtInfinityRecordTest, AFlagOutOfRangeOrANewerSchemaIsRefusedLeavingTheOptions)
{
    struct Case
    {
        const char* what;
        int32_t schema;
        int Values::*field;
        int value;
    };
    const Case cases[] = {
        {"newer schema", 3, &Values::m_bRationalL, 1},
        {"multiple choice 2", 2, &Values::m_bMultipleChoice, 2},
        {"blank graph -1", 2, &Values::m_bBlankGraph, -1},
        {"function graph 2", 2, &Values::m_bFunctionGraph, 2},
        {"rational 5", 2, &Values::m_bRationalL, 5},
        {"oscillating -3", 2, &Values::m_bTrigO, -3},
        {"trig infinite 2 in schema 1", 1, &Values::m_bTrigI, 2},
        {"blank graph 9 in schema 1", 1, &Values::m_bBlankGraph, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Generator set;
        const QByteArray before = set.settingsFingerprint();
        Values values = distinctOptions();
        values.*c.field = c.value;
        const QByteArray bytes = withOwnPart(set, ownPart(c.schema, values));
        if (c.schema > 2) {
            EXPECT_THROW(load(set, bytes), MLoadingFutureVersionException);
        } else {
            EXPECT_THROW(load(set, bytes), MArchiveValueOutOfRange);
        }
        EXPECT_EQ(set.settingsFingerprint(), before);
        EXPECT_TRUE(set.liveOptions() == Values());
    }
}

TEST(LimitsAtInfinityRecordTest, TheReservedIntIsKeptWhateverItHolds)
{
    for (int reserved : {0, -5, 123456}) {
        SCOPED_TRACE(reserved);
        Values values = distinctOptions();
        values.m_nReserved = reserved;
        Generator set;
        load(set, withOwnPart(set, ownPart(2, values)));
        EXPECT_EQ(set.savedOptions().m_nReserved, reserved);
        EXPECT_EQ(set.settingsFingerprint(), ownPart(2, values));
    }
}

// A record without a kind is kept as written: its questions fall back on
// rational functions with a limit (see the questions' tests).
TEST(LimitsAtInfinityRecordTest, ARecordWithoutAKindLoadsAsWritten)
{
    Values values = distinctOptions();
    for (int* flag : values.kindMembers())
        *flag = 0;
    Generator set;
    load(set, withOwnPart(set, ownPart(2, values)));
    EXPECT_TRUE(set.savedOptions() == values);
}

TEST(LimitsAtInfinityRecordTest, OnlyTheTwoAnswerFormatsAreTakenWithTheirSpacing)
{
    Generator set;
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.savedOptions().m_bMultipleChoice, 1);
    EXPECT_EQ(set.liveOptions().m_bMultipleChoice, 1);
    EXPECT_EQ(set.spaceTrailing(), 400);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kFreeResponse));
    EXPECT_EQ(set.savedOptions().m_bMultipleChoice, 0);
    EXPECT_EQ(set.liveOptions().m_bMultipleChoice, 0);
    EXPECT_EQ(set.spaceTrailing(), 1300);
    const QByteArray before = set.settingsFingerprint();
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_EQ(set.settingsFingerprint(), before);
    EXPECT_EQ(set.spaceTrailing(), 1300);
}

} // namespace limitsinfrecordtest
