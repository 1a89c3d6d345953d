/*
 * Checks the options panel for graphs of polynomial functions against the generator that owns it.
 * Twelve yes/no options are reduced to a string of twelve digits, read once from the fields and
 * once from the check boxes, so one comparison shows whether the two agree. The tests put values
 * into the fields, call updateData(false) to show them in the boxes, act on the boxes or a preset
 * button, and read both back. Values reach the generator through pullOptions() and reach a fresh
 * panel through a saved and reloaded set.
 */
#include "core/CArchive.h"
#include "model/OvForm.h"
#include "questiontypes/polynomials/MGraphPolyFunctionsZPCGenerator.h"
#include "questiontypes/polynomials/MGraphPolyFunctionsZPCOptions.h"
#include "support/ArchiveTestSupport.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace polygraphspaneltest {

using Fields = MGraphPolyFunctionsZPCOptionFields;
using Panel = MGraphPolyFunctionsZPCOptions;

// The check boxes in field order.
const char* const kBoxes[] = {"IDC_DEGREE2",  "IDC_DEGREE3",   "IDC_DEGREE4",   "IDC_DEGREE5",
                              "IDC_GIVEGRAPH", "IDC_GRAPH",     "IDC_TURNS",     "IDC_FINDZEROS",
                              "stateCrosses", "stateBounces",  "describeEndBehavior", "givenSketch"};

// Works on the panel and on the generator alike, because both carry the same option fields. Digit
// i belongs to flag i of Fields::flags(), so the strings match those of checked() only while that
// order and the order of kBoxes agree.
std::string values(const Fields& f)
{
    std::string out;
    for (Fields::Flag flag : Fields::flags())
        out += f.*flag ? '1' : '0';
    return out;
}

class PolynomialGraphsOptionsTest : public paneltest::PanelFixture<MGraphPolyFunctionsZPCGenerator>
{
protected:
    // Reads the widgets and not the fields, so a box that was not refreshed from its field gives a
    // different digit than values() does.
    std::string checked()
    {
        std::string out;
        for (const char* name : kBoxes)
            out += button(name)->isChecked() ? '1' : '0';
        return out;
    }
};

TEST_F(PolynomialGraphsOptionsTest, TheBoxesCarryTheirNamesAndTextsInTheirGroups)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* group;
    };
    const Case cases[] = {
        {"IDC_DEGREE2", "2", "groupBox_Degrees_to_use"},
        {"IDC_DEGREE5", "5", "groupBox_Degrees_to_use"},
        {"IDC_GIVEGRAPH", "Provide a blank graph", "groupBox_Options"},
        {"givenSketch", "Provide a graph of the function", "groupBox_Options"},
        {"IDC_GRAPH", "Graph the function", "groupBox_Complexity"},
        {"IDC_TURNS", "State the maximum number of turns the graph could have", "groupBox_Complexity"},
        {"stateBounces", "List x-intercepts where graph doesn't cross x-axis", "groupBox_Complexity"},
        {"describeEndBehavior", "Describe the end behavior using limits", "groupBox_Complexity"},
    };
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Graphs of Polynomial Functions"));
    for (const Case& c : cases) {
        QAbstractButton* box = button(c.name);
        // The pointer is used on the next line, so a missing box has to end the test here.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QString::fromUtf8(c.text));
        auto* group = panel().findChild<QGroupBox*>(QLatin1String(c.group));
        ASSERT_NE(group, nullptr);
        // isAncestorOf() holds at any depth, so a layout widget between the group and the box does
        // no harm.
        EXPECT_TRUE(group->isAncestorOf(box)) << c.name;
        EXPECT_NE(panel().record(c.name), nullptr) << c.name;
    }
}

