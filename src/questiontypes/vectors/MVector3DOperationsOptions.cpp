#include "questiontypes/vectors/MVector3DOperationsOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

// --- The plain fields -----------------------------------------------------------------------

const std::array<MVector3DOperationsOptionFields::Flag, MVector3DOperationsOptionFields::kFlagCount>&
MVector3DOperationsOptionFields::savedFlags()
{
    using F = MVector3DOperationsOptionFields;
    static const std::array<Flag, kFlagCount> flags = {&F::m_bGivenComponents, &F::m_bGivenPoints,
                                                       &F::m_bAddSubtract,     &F::m_bLinearCombo,
                                                       &F::m_bUnitVector,      &F::m_bWriteVector,
                                                       &F::m_bFindMagnitude};
    return flags;
}

MVector3DOperationsOptionFields MVector3DOperationsOptionFields::withRules(Enables* enables) const
{
    MVector3DOperationsOptionFields r = *this;
    Enables e;
    // Each rule sees what the ones before it left; a disabled box is also
    // cleared. A unit vector's magnitude is 1, never worth asking alone.
    e.findMagnitude = !(!r.m_bAddSubtract && !r.m_bLinearCombo && r.m_bUnitVector);
    if (!e.findMagnitude)
        r.m_bFindMagnitude = false;
    e.unitVector = !(r.m_bFindMagnitude && !r.m_bWriteVector);
    if (!e.unitVector)
        r.m_bUnitVector = false;
    if (!r.m_bGivenPoints && !r.m_bGivenComponents)
        r.m_bGivenComponents = true;
    if (!r.m_bAddSubtract && !r.m_bLinearCombo && !r.m_bUnitVector)
        r.m_bAddSubtract = true;
    if (!r.m_bWriteVector && !r.m_bFindMagnitude)
        r.m_bWriteVector = true;
    if (enables)
        *enables = e;
    return r;
}

// --- The panel --------------------------------------------------------------------------------

