/*
 * Runs the client's network calls against a scripted HTTPS server and checks both ends: what was
 * sent, and what the client reports and stores. A test scripts a reply for a method and path,
 * starts a call, waits for its done signal, then reads the signal's arguments, the requests the
 * fake recorded and the client's course list. Replies have to be scripted before the call that
 * uses them. Tables of cases cover reply statuses, failed course loads and new courses, and the
 * last tests cover redirects, certificates, held replies and an empty token.
 */
#include "math/display/MMathList.h"
#include "model/ModelTestSupport.h"
#include "online/MVeyraImage.h"
#include "online/VeyraClientTestSupport.h"
#include "online/VeyraEncoding.h"

#include <gtest/gtest-spi.h>

#include <QJsonArray>

#include <algorithm>
#include <memory>

namespace veyradatacallstest {

using fakehttps::ScriptedReply;
using veyraclienttest::VeyraClientFixture;

// Each helper below makes its signal spy before starting the call, so the signal cannot be missed,
// and waits for that call to end before it returns.
class VeyraDataCallsTest : public VeyraClientFixture
{
protected:
    // The base set-up comes first because the token is given to the client it prepares. With a
    // token held, the tests can make their calls without signing in.
    void SetUp() override
    {
        VeyraClientFixture::SetUp();
        holdToken(7200);
    }

    // If no signal comes, the wait is recorded as a failure and a default result is returned.
    // Without that check, front() would be called on an empty list.
    MVeyraActionResult postAndWait(const QJsonObject& assignment, const QByteArray& file = {})
    {
        QSignalSpy done(&client, &MVeyraInterface::donePostAssignment);
        client.postAssignment(assignment, file);
        EXPECT_TRUE(waitFor(done));
        return done.isEmpty() ? MVeyraActionResult() : done.front().at(0).value<MVeyraActionResult>();
    }

    // The signal carries the result first and the needed hashes second. On a timeout the caller's
    // result is left untouched and the list is empty, so the recorded failure is what tells a
    // timeout from "nothing needed".
    QList<QByteArray> queryAndWait(const QList<QByteArray>& hashes, MVeyraActionResult* result = nullptr)
    {
        QSignalSpy done(&client, &MVeyraInterface::doneQueryImages);
        client.queryImages(hashes);
        EXPECT_TRUE(waitFor(done));
        if (done.isEmpty())
            return {};
        if (result)
            *result = done.front().at(0).value<MVeyraActionResult>();
        return done.front().at(1).value<QList<QByteArray>>();
    }

    // False means either that the client reported a failure or that no signal came; the second
    // also records a test failure.
    bool loadCoursesAndWait()
    {
        QSignalSpy done(&client, &MVeyraInterface::doneUpdateCourseList);
        client.updateCourseList();
        EXPECT_TRUE(waitFor(done));
        return !done.isEmpty() && done.front().at(0).toBool();
    }

