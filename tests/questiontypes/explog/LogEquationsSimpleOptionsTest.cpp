/*
 * Tests the options panel by moving values between its fields and its controls and by triggering
 * its rules. Values go from fields to controls with updateData(false) and back with
 * updateData(true); the rules that tick, clear and disable controls run in updateControls, on a
 * click or in a preset's handler. The fields must be shown in the controls before a rule runs, or
 * the rule would meet controls left over from an earlier case. Controls are looked up by object
 * name, both as Qt widgets and as records of the panel's form, and the two views have to agree.
 */
#include "model/OvForm.h"
#include "questiontypes/explog/MLogEquationsSimpleZPCOptions.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <vector>

namespace logequationssimpleoptionstest {

using Options = MLogEquationsSimpleZPCOptions;

// Gtest builds a new fixture, and with it a new panel, for each test, so nothing carries over
// between tests. Cases in a loop within one test do share the panel and must set the fields they
// depend on.
class LogEquationsSimpleOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    // Finds the form's record of a control, while widget() below finds the Qt widget of the same
    // name. Tests ask both whether a control is enabled, so a rule that updated just one of them
    // would be noticed. Neither helper checks for a name that is not found.
    OvWidget* box(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    QWidget* widget(const char* name) { return panel.findChild<QWidget*>(QLatin1String(name)); }
    // The fields shown in the controls, then the rules run as a change of a
    // control runs them.
    void change()
    {
        // The order matters: the rules need controls that show the case's fields, and the last
        // call reads the controls back so that the fields reflect what the rules changed.
        panel.updateData(false);
        panel.updateControls();
        panel.updateData(true);
    }
};

// Each rule of the panel, from every precision and complexity, with the two
// flags starting off and on.
TEST_F(LogEquationsSimpleOptionsTest, EnablingRulesFollowThePrecisionAndTheComplexity)
{
    // The first two values are the starting state and the rest is what the rules must make of it.
    // Quadratic equations force Exact, and Exact forces integers: the row starting with 0, 1
    // begins at Round and ends with precision 1, integers checked and the precision controls
    // disabled. Only complexity 2 enables the steps, and it also clears the extraneous flag.
    struct Case
    {
        int precision, complexity;
        // After the rules:
        int precisionAfter;
        bool integersForced; // checked and disabled
        bool stepsEnabled;
        bool extraneousCleared; // unchecked and disabled
        bool precisionEnabled;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, false, false, false, true}, {1, 0, 1, true, false, false, true},
        {0, 1, 1, true, false, false, false}, {1, 1, 1, true, false, false, false},
        {0, 2, 0, false, true, true, true},   {1, 2, 1, true, true, true, true},
    };
    for (const Case& c : cases) {
        // Starting from both 0 and 1 separates a forced value from one that merely happened to be
        // there already. Where no rule applies, the flag must come out as it went in.
        for (int flags : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "precision " << c.precision << " complexity " << c.complexity
                                            << " flags " << flags);
            panel.m_nPrecision = c.precision;
            panel.m_nComplexity = c.complexity;
            panel.m_bIntegersOnly = flags;
            panel.m_bExtraneous = flags;
            panel.m_nStepsInside = 2;
            panel.m_nStepsOutside = 0;
            change();
            EXPECT_EQ(panel.m_nPrecision, c.precisionAfter);
            EXPECT_EQ(panel.m_bIntegersOnly, c.integersForced ? 1 : flags);
            EXPECT_EQ(box("IDC_INTEGERS")->isEnabled(), !c.integersForced);
            EXPECT_EQ(widget("IDC_INTEGERS")->isEnabled(), !c.integersForced);
            for (const char* name : Options::stepControlNames()) {
                EXPECT_EQ(box(name)->isEnabled(), c.stepsEnabled) << name;
                EXPECT_EQ(widget(name)->isEnabled(), c.stepsEnabled) << name;
            }
            // The steps keep their selection while disabled.
            EXPECT_EQ(panel.m_nStepsInside, 2);
            EXPECT_EQ(panel.m_nStepsOutside, 0);
            EXPECT_EQ(panel.m_bExtraneous, c.extraneousCleared ? 0 : flags);
            EXPECT_EQ(box("IDC_NOSOLUTION")->isEnabled(), !c.extraneousCleared);
            for (const char* name : {"IDC_ROUND", "IDC_EXACT2", "groupBox_Precision"}) {
                EXPECT_EQ(box(name)->isEnabled(), c.precisionEnabled) << name;
                EXPECT_EQ(widget(name)->isEnabled(), c.precisionEnabled) << name;
            }
            EXPECT_EQ(panel.findChild<QRadioButton*>(QStringLiteral("IDC_EXACT2"))->isChecked(),
                      c.precisionAfter == 1);
        }
    }
}

