#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// One course of the teacher on the online assignment service, as the
// service describes it in its course list.
class MVeyraCourse
{
public:
    enum Status : int {
        Active = 0,
        Future = 1,
        Archived = 2,
        Expired = 3,
        Deleted = 4,
        Unknown = 5,
    };

    MVeyraCourse() = default;
    // Reads the keys that are present; absent ones leave their field empty.
    explicit MVeyraCourse(const QJsonObject& object);

    bool isValid() const { return !courseId.isEmpty() && !title.isEmpty(); }
    bool isActiveOrFuture() const { return status == Active || status == Future; }

    // The word the course table shows for a status (not translated).
    static QString courseStatusText(Status status);
    // The status a "courseStatus" text names, ignoring letter case.
    static Status statusFromText(const QString& text);

    QString courseId;
    QString title;
    QDateTime expirationDate;
    QDateTime startDate;
    QByteArray teacherId;
    Status status = Unknown;
};

// The courses the client keeps, in the order the service sent them (new
// courses appended), with the time of their last full load.
class MVeyraCourseList
{
public:
    MVeyraCourseList() = default;
    ~MVeyraCourseList();
    MVeyraCourseList(const MVeyraCourseList&) = delete;
    MVeyraCourseList& operator=(const MVeyraCourseList&) = delete;

    // The courses of the array in its order (an element that is not an
    // object gives an empty course); loaded now.
    void replaceFromJson(const QJsonArray& array);
    // Appends the course; the load time stays.
    void addFromJson(const QJsonObject& object);
    // No courses, never loaded.
    void clear();

    // Minutes since the last full load; a list never loaded counts from
    // 5 January 1970, so it is always older than a day.
    double minutesSinceUpdate() const;
    // The valid courses sorted by title ignoring letter case; equal titles
    // keep the service's order. The list keeps owning them.
    QList<MVeyraCourse*> validCoursesByTitle() const;
    QList<MVeyraCourse*> activeOrFutureCourses() const;

    QList<MVeyraCourse*> courses; // owned
    QDateTime lastUpdated;
};