    static QJsonObject sampleAssignment()
    {
        // The dash in the title lies outside ASCII, so the tests that compare the sent assignment
        // also cover text that needs more than one byte in UTF-8.
        return QJsonObject{{QStringLiteral("Title"), QStringLiteral("Quiz 4 — sequences")},
                           {QStringLiteral("Questions"), QJsonArray{1, 2, 3}}};
    }
};

// --- Reply check, through the post (whose result carries it whole) ---------

struct ReplyCase
{
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits,
    // as GoogleTest requires.
    const char* name;
    ScriptedReply reply;
    bool failed;
    // Empty: any text; "*": a non-empty one.
    const char* errorText;
    // The media type alone, in lower case and without parameters. It is empty in the rows for 400,
    // 401 and 500, whose results carry no type.
    const char* contentType;
};

// The base is an ordinary fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class VeyraReplyCheckTest : public VeyraDataCallsTest, public ::testing::WithParamInterface<ReplyCase>
{
};

TEST_P(VeyraReplyCheckTest, PostResultFollowsStatusAndContentType)
{
    const ReplyCase& c = GetParam();
    service.server.script("POST", "/assignment_/post", c.reply);
    const MVeyraActionResult result = postAndWait(sampleAssignment());
    EXPECT_EQ(result.failed, c.failed);
    // The wording of a JSON parse error is not fixed here. It only has to say something and must
    // not be the generic status text, since the status was 200.
    if (QByteArray(c.errorText) == "*") {
        EXPECT_FALSE(result.errorText.isEmpty());
        EXPECT_FALSE(result.errorText.startsWith(QLatin1String("HTTP Code")));
    } else {
        EXPECT_EQ(result.errorText, QString::fromUtf8(c.errorText));
    }
    EXPECT_EQ(result.contentType, QString::fromLatin1(c.contentType));
}

// Success is narrower than 2xx: 200 and 201 pass, but 204 fails with the generic "HTTP Code 204".
// Statuses 400, 401 and 500 have texts of their own. "Application/JSON ; Charset=UTF-8" is cut
// down to "application/json". A post accepts an HTML answer, while the image query and the course
// list below refuse one.
INSTANTIATE_TEST_SUITE_P(
    Replies, VeyraReplyCheckTest,
    ::testing::Values(
        ReplyCase{"Ok", ScriptedReply::json(200, R"({"AssignmentId":"a1"})"), false, "", "application/json"},
        ReplyCase{"Created", ScriptedReply::json(201, "{}"), false, "", "application/json"},
        ReplyCase{"NoContent", ScriptedReply::json(204, ""), true, "HTTP Code 204", "application/json"},
        ReplyCase{"BadRequest", ScriptedReply::json(400, R"({"nextStep":"update-app"})"), true,
                  "Protocol invalid operation", ""},
        ReplyCase{"Unauthorized", ScriptedReply::json(401, "{}"), true, "Authentication required", ""},
        ReplyCase{"ServerError", ScriptedReply::json(500, "{}"), true, "Internal server error", ""},
        ReplyCase{"OddLetterCase", ScriptedReply::withType(200, "Application/JSON ; Charset=UTF-8", R"({"a":1})"),
                  false, "", "application/json"},
        ReplyCase{"BrokenJson", ScriptedReply::json(200, R"({"a":)"), true, "*", "application/json"},
        ReplyCase{"Html", ScriptedReply::withType(200, "text/html; charset=utf-8", "<html>hello</html>"), false,
                  "", "text/html"}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

// --- Image query ---------------------------------------------------------------

TEST_F(VeyraDataCallsTest, ImageQuerySendsUrlTextHashesAndDecodesTheNeededOnes)
{
    // 64 hex digits make 32 bytes, the length of a SHA-256 digest. The leading fb ff ee turns into
    // "-__u" in the URL alphabet and would be "+//u" in the standard one, so the choice of
    // alphabet shows.
    const QByteArray first = QByteArray::fromHex("fbff" + QByteArray(60, 'e'));
    const QByteArray second = QByteArray(32, '\x3e');
    // The second entry is the number 7, to see what becomes of an element that is not text.
    service.server.script(
        "POST", "/assignment_/queryimages",
        ScriptedReply::json(200, R"({"NeededImages":[")" + first.toBase64(QByteArray::Base64UrlEncoding |
                                                                          QByteArray::OmitTrailingEquals) +
                                     R"(",7]})"));
    MVeyraActionResult result;
    const QList<QByteArray> needed = queryAndWait({first, second}, &result);
    EXPECT_FALSE(result.failed) << result.errorText.toStdString();
    // The odd element keeps its place as an empty hash and is not dropped, so the result is as
    // long as the reply's array.
    ASSERT_EQ(needed.size(), 2);
    EXPECT_EQ(needed[0], first);
    EXPECT_TRUE(needed[1].isEmpty()) << "a number is not a hash";
    const QJsonArray sent = service.jsonBodies.back().value(QLatin1String("ImageHash")).toArray();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].toString(), toBase64UrlText(first));
    // Makes sure the sample really holds a character that differs between the two alphabets.
    EXPECT_TRUE(sent[0].toString().contains(QLatin1Char('-')) || sent[0].toString().contains(QLatin1Char('_')));
    EXPECT_EQ(QByteArray::fromBase64(sent[1].toString().toLatin1(), QByteArray::Base64UrlEncoding), second);
}

