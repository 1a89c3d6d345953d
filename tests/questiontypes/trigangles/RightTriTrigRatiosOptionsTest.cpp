/*
 * Runs an options panel whose controls depend on one another: the chosen kind of question enables
 * the units or the given sides, and too few checked ratios are topped up. updateData(false) shows
 * the fields in the controls and updateData(true) reads them back. optionsChanged() applies the
 * rules after a control has changed, so the tests call it before they look at enabled states or
 * corrected checks.
 */
#include "model/OvForm.h"
#include "questiontypes/trigangles/MRightTriTrigRatiosOptionsZPC.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace righttriratiosoptionstest {

using Options = MRightTriTrigRatiosOptionsZPC;

class RightTriTrigRatiosOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    // These lookups return null for an unknown name and the callers use the result at once, so
    // names must match the form exactly.
    QRadioButton* radio(const char* name) { return panel.findChild<QRadioButton*>(QLatin1String(name)); }
    QCheckBox* check(const char* name) { return panel.findChild<QCheckBox*>(QLatin1String(name)); }
    bool enabled(const char* name) { return panel.findChild<QWidget*>(QLatin1String(name))->isEnabled(); }
    // Clears all six ratios before checking the listed ones, so the outcome does not depend on
    // what an earlier step left checked. An empty list leaves none checked; the panel's correction
    // comes with the next optionsChanged().
    void setOnly(std::initializer_list<const char*> checked)
    {
        for (const char* name : {"IDC_SINE", "IDC_COSINE", "IDC_TANGENT", "IDC_COSECANT", "IDC_SECANT", "IDC_COTANGENT"})
            check(name)->setChecked(false);
        for (const char* name : checked)
            check(name)->setChecked(true);
    }
};

TEST_F(RightTriTrigRatiosOptionsTest, ANewPanelShowsItsDefaults)
{
    panel.updateData(false);
    panel.optionsChanged();
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Right Triangle Trig: Finding Trig. Ratios"));
    EXPECT_TRUE(radio("IDC_DIAGRAM")->isChecked());
    EXPECT_TRUE(radio("IDC_DEGREES")->isChecked());
    EXPECT_TRUE(radio("IDC_TWO")->isChecked());
    for (const char* name : {"IDC_SINE", "IDC_COSINE", "IDC_TANGENT", "IDC_COSECANT", "IDC_SECANT", "IDC_COTANGENT"})
        EXPECT_TRUE(check(name)->isChecked()) << name;
    // The default kind, IDC_DIAGRAM, makes no use of units, so their box and buttons start
    // disabled while the given sides are open.
    EXPECT_FALSE(enabled("groupBox_Units"));
    EXPECT_FALSE(enabled("IDC_RADIANS"));
    EXPECT_TRUE(enabled("groupBox_Given"));
    EXPECT_TRUE(enabled("IDC_THREE"));
}

TEST_F(RightTriTrigRatiosOptionsTest, TheKindEnablesUnitsOrGiven)
{
    struct Case
    {
        const char* kind;
        bool units, given;
    };
    // No kind opens both groups, and IDC_RATIO opens neither. The box and one of its options are
    // checked together, so a box left out of step with its buttons shows up.
    for (const Case& c : {Case{"IDC_MEASURE", true, false}, Case{"IDC_DIAGRAM", false, true},
                          Case{"IDC_MEASUREMENTS", false, true}, Case{"IDC_RATIO", false, false}}) {
        radio(c.kind)->setChecked(true);
        panel.optionsChanged();
        EXPECT_EQ(enabled("groupBox_Units"), c.units) << c.kind;
        EXPECT_EQ(enabled("IDC_EITHER"), c.units) << c.kind;
        EXPECT_EQ(enabled("groupBox_Given"), c.given) << c.kind;
        EXPECT_EQ(enabled("IDC_TWO"), c.given) << c.kind;
    }
}

