#include "online/ReplyLimiter.h"

#include "online/MNetworkRequestHelper.h"
#include "platform/ServiceEndpoints.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// Network error codes up to 99 are failures of the connection itself, 101 to
// 199 those of the proxy; from 201 on the server answered.
constexpr int kLastProxyError = 199;
// HTTP status codes from here on are failures of the request.
constexpr int kFirstHttpFailure = 400;

ReplyLimits replyLimitsOf(int totalMs, qint64 maxBytes)
{
    ReplyLimits limits;
    limits.connectMs = serviceEndpoints().timeLimits.connectMs;
    limits.totalMs = totalMs;
    limits.maxBytes = maxBytes;
    return limits;
}

// A request without an address is refused by Qt's manager as of an
// unknown protocol before anything is sent.
bool hadNoAddress(const QNetworkReply* reply)
{
    return reply->error() == QNetworkReply::ProtocolUnknownError && reply->url().isEmpty();
}

} // namespace

ReplyLimits callReplyLimits(qint64 maxBytes)
{
    return replyLimitsOf(serviceEndpoints().timeLimits.callMs, maxBytes);
}

ReplyLimits uploadReplyLimits(qint64 maxBytes)
{
    return replyLimitsOf(serviceEndpoints().timeLimits.uploadMs, maxBytes);
}

ReplyLimits downloadReplyLimits(qint64 maxBytes)
{
    const RequestTimeLimits& times = serviceEndpoints().timeLimits;
    ReplyLimits limits = replyLimitsOf(times.downloadMs, maxBytes);
    limits.idleMs = times.downloadIdleMs;
    limits.streamed = true;
    return limits;
}

void ReplyLimiter::prepare(QNetworkRequest& request, const ReplyLimits& limits)
{
    if (limits.maxBytes < 0)
        return;
    const qint64 own = request.decompressedSafetyCheckThreshold();
    if (own < 0 || own > limits.maxBytes)
        request.setDecompressedSafetyCheckThreshold(limits.maxBytes);
}

void ReplyLimiter::attach(QNetworkReply* reply, const ReplyLimits& limits)
{
    if (reply != nullptr)
        new ReplyLimiter(reply, limits);
}

ReplyLimiter::ReplyLimiter(QNetworkReply* reply, const ReplyLimits& limits)
    : QObject(reply), m_reply(reply), m_limits(limits)
{
    // A reply that ended before anyone watched (an address Qt refuses at
    // once) has nothing left to limit.
    if (reply->isFinished())
        return;
    if (limits.maxBytes >= 0) {
        // Qt's network thread stops taking from the socket once the reply
        // holds this much, so a flood waits in the network instead of in
        // memory. The window reaches past the limit, so that a reply that
        // passes it is seen to and aborted, never left waiting for a reader.
        reply->setReadBufferSize(limits.streamed ? kStreamWindowBytes : limits.maxBytes + kStreamWindowBytes);
        connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyLimiter::checkAnnouncedSize);
        // Progress comes at most every tenth of a second, and none comes
        // after a lump that arrives at once, as an inflated body does: the
        // bytes are counted at every arrival too. Connected before the
        // caller can connect, so they are counted before the caller reads.
        connect(reply, &QNetworkReply::downloadProgress, this, &ReplyLimiter::checkReceived);
        connect(reply, &QNetworkReply::readyRead, this, &ReplyLimiter::checkArrived);
    }
    const auto startTimer = [this](QTimer& timer, int milliseconds, Stop why) {
        if (milliseconds <= 0)
            return;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, [this, why] { stop(why); });
        timer.start(milliseconds);
    };
    startTimer(m_connectTimer, limits.connectMs, TimedOut);
    startTimer(m_idleTimer, limits.idleMs, TimedOut);
    startTimer(m_totalTimer, limits.totalMs, TimedOut);
    connect(reply, &QNetworkReply::encrypted, this, &ReplyLimiter::connected);
    connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyLimiter::connected);
    connect(reply, &QNetworkReply::uploadProgress, this, &ReplyLimiter::moved);
    connect(reply, &QNetworkReply::downloadProgress, this, &ReplyLimiter::moved);
    connect(reply, &QNetworkReply::errorOccurred, this, &ReplyLimiter::failed);
    connect(reply, &QNetworkReply::finished, this, [this] {
        m_connectTimer.stop();
        m_idleTimer.stop();
        m_totalTimer.stop();
    });
}

