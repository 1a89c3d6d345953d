/*
 * Builds service URLs from one shared record, and the TLS settings for requests to those hosts.
 * Each builder fills an empty QUrl part by part and returns it empty when its host or the path is
 * missing, so a caller can test the result alone.
 */
#include "platform/ServiceEndpoints.h"

#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslSocket>

QUrl ServiceEndpoints::urlFor(const QString& path) const
{
    if (!isAvailable() || path.isEmpty())
        return QUrl();
    QUrl url;
    url.setScheme(scheme);
    url.setHost(host);
    if (port >= 0)
        url.setPort(port);
    url.setPath(path);
    return url;
}

QUrl ServiceEndpoints::onlineServiceUrl(const QString& path) const
{
    if (onlineApiHost.isEmpty() || path.isEmpty())
        return QUrl();
    QUrl url;
    // Never the record's scheme: the service carries tokens and passwords.
    url.setScheme(QStringLiteral("https"));
    url.setHost(onlineApiHost);
    if (onlineApiPort >= 0)
        url.setPort(onlineApiPort);
    url.setPath(path);
    return url;
}

QSslConfiguration ServiceEndpoints::sslConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Setting the authorities also stops the system's roots from being
    // loaded on demand: only the listed ones are trusted.
    if (!testCaCertificates.isEmpty())
        configuration.setCaCertificates(testCaCertificates);
    // Set explicitly, so that a changed default configuration cannot turn the check off.
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return configuration;
}

void ServiceEndpoints::applyTls(QNetworkRequest& request) const
{
    request.setSslConfiguration(sslConfiguration());
}

ServiceEndpoints& serviceEndpoints()
{
    static ServiceEndpoints endpoints;
    return endpoints;
}

QUrl ServiceEndpoints::downloadUrlFor(const QString& path) const
{
    // Depends on the download host alone; isAvailable() looks at the other host and plays no part.
    if (downloadHost.isEmpty() || path.isEmpty())
        return QUrl();
    QUrl url;
    url.setScheme(scheme);
    url.setHost(downloadHost);
    if (downloadPort >= 0)
        url.setPort(downloadPort);
    url.setPath(path);
    return url;
}
