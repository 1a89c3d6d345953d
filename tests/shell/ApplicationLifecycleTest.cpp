/*
 * Checks what the application does around its main work: guarding event handlers, choosing and
 * starting a network check at launch, asking before changes are dropped, picking a colour scheme
 * and shutting down. Most tests run a table of cases through one function and compare the result,
 * often with the lines that LogCapture reads back from the application log. The log, the endpoints
 * and globalObject are shared by the whole process, so tests that redirect the log or edit the
 * endpoints put them back.
 */
#include "LogCapture.h"

#include "platform/ServiceEndpoints.h"
#include "shell/ApplicationLifecycle.h"
#include "shell/MBiggerIconProxyStyle.h"
#include "shell/MGlobalObject.h"
#include "shell/OrvantaApplication.h"

#include <QPointer>
#include <QStyle>

#include <gtest/gtest.h>

#include <stdexcept>

TEST(OrvantaApplication, ExceptionLeavingAnEventHandlerIsLoggedAndTheEventCountsAsUnhandled)
{
    struct Case
    {
        std::function<bool()> deliver;
        bool result;
        QStringList logged;
    };
    const Case cases[] = {
        {[]() -> bool { throw std::runtime_error("bad slot"); }, false,
         {"(!) Unhandled exception in event handler: bad slot"}},
        {[]() -> bool { throw 42; }, false, {"(!) Unhandled (unknown) exception in event handler"}},
        {[] { return true; }, true, {}},
        {[] { return false; }, false, {}},
    };
    // LogCapture sees only the application log, so Qt's messages are routed there through
    // logMessageHandler while the cases run. The handler in place before is kept, since it has to
    // go back once the loop ends.
    const QtMessageHandler previous = qInstallMessageHandler(logMessageHandler);
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(deliverGuarded(c.deliver), c.result);
        EXPECT_EQ(log.lines(), c.logged);
    }
    qInstallMessageHandler(previous);
}

TEST(Startup, FileArgumentIsTheFirstAfterTheProgram)
{
    // Element 0 is the program, so the path is element 1 and later ones are ignored. A list with
    // one element, or none, gives an empty string instead of an index out of range.
    const std::pair<QStringList, QString> cases[] = {
        {{"prog"}, ""},
        {{"prog", ""}, ""},
        {{"prog", "/tmp/a.ov-zpc", "/tmp/b.ov-zpc"}, "/tmp/a.ov-zpc"},
        {{}, ""},
    };
    for (const auto& [arguments, expected] : cases)
        EXPECT_EQ(startupFileArgument(arguments), expected) << arguments.join(' ').toStdString();
}

