/*
 * Builds the options panel of the parabola-properties questions twice from one set of tables:
 * buildOvForm makes a tree of OvWidget records and setupUi the Qt widgets, with the same object
 * names in both. kFields ties each saved option to its control and its range. updateControls reads
 * the controls into the option members, repairs combinations that ask for nothing or do not go
 * together, and sets the records to match. Presets are written straight to the members through
 * optionMembers. A control's name therefore has to agree in the tables, kFields and both builders.
 */
#include "questiontypes/conics/MPropertiesParabolaZPCOptions.h"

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
#include <QSpacerItem>
#include <QVBoxLayout>

namespace parabolaPropsPanel {

using ParabolaPropsPanel = MPropertiesParabolaZPCOptions;
using PPValues = MPropertiesParabolaZPCOptionValues;

const char* const kParabolaPropsContext = "MPropertiesParabolaZPCOptions";
const char* const kParabolaPropsTitle = "Properties of Parabolas";

QString parabolaPropsTr(const char* text)
{
    return QCoreApplication::translate(kParabolaPropsContext, text);
}

const MFormHooksSetter kParabolaPropsHooksSetter(kParabolaPropsContext, panelframe::formHooks<ParabolaPropsPanel>(),
                                                 &panelframe::createQtForm<ParabolaPropsPanel>, &freeQtFormObject);

// The position of a button is the value stored in equationForm: "General Conic Form" is 4 and
// "Any" is 5. The first name is also the one kFields gives for the whole group.
const std::array<panelframe::Control, PPValues::kEquationFormCount> kParabolaPropsFormButtons = {{
    {"IDC_STANDARD", "Standard Form"},
    {"IDC_VERTEXFORM", "Vertex Form"},
    {"IDC_INTERCEPTFORM", "Intercept Form"},
    {"IDC_TRANSFORMATIONAL", "Transformational Form"},
    {"IDC_CONICFORM", "General Conic Form"},
    {"IDC_ANY", "Any"},
}};

// The same rule holds for orientation: 0 up/down, 1 left/right, 2 either. The generator's
// percentages and intercept names are indexed by these values.
const std::array<panelframe::Control, PPValues::kOrientationCount> kParabolaPropsOrientationButtons = {{
    {"IDC_UPDOWN", "Opens up / down"},
    {"IDC_LEFTRIGHT", "Opens left / right"},
    {"IDC_EITHER", "Either"},
}};

const std::array<panelframe::Control, 2> kParabolaPropsNotationButtons = {{
    {"IDC_NOTATIONY", "y = ..."},
    {"IDC_NOTATIONFX", "f(x) = ..."},
}};

// The check boxes: object name, text, member and place in the identify
// grid (row -1: not in it), in the order of the data exchange.
struct ParabolaPropsCheck
{
    const char* name;
    const char* text;
    // A pointer to member rather than a value, so one row can read a default record as well as
    // write the live panel, which derives from the values.
    int PPValues::*member;
    int row;
    int column;
};
// This order differs from the saved one at the end: the marks stand before the hard intercepts
// here and after them in kFields. An index into this table is therefore not an index into the
// saved options.
const std::array<ParabolaPropsCheck, 13> kParabolaPropsChecks = {{
    {"IDC_ORIGIN", "Vertex at origin", &PPValues::vertexAtOrigin, -1, -1},
    {"IDC_PROVIDEGAPH", "(Provide graph for student)", &PPValues::provideGraph, -1, -1},
    {"IDC_SKETCH", "Sketch a graph", &PPValues::sketchGraph, -1, -1},
    {"IDC_IDENTIFYVERTEX", "Vertex", &PPValues::identifyVertex, 0, 0},
    {"IDC_IDENTIFYFOCUS", "Focus", &PPValues::identifyFocus, 1, 0},
    {"IDC_IDENTIFYAOS", "Axis of symmetry", &PPValues::identifyAxisOfSymmetry, 2, 0},
    {"IDC_IDENTIFYDIRECTRIX", "Directrix", &PPValues::identifyDirectrix, 3, 0},
    {"IDC_IDENTIFYMINMAX", "Minimum / Maximum value", &PPValues::identifyMinMax, 0, 1},
    {"IDC_IDENTIFYDIRECTION", "Direction of opening", &PPValues::identifyDirection, 1, 1},
    {"IDC_IDENTIFYLENGTHOFLATUSRECTUM", "Length of latus rectum", &PPValues::identifyLatusRectum, 2, 1},
    {"IDC_IDENTIFYSIDEINTERCEPT", "Intercept (side, easy)", &PPValues::identifySideIntercept, 3, 1},
    {"IDC_MARKONGRAPH", "(Mark the above on graph)", &PPValues::markOnGraph, 4, 0},
    {"IDC_IDENTIFYHARDINTERCEPTS", "Intercept(s) (hard)", &PPValues::identifyHardIntercepts, 4, 1},
}};
// Positions in kParabolaPropsChecks, to be kept in step with it. The first three boxes are placed
// one by one; from kFirstGridCheck on they go into the grid.
constexpr size_t kOriginCheck = 0;
constexpr size_t kProvideCheck = 1;
constexpr size_t kSketchCheck = 2;
constexpr size_t kFirstGridCheck = 3;
constexpr size_t kMarkCheck = 11;

const std::array<panelframe::Control, 6> kParabolaPropsTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Given_Equation", "Given Equation"},
    {"groupBox_Orientation", "Orientation"},
    {"groupBox_Notation", "Notation"},
    {"groupBox_Student_has_to", "Student has to"},
    {"label_6", "Identify the..."},
}};

