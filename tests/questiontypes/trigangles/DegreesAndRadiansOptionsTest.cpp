/*
 * Checks the option panel for degree and radian conversions from both sides, its public members
 * and the Qt controls that show them. updateData(false) writes the members into the controls and
 * updateData(true) reads them back, so a test sets one side, makes the transfer and looks at the
 * other. Controls are found by their object names, which makes those names part of what is tested.
 * Each test gets a new panel, but within one test the panel keeps the state that earlier steps
 * left.
 */
#include "model/OvForm.h"
#include "questiontypes/trigangles/MDegreesAndRadiansOptionsZPC.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <vector>

// A namespace of its own: the suite's sources compile as one batch.
namespace degreesradiansoptionstest {

using Options = MDegreesAndRadiansOptionsZPC;

class DegreesAndRadiansOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    // Searches by type and object name together, so a control of another type under the same name
    // counts as missing. EXPECT is used because ASSERT needs a function that returns void; a
    // missing control is recorded as a failure and null is still returned.
    template <class Widget>
    Widget* control(const char* name)
    {
        auto* widget = panel.findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

TEST_F(DegreesAndRadiansOptionsTest, ThePanelShowsItsTitleAndTheTextsOfItsControls)
{
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Converting Degrees and Radians"));
    const std::vector<std::pair<const char*, QString>> buttons = {
        {"IDC_INCLUDENEG", QStringLiteral("Angles can be negative")},
        {"IDC_INCLUDEBIG", QString::fromUtf8("Angles can be more than 360° or less than -360°")},
        {"IDC_DEGREES", QStringLiteral("Degrees to radians")},
        {"IDC_RADIANS", QStringLiteral("Radians to degrees")},
        {"IDC_EITHER", QStringLiteral("Either")},
    };
    for (const auto& [name, text] : buttons) {
        // QAbstractButton is the base of both check boxes and radio buttons, so one table serves
        // them all.
        if (auto* button = control<QAbstractButton>(name)) {
            EXPECT_EQ(button->text(), text) << name;
        }
    }
    // The check boxes in the first group, the directions in the second.
    EXPECT_EQ(control<QCheckBox>("IDC_INCLUDENEG")->parentWidget(), control<QGroupBox>("groupBox_Options"));
    EXPECT_EQ(control<QRadioButton>("IDC_EITHER")->parentWidget(), control<QGroupBox>("groupBox_Complexity"));
    EXPECT_EQ(control<QGroupBox>("groupBox_Options")->title(), QStringLiteral("Options"));
    EXPECT_EQ(control<QGroupBox>("groupBox_Complexity")->title(), QStringLiteral("Complexity"));
}

// Members into the controls and back, for every direction and pair of
// check boxes.
TEST_F(DegreesAndRadiansOptionsTest, TheControlsShowAndTakeTheMembers)
{
    const std::array<const char*, Options::kConversionCount>& names = Options::conversionControlNames();
    // The value of m_nConversion is also the index into the control names: with the value 1, the
    // radio button named by entry 1 is checked and the others are not.
    for (int conversion = 0; conversion < Options::kConversionCount; ++conversion) {
        for (int negative : {0, 1}) {
            for (int large : {0, 1}) {
                panel.m_nConversion = conversion;
                panel.m_bAllowNegative = negative;
                panel.m_bAllowLarge = large;
                panel.updateData(false);
                for (int i = 0; i < Options::kConversionCount; ++i)
                    EXPECT_EQ(control<QRadioButton>(names[size_t(i)])->isChecked(), i == conversion);
                EXPECT_EQ(control<QCheckBox>("IDC_INCLUDENEG")->isChecked(), negative == 1);
                EXPECT_EQ(control<QCheckBox>("IDC_INCLUDEBIG")->isChecked(), large == 1);

                // No round uses -1, so the comparisons below can hold only if updateData(true)
                // took the values from the controls.
                panel.m_nConversion = -1;
                panel.m_bAllowNegative = panel.m_bAllowLarge = -1;
                panel.updateData(true);
                EXPECT_EQ(panel.m_nConversion, conversion);
                EXPECT_EQ(panel.m_bAllowNegative, negative);
                EXPECT_EQ(panel.m_bAllowLarge, large);
            }
        }
    }
    // A click is taken at once, and no control is ever greyed out.
    control<QRadioButton>("IDC_RADIANS")->click();
    EXPECT_EQ(panel.m_nConversion, Options::RadiansToDegrees);
    // The last round left this box checked, so the click unchecks it and the member goes from 1 to
    // 0 without a call to updateData.
    control<QCheckBox>("IDC_INCLUDENEG")->click();
    EXPECT_EQ(panel.m_bAllowNegative, 0);
    for (const char* name : {"IDC_INCLUDENEG", "IDC_INCLUDEBIG", "IDC_DEGREES", "IDC_RADIANS", "IDC_EITHER"})
        EXPECT_TRUE(control<QWidget>(name)->isEnabled()) << name;
}

TEST_F(DegreesAndRadiansOptionsTest, PresetsSetTheirValuesAndKeepTheAnswerFormat)
{
    struct Case
    {
        void (Options::*clicked)();
        int conversion, negative, large;
    };
    const std::vector<Case> cases = {
        {&Options::onEasyClicked, Options::DegreesToRadians, 0, 0},
        {&Options::onMediumClicked, Options::Either, 1, 1},
        {&Options::onHardClicked, Options::RadiansToDegrees, 1, 1},
    };
    for (const Case& c : cases) {
        for (int multipleChoice : {0, 1}) {
            panel.m_bMultipleChoice = multipleChoice;
            // Each value starts out different from the one the preset must set. The modulo wraps
            // the last conversion to 0 to stay in range, and 1 minus a flag swaps 0 and 1.
            panel.m_nConversion = (c.conversion + 1) % Options::kConversionCount;
            panel.m_bAllowNegative = 1 - c.negative;
            panel.m_bAllowLarge = 1 - c.large;
            panel.updateData(false);
            (panel.*c.clicked)();
            EXPECT_EQ(panel.m_nConversion, c.conversion);
            EXPECT_EQ(panel.m_bAllowNegative, c.negative);
            EXPECT_EQ(panel.m_bAllowLarge, c.large);
            EXPECT_EQ(panel.m_bMultipleChoice, multipleChoice);
            // No updateData(false) follows the preset, so the preset itself has to bring the
            // controls up to date.
            EXPECT_TRUE(control<QRadioButton>(Options::conversionControlNames()[size_t(c.conversion)])->isChecked());
            EXPECT_EQ(control<QCheckBox>("IDC_INCLUDEBIG")->isChecked(), c.large == 1);
        }
    }
}

// The form records carry the same controls, so that a form built without
// widgets exchanges the same members.
TEST_F(DegreesAndRadiansOptionsTest, TheFormRecordsNameEveryControl)
{
    for (const char* name : {"groupBox_Options", "IDC_INCLUDENEG", "IDC_INCLUDEBIG", "groupBox_Complexity",
                             "IDC_DEGREES", "IDC_RADIANS", "IDC_EITHER", "quantity", "freeResponse",
                             "multipleChoice"})
        EXPECT_NE(panel.record(name), nullptr) << name;
}

} // namespace degreesradiansoptionstest
