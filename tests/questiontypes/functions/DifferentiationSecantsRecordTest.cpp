// The average-rates type's saved record: its layout, the values it
// refuses, the repair of a record without a kind of function, the answer
// formats it takes and a document round trip with its planes.

#include "core/CArchive.h"
#include "core/MException.h"
#include "model/MDocument.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/functions/MDifferentiationSecantsZPCGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

namespace secantsrecordtest {

using Generator = MDifferentiationSecantsZPCGenerator;
using Values = MDifferentiationSecantsZPCOptionValues;

// Options whose saved order shows: every int differs from its default
// and from its neighbours where it can.
Values distinctOptions()
{
    Values values;
    values.m_bMultipleChoice = 1;
    values.m_nNotation = Values::NotationEither;
    values.m_nReserved = 77;
    values.m_bIncludeQuadratic = 0;
    values.m_bIncludeRational = 1;
    values.m_bProvideGraph = 1;
    values.m_bProvideFunction = 0;
    values.m_nComplexity = Values::SecantLine;
    return values;
}

// The type's part of the record as the layout gives it: the complexity is
// written before the function-graph flag.
QByteArray ownPart(int32_t schema, const Values& v)
{
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        for (int value : {v.m_bMultipleChoice, v.m_nNotation, v.m_nReserved, v.m_bIncludeQuadratic,
                          v.m_bIncludeRational, v.m_bProvideGraph, v.m_nComplexity, v.m_bProvideFunction})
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

TEST(DifferentiationSecantsRecordTest, TheRecordIsTheSchemaThenEightIntsWithTheComplexityBeforeTheFunctionFlag)
{
    Generator set;
    ASSERT_TRUE(set.setOptionValues(distinctOptions()));
    EXPECT_EQ(set.settingsFingerprint(), ownPart(1, distinctOptions()));
    EXPECT_TRUE(serializedBytes(set).endsWith(ownPart(1, distinctOptions())));
}

TEST(DifferentiationSecantsRecordTest, ARecordReopensWithEqualOptionsInTheSetAndItsPanel)
{
    Generator source;
    ASSERT_TRUE(source.setOptionValues(distinctOptions()));
    Generator reopened;
    load(reopened, serializedBytes(source));
    EXPECT_TRUE(reopened.savedOptions() == source.savedOptions());
    EXPECT_TRUE(reopened.liveOptions() == source.savedOptions());
    // The panel, made later, shows what was loaded.
    MDifferentiationSecantsZPCOptions* panel = reopened.options();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(static_cast<const Values&>(*panel) == source.savedOptions());
    EXPECT_EQ(serializedBytes(reopened), serializedBytes(source));
}

// A value outside its range would pick a notation, a problem or a flag
// that no control offers; the record is refused and the set keeps its
// options.
TEST(DifferentiationSecantsRecordTest, AValueOutOfRangeOrANewerSchemaIsRefusedLeavingTheOptions)
{
    struct Case
    {
        const char* what;
        int32_t schema;
        int Values::*field;
        int value;
    };
    const Case cases[] = {
        {"newer schema", 2, &Values::m_nNotation, 1},
        {"notation 3", 1, &Values::m_nNotation, 3},
        {"notation -1", 1, &Values::m_nNotation, -1},
        {"complexity 2", 1, &Values::m_nComplexity, 2},
        {"complexity -1", 1, &Values::m_nComplexity, -1},
        {"quadratic 2", 1, &Values::m_bIncludeQuadratic, 2},
        {"rational -1", 1, &Values::m_bIncludeRational, -1},
        {"blank graph 2", 1, &Values::m_bProvideGraph, 2},
        {"function graph 5", 1, &Values::m_bProvideFunction, 5},
        {"multiple choice 2", 1, &Values::m_bMultipleChoice, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Generator set;
        const QByteArray before = set.settingsFingerprint();
        Values values = distinctOptions();
        values.*c.field = c.value;
        const QByteArray bytes = withOwnPart(set, ownPart(c.schema, values));
        if (c.schema > 1)
            EXPECT_THROW(load(set, bytes), MLoadingFutureVersionException);
        else
            EXPECT_THROW(load(set, bytes), MArchiveValueOutOfRange);
        EXPECT_EQ(set.settingsFingerprint(), before);
        EXPECT_TRUE(set.liveOptions() == Values());
    }
}

TEST(DifferentiationSecantsRecordTest, TheReservedIntIsKeptWhateverItHolds)
{
    for (int reserved : {0, -5, 123456}) {
        SCOPED_TRACE(reserved);
        Values values = distinctOptions();
        values.m_nReserved = reserved;
        Generator set;
        load(set, withOwnPart(set, ownPart(1, values)));
        EXPECT_EQ(set.savedOptions().m_nReserved, reserved);
        EXPECT_EQ(set.settingsFingerprint(), ownPart(1, values));
    }
}

// With neither kind of function a record asks for nothing; it is given
// the quadratics, as the panel gives them when the last box is unchecked.
TEST(DifferentiationSecantsRecordTest, ARecordWithoutAKindOfFunctionIsGivenTheQuadratics)
{
    Values values = distinctOptions();
    values.m_bIncludeQuadratic = 0;
    values.m_bIncludeRational = 0;
    Generator set;
    load(set, withOwnPart(set, ownPart(1, values)));
    Values expected = values;
    expected.m_bIncludeQuadratic = 1;
    EXPECT_TRUE(set.savedOptions() == expected);
    EXPECT_TRUE(set.liveOptions() == expected);
    EXPECT_EQ(set.settingsFingerprint(), ownPart(1, expected));
}

TEST(DifferentiationSecantsRecordTest, OnlyTheTwoAnswerFormatsAreTaken)
{
    Generator set;
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.savedOptions().m_bMultipleChoice, 1);
    EXPECT_EQ(set.liveOptions().m_bMultipleChoice, 1);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kFreeResponse));
    EXPECT_EQ(set.savedOptions().m_bMultipleChoice, 0);
    EXPECT_EQ(set.liveOptions().m_bMultipleChoice, 0);
    const QByteArray before = set.settingsFingerprint();
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_EQ(set.settingsFingerprint(), before);
}

