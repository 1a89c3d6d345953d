/*
 * Clicks the named buttons of an option panel and compares three places that must agree: the
 * checked state of the buttons, the fields the panel holds, and the values the question set takes
 * over. Fields reach the buttons through updateData(false), a click changes the fields again, and
 * pullOptions carries them on to m_set, whose generateQuestion then builds from them. A test that
 * writes fields by hand therefore refreshes the buttons before it clicks, and pulls before it
 * looks at the set.
 */
#include "model/MExpQuestion.h"
#include "model/OvForm.h"
#include "questiontypes/trigidentities/MMoreTrigEquationsGenerator.h"
#include "questiontypes/trigidentities/MMoreTrigEquationsOptions.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Named: the suite's sources share one unity build.
namespace moretrigequationspaneltest {

using Fields = MMoreTrigEquationsOptionFields;

// Flattens the options into one vector so that a single comparison covers them all; each flag
// becomes 0 or 1. The four flags come first, in the order of kFamilyBoxes, and the preset test
// relies on that when it uses one index for both.
std::vector<int> moreTrigEquationValues(const Fields& f)
{
    return {f.useDoubleAngle, f.useHalfAngle, f.useSumToProduct, f.useSumToProductThenFactor, f.units};
}

const char* const kFamilyBoxes[] = {"doubleAngle", "halfAngle", "sumToProduct", "sumToProductHarder"};

class MoreTrigEquationsOptionsTest : public paneltest::PanelFixture<MMoreTrigEquationsGenerator>
{
};

TEST_F(MoreTrigEquationsOptionsTest, TheFormRecordsCarryTheNamesInOrder)
{
    // The whole list is compared, so a record that is added, renamed or moved in the form fails
    // here even if its button still works.
    QStringList names;
    paneltest::collectRecordNames(panel().form(), names);
    const QStringList expected = {"numQuestionsLabel", "quantity",     "ok",           "addContinue",
                                  "cancel",            "presetsGroup", "easy",         "medium",
                                  "hard",              "typeGroup",    "freeResponse", "multipleChoice",
                                  "groupBox_Options",  "unitsGroupBox", "degrees",     "radians",
                                  "complexityGroupBox", "doubleAngle", "halfAngle",    "sumToProduct",
                                  "sumToProductHarder", "directions"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("More Trig Equations"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    EXPECT_EQ(panel().form().group(QStringLiteral("buttonGroup16")).size(), 2);
    EXPECT_EQ(button("sumToProductHarder")->text(), QStringLiteral("Use a sum-to-product identity and then factor"));
    EXPECT_EQ(button("doubleAngle")->text(), QStringLiteral("Use a double-angle identity"));
}

TEST_F(MoreTrigEquationsOptionsTest, ANewPanelShowsThreeFamiliesAndRadians)
{
    // Copies the panel's fields to the buttons; the checks below read button state, not fields.
    panel().updateData(false);
    EXPECT_TRUE(button("doubleAngle")->isChecked());
    EXPECT_TRUE(button("halfAngle")->isChecked());
    EXPECT_TRUE(button("sumToProduct")->isChecked());
    EXPECT_FALSE(button("sumToProductHarder")->isChecked());
    EXPECT_TRUE(button("radians")->isChecked());
}

TEST_F(MoreTrigEquationsOptionsTest, PresetsSetEveryOptionButTheQuestionTypeAndTheirControls)
{
    struct Case
    {
        const char* button;
        std::vector<int> fields;
        const char* unitButton;
    };
    const Case cases[] = {
        {"easy", {1, 0, 0, 0, 0}, "degrees"},
        {"medium", {1, 1, 1, 0, 1}, "radians"},
        {"hard", {0, 1, 0, 1, 1}, "radians"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Fields& f = panel();
        // Replaces the option fields alone. The question type lies outside Fields and is set
        // separately below.
        f = Fields{};
        f.useSumToProductThenFactor = true;
        f.useDoubleAngle = false;
        // Starts from the unit the preset must not end on: easy expects 0 and starts at 1, medium
        // and hard expect 1 and start at 0. A preset that left the unit alone would fail.
        f.units = c.unitButton[0] == 'd' ? 1 : 0;
        panel().m_questionType = 1;
        panel().updateData(false);
        button(c.button)->click();
        EXPECT_EQ(moreTrigEquationValues(panel()), c.fields);
        EXPECT_EQ(panel().m_questionType, 1);
        EXPECT_TRUE(button(c.unitButton)->isChecked());
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(button(kFamilyBoxes[i])->isChecked(), c.fields[i] != 0) << kFamilyBoxes[i];
        // Carries the panel's values to the set, where question type 1 must come out as
        // multipleChoice() 1.
        ASSERT_TRUE(m_set.pullOptions());
        EXPECT_EQ(moreTrigEquationValues(m_set), c.fields);
        EXPECT_EQ(m_set.multipleChoice(), 1);
    }
    // Medium is the set's defaults.
    EXPECT_EQ(moreTrigEquationValues(Fields{}), cases[1].fields);
}

TEST_F(MoreTrigEquationsOptionsTest, UncheckingTheLastFamilyChecksDoubleAnglesAgain)
{
    panel().updateData(false);
    // The defaults have three families on, so these two clicks leave double angles as the only
    // one.
    button("halfAngle")->click();
    button("sumToProduct")->click();
    EXPECT_TRUE(panel().useDoubleAngle);
    EXPECT_EQ(panel().enabledFamilyCount(), 1);
    // The last one: checked again at once.
    button("doubleAngle")->click();
    EXPECT_TRUE(panel().useDoubleAngle);
    EXPECT_TRUE(button("doubleAngle")->isChecked());
    // Another family alone may stay.
    button("sumToProductHarder")->click();
    // The order matters: with the harder family checked first, the count goes from 2 to 1 and
    // double angles can go. Clicked the other way round, double angles would be the last family
    // and come straight back.
    button("doubleAngle")->click();
    EXPECT_FALSE(panel().useDoubleAngle);
    EXPECT_TRUE(panel().useSumToProductThenFactor);
    EXPECT_EQ(panel().enabledFamilyCount(), 1);
    for (const char* name : kFamilyBoxes)
        EXPECT_TRUE(button(name)->isEnabled()) << name;
}

TEST_F(MoreTrigEquationsOptionsTest, TheUnitChangesTheDirectionsOfTheBuiltSet)
{
    panel().updateData(false);
    button("degrees")->click();
    EXPECT_EQ(panel().units, 0);
    // The click has changed only the panel so far; the set must pull before it builds.
    ASSERT_TRUE(m_set.pullOptions());
    std::unique_ptr<MExpQuestion> q = m_set.generateQuestion();
    ASSERT_TRUE(q);
    // The unit shows twice in the text, in its name and in the bounds of the interval. The doubled
    // backslash is a single one in the string, so the interval's opening bracket is written
    // escaped while [theta] and [x] are not.
    EXPECT_STREQ(m_set.directions().c_str(),
                 "Solve each equation using degrees.  For equations that use [theta], restrict your answers to "
                 "\\[0\u00b0, 360\u00b0).  For ones that use [x], provide all solutions.");
    button("radians")->click();
    ASSERT_TRUE(m_set.pullOptions());
    q = m_set.generateQuestion();
    ASSERT_TRUE(q);
    EXPECT_STREQ(m_set.directions().c_str(),
                 "Solve each equation using radians.  For equations that use [theta], restrict your answers to "
                 "\\[[0], [2pi]).  For ones that use [x], provide all solutions.");
}

} // namespace moretrigequationspaneltest
