/*
 * Builds the rotated-conics panel in two forms, an Ov widget tree and a Qt form, from the same
 * tables of control names and texts. Both forms give a control the same object name, and by that
 * name kFields ties it to an int member of the options record. When the user changes something,
 * updateControls takes the controls into the members first and then corrects what the choices do
 * not allow. Presets write members and touch no control. A renamed control has to change in the
 * tables, in kFields and in the names updateControls looks up.
 */
#include "questiontypes/conics/MRotatedConicsOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

namespace rotatedConicsPanel {

using RotatedPanel = MRotatedConicsOptions;
using RCValues = MRotatedConicsOptionValues;

// The translation context of every text on the panel and the name the form hooks are set under.
// Under another context the translations would no longer be found and the English source texts
// would show.
const char* const kRotatedContext = "MRotatedConicsOptions";
const char* const kRotatedTitle = "Rotations of Conic Sections";
const char* const kRotatedTaskGroup = "auto:groupBox_Student_has_to#0";

// QCoreApplication::translate gives back `text` itself when no translation is installed, so the
// panel stays readable in English.
QString rotatedTr(const char* text)
{
    return QCoreApplication::translate(kRotatedContext, text);
}

// The constructor runs during static initialisation, so the hooks are handed over without a call
// from the panel's own code.
const MFormHooksSetter kRotatedHooksSetter(kRotatedContext, panelframe::formHooks<RotatedPanel>(),
                                           &panelframe::createQtForm<RotatedPanel>, &freeQtFormObject);

// The position in the table is the value of equationForm: 0 is the first button, 1 the second.
// Swapping the rows would turn a saved 1 into standard form.
const std::array<panelframe::Control, 2> kRotatedFormButtons = {{
    {"IDC_STANDARD", "Standard form when possible"},
    {"IDC_CONICFORM", "Always general conic form"},
}};

// Here the order is display order only: each box has a field of its own in kFields, tied by name
// and not by position.
const std::array<panelframe::Control, 3> kRotatedConicChecks = {{
    {"IDC_PARABOLA", "Parabola"},
    {"IDC_ELLIPSE", "Ellipse"},
    {"IDC_HYPERBOLA", "Hyperbola"},
}};

// In the order of the task values.
const std::array<panelframe::Control, RCValues::kTaskCount> kRotatedTaskButtons = {{
    {"radioButtonClassifyConic", "Classify rotated conic section"},
    {"radioButtonGivenXYAndTheta", "Transform equation from xy-plane to rotated uv-plane"},
    {"radioButtonGivenXY", "Eliminate cross-product term by determining \u03B8 and transforming equation"},
    {"radioButtonGivenXPYPAndTheta", "Transform equation from rotated uv-plane to xy-plane"},
}};

// setupUi creates these boxes without titles and retranslateUi fills them in from here.
// buildOvForm writes the same titles inline, so a changed title has to be changed there too.
const std::array<panelframe::Control, 4> kRotatedGroupTitles = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Given_Equation", "Equation Form"},
    {"groupBox_Conics_to_Use", "Conics to Use"},
    {"groupBox_Student_has_to", "Complexity"},
}};

// Every preset writes general form and all three conics; they differ in
// the task only.
void applyRotatedPreset(RotatedPanel& panel, int task)
{
    // multipleChoice is not written, so a preset leaves the answer format as it was.
    panel.equationForm = 1;
    panel.studentTask = task;
    panel.useParabola = 1;
    panel.useEllipse = 1;
    panel.useHyperbola = 1;
}

} // namespace rotatedConicsPanel

// Each row holds a member, its lowest and highest value, its control and the way it is shown. For
// a radio row the control is the first button of the run. The rows stand in saved order, so moving
// one would change what existing records mean. The task runs from 0 to kTaskCount - 1, which is 3.
constexpr optionfields::Table<MRotatedConicsOptionValues, MRotatedConicsOptionValues::kOptionCount>
    MRotatedConicsOptionValues::kFields = {{
    {&MRotatedConicsOptionValues::multipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MRotatedConicsOptionValues::equationForm, 0, 1, "IDC_STANDARD", optionfields::Shown::RadioIndex},
    {&MRotatedConicsOptionValues::studentTask, 0, kTaskCount - 1, "radioButtonClassifyConic",
     optionfields::Shown::RadioIndex},
    {&MRotatedConicsOptionValues::useParabola, 0, 1, "IDC_PARABOLA", optionfields::Shown::CheckInt},
    {&MRotatedConicsOptionValues::useEllipse, 0, 1, "IDC_ELLIPSE", optionfields::Shown::CheckInt},
    {&MRotatedConicsOptionValues::useHyperbola, 0, 1, "IDC_HYPERBOLA", optionfields::Shown::CheckInt},
}};
// A table that breaks the rules of wellFormed stops the build instead of showing up in a running
// panel.
static_assert(optionfields::wellFormed(MRotatedConicsOptionValues::kFields));

