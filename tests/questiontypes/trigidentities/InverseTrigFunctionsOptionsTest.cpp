/*
 * Drives the inverse trig options panel through its own widgets and checks the fields, the enabled
 * states and the values handed to the set. Each test gets a fresh set from the fixture and reaches
 * the panel through it. A click on a preset or a kind changes the panel's fields and controls, and
 * pullOptions then carries the fields over to the set. The tests compare all the option fields at
 * once as a list of integers, so the order of that list is shared by the helper and the expected
 * rows.
 */
#include "model/OvForm.h"
#include "questiontypes/trigidentities/MInverseTrigFunctionsGenerator.h"
#include "questiontypes/trigidentities/MInverseTrigFunctionsOptions.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>
#include <QGroupBox>

#include <gtest/gtest.h>

#include <vector>

// Named: the suite's sources share one unity build.
namespace inversetrigpaneltest {

using Fields = MInverseTrigFunctionsOptionFields;

// Flattens the fields into one vector, flags as 0 or 1, so that a single comparison covers them
// all and prints both sides on failure. It takes the panel and the set alike. The expected rows
// rely on this order: in medium's {0, 0, 0, 0, 2, 2, 1} the function order is 2, the complexity 2
// and the last 1 is avoidComposingInverses.
std::vector<int> inverseTrigValues(const Fields& f)
{
    return {f.includeInverseReciprocalFx, f.provideBlankGraph, f.stateDomainRangeSimple,
            f.stateDomainRangeComposition, f.functionOrder,    f.complexity,
            f.avoidComposingInverses};
}

class InverseTrigFunctionsOptionsTest : public ::testing::Test
{
protected:
    MInverseTrigFunctionsOptions& panel() { return *m_set.options(); }
    template <class W = QAbstractButton>
    W* widget(const char* name)
    {
        // The ASSERT macros need a function returning void, so a missing name is recorded with
        // EXPECT and the null still goes back to the caller.
        W* found = panel().findChild<W*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    MInverseTrigFunctionsGenerator m_set;
};

TEST_F(InverseTrigFunctionsOptionsTest, TheFormRecordsCarryTheNamesInOrder)
{
    QStringList names;
    paneltest::collectRecordNames(panel().form(), names);
    // The comparison is of the whole sequence, so moving a record in the form fails it just as
    // renaming one does.
    const QStringList expected = {"numQuestionsLabel",
                                  "quantity",
                                  "ok",
                                  "addContinue",
                                  "cancel",
                                  "presetsGroup",
                                  "easy",
                                  "medium",
                                  "hard",
                                  "typeGroup",
                                  "freeResponse",
                                  "multipleChoice",
                                  "groupBox_Options",
                                  "functionOrderGroupBox",
                                  "inverseInside",
                                  "inverseOutside",
                                  "eitherSide",
                                  "includeInverseReciprocalFx",
                                  "provideBlankGraph",
                                  "avoidComposingInverses",
                                  "groupBox_Complexity",
                                  "evalSimple",
                                  "graphInverse",
                                  "stateDomainRangeSimple",
                                  "evalComposition",
                                  "graphComposition",
                                  "stateDomainRangeComposition",
                                  "rewriteComposition",
                                  "directions"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Inverse Trig Functions"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    // Five kinds, though the complexity box lists seven controls: the two stateDomainRange boxes
    // are options of the graph kinds and not choices in the group.
    EXPECT_EQ(panel().form().group(QStringLiteral("buttonGroupComplexity")).size(), 5);
}

TEST_F(InverseTrigFunctionsOptionsTest, PresetsSetEveryOptionButTheQuestionTypeAndTheirControls)
{
    struct Case
    {
        const char* button;
        std::vector<int> fields;
        const char* complexityButton;
        bool orderEnabled, avoidEnabled;
    };
    // Easy and Hard end with the blank graph cleared: neither is a graph kind.
    const Case cases[] = {
        {"easy", {0, 0, 0, 0, 2, 0, 0}, "evalSimple", false, false},
        {"medium", {0, 0, 0, 0, 2, 2, 1}, "evalComposition", true, true},
        {"hard", {1, 0, 0, 0, 0, 4, 1}, "rewriteComposition", false, true},
    };
    // The rows run on one panel, and the check after the loop reads what the last row left, so
    // hard has to stay last.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Fields& f = panel();
        // Clears what the preceding preset left, then sets values that no row expects: order 1,
        // complexity 3 and the composition's domain and range on. A preset that skipped one of
        // these would show in the comparison.
        f = Fields{};
        f.functionOrder = 1;
        f.complexity = 3;
        f.stateDomainRangeComposition = true;
        // The question type is set apart from the option fields and must still be 1 after the
        // click.
        panel().m_questionType = 1;
        panel().updateData(false);
        widget(c.button)->click();
        EXPECT_EQ(inverseTrigValues(panel()), c.fields);
        EXPECT_EQ(panel().m_questionType, 1);
        EXPECT_TRUE(widget(c.complexityButton)->isChecked());
        EXPECT_FALSE(widget("provideBlankGraph")->isEnabled());
        EXPECT_FALSE(widget("provideBlankGraph")->isChecked());
        EXPECT_EQ(widget<QGroupBox>("functionOrderGroupBox")->isEnabled(), c.orderEnabled);
        EXPECT_EQ(widget("avoidComposingInverses")->isEnabled(), c.avoidEnabled);
        // Until this call the checks concern the panel; after it the same values must be found in
        // the set itself.
        m_set.pullOptions();
        EXPECT_EQ(inverseTrigValues(m_set), c.fields);
        EXPECT_EQ(m_set.multipleChoice(), 1);
    }
    // Hard put the inverse inside.
    EXPECT_TRUE(widget("inverseInside")->isChecked());
}

TEST_F(InverseTrigFunctionsOptionsTest, TheGraphKindsEnableTheirOwnBoxesAndKeepOrderValues)
{
    struct Case
    {
        const char* radio;
        bool simpleBox, compositionBox, blankGraph, order;
    };
    // The order group is open for the two composition kinds that evaluate or graph, but not for
    // the rewriting one. Each graph kind opens its own domain and range box, and both open the
    // blank graph.
    const Case cases[] = {
        {"evalSimple", false, false, false, false},     {"graphInverse", true, false, true, false},
        {"evalComposition", false, false, false, true}, {"graphComposition", false, true, true, true},
        {"rewriteComposition", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        widget(c.radio)->click();
        EXPECT_EQ(widget("stateDomainRangeSimple")->isEnabled(), c.simpleBox);
        EXPECT_EQ(widget("stateDomainRangeComposition")->isEnabled(), c.compositionBox);
        EXPECT_EQ(widget("provideBlankGraph")->isEnabled(), c.blankGraph);
        EXPECT_EQ(widget<QGroupBox>("functionOrderGroupBox")->isEnabled(), c.order);
    }
    // The order chosen under a composition stays with the evaluation kind.
    widget("evalComposition")->click();
    // A click on a disabled button does nothing in Qt, so a composition kind has to be chosen
    // first to open the order group.
    widget("inverseOutside")->click();
    widget("evalSimple")->click();
    // The group is disabled again by now, yet its value stays.
    EXPECT_EQ(panel().functionOrder, Fields::InverseOutside);
    // Leaving a graph kind clears the blank graph, and coming back leaves it off.
    widget("graphInverse")->click();
    // The click toggles the box, so it turns it on only because the box is enabled and still off
    // here.
    widget("provideBlankGraph")->click();
    EXPECT_TRUE(panel().provideBlankGraph);
    widget("evalSimple")->click();
    widget("graphInverse")->click();
    // Both the field and the box are checked, since either could keep the old value by itself.
    EXPECT_FALSE(panel().provideBlankGraph);
    EXPECT_FALSE(widget("provideBlankGraph")->isChecked());
}

} // namespace inversetrigpaneltest
