/*
 * Drives the post-assignment options dialog through its named child widgets and checks the dates,
 * messages, enabled states and accepted results that come out. A shared fixture loads two courses
 * into the client, opens the dialog with a clock the test controls, and finds widgets by object
 * name. Two parameterized suites run tables of cases, one for the due-date presets and one for
 * dates against the selected courses; the other tests each follow one path. Results such as the
 * options, dates and courses are read back after accept() or reject(), because the dialog takes
 * its choices over on acceptance.
 */
#include "model/MDocument.h"
#include "online/MVeyraAssignmentOptionsDlg.h"
#include "online/MVeyraCourseListWidget.h"
#include "online/VeyraClientTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace veyraoptionsdlgtest {

using veyraclienttest::VeyraClientFixture;

QDateTime localAt(int year, int month, int day, int hour, int minute = 0)
{
    // Without a time zone argument QDateTime means local time, the same as the midnights in the
    // course records, so the comparisons hold in whatever zone the tests run.
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

QJsonObject optionsCourseJson(const char* id, const char* title, const QDate& start, const QDate& end)
{
    // Times go in as milliseconds since the epoch, and a double holds such values exactly. Both
    // ends are the midnight that begins the given day, so an end of June 30 closes the course as
    // June 30 starts, not at the end of that day.
    return QJsonObject{{QStringLiteral("courseId"), QLatin1String(id)},
                       {QStringLiteral("title"), QLatin1String(title)},
                       {QStringLiteral("startDate"), double(QDateTime(start, QTime(0, 0)).toMSecsSinceEpoch())},
                       {QStringLiteral("expirationDate"), double(QDateTime(end, QTime(0, 0)).toMSecsSinceEpoch())},
                       {QStringLiteral("courseStatus"), QStringLiteral("ACTIVE")}};
}

class OptionsDlgFixture : public VeyraClientFixture
{
protected:
    void SetUp() override
    {
        // The base comes first, since the lines below use its client and token helper.
        VeyraClientFixture::SetUp();
        holdToken(7200);
        // The tests compare English texts, so the translator has to be in place before a dialog is
        // built. A failed load is fatal here, and gtest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(m_translator.load(QStringLiteral("common_en"), QStringLiteral(":/Lang/")));
        QCoreApplication::installTranslator(&m_translator);
        // Loaded now: the course table asks the service for nothing.
        client.courses.replaceFromJson(QJsonArray{
            optionsCourseJson("c-spring", "Spring Algebra", QDate(2027, 3, 1), QDate(2027, 6, 30)),
            optionsCourseJson("c-april", "April Trig", QDate(2027, 4, 1), QDate(2027, 6, 30))});
    }
    void TearDown() override
    {
        // The dialog was built on the client, so it goes before the base fixture is torn down.
        // reset() does nothing in a test that never opened one.
        dialog.reset();
        QCoreApplication::removeTranslator(&m_translator);
        VeyraClientFixture::TearDown();
    }

    MVeyraAssignmentOptionsDlg& open()
    {
        // The lambda reads the member each time the dialog asks for the time, so a test can move
        // the clock after opening by assigning to now. A second open() destroys the first dialog.
        dialog = std::make_unique<MVeyraAssignmentOptionsDlg>(client, nullptr, [this] { return now; });
        return *dialog;
    }

    template <typename T>
    T* child(const char* name) const
    {
        T* found = dialog->findChild<T*>(QLatin1String(name));
        // A helper that returns a value cannot use ASSERT, so a missing child is reported by name
        // and the null pointer still goes back to the caller. Both the object name and the widget
        // type have to match the dialog's.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QDateTimeEdit* startEdit() const { return child<QDateTimeEdit>("startDateTimeEdit"); }
    QDateTimeEdit* dueEdit() const { return child<QDateTimeEdit>("dueDateTimeEdit"); }

    // Sets both dates without passing through a moment when the start is
    // after the due date (which would swap them).
    void setDates(const QDateTime& start, const QDateTime& due)
    {
        // A new dialog is due on March 2, 2026 at 22:00, so moving the start straight to February
        // 15, 2027 would pass the due date. The year 2099 lies after every start used in these
        // tests.
        dueEdit()->setDateTime(QDateTime(QDate(2099, 1, 1), QTime(0, 0)));
        startEdit()->setDateTime(start);
        // The start given has to lie before the due date, as it does in each call here; the pair
        // would not stay as passed otherwise.
        dueEdit()->setDateTime(due);
    }

    void selectCourses(const QStringList& ids)
    {
        MVeyraCourseListWidget* widget = dialog->coursesWidget();
        QItemSelection selection;
        for (const QString& id : ids) {
            // The view shows the proxy, so the model's index has to be mapped before it can be
            // selected.
            const QModelIndex shown = widget->proxy().mapFromSource(widget->model().indexOfCourse(id));
            selection.select(shown, shown);
        }
        // One call replaces the old selection as a whole, so the dialog sees a single change even
        // for two courses. The Rows flag widens each index to its full row, and an empty list of
        // ids clears the selection.
        widget->tableView()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect |
                                                                     QItemSelectionModel::Rows);
    }

    QDateTime now = localAt(2026, 3, 2, 9); // a Monday
    std::unique_ptr<MVeyraAssignmentOptionsDlg> dialog;

private:
    QTranslator m_translator;
};

// --- Due-date presets at given clock times -------------------------------------------

struct PresetCase
{
    // Becomes the last part of the gtest name, so it may hold only letters, digits and underscores
    // and must be unique within the table.
    const char* name;
    // The time on the clock when the button is clicked, not when the dialog opens.
    QDateTime now;
    const char* button;
    QDateTime start;
    QDateTime due;
};

class OptionsPresetTest : public OptionsDlgFixture, public ::testing::WithParamInterface<PresetCase>
{
};

TEST_P(OptionsPresetTest, PresetSetsStartToNowAndItsDueDate)
{
    const PresetCase& c = GetParam();
    open();
    // Without a course the dates are off limits.
    selectCourses({"c-spring"});
    // The dialog opened with the fixture's time. Moving the clock only now shows that a preset
    // reads it at the click.
    now = c.now;
    // A disabled button ignores click(), which is why a course is selected first. That course
    // begins in March 2027 and the starts here lie in 2026, so the presets fill the editors even
    // with dates that do not suit the course.
    child<QPushButton>(c.button)->click();
    // The ISO text is added so that a failure shows readable dates.
    EXPECT_EQ(startEdit()->dateTime(), c.start) << startEdit()->dateTime().toString(Qt::ISODate).toStdString();
    EXPECT_EQ(dueEdit()->dateTime(), c.due) << dueEdit()->dateTime().toString(Qt::ISODate).toStdString();
    EXPECT_TRUE(child<QPushButton>(c.button)->isChecked());
}

// March 2, 2026 is a Monday, so its first Thursday is March 5. From Friday, March 6 the search
// runs on to March 12. Thursday itself counts: at 23:30 on March 5 the due date is still 22:00
// that day, already past, so the two swap to 22:00 and 23:30 instead of moving on a week. Thirty
// minutes from 23:45 on December 31 gives 00:15 in the new year.
INSTANTIATE_TEST_SUITE_P(
    Clock, OptionsPresetTest,
    ::testing::Values(
        // "Due Tomorrow" keeps its rule: 22:00 of today.
        PresetCase{"TomorrowInTheMorning", localAt(2026, 3, 2, 9), "dueTomorrow", localAt(2026, 3, 2, 9),
                   localAt(2026, 3, 2, 22)},
        // After 22:00 the due date comes first and the two change places.
        PresetCase{"TomorrowLateAtNight", localAt(2026, 3, 2, 23), "dueTomorrow", localAt(2026, 3, 2, 22),
                   localAt(2026, 3, 2, 23)},
        // "Due Friday" keeps its rule: 22:00 of the first Thursday from today.
        PresetCase{"FridayOnAMonday", localAt(2026, 3, 2, 9), "dueFriday", localAt(2026, 3, 2, 9),
                   localAt(2026, 3, 5, 22)},
        PresetCase{"FridayOnAThursday", localAt(2026, 3, 5, 9, 15), "dueFriday", localAt(2026, 3, 5, 9, 15),
                   localAt(2026, 3, 5, 22)},
        PresetCase{"FridayOnAFriday", localAt(2026, 3, 6, 9), "dueFriday", localAt(2026, 3, 6, 9),
                   localAt(2026, 3, 12, 22)},
        PresetCase{"FridayOnAThursdayNight", localAt(2026, 3, 5, 23, 30), "dueFriday", localAt(2026, 3, 5, 22),
                   localAt(2026, 3, 5, 23, 30)},
        PresetCase{"ThirtyMinutes", localAt(2026, 3, 2, 9, 10), "dueIn30Min", localAt(2026, 3, 2, 9, 10),
                   localAt(2026, 3, 2, 9, 40)},
        PresetCase{"ThirtyMinutesOverMidnight", localAt(2026, 12, 31, 23, 45), "dueIn30Min",
                   localAt(2026, 12, 31, 23, 45), localAt(2027, 1, 1, 0, 15)}),
    [](const ::testing::TestParamInfo<PresetCase>& info) { return std::string(info.param.name); });

TEST_F(OptionsDlgFixture, OpensOnContentWithDueTomorrowAndNoCourse)
{
    // Has to come before open(), which takes the first start date from the clock.
    now = localAt(2026, 3, 2, 9);
    open();
    EXPECT_EQ(startEdit()->dateTime(), localAt(2026, 3, 2, 9));
    EXPECT_EQ(dueEdit()->dateTime(), localAt(2026, 3, 2, 22));
    EXPECT_TRUE(child<QPushButton>("dueTomorrow")->isChecked());
    EXPECT_EQ(child<QTabWidget>("tabWidget")->currentIndex(), 0);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Post Assignment"));
    // No course: the dates do not matter, the post goes to the bank.
    EXPECT_FALSE(child<QGroupBox>("schedulingGroupBox")->isEnabled());
    // An empty selection is a valid choice and not an error, so the summary names the bank and the
    // post stays enabled.
    EXPECT_EQ(dialog->summaryText(), QStringLiteral("Posting to assignment bank only"));
    EXPECT_TRUE(dialog->postEnabled());
    QPushButton* post = child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok);
    EXPECT_EQ(post->text(), QStringLiteral("Post"));
}

