#pragma once

#include "online/MNetworkRequestHelper.h"
#include "platform/InstallerLauncher.h"
#include "shell/MDarkableWizard.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWizardPage>

#include <functional>
#include <memory>

class MWinUpdateCheckTask;
class QLabel;
class QNetworkReply;
class QProgressBar;
class QVBoxLayout;

// "Software Update": from a check for updates through the download of the
// installer to the point where it can be installed. Started with the task
// of a check that found a new version, it begins with the download.
class MWinUpdateWizard : public MDarkableWizard
{
    Q_OBJECT

public:
    enum PageId : int {
        CheckPage = 0,
        UpdateAvailablePage = 1,
        UpToDatePage = 2,
        DownloadPage = 3,
        CannotConnectPage = 4,
        SuccessPage = 5,
    };

    MWinUpdateWizard(QWidget* parent, MWinUpdateCheckTask* task);

    MWinUpdateCheckTask* task = nullptr; // not owned
    // The saved installer's full path once the download page saved it.
    QString downloadedFile;

public Q_SLOTS:
    void disableBackButton();
};

// Runs the wizard in its own loop; when it ends accepted with a downloaded
// installer, install gets the installer's path (once).
void runUpdateWizard(QWidget* parent, MWinUpdateCheckTask* task, const std::function<void(const QString&)>& install);

class MWinUpdateWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPage(QWidget* parent = nullptr);
    MWinUpdateWizard* updateWizard() const;

protected:
    // The form's frame: 400 by 300, margins of 24 but at the bottom.
    QVBoxLayout* makeLayout(int spacing);
    // Disables Back now and once more after the wizard has set its buttons.
    void backOff();
};

class MWinUpdateWizardPageCheck : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageCheck(QWidget* parent = nullptr);
    void initializePage() override;
    bool isComplete() const override;
    int nextId() const override { return m_nextId; }

    MWinUpdateCheckTask* pageTask() const { return m_task; }

public Q_SLOTS:
    void beginTask();
    void taskFinished();

private:
    MWinUpdateCheckTask* m_task = nullptr; // child of the page
    int m_nextId = MWinUpdateWizard::CannotConnectPage;
    QProgressBar* progressBar = nullptr;
};

class MWinUpdateWizardPageUpdateAvailable : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageUpdateAvailable(QWidget* parent = nullptr);
    void initializePage() override;
    int nextId() const override { return MWinUpdateWizard::DownloadPage; }

public Q_SLOTS:
    void on_details_linkActivated(const QString& link);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* newVersion = nullptr;
    QLabel* details = nullptr;
    QLabel* currentVersion = nullptr;
};

class MWinUpdateWizardPageUpToDate : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageUpToDate(QWidget* parent = nullptr);
    int nextId() const override { return -1; }

protected:
    void showEvent(QShowEvent* event) override;
};

class MWinUpdateWizardPageDownload : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageDownload(QWidget* parent = nullptr);
    ~MWinUpdateWizardPageDownload() override;
    void initializePage() override;
    bool isComplete() const override;
    int nextId() const override { return m_nextId; }

public Q_SLOTS:
    void beginDownload();
    void stateChanged(MNetworkReplyInfo::State state);
    void downloadProgress(qint64 received, qint64 total);
    void downloadReadyRead();
    void downloadFinished();

public:
    // The largest installer taken; the download stops past it.
    static constexpr qint64 kMaxInstallerBytes = qint64(1) << 30;

private:
    void dropReply();

    QNetworkReply* reply = nullptr;
    // Where the installer goes as it arrives; it goes away unless the
    // download succeeds.
    std::unique_ptr<PrivateInstallerFile> m_file;
    MNetworkReplyInfo* monitor = nullptr; // child of the page
    QUrl address;
    int m_nextId = MWinUpdateWizard::CannotConnectPage;
    bool m_cancelled = false;
    QProgressBar* progressBar = nullptr;
    QLabel* state = nullptr;
    QLabel* speed = nullptr;
};

class MWinUpdateWizardPageCannotConnect : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageCannotConnect(QWidget* parent = nullptr);
    void initializePage() override;
    int nextId() const override { return -1; }

public Q_SLOTS:
    void on_knowNothing_linkActivated(const QString& link);
    void on_updateAvailable_linkActivated(const QString& link);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* knowNothing = nullptr;
    QLabel* version = nullptr;
    QLabel* updateAvailable = nullptr;
};

class MWinUpdateWizardPageSuccess : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageSuccess(QWidget* parent = nullptr);
    void initializePage() override;
    int nextId() const override { return -1; }

protected:
    void showEvent(QShowEvent* event) override;
};
