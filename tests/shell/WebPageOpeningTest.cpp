#include "shell/MainWindow.h"

#include "custom/MAddGraphToQuestionDlg.h"
#include "online/MNotificationsDlg.h"
#include "online/MVeyraSignInDlg.h"
#include "online/MWinUpdateAvailableDlg.h"
#include "online/MWinUpdateWizard.h"
#include "platform/SecretStore.h"
#include "platform/ServiceEndpoints.h"
#include "platform/UrlOpener.h"
#include "shell/LogCapture.h"
#include "shell/MClickableLabel.h"
#include "shell/MGlobalObject.h"
#include "shell/MainWindowUi.h"
#include "shell/ModalAnswerer.h"
#include "support/SettingsSandbox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace webpageopeningtest {

// Records each address it is handed and answers as a desktop with or
// without a browser would.
class AnsweringOpener : public UrlOpener
{
public:
    explicit AnsweringOpener(bool opens) : m_opens(opens) {}
    bool openUrl(const QUrl& url) override
    {
        opened.append(url);
        return m_opens;
    }
    QList<QUrl> opened;

private:
    bool m_opens;
};

template<class Widget>
Widget& childOf(const QWidget& parent, const char* name)
{
    auto* child = parent.findChild<Widget*>(QLatin1String(name));
    if (!child)
        throw std::runtime_error(std::string("no child ") + name);
    return *child;
}

// The commands a teacher uses to reach a web page, each on the window it
// belongs to (the main window's own are given it).
void pressHelp(MainWindow& window)
{
    window.form().actionHelp->trigger();
}
void chooseOnlineSite(MainWindow& window)
{
    window.form().actionAboutOrvantaWorks->trigger();
}
void followSignInLink(const char* label)
{
    MVeyraSignInDlg dialog;
    Q_EMIT childOf<QLabel>(dialog, label).linkActivated(QStringLiteral("1"));
}
void followSignInAbout(MainWindow&)
{
    followSignInLink("aboutLabel");
}
void followSignInSignUp(MainWindow&)
{
    followSignInLink("signUpLabel");
}
void clickNotificationPicture(MainWindow&)
{
    QPixmap picture(40, 20);
    picture.fill(Qt::darkBlue);
    MNotificationsDlg dialog(picture, QUrl(QStringLiteral("https://www.example.org/news?from=notice&n=2")));
    Q_EMIT dialog.imageLabel()->clicked();
}
void followUpdateDetails(MainWindow&)
{
    MWinUpdateAvailableDlg dialog;
    Q_EMIT childOf<QLabel>(dialog, "details").linkActivated(QStringLiteral("1"));
}
void followCannotConnectWebsite(MainWindow&)
{
    MWinUpdateWizardPageCannotConnect page;
    Q_EMIT childOf<QLabel>(page, "knowNothing").linkActivated(QStringLiteral("1"));
}
void pressGraphHelp(MainWindow&)
{
    MAddGraphToQuestionDlg dialog;
    childOf<QDialogButtonBox>(dialog, "buttonBox").button(QDialogButtonBox::Help)->click();
}

struct Command
{
    const char* name;
    std::function<void(MainWindow&)> run;
    // The class of the window a message about the page opens over.
    const char* window;
};

class WebPageOpeningTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        ServiceEndpoints& endpoints = serviceEndpoints();
        endpoints.host = QStringLiteral("www.example.org");
        endpoints.onlineWebHost = QStringLiteral("works.example.org");
        endpoints.onlineSignUpHost = QStringLiteral("join.example.org");
        // Whether the online site command is on is settled when the window
        // is built.
        globalObject.ensureDocument().reset();
        window = std::make_unique<MainWindow>();
        globalObject.mainWindow = window.get();
    }
    void TearDown() override
    {
        globalObject.mainWindow = nullptr;
        window.reset();
        globalObject.veyraInterface.reset();
        globalObject.ensureDocument().reset();
        serviceEndpoints() = savedEndpoints;
    }

    SettingsSandbox sandbox;
    MemorySecretStore secrets;
    ScopedSecretStore scopedSecrets{secrets};
    const ServiceEndpoints savedEndpoints = serviceEndpoints();
    std::unique_ptr<MainWindow> window;
};

// Runs the command with a desktop that shows the page or cannot: where it
// cannot, the teacher is told in a message over the command's window that
// holds the address on a line of its own, selectable to be copied, and the
// log says so; where it can, nothing is said.
void expectPageOrMessage(MainWindow& window, const Command& command, bool opens)
{
    SCOPED_TRACE(testing::Message() << command.name << (opens ? " opens" : " fails"));
    AnsweringOpener opener(opens);
    ScopedUrlOpener scope(opener);
    LogCapture log;
    ModalAnswerer answerer;
    command.run(window);

    ASSERT_EQ(opener.opened.size(), 1);
    ASSERT_TRUE(UrlOpener::isWebUrl(opener.opened.front()));
    const QString address = opener.opened.front().toDisplayString();
    if (opens) {
        EXPECT_TRUE(answerer.boxes().isEmpty());
        EXPECT_FALSE(log.text().contains(address));
        return;
    }
    ASSERT_EQ(answerer.boxes().size(), 1);
    const ModalAnswerer::Box& box = answerer.boxes().front();
    EXPECT_EQ(box.title, globalObject.programInfo.m_trFullName);
    EXPECT_TRUE(box.text.split(QLatin1Char('\n')).contains(address)) << box.text.toStdString();
    EXPECT_TRUE(box.textInteraction.testFlag(Qt::TextSelectableByMouse));
    EXPECT_EQ(box.parentClass, QLatin1String(command.window));
    EXPECT_TRUE(log.text().contains(address)) << log.text().toStdString();
}

// Every command that hands an address to the browser.
TEST_F(WebPageOpeningTest, APageThatCannotBeOpenedIsShownWithItsAddress)
{
    const Command commands[] = {
        {"help", pressHelp, "MainWindow"},
        {"online site", chooseOnlineSite, "MainWindow"},
        {"sign-in about", followSignInAbout, "MVeyraSignInDlg"},
        {"sign-in sign up", followSignInSignUp, "MVeyraSignInDlg"},
        {"notification picture", clickNotificationPicture, "MNotificationsDlg"},
        {"update details", followUpdateDetails, "MWinUpdateAvailableDlg"},
        {"update wizard website", followCannotConnectWebsite, "MWinUpdateWizardPageCannotConnect"},
        {"graph help", pressGraphHelp, "MAddGraphToQuestionDlg"},
    };
    for (const Command& command : commands) {
        for (bool opens : {false, true})
            expectPageOrMessage(*window, command, opens);
    }
}

// A link whose page has no address here (no web host is set) hands nothing
// to the browser and says nothing.
TEST_F(WebPageOpeningTest, ALinkWithoutAnAddressOpensAndSaysNothing)
{
    serviceEndpoints() = ServiceEndpoints();
    const Command commands[] = {
        {"sign-in about", followSignInAbout, nullptr},
        {"sign-in sign up", followSignInSignUp, nullptr},
        {"update details", followUpdateDetails, nullptr},
        {"update wizard website", followCannotConnectWebsite, nullptr},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        AnsweringOpener opener(false);
        ScopedUrlOpener scope(opener);
        ModalAnswerer answerer;
        command.run(*window);
        EXPECT_TRUE(opener.opened.isEmpty()) << opener.opened.value(0).toString().toStdString();
        EXPECT_TRUE(answerer.boxes().isEmpty());
    }
}

} // namespace webpageopeningtest
