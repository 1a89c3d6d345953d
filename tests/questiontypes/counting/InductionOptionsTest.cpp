/*
 * Drives the induction panel through its widgets and compares three views of one choice: the check
 * boxes, the panel's members and the generator's fields. pushOptions carries the fields to the
 * panel, updateData(false) shows them in the widgets, and pullOptions brings the panel's members
 * back, returning false for a kind out of range. Box strings list anchor, hypothesis, step and
 * proof in that order, 1 for checked.
 */
#include "model/OvForm.h"
#include "questiontypes/counting/MInductionGenerator.h"
#include "questiontypes/counting/MInductionOptions.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

// Named: the suite's sources share one unity build.
namespace inductionpaneltest {

using Fields = MInductionOptionFields;

// boxes() and members() use the same order, so one expected string such as "0110" serves both
// widgets and members.
class InductionOptionsTest : public paneltest::PanelFixture<MInductionGenerator>
{
protected:
    // The anchor, hypothesis, step and proof boxes.
    std::string boxes() { return states({"baseCase", "indHypothesis", "indFirstStep", "proof"}); }
    std::string members()
    {
        // Must yield char: the braces below build the string from a list of characters.
        const auto bit = [](bool on) { return on ? '1' : '0'; };
        return {bit(panel().writeAnchor), bit(panel().writeHypothesis), bit(panel().writeStep),
                bit(panel().writeProof)};
    }
};

TEST_F(InductionOptionsTest, TheFormCarriesTheGroupsAndTexts)
{
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Mathematical Induction"));
    EXPECT_EQ(panel().form().m_objectName, QStringLiteral("MInductionOptions"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:groupBox_Options#0")).size(), 3);
    EXPECT_EQ(button("baseCase")->text(), QStringLiteral("Write the anchor step"));
    EXPECT_EQ(button("indHypothesis")->text(), QStringLiteral("Write the inductive hypothesis"));
    EXPECT_EQ(button("indFirstStep")->text(), QStringLiteral("Write the inductive step"));
    EXPECT_EQ(button("proof")->text(), QStringLiteral("Write the proof"));
    EXPECT_EQ(button("divisibility")->text(), QStringLiteral("Divisibility"));
    // Proofs are free response: the question type group never shows.
    EXPECT_FALSE(panel().record("typeGroup")->m_visible);
    auto* typeGroup = panel().findChild<QWidget*>(QStringLiteral("typeGroup"));
    ASSERT_NE(typeGroup, nullptr);
    // isHidden, not isVisible: a child of a window never shown is not visible either way, so only
    // an explicit hide proves anything here.
    EXPECT_TRUE(typeGroup->isHidden());
    panel().updateData(false);
    EXPECT_EQ(boxes(), "0001");
    EXPECT_EQ(states({"summation", "divisibility", "inequality"}), "100");
}

// One click after another from the defaults: the proof excludes the
// statements, the statements combine freely, and one box stays checked.
TEST_F(InductionOptionsTest, TheProofExcludesTheStatementsAndOneBoxStaysChecked)
{
    struct Row
    {
        const char* box;
        bool checked;
        const char* boxes;
    };
    panel().updateData(false);
    // Each row starts from the state the row before left. From 0110, checking the proof gives
    // 0001; checking the hypothesis then clears the proof, 0100; unchecking that last box falls
    // back to the anchor, 1000.
    const Row rows[] = {
        {"baseCase", true, "1000"},      {"indFirstStep", true, "1010"}, {"indHypothesis", true, "1110"},
        {"baseCase", false, "0110"},     {"proof", true, "0001"},        {"indHypothesis", true, "0100"},
        {"indHypothesis", false, "1000"}, {"baseCase", false, "1000"},   {"proof", true, "0001"},
        {"proof", false, "1000"},
    };
    for (const Row& row : rows) {
        choose(row.box, row.checked);
        EXPECT_EQ(boxes(), row.boxes) << row.box << " " << row.checked;
        EXPECT_EQ(members(), row.boxes) << row.box << " " << row.checked;
    }
}

TEST_F(InductionOptionsTest, PresetsChangeNoOption)
{
    panel().updateData(false);
    choose("inequality");
    choose("indHypothesis");
    // A copy, not a reference, which would compare the panel with itself below.
    const Fields before = static_cast<const Fields&>(panel());
    for (void (MInductionOptions::*preset)() :
         {&MInductionOptions::setEasyOptions, &MInductionOptions::setMediumOptions, &MInductionOptions::setHardOptions}) {
        (panel().*preset)();
        EXPECT_EQ(static_cast<const Fields&>(panel()), before);
    }
    // Shows that the two choices did take effect: the hypothesis replaced the default proof before
    // the presets ran.
    EXPECT_EQ(before, (Fields{false, true, false, false, Fields::Inequality}));
}

TEST_F(InductionOptionsTest, PushAndPullCarryEveryOption)
{
    m_set.statementKind = Fields::Divisibility;
    m_set.writeProof = false;
    m_set.writeHypothesis = true;
    m_set.writeStep = true;
    ASSERT_TRUE(m_set.pushOptions());
    panel().updateData(false);
    EXPECT_EQ(boxes(), "0110");
    EXPECT_EQ(states({"summation", "divisibility", "inequality"}), "010");
    choose("summation");
    choose("baseCase");
    ASSERT_TRUE(m_set.pullOptions());
    EXPECT_EQ(static_cast<const Fields&>(m_set), (Fields{true, true, true, false, Fields::Summation}));
    // A kind set on the panel's member directly is refused.
    panel().statementKind = 5;
    // The refused pull leaves the kind from the earlier successful pull in place.
    EXPECT_FALSE(m_set.pullOptions());
    EXPECT_EQ(m_set.statementKind, Fields::Summation);
}

} // namespace inductionpaneltest