// The sixteen values a preset sets (all but the answer format), in saved
// order from the equation form to the marks.
using ParabolaPropsPreset = std::array<int, PPValues::kOptionCount - 1>;
// Easy asks for a sketch alone, on a provided plane, of a parabola opening up or down with its
// vertex at the origin.
constexpr ParabolaPropsPreset kParabolaPropsEasy = {PPValues::StandardForm, PPValues::UpDown, 0, 1, 1, 1, 0, 0,
                                                    0, 0, 0, 0, 0, 0, 0, 0};
// Medium lifts both limits and adds three properties to the sketch: vertex, focus and directrix.
constexpr ParabolaPropsPreset kParabolaPropsMedium = {PPValues::StandardForm, PPValues::EitherWay, 0, 0, 1, 1, 1, 1,
                                                      0, 1, 0, 0, 0, 0, 0, 0};
// Hard takes any form and drops the sketch. It asks for four properties: minimum or maximum, latus
// rectum and both kinds of intercept.
constexpr ParabolaPropsPreset kParabolaPropsHard = {PPValues::AnyForm, PPValues::EitherWay, 0, 0, 0, 0, 0, 0,
                                                    0, 0, 1, 0, 1, 1, 1, 0};

// The shift by one skips multipleChoice, so a preset leaves the answer format as it was: preset[0]
// goes to equationForm, preset[15] to markOnGraph. Just the members change here; the controls are
// not touched.
void applyParabolaPropsPreset(ParabolaPropsPanel& panel, const ParabolaPropsPreset& preset)
{
    const auto members = panel.optionMembers();
    for (size_t i = 0; i < preset.size(); ++i)
        *members[i + 1] = preset[i];
}

} // namespace parabolaPropsPanel

