/*
 * Checks a feedback form from the text of its reports to the signed POST that carries them. The
 * first tests call the report functions directly with made-up screens, fonts and machine ids. The
 * others use a fixture that shows the dialog, types a message and clicks send, while a fake HTTPS
 * server builds its answer from the request id it has just received. Clicking send returns only
 * when the exchange is over, so the tests read the outcome on the next line. They read it from the
 * dialog's result and error line, the requests the server recorded and the captured log.
 */
#include "catalog/ProgramInfo.h"
#include "online/FeedbackReports.h"
#include "online/MFeedbackDlg.h"
#include "online/SignedRequest.h"
#include "online/SigningTestKey.h"
#include "shell/LogCapture.h"
#include "shell/ModalAnswerer.h"
#include "support/FakeHttpsServer.h"
#include "support/SettingsSandbox.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QTcpServer>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace feedbackdlgtest {

using fakehttps::FakeHttpsServer;
using fakehttps::RecordedRequest;
using fakehttps::ScriptedReply;
using namespace feedbackreport;

// Only Fresh is an answer the form accepts. Each of the others spoils one thing: the age, a signed
// value, the status code, the format or the presence of a signature.
enum class Answer { Fresh, Old, Altered, ServerError, NotJson, Unsigned };

// The signing server's answer to the request with that id.
ScriptedReply feedbackAnswer(const QString& requestId, Answer form)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The signature is made over this time too, so an old answer is correctly signed and its age
    // is the only thing wrong with it.
    const qint64 time = form == Answer::Old ? now - 301 : now;
    // The bytes that get signed are the compact JSON without the signature member. The form has to
    // arrive at exactly these bytes to check the MAC, so a change in member order or spacing here
    // makes good answers fail.
    const QByteArray signedBytes =
        QStringLiteral(R"({"requestId":"%1","status":"received","timestamp":%2})").arg(requestId).arg(time).toUtf8();
    const QString signature =
        QString::fromLatin1(signingtestkey::referenceMac(signingtestkey::key(), signedBytes).toBase64());
    // The value that was signed is "received" with a small r. One changed letter is enough for the
    // MAC not to match any more.
    const QString status = form == Answer::Altered ? QStringLiteral("Received") : QStringLiteral("received");
    // The same members with the signature put in its place in key order. The three texts are
    // filled in by one arg call, so nothing inside them is taken for a place marker.
    const QByteArray body = QStringLiteral(R"({"requestId":"%1","signature":"%2","status":"%3","timestamp":%4})")
                                .arg(requestId, signature, status)
                                .arg(time)
                                .toUtf8();
    // A server error carries the same well-signed body as a fresh answer, so only the status 500
    // can make the form turn it down. Fresh, Old and Altered share the default branch, as their
    // differences are already in the body.
    switch (form) {
    case Answer::ServerError:
        return ScriptedReply::json(500, body);
    case Answer::NotJson:
        return ScriptedReply::withType(200, "text/html", "<html>portal</html>");
    case Answer::Unsigned:
        return ScriptedReply::json(200, signedBytes);
    default:
        return ScriptedReply::json(200, body);
    }
}

class FeedbackDlgTest : public ::testing::Test
{
protected:
    FeedbackDlgTest() : m_endpoints(m_server)
    {
        // All members are built by now, so the settings sandbox is in place before the key is
        // stored.
        signingtestkey::store();
        // The answer is scripted when the request arrives, since only then
        // is its id known.
        m_server.requestCheck = [this](const RecordedRequest& request) {
            const QJsonObject body = QJsonDocument::fromJson(request.body).object();
            const QString id = body.value(QStringLiteral("requestId")).toString();
            // m_answer is read at each request and not when the fixture is built, so a test can
            // change it between two sends.
            m_server.script("POST", "/desktop", feedbackAnswer(id, m_answer));
        };
        m_dialog = std::make_unique<MFeedbackDlg>(nullptr);
        // The dialog has to be on show, because isVisible() on the error line is false as long as
        // its window is hidden.
        m_dialog->show();
    }

