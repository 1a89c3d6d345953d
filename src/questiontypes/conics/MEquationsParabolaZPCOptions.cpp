/*
 * Defines the parabola panel: its texts and buttons, the table that ties option fields to
 * controls, the two ways its form is built, and the rules between options. buildOvForm and setupUi
 * lay out the same controls under the same names, sharing the button tables. Button and list
 * positions are the option values themselves, so the order in these tables carries meaning. When
 * an option changes the other controls, updateControls reads the fields, settles conflicts and
 * writes them back.
 */
#include "questiontypes/conics/MEquationsParabolaZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QVBoxLayout>

namespace parabolaEqPanel {

using ParabolaEqPanel = MEquationsParabolaZPCOptions;
using PEValues = MEquationsParabolaZPCOptionValues;

// Serves both as the translation context and as the name passed to the hooks below, so changing it
// affects the lookup of translations as well.
const char* const kParabolaEqContext = "MEquationsParabolaZPCOptions";
const char* const kParabolaEqTitle = "Equations of Parabolas";

QString parabolaEqTr(const char* text)
{
    return QCoreApplication::translate(kParabolaEqContext, text);
}

// Exists for what its constructor does at program start; no code below refers to it, which does
// not make it removable.
const MFormHooksSetter kParabolaEqHooksSetter(kParabolaEqContext, panelframe::formHooks<ParabolaEqPanel>(),
                                              &panelframe::createQtForm<ParabolaEqPanel>, &freeQtFormObject);

// The position in this list is the value stored in given, so entries cannot be reordered without
// changing what stored options mean. The first five follow the order of the answer forms, which
// updateControls relies on when it compares the two numbers.
const std::array<const char*, PEValues::kGivenCount> kParabolaEqGivenTexts = {
    "Equation in Standard Form",
    "Equation in Vertex Form",
    "Equation in Intercept Form",
    "Equation in Transformational Form",
    "Equation in General Conic Form",
    "Any Equation",
    "Vertex at origin / Focus",
    "Vertex at origin / Directrix",
    "Vertex / Focus",
    "Vertex / Directrix",
    "Vertex / Intercept",
    "Vertex / Any point / Orientation",
    "Focus / Directrix",
    "Any three points / General orientation",
    "A graph",
    "Vertex at origin / Dir. of opening / Dist. from vertex to focus",
    "Vertex / Axis of symmetry / Length of latus rectum / Sign of a",
};

// Button positions are the orientation values: 0 up or down, 1 left or right, 2 either. The
// generator turns them into its chance of a vertical parabola.
const std::array<panelframe::Control, 3> kParabolaOrientationButtons = {{
    {"IDC_UPDOWN", "Opens up / down"},
    {"IDC_LEFTRIGHT", "Opens left / right"},
    {"IDC_EITHER", "Either"},
}};

// Position 1, f(x), is the value the generator tests for before it writes an equation in function
// notation.
const std::array<panelframe::Control, 2> kParabolaNotationButtons = {{
    {"IDC_NOTATIONY", "y = ..."},
    {"IDC_NOTATIONFX", "f(x) = ..."},
}};

const std::array<panelframe::Control, PEValues::kFormCount> kParabolaFormButtons = {{
    {"IDC_STANDARD", "Standard Form"},
    {"IDC_VERTEXFORM", "Vertex Form"},
    {"IDC_INTERCEPTFORM", "Intercept Form"},
    {"IDC_TRANSFORMATIONAL", "Transformational Form"},
    {"IDC_CONICFORM", "General Conic Form"},
}};

// The names of the form buttons alone, for looking the buttons up by form number. They have to
// stay in the same order as the table above, or the wrong button would be disabled.
const std::array<const char*, PEValues::kFormCount> kParabolaFormButtonNames = {
    "IDC_STANDARD", "IDC_VERTEXFORM", "IDC_INTERCEPTFORM", "IDC_TRANSFORMATIONAL", "IDC_CONICFORM"};

// Captions for the Qt form. buildOvForm spells out the same texts itself, so a changed caption has
// to be changed in both places.
const std::array<panelframe::Control, 5> kParabolaEqTexts = {{
    {"groupBox_Options", "Options"},
    {"label_5", "Given:"},
    {"groupBox_Orientation", "Orientation"},
    {"groupBox_Notation", "Notation"},
    {"groupBox_Write_the_equation_in", "Write the equation in"},
}};

// Given kind, orientation, notation, answer form.
struct ParabolaEqPreset
{
    int given;
    int orientation;
    int notation;
    int form;
};
// The easy preset puts the vertex at the origin and opens up or down, so the answer has no shifts
// to find. The other two allow either orientation, and the hard one gives three points without the
// vertex being named.
constexpr ParabolaEqPreset kParabolaEqEasy = {PEValues::OriginFocus, 0, 0, PEValues::Vertex};
constexpr ParabolaEqPreset kParabolaEqMedium = {PEValues::VertexDirectrix, 2, 0, PEValues::Vertex};
constexpr ParabolaEqPreset kParabolaEqHard = {PEValues::ThreePoints, 2, 0, PEValues::Vertex};

void applyParabolaEqPreset(ParabolaEqPanel& panel, const ParabolaEqPreset& preset)
{
    // Whether the question is multiple choice is not part of a preset and keeps its current value.
    panel.given = preset.given;
    panel.orientation = preset.orientation;
    panel.notation = preset.notation;
    panel.equationForm = preset.form;
}

} // namespace parabolaEqPanel

