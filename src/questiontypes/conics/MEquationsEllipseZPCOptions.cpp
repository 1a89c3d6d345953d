/*
 * Holds the data tables and short member functions behind the options panel for ellipse-equation
 * questions. One panel description, kPanel, feeds the OvForm build, the Qt set-up and the
 * retranslation, so a control or caption changed there reaches all three. The field table ties the
 * five option ints to their controls, ranges and saved order. The constructor makes the form,
 * fills the combo box of given kinds and then sets up the standard widgets; later updateControls
 * carries values between controls and members and settles the answer form when the given is itself
 * an equation.
 */
#include "questiontypes/conics/MEquationsEllipseZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/conics/ConicEquationPanels.h"

namespace ellipseEqPanel {

using EllipseEqPanel = MEquationsEllipseZPCOptions;
using EEValues = MEquationsEllipseZPCOptionValues;

const char* const kEllipseEqContext = "MEquationsEllipseZPCOptions";
const char* const kEllipseEqTitle = "Equations of Ellipses";

// Registration happens as a side effect of constructing this object during static initialisation.
// The context pointer is a constant set before any such constructor runs, so it can be used here.
const MFormHooksSetter kEllipseEqHooksSetter(kEllipseEqContext, panelframe::formHooks<EllipseEqPanel>(),
                                             &panelframe::createQtForm<EllipseEqPanel>, &freeQtFormObject);

// Indexed by the Given enum, so the texts must stay in enumerator order: VerticesFoci is 4 and
// picks the fifth text. A surplus text fails to compile, but one too few would leave a null
// pointer in the last place.
const std::array<const char*, EEValues::kGivenCount> kEllipseEqGivenTexts = {
    "Equation in Standard Form",
    "Equation in General Conic Form",
    "Any Equation",
    "Vertices / Co-vertices",
    "Vertices / Foci",
    "Foci / Co-vertices",
    "Foci / Endpoints of major axis",
    "Foci / Endpoints of minor axis",
    "Center / Vertex / Focus",
    "Center / Vertex / Co-vertex",
    "Center / Vertex / c\u00B2",
    "Center / Focus / Co-vertex",
    "Center / Focus / Height or Width",
    "Center / Height / Width",
    "Center / a / b / Height or Width",
    "Center at origin / Focus / x- or y-intercept",
    "Endpoints of major and minor axes",
    "Orientation / Center / Lengths of major and minor axes",
    "A graph",
    "Eccentricity / Vertices",
    "Eccentricity / Foci",
    "Eccentricity / Co-vertices",
    "Eccentricity / Center / Vertex",
    "Eccentricity / Center / Focus",
    "Eccentricity / Center / Co-vertex",
};

// The order gives the values of equationForm: 0 for the first button, 1 for the second.
const std::array<panelframe::Control, 2> kEllipseFormButtons = {{
    {"IDC_STANDARD", "Standard Form"},
    {"IDC_CONICFORM", "General Conic Form"},
}};

const std::array<panelframe::Control, 5> kEllipseEqTexts = {{
    {"groupBox_Options", "Options"},
    {"label_1", "Given:"},
    {"IDC_NICENUMBERS", "Avoid fractions and radicals"},
    {"IDC_CENTER", "Center at origin"},
    {"groupBox_Write_the_equation_in", "Write the equation in"},
}};

// Given kind, orientation, answer form, whole numbers, centre at origin.
const std::array<conicequationpanels::EquationPreset, 3> kPresets = {{
    {EEValues::StandardEquation, 0, 1, 1, 1},
    {EEValues::VerticesFoci, 0, 0, 0, 0},
    {EEValues::EccentricityCoVertices, 0, 0, 0, 0},
}};

// The Options box: the given kind, then the answer form.
const conicequationpanels::EquationOptions kEquationOptions{
    kEllipseEqContext,
    kEllipseEqTexts,
    "label_1",
    nullptr,
    {"groupBox_Write_the_equation_in", "verticalLayout_Form", kEllipseFormButtons, "buttonGroup1"}};
// The nullptr in the options above takes the place of an orientation radio group. Ellipses have no
// orientation option, so the presets carry 0 in that column.
const conicequationpanels::EquationPanel kPanel{kEllipseEqTitle, 460, kEquationOptions};

} // namespace ellipseEqPanel

