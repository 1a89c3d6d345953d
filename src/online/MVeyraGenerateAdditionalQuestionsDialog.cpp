/*
 * Runs a controller's generation behind a small progress window and turns the outcome into the
 * dialog's result. The first show starts the work; the controller's queued signals then drive
 * onProgress and onFinished on the dialog's own thread. onFinished accepts, closes with 0, or
 * starts a retry whose finish arrives at the same slot, so the teacher may be asked several times.
 * setController has to be called before the show that is meant to start the run.
 */
#include "online/MVeyraGenerateAdditionalQuestionsDialog.h"

#include "model/MPreferences.h"
#include "online/MVeyraGenerateAdditionalQuestionsThreadController.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

MVeyraGenerateAdditionalQuestionsDialog::MVeyraGenerateAdditionalQuestionsDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("MVeyraGenerateAdditionalQuestionsDialog"));
    setWindowTitle(tr("Additional Questions"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_status = new QLabel(tr("Generating additional question #1..."), this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setMinimumWidth(280);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    layout->addWidget(m_status);
    layout->addWidget(m_progressBar);
    resize(304, 64);
    // With this constraint the window follows the layout's size hint and the user can't resize it;
    // it widens when the status text outgrows the label's minimum of 280.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void MVeyraGenerateAdditionalQuestionsDialog::setController(
    MVeyraGenerateAdditionalQuestionsThreadController* controller)
{
    m_controller = controller;
    // The controller signals from its workers with its lock held.
    connect(controller, &MGeneratorThreadController::progress, this,
            &MVeyraGenerateAdditionalQuestionsDialog::onProgress, Qt::QueuedConnection);
    connect(controller, &MGeneratorThreadController::finished, this,
            &MVeyraGenerateAdditionalQuestionsDialog::onFinished, Qt::QueuedConnection);
}

void MVeyraGenerateAdditionalQuestionsDialog::reject()
{
    // A half-made pool is decided about in the message box, not by Escape.
}

void MVeyraGenerateAdditionalQuestionsDialog::onProgress(int done, int total)
{
    // The question in work is the one after those done, capped at the total: 4 of 15 shows #5, 15
    // of 15 stays at #15 and 0 of 0 shows #0.
    const int shown = std::max(0, std::min(total, done + 1));
    m_status->setText(tr("Generating additional question #%1 of %2...").arg(shown).arg(total));
    // The maximum goes first because QProgressBar ignores a value outside its range: 120 would be
    // dropped while the maximum is still the default 100.
    m_progressBar->setMaximum(total);
    m_progressBar->setValue(done);
}

void MVeyraGenerateAdditionalQuestionsDialog::onFinished(int done, int total)
{
    // Holds for 0 of 0 too, so an empty run ends without a message box.
    if (done >= total) {
        accept();
        return;
    }
    onProgress(done, total);
    const QString details = m_controller ? m_controller->missingReport().join(QLatin1Char('\n')) : QString();
    const QString informative = tr("Generated %1 of %2.").arg(done).arg(total);
    const QMessageBox::StandardButton choice =
        m_missingChoice ? m_missingChoice(informative, details) : askAboutMissing(informative, details);
    if (choice == QMessageBox::Retry && m_controller) {
        // The dialog stays; the retry's own finish comes back here.
        if (currentPreferences().multiThreaded != 0)
            m_controller->retry();
        else
            QTimer::singleShot(0, m_controller, &MGeneratorThreadController::retrySync);
        return;
    }
    // Calls done() directly because reject() is overridden to do nothing and would leave the
    // dialog open.
    if (choice == QMessageBox::Cancel) {
        QDialog::done(0);
        return;
    }
    accept();
}

QMessageBox::StandardButton MVeyraGenerateAdditionalQuestionsDialog::askAboutMissing(const QString& informative,
                                                                                     const QString& details)
{
    QMessageBox box(QMessageBox::Information, tr("Orvanta Works"),
                    tr("Couldn't generate as many additional questions as intended."),
                    QMessageBox::Ok | QMessageBox::Retry | QMessageBox::Cancel, this);
    box.setInformativeText(informative);
    box.setDetailedText(details);
    box.setAccessibleName(tr("Orvanta Works Couldn't generate as many additional questions as intended."));
    // Enter picks Ok; Escape or closing the box counts as Cancel, which QMessageBox takes as its
    // escape button.
    box.setDefaultButton(QMessageBox::Ok);
    return QMessageBox::StandardButton(box.exec());
}

void MVeyraGenerateAdditionalQuestionsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can be hidden and shown again; the flag keeps a second show from starting a second
    // run. A show without a controller leaves it clear.
    if (m_started || !m_controller)
        return;
    m_started = true;
    if (currentPreferences().multiThreaded != 0) {
        // A short run is made here before the dialog paints; its signals,
        // queued, then end the dialog.
        const int total = m_controller->startOnBestPath();
        onProgress(0, total);
        // Without a single question to make no worker starts, and none
        // would ever report the end.
        if (total == 0)
            QTimer::singleShot(0, this, [this] { onFinished(0, 0); });
    } else {
        // Put off to the event loop, so that showEvent returns before the work begins. With the
        // controller as context, the call is dropped if the controller is destroyed first.
        onProgress(0, m_controller->total());
        QTimer::singleShot(0, m_controller, [controller = m_controller] { controller->startSync(); });
    }
}
