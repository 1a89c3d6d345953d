// The extrema type's saved record, its refusals, the intervals variant and
// the panel: defaults, presets, bindings and the variant's opening choice.

#include "core/CArchive.h"
#include "core/CObject.h"
#include "core/MException.h"
#include "model/MDocument.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/functions/MExtremaIncreaseDecreaseGenerator.h"
#include "questiontypes/functions/MExtremaIncreaseDecreaseOptions.h"
#include "support/ArchiveTestSupport.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace extremarecordtest {

using Set = MExtremaIncreaseDecreaseGenerator;
using Values = MExtremaIncreaseDecreaseOptionValues;
using Ints = std::array<int, Set::kOptionCount>;

// Options whose saved order shows: every field differs from its neighbour
// and from its default.
constexpr Ints kDistinct = {1, 2, 0, 1, 1, 2};

// Writes a record by hand, the schema number and then the six values in option order, so the
// expected bytes do not come from the set's own saving code.
QByteArray ownPart(int32_t schema, const Ints& values)
{
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        for (int value : values)
            ar.writeInt(value);
    });
}

// Puts another own part in place of the set's. The options are the last bytes of the saved set and
// equal its settings fingerprint, so cutting off that many bytes leaves the common part whole. The
// expectation guards this, since otherwise the cut would fall in the wrong place.
QByteArray withOwnPart(Set& set, const QByteArray& own)
{
    QByteArray bytes = serializedBytes(set);
    const QByteArray current = set.settingsFingerprint();
    EXPECT_TRUE(bytes.endsWith(current));
    return bytes.left(bytes.size() - current.size()) + own;
}

// Takes the bytes by value because the archive wants a pointer to an array it may change; the
// caller's copy stays untouched.
void load(CObject& set, QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

// The stored options, the live options and the saved record must agree from the start, before
// anything is set or pushed. The third value is the only 1: all problems have extrema by default.
TEST(ExtremaIncreaseDecreaseRecordTest, ANewSetAsksForRelativeExtremaOfGraphsInFreeResponse)
{
    Set set;
    EXPECT_EQ(set.optionValues(), (Ints{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(set.liveOptions().values(), set.optionValues());
    EXPECT_EQ(set.settingsFingerprint(), ownPart(1, {0, 0, 1, 0, 0, 0}));
}

TEST(ExtremaIncreaseDecreaseRecordTest, TheRecordIsTheSchemaThenTheSixOptionsAndReopensEqual)
{
    Set source;
    ASSERT_TRUE(source.setOptionValues(kDistinct));
    EXPECT_TRUE(serializedBytes(source).endsWith(ownPart(1, kDistinct)));
    Set reopened;
    load(reopened, serializedBytes(source));
    EXPECT_EQ(reopened.optionValues(), kDistinct);
    // Nothing was pushed on the reopened set, so loading has to bring the live options into line
    // by itself.
    EXPECT_EQ(reopened.liveOptions().values(), kDistinct);
    EXPECT_EQ(serializedBytes(reopened), serializedBytes(source));
}

// Values out of their ranges would index the tables of texts and choose
// no family; a newer schema is refused as such. Either way the set keeps
// the options it had.
TEST(ExtremaIncreaseDecreaseRecordTest, ANewerSchemaOrAValueOutOfRangeIsRefusedLeavingTheOptions)
{
    struct Case
    {
        int32_t schema;
        Ints values;
        bool future;
    };
    // The first row has values that schema 1 accepts, so only its schema number can cause the
    // refusal. Each other row takes the default options and puts one value out of range: the
    // first, third and fourth allow 0 to 1, the rest 0 to 2.
    const Case cases[] = {
        {2, kDistinct, true},          {1, {2, 0, 1, 0, 0, 0}, false}, {1, {0, 3, 1, 0, 0, 0}, false},
        {1, {0, -1, 1, 0, 0, 0}, false}, {1, {0, 0, 2, 0, 0, 0}, false}, {1, {0, 0, 1, -1, 0, 0}, false},
        {1, {0, 0, 1, 0, 3, 0}, false}, {1, {0, 0, 1, 0, 0, 3}, false}, {1, {0, 0, 1, 0, 0, -7}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.schema << " " << c.values[1] << c.values[2] << c.values[4]);
        Set set;
        // Starts from options that are neither the defaults nor those of a row below, so a load
        // that reset the set or kept part of the refused record would be noticed.
        ASSERT_TRUE(set.setOptionValues({0, 1, 0, 1, 2, 1}));
        set.pushOptions();
        const QByteArray before = set.settingsFingerprint();
        const QByteArray bytes = withOwnPart(set, ownPart(c.schema, c.values));
        // The two refusals are told apart by their exception types, so a newer record is not
        // reported as a damaged one.
        if (c.future)
            EXPECT_THROW(load(set, bytes), MLoadingFutureVersionException);
        else
            EXPECT_THROW(load(set, bytes), MArchiveValueOutOfRange);
        EXPECT_EQ(set.settingsFingerprint(), before);
        EXPECT_EQ(set.liveOptions().values(), (Ints{0, 1, 0, 1, 2, 1}));
    }
}

// The unknown format 10 is tried once with the flag at 0 and once at 1, which shows that a refusal
// keeps the flag and does not merely clear it. No options are pushed in between: an accepted
// format must reach the live options at once.
TEST(ExtremaIncreaseDecreaseRecordTest, TheAnswerFormatSetsTheMultipleChoiceFlagOnlyForItsTwoFormats)
{
    Set set;
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_EQ(set.optionValues()[0], 0);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.optionValues()[0], 1);
    EXPECT_EQ(set.liveOptions().m_bMultipleChoice, 1);
    EXPECT_EQ(set.spaceTrailing(), Set::kMultipleChoiceSpacing);
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_EQ(set.optionValues()[0], 1);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kFreeResponse));
    EXPECT_EQ(set.liveOptions().m_bMultipleChoice, 0);
}

// Makes an object from its class name alone, through the runtime class records. An unknown name
// gives null, which the caller's cast passes on to its assertion.
std::unique_ptr<CObject> created(const char* className)
{
    const CRuntimeClass* record = findRuntimeClass(CString(className));
    return std::unique_ptr<CObject>(record ? record->createObject() : nullptr);
}

// Follows the variant from creation through a question, a saved document and its reopening. Its
// options differ from those of the plain set only in the last value.
TEST(ExtremaIncreaseDecreaseRecordTest, TheVariantAsksForIntervalsAndReopensAsItself)
{
    std::unique_ptr<CObject> object = created("MFunctionsIncreaseDecreaseGenerator");
    auto* variant = dynamic_cast<Set*>(object.get());
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->optionValues(), (Ints{0, 0, 1, 0, 0, Values::FindIntervals}));
    EXPECT_EQ(variant->liveOptions().m_nFind, Values::FindIntervals);
    threadSrand(5);
    std::unique_ptr<MExpQuestion> question = variant->generateQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(variant->description(), CString("Approximating Intervals of Increase/Decrease"));
    variant->addQuestion(question);

    MDocument document;
    // Ownership passes to the document here. The cast down to the generator is sound because the
    // dynamic cast above has already succeeded on the same object.
    document.appendSet(std::unique_ptr<MGenerator>(static_cast<MGenerator*>(object.release())));
    QByteArray image;
    ASSERT_TRUE(document.saveToBytes(image));
    MDocument reopened;
    ASSERT_TRUE(reopened.loadFromBytes(image));
    auto* back = dynamic_cast<Set*>(reopened.setAt(0));
    ASSERT_NE(back, nullptr);
    // The cast to Set would succeed for the plain type as well, so only the class name shows that
    // the variant came back as itself.
    EXPECT_EQ(back->runtimeClass()->name(), CString("MFunctionsIncreaseDecreaseGenerator"));
    EXPECT_EQ(back->optionValues()[5], Values::FindIntervals);
    EXPECT_EQ(back->questionCount(), 1);
    // Its panel opens with the intervals chosen.
    MExtremaIncreaseDecreaseOptions* panel = back->options();
    ASSERT_NE(panel, nullptr);
    // The order matters: the options are pushed first, then updateData(false) carries the panel's
    // values to its buttons, which are read next.
    back->pushOptions();
    panel->updateData(false);
    EXPECT_TRUE(panel->findChild<QRadioButton*>(QStringLiteral("radioButtonFindIntervals"))->isChecked());
}

