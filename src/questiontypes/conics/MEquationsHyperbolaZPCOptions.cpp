/*
 * Holds the data tables and short member functions behind the options panel for hyperbola-equation
 * questions, which has an orientation group besides the given kind, the answer form and two check
 * boxes. A single description, kPanel, is used to build the OvForm, set up the Qt widgets and
 * retranslate them. The constructor makes the form before filling its combo box, and
 * updateControls later reads the controls into the members and fixes the answer form for a given
 * equation. Several tables are read by index, so their order has to agree with the option values.
 */
#include "questiontypes/conics/MEquationsHyperbolaZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/conics/ConicEquationPanels.h"

namespace hyperbolaEqPanel {

using HyperbolaEqPanel = MEquationsHyperbolaZPCOptions;
using HEValues = MEquationsHyperbolaZPCOptionValues;

const char* const kHyperbolaEqContext = "MEquationsHyperbolaZPCOptions";
const char* const kHyperbolaEqTitle = "Equations of Hyperbolas";

// Constructed during static initialisation, which is what registers the panel's hooks; no other
// code here refers to the object.
const MFormHooksSetter kHyperbolaEqHooksSetter(kHyperbolaEqContext, panelframe::formHooks<HyperbolaEqPanel>(),
                                               &panelframe::createQtForm<HyperbolaEqPanel>, &freeQtFormObject);

// The given option is an index into this table and into the generator's separate table of
// description texts. A new kind needs an entry at the same position in both, or questions would be
// described by the wrong name.
const std::array<const char*, HEValues::kGivenCount> kHyperbolaEqGivenTexts = {
    "Equation in Standard Form",
    "Equation in General Conic Form",
    "Any Equation",
    "Vertices / Length of Conjugate Axis",
    "Vertices / Endpoints of Conjugate Axis",
    "Vertices / Foci",
    "Vertices / Perimeter of Central Rectangle",
    "Vertices / Distance from Center to Focus",
    "Vertices / Asymptotes",
    "Foci / Asymptotes",
    "Foci / Length of Conjugate Axis",
    "Foci / Endpoints of Conjugate Axis",
    "Foci / Difference in Distance to the Foci",
    "Center / Orientation / Length of each axis",
    "Center / Orientation / Dimensions of Central Rectangle",
    "A graph",
    "Eccentricity / Vertices",
    "Eccentricity / Foci",
    "Eccentricity / Center / Vertex",
    "Eccentricity / Center / Focus",
};

// The button position is the value of the orientation option: 0 up and down, 1 left and right, 2
// either. The generator uses the same number to pick a vertical chance of 100, 0 or 50 percent, so
// the two orders must change together.
const std::array<panelframe::Control, 3> kOrientationButtons = {{
    {"IDC_UPDOWN", "Opens up / down"},
    {"IDC_LEFTRIGHT", "Opens left / right"},
    {"IDC_EITHER", "Either"},
}};

// Button order matches the form values: 0 standard, 1 general conic.
const std::array<panelframe::Control, 2> kHyperbolaFormButtons = {{
    {"IDC_STANDARD", "Standard Form"},
    {"IDC_CONICFORM", "General Conic Form"},
}};

const std::array<panelframe::Control, 6> kHyperbolaEqTexts = {{
    {"groupBox_Options", "Options"},
    {"label_15", "Given:"},
    {"groupBox_Orientation", "Orientation"},
    {"IDC_NICENUMBERS", "Avoid fractions and radicals"},
    {"IDC_CENTER", "Center at origin"},
    {"groupBox_Write_the_equation_in", "Write the equation in"},
}};

// Given kind, orientation, answer form, whole numbers, centre at origin.
const std::array<conicequationpanels::EquationPreset, 3> kPresets = {{
    {HEValues::StandardEquation, 2, 1, 1, 1},
    {HEValues::VerticesConjugateLength, 2, 0, 1, 0},
    {HEValues::FociAsymptotes, 2, 0, 0, 0},
}};

// The options below keep the address of this group, so it must remain an object of static
// lifetime.
const conicequationpanels::RadioGroup kOrientationRadios{"groupBox_Orientation", "verticalLayout_Orientation",
                                                         kOrientationButtons, "buttonGroup25"};
// The Options box: the given kind, then the answer form.
const conicequationpanels::EquationOptions kEquationOptions{
    kHyperbolaEqContext,
    kHyperbolaEqTexts,
    "label_15",
    &kOrientationRadios,
    {"groupBox_Write_the_equation_in", "verticalLayout_Form", kHyperbolaFormButtons, "buttonGroup26"}};
const conicequationpanels::EquationPanel kPanel{kHyperbolaEqTitle, 535, kEquationOptions};

} // namespace hyperbolaEqPanel

