#include "prefs/MPreferencePageHeading.h"

#include "catalog/MFormHooks.h"
#include "model/MPreferences.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct StudentLineCase
{
    const char* edit;
    const char* switchName;
    CString MPreferences::*label;
    int MPreferences::*shown;
};

const StudentLineCase kLines[] = {
    {"nameLineEdit", "showNameLine", &MPreferences::nameLineLabel, &MPreferences::nameLine},
    {"dateLineEdit", "showDateLine", &MPreferences::dateLineLabel, &MPreferences::dateLine},
    {"periodLineEdit", "showPeriodLine", &MPreferences::periodLineLabel, &MPreferences::periodLine},
    {"additionalLineEdit", "showAdditionalLine", &MPreferences::additionalLineLabel, &MPreferences::additionalLine},
};

void PrintTo(const StudentLineCase& line, std::ostream* os)
{
    *os << line.edit;
}

class HeadingPageTest : public ::testing::TestWithParam<StudentLineCase>
{
protected:
    void SetUp() override
    {
        edited.setDefaults();
        // Every line starts without a label and switched off.
        for (const StudentLineCase& line : kLines) {
            edited.*line.label = CString();
            edited.*line.shown = 0;
        }
        page = std::make_unique<MPreferencePageHeading>(&edited);
        edit = page->findChild<QLineEdit*>(QLatin1String(GetParam().edit));
        box = page->findChild<QCheckBox*>(QLatin1String(GetParam().switchName));
        ASSERT_TRUE(edit && box);
    }

    int shown() const { return edited.*GetParam().shown; }
    CString label() const { return edited.*GetParam().label; }

    MPreferences edited;
    std::unique_ptr<MPreferencePageHeading> page;
    QLineEdit* edit = nullptr;
    QCheckBox* box = nullptr;
};

TEST_P(HeadingPageTest, TheSwitchFollowsItsLabelUntilClicked)
{
    QTest::keyClicks(edit, QStringLiteral("S"));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(label(), CString("S"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(label(), CString());

    // On and off again: set by hand all the same.
    box->click();
    box->click();
    EXPECT_EQ(shown(), 0);
    QTest::keyClicks(edit, QStringLiteral("Team"));
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(label(), CString("Team"));

    // Restore Defaults brings the texts and switches back, not the rule.
    page->restoreDefaults();
    MPreferences defaults;
    defaults.setDefaults();
    EXPECT_EQ(label(), defaults.*GetParam().label);
    EXPECT_EQ(shown(), defaults.*GetParam().shown);
    EXPECT_EQ(edit->text(), (defaults.*GetParam().label).toQString());
    EXPECT_EQ(box->isChecked(), defaults.*GetParam().shown != 0);
    const int before = shown();
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("X"));
    EXPECT_EQ(shown(), before) << "the switch is still the user's";

    // A new opening of the page follows the labels again.
    MPreferences reopened = edited;
    MPreferencePageHeading next(&reopened);
    auto* nextEdit = next.findChild<QLineEdit*>(QLatin1String(GetParam().edit));
    auto* nextBox = next.findChild<QCheckBox*>(QLatin1String(GetParam().switchName));
    EXPECT_EQ(nextEdit->text(), QStringLiteral("X"));
    nextEdit->clear();
    QTest::keyClicks(nextEdit, QStringLiteral("Q"));
    EXPECT_TRUE(nextBox->isChecked());
    EXPECT_EQ(reopened.*GetParam().shown, 1);
}

TEST_P(HeadingPageTest, TitlesAndTheVersionSwitchMoveNoOtherSwitch)
{
    auto* subtitle = page->findChild<QLineEdit*>(QStringLiteral("subtitleLineEdit"));
    auto* title = page->findChild<QLineEdit*>(QStringLiteral("titleLineEdit"));
    auto* version = page->findChild<QCheckBox*>(QStringLiteral("showVersionNumber"));
    title->clear();
    QTest::keyClicks(subtitle, QStringLiteral("Period 3"));
    QTest::keyClicks(title, QStringLiteral("Limits"));
    version->click();
    QTest::keyClicks(edit, QStringLiteral("Z"));
    EXPECT_EQ(edited.subtitle, CString("Period 3"));
    EXPECT_EQ(edited.title, CString("Limits"));
    EXPECT_EQ(edited.includeVersion, 0);
    EXPECT_FALSE(version->isChecked()) << "the version switch follows nothing";
    for (const StudentLineCase& other : kLines) {
        if (other.edit != GetParam().edit)
            EXPECT_EQ(edited.*other.shown, 0) << other.edit;
    }
    // The same through the records.
    OvWidget* titleRecord = page->formObject().form().findWidget(QStringLiteral("titleLineEdit"));
    title->setText(QStringLiteral("Derivatives"));
    page->formWidgetChanged(titleRecord, 0);
    EXPECT_EQ(edited.title, CString("Derivatives"));
    box->setChecked(false);
    page->formWidgetChanged(page->formObject().form().findWidget(QLatin1String(GetParam().switchName)), 0);
    EXPECT_EQ(shown(), 0);
    QTest::keyClicks(edit, QStringLiteral("Y"));
    EXPECT_EQ(shown(), 0) << "a switch changed through its record counts as set by hand";
}

INSTANTIATE_TEST_SUITE_P(StudentLines, HeadingPageTest, ::testing::ValuesIn(kLines),
                         [](const ::testing::TestParamInfo<StudentLineCase>& info) {
                             return std::string(info.param.switchName);
                         });

TEST(HeadingPageLoadTest, ShowsTheEditedCopyAndAccessibleNames)
{
    MPreferences edited;
    edited.setDefaults();
    edited.subtitle = "Mr. Okafor";
    edited.additionalLineLabel = "Seat";
    edited.additionalLine = 1;
    edited.periodLine = 0;
    const MPreferences shown = edited;
    MPreferencePageHeading page(&edited);
    EXPECT_EQ(page.findChild<QLineEdit*>(QStringLiteral("subtitleLineEdit"))->text(), QStringLiteral("Mr. Okafor"));
    EXPECT_EQ(page.findChild<QLineEdit*>(QStringLiteral("titleLineEdit"))->text(), QStringLiteral("Assignment"));
    EXPECT_EQ(page.findChild<QLineEdit*>(QStringLiteral("nameLineEdit"))->text(), QStringLiteral("Name"));
    EXPECT_TRUE(page.findChild<QCheckBox*>(QStringLiteral("showAdditionalLine"))->isChecked());
    EXPECT_FALSE(page.findChild<QCheckBox*>(QStringLiteral("showPeriodLine"))->isChecked());
    EXPECT_EQ(page.findChild<QLineEdit*>(QStringLiteral("subtitleLineEdit"))->accessibleName(),
              QStringLiteral("Default title 1"));
    EXPECT_EQ(page.findChild<QLineEdit*>(QStringLiteral("additionalLineEdit"))->accessibleName(),
              QStringLiteral("Additional field label"));
    EXPECT_EQ(page.findChild<QCheckBox*>(QStringLiteral("showNameLine"))->text(),
              QStringLiteral("Show name line && label it"));
    EXPECT_EQ(edited, shown);
}

} // namespace
