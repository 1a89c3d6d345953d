/*
 * Checks the course table widget, its list model and the create-course dialog against a scripted
 * fake server. The tests fill client.courses straight from JSON or script an HTTP reply, then
 * drive the real widgets by object name and read back what they show. The widget, the model and
 * the dialog work on that same course list, so a reply that changes it is visible in the table.
 * Order matters in the refresh tests: the reply is scripted before the request starts, and a
 * signal spy counts only what is emitted after it is made. The locale, translator and palette are
 * process-wide, so what a test changes there is put back when it ends.
 */
#include "online/MVeyraAddCourseDlg.h"
#include "online/MVeyraCourseListWidget.h"
#include "online/VeyraClientTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace veyracoursetabletest {

using fakehttps::ScriptedReply;
using veyraclienttest::VeyraClientFixture;

const char* const kCoursesPath = "/faculty_/orvantagetcourses";

// Midnight is taken in local time, so a date formatted back in local time gives the same calendar
// day whatever time zone the tests run in.
qint64 localMs(const QDate& day)
{
    return QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch();
}

// Builds one course as the service sends it. The end is exclusive: it is the midnight after the
// last usable day, so an end of 1 June 2027 means the course can be used through 31 May.
QJsonObject courseJson(const char* id, const char* title, const QDate& start, const QDate& end,
                       const char* status = "ACTIVE")
{
    // JSON numbers are doubles. Millisecond times of this size are far below 2^53, so the cast
    // loses nothing and the dates come back exact.
    return QJsonObject{{QStringLiteral("courseId"), QLatin1String(id)},
                       {QStringLiteral("title"), QString::fromUtf8(title)},
                       {QStringLiteral("startDate"), double(localMs(start))},
                       {QStringLiteral("expirationDate"), double(localMs(end))},
                       {QStringLiteral("courseStatus"), QLatin1String(status)}};
}

