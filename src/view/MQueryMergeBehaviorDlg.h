#pragma once

#include <QDialog>

#include <memory>

class MFormObject;

// "Merge Method": how the sets of merged files join the assignment, grouped
// with similar topics or placed end to end, and whether to ask again next
// time. Its controls are form records bound by name to the widgets.
class MQueryMergeBehaviorDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MQueryMergeBehaviorDlg(QWidget* parent = nullptr);
    ~MQueryMergeBehaviorDlg() override;

    // 1 (end to end) when `append` is checked, otherwise 0 (grouped).
    int chosenMethod() const;
    // The chosen method when `remember` is checked, otherwise 2 (ask).
    int methodToStore() const;

    MFormObject& formObject() const { return *m_form; }

private:
    std::unique_ptr<MFormObject> m_form;
};
