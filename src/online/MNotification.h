#pragma once

#include "core/MVersion.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class QXmlStreamReader;

// What a notification is compared against when the feed is read: the
// running edition and version, the platform, today and the last ID shown.
struct MNotificationContext
{
    int edition = 0;
    MVersion version;
    // The platform the announcements know this program by: 1, Windows.
    int platform = 1;
    QDate today;
    int lastShownId = 0;

    // The running edition and version, platform 1, with the given day and
    // last shown ID.
    static MNotificationContext current(const QDate& today, int lastShownId);
};

// One announcement of the maker's feed: a picture, its optional double-size
// version and click address, each with its URL hash, and the editions,
// versions, platform and days it is meant for.
class MNotification
{
public:
    enum Platform : int {
        AllPlatforms = 0,
        Windows = 1,
        MacOS = 2,
    };

    MNotification() { clear(); }

    // Every member back to its value before reading.
    void clear();

    // Reads the Notification element the reader stands on, up to its end.
    // True when it is complete and valid; otherwise the first fault is in
    // errorText.
    bool readFromXml(QXmlStreamReader& reader, QString& errorText);

    // Whether it may be shown now; otherwise the first rule it fails.
    bool isEligible(const MNotificationContext& context, QString& reason) const;

    // The double-size picture on a screen of ratio 2 or more when there is
    // one, else the normal picture.
    QUrl imageUrlForRatio(qreal devicePixelRatio) const;

    int id = 0;
    QUrl imageUrl;
    QString imageHash;
    QUrl image2xUrl;
    QString image2xHash;
    QUrl clickUrl;
    QString clickHash;
    QDate startDate;
    QDate endDate;
    int forProducts = 0;
    MVersion minVersion;
    MVersion maxVersion;
    int platform = AllPlatforms;
};

// The feed's edition bit of an edition id; 0 for an id the feed does not
// know.
int notificationEditionBit(int edition);

// Reads a whole feed. False with the document's fault in errorText when it
// is no notifications document; a bad notification only leaves the list,
// with a line in skipped.
bool parseNotificationsFeed(const QByteArray& body, QList<MNotification>& notifications, QString& errorText,
                            QStringList& skipped);

// A valid http or https address with a host: the only kind the feed may
// point pictures at.
bool isAbsoluteHttpUrl(const QUrl& url);

// An https address on one of the maker's hosts that the endpoint record
// names (its web host, its download host, the online service's site): the
// only kind of feed address that is opened or fetched. The feed's hashes are
// plain digests anybody can compute, so they say nothing of where an address
// leads; a feed that names another host is not followed there.
bool isMakerWebUrl(const QUrl& url);

// The URL hash of an address, taken over its display text as UTF-8.
QString urlHash(const QUrl& url);
