#pragma once

#include "view/MFixedSizeDialog.h"

#include <memory>

class QAbstractButton;
class QDialogButtonBox;
class QLabel;

// Asked when the assignment cannot be made as short as wanted: states the
// shortest length and offers to keep it or to round it up to whole pages.
class MQueryLengthDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    // Results of exec().
    static constexpr int kRoundUp = 911;
    static constexpr int kKeepShortest = 910;
    static constexpr int kCancelled = 0;

    explicit MQueryLengthDlg(QWidget* parent = nullptr);
    ~MQueryLengthDlg() override;

    // The shortest length in pages and the whole number of pages offered.
    void setShortestLength(double shortestPages, int roundedUpPages);

    QLabel* label() const;
    QDialogButtonBox* buttonBox() const;

public Q_SLOTS:
    void onButtonClicked(QAbstractButton* button);

private:
    struct Form;
    std::unique_ptr<Form> m_form;
};
