#pragma once

#include "core/MVersion.h"

#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkReply;

// Finds out whether the maker has published a newer version of this
// edition: fetches the edition's update list, compares the version it names
// with the program's own and keeps the installer paths. One check per task;
// the result comes with the finished signal.
class MWinUpdateCheckTask : public QObject
{
    Q_OBJECT

public:
    enum Outcome : int {
        NoOutcome = 0,
        NewVersionAvailable = 1,
        UpToDate = 2,
        Cancelled = 3,
        Error = 4,
    };
    Q_ENUM(Outcome)

    explicit MWinUpdateCheckTask(QObject* parent);
    ~MWinUpdateCheckTask() override;

    // Starts the check and returns at once; without a request to make it
    // ends with Error before returning.
    void begin();

    // The installer to download after NewVersionAvailable, in the scheme of
    // the list (the caller asks for https).
    QUrl downloadUrl() const;

    Outcome outcome = NoOutcome;
    MVersion newVersion;
    // Lines 2 to 4 of the list: the installer on the web host, on the
    // download host, and the ARM64 installer on the download host.
    QString webPath;
    QString downloadPath;
    QString arm64Path;
    // The processor label the installer is chosen by; the running one's
    // unless a test sets another.
    QString cpuArchitecture;

    // The agent names of the list's and the installer's requests.
    static QString checkAgentName() { return QStringLiteral("Updater"); }
    static QString downloadAgentName() { return QStringLiteral("Updater downloading"); }

public Q_SLOTS:
    void cancel();
    void requestFinished();

Q_SIGNALS:
    void finished(MWinUpdateCheckTask::Outcome outcome);
    void updateAvailable();

private:
    void finish(Outcome result);

    bool cancelled = false;
    QNetworkReply* reply = nullptr;
};

// The address with its scheme switched to https as the request helper
// allows it; empty when it would stay unencrypted, so that nothing of the
// update ever travels in the clear.
QUrl httpsOnlyUpdateUrl(const QUrl& address);
