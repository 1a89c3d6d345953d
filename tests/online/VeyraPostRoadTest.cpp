/*
 * Tests how an assignment is posted, against a scripted HTTPS server that records the requests it
 * gets. The first part runs the network task directly through its chain of image query, image
 * upload and post, and checks which requests arrive and in what order. The second part calls
 * prepareAndPost, where the export, message, sign-in, options and extra-question steps are
 * function members that a test may replace with lambdas, so the road runs without dialogs or with
 * just the one under test. Asynchronous results are awaited with waitUntil, and self-deleting
 * objects are watched through QPointer after the deferred deletions have been delivered.
 */
#include "online/MPostVeyraAssignmentTask.h"
#include "online/MVeyraAssignment.h"
#include "online/MVeyraQuestionSetExport.h"
#include "online/VeyraClientTestSupport.h"
#include "online/VeyraEncoding.h"
#include "online/VeyraExportDocuments.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QJsonArray>
#include <QPointer>

#include <algorithm>

namespace veyrapostroadtest {
namespace {

using fakehttps::ScriptedReply;

// Keeps the order and the repeats of the server's log, so comparing the result with a fixed list
// also catches a request that came twice, too early or not at all.
QList<QByteArray> requestPaths(const fakehttps::FakeHttpsServer& server)
{
    QList<QByteArray> paths;
    for (const fakehttps::RecordedRequest& request : server.requests())
        paths.append(request.path());
    return paths;
}

// Builds the image query's answer, with each raw hash turned into the text form the service uses.
// An empty list gives {"NeededImages":[]}, which is how the service says that it needs nothing.
QByteArray neededReply(const QList<QByteArray>& hashes)
{
    QJsonArray texts;
    for (const QByteArray& hash : hashes)
        texts.append(toBase64UrlText(hash));
    return QJsonDocument(QJsonObject{{QStringLiteral("NeededImages"), texts}}).toJson(QJsonDocument::Compact);
}

// Sorts after the encoding, because the texts do not order like the raw bytes. In URL-safe base64
// a hash that starts with byte 0xF8 begins with '-', which sorts before the 'A' of a hash that
// starts with 0x00.
QList<QByteArray> sortedUrlTexts(QList<QByteArray> hashes)
{
    QList<QByteArray> texts;
    for (const QByteArray& hash : hashes)
        texts.append(toBase64UrlText(hash).toLatin1());
    std::sort(texts.begin(), texts.end());
    return texts;
}

// Delivers pending deleteLater() calls of all receivers. The test bodies run outside exec(), and
// processEvents() does not deliver these events there, so a check that an object deleted itself
// has to call this first.
void drainDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Base of the posting tests. The client gets a token before the test body starts, which tests that
// keep the default sign-in step rely on to pass it without a dialog.
class VeyraPostRoadTest : public veyraclienttest::VeyraClientFixture
{
protected:
    void SetUp() override
    {
        VeyraClientFixture::SetUp();
        holdToken(3600);
    }

    // An assignment of the seeded document, exported here and with its image
    // table filled, ready for the network task. Owned by the caller until a
    // post starts.
    MVeyraAssignment* exportedAssignment(bool graphs)
    {
        // The document goes into the fixture because the assignment is built from it and used
        // after this method returns. A second call in the same test would destroy the document of
        // the first.
        document = veyraexportdocs::exportDocument({2, 3}, 31, graphs);
        auto* assignment = new MVeyraAssignment(*document);
        assignment->setDocumentFile(document->serializedCopy());
        // The export has to come before registerImages, and both before the return, since callers
        // read images() straight away to script the query's answer.
        assignment->exportController().startSync();
        assignment->registerImages();
        return assignment;
    }

