#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

class QNetworkRequest;
class QSslConfiguration;

// How long one request to the maker's services may take, in milliseconds.
// No figure comes from the services themselves; each is chosen so that a
// working connection never meets it and a dead one is given up long before a
// user would. Tests shorten them all, so that a server that never answers
// costs a fraction of a second.
struct RequestTimeLimits
{
    // From the start of the request until the TLS session is up (through a
    // proxy, if one is set): far above a handshake across the world, far
    // below the two minutes an unanswered TCP connect can take.
    int connectMs = 15000;
    // The whole of a call that sends little: the sign-in, the token renewal,
    // the image query, the course calls, the update list, the notifications
    // feed and its picture, and feedback. Half the token renewal's retry
    // time, so a renewal that hangs is over before the next try.
    int callMs = 60000;
    // The whole of a call that sends images or the document file: a few
    // megabytes over a slow line.
    int uploadMs = 300000;
    // The installer download: the longest pause without a byte, and the
    // whole download.
    int downloadIdleMs = 60000;
    int downloadMs = 1800000;
};

// Where the maker's web services live: one record, so that tests can point
// every client at a server on 127.0.0.1. Empty by default: this build talks
// to no outside service, and every call through an empty record ends as
// unavailable without touching the network.
struct ServiceEndpoints
{
    QString scheme = QStringLiteral("https");
    QString host;
    int port = -1;
    // Paths of the services, each beginning with "/".
    QString signInPath;
    QString updatePath;
    // The feed has one fixed place on the web host.
    QString notificationsPath = QStringLiteral("/notifications/notifications.xml");
    QString feedbackPath;

    // The online assignment service: the host of its programming interface
    // (port -1 for the default), its web site and its sign-up host, which
    // users are sent to. Always reached over https.
    QString onlineApiHost;
    int onlineApiPort = -1;
    QString onlineWebHost;
    QString onlineSignUpHost;
    // Authorities trusted in place of the system's for the maker's hosts.
    // Empty in the program. Tests that run a TLS server on 127.0.0.1 put its
    // authority here, so that the certificate is checked exactly as any
    // other would be: trust comes from this list, never from ignoring errors.
    QList<QSslCertificate> testCaCertificates;

    bool isAvailable() const { return !host.isEmpty(); }
    // The address of one service, or an empty URL when the record or the
    // path is empty.
    QUrl urlFor(const QString& path) const;
    // The https address of one call of the online service; empty when no
    // API host is set.
    QUrl onlineServiceUrl(const QString& path) const;
    // The TLS settings of a request to one of the maker's hosts: the
    // system's, with the test authorities in place of its roots when any are
    // set.
    QSslConfiguration sslConfiguration() const;
    // Gives the request those TLS settings.
    void applyTls(QNetworkRequest& request) const;

    // The maker's download host, where installers of updates live (port -1
    // for the default); empty: the installers are not offered.
    QString downloadHost;
    int downloadPort = -1;
    // The address of a file on the download host in the record's scheme, or
    // an empty URL when the host or the path is empty.
    QUrl downloadUrlFor(const QString& path) const;

    RequestTimeLimits timeLimits;
};

// The record in use; GUI thread only.
ServiceEndpoints& serviceEndpoints();
