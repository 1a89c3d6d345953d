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

// The record's ints in saved order: the answer format, the reserved int,
// the bound text between them and the rest, the function-graph flag last.
constexpr optionfields::Table<lbpanel::Values, lbpanel::Values::kIntCount> lbpanel::Values::kFields = {{
        answerFormatRow(),
        reservedRow(),
        halfPointsRow(),
        flagRow(&lbpanel::Values::m_bBlankGraph, "IDC_CHECK_GRAPH"),
        flagRow(&lbpanel::Values::m_bConstant, "checkBoxConstant"),
        flagRow(&lbpanel::Values::m_bLinear, "IDC_CHECK_LINEAR"),
        flagRow(&lbpanel::Values::m_bPolynomial, "IDC_CHECK_POLYNOMIAL"),
        flagRow(&lbpanel::Values::m_bComposite, "IDC_CHECK_COMPOSITE"),
        flagRow(&lbpanel::Values::m_bQuotientDirect, "IDC_CHECK_QUOTIENT_DIRECT"),
        flagRow(&lbpanel::Values::m_bTrig, "IDC_CHECK_TRIG"),
        // In the type's first record.
        functionGraphRow("IDC_CHECK_FUNCTION", optionfields::kEveryRecord),
}};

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
