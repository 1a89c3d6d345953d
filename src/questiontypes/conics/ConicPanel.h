#pragma once

#include "model/MDataExchange.h"
#include "model/MQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

// What every conic options panel has alike beyond a declared panel: what a
// changed control does (the panel's rules on its controls, then new
// samples).
//
// Panel, the panel class, gives in public: void updateControls() (its
// rules), static void applyPreset(Panel&, int level) (0 easy, 1 medium,
// 2 hard), and the form's setupUi and retranslateUi; it hides
// optionsChanged where a changed control does more.
template <class Panel, class Fields>
class ConicPanel : public DeclaredFieldsPanel<Panel, Fields>
{
public:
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
