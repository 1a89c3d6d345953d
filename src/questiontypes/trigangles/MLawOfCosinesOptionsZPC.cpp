/*
 * Keeps the law of cosines options consistent and builds the panel that edits them, as a Qt form
 * and as an OvForm tree. Small tables hold the object names and source texts of the type's own
 * controls; both builders, the field table and the rule table draw on them, so a control is named
 * in one place. The field table ties each saved option to its control and range. When an option
 * changes, the controls are read into the fields, the rules repair the fields, the repaired values
 * go back to the controls, and then new samples are made. That order matters because the fields
 * are read from the controls a second time before the samples.
 */
#include "questiontypes/trigangles/MLawOfCosinesOptionsZPC.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/trigangles/TriangleSizeRow.h"
#include "questiontypes/trigangles/TriangleSideLengths.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

// --- The plain fields -----------------------------------------------------------------------

namespace {

using LawOfCosinesFields = MLawOfCosinesOptionFields;
using optionfields::Shown;
using optionfields::Stored;

// The first schema whose records hold the special cases.
constexpr int32_t kSpecialCasesSchema = 2;

} // namespace

// Checks ranges only, not how options combine: complexity 0 (FindSide) with given 2 (EitherGiven)
// is accepted and stays that way until applyRules runs.
bool MLawOfCosinesOptionFields::setValues(const std::array<int, kOptionCount>& values)
{
    if (!valuesAreValid(values))
        return false;
    optionfields::assign(*this, kFields, values);
    return true;
}

// The given form is settled first because specialCasesAvailable reads m_nGiven. Take FindSide,
// EitherGiven, Text and special cases on: the first step turns m_nGiven from 2 to 0, which makes
// the special cases unavailable, so the second step clears them. In the reverse order the special
// cases would still look allowed and would survive the call. A second call changes nothing and
// returns false.
bool MLawOfCosinesOptionFields::applyRules()
{
    bool changed = false;
    if (!givenIsFree() && m_nGiven != SideAngleSide) {
        m_nGiven = SideAngleSide;
        changed = true;
    }
    if (!specialCasesAvailable() && m_bSpecialCases) {
        m_bSpecialCases = false;
        changed = true;
    }
    return changed;
}

// --- The panel --------------------------------------------------------------------------------

