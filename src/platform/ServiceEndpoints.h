#pragma once

#include <QString>
#include <QUrl>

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
    QString notificationsPath;
    QString feedbackPath;

    bool isAvailable() const { return !host.isEmpty(); }
    // The address of one service, or an empty URL when the record or the
    // path is empty.
    QUrl urlFor(const QString& path) const;
};

// The record in use; GUI thread only.
ServiceEndpoints& serviceEndpoints();