    // Searches the dialog that m_dialog holds at the time of the call, so tests that replace the
    // dialog in a loop can go on using the helpers. A wrong name or type is reported with the
    // name.
    template <typename T>
    T* child(const char* name) const
    {
        T* found = m_dialog->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QTextEdit* message() const { return child<QTextEdit>("message"); }
    QLabel* errorLine() const { return child<QLabel>("sendError"); }
    void type(const QString& text) { message()->setPlainText(text); }
    // click() does nothing on a disabled button, so a message long enough to enable it has to be
    // typed first.
    void send() { child<QPushButton>("sendButton")->click(); }
    // Gives an empty object when nothing was received, so a comparison fails instead of reading
    // from an empty list.
    QJsonObject lastBody() const
    {
        return m_server.requests().isEmpty() ? QJsonObject()
                                             : QJsonDocument::fromJson(m_server.requests().last().body).object();
    }

    // The order of these members matters: they are destroyed in reverse, so the dialog goes first,
    // while the network manager, the endpoints and the server it may use still exist.
    SettingsSandbox m_sandbox;
    LogCapture m_log;
    FakeHttpsServer m_server;
    fakehttps::ScopedFakeEndpoints m_endpoints;
    fakehttps::ScopedNetworkManager m_manager;
    Answer m_answer = Answer::Fresh;
    std::unique_ptr<MFeedbackDlg> m_dialog;
};

// Contains an email address on purpose. Without one the form would ask a question first, and
// send() would wait for the answer.
const QString kWithAddress = QStringLiteral("The graph is cut off. Write to ann.lee@school.example.org");

} // namespace feedbackdlgtest

using namespace feedbackdlgtest;

