#pragma once

#include "view/MFixedSizeDialog.h"

#include <QDate>
#include <QString>

#include <memory>

class MSystemWatcher;
class MVeyraCourseList;

// "Create New Course": the title, start date, length in semesters and the
// course to copy from, of a course the online service is then asked to
// create. A line below the choices says when the course ends and how many
// seats per student it takes.
class MVeyraAddCourseDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    // A semester on the service is 26 weeks.
    static constexpr int kDaysPerSemester = 26 * 7;

    // The courses offered to clone from are the list's valid ones. The
    // start may be chosen from today (the system's date when null) to a
    // year later.
    explicit MVeyraAddCourseDlg(const MVeyraCourseList& courses, QWidget* parent = nullptr, QDate today = {});
    ~MVeyraAddCourseDlg() override;

    // The last day of a course: the start plus 26 weeks per semester, less
    // one day.
    static QDate lastDay(const QDate& start, int semesters);
    // "Course good through <last day>.  Requires <n seats/student>." with
    // the last day in the locale's short date format.
    static QString durationText(const QDate& start, int semesters);

    QString summaryText() const;

    // Read after an accepted run.
    QString title;
    QDate startDate;
    int numSemesters = 1;
    // A course id, or empty for a course of its own.
    QString cloneFrom;

public Q_SLOTS:
    void on_MVeyraAddCourseDlg_accepted();
    void on_title_textChanged(const QString& text);
    void updateDurationText();
    void setColors();

private:
    struct Form;

    std::unique_ptr<Form> form;
    MSystemWatcher* m_watcher = nullptr;
};
