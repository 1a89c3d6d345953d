/*
 * Defines the circle-properties options and the panel that edits them: the field table, the
 * presets and two descriptions of the same controls, one of OvWidget records and one of Qt
 * widgets. Object names tie these together, since the table, the translation step and
 * updateControls all refer to controls by name. A change of name or order therefore has to be made
 * in each place that uses it. updateControls reads the controls into the members, repairs
 * combinations that make no sense, and reads them again.
 */
#include "questiontypes/conics/MPropertiesCircleZPCOptions.h"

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

namespace circlePropsPanel {

using CirclePropsPanel = MPropertiesCircleZPCOptions;
using CPValues = MPropertiesCircleZPCOptionValues;

// Serves both as the translation context and as the name under which the form hooks are set.
const char* const kCirclePropsContext = "MPropertiesCircleZPCOptions";
const char* const kCirclePropsTitle = "Properties of Circles";

// Looks the text up at the time of the call, so calling retranslateUi again picks up the language
// then in force.
QString circlePropsTr(const char* text)
{
    return QCoreApplication::translate(kCirclePropsContext, text);
}

// A namespace-scope object whose constructor does the work during static initialisation, so no
// function here has to call it.
const MFormHooksSetter kCirclePropsHooksSetter(kCirclePropsContext, panelframe::formHooks<CirclePropsPanel>(),
                                               &panelframe::createQtForm<CirclePropsPanel>, &freeQtFormObject);

// The position of a button is the value stored in givenEquationForm: 0 standard, 1 general, 2 any.
// Reordering the rows would change what saved values mean.
const std::array<panelframe::Control, 3> kGivenFormButtons = {{
    {"IDC_STANDARD", "Standard Form"},
    {"IDC_CONICFORM", "General Conic Form"},
    {"IDC_ANY", "Any"},
}};

// The check boxes: object name, text and member, in the order of the data
// exchange.
struct CirclePropsCheck
{
    const char* name;
    const char* text;
    // A pointer to member, so one loop can reach the matching option of whichever panel it is
    // applied to.
    int CPValues::*member;
};
const std::array<CirclePropsCheck, 6> kCirclePropsChecks = {{
    {"IDC_ORIGIN", "Center at origin", &CPValues::centerAtOrigin},
    {"IDC_PROVIDEGAPH", "(Provide graph for student)", &CPValues::provideGraph},
    {"IDC_SKETCH", "Sketch a graph", &CPValues::sketchGraph},
    {"IDC_CENTER", "Center", &CPValues::center},
    {"IDC_RADIUS", "Radius", &CPValues::radius},
    {"IDC_MARKCENTER", "Mark center on graph", &CPValues::markCenter},
}};
// These are positions in kCirclePropsChecks. Moving a row there without changing its constant
// would tie a rule to the wrong box.
constexpr size_t kOriginCheck = 0;
constexpr size_t kProvideCheck = 1;
constexpr size_t kSketchCheck = 2;
constexpr size_t kCenterCheck = 3;
constexpr size_t kRadiusCheck = 4;
constexpr size_t kMarkCheck = 5;

const std::array<panelframe::Control, 4> kCirclePropsTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Given_Equation", "Given Equation"},
    {"groupBox_Student_has_to", "Student has to"},
    {"label_4", "Identify the..."},
}};

// The members a preset sets, in saved order after the answer format.
struct CirclePropsPreset
{
    // The answer format has no field here, so a preset leaves multipleChoice as it was.
    int givenForm;
    int atOrigin;
    int provide;
    int sketch;
    int center;
    int radius;
    int mark;
};
// Asks only for a sketch, of a circle centred at the origin. Centre and radius may both be off
// because the sketch is on.
constexpr CirclePropsPreset kCirclePropsEasy = {CPValues::StandardForm, 1, 1, 1, 0, 0, 1};
constexpr CirclePropsPreset kCirclePropsMedium = {CPValues::StandardForm, 0, 1, 1, 1, 1, 1};
// Differs from the medium preset only in the form of the equation, which may be any.
constexpr CirclePropsPreset kCirclePropsHard = {CPValues::AnyForm, 0, 1, 1, 1, 1, 1};

// Sets the panel's members only; no control is touched here.
void applyCirclePropsPreset(CirclePropsPanel& panel, const CirclePropsPreset& preset)
{
    panel.givenEquationForm = preset.givenForm;
    panel.centerAtOrigin = preset.atOrigin;
    panel.provideGraph = preset.provide;
    panel.sketchGraph = preset.sketch;
    panel.center = preset.center;
    panel.radius = preset.radius;
    panel.markCenter = preset.mark;
}

} // namespace circlePropsPanel