TEST_F(VeyraDataCallsTest, ImageQueryWithoutHashesSendsAnEmptyList)
{
    // An object without the NeededImages key is a proper answer that means no image is needed; it
    // is not a failure.
    service.server.script("POST", "/assignment_/queryimages", ScriptedReply::json(200, R"({"Other":1})"));
    MVeyraActionResult result;
    EXPECT_TRUE(queryAndWait({}, &result).isEmpty());
    EXPECT_FALSE(result.failed);
    ASSERT_EQ(service.jsonBodies.size(), 1);
    // A missing key would also read as an empty array on the next line, so the type is checked
    // first.
    EXPECT_TRUE(service.jsonBodies.back().value(QLatin1String("ImageHash")).isArray());
    EXPECT_TRUE(service.jsonBodies.back().value(QLatin1String("ImageHash")).toArray().isEmpty());
    // Looks at the raw body: the empty list has to be written out, in compact JSON without spaces.
    EXPECT_TRUE(service.server.requests().back().body.contains(R"("ImageHash":[])"));
}

// A page of a hotel's network answers 200 with HTML: taken as "nothing
// needed", the post would go out without its images.
TEST_F(VeyraDataCallsTest, ImageQueryAnsweredByAPortalPageFails)
{
    service.server.script("POST", "/assignment_/queryimages",
                          ScriptedReply::withType(200, "text/html", "<html>Sign on to the guest network</html>"));
    MVeyraActionResult result;
    // The list is empty just as when nothing is needed, so a caller has to look at the failed flag
    // before trusting it.
    EXPECT_TRUE(queryAndWait({QByteArray(32, 'a')}, &result).isEmpty());
    EXPECT_TRUE(result.failed);
    EXPECT_TRUE(result.errorText.contains(QLatin1String("text/html"))) << result.errorText.toStdString();
}

// --- Upload ----------------------------------------------------------------------

TEST_F(VeyraDataCallsTest, UploadSendsDetailsFirstAndEachImageNamedByItsDigest)
{
    MMathList a = textList("x squared plus one");
    MMathList b = textList("the limit of a sequence");
    const MVeyraImage first(a);
    const MVeyraImage second(b);
    ASSERT_FALSE(first.gzip().isEmpty());
    // The map holds plain pointers to the two images, which stay in scope until the wait below is
    // over. The keys are the raw digests, while the names that are sent are their base64url text.
    const QHash<QByteArray, const MVeyraImage*> images{{first.hash(), &first}, {second.hash(), &second}};
    service.server.script("POST", "/assignment_/uploadimages", ScriptedReply::json(201, "{}"));
    QSignalSpy done(&client, &MVeyraInterface::doneUploadImages);
    client.uploadImages(images);
    ASSERT_TRUE(waitFor(done));
    EXPECT_FALSE(done.front().at(0).value<MVeyraActionResult>().failed);
    // The fake named each image from its bytes; both names arrived.
    ASSERT_EQ(service.uploadedNames.size(), 2);
    // QHash promises no order for its entries, so the parts may arrive either way round; both
    // lists are sorted before comparing.
    QList<QByteArray> expected{toBase64UrlText(first.hash()).toLatin1(), toBase64UrlText(second.hash()).toLatin1()};
    QList<QByteArray> got = service.uploadedNames;
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);
}

TEST_F(VeyraDataCallsTest, UploadOfNoImagesSendsTheDetailsPartAlone)
{
    service.server.script("POST", "/assignment_/uploadimages", ScriptedReply::json(200, "{}"));
    QSignalSpy done(&client, &MVeyraInterface::doneUploadImages);
    // An empty map still has to make a request and end in the signal, or a caller waiting for it
    // would hang.
    client.uploadImages({});
    ASSERT_TRUE(waitFor(done));
    const fakehttps::RecordedRequest& request = service.server.requests().back();
    // The boundary between the parts stands in the Content-Type header, so the body cannot be
    // split without it.
    const QList<fakehttps::MultipartPart> parts =
        fakehttps::parseMultipart(request.header("Content-Type"), request.body);
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts[0].dispositionParameter("name"), "details");
    EXPECT_TRUE(service.uploadedNames.isEmpty());
}

// --- Post ------------------------------------------------------------------------------

