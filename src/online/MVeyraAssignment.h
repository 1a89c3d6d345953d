#pragma once

#include "online/MExportToVeyraThreadController.h"
#include "online/MVeyraAssignmentOptions.h"
#include "online/MVeyraImage.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class MDocument;
class MVeyraQuestionSetExport;
class QWidget;

// A course the assignment goes to, copied when the teacher accepts the
// posting options: the client's course list may be reloaded or cleared by
// a sign-out before the assignment is written, and the copy outlives it.
struct MVeyraSelectedCourse
{
    QString courseId;
    QString title;
};

// One post of the open document to the online assignment service: its
// heading, one record per question set in document order (filled by the
// export), the posting options, the chosen courses and dates, the images
// by hash and the identity table that finds repeated problems.
class MVeyraAssignment : public QObject
{
    Q_OBJECT

public:
    // One set record per question set and one export job per question; the
    // questions are copied for the export at once, so the document may go on
    // being drawn while the export runs.
    explicit MVeyraAssignment(const MDocument& document);
    ~MVeyraAssignment() override;

    // Runs the export under its modal progress dialog, with symbols drawn in
    // the text font so that the service's images need no symbol font. False,
    // after a warning over `parent`, when a question could not be exported.
    bool exportQuestions(QWidget* parent);
    // Empty when the export succeeded; else what went wrong, for the user.
    QString exportErrorText() const;

    // Rebuilds the identity table (question numbers 1, 2, ... over the
    // whole assignment) and lists each group of repeated problems as
    // "{2, 7}".
    void findIdenticalQuestions();
    const QStringList& identicalGroups() const { return m_identicalGroups; }
    const QHash<QByteArray, QList<int>>& identities() const { return m_identities; }
    // The numbers of the questions that can only be asked as free response.
    QStringList freeResponseOnlyQuestions() const;

    // Fills the image table afresh from every question and additional
    // question: one image per distinct hash.
    void registerImages();
    const MVeyraImageTable& images() const { return m_images; }

    // The "Assignment" object the service receives.
    QJsonObject toJson() const;

    MExportToVeyraThreadController& exportController() { return m_controller; }
    const std::vector<std::unique_ptr<MVeyraQuestionSetExport>>& sets() const { return m_sets; }

    QString title;
    QString subtitle;
    MVeyraAssignmentOptions options;
    QList<MVeyraSelectedCourse> courses;
    // Invalid when not set.
    QDateTime start;
    QDateTime due;

private:
    std::vector<std::unique_ptr<MVeyraQuestionSetExport>> m_sets;
    MExportToVeyraThreadController m_controller;
    MVeyraImageTable m_images;
    QHash<QByteArray, QList<int>> m_identities;
    QStringList m_identicalGroups;
};
