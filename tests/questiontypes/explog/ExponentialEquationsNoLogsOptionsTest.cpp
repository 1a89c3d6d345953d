/*
 * Tests the options panel by changing either its integer fields or its Qt controls and reading the
 * other side. updateData(false) shows the fields in the controls and updateData(true) reads them
 * back, while a preset handler must leave both in agreement. Controls are found by object name, so
 * the names and texts in the form are part of what is checked.
 */
#include "model/OvForm.h"
#include "questiontypes/explog/MExponentialEquationsNoLogsZPCOptions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace exponentialequationsnologsoptionstest {

using Options = MExponentialEquationsNoLogsZPCOptions;

// GoogleTest builds a new fixture for each test, so no panel state passes between them. The panel
// is a widget, and Qt needs a QApplication before one is constructed.
class ExponentialEquationsNoLogsOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    template <class Widget>
    Widget* widget(const char* name)
    {
        // Null unless a child has both this name and this widget type.
        return panel.findChild<Widget*>(QLatin1String(name));
    }
    // Takes the value as an index into the names, so 1 requires the second button checked and the
    // other two unchecked. The assertion leaves only this helper; a caller goes on with its next
    // check.
    void expectFrequencyChecked(const std::array<const char*, Options::kFrequencyCount>& names, int value)
    {
        for (int i = 0; i < Options::kFrequencyCount; ++i) {
            auto* button = widget<QRadioButton>(names[size_t(i)]);
            ASSERT_NE(button, nullptr) << names[size_t(i)];
            EXPECT_EQ(button->isChecked(), i == value) << names[size_t(i)];
        }
    }
};

TEST_F(ExponentialEquationsNoLogsOptionsTest, PresetsSetEveryOptionButTheAnswerFormat)
{
    struct Case
    {
        void (Options::*clicked)();
        int changeBases, combineExponents, negativeExponents, specialCases;
    };
    const std::vector<Case> cases = {
        {&Options::onEasyClicked, 0, 0, 0, 0},
        {&Options::onMediumClicked, 1, 1, 1, 1},
        {&Options::onHardClicked, 2, 2, 1, 1},
    };
    for (const Case& c : cases) {
        for (int multipleChoice : {0, 1}) {
            // Every option away from the preset's value first.
            panel.multipleChoice = multipleChoice;
            // Adding 1 or 2 modulo 3 always lands on another value: from 2 they give 0 and 1. The
            // shifts differ so that the two groups also start apart from each other.
            panel.changeBases = (c.changeBases + 1) % Options::kFrequencyCount;
            panel.combineExponents = (c.combineExponents + 2) % Options::kFrequencyCount;
            panel.negativeExponents = 1 - c.negativeExponents;
            panel.specialCases = 1 - c.specialCases;
            // Moves the controls away from the preset too; otherwise a handler that set only the
            // fields could pass the checks on the buttons.
            panel.updateData(false);
            (panel.*c.clicked)();
            EXPECT_EQ(panel.changeBases, c.changeBases);
            EXPECT_EQ(panel.combineExponents, c.combineExponents);
            EXPECT_EQ(panel.negativeExponents, c.negativeExponents);
            EXPECT_EQ(panel.specialCases, c.specialCases);
            // The answer format is no part of a preset and must survive it, whether it was 0 or 1.
            EXPECT_EQ(panel.multipleChoice, multipleChoice);
            expectFrequencyChecked(Options::changeBasesControlNames(), c.changeBases);
            expectFrequencyChecked(Options::combineControlNames(), c.combineExponents);
            EXPECT_EQ(widget<QCheckBox>("IDC_NEGATIVE")->isChecked(), c.negativeExponents == 1);
            EXPECT_EQ(widget<QCheckBox>("IDC_SPECIAL")->isChecked(), c.specialCases == 1);
        }
    }
}

TEST_F(ExponentialEquationsNoLogsOptionsTest, ExchangeCarriesEveryOptionThroughTheControls)
{
    // Over the three rows both frequencies pass through 0, 1 and 2, and every flag is seen both on
    // and off.
    const std::vector<std::array<int, Options::kOptionCount>> table = {
        {1, 2, 1, 0, 1},
        {0, 0, 2, 1, 0},
        {1, 1, 0, 1, 1},
    };
    // Pointers to the panel's own fields in saved order, so index 1 is changing bases and index 2
    // combining exponents. Writing through them changes the panel.
    const auto members = panel.optionMembers();
    for (const auto& values : table) {
        for (size_t i = 0; i < values.size(); ++i)
            *members[i] = values[i];
        panel.updateData(false);
        expectFrequencyChecked(Options::changeBasesControlNames(), values[1]);
        expectFrequencyChecked(Options::combineControlNames(), values[2]);
        // No option takes -1, so a field that the reading below misses keeps it and is found out.
        for (int* member : members)
            *member = -1;
        panel.updateData(true);
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(*members[i], values[i]) << i;
    }
}

TEST_F(ExponentialEquationsNoLogsOptionsTest, NoControlIsEverDisabled)
{
    for (void (Options::*clicked)() : {&Options::onEasyClicked, &Options::onMediumClicked, &Options::onHardClicked}) {
        (panel.*clicked)();
        // The group boxes are included because in Qt a disabled parent disables the widgets inside
        // it.
        for (const char* name : {"IDC_NEGATIVE", "IDC_SPECIAL", "groupBox_Options",
                                 "groupBox_Requires_changing_bases___", "groupBox_Require_combining_exponents___"})
            EXPECT_TRUE(widget<QWidget>(name)->isEnabled()) << name;
        for (const auto* names : {&Options::changeBasesControlNames(), &Options::combineControlNames()}) {
            for (const char* name : *names)
                EXPECT_TRUE(widget<QRadioButton>(name)->isEnabled()) << name;
        }
    }
}

TEST_F(ExponentialEquationsNoLogsOptionsTest, EveryRecordIsBoundToAWidgetOfItsNameAndText)
{
    EXPECT_NE(panel.qtForm(), nullptr);
    EXPECT_TRUE(panel.form().bindWidgets(&panel).isEmpty());
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Exponential Equations Not Requiring Logarithms"));
    // The two frequency groups have the same three texts, so only the object name, with its 2 at
    // the end, tells their buttons apart.
    const std::vector<std::pair<const char*, const char*>> buttons = {
        {"IDC_NEGATIVE", "Include the use of negative exponents"},
        {"IDC_SPECIAL", "Include special cases"},
        {"IDC_NEVER", "Never"},
        {"IDC_SOMETIMES", "Sometimes"},
        {"IDC_ALWAYS", "Always"},
        {"IDC_NEVER2", "Never"},
        {"IDC_SOMETIMES2", "Sometimes"},
        {"IDC_ALWAYS2", "Always"},
    };
    for (const auto& [name, text] : buttons) {
        auto* button = widget<QAbstractButton>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), QLatin1String(text));
    }
    const std::vector<std::pair<const char*, const char*>> boxes = {
        {"groupBox_Options", "Options"},
        {"groupBox_Requires_changing_bases___", "Requires changing bases..."},
        {"groupBox_Require_combining_exponents___", "Require combining exponents..."},
    };
    // A group box is not a button and has a title instead of a text, so it needs its own loop.
    for (const auto& [name, title] : boxes) {
        auto* box = widget<QGroupBox>(name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->title(), QLatin1String(title));
    }
}

} // namespace exponentialequationsnologsoptionstest