    // Outlives a local owner of the assignment, which goes at the end of the test body, while this
    // goes with the fixture.
    std::unique_ptr<MDocument> document;
};

// --- The network task --------------------------------------------------------------------------

struct ChainCase
{
    // Becomes the suffix of the test's name, so it may hold letters and digits but no spaces.
    const char* name;
    bool graphs;
    // Which of the assignment's images the service asks for: all, the first
    // only, none; plus one it does not have.
    enum Needed { All, First, None, OnlyUnknown } needed;
    // The complete request log in order, so a step that should be skipped is checked by its
    // absence here.
    QList<QByteArray> expectedPaths;
};

class VeyraPostChainTest : public VeyraPostRoadTest, public ::testing::WithParamInterface<ChainCase>
{
};

TEST_P(VeyraPostChainTest, QueryUploadsExactlyWhatWasAskedThenPosts)
{
    const ChainCase& c = GetParam();
    MVeyraAssignment* assignment = exportedAssignment(c.graphs);
    // The task is started directly and not through prepareAndPost, so the assignment stays the
    // test's to delete. It must live to the end, as its toJson() is compared with the posted body.
    std::unique_ptr<MVeyraAssignment> owner(assignment);
    QList<QByteArray> hashes = assignment->images().keys();
    // Images exist exactly when the document has graphs. Stopping here also protects
    // hashes.front() below, which needs a non-empty list.
    ASSERT_EQ(hashes.isEmpty(), !c.graphs);
    // Sorting makes front() pick the same image whatever order keys() returns.
    std::sort(hashes.begin(), hashes.end());
    QList<QByteArray> asked;
    if (c.needed == ChainCase::All)
        asked = hashes;
    else if (c.needed == ChainCase::First)
        asked = {hashes.front()};
    // A 32-byte hash that stands for an image the assignment does not have. With OnlyUnknown,
    // asked stays empty while answered holds this one hash, so the service asks for something and
    // still nothing may be uploaded.
    const QByteArray unknown(32, '\x5a');
    QList<QByteArray> answered = asked;
    if (c.needed != ChainCase::None)
        answered.append(unknown);
    // All three addresses are scripted even when a case expects fewer requests. An unwanted
    // request is then answered like any other and shows up as a difference in the path list.
    service.server.script("POST", "/assignment_/queryimages", ScriptedReply::json(200, neededReply(answered)));
    // Answered with 201 where the other two steps get 200, so the chain has to go on after either
    // status.
    service.server.script("POST", "/assignment_/uploadimages", ScriptedReply::json(201, "{}"));
    service.server.script("POST", "/assignment_/post", ScriptedReply::json(200, "{}"));

    // Held through QPointer because the task deletes itself, and the last check needs to see the
    // pointer turn null.
    QPointer<MPostVeyraAssignmentTask> task = new MPostVeyraAssignmentTask(assignment, &client);
    QSignalSpy finished(task.data(), &MPostVeyraAssignmentTask::finished);
    task->start();
    task->start(); // runs once
    ASSERT_TRUE(fakehttps::waitUntil([&] { return finished.count() > 0; }));
    // Gives a second finished signal, for instance from the repeated start(), the chance to arrive
    // before the count is compared with 1.
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.front().at(0).toBool());
    EXPECT_EQ(requestPaths(service.server), c.expectedPaths);
    if (c.needed == ChainCase::All || c.needed == ChainCase::First) {
        // Both sides are sorted, so the order of the images within the upload does not matter. The
        // comparison is with asked and not with answered, which means the unknown hash must be
        // missing from the upload.
        QList<QByteArray> uploaded = service.uploadedNames;
        std::sort(uploaded.begin(), uploaded.end());
        EXPECT_EQ(uploaded, sortedUrlTexts(asked));
    } else {
        EXPECT_TRUE(service.uploadedNames.isEmpty());
    }
    // The posted JSON is the assignment's, with the document file beside it.
    ASSERT_EQ(service.postedJson.size(), 1);
    const QJsonObject posted = QJsonDocument::fromJson(service.postedJson.front()).object();
    EXPECT_EQ(posted.value(QLatin1String("Assignment")).toObject(), assignment->toJson());
    // The post is the last request in each of the expected chains, so back() is the one that
    // carried the assignment.
    EXPECT_TRUE(service.server.requests().back().header("Content-Type").startsWith("multipart/form-data"));
    drainDeletes();
    EXPECT_TRUE(task.isNull()) << "the task deletes itself after its finish";
}

// Lists and not plain strings, so that a chain is written as a sum: kQuery + kUpload + kPost is
// the list of the three paths in that order.
const QList<QByteArray> kQuery{"/assignment_/queryimages"};
const QList<QByteArray> kUpload{"/assignment_/uploadimages"};
const QList<QByteArray> kPost{"/assignment_/post"};

// The query is skipped when the assignment has no images, which leaves just the post. With images
// it is sent even if the answer then asks for none, and the upload drops out in that case and when
// the one hash asked for is unknown.
INSTANTIATE_TEST_SUITE_P(Chains, VeyraPostChainTest,
                         ::testing::Values(ChainCase{"AllImagesNeeded", true, ChainCase::All, kQuery + kUpload + kPost},
                                           ChainCase{"OneImageNeeded", true, ChainCase::First,
                                                     kQuery + kUpload + kPost},
                                           ChainCase{"NoImageNeeded", true, ChainCase::None, kQuery + kPost},
                                           ChainCase{"OnlyUnknownNeeded", true, ChainCase::OnlyUnknown,
                                                     kQuery + kPost},
                                           ChainCase{"NoImagesAtAll", false, ChainCase::None, kPost}),
                         [](const auto& info) { return std::string(info.param.name); });

// One step of the chain gets the reply given here and the steps before it succeed. The expected
// error is the text that must reach the details of the final message.
struct FailureCase
{
    const char* name;
    const char* failingPath;
    ScriptedReply reply;
    const char* expectedError;
    // Counts the requests up to and including the failing one. A refused query gives 1, a refused
    // upload 2 and a refused post 3, so a larger number means the chain went on after the failure.
    int expectedRequests;
};

class VeyraPostFailureTest : public VeyraPostRoadTest, public ::testing::WithParamInterface<FailureCase>
{
};

// The road to the end: every step after the failing one is never asked, and
// the final box is the warning with the client's error as its details.
TEST_P(VeyraPostFailureTest, AFailedStepEndsThePostWithTheWarningAndItsDetail)
{
    const FailureCase& c = GetParam();
    // A QByteArray, so that the comparison with path below compares characters and not pointers.
    const QByteArray failing(c.failingPath);
    MVeyraAssignment* assignment = exportedAssignment(true);
    // The query's answer asks for the assignment's own images. Without a known image in it the
    // upload would be skipped and a failure scripted for that step would never happen.
    const QList<QByteArray> hashes = assignment->images().keys();
    for (const char* path : {"/assignment_/queryimages", "/assignment_/uploadimages", "/assignment_/post"}) {
        if (failing == path)
            service.server.script("POST", path, c.reply);
        else if (QByteArray(path) == "/assignment_/queryimages")
            service.server.script("POST", path, ScriptedReply::json(200, neededReply(hashes)));
        else
            service.server.script("POST", path, ScriptedReply::json(200, "{}"));
    }
    QList<std::tuple<bool, QString, QString, QString>> messages;
    MVeyraPostSteps steps = MVeyraPostSteps::defaults();
    // exportedAssignment has already run the export, so this step has nothing left to do but
    // report success.
    steps.exportQuestions = [](MVeyraAssignment&, QWidget*) { return true; };
    steps.message = [&messages](bool warning, const QString& title, const QString& text, const QString& details,
                                QWidget*) { messages.append({warning, title, text, details}); };
    // Accepts without touching the assignment's options, so the road is not sent on to extra
    // questions.
    steps.options = [](MVeyraAssignment&, bool, QWidget*) { return true; };
    QPointer<MVeyraAssignment> alive(assignment);
    // True means that the post is under way and not that it succeeded. The outcome comes later
    // through the message step, which is why the test waits for that.
    ASSERT_TRUE(assignment->prepareAndPost(client, nullptr, steps));
    ASSERT_TRUE(fakehttps::waitUntil([&] { return !messages.isEmpty(); }));
    ASSERT_EQ(messages.size(), 1);
    const auto& [warning, title, text, details] = messages.front();
    EXPECT_TRUE(warning);
    EXPECT_EQ(title, "Orvanta Works");
    EXPECT_EQ(text, "There was an error posting the assignment.");
    EXPECT_EQ(details.toStdString(), c.expectedError);
    EXPECT_EQ(service.server.requests().size(), c.expectedRequests);
    drainDeletes();
    drainDeletes();
    EXPECT_TRUE(alive.isNull()) << "the assignment goes after its final message";
}

// The body is the same empty object for each status, so the error texts expected below can come
// from nothing but the status code.
ScriptedReply withStatus(int status)
{
    return ScriptedReply::json(status, "{}");
}

// The last case shows that a 2xx status is not enough for the post: 204 has no content and ends
// with the warning and "HTTP Code 204".
INSTANTIATE_TEST_SUITE_P(
    Failures, VeyraPostFailureTest,
    ::testing::Values(FailureCase{"QueryRefused", "/assignment_/queryimages", withStatus(500),
                                  "Internal server error", 1},
                      FailureCase{"UploadRefused", "/assignment_/uploadimages", withStatus(503),
                                  "Service unavailable", 2},
                      FailureCase{"PostRefused", "/assignment_/post", withStatus(403), "Content access denied", 3},
                      FailureCase{"PostWithNoContent", "/assignment_/post", ScriptedReply::withType(204, "", ""),
                                  "HTTP Code 204", 3}),
    [](const auto& info) { return std::string(info.param.name); });

// A signal of the client that answers somebody else's call moves nothing:
// the task listens only for the call it has out.
TEST_F(VeyraPostRoadTest, AnswersToCallsTheTaskDidNotMakeAreIgnored)
{
    std::unique_ptr<MVeyraAssignment> assignment(exportedAssignment(true));
    // The held reply leaves the query unanswered, so the task stays in Querying and the signals
    // emitted by hand are the only thing that could move it.
    ScriptedReply held;
    held.hold = true;
    service.server.script("POST", "/assignment_/queryimages", held);
    auto* task = new MPostVeyraAssignmentTask(assignment.get(), &client);
    QSignalSpy finished(task, &MPostVeyraAssignmentTask::finished);
    task->start();
    ASSERT_EQ(task->state(), MPostVeyraAssignmentTask::Querying);
    MVeyraActionResult other;
    // These are answers to the two later steps, and other is given no error. A task that listened
    // to them already would take them as good news and move on.
    Q_EMIT client.donePostAssignment(other);
    Q_EMIT client.doneUploadImages(other);
    EXPECT_EQ(task->state(), MPostVeyraAssignmentTask::Querying);
    EXPECT_EQ(finished.count(), 0);
    // Its own answer ends it once; a second answer of the same kind finds
    // nobody listening.
    MVeyraActionResult refused;
    refused.setError(QStringLiteral("Connection refused"));
    // Emitting runs directly connected slots before it returns, so the count can be checked
    // without waiting.
    Q_EMIT client.doneQueryImages(refused, {});
    Q_EMIT client.doneQueryImages(refused, {});
    EXPECT_EQ(finished.count(), 1);
    // Read before drainDeletes, since a finished task has queued its own deletion and the raw
    // pointer ends with the delivery.
    EXPECT_EQ(task->errorText(), "Connection refused");
    drainDeletes();
}

// Produces a picture of the failure box for a person to look at, and is skipped unless the
// environment names a folder for it.
TEST_F(VeyraPostRoadTest, GrabsForLooking)
{
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "ZPC_TEST_PNG_DIR not set";
    }
    // The document has no graphs, so no image query precedes the post and this is the one address
    // that needs a script. The 500 brings up the failure box.
    service.server.script("POST", "/assignment_/post", ScriptedReply::json(500, "{}"));
    std::unique_ptr<MDocument> doc = veyraexportdocs::exportDocument({1}, 47, false);
    MVeyraPostSteps steps = MVeyraPostSteps::defaults();
    // The export runs in place here. The message step stays the default one, because its real box
    // is what the picture shows.
    steps.exportQuestions = [](MVeyraAssignment& a, QWidget*) {
        a.exportController().startSync();
        return true;
    };
    steps.options = [](MVeyraAssignment&, bool, QWidget*) { return true; };
    bool grabbed = false;
    // The box is modal and the test body is not in control while it is open, so a timer has to
    // find it, grab it and accept it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box is not open yet, so the next tick looks again.
        if (!box)
            return;
        box->grab().save(folder + QStringLiteral("/post-failed.png"));
        grabbed = true;
        box->accept();
    });
    poll.start(20);
    // Not deleted by the test, because an assignment that is posted goes by itself after its final
    // message.
    auto* assignment = new MVeyraAssignment(*doc);
    ASSERT_TRUE(assignment->prepareAndPost(client, nullptr, steps));
    ASSERT_TRUE(fakehttps::waitUntil([&] { return grabbed; }, 1500));
    drainDeletes();
}

