/*
 * Lays out the option panel for hyperbola property questions twice from shared tables, once as an
 * OvForm tree and once as Qt widgets, and ties its controls to int options. Object names are the
 * link: both builders name the controls from the tables, while kFields, record() and the text
 * setters refer to them by those same names. updateControls reads the controls into the members,
 * repairs combinations that cannot stand together and reads them again. Presets take the other
 * direction and write the members only.
 */
#include "questiontypes/conics/MPropertiesHyperbolasZPCOptions.h"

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

namespace hyperbolaPropsPanel {

using HyperbolaPropsPanel = MPropertiesHyperbolasZPCOptions;
using HPValues = MPropertiesHyperbolasZPCOptionValues;

// Serves both as the translation context and as the name handed to the form hooks, so changing it
// affects the lookup of texts as well as the hooks.
const char* const kHyperbolaPropsContext = "MPropertiesHyperbolasZPCOptions";
const char* const kHyperbolaPropsTitle = "Properties of Hyperbolas";

// The tables hold plain untranslated text, and the lookup happens at each call, so a later call
// follows a change of language. A text without a translation comes back as it was written.
QString hyperbolaPropsTr(const char* text)
{
    return QCoreApplication::translate(kHyperbolaPropsContext, text);
}

// A namespace-scope object, so its constructor runs during static initialisation and no call is
// needed to set the hooks. The context string it takes is a constant and is ready by then.
const MFormHooksSetter kHyperbolaPropsHooksSetter(kHyperbolaPropsContext, panelframe::formHooks<HyperbolaPropsPanel>(),
                                                  &panelframe::createQtForm<HyperbolaPropsPanel>, &freeQtFormObject);

// The order carries meaning: kFields exchanges equationForm as a radio index starting at
// IDC_STANDARD, so 1 selects General Conic Form. Reordering the rows would change what a stored
// number selects.
const std::array<panelframe::Control, 3> kHyperbolaGivenButtons = {{
    {"IDC_STANDARD", "Standard Form"},
    {"IDC_CONICFORM", "General Conic Form"},
    {"IDC_ANY", "Any"},
}};

// Ordered by value in the same way for orientation, starting at IDC_UPDOWN: 0 is up / down, 1 is
// left / right and 2 is either.
const std::array<panelframe::Control, 3> kHyperbolaOrientationButtons = {{
    {"IDC_UPDOWN", "Opens up / down"},
    {"IDC_LEFTRIGHT", "Opens left / right"},
    {"IDC_EITHER", "Either"},
}};

// The check boxes: object name, text, member and the place in their grid
// (the first grid holds the sketch's boxes, the second the properties), in
// the order of the data exchange.
struct HyperbolaPropsCheck
{
    // Must equal the control name that kFields gives for the same member, since updateControls
    // finds the box by this name while the data exchange goes by the other table.
    const char* name;
    const char* text;
    // A pointer to member lets one loop or lambda read the default of a box, or clear its option,
    // without a case for each option.
    int HPValues::*member;
    int grid;
    // Row and column place the box in the Qt grid; buildOvForm does not read them and goes by the
    // grid order lists instead.
    int row;
    int column;
};
// For the centre box, which stands in the Options group under the radio buttons; its row and
// column are not used for placing it.
constexpr int kNoGrid = -1;
constexpr int kSketchGrid = 0;
constexpr int kIdentifyGrid = 1;
// Rows are addressed by position from the index constants and grid order lists below, so a row
// inserted in the middle means renumbering those after it.
const std::array<HyperbolaPropsCheck, 13> kHyperbolaPropsChecks = {{
    {"IDC_ORIGIN", "Center at origin", &HPValues::centerAtOrigin, kNoGrid, 0, 0},
    {"IDC_PROVIDEGAPH", "(Provide graph for student)", &HPValues::provideGraph, kSketchGrid, 0, 1},
    {"IDC_SKETCH", "Sketch a graph", &HPValues::sketchGraph, kSketchGrid, 0, 0},
    {"IDC_MARKUP", "Draw central rectangle and asymptotes", &HPValues::drawCentralRectangle, kSketchGrid, 1, 1},
    {"IDC_IDENTIFYVERTEX", "Vertices", &HPValues::identifyVertices, kIdentifyGrid, 0, 0},
    {"IDC_IDENTIFYFOCUS", "Foci", &HPValues::identifyFoci, kIdentifyGrid, 1, 0},
    {"IDC_ASYMPTOTES", "Asymptotes", &HPValues::identifyAsymptotes, kIdentifyGrid, 2, 0},
    {"IDC_IDENTIFYDIRECTION", "Direction of opening", &HPValues::identifyDirection, kIdentifyGrid, 0, 1},
    {"IDC_CONJUGATEAXIS", "Length of conjugate axis", &HPValues::identifyConjugateAxis, kIdentifyGrid, 2, 1},
    {"IDC_TRANSVERSEAXIS", "Length of transverse axis", &HPValues::identifyTransverseAxis, kIdentifyGrid, 1, 1},
    {"IDC_IDENTIFYLENGTHOFLATUSRECTUM", "Length of latus rectum", &HPValues::identifyLatusRectum, kIdentifyGrid, 3,
     1},
    {"IDC_ECCENTRICITY", "Eccentricity", &HPValues::identifyEccentricity, kIdentifyGrid, 4, 1},
    {"IDC_MARKONGRAPH", "(Mark the above on graph)", &HPValues::markOnGraph, kIdentifyGrid, 3, 0},
}};
// Positions in kHyperbolaPropsChecks, which have to move with its rows; the marks box, for
// example, is 12, the last of thirteen.
constexpr size_t kOriginCheck = 0;
constexpr size_t kProvideCheck = 1;
constexpr size_t kSketchCheck = 2;
constexpr size_t kMarkupCheck = 3;
constexpr size_t kMarkCheck = 12;
// The records of each grid in the order the panel lists them, row by row.
constexpr std::array<size_t, 3> kSketchGridOrder = {kSketchCheck, kProvideCheck, kMarkupCheck};
// Follows the table's row and column values: 4 (vertices) at 0,0, then 7 (direction) at 0,1, 5
// (foci) at 1,0, 9 (transverse axis) at 1,1 and so on. Row 4 holds eccentricity alone, in the
// second column. As the Qt boxes are created in this order too, it also sets their default tab
// order.
constexpr std::array<size_t, 9> kIdentifyGridOrder = {4, 7, 5, 9, 6, 8, 12, 10, 11};

const std::array<panelframe::Control, 5> kHyperbolaPropsTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Given_Equation", "Given Equation"},
    {"groupBox_Orientation", "Orientation"},
    {"groupBox_Student_has_to", "Student has to"},
    {"label_16", "Identify the..."},
}};

