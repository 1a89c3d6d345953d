/*
 * Checks that the binomial theorem options panel shows its members, ties its two power boxes
 * together and applies its presets. The fixture first loads the generator's options into the panel
 * and its controls; the tests then work the combo boxes and buttons and compare panel members,
 * control states and signals. Rows of the step and preset tables run on one panel without a reset,
 * so each starts from what the one before left. The last test needs no fixture and looks up the
 * registered form itself.
 */
#include "model/OvForm.h"
#include "model/OvFormRegistry.h"
#include "questiontypes/counting/MBinomialTheoremZPCGenerator.h"
#include "questiontypes/counting/MBinomialTheoremZPCOptions.h"
#include "support/PanelTestFixture.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

// Named: the suite's sources share one unity build.
namespace binomialtheoremoptionstest {

class BinomialTheoremPanelTest : public paneltest::PanelFixture<MBinomialTheoremZPCGenerator>
{
protected:
    // pushOptions() hands the generator's values to the panel, and updateData(false) then shows
    // them in the controls. In the other order the controls would be filled before the values had
    // arrived.
    void SetUp() override
    {
        m_set.pushOptions();
        panel().updateData(false);
    }
    // findChild() gives null for an unknown name and the callers use the result at once, so the
    // name must match the control's object name exactly.
    QComboBox* combo(const char* name) { return panel().findChild<QComboBox*>(QLatin1String(name)); }
};

TEST_F(BinomialTheoremPanelTest, ThePowerBoxesOfferTwoToSevenAndHoldTheIndices)
{
    for (const char* name : {"IDC_MINDEGREE", "IDC_MAXDEGREE"}) {
        QStringList items;
        for (int i = 0; i < combo(name)->count(); ++i)
            items << combo(name)->itemText(i);
        EXPECT_EQ(items, (QStringList{"2", "3", "4", "5", "6", "7"})) << name;
    }
    // The boxes list powers but the options hold positions, so the defaults 1 and 2 mean the
    // powers 3 and 4.
    EXPECT_EQ(combo("IDC_MINDEGREE")->currentIndex(), 1);
    EXPECT_EQ(combo("IDC_MAXDEGREE")->currentIndex(), 2);
}

// A choice past the other box moves that box along without its own slot,
// and the samples are made again once.
TEST_F(BinomialTheoremPanelTest, EachPowerBoxMovesTheOtherAlong)
{
    struct Step
    {
        const char* box;
        int index;
        int lowest;
        int highest;
    };
    // Starting from 1 and 2, choosing 0 as highest pulls the lowest down to 0, and choosing 4 as
    // lowest pushes the highest up to 4. The last two steps keep the pair in order, so the other
    // box must stay where it is. Each step picks an index its box doesn't already hold, since
    // setCurrentIndex() sends no change signal otherwise.
    const Step steps[] = {
        {"IDC_MAXDEGREE", 0, 0, 0},
        {"IDC_MINDEGREE", 4, 4, 4},
        {"IDC_MAXDEGREE", 5, 4, 5},
        {"IDC_MINDEGREE", 2, 2, 5},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.box << " " << step.index);
        int moves = 0;
        const QMetaObject::Connection low =
            QObject::connect(combo("IDC_MINDEGREE"), &QComboBox::currentIndexChanged, [&moves] { ++moves; });
        const QMetaObject::Connection high =
            QObject::connect(combo("IDC_MAXDEGREE"), &QComboBox::currentIndexChanged, [&moves] { ++moves; });
        combo(step.box)->setCurrentIndex(step.index);
        // The connections are made anew in each round and capture that round's counter by
        // reference, so they have to be cut before the counter goes out of scope.
        QObject::disconnect(low);
        QObject::disconnect(high);
        EXPECT_EQ(panel().minDegreeIndex, step.lowest);
        EXPECT_EQ(panel().maxDegreeIndex, step.highest);
        EXPECT_EQ(combo("IDC_MINDEGREE")->currentIndex(), step.lowest);
        EXPECT_EQ(combo("IDC_MAXDEGREE")->currentIndex(), step.highest);
        // Only the box chosen signals; the other is moved silently.
        EXPECT_EQ(moves, 1);
    }
}

