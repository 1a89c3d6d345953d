/*
 * Describes the vector diagram options once, as tables of controls, fields and presets, and builds
 * the panel from them in two forms, an OvForm and a tree of Qt widgets. Both forms use the same
 * object names, and those names tie a saved field to its control and let optionsChanged() find it.
 * After a change the controls are read into the fields, the fields are corrected, and the
 * corrections go back to the controls before the examples are refreshed.
 */
#include "questiontypes/vectors/MVectorDiagramOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <array>

namespace vectordiagrampanel {

using Panel = MVectorDiagramOptions;
using Fields = MVectorDiagramOptionFields;

// Serves as translation context, as object name of the form and as the key of the form hooks, so
// these uses change together.
const char* const kContext = "MVectorDiagramOptions";
const char* const kTitle = "Vector Diagrams";
const char* const kOptionsBox = "groupBox_Options";
const char* const kComplexityBox = "groupBox_Complexity";
// Group keys for the radios of the OvForm. Kinds and methods need separate keys, so that choosing
// a method does not clear the chosen kind.
const char* const kKindGroup = "auto:groupBox_Options#0";
const char* const kMethodGroup = "auto:groupBox_Complexity#0";
const char* const kDiagramBox = "diagram";
const char* const kValuesBox = "magnitudeDirection";
// Two wordings of the same check box; optionsChanged() picks one by the kind.
const char* const kValuesText = "Find the magnitude and direction angle";
const char* const kComponentValuesText = "Find the magnitude of the component vectors";

// Each radio group in value order.
const std::array<panelframe::Control, Fields::kKindCount> kKindButtons = {{
    {"resolveToComp", "Resolve vector to rectangular components"},
    {"resultTwo", "Resultant of two vectors"},
    {"resultTwoPlus", "Resultant of more than two vectors"},
    {"resultLinearCombo", "Resultant of linear combination"},
}};
// The position is the value of m_nMethod: 0 is the triangle method, 1 the parallelogram method.
// Reordering the entries would change what a stored value means.
const std::array<panelframe::Control, Fields::kMethodCount> kMethodButtons = {{
    {"triangleDiagram", "Triangle method"},
    {"parallelDiagram", "Parallelogram method"},
}};
// The values check box is left out because its text depends on the kind.
const std::array<panelframe::Control, 3> kBoxTexts = {{
    {kOptionsBox, "Options"},
    {kComplexityBox, "Complexity"},
    {kDiagramBox, "Draw a diagram"},
}};

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// Constructed during static initialisation. The create and free functions are handed over
// together, since a form made by the one is released by the other.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace vectordiagrampanel

namespace vdiagpanel = vectordiagrampanel;

// A radio field names the first button of its group and holds the index of the checked one, so
// kind 2 stands for resultTwoPlus. The upper limits come from the counts and grow with them. The
// names repeat those of the control tables and must stay equal to them. The marker has no control.
constexpr optionfields::Table<MVectorDiagramOptionFields, MVectorDiagramOptionFields::kFieldCount>
    MVectorDiagramOptionFields::kFields = {{
    {&MVectorDiagramOptionFields::m_bDrawDiagram, "diagram"},
    {&MVectorDiagramOptionFields::m_bFindMagnitude, "magnitudeDirection"},
    {&MVectorDiagramOptionFields::m_nKind, 0, kKindCount - 1, "resolveToComp", optionfields::Shown::RadioIndex},
    {&MVectorDiagramOptionFields::m_nMethod, 0, kMethodCount - 1, "triangleDiagram", optionfields::Shown::RadioIndex},
    {&MVectorDiagramOptionFields::m_nPresetMarker, 0, kMaxPresetMarker, nullptr, optionfields::Shown::Hidden},
}};
// A table that breaks the expected form stops the build here.
static_assert(optionfields::wellFormed(MVectorDiagramOptionFields::kFields));

// The presets differ only in the kind and the marker; all three ask for a triangle method diagram
// without values. Designated initialisers must follow the order in which the members are declared,
// which is not the order of the table above.
const std::array<MVectorDiagramOptionFields, 3> MVectorDiagramOptions::kPresets = {{
    {.m_bFindMagnitude = false, .m_bDrawDiagram = true, .m_nMethod = TriangleMethod, .m_nKind = TwoVectors,
     .m_nPresetMarker = 0},
    {.m_bFindMagnitude = false, .m_bDrawDiagram = true, .m_nMethod = TriangleMethod, .m_nKind = ThreeVectors,
     .m_nPresetMarker = 1},
    {.m_bFindMagnitude = false, .m_bDrawDiagram = true, .m_nMethod = TriangleMethod, .m_nKind = LinearCombination,
     .m_nPresetMarker = 0},
}};

MVectorDiagramOptions::MVectorDiagramOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Children appear in the order they are added. Names and nesting follow setupUi(), so a control
// added to one form is needed in the other as well.
void MVectorDiagramOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, vdiagpanel::kContext, vdiagpanel::kTitle);
    form.m_objectName = QLatin1String(vdiagpanel::kContext);

    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QLatin1String(vdiagpanel::kOptionsBox)), vdiagpanel::tr("Options"));
    OvWidget* kinds = options->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_4")));
    panelframe::addOvRadios(form, kinds, vdiagpanel::kKindButtons, vdiagpanel::kKindGroup, vdiagpanel::kContext);
    // The radios start on the set's default kind.
    form.findWidget(QLatin1String(vdiagpanel::kKindButtons[size_t(TwoVectors)].name))->setChecked(true);

    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QLatin1String(vdiagpanel::kComplexityBox)), vdiagpanel::tr("Complexity"));
    OvWidget* column = complexity->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_5")));
    addOvChild(column, new OvCheckBox(QLatin1String(vdiagpanel::kDiagramBox)), vdiagpanel::tr("Draw a diagram"));
    OvWidget* indent = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout_2")));
    OvWidget* spacer = indent->addChild(new OvWidget(OvWidget::FixedSpacer, QString()));
    // Indents the methods under the diagram check box they belong to.
    spacer->m_spacerWidth = 20;
    spacer->m_spacerHeight = 20;
    OvWidget* methods = indent->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_2")));
    panelframe::addOvRadios(form, methods, vdiagpanel::kMethodButtons, vdiagpanel::kMethodGroup, vdiagpanel::kContext);
    addOvChild(column, new OvCheckBox(QLatin1String(vdiagpanel::kValuesBox)), vdiagpanel::tr(vdiagpanel::kValuesText));
    panelframe::buildOvRightPane(frame);
}

