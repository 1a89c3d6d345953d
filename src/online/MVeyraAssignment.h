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
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class MDocument;
class MPostVeyraAssignmentTask;
class MVeyraInterface;
class MVeyraQuestionSetExport;
class QWidget;
class MVeyraAssignment;

// The steps of a post that talk to the teacher, one function each, so that
// the road can be run without the real dialogs. `defaults` gives the
// program's own steps except `options`, which the caller supplies (the
// posting options dialog).
struct MVeyraPostSteps
{
    // Runs the export under its progress dialog; false when it failed (it
    // has told the user why).
    std::function<bool(MVeyraAssignment&, QWidget* parent)> exportQuestions;
    // One message box: information or warning, with an optional detailed
    // text. Modal.
    std::function<void(bool warning, const QString& title, const QString& text, const QString& details,
                       QWidget* parent)>
        message;
    // True when signed in, after asking for it when needed.
    std::function<bool(MVeyraInterface&)> signIn;
    // Asks for the posting options (additional questions offered or not) and
    // on acceptance hands the options, dates and courses to the assignment;
    // false when the teacher cancelled. Left empty, the post cannot go on.
    std::function<bool(MVeyraAssignment&, bool additionalAvailable, QWidget* parent)> options;
    // Makes the extra questions; false when the teacher cancelled.
    std::function<bool(MVeyraAssignment&, bool differentQuestions, bool askAdditionalQuestions, QWidget* parent)>
        additionalQuestions;

    static MVeyraPostSteps defaults();
};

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

    // The whole post, from the export to the start of the network task. True
    // when the task was started (its end shows the final message and deletes
    // the assignment); false when the post ended early, and the assignment
    // then deletes itself through the event loop.
    bool prepareAndPost(MVeyraInterface& client, QWidget* parent, const MVeyraPostSteps& steps);
    // Extra questions for every set that can make them, under their progress
    // dialog; false when the teacher cancelled the post.
    bool generateAdditionalQuestions(bool differentQuestions, bool askAdditionalQuestions, QWidget* parent);
    // The post's file: the document as written into memory. Set by the
    // caller, which holds the document.
    void setDocumentFile(const QByteArray& bytes) { m_documentFile = bytes; }
    const QByteArray& documentFile() const { return m_documentFile; }
    // The running network task; null before the post and after its end.
    MPostVeyraAssignmentTask* postTask() const { return m_postTask; }

    MExportToVeyraThreadController& exportController() { return m_controller; }
    const std::vector<std::unique_ptr<MVeyraQuestionSetExport>>& sets() const { return m_sets; }

    QString title;
    QString subtitle;
    MVeyraAssignmentOptions options;
    QList<MVeyraSelectedCourse> courses;
    // Invalid when not set.
    QDateTime start;
    QDateTime due;

public Q_SLOTS:
    // The final message, then the assignment goes.
    void postingFinished(bool success);

private:
    bool endEarly();

    std::vector<std::unique_ptr<MVeyraQuestionSetExport>> m_sets;
    MExportToVeyraThreadController m_controller;
    MVeyraImageTable m_images;
    QHash<QByteArray, QList<int>> m_identities;
    QStringList m_identicalGroups;
    QByteArray m_documentFile;
    MPostVeyraAssignmentTask* m_postTask = nullptr;
    QPointer<QWidget> m_messageParent;
    std::function<void(bool, const QString&, const QString&, const QString&, QWidget*)> m_message;
};
