/*
 * Drives an options panel in both directions and checks that its widgets and its integer members
 * agree. In one direction a widget is changed and optionsChanged() reads it into the members; in
 * the other the members are set, updateData(false) shows them and updateData(true) reads them
 * back. Widgets are reached by object name, so the names in the tests are part of what is checked.
 * The last test uses the panel owned by a generator, where the samples follow the panel at once
 * but the set's own values change with pullOptions().
 */
#include "model/MExpQuestion.h"
#include "model/OvForm.h"
#include "questiontypes/explog/MLogPropertiesZPCGenerator.h"
#include "questiontypes/explog/MLogPropertiesZPCOptions.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <vector>

namespace logpropertiesoptionstest {

using Options = MLogPropertiesZPCOptions;

// googletest builds a new fixture, and so a new panel, for each TEST_F, so no test sees the
// settings of another. The panel is a widget, so a QApplication must exist before it is built.
class LogPropertiesOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    // Object name and widget class must both match, otherwise findChild() gives a null pointer,
    // which the callers use directly.
    QRadioButton* radio(const char* name) { return panel.findChild<QRadioButton*>(QLatin1String(name)); }
    QSlider* slider() { return panel.findChild<QSlider*>(QStringLiteral("IDC_NUMPARTS")); }
};

TEST_F(LogPropertiesOptionsTest, EachBaseButtonStoresItsValueWhateverItsPlaceInTheGrid)
{
    const std::vector<std::pair<const char*, int>> table = {
        {"IDC_0_BASE10", 0}, {"IDC_1_BASEE2", 1}, {"IDC_2_BASE10ORE", 2}, {"IDC_3_ANY", 3}};
    for (const auto& [name, value] : table) {
        // No button stores -1, so a button that failed to store its value would show here instead
        // of passing on the value of the round before.
        panel.m_nBase = -1;
        radio(name)->setChecked(true);
        panel.optionsChanged();
        EXPECT_EQ(panel.m_nBase, value) << name;
    }
    // "10 or e" stands right of "10" in the first row.
    auto* grid = qobject_cast<QGridLayout*>(panel.findChild<QGroupBox*>(QStringLiteral("groupBox_Base"))->layout());
    // The cast gives null for any other kind of layout, and the next lines use the pointer.
    ASSERT_NE(grid, nullptr);
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(radio("IDC_2_BASE10ORE")), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 1);
}

TEST_F(LogPropertiesOptionsTest, TheSliderCannotLeaveTheFourLevels)
{
    EXPECT_EQ(slider()->minimum(), 0);
    EXPECT_EQ(slider()->maximum(), 3);
    // QSlider clamps a value to its range: 7 becomes 3, and -2 further down becomes 0, before the
    // panel reads it.
    slider()->setValue(7);
    panel.optionsChanged();
    EXPECT_EQ(panel.m_nNumParts, 3);
    slider()->setValue(-2);
    panel.optionsChanged();
    EXPECT_EQ(panel.m_nNumParts, 0);
}

TEST_F(LogPropertiesOptionsTest, PresetsSetTheirValuesAndKeepTheAnswerFormat)
{
    struct Case
    {
        // A pointer to the preset's slot lets one loop press all three buttons.
        void (Options::*clicked)();
        int numParts, base, valueType, mode;
        const char* modeButton;
    };
    const std::vector<Case> cases = {
        {&Options::onEasyClicked, 0, 0, 1, 0, "IDC_EXPAND"},
        {&Options::onMediumClicked, 2, 3, 1, 0, "IDC_EXPAND"},
        {&Options::onHardClicked, 3, 3, 2, 1, "IDC_CONDENSE"},
    };
    for (const Case& c : cases) {
        // Both formats are tried, since a preset that forced one of them would go unnoticed if the
        // panel already had it.
        for (int multipleChoice : {0, 1}) {
            panel.m_bMultipleChoice = multipleChoice;
            // The start values differ from the values of each preset (parts 1 against 0, 2, 3;
            // base 1 against 0, 3, 3; value type 0 against 1, 1, 2; the opposite mode), so a
            // member that a preset forgets fails.
            panel.m_nNumParts = 1;
            panel.m_nBase = 1;
            panel.m_nValueType = 0;
            panel.m_nMode = 1 - c.mode;
            // The controls show the start values first, so the widget checks below prove that the
            // preset itself moved them.
            panel.updateData(false);
            (panel.*c.clicked)();
            EXPECT_EQ(panel.m_nNumParts, c.numParts);
            EXPECT_EQ(panel.m_nBase, c.base);
            EXPECT_EQ(panel.m_nValueType, c.valueType);
            EXPECT_EQ(panel.m_nMode, c.mode);
            EXPECT_EQ(panel.m_bMultipleChoice, multipleChoice);
            EXPECT_TRUE(radio(c.modeButton)->isChecked());
            EXPECT_TRUE(radio(Options::baseControlNames()[size_t(c.base)])->isChecked());
            EXPECT_EQ(slider()->value(), c.numParts);
        }
    }
}

