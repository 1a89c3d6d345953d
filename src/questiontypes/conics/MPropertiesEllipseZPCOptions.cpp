/*
 * Defines the ellipse options and their panel: the table that ties each saved option to its range
 * and widget, two builders of the same form, the presets and the rules that keep the choices
 * consistent. buildOvForm makes the Ov widgets and setupUi the Qt ones, and both take their check
 * boxes from kEllipsePropsChecks. Widgets are matched by object name, so the strings in the field
 * table, the builders and the text tables have to agree. After a change, updateControls reads the
 * widgets into the members, repairs combinations that make no sense and reads them again.
 */
#include "questiontypes/conics/MPropertiesEllipseZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QVBoxLayout>

namespace ellipsePropsPanel {

using EllipsePropsPanel = MPropertiesEllipseZPCOptions;
using EPValues = MPropertiesEllipseZPCOptionValues;

const char* const kEllipsePropsContext = "MPropertiesEllipseZPCOptions";
const char* const kEllipsePropsTitle = "Properties of Ellipses";

// Qt returns the source text itself when no translation is found, so the English strings in the
// tables double as keys and as the fallback.
QString ellipsePropsTr(const char* text)
{
    return QCoreApplication::translate(kEllipsePropsContext, text);
}

// Nothing here refers to this object again; it exists for its constructor, which runs during
// static initialisation and receives the panel's hooks and form functions under the context name.
const MFormHooksSetter kEllipsePropsHooksSetter(kEllipsePropsContext, panelframe::formHooks<EllipsePropsPanel>(),
                                                &panelframe::createQtForm<EllipsePropsPanel>, &freeQtFormObject);

// The order is that of GivenForm, because the option is stored as the index of the chosen button.
// Swapping two rows would change what a saved 0, 1 or 2 means.
const std::array<panelframe::Control, 3> kEllipseGivenButtons = {{
    {"IDC_STANDARD", "Standard Form"},
    {"IDC_CONICFORM", "General Conic Form"},
    {"IDC_ANY", "Any"},
}};

// The check boxes: object name, text and member, in the order of the data
// exchange.
struct EllipsePropsCheck
{
    const char* name;
    const char* text;
    // A pointer to member lets one table row serve several objects: the builders read it from a
    // default record, and updateControls writes it in the panel itself.
    int EPValues::*member;
};
// Rows are addressed by position through the constants below and kIdentifyGrid, so a row inserted
// in the middle means renumbering them. The object names are repeated in kFields and must match
// letter for letter, "IDC_PROVIDEGAPH" included.
const std::array<EllipsePropsCheck, 12> kEllipsePropsChecks = {{
    {"IDC_ORIGIN", "Center at origin", &EPValues::centerAtOrigin},
    {"IDC_PROVIDEGAPH", "(Provide graph for student)", &EPValues::provideGraph},
    {"IDC_SKETCH", "Sketch a graph", &EPValues::sketchGraph},
    {"IDC_MARKONGRAPH", "(Mark the above on graph)", &EPValues::markOnGraph},
    {"IDC_IDENTIFYVERTEX", "Vertices", &EPValues::vertices},
    {"IDC_IDENTIFYFOCUS", "Foci", &EPValues::foci},
    {"IDC_COVERTICES", "Co-vertices", &EPValues::coVertices},
    {"IDC_CENTER", "Center", &EPValues::center},
    {"IDC_MAJORAXIS", "Length of major axis", &EPValues::majorAxis},
    {"IDC_MINORAXIS", "Length of minor axis", &EPValues::minorAxis},
    {"IDC_IDENTIFYLENGTHOFLATUSRECTUM", "Length of latus rectum", &EPValues::latusRectum},
    {"IDC_ECCENTRICITY", "Eccentricity", &EPValues::eccentricity},
}};
constexpr size_t kOriginCheck = 0;
constexpr size_t kProvideCheck = 1;
constexpr size_t kSketchCheck = 2;
constexpr size_t kMarkCheck = 3;
// The identify grid, row by row: left column then right column.
constexpr std::array<size_t, 8> kIdentifyGrid = {7, 8, 4, 9, 6, 10, 5, 11};

const std::array<panelframe::Control, 4> kEllipsePropsTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Given_Equation", "Given Equation"},
    {"groupBox_Student_has_to", "Student has to"},
    {"label_2", "Identify the..."},
}};

