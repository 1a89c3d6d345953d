/*
 * Drives the options panel of the rational graphs question set through its buttons and checks that
 * the buttons, the panel's fields and the set's fields agree. States are compared as strings of
 * eleven digits, one per flag: one helper reads them from the fields of a panel or a set, the
 * other from the buttons, so the same expected string serves both. Fields reach the buttons
 * through updateData(false), a choice or a preset click brings changes back into the panel, and
 * pullOptions carries the panel's state into the set.
 */
#include "core/CArchive.h"
#include "model/OvForm.h"
#include "questiontypes/polynomials/MGraphRationalZPCGenerator.h"
#include "questiontypes/polynomials/MGraphRationalZPCOptions.h"
#include "support/ArchiveTestSupport.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>

#include <gtest/gtest.h>

#include <string>

// Named: the suite's sources share one unity build.
namespace rationalgraphspaneltest {

using Fields = MGraphRationalZPCOptionFields;
using Panel = MGraphRationalZPCOptions;

// The controls of the eleven fields in field order: the general radio
// button stands for the complexity.
const char* const kControls[] = {"IDC_GENERAL",       "IDC_GRAPH",       "IDC_DISCONTINUITY",
                                 "IDC_HOLES",         "IDC_HORIZONTALASYMPTOTE", "IDC_XINTERCEPTS",
                                 "IDC_DOMAIN",        "checkBoxVerticalAsymptoteLimit", "checkBoxEndAsymptote",
                                 "IDC_PROVIDEGRAPH",  "checkBoxGraphFunction"};

// Takes the shared base of fields, so the same helper reads the panel and the set. The digits
// follow the order of flags(); "11000000000" means general functions with only the graph asked.
// The question type is no flag and has to be checked separately.
std::string values(const Fields& f)
{
    std::string out;
    for (Fields::Flag flag : Fields::flags())
        out += f.*flag ? '1' : '0';
    return out;
}

class RationalGraphsOptionsTest : public paneltest::PanelFixture<MGraphRationalZPCGenerator>
{
protected:
    // Gives the same string as values() only while kControls keeps the order of flags(). A flag
    // added or moved there needs the same change in kControls, or the digits compare different
    // options.
    std::string checked()
    {
        std::string out;
        for (const char* name : kControls)
            out += button(name)->isChecked() ? '1' : '0';
        return out;
    }
};

TEST_F(RationalGraphsOptionsTest, TheControlsCarryTheirNamesAndTextsInTheirGroups)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* group;
    };
    const Case cases[] = {
        {"IDC_PROVIDEGRAPH", "Provide a blank graph", "groupBox_Options"},
        {"checkBoxGraphFunction", "Provide a graph of the function", "groupBox_Options"},
        {"IDC_SIMPLE", "Rational functions of the form f(x) = a / (x - h) + k", "groupBox_Complexity"},
        {"IDC_GENERAL", "General rational functions", "groupBox_Complexity"},
        {"IDC_GRAPH", "Graph", "groupBox_Complexity"},
        {"IDC_DISCONTINUITY", "State all points of discontinuity", "groupBox_Complexity"},
        {"IDC_HOLES", "Name all holes", "groupBox_Complexity"},
        {"IDC_HORIZONTALASYMPTOTE", "Name any horizontal asymptote", "groupBox_Complexity"},
        {"IDC_XINTERCEPTS", "State the x-intercept and y-intercepts", "groupBox_Complexity"},
        {"IDC_DOMAIN", "State the domain", "groupBox_Complexity"},
        {"checkBoxVerticalAsymptoteLimit", "Describe vertical asymptotes using limits", "groupBox_Complexity"},
        {"checkBoxEndAsymptote", "Find end behavior asymptote", "groupBox_Complexity"},
    };
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Graphs of Rational Functions"));
    for (const Case& c : cases) {
        QAbstractButton* box = button(c.name);
        // Asserted, not just expected, because the next lines dereference the pointer.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QString::fromUtf8(c.text));
        auto* group = panel().findChild<QGroupBox*>(QLatin1String(c.group));
        ASSERT_NE(group, nullptr);
        // Accepts nesting at any depth, so a layout widget between the group box and the button
        // does not matter.
        EXPECT_TRUE(group->isAncestorOf(box)) << c.name;
        EXPECT_NE(panel().record(c.name), nullptr) << c.name;
    }
}

