/*
 * Keeps the check-box options of vector basics consistent and builds the panel that edits them.
 * withRules works on a copy of the fields, and optionsChanged carries its result back to the
 * controls. The form is built in two ways, from Qt widgets in setupUi and from OvWidget nodes in
 * buildOvForm, and both walk the same box tables, so names, texts and cells agree. Object names
 * tie the parts together: texts, visibility and enabled states reach a box through its name.
 */
#include "questiontypes/vectors/MVector3DBasicsOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QMetaObject>
#include <QVBoxLayout>

// --- The plain fields -----------------------------------------------------------------------

const std::array<MVector3DBasicsOptionFields::Flag, MVector3DBasicsOptionFields::kFlagCount>&
MVector3DBasicsOptionFields::savedFlags()
{
    using F = MVector3DBasicsOptionFields;
    // findGraph comes before findIJ here, unlike in kFindBoxes, which follows the screen. This
    // order has to agree with kFields, with flagControlNames and with the order of the members,
    // which the braces of kPresets fill by position.
    static const std::array<Flag, kFlagCount> flags = {&F::givenPoints,    &F::givenComponents, &F::givenIJ,
                                                       &F::findComponents, &F::findGraph,       &F::findIJ,
                                                       &F::findMag,        &F::provideGraph};
    return flags;
}

// Changes only the copy r, so the record it is called on stays as it was. A null enables asks for
// the fields alone.
MVector3DBasicsOptionFields MVector3DBasicsOptionFields::withRules(Enables* enables) const
{
    MVector3DBasicsOptionFields r = *this;
    Enables e;
    // Each rule sees what the ones before it left; a disabled box is also
    // cleared.
    e.findComponents = !(r.givenComponents && !r.givenPoints && !r.givenIJ);
    // With components as the only given form and the only thing asked, findComponents is cleared
    // here, and the last rule then checks findMag: the vector is given in components and its
    // magnitude is asked.
    if (!e.findComponents)
        r.findComponents = false;
    e.findIJ = !(r.givenIJ && !r.givenPoints && !r.givenComponents);
    if (!e.findIJ)
        r.findIJ = false;
    // The converse of the rules above: a form that is the only thing asked cannot also be given.
    // With points and components given and only components asked, givenComponents is cleared and
    // the points remain.
    e.givenComponents = !(r.findComponents && !r.findIJ && !r.findMag);
    if (!e.givenComponents)
        r.givenComponents = false;
    e.givenIJ = !(r.findIJ && !r.findComponents && !r.findMag);
    if (!e.givenIJ)
        r.givenIJ = false;
    // Applies only to a record that arrived with no given form. The two rules above clear a given
    // form only while another one is left, since otherwise the matching find flag would already
    // have been cleared.
    if (!r.givenPoints && !r.givenComponents && !r.givenIJ)
        r.givenPoints = true;
    // The find flags can run empty through the first two rules. The magnitude clashes with no
    // given form, and setting it this late upsets no earlier rule, because a given form is cleared
    // only while a find flag is still set.
    if (!r.findComponents && !r.findIJ && !r.findMag)
        r.findMag = true;
    if (enables)
        *enables = e;
    return r;
}

// --- The panel --------------------------------------------------------------------------------

