/*
 * Tests the sign-in dialog on the application's shared client, which the fixture points at a fake
 * HTTPS server. Some tests press OK and wait for the scripted reply, and others call doneSignIn
 * directly to check how an outcome is shown without any network. The widgets are looked up by
 * object name, so the tests depend on the names in the form. Links go to a recording opener
 * instead of a browser. The dialog and the shared client are made anew for each test and taken
 * down in that order, because the dialog uses the client and the client's clock reads the fixture.
 */
#include "online/MVeyraSignInDlg.h"
#include "online/VeyraClientTestSupport.h"
#include "platform/UrlOpener.h"
#include "shell/ApplicationLifecycle.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace veyrasignindlgtest {

using fakehttps::ScriptedReply;

// Takes the place of the system's opener, keeps the addresses in the order they were opened and
// reports success without starting a browser.
class RecordingUrlOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl& url) override
    {
        opened << url;
        return true;
    }
    QList<QUrl> opened;
};

// The dialog talks to the application's one client; the fixture aims that
// client at the fake and takes it down again.
class VeyraSignInDlgTest : public veyraclienttest::VeyraClientFixture
{
protected:
    void SetUp() override
    {
        VeyraClientFixture::SetUp();
        // The lambda holds this fixture, so the shared client has to be destroyed before the
        // fixture is.
        globalObject.veyra().setClock([this] { return clockNow; });
        // Two different hosts, so a link or a message that used the wrong one would be noticed.
        serviceEndpoints().onlineWebHost = QStringLiteral("works.example.org");
        serviceEndpoints().onlineSignUpHost = QStringLiteral("join.example.org");
        dialog = std::make_unique<MVeyraSignInDlg>();
        email = dialog->findChild<QLineEdit*>(QStringLiteral("emailEdit"));
        password = dialog->findChild<QLineEdit*>(QStringLiteral("passwordEdit"));
        information = dialog->findChild<QLabel*>(QStringLiteral("label_2"));
        buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        // findChild gives null for a name that is not in the form. Stopping here keeps a renamed
        // widget from crashing each test that uses these pointers.
        ASSERT_TRUE(email && password && information && buttons);
    }

    // The order matters: the dialog goes before the client it talks to, and the client before the
    // base fixture, since its clock reads clockNow.
    void TearDown() override
    {
        dialog.reset();
        globalObject.veyraInterface.reset();
        VeyraClientFixture::TearDown();
    }

    // Keyboard focus belongs to the active window, so tests that check the focus or send keys to a
    // focused widget need more than show().
    void showAndActivate()
    {
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    std::unique_ptr<MVeyraSignInDlg> dialog;
    QLineEdit* email = nullptr;
    QLineEdit* password = nullptr;
    QLabel* information = nullptr;
    QDialogButtonBox* buttons = nullptr;
    // Declared before scopedOpener, which refers to it. Members are destroyed in reverse order, so
    // the scope ends while the opener still exists.
    RecordingUrlOpener opener;
    ScopedUrlOpener scopedOpener{opener};
};

TEST_F(VeyraSignInDlgTest, FormHasItsTitleSizeAndTexts)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Orvanta Works"));
    EXPECT_EQ(dialog->minimumWidth(), 300);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Sign in to Orvanta Works"));
    EXPECT_EQ(email->placeholderText(), QStringLiteral("Email address"));
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(password->accessibleName(), QStringLiteral("Password"));
    EXPECT_EQ(information->accessibleName(), QStringLiteral("Information"));
    // The label has to start empty, because other tests take its first text as the sign that an
    // answer has arrived.
    EXPECT_TRUE(information->text().isEmpty());
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("signUpLabel"))->accessibleName(), QStringLiteral("Sign up"));
}

TEST_F(VeyraSignInDlgTest, RememberedAddressPutsTheFocusInThePassword)
{
    showAndActivate();
    dialog->setEmail(QStringLiteral("kept@school.example"));
    EXPECT_EQ(email->text(), QStringLiteral("kept@school.example"));
    EXPECT_EQ(QApplication::focusWidget(), password);

    // A second dialog for the case without an address. It needs its own activation, as
    // focusWidget() is one value for the whole application.
    MVeyraSignInDlg empty;
    empty.show();
    QApplication::setActiveWindow(&empty);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&empty));
    empty.setEmail(QString());
    // With nothing remembered the focus goes to the heading label and not to the address field.
    EXPECT_EQ(QApplication::focusWidget(), empty.findChild<QLabel*>(QStringLiteral("label")));
}