TEST_F(VeyraDataCallsTest, PostDigestIsTheSameWithAndWithoutTheDocumentFile)
{
    // Two posts follow, so a reply is scripted for each.
    service.server.script("POST", "/assignment_/post", ScriptedReply::json(200, "{}"));
    service.server.script("POST", "/assignment_/post", ScriptedReply::json(200, "{}"));
    EXPECT_FALSE(postAndWait(sampleAssignment()).failed);
    // The length is given because the text holds a zero byte, which would otherwise end it after
    // "ZPC". The bytes add up to 3 + 2 + 15 + 4 = 24. The closing line break and "--" look like
    // the start of a multipart boundary and must come through as content.
    const QByteArray file("ZPC\x00\x01 document bytes\r\n--", 24);
    EXPECT_FALSE(postAndWait(sampleAssignment(), file).failed);
    ASSERT_EQ(service.server.requests().size(), 2);
    const fakehttps::RecordedRequest& plain = service.server.requests()[0];
    const fakehttps::RecordedRequest& withFile = service.server.requests()[1];
    EXPECT_EQ(plain.header("Content-Type"), "application/json");
    EXPECT_TRUE(withFile.header("Content-Type").startsWith("multipart/form-data"));
    // The digest covers the JSON only, so attaching a file changes the form of the request but not
    // this header.
    EXPECT_EQ(plain.header("Orvanta-HMAC"), withFile.header("Orvanta-HMAC"));
    ASSERT_EQ(service.postedJson.size(), 2);
    EXPECT_EQ(service.postedJson[0], service.postedJson[1]);
    EXPECT_EQ(service.jsonBodies.back().value(QLatin1String("Assignment")).toObject(), sampleAssignment());
    const QList<fakehttps::MultipartPart> parts =
        fakehttps::parseMultipart(withFile.header("Content-Type"), withFile.body);
    // The file is the second part and has to arrive byte for byte.
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[1].body, file);
}

// The digest uses the key of the settings: with other keys the service's
// check fails.
TEST_F(VeyraDataCallsTest, PostDigestFollowsTheKeyOfTheSettings)
{
    service.server.script("POST", "/assignment_/post", ScriptedReply::json(200, "{}"));
    {
        // The inner scope ends the QSettings object before the post, which writes the changed key
        // out by the time the client needs it.
        QSettings settings;
        VeyraKeyMaterial other = veyratestkeys::keys();
        // One flipped bit is enough for a different key, and the piece keeps its length, so it
        // does not become unusable for its size.
        other.digestPieceB[3] = char(other.digestPieceB[3] ^ 0x40);
        veyratestkeys::store(settings, other);
    }
    // The fake service reports a wrong digest as a test failure, and this macro turns that into
    // the expected outcome. It wants exactly one non-fatal failure with this text, raised on this
    // thread, so a post that also timed out would not pass.
    EXPECT_NONFATAL_FAILURE(postAndWait(sampleAssignment()), "the digest is not that of the JSON bytes");
}

// --- Courses ---------------------------------------------------------------------------

TEST_F(VeyraDataCallsTest, CourseListReplacesTheCoursesInTheServiceOrder)
{
    // "Beta" comes before "Alpha" so that sorting by title would show. The bare string at the end
    // is kept as an invalid course.
    service.server.script("GET", "/faculty_/orvantagetcourses",
                          ScriptedReply::json(200, R"([{"courseId":"c2","title":"Beta","courseStatus":"active"},)"
                                                   R"({"courseId":"c1","title":"Alpha","courseStatus":"FUTURE"},)"
                                                   R"("not a course"])"));
    // This course is there to be removed: a load that appended would leave four courses, not
    // three.
    client.courses.addFromJson(QJsonObject{{QStringLiteral("courseId"), QStringLiteral("old")}});
    ASSERT_TRUE(loadCoursesAndWait());
    ASSERT_EQ(client.courses.courses.size(), 3);
    EXPECT_EQ(client.courses.courses[0]->courseId, QStringLiteral("c2"));
    EXPECT_EQ(client.courses.courses[0]->status, MVeyraCourse::Active);
    EXPECT_EQ(client.courses.courses[1]->status, MVeyraCourse::Future);
    EXPECT_FALSE(client.courses.courses[2]->isValid());
    EXPECT_LT(client.courses.minutesSinceUpdate(), 1.0);
}

