#pragma once

#include "view/MFixedSizeDialog.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;

// Tells the user that the automatic check found a newer version and offers
// to update now; also lets them stop the automatic checks.
class MWinUpdateAvailableDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MWinUpdateAvailableDlg(QWidget* parent = nullptr);
    // Keeps the automatic check on or off as the check box says, whichever
    // way the dialog was closed.
    ~MWinUpdateAvailableDlg() override;

    void setVersion(const QString& version);

public Q_SLOTS:
    void on_details_linkActivated(const QString& link);

private:
    QLabel* newVersion = nullptr;
    QLabel* details = nullptr;
    QLabel* currentVersion = nullptr;
    QCheckBox* stopAutoChecks = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
};

// Opens the edition's page about its updates in the browser, telling the
// user over the parent when it cannot (openWebPage).
void openUpdateDetailsPage(QWidget* parent);
