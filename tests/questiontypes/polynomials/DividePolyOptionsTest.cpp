/*
 * Drives the options panel of the division set through its real widgets and checks that controls,
 * panel fields and set fields agree. updateData(false) copies the panel's fields to the controls
 * and updateData(true) copies them back, optionsChanged reads the controls and applies the degree
 * rule, and pullOptions carries the panel's values into the set. A test has to call
 * updateData(false) before it relies on what the controls show, because a new panel has not yet
 * exchanged its data. The fixture holds one set per test, and its panel is made on first use.
 */
#include "core/CArchive.h"
#include "model/OvForm.h"
#include "questiontypes/polynomials/MDividePolyZPCGenerator.h"
#include "questiontypes/polynomials/MDividePolyZPCOptions.h"
#include "support/ArchiveTestSupport.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <vector>

// Named: the suite's sources share one unity build.
namespace dividepolypaneltest {

using Fields = MDividePolyZPCOptionFields;
using Panel = MDividePolyZPCOptions;

// Index i stands for degree i + 2, the same order as the dividend flag table, so a string from
// checked() can be compared with the flags position by position.
const char* const kDividendBoxes[] = {"dividendDegree2", "dividendDegree3", "dividendDegree4",
                                      "dividendDegree5", "dividendDegree6", "dividendDegree7"};
// Index i stands for degree i + 1, as in the divisor flag table.
const char* const kDivisorBoxes[] = {"divisorDegree1", "divisorDegree2", "divisorDegree3", "divisorDegree4"};
// The check boxes in field order.
const char* const kBoxes[] = {"dividendDegree2",      "dividendDegree3",        "dividendDegree4",
                              "dividendDegree5",      "dividendDegree6",        "dividendDegree7",
                              "divisorDegree1",       "divisorDegree2",         "divisorDegree3",
                              "divisorDegree4",       "divisorLeadCoefIsOne",   "divisorNoMissingPowers",
                              "dividendNoMissingPowers", "allStandardForm"};

// The seventeen fields as numbers, in saved order.
std::vector<int> values(const Fields& f)
{
    // The flags become 0 or 1. Index 14 is the number size, 15 the answer form and 16 the problem
    // kind; the expected lists in the tests depend on this order.
    return {f.m_bDividendDegree2,       f.m_bDividendDegree3,         f.m_bDividendDegree4,
            f.m_bDividendDegree5,       f.m_bDividendDegree6,         f.m_bDividendDegree7,
            f.m_bDivisorDegree1,        f.m_bDivisorDegree2,          f.m_bDivisorDegree3,
            f.m_bDivisorDegree4,        f.m_bDivisorLeadCoefIsOne,    f.m_bDivisorNoMissingPowers,
            f.m_bDividendNoMissingPowers, f.m_bAllStandardForm,       f.m_nNumberSize,
            f.m_nAnswerForm,            f.m_nProblemKind};
}

class DividePolyOptionsTest : public ::testing::Test
{
protected:
    // Asking for the panel is what makes it, so a test that loads the set first must not call this
    // before the load.
    Panel& panel() { return *m_set.options(); }
    template <class W = QAbstractButton>
    W* widget(const char* name)
    {
        // Searches by object name and type together; a name on a widget of another type is
        // reported as missing and gives null.
        W* found = panel().findChild<W*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void choose(const char* name, bool checked)
    {
        // Qt sends no clicked signal for setChecked, so the panel is told of the change by hand,
        // after the box has its new state.
        widget(name)->setChecked(checked);
        panel().optionsChanged();
    }
    // The checked boxes among the names, as a string of 0 and 1.
    template <size_t N>
    std::string checked(const char* const (&names)[N])
    {
        // One character per name, in array order: divisor degrees 1 and 3 checked gives "1010".
        std::string out;
        for (const char* name : names)
            out += widget(name)->isChecked() ? '1' : '0';
        return out;
    }

    MDividePolyZPCGenerator m_set;
};

TEST_F(DividePolyOptionsTest, TheFormRecordsAndWidgetsCarryTheNamesTextsAndGroups)
{
    QStringList names;
    paneltest::collectRecordNames(panel().form(), names);
    // The order counts as well as the names. The dividend boxes come as 2, 5, 3, 6, 4, 7 here,
    // unlike the fields, so this list cannot be built from kBoxes.
    const QStringList expected = {
        "numQuestionsLabel", "quantity", "ok", "addContinue", "cancel", "presetsGroup", "easy", "medium", "hard",
        "typeGroup", "freeResponse", "multipleChoice", "groupBox_Options", "label_23", "rangeLabel", "numRange",
        "groupBox_Remainder_Given_As", "fractionForm", "polynomialForm", "groupBox_Degree_of_Dividend",
        "dividendDegree2", "dividendDegree5", "dividendDegree3", "dividendDegree6", "dividendDegree4",
        "dividendDegree7", "groupBox_Degree_of_Dividend_2", "divisorDegree1", "divisorDegree3", "divisorDegree2",
        "divisorDegree4", "divisorLeadCoefIsOne", "divisorNoMissingPowers", "dividendNoMissingPowers",
        "allStandardForm", "groupBox_Complexity", "stateIfFactor", "divide", "directions"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(panel().form().m_objectName, QStringLiteral("MDividePolyZPCOptions"));
    EXPECT_EQ(panel().form().m_title, QStringLiteral("Dividing Polynomials"));
    EXPECT_EQ(panel().objectName(), QStringLiteral("MDividePolyZPCOptions"));
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Dividing Polynomials"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());

    struct Text
    {
        const char* name;
        const char* text;
    };
    // The escape in the range label takes exactly four digits, so its text is a plus-minus sign
    // followed by 8. That is the text before any data exchange; later the label shows the bare
    // bound.
    const Text texts[] = {
        {"label_23", "Size of numbers:"},
        {"rangeLabel", "\u00B18"},
        {"groupBox_Options", "Options"},
        {"groupBox_Remainder_Given_As", "Answer form"},
        {"fractionForm", "Fraction"},
        {"polynomialForm", "Polynomial"},
        {"groupBox_Degree_of_Dividend", "Degree of dividend"},
        {"dividendDegree2", "2"},
        {"dividendDegree7", "7"},
        {"groupBox_Degree_of_Dividend_2", "Degree of divisor"},
        {"divisorDegree1", "1"},
        {"divisorDegree4", "4"},
        {"divisorLeadCoefIsOne", "Divisor has leading coefficient of one"},
        {"divisorNoMissingPowers", "Divisor has no missing powers"},
        {"dividendNoMissingPowers", "Dividend has no missing powers"},
        {"allStandardForm", "All expressions in standard form"},
        {"groupBox_Complexity", "Complexity"},
        {"stateIfFactor", "State if the given polynomial is a factor"},
        {"divide", "Divide"},
    };
    for (const Text& t : texts) {
        QWidget* w = panel().findChild<QWidget*>(QLatin1String(t.name));
        ASSERT_NE(w, nullptr) << t.name;
        QString shown;
        // Buttons, labels and group boxes have no common way to ask for their text, so the
        // widget's type decides which one is called. Any other type leaves the string empty and
        // fails the comparison.
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            shown = button->text();
        else if (auto* label = qobject_cast<QLabel*>(w))
            shown = label->text();
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            shown = box->title();
        EXPECT_EQ(shown, QString::fromUtf8(t.text)) << t.name;
        // The form's record and the live widget have to carry the same text.
        EXPECT_EQ(panel().record(t.name)->m_text, QString::fromUtf8(t.text)) << t.name;
    }
    EXPECT_GE(widget<QGroupBox>("groupBox_Degree_of_Dividend_2")->minimumWidth(), 110);
    auto* slider = widget<QSlider>("numRange");
    EXPECT_EQ(slider->minimum(), 0);
    // Eleven positions, the same range for which numberSize has a bound of its own.
    EXPECT_EQ(slider->maximum(), 10);
    EXPECT_EQ(slider->orientation(), Qt::Horizontal);

    struct Group
    {
        const char* name;
        const char* first;
        const char* second;
    };
    // The order within a group matters: the first button of each stands for the saved value 0 and
    // the second for 1.
    for (const Group& g : {Group{"buttonGroup49", "fractionForm", "polynomialForm"},
                           Group{"buttonGroup50", "stateIfFactor", "divide"},
                           Group{"questionTypeGroup", "freeResponse", "multipleChoice"}}) {
        auto* group = panel().findChild<QButtonGroup*>(QLatin1String(g.name));
        ASSERT_NE(group, nullptr) << g.name;
        ASSERT_EQ(group->buttons().size(), 2) << g.name;
        EXPECT_EQ(group->buttons().at(0)->objectName(), QLatin1String(g.first));
        EXPECT_EQ(group->buttons().at(1)->objectName(), QLatin1String(g.second));
        // The form's records must list the group in the same order as the button group.
        const QList<OvWidget*> records = panel().form().group(QLatin1String(g.name));
        ASSERT_EQ(records.size(), 2) << g.name;
        EXPECT_EQ(records.at(0)->m_objectName, QLatin1String(g.first));
    }
    // Before the data exchange: fraction and free response, no problem kind.
    EXPECT_TRUE(widget("fractionForm")->isChecked());
    EXPECT_TRUE(widget("freeResponse")->isChecked());
    EXPECT_FALSE(widget("stateIfFactor")->isChecked());
    EXPECT_FALSE(widget("divide")->isChecked());
}

// The steps build on each other: each starts from the state the one before left, so a row cannot
// be moved or removed without working out the later ones again.
TEST_F(DividePolyOptionsTest, TheDegreeRuleKeepsADivisorBelowADividendAndALinearDivisorWhole)
{
    struct Step
    {
        const char* control;
        bool checked;
        const char* dividends; // 2 .. 7
        const char* divisors;  // 1 .. 4
        // With divisor degree 1 alone, the box for missing powers is checked and disabled; any
        // higher divisor degree enables it again.
        bool noMissingEnabled;
        bool noMissingChecked;
    };
    // Clearing divisor 4 near the end leaves "1000", which turns the missing powers box from
    // unchecked to forced on. Clearing dividend 4 is undone while divisor 3 is the lowest, but
    // later, with divisor 1 and no other dividend left, dividend 2 takes its place.
    const Step steps[] = {
        // Defaults: only the linear divisor, so its box is forced.
        {"divisorDegree1", true, "111100", "1000", false, true},
        // Unchecking every divisor degree checks the first again.
        {"divisorDegree1", false, "111100", "1000", false, true},
        {"divisorDegree3", true, "111100", "1010", true, true},
        {"divisorNoMissingPowers", false, "111100", "1010", true, false},
        {"divisorDegree1", false, "111100", "0010", true, false},
        {"dividendDegree5", false, "111000", "0010", true, false},
        // Divisor 3 with dividends 2 and 3 only: dividend 4 is checked too.
        {"dividendDegree4", false, "111000", "0010", true, false},
        {"divisorDegree4", true, "111000", "0011", true, false},
        {"divisorDegree1", true, "111000", "1011", true, false},
        {"divisorDegree3", false, "111000", "1001", true, false},
        {"divisorDegree4", false, "111000", "1000", false, true},
        // Unchecking every dividend degree checks dividend 2.
        {"dividendDegree2", false, "011000", "1000", false, true},
        {"dividendDegree3", false, "001000", "1000", false, true},
        {"dividendDegree4", false, "100000", "1000", false, true},
    };
    // Shows the defaults in the controls first; the expected strings start from them.
    panel().updateData(false);
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.control << " " << step.checked);
        // The first step checks a box that is already checked, so it only applies the rule to the
        // defaults.
        choose(step.control, step.checked);
        EXPECT_EQ(checked(kDividendBoxes), step.dividends);
        EXPECT_EQ(checked(kDivisorBoxes), step.divisors);
        EXPECT_EQ(widget("divisorNoMissingPowers")->isEnabled(), step.noMissingEnabled);
        EXPECT_EQ(widget("divisorNoMissingPowers")->isChecked(), step.noMissingChecked);
        // The fields follow the boxes.
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(panel().*Fields::dividendDegreeFlags()[i], step.dividends[i] == '1') << i;
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(panel().*Fields::divisorDegreeFlags()[i], step.divisors[i] == '1') << i;
        EXPECT_EQ(panel().m_bDivisorNoMissingPowers, step.noMissingChecked);
    }
}

TEST_F(DividePolyOptionsTest, TheSliderShowsItsCoefficientBound)
{
    // Covers both ends and the places where the steps change: 8 gives 10, 9 gives 12 and 10 gives
    // 15.
    const int positions[] = {0, 3, 4, 8, 9, 10};
    const char* shown[] = {"2", "5", "6", "10", "12", "15"};
    panel().updateData(false);
    for (size_t i = 0; i < std::size(positions); ++i) {
        widget<QSlider>("numRange")->setValue(positions[i]);
        // Reads the slider into the field and renews the label; moving the slider from code is
        // followed by this call in each pass.
        panel().optionsChanged();
        EXPECT_EQ(panel().m_nNumberSize, positions[i]);
        EXPECT_EQ(widget<QLabel>("rangeLabel")->text(), QLatin1String(shown[i])) << positions[i];
    }
}

TEST_F(DividePolyOptionsTest, PresetsSetEveryOptionButTheQuestionType)
{
    struct Case
    {
        const char* preset;
        std::vector<int> fields;
        const char* kindButton;
        bool noMissingEnabled;
    };
    // Easy is a monic linear factor check at position 0, a bound of 2. Medium divides degrees 2 to
    // 5 by linear divisors at position 3, a bound of 5. Hard divides degrees 6 and 7 by 3 and 4 at
    // position 9, a bound of 12.
    const Case cases[] = {
        {"easy", {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0}, "stateIfFactor", false},
        {"medium", {1, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 3, 0, 1}, "divide", false},
        {"hard", {0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 9, 0, 1}, "divide", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        // Start from the other answer form and kind, every box checked.
        for (size_t i = 0; i < 6; ++i)
            panel().*Fields::dividendDegreeFlags()[i] = true;
        for (size_t i = 0; i < 4; ++i)
            panel().*Fields::divisorDegreeFlags()[i] = true;
        panel().m_bDivisorLeadCoefIsOne = panel().m_bDividendNoMissingPowers = true;
        panel().m_bDivisorNoMissingPowers = panel().m_bAllStandardForm = false;
        panel().m_nNumberSize = 6;
        panel().m_nAnswerForm = Fields::PolynomialForm;
        // The kind starts as the opposite of what the preset should choose, so a preset that left
        // it alone would fail. Comparing with a std::string compares the letters, not the
        // pointers.
        panel().m_nProblemKind = c.kindButton == std::string("divide") ? Fields::StateIfFactor : Fields::Divide;
        // Multiple choice, set so that the checks after the click can show the preset left it
        // alone.
        panel().m_questionType = 1;
        // The controls must show the starting state before the click; otherwise stale controls
        // could be read back over these fields.
        panel().updateData(false);
        widget(c.preset)->click();
        EXPECT_EQ(values(panel()), c.fields);
        EXPECT_EQ(panel().m_questionType, 1);
        EXPECT_TRUE(widget("fractionForm")->isChecked());
        EXPECT_TRUE(widget(c.kindButton)->isChecked());
        EXPECT_EQ(widget("divisorNoMissingPowers")->isEnabled(), c.noMissingEnabled);
        EXPECT_EQ(widget<QLabel>("rangeLabel")->text(),
                  QString::number(MDividePolyZPCGenerator::numberSize(c.fields[14])));
        // Carries the panel's values, with the question type, into the set that builds the
        // questions.
        m_set.pullOptions();
        EXPECT_EQ(values(m_set), c.fields);
        EXPECT_EQ(m_set.multipleChoice(), 1);
    }
}

TEST_F(DividePolyOptionsTest, AReopenedSetsPanelShowsEveryLoadedField)
{
    MDividePolyZPCGenerator saved;
    saved.setMultipleChoice(1);
    // Dividend degrees 3, 5 and 7 over divisor degrees 2 and 4 are a workable choice, so loading
    // has nothing to repair and the list must come back unchanged.
    const std::vector<int> fields = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0, 7, 1, 0};
    // Dividend degrees 3 and 5 and divisor degree 3 are left at their defaults; the assertion
    // after the assignments makes sure that the set really holds the list.
    Fields& f = saved;
    f.m_bDividendDegree2 = false;
    f.m_bDividendDegree4 = false;
    f.m_bDividendDegree6 = false;
    f.m_bDividendDegree7 = true;
    f.m_bDivisorDegree1 = false;
    f.m_bDivisorDegree2 = true;
    f.m_bDivisorDegree4 = true;
    f.m_bDivisorLeadCoefIsOne = true;
    f.m_bDivisorNoMissingPowers = false;
    f.m_bDividendNoMissingPowers = true;
    f.m_bAllStandardForm = false;
    f.m_nNumberSize = 7;
    f.m_nAnswerForm = Fields::PolynomialForm;
    f.m_nProblemKind = Fields::StateIfFactor;
    ASSERT_EQ(values(saved), fields);

    QByteArray bytes = serializedBytes(saved);
    CArchive ar(&bytes, CArchive::Load);
    m_set.serialize(ar);
    EXPECT_EQ(values(m_set), fields);
    // The panel is made after loading and shows what was read.
    ASSERT_EQ(m_set.existingOptionsPanel(), nullptr);
    // Copies the panel's fields, taken from the loaded set, to the controls that are read below.
    panel().updateData(false);
    EXPECT_EQ(values(panel()), fields);
    // Works because kBoxes follows the field order: its fourteen names match the first fourteen
    // entries of the list.
    for (size_t i = 0; i < std::size(kBoxes); ++i)
        EXPECT_EQ(widget(kBoxes[i])->isChecked(), fields[i] == 1) << kBoxes[i];
    EXPECT_EQ(widget<QSlider>("numRange")->value(), 7);
    EXPECT_TRUE(widget("multipleChoice")->isChecked());
    EXPECT_TRUE(widget("polynomialForm")->isChecked());
    EXPECT_TRUE(widget("stateIfFactor")->isChecked());
    // Saving the controls back changes nothing.
    panel().updateData(true);
    // A control that was shown wrongly, or not at all, would have changed its field in the
    // exchange above.
    EXPECT_EQ(values(panel()), fields);

    // Kept for a look by eye when a folder is named.
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    // With the variable unset nothing is written; the folder is created when it does not exist.
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        panel().optionsChanged();
        panel().grab().save(folder + QStringLiteral("/divide-poly-panel.png"));
        // Changes the options, so it stays behind the checks of the loaded values.
        widget("medium")->click();
        panel().grab().save(folder + QStringLiteral("/divide-poly-panel-medium.png"));
    }
}

} // namespace dividepolypaneltest