TEST(FeedbackReports, SystemReportLinesFollowTheScreens)
{
    const ScreenFacts one{1920, 1080, 1.25, 120, true};
    const ScreenFacts two{2560, 1440, 2, 96, false};
    struct Case
    {
        QList<ScreenFacts> screens;
        QString printer;
        QStringList expected;
    };
    // A single screen gets neither a number nor the word Primary, even if it is the primary one.
    // Two screens get a count line and numbers from 1 in list order, and no screens leave out the
    // screen lines altogether. The printer line stays when its name is empty, and a line with one
    // blank closes the report.
    const Case cases[] = {
        {{one}, QString(),
         {"P", "OS", "Screen: 1920 x 1080 (DPR 1.25 / DPI 120)", "Default printer: ", " "}},
        {{two, one}, QStringLiteral("Acme LaserJet 5"),
         {"P", "OS", "Num screens: 2", "Screen 1: 2560 x 1440 (DPR 2 / DPI 96)",
          "Screen 2: 1920 x 1080 (DPR 1.25 / DPI 120) Primary", "Default printer: Acme LaserJet 5", " "}},
        {{}, QString(), {"P", "OS", "Default printer: ", " "}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(systemReportLines(QStringLiteral("P"), QStringLiteral("OS"), c.screens, c.printer), c.expected)
            << c.expected.join(QLatin1Char('|')).toStdString();
    }
    // The minor version is written with two digits, so 3 and 7 give 3.07.
    EXPECT_EQ(productLine(QStringLiteral("Zerirev Precalculus"), MVersion(3, 7, 0, 0)),
              QStringLiteral("Zerirev Precalculus (Version 3.07)"));
}

TEST(FeedbackReports, ReportsJoinWithoutTheClosingBlankAndGoInFrontOfTheText)
{
    // Only a blank line at the very end is dropped. From "a", " ", "b", " " the inner one stays as
    // a line of its own, and a report of nothing but the blank becomes empty.
    const struct
    {
        QStringList lines;
        QString joined;
    } joins[] = {
        {{}, QString()},
        {{" "}, QString()},
        {{"a", " ", "b", " "}, QStringLiteral("a\n \nb")},
        {{"a", "b"}, QStringLiteral("a\nb")},
    };
    for (const auto& row : joins)
        EXPECT_EQ(joinReport(row.lines), row.joined) << row.lines.join(QLatin1Char('|')).toStdString();

    // Without a report the message goes out as typed, with no separator in front of it.
    EXPECT_EQ(messageWithReport(QString(), QStringLiteral("hello there")), QStringLiteral("hello there"));
    const QString sent = messageWithReport(QStringLiteral("R1\nR2"), QStringLiteral("hello there"));
    EXPECT_EQ(sent, QStringLiteral("R1\nR2\n") + QString(51, QLatin1Char('-')) + QStringLiteral("\n\nhello there"));
}

TEST(FeedbackReports, FamiliesOfTheDrawingFontsAreDescribed)
{
    // Case does not matter, and the name may stand anywhere in the family: "arial narrow" and
    // "OpenSymbol" both count. "Times" alone is not enough for Times New Roman.
    for (const char* family : {"Arial", "arial narrow", "Times New Roman PS", "Symbol", "OpenSymbol"})
        EXPECT_TRUE(isRelevantFontFamily(QLatin1String(family))) << family;
    for (const char* family : {"DejaVu Sans", "Times", "Liberation Serif", ""})
        EXPECT_FALSE(isRelevantFontFamily(QLatin1String(family))) << family;
    // The flags come in the order of the words in the text. The first differs from the rest: when
    // it is false, "private" is left out, while the others are then written with "not".
    EXPECT_EQ(familyLine({QStringLiteral("Arial"), true, false, false, true, true}),
              QStringLiteral("Arial (private, not bitmap scalable, not fixed pitch, scalable, smoothly scalable)"));
    EXPECT_EQ(familyLine({QStringLiteral("Symbol"), false, true, true, false, false}),
              QStringLiteral("Symbol (bitmap scalable, fixed pitch, not scalable, not smoothly scalable)"));
}

// The id sent is a keyed hash: never the raw id in any of its usual
// spellings, the same for one computer, different for two.
TEST(FeedbackReports, TheMachineIdIsASaltedHashOrEmpty)
{
    EXPECT_TRUE(feedbackMachineId(QByteArray()).isEmpty());
    // The first two ids differ only in their last digit, so the hash has to depend on the whole
    // id.
    const QByteArray ids[] = {"0123456789abcdef0123456789abcdef", "0123456789abcdef0123456789abcdee", "x"};
    QStringList seen;
    for (const QByteArray& raw : ids) {
        const QString hashed = feedbackMachineId(raw);
        EXPECT_EQ(hashed.size(), 64) << raw.constData();
        EXPECT_EQ(hashed, feedbackMachineId(raw)) << raw.constData();
        // A spelling of a single character is not looked for, since one letter could turn up in a
        // hash by chance.
        for (const QByteArray& spelling : {raw, raw.toHex(), raw.toBase64(), raw.toUpper()})
            EXPECT_FALSE(spelling.size() > 1 && hashed.contains(QString::fromLatin1(spelling))) << raw.constData();
        EXPECT_FALSE(seen.contains(hashed)) << raw.constData();
        seen << hashed;
    }
}

TEST_F(FeedbackDlgTest, TheFormStartsWithTheSystemReportAndSendOff)
{
    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("Send Feedback"));
    EXPECT_FALSE(child<QCheckBox>("includeFontInfo")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("includeSysInfo")->isChecked());
    const QString shown = child<QTextEdit>("extraInfo")->toPlainText();
    // The text in the form, reportText() and the joined system report have to agree, because the
    // user should see what will be sent.
    EXPECT_EQ(shown, m_dialog->reportText());
    EXPECT_EQ(shown, joinReport(m_dialog->systemReport()));
    const QStringList lines = shown.split(QLatin1Char('\n'));
    // Product, system, screen and printer make at least four lines; the check also guards the
    // access to the first line below.
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(programInfo().m_trFullName + QStringLiteral(" (Version ")))
        << lines[0].toStdString();
    // The printer line is last because the closing blank line was dropped when the report was
    // joined.
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Default printer: "))) << lines.last().toStdString();
    // One screen offscreen: no count, no number, no " Primary".
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    EXPECT_FALSE(shown.contains(QStringLiteral("Num screens")));
    EXPECT_EQ(lines.filter(QStringLiteral("Screen: ")).size(), 1);
    EXPECT_FALSE(shown.contains(QStringLiteral("Primary")));
    const QByteArray raw = QSysInfo::machineUniqueId();
    // The platform may give no machine id, and every string contains the empty one, so the check
    // would fail without this condition.
    if (!raw.isEmpty()) {
        EXPECT_FALSE(shown.contains(QString::fromLatin1(raw)));
    }
    EXPECT_FALSE(child<QPushButton>("sendButton")->isEnabled());
    EXPECT_TRUE(errorLine()->isHidden());
}