namespace vector3doperationspanel {

using Panel = MVector3DOperationsOptions;
using Fields = MVector3DOperationsOptionFields;

const char* const kContext = "MVector3DOperationsOptions";
const char* const kTitle = "Three-Dimensional Vector Operations";
const char* const kOptionsBox = "groupBox_Options";
const char* const kGivenBox = "groupBox";
const char* const kOperationsBox = "groupBox_2";
const char* const kFormatBox = "groupBox_3";
const char* const kAnswerBox = "groupBox_Complexity";
const char* const kFormatGroup = "auto:groupBox_3#0";
const QSize kPanelSize(978, 493);
const QSize kPreviewMinimum(412, 0);

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

struct Text
{
    const char* name;
    const char* text;
};
const std::array<Text, 5> kGroupTexts = {{
    {kOptionsBox, "Options"},
    {kGivenBox, "Given"},
    {kOperationsBox, "Operations"},
    {kFormatBox, "Vector Format"},
    {kAnswerBox, "Complexity"},
}};

// One group of the type's own: its box, its cell in the options grid (the
// answer group stands below the grid) and its controls.
struct Group
{
    const char* box;
    const char* title;
    const char* layout;
    int row, column, rowSpan;
    std::array<Text, 3> controls;
    int controlCount;
    bool radios;
};
const std::array<Group, 4> kGroups = {{
    {kGivenBox, "Given", "verticalLayout", 0, 0, 1,
     {{{"givenComponents", "X, Y, and Z Components"}, {"givenPoints", "Initial and terminal points"}, {}}}, 2, false},
    {kOperationsBox, "Operations", "verticalLayout_2", 0, 1, 2,
     {{{"addSubtract", "Addition / Subtraction"}, {"linearCombo", "Linear combination"},
       {"unitVector", "Find unit vector"}}},
     3, false},
    {kFormatBox, "Vector Format", "verticalLayout_5", 1, 0, 2,
     {{{"componentForm", "Component form"}, {"linearIJK", "Linear combination"}, {}}}, 2, true},
    {kAnswerBox, "Complexity", "verticalLayout_4", -1, -1, 1,
     {{{"writeVector", "Write resultant vector"}, {"findMagnitude", "Find the magnitude of the resultant vector"}, {}}},
     2, false},
}};

// The seven flags of each preset in saved order: given components, points;
// addition, linear combination, unit vector; resultant, magnitude. No
// preset changes the notation.
using Preset = std::array<bool, Fields::kFlagCount>;
constexpr std::array<Preset, 3> kPresets = {{
    {true, false, true, false, false, true, false},
    {true, false, false, true, false, true, false},
    {false, true, false, true, false, true, true},
}};

void applyPreset(Fields& fields, const Preset& preset)
{
    for (size_t i = 0; i < preset.size(); ++i)
        fields.*Fields::savedFlags()[i] = preset[i];
}

void addOvGroup(OvForm& form, OvWidget* parent, const Group& group)
{
    OvWidget* box = panelframe::addOvChild(parent, new OvGroupBox(QLatin1String(group.box)), tr(group.title));
    box->m_gridRow = group.row;
    box->m_gridColumn = group.column;
    box->m_rowSpan = group.rowSpan;
    OvWidget* column = box->addChild(new OvWidget(OvWidget::VerticalLayout, QLatin1String(group.layout)));
    for (int i = 0; i < group.controlCount; ++i) {
        const Text& control = group.controls[size_t(i)];
        if (group.radios)
            panelframe::addOvRadio(form, column, control.name, kFormatGroup, tr(control.text));
        else
            panelframe::addOvChild(column, new OvCheckBox(QLatin1String(control.name)), tr(control.text));
    }
}

QGroupBox* groupBox(QWidget* owner, const Group& group)
{
    auto* box = panelframe::named(new QGroupBox(owner), group.box);
    auto* column = panelframe::named(new QVBoxLayout(box), group.layout);
    for (int i = 0; i < group.controlCount; ++i) {
        const char* name = group.controls[size_t(i)].name;
        if (group.radios)
            column->addWidget(panelframe::named(new QRadioButton(box), name));
        else
            column->addWidget(panelframe::named(new QCheckBox(box), name));
    }
    return box;
}

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace vector3doperationspanel

namespace v3opanel = vector3doperationspanel;

constexpr optionfields::Table<MVector3DOperationsOptionFields, MVector3DOperationsOptionFields::kFieldCount>
    MVector3DOperationsOptionFields::kFields = {{
    {&MVector3DOperationsOptionFields::m_bGivenComponents, "givenComponents"},
    {&MVector3DOperationsOptionFields::m_bGivenPoints, "givenPoints"},
    {&MVector3DOperationsOptionFields::m_bAddSubtract, "addSubtract"},
    {&MVector3DOperationsOptionFields::m_bLinearCombo, "linearCombo"},
    {&MVector3DOperationsOptionFields::m_bUnitVector, "unitVector"},
    {&MVector3DOperationsOptionFields::m_bWriteVector, "writeVector"},
    {&MVector3DOperationsOptionFields::m_bFindMagnitude, "findMagnitude"},
    {&MVector3DOperationsOptionFields::m_nVectorFormat, 0, kVectorFormatCount - 1, "componentForm",
     optionfields::Shown::RadioIndex},
}};
static_assert(optionfields::wellFormed(MVector3DOperationsOptionFields::kFields));

void MVector3DOperationsOptions::applyPreset(MVector3DOperationsOptions& panel, int level)
{
    v3opanel::applyPreset(panel, v3opanel::kPresets[size_t(level)]);
}

MVector3DOperationsOptions::MVector3DOperationsOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

const std::array<const char*, MVector3DOperationsOptionFields::kFlagCount>&
MVector3DOperationsOptions::flagControlNames()
{
    static const std::array<const char*, kFlagCount> names = {"givenComponents", "givenPoints", "addSubtract",
                                                              "linearCombo",     "unitVector",  "writeVector",
                                                              "findMagnitude"};
    return names;
}

void MVector3DOperationsOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, v3opanel::kContext, v3opanel::kTitle);
    form.m_objectName = QLatin1String(v3opanel::kContext);

    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QLatin1String(v3opanel::kOptionsBox)), v3opanel::tr("Options"));
    OvWidget* grid = options->addChild(new OvWidget(OvWidget::GridLayout, QStringLiteral("gridLayout")));
    for (size_t i = 0; i < 3; ++i)
        v3opanel::addOvGroup(form, grid, v3opanel::kGroups[i]);
    v3opanel::addOvGroup(form, frame.left, v3opanel::kGroups[3]);
    panelframe::buildOvRightPane(frame);
}

void MVector3DOperationsOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, v3opanel::kContext, v3opanel::kPanelSize);

    auto* options = named(new QGroupBox(panel), v3opanel::kOptionsBox);
    auto* grid = named(new QGridLayout(options), "gridLayout");
    for (size_t i = 0; i < 3; ++i) {
        const v3opanel::Group& group = v3opanel::kGroups[i];
        grid->addWidget(v3opanel::groupBox(options, group), group.row, group.column, group.rowSpan, 1);
    }
    grid->addItem(new QSpacerItem(20, 42, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    frame.left->addWidget(options);
    frame.left->addWidget(v3opanel::groupBox(panel, v3opanel::kGroups[3]));
    panelframe::setupRightPane(panel, frame, v3opanel::kPreviewMinimum);

    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MVector3DOperationsOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, v3opanel::kContext, v3opanel::kTitle);
    for (const v3opanel::Text& t : v3opanel::kGroupTexts)
        panelframe::setText(panel, t.name, v3opanel::tr(t.text));
    for (const v3opanel::Group& group : v3opanel::kGroups) {
        for (int i = 0; i < group.controlCount; ++i)
            panelframe::setText(panel, group.controls[size_t(i)].name, v3opanel::tr(group.controls[size_t(i)].text));
    }
}

void MVector3DOperationsOptions::optionsChanged()
{
    updateData(true);
    Enables enables;
    static_cast<MVector3DOperationsOptionFields&>(*this) = withRules(&enables);
    updateData(false);
    record("findMagnitude")->setEnabled(enables.findMagnitude);
    record("unitVector")->setEnabled(enables.unitVector);
    updateExamples();
}