// The fifteen values a preset sets (all but the answer format): given
// form, orientation, centre at origin, blank plane, central rectangle,
// sketch, then the eight identify fields in saved order (vertices, foci,
// asymptotes, direction, conjugate, transverse, latus rectum,
// eccentricity) and the marks.
struct HyperbolaPropsPreset
{
    // The presets are filled by position, and this order is not that of kFields: here the
    // rectangle comes before the sketch, there the sketch comes first.
    int givenForm;
    int orientation;
    int atOrigin;
    int provide;
    int rectangle;
    int sketch;
    std::array<int, 8> identify;
    int mark;
};
// Identifies nothing, which is allowed because the sketch is asked; with the sketch at 0 as well,
// updateControls would turn it back on.
constexpr HyperbolaPropsPreset kHyperbolaPropsEasy = {
    HPValues::StandardForm, HPValues::EitherWay, 1, 1, 1, 1, {0, 0, 0, 0, 0, 0, 0, 0}, 0};
// Asks for vertices and foci beside the sketch, but leaves them unmarked on the graph.
constexpr HyperbolaPropsPreset kHyperbolaPropsMedium = {
    HPValues::GeneralForm, HPValues::EitherWay, 0, 1, 1, 1, {1, 1, 0, 0, 0, 0, 0, 0}, 0};
// Asks for five properties (asymptotes, both axis lengths, latus rectum and eccentricity) and no
// sketch. The blank plane and rectangle are 0 to agree with that, as updateControls clears them
// when there is no sketch.
constexpr HyperbolaPropsPreset kHyperbolaPropsHard = {
    HPValues::AnyForm, HPValues::EitherWay, 0, 0, 0, 0, {0, 0, 1, 0, 1, 1, 1, 1}, 0};

// Sets members and touches no control. They have to be shown in the controls before updateControls
// next runs, because that starts by reading the controls and would overwrite the preset with the
// old ticks.
void applyHyperbolaPropsPreset(HyperbolaPropsPanel& panel, const HyperbolaPropsPreset& preset)
{
    panel.equationForm = preset.givenForm;
    panel.orientation = preset.orientation;
    panel.centerAtOrigin = preset.atOrigin;
    panel.provideGraph = preset.provide;
    panel.drawCentralRectangle = preset.rectangle;
    panel.sketchGraph = preset.sketch;
    // Paired by index with the preset's identify array, so the order here must stay the saved one:
    // entry 4 is the conjugate axis and 5 the transverse axis.
    const std::array<int*, 8> identify = {&panel.identifyVertices,      &panel.identifyFoci,
                                          &panel.identifyAsymptotes,    &panel.identifyDirection,
                                          &panel.identifyConjugateAxis, &panel.identifyTransverseAxis,
                                          &panel.identifyLatusRectum,   &panel.identifyEccentricity};
    for (size_t i = 0; i < identify.size(); ++i)
        *identify[i] = preset.identify[i];
    panel.markOnGraph = preset.mark;
}

} // namespace hyperbolaPropsPanel

