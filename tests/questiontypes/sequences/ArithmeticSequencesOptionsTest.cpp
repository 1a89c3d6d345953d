/*
 * Drives the arithmetic sequence options panel through its integer members and checks that
 * members, form records and Qt widgets agree. A test writes the members, calls updateData(false)
 * to carry them to the controls, then updateControlStates() to disable the parts that do not suit
 * the chosen given form and clear them. updateData(true) carries values the other way. The lists
 * of part names, part members and option members are matched by position, so their order is part
 * of what is checked.
 */
#include "model/OvForm.h"
#include "questiontypes/sequences/MArithmeticSequencesZPCOptions.h"

#include <QComboBox>
#include <QImage>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Options = MArithmeticSequencesZPCOptions;

class ArithmeticSequencesOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    OvWidget* box(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    // Every part checked and enabled, then the form chosen in the combo box.
    void chooseGiven(int given, bool allParts)
    {
        for (int* part : panel.partMembers())
            *part = allParts ? 1 : 0;
        // The members must be complete before updateData(false) shows them, and the state update
        // comes last because it works on the new form and the parts just shown.
        panel.m_nGiven = given;
        panel.updateData(false);
        panel.updateControlStates();
    }
    std::set<std::string> disabledParts()
    {
        // A set makes the comparison independent of the order in which the panel lists its parts.
        std::set<std::string> names;
        for (const char* name : Options::partControlNames()) {
            if (!box(name)->isEnabled())
                names.insert(name);
        }
        return names;
    }
};

TEST_F(ArithmeticSequencesOptionsTest, EachGivenFormSwitchesOffThePartsItShowsOrCannotAsk)
{
    // The row number is the value of m_nGiven. Row 1, for example, is the explicit formula: it
    // cannot ask for the explicit formula again, and the next terms and the statement part go off
    // with it.
    const std::vector<std::set<std::string>> disabledByForm = {
        {"IDC_FIRSTFIVE"},
        {"IDC_NEXT", "IDC_EXPLICIT", "IDC_STATE"},
        {"IDC_NEXT", "IDC_RECURSIVE", "IDC_STATE"},
        {"IDC_NEXT", "IDC_STATE"},
        {"IDC_STATE", "IDC_COMMONDIFF"},
        {"IDC_STATE", "IDC_COMMONDIFF"},
        {"IDC_STATE", "IDC_COMMONDIFF"},
    };
    // An assertion that stops the test, because the loop below indexes the table by form number.
    ASSERT_EQ(int(disabledByForm.size()), Options::kGivenCount);
    for (int given = 0; given < Options::kGivenCount; ++given) {
        SCOPED_TRACE(given);
        // All parts are checked again for each form, since a part cleared by the previous form
        // would otherwise stay cleared and spoil this row.
        chooseGiven(given, true);
        EXPECT_EQ(disabledParts(), disabledByForm[size_t(given)]);
        const auto members = panel.partMembers();
        for (size_t i = 0; i < members.size(); ++i) {
            // Position i must mean the same part in partControlNames() and partMembers(). A
            // disabled part has to be 0 in the member and unchecked in the widget; an enabled one
            // keeps its 1 in both.
            const bool disabled = disabledByForm[size_t(given)].count(Options::partControlNames()[i]) > 0;
            EXPECT_EQ(*members[i], disabled ? 0 : 1) << Options::partControlNames()[i];
            EXPECT_EQ(box(Options::partControlNames()[i])->isChecked(), !disabled);
        }
    }
}

