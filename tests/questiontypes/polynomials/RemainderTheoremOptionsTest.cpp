/*
 * Checks a remainder theorem options panel in both directions, from fields to widgets and from
 * widgets back to fields. The fixture owns one generator and reaches the panel through it, so a
 * test can compare both holders of the options. A test sets fields, shows them with
 * updateData(false), then acts on a widget and lets optionsChanged() or a preset button's click
 * bring the change back. The archive test instead starts from stored bytes and follows them
 * through the generator to the widgets.
 */
#include "core/CArchive.h"
#include "model/OvForm.h"
#include "questiontypes/polynomials/MRemainderTheoremZPCGenerator.h"
#include "questiontypes/polynomials/MRemainderTheoremZPCOptions.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace remaindertheorempaneltest {

using Fields = MRemainderTheoremZPCOptionFields;

// The order fixes the digit positions in degrees(): the first digit is degree 2, so "011000" means
// 3 and 4 are checked.
const char* const kDegreeBoxes[] = {"dividendDegree2", "dividendDegree3", "dividendDegree4",
                                    "dividendDegree5", "dividendDegree6", "dividendDegree7"};

// Flattens the options into one comparable list: the flags as 0 or 1 in the order of
// Fields::flags(), then the slider position, then the complexity. A list ending in 3, 2 means
// position 3 and complexity 2. Panel and generator can both be passed, since both are Fields.
std::vector<int> values(const Fields& f)
{
    std::vector<int> out;
    for (Fields::Flag flag : Fields::flags())
        out.push_back(f.*flag ? 1 : 0);
    out.push_back(f.m_numRange);
    out.push_back(f.m_complexity);
    return out;
}