namespace vector3dbasicspanel {

using Panel = MVector3DBasicsOptions;
using Fields = MVector3DBasicsOptionFields;

// Serves as translation context, as object name of the form and as the name the form hooks are set
// under, so a change here reaches all three.
const char* const kContext = "MVector3DBasicsOptions";
const char* const kTitle = "Three-Dimensional Vector Basics";
const char* const kGivenBox = "givenOptions";
const char* const kGivenText = "Given one of the following";
const char* const kGivenLayout = "verticalLayout";
const char* const kFindBox = "groupBox_Complexity";
const char* const kFindText = "Find";
const char* const kFindLayout = "gridLayout";
const QSize kPanelSize(978, 444);
const QSize kPreviewMinimum(412, 0);

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// One check box as both form builders need it. The text is the untranslated source, which tr turns
// into the shown one when the form is built or retranslated.
struct Box
{
    const char* name;
    const char* text;
    // Cell in the grid of the Find group. The given boxes stand in a vertical layout, which takes
    // them in table order and does not use the cell.
    int row;
    int column;
    // The box's state in the form; the fields overwrite it on every load.
    bool checked;
};
// The given forms, top to bottom.
const std::array<Box, 3> kGivenBoxes = {{
    {"givenPoints", "Initial and terminal points", 0, 0, true},
    {"givenComponents", "Component from", 1, 0, false},
    {"givenIJ", "Linear combination form", 2, 0, false},
}};
// The Find boxes at their cells; the last two are hidden.
const std::array<Box, 5> kFindBoxes = {{
    {"findComponents", "Component form", 1, 0, false},
    {"findIJ", "Linear combination form", 2, 0, false},
    {"findMag", "Magnitude", 3, 0, false},
    {"findGraph", "Graph", 4, 0, true},
    {"provideGraph", "Provide blank graph", 4, 1, false},
}};
// The constructor looks these boxes up by name, so the names must match those in kFindBoxes.
const std::array<const char*, 2> kHiddenBoxes = {"findGraph", "provideGraph"};

// Being at namespace scope, this object passes the form's functions on during static
// initialization, without a call from the panel.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace vector3dbasicspanel

namespace v3bpanel = vector3dbasicspanel;

constexpr optionfields::Table<MVector3DBasicsOptionFields, MVector3DBasicsOptionFields::kFieldCount>
    MVector3DBasicsOptionFields::kFields = {{
    {&MVector3DBasicsOptionFields::givenPoints, "givenPoints"},
    {&MVector3DBasicsOptionFields::givenComponents, "givenComponents"},
    {&MVector3DBasicsOptionFields::givenIJ, "givenIJ"},
    {&MVector3DBasicsOptionFields::findComponents, "findComponents"},
    {&MVector3DBasicsOptionFields::findGraph, "findGraph"},
    {&MVector3DBasicsOptionFields::findIJ, "findIJ"},
    {&MVector3DBasicsOptionFields::findMag, "findMag"},
    {&MVector3DBasicsOptionFields::provideGraph, "provideGraph"},
}};
// A table that fails the check stops the build at compile time.
static_assert(optionfields::wellFormed(MVector3DBasicsOptionFields::kFields));

// The eight flags of each preset in saved order: given points, components,
// i j k; find components, graph, i j k, magnitude; blank graph.
const std::array<MVector3DBasicsOptionFields, 3> MVector3DBasicsOptions::kPresets = {{
    {true, false, false, true, false, false, false, false},
    {false, true, true, false, false, false, true, false},
    {true, false, false, false, false, false, true, false},
}};

MVector3DBasicsOptions::MVector3DBasicsOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    // The form has to exist before record can look up its boxes by name.
    makeForm(this, &buildOvForm);
    for (const char* name : v3bpanel::kHiddenBoxes)
        record(name)->setVisible(false);
    setupStandardWidgets();
}

// Entry i names the box that edits savedFlags()[i], so the two lists have to change together.
const std::array<const char*, MVector3DBasicsOptionFields::kFlagCount>& MVector3DBasicsOptions::flagControlNames()
{
    static const std::array<const char*, kFlagCount> names = {"givenPoints", "givenComponents", "givenIJ",
                                                              "findComponents", "findGraph", "findIJ",
                                                              "findMag", "provideGraph"};
    return names;
}

