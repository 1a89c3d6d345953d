/*
 * Checks the options panel of the logarithm set, first alone and then inside a generator. The
 * fixture's tests move values between the panel's integer members and its controls:
 * updateData(false) shows the members in the controls, updateData(true) reads them back. They also
 * compare the built form with tables of states, texts and nesting. The last test clicks the
 * controls of a generator's own panel and reads the effect in the sample questions, while the
 * set's saved values stay apart from the live members.
 */
#include "model/MExpQuestion.h"
#include "model/OvForm.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/explog/MLogGameZPCGenerator.h"
#include "questiontypes/explog/MLogGameZPCOptions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <vector>

namespace loggameoptionstest {

using Options = MLogGameZPCOptions;

class LogGameOptionsTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so no test sees controls changed by another.
    // The check of the form's first state relies on this.
    Options panel;

    // Radio buttons and check boxes share this base class, so one lookup by object name serves
    // both. The result is null when no child has the name.
    QAbstractButton* button(const char* name) { return panel.findChild<QAbstractButton*>(QLatin1String(name)); }
};

// The form as built, before the members are shown.
TEST_F(LogGameOptionsTest, TheFormStartsWithTenApproximationsOneOperationAndExtraInformation)
{
    // These are states of the form, not of a new set's options: a new set has base 1 and the base
    // as a factor, yet here IDC_BASE10 is checked and IDC_BASE is not.
    const std::vector<std::pair<const char*, bool>> checked = {
        {"freeResponse", true}, {"IDC_BASE10", true}, {"IDC_ANY", false},   {"IDC_APPROX", true},
        {"IDC_VARS", false},    {"IDC_ONEOP", true},  {"IDC_TWOOP", false}, {"IDC_THREEOP", false},
        {"IDC_BASE", false},    {"IDC_EXTRA", true},
    };
    for (const auto& [name, state] : checked) {
        ASSERT_NE(button(name), nullptr) << name;
        EXPECT_EQ(button(name)->isChecked(), state) << name;
        EXPECT_EQ(panel.record(name)->m_checked, state) << name;
    }
}

TEST_F(LogGameOptionsTest, PresetsSetTheirValuesAndKeepTheAnswerFormat)
{
    struct Case
    {
        void (Options::*clicked)();
        int base, given, operations, baseAsFactor, extra;
        const char *baseButton, *givenButton, *operationButton;
    };
    const std::vector<Case> cases = {
        {&Options::onEasyClicked, 0, 0, 0, 0, 1, "IDC_BASE10", "IDC_APPROX", "IDC_ONEOP"},
        {&Options::onMediumClicked, 1, 0, 1, 1, 1, "IDC_ANY", "IDC_APPROX", "IDC_TWOOP"},
        {&Options::onHardClicked, 1, 1, 2, 1, 1, "IDC_ANY", "IDC_VARS", "IDC_THREEOP"},
    };
    for (const Case& c : cases) {
        for (int multipleChoice : {0, 1}) {
            panel.m_bMultipleChoice = multipleChoice;
            // Each member starts at a value the preset must change, so a handler that skips one
            // fails. For the hard preset, operations start at (2 + 1) % 3 = 0 and must end at 2.
            panel.m_nBase = 1 - c.base;
            panel.m_nGiven = 1 - c.given;
            panel.m_nOperations = (c.operations + 1) % 3;
            panel.m_bBaseAsFactor = 1 - c.baseAsFactor;
            panel.m_bExtraInfo = 0;
            // The controls must show the opposite values too, or the button checks after the click
            // could pass on leftover states.
            panel.updateData(false);
            (panel.*c.clicked)();
            EXPECT_EQ(panel.m_nBase, c.base);
            EXPECT_EQ(panel.m_nGiven, c.given);
            EXPECT_EQ(panel.m_nOperations, c.operations);
            EXPECT_EQ(panel.m_bBaseAsFactor, c.baseAsFactor);
            EXPECT_EQ(panel.m_bExtraInfo, c.extra);
            EXPECT_EQ(panel.m_bMultipleChoice, multipleChoice);
            for (const char* name : {c.baseButton, c.givenButton, c.operationButton, "IDC_EXTRA"})
                EXPECT_TRUE(button(name)->isChecked()) << name;
            // Checked apart from the other buttons because the easy preset leaves it off.
            EXPECT_EQ(button("IDC_BASE")->isChecked(), c.baseAsFactor != 0);
        }
    }
}

TEST_F(LogGameOptionsTest, ExchangeCarriesEveryOptionThroughTheControls)
{
    // Rows follow the order of optionMembers(): answer format, base, given, operations, base as a
    // factor, extra information. Between them the three rows give each option every value it can
    // take.
    const std::vector<std::array<int, Options::kOptionCount>> table = {
        {1, 0, 1, 2, 1, 0}, {0, 1, 0, 1, 0, 1}, {1, 1, 1, 0, 0, 0}};
    for (const auto& values : table) {
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < values.size(); ++i)
            *members[i] = values[i];
        panel.updateData(false);
        // No option uses -1, so a member that the read back misses keeps it and fails the
        // comparison.
        for (int* member : members)
            *member = -1;
        panel.updateData(true);
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(*members[i], values[i]) << i;
        // The round trip alone would pass if two radio buttons were swapped in both directions.
        // These lines tie a value to a named button: the first row must check IDC_VARS and
        // IDC_THREEOP and clear IDC_EXTRA.
        EXPECT_EQ(button("IDC_VARS")->isChecked(), values[2] == 1);
        EXPECT_EQ(button("IDC_THREEOP")->isChecked(), values[3] == 2);
        EXPECT_EQ(button("IDC_EXTRA")->isChecked(), values[5] == 1);
    }
}