TEST_F(OptionsDlgFixture, NextAndBackChangePages)
{
    open();
    // One button serves both directions, and its text tells where the next click leads: "Next" on
    // page 0, "Back" on page 1.
    auto* next = child<QPushButton>("nextButton");
    EXPECT_EQ(next->text(), QStringLiteral("Next"));
    EXPECT_TRUE(next->isDefault());
    next->click();
    EXPECT_EQ(child<QTabWidget>("tabWidget")->currentIndex(), 1);
    EXPECT_EQ(next->text(), QStringLiteral("Back"));
    next->click();
    EXPECT_EQ(child<QTabWidget>("tabWidget")->currentIndex(), 0);
    EXPECT_EQ(next->text(), QStringLiteral("Next"));
}

// Editing either date by hand makes them custom; a preset click takes the
// check back.
TEST_F(OptionsDlgFixture, TypingInADateEditorChecksCustom)
{
    open();
    dialog->show();
    selectCourses({"c-spring"});
    // The simulated input below is meant for visible widgets, so the dialog is shown and the page
    // with the date editors is made current.
    child<QTabWidget>("tabWidget")->setCurrentIndex(1);
    // The Up key steps the current section of the editor, as a user would, instead of setting the
    // date from code.
    QTest::keyClick(dueEdit(), Qt::Key_Up);
    EXPECT_TRUE(child<QPushButton>("dueCustom")->isChecked());
    EXPECT_FALSE(child<QPushButton>("dueTomorrow")->isChecked());
    child<QPushButton>("dueIn30Min")->click();
    EXPECT_TRUE(child<QPushButton>("dueIn30Min")->isChecked());
    EXPECT_FALSE(child<QPushButton>("dueCustom")->isChecked());
    // The click has to land on the line edit inside the date editor, which covers its text area.
    // It changes no date, yet it is enough to check custom.
    QTest::mouseClick(startEdit()->findChild<QLineEdit*>(), Qt::LeftButton);
    EXPECT_TRUE(child<QPushButton>("dueCustom")->isChecked());
}