namespace lawofcosinespanel {

using Panel = MLawOfCosinesOptionsZPC;
using Fields = MLawOfCosinesOptionFields;

// Serves as the translation context, the name given to the hooks setter and the OvForm's object
// name. Translations are looked up under it, so a changed name makes the texts fall back to their
// English source.
constexpr const char* kContext = "MLawOfCosinesOptionsZPC";
constexpr const char* kTitle = "The Law of Cosines";
const QSize kPanelSize(897, 517);
const QSize kPreviewMinimum(450, 450);
constexpr const char* kFormatGroup = "buttonGroup27";
constexpr const char* kComplexityGroup = "buttonGroup28";
constexpr const char* kGivenGroup = "buttonGroup29";
// Shared by the check box, field and rule tables and by showRules, which must all mean the same
// control.
constexpr const char* kSpecialBox = "includeSpecial";
// The label beside the slider before the first change.
constexpr const char* kRangeLabelStart = "1 to 200";
// The label's name also appears in kTexts, which supplies its text; the two must stay equal.
constexpr trianglesizerow::SizeRow kSizeRow{"label_7", "horizontalLayout_Size",
                                           MLawOfCosinesOptionsZPC::kMinSizeOfNumbers,
                                           MLawOfCosinesOptionsZPC::kMaxSizeOfNumbers};
// The Options column keeps the style's spacing.
constexpr int kStyleSpacing = 0;

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// A control's object name and its English source text. The text is translated where it is used,
// not here, so the tables can be constexpr and retranslateUi can apply another language later.
struct Text
{
    const char* name;
    const char* text;
};
// The position in the table is the stored value: entry 0 is Diagram and entry 1 is Text, as in the
// Format enum. The first entry's name also stands for the whole group in kFields, so reordering
// would change what saved records mean.
constexpr std::array<Text, Fields::kFormatCount> kFormatRadios = {{
    {"IDC_DIAGRAM", "Diagram"},
    {"IDC_TEXT", "Text"},
}};
constexpr std::array<Text, Fields::kComplexityCount> kComplexityRadios = {{
    {"IDC_SIDE2", "Find a missing side"},
    {"IDC_ANGLE", "Find a missing angle"},
    {"IDC_ALL", "Find all missing measurements"},
}};
// Follows the Given enum; showRules picks the button to check by this position.
constexpr std::array<Text, Fields::kGivenCount> kGivenRadios = {{
    {"IDC_GIVENSAS", "Side-Angle-Side"},
    {"IDC_GIVENSSS", "Side-Side-Side"},
    {"IDC_EITHER", "Either"},
}};

// The check boxes in the column beside the format group.
struct Box
{
    const char* name;
    const char* text;
};
// kFields takes the first three names by index, so moving an entry would bind an option to the
// wrong box. The order is also the order on the panel.
constexpr std::array<Box, 4> kBoxes = {{
    {"IDC_UNITS", "Include units of measurement"},
    {"IDC_SIMPLENAME", "Always name the triangle ABC"},
    {"IDC_INTEGERS", "Only allow integers in the question and answer"},
    {kSpecialBox, "Include special cases"},
}};

// The other texts of the type's own controls.
constexpr std::array<Text, 5> kTexts = {{
    {"groupBox_Options", "Options"},
    {"label_7", "Size of numbers:"},
    {"groupBox_Format", "Format"},
    {"groupBox_Complexity", "Complexity"},
    {"groupBox_Given", "Given"},
}};

// Compares the characters, not the pointers, so callers may pass their own literal. A name that is
// not in kTexts gives an empty string, with no other sign of the miss.
QString text(const char* name)
{
    for (const Text& t : kTexts) {
        if (qstrcmp(t.name, name) == 0)
            return tr(t.text);
    }
    return QString();
}

// The controls each rule enables, and whether the fields allow them.
struct RuleControls
{
    // A member function pointer, so showRules can ask the question of the panel's own live fields.
    bool (Fields::*available)() const;
    std::array<const char*, 3> names; // null past the last
};
// The first rule covers the given group as a whole, the second a single box. A new rule that ties
// controls to a condition needs a row here as well as a repair in applyRules.
const std::array<RuleControls, 2> kRuleControls = {{
    {&Fields::givenIsFree, {kGivenRadios[0].name, kGivenRadios[1].name, kGivenRadios[2].name}},
    {&Fields::specialCasesAvailable, {kSpecialBox, nullptr, nullptr}},
}};

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

template <size_t N>
void addOvRadios(OvForm& form, OvWidget* parent, const std::array<Text, N>& radios, const char* group)
{
    for (size_t i = 0; i < N; ++i) {
        OvWidget* button = panelframe::addOvRadio(form, parent, radios[i].name, group, tr(radios[i].text));
        // The first button starts checked whatever the field's default is: m_nComplexity defaults
        // to 2, yet this marks button 0.
        button->m_checked = i == 0;
    }
}

// The buttons are children of the group box, while the QButtonGroup, which is no widget, belongs
// to the panel. They get no text here; retranslateUi sets it by object name.
template <size_t N>
QButtonGroup* addRadios(QWidget* panel, QGroupBox* box, QBoxLayout* layout, const std::array<Text, N>& radios,
                        const char* group)
{
    auto* buttons = panelframe::named(new QButtonGroup(panel), group);
    for (const Text& radio : radios) {
        auto* button = panelframe::named(new QRadioButton(box), radio.name);
        buttons->addButton(button);
        layout->addWidget(button);
    }
    // Relies on N being at least 1, since first() needs a non-empty list. The group is exclusive
    // by default, so checking one button leaves the others clear.
    buttons->buttons().first()->setChecked(true);
    return buttons;
}

} // namespace lawofcosinespanel

