/*
 * Drives the options panel through its int members and its controls, checking that the two stay in
 * step. updateData(false) writes the members out to the controls and updateData(true) reads them
 * back; updateControlStates then enables or clears parts to suit the given form. Parts and options
 * are reached through arrays of pointers into the panel, so a position in such an array identifies
 * an option throughout, and reordering it changes what the expected rows mean.
 */
#include "model/OvForm.h"
#include "questiontypes/sequences/MGeometricSequencesZPCOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using GeometricPanel = MGeometricSequencesZPCOptions;

// GoogleTest builds a new fixture, and so a new panel with default options, for each TEST_F. Loops
// inside one test share that panel, so each pass has to set up the state it relies on.
class GeometricSequencesOptionsTest : public ::testing::Test
{
protected:
    GeometricPanel panel;

    OvWidget* box(const char* name) { return panel.form().findWidget(QLatin1String(name)); }
    // Gives every part the same value before the form is chosen, so whatever differs afterwards
    // was changed by the panel. The members go out to the controls first and the control states
    // are adjusted last; after that both the members and the check boxes hold the outcome.
    void chooseGiven(int given, bool allParts)
    {
        for (int* part : panel.partMembers())
            *part = allParts ? 1 : 0;
        panel.m_nGiven = given;
        panel.updateData(false);
        panel.updateControlStates();
    }
    // Copies the options in optionMembers() order, with the question type at 0 and the given form
    // at 1, so later changes to the panel don't alter the result.
    std::array<int, GeometricPanel::kOptionCount> values()
    {
        std::array<int, GeometricPanel::kOptionCount> out{};
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = *members[i];
        return out;
    }
};

TEST_F(GeometricSequencesOptionsTest, ANewPanelHoldsTheDefaults)
{
    EXPECT_EQ(values(), (std::array<int, GeometricPanel::kOptionCount>{0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 1, 1}));
}

TEST_F(GeometricSequencesOptionsTest, EachGivenFormSwitchesOffThePartsItShowsOrCannotAsk)
{
    // Row number is the given form's value. All parts start at 1, so a part named here must end
    // disabled, unchecked and 0, while the rest must keep their 1.
    const std::vector<std::set<std::string>> disabledByForm = {
        {"IDC_FIRSTFIVE"},
        {"IDC_NEXT", "IDC_EXPLICIT", "IDC_STATE"},
        {"IDC_NEXT", "IDC_RECURSIVE", "IDC_STATE"},
        {"IDC_NEXT", "IDC_STATE"},
        {"IDC_STATE", "IDC_COMMONDIFF"},
        {"IDC_STATE", "IDC_COMMONDIFF"},
        {"IDC_STATE", "IDC_COMMONDIFF"},
    };
    // Stops the test if a form is added without a row, since the loop below indexes this vector by
    // form.
    ASSERT_EQ(int(disabledByForm.size()), GeometricPanel::kGivenCount);
    for (int given = 0; given < GeometricPanel::kGivenCount; ++given) {
        SCOPED_TRACE(given);
        chooseGiven(given, true);
        const auto members = panel.partMembers();
        for (size_t i = 0; i < members.size(); ++i) {
            const char* name = GeometricPanel::partControlNames()[i];
            const bool disabled = disabledByForm[size_t(given)].count(name) > 0;
            EXPECT_EQ(box(name)->isEnabled(), !disabled) << name;
            EXPECT_EQ(*members[i], disabled ? 0 : 1) << name;
            EXPECT_EQ(box(name)->isChecked(), !disabled) << name;
        }
    }
}

