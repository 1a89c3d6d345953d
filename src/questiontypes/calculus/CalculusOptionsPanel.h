#pragma once

#include "model/OvForm.h"
#include "questiontypes/DeclaredFieldsPanel.h"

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
// form: over the declared panel base (the exchange of FieldValues::kFields
// and the presets), with the form and the presets from Panel's kForm, so
// that the type's panel class declares only its rules. Panel builds its
// form with buildPanel() in its constructor.
template <class Panel, class FieldValues>
class CalculusOptionsPanel : public DeclaredFieldsPanel<Panel, FieldValues>
{
public:
    static void setupUi(QWidget* panel) { Panel::kForm.setupUi(panel); }
    static void retranslateUi(QWidget* panel) { Panel::kForm.retranslateUi(panel); }
    static void applyPreset(Panel& panel, int level) { Panel::kForm.applyPreset(panel, level); }

protected:
    explicit CalculusOptionsPanel(QWidget* parent)
        : DeclaredFieldsPanel<Panel, FieldValues>(parent)
    {
    }

    // The form records and the frame's widgets, for the panel's own
    // constructor.
    void buildPanel()
    {
        this->makeForm(this, Panel::kForm.buildOvForm);
        this->setupStandardWidgets();
    }
};
