#pragma once

#include <QDialog>

class MRegenerateThreadController;
class QLabel;
class QProgressBar;
class QPushButton;

// The modal dialog that runs one generation and shows how far it is. It
// closes itself when the run is over; Escape does nothing. Stopping (its
// Cancel button, or closing the window from the window manager, which may
// offer a close button whatever the window hints say) hands out no more
// work, keeps what was accepted and closes once the workers are parked.
class MGenerateProgress : public QDialog
{
    Q_OBJECT

public:
    // The caller owns the controller and destroys it after exec returns.
    MGenerateProgress(MRegenerateThreadController* controller, QWidget* parent, int allowRetry);

    // Runs the controller's jobs in the modal dialog and returns exec's
    // result. The dialog lives on the heap, watched: a parent that goes
    // while it runs (a closing panel can still be the active window, its
    // deletion waiting for the next turn of the event loop) takes the
    // dialog with it, which would free a dialog on the caller's stack.
    static int run(MRegenerateThreadController* controller, QWidget* parent, int allowRetry);

    QLabel* label() const { return m_label; }
    QProgressBar* progressBar() const { return m_progressBar; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    bool stopRequested() const { return m_stopRequested; }

public Q_SLOTS:
    void onProgress(int nCompleted, int nTotal);
    void onFinished(int nCompleted, int nTotal);
    void reject() override;
    // Stops the run; the dialog closes when its `finished` comes.
    void requestStop();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    MRegenerateThreadController* m_controller = nullptr;
    int m_allowRetry = 0;
    bool m_started = false;
    bool m_stopRequested = false;
    QLabel* m_label = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QPushButton* m_cancelButton = nullptr;
};