TEST_F(PolynomialGraphsOptionsTest, TheRulesKeepADegreeAndAPartAndOfferEachPlaneOnlyWhereItFits)
{
    panel().updateData(false);
    panel().optionsChanged();
    // Unchecking the last degree checks degree 2, whichever it was.
    choose("IDC_DEGREE3", false);
    choose("IDC_DEGREE4", false);
    // The first four digits are degrees 2 to 5, so "1000" is degree 2 alone.
    EXPECT_EQ(checked().substr(0, 4), "1000");
    // Unchecking the graph with no other part checks it again.
    choose("IDC_GRAPH", false);
    EXPECT_TRUE(button("IDC_GRAPH")->isChecked());
    EXPECT_TRUE(button("IDC_GIVEGRAPH")->isEnabled());
    EXPECT_FALSE(button("givenSketch")->isEnabled());
    // With another part it stays unchecked: no blank plane, the graph may
    // be given.
    choose("IDC_TURNS", true);
    choose("IDC_GRAPH", false);
    EXPECT_FALSE(button("IDC_GRAPH")->isChecked());
    EXPECT_FALSE(button("IDC_GIVEGRAPH")->isChecked());
    EXPECT_FALSE(button("IDC_GIVEGRAPH")->isEnabled());
    EXPECT_TRUE(button("givenSketch")->isEnabled());
    choose("givenSketch", true);
    // Digits 0, 6 and 11 are set: degree 2, the number of turns and the given graph. They are read
    // from the fields, so the clicks and the rules must have reached these and not just the boxes.
    EXPECT_EQ(values(panel()), "100000100001");
    // Checking the graph clears and disables the given graph.
    choose("IDC_GRAPH", true);
    EXPECT_FALSE(button("givenSketch")->isChecked());
    EXPECT_FALSE(button("givenSketch")->isEnabled());
    EXPECT_TRUE(button("IDC_GIVEGRAPH")->isEnabled());
    // Digits 0, 5 and 6 are set: degree 2, the graph and the turns. The blank graph, digit 4, can
    // be chosen again but stays unchecked.
    EXPECT_EQ(values(panel()), "100001100000");
}

TEST_F(PolynomialGraphsOptionsTest, PresetsSetEveryOptionButTheQuestionType)
{
    struct Case
    {
        const char* preset;
        const char* fields;
    };
    // Read by position, easy is degree 3 with the blank graph and the graph; medium adds degree 4
    // and the end behavior; hard takes degrees 4 and 5, both graph options, the zeros and the two
    // lists of x-intercepts.
    const Case cases[] = {
        {"easy", "010011000000"},
        {"medium", "011011000010"},
        {"hard", "001111011100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        // With all flags on beforehand, each 0 in the expected string shows that the preset really
        // cleared that field.
        for (Fields::Flag flag : Fields::flags())
            panel().*flag = true;
        // A value the presets must leave alone: it is still 1 after the click and then arrives in
        // the set as multipleChoice().
        panel().m_questionType = 1;
        panel().updateData(false);
        button(c.preset)->click();
        EXPECT_EQ(values(panel()), c.fields);
        EXPECT_EQ(checked(), c.fields);
        EXPECT_EQ(panel().m_questionType, 1);
        // The click changes the panel; the set is compared only after it has taken the panel's
        // options over.
        m_set.pullOptions();
        EXPECT_EQ(values(m_set), c.fields);
        EXPECT_EQ(m_set.multipleChoice(), 1);
    }

    // Kept for a look by eye when a folder is named.
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    // The loop ended with the hard preset, which is the state the picture shows. An unset variable
    // gives an empty string, and then nothing is written.
    if (!folder.isEmpty() && QDir().mkpath(folder))
        panel().grab().save(folder + QStringLiteral("/polynomial-graphs-panel-hard.png"));
}

TEST_F(PolynomialGraphsOptionsTest, AReopenedSetsPanelShowsEveryLoadedField)
{
    MGraphPolyFunctionsZPCGenerator saved;
    saved.setMultipleChoice(1);
    // Degrees 2, 4 and 5, the zeros, the crossings, the end behavior and the given graph. The
    // graph itself is off, as it must be for a given graph to be allowed by the panel's rules.
    const std::string fields = "101100011011";
    for (size_t i = 0; i < fields.size(); ++i)
        saved.*Fields::flags()[i] = fields[i] == '1';
    // The archive works on the address of this array, so the array is a named variable that
    // outlives it.
    QByteArray bytes = serializedBytes(saved);
    CArchive ar(&bytes, CArchive::Load);
    m_set.serialize(ar);
    // No panel may exist yet. The one that panel() hands out below is then made after the load,
    // and what it shows can only come from the loaded fields.
    ASSERT_EQ(m_set.existingOptionsPanel(), nullptr);
    panel().updateData(false);
    EXPECT_EQ(values(panel()), fields);
    EXPECT_EQ(checked(), fields);
    EXPECT_TRUE(button("multipleChoice")->isChecked());
}

} // namespace polygraphspaneltest