TEST_F(LogPropertiesOptionsTest, ExchangeCarriesEveryOptionThroughTheControls)
{
    // The last three values are base 2 (10 or e), value type 0 (numeric) and mode 1 (condense);
    // the first two, for the slider and multiple choice, are both 1.
    const std::array<int, Options::kOptionCount> values = {1, 1, 2, 0, 1};
    const auto members = panel.optionMembers();
    for (size_t i = 0; i < values.size(); ++i)
        *members[i] = values[i];
    panel.updateData(false);
    // Wiping the members makes sure that the values read back come from the widgets.
    for (int* member : members)
        *member = -1;
    panel.updateData(true);
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(*members[i], values[i]) << i;
    EXPECT_TRUE(radio("IDC_2_BASE10ORE")->isChecked());
    EXPECT_TRUE(radio("IDC_NUMERIC")->isChecked());
    EXPECT_TRUE(radio("IDC_CONDENSE")->isChecked());
    EXPECT_TRUE(radio("multipleChoice")->isChecked());
    EXPECT_EQ(slider()->value(), 1);
}

TEST_F(LogPropertiesOptionsTest, EveryRecordIsBoundToAWidgetOfItsName)
{
    EXPECT_NE(panel.qtForm(), nullptr);
    EXPECT_TRUE(panel.form().bindWidgets(&panel).isEmpty());
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Properties of Logarithms"));
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"IDC_0_BASE10", "10"},
        {"IDC_1_BASEE2", "e"},
        {"IDC_2_BASE10ORE", "10 or e"},
        {"IDC_3_ANY", "Any base"},
        {"IDC_NUMERIC", "Numeric"},
        {"IDC_ALGEBRAIC", "Algebraic"},
        {"IDC_EITHER", "Either"},
        {"IDC_EXPAND", "Expand an expression"},
        {"IDC_CONDENSE", "Condense an expression"},
    };
    for (const auto& [name, text] : texts) {
        auto* button = panel.findChild<QAbstractButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), QLatin1String(text));
    }
    EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("label_1"))->text(), QStringLiteral("Simple"));
    EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("label_2"))->text(), QStringLiteral("Complicated"));
}

TEST(LogPropertiesSamplesTest, ChangingAControlRebuildsTheSamplesWithTheNewOptions)
{
    MLogPropertiesZPCGenerator set;
    Options& panel = *set.options();
    // The controls take the panel's own values first, so the button checked next is the one
    // difference.
    panel.updateData(false);
    panel.findChild<QRadioButton*>(QStringLiteral("IDC_CONDENSE"))->setChecked(true);
    panel.optionsChanged();
    // The builders read the panel: a sample now condenses, while the set
    // keeps its own options until the panel is accepted.
    std::unique_ptr<MExpQuestion> sample = set.generateQuestion();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->numberSuffix().toQString(), QStringLiteral("Condense: "));
    // Index 4 is the mode, 0 to expand and 1 to condense.
    EXPECT_EQ(set.optionValues()[4], 0);
    set.pullOptions();
    EXPECT_EQ(set.optionValues()[4], 1);
}

} // namespace logpropertiesoptionstest