// Going back to Round with the linear or multi-step complexity enables
// "Only use integers" again and leaves it checked.
TEST_F(LogEquationsSimpleOptionsTest, RoundAgainEnablesIntegersOnlyAndLeavesItChecked)
{
    // The quadratic complexity cannot take part: it disables the precision buttons, and click()
    // does nothing on a disabled button.
    for (const char* complexity : {"IDC_LOGLOG", "IDC_MULTISTEP"}) {
        panel.m_nPrecision = 0;
        panel.m_nComplexity = 0;
        panel.m_bIntegersOnly = 0;
        panel.updateData(false);
        // Real clicks are used here in place of change(), so the test also covers the connection
        // from the buttons to the rules.
        panel.findChild<QRadioButton*>(QLatin1String(complexity))->click();
        panel.findChild<QRadioButton*>(QStringLiteral("IDC_EXACT2"))->click();
        // The field started at 0, so the 1 can come only from choosing Exact. After the return to
        // Round it must still be 1, as the old value is not brought back.
        EXPECT_EQ(panel.m_bIntegersOnly, 1) << complexity;
        EXPECT_FALSE(widget("IDC_INTEGERS")->isEnabled());
        panel.findChild<QRadioButton*>(QStringLiteral("IDC_ROUND"))->click();
        EXPECT_EQ(panel.m_nPrecision, 0);
        EXPECT_EQ(panel.m_bIntegersOnly, 1);
        EXPECT_TRUE(widget("IDC_INTEGERS")->isEnabled());
        EXPECT_TRUE(panel.findChild<QCheckBox*>(QStringLiteral("IDC_INTEGERS"))->isChecked());
    }
}

TEST_F(LogEquationsSimpleOptionsTest, PresetsSetTheirFieldsAndTheRulesFollow)
{
    struct Case
    {
        // A pointer to the preset's handler lets one loop run all three presets over the same
        // starting state.
        void (Options::*clicked)();
        int base, precision, complexity, inside, outside, extraneous, integers;
    };
    // Medium sets the extraneous flag, which the multi-step rule clears;
    // Easy and Hard keep the steps as they were (here 2 and 0).
    const std::vector<Case> cases = {
        {&Options::onEasyClicked, 0, 1, 0, 2, 0, 0, 1},
        {&Options::onMediumClicked, 3, 1, 2, 1, 1, 0, 1},
        {&Options::onHardClicked, 3, 1, 1, 2, 0, 1, 1},
    };
    for (const Case& c : cases) {
        for (int multipleChoice : {0, 1}) {
            // The starting values are chosen to differ from most of the results: base 2 appears in
            // no preset, and the extraneous flag starts as the opposite of what is expected. The
            // answer format and the quantity are set as well because a preset must leave them
            // alone.
            panel.m_bMultipleChoice = multipleChoice;
            panel.m_nBase = 2;
            panel.m_nPrecision = 0;
            panel.m_nComplexity = 0;
            panel.m_nStepsInside = 2;
            panel.m_nStepsOutside = 0;
            panel.m_bExtraneous = 1 - c.extraneous;
            panel.m_bIntegersOnly = 0;
            panel.m_quantity = 7;
            panel.updateData(false);
            (panel.*c.clicked)();
            // Listed in the same order as optionMembers, since the two are compared by index.
            const std::array<int, Options::kOptionCount> expected = {
                multipleChoice, c.base, c.precision, c.complexity, c.inside, c.outside, c.extraneous, c.integers};
            const auto members = panel.optionMembers();
            for (size_t i = 0; i < expected.size(); ++i)
                EXPECT_EQ(*members[i], expected[i]) << "field " << i << " multiple choice " << multipleChoice;
            EXPECT_EQ(panel.m_quantity, 7);
        }
    }
}