// --- The road before the network ---------------------------------------------------------------

struct RoadRecord
{
    // Each message as title|text in one string, so a whole run compares with a QStringList.
    QStringList messages;
    int signIns = 0;
    int optionsShown = 0;
    // The flag that the road passes to the options step. It keeps this starting value when that
    // step is never reached.
    bool additionalOffered = true;
    int additionalRuns = 0;
};

// Replaces the dialogs with lambdas that count their calls and give the answers the caller chose.
// The lambdas hold record by reference, so it must outlive the post, including the final message
// that arrives after prepareAndPost has returned.
MVeyraPostSteps recordingSteps(RoadRecord& record, bool signedIn, bool optionsAccepted)
{
    MVeyraPostSteps steps;
    steps.exportQuestions = [](MVeyraAssignment& assignment, QWidget*) {
        assignment.exportController().startSync();
        return true;
    };
    steps.message = [&record](bool, const QString& title, const QString& text, const QString&, QWidget*) {
        record.messages.append(title + QLatin1Char('|') + text);
    };
    steps.signIn = [&record, signedIn](MVeyraInterface&) {
        ++record.signIns;
        return signedIn;
    };
    steps.options = [&record, optionsAccepted](MVeyraAssignment& assignment, bool available, QWidget*) {
        ++record.optionsShown;
        record.additionalOffered = available;
        // Content 1 asks for different questions for each student. That is what sends the road on
        // to additionalQuestions once the options are accepted.
        assignment.options.content = 1;
        return optionsAccepted;
    };
    // Returns false as if the user had cancelled, so the post ends here and the count tells that
    // the road got this far.
    steps.additionalQuestions = [&record](MVeyraAssignment&, bool, bool, QWidget*) {
        ++record.additionalRuns;
        return false;
    };
    return steps;
}

