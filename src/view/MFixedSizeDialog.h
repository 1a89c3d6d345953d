#pragma once

#include <QDialog>

// The base of the program's small dialogs: no context-help button and a
// size fixed by the dialog's layout. The window hint alone does not fix the
// size on every window system, so the layout's constraint does the work.
class MFixedSizeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MFixedSizeDialog(QWidget* parent = nullptr);

public Q_SLOTS:
    // Fixes the size through the dialog's layout; nothing without one.
    void setMacFixedSize();
};
