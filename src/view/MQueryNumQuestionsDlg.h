#pragma once

#include "model/OvFormHost.h"
#include "view/MFixedSizeDialog.h"

#include <memory>

class MFormObject;
class OvWidget;
class QIntValidator;
class QPushButton;

// "Change Assignment Length": asks for the total number of questions the
// assignment should have, between the smallest and the largest total the
// caller allows. OK is enabled only for a whole number inside that range;
// once a number below the smallest has been typed, a note names the
// minimum and stays.
class MQueryNumQuestionsDlg : public MFixedSizeDialog, public OvFormHost
{
    Q_OBJECT
    Q_INTERFACES(OvFormHost)

public:
    explicit MQueryNumQuestionsDlg(QWidget* parent = nullptr);
    ~MQueryNumQuestionsDlg() override;

    // Range smallest..largest; the field shows `current`, all selected.
    void setRange(int smallest, int current, int largest);
    // The field read as a decimal number; 0 when it is not one.
    int numQuestions() const;

    bool minimumNoteShown() const { return m_minimumNoteShown; }
    QIntValidator* validator() const { return m_validator; }
    QPushButton* okButton() const;

    void formWidgetChanged(OvWidget* record, int value) override;

public Q_SLOTS:
    void on_numQuestions_textChanged(const QString& text);
    // Qt::ColorScheme as an int: 2 is dark.
    void updateColors(int colorScheme);

private:
    OvWidget* record(const char* name) const;

    std::unique_ptr<MFormObject> m_formObject;
    QIntValidator* m_validator = nullptr;
    bool m_minimumNoteShown = false;
};