// Each row refuses at one point of the road, and the counts show how far it came. The order is
// export, check of the questions, sign-in, options, extra questions: cancelled options give 1, 1,
// 0, while a refusal by the check gives 0, 0, 0. The row with both faults expects just the message
// about identical questions, so that check goes first.
TEST_F(VeyraPostRoadTest, RefusalsStopThePostBeforeAnythingIsSent)
{
    const struct {
        const char* name;
        bool repeat;
        bool construction;
        bool signedIn;
        bool optionsAccepted;
        QStringList messages;
        int signIns;
        int optionsShown;
        int additionalRuns;
    } cases[] = {
        {"repeat", true, false, true, true,
         {"Identical Questions|The assignment cannot be posted because the following questions are identical to "
          "each other:\n\t\t\t{1, 2}"},
         0, 0, 0},
        {"repeat and construction", true, true, true, true,
         {"Identical Questions|The assignment cannot be posted because the following questions are identical to "
          "each other:\n\t\t\t{1, 2}"},
         0, 0, 0},
        {"construction", false, true, true, true,
         {"Free Response Only|The assignment cannot be posted because the following questions are only free "
          "response:\n1, 2"},
         0, 0, 0},
        {"sign-in refused", false, false, false, true, {}, 1, 0, 0},
        {"options cancelled", false, false, true, false, {}, 1, 1, 0},
        {"extra questions cancelled", false, false, true, true, {}, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<MDocument> doc = veyraexportdocs::exportDocument({2, 2}, 44, false);
        // Questions count as identical when their signatures match. With repeat, the first two are
        // both 9001, 1 and are reported as {1, 2}, counted from one. Without it the second values
        // are 1, 2, 3 and 4, so no two match.
        doc->setAt(0)->questionAt(0)->setSignature(9001, 1, 0, 0, 0, 0, 0);
        doc->setAt(0)->questionAt(1)->setSignature(9001, c.repeat ? 1 : 2, 0, 0, 0, 0, 0);
        doc->setAt(1)->questionAt(0)->setSignature(9001, 3, 0, 0, 0, 0, 0);
        doc->setAt(1)->questionAt(1)->setSignature(9001, 4, 0, 0, 0, 0, 0);
        RoadRecord record;
        MVeyraPostSteps steps = recordingSteps(record, c.signedIn, c.optionsAccepted);
        if (c.construction) {
            // Copied before the step is replaced. The new lambda calls this copy, as calling
            // steps.exportQuestions would call itself.
            const auto exportStep = steps.exportQuestions;
            steps.exportQuestions = [exportStep](MVeyraAssignment& assignment, QWidget* parent) {
                const bool done = exportStep(assignment, parent);
                // Changed after the export, on the exported set and not in the document. The first
                // set holds questions 1 and 2, which is why the message lists those and leaves out
                // 3 and 4 of the second set.
                assignment.sets()[0]->className = QStringLiteral("MConstructMediansGenerator");
                return done;
            };
        }
        QPointer<MVeyraAssignment> assignment = new MVeyraAssignment(*doc);
        EXPECT_FALSE(assignment->prepareAndPost(client, nullptr, steps));
        EXPECT_EQ(record.messages, c.messages);
        EXPECT_EQ(record.signIns, c.signIns);
        EXPECT_EQ(record.optionsShown, c.optionsShown);
        EXPECT_EQ(record.additionalRuns, c.additionalRuns);
        // Lets a request that was started by mistake reach the server before the log is checked.
        QCoreApplication::processEvents();
        EXPECT_TRUE(service.server.requests().isEmpty()) << "a refused post sends nothing at all";
        drainDeletes();
        // A refused assignment deletes itself too, so the caller of prepareAndPost has nothing to
        // clean up after either result.
        EXPECT_TRUE(assignment.isNull());
    }
}

TEST_F(VeyraPostRoadTest, SuccessfulPostEndsWithOneInformationBox)
{
    service.server.script("POST", "/assignment_/post", ScriptedReply::json(200, "{}"));
    std::unique_ptr<MDocument> doc = veyraexportdocs::exportDocument({2}, 45, false);
    RoadRecord record;
    MVeyraPostSteps steps = recordingSteps(record, true, true);
    // Replaces the recording step, which would set content to 1 and lead to the extra questions,
    // whose recorder refuses.
    steps.options = [](MVeyraAssignment&, bool, QWidget*) { return true; }; // same questions: no extras
    QPointer<MVeyraAssignment> assignment = new MVeyraAssignment(*doc);
    ASSERT_TRUE(assignment->prepareAndPost(client, nullptr, steps));
    // The network task exists as soon as prepareAndPost has returned true, while the answer is
    // still to come.
    ASSERT_NE(assignment->postTask(), nullptr);
    ASSERT_TRUE(fakehttps::waitUntil([&] { return !record.messages.isEmpty(); }));
    EXPECT_EQ(record.messages, QStringList{"Orvanta Works|Assignment successfully posted."});
    EXPECT_EQ(record.additionalRuns, 0);
    // Without graphs there is nothing to ask about, so the post is the only request.
    EXPECT_EQ(requestPaths(service.server), kPost);
    drainDeletes();
    drainDeletes();
    EXPECT_TRUE(assignment.isNull());
}

// Posting while signed out opens the sign-in dialog; with no service to
// reach, it says it could not connect instead of blaming the credentials,
// and closing it ends the post with nothing sent.
TEST_F(VeyraPostRoadTest, SignInOnTheRoadWithNoServiceSaysItCouldNotConnect)
{
    // With no host the sign-in fails without any connection, so the answer should come at once.
    serviceEndpoints().onlineApiHost.clear();
    // The sign-in dialog talks to the application's shared client and not to the fixture's own, so
    // the post has to run on the shared one as well. That one holds no token, which the check
    // below makes sure of.
    MVeyraInterface& shared = globalObject.veyra();
    shared.setClock([this] { return clockNow; });
    ASSERT_FALSE(shared.isSignedIn());
    std::unique_ptr<MDocument> doc = veyraexportdocs::exportDocument({2}, 48, false);
    RoadRecord record;
    MVeyraPostSteps steps = MVeyraPostSteps::defaults();
    const MVeyraPostSteps recording = recordingSteps(record, true, true);
    // Only the sign-in and extra-question steps stay the defaults, so the real sign-in dialog
    // opens while the other steps are recorded.
    steps.exportQuestions = recording.exportQuestions;
    steps.message = recording.message;
    steps.options = recording.options;
    QString shown;
    // Stays at -1 if the dialog never appears, which the check for at least 0 then reports.
    qint64 answeredAfter = -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The dialog is recognised by its class name, as this test does not include its header.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->inherits("MVeyraSignInDlg"))
            return;
        // Stopped first, because waitUntil below runs events and the timer would otherwise enter
        // this handler again.
        poll.stop();
        dialog->findChild<QLineEdit*>(QStringLiteral("emailEdit"))->setText(QStringLiteral("t@school.example"));
        dialog->findChild<QLineEdit*>(QStringLiteral("passwordEdit"))->setText(QStringLiteral("pw"));
        auto* line = dialog->findChild<QLabel*>(QStringLiteral("label_2"));
        QElapsedTimer clock;
        clock.start();
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        fakehttps::waitUntil([line] { return !line->text().isEmpty(); });
        answeredAfter = clock.elapsed();
        shown = line->text();
        // Closing the dialog makes the sign-in step fail, and that lets the blocked prepareAndPost
        // return false.
        dialog->reject();
    });
    poll.start(10);
    QPointer<MVeyraAssignment> assignment = new MVeyraAssignment(*doc);
    EXPECT_FALSE(assignment->prepareAndPost(shared, nullptr, steps));
    EXPECT_EQ(shown, QStringLiteral("Orvanta Works could not be reached (No service address is set). Check the "
                                    "internet connection and try again."));
    EXPECT_GE(answeredAfter, 0);
    EXPECT_LT(answeredAfter, 300);
    EXPECT_EQ(record.optionsShown, 0);
    EXPECT_TRUE(record.messages.isEmpty());
    EXPECT_TRUE(logText().contains("Sign-in failed: the service could not be reached -- No service address is set"));
    EXPECT_TRUE(service.server.requests().isEmpty());
    drainDeletes();
    EXPECT_TRUE(assignment.isNull());
    // The shared client's clock captures this fixture, so the client must not live on into the
    // next test. It goes last, after the assignment that was posted through it.
    globalObject.veyraInterface.reset();
}

