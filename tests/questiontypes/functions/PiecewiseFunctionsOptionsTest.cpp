// The options panel of the piecewise-functions type: its boxes and fields,
// the boxes it keeps checked, and the presets.

#include "model/OvForm.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/functions/MPiecewiseFunctionsGenerator.h"
#include "questiontypes/functions/MPiecewiseFunctionsOptions.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <array>

// Named: the suite's sources share one unity build.
namespace piecewisepaneltest {

using Flags = MPiecewiseFunctionsFlags;
using Panel = MPiecewiseFunctionsOptions;

// The test framework makes a new fixture for each test, so each starts with a new set and panel
// and no changed option carries over.
class PiecewiseFunctionsOptionsTest : public ::testing::Test
{
protected:
    Panel& panel() { return *m_set.options(); }
    // Gives null when the panel has no check box of that name, so a name that is not yet proven
    // needs an assertion first.
    QCheckBox* box(const char* name) { return panel().findChild<QCheckBox*>(QLatin1String(name)); }

    MPiecewiseFunctionsGenerator m_set;
};

TEST_F(PiecewiseFunctionsOptionsTest, EveryBoxExchangesItsOwnField)
{
    const Flags defaults;
    for (const Flags::Member& member : Flags::members()) {
        SCOPED_TRACE(member.control);
        ASSERT_NE(box(member.control), nullptr);
        ASSERT_NE(panel().record(member.control), nullptr);
        // The field alone changed shows in its box alone.
        static_cast<Flags&>(panel()) = defaults;
        // The assignment above resets just the flags part of the panel, and then one flag is
        // flipped. Exactly one box should therefore differ from the defaults.
        panel().*member.flag = !(defaults.*member.flag);
        panel().updateData(false);
        // All boxes are checked, not just the changed one, so two boxes bound to each other's
        // fields would fail.
        for (const Flags::Member& other : Flags::members())
            EXPECT_EQ(box(other.control)->isChecked(), panel().*other.flag) << other.control;
        // And back from the box.
        box(member.control)->setChecked(defaults.*member.flag);
        // With true the direction is reversed, from widgets to fields. The box was just set back,
        // so the field must return to its default.
        panel().updateData(true);
        EXPECT_EQ(panel().*member.flag, defaults.*member.flag);
    }
}

TEST_F(PiecewiseFunctionsOptionsTest, LinearStaysCheckedAndOneNumberOfPiecesStaysChecked)
{
    EXPECT_FALSE(box("useLinear")->isEnabled());
    EXPECT_TRUE(box("useLinear")->isChecked());
    // A record that holds no linear pieces and no number of pieces.
    m_set.m_bUseLinear = false;
    m_set.m_bTwoPieces = false;
    m_set.m_bThreePieces = false;
    m_set.pushOptions();
    // The cleared fields go into the boxes first, and optionsChanged then repairs both: it turns
    // linear on and, with no number of pieces left, chooses two.
    panel().updateData(false);
    panel().optionsChanged();
    EXPECT_TRUE(panel().m_bUseLinear);
    EXPECT_TRUE(box("useLinear")->isChecked());
    EXPECT_FALSE(box("useLinear")->isEnabled());
    EXPECT_TRUE(panel().m_bTwoPieces);
    EXPECT_TRUE(box("twoPieces")->isChecked());

    struct Step
    {
        const char* control;
        bool two;
        bool three;
    };
    // Starts from two pieces alone. The first click gives both, the second leaves three, and the
    // third would leave none, so two comes back. The last click clears two and it returns at once.
    const Step steps[] = {
        {"threePieces", true, true},
        {"twoPieces", false, true},
        // Clearing the last one checks "Two pieces" again at once.
        {"threePieces", true, false},
        {"twoPieces", true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.control);
        // click() acts like the user and emits clicked, which setChecked does not.
        box(step.control)->click();
        EXPECT_EQ(panel().m_bTwoPieces, step.two);
        EXPECT_EQ(panel().m_bThreePieces, step.three);
        EXPECT_EQ(box("twoPieces")->isChecked(), step.two);
        EXPECT_EQ(box("threePieces")->isChecked(), step.three);
    }
}

TEST_F(PiecewiseFunctionsOptionsTest, PresetsSetTheirFlagsAndLeaveTheRest)
{
    struct Case
    {
        const char* preset;
        //                     con lin qua cub rat rad exp log abs blank gaps point two three
        std::array<bool, Flags::kFlagCount> flags;
    };
    const Case cases[] = {
        {"easy", {1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0}},
        {"medium", {1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1, 1}},
        {"hard", {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        // Start from the opposite of every flag the preset sets.
        for (size_t i = 0; i < Flags::members().size(); ++i)
            panel().*Flags::members()[i].flag = !c.flags[i];
        // Linear is on in all three presets and its box stays checked, so it is the one flag that
        // does not start from the opposite.
        panel().m_bUseLinear = true;
        // The format and the quantity get values that a preset must leave alone, which the checks
        // after the click confirm.
        panel().m_questionType = 1;
        panel().m_quantity = 7;
        panel().updateData(false);
        panel().findChild<QPushButton*>(QLatin1String(c.preset))->click();
        for (size_t i = 0; i < Flags::members().size(); ++i) {
            EXPECT_EQ(panel().*Flags::members()[i].flag, c.flags[i]) << Flags::members()[i].control;
            EXPECT_EQ(box(Flags::members()[i].control)->isChecked(), c.flags[i]) << Flags::members()[i].control;
        }
        EXPECT_EQ(panel().m_questionType, 1);
        EXPECT_EQ(panel().m_quantity, 7);
        EXPECT_TRUE(panel().findChild<QRadioButton*>(QStringLiteral("multipleChoice"))->isChecked());
    }
    // Medium is where a new set starts.
    const Flags defaults;
    // Called directly, without the button, and compared with a default record, so a change to
    // either one must be made in both.
    panel().setMediumOptions();
    for (const Flags::Member& member : Flags::members())
        EXPECT_EQ(panel().*member.flag, defaults.*member.flag) << member.control;
}

TEST_F(PiecewiseFunctionsOptionsTest, EasyAndHardBuildTheFunctionsTheyPromise)
{
    struct Case
    {
        void (Panel::*preset)();
        int pieces;
        bool constants;
        int highestDegree; // -1: any kind
    };
    for (const Case& c : {Case{&Panel::setEasyOptions, 2, true, 2}, Case{&Panel::setHardOptions, 3, false, -1}}) {
        // A set of its own for each preset, so nothing from easy reaches hard. The preset writes
        // to the panel, and buildFresh follows it without a pullOptions in between.
        MPiecewiseFunctionsGenerator set;
        (set.options()->*c.preset)();
        for (int seed = 1; seed <= 30; ++seed) {
            threadSrand(uint32_t(seed));
            ASSERT_TRUE(set.buildFresh(false));
            EXPECT_EQ(set.m_nPieceCount, c.pieces);
            for (int i = 0; i < set.m_nPieceCount; ++i) {
                const MExpression& piece = set.m_pieces[size_t(i)];
                if (!c.constants) {
                    EXPECT_FALSE(piece.isConstant());
                }
                if (c.highestDegree >= 0) {
                    const int degree = piece.degree();
                    // Easy allows constants, lines and quadratics, that is degrees 0 to 2. A
                    // negative degree fails as well, so the lower bound is needed.
                    EXPECT_TRUE(degree >= 0 && degree <= c.highestDegree) << degree;
                }
            }
        }
    }
}

TEST_F(PiecewiseFunctionsOptionsTest, TheFormHasItsTitleAndEveryRecordIsBound)
{
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Graphing Piecewise Functions"));
    EXPECT_EQ(panel().form().m_context, QStringLiteral("MPiecewiseFunctionsOptions"));
    // An empty result means that no record of the form was left without a widget on the panel.
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    for (const char* name : {"groupBox_Options", "groupBox", "groupBox_Complexity"})
        EXPECT_NE(panel().record(name), nullptr) << name;
}

} // namespace piecewisepaneltest
