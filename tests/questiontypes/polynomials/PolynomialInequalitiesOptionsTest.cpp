/*
 * Tests the options panel for polynomial inequalities: its form and texts, the rule that keeps a
 * degree checked, the presets, and the display of a loaded set. The generator in the fixture owns
 * the panel, and both carry the same option fields, so one helper turns either into a list of
 * numbers to compare. Fields reach the widgets through updateData(false), and the panel's values
 * reach the generator through pullOptions().
 */
#include "core/CArchive.h"
#include "model/OvForm.h"
#include "questiontypes/polynomials/MPolynomialInequalitiesGenerator.h"
#include "questiontypes/polynomials/MPolynomialInequalitiesOptions.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace polynomialinequalitiespaneltest {

using Fields = MPolynomialInequalitiesOptionFields;

// In ascending degree, 2 to 5, the order in which degrees() writes its digits.
const char* const kDegreeBoxes[] = {"checkBoxQuadratic", "checkBoxCubic", "checkBoxQuartic", "checkBoxQuintic"};

// Entries 0 to 3 are the degrees, 4 to 6 the other flags as 0 or 1, and entry 7 is the complexity
// from 0 to 2. The preset test picks entries by these indexes.
std::vector<int> values(const Fields& f)
{
    return {f.m_degreeQuadratic,           f.m_degreeCubic,          f.m_degreeQuartic, f.m_degreeQuintic,
            f.m_allowFractions,            f.m_allowNegativeCoefficients, f.m_allowMultiplicities,
            f.m_complexity};
}

