#pragma once

#include <QDialog>
#include <QTimer>

class MExportToVeyraThreadController;
class QLabel;
class QProgressBar;

// "Preparing assignment...": the small modal dialog that runs the export
// of one post. Showing it starts the work; it closes itself when the work
// is done. Escape and the window's close do nothing, since a half-made
// export is of no use.
class MExportToVeyraProgressDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kPollMs = 100;

    // The controller is not owned and must outlive the dialog.
    MExportToVeyraProgressDlg(MExportToVeyraThreadController* controller, QWidget* parent);

    QLabel* label() const { return m_label; }
    QProgressBar* progressBar() const { return m_progressBar; }

public Q_SLOTS:
    void progress(int done, int total);
    void finished(int done, int total);
    void checkFinished();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    MExportToVeyraThreadController* m_controller = nullptr;
    QLabel* m_label = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QTimer m_poll;
    bool m_started = false;
};