TEST_F(RightTriTrigRatiosOptionsTest, AtLeastOneRatioAndTwoForAnotherRatio)
{
    panel.updateData(false);
    setOnly({});
    panel.optionsChanged();
    EXPECT_TRUE(check("IDC_SINE")->isChecked());
    EXPECT_EQ(panel.m_bSine, 1);
    EXPECT_EQ(panel.enabledFunctions(), 1);

    // The kind stays on IDC_RATIO for the rest of the test, which raises the minimum from one
    // ratio to two.
    radio("IDC_RATIO")->setChecked(true);
    setOnly({"IDC_SINE"});
    panel.optionsChanged();
    EXPECT_TRUE(check("IDC_COSINE")->isChecked());
    EXPECT_EQ(panel.m_bCosine, 1);

    // The top-up takes the first unchecked ratio in order, sine before cosine. Tangent alone gains
    // sine and stops at two, so cosine stays off; with nothing checked both are added.
    setOnly({"IDC_TANGENT"});
    panel.optionsChanged();
    EXPECT_TRUE(check("IDC_SINE")->isChecked());
    EXPECT_FALSE(check("IDC_COSINE")->isChecked());
    EXPECT_EQ(panel.enabledFunctions(), 2);

    setOnly({});
    panel.optionsChanged();
    EXPECT_TRUE(check("IDC_SINE")->isChecked());
    EXPECT_TRUE(check("IDC_COSINE")->isChecked());
}

TEST_F(RightTriTrigRatiosOptionsTest, PresetsSetTheirOptionsAndKeepUnitsAndFormat)
{
    struct Case
    {
        void (Options::*preset)();
        int given, complexity;
        std::array<int, 6> functions;
    };
    const std::array<Case, 3> cases = {{
        {&Options::setEasyOptions, 1, 1, {1, 1, 1, 0, 0, 0}},
        {&Options::setMediumOptions, 0, 1, {1, 1, 1, 1, 1, 1}},
        {&Options::setHardOptions, 0, 3, {1, 1, 1, 1, 1, 1}},
    }};
    for (const Case& c : cases) {
        panel.m_bMultipleChoice = 1;
        panel.m_nUnits = 2;
        // Cotangent is switched off before each preset, so the medium and hard ones must turn it
        // on themselves and cannot pass on a leftover value.
        panel.m_bCotangent = 0;
        (panel.*c.preset)();
        EXPECT_EQ(panel.m_nGiven, c.given);
        EXPECT_EQ(panel.m_nComplexity, c.complexity);
        EXPECT_EQ(panel.functionFlags(), c.functions);
        EXPECT_EQ(panel.m_bMultipleChoice, 1);
        EXPECT_EQ(panel.m_nUnits, 2);
    }
}

TEST_F(RightTriTrigRatiosOptionsTest, ControlsExchangeWithTheFields)
{
    panel.m_bMultipleChoice = 1;
    panel.m_nUnits = 1;
    panel.m_nGiven = 1;
    panel.m_nComplexity = 2;
    panel.m_bSecant = 0;
    panel.updateData(false);
    EXPECT_TRUE(radio("multipleChoice")->isChecked());
    EXPECT_TRUE(radio("IDC_RADIANS")->isChecked());
    EXPECT_TRUE(radio("IDC_THREE")->isChecked());
    EXPECT_TRUE(radio("IDC_MEASUREMENTS")->isChecked());
    EXPECT_FALSE(check("IDC_SECANT")->isChecked());
    // The controls now disagree with the fields, which updateData(true) has to settle in favour of
    // the controls.
    check("IDC_SECANT")->setChecked(true);
    check("IDC_TANGENT")->setChecked(false);
    radio("IDC_EITHER")->setChecked(true);
    panel.updateData(true);
    EXPECT_EQ(panel.m_bSecant, 1);
    EXPECT_EQ(panel.m_bTangent, 0);
    EXPECT_EQ(panel.m_nUnits, 2);
}

} // namespace righttriratiosoptionstest