TEST_F(LogGameOptionsTest, EveryRecordIsBoundToAWidgetOfItsNameWithItsText)
{
    EXPECT_NE(panel.qtForm(), nullptr);
    EXPECT_TRUE(panel.form().bindWidgets(&panel).isEmpty());
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Writing Logarithms in Terms of Others"));
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"IDC_BASE10", "10"},
        {"IDC_ANY", "Any base"},
        {"IDC_APPROX", "Rough approximations to the logs"},
        {"IDC_VARS", "Variable values for logs"},
        {"IDC_BASE", "Can use the base as a factor"},
        {"IDC_EXTRA", "Allow extra information"},
        {"IDC_ONEOP", "One operation"},
        {"IDC_TWOOP", "Two operations"},
        {"IDC_THREEOP", "Three operations"},
    };
    for (const auto& [name, text] : texts) {
        ASSERT_NE(button(name), nullptr) << name;
        EXPECT_EQ(button(name)->text(), QLatin1String(text));
        ASSERT_NE(panel.record(name), nullptr) << name;
        // findChild returns a single match, so only a count reveals a second widget with the same
        // name.
        EXPECT_EQ(panel.findChildren<QWidget*>(QLatin1String(name)).size(), 1) << name;
    }
    const std::vector<std::pair<const char*, const char*>> boxes = {{"groupBox_Options", "Options"},
                                                                    {"groupBox_Base", "Base"},
                                                                    {"groupBox_Given", "Given"},
                                                                    {"groupBox_Complexity", "Complexity"}};
    for (const auto& [name, title] : boxes) {
        auto* box = panel.findChild<QGroupBox*>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->title(), QLatin1String(title));
    }
    // The base and given groups sit inside the options group.
    auto* options = panel.findChild<QGroupBox*>(QStringLiteral("groupBox_Options"));
    // findChild searches all depths, so this proves containment, not a direct parent. The loop
    // above has already asserted that the options group exists.
    EXPECT_NE(options->findChild<QGroupBox*>(QStringLiteral("groupBox_Base")), nullptr);
    EXPECT_NE(options->findChild<QGroupBox*>(QStringLiteral("groupBox_Given")), nullptr);
    EXPECT_NE(options->findChild<QCheckBox*>(QStringLiteral("IDC_EXTRA")), nullptr);
}

// A click on any control takes it into the members and makes new samples.
TEST(LogGameOptionsPanelOfASetTest, AChangeOfAControlRegeneratesTheSamples)
{
    MLogGameZPCGenerator set;
    Options* panel = set.options();
    ASSERT_NE(panel, nullptr);
    panel->m_bMultipleChoice = 1;
    // A click takes the controls into the members, so a value set only in a member could be lost
    // at the first click.
    panel->updateData(false);
    threadSrand(9);
    panel->optionsChanged();
    ASSERT_NE(panel->example(0), nullptr);
    EXPECT_TRUE(panel->example(0)->prompt().typedText().toQString().contains(QStringLiteral(" ~= ")));

    panel->findChild<QAbstractButton*>(QStringLiteral("IDC_VARS"))->click();
    EXPECT_EQ(panel->m_nGiven, 1);
    ASSERT_NE(panel->example(0), nullptr);
    EXPECT_FALSE(panel->example(0)->prompt().typedText().toQString().contains(QStringLiteral(" ~= ")));

    panel->findChild<QAbstractButton*>(QStringLiteral("IDC_BASE10"))->click();
    EXPECT_EQ(panel->m_nBase, 0);
    ASSERT_NE(panel->example(0), nullptr);
    EXPECT_TRUE(panel->example(0)->prompt().typedText().toQString().startsWith(QStringLiteral("[log(10, ")));

    panel->findChild<QAbstractButton*>(QStringLiteral("IDC_EXTRA"))->click();
    // A click toggles a check box, so the flag goes from its initial 1 to 0, whereas a click on a
    // radio button selects it.
    EXPECT_EQ(panel->m_bExtraInfo, 0);
    panel->findChild<QAbstractButton*>(QStringLiteral("IDC_THREEOP"))->click();
    EXPECT_EQ(panel->m_nOperations, 2);
    // The description follows the live base, 0 after the click on IDC_BASE10.
    EXPECT_EQ(set.description().toQString(), QStringLiteral("Rewriting Common Logarithms in Terms of Another"));
    // Samples of options not taken leave the set's own ones alone.
    EXPECT_EQ(set.optionValues()[2], 0);
}

} // namespace loggameoptionstest
