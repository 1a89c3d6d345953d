/*
 * Drives the dot-product options panel through its buttons and checks which of them are checked or
 * disabled after each step. The fixture supplies a generator and its panel; updateData(false)
 * loads the panel's members into the buttons, and optionsChanged then brings the dependent buttons
 * into line. Button states are compared as short strings with one character per button. The last
 * test follows the options from the generator to the panel and back, including a value that the
 * generator refuses.
 */
#include "model/OvForm.h"
#include "questiontypes/vectors/MVectorDotGenerator.h"
#include "questiontypes/vectors/MVectorDotOptions.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <string>

// Named: the suite's sources share one unity build.
namespace vectordotpaneltest {

using Fields = MVectorDotOptionFields;

class VectorDotOptionsTest : public paneltest::PanelFixture<MVectorDotGenerator>
{
protected:
    // One character stands for each named button, in the order given: 1 for checked, 0 for
    // unchecked and - for disabled. "001" is therefore the graph form.
    std::string forms() { return states({"componentForm", "linearComboForm", "asGraph"}); }
    // The four kinds, then the write-sum box.
    std::string kinds()
    {
        return states({"dotProduct", "isOrthagonal", "angleBetween", "vectorProjection", "writeOrthagonalSum"});
    }
};

TEST_F(VectorDotOptionsTest, TheFormCarriesTheGroupsAndTexts)
{
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Dot Products"));
    EXPECT_EQ(panel().form().m_objectName, QStringLiteral("MVectorDotOptions"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:groupBox_Options#0")).size(), 3);
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:groupBox_Complexity#0")).size(), 4);
    EXPECT_EQ(button("linearComboForm")->text(), QStringLiteral("Linear combination form"));
    EXPECT_EQ(button("isOrthagonal")->text(), QStringLiteral("State if two vectors are parallel, orthogonal, neither"));
    EXPECT_EQ(button("writeOrthagonalSum")->text(), QStringLiteral("Write u as the sum of two orthogonal vectors"));
    // A new panel once its members are loaded.
    panel().updateData(false);
    EXPECT_EQ(forms(), "100");
    EXPECT_EQ(kinds(), "1000-");
}

// Each preset is applied to a panel with the write-sum box on and question type 1. It must clear
// the box and leave the question type alone.
TEST_F(VectorDotOptionsTest, PresetsSetFormKindAndTheWriteSumBox)
{
    struct Row
    {
        void (MVectorDotOptions::*preset)();
        const char* forms;
        const char* kinds;
    };
    const Row rows[] = {
        {&MVectorDotOptions::setEasyOptions, "100", "1000-"},
        {&MVectorDotOptions::setMediumOptions, "001", "0-1--"},
        {&MVectorDotOptions::setHardOptions, "100", "00010"},
    };
    for (const Row& row : rows) {
        panel().m_bWriteOrthogonalSum = true;
        panel().m_questionType = 1;
        (panel().*row.preset)();
        EXPECT_FALSE(panel().m_bWriteOrthogonalSum);
        EXPECT_EQ(panel().m_questionType, 1);
        panel().updateData(false);
        // Loading the members sets the checks; this call then settles which kinds are open for the
        // form. Both are needed before the states are read.
        panel().optionsChanged();
        EXPECT_EQ(forms(), row.forms);
        EXPECT_EQ(kinds(), row.kinds);
    }
}

TEST_F(VectorDotOptionsTest, TheGraphOffersOnlyTheKindsItCanDraw)
{
    struct Row
    {
        const char* clicked;
        const char* kinds;
        int kind;
    };
    // From the defaults, one click after another.
    panel().updateData(false);
    // The rows depend on one another, as each click starts from the state the last one left. In
    // the third row the graph disables the projection, so the kind moves to the angle, and the box
    // is cleared. Going back to components opens the kinds again but does not bring the projection
    // back.
    const Row rows[] = {
        {"vectorProjection", "00010", Fields::VectorProjection},
        {"writeOrthagonalSum", "00011", Fields::VectorProjection},
        {"asGraph", "0-1--", Fields::AngleBetween},
        {"componentForm", "0010-", Fields::AngleBetween},
        {"isOrthagonal", "0100-", Fields::IsOrthagonal},
        {"asGraph", "0-1--", Fields::AngleBetween},
        {"dotProduct", "1-0--", Fields::DotProduct},
        {"linearComboForm", "1000-", Fields::DotProduct},
        {"vectorProjection", "00010", Fields::VectorProjection},
        {"writeOrthagonalSum", "00011", Fields::VectorProjection},
        // Leaving the projection unchecks and disables the box.
        {"dotProduct", "1000-", Fields::DotProduct},
    };
    for (const Row& row : rows) {
        button(row.clicked)->click();
        panel().optionsChanged();
        EXPECT_EQ(kinds(), row.kinds) << row.clicked;
        EXPECT_EQ(panel().m_nProblemKind, row.kind) << row.clicked;
        // The fifth character is the write-sum box. A disabled box, shown as -, must also read as
        // false in the member.
        EXPECT_EQ(panel().m_bWriteOrthogonalSum, row.kinds[4] == '1') << row.clicked;
    }
}

// Starts with a projection written as a sum, then clicks the graph, so the values pulled back
// differ from those pushed.
TEST_F(VectorDotOptionsTest, PushAndPullCarryEveryOption)
{
    m_set.m_bWriteOrthogonalSum = true;
    m_set.m_nVectorForm = Fields::LinearComboForm;
    m_set.m_nProblemKind = Fields::VectorProjection;
    m_set.setMultipleChoice(1);
    ASSERT_TRUE(m_set.pushOptions());
    panel().updateData(false);
    EXPECT_EQ(forms(), "010");
    EXPECT_EQ(panel().m_questionType, 1);
    panel().optionsChanged();
    EXPECT_EQ(kinds(), "00011");
    button("asGraph")->click();
    panel().optionsChanged();
    ASSERT_TRUE(m_set.pullOptions());
    // The click on the graph changed all three fields: the form itself, the kind to the angle, and
    // the flag to false.
    EXPECT_EQ(static_cast<const Fields&>(m_set), (Fields{false, Fields::AsGraph, Fields::AngleBetween}));
    EXPECT_EQ(m_set.multipleChoice(), 1);
    // A value set on the panel's member directly is refused.
    panel().m_nProblemKind = 7;
    // A refused pull returns false and leaves the generator with the kind it had before.
    EXPECT_FALSE(m_set.pullOptions());
    EXPECT_EQ(m_set.m_nProblemKind, Fields::AngleBetween);
}

} // namespace vectordotpaneltest
