#include "model/OvForm.h"
#include "questiontypes/trigidentities/MTrigEquationsGenerator.h"
#include "questiontypes/trigidentities/MTrigEquationsOptions.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <vector>

// Named: the suite's sources share one unity build.
namespace trigequationspaneltest {

using Fields = MTrigEquationsOptionFields;

std::vector<int> trigEquationValues(const Fields& f)
{
    return {f.basicRatios, f.reciprocalRatios, f.squareRoot,      f.commonFactor,
            f.trinomial,   f.pythagoreanIdentity, f.squareBothSides, f.unitsChoice};
}

void collectTrigEquationNames(const OvWidget& record, QStringList& names)
{
    for (const OvWidget* child : record.m_children) {
        if (!child->isLayoutItem())
            names << child->m_objectName;
        collectTrigEquationNames(*child, names);
    }
}

const char* const kMethodBoxes[] = {"squareRoot", "commonFactor", "trinomial", "pythagoreanIdentity",
                                    "squareBothSides"};

class TrigEquationsOptionsTest : public ::testing::Test
{
protected:
    MTrigEquationsOptions& panel() { return *m_set.options(); }
    QAbstractButton* widget(const char* name)
    {
        QAbstractButton* found = panel().findChild<QAbstractButton*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    MTrigEquationsGenerator m_set;
};

TEST_F(TrigEquationsOptionsTest, TheFormRecordsCarryTheNamesInOrder)
{
    QStringList names;
    collectTrigEquationNames(panel().form(), names);
    const QStringList expected = {"numQuestionsLabel", "quantity",          "ok",
                                  "addContinue",       "cancel",            "presetsGroup",
                                  "easy",              "medium",            "hard",
                                  "typeGroup",         "freeResponse",      "multipleChoice",
                                  "groupBox_Options",  "ratiosGroupBox",    "basicRatios",
                                  "reciprocalRatios",  "unitsGroupBox",     "degrees",
                                  "radians",           "complexityGroupBox", "squareRoot",
                                  "commonFactor",      "trinomial",         "pythagoreanIdentity",
                                  "squareBothSides",   "directions"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Trig Equations"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    EXPECT_EQ(panel().form().group(QStringLiteral("buttonGroup16")).size(), 2);
    EXPECT_EQ(widget("squareBothSides")->text(), QStringLiteral("Square both sides then use a Pythagorean identity"));
}

TEST_F(TrigEquationsOptionsTest, PresetsSetEveryOptionButTheQuestionTypeAndTheirControls)
{
    struct Case
    {
        const char* button;
        std::vector<int> fields;
        const char* unitButton;
    };
    const Case cases[] = {
        {"easy", {1, 0, 1, 0, 0, 0, 0, 0}, "degrees"},
        {"medium", {1, 1, 0, 1, 1, 0, 0, 1}, "radians"},
        {"hard", {0, 1, 0, 0, 0, 0, 1, 1}, "radians"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Fields& f = panel();
        f = Fields{};
        f.pythagoreanIdentity = true;
        f.unitsChoice = c.unitButton[0] == 'd' ? 1 : 0;
        panel().m_questionType = 1;
        panel().updateData(false);
        widget(c.button)->click();
        EXPECT_EQ(trigEquationValues(panel()), c.fields);
        EXPECT_EQ(panel().m_questionType, 1);
        EXPECT_TRUE(widget(c.unitButton)->isChecked());
        m_set.pullOptions();
        EXPECT_EQ(trigEquationValues(m_set), c.fields);
        EXPECT_EQ(m_set.multipleChoice(), 1);
    }
    // Medium is the set's defaults.
    EXPECT_EQ(trigEquationValues(Fields{}), cases[1].fields);
}

TEST_F(TrigEquationsOptionsTest, ThePanelTakesNoEmptyChoiceOfRatiosOrMethods)
{
    panel().updateData(false);
    // Clearing the basic ratios alone is allowed.
    widget("basicRatios")->click();
    EXPECT_FALSE(panel().basicRatios);
    EXPECT_TRUE(panel().reciprocalRatios);
    // Clearing the other too checks the basic ratios again.
    widget("reciprocalRatios")->click();
    EXPECT_TRUE(panel().basicRatios);
    EXPECT_FALSE(panel().reciprocalRatios);
    EXPECT_TRUE(widget("basicRatios")->isChecked());

    // Clearing every method checks "Take square roots".
    for (const char* name : kMethodBoxes) {
        if (widget(name)->isChecked())
            widget(name)->click();
    }
    EXPECT_TRUE(panel().squareRoot);
    EXPECT_TRUE(widget("squareRoot")->isChecked());
    EXPECT_EQ(panel().enabledMethodCount(), 1);
    // No control is ever disabled.
    for (const char* name : kMethodBoxes)
        EXPECT_TRUE(widget(name)->isEnabled()) << name;
}

TEST_F(TrigEquationsOptionsTest, DegreesChangeTheDefaultDirections)
{
    panel().updateData(false);
    widget("degrees")->click();
    EXPECT_EQ(panel().unitsChoice, 0);
    ASSERT_TRUE(m_set.pullOptions());
    std::unique_ptr<MExpQuestion> q = m_set.generateQuestion();
    ASSERT_TRUE(q);
    EXPECT_STREQ(m_set.directions().c_str(), "Solve each equation for [0 <= theta < 360].");
    widget("radians")->click();
    ASSERT_TRUE(m_set.pullOptions());
    q = m_set.generateQuestion();
    ASSERT_TRUE(q);
    EXPECT_STREQ(m_set.directions().c_str(), "Solve each equation for [0 <= theta < 2*pi].");
}

} // namespace trigequationspaneltest
