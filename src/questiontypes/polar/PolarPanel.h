#pragma once

#include "model/MDataExchange.h"
#include "model/MStandardQueryOptions.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

// What every polar and parametric options panel has alike: its live
// options (Values: the question-type choice and Fields, whose kFields table
// gives the controls they are exchanged with), its form, the exchange and
// the three presets.
//
// Panel, the panel class, gives in public: static void applyPreset(Panel&,
// int level) (0 easy, 1 medium, 2 hard), the form's setupUi and
// retranslateUi, and its own optionsChanged.
template <class Panel, class OptionValues, class Fields>
class PolarPanel : public MStandardQueryOptions, public OptionValues, public panelframe::FormPanel<Panel>
{
public:
    using Values = OptionValues;

    void exchangeData(MDataExchange& dx) override
    {
        MStandardQueryOptions::exchangeData(dx);
        optionfields::exchange<Panel, Fields>(dx, panel());
    }
    void setEasyOptions() override { Panel::applyPreset(panel(), 0); }
    void setMediumOptions() override { Panel::applyPreset(panel(), 1); }
    void setHardOptions() override { Panel::applyPreset(panel(), 2); }

protected:
    explicit PolarPanel(QWidget* parent)
        : MStandardQueryOptions(parent)
    {
    }

private:
    Panel& panel() { return static_cast<Panel&>(*this); }
};
