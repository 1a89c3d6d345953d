#include "questiontypes/limits/MLimitsAtVerticalAsymptotesZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "questiontypes/limits/LimitPanelRecords.h"

namespace lvapanel {

using PanelOptions = MLimitsAtVerticalAsymptotesZPCOptions;
using Values = MLimitsAtVerticalAsymptotesZPCOptionValues;
using panelframe::Control;

const char* const kContext = "MLimitsAtVerticalAsymptotesZPCOptions";
const char* const kTitle = "Limits at Essential Discontinuities";

const Control kFunctionBoxes[] = {
    {"IDC_CHECK_RATIONAL", "Rational"},
    {"IDC_CHECK_TRIG", "Trigonometric"},
};
const Control kSideRadios[] = {
    {"IDC_RADIO_ONE_SIDED", "One-sided limit"},
    {"IDC_RADIO_TWO_SIDED", "Two-sided limit"},
    {"IDC_RADIO_ONE_OR_TWO_SIDED", "Either"},
};
const Control kDistractorRadios[] = {
    {"IDC_RADIO_NONE", "Essential Discontinuities (Limits don't exist)"},
    {"IDC_RADIO_ALL", "Distractors (Limits exist)"},
    {"IDC_RADIO_SOME", "Either"},
};

// The function boxes in the order of the data exchange.
const discontinuitylimitpanel::BoxField<Values> kExchangedBoxes[] = {
    {"IDC_CHECK_RATIONAL", &Values::m_bRational},
    {"IDC_CHECK_TRIG", &Values::m_bTrigonometric},
};

// The presets: sides, distractors and the function kinds.
const discontinuitylimitpanel::PresetRow<Values> kPresets[] = {
    {&Values::m_nSides, {Values::OneSided, Values::EitherSides, Values::EitherSides}},
    {&Values::m_nDistractors, {Values::AsymptotesOnly, Values::EitherPoints, Values::EitherPoints}},
    {&Values::m_bRational, {1, 1, 1}},
    {&Values::m_bTrigonometric, {0, 0, 1}},
};

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

} // namespace lvapanel

std::array<int*, MLimitsAtVerticalAsymptotesZPCOptionValues::kIntCount>
MLimitsAtVerticalAsymptotesZPCOptionValues::intMembers()
{
    return {&m_bMultipleChoice, &m_nReserved,    &m_bHalfPoints,    &m_bBlankGraph,   &m_nSides,
            &m_nDistractors,    &m_bRational,    &m_bTrigonometric, &m_bFunctionGraph};
}

const discontinuitylimitpanel::Layout MLimitsAtVerticalAsymptotesZPCOptions::kLayout{
    lvapanel::kContext, lvapanel::kTitle, lvapanel::kFunctionBoxes, lvapanel::kSideRadios,
    "buttonGroup11", lvapanel::kDistractorRadios, "buttonGroup12", 5, 5,
};

const discontinuitylimitpanel::Rules<MLimitsAtVerticalAsymptotesZPCOptionValues>
    MLimitsAtVerticalAsymptotesZPCOptions::kRules{
    &MLimitsAtVerticalAsymptotesZPCOptionValues::m_nDistractors,
    lvapanel::kExchangedBoxes,
    "IDC_CHECK_RATIONAL",
    {},
    0,
    lvapanel::kPresets,
    "MLimitsAtVerticalAsymptotesZPCGenerator",
};

MLimitsAtVerticalAsymptotesZPCOptions::MLimitsAtVerticalAsymptotesZPCOptions(QWidget* parent)
    : DiscontinuityLimitOptionsPanel(parent)
{
    buildPanel();
}

MLimitsAtVerticalAsymptotesZPCOptions::~MLimitsAtVerticalAsymptotesZPCOptions() = default;
