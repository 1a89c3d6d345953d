// The presentation window opened from the main window.

#include "shell/MainWindow.h"

#include "shell/MainWindowUi.h"

#include "model/MDocument.h"
#include "model/MQuestion.h"
#include "shell/MGlobalObject.h"
#include "view/MPresentationView.h"
#include "view/MScreenAssignment.h"

void MainWindow::on_actionPresentation_View_triggered()
{
    MDocument& document = globalObject.ensureDocument();
    const QList<MQuestion*>& selection = ui->scrollAreaWidgetContents->selection();
    int first = 0;
    if (!selection.isEmpty()) {
        first = selection.first()->number();
    } else {
        first = document.startNumber();
        if (!document.findQuestionByNumber(first))
            return;
    }
    auto* view = new MPresentationView(this, first);
    // Each opening builds a new window; a closed one has nothing left to
    // show.
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->show();
}
