/*
 * Supplies the texts, field bindings and presets of the vertical-asymptote limit panel as tables,
 * and hands them to the generic panel through kLayout and kRules. Controls are tied to record
 * fields by control name, so a name has to read the same in the text tables, in kBoxFields and in
 * kFields. The class itself adds just a constructor that has the panel built from these tables.
 */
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
// Listed in the order of the Distractors values 0, 1 and 2. The choice row in kFields names just
// the first radio, so the two orders must stay alike.
const Control kDistractorRadios[] = {
    {"IDC_RADIO_NONE", "Essential Discontinuities (Limits don't exist)"},
    {"IDC_RADIO_ALL", "Distractors (Limits exist)"},
    {"IDC_RADIO_SOME", "Either"},
};

// The function boxes and their fields.
const discontinuitylimitpanel::BoxField<Values> kBoxFields[] = {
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

// A namespace-scope object, so its constructor registers the form hooks under kContext during
// static initialization, without any explicit call.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

} // namespace lvapanel

// The record's ints in saved order: the answer format, the reserved int,
// the bound text between them and the rest, the function-graph flag last.
constexpr optionfields::Table<lvapanel::Values, lvapanel::Values::kIntCount> lvapanel::Values::kFields = {{
        answerFormatRow(),
        reservedRow(),
        halfPointsRow(),
        flagRow(&lvapanel::Values::m_bBlankGraph, "IDC_CHECK_GRAPH"),
        choiceRow(&lvapanel::Values::m_nSides, "IDC_RADIO_ONE_SIDED"),
        choiceRow(&lvapanel::Values::m_nDistractors, "IDC_RADIO_NONE"),
        flagRow(&lvapanel::Values::m_bRational, "IDC_CHECK_RATIONAL"),
        flagRow(&lvapanel::Values::m_bTrigonometric, "IDC_CHECK_TRIG"),
        functionGraphRow("IDC_CHECK_FUNCTION", 2),
}};

const discontinuitylimitpanel::Layout MLimitsAtVerticalAsymptotesZPCOptions::kLayout{
    lvapanel::kContext, lvapanel::kTitle, lvapanel::kFunctionBoxes, lvapanel::kSideRadios,
    "buttonGroup11", lvapanel::kDistractorRadios, "buttonGroup12", 5, 5,
};

// Rational is 1 in all three presets, so none leaves the panel without a function kind. The third
// preset, for example, sets either sides, either points and both kinds.
const discontinuitylimitpanel::Rules<MLimitsAtVerticalAsymptotesZPCOptionValues>
    MLimitsAtVerticalAsymptotesZPCOptions::kRules{
    &MLimitsAtVerticalAsymptotesZPCOptionValues::m_nDistractors,
    lvapanel::kBoxFields,
    "IDC_CHECK_RATIONAL",
    {},
    0,
    lvapanel::kPresets,
    "MLimitsAtVerticalAsymptotesZPCGenerator",
};

MLimitsAtVerticalAsymptotesZPCOptions::MLimitsAtVerticalAsymptotesZPCOptions(QWidget* parent)
    : DiscontinuityLimitOptionsPanel(parent)
{
    // The base is complete here, so virtual calls made while building resolve to this class.
    buildPanel();
}

MLimitsAtVerticalAsymptotesZPCOptions::~MLimitsAtVerticalAsymptotesZPCOptions() = default;
