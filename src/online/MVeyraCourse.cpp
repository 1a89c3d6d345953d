/*
 * Turns the service's JSON into course objects and keeps them in a list that owns them. A full
 * load deletes the old objects and stamps the time, while a single added course is only appended.
 * The filtered and sorted lists handed out hold the same bare pointers, so they are good only
 * until the next full load, clear or destruction of the list.
 */
#include "online/MVeyraCourse.h"

#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace {

// Milliseconds since the epoch as a date; a value that is not a finite
// number within the range of dates Qt can hold gives a null date instead of
// an overflowing conversion.
QDateTime dateFromMilliseconds(const QJsonValue& value)
{
    const double milliseconds = value.toDouble(std::nan(""));
    // About 292 000 years either way of 1970: far beyond any course.
    constexpr double limit = 9.0e18;
    // The limit stays below the largest qint64, about 9.22e18, which keeps the cast below defined.
    // NaN needs isfinite, as its comparison with the limit is false.
    if (!std::isfinite(milliseconds) || std::fabs(milliseconds) > limit)
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(milliseconds), Qt::UTC);
}

} // namespace

MVeyraCourse::MVeyraCourse(const QJsonObject& object)
{
    if (object.contains(QLatin1String("courseId")))
        courseId = object.value(QLatin1String("courseId")).toString();
    if (object.contains(QLatin1String("title")))
        title = object.value(QLatin1String("title")).toString();
    if (object.contains(QLatin1String("teacherId")))
        teacherId = QByteArray::fromHex(object.value(QLatin1String("teacherId")).toString().toLatin1());
    if (object.contains(QLatin1String("expirationDate")))
        expirationDate = dateFromMilliseconds(object.value(QLatin1String("expirationDate")));
    if (object.contains(QLatin1String("startDate")))
        startDate = dateFromMilliseconds(object.value(QLatin1String("startDate")));
    // Needs no check for the key: an absent one reads as empty text, which gives Unknown.
    status = statusFromText(object.value(QLatin1String("courseStatus")).toString());
}

QString MVeyraCourse::courseStatusText(Status status)
{
    switch (status) {
    case Active:
        return QStringLiteral("Active");
    case Future:
        return QStringLiteral("Future");
    case Archived:
        return QStringLiteral("Archived");
    case Expired:
        return QStringLiteral("Expired");
    case Deleted:
        return QStringLiteral("Deleted");
    case Unknown:
        break;
    }
    return QStringLiteral("Unknown");
}

// The whole word must match: "active" gives Active, while "active " with a trailing space gives
// Unknown.
MVeyraCourse::Status MVeyraCourse::statusFromText(const QString& text)
{
    static const std::pair<const char*, Status> words[] = {
        {"DELETED", Deleted}, {"EXPIRED", Expired}, {"ACTIVE", Active}, {"FUTURE", Future}, {"ARCHIVED", Archived},
    };
    for (const auto& [word, value] : words) {
        if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return value;
    }
    return Unknown;
}

MVeyraCourseList::~MVeyraCourseList()
{
    qDeleteAll(courses);
}

void MVeyraCourseList::replaceFromJson(const QJsonArray& array)
{
    qDeleteAll(courses);
    courses.clear();
    for (const QJsonValue& element : array)
        courses.append(new MVeyraCourse(element.toObject()));
    // An empty array counts as a load as well.
    lastUpdated = QDateTime::currentDateTime();
}

void MVeyraCourseList::addFromJson(const QJsonObject& object)
{
    courses.append(new MVeyraCourse(object));
}

void MVeyraCourseList::clear()
{
    qDeleteAll(courses);
    courses.clear();
    lastUpdated = QDateTime();
}

double MVeyraCourseList::minutesSinceUpdate() const
{
    const QDateTime now = QDateTime::currentDateTime();
    // secsTo returns 0 for an invalid date, so without this substitute a list never loaded would
    // look freshly updated.
    const QDateTime from = lastUpdated.isValid() ? lastUpdated : QDateTime(QDate(1970, 1, 5), QTime(1, 0));
    return double(from.secsTo(now)) / 60.0;
}

QList<MVeyraCourse*> MVeyraCourseList::validCoursesByTitle() const
{
    QList<MVeyraCourse*> valid;
    for (MVeyraCourse* course : courses) {
        if (course->isValid())
            valid.append(course);
    }
    std::stable_sort(valid.begin(), valid.end(), [](const MVeyraCourse* a, const MVeyraCourse* b) {
        // Must stay a strict less-than, as the sort requires; "algebra" and "Algebra" then count
        // as equal and keep their order.
        return a->title.compare(b->title, Qt::CaseInsensitive) < 0;
    });
    return valid;
}

// Tests the status alone, so a course without a title can be among the results.
QList<MVeyraCourse*> MVeyraCourseList::activeOrFutureCourses() const
{
    QList<MVeyraCourse*> result;
    for (MVeyraCourse* course : courses) {
        if (course->isActiveOrFuture())
            result.append(course);
    }
    return result;
}
