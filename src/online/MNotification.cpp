/*
 * Reads the XML feed of notifications and decides whether one of them may be shown on this
 * computer. parseNotificationsFeed walks the root element and lets each notification read its own
 * element; one with a fault is set aside with its reason while the others are kept. Whether a
 * well-formed notification applies is a separate question, answered by isEligible against a
 * context of edition, version, day and last shown ID. Addresses are checked for their form and
 * against the hashes that the feed carries beside them.
 */
#include "online/MNotification.h"

#include "catalog/ProgramInfo.h"
#include "online/TextDigest.h"
#include "platform/ServiceEndpoints.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// The eleven lowest bits, which include every bit that notificationEditionBit returns.
constexpr int kAllProducts = 2047;

// The value error of an element: the fixed text, which ends in a quote,
// then the value and a closing quote.
QString valueError(const char* text, const QString& value)
{
    return QLatin1String(text) + value + QLatin1Char('"');
}

// The feed writes dates in Qt's text form, as month-day-year, or in ISO
// form; the first that reads wins.
QDate readFeedDate(const QString& value)
{
    QDate date = QDate::fromString(value, Qt::TextDate);
    if (!date.isValid())
        date = QDate::fromString(value, QStringLiteral("M-d-yyyy"));
    // The month comes first, so 4-5 and a year is the fifth of April.
    if (!date.isValid())
        date = QDate::fromString(value, Qt::ISODate);
    return date;
}

// One to four dotted parts, ASCII digits only. A part is kept to nine
// digits so that every accepted part fits the version's 32-bit numbers: a
// longer one would overflow the conversion instead of comparing.
bool readFeedVersion(const QString& value, MVersion& version)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9}){0,3}$"));
    if (!pattern.match(value).hasMatch())
        return false;
    // Parsing goes into a local value, so on failure the caller's version keeps what it held.
    MVersion parsed;
    if (!parsed.parse(CString(value)))
        return false;
    version = parsed;
    return true;
}

QString platformName(int platform)
{
    switch (platform) {
    case MNotification::AllPlatforms: return QStringLiteral("All");
    case MNotification::Windows: return QStringLiteral("Win");
    case MNotification::MacOS: return QStringLiteral("Mac");
    default: return QStringLiteral("Unknown");
    }
}

QString isoDate(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

} // namespace

MNotificationContext MNotificationContext::current(const QDate& today, int lastShownId)
{
    // The edition and version are those of the running program, while the day and the last shown
    // ID are the caller's.
    MNotificationContext context;
    context.edition = programInfo().m_nEdition;
    context.version = runningProgramVersion();
    context.today = today;
    context.lastShownId = lastShownId;
    return context;
}

// These values stand for whatever the feed leaves out: any product, any platform, versions 1 to 10
// and a wide span of days. An ID of 0 means that none was read, since valid ones start at 1.
void MNotification::clear()
{
    id = 0;
    imageUrl.clear();
    imageHash.clear();
    image2xUrl.clear();
    image2xHash.clear();
    clickUrl.clear();
    clickHash.clear();
    startDate = QDate(2000, 1, 1);
    endDate = QDate(2050, 1, 1);
    forProducts = kAllProducts;
    minVersion = MVersion(1, 0, 0, 0);
    maxVersion = MVersion(10, 0, 0, 0);
    platform = AllPlatforms;
}

