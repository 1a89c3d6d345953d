#pragma once

#include "model/OvFormHost.h"
#include "view/MFixedSizeDialog.h"

#include <memory>

class MFormObject;
class OvWidget;
class QRegularExpressionValidator;

// "Printing Options": what goes on paper (assignment, answers or both), how
// the answers are printed, how many versions and how each further version
// differs from the one before. It prints nothing itself; the print commands
// read the answers through the accessors after an accepted exec().
//
// The choices that describe the teacher's habits are remembered in the
// settings group "PrintOptions"; the number of versions and "Save each new
// version" start at 1 and off every time, so that a forgotten choice never
// makes a later print run many copies or write files.
class MPrintOptionsDlg : public MFixedSizeDialog, public OvFormHost
{
    Q_OBJECT
    Q_INTERFACES(OvFormHost)

public:
    // Values of answerMode(); the modes the document draws its answers in.
    enum AnswerMode { AnswerSheet = 0, OddAnswerSheet = 1, AnswersInContext = 2, NoAnswers = 3 };

    explicit MPrintOptionsDlg(QWidget* parent = nullptr);
    ~MPrintOptionsDlg() override;

    // The field read as a decimal number; 1 when it holds none.
    int numVersions() const;
    int answerMode() const;
    bool printsAssignment() const;
    bool savesVersions() const;
    // MDocument::ModifyFlag bits to apply between two versions.
    int scrambleFlags() const;

    QRegularExpressionValidator* versionsValidator() const { return m_validator; }

    void formWidgetChanged(OvWidget* record, int value) override;

public Q_SLOTS:
    void on_numVersions_textChanged(const QString& text);
    void on_toPrint_currentIndexChanged(int index);
    void loadOptions();
    void storeOptions();

private:
    OvWidget* record(const char* name) const;
    void updateVariationEnabled();

    std::unique_ptr<MFormObject> m_formObject;
    QRegularExpressionValidator* m_validator = nullptr;
};
