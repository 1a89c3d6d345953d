// The average-rates panel: its bindings, the graph and function-kind rules
// and the presets.

#include "core/OvWidget.h"
#include "model/OvForm.h"
#include "questiontypes/functions/MDifferentiationSecantsZPCGenerator.h"
#include "questiontypes/functions/MDifferentiationSecantsZPCOptions.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace secantsoptionstest {

using Options = MDifferentiationSecantsZPCOptions;
using Values = MDifferentiationSecantsZPCOptionValues;

// Each TEST_F gets its own panel, built fresh before the test body, so nothing one test clicks or
// sets reaches the next. Inside a test the state does carry over from one loop pass to the next.
class DifferentiationSecantsOptionsTest : public ::testing::Test
{
protected:
    // The panel is a widget tree and an option record at once: its option members are read and
    // written directly, while the controls change only through updateData or a click.
    Options panel;

    // The lookup goes by Qt object name and type, so a name that belongs to another kind of widget
    // gives null just as an unknown name does.
    QCheckBox* box(const char* name) { return panel.findChild<QCheckBox*>(QLatin1String(name)); }
    QRadioButton* radio(const char* name) { return panel.findChild<QRadioButton*>(QLatin1String(name)); }
};

TEST_F(DifferentiationSecantsOptionsTest, TheFormCarriesTheTitleAndEveryControl)
{
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Average Rates of Change"));
    // The name serves twice: as the object name findChild looks for and as the key given to
    // panel.record.
    struct Control
    {
        const char* name;
        const char* text;
    };
    const Control radios[] = {{"IDC_FORMATY", "y ="},
                              {"IDC_FORMATFX", "f(x) ="},
                              {"IDC_FORMATBOTH", "Either"},
                              {"IDC_RADIO_AVERAGE_RATE", "Find the average rate of change over an interval"},
                              {"IDC_RADIO_SECANT", "Find the secant line between points"}};
    for (const Control& c : radios) {
        SCOPED_TRACE(c.name);
        // A fatal check, because the next line dereferences the pointer.
        ASSERT_NE(radio(c.name), nullptr);
        EXPECT_EQ(radio(c.name)->text(), QLatin1String(c.text));
        EXPECT_NE(panel.record(c.name), nullptr);
    }
    const Control boxes[] = {{"IDC_CHECK_QUOTIENT", "Rational"},
                             {"IDC_CHECK_QUADRATIC", "Quadratic"},
                             {"IDC_CHECK_GRAPH", "Provide a blank graph"},
                             {"IDC_CHECK_FUNCTION", "Provide a graph of the function"}};
    for (const Control& c : boxes) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(box(c.name), nullptr);
        EXPECT_EQ(box(c.name)->text(), QLatin1String(c.text));
        EXPECT_NE(panel.record(c.name), nullptr);
    }
}

// The form selects "y =", but the member default is f(x) notation, and
// the data exchange shows the member.
TEST_F(DifferentiationSecantsOptionsTest, AFreshPanelShowsTheMemberDefaults)
{
    // Compared before any updateData call, so this sees the members as the constructor left them
    // and not values read back from the form.
    EXPECT_TRUE(panel == Values());
    // False copies the members to the controls, true copies the controls to the members. Without
    // this call the radios would still show the form's own selection.
    panel.updateData(false);
    EXPECT_TRUE(radio("IDC_FORMATFX")->isChecked());
    EXPECT_FALSE(radio("IDC_FORMATY")->isChecked());
    EXPECT_TRUE(box("IDC_CHECK_QUADRATIC")->isChecked());
    EXPECT_FALSE(box("IDC_CHECK_QUOTIENT")->isChecked());
    EXPECT_FALSE(box("IDC_CHECK_GRAPH")->isChecked());
    EXPECT_FALSE(box("IDC_CHECK_FUNCTION")->isChecked());
    EXPECT_TRUE(radio("IDC_RADIO_AVERAGE_RATE")->isChecked());
}

