/*
 * Turns the proxy choice in the settings into the proxy the network access uses.
 * applyProxySettings is the entry: it takes no proxy, picks one from the system's candidates or
 * builds the custom one, then hands the result to networkManager. The custom proxy comes from two
 * stores, its host, port, type and user name from QSettings and its password from the secret
 * store. The remaining helpers make log text and undo the byte scrambling of the old settings
 * value.
 */
#include "shell/MGlobalObject.h"

#include "platform/SecretStore.h"
#include "platform/ServiceEndpoints.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QSettings>

const char* const kProxyPasswordSecret = "ProxyPassword";

namespace {

const QString kGroup = QStringLiteral("Proxy");
const QString kChoiceKey = QStringLiteral("ProxyChoice");
const QString kHostKey = QStringLiteral("HostName");
const QString kPortKey = QStringLiteral("Port");
const QString kTypeKey = QStringLiteral("Type");
const QString kUserKey = QStringLiteral("UserName");
// Where older versions kept the password, scrambled.
const QString kLegacyPasswordKey = QStringLiteral("Design");

// These numbers are what the settings store holds under "ProxyChoice", so renumbering them would
// change the meaning of settings already saved.
constexpr int kChoiceNone = 0;
constexpr int kChoiceSystem = 1;
constexpr int kChoiceCustom = 2;
constexpr uint kMaximumPort = 65535;

// s[i] = p[i] * M + p[i-1] + A (mod 256); M odd, so it has an inverse.
constexpr quint8 kScrambleFactor = 0x9D;
// 157 * 181 = 28417 = 111 * 256 + 1, so multiplying a byte by both factors gives it back. The
// assertion below stops the build when one factor is changed without the other.
constexpr quint8 kScrambleFactorInverse = 181;
constexpr quint8 kScrambleAddend = 0x3B;
static_assert(quint8(kScrambleFactor * kScrambleFactorInverse) == 1);

// A default-constructed QNetworkProxy has the type DefaultProxy, which defers to the
// application-wide proxy. A direct connection has to be asked for with NoProxy.
QNetworkProxy noProxy()
{
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

// A password found in the settings goes to the secret store and leaves the
// settings file for good.
void moveLegacyPassword(QSettings& settings)
{
    // The key is relative, so the caller must have opened the "Proxy" group.
    if (!settings.contains(kLegacyPasswordKey))
        return;
    QByteArray stored = settings.value(kLegacyPasswordKey).toByteArray();
    settings.remove(kLegacyPasswordKey);
    // Writes the removal out now rather than at Qt's next own write. An empty old value is removed
    // as well but leaves the secret store as it is.
    settings.sync();
    if (!stored.isEmpty()) {
        QString password = MGlobalObject::unscrambleProxyPassword(stored);
        secretStore().writeSecret(QLatin1String(kProxyPasswordSecret), password);
        password.fill(QChar(0));
        wipeBytes(stored);
        appLog().addFormatted(MLogFile::Information, "%s",
                              "Moved the proxy password from the settings file to the secret store");
    }
}

// Qt writes an HTTP proxy's user name and password into its Basic (and
// Digest) answers one Latin-1 byte per character, so "€" went out as "?"
// and "ä" as a byte no UTF-8 proxy reads. Given the UTF-8 bytes as
// characters, it sends UTF-8, the charset RFC 7617 names for Basic.
QString utf8AsLatin1Characters(const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    QString characters = QString::fromLatin1(utf8);
    wipeBytes(utf8);
    return characters;
}

// "ä" is C3 A4 in UTF-8 and becomes the two characters U+00C3 and U+00A4, which Qt then sends as
// exactly those bytes. Apply this once only: a second pass would encode the two characters again.
QNetworkProxy withUtf8ProxyCredentials(QNetworkProxy proxy)
{
    QString password = proxy.password();
    proxy.setUser(utf8AsLatin1Characters(proxy.user()));
    proxy.setPassword(utf8AsLatin1Characters(password));
    password.fill(QChar(0));
    return proxy;
}

} // namespace

// Works on the UTF-8 bytes, each mixed with the plain byte before it. "AB" (65, 66) gives 65 * 157
// + 0 + 59 = 10264, stored as 24, then 66 * 157 + 65 + 59 = 10486, stored as 246.
QByteArray MGlobalObject::scrambleProxyPassword(const QString& password)
{
    const QByteArray plain = password.toUtf8();
    QByteArray stored(plain.size(), '\0');
    quint8 previous = 0;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const quint8 p = quint8(plain[i]);
        stored[i] = char(quint8(p * kScrambleFactor + previous + kScrambleAddend));
        previous = p;
    }
    return stored;
}

QString MGlobalObject::unscrambleProxyPassword(const QByteArray& stored)
{
    QByteArray plain(stored.size(), '\0');
    quint8 previous = 0;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        // The difference may be negative; the cast to quint8 brings it back modulo 256. For the
        // stored 24: (24 - 0 - 59) * 181 = -6335, which is 65. The byte just recovered is needed
        // for the next one, so the loop must run forwards.
        const quint8 p = quint8((quint8(stored[i]) - previous - kScrambleAddend) * kScrambleFactorInverse);
        plain[i] = char(p);
        previous = p;
    }
    QString password = QString::fromUtf8(plain);
    wipeBytes(plain);
    return password;
}

