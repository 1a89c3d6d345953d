#include "questiontypes/limits/MLimitsAtHolesZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "questiontypes/limits/LimitPanelRecords.h"

#include <QSize>

#include <array>
#include <iterator>

namespace lhpanel {

using PanelOptions = MLimitsAtHolesZPCOptions;
using Values = MLimitsAtHolesZPCOptionValues;

const char* const kContext = "MLimitsAtHolesZPCOptions";
const char* const kTitle = "Limits at Removable Discontinuities";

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
const char* const kFunctionBox = "IDC_CHECK_FUNCTION2";

// The kinds each preset asks for, in the order of kKindBoxes.
constexpr std::array<int, 15> kPresetKinds = {
    0, 1, 0, 0, 0,
    0, 0, 1, 1, 0,
    0, 0, 0, 0, 1,
};

// The trigonometric forms without a control: every preset clears them.
const std::array<int Values::*, 3> kPresetCleared = {
    &Values::m_bTrigHashSignature, &Values::m_bTrigMedium, &Values::m_bTrigHard,
};

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

} // namespace lhpanel

// The record's ints in saved order: the answer format, the reserved int,
// the bound text between them and the rest, the function-graph flag last.
constexpr optionfields::Table<lhpanel::Values, lhpanel::Values::kIntCount> lhpanel::Values::kFields = {{
        answerFormatRow(),
        reservedRow(),
        halfPointsRow(),
        {&lhpanel::Values::m_bTrigHashSignature, 0, 1, nullptr, Shown::Hidden},
        flagRow(&lhpanel::Values::m_bBlankGraph, "IDC_CHECK_GRAPH"),
        flagRow(&lhpanel::Values::m_bPiecewise, "IDC_CHECK_PIECEWISE"),
        flagRow(&lhpanel::Values::m_bQuotientFactor, "IDC_CHECK_QUOTIENT_FACTOR"),
        flagRow(&lhpanel::Values::m_bQuotientRationalize, "IDC_CHECK_QUOTIENT_RATIONALIZE"),
        flagRow(&lhpanel::Values::m_bQuotientMultiply, "IDC_CHECK_QUOTIENT_MULTIPLY"),
        flagRow(&lhpanel::Values::m_bTrigEasy, "IDC_CHECK_TRIG_EASY"),
        {&lhpanel::Values::m_bTrigMedium, 0, 1, nullptr, Shown::Hidden},
        {&lhpanel::Values::m_bTrigHard, 0, 1, nullptr, Shown::Hidden},
        functionGraphRow("IDC_CHECK_FUNCTION2", 2),
}};

const limitkindspanel::Layout MLimitsAtHolesZPCOptions::kLayout = {
    lhpanel::kContext,
    lhpanel::kTitle,
    lhpanel::kFunctionBox,
    lhpanel::kKindBoxes,
    0,
    QSize(900, 440), QSize(450, 380),
};

const limitkindspanel::Rules<MLimitsAtHolesZPCOptionValues> MLimitsAtHolesZPCOptions::kRules = {
    lhpanel::kKindMembers,
    "IDC_CHECK_QUOTIENT_FACTOR",
    lhpanel::kPresetKinds,
    lhpanel::kPresetCleared,
};

MLimitsAtHolesZPCOptions::MLimitsAtHolesZPCOptions(QWidget* parent)
    : LimitKindsOptionsPanel(parent)
{
    buildPanel();
}

MLimitsAtHolesZPCOptions::~MLimitsAtHolesZPCOptions() = default;
