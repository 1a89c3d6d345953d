#include "questiontypes/limits/MLimitsAtKinksJumpsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/limits/DiscontinuityLimitPanel.h"
#include "questiontypes/limits/LimitPanelRecords.h"

#include <QCoreApplication>

namespace lkjpanel {

using PanelOptions = MLimitsAtKinksJumpsZPCOptions;
using Values = MLimitsAtKinksJumpsZPCOptionValues;
using panelframe::Control;

const char* const kContext = "MLimitsAtKinksJumpsZPCOptions";
const char* const kTitle = "Limits at Jump Discontinuities and Kinks";

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

const Control kFunctionBoxes[] = {
    {"IDC_CHECK_PIECEWISE", "Piecewise"},
    {"IDC_CHECK_GREATEST_INTEGER", "Greatest integer"},
    {"IDC_CHECK_ABSOLUTE_VALUE", "Absolute value"},
    {"IDC_CHECK_EXPONENTIAL", "Exponential"},
};
const Control kSideRadios[] = {
    {"IDC_RADIO_ONE_SIDED", "One-sided limit"},
    {"IDC_RADIO_TWO_SIDED", "Two-sided limit"},
    {"IDC_RADIO_ONE_OR_TWO_SIDED", "Either"},
};
const Control kBreakRadios[] = {
    {"IDC_RADIO_NONE", "Jumps (Two-sided limits don't exist)"},
    {"IDC_RADIO_ALL", "Kinks (Two-sided limits exist)"},
    {"IDC_RADIO_SOME", "Either"},
};

const discontinuitylimitpanel::Layout kLayout{kContext,     kTitle,       kFunctionBoxes, kSideRadios,
                                              "buttonGroup9", kBreakRadios, "buttonGroup10", 10, 40};

// The check boxes in the order of the data exchange, after the radio groups.
struct BoxMember
{
    const char* name;
    int Values::*member;
};
const BoxMember kExchangedBoxes[] = {
    {"IDC_CHECK_ABSOLUTE_VALUE", &Values::m_bAbsoluteValue},
    {"IDC_CHECK_GREATEST_INTEGER", &Values::m_bGreatestInteger},
    {"IDC_CHECK_PIECEWISE", &Values::m_bPiecewise},
    {"IDC_CHECK_EXPONENTIAL", &Values::m_bExponential},
};
// The kinds that only ever have a jump: no kink can be asked about them.
const BoxMember kJumpOnlyBoxes[] = {
    {"IDC_CHECK_GREATEST_INTEGER", &Values::m_bGreatestInteger},
    {"IDC_CHECK_EXPONENTIAL", &Values::m_bExponential},
};

// The presets: sides and breaks; each also brings the kinds back to the
// defaults and the hidden coefficient limit and half points back to theirs.
struct Preset
{
    int sides;
    int breaks;
};
constexpr Preset kEasy{Values::OneSided, Values::Jumps};
constexpr Preset kMedium{Values::TwoSided, Values::EitherBreaks};
constexpr Preset kHard{Values::EitherSides, Values::EitherBreaks};

void applyPreset(Values& panel, const Preset& preset)
{
    const Values defaults;
    panel.m_strCoefficientLimit = defaults.m_strCoefficientLimit;
    panel.m_bHalfPoints = 0;
    panel.m_nSides = preset.sides;
    panel.m_nJumpsKinks = preset.breaks;
    panel.m_bAbsoluteValue = 1;
    panel.m_bGreatestInteger = 1;
    panel.m_bPiecewise = 1;
    panel.m_bExponential = 0;
}

} // namespace lkjpanel

std::array<int*, MLimitsAtKinksJumpsZPCOptionValues::kIntCount> MLimitsAtKinksJumpsZPCOptionValues::intMembers()
{
    return {&m_bMultipleChoice, &m_nReserved,        &m_bHalfPoints, &m_bBlankGraph,   &m_nSides,        &m_nJumpsKinks,
            &m_bAbsoluteValue,  &m_bGreatestInteger, &m_bPiecewise,  &m_bExponential, &m_bFunctionGraph};
}

std::array<const int*, MLimitsAtKinksJumpsZPCOptionValues::kIntCount> MLimitsAtKinksJumpsZPCOptionValues::intMembers() const
{
    return limitrecords::readOnlyInts(*this);
}

bool MLimitsAtKinksJumpsZPCOptionValues::operator==(const MLimitsAtKinksJumpsZPCOptionValues& other) const
{
    return limitrecords::sameRecord(*this, other);
}

MLimitsAtKinksJumpsZPCOptions::MLimitsAtKinksJumpsZPCOptions(QWidget* parent)
    : MQueryOptions(parent)
{
    using namespace lkjpanel;
    m_strCoefficientLimit = CString::fromQString(QCoreApplication::translate("MLimitsAtKinksJumpsZPCGenerator", "5"));
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

MLimitsAtKinksJumpsZPCOptions::~MLimitsAtKinksJumpsZPCOptions() = default;

void MLimitsAtKinksJumpsZPCOptions::buildOvForm(OvForm& form)
{
    using namespace lkjpanel;
    discontinuitylimitpanel::buildOvForm(form, kLayout);
}

void MLimitsAtKinksJumpsZPCOptions::setupUi(QWidget* panel)
{
    using namespace lkjpanel;
    discontinuitylimitpanel::setupUi(panel, kLayout);
}

void MLimitsAtKinksJumpsZPCOptions::retranslateUi(QWidget* panel)
{
    using namespace lkjpanel;
    discontinuitylimitpanel::retranslateUi(panel, kLayout);
}

void MLimitsAtKinksJumpsZPCOptions::exchangeData(MDataExchange& dx)
{
    using namespace lkjpanel;
    MQueryOptions::exchangeData(dx);
    exchangeTextInt(dx, record("quantity"), m_quantity);
    discontinuitylimitpanel::exchangeCommon(dx, form(), kLayout,
                                            {m_bMultipleChoice, m_bBlankGraph, m_bFunctionGraph, m_nSides, m_nJumpsKinks});
    for (const BoxMember& box : kExchangedBoxes)
        exchangeCheckInt(dx, record(box.name), this->*box.member);
}

void MLimitsAtKinksJumpsZPCOptions::optionsChanged()
{
    using namespace lkjpanel;
    updateData(true);
    const bool kinks = m_nJumpsKinks == Values::Kinks;
    for (const BoxMember& box : kJumpOnlyBoxes) {
        OvWidget* control = record(box.name);
        if (kinks)
            control->setChecked(false);
        control->setEnabled(!kinks);
    }
    updateData(true);
    if (!m_bAbsoluteValue && !m_bGreatestInteger && !m_bPiecewise && !m_bExponential)
        record("IDC_CHECK_PIECEWISE")->setChecked(true);
    limitrecords::applyFunctionGraphRule(record("IDC_CHECK_FUNCTION"), m_bBlankGraph);
    updateData(true);
    updateExamples();
}

void MLimitsAtKinksJumpsZPCOptions::setEasyOptions()
{
    using namespace lkjpanel;
    applyPreset(*this, kEasy);
}

void MLimitsAtKinksJumpsZPCOptions::setMediumOptions()
{
    using namespace lkjpanel;
    applyPreset(*this, kMedium);
}

void MLimitsAtKinksJumpsZPCOptions::setHardOptions()
{
    using namespace lkjpanel;
    applyPreset(*this, kHard);
}