TEST_F(VeyraSignInDlgTest, OkSignsInOnceAndASuccessfulReplyAcceptsTheDialog)
{
    service.expectedEmail = QStringLiteral("t@school.example");
    service.expectedPassword = QStringLiteral("hunter two");
    // The pieces join to {"Token":"..."} with a freshly made token as the value, which is the
    // reply of a successful sign-in.
    ScriptedReply reply = ScriptedReply::json(
        200, R"({"Token":")" + veyrafake::makeToken(expIn(7200)).toLatin1() + "\"}");
    // The delay leaves time to check the buttons while the request is still out. Without it the
    // reply could be in before the checks.
    reply.delayMs = 100;
    service.server.script("POST", "/authentication_/signin", reply);
    email->setText(service.expectedEmail);
    password->setText(service.expectedPassword);
    buttons->button(QDialogButtonBox::Ok)->click();
    // A second press is impossible while the reply is out; Cancel stays.
    EXPECT_FALSE(buttons->button(QDialogButtonBox::Ok)->isEnabled());
    EXPECT_TRUE(buttons->button(QDialogButtonBox::Cancel)->isEnabled());
    // A dialog that has not been closed has the result Rejected, so Accepted can come from the
    // reply alone.
    ASSERT_TRUE(fakehttps::waitUntil([this] { return dialog->result() == QDialog::Accepted; }));
    EXPECT_EQ(service.server.requests().size(), 1);
    // Compares what the server decoded, so it shows that the password, with its space, survives
    // the encoding and was sent once.
    EXPECT_EQ(service.decodedPasswords, QList<QString>{QStringLiteral("hunter two")});
    EXPECT_TRUE(globalObject.veyra().isSignedIn());
}

struct RefusalTextCase
{
    // The next step the client reports with a refusal, which selects the message.
    MVeyraInterface::SignInNextStep step;
    const char* message;
};

class VeyraSignInDlgRefusalTest : public VeyraSignInDlgTest, public ::testing::WithParamInterface<RefusalTextCase>
{
};

TEST_P(VeyraSignInDlgRefusalTest, RefusalShowsItsMessageTurnsTheFieldsRedAndEnablesOkAgain)
{
    const RefusalTextCase& c = GetParam();
    email->setText(QStringLiteral("t@school.example"));
    password->setText(QStringLiteral("wrong"));
    // Turned off by hand to stand for the time of waiting. The later check that the box is enabled
    // then proves that doneSignIn turned it on again.
    buttons->setEnabled(false);
    // Called directly, so the test needs no request and can give each next step in turn.
    dialog->doneSignIn(false, c.step);
    EXPECT_EQ(information->text(), QString::fromUtf8(c.message));
    // The accessible name repeats the message after its fixed beginning, so a screen reader gets
    // the text as well as the label's role.
    EXPECT_EQ(information->accessibleName(), QStringLiteral("Information. ") + QString::fromUtf8(c.message));
    EXPECT_EQ(email->styleSheet(), QStringLiteral("QLineEdit { color: red; }"));
    EXPECT_EQ(password->styleSheet(), QStringLiteral("QLineEdit { color: red; }"));
    // The whole password is selected, so the next typed character replaces it.
    EXPECT_EQ(password->selectedText(), QStringLiteral("wrong"));
    EXPECT_TRUE(buttons->isEnabled());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    // Typing takes the red away.
    QTest::keyClick(email, Qt::Key_A);
    // A key in the address field clears the colour of both fields, since the refusal was about the
    // pair and not about one of them.
    EXPECT_TRUE(email->styleSheet().isEmpty());
    EXPECT_TRUE(password->styleSheet().isEmpty());
}

// The web message contains the host that SetUp stored, so this also checks that the text is built
// from the service record.
INSTANTIATE_TEST_SUITE_P(
    Steps, VeyraSignInDlgRefusalTest,
    ::testing::Values(
        RefusalTextCase{MVeyraInterface::UpdateApp, "Update Zerirev Precalculus to keep posting to Orvanta Works."},
        RefusalTextCase{MVeyraInterface::None, "Check the email address and password and try again."},
        RefusalTextCase{MVeyraInterface::SignInOnWeb, "Sign in once at works.example.org, then try again."}));