namespace lcpanel = lawofcosinespanel;

// The row order is the saved order and the index order of values() and setValues(): index 3 is the
// complexity and index 4 the given form. A radio row names just the first button of its group, and
// its upper bound is the count less one, so three buttons give 0 to 2. The special cases row
// states a storage form and a first schema instead of a range. The definition stands after the
// control tables because it takes its names from them.
constexpr optionfields::Table<MLawOfCosinesOptionFields, MLawOfCosinesOptionFields::kOptionCount>
    MLawOfCosinesOptionFields::kFields = {{
        {&LawOfCosinesFields::m_bMultipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
        {&LawOfCosinesFields::m_nSizeOfNumbers, 0, kMaxSizeOfNumbers, "numRange", Shown::Slider},
        {&LawOfCosinesFields::m_nFormat, 0, kFormatCount - 1, lcpanel::kFormatRadios[0].name, Shown::RadioIndex},
        {&LawOfCosinesFields::m_nComplexity, 0, kComplexityCount - 1, lcpanel::kComplexityRadios[0].name,
         Shown::RadioIndex},
        {&LawOfCosinesFields::m_nGiven, 0, kGivenCount - 1, lcpanel::kGivenRadios[0].name, Shown::RadioIndex},
        {&LawOfCosinesFields::m_bIncludeUnits, 0, 1, lcpanel::kBoxes[0].name, Shown::CheckInt},
        {&LawOfCosinesFields::m_bSimpleName, 0, 1, lcpanel::kBoxes[1].name, Shown::CheckInt},
        {&LawOfCosinesFields::m_bIntegersOnly, 0, 1, lcpanel::kBoxes[2].name, Shown::CheckInt},
        {&LawOfCosinesFields::m_bSpecialCases, lcpanel::kSpecialBox, Shown::CheckBool, Stored::ExactByte,
         kSpecialCasesSchema},
    }};
static_assert(optionfields::wellFormed(MLawOfCosinesOptionFields::kFields));

MLawOfCosinesOptionsZPC::MLawOfCosinesOptionsZPC(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

MLawOfCosinesOptionsZPC::~MLawOfCosinesOptionsZPC() = default;

// The multiple choice field is left out of each entry and so takes its default, 0. The entries
// already obey the rules, so applyRules would leave them unchanged: the one with special cases on
// is also the one with Text and a given form other than Side-Angle-Side. Designated initializers
// must keep the order in which the fields are declared.
const std::array<MLawOfCosinesOptionFields, 3> MLawOfCosinesOptionsZPC::kPresets = {{
    {.m_nSizeOfNumbers = 3, .m_nFormat = Diagram, .m_nComplexity = FindSide, .m_nGiven = SideAngleSide,
     .m_bIncludeUnits = 0, .m_bSimpleName = 1, .m_bIntegersOnly = 1, .m_bSpecialCases = false},
    {.m_nSizeOfNumbers = 3, .m_nFormat = Diagram, .m_nComplexity = FindAll, .m_nGiven = EitherGiven,
     .m_bIncludeUnits = 1, .m_bSimpleName = 1, .m_bIntegersOnly = 0, .m_bSpecialCases = false},
    {.m_nSizeOfNumbers = 3, .m_nFormat = Text, .m_nComplexity = FindAll, .m_nGiven = EitherGiven,
     .m_bIncludeUnits = 1, .m_bSimpleName = 0, .m_bIntegersOnly = 0, .m_bSpecialCases = true},
}};

const std::array<const char*, MLawOfCosinesOptionFields::kFormatCount>& MLawOfCosinesOptionsZPC::formatControlNames()
{
    static const std::array<const char*, kFormatCount> names = {lcpanel::kFormatRadios[0].name,
                                                                lcpanel::kFormatRadios[1].name};
    return names;
}

const std::array<const char*, MLawOfCosinesOptionFields::kComplexityCount>&
MLawOfCosinesOptionsZPC::complexityControlNames()
{
    static const std::array<const char*, kComplexityCount> names = {
        lcpanel::kComplexityRadios[0].name, lcpanel::kComplexityRadios[1].name, lcpanel::kComplexityRadios[2].name};
    return names;
}

// Index i names the button for value i of m_nGiven. The array is a function static, so the
// returned reference stays valid after the call.
const std::array<const char*, MLawOfCosinesOptionFields::kGivenCount>& MLawOfCosinesOptionsZPC::givenControlNames()
{
    static const std::array<const char*, kGivenCount> names = {lcpanel::kGivenRadios[0].name,
                                                               lcpanel::kGivenRadios[1].name,
                                                               lcpanel::kGivenRadios[2].name};
    return names;
}

// Builds the same arrangement as setupUi, with the same control names, from OvWidget nodes. Texts
// are translated and set during the build, whereas the Qt form gets them afterwards. A control
// added to one builder needs its twin in the other.
void MLawOfCosinesOptionsZPC::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, lcpanel::kContext, lcpanel::kTitle);
    form.m_objectName = QLatin1String(lcpanel::kContext);

    OvWidget* options =
        trianglesizerow::addOvOptions(frame.left, lcpanel::kSizeRow, lcpanel::text("groupBox_Options"),
                                      lcpanel::text("label_7"), lcpanel::tr(lcpanel::kRangeLabelStart));

    // This row goes inside the options box; the complexity and given groups below form a row of
    // their own in the left pane.
    OvWidget* formatRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* format = addOvChild(formatRow, new OvGroupBox(QStringLiteral("groupBox_Format")),
                                  lcpanel::text("groupBox_Format"));
    lcpanel::addOvRadios(form, format, lcpanel::kFormatRadios, lcpanel::kFormatGroup);
    OvWidget* boxes = formatRow->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    for (const lcpanel::Box& box : lcpanel::kBoxes)
        addOvChild(boxes, new OvCheckBox(QLatin1String(box.name)), lcpanel::tr(box.text));

    OvWidget* askedRow = frame.left->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* complexity = addOvChild(askedRow, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      lcpanel::text("groupBox_Complexity"));
    lcpanel::addOvRadios(form, complexity, lcpanel::kComplexityRadios, lcpanel::kComplexityGroup);
    OvWidget* given = addOvChild(askedRow, new OvGroupBox(QStringLiteral("groupBox_Given")),
                                 lcpanel::text("groupBox_Given"));
    lcpanel::addOvRadios(form, given, lcpanel::kGivenRadios, lcpanel::kGivenGroup);
    panelframe::buildOvRightPane(frame);
}