TEST_F(OptionsDlgFixture, StartSetAfterDueSwapsTheTwo)
{
    open();
    setDates(localAt(2026, 4, 1, 8), localAt(2026, 4, 3, 8));
    // April 5 passes the due date of April 3, so April 3 becomes the start and April 5 the due
    // date. This works with no course selected, because setting a date from code does not need an
    // enabled editor.
    startEdit()->setDateTime(localAt(2026, 4, 5, 8));
    EXPECT_EQ(startEdit()->dateTime(), localAt(2026, 4, 3, 8));
    EXPECT_EQ(dueEdit()->dateTime(), localAt(2026, 4, 5, 8));
}

// --- Dates against courses -----------------------------------------------------------------

struct DateCheckCase
{
    const char* name;
    // Ids of courses loaded in SetUp; an unknown id would select nothing useful.
    QStringList courses;
    QDateTime start;
    QDateTime due;
    const char* message; // empty: acceptable
    const char* detail;  // the "More..." text; empty when there is none
};

class OptionsDateCheckTest : public OptionsDlgFixture, public ::testing::WithParamInterface<DateCheckCase>
{
};

TEST_P(OptionsDateCheckTest, DatesOutsideTheSelectedCoursesAreRefused)
{
    const DateCheckCase& c = GetParam();
    open();
    selectCourses(c.courses);
    setDates(c.start, c.due);
    const QString message = QString::fromUtf8(c.message);
    EXPECT_EQ(dialog->errorText(), message);
    // A short message leaves the detail text as it was.
    if (*c.detail) {
        EXPECT_EQ(dialog->detailText(), QString::fromUtf8(c.detail));
    }
    // The post is allowed exactly when there is no message.
    EXPECT_EQ(dialog->postEnabled(), message.isEmpty());
    // The dates stay editable during a conflict, so the teacher can correct them.
    EXPECT_TRUE(child<QGroupBox>("schedulingGroupBox")->isEnabled());
    if (message.isEmpty()) {
        // Tells one class from two only, so a case with three courses would need a further text
        // here.
        EXPECT_EQ(dialog->summaryText(), c.courses.size() == 1 ? QStringLiteral("Posting to 1 class")
                                                               : QStringLiteral("Posting to 2 classes"));
    } else {
        // The summary gives way to the message; the two are not shown together.
        EXPECT_TRUE(dialog->summaryText().isEmpty());
    }
}