TEST_F(RationalGraphsOptionsTest, TheGraphStaysAskedWhenNothingElseIsAndEachPlaneIsOfferedOnlyWhereItFits)
{
    // The fields have to be shown first, since optionsChanged then applies the enabling rules to
    // what the buttons say.
    panel().updateData(false);
    panel().optionsChanged();
    // Read by position: general, graph, holes, horizontal asymptote and intercepts are on, and so
    // is the blank graph in the tenth place.
    EXPECT_EQ(values(panel()), "11011100010");
    // Without the graph: no blank plane, the function's graph may be given.
    choose("IDC_GRAPH", false);
    EXPECT_FALSE(button("IDC_PROVIDEGRAPH")->isChecked());
    EXPECT_FALSE(button("IDC_PROVIDEGRAPH")->isEnabled());
    EXPECT_TRUE(button("checkBoxGraphFunction")->isEnabled());
    choose("checkBoxGraphFunction", true);
    // Three features are still on here (holes, horizontal asymptote, intercepts), which is why
    // three are unchecked below before the graph comes back.
    EXPECT_EQ(values(panel()), "10011100001");
    // Unchecking the last feature with the graph off checks the graph, and
    // the given graph is cleared and disabled.
    choose("IDC_HOLES", false);
    choose("IDC_HORIZONTALASYMPTOTE", false);
    choose("IDC_XINTERCEPTS", false);
    EXPECT_TRUE(button("IDC_GRAPH")->isChecked());
    EXPECT_FALSE(button("checkBoxGraphFunction")->isChecked());
    EXPECT_FALSE(button("checkBoxGraphFunction")->isEnabled());
    // The blank graph is offered again but not checked again: its digit, the tenth, stays 0 in the
    // strings below.
    EXPECT_TRUE(button("IDC_PROVIDEGRAPH")->isEnabled());
    EXPECT_EQ(values(panel()), "11000000000");
    EXPECT_EQ(checked(), "11000000000");
}

TEST_F(RationalGraphsOptionsTest, PresetsSetTheComplexityTheGraphAndTheFeaturesOnly)
{
    struct Case
    {
        const char* preset;
        bool blank;
        const char* fields;
    };
    // The blank plane keeps its value; the function's graph goes with the
    // graph asked.
    const Case cases[] = {
        {"easy", true, "01000000010"},
        {"easy", false, "01000000000"},
        {"medium", true, "11011100010"},
        {"hard", true, "11011101110"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        for (Fields::Flag flag : Fields::flags())
            panel().*flag = true;
        // Starts from the opposite of what the presets should give: the features are on, so easy
        // has to clear them, and the graph is off, so each preset has to turn it on.
        panel().m_bGraph = false;
        panel().m_bProvideBlankGraph = c.blank;
        // A value other than the default 0, so a preset that reset the question type would be
        // noticed.
        panel().m_questionType = 1;
        panel().updateData(false);
        button(c.preset)->click();
        EXPECT_EQ(values(panel()), c.fields);
        EXPECT_EQ(checked(), c.fields);
        EXPECT_EQ(panel().m_questionType, 1);
        // Up to here only the panel has changed; the pull has to bring the flags and the question
        // type into the set.
        m_set.pullOptions();
        EXPECT_EQ(values(m_set), c.fields);
        EXPECT_EQ(m_set.multipleChoice(), 1);
    }

    // Kept for a look by eye when a folder is named.
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    // The last row of the table is hard, so that is the state in the picture. With the variable
    // unset or empty nothing is written.
    if (!folder.isEmpty() && QDir().mkpath(folder))
        panel().grab().save(folder + QStringLiteral("/rational-graphs-panel-hard.png"));
}

TEST_F(RationalGraphsOptionsTest, AReopenedSetsPanelShowsEveryLoadedField)
{
    MGraphRationalZPCGenerator saved;
    saved.setMultipleChoice(1);
    // Chosen to differ from a new panel's state in every place but the fourth, so a field that was
    // not loaded shows up. It also keeps the panel's rules: no graph asked, no blank graph, the
    // function's graph given.
    const std::string fields = "00110011101";
    for (size_t i = 0; i < fields.size(); ++i)
        saved.*Fields::flags()[i] = fields[i] == '1';
    QByteArray bytes = serializedBytes(saved);
    CArchive ar(&bytes, CArchive::Load);
    m_set.serialize(ar);
    // No panel may exist yet; otherwise the values shown below could come from a panel built
    // before the load.
    ASSERT_EQ(m_set.existingOptionsPanel(), nullptr);
    panel().updateData(false);
    EXPECT_EQ(values(panel()), fields);
    EXPECT_EQ(checked(), fields);
    EXPECT_TRUE(button("multipleChoice")->isChecked());
    // The simple form has no digit of its own in kControls; it is the other side of the first
    // digit, which is 0 here.
    EXPECT_TRUE(button("IDC_SIMPLE")->isChecked());
}

} // namespace rationalgraphspaneltest
