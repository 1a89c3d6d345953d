/*
 * Describes three radio groups as tables and builds two parallel forms from them, an OvForm record
 * and the Qt widgets. Object names tie the parts together: the record, the widgets, the text
 * setter and the field table refer to the same buttons. setupUi creates the group widgets without
 * texts and then calls retranslateUi, which fills them in by name. A button's place in its table
 * is the value stored for the option, so reordering buttons changes what saved indices mean.
 */
#include "questiontypes/vectors/MVector3DCrossOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace vector3dcrosspanel {

using Panel = MVector3DCrossOptions;

// Serves as form name, translation context and hook key, so a change here also affects which
// translations tr finds.
const char* const kContext = "MVector3DCrossOptions";
const char* const kTitle = "Three Dimensional Vector Cross Products";

struct Button
{
    const char* name;
    const char* text;
};

// One radio group: its box, the box's title, the form record's group name
// and the buttons in index order (the index is the option's value).
template <size_t N>
struct Group
{
    const char* box;
    const char* title;
    // Names the box's Qt layout; addWidgets reads it, addRecords does not.
    const char* layout;
    const char* recordGroup;
    // N comes from the field's count constant. Too many entries fail to compile, but too few leave
    // null names and texts at the end, so a raised count needs its button here as well.
    std::array<Button, N> buttons;
};

const Group<Panel::kGivenCount> kGiven{"groupBox",
                                       "Given",
                                       "verticalLayout",
                                       "auto:groupBox#0",
                                       {{{"givenComp", "X, Y, and Z components"},
                                         {"givenpoints", "Initial and terminal points"}}}};
const Group<Panel::kVectorFormatCount> kFormat{"groupBox_2",
                                               "Vector Format",
                                               "verticalLayout_4",
                                               "auto:groupBox_2#0",
                                               {{{"componentForm", "Component form"},
                                                 {"linearComboForm", "Linear combination form"}}}};
// The order follows the Find enum: areaTriangle stands at index 2, which is TriangleArea. The box
// is titled Find but is looked up by its object name, groupBox_Complexity.
const Group<Panel::kFindCount> kFind{"groupBox_Complexity",
                                     "Find",
                                     "verticalLayout_2",
                                     "auto:groupBox_Complexity#0",
                                     {{{"crossProduct", "Cross product"},
                                       {"perpendVector", "A perpendicular vector"},
                                       {"areaTriangle", "Area of a triangle"},
                                       {"areaParellelogram", "Area of a parallelogram"},
                                       {"volumeParallelepiped", "Volume of a parallelepiped"}}}};

// Translates at the moment of the call. The tables keep the untranslated text, so retranslateUi
// can run again after a language change and pick up the new wording.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// What a preset sets; the vector format is always left as it is.
struct Preset
{
    int given;
    int find;
};
// Indexed by preset level. Level 1, for example, stores GivenComponents (0) in m_nGiven and
// ParallelogramArea (3) in m_nFind.
constexpr std::array<Preset, 3> kPresets = {{
    {Panel::GivenComponents, Panel::CrossProduct},
    {Panel::GivenComponents, Panel::ParallelogramArea},
    {Panel::GivenComponents, Panel::ParallelepipedVolume},
}};

void applyPreset(Panel& panel, const Preset& preset)
{
    panel.m_nGiven = preset.given;
    panel.m_nFind = preset.find;
}

// No button is checked by the form: loading the members checks the one at
// each member's index.
template <size_t N>
OvWidget* addRecords(OvForm& form, OvWidget* parent, const Group<N>& group)
{
    // Titles and button texts are translated while the record is built, unlike in addWidgets,
    // which leaves them to setTexts.
    OvWidget* box = panelframe::addOvChild(parent, new OvGroupBox(QLatin1String(group.box)), tr(group.title));
    for (const Button& button : group.buttons)
        panelframe::addOvRadio(form, box, button.name, group.recordGroup, tr(button.text));
    return box;
}