TEST_F(LogEquationsSimpleOptionsTest, ExchangeCarriesEveryOptionThroughItsControls)
{
    // Values the rules leave alone: round, multi-step, integers unchecked.
    const std::array<int, Options::kOptionCount> values = {1, 2, 0, 2, 2, 1, 0, 0};
    const auto members = panel.optionMembers();
    for (size_t i = 0; i < values.size(); ++i)
        *members[i] = values[i];
    panel.updateData(false);
    // The fields are overwritten with -1 after being shown, so the values read back afterwards can
    // come only from the controls.
    for (int* member : members)
        *member = -1;
    panel.updateData(true);
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(*members[i], values[i]) << i;
    for (const char* name : {"multipleChoice", "IDC_2_BASE10ORE", "IDC_ROUND", "IDC_MULTISTEP", "IDC_TWOIN",
                             "IDC_ONEOUT"})
        EXPECT_TRUE(panel.findChild<QAbstractButton*>(QLatin1String(name))->isChecked()) << name;
    // Each group's buttons in the order of their values.
    const std::vector<std::pair<const char*, std::vector<const char*>>> groups = {
        {"buttonGroup7", {"IDC_0_BASE10", "IDC_1_BASEE2", "IDC_2_BASE10ORE", "IDC_3_ANY"}},
        {"buttonGroup8", {"IDC_ROUND", "IDC_EXACT2"}},
        {"buttonGroup9", {"IDC_LOGLOG", "IDC_LOGQUAD", "IDC_MULTISTEP"}},
        {"buttonGroup10", {"IDC_ZEROIN", "IDC_ONEIN", "IDC_TWOIN"}},
        {"buttonGroup11", {"IDC_ZEROOUT", "IDC_ONEOUT", "IDC_TWOOUT"}},
    };
    for (const auto& [group, names] : groups) {
        auto* buttons = panel.findChild<QButtonGroup*>(QLatin1String(group));
        ASSERT_NE(buttons, nullptr) << group;
        ASSERT_EQ(buttons->buttons().size(), int(names.size())) << group;
        const QList<OvWidget*> records = panel.form().group(QLatin1String(group));
        ASSERT_EQ(records.size(), int(names.size())) << group;
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(buttons->buttons()[int(i)]->objectName(), QLatin1String(names[i]));
            EXPECT_EQ(records[int(i)]->m_objectName, QLatin1String(names[i]));
        }
    }
}

TEST_F(LogEquationsSimpleOptionsTest, EveryRecordIsBoundAndShowsItsText)
{
    EXPECT_NE(panel.qtForm(), nullptr);
    EXPECT_TRUE(panel.form().bindWidgets(&panel).isEmpty());
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Solving Simple Logarithmic Equations"));
    // The texts alone cannot identify a button, as "Zero", "One" and "Two" each occur once for the
    // steps inside and once for the steps outside. The object names tell them apart.
    const std::vector<std::pair<const char*, const char*>> buttons = {
        {"IDC_0_BASE10", "10"},
        {"IDC_1_BASEE2", "e"},
        {"IDC_2_BASE10ORE", "10 or e"},
        {"IDC_3_ANY", "Any base"},
        {"IDC_ROUND", "Round"},
        {"IDC_EXACT2", "Exact"},
        {"IDC_NOSOLUTION", "Include problems with extraneous solutions"},
        {"IDC_INTEGERS", "Only use integers in problems"},
        {"IDC_LOGLOG", "Log = Log, with linear equations"},
        {"IDC_LOGQUAD", "Log = Log, with quadratic equations"},
        {"IDC_MULTISTEP", "Multi-step problem:"},
        {"IDC_ZEROIN", "Zero"},
        {"IDC_ONEIN", "One"},
        {"IDC_TWOIN", "Two"},
        {"IDC_ZEROOUT", "Zero"},
        {"IDC_ONEOUT", "One"},
        {"IDC_TWOOUT", "Two"},
    };
    for (const auto& [name, text] : buttons) {
        auto* button = panel.findChild<QAbstractButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), QLatin1String(text));
    }
    EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("IDC_INSTATIC"))->text(), QStringLiteral("Steps inside log"));
    EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("IDC_OUTSTATIC"))->text(), QStringLiteral("Steps outside log"));
    for (const auto& [name, title] : std::vector<std::pair<const char*, const char*>>{
             {"groupBox_Options", "Options"},
             {"groupBox_Base", "Base"},
             {"groupBox_Precision", "Precision"},
             {"groupBox_Complexity", "Complexity"}})
        EXPECT_EQ(panel.findChild<QGroupBox*>(QLatin1String(name))->title(), QLatin1String(title));
    // The steps grid is read row by row.
    const std::vector<const char*> order = {"IDC_MULTISTEP", "IDC_ZEROIN", "IDC_ZEROOUT", "IDC_ONEIN",
                                            "IDC_ONEOUT",    "IDC_TWOIN",  "IDC_TWOOUT",  "directions"};
    // Labels take no focus: the next widget that does (the samples link
    // takes it for the keyboard, wherever it stands).
    const auto nextTakingFocus = [](QWidget* from) {
        // Qt's focus chain is a ring that also contains widgets that take no focus, so these have
        // to be skipped. The loop stops when it comes back to its start; the starting widget is
        // then returned, and its name fails the comparison below.
        QWidget* next = from->nextInFocusChain();
        while (next != from
               && (next->focusPolicy() == Qt::NoFocus || next->objectName() == QLatin1String("moreExamples")))
            next = next->nextInFocusChain();
        return next;
    };
    // Checks neighbouring pairs, so eight names give seven steps, and a failure prints the control
    // that the step started from.
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_EQ(nextTakingFocus(widget(order[i - 1]))->objectName(), QLatin1String(order[i])) << order[i - 1];
}

} // namespace logequationssimpleoptionstest
