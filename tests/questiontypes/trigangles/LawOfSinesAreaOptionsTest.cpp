/*
 * Tests the options panel of the area problems: its controls, the members behind them and the
 * rules that join the two. Values pass between members and controls through updateData, with false
 * to show the members and true to read the controls back, while optionsChanged takes in a change
 * and brings the panel into line. The last test gets its panel from a generator made by class name
 * instead, and follows that set's own starting options into the boxes.
 */
#include "catalog/EditionRegistrations.h"
#include "core/CObject.h"
#include "model/OvForm.h"
#include "questiontypes/trigangles/MLawOfSinesAreaGeneratorZPC.h"
#include "questiontypes/trigangles/MLawOfSinesAreaOptionsZPC.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A namespace of its own: the suite's sources compile as one batch.
namespace lawofsinesareaoptionstest {

using Options = MLawOfSinesAreaOptionsZPC;
using Values = std::array<int, Options::kOptionCount>;

class LawOfSinesAreaOptionsTest : public ::testing::Test
{
protected:
    // The test framework builds a new fixture for each test, so a change made to the panel in one
    // can't reach another.
    Options panel;

    template <class Widget>
    Widget* control(const char* name)
    {
        // The search goes by object name and by type, so a control that was renamed or changed to
        // another class is reported here with its name.
        auto* widget = panel.findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

TEST_F(LawOfSinesAreaOptionsTest, ThePanelShowsItsTitleAndTheTextsOfItsControls)
{
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Finding Area with the Laws of Sines and Cosines"));
    const std::vector<std::pair<const char*, const char*>> buttons = {
        {"IDC_DIAGRAM", "Diagram"},
        {"IDC_TEXT", "Text"},
        {"IDC_UNITS", "Include units of measurement"},
        {"IDC_SIMPLENAME", "Always name the triangle ABC"},
        {"IDC_GIVESSS", "Side - Side - Side"},
        {"IDC_GIVESAS", "Side - Angle - Side"},
        {"IDC_GIVEAAS", "Angle - Angle - Side"},
        {"IDC_GIVEASA", "Angle - Side - Angle"},
        {"IDC_GIVESSA", "Side - Side - Angle"},
    };
    for (const auto& [name, text] : buttons) {
        // The shared button base class lets one table hold both the radio buttons and the check
        // boxes.
        if (auto* button = control<QAbstractButton>(name)) {
            EXPECT_EQ(button->text(), QLatin1String(text)) << name;
        }
    }
    EXPECT_EQ(control<QLabel>("label_6")->text(), QStringLiteral("Size of numbers:"));
    EXPECT_EQ(control<QGroupBox>("groupBox_Information_Given")->title(), QStringLiteral("Information Given"));
    // Qt makes radio buttons exclusive among those with the same parent, so the parent is part of
    // how the format choice behaves and not just layout.
    EXPECT_EQ(control<QRadioButton>("IDC_TEXT")->parentWidget(), control<QGroupBox>("groupBox_Format"));
    EXPECT_EQ(control<QCheckBox>("IDC_GIVESSA")->parentWidget(), control<QGroupBox>("groupBox_Information_Given"));
    EXPECT_EQ(control<QSlider>("numRange")->minimum(), 0);
    EXPECT_EQ(control<QSlider>("numRange")->maximum(), 9);
}

TEST_F(LawOfSinesAreaOptionsTest, TheControlsShowAndTakeTheMembers)
{
    // Across the rows each on-off option is seen both on and off, and the slider stands at both
    // ends and in between. Every row allows at least one kind, so the rule that turns one back on
    // does not interfere.
    const std::vector<Values> cases = {
        {0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
        {1, 9, 1, 1, 1, 0, 1, 1, 1, 1},
        {0, 5, 1, 0, 1, 1, 0, 1, 0, 1},
    };
    for (const Values& values : cases) {
        {
            // These pointers lead to the panel's own integers in saved order, so writing through
            // them changes the members while the controls still show the old values.
            std::array<int*, Options::kOptionCount> members = panel.optionMembers();
            for (size_t i = 0; i < members.size(); ++i)
                *members[i] = values[i];
        }
        panel.updateData(false);
        EXPECT_EQ(control<QSlider>("numRange")->value(), values[1]);
        EXPECT_EQ(control<QRadioButton>("IDC_TEXT")->isChecked(), values[2] == 1);
        EXPECT_EQ(control<QCheckBox>("IDC_UNITS")->isChecked(), values[3] == 1);
        EXPECT_EQ(control<QCheckBox>("IDC_SIMPLENAME")->isChecked(), values[4] == 1);
        for (int kind = 0; kind < Options::kKindCount; ++kind)
            EXPECT_EQ(control<QCheckBox>(Options::kindControlNames()[size_t(kind)])->isChecked(),
                      values[size_t(5 + kind)] == 1);
        // No option has the value -1, so a member that the next call fails to fill in shows up in
        // the comparison.
        for (int* member : panel.optionMembers())
            *member = -1;
        panel.updateData(true);
        EXPECT_EQ(panel.values(), values);
    }
}

// The label beside the slider shows the longest side; clearing the last
// kind box turns Side-Angle-Side back on.
TEST_F(LawOfSinesAreaOptionsTest, TheRangeLabelFollowsTheSliderAndOneKindStaysTicked)
{
    for (const auto& [position, shown] : std::vector<std::pair<int, const char*>>{{0, "10"}, {3, "16"}, {9, "200"}}) {
        control<QSlider>("numRange")->setValue(position);
        // Called by hand, so that the label is checked for the rule itself.
        panel.optionsChanged();
        EXPECT_EQ(control<QLabel>("rangeLabel")->text(), QLatin1String(shown)) << position;
    }
    for (const char* name : Options::kindControlNames())
        control<QCheckBox>(name)->setChecked(false);
    // One kind is left on and taken in before the click. setChecked does not emit the clicked
    // signal, whereas click() acts as a user would, so the panel has to run its rule unaided:
    // Angle-Angle-Side goes off and Side-Angle-Side comes on.
    control<QCheckBox>("IDC_GIVEAAS")->setChecked(true);
    panel.optionsChanged();
    control<QCheckBox>("IDC_GIVEAAS")->click();
    EXPECT_TRUE(control<QCheckBox>("IDC_GIVESAS")->isChecked());
    EXPECT_EQ(panel.m_bGivenSAS, 1);
    EXPECT_EQ(panel.m_bGivenAAS, 0);
    EXPECT_TRUE(panel.anyKindAllowed());
}

TEST_F(LawOfSinesAreaOptionsTest, PresetsSetEverythingButTheAnswerFormat)
{
    struct Case
    {
        void (Options::*apply)();
        Values expected;
    };
    // Sizes 2, 3 and 4 stand for longest sides of 14, 16 and 18. Easy allows just Side-Angle-Side,
    // medium all five kinds, and hard all but Side-Angle-Side.
    const std::vector<Case> cases = {
        {&Options::setEasyOptions, {1, 2, 0, 0, 1, 0, 1, 0, 0, 0}},
        {&Options::setMediumOptions, {1, 3, 0, 1, 0, 1, 1, 1, 1, 1}},
        {&Options::setHardOptions, {1, 4, 1, 1, 0, 1, 0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        // Starts each preset from ones, so the 1 expected in the first slot shows that the preset
        // left the answer format alone.
        for (int* member : panel.optionMembers())
            *member = 1;
        (panel.*c.apply)();
        EXPECT_EQ(panel.values(), c.expected);
    }
}

// Opened for the Heron's-formula topic, the panel ticks three sides and two
// sides with their angle.
TEST(LawOfSinesAreaVariantPanelTest, TheVariantsPanelTicksSideSideSideAndSideAngleSide)
{
    const CRuntimeClass* record = findRuntimeClass(CString("MHeronsFormulaGeneratorZPC"));
    ASSERT_NE(record, nullptr);
    // This pointer keeps ownership to the end of the test; set is a borrowed view of the same
    // object.
    std::unique_ptr<CObject> object(record->createObject());
    auto* set = dynamic_cast<MLawOfSinesAreaGeneratorZPC*>(object.get());
    ASSERT_NE(set, nullptr);
    ASSERT_NE(set->optionsPanel(), nullptr);
    // The order counts: the panel is there first, then the set's options are pushed, and then
    // updateData puts them into the boxes.
    set->pushOptions();
    auto* shown = set->options();
    shown->updateData(false);
    for (int kind = 0; kind < Options::kKindCount; ++kind) {
        auto* box = shown->findChild<QCheckBox*>(QLatin1String(Options::kindControlNames()[size_t(kind)]));
        ASSERT_NE(box, nullptr);
        // Kinds 0 and 1 are Side-Side-Side and Side-Angle-Side, so the comparison expects those
        // two ticked and the other three clear.
        EXPECT_EQ(box->isChecked(), kind <= Options::SideAngleSide) << kind;
    }
}

} // namespace lawofsinesareaoptionstest