// Covers both directions of the exchange: updateData(false) sets the controls from the values,
// updateData(true) reads the controls back into them.
TEST(ExtremaIncreaseDecreaseRecordTest, APanelShowsItsDefaultsAndTakesItsControls)
{
    MExtremaIncreaseDecreaseOptions panel;
    panel.updateData(false);
    const auto radio = [&](const char* name) { return panel.findChild<QRadioButton*>(QLatin1String(name)); };
    const auto box = [&](const char* name) { return panel.findChild<QCheckBox*>(QLatin1String(name)); };
    EXPECT_TRUE(radio("IDC_FORMATY")->isChecked());
    EXPECT_TRUE(radio("radioButtonGivenGraph")->isChecked());
    EXPECT_TRUE(radio("radioButtonFindExtrema")->isChecked());
    EXPECT_TRUE(box("checkBoxAllHaveExtrema")->isChecked());
    EXPECT_FALSE(box("checkBoxDifferentiateExtrema")->isChecked());

    // The six changes move each option off its default, so a control bound to the wrong value, or
    // to none, changes the result {1, 2, 0, 1, 1, 2}.
    radio("IDC_FORMATBOTH")->setChecked(true);
    box("checkBoxAllHaveExtrema")->setChecked(false);
    box("checkBoxDifferentiateExtrema")->setChecked(true);
    radio("radioButtonGivenEquation")->setChecked(true);
    radio("radioButtonFindBoth")->setChecked(true);
    radio("multipleChoice")->setChecked(true);
    panel.updateData(true);
    EXPECT_EQ(panel.values(), (Ints{1, 2, 0, 1, 1, 2}));
}

TEST(ExtremaIncreaseDecreaseRecordTest, EachPresetAsksOfAGraphWithExtremaAndLeavesNotationAndFormat)
{
    struct Case
    {
        void (MExtremaIncreaseDecreaseOptions::*preset)();
        int find;
    };
    const Case cases[] = {{&MExtremaIncreaseDecreaseOptions::setEasyOptions, Values::FindExtrema},
                          {&MExtremaIncreaseDecreaseOptions::setMediumOptions, Values::FindIntervals},
                          {&MExtremaIncreaseDecreaseOptions::setHardOptions, Values::FindBoth}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.find);
        MExtremaIncreaseDecreaseOptions panel;
        // Sets the members away from most defaults before the preset runs. The absolute and given
        // options must then come down from 1 to 0, while the answer format must stay at 1.
        for (int* member : panel.optionMembers())
            *member = 1;
        // Notation gets 2, which is neither its default 0 nor the 1 just written, so finding it
        // unchanged shows that the preset leaves it alone.
        panel.m_nNotation = Values::NotationEither;
        (panel.*c.preset)();
        EXPECT_EQ(panel.values(), (Ints{1, Values::NotationEither, 1, 0, Values::GivenGraph, c.find}));
    }
}

} // namespace extremarecordtest
