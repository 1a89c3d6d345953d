/*
 * Leads the user from the check through the download to the install, one page per step. The pages
 * share their results through the wizard: task carries the check's outcome and paths,
 * downloadedFile the saved installer. The check and download pages work without the user: each
 * starts its work from a timer once shown, sets m_nextId from the result and calls next itself. A
 * failure in either leads to the Cannot Connect page. The installer is handed on only after the
 * wizard has closed, by runUpdateWizard.
 */
#include "online/MWinUpdateWizard.h"

#include "catalog/ProgramInfo.h"
#include "core/MLogFile.h"
#include "online/MWinUpdateAvailableDlg.h"
#include "online/MWinUpdateCheckTask.h"
#include "platform/InstallerLauncher.h"
#include "shell/MGlobalObject.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkReply>
#include <QProgressBar>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace {

QString runningVersionText()
{
    return runningProgramVersion().print(2).toQString();
}

// The object name matters beyond styling: connectSlotsByName finds a label by it to connect slots
// such as on_knowNothing_linkActivated.
QLabel* updateWizardLabel(QWidget* page, QVBoxLayout* layout, const char* name, const QString& text)
{
    auto* label = new QLabel(text, page);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

// The height is only the preferred one; the spacer expands and takes the room left over, which
// keeps the content at the top of the page.
void updateWizardSpacer(QVBoxLayout* layout, int height)
{
    layout->addItem(new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

} // namespace

// ---- wizard ----------------------------------------------------------------

MWinUpdateWizard::MWinUpdateWizard(QWidget* parent, MWinUpdateCheckTask* task) : MDarkableWizard(parent), task(task)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setObjectName(QStringLiteral("MWinUpdateWizard"));
    resize(410, 300);
    setWindowTitle(tr("Software Update"));
    QMetaObject::connectSlotsByName(this);
    setColors(true);
    setPage(CheckPage, new MWinUpdateWizardPageCheck(this));
    setPage(UpdateAvailablePage, new MWinUpdateWizardPageUpdateAvailable(this));
    setPage(DownloadPage, new MWinUpdateWizardPageDownload(this));
    setPage(SuccessPage, new MWinUpdateWizardPageSuccess(this));
    setPage(UpToDatePage, new MWinUpdateWizardPageUpToDate(this));
    setPage(CannotConnectPage, new MWinUpdateWizardPageCannotConnect(this));
    // A task that already found a new version makes the check and the Update Available page
    // unnecessary. With no task, or any other outcome, the wizard starts at the check page, which
    // makes a task of its own.
    const bool found = task != nullptr && task->outcome == MWinUpdateCheckTask::NewVersionAvailable;
    setStartId(found ? DownloadPage : CheckPage);
}

void MWinUpdateWizard::disableBackButton()
{
    if (QAbstractButton* back = button(QWizard::BackButton))
        back->setEnabled(false);
}

void runUpdateWizard(QWidget* parent, MWinUpdateCheckTask* task, const std::function<void(const QString&)>& install)
{
    MWinUpdateWizard wizard(parent, task);
    const int result = wizard.exec();
    // Being accepted is not enough: the Finish button of the Up to Date and Cannot Connect pages
    // accepts the wizard too. Only a successful download fills downloadedFile, so after those
    // pages nothing is installed.
    if (result == QDialog::Accepted && !wizard.downloadedFile.isEmpty())
        install(wizard.downloadedFile);
}

// ---- pages -----------------------------------------------------------------

MWinUpdateWizardPage::MWinUpdateWizardPage(QWidget* parent) : QWizardPage(parent)
{
    resize(400, 300);
}

// Gives null while the page does not yet belong to an update wizard, as during its construction.
MWinUpdateWizard* MWinUpdateWizardPage::updateWizard() const
{
    return qobject_cast<MWinUpdateWizard*>(wizard());
}

QVBoxLayout* MWinUpdateWizardPage::makeLayout(int spacing)
{
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    const QMargins defaults = layout->contentsMargins();
    layout->setContentsMargins(24, 24, 24, defaults.bottom());
    // A negative spacing, as the pages with -1 pass it, keeps the style's own.
    if (spacing >= 0)
        layout->setSpacing(spacing);
    return layout;
}

void MWinUpdateWizardPage::backOff()
{
    // The wizard sets its buttons again after the page is shown; the timer
    // comes after that.
    if (MWinUpdateWizard* owner = updateWizard()) {
        owner->disableBackButton();
        QTimer::singleShot(0, owner, &MWinUpdateWizard::disableBackButton);
    }
}

// Check

MWinUpdateWizardPageCheck::MWinUpdateWizardPageCheck(QWidget* parent) : MWinUpdateWizardPage(parent)
{
    setTitle(tr("Checking for updates"));
    QVBoxLayout* layout = makeLayout(-1);
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    // With minimum and maximum both 0 the bar shows a busy indicator, since a check has no
    // measurable progress.
    progressBar->setMaximum(0);
    progressBar->setValue(-1);
    progressBar->setTextVisible(false);
    layout->addWidget(progressBar);
    updateWizardSpacer(layout, 237);
}

void MWinUpdateWizardPageCheck::initializePage()
{
    // The check is made once per page, so entering the page again does not start a second one. The
    // signals are connected before the task begins, because begin can end with Error before it
    // returns. The timer puts the start off until the wizard has finished switching pages;
    // otherwise such an immediate end would call next in the middle of the switch.
    if (m_task == nullptr) {
        m_task = new MWinUpdateCheckTask(this);
        connect(m_task, &MWinUpdateCheckTask::finished, this, &MWinUpdateWizardPageCheck::taskFinished);
        connect(wizard(), &QDialog::rejected, m_task, &MWinUpdateCheckTask::cancel);
        QTimer::singleShot(0, this, &MWinUpdateWizardPageCheck::beginTask);
    }
}

bool MWinUpdateWizardPageCheck::isComplete() const
{
    // Next stays disabled until the task has any outcome; taskFinished then emits completeChanged
    // so that the wizard asks again.
    return m_task != nullptr && m_task->outcome != MWinUpdateCheckTask::NoOutcome;
}

void MWinUpdateWizardPageCheck::beginTask()
{
    m_task->begin();
}

void MWinUpdateWizardPageCheck::taskFinished()
{
    switch (m_task->outcome) {
    case MWinUpdateCheckTask::NewVersionAvailable: m_nextId = MWinUpdateWizard::UpdateAvailablePage; break;
    case MWinUpdateCheckTask::UpToDate: m_nextId = MWinUpdateWizard::UpToDatePage; break;
    // Error and Cancelled both come here.
    default: m_nextId = MWinUpdateWizard::CannotConnectPage; break;
    }
    MWinUpdateWizard* owner = updateWizard();
    // The following pages read the task from the wizard in their initializePage, so it must be set
    // before next is called. The task stays a child of this page and lives as long as the page
    // does.
    owner->task = m_task;
    Q_EMIT completeChanged();
    // A check cancelled with the wizard ends after the wizard closed.
    if (m_task->outcome != MWinUpdateCheckTask::Cancelled && owner->currentPage() == this)
        owner->next();
}

// Update available

MWinUpdateWizardPageUpdateAvailable::MWinUpdateWizardPageUpdateAvailable(QWidget* parent)
    : MWinUpdateWizardPage(parent)
{
    setTitle(tr("Update Available"));
    QVBoxLayout* layout = makeLayout(24);
    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    newVersion = new QLabel(tr("Version 2.50 is now available."), this);
    newVersion->setObjectName(QStringLiteral("newVersion"));
    row->addWidget(newVersion);
    details = new QLabel(tr("<a href=\"1\">Details</a>"), this);
    details->setObjectName(QStringLiteral("details"));
    // The label does not open links itself; a click emits linkActivated, and the slot ignores the
    // link's address.
    details->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    row->addWidget(details);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->setStretch(2, 1);
    layout->addLayout(row);
    currentVersion = updateWizardLabel(this, layout, "currentVersion", tr("You are using version 1.56."));
    updateWizardSpacer(layout, 40);
    // Has to come after the labels exist and are named: it looks through the page's children to
    // connect on_details_linkActivated to the label named details.
    QMetaObject::connectSlotsByName(this);
}

void MWinUpdateWizardPageUpdateAvailable::initializePage()
{
    // The check page stored its task in the wizard just before moving here. Both version texts set
    // in the constructor are replaced now, before the page is seen.
    const MWinUpdateCheckTask* task = updateWizard()->task;
    const QString found = task != nullptr ? task->newVersion.print(2).toQString() : QString();
    newVersion->setText(tr("Version %1 is now available.").arg(found));
    currentVersion->setText(tr("You are using version %1.").arg(runningVersionText()));
    setButtonText(QWizard::NextButton, tr("Download"));
    QTimer::singleShot(0, updateWizard(), &MWinUpdateWizard::disableBackButton);
}

void MWinUpdateWizardPageUpdateAvailable::showEvent(QShowEvent* event)
{
    MWinUpdateWizardPage::showEvent(event);
    backOff();
}

void MWinUpdateWizardPageUpdateAvailable::on_details_linkActivated(const QString& /*link*/)
{
    openUpdateDetailsPage(this);
}

// Up to date

MWinUpdateWizardPageUpToDate::MWinUpdateWizardPageUpToDate(QWidget* parent) : MWinUpdateWizardPage(parent)
{
    setTitle(tr("Latest and Greatest"));
    QVBoxLayout* layout = makeLayout(-1);
    updateWizardLabel(this, layout, "label", tr("Your software is already up-to-date."));
    updateWizardSpacer(layout, 245);
}

void MWinUpdateWizardPageUpToDate::showEvent(QShowEvent* event)
{
    MWinUpdateWizardPage::showEvent(event);
    backOff();
}

// Download

MWinUpdateWizardPageDownload::MWinUpdateWizardPageDownload(QWidget* parent) : MWinUpdateWizardPage(parent)
{
    setTitle(tr("Downloading"));
    QVBoxLayout* layout = makeLayout(2);
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setValue(24);
    progressBar->setTextVisible(false);
    layout->addWidget(progressBar);
    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    state = new QLabel(tr("Connecting..."), this);
    state->setObjectName(QStringLiteral("state"));
    row->addWidget(state);
    speed = new QLabel(tr("500 KB/s"), this);
    speed->setObjectName(QStringLiteral("speed"));
    speed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(speed);
    layout->addLayout(row);
    updateWizardSpacer(layout, 224);
}

MWinUpdateWizardPageDownload::~MWinUpdateWizardPageDownload()
{
    dropReply();
}

// Lets go of a running download without the page hearing of it. The disconnect comes first because
// abort emits finished at once, and downloadFinished would then run on a page being destroyed.
// After a finished download reply is already null and there is nothing to do.
void MWinUpdateWizardPageDownload::dropReply()
{
    if (reply == nullptr)
        return;
    // A reply still running when the wizard goes would go on fetching.
    reply->disconnect(this);
    if (!reply->isFinished())
        reply->abort();
    reply->deleteLater();
    reply = nullptr;
    m_file.reset();
}

void MWinUpdateWizardPageDownload::initializePage()
{
    // An empty range makes the bar busy until downloadProgress learns a size. The clears remove
    // the constructor's sample texts.
    progressBar->setRange(0, 0);
    state->clear();
    speed->clear();
    QTimer::singleShot(0, this, &MWinUpdateWizardPageDownload::beginDownload);
}

// Keeps Next disabled for the whole download; the page is left by its own calls to next, which do
// not depend on this answer. The wizard asks it while updating its buttons, so it also serves as
// the moment to schedule turning Back off again afterwards.
bool MWinUpdateWizardPageDownload::isComplete() const
{
    if (MWinUpdateWizard* owner = updateWizard())
        QTimer::singleShot(0, owner, &MWinUpdateWizard::disableBackButton);
    return false;
}

void MWinUpdateWizardPageDownload::beginDownload()
{
    MWinUpdateWizard* owner = updateWizard();
    owner->disableBackButton();
    // Failure is the default, so the early exit below, without a reply, already leads to the right
    // page.
    m_nextId = MWinUpdateWizard::CannotConnectPage;
    // Empty without a task or when the address cannot be made https. That only skips the log line
    // here; the request is still attempted with the empty address.
    address = owner->task != nullptr ? httpsOnlyUpdateUrl(owner->task->downloadUrl()) : QUrl();
    if (!address.isEmpty()) {
        appLog().addFormatted(MLogFile::Information, "Downloading update from '%s'",
                              address.toString().toLocal8Bit().constData());
    }
    MNetworkRequestHelper helper(globalObject.networkManager);
    helper.url = address;
    helper.userAgent = programInfo().userAgent(MWinUpdateCheckTask::downloadAgentName());
    // The installer goes to its file as it arrives, never whole into memory.
    helper.limits = downloadReplyLimits(kMaxInstallerBytes);
    reply = helper.get();
    if (reply == nullptr) {
        owner->next();
        return;
    }
    // The file takes its name from the last part of the address, decoded: an address ending in
    // /My%20Setup.exe gives "My Setup.exe". It is made before control returns to the event loop,
    // so it is there when the first bytes are handled.
    m_file = std::make_unique<PrivateInstallerFile>(address.fileName(QUrl::FullyDecoded));
    monitor = new MNetworkReplyInfo(reply, this, false);
    // The monitor reports only changes; its first phase is shown at once.
    state->setText(monitor->stateText());
    // The mark is set before the abort, which runs downloadFinished at once; without it that
    // method would call next on a wizard that is closing. The reply is null if the download had
    // already ended.
    connect(owner, &QDialog::rejected, this, [this] {
        m_cancelled = true;
        if (reply != nullptr)
            reply->abort();
    });
    connect(reply, &QNetworkReply::downloadProgress, this, &MWinUpdateWizardPageDownload::downloadProgress);
    connect(reply, &QNetworkReply::readyRead, this, &MWinUpdateWizardPageDownload::downloadReadyRead);
    connect(reply, &QNetworkReply::finished, this, &MWinUpdateWizardPageDownload::downloadFinished);
    connect(monitor, &MNetworkReplyInfo::stateChanged, this, &MWinUpdateWizardPageDownload::stateChanged);
}

void MWinUpdateWizardPageDownload::stateChanged(MNetworkReplyInfo::State /*state*/)
{
    state->setText(monitor->stateText());
}

void MWinUpdateWizardPageDownload::downloadProgress(qint64 received, qint64 total)
{
    if (total <= 0) {
        // A chunked body has no announced size: the bar stays busy.
        progressBar->setRange(0, 0);
    } else {
        // The bar counts in int; a size beyond it is shown in kilobytes.
        const int shift = total > std::numeric_limits<int>::max() ? 10 : 0;
        // For example, a total of 3221225472 bytes exceeds the int range and is shifted by 10 to
        // 3145728, which fits. The value below is shifted by the same amount so that the two stay
        // in proportion.
        progressBar->setRange(0, int(total >> shift));
        // The received count is held between 0 and total, because the bar ignores a value outside
        // its range.
        progressBar->setValue(int(qBound<qint64>(0, received, total) >> shift));
    }
    speed->setText(monitor->currentSpeedText());
}

void MWinUpdateWizardPageDownload::downloadReadyRead()
{
    // Read before the status is looked at, so an error page is taken out of the reply and dropped.
    // The limits of a streamed reply count on each arrival being read to its end: ReplyLimiter
    // adds up what is waiting each time, and bytes left behind would be counted twice.
    const QByteArray bytes = reply->readAll();
    // Only the installer itself goes to the file, not an error page.
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return;
    if (m_file == nullptr || !m_file->write(bytes)) {
        appLog().addFormatted(MLogFile::Warning, "%s", "The update could not be written to its file");
        // Must stay the last step: while the reply is running, abort emits finished at once, and
        // downloadFinished sets reply to null before this returns.
        reply->abort();
    }
}

// Decides the page that follows and releases the reply, for success, failure and cancelling alike.
// Only a download that was not cancelled, succeeded over HTTP and could be kept as a file leads to
// the Success page; the other cases keep the default set first.
void MWinUpdateWizardPageDownload::downloadFinished()
{
    m_nextId = MWinUpdateWizard::CannotConnectPage;
    MWinUpdateWizard* owner = updateWizard();
    if (!m_cancelled && MNetworkReplyInfo::isHttpSuccess(reply)) {
        // Takes whatever is still waiting in the reply, so that the file is whole before it is
        // kept.
        downloadReadyRead();
        const QString saved = m_file != nullptr ? m_file->keep() : QString();
        if (!saved.isEmpty()) {
            m_nextId = MWinUpdateWizard::SuccessPage;
            owner->downloadedFile = saved;
        }
    }
    // Comes after keep, which is what lets the installer outlast this object; an installer not
    // kept goes away here.
    m_file.reset();
    if (m_nextId != MWinUpdateWizard::SuccessPage) {
        appLog().addFormatted(MLogFile::Information, "The update could not be downloaded: %s",
                              ReplyLimiter::failureText(reply).toLocal8Bit().constData());
    }
    // This runs inside a signal of the reply, so the reply may not be deleted directly. The log
    // line above still needs it, and the null tells dropReply and the cancel handler that it is
    // gone.
    reply->deleteLater();
    reply = nullptr;
    if (!m_cancelled)
        owner->next();
}

// Cannot connect

MWinUpdateWizardPageCannotConnect::MWinUpdateWizardPageCannotConnect(QWidget* parent) : MWinUpdateWizardPage(parent)
{
    setTitle(tr("Cannot Connect"));
    QVBoxLayout* layout = makeLayout(24);
    knowNothing =
        updateWizardLabel(this, layout, "knowNothing", tr("You can also <a href=\"1\">check our website for updates</a>."));
    version = updateWizardLabel(this, layout, "version", tr("You currently have version 1.95."));
    updateAvailable = updateWizardLabel(this, layout, "updateAvailable",
                                        tr("You can also <a href=\"1\">download the update in a web browser</a>."));
    for (QLabel* link : {knowNothing, updateAvailable})
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    updateWizardSpacer(layout, 153);
    QMetaObject::connectSlotsByName(this);
}

void MWinUpdateWizardPageCannotConnect::initializePage()
{
    const MWinUpdateCheckTask* task = updateWizard()->task;
    // The page serves two failures. If the check had found a new version, it was the download that
    // failed, and only the link to get the update in a browser shows. Otherwise nothing is known
    // about updates, and the website link and the running version show instead.
    const bool downloadFailed = task != nullptr && task->outcome == MWinUpdateCheckTask::NewVersionAvailable;
    knowNothing->setVisible(!downloadFailed);
    version->setVisible(!downloadFailed);
    updateAvailable->setVisible(downloadFailed);
    if (!downloadFailed)
        version->setText(tr("This is version %1.").arg(runningVersionText()));
    // This changes the buttons of the whole wizard, not just this page. Nothing has to restore
    // them, since the page is a last one and the new layout has no Back button.
    wizard()->setButtonLayout({QWizard::Stretch, QWizard::FinishButton});
    setButtonText(QWizard::FinishButton, tr("Close"));
}

void MWinUpdateWizardPageCannotConnect::showEvent(QShowEvent* event)
{
    MWinUpdateWizardPage::showEvent(event);
    backOff();
}

void MWinUpdateWizardPageCannotConnect::on_knowNothing_linkActivated(const QString& /*link*/)
{
    openUpdateDetailsPage(this);
}

void MWinUpdateWizardPageCannotConnect::on_updateAvailable_linkActivated(const QString& /*link*/)
{
    openUpdateDetailsPage(this);
}

// Success

MWinUpdateWizardPageSuccess::MWinUpdateWizardPageSuccess(QWidget* parent) : MWinUpdateWizardPage(parent)
{
    setTitle(tr("Ready to Install"));
    QVBoxLayout* layout = makeLayout(24);
    updateWizardLabel(this, layout, "label", tr("Success!"));
    updateWizardLabel(this, layout, "label_2", tr("Click below to install the update."));
    updateWizardSpacer(layout, 190);
}

void MWinUpdateWizardPageSuccess::initializePage()
{
    // The doubled ampersand shows as a single one; a lone one would mark a shortcut key. The
    // button itself only accepts the wizard: runUpdateWizard passes the file to install once exec
    // has returned.
    setButtonText(QWizard::FinishButton, tr("Quit && Install Update"));
}

void MWinUpdateWizardPageSuccess::showEvent(QShowEvent* event)
{
    MWinUpdateWizardPage::showEvent(event);
    backOff();
}