// Both directions are tested for each control: the member is set and shown, then spoiled and read
// back.
TEST_F(DifferentiationSecantsOptionsTest, EachControlShowsAndTakesItsMember)
{
    struct Case
    {
        const char* control;
        // A pointer to member lets one loop serve different fields. In panel.*c.member the dot
        // binds first, so c.member is fetched and then applied to the panel.
        int Values::*member;
        int value;
    };
    // Radios of one group share one int, and each stands for one value of it: m_nNotation 2 checks
    // IDC_FORMATBOTH.
    const Case cases[] = {
        {"IDC_FORMATY", &Values::m_nNotation, 0},         {"IDC_FORMATFX", &Values::m_nNotation, 1},
        {"IDC_FORMATBOTH", &Values::m_nNotation, 2},      {"IDC_RADIO_AVERAGE_RATE", &Values::m_nComplexity, 0},
        {"IDC_RADIO_SECANT", &Values::m_nComplexity, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        panel.*c.member = c.value;
        panel.updateData(false);
        EXPECT_TRUE(radio(c.control)->isChecked());
        // No case expects -7, so the check below holds only if updateData(true) really wrote the
        // member from the checked radio.
        panel.*c.member = -7;
        panel.updateData(true);
        EXPECT_EQ(panel.*c.member, c.value);
    }
    const std::pair<const char*, int Values::*> boxes[] = {
        {"IDC_CHECK_QUADRATIC", &Values::m_bIncludeQuadratic},
        {"IDC_CHECK_QUOTIENT", &Values::m_bIncludeRational},
        {"IDC_CHECK_GRAPH", &Values::m_bProvideGraph},
        {"IDC_CHECK_FUNCTION", &Values::m_bProvideFunction},
    };
    for (const auto& [name, member] : boxes) {
        SCOPED_TRACE(name);
        // Both states are needed, since a box that ignored its member would still match one of
        // them.
        for (int on : {1, 0}) {
            panel.*member = on;
            panel.updateData(false);
            EXPECT_EQ(box(name)->isChecked(), on == 1);
            // The member gets the opposite value before the read: with on = 1 it becomes 0, and
            // only the checked box can bring it back to 1.
            panel.*member = 1 - on;
            panel.updateData(true);
            EXPECT_EQ(panel.*member, on);
        }
    }
}

TEST_F(DifferentiationSecantsOptionsTest, TheFunctionGraphNeedsTheBlankGraph)
{
    panel.m_bProvideGraph = 1;
    panel.m_bProvideFunction = 1;
    panel.updateData(false);
    // Members set from code send no click, so the enabling rule is run by hand here.
    panel.optionsChanged();
    EXPECT_TRUE(box("IDC_CHECK_FUNCTION")->isEnabled());

    // click() toggles the box and emits its signals as a user's click would. The members checked
    // below change without an updateData(true) in the test, so the panel's own handler has to
    // store them.
    box("IDC_CHECK_GRAPH")->click();
    EXPECT_FALSE(box("IDC_CHECK_FUNCTION")->isChecked());
    EXPECT_FALSE(box("IDC_CHECK_FUNCTION")->isEnabled());
    EXPECT_EQ(panel.m_bProvideGraph, 0);
    EXPECT_EQ(panel.m_bProvideFunction, 0);

    // Checked again, the blank graph enables the second box without
    // checking it.
    box("IDC_CHECK_GRAPH")->click();
    EXPECT_TRUE(box("IDC_CHECK_FUNCTION")->isEnabled());
    EXPECT_FALSE(box("IDC_CHECK_FUNCTION")->isChecked());
    EXPECT_EQ(panel.m_bProvideGraph, 1);
    EXPECT_EQ(panel.m_bProvideFunction, 0);
}

TEST_F(DifferentiationSecantsOptionsTest, UncheckingTheLastKindChecksQuadraticAgain)
{
    // Either way the click leaves no kind checked for a moment. From quadratic 1, rational 0 the
    // quadratic box comes back on; from 0, 1 the rational box stays off and quadratic takes its
    // place.
    for (const char* last : {"IDC_CHECK_QUADRATIC", "IDC_CHECK_QUOTIENT"}) {
        SCOPED_TRACE(last);
        // The string_view makes this a comparison of the text, not of two pointers.
        const bool quadratic = std::string_view(last) == "IDC_CHECK_QUADRATIC";
        panel.m_bIncludeQuadratic = quadratic ? 1 : 0;
        panel.m_bIncludeRational = quadratic ? 0 : 1;
        panel.updateData(false);
        box(last)->click();
        EXPECT_TRUE(box("IDC_CHECK_QUADRATIC")->isChecked());
        EXPECT_FALSE(box("IDC_CHECK_QUOTIENT")->isChecked());
        EXPECT_EQ(panel.m_bIncludeQuadratic, 1);
        EXPECT_EQ(panel.m_bIncludeRational, 0);
    }
}

// The presets set the kinds and the problem and leave the notation, the
// graph options and the answer format as they were.
TEST_F(DifferentiationSecantsOptionsTest, ThePresetsSetTheKindsAndTheProblemOnly)
{
    struct Case
    {
        const char* button;
        int quadratic;
        int rational;
        int complexity;
    };
    // The order matters: easy follows hard, so it has to clear the rational kind and the secant
    // problem that hard switched on, and medium then has to swap the kinds.
    const Case cases[] = {{"hard", 1, 1, 1}, {"easy", 1, 0, 0}, {"medium", 0, 1, 0}};
    panel.m_nNotation = Values::NotationEither;
    panel.m_bProvideGraph = 1;
    panel.m_bProvideFunction = 1;
    panel.m_bMultipleChoice = 1;
    // The controls are brought in line with the members first, so a click that reads the form back
    // finds these values and not the old ones.
    panel.updateData(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The base class is enough for the lookup, as only click() is needed.
        auto* button = panel.findChild<QAbstractButton*>(QLatin1String(c.button));
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_EQ(panel.m_bIncludeQuadratic, c.quadratic);
        EXPECT_EQ(panel.m_bIncludeRational, c.rational);
        EXPECT_EQ(panel.m_nComplexity, c.complexity);
        EXPECT_EQ(box("IDC_CHECK_QUOTIENT")->isChecked(), c.rational == 1);
        EXPECT_EQ(radio("IDC_RADIO_SECANT")->isChecked(), c.complexity == 1);
        EXPECT_EQ(panel.m_nNotation, Values::NotationEither);
        EXPECT_EQ(panel.m_bProvideGraph, 1);
        EXPECT_EQ(panel.m_bProvideFunction, 1);
        EXPECT_EQ(panel.m_bMultipleChoice, 1);
    }
}

// The set's panel follows the set: what the panel takes is what the set
// then saves, and what the set loads the panel shows.
TEST_F(DifferentiationSecantsOptionsTest, TheSetAndItsPanelExchangeTheOptions)
{
    MDifferentiationSecantsZPCGenerator set;
    Options* own = set.options();
    ASSERT_NE(own, nullptr);
    // Only members are set, with no updateData(false), so pullOptions has to take the panel's
    // members and not the state of its controls.
    own->m_nNotation = Values::NotationY;
    own->m_bIncludeRational = 1;
    own->m_nComplexity = Values::SecantLine;
    own->m_nReserved = 9;
    ASSERT_TRUE(set.pullOptions());
    EXPECT_EQ(set.savedOptions().m_nNotation, Values::NotationY);
    EXPECT_EQ(set.savedOptions().m_bIncludeRational, 1);
    EXPECT_EQ(set.savedOptions().m_nComplexity, Values::SecantLine);
    EXPECT_EQ(set.savedOptions().m_nReserved, 9);
    // A panel holding a value out of range is not taken.
    own->m_nNotation = 5;
    EXPECT_FALSE(set.pullOptions());
    EXPECT_EQ(set.savedOptions().m_nNotation, Values::NotationY);
    // The refused 5 is still in the panel at this point; pushing overwrites it with the notation
    // the set kept.
    set.pushOptions();
    EXPECT_EQ(own->m_nNotation, Values::NotationY);
}

} // namespace secantsoptionstest