TEST_F(BinomialTheoremPanelTest, PresetsSetEverythingButTheQuantityAndFormat)
{
    choose("multipleChoice");
    panel().findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("7"));
    struct Case
    {
        const char* preset;
        int lowest;
        int highest;
        const char* coefficients;
        const char* difference;
        const char* exponents;
        const char* variables;
        const char* kinds;
    };
    // Each three-character string reads never, sometimes, always, and the last one coefficient,
    // term, expansion. Medium uses index 2 in both boxes, so power 4 alone; easy and hard use 2
    // and 3, so the powers 4 and 5. Between medium and hard the difference setting stays at
    // sometimes.
    const Case cases[] = {
        {"medium", 2, 2, "010", "010", "010", "010", "001"},
        {"easy", 2, 3, "100", "100", "100", "100", "100"},
        {"hard", 2, 3, "001", "010", "001", "001", "001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        click(c.preset);
        EXPECT_EQ(combo("IDC_MINDEGREE")->currentIndex(), c.lowest);
        EXPECT_EQ(combo("IDC_MAXDEGREE")->currentIndex(), c.highest);
        EXPECT_EQ(states({"IDC_NEVER1", "IDC_SOMETIMES1", "IDC_ALWAYS1"}), c.coefficients);
        EXPECT_EQ(states({"IDC_NEVER3", "IDC_SOMETIMES3", "IDC_ALWAYS3"}), c.difference);
        EXPECT_EQ(states({"IDC_NEVER4", "IDC_SOMETIMES4", "IDC_ALWAYS4"}), c.exponents);
        EXPECT_EQ(states({"IDC_NEVER5", "IDC_SOMETIMES5", "IDC_ALWAYS5"}), c.variables);
        EXPECT_EQ(states({"IDC_COEFFICIENT", "IDC_TERM", "IDC_EXPANSION"}), c.kinds);
        // Neither value is set again inside the loop, so a preset that touched the format or the
        // quantity would show up here and in each later round.
        EXPECT_EQ(states({"freeResponse", "multipleChoice"}), "01");
        EXPECT_EQ(panel().findChild<QLineEdit*>(QStringLiteral("quantity"))->text(), QStringLiteral("7"));
    }
}

TEST(BinomialTheoremPanelFormTest, TheFormRecordsNameEveryControlInTheirOrder)
{
    MBinomialTheoremZPCGenerator set;
    MBinomialTheoremZPCOptions* panel = set.options();
    OvForm* form = findRegisteredForm(panel);
    ASSERT_NE(form, nullptr);
    QStringList names;
    paneltest::collectRecordNames(*form, names);
    EXPECT_EQ(names, (QStringList{"numQuestionsLabel", "quantity", "ok", "addContinue", "cancel", "presetsGroup",
                                  "easy", "medium", "hard", "typeGroup", "freeResponse", "multipleChoice",
                                  "groupBox_Options", "label_22", "rangeLabel", "IDC_MINDEGREE", "rangeLabel_2",
                                  "IDC_MAXDEGREE", "groupBox_Coefficients", "IDC_NEVER1", "IDC_SOMETIMES1",
                                  "IDC_ALWAYS1", "groupBox_Difference", "IDC_NEVER3", "IDC_SOMETIMES3", "IDC_ALWAYS3",
                                  "groupBox_Exponents_Inside_Binomial", "IDC_NEVER4", "IDC_SOMETIMES4",
                                  "IDC_ALWAYS4", "groupBox_Variables", "IDC_NEVER5", "IDC_SOMETIMES5", "IDC_ALWAYS5",
                                  "groupBox_Complexity", "IDC_COEFFICIENT", "IDC_TERM", "IDC_EXPANSION",
                                  "directions"}));
    // An empty result means that binding had nothing to report for this panel.
    EXPECT_TRUE(form->bindWidgets(panel).isEmpty());
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("The Binomial Theorem"));
}

} // namespace binomialtheoremoptionstest