// Qt makes radio buttons with the same parent exclusive, so parenting the buttons to their own box
// keeps a choice in one group from clearing another's. The owner deletes the box, and the box its
// layout and buttons.
template <size_t N>
QGroupBox* addWidgets(QWidget* owner, const Group<N>& group)
{
    using panelframe::named;
    auto* box = named(new QGroupBox(owner), group.box);
    auto* layout = named(new QVBoxLayout(box), group.layout);
    for (const Button& button : group.buttons)
        layout->addWidget(named(new QRadioButton(box), button.name));
    return box;
}

template <size_t N>
void setTexts(QWidget* panel, const Group<N>& group)
{
    panelframe::setText(panel, group.box, tr(group.title));
    for (const Button& button : group.buttons)
        panelframe::setText(panel, button.name, tr(button.text));
}

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace vector3dcrosspanel

namespace crosspanel = vector3dcrosspanel;

// The upper bounds come from the counts, so m_nFind accepts 0 to 4. Each row also names the button
// at index 0 of its group; renaming that button in the group tables means renaming it here.
constexpr optionfields::Table<MVector3DCrossOptionFields, MVector3DCrossOptionFields::kFieldCount>
    MVector3DCrossOptionFields::kFields = {{
    {&MVector3DCrossOptionFields::m_nGiven, 0, kGivenCount - 1, "givenComp", optionfields::Shown::RadioIndex},
    {&MVector3DCrossOptionFields::m_nVectorFormat, 0, kVectorFormatCount - 1, "componentForm",
     optionfields::Shown::RadioIndex},
    {&MVector3DCrossOptionFields::m_nFind, 0, kFindCount - 1, "crossProduct", optionfields::Shown::RadioIndex},
}};
static_assert(optionfields::wellFormed(MVector3DCrossOptionFields::kFields));

void MVector3DCrossOptions::applyPreset(MVector3DCrossOptions& panel, int level)
{
    // The level indexes the array directly, so callers must pass 0, 1 or 2.
    crosspanel::applyPreset(panel, crosspanel::kPresets[size_t(level)]);
}

MVector3DCrossOptions::MVector3DCrossOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Mirrors setupUi: Given and Vector Format side by side in the options box, Find below it in the
// left pane. A change of names or arrangement in one has to be made in the other too.
void MVector3DCrossOptions::buildOvForm(OvForm& form)
{
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, crosspanel::kContext, crosspanel::kTitle);
    form.m_objectName = QLatin1String(crosspanel::kContext);
    OvWidget* options =
        panelframe::addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), crosspanel::tr("Options"));
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    crosspanel::addRecords(form, row, crosspanel::kGiven);
    crosspanel::addRecords(form, row, crosspanel::kFormat);
    crosspanel::addRecords(form, frame.left, crosspanel::kFind);
    panelframe::buildOvRightPane(frame);
}

void MVector3DCrossOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, crosspanel::kContext, QSize(978, 466));
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* row = named(new QHBoxLayout(options), "horizontalLayout");
    row->addWidget(crosspanel::addWidgets(options, crosspanel::kGiven));
    row->addWidget(crosspanel::addWidgets(options, crosspanel::kFormat));
    frame.left->addWidget(options);
    frame.left->addWidget(crosspanel::addWidgets(panel, crosspanel::kFind));
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    // Texts are assigned by object name, so this has to come after the widgets exist and are
    // named.
    retranslateUi(panel);
    // Qt matches slots to child objects by name, which also needs the finished widget tree.
    QMetaObject::connectSlotsByName(panel);
}

void MVector3DCrossOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, crosspanel::kContext, crosspanel::kTitle);
    panelframe::setText(panel, "groupBox_Options", crosspanel::tr("Options"));
    crosspanel::setTexts(panel, crosspanel::kGiven);
    crosspanel::setTexts(panel, crosspanel::kFormat);
    crosspanel::setTexts(panel, crosspanel::kFind);
}
