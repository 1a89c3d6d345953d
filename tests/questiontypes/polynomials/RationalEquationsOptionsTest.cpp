/*
 * Checks that the options panel for rational equations keeps its option members, its Qt controls
 * and the label for the slider's range in step. Data moves through updateData, which writes the
 * members into the controls when given false and reads them back when given true. Controls are
 * looked up by object name, so the names in the form are part of what is tested. Each test gets a
 * new panel, but the loops inside a test reuse one panel and so set its state again on every pass.
 */
#include "model/OvForm.h"
#include "questiontypes/polynomials/MRationalEquationsZPCOptions.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <vector>

namespace rationalequationsoptionstest {

using Options = MRationalEquationsZPCOptions;

class RationalEquationsOptionsTest : public ::testing::Test
{
protected:
    // Being a widget, the panel needs an existing QApplication before the fixture is constructed.
    Options panel;

    // Gives null when no child has this name and type, so the first test asserts on both lookups
    // before using them.
    QLabel* rangeLabel() { return panel.findChild<QLabel*>(QStringLiteral("rangeLabel")); }
    QSlider* slider() { return panel.findChild<QSlider*>(QStringLiteral("numRange")); }
};

TEST_F(RationalEquationsOptionsTest, TheLabelShowsTheBoundOfTheSlidersPosition)
{
    ASSERT_NE(rangeLabel(), nullptr);
    ASSERT_NE(slider(), nullptr);
    EXPECT_EQ(slider()->minimum(), 0);
    EXPECT_EQ(slider()->maximum(), 10);
    // Positions map unevenly to bounds: 3 stands for ±6 but 9 for ±50, so a position must not be
    // taken for the bound itself.
    const std::vector<std::pair<int, const char*>> table = {{0, "±3"}, {3, "±6"}, {4, "±8"}, {9, "±50"}, {10, "±100"}};
    for (const auto& [position, text] : table) {
        slider()->setValue(position);
        // Called directly, so the checks below do not depend on the slider's signal being
        // connected.
        panel.updateControls();
        EXPECT_EQ(panel.m_nNumberSize, position);
        EXPECT_EQ(rangeLabel()->text(), QString::fromUtf8(text)) << position;
    }
}

TEST_F(RationalEquationsOptionsTest, PresetsSetTheirValuesAndKeepTheQuantityAndFormat)
{
    struct Case
    {
        void (Options::*clicked)();
        int numberSize, quadratic, binomials, noDenominator;
        const char* label;
    };
    const std::vector<Case> cases = {
        {&Options::onEasyClicked, 3, 0, 0, 0, "±6"},
        {&Options::onMediumClicked, 4, 0, 1, 1, "±8"},
        {&Options::onHardClicked, 4, 1, 1, 1, "±8"},
    };
    for (const Case& c : cases) {
        panel.m_bMultipleChoice = 1;
        panel.m_nNumberSize = 10;
        // Every flag starts at the opposite of its expected value, and the size at 10, which no
        // preset uses, so a handler that skips one is caught. For the hard preset all three flags
        // start at 0 and must become 1.
        panel.m_bQuadratic = 1 - c.quadratic;
        panel.m_bBinomialDenominators = 1 - c.binomials;
        panel.m_bAllowNoDenominator = 1 - c.noDenominator;
        panel.updateData(false);
        (panel.*c.clicked)();
        EXPECT_EQ(panel.m_nNumberSize, c.numberSize);
        EXPECT_EQ(panel.m_bQuadratic, c.quadratic);
        EXPECT_EQ(panel.m_bBinomialDenominators, c.binomials);
        EXPECT_EQ(panel.m_bAllowNoDenominator, c.noDenominator);
        EXPECT_EQ(panel.m_bMultipleChoice, 1);
        EXPECT_EQ(panel.findChild<QCheckBox*>(QStringLiteral("IDC_NODENOM"))->isChecked(), c.noDenominator == 1);
        EXPECT_EQ(panel.findChild<QRadioButton*>(QStringLiteral("IDC_QUADRATIC"))->isChecked(), c.quadratic == 1);
        EXPECT_EQ(panel.findChild<QRadioButton*>(QStringLiteral("IDC_TWOFACTORS"))->isChecked(), c.binomials == 1);
        EXPECT_EQ(rangeLabel()->text(), QString::fromUtf8(c.label));
    }
}

TEST_F(RationalEquationsOptionsTest, ExchangeCarriesEveryOptionThroughTheControls)
{
    // Values follow the order of optionMembers, with multiple choice first and the slider position
    // second. The rows are opposite in every flag, so a control stuck in one state fails one of
    // them.
    const std::vector<std::array<int, Options::kOptionCount>> table = {{1, 7, 1, 1, 0}, {0, 0, 0, 0, 1}};
    for (const auto& values : table) {
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < values.size(); ++i)
            *members[i] = values[i];
        panel.updateData(false);
        // Neither row contains -1, so a member that updateData(true) leaves unfilled shows up in
        // the comparison.
        for (int* member : members)
            *member = -1;
        panel.updateData(true);
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(*members[i], values[i]) << i;
        EXPECT_EQ(slider()->value(), values[1]);
        EXPECT_EQ(panel.findChild<QRadioButton*>(QStringLiteral("multipleChoice"))->isChecked(), values[0] == 1);
    }
}

TEST_F(RationalEquationsOptionsTest, EveryRecordIsBoundToAWidgetOfItsName)
{
    EXPECT_NE(panel.qtForm(), nullptr);
    EXPECT_TRUE(panel.form().bindWidgets(&panel).isEmpty());
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Solving Rational Equations"));
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"IDC_NODENOM", "Include problems with expressions with no denominator"},
        {"IDC_LINEAR", "Do not require solving a \nquadratic equation"},
        {"IDC_QUADRATIC", "Require solving a \nquadratic equation"},
        {"IDC_MONOMIALS", "Monomials"},
        {"IDC_TWOFACTORS", "Binomials and trinomials"},
    };
    for (const auto& [name, text] : texts) {
        auto* button = panel.findChild<QAbstractButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), QLatin1String(text));
    }
    EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("label_6"))->text(), QStringLiteral("Size of numbers:"));
    EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("label_7"))->text(), QStringLiteral("Denominators contain:"));
    auto* line = panel.findChild<QFrame*>(QStringLiteral("line"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->frameShape(), QFrame::VLine);
}

} // namespace rationalequationsoptionstest