// Lays out the same groups and boxes as setupUi. Changes to the box tables reach both; a change to
// the layout itself has to be made in both.
void MVector3DBasicsOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, v3bpanel::kContext, v3bpanel::kTitle);
    form.m_objectName = QLatin1String(v3bpanel::kContext);

    OvWidget* given =
        addOvChild(frame.left, new OvGroupBox(QLatin1String(v3bpanel::kGivenBox)), v3bpanel::tr(v3bpanel::kGivenText));
    OvWidget* column = given->addChild(new OvWidget(OvWidget::VerticalLayout, QLatin1String(v3bpanel::kGivenLayout)));
    for (const v3bpanel::Box& box : v3bpanel::kGivenBoxes) {
        OvWidget* r = addOvChild(column, new OvCheckBox(QLatin1String(box.name)), v3bpanel::tr(box.text));
        r->m_checked = box.checked;
    }
    OvWidget* find =
        addOvChild(frame.left, new OvGroupBox(QLatin1String(v3bpanel::kFindBox)), v3bpanel::tr(v3bpanel::kFindText));
    OvWidget* grid = find->addChild(new OvWidget(OvWidget::GridLayout, QLatin1String(v3bpanel::kFindLayout)));
    for (const v3bpanel::Box& box : v3bpanel::kFindBoxes) {
        OvWidget* r = addOvChild(grid, new OvCheckBox(QLatin1String(box.name)), v3bpanel::tr(box.text));
        r->m_checked = box.checked;
        r->m_gridRow = box.row;
        r->m_gridColumn = box.column;
    }
    panelframe::buildOvRightPane(frame);
}

// Creates the widgets without texts and leaves these to retranslateUi, so that the texts can be
// set again later without a rebuild.
void MVector3DBasicsOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, v3bpanel::kContext, v3bpanel::kPanelSize);

    auto* given = named(new QGroupBox(panel), v3bpanel::kGivenBox);
    auto* column = named(new QVBoxLayout(given), v3bpanel::kGivenLayout);
    for (const v3bpanel::Box& box : v3bpanel::kGivenBoxes) {
        // The object name given here is what retranslateUi finds the box by.
        auto* check = named(new QCheckBox(given), box.name);
        check->setChecked(box.checked);
        column->addWidget(check);
    }
    frame.left->addWidget(given);

    auto* find = named(new QGroupBox(panel), v3bpanel::kFindBox);
    auto* grid = named(new QGridLayout(find), v3bpanel::kFindLayout);
    for (const v3bpanel::Box& box : v3bpanel::kFindBoxes) {
        auto* check = named(new QCheckBox(find), box.name);
        check->setChecked(box.checked);
        grid->addWidget(check, box.row, box.column);
    }
    frame.left->addWidget(find);
    panelframe::setupRightPane(panel, frame, v3bpanel::kPreviewMinimum);

    // Comes after all widgets are created and named, because the texts are set by object name.
    retranslateUi(panel);
    // Qt matches slots called on_name_signal with the object names of child widgets, so this call
    // also needs the finished form.
    QMetaObject::connectSlotsByName(panel);
}

void MVector3DBasicsOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, v3bpanel::kContext, v3bpanel::kTitle);
    panelframe::setText(panel, v3bpanel::kGivenBox, v3bpanel::tr(v3bpanel::kGivenText));
    panelframe::setText(panel, v3bpanel::kFindBox, v3bpanel::tr(v3bpanel::kFindText));
    for (const v3bpanel::Box& box : v3bpanel::kGivenBoxes)
        panelframe::setText(panel, box.name, v3bpanel::tr(box.text));
    for (const v3bpanel::Box& box : v3bpanel::kFindBoxes)
        panelframe::setText(panel, box.name, v3bpanel::tr(box.text));
}

void MVector3DBasicsOptions::optionsChanged()
{
    // Reads the controls into the fields first; the rules would otherwise work on the state before
    // the user's change.
    updateData(true);
    Enables enables;
    // The cast limits the assignment to the eight flags, so the question-type choice that the
    // panel also holds keeps its value.
    static_cast<MVector3DBasicsOptionFields&>(*this) = withRules(&enables);
    // Writes the adjusted fields back, so that a box cleared or checked by a rule shows it.
    // Checking only components as given, for example, unchecks and disables the component box of
    // the Find group.
    updateData(false);
    record("findComponents")->setEnabled(enables.findComponents);
    record("findIJ")->setEnabled(enables.findIJ);
    record("givenComponents")->setEnabled(enables.givenComponents);
    record("givenIJ")->setEnabled(enables.givenIJ);
    // Comes last, so that the samples follow the adjusted fields and not the raw state of the
    // controls.
    updateExamples();
}