// Compared character by character, markup included. The href value is what linkActivated carries,
// and the color is the part that updateColors() changes.
const char* const kGeneric = "Assignment dates are incompatible with the selected courses. &nbsp;<a "
                             "style=\"color:red;\" href=\"1\">More...</a>";

// Spring Algebra runs from March 1 to June 30, April Trig from April 1 to June 30. With one
// course, a date off on one side gets its own short message, while dates around the whole course
// get the generic one. With two courses the generic text is used and the detail names just those
// in conflict: March 15 to April 10 fits Spring Algebra but starts before April Trig, so April
// Trig alone is listed.
INSTANTIATE_TEST_SUITE_P(
    Courses, OptionsDateCheckTest,
    ::testing::Values(
        DateCheckCase{"Inside", {"c-spring"}, localAt(2027, 3, 2, 8), localAt(2027, 6, 29, 22), "", ""},
        DateCheckCase{"StartBeforeCourse", {"c-spring"}, localAt(2027, 2, 15, 8), localAt(2027, 3, 10, 22),
                      "Assignment start date is before course starts.", ""},
        DateCheckCase{"DueAfterCourse", {"c-spring"}, localAt(2027, 6, 1, 8), localAt(2027, 7, 5, 22),
                      "Assignment due date is after course ends.", ""},
        DateCheckCase{"DueBeforeCourse", {"c-spring"}, localAt(2027, 1, 15, 8), localAt(2027, 2, 20, 22),
                      "Assignment due date is before course starts.", ""},
        DateCheckCase{"StartAfterCourse", {"c-spring"}, localAt(2027, 7, 2, 8), localAt(2027, 7, 5, 22),
                      "Assignment starts after course ends.", ""},
        DateCheckCase{"AroundTheCourse", {"c-spring"}, localAt(2027, 2, 15, 8), localAt(2027, 7, 5, 22), kGeneric,
                      "The assignment start date and due date do not occur during this course:\n   Spring Algebra"},
        DateCheckCase{"BothCoursesFit", {"c-spring", "c-april"}, localAt(2027, 4, 2, 8), localAt(2027, 4, 9, 22), "",
                      ""},
        DateCheckCase{"OneOfTwoConflicts", {"c-spring", "c-april"}, localAt(2027, 3, 15, 8),
                      localAt(2027, 4, 10, 22), kGeneric,
                      "The assignment start date and due date do not occur during this course:\n   April Trig"},
        DateCheckCase{"BothConflict", {"c-spring", "c-april"}, localAt(2027, 2, 15, 8), localAt(2027, 4, 10, 22),
                      kGeneric,
                      "The assignment start date and due date do not occur during these courses:\n   Spring "
                      "Algebra\n   April Trig"}),
    [](const ::testing::TestParamInfo<DateCheckCase>& info) { return std::string(info.param.name); });