TEST_F(VeyraSignInDlgTest, LongMessageGrowsTheDialogAndAShortOneNeverShrinksIt)
{
    showAndActivate();
    // Starts at the smallest height, so a message that needs more lines leaves the dialog no
    // choice but to grow.
    dialog->resize(300, dialog->minimumSizeHint().height());
    const int before = dialog->height();
    // Changed after the dialog was made, which works because the host is read when the message is
    // put together.
    serviceEndpoints().onlineWebHost =
        QStringLiteral("a-very-long-host-name-for-the-service.district-seventeen.schools.example.org");
    dialog->doneSignIn(false, MVeyraInterface::SignInOnWeb);
    const int grown = dialog->height();
    EXPECT_GT(grown, before);
    // Room is made in the height alone: the long text wraps at the width of 300.
    EXPECT_EQ(dialog->width(), 300);
    dialog->doneSignIn(false, MVeyraInterface::None);
    // The second message is shorter, and the height must stay as it was, so the dialog does not
    // jump between two attempts.
    EXPECT_EQ(dialog->height(), grown);
}

TEST_F(VeyraSignInDlgTest, ReturnOnTheSignUpLinkOpensTheSignUpPageAndDoesNotSignIn)
{
    showAndActivate();
    auto* signUp = dialog->findChild<QLabel*>(QStringLiteral("signUpLabel"));
    auto* about = dialog->findChild<QLabel*>(QStringLiteral("aboutLabel"));
    // In a dialog, Return normally presses the default button. With the focus on the link it must
    // open the page and leave OK alone.
    signUp->setFocus();
    QTest::keyClick(signUp, Qt::Key_Return);
    about->setFocus();
    QTest::keyClick(about, Qt::Key_Space);
    // The sign-up link adds a path to its own host, and the other link opens the plain web host.
    // The list also shows that Return and Space both work and that each opened one page.
    EXPECT_EQ(opener.opened, (QList<QUrl>{QUrl(QStringLiteral("https://join.example.org/signup")),
                                          QUrl(QStringLiteral("https://works.example.org"))}));
    EXPECT_TRUE(buttons->isEnabled());
    EXPECT_TRUE(dialog->isVisible());
    // A condition that never holds turns waitUntil into a short pause that runs events, so a
    // sign-in started by mistake would have time to reach the server.
    fakehttps::waitUntil([] { return false; }, 50);
    EXPECT_TRUE(service.server.requests().isEmpty());
}

// The ways out of a dialog that waits for its answer.
struct WayOutCase
{
    const char* name;
    enum Way { CancelButton, EscapeKey, CloseButton } way;
};

class VeyraSignInDlgWayOutTest : public VeyraSignInDlgTest, public ::testing::WithParamInterface<WayOutCase>
{
};

// While the sign-in is out only OK is off: Cancel, Escape and the close
// button give the sign-in up, its connection is closed, and the answer the
// server sends afterwards signs nobody in.
TEST_P(VeyraSignInDlgWayOutTest, LeavingWhileWaitingGivesTheSignInUp)
{
    showAndActivate();
    // The server takes the request but does not answer it until releaseHeld, which keeps the
    // dialog waiting for as long as the test needs.
    const ScriptedReply held = ScriptedReply::held();
    service.server.script("POST", "/authentication_/signin", held);
    service.expectedEmail = QStringLiteral("t@school.example");
    service.expectedPassword = QStringLiteral("pw");
    email->setText(service.expectedEmail);
    password->setText(service.expectedPassword);
    buttons->button(QDialogButtonBox::Ok)->click();
    // Leaving before the request has arrived would not test a sign-in that is out, and there would
    // be no held reply to release later.
    ASSERT_TRUE(fakehttps::waitUntil([this] { return service.server.heldCount() == 1; }));
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    // A click on a disabled button does nothing, so the Cancel case would fail later for a less
    // obvious reason.
    ASSERT_TRUE(cancel->isEnabled());
    switch (GetParam().way) {
    case WayOutCase::CancelButton:
        QTest::mouseClick(cancel, Qt::LeftButton);
        break;
    case WayOutCase::EscapeKey:
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        break;
    case WayOutCase::CloseButton:
        dialog->close();
        break;
    }
    // Rejected is also the result of a dialog nobody has closed, so the checks on visibility and
    // on isSigningIn carry the proof that it was left and the sign-in given up.
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(globalObject.veyra().isSigningIn());
    // The server sees the connection go, so giving up closes it and does not just ignore the
    // answer.
    ASSERT_TRUE(fakehttps::waitUntil([this] { return service.server.clientDisconnects() == 1; }));
    // Made after the dialog was left, so it counts signals from the late answer alone.
    QSignalSpy signedIn(&globalObject.veyra(), &MVeyraInterface::signedIn);
    // The late reply has status 200 and a token like that of a successful sign-in, so it would
    // sign the user in if anything still listened for it.
    service.server.releaseHeld(
        ScriptedReply::json(200, R"({"Token":")" + veyrafake::makeToken(expIn(7200)).toLatin1() + R"("})"));
    // Nothing is expected to happen, so there is no event to wait for. The pause gives the late
    // answer time to do harm before the checks.
    fakehttps::waitUntil([] { return false; }, 100);
    EXPECT_EQ(signedIn.count(), 0);
    EXPECT_FALSE(globalObject.veyra().isSignedIn());
}

