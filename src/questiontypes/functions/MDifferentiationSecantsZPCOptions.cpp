#include "questiontypes/functions/MDifferentiationSecantsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/calculus/RateOfChangePanel.h"
#include "questiontypes/calculus/CalculusOptionInts.h"

namespace secantspanel {

using PanelOptions = MDifferentiationSecantsZPCOptions;

const char* const kContext = "MDifferentiationSecantsZPCOptions";

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

const panelframe::Control kComplexityRadios[] = {
    {"IDC_RADIO_AVERAGE_RATE", "Find the average rate of change over an interval"},
    {"IDC_RADIO_SECANT", "Find the secant line between points"},
};

const rateofchangepanel::Layout kLayout = {
    kContext,
    "Average Rates of Change",
    "buttonGroup34",
    "buttonGroup35",
    kComplexityRadios,
    true,
    "verticalLayout_options",
    "horizontalLayout_3",
    "verticalLayout_notation",
    "verticalLayout_functions",
    "verticalLayout_complexity",
};

} // namespace secantspanel

std::array<int*, MDifferentiationSecantsZPCOptionValues::kIntCount> MDifferentiationSecantsZPCOptionValues::savedMembers()
{
    return {&m_bMultipleChoice,  &m_nNotation,     &m_nReserved,    &m_bIncludeQuadratic,
            &m_bIncludeRational, &m_bProvideGraph, &m_nComplexity, &m_bProvideFunction};
}

std::array<const int*, MDifferentiationSecantsZPCOptionValues::kIntCount>
MDifferentiationSecantsZPCOptionValues::savedMembers() const
{
    return calculusrecords::readOnlyInts(*this);
}

bool MDifferentiationSecantsZPCOptionValues::operator==(const MDifferentiationSecantsZPCOptionValues& other) const
{
    return calculusrecords::sameInts(*this, other);
}

bool MDifferentiationSecantsZPCOptionValues::keepOneFunctionKind()
{
    if (m_bIncludeQuadratic || m_bIncludeRational)
        return false;
    m_bIncludeQuadratic = 1;
    return true;
}

MDifferentiationSecantsZPCOptions::MDifferentiationSecantsZPCOptions(QWidget* parent)
    : MQueryOptions(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

MDifferentiationSecantsZPCOptions::~MDifferentiationSecantsZPCOptions() = default;

void MDifferentiationSecantsZPCOptions::buildOvForm(OvForm& form)
{
    rateofchangepanel::buildOvForm(form, secantspanel::kLayout);
}

void MDifferentiationSecantsZPCOptions::setupUi(QWidget* panel)
{
    rateofchangepanel::setupUi(panel, secantspanel::kLayout);
}

void MDifferentiationSecantsZPCOptions::retranslateUi(QWidget* panel)
{
    rateofchangepanel::retranslateUi(panel, secantspanel::kLayout);
}

void MDifferentiationSecantsZPCOptions::exchangeData(MDataExchange& dx)
{
    MQueryOptions::exchangeData(dx);
    exchangeTextInt(dx, record("quantity"), m_quantity);
    rateofchangepanel::exchangeData(dx, form(), secantspanel::kLayout, savedMembers());
}

void MDifferentiationSecantsZPCOptions::optionsChanged()
{
    updateData(true);
    rateofchangepanel::applyRules(form(), savedMembers());
    updateData(true);
    updateExamples();
}

void MDifferentiationSecantsZPCOptions::setEasyOptions()
{
    rateofchangepanel::applyPreset(savedMembers(), rateofchangepanel::kEasy);
}

void MDifferentiationSecantsZPCOptions::setMediumOptions()
{
    rateofchangepanel::applyPreset(savedMembers(), rateofchangepanel::kMedium);
}

void MDifferentiationSecantsZPCOptions::setHardOptions()
{
    rateofchangepanel::applyPreset(savedMembers(), rateofchangepanel::kHard);
}
