// The continuity panel: its bindings, the rules that keep one name per
// kind and at least one kind, the graph boxes and the presets.

#include "core/OvWidget.h"
#include "model/OvForm.h"
#include "model/MExpQuestion.h"
#include "questiontypes/functions/MContinuityPCGenerator.h"
#include "questiontypes/functions/MContinuityPCOptions.h"

#include <QCheckBox>
#include <QImage>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace {

using Options = MContinuityPCOptions;

// Neighbours are the two names of one kind: jump and step, removable and point, essential and
// infinite. kinds() and show() go through box() without a null check, so each name here must exist
// in the panel.
const char* const kKinds[] = {"IDC_CHECK_JUMP", "IDC_CHECK_STEP", "IDC_CHECK_REMOVABLE",
                              "IDC_CHECK_POINT", "IDC_CHECK_ESSENTIAL", "IDC_CHECK_INFINITE"};

class ContinuityOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    QCheckBox* box(const char* name) { return panel.findChild<QCheckBox*>(QLatin1String(name)); }
    // The kind boxes checked, by name.
    std::map<std::string, bool> kinds()
    {
        // All six names get an entry, with false for an unchecked box, so comparing whole maps
        // also catches a box that is on when it should be off.
        std::map<std::string, bool> checked;
        for (const char* name : kKinds)
            checked[name] = box(name)->isChecked();
        return checked;
    }
    // Puts the boxes into a given state and copies it to the fields. setChecked() does not emit
    // clicked(), so a handler listening for clicks stays out of the setup; the tests then use
    // click() to act as the user.
    void show(const std::map<std::string, bool>& checked)
    {
        for (const auto& [name, on] : checked)
            box(name.c_str())->setChecked(on);
        panel.updateData(true);
    }
};

TEST_F(ContinuityOptionsTest, TheFieldsStartAtTheirDefaultsAndShowInTheBoxes)
{
    EXPECT_EQ(panel.m_strRange, CString("5"));
    panel.updateData(false);
    const std::map<std::string, bool> expected = {
        {"IDC_CHECK_JUMP", true},   {"IDC_CHECK_STEP", false},      {"IDC_CHECK_REMOVABLE", true},
        {"IDC_CHECK_POINT", false}, {"IDC_CHECK_ESSENTIAL", false}, {"IDC_CHECK_INFINITE", true}};
    EXPECT_EQ(kinds(), expected);
    EXPECT_TRUE(box("IDC_CHECK_CONTINUOUS")->isChecked());
    EXPECT_TRUE(box("IDC_CHECK_CLEARLY_CONTINUOUS")->isChecked());
    EXPECT_TRUE(panel.findChild<QRadioButton*>(QStringLiteral("radioButtonDetermineContinuityAtPoints"))->isChecked());
    // The radio buttons are tested in both directions: complexity 2 shows as the intervals button
    // after updateData(false), while the click on the classify button must reach the field by
    // itself, since no updateData(true) comes before the check.
    panel.m_nComplexity = 2;
    panel.updateData(false);
    EXPECT_TRUE(panel.findChild<QRadioButton*>(QStringLiteral("IDC_RADIO_INTERVALS"))->isChecked());
    panel.findChild<QRadioButton*>(QStringLiteral("IDC_RADIO_CLASSIFY"))->click();
    EXPECT_EQ(panel.m_nComplexity, 1);
}

