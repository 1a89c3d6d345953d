/*
 * Works the permutations panel as a user does, choosing kinds and clicking presets, and checks
 * that slider, range label, boxes and members agree afterwards. A panel is filled in three steps:
 * pushOptions hands it the generator's values, updateData(false) puts them into the widgets, and
 * optionsChanged fits the slider's range, the label and the enabled boxes to the kind. The fixture
 * does this before each of its tests; the load test repeats it for a set read from bytes.
 */
#include "core/CArchive.h"
#include "model/OvForm.h"
#include "model/OvFormRegistry.h"
#include "questiontypes/counting/MPermutationsZPCGenerator.h"
#include "questiontypes/counting/MPermutationsZPCOptions.h"
#include "support/ArchiveTestSupport.h"
#include "support/PanelTestFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QSlider>

#include <gtest/gtest.h>

// Named: the suite's sources share one unity build.
namespace permutationsoptionstest {

class PermutationsPanelTest : public paneltest::PanelFixture<MPermutationsZPCGenerator>
{
protected:
    // The order matters: the widgets can only show values the panel already holds, and
    // optionsChanged comes last so that range and label are settled for the kind just shown.
    void SetUp() override
    {
        m_set.pushOptions();
        panel().updateData(false);
        panel().optionsChanged();
    }
    QSlider* slider() { return panel().findChild<QSlider*>(QStringLiteral("numRange")); }
    QString rangeText() { return panel().findChild<QLabel*>(QStringLiteral("rangeLabel"))->text(); }
    bool repetitionEnabled() { return panel().findChild<QGroupBox*>(QStringLiteral("repetition"))->isEnabled(); }
};

TEST_F(PermutationsPanelTest, ANewPanelCountsAtSizeEight)
{
    EXPECT_EQ(states({"listAll", "calculate", "arrangements", "andExpressions"}), "0100");
    EXPECT_EQ(slider()->maximum(), 9);
    // Position 4 on the counting slider stands for size 8, as its positions start at size 4.
    EXPECT_EQ(slider()->value(), 4);
    EXPECT_EQ(rangeText(), QStringLiteral("8"));
    EXPECT_FALSE(repetitionEnabled());
    // The button keeps its check although the group around it is disabled.
    EXPECT_TRUE(button("sometimes")->isChecked());
}

// Each kind carries the slider to its range and labels it; the boxes of the
// other kinds are disabled and keep their state.
TEST_F(PermutationsPanelTest, TheKindRescalesTheSliderAndEnablesItsBoxes)
{
    struct Step
    {
        const char* kind;
        int maximum;
        int value;
        const char* label;
        bool repetition;
        bool expressions;
    };
    // Checked while counting is still the kind, so that every step below can show the check
    // surviving, even where the box is disabled.
    choose("andExpressions", true);
    // The steps run in sequence, and a change of range moves the position in proportion. The
    // default 4 of 9 becomes 1 of 3 for a listing, and 1 of 3 becomes 3 of 9 for counting, so the
    // original 4 does not come back. Counting and words share a range, so 3 stays put while its
    // label changes from 7 to 6.
    const Step steps[] = {
        {"listAll", 3, 1, "10 - 19", false, false},
        {"calculate", 9, 3, "7", false, true},
        {"arrangements", 9, 3, "6", true, false},
        {"listAll", 3, 1, "10 - 19", false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.kind);
        choose(step.kind);
        EXPECT_EQ(slider()->maximum(), step.maximum);
        EXPECT_EQ(slider()->value(), step.value);
        // The member follows the slider at once; the test makes no call to copy it back.
        EXPECT_EQ(panel().sizeIndex, step.value);
        EXPECT_EQ(rangeText(), QLatin1String(step.label));
        EXPECT_EQ(repetitionEnabled(), step.repetition);
        EXPECT_EQ(button("andExpressions")->isEnabled(), step.expressions);
        EXPECT_TRUE(button("andExpressions")->isChecked());
    }
}

TEST_F(PermutationsPanelTest, PresetsSetTheKindTheSizeTheRepeatsAndTheExpressions)
{
    struct Case
    {
        const char* preset;
        const char* kindStates;
        int maximum;
        int value;
        const char* label;
        const char* repeats;
        bool expressions;
    };
    // Hard comes first and last, so it is reached both from a new panel and after medium. Medium
    // after easy needs the maximum raised from 3 to 9 before position 6 is set, because a QSlider
    // limits its value to its current range.
    const Case cases[] = {
        {"hard", "001", 9, 9, "12", "001", true},
        {"easy", "100", 3, 0, "1 - 9", "100", false},
        {"medium", "010", 9, 6, "10", "010", true},
        {"hard", "001", 9, 9, "12", "001", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        click(c.preset);
        EXPECT_EQ(states({"listAll", "calculate", "arrangements"}), c.kindStates);
        EXPECT_EQ(slider()->maximum(), c.maximum);
        EXPECT_EQ(slider()->value(), c.value);
        EXPECT_EQ(rangeText(), QLatin1String(c.label));
        std::string repeats;
        for (const char* name : {"never", "sometimes", "always"})
            repeats += button(name)->isChecked() ? '1' : '0';
        EXPECT_EQ(repeats, c.repeats);
        EXPECT_EQ(button("andExpressions")->isChecked(), c.expressions);
    }
}

// A listing set read from a file shows the listing range at once, with the
// loaded position.
TEST(PermutationsPanelLoadTest, ALoadedListingSetShowsTheListingRange)
{
    MPermutationsZPCGenerator source;
    // Free response, position 3, listing: a different kind, range and position from those of a new
    // panel, so the checks below cannot pass on defaults.
    source.setOptionValues({0, 3, 0, 0, 1});
    MPermutationsZPCGenerator loaded;
    QByteArray bytes = serializedBytes(source);
    CArchive ar(&bytes, CArchive::Load);
    loaded.serialize(ar);
    MPermutationsZPCOptions* panel = loaded.options();
    // The same three steps as the fixture's SetUp, which a plain TEST does not have.
    loaded.pushOptions();
    panel->updateData(false);
    panel->optionsChanged();
    auto* slider = panel->findChild<QSlider*>(QStringLiteral("numRange"));
    EXPECT_EQ(slider->maximum(), 3);
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(panel->sizeIndex, 3);
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("rangeLabel"))->text(), QStringLiteral("30+"));
}

TEST(PermutationsPanelLoadTest, TheFormRecordsNameEveryControlInTheirOrder)
{
    MPermutationsZPCGenerator set;
    MPermutationsZPCOptions* panel = set.options();
    OvForm* form = findRegisteredForm(panel);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_objectName, QStringLiteral("MPermutationsZPCOptions"));
    QStringList names;
    paneltest::collectRecordNames(*form, names);
    // The list comparison is strict about order as well as content, so adding, renaming or moving
    // a control in the form means updating this list.
    EXPECT_EQ(names, (QStringList{"numQuestionsLabel", "quantity", "ok", "addContinue", "cancel", "presetsGroup",
                                  "easy", "medium", "hard", "typeGroup", "freeResponse", "multipleChoice",
                                  "groupBox_Options", "label_2", "rangeLabel", "numRange", "repetition", "never",
                                  "sometimes", "always", "groupBox_Complexity", "listAll", "calculate",
                                  "andExpressions", "arrangements", "directions"}));
    EXPECT_TRUE(form->bindWidgets(panel).isEmpty());
}

} // namespace permutationsoptionstest
