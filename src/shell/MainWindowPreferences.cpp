#include "shell/MainWindow.h"

#include "shell/MainWindowUi.h"

#include "prefs/MPreferencesDlg.h"
#include "view/MScreenAssignment.h"

// The dialog applies what concerns the assignment itself; the window then
// draws everything again, since line thickness, page numbers and notation
// change how every page looks.
void MainWindow::on_actionPreferences_triggered()
{
    MPreferencesDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    updateToolbarIconSize();
    ui->scrollAreaWidgetContents->redrawAllPages();
    onDocumentChanged(false);
}