// Creates and names the widgets first, and sets texts and connects slots only at the end, because
// both of those steps find controls by object name.
void MLawOfCosinesOptionsZPC::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, lcpanel::kContext, lcpanel::kPanelSize);

    const trianglesizerow::QtOptions optionsBox = trianglesizerow::addOptions(
        panel, lcpanel::kSizeRow, lcpanel::kStyleSpacing, lcpanel::tr(lcpanel::kRangeLabelStart));
    QGroupBox* options = optionsBox.box;
    QVBoxLayout* optionsLayout = optionsBox.column;

    // Created without a parent; addLayout further down hands it to the options column, which then
    // owns it. The same holds for the box column and the lower row.
    auto* formatRow = named(new QHBoxLayout, "horizontalLayout_Format");
    auto* format = named(new QGroupBox(options), "groupBox_Format");
    auto* formatLayout = named(new QVBoxLayout(format), "verticalLayout_Format");
    lcpanel::addRadios(panel, format, formatLayout, lcpanel::kFormatRadios, lcpanel::kFormatGroup);
    formatRow->addWidget(format);
    auto* boxes = named(new QVBoxLayout, "verticalLayout_Boxes");
    for (const lcpanel::Box& box : lcpanel::kBoxes)
        boxes->addWidget(named(new QCheckBox(options), box.name));
    formatRow->addLayout(boxes);
    optionsLayout->addLayout(formatRow);
    frame.left->addWidget(options);

    auto* askedRow = named(new QHBoxLayout, "horizontalLayout_Asked");
    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    lcpanel::addRadios(panel, complexity, complexityLayout, lcpanel::kComplexityRadios, lcpanel::kComplexityGroup);
    askedRow->addWidget(complexity);
    auto* given = named(new QGroupBox(panel), "groupBox_Given");
    auto* givenLayout = named(new QVBoxLayout(given), "verticalLayout_Given");
    lcpanel::addRadios(panel, given, givenLayout, lcpanel::kGivenRadios, lcpanel::kGivenGroup);
    askedRow->addWidget(given);
    frame.left->addLayout(askedRow);
    panelframe::setupRightPane(panel, frame, lcpanel::kPreviewMinimum);

    // Has to follow the creation of the last control, since the check boxes and radio buttons are
    // still blank up to here.
    retranslateUi(panel);
    // Qt searches the panel's existing children for names that match its on_name_signal slots, so
    // a control created after this call would not be connected.
    QMetaObject::connectSlotsByName(panel);
}