// One row per saved option, in saved order: the field, its lowest and highest value, and the
// control that shows it. A radio row names the first button of its group, whose position counts as
// 0. Moving a row changes the order of the saved integers.
constexpr optionfields::Table<MEquationsParabolaZPCOptionValues, MEquationsParabolaZPCOptionValues::kOptionCount>
    MEquationsParabolaZPCOptionValues::kFields = {{
    {&MEquationsParabolaZPCOptionValues::multipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MEquationsParabolaZPCOptionValues::given, 0, kGivenCount - 1, "IDC_GIVENCOMBO", optionfields::Shown::ComboIndex},
    {&MEquationsParabolaZPCOptionValues::orientation, 0, kOrientationCount - 1, "IDC_UPDOWN",
     optionfields::Shown::RadioIndex},
    {&MEquationsParabolaZPCOptionValues::notation, 0, kNotationCount - 1, "IDC_NOTATIONY",
     optionfields::Shown::RadioIndex},
    {&MEquationsParabolaZPCOptionValues::equationForm, 0, kFormCount - 1, "IDC_STANDARD",
     optionfields::Shown::RadioIndex},
}};
static_assert(optionfields::wellFormed(MEquationsParabolaZPCOptionValues::kFields));

const std::array<const char*, MEquationsParabolaZPCOptionValues::kGivenCount>&
MEquationsParabolaZPCOptions::givenTexts()
{
    return parabolaEqPanel::kParabolaEqGivenTexts;
}

const std::array<const char*, MEquationsParabolaZPCOptionValues::kFormCount>&
MEquationsParabolaZPCOptions::formButtons()
{
    return parabolaEqPanel::kParabolaFormButtonNames;
}

MEquationsParabolaZPCOptions::MEquationsParabolaZPCOptions(QWidget* parent)
    : ConicPanel(parent)
{
    // The controls must exist before record can find them by name, and the list must be filled
    // before its index is set, as the index refers to an item.
    makeForm(this, &buildOvForm);
    for (const char* text : parabolaEqPanel::kParabolaEqGivenTexts)
        record("IDC_GIVENCOMBO")->addItem(parabolaEqPanel::parabolaEqTr(text));
    record("IDC_GIVENCOMBO")->setCurrentIndexSilently(given);
    setupStandardWidgets();
}

void MEquationsParabolaZPCOptions::buildOvForm(OvForm& form)
{
    using namespace parabolaEqPanel;
    using panelframe::addOvChild;
    // Builds the tree of plain form objects. The object names have to match those in setupUi and
    // in the field table, because the fields and updateControls reach the controls by name.
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kParabolaEqContext, kParabolaEqTitle);
    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), parabolaEqTr("Options"));
    OvWidget* column = options->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_Options")));
    addOvChild(column, new OvLabel(QStringLiteral("label_5")), parabolaEqTr("Given:"));
    addOvChild(column, new OvComboBox(QStringLiteral("IDC_GIVENCOMBO")));
    OvWidget* row = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout_Groups")));
    OvWidget* orientation = addOvChild(row, new OvGroupBox(QStringLiteral("groupBox_Orientation")),
                                       parabolaEqTr("Orientation"));
    panelframe::addOvRadios(form, orientation, kParabolaOrientationButtons, "buttonGroup5", kParabolaEqContext);
    OvWidget* side = row->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_Notation")));
    OvWidget* notation =
        addOvChild(side, new OvGroupBox(QStringLiteral("groupBox_Notation")), parabolaEqTr("Notation"));
    panelframe::addOvRadios(form, notation, kParabolaNotationButtons, "buttonGroup6", kParabolaEqContext);
    OvWidget* formBox = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Write_the_equation_in")),
                                   parabolaEqTr("Write the equation in"));
    panelframe::addOvRadios(form, formBox, kParabolaFormButtons, "buttonGroup7", kParabolaEqContext);
    panelframe::buildOvRightPane(frame);
}