TEST_F(VeyraDataCallsTest, CourseListThatIsAnObjectEmptiesTheListAndSucceeds)
{
    // Adding a course sets no load time, so the valid lastUpdated at the end can only come from
    // the load.
    client.courses.addFromJson(QJsonObject{{QStringLiteral("courseId"), QStringLiteral("old")}});
    service.server.script("GET", "/faculty_/orvantagetcourses", ScriptedReply::json(200, R"({"courses":[]})"));
    EXPECT_TRUE(loadCoursesAndWait());
    EXPECT_TRUE(client.courses.courses.isEmpty());
    EXPECT_TRUE(client.courses.lastUpdated.isValid());
}

// One kind of failed load. The expected outcome is the same for each row, so a row needs only its
// name and reply.
struct KeptListCase
{
    const char* name;
    ScriptedReply reply;
};

// Adds the parameter to the shared fixture, in the same way as the reply check above.
class VeyraCourseListFailureTest : public VeyraDataCallsTest, public ::testing::WithParamInterface<KeptListCase>
{
};

// A failed load, a page that is not the service's among them, keeps the
// courses and the time they were loaded.
TEST_P(VeyraCourseListFailureTest, FailedCourseListKeepsTheCoursesAndTheirLoadTime)
{
    client.courses.replaceFromJson(QJsonArray{QJsonObject{{QStringLiteral("courseId"), QStringLiteral("keep")},
                                                          {QStringLiteral("title"), QStringLiteral("Kept")}}});
    // The load time is moved back an hour, because a load that wrongly set it anew might otherwise
    // land on the same moment and go unseen.
    const QDateTime loaded = client.courses.lastUpdated.addSecs(-3600);
    client.courses.lastUpdated = loaded;
    service.server.script("GET", "/faculty_/orvantagetcourses", GetParam().reply);
    EXPECT_FALSE(loadCoursesAndWait());
    ASSERT_EQ(client.courses.courses.size(), 1);
    EXPECT_EQ(client.courses.courses[0]->courseId, QStringLiteral("keep"));
    EXPECT_EQ(client.courses.lastUpdated, loaded);
}

// Several bodies are "[]", which would parse as an empty list and wipe the courses if the status
// or the type were not looked at first. A missing content type counts as a failure even though its
// body is good JSON.
INSTANTIATE_TEST_SUITE_P(
    Replies, VeyraCourseListFailureTest,
    ::testing::Values(KeptListCase{"ServerError", ScriptedReply::json(500, "[]")},
                      KeptListCase{"Unauthorized", ScriptedReply::json(401, "[]")},
                      KeptListCase{"NoContent", ScriptedReply::json(204, "")},
                      KeptListCase{"PortalPage", ScriptedReply::withType(200, "text/html", "<html>[]</html>")},
                      KeptListCase{"NoContentType", ScriptedReply::withType(200, "", "[]")},
                      KeptListCase{"BrokenJson", ScriptedReply::json(200, "[{")}),
    [](const ::testing::TestParamInfo<KeptListCase>& info) { return std::string(info.param.name); });

// An empty cloneFrom stands for a course that is not cloned from another.
struct NewCourseCase
{
    const char* name;
    QString cloneFrom;
    int semesters;
};

// Runs the same new-course test with and without a clone source.
class VeyraNewCourseTest : public VeyraDataCallsTest, public ::testing::WithParamInterface<NewCourseCase>
{
};