INSTANTIATE_TEST_SUITE_P(Ways, VeyraSignInDlgWayOutTest,
                         ::testing::Values(WayOutCase{"Cancel", WayOutCase::CancelButton},
                                           WayOutCase{"Escape", WayOutCase::EscapeKey},
                                           WayOutCase{"Close", WayOutCase::CloseButton}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoServiceCase
{
    const char* name;
    // True keeps the host but points the port at one where nothing listens, so the connection is
    // refused. False clears the host, so there is no address to connect to.
    bool hostInRecord;
    const char* message;
};

class VeyraSignInDlgNoServiceTest : public VeyraSignInDlgTest, public ::testing::WithParamInterface<NoServiceCase>
{
};

// With no service to reach, the dialog says at once that it could not
// connect, leaves the fields as they were typed and lets OK try again; the
// log says the same. The credentials are not blamed.
TEST_P(VeyraSignInDlgNoServiceTest, ASignInThatReachesNoServiceSaysItCouldNotConnect)
{
    const NoServiceCase& c = GetParam();
    if (c.hostInRecord)
        serviceEndpoints().onlineApiPort = fakehttps::closedLoopbackPort();
    else
        serviceEndpoints().onlineApiHost.clear();
    showAndActivate();
    email->setText(QStringLiteral("t@school.example"));
    password->setText(QStringLiteral("pw"));
    // The clock starts right before the click, because the answer must come at once and not after
    // a network timeout.
    QElapsedTimer clock;
    clock.start();
    buttons->button(QDialogButtonBox::Ok)->click();
    ASSERT_TRUE(fakehttps::waitUntil([this] { return !information->text().isEmpty(); }));
    EXPECT_LT(clock.elapsed(), 300);
    EXPECT_EQ(information->text().toStdString(), c.message);
    // Compared with the refusal text as well, so the two messages cannot become the same without
    // this test noticing.
    EXPECT_NE(information->text(), MVeyraSignInDlg::refusalMessage(MVeyraInterface::None));
    // Red marks refused credentials. Here nobody has judged them, so both fields keep their normal
    // colour.
    EXPECT_TRUE(email->styleSheet().isEmpty());
    EXPECT_TRUE(password->styleSheet().isEmpty());
    EXPECT_TRUE(buttons->button(QDialogButtonBox::Ok)->isEnabled());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(logText().contains("Sign-in failed: the service could not be reached"));
}

// The reason in brackets differs between the two cases and the rest of the sentence is the same,
// so the cause reaches the user.
INSTANTIATE_TEST_SUITE_P(
    Records, VeyraSignInDlgNoServiceTest,
    ::testing::Values(NoServiceCase{"NoHostInThisBuild", false,
                                    "Orvanta Works could not be reached (No service address is set). Check the "
                                    "internet connection and try again."},
                      NoServiceCase{"NothingListening", true,
                                    "Orvanta Works could not be reached (Connection refused). Check the internet "
                                    "connection and try again."}),
    [](const auto& info) { return std::string(info.param.name); });

// Closed while the reply is out: the answer that comes later reaches no
// dialog.
TEST_F(VeyraSignInDlgTest, ReplyAfterTheDialogClosedReachesNoDialog)
{
    auto* closing = new MVeyraSignInDlg;
    closing->reject();
    // Deleted at once and not with deleteLater, so the dialog is gone when the signal is emitted
    // on the next line.
    delete closing;
    Q_EMIT globalObject.veyra().doneSignIn(false, MVeyraInterface::None);
    // There is nothing to compare. The test passes if the signal runs through without reaching the
    // deleted dialog, whose connections ended with it.
    SUCCEED();
}

TEST_F(VeyraSignInDlgTest, RunSignInDialogOpensWithTheRememberedAddress)
{
    globalObject.veyra().email = QStringLiteral("remembered@school.example");
    QString shown;
    // Set up before runSignInDialog, which blocks until the dialog closes. The timer fires inside
    // that wait, reads the address and rejects the dialog so that the call returns.
    QTimer::singleShot(0, [&shown] {
        auto* open = qobject_cast<MVeyraSignInDlg*>(QApplication::activeModalWidget());
        if (open) {
            shown = open->findChild<QLineEdit*>(QStringLiteral("emailEdit"))->text();
            open->reject();
        }
    });
    EXPECT_FALSE(globalObject.veyra().runSignInDialog());
    EXPECT_EQ(shown, QStringLiteral("remembered@school.example"));

    // The client still has the address, but with the preference off the dialog must not show it.
    // Since shown holds the address from the first run, an empty value proves that the second
    // dialog opened and had an empty field.
    globalObject.preferences.veyraRememberEmail = 0;
    QTimer::singleShot(0, [&shown] {
        if (auto* open = qobject_cast<MVeyraSignInDlg*>(QApplication::activeModalWidget())) {
            shown = open->findChild<QLineEdit*>(QStringLiteral("emailEdit"))->text();
            open->reject();
        }
    });
    EXPECT_FALSE(globalObject.veyra().runSignInDialog());
    EXPECT_TRUE(shown.isEmpty());
}

// The program's close keeps the shared client's token in the secret store,
// or drops it with VeyraAutoSignOut.
TEST_F(VeyraSignInDlgTest, AcceptedCloseKeepsOrDropsTheSharedClientsToken)
{
    MVeyraInterface& shared = globalObject.veyra();
    shared.token = veyrafake::makeToken(expIn(7200));
    // Setting the token text is not enough. The client has to parse it before it counts as signed
    // in with it.
    ASSERT_TRUE(shared.parseWebToken());
    finishAcceptedClose();
    // A missing secret becomes an empty string, which differs from the token, so the check fails
    // cleanly instead of reading an empty optional.
    EXPECT_EQ(secrets.readSecret(QLatin1String(MVeyraInterface::kTokenSecret)).value_or(QString()), shared.token);
    // The second close starts with the token stored by the first, so the last check shows that the
    // entry is removed and not merely left unwritten.
    globalObject.preferences.veyraAutoSignOut = 1;
    finishAcceptedClose();
    EXPECT_FALSE(secrets.readSecret(QLatin1String(MVeyraInterface::kTokenSecret)).has_value());
}

// Set ZPC_TEST_PNG_DIR to a folder to get pictures of the dialog, empty and
// after a refusal, in the light and the dark scheme.
TEST_F(VeyraSignInDlgTest, GrabsForLooking)
{
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "ZPC_TEST_PNG_DIR not set";
    }
    showAndActivate();
    dialog->grab().save(folder + QStringLiteral("/signin-empty.png"));
    email->setText(QStringLiteral("teacher@school.example"));
    password->setText(QStringLiteral("secret"));
    // Leaves the dialog in its refused state, and the dark picture at the end shows the same state
    // again.
    dialog->doneSignIn(false, MVeyraInterface::UpdateApp);
    dialog->grab().save(folder + QStringLiteral("/signin-refused.png"));
    {
        // The answer of a sign-in that reached no service.
        MVeyraSignInDlg unreachable;
        unreachable.show();
        unreachable.findChild<QLineEdit*>(QStringLiteral("emailEdit"))->setText(QStringLiteral("teacher@school.example"));
        unreachable.findChild<QLineEdit*>(QStringLiteral("passwordEdit"))->setText(QStringLiteral("secret"));
        // Cleared after the first pictures and just before the click, so this sign-in fails
        // without a connection and the message appears quickly.
        serviceEndpoints().onlineApiHost.clear();
        unreachable.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        auto* line = unreachable.findChild<QLabel*>(QStringLiteral("label_2"));
        ASSERT_TRUE(fakehttps::waitUntil([line] { return !line->text().isEmpty(); }));
        unreachable.grab().save(folder + QStringLiteral("/signin-unreachable.png"));
    }
    // A dark palette, as a dark colour scheme gives: the red must stay
    // readable on it.
    const QPalette light = QApplication::palette();
    // A copy of the current palette with some colours replaced, so roles that are not set here
    // keep their light values.
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(55, 55, 55));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Link, QColor(120, 180, 255));
    QApplication::setPalette(dark);
    // Lets the palette change reach the open dialog and repaint it before the picture is taken.
    QTest::qWait(20);
    dialog->grab().save(folder + QStringLiteral("/signin-refused-dark.png"));
    // The palette belongs to the application, so it is put back for the tests that run after this
    // one.
    QApplication::setPalette(light);
}

} // namespace veyrasignindlgtest