// Each row gives the member, its lowest and highest value, the control's name and how the control
// shows it. The row order is the saved order, so a row can't be moved without changing how saved
// records are read. For the given form the highest value is 3 - 1 = 2, and the name is that of the
// first radio button in its group.
constexpr optionfields::Table<MPropertiesCircleZPCOptionValues, MPropertiesCircleZPCOptionValues::kOptionCount>
    MPropertiesCircleZPCOptionValues::kFields = {{
    {&MPropertiesCircleZPCOptionValues::multipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MPropertiesCircleZPCOptionValues::givenEquationForm, 0, kGivenFormCount - 1, "IDC_STANDARD",
     optionfields::Shown::RadioIndex},
    {&MPropertiesCircleZPCOptionValues::centerAtOrigin, 0, 1, "IDC_ORIGIN", optionfields::Shown::CheckInt},
    {&MPropertiesCircleZPCOptionValues::provideGraph, 0, 1, "IDC_PROVIDEGAPH", optionfields::Shown::CheckInt},
    {&MPropertiesCircleZPCOptionValues::sketchGraph, 0, 1, "IDC_SKETCH", optionfields::Shown::CheckInt},
    {&MPropertiesCircleZPCOptionValues::center, 0, 1, "IDC_CENTER", optionfields::Shown::CheckInt},
    {&MPropertiesCircleZPCOptionValues::radius, 0, 1, "IDC_RADIUS", optionfields::Shown::CheckInt},
    {&MPropertiesCircleZPCOptionValues::markCenter, 0, 1, "IDC_MARKCENTER", optionfields::Shown::CheckInt},
}};
// Checked at compile time, so a table that fails wellFormed stops the build.
static_assert(optionfields::wellFormed(MPropertiesCircleZPCOptionValues::kFields));

MPropertiesCircleZPCOptions::MPropertiesCircleZPCOptions(QWidget* parent)
    : ConicPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Builds the record side of the panel. The names match those in setupUi, and updateControls later
// looks up its boxes among these records by the same names.
void MPropertiesCircleZPCOptions::buildOvForm(OvForm& form)
{
    using namespace circlePropsPanel;
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kCirclePropsContext, kCirclePropsTitle);
    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), circlePropsTr("Options"));
    OvWidget* columns = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout")));
    OvWidget* given = addOvChild(columns, new OvGroupBox(QStringLiteral("groupBox_Given_Equation")),
                                 circlePropsTr("Given Equation"));
    panelframe::addOvRadios(form, given, kGivenFormButtons, "buttonGroup4", kCirclePropsContext);
    OvWidget* right = columns->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_2")));
    const auto check = [&](OvWidget* parent, size_t index) {
        const CirclePropsCheck& c = kCirclePropsChecks[index];
        OvWidget* box = addOvChild(parent, new OvCheckBox(QLatin1String(c.name)), circlePropsTr(c.text));
        // Only the origin box starts clear. This agrees with the defaults of the option record,
        // where centerAtOrigin is 0 and the other five checks are 1.
        box->m_checked = index != kOriginCheck;
    };
    check(right, kOriginCheck);
    OvWidget* student = addOvChild(right, new OvGroupBox(QStringLiteral("groupBox_Student_has_to")),
                                   circlePropsTr("Student has to"));
    check(student, kSketchCheck);
    check(student, kProvideCheck);
    check(student, kMarkCheck);
    addOvChild(student, new OvLabel(QStringLiteral("label_4")), circlePropsTr("Identify the..."));
    check(student, kCenterCheck);
    check(student, kRadiusCheck);
    panelframe::buildOvRightPane(frame);
}