// The reader must stand on the notification's start tag. Old values are cleared first, so an
// object can be reused. On false the fields may be partly filled; the ID is still good for a
// message.
bool MNotification::readFromXml(QXmlStreamReader& reader, QString& errorText)
{
    clear();
    errorText.clear();
    // Only the first fault is told; the rest of the element is still read
    // so that the reader ends on its end tag.
    const auto fault = [&errorText](const QString& text) {
        if (errorText.isEmpty())
            errorText = text;
    };

    // Ends at the notification's own end tag or at an XML error, which is picked up after the
    // loop. Elements may come in any order, and when one is repeated the last valid value stands.
    while (reader.readNextStartElement()) {
        const QStringView name = reader.name();
        if (name != u"ID" && name != u"ImageURL" && name != u"hURL" && name != u"Image2xResURL"
            && name != u"hImage2xResURL" && name != u"ClickURL" && name != u"hClickURL" && name != u"StartDate"
            && name != u"EndDate" && name != u"ForProducts" && name != u"MinVersion" && name != u"MaxVersion"
            && name != u"Platform") {
            // Unknown elements are passed over with all their content, so additions to the feed do
            // not make a notification faulty.
            reader.skipCurrentElement();
            continue;
        }
        // The name is only a view into the reader's data, so it is copied before the next read
        // moves the reader on.
        const QString element = name.toString();
        const QString value = reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        // The order of the branches matters: ID, addresses and hashes are handled before the test
        // for an empty value. An empty ID is therefore a fault, and an empty address overwrites an
        // earlier one, whereas an empty date or version leaves the default alone.
        if (element == u"ID") {
            bool ok = false;
            // A text that is no number sets the ID to 0. The check after the loop then finds it
            // too, but the message given here came first and is kept.
            id = value.toInt(&ok);
            if (!ok || id < 1)
                fault(valueError("ID must be a positive integer, not \"", value));
        } else if (element == u"ImageURL") {
            imageUrl = QUrl(value, QUrl::TolerantMode);
        } else if (element == u"hURL") {
            imageHash = value;
        } else if (element == u"Image2xResURL") {
            image2xUrl = QUrl(value, QUrl::TolerantMode);
        } else if (element == u"hImage2xResURL") {
            image2xHash = value;
        } else if (element == u"ClickURL") {
            clickUrl = QUrl(value, QUrl::TolerantMode);
        } else if (element == u"hClickURL") {
            clickHash = value;
        } else if (value.isEmpty()) {
            // An empty date, mask, version or platform keeps its default.
        } else if (element == u"StartDate" || element == u"EndDate") {
            const QDate date = readFeedDate(value);
            const bool start = element == u"StartDate";
            if (!date.isValid())
                fault(valueError(start ? "StartDate is not a recognized date: \""
                                       : "EndDate is not a recognized date: \"",
                                 value));
            else if (start)
                startDate = date;
            else
                endDate = date;
        } else if (element == u"ForProducts") {
            bool ok = false;
            // The mask is a decimal sum of edition bits: 3 is 1 + 2, Algebra 1 and Pre-Algebra. It
            // goes through a local because a failed conversion yields 0, which would match no
            // edition.
            const int mask = value.toInt(&ok);
            if (ok)
                forProducts = mask;
            else
                fault(valueError("ForProducts must be an integer, not \"", value));
        } else if (element == u"MinVersion") {
            if (!readFeedVersion(value, minVersion))
                fault(valueError("MinVersion is not a version number: \"", value));
        } else if (element == u"MaxVersion") {
            if (!readFeedVersion(value, maxVersion))
                fault(valueError("MaxVersion is not a version number: \"", value));
        } else if (element == u"Platform") {
            const QString lower = value.toLower();
            if (lower == u"all")
                platform = AllPlatforms;
            else if (lower == u"win")
                platform = Windows;
            else if (lower == u"mac")
                platform = MacOS;
            else
                fault(valueError("Platform is not recognized: \"", value));
        }
    }
    if (reader.hasError())
        fault(reader.errorString());

    // Required parts are checked only once the whole element is read, as their order is free. The
    // double-size picture and the click address are optional.
    if (id < 1)
        fault(QStringLiteral("ID is missing"));
    if (!isAbsoluteHttpUrl(imageUrl))
        fault(QStringLiteral("ImageURL is missing or is not an absolute http(s) URL"));
    if (imageHash.isEmpty())
        fault(QStringLiteral("hURL is missing"));
    return errorText.isEmpty();
}

// The first test that fails gives the reason, and the later ones are not run. On true the reason
// is empty.
bool MNotification::isEligible(const MNotificationContext& context, QString& reason) const
{
    reason.clear();
    // IDs have to rise from one notification to the next: after 12 was shown, 12 and below are
    // refused and 13 passes.
    if (id <= context.lastShownId) {
        reason = QStringLiteral("ID %1 is not above the last shown ID %2").arg(id).arg(context.lastShownId);
        return false;
    }
    if (!isAbsoluteHttpUrl(imageUrl)) {
        reason = QStringLiteral("Image URL is not an absolute http(s) URL");
        return false;
    }
    // The double-size picture is fetched in place of the normal one, so it
    // is held to the same rule: a file: or other local address would be read
    // from this computer.
    if (!image2xUrl.isEmpty() && !isAbsoluteHttpUrl(image2xUrl)) {
        reason = QStringLiteral("2x res image URL is not an absolute http(s) URL");
        return false;
    }
    // Both end days count as inside, as do both end versions below.
    if (context.today < startDate || context.today > endDate) {
        reason = QStringLiteral("Today is outside %1 to %2").arg(isoDate(startDate), isoDate(endDate));
        return false;
    }
    // Geometry, edition 4, has bit 8. A mask of 12 is 8 + 4 and lets it through, while Calculus
    // with bit 16 gives 12 & 16 = 0 and is refused.
    if ((forProducts & notificationEditionBit(context.edition)) == 0) {
        reason = QStringLiteral("Not for this product (ForProducts = %1)").arg(forProducts);
        return false;
    }
    if (context.version < minVersion || context.version > maxVersion) {
        reason = QStringLiteral("For versions %1 to %2 only")
                     .arg(minVersion.print(2).toQString(), maxVersion.print(2).toQString());
        return false;
    }
    if (platform != AllPlatforms && platform != context.platform) {
        reason = QStringLiteral("For %1 only").arg(platformName(platform));
        return false;
    }
    // The hash covers the text of the address, not the picture behind it, and must match exactly,
    // including upper and lower case.
    const QString expectedImage = urlHash(imageUrl);
    if (imageHash != expectedImage) {
        reason = QStringLiteral("Wrong hash for image URL.  Should be ") + expectedImage;
        return false;
    }
    // The optional addresses are tested only when present; a hash without its address is ignored.
    if (!image2xUrl.isEmpty()) {
        const QString expected = urlHash(image2xUrl);
        if (image2xHash != expected) {
            reason = QStringLiteral("Wrong hash for 2x res image URL.  Should be ") + expected;
            return false;
        }
    }
    if (!clickUrl.isEmpty()) {
        const QString expected = urlHash(clickUrl);
        if (clickHash != expected) {
            reason = QStringLiteral("Wrong hash for click URL.  Should be ") + expected;
            return false;
        }
    }
    return true;
}

