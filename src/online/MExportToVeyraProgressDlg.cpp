#include "online/MExportToVeyraProgressDlg.h"

#include "model/MPreferences.h"
#include "online/MExportToVeyraThreadController.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

MExportToVeyraProgressDlg::MExportToVeyraProgressDlg(MExportToVeyraThreadController* controller, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("MExportToVeyraProgressDlg"));
    setWindowTitle(QStringLiteral("Orvanta Works"));
    resize(298, 58);

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_label = new QLabel(QStringLiteral("Preparing assignment..."), this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setMinimumWidth(280);
    layout->addWidget(m_label);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    layout->addWidget(m_progressBar);

    // Queued even on the GUI thread: an export without jobs finishes while
    // the dialog is still being shown, and a dialog closed before its modal
    // loop runs would leave that loop waiting for good.
    connect(m_controller, &MExportToVeyraThreadController::progress, this, &MExportToVeyraProgressDlg::progress,
            Qt::QueuedConnection);
    connect(m_controller, &MExportToVeyraThreadController::finished, this, &MExportToVeyraProgressDlg::finished,
            Qt::QueuedConnection);
    connect(&m_poll, &QTimer::timeout, this, &MExportToVeyraProgressDlg::checkFinished);
    m_poll.start(kPollMs);
}

void MExportToVeyraProgressDlg::progress(int done, int total)
{
    m_progressBar->setMaximum(total);
    m_progressBar->setValue(done);
}

void MExportToVeyraProgressDlg::finished(int done, int total)
{
    progress(done, total);
    accept();
}

void MExportToVeyraProgressDlg::checkFinished()
{
    if (m_controller->isFinished())
        accept();
}

void MExportToVeyraProgressDlg::reject()
{
    // Escape and the close button end nothing: the dialog closes only when
    // the export is done.
}

void MExportToVeyraProgressDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    if (currentPreferences().multiThreaded != 0) {
        // A short export is done here before the dialog paints; its
        // signals, queued, then close the dialog. Results go into their
        // sets in document order on either path.
        m_controller->startOnBestPath();
    } else {
        // The dialog is painted first; the jobs then run between repaints.
        QTimer::singleShot(0, m_controller, &MExportToVeyraThreadController::startSync);
    }
}