// A click on one name of a kind unchecks the other name; the other pairs
// stay as they were.
TEST_F(ContinuityOptionsTest, TheBoxJustCheckedWinsOverItsPartner)
{
    struct Case
    {
        const char* clicked;
        const char* unchecked;
    };
    const Case cases[] = {
        {"IDC_CHECK_STEP", "IDC_CHECK_JUMP"},         {"IDC_CHECK_JUMP", "IDC_CHECK_STEP"},
        {"IDC_CHECK_POINT", "IDC_CHECK_REMOVABLE"},   {"IDC_CHECK_REMOVABLE", "IDC_CHECK_POINT"},
        {"IDC_CHECK_ESSENTIAL", "IDC_CHECK_INFINITE"}, {"IDC_CHECK_INFINITE", "IDC_CHECK_ESSENTIAL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked);
        // Every box of the other pairs checked on its left name.
        std::map<std::string, bool> start = {
            {"IDC_CHECK_JUMP", true},   {"IDC_CHECK_STEP", false},      {"IDC_CHECK_REMOVABLE", true},
            {"IDC_CHECK_POINT", false}, {"IDC_CHECK_ESSENTIAL", false}, {"IDC_CHECK_INFINITE", true}};
        // The clicked box must start off and its partner on, or the click would uncheck it
        // instead. For IDC_CHECK_STEP the map already has this state; for IDC_CHECK_JUMP these two
        // lines turn jump off and step on.
        start[c.clicked] = false;
        start[c.unchecked] = true;
        show(start);
        box(c.clicked)->click();
        // Copying the start state and changing one pair makes the comparison cover the other two
        // pairs as well, which must not move.
        std::map<std::string, bool> expected = start;
        expected[c.clicked] = true;
        expected[c.unchecked] = false;
        EXPECT_EQ(kinds(), expected);
        panel.updateData(true);
        // The flags are ints of 0 or 1, so a sum of at most 1 means that the two names are not
        // both set in the fields.
        EXPECT_EQ(panel.m_bJump + panel.m_bStep <= 1, true);
        EXPECT_EQ(panel.m_bRemovable + panel.m_bPoint <= 1, true);
        EXPECT_EQ(panel.m_bEssential + panel.m_bInfinite <= 1, true);
    }
}

TEST_F(ContinuityOptionsTest, UncheckingTheLastKindChecksJump)
{
    for (const char* last : kKinds) {
        SCOPED_TRACE(last);
        std::map<std::string, bool> only;
        // Exactly one box is on, so the click below leaves none. When that box is jump itself, the
        // click turns it off and the panel has to turn it on again.
        for (const char* name : kKinds)
            only[name] = std::string(name) == last;
        show(only);
        box(last)->click();
        EXPECT_TRUE(box("IDC_CHECK_JUMP")->isChecked());
        // The field is checked without another updateData(true), so the correction must reach the
        // fields as well as the box.
        EXPECT_EQ(panel.m_bJump, 1);
    }
}

TEST_F(ContinuityOptionsTest, TheFunctionGraphNeedsTheBlankGraph)
{
    panel.m_bProvideGraph = 1;
    panel.m_bProvideFunction = 1;
    panel.updateData(false);
    panel.optionsChanged();
    EXPECT_TRUE(box("IDC_CHECK_FUNCTION")->isEnabled());
    // The first click removes the blank graph, which must both disable and uncheck the function
    // box. The second click brings the graph back and enables the function box again, but the
    // earlier choice is not restored: box and field stay off.
    box("IDC_CHECK_GRAPH")->click();
    EXPECT_FALSE(box("IDC_CHECK_FUNCTION")->isEnabled());
    EXPECT_FALSE(box("IDC_CHECK_FUNCTION")->isChecked());
    box("IDC_CHECK_GRAPH")->click();
    EXPECT_TRUE(box("IDC_CHECK_FUNCTION")->isEnabled());
    EXPECT_FALSE(box("IDC_CHECK_FUNCTION")->isChecked());
    EXPECT_EQ(panel.m_bProvideFunction, 0);
}

// Each preset sets the question form and restores the kinds and extras,
// keeping the graph choices, the answer format and the reserved int.
TEST_F(ContinuityOptionsTest, PresetsSetTheFormAndRestoreTheKinds)
{
    struct Case
    {
        void (Options::*preset)();
        int complexity;
    };
    const Case cases[] = {{&Options::setEasyOptions, 0}, {&Options::setMediumOptions, 1}, {&Options::setHardOptions, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complexity);
        // This refers to the option values inside the panel, not to a copy, so the assignments
        // below change the panel's own fields, and the final comparison leaves out everything else
        // the panel holds.
        MContinuityPCOptionValues& values = panel;
        values.m_strRange = CString("9");
        values.m_bHalfValues = values.m_bOscillating = 1;
        values.m_bJump = values.m_bRemovable = values.m_bInfinite = 0;
        values.m_bStep = values.m_bPoint = values.m_bEssential = 1;
        values.m_bTrickyContinuous = values.m_bClearlyContinuous = 0;
        values.m_bProvideGraph = values.m_bProvideFunction = 1;
        values.m_bMultipleChoice = 1;
        values.m_nReserved = 5;
        (panel.*c.preset)();
        // A default-constructed value set stands for what a preset restores, so the range must
        // return from "9" to its default. Only the complexity and the fields a preset must keep
        // are then overwritten; a new option is covered here as soon as operator== compares it.
        MContinuityPCOptionValues expected;
        expected.m_nComplexity = c.complexity;
        expected.m_bProvideGraph = expected.m_bProvideFunction = 1;
        expected.m_bMultipleChoice = 1;
        expected.m_nReserved = 5;
        EXPECT_TRUE(values == expected);
    }
}

TEST_F(ContinuityOptionsTest, TheFormNamesEveryControlOnceInBothDescriptions)
{
    for (const char* name : {"groupBox_Options", "label_35", "label_36", "label_37", "IDC_CHECK_INFINITE",
                             "IDC_CHECK_JUMP", "IDC_CHECK_REMOVABLE", "IDC_CHECK_ESSENTIAL", "IDC_CHECK_STEP",
                             "IDC_CHECK_POINT", "IDC_CHECK_CLEARLY_CONTINUOUS", "IDC_CHECK_CONTINUOUS",
                             "IDC_CHECK_GRAPH", "IDC_CHECK_FUNCTION", "groupBox_Complexity",
                             "radioButtonDetermineContinuityAtPoints", "IDC_RADIO_CLASSIFY", "IDC_RADIO_INTERVALS"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(panel.record(name), nullptr);
        // findChildren() searches the whole widget tree, so a size of 1 rules out both a missing
        // control and a second one of the same name, which findChild() would hide.
        EXPECT_EQ(panel.findChildren<QWidget*>(QLatin1String(name)).size(), 1);
    }
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Continuity"));
}

// The panel of a set shows samples built from its fields; a picture of
// it, for looking at.
TEST(ContinuityOptionsPanelOfASetTest, ThePanelShowsSamplesOfItsOptions)
{
    MContinuityPCGenerator set;
    Options* panel = set.options();
    ASSERT_NE(panel, nullptr);
    panel->m_bProvideGraph = 1;
    panel->m_nComplexity = 1;
    panel->updateData(false);
    // The fields are set directly, so the controls are refreshed first and the panel is then told
    // of the change before a sample is read.
    panel->optionsChanged();
    const MExpQuestion* sample = panel->example(0);
    ASSERT_NE(sample, nullptr);
    EXPECT_NE(sample->workShape(), nullptr);
    EXPECT_NE(sample->answerShape(), nullptr);
    panel->resize(1016, 484);
    const QImage image = panel->grab().toImage();
    EXPECT_FALSE(image.isNull());
    // The picture is written only when the environment variable names a file, with the format
    // taken from its suffix. Otherwise the test just checks that the panel can be rendered.
    if (const char* out = std::getenv("ZPC_PANEL_PNG"))
        image.save(QString::fromLocal8Bit(out));
}

} // namespace
