/*
 * Checks the options panel and the rules that keep its boxes consistent. The fixture finds the
 * check boxes by object name, sets them, and runs optionsChanged() as a click would; tests then
 * compare the boxes, their enabled state and m_flags. One flag index ties everything together: it
 * selects the control name, the slot in m_flags and the column in the test rows. The last test
 * skips the panel and runs applyOptionRules() on every possible set of flags.
 */
#include "model/OvForm.h"
#include "questiontypes/vectors/MVectorBasicsOptions.h"

#include <QCheckBox>
#include <QGroupBox>

#include <gtest/gtest.h>

#include <vector>

// A namespace of its own: the suite's sources compile as one batch.
namespace vectorbasicsoptionstest {

using Options = MVectorBasicsOptions;
using VB = MVectorBasicsOptionValues;
using Flags = std::array<int, VB::kFlagCount>;

// A new panel is built for each test. Its boxes are real widgets, so a QApplication must exist
// before the fixture is constructed.
class VectorBasicsOptionsTest : public ::testing::Test
{
protected:
    Options panel;

    QCheckBox* box(VB::Flag flag)
    {
        // The name table is indexed by the flag's number, so its order has to match the VB::Flag
        // enum.
        auto* widget = panel.findChild<QCheckBox*>(QLatin1String(Options::flagControlNames()[size_t(flag)]));
        EXPECT_NE(widget, nullptr) << Options::flagControlNames()[size_t(flag)];
        return widget;
    }