// The rows stand in the order of the sixteen saved ints, so moving one changes how existing
// records are read. Each row gives the lowest and highest value; for the radio groups the highest
// is the count less one, and the control named is the first button of the group.
constexpr optionfields::Table<MPropertiesHyperbolasZPCOptionValues, MPropertiesHyperbolasZPCOptionValues::kOptionCount>
    MPropertiesHyperbolasZPCOptionValues::kFields = {{
    {&MPropertiesHyperbolasZPCOptionValues::multipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MPropertiesHyperbolasZPCOptionValues::equationForm, 0, kGivenFormCount - 1, "IDC_STANDARD",
     optionfields::Shown::RadioIndex},
    {&MPropertiesHyperbolasZPCOptionValues::orientation, 0, kOrientationCount - 1, "IDC_UPDOWN",
     optionfields::Shown::RadioIndex},
    {&MPropertiesHyperbolasZPCOptionValues::centerAtOrigin, 0, 1, "IDC_ORIGIN", optionfields::Shown::CheckInt},
    {&MPropertiesHyperbolasZPCOptionValues::provideGraph, 0, 1, "IDC_PROVIDEGAPH", optionfields::Shown::CheckInt},
    {&MPropertiesHyperbolasZPCOptionValues::sketchGraph, 0, 1, "IDC_SKETCH", optionfields::Shown::CheckInt},
    {&MPropertiesHyperbolasZPCOptionValues::drawCentralRectangle, 0, 1, "IDC_MARKUP", optionfields::Shown::CheckInt},
    {&MPropertiesHyperbolasZPCOptionValues::identifyVertices, 0, 1, "IDC_IDENTIFYVERTEX",
     optionfields::Shown::CheckInt},
    {&MPropertiesHyperbolasZPCOptionValues::identifyFoci, 0, 1, "IDC_IDENTIFYFOCUS", optionfields::Shown::CheckInt},
    {&MPropertiesHyperbolasZPCOptionValues::identifyAsymptotes, 0, 1, "IDC_ASYMPTOTES", optionfields::Shown::CheckInt},
    {&MPropertiesHyperbolasZPCOptionValues::identifyDirection, 0, 1, "IDC_IDENTIFYDIRECTION",
     optionfields::Shown::CheckInt},
    {&MPropertiesHyperbolasZPCOptionValues::identifyConjugateAxis, 0, 1, "IDC_CONJUGATEAXIS",
     optionfields::Shown::CheckInt},
    {&MPropertiesHyperbolasZPCOptionValues::identifyTransverseAxis, 0, 1, "IDC_TRANSVERSEAXIS",
     optionfields::Shown::CheckInt},
    {&MPropertiesHyperbolasZPCOptionValues::identifyLatusRectum, 0, 1, "IDC_IDENTIFYLENGTHOFLATUSRECTUM",
     optionfields::Shown::CheckInt},
    {&MPropertiesHyperbolasZPCOptionValues::identifyEccentricity, 0, 1, "IDC_ECCENTRICITY",
     optionfields::Shown::CheckInt},
    {&MPropertiesHyperbolasZPCOptionValues::markOnGraph, 0, 1, "IDC_MARKONGRAPH", optionfields::Shown::CheckInt},
}};
// Evaluated while compiling, so a table that fails the check stops the build instead of failing at
// run time.
static_assert(optionfields::wellFormed(MPropertiesHyperbolasZPCOptionValues::kFields));

// Puts the transverse axis before the conjugate one, the reverse of kFields and the presets, so
// index 4 means something different here. The result is a copy of the flags and does not follow
// later changes.
std::array<int, MPropertiesHyperbolasZPCOptionValues::kPropertyKinds>
MPropertiesHyperbolasZPCOptionValues::properties() const
{
    return {identifyVertices,       identifyFoci,          identifyAsymptotes,  identifyDirection,
            identifyTransverseAxis, identifyConjugateAxis, identifyLatusRectum, identifyEccentricity};
}