void MEquationsParabolaZPCOptions::setupUi(QWidget* panel)
{
    using namespace parabolaEqPanel;
    using panelframe::named;
    // Builds the same form from Qt widgets. Captions are left out here and filled in by
    // retranslateUi at the end; the list of given kinds gets its items in the constructor.
    const panelframe::Panes frame = panelframe::setupFrame(panel, kParabolaEqContext, QSize(1016, 562));
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* column = named(new QVBoxLayout(options), "verticalLayout_Options");
    column->addWidget(named(new QLabel(options), "label_5"));
    column->addWidget(named(new QComboBox(options), "IDC_GIVENCOMBO"));
    // Created without a parent; adding it to the column further down hands it over to that layout.
    auto* row = named(new QHBoxLayout, "horizontalLayout_Groups");
    row->addWidget(panelframe::addRadioColumn(panel, options, "groupBox_Orientation", "verticalLayout_Orientation",
                                              kParabolaOrientationButtons, "buttonGroup5"));
    auto* side = named(new QVBoxLayout, "verticalLayout_Notation");
    side->addWidget(panelframe::addRadioColumn(panel, options, "groupBox_Notation", "verticalLayout_NotationButtons",
                                               kParabolaNotationButtons, "buttonGroup6"));
    // Takes up the spare height below the notation box, which has fewer buttons than the
    // orientation box beside it.
    side->addStretch();
    row->addLayout(side);
    row->addStretch();
    column->addLayout(row);
    frame.left->addWidget(options);
    frame.left->addWidget(panelframe::addRadioColumn(panel, panel, "groupBox_Write_the_equation_in",
                                                     "verticalLayout_Form", kParabolaFormButtons, "buttonGroup7"));
    frame.left->addStretch();
    panelframe::setupRightPane(panel, frame, QSize(450, 375));

    // Both calls need the finished widgets: the texts are set by object name, and Qt connects
    // slots by the names of the child objects that exist at that moment.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MEquationsParabolaZPCOptions::retranslateUi(QWidget* panel)
{
    using namespace parabolaEqPanel;
    // Sets texts and nothing else, so it can be run again after a change of language. The items of
    // the given list are not refreshed here.
    panelframe::retranslateFrame(panel, kParabolaEqContext, kParabolaEqTitle);
    panelframe::setTexts(panel, kParabolaEqContext, kParabolaEqTexts);
    panelframe::setTexts(panel, kParabolaEqContext, kParabolaOrientationButtons);
    panelframe::setTexts(panel, kParabolaEqContext, kParabolaNotationButtons);
    panelframe::setTexts(panel, kParabolaEqContext, kParabolaFormButtons);
}

void MEquationsParabolaZPCOptions::updateControls()
{
    // Brings the fields up to date with the controls first, since the rules below decide by the
    // fields.
    updateData(true);
    // Remembered so that a moved selection can be told from an unchanged one at the end, where it
    // decides whether the controls are rewritten.
    const int formBefore = equationForm;
    // An equation given in one form is not asked for in the same form: the
    // form's button is disabled and a selection of it moves to a neighbour.
    for (int k = 0; k < kFormCount; ++k) {
        // Works because the first five kinds and the forms share their numbers. Intercept form
        // given and asked for (2 and 2) moves the answer to 1, vertex form; standard form (0) has
        // no lower neighbour and moves to 1. For kinds from 5 up all five buttons are enabled.
        OvWidget* button = record(parabolaEqPanel::kParabolaFormButtonNames[k]);
        if (given == k) {
            button->setEnabled(false);
            if (equationForm == k)
                equationForm = k == 0 ? 1 : k - 1;
        } else {
            button->setEnabled(true);
        }
    }
    // The transformational and general forms are not solved for one
    // variable, so they have no function notation.
    const bool noNotation = given == TransformationalEquation || given == GeneralEquation
        || equationForm == Transformational || equationForm == GeneralConic;
    if (noNotation) {
        // The choice goes back to "y = ..." before its buttons are disabled, so f(x) cannot remain
        // selected where the user is unable to change it.
        notation = 0;
        updateData(false);
    }
    for (const char* name : {"groupBox_Notation", "IDC_NOTATIONY", "IDC_NOTATIONFX"})
        record(name)->setEnabled(!noNotation);
    // Needed when the form moved but notation is still allowed, as the write above did not happen
    // then.
    if (equationForm != formBefore)
        updateData(false);
    updateData(true);
}

void MEquationsParabolaZPCOptions::applyPreset(MEquationsParabolaZPCOptions& panel, int level)
{
    using namespace parabolaEqPanel;
    // The level indexes the array directly, so it has to be 0, 1 or 2. The preset sets the fields
    // alone; neither the controls nor the rules of updateControls are touched here.
    const std::array presets = {kParabolaEqEasy, kParabolaEqMedium, kParabolaEqHard};
    applyParabolaEqPreset(panel, presets[size_t(level)]);
}
