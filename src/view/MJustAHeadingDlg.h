#pragma once

#include "view/MFixedSizeDialog.h"

#include <memory>

class MFormObject;

// "Not a Topic": the topic list's notice for an activated chapter heading,
// which makes no question set. "Don't show this again" turns the notice off
// through the preference "WarnOnHeadingClick".
class MJustAHeadingDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MJustAHeadingDlg(QWidget* parent = nullptr);
    ~MJustAHeadingDlg() override;

    MFormObject& formObject() const { return *m_form; }

public Q_SLOTS:
    // Stores the switch, and saves the preferences, only when it changed.
    void dialogAccepted();

private:
    std::unique_ptr<MFormObject> m_form;
};
