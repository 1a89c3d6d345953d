#pragma once

#include <QDialog>

struct MDataExchange;

// The dialog base whose settings live in plain member fields: exchangeData
// moves them between the members and the controls in one place, and
// accepting the dialog saves the controls into the members before the caller
// of exec reads them. A dialog finished with another result code saves for
// itself.
class MMFCDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MMFCDialog(QWidget* parent = nullptr);

    // save: controls to members; otherwise members to controls.
    virtual void updateData(bool save);
    // One exchange step for every member the dialog shows, in a fixed order.
    virtual void exchangeData(MDataExchange& dx);

public Q_SLOTS:
    void onAccepted();
};