TEST_P(VeyraNewCourseTest, NewCourseSendsLocalMidnightAndCloneSourceOnlyWhenChosen)
{
    const NewCourseCase& c = GetParam();
    // Loading an empty list sets a load time, which the end of the test needs for its comparison.
    client.courses.replaceFromJson({});
    const QDateTime loaded = client.courses.lastUpdated;
    service.server.script("POST", "/faculty_/orvantaaddcourse",
                          ScriptedReply::json(201, R"({"courseId":"n1","title":"Period 3","courseStatus":"FUTURE"})"));
    QSignalSpy done(&client, &MVeyraInterface::doneAddCourse);
    const QDate start(2026, 8, 24);
    client.addCourse(QStringLiteral("Period 3"), start, c.cloneFrom, c.semesters);
    ASSERT_TRUE(waitFor(done));
    EXPECT_TRUE(done.front().at(0).toBool());
    const QJsonObject body = service.jsonBodies.back();
    // The key has to be left out when there is no source. The next line alone would not show that,
    // since a missing key and an empty text both read as empty.
    EXPECT_EQ(body.contains(QLatin1String("cloneFrom")), !c.cloneFrom.isEmpty());
    EXPECT_EQ(body.value(QLatin1String("cloneFrom")).toString(), c.cloneFrom);
    EXPECT_EQ(body.value(QLatin1String("numSemesters")).toInt(), c.semesters);
    // The start travels as milliseconds since the epoch in a JSON number. A double holds whole
    // numbers of that size exactly, so the cast loses nothing. Comparing in local time keeps the
    // test independent of the machine's time zone.
    const QDateTime midnight = QDateTime::fromMSecsSinceEpoch(qint64(body.value(QLatin1String("start")).toDouble()));
    EXPECT_EQ(midnight.toLocalTime().date(), start);
    EXPECT_EQ(midnight.toLocalTime().time(), QTime(0, 0));
    ASSERT_EQ(client.courses.courses.size(), 1);
    EXPECT_EQ(client.courses.courses[0]->courseId, QStringLiteral("n1"));
    // The course from the reply joins the list, but one new course is no reload, so the load time
    // stays.
    EXPECT_EQ(client.courses.lastUpdated, loaded);
}

