/*
 * Drives an options panel through its child widgets and checks how its rules move checkboxes,
 * combo lists and stored fields. The fixture finds widgets by object name, changes them and runs
 * optionsChanged(), which applies the rules. updateData(false) works the other way and brings the
 * fields to the controls, so tests that write fields, or call a preset, run it and then
 * optionsChanged() before they read the controls. Google Test builds a new fixture for each test,
 * so no panel state passes from one test to the next.
 */
#include "model/OvForm.h"
#include "questiontypes/polynomials/MPolynomialFunctionsZPCGenerator.h"
#include "questiontypes/polynomials/MPolynomialFunctionsZPCOptions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <string>

// Named: the suite's sources share one unity build.
namespace polyfnspaneltest {

using Fields = MPolynomialFunctionsZPCOptionFields;
using Panel = MPolynomialFunctionsZPCOptions;

// onlySkills() clears the boxes named here and no others, so a skill left out of this list would
// keep its default state and widen the degree ranges the tests expect.
const char* const kSkills[] = {"IDC_QUADRATIC", "IDC_QUADFORMULA", "IDC_GROUPING",
                               "IDC_QUADFORM",  "IDC_CUBES",       "IDC_GUESSROOTS"};
const char* const kTasks[] = {"IDC_STATECOMPLEX",  "IDC_STATEREAL",         "IDC_STATEIMAG", "IDC_STATESIGNS",
                              "IDC_STATEPOSSIBLE", "stateBoundOnRealZeros", "IDC_FACTOR",    "IDC_SOLVE"};

class PolynomialFunctionsOptionsTest : public ::testing::Test
{
protected:
    // Brings the default fields to the controls before the rules run, so each test starts from a
    // settled panel whose widgets and fields agree.
    void SetUp() override
    {
        panel().updateData(false);
        panel().optionsChanged();
    }
    Panel& panel() { return *m_set.options(); }
    // The default type serves checkboxes and radio buttons alike, while combo boxes have to be
    // asked for by type. The check is an EXPECT because ASSERT macros return without a value and
    // can't be used in a function that returns a pointer.
    template <class W = QAbstractButton>
    W* widget(const char* name)
    {
        auto* found = panel().findChild<W*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // setChecked() doesn't emit clicked(), so the rules are run explicitly after the change.
    void choose(const char* name, bool checked)
    {
        widget(name)->setChecked(checked);
        panel().optionsChanged();
    }
    // Unlike choose(), this makes no call to optionsChanged(): the panel reacts to the combo's own
    // change, and tests read the result straight afterwards. The item must be in the current list,
    // since findText() gives -1 for an absent text and setCurrentIndex(-1) clears the selection.
    void select(const char* name, const char* item)
    {
        auto* combo = widget<QComboBox>(name);
        combo->setCurrentIndex(combo->findText(QLatin1String(item)));
    }
    // Keeps the order of the combo, which the degree test relies on when it takes the first and
    // last items as the ends of the range.
    QStringList items(const char* name)
    {
        QStringList out;
        auto* combo = widget<QComboBox>(name);
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }
    std::string current(const char* name) { return widget<QComboBox>(name)->currentText().toStdString(); }
    // Only these skills checked, the rest unchecked.
    void onlySkills(std::initializer_list<const char*> names)
    {
        for (const char* name : kSkills)
            widget(name)->setChecked(false);
        for (const char* name : names)
            widget(name)->setChecked(true);
        // Called once after both loops, so this run of the rules sees the final selection and not
        // the empty one in between. With an empty list it does see no skill at all, which is how
        // the fallback is tested.
        panel().optionsChanged();
    }

    MPolynomialFunctionsZPCGenerator m_set;
};

// An empty selection is never kept: clearing the skills brings IDC_QUADRATIC back, and clearing
// the tasks brings IDC_STATECOMPLEX back. The fields must follow, hence the checks on
// m_useBasicFactoring and on a task count of exactly 1.
TEST_F(PolynomialFunctionsOptionsTest, TheLastSkillAndTheLastTaskStayChecked)
{
    onlySkills({});
    EXPECT_TRUE(widget("IDC_QUADRATIC")->isChecked());
    EXPECT_EQ(panel().m_useBasicFactoring, 1);
    for (const char* name : kTasks)
        widget(name)->setChecked(false);
    panel().optionsChanged();
    EXPECT_TRUE(widget("IDC_STATECOMPLEX")->isChecked());
    EXPECT_EQ(panel().taskCount(), 1);
}

TEST_F(PolynomialFunctionsOptionsTest, AFactoredPromptAsksNoFactoringAndGivesNothing)
{
    choose("IDC_FACTOR", true);
    choose("IDC_GIVEROOT", true);
    // Both combos must be enabled first, otherwise finding them disabled later would not show that
    // the factored prompt did it.
    EXPECT_TRUE(widget<QComboBox>("factorLevel")->isEnabled());
    EXPECT_TRUE(widget<QComboBox>("IDC_GIVENTYPE")->isEnabled());
    choose("IDC_GIVEFACTORED", true);
    EXPECT_FALSE(widget("IDC_FACTOR")->isChecked());
    EXPECT_FALSE(widget("IDC_FACTOR")->isEnabled());
    EXPECT_FALSE(widget("IDC_GIVEROOT")->isChecked());
    EXPECT_FALSE(widget("IDC_GIVEROOT")->isEnabled());
    EXPECT_FALSE(widget<QComboBox>("factorLevel")->isEnabled());
    EXPECT_FALSE(widget<QComboBox>("IDC_GIVENNUM")->isEnabled());
    // The fields are cleared along with the boxes, so a set saved from this state carries no
    // hidden factoring task or given root.
    EXPECT_EQ(panel().m_factorCompletely, 0);
    EXPECT_EQ(panel().m_provideOne, 0);
}

TEST_F(PolynomialFunctionsOptionsTest, TheDegreeCombosOfferWhatTheSkillsReach)
{
    struct Case
    {
        std::initializer_list<const char*> skills;
        const char* difficulty;
        const char* first;
        const char* last;
    };
    // The range is the union of what the checked skills reach. IDC_GUESSROOTS on Hard gives 2 to 5
    // and IDC_QUADFORM gives 4 to 9, so the two together on Hard give 2 to 9.
    const Case cases[] = {
        {{"IDC_QUADFORM"}, "Easy", "4", "9"},
        {{"IDC_QUADFORM", "IDC_GUESSROOTS"}, "Easy", "2", "9"},
        {{"IDC_QUADFORM", "IDC_GUESSROOTS"}, "Hard", "2", "9"},
        {{"IDC_QUADRATIC"}, "Medium", "2", "3"},
        {{"IDC_GROUPING", "IDC_CUBES"}, "Medium", "3", "10"},
        {{"IDC_GUESSROOTS"}, "Hard", "2", "5"},
    };
    for (const Case& c : cases) {
        // Set before the skills, so that the optionsChanged() in onlySkills() works out the lists
        // from both choices.
        select("IDC_FACTORINGDIFFICULTY", c.difficulty);
        onlySkills(c.skills);
        const QStringList offered = items("IDC_MINDEGREE");
        // Stops the test here because first() and last() need a list that isn't empty.
        ASSERT_FALSE(offered.isEmpty());
        EXPECT_EQ(offered.first().toStdString(), c.first) << c.difficulty;
        EXPECT_EQ(offered.last().toStdString(), c.last) << c.difficulty;
        EXPECT_EQ(items("IDC_MAXDEGREE"), offered);
        // The chosen bounds lie in the range, the minimum not above the
        // maximum.
        EXPECT_GE(panel().minDegree(), std::atoi(c.first));
        EXPECT_LE(panel().maxDegree(), std::atoi(c.last));
        EXPECT_LE(panel().minDegree(), panel().maxDegree());
    }
}

// The bound changed last wins. From 4 to 6, a maximum of 3 falls below the minimum and pulls it
// down to 3; then a minimum of 7 passes the maximum of 3 and pushes it up to 7. The three skills
// are chosen so that all these degrees are on offer.
TEST_F(PolynomialFunctionsOptionsTest, EachDegreeBoundPushesTheOther)
{
    onlySkills({"IDC_QUADRATIC", "IDC_QUADFORM", "IDC_GUESSROOTS"});
    select("IDC_MINDEGREE", "4");
    select("IDC_MAXDEGREE", "6");
    select("IDC_MAXDEGREE", "3");
    EXPECT_EQ(current("IDC_MINDEGREE"), "3");
    EXPECT_EQ(panel().minDegree(), 3);
    select("IDC_MINDEGREE", "7");
    EXPECT_EQ(current("IDC_MAXDEGREE"), "7");
    EXPECT_EQ(panel().maxDegree(), 7);
}

TEST_F(PolynomialFunctionsOptionsTest, FieldsPushedPastTheNarrowedListsLoadWhole)
{
    // The lists narrowed by the rules (basic factoring: degrees 2 and 3; an
    // equation: no x-intercept; an x-intercept: rational only) ...
    onlySkills({"IDC_QUADRATIC"});
    widget<QRadioButton>("IDC_EQUATION")->setChecked(true);
    panel().optionsChanged();
    // Confirms that the list really is narrow, so the 6 and 9 set below are not among its items
    // when they are pushed.
    ASSERT_EQ(items("IDC_MAXDEGREE").size(), 2);
    // ... then fields that need other items, as a loaded set pushes them.
    for (auto member : Fields::skillMembers())
        panel().*member = 1;
    // The lists have to be rebuilt for the new skills before these texts are selected. Looked up
    // in the old list of 2 and 3, neither would be found and the loaded degrees would be lost.
    panel().m_minDegreeText = CString("6");
    panel().m_maxDegreeText = CString("9");
    panel().m_poseAs = Fields::PoseFunction;
    panel().m_provideOne = 1;
    panel().m_givenKind = Fields::GivenFactor;
    panel().m_givenNumberText = CString("any kind of number");
    panel().updateData(false);
    panel().optionsChanged();
    EXPECT_STREQ(panel().m_minDegreeText.c_str(), "6");
    EXPECT_STREQ(panel().m_maxDegreeText.c_str(), "9");
    EXPECT_EQ(panel().m_givenKind, Fields::GivenFactor);
    EXPECT_STREQ(panel().m_givenNumberText.c_str(), "any kind of number");
    EXPECT_EQ(current("IDC_GIVENNUM"), "any kind of number");
}

TEST_F(PolynomialFunctionsOptionsTest, InterceptsAreRationalAndEquationsSpeakOfRoots)
{
    choose("IDC_GIVEROOT", true);
    select("IDC_GIVENNUM", "any kind of number");
    EXPECT_EQ(items("IDC_GIVENNUM").size(), 3);
    // The list shrinks from three items to one, so the earlier choice of "any kind of number" no
    // longer exists and both the list and the field must move to "rational".
    select("IDC_GIVENTYPE", "x-intercept");
    EXPECT_EQ(items("IDC_GIVENNUM"), QStringList{QStringLiteral("rational")});
    EXPECT_STREQ(panel().m_givenNumberText.c_str(), "rational");
    EXPECT_EQ(panel().m_givenKind, Fields::GivenIntercept);
    EXPECT_EQ(widget("IDC_GUESSROOTS")->text().toStdString(), "Guessing Rational Zeros");

    // An equation has no x-intercept, so the selected kind disappears and the choice falls back to
    // "root". It is stored as GivenZero: the wording follows the prompt while the field keeps one
    // value for zeros and roots.
    widget<QRadioButton>("IDC_EQUATION")->setChecked(true);
    panel().optionsChanged();
    EXPECT_EQ(panel().m_poseAs, Fields::PoseEquation);
    EXPECT_EQ(items("IDC_GIVENTYPE"), (QStringList{QStringLiteral("root"), QStringLiteral("factor")}));
    EXPECT_EQ(current("IDC_GIVENTYPE"), "root");
    EXPECT_EQ(panel().m_givenKind, Fields::GivenZero);
    EXPECT_EQ(items("IDC_TYPETOFIND"), (QStringList{QStringLiteral("all roots"), QStringLiteral("all rational roots")}));
    EXPECT_EQ(widget("IDC_GUESSROOTS")->text().toStdString(), "Guessing Rational Roots");
    EXPECT_EQ(widget("IDC_STATESIGNS")->text().toStdString(), "Possible # of +/- real roots");
    EXPECT_EQ(widget("stateBoundOnRealZeros")->text().toStdString(), "An interval in which all\nreal roots must lie");
}

TEST_F(PolynomialFunctionsOptionsTest, PresetsSetTheSkillsDegreesTasksAndGivenKind)
{
    struct Case
    {
        void (Panel::*preset)();
        // One character per entry of Fields::skillMembers(), in that order: "110100" means that
        // the first, second and fourth skills are on and the rest are off.
        std::string skills;
        int difficulty;
        const char* low;
        const char* high;
        int provideOne;
        const char* given;
        std::string tasks; // complex real imaginary signs possible bound factor find
    };
    const Case cases[] = {
        {&Panel::setEasyOptions, "110100", 0, "2", "5", 0, "rational", "00000001"},
        {&Panel::setMediumOptions, "111111", 0, "3", "5", 0, "rational", "11101101"},
        {&Panel::setHardOptions, "111111", 1, "5", "10", 1, "irrational or imaginary", "00000001"},
    };
    for (const Case& c : cases) {
        // Set to 1 beforehand so that a preset which resets the factor level would be noticed.
        panel().m_factorToLinearOnly = 1;
        (panel().*c.preset)();
        std::string skills;
        for (auto member : Fields::skillMembers())
            skills += panel().*member ? '1' : '0';
        std::string tasks;
        for (auto member : Fields::taskMembers())
            tasks += panel().*member ? '1' : '0';
        EXPECT_EQ(skills, c.skills);
        EXPECT_EQ(tasks, c.tasks);
        EXPECT_EQ(panel().m_factoringDifficulty, c.difficulty);
        EXPECT_STREQ(panel().m_minDegreeText.c_str(), c.low);
        EXPECT_STREQ(panel().m_maxDegreeText.c_str(), c.high);
        EXPECT_EQ(panel().m_poseAs, Fields::PoseEquation);
        EXPECT_EQ(panel().m_provideOne, c.provideOne);
        EXPECT_STREQ(panel().m_givenNumberText.c_str(), c.given);
        EXPECT_EQ(panel().m_zerosToFind, 0);
        // The factor level is the user's.
        EXPECT_EQ(panel().m_factorToLinearOnly, 1);
        // The controls show the preset after the rules ran.
        panel().updateData(false);
        // The rules may narrow the degree lists, so this also shows that each preset's degrees are
        // within reach of its own skills.
        panel().optionsChanged();
        EXPECT_EQ(current("IDC_MINDEGREE"), c.low);
        EXPECT_EQ(current("IDC_MAXDEGREE"), c.high);
    }
}

TEST_F(PolynomialFunctionsOptionsTest, TheFormHasTheStandardFrameAndSamplesOfThePanelsOptions)
{
    EXPECT_EQ(panel().windowTitle().toStdString(), "Polynomial Functions and Equations");
    for (const char* name : {"quantity", "ok", "addContinue", "cancel", "easy", "medium", "hard", "freeResponse",
                             "multipleChoice", "directions"})
        EXPECT_NE(panel().findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(items("factorLevel"),
              (QStringList{QStringLiteral("linear and irreducible quadratic factors"), QStringLiteral("linear factors")}));
    EXPECT_EQ(items("IDC_FACTORINGDIFFICULTY"),
              (QStringList{QStringLiteral("Easy"), QStringLiteral("Medium"), QStringLiteral("Hard")}));
    // Writes a picture of the panel only when the variable names a folder; unset and empty both
    // read as an empty string, and the test then saves nothing.
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    if (!folder.isEmpty())
        panel().grab().save(QDir(folder).filePath(QStringLiteral("polynomial-functions-panel.png")));
}

} // namespace polyfnspaneltest