// The "More..." link shows the full text of the conflict.
TEST_F(OptionsDlgFixture, MoreLinkShowsTheConflictingCourses)
{
    open();
    selectCourses({"c-spring", "c-april"});
    setDates(localAt(2027, 2, 15, 8), localAt(2027, 4, 10, 22));
    QString shown;
    // Queued before the link is activated, because the message box runs its own event loop and the
    // code after the signal waits until the box closes. The lambda runs inside that loop, reads
    // the text and closes the box.
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // This leaves the lambda only, not the test; the comparison of the text below then fails
        // as well.
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
    });
    // Emits the label's signal directly, so the test needs no position of the link on screen.
    Q_EMIT child<QLabel>("errorMsg")->linkActivated(QStringLiteral("1"));
    EXPECT_EQ(shown, QStringLiteral("The assignment start date and due date do not occur during these courses:\n"
                                    "   Spring Algebra\n   April Trig"));
}

TEST_F(OptionsDlgFixture, UncheckingTheDatesClearsTheMessageAndAllowsThePost)
{
    open();
    dialog->show();
    selectCourses({"c-spring"});
    setDates(localAt(2027, 2, 15, 8), localAt(2027, 7, 5, 22));
    // Makes sure that the dates do conflict, or the checks after unchecking would prove nothing.
    ASSERT_FALSE(dialog->postEnabled());
    auto* dates = child<QGroupBox>("schedulingGroupBox");
    child<QTabWidget>("tabWidget")->setCurrentIndex(1);
    dates->setFocus();
    // Space toggles a checkable group box that has the focus, so this takes the user's path and
    // not setChecked().
    QTest::keyClick(dates, Qt::Key_Space);
    ASSERT_FALSE(dates->isChecked());
    EXPECT_TRUE(dialog->errorText().isEmpty());
    EXPECT_TRUE(dialog->postEnabled());
    EXPECT_EQ(dialog->summaryText(), QStringLiteral("Posting to 1 class"));
    dialog->accept();
    // An invalid date stands for no date: the editors still hold values, but an unchecked group
    // keeps them out of the result.
    EXPECT_FALSE(dialog->start().isValid());
    EXPECT_FALSE(dialog->due().isValid());
}

// A refresh while the dialog is open deletes the courses it had selected;
// the dialog follows the new, empty selection instead of keeping them.
TEST_F(OptionsDlgFixture, RefreshThatDropsTheSelectedCourseLeavesNoneSelected)
{
    open();
    selectCourses({"c-spring"});
    setDates(localAt(2027, 3, 2, 8), localAt(2027, 3, 9, 22));
    ASSERT_EQ(dialog->summaryText(), QStringLiteral("Posting to 1 class"));
    // The reply is an empty course list and has to be scripted before the click that requests it.
    service.server.script("GET", "/faculty_/orvantagetcourses", fakehttps::ScriptedReply::json(200, "[]"));
    // Created before the click so that the signal cannot be missed.
    QSignalSpy done(&client, &MVeyraInterface::doneUpdateCourseList);
    dialog->coursesWidget()->findChild<QToolButton*>(QStringLiteral("refreshButton"))->click();
    ASSERT_TRUE(waitFor(done));
    // The first argument tells whether the update succeeded. Without this check, a failed request
    // could be mistaken for a list that became empty.
    ASSERT_TRUE(done.front().at(0).toBool()) << dialog->coursesWidget()->noticeText().toStdString();
    EXPECT_EQ(dialog->coursesWidget()->model().rowCount(), 0);
    EXPECT_TRUE(dialog->coursesWidget()->selectedCourses().isEmpty());
    EXPECT_EQ(dialog->summaryText(), QStringLiteral("Posting to assignment bank only"));
    // The courses are taken over on acceptance, so this shows that the dropped one does not come
    // back through an old copy.
    dialog->accept();
    EXPECT_TRUE(dialog->selectedCourses().isEmpty());
}