class RemainderTheoremOptionsTest : public ::testing::Test
{
protected:
    MRemainderTheoremZPCOptions& panel() { return *m_set.options(); }
    template <class W = QAbstractButton>
    W* widget(const char* name)
    {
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

    MRemainderTheoremZPCGenerator m_set;
};

TEST_F(RemainderTheoremOptionsTest, TheFormRecordsAndWidgetsCarryTheNamesAndTexts)
{
    QStringList names;
    paneltest::collectRecordNames(panel().form(), names);
    // The comparison is ordered, so the degree boxes must stand as the form records them, 2, 5, 3,
    // 6, 4, 7, and not by number.
    const QStringList expected = {
        "numQuestionsLabel", "quantity", "ok", "addContinue", "cancel", "presetsGroup", "easy", "medium", "hard",
        "typeGroup", "freeResponse", "multipleChoice", "groupBox_Options", "label_23", "rangeLabel", "numRange",
        "groupBox_Degree_of_Dividend", "dividendDegree2", "dividendDegree5", "dividendDegree3", "dividendDegree6",
        "dividendDegree4", "dividendDegree7", "dividendNoMissingPowers", "allStandardForm", "allowZero",
        "groupBox_Complexity", "evaluate", "findRemainder", "determineIfBound", "findInterval", "directions"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(panel().form().m_objectName, QStringLiteral("MRemainderTheoremZPCOptions"));
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("The Remainder Theorem and Bounds"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    EXPECT_EQ(panel().form().group(QStringLiteral("buttonGroupComplexity")).size(), 4);

    struct Text
    {
        const char* name;
        const char* text;
    };
    const Text texts[] = {
        {"groupBox_Options", "Options"},
        {"label_23", "Size of numbers:"},
        {"groupBox_Degree_of_Dividend", "Degree of dividend"},
        {"dividendDegree2", "2"},
        {"dividendDegree7", "7"},
        {"dividendNoMissingPowers", "Dividend has no missing powers"},
        {"allStandardForm", "All expressions in standard form"},
        {"allowZero", "Can test zero as bound"},
        {"groupBox_Complexity", "Complexity"},
        {"evaluate", "Evaluate f(x) at k"},
        {"findRemainder", "Find the remainder when f(x) is divided by (x - k)"},
        {"determineIfBound", "Determine if k is an upper or lower bound"},
        {"findInterval", "Find an interval in which all real zeros lie"},
    };
    // The text is read through the widget's own class; a widget of another class leaves shown
    // empty and fails the comparison.
    for (const Text& t : texts) {
        QWidget* w = panel().findChild<QWidget*>(QLatin1String(t.name));
        ASSERT_NE(w, nullptr) << t.name;
        QString shown;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            shown = button->text();
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            shown = box->title();
        else if (auto* label = qobject_cast<QLabel*>(w))
            shown = label->text();
        EXPECT_EQ(shown, QString::fromUtf8(t.text)) << t.name;
        EXPECT_EQ(panel().record(t.name)->m_text, QString::fromUtf8(t.text)) << t.name;
    }
    // No updateData() has run yet, so this is the form's initial text; the next test sees plain
    // numbers in its place.
    EXPECT_EQ(widget<QLabel>("rangeLabel")->text(), QStringLiteral("\u00B18"));
    EXPECT_EQ(widget<QSlider>("numRange")->maximum(), 10);
}

TEST_F(RemainderTheoremOptionsTest, TheLabelShowsTheBoundOfTheSlider)
{
    panel().updateData(false);
    // The bound is not a fixed step from the position: 0 and 3 give 2 and 5, but 9 and 10 give 12
    // and 15.
    const std::pair<int, const char*> cases[] = {{0, "2"}, {3, "5"}, {9, "12"}, {10, "15"}};
    for (const auto& [position, shown] : cases) {
        widget<QSlider>("numRange")->setValue(position);
        panel().optionsChanged();
        EXPECT_EQ(widget<QLabel>("rangeLabel")->text(), QString::fromUtf8(shown)) << position;
        EXPECT_EQ(panel().m_numRange, position);
    }
}

TEST_F(RemainderTheoremOptionsTest, UncheckingEveryDegreeChecksTwoAgain)
{
    panel().updateData(false);
    EXPECT_EQ(degrees(), "011000");
    widget("dividendDegree3")->setChecked(false);
    panel().optionsChanged();
    EXPECT_EQ(degrees(), "001000");
    // Degree 4 is the last box still checked, so clearing it makes the panel fall back to degree
    // 2, in the widget and in the field.
    widget("dividendDegree4")->setChecked(false);
    panel().optionsChanged();
    EXPECT_EQ(degrees(), "100000");
    EXPECT_TRUE(panel().m_dividendDegree2);
}

TEST_F(RemainderTheoremOptionsTest, PresetsSetEveryOptionButTheQuestionType)
{
    struct Case
    {
        const char* button;
        std::vector<int> fields;
        const char* complexityButton;
    };
    const Case cases[] = {
        {"easy", {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, "evaluate"},
        {"medium", {0, 1, 1, 0, 0, 0, 0, 1, 0, 3, 2}, "determineIfBound"},
        {"hard", {0, 0, 0, 0, 0, 1, 0, 0, 1, 9, 3}, "findInterval"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Fields& f = panel();
        // Each turn starts from fields that no preset leaves in place, such as slider position 7
        // and complexity 1, so a value the button failed to overwrite would show up. The question
        // type is set to 1 because it has to survive the click.
        f = Fields{};
        f.m_dividendDegree5 = true;
        f.m_dividendNoMissingPowers = true;
        f.m_numRange = 7;
        f.m_complexity = 1;
        panel().m_questionType = 1;
        panel().updateData(false);
        widget(c.button)->click();
        EXPECT_EQ(values(panel()), c.fields);
        EXPECT_EQ(panel().m_questionType, 1);
        EXPECT_TRUE(widget(c.complexityButton)->isChecked());
        m_set.pullOptions();
        EXPECT_EQ(values(m_set), c.fields);
        EXPECT_EQ(m_set.multipleChoice(), 1);
    }
}

TEST_F(RemainderTheoremOptionsTest, AReopenedSetsPanelShowsEveryLoadedField)
{
    MRemainderTheoremZPCGenerator saved;
    Fields& f = saved;
    f.m_dividendDegree3 = false;
    f.m_dividendDegree6 = true;
    f.m_allStandardForm = false;
    f.m_allowZero = true;
    f.m_numRange = 10;
    f.m_complexity = Fields::FindInterval;
    saved.setMultipleChoice(1);
    QByteArray bytes;
    {
        // The inner scope ends the storing archive before the same bytes are opened for loading.
        CArchive ar(&bytes, CArchive::Store);
        saved.serialize(ar);
        ar.close();
    }
    CArchive ar(&bytes, CArchive::Load);
    m_set.serialize(ar);
    // Loading must not create the panel. The panel() call below is then the first, and the panel
    // it gets has to take its values from the loaded fields.
    ASSERT_EQ(m_set.existingOptionsPanel(), nullptr);
    panel().updateData(false);
    EXPECT_EQ(values(panel()), values(saved));
    // Degrees 3 and 4 are on by default; with 3 cleared and 6 set, 4 and 6 remain.
    EXPECT_EQ(degrees(), "001010");
    EXPECT_FALSE(widget("allStandardForm")->isChecked());
    EXPECT_TRUE(widget("allowZero")->isChecked());
    EXPECT_TRUE(widget("findInterval")->isChecked());
    EXPECT_TRUE(widget("multipleChoice")->isChecked());
    EXPECT_EQ(widget<QSlider>("numRange")->value(), 10);

    // Kept for a look by eye when a folder is named.
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        panel().optionsChanged();
        panel().grab().save(folder + QStringLiteral("/remainder-theorem-panel.png"));
    }
}

} // namespace remaindertheorempaneltest
