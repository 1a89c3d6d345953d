// The options panel of the partial fractions type: its records and texts,
// the exchange of its three level groups and four boxes, the rule that
// keeps a term count checked, and the presets.

#include "model/OvForm.h"
#include "questiontypes/matrices/MPartialFractionsGenerator.h"
#include "questiontypes/matrices/MPartialFractionsOptions.h"
#include "support/PanelTestFixture.h"

#include <QGroupBox>

#include <gtest/gtest.h>

#include <vector>

// Named: the suite's sources share one unity build.
namespace partialfractionspaneltest {

using Fields = MPartialFractionsOptionFields;

// Flattens the options into ints, the four boxes as 0 or 1 and then the three group indices. The
// field rows in the tests below use the same order, so a reordering here must be carried into them
// and into the assignments that read fields[0] to fields[6].
std::vector<int> partialFractionValues(const Fields& f)
{
    return {f.m_bFactored, f.m_bTwoFactors, f.m_bThreeFactors, f.m_bFourFactors,
            f.m_nProper,   f.m_nRepeated,   f.m_nIrreducible};
}

// Every button of the type, in the order of the state strings below.
const std::initializer_list<const char*> kButtons = {
    "factored",     "twoFactors",     "threeFactors",     "fourFactors",        "properNever",
    "properSometimes", "properAlways", "repeatNever",     "repeatSometimes",    "repeatAlways",
    "irreducibleNever", "irreducibleSometimes", "irreducibleAlways"};

// Adds nothing to the base, which supplies the panel, the set it edits (m_set) and the helpers for
// finding, clicking and reading buttons by name.
class PartialFractionsOptionsTest : public paneltest::PanelFixture<MPartialFractionsGenerator>
{
};

// Pins the object names and their order in the form, because the tests and the group keys find
// controls by these strings.
TEST_F(PartialFractionsOptionsTest, TheFormRecordsCarryTheNamesAndTexts)
{
    QStringList names;
    paneltest::collectRecordNames(panel().form(), names);
    // The options' own records must form one unbroken run in this order, each group box ahead of
    // its radio buttons.
    const QStringList own = {"groupBox_Options", "groupBox",         "properNever",        "properSometimes",
                             "properAlways",     "groupBox_2",       "repeatNever",        "repeatSometimes",
                             "repeatAlways",     "groupBox_3",       "irreducibleNever",   "irreducibleSometimes",
                             "irreducibleAlways", "factored",        "groupBox_Complexity", "twoFactors",
                             "threeFactors",     "fourFactors"};
    const qsizetype start = names.indexOf(QStringLiteral("groupBox_Options"));
    // indexOf() gives -1 when the name is missing; stopping here keeps that from being used as a
    // start position below.
    ASSERT_GE(start, 0);
    // Comparing a slice as long as the expected list makes an inserted, missing or swapped record
    // fail, while names before and after the run don't matter.
    EXPECT_EQ(names.mid(start, own.size()), own);
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Partial Fraction Decomposition"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    // Three buttons in each group match the field values 0, 1 and 2 for Never, Sometimes and
    // Always.
    for (const char* group : {"auto:groupBox#0", "auto:groupBox_2#0", "auto:groupBox_3#0"}) {
        EXPECT_EQ(panel().form().group(QLatin1String(group)).size(), 3) << group;
    }
    const std::pair<const char*, const char*> texts[] = {
        {"factored", "Denominator is factored"}, {"twoFactors", "Two factors"}, {"threeFactors", "Three factors"},
        {"fourFactors", "Four factors"},         {"properNever", "Never"},      {"repeatSometimes", "Sometimes"},
        {"irreducibleAlways", "Always"},
    };
    for (const auto& [name, text] : texts) {
        EXPECT_EQ(button(name)->text(), QString::fromUtf8(text)) << name;
    }
    const std::pair<const char*, const char*> titles[] = {
        {"groupBox", "Proper"},
        {"groupBox_2", "Repeated factors"},
        {"groupBox_3", "Irreducible quadratic factors"},
        {"groupBox_Options", "Options"},
        {"groupBox_Complexity", "Complexity"},
    };
    for (const auto& [name, title] : titles) {
        EXPECT_EQ(panel().findChild<QGroupBox*>(QLatin1String(name))->title(), QString::fromUtf8(title)) << name;
    }
}

TEST_F(PartialFractionsOptionsTest, ControlsShowTheFieldsAndSaveThemBack)
{
    struct Case
    {
        std::vector<int> fields;
        const char* states;
    };
    // Each state string has one character per entry of kButtons: four boxes, then three radios per
    // group. In the first row 0110 is the middle two boxes, 010 is Proper at 1, 010 is Repeated at
    // 1 and 100 is Irreducible at 0.
    const Case cases[] = {
        {{0, 1, 1, 0, 1, 1, 0}, "0110010010100"},
        {{1, 0, 0, 1, 2, 0, 1}, "1001001100010"},
        {{0, 1, 0, 0, 0, 2, 2}, "0100100001001"},
    };
    for (const Case& c : cases) {
        // The reference binds to the option fields inside the panel itself, so the assignments
        // below change the panel and not a copy.
        Fields& f = panel();
        f.m_bFactored = c.fields[0] != 0;
        f.m_bTwoFactors = c.fields[1] != 0;
        f.m_bThreeFactors = c.fields[2] != 0;
        f.m_bFourFactors = c.fields[3] != 0;
        f.m_nProper = c.fields[4];
        f.m_nRepeated = c.fields[5];
        f.m_nIrreducible = c.fields[6];
        // False copies fields to controls and true copies controls to fields. The first direction
        // must run before the states are read.
        panel().updateData(false);
        EXPECT_EQ(states(kButtons), c.states);
        // Cleared fields come back from the controls.
        f = Fields{};
        panel().updateData(true);
        // Since the fields were reset in between, a control that is not saved back would leave its
        // default here, and the row would fail wherever it differs from that default.
        EXPECT_EQ(partialFractionValues(panel()), c.fields);
    }
}

// Starts from the defaults, where two and three factors are checked and four is not. The steps
// depend on each other, as each click acts on the state the one before left.
TEST_F(PartialFractionsOptionsTest, UncheckingTheLastTermCountChecksTwoAgain)
{
    panel().updateData(false);
    click("twoFactors");
    // The fields are read straight after the click with no updateData(true), so the click itself
    // has to store the new state.
    EXPECT_FALSE(panel().m_bTwoFactors);
    EXPECT_TRUE(panel().m_bThreeFactors);
    click("threeFactors");
    // Three was the last count checked; unchecking it is accepted, and two is checked in its
    // place.
    EXPECT_TRUE(panel().m_bTwoFactors);
    EXPECT_FALSE(panel().m_bThreeFactors);
    EXPECT_EQ(states({"twoFactors", "threeFactors", "fourFactors"}), "100");
    // Four alone may stay.
    click("fourFactors");
    click("twoFactors");
    // Two can be unchecked this time because four is still on: the rule asks for one count, not
    // for two in particular.
    EXPECT_EQ(states({"twoFactors", "threeFactors", "fourFactors"}), "001");
    EXPECT_FALSE(panel().m_bTwoFactors);
}

TEST_F(PartialFractionsOptionsTest, PresetsSetEveryOptionButTheQuestionType)
{
    struct Case
    {
        const char* button;
        std::vector<int> fields;
    };
    const Case cases[] = {
        {"easy", {1, 1, 0, 0, 2, 0, 0}},
        {"medium", {0, 1, 1, 0, 1, 1, 0}},
        {"hard", {0, 0, 0, 1, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Fields& f = panel();
        // The starting state matches none of the presets: factored, four factors and irreducible 2
        // are set on top of the defaults, so a preset has to clear options as well as set them.
        f = Fields{};
        f.m_bFactored = true;
        f.m_nIrreducible = 2;
        f.m_bFourFactors = true;
        // The question type lies outside the seven option fields, and a preset has to leave this 1
        // as it is.
        panel().m_questionType = 1;
        panel().updateData(false);
        click(c.button);
        EXPECT_EQ(partialFractionValues(panel()), c.fields);
        EXPECT_EQ(panel().m_questionType, 1);
        // The click changes the panel; pullOptions() then carries the options into the set, so the
        // set can be compared only after it succeeds.
        ASSERT_TRUE(m_set.pullOptions());
        EXPECT_EQ(partialFractionValues(m_set), c.fields);
        EXPECT_EQ(m_set.multipleChoice(), 1);
    }
    // Medium is the set's defaults.
    EXPECT_EQ(partialFractionValues(Fields{}), cases[1].fields);
}

} // namespace partialfractionspaneltest
