#include "questiontypes/calculus/MDifferentiationInstROCZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/calculus/RateOfChangePanel.h"
#include "questiontypes/calculus/CalculusOptionInts.h"

namespace instrocpanel {

using PanelOptions = MDifferentiationInstROCZPCOptions;

const char* const kContext = "MDifferentiationInstROCZPCOptions";

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

const panelframe::Control kComplexityRadios[] = {
    {"IDC_RADIO_INSTANTANEOUS_RATE", "Find the instantaneous rate of change at a value"},
    {"IDC_RADIO_TANGENT", "Find the tangent line at a value"},
};

const rateofchangepanel::Layout kLayout = {
    kContext,
    "Instantaneous Rates of Change",
    "buttonGroup23",
    "buttonGroup24",
    kComplexityRadios,
    false,
    "verticalLayout_4",
    "horizontalLayout",
    "verticalLayout_3",
    "verticalLayout_2",
    "verticalLayout",
};

constexpr std::array<const rateofchangepanel::Preset*, 3> kPresets = {
    &rateofchangepanel::kEasy, &rateofchangepanel::kMedium, &rateofchangepanel::kHard};

// The form of the panel: its Qt widgets, their texts and its form records.
void setupUi(QWidget* panel);
void retranslateUi(QWidget* panel);
void buildOvForm(OvForm& form);

} // namespace instrocpanel

std::array<int*, MDifferentiationInstROCZPCOptionValues::kIntCount> MDifferentiationInstROCZPCOptionValues::savedMembers()
{
    return {&m_nQuestionType, &m_nNotationFormat, &m_nReserved,    &m_bQuadratic,
            &m_bQuotient,     &m_bBlankGraph,     &m_nComplexity, &m_bGraphOfFunction};
}

std::array<const int*, MDifferentiationInstROCZPCOptionValues::kIntCount>
MDifferentiationInstROCZPCOptionValues::savedMembers() const
{
    return calculusrecords::readOnlyInts(*this);
}

bool MDifferentiationInstROCZPCOptionValues::operator==(const MDifferentiationInstROCZPCOptionValues& other) const
{
    return calculusrecords::sameInts(*this, other);
}

const calculuspanel::Form<MDifferentiationInstROCZPCOptionValues> MDifferentiationInstROCZPCOptions::kForm = {
    &instrocpanel::setupUi,
    &instrocpanel::retranslateUi,
    &instrocpanel::buildOvForm,
    [](MDifferentiationInstROCZPCOptionValues& values, int level) {
        rateofchangepanel::applyPreset(values.savedMembers(), *instrocpanel::kPresets[level]);
    },
};

MDifferentiationInstROCZPCOptions::MDifferentiationInstROCZPCOptions(QWidget* parent)
    : CalculusOptionsPanel(parent)
{
    buildPanel();
}

MDifferentiationInstROCZPCOptions::~MDifferentiationInstROCZPCOptions() = default;

void instrocpanel::buildOvForm(OvForm& form)
{
    rateofchangepanel::buildOvForm(form, instrocpanel::kLayout);
}

void instrocpanel::setupUi(QWidget* panel)
{
    rateofchangepanel::setupUi(panel, instrocpanel::kLayout);
}

void instrocpanel::retranslateUi(QWidget* panel)
{
    rateofchangepanel::retranslateUi(panel, instrocpanel::kLayout);
}

void MDifferentiationInstROCZPCOptions::exchangeData(MDataExchange& dx)
{
    MQueryOptions::exchangeData(dx);
    exchangeTextInt(dx, record("quantity"), m_quantity);
    rateofchangepanel::exchangeData(dx, form(), instrocpanel::kLayout, savedMembers());
}

void MDifferentiationInstROCZPCOptions::optionsChanged()
{
    updateData(true);
    rateofchangepanel::applyRules(form(), savedMembers());
    updateData(true);
    updateExamples();
}
