#include "shell/MainWindow.h"

#include "online/MFeedbackDlg.h"

// Help > Send feedback: the form lives for one use, over this window.
void MainWindow::on_actionFeedback_triggered()
{
    MFeedbackDlg dialog(this);
    dialog.exec();
}