    // The boxes checked as given (in saved order), then the rules run as
    // after a click.
    void click(const Flags& checked)
    {
        // All twelve boxes are set, so no check mark from an earlier row carries over.
        // setChecked() also works on disabled boxes, which a previous row may have left behind.
        for (int i = 0; i < VB::kFlagCount; ++i)
            box(VB::Flag(i))->setChecked(checked[size_t(i)] != 0);
        // Setting a box from code does not emit clicked, so the rules are run by hand once all the
        // boxes are in place.
        panel.optionsChanged();
    }
};

TEST_F(VectorBasicsOptionsTest, ThePanelShowsItsTitleGroupsAndBoxes)
{
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Vector Basic Properties"));
    EXPECT_EQ(panel.findChild<QGroupBox*>(QStringLiteral("groupBox_Given"))->title(),
              QStringLiteral("Given one of the following"));
    EXPECT_EQ(panel.findChild<QGroupBox*>(QStringLiteral("groupBox_Find"))->title(), QStringLiteral("Find"));
    const std::vector<std::pair<VB::Flag, const char*>> texts = {
        {VB::GivenPoints, "Initial and terminal points"}, {VB::PointsGraph, "Give graph"},
        {VB::GivenMagAngle, "Magnitude and angle"},       {VB::MagDirGraph, "Give graph"},
        {VB::GivenComp, "Component form"},                {VB::GivenIJ, "Linear combination of i and j"},
        {VB::FindComp, "Component form"},                 {VB::FindIJ, "Linear combination of i and j"},
        {VB::FindMag, "Magnitude"},                       {VB::FindDirection, "Direction"},
        {VB::FindGraph, "Graph"},                         {VB::StudentGraph, "Provide blank graph"},
    };
    for (const auto& [flag, text] : texts)
        EXPECT_EQ(box(flag)->text(), QString::fromUtf8(text));
}

// A form must not be both the only thing given and a thing asked. Which side gives way depends on
// which is the only one. With components given and component form and magnitude asked, the
// component form is unasked; with component form alone asked, components are no longer given and
// points take over. Asking nothing switches component form on and so ends in that same state.
TEST_F(VectorBasicsOptionsTest, TheRulesKeepWhatIsAskedApartFromWhatIsGiven)
{
    struct Case
    {
        const char* what;
        Flags clicked;
        Flags checked;
        std::vector<VB::Flag> disabled;
    };
    //        pg mg gp gc gi gm fg fc fi fm fd sg
    const Case cases[] = {
        {"only the component form asked", {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
         {VB::GivenComp}},
        {"only components given", {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0}, {0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0},
         {VB::FindComp}},
        {"nothing asked", {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
         {VB::GivenComp}},
        {"only magnitude and angle given", {0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 0}, {0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0},
         {VB::FindMag, VB::FindDirection}},
        {"only the magnitude asked", {0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0}, {0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0},
         {VB::GivenMagAngle, VB::MagDirGraph}},
        {"points off", {1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0}, {0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0},
         {VB::PointsGraph, VB::FindComp}},
        {"only the graph asked", {1, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0}, {0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0},
         {VB::PointsGraph, VB::GivenMagAngle, VB::MagDirGraph}},
        {"the graph unasked", {0, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 1}, {0, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 0},
         {VB::StudentGraph}},
        {"no given box", {0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}, {0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        click(c.clicked);
        for (int i = 0; i < VB::kFlagCount; ++i) {
            EXPECT_EQ(box(VB::Flag(i))->isChecked(), c.checked[size_t(i)] != 0)
                << c.what << ": " << Options::flagControlNames()[size_t(i)];
            EXPECT_EQ(panel.m_flags[size_t(i)], c.checked[size_t(i)]) << c.what;
        }
        // Lists boxes that must be disabled, not all that are; boxes left out are not checked for
        // being enabled.
        for (VB::Flag flag : c.disabled)
            EXPECT_FALSE(box(flag)->isEnabled()) << c.what << ": " << Options::flagControlNames()[size_t(flag)];
    }
}

TEST_F(VectorBasicsOptionsTest, ABlankGraphFollowsTheGraphAsked)
{
    click({0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1});
    EXPECT_TRUE(box(VB::StudentGraph)->isEnabled());
    EXPECT_TRUE(box(VB::StudentGraph)->isChecked());
    click({0, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 1});
    EXPECT_FALSE(box(VB::StudentGraph)->isEnabled());
    EXPECT_FALSE(box(VB::StudentGraph)->isChecked());
}

// Every flag starts at 1, so a preset has to clear what it does not want, and a 1 left in the last
// column shows that the blank graph was not touched. None of the presets asks for the graph, yet
// that 1 stays, so the presets do not run the rules themselves.
TEST_F(VectorBasicsOptionsTest, ThePresetsLeaveTheBlankGraphAndTheFormat)
{
    struct Case
    {
        void (Options::*preset)();
        Flags flags;
    };
    const Case cases[] = {
        {&Options::setEasyOptions, {0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1}},
        {&Options::setMediumOptions, {0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1}},
        {&Options::setHardOptions, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        panel.m_flags.fill(1);
        panel.m_nAnswerFormat = 1;
        (panel.*c.preset)();
        EXPECT_EQ(panel.m_flags, c.flags);
        EXPECT_EQ(panel.m_nAnswerFormat, 1);
    }
}

// The rules run again on loading and after each click, so a second pass must not change anything,
// or options would drift without the user touching them.
TEST_F(VectorBasicsOptionsTest, TheRulesReachAFixedPoint)
{
    // Every set of flags: the rules' result is left as it is by the rules.
    for (int bits = 0; bits < (1 << VB::kFlagCount); ++bits) {
        // Bit i of the counter is flag i. For example 136, which is 8 + 128, sets components given
        // and component form asked; the rules turn that into points given and component form
        // asked.
        Flags flags{};
        for (int i = 0; i < VB::kFlagCount; ++i)
            flags[size_t(i)] = (bits >> i) & 1;
        const Flags once = vectorbasics::applyOptionRules(flags).flags;
        EXPECT_EQ(vectorbasics::applyOptionRules(once).flags, once) << bits;
        // Something is given and something is asked.
        EXPECT_TRUE(once[VB::GivenPoints] || once[VB::GivenComp] || once[VB::GivenIJ] || once[VB::GivenMagAngle]);
        EXPECT_TRUE(once[VB::FindGraph] || once[VB::FindComp] || once[VB::FindIJ] || once[VB::FindMag]
                    || once[VB::FindDirection]);
    }
}

} // namespace vectorbasicsoptionstest
