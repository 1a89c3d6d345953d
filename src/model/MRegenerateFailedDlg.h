#pragma once

#include "view/MFixedSizeDialog.h"

class QAbstractButton;
class QDialogButtonBox;
class QLabel;

// "Possibilities Exhausted": a run made fewer questions than asked for. The
// result is kKeepTrying for "Keep trying...", 1 for OK and 0 when the dialog
// was closed otherwise (Escape, the window's close button); only
// kKeepTrying goes on generating.
class MRegenerateFailedDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    static constexpr int kKeepTrying = 56;

    explicit MRegenerateFailedDlg(QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

public Q_SLOTS:
    void setNumGenerated(int num);
    void buttonClicked(QAbstractButton* button);
    // The buttons end the dialog through buttonClicked; the box's accepted
    // signal does nothing.
    void accept() override;

private:
    QLabel* m_label = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};
