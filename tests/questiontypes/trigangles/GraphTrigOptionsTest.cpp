/*
 * Tests the rules by which the options of the trigonometric graph panel correct, disable or keep
 * one another. A test writes the panel's members, runs change() and then looks at both the members
 * and the widgets, which are found by name through the panel's form. The panel keeps its state
 * within a test, so a second half builds on the first. The last test reaches the panel through a
 * generator instead, to see that a variant's preset arrives in the boxes.
 */
#include "core/CObject.h"
#include "model/OvForm.h"
#include "questiontypes/trigangles/MGraphTrigGeneratorZPC.h"
#include "questiontypes/trigangles/MGraphTrigOptionsZPC.h"

#include <gtest/gtest.h>

#include <memory>

namespace graphtrigoptionstest {

using Options = MGraphTrigOptionsZPC;

class GraphTrigOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    OvWidget* box(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    // The fields shown in the controls, then the rules run as a change of a
    // control runs them.
    void change()
    {
        // The members go to the controls first, so that the rules start with both sides in
        // agreement.
        panel.updateData(false);
        panel.updateControls();
    }
};

TEST_F(GraphTrigOptionsTest, UncheckingTheLastFunctionChecksSineAgain)
{
    // The member pointers belong to MGraphTrigOptionFields; they can be applied to the panel
    // because it derives from that class.
    for (MGraphTrigOptionFields::Member m : MGraphTrigOptionFields::functionMembers())
        panel.*m = 0;
    change();
    EXPECT_EQ(panel.m_bSine, 1);
    EXPECT_TRUE(box("IDC_SINE2")->isChecked());
}

TEST_F(GraphTrigOptionsTest, WithoutTransformationsThereAreNoneToDescribe)
{
    panel.m_bDescribeTransformations = 1;
    panel.m_bAmplitudeChange = panel.m_bPeriodChange = panel.m_bPhaseShift = panel.m_bVerticalShift = 0;
    change();
    EXPECT_EQ(panel.m_bDescribeTransformations, 0);
    EXPECT_FALSE(box("describeTransformations")->isChecked());
    EXPECT_FALSE(box("describeTransformations")->isEnabled());

    // Allowing a transformation again only enables the box. The check was cleared together with
    // the member, so it does not come back.
    panel.m_bVerticalShift = 1;
    change();
    EXPECT_TRUE(box("describeTransformations")->isEnabled());
    EXPECT_FALSE(box("describeTransformations")->isChecked());
}

TEST_F(GraphTrigOptionsTest, TheGraphStaysAskedUnlessAPropertyIsAndTheBlankPlaneGoesWithIt)
{
    panel.m_bGraph = 0;
    change();
    EXPECT_EQ(panel.m_bGraph, 1);
    EXPECT_TRUE(box("IDC_GRAPH")->isChecked());
    EXPECT_TRUE(box("IDC_GIVEGRAPH")->isEnabled());

    // Now a property is asked, so the graph may stay off. The blank plane depends on the graph and
    // is both cleared and greyed.
    panel.m_bGraph = 0;
    panel.m_bFindMinMax = 1;
    change();
    EXPECT_EQ(panel.m_bGraph, 0);
    EXPECT_EQ(panel.m_bBlankGraph, 0);
    EXPECT_FALSE(box("IDC_GIVEGRAPH")->isChecked());
    EXPECT_FALSE(box("IDC_GIVEGRAPH")->isEnabled());
}

TEST_F(GraphTrigOptionsTest, NegativeCoefficientsAreGreyedWithoutPeriodChangesButKeepTheirCheck)
{
    panel.m_bNegativeCoefficient = 1;
    panel.m_bPeriodChange = 0;
    change();
    EXPECT_FALSE(box("IDC_NEG")->isEnabled());
    EXPECT_TRUE(box("IDC_NEG")->isChecked());
    // Greying does not clear here: the 1 is kept while the box is disabled, unlike the option to
    // describe transformations, whose value is set to 0.
    EXPECT_EQ(panel.m_bNegativeCoefficient, 1);
    panel.m_bPeriodChange = 1;
    change();
    EXPECT_TRUE(box("IDC_NEG")->isEnabled());
}

TEST_F(GraphTrigOptionsTest, PresetsSetTheirTableAndKeepTheQuantityAndFormat)
{
    struct PresetCase
    {
        void (Options::*apply)();
        std::array<int, 6> functions;
        int units, period, negative, domain, asymptotes;
    };
    const PresetCase cases[] = {
        {&Options::setEasyOptions, {1, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 0},
        {&Options::setMediumOptions, {1, 1, 1, 0, 0, 0}, 1, 1, 0, 1, 0},
        {&Options::setHardOptions, {0, 0, 0, 1, 1, 1}, 1, 1, 1, 1, 1},
    };
    // The panel is reused, so each preset meets the values of the one before: after the medium
    // preset, the hard one has to clear the first three functions as well as set the last three.
    for (const PresetCase& c : cases) {
        panel.m_quantity = 17;
        panel.m_bMultipleChoice = 1;
        (panel.*c.apply)();
        std::array<int, 6> functions{};
        for (size_t i = 0; i < 6; ++i)
            functions[i] = panel.*MGraphTrigOptionFields::functionMembers()[i];
        EXPECT_EQ(functions, c.functions);
        EXPECT_EQ(panel.m_nUnits, c.units);
        EXPECT_EQ(panel.m_bPeriodChange, c.period);
        EXPECT_EQ(panel.m_bNegativeCoefficient, c.negative);
        EXPECT_EQ(panel.m_nDomain, c.domain);
        EXPECT_EQ(panel.m_bFindAsymptotes, c.asymptotes);
        EXPECT_EQ(panel.m_bGraph, 1);
        EXPECT_EQ(panel.m_bBlankGraph, 1);
        EXPECT_EQ(panel.m_quantity, 17);
        EXPECT_EQ(panel.m_bMultipleChoice, 1);
    }
}

TEST_F(GraphTrigOptionsTest, TheRadiosCarryTheUnitAndTheWindow)
{
    panel.m_nUnits = 1;
    panel.m_nDomain = 1;
    panel.updateData(false);
    EXPECT_TRUE(box("IDC_RADIANS")->isChecked());
    EXPECT_TRUE(box("balancedDomain")->isChecked());
    // Set to 0 so that the 1 read back can come only from the radio buttons.
    panel.m_nUnits = 0;
    panel.m_nDomain = 0;
    panel.updateData(true);
    EXPECT_EQ(panel.m_nUnits, 1);
    EXPECT_EQ(panel.m_nDomain, 1);
}

TEST(GraphTrigVariantPanelTest, AVariantsPanelShowsItsPresetIncludeBoxes)
{
    struct VariantCase
    {
        const char* name;
        std::array<bool, 4> include;
    };
    const VariantCase cases[] = {{"MGraphTrigDilationsGenerator", {true, true, false, false}},
                                 {"MGraphTrigTranslationsGenerator", {false, false, true, true}}};
    for (const VariantCase& c : cases) {
        std::unique_ptr<CObject> object(findRuntimeClass(CString(c.name))->createObject());
        auto* set = dynamic_cast<MGraphTrigGeneratorZPC*>(object.get());
        ASSERT_NE(set, nullptr);
        auto* panel = set->options();
        ASSERT_NE(panel, nullptr);
        // The push comes before updateData(false), so that the variant's preset is in the panel
        // when the boxes are filled.
        set->pushOptions();
        panel->updateData(false);
        const char* names[] = {"IDC_AMPLITUDE", "IDC_PERIOD", "IDC_PHASE", "IDC_VERTICAL"};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(panel->form().findWidget(QLatin1String(names[i]))->isChecked(), c.include[i]) << c.name << i;
    }
}

} // namespace graphtrigoptionstest