// Can run again on a finished panel, as it only replaces texts. The starting text of the range
// label is not written here, so a number already shown beside the slider is not reset by that
// text.
void MLawOfCosinesOptionsZPC::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, lcpanel::kContext, lcpanel::kTitle);
    for (const lcpanel::Text& t : lcpanel::kTexts)
        panelframe::setText(panel, t.name, lcpanel::tr(t.text));
    for (const lcpanel::Text& radio : lcpanel::kFormatRadios)
        panelframe::setText(panel, radio.name, lcpanel::tr(radio.text));
    for (const lcpanel::Text& radio : lcpanel::kComplexityRadios)
        panelframe::setText(panel, radio.name, lcpanel::tr(radio.text));
    for (const lcpanel::Text& radio : lcpanel::kGivenRadios)
        panelframe::setText(panel, radio.name, lcpanel::tr(radio.text));
    for (const lcpanel::Box& box : lcpanel::kBoxes)
        panelframe::setText(panel, box.name, lcpanel::tr(box.text));
}

// Expects applyRules to have run, because it shows m_nGiven as it stands and repairs no field
// itself.
void MLawOfCosinesOptionsZPC::showRules()
{
    // A repaired field shows at once: the given form on its first button,
    // the special cases cleared.
    if (!givenIsFree()) {
        // Sets the three buttons one by one from the field. With m_nGiven at 0 the first is
        // checked and the other two are cleared.
        for (size_t i = 0; i < kGivenCount; ++i)
            record(givenControlNames()[i])->setChecked(int(i) == m_nGiven);
    }
    if (!specialCasesAvailable())
        record(lcpanel::kSpecialBox)->setChecked(false);
    for (const lcpanel::RuleControls& rule : lcpanel::kRuleControls) {
        // Passed on whether true or false, so controls that were disabled become usable again once
        // the options allow them.
        const bool enabled = (this->*rule.available)();
        for (const char* name : rule.names) {
            if (name)
                record(name)->setEnabled(enabled);
        }
    }
}

// Example: "Find a missing side" is picked while "Either", "Text" and the special cases are on.
// The first read gives complexity 0 and given 2; applyRules sets given to 0 and clears the special
// cases; showRules moves the check marks and disables the given buttons and the special box; the
// second read then finds the repaired values.
void MLawOfCosinesOptionsZPC::optionsChanged()
{
    updateData(true);
    // The field holds a slider position from 0 to 10, not a length, so it is converted before it
    // is shown.
    record("rangeLabel")->setText(QString::number(trianglesides::maxSideLength(m_nSizeOfNumbers)));
    applyRules();
    // Must come between applyRules and the second read: without it the controls would still hold
    // the old choice, and reading them would undo the repair.
    showRules();
    updateData(true);
    // Comes last because the samples are built from the live fields, which are consistent only
    // now.
    updateExamples();
}
