/*
 * Drives a log-rewriting options panel through its preset handlers, its exchange between fields
 * and controls, and its bindings to named widgets. The fixture builds a new panel for each test,
 * so no state carries over from one test to the next. The first two tests write the panel's
 * fields, call updateData(false) to put them into the controls, and then read the outcome from the
 * fields or the radio buttons. The last one leaves the fields alone and checks names, title and
 * captions.
 */
#include "model/OvForm.h"
#include "questiontypes/explog/MRewritingLogsZPCOptions.h"

#include <QRadioButton>

#include <gtest/gtest.h>

#include <vector>

namespace rewritinglogsoptionstest {

using Options = MRewritingLogsZPCOptions;

class RewritingLogsOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    QRadioButton* radio(const char* name) { return panel.findChild<QRadioButton*>(QLatin1String(name)); }
};

TEST_F(RewritingLogsOptionsTest, PresetsSetTheValueTypeAndFormAndKeepTheRest)
{
    struct Case
    {
        void (Options::*clicked)();
        int valueType, target;
        const char *valueButton, *targetButton;
    };
    const std::vector<Case> cases = {
        {&Options::onEasyClicked, 0, 0, "IDC_NUMERIC", "IDC_EXPONENTIAL"},
        {&Options::onMediumClicked, 2, 1, "IDC_EITHER", "IDC_LOGARITHMIC"},
        {&Options::onHardClicked, 2, 1, "IDC_EITHER", "IDC_LOGARITHMIC"},
    };
    for (const Case& c : cases) {
        // The start state differs from what any preset gives: value type 1 appears in no case, and
        // 1 - target flips the form. Easy expects target 0, so it starts at 1, and a handler that
        // did nothing would fail.
        panel.m_bMultipleChoice = 1;
        panel.m_quantity = 12;
        panel.m_nValueType = 1;
        panel.m_nTargetForm = 1 - c.target;
        panel.updateData(false);
        (panel.*c.clicked)();
        EXPECT_EQ(panel.m_nValueType, c.valueType);
        EXPECT_EQ(panel.m_nTargetForm, c.target);
        EXPECT_EQ(panel.m_bMultipleChoice, 1);
        EXPECT_EQ(panel.m_quantity, 12);
        EXPECT_TRUE(radio(c.valueButton)->isChecked());
        EXPECT_TRUE(radio(c.targetButton)->isChecked());
    }
}

TEST_F(RewritingLogsOptionsTest, ExchangeCarriesEveryOptionThroughTheControls)
{
    for (int valueType = 0; valueType < Options::kValueTypeCount; ++valueType) {
        for (int target = 0; target < Options::kTargetFormCount; ++target) {
            // The values follow the order of optionMembers(). The first and third are opposites,
            // so swapping those two is noticed.
            const std::array<int, Options::kOptionCount> values = {target, valueType, 1 - target};
            const auto members = panel.optionMembers();
            for (size_t i = 0; i < values.size(); ++i)
                *members[i] = values[i];
            panel.updateData(false);
            // Wiping the fields to -1 proves that the values compared below came back from the
            // controls.
            for (int* member : members)
                *member = -1;
            panel.updateData(true);
            for (size_t i = 0; i < values.size(); ++i)
                EXPECT_EQ(*members[i], values[i]) << i;
        }
    }
}

TEST_F(RewritingLogsOptionsTest, EveryRecordIsBoundToAWidgetOfItsName)
{
    EXPECT_NE(panel.qtForm(), nullptr);
    EXPECT_TRUE(panel.form().bindWidgets(&panel).isEmpty());
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Rewriting Logarithmic Equations"));
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"IDC_NUMERIC", "Numeric"},
        {"IDC_ALGEBRAIC", "Algebraic"},
        {"IDC_EITHER", "Either"},
        {"IDC_EXPONENTIAL", "Rewrite in exponential form"},
        {"IDC_LOGARITHMIC", "Rewrite in logarithmic form"},
    };
    for (const auto& [name, text] : texts) {
        ASSERT_NE(radio(name), nullptr) << name;
        EXPECT_EQ(radio(name)->text(), QLatin1String(text));
    }
}

} // namespace rewritinglogsoptionstest