TEST_F(ArithmeticSequencesOptionsTest, APanelLeftWithoutPartsChecksTheFirstEnabledFallback)
{
    struct Case
    {
        int given;
        int* onlyPart; // checked before the change; null: none
        int Options::*expected;
    };
    // The results fit a search in the order state, common difference, first five. The first four
    // terms leave the state part enabled, so it is taken; the recursive formula disables it, so
    // the common difference follows; difference and first term disable both, which leaves the
    // first five.
    const std::vector<Case> cases = {
        {Options::DifferenceAndFirstTerm, &panel.m_bCommonDiff, &Options::m_bFirstFive},
        {Options::RecursiveFormula, nullptr, &Options::m_bCommonDiff},
        {Options::FirstFourTerms, nullptr, &Options::m_bState},
        {Options::ExplicitFormula, &panel.m_bExplicit, &Options::m_bCommonDiff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        for (int* part : panel.partMembers())
            *part = 0;
        if (c.onlyPart)
            *c.onlyPart = 1;
        panel.m_nGiven = c.given;
        panel.updateData(false);
        panel.updateControlStates();
        int asked = 0;
        for (int* part : panel.partMembers())
            asked += *part;
        // A sum of 1 together with the expected member being 1 means that the fallback alone was
        // checked and the old part was cleared.
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(panel.*c.expected, 1);
    }
}

TEST_F(ArithmeticSequencesOptionsTest, PartsSwitchedOffStayOffWhenTheirFormComesBack)
{
    chooseGiven(Options::ExplicitFormula, true);
    // The explicit formula has just cleared these three parts. Going back to the first four terms
    // enables them, but their earlier checks are not remembered; other parts are still checked, so
    // no fallback steps in.
    panel.m_nGiven = Options::FirstFourTerms;
    panel.updateData(false);
    panel.updateControlStates();
    for (const char* name : {"IDC_EXPLICIT", "IDC_STATE", "IDC_NEXT"}) {
        EXPECT_TRUE(box(name)->isEnabled()) << name;
        EXPECT_FALSE(box(name)->isChecked()) << name;
    }
    EXPECT_EQ(panel.m_bExplicit + panel.m_bState + panel.m_bNextThree, 0);
}

TEST_F(ArithmeticSequencesOptionsTest, PresetsSetTheirValuesAndLeaveTheQuestionTypeAlone)
{
    struct Case
    {
        void (Options::*apply)();
        std::array<int, Options::kOptionCount> expected; // the question type is the 1 set below
    };
    const std::vector<Case> cases = {
        {&Options::setEasyOptions, {1, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        {&Options::setMediumOptions, {1, 1, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0}},
        {&Options::setHardOptions, {1, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        // Starting from all ones exposes a value that a preset forgets to clear, and shows that
        // the question type in position 0 is kept.
        for (int* member : panel.optionMembers())
            *member = 1;
        panel.m_nRecursiveForm = 1;
        (panel.*c.apply)();
        std::array<int, Options::kOptionCount> values{};
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = *members[i];
        EXPECT_EQ(values, c.expected);
    }
}

TEST_F(ArithmeticSequencesOptionsTest, ExchangeCarriesEveryOptionThroughTheControls)
{
    const std::array<int, Options::kOptionCount> values = {1, 5, 1, 0, 1, 0, 1, 1, 0, 1, 1, 0, 1};
    const auto members = panel.optionMembers();
    for (size_t i = 0; i < values.size(); ++i)
        *members[i] = values[i];
    panel.updateData(false);
    // No option uses -1 here, so a member that updateData(true) fails to read back cannot pass by
    // keeping its old value.
    for (int* member : members)
        *member = -1;
    panel.updateData(true);
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(*members[i], values[i]) << i;
    EXPECT_TRUE(panel.findChild<QRadioButton*>(QStringLiteral("multipleChoice"))->isChecked());
    EXPECT_EQ(panel.findChild<QComboBox*>(QStringLiteral("IDC_GIVEN"))->currentIndex(), 5);
}

TEST_F(ArithmeticSequencesOptionsTest, EveryRecordIsBoundToAWidgetOfItsName)
{
    EXPECT_NE(panel.qtForm(), nullptr);
    EXPECT_TRUE(panel.form().bindWidgets(&panel).isEmpty());
    auto* combo = panel.findChild<QComboBox*>(QStringLiteral("IDC_GIVEN"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), Options::kGivenCount);
    EXPECT_EQ(combo->itemText(4), QStringLiteral("Common difference and first term"));
}

} // namespace
