/*
 * Ties the circle-equations option record to its Qt form: constant tables name the controls, hold
 * the texts and presets, and map each saved option to a widget and a range. The constructor makes
 * the form and then fills the combo box. setupUi, retranslateUi and buildOvForm all hand the same
 * panel description to shared helpers, so a control is described in one place. updateControls
 * enforces the rules between options, starting from the given kind: it can fix the answer form or
 * rule out a centre at the origin.
 */
#include "questiontypes/conics/MEquationsCircleZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/conics/ConicEquationPanels.h"

namespace circleEqPanel {

using CircleEqPanel = MEquationsCircleZPCOptions;
using CEValues = MEquationsCircleZPCOptionValues;

// The hooks, the combo box texts and the form options all use this one string, so a change here
// reaches all three.
const char* const kCircleEqContext = "MEquationsCircleZPCOptions";
const char* const kCircleEqTitle = "Equations of Circles";

// A namespace-scope object, so its constructor runs during static initialisation, before any panel
// exists. The context string it takes is a compile-time constant and is ready by then.
const MFormHooksSetter kCircleEqHooksSetter(kCircleEqContext, panelframe::formHooks<CircleEqPanel>(),
                                            &panelframe::createQtForm<CircleEqPanel>, &freeQtFormObject);

// Indexed by the Given enum, so the order must follow it: entry 9, "Center / Point on Circle", is
// CentrePoint. An extra entry fails to compile, but one too few leaves a null pointer at the end.
const std::array<const char*, CEValues::kGivenCount> kCircleEqGivenTexts = {
    "Equation in Standard Form",
    "Equation in General Conic Form",
    "Any Equation",
    "Translation / Equation in Standard Form",
    "Translation / Equation in General Conic Form",
    "Translation / Any Equation",
    "Center / Radius",
    "Center / Area",
    "Center / Circumference",
    "Center / Point on Circle",
    "Center / Tangent line",
    "Quadrant of Center / Tangent lines",
    "Endpoints of Diameter",
    "Three Points on Circle",
    "A graph",
};

// In the order of equationForm: 0 is the standard form, 1 the general conic form.
const std::array<panelframe::Control, 2> kFormButtons = {{
    {"IDC_STANDARD", "Standard Form"},
    {"IDC_CONICFORM", "General Conic Form"},
}};

const std::array<panelframe::Control, 5> kCircleEqTexts = {{
    {"groupBox_Options", "Options"},
    {"label_3", "Given:"},
    {"IDC_NICENUMBERS", "Avoid fractions and radicals"},
    {"IDC_CENTER", "Center at origin"},
    {"groupBox_Write_the_equation_in", "Write the equation in"},
}};

// Given kind, orientation, answer form, whole numbers, centre at origin.
const std::array<conicequationpanels::EquationPreset, 3> kPresets = {{
    {CEValues::StandardEquation, 0, 1, 1, 0},
    {CEValues::CentrePoint, 0, 0, 0, 0},
    {CEValues::ThreePoints, 0, 0, 0, 0},
}};

// The Options box: the given kind, then the answer form.
const conicequationpanels::EquationOptions kEquationOptions{
    kCircleEqContext,
    kCircleEqTexts,
    "label_3",
    nullptr,
    {"groupBox_Write_the_equation_in", "verticalLayout_Form", kFormButtons, "buttonGroup3"}};
// Built from kEquationOptions, which must stay above it: objects at namespace scope in one file
// are initialised from top to bottom.
const conicequationpanels::EquationPanel kPanel{kCircleEqTitle, 460, kEquationOptions};

} // namespace circleEqPanel

// Rows stand in saved order, so moving one changes what a stored record means. Each gives the
// member, its lowest and highest value, its control and how the value is shown; given runs from 0
// to 14.
constexpr optionfields::Table<MEquationsCircleZPCOptionValues, MEquationsCircleZPCOptionValues::kOptionCount>
    MEquationsCircleZPCOptionValues::kFields = {{
    {&MEquationsCircleZPCOptionValues::multipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MEquationsCircleZPCOptionValues::given, 0, kGivenCount - 1, "IDC_GIVENCOMBO", optionfields::Shown::ComboIndex},
    {&MEquationsCircleZPCOptionValues::equationForm, 0, 1, "IDC_STANDARD", optionfields::Shown::RadioIndex},
    {&MEquationsCircleZPCOptionValues::avoidFractions, 0, 1, "IDC_NICENUMBERS", optionfields::Shown::CheckInt},
    {&MEquationsCircleZPCOptionValues::centerAtOrigin, 0, 1, "IDC_CENTER", optionfields::Shown::CheckInt},
}};
// A malformed table stops the build here instead of showing up when a panel opens or a record is
// read.
static_assert(optionfields::wellFormed(MEquationsCircleZPCOptionValues::kFields));

const std::array<const char*, MEquationsCircleZPCOptionValues::kGivenCount>& MEquationsCircleZPCOptions::givenTexts()
{
    return circleEqPanel::kCircleEqGivenTexts;
}

MEquationsCircleZPCOptions::MEquationsCircleZPCOptions(QWidget* parent)
    : ConicPanel(parent)
{
    // The form comes first, because the combo box record asked for below belongs to it.
    makeForm(this, &buildOvForm);
    using namespace circleEqPanel;
    conicequationpanels::fillGivenCombo(record("IDC_GIVENCOMBO"), kCircleEqContext, kCircleEqGivenTexts, given);
    setupStandardWidgets();
}

void MEquationsCircleZPCOptions::buildOvForm(OvForm& form)
{
    conicequationpanels::buildOvPanel(form, circleEqPanel::kPanel);
}

void MEquationsCircleZPCOptions::setupUi(QWidget* panel)
{
    conicequationpanels::setupPanel(panel, circleEqPanel::kPanel);
}

void MEquationsCircleZPCOptions::retranslateUi(QWidget* panel)
{
    conicequationpanels::retranslatePanel(panel, circleEqPanel::kPanel);
}

void MEquationsCircleZPCOptions::updateControls()
{
    updateData(true);
    OvWidget* standard = record("IDC_STANDARD");
    OvWidget* general = record("IDC_CONICFORM");
    // A given equation is asked for in the other form.
    const bool fixed = given == StandardEquation || given == GeneralEquation;
    // The form opposite to the given one: a standard equation (0) asks for form 1, a general one
    // (1) for form 0. For other kinds the value is not used, as -1 is passed in its place and the
    // user's choice stands.
    const int fixedForm = given == StandardEquation ? 1 : 0;
    equationForm = conicequationpanels::showAnswerForm(standard, general, fixed ? fixedForm : -1, equationForm);
    OvWidget* origin = record("IDC_CENTER");
    if (given == QuadrantTangents) {
        centerAtOrigin = 0;
        origin->setChecked(false);
    }
    // Runs for every kind, so leaving the tangent-lines kind enables the box again. It comes back
    // unticked, since the earlier tick is not kept.
    origin->setEnabled(given != QuadrantTangents);
    updateData(true);
}

void MEquationsCircleZPCOptions::applyPreset(MEquationsCircleZPCOptions& panel, int level)
{
    // The level is used as an index without a check, so callers must pass 0, 1 or 2.
    conicequationpanels::applyPreset(panel, circleEqPanel::kPresets[size_t(level)]);
}
