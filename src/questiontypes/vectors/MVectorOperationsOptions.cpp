/*
 * Builds one options panel in two forms, a tree of OvForm records and a tree of Qt widgets, from
 * shared tables. The tables give a check box its object name, caption and field, so both builders
 * make the same controls under the same names, and a second table ties those names to the saved
 * fields. When a control changes, the values are read into the fields, corrected by withRules and
 * written back before the examples are updated. Widget captions are set by object name, so the
 * widgets have to exist and be named first.
 */
#include "questiontypes/vectors/MVectorOperationsOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QVBoxLayout>

#include <array>

namespace vectoroperationspanel {

using Panel = MVectorOperationsOptions;
using Fields = MVectorOperationsOptionFields;

// One string with three uses: the translation context, the object name of the form and the name
// the form hooks are registered under. Changing it affects all three at once.
const char* const kContext = "MVectorOperationsOptions";
const char* const kTitle = "Vector Operations";
const char* const kOptionsBox = "groupBox_Options";
const char* const kGivenBox = "groupBox_3";
const char* const kFormatBox = "groupBox_2";
const char* const kOperationsBox = "groupBox";
const char* const kComplexityBox = "groupBox_Complexity";
const char* const kFormatGroup = "auto:groupBox_2#0";
// Named because optionsChanged looks the record up by it as well. The field table further down
// spells the same name as a literal, so a rename has to reach both places.
const char* const kFindMagDir = "findMagDir";

// A check box of the panel with the field it shows.
struct Box
{
    // Object name in both forms. It has to equal the name in the box's row of kFields, which ties
    // the control to its saved field.
    const char* name;
    const char* text;
    // A pointer to member, so one loop can read any of the ten flags from whichever Fields object
    // it is given.
    bool Fields::*field;
};
// Each group's boxes top to bottom.
const std::array<Box, 3> kGivenBoxes = {{
    {"giveComp", "X and Y components", &Fields::m_bGiveComp},
    {"givePoints", "Initial and terminal points", &Fields::m_bGivePoints},
    {"giveMagDir", "Magnitude and direction", &Fields::m_bGiveMagDir},
}};
// This is screen order, not saved order: unitVector comes last here but directly after oppVector
// in kFields. kExchangeOrder picks rows by index, so moving a row here means changing the indices
// there.
const std::array<Box, 5> kOperationBoxes = {{
    {"oppVector", "Find opposite vector", &Fields::m_bOppVector},
    {"scalar", "Scalar multiplication", &Fields::m_bScalar},
    {"addSubtract", "Addition / Subtraction", &Fields::m_bAddSubtract},
    {"linearCombination", "Linear combination", &Fields::m_bLinearCombination},
    {"unitVector", "Find unit vector", &Fields::m_bUnitVector},
}};
// These two sit in the group titled Complexity.
const std::array<Box, 2> kAnswerBoxes = {{
    {"writeVector", "Write resultant vector", &Fields::m_bWriteVector},
    {kFindMagDir, "Find magnitude and direction of resultant vector", &Fields::m_bFindMagDir},
}};
// The radio buttons of the vector format in index order.
const std::array<panelframe::Control, Fields::kVectorFormatCount> kFormatButtons = {{
    {"componentForm", "Component form"},
    {"linearForm", "Linear combination"},
}};
// The check boxes in the order their values are exchanged.
const std::array<const Box*, 10> kExchangeOrder = {
    &kGivenBoxes[1],     &kGivenBoxes[2],     &kGivenBoxes[0],     &kOperationBoxes[0], &kOperationBoxes[4],
    &kOperationBoxes[1], &kOperationBoxes[2], &kOperationBoxes[3], &kAnswerBoxes[0],    &kAnswerBoxes[1],
};

// The ten check boxes of each preset, by field; the vector format keeps
// its value.
struct Preset
{
    // The rows of kPresets are positional, so the declaration order of these ten flags gives each
    // value its meaning. Swapping two names would silently swap two options, since all are bool.
    bool giveComp, givePoints, giveMagDir;
    bool oppVector, scalar, addSubtract, linearCombination, unitVector;
    bool writeVector, findMagDir;
};
// The first row ticks giveComp, scalar, addSubtract and writeVector; the second giveComp,
// givePoints, addSubtract, linearCombination and writeVector; the third giveComp, givePoints,
// linearCombination, unitVector and both answer boxes. Each row has a given form, an operation and
// an answer part, so withRules leaves it unchanged.
constexpr std::array<Preset, 3> kPresets = {{
    {true, false, false, false, true, true, false, false, true, false},
    {true, true, false, false, false, true, true, false, true, false},
    {true, true, false, false, false, false, true, true, true, true},
}};

// Sets the live fields only. It neither writes the controls nor runs withRules, so a new preset
// row must satisfy the rules by itself.
void applyPreset(Panel& panel, const Preset& p)
{
    panel.m_bGiveComp = p.giveComp;
    panel.m_bGivePoints = p.givePoints;
    panel.m_bGiveMagDir = p.giveMagDir;
    panel.m_bOppVector = p.oppVector;
    panel.m_bScalar = p.scalar;
    panel.m_bAddSubtract = p.addSubtract;
    panel.m_bLinearCombination = p.linearCombination;
    panel.m_bUnitVector = p.unitVector;
    panel.m_bWriteVector = p.writeVector;
    panel.m_bFindMagDir = p.findMagDir;
}

QString tr(const char* text)
{
    // Qt returns the source text when it finds no translation, so the captions are readable
    // without a translator installed.
    return QCoreApplication::translate(kContext, text);
}

// N is deduced from the table, so a row added to a table needs no change here.
template <size_t N>
void addOvBoxes(OvWidget* parent, const std::array<Box, N>& boxes, const Fields& defaults)
{
    for (const Box& box : boxes) {
        OvWidget* record = panelframe::addOvChild(parent, new OvCheckBox(QLatin1String(box.name)), tr(box.text));
        // Member access binds tighter than the pointer-to-member operator, so this reads the field
        // that box.field points to out of defaults.
        record->m_checked = defaults.*box.field;
    }
}

// The group and its boxes are created without captions; retranslateUi fills them in later by
// object name. The group belongs to owner, and the boxes and the layout belong to the group.
template <size_t N>
QGroupBox* addBoxes(QWidget* owner, const char* boxName, const char* layoutName, const std::array<Box, N>& boxes)
{
    auto* group = panelframe::named(new QGroupBox(owner), boxName);
    auto* layout = panelframe::named(new QVBoxLayout(group), layoutName);
    for (const Box& box : boxes)
        layout->addWidget(panelframe::named(new QCheckBox(group), box.name));
    return group;
}

// The panel's own defaults: the set's, but without linear combinations,
// which the set turns on when it pushes its options.
Fields panelDefaults()
{
    // Starts from the member initialisers, which tick giveComp, scalar, linearCombination and
    // writeVector; three of them remain ticked after the next line, enough to satisfy withRules.
    Fields defaults;
    defaults.m_bLinearCombination = false;
    return defaults;
}

// A namespace-scope object, so its constructor runs during static initialisation without an
// explicit call. kContext is a constant and already has its value by then.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace vectoroperationspanel

namespace vopanel = vectoroperationspanel;

// Row order is the saved order, so moving a row changes the layout of the record. The format row
// accepts 0 to 1 and names the first radio button, its value being the index of the chosen button.
// The ten rows after it follow the same sequence as kExchangeOrder.
constexpr optionfields::Table<MVectorOperationsOptionFields, MVectorOperationsOptionFields::kFieldCount>
    MVectorOperationsOptionFields::kFields = {{
    {&MVectorOperationsOptionFields::m_nVectorFormat, 0, kVectorFormatCount - 1, "componentForm",
     optionfields::Shown::RadioIndex},
    {&MVectorOperationsOptionFields::m_bGivePoints, "givePoints"},
    {&MVectorOperationsOptionFields::m_bGiveMagDir, "giveMagDir"},
    {&MVectorOperationsOptionFields::m_bGiveComp, "giveComp"},
    {&MVectorOperationsOptionFields::m_bOppVector, "oppVector"},
    {&MVectorOperationsOptionFields::m_bUnitVector, "unitVector"},
    {&MVectorOperationsOptionFields::m_bScalar, "scalar"},
    {&MVectorOperationsOptionFields::m_bAddSubtract, "addSubtract"},
    {&MVectorOperationsOptionFields::m_bLinearCombination, "linearCombination"},
    {&MVectorOperationsOptionFields::m_bWriteVector, "writeVector"},
    {&MVectorOperationsOptionFields::m_bFindMagDir, "findMagDir"},
}};
// The table is constexpr so that this check runs while compiling: a malformed row stops the build.
static_assert(optionfields::wellFormed(MVectorOperationsOptionFields::kFields));

// The level must be 0, 1 or 2, because neither the cast nor the array's operator[] checks the
// range. The vopanel qualifier is needed: the plain name would find this member function instead.
void MVectorOperationsOptions::applyPreset(MVectorOperationsOptions& panel, int level)
{
    vopanel::applyPreset(panel, vopanel::kPresets[size_t(level)]);
}

MVectorOperationsOptions::MVectorOperationsOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    // The cast selects the fields part of the panel, so one assignment replaces all eleven fields
    // and leaves the other option values alone.
    static_cast<MVectorOperationsOptionFields&>(*this) = vopanel::panelDefaults();
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

void MVectorOperationsOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, vopanel::kContext, vopanel::kTitle);
    form.m_objectName = QLatin1String(vopanel::kContext);
    // This function is static and has no panel to read, so the ticks come from the same defaults
    // the constructor assigned to the live fields.
    const vopanel::Fields defaults = vopanel::panelDefaults();

    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QLatin1String(vopanel::kOptionsBox)), vopanel::tr("Options"));
    // The layout names repeat those in setupUi; the two builders describe one arrangement and have
    // to be changed together.
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout_2")));
    OvWidget* leftColumn = row->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_5")));
    OvWidget* given = addOvChild(leftColumn, new OvGroupBox(QLatin1String(vopanel::kGivenBox)), vopanel::tr("Given"));
    vopanel::addOvBoxes(given, vopanel::kGivenBoxes, defaults);
    OvWidget* format =
        addOvChild(leftColumn, new OvGroupBox(QLatin1String(vopanel::kFormatBox)), vopanel::tr("Vector Format"));
    panelframe::addOvRadios(form, format, vopanel::kFormatButtons, vopanel::kFormatGroup, vopanel::kContext);
    OvWidget* rightColumn = row->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_6")));
    OvWidget* operations =
        addOvChild(rightColumn, new OvGroupBox(QLatin1String(vopanel::kOperationsBox)), vopanel::tr("Operations"));
    vopanel::addOvBoxes(operations, vopanel::kOperationBoxes, defaults);

    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QLatin1String(vopanel::kComplexityBox)), vopanel::tr("Complexity"));
    vopanel::addOvBoxes(complexity, vopanel::kAnswerBoxes, defaults);
    panelframe::buildOvRightPane(frame);
}

