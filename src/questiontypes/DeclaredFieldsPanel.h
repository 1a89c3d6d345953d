#pragma once

#include "model/MDataExchange.h"
#include "model/MQueryOptions.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

// What every options panel over a declared table of fields has alike, whatever
// its family: the live fields (Fields, whose kFields table names the controls
// they are exchanged with), the form, and the exchange of the quantity and
// of every shown field. The family base above it adds the presets and what a
// changed control does.
template <class Panel, class Fields>
class DeclaredFieldsPanel : public MQueryOptions, public Fields, public panelframe::FormPanel<Panel>
{
public:
    using Values = Fields;

    void exchangeData(MDataExchange& dx) override
    {
        MQueryOptions::exchangeData(dx);
        exchangeTextInt(dx, this->record("quantity"), m_quantity);
        optionfields::exchange<Panel, Fields>(dx, static_cast<Panel&>(*this));
    }

protected:
    explicit DeclaredFieldsPanel(QWidget* parent)
        : MQueryOptions(parent)
    {
    }
};
