// The options panel of the power-functions type: its boxes and fields, the
// boxes it keeps checked or disables, and the presets.

#include "model/OvForm.h"
#include "questiontypes/functions/MPowerFunctionsGenerator.h"
#include "questiontypes/functions/MPowerFunctionsOptions.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <array>

// Named: the suite's sources share one unity build.
namespace powerfunctionspaneltest {

using Fields = MPowerFunctionsOptionFields;
using Panel = MPowerFunctionsOptions;

// GoogleTest makes a new fixture for each test, so each one starts from a new set with default
// options. The panel is reached through that set and must not be used beyond it.
class PowerFunctionsOptionsTest : public ::testing::Test
{
protected:
    Panel& panel() { return *m_set.options(); }
    QCheckBox* box(const char* name) { return panel().findChild<QCheckBox*>(QLatin1String(name)); }
    // Filling the boxes is not enough: optionsChanged then applies the rules that check, uncheck
    // and disable boxes. Tests that click start from here so the panel is already consistent.
    void show()
    {
        panel().updateData(false);
        panel().optionsChanged();
    }

    MPowerFunctionsGenerator m_set;
};

TEST_F(PowerFunctionsOptionsTest, EveryBoxExchangesItsOwnField)
{
    const Fields defaults;
    for (const Fields::Member& member : Fields::members()) {
        SCOPED_TRACE(member.control);
        ASSERT_NE(box(member.control), nullptr);
        ASSERT_NE(panel().record(member.control), nullptr);
        // Assigning through the base type resets the flags alone and leaves the rest of the panel
        // untouched.
        static_cast<Fields&>(panel()) = defaults;
        // One flag differs from the defaults at a time and all the boxes are compared. A box tied
        // to the wrong field, or two boxes sharing one, would show up.
        panel().*member.flag = !(defaults.*member.flag);
        panel().updateData(false);
        for (const Fields::Member& other : Fields::members())
            EXPECT_EQ(box(other.control)->isChecked(), panel().*other.flag) << other.control;
        // Now the other direction: the box goes back to its default and updateData(true) has to
        // carry that into the field.
        box(member.control)->setChecked(defaults.*member.flag);
        panel().updateData(true);
        EXPECT_EQ(panel().*member.flag, defaults.*member.flag);
    }
}

TEST_F(PowerFunctionsOptionsTest, TheLastExponentAndTheLastPartAreCheckedAgainAtOnce)
{
    show();
    EXPECT_TRUE(box("checkBoxProvideGraph")->isChecked());
    EXPECT_TRUE(box("checkBoxProvideGraph")->isEnabled());
    EXPECT_FALSE(box("checkBoxProvideFunction")->isEnabled());
    // This is the only exponent box checked by default, so the click that clears it must be undone
    // at once.
    box("checkBoxPositiveInteger")->click();
    EXPECT_TRUE(box("checkBoxPositiveInteger")->isChecked());
    EXPECT_TRUE(panel().m_bPositiveInteger);

    // A second exponent kind has to be on before the first can go. When the second is then cleared
    // as well, it is not the box just clicked that comes back but the positive integers.
    box("checkBoxNegativeRational")->click();
    box("checkBoxPositiveInteger")->click();
    EXPECT_FALSE(panel().m_bPositiveInteger);
    box("checkBoxNegativeRational")->click();
    EXPECT_TRUE(panel().m_bPositiveInteger);
    EXPECT_FALSE(panel().m_bNegativeRational);

    // These are the six parts on by default, so the last click leaves nothing asked and the power
    // and constant part steps in. The count of 1 shows that nothing else stayed on.
    for (const char* name : {"checkBoxDomainRange", "checkBoxIntercepts", "checkBoxEndBehavior", "checkBoxContinuity",
                             "checkBoxIncreaseDecrease", "checkBoxSketchGraph"})
        box(name)->click();
    EXPECT_TRUE(panel().m_bConstants);
    EXPECT_TRUE(box("checkBoxConstants")->isChecked());
    EXPECT_EQ(panel().complexityCount(), 1);
}

TEST_F(PowerFunctionsOptionsTest, TheSketchDecidesWhichGraphBoxIsOpen)
{
    show();
    // Clearing the sketch must also clear the blank graph flag, not just grey out its box, or a
    // hidden setting would remain. Checking the sketch again does the same to the graph of the
    // function.
    box("checkBoxSketchGraph")->click();
    EXPECT_FALSE(panel().m_bProvideGraph);
    EXPECT_FALSE(box("checkBoxProvideGraph")->isChecked());
    EXPECT_FALSE(box("checkBoxProvideGraph")->isEnabled());
    EXPECT_TRUE(box("checkBoxProvideFunction")->isEnabled());
    box("checkBoxProvideFunction")->click();
    EXPECT_TRUE(panel().m_bProvideFunction);
    box("checkBoxSketchGraph")->click();
    EXPECT_FALSE(panel().m_bProvideFunction);
    EXPECT_FALSE(box("checkBoxProvideFunction")->isChecked());
    EXPECT_FALSE(box("checkBoxProvideFunction")->isEnabled());
    EXPECT_TRUE(box("checkBoxProvideGraph")->isEnabled());
}

TEST_F(PowerFunctionsOptionsTest, PresetsSetEveryFlagAndLeaveQuantityAndFormat)
{
    struct Case
    {
        const char* preset;
        //                             +i -i +r -r bl fn co dr in en ct id sk
        std::array<bool, Fields::kFlagCount> flags;
        bool blankEnabled;
    };
    // The expected state of the blank graph box follows the sketch column: easy has no sketch and
    // so opens the function box instead.
    const Case cases[] = {
        {"easy", {1, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0}, false},
        {"medium", {1, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1}, true},
        {"hard", {0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        // Each flag starts as the opposite of what the preset should give, so a flag the preset
        // forgets to set fails the test.
        for (size_t i = 0; i < Fields::members().size(); ++i)
            panel().*Fields::members()[i].flag = !c.flags[i];
        panel().m_questionType = 1;
        panel().m_quantity = 7;
        panel().updateData(false);
        panel().findChild<QPushButton*>(QLatin1String(c.preset))->click();
        for (size_t i = 0; i < Fields::members().size(); ++i) {
            EXPECT_EQ(panel().*Fields::members()[i].flag, c.flags[i]) << Fields::members()[i].control;
            EXPECT_EQ(box(Fields::members()[i].control)->isChecked(), c.flags[i]) << Fields::members()[i].control;
        }
        EXPECT_EQ(box("checkBoxProvideGraph")->isEnabled(), c.blankEnabled);
        EXPECT_EQ(box("checkBoxProvideFunction")->isEnabled(), !c.blankEnabled);
        EXPECT_EQ(panel().m_questionType, 1);
        EXPECT_EQ(panel().m_quantity, 7);
    }
    const Fields defaults;
    // The loop ended on the hard preset, whose exponent flags are all the reverse of the defaults,
    // so matching the defaults here is the work of this call.
    panel().setMediumOptions();
    for (const Fields::Member& member : Fields::members())
        EXPECT_EQ(panel().*member.flag, defaults.*member.flag) << member.control;
}

TEST_F(PowerFunctionsOptionsTest, TheFormHasItsTitleAndEveryRecordIsBound)
{
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Power Functions"));
    EXPECT_EQ(panel().form().m_context, QStringLiteral("MPowerFunctionsOptions"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    // The group boxes hold no flag and are therefore not covered by the loops over the member
    // table.
    for (const char* name : {"groupBox_Options", "groupBox_Functions", "groupBox_Complexity"})
        EXPECT_NE(panel().record(name), nullptr) << name;
}

} // namespace powerfunctionspaneltest
