#pragma once

#include "model/OvForm.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/calculus/RateOfChangePanel.h"

class QWidget;

// The panel base of the rate-of-change types: the shared form drawn from
// Panel::layout(), the exchange of the declared fields (FieldValues::
// kFields, from rateofchangepanel::fieldsOf), the presets and the enabling
// rules, so that a type's panel class names only its layout. Panel builds
// its form with buildPanel() in its constructor.
template <class Panel, class FieldValues>
class RateOfChangeOptionsPanel : public DeclaredFieldsPanel<Panel, FieldValues>
{
public:
    static void setupUi(QWidget* panel) { rateofchangepanel::setupUi(panel, Panel::layout()); }
    static void retranslateUi(QWidget* panel) { rateofchangepanel::retranslateUi(panel, Panel::layout()); }
    static void applyPreset(Panel& panel, int level) { rateofchangepanel::applyPreset(panel.savedMembers(), level); }

    void optionsChanged() override
    {
        this->updateData(true);
        rateofchangepanel::applyRules(this->form(), this->savedMembers());
        this->updateData(true);
        this->updateExamples();
    }

protected:
    explicit RateOfChangeOptionsPanel(QWidget* parent)
        : DeclaredFieldsPanel<Panel, FieldValues>(parent)
    {
    }

    void buildPanel()
    {
        this->makeForm(this, &buildOvForm);
        this->setupStandardWidgets();
    }

private:
    static void buildOvForm(OvForm& form) { rateofchangepanel::buildOvForm(form, Panel::layout()); }
};
