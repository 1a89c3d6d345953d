#include "questiontypes/limits/MLimitsAtHolesZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/limits/LimitKindsPanel.h"
#include "questiontypes/limits/LimitPanelRecords.h"

#include <QCoreApplication>

#include <array>
#include <iterator>

namespace lhpanel {

using PanelOptions = MLimitsAtHolesZPCOptions;
using Values = MLimitsAtHolesZPCOptionValues;

const char* const kContext = "MLimitsAtHolesZPCOptions";
const char* const kTitle = "Limits at Removable Discontinuities";

QString tr_(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

// The kinds with a control, in the panel's order.
const panelframe::Control kKindBoxes[] = {
    {"IDC_CHECK_PIECEWISE", "Piecewise"},
    {"IDC_CHECK_QUOTIENT_FACTOR", "Rational"},
    {"IDC_CHECK_QUOTIENT_MULTIPLY", "Complex fraction"},
    {"IDC_CHECK_QUOTIENT_RATIONALIZE", "Quotient with radicals"},
    {"IDC_CHECK_TRIG_EASY", "Trigonometric"},
};
// Their fields, in the same order.
const std::array<int Values::*, 5> kKindMembers = {
    &Values::m_bPiecewise,           &Values::m_bQuotientFactor, &Values::m_bQuotientMultiply,
    &Values::m_bQuotientRationalize, &Values::m_bTrigEasy,
};
static_assert(std::size(kKindBoxes) == kKindMembers.size());
// The same boxes in the order of the data exchange.
constexpr std::array<size_t, 5> kExchangeOrder = {0, 1, 3, 2, 4};
const char* const kFunctionBox = "IDC_CHECK_FUNCTION2";

const limitkindspanel::Layout kLayout = {
    kContext, kTitle, kFunctionBox, kKindBoxes, 0, QSize(900, 440), QSize(450, 380),
};

// The kinds each preset asks for, in the order of kKindBoxes.
const std::array<std::array<int, 5>, 3> kPresetKinds = {{
    {0, 1, 0, 0, 0},
    {0, 0, 1, 1, 0},
    {0, 0, 0, 0, 1},
}};

void applyPreset(Values& panel, size_t preset)
{
    panel.m_strCoefficientLimit = CString("5");
    panel.m_bHalfPoints = 0;
    panel.m_bTrigHashSignature = 0;
    panel.m_bTrigMedium = 0;
    panel.m_bTrigHard = 0;
    for (size_t i = 0; i < kKindMembers.size(); ++i)
        panel.*kKindMembers[i] = kPresetKinds[preset][i];
}

} // namespace lhpanel

std::array<int*, MLimitsAtHolesZPCOptionValues::kIntCount> MLimitsAtHolesZPCOptionValues::intMembers()
{
    return {&m_bMultipleChoice,     &m_nReserved,         &m_bHalfPoints, &m_bTrigHashSignature, &m_bBlankGraph,
            &m_bPiecewise,          &m_bQuotientFactor,   &m_bQuotientRationalize, &m_bQuotientMultiply,
            &m_bTrigEasy,           &m_bTrigMedium,       &m_bTrigHard,   &m_bFunctionGraph};
}

std::array<const int*, MLimitsAtHolesZPCOptionValues::kIntCount> MLimitsAtHolesZPCOptionValues::intMembers() const
{
    return limitrecords::readOnlyInts(*this);
}

bool MLimitsAtHolesZPCOptionValues::operator==(const MLimitsAtHolesZPCOptionValues& other) const
{
    return limitrecords::sameRecord(*this, other);
}

MLimitsAtHolesZPCOptions::MLimitsAtHolesZPCOptions(QWidget* parent)
    : MQueryOptions(parent)
{
    using namespace lhpanel;
    m_strCoefficientLimit = CString::fromQString(tr_("5"));
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

MLimitsAtHolesZPCOptions::~MLimitsAtHolesZPCOptions() = default;

void MLimitsAtHolesZPCOptions::buildOvForm(OvForm& form)
{
    limitkindspanel::buildOvForm(form, lhpanel::kLayout);
}

void MLimitsAtHolesZPCOptions::setupUi(QWidget* panel)
{
    limitkindspanel::setupUi(panel, lhpanel::kLayout);
}

void MLimitsAtHolesZPCOptions::retranslateUi(QWidget* panel)
{
    limitkindspanel::retranslateUi(panel, lhpanel::kLayout);
}

void MLimitsAtHolesZPCOptions::exchangeData(MDataExchange& dx)
{
    using namespace lhpanel;
    MQueryOptions::exchangeData(dx);
    exchangeTextInt(dx, record("quantity"), m_quantity);
    exchangeRadioIndex(dx, record("freeResponse"), m_bMultipleChoice);
    exchangeCheckInt(dx, record(limitkindspanel::kBlankGraphBox), m_bBlankGraph);
    exchangeCheckInt(dx, record(kFunctionBox), m_bFunctionGraph);
    for (size_t i : kExchangeOrder)
        exchangeCheckInt(dx, record(kKindBoxes[i].name), this->*kKindMembers[i]);
}

void MLimitsAtHolesZPCOptions::optionsChanged()
{
    using namespace lhpanel;
    updateData(true);
    bool anyKind = false;
    for (int Values::*member : kKindMembers)
        anyKind = anyKind || this->*member != 0;
    if (!anyKind)
        record("IDC_CHECK_QUOTIENT_FACTOR")->setChecked(true);
    limitrecords::applyFunctionGraphRule(record(kFunctionBox), m_bBlankGraph);
    updateData(true);
    updateExamples();
}

void MLimitsAtHolesZPCOptions::setEasyOptions()
{
    lhpanel::applyPreset(*this, 0);
}

void MLimitsAtHolesZPCOptions::setMediumOptions()
{
    lhpanel::applyPreset(*this, 1);
}

void MLimitsAtHolesZPCOptions::setHardOptions()
{
    lhpanel::applyPreset(*this, 2);
}