void ReplyLimiter::connected()
{
    m_connectTimer.stop();
    moved();
}

void ReplyLimiter::moved()
{
    if (m_idleTimer.isActive())
        m_idleTimer.start();
}

void ReplyLimiter::checkAnnouncedSize()
{
    const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && announced.toLongLong() > m_limits.maxBytes)
        stop(TooLarge);
}

void ReplyLimiter::checkArrived()
{
    // A streamed reply is read to its end at every arrival, so what waits
    // now has come since the last one; any other reply waits whole.
    const qint64 waiting = m_reply->bytesAvailable();
    m_arrived = m_limits.streamed ? m_arrived + waiting : waiting;
    if (m_arrived > m_limits.maxBytes)
        stop(TooLarge);
}

void ReplyLimiter::checkReceived(qint64 received, qint64 total)
{
    if (received > m_limits.maxBytes || total > m_limits.maxBytes)
        stop(TooLarge);
}

void ReplyLimiter::failed(QNetworkReply::NetworkError code)
{
    // Our own abort, a reply already stopped, or a failure Qt ends itself.
    if (m_stop != NotStopped || !refusedInflating(code))
        return;
    // Qt refuses a body that inflates far beyond its compressed size once
    // it passes the request's threshold, which prepare set at the limit
    // where Qt's own was higher: the refusal is taken as the reply passing
    // its limit. (A damaged body, refused with the same error, is taken so
    // too.)
    if (m_reply->request().decompressedSafetyCheckThreshold() == m_limits.maxBytes)
        m_stop = TooLarge;
    // The refused reply stays open for as long as the server keeps the
    // connection; once control is back, it is ended.
    QTimer::singleShot(0, this, [this] {
        if (!m_reply->isFinished())
            m_reply->abort();
    });
}

// Qt's inflater gave up on the body, past the threshold or damaged (Qt
// gives both the same error): an unknown content error on a compressed
// answer that is no HTTP failure.
bool ReplyLimiter::refusedInflating(QNetworkReply::NetworkError code) const
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return code == QNetworkReply::UnknownContentError && status < kFirstHttpFailure
        && m_reply->hasRawHeader("Content-Encoding");
}

void ReplyLimiter::stop(Stop why)
{
    if (m_stop != NotStopped || m_reply->isFinished())
        return;
    m_stop = why;
    m_connectTimer.stop();
    m_idleTimer.stop();
    m_totalTimer.stop();
    // Ends the transfer and closes its connection: nothing the server sends
    // later reaches the reply. The reply finishes here, with its error.
    m_reply->abort();
}

ReplyLimiter::Stop ReplyLimiter::stopOf(const QNetworkReply* reply)
{
    if (reply == nullptr)
        return NotStopped;
    const auto* limiter = reply->findChild<const ReplyLimiter*>(QString(), Qt::FindDirectChildrenOnly);
    return limiter != nullptr ? limiter->m_stop : NotStopped;
}

QString ReplyLimiter::failureText(const QNetworkReply* reply)
{
    if (reply == nullptr)
        return QStringLiteral("No reply");
    switch (stopOf(reply)) {
    case TimedOut:
        return MNetworkReplyInfo::errorName(QNetworkReply::TimeoutError);
    case TooLarge: {
        const auto* limiter = reply->findChild<const ReplyLimiter*>(QString(), Qt::FindDirectChildrenOnly);
        return QStringLiteral("Reply larger than %1").arg(MNetworkReplyInfo::formatByteSize(limiter->m_limits.maxBytes));
    }
    case NotStopped:
        break;
    }
    if (hadNoAddress(reply))
        return QStringLiteral("No service address is set");
    return MNetworkReplyInfo::errorName(reply->error());
}

bool ReplyLimiter::isConnectionFailure(const QNetworkReply* reply)
{
    if (reply == nullptr)
        return true;
    switch (stopOf(reply)) {
    case TimedOut:
        return true;
    case TooLarge:
        return false;
    case NotStopped:
        break;
    }
    if (reply->error() == QNetworkReply::NoError)
        return false;
    return hadNoAddress(reply) || int(reply->error()) <= kLastProxyError;
}