// --- Enabling rules and acceptance --------------------------------------------------------

TEST_F(OptionsDlgFixture, ChoicesEnableWhatBelongsToThem)
{
    open();
    auto* scrambleQuestions = child<QCheckBox>("scrambleQuestions");
    auto* scrambleChoices = child<QCheckBox>("scrambleChoices");
    auto* percent = child<QSpinBox>("percentRequired");
    auto* delay = child<QSpinBox>("choiceDelay");
    EXPECT_TRUE(scrambleQuestions->isEnabled());
    EXPECT_FALSE(percent->isEnabled());
    EXPECT_FALSE(child<QLabel>("labelPercent")->isEnabled());
    EXPECT_FALSE(delay->isEnabled());
    child<QRadioButton>("differentQuestions")->setChecked(true);
    // Scrambling has no use once each student gets different questions, so both check boxes are
    // disabled.
    EXPECT_FALSE(scrambleQuestions->isEnabled());
    EXPECT_FALSE(scrambleChoices->isEnabled());
    child<QCheckBox>("askAdditionalQuestions")->setChecked(true);
    EXPECT_TRUE(percent->isEnabled());
    EXPECT_TRUE(child<QLabel>("labelPercent")->isEnabled());
    // The starting values, 90 here and 10 for the delay below, are there before anyone edits the
    // boxes.
    EXPECT_EQ(percent->value(), 90);
    child<QCheckBox>("delayAppearanceOfChoices")->setChecked(true);
    EXPECT_TRUE(delay->isEnabled());
    EXPECT_EQ(delay->value(), 10);
    // The spin boxes cannot leave their ranges.
    percent->setValue(0);
    // setValue() clamps to the range of the box: 0 becomes 1, and 250 below becomes 100.
    EXPECT_EQ(percent->value(), 1);
    percent->setValue(250);
    EXPECT_EQ(percent->value(), 100);
}

TEST_F(OptionsDlgFixture, WithoutAdditionalQuestionsTheirChoicesAreOffLimits)
{
    open();
    dialog->setAdditionalQuestionsAvailable(false);
    auto* group = child<QGroupBox>("groupBoxAdditionalQuestions");
    auto* different = child<QRadioButton>("differentQuestions");
    EXPECT_FALSE(group->isEnabled());
    EXPECT_FALSE(different->isEnabled());
    EXPECT_EQ(different->toolTip(), QStringLiteral("No question sets are capable to generating additional questions"));
    dialog->setAdditionalQuestionsAvailable(true);
    EXPECT_TRUE(group->isEnabled());
    // The tool tip explains why the choice is disabled, so it has to go once the choice is
    // available again.
    EXPECT_TRUE(different->toolTip().isEmpty());
}