// The two rows differ in both the clone source and the number of semesters, so a fixed value for
// either would fail one of them.
INSTANTIATE_TEST_SUITE_P(Choices, VeyraNewCourseTest,
                         ::testing::Values(NewCourseCase{"NoCloneOneSemester", QString(), 1},
                                           NewCourseCase{"CloneTwoSemesters", QStringLiteral("c-77"), 2}),
                         [](const ::testing::TestParamInfo<NewCourseCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(VeyraDataCallsTest, FailedNewCourseAddsNothing)
{
    // The error reply carries a course id on purpose: the status has to decide before the body is
    // used.
    service.server.script("POST", "/faculty_/orvantaaddcourse", ScriptedReply::json(400, R"({"courseId":"x"})"));
    QSignalSpy done(&client, &MVeyraInterface::doneAddCourse);
    client.addCourse(QStringLiteral("T"), QDate(2026, 1, 5), QString(), 1);
    ASSERT_TRUE(waitFor(done));
    EXPECT_FALSE(done.front().at(0).toBool());
    EXPECT_TRUE(client.courses.courses.isEmpty());
}

// --- Transport ----------------------------------------------------------------------------

// Each call carries the token, the credentials or a digest: none follows a
// redirect, and the other host sees nothing of it.
TEST_F(VeyraDataCallsTest, RedirectsAreNotFollowedAndTheirTargetSeesNothing)
{
    // A second service stands at the redirect target, so a client that followed would be recorded
    // there.
    veyrafake::VeyraFakeService elsewhere;
    // 307 and 308 ask for the same method and body again, so following them would hand the
    // assignment or the password to the other host. A 302 on the course list would lead there with
    // a GET.
    service.server.script("POST", "/assignment_/post",
                          ScriptedReply::redirect(307, elsewhere.server.url("/assignment_/post")));
    service.server.script("GET", "/faculty_/orvantagetcourses",
                          ScriptedReply::redirect(302, elsewhere.server.url("/faculty_/orvantagetcourses")));
    service.server.script("POST", "/authentication_/signin",
                          ScriptedReply::redirect(308, elsewhere.server.url("/authentication_/signin")));
    const MVeyraActionResult post = postAndWait(sampleAssignment());
    EXPECT_TRUE(post.failed);
    EXPECT_EQ(post.errorText, QStringLiteral("HTTP Code 307"));
    EXPECT_FALSE(loadCoursesAndWait());
    service.expectedEmail = QStringLiteral("t@s.example");
    service.expectedPassword = QStringLiteral("pw");
    QSignalSpy done(&client, &MVeyraInterface::doneSignIn);
    client.signIn(service.expectedEmail, service.expectedPassword);
    ASSERT_TRUE(waitFor(done));
    EXPECT_FALSE(done.front().at(0).toBool());
    // One request for each of the three calls, so none is tried again after its redirect.
    EXPECT_EQ(service.server.requests().size(), 3);
    EXPECT_TRUE(elsewhere.server.requests().isEmpty());
    // Stricter than counting requests: merely opening a connection to the other host would already
    // show here.
    EXPECT_EQ(elsewhere.server.connectionsAccepted(), 0);
}

TEST(VeyraTransportTest, UntrustedCertificateFailsEveryCallAndNothingIsSent)
{
    // The order of these locals matters. The client is made last, when the settings, secret store,
    // endpoints and network manager are in place, and is destroyed first, while they still exist.
    SettingsSandbox sandbox;
    {
        QSettings settings;
        veyratestkeys::store(settings);
    }
    MemorySecretStore secrets;
    ScopedSecretStore scopedSecrets(secrets);
    veyrafake::VeyraFakeService impostor(fakehttps::untrustedIdentity());
    fakehttps::ScopedFakeEndpoints endpoints(impostor.server);
    fakehttps::ScopedNetworkManager network;
    MVeyraInterface client;
    // All three spies exist before the first call, since the calls run side by side and may end in
    // any order.
    QSignalSpy signIn(&client, &MVeyraInterface::doneSignIn);
    QSignalSpy post(&client, &MVeyraInterface::donePostAssignment);
    QSignalSpy courses(&client, &MVeyraInterface::doneUpdateCourseList);
    client.signIn(QStringLiteral("t@s.example"), QStringLiteral("secret password"));
    client.postAssignment(QJsonObject{{QStringLiteral("a"), 1}}, QByteArray());
    client.updateCourseList();
    ASSERT_TRUE(fakehttps::waitUntil([&] { return signIn.count() + post.count() + courses.count() == 3; }));
    EXPECT_FALSE(signIn.front().at(0).toBool());
    const MVeyraActionResult result = post.front().at(0).value<MVeyraActionResult>();
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.errorText, QStringLiteral("SSL handshake failed"));
    EXPECT_FALSE(courses.front().at(0).toBool());
    // Together with the next line this shows where the calls stopped: the server was reached and a
    // connection accepted, but no request came through it.
    EXPECT_TRUE(impostor.server.requests().isEmpty());
    EXPECT_GE(impostor.server.connectionsAccepted(), 1);
}

TEST_F(VeyraDataCallsTest, CallWhoseReplyIsHeldEmitsNothing)
{
    // The same held reply is scripted for both calls, so the server takes the requests and leaves
    // them open.
    ScriptedReply held;
    held.hold = true;
    service.server.script("GET", "/faculty_/orvantagetcourses", held);
    service.server.script("POST", "/assignment_/queryimages", held);
    QSignalSpy courses(&client, &MVeyraInterface::doneUpdateCourseList);
    QSignalSpy images(&client, &MVeyraInterface::doneQueryImages);
    client.updateCourseList();
    client.queryImages({});
    // Waits until both requests have arrived; otherwise the silence checked below could just mean
    // that nothing had been sent yet.
    ASSERT_TRUE(fakehttps::waitUntil([this] { return service.server.requests().size() == 2; }));
    // The condition never holds, so this wait runs out its time and gives a premature signal the
    // chance to appear.
    fakehttps::waitUntil([] { return false; }, 200);
    EXPECT_EQ(courses.count(), 0);
    EXPECT_EQ(images.count(), 0);
    // Answered at last, each call ends in exactly one signal.
    service.server.releaseHeld(ScriptedReply::json(200, "[]"));
    ASSERT_TRUE(fakehttps::waitUntil([&] { return courses.count() == 1 && images.count() == 1; }));
    // Waits once more, since a second signal for the same call could come just after the first.
    fakehttps::waitUntil([] { return false; }, 50);
    EXPECT_EQ(courses.count(), 1);
    EXPECT_EQ(images.count(), 1);
}

TEST_F(VeyraDataCallsTest, EmptyTokenStillSendsTheBearerHeaderAlone)
{
    // Both sides have to forget the token: the client by signing out, the fake by expecting none.
    client.signOut();
    service.expectedToken.clear();
    service.server.script("GET", "/faculty_/orvantagetcourses", ScriptedReply::json(401, "{}"));
    EXPECT_FALSE(loadCoursesAndWait());
    // The request still goes out without a token, and the header is then the bare scheme word with
    // nothing after it.
    EXPECT_EQ(service.server.requests().back().header("Authorization"), "Bearer");
}

} // namespace veyradatacallstest
