#pragma once

#include "model/MQueryOptions.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

class QWidget;

namespace calculuspanel {

// How one panel builds its form and what its presets set: its Qt widgets,
// their texts, its form records, and the fields a preset (0 easy, 1
// medium, 2 hard) changes.
template <class Values>
struct Form
{
    void (*setupUi)(QWidget* panel);
    void (*retranslateUi)(QWidget* panel);
    void (*buildOvForm)(OvForm& form);
    void (*applyPreset)(Values& values, int level);
};

} // namespace calculuspanel

// The panel base of the calculus and limit types that build their own
// form: the record's fields, the form object, the presets and the hooks
// of the form, all from Panel's kForm, so that the type's panel class
// declares only its exchange and its rules. Panel builds its form with
// buildPanel() in its constructor.
template <class Panel, class FieldValues>
class CalculusOptionsPanel : public MQueryOptions, public FieldValues, public panelframe::FormPanel<Panel>
{
public:
    using Values = FieldValues;

    void setEasyOptions() override { Panel::kForm.applyPreset(*this, 0); }
    void setMediumOptions() override { Panel::kForm.applyPreset(*this, 1); }
    void setHardOptions() override { Panel::kForm.applyPreset(*this, 2); }

    static void setupUi(QWidget* panel) { Panel::kForm.setupUi(panel); }
    static void retranslateUi(QWidget* panel) { Panel::kForm.retranslateUi(panel); }

protected:
    explicit CalculusOptionsPanel(QWidget* parent)
        : MQueryOptions(parent)
    {
    }

    // The form records and the frame's widgets, for the panel's own
    // constructor.
    void buildPanel()
    {
        this->makeForm(this, Panel::kForm.buildOvForm);
        setupStandardWidgets();
    }
};