// Row order is the saved order, so moving a row changes how existing records are read. Each row
// also carries the lowest and highest value accepted; for the given kind that is 0 to 24, the last
// index of the combo texts.
constexpr optionfields::Table<MEquationsEllipseZPCOptionValues, MEquationsEllipseZPCOptionValues::kOptionCount>
    MEquationsEllipseZPCOptionValues::kFields = {{
    {&MEquationsEllipseZPCOptionValues::multipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MEquationsEllipseZPCOptionValues::given, 0, kGivenCount - 1, "IDC_GIVENCOMBO", optionfields::Shown::ComboIndex},
    {&MEquationsEllipseZPCOptionValues::equationForm, 0, 1, "IDC_STANDARD", optionfields::Shown::RadioIndex},
    {&MEquationsEllipseZPCOptionValues::avoidFractions, 0, 1, "IDC_NICENUMBERS", optionfields::Shown::CheckInt},
    {&MEquationsEllipseZPCOptionValues::centerAtOrigin, 0, 1, "IDC_CENTER", optionfields::Shown::CheckInt},
}};
static_assert(optionfields::wellFormed(MEquationsEllipseZPCOptionValues::kFields));

const std::array<const char*, MEquationsEllipseZPCOptionValues::kGivenCount>& MEquationsEllipseZPCOptions::givenTexts()
{
    return ellipseEqPanel::kEllipseEqGivenTexts;
}

MEquationsEllipseZPCOptions::MEquationsEllipseZPCOptions(QWidget* parent)
    : ConicPanel(parent)
{
    // The form has to come first, since the combo box is then looked up in it by name.
    makeForm(this, &buildOvForm);
    using namespace ellipseEqPanel;
    conicequationpanels::fillGivenCombo(record("IDC_GIVENCOMBO"), kEllipseEqContext, kEllipseEqGivenTexts, given);
    setupStandardWidgets();
}

void MEquationsEllipseZPCOptions::buildOvForm(OvForm& form)
{
    conicequationpanels::buildOvPanel(form, ellipseEqPanel::kPanel);
}

void MEquationsEllipseZPCOptions::setupUi(QWidget* panel)
{
    conicequationpanels::setupPanel(panel, ellipseEqPanel::kPanel);
}

void MEquationsEllipseZPCOptions::retranslateUi(QWidget* panel)
{
    conicequationpanels::retranslatePanel(panel, ellipseEqPanel::kPanel);
}

void MEquationsEllipseZPCOptions::updateControls()
{
    updateData(true);
    OvWidget* standard = record("IDC_STANDARD");
    OvWidget* general = record("IDC_CONICFORM");
    // A given equation is asked for in the other form.
    const bool fixed = given == StandardEquation || given == GeneralEquation;
    // A standard equation (0) forces general conic form (1), and a general equation (1) forces
    // standard form (0). For the other kinds this value is computed but not used.
    const int fixedForm = given == StandardEquation ? 1 : 0;
    // Passing -1 means no form is forced, as with VerticesFoci, and the current choice goes in as
    // the last argument. The form that comes back is kept in equationForm.
    equationForm = conicequationpanels::showAnswerForm(standard, general, fixed ? fixedForm : -1, equationForm);
    // Reads the forced button back.
    updateData(true);
}

void MEquationsEllipseZPCOptions::applyPreset(MEquationsEllipseZPCOptions& panel, int level)
{
    // The level is used as an index without a check, so callers must pass 0, 1 or 2; a negative
    // level would turn into a huge index.
    conicequationpanels::applyPreset(panel, ellipseEqPanel::kPresets[size_t(level)]);
}