QString MGlobalObject::proxyTypeName(int type)
{
    switch (type) {
    case QNetworkProxy::DefaultProxy: return QStringLiteral("Default");
    case QNetworkProxy::Socks5Proxy: return QStringLiteral("SOCKS5");
    case QNetworkProxy::NoProxy: return QStringLiteral("None");
    case QNetworkProxy::HttpProxy: return QStringLiteral("HTTP");
    case QNetworkProxy::HttpCachingProxy: return QStringLiteral("Http-caching");
    case QNetworkProxy::FtpCachingProxy: return QStringLiteral("Ftp-caching");
    default: return QStringLiteral("Unknown");
    }
}

QString MGlobalObject::proxyLogLine(const QNetworkProxy& proxy)
{
    return QStringLiteral("Host: '%1'  /  Port: %2  /  Type: %3  /  User Name: '%4'  /  Password: '%5'")
        .arg(proxy.hostName())
        .arg(proxy.port())
        .arg(proxyTypeName(proxy.type()))
        .arg(proxy.user())
        .arg(proxy.password().isEmpty() ? QString() : QStringLiteral("***"));
}

void MGlobalObject::logProxy(const QNetworkProxy& proxy)
{
    log.add(MLogFile::Information, CString::fromQString(proxyLogLine(proxy)), true);
}

// The type loop is the outer one, so the kind of proxy outranks its place in the list: from HTTP
// a, SOCKS5 b, SOCKS5 c the result is b. An empty list, or one with caching proxies alone, gives
// no proxy.
QNetworkProxy MGlobalObject::pickSystemProxy(const QList<QNetworkProxy>& candidates)
{
    for (QNetworkProxy::ProxyType wanted : {QNetworkProxy::Socks5Proxy, QNetworkProxy::HttpProxy}) {
        for (const QNetworkProxy& proxy : candidates) {
            if (proxy.type() == wanted)
                return proxy;
        }
    }
    return noProxy();
}

QNetworkProxy MGlobalObject::systemProxy()
{
    // A system can name different proxies for different hosts and protocols, so the query carries
    // the host the application talks to.
    QNetworkProxyQuery query;
    query.setProtocolTag(QStringLiteral("http"));
    query.setPeerHostName(serviceEndpoints().host);
    return pickSystemProxy(QNetworkProxyFactory::systemProxyForQuery(query));
}

QNetworkProxy MGlobalObject::loadCustomProxy(bool* portValid)
{
    QSettings settings;
    settings.beginGroup(kGroup);
    // Must come before the secret is read below, so that a password moved just now is already part
    // of this proxy.
    moveLegacyPassword(settings);

    // A port that does not fit 16 bits would silently address another one.
    const QVariant storedPort = settings.value(kPortKey, 0);
    bool numeric = false;
    // Text that is not a number leaves numeric false and is refused like a number that is too
    // large; a missing entry reads as 0 and passes. Cast to 16 bits, 65616 would have become port
    // 80.
    const qulonglong port = storedPort.toULongLong(&numeric);
    const bool valid = numeric && port <= kMaximumPort;
    if (!valid) {
        appLog().addFormatted(MLogFile::Warning, "Proxy port '%s' is out of range (0 to %u); refused",
                              storedPort.toString().toUtf8().constData(), kMaximumPort);
    }
    if (portValid)
        *portValid = valid;

    QNetworkProxy proxy;
    // The stored type is the settings' own numbering, not Qt's enum: 0, also used for a missing
    // entry, is SOCKS5 and other numbers are HTTP.
    proxy.setType(settings.value(kTypeKey, 0).toInt() == 0 ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy);
    proxy.setHostName(settings.value(kHostKey, QString()).toString());
    proxy.setPort(valid ? quint16(port) : 0);
    proxy.setUser(settings.value(kUserKey, QString()).toString());
    if (const std::optional<QString> password = secretStore().readSecret(QLatin1String(kProxyPasswordSecret)))
        proxy.setPassword(*password);
    return proxy;
}

void MGlobalObject::storeCustomProxyPassword(const QString& password)
{
    if (password.isEmpty())
        secretStore().removeSecret(QLatin1String(kProxyPasswordSecret));
    else
        secretStore().writeSecret(QLatin1String(kProxyPasswordSecret), password);
}

void MGlobalObject::applyProxySettings()
{
    QSettings settings;
    // No group is open here, so the key is spelled in full. A missing entry means the system
    // proxy.
    const int choice = settings.value(kGroup + QLatin1Char('/') + kChoiceKey, kChoiceSystem).toInt();
    const int level = MLogFile::Information;
    QNetworkProxy proxy;
    switch (choice) {
    case kChoiceNone:
        log.addFormatted(level, "%s", "Proxy selection: None");
        proxy = noProxy();
        break;
    case kChoiceSystem:
        proxy = systemProxy();
        if (proxy.type() == QNetworkProxy::NoProxy) {
            log.addFormatted(level, "%s", "No system proxy detected.  Not using a proxy");
        } else {
            log.addFormatted(level, "%s", "Using the system proxy");
            logProxy(proxy);
        }
        break;
    case kChoiceCustom: {
        bool portValid = true;
        proxy = loadCustomProxy(&portValid);
        if (!portValid) {
            log.addFormatted(level, "%s", "The custom proxy has no usable port.  Not using a proxy");
            proxy = noProxy();
            break;
        }
        log.addFormatted(level, "%s", "Using a custom proxy");
        // Logged before the credentials are recoded, so that the user name appears in the log as
        // it was typed.
        logProxy(proxy);
        if (proxy.type() == QNetworkProxy::HttpProxy)
            proxy = withUtf8ProxyCredentials(proxy);
        break;
    }
    default:
        // An unknown choice leaves the network access with the proxy it already had.
        return;
    }
    if (networkManager)
        networkManager->setProxy(proxy);
}