// Creates the controls without texts; retranslateUi() supplies them at the end.
void MVectorDiagramOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, vdiagpanel::kContext, QSize(978, 468));

    auto* options = named(new QGroupBox(panel), vdiagpanel::kOptionsBox);
    auto* row = named(new QHBoxLayout(options), "horizontalLayout");
    auto* kinds = named(new QVBoxLayout, "verticalLayout_4");
    for (const panelframe::Control& button : vdiagpanel::kKindButtons)
        kinds->addWidget(named(new QRadioButton(options), button.name));
    // The lookup works because the buttons were created with the group box as parent; their layout
    // has not been attached yet. The result is used without a null test, so the name must be one
    // of those just added.
    options->findChild<QRadioButton*>(QLatin1String(vdiagpanel::kKindButtons[size_t(TwoVectors)].name))->setChecked(true);
    row->addLayout(kinds);
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), vdiagpanel::kComplexityBox);
    auto* column = named(new QVBoxLayout(complexity), "verticalLayout_5");
    column->addWidget(named(new QCheckBox(complexity), vdiagpanel::kDiagramBox));
    auto* indent = named(new QHBoxLayout, "horizontalLayout_2");
    indent->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* methods = named(new QVBoxLayout, "verticalLayout_2");
    methods->setContentsMargins(0, 1, 0, 0);
    // Qt makes radio buttons with the same parent exclusive, so the parent here keeps the methods
    // apart from the kinds in the other box.
    for (const panelframe::Control& button : vdiagpanel::kMethodButtons)
        methods->addWidget(named(new QRadioButton(complexity), button.name));
    complexity->findChild<QRadioButton*>(QLatin1String(vdiagpanel::kMethodButtons[0].name))->setChecked(true);
    indent->addLayout(methods);
    column->addLayout(indent);
    column->addWidget(named(new QCheckBox(complexity), vdiagpanel::kValuesBox));
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    // Both calls find controls by object name, so they come after everything has been created and
    // named.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Can run again for a new language without rebuilding the controls. It gives the values check box
// its general wording; the one for components comes from optionsChanged().
void MVectorDiagramOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, vdiagpanel::kContext, vdiagpanel::kTitle);
    panelframe::setTexts(panel, vdiagpanel::kContext, vdiagpanel::kBoxTexts);
    panelframe::setTexts(panel, vdiagpanel::kContext, vdiagpanel::kKindButtons);
    panelframe::setTexts(panel, vdiagpanel::kContext, vdiagpanel::kMethodButtons);
    panelframe::setText(panel, vdiagpanel::kValuesBox, vdiagpanel::tr(vdiagpanel::kValuesText));
}

// The fields are read first, since every decision below is made on them and not on the controls.
void MVectorDiagramOptions::optionsChanged()
{
    updateData(true);
    bool methodEnabled = methodApplies() && m_bDrawDiagram;
    // A question always asks for at least a diagram.
    if (!m_bDrawDiagram && !m_bFindMagnitude) {
        // Field and control are set together, so they cannot disagree: clearing the diagram box
        // while the values box is clear brings the diagram straight back.
        m_bDrawDiagram = true;
        record(vdiagpanel::kDiagramBox)->setChecked(true);
        methodEnabled = true;
    }
    // Changes only whether the buttons can be clicked; the chosen method stays as it is.
    for (const panelframe::Control& button : vdiagpanel::kMethodButtons)
        record(button.name)->setEnabled(methodEnabled);
    record(vdiagpanel::kValuesBox)
        ->setText(vdiagpanel::tr(m_nKind == Components ? vdiagpanel::kComponentValuesText : vdiagpanel::kValuesText));
    // Comes last so that the examples are made from the corrected fields.
    updateExamples();
}