TEST_F(FeedbackDlgTest, SendNeedsMoreThanFiveCharacters)
{
    // The length counts every character, spaces included: five blanks and an x make six and are
    // enough, while "12345" is one short.
    const struct
    {
        const char* text;
        bool enabled;
    } rows[] = {{"", false}, {"12345", false}, {"123456", true}, {"     x", true}, {"abcd", false}};
    for (const auto& row : rows) {
        type(QLatin1String(row.text));
        EXPECT_EQ(child<QPushButton>("sendButton")->isEnabled(), row.enabled) << '"' << row.text << '"';
    }
}

TEST_F(FeedbackDlgTest, TheFontReportDescribesDevicesAndFonts)
{
    // With the system report off, the first line of the text has to come from the font report.
    child<QCheckBox>("includeSysInfo")->setChecked(false);
    child<QCheckBox>("includeFontInfo")->setChecked(true);
    const QString report = m_dialog->reportText();
    const QStringList lines = report.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.first(), QStringLiteral("Widget Properties"));
    EXPECT_NE(lines.last(), QStringLiteral(" "));
    EXPECT_EQ(lines.filter(QStringLiteral("Device pixel ratio scale: 65536")).size(), 2);
    EXPECT_EQ(lines.filter(QStringLiteral("Size (pixels): 100 x 100")).size(), 1);
    // Measured, not drawn: every standard object has a height and a width.
    for (const char* object : {"MExpression('x'): H:", "MExpression('x+1'): H:", "MExpression('x/2'): H:",
                               "MEquation('xx+2x+1 = 9'): H:"}) {
        const QStringList found = lines.filter(QLatin1String(object));
        ASSERT_EQ(found.size(), 1) << object;
        // The blank after H:0 and the line end after W:0 make these match only a size of exactly
        // zero, not a longer number that starts or ends with 0.
        EXPECT_FALSE(found.first().contains(QStringLiteral("H:0 "))) << found.first().toStdString();
        EXPECT_FALSE(found.first().endsWith(QStringLiteral("W:0"))) << found.first().toStdString();
    }
    // Each font has to start further on than the one before it, which fixes their order. A font
    // that is not there gives -1, which is never greater than last, so it fails as well. The
    // closing quote keeps 'Symbol' from matching 'Symbol [Monotype]'.
    qsizetype last = -1;
    for (const char* family : {"'Times New Roman'", "'Symbol'", "'Symbol [Monotype]'", "'Arial'"}) {
        const qsizetype at = report.indexOf(QStringLiteral("Info For Font ") + QLatin1String(family));
        EXPECT_GT(at, last) << family;
        last = at;
    }
    EXPECT_EQ(lines.filter(QStringLiteral("fontInfo.pixelSize: 240")).size(), 4);
    EXPECT_EQ(lines.filter(QStringLiteral("Size of 'Quotient': H:")).size(), 4);
    const qsizetype fontLines = lines.indexOf(QStringLiteral("Relevant Fonts"));
    // indexOf gives -1 for a missing heading, so the test has to stop here before it uses the
    // position as an index.
    ASSERT_GE(fontLines, 0);
    EXPECT_TRUE(lines[fontLines + 2].startsWith(QStringLiteral("Smallest Readable Font: ")));
}