MRotatedConicsOptions::MRotatedConicsOptions(QWidget* parent)
    : ConicPanel(parent)
{
    // buildOvForm is static and gets no panel, so the tree it builds cannot depend on option
    // values.
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Texts are set as the widgets are made, whereas setupUi leaves them to retranslateUi. The nesting
// and the object names follow setupUi, so a control added to one has to be added to the other.
void MRotatedConicsOptions::buildOvForm(OvForm& form)
{
    using namespace rotatedConicsPanel;
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kRotatedContext, kRotatedTitle);
    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), rotatedTr("Options"));
    OvWidget* column = options->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_8")));
    OvWidget* row = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout_3")));
    OvWidget* formBox = addOvChild(row, new OvGroupBox(QStringLiteral("groupBox_Given_Equation")),
                                   rotatedTr("Equation Form"));
    OvWidget* formColumn =
        formBox->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_6")));
    panelframe::addOvRadios(form, formColumn, kRotatedFormButtons, "buttonGroup24", kRotatedContext);
    OvWidget* conicBox = addOvChild(row, new OvGroupBox(QStringLiteral("groupBox_Conics_to_Use")),
                                    rotatedTr("Conics to Use"));
    OvWidget* conicColumn =
        conicBox->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_7")));
    for (const panelframe::Control& c : kRotatedConicChecks)
        addOvChild(conicColumn, new OvCheckBox(QLatin1String(c.name)), rotatedTr(c.text));
    OvWidget* taskBox = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Student_has_to")),
                                   rotatedTr("Complexity"));
    OvWidget* taskColumn = taskBox->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout")));
    // The task buttons get a group name here, although the Qt form puts them in no QButtonGroup.
    panelframe::addOvRadios(form, taskColumn, kRotatedTaskButtons, kRotatedTaskGroup, kRotatedContext);
    panelframe::buildOvRightPane(frame);
}

void MRotatedConicsOptions::setupUi(QWidget* panel)
{
    using namespace rotatedConicsPanel;
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kRotatedContext, QSize(897, 419));
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* column = named(new QVBoxLayout(options), "verticalLayout_8");
    // Made without a parent because `options` already has its layout; addLayout below hands the
    // row to `column`.
    auto* row = named(new QHBoxLayout, "horizontalLayout_3");
    QGroupBox* formBox = panelframe::addRadioColumn(panel, options, "groupBox_Given_Equation", "verticalLayout_6",
                                                    kRotatedFormButtons, "buttonGroup24");
    // Relies on addRadioColumn having installed a layout on the box it returns.
    formBox->layout()->setSpacing(0);
    row->addWidget(formBox);
    auto* conicBox = named(new QGroupBox(options), "groupBox_Conics_to_Use");
    auto* conicColumn = named(new QVBoxLayout(conicBox), "verticalLayout_7");
    conicColumn->setSpacing(0);
    for (const panelframe::Control& c : kRotatedConicChecks)
        conicColumn->addWidget(named(new QCheckBox(conicBox), c.name));
    row->addWidget(conicBox);
    column->addLayout(row);
    frame.left->addWidget(options);

    // The task buttons are exclusive as siblings of one box, in no group.
    auto* taskBox = named(new QGroupBox(panel), "groupBox_Student_has_to");
    taskBox->setMinimumSize(0, 0);
    auto* taskColumn = named(new QVBoxLayout(taskBox), "verticalLayout");
    for (const panelframe::Control& c : kRotatedTaskButtons)
        taskColumn->addWidget(named(new QRadioButton(taskBox), c.name));
    frame.left->addWidget(taskBox);
    panelframe::setupRightPane(panel, frame, QSize(450, 0));

    // Texts are set by object name, so every widget must exist and be named by now. The same holds
    // for connectSlotsByName, which matches slots to the children it finds.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Creates nothing and sets texts only, so it can run again on a finished panel. It needs the names
// setupUi gave.
void MRotatedConicsOptions::retranslateUi(QWidget* panel)
{
    using namespace rotatedConicsPanel;
    panelframe::retranslateFrame(panel, kRotatedContext, kRotatedTitle);
    panelframe::setTexts(panel, kRotatedContext, kRotatedGroupTitles);
    panelframe::setTexts(panel, kRotatedContext, kRotatedFormButtons);
    panelframe::setTexts(panel, kRotatedContext, kRotatedConicChecks);
    panelframe::setTexts(panel, kRotatedContext, kRotatedTaskButtons);
}

void MRotatedConicsOptions::updateControls()
{
    // Has to come first: the tests below read the members, which would otherwise still hold the
    // state before the click.
    updateData(true);
    // The last conic cannot be taken away: the parabola comes back.
    if (useParabola == 0 && useEllipse == 0 && useHyperbola == 0) {
        // Member and box are set together so that they agree. Clearing the ellipse when it is the
        // last one gives 0, 0, 0 and ends as 1, 0, 0; clearing a lone parabola brings it straight
        // back.
        useParabola = 1;
        record("IDC_PARABOLA")->setChecked(true);
    }
    // Classification always shows a general equation; the form keeps its
    // value for the other tasks.
    const bool formApplies = studentTask != Classify;
    // With studentTask 0 both buttons are disabled, yet equationForm keeps its 0 or 1; a change to
    // task 2 enables them with the old choice still in place.
    record("IDC_STANDARD")->setEnabled(formApplies);
    record("IDC_CONICFORM")->setEnabled(formApplies);
}

void MRotatedConicsOptions::applyPreset(MRotatedConicsOptions& panel, int level)
{
    using namespace rotatedConicsPanel;
    // `level` indexes this array unchecked and must be 0, 1 or 2. Level 1 gives TransformToUV, for
    // example; TransformToXY belongs to no preset and is reached through its button.
    const std::array presets = {Classify, TransformToUV, EliminateCrossTerm};
    applyRotatedPreset(panel, presets[size_t(level)]);
}
