/*
 * Drives the options panel of the trig equation generator by clicking its buttons, and checks the
 * panel's fields, its controls and the generator behind it. A click changes the panel's fields,
 * pullOptions carries them into the generator, and a question generated after that shows their
 * effect. Tests that set fields directly call updateData(false) before clicking, so that the
 * controls match the fields first.
 */
#include "model/OvForm.h"
#include "questiontypes/trigidentities/MTrigEquationsGenerator.h"
#include "questiontypes/trigidentities/MTrigEquationsOptions.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <vector>

// Named: the suite's sources share one unity build.
namespace trigequationspaneltest {

using Fields = MTrigEquationsOptionFields;

std::vector<int> trigEquationValues(const Fields& f)
{
    // Lists the options in a fixed order, ratios, methods, then unit, so that one vector
    // comparison covers all eight. The expected rows in the preset test rely on this order.
    return {f.basicRatios, f.reciprocalRatios, f.squareRoot,      f.commonFactor,
            f.trinomial,   f.pythagoreanIdentity, f.squareBothSides, f.unitsChoice};
}

const char* const kMethodBoxes[] = {"squareRoot", "commonFactor", "trinomial", "pythagoreanIdentity",
                                    "squareBothSides"};

class TrigEquationsOptionsTest : public paneltest::PanelFixture<MTrigEquationsGenerator>
{
};

TEST_F(TrigEquationsOptionsTest, TheFormRecordsCarryTheNamesInOrder)
{
    QStringList names;
    paneltest::collectRecordNames(panel().form(), names);
    const QStringList expected = {"numQuestionsLabel", "quantity",          "ok",
                                  "addContinue",       "cancel",            "presetsGroup",
                                  "easy",              "medium",            "hard",
                                  "typeGroup",         "freeResponse",      "multipleChoice",
                                  "groupBox_Options",  "ratiosGroupBox",    "basicRatios",
                                  "reciprocalRatios",  "unitsGroupBox",     "degrees",
                                  "radians",           "complexityGroupBox", "squareRoot",
                                  "commonFactor",      "trinomial",         "pythagoreanIdentity",
                                  "squareBothSides",   "directions"};
    // List equality compares length and position, so a record that is added, dropped, renamed or
    // moved fails here.
    EXPECT_EQ(names, expected);
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Trig Equations"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    EXPECT_EQ(panel().form().group(QStringLiteral("buttonGroup16")).size(), 2);
    EXPECT_EQ(button("squareBothSides")->text(), QStringLiteral("Square both sides then use a Pythagorean identity"));
}

TEST_F(TrigEquationsOptionsTest, PresetsSetEveryOptionButTheQuestionTypeAndTheirControls)
{
    struct Case
    {
        const char* button;
        std::vector<int> fields;
        const char* unitButton;
    };
    const Case cases[] = {
        {"easy", {1, 0, 1, 0, 0, 0, 0, 0}, "degrees"},
        {"medium", {1, 1, 0, 1, 1, 0, 0, 1}, "radians"},
        {"hard", {0, 1, 0, 0, 0, 0, 1, 1}, "radians"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Fields& f = panel();
        // Assigning through the base reference resets the options and leaves the panel's question
        // type alone.
        f = Fields{};
        f.pythagoreanIdentity = true;
        // The start values are wrong on purpose. The unit is the opposite of the expected one, 1
        // before "degrees" (0) and 0 before "radians" (1), and the Pythagorean identity is on
        // though no preset uses it, so a preset that skipped either would fail.
        f.unitsChoice = c.unitButton[0] == 'd' ? 1 : 0;
        panel().m_questionType = 1;
        panel().updateData(false);
        button(c.button)->click();
        EXPECT_EQ(trigEquationValues(panel()), c.fields);
        EXPECT_EQ(panel().m_questionType, 1);
        EXPECT_TRUE(button(c.unitButton)->isChecked());
        // Until this call the click is checked on the panel alone; afterwards the generator must
        // hold the same options and the multiple choice setting.
        m_set.pullOptions();
        EXPECT_EQ(trigEquationValues(m_set), c.fields);
        EXPECT_EQ(m_set.multipleChoice(), 1);
    }
    // Medium is the set's defaults.
    EXPECT_EQ(trigEquationValues(Fields{}), cases[1].fields);
}

TEST_F(TrigEquationsOptionsTest, ThePanelTakesNoEmptyChoiceOfRatiosOrMethods)
{
    panel().updateData(false);
    // Clearing the basic ratios alone is allowed.
    button("basicRatios")->click();
    EXPECT_FALSE(panel().basicRatios);
    EXPECT_TRUE(panel().reciprocalRatios);
    // Clearing the other too checks the basic ratios again.
    button("reciprocalRatios")->click();
    EXPECT_TRUE(panel().basicRatios);
    EXPECT_FALSE(panel().reciprocalRatios);
    EXPECT_TRUE(button("basicRatios")->isChecked());

    // Clearing every method checks "Take square roots".
    for (const char* name : kMethodBoxes) {
        // click() toggles, so boxes already clear are passed over. From the defaults, common
        // factor and trinomial are cleared in turn, and clearing the second leaves no method.
        // "squareRoot" comes first in the list, so the loop is past it when the panel checks it
        // again.
        if (button(name)->isChecked())
            button(name)->click();
    }
    EXPECT_TRUE(panel().squareRoot);
    EXPECT_TRUE(button("squareRoot")->isChecked());
    EXPECT_EQ(panel().enabledMethodCount(), 1);
    // No control is ever disabled.
    for (const char* name : kMethodBoxes)
        EXPECT_TRUE(button(name)->isEnabled()) << name;
}

TEST_F(TrigEquationsOptionsTest, DegreesChangeTheDefaultDirections)
{
    panel().updateData(false);
    // Radians are the default, so degrees come first to force a change. Going back to radians
    // afterwards shows that the directions follow each change and don't stay with the first text.
    button("degrees")->click();
    EXPECT_EQ(panel().unitsChoice, 0);
    ASSERT_TRUE(m_set.pullOptions());
    // The directions are read after generating, and generating comes after the pull, so the text
    // reflects the unit just chosen.
    std::unique_ptr<MExpQuestion> q = m_set.generateQuestion();
    ASSERT_TRUE(q);
    EXPECT_STREQ(m_set.directions().c_str(), "Solve each equation for [0 <= theta < 360].");
    button("radians")->click();
    ASSERT_TRUE(m_set.pullOptions());
    q = m_set.generateQuestion();
    ASSERT_TRUE(q);
    EXPECT_STREQ(m_set.directions().c_str(), "Solve each equation for [0 <= theta < 2*pi].");
}

} // namespace trigequationspaneltest