// Builds the Qt side with names but without most texts; retranslateUi finds the widgets by name
// and fills the texts in.
void MPropertiesCircleZPCOptions::setupUi(QWidget* panel)
{
    using namespace circlePropsPanel;
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kCirclePropsContext, QSize(897, 642));
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* columns = named(new QHBoxLayout(options), "horizontalLayout");
    columns->setSpacing(12);
    columns->addWidget(panelframe::addRadioColumn(panel, options, "groupBox_Given_Equation", "verticalLayout_Given",
                                                  kGivenFormButtons, "buttonGroup4"));
    // Created without a parent, like the grid and the property column below; each gets one when
    // addLayout puts it into an outer layout.
    auto* right = named(new QVBoxLayout, "verticalLayout_2");
    right->addWidget(named(new QCheckBox(options), kCirclePropsChecks[kOriginCheck].name));
    auto* student = named(new QGroupBox(options), "groupBox_Student_has_to");
    auto* studentLayout = named(new QVBoxLayout(student), "verticalLayout_Student");
    auto* grid = named(new QGridLayout, "gridLayout_Sketch");
    grid->setVerticalSpacing(0);
    // Boxes made here belong to the student group and start ticked. The origin box is made
    // separately above because it sits outside that group and starts clear.
    const auto box = [student](size_t index) {
        auto* b = panelframe::named(new QCheckBox(student), kCirclePropsChecks[index].name);
        b->setChecked(true);
        return b;
    };
    grid->addWidget(box(kSketchCheck), 0, 0);
    grid->addWidget(box(kProvideCheck), 0, 1);
    // Placed under the plane's box, so the two options that depend on the sketch share the column
    // beside it.
    grid->addWidget(box(kMarkCheck), 1, 1);
    studentLayout->addLayout(grid);
    studentLayout->addWidget(named(new QLabel(student), "label_4"));
    auto* properties = named(new QVBoxLayout, "verticalLayout_Identify");
    // The left margin of 20 indents the two boxes under the "Identify the..." label.
    properties->setContentsMargins(20, 0, 0, 0);
    properties->addWidget(box(kCenterCheck));
    properties->addWidget(box(kRadiusCheck));
    studentLayout->addLayout(properties);
    right->addWidget(student);
    right->addStretch();
    columns->addLayout(right);
    frame.left->addWidget(options);
    frame.left->addStretch();
    panelframe::setupRightPane(panel, frame, QSize(450, 575));

    // Has to follow the building of the widgets, since the texts are set by object name.
    retranslateUi(panel);
    // Qt matches slots to the names of child objects that exist at this moment, so this call comes
    // after the last control is made.
    QMetaObject::connectSlotsByName(panel);
}

void MPropertiesCircleZPCOptions::retranslateUi(QWidget* panel)
{
    using namespace circlePropsPanel;
    panelframe::retranslateFrame(panel, kCirclePropsContext, kCirclePropsTitle);
    panelframe::setTexts(panel, kCirclePropsContext, kCirclePropsTexts);
    panelframe::setTexts(panel, kCirclePropsContext, kGivenFormButtons);
    for (const CirclePropsCheck& check : kCirclePropsChecks)
        panelframe::setText(panel, check.name, circlePropsTr(check.text));
}

void MPropertiesCircleZPCOptions::updateControls()
{
    using namespace circlePropsPanel;
    // Brings the members up to date with the controls before the rules test them.
    updateData(true);
    // With centre and radius both off, clearing the sketch box turns it straight back on. The
    // repair comes before the loop because the loop tests sketchGraph: done later, it would leave
    // the plane and the mark cleared and greyed beside a ticked sketch.
    if (!sketchGraph && !center && !radius) {
        sketchGraph = 1;
        record(kCirclePropsChecks[kSketchCheck].name)->setChecked(true);
    }
    // With the sketch off and the centre still on, both boxes are cleared and greyed. Ticking the
    // sketch again enables them but doesn't tick them, as their earlier state isn't kept.
    for (size_t index : {kProvideCheck, kMarkCheck}) {
        OvWidget* box = record(kCirclePropsChecks[index].name);
        if (!sketchGraph) {
            // The member is cleared along with the box, so the two agree even before the final
            // read.
            this->*kCirclePropsChecks[index].member = 0;
            box->setChecked(false);
        }
        // Runs in both cases, since a box greyed earlier has to be enabled again once the sketch
        // returns.
        box->setEnabled(sketchGraph != 0);
    }
    // Reads the repaired boxes back.
    updateData(true);
}

void MPropertiesCircleZPCOptions::applyPreset(MPropertiesCircleZPCOptions& panel, int level)
{
    using namespace circlePropsPanel;
    // The order of the array is the meaning of level, which is used directly as the index and so
    // must be 0, 1 or 2.
    const std::array presets = {kCirclePropsEasy, kCirclePropsMedium, kCirclePropsHard};
    applyCirclePropsPreset(panel, presets[size_t(level)]);
}
