/*
 * Checks that the rotated conics options panel keeps its member values and its controls in step.
 * The tests push the members into the controls, act on controls by object name, then read the
 * result back as an array of members or as a string with one character per button. In the task and
 * conic tests each table row acts on the state left by the row before, so the order of the rows is
 * part of the test.
 */
#include "model/OvForm.h"
#include "questiontypes/conics/MRotatedConicsGenerator.h"
#include "questiontypes/conics/MRotatedConicsOptions.h"
#include "support/PanelTestFixture.h"

#include <gtest/gtest.h>

namespace rotatedconicsoptionstest {

using Options = MRotatedConicsOptions;
using RotatedFields = std::array<int, Options::kOptionCount>;

class RotatedConicsOptionsTest : public paneltest::PanelFixture<MRotatedConicsGenerator>
{
protected:
    // Copies the option members into a plain array so that one comparison covers them. As the
    // tests use it, the slots hold multiple choice, equation form (0 standard, 1 general), task,
    // parabola, ellipse and hyperbola. out[i] has no bounds check, so optionMembers() must not
    // return more than kOptionCount entries.
    RotatedFields fields()
    {
        RotatedFields out{};
        const auto members = panel().optionMembers();
        for (size_t i = 0; i < members.size(); ++i)
            out[i] = *members[i];
        return out;
    }
    void showMembers()
    {
        panel().updateData(false);
        panel().optionsChanged();
    }
};

TEST_F(RotatedConicsOptionsTest, DefaultsShowClassificationWithTheFormButtonsDisabledAndEveryConic)
{
    showMembers();
    EXPECT_EQ(states({"freeResponse", "multipleChoice"}), "10");
    // 1 and 0 stand for checked and unchecked, X and - for the same two on a disabled button. "-X"
    // therefore means that neither form button can be used and the general form is still selected.
    EXPECT_EQ(states({"IDC_STANDARD", "IDC_CONICFORM"}), "-X");
    EXPECT_EQ(states({"IDC_PARABOLA", "IDC_ELLIPSE", "IDC_HYPERBOLA"}), "111");
    EXPECT_EQ(states({"radioButtonClassifyConic", "radioButtonGivenXYAndTheta", "radioButtonGivenXY",
                      "radioButtonGivenXPYPAndTheta"}),
              "1000");
    EXPECT_EQ(fields(), (RotatedFields{0, 1, 0, 1, 1, 1}));
}

TEST_F(RotatedConicsOptionsTest, TheTaskEnablesTheFormButtonsAndTheFormKeepsItsValue)
{
    showMembers();
    choose("IDC_STANDARD");
    const struct
    {
        const char* task;
        int value;
        const char* formStates;
    } cases[] = {
        {"radioButtonGivenXYAndTheta", 1, "10"},
        {"radioButtonClassifyConic", 0, "X-"},
        {"radioButtonGivenXY", 2, "10"},
        {"radioButtonGivenXPYPAndTheta", 3, "10"},
    };
    // The first choice of the form is made while a transforming task is on.
    choose("radioButtonGivenXYAndTheta");
    choose("IDC_STANDARD");
    // Classifying comes second so that the chosen standard form has to survive being disabled
    // ("X-") and then come back enabled ("10").
    for (const auto& c : cases) {
        choose(c.task);
        EXPECT_EQ(panel().studentTask, c.value) << c.task;
        EXPECT_EQ(states({"IDC_STANDARD", "IDC_CONICFORM"}), c.formStates) << c.task;
        EXPECT_EQ(panel().equationForm, 0) << c.task;
    }
}

TEST_F(RotatedConicsOptionsTest, ClearingTheLastConicBringsTheParabolaBack)
{
    showMembers();
    const struct
    {
        const char* box;
        RotatedFields after;
    } steps[] = {
        {"IDC_PARABOLA", {0, 1, 0, 0, 1, 1}},
        {"IDC_ELLIPSE", {0, 1, 0, 0, 0, 1}},
        {"IDC_HYPERBOLA", {0, 1, 0, 1, 0, 0}},
    };
    // The boxes are cleared one after another with no reset. The first two clears just drop slots
    // 3 and 4 to 0; the third would leave no conic, so slot 3 returns to 1 while slot 5 goes to 0.
    for (const auto& s : steps) {
        choose(s.box, false);
        EXPECT_EQ(fields(), s.after) << s.box;
    }
    EXPECT_EQ(states({"IDC_PARABOLA", "IDC_ELLIPSE", "IDC_HYPERBOLA"}), "100");
}

TEST_F(RotatedConicsOptionsTest, PresetsSetGeneralFormEveryConicAndTheirTaskAndKeepTheFormat)
{
    const struct
    {
        const char* button;
        int task;
    } cases[] = {{"easy", 0}, {"medium", 1}, {"hard", 2}};
    for (const auto& c : cases) {
        showMembers();
        // Moves the form, the task and one conic away from what the presets give: the fields read
        // 1, 0, 3, 1, 0, 1 before the click. A preset that left one of them alone would fail here,
        // whatever the previous round had set.
        choose("multipleChoice");
        choose("radioButtonGivenXPYPAndTheta");
        choose("IDC_STANDARD");
        choose("IDC_ELLIPSE", false);
        click(c.button);
        EXPECT_EQ(fields(), (RotatedFields{1, 1, c.task, 1, 1, 1})) << c.button;
    }
}

TEST_F(RotatedConicsOptionsTest, TheFormRecordsAreTheControlsInTheirOrderAndAllBind)
{
    QStringList names;
    paneltest::collectRecordNames(panel().form(), names);
    const QStringList expected = {
        "numQuestionsLabel",          "quantity",         "ok",
        "addContinue",                "cancel",           "presetsGroup",
        "easy",                       "medium",           "hard",
        "typeGroup",                  "freeResponse",     "multipleChoice",
        "groupBox_Options",           "groupBox_Given_Equation", "IDC_STANDARD",
        "IDC_CONICFORM",              "groupBox_Conics_to_Use",  "IDC_PARABOLA",
        "IDC_ELLIPSE",                "IDC_HYPERBOLA",    "groupBox_Student_has_to",
        "radioButtonClassifyConic",   "radioButtonGivenXYAndTheta", "radioButtonGivenXY",
        "radioButtonGivenXPYPAndTheta", "directions"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Rotations of Conic Sections"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    EXPECT_EQ(panel().form().group(QStringLiteral("buttonGroup24")).size(), 2);
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:groupBox_Student_has_to#0")).size(), 4);
    EXPECT_EQ(button("radioButtonGivenXY")->text(),
              QStringLiteral("Eliminate cross-product term by determining \u03B8 and transforming equation"));
}

} // namespace rotatedconicsoptionstest