// The members a preset sets: given form, centre at origin, blank plane,
// sketch, marks, then the eight identify fields in saved order (vertices,
// foci, co-vertices, centre, major, minor, latus rectum, eccentricity).
struct EllipsePropsPreset
{
    int givenForm;
    int atOrigin;
    int provide;
    int sketch;
    int mark;
    std::array<int, 8> identify;
};
// The three presets already satisfy the rules of updateControls: each asks for something, and the
// blank plane is on only together with the sketch. This one asks for the sketch alone.
constexpr EllipsePropsPreset kEllipsePropsEasy = {EPValues::StandardForm, 1, 1, 1, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
constexpr EllipsePropsPreset kEllipsePropsMedium = {EPValues::GeneralForm, 0, 1, 1, 0, {1, 1, 1, 1, 0, 0, 0, 0}};
// Asks for the two axis lengths, the latus rectum and the eccentricity. None of these is a point
// and nothing is sketched, so plane and marks are off.
constexpr EllipsePropsPreset kEllipsePropsHard = {EPValues::AnyForm, 0, 0, 0, 0, {0, 0, 0, 0, 1, 1, 1, 1}};

// Sets every option except multipleChoice, so changing the level keeps the chosen kind of answer.
void applyEllipsePropsPreset(EllipsePropsPanel& panel, const EllipsePropsPreset& preset)
{
    panel.givenEquationForm = preset.givenForm;
    panel.centerAtOrigin = preset.atOrigin;
    panel.provideGraph = preset.provide;
    panel.sketchGraph = preset.sketch;
    panel.markOnGraph = preset.mark;
    // Saved order, with foci before co-vertices. properties() lists them the other way round, so
    // the two orders cannot be exchanged.
    const std::array<int*, 8> identify = {&panel.vertices,  &panel.foci,      &panel.coVertices,  &panel.center,
                                          &panel.majorAxis, &panel.minorAxis, &panel.latusRectum, &panel.eccentricity};
    for (size_t i = 0; i < identify.size(); ++i)
        *identify[i] = preset.identify[i];
}

} // namespace ellipsePropsPanel

// Each row gives the member, its lowest and highest value, the widget's name and the way the
// widget shows it. The row order is the saved order, so moving a row would make existing records
// load into the wrong options. A radio row names the first button of its group, as IDC_STANDARD
// does for the values 0 to 2.
constexpr optionfields::Table<MPropertiesEllipseZPCOptionValues, MPropertiesEllipseZPCOptionValues::kOptionCount>
    MPropertiesEllipseZPCOptionValues::kFields = {{
    {&MPropertiesEllipseZPCOptionValues::multipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MPropertiesEllipseZPCOptionValues::givenEquationForm, 0, kGivenFormCount - 1, "IDC_STANDARD",
     optionfields::Shown::RadioIndex},
    {&MPropertiesEllipseZPCOptionValues::centerAtOrigin, 0, 1, "IDC_ORIGIN", optionfields::Shown::CheckInt},
    {&MPropertiesEllipseZPCOptionValues::provideGraph, 0, 1, "IDC_PROVIDEGAPH", optionfields::Shown::CheckInt},
    {&MPropertiesEllipseZPCOptionValues::sketchGraph, 0, 1, "IDC_SKETCH", optionfields::Shown::CheckInt},
    {&MPropertiesEllipseZPCOptionValues::markOnGraph, 0, 1, "IDC_MARKONGRAPH", optionfields::Shown::CheckInt},
    {&MPropertiesEllipseZPCOptionValues::vertices, 0, 1, "IDC_IDENTIFYVERTEX", optionfields::Shown::CheckInt},
    {&MPropertiesEllipseZPCOptionValues::foci, 0, 1, "IDC_IDENTIFYFOCUS", optionfields::Shown::CheckInt},
    {&MPropertiesEllipseZPCOptionValues::coVertices, 0, 1, "IDC_COVERTICES", optionfields::Shown::CheckInt},
    {&MPropertiesEllipseZPCOptionValues::center, 0, 1, "IDC_CENTER", optionfields::Shown::CheckInt},
    {&MPropertiesEllipseZPCOptionValues::majorAxis, 0, 1, "IDC_MAJORAXIS", optionfields::Shown::CheckInt},
    {&MPropertiesEllipseZPCOptionValues::minorAxis, 0, 1, "IDC_MINORAXIS", optionfields::Shown::CheckInt},
    {&MPropertiesEllipseZPCOptionValues::latusRectum, 0, 1, "IDC_IDENTIFYLENGTHOFLATUSRECTUM",
     optionfields::Shown::CheckInt},
    {&MPropertiesEllipseZPCOptionValues::eccentricity, 0, 1, "IDC_ECCENTRICITY", optionfields::Shown::CheckInt},
}};
// Checked at compile time, so a table that breaks the rules of wellFormed stops the build.
static_assert(optionfields::wellFormed(MPropertiesEllipseZPCOptionValues::kFields));