// Each row gives the member, its smallest and largest value, the control and how it is shown. The
// row order is the saved order: the generator's indices 1, 2 and 6 and the presets' offsets count
// on it, so a row moved here would change the meaning of stored records. For a radio group the
// control is the first button and the value is the index of the chosen one.
constexpr optionfields::Table<MPropertiesParabolaZPCOptionValues, MPropertiesParabolaZPCOptionValues::kOptionCount>
    MPropertiesParabolaZPCOptionValues::kFields = {{
    {&MPropertiesParabolaZPCOptionValues::multipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MPropertiesParabolaZPCOptionValues::equationForm, 0, kEquationFormCount - 1, "IDC_STANDARD",
     optionfields::Shown::RadioIndex},
    {&MPropertiesParabolaZPCOptionValues::orientation, 0, kOrientationCount - 1, "IDC_UPDOWN",
     optionfields::Shown::RadioIndex},
    {&MPropertiesParabolaZPCOptionValues::notation, 0, 1, "IDC_NOTATIONY", optionfields::Shown::RadioIndex},
    {&MPropertiesParabolaZPCOptionValues::vertexAtOrigin, 0, 1, "IDC_ORIGIN", optionfields::Shown::CheckInt},
    {&MPropertiesParabolaZPCOptionValues::provideGraph, 0, 1, "IDC_PROVIDEGAPH", optionfields::Shown::CheckInt},
    {&MPropertiesParabolaZPCOptionValues::sketchGraph, 0, 1, "IDC_SKETCH", optionfields::Shown::CheckInt},
    {&MPropertiesParabolaZPCOptionValues::identifyVertex, 0, 1, "IDC_IDENTIFYVERTEX", optionfields::Shown::CheckInt},
    {&MPropertiesParabolaZPCOptionValues::identifyFocus, 0, 1, "IDC_IDENTIFYFOCUS", optionfields::Shown::CheckInt},
    {&MPropertiesParabolaZPCOptionValues::identifyAxisOfSymmetry, 0, 1, "IDC_IDENTIFYAOS",
     optionfields::Shown::CheckInt},
    {&MPropertiesParabolaZPCOptionValues::identifyDirectrix, 0, 1, "IDC_IDENTIFYDIRECTRIX",
     optionfields::Shown::CheckInt},
    {&MPropertiesParabolaZPCOptionValues::identifyMinMax, 0, 1, "IDC_IDENTIFYMINMAX", optionfields::Shown::CheckInt},
    {&MPropertiesParabolaZPCOptionValues::identifyDirection, 0, 1, "IDC_IDENTIFYDIRECTION",
     optionfields::Shown::CheckInt},
    {&MPropertiesParabolaZPCOptionValues::identifyLatusRectum, 0, 1, "IDC_IDENTIFYLENGTHOFLATUSRECTUM",
     optionfields::Shown::CheckInt},
    {&MPropertiesParabolaZPCOptionValues::identifySideIntercept, 0, 1, "IDC_IDENTIFYSIDEINTERCEPT",
     optionfields::Shown::CheckInt},
    {&MPropertiesParabolaZPCOptionValues::identifyHardIntercepts, 0, 1, "IDC_IDENTIFYHARDINTERCEPTS",
     optionfields::Shown::CheckInt},
    {&MPropertiesParabolaZPCOptionValues::markOnGraph, 0, 1, "IDC_MARKONGRAPH", optionfields::Shown::CheckInt},
}};
static_assert(optionfields::wellFormed(MPropertiesParabolaZPCOptionValues::kFields));

// Direction comes before the minimum or maximum here, as in the generator's answer, while the
// saved order has them the other way round.
std::array<int, MPropertiesParabolaZPCOptionValues::kPropertyKinds>
MPropertiesParabolaZPCOptionValues::properties() const
{
    return {identifyVertex,    identifyFocus,       identifyAxisOfSymmetry, identifyDirectrix,     identifyDirection,
            identifyMinMax,    identifyLatusRectum, identifySideIntercept,  identifyHardIntercepts};
}

// Counts a non-zero field as one whatever its value. The sketch and the marks are not properties;
// the medium preset gives 3.
int MPropertiesParabolaZPCOptionValues::propertyCount() const
{
    int count = 0;
    for (int asked : properties())
        count += asked != 0 ? 1 : 0;
    return count;
}

MPropertiesParabolaZPCOptions::MPropertiesParabolaZPCOptions(QWidget* parent)
    : ConicPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Makes the record side of the panel. Names, nesting of the groups and defaults match setupUi, so