// Different questions for every student: the road makes the extra questions
// on its own dialog and they travel with their sets.
TEST_F(VeyraPostRoadTest, DifferentQuestionsPostTheAdditionalQuestionsOfEachSet)
{
    service.server.script("POST", "/assignment_/post", ScriptedReply::json(200, "{}"));
    std::unique_ptr<MDocument> doc = veyraexportdocs::exportDocument({2, 1}, 46, false);
    RoadRecord record;
    MVeyraPostSteps steps = MVeyraPostSteps::defaults();
    // The options, message, sign-in and export steps are taken from the recorder. Its
    // additionalQuestions is left out because it refuses, so the default one makes the questions.
    const MVeyraPostSteps recording = recordingSteps(record, true, true);
    steps.exportQuestions = recording.exportQuestions;
    steps.message = recording.message;
    steps.signIn = recording.signIn;
    steps.options = recording.options; // content 1: different questions
    QPointer<MVeyraAssignment> assignment = new MVeyraAssignment(*doc);
    ASSERT_TRUE(assignment->prepareAndPost(client, nullptr, steps));
    EXPECT_TRUE(record.additionalOffered);
    ASSERT_TRUE(fakehttps::waitUntil([&] { return !record.messages.isEmpty(); }));
    EXPECT_EQ(record.messages, QStringList{"Orvanta Works|Assignment successfully posted."});
    ASSERT_EQ(service.postedJson.size(), 1);
    const QJsonArray sets = QJsonDocument::fromJson(service.postedJson.front())
                                .object()
                                .value(QLatin1String("Assignment"))
                                .toObject()
                                .value(QLatin1String("Generator"))
                                .toArray();
    // One entry for each set of the document, which was made with two questions in the first and
    // one in the second.
    ASSERT_EQ(sets.size(), 2);
    // Three times the set's questions, but at least five.
    EXPECT_EQ(sets[0].toObject().value(QLatin1String("AdditionalQuestions")).toArray().size(), 6);
    // Three times one question would be 3, so the minimum of five applies. The first set has two
    // questions and gets 3 * 2 = 6.
    EXPECT_EQ(sets[1].toObject().value(QLatin1String("AdditionalQuestions")).toArray().size(), 5);
    drainDeletes();
    drainDeletes();
    EXPECT_TRUE(assignment.isNull());
}

} // namespace
} // namespace veyrapostroadtest