// What the signing server sees: a POST to the plain path with the
// program's agent, the MAC of the raw body, and the members in key order
// with the machine id hashed.
TEST_F(FeedbackDlgTest, TheSignedBodyCarriesTheMessageInKeyOrder)
{
    struct Case
    {
        bool system;
        bool fonts;
    };
    const Case cases[] = {{true, false}, {false, false}, {false, true}};
    for (const Case& c : cases) {
        // An accepted dialog is closed, so each case starts with a new one and sets both boxes
        // itself.
        m_dialog = std::make_unique<MFeedbackDlg>(nullptr);
        m_dialog->show();
        child<QCheckBox>("includeSysInfo")->setChecked(c.system);
        child<QCheckBox>("includeFontInfo")->setChecked(c.fonts);
        type(kWithAddress);
        // Taken before the send, so that the message received can be compared with what the form
        // held at the click.
        const QString report = m_dialog->reportText();
        send();
        ASSERT_EQ(m_dialog->result(), QDialog::Accepted) << c.system << c.fonts;

        const RecordedRequest& request = m_server.requests().last();
        EXPECT_EQ(request.method, QByteArray("POST"));
        EXPECT_EQ(request.path(), QByteArray("/desktop"));
        EXPECT_NE(request.header("Accept-Encoding"), QByteArray("gzip"));
        EXPECT_EQ(request.header("User-Agent"),
                  programInfo().userAgent(QStringLiteral("Orvanta Software LLC Customer Feedback Agent")).toUtf8());
        const QByteArray prefix = "HMAC-SHA256 id=PC;Signature=";
        ASSERT_TRUE(request.header("Authorization").startsWith(prefix));
        // The MAC is checked against the raw bytes the server received. Parsing and writing the
        // JSON again could change them and hide a difference.
        EXPECT_EQ(QByteArray::fromBase64(request.header("Authorization").mid(prefix.size())),
                  signingtestkey::referenceMac(signingtestkey::key(), request.body));

        const QJsonObject body = lastBody();
        // QJsonObject returns its keys sorted, so this proves which members are there but not the
        // order they were sent in. The loop below checks that by their positions in the raw body.
        EXPECT_EQ(body.keys(), (QStringList{"action", "machineId", "message", "requestId", "timestamp"}));
        qsizetype last = -1;
        for (const QString& key : body.keys()) {
            // The quotes and the colon belong to the search, so the same word inside the message
            // text is not taken for a member.
            const qsizetype at = request.body.indexOf("\"" + key.toUtf8() + "\":");
            EXPECT_GT(at, last) << key.toStdString();
            last = at;
        }
        // Line breaks in the message are escaped in JSON, so a raw one could only come from
        // indented output.
        EXPECT_FALSE(request.body.contains('\n'));
        EXPECT_EQ(body.value(QStringLiteral("action")).toString(), QStringLiteral("Feedback"));
        EXPECT_EQ(body.value(QStringLiteral("machineId")).toString(), MFeedbackDlg::machineIdText());
        const QByteArray raw = QSysInfo::machineUniqueId();
        if (!raw.isEmpty()) {
            EXPECT_FALSE(request.body.contains(raw));
        }
        // The separator is there only if at least one report is; with both boxes off the message
        // is the typed text alone.
        const QString expected = c.system || c.fonts ? report + reportSeparator() + kWithAddress : kWithAddress;
        EXPECT_EQ(body.value(QStringLiteral("message")).toString(), expected) << c.system << c.fonts;
    }
    EXPECT_EQ(m_server.requests().size(), 3);
    EXPECT_TRUE(m_log.lines().contains(QStringLiteral("(I) Sending feedback")));
}

// Only a good signed answer counts as sent; every other outcome keeps the
// form open with the text and says so, and the log tells why.
TEST_F(FeedbackDlgTest, OnlyAGoodSignedReplyClosesTheForm)
{
    struct Case
    {
        Answer answer;
        const char* name;
        bool sent;
        const char* logged;
    };
    // The bad answers with status 200 and JSON each have their own reason in the log, so a case
    // cannot pass because the answer was turned down for another reason.
    const Case cases[] = {
        {Answer::Fresh, "fresh", true, "Feedback sent"},
        {Answer::Old, "old", false, "Server response had bad timestamp."},
        {Answer::Altered, "altered", false, "Server response had wrong signature"},
        {Answer::Unsigned, "unsigned", false, "Server response missing signature"},
        {Answer::ServerError, "server error", false, "Feedback not sent: "},
        {Answer::NotJson, "not JSON", false, "Feedback not sent: the reply was not a signed answer"},
    };
    for (const Case& c : cases) {
        m_answer = c.answer;
        m_dialog = std::make_unique<MFeedbackDlg>(nullptr);
        m_dialog->show();
        type(kWithAddress);
        // A capture for this case alone, so that "Feedback sent" from the fresh case is not found
        // in the later ones.
        const LogCapture log;
        send();
        EXPECT_EQ(m_dialog->result() == QDialog::Accepted, c.sent) << c.name;
        EXPECT_EQ(m_dialog->isVisible(), !c.sent) << c.name;
        EXPECT_EQ(errorLine()->isVisible(), !c.sent) << c.name;
        // Holds for the sent case too: closing the form does not clear its text.
        EXPECT_EQ(message()->toPlainText(), kWithAddress) << c.name;
        EXPECT_TRUE(log.text().contains(QLatin1String(c.logged))) << c.name << ": " << log.text().toStdString();
        if (!c.sent) {
            EXPECT_FALSE(errorLine()->text().isEmpty()) << c.name;
            EXPECT_TRUE(log.text().contains(QLatin1String("(W) Feedback not sent: "))) << c.name;
            // "Feedback not sent" does not contain "Feedback sent", so the failure line itself
            // cannot trip this check.
            EXPECT_FALSE(log.text().contains(QLatin1String("Feedback sent"))) << c.name;
        }
    }
    // One request for each case: a failed send is not repeated without another click.
    EXPECT_EQ(m_server.requests().size(), int(std::size(cases)));
}