// that one name means the same control in both.
void MPropertiesParabolaZPCOptions::buildOvForm(OvForm& form)
{
    using namespace parabolaPropsPanel;
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kParabolaPropsContext, kParabolaPropsTitle);
    // A default-constructed record supplies the starting state, so the boxes agree with the option
    // defaults without repeating them.
    const PPValues defaults;
    const auto check = [&](OvWidget* parent, size_t index) {
        const ParabolaPropsCheck& c = kParabolaPropsChecks[index];
        OvWidget* box = addOvChild(parent, new OvCheckBox(QLatin1String(c.name)), parabolaPropsTr(c.text));
        box->m_checked = defaults.*c.member != 0;
        box->m_gridRow = c.row;
        box->m_gridColumn = c.column;
    };
    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), parabolaPropsTr("Options"));
    OvWidget* columns =
        options->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout_2")));
    OvWidget* left = columns->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_6")));
    OvWidget* given = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Given_Equation")),
                                 parabolaPropsTr("Given Equation"));
    panelframe::addOvRadios(form, given, kParabolaPropsFormButtons, "buttonGroup8", kParabolaPropsContext);
    check(left, kOriginCheck);
    OvWidget* right = columns->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_4")));
    OvWidget* orientation = addOvChild(right, new OvGroupBox(QStringLiteral("groupBox_Orientation")),
                                       parabolaPropsTr("Orientation"));
    panelframe::addOvRadios(form, orientation, kParabolaPropsOrientationButtons, "buttonGroup9", kParabolaPropsContext);
    OvWidget* notation =
        addOvChild(right, new OvGroupBox(QStringLiteral("groupBox_Notation")), parabolaPropsTr("Notation"));
    panelframe::addOvRadios(form, notation, kParabolaPropsNotationButtons, "buttonGroup10", kParabolaPropsContext);

    OvWidget* student = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Student_has_to")),
                                   parabolaPropsTr("Student has to"));
    OvWidget* studentColumn =
        student->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout")));
    OvWidget* sketchRow =
        studentColumn->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout")));
    check(sketchRow, kSketchCheck);
    check(sketchRow, kProvideCheck);
    addOvChild(studentColumn, new OvLabel(QStringLiteral("label_6")), parabolaPropsTr("Identify the..."));
    OvWidget* gridRow =
        studentColumn->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout_3")));
    OvWidget* grid = gridRow->addChild(new OvWidget(OvWidget::GridLayout, QStringLiteral("gridLayout")));
    // Places the ten remaining boxes by the row and column of their table entries, two columns
    // wide.
    for (size_t index = kFirstGridCheck; index < kParabolaPropsChecks.size(); ++index)
        check(grid, index);
    panelframe::buildOvRightPane(frame);
}

