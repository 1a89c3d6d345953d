/*
 * Checks the arithmetic series options panel from both sides: values written to its members must
 * reach the controls, and choices made in the widgets must come back. updateData(false) shows the
 * members, updateData(true) reads them again, and optionsChanged() takes in the chosen kind and
 * enables the matching combo box. The six values are handled as one array in the order of
 * optionMembers(), so a whole state can be set or compared at once.
 */
#include "model/OvForm.h"
#include "questiontypes/sequences/MArithmeticSeriesZPCOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

// A namespace of its own: the suite's sources compile as one batch.
namespace seriesoptionstest {

using Options = MArithmeticSeriesZPCOptions;
using Values = std::array<int, Options::kOptionCount>;

class ArithmeticSeriesOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    // Looks up the record in the form model, which the tests ask for the enabled state; widget()
    // below finds the Qt control of the same name, which holds the text and the check marks.
    OvWidget* record(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    template <class W>
    W* widget(const char* name)
    {
        // The result is null when no child has both this name and this type, so a control of the
        // wrong class is not found either.
        return panel.findChild<W*>(QLatin1String(name));
    }
    Values values()
    {
        Values v{};
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < v.size(); ++i)
            v[i] = *members[i];
        return v;
    }
    void setValues(const Values& v)
    {
        // The array is a copy, but its entries point at the panel's own members, so writing
        // through them changes the panel.
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < v.size(); ++i)
            *members[i] = v[i];
    }
};

TEST_F(ArithmeticSeriesOptionsTest, ANewPanelAsksTheValueOfTheRelatedSeries)
{
    EXPECT_EQ(values(), (Values{0, 0, 0, 0, 1, 1}));
    panel.updateData(false);
    // Called after the values are shown, so that the enabled combo box follows the kind now
    // selected in the radio buttons.
    panel.optionsChanged();
    EXPECT_TRUE(widget<QRadioButton>("IDC_EVALUATE")->isChecked());
    EXPECT_EQ(widget<QComboBox>("IDC_EVALCOMBO")->currentText(), QStringLiteral("The related sequence"));
    EXPECT_TRUE(record("IDC_EVALCOMBO")->isEnabled());
    EXPECT_FALSE(record("IDC_LENCOMBO")->isEnabled());
    EXPECT_TRUE(widget<QCheckBox>("IDC_INTEGER")->isChecked());
    EXPECT_TRUE(widget<QCheckBox>("IDC_START")->isChecked());
}

TEST_F(ArithmeticSeriesOptionsTest, OnlyTheComboOfTheChosenKindIsEnabledAndEachKeepsItsForm)
{
    // The value form is moved away from its default, the related sequence, so a change of kind
    // that resets it would be noticed.
    panel.m_nFiniteGiven = Options::ValueGivenBeginning;
    panel.m_nLengthGiven = Options::LengthGivenBeginning;
    panel.updateData(false);
    panel.optionsChanged();

    // Only the widget is changed here. The new m_nKind below shows that optionsChanged() reads the
    // radio buttons itself, without a separate updateData(true).
    widget<QRadioButton>("IDC_FINDLENGTH")->setChecked(true);
    panel.optionsChanged();
    EXPECT_EQ(panel.m_nKind, 1);
    EXPECT_FALSE(record("IDC_EVALCOMBO")->isEnabled());
    EXPECT_TRUE(record("IDC_LENCOMBO")->isEnabled());
    // Both stay in view.
    EXPECT_FALSE(widget<QComboBox>("IDC_EVALCOMBO")->isHidden());
    // The panel is not shown in this test, so isVisible() would be false in any case; isHidden()
    // tells whether the control was hidden explicitly.
    EXPECT_FALSE(widget<QComboBox>("IDC_LENCOMBO")->isHidden());
    EXPECT_EQ(panel.m_nFiniteGiven, Options::ValueGivenBeginning);

    widget<QRadioButton>("IDC_EVALUATE")->setChecked(true);
    panel.optionsChanged();
    EXPECT_EQ(panel.m_nKind, 0);
    EXPECT_TRUE(record("IDC_EVALCOMBO")->isEnabled());
    EXPECT_FALSE(record("IDC_LENCOMBO")->isEnabled());
    EXPECT_EQ(panel.m_nFiniteGiven, Options::ValueGivenBeginning);
    EXPECT_EQ(panel.m_nLengthGiven, Options::LengthGivenBeginning);
}

