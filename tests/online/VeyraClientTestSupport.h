#pragma once

#include "core/CString.h"
#include "online/MVeyraInterface.h"
#include "platform/SecretStore.h"
#include "shell/MGlobalObject.h"
#include "support/SettingsSandbox.h"
#include "support/VeyraFakeService.h"
#include "support/VeyraTestKeys.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

// The online client against the fake service: an empty settings folder with
// the tests' keys, secrets in memory, a log file of the test's own, a clock
// that stands still until the test moves it, and the endpoint record aimed
// at the fake.
namespace veyraclienttest {

class VeyraClientFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        ASSERT_TRUE(logFolder.isValid());
        ASSERT_TRUE(service.server.isListening());
        {
            QSettings settings;
            veyratestkeys::store(settings);
        }
        m_savedRemember = globalObject.preferences.veyraRememberEmail;
        m_savedAutoSignOut = globalObject.preferences.veyraAutoSignOut;
        globalObject.preferences.veyraRememberEmail = 1;
        globalObject.preferences.veyraAutoSignOut = 0;
        m_savedLog = globalObject.log.fileName();
        globalObject.log.setFileName(CString::fromQString(logPath()));
        client.setClock([this] { return clockNow; });
    }

    void TearDown() override
    {
        globalObject.log.setFileName(m_savedLog);
        globalObject.preferences.veyraRememberEmail = m_savedRemember;
        globalObject.preferences.veyraAutoSignOut = m_savedAutoSignOut;
    }

    QString logPath() const { return logFolder.filePath(QStringLiteral("debug.log")); }
    QByteArray logText() const
    {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray settingsFileText() const
    {
        QSettings().sync();
        QFile file(sandbox.storeFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Seconds since the epoch, the given number of seconds from the test's
    // now.
    qint64 expIn(qint64 seconds) const { return clockNow.toSecsSinceEpoch() + seconds; }

    // Gives the client a token valid for the given time, as if signed in.
    void holdToken(qint64 secondsLeft)
    {
        client.token = veyrafake::makeToken(expIn(secondsLeft));
        service.expectedToken = client.token;
        ASSERT_TRUE(client.parseWebToken());
        client.scheduleTokenRefresh();
    }

    static bool waitFor(QSignalSpy& spy, int count = 1)
    {
        return fakehttps::waitUntil([&spy, count] { return spy.count() >= count; });
    }

    // Signs in with a reply that carries the token; true when the client
    // reported success.
    bool signInWith(const QString& newToken, const QString& address = QStringLiteral("teacher@school.example"),
                    const QString& password = QStringLiteral("correct horse"))
    {
        service.expectedEmail = address;
        service.expectedPassword = password;
        service.server.script("POST", "/authentication_/signin",
                              fakehttps::ScriptedReply::json(
                                  200, R"({"Token":")" + newToken.toLatin1() + R"(","FirstName":"Ada"})"));
        QSignalSpy done(&client, &MVeyraInterface::doneSignIn);
        client.signIn(address, password);
        if (!waitFor(done))
            return false;
        service.expectedToken = client.token;
        return done.front().at(0).toBool();
    }

    QDateTime clockNow = QDateTime(QDate(2026, 3, 2), QTime(9, 30), Qt::UTC);
    SettingsSandbox sandbox;
    QTemporaryDir logFolder;
    MemorySecretStore secrets;
    ScopedSecretStore scopedSecrets{secrets};
    veyrafake::VeyraFakeService service;
    fakehttps::ScopedFakeEndpoints endpoints{service.server};
    fakehttps::ScopedNetworkManager network;
    MVeyraInterface client;

private:
    int m_savedRemember = 1;
    int m_savedAutoSignOut = 0;
    CString m_savedLog;
};

} // namespace veyraclienttest