void MPropertiesParabolaZPCOptions::setupUi(QWidget* panel)
{
    using namespace parabolaPropsPanel;
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kParabolaPropsContext, QSize(897, 642));
    const PPValues defaults;
    // Returns the box without a text; retranslateUi supplies it at the end of setupUi.
    const auto box = [&defaults](QWidget* parent, size_t index) {
        auto* b = named(new QCheckBox(parent), kParabolaPropsChecks[index].name);
        b->setChecked(defaults.*kParabolaPropsChecks[index].member != 0);
        return b;
    };
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* columns = named(new QHBoxLayout(options), "horizontalLayout_2");
    auto* left = named(new QVBoxLayout, "verticalLayout_6");
    left->setSpacing(12);
    QGroupBox* given = panelframe::addRadioColumn(panel, options, "groupBox_Given_Equation", "verticalLayout_5",
                                                  kParabolaPropsFormButtons, "buttonGroup8");
    given->layout()->setSpacing(0);
    left->addWidget(given);
    left->addWidget(box(options, kOriginCheck));
    columns->addLayout(left);
    auto* right = named(new QVBoxLayout, "verticalLayout_4");
    QGroupBox* orientation = panelframe::addRadioColumn(panel, options, "groupBox_Orientation", "verticalLayout_3",
                                                        kParabolaPropsOrientationButtons, "buttonGroup9");
    orientation->layout()->setSpacing(0);
    right->addWidget(orientation);
    QGroupBox* notation = panelframe::addRadioColumn(panel, options, "groupBox_Notation", "verticalLayout_2",
                                                     kParabolaPropsNotationButtons, "buttonGroup10");
    notation->layout()->setSpacing(0);
    right->addWidget(notation);
    columns->addLayout(right);
    frame.left->addWidget(options);

    auto* student = named(new QGroupBox(panel), "groupBox_Student_has_to");
    auto* studentColumn = named(new QVBoxLayout(student), "verticalLayout");
    auto* sketchRow = named(new QHBoxLayout, "horizontalLayout");
    sketchRow->addWidget(box(student, kSketchCheck));
    sketchRow->addWidget(box(student, kProvideCheck));
    studentColumn->addLayout(sketchRow);
    studentColumn->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    studentColumn->addWidget(named(new QLabel(student), "label_6"));
    auto* gridRow = named(new QHBoxLayout, "horizontalLayout_3");
    gridRow->addItem(new QSpacerItem(10, 40, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* grid = named(new QGridLayout, "gridLayout");
    grid->setVerticalSpacing(0);
    for (size_t index = kFirstGridCheck; index < kParabolaPropsChecks.size(); ++index)
        grid->addWidget(box(student, index), kParabolaPropsChecks[index].row, kParabolaPropsChecks[index].column);
    gridRow->addLayout(grid);
    studentColumn->addLayout(gridRow);
    frame.left->addWidget(student);
    // Takes up the spare height so the groups stay at the top.
    frame.left->addStretch();
    panelframe::setupRightPane(panel, frame, QSize(450, 575));

    // Has to follow the creation of the widgets, since it looks them up by object name.
    retranslateUi(panel);
    // Connects slots named on_object_signal to the child widgets, so it too needs the finished,
    // named children.
    QMetaObject::connectSlotsByName(panel);
}

// Can be run again after a change of language: it creates nothing and takes the source texts from
// the same tables as the record builder.
void MPropertiesParabolaZPCOptions::retranslateUi(QWidget* panel)
{
    using namespace parabolaPropsPanel;
    panelframe::retranslateFrame(panel, kParabolaPropsContext, kParabolaPropsTitle);
    panelframe::setTexts(panel, kParabolaPropsContext, kParabolaPropsTexts);
    panelframe::setTexts(panel, kParabolaPropsContext, kParabolaPropsFormButtons);
    panelframe::setTexts(panel, kParabolaPropsContext, kParabolaPropsOrientationButtons);
    panelframe::setTexts(panel, kParabolaPropsContext, kParabolaPropsNotationButtons);
    for (const ParabolaPropsCheck& check : kParabolaPropsChecks)
        panelframe::setText(panel, check.name, parabolaPropsTr(check.text));
}

// Applies the panel's rules to the current state. The order matters: the sketch is repaired first,
// because the marks and the blank plane are then allowed or cleared by its new value.
void MPropertiesParabolaZPCOptions::updateControls()
{
    using namespace parabolaPropsPanel;
    updateData(true);
    // Something is always asked.
    if (!sketchGraph && propertyCount() == 0) {
        // Member and control are set together; otherwise the closing updateData(true) would read
        // the old state back into the member. Example: unticking the last property while the
        // sketch is off turns the sketch on again.
        sketchGraph = 1;
        record(kParabolaPropsChecks[kSketchCheck].name)->setChecked(true);
    }
    const auto allow = [this](size_t index, bool enabled) {
        OvWidget* box = record(kParabolaPropsChecks[index].name);
        // Clearing goes one way: a box that is allowed again becomes usable but stays unticked
        // until it is ticked anew.
        if (!enabled) {
            this->*kParabolaPropsChecks[index].member = 0;
            box->setChecked(false);
        }
        box->setEnabled(enabled);
    };
    allow(kMarkCheck, sketchGraph != 0 && asksMarkable());
    const bool notationAllowed = allowsNotation();
    if (!notationAllowed) {
        // Where function notation is not allowed, the choice returns to y = ... and both buttons
        // are set explicitly, so that the records do not show two ticked.
        notation = 0;
        record(kParabolaPropsNotationButtons[0].name)->setChecked(true);
        record(kParabolaPropsNotationButtons[1].name)->setChecked(false);
    }
    for (const char* name : {"groupBox_Notation", kParabolaPropsNotationButtons[0].name,
                             kParabolaPropsNotationButtons[1].name})
        record(name)->setEnabled(notationAllowed);
    allow(kProvideCheck, sketchGraph != 0);
    // Reads the controls once more so the members match what the rules left ticked.
    updateData(true);
}

// The level has to be 0, 1 or 2, since it indexes the array directly. The rules of updateControls
// are not run here.
void MPropertiesParabolaZPCOptions::applyPreset(MPropertiesParabolaZPCOptions& panel, int level)
{
    using namespace parabolaPropsPanel;
    const std::array presets = {kParabolaPropsEasy, kParabolaPropsMedium, kParabolaPropsHard};
    applyParabolaPropsPreset(panel, presets[size_t(level)]);
}