TEST_F(FeedbackDlgTest, AFailedSendCanBeTriedAgain)
{
    m_answer = Answer::Altered;
    type(kWithAddress);
    send();
    ASSERT_TRUE(errorLine()->isVisible());
    m_answer = Answer::Fresh;
    send();
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    // isHidden() and not isVisible(), because the closed dialog makes each child invisible anyway.
    // This shows that the second send took the error line away.
    EXPECT_TRUE(errorLine()->isHidden());
    ASSERT_EQ(m_server.requests().size(), 2);
    // A new request each time: a new id, the same message.
    const QJsonObject first = QJsonDocument::fromJson(m_server.requests()[0].body).object();
    const QJsonObject second = lastBody();
    EXPECT_NE(first.value(QStringLiteral("requestId")), second.value(QStringLiteral("requestId")));
    EXPECT_EQ(first.value(QStringLiteral("message")), second.value(QStringLiteral("message")));
}

TEST_F(FeedbackDlgTest, NoServerToReachKeepsTheMessage)
{
    // Listening on port 0 lets the system pick a free port. Once it is closed again nothing
    // answers there, so a connection is refused at once instead of running into a timeout.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    // The host is cleared last, since it stays cleared; the refused connection needs it. Without a
    // host the send fails before it tries to connect.
    for (const bool hostless : {false, true}) {
        if (hostless)
            serviceEndpoints().host.clear();
        else
            serviceEndpoints().port = port;
        type(kWithAddress);
        const LogCapture log;
        send();
        EXPECT_NE(m_dialog->result(), QDialog::Accepted) << hostless;
        EXPECT_TRUE(m_dialog->isVisible()) << hostless;
        EXPECT_TRUE(errorLine()->isVisible()) << hostless;
        EXPECT_EQ(message()->toPlainText(), kWithAddress) << hostless;
        EXPECT_TRUE(log.text().contains(hostless ? QLatin1String("(W) Feedback not sent: no address")
                                                 : QLatin1String("(W) Feedback not sent: Connection refused")))
            << log.text().toStdString();
    }
    EXPECT_TRUE(m_server.requests().isEmpty());
}

