/*
 * Drives one generation run from a modal dialog. The first show starts the controller, on the
 * threaded or the synchronous path as the preference says, and the controller's queued signals
 * then update the label and bar. The end of the run either starts another attempt, when retrying
 * is allowed and questions fall short, or finishes the controller and accepts. A stop request sets
 * a flag that silences later progress and the retry question, so the dialog then waits for the
 * controller's finished signal to close.
 */
#include "model/MGenerateProgress.h"

#include "model/MPreferences.h"
#include "model/MRegenerateFailedDlg.h"
#include "model/MRegenerateThreadController.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

MGenerateProgress::MGenerateProgress(MRegenerateThreadController* controller, QWidget* parent, int allowRetry)
    : QDialog(parent), m_controller(controller), m_allowRetry(allowRetry)
{
    setObjectName("MGenerateProgress");
    resize(304, 64);
    setWindowTitle(tr("Generating..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    m_label = new QLabel(this);
    m_label->setObjectName("label");
    m_label->setMinimumWidth(280);
    m_label->setWordWrap(true);
    m_label->setText(tr("Generating 1 of 10..."));
    layout->addWidget(m_label);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName("progressBar");
    m_progressBar->setTextVisible(false);
    layout->addWidget(m_progressBar);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName("cancelButton");
    m_cancelButton->setAutoDefault(false);
    layout->addWidget(m_cancelButton, 0, Qt::AlignRight);
    // The layout keeps the dialog at its size hint, so the window follows the wrapped label when
    // its text changes height.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_cancelButton, &QPushButton::clicked, this, &MGenerateProgress::requestStop);
    // Queued delivery runs both slots from the event loop, not inside the controller's emit, so
    // neither the retry question nor the closing happens in the middle of controller code.
    connect(controller, &MGeneratorThreadController::progress, this, &MGenerateProgress::onProgress,
            Qt::QueuedConnection);
    connect(controller, &MGeneratorThreadController::finished, this, &MGenerateProgress::onFinished,
            Qt::QueuedConnection);
}

void MGenerateProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Showing again (after the window was minimised, say) must not start a
    // second run on the same controller.
    if (m_started)
        return;
    m_started = true;
    if (currentPreferences().multiThreaded != 0) {
        // A short run is made here before the dialog paints; its signals,
        // queued, then close the dialog.
        const int total = m_controller->startOnBestPath();
        onProgress(0, total);
    } else {
        onProgress(0, m_controller->total());
        // Painted first: the synchronous run then holds the GUI thread,
        // processing events after every question.
        QTimer::singleShot(0, this, [this] { m_controller->startSync(); });
    }
}

void MGenerateProgress::onProgress(int nCompleted, int nTotal)
{
    if (m_stopRequested)
        return;
    // The label names the question being worked on, one past those completed: 0 of 10 shows 1, and
    // 10 of 10 is held at 10. A total of 0 shows 0.
    const int shown = std::clamp(nCompleted + 1, 0, std::max(0, nTotal));
    m_label->setText(tr("Generating question #%1 of %2...").arg(shown).arg(nTotal));
    m_progressBar->setMaximum(nTotal);
    m_progressBar->setValue(nCompleted);
}

void MGenerateProgress::onFinished(int nCompleted, int nTotal)
{
    if (!m_stopRequested && m_allowRetry && nCompleted < nTotal) {
        onProgress(nCompleted, nTotal);
        MRegenerateFailedDlg failed(this);
        failed.setNumGenerated(nCompleted);
        // The question runs its own event loop, during which a stop can be requested, so the flag
        // is tested again. After a retry the dialog stays open and waits for the next finished
        // signal.
        if (failed.exec() == MRegenerateFailedDlg::kKeepTrying && !m_stopRequested) {
            if (currentPreferences().multiThreaded != 0)
                m_controller->retry();
            else
                m_controller->retrySync();
            return;
        }
    }
    m_controller->finish();
    QDialog::accept();
}

void MGenerateProgress::reject()
{
}

void MGenerateProgress::requestStop()
{
    if (m_stopRequested)
        return;
    // Set before cancel, so that progress signals still in the queue cannot overwrite the stopping
    // text.
    m_stopRequested = true;
    m_cancelButton->setEnabled(false);
    m_label->setText(tr("Stopping..."));
    m_controller->cancel();
}

void MGenerateProgress::closeEvent(QCloseEvent* event)
{
    // The window stays until the workers are parked: the caller destroys
    // the controller as soon as exec returns.
    event->ignore();
    if (isVisible())
        requestStop();
}

int MGenerateProgress::run(MRegenerateThreadController* controller, QWidget* parent, int allowRetry)
{
    QPointer<MGenerateProgress> progress = new MGenerateProgress(controller, parent, allowRetry);
    const int result = progress->exec();
    // Null when a parent has already deleted the dialog, and deleting null does nothing.
    delete progress.data();
    return result;
}
