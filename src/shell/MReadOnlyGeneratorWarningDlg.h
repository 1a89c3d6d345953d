#pragma once

#include "view/MFixedSizeDialog.h"

#include <memory>

class QCheckBox;

// "Read-Only Questions": shown after opening an assignment with sets this
// program cannot regenerate. "Don't show this again" turns the notice off
// through the preference "ShowReadOnlyNotice".
class MReadOnlyGeneratorWarningDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MReadOnlyGeneratorWarningDlg(QWidget* parent = nullptr);
    ~MReadOnlyGeneratorWarningDlg() override;

    QCheckBox* dontShowAgain() const;

public Q_SLOTS:
    // Stores the switch, and saves the preferences, only when it changed.
    void on_MReadOnlyGeneratorWarningDlg_accepted();

private:
    struct Form;
    std::unique_ptr<Form> ui;
};