// Counts the eight identify flags only; the sketch and the marks are left out, so 0 can still be a
// valid question when a sketch is asked. The hard preset gives 5.
int MPropertiesHyperbolasZPCOptionValues::propertyCount() const
{
    int count = 0;
    for (int asked : properties())
        count += asked != 0 ? 1 : 0;
    return count;
}

MPropertiesHyperbolasZPCOptions::MPropertiesHyperbolasZPCOptions(QWidget* parent)
    : ConicPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Repeats the nesting and object names of setupUi, so a control added to one builder belongs in
// the other as well.
void MPropertiesHyperbolasZPCOptions::buildOvForm(OvForm& form)
{
    using namespace hyperbolaPropsPanel;
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kHyperbolaPropsContext, kHyperbolaPropsTitle);
    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), hyperbolaPropsTr("Options"));
    OvWidget* column = options->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_4")));
    OvWidget* row = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout")));
    OvWidget* given = addOvChild(row, new OvGroupBox(QStringLiteral("groupBox_Given_Equation")),
                                 hyperbolaPropsTr("Given Equation"));
    panelframe::addOvRadios(form, given, kHyperbolaGivenButtons, "buttonGroup27", kHyperbolaPropsContext);
    OvWidget* orientation = addOvChild(row, new OvGroupBox(QStringLiteral("groupBox_Orientation")),
                                       hyperbolaPropsTr("Orientation"));
    panelframe::addOvRadios(form, orientation, kHyperbolaOrientationButtons, "buttonGroup28",
                            kHyperbolaPropsContext);
    // Both builders take the starting ticks from a default-constructed set of values, which keeps
    // the two forms in the same initial state.
    const HPValues defaults;
    const auto check = [&](OvWidget* parent, size_t index) {
        const HyperbolaPropsCheck& c = kHyperbolaPropsChecks[index];
        OvWidget* box = addOvChild(parent, new OvCheckBox(QLatin1String(c.name)), hyperbolaPropsTr(c.text));
        // Member access binds tighter than the pointer-to-member operator, so this reads the
        // member of defaults that c.member points to.
        box->m_checked = defaults.*c.member != 0;
    };
    check(column, kOriginCheck);
    OvWidget* student = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Student_has_to")),
                                   hyperbolaPropsTr("Student has to"));
    OvWidget* studentColumn =
        student->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout")));
    OvWidget* sketchGrid = studentColumn->addChild(new OvWidget(OvWidget::GridLayout, QStringLiteral("gridLayout_2")));
    // Only the order of the calls is given here, without row or column, which is why the list runs
    // row by row.
    for (size_t index : kSketchGridOrder)
        check(sketchGrid, index);
    addOvChild(studentColumn, new OvLabel(QStringLiteral("label_16")), hyperbolaPropsTr("Identify the..."));
    OvWidget* identifyGrid = studentColumn->addChild(new OvWidget(OvWidget::GridLayout, QStringLiteral("gridLayout")));
    for (size_t index : kIdentifyGridOrder)
        check(identifyGrid, index);
    panelframe::buildOvRightPane(frame);
}

