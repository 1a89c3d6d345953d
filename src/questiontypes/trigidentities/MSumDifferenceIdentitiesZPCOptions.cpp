/*
 * Lays out the options panel twice from one set of names: buildOvForm describes it as an OvForm
 * and setupUi builds the same controls as Qt widgets, whose texts retranslateUi fills in. The
 * field table ties the option record to the controls by those names and limits the two radio
 * choices to their buttons. When a control changes, optionsChanged reads the panel into the
 * fields, restores a function if none is left, greys the units in or out and renews the examples.
 * A control renamed in one place must therefore be renamed everywhere.
 */
#include "questiontypes/trigidentities/MSumDifferenceIdentitiesZPCOptions.h"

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

namespace sumdifferencepanel {

using Panel = MSumDifferenceIdentitiesZPCOptions;
using Fields = MSumDifferenceIdentitiesZPCOptionFields;

// Used as translation context, as the name of the form and as the name handed over with the form
// hooks, so these change together.
const char* const kContext = "MSumDifferenceIdentitiesZPCOptions";
const char* const kTitle = "Sum and Difference Identities";
const char* const kOptionsBox = "groupBox_Options";
const char* const kUnitsBox = "unitsGroupBox";
const char* const kFunctionsBox = "groupBox_2";
const char* const kComplexityBox = "groupBox_Complexity";
// Both radio groups are exclusive through their boxes alone.
const char* const kUnitsGroup = "auto:unitsGroupBox#0";
// Repeats the name in kComplexityBox, as kUnitsGroup does with kUnitsBox; keep each pair in step
// when renaming a box.
const char* const kComplexityGroup = "auto:groupBox_Complexity#0";

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// Each radio group in index order (the index is the option's value).
const std::array<panelframe::Control, Fields::kUnitsCount> kUnitRadios = {{
    {"degrees", "Degrees"},
    {"radians", "Radians"},
    {"eitherUnits", "Either"},
}};
// New kinds belong at the end: inserting one in the middle would shift the numbers of those after
// it, and saved records would then select another builder.
const std::array<panelframe::Control, Fields::kKindCount> kKindRadios = {{
    {"angle", "Find exact ratio value given angle measure"},
    {"reverse", "Find exact ratio value given sum/difference expression"},
    {"simplify", "Simplify a given sum/difference expression"},
    {"trigToAlgebra", "Rewrite a trig expression as an algebraic expression"},
    {"identity", "Verify a given identity"},
}};

// The function check boxes, with their members; the first is the one
// checked again when none is left.
struct Box
{
    const char* name;
    const char* text;
    bool Fields::*member;
};
// Sine has to stay in front: optionsChanged checks the first box after keepSomeFunction has set
// the sine field, and with another order panel and record would disagree. The names are the ones
// kFields uses.
const std::array<Box, 3> kFunctionBoxes = {{
    {"sine", "Sine", &Fields::useSine},
    {"cosine", "Cosine", &Fields::useCosine},
    {"tangent", "Tangent", &Fields::useTangent},
}};

// Read by retranslateUi only; buildOvForm passes the same texts itself, so a new wording has to go
// into both.
const std::array<panelframe::Control, 4> kBoxTexts = {{
    {kOptionsBox, "Options"},
    {kUnitsBox, "Units"},
    {kFunctionsBox, "Functions"},
    {kComplexityBox, "Complexity"},
}};

// Nothing refers to this object by name. Its constructor does the work during static
// initialisation, handing over the functions that create and free the Qt form, so removing it
// would take the hooks away.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace sumdifferencepanel

// The presets set every option but the question type. Sine alone
// at odd multiples of 15 degrees has only ten questions; with cosine an easy
// set can hold twenty.
const std::array<MSumDifferenceIdentitiesZPCOptionFields, 3> MSumDifferenceIdentitiesZPCOptions::kPresets = {{
    {true, true, false, Fields::Degrees, Fields::NumericAngle},
    {true, true, true, Fields::EitherUnit, Fields::AlgebraicExpression},
    {true, true, true, Fields::EitherUnit, Fields::VerifyIdentity},
}};

namespace sdpanel = sumdifferencepanel;

// Both choices are one of their radio buttons. A record with another is
// damaged: the kind picks the builder, and no builder exists for other
// values.
constexpr optionfields::Table<MSumDifferenceIdentitiesZPCOptionFields,
                              MSumDifferenceIdentitiesZPCOptionFields::kFieldCount>
    MSumDifferenceIdentitiesZPCOptionFields::kFields = {{
    {&MSumDifferenceIdentitiesZPCOptionFields::useSine, "sine"},
    {&MSumDifferenceIdentitiesZPCOptionFields::useCosine, "cosine"},
    {&MSumDifferenceIdentitiesZPCOptionFields::useTangent, "tangent"},
    {&MSumDifferenceIdentitiesZPCOptionFields::unitsChoice, 0, kUnitsCount - 1, "degrees",
     optionfields::Shown::RadioIndex},
    {&MSumDifferenceIdentitiesZPCOptionFields::questionKind, 0, kKindCount - 1, "angle",
     optionfields::Shown::RadioIndex},
}};
// Checks the table while compiling, so a malformed entry stops the build instead of showing up
// when a record is loaded.
static_assert(optionfields::wellFormed(MSumDifferenceIdentitiesZPCOptionFields::kFields));

MSumDifferenceIdentitiesZPCOptions::MSumDifferenceIdentitiesZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Each added widget is the parent of the next level: the options box holds a row, and the row
// holds the units and functions boxes side by side. The kinds get a box of their own below.
// setupUi follows the same nesting.
void MSumDifferenceIdentitiesZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, sdpanel::kContext, sdpanel::kTitle);
    form.m_objectName = QLatin1String(sdpanel::kContext);

    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QLatin1String(sdpanel::kOptionsBox)), sdpanel::tr("Options"));
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* units = addOvChild(row, new OvGroupBox(QLatin1String(sdpanel::kUnitsBox)), sdpanel::tr("Units"));
    panelframe::addOvRadios(form, units, sdpanel::kUnitRadios, sdpanel::kUnitsGroup, sdpanel::kContext);
    OvWidget* functions =
        addOvChild(row, new OvGroupBox(QLatin1String(sdpanel::kFunctionsBox)), sdpanel::tr("Functions"));
    // Check boxes need no group, since several functions can be enabled at once.
    for (const sdpanel::Box& box : sdpanel::kFunctionBoxes)
        addOvChild(functions, new OvCheckBox(QLatin1String(box.name)), sdpanel::tr(box.text));

    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QLatin1String(sdpanel::kComplexityBox)), sdpanel::tr("Complexity"));
    panelframe::addOvRadios(form, complexity, sdpanel::kKindRadios, sdpanel::kComplexityGroup, sdpanel::kContext);
    panelframe::buildOvRightPane(frame);
}

