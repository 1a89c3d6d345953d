/*
 * Describes the options panel as data: tables of controls with their captions, the record fields
 * behind them, the presets and the saved order of the record. The shared panel base gets them
 * through kLayout and kRules, and the constructor calls buildPanel once that base exists. Controls
 * are tied to fields by their id text, so an id has to read the same in the control tables, the
 * field tables and kFields.
 */
#include "questiontypes/limits/MLimitsAtKinksJumpsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "questiontypes/limits/LimitPanelRecords.h"

namespace lkjpanel {

using PanelOptions = MLimitsAtKinksJumpsZPCOptions;
using Values = MLimitsAtKinksJumpsZPCOptionValues;
using panelframe::Control;

const char* const kContext = "MLimitsAtKinksJumpsZPCOptions";
const char* const kTitle = "Limits at Jump Discontinuities and Kinks";

// The order shown here differs from that of kBoxFields and of the saved ints; the ids link them.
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
// The buttons stand in the order of the Breaks values: 0 Jumps, 1 Kinks, 2 EitherBreaks. The row
// of m_nJumpsKinks in kFields names just the first id, so keep this order in step with the enum.
const Control kBreakRadios[] = {
    {"IDC_RADIO_NONE", "Jumps (Two-sided limits don't exist)"},
    {"IDC_RADIO_ALL", "Kinks (Two-sided limits exist)"},
    {"IDC_RADIO_SOME", "Either"},
};

// The function boxes and their fields.
const discontinuitylimitpanel::BoxField<Values> kBoxFields[] = {
    {"IDC_CHECK_ABSOLUTE_VALUE", &Values::m_bAbsoluteValue},
    {"IDC_CHECK_GREATEST_INTEGER", &Values::m_bGreatestInteger},
    {"IDC_CHECK_PIECEWISE", &Values::m_bPiecewise},
    {"IDC_CHECK_EXPONENTIAL", &Values::m_bExponential},
};
// The kinds that only ever have a jump: no kink can be asked about them.
const discontinuitylimitpanel::BoxField<Values> kJumpOnlyBoxes[] = {
    {"IDC_CHECK_GREATEST_INTEGER", &Values::m_bGreatestInteger},
    {"IDC_CHECK_EXPONENTIAL", &Values::m_bExponential},
};

// The presets: sides and breaks; each also brings the kinds back to the
// defaults.
const discontinuitylimitpanel::PresetRow<Values> kPresets[] = {
    {&Values::m_nSides, {Values::OneSided, Values::TwoSided, Values::EitherSides}},
    {&Values::m_nJumpsKinks, {Values::Jumps, Values::EitherBreaks, Values::EitherBreaks}},
    {&Values::m_bAbsoluteValue, {1, 1, 1}},
    {&Values::m_bGreatestInteger, {1, 1, 1}},
    {&Values::m_bPiecewise, {1, 1, 1}},
    {&Values::m_bExponential, {0, 0, 0}},
};

// As a namespace-scope object this is built during static initialisation; its constructor receives
// the hooks, the function that creates the panel and the one that frees it.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

} // namespace lkjpanel

// The record's ints in saved order: the answer format, the reserved int,
// the bound text between them and the rest, the function-graph flag last.
constexpr optionfields::Table<lkjpanel::Values, lkjpanel::Values::kIntCount> lkjpanel::Values::kFields = {{
        answerFormatRow(),
        reservedRow(),
        halfPointsRow(),
        flagRow(&lkjpanel::Values::m_bBlankGraph, "IDC_CHECK_GRAPH"),
        choiceRow(&lkjpanel::Values::m_nSides, "IDC_RADIO_ONE_SIDED"),
        choiceRow(&lkjpanel::Values::m_nJumpsKinks, "IDC_RADIO_NONE"),
        flagRow(&lkjpanel::Values::m_bAbsoluteValue, "IDC_CHECK_ABSOLUTE_VALUE"),
        flagRow(&lkjpanel::Values::m_bGreatestInteger, "IDC_CHECK_GREATEST_INTEGER"),
        flagRow(&lkjpanel::Values::m_bPiecewise, "IDC_CHECK_PIECEWISE"),
        flagRow(&lkjpanel::Values::m_bExponential, "IDC_CHECK_EXPONENTIAL"),
        functionGraphRow("IDC_CHECK_FUNCTION", 2),
}};

const discontinuitylimitpanel::Layout MLimitsAtKinksJumpsZPCOptions::kLayout{
    lkjpanel::kContext, lkjpanel::kTitle, lkjpanel::kFunctionBoxes, lkjpanel::kSideRadios,
    "buttonGroup9", lkjpanel::kBreakRadios, "buttonGroup10", 10, 40,
};

// Ties the value Kinks of m_nJumpsKinks to the boxes in kJumpOnlyBoxes. The generator's
// repairOptions clears the same two flags in a record, so a change to one needs the same change in
// the other. The generator is named by text, which renaming the class would not update.
const discontinuitylimitpanel::Rules<MLimitsAtKinksJumpsZPCOptionValues>
    MLimitsAtKinksJumpsZPCOptions::kRules{
    &MLimitsAtKinksJumpsZPCOptionValues::m_nJumpsKinks,
    lkjpanel::kBoxFields,
    "IDC_CHECK_PIECEWISE",
    lkjpanel::kJumpOnlyBoxes,
    MLimitsAtKinksJumpsZPCOptionValues::Kinks,
    lkjpanel::kPresets,
    "MLimitsAtKinksJumpsZPCGenerator",
};

MLimitsAtKinksJumpsZPCOptions::MLimitsAtKinksJumpsZPCOptions(QWidget* parent)
    : DiscontinuityLimitOptionsPanel(parent)
{
    buildPanel();
}

MLimitsAtKinksJumpsZPCOptions::~MLimitsAtKinksJumpsZPCOptions() = default;
