#include "shell/MainWindow.h"

#include "custom/MGraphDialog.h"

// A graphing window of its own each time: it lives until it is closed and
// never blocks the assignment, and several may be open at once.
void MainWindow::on_actionGraphAndGraphPaper_triggered()
{
    auto* window = new MGraphDialog(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}