QByteArray courseArrayBytes(const QJsonArray& array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// The English plural forms and the US short date, as a teacher in the US
// sees them.
class CourseTableFixture : public VeyraClientFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because holdToken needs its clock, client and fake service in
        // place.
        VeyraClientFixture::SetUp();
        // Two hours on the fixture's standing clock, so the token does not run out during a test
        // and the fake expects the same one the client holds.
        holdToken(7200);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The plural forms come from this translation: without it the "1 seat" and "2 seats" texts
        // in the dialog tests could not be told apart reliably, so a failed load ends the setup
        // here.
        ASSERT_TRUE(m_translator.load(QStringLiteral("common_en"), QStringLiteral(":/Lang/")));
        QCoreApplication::installTranslator(&m_translator);
    }
    void TearDown() override
    {
        // The translator is a member of the fixture, so it is taken out of the application before
        // the fixture is destroyed.
        QCoreApplication::removeTranslator(&m_translator);
        // The default locale belongs to the whole process; left at US English it would leak into
        // tests that run later.
        QLocale::setDefault(QLocale::system());
        VeyraClientFixture::TearDown();
    }

    // Three courses loaded now, so that a new table asks for nothing.
    void loadThree()
    {
        // The data holds four courses, and the expired one is there to be left out of the table
        // while still being offered for cloning. The lower-case "future" and the lower-case title
        // "calculus" check that status is read in any case and that sorting and filtering treat
        // case as intended. Start order, end order and list order all differ, so a sort by the
        // wrong column shows.
        client.courses.replaceFromJson(QJsonArray{
            courseJson("c-alg", "Algebra II", QDate(2026, 9, 1), QDate(2027, 6, 1)),
            courseJson("c-pre", "Precalculus", QDate(2026, 8, 20), QDate(2027, 1, 15), "FUTURE"),
            courseJson("c-old", "Old Geometry", QDate(2025, 1, 5), QDate(2025, 6, 1), "EXPIRED"),
            courseJson("c-cal", "calculus", QDate(2027, 1, 10), QDate(2027, 5, 30), "future")});
    }

    // Reads through the proxy, so the result is what the user sees, after filter and sort, and not
    // the order of the model beneath.
    static QStringList shownTitles(MVeyraCourseListWidget& widget)
    {
        QStringList titles;
        for (int row = 0; row < widget.proxy().rowCount(); ++row)
            titles << widget.proxy().index(row, 0).data().toString();
        return titles;
    }

    // Replaces the selection with the rows of the given titles. A title that is filtered out or
    // not listed is skipped silently, so a test that depends on the number selected should check
    // it.
    static void selectTitles(MVeyraCourseListWidget& widget, const QStringList& titles)
    {
        QTableView* table = widget.tableView();
        table->clearSelection();
        for (int row = 0; row < widget.proxy().rowCount(); ++row) {
            // Select without Clear adds each row to those already picked, and Rows extends the one
            // index to the full row.
            if (titles.contains(widget.proxy().index(row, 0).data().toString()))
                table->selectionModel()->select(widget.proxy().index(row, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // Call this straight after starting a refresh, with no event processing in between: the spy is
    // made here and would miss a signal that was already emitted, leaving the wait to time out.
    bool waitForList()
    {
        QSignalSpy done(&client, &MVeyraInterface::doneUpdateCourseList);
        return waitFor(done);
    }

private:
    QTranslator m_translator;
};

// --- Model ---------------------------------------------------------------------------

TEST_F(CourseTableFixture, ModelListsActiveAndFutureCoursesWithTheirDatesAndTheDayBeforeTheEnd)
{
    loadThree();
    MVeyraCourseListModel model(client.courses);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 4);
    // The expired course is left out; the service's order stays.
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("Algebra II"));
    EXPECT_EQ(model.index(0, 1).data().toString(), QStringLiteral("9/1/26"));
    // An end at midnight of 1 June is a last day of 31 May.
    EXPECT_EQ(model.index(0, 2).data().toString(), QStringLiteral("5/31/27"));
    // The service's upper-case "FUTURE" is shown as a readable word.
    EXPECT_EQ(model.index(1, 3).data().toString(), QStringLiteral("Future"));
    EXPECT_EQ(model.index(0, 3).data(Qt::UserRole).toInt(), int(MVeyraCourse::Active));
    // The sort value keeps the exact end, midnight of 1 June, although the same cell displays
    // 5/31/27.
    EXPECT_EQ(model.index(0, 2).data(Qt::UserRole).toDateTime(), QDateTime(QDate(2027, 6, 1), QTime(0, 0)));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Last Day"));
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
    // Columns run from 0 to 3, so 4 is the first one past the end.
    EXPECT_FALSE(model.headerData(4, Qt::Horizontal).isValid());
    EXPECT_EQ(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(model.data(model.index(0, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_FALSE(model.data(QModelIndex()).isValid());
    // Three rows make 3 the first invalid row, which gives null and not a stale or wrapped entry.
    EXPECT_EQ(model.courseAt(3), nullptr);
    EXPECT_EQ(model.indexOfCourse(QStringLiteral("c-pre")).row(), 1);
    // The expired course is still in client.courses but has no row, so looking it up gives an
    // invalid index.
    EXPECT_FALSE(model.indexOfCourse(QStringLiteral("c-old")).isValid());
    // Course ids are matched with case, unlike the status text.
    EXPECT_FALSE(model.indexOfCourse(QStringLiteral("C-PRE")).isValid());
}

// One column to sort by and the titles expected from top to bottom. The name becomes part of the
// test's name, so it has to be unique and made of letters and digits.
struct SortCase
{
    const char* name;
    int column;
    QStringList titles;
};

class CourseTableSortTest : public CourseTableFixture, public ::testing::WithParamInterface<SortCase>
{
};

// Sorting goes by the sort values: titles by character code (capitals
// first), dates by time, not by their short text.
TEST_P(CourseTableSortTest, HeaderClickSortsBySortValue)
{
    loadThree();
    MVeyraCourseListWidget widget(client);
    // Sorts through the view, the same path a click on the header takes.
    widget.tableView()->sortByColumn(GetParam().column, Qt::AscendingOrder);
    EXPECT_EQ(shownTitles(widget), GetParam().titles);
}

// In StartDate, sorting the shown text would put "1/10/27" before "8/20/26" and so calculus first;
// by time it comes last. In Title, calculus follows Precalculus because lower-case c has a higher
// code than capital P. In Status, the two future courses are equal and stay in list order.
INSTANTIATE_TEST_SUITE_P(
    Columns, CourseTableSortTest,
    ::testing::Values(SortCase{"Title", 0, {"Algebra II", "Precalculus", "calculus"}},
                      SortCase{"StartDate", 1, {"Precalculus", "Algebra II", "calculus"}},
                      SortCase{"LastDay", 2, {"Precalculus", "calculus", "Algebra II"}},
                      SortCase{"Status", 3, {"Algebra II", "Precalculus", "calculus"}}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST_F(CourseTableFixture, NewTableIsSortedByStartDate)
{
    loadThree();
    MVeyraCourseListWidget widget(client);
    // No sort was asked for here. The list order would begin with Algebra II, so Precalculus on
    // top, starting 20 August, shows that the widget sorts by itself.
    EXPECT_EQ(shownTitles(widget), (QStringList{"Precalculus", "Algebra II", "calculus"}));
}

// A filter text and the titles that should remain, in the default order by start date.
struct FilterCase
{
    const char* name;
    const char* text;
    QStringList titles;
};

class CourseTableFilterTest : public CourseTableFixture, public ::testing::WithParamInterface<FilterCase>
{
};

TEST_P(CourseTableFilterTest, FilterKeepsTitlesContainingTheTextInAnyCase)
{
    loadThree();
    MVeyraCourseListWidget widget(client);
    auto* filter = widget.findChild<QLineEdit*>(QStringLiteral("filter"));
    // Starting from a text that matches nothing makes the next setText a real change in every
    // case. QLineEdit emits no textChanged when the text stays the same, so the "Empty" case would
    // otherwise test nothing.
    filter->setText(QStringLiteral("zzz"));
    QSignalSpy changed(&widget, &MVeyraCourseListWidget::selectionChanged);
    filter->setText(QLatin1String(GetParam().text));
    EXPECT_EQ(shownTitles(widget), GetParam().titles);
    // The signal is due even when the visible rows do not change, as in "NotAPattern", which goes
    // from no rows to no rows.
    EXPECT_GE(changed.count(), 1);
}

// Read as a regular expression, "a.g" would match the "Alg" of Algebra II in any case, so an empty
// result proves that the text is taken literally.
INSTANTIATE_TEST_SUITE_P(
    Texts, CourseTableFilterTest,
    ::testing::Values(FilterCase{"AnyCase", "ALG", {"Algebra II"}},
                      FilterCase{"Inside", "calc", {"Precalculus", "calculus"}},
                      // A fixed string: the dot is no pattern.
                      FilterCase{"NotAPattern", "a.g", {}},
                      FilterCase{"Empty", "", {"Precalculus", "Algebra II", "calculus"}}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

// --- Refresh against the fake ---------------------------------------------------------

TEST_F(CourseTableFixture, TableNeverLoadedAsksForTheListAndWaitsDisabled)
{
    // Scripted before the widget exists, because building the widget is what sends the request.
    service.server.script("GET", kCoursesPath,
                          ScriptedReply::json(200, courseArrayBytes({courseJson("n1", "Statistics", QDate(2026, 9, 1),
                                                                                QDate(2027, 6, 1))})));
    MVeyraCourseListWidget widget(client);
    EXPECT_FALSE(widget.tableView()->isEnabled());
    ASSERT_TRUE(waitForList());
    EXPECT_TRUE(widget.tableView()->isEnabled());
    EXPECT_EQ(shownTitles(widget), QStringList{"Statistics"});
}

TEST_F(CourseTableFixture, ListLoadedWithinADayIsNotAskedForAgain)
{
    loadThree();
    // 23 hours is just inside the one-day limit. The time is taken from the system clock and not
    // from the fixture's standing one.
    client.courses.lastUpdated = QDateTime::currentDateTime().addSecs(-23 * 3600);
    MVeyraCourseListWidget widget(client);
    EXPECT_TRUE(widget.tableView()->isEnabled());
    // Runs the event loop for a moment, so that a request sent by mistake would have time to reach
    // the fake before the count is read.
    QTest::qWait(50);
    EXPECT_TRUE(service.server.requests().isEmpty());
}

TEST_F(CourseTableFixture, RefreshReselectsTheCoursesThatAreStillListed)
{
    loadThree();
    MVeyraCourseListWidget widget(client);
    selectTitles(widget, {"Algebra II", "Precalculus"});
    ASSERT_EQ(widget.selectedCourseIds().size(), 2);
    // The reply still has Algebra II (now renamed) and a new course, but no
    // Precalculus.
    service.server.script("GET", kCoursesPath,
                          ScriptedReply::json(200, courseArrayBytes({
                                                       courseJson("c-alg", "Algebra 2", QDate(2026, 9, 1),
                                                                  QDate(2027, 6, 1)),
                                                       courseJson("c-new", "Trig", QDate(2026, 9, 2),
                                                                  QDate(2027, 6, 1)),
                                                   })));
    // Made after selectTitles, so the selection done by the test itself is not counted.
    QSignalSpy changed(&widget, &MVeyraCourseListWidget::selectionChanged);
    widget.findChild<QToolButton*>(QStringLiteral("refreshButton"))->click();
    // The table is held from the click until the reply, so nobody can change a selection that is
    // about to be restored.
    EXPECT_FALSE(widget.tableView()->isEnabled());
    ASSERT_TRUE(waitForList());
    EXPECT_TRUE(widget.tableView()->isEnabled());
    // The selection is restored by id, not by title or row: c-alg is found again although its
    // title changed, and c-pre is dropped because the reply lacks it.
    EXPECT_EQ(widget.selectedCourseIds(), QStringList{"c-alg"});
    // The selected entry is the record from the new reply, as its new title shows, and not the one
    // selected before.
    EXPECT_EQ(widget.selectedCourses().front()->title, QStringLiteral("Algebra 2"));
    EXPECT_GE(changed.count(), 1);
    EXPECT_TRUE(widget.noticeText().isEmpty());
}

// A reply without any of the selected courses leaves nothing selected, and
// says so: a reader of the selection must not keep the deleted courses.
TEST_F(CourseTableFixture, RefreshWithoutTheSelectedCoursesReportsTheEmptySelection)
{
    loadThree();
    MVeyraCourseListWidget widget(client);
    selectTitles(widget, {"Precalculus"});
    service.server.script("GET", kCoursesPath,
                          ScriptedReply::json(200, courseArrayBytes({courseJson("c-x", "Other", QDate(2026, 9, 1),
                                                                                QDate(2027, 6, 1))})));
    QSignalSpy changed(&widget, &MVeyraCourseListWidget::selectionChanged);
    widget.findChild<QToolButton*>(QStringLiteral("refreshButton"))->click();
    ASSERT_TRUE(waitForList());
    EXPECT_TRUE(widget.selectedCourses().isEmpty());
    EXPECT_GE(changed.count(), 1);
}

// A reply that has to count as a failed refresh.
struct FailureCase
{
    const char* name;
    ScriptedReply reply;
};

class CourseTableFailureTest : public CourseTableFixture, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(CourseTableFailureTest, FailedRefreshShowsTheNoticeAndKeepsTheSelection)
{
    loadThree();
    MVeyraCourseListWidget widget(client);
    // isVisible is true only when the widget's window is shown too, so the notice check below
    // needs this.
    widget.show();
    selectTitles(widget, {"calculus"});
    service.server.script("GET", kCoursesPath, GetParam().reply);
    widget.findChild<QToolButton*>(QStringLiteral("refreshButton"))->click();
    ASSERT_TRUE(waitForList());
    EXPECT_EQ(widget.noticeText(), QStringLiteral("Refresh failed"));
    EXPECT_TRUE(widget.findChild<QLabel*>(QStringLiteral("notice"))->isVisible());
    // The test fires the timer's signal by hand further down, so it checks the timer is running
    // and set to the right length without waiting that long.
    EXPECT_TRUE(widget.noticeTimer().isActive());
    EXPECT_EQ(widget.noticeTimer().interval(), MVeyraCourseListWidget::kNoticeMs);
    EXPECT_EQ(widget.selectedCourseIds(), QStringList{"c-cal"});
    EXPECT_TRUE(widget.tableView()->isEnabled());
    // A failed reply must not empty or shorten the list that was there.
    EXPECT_EQ(widget.model().rowCount(), 3);
    // The timer's end clears it.
    QMetaObject::invokeMethod(const_cast<QTimer*>(&widget.noticeTimer()), "timeout");
    EXPECT_TRUE(widget.noticeText().isEmpty());
}

// The 500 reply carries "[]", which would parse as a list without courses, so the status has to
// decide before the body does. A 204 has no list to read, and "[{" breaks off in the middle of the
// JSON.
INSTANTIATE_TEST_SUITE_P(Replies, CourseTableFailureTest,
                         ::testing::Values(FailureCase{"ServerError", ScriptedReply::json(500, "[]")},
                                           FailureCase{"NoContent", ScriptedReply::json(204, "")},
                                           FailureCase{"NotJson", ScriptedReply::json(200, "[{")}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// With no course the notice would be hidden with the filter; a failure
// still shows.
TEST_F(CourseTableFixture, FailureShowsEvenWithoutCourses)
{
    client.courses.replaceFromJson({});
    MVeyraCourseListWidget widget(client);
    widget.show();
    service.server.script("GET", kCoursesPath, ScriptedReply::json(500, "[]"));
    widget.findChild<QToolButton*>(QStringLiteral("refreshButton"))->click();
    ASSERT_TRUE(waitForList());
    EXPECT_TRUE(widget.findChild<QLabel*>(QStringLiteral("notice"))->isVisible());
    EXPECT_EQ(widget.noticeText(), QStringLiteral("Refresh failed"));
}

// --- "Create your first course" and the new-course request ------------------------------

// Fills and accepts the create-course dialog once it is shown.
void acceptNewCourseSoon(const QString& title, int durationIndex)
{
    // Call this before the click or key that opens the dialog. The zero timer is queued now and
    // fires once events are processed with the dialog open, when it is the active modal widget. If
    // no such dialog is up, the assertion fails and the rest is skipped.
    QTimer::singleShot(0, [title, durationIndex] {
        auto* dialog = qobject_cast<MVeyraAddCourseDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("title"))->setText(title);
        dialog->findChild<QComboBox*>(QStringLiteral("duration"))->setCurrentIndex(durationIndex);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
}

TEST_F(CourseTableFixture, WithoutCoursesOnlyTheFirstCourseLinkShows)
{
    // The only course is archived, which counts as having none to list, so the link shows although
    // client.courses is not empty.
    client.courses.replaceFromJson(
        QJsonArray{courseJson("c-old", "Old", QDate(2025, 1, 5), QDate(2025, 6, 1), "ARCHIVED")});
    MVeyraCourseListWidget widget(client);
    widget.show();
    EXPECT_TRUE(widget.findChild<QLabel*>(QStringLiteral("addFirstClassLabel"))->isVisible());
    EXPECT_FALSE(widget.findChild<QLineEdit*>(QStringLiteral("filter"))->isVisible());
    EXPECT_FALSE(widget.findChild<QLabel*>(QStringLiteral("notice"))->isVisible());
    // Both buttons stay, since creating or fetching a course is the way out of the empty state.
    EXPECT_TRUE(widget.findChild<QToolButton*>(QStringLiteral("newCourseButton"))->isVisible());
    EXPECT_TRUE(widget.findChild<QToolButton*>(QStringLiteral("refreshButton"))->isVisible());
}

// One way of opening the dialog from the first-course label.
struct OpenCase
{
    const char* name;
    int key; // 0: the link
};

class CourseTableFirstCourseTest : public CourseTableFixture, public ::testing::WithParamInterface<OpenCase>
{
};

// The link, Return or Space on it open the dialog; the accepted course is
// asked for and listed, and the selection made before is kept.
TEST_P(CourseTableFirstCourseTest, LinkOrKeyCreatesTheCourse)
{
    client.courses.replaceFromJson({});
    MVeyraCourseListWidget widget(client);
    widget.show();
    service.server.script("POST", "/faculty_/orvantaaddcourse",
                          ScriptedReply::json(201, QJsonDocument(courseJson("n9", "Period 5", QDate(2027, 1, 4),
                                                                            QDate(2027, 7, 5), "FUTURE"))
                                                       .toJson(QJsonDocument::Compact)));
    // The spy and the dialog helper are both set up before the label is activated, because opening
    // the dialog starts the sequence that they have to catch.
    QSignalSpy added(&client, &MVeyraInterface::doneAddCourse);
    acceptNewCourseSoon(QStringLiteral("Period 5"), 1);
    auto* label = widget.findChild<QLabel*>(QStringLiteral("addFirstClassLabel"));
    if (GetParam().key == 0)
        Q_EMIT label->linkActivated(QStringLiteral("1"));
    else
        QTest::keyClick(label, static_cast<Qt::Key>(GetParam().key));
    ASSERT_TRUE(waitFor(added));
    EXPECT_TRUE(added.front().at(0).toBool());
    ASSERT_FALSE(service.jsonBodies.isEmpty());
    EXPECT_EQ(service.jsonBodies.back().value(QLatin1String("title")).toString(), QStringLiteral("Period 5"));
    // Index 1 of the duration box stands for two semesters: the number sent is the index plus one.
    EXPECT_EQ(service.jsonBodies.back().value(QLatin1String("numSemesters")).toInt(), 2);
    // The row is there as soon as doneAddCourse arrives, with no reply for a list request scripted
    // by the test.
    EXPECT_EQ(shownTitles(widget), QStringList{"Period 5"});
    // The label and the filter change places once there is a course to list.
    EXPECT_FALSE(label->isVisible());
    EXPECT_TRUE(widget.findChild<QLineEdit*>(QStringLiteral("filter"))->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ways, CourseTableFirstCourseTest,
                         ::testing::Values(OpenCase{"Link", 0}, OpenCase{"Return", Qt::Key_Return},
                                           OpenCase{"Space", Qt::Key_Space}),
                         [](const ::testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

TEST_F(CourseTableFixture, FailedNewCourseSaysAddCourseFailed)
{
    loadThree();
    MVeyraCourseListWidget widget(client);
    widget.show();
    service.server.script("POST", "/faculty_/orvantaaddcourse", ScriptedReply::json(500, "{}"));
    QSignalSpy added(&client, &MVeyraInterface::doneAddCourse);
    acceptNewCourseSoon(QStringLiteral("Period 6"), 0);
    widget.findChild<QToolButton*>(QStringLiteral("newCourseButton"))->click();
    // A new-course request does not hold the table.
    EXPECT_TRUE(widget.tableView()->isEnabled());
    ASSERT_TRUE(waitFor(added));
    EXPECT_EQ(widget.noticeText(), QStringLiteral("Add course failed"));
    // The course that could not be created leaves no row behind.
    EXPECT_EQ(widget.model().rowCount(), 3);
}

// --- Create-course dialog ----------------------------------------------------------------

struct DurationCase
{
    const char* name;
    QDate start;
    int semesters;
    const char* text;
};

class AddCourseDurationTest : public CourseTableFixture, public ::testing::WithParamInterface<DurationCase>
{
};

// The same text is checked by way of the dialog and of the static function, so the two cannot
// drift apart.
TEST_P(AddCourseDurationTest, SummarySaysTheLastDayAndTheSeats)
{
    const DurationCase& c = GetParam();
    client.courses.replaceFromJson({});
    MVeyraAddCourseDlg dialog(client.courses, nullptr, c.start);
    // The box lists one semester first, so the index is the number of semesters less one.
    dialog.findChild<QComboBox*>(QStringLiteral("duration"))->setCurrentIndex(c.semesters - 1);
    EXPECT_EQ(dialog.summaryText(), QString::fromUtf8(c.text));
    EXPECT_EQ(MVeyraAddCourseDlg::durationText(c.start, c.semesters), QString::fromUtf8(c.text));
}

// A semester is 182 days with the start day counted. From 1 February 2027, 181 days on is 1
// August, and two semesters end 363 days on, on 30 January 2028, not after a calendar year. From
// 20 December 2027 the 181 days include 29 February, which gives 18 June 2028.
INSTANTIATE_TEST_SUITE_P(
    Starts, AddCourseDurationTest,
    ::testing::Values(
        DurationCase{"OneSemesterFromFebruary", QDate(2027, 2, 1), 1, "Course good through 8/1/27.  Requires 1 seat/student."},
        DurationCase{"TwoSemestersFromFebruary", QDate(2027, 2, 1), 2,
                     "Course good through 1/30/28.  Requires 2 seats/student."},
        // Across the end of a leap February.
        DurationCase{"OneSemesterOverLeapDay", QDate(2027, 12, 20), 1,
                     "Course good through 6/18/28.  Requires 1 seat/student."},
        DurationCase{"TwoSemestersFromAugust", QDate(2026, 8, 24), 2,
                     "Course good through 8/22/27.  Requires 2 seats/student."}),
    [](const ::testing::TestParamInfo<DurationCase>& info) { return std::string(info.param.name); });

TEST_F(CourseTableFixture, ChangingStartOrDurationUpdatesTheSummary)
{
    client.courses.replaceFromJson({});
    MVeyraAddCourseDlg dialog(client.courses, nullptr, QDate(2027, 1, 1));
    dialog.findChild<QDateEdit*>(QStringLiteral("startDate"))->setDate(QDate(2027, 2, 1));
    // Only the start was changed, so the single seat shows that a new dialog begins with one
    // semester.
    EXPECT_EQ(dialog.summaryText(), QStringLiteral("Course good through 8/1/27.  Requires 1 seat/student."));
    dialog.findChild<QComboBox*>(QStringLiteral("duration"))->setCurrentIndex(1);
    EXPECT_EQ(dialog.summaryText(), QStringLiteral("Course good through 1/30/28.  Requires 2 seats/student."));
}

TEST_F(CourseTableFixture, StartDateRangesFromTodayToAYearLater)
{
    client.courses.replaceFromJson({});
    // The last argument plays the part of today, which keeps the range independent of the day the
    // test runs.
    MVeyraAddCourseDlg dialog(client.courses, nullptr, QDate(2026, 3, 2));
    auto* start = dialog.findChild<QDateEdit*>(QStringLiteral("startDate"));
    EXPECT_EQ(start->date(), QDate(2026, 3, 2));
    start->setDate(QDate(2028, 1, 1));
    // A date past the range is pulled back to its end, one year after the start, and one before it
    // is moved up to today, as the last check shows.
    EXPECT_EQ(start->date(), QDate(2027, 3, 2));
    start->setDate(QDate(2026, 1, 1));
    EXPECT_EQ(start->date(), QDate(2026, 3, 2));
}

TEST_F(CourseTableFixture, OkNeedsATitleAndAcceptanceReadsTheChoices)
{
    loadThree();
    MVeyraAddCourseDlg dialog(client.courses, nullptr, QDate(2026, 3, 2));
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    auto* title = dialog.findChild<QLineEdit*>(QStringLiteral("title"));
    auto* clone = dialog.findChild<QComboBox*>(QStringLiteral("cloneComboBox"));
    EXPECT_FALSE(ok->isEnabled());
    title->setText(QStringLiteral("Period 1"));
    EXPECT_TRUE(ok->isEnabled());
    title->clear();
    // Clearing the title has to disable OK again; enabling it once is not enough.
    EXPECT_FALSE(ok->isEnabled());
    title->setText(QStringLiteral("Period 1"));

    // Every valid course, expired ones too, sorted by title ignoring case.
    ASSERT_EQ(clone->count(), 5);
    EXPECT_EQ(clone->itemText(0), QStringLiteral("None"));
    EXPECT_EQ(clone->itemText(1), QStringLiteral("Algebra II"));
    EXPECT_EQ(clone->itemText(2), QStringLiteral("calculus"));
    EXPECT_EQ(clone->itemText(3), QStringLiteral("Old Geometry"));
    clone->setCurrentIndex(3);
    dialog.findChild<QComboBox*>(QStringLiteral("duration"))->setCurrentIndex(1);
    // The public fields checked below are read after this click, since accepting is what carries
    // the choices over into them.
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.title, QStringLiteral("Period 1"));
    EXPECT_EQ(dialog.startDate, QDate(2026, 3, 2));
    EXPECT_EQ(dialog.numSemesters, 2);
    // Entry 3 is Old Geometry, so an expired course can be cloned, and the field holds its id and
    // not its title.
    EXPECT_EQ(dialog.cloneFrom, QStringLiteral("c-old"));
}

TEST_F(CourseTableFixture, NoCourseToCloneDisablesTheCloneChoice)
{
    client.courses.replaceFromJson({});
    MVeyraAddCourseDlg dialog(client.courses, nullptr, QDate(2026, 3, 2));
    EXPECT_FALSE(dialog.findChild<QComboBox*>(QStringLiteral("cloneComboBox"))->isEnabled());
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("cloneLabel"))->isEnabled());
    dialog.findChild<QLineEdit*>(QStringLiteral("title"))->setText(QStringLiteral("P"));
    // Accepts directly, without the OK button, to check the values left when no clone choice was
    // possible: an empty id and one semester.
    dialog.accept();
    EXPECT_TRUE(dialog.cloneFrom.isEmpty());
    EXPECT_EQ(dialog.numSemesters, 1);
}

// Pictures to look at; they also show the dialog draws at all.
TEST_F(CourseTableFixture, CreateCourseDialogGrabsToPng)
{
    loadThree();
    MVeyraAddCourseDlg dialog(client.courses, nullptr, QDate(2027, 2, 1));
    dialog.findChild<QLineEdit*>(QStringLiteral("title"))->setText(QStringLiteral("Period 2 Precalculus"));
    dialog.show();
    const QPixmap picture = dialog.grab();
    EXPECT_FALSE(picture.isNull());
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    // Without the environment variable nothing is written, and the test only checks that the
    // dialog can be drawn.
    if (!folder.isEmpty()) {
        EXPECT_TRUE(picture.save(folder + QStringLiteral("/create-course.png")));
    }
}

} // namespace veyracoursetabletest

namespace veyracoursetabletest {

// The application's palette dark for as long as it lives.
class CourseTableDarkScope
{
public:
    CourseTableDarkScope() : m_saved(QApplication::palette())
    {
        // Starts from the current palette and changes just the window and its text, which is
        // enough for isDarkMode to report dark.
        QPalette dark = m_saved;
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        QApplication::setPalette(dark);
    }
    // Restoring in the destructor also covers a test that leaves early on a failed ASSERT, so a
    // dark palette does not carry over into later tests.
    ~CourseTableDarkScope() { QApplication::setPalette(m_saved); }
    // A copy would restore the palette a second time, at the end of its own life, so copying is
    // ruled out.
    CourseTableDarkScope(const CourseTableDarkScope&) = delete;
    CourseTableDarkScope& operator=(const CourseTableDarkScope&) = delete;

private:
    QPalette m_saved;
};

// Brings icons to one size and one pixel format, so that comparing two images compares their
// pixels.
QImage courseTableIconImage(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A scheme change while the table is open turns the notice tomato and the
// buttons to their dark pictures, and back.
TEST_F(CourseTableFixture, DarkSchemeRecoloursTheNoticeAndTheButtons)
{
    loadThree();
    MVeyraCourseListWidget widget(client);
    widget.show();
    auto* notice = widget.findChild<QLabel*>(QStringLiteral("notice"));
    auto* refresh = widget.findChild<QToolButton*>(QStringLiteral("refreshButton"));
    // Taken before the palette changes, as the reference for both the dark check and the way back.
    const QImage light = courseTableIconImage(refresh->icon());
    EXPECT_EQ(notice->styleSheet(), QStringLiteral("color:red"));
    {
        CourseTableDarkScope dark;
        // Lets the open widgets handle the palette change before their colours and icons are read;
        // the same is done after the scope ends.
        QCoreApplication::processEvents();
        ASSERT_TRUE(MGlobalObject::isDarkMode());
        EXPECT_EQ(notice->styleSheet(), QStringLiteral("color:tomato"));
        EXPECT_EQ(courseTableIconImage(refresh->icon()),
                  courseTableIconImage(QIcon(QStringLiteral(":/res/Toolbar/Refresh Dark.svg"))));
        // Guards against the two pictures being equal, in which case the check above would pass
        // without any switch.
        EXPECT_NE(courseTableIconImage(refresh->icon()), light);
        // This dialog is built while the palette is already dark, so it checks the colour chosen
        // at construction, whereas the table has to follow a change while open.
        MVeyraAddCourseDlg dialog(client.courses, nullptr, QDate(2027, 2, 1));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("summaryLabel"))->styleSheet(),
                  QStringLiteral("color:lightblue"));
        const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
        if (!folder.isEmpty()) {
            EXPECT_TRUE(widget.grab().save(folder + QStringLiteral("/course-table-dark.png")));
        }
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(notice->styleSheet(), QStringLiteral("color:red"));
    EXPECT_EQ(courseTableIconImage(refresh->icon()), light);
}

} // namespace veyracoursetabletest
