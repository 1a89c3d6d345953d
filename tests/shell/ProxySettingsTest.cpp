/*
 * Checks how proxy settings get from the settings store to a QNetworkAccessManager, and where the
 * password may appear on the way. The fixture points globalObject at its own manager, each test
 * writes values under "Proxy/", and applyProxySettings() or loadCustomProxy() then reads them
 * back. Results are judged by the proxy set on the manager, the captured log lines and the raw
 * text of the settings file. The tests without the fixture cover the static helpers of
 * MGlobalObject and the secret stores that hold the password.
 */
#include "LogCapture.h"

#include "platform/SecretStore.h"
#include "shell/MGlobalObject.h"
#include "support/SettingsSandbox.h"

#include <QNetworkAccessManager>
#include <QSettings>

#include <gtest/gtest.h>

// An isolated settings store, secret store and log, and a network manager
// the global object applies its proxy to.
class ProxySettingsTest : public ::testing::Test
{
protected:
    // globalObject outlives the fixture and gets a plain pointer to a member, so the destructor
    // has to clear it before m_manager is destroyed.
    ProxySettingsTest() : m_secrets(m_memory) { globalObject.networkManager = &m_manager; }
    ~ProxySettingsTest() override { globalObject.networkManager = nullptr; }

    void store(const QString& key, const QVariant& value)
    {
        // The QSettings object lives only for this call. Its destructor flushes the change, so
        // settingsFileText() can find the value in the file straight afterwards.
        QSettings settings;
        settings.setValue(QStringLiteral("Proxy/") + key, value);
    }
    QString settingsFileText() const
    {
        // Reads the file itself and not through QSettings, so that leftover keys show up as text.
        // A file that cannot be opened gives an empty string.
        QFile file(m_sandbox.storeFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The order of these members counts: they are built from top to bottom and destroyed in
    // reverse, so m_secrets receives an m_memory that exists and is gone before it.
    SettingsSandbox m_sandbox;
    MemorySecretStore m_memory;
    ScopedSecretStore m_secrets;
    LogCapture m_log;
    QNetworkAccessManager m_manager;
};

namespace {

QNetworkProxy makeProxy(QNetworkProxy::ProxyType type, const QString& host, quint16 port, const QString& user,
                        const QString& password)
{
    QNetworkProxy proxy(type, host, port, user, password);
    return proxy;
}

} // namespace

TEST(ProxyLog, LineNamesEveryFieldButNeverThePassword)
{
    struct Case
    {
        QNetworkProxy proxy;
        const char* expected;
    };
    // A password that is set becomes '***' whatever its length, while an empty one stays '', so
    // the line still tells whether there is one.
    const Case cases[] = {
        {makeProxy(QNetworkProxy::HttpProxy, "proxy.lan", 3128, "ann", "s3cr3t"),
         "Host: 'proxy.lan'  /  Port: 3128  /  Type: HTTP  /  User Name: 'ann'  /  Password: '***'"},
        {makeProxy(QNetworkProxy::Socks5Proxy, "10.0.0.1", 1080, "", ""),
         "Host: '10.0.0.1'  /  Port: 1080  /  Type: SOCKS5  /  User Name: ''  /  Password: ''"},
        {QNetworkProxy(QNetworkProxy::NoProxy), "Host: ''  /  Port: 0  /  Type: None  /  User Name: ''  /  Password: ''"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MGlobalObject::proxyLogLine(c.proxy), QString::fromUtf8(c.expected));
}

TEST(ProxyLog, EveryTypeHasItsName)
{
    // Types are given as plain numbers so that values outside the Qt enumeration can be tried too:
    // 0 to 5 are its members, and 6 and -1 lie just past either end.
    const std::pair<int, const char*> names[] = {{0, "Default"}, {1, "SOCKS5"}, {2, "None"}, {3, "HTTP"},
                                                 {4, "Http-caching"}, {5, "Ftp-caching"}, {6, "Unknown"},
                                                 {-1, "Unknown"}};
    for (const auto& [type, name] : names)
        EXPECT_EQ(MGlobalObject::proxyTypeName(type), QLatin1String(name)) << type;
}

TEST(SystemProxy, Socks5WinsOverHttpWhereverItStands)
{
    const QNetworkProxy http(QNetworkProxy::HttpProxy, "web.proxy", 8080);
    const QNetworkProxy socks(QNetworkProxy::Socks5Proxy, "socks.proxy", 1080);
    const QNetworkProxy caching(QNetworkProxy::HttpCachingProxy, "cache.proxy", 3128);
    const QNetworkProxy none(QNetworkProxy::NoProxy);
    struct Case
    {
        QList<QNetworkProxy> candidates;
        QNetworkProxy::ProxyType type;
        QString host;
    };
    // The first row puts SOCKS5 behind HTTP and it still wins. In the second the HTTP proxy is
    // chosen although two others precede it. A caching proxy alone does not count, so the third
    // row ends like the empty list, with NoProxy and no host.
    const Case cases[] = {
        {{http, socks}, QNetworkProxy::Socks5Proxy, "socks.proxy"},
        {{none, caching, http}, QNetworkProxy::HttpProxy, "web.proxy"},
        {{caching, none}, QNetworkProxy::NoProxy, ""},
        {{}, QNetworkProxy::NoProxy, ""},
    };
    for (const Case& c : cases) {
        const QNetworkProxy picked = MGlobalObject::pickSystemProxy(c.candidates);
        EXPECT_EQ(picked.type(), c.type);
        EXPECT_EQ(picked.hostName(), c.host);
    }
}

TEST_F(ProxySettingsTest, CustomProxyReachesTheManagerWithItsPasswordFromTheSecretStore)
{
    // Choice 2 selects the custom proxy described by the other keys.
    store("ProxyChoice", 2);
    store("HostName", "proxy.lan");
    store("Port", 3128u);
    store("Type", 7); // any value but 0 is HTTP
    store("UserName", "ann");
    // The password does not go through store(): it lands in the fixture's secret store, which is
    // why the settings file can be checked for its absence below.
    MGlobalObject::storeCustomProxyPassword(QStringLiteral("s3cr3t-pässword"));

    globalObject.applyProxySettings();

    // The password() of the applied proxy holds one character per UTF-8 byte. The ä becomes the
    // two bytes C3 A4, so the 15 characters stored come back as 16, and toLatin1() turns them into
    // exactly the UTF-8 bytes.
    const QNetworkProxy applied = m_manager.proxy();
    EXPECT_EQ(applied.type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(applied.hostName(), "proxy.lan");
    EXPECT_EQ(applied.port(), 3128);
    EXPECT_EQ(applied.user(), "ann");
    // Handed to Qt as UTF-8 bytes, which it writes into the Basic answer.
    EXPECT_EQ(applied.password().toLatin1(), QStringLiteral("s3cr3t-pässword").toUtf8());
    // Comparing the whole list also fixes the order of the lines and rules out further ones.
    EXPECT_EQ(m_log.lines(), QStringList({"(I) Using a custom proxy",
                                          "(I) Host: 'proxy.lan'  /  Port: 3128  /  Type: HTTP  /  User Name: "
                                          "'ann'  /  Password: '***'"}));
    EXPECT_FALSE(m_log.text().contains("s3cr3t"));
    EXPECT_FALSE(settingsFileText().contains("s3cr3t"));
    // "Design" is the key under which a scrambled password is kept in an older settings file.
    // Storing a password must not create it.
    EXPECT_FALSE(settingsFileText().contains("Design"));
}

TEST_F(ProxySettingsTest, PortBeyondSixteenBitsIsRefusedNotTruncated)
{
    // Cut down to 16 bits, 70000 would become 4464, 65536 would become 0 and -1 would become
    // 65535. "80x" is no number at all, although it starts with one.
    for (const QVariant& port : {QVariant(70000u), QVariant(65536u), QVariant(-1), QVariant("80x")}) {
        // A new capture for each port keeps first() and last() to the lines of this round.
        LogCapture log;
        // With a proxy already set, NoProxy at the end shows that the refused port cleared it and
        // did not just leave the manager alone.
        m_manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "earlier.proxy", 1));
        store("ProxyChoice", 2);
        store("HostName", "proxy.lan");
        store("Port", port);

        // The flag starts as the opposite of the expected result, so the check holds only if the
        // call writes to it. The accepted port below does the same with false.
        bool valid = true;
        EXPECT_EQ(MGlobalObject::loadCustomProxy(&valid).port(), 0) << port.toString().toStdString();
        EXPECT_FALSE(valid);
        globalObject.applyProxySettings();

        EXPECT_EQ(m_manager.proxy().type(), QNetworkProxy::NoProxy);
        const QStringList lines = log.lines();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.first().startsWith(QStringLiteral("(W) Proxy port '%1' is out of range").arg(port.toString())))
            << lines.first().toStdString();
        EXPECT_EQ(lines.last(), "(I) The custom proxy has no usable port.  Not using a proxy");
    }
    // 65535 is the highest number that fits in 16 bits and must still be accepted.
    store("Port", 65535u);
    bool valid = false;
    EXPECT_EQ(MGlobalObject::loadCustomProxy(&valid).port(), 65535);
    EXPECT_TRUE(valid);
}

TEST_F(ProxySettingsTest, NoProxyAndUnknownChoices)
{
    const QNetworkProxy earlier(QNetworkProxy::HttpProxy, "earlier.proxy", 8080);
    m_manager.setProxy(earlier);
    store("ProxyChoice", 5);
    globalObject.applyProxySettings();
    // An unknown choice changes nothing and says nothing.
    EXPECT_EQ(m_manager.proxy().hostName(), "earlier.proxy");
    EXPECT_TRUE(m_log.lines().isEmpty());

    // Choice 0, unlike an unknown one, replaces the earlier proxy. The log then holds this one
    // line for both calls.
    store("ProxyChoice", 0);
    globalObject.applyProxySettings();
    EXPECT_EQ(m_manager.proxy().type(), QNetworkProxy::NoProxy);
    EXPECT_EQ(m_log.lines(), QStringList({"(I) Proxy selection: None"}));
}

TEST_F(ProxySettingsTest, ScrambledPasswordOfAnOlderSettingsFileMovesToTheSecretStoreOnce)
{
    // The € lies outside Latin-1 and takes three bytes in UTF-8, so the password survives only if
    // it is converted as UTF-8 both ways.
    const QString password = QStringLiteral("pässwörd €1");
    store("Design", MGlobalObject::scrambleProxyPassword(password));
    store("HostName", "proxy.lan");
    // Without this check, the later one that "Design" is gone would also pass if the key had never
    // reached the file.
    ASSERT_TRUE(settingsFileText().contains("Design"));

    // Loading does the move as a side effect: it returns the password, writes it to the secret
    // store and removes "Design", while the other keys such as the host stay.
    EXPECT_EQ(MGlobalObject::loadCustomProxy().password(), password);
    EXPECT_EQ(m_memory.readSecret(QLatin1String(kProxyPasswordSecret)), password);
    EXPECT_FALSE(settingsFileText().contains("Design"));
    EXPECT_TRUE(settingsFileText().contains("proxy.lan"));

    // Read again: from the secret store, with nothing left to move.
    EXPECT_EQ(MGlobalObject::loadCustomProxy().password(), password);
    EXPECT_EQ(m_log.lines().count("(I) Moved the proxy password from the settings file to the secret store"), 1);
    EXPECT_FALSE(m_log.text().contains(password));
}

TEST(ProxyPasswordScrambler, InverseRestoresEveryPassword)
{
    // The 300 characters of U+00FF make 600 bytes in UTF-8, which tries a long input. The last
    // entry mixes control characters with printable ones.
    const QString passwords[] = {"", "a", "aaaa", "pässwörd €1", QString(300, QChar(0x00FF)), "\x7f\x01 ~"};
    for (const QString& password : passwords) {
        const QByteArray stored = MGlobalObject::scrambleProxyPassword(password);
        // Scrambling keeps the byte count: "pässwörd €1" has 11 characters and 15 UTF-8 bytes, so
        // 15 bytes are stored. The empty password has nothing to alter and is left out of the
        // inequality check.
        EXPECT_EQ(stored.size(), password.toUtf8().size());
        if (!password.isEmpty()) {
            EXPECT_NE(stored, password.toUtf8());
        }
        EXPECT_EQ(MGlobalObject::unscrambleProxyPassword(stored), password);
    }
}

TEST(MemorySecretStore, KeepsReplacesAndForgetsSecrets)
{
    MemorySecretStore store;
    EXPECT_FALSE(store.readSecret("a").has_value());
    EXPECT_TRUE(store.writeSecret("a", "one"));
    EXPECT_TRUE(store.writeSecret("b", "two"));
    // A second write under the same key succeeds and replaces the value. Removing "a" later must
    // leave "b" untouched.
    EXPECT_TRUE(store.writeSecret("a", "uno"));
    EXPECT_EQ(store.readSecret("a"), QString("uno"));
    store.removeSecret("a");
    EXPECT_FALSE(store.readSecret("a").has_value());
    EXPECT_EQ(store.readSecret("b"), QString("two"));
}

TEST(MemorySecretStore, WipingZeroesEveryByteInPlace)
{
    QByteArray secret("hunter2");
    // constData() does not detach, so this address stays comparable. Had the wipe worked on a
    // copy, the pointer would differ and the old bytes would be left in memory.
    const char* buffer = secret.constData();
    wipeBytes(secret);
    EXPECT_EQ(secret, QByteArray(7, '\0'));
    EXPECT_EQ(secret.constData(), buffer);
}

TEST(KeyringSecretStore, WithoutAKeyringSecretsStayInMemoryForTheRun)
{
    // The test expects the fallback, which it can count on only where no session bus is announced.
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "a desktop session may hold a real keyring";
    LogCapture log;
    KeyringSecretStore store;
    const QString key = QStringLiteral("KeyringSecretStoreTest");
    // Writing reports success even without a keyring, because the secret is then held in memory.
    // The four store calls here must give one warning in all, not one each.
    EXPECT_TRUE(store.writeSecret(key, QStringLiteral("k3yring-s3cret")));
    EXPECT_FALSE(store.usesKeyring());
    EXPECT_EQ(store.readSecret(key), QString("k3yring-s3cret"));
    store.removeSecret(key);
    EXPECT_FALSE(store.readSecret(key).has_value());
    EXPECT_EQ(log.lines().filter(QStringLiteral("(W) No desktop keyring")).size(), 1);
    EXPECT_FALSE(log.text().contains(QLatin1String("k3yring-s3cret")));
}
