// The options panel of the compound-interest type: its controls and the
// fields they exchange, the presets, and a record reopened into a panel.

#include "core/CArchive.h"
#include "model/OvForm.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/explog/MCompoundInterestGenerator.h"
#include "questiontypes/explog/MCompoundInterestOptions.h"
#include "support/ArchiveTestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <array>

// Named: the suite's sources share one unity build.
namespace compoundinterestpaneltest {

using Panel = MCompoundInterestOptions;
using Fields = MCompoundInterestOptionFields;

// The position in this table is the field value, so the order must follow the compounding modes:
// entry 0 stands for KTimesPerYear and entry 1 for Continuously. A swapped pair would make the
// checks look at the wrong button.
const std::array<const char*, Fields::kCompoundingCount> kModeButtons = {"radioButtonCompoundKTimes",
                                                                        "radioButtonCompoundContinuous"};
// Indexed by the question kind in the same way: clicking entry 2 must give InterestRate, and entry
// 3 shows InitialBalance.
const std::array<const char*, Fields::kKindCount> kKindButtons = {
    "radioButtonDetermineFinalBalance", "radioButtonDetermineAmountOfTime", "radioButtonDetermineInterestRate",
    "radioButtonDetermineInitialBalance"};

class CompoundInterestOptionsTest : public ::testing::Test
{
protected:
    // The set makes its panel on demand, so the first call here decides which field values the
    // panel starts from. The reopened-record test relies on this and loads before it calls.
    Panel& panel() { return *m_set.options(); }
    template <class W = QRadioButton>
    W* widget(const char* name)
    {
        // findChild matches both the class and the object name, which is why check boxes and push
        // buttons need their type spelled out while radio buttons come by default.
        return panel().findChild<W*>(QLatin1String(name));
    }

    MCompoundInterestGenerator m_set;
};

TEST_F(CompoundInterestOptionsTest, TheControlsShowAndTakeTheirFields)
{
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Compound Interest"));
    EXPECT_EQ(widget<QCheckBox>("checkBoxNonInteger")->text(), QStringLiteral("Use non-integer interest rates"));
    EXPECT_EQ(widget(kModeButtons[0])->text(), QStringLiteral("k times per year"));
    EXPECT_EQ(widget(kKindButtons[3])->text(), QStringLiteral("Find the initial balance"));
    for (int mode = 0; mode < Fields::kCompoundingCount; ++mode) {
        for (int kind = 0; kind < Fields::kKindCount; ++kind) {
            for (int hundredths : {0, 1}) {
                SCOPED_TRACE(testing::Message() << mode << " " << kind << " " << hundredths);
                panel().m_compoundingMode = mode;
                panel().m_questionKind = kind;
                panel().m_nonIntegerRates = hundredths;
                // False carries the fields to the controls, true carries the controls to the
                // fields. Without this call the controls would still show the previous round.
                panel().updateData(false);
                for (int m = 0; m < Fields::kCompoundingCount; ++m)
                    EXPECT_EQ(widget(kModeButtons[size_t(m)])->isChecked(), m == mode);
                for (int k = 0; k < Fields::kKindCount; ++k)
                    EXPECT_EQ(widget(kKindButtons[size_t(k)])->isChecked(), k == kind);
                EXPECT_EQ(widget<QCheckBox>("checkBoxNonInteger")->isChecked(), hundredths == 1);
            }
        }
    }
    // And back from the controls.
    widget(kModeButtons[0])->click();
    widget(kKindButtons[2])->click();
    // The loops end with mode 1, kind 3 and the box checked, so each of these three clicks changes
    // something. This one toggles the box from 1 to 0, hence the expected 0 below.
    widget<QCheckBox>("checkBoxNonInteger")->click();
    panel().updateData(true);
    EXPECT_EQ(panel().m_compoundingMode, Fields::KTimesPerYear);
    EXPECT_EQ(panel().m_questionKind, Fields::InterestRate);
    EXPECT_EQ(panel().m_nonIntegerRates, 0);
}

// Easy and Medium set the compounding alone; Hard also asks for the time.
TEST_F(CompoundInterestOptionsTest, PresetsSetOnlyWhatTheyName)
{
    struct Row
    {
        const char* button;
        int mode;
        int kind; // -1: the kind stays
    };
    for (const Row& row : {Row{"easy", Fields::KTimesPerYear, -1}, Row{"medium", Fields::Continuously, -1},
                           Row{"hard", Fields::Continuously, Fields::AmountOfTime}}) {
        for (int kind = 0; kind < Fields::kKindCount; ++kind) {
            for (int start : {0, 1}) {
                SCOPED_TRACE(testing::Message() << row.button << " " << kind << " " << start);
                // Starts from the other mode (1 - 1 = 0, 1 - 0 = 1), so a preset that did nothing
                // would fail.
                panel().m_compoundingMode = 1 - row.mode;
                panel().m_questionKind = kind;
                panel().m_nonIntegerRates = start;
                panel().updateData(false);
                // The fields are read right after the click with no updateData(true) between, so
                // the preset itself has to update both the fields and the buttons.
                widget<QPushButton>(row.button)->click();
                EXPECT_EQ(panel().m_compoundingMode, row.mode);
                // Starting from kind 2, easy and medium must leave 2, while hard must end at
                // AmountOfTime.
                EXPECT_EQ(panel().m_questionKind, row.kind < 0 ? kind : row.kind);
                EXPECT_EQ(panel().m_nonIntegerRates, start);
                EXPECT_TRUE(widget(kModeButtons[size_t(row.mode)])->isChecked());
            }
        }
    }
}

TEST_F(CompoundInterestOptionsTest, AReopenedRecordShowsItsOptions)
{
    MCompoundInterestGenerator saved;
    saved.m_compoundingMode = Fields::KTimesPerYear;
    saved.m_questionKind = Fields::InitialBalance;
    saved.m_nonIntegerRates = 1;
    saved.setAnswerFormat(MQuestion::kMultipleChoice);
    QByteArray bytes = serializedBytes(saved);
    CArchive ar(&bytes, CArchive::Load);
    m_set.serialize(ar);
    // Loading must not build a panel. The next line then creates it from the loaded values, which
    // is the path under test.
    ASSERT_EQ(m_set.existingOptionsPanel(), nullptr);
    panel().updateData(false);
    EXPECT_TRUE(widget(kModeButtons[0])->isChecked());
    EXPECT_TRUE(widget(kKindButtons[3])->isChecked());
    EXPECT_TRUE(widget<QCheckBox>("checkBoxNonInteger")->isChecked());
    EXPECT_TRUE(widget("multipleChoice")->isChecked());
    panel().updateData(true);
    EXPECT_TRUE(m_set.pullOptions());
    // The options have now gone from record to generator, to panel, to controls and all the way
    // back. Equal bytes show that no step dropped or altered a saved value, the answer format
    // included.
    EXPECT_EQ(serializedBytes(m_set), bytes);

    // Kept for a look by eye when a folder is named.
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    // With the variable unset or empty the pictures are skipped, so an ordinary run writes no
    // files.
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        threadSrand(7);
        panel().optionsChanged();
        panel().grab().save(folder + QStringLiteral("/compound-interest-panel.png"));
        widget<QPushButton>("hard")->click();
        panel().grab().save(folder + QStringLiteral("/compound-interest-panel-hard.png"));
    }
}

} // namespace compoundinterestpaneltest