// The widget counterpart of buildOvForm, working on whatever panel widget it is given.
void MVectorOperationsOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, vopanel::kContext, QSize(760, 520));

    auto* options = named(new QGroupBox(panel), vopanel::kOptionsBox);
    auto* row = named(new QHBoxLayout(options), "horizontalLayout_2");
    // Created without a parent; row->addLayout takes it over below. The groups put into it are
    // already children of options.
    auto* leftColumn = named(new QVBoxLayout, "verticalLayout_5");
    leftColumn->addWidget(vopanel::addBoxes(options, vopanel::kGivenBox, "verticalLayout_4", vopanel::kGivenBoxes));
    leftColumn->addWidget(panelframe::addRadioColumn(panel, options, vopanel::kFormatBox, "verticalLayout_2",
                                                     vopanel::kFormatButtons, "vectorFormatGroup"));
    // The stretch takes up spare height, keeping the groups at the top when the columns differ in
    // length.
    leftColumn->addStretch();
    row->addLayout(leftColumn);
    auto* rightColumn = named(new QVBoxLayout, "verticalLayout_6");
    rightColumn->addWidget(
        vopanel::addBoxes(options, vopanel::kOperationsBox, "verticalLayout_3", vopanel::kOperationBoxes));
    rightColumn->addStretch();
    row->addLayout(rightColumn);
    frame.left->addWidget(options);

    frame.left->addWidget(vopanel::addBoxes(panel, vopanel::kComplexityBox, "verticalLayout_7", vopanel::kAnswerBoxes));
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    retranslateUi(panel);
    // Qt matches child object names against slots named on_object_signal, so this has to follow
    // the creation and naming of the children.
    QMetaObject::connectSlotsByName(panel);
}