// A server that takes the feedback and never answers, or answers with far
// more than a signed reply may be: the send fails within its limits, says
// why in the log, and keeps the message for another try.
TEST_F(FeedbackDlgTest, AStalledOrFloodingServerKeepsTheMessage)
{
    const fakehttps::ScopedTimeLimits limits;
    const ScriptedReply held = ScriptedReply::held();
    // Exactly one byte over the limit, the smallest body that has to be turned down for its size.
    ScriptedReply flood = ScriptedReply::json(200, QByteArray(kMaxSignedReplyBytes + 1, ' '));
    flood.chunkSize = 65536;
    const struct
    {
        const char* name;
        ScriptedReply reply;
        QLatin1String logged;
    } cases[] = {
        {"held", held, QLatin1String("(W) Feedback not sent: Timeout")},
        {"flood", flood, QLatin1String("(W) Feedback not sent: Reply larger than 1.0 MB")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the place of the fixture's check, so m_answer has no effect in this test. It
        // refers to the case by reference and is set anew before each send.
        m_server.requestCheck = [this, &c](const RecordedRequest&) { m_server.script("POST", "/desktop", c.reply); };
        type(kWithAddress);
        const LogCapture log;
        QElapsedTimer clock;
        clock.start();
        send();
        // The send has to end within the time allowed for one call, with 300 ms to spare for a
        // slow machine. This holds for the flood as well as for the held answer.
        EXPECT_LT(clock.elapsed(), fakehttps::shortTimeLimits().callMs + 300);
        EXPECT_NE(m_dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(errorLine()->isVisible());
        EXPECT_EQ(message()->toPlainText(), kWithAddress);
        EXPECT_TRUE(log.text().contains(c.logged)) << log.text().toStdString();
    }
}

// Without an address the user is asked first; only Yes sends.
TEST_F(FeedbackDlgTest, AMessageWithoutAnAddressIsSentOnlyAfterYes)
{
    struct Case
    {
        const char* text;
        QMessageBox::StandardButton answer;
        bool asked;
        bool sent;
    };
    // An address needs more than an @: "ann@localhost" still brings up the question. In the last
    // row a No stands ready but is never asked for, so the message is sent.
    const Case cases[] = {
        {"The graph is cut off on page 2.", QMessageBox::No, true, false},
        {"The graph is cut off on page 2.", QMessageBox::Cancel, true, false},
        {"The graph is cut off, ann@localhost", QMessageBox::No, true, false},
        {"The graph is cut off on page 2.", QMessageBox::Yes, true, true},
        {"Reply to ann@school.example.org", QMessageBox::No, false, true},
    };
    int sends = 0;
    for (const Case& c : cases) {
        m_dialog = std::make_unique<MFeedbackDlg>(nullptr);
        m_dialog->show();
        type(QLatin1String(c.text));
        // Has to exist before send(), because the question box is modal and the click does not
        // return until it is answered.
        ModalAnswerer answerer(c.answer);
        send();
        // Stops the test if no box came up, since the checks below read the first one.
        ASSERT_EQ(answerer.boxes().size(), c.asked ? 1 : 0) << c.text;
        if (c.asked) {
            EXPECT_EQ(answerer.boxes().first().title, QStringLiteral("No Email Address"));
            EXPECT_EQ(answerer.boxes().first().text,
                      QStringLiteral("You did not include an email address.  We will have no way to reply to your "
                                     "feedback.\n\nSend the message anyway?"));
        }
        // The server keeps its requests across the cases, so they are compared with a running
        // count: 0, 0, 0, 1 and 2 over the five rows.
        sends += c.sent ? 1 : 0;
        EXPECT_EQ(m_server.requests().size(), sends) << c.text;
        EXPECT_EQ(m_dialog->result() == QDialog::Accepted, c.sent) << c.text;
        EXPECT_EQ(m_dialog->isVisible(), !c.sent) << c.text;
        EXPECT_EQ(message()->toPlainText(), QLatin1String(c.text));
        // Declining the question is not a failed send, so the form stays open without the error
        // line.
        EXPECT_TRUE(errorLine()->isHidden()) << c.text;
    }
}

// Kept for a look by eye when a folder is named: the form as it opens, with
// the error line, and with the error line in a dark palette.
TEST_F(FeedbackDlgTest, PicturesForALook)
{
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        GTEST_SKIP() << "ZPC_TEST_PNG_DIR names no folder";
    m_dialog->grab().save(folder + QStringLiteral("/feedback.png"));
    // An answer that is too old makes the send fail, which brings up the error line for the next
    // two pictures.
    m_answer = Answer::Old;
    type(kWithAddress);
    send();
    m_dialog->grab().save(folder + QStringLiteral("/feedback-error.png"));
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    palette.setColor(QPalette::ButtonText, Qt::white);
    // The palette changes while the error line is already up, so the picture shows whether the
    // line follows the new colours.
    m_dialog->setPalette(palette);
    m_dialog->grab().save(folder + QStringLiteral("/feedback-error-dark.png"));
}

// The error line stands out from the window in a light and a dark palette.
TEST_F(FeedbackDlgTest, TheErrorLineReadsOnLightAndDarkWindows)
{
    for (const QColor& window : {QColor(0xf0, 0xf0, 0xf0), QColor(0x2b, 0x2b, 0x2b)}) {
        QPalette palette = m_dialog->palette();
        palette.setColor(QPalette::Window, window);
        m_dialog->setPalette(palette);
        const QColor line = errorLine()->palette().color(QPalette::WindowText);
        // Lightness runs from 0 to 255. The light window has 240, so the line has to be below 150;
        // the dark one has 43, so the line has to be above 133.
        EXPECT_GT(qAbs(line.lightness() - window.lightness()), 90) << window.name().toStdString();
        // Keeps the line clearly red in both palettes: with a red of 200, green has to stay below
        // 100.
        EXPECT_GT(line.red(), 2 * line.green()) << line.name().toStdString();
    }
}
