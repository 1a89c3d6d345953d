/*
 * Checks the transformations options panel by setting its public members, pushing them into the Qt
 * controls and comparing both sides. updateData(false) copies members to controls,
 * updateControls() applies the rules that keep one transformation and one reflection line checked,
 * and updateData(true) reads the controls back. The presets are compared through optionArray(),
 * the options as eleven integers.
 */
#include "model/OvForm.h"
#include "questiontypes/trigangles/MTransformationsZPCOptions.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <vector>

namespace transformationszpcoptionstest {

using Options = MTransformationsZPCOptions;

// gtest builds a new fixture for each test, so the panel starts from its defaults there; the loops
// inside one test reuse it and must set what they depend on.
class TransformationsZPCOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    OvWidget* box(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    QCheckBox* check(const char* name) { return panel.findChild<QCheckBox*>(QLatin1String(name)); }
};

TEST_F(TransformationsZPCOptionsTest, ANewPanelShowsTheDefaults)
{
    panel.updateData(false);
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Transformations"));
    EXPECT_EQ(panel.optionArray(), (std::array<int, 11>{0, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1}));
    for (const char* name : {"IDC_TRANSLATION", "IDC_REFLECTION", "IDC_ROTATION", "IDC_DILATION", "IDC_AXES",
                             "IDC_YX", "IDC_YNEGX"})
        EXPECT_TRUE(check(name)->isChecked()) << name;
    EXPECT_TRUE(panel.findChild<QRadioButton*>(QStringLiteral("IDC_EITHER"))->isChecked());
    EXPECT_TRUE(panel.findChild<QRadioButton*>(QStringLiteral("IDC_DRAWGRAPH"))->isChecked());
    // The sign in the caption is an en dash given as its UTF-8 bytes, so a plain hyphen would not
    // match. The space after it also ends the hex escape.
    EXPECT_EQ(check("IDC_YNEGX")->text(), QString::fromUtf8("y = \xE2\x80\x93 x"));
}

struct TransformationsRuleCase
{
    const char* what;
    std::array<int, 7> boxes; // translations, reflections, rotations, dilations, axes, y = x, y = -x
    std::array<int, 7> want;
    bool senseEnabled, linesEnabled;
};

TEST_F(TransformationsZPCOptionsTest, SomeTransformationAndSomeLineStayCheckedAndBoxesEnableTheirParts)
{
    // With only y = x checked, translations come back on and the line rule is already met. The
    // axes box comes back even with reflections off, so the line rule doesn't wait for
    // reflections.
    const std::vector<TransformationsRuleCase> cases = {
        {"the last transformation unchecked", {0, 0, 0, 0, 0, 1, 0}, {1, 0, 0, 0, 0, 1, 0}, false, false},
        {"every line unchecked, reflections off", {1, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 1, 0, 0}, false, false},
        {"every line unchecked, reflections on", {0, 1, 1, 0, 0, 0, 0}, {0, 1, 1, 0, 1, 0, 0}, true, true},
        {"rotations alone", {0, 0, 1, 0, 0, 1, 1}, {0, 0, 1, 0, 0, 1, 1}, true, false},
    };
    for (const TransformationsRuleCase& c : cases) {
        // The pointers follow the order of boxes and want: index 4 is the axes entry in all three
        // lists, so they must be reordered together.
        int* members[] = {&panel.m_bTranslations, &panel.m_bReflections, &panel.m_bRotations, &panel.m_bDilations,
                          &panel.m_bReflectAxes,  &panel.m_bReflectYX,   &panel.m_bReflectYNegX};
        for (int i = 0; i < 7; ++i)
            *members[i] = c.boxes[size_t(i)];
        panel.updateData(false);
        panel.updateControls();
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(*members[i], c.want[size_t(i)]) << c.what << " " << i;
        EXPECT_EQ(check("IDC_TRANSLATION")->isChecked(), c.want[0] == 1) << c.what;
        EXPECT_EQ(check("IDC_AXES")->isChecked(), c.want[4] == 1) << c.what;
        for (const char* name : {"IDC_COUNTERCLOCKWISE", "IDC_CLOCKWISE", "IDC_EITHER", "labelRotateDirection"})
            EXPECT_EQ(box(name)->isEnabled(), c.senseEnabled) << c.what << " " << name;
        for (const char* name : {"IDC_AXES", "IDC_YX", "IDC_YNEGX", "labelReflectionReference"})
            EXPECT_EQ(box(name)->isEnabled(), c.linesEnabled) << c.what << " " << name;
    }
    // Disabled controls keep their values and are still read.
    panel.m_bReflections = 0;
    panel.m_bReflectYNegX = 1;
    panel.updateData(false);
    panel.updateControls();
    panel.updateData(true);
    EXPECT_EQ(panel.m_bReflectYNegX, 1);
}

TEST_F(TransformationsZPCOptionsTest, PresetsSetTheirOptionsAndKeepTheAnswerFormat)
{
    struct Preset
    {
        void (Options::*apply)();
        std::array<int, 11> want;
    };
    const std::vector<Preset> presets = {
        {&Options::setEasyOptions, {1, 0, 2, 1, 1, 1, 1, 1, 1, 1, 0}},
        {&Options::setMediumOptions, {1, 2, 2, 2, 1, 1, 1, 1, 1, 1, 0}},
        {&Options::setHardOptions, {1, 2, 2, 0, 1, 1, 1, 1, 1, 1, 0}},
    };
    for (const Preset& p : presets) {
        // The answer format set here must survive as the first entry, while the dilations and the
        // direction must be replaced. Setting them on each pass keeps one preset's result from
        // hiding what the next one fails to set.
        panel.m_bMultipleChoice = 1;
        panel.m_bDilations = 0;
        panel.m_nRotationDirection = 0;
        (panel.*p.apply)();
        EXPECT_EQ(panel.optionArray(), p.want);
    }
}

} // namespace transformationszpcoptionstest