// Both planes stay with each question in a saved assignment, and the
// prompts and answers read back the same.
TEST(DifferentiationSecantsRecordTest, ASetWithItsPlanesReopensInADocument)
{
    auto set = std::make_unique<Generator>();
    Values values;
    values.m_bIncludeRational = 1;
    values.m_bProvideGraph = 1;
    values.m_nComplexity = Values::SecantLine;
    ASSERT_TRUE(set->setOptionValues(values));
    set->pushOptions();
    threadSrand(11);
    std::vector<CString> prompts;
    for (int i = 0; i < 6; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        prompts.push_back(question->prompt().typedText());
        ASSERT_TRUE(set->addQuestion(question));
    }
    MDocument document;
    document.appendSet(std::move(set));
    QByteArray image;
    ASSERT_TRUE(document.saveToBytes(image));
    MDocument reopened;
    ASSERT_TRUE(reopened.loadFromBytes(image));
    MGenerator* back = reopened.setAt(0);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->questionCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(back->questionAt(i)->prompt().typedText(), prompts[size_t(i)]);
        EXPECT_NE(back->questionAt(i)->workShape(), nullptr);
        EXPECT_NE(back->questionAt(i)->answerShape(), nullptr);
    }
    auto* typed = dynamic_cast<Generator*>(back);
    ASSERT_NE(typed, nullptr);
    EXPECT_TRUE(typed->savedOptions() == values);
}

// Every preset in both formats: the set builds questions, and saved and
// reopened it has the same options, in the set and in its panel.
TEST(DifferentiationSecantsRecordTest, EveryPresetAndFormatGeneratesAndReopensWithEqualOptions)
{
    using Preset = void (MDifferentiationSecantsZPCOptions::*)();
    const std::pair<const char*, Preset> presets[] = {
        {"easy", &MDifferentiationSecantsZPCOptions::setEasyOptions},
        {"medium", &MDifferentiationSecantsZPCOptions::setMediumOptions},
        {"hard", &MDifferentiationSecantsZPCOptions::setHardOptions},
    };
    for (const auto& [name, preset] : presets) {
        for (int format : {MQuestion::kMultipleChoice, MQuestion::kFreeResponse}) {
            SCOPED_TRACE(testing::Message() << name << " " << format);
            Generator set;
            MDifferentiationSecantsZPCOptions* panel = set.options();
            ASSERT_NE(panel, nullptr);
            (panel->*preset)();
            ASSERT_TRUE(set.pullOptions());
            ASSERT_TRUE(set.setAnswerFormat(format));
            threadSrand(uint32_t(format));
            for (int i = 0; i < 5; ++i) {
                std::unique_ptr<MExpQuestion> question = set.makeQuestion();
                ASSERT_NE(question, nullptr);
                EXPECT_EQ(question->answerFormat(), format);
                ASSERT_TRUE(set.addQuestion(question));
            }
            Generator reopened;
            load(reopened, serializedBytes(set));
            EXPECT_TRUE(reopened.savedOptions() == set.savedOptions());
            EXPECT_TRUE(static_cast<const Values&>(*reopened.options()) == set.savedOptions());
            EXPECT_EQ(reopened.questionCount(), 5);
        }
    }
}

} // namespace secantsrecordtest
