#pragma once

#include "online/MVeyraAssignment.h"
#include "online/MVeyraAssignmentOptions.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class MVeyraCourse;
class MVeyraCourseListWidget;
class MVeyraInterface;
class QPushButton;

// "Post Assignment": how the assignment behaves on the online service
// (same or different questions, additional questions, delayed choices,
// hidden answers) and where it goes (the courses, the start and due
// date-times). The post button is enabled only while the dates fit every
// selected course.
//
// Use: build it over the client, exec it, and when accepted read the
// choices (or applyTo the assignment). The selected courses are copied at
// acceptance, so a course reload or a sign-out afterwards leaves them
// intact.
class MVeyraAssignmentOptionsDlg : public QDialog
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    // The clock gives "now" for the due-date presets; the local system
    // clock when empty.
    explicit MVeyraAssignmentOptionsDlg(MVeyraInterface& client, QWidget* parent = nullptr, Clock clock = {});
    ~MVeyraAssignmentOptionsDlg() override;

    // Taken on acceptance; before it, the defaults and invalid dates.
    const MVeyraAssignmentOptions& options() const { return m_options; }
    // Invalid when the dates were not set.
    QDateTime start() const { return m_start; }
    QDateTime due() const { return m_due; }
    // Copies of the ids and titles of the courses selected at acceptance.
    const QList<MVeyraSelectedCourse>& selectedCourses() const { return m_acceptedCourses; }
    // Hands the accepted choices to the assignment.
    void applyTo(MVeyraAssignment& assignment) const;

    // Without a set that can generate additional questions, the
    // different-questions and additional-questions choices are off limits.
    void setAdditionalQuestionsAvailable(bool available);

    // The texts the date check shows; also the tests' view of the dialog.
    QString errorText() const;
    QString summaryText() const;
    QString detailText() const { return m_detailText; }
    bool postEnabled() const;
    MVeyraCourseListWidget* coursesWidget() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    void on_MVeyraAssignmentOptionsDlg_accepted();
    void updateNextBackButton();
    void selectedCoursesChanged();
    void nextBackButtonClicked();
    void updatePostButton();
    void on_errorMsg_linkActivated(const QString& link);
    void on_dueIn30Min_clicked();
    void on_dueTomorrow_clicked();
    void on_dueFriday_clicked();
    void updateColors(int scheme);

private:
    struct Form;

    QDateTime now() const;
    void setPresetDates(const QDateTime& start, const QDateTime& due);
    // The message for dates that conflict with the selected courses; empty
    // when none does.
    QString dateConflictMessage(const QDateTime& start, const QDateTime& due);

    QDateTime m_start;
    QDateTime m_due;
    MVeyraAssignmentOptions m_options;
    std::unique_ptr<Form> form;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_postButton = nullptr;
    // Points into the client's list only while the dialog runs; acceptance
    // copies what it needs.
    QList<MVeyraCourse*> m_selectedCourses;
    QList<MVeyraSelectedCourse> m_acceptedCourses;
    QString m_detailText;
    Clock m_clock;
};