// The rows follow the saved order, with orientation between the given kind and the answer form;
// moving one would shift the meaning of stored ints. The upper limits for the given kind and the
// orientation are count minus one, which keeps an accepted value inside the tables it indexes.
constexpr optionfields::Table<MEquationsHyperbolaZPCOptionValues, MEquationsHyperbolaZPCOptionValues::kOptionCount>
    MEquationsHyperbolaZPCOptionValues::kFields = {{
    {&MEquationsHyperbolaZPCOptionValues::multipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MEquationsHyperbolaZPCOptionValues::given, 0, kGivenCount - 1, "IDC_GIVENCOMBO", optionfields::Shown::ComboIndex},
    {&MEquationsHyperbolaZPCOptionValues::orientation, 0, kOrientationCount - 1, "IDC_UPDOWN",
     optionfields::Shown::RadioIndex},
    {&MEquationsHyperbolaZPCOptionValues::equationForm, 0, 1, "IDC_STANDARD", optionfields::Shown::RadioIndex},
    {&MEquationsHyperbolaZPCOptionValues::avoidFractions, 0, 1, "IDC_NICENUMBERS", optionfields::Shown::CheckInt},
    {&MEquationsHyperbolaZPCOptionValues::centerAtOrigin, 0, 1, "IDC_CENTER", optionfields::Shown::CheckInt},
}};
// Can be checked while compiling because the definition above is constexpr.
static_assert(optionfields::wellFormed(MEquationsHyperbolaZPCOptionValues::kFields));

const std::array<const char*, MEquationsHyperbolaZPCOptionValues::kGivenCount>&
MEquationsHyperbolaZPCOptions::givenTexts()
{
    return hyperbolaEqPanel::kHyperbolaEqGivenTexts;
}

MEquationsHyperbolaZPCOptions::MEquationsHyperbolaZPCOptions(QWidget* parent)
    : ConicPanel(parent)
{
    // Creates the controls, so it has to precede the lookup of the combo box by name.
    makeForm(this, &buildOvForm);
    using namespace hyperbolaEqPanel;
    conicequationpanels::fillGivenCombo(record("IDC_GIVENCOMBO"), kHyperbolaEqContext, kHyperbolaEqGivenTexts, given);
    setupStandardWidgets();
}

void MEquationsHyperbolaZPCOptions::buildOvForm(OvForm& form)
{
    conicequationpanels::buildOvPanel(form, hyperbolaEqPanel::kPanel);
}

void MEquationsHyperbolaZPCOptions::setupUi(QWidget* panel)
{
    conicequationpanels::setupPanel(panel, hyperbolaEqPanel::kPanel);
}

void MEquationsHyperbolaZPCOptions::retranslateUi(QWidget* panel)
{
    conicequationpanels::retranslatePanel(panel, hyperbolaEqPanel::kPanel);
}

void MEquationsHyperbolaZPCOptions::updateControls()
{
    // Brings the members up to date with the controls first, because the choice of form below
    // depends on the given kind just selected.
    updateData(true);
    OvWidget* standard = record("IDC_STANDARD");
    OvWidget* general = record("IDC_CONICFORM");
    const bool fixed = given == StandardEquation || given == GeneralEquation;
    // For a given equation answerForm() supplies the form to impose. Any other kind, such as
    // FociAsymptotes, passes -1 and leaves the choice to the user.
    conicequationpanels::showAnswerForm(standard, general, fixed ? answerForm() : -1, equationForm);
    // Saved again so that the form member follows the buttons.
    updateData(true);
}

void MEquationsHyperbolaZPCOptions::applyPreset(MEquationsHyperbolaZPCOptions& panel, int level)
{
    // Nothing checks the level, so it must be 0, 1 or 2. Level 2, for example, selects foci with
    // asymptotes, either orientation and standard form, with both check boxes off.
    conicequationpanels::applyPreset(panel, hyperbolaEqPanel::kPresets[size_t(level)]);
}
