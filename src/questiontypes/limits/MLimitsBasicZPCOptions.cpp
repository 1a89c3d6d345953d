#include "questiontypes/limits/MLimitsBasicZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/limits/LimitKindsPanel.h"
#include "questiontypes/limits/LimitPanelRecords.h"

#include <QCoreApplication>

#include <array>
#include <iterator>

namespace lbpanel {

using PanelOptions = MLimitsBasicZPCOptions;
using Values = MLimitsBasicZPCOptionValues;

const char* const kContext = "MLimitsBasicZPCOptions";
const char* const kTitle = "Limits by Direct Evaluation";

QString tr_(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

// The kinds in their order of drawing; the first three make the left
// column of the panel.
const panelframe::Control kKindBoxes[] = {
    {"checkBoxConstant", "Constant"},
    {"IDC_CHECK_LINEAR", "Linear"},
    {"IDC_CHECK_POLYNOMIAL", "Quadratic or cubic"},
    {"IDC_CHECK_COMPOSITE", "Radical"},
    {"IDC_CHECK_QUOTIENT_DIRECT", "Rational"},
    {"IDC_CHECK_TRIG", "Trigonometric"},
};
// Their fields, in the same order.
const std::array<int Values::*, 6> kKindMembers = {
    &Values::m_bConstant,  &Values::m_bLinear,         &Values::m_bPolynomial,
    &Values::m_bComposite, &Values::m_bQuotientDirect, &Values::m_bTrig,
};
static_assert(std::size(kKindBoxes) == kKindMembers.size());
const char* const kFunctionBox = "IDC_CHECK_FUNCTION";
constexpr int kKindRows = 3;

const limitkindspanel::Layout kLayout = {
    kContext, kTitle, kFunctionBox, kKindBoxes, kKindRows, QSize(900, 420), QSize(450, 360),
};

// The kinds each preset asks for, in the order of kKindBoxes.
const std::array<std::array<int, 6>, 3> kPresetKinds = {{
    {1, 1, 0, 0, 0, 0},
    {0, 0, 1, 1, 0, 0},
    {0, 0, 0, 0, 1, 1},
}};

void applyPreset(Values& panel, size_t preset)
{
    panel.m_strCoefficientLimit = CString("5");
    panel.m_bHalfPoints = 0;
    for (size_t i = 0; i < kKindMembers.size(); ++i)
        panel.*kKindMembers[i] = kPresetKinds[preset][i];
}

} // namespace lbpanel

std::array<int*, MLimitsBasicZPCOptionValues::kIntCount> MLimitsBasicZPCOptionValues::intMembers()
{
    return {&m_bMultipleChoice, &m_nReserved,  &m_bHalfPoints,     &m_bBlankGraph, &m_bConstant,    &m_bLinear,
            &m_bPolynomial,     &m_bComposite, &m_bQuotientDirect, &m_bTrig,       &m_bFunctionGraph};
}

std::array<const int*, MLimitsBasicZPCOptionValues::kIntCount> MLimitsBasicZPCOptionValues::intMembers() const
{
    return limitrecords::readOnlyInts(*this);
}

bool MLimitsBasicZPCOptionValues::operator==(const MLimitsBasicZPCOptionValues& other) const
{
    return limitrecords::sameRecord(*this, other);
}

MLimitsBasicZPCOptions::MLimitsBasicZPCOptions(QWidget* parent)
    : MQueryOptions(parent)
{
    using namespace lbpanel;
    m_strCoefficientLimit = CString::fromQString(tr_("5"));
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

MLimitsBasicZPCOptions::~MLimitsBasicZPCOptions() = default;

void MLimitsBasicZPCOptions::buildOvForm(OvForm& form)
{
    limitkindspanel::buildOvForm(form, lbpanel::kLayout);
}

void MLimitsBasicZPCOptions::setupUi(QWidget* panel)
{
    limitkindspanel::setupUi(panel, lbpanel::kLayout);
}

void MLimitsBasicZPCOptions::retranslateUi(QWidget* panel)
{
    limitkindspanel::retranslateUi(panel, lbpanel::kLayout);
}

void MLimitsBasicZPCOptions::exchangeData(MDataExchange& dx)
{
    using namespace lbpanel;
    MQueryOptions::exchangeData(dx);
    exchangeTextInt(dx, record("quantity"), m_quantity);
    exchangeRadioIndex(dx, record("freeResponse"), m_bMultipleChoice);
    exchangeCheckInt(dx, record(limitkindspanel::kBlankGraphBox), m_bBlankGraph);
    exchangeCheckInt(dx, record(kFunctionBox), m_bFunctionGraph);
    for (size_t i = 0; i < kKindMembers.size(); ++i)
        exchangeCheckInt(dx, record(kKindBoxes[i].name), this->*kKindMembers[i]);
}

void MLimitsBasicZPCOptions::optionsChanged()
{
    using namespace lbpanel;
    updateData(true);
    bool anyKind = false;
    for (int Values::*member : kKindMembers)
        anyKind = anyKind || this->*member != 0;
    if (!anyKind) {
        m_bPolynomial = 1;
        record("IDC_CHECK_POLYNOMIAL")->setChecked(true);
    }
    updateData(true);
    limitrecords::applyFunctionGraphRule(record(kFunctionBox), m_bBlankGraph);
    updateData(true);
    updateExamples();
}

void MLimitsBasicZPCOptions::setEasyOptions()
{
    lbpanel::applyPreset(*this, 0);
}

void MLimitsBasicZPCOptions::setMediumOptions()
{
    lbpanel::applyPreset(*this, 1);
}

void MLimitsBasicZPCOptions::setHardOptions()
{
    lbpanel::applyPreset(*this, 2);
}