// Creates and names the widgets first and leaves the texts of the tables to retranslateUi at the
// end.
void MPropertiesHyperbolasZPCOptions::setupUi(QWidget* panel)
{
    using namespace hyperbolaPropsPanel;
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kHyperbolaPropsContext, QSize(897, 642));
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* column = named(new QVBoxLayout(options), "verticalLayout_4");
    // Made without a parent; it is taken over when column adds it as a nested layout below.
    auto* row = named(new QHBoxLayout, "horizontalLayout");
    row->setSpacing(12);
    QGroupBox* given = panelframe::addRadioColumn(panel, options, "groupBox_Given_Equation", "verticalLayout_3",
                                                  kHyperbolaGivenButtons, "buttonGroup27");
    QGroupBox* orientation = panelframe::addRadioColumn(panel, options, "groupBox_Orientation", "verticalLayout_2",
                                                        kHyperbolaOrientationButtons, "buttonGroup28");
    for (QGroupBox* box : {given, orientation}) {
        // A group box that has no layout skips the spacing but still goes into the row.
        if (box->layout())
            box->layout()->setSpacing(0);
        row->addWidget(box);
    }
    // Takes up the spare width, so the two groups stay together at the left.
    row->addStretch();
    column->addLayout(row);
    const HPValues defaults;
    const auto box = [&defaults](QWidget* parent, size_t index) {
        auto* b = panelframe::named(new QCheckBox(parent), kHyperbolaPropsChecks[index].name);
        b->setChecked(defaults.*kHyperbolaPropsChecks[index].member != 0);
        return b;
    };
    column->addWidget(box(options, kOriginCheck));

    auto* student = named(new QGroupBox(panel), "groupBox_Student_has_to");
    auto* studentColumn = named(new QVBoxLayout(student), "verticalLayout");
    auto* sketchGrid = named(new QGridLayout, "gridLayout_2");
    sketchGrid->setVerticalSpacing(0);
    auto* identifyGrid = named(new QGridLayout, "gridLayout");
    identifyGrid->setVerticalSpacing(0);
    identifyGrid->setContentsMargins(10, 0, 0, 0);
    // The boxes are children of the group box because a layout cannot be a widget's parent; the
    // grid only positions them and is itself handed to studentColumn further down.
    for (size_t index : kSketchGridOrder) {
        const HyperbolaPropsCheck& c = kHyperbolaPropsChecks[index];
        sketchGrid->addWidget(box(student, index), c.row, c.column);
    }
    for (size_t index : kIdentifyGridOrder) {
        const HyperbolaPropsCheck& c = kHyperbolaPropsChecks[index];
        identifyGrid->addWidget(box(student, index), c.row, c.column);
    }
    studentColumn->addLayout(sketchGrid);
    studentColumn->addWidget(named(new QLabel(student), "label_16"));
    studentColumn->addLayout(identifyGrid);

    frame.left->addWidget(options);
    frame.left->addWidget(student);
    frame.left->addStretch();
    panelframe::setupRightPane(panel, frame, QSize(450, 575));

    // Has to come after all the widgets exist and have their names, since the texts are set by
    // object name.
    retranslateUi(panel);
    // Matches slots named on_object_signal to child widgets by object name, so it too depends on
    // the children being created and named before it.
    QMetaObject::connectSlotsByName(panel);
}

// Sets texts and changes no option or tick, so it can be run again whenever the language changes.
void MPropertiesHyperbolasZPCOptions::retranslateUi(QWidget* panel)
{
    using namespace hyperbolaPropsPanel;
    panelframe::retranslateFrame(panel, kHyperbolaPropsContext, kHyperbolaPropsTitle);
    panelframe::setTexts(panel, kHyperbolaPropsContext, kHyperbolaPropsTexts);
    panelframe::setTexts(panel, kHyperbolaPropsContext, kHyperbolaGivenButtons);
    panelframe::setTexts(panel, kHyperbolaPropsContext, kHyperbolaOrientationButtons);
    for (const HyperbolaPropsCheck& check : kHyperbolaPropsChecks)
        panelframe::setText(panel, check.name, hyperbolaPropsTr(check.text));
}

// The order matters: read the controls, make sure something is asked, then settle the boxes that
// depend on the sketch. Clearing the sketch while Vertices is ticked leaves it off, and the marks,
// blank plane and rectangle are cleared and disabled; clearing it with no property ticked puts it
// straight back on.
void MPropertiesHyperbolasZPCOptions::updateControls()
{
    using namespace hyperbolaPropsPanel;
    updateData(true);
    // Something is always asked.
    if (!sketchGraph && propertyCount() == 0) {
        // Member and box are both set: the checks below read the member, and the closing read
        // would return it to 0 if the box stayed unticked.
        sketchGraph = 1;
        record(kHyperbolaPropsChecks[kSketchCheck].name)->setChecked(true);
    }
    // A box that is not allowed loses its tick as well as being disabled, so a hidden choice
    // cannot linger in the options. Allowing it again enables it but does not bring the old tick
    // back.
    const auto allow = [this](size_t index, bool enabled) {
        OvWidget* box = record(kHyperbolaPropsChecks[index].name);
        if (!enabled) {
            this->*kHyperbolaPropsChecks[index].member = 0;
            box->setChecked(false);
        }
        box->setEnabled(enabled);
    };
    // Marks need a graph to be drawn on, so asking for properties that can be marked is not enough
    // without the sketch.
    allow(kMarkCheck, sketchGraph != 0 && asksMarks());
    allow(kProvideCheck, sketchGraph != 0);
    allow(kMarkupCheck, sketchGraph != 0);
    // Reads the repaired boxes back.
    updateData(true);
}

// The level indexes the array directly and must be 0 for easy, 1 for medium or 2 for hard.
void MPropertiesHyperbolasZPCOptions::applyPreset(MPropertiesHyperbolasZPCOptions& panel, int level)
{
    using namespace hyperbolaPropsPanel;
    const std::array presets = {kHyperbolaPropsEasy, kHyperbolaPropsMedium, kHyperbolaPropsHard};
    applyHyperbolaPropsPreset(panel, presets[size_t(level)]);
}
