/*
 * Runs one check of the notifications feed as a chain of callbacks: the feed is requested, parsed
 * and narrowed to one entry, then that entry's picture is fetched and decoded. At most one reply
 * is open at a time; m_reply holds it, and the handler for it takes it out before doing anything
 * else. The date of the next check is set before the run is ended on each path. The last shown ID
 * is written only once the picture has loaded, so a picture that fails leaves the stored ID as it
 * was.
 */
#include "online/MNotificationsTask.h"

#include "core/MLogFile.h"
#include "online/MNetworkRequestHelper.h"
#include "platform/ServiceEndpoints.h"
#include "shell/MGlobalObject.h"

#include <QGuiApplication>
#include <QNetworkReply>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

// A feed without an eligible notification, or one that could not be read,
// is looked at again in two days; a feed with more waiting, tomorrow.
constexpr int kNextCheckDays = 2;
constexpr int kNextCheckDaysWithMore = 1;

} // namespace

MNotificationsTask::MNotificationsTask(QObject* parent)
    : QObject(parent)
{
    m_notification.clear();
}

// A reply still open goes with the task: its finished signal must not reach
// a task that is gone.
MNotificationsTask::~MNotificationsTask()
{
    // abort() emits finished itself, so the disconnect has to come first. Once a handler has taken
    // the reply, m_reply is null and this block is skipped.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
    }
}

const char* MNotificationsTask::outcomeName(Outcome outcome)
{
    switch (outcome) {
    case CannotConnect: return "CannotConnect";
    case XmlInvalid: return "XmlInvalid";
    case NothingToShow: return "NothingToShow";
    case ImageUnavailable: return "ImageUnavailable";
    case Success: return "Success";
    // There is no default label, so a compiler that checks switches over enums can report an
    // outcome added without a name.
    case NotFinished: break;
    }
    return "";
}

const char* MNotificationsTask::lastReceivedKey()
{
    return "Notifications/LastNotificationReceived";
}

QDate MNotificationsTask::today() const
{
    return QDate::currentDate();
}

qreal MNotificationsTask::devicePixelRatio() const
{
    // The parent may be any QObject; one that is not a widget, or has no screen, falls through to
    // the primary screen.
    if (const auto* window = qobject_cast<const QWidget*>(parent())) {
        if (const QScreen* screen = window->screen())
            return screen->devicePixelRatio();
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->devicePixelRatio();
    return 1.0;
}

// Null is the only sign of failure here, and the callers turn it into their own outcome. The
// checks run in a fixed order: host present, scheme raised to https, host accepted, request sent.
QNetworkReply* MNotificationsTask::fetch(const QUrl& address, const char* agentName, qint64 maxBytes)
{
    // Without a host (no web host configured) nothing is sent.
    if (!isAbsoluteHttpUrl(address))
        return nullptr;
    MNetworkRequestHelper helper(globalObject.networkManager);
    helper.url = address;
    helper.upgradeToHttps();
    // The feed and its pictures come over https only: neither a stored "no
    // https" choice nor an http address in the feed sends them in clear,
    // where they could be changed on the way.
    if (helper.url.scheme() != QLatin1String("https"))
        helper.url.setScheme(QStringLiteral("https"));
    // Tested after the scheme is changed, because isMakerWebUrl accepts https only: an http
    // address on an accepted host is raised and passes, where an earlier test would refuse it.
    if (!isMakerWebUrl(helper.url)) {
        globalObject.log.addFormatted(MLogFile::Warning, "Not fetching %s: the address is not on the maker's hosts",
                                      agentName);
        return nullptr;
    }
    helper.userAgent = globalObject.programInfo.userAgent(QLatin1String(agentName));
    helper.limits = callReplyLimits(maxBytes);
    // The reply becomes a child of the task, so it cannot outlive it even if no handler ever runs.
    QNetworkReply* reply = helper.get();
    if (reply)
        reply->setParent(this);
    return reply;
}

void MNotificationsTask::begin()
{
    if (m_begun)
        return;
    // Set before any work, so a slot on finished that calls begin again, even from inside this
    // call, starts nothing.
    m_begun = true;
    globalObject.log.addFormatted(MLogFile::Information, "%s", "Beginning notifications task");

    const ServiceEndpoints& endpoints = serviceEndpoints();
    QNetworkReply* reply = fetch(endpoints.urlFor(endpoints.notificationsPath), "Notification check", kMaxFeedBytes);
    // No request went out, so no callback will come; the run has to be ended here, and finished is
    // emitted before begin returns.
    if (!reply) {
        setNextCheck(kNextCheckDays);
        finish(CannotConnect);
        return;
    }
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, &MNotificationsTask::feedFinished);
}

