/*
 * Runs an options panel through its real controls, which are looked up by object name on a fresh
 * panel for each test. Values travel two ways: updateData(false) writes the panel's fields to the
 * controls and updateData(true) reads the controls back. After optionsChanged() the range field
 * and its label agree with the slider. The presets are checked on the fields alone, through
 * optionArray().
 */
#include "model/OvForm.h"
#include "questiontypes/trigangles/MRightTriTrigAnglesSidesOptionsZPC.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <vector>

namespace righttritrigoptionstest {

using Options = MRightTriTrigAnglesSidesOptionsZPC;

class RightTriTrigAnglesSidesOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    // findChild gives null when no radio button has that name, and the tests dereference the
    // result directly, so a name passed here has to exist in the form.
    QRadioButton* radio(const char* name) { return panel.findChild<QRadioButton*>(QLatin1String(name)); }
    QLabel* rangeLabel() { return panel.findChild<QLabel*>(QStringLiteral("rangeLabel")); }
};

TEST_F(RightTriTrigAnglesSidesOptionsTest, ANewPanelShowsItsDefaults)
{
    panel.updateData(false);
    panel.optionsChanged();
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Right Triangle Trig: Finding Angles and Sides"));
    EXPECT_EQ(panel.findChild<QSlider*>(QStringLiteral("numRange"))->value(), 3);
    EXPECT_EQ(rangeLabel()->text(), QStringLiteral("16"));
    EXPECT_TRUE(radio("IDC_DIAGRAM")->isChecked());
    EXPECT_TRUE(radio("IDC_ANGLE")->isChecked());
    EXPECT_FALSE(panel.findChild<QCheckBox*>(QStringLiteral("IDC_UNITS"))->isChecked());
    for (const char* name : {"IDC_TEXT", "IDC_SIDE", "IDC_SOLVE", "IDC_UNITS", "groupBox_Format",
                             "groupBox_Complexity", "label_14"}) {
        EXPECT_NE(panel.form().findWidget(QLatin1String(name)), nullptr) << name;
    }
}

TEST_F(RightTriTrigAnglesSidesOptionsTest, TheRangeLabelFollowsTheSliderWhichStaysInItsRange)
{
    // The index is the slider position and the value is the text the label shows: position 3, the
    // default, reads 16 and position 9 reads 100.
    const std::vector<int> largest = {10, 12, 14, 16, 18, 20, 25, 30, 50, 100};
    auto* slider = panel.findChild<QSlider*>(QStringLiteral("numRange"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 9);
    for (int position = 0; position < int(largest.size()); ++position) {
        slider->setValue(position);
        panel.optionsChanged();
        EXPECT_EQ(panel.m_nNumRange, position);
        EXPECT_EQ(rangeLabel()->text(), QString::number(largest[size_t(position)]));
    }
    // QSlider clamps a value beyond its maximum, so 40 becomes 9 and the field read back is still
    // an index into the ten entries above.
    slider->setValue(40);
    panel.updateData(true);
    EXPECT_EQ(panel.m_nNumRange, 9);
}

TEST_F(RightTriTrigAnglesSidesOptionsTest, ControlsExchangeWithTheFields)
{
    panel.m_bMultipleChoice = 1;
    panel.m_nFormat = 1;
    panel.m_nComplexity = 2;
    panel.m_bUnits = 1;
    panel.updateData(false);
    EXPECT_TRUE(radio("multipleChoice")->isChecked());
    EXPECT_TRUE(radio("IDC_TEXT")->isChecked());
    EXPECT_TRUE(radio("IDC_SOLVE")->isChecked());
    radio("IDC_SIDE")->setChecked(true);
    radio("IDC_DIAGRAM")->setChecked(true);
    panel.updateData(true);
    EXPECT_EQ(panel.m_nComplexity, 1);
    EXPECT_EQ(panel.m_nFormat, 0);
}

TEST_F(RightTriTrigAnglesSidesOptionsTest, PresetsSetTheirOptionsAndKeepTheAnswerFormat)
{
    struct Preset
    {
        void (Options::*apply)();
        std::array<int, 5> want;
    };
    const std::vector<Preset> presets = {
        {&Options::setEasyOptions, {1, 2, 0, 0, 0}},
        {&Options::setMediumOptions, {1, 3, 0, 2, 1}},
        {&Options::setHardOptions, {1, 3, 1, 2, 1}},
    };
    // The fields start from values a preset has to replace, such as range 9, which becomes 2 or 3.
    // Multiple choice starts at 1 and must come out as 1, the first entry of the wanted array.
    for (const Preset& p : presets) {
        panel.m_bMultipleChoice = 1;
        panel.m_nNumRange = 9;
        panel.m_nFormat = 1;
        panel.m_bUnits = 1;
        (panel.*p.apply)();
        EXPECT_EQ(panel.optionArray(), p.want);
    }
}

} // namespace righttritrigoptionstest
