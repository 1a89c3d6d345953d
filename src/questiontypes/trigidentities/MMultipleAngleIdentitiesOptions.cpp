/*
 * Lays out and runs the panel that picks the units, functions, multiplier and kind of question for
 * multiple-angle identities. Shared tables of control names and texts feed both buildOvForm, which
 * fills an OvForm tree, and setupUi, which creates Qt widgets, so the two offer the same controls
 * in the same order. kFields ties control names to the option fields. On a change optionsChanged
 * reads the controls into those fields, corrects choices that cannot stand, enables the boxes the
 * chosen kind needs and refreshes the examples.
 */
#include "questiontypes/trigidentities/MMultipleAngleIdentitiesOptions.h"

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

namespace multipleanglepanel {

using Panel = MMultipleAngleIdentitiesOptions;
using Fields = MMultipleAngleIdentitiesOptionFields;

// Serves as translation context, as object name of the form and as key for the form hooks, so
// changing it affects all three.
const char* const kContext = "MMultipleAngleIdentitiesOptions";
const char* const kTitle = "Multiple-Angle Identities";
const char* const kOptionsBox = "groupBox_Options";
const char* const kUnitsBox = "unitsGroupBox";
const char* const kFunctionBox = "functionGroupBox";
const char* const kMultiplierBox = "multiplierGroupBox";
const char* const kComplexityBox = "groupBox_Complexity";
const char* const kUnitsGroup = "auto:unitsGroupBox#0";
const char* const kMultiplierGroup = "auto:multiplierGroupBox#0";
const char* const kComplexityGroup = "auto:groupBox_Complexity#0";

// The name is the object name by which controls are looked up, and kFields repeats the names of
// the function boxes and of the first button in each radio group. A renamed control has to be
// renamed there too. The text is the untranslated source string.
struct Control
{
    const char* name;
    const char* text;
};
// Each radio group in index order (the index is the option's value).
const std::array<Control, Fields::kUnitChoices> kUnitButtons = {
    {{"degrees", "Degrees"}, {"radians", "Radians"}, {"eitherUnits", "Either"}}};
const std::array<Control, Fields::kMultiplierChoices> kMultiplierButtons = {
    {{"doubleAngle", "Double-angle"}, {"halfAngle", "Half-angle"}, {"eitherMultiplier", "Either"}}};
const std::array<Control, Fields::kComplexityChoices> kComplexityButtons = {{
    {"angle", "Find exact ratio value given angle measure"},
    {"givenOtherRatio", "Find exact ratio value given other ratio value and range for \u03b8"},
    {"identity", "Verify a given identity, easy"},
    {"identityMedium", "Verify a given identity, medium"},
    {"identityHard", "Verify a given identity, hard"},
}};
// Sine, cosine, tangent: the order of the functions' codes.
const std::array<Control, 3> kFunctionBoxes = {{{"sine", "Sine"}, {"cosine", "Cosine"}, {"tangent", "Tangent"}}};

// Translates at the time of the call, which lets the tables above hold plain constant strings and
// lets retranslateUi pick up a changed language.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The boxes a kind of question enables: the units count where a value is
// asked, the multiplier only given another ratio, the functions wherever a
// function is asked (not in proofs).
struct Enabling
{
    bool units;
    bool multiplier;
    bool functions;
};
// Rows follow the order of kComplexityButtons, as optionsChanged indexes them by complexity. A row
// left out at the end would still compile and read as all false, disabling the three boxes for
// that kind.
constexpr std::array<Enabling, Fields::kComplexityChoices> kEnabling = {{
    {true, false, true},
    {true, true, true},
    {false, false, false},
    {false, false, false},
    {false, false, false},
}};

constexpr int kValueExamples = 4;
constexpr int kProofExamples = 1;

// Constructed during static initialization, not by a call from the panel's own code, so it has to
// stay at namespace scope.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

// Adds the buttons in table order and gives them all one group name, so that a button's place in
// its group equals the option value it stands for.
template <size_t N>
void addOvRadios(OvForm& form, OvWidget* box, const std::array<Control, N>& buttons, const char* group)
{
    for (const Control& button : buttons)
        panelframe::addOvRadio(form, box, button.name, group, tr(button.text));
}

// A group box of stacked radio buttons, the first checked.
template <size_t N>
QGroupBox* radioColumn(QWidget* owner, const char* boxName, const std::array<Control, N>& buttons)
{
    auto* box = panelframe::named(new QGroupBox(owner), boxName);
    auto* layout = new QVBoxLayout(box);
    for (const Control& button : buttons)
        layout->addWidget(panelframe::named(new QRadioButton(box), button.name));
    // Has to follow the loop, because the button is found by the name given there and the result
    // is used without a null test. Radio buttons with the same parent exclude each other in Qt,
    // which is why each group gets a box of its own.
    box->findChild<QRadioButton*>(QLatin1String(buttons[0].name))->setChecked(true);
    return box;
}

} // namespace multipleanglepanel