// The generator uses the position in this array to pick a property's name, so the order has to
// match its name table.
std::array<int, MPropertiesEllipseZPCOptionValues::kPropertyKinds> MPropertiesEllipseZPCOptionValues::properties() const
{
    return {center, vertices, coVertices, foci, majorAxis, minorAxis, latusRectum, eccentricity};
}

int MPropertiesEllipseZPCOptionValues::propertyCount() const
{
    int count = 0;
    // Counts the flags that are not 0 instead of adding them up, so a flag of any other value
    // still counts once. The medium preset gives 4.
    for (int asked : properties())
        count += asked != 0 ? 1 : 0;
    return count;
}

MPropertiesEllipseZPCOptions::MPropertiesEllipseZPCOptions(QWidget* parent)
    : ConicPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Builds the same boxes and groups as setupUi under the same object names, with the texts set at
// once. updateControls later finds the boxes by these names.
void MPropertiesEllipseZPCOptions::buildOvForm(OvForm& form)
{
    using namespace ellipsePropsPanel;
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kEllipsePropsContext, kEllipsePropsTitle);
    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), ellipsePropsTr("Options"));
    OvWidget* column = options->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_Options")));
    OvWidget* given = addOvChild(column, new OvGroupBox(QStringLiteral("groupBox_Given_Equation")),
                                 ellipsePropsTr("Given Equation"));
    panelframe::addOvRadios(form, given, kEllipseGivenButtons, "buttonGroup2", kEllipsePropsContext);
    const auto check = [&](OvWidget* parent, size_t index) {
        const EllipsePropsCheck& c = kEllipsePropsChecks[index];
        OvWidget* box = addOvChild(parent, new OvCheckBox(QLatin1String(c.name)), ellipsePropsTr(c.text));
        // The defaults of the record.
        EPValues defaults;
        // Taken from a fresh record, so the boxes start as the options do: sketch, blank plane,
        // vertices and foci ticked, the others clear.
        box->m_checked = defaults.*c.member != 0;
    };
    check(column, kOriginCheck);
    OvWidget* student = addOvChild(column, new OvGroupBox(QStringLiteral("groupBox_Student_has_to")),
                                   ellipsePropsTr("Student has to"));
    check(student, kSketchCheck);
    check(student, kProvideCheck);
    addOvChild(student, new OvLabel(QStringLiteral("label_2")), ellipsePropsTr("Identify the..."));
    for (size_t index : kIdentifyGrid)
        check(student, index);
    // Added after the identify boxes, because its text speaks of "the above".
    check(student, kMarkCheck);
    panelframe::buildOvRightPane(frame);
}