void MNotificationsTask::feedFinished()
{
    // Taking the reply out of m_reply frees the member for the picture's reply and keeps the
    // destructor away from this one. It is released with deleteLater because this code runs inside
    // the reply's own signal.
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    if (!reply)
        return;
    reply->deleteLater();

    if (!MNetworkReplyInfo::isHttpSuccess(reply)) {
        globalObject.log.addFormatted(MLogFile::Information, "Error getting notification file: %s",
                                      ReplyLimiter::failureText(reply).toLocal8Bit().constData());
        setNextCheck(kNextCheckDays);
        finish(CannotConnect);
        return;
    }

    QList<MNotification> notifications;
    QString errorText;
    QStringList skipped;
    // Only a fault of the whole document ends the run here. Bad entries are merely logged from
    // skipped, and a feed left with no entries goes on to NothingToShow.
    if (!parseNotificationsFeed(reply->readAll(), notifications, errorText, skipped)) {
        globalObject.log.addFormatted(MLogFile::Warning, "Notification file is invalid: %s",
                                      errorText.toLocal8Bit().constData());
        setNextCheck(kNextCheckDays);
        finish(XmlInvalid);
        return;
    }
    for (const QString& line : skipped)
        globalObject.log.addFormatted(MLogFile::Warning, "Notification skipped: %s", line.toLocal8Bit().constData());

    // Before any notification has been recorded the key is absent and the ID counts as 0.
    const int lastShown = QSettings().value(QLatin1String(lastReceivedKey()), 0).toInt();
    const MNotificationContext context = MNotificationContext::current(today(), lastShown);
    // Points into the local list, so the list must not change while it is in use; the entry is
    // copied to m_notification before the list goes.
    const MNotification* chosen = nullptr;
    int eligible = 0;
    for (const MNotification& notification : notifications) {
        QString reason;
        if (!notification.isEligible(context, reason)) {
            // Numbers are passed as text to match %s. The temporary byte arrays live until the end
            // of the whole statement, so their pointers stay valid during the call.
            globalObject.log.addFormatted(MLogFile::Debug, "Notification %s not eligible: %s",
                                          QByteArray::number(notification.id).constData(),
                                          reason.toLocal8Bit().constData());
            continue;
        }
        ++eligible;
        // The lowest ID first, so that announcements come in the order they
        // were published; of equal IDs the first in the file.
        if (!chosen || notification.id < chosen->id)
            chosen = &notification;
    }
    // Eligible IDs 12, 9 and 15 choose 9 and count 3, so the next check is tomorrow; with one or
    // none it is in two days. It is set before the picture is fetched, so a failed picture does
    // not change it.
    setNextCheck(eligible < 2 ? kNextCheckDays : kNextCheckDaysWithMore);
    globalObject.log.addFormatted(MLogFile::Information, "%s notifications in file, %s eligible",
                                  QByteArray::number(notifications.size()).constData(),
                                  QByteArray::number(eligible).constData());
    if (!chosen) {
        finish(NothingToShow);
        return;
    }

    m_notification = *chosen;
    const QUrl address = m_notification.imageUrlForRatio(devicePixelRatio());
    // Records which picture was picked, since the reply does not tell. With a double-size address
    // present, ratio 2 gives true and ratio 1.5 gives false.
    const bool doubleResolution = !m_notification.image2xUrl.isEmpty() && m_notification.image2xUrl == address;
    QNetworkReply* imageReply = fetch(address, "Notification getting image", kMaxImageBytes);
    if (!imageReply) {
        finish(ImageUnavailable);
        return;
    }
    m_reply = imageReply;
    connect(imageReply, &QNetworkReply::finished, this, [this, doubleResolution] { imageFinished(doubleResolution); });
}

void MNotificationsTask::imageFinished(bool doubleResolution)
{
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    if (!reply)
        return;
    reply->deleteLater();

    QPixmap image;
    const bool fetched = MNetworkReplyInfo::isHttpSuccess(reply);
    // The body is decoded only after a successful reply, so an error page is never tried as a
    // picture.
    if (!fetched || !image.loadFromData(reply->readAll())) {
        globalObject.log.addFormatted(MLogFile::Warning, "Error getting notification image: %s",
                                      ReplyLimiter::failureText(reply).toLocal8Bit().constData());
        finish(ImageUnavailable);
        return;
    }
    // A picture of 400 by 300 pixels then takes up 200 by 150 logical units.
    if (doubleResolution)
        image.setDevicePixelRatio(2.0);
    m_image = image;
    // The ID is stored before finished is emitted, and sync writes it out now instead of at some
    // later moment.
    QSettings settings;
    settings.setValue(QLatin1String(lastReceivedKey()), m_notification.id);
    settings.sync();
    finish(Success);
}

void MNotificationsTask::setNextCheck(int days)
{
    // Uses the same virtual today() as the eligibility test, so an override moves both together.
    globalObject.preferences.setNextNotificationCheck(today().addDays(days));
}

void MNotificationsTask::finish(Outcome outcome)
{
    // The first outcome stands. It is stored before the signal because directly connected slots
    // run inside the emit and read it there.
    if (m_outcome != NotFinished)
        return;
    m_outcome = outcome;
    globalObject.log.addFormatted(MLogFile::Information, "Notifications task finished: %s", outcomeName(outcome));
    Q_EMIT finished();
}