// Changes texts only and creates nothing, so it can run again on a panel that is already built.
void MVectorOperationsOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, vopanel::kContext, vopanel::kTitle);
    panelframe::setText(panel, vopanel::kOptionsBox, vopanel::tr("Options"));
    panelframe::setText(panel, vopanel::kGivenBox, vopanel::tr("Given"));
    panelframe::setText(panel, vopanel::kFormatBox, vopanel::tr("Vector Format"));
    panelframe::setText(panel, vopanel::kOperationsBox, vopanel::tr("Operations"));
    panelframe::setText(panel, vopanel::kComplexityBox, vopanel::tr("Complexity"));
    panelframe::setTexts(panel, vopanel::kContext, vopanel::kFormatButtons);
    for (const vopanel::Box* box : vopanel::kExchangeOrder)
        panelframe::setText(panel, box->name, vopanel::tr(box->text));
}

void MVectorOperationsOptions::optionsChanged()
{
    updateData(true);
    // The rules can change more than one box. With only giveMagDir, unitVector and findMagDir
    // ticked, findMagDir is cleared, and writeVector is then ticked because the answer would
    // otherwise be empty.
    static_cast<MVectorOperationsOptionFields&>(*this) = withRules();
    // Shows the corrected values; without it the controls would still display the choice the rules
    // have just replaced.
    updateData(false);
    // Nothing to find when every question asks the unit vector of a vector
    // given by its magnitude and direction.
    record(vopanel::kFindMagDir)->setEnabled(!onlyUnitVectorOfMagDir());
    // Comes last so that the fields already obey the rules when the examples are updated.
    updateExamples();
}
