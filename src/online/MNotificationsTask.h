#pragma once

#include "online/MNotification.h"

#include <QDate>
#include <QObject>
#include <QPixmap>
#include <QPointer>

class QNetworkReply;

// Fetches the maker's notifications feed once at start-up, picks the
// notification to show, fetches its picture at the size the screen wants,
// records it as shown and decides when to look again. Runs once; finished
// comes exactly once, after which the owner reads the outcome.
class MNotificationsTask : public QObject
{
    Q_OBJECT

public:
    enum Outcome : int {
        NotFinished = 0,
        CannotConnect = 1,
        XmlInvalid = 2,
        NothingToShow = 3,
        ImageUnavailable = 4,
        Success = 5,
    };
    Q_ENUM(Outcome)

    explicit MNotificationsTask(QObject* parent = nullptr);
    ~MNotificationsTask() override;

    // Starts the run; finished may come before it returns. Later calls do
    // nothing.
    void begin();

    Outcome outcome() const { return m_outcome; }
    // The chosen notification (cleared until one is chosen).
    const MNotification& notification() const { return m_notification; }
    // The picture on Success; null otherwise.
    const QPixmap& image() const { return m_image; }

    // The word the log uses for an outcome.
    static const char* outcomeName(Outcome outcome);

    // The settings key of the last notification shown.
    static const char* lastReceivedKey();

    // The most the feed and a picture may be: the feed is a few kilobytes
    // of text, a picture at double size a few hundred kilobytes.
    static constexpr qint64 kMaxFeedBytes = qint64(1) << 20;
    static constexpr qint64 kMaxImageBytes = qint64(16) << 20;

Q_SIGNALS:
    void finished();

protected:
    // Today, for the eligibility test and the next check date.
    virtual QDate today() const;
    // The ratio of the screen the main window (the parent) is on, else of
    // the primary screen, else 1.
    virtual qreal devicePixelRatio() const;

private:
    void feedFinished();
    void imageFinished(bool doubleResolution);
    void finish(Outcome outcome);
    void setNextCheck(int days);
    // A GET of the address over https with the task's agent, whose reply may
    // hold at most maxBytes; null when no request could be made.
    QNetworkReply* fetch(const QUrl& address, const char* agentName, qint64 maxBytes);

    MNotification m_notification;
    QPixmap m_image;
    Outcome m_outcome = NotFinished;
    bool m_begun = false;
    QPointer<QNetworkReply> m_reply;
};