namespace sumdifferencepanel {

// A group box of stacked radio buttons, exclusive through the box, the
// first checked.
QGroupBox* radioColumn(QWidget* owner, const char* boxName, const char* layoutName,
                       std::span<const panelframe::Control> buttons)
{
    // The box becomes a child of owner, which deletes it with its buttons. Qt makes radio buttons
    // with the same parent exclusive, so no button group is needed.
    auto* box = panelframe::named(new QGroupBox(owner), boxName);
    auto* layout = panelframe::named(new QVBoxLayout(box), layoutName);
    for (const panelframe::Control& button : buttons)
        layout->addWidget(panelframe::named(new QRadioButton(box), button.name));
    // Needs at least one button, as front() on an empty span is undefined. Starting with the first
    // one checked means index 0, degrees or the given angle, and the column never shows an empty
    // choice.
    box->findChild<QRadioButton*>(QLatin1String(buttons.front().name))->setChecked(true);
    return box;
}

} // namespace sumdifferencepanel

// Only builds and names the widgets; the texts come from retranslateUi at the end.
void MSumDifferenceIdentitiesZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, sdpanel::kContext, QSize(940, 470));

    auto* options = named(new QGroupBox(panel), sdpanel::kOptionsBox);
    auto* row = named(new QHBoxLayout(options), "horizontalLayout_Options");
    row->addWidget(sdpanel::radioColumn(options, sdpanel::kUnitsBox, "verticalLayout_Units", sdpanel::kUnitRadios));
    auto* functions = named(new QGroupBox(options), sdpanel::kFunctionsBox);
    auto* functionsLayout = named(new QVBoxLayout(functions), "verticalLayout_Functions");
    for (const sdpanel::Box& box : sdpanel::kFunctionBoxes)
        functionsLayout->addWidget(named(new QCheckBox(functions), box.name));
    row->addWidget(functions);
    // The stretch takes up the spare width, so the two boxes stay together at the left.
    row->addStretch();
    frame.left->addWidget(options);

    frame.left->addWidget(
        sdpanel::radioColumn(panel, sdpanel::kComplexityBox, "verticalLayout_Complexity", sdpanel::kKindRadios));
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    // Comes after all widgets are made, because the texts are assigned by object name.
    retranslateUi(panel);
    // Connects by object name and sees only the children that exist at this moment, hence its
    // place at the end.
    QMetaObject::connectSlotsByName(panel);
}

// Creates nothing and finds the controls by name, so it can run again after a change of language.
void MSumDifferenceIdentitiesZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, sdpanel::kContext, sdpanel::kTitle);
    panelframe::setTexts(panel, sdpanel::kContext, sdpanel::kBoxTexts);
    panelframe::setTexts(panel, sdpanel::kContext, sdpanel::kUnitRadios);
    panelframe::setTexts(panel, sdpanel::kContext, sdpanel::kKindRadios);
    // The check boxes are set one at a time because their table has entries of type Box, not the
    // Control entries that setTexts is given above.
    for (const sdpanel::Box& box : sdpanel::kFunctionBoxes)
        panelframe::setText(panel, box.name, sdpanel::tr(box.text));
}

void MSumDifferenceIdentitiesZPCOptions::optionsChanged()
{
    // The fields must match the controls before they are tested below.
    updateData(true);
    // Unchecking the last function, say Tangent, brings Sine back: first in the record, then on
    // the panel, so that both agree.
    if (!asksSomeFunction()) {
        keepSomeFunction();
        record(sdpanel::kFunctionBoxes.front().name)->setChecked(true);
    }
    // The units stay stored while greyed out and apply again with a kind
    // that has angles.
    const bool units = kindUsesUnits(questionKind);
    // The box and its buttons are separate records, so the loop below switches each button along
    // with the box.
    record(sdpanel::kUnitsBox)->setEnabled(units);
    for (const panelframe::Control& radio : sdpanel::kUnitRadios)
        record(radio.name)->setEnabled(units);
    // Comes last, so that the examples are built from the repaired options and not from a record
    // without a function.
    updateExamples();
}
