/*
 * Drives the options panel of the hyperbola question type and checks what its widgets and option
 * fields hold afterwards. The fixture reads a group of buttons as a short string, one character
 * per button in the order named: 1 is checked, 0 unchecked, X checked but disabled, and -
 * unchecked and disabled. Tests change the combo box, a button or a field, let optionsChanged()
 * apply the panel's rules where these matter, and compare the strings and fields with the expected
 * values.
 */
#include "model/OvForm.h"
#include "questiontypes/conics/MEquationsHyperbolaZPCGenerator.h"
#include "questiontypes/conics/MEquationsHyperbolaZPCOptions.h"
#include "support/PanelTestFixture.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <string>

// Named: the suite's sources share one unity build.
namespace equationshyperbolapaneltest {

using Options = MEquationsHyperbolaZPCOptions;
using Fields = std::array<int, Options::kOptionCount>;

class EquationsHyperbolaOptionsTest : public paneltest::PanelFixture<MEquationsHyperbolaZPCGenerator>
{
protected:
    std::string forms() { return states({"IDC_STANDARD", "IDC_CONICFORM"}); }
    std::string orientations() { return states({"IDC_UPDOWN", "IDC_LEFTRIGHT", "IDC_EITHER"}); }
    QComboBox* combo() { return panel().findChild<QComboBox*>(QStringLiteral("IDC_GIVENCOMBO")); }
    // Qt signals no index change when the kind is already current, so optionsChanged() is called
    // outright. This covers a step that selects the current kind again, such as kind 4 on a fresh
    // panel.
    void chooseKind(int kind)
    {
        combo()->setCurrentIndex(kind);
        panel().optionsChanged();
    }
    Fields fields()
    {
        Fields out{};
        const auto members = panel().optionMembers();
        // Slots follow the order of optionMembers(), and the array holds kOptionCount of them, so
        // the two must grow together when an option is added.
        for (size_t i = 0; i < members.size(); ++i)
            out[i] = *members[i];
        return out;
    }
};

TEST_F(EquationsHyperbolaOptionsTest, TheFormListsTheTwentyKindsAndItsGroups)
{
    panel().updateData(false);
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Equations of Hyperbolas"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    ASSERT_NE(combo(), nullptr);
    // A wrong count stops the test here, because the loop below uses the combo row as an index
    // into givenTexts().
    ASSERT_EQ(combo()->count(), 20);
    for (int i = 0; i < combo()->count(); ++i)
        EXPECT_EQ(combo()->itemText(i), QString::fromLatin1(Options::givenTexts()[size_t(i)])) << i;
    // Literal texts for two rows, since the loop alone would accept a wrong text shared by the
    // table and the combo box.
    EXPECT_EQ(combo()->itemText(15), QStringLiteral("A graph"));
    EXPECT_EQ(combo()->itemText(14), QStringLiteral("Center / Orientation / Dimensions of Central Rectangle"));
    // The defaults: vertices with the conjugate axis's ends, either opening, standard form.
    EXPECT_EQ(combo()->currentIndex(), 4);
    EXPECT_EQ(orientations(), "001");
    EXPECT_EQ(forms(), "10");
    EXPECT_EQ(button("IDC_UPDOWN")->text(), QStringLiteral("Opens up / down"));
    EXPECT_EQ(button("IDC_NICENUMBERS")->text(), QStringLiteral("Avoid fractions and radicals"));
}

TEST_F(EquationsHyperbolaOptionsTest, AGivenEquationFixesTheOtherFormAndGreysBothButtons)
{
    // A null click means that only the kind changes. Each step starts from the state the previous
    // one left: after "01" a given standard equation yields "-X" with form 1, and a given general
    // equation then flips it to "X-" with form 0.
    struct Step
    {
        int kind;
        const char* click;
        const char* forms;
        int form;
    };
    // From the defaults, one step after another.
    const Step steps[] = {
        {4, "IDC_CONICFORM", "01", 1},
        {Options::StandardEquation, nullptr, "-X", 1},
        {Options::GeneralEquation, nullptr, "X-", 0},
        // Another kind frees the buttons and keeps the form they show.
        {Options::AnyEquation, nullptr, "10", 0},
        {Options::AnyEquation, "IDC_CONICFORM", "01", 1},
        {Options::StandardEquation, nullptr, "-X", 1},
        {Options::Graph, "IDC_STANDARD", "10", 0},
    };
    panel().updateData(false);
    for (const Step& step : steps) {
        chooseKind(step.kind);
        if (step.click)
            click(step.click);
        panel().optionsChanged();
        const auto name = testing::Message() << "kind " << step.kind << (step.click ? step.click : "");
        EXPECT_EQ(forms(), step.forms) << name;
        EXPECT_EQ(panel().equationForm, step.form) << name;
        EXPECT_EQ(panel().given, step.kind) << name;
    }
}

TEST_F(EquationsHyperbolaOptionsTest, TheOrientationButtonsGiveTheirIndex)
{
    const struct
    {
        const char* name;
        int value;
    } cases[] = {{"IDC_UPDOWN", 0}, {"IDC_LEFTRIGHT", 1}, {"IDC_EITHER", 2}};
    // A fresh panel has IDC_EITHER checked, so the first case must move the value off 2 and the
    // last must bring it back.
    for (const auto& c : cases) {
        choose(c.name);
        EXPECT_EQ(panel().orientation, c.value) << c.name;
    }
}

TEST_F(EquationsHyperbolaOptionsTest, PresetsSetTheirOptionsAndLeaveTheFormat)
{
    struct PresetCase
    {
        void (Options::*preset)();
        Fields expected;
    };
    const PresetCase cases[] = {
        {&Options::setEasyOptions, {1, 0, 2, 1, 1, 1}},
        {&Options::setMediumOptions, {1, 3, 2, 0, 1, 0}},
        {&Options::setHardOptions, {1, 9, 2, 0, 0, 0}},
    };
    for (const PresetCase& c : cases) {
        panel().multipleChoice = 1;
        // The passes share one panel, so the fields are reset before each preset. No preset yields
        // kind 7, so one that failed to set the kind would show.
        panel().given = 7;
        panel().orientation = 0;
        panel().equationForm = 1;
        panel().avoidFractions = 0;
        panel().centerAtOrigin = 1;
        (panel().*c.preset)();
        EXPECT_EQ(fields(), c.expected);
    }
}

} // namespace equationshyperbolapaneltest