TEST_F(ArithmeticSeriesOptionsTest, PresetsSetTheirValuesAndKeepTheRest)
{
    struct Case
    {
        void (Options::*apply)();
        Values expected; // from {1, 1, 2, 2, 0, 0}: kept members keep those
    };
    const Case cases[] = {
        {&Options::setEasyOptions, {1, 0, Options::ValueGivenSequence, 2, 1, 0}},
        {&Options::setMediumOptions, {1, 0, Options::ValueGivenSigma, 2, 1, 1}},
        {&Options::setHardOptions, {1, 1, 2, Options::LengthGivenSigma, 0, 0}},
    };
    for (const Case& c : cases) {
        // Each preset starts from the same state, so one preset's result cannot pass as a value
        // kept by the next. Easy, for example, changes the kind, value form and integer setting,
        // and keeps the length form 2 and the last 0.
        setValues({1, 1, 2, 2, 0, 0});
        (panel.*c.apply)();
        EXPECT_EQ(values(), c.expected);
    }
    // Hard clears both boxes even from their defaults.
    setValues({0, 0, 3, 0, 1, 1});
    // In the table both boxes start at 0, where clearing them leaves no trace; here they start at
    // 1. The value form 3 is kept because this preset chooses the length kind.
    panel.setHardOptions();
    EXPECT_EQ(values(), (Values{0, 1, 3, Options::LengthGivenSigma, 0, 0}));
}

TEST_F(ArithmeticSeriesOptionsTest, ExchangeCarriesEveryOptionThroughTheControls)
{
    // The two states differ in all six positions, and the four two-way options take both values,
    // so a control stuck in one state fails at least once. Both combo boxes are carried whichever
    // kind is chosen.
    for (const Values& v : {Values{1, 1, 3, 2, 0, 1}, Values{0, 0, 4, 3, 1, 0}}) {
        setValues(v);
        panel.updateData(false);
        // Fills the members with a value that no option has, so only a real read from the controls
        // can restore them.
        setValues({-1, -1, -1, -1, -1, -1});
        panel.updateData(true);
        EXPECT_EQ(values(), v);
        EXPECT_EQ(widget<QRadioButton>("multipleChoice")->isChecked(), v[0] == 1);
        EXPECT_EQ(widget<QRadioButton>("IDC_FINDLENGTH")->isChecked(), v[1] == 1);
        EXPECT_EQ(widget<QComboBox>("IDC_EVALCOMBO")->currentIndex(), v[2]);
        EXPECT_EQ(widget<QComboBox>("IDC_LENCOMBO")->currentIndex(), v[3]);
    }
}

TEST_F(ArithmeticSeriesOptionsTest, EveryRecordIsBoundToAWidgetOfItsName)
{
    EXPECT_NE(panel.qtForm(), nullptr);
    EXPECT_TRUE(panel.form().bindWidgets(&panel).isEmpty());
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Arithmetic Series"));
    auto* values = widget<QComboBox>("IDC_EVALCOMBO");
    auto* lengths = widget<QComboBox>("IDC_LENCOMBO");
    ASSERT_NE(values, nullptr);
    ASSERT_NE(lengths, nullptr);
    // The combo index is stored as the form number, so the number of entries has to match the
    // number of forms. The two texts at index 3 also pin down the order.
    EXPECT_EQ(values->count(), Options::kValueFormCount);
    EXPECT_EQ(lengths->count(), Options::kLengthFormCount);
    EXPECT_EQ(values->itemText(3), QStringLiteral("First term, common difference, number of terms"));
    EXPECT_EQ(lengths->itemText(3), QStringLiteral("Sigma notation, value of series [quadratic]"));
    for (const char* name : {"IDC_INTEGER", "IDC_START", "IDC_EVALUATE", "IDC_FINDLENGTH", "groupBox_Options",
                             "groupBox_Complexity"})
        EXPECT_NE(record(name), nullptr) << name;
}

} // namespace seriesoptionstest
