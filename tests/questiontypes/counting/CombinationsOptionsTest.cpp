/*
 * Checks that the combinations options panel keeps the kind, the size slider, its label and the
 * expressions box consistent. The fixture loads the generator's options into the controls and lets
 * the panel adjust itself, then the tests choose kinds or click presets and read the widgets back.
 * Changing the kind alters the slider's range as well as its value, so both are compared after
 * each action. The form test stands apart from the fixture and compares the registered form's
 * records with a fixed order of names.
 */
#include "model/OvForm.h"
#include "model/OvFormRegistry.h"
#include "questiontypes/counting/MCombinationsZPCGenerator.h"
#include "questiontypes/counting/MCombinationsZPCOptions.h"
#include "support/PanelTestFixture.h"

#include <QLabel>
#include <QSlider>

#include <gtest/gtest.h>

// Named: the suite's sources share one unity build.
namespace combinationsoptionstest {

class CombinationsPanelTest : public paneltest::PanelFixture<MCombinationsZPCGenerator>
{
protected:
    // The first test reads the label before it makes a choice, so optionsChanged() must have run
    // by then, after the values have reached the controls.
    void SetUp() override
    {
        m_set.pushOptions();
        panel().updateData(false);
        panel().optionsChanged();
    }
    QSlider* slider() { return panel().findChild<QSlider*>(QStringLiteral("numRange")); }
    QString rangeText() { return panel().findChild<QLabel*>(QStringLiteral("rangeLabel"))->text(); }
};

// Listing at 4 moves the slider to 1 of 0..3; counting again to 3 of 0..9.
// The expressions box keeps its state while it is disabled.
TEST_F(CombinationsPanelTest, TheKindRescalesTheSliderAndTheExpressionsBox)
{
    EXPECT_EQ(rangeText(), QStringLiteral("8"));
    choose("andExpressions", true);
    struct Step
    {
        const char* kind;
        int maximum;
        int value;
        const char* label;
        bool expressions;
    };
    // The numbers fit a rescale in proportion to the range: 4 of 9 is about 1.3 of 3 and becomes
    // 1, and 1 of 3 becomes 3 of 9. Going to listing and back thus ends at 3, not at the 4 it
    // started from, and the label reads "7" instead of "8".
    const Step steps[] = {{"listAll", 3, 1, "10 - 19", false}, {"calculate", 9, 3, "7", true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.kind);
        choose(step.kind);
        EXPECT_EQ(slider()->maximum(), step.maximum);
        EXPECT_EQ(slider()->value(), step.value);
        EXPECT_EQ(rangeText(), QLatin1String(step.label));
        EXPECT_EQ(button("andExpressions")->isEnabled(), step.expressions);
        EXPECT_TRUE(button("andExpressions")->isChecked());
    }
    // These two names must not exist on this panel at all, which is more than their being hidden
    // or disabled.
    EXPECT_EQ(panel().findChild<QWidget*>(QStringLiteral("repetition")), nullptr);
    EXPECT_EQ(panel().findChild<QWidget*>(QStringLiteral("arrangements")), nullptr);
}

TEST_F(CombinationsPanelTest, PresetsSetTheKindTheSizeAndTheExpressions)
{
    struct Case
    {
        const char* preset;
        const char* kinds;
        int maximum;
        int value;
        const char* label;
        bool expressions;
    };
    // Medium follows hard on purpose of the table's order: hard leaves the expressions box checked
    // and the slider at 9, so medium has to clear the one and move the other to 6. Easy must also
    // shrink the slider's range to 3.
    const Case cases[] = {
        {"easy", "10", 3, 1, "10 - 19", false},
        {"hard", "01", 9, 9, "25", true},
        {"medium", "01", 9, 6, "10", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        click(c.preset);
        EXPECT_EQ(states({"listAll", "calculate"}), c.kinds);
        EXPECT_EQ(slider()->maximum(), c.maximum);
        EXPECT_EQ(slider()->value(), c.value);
        EXPECT_EQ(rangeText(), QLatin1String(c.label));
        EXPECT_EQ(button("andExpressions")->isChecked(), c.expressions);
    }
}

TEST(CombinationsPanelFormTest, TheFormRecordsNameEveryControlInTheirOrder)
{
    MCombinationsZPCGenerator set;
    MCombinationsZPCOptions* panel = set.options();
    OvForm* form = findRegisteredForm(panel);
    // Stops the test here if no form is registered, because the pointer is dereferenced below.
    ASSERT_NE(form, nullptr);
    QStringList names;
    paneltest::collectRecordNames(*form, names);
    EXPECT_EQ(names, (QStringList{"numQuestionsLabel", "quantity", "ok", "addContinue", "cancel", "presetsGroup",
                                  "easy", "medium", "hard", "typeGroup", "freeResponse", "multipleChoice",
                                  "groupBox_Options", "label_2", "rangeLabel", "numRange", "groupBox_Complexity",
                                  "listAll", "calculate", "andExpressions", "directions"}));
    EXPECT_TRUE(form->bindWidgets(panel).isEmpty());
}

} // namespace combinationsoptionstest
