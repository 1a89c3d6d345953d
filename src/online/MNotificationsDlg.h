#pragma once

#include "view/MFixedSizeDialog.h"

#include <QPixmap>
#include <QUrl>

#include <memory>

class MClickableLabel;
class QDialogButtonBox;

// Shows the picture of the notification chosen at start-up, with a Close
// button; a click on the picture opens the notification's web page.
class MNotificationsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    MNotificationsDlg(const QPixmap& image, const QUrl& clickUrl, QWidget* parent = nullptr);
    ~MNotificationsDlg() override;

    MClickableLabel* imageLabel() const;
    QDialogButtonBox* buttonBox() const;

public Q_SLOTS:
    void imageLabel_clicked();

private:
    struct Form;
    std::unique_ptr<Form> m_form;
    QUrl m_clickUrl;
};