TEST_F(GeometricSequencesOptionsTest, APanelLeftWithoutPartsChecksTheFirstEnabledFallback)
{
    struct Case
    {
        int given;
        int GeometricPanel::*expected;
    };
    // Together the cases fix the order of preference: state, then common ratio, then first five.
    // The first four terms still allow the state; the explicit formula rules it out, so the ratio
    // is taken; ratio and random term rules out both, leaving the first five.
    const Case cases[] = {
        {GeometricPanel::RatioAndRandomTerm, &GeometricPanel::m_bFirstFive},
        {GeometricPanel::ExplicitFormula, &GeometricPanel::m_bCommonRatio},
        {GeometricPanel::FirstFourTerms, &GeometricPanel::m_bState},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        chooseGiven(c.given, false);
        int asked = 0;
        for (int* part : panel.partMembers())
            asked += *part;
        // The sum proves that one fallback alone was switched on; the next check tells which.
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(panel.*c.expected, 1);
    }
}

TEST_F(GeometricSequencesOptionsTest, PresetsSetTheirValuesAndLeaveTheQuestionTypeAlone)
{
    struct Case
    {
        void (GeometricPanel::*apply)();
        std::array<int, GeometricPanel::kOptionCount> expected; // the question type is the 1 set below
    };
    const Case cases[] = {
        {&GeometricPanel::setEasyOptions, {1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        {&GeometricPanel::setMediumOptions, {1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0}},
        {&GeometricPanel::setHardOptions, {1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        // With every option at 1 beforehand, a 0 or the 3 of the hard preset can only come from
        // the preset, and the leading 1 shows that the question type was not touched.
        for (int* member : panel.optionMembers())
            *member = 1;
        (panel.*c.apply)();
        EXPECT_EQ(values(), c.expected);
    }
}

TEST_F(GeometricSequencesOptionsTest, TheRatioAndTheEighthTermKeepTheirStoredControlNames)
{
    // Every option goes out to its control and comes back.
    const std::array<int, GeometricPanel::kOptionCount> set = {1, 5, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1};
    const auto members = panel.optionMembers();
    for (size_t i = 0; i < set.size(); ++i)
        *members[i] = set[i];
    panel.updateData(false);
    EXPECT_TRUE(panel.findChild<QCheckBox*>(QStringLiteral("IDC_COMMONDIFF"))->isChecked());
    EXPECT_TRUE(panel.findChild<QCheckBox*>(QStringLiteral("IDC_52ND"))->isChecked());
    EXPECT_TRUE(panel.findChild<QRadioButton*>(QStringLiteral("IDC_FORMULAn1"))->isChecked());
    EXPECT_EQ(panel.findChild<QComboBox*>(QStringLiteral("IDC_GIVEN"))->currentIndex(), 5);
    // No option uses -1, so a member that updateData(true) fails to fill shows up in the
    // comparison.
    for (int* member : members)
        *member = -1;
    panel.updateData(true);
    EXPECT_EQ(values(), set);

    // Changing one Qt check box at a time and reading back ties IDC_COMMONDIFF to the common ratio
    // and IDC_52ND to the eighth term, whatever the names suggest.
    panel.findChild<QCheckBox*>(QStringLiteral("IDC_COMMONDIFF"))->setChecked(false);
    panel.findChild<QCheckBox*>(QStringLiteral("IDC_52ND"))->setChecked(false);
    panel.updateData(true);
    EXPECT_EQ(panel.m_bCommonRatio, 0);
    EXPECT_EQ(panel.m_bEighthTerm, 0);

    EXPECT_TRUE(panel.form().bindWidgets(&panel).isEmpty());
    EXPECT_EQ(box("presetsGroup")->m_text, QStringLiteral("Preset choices"));
    auto* combo = panel.findChild<QComboBox*>(QStringLiteral("IDC_GIVEN"));
    ASSERT_EQ(combo->count(), GeometricPanel::kGivenCount);
    EXPECT_EQ(combo->itemText(6), QStringLiteral("Common ratio and random term"));
    EXPECT_EQ(panel.findChild<QCheckBox*>(QStringLiteral("IDC_52ND"))->text(), QStringLiteral("Find the 8th term"));
}

} // namespace
