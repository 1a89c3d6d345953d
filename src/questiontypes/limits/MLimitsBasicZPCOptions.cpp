#include "questiontypes/limits/MLimitsBasicZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "questiontypes/limits/LimitPanelRecords.h"

#include <QSize>

#include <array>
#include <iterator>

namespace lbpanel {

using PanelOptions = MLimitsBasicZPCOptions;
using Values = MLimitsBasicZPCOptionValues;

const char* const kContext = "MLimitsBasicZPCOptions";
const char* const kTitle = "Limits by Direct Evaluation";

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

// The kinds each preset asks for, in the order of kKindBoxes.
constexpr std::array<int, 18> kPresetKinds = {
    1, 1, 0, 0, 0, 0,
    0, 0, 1, 1, 0, 0,
    0, 0, 0, 0, 1, 1,
};


const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

} // namespace lbpanel

std::array<int*, MLimitsBasicZPCOptionValues::kIntCount> MLimitsBasicZPCOptionValues::intMembers()
{
    return {&m_bMultipleChoice, &m_nReserved,  &m_bHalfPoints,     &m_bBlankGraph, &m_bConstant,    &m_bLinear,
            &m_bPolynomial,     &m_bComposite, &m_bQuotientDirect, &m_bTrig,       &m_bFunctionGraph};
}

const limitkindspanel::Layout MLimitsBasicZPCOptions::kLayout = {
    lbpanel::kContext,
    lbpanel::kTitle,
    lbpanel::kFunctionBox,
    lbpanel::kKindBoxes,
    lbpanel::kKindRows,
    QSize(900, 420), QSize(450, 360),
};

const limitkindspanel::Rules<MLimitsBasicZPCOptionValues> MLimitsBasicZPCOptions::kRules = {
    lbpanel::kKindMembers,
    {},
    "IDC_CHECK_POLYNOMIAL",
    lbpanel::kPresetKinds,
    {},
};

MLimitsBasicZPCOptions::MLimitsBasicZPCOptions(QWidget* parent)
    : LimitKindsOptionsPanel(parent)
{
    buildPanel();
}

MLimitsBasicZPCOptions::~MLimitsBasicZPCOptions() = default;
