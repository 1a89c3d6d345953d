/*
 * Drives the options panel of the polar complex number generator and checks the controls, fields
 * and presets that result. Values travel in two steps each way: pushOptions copies the generator's
 * fields to the panel and updateData(false) shows them in the controls, while updateData(true)
 * reads the controls and pullOptions hands the values back to the generator. Leaving out one step
 * would leave the far side with old values. The state strings hold one character per control, in
 * the order named: 1 is checked, 0 unchecked, X disabled but still checked, and - disabled.
 */
#include "model/OvForm.h"
#include "questiontypes/polar/MPolarComplexNumbersGenerator.h"
#include "questiontypes/polar/MPolarComplexNumbersOptions.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>
#include <QGroupBox>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Named: the suite's sources share one unity build.
namespace polarcomplexpaneltest {

using Fields = MPolarComplexNumbersOptionFields;

// The position of a name is the questionKind value its button stands for, so chooseKind(2) picks
// findOtherForm. The order must stay that of the kind constants.
const char* const kKinds[] = {"findAbsoluteValue", "findGraph",  "findOtherForm", "findProduct",
                              "findQuotient",      "findPower", "findRoots"};

class PolarComplexNumbersOptionsTest : public paneltest::PanelFixture<MPolarComplexNumbersGenerator>
{
protected:
    std::string answers() { return states({"ansRectangular", "ansPolar", "ansSame"}); }
    void chooseKind(int kind) { choose(kKinds[kind]); }
};

TEST_F(PolarComplexNumbersOptionsTest, TheFormCarriesTheGroupsAndTexts)
{
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Complex Numbers in Polar Form"));
    EXPECT_EQ(panel().form().m_objectName, QStringLiteral("MPolarComplexNumbersOptions"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:givenGroupBox#0")).size(), 3);
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:ansGroupBox#0")).size(), 3);
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:unitsGroupBox#0")).size(), 3);
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:groupBox_Complexity#0")).size(), 7);
    EXPECT_EQ(button("findOtherForm")->text(),
              QStringLiteral("Convert polar to rectangular form and rectangular to polar form"));
    EXPECT_EQ(button("ansSame")->text(), QStringLiteral("Same as given"));
    EXPECT_EQ(button("provideGraph")->text(), QStringLiteral("Provide a blank graph"));
}

TEST_F(PolarComplexNumbersOptionsTest, TheKindDecidesWhichControlsAreOffered)
{
    struct Row
    {
        int kind;
        const char* answers;
        const char* graph;
    };
    // From "Polar form" answers and a checked blank graph: the answer
    // choice is kept while disabled; leaving graphing clears the graph.
    m_set.answerForm = Fields::AnswerPolar;
    m_set.questionKind = Fields::Graph;
    m_set.provideBlankGraph = true;
    m_set.pushOptions();
    panel().updateData(false);
    // The rows run in order on one panel, so each starts from the state the row before left.
    // Graphing first shows the blank graph as 1, absolute value clears it, and the second visit to
    // graphing therefore finds 0.
    const Row rows[] = {
        {1, "010", "1"}, {0, "-X-", "-"}, {1, "010", "0"}, {2, "-X-", "-"},
        {3, "010", "-"}, {4, "010", "-"}, {5, "010", "-"}, {6, "010", "-"},
    };
    for (const Row& row : rows) {
        chooseKind(row.kind);
        EXPECT_EQ(answers(), row.answers) << row.kind;
        EXPECT_EQ(states({"provideGraph"}), row.graph) << row.kind;
    }
    EXPECT_FALSE(panel().provideBlankGraph);
    EXPECT_EQ(panel().answerForm, Fields::AnswerPolar);
}

TEST_F(PolarComplexNumbersOptionsTest, PresetsSetEveryOption)
{
    struct Row
    {
        void (MPolarComplexNumbersOptions::*preset)();
        int given, answer, units, kind;
    };
    const Row rows[] = {
        {&MPolarComplexNumbersOptions::setEasyOptions, 1, 1, 0, 0},
        {&MPolarComplexNumbersOptions::setMediumOptions, 2, 2, 2, 2},
        {&MPolarComplexNumbersOptions::setHardOptions, 0, 0, 2, 6},
    };
    for (const Row& row : rows) {
        // Set again before each preset, so that a preset which left this field alone would fail
        // the next check.
        panel().provideBlankGraph = true;
        (panel().*row.preset)();
        EXPECT_FALSE(panel().provideBlankGraph);
        EXPECT_EQ(panel().givenForm, row.given);
        EXPECT_EQ(panel().answerForm, row.answer);
        EXPECT_EQ(panel().unitsChoice, row.units);
        EXPECT_EQ(panel().questionKind, row.kind);
    }
}

TEST_F(PolarComplexNumbersOptionsTest, TheGraphVariantStartsWithTheBlankGraphChecked)
{
    std::unique_ptr<CObject> object(MPolarComplexNumbersGraphGenerator::createObject());
    auto& set = dynamic_cast<MPolarComplexNumbersGenerator&>(*object);
    set.options()->updateData(false);
    // Applies the enabling rules to the controls just filled. A rule that cleared or disabled the
    // blank graph on this first pass would show in the checks below.
    set.options()->optionsChanged();
    auto* box = set.options()->findChild<QAbstractButton*>(QStringLiteral("provideGraph"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(set.options()->findChild<QAbstractButton*>(QStringLiteral("findGraph"))->isChecked());
}

TEST_F(PolarComplexNumbersOptionsTest, PushAndPullCarryEveryOption)
{
    m_set.givenForm = Fields::GivenPolar;
    m_set.answerForm = Fields::AnswerRectangular;
    m_set.unitsChoice = Fields::Degrees;
    m_set.questionKind = Fields::Power;
    m_set.setMultipleChoice(1);
    ASSERT_TRUE(m_set.pushOptions());
    panel().updateData(false);
    EXPECT_EQ(states({"givenPolar", "ansRectangular", "degrees", "findPower"}), "1111");
    EXPECT_EQ(panel().m_questionType, 1);
    button("radians")->setChecked(true);
    button("findQuotient")->setChecked(true);
    // Both steps are needed before m_set can be compared: this one brings the clicked buttons into
    // the panel's fields, and pullOptions takes them from there to the generator.
    panel().updateData(true);
    ASSERT_TRUE(m_set.pullOptions());
    EXPECT_EQ(m_set.unitsChoice, Fields::Radians);
    EXPECT_EQ(m_set.questionKind, Fields::Divide);
    EXPECT_EQ(m_set.multipleChoice(), 1);
}

} // namespace polarcomplexpaneltest
