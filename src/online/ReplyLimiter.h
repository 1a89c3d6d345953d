#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QTimer>

class QNetworkRequest;

// How long one reply may take and how much of it may arrive. A zero time or
// a negative size means no such limit.
struct ReplyLimits
{
    // Until the TLS session is up (or, over plain http, the first headers).
    int connectMs = 0;
    // The longest pause without a byte moving either way.
    int idleMs = 0;
    // The whole exchange.
    int totalMs = 0;
    // Body bytes: announced or received, whichever is known first.
    qint64 maxBytes = -1;
    // The caller reads the body as it arrives (to a file) instead of after
    // the end, so the reply holds only a small window of it at a time: it
    // reads all that has arrived at every readyRead.
    bool streamed = false;
};

// A call that sends little (sign-in, data calls, update list, feed,
// pictures, feedback), a call that sends images or a document, and the
// installer download, which is streamed. The time figures are those of the
// endpoint record at the moment of the call.
ReplyLimits callReplyLimits(qint64 maxBytes);
ReplyLimits uploadReplyLimits(qint64 maxBytes);
ReplyLimits downloadReplyLimits(qint64 maxBytes);

// Holds one reply to its limits: the first limit it passes aborts the reply,
// which then finishes with OperationCanceledError as any aborted reply does;
// failureText tells why. A child of the reply, so it goes with it.
//
// Body bytes are counted as they arrive, after Qt has inflated a compressed
// body: the limit holds for what the caller gets.
class ReplyLimiter : public QObject
{
    Q_OBJECT

public:
    enum Stop : int {
        NotStopped = 0,
        TimedOut = 1,
        TooLarge = 2,
    };
    Q_ENUM(Stop)

    // Readies a request for its limits before it is sent: the threshold at
    // which Qt's inflater starts to refuse a body that inflates far beyond
    // its compressed size becomes the size limit, where Qt's own is higher.
    static void prepare(QNetworkRequest& request, const ReplyLimits& limits);
    // Watches the reply from now on; a null reply is left alone.
    static void attach(QNetworkReply* reply, const ReplyLimits& limits);
    // Why the reply was stopped; NotStopped for a reply without a limiter.
    static Stop stopOf(const QNetworkReply* reply);
    // The name of what went wrong: "Timeout", "Reply larger than 64.0 KB",
    // "No service address is set" for a request without an address, or the
    // network error's name (MNetworkReplyInfo::errorName; "No error" for a
    // reply without one).
    static QString failureText(const QNetworkReply* reply);
    // Whether the failure is a connection that never carried the answer
    // (refused, unreachable, timed out, TLS refused, no address) rather
    // than an answer of the server's.
    static bool isConnectionFailure(const QNetworkReply* reply);

    // The read window of a streamed reply, and how far past its limit a
    // reply read at its end may be buffered.
    static constexpr qint64 kStreamWindowBytes = qint64(1) << 20;

private:
    ReplyLimiter(QNetworkReply* reply, const ReplyLimits& limits);

    void connected();
    void moved();
    void checkAnnouncedSize();
    void checkArrived();
    void checkReceived(qint64 received, qint64 total);
    void failed(QNetworkReply::NetworkError code);
    bool refusedInflating(QNetworkReply::NetworkError code) const;
    void stop(Stop why);

    QNetworkReply* m_reply; // the parent
    ReplyLimits m_limits;
    Stop m_stop = NotStopped;
    // Body bytes that have arrived, as far as counted.
    qint64 m_arrived = 0;
    QTimer m_connectTimer;
    QTimer m_idleTimer;
    QTimer m_totalTimer;
};
