#pragma once

#include "model/MDataExchange.h"
#include "model/MQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

// What every conic options panel has alike: its live fields (Fields, whose
// kFields table gives the controls they are exchanged with), its form, the
// exchange, the three presets and what a changed control does (the panel's
// rules on its controls, then new samples).
//
// Panel, the panel class, gives in public: void updateControls() (its
// rules), static void applyPreset(Panel&, int level) (0 easy, 1 medium,
// 2 hard), and the form's setupUi and retranslateUi; it hides
// optionsChanged where a changed control does more.
template <class Panel, class Fields>
class ConicPanel : public DeclaredFieldsPanel<Panel, Fields>
{
public:
    void setEasyOptions() override { Panel::applyPreset(panel(), 0); }
    void setMediumOptions() override { Panel::applyPreset(panel(), 1); }
    void setHardOptions() override { Panel::applyPreset(panel(), 2); }
    void optionsChanged() override
    {
        panel().updateControls();
        this->updateExamples();
    }

protected:
    explicit ConicPanel(QWidget* parent)
        : DeclaredFieldsPanel<Panel, Fields>(parent)
    {
    }

private:
    Panel& panel() { return static_cast<Panel&>(*this); }
};