QUrl MNotification::imageUrlForRatio(qreal devicePixelRatio) const
{
    // A ratio of 1.5 still takes the normal picture; from 2.0 on the double-size one is used if
    // the feed names one.
    return !image2xUrl.isEmpty() && devicePixelRatio >= 2.0 ? image2xUrl : imageUrl;
}

// An edition not listed gets 0, which fails the mask test in isEligible even when the mask names
// all products.
int notificationEditionBit(int edition)
{
    switch (edition) {
    case 1: return 64;  // Grade 6 Math
    case 2: return 2;   // Pre-Algebra
    case 3: return 1;   // Algebra 1
    case 4: return 8;   // Geometry
    case 5: return 4;   // Algebra 2
    case 6: return 32;  // Precalculus
    case 7: return 16;  // Calculus
    default: return 0;
    }
}

bool parseNotificationsFeed(const QByteArray& body, QList<MNotification>& notifications, QString& errorText,
                            QStringList& skipped)
{
    notifications.clear();
    skipped.clear();
    errorText.clear();
    QXmlStreamReader reader(body);

    // A body that is empty or broken before the first tag leaves the reader with an error, which
    // is told in preference to the general text.
    if (!reader.readNextStartElement()) {
        errorText = reader.hasError() ? reader.errorString() : QStringLiteral("No root element");
    } else if (reader.name() != u"CurrentNotifications") {
        errorText = QStringLiteral("Root element is <%1>, not <CurrentNotifications>").arg(reader.name());
    } else {
        while (reader.readNextStartElement()) {
            if (reader.name() != u"Notification") {
                reader.skipCurrentElement();
                continue;
            }
            MNotification notification;
            QString notificationError;
            // A fault here does not fail the feed, so the result can be true with an empty list.
            // After an XML error inside the element, the notification lands in skipped and the
            // loop then ends.
            if (notification.readFromXml(reader, notificationError))
                notifications.append(notification);
            else
                skipped.append(QStringLiteral("Notification %1: %2").arg(notification.id).arg(notificationError));
        }
        if (reader.hasError())
            errorText = QStringLiteral("Line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
    }

    // A feed that breaks off is dropped whole, including notifications already read from it;
    // skipped keeps its entries.
    if (!errorText.isEmpty()) {
        notifications.clear();
        return false;
    }
    return true;
}

bool isAbsoluteHttpUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https")
        && !url.host(QUrl::FullyDecoded).isEmpty();
}

bool isMakerWebUrl(const QUrl& url)
{
    if (!url.isValid() || url.scheme() != QLatin1String("https"))
        return false;
    const QString host = url.host(QUrl::FullyDecoded);
    if (host.isEmpty())
        return false;
    const ServiceEndpoints& endpoints = serviceEndpoints();
    for (const QString* maker : {&endpoints.host, &endpoints.downloadHost, &endpoints.onlineWebHost}) {
        // The whole host name has to be equal apart from case; a subdomain of a listed host does
        // not match.
        if (!maker->isEmpty() && host.compare(*maker, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString urlHash(const QUrl& url)
{
    // The digest is taken over the address as Qt prints it, not as the feed spells it: a password
    // is left out and the host is in lower case. Hashes in the feed must be made from that same
    // form.
    return textDigest(CString(url.toDisplayString())).toQString();
}
