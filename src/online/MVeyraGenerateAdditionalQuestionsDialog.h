#pragma once

#include <QDialog>
#include <QMessageBox>

#include <functional>

class MVeyraGenerateAdditionalQuestionsThreadController;
class QLabel;
class QProgressBar;

// "Additional Questions": the small modal dialog that runs the generation
// of the extra questions of one post. Showing it starts the work. When every
// set got its questions it accepts; when some came short the teacher decides
// between trying again, posting with fewer (accept) and cancelling the post
// (done(0)). Escape and the window's close do nothing meanwhile.
class MVeyraGenerateAdditionalQuestionsDialog : public QDialog
{
    Q_OBJECT

public:
    // Asks what to do about the questions that could not be made; gets the
    // informative text ("Generated 12 of 15.") and the missing lines, and
    // answers Ok, Retry or Cancel.
    using MissingChoice = std::function<QMessageBox::StandardButton(const QString& informative,
                                                                    const QString& details)>;

    explicit MVeyraGenerateAdditionalQuestionsDialog(QWidget* parent = nullptr);

    // Not owned; must outlive the dialog.
    void setController(MVeyraGenerateAdditionalQuestionsThreadController* controller);
    // The message box unless a test answers in its place.
    void setMissingChoice(MissingChoice choice) { m_missingChoice = std::move(choice); }

    QLabel* status() const { return m_status; }
    QProgressBar* progressBar() const { return m_progressBar; }

public Q_SLOTS:
    void reject() override;
    void onProgress(int done, int total);
    void onFinished(int done, int total);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QMessageBox::StandardButton askAboutMissing(const QString& informative, const QString& details);

    MVeyraGenerateAdditionalQuestionsThreadController* m_controller = nullptr;
    QLabel* m_status = nullptr;
    QProgressBar* m_progressBar = nullptr;
    MissingChoice m_missingChoice;
    bool m_started = false;
};