// Creates and names the widgets but gives them no texts; the call to retranslateUi near the end
// does that.
void MPropertiesEllipseZPCOptions::setupUi(QWidget* panel)
{
    using namespace ellipsePropsPanel;
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kEllipsePropsContext, QSize(897, 642));
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* column = named(new QVBoxLayout(options), "verticalLayout_Options");
    column->addWidget(panelframe::addRadioColumn(panel, options, "groupBox_Given_Equation", "verticalLayout_Given",
                                                 kEllipseGivenButtons, "buttonGroup2"));
    const EPValues defaults;
    const auto box = [&defaults](QWidget* parent, size_t index) {
        auto* b = panelframe::named(new QCheckBox(parent), kEllipsePropsChecks[index].name);
        b->setChecked(defaults.*kEllipsePropsChecks[index].member != 0);
        return b;
    };
    column->addWidget(box(options, kOriginCheck));
    auto* student = named(new QGroupBox(options), "groupBox_Student_has_to");
    auto* studentLayout = named(new QVBoxLayout(student), "verticalLayout_Student");
    auto* sketchRow = named(new QHBoxLayout, "horizontalLayout_Sketch");
    sketchRow->setSpacing(24);
    sketchRow->addWidget(box(student, kSketchCheck));
    sketchRow->addWidget(box(student, kProvideCheck));
    sketchRow->addStretch();
    // The row was created without a parent. addLayout makes it a child of studentLayout, which
    // then owns it.
    studentLayout->addLayout(sketchRow);
    studentLayout->addWidget(named(new QLabel(student), "label_2"));
    auto* grid = named(new QGridLayout, "gridLayout_Identify");
    grid->setContentsMargins(20, 0, 0, 0);
    // Two boxes to a row: i = 3 holds entry 9, the minor axis, and lands in row 1, column 1.
    for (size_t i = 0; i < kIdentifyGrid.size(); ++i)
        grid->addWidget(box(student, kIdentifyGrid[i]), int(i / 2), int(i % 2));
    // The eight identify boxes fill rows 0 to 3, so this one takes row 4 and spans both columns.
    grid->addWidget(box(student, kMarkCheck), 4, 0, 1, 2);
    studentLayout->addLayout(grid);
    column->addWidget(student);
    column->addStretch();
    frame.left->addWidget(options);
    frame.left->addStretch();
    panelframe::setupRightPane(panel, frame, QSize(450, 575));

    // Both calls find widgets by object name, so every widget has to be created and named before
    // them.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Only sets texts, so it can run again after a change of language without disturbing what is
// ticked.
void MPropertiesEllipseZPCOptions::retranslateUi(QWidget* panel)
{
    using namespace ellipsePropsPanel;
    panelframe::retranslateFrame(panel, kEllipsePropsContext, kEllipsePropsTitle);
    panelframe::setTexts(panel, kEllipsePropsContext, kEllipsePropsTexts);
    panelframe::setTexts(panel, kEllipsePropsContext, kEllipseGivenButtons);
    for (const EllipsePropsCheck& check : kEllipsePropsChecks)
        panelframe::setText(panel, check.name, ellipsePropsTr(check.text));
}

void MPropertiesEllipseZPCOptions::updateControls()
{
    using namespace ellipsePropsPanel;
    updateData(true);
    // Comes before the two allow calls because they depend on sketchGraph. Unticking the last
    // request therefore turns the sketch back on, and the blank plane stays available.
    if (!sketchGraph && propertyCount() == 0) {
        sketchGraph = 1;
        // Member and box change together: the rules below read the member, and the final
        // updateData would bring back 0 from a box left clear.
        record(kEllipsePropsChecks[kSketchCheck].name)->setChecked(true);
    }
    // Switching a box off also clears it, so a greyed box never keeps a hidden 1. Switching it on
    // does not bring the tick back: turning the sketch off and on again leaves the blank plane
    // unticked.
    const auto allow = [this](size_t index, bool enabled) {
        OvWidget* box = record(kEllipsePropsChecks[index].name);
        if (!enabled) {
            this->*kEllipsePropsChecks[index].member = 0;
            box->setChecked(false);
        }
        box->setEnabled(enabled);
    };
    // A sketch that asks only for the major axis has no point to mark, so the marks are cleared
    // and greyed there too.
    allow(kMarkCheck, sketchGraph != 0 && asksPoints());
    allow(kProvideCheck, sketchGraph != 0);
    // Reads the repaired boxes back.
    updateData(true);
}

// The level is used directly as an index, so it has to be 0, 1 or 2. Only the members change here,
// not the widgets.
void MPropertiesEllipseZPCOptions::applyPreset(MPropertiesEllipseZPCOptions& panel, int level)
{
    using namespace ellipsePropsPanel;
    const std::array presets = {kEllipsePropsEasy, kEllipsePropsMedium, kEllipsePropsHard};
    applyEllipsePropsPreset(panel, presets[size_t(level)]);
}