TEST(Startup, AtMostOneNetworkCheckAndTheUpdateCheckWins)
{
    // A fixed date keeps the day counts in the expected lines independent of the clock.
    const QDate today(2026, 3, 10);
    struct Case
    {
        StartupCheckState state;
        StartupCheck check;
        QStringList logged;
    };
    // Six days since the last update check is too soon and seven is enough: with today at 10
    // March, 4 March is skipped and 3 March is checked. The fourth value works as the first day on
    // which notifications may be fetched, so today passes and tomorrow does not, while a null date
    // holds nothing back.
    const Case cases[] = {
        {{true, QDate(), true, QDate(), today},
         StartupCheck::Updates,
         {"(I) Never checked for updates.  Checking now...",
          "(I) Not checking for notifications because we're checking for updates."}},
        {{true, today.addDays(-6), true, today, today},
         StartupCheck::Notifications,
         {"(I) Last checked for updates 6 days ago.  Not checking.", "(I) Checking for notifications"}},
        {{true, today.addDays(-7), false, QDate(), today},
         StartupCheck::Updates,
         {"(I) Last checked for updates 7 days ago.  Checking...",
          "(I) Not checking for notifications because we're checking for updates."}},
        {{false, QDate(), true, today.addDays(1), today},
         StartupCheck::None,
         {"(I) Not checking for updates.  Option is off.",
          "(I) Not checking for notifications.  It hasn't been long enough."}},
        {{false, QDate(), false, QDate(), today},
         StartupCheck::None,
         {"(I) Not checking for updates.  Option is off.", "(I) Not checking for notifications.  The option is off."}},
        {{false, QDate(), true, QDate(), today}, StartupCheck::Notifications,
         {"(I) Not checking for updates.  Option is off.", "(I) Checking for notifications"}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(chooseStartupCheck(c.state, globalObject.log), c.check);
        EXPECT_EQ(log.lines(), c.logged);
    }
}

TEST(Startup, ChecksWithoutServiceEndpointsEndAsUnavailable)
{
    // The expected lines hold only with an empty endpoint record, so a record left behind by
    // another test stops this one here.
    ASSERT_FALSE(serviceEndpoints().isAvailable());
    const std::pair<StartupCheck, const char*> cases[] = {
        {StartupCheck::Updates, "(I) Update check unavailable: no update service is configured"},
        {StartupCheck::Notifications, "(I) Notifications unavailable: no notifications service is configured"},
    };
    for (const auto& [check, line] : cases) {
        LogCapture log;
        runStartupCheck(check, globalObject.log);
        EXPECT_EQ(log.lines(), QStringList({line}));
    }
    LogCapture log;
    runStartupCheck(StartupCheck::None, globalObject.log);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(Startup, AChecksServiceMustBeConfiguredForItToStart)
{
    const ServiceEndpoints saved = serviceEndpoints();
    serviceEndpoints().host = QStringLiteral("127.0.0.1");
    serviceEndpoints().updatePath.clear();
    struct Case
    {
        StartupCheck check;
        bool starts;
        QStringList logged;
    };
    const Case cases[] = {
        // The feed has its fixed place on the web host.
        {StartupCheck::Notifications, true, {}},
        {StartupCheck::Updates, false, {"(I) Update check unavailable: no update service is configured"}},
        {StartupCheck::None, false, {}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(runStartupCheck(c.check, globalObject.log), c.starts) << int(c.check);
        EXPECT_EQ(log.lines(), c.logged) << int(c.check);
    }
    // Put back before the last check, which relies on the saved record having no host.
    serviceEndpoints() = saved;
    // Without a host nothing can start.
    EXPECT_FALSE(runStartupCheck(StartupCheck::Notifications, globalObject.log));
}

TEST(ServiceEndpoints, EmptyRecordGivesNoAddresses)
{
    ServiceEndpoints endpoints;
    endpoints.updatePath = QStringLiteral("/update");
    EXPECT_FALSE(endpoints.urlFor(endpoints.updatePath).isValid());
    endpoints.host = QStringLiteral("127.0.0.1");
    endpoints.port = 8443;
    EXPECT_EQ(endpoints.urlFor(endpoints.updatePath), QUrl("https://127.0.0.1:8443/update"));
    EXPECT_FALSE(endpoints.urlFor(endpoints.feedbackPath).isValid());
}

TEST(Close, AskToSaveChanges)
{
    struct Case
    {
        bool modified;
        std::optional<SaveAnswer> answer; // none: the question must not be asked
        bool saves;
        bool mayDiscard;
        int saveCalls;
    };
    // A failed save must count as a refusal, or the unsaved work would be lost: the third row
    // saves once and still gets false. Discard allows the loss without calling save.
    const Case cases[] = {
        {false, std::nullopt, true, true, 0},
        {true, SaveAnswer::Save, true, true, 1},
        {true, SaveAnswer::Save, false, false, 1},
        {true, SaveAnswer::Discard, true, true, 0},
        {true, SaveAnswer::Cancel, true, false, 0},
    };
    for (const Case& c : cases) {
        int asked = 0;
        int saveCalls = 0;
        const bool mayDiscard = askToSaveChanges(
            c.modified,
            [&] {
                ++asked;
                // The fallback matters only if an unmodified document is asked about by mistake;
                // the count of questions then reports it.
                return c.answer.value_or(SaveAnswer::Cancel);
            },
            [&] {
                ++saveCalls;
                return c.saves;
            });
        EXPECT_EQ(mayDiscard, c.mayDiscard);
        EXPECT_EQ(asked, c.answer ? 1 : 0);
        EXPECT_EQ(saveCalls, c.saveCalls);
    }
}

TEST(ColorScheme, OnlyTheWindows11StyleFollowsADarkChoice)
{
    struct Case
    {
        const char* style;
        int choice;
        int scheme;
    };
    // The style name is compared whole and without regard to case, so windows11x is treated like
    // any other style and gets 1 whatever the choice. Under windows11 the choices 0, 1 and 2 pass
    // through and 7 falls back to 0.
    const Case cases[] = {
        {"windows11", 1, 1}, {"Windows11", 2, 2}, {"WINDOWS11", 0, 0}, {"windows11", 7, 0},
        {"fusion", 2, 1},    {"windows", 0, 1},   {"windows11x", 2, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MGlobalObject::colorSchemeFor(QLatin1String(c.style), c.choice), c.scheme) << c.style << c.choice;
    EXPECT_EQ(MGlobalObject::isWindows11Style(),
              QApplication::style()->name().compare("windows11", Qt::CaseInsensitive) == 0);
}

TEST(MGlobalObject, ShutdownReleasesWhatOwnsQtObjectsAndUseMakesTheDocumentAgain)
{
    globalObject.biggerIconStyle.reset(new MBiggerIconProxyStyle(40));
    MDocument* before = &currentDocument();
    ASSERT_EQ(globalObject.document.get(), before);
    // A QPointer clears itself when its object is destroyed, so it proves that the document was
    // deleted and not just forgotten.
    QPointer<QObject> watched(before);

    globalObject.shutdown();
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(globalObject.document, nullptr);
    EXPECT_EQ(globalObject.biggerIconStyle, nullptr);
    EXPECT_EQ(globalObject.networkManager, nullptr);

    // The new address is not compared with the old one, since the allocator may hand out the same
    // memory again.
    MDocument& again = currentDocument();
    EXPECT_EQ(&again, globalObject.document.get());
    EXPECT_EQ(again.setCount(), 0);
}
