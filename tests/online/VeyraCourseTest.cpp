/*
 * Checks how single courses and course lists are read from JSON. Small literals are parsed into Qt
 * JSON values and handed to the MVeyraCourse constructor or to MVeyraCourseList::replaceFromJson,
 * and the resulting fields, filtered views and update time are compared. Status reading runs from
 * a table of cases. The other tests build their own courses or list, so no state passes between
 * tests and they can run in any order.
 */
#include "online/MVeyraCourse.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace veyracoursetest {

// A literal that does not parse, or that holds an array, gives an empty object here and no error,
// so a slip in a test's JSON shows up as a course whose fields are all absent.
QJsonObject objectOf(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// The shown text belongs to the expected status and not to the input, so the row for "PAUSED"
// expects "Unknown".
struct StatusCase
{
    const char* json;
    MVeyraCourse::Status status;
    const char* shown;
};

class VeyraCourseStatusTest : public ::testing::TestWithParam<StatusCase>
{
};

TEST_P(VeyraCourseStatusTest, StatusTextIsReadIgnoringLetterCase)
{
    const StatusCase& c = GetParam();
    const MVeyraCourse course(objectOf(c.json));
    EXPECT_EQ(course.status, c.status);
    EXPECT_EQ(MVeyraCourse::courseStatusText(course.status), QString::fromLatin1(c.shown));
    // The expectation is worked out from the row's status, so a new row checks this predicate too
    // without another column.
    EXPECT_EQ(course.isActiveOrFuture(), c.status == MVeyraCourse::Active || c.status == MVeyraCourse::Future);
}

// The last four rows must all read as Unknown: a word that is no status, a known word behind a
// space (nothing is trimmed), a number instead of text, and a missing key.
INSTANTIATE_TEST_SUITE_P(Statuses, VeyraCourseStatusTest,
                         ::testing::Values(StatusCase{R"({"courseStatus":"active"})", MVeyraCourse::Active, "Active"},
                                           StatusCase{R"({"courseStatus":"Future"})", MVeyraCourse::Future, "Future"},
                                           StatusCase{R"({"courseStatus":"ARCHIVED"})", MVeyraCourse::Archived,
                                                      "Archived"},
                                           StatusCase{R"({"courseStatus":"expired"})", MVeyraCourse::Expired,
                                                      "Expired"},
                                           StatusCase{R"({"courseStatus":"DeLeTeD"})", MVeyraCourse::Deleted,
                                                      "Deleted"},
                                           StatusCase{R"({"courseStatus":"PAUSED"})", MVeyraCourse::Unknown,
                                                      "Unknown"},
                                           StatusCase{R"({"courseStatus":" ACTIVE"})", MVeyraCourse::Unknown,
                                                      "Unknown"},
                                           StatusCase{R"({"courseStatus":1})", MVeyraCourse::Unknown, "Unknown"},
                                           StatusCase{R"({})", MVeyraCourse::Unknown, "Unknown"}));

TEST(VeyraCourseTest, FieldsAreReadFromTheirKeysAndAbsentOnesStayEmpty)
{
    const MVeyraCourse full(objectOf(R"({"courseId":"c-1","title":"Algebra II","teacherId":"0aff10",)"
                                     R"("startDate":1756000000000,"expirationDate":1.7712e12})"));
    EXPECT_EQ(full.courseId, QStringLiteral("c-1"));
    EXPECT_EQ(full.title, QStringLiteral("Algebra II"));
    // Hex text becomes raw bytes, two digits to a byte: "0aff10" gives three.
    EXPECT_EQ(full.teacherId, QByteArray("\x0a\xff\x10", 3));
    EXPECT_EQ(full.startDate.toMSecsSinceEpoch(), 1756000000000LL);
    // A number written with an exponent is read like any other: 1.7712e12 is 1771200000000
    // milliseconds.
    EXPECT_EQ(full.expirationDate.toMSecsSinceEpoch(), 1771200000000LL);
    EXPECT_TRUE(full.isValid());

    // A title does not make a course valid without an id. Absent dates must be invalid, not the
    // epoch that a default of 0 would give.
    const MVeyraCourse bare(objectOf(R"({"title":"No id"})"));
    EXPECT_FALSE(bare.isValid());
    EXPECT_TRUE(bare.teacherId.isEmpty());
    EXPECT_FALSE(bare.startDate.isValid());
    EXPECT_FALSE(bare.expirationDate.isValid());
}

// A date far outside any calendar would overflow the conversion to whole
// milliseconds: it reads as no date.
TEST(VeyraCourseTest, DatesBeyondAnyCalendarReadAsNoDate)
{
    // Both signs are tried, since an upper limit alone would let -1e300 through.
    const MVeyraCourse course(objectOf(R"({"startDate":1e300,"expirationDate":-1e300})"));
    EXPECT_FALSE(course.startDate.isValid());
    EXPECT_FALSE(course.expirationDate.isValid());
}

TEST(VeyraCourseTest, CloneSourcesAreTheValidCoursesByTitleIgnoringCaseInTheServiceOrder)
{
    MVeyraCourseList list;
    // "Alpha" and "alpha" are equal when case is ignored, so 2 stays before 3 as in the reply, and
    // "beta" comes last. "Aardvark" would lead but has an empty id and is left out.
    list.replaceFromJson(QJsonDocument::fromJson(R"([{"courseId":"1","title":"beta"},)"
                                                 R"({"courseId":"2","title":"Alpha"},)"
                                                 R"({"courseId":"","title":"Aardvark"},)"
                                                 R"({"courseId":"3","title":"alpha"}])")
                             .array());
    QStringList order;
    for (const MVeyraCourse* course : list.validCoursesByTitle())
        order << course->courseId;
    EXPECT_EQ(order, (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")}));
    // The view filters and sorts without touching the list, which still holds the course with no
    // id.
    EXPECT_EQ(list.courses.size(), 4);
}

TEST(VeyraCourseTest, ActiveOrFutureCoursesKeepTheListOrderAndIncludeInvalidOnes)
{
    MVeyraCourseList list;
    // Only the status decides here: the third course has no id and is kept, while the unknown and
    // the archived one drop out.
    list.replaceFromJson(QJsonDocument::fromJson(R"([{"courseId":"1","courseStatus":"FUTURE"},)"
                                                 R"({"courseId":"2","courseStatus":"nonsense"},)"
                                                 R"({"title":"untitled id","courseStatus":"active"},)"
                                                 R"({"courseId":"4","courseStatus":"archived"}])")
                             .array());
    const QList<MVeyraCourse*> shown = list.activeOrFutureCourses();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0]->courseId, QStringLiteral("1"));
    EXPECT_EQ(shown[1]->title, QStringLiteral("untitled id"));
}

TEST(VeyraCourseTest, ListNeverLoadedOrClearedIsOlderThanADay)
{
    MVeyraCourseList list;
    // 1440 minutes are one day, so a list with no load time counts as stale.
    EXPECT_GT(list.minutesSinceUpdate(), 1440.0);
    // The bare number is no course object but still takes a place in the list, as a course with an
    // empty id.
    list.replaceFromJson(QJsonArray{1, QJsonObject{{QStringLiteral("courseId"), QStringLiteral("x")}}});
    EXPECT_LT(list.minutesSinceUpdate(), 1.0);
    ASSERT_EQ(list.courses.size(), 2);
    EXPECT_TRUE(list.courses[0]->courseId.isEmpty());
    // Adding one course must not make the whole list look freshly loaded, so the load time has to
    // stay as it was.
    const QDateTime loaded = list.lastUpdated;
    list.addFromJson(QJsonObject{{QStringLiteral("courseId"), QStringLiteral("y")}});
    EXPECT_EQ(list.lastUpdated, loaded);
    EXPECT_EQ(list.courses.size(), 3);
    list.clear();
    EXPECT_TRUE(list.courses.isEmpty());
    EXPECT_GT(list.minutesSinceUpdate(), 1440.0);
}

} // namespace veyracoursetest