class PolynomialInequalitiesOptionsTest : public ::testing::Test
{
protected:
    // The panel is made on first use, so a test that loads into the set has to do so before it
    // calls this or any helper below.
    MPolynomialInequalitiesOptions& panel() { return *m_set.options(); }
    template <class W = QAbstractButton>
    W* widget(const char* name)
    {
        // The lookup is by object name and by type: a widget of another class under the same name
        // is not found. The template argument narrows the type where a button is not enough.
        W* found = panel().findChild<W*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    std::string degrees()
    {
        std::string out;
        for (const char* name : kDegreeBoxes)
            out += widget(name)->isChecked() ? '1' : '0';
        return out;
    }

    MPolynomialInequalitiesGenerator m_set;
};

TEST_F(PolynomialInequalitiesOptionsTest, TheFormRecordsAndWidgetsCarryTheNamesAndTexts)
{
    QStringList names;
    paneltest::collectRecordNames(panel().form(), names);
    // The lists are compared as a whole, so the order of the records counts as well as their
    // names.
    const QStringList expected = {
        "numQuestionsLabel", "quantity", "ok", "addContinue", "cancel", "presetsGroup", "easy", "medium", "hard",
        "typeGroup", "freeResponse", "multipleChoice", "groupBox_Options", "groupBox", "checkBoxQuadratic",
        "checkBoxCubic", "checkBoxQuartic", "checkBoxQuintic", "checkBoxAllowFractions",
        "checkBoxAllowNegativeCoefficients", "checkBoxAllowMultiplicities", "groupBox_Complexity",
        "radioButtonGivenFactored", "radioButtonGivenUnfactored", "radioButtonGivenUnfactoredBothSides", "directions"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(panel().form().m_objectName, QStringLiteral("MPolynomialInequalitiesOptions"));
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Polynomial Inequalities"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    // The three complexity buttons must share one group, which is what makes them exclude each
    // other.
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:groupBox_Complexity#0")).size(), 3);

    struct Text
    {
        const char* name;
        const char* text;
    };
    const Text texts[] = {
        {"groupBox_Options", "Options"},
        {"groupBox", "Polynomial degree"},
        {"checkBoxQuadratic", "Quadratic"},
        {"checkBoxCubic", "Cubic"},
        {"checkBoxQuartic", "Quartic"},
        {"checkBoxQuintic", "Quintic"},
        {"checkBoxAllowFractions", "Allow coefficients of x > 1"},
        {"checkBoxAllowNegativeCoefficients", "Allow negative coefficients of x"},
        {"checkBoxAllowMultiplicities", "Allow multiplicities > 1"},
        {"groupBox_Complexity", "Complexity"},
        {"radioButtonGivenFactored", "Given factored form"},
        {"radioButtonGivenUnfactored", "Given unfactored form with zero on right side"},
        {"radioButtonGivenUnfactoredBothSides", "Given unfactored form with expressions on both sides"},
    };
    for (const Text& t : texts) {
        QWidget* w = panel().findChild<QWidget*>(QLatin1String(t.name));
        ASSERT_NE(w, nullptr) << t.name;
        QString shown;
        // A button has a text and a group box a title. Any other kind of widget leaves the string
        // empty and so fails the comparison. The text is checked a second time on the form's
        // record.
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            shown = button->text();
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            shown = box->title();
        EXPECT_EQ(shown, QString::fromUtf8(t.text)) << t.name;
        EXPECT_EQ(panel().record(t.name)->m_text, QString::fromUtf8(t.text)) << t.name;
    }
}

TEST_F(PolynomialInequalitiesOptionsTest, UncheckingEveryDegreeChecksQuadraticAgain)
{
    panel().updateData(false);
    EXPECT_EQ(degrees(), "1000");
    struct Step
    {
        const char* box;
        bool checked;
        const char* after;
    };
    // The steps build on each other. Quartic joins quadratic, then quadratic goes and quartic
    // remains; unchecking quartic leaves nothing, so quadratic returns. The last step unchecks
    // quadratic as the only degree, and it comes straight back.
    const Step steps[] = {
        {"checkBoxQuartic", true, "1010"}, {"checkBoxQuadratic", false, "0010"},
        {"checkBoxQuartic", false, "1000"}, {"checkBoxQuadratic", false, "1000"},
    };
    for (const Step& s : steps) {
        // setChecked() does not emit clicked() as a user's click would, so the test calls the rule
        // itself on the next line.
        widget(s.box)->setChecked(s.checked);
        panel().optionsChanged();
        EXPECT_EQ(degrees(), s.after) << s.box;
        EXPECT_TRUE(panel().anyDegree());
    }
}

TEST_F(PolynomialInequalitiesOptionsTest, PresetsSetEveryOptionButTheQuestionType)
{
    struct Case
    {
        const char* button;
        std::vector<int> fields;
        const char* complexityButton;
    };
    const Case cases[] = {
        {"easy", {1, 1, 0, 0, 0, 0, 0, 0}, "radioButtonGivenFactored"},
        {"medium", {1, 0, 0, 0, 1, 1, 1, 1}, "radioButtonGivenUnfactored"},
        {"hard", {1, 0, 0, 0, 1, 1, 1, 2}, "radioButtonGivenUnfactoredBothSides"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Fields& f = panel();
        // f refers to the option fields inside the panel, so this assignment resets those alone
        // and leaves the widgets and the question type as they are.
        f = Fields{};
        f.m_degreeQuadratic = false;
        f.m_degreeQuintic = true;
        // Starts from the opposite of what the preset should give. The complexity is mirrored too:
        // easy expects 0 and starts from 2, hard expects 2 and starts from 0, while medium has 1
        // both times.
        f.m_allowFractions = !c.fields[4];
        f.m_complexity = 2 - c.fields[7];
        panel().m_questionType = 1;
        // Shows the altered fields in the widgets before the click, so the preset has to change
        // the boxes and buttons as well.
        panel().updateData(false);
        widget(c.button)->click();
        EXPECT_EQ(values(panel()), c.fields);
        EXPECT_EQ(panel().m_questionType, 1);
        EXPECT_TRUE(widget(c.complexityButton)->isChecked());
        // Entry 1 is the cubic flag, which only the easy preset sets; quadratic is on in all
        // three.
        EXPECT_EQ(degrees(), c.fields[1] ? "1100" : "1000");
        m_set.pullOptions();
        EXPECT_EQ(values(m_set), c.fields);
        EXPECT_EQ(m_set.multipleChoice(), 1);
    }
}

TEST_F(PolynomialInequalitiesOptionsTest, AReopenedSetsPanelShowsEveryLoadedField)
{
    MPolynomialInequalitiesGenerator saved;
    Fields& f = saved;
    // These values differ from the defaults, so a panel that ignored the loaded record would show
    // it. The flag for negative coefficients is left on, and must still be on afterwards.
    f.m_degreeQuadratic = false;
    f.m_degreeQuartic = true;
    f.m_degreeQuintic = true;
    f.m_allowFractions = false;
    f.m_allowMultiplicities = false;
    f.m_complexity = Fields::GivenUnfactoredBothSides;
    saved.setMultipleChoice(1);
    const QByteArray bytes = [&saved] {
        QByteArray b;
        CArchive ar(&b, CArchive::Store);
        saved.serialize(ar);
        // The archive writes into b, so it is closed before b is returned; nothing can then be
        // added after the result has been taken.
        ar.close();
        return b;
    }();
    // Loading needs the address of an array that is not const.
    QByteArray copy = bytes;
    CArchive ar(&copy, CArchive::Load);
    m_set.serialize(ar);
    // The load went into a set without a panel, so the panel made on the next line takes its
    // values from the loaded set.
    ASSERT_EQ(m_set.existingOptionsPanel(), nullptr);
    panel().updateData(false);
    EXPECT_EQ(values(panel()), values(saved));
    EXPECT_EQ(degrees(), "0011");
    EXPECT_FALSE(widget("checkBoxAllowFractions")->isChecked());
    EXPECT_TRUE(widget("checkBoxAllowNegativeCoefficients")->isChecked());
    EXPECT_FALSE(widget("checkBoxAllowMultiplicities")->isChecked());
    EXPECT_TRUE(widget("radioButtonGivenUnfactoredBothSides")->isChecked());
    EXPECT_TRUE(widget("multipleChoice")->isChecked());

    // Kept for a look by eye when a folder is named.
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        panel().optionsChanged();
        panel().grab().save(folder + QStringLiteral("/polynomial-inequalities-panel.png"));
    }
}

} // namespace polynomialinequalitiespaneltest