namespace mapanel = multipleanglepanel;

// Every int is a value of its radio group. A record with another is
// damaged: the values pick the kind of question, the unit and the multiple.
constexpr optionfields::Table<MMultipleAngleIdentitiesOptionFields, MMultipleAngleIdentitiesOptionFields::kFieldCount>
    MMultipleAngleIdentitiesOptionFields::kFields = {{
    {&MMultipleAngleIdentitiesOptionFields::useSine, "sine"},
    {&MMultipleAngleIdentitiesOptionFields::useCosine, "cosine"},
    {&MMultipleAngleIdentitiesOptionFields::useTangent, "tangent"},
    {&MMultipleAngleIdentitiesOptionFields::units, 0, kUnitChoices - 1, "degrees",
     optionfields::Shown::RadioIndex},
    {&MMultipleAngleIdentitiesOptionFields::multiplier, 0, kMultiplierChoices - 1, "doubleAngle",
     optionfields::Shown::RadioIndex},
    {&MMultipleAngleIdentitiesOptionFields::complexity, 0, kComplexityChoices - 1, "angle",
     optionfields::Shown::RadioIndex},
}};
// Checked by the compiler, so a table that breaks the rules of wellFormed stops the build instead
// of failing when options are read.
static_assert(optionfields::wellFormed(MMultipleAngleIdentitiesOptionFields::kFields));

// Every preset asks for all three functions.
const std::array<MMultipleAngleIdentitiesOptionFields, 3> MMultipleAngleIdentitiesOptions::kPresets = {{
    {true, true, true, Degrees, EitherMultiplier, GivenAngle},
    {true, true, true, Degrees, EitherMultiplier, GivenOtherRatio},
    {true, true, true, Degrees, EitherMultiplier, ProofHard},
}};

MMultipleAngleIdentitiesOptions::MMultipleAngleIdentitiesOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Has to stay in step with setupUi: both use the same names, and optionsChanged looks up its
// controls by them. Texts are set right here, whereas the Qt version gets its texts from
// retranslateUi.
void MMultipleAngleIdentitiesOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, mapanel::kContext, mapanel::kTitle);
    form.m_objectName = QLatin1String(mapanel::kContext);

    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QLatin1String(mapanel::kOptionsBox)), mapanel::tr("Options"));
    // Holds units, functions and multiplier side by side, in the order in which setupUi adds them
    // to its own row.
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* units = addOvChild(row, new OvGroupBox(QLatin1String(mapanel::kUnitsBox)), mapanel::tr("Units"));
    mapanel::addOvRadios(form, units, mapanel::kUnitButtons, mapanel::kUnitsGroup);
    OvWidget* functions =
        addOvChild(row, new OvGroupBox(QLatin1String(mapanel::kFunctionBox)), mapanel::tr("Functions"));
    // Unchecked in the form: the members decide at the first load.
    for (const mapanel::Control& box : mapanel::kFunctionBoxes)
        addOvChild(functions, new OvCheckBox(QLatin1String(box.name)), mapanel::tr(box.text));
    OvWidget* multiplier =
        addOvChild(row, new OvGroupBox(QLatin1String(mapanel::kMultiplierBox)), mapanel::tr("Multiplier"));
    mapanel::addOvRadios(form, multiplier, mapanel::kMultiplierButtons, mapanel::kMultiplierGroup);

    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QLatin1String(mapanel::kComplexityBox)), mapanel::tr("Complexity"));
    mapanel::addOvRadios(form, complexity, mapanel::kComplexityButtons, mapanel::kComplexityGroup);
    panelframe::buildOvRightPane(frame);
}

void MMultipleAngleIdentitiesOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, mapanel::kContext, QSize(971, 477));

    auto* options = named(new QGroupBox(panel), mapanel::kOptionsBox);
    auto* row = named(new QHBoxLayout(options), "horizontalLayout_Options");
    row->addWidget(mapanel::radioColumn(options, mapanel::kUnitsBox, mapanel::kUnitButtons));
    // Built by hand rather than with radioColumn because several functions may be chosen at once,
    // which calls for check boxes.
    auto* functions = named(new QGroupBox(options), mapanel::kFunctionBox);
    auto* functionColumn = new QVBoxLayout(functions);
    for (const mapanel::Control& box : mapanel::kFunctionBoxes)
        functionColumn->addWidget(named(new QCheckBox(functions), box.name));
    row->addWidget(functions);
    row->addWidget(mapanel::radioColumn(options, mapanel::kMultiplierBox, mapanel::kMultiplierButtons));
    // Takes up the spare width, so the three boxes stay together at the left when the panel is
    // widened.
    row->addStretch();
    frame.left->addWidget(options);

    frame.left->addWidget(mapanel::radioColumn(panel, mapanel::kComplexityBox, mapanel::kComplexityButtons));
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    // Both calls work on named children and therefore come last: the first fills in the texts that
    // were left blank above, the second connects slots to child objects by their names.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Finds each widget by name and only sets its text, so it can run again after a change of language
// without touching what is checked.
void MMultipleAngleIdentitiesOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, mapanel::kContext, mapanel::kTitle);
    panelframe::setText(panel, mapanel::kOptionsBox, mapanel::tr("Options"));
    panelframe::setText(panel, mapanel::kUnitsBox, mapanel::tr("Units"));
    panelframe::setText(panel, mapanel::kFunctionBox, mapanel::tr("Functions"));
    panelframe::setText(panel, mapanel::kMultiplierBox, mapanel::tr("Multiplier"));
    panelframe::setText(panel, mapanel::kComplexityBox, mapanel::tr("Complexity"));
    for (const mapanel::Control& c : mapanel::kUnitButtons)
        panelframe::setText(panel, c.name, mapanel::tr(c.text));
    for (const mapanel::Control& c : mapanel::kFunctionBoxes)
        panelframe::setText(panel, c.name, mapanel::tr(c.text));
    for (const mapanel::Control& c : mapanel::kMultiplierButtons)
        panelframe::setText(panel, c.name, mapanel::tr(c.text));
    for (const mapanel::Control& c : mapanel::kComplexityButtons)
        panelframe::setText(panel, c.name, mapanel::tr(c.text));
}

void MMultipleAngleIdentitiesOptions::optionsChanged()
{
    // Reads the controls into the fields first, since everything below decides by the fields.
    // Later corrections must therefore change both the field and its control, or the two would
    // disagree.
    updateData(true);
    // At least one function may be asked.
    if (!useSine && !useCosine && !useTangent) {
        useSine = true;
        record(mapanel::kFunctionBoxes[0].name)->setChecked(true);
    }
    // The radio groups give no other value; a member set directly is read
    // as the first kind rather than indexing past the table.
    const int kind = complexity >= 0 && complexity < mapanel::Fields::kComplexityChoices ? complexity : 0;
    // Kind 0, a given angle, turns the multiplier off and leaves units and functions on; kind 1
    // turns on all three; the proofs, 2 to 4, turn on none.
    const mapanel::Enabling& enabled = mapanel::kEnabling[size_t(kind)];
    record(mapanel::kUnitsBox)->setEnabled(enabled.units);
    for (const mapanel::Control& c : mapanel::kUnitButtons)
        record(c.name)->setEnabled(enabled.units);
    record(mapanel::kMultiplierBox)->setEnabled(enabled.multiplier);
    for (const mapanel::Control& c : mapanel::kMultiplierButtons)
        record(c.name)->setEnabled(enabled.multiplier);
    record(mapanel::kFunctionBox)->setEnabled(enabled.functions);
    if (enabled.functions) {
        setExampleCount(mapanel::kValueExamples);
    } else {
        // A proof asks for no function and has no wrong answers.
        setExampleCount(mapanel::kProofExamples);
        // Selects all three functions, so the rule that one must be chosen still holds when the
        // user returns to a kind that asks for values. The earlier selection is not restored.
        useSine = useCosine = useTangent = true;
        for (const mapanel::Control& c : mapanel::kFunctionBoxes)
            record(c.name)->setChecked(true);
        // Field and button change together, and the generator's builtAnswerFormat likewise reports
        // free response for proofs.
        record("freeResponse")->setChecked(true);
        m_questionType = 0;
    }
    // Comes last so that the new examples are drawn from the corrected fields and in the number
    // just set.
    updateExamples();
}