TEST_F(OptionsDlgFixture, AcceptanceTakesTheChoicesAndCopiesTheCourses)
{
    open();
    child<QCheckBox>("scrambleChoices")->setChecked(true);
    child<QRadioButton>("differentQuestions")->setChecked(true);
    child<QCheckBox>("askAdditionalQuestions")->setChecked(true);
    child<QSpinBox>("percentRequired")->setValue(75);
    child<QCheckBox>("delayAppearanceOfChoices")->setChecked(true);
    child<QSpinBox>("choiceDelay")->setValue(45);
    child<QCheckBox>("hideAnswers")->setChecked(true);
    selectCourses({"c-april"});
    setDates(localAt(2027, 4, 2, 8), localAt(2027, 4, 9, 22));
    dialog->accept();

    const MVeyraAssignmentOptions& options = dialog->options();
    EXPECT_EQ(options.content, MVeyraAssignmentOptions::kDifferentQuestions);
    // The check mark stays though different questions leave it unused.
    EXPECT_TRUE(options.scrambleChoices);
    // Never checked in this test, so it shows that the two scramble choices are read separately.
    EXPECT_FALSE(options.scrambleQuestions);
    EXPECT_TRUE(options.askAdditionalQuestions);
    EXPECT_EQ(options.percentRequired, 75);
    EXPECT_TRUE(options.delayChoices);
    EXPECT_EQ(options.choiceDelay, 45);
    EXPECT_TRUE(options.hideAnswers);
    EXPECT_EQ(dialog->start(), localAt(2027, 4, 2, 8));
    EXPECT_EQ(dialog->due(), localAt(2027, 4, 9, 22));

    // The client's records go; the copies stay.
    client.courses.clear();
    // Reloading empties the table too, so the course checked next can only come from the dialog's
    // own copy.
    dialog->coursesWidget()->model().reload();
    // Fatal on purpose, since front() on an empty list is not allowed.
    ASSERT_EQ(dialog->selectedCourses().size(), 1);
    EXPECT_EQ(dialog->selectedCourses().front().courseId, QStringLiteral("c-april"));
    EXPECT_EQ(dialog->selectedCourses().front().title, QStringLiteral("April Trig"));

    MDocument document;
    MVeyraAssignment assignment(document);
    // Hands the accepted options, dates and courses to the assignment, which is what the post
    // works from.
    dialog->applyTo(assignment);
    EXPECT_EQ(assignment.options.percentRequired, 75);
    EXPECT_EQ(assignment.options.choiceDelay, 45);
    EXPECT_EQ(assignment.start, localAt(2027, 4, 2, 8));
    EXPECT_EQ(assignment.due, localAt(2027, 4, 9, 22));
    ASSERT_EQ(assignment.courses.size(), 1);
    EXPECT_EQ(assignment.courses.front().courseId, QStringLiteral("c-april"));
}

TEST_F(OptionsDlgFixture, CancelLeavesTheDefaults)
{
    open();
    child<QCheckBox>("hideAnswers")->setChecked(true);
    selectCourses({"c-april"});
    dialog->reject();
    // Both the check mark and the course were set in the widgets, but reject() leaves the results
    // at their defaults.
    EXPECT_FALSE(dialog->options().hideAnswers);
    EXPECT_TRUE(dialog->selectedCourses().isEmpty());
    EXPECT_FALSE(dialog->start().isValid());
}

TEST_F(OptionsDlgFixture, DarkSchemeTurnsTheLinkTomatoAndBack)
{
    open();
    selectCourses({"c-spring"});
    // The dates have to lie around the course on both sides, because only the generic message
    // contains a link to color; a start that is merely too early gives a short text without one.
    setDates(localAt(2027, 2, 15, 8), localAt(2027, 7, 5, 22));
    dialog->updateColors(2);
    // The message already on display is recolored in place, with no new change of courses or
    // dates.
    EXPECT_TRUE(dialog->errorText().contains(QStringLiteral("color:tomato;")));
    EXPECT_FALSE(dialog->errorText().contains(QStringLiteral("color:red;")));
    dialog->updateColors(1);
    EXPECT_TRUE(dialog->errorText().contains(QStringLiteral("color:red;")));
}

// Pictures of both pages to look at.
TEST_F(OptionsDlgFixture, BothPagesGrabToPng)
{
    open();
    dialog->show();
    selectCourses({"c-spring"});
    setDates(localAt(2027, 2, 15, 8), localAt(2027, 7, 5, 22));
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    for (int page : {0, 1}) {
        child<QTabWidget>("tabWidget")->setCurrentIndex(page);
        const QPixmap picture = dialog->grab();
        // The grab is checked on each run, while files are written only when the folder variable
        // is set.
        EXPECT_FALSE(picture.isNull());
        if (!folder.isEmpty()) {
            // Gives post-assignment-0.png and post-assignment-1.png. Saving does not create the
            // folder, so it has to exist already.
            EXPECT_TRUE(picture.save(folder + QStringLiteral("/post-assignment-%1.png").arg(page)));
        }
    }
}

} // namespace veyraoptionsdlgtest
